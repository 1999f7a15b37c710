// EN 1993-1-2 4.2.3: resistances of steel members in fire, as plain formulas on numbers and, for
// integrated floor beams whose plate parts have temperatures of their own, as layered variants
// that sum over the plate parts of the section; and the interaction of bending and compression
// of 4.2.3.5. Forces in N, moments in Nmm, stresses in N/mm2. ratio = gamma_M0 / gamma_M,fi.
#pragma once

#include <cstdint>

#include "kr_export.h"

struct STR_STL_ALGEMEEN;
struct STR_PROFIEL_GEG;
struct STR_MATERIAAL_GEG;
struct STR_INVOER_GEG;
struct STR_KRACHTEN;
struct STR_BELASTINGSOORT;
struct STR_RESULTATEN;
struct STR_UNITY_CHECK;
struct STR_DOORSN_STAALSTAAF;

// EN 1993-1-2 4.2.3.6 with Annex E (E.2): a class-4 section of a shape that has an effective area
// of uniform compression (doubly symmetric I-sections and boxes) is taken in fire on its effective
// area at 20 C (E.2(2), EN 1993-1-5 4.4 at f_y) with the design strength f_y, which k_y,theta of
// Table E.1 (k_p0.2,theta) brings to temperature; alpha of 4.2.3.2 takes f_y. True and *Aeff for
// such a section; false for another, which keeps its gross area with its local-buckling stress.
KR_EXPORT bool EN3_P12_Bijlage_E_Aeff(const STR_PROFIEL_GEG& P, const STR_DOORSN_STAALSTAAF& D, float* Aeff);
// Annex E (E.2) for bending, lateral-torsional buckling and the interaction of such a section:
// W_eff,min of bending alone about richting (1 y, 2 z) at 20 C, which k_p0.2,theta f_y brings to
// temperature. True and *Weff for such a section; false for another.
KR_EXPORT bool EN3_P12_Bijlage_E_Weff(const STR_PROFIEL_GEG& P, const STR_DOORSN_STAALSTAAF& D, int32_t richting,
                                      float* Weff);

// ---- plain formulas ----------------------------------------------------------------------------
// 4.2.3.1: tension resistance in fire, ky,theta N gamma_M0 / gamma_M,fi; 0 when gamma_M,fi is
// not above 1e-6.
KR_CAPI float EN3_P12_4_2_3_1_h1_TrekCap(float ky_theta, float N, float Gamma_M0, float Gamma_M_fi);
// 4.2.3.2 (4.5): chi_fi A ky,theta fy / gamma_M,fi (0 when gamma_M,fi is not above 1e-6).
KR_CAPI float EN3_P12_4_2_3_2_h1_Nb_fi_t_Rd_123(float chi_fi, float A, float ky_theta, float fy, float Gamma_M_fi);
// 4.2.3.2 (4.7): lambda sqrt(ky / kE); 9999 when kE is not above 1e-6.
KR_CAPI float EN3_P12_4_2_3_2_h2_lambda_rel_theta(float lambda_rel, float ky_theta, float kE_theta);
// 0.65 sqrt(235 / fy); 1e10 when fy is not above 1e-6.
KR_CAPI float EN3_P12_4_2_3_2_h2_alpha(float fy);
// 0.5 (1 + alpha lambda + lambda^2).
KR_CAPI float EN3_P12_4_2_3_2_h2_phi_theta(float alpha, float lambda_theta);
// 1 / (phi + sqrt(phi^2 - lambda^2)); 0 when phi^2 - lambda^2 is not above 1e-6.
KR_CAPI float EN3_P12_4_2_3_2_h2_chi_fi(float phi_theta, float lambda_theta);
// The four in order; alpha from the smaller of fy and the local-buckling stress (when given).
KR_CAPI void EN3_P12_4_2_3_2_h2(float lambda_rel, float ky_theta, float kE_theta, float A, float fy, float A_eff,
                                float sigma_plooi, float Gamma_M_fi, float* lambda_theta, float* alpha,
                                float* phi_theta, float* chi_fi);
// Flexural buckling in fire of the governing profile in direction 1 (y) or 2 (z), at the 0-based
// section whose situation gives ky,theta and kE,theta.
KR_CAPI void EN3_P12_4_2_3_2_h2_Chi_fi(const STR_PROFIEL_GEG* PG, const STR_PROFIEL_GEG* PG4,
                                       const STR_MATERIAAL_GEG* MG, const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR,
                                       int32_t richting, int16_t iDrsn, float* lambda, float* Ncr, float* lambda_rel,
                                       float* lambda_theta, float* alpha, float* phi_theta, float* chi_fi);
// The resistance at 20 C times ky,theta times the ratio (0 when gamma_M,fi is not positive).
KR_CAPI float EN3_P12_4_2_3_3_h1_MomCap12(float ky_theta, float M_Rd, float Gamma_M0, float Gamma_M_fi);
KR_CAPI float EN3_P12_4_2_3_3_h6_DwkCap12(float ky_theta, float V_Rd, float Gamma_M0, float Gamma_M_fi);
KR_CAPI float EN3_P12_4_2_3_4_h1_MomCap3(float ky_theta, float M_Rd, float Gamma_M0, float Gamma_M_fi);
KR_CAPI float EN3_P12_4_2_3_4_h4_DwkCap3(float ky_theta, float V_Rd, float Gamma_M0, float Gamma_M_fi);
// (4.10): min(M_fi,theta,Rd / (kappa1 kappa2), M_Rd); 0.001 for the quotient when a kappa is not
// positive.
KR_CAPI float EN3_P12_4_2_3_3_h3_frm_4_10_MomCap12_NonUniform(float M_fi, float kappa1, float kappa2, float M_Rd);
// (4.18): min(ky M_Rd ratio / (kappa1 kappa2), M_Rd); 0 when a kappa or gamma_M,fi is not positive.
KR_CAPI float EN3_P12_4_2_3_4_h2_frm_4_18_MomCap3_NonUniform(float ky_theta, float M_Rd, float Gamma_M0,
                                                             float Gamma_M_fi, float kappa1, float kappa2);
// Lateral-torsional buckling in fire (4.2.3.3(5)), the formulas and limits of flexural buckling
// with the compression flange's reductions.
KR_CAPI float EN3_P12_4_2_3_3_h5_alpha(float fy);
KR_CAPI float EN3_P12_4_2_3_3_h5_lambda_rel_theta_com(float lambda_LT, float ky_theta_com, float kE_theta_com);
KR_CAPI float EN3_P12_4_2_3_3_h5_phi_LT_theta_com(float alpha, float lambda_LT_theta);
KR_CAPI float EN3_P12_4_2_3_3_h5_chi_LT_fi(float phi_LT, float lambda_LT_theta);
KR_CAPI void EN3_P12_4_2_3_3_h4_en_h5_KipMomVars(float lambda_LT, float ky_theta_com, float kE_theta_com, float fy,
                                                 float* lambda_LT_theta, float* alpha, float* phi_LT, float* chi_LT_fi);
// (4.11) and (4.19): chi_LT,fi W ky,theta,com fy / gamma_M,fi; 0 when gamma_M,fi is not positive.
KR_CAPI float EN3_P12_4_2_3_3_h4_frm_4_11(float chi_LT_fi, float W, float ky_theta_com, float fy, float Gamma_M_fi);
KR_CAPI float EN3_P12_4_2_3_4_h3_frm_4_19(float chi_LT_fi, float W, float ky_theta_com, float fy, float Gamma_M_fi);

// ---- layered variants (plate parts of the 1-based section of an integrated beam) ------------------
KR_CAPI float EN3_P12_4_2_3_1_h1_TrekCap_Gelaagd(const STR_PROFIEL_GEG* PG, const STR_INVOER_GEG* IG,
                                                 STR_RESULTATEN* RES, int16_t iSnede1, float fy, float Gamma_M0,
                                                 float Gamma_M_fi);
// kind: the sides that count (0 both, 1 the top, 2 the bottom).
KR_CAPI float EN3_P12_4_2_3_2_h1_Nb_fi_t_Rd_123_Gelaagd(const STR_PROFIEL_GEG* PG, const STR_INVOER_GEG* IG,
                                                        STR_RESULTATEN* RES, int16_t iSnede1, int32_t soort,
                                                        float chi_fi, float fy, float Gamma_M_fi);
KR_CAPI float EN3_P12_4_2_3_3_h1_MomCap12_Gelaagd(const STR_PROFIEL_GEG* PG, const STR_INVOER_GEG* IG,
                                                  const STR_KRACHTEN* KR, STR_RESULTATEN* RES, int16_t iSnede1,
                                                  float M_Rd, float Gamma_M0, float Gamma_M_fi);
KR_CAPI float EN3_P12_4_2_3_4_h1_MomCap3_Gelaagd(const STR_PROFIEL_GEG* PG, const STR_INVOER_GEG* IG,
                                                 const STR_KRACHTEN* KR, STR_RESULTATEN* RES, int16_t iSnede1,
                                                 float Gamma_M0, float Gamma_M_fi);
KR_CAPI float EN3_P12_4_2_3_4_h2_frm_4_18_MomCap3_NonUniform_Gelaagd(const STR_PROFIEL_GEG* PG,
                                                                     const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR,
                                                                     STR_RESULTATEN* RES, int16_t iSnede1, float M_Rd,
                                                                     float Gamma_M0, float Gamma_M_fi, float kappa1,
                                                                     float kappa2);
KR_CAPI float EN3_P12_4_2_3_3_h4_frm_4_11_Gelaagd(const STR_PROFIEL_GEG* PG, const STR_INVOER_GEG* IG,
                                                  const STR_KRACHTEN* KR, STR_RESULTATEN* RES, int16_t iSnede1,
                                                  float chi_LT_fi, float fy, float Gamma_M_fi);
KR_CAPI float EN3_P12_4_2_3_4_h3_frm_4_19_Gelaagd(const STR_PROFIEL_GEG* PG4, const STR_INVOER_GEG* IG,
                                                  const STR_KRACHTEN* KR, STR_RESULTATEN* RES, int16_t iSnede1,
                                                  float chi_LT_fi, float fy, float Gamma_M_fi);
// Direction 2: the web parts, otherwise the other parts; at least 0.001.
KR_CAPI float EN3_P12_4_2_3_3_h6_DwkCap12_Gelaagd(const STR_PROFIEL_GEG* PG, const STR_INVOER_GEG* IG,
                                                  STR_RESULTATEN* RES, int16_t iSnede1, int32_t richting);
KR_CAPI float EN3_P12_4_2_3_4_h4_DwkCap3_4_Gelaagd(const STR_PROFIEL_GEG* PG, const STR_INVOER_GEG* IG,
                                                   STR_RESULTATEN* RES, int16_t iSnede1, int32_t klasse);
KR_CAPI float EN3_P12_4_2_3_4_h4_DwkCap3_Gelaagd(const STR_PROFIEL_GEG* PG, const STR_INVOER_GEG* IG,
                                                 STR_RESULTATEN* RES, int16_t iSnede1);
KR_CAPI float EN3_P12_4_2_3_4_h4_DwkCap4_Gelaagd(const STR_PROFIEL_GEG* PG, const STR_INVOER_GEG* IG,
                                                 STR_RESULTATEN* RES, int16_t iSnede1);

// ---- interaction (4.2.3.5) -----------------------------------------------------------------------
// The values of the stability check at a section that the interaction in fire reads, and the
// values it writes (Figure 4.2 and the interaction factors).
struct STR_TUSRES_BRAND_INTERACTIE {
    float N;              // normal force, negative in compression [N]
    float chi_y_fi;       // flexural buckling in fire about y
    float chi_z_fi;       // and about z
    float lambda_y_T20;   // relative slenderness about y at 20 C
    float lambda_z_theta; // relative slenderness about z in fire
    float chi_LT_fi;      // lateral-torsional buckling in fire
    float DeltaM[2];      // Figure 4.2, y and z
    float MQ[2];
    float beta_M[2];
    float beta_M_LT;
    float mu_LT, mu_y, mu_z;
    float k_LT, k_y, k_z;
};

// Figure 4.2: beta_M of direction 1 (y) or 2 (z) from the moments at the member's sections and
// the loads at the 1-based section; out M_Q, out beta_M (and Delta M when asked).
KR_CAPI void EN3_P12_4_2_3_5_h1_Figuur_4_2(const STR_STL_ALGEMEEN* SA, const STR_KRACHTEN* KR, float extraMoment,
                                           int32_t richting, int16_t iSnede1, float* MQ, float* beta_M,
                                           float* DeltaM);
// (4.21a) to (4.21d) at the 1-based section: two entries in the unity-check list; the result of
// KRSTL_SetKipKnikResMode(-1).
KR_CAPI int32_t EN3_P12_4_2_3_5_h1_ToetsInteractie(const STR_STL_ALGEMEEN* SA, const STR_PROFIEL_GEG* PG,
                                                   const STR_PROFIEL_GEG* PG4, const STR_MATERIAAL_GEG* MG,
                                                   const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR,
                                                   const STR_BELASTINGSOORT* BEL, STR_TUSRES_BRAND_INTERACTIE* tus,
                                                   int16_t* nuc, STR_UNITY_CHECK** uc, int16_t iSnede1);
