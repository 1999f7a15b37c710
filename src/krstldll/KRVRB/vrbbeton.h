// Concrete data of base plates.
#pragma once

#include <cstdint>

#include "kr_export.h"

// Cube and cylinder strength from a concrete grade text ("C20/25": cylinder 20, cube 25; "B25"
// or a single number: the cube strength). 1 when read, 0 with both strengths 0 otherwise.
KR_CAPI int32_t KRVRB_BepBetonKubusEnCilinder(const char* kwaliteit, float* kubus, float* cilinder);
