/*
 * Evaluates a piecewise parabola by scanning its segments in array order.
 */
#include "StlKromme.h"

bool KRUTL_KrommeWaarde(const STR_KROMME* kromme, double x, double* waarde) {
    if (waarde) *waarde = 0.0;
    if (!kromme || kromme->nPunten < 2 || !kromme->pSegmenten) return false;
    for (int32_t i = 0; i + 1 < kromme->nPunten; ++i) {
        const STR_KROMME_SEGMENT& s = kromme->pSegmenten[i];
        // The margin catches an x rounded just past a bound; at a shared bound the earlier segment
        // wins.
        if (s.ondergrens < x + 5e-11 && s.bovengrens > x - 5e-11) {
            if (waarde) *waarde = s.a * x * x + s.b * x + s.c;
            return true;
        }
    }
    return false;
}
