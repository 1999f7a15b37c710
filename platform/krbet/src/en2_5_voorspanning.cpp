// EN 1992-1-1 5.10, prestressed members: the prestressing force and its limits (5.10.2,
// 5.10.3), the time-dependent losses (5.10.6), the prestressing force at the ultimate limit state
// (5.10.8) and its characteristic values (5.10.9).
#include <algorithm>

#include "krbet_intern.h"

using namespace krbet;

extern "C" {

// Small exports that keep no state of their own; a caller feeds the result of one into the next.
// The losses summed by EN2_P11_5_10_3_h3 go into EN2_P11_5_10_3_h2 with P_max to give Pm0, and the
// factors of the two _Opm functions are meant for the multiplications in EN2_P11_5_10_8_h3 and
// EN2_P11_5_10_9_h1. Results go out through Zet, so a caller may pass null for one it does not
// need. Where a value depends on the code variant it is read through Norm() at the call and is 0
// outside the Eurocode range.
void EN2_P11_5_10_2_1_frm5_41(double Ap, double sigma_p_max_toegepast, double* P_max) {
    PlatGuardVoid(krbet::kFout, [&] {
    Zet(P_max, Ap * sigma_p_max_toegepast);
    });
}

BOOL EN2_P11_NA_5_10_2_1_k(double* k1, double* k2, double* k3) {
    return PlatGuard(krbet::kFout, FALSE, [&]() -> BOOL {
    const int16_t norm = Norm();
    if (!IsEurocode(norm)) {
        Zet(k1, 0.0);
        Zet(k2, 0.0);
        Zet(k3, 0.0);
        return FALSE;
    }
    Zet(k1, 0.8);
    Zet(k2, 0.9);
    Zet(k3, norm == KRBET_NT_EC_NL ? 0.9 : 0.95);
    return TRUE;
    });
}

double EN2_P11_NA_5_10_2_2_h5_k6() { return PlatGuard(krbet::kFout, 0, [&]() -> double { return IsEurocode(Norm()) ? 0.7 : 0.0; }); }

// With fck_t0 = 30 the limit is 0.7 * 30 = 21 when the flag is set and 0.6 * 30 = 18 when it is
// not.
int32_t EN2_P11_5_10_2_2_h5(double fck_t0, BOOL bLangsscheurenTredenNietOp, EN2_5_10_2_2_RESULTAAT* r,
                            double* Sigma_max) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    const double k6 = EN2_P11_NA_5_10_2_2_h5_k6();
    // k6 is 0 outside the Eurocode variants, so this also refuses the 0.6 branch there. The record
    // r is left untouched on this path.
    if (fck_t0 <= 0.0 || k6 <= 0.0) {
        Zet(Sigma_max, 0.0);
        return KRBET_NOT_OK;
    }
    const double factor = bLangsscheurenTredenNietOp ? k6 : 0.6;
    const double sigma = factor * fck_t0;
    if (r) {
        r->xpos = 0.0;
        r->factor = factor;
        r->k6 = k6;
        r->fck_t0 = fck_t0;
        r->Sigma_max = sigma;
    }
    Zet(Sigma_max, sigma);
    return KRBET_OK;
    });
}

// Losses larger than Pmax give 0, not a negative force.
void EN2_P11_5_10_3_h2(double Pmax, double Delta_P_i, double* Pm0) { PlatGuardVoid(krbet::kFout, [&] { Zet(Pm0, std::max(Pmax - Delta_P_i, 0.0)); }); }

// The lower of the two limits governs: fpk = 1860 and fp01k = 1600 give min(1395, 1360) = 1360.
double EN2_P11_5_10_3_h2_sigma_pm0_toegestaan(double fpk, double fp01k) { return PlatGuard(krbet::kFout, 0, [&]() -> double { return std::min(0.75 * fpk, 0.85 * fp01k); }); }

void EN2_P11_5_10_3_h2_Pm0_toegestaan(double fpk, double fp01k, double Ap, double* Pm0_toegestaan) {
    PlatGuardVoid(krbet::kFout, [&] {
    Zet(Pm0_toegestaan, Ap * EN2_P11_5_10_3_h2_sigma_pm0_toegestaan(fpk, fp01k));
    });
}

void EN2_P11_5_10_3_h3(double Delta_P_el, double Delta_P_r, double Delta_P_mu, double Delta_P_sl, double* Delta_P_i) {
    PlatGuardVoid(krbet::kFout, [&] {
    Zet(Delta_P_i, Delta_P_el + Delta_P_r + Delta_P_mu + Delta_P_sl);
    });
}

// Expression (5.46). The three terms of the numerator are added as they come, so shrinkage,
// relaxation and concrete stress must share one sign convention and one stress unit.
void EN2_P11_5_10_6(double eps_cs, double Ep, double delta_sigma_pr, double Ecm, double phi_t_t0, double sigma_cQP,
                    double Ap, double Ac, double Ic, double z_cp, double* delta_sigma_csr) {
    PlatGuardVoid(krbet::kFout, [&] {
    // These three are divisors below; a value of 0 or less gives a loss of 0.
    if (Ecm <= 0.0 || Ac <= 0.0 || Ic <= 0.0) {
        Zet(delta_sigma_csr, 0.0);
        return;
    }
    const double n = Ep / Ecm;
    const double teller = eps_cs * Ep + 0.8 * delta_sigma_pr + n * phi_t_t0 * sigma_cQP;
    // Example: n = 6, Ap / Ac = 0.01, z_cp = 0 and phi_t_t0 = 2 give 1 + 0.06 * 1 * 2.6 = 1.156,
    // so a numerator of 158.5 becomes a loss of about 137.
    const double noemer = 1.0 + n * Ap / Ac * (1.0 + Ac / Ic * z_cp * z_cp) * (1.0 + 0.8 * phi_t_t0);
    Zet(delta_sigma_csr, teller / noemer);
    });
}

void EN2_P11_5_10_8_h1(double gamma_P, double P_m_t, double* P_d_t) { PlatGuardVoid(krbet::kFout, [&] { Zet(P_d_t, gamma_P * P_m_t); }); }

void EN2_P11_5_10_8_h2(double* delta_sigma_P_UGT) {
    PlatGuardVoid(krbet::kFout, [&] {
    const int16_t norm = Norm();
    Zet(delta_sigma_P_UGT, norm == KRBET_NT_EC_NL ? 50.0 : IsEurocode(norm) ? 100.0 : 0.0);
    });
}

void EN2_P11_5_10_8_h3(double delta_sigma_P, double gamma_delta_P, double* delta_sigma_Pd) {
    PlatGuardVoid(krbet::kFout, [&] {
    Zet(delta_sigma_Pd, gamma_delta_P * delta_sigma_P);
    });
}

void EN2_P11_5_10_8_h3_Opm(bool lineair, double* gamma_delta_P_inf, double* gamma_delta_P_sup) {
    PlatGuardVoid(krbet::kFout, [&] {
    const int16_t norm = Norm();
    // These defaults stand for a linear analysis, and for KRBET_NT_EC_NL in both kinds of
    // analysis.
    double inf = 1.0, sup = 1.0;
    if (!IsEurocode(norm)) {
        inf = sup = 0.0;
    } else if (!lineair && norm != KRBET_NT_EC_NL) {
        inf = 0.8;
        sup = 1.2;
    }
    Zet(gamma_delta_P_inf, inf);
    Zet(gamma_delta_P_sup, sup);
    });
}

void EN2_P11_5_10_9_h1(double r_sup, double r_inf, double P_m_t, double* P_k_sup, double* P_k_inf) {
    PlatGuardVoid(krbet::kFout, [&] {
    Zet(P_k_sup, r_sup * P_m_t);
    Zet(P_k_inf, r_inf * P_m_t);
    });
}

void EN2_P11_NA_5_10_9_Opm(double* r_sup, double* r_inf) {
    PlatGuardVoid(krbet::kFout, [&] {
    const bool ec = IsEurocode(Norm());
    Zet(r_sup, ec ? 1.0 : 0.0);
    Zet(r_inf, ec ? 1.0 : 0.0);
    });
}

}  // extern "C"
