// Deflection of beams and horizontal displacement of columns per combination type, against the
// limits of the national annex.
#include "StlDoorbuiging.h"
#include "plat_krbel.h"
#include "stl_staaf.h"
#include "stl_test.h"

namespace {

class DeflectionTest : public stltest::StlTest {
protected:
    // A simply supported beam of 6 m whose combination types 2 (index 1, taken first) and 3
    // (index 2) deflect at mid-span; limits of the Dutch annex, condition 2 (final 0.004,
    // additional 0.003 of the span).
    STR_STL_DOORBUIGING Ligger(float uType2, float uType3, float xExtreem = 3000.0f) {
        STR_STL_DOORBUIGING d;
        KRSTL_Init_Drb(&d);
        d.veldlengte = L;
        d.iKombTypeIndex = 1;
        d.eKeuzeToetsingScheefstand = 0;
        for (int k : {1, 2}) {
            const float u = k == 1 ? uType2 : uType3;
            d.u[k].zakking[1] = d.u[k].zakking[2] = u;
            d.u[k].plaats[1] = xExtreem;
            d.u[k].plaats[2] = L / 2;
            d.u[k].plaats[3] = L;
        }
        EXPECT_EQ(NA3_P11_7_2_1_h1(2, &d.toel_eind_doorb, &d.toel_bijk_doorb), 1);
        d.toel_tot_doorb = d.toel_eind_doorb;
        return d;
    }
    static constexpr float L = 6000.0f;
};

TEST_F(DeflectionTest, BeamBeyondItsLimitsFailsWithTheRatiosOfTheSpan) {
    // Total -30 mm, of which -10 mm before the finishes: final -30 / 6000 = -0.005 (limit 0.004),
    // additional -20 / 6000 = -0.00333 (limit 0.003).
    STR_STL_DOORBUIGING d = Ligger(-30.0f, -10.0f);
    KRSTL_Toets_Doorb(nullptr, nullptr, nullptr, nullptr, nullptr, &d);
    EXPECT_FLOAT_EQ(d.u_eind, -30.0f);
    EXPECT_FLOAT_EQ(d.verh_u_eind, -0.005f);
    EXPECT_EQ(d.eind_voldoet, 0);
    EXPECT_FLOAT_EQ(d.u_bij, -20.0f);
    EXPECT_NEAR(d.verh_u_bij, -20.0f / 6000.0f, 1e-7f);
    EXPECT_EQ(d.bijk_voldoet, 0);
    EXPECT_EQ(d.eMtgTypeToetsing_eind, 1);
    EXPECT_FLOAT_EQ(d.faktor_eind, 1.0f);
    EXPECT_FLOAT_EQ(d.u[1].zakking_org[2], -30.0f) << "the deflections before any castellated extra";

    // Within the limits: -18 mm of which -6 mm before: 0.003 and 0.002.
    d = Ligger(-18.0f, -6.0f);
    KRSTL_Toets_Doorb(nullptr, nullptr, nullptr, nullptr, nullptr, &d);
    EXPECT_EQ(d.eind_voldoet, 1);
    EXPECT_EQ(d.bijk_voldoet, 1);
}

TEST_F(DeflectionTest, CamberAndSecondOrderFactor) {
    struct Geval {
        float n, zeeg;
        float eind;  // expected final deflection: (-20 n/(n-1)) - camber
    } gevallen[] = {{1.0001f, 0.0f, -20.0f}, {5.0f, 0.0f, -25.0f}, {1.0f, -8.0f, -12.0f}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << "n " << g.n << ", camber " << g.zeeg);
        STR_STL_DOORBUIGING d = Ligger(-20.0f, -5.0f);
        d.n = g.n;
        d.u_zeeg = g.zeeg;
        KRSTL_Bep_Doorb_Ligger(&d);
        EXPECT_FLOAT_EQ(d.u_eind, g.eind);
    }
}

TEST_F(DeflectionTest, ExtremePositionNearASupportIsIgnored) {
    // The extreme deflection sits at 0.005 L: only the middle one (-12 mm) counts.
    STR_STL_DOORBUIGING d = Ligger(-12.0f, 0.0f, 0.005f * L);
    d.u[1].zakking[1] = -40.0f;
    KRSTL_Bep_Doorb_Ligger(&d);
    EXPECT_FLOAT_EQ(d.u_eind, -12.0f);
    // At mid-span both count and the larger wins.
    d = Ligger(-12.0f, 0.0f, 0.5f * L);
    d.u[1].zakking[1] = -40.0f;
    KRSTL_Bep_Doorb_Ligger(&d);
    EXPECT_FLOAT_EQ(d.u_eind, -40.0f);
}

TEST_F(DeflectionTest, SwayOfACantileverGovernsOverTwiceTheSpan) {
    // The end goes down 30 mm and the span follows the chord (-15 mm at mid-span): no deflection
    // against the chord, so the end difference governs, over twice the span.
    STR_STL_DOORBUIGING d = Ligger(-15.0f, 0.0f);
    d.eKeuzeToetsingScheefstand = 1;
    d.u[1].zakking[3] = -30.0f;
    KRSTL_Bep_Doorb_Ligger(&d);
    EXPECT_EQ(d.eMtgTypeToetsing_eind, 2);
    EXPECT_FLOAT_EQ(d.faktor_eind, 2.0f);
    EXPECT_FLOAT_EQ(d.u_eind, -30.0f);
    EXPECT_FLOAT_EQ(d.verh_u_eind, -30.0f / 12000.0f);
    EXPECT_EQ(d.eind_voldoet, 1) << "0.0025 is within 0.004";
    // With the sway check off the sway counts 0: the deflection governs (code 1, factor 1).
    d = Ligger(-15.0f, 0.0f);
    d.u[1].zakking[3] = -30.0f;
    KRSTL_Bep_Doorb_Ligger(&d);
    EXPECT_EQ(d.eMtgTypeToetsing_eind, 1);
    EXPECT_FLOAT_EQ(d.faktor_eind, 1.0f);
    EXPECT_FLOAT_EQ(d.u_eind, 0.0f);
    // With an overhang on the left only the camber belongs to the start and enters the sway.
    d = Ligger(-15.0f, 0.0f);
    d.eKeuzeToetsingScheefstand = 1;
    d.u[1].zakking[3] = -30.0f;
    d.overstek_links = 1;
    d.u_zeeg = -5.0f;
    KRSTL_Bep_Doorb_Ligger(&d);
    EXPECT_EQ(d.eMtgTypeToetsing_eind, 2);
    EXPECT_FLOAT_EQ(d.u_eind, -25.0f);
}

TEST_F(DeflectionTest, ColumnDisplacementAsHeightOverDisplacement) {
    struct Geval {
        float verpl;   // top displacement of combination index 0
        float verh;    // expected h / u
        int32_t voldoet;
    } gevallen[] = {{0.0f, 9999.0f, 1}, {10.0f, 400.0f, 1}, {-10.0f, 400.0f, 1}, {20.0f, 200.0f, 0}};
    float portaal = 0, eenlaags = 0, perVerdieping = 0, totaal = 0;
    ASSERT_EQ(NA3_P11_7_2_2_h1(&portaal, &eenlaags, &perVerdieping, &totaal), 1);
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.verpl);
        STR_STL_DOORBUIGING d;
        KRSTL_Init_Drb(&d);
        d.veldlengte = 4000.0f;
        d.toel_hor_doorb = eenlaags;  // h/300
        d.toel_hor_verpl = eenlaags;
        d.u[0].zakking[3] = g.verpl;
        d.u[0].plaats[3] = 4000.0f;
        KRSTL_Toets_HorVerpl(nullptr, nullptr, nullptr, nullptr, nullptr, &d);
        EXPECT_FLOAT_EQ(d.verh_u_eind, g.verh);
        EXPECT_EQ(d.eind_voldoet, g.voldoet);
        EXPECT_EQ(d.bijk_voldoet, 1);
    }
}

}  // namespace
