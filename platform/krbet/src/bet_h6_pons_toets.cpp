// EN 1992-1-1 6.4: the punching check of a flat slab around a column (Dutch annex).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <exception>

#include "krbet_intern.h"
#include "plat_krbet_h67.h"
#include "plat_krbet_pons.h"

using namespace krbet;

static_assert(sizeof(EN2_PONS_WAARDEN) <= PONS_RIJ_AFSTAND);
// Its doubles lie on 8 bytes from the block's start, so that a test or caller may bind them.
static_assert(offsetof(EN2_PONS_WAARDEN, W1_2) % 8 == 0 && offsetof(EN2_PONS_WAARDEN, kop) % 8 == 0 &&
              offsetof(EN2_PONS_SNEDE, W1_2) % 8 == 0);
static_assert(PONS_RIJ_CODE + (PONS_RIJEN - 1) * PONS_RIJ + 4 <= PONS_CODE);

namespace {

void ZetD(uint8_t* blok, size_t plaats, double v) { std::memcpy(blok + plaats, &v, sizeof v); }
void ZetI(uint8_t* blok, size_t plaats, int32_t v) { std::memcpy(blok + plaats, &v, sizeof v); }

// The loaded area a control section surrounds: the column, the column head, or the circle that
// stands for a head with lH <= 2 hH. Sizes along c1 and c2 (a circle: its diameter twice) and
// the distances of its faces to the free edges across c1 (Y) and across c2 (Z).
struct Belast {
    bool rond = false;
    double a1 = 0, a2 = 0;
    double randY = 0, randZ = 0;
};

// A rectangular area past a free edge (a head the edge cuts off) ends at that edge. A circle
// keeps its diameter: the legs of its perimeter run from its centre line to the edge whatever
// the sign of the distance.
Belast AanDeRand(Belast b, int32_t plaats) {
    if (b.rond) return b;
    if (plaats != PONS_PLAATS_MIDDEN && b.randY < 0.0) b.a1 += b.randY, b.randY = 0.0;
    if (plaats == PONS_PLAATS_HOEK && b.randZ < 0.0) b.a2 += b.randZ, b.randZ = 0.0;
    return b;
}

// The form of a control perimeter: the position whose legs it has, and whether the axes are
// swapped so that its one free edge lies across c1 (the edge across c2 of a corner column).
struct Vorm {
    int32_t plaats = PONS_PLAATS_MIDDEN;
    bool gedraaid = false;
};

Belast Gedraaid(const Belast& b, bool gedraaid) {
    if (!gedraaid) return b;
    Belast g = b;
    std::swap(g.a1, g.a2);
    std::swap(g.randY, g.randZ);
    return g;
}

double Omtrek(const Belast& b, const Vorm& v, double afstand) {
    const Belast g = Gedraaid(b, v.gedraaid);
    const int kw = v.plaats == PONS_PLAATS_RAND ? 2 : v.plaats == PONS_PLAATS_HOEK ? 1 : 4;
    const int ny = v.plaats == PONS_PLAATS_MIDDEN ? 0 : (v.plaats == PONS_PLAATS_RAND ? 2 : 1);
    const int nz = v.plaats == PONS_PLAATS_HOEK ? 1 : 0;
    return g.rond ? EN2_P11_6_4_2_VormRond_Omtrek(g.a1, kw, afstand, ny, g.randY, nz, g.randZ)
                  : EN2_P11_6_4_2_VormRechthoek_Omtrek(g.a1, g.a2, kw, afstand, ny, g.randY, nz, g.randZ);
}

// 6.4.2(4): near a free edge the perimeter runs to the edge when that is the shorter one; a
// corner column may also have the perimeter of an edge column or of an interior one.
Vorm KortsteVorm(const Belast& b, int32_t plaats, double afstand) {
    Vorm kandidaten[4] = {{plaats, false}, {PONS_PLAATS_MIDDEN, false}, {PONS_PLAATS_RAND, false}, {PONS_PLAATS_RAND, true}};
    const int n = plaats == PONS_PLAATS_HOEK ? 4 : plaats == PONS_PLAATS_RAND ? 2 : 1;
    Vorm beste = kandidaten[0];
    double u = Omtrek(b, beste, afstand);
    for (int i = 1; i < n; ++i) {
        const double ui = Omtrek(b, kandidaten[i], afstand);
        if (ui < u) u = ui, beste = kandidaten[i];
    }
    return beste;
}

// What every section shares.
struct Gegevens {
    const KRBET_MATERIAAL* beton = nullptr;
    double fywd = 0;
    double VEd = 0, M1 = 0, M2 = 0;
    bool vasteBeta = false;
    double beta = 0;       // the given beta (vasteBeta)
    double sigma_cp = 0;
    double hoek = 90.0;
};

// A piece of a control perimeter, for its integrals along c1 (x; the area's centre at 0): a
// straight part along c1 from x0 to x1, a straight part across c1 at x0 of length L, or an arc
// about x0 of radius L with x = x0 + L cos(t), t from t0 to t1 (within 0 to pi).
struct Stuk {
    enum Soort { Langs, Dwars, Boog } soort;
    double x0, x1, L, t0, t1;
    double Lengte() const { return soort == Langs ? x1 - x0 : soort == Dwars ? L : L * (t1 - t0); }
    double Moment() const {  // integral of x dl
        if (soort == Langs) return (x1 * x1 - x0 * x0) / 2.0;
        if (soort == Dwars) return x0 * L;
        return L * (x0 * (t1 - t0) + L * (std::sin(t1) - std::sin(t0)));
    }
    double Absoluut(double m) const {  // integral of |x - m| dl
        if (soort == Langs) {
            const auto G = [&](double x) { return (x - m) * std::fabs(x - m) / 2.0; };
            return G(x1) - G(x0);
        }
        if (soort == Dwars) return std::fabs(x0 - m) * L;
        const auto F = [&](double t) { return L * ((x0 - m) * t + L * std::sin(t)); };
        const double c = (m - x0) / L;
        if (c > -1.0 && c < 1.0) {
            const double t = std::acos(c);
            if (t > t0 && t < t1) return std::fabs(F(t) - F(t0)) + std::fabs(F(t1) - F(t));
        }
        return std::fabs(F(t1) - F(t0));
    }
};

// The pieces of a perimeter at `afstand` from the area: per quadrant the face along c1, the arc
// and the face along c2 (the interior perimeter has them on both sides of the axis across c1,
// an edge and a corner on the inner side); each leg Y from the edge across c1 to the axis; the
// leg Z of a corner along the far face from the axis to the edge across c2.
int Stukken(const Belast& b, int32_t plaats, double afstand, Stuk* s) {
    const int kw = plaats == PONS_PLAATS_RAND ? 2 : plaats == PONS_PLAATS_HOEK ? 1 : 4;
    const int ny = plaats == PONS_PLAATS_MIDDEN ? 0 : (plaats == PONS_PLAATS_RAND ? 2 : 1);
    const bool legZ = plaats == PONS_PLAATS_HOEK;
    const double h1 = b.rond ? 0.0 : b.a1 / 2.0, r = b.rond ? b.a1 / 2.0 + afstand : afstand;
    const double totY = b.a1 / 2.0 + std::max(b.randY, 0.0);
    const double totZ = (b.rond ? b.a1 : b.a2) / 2.0 + std::max(b.randZ, 0.0);
    const double faceZ = b.rond ? 0.0 : b.a2 / 2.0;
    int n = 0;
    for (int q = 0; q < kw; ++q) {
        const bool voor = kw < 4 || q < 2;  // the quadrant on the side of positive x
        if (h1 > 0.0) s[n++] = voor ? Stuk{Stuk::Langs, 0.0, h1, 0, 0, 0} : Stuk{Stuk::Langs, -h1, 0.0, 0, 0, 0};
        s[n++] = voor ? Stuk{Stuk::Boog, h1, 0, r, 0.0, kPi / 2.0} : Stuk{Stuk::Boog, -h1, 0, r, kPi / 2.0, kPi};
        if (faceZ > 0.0) s[n++] = Stuk{Stuk::Dwars, voor ? h1 + r : -h1 - r, 0, faceZ, 0, 0};
    }
    for (int i = 0; i < ny; ++i) s[n++] = Stuk{Stuk::Langs, -totY, 0.0, 0, 0, 0};
    if (legZ) s[n++] = Stuk{Stuk::Dwars, h1 + r, 0, totZ, 0, 0};
    return n;
}

// W1 of (6.40) of a perimeter at `afstand` from the area for an eccentricity along c1, the legs
// to the free edges included. EN 1992-1-1 6.4.3(4): "the eccentricity should be measured from the
// centroid of the control perimeter": about the axis across c1 through the centroid of u1 (at an
// edge or corner inward of the column's axis; the interior perimeter's gives (6.41)).
double W1OmZwaartepunt(const Belast& b, int32_t plaats, double afstand) {
    Stuk s[16];
    const int n = Stukken(b, plaats, afstand, s);
    double u = 0.0, m = 0.0;
    for (int i = 0; i < n; ++i) u += s[i].Lengte(), m += s[i].Moment();
    if (!(u > 0.0)) return 0.0;
    m /= u;
    double W1 = 0.0;
    for (int i = 0; i < n; ++i) W1 += s[i].Absoluut(m);
    return W1;
}

// (6.39) for one eccentricity e along c1 of a perimeter: the term k e u1/W1, k of Table 6.1 with
// c1/c2 (a circle as its square of Table 6.1's note); W1 into `W1uit`.
double Term639(const Belast& b, int32_t plaats, double afstand, double u1, double e, double* W1uit) {
    const double c1 = b.rond ? kPi * b.a1 / 4.0 : b.a1, c2 = b.rond ? c1 : b.a2;
    const double W1 = W1OmZwaartepunt(b, plaats, afstand);
    if (W1uit) *W1uit = W1;
    const double beta = EN2_P11_6_4_3_h3_frm_6_39_beta(EN2_P11_6_4_3_h3_T_6_1(c2 > 0.0 ? c1 / c2 : 0.0), e, 1.0, u1, W1);
    return beta - 1.0;
}

// 6.4.3: beta of a section from the moments. M1 acts about the axis along c1, M2 about the axis
// along c2. At an edge and a corner a moment's sign says where it moves the reaction: positive
// (or zero) towards the interior, negative towards the free edge across it (M2 towards the edge
// across c1, M1 at a corner towards the one across c2); along an edge the sense does not matter.
// The W1 of the terms of M2 and M1 into W1_2 and W1_1 (0 where none enters).
double BetaUitMomenten(const Gegevens& g, const Belast& b0, const Vorm& v, double d, double u1, double u1ster,
                       double* W1_2, double* W1_1) {
    const Belast b = Gedraaid(b0, v.gedraaid);
    const double M1 = v.gedraaid ? g.M2 : g.M1, M2 = v.gedraaid ? g.M1 : g.M2;
    const double V = g.VEd;
    const double e1 = V > 0.0 ? std::fabs(M1) / V : 0.0, e2 = V > 0.0 ? std::fabs(M2) / V : 0.0;
    // W of the terms of the local M2 and M1, handed back in the column's own axes.
    double W2 = 0.0, W1 = 0.0;
    const auto klaar = [&](double beta) {
        *W1_2 = v.gedraaid ? W1 : W2;
        *W1_1 = v.gedraaid ? W2 : W1;
        return beta;
    };
    switch (v.plaats) {
        case PONS_PLAATS_RAND: {
            // 6.4.3(4): the eccentricity perpendicular to the edge (M2, about the axis along the
            // edge) towards the interior is taken by u1*; the one parallel to it (M1) by (6.44),
            // k from Table 6.1 with c1/2c2 and W1 of (6.45) with the legs to the edge.
            const double c1 = b.rond ? kPi * b.a1 / 4.0 : b.a1, c2 = b.rond ? c1 : b.a2;
            const double k = EN2_P11_6_4_3_h3_T_6_1(c2 > 0.0 ? c1 / (2.0 * c2) : 0.0);
            const double W645 = EN2_P11_6_4_3_h3_frm_6_45_W1(c1 + std::max(b.randY, 0.0), c2, d);
            if (e1 > 0.0) W1 = W645;
            const double binnen = EN2_P11_6_4_3_h3_frm_6_44_beta(u1, u1ster, k, W645, e1);
            if (M2 >= 0.0 || V <= 0.0) return klaar(binnen);
            // Towards the free edge u1* does not hold: (6.39) with the whole u1 and W1 of u1 about
            // its centroid, the parallel eccentricity as in (6.44); never below the beta of the
            // same section without that moment.
            const double parallel = W645 > 0.0 ? k * u1 / W645 * e1 : 0.0;
            return klaar(std::max(binnen, 1.0 + Term639(b, v.plaats, 2.0 * d, u1, e2, &W2) + parallel));
        }
        case PONS_PLAATS_HOEK: {
            // 6.4.3(5) (6.46): the eccentricity towards the interior, taken by u1*. One towards
            // the exterior adds its (6.39) term with the whole u1; towards the exterior alone
            // beta is (6.39) itself, never below u1/u1*.
            const double binnen = EN2_P11_6_4_3_h3_frm_6_46_beta(u1, u1ster);
            if ((M1 >= 0.0 && M2 >= 0.0) || V <= 0.0) return klaar(binnen);
            double buiten = 0.0;
            if (M2 < 0.0) buiten += Term639(b, v.plaats, 2.0 * d, u1, e2, &W2);
            if (M1 < 0.0) buiten += Term639(Gedraaid(b, true), v.plaats, 2.0 * d, u1, e1, &W1);
            return klaar(M1 > 0.0 || M2 > 0.0 ? binnen + buiten : std::max(binnen, 1.0 + buiten));
        }
        default:
            if (b.rond) return klaar(EN2_P11_6_4_3_h3_frm_6_42_beta(std::hypot(e1, e2), b.a1, d));
            // 6.4.3(3): an eccentricity about one axis takes (6.39) with W1 of (6.41); the
            // approximation (6.43) is for a load eccentric to both axes.
            if (e1 <= 0.0 && e2 <= 0.0) return klaar(1.0);
            if (e1 <= 0.0) return klaar(1.0 + Term639(b, v.plaats, 2.0 * d, u1, e2, &W2));
            if (e2 <= 0.0) return klaar(1.0 + Term639(Gedraaid(b, true), v.plaats, 2.0 * d, u1, e1, &W1));
            // (6.43): ey = MEd,z/VEd against bz, ez = MEd,y/VEd against by.
            return klaar(EN2_P11_6_4_3_h3_frm_6_43_beta(e2, b.a2 + 4.0 * d, e1, b.a1 + 4.0 * d));
    }
}

// The control section at 2d from a loaded area: perimeter, beta, resistance without and with
// punching reinforcement (6.4.3 to 6.4.5). `naarKolom` is the distance of the area's face from
// the column face along c1; `rho` the ratio over d (%).
EN2_PONS_SNEDE Snede(const Gegevens& g, const Belast& b, int32_t plaats, double d, double rho, double naarKolom) {
    EN2_PONS_SNEDE s{};
    s.d = d;
    const Vorm v = KortsteVorm(b, plaats, 2.0 * d);
    s.u1 = Omtrek(b, v, 2.0 * d);
    s.a = 2.0 * d + naarKolom;
    const Belast bg = Gedraaid(b, v.gedraaid);
    const int32_t vorm = b.rond ? PONS_VORM_ROND : PONS_VORM_RECHTHOEKIG;
    if (v.plaats != PONS_PLAATS_MIDDEN) s.u1ster = EN2_P11_6_4_3_h4_u1ster(v.plaats, vorm, bg.a1, bg.a2, d);
    double beta = 1.0;
    if (g.vasteBeta) {
        beta = g.beta;
    } else {
        // Through locals: the packed record's doubles need not be aligned for a pointer.
        double W2 = 0.0, W1 = 0.0;
        beta = BetaUitMomenten(g, b, v, d, s.u1, s.u1ster, &W2, &W1);
        s.W1_2 = W2, s.W1_1 = W1;
    }
    s.beta = std::max(beta, 1.0);
    // 6.4.4(1): vRd,c with rho_l up to 0.02 and k1 sigma_cp, in tension lowering it down to 0.
    const double fck = g.beton->fck;
    s.rho_l = std::min(std::max(rho, 0.0) / 100.0, 0.02);
    s.k = EN2_P11_6_4_4_h1_k(d);
    const double k1 = NA2_P11_6_4_4_h1_k1(g.sigma_cp < 0.0 ? EN2_LOAD_TREK : EN2_LOAD_DRUK);
    double v1 = 0, v2 = 0, vc = 0;
    EN2_P11_6_4_4_h1_frm_6_47_vRd_c(NA2_P11_6_2_2_h1_CRd_c(g.beton->gamma_c), s.k, s.rho_l, fck, k1, g.sigma_cp,
                                    NA2_P11_6_2_2_h1_frm_6_3N_vmin(fck, s.k), &v1, &v2, &vc);
    s.vRd_c = std::max(vc, 0.0);
    s.vEd = EN2_P11_6_4_3_v_Ed(s.beta, g.VEd, s.u1, d);
    // 6.4.5: the reinforcement, up to k_max vRd,c.
    s.vRd_cs_max = NA2_P11_6_4_5_h1_k_max() * s.vRd_c;
    s.fywd_ef = EN2_P11_6_4_5_fywd_ef(d, g.fywd);
    s.code = PONS_GEEN_WAPENING;
    if (s.vEd > s.vRd_cs_max) {
        s.code = PONS_BOVEN_MAXIMUM;
    } else if (s.vEd > s.vRd_c) {
        s.code = PONS_WAPENING_NODIG;
        const double sinA = std::sin((g.hoek > 0.0 ? g.hoek : 90.0) * kPi / 180.0);
        // (6.52): 1.5 (d/sr) Asw fywd,ef sin alpha/(u1 d) >= vEd - 0.75 vRd,c.
        s.Asw_sr = (s.vEd - 0.75 * s.vRd_c) * s.u1 / (1.5 * s.fywd_ef * sinA);
        s.u_out = EN2_P11_6_4_5_u_out_ef(s.beta, g.VEd, s.vRd_c, d);
        s.r_out = EN2_P11_6_4_2_r_out(UITV_KOLOMKOP_GEEN, v.plaats, vorm, bg.a1, bg.a2, d, bg.randY, bg.randZ,
                                      s.u_out) +
                  naarKolom;
    }
    return s;
}

// 6.4.5(3): the perimeter of a loaded area at its face.
double OmtrekAanDeRand(const Belast& b, int32_t plaats, double d) {
    if (plaats == PONS_PLAATS_MIDDEN) return b.rond ? kPi * b.a1 : 2.0 * (b.a1 + b.a2);
    return EN2_P11_6_4_5_h3_u0(plaats, b.rond ? PONS_VORM_ROND : PONS_VORM_RECHTHOEKIG, b.a1, b.a2, d);
}

}  // namespace

extern "C" {

int32_t EN2_P11_6_4_Pons(const KRBET_MATERIAAL* beton, const KRBET_MATERIAAL* staal, int32_t plaats, int32_t rond,
                         int32_t kopRond, int32_t, double c1, double c2, double h, double, double kop1, double kop2,
                         double kopH, int32_t vasteBeta, double betaGegeven, int32_t kop, int32_t, double rand1,
                         double rand2, double hoek, double rho1, double rho2, double rho3, double rho4, double VEd,
                         double sigma_cy, double sigma_cz, double M1, double M2, double sigma_cp, double, void* Blok,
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
    const double d = h - PONS_DEKKING_D;
    w.d = d;
    if (!(d > 0.0) || !(c1 > 0.0) || (!rond && !(c2 > 0.0)) || !(VEd >= 0.0) ||
        (plaats != PONS_PLAATS_MIDDEN && plaats != PONS_PLAATS_RAND && plaats != PONS_PLAATS_HOEK))
        return klaar(PONS_NIET_BEREKEND);
    Gegevens g;
    g.beton = beton;
    g.fywd = staal->fyd;
    g.VEd = VEd, g.M1 = M1, g.M2 = M2;
    g.hoek = hoek;
    if (vasteBeta) {
        g.vasteBeta = true;
        g.beta = betaGegeven;
        if (!(g.beta > 0.0)) NA2_P11_6_4_3_h6_BetaBovenGrens_fig_6_21N(plaats, &g.beta);
    }
    // 6.4.4(1): sigma_cp = (sigma_cy + sigma_cz)/2.
    g.sigma_cp = sigma_cy != 0.0 || sigma_cz != 0.0 ? (sigma_cy + sigma_cz) / 2.0 : sigma_cp;
    w.sigma_cp = g.sigma_cp;

    // The column, and its distances from the centre to the edges.
    const double c2k = rond ? c1 : c2;
    const double rY = std::max(rand1, 0.0), rZ = std::max(rand2, 0.0);
    const double eY = rY + c1 / 2.0, eZ = rZ + c2k / 2.0;
    const Belast kolom{rond != 0, c1, c2k, rY, rZ};
    // The ratios come over the thickness (the slab's; slab and head for the head's layers); rho_l
    // is taken over the section's own depth: rho = ratio h/d.
    const double rhoPlaat = std::sqrt(std::max(rho1, 0.0) * std::max(rho2, 0.0)) * h / d;

    const bool metKop = kop && kopH > 0.0 && (kop1 > 0.0 || (!kopRond && kop2 > 0.0));
    const double lH1 = metKop ? std::max(kop1, 0.0) : 0.0, lH2 = metKop && !kopRond ? std::max(kop2, 0.0) : lH1;
    const double dH = d + kopH;
    // The head: a circle of diameter c1 + 2 lH, or l1 x l2 with l1 = c1 + 2 lH1, l2 = c2 + 2 lH2.
    Belast kopVlak;
    if (metKop) {
        kopVlak.rond = kopRond != 0;
        kopVlak.a1 = EN2_P11_6_4_2_h8_Bep_l1(c1, lH1);
        kopVlak.a2 = kopVlak.rond ? kopVlak.a1 : EN2_P11_6_4_2_h8_Bep_l2(c2k, lH2);
        kopVlak.randY = eY - kopVlak.a1 / 2.0;
        kopVlak.randZ = eZ - kopVlak.a2 / 2.0;
    }
    const bool lang = metKop && EN2_P11_6_4_2_h9_IsControleKopEnPlaatNodig(kopVlak.rond ? lH1 : std::min(lH1, lH2), kopH);
    w.kopGeval = !metKop ? PONS_KOP_GEEN : lang ? PONS_KOP_LANG : PONS_KOP_KORT;

    EN2_PONS_SNEDE plaat{};
    if (w.kopGeval == PONS_KOP_GEEN) {
        plaat = Snede(g, kolom, plaats, d, rhoPlaat, 0.0);
    } else if (w.kopGeval == PONS_KOP_KORT) {
        // 6.4.2(8), (9): outside the head at r_cont from the centre; (6.33) for a circular head,
        // the lesser of (6.34) and (6.35) for a rectangular one (l1 the smaller side). The
        // section is that at 2d of the circle of radius r_cont - 2d.
        double rCont = 0.0;
        if (kopVlak.rond) {
            rCont = EN2_P11_6_4_2_h8_frm_6_33(lH1, d, c1);
        } else {
            const double l1 = std::min(kopVlak.a1, kopVlak.a2), l2 = std::max(kopVlak.a1, kopVlak.a2);
            rCont = std::min(EN2_P11_6_4_2_h8_frm_6_34(d, l1, l2), EN2_P11_6_4_2_h8_frm_6_35(d, l1));
        }
        const double r = rCont - 2.0 * d;
        const Belast cirkel{true, 2.0 * r, 2.0 * r, eY - r, eZ - r};
        plaat = Snede(g, cirkel, plaats, d, rhoPlaat, r - c1 / 2.0);
    } else {
        // 6.4.2(10), (11): at 2d from the head in the slab, and at 2 dH from the column within
        // the head with the head's own depth and reinforcement ((6.36), (6.37) for circles).
        w.dH = dH;
        const double rhoKop = std::sqrt(std::max(rho3, 0.0) * std::max(rho4, 0.0)) * (h + kopH) / dH;
        plaat = Snede(g, AanDeRand(kopVlak, plaats), plaats, d, rhoPlaat, lH1);
        w.kop = Snede(g, kolom, plaats, dH, rhoKop, 0.0);
    }
    if (metKop) w.dH = dH;
    w.beta = plaat.beta;
    w.u1 = plaat.u1, w.u1ster = plaat.u1ster, w.a = plaat.a;
    w.vEd = plaat.vEd, w.vRd_c = plaat.vRd_c, w.k = plaat.k, w.rho_l = plaat.rho_l;
    w.vRd_cs_max = plaat.vRd_cs_max, w.fywd_ef = plaat.fywd_ef, w.Asw_sr = plaat.Asw_sr, w.u_out = plaat.u_out;
    w.W1_2 = plaat.W1_2, w.W1_1 = plaat.W1_1;

    // 6.4.5(3): the column face (within a head with dH) and the face of the head (with d), with
    // the largest beta of the sections.
    const double beta0 = std::max(plaat.beta, w.kop.beta);
    w.d0 = metKop ? dH : d;
    w.u0 = OmtrekAanDeRand(kolom, plaats, w.d0);
    w.vEd0 = w.u0 > 0.0 ? EN2_P11_6_4_3_v_Ed(beta0, VEd, w.u0, w.d0) : 0.0;
    if (metKop) {
        w.u0_kop = OmtrekAanDeRand(AanDeRand(kopVlak, plaats), plaats, d);
        w.vEd0_kop = w.u0_kop > 0.0 ? EN2_P11_6_4_3_v_Ed(beta0, VEd, w.u0_kop, d) : 0.0;
    }
    w.vRd_max = NA2_P11_6_4_5_h3_vRd_max(NA2_P11_6_4_3_frm_6_6N(beton->fck), beton->fcd);
    if (w.vEd0 > w.vRd_max || w.vEd0_kop > w.vRd_max) w.codeU0 = PONS_BOVEN_MAXIMUM;

    ZetD(blok, PONS_BUITENSTRAAL, plaat.r_out);
    ZetD(blok, PONS_RIJ_AFSTAND, d);
    ZetD(blok, PONS_RIJ_OPPERVLAK, plaat.Asw_sr);
    ZetI(blok, PONS_RIJ_CODE, plaat.code);
    return klaar(0);
    });
}

}  // extern "C"
