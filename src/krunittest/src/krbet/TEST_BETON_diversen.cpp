// Stored cases of the library's support functions (densities, punching reinforcement, moduli,
// prestressing steels, diagram kinds, minimum diameters, bond, relaxation, code switches, steel
// descriptions, code enumerations) and of the reinforcement texts and combinations.
#include <cstring>

#include "KrKdoLib.h"
#include "KrbetSuite.h"
#include "krutl.h"
#include "plat_krbet_hulp.h"
#include "plat_krbet_records.h"

namespace krbet_diversen {

// Shared tolerance of the case rows and of the KRUTL_dTestEqualRel comparisons below; rows that
// spell out 0.001 use the same value.
constexpr double TOL = 0.001;

// Walks through the groups in a fixed order and folds each outcome into ok. The call stands left
// of && so that it runs even after an earlier failure. Where expected values depend on the code
// variant, a switch picks them; a default that gives the warning leaves ok as it was, so an
// unknown variant does not fail the suite.
bool TEST_BETON_diversen(TestLog* log) {
    bool ok = true;
    // Only the row with 1 in its second column depends on the variant: 2400 for variant 1, 2500
    // for the others. The row with 0 expects 2400 throughout.
    if (KRLIB_GetNormBeton() != 1)
        ok = KrSuite_Rijen(log, Test_KRBET_Bepaal_SM_Beton, {{0, 1, 2500, TOL}, {0, 0, 2400, TOL}}) && ok;
    else
        ok = KrSuite_Rijen(log, Test_KRBET_Bepaal_SM_Beton, {{0, 1, 2400, TOL}, {0, 0, 2400, TOL}}) && ok;
    ok = Test_KRBET_Bep_tau_s(log, 4.0, 1.0, KRLIB_GetNormBeton() != 1 ? 4.0 : 3.0, TOL) && ok;
    // Variants outside 2 and 4 are passed over without a warning, unlike the switches that end in
    // KRBET_ONBEKENDE_NA.
    switch (KRLIB_GetNormBeton()) {
        case 2:
        case 4:
            ok = KrSuite_Rijen(log, Test_KRBET_BepaalTangentieleAfstandPonswapening, {{400, 401, 100, 150, TOL}, {401, 400, 100, 200, TOL}}) && ok;
            break;
        default: break;
    }
    // With 1 as second argument the expected pair is 1 and 1 for every variant; with 0 it depends
    // on the annex, hence the switch that follows. The rows that start with 2 expect 0.85 either
    // way and stand outside it.
    ok = Test_KRBET_Bepaling_Alpha_cc_en_ct(log, 0, 1, 1, 1, TOL) && ok;
    switch (KRLIB_GetNormBeton()) {
        case 2:
        case 4: ok = Test_KRBET_Bepaling_Alpha_cc_en_ct(log, 0, 0, 0.8, 0.8, TOL) && ok; break;
        case 3: ok = Test_KRBET_Bepaling_Alpha_cc_en_ct(log, 0, 0, 0, 0, TOL) && ok; break;
        default: KRBET_ONBEKENDE_NA(); break;
    }
    ok = KrSuite_Rijen(log, Test_KRBET_Bepaling_Alpha_cc_en_ct, {{2, 1, 0.85, 0.85, TOL}, {2, 0, 0.85, 0.85, TOL}}) && ok;
    ok = KrSuite_Rijen(log, Test_KRBET_BepaalVerhoudingsgetalPonsOmtrek,
                       {{2, 1.5, 1, TOL}, {0, 1.15, 1, TOL}, {1, 1.4, 1, TOL}, {-1, 0, 0, TOL}}) && ok;
    switch (KRLIB_GetNormBeton()) {
        case 2:
        case 4:
            ok = Test_KRBET_BepaalStraalUiterstePerimeterPonsWapening(log, 0.75, 400, 500, 300, 200, TOL) && ok;
            ok = Test_KRBET_BepaalRadialeAfstandPonswapening(log, 400, 300, TOL) && ok;
            ok = Test_KRBET_BepaalMinimumOppervlakPonsWapening(log, 30, 600, 800, 700, 30, 253.07, 18, 1, TOL) && ok;
            break;
        case 3:
            ok = Test_KRBET_BepaalStraalUiterstePerimeterPonsWapening(log, 0.75, 400, 500, 0, 0, TOL) && ok;
            ok = Test_KRBET_BepaalRadialeAfstandPonswapening(log, 400, 9999, TOL) && ok;
            ok = Test_KRBET_BepaalMinimumOppervlakPonsWapening(log, 30, 600, 800, 70, 30, 999999, 999, 0, TOL) && ok;
            break;
        default: KRBET_ONBEKENDE_NA(); break;
    }
    ok = KrSuite_Rijen(log, Test_KRBET_FactorToevalligeInklemming, {{1, 0.3333, TOL}, {2, 0.15, TOL}, {3, 0.25, TOL}, {4, 0.15, TOL}}) && ok;
    // Linear interpolation between (-2, -210) and (4, 390), a slope of 600 / 6 = 100. At 0 this
    // gives -210 + 2 * 100 = -10 and at 2 it gives 190; the other two rows check that both end
    // points return their own value.
    ok = KrSuite_Rijen(log, Test_KRBET_IntPol, {{-2, 4, 0, -210, 390, -10, TOL}, {-2, 4, -2, -210, 390, -210, TOL},
                                                {-2, 4, 2, -210, 390, 190, TOL}, {-2, 4, 4, -210, 390, 390, TOL}}) && ok;
    {
        // The expected moduli are whole thousands, so this table takes a wider tolerance than TOL
        // to leave room for the rounding.
        constexpr double kTolE = 0.02;
        ok = KrSuite_Rijen(log, Test_KRBET_Bepaal_Elasticiteitsmodulus_Beton, {
            {12, 27000, 1, kTolE}, {16, 29000, 1, kTolE}, {20, 30000, 1, kTolE}, {25, 31000, 1, kTolE},
            {30, 33000, 1, kTolE}, {35, 34000, 1, kTolE}, {40, 35000, 1, kTolE}, {45, 36000, 1, kTolE},
            {50, 37000, 1, kTolE}, {55, 38000, 1, kTolE}, {60, 39000, 1, kTolE}, {70, 41000, 1, kTolE},
            {80, 42000, 1, kTolE}, {90, 44000, 1, kTolE},
        }) && ok;
    }
    // For the diameters 4 to 8 the fourth column is the full circle, for example pi / 4 * 8 * 8 =
    // 50.27. For the rows from 6.9 to 15.7 it is smaller than the circle (150 against 193.6 at
    // 15.7), so those areas cannot be derived from the diameter and have to be listed.
    ok = KrSuite_Rijen(log, Test_KRBET_Bepaal_Staaf_Gegevens_Voorspanstaal, {
        // rijen voorspanstaal
        {8, 14, 4, 50.27, 1, 0.001},
        {7, 14, 4, 38.48, 1, 0.001},
        {6, 14, 4, 28.27, 1, 0.001},
        {5, 15, 4, 19.63, 1, 0.001},
        {4, 15, 4, 12.57, 1, 0.001},
        {15.7, 16, 5, 150, 1, 0.001},
        {15.2, 16, 5, 139, 1, 0.001},
        {12.9, 16, 5, 100, 1, 0.001},
        {12.5, 16, 5, 93, 1, 0.001},
        {9.3, 16, 5, 52, 1, 0.001},
        {6.9, 16, 5, 29, 1, 0.001},
        {7.5, 16, 6, 29, 1, 0.001},
        // einde
    }) && ok;
    // The inputs 0 to 7 are the known kinds; -1 and 8 lie just outside them and expect -1 in both
    // result columns.
    ok = KrSuite_Rijen(log, Test_KRBET_Bepaal_SE_diagrammen, {{-1, -1, -1}, {0, 0, 0}, {4, 0, 0}, {5, 0, 0}, {1, 1, 1},
                                                               {2, 1, 2}, {3, 1, 3}, {6, 0, 4}, {7, 1, 5}, {8, -1, -1}}) && ok;
    // The fifth column is what differs per variant. In the rows that start with 2, 0, 0 it fits a
    // quarter of the fourth column with a lower bound of 6: 32 / 4 = 8, 24 / 4 = 6, and 10 / 4 =
    // 2.5 is raised to 6. A 1 in the third column brings the 24 row down to 5. Variants 3 and 4
    // share the rows for 32 and 24, but expect 0 where the first column is 0, 1 or 3.
    switch (KRLIB_GetNormBeton()) {
        case 2:
            ok = KrSuite_Rijen(log, Test_KRBET_bepaal_min_diameter, {
                // rijen min_diameter_nl
                {0, 1, 0, 10, 6, 0, 0.001},
                {1, 1, 0, 10, 5, 0, 0.001},
                {1, 0, 0, 10, 5, 0, 0.001},
                {2, 1, 0, 10, 8, 0, 0.001},
                {2, 0, 0, 10, 6, 0, 0.001},
                {2, 0, 0, 32, 8, 0, 0.001},
                {2, 0, 0, 24, 6, 0, 0.001},
                {2, 0, 1, 24, 5, 0, 0.001},
                {3, 1, 0, 10, 5, 0, 0.001},
                {3, 0, 0, 10, 5, 0, 0.001},
                // einde
            }) && ok;
            break;
        case 3:
        case 4:
            ok = KrSuite_Rijen(log, Test_KRBET_bepaal_min_diameter, {
                // rijen min_diameter_be_cen
                {0, 1, 0, 10, 0, 0, 0.001},
                {1, 1, 0, 10, 0, 0, 0.001},
                {1, 0, 0, 10, 0, 0, 0.001},
                {2, 0, 0, 32, 8, 0, 0.001},
                {2, 0, 0, 24, 6, 0, 0.001},
                {2, 0, 1, 24, 5, 0, 0.001},
                {3, 1, 0, 10, 0, 0, 0.001},
                {3, 0, 0, 10, 0, 0, 0.001},
                // einde
            }) && ok;
            break;
        default: KRBET_ONBEKENDE_NA(); break;
    }
    // The rows sit on both sides of the points where the fourth column flips. With 599 in the
    // first column it goes from 0 at 249 to 1 at 251; with 601 it goes from 0 at 299 to 1 at 302,
    // which fits a limit of 601 - 300 = 301. The values 44 and 91 lie just outside the range 45 to
    // 90 and expect the same answer as each other.
    ok = KrSuite_Rijen(log, Test_KRBET_bepaal_aanhechting, {
        // rijen aanhechting
        {0, 0, 45, 0, 0, 0.001},
        {0, 0, 65, 0, 0, 0.001},
        {0, 0, 90, 0, 0, 0.001},
        {249, 0, 44, 0, 0, 0.001},
        {249, 0, 91, 0, 0, 0.001},
        {251, 249, 44, 0, 0, 0.001},
        {251, 249, 91, 0, 0, 0.001},
        {599, 249, 44, 0, 0, 0.001},
        {599, 249, 91, 0, 0, 0.001},
        {599, 251, 44, 1, 0, 0.001},
        {599, 251, 91, 1, 0, 0.001},
        {601, 299, 44, 0, 0, 0.001},
        {601, 299, 91, 0, 0, 0.001},
        {601, 302, 44, 1, 0, 0.001},
        {601, 302, 91, 1, 0, 0.001},
        // einde
    }) && ok;
    // The second column is the relaxation class, with 0 expecting no loss. The stress ratio is 750
    // / 1000 = 0.75 and the duration 500 hours, so class 1 gives 5.39 * 8 * e^(6.7 * 0.75) *
    // 0.5^(0.75 * 0.25) * 0.00001 * 750 = 43.214.
    ok = KrSuite_Rijen(log, Test_KRBET_Bepaal_Relaxatie_Verlies, {{1000, 1, 750, 500, 43.214, TOL}, {1000, 2, 750, 500, 10.004, TOL},
                                                                  {1000, 3, 750, 500, 21.043, TOL}, {1000, 0, 750, 500, 0, TOL}}) && ok;
    switch (KRLIB_GetNormBeton()) {
        case 2: ok = Test_KRBET_MinimumWapeningScheurenInstelbaar(log, true) && ok; break;
        case 3:
        case 4: ok = Test_KRBET_MinimumWapeningScheurenInstelbaar(log, false) && ok; break;
        default: KRBET_ONBEKENDE_NA(); break;
    }
    switch (KRLIB_GetNormBeton()) {
        case 2: ok = Test_KRBET_BepaalMinimumBeugelDiameter(log, 5, TOL) && ok; break;
        case 3:
        case 4: ok = Test_KRBET_BepaalMinimumBeugelDiameter(log, 0, TOL) && ok; break;
        default: KRBET_ONBEKENDE_NA(); break;
    }
    ok = Test_KRBET_Bepaal_Scheurtype(log, 1, 1) && ok;
    // The limit tested is three times the second column: 3 * 300 = 900, so 899 expects 1 and 901
    // expects 0. This holds only with TRUE in front; with FALSE, or with a zero dimension, the
    // answer is 0. Variant 3 is a known variant without cases and therefore gives no warning.
    switch (KRLIB_GetNormBeton()) {
        case 2:
        case 4:
            ok = KrSuite_Rijen(log, Test_KRBET_Is_Gedrongen_Ligger, {
                {TRUE, 0, 0, 0, TOL}, {TRUE, 300, 901, 0, TOL}, {TRUE, 300, 899, 1, TOL}, {TRUE, 300, 0, 0, TOL},
                {FALSE, 0, 0, 0, TOL}, {FALSE, 300, 901, 0, TOL}, {FALSE, 300, 899, 0, TOL}, {FALSE, 300, 0, 0, TOL},
            }) && ok;
            break;
        case 3: break;
        default: KRBET_ONBEKENDE_NA(); break;
    }
    {
        // The position in the list is the steel number handed to the library, so the order matters
        // and the loop's upper bound of 9 has to follow the number of entries.
        static constexpr const char* kStaal[] = {"B400A", "B400B", "B400C", "B500A", "B500B",
                                                 "B500C", "B600A", "B600B", "B600C", "User"};
        for (int nummer = 0; nummer <= 9; ++nummer)
            ok = Test_KRBET_BetonStaalOmschrijving(log, KRLIB_GetNormBeton(), nummer, kStaal[nummer], 20, 1) && ok;
    }
    // Inputs 0 to 3 map to the number plus one; 4 and 5 have no counterpart and expect -1.
    ok = KrSuite_Rijen(log, Test_KRBET_convert_type_konstruktiedeel_vbc, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, -1}, {5, -1}}) && ok;
    ok = KrSuite_Rijen(log, Test_KRBET_Get_MNK_Type_via_CombType,
                       {{6, 6}, {1, 6}, {2, 7}, {3, 7}, {8, 7}, {4, 1}, {7, 1}, {5, 1}, {9, -1}, {10, -1}}) && ok;
    // Layers count in pairs from zero: 0 and 1 give 1, 2 and 3 give 2, which is nr / 2 + 1 in
    // whole numbers. A negative layer gives 0 here, but -1 in the two tables below, where 0 is a
    // valid answer.
    ok = KrSuite_Rijen(log, Test_KRBET_GetLaagTellerFromLaagNr, {{0, 1}, {1, 1}, {2, 2}, {3, 2}, {-1, 0}}) && ok;
    // Position and side both follow the parity of the layer number, in opposite sense: an even
    // layer expects position 1 and side 0, an odd one position 0 and side 1.
    ok = KrSuite_Rijen(log, Test_KRBET_GetWapPosFromLaagNr, {{0, 1}, {2, 1}, {1, 0}, {3, 0}, {-1, -1}}) && ok;
    ok = KrSuite_Rijen(log, Test_KRBET_GetWapZijdeFromLaagNr, {{0, 0}, {2, 0}, {1, 1}, {3, 1}, {-1, -1}}) && ok;
    switch (KRLIB_GetNormBeton()) {
        case 2: ok = Test_KRBET_Kolwap_BevatNormVoegberekening(log, KRLIB_GetNormBeton(), true) && ok; break;
        case 3:
        case 4: ok = Test_KRBET_Kolwap_BevatNormVoegberekening(log, KRLIB_GetNormBeton(), false) && ok; break;
        default: break;
    }
    return ok;
}

// ---- reinforcement texts ----

bool TEST_KRBET_OudeStaalnamen(TestLog*) {
    // The loop has no step of its own: VerhoogTeller must advance v through the pointer for it to
    // end.
    for (int16_t v = 2; v <= 4; VerhoogTeller(&v, 0)) {
        // cases only for the older codes (1)
    }
    return true;
}

bool TEST_KRBET_Leeg(TestLog*) {
    for (int16_t v = 2; v <= 4; VerhoogTeller(&v, 0)) {
        // cases only for the older codes (1)
    }
    return true;
}

// Parses both texts, lets the library add them, and compares the sum with the record parsed from
// the expected text. Comparing records instead of strings keeps the check independent of how a sum
// would be written out. All four records are zeroed first, and the three texts are parsed with the
// same settings, so that a difference can only come from the bars.
bool WapComb_ControleerOptelling([[maybe_unused]] TestLog* log, const char* eerste, const char* tweede, const char* som) {
    WapComb a, b, s, verwacht;
    std::memset(&a, 0, sizeof a);
    std::memset(&b, 0, sizeof b);
    std::memset(&s, 0, sizeof s);
    std::memset(&verwacht, 0, sizeof verwacht);
    KRBET_wapstr2WapComb(eerste, 2, 1000.0, 0.0, &a);
    KRBET_wapstr2WapComb(tweede, 2, 1000.0, 0.0, &b);
    KRBET_add_wapcomb2WapComb(&a, &b, 1000.0, &s);
    KRBET_wapstr2WapComb(som, 2, 1000.0, 0.0, &verwacht);
    return KRBET_IsWapCombGelijk(&s, &verwacht) != 0;
}

struct Optelling {
    const char* eerste;
    const char* tweede;
    const char* som;
};
// Equal diameters are expected to merge, both across the two texts and within one: "1x12+1x16" and
// "2x12+1x12" give 1 + 2 + 1 = 4 bars of 12 beside the one of 16. Several rows put 16 before 12 in
// the input while the sum names 12 first.
constexpr Optelling kOptellingen[] = {
    // rijen wapcomb
    {"2x12", "1x12", "3x12"},
    {"2x12", "1x16", "2x12+1x16"},
    {"2x12+1x12", "1x12", "4x12"},
    {"1x12", "2x12+1x12", "4x12"},
    {"1x12+1x16", "2x12+1x12", "4x12+1x16"},
    {"1x12+1x12", "2x12+1x16", "4x12+1x16"},
    {"2x12+1x16", "1x12", "3x12+1x16"},
    {"2x12+1x16", "1x16", "2x12+2x16"},
    {"1x16+2x12", "1x16", "2x12+2x16"},
    {"2x12", "1x16+1x12", "3x12+1x16"},
    {"2x12", "1x12+1x16", "3x12+1x16"},
    {"2x12+2x16", "1x12+1x16", "3x12+3x16"},
    {"1x16+2x12", "1x12+1x16", "3x12+2x16"},
    {"1x16+2x12", "1x16+1x12", "3x12+2x16"},
    {"2x12+2x16", "1x16+1x12", "3x12+3x16"},
    // einde
};

bool TEST_BETON_WapComb(TestLog* log) {
    bool ok = true;
    for (const Optelling& o : kOptellingen) ok = WapComb_ControleerOptelling(log, o.eerste, o.tweede, o.som) && ok;
    return ok;
}

// The group count must match exactly; area and spacing go through the tolerance. The outcome is
// asserted and also returned, so that the caller can fold it into its own result.
bool Str2Diam_ControleerResultaat(int aantal, int verwachtAantal, double opp, double verwachtOpp, double hoh,
                                  double verwachtHoh) {
    const bool bRet = aantal == verwachtAantal && KRUTL_dTestEqualRel(opp, verwachtOpp, TOL) &&
                      KRUTL_dTestEqualRel(hoh, verwachtHoh, TOL);
    TT_ASSERT(bRet == TRUE);
    return bRet;
}

// Compares one parsed group with its expected values. The index is used as it comes, so the caller
// must keep it within the array.
bool Str2Diam_ControleerStaaf(const WAPGROEP* groepen, [[maybe_unused]] int lengte, int index, double n, double diam,
                              double nBundel, int eBundel) {
    const WAPGROEP& g = groepen[index];
    const bool bRet = KRUTL_dTestEqualRel(g.diam, diam, TOL) && KRUTL_dTestEqualRel(g.n, n, TOL) &&
                      KRUTL_dTestEqualRel(g.nBundel, nBundel, TOL) && KRUTL_dTestEqualRel(g.eBundel, eBundel, TOL);
    TT_ASSERT(bRet == TRUE);
    return bRet;
}

// Expected contents of one parsed group; a negative index marks a slot that is not used.
struct StaafCheck {
    int index;
    double n, diam, nBundel;
    int eBundel;
};
// One text with the mode it is parsed in, the expected return value, the expected totals and up to
// two groups to check.
struct TekstGeval {
    const char* tekst;
    int modus, aantal;
    double opp, hoh;
    StaafCheck staven[2];
};
constexpr TekstGeval kTeksten[] = {
    // rijen str2diam
    {"aaptest", 2, 0, 0, 0, {{-1, 0, 0, 0, 0}, {-1, 0, 0, 0, 0}}},
    {"5+16", 2, 0, 0, 0, {{-1, 0, 0, 0, 0}, {-1, 0, 0, 0, 0}}},
    {"0*5", 2, 1, 0, 0, {{0, 0, 5, 0, 0}, {-1, 0, 0, 0, 0}}},
    {"6*0", 2, 1, 0, 0, {{0, 6, 0, 0, 0}, {-1, 0, 0, 0, 0}}},
    {"5x16", 2, 1, 1005.3, 0, {{0, 5, 16, 0, 0}, {-1, 0, 0, 0, 0}}},
    {"2x16 (2B) + 3x20 (4B)", 2, 2, 1345, 0, {{0, 2, 16, 2, 1}, {1, 3, 20, 4, 1}}},
    {"2x16 (1B) + 3x20 (1B)", 2, 2, 1345, 0, {{0, 2, 16, 1, 1}, {1, 3, 20, 1, 1}}},
    {"2x16 (1BV) + 3x20 (1BV)", 2, 2, 1345, 0, {{0, 2, 16, 1, 2}, {1, 3, 20, 1, 2}}},
    {"8-250", 3, 1, 40.2, 250, {{0, 0.8, 8, 0, 0}, {-1, 0, 0, 0, 0}}},
    {"8-250 + 10-150", 3, 2, 144.9, 0, {{0, 0.8, 8, 0, 0}, {1, 1.3333333333333333, 10, 0, 0}}},
    {"201", 6, -1, 201, 0, {{0, 0, 0, 0, 0}, {-1, 0, 0, 0, 0}}},
    // einde
};

bool TEST_BETON_Str2Diam(TestLog*) {
    bool ok = true;
    WAPGROEP groepen[10];
    // Cleared once, not per text, so a group can still hold values of an earlier row. The "201"
    // row expects zeros in group 0 right after a row that filled it, and thus also checks that the
    // library resets that group.
    std::memset(groepen, 0, sizeof groepen);
    for (const TekstGeval& g : kTeksten) {
        double opp = 0, hoh = 0;
        const int aantal = KRBET_str2diam(g.tekst, g.modus, 200.0, groepen, 10, 0.0, &opp, &hoh);
        ok = Str2Diam_ControleerResultaat(aantal, g.aantal, opp, g.opp, hoh, g.hoh) && ok;
        for (const StaafCheck& s : g.staven) {
            // Skips the unused slots, whose index of -1 would otherwise read before the array.
            if (s.index < 0) continue;
            ok = Str2Diam_ControleerStaaf(groepen, 10, s.index, s.n, s.diam, s.nBundel, s.eBundel) && ok;
        }
    }
    return ok;
}

}  // namespace krbet_diversen

// The lambdas fit these one-argument functions to the register's signature and drop the record.
// The names must stay equal to those in the sequence of RunSuite_KRBET: a name that is not found
// counts as passed, so a mismatch would leave the suite out without failing the run.
KR_SUITE_REGISTER(TEST_BETON_diversen, [](TestLog* l, void*) -> BOOL { return krbet_diversen::TEST_BETON_diversen(l); });
KR_SUITE_REGISTER(TEST_KRBET_OudeStaalnamen, [](TestLog* l, void*) -> BOOL { return krbet_diversen::TEST_KRBET_OudeStaalnamen(l); });
KR_SUITE_REGISTER(TEST_KRBET_Leeg, [](TestLog* l, void*) -> BOOL { return krbet_diversen::TEST_KRBET_Leeg(l); });
KR_SUITE_REGISTER(TEST_BETON_WapComb, [](TestLog* l, void*) -> BOOL { return krbet_diversen::TEST_BETON_WapComb(l); });
KR_SUITE_REGISTER(TEST_BETON_Str2Diam, [](TestLog* l, void*) -> BOOL { return krbet_diversen::TEST_BETON_Str2Diam(l); });
