// The check table of the intermediate results: which reinforcement and consistency rules ran.
#pragma once

struct STR_VERBINDING;

// Empties the table: no checks, every entry's message and status -1 (the part is kept).
void KRVRB_InitChecks(STR_VERBINDING* vrb);
