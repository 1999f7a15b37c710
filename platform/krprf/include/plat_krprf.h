// Stand-in for the profile library: profile kinds, dimensions, section values, contours and
// materials. This header grows with the stand-in.
#pragma once

#include <cstdint>

// One point of a profile's shape: kind 1 starts an outer sub-contour, 2 starts an opening,
// 0 continues the current one.
struct STR_PRF_VPUNT {
    int32_t iSoort;
    double y;
    double z;
    double dExtra;  // not read by the contour code
};

// The point list of a shape (KRPRF_GetVProfielVormVanProfiel, freed by KRPRF_FreeVProfielVorm).
struct STR_PRF_VPROFIELVORM {
    int16_t nPunten;
    STR_PRF_VPUNT* pPunten;
    int32_t nContouren;
};
