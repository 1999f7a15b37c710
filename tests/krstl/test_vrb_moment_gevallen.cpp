// Moment connections read from their files and calculated as the host does, against the values an
// independent hand computation to EN 1993-1-8 gives: the column web in compression under the
// column's normal force (6.2.6.2(2)) and with the width of (6.11), and a splice whose top row
// exceeds the limit of 6.2.7.2(9).
#include <gtest/gtest.h>

#include "krtest.h"
#include "vrb_file_test.h"
#include "vrbmomhulp.h"
#include "vrbtoets.h"

namespace vrbtest {
namespace {

class MomentGevalTest : public VrbFileTest {
protected:
    void SetUp() override {
        VrbFileTest::SetUp();
        KRVRB_HerstelRekenFuncties();
    }
    STR_VERBINDING* Geval(const char* naam) { return Bereken(krtest::FixturePath(std::string("vrb/") + naam)); }
};

// Welded IPE 360 on HE 300 A (S235), the column below under N = -2200 kN, M_Ed 80 kNm. 6.2.6.2(2):
// sigma_com,Ed = 2200e3 / 11250 = 195.6 > 0.7 x 235, k_wc = 1.7 - 195.6 / 235 = 0.868; b_eff 240.3,
// omega 0.848, lambda_p 0.820, rho 0.922: F_c,wc,Rd = 325.9 kN, M_j,Rd = F_c z = 113.2 kNm.
TEST_F(MomentGevalTest, ColumnWebUnderTheColumnsCompression) {
    STR_VERBINDING* vrb = Geval("kolomlijf_normaalkracht.vrb");
    ASSERT_NE(vrb, nullptr);
    const STR_RES_MOMENT& rsm = vrb->rsm[0];
    EXPECT_NEAR(rsm.kwc, 0.868, 0.002);
    EXPECT_NEAR(rsm.FplLijfDP.Fcap, 325.9e3, 325.9e3 * 0.002);
    EXPECT_NEAR(rsm.M_vud, 113.2e6, 113.2e6 * 0.002);
}

// Flush end plate IPE 300 on HE 200 A (a_f 6, t_p 20, the plate ending at the beam's flange).
// (6.11) with s_p = t_p (6.2.6.2(1)): b_eff,c,wc = 10.7 + 2 sqrt 2 x 6 + 5 (10 + 18) + 20 = 187.7;
// omega 0.793, rho 0.969: F_c,wc,Rd = 220.2 kN.
TEST_F(MomentGevalTest, ColumnWebWidthOfAFlushEndPlate) {
    STR_VERBINDING* vrb = Geval("kolomlijf_beff.vrb");
    ASSERT_NE(vrb, nullptr);
    const STR_RES_MOMENT& rsm = vrb->rsm[0];
    EXPECT_NEAR(rsm.FddLijfZijdeDP[Vrb_DrukIndex(vrb->inv.pa[1].eMomentRichting)].bef, 187.7, 0.1);
    EXPECT_NEAR(rsm.FplLijfDP.Fcap, 220.2e3, 220.2e3 * 0.002);
}

// Splice IPE 300 with end plates 340 x 160 x 20, 2 rows of 2 M20 8.8 at lever arms 254.65 and
// 49.65, M_Ed 40 kNm. Row 1 reaches mode 3, 2 x 141.12 = 282.2 kN, above 1.8 F_t,Rd = 254.0 kN:
// 6.2.7.2(9) keeps it and holds row 2 to 282.2 x 49.65 / 254.65 = 55.0 kN: M_j,Rd = 74.59 kNm.
TEST_F(MomentGevalTest, SpliceRowAboveTheLimitKeepsItsResistance) {
    STR_VERBINDING* vrb = Geval("stuik_t20.vrb");
    ASSERT_NE(vrb, nullptr);
    for (int s = 0; s < 2; ++s) {
        const STR_RES_MOMENT& rsm = vrb->rsm[s];
        EXPECT_NEAR(rsm.FTD[0], 282.24e3, 282.24e3 * 0.002) << s;
        EXPECT_NEAR(rsm.FTD[1], 55.0e3, 55.0e3 * 0.003) << s;
        EXPECT_NEAR(rsm.M_vud, 74.59e6, 74.59e6 * 0.002) << s;
    }
}

// The same welded IPE 360 on HE 300 A with the column below under N -1500 kN and My 100 kNm
// (hand check): 6.2.6.2(2) takes sigma_com,Ed in the web at the root of the radius, z = 145 - 14 -
// 27 = 104: 1500e3 / 11253 + 100e6 x 104 / 18263e4 = 133.3 + 56.9 = 190.2 N/mm² (not the flange's
// 208.9); k_wc = 1.7 - 190.2 / 235 = 0.890, F_c,wc,Rd = 375.4 x 0.890 = 334.3 kN, M_j,Rd = 334.3 x
// 0.3473 = 116.1 kNm.
TEST_F(MomentGevalTest, ColumnWebStressAtTheRootOfTheRadius) {
    STR_VERBINDING* vrb = Geval("naast/kwc_moment.vrb");
    ASSERT_NE(vrb, nullptr);
    const STR_RES_MOMENT& rsm = vrb->rsm[0];
    EXPECT_NEAR(rsm.SigmaNdLijf[Vrb_DrukIndex(vrb->inv.pa[1].eMomentRichting)], 190.2, 0.2);
    EXPECT_NEAR(rsm.kwc, 0.890, 0.002);
    EXPECT_NEAR(rsm.FplLijfDP.Fcap, 334.3e3, 334.3e3 * 0.002);
    EXPECT_NEAR(rsm.M_vud, 116.1e6, 116.1e6 * 0.002);
}

// Rows held by 6.2.7.2(9) are named by that limit, not by their T-stub (hand check): the splice
// IPE 300 (row 1 282.2 kN above 1.8 x 141.1 = 254.0, row 2 held to 55.0 kN); the flush end plate on
// an HE 300 B (row at h 244.65: its column-flange T-stub, m 32.9, l_eff,1 = 2 pi m = 206.72, has
// L_b* = 8.8 x 32.9^3 x 245 / (206.72 x 19^3) = 54.2 < L_b = 6.25 + 19 + 25 + 9 = 59.25, so no
// prying: 2 M_pl,1 / m = 0.5 x 206.72 x 19^2 x 235 / 32.9 = 266.5 kN, still above 254.0; the row at
// 54.65 held to 266.5 x 54.65 / 244.65 = 59.53 kN); the IPE 360 splice with the tension at the top (row at h 303.65 323.0 kN above 1.8 x 176.4 =
// 317.5, the rows at 123.65 and 43.65 held to 131.5 and 46.43 kN). The rows keep their own criterion.
TEST_F(MomentGevalTest, RowsHeldByTheLimitAreNamedByIt) {
    constexpr int32_t kGrens = 9;  // "Grens van art. 6.2.7.2(9)"
    struct Rij {
        const char* bestand;
        int rij;  // 0-based, from the plate's bottom
        double F;
        int vrij;  // a row that keeps its own resistance
    } gevallen[] = {
        {"stuik_t20.vrb", 1, 55.03e3, 0},
        {"naast/rij_kolom.vrb", 0, 59.53e3, 1},
        {"naast/rij_omgekeerd.vrb", 1, 131.5e3, 2},
        {"naast/rij_omgekeerd.vrb", 0, 46.43e3, 2},
    };
    for (const Rij& g : gevallen) {
        STR_VERBINDING* vrb = Geval(g.bestand);
        ASSERT_NE(vrb, nullptr) << g.bestand;
        const STR_RES_MOMENT& rsm = vrb->rsm[0];
        EXPECT_NEAR(rsm.FTD[g.rij], g.F, g.F * 0.003) << g.bestand;
        EXPECT_EQ(rsm.MaatgBezwCritRij[g.rij], kGrens) << g.bestand;
        EXPECT_NE(rsm.MaatgBezwCritRij[g.vrij], kGrens) << g.bestand;
    }
}

}  // namespace
}  // namespace vrbtest
