/*
 * Collects messages in one process-wide list. Other code gets a pointer to that list and appends
 * through it, after which the krlib functions count, read and clear the same list.
 */
#include <vector>

#include "krlib_state.h"
#include "plat_krlib.h"

struct KRLIB_MECHMELDINGEN {
    struct Item {
        int32_t materiaalSoort;
        KRLIB_MECHMELDING melding;
    };
    std::vector<Item> items;
};

namespace {
KRLIB_MECHMELDINGEN& Meldingen() {
    static KRLIB_MECHMELDINGEN m;
    return m;
}
}  // namespace

extern "C" KRLIB_MECHMELDINGEN* KRLIB_GetMeldingenPointer() { return PlatGuard(krlib::kFout, nullptr, [&]() -> KRLIB_MECHMELDINGEN* { return &Meldingen(); }); }

extern "C" int32_t KRLIB_Add_MechMelding(KRLIB_MECHMELDINGEN* meldingen, int32_t materiaalSoort,
                                         const KRLIB_MECHMELDING* melding) {
    return PlatGuard(krlib::kFout, 0, [&]() -> int32_t {
    if (!meldingen || !melding) return 0;
    // The struct itself is copied into the list, so the caller's own may disappear afterwards.
    meldingen->items.push_back({materiaalSoort, *melding});
    return 1;
    });
}

namespace krlib {

int MechMeldingCount() { return static_cast<int>(Meldingen().items.size()); }

// The answer points into the vector, so it holds only until the next add or clear. An index out of
// range gives null and leaves materiaalSoort untouched.
const KRLIB_MECHMELDING* MechMelding(int index, int32_t* materiaalSoort) {
    auto& items = Meldingen().items;
    if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
    if (materiaalSoort) *materiaalSoort = items[index].materiaalSoort;
    return &items[index].melding;
}

void ClearMechMeldingen() { Meldingen().items.clear(); }

void ResetMechMeldingen() { ClearMechMeldingen(); }

}  // namespace krlib
