// Stored cases of the concrete grades from text, reinforcing and prestressing steel, bar and
// section areas, own steel by number and the bundle of bars of different diameters; the two
// hand-written tests of the functions without a wrapper.
#include "KrKdoLib.h"
#include "KrbetSuite.h"
#include "plat_krbet_en2.h"
#include "plat_krbet_hulp.h"
#include "plat_krbet_records.h"

namespace krbet_staal {

// The short inline rows and the single calls use this value; the longer tables state their
// tolerance per row or have none.
constexpr double TOL = 0.001;

// Written out by hand so that it can serve as a row function for KrSuite_Rijen. derde goes to the
// library but is not logged, so a failure on that argument cannot be read from the log.
bool Test_KRBET_Bepaal_Staaf_Oppervlak(TestLog* log, double diameter, int type, int derde, double standaard,
                                       double verwacht, double tolerantie) {
    TestLog_BeginTest(log, "KRBET_Bepaal_Staaf_Oppervlak", 0);
    TestLog_WriteLine(log, "[input]");
    TestLog_InputDouble(log, "double", "var_diam", diameter, "i     diameter staaf");
    TestLog_InputInt(log, "enum type_wapeningstaven", "var_type", type, "i     type staaf");
    TestLog_InputDouble(log, "double", "var_opp", standaard,
                        "i     default oppervlakte staaf (0.0 indien oppervlakte berekend moet worden)");
    // With standaard 0.0 the library has to work out the area itself, as all rows in this suite
    // ask; see the table in TEST_KRBET_Wapeningsstaal.
    const double opp = KRBET_Bepaal_Staaf_Oppervlak(diameter, type, derde, standaard);
    TestLog_WriteLine(log, "[output]");
    const int ok = TestLog_CompareDouble(log, "double", "test_rcode", verwacht, opp, tolerantie, "u Test returncode");
    TestLog_WriteLine(log, "[result]");
    TestLog_CompareInt(log, "BOOL", "bTestResult", 1, ok, "");
    STR_QNLIB_UNITTEST_TESTDATA* data = &log->testData[16][0];
    data->aanroepen++;
    TestLog_CountResult(log, static_cast<uint8_t>(ok), data);
    return ok != 0;
}

// diameters must hold at least nStaven values, as the count is all the library gets to know about
// its length. The diameters themselves are not logged, just their number.
bool Test_EN2_P11_8_9_1_h2_frm_8_14_verschillende_diameters(TestLog* log, const double* diameters, int nStaven,
                                                             int eVertDrukStavenOfInOverlap, double verwacht,
                                                             double tolerantie) {
    STR_QNLIB_UNITTEST_TESTDATA* data = &log->testData[16][344];  // the pair of the formula's wrapper
    data->aanroepen++;
    TestLog_BeginTest(log, "EN2_P11_8_9_1_h2_frm_8_14_verschillende_diameters", 0);
    TestLog_WriteLine(log, "[input]");
    TestLog_InputInt(log, "int", "var_nStavenInBundel", nStaven, "i   Aantal staven in de bundel");
    TestLog_InputInt(log, "enum NEE_JA", "var_eVertDrukStavenOfInOverlap", eVertDrukStavenOfInOverlap,
                     "i   Is er sprake van 'voor verticale drukstaven en voor staven in een overlappingslas'? (JA/NEE)");
    const double d = EN2_P11_8_9_1_h2_frm_8_14_verschillende_diameters(diameters, nStaven, eVertDrukStavenOfInOverlap);
    TestLog_WriteLine(log, "[output]");
    const int ok = TestLog_CompareDouble(log, "double", "test_rcode", verwacht, d, tolerantie, "u Test returncode");
    TestLog_WriteLine(log, "[result]");
    TestLog_CompareInt(log, "BOOL", "bTestResult", 1, ok, "");
    TestLog_CountResult(log, static_cast<uint8_t>(ok), data);
    return ok != 0;
}

// Runs the same tables under norm variants 2, 3 and 4 by writing the variant into the library's
// own record. That record is shared state, so the old value must be put back before returning; a
// new early return between the loops would leave later suites on the wrong norm.
bool TEST_KRBET_Betonkwaliteit(TestLog* log) {
    auto* record = static_cast<STR_BETON_DLL_INFO*>(KRLIB_GetNormFnPointer(2));
    // Without the record no variant can be set, so the suite fails here, before anything has been
    // changed.
    if (!record) return false;
    // Read through KRLIB_GetNormBeton but later written back to e2NormType, so the restore relies
    // on both using the same numbering.
    const int16_t bewaard = KRLIB_GetNormBeton();
    bool ok = true;
    // v has no other increment than VerhoogTeller; the loop ends once that call has carried it
    // above 4.
    for (int16_t v = 2; v <= 4; VerhoogTeller(&v, 0)) {
        record->e2NormType = v;
        // The text is split, not looked up: grades outside the usual list such as "C25/35" and
        // "C200/255" are accepted, and so is an x as separator. A text that starts with neither C
        // nor LC must give zeros and 0 as its answer.
        ok = KrSuite_Rijen(log, Test_KRBET_Str2Betonkwaliteit, {
            // rijen betonkwaliteit_tekst
            {"C5/10", 5, 10, 1, 0.001},
            {"C25/30", 25, 30, 1, 0.001},
            {"C25/35", 25, 35, 1, 0.001},
            {"C60/70", 60, 70, 1, 0.001},
            {"C90/105", 90, 105, 1, 0.001},
            {"C200/255", 200, 255, 1, 0.001},
            {"LC30/33", 30, 33, 1, 0.001},
            {"LC80/88", 80, 88, 1, 0.001},
            {"B25", 0, 0, 0, 0.001},
            {"25", 0, 0, 0, 0.001},
            {"C25x35", 25, 35, 1, 0.001},
            {"S25/35", 0, 0, 0, 0.001},
            {"B25/35", 0, 0, 0, 0.001},
            // einde
        }) && ok;
    }
    for (int16_t v = 2; v <= 4; VerhoogTeller(&v, 0)) {
        record->e2NormType = v;
        // The limit is exclusive: 50 is still normal strength and 51 is the first high-strength
        // value in the table.
        ok = KrSuite_Rijen(log, Test_EN2_P11_IsHogeSterkteBeton, {
            // rijen hoge_sterkte
            {25, 0, 0.001},
            {50, 0, 0.001},
            {51, 1, 0.001},
            {120, 1, 0.001},
            // einde
        }) && ok;
    }
    // Must follow both loops, since each of them leaves the record at variant 4.
    record->e2NormType = bewaard;
    return ok;
}

// Uses the same set-and-restore of the norm as TEST_KRBET_Betonkwaliteit. It starts from no
// particular variant, so its cases run even when the active norm is 1.
bool TEST_KRBET_Wapeningsstaal(TestLog* log) {
    auto* record = static_cast<STR_BETON_DLL_INFO*>(KRLIB_GetNormFnPointer(2));
    if (!record) return false;
    const int16_t bewaard = KRLIB_GetNormBeton();
    bool ok = true;
    for (int16_t v = 2; v <= 4; VerhoogTeller(&v, 0)) {
        record->e2NormType = v;
        ok = Test_KRBET_Bepaal_Emodulus_BetonStaal(log, 200000, TOL) && ok;
        // Of the four strengths only 220 counts as smooth steel.
        ok = KrSuite_Rijen(log, Test_KRBET_IsGeribd, {{220, false, TOL}, {400, true, TOL}, {500, true, TOL}, {600, true, TOL}}) && ok;
        ok = KrSuite_Rijen(log, Test_KRBET_BepStaalSoort, {{220, 0, 0, TOL}, {400, 0, 0, TOL}, {500, 0, 0, TOL}, {500, 1, 0, TOL},
                                                           {500, 2, 0, TOL}, {500, 3, 0, TOL}, {500, 4, 0, TOL}, {600, 0, 0, TOL}}) && ok;
        // Types 1 and 4 give the full circle, pi/4 x 10^2 = 78.54. Types 5 and 6 give a smaller
        // nominal area: 15.7 mm yields 150 where a circle would yield about 193.6.
        ok = KrSuite_Rijen(log, Test_KRBET_Bepaal_Staaf_Oppervlak, {{10, 1, 0, 0.0, 78.53981633974483, TOL}, {8, 4, 0, 0.0, 50.27, TOL},
                                                                    {15.7, 5, 0, 0.0, 150, TOL}, {7.5, 6, 0, 0.0, 29, TOL}}) && ok;
        // The change of bar type lies between 220 and 240; 1000 gives the same type as 240.
        ok = KrSuite_Rijen(log, Test_KRBET_BepWapStaafTypeUitKwaliteit, {{220, 1, TOL}, {240, 2, TOL}, {1000, 2, TOL}}) && ok;
    }
    // Stands after the loop and so runs once, with the record still at variant 4. The indented
    // flag moves the answer for the letters C (3 to 4) and H (1 to 2); for S the digit behind the
    // letter decides, S3 giving 6 and S7 giving 5.
    ok = KrSuite_Rijen(log, Test_KRBET_BepaalWapStaafType_Uit_TypenaamEnIndented, {
        // rijen staaftype_naam
        {"Y1570C-9.4-I", "C", 0, 3},
        {"Y1570C-9.4-I", "C", 1, 4},
        {"Y1860S3-6.5", "S", 0, 6},
        {"Y1860S3-6.5", "S", 1, 6},
        {"Y1860S7-11.0", "S", 0, 5},
        {"Y1860S7-11.0", "S", 1, 5},
        {"Y1030H-40R", "H", 0, 1},
        {"Y1030H-40R", "H", 1, 2},
        {"", "", 1, 0},
        // einde
    }) && ok;
    record->e2NormType = bewaard;
    return ok;
}

bool TEST_KRBET_Doorsnede(TestLog* log) {
    bool ok = Test_KRBET_WapOpp(log, 10, 78.53981633974483, TOL);
    // The first field selects the shape: 1 is a circle, for which the second size of 5 plays no
    // part, and 0 a rectangle of 10 x 5 = 50.
    ok = KrSuite_Rijen(log, Test_KRBET_Opp, {{1, 10, 5, 78.53981633974483, TOL}, {0, 10, 5, 50, TOL}}) && ok;
    // The circle gives pi/64 x 10^4 = 490.87. The rectangle gives 10 x 5^3 / 12 = 104.17, which
    // shows that the width comes before the height.
    ok = KrSuite_Rijen(log, Test_KRBET_Trgh, {{1, 10, 5, 490.8738521234052, TOL}, {0, 10, 5, 104.16666666666667, TOL}}) && ok;
    // A non-zero moment passes unchanged whatever direction is asked for. Zero becomes 1 or -1
    // according to the flag, and negative zero must behave like positive zero.
    ok = KrSuite_Rijen(log, Test_KRBET_Forceer_Momentrichting, {
        // rijen momentrichting
        {1000000, 1, 1000000, 0.001},
        {-1000000, 1, -1000000, 0.001},
        {1000000, 0, 1000000, 0.001},
        {-1000000, 0, -1000000, 0.001},
        {0.0, 1, 1, 0.001},
        {-0.0, 1, 1, 0.001},
        {0.0, 0, -1, 0.001},
        {-0.0, 0, -1, 0.001},
        // einde
    }) && ok;
    const int16_t v = KRLIB_GetNormBeton();
    // The default angle is skipped for norm 1. 21.8 degrees is the angle whose cotangent is 2.5.
    if (v != 1) ok = Test_KRBET_GetDefaultTheta(log, v, 21.8, TOL) && ok;
    return ok;
}

// The wrapper has no expected value: it logs a pass and answers the library's answer, FALSE for
// the grades 0 to 8 and TRUE for the user's steel 9. Taken together as the suite's result that
// is false in every run; the ten cases stand in the log as passed.
bool TEST_KRBET_Betonstaalnummer(TestLog* log) {
    if (KRLIB_GetNormBeton() == 1) return true;
    bool ok = true;
    // The call precedes && ok, so all ten numbers are run and logged even though the first FALSE
    // already settles the combined value.
    for (int nummer = 0; nummer <= 9; ++nummer) ok = Test_KRBET_IsEigenBetonStaal(log, nummer) && ok;
    return ok;
}

// The equivalent diameter is the root of the sum of squares. Three bars of 10 give sqrt(300) =
// 17.32, the same as 10 x sqrt(3) for equal bars; 10 and 16 give sqrt(100 + 256) = 18.87.
bool TEST_EN2_8_9_1(TestLog* log) {
    double diameters[3] = {};
    diameters[0] = diameters[1] = diameters[2] = 10;
    bool ok = Test_EN2_P11_8_9_1_h2_frm_8_14_verschillende_diameters(log, diameters, 3, 0, SqrtInt(300), TOL);
    diameters[0] = 10;
    diameters[1] = 16;
    // The third element still holds 10, but the count of 2 must keep it out: including it would
    // give sqrt(456).
    ok = Test_EN2_P11_8_9_1_h2_frm_8_14_verschillende_diameters(log, diameters, 2, 0, SqrtInt(356), TOL) && ok;
    return ok;
}

}  // namespace krbet_staal

// The lambda drops the unused second argument and converts bool to BOOL, so that the suite
// function fits the registered signature.
KR_SUITE_REGISTER(TEST_KRBET_Betonkwaliteit, [](TestLog* l, void*) -> BOOL { return krbet_staal::TEST_KRBET_Betonkwaliteit(l); });
KR_SUITE_REGISTER(TEST_KRBET_Wapeningsstaal, [](TestLog* l, void*) -> BOOL { return krbet_staal::TEST_KRBET_Wapeningsstaal(l); });
KR_SUITE_REGISTER(TEST_KRBET_Doorsnede, [](TestLog* l, void*) -> BOOL { return krbet_staal::TEST_KRBET_Doorsnede(l); });
KR_SUITE_REGISTER(TEST_KRBET_Betonstaalnummer, [](TestLog* l, void*) -> BOOL { return krbet_staal::TEST_KRBET_Betonstaalnummer(l); });
KR_SUITE_REGISTER(TEST_EN2_8_9_1, [](TestLog* l, void*) -> BOOL { return krbet_staal::TEST_EN2_8_9_1(l); });
