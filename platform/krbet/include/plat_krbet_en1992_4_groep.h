// EN 1992-4 (fasteners in concrete): the formulas of an anchor group near edges under tension and
// shear, clauses 7.2.1.4 to 7.2.2.5, and the partial factors of Table 4.1 by design situation.
// A group is given by its rows (distances to the upper edge, in the order of the rows from the
// upper edge down), the spacings between successive rows, the spacing sy of the two anchors of a
// row and the distances to the upper, lower and side edges; n rows in all, nt of them (the first
// nt) in tension.
#pragma once

#include <cstdint>

extern "C" {

// Table 4.1 with gamma_inst 1.0: gamma_Mc = gamma_Mp = gamma_Msp = gamma_c, 1.5 persistent and
// transient, 1.2 accidental; gamma_Ms,re = gamma_s of the reinforcement, 1.15 and 1.0.
double EN2_P4_4_4_2_1_Table_4_1_gamma_Mc(uint8_t buitengewoon) noexcept;
double EN2_P4_4_4_2_1_Table_4_1_gamma_Mp(uint8_t buitengewoon) noexcept;
double EN2_P4_4_4_2_1_Table_4_1_gamma_Msp(uint8_t buitengewoon) noexcept;
double EN2_P4_4_4_2_1_Table_4_1_gamma_Ms_re(uint8_t buitengewoon) noexcept;

// (7.9): h'ef = max(hef cmax / ccr,N, hef smax / scr,N) <= hef when three or more of the four edges
// lie closer than ccr,N (cmax the largest of those edge distances, smax the largest spacing of the
// tension rows and sy); hef otherwise.
double EN2_P4_7_2_1_4_Formule_7_9_Berekenen_h_prime_ef(double c_boven, const double* afstanden_rij, double c_onder,
                                                        double c_zij, double sy, double c_cr_N, double s_cr_N,
                                                        double hef, double lengte, const double* afstanden, int32_t nt,
                                                        int32_t n);
// (7.10): s'cr,N = scr,N h'ef / hef and c'cr,N = ccr,N h'ef / hef.
double EN2_P4_7_2_1_4_Formule_7_10_Berekenen_s_prime_cr_N(double s_cr_N, double h_prime_ef, double hef) noexcept;
double EN2_P4_7_2_1_4_Formule_7_10_Berekenen_c_prime_cr_N(double c_cr_N, double h_prime_ef, double hef) noexcept;
// (7.3), Figure 7.4: the projected area Ac,N of the tension rows, each edge or neighbour taken at
// most 0.5 scr,N (ccr,N) from the outer anchors.
double EN2_P4_7_2_1_4_Formule_7_3_Berekenen_A_c_N(double c_boven, const double* afstanden_rij, double c_onder,
                                                  double c_zij, double sy, double c_cr_N, double s_cr_N,
                                                  double lengte, const double* afstanden, int32_t nt, int32_t n);
// (7.4): the smallest edge distance of the tension rows: to the upper edge, to the lower edge and
// to the sides.
double EN2_P4_7_2_1_4_Formule_7_4_Berekenen_c_min(double c_boven, double c_onder, double c_zij, double lengte,
                                                  const double* afstanden, int32_t n, int32_t nt);

// (7.11) for a headed anchor (named apart from the (k2, Ah, fck) form of the same formula, which
// already carries the formula's own name): the bearing area of the head Ah (round: pi/4 (dh^2 - d^2), square
// dh^2 - pi d^2 / 4), k2 (7.5 cracked, 10.5 non-cracked) into waarde, and N_Rk,p = k2 Ah fck.
double EN2_P4_7_2_1_5_Formule_7_11_Berekenen_N_Rk_p_Kop(uint8_t gescheurd, uint8_t rond, double fck, double d,
                                                        double d_nom, double th, double dh, double* waarde,
                                                        double* A_h);
// Table 7.1: N_Rd,p = N_Rk,p / gamma_Mp; 0 without a partial factor.
double EN2_P4_7_2_1_Table_7_1_N_Rd_p(double N_Rk_p, double gamma_Mp) noexcept;

// 7.2.1.7: scr,sp = 2 ccr,sp.
double EN2_P4_7_2_1_7_Bepalen_s_cr_sp(double c_cr_sp) noexcept;
// 7.2.1.7(2) b) 1): the check is needed unless every edge distance is at least 1.4 ccr,sp (the
// limit of a group; 1.2 ccr,sp holds for a single fastener only) and the member at least hmin deep.
uint8_t EN2_P4_7_2_1_7_IsVerificatieNodigVolgens_2_b_1(double c_min, double c_cr_sp, double h, double h_min) noexcept;
// 7.2.1.7(2) b) 2): in cracked concrete the check may be left to reinforcement of (7.22)
// As,re = 0.5 sum NEd / (fyk,re / gamma_Ms,re) (into waarde, melding 1): then not needed; in
// non-cracked concrete it is needed (waarde 0, melding 0).
uint8_t EN2_P4_7_2_1_7_IsVerificatieNodigVolgens_2_b_2(const double* krachten, int32_t n, double fyk_re,
                                                       double gamma_Ms_re, uint8_t gescheurd, double* waarde,
                                                       int32_t* melding);
// (7.24): psi_h,sp = (h / hmin)^(2/3) <= max(1, ((hef + 1.5 c) / hmin)^(2/3)) and <= 2.
double EN2_P4_7_2_1_7_Formule_7_24_Berekenen_psi_h_sp(double h, double h_min, double hef, double c_min) noexcept;
// (7.23): N_Rk,sp = N0_Rk,sp (Ac,N / A0c,N) psi_s,N psi_re,N psi_ec,N psi_h,sp.
double EN2_P4_7_2_1_7_Formule_7_23_Berekenen_N_Rk_sp(double N0_Rk_sp, double A_c_N, double A_0_c_N, double psi_s_N,
                                                     double psi_re_N, double psi_ec_N, double psi_h_sp) noexcept;

// (7.27): A0c,Nb = (4 c1)^2.
double EN2_P4_7_2_1_8_Formule_7_27_Berekenen_A_0_c_Nb(double c1) noexcept;
// Figure 7.9: Ac,Nb = (min(c2, 2 c1) + sum min(s, 4 c1) + min(c2', 2 c1)) (2 c1 + min(h - hef, 2 c1))
// over the mt anchors in tension along the edge (spacings m - 1).
double EN2_P4_7_2_1_8_Berekenen_A_c_Nb(double c1, double c2, const double* afstanden, double c2_acc, double h,
                                       double hef, int32_t mt, int32_t m);
// (7.28): psi_s,Nb = 0.7 + 0.3 c2 / (2 c1) <= 1 with c2 the smaller side distance.
double EN2_P4_7_2_1_8_Formule_7_28_Berekenen_psi_s_Nb(double c1, double c2, double c2_acc, int32_t mt, int32_t m);
// (7.29): psi_g,Nb = sqrt(n) + (1 - sqrt(n)) s2 / (4 c1) >= 1, n = mt along the edge, s2 the mean
// spacing (at most 4 c1).
double EN2_P4_7_2_1_8_Formule_7_29_Berekenen_psi_g_Nb(double c1, const double* afstanden, int32_t mt, int32_t m);
// (7.30): psi_ec,Nb = 1 / (1 + 2 eN / (4 c1)) <= 1.
double EN2_P4_7_2_1_8_Formule_7_30_Berekenen_psi_ec_Nb(double c1, double eN, int32_t mt);
// (7.25): N_Rk,cb = N0_Rk,cb (Ac,Nb / A0c,Nb) psi_s,Nb psi_g,Nb psi_ec,Nb; blow-out applies only for
// c1 <= 0.5 hef (7.2.1.8(1)), else *van_toepassing becomes 0 and the result is 0.
double EN2_P4_7_2_1_8_Formule_7_25_Berekenen_N_Rk_cb(double c1, double hef, double N0_Rk_cb, double A_c_Nb,
                                                     double A_0_c_Nb, double psi_s_Nb, double psi_g_Nb,
                                                     double psi_ec_Nb, uint8_t* van_toepassing) noexcept;

// (7.39): V_Rk,cp = k8 N_Rk,c (k8 2.0 when not given).
double EN2_P4_7_2_2_4_Formule_7_39_Berekenen_V_Rk_cp(double N_Rk_c, uint8_t wapening, double k8) noexcept;
// Table 7.2: V_Rd,cp = V_Rk,cp / gamma_Mc; 0 without a partial factor.
double EN2_P4_7_2_2_Table_7_2_V_Rd_cp(double V_Rk_cp, double gamma_Mc) noexcept;

// 7.2.2.5(8): the edge distance of a narrow thin member c'1 = max(c2 / 1.5, h / 1.5, s2 / 3) when
// both side distances and h are at most 1.5 c1; c1 otherwise.
double EN2_P4_7_2_2_5_Bepalen_c_prime_1(double c1, double c_zij, double sy, double h) noexcept;
// (7.42): lf = min(hef, 12 dnom) for dnom <= 24, else min(hef, max(8 dnom, 300)).
double EN2_P4_7_2_2_5_Formule_7_42_Bepalen_l_f(double d_nom, double hef) noexcept;
// (7.44): A0c,V = 4.5 c1^2.
double EN2_P4_7_2_2_5_Formule_7_44_Bepalen_A_0_c_V(double c1) noexcept;
// Figure 7.14: Ac,V = (min(c2, 1.5 c1) + min(sy, 3 c1) + min(c2, 1.5 c1)) min(h, 1.5 c1).
double EN2_P4_7_2_2_5_Bepalen_A_c_V(double c1, double c_zij, double sy, double h) noexcept;
// (7.45): psi_s,V = 0.7 + 0.3 c2 / (1.5 c1) <= 1.
double EN2_P4_7_2_2_5_Formule_7_45_Berekenen_psi_s_V(double c1, double c2);
// (7.46): psi_h,V = (1.5 c1 / h)^0.5 >= 1.
double EN2_P4_7_2_2_5_Formule_7_46_Berekenen_psi_h_V(double c1, double h) noexcept;
// (7.47): psi_ec,V = 1 / (1 + 2 eV / (3 c1)) <= 1.
double EN2_P4_7_2_2_5_Formule_7_47_Berekenen_psi_ec_V(double c1, double eV);
// (7.48): psi_alpha,V = sqrt(1 / (cos^2 alpha + (0.5 sin alpha)^2)) >= 1, alpha in degrees.
double EN2_P4_7_2_2_5_Formule_7_48_Berekenen_psi_alpha_V(double alpha);
// 7.2.2.5(13): psi_re,V = 1.4 with edge reinforcement and stirrups, else 1.0.
double EN2_P4_7_2_2_5_Berekenen_psi_re_V(uint8_t wapening) noexcept;
// (7.40): V_Rk,c = V0_Rk,c (Ac,V / A0c,V) psi_s,V psi_h,V psi_ec,V psi_alpha,V psi_re,V; an edge
// farther than max(10 hef, 60 dnom) needs no check (7.2.2.5(1)): *van_toepassing 0 and result 0.
double EN2_P4_7_2_2_5_Formule_7_40_Berekenen_V_Rk_c(double c1, double hef, double d_nom, double V0_Rk_c,
                                                    double A_c_V, double A_0_c_V, double psi_s_V, double psi_h_V,
                                                    double psi_ec_V, double psi_alpha_V, double psi_re_V,
                                                    uint8_t* van_toepassing) noexcept;

}  // extern "C"
