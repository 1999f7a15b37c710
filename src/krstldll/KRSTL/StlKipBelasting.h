// Lateral-torsional buckling load model: per part between lateral restraints the end moments, a
// uniform load q and a point load F at mid-part, the moments at the part's ends, middle and
// governing section, the equivalence of a moment line with that model, and which of the two
// result sets (0: the 6.3.2 check, 1: the 6.3.3 interaction) the shared services fill.
#pragma once

#include <cstdint>

#include "StlStaal.h"
#include "kr_export.h"

KR_CAPI int32_t KRSTL_SetKipKnikResMode(int32_t mode);
KR_CAPI int32_t KRSTL_GetKipKnikResMode();
// Puts the mode back to its start value (tests).
void KRSTL_ResetKipKnikResMode();

// The point load F at mid-span that, with q and the end moments M0 and ML of a span L, gives Ma
// at a (1e12 when it cannot); the uniform load q likewise for a given F (1e10).
KR_CAPI float KRSTL_Bep_Kip_F(float M0, float Ma, float ML, float a, float L, float q);
KR_CAPI float KRSTL_Bep_Kip_q(float M0, float Ma, float ML, float a, float L, float F);
// The equivalent q and F of a moment line given at 0, L/4, xm, 3L/4 and L; a given load kind
// 1, 2, 3 (or a cantilever's moment line) gives the load kind 4, 5 or 6, else -1.
KR_CAPI void KRSTL_Bep_Kip_Equiv_qlast(float M0, float Mkw, float Mm, float Mdkw, float ML, float xm, float L,
                                       int32_t overstekBegin, int32_t overstekEind, float mTol, float fTol,
                                       int32_t soortGegeven, uint8_t soortForceren, float* q, float* F,
                                       int32_t* nietEquivalent, int32_t* soortBelasting);
// M(x) of the model.
KR_CAPI float KRSTL_InterpoleerKipSteunMoment(float M0, float ML, float q, float F, float L, float x);
// Of two moments of one sign the smaller in magnitude, otherwise a.
KR_CAPI float KRSTL_GetMoment_VerwijderPiek(float a, float b);
// qlast + 2 plast / lschema[0] (qlast alone when |plast| <= 0.01).
KR_CAPI float KRSTL_Kip_Bepaling_qsd_uit_q_en_p(const STR_KRACHTEN* KR, int32_t set);
// kip_q and kip_F of every part of both flanges from the section loads; direction 1 (bending
// about y) takes the loads in z, 2 those in y.
KR_CAPI void KRSTL_Bep_Kip_q_en_P_voor_delen(const STR_INVOER_GEG* IG, STR_KRACHTEN* KR, int32_t richting,
                                             int32_t set);
// The moments of the 0-based part of a flange from the moment line; iDrsn the 1-based governing
// section. Returns 1.
KR_CAPI int32_t KRSTL_GetKipstMomUitKR_D(const STR_INVOER_GEG* IG, STR_KRACHTEN* KR, int16_t iDrsn, int32_t zijde,
                                         int32_t deel, int32_t set);
// M_pos and M_neg of the 1-based part of a flange in restraint modes 4 and 5, else 0.
KR_CAPI void KRSTL_GetMomentenTpvKipsteunen(const STR_STL_ALGEMEEN* SA, const STR_PROFIEL_GEG* PG,
                                            const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR, int32_t zijde,
                                            int32_t deel, int32_t aantalDelen, int32_t set, float* M_pos,
                                            float* M_neg);
// kip_longest of the 0-based part in restraint modes 4 and 5, else 0.
KR_CAPI float KRSTL_Kip_Get_Longest(const STR_KRACHTEN* KR, int32_t zijde, int32_t deel, int32_t set);
KR_CAPI int16_t KRSTL_GetMtgKipDeelAfhZijde(const STR_RESULTATEN* RES, int32_t set);
// The governing side and 0-based part of a set; false when there is none.
KR_CAPI int32_t KRSTL_GetMaatgevendeKipZijdeEnDeel(const STR_RESULTATEN* RES, int32_t set,
                                                   const STR_KRACHT_KIP_EN_KNIKKIP* kip,
                                                   const STR_TUSRES_KIP_EN_KNIKKIP* tus, int32_t* zijde,
                                                   int32_t* deel);
