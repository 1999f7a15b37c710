// Weld sizing and weld checks of connection parts: the least weld length, the required throat of a
// weld between two plates from the weaker plate or from given stresses, the stresses at the
// governing point of a beam web weld, the check of one weld with its status message, the weld
// checks of a welded beam side, the tolerant weld-angle rule and the double-weld test of a message.
//
// Weld forms (STR_LASGEGEVENS.LasVormReken, VRB_LASVORM): 3, the double fillet weld, counts two throats;
// grades are STLSRT values with the product standard 10025. A stress of 9999 means "no
// stress given": the weld is then designed for the ratio times the plate strength.
#pragma once

#include <cstdint>

#include "kr_export.h"

struct STR_VERBINDING;
struct STR_VRB_STATUS;

// Formula codes of the weld checks.
constexpr int32_t FRM_LAS_UIT_SPANNING = 21899;
constexpr int32_t FRM_LAS_OPDIKPLAAT = 44390;

// max(6 a, 30), EN 1993-1-8 4.5.1(2).
KR_CAPI float KRVRB_BepMinLasLengte(float a);
// 30: the largest deviation [degrees] from a right angle for which a fillet weld counts as one.
KR_CAPI float KRVRB_BepMaxHoekLasAansluitHoek();
KR_CAPI void KRVRB_BepAMinLasGeval1(float F, float fu, float beta_w, float gamma_Mw, float k, float* a_min,
                                    int32_t* formule);
KR_CAPI void KRVRB_BepAMinLasGeval3(float F, float fu, float beta_w, float gamma_Mw, float k, float* a_min,
                                    int32_t* formule);
// max(Annex M throat from sigma and tau, 3); record, side and the four values after gamma are not
// used.
KR_CAPI void KRVRB_BepAMinLasUitSpanning(const STR_VERBINDING* vrb, int32_t zijde, float sigma, float tau, float fu,
                                         float t, int32_t lasVorm, float beta_w, float gamma, float reserve,
                                         float Mlas, int32_t staalSoort, int32_t subOnderdeel, float* a_min,
                                         int32_t* formule);
// The design moment of the welds (EN 1993-1-8 6.2.3 with 4.9(4)).
KR_CAPI void KRVRB_BepMomentVoorLasBerekening(int32_t rekenModel, int32_t statischSysteem, int32_t plastischScharnier,
                                              float alpha, float MjRd, float MRd_staaf, float* M_las,
                                              int32_t* code);
// The effective width of a plate welded to an unstiffened flange (EN 1993-1-8 4.10) and its status.
KR_CAPI void KRVRB_BepMaxLasLengteEff_Tvorm(int16_t profielType, int32_t gewalst, float tw, float tf, float b,
                                            float r, float a, float fyf, float tp, float fyp, float fup, float bp,
                                            float* b_eff, int32_t* status);
// 1 for fastening methods 1 and 2 on the beam sides 2 and 3, else 0.
KR_CAPI int32_t KRVRB_IsTolerantieLashoekTestRelevant(int32_t methode, int32_t zijde);
// The required throat of a weld of plate 1 to member 2: each plate's throat from its strength (or the
// stresses), divided by the width factor (at most 1), the smaller of the two.
KR_CAPI void KRVRB_BepMinLasAfmeting(const STR_VERBINDING* vrb, int32_t zijde, float verhouding,
                                     int32_t opSterkte, float breedteFactor, int32_t staalSoort1, float fyd1,
                                     float t1, int32_t staalSoort2, float fyd2, float t2, float sigma, float tau,
                                     int32_t lasVorm, int32_t subOnderdeel, float* a);
// The stresses at the point of the beam web weld of side a (with its haunches) that needs the
// largest throat; left unchanged when no point needs one.
KR_CAPI void KRVRB_SigmaTauLas(const STR_VERBINDING* vrb, int32_t zijde, float verhouding, float breedteFactor,
                               float* sigma, float* tau);
// One weld against its required throat: status message `melding` with priority 4.
KR_CAPI void KRVRB_ControleLas(STR_VERBINDING* vrb, int32_t onderdeel, int32_t zijde, int32_t bovOnd,
                               int32_t subOnderdeel, int32_t staalSoort1, float fyd1, float t1, int32_t staalSoort2,
                               float fyd2, float t2, float verhouding, int32_t formule, int32_t lasVorm,
                               float aanwezig, int32_t melding);
// The weld checks of a welded beam side; writes rsm.Mlas and rsm.MlasMtgSituatie.
KR_CAPI void KRVRB_ControleLassenGelasteVerbinding(STR_VERBINDING* vrb, int32_t zijde);
// 1 when the weld that the message names is a double fillet weld.
KR_CAPI int32_t KRVRB_IsLasDubbel(const STR_VERBINDING* vrb, const STR_VRB_STATUS* status);

// Internal: the rule behind KRVRB_BepMinLasAfmeting, with the formula code.
void KRVRB_BepMinLasAfmetingTweePlaten(const STR_VERBINDING* vrb, int32_t zijde, float verhouding, int32_t opSterkte,
                                       float sigma, float tau, float breedteFactor, int32_t lasVorm,
                                       int32_t subOnderdeel, int32_t staalSoort1, float fyd1, float t1,
                                       int32_t staalSoort2, float fyd2, float t2, float* a, int32_t* formule);
