// Hinged shear connections: the guide rules and the bolt and block-tearing checks of a fin plate.
#include <cmath>

#include "EN3P18_3.h"
#include "vrb_test.h"
#include "vrbdwars.h"
#include "vrbdwarsregels.h"
#include "vrbstruct.h"
#include "vrbverband.h"

namespace {

class DwarsTest : public vrbtest::VrbTest {};

TEST_F(DwarsTest, FullStrengthWeldOfTableIII) {
    // 0.46, 0.48, 0.55, 0.714, 0.753 times t = 10; an unknown grade takes the highest factor.
    const struct {
        int32_t soort;
        float a;
    } gevallen[] = {{1, 4.6f}, {2, 4.8f}, {3, 5.5f}, {4, 7.14f}, {5, 7.53f}, {22, 7.53f}, {0, 7.53f}};
    for (const auto& g : gevallen) EXPECT_NEAR(KRVRB_SG_TC10A_N_en_D_Tabel_III(g.soort, 10), g.a, 1e-5) << g.soort;
}

TEST_F(DwarsTest, DuctilityRuleBms124) {
    // 0.36 24 sqrt(360 / (235 / 1.1)) = 8.64 sqrt(1.685106) = 8.64 1.298117 = 11.216.
    EXPECT_NEAR(KRVRB_SG_TC10A_N_en_D_BMS_124(24, 360, 235, 1.1f), 11.216f, 0.01f);
}

TEST_F(DwarsTest, UltimateStrainOfAnchorGrades) {
    const struct {
        float kwal, eps;
    } gevallen[] = {{10.9f, 0.09f}, {8.8f, 0.12f}, {6.8f, 0.12f}, {5.6f, 0.12f},
                    {4.6f, 0.22f},  {4.8f, 0.22f}, {11.0f, 0.09f}, {4.5f, 0.09f}};  // the last two assert
    for (const auto& g : gevallen) EXPECT_FLOAT_EQ(KRVRB_ConstrA_eps_t_su(g.kwal), g.eps) << g.kwal;
}

TEST_F(DwarsTest, CapacityDesignOfMemberWithHoles) {
    // (4000 235 / 1.1) / (0.9 3999.2 360 / 1.25) = 854545.5 / 1036593 = 0.824.
    EXPECT_NEAR(KRVRB_Staaf_ToetsVervCap(4000, 235, 1.1f, 3999.2f, 360, 1.25f), 0.824f, 0.001f);
}

TEST_F(DwarsTest, BoltsPerRowAndDirection) {
    EXPECT_EQ(KRVRB_Dwarskracht_AantalBoutenPerRij(5, 1, 0), 2) << "one bolt line in each angle";
    EXPECT_EQ(KRVRB_Dwarskracht_AantalBoutenPerRij(6, 2, 0), 2);
    EXPECT_EQ(KRVRB_Dwarskracht_AantalBoutenPerRij(7, 2, 1), 2);
    EXPECT_EQ(KRVRB_Dwarskracht_AantalBoutenPerRij(7, 2, 0), 0);
    EXPECT_EQ(Warnings("Unknown connection method"), 1);
    EXPECT_EQ(KRVRB_Dwarskracht_AantalBoutenPerRij(5, 2, 2), 0);
    EXPECT_EQ(Warnings("Unknown connection part position"), 1);

    EXPECT_EQ(KRVRB_Dwarskracht_Richting(0, 5, 10, 7), 7) << "negligible force keeps the default";
    EXPECT_EQ(KRVRB_Dwarskracht_Richting(0, 50, 10, 7), -1);
    EXPECT_EQ(KRVRB_Dwarskracht_Richting(1, -50, 10, 7), -1);
    EXPECT_EQ(KRVRB_Dwarskracht_Richting(1, 50, 10, 7), 1);
    EXPECT_EQ(KRVRB_Dwarskracht_NormaalkrachtSoort(nullptr, 2, -11, 10), 2);
    EXPECT_EQ(KRVRB_Dwarskracht_NormaalkrachtSoort(nullptr, 2, 11, 10), 1);
    EXPECT_EQ(KRVRB_Dwarskracht_NormaalkrachtSoort(nullptr, 2, 9, 10), 0);
}

TEST_F(DwarsTest, UnityCheckOfBoltGroup) {
    const float Fsd[] = {30, 50, 40}, Fud[] = {100, 80, 60};
    float fs = 0, fu = 0, uc = 0;
    // Sum: 120 / 240.
    KRVRB_Dwarskracht_UnityCheckBouten(3, Fsd, Fud, 2, &fs, &fu, &uc, 1);
    EXPECT_FLOAT_EQ(fs, 120);
    EXPECT_FLOAT_EQ(fu, 240);
    EXPECT_FLOAT_EQ(uc, 0.5f);
    // Per row, largest: 40 / 60.
    KRVRB_Dwarskracht_UnityCheckBouten(3, Fsd, Fud, 1, &fs, &fu, &uc, 1);
    EXPECT_FLOAT_EQ(uc, 40.0f / 60.0f);
    EXPECT_FLOAT_EQ(fu, 60);
    // Per row, weakest (negligible shear): the row of 60 also, here check with another order.
    const float Fud2[] = {50, 80, 60};
    KRVRB_Dwarskracht_UnityCheckBouten(3, Fsd, Fud2, 1, &fs, &fu, &uc, 0);
    EXPECT_FLOAT_EQ(fu, 50);
    EXPECT_FLOAT_EQ(fs, 30);
    // No capacity with a force: 999; nothing evaluated: F_ud 1e15 and UC -0.001.
    const float nul[] = {0};
    const float een[] = {1};
    KRVRB_Dwarskracht_UnityCheckBouten(1, een, nul, 1, &fs, &fu, &uc, 1);
    EXPECT_FLOAT_EQ(uc, 999);
    KRVRB_Dwarskracht_UnityCheckBouten(1, een, nul, 2, &fs, &fu, &uc, 1);
    EXPECT_FLOAT_EQ(uc, 999);
    KRVRB_Dwarskracht_UnityCheckBouten(0, een, nul, 1, &fs, &fu, &uc, 1);
    EXPECT_FLOAT_EQ(fu, 1e15f);
    EXPECT_FLOAT_EQ(uc, -0.001f);
}

// Fin plate 230 x 100 x 10 S235 on the right beam, three rows of one M20 8.8 bolt (d0 22) at 45,
// 115 and 185 from the plate bottom, the bolt line 50 from the welded face; V = 150 kN, N = 0.
class FinplaatTest : public DwarsTest {
protected:
    STR_VERBINDING* Maak() {
        STR_VERBINDING* vrb = Record(2);
        auto& inv = vrb->inv;
        Zijde(vrb, 2, 7);
        inv.pg[1].a = 5380;
        inv.pa[1].eOffsetPlek = 1;
        inv.pa[1].nPlek = 1;
        inv.kra_cur.kra[1].fD[1] = 150000;
        inv.plt[0] = {};
        inv.plt[0].Keuze = 1;
        inv.plt[0].h = 230;
        inv.plt[0].b = 100;
        inv.plt[0].t = 10;
        inv.plt[0].fyd_kwal = 235;
        inv.plt[0].fyd_reken = 235;
        auto& b = inv.btp[1][0];
        b.NRij = 3;
        b.NBtRij = 1;
        b.v[0] = 45;
        b.v[1] = 115;
        b.v[2] = 185;
        b.AfstandTotHoek = 50;
        inv.btg[1][0].DGNom = 22;
        return vrb;
    }
    // End row and inner rows of EN 1993-1-8 Table 3.4, fu 360, d 20, t 10, gamma_M2 1.25:
    // k1 = min(2.8 50/22 - 1.7, 2.5) = 2.5; alpha_b end = 45 / 66 = 0.681818, inner 70/66 - 1/4 =
    // 0.810606; F_b = 2.5 alpha_b 360 20 10 / 1.25 = 98181.8 (end) and 116727.3 (inner).
    static constexpr float kFbEind = 98181.82f, kFbMidden = 116727.27f;
    // M20 8.8: F_v = 0.6 800 245 / 1.25 = 94080, F_t = 0.9 800 245 / 1.25 = 141120.
    static constexpr float kFv = 94080, kFt = 141120;
    void VulBoutrijen(STR_VERBINDING* vrb) {
        for (int r = 0; r < 3; ++r)
            for (int deel = 0; deel < 2; ++deel) {
                auto& g = vrb->pTusRes.get()->brg[r][deel][1][0];
                g.F_cud = r == 1 ? kFbMidden : kFbEind;
                g.F_vud = kFv;
                g.F_tud = kFt;
            }
    }
};

TEST_F(FinplaatTest, BearingResistanceByHand) {
    EXPECT_NEAR(EN3_P18_3_6_1_h1_Tabel_3_4_FbRd(360, 1.25f, 20, 10, 2.5f, 45.0f / 66), kFbEind, 1);
    EXPECT_NEAR(EN3_P18_3_6_1_h1_Tabel_3_4_FbRd(360, 1.25f, 20, 10, 2.5f, 70.0f / 66 - 0.25f), kFbMidden, 1);
}

TEST_F(FinplaatTest, BoltShearAndBearing) {
    STR_VERBINDING* vrb = Maak();
    ASSERT_NE(vrb, nullptr);
    VulBoutrijen(vrb);
    KRVRB_Dwarskracht_T_4_2(vrb, 2);
    KRVRB_Dwarskracht_T_4_4(vrb, 2);
    KRVRB_Dwarskracht_T_4_6(vrb, 2);
    // The bolts take V at their centroid with the moment V z, z = 50 from the weld (EN 1993-1-8 3.7):
    // M = 150000 50 = 7.5e6, I = 2 70^2 = 9800; the end rows F_h = 7.5e6 70 / 9800 = 53571.4 and
    // F_v = 150000 / 3 = 50000, F = 73279.6; UC 73279.6 / 94080 = 0.77891.
    const auto& u2 = vrb->ucd[0][0];
    EXPECT_EQ(u2.TabelNummer, 46202);
    EXPECT_EQ(u2.BezwijkCriterium, 87);
    EXPECT_FLOAT_EQ(u2.Vsd, 150000);
    EXPECT_NEAR(u2.Fsd_som, 73279.6f, 0.5f);
    EXPECT_NEAR(u2.UC, 0.77891f, 1e-4);
    // Bearing: the end row's bolt with its resultant, against at most the row's resistance across the
    // beam (the one along it can only lower it): at least 73279.6 / 98181.8 = 0.74637.
    for (int k : {2, 4}) {
        const auto& u = vrb->ucd[k][0];
        EXPECT_EQ(u.TabelNummer, 46202 + k);
        EXPECT_NEAR(u.Fsd_som, 73279.6f, 0.5f);
        EXPECT_LE(u.Fud_som, kFbEind + 0.5f);
        EXPECT_GE(u.UC, 0.74637f - 1e-4f);
    }
    // No column-bolt check for a fin plate.
    EXPECT_EQ(vrb->ucd[1][0].TabelNummer, 0);
    EXPECT_EQ(vrb->ucd[3][0].TabelNummer, 0);
}

TEST_F(FinplaatTest, BearingSummedOverTheGroup) {
    STR_VERBINDING* vrb = Maak();
    ASSERT_NE(vrb, nullptr);
    VulBoutrijen(vrb);
    vrb->inv.alg.BoutRijKrachtVerdelingDwarskracht = 2;
    KRVRB_Dwarskracht_T_4_4(vrb, 2);
    // The bolt forces with the moment V z summed, 73279.6 + 50000 + 73279.6 = 196559.2, against at
    // most 2 98181.8 + 116727.3 = 313090.9: at least 0.62780.
    EXPECT_NEAR(vrb->ucd[2][0].Fsd_som, 196559.2f, 1.0f);
    EXPECT_LE(vrb->ucd[2][0].Fud_som, 313090.9f + 1.0f);
    EXPECT_GE(vrb->ucd[2][0].UC, 0.62780f - 1e-4f);
}

TEST_F(FinplaatTest, BlockTearingByHand) {
    STR_VERBINDING* vrb = Maak();
    ASSERT_NE(vrb, nullptr);
    KRVRB_Dwarskracht_T_4_8(vrb, 2);
    // Eccentric block (3.10.2(3)), V downward on the right beam tears towards the plate top:
    // Ant = (L2 - d0/2) t = (100 - 50 - 11) 10 = 390; Anv = (L1 + L1- - 2.5 d0) t with L1 = 140 and
    // L1- = 230 - 185 = 45: (185 - 55) 10 = 1300.
    // V_eff,2 = 0.5 360 390 / 1.25 + 235 1300 / (sqrt 3 1.0) = 56160 + 176380.5 = 232540.5.
    const auto& u = vrb->ucd[6][0];
    EXPECT_EQ(u.TabelNummer, 46208);
    EXPECT_EQ(u.BezwijkCriterium, 95);
    EXPECT_NEAR(u.Fud_som, 232540.6f, 1.0f);
    EXPECT_NEAR(u.UC, 150000 / 232540.6f, 1e-4);  // 0.64505
}

TEST_F(FinplaatTest, SideOutsideTwoAndThreeChangesNothing) {
    STR_VERBINDING* vrb = Maak();
    ASSERT_NE(vrb, nullptr);
    VulBoutrijen(vrb);
    const auto voor = vrb->ucd[0][0];
    for (int32_t a : {1, 4}) {
        KRVRB_Dwarskracht_T_4_2(vrb, a);
        KRVRB_Dwarskracht_T_4_8(vrb, a);
    }
    EXPECT_EQ(vrb->ucd[0][0].TabelNummer, voor.TabelNummer);
    EXPECT_EQ(vrb->ucd[6][1].TabelNummer, 0);
}

// End plate 200 x 12 on the right beam, two rows of two bolts at the column; V = 100 kN.
TEST_F(DwarsTest, EndPlateBearingAtTheColumnBolts) {
    STR_VERBINDING* vrb = Record(2);
    ASSERT_NE(vrb, nullptr);
    Zijde(vrb, 2, 6);
    vrb->inv.pg[1].a = 5380;
    vrb->inv.kra_cur.kra[1].fD[1] = 100000;
    vrb->inv.plt[0].h = 200;
    vrb->inv.plt[0].t = 12;
    auto& b = vrb->inv.btp[0][0];
    b.NRij = 2;
    b.NBtRij = 2;
    b.v[0] = 50;
    b.v[1] = 150;
    for (int r = 0; r < 2; ++r) {
        vrb->pTusRes.get()->brg[r][1][0][0].F_cud = 60000;  // end plate, one bolt
        vrb->pTusRes.get()->brg[r][0][0][0].F_cud = 80000;  // column flange, one bolt
    }
    KRVRB_Dwarskracht_T_4_5(vrb, 2);
    KRVRB_Dwarskracht_T_4_7(vrb, 2);
    // Per row 100000 / 2 = 50000 against 2 60000 = 120000 (plate) and 2 80000 = 160000 (flange).
    EXPECT_EQ(vrb->ucd[3][0].TabelNummer, 46205);
    EXPECT_FLOAT_EQ(vrb->ucd[3][0].Fsd_som, 50000);
    EXPECT_NEAR(vrb->ucd[3][0].UC, 50000.0f / 120000, 1e-6);
    EXPECT_EQ(vrb->ucd[5][0].BezwijkCriterium, 92) << "column not turned: the flange bears";
    EXPECT_NEAR(vrb->ucd[5][0].UC, 50000.0f / 160000, 1e-6);
    // Mode 3 compares one bolt: 25000 against 60000.
    vrb->inv.alg.BoutRijKrachtVerdelingDwarskracht = 3;
    vrb->ucd[3][0] = {};
    KRVRB_Dwarskracht_T_4_5(vrb, 2);
    EXPECT_FLOAT_EQ(vrb->ucd[3][0].Fsd_som, 25000);
    EXPECT_FLOAT_EQ(vrb->ucd[3][0].Fud_som, 60000);
    // The end plate gets no beam-web bolt check.
    KRVRB_Dwarskracht_T_4_2(vrb, 2);
    EXPECT_EQ(vrb->ucd[0][0].TabelNummer, 0);
}

}  // namespace
