// The stored cases of the profile-library suites, one table per wrapper in the order in which
// the suites run them; produced from the stored cases by a script and checked against them.
#pragma once

#include "PrfSuite.h"
#include "Test_profielen_1.h"
#include "Test_profielen_2.h"

// NOLINTBEGIN

// Weights: name read (null: the values of the case before), specific weight, unit, log name, expected
inline constexpr PrfGewichtGeval kPrfGewichten[] = {
    {"IPE400", 78.5, "[kN/mm]", "gew staal IPE400", 0.000663f},
    {nullptr, 78.5, "[kg/m]", "gew staal IPE400", 66.3f},
    {"I=400.0/180.0/8.6/13.5/21.0", 78.5, "[kN/mm]", "gew staal I=400.0/180.0/8.6/13.5/21.0", 0.000663f},
    {"RAAT-IPE400", 78.5, "[kN/mm]", "gew staal RAAT-IPE400", 0.000663f},
    {"RAAT-IPE400-100-0", 78.5, "[kN/mm]", "gew staal RAAT-IPE400-100-0", 0.000663f},
    {"RAAT-IPE400-100-100", 78.5, "[kN/mm]", "gew staal RAAT-IPE400-100-100", 0.000686f},
    {"IFB320-500*15+HEA650", 78.5, "[kN/mm]", "gew staal IFB320-500*15+HEA650", 0.0015379f},
    {"SFB390-HEA400+500*15", 78.5, "[kN/mm]", "gew staal SFB390-HEA400+500*15", 0.0018382f},
    {"THQ180*5-240*40-450*20", 78.5, "[kN/mm]", "gew staal THQ180*5-240*40-450*20", 0.0016014f},
    {"ROND 320", 4.06, "[kN/mm]", "gew hout  rond", 0.000327f},
    {"ROND 320", 24.0, "[kN/mm]", "gew beton rond", 0.00193f},
    {"ROND 320", 78.5, "[kN/mm]", "gew staal rond", 0.006313f},
    {"B*H 1000*250", 4.06, "[kN/mm]", "gew hout  rechth", 0.001015f},
    {"B*H 1000*250", 24.0, "[kN/mm]", "gew beton rechth", 0.006f},
    {"B*H 1000*250", 78.5, "[kN/mm]", "gew staal rechth", 0.019625f},
};
// Section values: name (null: the tapered name of case 22), selector, ierr, then h, b, tw, tf, r, a, agem, averf, Iy, Iz, It, Wely, Wply, Welz, Wplz;
// a field marked in the mask bit of its column is compared
inline constexpr PrfWaardenGeval kPrfWaarden[] = {
    {"K100/100/8", 1, 0, {100.0f, 100.0f, 8.0f, 8.0f, 0.0f, 2875.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, 0x002f},
    {"K100/100/10", 3, 0, {100.0f, 100.0f, 10.0f, 10.0f, 0.0f, 3493.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, 0x002f},
    {"IPE300test", 1, 600, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, 0x0001},
    {"IPE300Z", 1, 0, {300.0f, 150.0f, 7.1f, 10.7f, 15.0f, 5380.0f, 5380.0f, 1160.0f, 6040000.0f, 83560000.0f, 199200.0f, 80500.0f, 125200.0f, 557000.0f, 628400.0f}, 0x7fff},
    {"IPE300", 1, 0, {300.0f, 150.0f, 7.1f, 10.7f, 15.0f, 5380.0f, 5380.0f, 1160.0f, 83560000.0f, 6040000.0f, 199200.0f, 557000.0f, 628400.0f, 80500.0f, 125200.0f}, 0x7fff},
    {"IPE300Z", 1, 0, {300.0f, 150.0f, 7.1f, 10.7f, 15.0f, 5380.0f, 5380.0f, 1160.0f, 6040000.0f, 83560000.0f, 199200.0f, 80500.0f, 125200.0f, 557000.0f, 628400.0f}, 0x7fff},
    {nullptr, 3, 0, {300.0f, 150.0f, 7.1f, 10.7f, 15.0f, 5380.0f, 5380.0f, 1160.0f, 83560000.0f, 6040000.0f, 201185.0f, 557000.0f, 628400.0f, 80500.0f, 125200.0f}, 0x7fff},
};

// Dividared profiles and their section areas [mm2]
inline constexpr PrfDividaredGeval kPrfDividared[] = {
    {"Dividared H200/15/20", 14468.0},
    {"Dividared H200/15/25", 15658.0},
    {"Dividared H200/18/30", 18348.0},
    {"Dividared H200/18/35", 19538.0},
    {"Dividared H265/15/20", 15248.0},
    {"Dividared H265/15/25", 16438.0},
    {"Dividared H265/18/30", 19128.0},
    {"Dividared H265/18/35", 20318.0},
    {"Dividared H320/15/20", 15908.0},
    {"Dividared H320/18/25", 18598.0},
    {"Dividared H320/18/30", 19788.0},
    {"Dividared H320/20/35", 21978.0},
    {"Dividared H320/20/40", 23168.0},
    {"Dividared H400/20/25", 20558.0},
    {"Dividared H400/20/30", 21748.0},
    {"Dividared H400/22/35", 23938.0},
    {"Dividared H400/22/40", 25128.0},
    {"Dividared 200*12-300*20-500*15", 14468.0},
    {"Dividared 250*12-300*25-500*20", 18758.0},
    {"Dividared 250*12-300*25-500*20+225*15", 22133.0},
};
// Built-up texts and the answer expected
inline constexpr PrfTekstGeval kPrfSamengesteldTekst[] = {
    {"2xIPE", true},
    {"2XIPE", true},
    {"2*IPE", true},
    {"2", false},
    {"x", false},
    {"*", false},
};
// Complete built-up names, with a profile and size after the count, where the table above holds
// bare texts. Runs 3 and 4 read close relatives of these names as kinds 46 (2xUNP400), 47
// (2xH100/100/10) and 48 (2xHE100A).
inline constexpr const char* kPrfSamengesteldNamen[] = {"2xUNP100", "2xUPE100", "2xH100/100/10", "2xIPE100", "2xHE100A"};

// Direct checks of the tapered name: hi, hj, bi, bj, length factor, tw, tf, r, scale, expected
inline constexpr PrfVerlIGeval kPrfVerlIDirect[] = {
    {100.0, 300.0, 200.0, 100.0, 0.0, 12.0, 15.0, 20.0, 1.0, "I=100.0/200.0/12.0/15.0/20.0"},
    {100.0, 300.0, 200.0, 100.0, 0.5, 12.0, 15.0, 20.0, 1.0, "I=200.0/150.0/12.0/15.0/20.0"},
    {100.0, 300.0, 200.0, 100.0, 1.0, 12.0, 15.0, 20.0, 1.0, "I=300.0/100.0/12.0/15.0/20.0"},
    {0.1, 0.3, 0.2, 0.1, 0.0, 0.012, 0.015, 0.02, 1000.0, "I=100.0/200.0/12.0/15.0/20.0"},
    {0.1, 0.3, 0.2, 0.1, 0.5, 0.012, 0.015, 0.02, 1000.0, "I=200.0/150.0/12.0/15.0/20.0"},
    {0.1, 0.3, 0.2, 0.1, 1.0, 0.012, 0.015, 0.02, 1000.0, "I=300.0/100.0/12.0/15.0/20.0"},
};
// Direct check of the name of an I-section at one place: h, b, tw, tf, r, scale, expected
inline constexpr PrfVerlopendIGeval kPrfVerlopendIDirect = {200.0, 150.0, 12.0, 15.0, 20.0, 1.0, "I=200.0/150.0/12.0/15.0/20.0"};
// Stiff-profile names: the name and whether it is stiff in package family 2 and in the others
inline constexpr PrfStijfGeval kPrfStijf[] = {
    {"Staff", false, false},
    {"Stijf", true, false},
    {"stijf", true, false},
    {"STIJF", true, false},
    {"Steif", true, false},
    {"Stiff", true, false},
    {"Rigid", true, false},
    {"Rigide", false, false},
    {"Stff", false, false},
};
// Step 45: the bitmap of a sheet pile below the profile library, and a kind without one
inline constexpr const char* kPrfBitmapDeel = "BMP\\au17.bmp";
// The kind numbers agree with runs 3 and 4: 115 is what they expect for AU14 and 4 for IPE400. A
// change in that numbering has to be carried through here too.
inline constexpr PrfBitmapGeval kPrfBitmap[] = {
    {"AU17", 115, true, 260, TRUE},
    {"IPE400", 4, false, 260, FALSE},
};
// Run 1 through Test_KRPRF_GetType_Profiel (6)
inline bool PrfTypes_Run1(TestLog* log, STRUCTPROFIELEXTRA* extra) {
    // Starts true and is combined as call && ok in all the functions below: the call comes first,
    // so a failing table does not stop the tables after it, and one false makes the answer false
    // for good.
    bool ok = true;
    // The three equal b*h rows are separate cases and belong to the count of 6 above. Removing a
    // repeat changes the number of cases run. The lower-case b*h gives the same kind 2 as B*H does
    // in run 2.
    ok = PrfGetTypeRijen(log, Test_KRPRF_GetType_Profiel, {
        {"IPE400", 4},
        {"K200/200/20", 12},
        {"STRIP200*20", 15},
        {"b*h200*400", 2},
        {"b*h200*400", 2},
        {"b*h200*400", 2},
    }, extra) && ok;
    return ok;
}

// Run 2 through Test_KRPRF_GetType (62 +3)
inline bool PrfTypes_Run2(TestLog* log, STRUCTPROFIELEXTRA* extra) {
    bool ok = true;
    // The counts above the function split into rows that run unconditionally and rows behind a
    // condition: here 33 + 3 + 26 = 62, and 1 + 2 = 3. Several spellings share a kind: HEA300 and
    // HE300A both give 6, and the separators /, x and * in a K name all give 12.
    ok = PrfGetTypeRijen(log, Test_KRPRF_GetType, {
        {"INP80", 3},
        {"IPE400", 4},
        {"IPE400Z", 4},
        {"HEA300", 6},
        {"HE300A", 6},
        {"HEB240", 7},
        {"HE240B", 7},
        {"HEM1000", 8},
        {"HE1000M", 8},
        {"H140/140/15", 10},
        {"H150/90/12", 10},
        {"UNP300", 5},
        {"T120/120/13", 9},
        {"T100/50/8.5", 9},
        {"K100/100/10", 12},
        {"K100x100x10", 12},
        {"K100*100*10", 12},
        {"KOKER100/100/10", 12},
        {"B200/20", 11},
        {"BUIS200/20", 11},
        {"BALK300*400", 1},
        {"BALK.3*.4", 1},
        {"H*B400*200", 13},
        {"H*B.4*.2", 13},
        {"B*H200*400", 2},
        {"B*H.2*.4", 2},
        {"STRIP200*10", 15},
        {"ROND20", 14},
        {"HD320X198", 17},
        {"IFB150-500*10+HEB300", 18},
        {"IFB150-500*10+IPE400", 18},
        {"IFB150-500*10+IPEO400", 18},
        {"IFB150-500*10+HE300B", 18},
    }, extra) && ok;
    // When the condition answers false this one table is skipped and ok keeps its value, so a
    // skipped case never counts as a failure. The if has no braces and governs just the single
    // statement after it.
    if (PrfVoorwaarde(log, kPrfMetDeltabeam, "TEST_KRPRF_ProfielTypes 2"))
        ok = PrfGetTypeRijen(log, Test_KRPRF_GetType, {
            {"D26-400-8", 52},
        }, extra) && ok;
    // Back to rows without a condition; the table is cut in pieces so that the order of the cases
    // stays the same whether or not the conditional ones run.
    ok = PrfGetTypeRijen(log, Test_KRPRF_GetType, {
        {"SFB395-HEM360+500*20", 19},
        {"SFB395-HE360M+500*20", 19},
        {"THQ150*5-240*15-450*10", 20},
    }, extra) && ok;
    // Two spellings of one name, to hold the kind independent of upper and lower case. Run 3 has
    // its Dividared rows outside any condition, so this condition belongs to the wrapper of this
    // run and not to the name.
    if (PrfVoorwaarde(log, kPrfMetDividared, "TEST_KRPRF_ProfielTypes 2"))
        ok = PrfGetTypeRijen(log, Test_KRPRF_GetType, {
            {"Dividared H400/22/40", 50},
            {"DIVIDARED H400/22/40", 50},
        }, extra) && ok;
    // Names that begin alike must end at different kinds: IPE400 is 4, IPEA400 28, IPEO400 29,
    // IPET270 33. IPE750 expects 0 here, 31 in run 3 and 4 in run 4, so the expected columns of
    // the three runs cannot be merged.
    ok = PrfGetTypeRijen(log, Test_KRPRF_GetType, {
        {"RAAT-IPE180", 22},
        {"RAAT-IPE180-45-200", 22},
        {"RAAT-HEA500", 23},
        {"RAAT-HEA500-122.5-200", 23},
        {"RAAT-HEB340", 24},
        {"RAAT-HEB340-85-200", 24},
        {"RAAT-HEM1000", 25},
        {"UAP130", 26},
        {"UPE400", 27},
        {"IPEA400", 28},
        {"IPEO400", 29},
        {"IPEV400", 30},
        {"IPE750", 0},
        {"HEAA100", 32},
        {"IPET270", 33},
        {"HEAT650", 34},
        {"HEBT340", 35},
        {"HEMT340", 36},
        {"UB610x229x113", 44},
        {"UC203x203x86", 45},
        {"IPE400", 4},
        {"K200/200/20", 12},
        {"STRIP200*20", 15},
        {"b*h200*400", 2},
        {"b*h200*400", 2},
        {"b*h200*400", 2},
    }, extra) && ok;
    return ok;
}

// Run 3 through Test_KRPRF_BepaalProfielTypeUitNaam (242 +4)
inline bool PrfTypes_Run3(TestLog* log) {
    bool ok = true;
    // This wrapper takes no extra record, so the rows hold just name and kind. BALK300*400 expects
    // 13 here, the same as H*B400*200, while runs 2 and 4 expect 1 for it. A production suffix or
    // a closing Z leaves the kind alone: K100*100*10, K100*100*10CF and K100*100*10HFZ are all 12.
    ok = KrSuite_Rijen(log, Test_KRPRF_BepaalProfielTypeUitNaam, {
        {"IPE444", 4},
        {"K200/200/20", 12},
        {"STRIP200*20", 15},
        {"b*h200*400", 2},
        {"b*h200*400", 2},
        {"b*h200*400", 2},
        {"INP80", 3},
        {"IPE400", 4},
        {"IPE400Z", 4},
        {"HEA300", 6},
        {"HE300A", 6},
        {"HEB240", 7},
        {"HE240B", 7},
        {"HEM1000", 8},
        {"HE1000M", 8},
        {"H140/140/15", 10},
        {"H150/90/12", 10},
        {"UNP300", 5},
        {"T120/120/13", 9},
        {"T100/50/8.5", 9},
        {"K100/100/10", 12},
        {"K100x100x10", 12},
        {"K100*100*10", 12},
        {"K100*100*10CF", 12},
        {"K100*100*10HF", 12},
        {"K100*100*10CFZ", 12},
        {"K100*100*10HFZ", 12},
        {"KOKER100/100/10", 12},
        {"B200/20", 11},
        {"BUIS200/20", 11},
        {"BALK300*400", 13},
        {"BALK.3*.4", 13},
        {"H*B400*200", 13},
        {"H*B.4*.2", 13},
        {"B*H200*400", 2},
        {"B*H.2*.4", 2},
        {"STRIP200*10", 15},
        {"ROND20", 14},
        {"HD320X198", 17},
        {"IFB150-500*10+HEB300", 18},
        {"IFB150-500*10+IPE400", 18},
        {"IFB150-500*10+IPEO400", 18},
        {"IFB150-500*10+HE300B", 18},
    }) && ok;
    // Same D26-400-8 case as in run 2, under the same condition; a second conditional table with
    // bare names follows further down, which together makes the +4 above.
    if (PrfVoorwaarde(log, kPrfMetDeltabeam, "TEST_KRPRF_ProfielTypes 3"))
        ok = KrSuite_Rijen(log, Test_KRPRF_BepaalProfielTypeUitNaam, {
            {"D26-400-8", 52},
        }) && ok;
    // The kind does not depend on complete dimensions: Dividared H400/22 gives 50 just as
    // Dividared H400/22/40 does. For built-up names count and base profile both matter: 2xUNP400
    // is 46 but 3xUNP400 is 0, while 3xIPE200 is 48. Sheet piles start above 100, and HL1 expects
    // 106 although HL1000A expects 38. The last rows are bare kind names without a size.
    ok = KrSuite_Rijen(log, Test_KRPRF_BepaalProfielTypeUitNaam, {
        {"SFB395-HEM360+500*20", 19},
        {"SFB395-HE360M+500*20", 19},
        {"THQ150*5-240*15-450*10", 20},
        {"Dividared H400/22/40", 50},
        {"Dividared H400/22", 50},
        {"Dividared 200*12-300*20-500*15", 50},
        {"Dividared 250*12-300*25-500*20", 50},
        {"Dividared 200*12-300*20-500", 50},
        {"Dividared 250*12-300*25-500*20+225*15", 50},
        {"KP Dividared 250*12-300*25-500*20+225*15", 50},
        {"Dividared 250*12-300*25-500*20+15", 50},
        {"RAAT-IPE180", 22},
        {"RAAT-IPE180-45-200", 22},
        {"RAAT-HEA500", 23},
        {"RAAT-HEA500-122.5-200", 23},
        {"RAAT-HEB340", 24},
        {"RAAT-HEB340-85-200", 24},
        {"RAAT-HEM1000", 25},
        {"UAP130", 26},
        {"UPE400", 27},
        {"IPEA400", 28},
        {"IPEO400", 29},
        {"IPEV400", 30},
        {"IPE750", 31},
        {"HEAA100", 32},
        {"IPET270", 33},
        {"HEAT650", 34},
        {"HEBT340", 35},
        {"HEMT340", 36},
        {"HL1000A", 38},
        {"HLZ1100A", 51},
        {"HEC300", 39},
        {"CC-K100*100*10CF", 40},
        {"CC-B200/20", 41},
        {"UB610x229x113", 44},
        {"UC203x203x86", 45},
        {"IPE400", 4},
        {"K200/200/20", 12},
        {"STRIP200*20", 15},
        {"b*h200*400", 2},
        {"b*h200*400", 2},
        {"b*h200*400", 2},
        {"I=400.0/180.0/8.6/13.5/21.0", 4},
        {"2xUNP400", 46},
        {"3xUNP400", 0},
        {"2xH100/100/10", 47},
        {"3xIPE200", 48},
        {"2xHE100A", 48},
        {"2xHea300+2x100x10", 49},
        {"OMEGA3300", 101},
        {"LARSSEN20", 103},
        {"LARSSENIII", 103},
        {"HOESCH1105", 104},
        {"HKD400/6", 107},
        {"DWU 200", 116},
        {"DWUM 200", 116},
        {"DWZ125/6.00", 117},
        {"JSP2", 118},
        {"WRL-1.5", 124},
        {"WRS-4", 125},
        {"WRU-10-450", 126},
        {"WRZ-12-650", 127},
        {"FMO-1092-7", 128},
        {"PZC12", 129},
        {"PS27.5", 130},
        {"FL408", 105},
        {"HL1", 106},
        {"HT45", 108},
        {"PU10R", 109},
        {"BU9.0", 110},
        {"BZ12", 112},
        {"AZ12", 113},
        {"AZ13-700", 113},
        {"AZ44-700N", 113},
        {"AZ14-770 10/10", 113},
        {"RZ10", 114},
        {"AU14", 115},
        {"LX12", 119},
        {"GU 12-500", 123},
        {"PAL 30 30", 120},
        {"PAU 22 40", 121},
        {"PAZ 44 50", 122},
        {"L2N", 111},
        {"Z125/6.0", 102},
        {"ZZ 28-700", 131},
        {"RC 8 700", 132},
        {"SAB 200R", 151},
        {"INP", 3},
        {"IPE", 4},
        {"HEA", 6},
        {"HEB", 7},
        {"HEM", 8},
        {"H", 10},
        {"Hoekstaal", 10},
        {"UNP", 5},
        {"T-staal", 9},
        {"KOKER HF", 12},
        {"Ronde Buis", 11},
        {"BUIS", 11},
        {"BALK", 13},
        {"H*B", 13},
        {"B*H", 2},
        {"Strip", 15},
        {"Rondstaal", 14},
        {"HD", 17},
        {"IFB", 18},
    }) && ok;
    // Bare names for the same kind 52. They are conditional like the full name above, as D and DR
    // mean nothing to a run where that condition does not hold.
    if (PrfVoorwaarde(log, kPrfMetDeltabeam, "TEST_KRPRF_ProfielTypes 3"))
        ok = KrSuite_Rijen(log, Test_KRPRF_BepaalProfielTypeUitNaam, {
            {"DELTABEAM", 52},
            {"D", 52},
            {"DR", 52},
        }) && ok;
    // Here short prefixes and long maker names must meet at one number: AZ and Arbed AZ are both
    // 113, FL and Hoesch Union both 105. Short names must not swallow longer ones: Z is 102 and ZZ
    // 131, L is 111 and LX 119. Both CC-K and CC_K are read as 40. RZ, Z and FMO occur twice and
    // are run twice.
    ok = KrSuite_Rijen(log, Test_KRPRF_BepaalProfielTypeUitNaam, {
        {"SFB", 19},
        {"THQ", 20},
        {"Dividared", 50},
        {"RAAT IPE", 22},
        {"RAAT HEA", 23},
        {"RAAT HEB", 24},
        {"RAAT HEM", 25},
        {"UAP", 26},
        {"UPE", 27},
        {"IPEA", 28},
        {"IPEO", 29},
        {"IPEV", 30},
        {"IPE750", 31},
        {"HEAA", 32},
        {"IPET", 33},
        {"HEAT", 34},
        {"HEBT", 35},
        {"HEMT", 36},
        {"HP", 37},
        {"HL", 38},
        {"HLZ", 51},
        {"HEC", 39},
        {"CC-K", 40},
        {"CC-B", 41},
        {"CC_K", 40},
        {"CC_B", 41},
        {"UB", 44},
        {"UC", 45},
        {"OMEGA", 101},
        {"LARSSEN", 103},
        {"HOESCH", 104},
        {"HKD", 107},
        {"DWU", 116},
        {"DWUM", 116},
        {"DWZ", 117},
        {"JSP", 118},
        {"WRL", 124},
        {"WRS", 125},
        {"WRU", 126},
        {"WRZ", 127},
        {"FMO", 128},
        {"PZC", 129},
        {"PS", 130},
        {"FL", 105},
        {"HT", 108},
        {"PU", 109},
        {"BU", 110},
        {"BZ", 112},
        {"AZ", 113},
        {"RZ", 114},
        {"AU", 115},
        {"LX", 119},
        {"GU", 123},
        {"PAL", 120},
        {"PAU", 121},
        {"PAZ", 122},
        {"L", 111},
        {"Z", 102},
        {"ZZ", 131},
        {"RC", 132},
        {"Omega", 101},
        {"Z", 102},
        {"Larssen", 103},
        {"Hoesch", 104},
        {"Hoesch Union", 105},
        {"Hoesch Lichtprofiel", 106},
        {"Hoesch Kanaaldeel", 107},
        {"Hoesch Tafelprofiel", 108},
        {"Arbed PU", 109},
        {"Arbed BU", 110},
        {"Arbed L", 111},
        {"Arbed BZ", 112},
        {"Arbed AZ", 113},
        {"RZ", 114},
        {"Arbed AU", 115},
        {"Arbed DWU", 116},
        {"Arbed DWZ", 117},
        {"Arbed JSP", 118},
        {"British Steel LX", 119},
        {"ProfilArbed PAL", 120},
        {"ProfilArbed PAU", 121},
        {"ProfilArbed PAZ", 122},
        {"Arbed GU", 123},
        {"Wanhui WRL", 124},
        {"Wanhui WRS", 125},
        {"Wanhui WRU", 126},
        {"Wanhui WRZ", 127},
        {"FMO", 128},
        {"Gerdau PZC", 129},
        {"Gerdau PS", 130},
        {"ZiZhu ZZ", 131},
        {"ArcelorMittal RC", 132},
        {"SAB", 151},
    }) && ok;
    return ok;
}

// Run 4 through Test_KRPRF_nrProfVanNaam (128 +1)
inline bool PrfTypes_Run4(TestLog* log) {
    bool ok = true;
    // Largely the names of run 3 through another function, with answers of its own. BALK300*400
    // gives 1 here against 13 there, so rows must not be copied between the runs without looking
    // at the expected kind.
    ok = KrSuite_Rijen(log, Test_KRPRF_nrProfVanNaam, {
        {"IPE444", 4},
        {"K200/200/20", 12},
        {"STRIP200*20", 15},
        {"b*h200*400", 2},
        {"b*h200*400", 2},
        {"b*h200*400", 2},
        {"INP80", 3},
        {"IPE400", 4},
        {"IPE400Z", 4},
        {"HEA300", 6},
        {"HE300A", 6},
        {"HEB240", 7},
        {"HE240B", 7},
        {"HEM1000", 8},
        {"HE1000M", 8},
        {"H140/140/15", 10},
        {"H150/90/12", 10},
        {"UNP300", 5},
        {"T120/120/13", 9},
        {"T100/50/8.5", 9},
        {"K100/100/10", 12},
        {"K100x100x10", 12},
        {"K100*100*10", 12},
        {"K100*100*10CF", 12},
        {"K100*100*10HF", 12},
        {"K100*100*10CFZ", 12},
        {"K100*100*10HFZ", 12},
        {"KOKER100/100/10", 12},
        {"B200/20", 11},
        {"BUIS200/20", 11},
        {"BALK300*400", 1},
        {"BALK.3*.4", 1},
        {"H*B400*200", 13},
        {"H*B.4*.2", 13},
        {"B*H200*400", 2},
        {"B*H.2*.4", 2},
        {"STRIP200*10", 15},
        {"ROND20", 14},
        {"HD320X198", 17},
        {"IFB150-500*10+HEB300", 18},
        {"IFB150-500*10+IPE400", 18},
        {"IFB150-500*10+IPEO400", 18},
    }) && ok;
    // Condition and row as in runs 2 and 3; the text names run 4, so that the three can be told
    // apart.
    if (PrfVoorwaarde(log, kPrfMetDeltabeam, "TEST_KRPRF_ProfielTypes 4"))
        ok = KrSuite_Rijen(log, Test_KRPRF_nrProfVanNaam, {
            {"D26-400-8", 52},
        }) && ok;
    // Two more answers that differ from run 3: IPE750 gives 4 here and 31 there, and HL1 gives 38
    // here and 106 there. The bare kind names that close run 3 are not part of this run.
    ok = KrSuite_Rijen(log, Test_KRPRF_nrProfVanNaam, {
        {"SFB395-HEM360+500*20", 19},
        {"THQ150*5-240*15-450*10", 20},
        {"Dividared H400/22/40", 50},
        {"Dividared H400/22", 50},
        {"Dividared 200*12-300*20-500*15", 50},
        {"Dividared 250*12-300*25-500*20", 50},
        {"Dividared 200*12-300*20-500", 50},
        {"Dividared 250*12-300*25-500*20+225*15", 50},
        {"KP Dividared 250*12-300*25-500*20+225*15", 50},
        {"Dividared 250*12-300*25-500*20+15", 50},
        {"RAAT-IPE180", 22},
        {"RAAT-IPE180-45-200", 22},
        {"RAAT-HEA500", 23},
        {"RAAT-HEA500-122.5-200", 23},
        {"RAAT-HEB340", 24},
        {"RAAT-HEB340-85-200", 24},
        {"RAAT-HEM1000", 25},
        {"UAP130", 26},
        {"UPE400", 27},
        {"IPEA400", 28},
        {"IPEO400", 29},
        {"IPEV400", 30},
        {"IPE750", 4},
        {"HEAA100", 32},
        {"IPET270", 33},
        {"HEAT650", 34},
        {"HEBT340", 35},
        {"HEMT340", 36},
        {"HL1000A", 38},
        {"HLZ1100A", 51},
        {"HEC300", 39},
        {"CC-K100*100*10CF", 40},
        {"CC-B200/20", 41},
        {"UB610x229x113", 44},
        {"UC203x203x86", 45},
        {"IPE400", 4},
        {"K200/200/20", 12},
        {"STRIP200*20", 15},
        {"b*h200*400", 2},
        {"b*h200*400", 2},
        {"b*h200*400", 2},
        {"I=400.0/180.0/8.6/13.5/21.0", 4},
        {"2xUNP400", 46},
        {"3xUNP400", 0},
        {"2xH100/100/10", 47},
        {"3xIPE200", 48},
        {"2xHE100A", 48},
        {"2xHea300+2x100x10", 49},
        {"OMEGA3300", 101},
        {"LARSSEN20", 103},
        {"LARSSENIII", 103},
        {"HOESCH1105", 104},
        {"HKD400/6", 107},
        {"DWU 200", 116},
        {"DWUM 200", 116},
        {"DWZ125/6.00", 117},
        {"JSP2", 118},
        {"WRL-1.5", 124},
        {"WRS-4", 125},
        {"WRU-10-450", 126},
        {"WRZ-12-650", 127},
        {"FMO-1092-7", 128},
        {"PZC12", 129},
        {"PS27.5", 130},
        {"FL408", 105},
        {"HL1", 38},
        {"HT45", 108},
        {"PU10R", 109},
        {"BU9.0", 110},
        {"BZ12", 112},
        {"AZ12", 113},
        {"AZ13-700", 113},
        {"AZ44-700N", 113},
        {"AZ14-770 10/10", 113},
        {"RZ10", 114},
        {"AU14", 115},
        {"LX12", 119},
        {"GU 12-500", 123},
        {"PAL 30 30", 120},
        {"PAU 22 40", 121},
        {"PAZ 44 50", 122},
        {"L2N", 111},
        {"Z125/6.0", 102},
        {"ZZ 52-700", 131},
        {"RZ 8 600", 114},
        {"SAB 200R", 151},
    }) && ok;
    return ok;
}

// Step 9: report status (2)
inline bool PrfStap09(TestLog* log) {
    bool ok = true;
    // Must come before the table below: the status set to TRUE here is the value that the next
    // case expects to read back.
    ok = KrSuite_Rijen(log, Test_KRPRF_SetReportStatus, {
        {TRUE},
    }) && ok;
    // Depends on the case above having run. Moved in front of it, this row would test whatever
    // status was left from earlier.
    ok = KrSuite_Rijen(log, Test_KRPRF_GetReportStatus, {
        {true},
    }) && ok;
    return ok;
}

// Step 15: code names (3)
inline bool PrfStap15(TestLog* log) {
    bool ok = true;
    // Numbers 2 and 4 share one name, so the name alone does not tell which of the two is in
    // force.
    ok = KrSuite_Rijen(log, Test_KRPRF_GetNormNaam, {
        {1, "NEN", 20},
        {2, "Eurocode EN", 20},
        {4, "Eurocode EN", 20},
    }) && ok;
    return ok;
}

// Step 23: start-up hooks and version (3)
inline bool PrfStap23(TestLog* log) {
    bool ok = true;
    // The inner braces are one row without values, so the wrapper is run once; an empty outer list
    // would hold no case at all. This is one of the three cases counted above.
    ok = KrSuite_Rijen(log, Test_KRPRF_KillProfielDataBuffer, {
        {},
    }) && ok;
    ok = KrSuite_Rijen(log, Test_Init_of_Exit_KRPRF, {
        {"QNTEST", TRUE},
    }) && ok;
    ok = KrSuite_Rijen(log, Test_KRPRF_MSVS_CheckVersie, {
        {17},
    }) && ok;
    return ok;
}

// Step 1: names built from dimensions (19)
inline bool PrfStap01(TestLog* log) {
    bool ok = true;
    // Equal heights 300 and 300 and equal widths 150 and 150 make the length factor irrelevant:
    // any place along the beam gives h 300 and b 150. Step 3 has the case with unequal ends.
    ok = KrSuite_Rijen(log, Test_KRPRF_MakeProfNameVerlI, {
        {"I=300.0/150.0/7.1/10.7/15.0", 48, 300.0, 300.0, 150.0, 150.0, 1.0, 7.1, 10.7, 15.0, 1.0},
    }) && ok;
    // Castellated names grow by as many parts as there are values: with three zeros the name stops
    // at RAAT-IPE600, with 200 and 100 it gets -200-100, and a third value adds -225. The number
    // 22 or 25 selects the base, IPE or HEM, as in the type runs.
    ok = KrSuite_Rijen(log, Test_KRPRF_MakeProfNameRaat, {
        {"RAAT-IPE600", 48, 22, 600.0, 0.0, 0.0, 0.0, 0},
        {"RAAT-HEM400-200-100", 48, 25, 400.0, 200.0, 100.0, 0.0, 0},
        {"RAAT-HEM400-200-100-225", 48, 25, 400.0, 200.0, 100.0, 225.0, 0},
    }) && ok;
    // The second number from the end picks the suffix: 0 gives none, 1 gives HF and 2 gives CF.
    // The prefix is taken over as given, so K, Koker and CC-K go through the same path.
    ok = KrSuite_Rijen(log, Test_KRPRF_MakeProfNameKoker, {
        {"K300/200/20", 48, "K", 300.0, 200.0, 20.0, 0, 0, 0},
        {"K300/200/20HF", 48, "K", 300.0, 200.0, 20.0, 0, 1, 0},
        {"K300/200/20CF", 48, "K", 300.0, 200.0, 20.0, 0, 2, 0},
        {"Koker400/300/30CF", 48, "Koker", 400.0, 300.0, 30.0, 1, 2, 0},
        {"CC-K300/200/20", 48, "CC-K", 300.0, 200.0, 20.0, 0, 0, 0},
        {"CC-K300/200/20HF", 48, "CC-K", 300.0, 200.0, 20.0, 0, 1, 0},
        {"CC-K300/200/20CF", 48, "CC-K", 300.0, 200.0, 20.0, 0, 2, 0},
    }) && ok;
    // The form with five dimensions: 15 and 35 come after the wall thickness and before the
    // suffix, giving K300/200/20/15/35HF.
    ok = KrSuite_Rijen(log, Test_KRPRF_MakeProfNameKoker5, {
        {"K300/200/20/15/35HF", 48, "K", 300.0, 200.0, 20.0, 15.0, 35.0, 0, 1, 0},
        {"CC-K300/200/20/15/35CF", 48, "CC-K", 300.0, 200.0, 20.0, 15.0, 35.0, 0, 2, 0},
    }) && ok;
    // Same suffix numbers as for the boxes, 1 for HF and 2 for CF, with two dimensions in place of
    // three.
    ok = KrSuite_Rijen(log, Test_KRPRF_MakeProfNameBuis, {
        {"B300/20", 48, "B", 300.0, 20.0, 0, 0, 0},
        {"B300/20CF", 48, "B", 300.0, 20.0, 0, 2, 0},
        {"B300/20HF", 48, "B", 300.0, 20.0, 0, 1, 0},
        {"CC-B300/20", 48, "CC-B", 300.0, 20.0, 0, 0, 0},
        {"CC-B300/20CF", 48, "CC-B", 300.0, 20.0, 0, 2, 0},
        {"CC-B300/20HF", 48, "CC-B", 300.0, 20.0, 0, 1, 0},
    }) && ok;
    return ok;
}

// Step 3: tapered names and directions (1)
inline bool PrfStap03(TestLog* log) {
    bool ok = true;
    // Factor 1.0 takes the far end: height 0.3 and width 0.1. The scale 1000 turns metres into the
    // millimetres of the name, so 0.3 becomes 300.0 and the web 0.012 becomes 12.0.
    ok = KrSuite_Rijen(log, Test_KRPRF_MakeProfNameVerlI, {
        {"I=300.0/100.0/12.0/15.0/20.0", 48, 0.1, 0.3, 0.2, 0.1, 1.0, 0.012, 0.015, 0.02, 1000.0},
    }) && ok;
    return ok;
}

// Step 3 after the direct check of the name of an I-section at one place (26)
inline bool PrfStap03_Verder(TestLog* log) {
    bool ok = true;
    // One height and one width, so no interpolation and no length factor: 0.2 * 1000 gives 200.0
    // and 0.15 * 1000 gives 150.0. The text equals that of kPrfVerlopendIDirect, which holds the
    // same section in millimetres with scale 1.
    ok = KrSuite_Rijen(log, Test_KRPRF_MakeProfNameVerlopendI, {
        {"I=200.0/150.0/12.0/15.0/20.0", 48, 0.2, 0.15, 0.012, 0.015, 0.02, 1000.0},
    }) && ok;
    // The direction is in the last letter, and z counts the same as Z. Step 34 repeats these three
    // rows.
    ok = KrSuite_Rijen(log, Test_KRPRF_BepaalProfielRichtingUitProfielnaam, {
        {"IPE400", 0},
        {"IPE400Z", 1},
        {"IPE400z", 1},
    }) && ok;
    // Splits a name in base and direction: HEM200Z gives HEM200 with direction 1, and a name
    // without Z comes back unchanged with 0. HE200M and HEM200 both keep their own spelling; this
    // step does not normalise.
    ok = KrSuite_Rijen(log, Test_KRPRF_Strip_Rich, {
        {"HEM200", "HEM200", 0, 0},
        {"HE200M", "HE200M", 0, 0},
        {"HEM200", "HEM200", 0, 0},
        {"HE200M", "HE200M", 0, 0},
        {"HEM200Z", "HEM200", 1, 0},
        {"HE200MZ", "HE200M", 1, 0},
        {"HEM200Z", "HEM200", 1, 0},
        {"HE200MZ", "HE200M", 1, 0},
    }) && ok;
    // An existing Z is dropped before the new mark is set, so HEM200Z with direction 0 becomes
    // plain HEM200 and with direction 1 HEM200(90), not HEM200Z(90). With 15 in the last column no
    // mark is written even for direction 1: STRIP400*40Z becomes STRIP400*40.
    ok = KrSuite_Rijen(log, Test_KRPRF_AddRichtingLetter, {
        {"HEM200", "HEM200", 48, 0, 8},
        {"HE200M", "HE200M", 48, 0, 8},
        {"HEM200Z", "HEM200", 48, 0, 8},
        {"HE200MZ", "HE200M", 48, 0, 8},
        {"HEM200", "HEM200(90)", 48, 1, 8},
        {"HE200M", "HE200M(90)", 48, 1, 8},
        {"HEM200Z", "HEM200(90)", 48, 1, 8},
        {"HE200MZ", "HE200M(90)", 48, 1, 8},
        {"STRIP400*40", "STRIP400*40", 48, 0, 15},
        {"STRIP400*40", "STRIP400*40", 48, 1, 15},
        {"STRIP400*40Z", "STRIP400*40", 48, 0, 15},
        {"STRIP400*40Z", "STRIP400*40", 48, 1, 15},
        {"ROND50", "ROND50", 48, 0, 15},
        {"ROND50Z", "ROND50", 48, 0, 15},
    }) && ok;
    return ok;
}

// Step 12: normalisation (3)
inline bool PrfStap12(TestLog* log, STRUCTPROFIELEXTRA* extra) {
    bool ok = true;
    // Both the separator and the letter order are brought to one form: * and x become /, and
    // HE400A becomes HEA400. The dimensions themselves stay in the order in which they were given.
    ok = PrfNormalizeRijen(log, Test_KRPRF_ProfielNormalize, {
        {"K100*100*10", "K100/100/10"},
        {"K150x100x10", "K150/100/10"},
        {"HE400A", "HEA400"},
    }, extra) && ok;
    return ok;
}

// Step 20: I-section naming (3)
inline bool PrfStap20(TestLog* log) {
    bool ok = true;
    // Moves the series letter forward but leaves the direction letter last: HE400AZ becomes
    // HEA400Z. A name already in the wanted form, such as IPE400, passes unchanged.
    ok = KrSuite_Rijen(log, Test_KRPRF_I_Vorm, {
        {"HE400A", "HEA400"},
        {"HE400AZ", "HEA400Z"},
        {"IPE400", "IPE400"},
    }) && ok;
    return ok;
}

// Step 34: direction from names (3)
inline bool PrfStap34(TestLog* log) {
    bool ok = true;
    // The same rows as in step 3. They are separate cases of another step, so both copies count.
    ok = KrSuite_Rijen(log, Test_KRPRF_BepaalProfielRichtingUitProfielnaam, {
        {"IPE400", 0},
        {"IPE400Z", 1},
        {"IPE400z", 1},
    }) && ok;
    return ok;
}

// Step 36: direction by package family (20)
inline bool PrfStap36(TestLog* log) {
    bool ok = true;
    // The middle column is the package family. A flat strip with its larger size first,
    // STRIP400*40, is read as turned in family 2 and as not turned in family 3; STRIP40*400 is 0
    // in both. Beams such as B*H400*40 do not follow that rule, and for IPE500Z the letter decides
    // in both families.
    ok = KrSuite_Rijen(log, Test_KRPRF_GetRichtingUitNaam, {
        {"STRIP400*40", 3, 0},
        {"STRIP40*400", 3, 0},
        {"STRIP400*40", 2, 1},
        {"STRIP40*400", 2, 0},
        {"BALK400*40", 3, 0},
        {"BALK40*400", 3, 0},
        {"BALK400*40", 2, 0},
        {"BALK40*400", 2, 0},
        {"B*H400*40", 3, 0},
        {"B*H40*400", 3, 0},
        {"B*H400*40", 2, 0},
        {"B*H40*400", 2, 0},
        {"H*B400*40", 3, 0},
        {"H*B40*400", 3, 0},
        {"H*B400*40", 2, 0},
        {"H*B40*400", 2, 0},
        {"IPE500", 3, 0},
        {"IPE500Z", 3, 1},
        {"IPE500", 2, 0},
        {"IPE500Z", 2, 1},
    }) && ok;
    return ok;
}

// Step 39: numbers as text (10)
inline bool PrfStap39(TestLog* log) {
    bool ok = true;
    // The last column changes what the count before it means. With 1.0 it is the largest number of
    // decimals: 1 gives 246.2 and 2 gives 246.25. With 0.0 the same text needs a count two higher:
    // 2 gives 200 and 4 gives 200.25. Closing zeros are not written, so 8 still gives 200.2468 and
    // 246.2468.
    ok = KrSuite_Rijen(log, Test_KRPRF_ConvertDoubleToText, {
        {"200", 20, 200.2468, 0, 0.0},
        {"200", 20, 200.2468, 2, 0.0},
        {"200.25", 20, 200.2468, 4, 0.0},
        {"200.2468", 20, 200.2468, 6, 0.0},
        {"200.2468", 20, 200.2468, 8, 0.0},
        {"246", 20, 246.2468, 0, 1.0},
        {"246.2", 20, 246.2468, 1, 1.0},
        {"246.25", 20, 246.2468, 2, 1.0},
        {"246.2468", 20, 246.2468, 4, 1.0},
        {"246.2468", 20, 246.2468, 8, 1.0},
    }) && ok;
    return ok;
}

// Step 43: names from a kind text and numbers (4)
inline bool PrfStap43(TestLog* log) {
    bool ok = true;
    // A whole number is written without decimals, ROND25 and not ROND25.0, unlike the I= names of
    // steps 1 and 3, which keep one decimal.
    ok = KrSuite_Rijen(log, Test_KRPRF_MakeProfName1, {
        {"ROND25", 48, "ROND", 25.0f, 0, 0},
    }) && ok;
    // The separator is an argument and lands in the name unchanged, / in the first row and * in
    // the second, so this call does not normalise.
    ok = KrSuite_Rijen(log, Test_KRPRF_MakeProfName2, {
        {"B200/20", 48, "B", 200.0f, "/", 20.0f, 0, 0},
        {"B300*25", 48, "B", 300.0f, "*", 25.0f, 2, 0},
    }) && ok;
    // With three numbers no separator is passed; the expected name has / between all of them.
    ok = KrSuite_Rijen(log, Test_KRPRF_MakeProfName3, {
        {"K300/200/25", 48, "K", 300.0f, 200.0f, 25.0f, 0, 0},
    }) && ok;
    return ok;
}

// Step 19: names from kind numbers (42 +1)
inline bool PrfStap19(TestLog* log) {
    bool ok = true;
    // Goes from number to short prefix, the form in which a profile name begins: 12 gives K and 9
    // gives T. Step 46 expects the longer words Koker and T-staal for the same numbers.
    ok = KrSuite_Rijen(log, Test_KRPRF_BepaalProfielNaamUitType, {
        {3, "INP"},
        {4, "IPE"},
        {6, "HEA"},
        {7, "HEB"},
        {8, "HEM"},
        {10, "H"},
        {5, "UNP"},
        {9, "T"},
        {12, "K"},
        {11, "B"},
        {13, "H*B"},
        {2, "B*H"},
        {15, "STRIP"},
        {14, "ROND"},
        {17, "HD"},
        {18, "IFB"},
    }) && ok;
    // The kind number 52 exists for the other wrappers as well, but its name is asked for just
    // where the condition holds; otherwise the table below follows directly.
    if (PrfVoorwaarde(log, kPrfMetDeltabeam, "TEST_KRPRF_Functies 19"))
        ok = KrSuite_Rijen(log, Test_KRPRF_BepaalProfielNaamUitType, {
            {52, "D"},
        }) && ok;
    // Capitals and hyphens matter, as these texts are the expected output: 50 gives DIVIDARED in
    // capitals, and 40 gives CC-K where step 46 also carries CC_K.
    ok = KrSuite_Rijen(log, Test_KRPRF_BepaalProfielNaamUitType, {
        {19, "SFB"},
        {20, "THQ"},
        {50, "DIVIDARED"},
        {22, "RAAT-IPE"},
        {23, "RAAT-HEA"},
        {24, "RAAT-HEB"},
        {25, "RAAT-HEM"},
        {26, "UAP"},
        {27, "UPE"},
        {28, "IPEA"},
        {29, "IPEO"},
        {30, "IPEV"},
        {31, "IPE750"},
        {32, "HEAA"},
        {33, "IPET"},
        {34, "HEAT"},
        {35, "HEBT"},
        {36, "HEMT"},
        {37, "HP"},
        {38, "HL"},
        {51, "HLZ"},
        {39, "HEC"},
        {40, "CC-K"},
        {41, "CC-B"},
        {44, "UB"},
        {45, "UC"},
    }) && ok;
    return ok;
}

// Step 26: welded I-sections (3)
inline bool PrfStap26(TestLog* log) {
    bool ok = true;
    // A welded I-section is known by the form I= with its dimensions. The same name gives kind 4
    // in runs 3 and 4, so the kind alone does not separate it from a rolled IPE.
    ok = KrSuite_Rijen(log, Test_KRPRF_IsGelastIvormigProfiel, {
        {"I=400.0/180.0/8.6/13.5/21.0", true},
        {"", false},
        {"B200/20", false},
    }) && ok;
    return ok;
}

// Step 28: built-up names (9)
inline bool PrfStap28(TestLog* log) {
    bool ok = true;
    // The count may be followed by x, X or *, and the base may be an I-section, a channel or an
    // angle. IPE100 without a count is not built up.
    ok = KrSuite_Rijen(log, Test_KRPRF_IsSamenGesteldProf, {
        {"2xIPE100", true},
        {"2XIPE100", true},
        {"2*IPE100", true},
        {"2xUNP100", true},
        {"2xUPE100", true},
        {"2xH100/100/10", true},
        {"2xHE100A", true},
        {"IPE100", false},
        {"", false},
    }) && ok;
    return ok;
}

// Step 33: kinds from kind names (39 +2)
inline bool PrfStap33(TestLog* log) {
    bool ok = true;
    // Accepts kind names, not profile names, and is stricter than run 3: H and BUIS give 0 here,
    // where run 3 gives 10 and 11. The full words Hoekstaal and Ronde Buis do give 10 and 11.
    ok = KrSuite_Rijen(log, Test_KRPRF_GetProfielTypeFromProfTypeNaam, {
        {"INP", 3},
        {"IPE", 4},
        {"HEA", 6},
        {"HEB", 7},
        {"HEM", 8},
        {"H", 0},
        {"Hoekstaal", 10},
        {"UNP", 5},
        {"T-staal", 9},
        {"KOKER HF", 12},
        {"Ronde Buis", 11},
        {"BUIS", 0},
        {"BALK", 1},
        {"H*B", 13},
        {"B*H", 2},
        {"Strip", 15},
        {"Rondstaal", 14},
        {"HD", 17},
        {"IFB", 18},
    }) && ok;
    // The two conditional cases counted as +2 above; as in run 3, D and DR lead to the same kind.
    if (PrfVoorwaarde(log, kPrfMetDeltabeam, "TEST_KRPRF_Functies 33"))
        ok = KrSuite_Rijen(log, Test_KRPRF_GetProfielTypeFromProfTypeNaam, {
            {"D", 52},
            {"DR", 52},
        }) && ok;
    // The castellated names have a space here, RAAT IPE, as they do at the end of run 3; step 19
    // writes them with a hyphen.
    ok = KrSuite_Rijen(log, Test_KRPRF_GetProfielTypeFromProfTypeNaam, {
        {"SFB", 19},
        {"THQ", 20},
        {"Dividared", 50},
        {"RAAT IPE", 22},
        {"RAAT HEA", 23},
        {"RAAT HEB", 24},
        {"RAAT HEM", 25},
        {"UAP", 26},
        {"UPE", 27},
        {"IPEA", 28},
        {"IPEO", 29},
        {"IPEV", 30},
        {"IPE750", 31},
        {"HEAA", 32},
        {"IPET", 33},
        {"HEAT", 34},
        {"HEBT", 35},
        {"HEMT", 36},
        {"UB", 44},
        {"UC", 45},
    }) && ok;
    return ok;
}

// Step 37: equal legs (10)
inline bool PrfStap37(TestLog* log) {
    bool ok = true;
    // Compares the first two sizes and leaves the thickness out: K100/100/8 is equal and
    // K110/100/8 is not. Rectangles take part, B*H400*400 being true. For the tube B500/50 the
    // second size is a wall, and the answer is false.
    ok = KrSuite_Rijen(log, Test_KRPRF_IsGelijkbenigProfiel, {
        {"H140/140/15", true},
        {"H150/90/12", false},
        {"T120/120/13", true},
        {"T100/50/8.5", false},
        {"K100/100/8", true},
        {"K110/100/8", false},
        {"B500/50", false},
        {"B*H400*40", false},
        {"B*H40*400", false},
        {"B*H400*400", true},
    }) && ok;
    return ok;
}

// Step 46: translated kind names (36 +1)
inline bool PrfStap46(TestLog* log) {
    bool ok = true;
    // The first number is the kind, and here the two texts of each row are equal, down to the
    // capitals. Number 1 stands for Balk; 13 and 2, which step 19 names H*B and B*H, have no row.
    ok = KrSuite_Rijen(log, Test_KRPRF_VertaalProfielTypeNaam, {
        {3, "INP", "INP", 48},
        {4, "IPE", "IPE", 48},
        {5, "UNP", "UNP", 48},
        {6, "HEA", "HEA", 48},
        {7, "HEB", "HEB", 48},
        {8, "HEM", "HEM", 48},
        {9, "T-staal", "T-staal", 48},
        {10, "Hoekstaal", "Hoekstaal", 48},
        {11, "Ronde Buis", "Ronde Buis", 48},
        {12, "Koker", "Koker", 48},
        {1, "Balk", "Balk", 48},
        {14, "Rondstaal", "Rondstaal", 48},
        {15, "Strip", "Strip", 48},
        {17, "HD", "HD", 48},
        {18, "IFB", "IFB", 48},
    }) && ok;
    if (PrfVoorwaarde(log, kPrfMetDeltabeam, "TEST_KRPRF_Functies 46"))
        ok = KrSuite_Rijen(log, Test_KRPRF_VertaalProfielTypeNaam, {
            {52, "D", "D", 48},
        }) && ok;
    // Kinds 40 and 41 are the rows in which the two texts differ, an underscore in one and a
    // hyphen in the other. Evening them out would remove what these two cases check.
    ok = KrSuite_Rijen(log, Test_KRPRF_VertaalProfielTypeNaam, {
        {19, "SFB", "SFB", 48},
        {20, "THQ", "THQ", 48},
        {22, "RAAT-IPE", "RAAT-IPE", 48},
        {23, "RAAT-HEA", "RAAT-HEA", 48},
        {24, "RAAT-HEB", "RAAT-HEB", 48},
        {25, "RAAT-HEM", "RAAT-HEM", 48},
        {26, "UAP", "UAP", 48},
        {27, "UPE", "UPE", 48},
        {28, "IPEA", "IPEA", 48},
        {29, "IPEO", "IPEO", 48},
        {30, "IPEV", "IPEV", 48},
        {31, "IPE750", "IPE750", 48},
        {32, "HEAA", "HEAA", 48},
        {33, "IPET", "IPET", 48},
        {34, "HEAT", "HEAT", 48},
        {35, "HEBT", "HEBT", 48},
        {36, "HEMT", "HEMT", 48},
        {40, "CC_K", "CC-K", 48},
        {41, "CC_B", "CC-B", 48},
        {44, "UB", "UB", 48},
        {45, "UC", "UC", 48},
    }) && ok;
    return ok;
}

// Step 4: per-metre kinds, material kinds and kind conversions (119)
inline bool PrfStap04(TestLog* log) {
    bool ok = true;
    // Sheet piles (101, 103, 129, 131, 132) and the roof sheet 151 are given per metre of width;
    // the single sections 4, 1 and 41 are not.
    ok = KrSuite_Rijen(log, Test_KRPRF_IsProfielEenheidPerMeter, {
        {4, false},
        {1, false},
        {41, false},
        {151, true},
        {103, true},
        {101, true},
        {129, true},
        {131, true},
        {132, true},
    }) && ok;
    // The three flags steer the answer for kinds that can be of more than one material. Clearing
    // the first turns kind 1 from 2 into 3; clearing the second turns kind 41 from 12 into 1.
    // Kinds 4, 103 and 151 are tried with all flags set.
    ok = KrSuite_Rijen(log, Test_KRPRF_GetMatFromPrfType_Smart, {
        {4, TRUE, TRUE, TRUE, 1},
        {1, TRUE, TRUE, TRUE, 2},
        {1, FALSE, TRUE, TRUE, 3},
        {41, TRUE, TRUE, TRUE, 12},
        {41, TRUE, FALSE, TRUE, 1},
        {151, TRUE, TRUE, TRUE, 6},
        {103, TRUE, TRUE, TRUE, 5},
    }) && ok;
    // Translates one numbering of kinds into another. The first four rows return later or stand
    // apart from the sequence; 4 and 1, for example, run twice. Low numbers are reshuffled (4 to
    // 2, 10 to 6, 14 to 16), while 15 and the tabled numbers from 17 up keep their value. Two
    // kinds, 1 and 13, share the target 13.
    ok = KrSuite_Rijen(log, Test_KRPRF_M2S_Type, {
        {4, 2},
        {1, 13},
        {41, 41},
        {103, 103},
        {0, 0},
        {1, 13},
        {3, 1},
        {4, 2},
        {6, 3},
        {7, 4},
        {8, 5},
        {10, 6},
        {5, 8},
        {9, 9},
        {12, 11},
        {11, 12},
        {13, 13},
        {2, 14},
        {15, 15},
        {14, 16},
        {17, 17},
        {18, 18},
        {19, 19},
        {20, 20},
        {21, 21},
        {22, 22},
        {23, 23},
        {24, 24},
        {25, 25},
        {26, 26},
        {27, 27},
        {28, 28},
        {29, 29},
        {30, 30},
        {31, 31},
        {32, 32},
        {33, 33},
        {34, 34},
        {35, 35},
        {36, 36},
        {37, 37},
        {38, 38},
        {39, 39},
        {40, 40},
        {41, 41},
        {44, 44},
        {45, 45},
        {46, 46},
        {47, 47},
        {48, 48},
        {49, 49},
    }) && ok;
    // Not a full inverse of the table above. Kind 13 goes to 13 and comes back as 1, since 1 and
    // 13 were merged on the way out. In this direction 6 and 7 both give 10, and 9 and 10 both
    // give 9. For the others a return trip works: 4 goes to 2 and 2 goes back to 4.
    ok = KrSuite_Rijen(log, Test_KRPRF_S2M_Type, {
        {13, 1},
        {1, 3},
        {2, 4},
        {3, 6},
        {4, 7},
        {5, 8},
        {6, 10},
        {7, 10},
        {8, 5},
        {9, 9},
        {10, 9},
        {11, 12},
        {12, 11},
        {13, 1},
        {14, 2},
        {15, 15},
        {16, 14},
        {17, 17},
        {18, 18},
        {19, 19},
        {20, 20},
        {21, 21},
        {22, 22},
        {23, 23},
        {24, 24},
        {25, 25},
        {26, 26},
        {27, 27},
        {28, 28},
        {29, 29},
        {30, 30},
        {31, 31},
        {32, 32},
        {33, 33},
        {34, 34},
        {35, 35},
        {36, 36},
        {37, 37},
        {38, 38},
        {39, 39},
        {40, 40},
        {41, 41},
        {44, 44},
        {45, 45},
        {46, 46},
        {47, 47},
        {48, 48},
        {49, 49},
        {2, 4},
        {13, 1},
        {41, 41},
        {0, 0},
    }) && ok;
    return ok;
}

// Step 24: timber and concrete sections, lightweight concrete and steel grades (28)
inline bool PrfStap24(TestLog* log) {
    bool ok = true;
    // The rectangular kinds 1, 2 and 13 can be timber; strip 15 and round bar 14 cannot. Numbers
    // 97, 98 and 99 are false here and true in the concrete table below, which is where the two
    // questions part.
    ok = KrSuite_Rijen(log, Test_KRPRF_IsHoutDrs, {
        {1, true},
        {2, true},
        {13, true},
        {15, false},
        {14, false},
        {4, false},
        {99, false},
        {98, false},
        {97, false},
        {0, false},
    }) && ok;
    // Same ten kinds as in the timber table, so the two columns can be laid side by side. Kinds 1,
    // 2 and 13 are true in both: the kind alone does not settle the material of a rectangle.
    ok = KrSuite_Rijen(log, Test_KRPRF_IsBetonDrs, {
        {1, true},
        {2, true},
        {13, true},
        {15, false},
        {14, false},
        {4, false},
        {99, true},
        {98, true},
        {97, true},
        {0, false},
    }) && ok;
    // The grade has to begin with LC: a character in front of it, as in ~LC12/15, makes the answer
    // 0, and so does the plain concrete grade C12/15. LC0/0 counts, so the strengths are not
    // judged.
    ok = KrSuite_Rijen(log, Test_KRPRF_IsLichtBeton, {
        {"LC0/0", 1},
        {"LC12/15", 1},
        {"~LC12/15", 0},
        {"C12/15", 0},
    }) && ok;
    // S266 gives 1 beside S235 and S460, so the answer is not tied to those two grades; C12/15
    // shows that another first letter is refused.
    ok = KrSuite_Rijen(log, Test_KRPRF_IsStaal, {
        {"S235", 1},
        {"S460", 1},
        {"S266", 1},
        {"C12/15", 0},
    }) && ok;
    return ok;
}

// Step 32: material kinds (10)
inline bool PrfStap32(TestLog* log) {
    bool ok = true;
    // Compare with the table below, which has the same five kinds: they agree on four, and for the
    // concrete-filled tube 41 this one expects plain 1.
    ok = KrSuite_Rijen(log, Test_KRPRF_GetMatFromPrfType, {
        {4, 1},
        {1, 2},
        {41, 1},
        {151, 6},
        {103, 5},
    }) && ok;
    // Here 41 gives 12. In step 4 both answers for 41 come from one function, 12 with its second
    // flag set and 1 with it cleared.
    ok = KrSuite_Rijen(log, Test_KRPRF_SoortFromType, {
        {4, 1},
        {1, 2},
        {41, 12},
        {151, 6},
        {103, 5},
    }) && ok;
    return ok;
}

// Step 35: values from entered data (51 +1)
inline bool PrfStap35(TestLog* log) {
    bool ok = true;
    // Cut in two around the conditional row, so that kind 52 keeps its place between 18 and 19.
    // HEC, kind 39, is refused although other rolled I-sections such as 38's neighbours 36 and 37
    // are not all listed here.
    ok = KrSuite_Rijen(log, Test_KRPRF_MagProfWaardenUitGeg, {
        {0, false},
        {39, false},
        {18, false},
    }) && ok;
    if (PrfVoorwaarde(log, kPrfMetDeltabeam, "TEST_KRPRF_Functies 35"))
        ok = KrSuite_Rijen(log, Test_KRPRF_MagProfWaardenUitGeg, {
            {52, false},
        }) && ok;
    // False for sections put together from parts (19 to 25, 40, 41, 50) and for the sheet piles
    // and roof sheet from 101 up that are tabled; true for the plain rolled kinds, boxes, tubes
    // and bars. Kind 151 stands twice and is run twice.
    ok = KrSuite_Rijen(log, Test_KRPRF_MagProfWaardenUitGeg, {
        {19, false},
        {20, false},
        {50, false},
        {21, false},
        {22, false},
        {23, false},
        {24, false},
        {25, false},
        {40, false},
        {41, false},
        {99, false},
        {89, false},
        {96, false},
        {98, false},
        {97, false},
        {101, false},
        {104, false},
        {150, false},
        {151, false},
        {151, false},
        {200, false},
        {3, true},
        {4, true},
        {5, true},
        {6, true},
        {7, true},
        {8, true},
        {9, true},
        {10, true},
        {11, true},
        {12, true},
        {1, true},
        {14, true},
        {15, true},
        {17, true},
        {26, true},
        {27, true},
        {28, true},
        {29, true},
        {30, true},
        {31, true},
        {32, true},
        {33, true},
        {34, true},
        {35, true},
        {36, true},
        {44, true},
        {45, true},
    }) && ok;
    return ok;
}

// Step 10: property predicates (82)
inline bool PrfStap10(TestLog* log) {
    bool ok = true;
    // Answers are 1 and 0 as numbers, not true and false. Castellated kinds 22 to 25 count as
    // I-shaped, and so do the integrated beams 18, 19, 50 and 52, but the integrated beam THQ,
    // kind 20, does not.
    ok = KrSuite_Rijen(log, Test_KRPRF_IsProfKenmerk_I_Vormig, {
        {3, 1},
        {4, 1},
        {6, 1},
        {7, 1},
        {8, 1},
        {17, 1},
        {28, 1},
        {29, 1},
        {30, 1},
        {31, 1},
        {32, 1},
        {37, 1},
        {38, 1},
        {39, 1},
        {44, 1},
        {45, 1},
        {51, 1},
        {22, 1},
        {23, 1},
        {24, 1},
        {25, 1},
        {18, 1},
        {52, 1},
        {19, 1},
        {20, 0},
        {50, 1},
        {27, 0},
        {12, 0},
        {11, 0},
        {9, 0},
    }) && ok;
    // Single channels 5, 26 and 27 count; kind 46, which is the double channel 2xUNP400 in runs 3
    // and 4, does not.
    ok = KrSuite_Rijen(log, Test_KRPRF_IsProfKenmerk_U_Vormig, {
        {5, 1},
        {26, 1},
        {27, 1},
        {4, 0},
        {3, 0},
        {46, 0},
    }) && ok;
    // Beside the plain T, kind 9, these are the kinds 33 to 36, whose names IPET, HEAT, HEBT and
    // HEMT end in T.
    ok = KrSuite_Rijen(log, Test_KRPRF_IsProfKenmerk_T_Vormig, {
        {9, 1},
        {33, 1},
        {34, 1},
        {35, 1},
        {36, 1},
        {5, 0},
        {4, 0},
        {17, 0},
    }) && ok;
    ok = KrSuite_Rijen(log, Test_KRPRF_IsProfKenmerk_L_Vormig, {
        {10, 1},
        {5, 0},
        {3, 0},
        {12, 0},
        {11, 0},
    }) && ok;
    // A castellated beam keeps both axes of symmetry, so 22 gives 1; a channel (27) and THQ (20)
    // do not have them.
    ok = KrSuite_Rijen(log, Test_KRPRF_IsProfKenmerk_DubbelSymmetrisch, {
        {4, 1},
        {22, 1},
        {20, 0},
        {27, 0},
    }) && ok;
    // The openings make the section vary along the beam, so the castellated kind 22 gives 0,
    // although it passes the symmetry question above.
    ok = KrSuite_Rijen(log, Test_KRPRF_IsProfKenmerk_Prismatisch, {
        {4, 1},
        {20, 1},
        {22, 0},
    }) && ok;
    ok = KrSuite_Rijen(log, Test_KRPRF_IsProfKenmerk_RaatProfiel, {
        {4, 0},
        {22, 1},
    }) && ok;
    // Takes in kind 20, which the I-shape question refuses: being integrated and being I-shaped
    // are separate properties.
    ok = KrSuite_Rijen(log, Test_KRPRF_IsProfKenmerk_GeintegreerdProfiel, {
        {4, 0},
        {18, 1},
        {52, 1},
        {19, 1},
        {20, 1},
        {50, 1},
    }) && ok;
    // One function for several properties: kind, property number, expected answer. The separate
    // functions above give the same answers where they overlap, such as 5 for castellated and 8
    // for integrated. The answer is not always 0 or 1: tube 11 with property 9 expects 15, so
    // callers cannot treat the result as a plain yes or no.
    ok = KrSuite_Rijen(log, Test_KRPRF_IsProfKenmerk, {
        {4, 1, 1},
        {27, 1, 0},
        {4, 2, 1},
        {27, 2, 0},
        {4, 3, 1},
        {27, 3, 1},
        {10, 3, 0},
        {4, 5, 0},
        {22, 5, 1},
        {4, 6, 0},
        {12, 6, 1},
        {4, 7, 1},
        {22, 7, 0},
        {4, 8, 0},
        {18, 8, 1},
        {52, 8, 1},
        {103, 9, 0},
        {11, 9, 15},
    }) && ok;
    return ok;
}

// Step 25: property predicates (30)
inline bool PrfStap25(TestLog* log) {
    bool ok = true;
    // Concrete-filled box 40 counts as a box as well, so a caller that needs an empty one has to
    // rule out 40 separately.
    ok = KrSuite_Rijen(log, Test_KRPRF_IsKokerProfiel, {
        {12, true},
        {40, true},
        {4, false},
    }) && ok;
    ok = KrSuite_Rijen(log, Test_KRPRF_IsDamwandProfiel, {
        {115, true},
        {4, false},
    }) && ok;
    ok = KrSuite_Rijen(log, Test_KRPRF_IsDakPlaatProfiel, {
        {151, true},
        {4, false},
    }) && ok;
    // Adds kind 21 to the five integrated kinds tried in step 10, and expects bool where that step
    // expects a number.
    ok = KrSuite_Rijen(log, Test_KRPRF_IsGeintegreerdProfiel, {
        {20, true},
        {50, true},
        {19, true},
        {18, true},
        {52, true},
        {21, true},
        {4, false},
    }) && ok;
    ok = KrSuite_Rijen(log, Test_KRPRF_IsRaatProfiel, {
        {22, true},
        {23, true},
        {24, true},
        {25, true},
        {4, false},
    }) && ok;
    // The pair 40 and 41 is the filled box and the filled tube. They also answer true to the box
    // and round questions in this step, so these groups overlap.
    ok = KrSuite_Rijen(log, Test_KRPRF_IsStaalBetonProfiel, {
        {41, true},
        {40, true},
        {4, false},
    }) && ok;
    // Solid bar 14, tube 11 and filled tube 41 are all round.
    ok = KrSuite_Rijen(log, Test_KRPRF_IsRondProfiel, {
        {14, true},
        {11, true},
        {41, true},
        {4, false},
    }) && ok;
    // Same four kinds as above with one difference: the solid bar 14 is round but not a tube.
    ok = KrSuite_Rijen(log, Test_KRPRF_IsRondeBuisProfiel, {
        {14, false},
        {11, true},
        {41, true},
        {4, false},
    }) && ok;
    return ok;
}

// Step 27: property predicates (9)
inline bool PrfStap27(TestLog* log) {
    bool ok = true;
    ok = KrSuite_Rijen(log, Test_KRPRF_IsRegulierStaalProfiel, {
        {4, true},
        {5, true},
        {2, false},
    }) && ok;
    // Built-up means the kinds 46 to 49, the names with a count in front in runs 3 and 4.
    // Dividared, kind 50, follows them directly in number but is false, so a test on 46 and higher
    // would be wrong.
    ok = KrSuite_Rijen(log, Test_KRPRF_IsSamengesteldStaalProfiel, {
        {46, true},
        {47, true},
        {48, true},
        {49, true},
        {4, false},
        {50, false},
    }) && ok;
    return ok;
}

// Step 29: property predicates (5)
inline bool PrfStap29(TestLog* log) {
    bool ok = true;
    // The three rectangular beam kinds 1, 2 and 13 count; a strip (15) does not, though it too is
    // a rectangle.
    ok = KrSuite_Rijen(log, Test_KRPRF_IsBalkProfiel, {
        {2, true},
        {13, true},
        {1, true},
        {15, false},
        {4, false},
    }) && ok;
    return ok;
}

// Step 41: property predicates (12)
inline bool PrfStap41(TestLog* log) {
    bool ok = true;
    // Zero means no kind and is refused, as are 100 and the tabled numbers above it: 101 and 151
    // are real kinds elsewhere in these tables but not normal ones.
    ok = KrSuite_Rijen(log, Test_KRPRF_IsGeldigProfielTypeNummer_Normaal, {
        {0, 0},
        {4, 1},
        {12, 1},
        {100, 0},
        {101, 0},
        {151, 0},
    }) && ok;
    // Narrower than the I-shape question of step 10: castellated kind 22 is I-shaped there and not
    // regular here, while 39 is accepted by both.
    ok = KrSuite_Rijen(log, Test_KRPRF_IsRegulierIvormigProfiel, {
        {4, true},
        {39, true},
        {17, true},
        {22, false},
        {11, false},
        {15, false},
    }) && ok;
    return ok;
}

// Step 2: I-section formulas (5)
inline bool PrfStap02(TestLog* log) {
    bool ok = true;
    // Order of the sizes is h, b, tf, tw, r, with the flange before the web. By hand: 2 * 150 *
    // 10.7 + 278.6 * 7.1 + (4 - pi) * 15^2 = 3210 + 1978 + 193 = 5381, stored rounded as 5380.
    ok = KrSuite_Rijen(log, Test_KRPRF_I_Opp, {
        {300.0f, 150.0f, 10.7f, 7.1f, 15.0f, 5380.0f, 0.01},
    }) && ok;
    // The value is the outline of the section, the painted surface per unit of length: 2 * 300 + 4
    // * 150 - 2 * 7.1 - 8 * 15 + 2 * pi * 15 = 1160.
    ok = KrSuite_Rijen(log, Test_KRPRF_I_Averf, {
        {300.0f, 150.0f, 10.7f, 7.1f, 15.0f, 1160.0f, 0.01},
    }) && ok;
    // Flanges and web give about 7.999e7 and the four root fillets add about 0.357e7, together
    // 8.356e7. The fillets are over four per cent of the answer and cannot be left out.
    ok = KrSuite_Rijen(log, Test_KRPRF_I_Iy, {
        {300.0f, 150.0f, 10.7f, 7.1f, 15.0f, 8.356e7f, 0.01},
    }) && ok;
    // Nearly all of this comes from the two flanges, 2 * 10.7 * 150^3 / 12 = 6.019e6; web and
    // fillets bring it to the rounded 6.04e6.
    ok = KrSuite_Rijen(log, Test_KRPRF_I_Iz, {
        {300.0f, 150.0f, 10.7f, 7.1f, 15.0f, 6.04e6f, 0.01},
    }) && ok;
    // Has an extra argument 2 between the radius and the expected value, unlike the four calls
    // above. The value lies next to the 201185 of the tapered name in kPrfWaarden, not at the
    // 199200 of its IPE300 rows.
    ok = KrSuite_Rijen(log, Test_KRPRF_I_It, {
        {300.0f, 150.0f, 10.7f, 7.1f, 15.0f, 2, 201175.0f, 0.01},
    }) && ok;
    return ok;
}

// Step 5: torsion constants (13)
inline bool PrfStap05(TestLog* log) {
    bool ok = true;
    ok = KrSuite_Rijen(log, Test_KRPRF_Raat_It, {
        {400.0, 200.0, 25.0, 15.0, 35.0, 4122806.0, 0.01},
    }) && ok;
    // This table and the next two pass the same seven sizes, so the differences come from the
    // shape alone: IFB and SFB are of one order, while THQ is more than thirty times as stiff in
    // torsion.
    ok = KrSuite_Rijen(log, Test_KRPRF_IFB_It, {
        {250.0, 200.0, 30.0, 20.0, 40.0, 650.0, 35.0, 12776956.0, 0.01},
    }) && ok;
    ok = KrSuite_Rijen(log, Test_KRPRF_SFB_It, {
        {250.0, 200.0, 30.0, 20.0, 40.0, 650.0, 35.0, 15784327.0, 0.01},
    }) && ok;
    ok = KrSuite_Rijen(log, Test_KRPRF_THQ_It, {
        {250.0, 200.0, 30.0, 20.0, 40.0, 650.0, 35.0, 579322027.0, 0.01},
    }) && ok;
    // The first IFB case again with the fifth size, the root radius, set from 40 to 0: the answer
    // drops from 12776956 to 11502583.
    ok = KrSuite_Rijen(log, Test_KRPRF_IFB_It, {
        {250.0, 200.0, 30.0, 20.0, 0.0, 650.0, 35.0, 11502583.0, 0.01},
    }) && ok;
    // The same sizes and the same answer as the IFB case just above, but the web 20 stands second
    // here, before the width 200 and the flange 30. Sizes copied from an IFB row without
    // reordering would describe another section.
    ok = KrSuite_Rijen(log, Test_KRPRF_KP_Dividared_It, {
        {250.0, 20.0, 200.0, 30.0, 0.0, 650.0, 35.0, 11502583.0, 0.01},
    }) && ok;
    // Two factors for a rectangle from its long and short side. For a square they are 0.208 and
    // 0.141; with a growing ratio both rise to 1/3, as the 9999 to 1 row shows. That limit is the
    // 1/3 in the thin-strip values of step 49.
    ok = KrSuite_Rijen(log, Test_KRPRF_GetRoarkTorsionalFactorsOTW, {
        {2.0, 2.0, 0.208, 0.141, 0.01},
        {4.0, 2.0, 0.246, 0.229, 0.01},
        {8.0, 2.0, 0.282, 0.281, 0.01},
        {100.0, 2.0, 0.329, 0.329, 0.01},
        {9999.0, 1.0, 0.333, 0.333, 0.01},
    }) && ok;
    ok = KrSuite_Rijen(log, Test_KRPRF_Tprof_It, {
        {495.1, 305.5, 27.9, 17.3, 19.1, 2870000.0, 0.01},
        {101.5, 133.2, 7.8, 5.7, 7.6, 25900.0, 0.01},
    }) && ok;
    return ok;
}

// Step 7: rectangular beam (4)
inline bool PrfStap07(TestLog* log) {
    bool ok = true;
    ok = KrSuite_Rijen(log, Test_KRPRF_Balk_It, {
        {100.0, 300.0, 7.919e7, 0.01},
        // stored 4.7475e8; the torsion constant of a rectangle (Roark, Table 10.1 case 4) does not depend on which side is b: 300 * 100^3 * (1/3 - 0.21/3 * (1 - 1/972)) = 7.902e7, the stored 7.919e7 of (100, 300)
        {300.0, 100.0, 7.919e7, 0.01},
    }) && ok;
    // Outline of a rectangle: 2 * (100 + 300) = 800. Swapping the sides must not change it, hence
    // the second row.
    ok = KrSuite_Rijen(log, Test_KRPRF_Balk_Averf, {
        {100.0, 300.0, 800.0, 0.01},
        {300.0, 100.0, 800.0, 0.01},
    }) && ok;
    return ok;
}

// Step 14: section moduli (4)
inline bool PrfStap14(TestLog* log) {
    bool ok = true;
    // First moment of half the section about the y axis: flange 469598, web 149564 and fillets
    // about 34400 make 653600, stored rounded as 654000. It is half the plastic modulus, not the
    // modulus itself.
    ok = KrSuite_Rijen(log, Test_KRPRF_I_Sy, {
        {400.0, 180.0, 13.5, 8.6, 21.0, 654000.0, 0.01},
    }) && ok;
    // The same for the z axis: the flange halves give 2 * 13.5 * 90^2 / 2 = 109350, and web and
    // fillets bring it to 114500.
    ok = KrSuite_Rijen(log, Test_KRPRF_I_Sz, {
        {400.0, 180.0, 13.5, 8.6, 21.0, 114500.0, 0.01},
    }) && ok;
    // After height, width and wall 10 come the inner radius 15 and the outer radius 25. For the
    // first row sharp corners would give 176000; the rounded outer corners take off about 25300
    // and the inner ones give back about 8400. The second row turns the box on its side, which
    // does change the answer.
    ok = KrSuite_Rijen(log, Test_KRPRF_K_Sy, {
        {200.0, 100.0, 10.0, 15.0, 25.0, 159050.0, 0.01},
        {100.0, 200.0, 10.0, 15.0, 25.0, 97600.0, 0.01},
    }) && ok;
    return ok;
}

// Step 16: corner radii of hollow sections (4)
inline bool PrfStap16(TestLog* log) {
    bool ok = true;
    // Wall thickness, then the expected inner and outer radius. Both grow faster than the wall: 1
    // and 2 times the thickness at 6, 1.5 and 2.5 times at 10, 2 and 3 times at 20. The 15 and 25
    // for a wall of 10 are the radii used in the box case of step 14.
    ok = KrSuite_Rijen(log, Test_KRPRF_EN_10219_2_A2_KokerStralenKoud, {
        {6.0f, 6.0f, 12.0f, 0.01},
        {10.0f, 15.0f, 25.0f, 0.01},
        {20.0f, 40.0f, 60.0f, 0.01},
    }) && ok;
    // For a hot-finished box of the same wall 10 the radii are smaller, 10 and 15 against 15 and
    // 25 for a cold-formed one, so the production method has to be known before the radii are.
    ok = KrSuite_Rijen(log, Test_KRPRF_EN_10210_2_A2_KokerStralenWarm, {
        {10.0f, 10.0f, 15.0f, 0.01},
    }) && ok;
    return ok;
}

// Step 18: torsion modulus and warping constant (3)
inline bool PrfStap18(TestLog* log) {
    bool ok = true;
    ok = KrSuite_Rijen(log, Test_KRPRF_I_Wt, {
        {400.0f, 180.0f, 13.5f, 8.6f, 21.0f, 36046.0, 0.01},
    }) && ok;
    ok = KrSuite_Rijen(log, Test_KRPRF_K_Wt, {
        {200.0f, 100.0f, 10.0f, 10.0f, 15.0f, 295298.0, 0.01},
    }) && ok;
    // Here the web 8.6 comes before the flange 13.5, the reverse of the order in the I_Wt row
    // above. By hand: Iz of the flanges 13.5 * 180^3 / 6 = 1.3122e7, times (400 - 13.5)^2 / 4 =
    // 37346, gives 4.9005e11.
    ok = KrSuite_Rijen(log, Test_KRPRF_I_WelvingX, {
        {4, 400.0f, 180.0f, 8.6f, 13.5f, 4.90048e11, 0.01},
    }) && ok;
    return ok;
}

// Step 22: weights (2)
inline bool PrfStap22(TestLog* log) {
    bool ok = true;
    // The unit texts take part in the result. 10000 mm2 is 0.01 m2, and 0.01 * 78.5 = 0.785 kN/m,
    // which is 0.000785 kN/mm; the second row has the same section in metres and expects 0.785.
    ok = KrSuite_Rijen(log, Test_KRPRF_BepaalProfielGewicht, {
        {10000.0, 78.5, "[mm2]", "[kN/m3]", "[kN/mm]", 0.000785, 0.01},
        {0.01, 78.5, "[m2]", "[kN/m3]", "[kN/m]", 0.785, 0.01},
    }) && ok;
    return ok;
}

// Step 30: simple shapes (25)
inline bool PrfStap30(TestLog* log) {
    bool ok = true;
    // Area of a disc from its diameter, not its radius: pi / 4 * 500^2 = 196349.5.
    ok = KrSuite_Rijen(log, Test_KRPRF_Rond_A, {
        {500.0, 196349.0, 0.01},
    }) && ok;
    ok = KrSuite_Rijen(log, Test_KRPRF_Rond_Omtrek, {
        {500.0, 1570.796, 0.01},
    }) && ok;
    // From the diameter again: pi * 500^4 / 64 = 3.06796e9.
    ok = KrSuite_Rijen(log, Test_KRPRF_Rond_I, {
        {500.0, 3067961575.0, 0.01},
    }) && ok;
    // First bound of the tube formulas: a wall of 0 has no area and, below, no stiffness, but
    // still the full outer circumference.
    ok = KrSuite_Rijen(log, Test_KRPRF_Buis_A, {
        {500.0, 0.0, 0.0, 0.01},
    }) && ok;
    ok = KrSuite_Rijen(log, Test_KRPRF_Buis_Omtrek, {
        {500.0, 1570.796, 0.01},
    }) && ok;
    ok = KrSuite_Rijen(log, Test_KRPRF_Buis_I, {
        {500.0, 0.0, 0.0, 0.01},
    }) && ok;
    // Second bound: a wall of 250 is half the diameter, so the tube has closed and the area and
    // stiffness must equal those of the solid bar above.
    ok = KrSuite_Rijen(log, Test_KRPRF_Buis_A, {
        {500.0, 250.0, 196349.0, 0.01},
    }) && ok;
    ok = KrSuite_Rijen(log, Test_KRPRF_Buis_Omtrek, {
        {500.0, 1570.796, 0.01},
    }) && ok;
    ok = KrSuite_Rijen(log, Test_KRPRF_Buis_I, {
        {500.0, 250.0, 3067961575.0, 0.01},
    }) && ok;
    // A normal tube between the two bounds: pi / 4 * (500^2 - 400^2) = 70686. The inner diameter
    // is the outer one less twice the wall.
    ok = KrSuite_Rijen(log, Test_KRPRF_Buis_A, {
        {500.0, 50.0, 70686.0, 0.01},
    }) && ok;
    ok = KrSuite_Rijen(log, Test_KRPRF_Buis_Omtrek, {
        {500.0, 1570.796, 0.01},
    }) && ok;
    // Outer less inner disc: pi / 64 * (500^4 - 400^4) = 1.81132e9.
    ok = KrSuite_Rijen(log, Test_KRPRF_Buis_I, {
        {500.0, 50.0, 1.81132e9, 0.01},
    }) && ok;
    ok = KrSuite_Rijen(log, Test_KRPRF_Vierkant_A, {
        {500.0, 250000.0, 0.01},
    }) && ok;
    ok = KrSuite_Rijen(log, Test_KRPRF_Vierkant_Omtrek, {
        {500.0, 2000.0, 0.01},
    }) && ok;
    ok = KrSuite_Rijen(log, Test_KRPRF_Vierkant_I, {
        {500.0, 5208333333.0, 0.01},
    }) && ok;
    ok = KrSuite_Rijen(log, Test_KRPRF_Rechthoek_A, {
        {600.0, 400.0, 240000.0, 0.01},
    }) && ok;
    ok = KrSuite_Rijen(log, Test_KRPRF_Rechthoek_Omtrek, {
        {600.0, 400.0, 2000.0, 0.01},
    }) && ok;
    // The first size is the height: 400 * 600^3 / 12 = 7.2e9. Exchanging the sizes would give the
    // Iz value of the next table.
    ok = KrSuite_Rijen(log, Test_KRPRF_Rechthoek_Iy, {
        {600.0, 400.0, 7.2e9, 0.01},
    }) && ok;
    ok = KrSuite_Rijen(log, Test_KRPRF_Rechthoek_Iz, {
        {600.0, 400.0, 3.2e9, 0.01},
    }) && ok;
    // The last two inputs are the stiffnesses of tube and core. With equal values the result is
    // that of a solid bar, 3.068e9. With the core at one tenth it counts for one tenth: 1.8113e9 +
    // 0.1 * 1.2566e9 = 1.937e9.
    ok = KrSuite_Rijen(log, Test_KRPRF_StaalBetonBuis_I, {
        {500.0, 50.0, 2e8, 2e8, 3.068e9, 0.01},
        {500.0, 50.0, 2e8, 2e7, 1.937e9, 0.01},
    }) && ok;
    // The same weighting for the area: 70686 + 0.1 * 125664 = 83252 for the weaker core.
    ok = KrSuite_Rijen(log, Test_KRPRF_StaalBetonBuis_A, {
        {500.0, 50.0, 2e8, 2e8, 196346.0, 0.01},
        {500.0, 50.0, 2e8, 2e7, 83252.0, 0.01},
    }) && ok;
    // Closed thin-walled box on its centre lines. Wall 40 is measured along the 400 size and wall
    // 60 along the 600 size, so the centre lines are 360 and 540. Then 4 * (360 * 540)^2 / (2 *
    // (540 / 40 + 360 / 60)) = 3.876e9. The second row swaps sizes and walls together and must
    // give the same.
    ok = KrSuite_Rijen(log, Test_KRPRF_ItKoker, {
        {400.0f, 600.0f, 40.0f, 60.0f, 3.876e9f, 0.01},
        {600.0f, 400.0f, 60.0f, 40.0f, 3.876e9f, 0.01},
    }) && ok;
    return ok;
}

// Step 38: simple torsion constant of a box (3)
inline bool PrfStap38(TestLog* log) {
    bool ok = true;
    // Sum of the two bending stiffnesses of the outer rectangle less that of the hole. The second
    // value is the wall taken twice from the 200 size, the fourth the wall taken twice from the
    // 300 size. Last row: the hole is 260 by 140, so 6.5e8 - 2.645e8 = 3.8549e8. In the first row
    // the walls fill the section and the hole is nil.
    ok = KrSuite_Rijen(log, Test_KRPRF_Koker_It_Simpel, {
        {300.0f, 100.0f, 200.0f, 150.0f, 6.5e8f, 0.01},
        {300.0f, 90.0f, 200.0f, 130.0f, 6.4987e8f, 0.01},
        {300.0f, 30.0f, 200.0f, 20.0f, 3.8549e8f, 0.01},
    }) && ok;
    return ok;
}

// Step 40: height reduced by an opening (10)
inline bool PrfStap40(TestLog* log) {
    bool ok = true;
    // A stretch from the first to the second value loses its overlap with the opening given by the
    // next two; the flag tells whether there was any. From 10 to 15 with an opening 12 to 20, 2 is
    // left. Touching at 15 is no overlap. An opening wider than the stretch leaves 0 with TRUE,
    // whereas a stretch given in reverse, 15 to 10, gives 0 with FALSE. An opening given in
    // reverse takes nothing away.
    ok = KrSuite_Rijen(log, Test_KRPRF_ReduceerHoogteMetSparing, {
        {10.0, 15.0, 15.0, 20.0, FALSE, 5.0, 0.01},
        {10.0, 15.0, 12.0, 20.0, TRUE, 2.0, 0.01},
        {10.0, 15.0, 12.0, 14.0, TRUE, 3.0, 0.01},
        {10.0, 15.0, 9.0, 16.0, TRUE, 0.0, 0.01},
        {10.0, 15.0, 8.0, 13.0, TRUE, 2.0, 0.01},
        {10.0, 15.0, 1.0, 9.99, FALSE, 5.0, 0.01},
        {-5.0, 5.0, -3.0, 1.0, TRUE, 6.0, 0.01},
        {-5.0, 5.0, -14.0, -6.0, FALSE, 10.0, 0.01},
        {15.0, 10.0, 12.0, 20.0, FALSE, 0.0, 0.01},
        {10.0, 15.0, 20.0, 12.0, FALSE, 5.0, 0.01},
    }) && ok;
    return ok;
}

// Step 47: area inside a box (3)
inline bool PrfStap47(TestLog* log) {
    bool ok = true;
    // The wall is taken off twice: 440 - 40 = 400 and 340 - 40 = 300, so the first two rows share
    // 120000. In the third row the fourth value 40 rounds the corners: 120000 - 119656.637 =
    // 343.363 = (4 - pi) * 20^2, which is an inner radius of 20 beside a wall of 20.
    ok = KrSuite_Rijen(log, Test_KRPRF_K_A_intern, {
        {400.0, 300.0, 0.0, 0.0, 0.0, 120000.0, 0.01},
        {440.0, 340.0, 20.0, 0.0, 0.0, 120000.0, 0.01},
        {440.0, 340.0, 20.0, 40.0, 0.0, 119656.637061, 0.01},
    }) && ok;
    return ok;
}

// Step 49: torsion constants of an angle and an open part (4)
inline bool PrfStap49(TestLog* log) {
    bool ok = true;
    // Without a root radius the legs are added at their full length: (150 + 120) * 12^3 / 3 =
    // 155520, the corner not being deducted. A radius of 15 raises this to 162850.
    ok = KrSuite_Rijen(log, Test_KRPRF_Hoekstaal_It, {
        {150.0, 120.0, 12.0, 15.0, 162850.0, 0.01},
        {150.0, 120.0, 12.0, 0.0, 155520.0, 0.01},
    }) && ok;
    // One flat part, length * thickness^3 / 3: 120 * 576 = 69120 and 150 * 576 = 86400. Together
    // they make the 155520 of the angle without radius above.
    ok = KrSuite_Rijen(log, Test_KRPRF_OpenSection_It, {
        {120.0, 12.0, 69120.0, 0.01},
        {150.0, 12.0, 86400.0, 0.01},
    }) && ok;
    return ok;
}

// Step 6: sheet-pile reduction factors (15)
inline bool PrfStap06(TestLog* log) {
    bool ok = true;
    // The three tables of this step use the same five kinds and belong together: 103 and 109 are
    // reduced to 0.5, and 108, 104 and 130 keep 1.0.
    ok = KrSuite_Rijen(log, Test_KRPRF_BepDefaultBetaD_voor_I, {
        {103, 0.5, 0.01},
        {109, 0.5, 0.01},
        {108, 1.0, 0.01},
        {104, 1.0, 0.01},
        {130, 1.0, 0.01},
    }) && ok;
    // Same factors as for the stiffness above; a kind whose factor changes in one of the two has
    // to be looked at in the other.
    ok = KrSuite_Rijen(log, Test_KRPRF_BepDefaultBetaB_voor_W, {
        {103, 0.5, 0.01},
        {109, 0.5, 0.01},
        {108, 1.0, 0.01},
        {104, 1.0, 0.01},
        {130, 1.0, 0.01},
    }) && ok;
    // True for exactly the kinds that have a factor 0.5 above and false for those with 1.0.
    ok = KrSuite_Rijen(log, Test_KRPRF_IsDamwandGevoeligVoorSlotverschuivingOfScheveBuiging, {
        {103, true},
        {109, true},
        {108, false},
        {104, false},
        {130, false},
    }) && ok;
    return ok;
}

// Step 8: castellated dimensions and hollow-section methods (23)
inline bool PrfStap08(TestLog* log) {
    bool ok = true;
    // Takes a castellated name apart. With three numbers they are read as they stand. When the
    // third is left out it becomes twice the first: 200 gives 400, 150 gives 300 and 50 gives 100.
    // A second that is left out becomes 0. The base is expected with its real height, 390 for
    // HEA400 and not 400.
    ok = KrSuite_Rijen(log, Test_KRPRF_raat_afm, {
        {"RAAT-HEA400-200-100-125", 200.0, 100.0, 125.0, "HEA400", 7, 390.0, 0, 0.01},
        {"RAAT-HEA400-200-100", 200.0, 100.0, 400.0, "HEA400", 7, 390.0, 0, 0.01},
        {"RAAT-HEA400-150", 150.0, 0.0, 300.0, "HEA400", 7, 390.0, 1, 0.01},
        {"RAAT-IPE330-50-400-155", 50.0, 400.0, 155.0, "IPE330", 7, 330.0, 1, 0.01},
        {"RAAT-IPE330-50-400", 50.0, 400.0, 100.0, "IPE330", 7, 330.0, 1, 0.01},
        {"RAAT-IPE330-50-40", 50.0, 40.0, 100.0, "IPE330", 7, 330.0, 1, 0.01},
    }) && ok;
    // CF gives 2, and both HF and no suffix give 1, so a plain name counts as hot-finished. A
    // direction letter behind the suffix must not hide it: K200/200/20CFZ is still 2. A profile
    // that is neither box nor tube gives 0.
    ok = KrSuite_Rijen(log, Test_KRPRF_GetBuisKokerProdMethodeUitNaam, {
        {"HEA200", 0},
        {"K200/200/20", 1},
        {"K200/200/20CF", 2},
        {"K200/200/20CFZ", 2},
        {"K200/200/20HF", 1},
        {"K200/200/20HFZ", 1},
        {"CC-K200/200/20", 1},
        {"CC-K200/200/20CF", 2},
        {"CC-K200/200/20CFZ", 2},
        {"CC-K200/200/20HF", 1},
        {"CC-K200/200/20HFZ", 1},
        {"B200/20", 1},
        {"B200/20HF", 1},
        {"B200/20CF", 2},
        {"CC-B200/20", 1},
        {"CC-B200/20HF", 1},
        {"CC-B200/20CF", 2},
    }) && ok;
    return ok;
}

// Step 11: sheet piles and production methods (48)
inline bool PrfStap11(TestLog* log) {
    bool ok = true;
    ok = KrSuite_Rijen(log, Test_KRPRF_GetDamwandVorm, {
        {104, 2},
        {115, 4},
    }) && ok;
    // Agrees with the last table of this step for the same makes: 103 and 115 give 1, as
    // LARSSENIII and AU14 do there, and 128 and 121 give 2, as FMO-1092-7 and PAU 22 40 do.
    ok = KrSuite_Rijen(log, Test_KRPRF_GetDamwandProcede, {
        {103, 1},
        {115, 1},
        {128, 2},
        {121, 2},
    }) && ok;
    // Rolled gives 1 and welded gives 2. The last table of this step answers 0 for the same THQ
    // and I= names, so the two numberings must not be mixed.
    ok = KrSuite_Rijen(log, Test_KRPRF_GetDefaultGewalstOfGelast, {
        {"IPE400", 1},
        {"K100/100/10", 1},
        {"THQ320*8-190*40-400*25", 2},
        {"I=400.0/180.0/8.6/13.5/21.0", 2},
    }) && ok;
    // For boxes and tubes the last column follows the suffix as in step 8, but a profile without
    // such a suffix, IPE400, gives 1 here and not the 0 that step 8 expects for HEA200.
    ok = KrSuite_Rijen(log, Test_KRPRF_GetDefaultProdMethode, {
        {"IPE400", 1, 1},
        {"K100/100/10", 1, 1},
        {"K100/100/10HF", 1, 1},
        {"K100/100/10CF", 1, 2},
        {"CC-K100/100/10", 1, 1},
        {"CC-K100/100/10HF", 1, 1},
        {"CC-K100/100/10CF", 1, 2},
        {"B100/10", 1, 1},
        {"B100/10HF", 1, 1},
        {"B100/10CF", 1, 2},
        {"CC-B100/10", 1, 1},
        {"CC-B100/10HF", 1, 1},
        {"CC-B100/10CF", 1, 2},
    }) && ok;
    // Four answers: 1 for rolled or hot-finished, 2 for cold-formed, 0 for sections welded
    // together from parts such as IFB, SFB, THQ and RAAT, and -1 for a name that is not known. A
    // caller has to keep 0 and -1 apart. Rectangular beams give 1 as well.
    ok = KrSuite_Rijen(log, Test_KRPRF_GetDefaultStaalProdMethode, {
        {"IPE400", 1},
        {"K100/100/10", 1},
        {"K100/100/10CF", 2},
        {"I=400.0/180.0/8.6/13.5/21.0", 0},
        {"B100/10", 1},
        {"UNP400", 1},
        {"LARSSENIII", 1},
        {"AU14", 1},
        {"PAU 22 40", 2},
        {"FMO-1092-7", 2},
        {"THQ320*8-190*40-400*25", 0},
        {"IFB150-500*10+HEB300", 0},
        {"IFB150-500*10+IPE400", 0},
        {"IFB150-500*10+IPEO400", 0},
        {"SFB180-HEM160+400*10", 0},
        {"SAB 35/1035/0,88", 2},
        {"RAAT-HEB280-70-200", 0},
        {"STRIP50*10", 1},
        {"ROND50", 1},
        {"UC152x152x23", 1},
        {"B*H500*1000", 1},
        {"H*B1500*1000", 1},
        {"BALK1500*1000", 1},
        {"", -1},
        {"ONBEKEND", -1},
    }) && ok;
    return ok;
}

// Step 17: sheet-pile bitmap prefixes (2)
inline bool PrfStap17(TestLog* log) {
    bool ok = true;
    // The prefix is the start of a bitmap name and is shorter than the profile name: kind 115
    // gives AU, while the file of AU17 in kPrfBitmapDeel adds the size.
    ok = KrSuite_Rijen(log, Test_KRPRF_GetDamwandPrefixBitmap, {
        {104, "HOESCH", 48},
        {115, "AU", 48},
    }) && ok;
    return ok;
}

// Step 21: castellated hole pitch and mean area (6)
inline bool PrfStap21(TestLog* log) {
    bool ok = true;
    // The pitch is twice the sum of the second and fourth values: 2 * (50 + 100) = 300, 2 * (250 +
    // 100) = 700 and 2 * (250 + 500) = 1500. The third value does not enter, as the row with 0
    // shows. Kind 4 has no openings and gives pitch 0 with answer 0.
    ok = KrSuite_Rijen(log, Test_KRPRF_Raatligger_Steek_Gaten, {
        {22, 50.0, 100.0, 100.0, 300.0, 1, 0.01},
        {4, 50.0, 0.0, 0.0, 0.0, 0, 0.01},
        {22, 250.0, 100.0, 100.0, 700.0, 1, 0.01},
        {22, 250.0, 0.0, 500.0, 1500.0, 1, 0.01},
    }) && ok;
    // Without the extra 50 this is the mean of the full and the weakened area: the full section is
    // 8446, and (8446 + 6738) / 2 = 7592. With 50 in the column before the expected value it falls
    // to 7520.
    ok = KrSuite_Rijen(log, Test_KRPRF_raat_ber_Agemiddeld, {
        {400.0f, 180.0f, 13.5f, 8.6f, 21.0f, 6738.0f, 0.0f, 7592.0f, 0.01},
        {400.0f, 180.0f, 13.5f, 8.6f, 21.0f, 6738.0f, 50.0f, 7520.0f, 0.01},
    }) && ok;
    return ok;
}

// Step 31: production-method conversion and sheet-pile properties (9)
inline bool PrfStap31(TestLog* log) {
    bool ok = true;
    // Three of the six rows end in -1. The pair 0 and 2 is among them while 1 and 2 is not, so the
    // first value decides whether a 2 can be converted.
    ok = KrSuite_Rijen(log, Test_KRPRF_ConvertProductieMethode, {
        {0, 1, 0},
        {0, 2, -1},
        {0, 0, -1},
        {1, 1, 1},
        {1, 2, 2},
        {1, 0, -1},
    }) && ok;
    // Property 9 repeats the shapes of step 11: 2 for kind 104 and 4 for 115. A kind that is not a
    // sheet pile gives -1, which cannot be mistaken for a shape.
    ok = KrSuite_Rijen(log, Test_KRPRF_GetDamwandKenmerk, {
        {104, 9, 2},
        {115, 9, 4},
        {4, 9, -1},
    }) && ok;
    return ok;
}

// Step 44: integrated floor beams (14 +3)
inline bool PrfStap44(TestLog* log) {
    bool ok = true;
    // Gives the two halves of the bottom plate. One width is split evenly, 500 into 250 and 250; a
    // width such as 300/200 is taken as two unequal halves. The last flag before the 0.01 tells
    // which is larger: 0 for equal, 2 for the first, 1 for the second. The name written with ^
    // gives no widths and sets the other flag instead.
    ok = KrSuite_Rijen(log, Test_KRPRF_Intlig_IsRandligNameType, {
        {"IFB150-500*10+HEB300", 18, 250.0, 250.0, 0, 0, 0.01},
        {"IFB150-300/200*10+HEB300", 18, 300.0, 200.0, 0, 2, 0.01},
        {"IFB150-200/300*10+HEB300", 18, 200.0, 300.0, 0, 1, 0.01},
        {"IFB150^200^300^10^HEB300", 18, 0.0, 0.0, 1, 0, 0.01},
    }) && ok;
    if (PrfVoorwaarde(log, kPrfMetDeltabeam, "TEST_KRPRF_Functies 44"))
        ok = KrSuite_Rijen(log, Test_KRPRF_Intlig_IsRandligNameType, {
            {"D26-400-8", 52, 330.0, 330.0, 0, 0, 0.01},
        }) && ok;
    // HEB300 has no plate and gives zeros with both flags 0, so zero widths alone do not point to
    // the ^ form. SFB splits 600 into 300 and 300, and THQ accepts the unequal form 250/150 as IFB
    // does.
    ok = KrSuite_Rijen(log, Test_KRPRF_Intlig_IsRandligNameType, {
        {"HEB300", 7, 0.0, 0.0, 0, 0, 0.01},
        {"SFB395-HEM360+600*20", 19, 300.0, 300.0, 0, 0, 0.01},
        {"THQ150*5-240*15-250/150*10", 20, 250.0, 150.0, 0, 2, 0.01},
    }) && ok;
    if (PrfVoorwaarde(log, kPrfMetDividared, "TEST_KRPRF_Functies 44"))
        ok = KrSuite_Rijen(log, Test_KRPRF_Intlig_IsRandligNameType, {
            {"DIVIDARED H400/22/40", 50, 250.0, 250.0, 0, 0, 0.01},
        }) && ok;
    // Adds the top width in front of the two halves. For IFB and SFB it is the flange of the
    // rolled profile in the name, 300 for HEB300 and 308 for HEM360. Here the ^ name and HEB300
    // both give three zeros and cannot be told apart.
    ok = KrSuite_Rijen(log, Test_KRPRF_Intlig_Get_BovenEnOnderplaatBreedte, {
        {"IFB150-500*10+HEB300", 300.0, 250.0, 250.0, 0.01},
        {"IFB150-300/200*10+HEB300", 300.0, 300.0, 200.0, 0.01},
        {"IFB150-200/300*10+HEB300", 300.0, 200.0, 300.0, 0.01},
        {"IFB150^200^300^10^HEB300", 0.0, 0.0, 0.0, 0.01},
        {"HEB300", 0.0, 0.0, 0.0, 0.01},
        {"SFB395-HEM360+600*20", 308.0, 300.0, 300.0, 0.01},
        {"THQ150*5-240*15-250/150*10", 250.0, 250.0, 150.0, 0.01},
    }) && ok;
    if (PrfVoorwaarde(log, kPrfMetDividared, "TEST_KRPRF_Functies 44"))
        ok = KrSuite_Rijen(log, Test_KRPRF_Intlig_Get_BovenEnOnderplaatBreedte, {
            {"DIVIDARED H400/22/40", 300.0, 250.0, 250.0, 0.01},
        }) && ok;
    return ok;
}

// Step 13, package database with Deltabeam profiles (1)
inline bool PrfStap13_Deltabeam(TestLog* log) {
    bool ok = true;
    // An alternative to the next function, not a companion: both ask for item 1 but expect 14 here
    // and 13 there, so at most one of the two can hold for a given database.
    ok = KrSuite_Rijen(log, Test_KRPRF_GetAlgemeen, {
        {1, 14, 0},
    }) && ok;
    return ok;
}

// Step 13, package database with Dividared profiles (1)
inline bool PrfStap13_Dividared(TestLog* log) {
    bool ok = true;
    // Expects 13 for the item for which the function above expects 14; which of the two applies
    // has to be chosen by the database in use.
    ok = KrSuite_Rijen(log, Test_KRPRF_GetAlgemeen, {
        {1, 13, 0},
    }) && ok;
    return ok;
}

// Step 13, the user's database (3)
inline bool PrfStap13_Gebruiker(TestLog* log) {
    bool ok = true;
    // The three tables form a sequence: read the value, set it, read it again. The first read
    // confirms that it is already 2.
    ok = KrSuite_Rijen(log, Test_KRPRF_GetAlgemeen, {
        {2, 2, 0},
    }) && ok;
    // Writes the same 2 that was just read, so the step leaves the setting as it found it, and the
    // last read shows that setting did not disturb it.
    ok = KrSuite_Rijen(log, Test_KRPRF_SetAlgemeen, {
        {2, 2, 0},
    }) && ok;
    ok = KrSuite_Rijen(log, Test_KRPRF_GetAlgemeen, {
        {2, 2, 0},
    }) && ok;
    return ok;
}

// NOLINTEND
