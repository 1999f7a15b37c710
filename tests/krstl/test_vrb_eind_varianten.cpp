// The flush end plate, the haunched joint and the joint with column stiffeners of the moment
// fixture, each through the calculation driver against a hand computation of EN 1993-1-8.
#include <gtest/gtest.h>

#include <string>

#include "vrb_eind.h"

namespace vrbtest {
namespace {

class EindVariantTest : public EindTest {
protected:
    void Reken(STR_VERBINDING* vrb) {
        KRVRB_BerekeningVerbinding(vrb, nullptr, 0, 0);
        const int16_t fout = Blokkerend(vrb);
        ASSERT_EQ(fout, 0) << "message " << vrb->stat[fout > 0 ? fout - 1 : 0].Melding;
    }
};

// Flush end plate 410 high (rows 130 below and 110 above the node), tension at the top. By hand:
// - Lever arms to the bottom flange centre (193.25 below the node): 303.25 and 63.25.
// - Row 2, the first row below the tension flange. End plate: m = 60 - 4.3 - 0.8 sqrt 2 x 5 =
//   50.043, m2 = 186.5 - 110 - 0.8 sqrt 2 x 8 = 67.449, e = n = 50, lambda1 0.5002, lambda2 0.6742:
//   alpha 5.410 (Figure 6.11 in its analytical form), leff = alpha m = 270.73 (< 2 pi m 314.43),
//   Mpl = 0.25 x 270.73 x 20^2 x 235 = 6.3622e6; mode 1 4 Mpl / m = 508537, mode 2 (2 Mpl + 50 x
//   282240) / 100.043 = 268248. Column flange (m 34.15, e 90, n 42.69; leff 214.57 / 249.1):
//   mode 2 231461, governs; column web in tension 0.873 x 214.57 x 8.5 x 235 = 374 kN.
// - Row 1: the column flange group of rows 1 and 2 (p 240): 2 (2m + 0.625e + p/2) = 489.1,
//   mode 2 = (2 x 0.25 x 489.1 x 196 x 235 + 42.69 x 564480) / 76.84 = 460195, leaves 228734; web
//   in tension of the group: omega 0.6179, 0.6179 x 489.1 x 8.5 x 235 = 603661, leaves 372 kN;
//   the column web in compression (buckling, as for the extended plate: (6.11) beff = 13.5 + 2 sqrt
//   2 x 8 + 5 (14 + 27) + 2 x 20 = 281.127 with the plate 20 beyond the flange, 395787) leaves
//   395787 - 231461 = 164326, which governs (criterion 15).
// - Mj,Rd = 231461 x 303.25 + 164326 x 63.25 = 80.584e6 Nmm.
TEST_F(EindVariantTest, FlushEndPlate) {
    STR_VERBINDING* vrb = Knoop(1, 2);
    ASSERT_NE(vrb, nullptr);
    Reken(vrb);
    const STR_RES_MOMENT& rsm = vrb->rsm[0];
    EXPECT_NEAR(rsm.h[1], 303.25, 0.01);
    EXPECT_NEAR(rsm.h[0], 63.25, 0.01);
    EXPECT_NEAR(Rij(vrb, 2, 2).Alpha, 5.410, 0.005);
    EXPECT_NEAR(rsm.FTD[1], 231461, 231461 * 0.01);
    EXPECT_NEAR(rsm.FTD[0], 164326, 164326 * 0.01);
    EXPECT_NEAR(rsm.FtdLijfDP.Fcap, 603661, 603661 * 0.01);
    EXPECT_NEAR(rsm.FplLijfDP.Fcap, 395787, 395787 * 0.01);
    EXPECT_EQ(rsm.MaatgKrit, 15);
    EXPECT_NEAR(rsm.M_vud, 80.584e6, 80.584e6 * 0.01);
    // The beam flange in compression, 6.2.6.7: Mc,Rd / (h - tfb) = 1.307e6 x 235 / 386.5 = 794683.
    EXPECT_NEAR(rsm.FddLijfEP.Fcap, 794683, 794683 * 0.01);
    EXPECT_GT(vrb->rst[0].C_vd[2], 0.0f);
}

// The flush plate with a haunch under the beam (web 200 high, 400 long, 8 thick; flange 180 x
// 13.5), the plate 623.5 high down to 20 below the haunch flange, rows 130 below and 110 above the
// node. By hand:
// - The haunch flange slopes 200 over 400 (|cot theta| 2): at the plate it is 13.5 sqrt(1.25) =
//   15.093 deep, its centre 400 + 7.547 below the beam top side, so the lever arms are 517.547 and
//   277.547.
// - Rows as for the flush plate: row 2 231461 (column flange), row 1 limited by the column web in
//   compression at the haunch flange.
// - Column web in compression, (6.9) at the haunch flange: tfb 13.5, the weld legs of the haunch
//   flange's weld afe 8, 2 sqrt 2 x 8 = 22.627, the spread through the plate 2 tp = 40 and 5 (tfc +
//   s) = 205: beff = 281.127; omega with 281.127 x 8.5 / 3725 = 0.64150: 0.80714, Fc,wc = 453251;
//   lambda_p = 0.932 sqrt(281.127 x 208 x 235 / (210000 x 8.5^2)) = 0.88696, rho 0.87322: 395787
//   (criterion 15).
// - Row 1 = 395787 - 231461 = 164326; Mj,Rd = 231461 x 517.547 + 164326 x 277.547 = 165.40e6 Nmm.
TEST_F(EindVariantTest, HaunchUnderTheBeam) {
    STR_VERBINDING* vrb = Knoop(1, 2);
    ASSERT_NE(vrb, nullptr);
    STR_KOP_PLAAT& plt = vrb->inv.plt[0];
    plt.h = 623.5f;
    plt.Exc = -121.75f;
    vrb->inv.btp[0][0].v[0] = 303.5f;
    vrb->inv.btp[0][0].v[1] = 543.5f;
    STR_KONSOLE& k = vrb->inv.kon[1][0];
    k.Keuze = 2;
    k.h = 200;
    k.tw = 8;
    k.l = 400;
    k.b = 180;
    k.tf = 13.5f;
    k.fyd_kwal = k.fyd_reken = 235;
    k.las_we = k.las_wf = k.las_fw = {5, 3, 3};
    k.las_fe = k.las_ff = {8, 3, 3};
    Reken(vrb);
    const STR_RES_MOMENT& rsm = vrb->rsm[0];
    EXPECT_NEAR(rsm.h[1], 517.547, 0.01);
    EXPECT_NEAR(rsm.h[0], 277.547, 0.01);
    EXPECT_NEAR(rsm.FddLijfDP.bef, 281.127, 0.01);
    EXPECT_NEAR(rsm.FddLijfDP.Fcap, 453251, 453251 * 0.01);
    EXPECT_NEAR(rsm.FplLijfDP.Fcap, 395787, 395787 * 0.01);
    EXPECT_NEAR(rsm.FTD[1], 231461, 231461 * 0.01);
    EXPECT_NEAR(rsm.FTD[0], 164326, 164326 * 0.01);
    EXPECT_EQ(rsm.MaatgKrit, 15);
    EXPECT_NEAR(rsm.M_vud, 165.40e6, 165.40e6 * 0.01);
    EXPECT_GT(rsm.Mc, rsm.M_vud) << "the beam at the haunch toe carries more than the joint";
    // The beam flange in compression, 6.2.6.7, at the haunch: the haunched section (IPE 400, web 200 x
    // 8, flange 180 x 15.093 along the plate; h 615.09) has W_pl 2389.45e3 mm3 (fillets as two lumps),
    // M_c,Rd 561.52 kNm, / (615.09 - 15.09) = 935870; h > 600: at most 180 x 13.5 x 235 / 0.8 = 713813.
    EXPECT_NEAR(rsm.FddLijfZijdeEP[1].Fcap, 713813, 713813 * 0.002);
}

// The same haunch 150 high (slope 150 over 400, flange 13.5 x 1.0680 = 14.418 along the plate): the
// haunched section is 564.42 deep, below 600, so F_c,fb,Rd = M_c,Rd / (h - t_fb) alone: W_pl
// 2157.22e3 mm3, M_c,Rd 506.95 kNm, / (564.42 - 14.42) = 921722.
TEST_F(EindVariantTest, HaunchUnderTheBeamBelow600) {
    STR_VERBINDING* vrb = Knoop(1, 2);
    ASSERT_NE(vrb, nullptr);
    STR_KOP_PLAAT& plt = vrb->inv.plt[0];
    plt.h = 623.5f;
    plt.Exc = -121.75f;
    vrb->inv.btp[0][0].v[0] = 303.5f;
    vrb->inv.btp[0][0].v[1] = 543.5f;
    STR_KONSOLE& k = vrb->inv.kon[1][0];
    k.Keuze = 2;
    k.h = 150;
    k.tw = 8;
    k.l = 400;
    k.b = 180;
    k.tf = 13.5f;
    k.fyd_kwal = k.fyd_reken = 235;
    k.las_we = k.las_wf = k.las_fw = {5, 3, 3};
    k.las_fe = k.las_ff = {8, 3, 3};
    Reken(vrb);
    EXPECT_NEAR(vrb->rsm[0].FddLijfZijdeEP[1].Fcap, 921722, 921722 * 0.002);
}

// The extended plate with column stiffeners 2 x 140 x 12 (S235, welds a 6) at both beam flanges,
// 193.25 above and below the node. By hand:
// - The stiffeners take the column web in tension and compression out (criterion 15 no longer).
// - Row 3, above the tension stiffener: end plate mode 2 212008 as before.
// - Row 2, below it: column flange row adjacent to a stiffener (Table 6.5): m 34.15, e 90,
//   m2 = 193.25 - 6 - 0.8 sqrt 2 x 6 - 130 = 50.462, lambda1 0.2751, lambda2 0.4065, so alpha is
//   at the largest curve the calculation uses, 2 pi: leff = 214.57, mode 2 = (2 x 0.25 x 214.57 x
//   196 x 235 + 42.69 x 282240) / 76.84 = 221112 (mode 1 289404; the end plate gives 275 kN).
// - Panel shear, 6.2.6.1 with the stiffeners' frame (4): Vwp,add = min(4 Mpl,fc, 2 Mpl,fc + 2
//   Mpl,st) / ds with Mpl,fc = 0.25 x 300 x 14^2 x 235 = 3454500, Mpl,st = 0.25 x 288.5 x 12^2 x
//   235 = 2440710 and ds = 386.5: 30506; Vwp,Rd = 454858 + 30506 = 485364 (criterion 13).
// - Row 1 = 485364 - 212008 - 221112 = 52244; Mj,Rd = 212008 x 443.25 + 221112 x 323.25 + 52244 x
//   63.25 = 168.75e6 Nmm.
TEST_F(EindVariantTest, ColumnStiffenersMoveTheGoverningComponent) {
    STR_VERBINDING* vrb = Knoop(1, 1);
    ASSERT_NE(vrb, nullptr);
    for (int i = 0; i < 2; ++i) {
        STR_SCHOT& s = vrb->inv.sch[i];
        s.Keuze = 1;
        s.b = 140;
        s.t = 12;
        s.l = 262;
        s.Exc = i == 0 ? 193.25f : -193.25f;
        s.fyd_kwal = s.fyd_reken = 235;
        s.las_f = s.las_w = {6, 3, 3};
    }
    Reken(vrb);
    const STR_RES_MOMENT& rsm = vrb->rsm[0];
    EXPECT_NEAR(Rij(vrb, 2, 1).Alpha, 6.28319, 1e-4);
    EXPECT_NEAR(Rij(vrb, 2, 1).m2, 50.462, 0.01);
    EXPECT_NEAR(rsm.FTD[2], 212008, 212008 * 0.01);
    EXPECT_NEAR(rsm.FTD[1], 221112, 221112 * 0.01);
    EXPECT_NEAR(rsm.FvdLijfDP.Fcap, 485364, 485364 * 0.01);
    EXPECT_NEAR(rsm.FTD[0], 52244, 52244 * 0.02);
    EXPECT_EQ(rsm.MaatgKrit, 13) << "the panel in shear";
    EXPECT_NEAR(rsm.M_vud, 168.75e6, 168.75e6 * 0.01);
    // Without the stiffeners the same joint stops at the column web buckling (151.77 kNm).
    EXPECT_GT(rsm.M_vud, 151.77e6 * 1.05);
}

// Phase 1 checks the positions of the reinforcements of a beam-to-column joint (tension at the top,
// the compression point at the centre of the bottom flange, -193.25):
// - extended plate, a doubler plate 200 high for the compression zone, centred on the node: its
//   bottom edge -100 does not reach below the zone (-193.25 - bef / 2): message 148;
// - extended plate, a backing plate 100 high at -100 (from -150 to -50) does not cover the tension
//   rows (its top edge must lie at least at the row at 350 + 2 d - 220 = 170): message 118;
// - extended plate, a bottom stiffener at -230, below the compression zone -193.25 +- 2 tf =
//   -220.25 .. -166.25: message 143;
// - flush plate (no row above the beam), a cover plate on a column that runs 400 above the node,
//   no stiffener at the top flange: the column top lies above the beam top 200 + 10 tfb 135 - t/2 5
//   = 330: message 146.
TEST_F(EindVariantTest, PhaseOneChecksThePositionsOfTheReinforcements) {
    struct Geval {
        const char* deel;
        void (*zet)(STR_VERBINDING_INVOER&);
        int32_t melding;
        int kopplaat = 1;
    } gevallen[] = {
        {"doubler plate",
         [](STR_VERBINDING_INVOER& inv) {
             STR_OPDIKPLAAT& o = inv.opd;
             o.Keuze = o.KeuzeDrukzone = 1;
             o.b = 200;
             o.h = 200;
             o.t = 8;
             o.Exc = 0;
             o.fyd_kwal = o.fyd_reken = 235;
             o.las = {5, 3, 3};
         },
         148},
        {"backing plate",
         [](STR_VERBINDING_INVOER& inv) {
             STR_ONDERLEGPLAAT& o = inv.olp[0];
             o.Keuze = 1;
             o.b = 110;
             o.h = 100;
             o.t = 10;
             o.Exc = -100;
             o.fyd_kwal = o.fyd_reken = 235;
         },
         118},
        {"stiffener",
         [](STR_VERBINDING_INVOER& inv) {
             STR_SCHOT& c = inv.sch[1];
             c.Keuze = 1;
             c.b = 140;
             c.t = 12;
             c.l = 262;
             c.Exc = -230;
             c.fyd_kwal = c.fyd_reken = 235;
             c.las_f = c.las_w = {6, 3, 3};
         },
         143},
        {"cover plate",
         [](STR_VERBINDING_INVOER& inv) {
             inv.pa[3].L = 400;
             STR_AFDEKPLAAT& c = inv.afd;
             c.Keuze = c.BovOnd = 1;
             c.b = 300;
             c.t = 10;
             c.l = 310;  // at least 290 + 2 sqrt 2 x 5 = 304.1
             c.fyd_kwal = c.fyd_reken = 235;
             c.las_f = c.las_w = {5, 3, 3};
         },
         146, 2},
    };
    for (const Geval& g : gevallen) {
        STR_VERBINDING* vrb = Knoop(1, g.kopplaat);
        ASSERT_NE(vrb, nullptr);
        g.zet(vrb->inv);
        KRVRB_BerekeningVerbinding(vrb, nullptr, 0, 0);
        std::string lijst;
        for (int i = 0; i < vrb->nstat && i < VRB_MAX_STATUS; ++i)
            lijst += " " + std::to_string(vrb->stat[i].Melding) + "/" + std::to_string(vrb->stat[i].Prioriteit);
        EXPECT_GE(Melding(vrb, g.melding), 0) << g.deel << ":" << lijst;
        Vrij(vrb);
    }
}

}  // namespace
}  // namespace vrbtest
