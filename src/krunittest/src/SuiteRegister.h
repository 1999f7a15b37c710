// The register of the stored self-test suites. Every suite source enters its routines here by
// name (a module sequence RunSuite_<LIB>, a suite function TEST_<topic>, a hand-written
// TESTMAIN_<topic>); the suite entries and the module sequences look them up by name, so that a
// routine that is not built is named as absent instead of leaving a hole in the order.
#pragma once

#include <initializer_list>
#include <tuple>
#include <type_traits>

#include "TestLog.h"

// One routine as the register holds it: the log context and the initialisation record of the
// library under test (null where the routine takes none); answers the routine's result.
using KrSuiteRoutine = BOOL (*)(TestLog* log, void* record);

// Enters a routine under its name (true, for a static initialiser); a second routine of the same
// name is refused (false) and the first one stays.
bool KrSuite_Register(const char* naam, KrSuiteRoutine routine);
// The routine of that name, or null when none is registered.
KrSuiteRoutine KrSuite_Find(const char* naam);

// Runs the routine of that name with the log context and the record and answers its result. A
// name that is not registered is named as absent in the open log (one line, text 83160) and
// answers true, so that the result of the sequence is left as it is.
BOOL KrSuite_Run(TestLog* log, const char* naam, void* record);
// The same for a routine known under two names: the first registered one runs; when neither is,
// both are named in the absent line ("eerste / tweede").
BOOL KrSuite_Run2(TestLog* log, const char* naam, const char* tweedeNaam, void* record);
// The absent line for that name, in the open log (dropped when none is open).
void KrSuite_MeldAfwezig(TestLog* log, const char* naam);

// The frame of a module sequence: clears a 260-character path, makes the log path from the name
// format and the number (TestLog_MakeLogPath), opens the log with the flag (the record's
// bUnitTesting, or a local int where the library has no record), runs the body and writes the
// summary with the same flag. The body's result stays local (what counts is the FAIL count).
//   KR_SUITE_REGISTER(RunSuite_KRMET, [](TestLog* l, void* r) -> BOOL {
//       auto* info = static_cast<dll_met_info*>(r);
//       int eigen = 0;
//       KrSuite_Volgorde(l, "6met-unittest-%d.log.htm", KRLIB_GetNormMetselwerk(),
//                        info ? &info->bUnitTesting : &eigen, [&] { return TEST_KRMET_1(l, r); });
//       return TRUE;
//   });
template <class F>
void KrSuite_Volgorde(TestLog* log, const char* logNaam, int16_t nummer, int* vlag, F&& body) {
    char pad[260] = {};
    TestLog_MakeLogPath(logNaam, nummer, pad, sizeof pad);
    TestLog_Open(log, pad, vlag);
    [[maybe_unused]] const bool resultaat = static_cast<bool>(body());
    TestLog_Summary(log, vlag);
}

#define KR_SUITE_CAT2(a, b) a##b
#define KR_SUITE_CAT(a, b) KR_SUITE_CAT2(a, b)
// KR_SUITE_REGISTER(TEST_KRSTL_Lassen, [](TestLog* l, void* r) -> BOOL { ... });
#define KR_SUITE_REGISTER(naam, ...) \
    [[maybe_unused]] static const bool KR_SUITE_CAT(kr_suite_register_, naam) = KrSuite_Register(#naam, __VA_ARGS__)

// The stored cases of one wrapper as a table: each row holds the wrapper's arguments after the
// log context, in the wrapper's order (inputs, expected outputs, expected result, tolerance).
// Every row runs whatever the earlier ones gave; the answer is the AND of the rows.
//   ok &= KrSuite_Rijen(log, Test_EN2_P11_6_2_2_h1_k, {{200.0, 2.0, 0.001}, {600.0, 1.577, 0.001}});
template <class R, class... A>
bool KrSuite_Rijen(TestLog* log, R (*wrapper)(TestLog*, A...),
                   std::initializer_list<std::tuple<std::type_identity_t<A>...>> rijen) {
    bool ok = true;
    for (const auto& rij : rijen)
        ok = (std::apply([&](const auto&... a) { return static_cast<bool>(wrapper(log, a...)); }, rij)) && ok;
    return ok;
}
