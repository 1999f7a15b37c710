/*
 * Bit 0x02 takes precedence when both bits are set.
 */
#include "KdoKern.h"

#include "CodeFuncties.h"

int BerType_Soort() {
    const int32_t t = AppGetBerType();
    if (BerType_IsBit1(t)) return 1;
    if (BerType_IsBit4(t)) return 3;
    return 0;
}
