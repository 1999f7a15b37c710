// Hinged shear connections and a bracing connection run end to end through the connection driver,
// each check against a hand computation to EN 1993-1-8.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "vrb_moment.h"
#include "vrbdwars.h"
#include "vrbdwarsaanvullend.h"
#include "vrbdwarstabellen.h"
#include "vrbmain.h"
#include "vrbniveaus.h"
#include "vrbstruct.h"
#include "vrbverbandberekening.h"

namespace {

// An IPE 400 beam on the right of an HE 300 A column (both S235), V = 150 kN downwards at the
// beam end, N = 0. Three rows at 45, 115 and 185 from the bottom of a 230 mm high plate centred on
// the beam axis, M20 8.8 bolts in 22 mm holes (fub 800, As 245).
class DwarsVerbindingTest : public vrbtest::MomentTest {
protected:
    // The general data that the input control asks for.
    static void Algemeen(STR_VERBINDING* vrb) {
        auto& alg = vrb->inv.alg;
        alg.DoorgaandProfiel = 1;
        alg.KlassKonstr = 1;
        alg.KolomKlassifikatie = 1;
        alg.RekenModel = 1;
        alg.BoutRijKrachtVerdelingMoment = 2;
        vrb->kop.eKoppelMode = 1;
    }
    STR_VERBINDING* Basis(int32_t methode) {
        STR_VERBINDING* vrb = Verbinding(2);
        if (!vrb) return nullptr;
        Algemeen(vrb);
        auto& inv = vrb->inv;
        std::strcpy(inv.pa[0].Profiel, "HEA300");
        std::strcpy(inv.pa[1].Profiel, "IPE400");
        inv.pg[0].i[0] = 1.826e8f;
        inv.pg[1].i[0] = 2.313e8f;
        for (int i = 0; i < 2; ++i) {
            inv.mg[i].ftd = 360;
            inv.pg[i].geladen = 1;
            inv.pg4[i] = inv.pg[i];
        }
        inv.pa[1].Methode = methode;
        inv.pa[1].Speling = 10;
        inv.kra_cur.kra[1].fD[1] = 150000;
        vrb->kop.eKoppelMode = 1;
        auto& plt = inv.plt[0];
        plt.h = 230;
        plt.Exc = 0;
        plt.t = 10;
        m20_ = inv.btg[0][0];
        inv.btp[0][0] = {};
        inv.btg[0][0] = {};
        return vrb;
    }
    STR_BOUT_GEGEVENS m20_{};
    void Bouten(STR_VERBINDING* vrb, int plek, int16_t perRij, float hoh, float afstand) {
        auto& b = vrb->inv.btp[plek][0];
        b.NRij = 3;
        b.NBtRij = perRij;
        b.Hoh = hoh;
        b.v[0] = 45;
        b.v[1] = 115;
        b.v[2] = 185;
        b.AfstandTotHoek = afstand;
        b.db = 20;
        b.BoutKwal = 8.8f;
        b.BoutSoort = 1;
        b.GeroldOfGesneden = 1;
        vrb->inv.btg[plek][0] = m20_;
    }
    // The fin plate 230 x 100 x 10 welded (a 5) to the column flange, bolted to the beam web 50
    // from the weld.
    STR_VERBINDING* Finplaat() {
        STR_VERBINDING* vrb = Basis(7);
        if (!vrb) return nullptr;
        vrb->inv.pa[1].eOffsetPlek = 1;
        vrb->inv.pa[1].nPlek = 1;
        vrb->inv.plt[0].b = 100;
        vrb->inv.plt[0].las_w.a = 5;
        vrb->inv.plt[0].las_w.LasVormUitv = 3;
        Bouten(vrb, 1, 1, 0, 50);
        return vrb;
    }
    // The end plate 230 x 150 x 10 welded (a 4) to the beam web, two bolts a row at a gauge of 90
    // in the column flange.
    STR_VERBINDING* Kopplaat() {
        STR_VERBINDING* vrb = Basis(6);
        if (!vrb) return nullptr;
        vrb->inv.pa[1].eOffsetPlek = 0;
        vrb->inv.pa[1].nPlek = 1;
        vrb->inv.plt[0].b = 150;
        vrb->inv.plt[0].las_w.a = 4;
        vrb->inv.plt[0].las_w.LasVormUitv = 3;
        Bouten(vrb, 0, 2, 90, 0);
        return vrb;
    }
    // The governing unity check of the side and its entry.
    static int Maatgevend(const STR_VERBINDING* vrb) {
        int k = 0;
        for (int i = 1; i < 21; ++i)
            if (vrb->ucd[i][0].UC > vrb->ucd[k][0].UC) k = i;
        return k;
    }
    void SetUp() override {
        vrbtest::MomentTest::SetUp();
        KRVRB_HerstelRekenFuncties();
    }
};

TEST_F(DwarsVerbindingTest, FinPlateByHand) {
    STR_VERBINDING* vrb = Finplaat();
    ASSERT_NE(vrb, nullptr);
    KRVRB_BerekeningVerbinding(vrb, nullptr, 0, 0);
    ASSERT_EQ(Blokkerend(vrb), 0);
    const auto& u = vrb->ucd;
    // Table 4.2, bolt shear (Table 3.4): F_v,Rd = 0.6 800 245 / 1.25 = 94080. The bolts take V at
    // their centroid with the moment V z, z = 50 from the weld (EN 1993-1-8 3.7): M = 7.5e6,
    // I = 2 70^2 = 9800; the end rows F_h = 7.5e6 70 / 9800 = 53571.4 along the beam and F_v =
    // 150000 / 3 = 50000, F = 73279.6; UC 0.77891.
    EXPECT_EQ(u[0][0].TabelNummer, 46202);
    EXPECT_NEAR(u[0][0].Fsd_som, 73279.6, 0.5);
    EXPECT_NEAR(u[0][0].Fud_som, 94080, 0.5);
    EXPECT_NEAR(u[0][0].UC, 0.77891, 1e-4);
    // Table 4.4, bearing in the plate (Table 3.4, t 10, fu 360): across the beam k1 = 2.5, the end
    // row alpha_b = 45/66: 2.5 0.68182 360 20 10 / 1.25 = 98181.8; along it towards the free edge
    // 100 - 50 = 50, alpha_b = 50/66, k1 = min(2.8 45/22 - 1.7, 1.4 70/22 - 1.7, 2.5) = 2.5:
    // 109090.9. The resultant against the lower, 73279.6 / 98181.8 = 0.74637.
    EXPECT_EQ(u[2][0].TabelNummer, 46204);
    EXPECT_NEAR(u[2][0].Fud_som, 98181.8, 1);
    EXPECT_NEAR(u[2][0].UC, 0.74637, 1e-4);
    // Table 4.6, bearing in the beam web (t 8.6): along the beam towards its end, 50 - 10 gap = 40:
    // alpha_b = 40/66 = 0.60606, k1 = min(1.4 70/22 - 1.7, 2.5) = 2.5: 2.5 0.60606 360 20 8.6 / 1.25
    // = 75054.5, below the 100385.5 across it (inner row alpha_b 0.81061); 73279.6 / 75054.5 =
    // 0.97635 governs the side.
    EXPECT_EQ(u[4][0].TabelNummer, 46206);
    EXPECT_NEAR(u[4][0].Fud_som, 75054.5, 1);
    EXPECT_NEAR(u[4][0].UC, 0.97635, 1e-4);
    // Table 4.8, block tearing of the plate (3.10.2(3), eccentric): Ant = (50 - 11) 10 = 390,
    // Anv = (140 + 45 - 2.5 22) 10 = 1300: 0.5 360 390 / 1.25 + 235 1300 / sqrt 3 = 232540.5;
    // no normal stress leaves the full shear strength; UC 0.64505.
    EXPECT_EQ(u[6][0].TabelNummer, 46208);
    EXPECT_NEAR(u[6][0].Fud_som, 232540.5, 2);
    EXPECT_NEAR(u[6][0].UC, 0.64505, 1e-4);
    // Table 4.10, block tearing of the beam web: plate bottom 85 above the beam bottom,
    // L1- = min(400 - 270, 5 22) = 110, L2 = 50 - 10 = 40, Ant = (40 - 11) 8.6 = 249.4,
    // Anv = (140 + 110 - 55) 8.6 = 1677: 0.5 360 249.4 / 1.25 + 235 1677 / sqrt 3 = 35913.6 +
    // 227530.6 = 263444.2; UC 0.56938.
    EXPECT_EQ(u[8][0].TabelNummer, 46210);
    EXPECT_NEAR(u[8][0].Fud_som, 263444.2, 3);
    EXPECT_NEAR(u[8][0].UC, 0.56938, 1e-4);
    // Table 4.12 needs e/h >= 0.25 (50/230 = 0.217): the plate's shear instead, gross 235 230 10 /
    // sqrt 3 = 312057.3, net 360 / 1.25 (230 - 3 22) 10 / sqrt 3 = 272694.1; UC 0.55007. Table 4.13
    // needs e/t >= 9 eps (5 < 9): not written.
    EXPECT_EQ(u[10][0].TabelNummer, 43266);
    EXPECT_EQ(u[10][0].BezwijkCriterium, 112);
    EXPECT_NEAR(u[10][0].Fud_som, 272694.1, 2);
    EXPECT_NEAR(u[10][0].UC, 0.55007, 1e-4);
    EXPECT_EQ(u[11][0].TabelNummer, 0);
    // Welds (4.5.3.2), two fillets a 5 over Lw = 230 - 10 = 220: M = 150000 50 = 7.5e6,
    // Ww = 5 220^2 / 3 = 80666.7, Aw = 2200; sigma_perp = tau_perp = 92.975 / sqrt 2 = 65.744,
    // tau_par = 68.182; sqrt(65.744^2 + 3 (65.744^2 + 68.182^2)) = 176.74 against 360 / (0.8 1.25) =
    // 360: UC 0.49094 (the second criterion 65.744 / 259.2 = 0.254 is smaller).
    EXPECT_EQ(u[20][0].TabelNummer, 46228);
    EXPECT_EQ(u[20][0].BezwijkCriterium, 108);
    EXPECT_NEAR(u[20][0].UC, 0.49094, 1e-4);
    // The report prints these stresses beside the row.
    const KRVRB_LasSpanningen las = KRVRB_Dwarskracht_LasSpanningen(vrb, 2);
    EXPECT_NEAR(las.sigma, 65.744f, 1e-3);
    EXPECT_NEAR(las.tau, 68.182f, 1e-3);
    EXPECT_NEAR(las.sEq, 176.74f, 0.01f);
    EXPECT_NEAR(las.fvw, 360.0f, 1e-3);
    // The throat 5 passes Table III (0.46 10 = 4.6): message 292 stands with priority 0.
    const int m292 = Melding(vrb, 292);
    ASSERT_GE(m292, 0);
    EXPECT_EQ(vrb->stat[m292].Prioriteit, 0);
    EXPECT_NEAR(vrb->stat[m292].Min, 4.6f, 1e-5);
    // No column-bolt check for a fin plate; the web's bearing governs.
    for (int k : {1, 3, 5, 7, 9}) EXPECT_EQ(u[k][0].TabelNummer, 0) << k;
    EXPECT_EQ(Maatgevend(vrb), 4);
}

TEST_F(DwarsVerbindingTest, EndPlateByHand) {
    STR_VERBINDING* vrb = Kopplaat();
    ASSERT_NE(vrb, nullptr);
    KRVRB_BerekeningVerbinding(vrb, nullptr, 0, 0);
    ASSERT_EQ(Blokkerend(vrb), 0);
    const auto& u = vrb->ucd;
    // The bolt line lies 90/2 - 8.6/2 = 40.7 from the face of the beam web.
    EXPECT_FLOAT_EQ(vrb->inv.btp[0][0].AfstandTotHoek, 40.7f);
    // The input control compares one bolt for a shear connection (mode 3).
    EXPECT_EQ(vrb->inv.alg.BoutRijKrachtVerdelingDwarskracht, 3);
    // Table 4.3, two bolts a row without tension: 50000 / 2 = 25000 a bolt against 94080; UC 0.26573.
    EXPECT_EQ(u[1][0].TabelNummer, 46203);
    EXPECT_NEAR(u[1][0].Fsd_som, 25000, 0.1);
    EXPECT_NEAR(u[1][0].Fud_som, 94080, 1);
    EXPECT_NEAR(u[1][0].UC, 0.26573, 1e-4);
    // Table 4.5, bearing in the end plate: e2 = (150 - 90)/2 = 30, k1 = min(2.8 30/22 - 1.7,
    // 1.4 90/22 - 1.7, 2.5) = 2.11818; end row alpha_b 0.68182: 2.11818 0.68182 360 20 10 / 1.25 =
    // 83186.8 a bolt; 25000 / 83186.8 = 0.30053.
    EXPECT_EQ(u[3][0].TabelNummer, 46205);
    EXPECT_NEAR(u[3][0].Fud_som, 83186.8, 1);
    EXPECT_NEAR(u[3][0].UC, 0.30053, 1e-4);
    // Table 4.7, bearing in the column flange (t 14, e2 = (300 - 90)/2 = 105: k1 = 2.5), the inner
    // rows govern with alpha_b 0.81061: 2.5 0.81061 360 20 14 / 1.25 = 163418.2 a bolt;
    // 25000 / 163418.2 = 0.15298, criterion 92 (flange of a column that is not turned).
    EXPECT_EQ(u[5][0].TabelNummer, 46207);
    EXPECT_EQ(u[5][0].BezwijkCriterium, 92);
    EXPECT_NEAR(u[5][0].Fud_som, 163418.2, 2);
    EXPECT_NEAR(u[5][0].UC, 0.15298, 1e-4);
    // Table 4.9, block tearing of the plate beside each bolt line, times 2: Ant = (30 - 11) 10 =
    // 190, Anv = 1300: 2 (27360 + 176380.5) = 407481; the gross shear 235 / sqrt 3 2 230 10 =
    // 624114.6 is larger; UC 0.36811.
    EXPECT_EQ(u[7][0].TabelNummer, 46209);
    EXPECT_NEAR(u[7][0].Fud_som, 407481, 4);
    EXPECT_NEAR(u[7][0].UC, 0.36811, 1e-4);
    // Table 4.10, the web welded over 230: 235 / sqrt 3 230 8.6 = 268369.7; UC 0.55893 governs.
    EXPECT_EQ(u[8][0].TabelNummer, 46210);
    EXPECT_NEAR(u[8][0].Fud_som, 268369.7, 3);
    EXPECT_NEAR(u[8][0].UC, 0.55893, 1e-4);
    // Welds a 4 over 222 on both sides of the web, shear only: tau_par = 150000 / 1776 = 84.459,
    // sqrt 3 84.459 / 360 = 0.40635. The throat is below 0.46 10 = 4.6: message 292, raised to 6.
    EXPECT_NEAR(u[20][0].UC, 0.40635, 1e-4);
    const int m292 = Melding(vrb, 292);
    ASSERT_GE(m292, 0);
    EXPECT_EQ(vrb->stat[m292].Prioriteit, 6);
    EXPECT_EQ(vrb->stat[m292].Onderdeel, 58);
    // No beam-web bolt checks for an end plate.
    for (int k : {0, 2, 4, 6, 10, 11}) EXPECT_EQ(u[k][0].TabelNummer, 0) << k;
    EXPECT_EQ(Maatgevend(vrb), 8);
}

// The bolts of the fin plate with their shear plane through the shank (PlaatsAfschuifvlak 2):
// F_v,Rd = 0.6 800 (pi 20^2 / 4 = 314.16) / 1.25 = 120637.2, the end rows' 73279.6 of V and V z
// (FinPlateByHand) give 0.60744; through the thread (1) 0.77891.
TEST_F(DwarsVerbindingTest, FinPlateBoltsShearedThroughTheShank) {
    STR_VERBINDING* vrb = Finplaat();
    ASSERT_NE(vrb, nullptr);
    vrb->inv.btp[1][0].PlaatsAfschuifvlak = 2;
    KRVRB_BerekeningVerbinding(vrb, nullptr, 0, 0);
    ASSERT_EQ(Blokkerend(vrb), 0);
    EXPECT_NEAR(vrb->ucd[0][0].Fud_som, 120637.2, 2);
    EXPECT_NEAR(vrb->ucd[0][0].UC, 0.60744, 1e-4);
}

// The fin plate 160 wide with two bolt lines at a gauge p2 = 60 (M20, d0 22, the first line 50
// from the weld), three rows of two bolts under V = 150 kN with the moment V z about their centroid,
// z = 50 + 60/2 = 80: M = 12e6, I = 2 (3 x 30^2) ... = 2 9800 + 3 2 30^2 = 25000; each bolt 25000
// directly, the line at the column 12e6 30 / 25000 = 14400 more along V, the end rows 12e6 70 /
// 25000 = 33600 along the beam: F = sqrt(33600^2 + 39400^2) = 51781.5 at the end rows' first line.
TEST_F(DwarsVerbindingTest, FinPlateWithTwoBoltLines) {
    STR_VERBINDING* vrb = Finplaat();
    ASSERT_NE(vrb, nullptr);
    vrb->inv.plt[0].b = 160;
    Bouten(vrb, 1, 2, 60, 50);
    KRVRB_BerekeningVerbinding(vrb, nullptr, 0, 0);
    ASSERT_EQ(Blokkerend(vrb), 0);
    const auto& u = vrb->ucd;
    // Table 3.4 k1 in the plate: min(2.8 110/22 - 1.7, 1.4 60/22 - 1.7, 2.5) = 2.11818 (not 2.5).
    const STR_VERBINDING_TUSRES* tus = vrb->pTusRes.get();
    ASSERT_NE(tus, nullptr);
    EXPECT_NEAR(static_cast<double>(tus->brg[0][1][1][0].k1), 2.11818, 1e-4);
    // and in the beam web (e2 = 40: 2.8 40/22 - 1.7 = 3.39): 2.11818 as well.
    EXPECT_NEAR(static_cast<double>(tus->brg[1][0][1][0].k1), 2.11818, 1e-4);
    // Table 4.2 compares one bolt (mode 3): 51781.5 against 94080; UC 0.55040.
    EXPECT_NEAR(u[0][0].Fsd_som, 51781.5, 0.5);
    EXPECT_NEAR(u[0][0].Fud_som, 94080, 1);
    EXPECT_NEAR(u[0][0].UC, 0.55040, 1e-4);
    // Table 4.4, bearing in the plate: across the beam the end row alpha_b = 45/66 = 0.68182,
    // 2.11818 0.68182 360 20 10 / 1.25 = 83186.8; along it the first line is an inner one (p1 60:
    // alpha_b 60/66 - 1/4 = 0.65909, k1 2.5): 94909.1. 51781.5 / 83186.8 = 0.62247.
    EXPECT_NEAR(u[2][0].Fud_som, 83186.8, 1);
    EXPECT_NEAR(u[2][0].UC, 0.62247, 1e-4);
    // Table 4.6, bearing in the beam web: along the beam the first line bears towards the beam end,
    // 50 - 10 = 40: alpha_b 0.60606, k1 = min(1.4 70/22 - 1.7, 2.5) = 2.5: 2.5 0.60606 360 20 8.6 /
    // 1.25 = 75054.5, below the 85053.9 across it (alpha_b 0.81061, k1 2.11818); UC 0.68992.
    EXPECT_NEAR(u[4][0].Fud_som, 75054.5, 2);
    EXPECT_NEAR(u[4][0].UC, 0.68992, 1e-4);
    // Table 4.8: the tension plane from the first line to the edge crosses both lines,
    // Ant = (160 - 50 - 1.5 22) 10 = 770, Anv = (140 + 45 - 2.5 22) 10 = 1300:
    // 0.5 360 770 / 1.25 + 235 1300 / sqrt 3 = 110880 + 176380.5 = 287260.5; UC 0.52217.
    EXPECT_NEAR(u[6][0].Fud_som, 287260.5, 3);
    EXPECT_NEAR(u[6][0].UC, 0.52217, 1e-4);
    // Welds with the lever arm to the centre of the lines, 50 + 60/2 = 80: M = 12e6, Ww = 80666.7,
    // sigma_perp = tau_perp = 148.760 / sqrt 2 = 105.189, tau_par = 68.182:
    // sqrt(105.189^2 + 3 (105.189^2 + 68.182^2)) = 241.258 against 360; UC 0.67016.
    EXPECT_NEAR(u[20][0].UC, 0.67016, 1e-4);
    // The outer line lies 160 - 110 = 50 from the free edge (Table 3.3 e2 >= 1.2 d0 = 26.4) and the
    // gauge 60 between the lines is checked against 2.4 d0 = 52.8.
    bool e2 = false, p2 = false;
    for (int i = 0; i < std::min<int>(vrb->nstat, VRB_MAX_STATUS); ++i) {
        const STR_VRB_STATUS& st = vrb->stat[i];
        if (st.Melding == 108 && st.ePlek == 1 && std::fabs(st.Waarde - 50.0f) < 1e-3f && std::fabs(st.Min - 26.4f) < 1e-3f)
            e2 = true;
        if (st.Melding == 348 && st.ePlek == 1 && std::fabs(st.Waarde - 60.0f) < 1e-3f && std::fabs(st.Min - 52.8f) < 1e-3f)
            p2 = true;
    }
    EXPECT_TRUE(e2);
    EXPECT_TRUE(p2);
}

// Five rows of two bolts at a pitch of 60 in a fin plate 310 high, V 150 kN with V z, z = 80:
// summed over the group (mode 2) the bolts carry 10 F_v,Rd = 10 x 94080 = 940800. I = 2 (2 120^2 +
// 2 60^2) + 5 2 30^2 = 81000, each bolt 15000 directly, the first line 12e6 30 / 81000 = 4444.4
// more: per row the first line's bolt sqrt((12e6 d / 81000)^2 + 19444.4^2) = 26346.5 (d 120),
// 21380.0 (60), 19444.4 (0), two bolts a row: 2 (2 26346.5 + 2 21380.0 + 19444.4) = 229794.8;
// UC 0.24426.
TEST_F(DwarsVerbindingTest, FinPlateGroupOfTenBoltsCarriesTenBoltResistances) {
    STR_VERBINDING* vrb = Finplaat();
    ASSERT_NE(vrb, nullptr);
    vrb->inv.plt[0].b = 160;
    vrb->inv.plt[0].h = 310;
    Bouten(vrb, 1, 2, 60, 50);
    auto& b = vrb->inv.btp[1][0];
    b.NRij = 5;
    for (int r = 0; r < 5; ++r) b.v[r] = 35.0f + 60.0f * r;
    KRVRB_BerekeningVerbinding(vrb, nullptr, 0, 0);
    ASSERT_EQ(Blokkerend(vrb), 0);
    vrb->inv.alg.BoutRijKrachtVerdelingDwarskracht = 2;
    KRVRB_Dwarskracht_T_4_2(vrb, 2);
    const auto& u = vrb->ucd[0][0];
    EXPECT_NEAR(u.Fsd_som, 229794.8, 3);
    EXPECT_NEAR(u.Fud_som, 940800, 5);
    EXPECT_NEAR(u.UC, 0.24426, 1e-4);
}

// Web angles 150 x 150 x 10 (S235, fu 360), one bolt a row in each angle at the column, the bolt
// line 40 from the heel. Block tearing of one angle leg: Anv = (140 + 45 - 2.5 22) 10 = 1300,
// Ant = (110 - 11) 10 = 990: 0.5 360 990 / 1.25 + 235 1300 / sqrt 3 = 142560 + 176380.5 =
// 318940.5, for the two angles 637881. The gross shear of the two legs, 235 / sqrt 3 2 hc 10, is
// smaller and governs; it does not double with the two bolts a row (that would be 4 hc t).
TEST_F(DwarsVerbindingTest, WebAngleGrossShearCountsTheTwoLegsOnce) {
    STR_VERBINDING* vrb = Basis(5);
    ASSERT_NE(vrb, nullptr);
    auto& hk = vrb->inv.hk_lf[0];
    hk.Keuze = 1;
    hk.KeuzeKorteBeenKops = 0;
    hk.L = 230;
    hk.pg.b = hk.pg.h = 150;
    hk.pg.tw = 10;
    hk.mg.fyd_kwaliteit = 235;
    hk.mg.ftd = 360;
    Bouten(vrb, 0, 1, 0, 40);
    const float hc = KRVRB_BepHoogteVerbindingsmiddel(vrb, 2);
    ASSERT_GT(hc, 185.0f);
    const double gross = 235.0 / std::sqrt(3.0) * 2 * hc * 10;
    ASSERT_LT(gross, 637881.0);
    KRVRB_Dwarskracht_T_4_9(vrb, 2);
    const auto& u = vrb->ucd[7][0];
    EXPECT_EQ(u.TabelNummer, 46209);
    EXPECT_NEAR(u.Fud_som, gross, 2);
    EXPECT_NEAR(u.UC, 150000 / gross, 1e-4);
}

TEST_F(DwarsVerbindingTest, TensionOnTheColumnBoltsOpensTheTensionChecks) {
    STR_VERBINDING* vrb = Kopplaat();
    ASSERT_NE(vrb, nullptr);
    auto* t = vrb->pTusRes.get();
    for (int r = 0; r < 3; ++r) {
        t->brg[r][0][0][0].F_vud = 94080;
        t->brg[r][0][0][0].F_tud = 141120;
    }
    vrb->inv.kra_cur.kra[1].fN = -120000;  // tension
    KRVRB_Dwarskracht_T_4_3(vrb, 2);
    // Per bolt F_t = 120000 / 6 = 20000, F_v = 150000 / 6 = 25000: 20000 / 141120 = 0.14172;
    // interaction 25000 / 94080 + 20000 / (1.4 141120) = 0.26573 + 0.10123 = 0.36696.
    EXPECT_EQ(vrb->ucd[17][0].TabelNummer, 44493);
    EXPECT_NEAR(vrb->ucd[17][0].UC, 0.14172, 1e-4);
    EXPECT_EQ(vrb->ucd[18][0].TabelNummer, 44311);
    EXPECT_NEAR(vrb->ucd[18][0].UC, 0.36696, 1e-4);
    // The shear resistance of Table 4.3 is reduced by the tension: 2 94080 (1 - 20000 / (1.4 141120))
    // = 169112.3; UC 50000 / 169112.3 = 0.29566.
    EXPECT_NEAR(vrb->ucd[1][0].Fud_som, 169112.3, 2);
}

TEST_F(DwarsVerbindingTest, PlateBendingAndBucklingRules) {
    STR_VERBINDING* vrb = Finplaat();
    ASSERT_NE(vrb, nullptr);
    // e / h = 57.5 / 230 = 0.25: R = 0.48 7 / (4 + 3) fu Anet = 0.48 360 (230 - 66) 10 = 283392.
    vrb->inv.btp[1][0].AfstandTotHoek = 57.5f;
    KRVRB_Dwarskracht_T_4_12(vrb, 2);
    EXPECT_EQ(vrb->ucd[10][0].TabelNummer, 46212);
    EXPECT_NEAR(vrb->ucd[10][0].Fud_som, 283392, 1);
    vrb->ucd[10][0] = {};
    // Just below 0.25 the bending drops out, not the shear: gross 235 230 10 / sqrt 3 = 312057.3,
    // net 360 / 1.25 (230 - 66) 10 / sqrt 3 = 272694.1 governs (EN 1993-1-1 6.2.6).
    vrb->inv.btp[1][0].AfstandTotHoek = 57.0f;
    vrb->inv.plt[0].fyd_reken = 235;
    KRVRB_Dwarskracht_T_4_12(vrb, 2);
    EXPECT_EQ(vrb->ucd[10][0].TabelNummer, 43266) << "just below 0.25";
    EXPECT_NEAR(vrb->ucd[10][0].Fud_som, 272694.1, 2);
    // e / t = 90 / 10 = 9 = 9 eps (S235): sigma_cr = 19035 (10/90)^2 = 235.0,
    // R = (10 230^2 / 6) 235.0 / 90 = 230213.3.
    vrb->inv.btp[1][0].AfstandTotHoek = 90;
    KRVRB_Dwarskracht_T_4_13(vrb, 2);
    EXPECT_EQ(vrb->ucd[11][0].TabelNummer, 46213);
    EXPECT_NEAR(vrb->ucd[11][0].Fud_som, 230213.3, 2);
    vrb->ucd[11][0] = {};
    vrb->inv.btp[1][0].AfstandTotHoek = 89;
    KRVRB_Dwarskracht_T_4_13(vrb, 2);
    EXPECT_EQ(vrb->ucd[11][0].TabelNummer, 0);
}

TEST_F(DwarsVerbindingTest, LongFinPlateWeldIsReduced) {
    STR_VERBINDING* vrb = Finplaat();
    ASSERT_NE(vrb, nullptr);
    // a 1 over 302 mm: Lw = 300 = 300 a, beta_Lw = 1.2 - 0.2 2 = 0.8, Lw 240; shear only for
    // AfstandTotHoek 0: tau_par = 150000 / 480 = 312.5, sqrt 3 312.5 / 360 = 1.50352.
    vrb->inv.plt[0].h = 302;
    vrb->inv.plt[0].las_w.a = 1;
    vrb->inv.btp[1][0].AfstandTotHoek = 0;
    KRVRB_Dwarskracht_Lassen(vrb, 2);
    EXPECT_NEAR(vrb->ucd[20][0].UC, 1.50352, 1e-4);
}

TEST_F(DwarsVerbindingTest, YieldLineNearColumnEnd) {
    // m_pl = 0.25 10^2 235 = 5875, L = 2 (1.5708 40 + 25 + 140 + 60 - 2 22) = 487.6637,
    // 4 5875 487.6637 / 40 = 286502.4.
    EXPECT_NEAR(KRVRB_Dwarskracht_VloeilijnCapaciteit(22, 40, 50, 140, 60, 2, 10, 235, 1), 286502.4, 1);
    EXPECT_FLOAT_EQ(KRVRB_Dwarskracht_VloeilijnCapaciteit(22, 0, 50, 140, 60, 2, 10, 235, 1), 0.001f);
}

TEST_F(DwarsVerbindingTest, FinPlateOnTubeColumn) {
    STR_VERBINDING* vrb = Finplaat();
    ASSERT_NE(vrb, nullptr);
    // A square tube 200 x 8 (r 12) of S355 carrying N = 50 kN compression; type 4 (column runs on).
    auto& k = vrb->inv.pg[0];
    k = {};
    k.type = 12;
    k.h = k.b = 200;
    k.tw = k.tf = 8;
    k.r = 12;
    k.a = 5924;
    vrb->inv.mg[0].fyd_kwaliteit = 355;
    vrb->inv.alg.VerbType = 4;
    vrb->inv.kra_cur.kra[1].fN = 50000;
    KRVRB_BerekeningDwarskracht_Aanvullend(vrb, 2);
    // Table 7.13: kn fy0 t0^2 / (1 - t1/b0) (2 h1/b0 + 4 sqrt(1 - t1/b0)) / gamma_M5 =
    // 355 64 / 0.95 (2.3 + 4 0.974679) = 23915.79 6.198717 = 148247.2 (gamma_M5 1.0). The plate
    // brings M = V z = 150000 50 = 7.5e6 as well: with M_ip,1,Rd = 0.5 N_1,Rd h_1 (Table 7.14),
    // N / N_Rd + M / M_ip,Rd (7.4) is (50000 + 2 7.5e6 / 230) / 148247.2 = 115217.4 / 148247.2 =
    // 0.77720. Punching (Table 7.13): sigma_max t1 = (50000 + 6 7.5e6 / 230) / 230 against
    // 2 t0 fy0 / sqrt 3, as forces on the plate 245652.2 against 2 8 355 230 / sqrt 3 = 754249.5:
    // 0.32569.
    const float R = 148247.2f;
    EXPECT_EQ(vrb->ucd[14][0].TabelNummer, 44648);
    EXPECT_NEAR(vrb->ucd[14][0].Fud_som, R, 1);
    EXPECT_NEAR(vrb->ucd[14][0].Fsd_som, 115217.4f, 1);
    EXPECT_NEAR(vrb->ucd[14][0].UC, 0.77720f, 1e-4);
    EXPECT_EQ(vrb->ucd[19][0].TabelNummer, 44648);
    EXPECT_EQ(vrb->ucd[19][0].BezwijkCriterium, 109);
    EXPECT_NEAR(vrb->ucd[19][0].Fud_som, 754249.5f, 2);
    EXPECT_NEAR(vrb->ucd[19][0].UC, 0.32569f, 1e-4);
    // The wall 8 is above 200/30 = 6.67: message 275 within limits.
    const int m = Melding(vrb, 275);
    ASSERT_GE(m, 0);
    EXPECT_NEAR(vrb->stat[m].Min, 200.0f / 30, 0.01);  // limits are kept to two decimals
    EXPECT_EQ(vrb->stat[m].Prioriteit, 0);
}

TEST_F(DwarsVerbindingTest, RulesAtATubeColumn) {
    // Grade of the tube column and gauge limits max(90, 0.3 B) .. 140; an end plate of 6 < 8 mm.
    const struct {
        float fy, B;
        int32_t melding, prioriteit;
        float gaugeMin;
    } gevallen[] = {{235, 250, 280, 5, 90}, {355, 250, 0, 0, 90}, {420, 400, 287, 1, 120}, {460, 400, 287, 1, 120}};
    for (const auto& g : gevallen) {
        STR_VERBINDING* vrb = Kopplaat();
        ASSERT_NE(vrb, nullptr);
        auto& k = vrb->inv.pg[0];
        k = {};
        k.type = 12;
        k.h = k.b = g.B;
        k.tw = k.tf = 10;
        k.r = 15;
        k.a = 4 * g.B * 10;
        vrb->inv.mg[0].fyd_kwaliteit = g.fy;
        vrb->inv.plt[0].t = 6;
        KRVRB_BerekeningDwarskracht_Aanvullend(vrb, 2);
        for (int32_t code : {280, 287}) {
            const int m = Melding(vrb, code);
            if (code == g.melding) {
                ASSERT_GE(m, 0) << g.fy;
                EXPECT_EQ(vrb->stat[m].Prioriteit, g.prioriteit) << g.fy;
            } else {
                EXPECT_LT(m, 0) << g.fy << " " << code;
            }
        }
        // The gauge of 90 stands only outside its limits (negative priority).
        const int gauge = Melding(vrb, 348);
        if (g.gaugeMin > 90) {
            ASSERT_GE(gauge, 0);
            EXPECT_FLOAT_EQ(vrb->stat[gauge].Min, g.gaugeMin);
            EXPECT_FLOAT_EQ(vrb->stat[gauge].Max, 140);
            EXPECT_EQ(vrb->stat[gauge].Prioriteit, 2);
        } else {
            EXPECT_LT(gauge, 0);
        }
        bool dun = false;
        for (int i = 0; i < vrb->nstat; ++i)
            dun = dun || (vrb->stat[i].Melding == 274 && vrb->stat[i].Formule == 46226 && vrb->stat[i].Prioriteit == 2);
        EXPECT_TRUE(dun) << g.fy;
        // The tube-face checks are written: punching, shear along the bolts and bearing.
        for (int kk : {12, 13, 15, 16}) EXPECT_EQ(vrb->ucd[kk][0].TabelNummer, 46226) << kk;
        Vrij(vrb);
    }
}

TEST_F(DwarsVerbindingTest, DuctilityRuleGivesOneMessage) {
    // BMS 124 for M20 8.8: 0.36 20 sqrt(800 / 235) = 13.284 for plate and column flange (S235).
    // Plate 20 and flange 14 both exceed 1.01 13.284 = 13.417; 1.01 20 / 13.284 = 1.521 is not below
    // 14 / 13.284 = 1.054, so the column flange gets the message.
    for (float t : {20.0f, 10.0f}) {
        STR_VERBINDING* vrb = Kopplaat();
        ASSERT_NE(vrb, nullptr);
        vrb->inv.plt[0].t = t;
        KRVRB_BerekeningDwarskracht_Aanvullend(vrb, 2);
        int n = 0, m = -1;
        for (int i = 0; i < vrb->nstat; ++i)
            if (vrb->stat[i].Formule == 46215) {
                ++n;
                m = i;
            }
        EXPECT_EQ(n, t > 15 ? 1 : 0) << t;
        if (m >= 0) {
            EXPECT_EQ(vrb->stat[m].Melding, 275);
            EXPECT_EQ(vrb->stat[m].Onderdeel, 1);
            EXPECT_NEAR(vrb->stat[m].Max, 13.284f, 0.02f);  // limits are kept rounded
        }
        Vrij(vrb);
    }
}

TEST_F(DwarsVerbindingTest, UnknownMethodAndSideAreSkipped) {
    STR_VERBINDING* vrb = Finplaat();
    ASSERT_NE(vrb, nullptr);
    vrb->inv.pa[1].Methode = 3;
    KRVRB_BerekeningDwarskracht_Tabellen(vrb, 2);
    EXPECT_EQ(Warnings("Unknown connection method"), 13) << "one warning a step";
    vrb->inv.pa[1].Methode = 7;
    for (int32_t a : {1, 4}) {
        KRVRB_BerekeningDwarskracht_Tabellen(vrb, a);
        KRVRB_BerekeningDwarskracht_Aanvullend(vrb, a);
    }
    for (const auto& rij : vrb->ucd)
        for (const auto& u : rij) EXPECT_EQ(u.TabelNummer, 0);
    EXPECT_EQ(vrb->nstat, 0);
}

// A flat bar 80 x 10 (S235) bolted with two M16 8.8 bolts (d0 18) to a gusset 200 x 10:
// e1 = 40 in the gusset and in the bar, p1 = 60, e2 = 40 in the bar; tension 100 kN.
TEST_F(DwarsVerbindingTest, BracingGussetByHand) {
    STR_VERBINDING* vrb = Record(21);
    ASSERT_NE(vrb, nullptr);
    auto& inv = vrb->inv;
    Algemeen(vrb);
    for (int i = 0; i < 2; ++i) {
        inv.pa[i].Keuze = 1;
        inv.pa[i].fyd = 235;
        auto& p = inv.pg[i];
        p.type = 15;
        p.gewalst = 1;
        p.h = 10;
        p.b = i == 0 ? 200 : 80;
        p.tf = 10;
        p.tw = p.b;
        p.a = 10 * p.b;
        // Section properties of the bar (the member check asks for them; the joint does not use them).
        p.i[0] = p.b * 1000 / 12;
        p.i[1] = 10 * p.b * p.b * p.b / 12;
        p.w[0] = p.wn[0] = p.b * 100 / 6;
        p.w[1] = p.wn[1] = 10 * p.b * p.b / 6;
        p.wpl[0] = p.b * 100 / 4;
        p.wpl[1] = 10 * p.b * p.b / 4;
        p.default_klasse = 1;
        p.geladen = 1;
        inv.pg4[i] = p;
        inv.mg[i].fyd_kwaliteit = 235;
        inv.mg[i].ftd = 360;
        inv.mg[i].e_modulus = 210000;
        inv.mg[i].Gamma_M0 = 1.0f;
        inv.mg[i].Gamma_M2 = 1.25f;
    }
    std::strcpy(inv.pa[0].Profiel, "STRIP200*10");
    std::strcpy(inv.pa[1].Profiel, "STRIP80*10");
    auto& b = inv.btp[0][0];
    b.NRij = 2;
    b.NBtRij = 1;
    b.v[0] = 40;
    b.v[1] = 100;
    b.v[2] = 140;
    b.HohBuiten = 40;
    b.BoutKwal = 8.8f;
    b.BoutSoort = 1;
    b.GeroldOfGesneden = 1;
    b.PlaatsAfschuifvlak = 1;
    auto& g = inv.btg[0][0];
    g.DBNom = 16;
    g.DGNom = 18;
    g.DKopOm = g.DMoerOm = 26.75f;
    g.A_b = 201.06f;
    g.A_b_s = 157;
    g.F_y_b_d = 640;
    g.F_t_b_d = 800;
    inv.kra_cur.kra[1].fN = 100000;  // tension (compression is negative)
    KRVRB_Init_StaafEnDrsnGeg(vrb, VRB_SIZE_VERBINDING);  // the member-check data of the members given
    KRVRB_BerekeningVerbinding(vrb, nullptr, 0, 0);
    ASSERT_EQ(Blokkerend(vrb), 0);
    const auto& r = vrb->rsn[1];
    EXPECT_EQ(r.Aantal, 4);
    // Net section (6.7): 0.9 (80 - 18) 10 360 / 1.25 = 160704 below the gross 800 235 = 188000.
    EXPECT_NEAR(r.Ntud[0], 160704, 1);
    EXPECT_EQ(r.Ntud_Kriterium[0], 84);
    EXPECT_EQ(r.Formule[0], 44405);
    // Bearing (Table 3.4, k1 2.5): the end bolt alpha_b = 40/54 = 0.74074, the other
    // 60/54 - 1/4 = 0.86111; 2.5 360 16 10 / 1.25 = 115200. Each bolt's shear 60288 (below) lies
    // under its bearing, so by 3.7(1) not the sum 184533.3 but 2 times the smallest, 2 115200
    // 0.74074 = 170666.7, in the gusset (criterion 82) and in the bar (81).
    EXPECT_NEAR(r.Ntud[1], 170666.7, 2);
    EXPECT_EQ(r.Ntud_Kriterium[1], 82);
    EXPECT_NEAR(r.Ntud[2], 170666.7, 2);
    EXPECT_EQ(r.Ntud_Kriterium[2], 81);
    // Bolt shear through the thread: 2 0.6 800 157 / 1.25 = 120576 (Lj = 60 < 15 d: no reduction).
    EXPECT_NEAR(r.Ntud[3], 120576, 1);
    EXPECT_EQ(r.Ntud_Kriterium[3], 83);
    EXPECT_EQ(r.Maatgevende, 4);
    // 100000 / 120576 = 0.82935; the member force stays as it was given.
    EXPECT_NEAR(vrb->ucn[1].UC, 0.82935, 1e-4);
    EXPECT_FLOAT_EQ(inv.kra_cur.kra[1].fN, 100000);
    EXPECT_FLOAT_EQ(inv.pg[1].a_gat_flens, 180);
    // The same bar in compression: the gross section A fy / gamma_M0 = 800 235 = 188000 (6.10,
    // criterion 85); no bolt has an end distance in the direction of the load, both bear with
    // 60/54 - 1/4 = 0.86111: 115200 2 0.86111 = 198400 in gusset and bar; the bolts still govern.
    inv.kra_cur.kra[1].fN = -100000;
    KRVRB_BerekeningVerbinding(vrb, nullptr, 0, 0);
    ASSERT_EQ(Blokkerend(vrb), 0);
    EXPECT_NEAR(r.Ntud[0], 188000, 1);
    EXPECT_EQ(r.Ntud_Kriterium[0], 85);
    EXPECT_EQ(r.Formule[0], 44411);
    EXPECT_NEAR(r.Ntud[1], 198400, 2);
    EXPECT_NEAR(r.Ntud[2], 198400, 2);
    EXPECT_NEAR(r.Ntud[3], 120576, 1);
    EXPECT_NEAR(vrb->ucn[1].UC, 0.82935, 1e-4);
    inv.kra_cur.kra[1].fN = 100000;
    // A pitch of 30 is below 2.2 d0 = 39.6: message 347 with priority 10.
    b.v[1] = 70;
    b.v[2] = 110;
    KRVRB_BerekeningVerbinding(vrb, nullptr, 0, 0);
    EXPECT_GE(Melding(vrb, 347), 0);
}

TEST_F(DwarsVerbindingTest, BracingHelpers) {
    float N = 0;
    int32_t k = 0, f = 0;
    // 0.9 620 360 / 1.25 = 160704.
    KRVRB_TrekCap_Bij_Gatverzwakking(10, 620, 360, 1.25f, &N, &k, &f);
    EXPECT_NEAR(N, 160704, 1);
    EXPECT_EQ(k, 86);
    KRVRB_TrekCap_Bij_Gatverzwakking(4, 620, 360, 1.25f, &N, &k, &f);
    EXPECT_EQ(k, 0);
    EXPECT_EQ(Warnings("Unknown section type"), 1);
    // Table 3.8: beta_2 is 0.4 at p1 <= 2.5 d0 and 0.7 at p1 >= 5 d0.
    EXPECT_FLOAT_EQ(KRVRB_BepHoekstaalBeta2(45, 18), 0.4f);
    EXPECT_FLOAT_EQ(KRVRB_BepHoekstaalBeta2(90, 18), 0.7f);
}

}  // namespace
