// The rotational stiffness of a column base plate, EN 1993-1-8 6.3.4 with Tables 6.11 and 6.12.
#include <gtest/gtest.h>

#include <cmath>

#include "vrb_moment.h"
#include "vrbstijf.h"

namespace vrbtest {
namespace {

class VoetplaatStijfheidTest : public MomentTest {};

// Table 6.12: z = 200 + 150 = 350, S = E z^2 / (mu (1/kT + 1/kC)) = 210000 x 350^2 / 0.3 = 8.575e10.
// With NEd = 500 kN: e = 100e6 / 500e3 = 200, ek = (150 x 10 - 200 x 5) / 15 = 33.333, S e / (e + ek)
// = 7.35e10; a normal force below 0.05 keeps the factor 1.
TEST_F(VoetplaatStijfheidTest, Table612) {
    struct Geval {
        float NEd;
        double S;
    };
    for (const Geval& g : {Geval{0.0f, 8.575e10}, Geval{0.049f, 8.575e10}, Geval{500e3f, 7.35e10}}) {
        SCOPED_TRACE(g.NEd);
        EXPECT_NEAR(EN3_P18_6_3_4_Tabel_6_12(100e6f, g.NEd, 1.0f, 210000, 200, 150, 5, 10), g.S, g.S * 1e-5);
    }
}

// A base plate under an HE 300 A column (h 290, tf 14) without anchor rows in tension: the whole
// concrete area 400 x 300 in compression, Ec 30000. k13 = 30000 sqrt(400 x 300) / (1.275 x 210000)
// = 38.8135; kT = kC = k13 and zT = zC = (290 - 14) / 2 = 138, so Sj,ini = 210000 x 276^2 /
// (2 / 38.8135) = 3.10449e11 and at Mj,Rd (mu = 1.5^2.7 for psi 2.7) 1.03883e11.
TEST_F(VoetplaatStijfheidTest, BasePlateWithoutAnchorRowsInTension) {
    STR_VERBINDING* vrb = Record(1);
    ASSERT_NE(vrb, nullptr);
    STR_VERBINDING_INVOER& inv = vrb->inv;
    Zijde(vrb, 2, 3);
    inv.pa[1].eMomentRichting = -1;
    Kolom(inv.pg[1]);
    inv.pg4[1] = inv.pg[1];
    inv.mg[1].fyd_kwaliteit = 235;
    inv.mg[1].Gamma_M0 = 1;
    inv.alg.EStaal = 210000;
    inv.prg.EBeton = 30000;
    inv.plt[0].Keuze = 1;
    inv.plt[0].h = 500;
    inv.plt[0].b = 400;
    inv.plt[0].t = 25;
    vrb->rvt.nBeton = 1;
    vrb->rvt.HoogteBeton[0] = 400;
    vrb->rvt.BreedteBeton[0] = 300;
    vrb->rvt.PlaatsNeutraleLijn = 1000;
    vrb->rsm[0].M_vud = 50e6f;
    KRVRB_BepStijfheid(vrb, 2);
    const STR_RES_STIJFHEID& rst = vrb->rst[0];
    EXPECT_NEAR(rst.C_vd[2], 3.10449e11, 3.10449e11 * 1e-4);
    EXPECT_NEAR(rst.C_vd[0], 1.03883e11, 1.03883e11 * 1e-4);
    EXPECT_NEAR(rst.Rij[0].h, 276, 1e-3);
    EXPECT_NEAR(rst.Rij[0].K[13], 38.8135, 1e-3);
    EXPECT_EQ(rst.Rij[0].iBzwCrit[13], 13);
    EXPECT_EQ(rst.Rij[0].iBzwCrit[15], 15);
    EXPECT_EQ(rst.Rij[0].iBzwCrit[1], 0);
    EXPECT_EQ(rst.MaatgKrit[0], 13);
    EXPECT_NEAR(rst.Rij[0].Perc[13], 100, 1e-3);
    EXPECT_NEAR(rst.Phi[0], 50e6 / 1.03883e11, 1e-7);
}

}  // namespace
}  // namespace vrbtest
