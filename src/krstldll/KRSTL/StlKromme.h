// A curve of parabolic segments (the base-plate check of the connection code reads values from
// one): per segment a lower and an upper bound and y = a x^2 + b x + c.
#pragma once

#include <cstdint>

struct STR_KROMME_SEGMENT {
    double ondergrens, bovengrens;
    double a, b, c;
};

// A curve of nPunten points: nPunten - 1 segments.
struct STR_KROMME {
    int32_t nPunten;
    const STR_KROMME_SEGMENT* pSegmenten;
};

// The value of the first segment that holds x (bounds within 5e-11); false and 0 without such a
// segment and for a curve of fewer than two points.
bool KRUTL_KrommeWaarde(const STR_KROMME* kromme, double x, double* waarde);
