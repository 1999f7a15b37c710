// The concrete suite in its own order under the code variants 2 and 4: every suite function that
// this test executable holds runs in turn, and the totals of OK and FAIL cases are reported. The
// suite functions that are written as separate tests elsewhere in this executable stand in the
// table without a function; they run in their own tests.
#include <cstdio>

#include "test_h8_suite.h"

namespace krbet_suite {
namespace {

struct Ingang {
    const char* naam;
    SuiteFunctie functie;  // null: not held as a suite function
    int n2, n4;            // the cases it runs under the variants 2 and 4
};

// The order of the concrete suite; the entries 8 to 21 run only when the variant is not the older
// Dutch codes. An entry without a function is listed in the report as held elsewhere.
const Ingang kVolgorde[] = {
    {"TEST_KRBET_OudeStaalnamen", nullptr, 0, 0},
    {"TEST_KRBET_Leeg", nullptr, 0, 0},
    {"TEST_KRBET_Betonkwaliteit", nullptr, 0, 0},
    {"TEST_KRBET_Wapeningsstaal", nullptr, 0, 0},
    {"TEST_KRBET_Doorsnede", nullptr, 0, 0},
    {"TEST_BETON_WapComb", nullptr, 0, 0},
    {"TEST_BETON_diversen", nullptr, 0, 0},
    {"TEST_EN2_2", nullptr, 0, 0},
    {"TEST_EN2_3", nullptr, 0, 0},
    {"TEST_EN2_4", nullptr, 0, 0},
    {"TEST_EN2_5", nullptr, 0, 0},
    {"TEST_EN2_6", nullptr, 0, 0},
    {"TEST_EN2_6_7", nullptr, 0, 0},
    {"TEST_EN2_7", nullptr, 0, 0},
    {"TEST_EN2_8", TEST_EN2_8, 64, 66},
    {"TEST_EN2_9", TEST_EN2_9, 111, 108},
    {"TEST_EN2_10", TEST_EN2_10, 22, 0},
    {"TEST_EN2_11", TEST_EN2_11, 37, 37},
    {"TEST_EN2_12", TEST_EN2_12, 36, 36},
    {"TEST_EN2_Bijlagen", TEST_EN2_Bijlagen, 31, 31},
    {"TEST_EN2_P12", TEST_EN2_P12, 234, 234},
    {"TEST_BETON_diversen_2", TEST_BETON_diversen_2, 4, 4},
    {"TEST_KRBET_Hulpfuncties", TEST_KRBET_Hulpfuncties, 48, 48},
    {"TEST_KRBET_Brand", TEST_KRBET_Brand, 11, 11},
    {"TEST_KRBET_Betonstaalnummer", nullptr, 0, 0},
    {"TEST_KRBET_Boorpaal", TEST_KRBET_Boorpaal, 12, 12},
    {"TEST_KRBET_Bundels", TEST_KRBET_Bundels, 12, 12},
    {"TEST_BETON_Str2Diam", nullptr, 0, 0},
    {"TEST_EN2_8_9_1", nullptr, 0, 0},
};
static_assert(sizeof kVolgorde / sizeof kVolgorde[0] == 29);

INSTANTIATE_TEST_SUITE_P(Varianten, Suite, ::testing::Values(int16_t{2}, int16_t{4}), krbet_test::VariantNaam);

// Every suite function runs, whatever the earlier ones gave; the totals are reported.
TEST_P(Suite, Volgorde) {
    Telling totaal;
    int gedraaid = 0, verwacht = 0;
    std::string ontbreekt;
    const bool oud = KRLIB_GetNormBeton() == KRBET_NT_TGB;
    for (size_t k = 0; k < sizeof kVolgorde / sizeof kVolgorde[0]; ++k) {
        const Ingang& i = kVolgorde[k];
        if (oud && k >= 7 && k <= 20) continue;  // the chapter suites 8 to 21
        if (!i.functie) {
            ontbreekt += std::string(ontbreekt.empty() ? "" : ", ") + i.naam;
            continue;
        }
        Telling t;
        const bool r = i.functie(t);
        EXPECT_EQ(r, t.fail == 0) << i.naam;
        EXPECT_EQ(KRLIB_GetNormBeton(), Norm()) << i.naam << " left another code variant";
        EXPECT_EQ(t.Totaal(), Norm() == KRBET_NT_EC_NL ? i.n2 : i.n4) << i.naam;
        verwacht += Norm() == KRBET_NT_EC_NL ? i.n2 : i.n4;
        totaal.ok += t.ok;
        totaal.fail += t.fail;
        ++gedraaid;
    }
    EXPECT_EQ(totaal.fail, 0);
    RecordProperty("ok", totaal.ok);
    RecordProperty("fail", totaal.fail);
    std::printf("[ concrete suite, variant %d ] %d suite functions, %d cases OK, %d FAIL; in other tests: %s\n",
                Norm(), gedraaid, totaal.ok, totaal.fail, ontbreekt.c_str());
    // Variant 2: 64 + 111 + 22 + 37 + 36 + 31 + 234 + 4 + 48 + 11 + 12 + 12 = 622 cases; variant 4:
    // 66 + 108 + 0 + 37 + 36 + 31 + 234 + 4 + 48 + 11 + 12 + 12 = 599, while only these are held.
    EXPECT_EQ(totaal.Totaal(), verwacht);
}

// Under the older Dutch codes none of the chapter suites runs a case.
class SuiteVolgorde : public krtest::Test {};

TEST_F(SuiteVolgorde, OudeNormenGeenHoofdstukken) {
    KRLIB_SetNormBeton(KRBET_NT_TGB);
    Telling t;
    for (SuiteFunctie f : {TEST_EN2_9, TEST_EN2_10, TEST_EN2_12, TEST_EN2_P12, TEST_KRBET_Brand,
                           TEST_KRBET_Boorpaal})
        EXPECT_TRUE(f(t));
    EXPECT_EQ(t.Totaal(), 0);
}

}  // namespace
}  // namespace krbet_suite
