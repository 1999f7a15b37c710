// Bracing connections (types 21 and 22): a flat bar or an angle connected by one leg to a gusset
// plate with one line of bolts. Member 1 is the bracing member, member 0 the gusset; the member force
// is negative in compression.
#pragma once

#include <cstdint>

#include "kr_export.h"

struct STR_VERBINDING;
struct STR_PROFIEL_GEG;

// Thickness and width of a flat bar (b and h when its direction is set, else h and b); another
// profile gives tf and its width.
float Vrb_BepStripDikte(const STR_PROFIEL_GEG& pg);
float Vrb_BepStripBreedte(const STR_PROFIEL_GEG& pg);

// 1 when the member's gross section yields before its net section fails (formula 6.16).
KR_CAPI uint8_t KRVRB_Verband_ToetsVervCap(const STR_VERBINDING* vrb);
// 0.9 Anet fu / gamma_M2 (formula 6.7, 44405): criterion 86 for an angle, 84 for a flat bar.
KR_CAPI void KRVRB_TrekCap_Bij_Gatverzwakking(int32_t ePrfType, float ANetto, float ftd, float GammaM2, float* Ntud,
                                              int32_t* Ntud_Kriterium, int32_t* Formule);
KR_CAPI void KRVRB_Verband_Bep_Ntud_bij_ANetto(STR_VERBINDING* vrb, float* Ntud, int32_t* Kriterium, int32_t* Formule);
KR_CAPI void KRVRB_Verband_Bep_Ntud_bij_ABruto(STR_VERBINDING* vrb, float* Ntud, int32_t* Kriterium, int32_t* Formule);
KR_CAPI void KRVRB_Verband_Bep_Ncud_bij_ABruto(STR_VERBINDING* vrb, float* Ncud, int32_t* Kriterium, int32_t* Formule);
// Angles connected by one leg with one, two or three and more bolts (EN 1993-1-8 3.10.3).
KR_CAPI void KRVRB_BepTrekCap_Hoekstaal_1zijdig_1bout(STR_VERBINDING* vrb, float* Ntud, int32_t* Kriterium,
                                                      int32_t* Formule);
KR_CAPI void KRVRB_BepTrekCap_Hoekstaal_1zijdig_2bouten(STR_VERBINDING* vrb, float* Ntud, int32_t* Kriterium,
                                                        int32_t* Formule);
KR_CAPI void KRVRB_BepTrekCap_Hoekstaal_1zijdig_3bouten(STR_VERBINDING* vrb, float* Ntud, int32_t* Kriterium,
                                                        int32_t* Formule);
KR_CAPI float KRVRB_BepHoekstaalBeta2(float fS1, float fDgnom);
KR_CAPI float KRVRB_BepHoekstaalBeta3(float fS1, float fDgnom);
// Bearing of a single-bolt lap joint (EN 1993-1-8 3.6.1(10)).
KR_CAPI void KRVRB_BepOverlapteVerbEenBoutCap(float t, float dbnom, float ftd, float GammaM, float* fFcudEenBout,
                                              int32_t* iFrmEenBout);
// Codes of the bearing resistance of plate 0 (gusset) or 1 (member).
KR_CAPI void KRVRB_Verband_BepStuikCap(const STR_VERBINDING* vrb, int32_t plaat, int32_t* Kriterium, int32_t* Formule);
// Bolt shear of the line: NRij F_vud beta_Lf.
KR_CAPI void KRVRB_Verband_BepAfschuifCap(const STR_VERBINDING* vrb, int32_t plaat, float* Capaciteit,
                                          int32_t* Kriterium, int32_t* Formule);
// beta_Lf of a long joint (EN 1993-1-8 3.8) over the length between the first and last bolt.
KR_CAPI float KRVRB_factorLangeVerb(const STR_VERBINDING* vrb);
// The net-section resistance of an angle connected by one leg with n bolts (3.10.3, formulas 3.11 to
// 3.13) and its codes; beta2 or beta3 into `beta` for two bolts or more. 0 without bolts.
float Vrb_Verband_HoekstaalNetto(const STR_VERBINDING* vrb, int32_t n, float* beta, int32_t* Kriterium,
                                 int32_t* Formule);
// Block tearing of the connected leg of an angle in tension (EN 1993-1-8 3.10.2(3), formula 3.10):
// shear along the bolt line from the member end, tension from the line to the leg's edge at e2.
// Gives V_eff,2,Rd and its areas; 0 without bolts.
float Vrb_Verband_BlokScheuren(const STR_VERBINDING* vrb, float* Ant, float* Anv);
// The bracing calculation: placement checks, the four resistances and the unity check of member 1.
KR_CAPI void KRVRB_BerekeningVerband(STR_VERBINDING* vrb);
