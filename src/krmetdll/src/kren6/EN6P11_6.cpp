// Wall resistance, EN 1996-1-1 chapter 6: vertical loads, capacity reduction at the top, bottom
// and mid-height, concentrated loads, shear and lateral bending.
#include <algorithm>
#include <cmath>

#include "KrMetNorm.h"
#include "kr_guard.h"
#include "kren6.h"

using namespace krmet;

double EN6_P11_6_1_2_1_frm_6_2(double phi, double t, double fd) {
    return KrGuard(double{}, [&]() -> double { return phi * t * fd; });
}

// Factor on fd for a small loaded area A (m2), 6.1.2.1(3).
double EN6_P11_6_1_2_1_frm_6_3(double A) {
    return KrGuard(double{}, [&]() -> double { return 0.7 + 3.0 * A; });
}

// N_Rd = phi t fd l, formula (6.2). The small-area test and its factor use the one loaded gross
// cross-sectional area, so the factor stays below 1.
double EN6_P11_6_1_2_1(double phi, double t, double l_bel, double fd, double /*Aopp*/, double Abel, int* eMeldNr) {
    return KrGuard(double{}, [&]() -> double {
        double f = fd;
        int message = MELDING_METSEL_GEEN;
        if (Abel < 0.1) {
            f = fd * EN6_P11_6_1_2_1_frm_6_3(Abel);
            message = MELDING_METSEL_KLEIN_OPPERVLAK;
        }
        Put(eMeldNr, message);
        return EN6_P11_6_1_2_1_frm_6_2(phi, t, f) * l_bel;
    });
}

// Reduction factor Phi_i at the top or bottom of a wall, 6.1.2.2(1).
double EN6_P11_6_1_2_2_h1_1(double e_0, double e_he, const Str_Metsel_Afm* afm, double* rho_n, double* rho_2,
                            double* e_i, double* e_init, double* h_ef) {
    return KrGuard(double{}, [&]() -> double {
        if (!afm) return 0.0;
        const Str_Metsel_Afm& w = *afm;
        double hef = w.vrijstaand == 1 ? 2.0 * w.h
                                       : EN6_P11_5_5_1_2(w.h, w.aantal_zijden, w.rho2_075, w.t, w.l, rho_n, rho_2);
        double einit = NA6_P11_5_5_1_1_h4(hef, 0);
        double ei = e_0 + static_cast<double>(static_cast<float>(std::fabs(e_he))) +
                    static_cast<double>(static_cast<float>(std::fabs(einit)));
        ei = std::max(ei, 0.05 * w.t);
        ei = std::min(ei, 9999.0);
        ei = std::max(ei, NA6_P11_5_5_1_1_h5(hef));
        Put(h_ef, hef);
        Put(e_init, einit);
        Put(e_i, ei);
        return std::max(1.0 - 2.0 * ei / w.t, 0.0);
    });
}

// Reduction factor Phi_m at mid-height, 6.1.2.2(2), with the creep eccentricity and Annex G.
double EN6_P11_6_1_2_2_h1_2(double e_0, double e_hm, int eSteensoort, int eMortelsoort, double f_k,
                            const Str_Metsel_Afm* afm, double* rho_n, double* rho_2, double* E_kortd,
                            double* phi_eind, double* h_ef, double* e_init, double* e_k, double* e_mk,
                            int* eMelding71, int* eMelding17) {
    return KrGuard(double{}, [&]() -> double {
        Put(eMelding71, 0);
        Put(eMelding17, 0);
        if (!afm) return 0.0;
        const Str_Metsel_Afm& w = *afm;
        const double t_ef = w.t;
        // A free-standing wall buckles over twice its height, as at its top and base (h1_1).
        double hef = w.vrijstaand == 1 ? 2.0 * w.h
                                       : EN6_P11_5_5_1_2(w.h, w.aantal_zijden, w.rho2_075, w.t, w.l, rho_n, rho_2);
        double phi = 0.0, moisture = 0.0, thermal = 0.0;
        NA6_P11_3_7_4_h2(eSteensoort, 1, eMortelsoort, &phi, &moisture, &thermal);  // upper bounds
        double einit = NA6_P11_5_5_1_1_h4(hef, 0);
        double em = e_0 + e_hm + einit;
        double slenderness = hef / t_ef;
        double ek = 0.0;
        if (slenderness > NA6_P11_6_1_2_2_h2())
            ek = 0.002 * phi * slenderness * std::sqrt(w.t * em);  // formula (6.8)
        else
            Put(eMelding71, static_cast<int>(MELDING_METSEL_GEEN_KRUIPEXCENTRICITEIT));
        if (slenderness > EN6_P11_5_5_1_4_frm_h2()) Put(eMelding17, static_cast<int>(MELDING_METSEL_SLANKHEID_BOVEN_27));
        double emk = std::max(em + ek, 0.05 * w.t);
        emk = std::max(emk, NA6_P11_5_5_1_1_h5(hef));
        Put(phi_eind, phi);
        Put(h_ef, hef);
        Put(e_init, einit);
        Put(e_k, ek);
        Put(e_mk, emk);
        return std::max(EN6_P11_Bijlage_G(w.t, t_ef, hef, emk, f_k, E_kortd), 0.0);
    });
}

// Concentrated load N_Rdc = beta A_b f_d, formula (6.10).
double EN6_P11_6_1_3_h2_frm_6_10(double beta, double A_b, double f_d) {
    return KrGuard(double{}, [&]() -> double { return beta * A_b * f_d; });
}

// Enhancement factor for concentrated loads, formula (6.11).
double EN6_P11_6_1_3_h2_frm_6_11(double A_b, double A_ef, double a_1, double h_c) {
    return KrGuard(double{}, [&]() -> double {
        double r = std::min(A_b / A_ef, 0.45);
        double beta = (1.0 + 0.3 * a_1 / h_c) * (1.5 - 1.1 * r);
        beta = std::max(beta, 1.0);
        return std::min(beta, std::min(1.25 + a_1 / (2.0 * h_c), 1.5));
    });
}

// Concentrated load on a wall, 6.1.3(2); the effective length spreads at 60 degrees down to
// mid-height, limited at each side by the end distance.
double EN6_P11_6_1_3_h2(const Str_Metsel_Afm* afm, double f_d, double dTotVolPerforaties, double* A_b, double* A_ef,
                        double* beta, double* l_efm) {
    return KrGuard(double{}, [&]() -> double {
        if (!afm) return 0.0;
        const Str_Metsel_Afm& w = *afm;
        int group = EN6_P11_3_1_1_Tabel_3_1(0, dTotVolPerforaties);
        double spread = w.h / (2.0 * std::sqrt(3.0));
        double lefm = w.l_oplegging + std::min(w.a1, spread) + std::min(w.a2, spread);
        double ab = w.b_oplegging * w.l_oplegging;
        double aef = lefm * w.t;
        double a_1 = std::min(w.a1, w.a2);
        double b = group == 1 ? EN6_P11_6_1_3_h2_frm_6_11(ab, aef, a_1, w.h) : 1.0;
        Put(A_b, ab);
        Put(A_ef, aef);
        Put(beta, b);
        Put(l_efm, lefm);
        return EN6_P11_6_1_3_h2_frm_6_10(b, ab, f_d);
    });
}

// Shear resistance V_Rd = f_vd t l_c, 6.2.
double EN6_P11_6_2(double f_vd, double t, double l_c) {
    return KrGuard(double{}, [&]() -> double { return f_vd * t * l_c; });
}

double EN6_P11_6_3_1_frm_6_16(double f_xdapp, double dZ) {
    return KrGuard(double{}, [&]() -> double { return f_xdapp * dZ; });
}
double EN6_P11_6_3_1_frm_6_17(double f_xd1, double sigma_d) {
    return KrGuard(double{}, [&]() -> double { return f_xd1 + sigma_d; });
}

// Lateral moment resistance with the apparent flexural strength f_xd1 + sigma_d, 6.3.1; the
// stress counts at most 0.15 N_Rd.
double EN6_P11_6_3_1(double t, double l, double f_xd1, double sigma_d, double N_Rd) {
    return KrGuard(double{}, [&]() -> double {
        double sigma = std::min(std::max(sigma_d, 0.0), 0.15 * N_Rd);
        double z = l * t * t / 6.0;
        return EN6_P11_6_3_1_frm_6_16(EN6_P11_6_3_1_frm_6_17(f_xd1, sigma), z);
    });
}
