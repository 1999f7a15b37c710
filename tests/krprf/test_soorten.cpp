// Kinds from names and kind texts, and the properties and conversions of kinds.
#include <vector>

#include "prf_test.h"

namespace {

// One row of a table: a name or kind text and the number of the kind that goes with it. The number
// is a plain int, so a row can be written without a cast; a function that takes a KRPRF_TYPE gets
// it through static_cast. Kind 0 stands for "no kind" and is an expected answer like any other,
// not a gap in the table.
struct NaamSoort {
    const char* naam;
    int soort;
};

// An empty fixture of its own, so that these tests run under the name PrfSoorten while the set-up
// stays that of prftest::Test.
class PrfSoorten : public prftest::Test {};

// KRPRF_GetType has to find the profile, so a well-formed name is not enough. "RAAT-IPE180" gives
// 22 but "RAAT-IPE999" gives 0, and "IFB150-500*10+XYZ300" gives 0 because of the part behind the
// "+". The form functions in the next test answer differently for some of the same names: "IPE750"
// is 0 here, but 31 and 4 there.
TEST_F(PrfSoorten, DatabaseKindsOfNamesAndNamesWithTheirOwnDimensions) {
    // ASSERT rather than EXPECT: if one of these two conditions does not hold the test stops here,
    // so that the rows of kinds 52 and 50 do not fail later for a reason that their own message
    // would not show.
    ASSERT_EQ(KRPRF_IsMDBmetDeltaBeam(), 1);
    ASSERT_EQ(KRPRF_IsMDBmetDividared(), 1);
    const NaamSoort gevallen[] = {
        {"IPE400", 4}, {"K200/200/20", 12}, {"STRIP200*20", 15}, {"b*h200*400", 2},
        {"INP80", 3}, {"IPE400Z", 4}, {"HEA300", 6}, {"HE300A", 6}, {"HEB240", 7}, {"HE240B", 7}, {"HEM1000", 8},
        {"HE1000M", 8}, {"H140/140/15", 10}, {"H150/90/12", 10}, {"UNP300", 5}, {"T120/120/13", 9}, {"T100/50/8.5", 9},
        {"K100/100/10", 12}, {"K100x100x10", 12}, {"K100*100*10", 12}, {"KOKER100/100/10", 12}, {"B200/20", 11},
        {"BUIS200/20", 11}, {"BALK300*400", 1}, {"BALK.3*.4", 1}, {"H*B400*200", 13}, {"H*B.4*.2", 13},
        {"B*H200*400", 2}, {"B*H.2*.4", 2}, {"STRIP200*10", 15}, {"ROND20", 14}, {"HD320X198", 17},
        {"IFB150-500*10+HEB300", 18}, {"IFB150-500*10+IPE400", 18}, {"IFB150-500*10+IPEO400", 18},
        {"IFB150-500*10+HE300B", 18}, {"D26-400-8", 52}, {"SFB395-HEM360+500*20", 19}, {"SFB395-HE360M+500*20", 19},
        {"THQ150*5-240*15-450*10", 20}, {"Dividared H400/22/40", 50}, {"DIVIDARED H400/22/40", 50},
        {"RAAT-IPE180", 22}, {"RAAT-IPE180-45-200", 22}, {"RAAT-HEA500", 23}, {"RAAT-HEA500-122.5-200", 23},
        {"RAAT-HEB340", 24}, {"RAAT-HEB340-85-200", 24}, {"RAAT-HEM1000", 25}, {"UAP130", 26}, {"UPE400", 27},
        {"IPEA400", 28}, {"IPEO400", 29}, {"IPEV400", 30}, {"IPE750", 0}, {"HEAA100", 32}, {"IPET270", 33},
        {"HEAT650", 34}, {"HEBT340", 35}, {"HEMT340", 36}, {"UB610x229x113", 44}, {"UC203x203x86", 45},
        // not found
        {"IPE300test", 0}, {"", 0}, {"RAAT-IPE999", 0}, {"IFB150-500*10+XYZ300", 0}, {"Dividared H200/99/20", 0},
    };
    // Made once and handed to each call by pointer, so a row must give its kind whatever an
    // earlier call may have left in the record.
    STRUCTPROFIELEXTRA extra = prftest::Extra();
    for (const auto& g : gevallen) EXPECT_EQ(KRPRF_GetType(g.naam, &extra), g.soort) << g.naam;
}

// Both functions go by the form of the text, so "IPE444" is an IPE here. They part on some names,
// and the rows fix both answers: "BALK300*400" is 13 by type and 1 by name, "IPE750" is 31 and 4,
// "HL1" is 106 and 38. A change that makes the two functions agree would break callers that rely
// on either answer. The count matters too: "3xUNP400" is 0 in both, while "2xUNP400" is 46 and
// "3xIPE200" is 48.
TEST_F(PrfSoorten, TheNameFunctionsReadTheFormOfANameOrAKindText) {
    // "type": BepaalProfielTypeUitNaam, "naam": nrProfVanNaam; -1 where a function has no case.
    struct Geval {
        const char* naam;
        // The underscore only keeps this member apart from the text "naam" above it.
        int type, naam_;
    };
    const Geval gevallen[] = {
        {"IPE444", 4, 4}, {"K200/200/20", 12, 12}, {"STRIP200*20", 15, 15}, {"b*h200*400", 2, 2}, {"INP80", 3, 3},
        {"IPE400", 4, 4}, {"IPE400Z", 4, 4}, {"HEA300", 6, 6}, {"HE300A", 6, 6}, {"HEB240", 7, 7}, {"HE240B", 7, 7},
        {"HEM1000", 8, 8}, {"HE1000M", 8, 8}, {"H140/140/15", 10, 10}, {"H150/90/12", 10, 10}, {"UNP300", 5, 5},
        {"T120/120/13", 9, 9}, {"T100/50/8.5", 9, 9}, {"K100/100/10", 12, 12}, {"K100x100x10", 12, 12},
        {"K100*100*10", 12, 12}, {"K100*100*10CF", 12, 12}, {"K100*100*10HF", 12, 12}, {"K100*100*10CFZ", 12, 12},
        {"K100*100*10HFZ", 12, 12}, {"KOKER100/100/10", 12, 12}, {"B200/20", 11, 11}, {"BUIS200/20", 11, 11},
        {"BALK300*400", 13, 1}, {"BALK.3*.4", 13, 1}, {"H*B400*200", 13, 13}, {"H*B.4*.2", 13, 13},
        {"B*H200*400", 2, 2}, {"B*H.2*.4", 2, 2}, {"STRIP200*10", 15, 15}, {"ROND20", 14, 14}, {"HD320X198", 17, 17},
        {"IFB150-500*10+HEB300", 18, 18}, {"IFB150-500*10+IPE400", 18, 18}, {"IFB150-500*10+IPEO400", 18, 18},
        {"IFB150-500*10+HE300B", 18, -1}, {"D26-400-8", 52, 52}, {"SFB395-HEM360+500*20", 19, 19},
        {"SFB395-HE360M+500*20", 19, -1}, {"THQ150*5-240*15-450*10", 20, 20}, {"Dividared H400/22/40", 50, 50},
        {"Dividared H400/22", 50, 50}, {"Dividared 200*12-300*20-500*15", 50, 50},
        {"Dividared 250*12-300*25-500*20", 50, 50}, {"Dividared 200*12-300*20-500", 50, 50},
        {"Dividared 250*12-300*25-500*20+225*15", 50, 50}, {"KP Dividared 250*12-300*25-500*20+225*15", 50, 50},
        {"Dividared 250*12-300*25-500*20+15", 50, 50}, {"RAAT-IPE180", 22, 22}, {"RAAT-IPE180-45-200", 22, 22},
        {"RAAT-HEA500", 23, 23}, {"RAAT-HEA500-122.5-200", 23, 23}, {"RAAT-HEB340", 24, 24},
        {"RAAT-HEB340-85-200", 24, 24}, {"RAAT-HEM1000", 25, 25}, {"UAP130", 26, 26}, {"UPE400", 27, 27},
        {"IPEA400", 28, 28}, {"IPEO400", 29, 29}, {"IPEV400", 30, 30}, {"IPE750", 31, 4}, {"HEAA100", 32, 32},
        {"IPET270", 33, 33}, {"HEAT650", 34, 34}, {"HEBT340", 35, 35}, {"HEMT340", 36, 36}, {"HL1000A", 38, 38},
        {"HLZ1100A", 51, 51}, {"HEC300", 39, 39}, {"CC-K100*100*10CF", 40, 40}, {"CC-B200/20", 41, 41},
        {"UB610x229x113", 44, 44}, {"UC203x203x86", 45, 45}, {"I=400.0/180.0/8.6/13.5/21.0", 4, 4},
        {"2xUNP400", 46, 46}, {"3xUNP400", 0, 0}, {"2xH100/100/10", 47, 47}, {"3xIPE200", 48, 48},
        {"2xHE100A", 48, 48}, {"2xHea300+2x100x10", 49, 49}, {"OMEGA3300", 101, 101}, {"LARSSEN20", 103, 103},
        {"LARSSENIII", 103, 103}, {"HOESCH1105", 104, 104}, {"HKD400/6", 107, 107}, {"DWU 200", 116, 116},
        {"DWUM 200", 116, 116}, {"DWZ125/6.00", 117, 117}, {"JSP2", 118, 118}, {"WRL-1.5", 124, 124},
        {"WRS-4", 125, 125}, {"WRU-10-450", 126, 126}, {"WRZ-12-650", 127, 127}, {"FMO-1092-7", 128, 128},
        {"PZC12", 129, 129}, {"PS27.5", 130, 130}, {"FL408", 105, 105}, {"HL1", 106, 38}, {"HT45", 108, 108},
        {"PU10R", 109, 109}, {"BU9.0", 110, 110}, {"BZ12", 112, 112}, {"AZ12", 113, 113}, {"AZ13-700", 113, 113},
        {"AZ44-700N", 113, 113}, {"AZ14-770 10/10", 113, 113}, {"RZ10", 114, 114}, {"AU14", 115, 115},
        {"LX12", 119, 119}, {"GU 12-500", 123, 123}, {"PAL 30 30", 120, 120}, {"PAU 22 40", 121, 121},
        {"PAZ 44 50", 122, 122}, {"L2N", 111, 111}, {"Z125/6.0", 102, 102}, {"ZZ 28-700", 131, -1},
        {"ZZ 52-700", -1, 131}, {"RC 8 700", 132, -1}, {"RZ 8 600", -1, 114}, {"SAB 200R", 151, 151},
    };
    for (const auto& g : gevallen) {
        // The test is ">= 0" and not "> 0", because 0 is a real expectation: "3xUNP400" must be
        // refused by both functions. Only -1 skips the check, as for "ZZ 52-700", where the type
        // function is not asked.
        if (g.type >= 0) {
            EXPECT_EQ(KRPRF_BepaalProfielTypeUitNaam(g.naam), g.type) << g.naam;
        }
        if (g.naam_ >= 0) {
            EXPECT_EQ(KRPRF_nrProfVanNaam(g.naam), g.naam_) << g.naam;
        }
    }
}

// The function of the "type" column above must also accept a bare kind text without dimensions.
// Longer texts have to win over their own beginning: "Hoesch" is 104 but "Hoesch Union" 105, "HL"
// is 38 but "HLZ" 51, and "Z" is 102 but "ZZ" 131. Without dimensions the answer can change as
// well: "HL" is 38 here, "HL1" is 106 in the test above. An unknown or empty text gives 0.
TEST_F(PrfSoorten, KindTextsAndMakersRangesAreReadByTheKindFunction) {
    const NaamSoort gevallen[] = {
        {"INP", 3}, {"IPE", 4}, {"HEA", 6}, {"HEB", 7}, {"HEM", 8}, {"H", 10}, {"Hoekstaal", 10}, {"UNP", 5},
        {"T-staal", 9}, {"KOKER HF", 12}, {"Ronde Buis", 11}, {"BUIS", 11}, {"BALK", 13}, {"H*B", 13}, {"B*H", 2},
        {"Strip", 15}, {"Rondstaal", 14}, {"HD", 17}, {"IFB", 18}, {"DELTABEAM", 52}, {"D", 52}, {"DR", 52},
        {"SFB", 19}, {"THQ", 20}, {"Dividared", 50}, {"RAAT IPE", 22}, {"RAAT HEA", 23}, {"RAAT HEB", 24},
        {"RAAT HEM", 25}, {"UAP", 26}, {"UPE", 27}, {"IPEA", 28}, {"IPEO", 29}, {"IPEV", 30}, {"IPE750", 31},
        {"HEAA", 32}, {"IPET", 33}, {"HEAT", 34}, {"HEBT", 35}, {"HEMT", 36}, {"HP", 37}, {"HL", 38}, {"HLZ", 51},
        {"HEC", 39}, {"CC-K", 40}, {"CC-B", 41}, {"CC_K", 40}, {"CC_B", 41}, {"UB", 44}, {"UC", 45}, {"OMEGA", 101},
        {"LARSSEN", 103}, {"HOESCH", 104}, {"HKD", 107}, {"DWU", 116}, {"DWUM", 116}, {"DWZ", 117}, {"JSP", 118},
        {"WRL", 124}, {"WRS", 125}, {"WRU", 126}, {"WRZ", 127}, {"FMO", 128}, {"PZC", 129}, {"PS", 130}, {"FL", 105},
        {"HT", 108}, {"PU", 109}, {"BU", 110}, {"BZ", 112}, {"AZ", 113}, {"RZ", 114}, {"AU", 115}, {"LX", 119},
        {"GU", 123}, {"PAL", 120}, {"PAU", 121}, {"PAZ", 122}, {"L", 111}, {"Z", 102}, {"ZZ", 131}, {"RC", 132},
        {"Omega", 101}, {"Larssen", 103}, {"Hoesch", 104}, {"Hoesch Union", 105}, {"Hoesch Lichtprofiel", 106},
        {"Hoesch Kanaaldeel", 107}, {"Hoesch Tafelprofiel", 108}, {"Arbed PU", 109}, {"Arbed BU", 110},
        {"Arbed L", 111}, {"Arbed BZ", 112}, {"Arbed AZ", 113}, {"Arbed AU", 115}, {"Arbed DWU", 116},
        {"Arbed DWZ", 117}, {"Arbed JSP", 118}, {"British Steel LX", 119}, {"ProfilArbed PAL", 120},
        {"ProfilArbed PAU", 121}, {"ProfilArbed PAZ", 122}, {"Arbed GU", 123}, {"Wanhui WRL", 124},
        {"Wanhui WRS", 125}, {"Wanhui WRU", 126}, {"Wanhui WRZ", 127}, {"Gerdau PZC", 129}, {"Gerdau PS", 130},
        {"ZiZhu ZZ", 131}, {"ArcelorMittal RC", 132}, {"SAB", 151}, {"ONBEKEND", 0}, {"", 0},
    };
    for (const auto& g : gevallen) EXPECT_EQ(KRPRF_BepaalProfielTypeUitNaam(g.naam), g.soort) << g.naam;
}

// Three steps that look alike but use different texts: from a kind text to a kind, from a kind to
// the prefix of its names, and from one spelling of a kind text to another. The tables can't be
// merged; kind 10 is "Hoekstaal" in the first and "H" in the second.
TEST_F(PrfSoorten, DatabaseKindTextsNamePrefixesAndTranslatedTexts) {
    // This function is stricter than the one in the test above: "H" and "BUIS" give 0 here against
    // 10 and 11 there, and "BALK" gives 1 instead of 13.
    const NaamSoort teksten[] = {
        {"INP", 3}, {"IPE", 4}, {"HEA", 6}, {"HEB", 7}, {"HEM", 8}, {"H", 0}, {"Hoekstaal", 10}, {"UNP", 5},
        {"T-staal", 9}, {"KOKER HF", 12}, {"Ronde Buis", 11}, {"BUIS", 0}, {"BALK", 1}, {"H*B", 13}, {"B*H", 2},
        {"Strip", 15}, {"Rondstaal", 14}, {"HD", 17}, {"IFB", 18}, {"D", 52}, {"DR", 52}, {"SFB", 19}, {"THQ", 20},
        {"Dividared", 50}, {"RAAT IPE", 22}, {"RAAT HEA", 23}, {"RAAT HEB", 24}, {"RAAT HEM", 25}, {"UAP", 26},
        {"UPE", 27}, {"IPEA", 28}, {"IPEO", 29}, {"IPEV", 30}, {"IPE750", 31}, {"HEAA", 32}, {"IPET", 33},
        {"HEAT", 34}, {"HEBT", 35}, {"HEMT", 36}, {"UB", 44}, {"UC", 45},
    };
    for (const auto& g : teksten) EXPECT_EQ(KRPRF_GetProfielTypeFromProfTypeNaam(g.naam), g.soort) << g.naam;

    // Read from right to left: the kind is the input and the text the expected result. Kind 0 must
    // give an empty text.
    const NaamSoort namen[] = {
        {"INP", 3}, {"IPE", 4}, {"HEA", 6}, {"HEB", 7}, {"HEM", 8}, {"H", 10}, {"UNP", 5}, {"T", 9}, {"K", 12},
        {"B", 11}, {"H*B", 13}, {"B*H", 2}, {"STRIP", 15}, {"ROND", 14}, {"HD", 17}, {"IFB", 18}, {"D", 52},
        {"SFB", 19}, {"THQ", 20}, {"DIVIDARED", 50}, {"RAAT-IPE", 22}, {"RAAT-HEA", 23}, {"RAAT-HEB", 24},
        {"RAAT-HEM", 25}, {"UAP", 26}, {"UPE", 27}, {"IPEA", 28}, {"IPEO", 29}, {"IPEV", 30}, {"IPE750", 31},
        {"HEAA", 32}, {"IPET", 33}, {"HEAT", 34}, {"HEBT", 35}, {"HEMT", 36}, {"HP", 37}, {"HL", 38}, {"HLZ", 51},
        {"HEC", 39}, {"CC-K", 40}, {"CC-B", 41}, {"UB", 44}, {"UC", 45}, {"", 0},
    };
    for (const auto& g : namen)
        EXPECT_STREQ(KRPRF_BepaalProfielNaamUitType(static_cast<KRPRF_TYPE>(g.soort)).GetString(), g.naam) << g.soort;

    // The text before and after the translation, with the kind that is passed along with it.
    struct Vertaling {
        int soort;
        const char* voor;
        const char* na;
    };
    // Most rows must come back unchanged; only the underscore forms differ, "CC_K" becoming "CC-K"
    // and "CC_B" becoming "CC-B".
    const Vertaling vertalingen[] = {
        {3, "INP", "INP"},       {1, "Balk", "Balk"},     {9, "T-staal", "T-staal"},   {10, "Hoekstaal", "Hoekstaal"},
        {11, "Ronde Buis", "Ronde Buis"}, {12, "Koker", "Koker"}, {14, "Rondstaal", "Rondstaal"},
        {22, "RAAT-IPE", "RAAT-IPE"}, {40, "CC_K", "CC-K"},  {41, "CC_B", "CC-B"},    {52, "D", "D"},
        {45, "UC", "UC"},
    };
    for (const auto& v : vertalingen) {
        // The function rewrites the text in place, so each row is first copied into a writable
        // buffer, and the size of that buffer is passed along. The longest text, "Ronde Buis",
        // needs 11 bytes with its closing zero, well within the 48.
        char buf[48];
        std::strcpy(buf, v.voor);
        KRPRF_VertaalProfielTypeNaam(static_cast<KRPRF_TYPE>(v.soort), buf, sizeof buf);
        EXPECT_STREQ(buf, v.na) << v.soort;
    }
}

// The predicates share one signature, so a row can carry the function to call along with its name
// and answer.
TEST_F(PrfSoorten, NamePredicates) {
    struct Geval {
        bool (*f)(const char*);
        const char* naam;
        bool ja;
    };
    // KRPRF_IsSamenGesteldProf looks for a count, an "x" or "*" and something behind it, without
    // asking for a complete part: "2xIPE" is true, but "2", "x" and "*" alone are false.
    // KRPRF_IsGelijkbenigProfiel compares the two sides and leaves the thickness out:
    // "H140/140/15" is true, "H150/90/12" is false.
    const Geval gevallen[] = {
        {KRPRF_IsGelastIvormigProfiel, "I=400.0/180.0/8.6/13.5/21.0", true}, {KRPRF_IsGelastIvormigProfiel, "", false},
        {KRPRF_IsGelastIvormigProfiel, "B200/20", false},
        {KRPRF_IsSamenGesteldProf, "2xIPE100", true}, {KRPRF_IsSamenGesteldProf, "2XIPE100", true},
        {KRPRF_IsSamenGesteldProf, "2*IPE100", true}, {KRPRF_IsSamenGesteldProf, "2xUNP100", true},
        {KRPRF_IsSamenGesteldProf, "2xUPE100", true}, {KRPRF_IsSamenGesteldProf, "2xH100/100/10", true},
        {KRPRF_IsSamenGesteldProf, "2xHE100A", true}, {KRPRF_IsSamenGesteldProf, "IPE100", false},
        {KRPRF_IsSamenGesteldProf, "", false}, {KRPRF_IsSamenGesteldProf, "2xIPE", true},
        {KRPRF_IsSamenGesteldProf, "2", false}, {KRPRF_IsSamenGesteldProf, "x", false},
        {KRPRF_IsSamenGesteldProf, "*", false},
        {KRPRF_IsGelijkbenigProfiel, "H140/140/15", true}, {KRPRF_IsGelijkbenigProfiel, "H150/90/12", false},
        {KRPRF_IsGelijkbenigProfiel, "T120/120/13", true}, {KRPRF_IsGelijkbenigProfiel, "T100/50/8.5", false},
        {KRPRF_IsGelijkbenigProfiel, "K100/100/8", true}, {KRPRF_IsGelijkbenigProfiel, "K110/100/8", false},
        {KRPRF_IsGelijkbenigProfiel, "B500/50", false}, {KRPRF_IsGelijkbenigProfiel, "B*H400*40", false},
        {KRPRF_IsGelijkbenigProfiel, "B*H40*400", false}, {KRPRF_IsGelijkbenigProfiel, "B*H400*400", true},
    };
    for (const auto& g : gevallen) EXPECT_EQ(g.f(g.naam), g.ja) << g.naam;
}

// The words are matched whole and without regard to case: "STIJF" counts, but "Rigide" does not,
// although it begins with "Rigid".
TEST_F(PrfSoorten, StiffProfileNamesCountOnlyInPackageFamilyTwo) {
    const char* ja[] = {"Stijf", "stijf", "STIJF", "Steif", "Stiff", "Rigid"};
    const char* nee[] = {"Staff", "Rigide", "Stff"};
    for (int familie : {2, 5}) {
        // The family is a current setting and not an argument, so it is set before the names are
        // asked. The second round asks the same names in family 5 and expects false, so an answer
        // from family 2 must not be kept for later.
        KRLIB_SetCurrentFamilie(familie);
        for (const char* n : ja) EXPECT_EQ(KRPRF_IsStijfProfiel(n), familie == 2) << n << " " << familie;
        for (const char* n : nee) EXPECT_FALSE(KRPRF_IsStijfProfiel(n)) << n;
    }
}

// The two conversions are not each other's inverse. Kinds 1 and 13 both become 13, which comes
// back as 1, so 13 does not survive the round trip. The other way round, steel kinds 6 and 7 both
// become 10, and 9 and 10 both become 9. A value converted there and back may therefore differ
// from what went in.
TEST_F(PrfSoorten, ConversionsToTheSteelChecksKindsAndBack) {
    const std::pair<int, int> m2s[] = {{4, 2}, {1, 13}, {41, 41}, {103, 103}, {0, 0}, {3, 1}, {6, 3}, {7, 4}, {8, 5},
                                       {10, 6}, {5, 8}, {9, 9}, {12, 11}, {11, 12}, {13, 13}, {2, 14}, {15, 15}, {14, 16}};
    for (auto [k, s] : m2s) EXPECT_EQ(KRPRF_M2S_Type(static_cast<KRPRF_TYPE>(k)), s) << k;
    // Here the steel checks' number comes first and the kind second, the reverse of the table
    // above.
    const std::pair<int, int> s2m[] = {{13, 1}, {1, 3}, {2, 4}, {3, 6}, {4, 7}, {5, 8}, {6, 10}, {7, 10}, {8, 5},
                                       {9, 9}, {10, 9}, {11, 12}, {12, 11}, {14, 2}, {15, 15}, {16, 14}, {0, 0}};
    for (auto [s, k] : s2m) EXPECT_EQ(KRPRF_S2M_Type(s), k) << s;
    // From 17 to 49 the numbers are the same on both sides, so a renumbering of the low kinds must
    // not spill into this range. 42 and 43 are left out of the check.
    for (int k = 17; k <= 49; ++k) {
        if (k == 42 || k == 43) continue;
        EXPECT_EQ(KRPRF_M2S_Type(static_cast<KRPRF_TYPE>(k)), k);
        EXPECT_EQ(KRPRF_S2M_Type(k), k);
    }
}

// Three functions give a material number for a kind. They differ where the kind alone does not
// settle it, as with kinds 1 and 41.
TEST_F(PrfSoorten, MaterialKindsOfProfileKinds) {
    struct Geval {
        int soort, beton, staalbeton, mat;
    };
    // The flags decide only for some kinds. Kind 1 gives 2 with "beton" set and 3 without; kind 41
    // gives 12 with "staalbeton" set and 1 without. The last argument of the call is 1 in each
    // row.
    const Geval slim[] = {{4, 1, 1, 1}, {1, 1, 1, 2}, {1, 0, 1, 3}, {41, 1, 1, 12}, {41, 1, 0, 1}, {151, 1, 1, 6},
                          {103, 1, 1, 5}};
    for (const auto& g : slim)
        EXPECT_EQ(KRPRF_GetMatFromPrfType_Smart(static_cast<KRPRF_TYPE>(g.soort), g.beton, g.staalbeton, 1), g.mat)
            << g.soort;
    // Columns: the kind, the answer of KRPRF_GetMatFromPrfType, the answer of KRPRF_SoortFromType.
    // For kind 41 these are 1 and 12, the same two answers that the "staalbeton" flag chooses
    // between above.
    const int plain[][3] = {{4, 1, 1}, {1, 2, 2}, {41, 1, 12}, {151, 6, 6}, {103, 5, 5}};
    for (const auto& g : plain) {
        EXPECT_EQ(KRPRF_GetMatFromPrfType(static_cast<KRPRF_TYPE>(g[0])), g[1]) << g[0];
        EXPECT_EQ(KRPRF_SoortFromType(static_cast<KRPRF_TYPE>(g[0])), g[2]) << g[0];
    }
    // The two functions agree on every kind but the filled tubes.
    for (int k = 0; k <= 200; ++k) {
        // Numbers left out of the comparison. Above 132 only 151 remains, so the loop's bound of
        // 200 covers less than it seems. A kind that gets a number in one of these ranges is
        // compared only after it is taken out of this condition.
        bool skip = k == 16 || k == 42 || k == 43 || k == 100 || (k >= 53 && k <= 88) || (k >= 90 && k <= 95) ||
                    (k > 132 && k != 151);
        if (skip) continue;
        KRMAT_TYPE a = KRPRF_GetMatFromPrfType(static_cast<KRPRF_TYPE>(k));
        KRMAT_TYPE b = KRPRF_SoortFromType(static_cast<KRPRF_TYPE>(k));
        // For kinds 40 and 41 both answers are fixed, so the test also fails if someone makes the
        // two functions agree.
        if (k == 40 || k == 41) {
            EXPECT_EQ(a, 1);
            EXPECT_EQ(b, 12);
        } else {
            EXPECT_EQ(a, b) << k;
        }
    }
    const int perMeter[][2] = {{4, 0}, {1, 0}, {41, 0}, {151, 1}, {103, 1}, {101, 1}, {129, 1}, {131, 1}, {132, 1}};
    for (const auto& g : perMeter) EXPECT_EQ(KRPRF_IsProfielEenheidPerMeter(static_cast<KRPRF_TYPE>(g[0])), g[1] == 1);
    // Columns: the kind, the answer for timber, the answer for concrete. The two do not exclude
    // each other: kinds 1, 2 and 13 are true for both, while 97, 98 and 99 are true for concrete
    // only.
    const int hout[][3] = {{1, 1, 1}, {2, 1, 1}, {13, 1, 1}, {15, 0, 0}, {14, 0, 0}, {4, 0, 0}, {99, 0, 1}, {98, 0, 1},
                           {97, 0, 1}, {0, 0, 0}};
    for (const auto& g : hout) {
        EXPECT_EQ(KRPRF_IsHoutDrs(static_cast<KRPRF_TYPE>(g[0])), g[1] == 1) << g[0];
        EXPECT_EQ(KRPRF_IsBetonDrs(static_cast<KRPRF_TYPE>(g[0])), g[2] == 1) << g[0];
    }
    // The grades are judged by how the text begins and not by their numbers: "LC0/0" counts as
    // lightweight concrete, but "~LC12/15" does not, since a character stands before the "LC".
    // Likewise "S266" counts as steel though it is no standard grade.
    EXPECT_EQ(KRPRF_IsLichtBeton("LC0/0"), 1);
    EXPECT_EQ(KRPRF_IsLichtBeton("LC12/15"), 1);
    EXPECT_EQ(KRPRF_IsLichtBeton("~LC12/15"), 0);
    EXPECT_EQ(KRPRF_IsLichtBeton("C12/15"), 0);
    EXPECT_EQ(KRPRF_IsStaal("S235"), 1);
    EXPECT_EQ(KRPRF_IsStaal("S460"), 1);
    EXPECT_EQ(KRPRF_IsStaal("S266"), 1);
    EXPECT_EQ(KRPRF_IsStaal("C12/15"), 0);
}

// Kinds that are in neither list, such as 2, 13, 37, 38 and 46 to 49, are not fixed by this test.
// Neighbours can differ, so a range check would not do: 17 may, 18 to 25 may not, and 26 may
// again.
TEST_F(PrfSoorten, ValuesMayBeTakenFromEnteredDimensionsForTheRolledAndSimpleKinds) {
    std::vector<int> nee = {0, 39, 18, 52, 19, 20, 50, 21, 22, 23, 24, 25, 40, 41, 99, 89, 96, 98, 97, 101, 104, 150, 151, 200};
    std::vector<int> ja = {1, 14, 15, 17, 44, 45};
    for (int k = 3; k <= 12; ++k) ja.push_back(k);
    for (int k = 26; k <= 36; ++k) ja.push_back(k);
    for (int k : nee) EXPECT_FALSE(KRPRF_MagProfWaardenUitGeg(static_cast<KRPRF_TYPE>(k))) << k;
    for (int k : ja) EXPECT_TRUE(KRPRF_MagProfWaardenUitGeg(static_cast<KRPRF_TYPE>(k))) << k;
}

TEST_F(PrfSoorten, ShapePropertiesOfKinds) {
    // A property function with its pairs of kind and expected answer. The answer is an int32_t and
    // is compared as a number, not as true or false.
    struct Reeks {
        int32_t (*f)(KRPRF_TYPE);
        std::vector<std::pair<int, int>> gevallen;
    };
    // The shapes do not follow from the name of a kind alone. Castellated beams (22 to 25) and the
    // integrated kinds 18, 19, 50 and 52 count as I-shaped, but 20 does not, though it is
    // integrated too. Two channels together (46) are not U-shaped, although a single one (5) is.
    const Reeks reeksen[] = {
        {KRPRF_IsProfKenmerk_I_Vormig,
         {{3, 1}, {4, 1}, {6, 1}, {7, 1}, {8, 1}, {17, 1}, {28, 1}, {29, 1}, {30, 1}, {31, 1}, {32, 1}, {37, 1}, {38, 1},
          {39, 1}, {44, 1}, {45, 1}, {51, 1}, {22, 1}, {23, 1}, {24, 1}, {25, 1}, {18, 1}, {52, 1}, {19, 1}, {20, 0},
          {50, 1}, {27, 0}, {12, 0}, {11, 0}, {9, 0}}},
        {KRPRF_IsProfKenmerk_U_Vormig, {{5, 1}, {26, 1}, {27, 1}, {4, 0}, {3, 0}, {46, 0}}},
        {KRPRF_IsProfKenmerk_T_Vormig, {{9, 1}, {33, 1}, {34, 1}, {35, 1}, {36, 1}, {5, 0}, {4, 0}, {17, 0}}},
        {KRPRF_IsProfKenmerk_L_Vormig, {{10, 1}, {5, 0}, {3, 0}, {12, 0}, {11, 0}}},
        {KRPRF_IsProfKenmerk_DubbelSymmetrisch, {{4, 1}, {22, 1}, {20, 0}, {27, 0}}},
        {KRPRF_IsProfKenmerk_Prismatisch, {{4, 1}, {20, 1}, {22, 0}}},
        {KRPRF_IsProfKenmerk_RaatProfiel, {{4, 0}, {22, 1}}},
        {KRPRF_IsProfKenmerk_GeintegreerdProfiel, {{4, 0}, {18, 1}, {52, 1}, {19, 1}, {20, 1}, {50, 1}}},
        {KRPRF_IsGeldigProfielTypeNummer_Normaal, {{0, 0}, {4, 1}, {12, 1}, {100, 0}, {101, 0}, {151, 0}}},
    };
    for (const auto& r : reeksen)
        for (auto [k, v] : r.gevallen) EXPECT_EQ(r.f(static_cast<KRPRF_TYPE>(k)), v) << k;

    // Columns: the kind, the number of the property, the answer. Property 9 does not answer with 0
    // or 1 but with a number of its own, such as 15 for kind 11 and 33 for kind 41, so its result
    // must not be used as a plain yes or no. Property 99 shows that a number outside the others
    // gives 0.
    const int kenmerk[][3] = {{4, 1, 1}, {27, 1, 0}, {4, 2, 1}, {27, 2, 0}, {4, 3, 1}, {27, 3, 1}, {10, 3, 0}, {4, 5, 0},
                              {22, 5, 1}, {4, 6, 0}, {12, 6, 1}, {4, 7, 1}, {22, 7, 0}, {4, 8, 0}, {18, 8, 1}, {52, 8, 1},
                              {103, 9, 0}, {11, 9, 15}, {41, 9, 33}, {9, 9, 20}, {4, 99, 0}};
    for (const auto& g : kenmerk)
        EXPECT_EQ(KRPRF_IsProfKenmerk(static_cast<KRPRF_TYPE>(g[0]), g[1]), g[2]) << g[0] << " " << g[1];

    // The same idea as Reeks, for functions that return bool. It needs a type of its own because a
    // pointer to a function returning bool does not convert to one returning int32_t.
    struct BReeks {
        bool (*f)(KRPRF_TYPE);
        std::vector<std::pair<int, int>> gevallen;
    };
    // The groups overlap on purpose of the caller's question: kind 41 is round, a round tube and a
    // steel-concrete profile at once, while kind 14 is round but no tube.
    // KRPRF_IsRegulierIvormigProfiel is narrower than the I-shape property above: 22 is true there
    // and false here. KRPRF_IsLetterZToegestaan is about the kind, not the text: 15 gives false,
    // even though the key of "STRIP 100 * 10 Z" drops its "Z".
    const BReeks breeksen[] = {
        {KRPRF_IsKokerProfiel, {{12, 1}, {40, 1}, {4, 0}}},
        {KRPRF_IsDamwandProfiel, {{115, 1}, {4, 0}}},
        {KRPRF_IsDakPlaatProfiel, {{151, 1}, {4, 0}}},
        {KRPRF_IsGeintegreerdProfiel, {{20, 1}, {50, 1}, {19, 1}, {18, 1}, {52, 1}, {21, 1}, {4, 0}}},
        {KRPRF_IsRaatProfiel, {{22, 1}, {23, 1}, {24, 1}, {25, 1}, {4, 0}}},
        {KRPRF_IsStaalBetonProfiel, {{41, 1}, {40, 1}, {4, 0}}},
        {KRPRF_IsRondProfiel, {{14, 1}, {11, 1}, {41, 1}, {4, 0}}},
        {KRPRF_IsRondeBuisProfiel, {{14, 0}, {11, 1}, {41, 1}, {4, 0}}},
        {KRPRF_IsRegulierStaalProfiel, {{4, 1}, {5, 1}, {2, 0}}},
        {KRPRF_IsSamengesteldStaalProfiel, {{46, 1}, {47, 1}, {48, 1}, {49, 1}, {4, 0}, {50, 0}}},
        {KRPRF_IsBalkProfiel, {{2, 1}, {13, 1}, {1, 1}, {15, 0}, {4, 0}}},
        {KRPRF_IsRegulierIvormigProfiel, {{4, 1}, {39, 1}, {17, 1}, {22, 0}, {11, 0}, {15, 0}}},
        {KRPRF_IsLetterZToegestaan, {{4, 1}, {22, 1}, {15, 0}, {14, 0}, {11, 0}, {50, 0}}},
    };
    for (const auto& r : breeksen)
        for (auto [k, v] : r.gevallen) EXPECT_EQ(r.f(static_cast<KRPRF_TYPE>(k)), v == 1) << k;
}

}  // namespace
