// The member-check driver: one compound steel member for one load combination, with its
// member-level services.
#pragma once

#include <cstdint>

#include "StlStaal.h"

// Checks the strength of the sections and the stability of the member; every finding goes into
// the unity-check list (*pn entries at *plist). The result carries no meaning.
KR_CAPI int32_t KRSTL_Toets_Sterkte_Stab(const STR_STL_ALGEMEEN* SA, const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG,
                                         STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG,
                                         STR_KRACHTEN* KR, STR_BELASTINGSOORT* BEL, STR_RESULTATEN* RES,
                                         int16_t* pn, STR_UNITY_CHECK** plist);
// Adds the unloaded-member message 57 when nothing governs, or neutralises it when something
// does.
KR_CAPI void KRSTL_MeldingStaafOnbelastVerzorgen(int16_t* pn, STR_UNITY_CHECK** plist);
// 1 when the yield strength belongs to a high-strength grade (S420, S460).
KR_CAPI int32_t KRSTL_IsHogeSterkteStaal(float fy);
// Torsional and flexural-torsional buckling of the member, where its profile type allows them.
KR_CAPI void KRSTL_ControleTorsieStabEnTorsieKnikStab(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG,
                                                      STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                                      STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_RESULTATEN* RES,
                                                      STR_UNITY_CHECK** plist, int16_t* pn);
// Flexural-buckling resistance Nb,Rd and chi of a compression member.
KR_CAPI void KRSTL_CapaciteitKnikstabiliteit(float A, float I, float fy, float E, float Lcr, int32_t klasse,
                                             int32_t kromme, float* NbRd, float* chi);
