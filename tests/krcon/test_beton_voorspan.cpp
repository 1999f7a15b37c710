// The Eurocode prestressing types: the concrete library's list (EN 10138-3 strands, EN 10138-4
// bars), the list the concrete pages load with the settings-file override, and the grade search
// over it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "KrbetUi.h"
#include "krtest.h"
#include "materiaal_thuis.h"
#include "plat_krbet.h"
#include "plat_krlib.h"

namespace {

class Voorspan : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        KRBET_UI_ZetVoorspanTypen(nullptr, 0);
    }
    void TearDown() override {
        KRBET_UI_ZetVoorspanTypen(nullptr, 0);
        krtest::Test::TearDown();
    }
};

// The library's rows against the published tables: Fm = A fpk, the strands' mass A x 7.81 g/cm3.
// Y1860S7-15.7: 150 mm2 x 1860 = 279.0 kN, 1171.5 g/m; Y1030H-40R: 1257 x 1030 = 1294.7 kN,
// fp0.1k 835 gives 1049.6 kN, mass left to the reader; a number beyond the list is refused.
TEST_F(Voorspan, Bibliotheek) {
    EXPECT_EQ(KRBET_VoorspanStaal_Aantal(), 46);
    KRBET_VOORSPANSTAAL s{};
    ASSERT_EQ(KRBET_VoorspanStaal_Data_Nr_origineel(14, &s), 1);
    EXPECT_STREQ(s.Name, "Y1860S7-15.7");
    EXPECT_STREQ(s.Type, "S");
    const double A = s.Cross_section, Fm = s.Fm, massa = s.Mass, Ep = s.Ep;
    EXPECT_EQ(A, 150.0);
    EXPECT_NEAR(Fm, 279.0, 1e-9);
    EXPECT_NEAR(massa, 1171.5, 1e-9);
    EXPECT_EQ(Ep, 195000.0);
    ASSERT_EQ(KRBET_VoorspanStaal_Data_Nr_origineel(37, &s), 1);
    EXPECT_STREQ(s.Name, "Y1030H-40R");
    const double Fm2 = s.Fm, Fp = s.Fp01k, massa2 = s.Mass;
    EXPECT_NEAR(Fm2, 1294.71, 1e-9);
    EXPECT_NEAR(Fp, 1049.595, 1e-9);
    EXPECT_EQ(massa2, 0.0);
    EXPECT_EQ(KRBET_VoorspanStaal_Data_Nr_origineel(46, &s), 0);
    EXPECT_EQ(KRBET_VoorspanStaal_Data_Nr_origineel(-1, &s), 0);
    EXPECT_STREQ(s.Name, "");
    EXPECT_EQ(KRBET_VoorspanStaal_Data_Nr_origineel(0, nullptr), 0);
}

// The loaded list without a settings file: the bars' mass from the density 7850 kg/m3
// (Y1030H-26R: 531 x 7.85 = 4168.35 g/m), the bar types of the designations (7-wire 5, 3-wire 6,
// ribbed bar 2) and product class 2 for every strand and bar.
TEST_F(Voorspan, LijstZonderInstellingen) {
    materiaaltest::Thuis thuis;
    ASSERT_TRUE(KRBET_UI_LaadVoorspanTypen());
    int32_t n = 0;
    const KrbetUiVoorspanType* t = KRBET_UI_VoorspanTypen(&n);
    ASSERT_EQ(n, 46);
    struct Rij {
        int index;
        const char* naam;
        double massa;
        int32_t staafType;
    };
    const Rij rijen[] = {{0, "Y1770S7-15.2", 140 * 7.81, 5}, {27, "Y1860S3-6.5", 21.1 * 7.81, 6},
                         {34, "Y1030H-26R", 4168.35, 2}};
    for (const Rij& r : rijen) {
        const KrbetUiVoorspanType& v = t[r.index];
        const double massa = v.Mass;
        EXPECT_STREQ(v.Name, r.naam);
        EXPECT_NEAR(massa, r.massa, 1e-9) << r.naam;
        EXPECT_EQ(v.staafType, r.staafType) << r.naam;
        EXPECT_EQ(v.productKlasse, 2) << r.naam;
    }
    // A second load keeps the list.
    EXPECT_TRUE(KRBET_UI_LaadVoorspanTypen());
    EXPECT_EQ(KRBET_UI_VoorspanTypen(&n), t);
}

// The settings table overwrites the rows it holds; a value outside its column's range, a name
// longer than 19 characters or a type of two letters is refused and the shipped value kept.
TEST_F(Voorspan, InstellingenOverschrijven) {
    materiaaltest::Thuis thuis;
    const char* bestand = QN_GetStandaardMateriaalXml();
    struct Waarde {
        const char* sleutel;
        const char* tekst;
    };
    const Waarde waarden[] = {
        {"3.Tensile_strength", "1900"},     {"3.Name", "Eigen strengtype"},
        {"3.Fm", "57.5"},                   {"4.Diameter", "0.5"},        // below 1: refused
        {"4.Fm", "2000000"},                {"4.Name", "Een veel te lange naam hier"},
        {"4.Type", "SH"},                   {"5.Cross_section", "geen getal"},
        {"5.Mass", "400"},
    };
    for (const Waarde& w : waarden) QN_SettingSetString("EcVspTypen", w.sleutel, w.tekst, bestand);
    QN_SettingSetString(nullptr, nullptr, nullptr, bestand);
    ASSERT_TRUE(KRBET_UI_LaadVoorspanTypen());
    int32_t n = 0;
    const KrbetUiVoorspanType* t = KRBET_UI_VoorspanTypen(&n);
    ASSERT_EQ(n, 46);
    const double f3 = t[3].Tensile_strength, Fm3 = t[3].Fm;
    EXPECT_EQ(f3, 1900.0);
    EXPECT_STREQ(t[3].Name, "Eigen strengtype");
    EXPECT_EQ(Fm3, 57.5);
    // Row 4 (Y1860S7-9.0, 50 mm2) as shipped: 9.0 mm, Fm 50 x 1860 = 93.0 kN.
    const double d4 = t[4].Diameter, Fm4 = t[4].Fm;
    EXPECT_EQ(d4, 9.0);
    EXPECT_NEAR(Fm4, 93.0, 1e-9);
    EXPECT_STREQ(t[4].Name, "Y1860S7-9.0");
    EXPECT_STREQ(t[4].Type, "S");
    const double A5 = t[5].Cross_section, m5 = t[5].Mass;
    EXPECT_EQ(A5, 52.0);
    EXPECT_EQ(m5, 400.0);
}

// The grade search over the loaded list (Eurocode): 1770 N/mm2 and 3.5 % is the first 1770 type
// (its name before "-", marked prestressing); 1030 and 3.5 % the bar Y1030H; 500 and 5 % stays
// the reinforcing grade B500B.
TEST_F(Voorspan, ZoekenInDeLijst) {
    materiaaltest::Thuis thuis;
    struct Geval {
        double sterkte, rek;
        const char* naam;
        int32_t voorspan;
    };
    const Geval gevallen[] = {{1770.0, 0.035, "Y1770S7", 1}, {1030.0, 0.035, "Y1030H", 1}, {500.0, 0.05, "B500B", 0}};
    for (const Geval& g : gevallen) {
        char naam[32] = "";
        int32_t index = -1, voorspan = -1;
        KRBET_UI_ZoekStaalKwaliteit(2, -1, g.sterkte, g.rek, 0, naam, sizeof naam, &index, &voorspan);
        EXPECT_STREQ(naam, g.naam);
        EXPECT_EQ(voorspan, g.voorspan) << g.naam;
    }
}

}  // namespace
