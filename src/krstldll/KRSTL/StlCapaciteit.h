// Capacity and material services: single section resistances with their formula codes, partial
// factors, E and G, the design shear strength, the slenderness, the thresholds below which a
// force counts as absent, the names of the buckling curves and the plate thickness needed for a
// bending moment.
#pragma once

#include <cstdint>

#include "StlStaal.h"

constexpr int32_t FRM_TREKCAP = 44403;        // EN 1993-1-1 6.2.3
constexpr int32_t FRM_TREKCAP_BRAND = 44801;  // EN 1993-1-2 4.2.3.1
constexpr int32_t FRM_DRUKCAP = 44406;        // EN 1993-1-1 6.2.4

// Resistances of the 1-based section iDrsn of a member (richting 1 y, 2 z): tension and
// compression (RES may be null), bending without shear reduction and without results record,
// and shear.
KR_CAPI float KRSTL_Bep_TrekCapaciteit(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                       STR_INVOER_GEG* IG, STR_RESULTATEN* RES, int16_t iDrsn);
KR_CAPI float KRSTL_Bep_DrukCapaciteit(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                       STR_INVOER_GEG* IG, STR_RESULTATEN* RES, int16_t iDrsn);
KR_CAPI float KRSTL_Bep_MomentCapaciteit(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                         STR_INVOER_GEG* IG, int16_t iDrsn, int32_t richting);
KR_CAPI float KRSTL_Bep_DwarskrachtCapaciteit(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                              STR_INVOER_GEG* IG, STR_RESULTATEN* RES, int16_t iDrsn,
                                              int32_t richting);

// Tension resistance of a section, the fire value when the fire calculation of IG is active;
// nonzero when the fire rule was applied.
KR_CAPI int32_t KRSTL_BepTrekCapDrsn(const STR_PROFIEL_GEG* pg, const STR_INVOER_GEG* IG, int32_t klasse, float A,
                                     float fy, float gamma, float* N, int32_t* formule);
// Compression resistance of a section by class (class 4 by the effective area when it is below
// 0.999 A, else by the reduced stress, with gamma4).
KR_CAPI void KRSTL_BepDrukCapDrsn(int32_t klasse, float A, float fy, float gamma, float A_eff, float sigma_red,
                                  float gamma4, float* N, int32_t* formule);

// Partial factors of the current code variant.
KR_CAPI float KRSTL_Bep_Gamma_M0();
KR_CAPI void KRSTL_Bep_Gamma_M_factoren(float* Gamma_M0, float* Gamma_M1_Klasse_4, float* Gamma_M1,
                                        float* Gamma_M2);
// G and E of the code (the arguments are not used).
KR_CAPI float KRSTL_Bep_G_Modulus(float E, float nu);
KR_CAPI float KRSTL_Bepaal_Ed();
// Design shear strength fyd / sqrt(3).
KR_CAPI float KRSTL_Bep_Tauyd(float fyd);
// Buckling length over radius of gyration; 999999 for a radius below 0.001.
KR_CAPI float KRSTL_Bep_Slankheid_Lambda(float lk, float i);

// Thresholds below which N [N], V [N] and M [Nmm] count as absent.
KR_CAPI float KRSTL_NGrensWaarde(float A);
KR_CAPI float KRSTL_VGrensWaarde(float Av);
KR_CAPI float KRSTL_MGrensWaarde(float W);

// The class 1, 2 and 3 limits 9, 10 and 14 epsilon of an outstand flange in compression, with the
// fire epsilon when the flag is set; the result is the class of a ratio 0.
KR_CAPI int32_t KRSTL_BepalingKlasseGrenzenVoorDruk(float fyd, uint8_t bIsBrandBerekening, float* Grens1,
                                                    float* Grens2, float* Grens3);

// Name of a buckling curve: "a0", "a", "b", "c", "d"; "?" for another number.
KR_CAPI const char* KRSTL_GetKromme(int32_t kromme);
// 6 for an elastic distribution (choice 3), else 4 (plastic).
KR_CAPI float KRSTL_BepaalFactorElastischOfPlastisch(int32_t keuze);
// Plate thickness needed for the moment M over the width b_eff: sqrt(factor |M| / (b_eff fyd)).
KR_CAPI float KRSTL_BerekenBenodigdePlaatdikte(int32_t keuze, float M, float b_eff, float fyd);
