// EN 1993-1-8 clause 6.2.6 on the flange and plate side: the effective lengths of Tables 6.4 to 6.6
// (also on the bolt rows of an extended end plate worked by hand), alpha of Figure 6.11, the column
// flange of a welded joint, the beam flange and web in compression, the haunch angle and the beam web
// in tension.
#include <cmath>

#include "EN3P18_626.h"
#include "vrb_moment.h"
#include "vrballoc.h"

namespace {

class FlenzenTest : public vrbtest::MomentTest {
protected:
    void SetUp() override {
        vrbtest::MomentTest::SetUp();
        KRLIB_SetNormStaal(2);
    }
};

const double kPi = 3.14159265358979;

struct Lengtes {
    float cp, nc, gcp, gnc;
};

Lengtes Tabel64(float m, float e, float e1, float p1, float p2) {
    Lengtes l{};
    EN3_P18_6_2_6_4_1_Tabel_6_4(m, e, e1, p1, p2, 0, &l.cp, &l.nc, &l.gcp, &l.gnc);
    return l;
}
Lengtes Tabel65(float m, float alpha, float e, float e1, float p1, float p2, int32_t soort) {
    Lengtes l{};
    EN3_P18_6_2_6_4_2_Tabel_6_5(m, alpha, e, e1, p1, p2, soort, &l.cp, &l.nc, &l.gcp, &l.gnc);
    return l;
}
Lengtes Tabel66i(float m, float alpha, float e, float p1, float p2, int32_t soort) {
    Lengtes l{};
    EN3_P18_6_2_6_5_Tabel_6_6i(m, alpha, e, 0, p1, p2, soort, &l.cp, &l.nc, &l.gcp, &l.gnc);
    return l;
}

void Verwacht(const Lengtes& l, double cp, double nc, double gcp, double gnc, const char* wat) {
    SCOPED_TRACE(wat);
    EXPECT_NEAR(l.cp, cp, 1e-3);
    EXPECT_NEAR(l.nc, nc, 1e-3);
    EXPECT_NEAR(l.gcp, gcp, 1e-3);
    EXPECT_NEAR(l.gnc, gnc, 1e-3);
}

TEST_F(FlenzenTest, EffectiveLengthsOfTheTables) {
    // Table 6.4, m 30, e 50, e1 60: cp min(2 pi 30, pi 30 + 120), nc min(4 30 + 62.5, 60 + 31.25 + 60).
    const double cp = 2 * kPi * 30, nc = 151.25;
    Verwacht(Tabel64(30, 50, 60, 70, 70), cp, nc, 140 - 0.001, 70 - 0.001, "6.4 inner row");
    Verwacht(Tabel64(30, 50, 60, 70, 0), cp, nc, kPi * 30 + 70 - 0.001, 95 - 0.001, "6.4 end row");
    // Neighbours 1.0 away count as none (the test is > 1).
    Verwacht(Tabel64(30, 50, 60, 1, 1), cp, nc, kPi * 30 + 1 - 0.001, 60.5 - 0.001, "6.4 close neighbours");
    // Table 6.5 by kind.
    Verwacht(Tabel65(30, 6, 50, 60, 0, 70, 2), cp, 180, kPi * 30 + 70 - 0.001, 35 + 180 - 91.25 - 0.001,
             "6.5 next to the stiffener");
    Verwacht(Tabel65(30, 6, 50, 60, 70, 70, 3), cp, 182.5, 140 - 0.001, 70 - 0.001, "6.5 inner row");
    Verwacht(Tabel65(30, 6, 50, 60, 70, 0, 4), cp, 180 + 60 - 91.25, kPi * 30 + 70 - 0.001, 95 - 0.001,
             "6.5 end row");
    Verwacht(Tabel65(30, 0.01f, 50, 60, 70, 0, 4), cp, nc, kPi * 30 + 70 - 0.001, 95 - 0.001,
             "6.5 end row, alpha 0.01 takes the unstiffened rule");
    Verwacht(Tabel65(30, 6, 50, 60, 70, 70, 5), 0, 0, 0, 0, "6.5 another kind");
    // A group length never becomes negative: p / 2 + alpha m - (2 m + 0.625 e) = 120 - 185.
    EXPECT_EQ(Tabel65(30, 4, 200, 60, 0, 0, 2).gnc, 0.0f);
    // Table 6.6 inside the flanges.
    Verwacht(Tabel66i(30, 6, 50, 0, 70, 2), cp, 180, kPi * 30 + 70 - 0.001, 35 + 180 - 91.25 - 0.001,
             "6.6 first row below the flange");
    Verwacht(Tabel66i(30, 0, 50, 70, 70, 3), cp, 182.5, 140 - 0.001, 70 - 0.001, "6.6 inner row");
    Verwacht(Tabel66i(30, 0, 50, 70, 0, 4), cp, 182.5, kPi * 30 + 70 - 0.001, 60 + 31.25 + 35 - 0.001,
             "6.6 end row");
    // Table 6.6 outside the flange: mx 40, ex 50, e 60, bp 220, w 100.
    Lengtes u{};
    EN3_P18_6_2_6_5_Tabel_6_6u(40, 50, 60, 220, 100, &u.cp, &u.nc, &u.gcp, &u.gnc);
    Verwacht(u, kPi * 40 + 100, 110, kPi * 40 + 100 - 0.001, 110 - 0.001, "6.6 outside");
    EN3_P18_6_2_6_5_Tabel_6_6u(0, 50, 60, 220, 100, &u.cp, &u.nc, &u.gcp, &u.gnc);
    EXPECT_NEAR(u.cp, 2 * kPi * 0.001, 1e-6) << "mx at least 0.001";
    EXPECT_FLOAT_EQ(EN3_P18_6_2_6_8_h1_frm_6_22(170, 8.6f, 235, 1.0f), 170 * 8.6f * 235);
}

TEST_F(FlenzenTest, AlphaOfFigure6_11) {
    // m1 35, e 45: lambda1 0.4375; with m2 1 the curve lies beyond 2 pi; with m2 55 (lambda2 0.6875)
    // the curve of alpha 5.7376 passes.
    float a = 0;
    KRVRB_BepVerdelingsfactorAlpha(35, 45, 1, &a);
    EXPECT_FLOAT_EQ(a, 6.2831855f);
    KRVRB_BepVerdelingsfactorAlpha(35, 45, 55, &a);
    EXPECT_NEAR(a, 5.7376, 5e-4);
    EXPECT_NEAR(KRVRB_BepVerdelingsfactorAlpha_Analytisch(35, 45, 55), 5.7376, 5e-4);
    EXPECT_NEAR(KRVRB_BepVerdelingsfactorAlpha_Analytisch_Lambda(0.4375f, 0.6875f), 5.7376, 5e-4);
    // A row at the web itself (lambda1 0, taken as 1e-4) lies beyond every curve: 2 pi.
    EXPECT_FLOAT_EQ(KRVRB_BepVerdelingsfactorAlpha_Analytisch_Lambda(0.0f, 0.0f), 6.2831855f);
}

TEST_F(FlenzenTest, BoltRowsOfAnExtendedEndPlate) {
    STR_VERBINDING* vrb = Verbinding(1);
    Geometrie(vrb);
    KRVRB_BepBoutrijGeometrie(vrb, 2);
    // Table 6.6, the row outside the tension flange: mx = 56.75 - 6.75 - 0.8 sqrt 2 8 = 40.949,
    // ex 50, e = (220 - 120) / 2 = 50, w 120, bp 220.
    const double mx = 50 - Las(8);
    const STR_BOUTRIJGEGEVENS& r3 = Rij(vrb, 3, 2);
    EXPECT_NEAR(r3.l_eff_cp, std::min({2 * kPi * mx, kPi * mx + 120, kPi * mx + 100}), 1e-3);
    EXPECT_NEAR(r3.l_eff_cp, 228.645, 1e-3);
    EXPECT_NEAR(r3.l_eff_nc, 110.0, 1e-4) << "0.5 bp governs";
    EXPECT_NEAR(r3.l_eff_in_grp_nc, 110.0 - 0.001, 1e-4);
    EXPECT_EQ(r3.l_eff_in_grp_cp_semi_eind[0], 0.0f);
    // Table 6.6, the first row below the tension flange: m = (120 - 8.6) / 2 - 0.8 sqrt 2 5 = 50.043,
    // e 50, m2 = 47.449, p (to row 1) 260; alpha of Figure 6.11 for lambda1 0.5002, lambda2 0.4743
    // (solved on the curve by hand) 5.7123.
    const double m = 55.7 - Las(5), alpha = 5.712326;
    const STR_BOUTRIJGEGEVENS& r2 = Rij(vrb, 2, 2);
    EXPECT_NEAR(r2.Alpha, alpha, 2e-3);
    EXPECT_NEAR(r2.l_eff_cp, 2 * kPi * m, 1e-3);
    EXPECT_NEAR(r2.l_eff_nc, alpha * m, 0.1);
    EXPECT_NEAR(r2.l_eff_in_grp_cp, kPi * m + 260 - 0.001, 1e-3);
    EXPECT_NEAR(r2.l_eff_in_grp_nc, 130 + alpha * m - (2 * m + 31.25) - 0.001, 0.1);
    EXPECT_FLOAT_EQ(r2.l_eff_in_grp_nc_semi_eind[0], r2.l_eff_in_grp_nc);
    // Table 6.4 on the unstiffened column flange: m = 55.75 - 0.8 27 = 34.15, e 90; the top row an end
    // row 750 below the column top, the middle row inner with neighbours 120 and 260.
    const double mk = 34.15;
    const STR_BOUTRIJGEGEVENS& k3 = Rij(vrb, 3, 1);
    EXPECT_NEAR(k3.l_eff_cp, 2 * kPi * mk, 1e-3);
    EXPECT_NEAR(k3.l_eff_nc, 4 * mk + 112.5, 1e-3);
    EXPECT_NEAR(k3.l_eff_in_grp_cp, kPi * mk + 120 - 0.001, 1e-3);
    EXPECT_NEAR(k3.l_eff_in_grp_nc, 2 * mk + 56.25 + 60 - 0.001, 1e-3);
    const STR_BOUTRIJGEGEVENS& k2 = Rij(vrb, 2, 1);
    EXPECT_NEAR(k2.l_eff_in_grp_cp, 380 - 0.001, 1e-3);
    EXPECT_NEAR(k2.l_eff_in_grp_nc, 190 - 0.001, 1e-3);
    EXPECT_NEAR(k2.l_eff_in_grp_cp_semi_eind[0], kPi * mk + 120 - 0.001, 1e-3) << "end row of the group above";
    EXPECT_NEAR(k2.l_eff_in_grp_nc_semi_eind[0], 2 * mk + 56.25 + 60 - 0.001, 1e-3);
    EXPECT_NEAR(k2.l_eff_in_grp_cp_semi_eind[1], kPi * mk + 260 - 0.001, 1e-3) << "end row of the group below";
    EXPECT_NEAR(k2.l_eff_in_grp_nc_semi_eind[1], 2 * mk + 56.25 + 130 - 0.001, 1e-3);
    // The bolts: Ft,Rd = 0.9 800 245 / 1.25, punching 0.6 pi 32.3 t 360 / 1.25 of the 20 mm plate
    // and the 14 mm flange, shear through the thread 0.6 800 245 / 1.25.
    EXPECT_NEAR(r2.FtRd, 141120.0, 0.05);
    EXPECT_NEAR(r2.BpRd, 0.6 * kPi * 32.3 * 20 * 360 / 1.25, 0.5);
    EXPECT_NEAR(k2.BpRd, 0.6 * kPi * 32.3 * 14 * 360 / 1.25, 0.5);
    EXPECT_FLOAT_EQ(r2.F_tud, r2.FtRd);
    EXPECT_NEAR(r2.F_vud, 94080.0, 0.05);
    // The least edge distance of the two plates, and the distribution factor of the rows.
    EXPECT_FLOAT_EQ(r3.n, 50.0f);
    EXPECT_FLOAT_EQ(k3.n, 50.0f);
    EXPECT_FLOAT_EQ(r2.n, 50.0f);
    EXPECT_FLOAT_EQ(r3.FVerh, 1.0f);
    EXPECT_FLOAT_EQ(r2.FVerh, 1.0f);
    EXPECT_EQ(vrb->nstat, 0);
    // A stiffener at the tension flange of the column: Table 6.5 with alpha of the column row.
    vrb->inv.sch[0].Keuze = 1;
    vrb->inv.sch[0].Exc = 193.25f;
    vrb->inv.sch[0].t = 12;
    vrb->inv.sch[0].las_f.a = 6;
    Geometrie(vrb);
    KRVRB_BepBoutrijGeometrie(vrb, 2);
    const STR_BOUTRIJGEGEVENS& s2 = Rij(vrb, 2, 1);
    EXPECT_EQ(s2.LokatieType, 2);
    EXPECT_GT(s2.Alpha, 4.0f);
    EXPECT_NEAR(s2.l_eff_nc, s2.Alpha * s2.m1, 1e-3);
}

TEST_F(FlenzenTest, ColumnFlangeOfAWeldedJoint) {
    STR_VERBINDING* vrb = Verbinding(1);
    vrb->inv.pa[1].Methode = 2;
    // HE 300 A on an IPE 400 in S235: k = 1, beff = 8.5 + 2 27 + 7 14 = 160.5 (below 180); the check
    // (235 / 360) 180 / 160.5 = 0.732 holds.
    EN3_P18_6_2_6_4_3(vrb, 2);
    const STR_RES_MOMENT& rsm = vrb->rsm[0];
    EXPECT_FLOAT_EQ(rsm.k, 1.0f);
    EXPECT_FLOAT_EQ(rsm.FtdFlensDP.bef, 160.5f);
    EXPECT_FLOAT_EQ(rsm.FtdFlensDP.Fcap, 160.5f * 13.5f * 235);
    EXPECT_EQ(rsm.FtdFlensDP.frm, 44524);
    EXPECT_EQ(vrb->nstat, 0);
    // A thin welded column flange: k = 8 / 13.5, beff = 6 + 2 sqrt 2 3 + 7 k 8; not sufficient.
    STR_PROFIEL_GEG& kol = vrb->inv.pg[0];
    kol.gewalst = 2;
    kol.tw = 6;
    kol.tf = 8;
    EN3_P18_6_2_6_4_3(vrb, 2);
    const double beff = 6 + 2 * std::sqrt(2.0) * 3 + 7 * (8 / 13.5) * 8;
    EXPECT_NEAR(rsm.FtdFlensDP.bef, beff, 1e-4);
    EXPECT_NEAR(rsm.FtdFlensDP.Fcap, beff * 13.5 * 235, 0.5);
    ASSERT_EQ(vrb->nstat, 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(vrb->stat[i].Melding, 266);
        EXPECT_EQ(vrb->stat[i].BovOnd, i + 1);
        EXPECT_EQ(vrb->stat[i].Prioriteit, 5);
        EXPECT_EQ(vrb->stat[i].Formule, 44550);
    }
    EXPECT_NEAR(vrb->uc[0][0].uc, (235.0 / 360) * 180 / beff, 1e-4);
    EXPECT_EQ(vrb->uc[0][0].artikel, 44333);
    EXPECT_EQ(vrb->uc[0][0].norm, 43018);
    // Another section: no width, only the report.
    kol.type = 10;
    vrb->rsm[0].FtdFlensDP.Fcap = -1;
    EN3_P18_6_2_6_4_3(vrb, 2);
    EXPECT_EQ(rsm.FtdFlensDP.Fcap, -1.0f);
    EXPECT_EQ(Warnings("Unknown section type"), 1);
}

TEST_F(FlenzenTest, BeamFlangeAndWebInCompression) {
    STR_VERBINDING* vrb = Verbinding(1);
    KRVRB_Init_StaafEnDrsnGeg(vrb, 0);
    vrb->inv.kra_cur.kra[1].fM[0] = 100e6f;
    // The flange 13.5 (180 - 50.6) 235 and the plate (20 + 2 sqrt 2 8) 169.4 235 both lie below
    // Mc,Rd / (h - tf) = 1.307e6 235 / 386.5 of the class 1 beam: that governs.
    EXPECT_EQ(EN3_P18_6_2_6_7(vrb, 2), 44523);
    const STR_RES_MOMENT& rsm = vrb->rsm[0];
    EXPECT_EQ(vrb->inv.pg[1].default_klasse, 1);
    EXPECT_NEAR(rsm.FddLijfZijdeEP[0].Fcap, 1.307e6 * 235 / 386.5, 1.0);
    EXPECT_FLOAT_EQ(rsm.FddLijfZijdeEP[1].Fcap, rsm.FddLijfZijdeEP[0].Fcap);
    EXPECT_FLOAT_EQ(rsm.FddLijfEP.Fcap, rsm.FddLijfZijdeEP[1].Fcap) << "the bottom flange in compression";
    EXPECT_EQ(vrb->inv.ig.VerbindingsMethode[0], 1);
    // A beam in compression as a whole takes both flanges.
    vrb->inv.kra_cur.kra[1].fM[0] = 0;
    vrb->inv.kra_cur.kra[1].fN = 20000;
    EN3_P18_6_2_6_7(vrb, 2);
    EXPECT_FLOAT_EQ(rsm.FddLijfEP.Fcap, rsm.FddLijfZijdeEP[0].Fcap + rsm.FddLijfZijdeEP[1].Fcap);
}

TEST_F(FlenzenTest, HaunchAngle) {
    STR_VERBINDING* vrb = Verbinding(1);
    STR_KONSOLE& kon = vrb->inv.kon[1][0];
    kon.Keuze = 2;
    kon.l = 300;
    kon.h = 150;
    // d = 45 - 0: the largest web height l / sqrt 2 / tan 45 = 212.1.
    EN3_P18_6_2_6_7_h2_consolehoek(vrb, 2, 2);
    ASSERT_EQ(vrb->nstat, 1);
    EXPECT_EQ(vrb->stat[0].Melding, 295);
    EXPECT_EQ(vrb->stat[0].Onderdeel, 46);
    EXPECT_EQ(vrb->stat[0].BovOnd, 2);
    EXPECT_EQ(vrb->stat[0].Formule, 44316);
    EXPECT_NEAR(vrb->stat[0].Max, 212.1f, 0.05f);
    EXPECT_EQ(vrb->stat[0].Prioriteit, 0);
    kon.h = 250;
    EN3_P18_6_2_6_7_h2_consolehoek(vrb, 2, 2);
    EXPECT_EQ(vrb->stat[vrb->nstat - 1].Prioriteit, 4);
    // A beam at 45 degrees: d = 0 gives no limit.
    vrb->nstat = 0;
    vrb->inv.pa[1].Hoek = 45;
    EN3_P18_6_2_6_7_h2_consolehoek(vrb, 2, 2);
    EXPECT_FLOAT_EQ(vrb->stat[0].Max, 9999.0f);
    EXPECT_EQ(vrb->stat[0].Prioriteit, 0);
}

TEST_F(FlenzenTest, BeamWebInTension) {
    STR_VERBINDING* vrb = Verbinding(1);
    STR_VERBINDING_TUSRES* tus = vrb->pTusRes.get();
    auto rij = [&](int r) -> STR_BOUTRIJGEGEVENS& { return tus->brg[r - 1][1][0][0]; };
    // Row 3 alone (110) in the extension with a haunch web; rows 2 and 1 form a group ending at row 1
    // (450), row 1 alone 280: row 2 takes 450 - 280 = 170, row 1 its 280.
    rij(3) = {};
    rij(3).LokatieType = 1;
    rij(3).LijfType = 2;
    rij(3).Lef = 110;
    rij(2).LokatieType = 2;
    rij(2).LijfType = 1;
    rij(2).Lef = 285;
    rij(2).Lef_grp = 450;
    rij(2).MtgBoutRijOfBoutGroep = 1;
    rij(2).EindRij_grp = 1;
    rij(1).LokatieType = 2;
    rij(1).LijfType = 1;
    rij(1).Lef = 280;
    vrb->inv.kon[0][0].tw = 10;
    vrb->inv.kon[0][0].fyd_reken = 235;
    const STR_RES_MOMENT* rsm = EN3_P18_6_2_6_8_BepalingCapaciteitTrekLiggerlijf(vrb, 2);
    ASSERT_EQ(rsm, &vrb->rsm[0]);
    EXPECT_FLOAT_EQ(rsm->FtdLijfRijEP[1].bef, 170.0f);
    EXPECT_FLOAT_EQ(rsm->FtdLijfRijEP[1].Fcap, 170 * 8.6f * 235);
    EXPECT_FLOAT_EQ(rsm->FtdLijfRijEP[0].Fcap, 280 * 8.6f * 235);
    EXPECT_FLOAT_EQ(rsm->FtdLijfRijEP[2].Fcap, 110.0f * 10 * 235) << "the top haunch lies at the tension side";
    EXPECT_EQ(rsm->FtdLijfRijEP[1].frm, 44531);
    EXPECT_NEAR(rsm->FtdLijfEP.Fcap, (170 + 280) * 8.6 * 235 + 110 * 10 * 235, 0.5);
    EXPECT_EQ(rsm->FtdLijfEP.frm, 44531);
    // Tension at the bottom: the top haunch web does not count.
    vrb->inv.pa[1].eMomentRichting = 1;
    EN3_P18_6_2_6_8_BepalingCapaciteitTrekLiggerlijf(vrb, 2);
    EXPECT_EQ(vrb->rsm[0].FtdLijfRijEP[2].Fcap, 0.0f);
    // A welded beam: Mc,Rd / (h - tf).
    vrb->inv.pa[1].Methode = 2;
    KRVRB_Init_StaafEnDrsnGeg(vrb, 0);
    vrb->inv.ig.DG[1].ePG_Klasse = 1;
    EN3_P18_6_2_6_8_BepalingCapaciteitTrekLiggerlijf(vrb, 2);
    EXPECT_NEAR(vrb->rsm[0].FtdLijfEP.Fcap, 1.307e6 * 235 / 386.5, 1.0);
    EXPECT_EQ(vrb->rsm[0].FtdLijfEP.frm, 44523);
}

}  // namespace
