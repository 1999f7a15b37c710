#include "stlbrand.h"

#include "StlInvoer.h"

KR_CAPI uint8_t KRSTL_IsBrandBerekeningActief(const STR_INVOER_GEG* IG) {
    return IG && IG->belcombtype == 6 && IG->bIsBrandBerekening ? 1 : 0;
}
