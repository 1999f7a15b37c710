// The stored column-head cases of the concrete input-page library's suite, in call order;
// produced from the stored cases by a script and checked against them.
#pragma once

#include "SuiteRegister.h"
#include "Test_eigen_hulp_versies.h"

inline bool Gevallen_KRBET_UI_Pons_IsKolomKopAanwezig(TestLog* log) {
    return KrSuite_Rijen(log, Test_KRBET_UI_Pons_IsKolomKopAanwezig, {
        {0, 0.0, 0.0, 0.0, 0},
        {0, 150.0, 0.0, 0.0, 0},
        {0, 0.0, 250.0, 0.0, 0},
        {0, 150.0, 250.0, 0.0, 0},
        {0, 150.0, 250.0, 200.0, 1},
        {1, 0.0, 0.0, 0.0, 0},
        {1, 150.0, 0.0, 0.0, 0},
        {1, 0.0, 250.0, 0.0, 0},
        {1, 150.0, 250.0, 0.0, 1},
        {1, 150.0, 250.0, 200.0, 1},
    });
}
