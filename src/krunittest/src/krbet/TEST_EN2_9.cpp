// Stored cases of EN 1992-1-1 chapter 9: detailing of beams, slabs, flat slabs, columns, walls
// and bored piles, with the hand-written tests of the pile and column minimum reinforcement.
#include "KrbetSuite.h"
#include "plat_krbet_h812.h"
#include "plat_krprf.h"

namespace krbet_en2_9 {

constexpr double TOL = 0.001;

// The minimum longitudinal reinforcement of a bored pile: area, bar diameter and number of bars.
bool Test_EN2_P11_9_8_5_h3(TestLog* log, double PaalDiameter, double Ac, double StaafDiameter, double verwacht_As_bpmin,
                           double verwacht_min_stf_diameter, int verwacht_min_aantal, double tolerantie) {
    // The column test below uses this same record, so calls and results of both tests are counted
    // together.
    STR_QNLIB_UNITTEST_TESTDATA* data = &log->testData[16][0];
    // Counted before the calculation; the result itself is added at the end by TestLog_CountResult
    // on the same record.
    data->aanroepen++;
    TestLog_BeginTest(log, "EN2_P11_9_8_5_h3", KRLIB_GetNormBeton());
    TestLog_WriteLine(log, "[input]");
    TestLog_InputDouble(log, "double", "var_PaalDiameter", PaalDiameter, "i   paal diameter");
    TestLog_InputDouble(log, "double", "var_Ac", Ac, "i   Oppervlakte kolomdoorsnede");
    TestLog_InputDouble(log, "double", "var_StaafDiameter", StaafDiameter, "i   Diameter wapening staven");
    // Starting from zero gives the comparisons defined values even if an output were left
    // unwritten.
    double As_bpmin = 0, min_stf_diameter = 0;
    int min_aantal = 0;
    EN2_P11_9_8_5_h3(PaalDiameter, Ac, StaafDiameter, &As_bpmin, &min_stf_diameter, &min_aantal);
    TestLog_WriteLine(log, "[output]");
    // The verdict is an int combined with &=, so all three comparisons are carried out and logged
    // even when the first one fails; && would stop at the first. Starting at 1, it can only stay 1
    // or become 0.
    int ok = 1;
    ok &= TestLog_CompareDouble(log, "double", "test_As_bpmin", verwacht_As_bpmin, As_bpmin, tolerantie,
                                "o Minimaal toe te passen hoeveelheid wandwapening");
    ok &= TestLog_CompareDouble(log, "double", "test_min_stf_diameter", verwacht_min_stf_diameter, min_stf_diameter,
                                tolerantie, "o Minimum staaf diameter");
    // The number of bars is compared as a whole number, without the tolerance used for the area
    // and the diameter.
    ok &= TestLog_CompareEnum(log, "int", "test_min_aantal", verwacht_min_aantal, min_aantal, "o Minimum aantal staven");
    TestLog_WriteLine(log, "[result]");
    // Logs the combined verdict against 1. The return value is not used, so this line cannot
    // change the outcome.
    TestLog_CompareInt(log, "BOOL", "bTestResult", 1, ok, "");
    TestLog_CountResult(log, static_cast<uint8_t>(ok), data);
    return ok != 0;
}

// The minimum longitudinal reinforcement of a column, formula 9.12N.
bool Test_EN2_P11_NA_9_5_2_h2(TestLog* log, double Nsd, double fyd, double Ac, double verwacht, double tolerantie) {
    // Shares the record of the pile test above, so its counters cover both tests.
    STR_QNLIB_UNITTEST_TESTDATA* data = &log->testData[16][0];
    data->aanroepen++;
    TestLog_BeginTest(log, "EN2_P11_NA_9_5_2_h2", KRLIB_GetNormBeton());
    TestLog_WriteLine(log, "[input]");
    TestLog_InputDouble(log, "double", "var_Nsd", Nsd, "i   Druknormaalkracht");
    TestLog_InputDouble(log, "double", "var_fyd", fyd, "i   Rekenwaarde vloeispanning wapeningsstaal");
    TestLog_InputDouble(log, "double", "var_Ac", Ac, "i   Oppervlakte kolomdoorsnede");
    double As_min = 0;
    // Expected is the larger of 0.1 Nsd / fyd and 0.002 Ac. For 435000, 435 and 100000 that is 100
    // against 200, so 200; a force of 1305000 raises the first term to 300. One stored row passes
    // fyd = 0 and still expects 200, so the division has to be avoided there.
    EN2_P11_NA_9_5_2_h2(Nsd, fyd, Ac, &As_min);
    TestLog_WriteLine(log, "[output]");
    const int ok = TestLog_CompareDouble(log, "double", "test_rcode", verwacht, As_min, tolerantie, "u Test returncode");
    TestLog_WriteLine(log, "[result]");
    TestLog_CompareInt(log, "BOOL", "bTestResult", 1, ok, "");
    TestLog_CountResult(log, static_cast<uint8_t>(ok), data);
    return ok != 0;
}

// The five pile cases: As,min by Table 9.3N for the recommended values, 0.003 Ac for the Dutch
// annex; the minimum diameter chosen by the variant of the first case.
bool Paalgevallen(TestLog* log) {
    // Wider than the file's TOL and used for the area and the diameter of each pile case.
    constexpr double kTol = 0.01;
    const bool nl = KRLIB_GetNormBeton() == 2;
    // Expected minimum diameter, the same for all five cases; only the annex decides between 12
    // and 16.
    const double dMin = nl ? 12 : 16;
    struct Geval {
        double D;
        // Exactly one of factorOverig and vastOverig is nonzero in each row. A new row must keep
        // to that, because a nonzero factor hides the fixed area.
        double factorNl, factorOverig, vastOverig;  // As,min = factor Ac, or the fixed area when the factor is 0
        // Expected bar counts, stored per case and not derived from the area in this function.
        int nNl, nOverig;
    };
    // The diameters cover the three area bands of the table. 300, 500 and 750 stay below 0.5 m2,
    // 1000 gives 0.785 m2 and takes the fixed 2500 mm2, and 1200 gives 1.131 m2 and takes 0.0025
    // Ac, about 2827 mm2.
    constexpr Geval kGevallen[] = {
        {300, 0.003, 0.005, 0, 5, 6},
        {500, 0.003, 0.005, 0, 8, 8},
        // stored 2500 for the recommended values; Table 9.3N: Ac 0.4418 m2 <= 0.5 m2 gives 0.005 Ac
        {750, 0.003, 0.005, 0, 11, 11},
        {1000, 0.003, 0, 2500, 15, 15},
        {1200, 0.003, 0.0025, 0, 18, 18},
    };
    bool ok = true;
    for (const Geval& g : kGevallen) {
        const double Ac = KRPRF_Rond_A(g.D);
        const bool nlGeval = KRLIB_GetNormBeton() == 2;
        // The annex is checked first, so the Dutch value never looks at the other two columns. For
        // the 1000 pile it is 0.003 x 785398 = 2356 mm2, where the other annexes get 2500.
        const double As = nlGeval ? g.factorNl * Ac : (g.factorOverig > 0 ? g.factorOverig * Ac : g.vastOverig);
        // Every case passes a 16 mm bar, also under the Dutch annex, where the expected minimum is
        // 12.
        ok = Test_EN2_P11_9_8_5_h3(log, g.D, Ac, 16, As, dMin, nlGeval ? g.nNl : g.nOverig, kTol) && ok;
    }
    return ok;
}

bool TEST_EN2_9(TestLog* log) {
    // Annex value 1 counts as passed without running a case. The switches below therefore never
    // see 1, and their default branches are reached only by values other than 1 to 4.
    if (KRLIB_GetNormBeton() == 1) return true;
    bool ok = true;
    // rijen leden_1_7
    ok = Test_EN2_P11_NA_9_2_1_h1(log, 99, 0, 31.5, 0, 100, 1, 0.001) && ok;
    // The dimension 124 is one short of the expected 125, which is 2.5 times the 50 passed in. The
    // case before it does the same with 99 against 100.
    ok = Test_EN2_P11_NA_9_2_1_h1(log, 124, 0, 50, 0, 125, 1, 0.001) && ok;
    // Both limits follow from the area of 10000: 4 percent is 400 and 8 percent is 800.
    ok = Test_EN2_P11_NA_9_2_1_1_h3(log, 10000, 400, 800, 0.001) && ok;
    ok = Test_EN2_P11_NA_9_2_1_2_h1(log, 0.15, 0.001) && ok;
    // einde
    ok = KrSuite_Rijen(log, Test_EN2_P11_9_2_1_3, {
        // rijen oplegging_9_2_1_3
        {1, 300, 50, 0, 0, 600, 0, 0, 0, 0, 350, 0, 1, 0.001},
        {1, 300, 50, 400, 0, 600, 500, 0, 0, 0, 700, 0, 1, 0.001},
        {1, 300, 50, 400, 1, 600, 500, 5000, 0, 0, 850, 0, 1, 0.001},
        {1, 300, 50, 0, 0, 600, 0, 0, 0, 0, 350, 0, 1, 0.001},
        {1, 300, 50, 0, 1, 600, 0, 650, 0, 0, 650, 0, 1, 0.001},
        // einde
    }) && ok;
    // rijen leden_5_7
    ok = Test_EN2_P11_9_2_2_h5_frm_9_4(log, 1000, 200, 250, 45, 0.02828, 0.001) && ok;
    // Runs the case above backwards. There 1000 / (200 x 250 x sin 45) gave 0.02828; here that
    // ratio must return the area of 1000. Change the two together.
    ok = Test_EN2_P11_9_2_2_h5_frm_9_4_reverse(log, 0.02828, 200, 250, 45, 1000, 0.001) && ok;
    // Worked value: 0.08 x sqrt(30) / 500 = 0.000876356.
    ok = Test_EN2_P11_NA_9_2_2_h5_frm_9_5N(log, 30, 500, 0.000876356, 0.001) && ok;
    // einde
    switch (KRLIB_GetNormBeton()) {
        case 2:
            // The Dutch rows cap 0.75 d (1 + cot angle) at 300. A depth of 1000 at 45 degrees
            // would give 1500 and becomes 300, while a depth of 100 stays below the cap with 150
            // at 45 degrees and 75 at 90 degrees.
            ok = KrSuite_Rijen(log, Test_EN2_P11_NA_9_2_2_h6, {
                // rijen beugelafstand_nl
                {1000, 1, 45, 300, 0.001},
                {1000, 1, 90, 300, 0.001},
                {100, 1, 45, 150, 0.001},
                {100, 1, 90, 75, 0.001},
                {1000, 0, 45, 300, 0.001},
                {1000, 0, 90, 300, 0.001},
                // einde
            }) && ok;
            break;
        case 3:
        case 4:
            // The same formula without the cap of 300, so a depth of 1000 gives the full 1500 at
            // 45 degrees and 750 at 90 degrees.
            ok = KrSuite_Rijen(log, Test_EN2_P11_NA_9_2_2_h6, {
                // rijen beugelafstand_be_cen
                {1000, 1, 45, 1500, 0.001},
                {1000, 1, 90, 750, 0.001},
                // einde
            }) && ok;
            break;
        default: KRBET_ONBEKENDE_NA(); break;
    }
    switch (KRLIB_GetNormBeton()) {
        case 2:
        case 3:
        // Expected is 0.6 d (1 + cot angle), equal for the three annexes: 0.6 x 1000 x 2 = 1200 at
        // 45 degrees and 600 at 90 degrees.
        case 4: ok = KrSuite_Rijen(log, Test_EN2_P11_NA_9_2_2_h7, {{1000, 45, 1200, TOL}, {1000, 90, 600, TOL}}) && ok; break;
        default: KRBET_ONBEKENDE_NA(); break;
    }
    switch (KRLIB_GetNormBeton()) {
        case 2:
            // With the second and third values equal, 0.75 d applies up to 500: a depth of 400
            // gives 300, and 800 would give 600 and becomes 500. With the second value at 0, a
            // depth of 400 gives 500 instead of 300.
            ok = KrSuite_Rijen(log, Test_EN2_P11_NA_9_2_2_h8, {
                // rijen dwarsafstand_nl
                {800, 9999, 9999, 500, 0.001},
                {750, 0, 9999, 500, 0.001},
                {400, 9999, 9999, 300, 0.001},
                {400, 0, 9999, 500, 0.001},
                // einde
            }) && ok;
            break;
        case 3:
        case 4:
            // Here a second value of half the third is enough for the 500: a depth of 400 with 1
            // and 2 gives 500, while equal values still give 0.75 x 400 = 300.
            ok = KrSuite_Rijen(log, Test_EN2_P11_NA_9_2_2_h8, {
                // rijen dwarsafstand_be_cen
                {750, 9999, 9999, 500, 0.001},
                {800, 2500, 5000, 500, 0.001},
                {400, 9999, 9999, 300, 0.001},
                {400, 1, 2, 500, 0.001},
                // einde
            }) && ok;
            break;
        default: KRBET_ONBEKENDE_NA(); break;
    }
    switch (KRLIB_GetNormBeton()) {
        case 2:
            // rijen na_11_15_nl
            ok = Test_EN2_P11_NA_9_2_2_h9(log, 5, 0.001) && ok;
            ok = Test_EN2_P11_NA_9_2_1_1_h5(log, 6, 0.001) && ok;
            ok = Test_EN2_P11_NA_9_3_1_1_h5(log, 5, 0.001) && ok;
            ok = Test_EN2_P11_NA_9_3_1_1_h6(log, 5, 0.001) && ok;
            // The Dutch annex expects no minimum at all here; the other two expect 0.002 x 10000 =
            // 20 for the same area.
            ok = Test_EN2_P11_NA_9_6_2_h1_Note1(log, 10000, 0, 0.001) && ok;
            // einde
            break;
        case 3:
        case 4:
            // rijen na_11_15_be_cen
            ok = Test_EN2_P11_NA_9_2_2_h9(log, 5, 0.001) && ok;
            // From here to the 9_3_1_1 cases the other annexes expect 0 where the Dutch one has 6,
            // 5 and 5. The 9_2_2_h9 value of 5 is common to both branches.
            ok = Test_EN2_P11_NA_9_2_1_1_h5(log, 0, 0.001) && ok;
            ok = Test_EN2_P11_NA_9_3_1_1_h5(log, 0, 0.001) && ok;
            ok = Test_EN2_P11_NA_9_3_1_1_h6(log, 0, 0.001) && ok;
            ok = Test_EN2_P11_NA_9_6_2_h1_Note1(log, 10000, 20, 0.001) && ok;
            // einde
            break;
        default:
            // The cases above bundle five numbered blocks in one switch, so the loop runs five
            // times to keep the number of warnings in step with them. Adding or removing a block
            // means changing the bounds too.
            for (int blok = 11; blok <= 15; ++blok) KRBET_ONBEKENDE_NA();  // one warning per block
            break;
    }
    // rijen leden_16_17
    ok = Test_EN2_P11_9_3_2_h1(log, 1, 199, 200, 2, 0.001) && ok;
    // Together with the case before it this brackets the limit of 200: a thickness of 199 gives 2,
    // and 201 gives 0.
    ok = Test_EN2_P11_9_3_2_h1(log, 1, 201, 200, 0, 0.001) && ok;
    // The maximum spacing is 1.5 times the depth: 1.5 x 200 = 300.
    ok = Test_EN2_P11_9_3_2_h5(log, 200, 300, 0.001) && ok;
    // einde
    switch (KRLIB_GetNormBeton()) {
        case 2:
            // rijen na_18_nl
            ok = Test_EN2_P11_NA_9_3_1_2_h3(log, 1, 0) && ok;
            // Under the Dutch annex the result is the inverse of the flag; the other annexes
            // expect 1 for both flag values.
            ok = Test_EN2_P11_NA_9_3_1_2_h3(log, 0, 1) && ok;
            // einde
            break;
        case 3:
        case 4:
            // rijen na_18_be_cen
            ok = Test_EN2_P11_NA_9_3_1_2_h3(log, 1, 1) && ok;
            ok = Test_EN2_P11_NA_9_3_1_2_h3(log, 0, 1) && ok;
            // einde
            break;
        default: KRBET_ONBEKENDE_NA(); break;
    }
    // rijen leden_19_20
    ok = Test_EN2_P11_NA_9_4_h1(log, 79, 31.5, 80, 2, 0.001) && ok;
    // With a diameter of 40 the minimum is 2.5 x 40 = 100, so 99 is just too small. For the 31.5
    // of the case before, 2.5 times the diameter is 78.75 and the expected value is 80.
    ok = Test_EN2_P11_NA_9_4_h1(log, 99, 40, 100, 2, 0.001) && ok;
    ok = Test_EN2_P11_9_5_2_h4(log, 4) && ok;
    // einde
    ok = Paalgevallen(log) && ok;
    // All four combinations of the two flags; the result is 1 only when both are set.
    ok = KrSuite_Rijen(log, Test_EN2_P11_9_8_5_h4, {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 1}}) && ok;
    // rijen leden_23_25
    ok = Test_EN2_P11_9_5_1_h1(log, 4, 0.001) && ok;
    ok = Test_EN2_P11_9_5_2_h4(log, 4) && ok;
    ok = Test_EN2_P11_NA_9_5_2_h1(log, 8, 0.001) && ok;
    // einde
    ok = KrSuite_Rijen(log, Test_EN2_P11_NA_9_5_2_h2, {
        // rijen kolom_min_wapening
        {435000, 0, 100000, 200, 0.001},
        {435000, 435, 100000, 200, 0.001},
        {1305000, 435, 100000, 300, 0.001},
        // einde
    }) && ok;
    switch (KRLIB_GetNormBeton()) {
        // The annexes differ in size here, 200 for the Dutch one and 1 for the other two, so the
        // branches cannot be merged.
        case 2: ok = Test_EN2_P11_NA_9_5_1_h2(log, 200, TOL) && ok; break;
        case 3:
        case 4: ok = Test_EN2_P11_NA_9_5_1_h2(log, 1, TOL) && ok; break;
        // From this switch on an annex without a branch is passed over silently, while the earlier
        // switches end in KRBET_ONBEKENDE_NA.
        default: break;
    }
    switch (KRLIB_GetNormBeton()) {
        case 2:
        case 3:
        case 4: ok = Test_EN2_P11_NA_9_5_2_h3(log, 100000, 4000, 8000, TOL) && ok; break;
        default: break;
    }
    // A quarter of the main bar is expected: 32 / 4 = 8 and 24 / 4 = 6. With the flag set, 24
    // gives 5 instead of 6.
    ok = KrSuite_Rijen(log, Test_EN2_P11_9_5_3_h2, {{32, 0, 8, TOL}, {24, 0, 6, TOL}, {24, 1, 5, TOL}}) && ok;
    switch (KRLIB_GetNormBeton()) {
        case 2:
        case 3:
        case 4:
            // The smallest of 20 times the bar, the column side and 400 governs: 20 x 16 = 320, a
            // side of 350 stays 350, and a side of 450 becomes 400. A bar of 0 must leave the
            // first term out, otherwise the spacing would be 0. The flag changes nothing in these
            // rows.
            ok = KrSuite_Rijen(log, Test_EN2_P11_NA_9_5_3_h3, {
                // rijen kolom_beugelafstand
                {36, 350, 0, 350, 0.001},
                {36, 350, 1, 350, 0.001},
                {16, 350, 0, 320, 0.001},
                {16, 350, 1, 320, 0.001},
                {36, 450, 0, 400, 0.001},
                {36, 450, 1, 400, 0.001},
                {0, 350, 0, 350, 0.001},
                {0, 350, 1, 350, 0.001},
                {0, 450, 0, 400, 0.001},
                {0, 450, 1, 400, 0.001},
                // einde
            }) && ok;
            ok = KrSuite_Rijen(log, Test_EN2_P11_9_5_3_h6, {{FALSE, 9999, TOL}, {TRUE, 150, TOL}}) && ok;
            break;
        default: break;
    }
    switch (KRLIB_GetNormBeton()) {
        case 2:
        // Whether the first distance lies below or above the second decides the factor on the
        // depth of 100: 400 against 401 gives 1.5 x 100 = 150, and 401 against 400 gives 2 x 100 =
        // 200. Annex 3 has no case here.
        case 4: ok = KrSuite_Rijen(log, Test_EN2_P11_9_4_3_St_Max, {{400, 401, 100, 150, TOL}, {401, 400, 100, 200, TOL}}) && ok; break;
        default: break;
    }
    // rijen leden_33_35
    ok = Test_EN2_P11_9_4_3_Sr_Max(log, 400, 300, 0.001) && ok;
    ok = Test_EN2_P11_9_4_3_Afstand_kd(log, 0.75, 400, 300, 0.001) && ok;
    // Formula 9.11 solved for the area: 0.08 x sqrt(30) / 600 x 800 x 700 / (1.5 sin 30 + cos 30)
    // = 408.97 / 1.616 = 253.07.
    ok = Test_EN2_P11_9_4_3_Asw_min(log, 30, 600, 800, 700, 30, 253.07, 0.001) && ok;
    // einde
    switch (KRLIB_GetNormBeton()) {
        case 2:
            // rijen wand_nl
            ok = Test_EN2_P11_NA_9_6_1_h3(log, 5, 0.001) && ok;
            ok = Test_EN2_P11_NA_9_6_1_h2d(log, 120, 0.001) && ok;
            ok = Test_EN2_P11_NA_9_6_1_h2f(log, 10, 25, 0.001) && ok;
            // The Dutch value grows with the input, 2.5 x 20 = 50 after 2.5 x 10 = 25; the other
            // annexes expect 0 for both inputs.
            ok = Test_EN2_P11_NA_9_6_1_h2f(log, 20, 50, 0.001) && ok;
            // einde
            break;
        case 3:
        case 4:
            // rijen wand_be_cen
            ok = Test_EN2_P11_NA_9_6_1_h3(log, 0, 0.001) && ok;
            ok = Test_EN2_P11_NA_9_6_1_h2d(log, 1, 0.001) && ok;
            ok = Test_EN2_P11_NA_9_6_1_h2f(log, 10, 0, 0.001) && ok;
            ok = Test_EN2_P11_NA_9_6_1_h2f(log, 20, 0, 0.001) && ok;
            // einde
            break;
        default: break;
    }
    // rijen leden_39_43
    ok = Test_EN2_P11_NA_9_6_2_h1_Note2(log, 10000, 400, 800, 0.001) && ok;
    ok = Test_EN2_P11_9_6_2_h3(log, 100, 300, 0.001) && ok;
    // Three times the wall thickness would be 450, so the cap of 400 governs; the 100 thick wall
    // above stays below it with 300. The rows with code 3 in the centre-to-centre table further
    // down repeat both results and must change along with these.
    ok = Test_EN2_P11_9_6_2_h3(log, 150, 400, 0.001) && ok;
    ok = Test_EN2_P11_9_6_1_h1(log, 4, 0.001) && ok;
    ok = Test_EN2_P11_9_3_1_1_h3(log, 100, 200, 0.001) && ok;
    // Twice 150 is 300 and is capped at 250, while twice 100 stays 200. The NA variant below
    // expects the same pairs, as do the rows with code 1 in the table that follows.
    ok = Test_EN2_P11_9_3_1_1_h3(log, 150, 250, 0.001) && ok;
    ok = Test_EN2_P11_NA_9_3_1_1_h3(log, 100, 200, 0.001) && ok;
    ok = Test_EN2_P11_NA_9_3_1_1_h3(log, 150, 250, 0.001) && ok;
    // einde
    ok = KrSuite_Rijen(log, Test_EN2_P11_9_Max_hoh, {
        // rijen max_hoh
        {0, 300, 400, 12, 0, 300, 0.001},
        {1, 300, 100, 12, 0, 200, 0.001},
        {1, 300, 150, 12, 0, 250, 0.001},
        {3, 300, 100, 12, 0, 300, 0.001},
        {3, 300, 150, 12, 0, 400, 0.001},
        {2, 350, 400, 36, 0, 350, 0.001},
        {2, 350, 400, 36, 1, 350, 0.001},
        {2, 400, 350, 16, 0, 320, 0.001},
        {2, 400, 350, 16, 1, 320, 0.001},
        {2, 450, 500, 36, 0, 400, 0.001},
        {2, 500, 450, 36, 1, 400, 0.001},
        {2, 350, 400, 0, 0, 350, 0.001},
        {2, 350, 400, 0, 1, 350, 0.001},
        {2, 450, 500, 0, 0, 400, 0.001},
        {2, 450, 500, 0, 1, 400, 0.001},
        {-1, 300, 400, 12, 0, 400, 0.001},
        {4, 300, 400, 12, 0, 400, 0.001},
        {5, 400, 300, 12, 0, 400, 0.001},
        // einde
    }) && ok;
    switch (KRLIB_GetNormBeton()) {
        case 2: ok = Test_EN2_P11_NA_9_6_3_h2(log, 10000, 500, 0, TOL) && ok; break;
        case 3:
        // The larger of a quarter of the vertical steel and 0.001 of the wall area governs, and
        // each row lets another one win: 0.25 x 500 = 125 against 10, then 0.001 x 100000 = 100
        // against 75.
        case 4: ok = KrSuite_Rijen(log, Test_EN2_P11_NA_9_6_3_h2, {{10000, 500, 125, TOL}, {100000, 300, 100, TOL}}) && ok; break;
        default: break;
    }
    // The fourth column is the member code and decides which dimension is checked. Code 1 raises
    // the first, 79 to 80, and reports 2; codes 0 and 4 raise the second, 99 to 100 and 124 to
    // 125, and report 1. Codes 2 and 3 have no minimum and expect zeros. The limits are those of
    // the separate 9_4_h1 and 9_2_1_h1 cases earlier in this function.
    ok = KrSuite_Rijen(log, Test_EN2_P11_NA_9_Minimale_Afmetingen, {
        // rijen minimale_afmetingen
        {79, 0, 0, 1, 0, 31.5, 80, 0, 2, 1, 0.001},
        {99, 0, 0, 1, 0, 40, 100, 0, 2, 1, 0.001},
        {0, 99, 0, 0, 0, 31.5, 0, 100, 1, 1, 0.001},
        {0, 124, 0, 4, 0, 50, 0, 125, 1, 1, 0.001},
        {0, 99, 0, 3, 0, 31.5, 0, 0, 0, 1, 0.001},
        {0, 124, 0, 2, 0, 50, 0, 0, 0, 1, 0.001},
        // einde
    }) && ok;
    return ok;
}

}  // namespace krbet_en2_9

// The qualified name is needed because the macro stands outside the namespace, which keeps TOL and
// the helpers apart from those of the other suites.
KR_SUITE_REGISTER(TEST_EN2_9, [](TestLog* l, void*) -> BOOL { return krbet_en2_9::TEST_EN2_9(l); });
