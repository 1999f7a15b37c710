#include "plat_krbel.h"

int KRBEL_IsCombTypeDoorbuiging(int16_t variant, int32_t type) {
    if (variant == 1) return type == 2 || type == 3 || type == 4;
    if (variant >= 2 && variant <= 4) return type == 2 || type == 3 || type == 7 || type == 8;
    return 0;
}

int32_t KRBEL_GetCombTypeOnmiddelijk(int16_t variant) {
    if (variant == 1) return 4;
    if (variant >= 2 && variant <= 4) return 7;
    return 0;
}

int KRBEL_IsCombTypeOnmiddellijk(int16_t variant, int32_t type) {
    const int32_t t = KRBEL_GetCombTypeOnmiddelijk(variant);
    return t != 0 && type == t;
}
