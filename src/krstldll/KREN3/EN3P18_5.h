// Clause functions of EN 1993-1-8 chapter 5: the shear of the column web panel, the transformation
// parameter beta, the stiffness and strength classification of a joint with its boundaries, the
// slenderness of a base-plate column and the eccentricity limits of lattice joints.
#pragma once

#include <cstdint>

#include "kr_export.h"

struct STR_VERBINDING;

// A point of a classification boundary (x: the rotation ratio, y: the moment ratio).
struct STR_GRENS_PUNT {
    float x, y;
};

// Classification codes.
constexpr int32_t STIJFHEIDSKLASS_SCHARNIEREND = 1;  // nominally pinned
constexpr int32_t STIJFHEIDSKLASS_FLEXIBEL = 2;      // semi-rigid
constexpr int32_t STIJFHEIDSKLASS_STIJF = 3;         // rigid
constexpr int32_t MOMENTKLASS_SCHARNIEREND = 1;      // nominally pinned
constexpr int32_t MOMENTKLASS_PARTIEEL = 2;          // partial strength
constexpr int32_t MOMENTKLASS_VOL = 3;               // full strength
constexpr int32_t KNIKCLASSIFICATIE_GESCHOORD = 2;   // braced frame; any other value is sway

// 5.3(3): the shear force VwpEd in the column web panel from the beam moments ucm.Msd, their lever
// arms ucm.h and the column shears ucm.Vksd, with the case of the formula (1 one beam or equal
// lever arms, 2 both beams, 3 and 4 one beam side alone governing).
KR_CAPI void EN3_P18_5_3_h3(const STR_VERBINDING* vrb, float* VwpEd, int32_t* geval);
// 5.3: beta of beam side a (2 or 3) from the beam moments, at most 2; with two beams of depths
// more than 50 mm apart and no stiffener or web plate, status 253.
KR_CAPI float EN3_P18_5_3(STR_VERBINDING* vrb, int32_t zijde);
// 5.3(9) (mode 1) or Table 5.4 (mode 0): beta of side a for the moments M[2] of the right and left
// beam (the left one with reversed sign) with the threshold Mlim below which a moment is 0.
KR_CAPI float EN3_P18_5_3_h9_en_Tabel_5_4(int32_t eVerbType, int32_t zijde, int32_t mode, const float M[2],
                                          float Mlim);
// 5.2.2: stiffness class (1, 2, 3) of a joint of stiffness C_vd on a beam E_d I_bm / l_b; k_b and
// k_cln are the mean I / L of the beams and of the columns. For a base plate (isVoetplaat 1) I_bm
// and l_b are those of the column and lambda_rel_0 its slenderness (5.2.2.5(2)).
KR_CAPI int32_t EN3_P18_5_2_2(int32_t RaamwerkClassificatie, float C_vd, float E_d, float I_bm, float l_b, float k_b,
                              float k_cln, int32_t isVoetplaat, float lambda_rel_0);
// 5.2.2.5(1), Figure 5.4: the rigid boundary, four points from (0, 0); count 0 and nothing written
// when the caller holds fewer than four. Returns the count.
KR_CAPI int16_t EN3_P18_5_2_2_5_h1_Fig_5_4_Grenzen(int32_t RaamwerkClassificatie, int16_t n, STR_GRENS_PUNT* punten,
                                                   int16_t* aantal);
// 5.2.2.5(2): the rigid boundary of a base plate.
KR_CAPI int16_t EN3_P18_5_2_2_5_h2_Grenzen(int32_t RaamwerkClassificatie, float lambda0_rel, int16_t n,
                                           STR_GRENS_PUNT* punten, int16_t* aantal);
// 5.2.2.5(2): the relative slenderness of the column as pinned at both ends.
KR_CAPI float EN3_P18_5_2_2_5_h2_Lambda0Rel(int32_t klasse, float A, float Aeff, float I, float Ieff, float E,
                                            float fy, float sigma_plooi, float L);
// 5.2.3: strength class (1, 2, 3) of a joint of resistance Mvud_verb.
KR_CAPI int32_t EN3_P18_5_2_3(int32_t eVerbType, float Mvud_verb, float Mvud_kolom, float Mvud_ligger);
// 5.1.5, formulas 5.1a and 5.1b: the eccentricity limits -0.55 d0 .. 0.25 d0 (h0).
KR_CAPI void EN3_P18_5_1_5_frm_5_1a(float d0, float* fExcMin, float* fExcMax);
KR_CAPI void EN3_P18_5_1_5_frm_5_1b(float h0, float* fExcMin, float* fExcMax);
