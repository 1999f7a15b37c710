// What the section figure of the profile dialog asks of the profile library: the point record of
// its drawing buffer and the compression layer on a floor element's shape.
#pragma once

#include <cstdint>

#include "plat_krprf.h"

#pragma pack(push, 4)
// One point of a drawing buffer (16 bytes): x and y in single precision and two further words.
struct STR_F_DSNO {
    float x, y;
    int32_t w1, w2;
};
#pragma pack(pop)
static_assert(sizeof(STR_F_DSNO) == 16);

extern "C" {
// Writes the point and its two words.
void KRPRF_Copy_DSN_from_Point(STR_F_DSNO* punt, float x, float y, int32_t w1, int32_t w2);
// Adds the compression layer of a floor element as a new outer sub-contour: a rectangle over the
// shape's full width from its top (the element height hZonder, mm) up by hDruklaag mm. 1 when
// added; 0 for an empty shape, a layer of no height or a failed allocation (the shape unchanged).
int32_t KRPRF_AddVormDruklaag(STR_PRF_VPROFIELVORM* vorm, double hZonder, double hDruklaag);
}
