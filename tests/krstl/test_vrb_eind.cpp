// Whole connections through the calculation driver with the calculations of the library: the
// bolted extended end plate and the welded joint of the moment fixture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "vrb_eind.h"
#include "vrbtoets.h"

namespace vrbtest {
namespace {

// The extended end plate of the hand computation in the moment tests (EN 1993-1-8): row 3 212008 N
// (end plate, mode 2), column web buckling limits the sum to 395787 N, row 2 183779 N, row 1 none,
// criterion 15, Mj,Rd = 153.379e6 Nmm; Sj,ini = 4.99035e10 Nmm/rad (k3 and k4 with the smallest
// column-flange length of each row, 184.55, k5 with the smallest end-plate length, Table 6.11),
// at Mj,Rd Sj,ini / 1.5^2.7.
TEST_F(EindTest, BoltedExtendedEndPlate) {
    STR_VERBINDING* vrb = Knoop(1);
    ASSERT_NE(vrb, nullptr);
    KRVRB_BerekeningVerbinding(vrb, nullptr, 0, 0);
    const int16_t fout = Blokkerend(vrb);
    ASSERT_EQ(fout, 0) << "message " << vrb->stat[fout > 0 ? fout - 1 : 0].Melding << " part "
                       << vrb->stat[fout > 0 ? fout - 1 : 0].Onderdeel;
    EXPECT_EQ(vrb->inv.pa[1].eMomentRichting, -1);
    const STR_RES_MOMENT& rsm = vrb->rsm[0];
    EXPECT_NEAR(rsm.M_vud, 153.379e6, 153.379e6 * 0.01);
    EXPECT_EQ(rsm.MaatgKrit, 15);
    EXPECT_NEAR(rsm.FTD[2], 212008, 212008 * 0.01);
    EXPECT_NEAR(rsm.FTD[1], 183779, 183779 * 0.01);
    EXPECT_NEAR(vrb->rst[0].C_vd[2], 4.99035e10, 4.99035e10 * 0.005);
    EXPECT_NEAR(vrb->rst[0].C_vd[0], 4.99035e10 / std::pow(1.5, 2.7), 4.99035e10 * 0.005);
    // The welds were designed for the moment of the side.
    EXPECT_GT(rsm.Mlas, 0.0f);
    int16_t pos = 0;
    KRVRB_ZoekStatus(vrb, 1, 131, 18, 2, -1, -1, -1, -1, -1, -1, &pos);
    EXPECT_GT(pos, 0) << "the flange weld of the end plate was checked";
}

// The same joint welded (flange welds a 8): the beam flanges 386.5 apart. By hand (EN 1993-1-8):
// - column web in compression, 6.2.6.2: beff = 13.5 + 2 sqrt 2 x 8 + 5 (14 + 27) = 241.127, omega1
//   with 241.127 x 8.5 / 3725 = 0.55023: 0.847097, Fc,wc = 0.847097 x 241.127 x 8.5 x 235 = 408008;
//   lambda_p = 0.932 sqrt(241.127 x 208 x 235 / (210000 x 8.5^2)) = 0.821440, rho 0.920974: 375765;
// - column web in tension, 6.2.6.3(3): for a welded joint the same width as in compression, 408008;
// - column flange, 6.2.6.4.3: beff = tw + 2 r + 7 k tfc = 160.5: 160.5 x 13.5 x 235 = 509186;
// - the beam web of a welded joint: Wpl fy / 386.5 = 794683;
// so the web buckling governs (criterion 15): Mj,Rd = 375765 x 386.5 = 145.233e6 Nmm.
TEST_F(EindTest, WeldedJoint) {
    STR_VERBINDING* vrb = Knoop(2);
    ASSERT_NE(vrb, nullptr);
    KRVRB_BerekeningVerbinding(vrb, nullptr, 0, 0);
    const int16_t fout = Blokkerend(vrb);
    ASSERT_EQ(fout, 0) << "message " << vrb->stat[fout > 0 ? fout - 1 : 0].Melding << " part "
                       << vrb->stat[fout > 0 ? fout - 1 : 0].Onderdeel;
    const STR_RES_MOMENT& rsm = vrb->rsm[0];
    EXPECT_NEAR(rsm.h[0], 386.5, 0.01);
    EXPECT_NEAR(rsm.FtdLijfDP.Fcap, 408008, 408008 * 0.01);
    EXPECT_NEAR(rsm.FtdFlensDP.Fcap, 509186, 509186 * 0.01);
    EXPECT_NEAR(rsm.FtdLijfEP.Fcap, 794683, 794683 * 0.01);
    // The beam flange comes from the member check of the beam section; it does not govern.
    EXPECT_GT(rsm.FddLijfEP.Fcap, 375765);
    EXPECT_NEAR(rsm.FddLijfDP.Fcap, 408008, 408008 * 0.01);
    EXPECT_NEAR(rsm.FplLijfDP.Fcap, 375765, 375765 * 0.01);
    EXPECT_EQ(rsm.MaatgKrit, 15);
    EXPECT_NEAR(rsm.M_vud, 145.233e6, 145.233e6 * 0.01);
    EXPECT_GT(vrb->rst[0].C_vd[2], 0.0f) << "a welded side has its stiffness too";
    EXPECT_GT(rsm.Mlas, 0.0f);
}

}  // namespace
}  // namespace vrbtest
