// The bolt rows of a beam side: the walk over the rows, row activity, the distribution factor, the
// yield-line patterns, the distance limits of a pattern, blind bolts and the queries over the two
// plates of a row.
#include <cmath>

#include "b_88_106.h"
#include "vrb_moment.h"
#include "vrbbout.h"
#include "vrbstatus.h"

namespace {

class BoutrijenTest : public vrbtest::MomentTest {
protected:
    void SetUp() override {
        vrbtest::MomentTest::SetUp();
        KRLIB_SetNormStaal(2);
    }

    // n rows on side 2 of a type 2 joint, active at both plates with a force and a length.
    STR_VERBINDING* Rijen(int n) {
        STR_VERBINDING* vrb = Record(2);
        Zijde(vrb, 2, 1);
        vrb->inv.btp[0][0].NRij = static_cast<int16_t>(n);
        for (int r = 1; r <= n; ++r) {
            vrb->inv.btp[0][0].v[r - 1] = 100.0f * r;
            for (int p = 1; p <= 2; ++p) {
                Rij(vrb, r, p).LokatieType = 2;
                Rij(vrb, r, p).Lef = 100;
            }
            vrb->rsm[0].FTD[r - 1] = 1;
        }
        return vrb;
    }

    // The lengths of the end-plate row: alone, in a group, and as the lowest ([0]) and the highest
    // ([1]) row of a group.
    static void Lengtes(STR_BOUTRIJGEGEVENS& R, float cp, float nc, float gcp, float gnc, float lcp, float lnc,
                        float hcp, float hnc) {
        R.l_eff_cp = cp;
        R.l_eff_nc = nc;
        R.l_eff_in_grp_cp = gcp;
        R.l_eff_in_grp_nc = gnc;
        R.l_eff_in_grp_cp_semi_eind[0] = lcp;
        R.l_eff_in_grp_nc_semi_eind[0] = lnc;
        R.l_eff_in_grp_cp_semi_eind[1] = hcp;
        R.l_eff_in_grp_nc_semi_eind[1] = hnc;
    }
};

TEST_F(BoutrijenTest, WalkOverTheRowsAndTheTensionSide) {
    struct Case {
        int32_t richting, variant, start, eind, stap;
    } cases[] = {{-1, 1, 4, 1, -1}, {-1, 2, 1, 4, 1}, {1, 2, 4, 1, -1}, {1, 1, 1, 4, 1}, {0, 1, 1, 4, 1}, {0, 2, 1, 4, 1}};
    for (const Case& c : cases) {
        int32_t s = 0, e = 0, st = 0;
        EXPECT_EQ(KRVRB_BepBoutRijLoopVariabelen(c.richting, 4, c.variant, &s, &e, &st), c.stap);
        EXPECT_EQ(s, c.start) << c.richting << " " << c.variant;
        EXPECT_EQ(e, c.eind) << c.richting << " " << c.variant;
        EXPECT_EQ(st, c.stap) << c.richting << " " << c.variant;
    }
    int32_t trek = 0, druk = 0;
    KRVRB_BepTrekEnDrukZijde(-1, &trek, &druk);
    EXPECT_EQ(trek, 1);
    EXPECT_EQ(druk, 2);
    KRVRB_BepTrekEnDrukZijde(1, &trek, &druk);
    EXPECT_EQ(trek, 2);
    EXPECT_EQ(druk, 1);
    KRVRB_BepTrekEnDrukZijde(0, &trek, &druk);
    EXPECT_EQ(trek, 2);
}

TEST_F(BoutrijenTest, ActiveRowsAndTheirForces) {
    STR_VERBINDING* vrb = Rijen(3);
    STR_RES_MOMENT& rsm = vrb->rsm[0];
    rsm.FTD[0] = 100;
    rsm.FTD[1] = 200;
    rsm.FTD[2] = 300;
    rsm.h[0] = -10;
    rsm.h[1] = 0;
    rsm.h[2] = 50;
    EXPECT_DOUBLE_EQ(KRVRB_BepSomKrachtenBoutrijen(vrb, 2), 300.0) << "rows without lever arm add nothing";
    // A row without force takes no part in the patterns, but it is active at both plates.
    rsm.FTD[1] = 0;
    EXPECT_EQ(KRVRB_IsBoutrijActief(vrb, 2, 2), 0);
    EXPECT_EQ(KRVRB_IsActieveBoutrij(vrb, 2, 1, 2), 1);
    EXPECT_EQ(KRVRB_IsBoutrijActief(vrb, 2, 3), 1);
    // Switched off at the column flange.
    Rij(vrb, 3, 1).LokatieType = -2;
    EXPECT_EQ(KRVRB_IsBoutrijActief(vrb, 2, 3), 0);
    EXPECT_EQ(KRVRB_IsActieveBoutrij(vrb, 2, 2, 3), 0);
    // A splice looks at the end plate of the other beam.
    vrb->inv.alg.VerbType = 3;
    EXPECT_EQ(KRVRB_IsActieveBoutrij(vrb, 2, 2, 3), 0);
    vrb->pTusRes.get()->brg[2][1][0][1].LokatieType = 2;
    EXPECT_EQ(KRVRB_IsActieveBoutrij(vrb, 2, 2, 3), 1);
    EXPECT_EQ(KRVRB_IsBoutrijActief(vrb, 2, 3), 1);
    // A base plate: the end plate, on the tension side of the neutral axis.
    vrb->inv.alg.VerbType = 1;
    vrb->inv.pa[1].eMomentRichting = -1;
    vrb->rvt.PlaatsNeutraleLijn = 250;
    EXPECT_EQ(KRVRB_IsBoutrijActief(vrb, 2, 3), 1);
    EXPECT_EQ(KRVRB_IsBoutrijActief(vrb, 2, 2), 0);
    vrb->inv.pa[1].eMomentRichting = 1;
    EXPECT_EQ(KRVRB_IsBoutrijActief(vrb, 2, 2), 1);
    EXPECT_EQ(KRVRB_IsActieveBoutrij(vrb, 2, 1, 3), 1);
    EXPECT_EQ(KRVRB_IsBoutrijActief(vrb, 2, 11), 0);
}

TEST_F(BoutrijenTest, DistributionFactorOfARow) {
    EXPECT_FLOAT_EQ(SB_88_106_Bepaling_FV(30, 40, 20), 0.6f);  // 30 / 70 <= 0.5: 30 / 50
    EXPECT_FLOAT_EQ(SB_88_106_Bepaling_FV(40, 30, 20), 1.0f);
    EXPECT_FLOAT_EQ(SB_88_106_Bepaling_FV(0, 0, 0), 0.0f);
}

TEST_F(BoutrijenTest, YieldLinePatternsOfOneSegment) {
    // Three rows with only the top row under a flange: one segment, four patterns per kind.
    STR_VERBINDING* vrb = Rijen(3);
    for (int r = 1; r <= 3; ++r) Lengtes(Rij(vrb, r, 2), 100, 90, 60, 200, 70, 65, 80, 75);
    Rij(vrb, 3, 2).FlensType[0] = 1;
    float l[10] = {};
    // cp: 300, 70 + 80 + 100, 70 + 60 + 80, 100 + 70 + 80; nc: 270, 230, 65 + 200 + 75, 230.
    EXPECT_EQ(KRVRB_MaatgevendVloeilijnPatroon(vrb, 0, l), 8);
    EXPECT_FLOAT_EQ(l[0], 70.0f);
    EXPECT_FLOAT_EQ(l[1], 60.0f);
    EXPECT_FLOAT_EQ(l[2], 80.0f);
    // Two patterns of the same least weight: the first, group 1-2 with row 3 alone.
    for (int r = 1; r <= 3; ++r) Lengtes(Rij(vrb, r, 2), 100, 150, 200, 200, 70, 140, 80, 140);
    EXPECT_EQ(KRVRB_MaatgevendVloeilijnPatroon(vrb, 0, l), 8);
    EXPECT_FLOAT_EQ(l[0], 70.0f);
    EXPECT_FLOAT_EQ(l[1], 80.0f);
    EXPECT_FLOAT_EQ(l[2], 100.0f);
    // A length 0 of an active row rules its pattern out; of a row without force it does not.
    for (int r = 1; r <= 3; ++r) Lengtes(Rij(vrb, r, 2), 100, 90, 60, 50, 70, 65, 80, 75);
    Rij(vrb, 2, 2).l_eff_in_grp_nc = 0;  // nc 1-2-3 would weigh 140
    KRVRB_MaatgevendVloeilijnPatroon(vrb, 0, l);
    EXPECT_FLOAT_EQ(l[1], 60.0f) << "cp 1-2-3 (210) instead";
    vrb->rsm[0].FTD[1] = 0;
    KRVRB_MaatgevendVloeilijnPatroon(vrb, 0, l);
    EXPECT_FLOAT_EQ(l[0], 65.0f);
    EXPECT_FLOAT_EQ(l[1], 0.0f);
    EXPECT_FLOAT_EQ(l[2], 75.0f);
}

TEST_F(BoutrijenTest, YieldLinePatternsOfSeveralSegments) {
    // Four rows with flanges above rows 2 and 4: two segments of two rows, four patterns per kind.
    STR_VERBINDING* vrb = Rijen(4);
    for (int r = 1; r <= 4; ++r) Lengtes(Rij(vrb, r, 2), 100, 90, 60, 50, 70, 65, 80, 75);
    Rij(vrb, 2, 2).FlensType[0] = 1;
    Rij(vrb, 4, 2).FlensType[0] = 1;
    float l[10] = {};
    EXPECT_EQ(KRVRB_MaatgevendVloeilijnPatroon(vrb, 0, l), 8);
    // The enumerator alone: the patterns with groups, the first segment varying slowest.
    float tabel[242][10] = {};
    int32_t aantal = 0, start[10] = {}, binnen[10] = {};
    EXPECT_EQ(KRVRB_Leff_VloeilijnPatronen(vrb, 1, 0, 0, 1, 1, &aantal, 0, start, binnen, &tabel[0][0]), 3);
    const float verwacht[3][4] = {{100, 100, 70, 80}, {70, 80, 100, 100}, {70, 80, 70, 80}};
    for (int p = 0; p < 3; ++p)
        for (int r = 0; r < 4; ++r) EXPECT_FLOAT_EQ(tabel[p][r], verwacht[p][r]) << p << " " << r;
    // A flange directly above the first row of the plate leaves that row alone.
    Rij(vrb, 1, 2).FlensType[0] = 1;
    Rij(vrb, 2, 2).FlensType[0] = 0;
    EXPECT_EQ(KRVRB_MaatgevendVloeilijnPatroon(vrb, 0, l), 2 * 4);  // segments {1}, {2, 3, 4}
    // Ten rows in two segments of five: 11 alternatives each, 121 patterns per kind, all stored.
    STR_VERBINDING* tien = Rijen(10);
    for (int r = 1; r <= 10; ++r) Lengtes(Rij(tien, r, 2), 100, 90, 60, 50, 70, 65, 80, 75);
    Rij(tien, 5, 2).FlensType[0] = 1;
    Rij(tien, 10, 2).FlensType[0] = 1;
    EXPECT_EQ(KRVRB_MaatgevendVloeilijnPatroon(tien, 0, l), 242);
    EXPECT_FLOAT_EQ(l[0], 65.0f);
    EXPECT_FLOAT_EQ(l[4], 75.0f);
}

TEST_F(BoutrijenTest, DistanceLimitsOfABoltPattern) {
    STR_VERBINDING* vrb = Verbinding(1);
    STR_VERBINDING_INVOER& inv = vrb->inv;
    float g[8] = {};
    int32_t art = 0;
    auto maten = [&](int32_t plaat) {
        KRVRB_BepBoutrijActMinMaxMaten(vrb, 2, 0, plaat, &g[0], &g[1], &g[2], &g[3], &g[4], &g[5], &g[6], &g[7],
                                       &art);
    };
    // The thinner of the column flange (14) and the end plate (20); holes of 22.
    maten(2);
    EXPECT_EQ(art, 44308);
    EXPECT_FLOAT_EQ(g[0], 26.4f);
    EXPECT_FLOAT_EQ(g[4], 48.4f);
    EXPECT_FLOAT_EQ(g[6], 52.8f);
    EXPECT_FLOAT_EQ(g[7], 196.0f);  // 14 t
    EXPECT_FLOAT_EQ(g[5], 196.0f) << "the buckling limit of a spacing (781) lies beyond";
    EXPECT_LT(g[3], 300.0f) << "the buckling limit of an outstand edge (260) in compression";
    EXPECT_FLOAT_EQ(g[1], 9999.0f);
    maten(1);
    EXPECT_FLOAT_EQ(g[1], 1e15f) << "no end distance limit at the column flange";
    // Blind bolts in the column flange, M20 in 16 mm holes of a plate 8 thick: emin 26 / 2 + 8 = 21,
    // smin 2.5 20 = 50.
    inv.pg[0].tf = 8;
    inv.btg[0][0].DGNom = 16;
    inv.btp[0][0].BoutSoort = 6;
    maten(1);
    EXPECT_FLOAT_EQ(g[0], 21.0f);
    EXPECT_FLOAT_EQ(g[2], 21.0f);
    EXPECT_FLOAT_EQ(g[4], 50.0f);
    EXPECT_FLOAT_EQ(g[6], 50.0f);
    maten(2);
    EXPECT_FLOAT_EQ(g[0], 19.2f) << "the end plate keeps the limits of Table 3.3";
    // The other blind bolt, M14 (not in its table): 0.9569 14 + 5.569 without the plate.
    inv.btg[0][0].DBNom = 14;
    inv.btg[0][0].DGNom = 14;
    inv.btp[0][0].BoutSoort = 7;
    maten(1);
    EXPECT_NEAR(g[0], 18.9656, 1e-4);
    EXPECT_NEAR(g[4], 2.8017 * 14 + 13.017, 1e-4);
    inv.btp[0][0].BoutSoort = 2;
    maten(1);
    EXPECT_EQ(Warnings("Unknown bolt type"), 1);
    // A base plate has no largest distances.
    inv.alg.VerbType = 1;
    inv.btp[0][0].BoutSoort = 1;
    maten(2);
    for (int i : {1, 3, 5, 7}) EXPECT_FLOAT_EQ(g[i], 1e15f) << i;
    // The local-buckling limits: effective widths of plates of width 9999 in compression, and the
    // class of an outstand of c/t 100 / t: 10 for t 10, 9 eps <= 10 <= 10 eps: class 2.
    float e1 = 0, e2 = 0, s1 = 0, s2 = 0;
    EXPECT_EQ(KRVRB_BepPlooiGrenzen(10, 235, 0, &e1, &e2, &s1, &s2), 2);
    EXPECT_LT(s1, 9999.0f);
    EXPECT_LT(e1, s1);
    EXPECT_FLOAT_EQ(e1, e2);
    EXPECT_FLOAT_EQ(s1, s2);
    EXPECT_EQ(KRVRB_BepPlooiGrenzen(0, 235, 0, &e1, &e2, &s1, &s2), 4);
}

TEST_F(BoutrijenTest, BlindBoltsInTheColumnFlange) {
    STR_VERBINDING* vrb = Verbinding(1);
    STR_VERBINDING_INVOER& inv = vrb->inv;
    Geometrie(vrb);
    KRVRB_BepBoutrijGeometrie(vrb, 2);
    const float Ft = Rij(vrb, 2, 1).FtRd, Fv = Rij(vrb, 2, 1).F_vud;
    // Kind 6 in an S235 column keeps the resistances of Table 3.4.
    inv.btp[0][0].BoutSoort = 6;
    STR_BOUT_GEGEVENS& B = inv.btg[0][0];
    B.Pv = 50000;
    for (int l = 0; l < 5; ++l) {
        B.Plaatdikte[l] = 6.0f + 2 * l;  // 6 .. 14
        B.Ppn[0][l] = B.Ppn[1][l] = 60000.0f + 1000 * l;
        B.Ppsi[0][l] = B.Ppsi[1][l] = 70000.0f + 1000 * l;
    }
    KRVRB_BepBoutrijGeometrie(vrb, 2);
    EXPECT_FLOAT_EQ(Rij(vrb, 2, 1).FtRd, Ft);
    EXPECT_FLOAT_EQ(Rij(vrb, 2, 1).F_vud, Fv);
    // In S355 the table row 1 at the flange of 14 mm (the last thickness it reaches).
    inv.mg[0].fyd_kwaliteit = 355;
    KRVRB_BepBoutrijGeometrie(vrb, 2);
    EXPECT_FLOAT_EQ(Rij(vrb, 2, 1).F_vud, 50000.0f);
    EXPECT_FLOAT_EQ(Rij(vrb, 2, 1).FtRd, 64000.0f);
    EXPECT_FLOAT_EQ(Rij(vrb, 2, 1).BpRd, 74000.0f);
    EXPECT_FLOAT_EQ(Rij(vrb, 2, 1).F_tud, 64000.0f);
    EXPECT_FLOAT_EQ(Rij(vrb, 2, 2).FtRd, Ft) << "the end plate keeps its bolts";
    // Kind 7: the shear resistance becomes Pv, tension and punching the first entries.
    inv.btp[0][0].BoutSoort = 7;
    KRVRB_BepBoutrijGeometrie(vrb, 2);
    EXPECT_FLOAT_EQ(Rij(vrb, 2, 1).FtRd, 60000.0f);
    EXPECT_FLOAT_EQ(Rij(vrb, 2, 1).BpRd, 70000.0f);
}

TEST_F(BoutrijenTest, ClearanceReportAndTheMinimaOfARow) {
    STR_VERBINDING* vrb = Verbinding(1);
    STR_VERBINDING_INVOER& inv = vrb->inv;
    // M12 in 14 mm holes: the bearing of the plates above the shear is lowered, reported once per side.
    STR_BOUT_GEGEVENS& B = inv.btg[0][0];
    B.DBNom = 12;
    B.DGNom = 14;
    B.A_b = 113.1f;
    B.A_b_s = 84.3f;
    Geometrie(vrb);
    KRVRB_BepBoutrijGeometrie(vrb, 2);
    int16_t pos = 0;
    KRVRB_ZoekStatus(vrb, 1, 357, 20, 2, -1, -1, -1, -1, -1, 44310, &pos);
    ASSERT_GT(pos, 0);
    EXPECT_EQ(vrb->stat[pos - 1].Prioriteit, 1);
    EXPECT_NEAR(vrb->stat[pos - 1].Max, Rij(vrb, 2, 2).F_cud / 1000, 0.05);
    // The minima over the plates of a row.
    Rij(vrb, 2, 1).F_tud = 90000;
    Rij(vrb, 2, 2).F_tud = 80000;
    Rij(vrb, 2, 1).F_vud = 30000;
    Rij(vrb, 2, 2).F_vud = 40000;
    Rij(vrb, 2, 1).FtdHerv = 5;
    Rij(vrb, 2, 2).FtdHerv = 7;
    EXPECT_FLOAT_EQ(KRVRB_BepMinFtudBoutrij(vrb, 2, 2, 0), 80000.0f);
    EXPECT_FLOAT_EQ(KRVRB_BepMinFtudBoutrij(vrb, 2, 2, 1), 80000.0f * 1.8f / 2);
    EXPECT_FLOAT_EQ(KRVRB_BepMinFvudBoutrij(vrb, 2, 2), 30000.0f);
    EXPECT_FLOAT_EQ(KRVRB_BepMinFtdHervBoutrij(vrb, 2, 2), 5.0f);
    // A base plate has only its end plate.
    inv.alg.VerbType = 1;
    EXPECT_FLOAT_EQ(KRVRB_BepMinFtudBoutrij(vrb, 2, 2, 0), 80000.0f);
    EXPECT_FLOAT_EQ(KRVRB_BepMinFtdHervBoutrij(vrb, 2, 2), 7.0f);
    inv.alg.VerbType = 8;
    EXPECT_EQ(KRVRB_BepMinFtdHervBoutrij(vrb, 2, 2), 0.0f);
    EXPECT_EQ(Warnings("Unknown connection type"), 1);
}

TEST_F(BoutrijenTest, QueriesOfTheBoltPattern) {
    STR_VERBINDING* vrb = Verbinding(1);
    STR_VERBINDING_INVOER& inv = vrb->inv;
    // Actual dimensions of the rows for the fit check.
    float rand = 0, hart = 0, x = 0, dwars = 0;
    KRVRB_BepBoutrijActueleMaten(vrb, 2, 0, 1, 7, 40, 30, &rand, &hart, &x, &dwars);
    EXPECT_FLOAT_EQ(rand, 30.0f);
    EXPECT_FLOAT_EQ(hart, 260.0f);
    EXPECT_FLOAT_EQ(x, 7.0f);
    EXPECT_FLOAT_EQ(dwars, 120.0f);
    KRVRB_BepBoutrijActueleMaten(vrb, 2, 0, 2, 7, 40, 30, &rand, &hart, &x, &dwars);
    EXPECT_FLOAT_EQ(rand, -1e15f);
    KRVRB_BepBoutrijActueleMaten(vrb, 2, 0, 3, 7, 40, 30, &rand, &hart, &x, &dwars);
    EXPECT_FLOAT_EQ(rand, 40.0f);
    EXPECT_FLOAT_EQ(hart, 1e15f);
    inv.btp[0][0].NRij = 1;
    KRVRB_BepBoutrijActueleMaten(vrb, 2, 0, 1, 7, 40, 30, &rand, &hart, &x, &dwars);
    EXPECT_FLOAT_EQ(rand, 30.0f);
    inv.pa[1].Methode = 5;
    inv.btp[0][0].AfstandTotHoek = 35;
    KRVRB_BepBoutrijActueleMaten(vrb, 2, 0, 1, 7, 40, 30, &rand, &hart, &x, &dwars);
    EXPECT_FLOAT_EQ(dwars, 70 + 8.6f);
    inv.pa[1].Methode = 7;
    KRVRB_BepBoutrijActueleMaten(vrb, 2, 0, 1, 7, 40, 30, &rand, &hart, &x, &dwars);
    EXPECT_EQ(dwars, 0.0f);
    // Single bolt rows through the continuous member.
    inv.alg.VerbType = 3;
    EXPECT_EQ(KRVRB_IsVrbBoutEnkel(vrb, 2), 1);
    inv.alg.VerbType = 6;
    inv.pa[1].Methode = 5;
    inv.pa[0].eIsZ = 1;
    EXPECT_EQ(KRVRB_IsVrbBoutEnkel(vrb, 2), 1);
    inv.flplt[1].Keuze = 1;
    EXPECT_EQ(KRVRB_IsVrbBoutEnkel(vrb, 2), 0);
    inv.pa[1].Methode = 4;
    EXPECT_EQ(KRVRB_IsVrbBoutEnkel(vrb, 2), 0);
    EXPECT_EQ(Warnings("Unknown connection method"), 1);
    // The geometry of a base plate of 600 x 400 around an IPE 400 (type 4 is I-shaped).
    inv.alg.VerbType = 1;
    inv.pa[1].Methode = 1;
    inv.plt[0].Exc = 0;
    float pb = 0, po = 0, prb = 0, pro = 0, ob = 0, oo = 0, oz = 0;
    KRVRB_Voetplaat_BepaalGeometrie(vrb, 2, 600, 400, &pb, &po, &prb, &pro, &ob, &oo, &oz);
    EXPECT_FLOAT_EQ(pb, 300.0f);
    EXPECT_FLOAT_EQ(po, -300.0f);
    EXPECT_FLOAT_EQ(ob, 100.0f);
    EXPECT_FLOAT_EQ(oo, 100.0f);
    EXPECT_FLOAT_EQ(oz, 110.0f);
    inv.pg[1].type = 10;
    KRVRB_Voetplaat_BepaalGeometrie(vrb, 2, 600, 400, &pb, &po, &prb, &pro, &ob, &oo, &oz);
    EXPECT_EQ(oz, 0.0f);
    EXPECT_EQ(Warnings("Unknown section type"), 1);
}

}  // namespace
