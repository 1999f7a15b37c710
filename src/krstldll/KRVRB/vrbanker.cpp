/*
 * Translates an anchor type code into an anchorage kind; unlisted codes give 0.
 */
#include "vrbanker.h"

KR_CAPI int32_t KRVRB_BepAnkerType(int32_t type) {
    switch (type) {
        case 0: return 1;
        case 1: return 2;
        case 4: return 4;
        default: return 0;
    }
}
