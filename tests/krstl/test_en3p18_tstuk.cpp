// EN 1993-1-8 clause 6.2: the T-stub of Table 6.2, the moment check of the beam sides with the splice
// rule, the column web panel, the limit on bolt-row forces, friction, anchors, welds and bearing.
#include <cmath>

#include "EN3P18_62.h"
#include "vrb_test.h"
#include "vrballoc.h"

namespace {

class TStukTest : public vrbtest::VrbTest {
protected:
    void SetUp() override {
        vrbtest::VrbTest::SetUp();
        KRLIB_SetNormStaal(2);
    }

    // A beam-to-column joint: M20 bolts (head 13, nut 16, As 245), two rows at location 0 of side 2, a
    // 20 mm end plate on a column flange of 14 mm.
    static std::unique_ptr<STR_VERBINDING> Verbinding() {
        auto vrb = Kaal(2);
        STR_VERBINDING_INVOER& inv = vrb->inv;
        inv.pg[0].type = 6;
        inv.pg[0].tf = 14;
        inv.btg[0][0].DBNom = 20;
        inv.btg[0][0].TKop = 13;
        inv.btg[0][0].TMoer = 16;
        inv.btg[0][0].A_b_s = 245;
        inv.btp[0][0].NRij = 2;
        inv.plt[0].t = 20;
        return vrb;
    }

    // A side with three rows whose end plate and column flange take part.
    static STR_VERBINDING* DrieRijen(STR_VERBINDING* vrb) {
        STR_VERBINDING_TUSRES* tus = vrb->pTusRes.get();
        Zijde(vrb, 2, 1);
        vrb->inv.pa[1].eMomentRichting = -1;
        vrb->inv.btp[0][0].NRij = 3;
        for (int r = 0; r < 3; ++r) {
            for (int p = 0; p < 2; ++p) {
                tus->brg[r][p][0][0].LokatieType = 2;
                tus->brg[r][p][0][0].Lef = 100;
            }
            tus->brg[r][1][0][0].FtRd = 100000;
            tus->brg[r][0][0][0].FtRd = 120000;
            vrb->rsm[0].h[r] = 100.0f * (r + 1);
        }
        return vrb;
    }
};

struct TStuk {
    float n = 0, F = 0, leff = 0;
    int32_t frm = 0, mech = 0;
};

TStuk Bereken(STR_VERBINDING* vrb, float t, float tbp, float somFt, int32_t methode = 0, int32_t plaat = 2) {
    TStuk r;
    EN3_P18_6_2_4_1_h5_en_6_2_4_3_h_4(vrb, t, 275, tbp, 235, 1.0f, 40, 50, 32, 250, 220, somFt, methode, 0, 2, plaat,
                                      &r.n, &r.F, &r.frm, &r.mech, &r.leff);
    return r;
}

TEST_F(TStukTest, ModesOfTable6_2) {
    auto vrb = Verbinding();
    // Lb = 13 / 2 + 14 + 20 + 16 / 2 = 48.5; sum Ft of one row (no bolt resistance on record: a row
    // of two bolts), n_b 1: Lb* = 8.8 40^3 245 / (t^3 220).
    // t 20: Lb* = 78.4 >= Lb, prying. Mpl = 0.25 20^2 275 220 = 6.05e6; n = min(50, 1.25 40) = 50.
    //   mode 1 = 4 Mpl / 40 = 605000; mode 2 = (2 Mpl + 50 352800) / 90 = 330444; mode 3 = 352800.
    TStuk r = Bereken(vrb.get(), 20, 0, 352800);
    EXPECT_FLOAT_EQ(r.n, 50.0f);
    EXPECT_NEAR(r.F, (12.1e6 + 50.0 * 352800) / 90.0, 0.05);
    EXPECT_EQ(r.frm, 44504);
    EXPECT_EQ(r.mech, 5);
    EXPECT_FLOAT_EQ(r.leff, 220.0f);
    // t 10: mode 1 = 4 1.5125e6 / 40 = 151250 governs.
    r = Bereken(vrb.get(), 10, 0, 352800);
    EXPECT_NEAR(r.F, 151250.0, 0.05);
    EXPECT_EQ(r.frm, 44503);
    EXPECT_EQ(r.mech, 4);
    EXPECT_FLOAT_EQ(r.leff, 220.0f);
    // Method 2 of Table 6.2: ew = 8, (8 50 - 16) Mpl / (2 40 50 - 8 90).
    r = Bereken(vrb.get(), 10, 0, 352800, 1);
    EXPECT_NEAR(r.F, 384.0 * 1.5125e6 / 3280.0, 0.05);
    EXPECT_EQ(r.frm, 44511);
    // A backing plate of 10 mm (fybp 235) on the column flange: Mbp = 0.25 220 10^2 235.
    r = Bereken(vrb.get(), 10, 10, 352800, 0, 1);
    EXPECT_NEAR(r.F, (4.0 * 1.5125e6 + 2.0 * 0.25 * 220 * 100 * 235) / 40.0, 0.05);
    EXPECT_EQ(r.frm, 44509);
    EXPECT_EQ(r.mech, 8);
    // Method 2 with the backing plate on an 8 mm flange: (384 968000 + 4 50 Mbp) / 3280 below mode 2.
    r = Bereken(vrb.get(), 8, 10, 352800, 1, 1);
    EXPECT_NEAR(r.F, (384.0 * 968000 + 200.0 * 0.25 * 220 * 100 * 235) / 3280.0, 0.05);
    EXPECT_EQ(r.frm, 44512);
    // A backing plate too thin to count still marks the mechanism of the column flange.
    r = Bereken(vrb.get(), 10, 0.05f, 352800, 0, 1);
    EXPECT_EQ(r.frm, 44503);
    EXPECT_EQ(r.mech, 8);
    r = Bereken(vrb.get(), 10, 0, 352800, 0, 1);
    EXPECT_EQ(r.mech, 1);
}

TEST_F(TStukTest, WithoutPryingAndOnTies) {
    auto vrb = Verbinding();
    // t 40: Lb* = 9.8 < 48.5, no prying; mode 1 = 2 Mpl / m = 2 2.42e7 / 40; mode 3 the bolts.
    TStuk r = Bereken(vrb.get(), 40, 0, 352800);
    EXPECT_FLOAT_EQ(r.F, 352800.0f);
    EXPECT_EQ(r.frm, 44505);
    EXPECT_EQ(r.mech, 6);
    EXPECT_FLOAT_EQ(r.leff, 220.0f);
    r = Bereken(vrb.get(), 40, 0, 5e6f);
    EXPECT_NEAR(r.F, 1.21e6, 0.5);
    EXPECT_EQ(r.frm, 44513);
    EXPECT_EQ(r.mech, 4);
    // Modes 2 and 3 equal (sum Ft = 2 Mpl / m = 302500): mode 2 governs.
    r = Bereken(vrb.get(), 20, 0, 302500);
    EXPECT_FLOAT_EQ(r.F, 302500.0f);
    EXPECT_EQ(r.frm, 44504);
    // A backing plate on the column side lengthens the bolts: Lb 58.5.
    // (Lb* = 8.8 64000 245 / (8000 220) = 78.4; prying either way, so the mode stays.)
    vrb->inv.olp[0].Keuze = 1;
    vrb->inv.olp[0].t = 10;
    EXPECT_EQ(Bereken(vrb.get(), 20, 0, 352800).frm, 44504);
    // A type outside the beam-to-column types has no bolt length: prying is assumed.
    vrb->inv.alg.VerbType = 11;
    EXPECT_EQ(Bereken(vrb.get(), 40, 0, 5e6f).frm, 44503);
}

TEST_F(TStukTest, FormulasOfTable6_2) {
    EXPECT_FLOAT_EQ(EN3_P18_6_2_4_3_Tabel_6_2_Geen_wrikkrachten(1e6f, 0), 2e6f / 0.001f);
    EXPECT_FLOAT_EQ(EN3_P18_6_2_4_3_Tabel_6_2_MbpRd(200, 10, 235, 1.0f), 0.25f * 200 * 100 * 235);
    EXPECT_FLOAT_EQ(EN3_P18_6_2_4_3_Tabel_6_2_Mode_1_Methode_1(1e6f, 0.1f, 235, 1.0f, 40, 50, 200), 1e5f);
    // Method 2 with a denominator 2 m n - ew (m + n) not above 1e-6.
    EXPECT_FLOAT_EQ(EN3_P18_6_2_4_3_Tabel_6_2_Mode_1_Methode_2(1e6f, 0, 235, 1.0f, 10, 10, 40, 200), 0.001f);
    EXPECT_FLOAT_EQ(EN3_P18_6_2_4_3_Tabel_6_2_Mode_2(1e6f, 300000, 40, 50), (2e6f + 1.5e7f) / 90.0f);
    EXPECT_FLOAT_EQ(EN3_P18_6_2_4_3_Tabel_6_2_Mode_3(300000), 300000.0f);
}

TEST_F(TStukTest, MomentCheckOfTheBeamSides) {
    auto vrb = Kaal(6);
    Zijde(vrb.get(), 2, 1);
    Zijde(vrb.get(), 3, 1);
    STR_UNITY_CHECK_MOMENT& u = vrb->ucm;
    u.Msd[0] = 150e6f;
    u.Mud[0] = 200e6f;
    u.Msd[1] = -90e6f;
    u.Mud[1] = 100e6f;
    u.Nud[0][0] = 5e5f;
    u.Nud[0][1] = 1e6f;
    u.Nud[1][1] = 1e6f;
    EN3_P18_6_2_7_1(vrb.get());
    EXPECT_FLOAT_EQ(u.Uc[0], 0.75f);
    EXPECT_FLOAT_EQ(u.Uc[1], 0.9f);
    EXPECT_EQ(u.Frm[0], 44551);
    EXPECT_EQ(u.Art[0], 44313);
    EXPECT_EQ(u.Nuc, 2);
    // With the normal force: compression against Nud[s][1], tension against Nud[s][0].
    vrb->inv.alg.KeuzeNormaalkrachtVerwerking = 2;
    u.Nsd[0] = 100000;
    EN3_P18_6_2_7_1(vrb.get());
    EXPECT_FLOAT_EQ(u.Uc[0], 0.85f);
    EXPECT_EQ(u.Frm[0], 44552);
    EXPECT_EQ(u.Art[0], 44315);
    u.Nsd[0] = -100000;
    EN3_P18_6_2_7_1(vrb.get());
    EXPECT_FLOAT_EQ(u.Uc[0], 0.95f);
    // Exactly 0.5 % of the resistance is not added.
    u.Nsd[0] = 5000;
    EN3_P18_6_2_7_1(vrb.get());
    EXPECT_FLOAT_EQ(u.Uc[0], 0.75f);
    EXPECT_EQ(u.Frm[0], 44551);
    // No resistance, or a ratio beyond 999: 999. A shear fastening does not apply.
    u.Nsd[0] = 0;
    u.Mud[0] = 0.0005f;
    u.Msd[1] = 5e11f;
    vrb->inv.pa[2].Methode = 6;
    EN3_P18_6_2_7_1(vrb.get());
    EXPECT_FLOAT_EQ(u.Uc[0], 999.0f);
    EXPECT_FLOAT_EQ(u.Uc[1], -0.01f);
    vrb->inv.pa[2].Methode = 1;
    u.Mud[0] = 200e6f;
    u.Msd[0] = 1e12f;
    EN3_P18_6_2_7_1(vrb.get());
    EXPECT_FLOAT_EQ(u.Uc[0], 999.0f);
    // The column web panel: Uc[3] = |VwpEd / VwpRd|, 4 checks.
    u.h[0] = u.h[1] = 400;
    u.Msd[0] = 100e6f;
    u.Msd[1] = 60e6f;
    u.VwpRd = 800000;
    EXPECT_EQ(EN3_P18_6_2_2_h4(vrb.get()), 4);
    EXPECT_FLOAT_EQ(u.VwpEd, 400000.0f);
    EXPECT_FLOAT_EQ(u.Uc[3], 0.5f);
    EXPECT_FLOAT_EQ(u.Uc[2], -0.01f);
    EXPECT_EQ(u.Art[3], 44324);
    EXPECT_EQ(u.Nuc, 4);
    u.VwpRd = 0;
    EN3_P18_6_2_2_h4(vrb.get());
    EXPECT_FLOAT_EQ(u.Uc[3], 999.0f);
}

TEST_F(TStukTest, SpliceRuleOf6_2_7_1_h13) {
    STR_VERBINDING* vrb = Record(3);
    ASSERT_NE(vrb, nullptr);
    STR_VERBINDING_INVOER& inv = vrb->inv;
    // Two HEA-like beams of 10,000 mm2 in S235 of class 1: Nc,Rd = 2.35e6.
    for (int z = 2; z <= 3; ++z) {
        Zijde(vrb, z, 1);
        inv.pg[z - 1].type = 6;
        inv.pg[z - 1].a = 10000;
        inv.pg4[z - 1] = inv.pg[z - 1];
        inv.mg[z - 1].fyd_kwaliteit = 235;
        inv.mg[z - 1].Gamma_M0 = 1.0f;
    }
    KRVRB_Init_StaafEnDrsnGeg(vrb, 0);
    for (int i = 1; i <= 2; ++i) inv.ig.DG[i].ePG_Klasse = 1;
    STR_UNITY_CHECK_MOMENT& u = vrb->ucm;
    u.Mud[0] = 200e6f;
    u.Mud[1] = 180e6f;
    u.Mud_Ligger[0] = 300e6f;
    u.Mud_Ligger[1] = 320e6f;
    vrb->rsv[0].Fvud = 400000;
    vrb->rsv[1].Fvud = 350000;
    inv.alg.Art_6_2_7_1_h13_DrukGrens = 10;
    inv.kra_cur.kra[1].fN = 500000;
    inv.kra_cur.kra[2].fN = 400000;
    EN3_P18_6_2_7_1(vrb);
    EXPECT_FLOAT_EQ(u.Vud_Ligger[0], 2.35e6f);
    EXPECT_FLOAT_EQ(u.Msd_art6271h13, 75e6f);
    EXPECT_FLOAT_EQ(u.Vsd_art6271h13, 0.025f * 2.35e6f);
    EXPECT_FLOAT_EQ(u.Uc[2], 75e6f / 180e6f);
    EXPECT_FLOAT_EQ(u.Uc[3], 0.025f * 2.35e6f / 350000);
    EXPECT_EQ(u.Art[2], 44318);
    EXPECT_EQ(u.Art[3], 44318);
    EXPECT_EQ(u.Nuc, 4);
    EXPECT_EQ(vrb->nstat, 0);
    // A normal force of exactly the limit: the rule does not apply, message 283 on the larger ratio.
    inv.kra_cur.kra[1].fN = 0.1f * 2.35e6f;
    inv.kra_cur.kra[2].fN = 100000;
    u.Uc[2] = u.Uc[3] = -0.01f;
    EN3_P18_6_2_7_1(vrb);
    EXPECT_EQ(u.Nuc, 2);
    EXPECT_FLOAT_EQ(u.Uc[2], -0.01f);
    ASSERT_EQ(vrb->nstat, 1);
    EXPECT_EQ(vrb->stat[0].Melding, 283);
    EXPECT_EQ(vrb->stat[0].Onderdeel, 2);
    EXPECT_EQ(vrb->stat[0].Prioriteit, 2);
    EXPECT_NEAR(vrb->stat[0].Waarde, 10.0f, 0.05f);
}

TEST_F(TStukTest, LimitOnBoltRowForces) {
    STR_VERBINDING* vrb = DrieRijen(Record(2));
    STR_RES_MOMENT& rsm = vrb->rsm[0];
    const float FTD[3] = {150000, 200000, 250000};
    for (int r = 0; r < 3; ++r) rsm.FTD[r] = FTD[r];
    // Dutch annex: 1.8 100 kN. The top row (tension at the top) is walked first: above the limit it
    // keeps its 250 kN, the rows below are held to 250 kN h_r / h_x (lever arms 3 : 2 : 1, 6.26);
    // their forces are then below the limit.
    EN3_P18_6_2_7_2_h9_ControleOfBoutrijkrachtNietTeGrootIs(vrb, 2);
    EXPECT_FLOAT_EQ(rsm.FTD[2], 250000.0f);
    EXPECT_NEAR(rsm.FTD[1], 250000.0f * 2 / 3, 0.02f);
    EXPECT_NEAR(rsm.FTD[0], 250000.0f / 3, 0.02f);
    EXPECT_EQ(rsm.IsElastischBerekend, 1);
    // The recommended values: 1.9; a row that is not active keeps its force.
    KRLIB_SetNormStaal(4);
    for (int r = 0; r < 3; ++r) rsm.FTD[r] = FTD[r];
    vrb->pTusRes.get()->brg[0][0][0][0].LokatieType = -2;
    EN3_P18_6_2_7_2_h9_ControleOfBoutrijkrachtNietTeGrootIs(vrb, 2);
    EXPECT_FLOAT_EQ(rsm.FTD[2], 250000.0f);
    EXPECT_NEAR(rsm.FTD[1], 250000.0f * 2 / 3, 0.02f);
    EXPECT_FLOAT_EQ(rsm.FTD[0], 150000.0f);
    // Forces below the limit change nothing.
    rsm.IsElastischBerekend = 0;
    for (int r = 0; r < 3; ++r) rsm.FTD[r] = 50000;
    EN3_P18_6_2_7_2_h9_ControleOfBoutrijkrachtNietTeGrootIs(vrb, 2);
    EXPECT_FLOAT_EQ(rsm.FTD[2], 50000.0f);
    EXPECT_EQ(rsm.IsElastischBerekend, 0);
}

TEST_F(TStukTest, BasePlateFrictionAnchorsWeldsAndBearing) {
    EXPECT_FLOAT_EQ(EN3_P18_6_2_2_h6_BepalingWrijvingsweerstand_F_f_Rd(500000), 100000.0f);
    EXPECT_FLOAT_EQ(EN3_P18_6_2_2_h6_BepalingWrijvingsweerstand_F_f_Rd(-500000), 0.0f);
    float F1 = 0, F2 = 0;
    // fyb 200 counts as 235: alpha_bc = 0.44 - 0.0705.
    float F = EN3_P18_6_2_2_h7_BepalingRekenwaardeAfschuifweerstandAnkerbout_F_vb_Rd(1e6f, 200, 1.25f, 400, 1, 245,
                                                                                     &F1, &F2);
    EXPECT_FLOAT_EQ(F1, 1e6f);
    EXPECT_NEAR(F2, 0.3695 * 400 * 245 / 1.25, 0.05);
    EXPECT_FLOAT_EQ(F, F2);
    // fyb 800 counts as 640: 0.248.
    EN3_P18_6_2_2_h7_BepalingRekenwaardeAfschuifweerstandAnkerbout_F_vb_Rd(1e6f, 800, 1.25f, 1000, 1, 245, &F1, &F2);
    EXPECT_NEAR(F2, 0.248 * 1000 * 245 / 1.25, 0.05);
    EXPECT_FLOAT_EQ(
        EN3_P18_6_2_2_h7_BepalingRekenwaardeAfschuifweerstandAnkerbout_F_vb_Rd(50000, 800, 1.25f, 1000, 2, 245, &F1, &F2),
        50000.0f);
    EXPECT_FLOAT_EQ(F2, 1e15f);
    EXPECT_FLOAT_EQ(EN3_P18_6_2_2_h8(100000, 4, 30000), 220000.0f);
    EXPECT_FLOAT_EQ(EN3_P18_6_2_3_h5_alpha(2), 1.4f);
    EXPECT_FLOAT_EQ(EN3_P18_6_2_3_h5_alpha(1), 1.7f);
    EXPECT_FLOAT_EQ(KRVRB_BepLasVergrotingsfactor_alpha(2), 1.4f);
    EXPECT_FLOAT_EQ(KRVRB_BepLasVergrotingsfactor_alpha(0), 1.7f);
    // 6.2.3: min(300, 1.4 200) = 280, then 4.9(4).
    float M = 0;
    int32_t art = 0;
    EN3_P18_6_2_3_M_las(1, 1, 0, 1.4f, 200, 300, &M, &art);
    EXPECT_FLOAT_EQ(M, 280.0f);
    EXPECT_EQ(art, 21892);
    EN3_P18_6_2_3_M_las(1, 2, 0, 1.2f, 150, 300, &M, &art);
    EXPECT_FLOAT_EQ(M, 240.0f);
    EXPECT_EQ(art, 21894);
    EN3_P18_6_2_3_M_las(2, 1, 1, 1.4f, 200, 300, &M, &art);
    EXPECT_FLOAT_EQ(M, 300.0f);
    EXPECT_EQ(art, 21893);
    art = -7;
    EN3_P18_6_2_3_M_las(5, 1, 1, 1.4f, 200, 300, &M, &art);
    EXPECT_FLOAT_EQ(M, 280.0f);
    EXPECT_EQ(art, -7) << "model 5 has no rule of 4.9(4)";
    // 6.2.5: c = t sqrt(fy / (3 fj)); fjd = 2/3 kb fbd.
    EXPECT_NEAR(EN3_P18_6_2_5_h4(235, 15, 20), 20 * std::sqrt(235.0 / 45.0), 1e-4);
    EXPECT_FLOAT_EQ(EN3_P18_6_2_5_h7(1.5f, 20), 0.6666667f * 30.0f);
}

}  // namespace
