// The check table of the intermediate results: which reinforcement and consistency rules ran.
#pragma once

#include <cstdint>

struct STR_VERBINDING;

// Empties the table: no checks, every entry's message and status -1 (the part is kept).
void KRVRB_InitChecks(STR_VERBINDING* vrb);
// The index of the entry of (message, part) below nChecks, -1 when there is none.
int32_t KRVRB_ZoekCheck(const STR_VERBINDING* vrb, int32_t melding, int32_t onderdeel);
// Registers that the rule (message, part) ran: 1 when it is in the table afterwards, 0 when the
// table is full (the overflow is reported as a soft assertion) or there are no intermediate results.
int32_t KRVRB_RegistreerCheck(STR_VERBINDING* vrb, int32_t melding, int32_t onderdeel);
// Counts the rule for the report when its part is present and its status is neither 1 nor -1.
void KRVRB_TelTeRapporterenCheck(STR_VERBINDING* vrb, int32_t melding, int32_t onderdeel);
