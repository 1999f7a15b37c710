// Filling profile choice records from names and from profile values, and the record queries.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "MatCache.h"
#include "ProfVul.h"
#include "ProfielKeuzeRecord.h"
#include "krtest.h"
#include "plat_krlib.h"
#include "plat_krprf.h"

namespace {

// The base fixture's SetUp runs first and its TearDown last, so both MatCache_Wis calls fall
// inside the base fixture's lifetime. The cache call and the norm choice are repeated for every
// test, so none of them leans on what an earlier one left behind.
class ProfielVullen : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        MatCache_Wis();
        KRLIB_SetNormBeton(2);
    }
    void TearDown() override {
        MatCache_Wis();
        krtest::Test::TearDown();
    }
    // Every byte is zero, so a field that a test finds filled was written by the code under test.
    // To show that a field is cleared, a test must first give it another value.
    ProfielKeuzeRecord Leeg() {
        ProfielKeuzeRecord p;
        std::memset(&p, 0, sizeof p);
        return p;
    }
    // A return of 0 does not prove that the name was found: an unknown name answers 0 as well.
    // Tests using this helper therefore have to check the kind or the dimensions too.
    ProfielKeuzeRecord Vul(const char* naam) {
        ProfielKeuzeRecord p = Leeg();
        const STR_PRFDBS_ZOEKFILTER f{-1, -1, 1};
        EXPECT_EQ(ProfRec_VanProfielNaam(naam, &p, nullptr, nullptr, 0, 5, &f, 2), 0);
        return p;
    }
};

// The gtest macros take their arguments by reference, which does not work for a packed field that
// may be misaligned. Returning by value gives them an aligned temporary.
template <class T>
T V(T x) {  // the record is byte-packed: fields are compared as copies
    return x;
}

// The tolerance is a fraction of the expected value, which must not be zero: 1e-3 on an area of
// 5383 mm2 allows about 5.4 mm2 either way.
void Relatief(double waarde, double verwacht, double tol, const char* wat) {
    EXPECT_NEAR(waarde / verwacht, 1.0, tol) << wat << ": " << waarde << " against " << verwacht;
}

TEST_F(ProfielVullen, HeA200FromItsName) {
    const ProfielKeuzeRecord p = Vul("HEA 200");
    // The space typed in the name is gone from the stored name.
    EXPECT_STREQ(p.Naam, "HEA200");
    EXPECT_EQ(V(p.Soort), PRF_HEA);
    // This comparison allows only a few units in the last place. A float 0.19 widened to double is
    // about 2.4e-9 off and would fail, so the height must arrive as a rounded decimal.
    EXPECT_DOUBLE_EQ(V(p.Hoogte), 0.19);
    EXPECT_DOUBLE_EQ(V(p.Breedte), 0.2);
    // EN 10365 with h 190, b 200, tw 6.5, tf 10, r 18 mm:
    // A = 2 x 200 x 10 + 170 x 6.5 + (4 - pi) x 18^2 = 5383 mm2; published Iy 3692 cm4, Iz 1336 cm4,
    // It 20.98 cm4.
    Relatief(V(p.A), 5383e-6, 1e-3, "A");
    Relatief(V(p.Iy), 3692e-8, 3e-3, "Iy");
    Relatief(V(p.Iz), 1336e-8, 3e-3, "Iz");
    Relatief(V(p.It), 20.98e-8, 2e-2, "It");
    EXPECT_NEAR(V(p.Zs), 0.095, 1e-7);  // doubly symmetric: half the height and half the width
    EXPECT_NEAR(V(p.Ys), 0.1, 1e-7);
    EXPECT_NEAR(V(p.tw), 0.0065, 1e-8);
    EXPECT_NEAR(V(p.tf), 0.010, 1e-8);
    EXPECT_EQ(V(p.VormType), 0);
    EXPECT_EQ(V(p.ExcAuto), 1);
    EXPECT_NEAR(V(p.Exc), 0.0, 1e-7);  // b/2 - Ys
    EXPECT_EQ(V(p.MatNr), 0);  // no host model: no material
    EXPECT_DOUBLE_EQ(V(p.RekenBreedte), 0.2);
    EXPECT_FLOAT_EQ(V(p.PlaatBreedte), 0.2f);
    EXPECT_DOUBLE_EQ(V(p.FacIy), KRPRF_BepDefaultBetaD_voor_I(PRF_HEA));
}

TEST_F(ProfielVullen, RectangleAndTubeFromTheirNames) {
    // Unequal sides make a swap of width and height visible, in the dimensions as well as in Iy
    // and Iz.
    const ProfielKeuzeRecord r = Vul("B*H 300*400");
    EXPECT_EQ(V(r.Soort), PRF_B_H);
    EXPECT_DOUBLE_EQ(V(r.Breedte), 0.3);
    EXPECT_DOUBLE_EQ(V(r.Hoogte), 0.4);
    Relatief(V(r.A), 0.12, 1e-6, "A");      // 0.3 x 0.4
    Relatief(V(r.Iy), 0.0016, 1e-6, "Iy");  // 0.3 x 0.4^3 / 12
    Relatief(V(r.Iz), 0.0009, 1e-6, "Iz");  // 0.4 x 0.3^3 / 12
    EXPECT_NEAR(V(r.Zs), 0.2, 1e-7);
    // The name gives the outer diameter and the wall in mm, so the inner diameter is 168.3 - 2 x 8
    // = 152.3.
    const ProfielKeuzeRecord t = Vul("B 168.3/8");
    EXPECT_EQ(V(t.Soort), PRF_BUIS);
    EXPECT_DOUBLE_EQ(V(t.Breedte), 0.1683);
    // A = pi/4 (168.3^2 - 152.3^2) = 4028.8 mm2; I = pi/64 (168.3^4 - 152.3^4) = 1297.3 cm4;
    // It = 2 I for a tube.
    Relatief(V(t.A), 4028.8e-6, 1e-3, "A");
    Relatief(V(t.Iy), 1297.3e-8, 1e-3, "Iy");
    Relatief(V(t.Iz), 1297.3e-8, 1e-3, "Iz");
    Relatief(V(t.It), 2594.6e-8, 1e-3, "It");
}

TEST_F(ProfielVullen, UnknownNameLeavesKindAndShapeZero) {
    ProfielKeuzeRecord p = Leeg();
    // A nonzero start value shows that the zero shape below is really written, not just left over
    // from Leeg.
    p.VormType = 5;
    const STR_PRFDBS_ZOEKFILTER f{-1, -1, 1};
    EXPECT_EQ(ProfRec_VanProfielNaam("GEENPROFIEL", &p, nullptr, nullptr, 0, 5, &f, 2), 0);
    EXPECT_EQ(V(p.Soort), 0);
    EXPECT_EQ(V(p.VormType), 0);
    // Both strip fields started at 0, so their defaults are filled in even when no profile
    // matches.
    EXPECT_DOUBLE_EQ(V(p.StrookBreedte), 1.0);
    EXPECT_DOUBLE_EQ(V(p.StrookFactor), 1.0);
}

// The area is that of a solid b x h rectangle whatever kind is passed, with sizes in metres. Note
// the axes: excy holds half the height and excz half the width. Fields not set here stay zero.
PROFGEG Waarden(uint16_t soort, float b, float h, const char* naam = "PROEF") {
    PROFGEG w{};
    std::snprintf(w.naam, sizeof w.naam, "%s", naam);
    w.tstype = soort;
    w.b = b;
    w.h = h;
    w.a = w.a_gemiddeld = b * h;
    w.excy = h / 2;
    w.excz = b / 2;
    return w;
}

TEST_F(ProfielVullen, HeightsAreRoundedToATenthOfAMillimetre) {
    struct Geval {
        // 300.06 mm goes up to 300.1 and 300.04 mm goes down to 300.0. The tolerance of 1e-12 also
        // rules out a plain widened float, as 0.3f is about 1.2e-8 too large.
        float h;
        double verwacht;
    } gevallen[] = {{0.30006f, 0.3001}, {0.30004f, 0.3}};
    for (const Geval& g : gevallen) {
        ProfielKeuzeRecord p = Leeg();
        const PROFGEG w = Waarden(PRF_STRIP, 0.01f, g.h);
        EXPECT_EQ(ProfRec_VulUitProfGeg(&p, &w, nullptr, nullptr, -1), 0);
        EXPECT_NEAR(V(p.Hoogte), g.verwacht, 1e-12) << g.h;
    }
}

TEST_F(ProfielVullen, FloorElementWidthBelowATenthBecomesOneMetre) {
    struct Geval {
        // The profile itself is 1.2 m wide in all three cases, yet Breedte must follow the
        // calculation width: with 0.05 given, both end at 1.0. The small negative value is
        // replaced in the same way, while 1.2 is kept.
        double reken;
        double verwacht;
    } gevallen[] = {{0.05, 1.0}, {-0.09, 1.0}, {1.2, 1.2}};
    for (const Geval& g : gevallen) {
        ProfielKeuzeRecord p = Leeg();
        p.RekenBreedte = g.reken;
        const PROFGEG w = Waarden(97, 1.2f, 0.2f);
        ProfRec_VulUitProfGeg(&p, &w, nullptr, nullptr, 2);
        EXPECT_DOUBLE_EQ(V(p.RekenBreedte), g.verwacht) << g.reken;
        EXPECT_DOUBLE_EQ(V(p.Breedte), g.verwacht) << g.reken;
        EXPECT_EQ(V(p.MatNr), 3);  // the given index + 1
    }
}

TEST_F(ProfielVullen, KindOneAnswers601WithoutKindShapeOrMaterial) {
    ProfielKeuzeRecord p = Leeg();
    // Material 4 is set beforehand so that the 0 expected below shows a reset.
    p.MatNr = 4;
    const PROFGEG w = Waarden(PRF_BALK, 0.3f, 0.5f);
    EXPECT_EQ(ProfRec_VulUitProfGeg(&p, &w, nullptr, nullptr, -1), 601);
    EXPECT_EQ(V(p.Soort), 0);
    EXPECT_EQ(V(p.VormType), 0);
    EXPECT_EQ(V(p.MatNr), 0);
}

TEST_F(ProfielVullen, CompositeColumnGetsCoverAndReinforcementDefaults) {
    ProfielKeuzeRecord p = Leeg();
    // A cover of 0.5 counts as not filled in and becomes 30, and a steel value of 0 becomes 500.
    p.Dekking = 0.5;
    const PROFGEG w = Waarden(40, 0.2f, 0.2f);
    ProfRec_VulUitProfGeg(&p, &w, nullptr, nullptr, 0);
    EXPECT_DOUBLE_EQ(V(p.Dekking), 30.0);
    EXPECT_DOUBLE_EQ(V(p.Wapeningsstaal), 500.0);
    // The second fill works on the same record: plausible values already present must survive it,
    // so the defaults may not overwrite them.
    p.Dekking = 40;
    p.Wapeningsstaal = 435;
    ProfRec_VulUitProfGeg(&p, &w, nullptr, nullptr, 0);
    EXPECT_DOUBLE_EQ(V(p.Dekking), 40.0);
    EXPECT_DOUBLE_EQ(V(p.Wapeningsstaal), 435.0);
}

TEST_F(ProfielVullen, RectangleInitialisationNamesTheWidthFirst) {
    ProfielKeuzeRecord p = Leeg();
    // The height comes before the width in this call (0.5, then 0.3), and H1 before B1, while the
    // name and Maten put the width first. The name also converts metres to millimetres.
    ProfRec_InitRechthoek(&p, 3, 0.5, 0.3, 0.1, 0.05, 0.0, 0.0);
    EXPECT_STREQ(p.Naam, "B*H 300*500");
    EXPECT_EQ(V(p.Soort), PRF_B_H);
    EXPECT_EQ(V(p.VormType), 3);
    EXPECT_DOUBLE_EQ(V(p.Maten[0]), 0.05);  // B1
    EXPECT_DOUBLE_EQ(V(p.Maten[1]), 0.1);   // H1
}

TEST_F(ProfielVullen, SmallQueries) {
    ProfielKeuzeRecord p = Leeg();
    p.Soort = PRF_HEA;
    int type = -7;
    EXPECT_FLOAT_EQ(ProfRec_RandligPercentage(&p, &type), 50.0f);  // not integrated
    EXPECT_FALSE(ProfRec_IsGeintegreerd(&p));
    p.Soort = PRF_B_H;
    p.VormType = 27;
    EXPECT_TRUE(ProfRec_IsGestapeldeRechthoek(&p));
    MateriaalKeuzeRecord m;
    std::memset(&m, 0, sizeof m);
    // The values 6 and 11 lie just outside the accepted range, 7 and 10 on its two inclusive
    // limits.
    for (int16_t k : {6, 7, 10, 11}) {
        m.MatSoort = k;
        EXPECT_EQ(MatRegel_IsBetonVariant(&m), k >= 7 && k <= 10) << k;
    }
}

TEST_F(ProfielVullen, HollowSectionNameTakesItsProductionMethod) {
    ProfielKeuzeRecord p = Vul("B 168.3/8");
    // Method 2 appends CF to the stored name. An open section such as the HEA below is refused
    // with false.
    EXPECT_TRUE(ProfRec_WijzigBuisKokerNaam(&p, 2));
    EXPECT_STREQ(p.Naam, "B168.3/8CF");
    ProfielKeuzeRecord h = Vul("HEA200");
    EXPECT_FALSE(ProfRec_WijzigBuisKokerNaam(&h, 2));
}

}  // namespace
