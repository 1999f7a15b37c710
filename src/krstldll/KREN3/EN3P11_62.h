// EN 1993-1-1 6.2: resistance of cross-sections. The resistances of one section of a member
// (tension, compression, bending, shear, torsion), the checks that turn them into unity checks,
// the stress combinations of 6.2.1 and the interactions of 6.2.8 to 6.2.10, and the section
// checks per action that the strength procedure calls.
//
// Sections are numbered from 1 (s); a 0-based section index is called d. Direction 1 is the
// y direction (My with Vz), 2 the z direction (Mz with Vy). The shear-area functions take the
// shear direction itself: 2 for Vz (along the web of an I-section), 1 for Vy. Every check adds
// its entries to the member's unity-check list (*nuc entries at *UC).
#pragma once

#include <cstdint>

#include "StlStaal.h"

// ---- formula functions ------------------------------------------------------------------------

// 6.2.3 and 6.2.4: A fy / gamma_M0 (class 4: Aeff fy or A sigma_plooi); 0 when gamma_M0 is not
// above 0.001.
KR_CAPI float EN3_P11_6_2_3_TrekCapDrsn(float A, float fy, float Gamma_M0);
KR_CAPI float EN3_P11_6_2_4_DrukCapDrsn123(float A, float fy, float Gamma_M0);
KR_CAPI float EN3_P11_6_2_4_DrukCapDrsn4Eff(float A_eff, float fy, float Gamma_M0);
KR_CAPI float EN3_P11_6_2_4_DrukCapDrsn4Sp(float A, float sigma_plooi, float Gamma_M0);
// 6.2.3(2)b, formula 6.7: Nu,Rd = 0.9 Anet fu / gamma_M2 (0.001 when gamma_M2 is 0); formula 44405.
KR_CAPI void EN3_P11_6_2_3_h2b_frm_6_7(float A_net, float fu, float Gamma_M2, float* NuRd, int32_t* formule);
// Formulas 6.5 and 6.9: NEd / NRd; 999 when NRd is not above 0.001.
KR_CAPI float EN3_P11_6_2_3_frm_6_5(float NEd, float NtRd);
KR_CAPI float EN3_P11_6_2_4_frm_6_9(float NEd, float NcRd);
// Formulas 6.13 to 6.15: W fy / gamma_M0; 0 when gamma_M0 is not above 0.001.
KR_CAPI float EN3_P11_6_2_5_frm_6_13(float Wpl, float fy, float Gamma_M0);
KR_CAPI float EN3_P11_6_2_5_frm_6_14(float Wel, float fy, float Gamma_M0);
KR_CAPI float EN3_P11_6_2_5_frm_6_15(float Weff, float fy, float Gamma_M0);
// Formula 6.12: MEd / Mc,Rd; 999 when Mc,Rd is not above 0.001.
KR_CAPI float EN3_P11_6_2_5_frm_6_12(float MEd, float McRd);
// 6.2.5(4), formula 6.16: (Af fy / gamma_M0) / (0.9 Af,net fu / gamma_M2).
KR_CAPI float EN3_P11_6_2_5_h4_frm_6_16(float Af, float fy, float Gamma_M0, float Af_net, float fu, float Gamma_M2);
// 6.2.6(2): the design shear strength fyd / sqrt(3).
KR_CAPI float EN3_P11_6_2_6_h2_max_schuifsp(float fyd);
// Formula 6.18: Av (fy / sqrt(3)) / gamma_M0; 0 when gamma_M0 is not above 0.001.
KR_CAPI float EN3_P11_6_2_6_h2_frm_6_18(float Av, float fy, float Gamma_M0);
// Formula 6.17: |VEd| / Vc,Rd (the callers guard a zero resistance).
KR_CAPI float EN3_P11_6_2_6_h1_frm_6_17(float VEd, float VRd);
// Formula 6.1 with f = fy / gamma_M0: uc = |(sx/f)^2 + (sz/f)^2 - (sx/f)(sz/f) + 3 (tau/f)^2| and
// sigmaVgl = f uc; both 999 when fy or gamma_M0 is not positive.
KR_CAPI void EN3_P11_6_2_1_frm_6_1(float sigmaX, float sigmaZ, float tau, float fy, float Gamma_M0, float* sigmaVgl,
                                   float* uc);

// ---- 6.2.3 and 6.2.4: tension and compression -----------------------------------------------

// Nt,Rd = min(Npl,Rd, Nu,Rd); Nu,Rd only when the profile has holes (more than 0.01 mm2).
KR_CAPI float EN3_P11_6_2_3_TrekCap(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                    STR_INVOER_GEG* IG, STR_RESULTATEN* RES, int16_t s);
// Npl,Rd, the fire value of EN 1993-1-2 4.2.3.1 when it is smaller. RES may be null.
KR_CAPI float EN3_P11_6_2_3_h2a_TrekCap_Pl(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                          STR_INVOER_GEG* IG, STR_RESULTATEN* RES, int16_t s);
// Nu,Rd of the net section.
KR_CAPI float EN3_P11_6_2_3_h2b_TrekCap_Hole(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                            STR_INVOER_GEG* IG, int16_t s);
// Nc,Rd by the section's class, the fire value of EN 1993-1-2 4.2.3.2 when it is smaller. RES may
// be null.
KR_CAPI float EN3_P11_6_2_4_DrukCap(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                    STR_INVOER_GEG* IG, STR_RESULTATEN* RES, int16_t s);
// The tension and compression checks (formulas 6.5 and 6.9), followed by the combination with
// shear and torsion, whose result they return.
KR_CAPI int32_t EN3_P11_6_2_3_TrekToets(const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                        STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                        STR_BELASTINGSOORT* BEL, int16_t s, STR_RESULTATEN* RES, int16_t* nuc,
                                        STR_UNITY_CHECK** UC);
KR_CAPI int32_t EN3_P11_6_2_4_DrukToets(const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                        STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                        STR_BELASTINGSOORT* BEL, int16_t s, STR_RESULTATEN* RES, int16_t* nuc,
                                        STR_UNITY_CHECK** UC);

// ---- 6.2.5: bending ---------------------------------------------------------------------------

// Mc,Rd about the direction: plastic for class 1 and 2, elastic for 3, effective for 4. mode 1
// allows the reduction of an integrated floor beam (with KR and RES given, which may be null).
KR_CAPI float EN3_P11_6_2_5_MomCap(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                   STR_INVOER_GEG* IG, int16_t s, int32_t mode, STR_KRACHTEN* KR,
                                   STR_RESULTATEN* RES, int32_t richting);
// The class-specific resistances; `reduced` is the reduced section of an integrated beam or null,
// used when useReduced is 1.
KR_CAPI float EN3_P11_6_2_5_MomCap_Pl(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, const STR_PROFIEL_GEG* reduced,
                                      STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                      STR_RESULTATEN* RES, int16_t s, int32_t richting, int32_t useReduced);
KR_CAPI float EN3_P11_6_2_5_MomCap_El(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, const STR_PROFIEL_GEG* reduced,
                                      STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                      STR_RESULTATEN* RES, int16_t s, int32_t richting, int32_t useReduced);
KR_CAPI float EN3_P11_6_2_5_MomCap_Eff(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, const STR_PROFIEL_GEG* reduced,
                                       STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                       STR_RESULTATEN* RES, int16_t s, int32_t richting, int32_t useReduced);
// The bending check (formula 6.12), followed by the combination with torsion, whose result it returns.
KR_CAPI int32_t EN3_P11_6_2_5_Toets(const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                    STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                    STR_BELASTINGSOORT* BEL, STR_RESULTATEN* RES, int16_t s, int32_t richting,
                                    int16_t* nuc, STR_UNITY_CHECK** UC);

// ---- 6.2.6: shear -----------------------------------------------------------------------------

// Vpl,Rd in the direction (class 1, 2) or its elastic counterpart (class 3, 4). RES may be null.
KR_CAPI float EN3_P11_6_2_6_DwkCap(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                   STR_INVOER_GEG* IG, STR_RESULTATEN* RES, int16_t s, int32_t richting);
// The shear check (formula 6.17); *uc gets the unity value, which is not listed when suppress is
// non-zero.
KR_CAPI int32_t EN3_P11_6_2_6_Toets(const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                    STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                    STR_BELASTINGSOORT* BEL, STR_RESULTATEN* RES, int16_t s, int32_t richting,
                                    int16_t* nuc, STR_UNITY_CHECK** UC, float* uc, int32_t suppress);
// 6.2.6(3): the shear area Av (mode 2 for the resistances); at least 1e-6.
KR_CAPI float EN3_P11_6_2_6_h3_Av(STR_PROFIEL_GEG* PG, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, int16_t s,
                                  int32_t afschuifRichting, int32_t mode);
// 6.2.6(4): the elastic equivalent area (the area that gives the largest shear stress).
KR_CAPI float EN3_P11_6_2_6_h5_Aw(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                  STR_INVOER_GEG* IG, int16_t s, int32_t afschuifRichting, int32_t mode);
// t I / S of rolled and plate profiles for the 0-based profile and section.
KR_CAPI float EN3_P11_6_2_6_h4(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_INVOER_GEG* IG,
                               int32_t afschuifRichting, int16_t iProf, int16_t iDrsn);

// ---- 6.2.7: torsion and the stress combinations -------------------------------------------------

// alpha_T, the St. Venant share of the torsional moment, from beta_T.
KR_CAPI float EN3_P11_6_2_7_Bep_Alpha_T(int16_t profielType, float betaT);
// beta_T = length sqrt(G It / (E Iw)), at least 0.001.
KR_CAPI float EN3_P11_6_2_7_Bep_Beta_T(float E, float G, double It, double Iw, float lengte);
// The torsional moment of the member: the largest magnitude and the range over the sections.
KR_CAPI void EN3_P11_6_2_7_Bep_Mxsd(const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR, float* MxMax, float* MxRange);
// The torsion-loaded length of a member with a cantilever, and the distance p of the section.
KR_CAPI void EN3_P11_6_2_7_Bep_Longest_wr(const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR, float x, float MxLimit,
                                          float* p, float* lengte);
// beta_T, alpha_T and the bimoment B of the 0-based profile and material.
KR_CAPI void EN3_P11_6_2_7_Bep_BiMoment(STR_PROFIEL_GEG* PG, STR_MATERIAAL_GEG* MG, const STR_INVOER_GEG* IG,
                                        const STR_KRACHTEN* KR, int16_t iProf, int16_t iMat, int32_t iVormig,
                                        float MxRange, float lengte, float p, float* betaT, float* alphaT, float* B);
// Torsion parameters and the St. Venant, warping and bimoment resistances into RES (mode 2: elastic).
KR_CAPI void EN3_P11_6_2_7_B(STR_PROFIEL_GEG* PG, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, int16_t s, float lengte,
                             STR_RESULTATEN* RES, int32_t mode);
// The three torsion unity checks of section s; writes the bimoment into KR_D.
KR_CAPI void EN3_P11_6_2_7_Trd_Uc(const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG, STR_MATERIAAL_GEG* MG,
                                  STR_INVOER_GEG* IG, STR_KRACHTEN* KR, int16_t s, STR_RESULTATEN* RES,
                                  int32_t iVormig, float* ucT, float* ucW, float* ucB, int32_t mode);
// The torsion check of section index d (mode 0 lists it; other modes only compute, mode 2 with
// elastic resistances); -1 in the three values when the profile admits no torsion check.
KR_CAPI int32_t EN3_P11_6_2_7_Trd(const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG, STR_MATERIAAL_GEG* MG,
                                  STR_INVOER_GEG* IG, STR_KRACHTEN* KR, int16_t d, STR_RESULTATEN* RES, int16_t* nuc,
                                  STR_UNITY_CHECK** UC, float* ucT, float* ucW, float* ucB, int32_t mode);
// 6.2.7(9): Vpl,T,Rd in the direction.
KR_CAPI float EN3_P11_6_2_7_VplTrd(const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                   STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR, int16_t s,
                                   STR_RESULTATEN* RES, int16_t* nuc, STR_UNITY_CHECK** UC, int32_t richting);
// Normal force with shear and torsion, after a tension or compression check of unity ucN.
KR_CAPI int32_t EN3_P11_6_2_CombWrDwkr(const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                       STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                       STR_BELASTINGSOORT* BEL, int16_t s, STR_RESULTATEN* RES, int16_t* nuc,
                                       STR_UNITY_CHECK** UC, float ucN);
// A normal stress and two shear stresses [N/mm2] together with the torsion stresses (6.1), or
// the linear N+M interaction without shear; the force flags make it run without torsion.
KR_CAPI int32_t EN3_P11_6_2_CombTorsie(const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                       STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                       STR_BELASTINGSOORT* BEL, int16_t s, float sigma, float tau1, float tau2,
                                       STR_RESULTATEN* RES, int16_t* nuc, STR_UNITY_CHECK** UC, int32_t force1,
                                       int32_t force2);
// The yield criterion of 6.2.1 for the section treated as at least class 3.
KR_CAPI int32_t EN3_P11_6_2_1_Toets(const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                    STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                    STR_BELASTINGSOORT* BEL, STR_RESULTATEN* RES, int16_t s, int16_t* nuc,
                                    STR_UNITY_CHECK** UC, int32_t force);

// ---- 6.2.1(5): elastic verification ----------------------------------------------------------------

// 1 when the detailed elastic check is wanted for the profile type: a doubly symmetric I-shape
// and the choice in the basic data.
KR_CAPI int32_t IsGedetailleerdeElastischeToetsingGewenst(const STR_BASIS_GEG* BG, int16_t profielType);
// The elastic check: the detailed point check for I (doubly symmetric), L, T and U shapes, the
// simple one for others; an integrated floor beam gets no check (the result is then the shape test).
KR_CAPI int32_t EN3_P11_6_2_1_ElastischeToetsing(const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                                 STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                                 STR_RESULTATEN* RES, int16_t s, int16_t* nuc, STR_UNITY_CHECK** UC);
// The point checks (the number of points is returned).
KR_CAPI int32_t EN3_P11_6_2_1_ElastischeToetsing_Gedetailleerd(STR_PROFIEL_GEG* PG, STR_MATERIAAL_GEG* MG,
                                                               STR_INVOER_GEG* IG, STR_KRACHTEN* KR, int16_t s,
                                                               int16_t* nuc, STR_UNITY_CHECK** UC);
KR_CAPI int32_t EN3_P11_6_2_1_ElastischeToetsing_I_vormig(STR_PROFIEL_GEG* PG, STR_MATERIAAL_GEG* MG,
                                                          STR_INVOER_GEG* IG, STR_KRACHTEN* KR, int16_t s,
                                                          int16_t* nuc, STR_UNITY_CHECK** UC);
// The check at the torsion-free corner stresses.
KR_CAPI int32_t EN3_P11_6_2_1_ElastischeToetsing_Simpel(STR_PROFIEL_GEG* PG, STR_MATERIAAL_GEG* MG,
                                                        STR_INVOER_GEG* IG, STR_KRACHTEN* KR, int16_t s, int16_t* nuc,
                                                        STR_UNITY_CHECK** UC);

// ---- 6.2.8 to 6.2.10: combined actions ----------------------------------------------------------

// Bending with shear, both directions.
KR_CAPI int32_t EN3_P11_6_2_8_Toets(const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                    STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                    STR_BELASTINGSOORT* BEL, STR_RESULTATEN* RES, int16_t s, int16_t* nuc,
                                    STR_UNITY_CHECK** UC);
// The shear reduction rho and the reduced moment resistance of the direction, with the codes of
// the entry.
KR_CAPI int32_t EN3_P11_6_2_8_Cap(const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                  STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_BELASTINGSOORT* BEL,
                                  STR_RESULTATEN* RES, int16_t* nuc, STR_UNITY_CHECK** UC, int16_t s, int32_t richting,
                                  float* rho, float* M_V_Rd, int32_t* norm, int32_t* artikel, int32_t* formule);
// Bending with axial force by class, then with torsion; the flag enables the Dutch-annex rule
// NB.33 for circular hollow sections.
KR_CAPI int32_t EN3_P11_6_2_9_Toets(const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                    STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                    STR_BELASTINGSOORT* BEL, STR_RESULTATEN* RES, int16_t s, uint8_t vlag,
                                    int16_t* nuc, STR_UNITY_CHECK** UC);
// 6.2.9.1 (plastic) with the shear reductions rho per direction, listed under `artikel`.
KR_CAPI int32_t EN3_P11_6_2_9_1_Toets(const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                      STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                      STR_BELASTINGSOORT* BEL, STR_RESULTATEN* RES, int16_t s, uint8_t vlag,
                                      int32_t artikel, const float rho[2], int16_t* nuc, STR_UNITY_CHECK** UC);
// 6.2.9.2 (elastic) and 6.2.9.3 (class 4).
KR_CAPI int32_t EN3_P11_6_2_9_2_Toets(const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                      STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                      STR_BELASTINGSOORT* BEL, STR_RESULTATEN* RES, int16_t s, int16_t* nuc,
                                      STR_UNITY_CHECK** UC);
KR_CAPI int32_t EN3_P11_6_2_9_3_Toets(const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                      STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                      STR_BELASTINGSOORT* BEL, STR_RESULTATEN* RES, int16_t s, int16_t* nuc,
                                      STR_UNITY_CHECK** UC);
// Bending with shear and axial force.
KR_CAPI int32_t EN3_P11_6_2_10_Toets(const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                     STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                     STR_BELASTINGSOORT* BEL, STR_RESULTATEN* RES, int16_t s, uint8_t vlag,
                                     int16_t* nuc, STR_UNITY_CHECK** UC);

// The torsion-free stresses of section s with the 0-based profile: N/A, My/w[0], -My/wn[0],
// Mz/wn[1] and -Mz/w[1].
void KRSTL_Bep_Spanningen_ZonderTorsie(const STR_PROFIEL_GEG* PG, const STR_KRACHTEN* KR, int16_t s, int16_t iProf,
                                       float* sN, float* s1, float* s2, float* s3, float* s4);
// The governing stress point of a profile type with the five stresses divided by f: its axial
// part, its two bending parts and the magnitude of their sum (count 3; all 0 when no point has a
// stress).
void KRSTL_Bep_MaxPuntSpanning(float f, float sN, float s1, float s2, float s3, float s4, int16_t profielType,
                               int32_t* aantal, float* deelN, float* deelMy, float* deelMz, float* max);

// ---- section checks per action --------------------------------------------------------------------

KR_CAPI void EN3_P11_6_2_Trek(const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                              STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_BELASTINGSOORT* BEL,
                              int16_t d, STR_RESULTATEN* RES, int16_t* nuc, STR_UNITY_CHECK** UC);
KR_CAPI void EN3_P11_6_2_Druk(const STR_STL_ALGEMEEN* SA, const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG,
                              STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                              STR_BELASTINGSOORT* BEL, int16_t d, STR_RESULTATEN* RES, int16_t* nuc,
                              STR_UNITY_CHECK** UC);
// first: the first section of the current range (the lateral-torsional buckling check runs only
// there); state: the two floats of the Dividared buckling state.
KR_CAPI void EN3_P11_6_2_Buiging(const STR_STL_ALGEMEEN* SA, const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG,
                                 STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                 STR_BELASTINGSOORT* BEL, int16_t d, int16_t first, float* state,
                                 STR_RESULTATEN* RES, int16_t* nuc, STR_UNITY_CHECK** UC);
KR_CAPI void EN3_P11_6_2_Int_NM(const STR_STL_ALGEMEEN* SA, const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG,
                                STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                STR_BELASTINGSOORT* BEL, int16_t d, int16_t first, float* state, STR_RESULTATEN* RES,
                                int16_t* nuc, STR_UNITY_CHECK** UC);
// The member check of a castellated beam in compression and bending, and its direction factors.
void EN3_P11_6_2_Int_NM_Raat(const STR_STL_ALGEMEEN* SA, const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG,
                             STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                             STR_RESULTATEN* RES, int16_t* nuc, STR_UNITY_CHECK** UC);
void EN3_P11_6_2_Bep_Richtingsfactoren(const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR, STR_RESULTATEN* RES);
