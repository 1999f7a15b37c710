// Hollow-section lattice joints: the gap and eccentricity of two braces, and a K gap joint of
// square hollow sections by hand (EN 1993-1-8 Tables 7.10 and 7.12).
#include <cmath>

#include "EN3P18_7.h"
#include "vrb_test.h"
#include "vrbbuisgap.h"
#include "vrbstruct.h"

namespace {

class BuisTest : public vrbtest::VrbTest {
protected:
    // Chord SHS 150 x 8, braces SHS 90 x 5 at 45 and 135 degrees.
    static std::unique_ptr<STR_VERBINDING> KKnoop() {
        auto vrb = Kaal(13);
        vrb->inv.pg[0].h = vrb->inv.pg[0].b = 150;
        for (int i : {1, 2}) {
            vrb->inv.pg[i].h = vrb->inv.pg[i].b = 90;
            vrb->inv.pa[i].Keuze = 1;
        }
        vrb->inv.pa[1].Hoek = 45;
        vrb->inv.pa[2].Hoek = 135;
        return vrb;
    }
};

TEST_F(BuisTest, GapFromEccentricity) {
    auto vrb = KKnoop();
    // e = 0: g = 2 (75 / tan 45 - 45 / sin 45) = 2 (75 - 63.6396) = 22.7208.
    EXPECT_NEAR(KRVRB_BuisVerb_Bep_Gap_via_Exc(vrb.get(), 1, 2, 0, 0), 22.7208f, 1e-3);
    vrb->inv.pa[1].Exc = vrb->inv.pa[2].Exc = 10;
    EXPECT_NEAR(KRVRB_BuisVerb_Bep_Gap(vrb.get(), 1, 2), 42.7208f, 1e-3);
    vrb->inv.alg.VerbType = 12;
    EXPECT_FLOAT_EQ(KRVRB_BuisVerb_Bep_Gap(vrb.get(), 1, 2), 0) << "not a lattice joint";
}

TEST_F(BuisTest, EccentricityFromGap) {
    auto vrb = KKnoop();
    // EN 1993-1-8 5.1.5: e = sin t1 sin t2 / sin(t1 + t2) (h1 / (2 sin t1) + h2 / (2 sin t2) + g) - h0/2
    // = 0.5 (63.6396 + 63.6396 + 40) - 75 = 8.6396.
    EXPECT_NEAR(KRVRB_BuisVerb_Bep_Exc_From_Gap(vrb.get(), 1, 2, 40), 8.6396f, 1e-3);
    EXPECT_NEAR(KRVRB_BuisVerb_Bep_Exc_From_Gap(vrb.get(), 1, 2, 22.7208f), 0, 1e-3);
    // Round trip with unequal angles and heights.
    vrb->inv.pa[2].Hoek = 120;
    vrb->inv.pg[2].h = 70;
    const float e = KRVRB_BuisVerb_Bep_Exc_From_Gap(vrb.get(), 1, 2, 25);
    EXPECT_NEAR(KRVRB_BuisVerb_Bep_Gap_via_Exc(vrb.get(), 1, 2, e, e), 25, 1e-3);
}

TEST_F(BuisTest, KGapJointOfSquareSectionsByHand) {
    const float b0 = 150, t0 = 8, bi = 90, ti = 5, fy = 355, gM5 = 1.0f, s = std::sin(45 * 3.14159265f / 180);
    const float gamma = b0 / (2 * t0);  // 9.375
    // Chord face failure, Table 7.10: 8.9 sqrt(gamma) kn fy0 t0^2 / sin t (b1 + b2) / (2 b0) / gM5
    // = 8.9 3.061862 355 64 / 0.7071068 0.6 = 619133.0 / 0.7071068 0.6 = 525351.8.
    float N = 0;
    int32_t crit = 0, frm = 0;
    EN3_P18_7_5_2_1_Tabel_7_10_KNgap_ChordFaceFailure(b0, t0, bi, bi, s, fy, gM5, gamma, 1.0f, 0, &N, &crit, &frm);
    EXPECT_NEAR(N, 525351.8f, 2.0f);
    // Brace failure, Table 7.12: beff = 10 / (b0/t0) fy0 t0 / (fyi ti) bi = 10/18.75 1.6 90 = 76.8;
    // N = fyi ti (2 hi - 4 ti + bi + beff) / gM5 = 355 5 (180 - 20 + 90 + 76.8) = 580070.
    const float beff = EN3_P18_7_5_2_1_Tabel_7_11_en_7_12_beff(b0, t0, fy, bi, ti, fy);
    EXPECT_NEAR(beff, 76.8f, 1e-3);
    EN3_P18_7_5_2_1_Tabel_7_12_KNgap_BraceFailure(bi, bi, ti, beff, fy, gM5, 0, &N, &crit, &frm);
    EXPECT_NEAR(N, 580070.0f, 1.0f);
}

}  // namespace
