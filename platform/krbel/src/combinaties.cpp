/*
 * Maps a code variant to its immediate combination type, and tests a given type against that
 * mapping.
 */
#include "bel_intern.h"
#include "plat_krbel.h"

extern "C" int32_t KRBEL_GetCombTypeOnmiddelijk(int16_t variant) noexcept {
    if (variant == 1) return 4;
    if (variant >= 2 && variant <= 4) return 7;
    return 0;
}

extern "C" BOOL KRBEL_IsCombTypeOnmiddellijk(int16_t variant, int32_t type) {
    return PlatGuard(krbel::kFout, FALSE, [&]() -> BOOL {
    const int32_t t = KRBEL_GetCombTypeOnmiddelijk(variant);
    // Type 0 stands for an unknown variant, so it must not match even when the caller passes type
    // 0.
    return t != 0 && type == t ? TRUE : FALSE;
    });
}
