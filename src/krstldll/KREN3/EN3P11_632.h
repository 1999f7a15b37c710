// EN 1993-1-1 6.3.2: lateral-torsional buckling of members.
#pragma once

#include <cstdint>

#include "StlStaal.h"

// The lateral-torsional buckling check of the member.
KR_CAPI int32_t EN3_P11_6_3_2_Toets(const STR_STL_ALGEMEEN* SA, const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG,
                                    STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                    STR_BELASTINGSOORT* BEL, STR_RESULTATEN* RES, int16_t* nuc, STR_UNITY_CHECK** UC);

// ---- Lateral-torsional buckling services shared with the interaction of 6.3.3 and the checks of
// the compressed T-flange and the stable length ----------------------------------------------------
// Parts are 0-based unless stated, sides 0 (top) and 1 (bottom), `set` the data set (0 the 6.3.2
// check, 1 the 6.3.3 interaction).

// Mb,Rd of the part of the side in the data set; fills the result set.
KR_CAPI float EN3_P11_6_3_2_Cap(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_BELASTINGSOORT* BEL,
                                STR_RESULTATEN* RES, int16_t* nuc, STR_UNITY_CHECK** UC, int16_t deel, int32_t zijde,
                                int32_t set);
// The most negative and the most positive of the part's moments (left, middle, extreme, right).
KR_CAPI float EN3_P11_6_3_2_Bepaal_M_neg(const STR_KRACHTEN* KR, int16_t deel, int32_t set, int32_t zijde);
KR_CAPI float EN3_P11_6_3_2_Bepaal_M_pos(const STR_KRACHTEN* KR, int16_t deel, int32_t set, int32_t zijde);
// The fork length: gaffelLengte in restraint modes 4 and 5, else the system length.
KR_CAPI float EN3_P11_6_3_2_Bepaal_lgaf(const STR_KRACHTEN* KR, int32_t set, int32_t zijde);
// The plateau slenderness lambda_LT,0 of the torsional-sensitivity test, 0.4.
KR_CAPI float NA3_P11_6_3_2_3_h1_Lambda_LT_0();
// The flange at which a lateral restraint is effective in the span and at the supports (0 top,
// 1 bottom), with the condition code NB.74 or NB.75.
KR_CAPI void EN3_P11_Kipsteun_EffectieveFlens(float M_A, float M_B, float q, float l, float M_grens, int32_t* veld,
                                              int32_t* steun, int32_t* voorwaarde);
// The reduction kred for web distortion of the Dutch annex NB.NB.
KR_CAPI float NA3_P11_Bijlage_NB_NB_4_2_h2_kred(int16_t type, int32_t gewalst, float h, float b, float tw, float tf,
                                               float a_Tstuk, float sn_Tstuk, float lgaf);
// Restraint texts: a regular spacing ("LST="), a full restraint, the part lengths of both flanges
// from the two texts, and the effective restraints with an offset of the first restraint.
KR_CAPI int32_t KRSTL_IsLstNotatie(const char* tekst);
KR_CAPI int32_t KRSTL_IsVolledigKipGesteund(const char* tekst);
KR_CAPI void KRSTL_BepaalKipSteunAfst(STR_KRACHTEN* KR, const char* boven, const char* onder, float gaffelLengte,
                                      int32_t striktMelden, int32_t vlaggen, int32_t set, int32_t* melding,
                                      int32_t ok[2], int32_t* fout);
KR_CAPI void KRSTL_Kip_BepalingEffectieveKipsteunen(STR_INVOER_GEG* IG, STR_PROFIEL_GEG* PG, STR_KRACHTEN* KR,
                                                    STR_RESULTATEN* RES, float offset, int32_t set, char* boven,
                                                    char* onder);
// The part load model: qlast + 2 plast / lschema[0], the loads and the moments of the parts.
KR_CAPI float KRSTL_Kip_Bepaling_qsd_uit_q_en_p(const STR_KRACHTEN* KR, int32_t set);
KR_CAPI void KRSTL_Bep_Kip_q_en_P_voor_delen(const STR_INVOER_GEG* IG, STR_KRACHTEN* KR, int32_t richting,
                                             int32_t set);
KR_CAPI int32_t KRSTL_GetKipstMomUitKR_D(const STR_INVOER_GEG* IG, STR_KRACHTEN* KR, int16_t snede, int32_t zijde,
                                         int16_t deel, int32_t set);
// The governing side and 0-based part of the data set; false when there is none.
KR_CAPI uint8_t KRSTL_GetMaatgevendeKipZijdeEnDeel(const STR_RESULTATEN* RES, int32_t set,
                                                   const STR_KRACHT_KIP_EN_KNIKKIP* kip,
                                                   const STR_TUSRES_KIP_EN_KNIKKIP* tus, int32_t* zijde,
                                                   int16_t* deel);
// 1 when the side's compressed T-flange must be checked as a strut.
KR_CAPI uint8_t EN3_P11_IsToetsingGedrukteTrandNodig(STR_PROFIEL_GEG* PG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                                     STR_BELASTINGSOORT* BEL, int32_t zijde, int32_t isIVormig,
                                                     int32_t isRaat, int32_t set);
