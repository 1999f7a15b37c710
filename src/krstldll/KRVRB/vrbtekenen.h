// Small services of the connection drawing that other parts of the steel library use.
#pragma once

#include <cstdint>

#include "kr_export.h"

// Adds the value to the integer and returns the pointer.
int32_t* Int_Ophogen(int32_t* getal, int32_t waarde);
