// What the section figure of the profile dialog asks of the profile library: the point record of
// its drawing buffer, the compression layer on a floor element's shape, the outline of a
// parametric concrete shape and the stored picture of a profile kind.
#pragma once

#include <cstdint>

#include "plat_krlib.h"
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
// The outline of parametric shape vormType (0 to 26 of the contour shapes) of height h and
// width b with the part dimensions b1, h1, b2, h2 (all in metres) into the drawing buffer: one
// closed sub-contour, clockwise, centred on y = 0 and on its mid-height (x across, y upwards,
// metres), each point with the words 0 and 1. The shape is the one the contour services build
// for the same code and dimensions. The extra record repeats the shape fields and is not read.
// The number of points written; 0 for an unknown code, dimensions that leave no shape, or a
// buffer that cannot hold the shape.
int32_t KRPRF_GenBetonDrs(const STRUCTPROFIELEXTRA* extra, int16_t vormType, float h, float b, float b1, float h1,
                          float b2, float h2, STR_F_DSNO* punten, int32_t capaciteit);
// The file of the stored picture of a profile (the drawing shown for kinds without a drawable
// contour): "<folder>/<picture name>.bmp" with the picture name of the kind (the bitmap prefix of
// a sheet-pile series, else the name prefix of the kind, "SAB" for roof sheets). The folder
// is "bitmaps" in the library's data folder, or, in an automatic test run with a tests folder,
// "bitmaps" in the tests folder. 1 with the path; 0 (an empty text) for a kind below 1, a kind
// without a picture name, or a path that does not fit in dim bytes. Whether the file exists is
// the caller's test.
int32_t KRPRF_GetBitmapFileName(const krlib::QuarnTestParsRecord* testPars, const char* szProfiel, KRPRF_TYPE ePrfType,
                                char* szBestand, int32_t dim);
}
