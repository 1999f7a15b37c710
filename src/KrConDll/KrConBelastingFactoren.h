// The default partial load factors of a reliability class for the load pages, and the combo box
// of reliability classes.
#pragma once

#include <cstdint>

#include "kr_export.h"
#include "plat_win32.h"

extern "C" {
// From the loads library by the load code variant: under the Eurocode (2 or 4) factor 1 is
// xi gammaG (6.10b), factor 2 gammaG (6.10a), factor 3 the favourable gammaG, factor 4 gammaQ;
// any other variant takes the older Dutch rules. The material factor is that of the rain-water
// iteration.
KR_CAPI void GetDefaultBelastingFactoren(int32_t klasse, double* materiaalFactor, double* factor1, double* factor2,
                                         double* factor3, double* factor4);
}

// Fills combo 31791 of the parent of the given window with items 1 to 4 of the reliability-class
// list, selecting the entry whose item data is 1.
void VulBetrouwbaarheidsklasseCombo(HWND venster);
