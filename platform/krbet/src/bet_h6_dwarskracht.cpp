// EN 1992-1-1 chapter 6 without punching: the stress limit of bending (6.1), shear (6.2) with the
// shear clauses of the national annexes, torsion (6.3), partially loaded areas (6.7) and the bond
// of tendons under fatigue (6.8).
#include <algorithm>
#include <cmath>

#include "krbet_intern.h"
#include "plat_krbet_h67.h"

using namespace krbet;

namespace {

// Evaluates separate formulas of Eurocode 2 as C functions for beams and local loads, working on
// plain numbers with lengths in mm and stresses in N/mm2. Nothing is stored here: the caller
// carries results from one function into the next, for instance the effective depth factor and the
// reinforcement ratio into (6.2.a). Values that depend on the chosen standard are looked up at the
// moment of the call, so a result belongs to the standard in force then. Input that would divide
// by zero is answered with a fixed value, often 0, instead of an error. Arguments ending in _grad
// are degrees.
double Rad(double grad) { return grad * kPi / 180.0; }

// cot of an angle in degrees; 0 at 90 degrees (and where the tangent is unbounded).
double Cot(double grad) {
    const double t = std::tan(Rad(grad));
    return std::fabs(t) > 1e12 ? 0.0 : (std::fabs(t) < kNul ? 0.0 : 1.0 / t);
}

// gamma_c and gamma_s of the persistent design situation (Table 2.1N); false under a variant
// without Eurocode values.
bool Materiaalfactoren(double& gc, double& gs) {
    // The lookup fills three factors and gp is dropped. gc and gs count only when true is
    // returned, so callers test the result before dividing by them.
    double gp = 0.0;
    return EN2_P11_NA_2_4_2_4_tabel_2_1N(COMB_FUNDAMENTEEL, &gc, &gs, &gp) == KRBET_OK;
}

}  // namespace

extern "C" {

// ---- 6.1 -----------------------------------------------------------------------------------------

double EN2_P11_6_1_h2_Max_Spanning() {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    double gc = 0.0, gs = 0.0;
    if (!Materiaalfactoren(gc, gs) || gs <= 0.0) return 0.0;
    // With gamma_s 1.15 this is 500 / 1.15 = 434.8 N/mm2. The steel grade is fixed in the
    // numerator, not taken from a material.
    return 500.0 / gs;  // fyd of B500
    });
}

// ---- 6.2 -----------------------------------------------------------------------------------------

void EN2_P11_6_2(double Vd, double bw, double d, double* tau) {
    PlatGuardVoid(krbet::kFout, [&] {
    Zet(tau, std::fabs(bw * d) > kNul ? Vd / (bw * d) : 0.0);
    });
}

void EN2_P11_6_2_b(double tau, double bw, double d, double* Vd) { PlatGuardVoid(krbet::kFout, [&] { Zet(Vd, tau * bw * d); }); }

double EN2_P11_6_2_2_theta(double vEd, double fck) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    // The strut angle of (6.9) within 6.2.3(2), not a value outside 1 <= cot theta <= 2.5.
    double gc = 0.0, gs = 0.0;
    // A result of 0 means that there is no valid angle, either for lack of input or because the
    // strut fails below; it must not be used as an angle.
    if (!Materiaalfactoren(gc, gs) || fck <= 0.0 || gc <= 0.0) return 0.0;
    const double nu1 = 0.6 * (1.0 - fck / 250.0);  // (6.6N)
    const double grens = nu1 * fck / gc;            // nu1 fcd with alpha_cc 1
    double cot = 2.5;
    if (vEd > 0.0) {
        // (6.9) at its limit reads vEd = nu1 fcd / (cot + tan), so the sum of cot and tan may be
        // at most q. That sum is smallest at 45 degrees, where it is 2.
        const double q = grens / vEd;  // needed: cot + tan <= q
        if (q < 2.0) return 0.0;       // the strut fails even at 45 degrees
        // The larger root of cot + 1/cot = q gives the flattest strut that still holds. For fck
        // 30, gamma_c 1.5 and vEd 4: grens = 10.56, q = 2.64, cot = 2.18. The cap of 2.5 takes
        // over from q = 2.9.
        cot = std::min(2.5, 0.5 * (q + std::sqrt(q * q - 4.0)));
    }
    // The angle is returned in radians, here about 0.43 (24.6 degrees), whereas (6.13) and (6.14)
    // below take theta in degrees.
    return std::atan(1.0 / cot);
    });
}

double NA2_P11_6_2_2_h1_frm_6_3N_vmin(double fck, double k) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    if (!IsEurocode(Norm()) || fck <= 0.0 || k <= 0.0) return 0.0;
    return 0.035 * std::pow(k, 1.5) * std::sqrt(fck);
    });
}

double NA2_P11_6_2_2_h1_CRd_c(double gamma_c) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    if (!IsEurocode(Norm()) || gamma_c <= 0.0) return 0.0;
    return 0.18 / gamma_c;
    });
}

double EN2_P11_6_2_2_h1_k(double d) noexcept {
    // A depth of zero or less gets the cap of 2.0, the value that every depth up to 200 mm has.
    // For d = 450 the formula gives 1 + sqrt(0.444) = 1.67.
    if (d <= 0.0) return 2.0;
    return std::min(2.0, 1.0 + std::sqrt(200.0 / d));
}

double NA2_P11_6_2_2_h1_k1() { return PlatGuard(krbet::kFout, 0, [&]() -> double { return IsEurocode(Norm()) ? 0.15 : 0.0; }); }

double EN2_P11_6_2_2_h1_rho_l(double Asl, double bw, double d, bool isBrandBerekening, double fsdfi, double fyk) noexcept {
    if (std::fabs(bw * d) <= kNul) return 0.0;
    double rho = Asl / (bw * d);
    if (isBrandBerekening) {
        if (fsdfi <= 0.0 || fyk <= 0.0) return 0.0;
        // In fire the ratio is scaled by the remaining steel strength before the cap of 0.02 is
        // applied, so 0.03 at half strength counts as 0.015, not 0.01.
        rho *= fsdfi / fyk;
    }
    return std::min(rho, 0.02);
}

double EN2_P11_6_2_2_h1_sigma_cp(double Ac, double NEd, double fck, double gamma_c) noexcept {
    if (Ac <= 0.0 || gamma_c <= 0.0) return 0.0;
    // Only compression (positive) is capped, at 0.2 fcd; tension passes unchanged and lowers the
    // resistance in (6.2.a) and (6.2.b).
    return std::min(NEd / Ac, 0.2 * fck / gamma_c);
}

double EN2_P11_NA_6_2_3_sigma_cp(double NEd, double Ac) noexcept {
    // A missing area gives a very large stress here, not 0 as in the function above.
    if (std::fabs(Ac) <= kNul) return 99999.0;
    return NEd / Ac;
}

double EN2_P11_6_2_Bep_tau_s(double tau_d) noexcept { return KRBET_Bep_tau_s(tau_d, 0.0); }

double EN2_P11_NA_6_2_3_frm_6_13_VRd_s(double Asw, double s, double z, double fywd, double theta_grad,
                                       double alpha_grad) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    if (s <= 0.0) return 0.0;
    // For vertical stirrups Cot gives 0 and the sine is 1, which leaves Asw / s z fywd cot theta.
    // Asw 100, s 200, z 400, fywd 435 at 45 degrees give 87000 N.
    return Asw / s * z * fywd * (Cot(theta_grad) + Cot(alpha_grad)) * std::sin(Rad(alpha_grad));
    });
}

double EN2_P11_NA_6_2_3_frm_6_14_FRd_max(double alpha_cw, double bw, double z, double nu1, double fcd,
                                         double theta_grad, double alpha_grad) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    const double ct = Cot(theta_grad);
    return alpha_cw * bw * z * nu1 * fcd * (ct + Cot(alpha_grad)) / (1.0 + ct * ct);
    });
}

double EN2_P11_NA_6_2_3_frm_6_15_Asw_max(double alpha_cw, double nu1, double fcd, double alpha_grad, double bw,
                                         double s, double fywd) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    const double sa = std::sin(Rad(alpha_grad));
    if (fywd <= 0.0 || sa <= kNul) return 0.0;
    // Follows from (6.13) = (6.14) at cot theta = 1: z and the sum of cotangents cancel, and 1 +
    // cot2 theta = 2 gives the factor 0.5.
    return 0.5 * alpha_cw * nu1 * fcd * bw * s / (fywd * sa);
    });
}

double EN2_P11_6_2_2_h1_frm_6_2_a(double CRd_c, double eta1, double k, double rho1, double fck, double k1,
                                  double Sigma_cp, double bw, double d) noexcept {
    // The cap of 0.02 on the ratio is applied by the rho_l function, not here. The lower bound
    // (6.2.b) is also separate, so the caller takes the greater of the two.
    const double basis = 100.0 * rho1 * fck;
    return (CRd_c * eta1 * k * std::cbrt(std::max(basis, 0.0)) + k1 * Sigma_cp) * bw * d;
}

double EN2_P11_6_2_2_h1_frm_6_2_b(double vmin, double k1, double Sigma_cp, double bw, double d) noexcept {
    return (vmin + k1 * Sigma_cp) * bw * d;
}

double EN2_P11_NA_6_2_3_frm_6_11_alpha_cw(double Npw, double Sigma_cp, double fcd) noexcept {
    if (std::fabs(Npw) <= kNul || Sigma_cp <= 0.0) return 1.0;  // no prestress (or none in compression)
    if (fcd <= 0.0) return 0.0;
    const double r = Sigma_cp / fcd;
    // The branches join without a jump: 1.25 at r = 0.25, again 2.5 (1 - 0.5) = 1.25 at r = 0.5,
    // and 0 at r = 1. They rely on being tested in rising order.
    if (r <= 0.25) return 1.0 + r;
    if (r <= 0.5) return 1.25;
    if (r <= 1.0) return 2.5 * (1.0 - r);
    return 0.0;
}

int32_t EN2_P11_6_2_5_Bepaal_c_en_mu(int32_t aansluitvlak, double* c, double* mu) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    static const double kC[] = {0.025, 0.20, 0.40, 0.50};
    static const double kMu[] = {0.5, 0.6, 0.7, 0.9};
    // Both tables are indexed from the very smooth surface, so the four surface constants must
    // stay consecutive and in this order.
    const int i = aansluitvlak - AANSLUITVLAK_ZEER_GLAD;
    if (i < 0 || i > 3) {
        Zet(c, 0.0);
        Zet(mu, 0.0);
        return KRBET_NOT_OK;
    }
    Zet(c, kC[i]);
    Zet(mu, kMu[i]);
    return KRBET_OK;
    });
}

// ---- 6.3 -----------------------------------------------------------------------------------------

void EN2_P11_6_3_2_h1_u(double bw, double h, double* u) { PlatGuardVoid(krbet::kFout, [&] { Zet(u, 2.0 * (bw + h)); }); }

// ---- 6.7 -----------------------------------------------------------------------------------------

void EN2_P11_6_7_h2_b2d2(double b1, double d1, double ar, double br, double h, double* b2, double* d2) {
    PlatGuardVoid(krbet::kFout, [&] {
    // The spread is limited by h, by ar on both sides and by three times the loaded side. For b1
    // 200, h 300 and ar 100: min(500, 400, 600) = 400.
    Zet(b2, std::min({b1 + h, b1 + 2.0 * ar, 3.0 * b1}));
    Zet(d2, std::min({d1 + h, d1 + 2.0 * br, 3.0 * d1}));
    });
}

double EN2_P11_6_7_h2_kb(double a, double b, double ar, double br, double h) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    const double Ac0 = a * b;
    if (Ac0 <= kNul) return 0.0;
    double b2 = 0.0, d2 = 0.0;
    EN2_P11_6_7_h2_b2d2(a, b, ar, br, h, &b2, &d2);
    const double Ac1 = b2 * d2;
    // With 400 in both directions on a loaded area of 200 x 200 this is sqrt(160000 / 40000) = 2.
    // The limit 3 agrees with the 3 b1 and 3 d1 of the spread, whose area ratio is at most 9.
    return std::min(std::sqrt(std::max(Ac1 / Ac0, 0.0)), 3.0);
    });
}

// ---- 6.8 -----------------------------------------------------------------------------------------

double EN2_P11_6_8_2_h2(double /*dStreng*/, double Ap) noexcept { return Ap > 0.0 ? 1.6 * std::sqrt(Ap) : 0.0; }

double EN2_P11_6_8_2_t6_2(int32_t staaftype, bool isNagerekt, double fck) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    // Rows of Table 6.2: smooth bars and wires, strands, indented wires, ribbed bars.
    int rij;
    switch (staaftype) {
        case STAAF_GLAD:
        case STAAF_DRAAD_GLAD: rij = 0; break;
        case STAAF_STRENG_7:
        case STAAF_STRENG_3: rij = 1; break;
        case STAAF_DRAAD: rij = 2; break;  // indented wire: its own row of Table 6.2, not that of ribbed bars
        case STAAF_GERIBD: rij = 3; break;
        default: return 0.0;
    }
    static const double kVoorgespannen[] = {0.0, 0.6, 0.7, 0.8};  // smooth: not applicable
    static const double kTot50[] = {0.3, 0.5, 0.6, 0.7};
    static const double kVanaf70[] = {0.15, 0.25, 0.3, 0.35};
    // Without post-tensioning the concrete strength plays no part, so this column is chosen before
    // fck is looked at.
    if (!isNagerekt) return kVoorgespannen[rij];
    if (fck <= 50.0) return kTot50[rij];
    if (fck >= 70.0) return kVanaf70[rij];
    // Both ends are handled above, so fck lies strictly between 50 and 70 here.
    return KRBET_IntPol(50.0, 70.0, fck, kTot50[rij], kVanaf70[rij]);
    });
}

}  // extern "C"
