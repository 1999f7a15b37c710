// EN 1996-1-1 Annex B, the eccentricity of a stability core, and Annex G, the reduction factor
// for slenderness and eccentricity.
#include <cfloat>
#include <cmath>

#include "KrMetNorm.h"
#include "kr_guard.h"
#include "kren6.h"

using namespace krmet;

double EN6_P11_Bijlage_B_h1_frm_B_1(double ksi, double Md, double N, double ec) {
    return KrGuard(double{}, [&]() -> double {
        if (!(std::fabs(N) > 1e-10)) return 1e10;
        return (Md / N + ec) * ksi;
    });
}

double EN6_P11_Bijlage_B_h2_frm_B_2(double N_d, double Q_d, double k_r, double h_tot) {
    return KrGuard(double{}, [&]() -> double {
        if (!(std::fabs(N_d) > 1e-10)) return 999.0;
        double denominator = k_r - 0.5 * Q_d * h_tot;
        if (!(std::fabs(denominator) > 1e-15)) return 999.0;
        double ksi = k_r / denominator;
        return ksi < 0.0 ? 999.0 : ksi;
    });
}

double EN6_P11_Bijlage_B_h2_frm_B_3(double N_d, double Q_d, double h_tot, double d_c) {
    return KrGuard(double{}, [&]() -> double {
        if (std::fabs(N_d) < 1e-10) return 999.0;
        // Without a leaning load there is no additional eccentricity, whatever d_c (it was 999 for
        // d_c = 0, so every free-standing wall failed).
        if (std::fabs(Q_d) < 1e-10) return 0.0;
        if (std::fabs(d_c) < 0.01) return 999.0;
        double x = h_tot / (100.0 * d_c);
        return (Q_d / N_d) * 4.5 * d_c * x * x;
    });
}

double EN6_P11_Bijlage_B(double M_d, double e_MN, double N_d, double Q_d, double k_r, double h_tot, double d_c,
                         double* e_c, double* ksi) {
    return KrGuard(double{}, [&]() -> double {
        // The divisor keeps its sign: a negative e_MN gives a negative N.
        double N = std::fabs(e_MN) < 0.01 ? 1e38 : std::fabs(M_d) / e_MN;
        double x = 0.0, ec = 0.0;
        if (std::fabs(N_d) >= 10.0) {
            x = EN6_P11_Bijlage_B_h2_frm_B_2(std::fabs(N_d), std::fabs(Q_d), k_r, h_tot);
            ec = EN6_P11_Bijlage_B_h2_frm_B_3(std::fabs(N_d), std::fabs(Q_d), h_tot, d_c);
        } else if (std::fabs(Q_d) < 10.0) {
            x = 1.0;
            ec = 0.0;
        } else {
            x = 0.0;
            ec = 999.0;
        }
        Put(ksi, x);
        Put(e_c, ec);
        if (N < 10.0 && std::fabs(M_d) >= 10.0) return 999.0;
        // (B.1) with the first-order eccentricity e_MN itself: N = M_d / e_MN is 0 when the whole
        // eccentricity comes from N e0 and no moment, which lost e_MN.
        if (N < 10.0 || N > 9.9e37) return std::fabs(e_MN) < 0.01 ? x * ec : (e_MN + ec) * x;
        return EN6_P11_Bijlage_B_h1_frm_B_1(x, std::fabs(M_d), N, ec);
    });
}

double EN6_P11_Bijlage_G_frm_G_1(double A1, double u) {
    return KrGuard(double{}, [&]() -> double { return A1 * std::exp(-u * u / 2.0); });
}
double EN6_P11_Bijlage_G_frm_G_2(double e_mk, double t) {
    return KrGuard(double{}, [&]() -> double { return 1.0 - 2.0 * e_mk / t; });
}
double EN6_P11_Bijlage_G_frm_G_3(double lambda, double e_mk, double t) {
    return KrGuard(double{}, [&]() -> double {
        return (lambda - 0.063) / (0.73 - 1.17 * e_mk / t);
    });
}
double EN6_P11_Bijlage_G_frm_G_4(double h_ef, double t_ef, double f_k, double E) {
    return KrGuard(double{}, [&]() -> double {
        return (h_ef / t_ef) * std::sqrt(f_k / E);
    });
}
double EN6_P11_Bijlage_G_frm_G_5(double h_ef, double t_ef, double e_mk, double t) {
    return KrGuard(double{}, [&]() -> double {
        return (h_ef / t_ef - 2.0) / (23.0 - 37.0 * e_mk / t);
    });
}
double EN6_P11_Bijlage_G_frm_G_6(double h_ef, double t_ef, double e_mk, double t) {
    return KrGuard(double{}, [&]() -> double {
        return (h_ef / t_ef - 1.67) / (19.3 - 31.0 * e_mk / t);
    });
}

// Phi_m, Annex G; formulas G.5 and G.6 are the forms of G.3 for E = 1000 f_k and E = 700 f_k.
double EN6_P11_Bijlage_G(double t, double t_ef, double h_ef, double e_mk, double f_k, double* E_kortd) {
    return KrGuard(double{}, [&]() -> double {
        double K_E = 0.0;
        double E = NA6_P11_3_7_2_h2(f_k, &K_E);
        Put(E_kortd, E);
        double lambda = EN6_P11_Bijlage_G_frm_G_4(h_ef, t_ef, f_k, E);
        double u = 0.0;
        if (std::fabs(K_E - 1000.0) < DBL_EPSILON)
            u = EN6_P11_Bijlage_G_frm_G_5(h_ef, t_ef, e_mk, t);
        else if (std::fabs(K_E - 700.0) < DBL_EPSILON)
            u = EN6_P11_Bijlage_G_frm_G_6(h_ef, t_ef, e_mk, t);
        else
            u = EN6_P11_Bijlage_G_frm_G_3(lambda, e_mk, t);
        return EN6_P11_Bijlage_G_frm_G_1(EN6_P11_Bijlage_G_frm_G_2(e_mk, t), u);
    });
}
