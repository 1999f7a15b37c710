// The EN 1992-4 checks of the anchors of a column base plate (fasteners, anchor type 4).
#pragma once

#include <cstdint>

#include "kr_export.h"

struct STR_VERBINDING;

// Collects the anchor group of side 2 into rsa, runs concrete cone, pull-out, splitting and
// blow-out under tension and pry-out and concrete edge failure under shear into the check table
// uca, and the N-V interaction of 7.2.3. Returns 0.
KR_CAPI int32_t KRVRB_Voetplaat_ToetsAnkersEN1992_4(STR_VERBINDING* vrb);
