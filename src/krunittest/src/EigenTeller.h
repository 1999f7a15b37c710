// The counter pair of a tested function by its name in the library's function table, for the
// hand-written cases that count themselves; the pair of number 0 when the table lacks the name.
#pragma once

#include <cstring>

#include "FunctieNamen.h"
#include "TestLog.h"

inline STR_QNLIB_UNITTEST_TESTDATA* EigenTeller(TestLog* log, int bibliotheek, const char* naam) {
    const int n = KRAPP_AantalFunctieNamen(bibliotheek);
    for (int f = 1; f <= n && f < TESTLOG_AANTAL_FUNCTIES; ++f) {
        const char* s = KRAPP_FunctieNaam(bibliotheek, f);
        if (s && std::strcmp(s, naam) == 0) return &log->testData[bibliotheek][f];
    }
    return &log->testData[bibliotheek][0];
}
