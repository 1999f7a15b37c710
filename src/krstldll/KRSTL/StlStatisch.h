// Objects of the steel library built when it loads and released when it unloads; the
// connection code reads them.
#pragma once

#include <cstdint>

#include "plat_mfc.h"

constexpr int KRVRB_BTP_AANTAL_SECTIES = 17;

// Section names of the bolt and plate data file krvrbbtp.dat, by 0-based number.
extern const char* const KRVRB_BtpSectieNamen[KRVRB_BTP_AANTAL_SECTIES];

// The square root of 2 (connection drawing).
extern const double KRVRB_Wortel2;

// Growable array of 32-bit integers used by the sorting of connection messages; empty at load.
CArray<int32_t, int32_t>& KRVRB_MeldingSorteerArray();
