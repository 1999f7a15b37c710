// Guard actions of the steel suites that none of the forms A, B, D, E covers.
#pragma once

#include "StlGuard.h"

// 2 and 4 run; 3 asks first (unless in unit-test mode) and runs as well; every other variant
// is skipped silently.
inline KrStlActie KrStl_ActieVraag3Draai() {
    switch (KRLIB_GetNormStaal()) {
        case 2:
        case 4: return KrStlActie::Run;
        case 3: return KrStlActie::QueryRun;
        default: return KrStlActie::Skip;
    }
}
