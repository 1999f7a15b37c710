// The status list of a connection: every finding of the checks and the calculation is one entry
// of STR_VERBINDING::stat (at most 150, counted by nstat). Repeated reports of one check merge
// into one entry with the worst value and the strictest limits.
//
// Arguments come in the order message, part, side, top or bottom, location, bolt row, sub-part,
// priority, formula, value, minimum, maximum. A minimum of 1e15 with a maximum of -1e15 marks
// limits that do not apply. The priority is the severity when the value lies outside its limits
// (0 is stored inside them); a negative priority records the entry only when it lies outside.
// A stored priority of 10 or more blocks the calculation.
#pragma once

#include <cstdint>

#include "kr_export.h"
#include "vrbstruct.h"

// Limits that do not apply.
constexpr float VRB_STATUS_GEEN_MIN = 1e15f;
constexpr float VRB_STATUS_GEEN_MAX = -1e15f;
// The lowest priority that blocks the calculation.
constexpr int32_t VRB_PRIORITEIT_BLOKKEREND = 10;

KR_CAPI void KRVRB_SetStatus(STR_VERBINDING* vrb, int32_t Melding, int32_t Onderdeel, int32_t Zijde, int32_t BovOnd,
                             int32_t ePlek, int32_t Rij, int32_t SubOnderdeel, int32_t Prioriteit, int32_t Formule,
                             float Waarde, float Min, float Max);
// The same for tube joints: top or bottom, location and row 0.
KR_CAPI void KRVRB_SetStatusBuisVerb(STR_VERBINDING* vrb, int32_t Melding, int32_t Onderdeel, int32_t Zijde,
                                     int32_t SubOnderdeel, int32_t Prioriteit, int32_t Formule, float Waarde,
                                     float Min, float Max);
// The number of entries whose priority lies between the bounds, both included.
KR_CAPI void KRVRB_BepAantalVanStatus(const STR_VERBINDING* vrb, int32_t minPrioriteit, int32_t maxPrioriteit,
                                      int16_t* aantal);
// The 1-based position of the first entry of at least that priority, 0 when there is none.
KR_CAPI void KRVRB_GetMinError(const STR_VERBINDING* vrb, int32_t minPrioriteit, int16_t* positie);
// The 1-based position of the first entry from `start` on that matches the keys; 0 when none does.
// A key of -1 matches anything; a side matches an entry for both beams (5); a priority of -2
// matches every entry above 0.
KR_CAPI void KRVRB_ZoekStatus(const STR_VERBINDING* vrb, int32_t start, int32_t Melding, int32_t Onderdeel,
                              int32_t Zijde, int32_t BovOnd, int32_t ePlek, int32_t Rij, int32_t SubOnderdeel,
                              int32_t Prioriteit, int32_t Formule, int16_t* positie);
// Sorts the entries for the report: priority descending, then part, sub-part, side, row, top or
// bottom, message and formula ascending.
KR_CAPI void KRVRB_SorteerStatus(STR_VERBINDING* vrb);

// The number of entries in use, limited to what the list holds.
int Vrb_AantalStatus(const STR_VERBINDING* vrb);
