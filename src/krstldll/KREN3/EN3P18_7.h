// Clause functions of EN 1993-1-8 chapter 7: welded joints of hollow-section lattice girders. The
// general limits of 7.1, the ranges of validity (Tables 7.8, 7.9, 7.20), the chord and brace
// factors, and one function per failure mode and table. The 7.1.1(4) factor and the Table 7.13
// effective width are declared with the welds (EN3P18.h), which this header brings along.
//
// Angles enter as sin(theta). A capacity function returns its design resistance with the failure
// criterion and the formula code; with the round-brace flag set (a circular brace on a
// rectangular chord) the resistance is multiplied by pi/4. 1e15 marks a mode that does not apply.
// The range functions give -1e15 and 1e15 for an absent lower and upper limit; with the class
// flag 1 the upper limit is the largest cross-section class (1 or 2) instead of a ratio.
// Joint types: 11 T or Y, 12 X, 15 K or N with gap, 16 K or N with overlap. Profile types: 11
// circular and 12 rectangular hollow section.
#pragma once

#include <cstdint>

#include "EN3P18.h"
#include "kr_export.h"

struct STR_PROFIEL_GEG;

// Failure criteria (VRB_BEZWIJKCRITERIUM) of the hollow-section joints.
constexpr int32_t BEZWCRIT_CHORD_FACE = 62;
constexpr int32_t BEZWCRIT_CHORD_SHEAR = 63;
constexpr int32_t BEZWCRIT_PUNCHING_SHEAR = 64;
constexpr int32_t BEZWCRIT_SIDE_WALL_BUCKLING = 65;
constexpr int32_t BEZWCRIT_CHORD_WEB_YIELDING = 66;
constexpr int32_t BEZWCRIT_CHORD_WEB_STABILITY = 67;
constexpr int32_t BEZWCRIT_BRACE_FAILURE = 71;
constexpr int32_t BEZWCRIT_CHORD_FACE_3_STAVEN = 73;
// Article codes of the ranges of validity and of the overlap rule.
constexpr int32_t ART_TABEL_7_8 = 44357;
constexpr int32_t ART_TABEL_7_9 = 44358;
constexpr int32_t ART_TABEL_7_20 = 44369;
constexpr int32_t ART_7_1_2_h7 = 44381;

// ---- limits of 7.1.1 and 7.1.2 -----------------------------------------------------------------------
KR_CAPI float EN3_P18_7_1_1_h5_Bep_tmin();                  // 2.5: least wall thickness
KR_CAPI float EN3_P18_7_1_1_h6_Bep_tmax();                  // 25: largest chord wall thickness
KR_CAPI int32_t EN3_P18_7_1_2_h2_Bep_MaxDrsnKlasse();       // 2: largest class of the members
KR_CAPI float EN3_P18_7_1_2_h3_Bep_MinHoek();               // 30 degrees between brace and chord
KR_CAPI float EN3_P18_7_1_2_h5_Bep_MinGap(float t1, float t2);  // t1 + t2
KR_CAPI float EN3_P18_7_1_2_h6_Bep_MinOvlPerc();            // 25 per cent
// 80 per cent when the hidden seam is welded, else 60.
KR_CAPI float EN3_P18_7_1_2_h6_Bep_MaxOvlPerc(int32_t bVerborgenNaadGelast);
// 7.1.2(7): the overlapping brace i may be the thinner one: ok 1 when tj 1.001 / fyj > ti / fyi;
// article 44381.
KR_CAPI void EN3_P18_7_1_2_h7_VoldoetOverlapping(float ti, float fyi, float tj, float fyj,
                                                 int32_t* bOverlappingOk, int32_t* iArt);

// ---- chord and brace factors -------------------------------------------------------------------------
// Table 7.2: kg of a K or N joint with gap g, at least 1e-6.
KR_CAPI float EN3_P18_7_4_2_Tabel_7_2_kg(float fGamma, float gap, float t0);
// Table 7.2: kp = 1 - 0.3 np (1 + np) for np > 0 (chord in compression), within 1e-6 .. 1.0.
KR_CAPI float EN3_P18_7_4_2_Tabel_7_2_kp(float np);
// Tables 7.10 to 7.12: kn = 1.3 - 0.4 n / beta for n > 0 (compression), within 1e-6 .. 1.0.
KR_CAPI float EN3_P18_7_5_2_1_Tabel_7_10_kn(float fN, float fBeta);
KR_CAPI float EN3_P18_7_5_2_1_Tabel_7_11_en_7_12_kn(float fN, float fBeta);
// Tables 7.11 and 7.12: be,p = min(10 / (b0 / t0) bi, bi).
KR_CAPI float EN3_P18_7_5_2_1_Tabel_7_11_en_7_12_bep(float b0, float t0, float bi);
// Tables 7.11 and 7.12: beff = min(10 / (b0 / t0) (fy0 t0) / (fyi ti) bi, bi).
KR_CAPI float EN3_P18_7_5_2_1_Tabel_7_11_en_7_12_beff(float b0, float t0, float fy0, float bi, float ti, float fyi);
// Tables 7.10, 7.21 and 7.24: be,ov = min(10 / (bj / tj) (fyj tj) / (fyi ti) bi, bi).
KR_CAPI float EN3_P18_7_5_2_1_Tabel_7_10_en_7_21_en_7_24_beov(float bj, float tj, float fyj, float bi, float ti,
                                                               float fyi);
// Table 7.12: Av = (2 h0 + alpha b0) t0.
KR_CAPI float EN3_P18_7_5_2_1_Tabel_7_12_Bep_Av(float h0, float b0, float t0, float alpha);
// Tables 7.12 and 7.21: alpha = sqrt(1 / (1 + 4 g^2 / (3 t0^2))); 0 for a circular brace.
KR_CAPI float EN3_P18_7_5_2_1_Tabel_7_12_en_7_21_Bep_alpha(int16_t ePrfType, float t0, float g);
// Table 7.21: Av = A0 - (2 - alpha) b0 tf0 + (tw + 2 r0) tf0 of an I or H chord.
KR_CAPI float EN3_P18_7_5_2_1_Tabel_7_21_Bep_Av(float A0, float b0, float tw, float tf0, float r0, float alpha);
// Table 7.21: bw = min(hi / sin + 5 (tf0 + r0), 2 ti + 10 (tf0 + r0)).
KR_CAPI float EN3_P18_7_6_Tabel_7_21_Bep_bw(float tf0, float r0, float hi, float ti, float sinThetai);
// Table 7.21: p_eff = min(tw + 2 r0 + 7 tf0 fy0 / fyi, bi + hi - 2 ti), with bi alone for an
// overlapped joint (16).
KR_CAPI float EN3_P18_7_6_Tabel_7_21_Bep_beff(int32_t eVerbType, float tw, float tf0, float r0, float fy0,
                                              float hi, float bi, float ti, float fyi);
// Utilisation abs(Njud) / (Aj fyjd) (Ai fyid) of Tables 7.10 and 7.21.
KR_CAPI float EN3_P18_7_5_2_1_Tabel_7_10_BenuttGrd(float Njud, float Aj, float fyjd, float Ai, float fyid);
KR_CAPI float EN3_P18_7_6_Tabel_7_21_BenuttGrd(float Njud, float Aj, float fyjd, float Ai, float fyid);
// Table 7.11: the buckling stress fb of the chord side wall (fy0 for a chord in tension).
KR_CAPI float EN3_P18_7_5_2_1_Tabel_7_11_fb(int32_t eVerbType, const STR_PROFIEL_GEG* pg, int32_t as, float fy0,
                                            float E, float sinThetai, int32_t bRandstaafOpTrek);
// Table 7.21: 0 when the brace-failure check is not needed (g / tf <= 20 - 28 beta,
// beta <= 1 - 0.03 gamma, 0.75 <= d1 / d2 <= 1.33), else 1.
KR_CAPI int32_t EN3_P18_7_6_Tabel_7_21_IsToetsBraceFailureNodig(float b0, float tf, int16_t ePrfType, float d1,
                                                                float d2, float g, float beta);

// ---- Table 7.2: circular chords ------------------------------------------------------------------------
KR_CAPI void EN3_P18_7_4_2_Tabel_7_2_TY_ChordFaceFailure(float t0, float sinThetai, float fy0, float GammaM5,
                                                         float gamma, float beta, float kp, float* N,
                                                         int32_t* criterium, int32_t* formule);
KR_CAPI void EN3_P18_7_4_2_Tabel_7_2_X_ChordFaceFailure(float t0, float sinThetai, float fy0, float GammaM5,
                                                        float beta, float kp, float* N, int32_t* criterium,
                                                        int32_t* formule);
KR_CAPI void EN3_P18_7_4_2_Tabel_7_2_KN_ChordFaceFailure_geval1(float d0, float t0, float d1, float sinThetai,
                                                                float fy0, float GammaM5, float kg, float kp,
                                                                float* N, int32_t* criterium, int32_t* formule);
KR_CAPI void EN3_P18_7_4_2_Tabel_7_2_KN_ChordFaceFailure_geval2(float d0, float t0, float d1, float sinThetai,
                                                                float fy0, float GammaM5, float kg, float kp,
                                                                float* N, int32_t* criterium, int32_t* formule);
// Table 7.6: the chord face of a three-brace joint, with the sum of the three brace diameters.
KR_CAPI void EN3_P18_7_4_2_Tabel_7_2_KN_ChordFaceFailure_geval1_via_Tabel_7_6(float d0, float t0, float dSom,
                                                                              float sinThetai, float fy0,
                                                                              float GammaM5, float kg, float kp,
                                                                              float* N, int32_t* criterium,
                                                                              int32_t* formule);
// Punching shear, only when di <= d0 - 2 t0 (else 1e15).
KR_CAPI void EN3_P18_7_4_2_Tabel_7_2_PunchingShear(float d0, float t0, float di, float sinThetai, float fy0,
                                                   float GammaM5, float* N, int32_t* criterium, int32_t* formule);

// Table 7.5, T, Y and X joints: the design moment resistances of a circular brace on a circular chord
// in N mm, in the plane (M_ip,1,Rd) and out of it (M_op,1,Rd), of chord face failure and of punching
// shear (1e15 when d1 > d0 - 2 t0); with their formula codes. Not exported.
struct EN3_P18_7_Tabel_7_5_Momenten {
    double MipVlak, MipPons, MopVlak, MopPons;
};
constexpr int32_t FRM_TABEL_7_5_MIP_VLAK = 44616, FRM_TABEL_7_5_MIP_PONS = 44617, FRM_TABEL_7_5_MOP_VLAK = 44618,
                  FRM_TABEL_7_5_MOP_PONS = 44619;
EN3_P18_7_Tabel_7_5_Momenten EN3_P18_7_4_2_Tabel_7_5(float d0, float t0, float d1, float sinTheta1, float fy0,
                                                     float GammaM5, float beta, float gamma, float kp);

// ---- Tables 7.10 to 7.13 and 7.15: rectangular chords ---------------------------------------------------
KR_CAPI void EN3_P18_7_5_2_1_Tabel_7_10_TYX_ChordFaceFailure(float t0, float sinThetai, float fy0, float GammaM5,
                                                             float beta, float kn, int32_t bIsRondeBuis, float* N,
                                                             int32_t* criterium, int32_t* formule);
KR_CAPI void EN3_P18_7_5_2_1_Tabel_7_10_KNgap_ChordFaceFailure(float b0, float t0, float b1, float b2,
                                                               float sinThetai, float fy0, float GammaM5,
                                                               float gamma, float kn, int32_t bIsRondeBuis, float* N,
                                                               int32_t* criterium, int32_t* formule);
// Overlaps of 25 to 50, 50 to 80 and 80 to 100 per cent.
KR_CAPI void EN3_P18_7_5_2_1_Tabel_7_10_KNovl_BraceFailure_25_50(float hi, float ti, float beff, float beov,
                                                                 float LambdaOv, float fyi, float GammaM5,
                                                                 int32_t bIsRondeBuis, float* N, int32_t* criterium,
                                                                 int32_t* formule);
KR_CAPI void EN3_P18_7_5_2_1_Tabel_7_10_KNovl_BraceFailure_50_80(float hi, float ti, float beff, float beov,
                                                                 float fyi, float GammaM5, int32_t bIsRondeBuis,
                                                                 float* N, int32_t* criterium, int32_t* formule);
KR_CAPI void EN3_P18_7_5_2_1_Tabel_7_10_KNovl_BraceFailure_80_100(float hi, float bi, float ti, float beov,
                                                                  float fyi, float GammaM5, int32_t bIsRondeBuis,
                                                                  float* N, int32_t* criterium, int32_t* formule);
KR_CAPI void EN3_P18_7_5_2_1_Tabel_7_11_TYX_ChordFaceFailure_beta_max_0_85(float t0, float sinThetai, float fy0,
                                                                           float GammaM5, float beta, float kn,
                                                                           float eta, int32_t bIsRondeBuis,
                                                                           float* N, int32_t* criterium,
                                                                           int32_t* formule);
KR_CAPI void EN3_P18_7_5_2_1_Tabel_7_11_TYX_ChordSideWallBuckling_beta_1_00(float t0, float fb, float GammaM5,
                                                                            float sinThetai, float hi,
                                                                            int32_t bIsRondeBuis, float* N,
                                                                            int32_t* criterium, int32_t* formule);
KR_CAPI void EN3_P18_7_5_2_1_Tabel_7_11_TYX_BraceFailure(float hi, float ti, float beff, float fyi, float GammaM5,
                                                         float ongebruikt, int32_t bIsRondeBuis, float* N,
                                                         int32_t* criterium, int32_t* formule);
KR_CAPI void EN3_P18_7_5_2_1_Tabel_7_11_TYX_PunchingShear(float t0, float fy0, float GammaM5, float sinThetai,
                                                          float hi, float bep, float ongebruikt1, float ongebruikt2,
                                                          float* N, int32_t* criterium, int32_t* formule);
KR_CAPI void EN3_P18_7_5_2_1_Tabel_7_12_KNgap_ChordFaceFailure(float b0, float t0, float h1, float h2, float b1,
                                                               float b2, float sinThetai, float fy0, float GammaM5,
                                                               float gamma, float kn, int32_t bIsRondeBuis, float* N,
                                                               int32_t* criterium, int32_t* formule);
KR_CAPI void EN3_P18_7_5_2_1_Tabel_7_12_KNgap_ChordShear_brace(float fy0, float Av, float GammaM5, float sinThetai,
                                                               float* N, int32_t* criterium, int32_t* formule);
// The chord in the gap: ((A0 - Av) fy0 + Av fy0 sqrt(1 - (VEd / VplRd)^2)) / gamma_M5; 0.001 when
// the shear reaches VplRd.
KR_CAPI void EN3_P18_7_5_2_1_Tabel_7_12_KNgap_ChordShear_chord(float A0, float Av, float fy0, float GammaM5,
                                                               float VEd, float VplRd, float* N, int32_t* criterium,
                                                               int32_t* formule);
KR_CAPI void EN3_P18_7_5_2_1_Tabel_7_12_KNgap_BraceFailure(float hi, float bi, float ti, float beff, float fyi,
                                                           float GammaM5, int32_t bIsRondeBuis, float* N,
                                                           int32_t* criterium, int32_t* formule);
// Punching shear, only when beta <= 1 - 1 / gamma (else 1e15).
KR_CAPI void EN3_P18_7_5_2_1_Tabel_7_12_PunchingShear(float t0, float fy0, float GammaM5, float sinThetai, float hi,
                                                      float bi, float bep, float beta, float gamma, float* N,
                                                      int32_t* criterium, int32_t* formule);
// Table 7.15: the chord face of a three-brace joint with the sums of the brace widths and heights.
KR_CAPI void EN3_P18_7_5_2_1_Tabel_7_12_KNgap_ChordFaceFailure_via_Tabel_7_15(float b0, float t0, float Bsom,
                                                                              float Hsom, float sintheta, float fy0,
                                                                              float GammaM5, float gamma, float kn,
                                                                              float* N, int32_t* criterium,
                                                                              int32_t* formule);
// Table 7.13: the chord face under a longitudinal plate of height h1 and thickness t1.
KR_CAPI double EN3_P18_7_5_2_1_Tabel_7_13_ChordFaceFailure(double kn, float fy0, float t0, float h1, float b0,
                                                           float t1, float GammaM5);

// ---- Table 7.21: I or H chords -------------------------------------------------------------------------
KR_CAPI void EN3_P18_7_6_Tabel_7_21_TYX_ChordWebYielding(float fy0, float tw, float bw, float GammaM5,
                                                         float sinThetai, float* N, int32_t* criterium,
                                                         int32_t* formule);
KR_CAPI void EN3_P18_7_6_Tabel_7_21_TYX_BraceFailure(float fyi, float ti, float peff, float GammaM5, float* N,
                                                     int32_t* criterium, int32_t* formule);
KR_CAPI void EN3_P18_7_6_Tabel_7_21_KNgap_ChordWebStability(float fy0, float tw, float bw, float GammaM5,
                                                            float sinThetai, float* N, int32_t* criterium,
                                                            int32_t* formule);
KR_CAPI void EN3_P18_7_6_Tabel_7_21_KNgap_BraceFailure(float fyi, float ti, float peff, float GammaM5, float* N,
                                                       int32_t* criterium, int32_t* formule);
KR_CAPI void EN3_P18_7_6_Tabel_7_21_KNgap_ChordShear_brace(float fy0, float Av, float GammaM5, float sinThetai,
                                                           float* N, int32_t* criterium, int32_t* formule);
KR_CAPI void EN3_P18_7_6_Tabel_7_21_KNgap_ChordShear_chord(float A0, float Av, float fy0, float GammaM5, float VEd,
                                                           float VplRd, float* N, int32_t* criterium,
                                                           int32_t* formule);
KR_CAPI void EN3_P18_7_6_Tabel_7_21_KNovl_BraceFailure_25_50(float hi, float ti, float beff, float beov,
                                                             float LambdaOv, float fyi, float GammaM5,
                                                             int32_t bIsRondeBuis, float* N, int32_t* criterium,
                                                             int32_t* formule);
KR_CAPI void EN3_P18_7_6_Tabel_7_21_KNovl_BraceFailure_50_80(float hi, float ti, float beff, float beov, float fyi,
                                                             float GammaM5, int32_t bIsRondeBuis, float* N,
                                                             int32_t* criterium, int32_t* formule);
KR_CAPI void EN3_P18_7_6_Tabel_7_21_KNovl_BraceFailure_80_100(float hi, float bi, float ti, float beov, float fyi,
                                                              float GammaM5, int32_t bIsRondeBuis, float* N,
                                                              int32_t* criterium, int32_t* formule);

// ---- ranges of validity ---------------------------------------------------------------------------------
// Table 7.8 (rectangular chords): quantity, row and kind select the line of the table; b0, t0 and
// beta enter the limits that depend on them.
KR_CAPI void EN3_P18_7_5_2_1_Tabel_7_8_RHS_Range(int32_t eVerbType, int32_t bVerborgenNaadGelast, int32_t grootheid,
                                                 int32_t rij, int32_t soort, int16_t ePrfTypeWandstaaf, float b0,
                                                 float t0, float beta, float* ondergrens, float* bovengrens,
                                                 int32_t* bKlasse, int32_t* iArt);
// Table 7.9 (square chords).
KR_CAPI void EN3_P18_7_5_2_1_Tabel_7_9_SHS_Range(int32_t eVerbType, int32_t grootheid, int16_t ePrfTypeWandstaaf,
                                                 float ongebruikt, float* ondergrens, float* bovengrens,
                                                 int32_t* iArt);
// Table 7.20 (I or H chords).
KR_CAPI void EN3_P18_7_6_Tabel_7_20_H_I_Range(int32_t eVerbType, int32_t bIsRondeBuis, int32_t bVerborgenNaadGelast,
                                              int32_t grootheid, int32_t rij, float* ondergrens, float* bovengrens,
                                              int32_t* bKlasse, int32_t* iArt);
