// EN 1992-1-1 6.4: the punching check of a flat slab around a column (Dutch annex).
#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>

#include "krbet_intern.h"
#include "plat_krbet_h67.h"
#include "plat_krbet_pons.h"

using namespace krbet;

static_assert(sizeof(EN2_PONS_WAARDEN) <= PONS_RIJ_AFSTAND);
static_assert(PONS_RIJ_CODE + (PONS_RIJEN - 1) * PONS_RIJ + 4 <= PONS_CODE);

namespace {

void ZetD(uint8_t* blok, size_t plaats, double v) { std::memcpy(blok + plaats, &v, sizeof v); }
void ZetI(uint8_t* blok, size_t plaats, int32_t v) { std::memcpy(blok + plaats, &v, sizeof v); }

}  // namespace

extern "C" {

int32_t EN2_P11_6_4_Pons(const KRBET_MATERIAAL* beton, const KRBET_MATERIAAL* staal, int32_t plaats, int32_t rond,
                         int32_t, int32_t, double c1, double c2, double h, double, double kop1, double kop2,
                         double kopH, int32_t vasteBeta, double betaGegeven, int32_t kop, int32_t, double rand1,
                         double rand2, double hoek, double rho1, double rho2, double rho3, double rho4, double VEd,
                         double, double, double M1, double M2, double sigma_cp, double, void* Blok,
                         KRBET_MELDINGEN*) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    if (!Blok) return 0;
    auto* blok = static_cast<uint8_t*>(Blok);
    // The block after its first word (which belongs to the caller's message list) is cleared.
    std::memset(blok + 4, 0, PONS_BLOK - 4);
    EN2_PONS_WAARDEN w{};
    const auto klaar = [&](int32_t code) {
        std::memcpy(blok + 4, reinterpret_cast<const uint8_t*>(&w) + 4, sizeof w - 4);
        ZetI(blok, PONS_CODE, code);
        return 1;
    };
    if (!beton || beton->eSoort != KRBET_MAT_BETON || !staal || staal->eSoort != KRBET_MAT_BETONSTAAL) return 0;
    // The effective depth: the mean depth of two layers of bars under a cover of about 30 mm.
    const double d = h - 40.0;
    w.d = d;
    if (!(d > 0.0) || !(c1 > 0.0) || (!rond && !(c2 > 0.0)) || !(VEd >= 0.0)) return klaar(PONS_NIET_BEREKEND);
    const int vorm = rond ? PONS_VORM_ROND : PONS_VORM_RECHTHOEKIG;
    // A column head widens the loaded area (Figure 6.17, lH < 2 hH).
    double a1 = c1, a2 = rond ? c1 : c2;
    if (kop && kopH > 0.0) {
        a1 = c1 + 2.0 * std::max(kop1, 0.0);
        a2 = (rond ? c1 : c2) + 2.0 * std::max(rond ? kop1 : kop2, 0.0);
    }
    // 6.4.2: the basic control perimeter at 2d.
    const int kw = plaats == PONS_PLAATS_RAND ? 2 : plaats == PONS_PLAATS_HOEK ? 1 : 4;
    const int ny = plaats == PONS_PLAATS_MIDDEN ? 0 : (plaats == PONS_PLAATS_RAND ? 2 : 1);
    const int nz = plaats == PONS_PLAATS_HOEK ? 1 : 0;
    w.u1 = rond ? EN2_P11_6_4_2_VormRond_Omtrek(a1, kw, 2.0 * d, ny, rand1, nz, rand2)
                : EN2_P11_6_4_2_VormRechthoek_Omtrek(a1, a2, kw, 2.0 * d, ny, rand1, nz, rand2);
    // 6.4.3: beta.
    double beta = 1.0;
    if (vasteBeta || plaats != PONS_PLAATS_MIDDEN) {
        if (vasteBeta && betaGegeven > 0.0)
            beta = betaGegeven;
        else
            NA2_P11_6_4_3_h6_BetaBovenGrens_fig_6_21N(plaats, &beta);
    } else if (VEd > 0.0) {
        const double ey = std::fabs(M2) / VEd, ez = std::fabs(M1) / VEd;
        if (rond)
            beta = EN2_P11_6_4_3_h3_frm_6_42_beta(std::hypot(ey, ez), a1, d);
        else
            beta = EN2_P11_6_4_3_h3_frm_6_43_beta(ey, a2 + 4.0 * d, ez, a1 + 4.0 * d);
    }
    w.beta = std::max(beta, 1.0);
    // 6.4.4(1): the resistance without reinforcement at u1.
    const double fck = beton->fck, fcd = beton->fcd;
    // The ratios come over the thickness (the slab's, and slab plus head for the head's layers);
    // rho_l is taken over the effective depth d: rho = ratio h / d.
    const double hKop = kop && kopH > 0.0 ? h + kopH : h;
    const double r1 = std::sqrt(std::max(rho1, 0.0) * std::max(rho2, 0.0)) * h / d;
    const double r2 = std::sqrt(std::max(rho3, 0.0) * std::max(rho4, 0.0)) * hKop / (hKop - 40.0);
    w.rho_l = std::min(std::max(r1, r2) / 100.0, 0.02);
    w.k = EN2_P11_6_4_4_h1_k(d);
    const double k1 = NA2_P11_6_4_4_h1_k1(0);
    double v1 = 0, v2 = 0, vc = 0;
    EN2_P11_6_4_4_h1_frm_6_47_vRd_c(NA2_P11_6_2_2_h1_CRd_c(beton->gamma_c), w.k, w.rho_l, fck, k1,
                                    std::max(sigma_cp, 0.0), NA2_P11_6_2_2_h1_frm_6_3N_vmin(fck, w.k), &v1, &v2,
                                    &vc);
    w.vRd_c = vc;
    w.vEd = EN2_P11_6_4_3_v_Ed(w.beta, VEd, w.u1, d);
    // 6.4.5(3): the column face.
    w.u0 = plaats == PONS_PLAATS_MIDDEN ? (rond ? kPi * a1 : 2.0 * (a1 + a2))
                                        : EN2_P11_6_4_5_h3_u0(plaats, vorm, a1, a2, d);
    w.vEd0 = w.u0 > 0.0 ? EN2_P11_6_4_3_v_Ed(w.beta, VEd, w.u0, d) : 0.0;
    w.vRd_max = NA2_P11_6_4_5_h3_vRd_max(NA2_P11_6_4_3_frm_6_6N(fck), fcd);
    // 6.4.5: the reinforcement, up to k_max vRd,c.
    w.vRd_cs_max = NA2_P11_6_4_5_h1_k_max() * vc;
    w.fywd_ef = EN2_P11_6_4_5_fywd_ef(d, staal->fyd);
    w.u_out = vc > 0.0 ? EN2_P11_6_4_5_u_out_ef(w.beta, VEd, vc, d) : 0.0;
    int32_t code = PONS_GEEN_WAPENING;
    if (w.vEd0 > w.vRd_max || w.vEd > w.vRd_cs_max) {
        code = PONS_BOVEN_MAXIMUM;
    } else if (w.vEd > vc) {
        code = PONS_WAPENING_NODIG;
        const double sinA = std::sin((hoek > 0.0 ? hoek : 90.0) * kPi / 180.0);
        // (6.52): 1.5 (d/sr) Asw fywd,ef sin alpha/(u1 d) >= vEd - 0.75 vRd,c.
        w.Asw_sr = (w.vEd - 0.75 * vc) * w.u1 / (1.5 * w.fywd_ef * sinA);
        const double r = EN2_P11_6_4_2_r_out(kop ? 1 : 0, plaats, vorm, a1, a2, d, rand1, rand2, w.u_out);
        ZetD(blok, PONS_BUITENSTRAAL, r);
    }
    ZetD(blok, PONS_RIJ_AFSTAND, d);
    ZetD(blok, PONS_RIJ_OPPERVLAK, w.Asw_sr);
    ZetI(blok, PONS_RIJ_CODE, code);
    return klaar(0);
    });
}

}  // extern "C"
