// The haunch, end-plate, cover-plate and column-stiffener rules of a moment joint and the
// dimension checks of the reinforcements, on the joint of the moment fixture (HE 300 A column,
// IPE 400 beam, S235).
#include <gtest/gtest.h>

#include <cmath>

#include "vrb_moment.h"
#include "vrbgids.h"
#include "vrbstatus.h"

namespace vrbtest {
namespace {

class GidsTest : public MomentTest {
protected:
    static const STR_VRB_STATUS* Vind(const STR_VERBINDING* vrb, int32_t melding) {
        int16_t pos = 0;
        KRVRB_ZoekStatus(vrb, 1, melding, -1, -1, -1, -1, -1, -1, -1, -1, &pos);
        return pos > 0 ? &vrb->stat[pos - 1] : nullptr;
    }
    static int Aantal(const STR_VERBINDING* vrb) { return Vrb_AantalStatus(vrb); }

    // The welded right beam with a bottom haunch of kind `soort`, 300 high, 600 long, 8 thick,
    // tension at the top (compression at the haunch).
    STR_VERBINDING* Gelast(int32_t soort) {
        STR_VERBINDING* vrb = Verbinding(1);
        if (!vrb) return nullptr;
        vrb->inv.pa[1].Methode = 2;
        vrb->inv.alg.EStaal = 210000;
        vrb->inv.kra_cur.kra[1].fM[0] = 100e6f;
        STR_KONSOLE& k = vrb->inv.kon[1][0];
        k.Keuze = soort;
        k.h = 300;
        k.l = 600;
        k.tw = 8;
        k.b = 180;
        k.tf = 12;
        k.fyd_kwal = k.fyd_reken = 235;
        k.las_we = k.las_wf = k.las_fw = {4, 3, 3};
        return vrb;
    }
};

// Horizontal IPE 400 with a 300 x 600 web haunch at the compression side, welded to the column.
// |cot theta| = 600 / 300 = 2; Mel = 235 x 1.156e6 = 271.66e6.
// - web buckling at the toe (EN 1993-1-8 6.2.6.2 (6.9) on the beam web): bef = 2 x 150 + 5 (13.5 + 21)
//   = 472.5; a = tan theta tf b / (bef tw) = 0.5 x 2430 / 4063.5 = 0.29900; d_w = 400 - 2 (13.5 + 21)
//   = 331, lambda_p = 0.932 sqrt(472.5 x 331 x 235 / (210000 x 8.6^2)) = 1.43369, rho = 0.60020;
//   s a = rho k_wc(s): rho / a = 2.007 > 0.7, 1.7 rho / (a + rho) = 1.135 > 1, so the web stress is
//   f_y, k_wc 0.7: s = 0.7 rho / a = 1.40512, 1.40512 Mel = 381.72e6 (the web's yield resistance
//   alone, without rho and k_wc, gave 908.55e6);
// - web yielding only for a haunch with a carrying flange: 1e15;
// - tension-zone shear of a welded side: Wpl fy = 1.307e6 x 235 = 307.145e6, the smallest;
// - since one of the first three lies below 5e14 the combination does not apply: 1e15.
// The flange force at the compression flange: M = 100e6 turned for the bottom flange, over
// h - tf = 386.5: -258732.
TEST_F(GidsTest, MomentAtTheHaunchToe) {
    STR_VERBINDING* vrb = Gelast(1);
    ASSERT_NE(vrb, nullptr);
    SB_88_106_FRM_3_2(vrb, 2);
    const STR_RES_MOMENT& rsm = vrb->rsm[0];
    EXPECT_NEAR(rsm.FplLijfConEP.Fcap, 381.72e6, 381.72e6 * 1e-4);
    EXPECT_NEAR(rsm.FplLijfConEP.bef, 472.5, 1e-3);
    EXPECT_EQ(rsm.FplLijfConEP.frm, 40701);
    EXPECT_EQ(rsm.FplLijfConEP.mech, 33);
    EXPECT_EQ(rsm.FddLijfConEP.Fcap, 1e15f);
    EXPECT_NEAR(rsm.FvdLijfConTrekzoneEP.Fcap, 307.145e6, 307.145e6 * 1e-4);
    EXPECT_EQ(rsm.FddCombConEP.Fcap, 1e15f);
    EXPECT_NEAR(rsm.Mc, 307.145e6, 307.145e6 * 1e-4);
    EXPECT_EQ(rsm.Mc_Formule, 31);
    EXPECT_NEAR(rsm.Fsd_tfb[1], -258732, 1);

    // A full beam stiffener takes the buckling of the beam web away.
    vrb->inv.lsch[0].Keuze = 1;
    SB_88_106_FRM_3_2(vrb, 2);
    EXPECT_EQ(rsm.FplLijfConEP.Fcap, 1e15f);
}

// A haunch with flange (kind 2, flange 180 x 12) on the welded IPE 400: the beam web at the toe takes
// the haunch flange's force across it, s f_y tf b tan theta at s = M / Mel, against k_wc rho bef tw f_y
// (EN 1993-1-8 6.2.6.2 (6.9), k_wc of 6.2.6.2(2) at the web stress s f_y, at most f_y).
// bef = 5 (13.5 + 21) + 12 = 184.5, beta = 2430 / (184.5 x 8.6) = 1.53148; lambda_p = 0.932 sqrt(184.5
// x 331 x 235 / (210000 x 8.6^2)) = 0.89589, rho = 0.86703.
// - l 600, tan theta 0.5, a = 0.76574: yielding by the sheet 1.25 / (a + 0.5) = 0.98756 lies in the
//   band s > 0.9 where 1.25 - 0.5 s exceeds k_wc = 1.7 - s: the clause's 1.7 / (a + 1) = 0.96277,
//   261.55e6; buckling 1.7 rho / (a + rho) = 0.90273, 245.24e6 (the yield resistance alone 1 / a:
//   354.77e6); the smallest (Wpl fy 307.145e6 for the tension zone), Mc criterion 33.
// - l 200, tan theta 1.5, a = 2.29722: the sheet's 1.25 / (a + 0.5) = 0.44687 lies below 0.5, where
//   its factor is above 1: the clause's 1 / a = 0.43531, 118.26e6; buckling rho / a = 0.37742,
//   102.53e6.
TEST_F(GidsTest, BeamWebAtTheToeOfAHaunchWithFlange) {
    struct Geval {
        float l, vloei, plooi;
    };
    for (const Geval g : {Geval{600, 261.55e6f, 245.24e6f}, Geval{200, 118.26e6f, 102.53e6f}}) {
        SCOPED_TRACE(g.l);
        STR_VERBINDING* vrb = Gelast(2);
        ASSERT_NE(vrb, nullptr);
        vrb->inv.kon[1][0].l = g.l;
        SB_88_106_FRM_3_2(vrb, 2);
        const STR_RES_MOMENT& rsm = vrb->rsm[0];
        EXPECT_NEAR(rsm.FddLijfConEP.bef, 184.5, 1e-3);
        EXPECT_NEAR(rsm.FddLijfConEP.Fcap, g.vloei, g.vloei * 2e-4);
        EXPECT_NEAR(rsm.FplLijfConEP.Fcap, g.plooi, g.plooi * 2e-4);
        EXPECT_NEAR(rsm.Mc, g.plooi, g.plooi * 2e-4);
        EXPECT_EQ(rsm.Mc_Formule, 33);
    }
}

// A bolted side without rows: nothing is written.
TEST_F(GidsTest, BoltedSideWithoutRowsWritesNothing) {
    STR_VERBINDING* vrb = Verbinding(1);
    ASSERT_NE(vrb, nullptr);
    vrb->inv.btp[0][0].NRij = 0;
    vrb->inv.kon[1][0].Keuze = 1;
    vrb->rsm[0].Mc = -1;
    SB_88_106_FRM_3_2(vrb, 2);
    EXPECT_EQ(vrb->rsm[0].Mc, -1);
    SB_88_106_FRM_5_1(vrb, 2);
    EXPECT_EQ(Aantal(vrb), 0);
}

// Compression-side web haunch (5.4 A), r = Mc / Mel = Wpl / W = 1.307 / 1.156 = 1.130623:
// t1 = r B tf / (cos^2 theta dz) = 1.130623 x 180 x 13.5 / (0.8 x 150) = 22.895; t2 = cos theta h / 9
// = 0.894427 x 300 / 9 = 29.814 (class 1 outstand of S235); the haunch web of 8 fails. The web
// welds need at least r B tf / (1.65 l) = 2.775. Kind 3: no thickness from the haunch (the beam web
// 8.6), and the flange plate of 12 x 180 against 8 and 5 x 8.
TEST_F(GidsTest, CompressionSideWebHaunch) {
    STR_VERBINDING* vrb = Gelast(1);
    ASSERT_NE(vrb, nullptr);
    SB_88_106_FRM_3_2(vrb, 2);
    SB_88_106_FRM_5_4_A(vrb, 2);
    const STR_VRB_STATUS* dikte = Vind(vrb, 132);
    ASSERT_NE(dikte, nullptr);
    EXPECT_NEAR(dikte->Min, 29.814, 29.814 * 2e-3);  // limits are kept to three figures
    EXPECT_EQ(dikte->Waarde, 8.0f);
    EXPECT_EQ(dikte->Onderdeel, 16);
    EXPECT_EQ(dikte->BovOnd, 2);
    EXPECT_EQ(dikte->Formule, 40704);
    const STR_VRB_STATUS* las = Vind(vrb, 133);
    ASSERT_NE(las, nullptr);
    EXPECT_GE(las->Min, 2.775f - 1e-3f);
    EXPECT_EQ(Vind(vrb, 355), nullptr);

    STR_VERBINDING* v3 = Gelast(3);
    ASSERT_NE(v3, nullptr);
    SB_88_106_FRM_3_2(v3, 2);
    SB_88_106_FRM_5_4_A(v3, 2);
    ASSERT_NE(Vind(v3, 132), nullptr);
    EXPECT_NEAR(Vind(v3, 132)->Min, 8.6, 1e-4);
    ASSERT_NE(Vind(v3, 355), nullptr);
    EXPECT_EQ(Vind(v3, 355)->Min, 8.0f);
    EXPECT_EQ(Vind(v3, 355)->Waarde, 12.0f);
    ASSERT_NE(Vind(v3, 356), nullptr);
    EXPECT_EQ(Vind(v3, 356)->Min, 40.0f);
    EXPECT_EQ(Vind(v3, 356)->Onderdeel, 62);
}

// A cover plate on one side only cannot be checked by 5.2 A: message 163 and nothing else; a row
// without force under the plate gives message 165 with priority 1, and the thickness check runs.
TEST_F(GidsTest, CoverPlateAtTheTensionSide) {
    STR_VERBINDING* vrb = Verbinding(1);
    ASSERT_NE(vrb, nullptr);
    STR_AFDEKPLAAT& afd = vrb->inv.afd;
    afd.Keuze = 2;
    afd.BovOnd = 1;
    afd.b = 200;
    afd.t = 15;
    afd.fyd_kwal = afd.fyd_reken = 235;
    SB_88_106_FRM_5_2_A(vrb, 2);
    ASSERT_EQ(Aantal(vrb), 1);
    EXPECT_EQ(vrb->stat[0].Melding, 163);
    EXPECT_EQ(vrb->stat[0].Formule, 40714);

    STR_VERBINDING* v2 = Verbinding(1);
    ASSERT_NE(v2, nullptr);
    v2->inv.afd = afd;
    v2->inv.afd.Keuze = 1;
    SB_88_106_FRM_5_2_A(v2, 2);
    ASSERT_NE(Vind(v2, 165), nullptr);
    EXPECT_EQ(Vind(v2, 165)->Prioriteit, 1);
    ASSERT_NE(Vind(v2, 112), nullptr);
    EXPECT_EQ(Vind(v2, 112)->Waarde, 15.0f);
    EXPECT_EQ(Vind(v2, 112)->Min, 0.0f);
}

// Tension-side column stiffener (5.5), three rows walked from the top (tension) down. Row records
// of the column flange m1 40, e 50, m2 30: FV = 40 / 70 (m1 / (m1 + e) is not above 0.5), width
// min(4 x 30, 2 x 80, 2 x 100) = 120.
// - The stiffener at the top row, the start of the walk: Ft = 0.5714 x 200000; thickness
//   114285.7 / (120 x 235) = 4.0527, length 114285.7 / (235 / sqrt 3 x 10) = 84.23, formula 40707.
// - At the second row, with the top row before it (150000): Ft = 0.5714 x (150000 + 200000) =
//   200000, thickness 7.0922, formula 40706.
TEST_F(GidsTest, TensionSideColumnStiffener) {
    struct Geval {
        int rij;
        float t, l;
        int32_t formule;
    };
    for (const Geval& g : {Geval{3, 4.0527f, 84.233f, 40707}, Geval{2, 7.0922f, 147.40f, 40706}}) {
        SCOPED_TRACE(g.rij);
        STR_VERBINDING* vrb = Verbinding(1);
        ASSERT_NE(vrb, nullptr);
        STR_SCHOT& sch = vrb->inv.sch[0];
        sch.Keuze = 1;
        sch.b = 100;
        sch.t = 10;
        sch.l = 250;
        sch.Exc = 200;
        sch.fyd_kwal = sch.fyd_reken = 235;
        sch.las_f = {5, 3, 3};
        vrb->rsm[0].FTD[2] = 150000;
        vrb->rsm[0].FTD[g.rij - 1] = 200000;
        for (int r = 1; r <= 3; ++r) {
            STR_BOUTRIJGEGEVENS& R = Rij(vrb, r, 1);
            R.m1 = 40;
            R.e = 50;
            R.m2 = 30;
            R.FlensType[0] = r == g.rij ? 1 : 0;
        }
        SB_88_106_FRM_5_5(vrb, 2);
        const STR_VRB_STATUS* t = Vind(vrb, 136);
        ASSERT_NE(t, nullptr);
        EXPECT_NEAR(t->Min, g.t, g.t * 2e-3);  // limits are kept to three figures
        EXPECT_EQ(t->Formule, g.formule);
        EXPECT_EQ(t->Onderdeel, 13);
        EXPECT_EQ(t->BovOnd, 1);
        const STR_VRB_STATUS* l = Vind(vrb, 137);
        ASSERT_NE(l, nullptr);
        EXPECT_NEAR(l->Min, g.l, g.l * 2e-3);
        ASSERT_NE(Vind(vrb, 138), nullptr);
    }
}

// A welded side: 5.5, 5.6 A and 5.6 A with the cover plate write nothing.
TEST_F(GidsTest, WeldedSideHasNoStiffenerRules) {
    STR_VERBINDING* vrb = Gelast(0);
    ASSERT_NE(vrb, nullptr);
    vrb->inv.sch[0].Keuze = vrb->inv.sch[1].Keuze = 1;
    vrb->inv.afd.Keuze = 1;
    SB_88_106_FRM_5_5(vrb, 2);
    SB_88_106_FRM_5_6_A(vrb, 2);
    SB_88_106_FRM_5_6_A_Afd(vrb, 2);
    EXPECT_EQ(Aantal(vrb), 0);
}

// The dimension checks of a bolted side with a doubler plate thinner than the column web: the end
// plate welds (130, 131) and message 153 with the web thickness 8.5 as the least.
TEST_F(GidsTest, DimensionChecksOfABoltedSide) {
    STR_VERBINDING* vrb = Verbinding(1);
    ASSERT_NE(vrb, nullptr);
    vrb->rsm[0].FTD[2] = 200000;
    vrb->inv.opd.Keuze = 1;
    vrb->inv.opd.t = 6;
    KRVRB_ControleVersterkingen(vrb, 2);
    ASSERT_NE(Vind(vrb, 130), nullptr);
    EXPECT_EQ(Vind(vrb, 130)->Onderdeel, 18);
    ASSERT_NE(Vind(vrb, 131), nullptr);
    EXPECT_EQ(Vind(vrb, 131)->Waarde, 8.0f);
    const STR_VRB_STATUS* opd = Vind(vrb, 153);
    ASSERT_NE(opd, nullptr);
    EXPECT_EQ(opd->Min, 8.5f);
    EXPECT_EQ(opd->Waarde, 6.0f);
    EXPECT_EQ(opd->Formule, 44389);
}

}  // namespace
}  // namespace vrbtest
