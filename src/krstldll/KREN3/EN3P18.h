// Clause functions of EN 1993-1-8 (connections) and of ENV 1993-1-1 Annex M for fillet welds.
// N, mm and N/mm2; stateless.
#pragma once

#include <cstdint>

#include "kr_export.h"

// Formula codes of Annex M and article codes of the design moment of the welds of a beam.
constexpr int32_t FRM_BIJLAGE_M_COMBINATIE = 44754;
constexpr int32_t FRM_BIJLAGE_M_NORMAALSPANNING = 44755;
constexpr int32_t ART_M_LAS_ONGEWIJZIGD = 21892;
constexpr int32_t ART_M_LAS_SCHARNIER = 21893;
constexpr int32_t ART_M_LAS_08_MRD = 21894;

// ---- chapter 4: welds --------------------------------------------------------------------
// 4.3.2.1(1): the largest deviation [degrees] from a right angle of the fusion faces of a fillet
// weld (fusion faces at 60 to 120 degrees).
KR_CAPI float EN3_P18_4_3_2_1_h1();
// 4.5.1(2): the least effective length of a fillet weld, max(6 a, 30).
KR_CAPI float EN3_P18_4_5_1_h2(float a);
// 4.5.2(2): the least throat, 3 mm.
KR_CAPI float EN3_P18_4_5_2_h2();
// Table 4.1: the correlation factor beta_w of a grade (STLSRT); 1.0 for a grade not listed.
KR_CAPI float EN3_P18_4_5_3_2_h6_Tabel_4_1(int32_t eNormStaalSpec, int32_t eStaalSoort);
// Formula 4.1, first condition: comparison stress, requirement and unity check.
KR_CAPI void EN3_P18_4_5_3_2_h6_frm_4_1_a(float fu, float Gamma_M2, float beta_w, float sigma_ldr, float tau_ldr,
                                          float tau_evw, float* sigma_vgl, float* las_eis_1, float* las_uc_1);
// Formula 4.1, second condition: requirement 0.9 fu / gamma_M2 and unity check.
KR_CAPI void EN3_P18_4_5_3_2_h6_frm_4_1_b(float fu, float Gamma_M2, float sigma_ldr, float* las_eis_2,
                                          float* las_uc_2);
// Formula 4.1: normal-force resistance of a double fillet weld of throat a_w and length b_eff
// that carries the shear VEd_b_eff as well, divided by alpha.
KR_CAPI double EN3_P18_4_5_3_2_h6_frm_4_1_Fw_Rd_dubbele_hoeklas(double a_w, double b_eff, double VEd_b_eff,
                                                                double f_u, double beta_w, double gamma_M2,
                                                                double alpha);
// Formula 4.1: the required throat of the flange welds (group 5) or the web welds (group 4) of
// a beam end; 9999 when not applicable.
KR_CAPI float EN3_P18_4_5_3_2_h6_frm_4_1_BepMinBenLasdikte(int32_t verbindingsSoort, int32_t lasGroep,
                                                           int16_t profielType, float N, float V, float M, float hw,
                                                           float b, float h, float fu, double beta_w, float Gamma_M2,
                                                           float tf, float tw);
// 4.5.3 with 7.1.1(4): the throat of a full-strength fillet weld of a hollow-section brace.
KR_CAPI float EN3_P18_4_5_3_MinLasDikte_BuisVerb(int32_t StaalSoort, float t,
                                                 int32_t staalsoortZwakstAansluitendMateriaal);
// 4.9(4): the design moment of the welds of a beam (in/out) with its article code.
KR_CAPI void EN3_P18_4_9_h4_M_las(int32_t rekenModel, int32_t statischSysteem, int32_t plastischScharnier,
                                  float MRd_staaf, float* M_las, int32_t* artikel);
// 4.10: effective width of a plate welded to an unstiffened flange of an I or H section or of a
// rectangular hollow section, with the required width, a status (1 not sufficient, 2 section
// not handled) and k.
KR_CAPI void EN3_P18_4_10_h1_beff(int16_t profielType, int32_t GewalstOfGelast, float tw, float tf, float b,
                                  float r, float a, float fyf, float tp, float fyp, float fup, float bp, float* beff,
                                  float* benodigdeBreedte, int32_t* status, float* k);
// 4.10(2), formula 4.6a.
KR_CAPI void EN3_P18_4_10_h2_beff_IofH(int32_t KeuzeGewalstOfGelast, float tw, float tf, float r, float a,
                                       float fyf, float tp, float fyp, float* s, float* k, float* b_eff);
// Formula 4.6b: min((tf / tp) (fyf / fyp), 1).
KR_CAPI float EN3_P18_4_10_h2_frm_4_6b_factor_k(float tf, float fyf, float tp, float fyp);
// 4.10(4), other sections.
KR_CAPI void EN3_P18_4_10_h4_beff_Overig(float tw, float tf, float fyf, float tp, float fyp, float* k,
                                         float* b_eff);
// 4.10(4), hollow sections.
KR_CAPI void EN3_P18_4_10_h4_beff_Koker(float t0, float b0, float fy0, float ti, float bi, float fyi,
                                        float* b_eff);
// 4.10(3), formula 4.7: the unity check (fyp / fup) bp / b_eff, 999 when it cannot be formed.
KR_CAPI float EN3_P18_4_10_h3_frm_4_7_Toets_beff(float b_eff, float fyp, float fup, float bp);

// ---- ENV 1993-1-1 Annex M: fillet welds ------------------------------------------------------
// Weld loaded perpendicular to its axis.
KR_CAPI void env3_P11_Bijlage_M_AMinLasGeval1(float F, float fu, float beta_w, float gamma_Mw, float k,
                                              float* a_min, int32_t* formule);
// Weld loaded in longitudinal shear.
KR_CAPI void env3_P11_Bijlage_M_AMinLasGeval3(float F, float fu, float beta_w, float gamma_Mw, float k,
                                              float* a_min, int32_t* formule);
// Throat from the stresses of the connected plate; weld kind 3 is a double fillet weld.
KR_CAPI void env3_P11_Bijlage_M_BepAMinLasUitSpanning(float sigma, float tau, float fu, float t, int32_t lasSoort,
                                                      float beta_w, float gamma_Mw, float* a_min, int32_t* formule);

// ---- chapter 7: hollow-section joints ---------------------------------------------------------
// 7.1.1(4): 1 for grades 1 to 3, 0.9 for grades 4 and 5, 0 otherwise.
KR_CAPI float EN3_P18_7_1_1_h4(int32_t StaalSoort);
// Table 7.13: effective width min(10 / (b0 / t0) (fy0 t0 / (fyi ti)) bi, bi).
KR_CAPI void EN3_P18_7_5_2_1_h4_Tabel_7_13_beff(float t0, float b0, float fy0, float ti, float bi, float fyi,
                                                float* b_eff);
