// The masonry code variant, read from the general services library at every call.
#pragma once

#include "TTAssert.h"
#include "plat_krlib.h"

namespace krmet {

enum class Annex { Dutch, Recommended, Unknown };

// 2: Eurocode with the Dutch annex; 3 and 4: with the recommended values; any other: unknown.
inline Annex CurrentAnnex() {
    switch (KRLIB_GetNormMetselwerk()) {
        case 2: return Annex::Dutch;
        case 3:
        case 4: return Annex::Recommended;
        default: return Annex::Unknown;
    }
}

inline bool KnownAnnex() { return CurrentAnnex() != Annex::Unknown; }

// Writes v through p when the caller gave an output.
template <class T>
inline void Put(T* p, T v) {
    if (p) *p = v;
}

}  // namespace krmet

// The soft warning of an annex function called under an unknown code variant.
#define KRMET_UNKNOWN_ANNEX() TT_WARNING("Unknown Eurocode NA")
