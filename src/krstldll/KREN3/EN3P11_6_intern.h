// The routines of the chapter-6 driver behind EN3_P11_6, on the same records.
#pragma once

#include <cstdint>

#include "StlStaal.h"

// Sets KR.IsSteunmomentenActief; without it the support moments about the strong axis of
// profile P go. S and P: 0-based governing section and profile.
void EN3_P11_6_Bep_SteunmomentenActief(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                       STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_BELASTINGSOORT* BEL,
                                       STR_RESULTATEN* RES, int16_t S, int16_t P);
// The buckling length of a second-order calculation, the compressive force of the stability
// checks and the bottom-plate loads and stresses of integrated beams.
void EN3_P11_6_IntLig_Onderflensbelasting(STR_PROFIEL_GEG* PG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                          STR_BELASTINGSOORT* BEL, STR_RESULTATEN* RES, int16_t* nuc,
                                          STR_UNITY_CHECK** UC, int16_t P);
// The capacities of the governing section of an integrated beam in fire, for their intermediate
// results.
void EN3_P11_6_IntLig_BrandCapaciteiten(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                        STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_RESULTATEN* RES);

// The section checks per range of sections, the Dividared bulkhead trial passes, the castellated
// checks, lateral-torsional buckling at supports and the member stability checks.
void EN3_P11_6_Fundamenteel_SterkteEnStabiliteitsToetsing(const STR_STL_ALGEMEEN* SA, const STR_BASIS_GEG* BG,
                                                          STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                                          STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG,
                                                          STR_KRACHTEN* KR, STR_BELASTINGSOORT* BEL,
                                                          STR_RESULTATEN* RES, int16_t* nuc, STR_UNITY_CHECK** UC,
                                                          int16_t profielType, int16_t P);
// The bulkhead zone of one end (side 0 start, 1 end) of a Dividared member from the OK flags of
// the two trial passes; first and last: the 0-based section range.
void EN3_P11_6_Bep_Schotzone(STR_PROFIEL_GEG* PG, STR_INVOER_GEG* IG, STR_RESULTATEN* RES, const uint8_t* okZonder,
                             const uint8_t* okMet, int first, int last, int side);
