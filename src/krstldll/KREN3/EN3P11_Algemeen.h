// General items of EN 1993-1-1 (and EN 1993-1-10) shared by the steel checks: material
// constants, nominal strengths, the material initialiser, the amplification limit of 5.2.2(5),
// the bow imperfections of Table 5.1 and the kinds of unity-check entries.
#pragma once

#include <cstdint>

#include "kr_export.h"

struct STR_BASIS_GEG;
struct STR_MATERIAAL_GEG;
struct STR_UNITY_CHECK;

constexpr int32_t ART_EN1993_1_10_2_3_2 = 44394;
constexpr int32_t MELDING_TWEEDE_ORDE_5_2_2_H5 = 109;

// EN 1993-1-1 3.2.6: E 210000 N/mm2, G, Poisson's ratio 0.3, thermal expansion 1.2e-5 per
// degree Celsius and density 7850 kg/m3.
KR_CAPI void EN3_P11_3_2_6_h1(float* Emod, float* Gmod, float* PoissonVerh, float* ThermUitzCoeff,
                              float* SoortelijkeMassa);
// Design modulus of elasticity of steel, EN 1993-1-1 3.2.6 [N/mm2].
KR_CAPI float EN3_P11_3_2_6_h1_Ed();
KR_CAPI float EN3_P11_3_2_6_h1_PoissonVerh();
KR_CAPI float EN3_P11_3_2_6_h1_SoortMassa();
// E / (2 (1 + nu)).
KR_CAPI float EN3_P11_3_2_6_h1_Gmod(float Emod, float PoissonVerh);

// EN 1993-1-1 3.2.1: nominal fy, fu of a grade at thickness t for standard 10025 or 10113
// (grades 4 and 5 always 10113); the outputs are cleared first; 1 when found.
KR_CAPI uint8_t EN3_P11_3_2_1_h1(int32_t eNormStaalSpec, int32_t eStaalSoort, float t, float* fy, float* fu,
                                 int32_t* art);
// EN 1993-1-10 2.3.2(1): the nominal values of 3.2.1 at 1 mm less 0.25 t / t0, at least 0.
KR_CAPI uint8_t EN3_P110_2_3_2_h1(int32_t eNormStaalSpec, int32_t eStaalSoort, float t, float* fy, float* fu,
                                  int32_t* art);

// Fills entry i of the material array for the grade, the design yield strength and E.
KR_CAPI void EN3_P11_Init_Mg(int16_t i, STR_MATERIAAL_GEG* mg, int32_t staalsoort, float fyd, float e_modulus);

// EN 1993-1-1 5.2.2(5), formula 5.4 at alpha_cr = 3: 1 / (1 - 1 / 3) in double precision.
KR_CAPI double EN3_P11_5_2_2_h5_frm_5_4();
// Warning 109 when the second-order surcharge of the basic data reaches formula 5.4.
KR_CAPI void EN3_P11_5_2_2_h5(const STR_BASIS_GEG* BG, int16_t* pn, STR_UNITY_CHECK** plist);
// EN 1993-1-1 Table 5.1: e0 / L of a buckling curve (0 a0 .. 4 d) for an elastic (1, 3) or a
// plastic (2, 4) analysis; 0 for another curve or model.
KR_CAPI float EN3_P11_5_3_2_Tabel_5_2_e0_verh(int32_t Kromme, int32_t eRekenModel);

// Kind of a unity-check entry by its article code: the twelve flags are cleared, then a message
// entry sets bMelding only, any other entry the flags of its article.
KR_CAPI void EN3_P11_Bep_Soort_Artikel(int16_t plaats, int32_t eTypeMelding, int32_t artikel, int32_t* bMelding,
                                       int32_t* bDoorsnede, int32_t* bNormKr, int32_t* bMoment, int32_t* bAfschuiving,
                                       int32_t* bInteractie, int32_t* bKnik, int32_t* bKip, int32_t* bTorsie,
                                       int32_t* bTorsieknik, int32_t* bBrand, int32_t* bOnbekend);
// 1 for the shear-check articles.
KR_CAPI int32_t EN3_P11_IsDwarskrachtToetsing(int32_t norm, int32_t artikel, int32_t formule);
