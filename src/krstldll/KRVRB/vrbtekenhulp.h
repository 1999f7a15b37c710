// Small helpers of the connection drawing: counting up an integer in place and inserting a point
// into a polygon held in a fixed array.
#pragma once

#include <cstdint>

#include "kr_export.h"

// One point of a drawn polygon with its mark.
struct KRVRB_POLYGOON_PUNT {
    float x;
    float y;
    int32_t merk;
};

// Adds `waarde` to *getal; returns the pointer.
KR_CAPI int32_t* Int_Ophogen(int32_t* getal, int32_t waarde);
// Inserts (x, y, merk) at `index`, shifting the points from there on; 1 when inserted, 0 with
// nothing changed when count + 1 reaches the capacity or the index lies outside 0 .. count.
KR_CAPI int32_t Polygoon_VoegPuntIn(KRVRB_POLYGOON_PUNT* punten, int32_t index, int32_t* aantal, int32_t capaciteit,
                                    float x, float y, int32_t merk);
