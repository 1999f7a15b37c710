// The concrete user-interface library: the shell values, the column-head test, the yield-strength
// check, the bar count, the steel-grade search and conversion; and the shared output routines of
// the concrete reports (decimals of a value, the grouped stirrup list).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "BetonUitvoer.h"
#include "BetonUitvoerGedeeld.h"
#include "KrbetUi.h"
#include "krtest.h"
#include "plat_krlib.h"
#include "plat_win32.h"

namespace {

class BetonUi : public krtest::Test {};

TEST_F(BetonUi, Schil) {
    EXPECT_FLOAT_EQ(Rel_Info_KRBET_UI(), 1.33f);
    EXPECT_EQ(KRBET_UI_MSVS_CheckVersie(), 17);
}

TEST_F(BetonUi, KolomKop) {
    struct Geval {
        int32_t rond;
        double h, c1, c2;
        int32_t ja;
    } gevallen[] = {
        {1, 200, 300, 0, 1},   // round: the second size is not needed
        {0, 200, 300, 0, 0},   // rectangular without a second size
        {0, 200, 300, 250, 1},
        {1, 0, 300, 300, 0},   // no height
        {1, 200, 0, 300, 0},   // no first size
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(KRBET_UI_Pons_IsKolomKopAanwezig(g.rond, g.h, g.c1, g.c2), g.ja) << g.rond << " " << g.c2;
}

TEST_F(BetonUi, Vloeispanning) {
    // EN 1992-1-1 C.1(1) as the concrete library gives it: 400 to 600, down to 220 with a warning.
    struct Geval {
        int16_t variant;
        uint32_t fyk;
        int32_t uit;
        size_t boxen;
        UINT icoon;
    } gevallen[] = {
        {2, 600, 0, 0, 0},    // the maximum itself passes
        {2, 650, 600, 1, MB_ICONEXCLAMATION},
        {4, 200, 220, 1, MB_ICONEXCLAMATION},
        {2, 300, 0, 1, MB_ICONINFORMATION},  // within the limits, below the warning limit
        {2, 500, 0, 0, 0},
        {1, 500, 0, 0, 0},    // the older code has no limits: a positive value is not refused
        {3, 450, 0, 0, 0},
    };
    for (const Geval& g : gevallen) {
        win32::ClearRecordedMessageBoxes();
        EXPECT_EQ(KRBET_UI_ControleerVloeispanning(nullptr, g.variant, g.fyk), g.uit) << g.variant << " " << g.fyk;
        ASSERT_EQ(Boxes().size(), g.boxen) << g.fyk;
        if (g.boxen) {
            EXPECT_EQ(Boxes()[0].style & 0xF0u, g.icoon);
            EXPECT_EQ(Boxes()[0].text.find('%'), std::string::npos) << Boxes()[0].text;
        }
    }
}

TEST_F(BetonUi, AantalStaven) {
    // Width 300, cover 25, bar 12, at most 100 apart: (300 - 50 - 12) / (n - 1) gives 238 for two
    // bars, 119 for three and 79.33 for four.
    int32_t n = 0;
    double s = 0;
    KRBET_UI_AantalStaven(300, 25, 12, 100, 1, &n, &s);
    EXPECT_EQ(n, 4);
    EXPECT_NEAR(s, 238.0 / 3.0, 1e-9);
    // Step 2 from 0: 2 (238), 4 (79.3).
    n = 0;
    KRBET_UI_AantalStaven(300, 25, 12, 100, 2, &n, &s);
    EXPECT_EQ(n, 4);
    // A limit that no spacing meets ends instead of counting on for ever.
    n = 0;
    KRBET_UI_AantalStaven(300, 25, 12, 0.0, 1, &n, &s);
    EXPECT_GE(n, 2);
    EXPECT_GT(s, 0.0);
}

TEST_F(BetonUi, ZoekStaalKwaliteit) {
    char naam[20] = "x";
    int32_t index = 0, voorspan = 1;
    EXPECT_EQ(KRBET_UI_ZoekStaalKwaliteit(2, 4, 500.0, 0.05, 0, naam, sizeof naam, &index, &voorspan), 4);
    EXPECT_STREQ(naam, "B500B");  // the grade number is not used under the Eurocode
    EXPECT_EQ(voorspan, 0);
    // Older code, by properties: FeB 500 HWL and FeB 500 HK are equal at 500 and 5 %: the earlier
    // HWL grade keeps its place.
    KRBET_UI_ZoekStaalKwaliteit(1, -1, 500.0, 0.05, 0, naam, sizeof naam, &index, &voorspan);
    EXPECT_STREQ(naam, "FeB 500 HWL");
    EXPECT_EQ(index, 3);
    // Older code, by number: the row with that number whatever strength is given.
    KRBET_UI_ZoekStaalKwaliteit(1, 3, 0.0, 0.0, 0, naam, sizeof naam, &index, &voorspan);
    EXPECT_STREQ(naam, "FeB 400 HK");
    KRBET_UI_ZoekStaalKwaliteit(1, 16, 0.0, 0.0, 0, naam, sizeof naam, &index, &voorspan);
    EXPECT_STREQ(naam, "FeP 1860");
    EXPECT_EQ(voorspan, 1);
}

TEST_F(BetonUi, VoorspanTypeWintBijHogeSterkte) {
    KrbetUiVoorspanType t{};
    std::strcpy(t.Name, "Y1860S7-12.5");
    std::strcpy(t.Type, "S");
    t.Tensile_strength = 1860.0;
    t.feps_uk = 3.5;
    KRBET_UI_ZetVoorspanTypen(&t, 1);
    char naam[32] = "";
    int32_t index = -1, voorspan = 0;
    KRBET_UI_ZoekStaalKwaliteit(2, -1, 1860.0, 0.035, 0, naam, sizeof naam, &index, &voorspan);
    EXPECT_STREQ(naam, "Y1860S7");  // the name up to its first "-"
    EXPECT_EQ(voorspan, 1);
    KRBET_UI_ZetVoorspanTypen(nullptr, 0);
}

TEST_F(BetonUi, StaalEigenschappen) {
    int32_t familie = 0, klasse = 0, index = 0;
    double f = 0, e = 0;
    KRBET_UI_StaalEigenschappen(2, "b500c", &familie, &f, &e, &klasse, &index);
    EXPECT_EQ(familie, -1);
    EXPECT_EQ(f, 500.0);
    EXPECT_NEAR(e, 0.075, 1e-12);
    EXPECT_EQ(index, 5);
    KRBET_UI_StaalEigenschappen(2, "FeB 500 HK", &familie, &f, &e, &klasse, &index);
    EXPECT_EQ(index, -1);  // no Eurocode name
    EXPECT_EQ(f, 0.0);
}

TEST_F(BetonUi, Conversie) {
    // FeB 500 HWL (number 4) to the Eurocode: B500B, grade number 5; a second strength of 220 is
    // raised to 400. B600B back to the older code: FeB 500 HWL (number 4); 600 lowered to 500.
    KrbetUiConversie c[2] = {{4, 500.0, 0.05, 220.0}, {8, 600.0, 0.05, 600.0}};
    KRBET_UI_ConverteerBetonStaal(1, 2, &c[0], 1);
    EXPECT_EQ(c[0].StaalSoort, 5);
    EXPECT_EQ(c[0].fyk, 500.0);
    EXPECT_NEAR(c[0].eps_uk, 0.05, 1e-12);
    EXPECT_EQ(c[0].fykTweede, 400.0);
    KRBET_UI_ConverteerBetonStaal(2, 1, &c[1], 1);
    EXPECT_EQ(c[1].StaalSoort, 4);
    EXPECT_EQ(c[1].fyk, 500.0);
    EXPECT_EQ(c[1].fykTweede, 500.0);
    KRBET_UI_ConverteerBetonStaal(1, 2, nullptr, 3);  // nothing to do
}

TEST(BetonUitvoer, MeldingCodes) {
    auto r = std::make_unique<Str_Beton_HoofdWap>();
    std::memset(r.get(), 0, sizeof *r);
    STR_BUIG_ZIJDE_RESULTAAT& boven = r->BuigResultaten.Rij[0][0];
    STR_BUIG_ZIJDE_RESULTAAT& onder = r->BuigResultaten.Rij[0][1];
    boven.Codes[0] = 8, boven.Codes[1] = 3, boven.AantalCodes = 2;
    onder.Codes[0] = 3, onder.Codes[1] = 9, onder.Codes[2] = 12, onder.Codes[3] = 5, onder.AantalCodes = 3;
    EXPECT_TRUE(Beton_HeeftMeldingCode(r.get(), 0, 0, 8));
    EXPECT_FALSE(Beton_HeeftMeldingCode(r.get(), 0, 1, 8));
    EXPECT_FALSE(Beton_HeeftMeldingCode(r.get(), 0, 1, 5));  // beyond the count
    EXPECT_FALSE(Beton_HeeftMeldingCode(r.get(), 15, 0, 8));
    char t[20];
    // Face 0 first, the repeated 3 once: 8, 3, then 9 and 12 of face 1.
    Beton_MeldingCodesTekst(r.get(), 0, t, sizeof t);
    EXPECT_STREQ(t, "8,3,9,12");
    // A fifth distinct code is dropped.
    onder.AantalCodes = 4;
    Beton_MeldingCodesTekst(r.get(), 0, t, sizeof t);
    EXPECT_STREQ(t, "8,3,9,12");
    Beton_MeldingCodesTekst(r.get(), 1, t, sizeof t);
    EXPECT_STREQ(t, "");
}

TEST(BetonUitvoer, AantalDecimalen) {
    struct Geval {
        double x;
        int n;
    } gevallen[] = {{0.5, 1}, {12.0, 0}, {0.125, 3}, {1.0 / 3.0, 10}, {-2.25, 2}, {0.0, 0}, {3e9, 0}};
    for (const Geval& g : gevallen) EXPECT_EQ(Beton_AantalDecimalen(g.x), g.n) << g.x;
}

BetonBeugelRij Rij(double d, int32_t eigen, std::initializer_list<int32_t> cat) {
    BetonBeugelRij r{d, 1, eigen, {}};
    int k = 0;
    for (int32_t c : cat) r.categorie[k++] = c;
    return r;
}

TEST(BetonUitvoer, GetoondeAfstanden) {
    const double a[6] = {200, 200, 150, 0, 100, 100};
    int32_t g[6];
    Beton_GetoondeAfstanden(a, g);
    const int32_t verwacht[6] = {1, 0, 1, 0, 1, 0};  // repeats and zeros are not shown
    for (int k = 0; k < 6; ++k) EXPECT_EQ(g[k], verwacht[k]) << k;
}

TEST(BetonUitvoer, BeugelCategorieen) {
    const double a[6] = {200, 150, 100, 0, 0, 0};
    const int32_t g[6] = {1, 1, 1, 0, 0, 0};
    // Diameter 8 at 200 in category 2 (its own is 3), at 150 and 100 its own; diameter 10 at 200 in 2.
    BetonBeugelRij rijen[2] = {Rij(8, 3, {2, 3, 3}), Rij(10, 3, {2, 3, 3})};
    EXPECT_EQ(Beton_MaxBeugelCategorie(rijen, 2, g), 3);
    EXPECT_EQ(Beton_AantalBeugelCategorieen(rijen, 2, g), 1);
    auto regels = Beton_BeugelCategorieRegels(rijen, 1, a, g);
    ASSERT_EQ(regels.size(), 1u);
    EXPECT_EQ(regels[0].first, 2);
    EXPECT_EQ(regels[0].second, "r8-200 ");
    regels = Beton_BeugelCategorieRegels(rijen, 2, a, g);
    ASSERT_EQ(regels.size(), 1u);
    EXPECT_EQ(regels[0].second, "r8-200 r10-200 ");
    // All pairs in their own category: no list.
    BetonBeugelRij eigen[1] = {Rij(8, 2, {2, 2, 2})};
    EXPECT_TRUE(Beton_BeugelCategorieRegels(eigen, 1, a, g).empty());
    // A largest category of 1: no list, though category 1 occurs.
    BetonBeugelRij een[1] = {Rij(8, 0, {1, 1, 1})};
    EXPECT_EQ(Beton_AantalBeugelCategorieen(een, 1, g), 0);
    EXPECT_TRUE(Beton_BeugelCategorieRegels(een, 1, a, g).empty());
    // An unselected diameter is not walked.
    rijen[0].geselecteerd = 0;
    EXPECT_EQ(Beton_BeugelCategorieRegels(rijen, 2, a, g)[0].second, "r10-200 ");
}

TEST(BetonUitvoer, LangeGroepWordtGesplitst) {
    // Eleven pairs "r8-200 " of 7 characters in category 2: after seven (49 > 45) a new line of
    // the same category starts, holding the other four.
    const double a[6] = {200, 0, 0, 0, 0, 0};
    const int32_t g[6] = {1, 0, 0, 0, 0, 0};
    BetonBeugelRij rijen[11];
    for (auto& r : rijen) r = Rij(8, 5, {2});
    const auto regels = Beton_BeugelCategorieRegels(rijen, 11, a, g);
    ASSERT_EQ(regels.size(), 2u);
    EXPECT_EQ(regels[0].first, 2);
    EXPECT_EQ(regels[1].first, 2);
    EXPECT_EQ(regels[0].second.size(), 7u * 7u);
    EXPECT_EQ(regels[1].second.size(), 4u * 7u);
}

}  // namespace
