// Clause functions of EN 1993-1-8 clause 6.2 beside the basic components: the design moment check
// of the beam sides (6.2.7.1) with the splice rule of 6.2.7.1(13), the column web panel in shear,
// the T-stub flange of Table 6.2 with its prying criterion, the limit on bolt-row forces of
// 6.2.7.2(9), friction and anchor-bolt shear of a base plate (6.2.2), the weld factor alpha and
// weld moment of 6.2.3 and the bearing width and strength of a base plate (6.2.5).
//
// Beam side a is 2 (right) or 3 (left); its results lie at s = a - 2. N, mm, Nmm; normal forces
// positive in compression. A unity value that does not apply is -0.01, one without resistance 999.
#pragma once

#include <cstdint>

#include "kr_export.h"

struct STR_VERBINDING;

// Article and formula codes of the moment check.
constexpr int32_t ART_6_2_7_1 = 44313;
constexpr int32_t ART_6_2_7_1_MET_N = 44315;
constexpr int32_t ART_6_2_7_1_h13 = 44318;
constexpr int32_t ART_6_2_6_1_PANEEL = 44324;
constexpr int32_t FRM_6_2_7_1 = 44551;
constexpr int32_t FRM_6_2_7_1_MET_N = 44552;
// Formula codes of the T-stub (Table 6.2).
constexpr int32_t FRM_TSTUK_MODE1_M1 = 44503;       // mode 1, method 1
constexpr int32_t FRM_TSTUK_MODE2 = 44504;
constexpr int32_t FRM_TSTUK_MODE3 = 44505;
constexpr int32_t FRM_TSTUK_MODE1_M1_OLP = 44509;   // mode 1, method 1, backing plates
constexpr int32_t FRM_TSTUK_MODE1_M2 = 44511;       // mode 1, method 2
constexpr int32_t FRM_TSTUK_MODE1_M2_OLP = 44512;   // mode 1, method 2, backing plates
constexpr int32_t FRM_TSTUK_GEEN_WRIK = 44513;      // modes 1 and 2 without prying forces

// ---- record functions ------------------------------------------------------------------------------
// 6.2.7.1: the moment unity checks ucm.Uc[0..1] of both beam sides (with the normal force when
// alg.KeuzeNormaalkrachtVerwerking is 2); for a splice (type 3) the checks of 6.2.7.1(13) in
// ucm.Uc[2..3], or status 283 when the normal force stays below alg.Art_6_2_7_1_h13_DrukGrens per
// cent of the compression resistance.
KR_CAPI void EN3_P18_6_2_7_1(STR_VERBINDING* vrb);
// 6.2.6.1 with 5.3(3): the column web panel in shear, ucm.VwpEd, eSit_z_VwpEd and ucm.Uc[3];
// returns the number of unity checks, 4.
KR_CAPI int32_t EN3_P18_6_2_2_h4(STR_VERBINDING* vrb);
// 6.2.7.2(9): limits the bolt-row forces rsm[s].FTD of side a to the factor of the national annex
// times Ft,Rd of the row, the rows behind it (in tension-to-compression order) in proportion to
// their lever arms.
KR_CAPI void EN3_P18_6_2_7_2_h9_ControleOfBoutrijkrachtNietTeGrootIs(STR_VERBINDING* vrb, int32_t zijde);
// 6.2.4.1(5) and 6.2.4.3(4), Table 6.2: the resistance of a T-stub flange of thickness t (fy) with
// a backing plate tbp (fybp; 0 without) for the sums of the effective lengths of the circular and
// the non-circular patterns and of Ft,Rd of the bolts. m, emin, dw (head or nut diameter); the
// method flag 1 takes method 2 of Table 6.2; bolt location u, side a and plate kind (1 the flange
// of the continuous member, else the end plate). Out: n = min(emin, 1.25 m), the governing
// resistance, its formula code, the failure-mechanism code and the effective length used.
KR_CAPI void EN3_P18_6_2_4_1_h5_en_6_2_4_3_h_4(STR_VERBINDING* vrb, float t, float fy, float tbp, float fybp,
                                               float gamma_M0, float m, float emin, float dw, float som_l_eff_cp,
                                               float som_l_eff_nc, float som_FtRd, int32_t methode, int32_t plek,
                                               int32_t zijde, int32_t plaatSoort, float* n, float* FtRd_Tstuk,
                                               int32_t* formule, int32_t* mechanisme, float* l_eff);
// The three modes of that T-stub as the function above takes them: l_eff,1 and l_eff,2, F_T,1,Rd,
// F_T,2,Rd (without prying F_T,1-2,Rd in F1 and no F2) and F_T,3,Rd, with L_b* and L_b. nb is n_b
// of L_b* = 8.8 m^3 A_s n_b / (l_eff,1 t^3): the bolt rows of this T-stub (its bolts / 2), 1 for a
// row alone, the rows of a group.
struct EN3_TStukModi {
    float leff1 = 0, leff2 = 0, F1 = 0, F2 = 0, F3 = 0, LbSter = 0, Lb = 0, n = 0;
    bool wrik = false;
};
EN3_TStukModi EN3_P18_6_2_4_TStukModi(const STR_VERBINDING* vrb, float t, float fy, float tbp, float fybp,
                                      float gamma_M0, float m, float emin, float dw, float som_l_eff_cp,
                                      float som_l_eff_nc, float som_FtRd, int32_t methode, int32_t plek,
                                      int32_t zijde, float nb);
// The export above for a T-stub whose bolt rows the caller knows (nb as in EN3_P18_6_2_4_TStukModi).
// The export itself derives them from the sum of F_t,Rd over F_t,Rd of one bolt of the plate.
void EN3_P18_6_2_4_TStukWeerstand(STR_VERBINDING* vrb, float t, float fy, float tbp, float fybp, float gamma_M0,
                                  float m, float emin, float dw, float som_l_eff_cp, float som_l_eff_nc,
                                  float som_FtRd, int32_t methode, int32_t plek, int32_t zijde, int32_t plaatSoort,
                                  float nb, float* n, float* FtRd_Tstuk, int32_t* formule, int32_t* mechanisme,
                                  float* l_eff);

// ---- formula functions -----------------------------------------------------------------------------
// 6.2.2(6): the friction resistance Ff,Rd = 0.2 Nc,Ed (compression only).
KR_CAPI float EN3_P18_6_2_2_h6_BepalingWrijvingsweerstand_F_f_Rd(float N_vrb);
// 6.2.2(7): the shear resistance of an anchor bolt, the lesser of the bearing resistance F_b_Rd
// and alpha_bc fub As / gamma_M2 with alpha_bc = 0.44 - 0.0003 fyb (fyb within 235 .. 640); the
// second criterion does not apply for eVerbMethode 2.
KR_CAPI float EN3_P18_6_2_2_h7_BepalingRekenwaardeAfschuifweerstandAnkerbout_F_vb_Rd(
    float F_b_Rd, float f_yb, float Gamma_M2, float f_ub, int32_t eVerbMethode, float A_b_s_red, float* F_1_vb_Rd,
    float* F_2_vb_Rd);
// 6.2.2(8): Fv,Rd = Ff,Rd + n Fvb,Rd.
KR_CAPI float EN3_P18_6_2_2_h8(float F_f_Rd, int16_t n, float F_vb_Rd);
// 6.2.3(5): alpha, 1.4 for a braced frame (classification 2), else 1.7.
KR_CAPI float EN3_P18_6_2_3_h5_alpha(int32_t Classificatie);
// The weld enlargement factor of the connection calculation: alpha of 6.2.3(5).
KR_CAPI float KRVRB_BepLasVergrotingsfactor_alpha(int32_t raamwerkClassificatie);
// 6.2.3: the design moment of the welds, min(member resistance, alpha Mj,Rd), then 4.9(4).
KR_CAPI void EN3_P18_6_2_3_M_las(int32_t rekenModel, int32_t statischSysteem, int32_t plastischScharnier,
                                 float alpha, float MjRd, float MRd_staaf, float* M_las, int32_t* artikel);
// Table 6.2, modes 1 and 2 without prying forces: 2 Mpl,1,Rd / m.
KR_CAPI float EN3_P18_6_2_4_3_Tabel_6_2_Geen_wrikkrachten(float Mpl1Rd, float m);
// Table 6.2: Mbp,Rd = 0.25 sum leff tbp^2 fybp / gamma_M0 of the backing plates.
KR_CAPI float EN3_P18_6_2_4_3_Tabel_6_2_MbpRd(float som_l_eff, float tbp, float fybp_reken, float Gamma_M0);
// Table 6.2, mode 1, method 1: (4 Mpl,1,Rd + 2 Mbp,Rd) / m; n is not used.
KR_CAPI float EN3_P18_6_2_4_3_Tabel_6_2_Mode_1_Methode_1(float Mpl1Rd, float tbp, float fybp_reken, float Gamma_M0,
                                                         float m, float n, float l_eff_1);
// Table 6.2, mode 1, method 2: ((8 n - 2 ew) Mpl,1,Rd + 4 n Mbp,Rd) / (2 m n - ew (m + n)), ew = dw / 4.
KR_CAPI float EN3_P18_6_2_4_3_Tabel_6_2_Mode_1_Methode_2(float Mpl1Rd, float tbp, float fybp_reken, float Gamma_M0,
                                                         float m, float n, float dw, float l_eff_1);
// Table 6.2, mode 2: (2 Mpl,2,Rd + n sum Ft,Rd) / (m + n).
KR_CAPI float EN3_P18_6_2_4_3_Tabel_6_2_Mode_2(float Mpl2Rd, float Som_BtRd, float m, float n);
// Table 6.2, mode 3: sum Ft,Rd.
KR_CAPI float EN3_P18_6_2_4_3_Tabel_6_2_Mode_3(float Som_BtRd);
// 6.2.5(4), formula 6.5: the additional bearing width c = t sqrt(fy / (3 fj)).
KR_CAPI float EN3_P18_6_2_5_h4(float fyd, float fjud, float t);
// 6.2.5(7): the bearing strength fjd = 2/3 kb fbd (beta_j 2/3).
KR_CAPI float EN3_P18_6_2_5_h7(float kb, float fb_d);
