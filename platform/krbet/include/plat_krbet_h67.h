// The clause functions of EN 1992-1-1 chapters 6 (ultimate limit states: bending, shear,
// torsion, punching, partially loaded areas, fatigue) and 7 (crack control and deformation) with
// the national annexes: code variant 2 the Dutch annex (NEN-EN 1992-1-1/NB), 3 the Belgian
// annex, 4 the recommended values. A function that depends on the annex reads the active variant
// (KRLIB_GetNormBeton) at every call; under a variant outside 2 to 4 it gives 0.
//
// Units: lengths in mm, areas in mm2, forces in N, moments in Nmm, stresses in N/mm2, angles in
// degrees where a name ends in _grad or Grad. Results come back as the return value or through
// pointers in the order of the arguments; a null result pointer is skipped. Inputs that would
// divide by zero (a width, depth, perimeter or spacing of 0) give 0 unless a comment says
// otherwise.
#pragma once

#include "plat_krbet_records.h"

// PonsPlaatsKolom: position of a column in a flat slab.
constexpr int32_t PONS_PLAATS_MIDDEN = 0;  // interior
constexpr int32_t PONS_PLAATS_RAND = 1;    // edge
constexpr int32_t PONS_PLAATS_HOEK = 2;    // corner

// PonsKolomvormen: shape of a column, column head or control perimeter.
constexpr int32_t PONS_VORM_RECHTHOEKIG = 0;
constexpr int32_t PONS_VORM_ROND = 1;

// UITV_KOLOMKOP: kind of column head.
constexpr int32_t UITV_KOLOMKOP_GEEN = 0;
constexpr int32_t UITV_KOLOMKOP_EVENWIJDIG = 1;  // parallel-sided head
constexpr int32_t UITV_KOLOMKOP_SCHUIN = 2;      // sloping head

// PonsPlaatsOnderOfOpVloer: which punching resistance of 6.4.4 applies.
constexpr int32_t PONS_KOLOMVOET = 3;  // column base, (6.50)
constexpr int32_t PONS_VLOER = 4;      // slab, (6.47)

// EN2_LOAD: sign of the normal force in a punching check.
constexpr int32_t EN2_LOAD_TREK = 2;  // tension
constexpr int32_t EN2_LOAD_DRUK = 3;  // compression

// EN2_aansluitvlak_beton: interface between concretes cast at different times, 6.2.5(2).
constexpr int32_t AANSLUITVLAK_ZEER_GLAD = 11;  // very smooth
constexpr int32_t AANSLUITVLAK_GLAD = 12;       // smooth
constexpr int32_t AANSLUITVLAK_RUW = 13;        // rough
constexpr int32_t AANSLUITVLAK_VERTAND = 14;    // indented

// MNK_diagrammen as the serviceability rules read them: kind 2 is the diagram of sustained
// loading; kinds 1, 6 and 7 are those of short-term loading.
constexpr int32_t MNK_KORTDUREND = 1;
constexpr int32_t MNK_LANGDUREND = 2;

extern "C" {

// ---- 6.1 bending with or without axial force ---------------------------------------------------

// 6.1(2): the largest design stress of reinforcement in the section analysis, fyd = fyk/gamma_s
// of B500 (500/1.15 = 434.8) under the variants 2 to 4; 0 otherwise.
double EN2_P11_6_1_h2_Max_Spanning();

// ---- 6.2 shear ----------------------------------------------------------------------------------

// 6.2: design shear stress tau = Vd/(bw d); 0 when bw or d is 0.
void EN2_P11_6_2(double Vd, double bw, double d, double* tau);
// 6.2: the shear force of a shear stress, Vd = tau bw d.
void EN2_P11_6_2_b(double tau, double bw, double d, double* Vd);
// 6.2.3(2) with (6.9) in stress form: the strut angle theta (radians) of a web without
// prestress, the smallest angle within 1 <= cot theta <= 2.5 at which vEd = VEd/(bw z) <=
// nu1 fcd/(cot theta + tan theta), nu1 = 0.6(1 - fck/250) (6.6N), fcd = fck/gamma_c (alpha_cc 1,
// gamma_c 1.5). 0 when the strut fails at 45 degrees, for fck <= 0 or another variant.
double EN2_P11_6_2_2_theta(double vEd, double fck);
// 6.2.2(1) (6.3N) with the annex: vmin = 0.035 k^1.5 fck^0.5.
double NA2_P11_6_2_2_h1_frm_6_3N_vmin(double fck, double k);
// 6.2.2(1) with the annex: CRd,c = 0.18/gamma_c.
double NA2_P11_6_2_2_h1_CRd_c(double gamma_c);
// 6.2.2(1): k = 1 + sqrt(200/d) <= 2.0; 2.0 for d <= 0.
double EN2_P11_6_2_2_h1_k(double d) noexcept;
// 6.2.2(1) with the annex: k1 = 0.15.
double NA2_P11_6_2_2_h1_k1();
// 6.2.2(1): rho_l = Asl/(bw d) <= 0.02. In a fire calculation the ratio is scaled by the
// strength of the bars in fire, rho_l fsd,fi/fyk, before the cap; 0 when fsd,fi or fyk is 0.
double EN2_P11_6_2_2_h1_rho_l(double Asl, double bw, double d, bool isBrandBerekening, double fsdfi, double fyk) noexcept;
// 6.2.2(1): sigma_cp = NEd/Ac < 0.2 fcd, fcd = fck/gamma_c; 0 for Ac <= 0.
double EN2_P11_6_2_2_h1_sigma_cp(double Ac, double NEd, double fck, double gamma_c) noexcept;
// 6.2.3 with the annex: the mean compressive stress sigma_cp = NEd/Ac; 99999 for Ac 0.
double EN2_P11_NA_6_2_3_sigma_cp(double NEd, double Ac) noexcept;
// 6.2.3: the shear stress the shear reinforcement takes, all of tau_d (as KRBET_Bep_tau_s).
double EN2_P11_6_2_Bep_tau_s(double tau_d) noexcept;
// 6.2.3(4) (6.13): VRd,s = Asw/s z fywd (cot theta + cot alpha) sin alpha.
double EN2_P11_NA_6_2_3_frm_6_13_VRd_s(double Asw, double s, double z, double fywd, double theta_grad,
                                       double alpha_grad);
// 6.2.3(4) (6.14): VRd,max = alpha_cw bw z nu1 fcd (cot theta + cot alpha)/(1 + cot2 theta).
double EN2_P11_NA_6_2_3_frm_6_14_FRd_max(double alpha_cw, double bw, double z, double nu1, double fcd,
                                         double theta_grad, double alpha_grad);
// 6.2.3(4) (6.15): the largest effective area of shear reinforcement at cot theta = 1,
// Asw,max = 0.5 alpha_cw nu1 fcd bw s/(fywd sin alpha).
double EN2_P11_NA_6_2_3_frm_6_15_Asw_max(double alpha_cw, double nu1, double fcd, double alpha_grad, double bw,
                                         double s, double fywd);
// 6.2.2(1) (6.2.a): VRd,c = [CRd,c eta1 k (100 rho_l fck)^(1/3) + k1 sigma_cp] bw d; eta1 the
// factor of lightweight concrete (11.6.1), 1 for normal-weight concrete.
double EN2_P11_6_2_2_h1_frm_6_2_a(double CRd_c, double eta1, double k, double rho1, double fck, double k1,
                                  double Sigma_cp, double bw, double d) noexcept;
// 6.2.2(1) (6.2.b): VRd,c,min = (vmin + k1 sigma_cp) bw d.
double EN2_P11_6_2_2_h1_frm_6_2_b(double vmin, double k1, double Sigma_cp, double bw, double d) noexcept;
// 6.2.3(3) (6.11) with the annex: alpha_cw = 1 without prestress (Npw 0); 1 + sigma_cp/fcd up to
// 0.25 fcd, 1.25 up to 0.5 fcd, 2.5(1 - sigma_cp/fcd) up to fcd, 0 above fcd.
double EN2_P11_NA_6_2_3_frm_6_11_alpha_cw(double Npw, double Sigma_cp, double fcd) noexcept;
// 6.2.5(2): c and mu of an interface (EN2_aansluitvlak_beton): very smooth 0.025 and 0.5 (the
// lowest c of its range), smooth 0.20 and 0.6, rough 0.40 and 0.7, indented 0.50 and 0.9.
// KRBET_NOT_OK with 0 and 0 for another interface.
int32_t EN2_P11_6_2_5_Bepaal_c_en_mu(int32_t aansluitvlak, double* c, double* mu);

// ---- 6.3 torsion --------------------------------------------------------------------------------

// 6.3.2(1): the outer circumference u = 2(bw + h) of a rectangular section.
void EN2_P11_6_3_2_h1_u(double bw, double h, double* u);

// ---- 6.4 punching -------------------------------------------------------------------------------

// 6.4.2(1): distance of the basic control perimeter from the loaded area, 2d.
double EN2_P11_6_4_2_h1_eerste_u1(double d) noexcept;
// 6.4.2(1): the same measured from the centre of a circular column of diameter c, 2d + c/2.
double EN2_P11_6_4_2_h1_eerste_u1_incl(double d, double c) noexcept;
// 6.4.3(6), Figure 6.21N with the annex: the upper value of beta of a column position,
// 1.15 interior, 1.4 edge, 1.5 corner (as KRBET_BepaalVerhoudingsgetalPonsOmtrek).
int32_t NA2_P11_6_4_3_h6_BetaBovenGrens_fig_6_21N(int32_t plaatskolom, double* beta) noexcept;
// 6.4.3(4), Figure 6.20: the reduced basic control perimeter u1* of an edge column,
// 2 min(1.5d, 0.5 c1) + c2 + 2 pi d, and of a corner column, min(1.5d, 0.5 c1) + min(1.5d,
// 0.5 c2) + pi d; c1 is perpendicular to the edge (a corner column: c1 along y, c2 along z). A
// circular column counts as the square of the same circumference (BepRondeKolom). 99999 for an
// interior column, which has no reduced perimeter.
double EN2_P11_6_4_3_h4_u1ster(int32_t KolomSoort, int32_t eVormOmtrek, double c1, double c2, double d);
// 6.4.5(4): effective design strength of punching reinforcement fywd,ef = 250 + 0.25 d <= fywd.
double EN2_P11_6_4_5_fywd_ef(double d, double fywd) noexcept;
// 6.4.5(1) (6.52) solved for the area of one perimeter of reinforcement at radial spacing Sr:
// Asw = vRd,s u1 Sr/(1.5 fywd,ef sin alpha), vRd,s the share of the reinforcement.
double EN2_P11_6_4_5_Asw_sr(double vRd_s, double d, double Sr, double fywd_ef, double u1, double dAlphaGrad);
// 6.4.4(1): k = 1 + sqrt(200/d) <= 2.0.
double EN2_P11_6_4_4_h1_k(double d0);
// 6.4.5(1) (6.52): the share of the reinforcement, vRd,cs - 0.75 vRd,c.
double EN2_P11_6_4_5_v_Rd_s(double vRd_cs, double vRd_c) noexcept;
// 6.4.5(4) (6.54): u_out,ef = beta VEd/(vRd,c d).
double EN2_P11_6_4_5_u_out_ef(double beta, double VEd, double vRd_c, double d) noexcept;
// 6.4.3(3) (6.38): vEd = beta VEd/(ui d).
double EN2_P11_6_4_3_v_Ed(double beta, double VEd, double ui, double d) noexcept;
// 6.4.3(3) (6.42): beta of an interior circular column, 1 + 0.6 pi e/(D + 4d).
double EN2_P11_6_4_3_h3_frm_6_42_beta(double e, double D, double d) noexcept;
// 6.4.3(3) (6.43): beta of an interior rectangular column loaded about both axes,
// 1 + 1.8 sqrt((ey/bz)2 + (ez/by)2).
double EN2_P11_6_4_3_h3_frm_6_43_beta(double ey, double bz, double ez, double by) noexcept;
// 6.4.3(4) (6.44): beta of an edge column with eccentricity towards the interior,
// u1/u1* + k u1/W1 e_par.
double EN2_P11_6_4_3_h3_frm_6_44_beta(double u1, double u1ster, double k, double W1, double e_par) noexcept;
// 6.4.3(4) (6.46): beta of a corner column with eccentricity towards the interior, u1/u1*.
double EN2_P11_6_4_3_h3_frm_6_46_beta(double u1, double u1ster) noexcept;
// 6.4.3(3), Table 6.1: k of a rectangular column from c1/c2: 0.45 up to 0.5, 0.60 at 1.0, 0.70
// at 2.0, 0.80 from 3.0, linear in between.
double EN2_P11_6_4_3_h3_T_6_1(double c1c2);
// 6.4.5(1) (6.52) without its upper bound: vRd,cs = 0.75 vRd,c + 1.5 (d/sr) Asw fywd,ef
// (1/(u1 d)) sin alpha. 0 when d, Sr or u1 is 0.
double EN2_P11_6_4_5_v_Rd_cs_frm_6_52_ongereduceerd(double vRd_c, double d, double Sr, double Asw, double fywd_ef,
                                                    double u1, double dAlphaGrad);
// 6.4.5(1) with the annex: k_max of vRd,cs <= k_max vRd,c: 1.6 Dutch annex, 1.5 Belgian annex
// and recommended.
double NA2_P11_6_4_5_h1_k_max();
// 6.4.5(1): the upper bound k_max vRd,c.
double EN2_P11_6_4_5_v_Rd_cs_frm_6_52_max(double k_max, double vRd_c) noexcept;
// 6.4.5(1) (6.52) limited to k_max vRd,c; 0 when d, Sr or u1 is 0.
double EN2_P11_6_4_5_v_Rd_cs_frm_6_52(double vRd_c, double d, double Sr, double Asw, double fywd_ef, double u1,
                                      double dAlphaGrad, double k_max);
// 6.4.5(1) with the annex: k_max of the active variant, the unlimited vRd,cs of (6.52), the
// bound k_max vRd,c and the share of the reinforcement vRd,s = 1.5 (d/sr) Asw fywd,ef sin alpha
// /(u1 d).
void EN2_P11_6_4_5_v_Rd_s_frm_6_52_max(double vRd_c, double d, double Sr, double Asw, double fywd_ef, double u1,
                                       double dAlphaGrad, double* k_max, double* vRd_cs, double* vRd_cs_bovengrens,
                                       double* vRd_s);
// 6.4.5(4) with the annex: k = 1.5, the distance k d of the outer perimeter of reinforcement
// inside u_out.
double NA2_P11_6_4_5_h4_k();
// 6.4.2(4): a circular column of diameter D counts as the square of the same circumference,
// c1 = c2 = pi D/4.
void EN2_P11_6_4_2_BepRondeKolom_c1_c2(double D, double* c1, double* c2);
// 6.4.2(8) (6.33): rcont = 2d + lH + 0.5c of a circular column with a head, lH < 2 hH.
double EN2_P11_6_4_2_h8_frm_6_33(double l_H, double d, double c) noexcept;
// 6.4.2(8) (6.34): rcont = 2d + 0.56 sqrt(l1 l2) of a rectangular head, l1 <= l2.
double EN2_P11_6_4_2_h8_frm_6_34(double d, double l1, double l2) noexcept;
// 6.4.2(8) (6.35): rcont = 2d + 0.69 l1.
double EN2_P11_6_4_2_h8_frm_6_35(double d, double l1) noexcept;
// 6.4.2(11) (6.36): rcont,ext = lH + 2d + 0.5c of a head with lH > 2 hH.
double EN2_P11_6_4_2_h11_frm_6_36(double l_H, double d, double c) noexcept;
// 6.4.2(11) (6.37): rcont,int = 2(d + hH) + 0.5c.
double EN2_P11_6_4_2_h11_frm_6_37(double h_H, double d, double c) noexcept;
// 6.4.2(8), Figure 6.17: the sizes of a rectangular head l1 = c1 + 2 lH1 and l2 = c2 + 2 lH2.
double EN2_P11_6_4_2_h8_Bep_l1(double c1, double l_H1) noexcept;
double EN2_P11_6_4_2_h8_Bep_l2(double c2, double l_H2) noexcept;
// 6.4.2(11): TRUE when lH > 2 hH, where control sections both in the head and in the slab are
// needed.
BOOL EN2_P11_6_4_2_h9_IsControleKopEnPlaatNodig(double l_H, double h_H) noexcept;
// 6.4.4(1) (6.47): vRd,c = CRd,c k (100 rho_l fck)^(1/3) + k1 sigma_cp (vRd_c1) >= vmin +
// k1 sigma_cp (vRd_c2); rho_l <= 0.02.
void EN2_P11_6_4_4_h1_frm_6_47_vRd_c(double CRd_c, double k, double rho_l, double fck, double k1, double Sigma_cp,
                                     double vmin, double* vRd_c1, double* vRd_c2, double* vRd_c);
// 6.4.4(2) (6.50): vRd,c = CRd,c k (100 rho_l fck)^(1/3) 2d/a (vRd_c1) >= vmin 2d/a (vRd_c2) of
// a column base; rho_l <= 0.02; all 0 for a <= 0.
void EN2_P11_6_4_4_h2_frm_6_50_vRd_c(double CRd_c, double k, double rho_l, double fck, double d, double a, double vmin,
                                     double* vRd_c1, double* vRd_c2, double* vRd_c);
// 11.6.4.1(2) (11.6.50): vlRd,c = ClRd,c eta1 k (100 rho_l flck)^(1/3) 2d/a (vRd_c1) >=
// eta1 vl,min 2d/a (vRd_c2) of a lightweight column base; rho_l <= 0.02; all 0 for a <= 0.
void EN2_P11_11_6_4_1_h2_frm_11_6_50_vlRd_c(double CRd_c, double k, double rho_l, double fck, double eta1, double d,
                                            double a, double vmin, double* vRd_c1, double* vRd_c2, double* vRd_c);
// 6.4.4(1) with the annex: k1 of the normal force (EN2_LOAD): Dutch annex 0.5 in tension, 0.1 in
// compression; Belgian annex and recommended 0.1.
double NA2_P11_6_4_4_h1_k1(int32_t eTrekOfDruk);
// 6.4.3(3) (6.6N) with the annex: nu = 0.6(1 - fck/250).
double NA2_P11_6_4_3_frm_6_6N(double fck);
// 6.4.5(3) with the annex: vRd,max = 0.4 nu fcd.
double NA2_P11_6_4_5_h3_vRd_max(double nu, double fcd);
// 6.4.5(3): the perimeter u0 at the column face: interior the column's circumference; edge
// c2 + 3d <= c2 + 2 c1; corner 3d <= c1 + c2 (c1 = b_y, c2 = b_z; a circular column counts as the
// square of the same circumference). 0 for another position.
double EN2_P11_6_4_5_h3_u0(int32_t KolomSoort, int32_t eVormKolom, double b_y, double b_z, double d);
// 6.4.2, Figure 6.13 and 6.15: length of a control perimeter at distance a from a rectangular
// area dAfm1 x dAfm2, built of quarters: each of the nKwadrantenRond quarters adds (dAfm1 +
// dAfm2)/2 + pi a/2; each of the nRandAfstandY legs to a free edge at dRandAfstandY from the face
// adds dRandAfstandY + dAfm1/2, each of the nRandAfstandZ legs dRandAfstandZ + dAfm2/2.
double EN2_P11_6_4_2_VormRechthoek_Omtrek(double dAfm1, double dAfm2, int32_t nKwadrantenRond,
                                          double dAfstandTotPeriferie, int32_t nRandAfstandY, double dRandAfstandY,
                                          int32_t nRandAfstandZ, double dRandAfstandZ);
// The same around a circular area of diameter D: each quarter adds pi (D/2 + a)/2, each leg
// its edge distance + D/2.
double EN2_P11_6_4_2_VormRond_Omtrek(double dDiameter, int32_t nKwadrantenRond, double dAfstandTotPeriferie,
                                     int32_t nRandAfstandY, double dRandAfstandY, int32_t nRandAfstandZ,
                                     double dRandAfstandZ);
// 6.4.3(3) (6.39): beta = 1 + k MEd/VEd u1/W1; 1 for VEd or W1 0.
double EN2_P11_6_4_3_h3_frm_6_39_beta(double k, double MEd, double VEd, double u1, double W1) noexcept;
// 6.4.3(3) (6.41): W1 of an interior rectangular column, c1^2/2 + c1 c2 + 4 c2 d + 16 d^2 +
// 2 pi d c1.
double EN2_P11_6_4_3_h3_frm_6_41_W1(double c1, double c2, double d) noexcept;
// 6.4.3(4) (6.45): W1 of an edge column, c2^2/4 + c1 c2 + 4 c1 d + 8 d^2 + pi d c2.
double EN2_P11_6_4_3_h3_frm_6_45_W1(double c1, double c2, double d) noexcept;
// 6.4.4: the punching resistance without reinforcement by kind of element
// (PonsPlaatsOnderOfOpVloer): a slab (6.47), a column base (6.50); lightweight concrete (NEE_JA)
// (11.6.47) with eta1 and k2, (11.6.50) with eta1. 0 for another kind.
double EN2_P11_6_4_4_v_Rd_c(int32_t lightweight, int32_t OnderOpVloer, double CRd_c, double k, double rho_l,
                            double fck, double k1, double Sigma_cp, double vmin, double d, double aa, double eta1,
                            double k2);
// 6.4.5(4): the distance of the outer perimeter u_out,ef of length u_out_ef. Without a column
// head: from the column face, a rectangular perimeter of quarters (VormRechthoek_Omtrek) or a
// circle about the column centre (diameter c1); with a head (Uitvoering 1 or 2): the radius of
// the circle about the column centre, the legs to free edges as VormRond_Omtrek gives them.
// Edge distances from the column faces: RandAfstandy (edge and corner column), RandAfstandz
// (corner column); d is not needed. 0 when u_out_ef does not reach beyond the column.
double EN2_P11_6_4_2_r_out(int32_t Uitvoering, int32_t KolomSoort, int32_t eVormOmtrek, double c1, double c2,
                           double d, double RandAfstandy, double RandAfstandz, double u_out_ef);
// 6.4.2: length ui and enclosed area Ai of a control section: a rectangular perimeter at
// AfstandPeriferieTotRand from the faces of the c1 x c2 column, or a circle of radius
// AfstandPeriferieTotMiddenKolom about its centre (legs as VormRond_Omtrek with diameter c1),
// cut off by the free edges at RandAfstandy (edge and corner column) and RandAfstandz (corner
// column) from the column faces. The area is that of the section inside the perimeter and the
// free edges. Uitvoering, eVormKolom and eVormKolomKop do not change the section: the caller
// passes the distances that the head and column shape give.
void EN2_P11_6_4_2_OmtrekEnOppervlakPonsControleDoorsnede(int32_t Uitvoering, int32_t KolomSoort, int32_t eVormKolom,
                                                          int32_t eVormKolomKop, int32_t eVormOmtrek, double c1,
                                                          double c2, double RandAfstandy, double RandAfstandz,
                                                          double AfstandPeriferieTotMiddenKolom,
                                                          double AfstandPeriferieTotRand, double* ui, double* Ai);
// The distance from the face of a rectangular column to the perimeter of a given length (the
// inverse of VormRechthoek_Omtrek for the column position); 0 when the length does not reach
// beyond the column.
double EN2_P11_6_4_Bepaal_AfstandRandTotPeriferieBijLengteRechthoekig(int32_t KolomSoort, double c1, double c2,
                                                                       double randafstand_y, double randafstand_z,
                                                                       double lengte_periferie);
// The same for a circular column of diameter c1 (the inverse of VormRond_Omtrek).
double EN2_P11_6_4_Bepaal_AfstandRandTotPeriferieBijLengteRond(int32_t KolomSoort, double c1, double randafstand_y,
                                                                double randafstand_z, double lengte_periferie);

// ---- 6.7 partially loaded areas -------------------------------------------------------------------

// 6.7(3), Figure 6.29: the sizes of the design distribution area, b2 = min(b1 + h, b1 + 2 ar,
// 3 b1) and d2 = min(d1 + h, d1 + 2 br, 3 d1), with ar and br the distances from the loaded area
// to the concrete edges and h the depth available.
void EN2_P11_6_7_h2_b2d2(double b1, double d1, double ar, double br, double h, double* b2, double* d2);
// 6.7(2) (6.63): the enhancement factor sqrt(Ac1/Ac0) <= 3.0 with Ac1 of b2d2.
double EN2_P11_6_7_h2_kb(double a, double b, double ar, double br, double h);

// ---- 6.8 fatigue --------------------------------------------------------------------------------

// 6.8.2(2): the equivalent diameter of a bundle of prestressing steel, 1.6 sqrt(Ap) (0 for Ap
// <= 0); the strand diameter is not needed for it.
double EN2_P11_6_8_2_h2(double dStreng, double Ap) noexcept;
// 6.8.2(2), Table 6.2: ratio xi of the bond strength of tendons to that of ribbed steel
// (type_wapeningstaven): pre-tensioned (isNagerekt false) strands 0.6, indented wires 0.7,
// ribbed bars 0.8, smooth bars and wires not applicable (0); bonded post-tensioned up to C50/60
// 0.3, 0.5, 0.6, 0.7 (smooth, strands, indented, ribbed), from C70/85 0.15, 0.25, 0.3, 0.35,
// linear in between.
double EN2_P11_6_8_2_t6_2(int32_t staaftype, bool isNagerekt, double fck);

// ---- 7.3 crack control ------------------------------------------------------------------------------

// 7.3.2(3) (7.5): xi1 = sqrt(xi phi_s/phi_p); sqrt(xi) with prestressing steel only (phi_s 0);
// 0 for phi_p <= 0.
double EN2_P11_7_3_2_ksi1(double ksi, double phi_s, double phi_p) noexcept;
// 7.3.2(3), Figure 7.1: effective height of the tension zone hc,ef = min(2.5(h - d), (h - x)/3,
// h/2); a member in tension (x <= 0) min(2.5(h - d), h/2). bEN_DU takes (h - x)/2 for the second
// term (the German annex). IsOrnet is not used.
double EN2_P11_7_3_2_h_cef(double h, double d, double x, bool bEN_DU, int32_t IsOrnet) noexcept;
// 7.3.2(2): k1 of the axial force Nx (tension positive): 1.5 in compression (and for 0),
// 2 h*/(3h) in tension.
double EN2_P11_7_3_2_Bepaal_k1(double Nx, double h, double h_asteric) noexcept;
// 7.3.2(2): k = 1.0 up to 300 mm, 0.65 from 800 mm, linear in between, of the height of a web
// (flange NEE) or of the width of a flange (flange JA, b_flange).
double EN2_P11_7_3_2_Bepaal_k(double h, int32_t flange, double b_flange);
// 7.3.3(2), Table 7.2N: the largest bar diameter for a steel stress (tension positive) and a
// crack width, linear between the rows and the widths 0.4, 0.3, 0.2; a width above 0.4 counts
// as 0.4, a stress below 160 as 160. Outside the table (*bBinnenTabel false, result 0): a width
// below 0.2, a stress above 450, or a stress above 400 with a width below 0.3. A compressive
// stress gives 0 within the table.
double EN2_P11_7_3_3_table_7_2_N(double sigma_staal, double wk, bool* bBinnenTabel);
// 7.3.3(2), Table 7.2N used the other way: the largest steel stress at which a bar diameter meets
// the crack width. 0 for a diameter above the 160 N/mm2 row or a width below 0.2; 450 for a
// diameter at or below the 450 row.
double EN2_P11_7_3_3b_table_7_2_N(double diam, double wk);
// 7.3.4(2): alpha_e = Es/Ecm; 0 for Ecm <= 0.
double EN2_P11_7_3_4_alpha_e(double E_s, double E_cm) noexcept;
// 7.3.4(1) (7.8): wk = sr,max (eps_sm - eps_cm).
double EN2_P11_7_3_4_h1(double s_rmax, double deltaEpsilon) noexcept;
// 7.3.4(3) with the annex: k3 = 3.4 and k4 = 0.425.
double EN2_P11_7_3_4_k3();
double EN2_P11_7_3_4_k4();
// 7.3.4(2) with the annex: kt of the load duration of the diagram kind (MNK_diagrammen): 0.4
// under the Dutch annex; otherwise 0.6 for short-term loading (kinds 1, 6, 7), 0.4 for the others.
double EN2_P11_7_3_4_kt(int32_t mnk_type);
// 7.3.4(2) (7.9): eps_sm - eps_cm = [sigma_s - kt fct,eff/rho_p,eff (1 + alpha_e rho_p,eff)]/Es
// (d_eps_A) >= 0.6 sigma_s/Es (d_eps_B); the larger is returned. All 0 for Es or rho_p,eff <= 0.
double EN2_P11_7_3_4_eps_sm_Min_eps_cm(double sigma_s, double k_t, double f_cteff, double rho_peff, double alpha_e,
                                       double E_s, double* d_eps_A, double* d_eps_B);

// ---- 7.4 deformation ----------------------------------------------------------------------------

// 7.4.3(3) (7.18): alpha = zeta alpha_II + (1 - zeta) alpha_I.
void EN2_P11_7_4_3_h3_formule_7_18(double zeta, double alpha_I, double alpha_II, double* alpha);
// 7.4.3(3) (7.19): zeta = 1 - beta (sigma_sr/sigma_s)^2, 0 for an uncracked section (sigma_s <=
// sigma_sr as the formula gives it, or sigma_s <= 0).
void EN2_P11_7_4_3_h3_formule_7_19(double beta, double sigma_s, double sigma_sr, double* zeta);
// 7.4.3(3): beta of (7.19) of the diagram kind: 1.0 for a single short-term loading (kinds 1, 6,
// 7), 0.5 for sustained loads (kind 2); -9999 for the other kinds.
double EN2_P11_7_4_3_h3_formule_7_19_beta(int32_t type_mnk_diagram);

}  // extern "C"
