// Grout and foundation sizes of a column base plate.
#pragma once

#include <cstdint>

#include "kr_export.h"

struct STR_VERBINDING;

// Checks the grout and foundation sizes of side `zijde` against the plate and the anchors; the
// 1-based position of the first blocking message, else 0 after the grout-thickness and
// grout-strength messages.
KR_CAPI int32_t KRVRB_Voetplaat_ControleerVoegEnPoer(STR_VERBINDING* vrb, int32_t zijde);
