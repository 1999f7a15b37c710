// The suite functions of the profile library and what their case tables share. The library does
// not depend on the design code: every case logs variant 0 and the sequence runs once.
#pragma once

#include <initializer_list>
#include <utility>

#include "SuiteRegister.h"
#include "plat_krprf.h"

void RunSuite_KRPRF(TestLog* log);
BOOL TEST_KRPRF_Database(TestLog* log);
BOOL TEST_KRPRF_ProfielenTest(TestLog* log);
BOOL TEST_KRPRF_ProfielTypes(TestLog* log);
BOOL TEST_KRPRF_DividaredGegevens(TestLog* log, int database);
BOOL TEST_KRPRF_DividaredBerekening(TestLog* log);
BOOL TEST_KRPRF_Functies(TestLog* log);
BOOL TEST_KRPRF_SamengesteldeProfielen();

// The hand-written profile cases, in the layout of the wrappers.
bool Test_KRPRF_GetType(TestLog* log, const char* profiel, const STRUCTPROFIELEXTRA* extra, int verwacht);
bool Test_KRPRF_GetType_Profiel(TestLog* log, const char* profiel, const STRUCTPROFIELEXTRA* extra, int verwacht);
bool Test_KRPRF_ProfielNormalize(TestLog* log, const char* profiel, const char* verwacht, STRUCTPROFIELEXTRA* extra);
bool Test_KRPRF_BepaalProfielNaamUitType(TestLog* log, int16_t soort, const char* verwacht);
bool Test_KRPRF_GetBitmapFileName(TestLog* log, const char* profiel, int16_t soort, const char* verwacht, int dim,
                                  BOOL verwachtResultaat);

// The counter that all hand-written profile cases share, and the counter of a tested function.
STR_QNLIB_UNITTEST_TESTDATA* PrfGedeeldeTeller(TestLog* log);
STR_QNLIB_UNITTEST_TESTDATA* PrfTeller(TestLog* log, const char* functie);

// The extra-data record of the suites: no contour shape, no openings, the default weld sizes of
// a Dividared and a new Deltabeam part; vormType -1 for the name suites, 0 for the Dividared rows.
STRUCTPROFIELEXTRA PrfExtra(int16_t vormType);

// A condition on the open database, asked at its place in the list; the log names the cases
// that it lets run or leaves out (plaats: the suite and the run or step).
enum PrfConditie { kPrfMetDeltabeam, kPrfMetDividared, kPrfFamilieNiet16, kPrfBibliotheekInAppData, kPrfNederlands };
bool PrfVoorwaarde(TestLog* log, PrfConditie conditie, const char* plaats);
// Names the condition's cases in the log as run or left out, for a condition asked elsewhere.
void PrfMeldVoorwaarde(TestLog* log, PrfConditie conditie, const char* plaats, bool loopt);

// The size of a folder buffer.
inline constexpr int kPrfMap = 260;

// Runs the named routine, or names it in the log as absent (the result stays as it is).
bool PrfRunNamed(TestLog* log, const char* naam);

// The rows of a hand-written kind case: name and expected kind, with the suite's one extra record.
inline bool PrfGetTypeRijen(TestLog* log,
                            bool (*geval)(TestLog*, const char*, const STRUCTPROFIELEXTRA*, int),
                            std::initializer_list<std::pair<const char*, int>> rijen,
                            const STRUCTPROFIELEXTRA* extra) {
    bool ok = true;
    for (const auto& [naam, soort] : rijen) ok = geval(log, naam, extra, soort) && ok;
    return ok;
}

struct PrfGewichtGeval {
    const char* naam;  // null: the values of the case before
    double soortelijkGewicht;
    const char* eenheid;
    const char* logNaam;
    float verwacht;
};
struct PrfWaardenGeval {
    const char* naam;  // null: the tapered name built from the values of the case before
    int selector;
    int ierr;
    float waarde[15];
    unsigned masker;  // bit i: field i is compared
};
struct PrfDividaredGeval {
    const char* naam;
    double oppervlak;
};
struct PrfTekstGeval {
    const char* tekst;
    bool verwacht;
};
struct PrfVerlIGeval {
    double hi, hj, bi, bj, lengtefactor, tw, tf, r, vermFactor;
    const char* verwacht;
};
struct PrfVerlopendIGeval {
    double h, b, tw, tf, r, vermFactor;
    const char* verwacht;
};
struct PrfStijfGeval {
    const char* naam;
    bool familie2, anders;
};

// The rows of the hand-written normalisation case: name and expected name.
inline bool PrfNormalizeRijen(TestLog* log, bool (*geval)(TestLog*, const char*, const char*, STRUCTPROFIELEXTRA*),
                              std::initializer_list<std::pair<const char*, const char*>> rijen,
                              STRUCTPROFIELEXTRA* extra) {
    bool ok = true;
    for (const auto& [naam, verwacht] : rijen) ok = geval(log, naam, verwacht, extra) && ok;
    return ok;
}
struct PrfBitmapGeval {
    const char* naam;
    int16_t soort;
    bool metBestand;  // the expected file lies below the profile library; else an empty name
    int dim;
    BOOL verwacht;
};
