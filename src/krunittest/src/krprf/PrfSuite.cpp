/*
 * Runs single hand-written profile cases and logs them in one layout: begin the test, list the
 * input, call the profile library, compare the output, then log and count the result. The case
 * wrappers all count in the shared counter of variant 0, so their totals add up across the tested
 * functions. Before some cases, the condition helpers ask the open database or the package family
 * whether they run, and log the answer with texts from the language library. A wrapper returns
 * whether its comparisons held, so a table of cases can continue after a failure and still combine
 * the outcomes.
 */
#include "PrfSuite.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "FunctieNamen.h"
#include "ProcesStaalWaarden.h"
#include "plat_krlib.h"
#include "plat_krprf_figuur.h"

namespace {

constexpr UINT kPrfTxtUitgevoerd = 83170;    // %s (place), %s (condition)
constexpr UINT kPrfTxtOvergeslagen = 83171;  // %s (place), %s (condition)
constexpr UINT kPrfTxtConditie = 83172;      // the conditions, in the order of PrfConditie

// The text of the language library, or the fallback when it is missing or not a safe format.
void PrfTekst(UINT nummer, char* tekst, int grootte, const char* anders) {
    // The load is tested first, so the format check only sees a buffer that was filled. That check
    // matters because PrfMeldVoorwaarde uses the loaded text as a format, where a wrong conversion
    // would read arguments that were not passed.
    if (LoadStringA(KRLIB_GetTxtLib(), nummer, tekst, grootte) <= 0 || !krlib::IsSafeFormatText(tekst))
        std::snprintf(tekst, static_cast<size_t>(grootte), "%s", anders);
}

}  // namespace

// Entry 0 belongs to no named function: PrfTeller starts its numbering at 1, so the two never meet
// in the same counter by name.
STR_QNLIB_UNITTEST_TESTDATA* PrfGedeeldeTeller(TestLog* log) { return &log->testData[0][0]; }

STR_QNLIB_UNITTEST_TESTDATA* PrfTeller(TestLog* log, const char* functie) {
    const int n = KRAPP_AantalFunctieNamen(0);
    // Names run from 1 up to and including n, and the number of a name is also its index in
    // testData. A null name is skipped before strcmp could read it.
    for (int i = 1; i <= n; ++i)
        if (const char* naam = KRAPP_FunctieNaam(0, i); naam && std::strcmp(naam, functie) == 0)
            return &log->testData[0][i];
    // An unknown function name still gets a usable counter, so callers need no null check.
    return PrfGedeeldeTeller(log);
}

STRUCTPROFIELEXTRA PrfExtra(int16_t vormType) {
    STRUCTPROFIELEXTRA extra;
    // The clearing must come first: the Dividared defaults and the Deltabeam part set below would
    // otherwise be wiped again.
    std::memset(static_cast<void*>(&extra), 0, sizeof extra);
    extra.m_e2ProfielVormType = vormType;
    DividaredExtraDeel_Init(&extra.KP_Dividared);
    extra.DeltaBeam = STRUCTPROFIELEXTRA_DELTABEAM();
    return extra;
}

void PrfMeldVoorwaarde(TestLog* log, PrfConditie conditie, const char* plaats, bool loopt) {
    char wat[200];
    // The enum value is the offset from the first condition text: kPrfFamilieNiet16 is 2 and so
    // takes text 83174. Reordering PrfConditie without the texts would log the wrong condition.
    PrfTekst(kPrfTxtConditie + static_cast<UINT>(conditie), wat, sizeof wat, "?");
    char tekst[200];
    PrfTekst(loopt ? kPrfTxtUitgevoerd : kPrfTxtOvergeslagen, tekst, sizeof tekst, "%s (%s)");
    char regel[500];
    // The loaded text is the format here, with the place first and the condition second. With both
    // texts missing, the fallbacks give a line such as "TEST_KRPRF_Functies 13 (?)". A line that
    // is too long is cut at 499 characters.
    std::snprintf(regel, sizeof regel, tekst, plaats, wat);
    if (loopt) TestLog_WriteLine(log, regel);
    else TestLog_NietUitgevoerd(log, regel);
}

// Asks the condition at the moment of the call and logs the answer either way, so a caller should
// ask once per place and keep the result.
bool PrfVoorwaarde(TestLog* log, PrfConditie conditie, const char* plaats) {
    bool loopt = false;
    switch (conditie) {
    // Only an answer of exactly 1 counts as yes; another non-zero value leaves the cases out.
    case kPrfMetDeltabeam: loopt = KRPRF_IsMDBmetDeltaBeam() == 1; break;
    case kPrfMetDividared: loopt = KRPRF_IsMDBmetDividared() == 1; break;
    case kPrfFamilieNiet16: loopt = QN_SettingGetCurrentFamilie() != 16; break;
    // Passing one of these two here gives false and a left-out line, whatever the database holds.
    // Their steps call PrfMeldVoorwaarde directly with their own answer.
    case kPrfBibliotheekInAppData:
    case kPrfNederlands: break;  // asked by their steps, which report them themselves
    }
    PrfMeldVoorwaarde(log, conditie, plaats, loopt);
    return loopt;
}

// The null argument ends up as the second parameter of the registered entry, which the suites of
// this library ignore.
bool PrfRunNamed(TestLog* log, const char* naam) { return KrSuite_Run(log, naam, nullptr) != FALSE; }

// ---- hand-written cases ------------------------------------------------------------------------

namespace {
// The shared body of both kind wrappers, which differ only in the label and description of the
// logged input.
bool GetTypeGeval(TestLog* log, const char* profiel, const STRUCTPROFIELEXTRA* extra, int verwacht,
                  const char* naamInvoer, const char* omschrijving) {
    STR_QNLIB_UNITTEST_TESTDATA* teller = PrfGedeeldeTeller(log);
    teller->aanroepen++;
    TestLog_BeginTest(log, "KRPRF_GetType", 0);
    TestLog_WriteLine(log, "[input]");
    TestLog_InputString(log, "char", naamInvoer, profiel, omschrijving);
    const KRPRF_TYPE soort = KRPRF_GetType(profiel, extra);
    TestLog_WriteLine(log, "[output]");
    // Both kinds are narrowed to 16 bits in the same way, so expected and actual values are
    // compared at equal width.
    const int ok = TestLog_CompareEnum(log, "enum2 KRPRF_TYPE", "test_rcode", static_cast<int16_t>(verwacht),
                                       static_cast<int16_t>(soort), "u Test returncode");
    TestLog_WriteLine(log, "[result]");
    // This line only shows the outcome in the log; the value counted and returned is ok from the
    // comparison above.
    TestLog_CompareInt(log, "BOOL", "bTestResult", 1, ok, "");
    TestLog_CountResult(log, static_cast<uint8_t>(ok), teller);
    return ok != 0;
}
}  // namespace

bool Test_KRPRF_GetType(TestLog* log, const char* profiel, const STRUCTPROFIELEXTRA* extra, int verwacht) {
    return GetTypeGeval(log, profiel, extra, verwacht, "var_szProfiel", "i   Profielnaam");
}

bool Test_KRPRF_GetType_Profiel(TestLog* log, const char* profiel, const STRUCTPROFIELEXTRA* extra, int verwacht) {
    return GetTypeGeval(log, profiel, extra, verwacht, "var_profiel", "");
}

bool Test_KRPRF_ProfielNormalize(TestLog* log, const char* profiel, const char* verwacht, STRUCTPROFIELEXTRA* extra) {
    constexpr int kLengte = 48;
    const std::unique_ptr<char[]> buffer(new (std::nothrow) char[kLengte]());
    // A failed allocation returns before the counter is raised or a test is begun, so the case
    // leaves no trace in the log, only the false result.
    if (!buffer) return false;
    // The library normalises in place, so the constant input is copied first. At most 47
    // characters are taken, which leaves the last of the 48 bytes for the terminator.
    std::snprintf(buffer.get(), kLengte, "%.47s", profiel);
    STR_QNLIB_UNITTEST_TESTDATA* teller = PrfGedeeldeTeller(log);
    teller->aanroepen++;
    TestLog_BeginTest(log, "KRPRF_ProfielNormalize", 0);
    TestLog_WriteLine(log, "[input]");
    KRPRF_ProfielNormalize(buffer.get(), kLengte, extra);
    TestLog_WriteLine(log, "[output]");
    const int ok = TestLog_CompareString(
        log, "char", "var_szProfiel", verwacht, buffer.get(),
        "i/u Profielnaam die genormaliseerd moet worden   {[MAX_PROFLEN]}    LET OP: {[]} is een speciale syntax voor unit test code");
    TestLog_WriteLine(log, "[result]");
    TestLog_CompareInt(log, "BOOL", "bTestResult", 1, ok, "");
    TestLog_CountResult(log, static_cast<uint8_t>(ok), teller);
    return ok != 0;
}

bool Test_KRPRF_BepaalProfielNaamUitType(TestLog* log, int16_t soort, const char* verwacht) {
    STR_QNLIB_UNITTEST_TESTDATA* teller = PrfGedeeldeTeller(log);
    teller->aanroepen++;
    TestLog_BeginTest(log, "KRPRF_BepaalProfielNaamUitType", 0);
    TestLog_WriteLine(log, "[input]");
    TestLog_InputShort(log, "enum2 KRPRF_TYPE", "var_ePrfType", soort, "i   Profieltype, bijv. PRF_IPE");
    const CString naam = KRPRF_BepaalProfielNaamUitType(soort);
    TestLog_WriteLine(log, "[output]");
    // The text is read from the local naam, which stays alive until the comparison has finished.
    const int ok = TestLog_CompareString(log, "char", "strProfielType", verwacht, naam.str().c_str(), "i/u Profieltype ");
    TestLog_WriteLine(log, "[result]");
    TestLog_CompareInt(log, "BOOL", "bTestResult", 1, ok, "");
    TestLog_CountResult(log, static_cast<uint8_t>(ok), teller);
    return ok != 0;
}

bool Test_KRPRF_GetBitmapFileName(TestLog* log, const char* profiel, int16_t soort, const char* verwacht, int dim,
                                  BOOL verwachtResultaat) {
    // A size of zero or less is refused before anything is logged or counted; a negative one would
    // turn into a huge allocation after the cast.
    if (dim <= 0) return false;
    const std::unique_ptr<char[]> buffer(new (std::nothrow) char[static_cast<size_t>(dim)]());
    if (!buffer) return false;
    STR_QNLIB_UNITTEST_TESTDATA* teller = PrfGedeeldeTeller(log);
    teller->aanroepen++;
    TestLog_BeginTest(log, "KRPRF_GetBitmapFileName", 0);
    TestLog_WriteLine(log, "[input]");
    TestLog_InputString(log, "char", "var_szProfNaam", profiel, "");
    TestLog_InputShort(log, "enum2 KRPRF_TYPE", "var_ePrfType", soort, "");
    TestLog_InputInt(log, "int", "var_dimBitmapFileName", dim, "");
    const int32_t r = KRPRF_GetBitmapFileName(&KRLIB_GetQuarnTestPars()->rec, profiel, soort, buffer.get(), dim);
    TestLog_WriteLine(log, "[output]");
    int ok = TestLog_CompareString(log, "char", "var_szBitmapFileName", verwacht, buffer.get(),
                                   "u {[dimBitmapFileName]}    LET OP: {[]} is een speciale syntax voor unit test code");
    // Both sides are reduced to 0 or 1, so a non-zero return other than 1 still matches TRUE. The
    // &= makes this comparison run and appear in the log even when the file name already differed.
    ok &= TestLog_CompareBool(log, "BOOL", "test_rcode", verwachtResultaat ? 1 : 0, r ? 1 : 0, "u Test returncode");
    TestLog_WriteLine(log, "[result]");
    TestLog_CompareInt(log, "BOOL", "bTestResult", 1, ok, "");
    TestLog_CountResult(log, static_cast<uint8_t>(ok), teller);
    return ok != 0;
}
