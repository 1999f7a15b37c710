// The material-quality cache: the qualities of the profile database for one design code and one
// search filter, held for the process and reloaded when a caller asks with another code or
// filter.
#pragma once

#include <cstdint>

#include "plat_krprf.h"

// The cached quality of that name (without regard to case); the constant rigid quality when no
// quality matches and the name is the rigid profile's; null otherwise. The record stays valid
// until the next cache operation with another code or filter.
const MatKwaliteit* MatCache_ZoekNaam(int16_t norm, const char* naam, const STR_PRFDBS_ZOEKFILTER* filter);
// Empties the cache: code 0, filter (-1, -1, 1), no records.
void MatCache_Wis();
// The cached quality at the 0-based position after making the cache hold the code and filter;
// null past the last one.
const MatKwaliteit* MatCache_GetIndex(int16_t norm, int positie, const STR_PRFDBS_ZOEKFILTER* filter);
// Position of the first cached quality of that name (without regard to case); -1 when none.
int MatCache_ZoekIndex(const char* naam);
// The design code of the last sorted extract; the getter answers 2 while none was stored.
void MatCache_SetSorteerNorm(int16_t norm);
int16_t MatCache_GetSorteerNorm();
