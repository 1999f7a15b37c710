// Shear rules of the concrete modules on a section work record (EN 1992-1-1 6.2, 9.2.2, 9.2.3,
// 9.3.2).
#include <algorithm>
#include <cmath>
#include <exception>

#include "bet_snede.h"
#include "krbet_intern.h"
#include "plat_krbet_afschuiving.h"
#include "plat_krbet_buiging.h"
#include "plat_krbet_h67.h"
#include "plat_krbet_h812.h"

using namespace krbet;

namespace {

// An angle whose tangent is practically zero gives 0 instead of a division by zero. At 90 degrees
// the tangent is huge but finite, so the cotangent comes out at practically 0; 45 degrees gives 1.
double CotGrad(double grad) {
    const double t = std::tan(grad * kPi / 180.0);
    return std::fabs(t) > 1e-12 ? 1.0 / t : 0.0;
}

// The material assigned for shear goes first, but only when its record really is concrete;
// otherwise the result of EersteBeton stands in. The callers test the result for null before they
// read a strength from it.
const KRBET_MATERIAAL* SchuifBeton(const BETONDRSN* d) {
    const KRBET_MATERIAAL* m = d->MateriaalDwarskrachtBeton;
    return m && m->eSoort == KRBET_MAT_BETON ? m : EersteBeton(d);
}

// Only the sign of M matters here: it selects the bending direction, and a zero moment counts as
// positive. The depth starts at 0 and the callers refuse a depth that is not positive.
double NuttigeHoogte(const BETONDRSN* d, double M) {
    double dd = 0;
    KRBET_Bepaal_Nuttige_Hoogte(d, 0, M >= 0 ? 1.0 : -1.0, &dd);
    return dd;
}

// Strength reduction of the concrete strut, fck in N/mm2: fck 30 gives 0.6 (1 - 0.12) = 0.528.
double Nu1(double fck) { return 0.6 * (1.0 - fck / 250.0); }  // (6.6N)

}  // namespace

namespace krbet {

// Lever arm z as the distance between the centroid of the tension bars and the compression
// resultant of a strain state. Where no such state can be had, z falls back to 0.9 dd. The kind is
// therefore preset to KRBET_HEFBOOM_09D and overwritten only at the very end, so gebruikt tells
// which z the caller really got.
double Hefboomsarm(const BETONDRSN* d, double N, double M, double dd, int32_t soort, int32_t& gebruikt, double& MRd) {
    gebruikt = KRBET_HEFBOOM_09D;
    MRd = 0;
    if (soort != KRBET_HEFBOOM_MRD && soort != KRBET_HEFBOOM_MED) return 0.9 * dd;
    const int zijde = TrekZijde(M);
    const TrekStaven t = TrekWapening(d, zijde);
    const Doorsnede s(d);
    if (t.A <= 0 || !s.Geldig()) return 0.9 * dd;
    // The limit state is worked out for the MEd kind as well, because its moment decides below
    // whether a state under M can exist.
    const Bezwijk u = Uiterst(s, N, zijde == WAP_ZIJDE_0 ? 1.0 : -1.0);
    if (!u.ok) return 0.9 * dd;
    MRd = u.M;
    double eps0 = u.eps0, kappa = u.kappa;
    int32_t soortGebruikt = KRBET_HEFBOOM_MRD;
    // From MEd: the state that carries M; beyond MRd the state at MRd.
    if (soort == KRBET_HEFBOOM_MED && std::fabs(M) <= std::fabs(MRd)) {
        // When the elastic solution fails, eps0 and kappa keep the values of the limit state and
        // the reported kind stays KRBET_HEFBOOM_MRD.
        double e = 0, k = 0;
        if (Elastisch(s, N, M, e, k)) eps0 = e, kappa = k, soortGebruikt = KRBET_HEFBOOM_MED;
    }
    double F = 0, yC = 0;
    s.Drukresultante(eps0, kappa, F, yC);
    // Compression is negative, so a resultant of zero or above has no compression zone to measure
    // from. Written as a negation, the test also catches a NaN. MRd keeps its computed value on
    // this way out, although z is 0.9 dd.
    if (!(F < 0)) return 0.9 * dd;
    gebruikt = soortGebruikt;
    return std::fabs(t.y - yC);
}

}  // namespace krbet

extern "C" {

// Strut capacity as a force and as two stresses. The lever arm is found with a normal force of 0;
// sigma_cp works only through alpha_cw, and only when it is positive. The outs are cleared before
// the checks, so a refused call leaves zeros and the requested lever-arm kind.
int32_t KRBET_bepaal_tau_max(double fcd, int32_t, double, int32_t, double, double, double, int32_t, BETONDRSN* d,
                             double bw, double, double alpha, double theta, int32_t eHefboom, double sigma_cp,
                             double M, double, int32_t, double, double* tau_strut, double* tau2, double* VRd_max,
                             int32_t* gebruikt) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    Zet(tau_strut, 0.0), Zet(tau2, 0.0), Zet(VRd_max, 0.0), Zet(gebruikt, eHefboom);
    if (!d || !d->bGrootheden || bw <= 0) return 0;
    const KRBET_MATERIAAL* beton = SchuifBeton(d);
    const double dd = NuttigeHoogte(d, M);
    if (!beton || dd <= 0) return 0;
    // The caller's fcd goes before that of the material record, which serves for 0 or less. Nu1
    // takes the fck of the record in both cases.
    const double f = fcd > 0 ? fcd : beton->fcd;
    int32_t g = KRBET_HEFBOOM_09D;
    double MRd = 0;
    const double z = Hefboomsarm(d, 0.0, M, dd, eHefboom, g, MRd);
    const double acw = EN2_P11_NA_6_2_3_frm_6_11_alpha_cw(sigma_cp > 0 ? 1.0 : 0.0, sigma_cp, f);
    const double V = EN2_P11_NA_6_2_3_frm_6_14_FRd_max(acw, bw, z, Nu1(beton->fck), f, theta, alpha);
    Zet(tau_strut, Nu1(beton->fck) * f);
    // Spread over bw times dd, not bw times z, so that it can be set directly against the stress
    // of KRBET_tau_optredend, which uses the same area.
    Zet(tau2, V / (bw * dd));
    Zet(VRd_max, V);
    Zet(gebruikt, g);
    return 1;
    });
}

// Largest stirrup distances, with h - a as the effective depth. Element 1 follows the slab rules,
// and every other value those of beams. For a slab with dd 200 and vertical stirrups the three
// limits are 150, 200 and 300 mm; at 45 degrees the first becomes 300.
int32_t KRBET_bep_max_hoh_bgl(double h, double, double a, int32_t, double alpha, double, int32_t element, double,
                              double VEd, double VRd_max, double* sl_max, double* sb_max, double* st_max) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    Zet(sl_max, 0.0), Zet(sb_max, 0.0), Zet(st_max, 0.0);
    const double dd = h - a;
    if (dd <= 0) return 0;
    const double cot = CotGrad(alpha);
    if (element == 1) {
        // 9.3.2(4): slabs.
        Zet(sl_max, 0.75 * dd * (1.0 + cot));
        Zet(sb_max, dd);
        Zet(st_max, 1.5 * dd);
        return 1;
    }
    Zet(sl_max, EN2_P11_NA_9_2_2_h6(dd, TRUE, alpha));
    Zet(sb_max, EN2_P11_NA_9_2_2_h7(dd, alpha));
    // Of the three beam limits this is the only one that depends on how far VEd uses up VRd_max.
    Zet(st_max, EN2_P11_NA_9_2_2_h8(dd, VEd, VRd_max));
    return 1;
    });
}

int32_t KRBET_bep_max_hoh_bgl_wri(double h, double bw, double a, int32_t nodig, double, double alpha, double r1,
                                  int32_t element, double r2, double VEd, double VRd_max, double* sl_max,
                                  double* sb_max, double* st_max) noexcept {
    if (!KRBET_bep_max_hoh_bgl(h, bw, a, nodig, alpha, r1, element, r2, VEd, VRd_max, sl_max, sb_max, st_max)) return 0;
    // 9.2.3(3): torsion links at most u/8 apart, nor further than the smaller side.
    const double u = 2.0 * (bw + h);
    // The torsion rule can only tighten the limit found for shear. A section of 300 x 500 has u =
    // 1600, so the links may be at most 200 mm apart, whatever larger value shear allows. The
    // other two limits stay as they were.
    if (sl_max) *sl_max = std::min({*sl_max, u / 8.0, std::min(bw, h)});
    return 1;
}

// Shear resistance without stirrups, the larger of (6.2.a) and (6.2.b). The return value and the
// code say different things: 0 means there is no usable section record, while 1 with
// KRBET_ANTW_NIET_BEREKENBAAR means that concrete, depth or width is lacking. A caller has to read
// the code before using the zeros.
int32_t KRBET_tau_opneembaar_beton(double, BETONDRSN* d, double bw, double NEd, double M, double, double Asl, double,
                                   double* tau1, int32_t* code, double* VRd_c) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    Zet(tau1, 0.0), Zet(VRd_c, 0.0), Zet(code, KRBET_ANTW_NIET_BEREKENBAAR);
    if (!d || !d->bGrootheden) return 0;
    const KRBET_MATERIAAL* beton = SchuifBeton(d);
    const double dd = NuttigeHoogte(d, M);
    if (!beton || dd <= 0 || bw <= 0) return 1;
    const double fck = beton->fck;
    const double k = EN2_P11_6_2_2_h1_k(dd);
    const double rho = EN2_P11_6_2_2_h1_rho_l(Asl, bw, dd, false, 0.0, 0.0);
    // NEd comes tension positive; sigma_cp = -NEd/Ac is compression positive and negative in
    // tension, where it lowers (6.2.a) and (6.2.b); compression counts up to 0.2 fcd.
    const double scp = d->Ac > 0 ? std::min(-NEd / d->Ac, 0.2 * beton->fcd) : 0.0;
    const double k1 = NA2_P11_6_2_2_h1_k1();
    const double a = EN2_P11_6_2_2_h1_frm_6_2_a(NA2_P11_6_2_2_h1_CRd_c(beton->gamma_c), 1.0, k, rho, fck, k1, scp,
                                                bw, dd);
    const double b = EN2_P11_6_2_2_h1_frm_6_2_b(NA2_P11_6_2_2_h1_frm_6_3N_vmin(fck, k), k1, scp, bw, dd);
    // A tension that takes both below zero leaves the concrete no shear resistance, not a negative one.
    const double V = std::max({a, b, 0.0});
    Zet(VRd_c, V), Zet(tau1, V / (bw * dd)), Zet(code, KRBET_ANTW_OK);
    return 1;
    });
}

// VEd keeps its sign in the stress, so a negative shear force gives a negative tau. M serves only
// to choose the direction of the effective depth.
int32_t KRBET_tau_optredend(BETONDRSN* d, double M, double bw, double VEd, double* tau) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    Zet(tau, 0.0);
    if (!d || !d->bGrootheden || bw <= 0) return 0;
    const double dd = NuttigeHoogte(d, M);
    if (dd <= 0) return 0;
    Zet(tau, VEd / (bw * dd));
    return 1;
    });
}

// Minimum stirrups from the ratio of (9.5N), turned by (9.4) into an area for spacing s and then
// into an area per mm. Both strengths must be positive; the negated tests refuse a NaN too.
int32_t KRBET_BepaalMinimumDwarskrachtWapening(int32_t, double fcd, double fyk, double* rho, double bw, double s,
                                               double alpha, double* Asw_s, double* fckOut, double* Asw_min,
                                               double* w) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    Zet(rho, 0.0), Zet(Asw_s, 0.0), Zet(fckOut, 0.0), Zet(Asw_min, 0.0);
    // A caller that passes w must provide room for eight doubles. The first six receive the ratio
    // and its inputs, the last two stay 0.
    if (w) std::fill(w, w + 8, 0.0);
    if (!(fyk > 0) || !(fcd > 0)) return 0;
    double gc = 1.5, gs = 1.15, gp = 1.1, acc = 1.0, act = 1.0;
    EN2_P11_NA_2_4_2_4_tabel_2_1N(ONTWERP_BLIJVEND, &gc, &gs, &gp);
    KRBET_Bepaling_Alpha_cc_en_ct(TOESLAG_NORMAAL, KRBET_JA, &acc, &act);
    // The design strength is turned back into fck with the factors of the persistent situation:
    // gamma_c 1.5 and alpha_cc 1 make fcd 20 into fck 30. An fcd that was derived with other
    // factors therefore leads to another fck and another minimum.
    const double fck = fcd * gc / (acc > 0 ? acc : 1.0);
    const double r = EN2_P11_NA_9_2_2_h5_frm_9_5N(fck, fyk);
    const double A = EN2_P11_9_2_2_h5_frm_9_4_reverse(r, s, bw, alpha);
    Zet(rho, r), Zet(fckOut, fck), Zet(Asw_min, A);
    if (s > 0) Zet(Asw_s, A / s);
    if (w) w[0] = r, w[1] = fck, w[2] = fyk, w[3] = bw, w[4] = s, w[5] = alpha;
    return 1;
    });
}

// Resistance with stirrups. Unlike KRBET_bepaal_tau_max, this lets NEd take part in the strain
// state behind z as well as in alpha_cw. On a refusal r is cleared, but hb keeps its old contents.
int32_t EN2_P11_NA_6_2_3_h4(BETONDRSN* d, double bw, double NEd, double M, double, const KRBET_MATERIAAL* staal,
                            double Asw_s, double factor, double alpha, double theta, int32_t eHefboom,
                            KRBET_HEFBOOM* hb, EN2_6_2_3_RESULTAAT* r, int32_t* gebruikt) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    if (r) *r = EN2_6_2_3_RESULTAAT{};
    Zet(gebruikt, eHefboom);
    if (!d || !d->bGrootheden || !staal || !(staal->fyd > 0) || bw <= 0) return 0;
    const KRBET_MATERIAAL* beton = SchuifBeton(d);
    const double dd = NuttigeHoogte(d, M);
    if (!beton || dd <= 0) return 0;
    int32_t g = KRBET_HEFBOOM_09D;
    double MRd = 0;
    const double z = Hefboomsarm(d, NEd, M, dd, eHefboom, g, MRd);
    const double a = Asw_s * (factor > 0 ? factor : 1.0);
    // Tension is cut off at 0 here and so leaves alpha_cw without a compression stress, whereas
    // KRBET_tau_opneembaar_beton lets tension lower its result.
    const double scp = d->Ac > 0 ? std::max(-NEd / d->Ac, 0.0) : 0.0;
    const double acw = EN2_P11_NA_6_2_3_frm_6_11_alpha_cw(scp > 0 ? 1.0 : 0.0, scp, beton->fcd);
    if (r) {
        // The reinforcement is already an area per mm of length, so the formula gets a spacing of
        // 1.
        r->VRd_s = EN2_P11_NA_6_2_3_frm_6_13_VRd_s(a, 1.0, z, staal->fyd, theta, alpha);
        r->VRd_max = EN2_P11_NA_6_2_3_frm_6_14_FRd_max(acw, bw, z, Nu1(beton->fck), beton->fcd, theta, alpha);
        r->z = z, r->MRd = MRd, r->d = dd, r->theta = theta, r->Asw_s = a;
    }
    if (hb) hb->z = z, hb->d = dd;
    Zet(gebruikt, g);
    return 1;
    });
}

// A percentage of the concrete area, not a ratio: 4.0 stands for 0.04 Ac. Under a code that is no
// Eurocode the result is 0.
double EN2_P11_NA_9_2_1_1_h3_maxRho() { return PlatGuard(krbet::kFout, 0, [&]() -> double { return IsEurocode(Norm()) ? 4.0 : 0.0; }); }

}  // extern "C"
