// Stored cases of bored piles (unreinforced after EN 1536 7.1.5, minimum and head reinforcement)
// and of bars in bundles, with the hand-written tests of the pile functions.
#include <cstring>

#include "KrbetSuite.h"
#include "plat_krbet_h812.h"
#include "plat_krbet_hulp.h"
#include "plat_krbet_records.h"

namespace krbet_boorpaal {

// Only the two single calls in TEST_KRBET_Boorpaal take this value; the table rows carry their own
// tolerance.
constexpr double TOL = 0.001;

// The counter pair that the hand-written concrete tests share.
STR_QNLIB_UNITTEST_TESTDATA* GedeeldPaar(TestLog* log) { return &log->testData[16][0]; }

// Closes a case and must come after all output comparisons, because it opens the result section
// and counts the outcome. ok has to be 0 or 1: it is compared with 1 and then narrowed to a byte,
// in which 256 would turn into 0.
int Afsluiten(TestLog* log, int ok, STR_QNLIB_UNITTEST_TESTDATA* data) {
    TestLog_WriteLine(log, "[result]");
    TestLog_CompareInt(log, "BOOL", "bTestResult", 1, ok, "");
    TestLog_CountResult(log, static_cast<uint8_t>(ok), data);
    return ok;
}

// Also writes the heading of the input section, so it has to be the first of the Invoer functions
// that a test calls.
void InvoerDiameter(TestLog* log, double D) {
    TestLog_WriteLine(log, "[input]");
    TestLog_InputDouble(log, "double", "var_Diameter", D, "i   Paaldiameter [mm]");
}
// Compression is negative, which is why the pile that may stay unreinforced has -40000 and not
// 40000 in the tables below.
void InvoerKrachten(TestLog* log, double N, double M) {
    TestLog_InputDouble(log, "double", "var_Nxd", N, "i   Aanwezige normaalkracht [N] (druk = neg, trek = pos)");
    TestLog_InputDouble(log, "double", "var_Myd", M, "i   Aanwezig moment [Nmm]");
}
void InvoerStaaf(TestLog* log, double d) {
    TestLog_InputDouble(log, "double", "var_StaafDiameter", d, "i   Diameter wapeningsstaven [mm]");
}
// Logs the required area by value, although the library functions take it through a pointer.
void InvoerBenodigdEnKeuze(TestLog* log, double A_ben, int keuze) {
    TestLog_InputDouble(log, "double", "var_A_ben", A_ben, "i   A-benodigd op grond van sterkte [mm2]");
    TestLog_InputInt(log, "enum NEE_JA", "var_eKeuzeBoorPaalOngewapendToestaan", keuze,
                     "i   Keuze boorpaal ongewapend toestaan volgens EN 1992-1-1 art. 9.8.5 (4)en EN 1536 art. 7.1.5? JA/NEE");
}
// Takes the three calculated values first and the three expected ones after them. The results are
// joined with &= and not &&, so that a wrong area does not keep the diameter and the bar count out
// of the log.
int VergelijkMinimum(TestLog* log, double aMin, double dMin, int n, double vAMin, double vDMin, int vN, double tol) {
    int ok = TestLog_CompareDouble(log, "double", "test_Amin_boorpaal", vAMin, aMin, tol,
                                   "u De berekende minimale wapening volgens EN 1992-1-1 art. 9.8.5 (3)[mm2]");
    ok &= TestLog_CompareDouble(log, "double", "test_MinWapeningsDiameter", vDMin, dMin, tol,
                                "u De minimaal toe te passen wapeningsdiameter [mm]");
    ok &= TestLog_CompareEnum(log, "int", "test_Amin_aantal", vN, n, "u Minimaal aantal toe te passen wapeningsstaven [-]");
    return ok;
}

bool Test_KRBET_BepaalMinimaleWapeningBoorpaal(TestLog* log, double D, double staaf, double vAMin, double vDMin, int vN,
                                               double tol) {
    STR_QNLIB_UNITTEST_TESTDATA* data = GedeeldPaar(log);
    data->aanroepen++;
    TestLog_BeginTest(log, "KRBET_BepaalMinimaleWapeningBoorpaal", KRLIB_GetNormBeton());
    InvoerDiameter(log, D);
    InvoerStaaf(log, staaf);
    // The outputs start at 0, so a library call that leaves one unwritten is compared as 0 and not
    // as an indeterminate value.
    double aMin = 0, dMin = 0;
    int32_t n = 0;
    KRBET_BepaalMinimaleWapeningBoorpaal(D, staaf, &aMin, &dMin, &n);
    TestLog_WriteLine(log, "[output]");
    // The comparison is an argument of Afsluiten and is therefore evaluated first, which keeps its
    // lines under the output heading and ahead of the result heading.
    return Afsluiten(log, VergelijkMinimum(log, aMin, dMin, n, vAMin, vDMin, vN, tol), data) != 0;
}

// Runs the combined function: it decides whether minimum reinforcement applies and, if so, gives
// its area, diameter and bar count. All four outputs are checked, so a correct decision with wrong
// quantities still fails.
bool Test_KRBET_BepaalMinimaleWapeningBoorpaalOfOngewapend(TestLog* log, double D, double N, double M, double staaf,
                                                           double A_ben, int keuze, int vToepassen, double vAMin,
                                                           double vDMin, int vN, double tol) {
    STR_QNLIB_UNITTEST_TESTDATA* data = GedeeldPaar(log);
    data->aanroepen++;
    TestLog_BeginTest(log, "KRBET_BepaalMinimaleWapeningBoorpaalOfOngewapend", KRLIB_GetNormBeton());
    InvoerDiameter(log, D);
    InvoerKrachten(log, N, M);
    InvoerStaaf(log, staaf);
    InvoerBenodigdEnKeuze(log, A_ben, keuze);
    // The library wants an address for the required area; this local copy supplies one that stays
    // valid during the call.
    const double benodigd = A_ben;
    int32_t toepassen = 0, n = 0;
    double aMin = 0, dMin = 0;
    KRBET_BepaalMinimaleWapeningBoorpaalOfOngewapend(D, N, M, staaf, &benodigd, keuze, &toepassen, &aMin, &dMin, &n);
    TestLog_WriteLine(log, "[output]");
    int ok = TestLog_CompareEnum(log, "enum NEE_JA", "test_eMinWapToepassen", vToepassen, toepassen,
                                 "u De berekende minimale wapening moet worden toegepast JA/NEE");
    ok &= VergelijkMinimum(log, aMin, dMin, n, vAMin, vDMin, vN, tol);
    return Afsluiten(log, ok, data) != 0;
}

// Checks the decision alone. The answer is an enum compared exactly, so tol has no effect; the
// parameter lets the rows end in a tolerance like those of the other tables.
bool Test_KRBET_IsOngewapendToegestaanBijBoorpaal(TestLog* log, double D, double N, double M, double A_ben, int keuze,
                                                  int verwacht, [[maybe_unused]] double tol) {
    STR_QNLIB_UNITTEST_TESTDATA* data = GedeeldPaar(log);
    data->aanroepen++;
    TestLog_BeginTest(log, "KRBET_IsOngewapendToegestaanBijBoorpaal", KRLIB_GetNormBeton());
    InvoerDiameter(log, D);
    InvoerKrachten(log, N, M);
    InvoerBenodigdEnKeuze(log, A_ben, keuze);
    const double benodigd = A_ben;
    const int32_t r = KRBET_IsOngewapendToegestaanBijBoorpaal(D, N, M, &benodigd, keuze);
    TestLog_WriteLine(log, "[output]");
    const int ok = TestLog_CompareEnum(log, "enum NEE_JA", "test_rcode", verwacht, r, "u Test returncode");
    return Afsluiten(log, ok, data) != 0;
}

bool TEST_KRBET_Boorpaal(TestLog* log) {
    const int16_t v = KRLIB_GetNormBeton();
    if (v == 1) return true;
    // Indexed by the norm variant. A 500 mm pile has an area of about 196350 mm2; 0.3 % of that is
    // 589.0 for variant 2 and 0.5 % is 981.7 for variants 3 and 4.
    constexpr double kAMin[] = {0, 0, 589.0, 981.7, 981.7};
    // The range check must precede the indexing, since a variant outside 0 to 4 would read beyond
    // the array; such a variant expects 0.
    const double aMin = v >= 0 && v <= 4 ? kAMin[v] : 0;
    const double dMin = v == 2 ? 12 : 16;
    // The first row is the one permitted case: compression, no moment, no required reinforcement.
    // Each other row changes one of these conditions, and a normal force of exactly 0 is refused
    // as well, so real compression is needed.
    bool ok = KrSuite_Rijen(log, Test_KRBET_IsOngewapendToegestaanBijBoorpaal, {
        // rijen ongewapend_toegestaan
        {500, -40000, 0, 0, 1, 1, 0.001},
        {500, -40000, 10000000, 0, 1, 0, 0.001},
        {500, -40000, 0, 100, 1, 0, 0.001},
        {500, 40000, 0, 0, 1, 0, 0.001},
        {500, 0, 0, 0, 1, 0, 0.001},
        // einde
    });
    // The same five load cases as above, with the opposite sense of the first expected value:
    // where unreinforced is permitted, the minimum is not applied and all quantities are 0. In the
    // other four rows the minimum and eight bars are expected.
    ok = KrSuite_Rijen(log, Test_KRBET_BepaalMinimaleWapeningBoorpaalOfOngewapend, {
        // rijen min_wapening_of_ongewapend
        {500, -40000, 0, 16, 0, 1, 0, 0, 0, 0, 0.001},
        {500, -40000, 10000000, 16, 0, 1, 1, aMin, dMin, 8, 0.001},
        {500, -40000, 0, 16, 100, 1, 1, aMin, dMin, 8, 0.001},
        {500, 40000, 0, 16, 0, 1, 1, aMin, dMin, 8, 0.001},
        {500, 0, 0, 16, 0, 1, 1, aMin, dMin, 8, 0.001},
        // einde
    }) && ok;
    // Calls the minimum function directly with the same pile and bar, so it must give the same
    // area, diameter and count as the last four rows above.
    ok = Test_KRBET_BepaalMinimaleWapeningBoorpaal(log, 500, 16, aMin, dMin, 8, TOL) && ok;
    ok = Test_KRBET_BepaalMinimaleLengteKopWapeningBoorpaal(log, 2.0, TOL) && ok;
    return ok;
}

bool TEST_BETON_diversen_2(TestLog* log) {
    // The four combinations form a logical AND: the answer is 1 when both inputs are 1.
    return KrSuite_Rijen(log, Test_EN1536_7_1_5, {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 1}});
}

// Turns the two texts into bar combinations and builds the expected one as a copy of the total in
// which just the bundle fields of the first two groups are replaced. Everything else in the total
// must therefore come through the bundling unchanged.
void Bundels_MaakInvoer(double breedte, const char* alle, const char* deel, WapComb* totaal, WapComb* deelComb,
                        WapComb* verwacht, int n1, int soort1, int n2, int soort2) {
    KRBET_wapstr2WapComb(deel, 2, breedte, 0.0, deelComb);
    KRBET_wapstr2WapComb(alle, 2, breedte, 0.0, totaal);
    *verwacht = *totaal;
    // The groups are addressed by position, and the expected rows follow the order of the text: in
    // "1x16+3x12" the 16 mm bar is group 0, in "3x12+1x16" it is group 1.
    verwacht->Groep[0].nBundel = n1;
    verwacht->Groep[0].eBundel = soort1;
    verwacht->Groep[1].nBundel = n2;
    verwacht->Groep[1].eBundel = soort2;
    [[maybe_unused]] const WapComb rest = *totaal - *deelComb;
}

// Passes when both the result code and the changed combination are as expected. Nothing is written
// to the log here, so the outcome reaches the caller through the return value alone.
bool Bundels_Controleer([[maybe_unused]] TestLog* log, WapComb* totaal, const WapComb* deel, int i1, int i2, int i3,
                        int i4, double breedte, const WapComb* verwacht, int verwachtResultaat) {
    int32_t resultaat = 0;
    // totaal is both input and output: the bundling is written into it, which is why the expected
    // copy has to be made before this call.
    KRBET_wap_bundel(totaal, deel, 0, 0, i1, i2, i3, i4, breedte, 8.0, 20.0, 50.0, 50.0, &resultaat);
    return resultaat == verwachtResultaat && KRBET_IsWapCombGelijk(totaal, verwacht) != 0;
}

// One bundling case. n1 and soort1 are expected in group 0, n2 and soort2 in group 1; eerste and
// vierde are passed as the first and fourth choice argument, with 0 for the two between them.
struct BundelGeval {
    double breedte;
    const char* alle;
    const char* deel;
    int n1, soort1, n2, soort2, eerste, vierde, resultaat;
};

// The "3x12+3x16" rows with part "3x16" differ in vierde: with 0 the result code is 1 and no
// bundles are expected, with 1 the code is 0 and group 0 gets two bars per bundle.
constexpr BundelGeval kBundels[] = {
    // rijen bundels
    {300, "6x12", "3x12", 2, 1, 0, 0, 1, 0, 0},
    {300, "2x16+4x12", "3x12", 1, 1, 1, 1, 1, 0, 0},
    {250, "1x16+3x12", "3x12", 1, 1, 0, 0, 1, 1, 0},
    {250, "3x12+1x16", "3x12", 0, 0, 1, 1, 1, 1, 0},
    {300, "6x12", "3x12", 2, 1, 0, 0, 2, 0, 0},
    {300, "2x16+4x12", "1x16+1x12", 1, 1, 1, 1, 2, 0, 0},
    {300, "2x16+6x12", "1x16+3x12", 1, 1, 3, 1, 2, 0, 1},
    {300, "3x12+3x16", "3x16", 0, 0, 0, 0, 2, 0, 1},
    {300, "3x12+3x16", "3x16", 2, 1, 0, 0, 2, 1, 0},
    {300, "3x12+3x16", "3x12", 0, 0, 2, 1, 2, 1, 0},
    {310, "6x12+2x16", "3x12+1x16", 3, 1, 1, 1, 2, 1, 0},
    {500, "5x12+5x16", "5x12", 0, 0, 3, 1, 2, 1, 0},
    {500, "5x16+5x12", "5x12", 3, 1, 0, 0, 2, 1, 0},
    // einde
};

bool TEST_KRBET_Bundels(TestLog* log) {
    // The expected diameter is the bar diameter times the square root of the number of bars, 10 x
    // sqrt(2) = 14.14. The count is capped at 3, or at 4 when the third field is 1, so five bars
    // give 17.32 or 20. The result is also limited to 55: three bars of 35 would give 60.6.
    bool ok = KrSuite_Rijen(log, Test_KRBET_BepaalFictieveKenmiddellijnBijBundels, {
        // rijen fictieve_diameter
        {10, 1, 0, 10, 0.001},
        {10, 1, 1, 10, 0.001},
        {10, 2, 0, 14.14, 0.001},
        {10, 2, 1, 14.14, 0.001},
        {10, 3, 0, 17.32, 0.001},
        {10, 3, 1, 17.32, 0.001},
        {10, 4, 0, 17.32, 0.001},
        {10, 4, 1, 20, 0.001},
        {10, 5, 0, 17.32, 0.001},
        {10, 5, 1, 20, 0.001},
        {35, 2, 0, 49.5, 0.001},
        {35, 3, 0, 55, 0.001},
        // einde
    });
    // The bundling rows apply to variant 2 alone; the other variants return the outcome of the
    // diameter table.
    if (KRLIB_GetNormBeton() != 2) return ok;
    WapComb totaal, deel, verwacht;
    // The structures are cleared once and reused for every row. Because verwacht is copied from
    // totaal, fields that the parsing leaves untouched start out equal in both.
    std::memset(&totaal, 0, sizeof totaal);
    std::memset(&deel, 0, sizeof deel);
    std::memset(&verwacht, 0, sizeof verwacht);
    for (const BundelGeval& g : kBundels) {
        Bundels_MaakInvoer(g.breedte, g.alle, g.deel, &totaal, &deel, &verwacht, g.n1, g.soort1, g.n2, g.soort2);
        ok = Bundels_Controleer(log, &totaal, &deel, g.eerste, 0, 0, g.vierde, g.breedte, &verwacht, g.resultaat) && ok;
    }
    return ok;
}

}  // namespace krbet_boorpaal

KR_SUITE_REGISTER(TEST_BETON_diversen_2, [](TestLog* l, void*) -> BOOL { return krbet_boorpaal::TEST_BETON_diversen_2(l); });
KR_SUITE_REGISTER(TEST_KRBET_Boorpaal, [](TestLog* l, void*) -> BOOL { return krbet_boorpaal::TEST_KRBET_Boorpaal(l); });
KR_SUITE_REGISTER(TEST_KRBET_Bundels, [](TestLog* l, void*) -> BOOL { return krbet_boorpaal::TEST_KRBET_Bundels(l); });
