// Torsion with shear, EN 1992-1-1 6.3.2 with 6.2.3.
#include <algorithm>
#include <cmath>

#include "bet_snede.h"
#include "krbet_intern.h"
#include "plat_krbet_afschuiving.h"
#include "plat_krbet_buiging.h"
#include "plat_krbet_h67.h"
#include "plat_krbet_torsie.h"

using namespace krbet;

namespace {

// t_ef of the thin-walled section (6.3.2(1)): A/u, not below twice the distance between the edge
// and the centre of the longitudinal bars, at most half the smaller side. That distance is the
// largest of the faces that hold bars (a top face with a larger cover than the tension face's sets
// it), not only the tension face's h - d.
double WandDikte(const BETONDRSN* d, double bw, double h, double dd, double u) {
    // The nominal edge distance is the starting value, so it still counts when neither face
    // reports bars.
    double a = h - dd;
    for (int zijde : {WAP_ZIJDE_0, WAP_ZIJDE_1}) {
        const TrekStaven t = TrekWapening(d, zijde);
        // A face without bars is skipped, since its t.y describes no steel. Face 0 is measured
        // from ymax, the other from ymin.
        if (t.A > 0) a = std::max(a, zijde == WAP_ZIJDE_0 ? d->ymax - t.y : t.y - d->ymin);
    }
    // The upper limit is applied last and so wins over the cover rule. For bw 300, h 500 and a 50,
    // A/u is 93.75, twice the distance lifts it to 100, and the limit of 150 leaves it there.
    return std::min(std::max(bw * h / u, 2.0 * a), std::min(bw, h) / 2.0);
}

}  // namespace

extern "C" {

// Gives the reinforcement needed at the strut angle passed in; theta is returned unchanged, not
// optimised. Angles are in degrees. A return of 1 means the values were computed, also when the
// strut fails, so callers must read code as well.
int32_t KRBET_bep_a_dwkwrgwap(double fcd, double fyk, int32_t, double, int32_t, double, double, double, int32_t,
                              BETONDRSN* d, double bw, double h, double TEd, double VEd, double NEd, double MEd,
                              double theta, double alpha, double, int32_t, double, int32_t eHefboom, int32_t, int32_t,
                              double, double* A_v, double* A_t, double* theta_uit, double* A_sl, double* TRd_max,
                              double* VRd_max, int32_t* code) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    // The outputs are set before the first check, so a refused call leaves zeros rather than old
    // values.
    Zet(A_v, 0.0), Zet(A_t, 0.0), Zet(theta_uit, theta), Zet(A_sl, 0.0), Zet(TRd_max, 0.0), Zet(VRd_max, 0.0),
        Zet(code, 0);
    // The negated comparisons also refuse NaN, which a plain <= 0 test would let through.
    if (!d || !d->bGrootheden || bw <= 0 || h <= 0 || !(fcd > 0) || !(fyk > 0) || !(theta > 0)) return 0;
    double dd = 0;
    KRBET_Bepaal_Nuttige_Hoogte(d, 0, MEd >= 0 ? 1.0 : -1.0, &dd);
    if (dd <= 0) return 0;
    double gc = 1.5, gs = 1.15, gp = 1.1;
    EN2_P11_NA_2_4_2_4_tabel_2_1N(ONTWERP_BLIJVEND, &gc, &gs, &gp);
    double acc = 1.0, act = 1.0;
    KRBET_Bepaling_Alpha_cc_en_ct(TOESLAG_NORMAAL, KRBET_JA, &acc, &act);
    // The concrete strength comes in as a design value and is worked back, because nu1 needs fck:
    // fcd 20 with gc 1.5 and acc 1.0 gives 30. The steel goes the other way, from fyk to a design
    // value.
    const double fck = fcd * gc / (acc > 0 ? acc : 1.0), fywd = fyk / gs;
    const double tef = WandDikte(d, bw, h, dd, 2.0 * (bw + h));
    // Area and perimeter follow the centre line of the wall: 300 by 500 with tef 100 gives Ak
    // 80000 and uk 1200.
    const double Ak = (bw - tef) * (h - tef), uk = 2.0 * ((bw - tef) + (h - tef));
    const double th = theta * kPi / 180.0, al = alpha * kPi / 180.0;
    // Vertical links get an exact 0, as the tangent of a rounded 90 degrees is large but finite
    // and would leave a small remainder.
    const double cot = 1.0 / std::tan(th), cota = std::fabs(alpha - 90.0) < 1e-9 ? 0.0 : 1.0 / std::tan(al);
    const double nu1 = 0.6 * (1.0 - fck / 250.0);
    // Compression is negative in NEd, so scp is positive under compression and 0 under tension.
    const double scp = d->Ac > 0 ? std::max(-NEd / d->Ac, 0.0) : 0.0;
    const double acw = EN2_P11_NA_6_2_3_frm_6_11_alpha_cw(scp > 0 ? 1.0 : 0.0, scp, fcd);
    int32_t g = KRBET_HEFBOOM_09D;
    double MRd = 0;
    const double z = Hefboomsarm(d, NEd, MEd, dd, eHefboom, g, MRd);
    const double T = std::fabs(TEd), V = std::fabs(VEd);
    const double Tmax = 2.0 * nu1 * acw * fcd * Ak * tef * std::sin(th) * std::cos(th);  // (6.30)
    // This call takes the angles in degrees, unlike the sine and cosine above, which use th in
    // radians.
    const double Vmax = EN2_P11_NA_6_2_3_frm_6_14_FRd_max(acw, bw, z, nu1, fcd, theta, alpha);
    // With T 40e6 Nmm, Ak 80000 mm2, fywd 434.8 N/mm2 and cot 1 this is 0.575 mm2 per mm.
    Zet(A_t, T / (2.0 * Ak * fywd * cot));                                 // (6.28), per leg
    // The total over the whole perimeter uk, not an amount per length: the same numbers with uk
    // 1200 give 690 mm2. A flatter strut raises this and lowers the links.
    Zet(A_sl, T * uk * cot / (2.0 * Ak * fywd));                           // (6.28)
    // The sum over all legs, unlike A_t; whoever combines them must first divide this by the
    // number of legs.
    Zet(A_v, V / (z * fywd * (cot + cota) * std::sin(al)));                // (6.13)
    Zet(TRd_max, Tmax), Zet(VRd_max, Vmax);
    // Shear and torsion load the same strut, so their shares add up: 0.6 and 0.5 give 1.1 and set
    // code, though each fits alone.
    if (Tmax > 0 && Vmax > 0 && T / Tmax + V / Vmax > 1.0) Zet(code, 1);   // (6.29)
    return 1;
    });
}

// Checks given links against the need that KRBET_bep_a_dwkwrgwap computes for the same forces and
// angle, and adds the resistances of the concrete without links.
int32_t KRBET_bep_a_dwkwrgtau(double fcd, double fyk, int32_t i1, double d1, int32_t i2, double L, double L2,
                              double L3, int32_t i3, BETONDRSN* d, double bw, double h, double TEd, double VEd,
                              double NEd, double MEd, double theta, double alpha, double s, int32_t n, double phi,
                              int32_t eHefboom, double Asl, double* VRd_c, double* VRd_max, double* TRd_c,
                              double* TRd_max, double* ucTV, double* ucS, int32_t* code) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    Zet(VRd_c, 0.0), Zet(VRd_max, 0.0), Zet(TRd_c, 0.0), Zet(TRd_max, 0.0), Zet(ucTV, 0.0), Zet(ucS, 0.0),
        Zet(code, 0);
    double Av = 0, At = 0, th = theta, Al = 0, Tmax = 0, Vmax = 0;
    int32_t c = 0;
    // Must come before the rest: it refuses a null d and unusable sizes, and the code below uses d
    // without testing it again.
    if (!KRBET_bep_a_dwkwrgwap(fcd, fyk, i1, d1, i2, L, L2, L3, i3, d, bw, h, TEd, VEd, NEd, MEd, theta, alpha, s, n,
                               phi, eHefboom, 0, 0, 0.0, &Av, &At, &th, &Al, &Tmax, &Vmax, &c))
        return 0;
    double dd = 0;
    // The depth is worked out again with the same sign rule, so that WandDikte gives the same wall
    // as in the call above.
    KRBET_Bepaal_Nuttige_Hoogte(d, 0, MEd >= 0 ? 1.0 : -1.0, &dd);
    const KRBET_MATERIAAL* beton = d->MateriaalDwarskrachtBeton;
    if (!beton || beton->eSoort != KRBET_MAT_BETON) beton = EersteBeton(d);
    // Without any concrete material the tensile strength is 0, and TRd_c then comes out as 0
    // instead of the call failing.
    const double fctd = beton ? beton->fctd : 0.0;
    const double tef = WandDikte(d, bw, h, dd, 2.0 * (bw + h));
    const double Ak = (bw - tef) * (h - tef);
    double tau1 = 0, Vc = 0;
    int32_t cc = 0;
    KRBET_tau_opneembaar_beton(fcd, d, bw, NEd, MEd, 0.0, Asl, 0.0, &tau1, &cc, &Vc);
    const double T = std::fabs(TEd), V = std::fabs(VEd);
    const double uc = (Tmax > 0 ? T / Tmax : 0.0) + (Vmax > 0 ? V / Vmax : 0.0);
    // TRd_c is the torsion at which the wall stress T / (2 Ak tef) reaches fctd: 80000 mm2, 100 mm
    // and 1.5 N/mm2 give 24e6 Nmm.
    Zet(VRd_c, Vc), Zet(VRd_max, Vmax), Zet(TRd_c, 2.0 * Ak * tef * fctd), Zet(TRd_max, Tmax), Zet(ucTV, uc);
    const double Aphi = kPi / 4.0 * phi * phi;
    // Need per leg over one spacing, divided by the area of one bar. Av 0.8 over 2 legs plus At
    // 0.2, at s 100 and phi 10, gives 0.6 * 100 / 78.5 = 0.76. Without link data ucS stays 0.
    if (n > 0 && s > 0 && Aphi > 0) Zet(ucS, (Av / n + At) * s / Aphi);
    if (uc > 1.0) Zet(code, 5);
    return 1;
    });
}

// Gives the torsion resistance of reinforcement already chosen. Strengths come from the materials
// of the section, not from arguments, and both concrete and link steel must be present.
int32_t EN2_P11_NA_6_3_2(BETONDRSN* d, double bw, double NEd, double TEd, double MEd, double, double, int32_t,
                         double alpha, double theta, double t_ef, double factor, double u, double, int32_t,
                         int32_t eHefboom, double Asw_s, double Asl, double* TRd, double* TRd_max, double* A_k,
                         double* u_k, double* Asl_nodig, KRBET_HEFBOOM* hb, int32_t* gebruikt) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    // gebruikt starts as the requested lever arm method, so that is what a refused call reports.
    Zet(TRd, 0.0), Zet(TRd_max, 0.0), Zet(A_k, 0.0), Zet(u_k, 0.0), Zet(Asl_nodig, 0.0), Zet(gebruikt, eHefboom);
    if (!d || !d->bGrootheden || bw <= 0 || !(theta > 0)) return 0;
    const KRBET_MATERIAAL* beton = d->MateriaalDwarskrachtBeton;
    if (!beton || beton->eSoort != KRBET_MAT_BETON) beton = EersteBeton(d);
    const KRBET_MATERIAAL* staal = d->MateriaalDwarskrachtBetonStaal;
    if (!beton || !staal || !(staal->fyd > 0)) return 0;
    double dd = 0;
    KRBET_Bepaal_Nuttige_Hoogte(d, 0, MEd >= 0 ? 1.0 : -1.0, &dd);
    const double h = d->h > 0 ? d->h : 0.0;
    if (dd <= 0 || h <= 0) return 0;
    // A given u only affects the A/u term of the wall thickness; u_k below still follows from bw
    // and h.
    const double uu = u > 0 ? u : 2.0 * (bw + h);
    // A given t_ef is capped at half the smaller side but not raised for the bar distance, which
    // only WandDikte does.
    const double tef = t_ef > 0 ? std::min(t_ef, std::min(bw, h) / 2.0) : WandDikte(d, bw, h, dd, uu);
    const double Ak = (bw - tef) * (h - tef), uk = 2.0 * ((bw - tef) + (h - tef));
    const double th = theta * kPi / 180.0, cot = 1.0 / std::tan(th);
    const double nu1 = 0.6 * (1.0 - beton->fck / 250.0);
    const double scp = d->Ac > 0 ? std::max(-NEd / d->Ac, 0.0) : 0.0;
    const double acw = EN2_P11_NA_6_2_3_frm_6_11_alpha_cw(scp > 0 ? 1.0 : 0.0, scp, beton->fcd);
    const double Tmax = 2.0 * nu1 * acw * beton->fcd * Ak * tef * std::sin(th) * std::cos(th);  // (6.30)
    // Scales both the links and the longitudinal bars in TRd, but not Asl_nodig; zero or less
    // counts as 1.
    const double f = factor > 0 ? factor : 1.0;
    // TRd of the reinforcement, the strut's TRd,max apart (the interaction (6.29) of the strut and
    // that of the links with shear take each their own): the closed links of (6.28) and, when their
    // sum is given, the longitudinal bars of (6.28) spread over u_k.
    const double Tw = 2.0 * Ak * staal->fyd * Asw_s * f * cot;
    // A larger cot raises the link term and lowers this one, so either can govern. Without Asl it
    // equals Tw and the minimum below falls back to the links.
    const double Tl = Asl > 0 ? 2.0 * Ak * staal->fyd * Asl * f / (uk * cot) : Tw;
    Zet(TRd, std::min(Tw, Tl)), Zet(TRd_max, Tmax), Zet(A_k, Ak), Zet(u_k, uk);
    Zet(Asl_nodig, std::fabs(TEd) * uk * cot / (2.0 * Ak * staal->fyd));
    int32_t g = KRBET_HEFBOOM_09D;
    double MRd = 0;
    // The lever arm does not enter the torsion results; it is worked out for hb and gebruikt only.
    const double z = Hefboomsarm(d, NEd, MEd, dd, eHefboom, g, MRd);
    if (hb) hb->z = z, hb->d = dd;
    (void)alpha;
    // Has to follow the Hefboomsarm call, as it reports g as that call leaves it.
    Zet(gebruikt, g);
    return 1;
    });
}

}  // extern "C"
