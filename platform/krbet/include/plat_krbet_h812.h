// The clause functions of EN 1992-1-1 chapters 8 to 12 and its annexes B, C and E, and of
// EN 1992-1-2 (fire design), with the national annexes: code variant 2 the Dutch annex, 3 the
// Belgian annex, 4 the recommended values; also the library's bored-pile, bundle, fire and helper
// functions that build on them. As in plat_krbet_en2.h a function reads the active variant at
// every call and gives the library's sentinel (0, or the value its comment names) under a variant
// for which it holds no value. Results come back as the return value or through pointers in the
// order of the arguments; a null result pointer is skipped.
#pragma once

#include "plat_krbet_records.h"

// EN2_TYPE_VERANKERING: kind of anchorage of Figure 8.1.
constexpr int32_t VERANKERING_GEEN = 0;
constexpr int32_t VERANKERING_RECHT = 1;        // straight bar
constexpr int32_t VERANKERING_BOCHT = 2;        // bend (90 degrees)
constexpr int32_t VERANKERING_HAAK = 3;         // hook or loop: the library holds no length for it
constexpr int32_t VERANKERING_ANKERPLAAT = 4;   // anchor plate of a thickness

// Doorsnede_Detaillering: outcome of the minimum-dimension checks.
constexpr int32_t DETAIL_VOLDOET = 0;
constexpr int32_t DETAIL_BREEDTE_TE_KLEIN = 1;
constexpr int32_t DETAIL_HOOGTE_TE_KLEIN = 2;

// TYPE_ELEMENT: kind of element of the minimum dimensions and the fire functions.
constexpr int32_t ELEMENT_BALK = 0;
constexpr int32_t ELEMENT_PLAAT = 1;
constexpr int32_t ELEMENT_KOLOM = 2;
constexpr int32_t ELEMENT_WAND = 3;
constexpr int32_t ELEMENT_BALK_2 = 4;  // a second beam kind: checked as a beam

// STAT_TRISTATE.
constexpr int32_t TRISTATE_NVT = -1;
constexpr int32_t TRISTATE_NEE = 0;
constexpr int32_t TRISTATE_JA = 1;

// EN2_STAALKLASSE_BIJLAGE_C: ductility class of Annex C.
constexpr int32_t STAALKLASSE_A = 1;
constexpr int32_t STAALKLASSE_B = 2;
constexpr int32_t STAALKLASSE_C = 3;

// POS_or_NEG.
constexpr int32_t BUIGING_POS = 0;
constexpr int32_t BUIGING_NEG = 1;

// KRBETMLD: the concrete messages that shear errors map to (-1: no message).
constexpr int32_t KRBETMLD_GEEN = -1;
constexpr int32_t KRBETMLD_ALGEMEEN = 53;

// verhittingszijde: flags of the heated faces (face 0 flag 1, face 1 flag 2).
constexpr int32_t VERHIT_ZIJDE_0 = 1;
constexpr int32_t VERHIT_ZIJDE_1 = 2;

// type_bewerkingswijze_wapeningsstaaf and EN2_WAPSTAAL_KLASSE_BIJ_BRAND.
constexpr int32_t BEWERKING_WARMGEWALST = 0;
constexpr int32_t BEWERKING_KOUDBEWERKT = 1;
constexpr int32_t BRANDKLASSE_STAAL_N = 1;
constexpr int32_t BRANDKLASSE_STAAL_X = 2;

extern "C" {

// ---- chapter 8: detailing of reinforcement -----------------------------------------------------

// 8.2(2) with the annex: minimum clear spacing of bars max(k1 diam, dg + k2, 20 mm), k1 = 1 and
// k2 = 5 mm under the variants 2 to 4; 0 for another variant.
double EN2_P11_NA_8_2_h2(double diam, double dg);
// 8.3(2), Table 8.1N: minimum mandrel diameter of bars, 4 diam up to 16 mm and 7 diam above; 0 for
// a diameter of 0 or less or another variant.
float EN2_P11_8_3_table_8_1N(float diam);
// 8.4.1, Figure 8.1: the straight length of 5 diam beyond a bend or hook; 0 for another variant.
double EN2_P11_8_4_1_fig_8_1(double DbNom);
// 8.4.1, Figure 8.1: anchorage length of a kind of anchorage (EN2_TYPE_VERANKERING) from the
// straight length lb1 up to the bend, the leg lb2 beyond it (measured to its outer face), the bend
// radius r and the thickness th of an anchor plate. Straight: lb1; bend in tension: lb1 + pi r/2
// + lb2 - r along the centre line; bend in compression: lb1 - r (a bend does not contribute to a
// compression anchorage, 8.4.1(2)); anchor plate: lb1 + th; 0 for the other kinds.
double EN2_P11_8_4_1_lb(int32_t type_verankering, int32_t trekbelasting, double lb1, double lb2, double r, double th) noexcept;
// 8.4.2(2), Figure 8.2: bond condition (EN2_AANHECHTING 0 good, 1 poor) of a bar at a level above
// the bottom of a section of a depth, at an angle (degrees) to the horizontal.
int32_t EN2_P11_8_4_2_Fig8_2(double hoogte, double wap_pos, double alpha);
// 8.4.2(2) (8.2): ultimate bond stress fbd = 2.25 eta1 eta2 fctd, eta1 1.0 for good and 0.7 for
// poor bond, eta2 = (132 - diam)/100 above 32 mm. 0 for fctd <= 0 or diam <= 0.
double EN2_P11_8_4_2_frm_8_2_fbd(double fctd, int32_t aanhechting, double diam) noexcept;
// 8.4.3(2) (8.3): basic required anchorage length lb,rqd = (diam/4)(sigma_sd/fbd); 0 for fbd <= 0.
double EN2_P11_8_4_3_frm_8_3_lb_rqd(double diam, double sigma_sd, double fbd) noexcept;
// 8.4.4(1) (8.4): design anchorage length lbd = alpha1 alpha2 alpha3 alpha4 alpha5 lb,rqd with
// alpha2 alpha3 alpha5 >= 0.7 (8.5), not below lb,min of (8.6) in tension (trekbelasting JA) or
// (8.7) in compression: max(0.3 lb,rqd, 10 diam, 100 mm), 0.6 lb,rqd for compression.
double EN2_P11_8_4_4_frm_8_4_lbd(double alpha1, double alpha2, double alpha3, double alpha4, double alpha5,
                                 double lb_rqd, double diam, int32_t trekbelasting);
// 8.9.1(1): the largest ratio of the diameters of the bars of a bundle, 1.7.
double EN2_P11_8_9_1_h1_diameterVerhouding() noexcept;
// 8.10.2.2(1), (8.15) and 8.10.2.3: the coefficients of the transmission of prestress of a kind of
// tendon (type_wapeningstaven): alpha2 0.25 and 0.19, eta_p1 2.7 and 3.2, eta_p2 1.4 and 1.2 for
// indented wires (ribbed bars and indented wires, types 2 and 4) and 3- and 7-wire strands (5 and
// 6); 0 for a kind these clauses give no value (plain bars and wires, none).
double EN2_P11_8_10_2_2_alpha2(int32_t type_draad);
double EN2_P11_8_10_2_2_eta_p1(int32_t type_draad);
double EN2_P11_8_10_2_3_eta_p2(int32_t type_draad);

// ---- chapter 9: detailing of members --------------------------------------------------------------

// Dutch annex 9.2.1(1): minimum width of a beam max(100, 2.5 D) for the largest aggregate size D
// (dubbel_wap, double layers, does not change it); hmin 0 (no minimum depth). detailError
// DETAIL_BREEDTE_TE_KLEIN when b is below bmin.
void EN2_P11_NA_9_2_1_h1(double b, int32_t dubbel_wap, double D, double* hmin, double* bmin, int32_t* detailError);
// 9.2.1.1(3): maximum reinforcement of a beam outside laps 0.04 Ac and inside laps 0.08 Ac.
void EN2_P11_NA_9_2_1_1_h3(double Ac, double* Asmax_normaal, double* Asmax_overlap);
// Dutch annex 9.2.1.1: the minimum bar diameter of beams, 6 mm; 0 under another variant.
double EN2_P11_NA_9_2_1_1_h5();
// 9.2.1.2(1): beta_1 of the end moment from partial fixity, 0.15.
double EN2_P11_NA_9_2_1_2_h1() noexcept;
// 9.2.1.3(2): new position of a bar end after the shift a_l of the moment line, from the position
// towards the span start (richting 0) or end (1). Slabs (EN2_TYPE 1) and members without a strut
// angle: a_l = d = h - c_trek (9.3.1.1(4), 9.2.1.3(2)); beams: a_l = z (cot theta - cot alpha)/2
// (9.2), z = 0.9 d. The shifted end stays within the span between the faces of its supports:
// veldoffset + breedte_oplegging/2 and veldoffset + veldlengte - breedte_oplegging/2 (the end
// bound only where a span length is given). IsToevInklemming is accepted; the shift does not
// depend on it. KRBET_OK, or KRBET_NOT_OK with the position unchanged for h <= c_trek.
int32_t EN2_P11_9_2_1_3(int32_t type_konstruktiedeel, double h, double c_trek, double breedte_oplegging,
                        int32_t richting, double positie, double veldoffset, double veldlengte, double alfa_bgl,
                        double theta, double* nieuwe_positie, BOOL IsToevInklemming);
// 9.2.2(5) (9.4): shear reinforcement ratio rho_w = Asw / (s bw sin alpha); 0 for a zero divisor.
double EN2_P11_9_2_2_h5_frm_9_4(double Asw, double s, double bw, double alpha_grad);
// (9.4) solved for the area: Asw = rho_w s bw sin alpha.
double EN2_P11_9_2_2_h5_frm_9_4_reverse(double rho_wmin, double s, double bw, double alpha_grad);
// 9.2.2(5) (9.5N): rho_w,min = 0.08 sqrt(fck)/fyk; 0 for fyk <= 0.
double EN2_P11_NA_9_2_2_h5_frm_9_5N(double fck, double fyk) noexcept;
// 9.2.2(6) (9.6N): maximum longitudinal spacing of shear assemblies 0.75 d (1 + cot alpha); the
// Dutch annex limits it to 300 mm. 0 for another variant.
double EN2_P11_NA_9_2_2_h6(double d, BOOL bDwarskrachtwapeningVereist, double alpha_grad);
// 9.2.2(7) (9.7N): maximum longitudinal spacing of bent-up bars 0.6 d (1 + cot alpha).
double EN2_P11_NA_9_2_2_h7(double d, double alpha_grad);
// 9.2.2(8) (9.8N): maximum transverse spacing of shear legs 0.75 d, here at most 500 mm (the
// library's limit, below the 600 mm of the recommended value); 500 mm where the shear force is at
// most half the crushing limit VRd,max.
double EN2_P11_NA_9_2_2_h8(double d, double VEd, double VRd_max);
// 9.2.2: the minimum diameter of stirrups, 5 mm under the variants 2 to 4.
double EN2_P11_NA_9_2_2_h9();
// 9.3.1.1(3): maximum spacing of the principal bars of slabs min(2 h, 250 mm) (the rule of areas
// with concentrated loads, which the library applies throughout).
double EN2_P11_9_3_1_1_h3(double h) noexcept;
double EN2_P11_NA_9_3_1_1_h3(double h) noexcept;
// Dutch annex 9.3.1.1: minimum bar diameters of slabs, 5 mm (both); 0 under another variant.
double EN2_P11_NA_9_3_1_1_h5();
double EN2_P11_NA_9_3_1_1_h6();
// Dutch annex 9.3.1.2(3): TRUE when 9.2.1.1(1) (minimum reinforcement) applies to the slab; under
// the Dutch annex not where partial fixity is taken into account (toev_inklemming JA).
BOOL EN2_P11_NA_9_3_1_2_h3(int32_t toev_inklemming);
// 9.3.2(1): minimum thickness of a slab with shear reinforcement, 200 mm (0 without).
void EN2_P11_9_3_2_h1(BOOL IsDwarsrachtWapeningAanwezig, double h, double* hmin, int32_t* errorDetaillering);
// 9.3.2(5): maximum transverse spacing of links in slabs, 1.5 d.
double EN2_P11_9_3_2_h5(double d) noexcept;
// Dutch annex 9.4: minimum thickness of a flat slab max(80, 2.5 D).
void EN2_P11_NA_9_4_h1(double h, double D, double* hmin, int32_t* detailError);
// 9.4.3(1): maximum radial and tangential spacing of punching reinforcement, the distance k d of
// its outer perimeter, and (9.11) the minimum area of one leg.
double EN2_P11_9_4_3_Sr_Max(double d) noexcept;
double EN2_P11_9_4_3_St_Max(double positie, double r_cont_u1, double d) noexcept;
double EN2_P11_9_4_3_Afstand_kd(double k, double d) noexcept;
double EN2_P11_9_4_3_Asw_min(double fck, double fyk, double s_r, double s_t, double alpha) noexcept;
// 9.5.1: a column's larger dimension is at most 4 times the smaller.
double EN2_P11_9_5_1_h1() noexcept;
// Dutch annex 9.5.1: minimum column dimension 200 mm; 1 (no minimum) under variants 3 and 4.
double EN2_P11_NA_9_5_1_h2();
// 9.5.2(1): minimum diameter of column bars, 8 mm.
double EN2_P11_NA_9_5_2_h1() noexcept;
// 9.5.2(2) (9.12N): minimum column reinforcement max(0.10 NEd/fyd, 0.002 Ac) into *As_min; with
// fyd <= 0 the area term alone.
void EN2_P11_NA_9_5_2_h2(double Nsd, double fyd, double Ac, double* As_min);
// 9.5.2(3): maximum column reinforcement 0.04 Ac outside and 0.08 Ac inside laps.
void EN2_P11_NA_9_5_2_h3(double Ac, double* Asmax_normaal, double* Asmax_overlap);
// 9.5.2(4): the minimum number of bars of a circular column, 4.
int32_t EN2_P11_9_5_2_h4() noexcept;
// 9.5.3(1): minimum diameter of column links max(6, largest bar/4); 5 mm for a welded mesh.
double EN2_P11_9_5_3_h2(double MaxHoofdDiameter, int32_t WapeningsNet) noexcept;
// 9.5.3(3): maximum spacing of column links min(20 diam_min, smallest dimension, 400 mm); a
// diameter of 0 leaves its term out. Prestressing steel does not change it.
double EN2_P11_NA_9_5_3_h3(double MinHoofdDiameter, double KleinsteKolomAfmeting, int32_t VoorspanWapening) noexcept;
// 9.5.3(6): largest distance of a bar in a compression zone from a restrained bar, 150 mm; 9999
// outside a compression zone.
double EN2_P11_9_5_3_h6(BOOL bDrukzone) noexcept;
// 9.6.1: a wall's length is at least 4 times its thickness.
double EN2_P11_9_6_1_h1() noexcept;
// Dutch annex 9.6.1: minimum bar diameter of walls 5 mm (0 otherwise), minimum wall thickness
// 120 mm (1, no minimum, otherwise) and the bar spacing factor 2.5 times the aggregate size (0).
double EN2_P11_NA_9_6_1_h3();
double EN2_P11_NA_9_6_1_h2d();
double EN2_P11_NA_9_6_1_h2f(double korrelafmeting);
// 9.6.2(1): minimum vertical wall reinforcement 0.002 Ac (Note 1; the Dutch annex sets none, 0)
// and maximum 0.04 Ac outside and 0.08 Ac inside laps (Note 2).
void EN2_P11_NA_9_6_2_h1_Note1(double Ac, double* Asmin);
void EN2_P11_NA_9_6_2_h1_Note2(double Ac, double* Asmax_normaal, double* Asmax_overlap);
// 9.6.2(3): maximum spacing of vertical wall bars min(3 h, 400 mm).
double EN2_P11_9_6_2_h3(double h) noexcept;
// 9.6.3(1): minimum horizontal wall reinforcement max(0.25 As,v, 0.001 Ac); none (0) under the
// Dutch annex.
void EN2_P11_NA_9_6_3_h2(double Ac, double As_v, double* Asmin);
// 9.8.5(3), Table 9.3N: minimum longitudinal reinforcement of a bored pile of a diameter and area:
// 0.005 Ac up to 0.5 m2, 2500 mm2 up to 1.0 m2, 0.0025 Ac above (Dutch annex 0.003 Ac); minimum
// bar diameter 16 mm (Dutch annex 12 mm); the number of bars that keeps the clear distance along
// the periphery within 200 mm, ceil(pi D/(200 + diam)), at least 6 (Dutch annex 4).
void EN2_P11_9_8_5_h3(double PaalDiameter, double Ac, double StaafDiameter, double* As_bpmin,
                      double* min_stf_diameter, int32_t* min_aantal);
// 9.8.5(4): NEE_JA, yes when a bored pile may stay unreinforced: chosen and only compression.
int32_t EN2_P11_9_8_5_h4(int32_t eKeuzeBoorPaalOngewapendToestaan, int32_t eIsAlleenDrukAanwezig);
// Maximum bar spacing of a member kind (EN2_TYPE): beams 300 mm (the library's limit), slabs 9.3.1.1(3), walls 9.6.2(3),
// columns 9.5.3(3); 400 mm for another kind.
double EN2_P11_9_Max_hoh(int32_t type_konstruktiedeel, double b, double h, double MinHoofdDiameter,
                         int32_t VoorspanWapening);
// Minimum dimensions of an element kind (TYPE_ELEMENT): slabs EN2_P11_NA_9_4_h1, beams
// EN2_P11_NA_9_2_1_h1; columns and walls are not checked here (0, 0, DETAIL_VOLDOET). KRBET_OK.
int32_t EN2_P11_NA_9_Minimale_Afmetingen(double h, double b, double l, int32_t elementtype,
                                         int32_t dubbel_wapeningsnet, double D, double* hmin, double* bmin,
                                         int32_t* detailError);

// ---- chapter 10: precast elements (clauses of the Dutch annex) ------------------------------------

// Dutch annex 10.9.8(3): 150 under the Dutch annex, 0 otherwise.
double EN2_P11_NA_10_9_8_h3();
// Dutch annex 10.9.8(4): the minimum thickness of a precast wall, 100 mm, set into *thickness for a
// precast wall; any other wall leaves *thickness as it is.
void EN2_P11_NA_10_9_8_h4(BOOL isPrefabWand, double* minimaleWandDiktePrefab);
// Dutch annex 10.9.4.3(8), compressive joints: the joint thickness of a kind of joint (v0 + 20 mm
// for the kinds 0 to 3, 20 mm for kind 4; 0 otherwise), k1 of a kind of filling (0.9, 0.7, 0.3,
// 0.7, the user's k1 for kind 4; 0 otherwise), k2 = k3 + (1 - k3) k4/(k4 + 3.75) (the library's
// expression of the confinement of a thin joint, at most 1), k3 =
// min(1, k5 f_md/f_cd), k4 = min(b, xu)/v, k5 = 0.5, the design strength of the mortar f_md =
// 0.6 f_ck,cube and of the joint f_vd = k1 k2 f_cd.
double EN2_P11_NA_NL_10_9_4_3_h8_voegdikte(int32_t eTypeVoeg, double v0) noexcept;
double EN2_P11_NA_NL_10_9_4_3_h8_k1(int32_t eSoortVoeg, double k1_user);
double EN2_P11_NA_NL_10_9_4_3_h8_k2(double k3, double k4) noexcept;
double EN2_P11_NA_NL_10_9_4_3_h8_k3(double k5, double f_md, double f_cd) noexcept;
double EN2_P11_NA_NL_10_9_4_3_h8_k4(double b, double v, double xu) noexcept;
double EN2_P11_NA_NL_10_9_4_3_h8_k5() noexcept;
double EN2_P11_NA_NL_10_9_4_3_h8_f_md(double f_ck_cube) noexcept;
double EN2_P11_NA_NL_10_9_4_3_h8_f_vd(double k1, double k2, double f_cd) noexcept;

// ---- chapter 11: lightweight aggregate concrete ---------------------------------------------------

// 11.3.5(1), (2): alpha_lcc and alpha_lct, 0.85 and 0.85. KRBET_OK.
int32_t NA2_P11_11_3_5(double* alpha_lcc, double* alpha_lct);
// 11.3.2(1): Elcm = Ecm(flck) eta_E, eta_E = (rho/2200)2 (the kind of lightweight concrete,
// EN2_TYPE_LIGHT_WEIGHT, does not change it). 0 for flck <= 0 or rho <= 0.
double EN2_P11_11_3_1_Elcm(double flck, double rho, int32_t type_light_weight);
// 11.3.3(1): flctm = fctm eta1, flctk,0.05 = fctk,0.05 eta1, flctk,0.95 = fctk,0.95 eta1, eta1 =
// 0.40 + 0.60 rho/2200 (11.1).
double EN2_P11_11_3_1_flctm(double flck, double rho, int32_t type_light_weight);
double EN2_P11_11_3_1_flctk05(double flck, double rho, int32_t type_light_weight);
double EN2_P11_11_3_1_flctk95(double flck, double rho, int32_t type_light_weight);
// 11.6.1(1): k1 0.15, ClRd,c = 0.15/gamma_c (0 for gamma_c <= 0), vl,min = 0.028 k^(3/2) flck^(1/2).
double NA2_P11_11_6_1_h1_k1() noexcept;
double NA2_P11_11_6_1_h1_ClRd_c(double gamma_c) noexcept;
double NA2_P11_11_6_1_h1_vmin(double flck, double k) noexcept;
// 11.6.2(1) (11.6.6N): nu1 = 0.5 (1 - flck/250).
double NA2_P11_11_6_2_h1_frm_11_6_6N(double flck) noexcept;
// 11.6.4.1(1): k2 = 0.08.
double NA2_P11_11_6_4_1_h1_k2() noexcept;
// 11.6.4.1(1) (11.6.47): vlRd,c = CRd,c k eta1 (100 rho_l flck)^(1/3) + k2 sigma_cp (vRd_c1), not
// below eta1 vl,min + k2 sigma_cp (vRd_c2); the larger is returned and written into *vRd_c.
double EN2_P11_11_6_4_1_h1_frm_11_6_47_vlRd_c(double CRd_c, double k, double rho_l, double fck, double eta1,
                                             double k2, double Sigma_cp, double vmin, double* vRd_c1,
                                             double* vRd_c2, double* vRd_c);

// ---- chapter 12: plain and lightly reinforced concrete -------------------------------------------

// 12.3.1(1): alpha_cc,pl and alpha_ct,pl, 0.8 and 0.8 under variants 2 and 4. KRBET_OK, or
// KRBET_NOT_OK with 0 and 0 under another variant.
int32_t EN2_P11_12_3_h1(double* alpha_cc_pl, double* alpha_ct_pl);
// 12.3.1(3) (12.1): fctd,pl = alpha_ct,pl fctk,0.05/gamma_c; 0 under another variant or gamma_c <= 0.
double EN2_P11_12_3_h2(double f_ctk_005, double gamma_c);
// 12.6.1(3) (12.10): NRd = eta fcd,pl b hw (1 - 2 e/hw); 0 for hw <= 0 or e > hw/2.
double EN2_P11_12_6_1_h3(double eta_f_cd_pl, double b, double h_w, double e) noexcept;
// 12.6.5.1(1), Table 12.1: beta of the number of supported edges (GESTEUND_X_ZIJDIG 1 to 4): 2 for
// one edge (free at the top), 1 for two edges, 1/(1 + (lw/(3 b))2) for three, for four 1/(1 +
// (lw/b)2) where b >= lw and b/(2 lw) where b < lw; 999 for another number or b <= 0.
double EN2_P11_12_6_5_1_h1_Table_12_1(int32_t eZijdenGesteund, double b, double l_w) noexcept;
// 12.6.5.1(1) (12.9): l0 = beta lw into *l_0 (the user's factor for an edge number of no support
// case) and the slenderness l0/i returned (0 for i <= 0).
double EN2_P11_12_6_5_h1(int32_t eZijdenGesteund, double b, double l_w, double i, double kniklengtefactor,
                         double* l_0);
// 12.6.5.1(1): the factor 0.85 on beta of a cast-in-situ wall whose supports take the edge moments
// fully; 1 otherwise.
double EN2_P11_12_6_5_h4(int32_t ePrefab, BOOL bRandoplBuigvast) noexcept;
// 12.6.5.2(1): the slenderness limit 86 into *lambda_max; STAT_TRISTATE JA when lambda <= 86, NEE
// above, NVT for a precast member.
int32_t EN2_P11_12_6_5_h5(int32_t ePrefab, double lambda, double* lambda_max);
// 12.9.1(1): minimum thickness of a cast-in-situ wall, 120 mm; 0 for a precast wall.
double EN2_P11_12_9_1_h1(int32_t ePrefab) noexcept;

// ---- annexes B, C and E --------------------------------------------------------------------------

// B.1(2) (B.9): alpha of the cement class (EC_CEMENT_KLASSE S, N, R: -1, 0, 1); B.2 (B.11):
// alpha_ds1 3, 4, 6 and alpha_ds2 0.13, 0.12, 0.11. 0 for another class.
double EN2_P11_Bijlage_B1_Bepaal_alpha(int32_t cement);
double EN2_P11_Bijlage_B1_Bepaal_alpha_ds1(int32_t cement);
double EN2_P11_Bijlage_B1_Bepaal_alpha_ds2(int32_t cement);
// C.1(1): the range of fyk, 400 to 600 N/mm2, and the lowest strength the library accepts (with a
// warning), 220 N/mm2: fyk_max 600, fyk_min 220, fyk_min_toeg 400.
void EN2_P11_Bijlage_C_C1_GrenzenBetonstaal(double* fyk_max, double* fyk_min, double* fyk_min_toeg);
// Table C.1: fyk, ftk = k fyk, eps_uk and k (the lower limits of k: 1.05, 1.08, 1.15) of a
// ductility class (A for 0) and grade, and the name "B<grade><class>" in a buffer of dimNaam bytes.
// FALSE with zeros and an empty name for another class, a grade of 0 or less or a name that does
// not fit.
BOOL EN2_P11_Bijlage_C_Table_C1(int32_t StaalKlasse, double dStaalKwaliteit, double* fyk, double* ftk,
                                double* eps_uk_waarde, double* k, char* naam, int32_t dimNaam);
// Table C.1: the ductility class of a characteristic strain: A below 5 %, B below 7.5 %, C from
// 7.5 %.
int32_t EN2_P11_Bijlage_C_Table_C1_GetStaalKlasse(double eps_uk_waarde) noexcept;
// Annex E (indicative strength classes for durability): not under the Dutch annex (FALSE), TRUE
// under variants 3 and 4.
BOOL EN2_P11_Bijlage_E_IsVanToepassing();

// ---- EN 1992-1-2: fire design ---------------------------------------------------------------------

// 2.3(2) with the annex: gamma_M,fi for the thermal and the mechanical properties, 1.0 and 1.0.
void EN2_P12_NA_2_3_Gamma_M_fi(double* dGamma_M_fi_thermal, double* dGamma_M_fi_mech);
// 3.2.3, Table 3.2a: fsy,theta/fyk of class N reinforcing steel, hot rolled or cold worked
// (type_bewerkingswijze_wapeningsstaaf), and Table 3.2b of class X; linear between the tabulated
// temperatures, 1 below 20 degrees and 0 from 1200 degrees.
double EN2_P12_3_2_3_Tabel_3_2a(double theta, int32_t bewerkingswijze);
double EN2_P12_3_2_3_Tabel_3_2b(double theta);
// 4.2.4.3(3), Figure 4.2a: ks(theta) of compression reinforcement (and of tension reinforcement
// with eps_s,fi < 2 %), class N: 1 up to 100, 1 - 0.3 (theta - 100)/300 to 400, 0.7 - 0.13
// (theta - 400)/100 to 500, 0.57 - 0.47 (theta - 500)/200 to 700, 0.1 (1200 - theta)/500 to 1200;
// class X: 1 - 0.2 (theta - 100)/300 to 400, then the library's tabulated values.
double EN2_P12_4_2_4_3_ks_Compression_Class_N(double theta) noexcept;
double EN2_P12_4_2_4_3_ks_Compression_Class_X(double theta);
// 4.2.4.3(3): ks of a steel class (EN2_WAPSTAAL_KLASSE_BIJ_BRAND), kind of steel and load: in
// tension (eps_s,fi >= 2 %) Table 3.2a (class N) or 3.2b (class X), in compression the curves of
// Figure 4.2a. 0 for another class.
double EN2_P12_4_2_4_3_ks(double theta, int32_t steel_class, int32_t bewerkingswijze, int32_t tension);
// 6.1(5) with the annex: fire class (BETON_BRANDKLASSE) of a concrete: 1 up to C60/75 (also for
// normal strength), 2 up to C80/95, 3 above.
int32_t EN2_P12_NA_6_1(double fck) noexcept;
// 6.4.2.1(3): the factor on the minimum dimensions of columns and walls (TYPE_ELEMENT 2, 3): 1 up to
// fck 50, 1.1 up to 60, 1.3 up to 80 and 9999 (not covered) above; 1 for other elements.
double EN2_P12_NA_6_4_2_1_h3(int32_t type_element, double fck) noexcept;
// 6.4.2.2(2), Table 6.2N: reduction of the moment capacity of high-strength concrete: beams 0.98
// (class 1) and 0.95 (class 2); slabs 0.98 and 0.95 from a thickness of 120 mm and, where the
// compression zone is heated, 0.95 and 0.85 at 50 mm, linear in between; 1 up to fck 50 and for
// columns and walls, 0 above fck 80. The compression face is the face other than the tension face
// eTrekzijde (WAP_ZIJDE); it is heated when eVerhittingsZijde holds its flag.
double EN2_P12_NA_6_4_2_2_h2(int32_t elementtype, double fck, double h, int32_t eVerhittingsZijde,
                             int32_t eTrekzijde);
// Annex B.1.1: the temperature of the 500 degree isotherm method, 500.
double EN2_P12_Bijlage_B_1() noexcept;
// Annex B.1.2, Table B.1: minimum width of a section for a fire resistance (minutes): 90 up to R60,
// 120, 160, 200 and 280 at R90, R120, R180 and R240, linear in between and beyond R240 up to 480
// minutes; 9999 above.
double EN2_P12_Bijlage_B1_1_Tabel_B1_a(double VereisteBrandwerendheid_minuten);
// Annex A, Figure A.2: the temperature (degrees, whole) at a distance a (mm) from the heated face
// of a slab after a fire duration (minutes), linear between the profiles of R30 to R240 (the
// shortest and the longest hold before and beyond them).
double EN2_P12_Bijlage_A_2_Bepaal_theta(double a, double tijd_minuten);
// Annex A, Figures A.16 to A.19: the same for a circular column of 300 mm, R30 to R120.
double EN2_P12_Bijlage_A_16_19_Bepaal_theta(double a, double tijd_minuten);
// Annex A: the depth (mm) from the heated face at which a temperature is reached after a fire
// duration: slabs and walls (TYPE_ELEMENT 1, 3) from Figure A.2; circular columns from Figures A.16
// to A.19; rectangular columns (qn_vormtypes 0) of 300 x 300 mm at the distance ax from the
// perpendicular face (the isotherms run deeper towards a corner). Where the temperature is not
// reached or is ambient (20 degrees or less): 150 (the centre) for columns, 200 (the end of the
// profile) for slabs and walls; 0 for beams and other shapes.
double EN2_P12_Bijlage_A_Bepaal_a(int32_t elementtype, int32_t vorm, double ax, double theta_a, double tijd_minuten);

// ---- the library's fire, pile, bundle and helper functions --------------------------------------

// The temperature of the isotherm method (EN2_P12_Bijlage_B_1), 500 degrees.
double KRBET_Bep_TempGrens_Isotherm_Methode();
// Minimum wall thickness for a required fire resistance: EN2_P12_Bijlage_B1_1_Tabel_B1_a.
double KRBET_Bep_Min_Wanddikte_Bij_Brand(double VereisteBrandwerendheid_minuten);
// Thickness of the damaged outer layer: EN2_P12_Bijlage_A_Bepaal_a times the factor of 6.4.2.1(3)
// of the concrete's strength (EN2_P12_NA_6_4_2_1_h3).
double KRBET_Bep_a_schil_Brand(int32_t elementtype, int32_t eVormType, double ax, double theta_a,
                               double brandwerendheidseis, double betonkwaliteit);

// EN 1536 7.1.5: NEE_JA, yes when a bored pile may stay unreinforced: chosen and only compression.
int32_t EN1536_7_1_5(int32_t eKeuzeBoorPaalOngewapendToestaan, int32_t eIsAlleenDrukAanwezig) noexcept;
// NEE_JA, yes when a bored pile of a diameter with normal force N (compression negative) and moment
// M may stay unreinforced: chosen, N < 0, M = 0 and no area needed for strength (*A_ben <= 0).
int32_t KRBET_IsOngewapendToegestaanBijBoorpaal(double Diameter, double Nxd, double Myd, const double* A_ben,
                                                int32_t eKeuzeBoorPaalOngewapendToestaan);
// Minimum reinforcement of a bored pile (EN2_P11_9_8_5_h3 of the circle's area). KRBET_OK, or
// KRBET_NOT_OK with zeros for a diameter of 0 or less.
int32_t KRBET_BepaalMinimaleWapeningBoorpaal(double Diameter, double StaafDiameter, double* Amin_boorpaal,
                                             double* MinWapeningsDiameter, int32_t* Amin_aantal);
// The minimum reinforcement of a bored pile unless it may stay unreinforced: *eMinWapToepassen
// NEE with zeros, or JA with the values of KRBET_BepaalMinimaleWapeningBoorpaal.
int32_t KRBET_BepaalMinimaleWapeningBoorpaalOfOngewapend(double Diameter, double Nxd, double Myd,
                                                         double StaafDiameter, const double* A_ben,
                                                         int32_t eKeuzeBoorPaalOngewapendToestaan,
                                                         int32_t* eMinWapToepassen, double* Amin_boorpaal,
                                                         double* MinWapeningsDiameter, int32_t* Amin_aantal);
// The minimum length of the head reinforcement of an unreinforced bored pile, 2.0 (m).
double KRBET_BepaalMinimaleLengteKopWapeningBoorpaal() noexcept;

// Bending direction (POS_or_NEG) of a design moment: POS above 0, NEG for 0 and below.
int32_t KRBET_BepBuigrichting(double Myd) noexcept;
// TRUE when a number of bars is whole within 1e-4.
BOOL KRBET_IsGeheelAantal(double aantal) noexcept;
// TRUE when a reinforcing-steel number is valid for a code variant: 0 to 8 under the older Dutch
// codes, 0 to 9 under the variants 2 to 4.
BOOL KRBET_ControleerTypeWapeningsstaal(int16_t e2NormType, int32_t soortstaal);
// The level z at which the linear strain distribution through (zmin, epsmin) and (zmax, epsmax)
// reaches eps; zmin when both strains are equal.
double KRBET_FindEps(double eps, double zmin, double epsmin, double zmax, double epsmax) noexcept;
// The concrete message (KRBETMLD) of a shear error (DWK_ERROR): none for 0 and 256, 10 to 13 for
// the errors 1 to 4, the general message 53 for any other.
int32_t KRBET_ConvertDwkError2BetonMelding(int32_t eDwkError) noexcept;

}  // extern "C"
