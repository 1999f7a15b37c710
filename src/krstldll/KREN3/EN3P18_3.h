// Clause functions of EN 1993-1-8 chapters 1 to 3: the chord stress ratio of tube joints, end and
// edge distances and spacings, the resistances of one bolt (Table 3.4) with their reductions, the
// long-joint factor, block tearing and angles connected by one leg. N, mm and N/mm2; stateless.
// Distance limits that do not apply are 9999; a unity value that cannot be formed is 999.
#pragma once

#include <cstdint>

#include "kr_export.h"

// Failure criterion, article and formula codes of these clauses.
constexpr int32_t BEZWCRIT_NETTO_DOORSNEDE_HOEKSTAAL = 86;  // net section of an angle
constexpr int32_t ART_3_10_2_h2 = 44309;                    // block tearing, concentric
constexpr int32_t ART_3_10_2_h3 = 44315;                    // block tearing, eccentric
constexpr int32_t FRM_3_10_2_h2 = 44488;
constexpr int32_t FRM_3_10_2_h3 = 44489;
constexpr int32_t FRM_3_11 = 44490;
constexpr int32_t FRM_3_12 = 44491;
constexpr int32_t FRM_3_13 = 44492;
constexpr int32_t FRM_3_6_1_h10 = 44494;  // single-bolt lap joint

// ---- chapter 1 ----------------------------------------------------------------------------------
// 1.5(5): n (or np) = -Sigma0Ed / fy0 / GammaM5; compression is negative in the input, so n > 0
// for a chord in compression.
KR_CAPI float EN3_P18_1_5_h5_Bep_n_of_np(float Sigma0Ed, float fy0, float GammaM5);

// ---- 3.1.1(3) and 3.5 ------------------------------------------------------------------------------
// 3.1.1(3): fyb and fub of a bolt grade by the national annex (forwarded); 1 when allowed.
KR_CAPI int32_t EN3_P18_3_1_1_h3(float BoutSterkteKlasse, float* f_y_b_rep, float* f_t_b_rep);
// 3.5(1), Table 3.3: the least and largest end distance e1, edge distance e2 and spacings p1 (s1)
// and p2 (s2) for hole diameter d_g_nom and the thinnest part t; MilieuCorrosief 1 exposed to
// weather or corrosion, DrukTrek 1 compression or 2 tension. In compression e2max and s1max are
// limited further by the local-buckling limits e2plooi and s1plooi; e1plooi, s2plooi and
// BuitensteBoutrij change nothing.
KR_CAPI void EN3_P18_3_5_h1_Tabel_3_3(float d_g_nom, float t, int32_t MilieuCorrosief, int32_t DrukTrek,
                                      int32_t BuitensteBoutrij, float e1plooi, float e2plooi, float s1plooi,
                                      float s2plooi, float* e1min, float* e1max, float* e2min, float* e2max,
                                      float* s1min, float* s1max, float* s2min, float* s2max);

// ---- 3.6.1, Table 3.4 ------------------------------------------------------------------------------
// All resistances of one bolt in clearance holes. GeroldOfGesneden 1 rolled, 2 cut, 3 cut to
// EN 1090; KeuzeKrachtsRichting 1 exchanges the directions (e1 with e2, p1 with p2), 2 takes the
// lesser of each pair for both; eindBout 1 for an end bolt in the load direction, randBout 1 for
// an edge bolt. dm is the mean of the across-flats and across-corners width of head or nut; A the
// shank area, As the tensile stress area; fu and t of the plate. BoutSoort and fyb are not used.
// Out: FvRd through the shank and through the thread, the bearing resistance after the clearance
// rule of 3.6.1(5), Fb,Rd, Ft,Rd, Bp,Rd, the flag that k1 is governed by the distances
// (k1 < 2.499), alpha_b, k1, alpha_v of the thread, alpha_v_red_2, alpha_v_red_3, beta_p (1.0:
// packing plates are not reduced here) and k2.
KR_CAPI void EN3_P18_3_6_1_h1_Tabel_3_4_Boutcapaciteiten(
    int32_t BoutSoort, int32_t GeroldOfGesneden, int32_t KeuzeKrachtsRichting, int32_t eindBout, int32_t randBout,
    float d, float d0, float dm, float e1, float e2, float p1, float p2, float BoutKwal, float fyb, float fub, float A,
    float As, float fu, float t, float Gamma_M2, float* FvRd_schacht, float* FvRd_draad, float* FbRd_gatspeling,
    float* FbRd, float* FtRd, float* BpRd, int32_t* k1_door_afstanden, float* alpha_b, float* k1, float* alpha_v,
    float* alpha_v_red_2, float* alpha_v_red_3, float* beta_p, float* k2);
// Table 3.4: alpha_v, 0.6 when the shear plane passes the unthreaded shank (flag not 0), otherwise
// 0.6 for 4.6, 5.6 and 8.8, 0.5 for 4.8, 5.8, 6.8 and 10.9 and 0 for another grade.
KR_CAPI float EN3_P18_3_6_1_h1_Tabel_3_4_alpha_v(float BoutSterkteKlasse, int32_t bIsSteeldoorsnede);
// 3.6.1(3): 0.85 for cut threads (2), else 1.0.
KR_CAPI float EN3_P18_3_6_1_h3_alpha_v_red_2(int32_t GeroldOfGesneden);
// 3.6.1(5): 0.85 for M12 and M14 in holes with 2 mm clearance of grades 4.8, 5.8, 6.8, 8.8 and
// 10.9, else 1.0.
KR_CAPI float EN3_P18_3_6_1_h5_alpha_v_red_3(float BoutSterkteKlasse, float d, float d0);
// 3.6.1(5): the bearing resistance of M12 and M14 in holes with 2 mm clearance limited to the
// shear resistances (through the shank FvRd_b, then through the thread FvRd_bs).
KR_CAPI float EN3_P18_3_6_1_h5_gatspeling(float d, float d0, float FvRd_b, float FvRd_bs, float FbRd_ongered);
// Table 3.4: Fv,Rd = alpha_v_red_2 alpha_v_red_3 beta_p alpha_v fub A / gamma_M2.
KR_CAPI float EN3_P18_3_6_1_h1_Tabel_3_4_FvRd(float fub, float Gamma_M2, float A, float alpha_v, float alpha_v_red_2,
                                              float alpha_v_red_3, float beta_p);
// Table 3.4: k2 = 0.9 (bolts without countersunk heads).
KR_CAPI float EN3_P18_3_6_1_h1_Tabel_3_4_k2();
// Table 3.4: Ft,Rd = alpha_v_red_2 k2 fub As / gamma_M2.
KR_CAPI float EN3_P18_3_6_1_h1_Tabel_3_4_FtRd(float fub, float Gamma_M2, float As, float k2, float alpha_v_red_2);
// Table 3.4: Bp,Rd = alpha_v_red_2 0.6 pi dm tp fu / gamma_M2.
KR_CAPI float EN3_P18_3_6_1_h1_Tabel_3_4_BpRd(float dm, float tp, float fu, float Gamma_M2, float alpha_v_red_2);
// Table 3.4: Fb,Rd = k1 alpha_b fu d t / gamma_M2.
KR_CAPI float EN3_P18_3_6_1_h1_Tabel_3_4_FbRd(float fu, float Gamma_M2, float d, float t, float k1, float alpha_b);
// Table 3.4, combined shear and tension: the largest shear force beside the tension Ftsd,
// max(0, (1 - Ftsd / (1.4 Ftud)) Fvud); 0 without a tension resistance.
KR_CAPI float EN3_P18_3_6_1_h1_Tabel_3_4_MaxDwarskracht(float Ftsd, float Ftud, float Fvud);
// Table 3.4, combined shear and tension: |Fvsd / Fvud| + |Ftsd / (1.4 Ftud)|; 999 without both
// resistances.
KR_CAPI float EN3_P18_3_6_1_h1_Tabel_3_4_InteractieToets(float Ftsd, float Ftud, float Fvsd, float Fvud);
// 3.6.1(10): the bearing resistance of a single bolt in a lap joint, 1.5 fu d t / gamma_M2.
KR_CAPI void EN3_P18_3_6_1_h10_FcudEenBout(float t, float d, float fu, float GammaM2, float* FcudEenBout,
                                           int32_t* formule);
// 3.6.1(12): beta_p = min(9 d / (8 d + 3 tp), 1.0) of packing plates of thickness tp.
KR_CAPI float EN3_P18_3_6_1_h12_beta_p(float d, float tp);

// ---- 3.8 -----------------------------------------------------------------------------------------
// 3.8(1): the long-joint factor beta_Lf = 1 - (Lj - 15 d) / (200 d), within 0.75 .. 1.0.
KR_CAPI float EN3_P18_3_8(float d, float Lj);

// ---- 3.10.2 block tearing ---------------------------------------------------------------------------
// 3.10.2(2), formula 3.9: Veff,1,Rd = fu Ant / gamma_M2 + (1 / sqrt 3) fy Anv / gamma_M0 with the
// unity value |Vsd| / Veff,1,Rd (999 without a resistance), article 44309 and formula 44488.
KR_CAPI void EN3_P18_3_10_2_h2(float fu, float GammaM2, float Ant, float fy, float GammaM0, float Anv, float Vsd,
                               float* Veff_1_Rd, float* uc, int32_t* art, int32_t* frm);
// 3.10.2(3), formula 3.10: Veff,2,Rd = 0.5 fu Ant / gamma_M2 + (1 / sqrt 3) fy Anv / gamma_M0;
// article 44315 and formula 44489.
KR_CAPI void EN3_P18_3_10_2_h3(float fu, float GammaM2, float Ant, float fy, float GammaM0, float Anv, float Vsd,
                               float* Veff_2_Rd, float* uc, int32_t* art, int32_t* frm);
// 3.10.2: block tearing of a bolt group with m holes along direction 1 and n along direction 2,
// under F1 (along direction 1; only a force below -0.05 counts) and F2 (along direction 2, the
// eccentric case). L1 and L2 are the tearing lengths, L1min and L1plus the extra lengths of the
// eccentric case on the negative and the positive side (zijde -1 or +1). Out: gamma_M0 and gamma_M2,
// Ant and Anv of the eccentric case, the resistance in the load direction (the interaction line
// between both resistances), the combined unity value and the codes of the governing case.
// Returns the combined unity value.
KR_CAPI float EN3_P18_3_10_2(float fu, float fy, float t, float d0, int16_t m, int16_t n, float L1, float L1min,
                             float L2, float L1plus, float F2, float F1, int32_t zijde, float* GammaM0,
                             float* GammaM2, float* Ant, float* Anv, float* Capaciteit, float* uc, int32_t* art,
                             int32_t* frm);

// ---- 3.10.3 angles connected by one leg ----------------------------------------------------------------
// Table 3.8: beta_2 (0.4 .. 0.7) and beta_3 (0.5 .. 0.7) for the pitch p1 (fS1) and hole d0 (fDgnom).
KR_CAPI float EN3_P11_3_10_3_h2_Tabel_3_8_Beta2(float fS1, float fDgnom);
KR_CAPI float EN3_P11_3_10_3_h2_Tabel_3_8_Beta3(float fS1, float fDgnom);
// Formula 3.11 (one bolt): Nu,Rd = 2.0 (e2 - 0.5 d0) t fu / gamma_M2.
KR_CAPI void EN3_P18_3_10_3_h2_frm_3_11(float e2, float d0, float t, float fu, float GammaM2, float* Ntud,
                                        int32_t* criterium, int32_t* formule);
// Formula 3.12 (two bolts): Nu,Rd = beta_2 Anet fu / gamma_M2.
KR_CAPI void EN3_P18_3_10_3_h2_frm_3_12(float beta2, float Anet, float fu, float GammaM2, float* Ntud,
                                        int32_t* criterium, int32_t* formule);
// Formula 3.13 (three or more bolts): Nu,Rd = beta_3 Anet fu / gamma_M2.
KR_CAPI void EN3_P18_3_10_3_h2_frm_3_13(float beta3, float Anet, float fu, float GammaM2, float* Ntud,
                                        int32_t* criterium, int32_t* formule);
