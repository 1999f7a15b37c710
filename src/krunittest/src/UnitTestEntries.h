// The suite entries of the self-test runner, one a library, in the runner's order. Each takes
// the run's log context and answers the number of failed cases of its own logs (never below 0).
//
// An entry finds its module sequence in the register by name (RunSuite_<library>, see
// SuiteRegister.h) and calls it with the log context and the initialisation record of the
// library under test (null for the libraries without one). A sequence that is not registered is
// named as absent in the run's log and in the host's output, and adds nothing.
//
// The entries of the design-code libraries (loads, concrete, masonry, timber, steel) run their
// sequence once per code variant: the library is initialised with 2, 3 and 4 in turn, the
// sequence runs for 2 and 4, and afterwards the library is deselected and initialised again with
// the variant that was active before.
//
// Further routines that an entry calls by name beside its sequence (silently left out when not
// registered): TEST_KRUTL_EnumOperatoren before RunSuite_KRUTL and TEST_KRUTL_Tabel2D,
// TEST_KRUTL_Polynoom, TEST_KRUTL_Wortelprecisie after it; TEST_KRLIB_Beeldscherm and
// TEST_KRLIB_SystemMetrics after RunSuite_KRLIB; TEST_KRKDOLIB_NormTeksten after
// RunSuite_KRKDOLIB for the codes 0 to 4, with the address of the code (int16_t) as its record.
#pragma once

#include <cstdint>

#include "SuiteRegister.h"
#include "TestLog.h"

int UnitTest_KRREK(TestLog* log);
int UnitTest_KRKDOLIB(TestLog* log);
int UnitTest_KRLIB(TestLog* log);
int UnitTest_KRIO(TestLog* log);
int UnitTest_KRPRF(TestLog* log);
int UnitTest_KRUTL(TestLog* log);
int UnitTest_QNMFC(TestLog* log);
int UnitTest_KRGEW(TestLog* log);
int UnitTest_KRBEL(TestLog* log);
int UnitTest_KRBET(TestLog* log);
int UnitTest_KRBET_UI(TestLog* log);
int UnitTest_KRDLGDLL(TestLog* log);
int UnitTest_KRMET(TestLog* log);
int UnitTest_KRHOUT(TestLog* log);
int UnitTest_KRSTL(TestLog* log);

// One design-code library of the variant loop: its name, its module sequence (null when it is not
// registered), its initialisation record and the flag the entry sets in it, its variant getter
// and its initialisation and deselection (null window, the variant, the record).
struct UnitTestCodeBibliotheek {
    const char* naam;
    KrSuiteRoutine reeks;
    void* record;
    int* vlag;
    int16_t (*norm)();
    void (*init)(int16_t variant, void* record);
    void (*desel)(void* record);
};
// The library of KRLIB number 1 (loads), 2 (concrete), 3 (steel), 5 (timber) or 6 (masonry)
// with the given sequence; eigen stands in for the flag of a library whose record is missing.
UnitTestCodeBibliotheek UnitTest_Bibliotheek(int nummer, KrSuiteRoutine reeks, int* eigen);
// The variant loop: saves the library's variant, sets the record's flag, initialises the library
// with 2, 3 and 4 (the OK and FAIL counts cleared before each), runs the sequence for 2 and 4,
// then deselects and initialises it again with the saved variant; answers the sum of the FAIL
// counts. With metLast the load library follows: initialised with each variant after the
// library, deselected after it and restored with the library's saved variant (its own is not
// saved); lastVlag also sets the load record's flag.
int UnitTest_VariantRun(TestLog* log, const UnitTestCodeBibliotheek& b, bool metLast = false, bool lastVlag = false);
