// The vertical geometry of a moment joint: levels and sizes, compression zones, column flange
// stresses, the reinforcement tables of a flush and an extended end plate, the webs, flanges and
// location classes of the bolt rows, and the compression points.
#include <cmath>
#include <cstdio>

#include "vrb_moment.h"
#include "vrbniveaus.h"

namespace {

class GeometrieTest : public vrbtest::MomentTest {};

const double kWortel2 = std::sqrt(2.0);

TEST_F(GeometrieTest, LevelsAndSizesOfTheFastener) {
    STR_VERBINDING* vrb = Verbinding(1);
    ASSERT_NE(vrb, nullptr);
    EXPECT_FLOAT_EQ(KRVRB_BepBovenkantPlaat(vrb, 2), 300.0f);
    EXPECT_FLOAT_EQ(KRVRB_BepOnderkantPlaat(vrb, 2), -220.0f);
    EXPECT_FLOAT_EQ(KRVRB_BepBovenkantProfiel(vrb, 2), 200.0f);
    EXPECT_FLOAT_EQ(KRVRB_BepOnderkantProfiel(vrb, 2), -200.0f);
    EXPECT_FLOAT_EQ(KRVRB_BepBovenkantVerbinding(vrb, 2), 300.0f);
    EXPECT_FLOAT_EQ(KRVRB_BepOnderkantVerbinding(vrb, 2), -220.0f);
    EXPECT_FLOAT_EQ(KRVRB_BepHoogteVerbindingsmiddel(vrb, 2), 520.0f);
    EXPECT_FLOAT_EQ(KRVRB_BepExcVerbindingsmiddel(vrb, 2), 40.0f);
    EXPECT_FLOAT_EQ(KRVRB_BepBreedteVerbindingsmiddel(vrb, 2, 1), 220.0f);
    EXPECT_FLOAT_EQ(KRVRB_BepDikteVerbindingsmiddel(vrb, 2), 20.0f);
    EXPECT_FLOAT_EQ(KRVRB_BepAfstand_DoorgProfiel_EindProfiel(vrb, 2, 1), 20.0f);
    // A beam at 30 degrees: its depth projected on the plate is h / cos 30.
    vrb->inv.pa[1].Hoek = 30;
    EXPECT_NEAR(KRVRB_BepBovenkantProfiel(vrb, 2), 200.0 / std::cos(30.0 * 3.14159265358979 / 180.0), 1e-3);
    vrb->inv.pa[1].Hoek = 0;
    // The column top: pa[3].L, raised for the right and lowered for the left beam by a cut angle.
    EXPECT_FLOAT_EQ(KRVRB_BepBovenkantKolom(vrb, 2), 1000.0f);
    vrb->inv.pa[3].SnijHoek = 30;
    const double c = 0.5 * 290 * std::tan(30.0 * 3.14159265358979 / 180.0);
    EXPECT_NEAR(KRVRB_BepBovenkantKolom(vrb, 2), 1000 + c, 1e-3);
    EXPECT_NEAR(KRVRB_BepBovenkantKolom(vrb, 3), 1000 - c, 1e-3);
    EXPECT_FLOAT_EQ(KRVRB_BepBovenkantKolom(vrb, 1), 1000.0f);
    EXPECT_FLOAT_EQ(KRVRB_BepBovenkantKolom(vrb, 4), 1000.0f);
    vrb->inv.pa[3].SnijHoek = 0;
    // The haunch height takes the kind of the bottom haunch: a top haunch alone gives 0.
    STR_KONSOLE& boven = vrb->inv.kon[0][0];
    boven.Keuze = 1;
    boven.h = 150;
    boven.tf = 12;
    EXPECT_EQ(KRVRB_BepConsoleHoogte(vrb, 2, 1), 0.0f);
    vrb->inv.kon[1][0].Keuze = 2;
    EXPECT_FLOAT_EQ(KRVRB_BepConsoleHoogte(vrb, 2, 1), 162.0f);
    vrb->inv.kon[1][0].Keuze = 7;
    EXPECT_EQ(KRVRB_BepConsoleHoogte(vrb, 2, 1), 0.0f);
    EXPECT_EQ(Warnings("Unknown connection part"), 1);
    vrb->inv.kon[1][0].Keuze = 1;
    // A welded side has no plate: the connection ends at the beam beyond its haunch.
    vrb->inv.pa[1].Methode = 2;
    EXPECT_EQ(KRVRB_BepBovenkantPlaat(vrb, 2), 0.0f);
    EXPECT_FLOAT_EQ(KRVRB_BepBovenkantVerbinding(vrb, 2), 350.0f);
    EXPECT_EQ(KRVRB_BepHoogteVerbindingsmiddel(vrb, 2), 0.0f);
    EXPECT_EQ(KRVRB_BepDikteVerbindingsmiddel(vrb, 2), 0.0f);
    // An end plate whose top edge lies within 0.01 of the centre counts as none there.
    vrb->inv.pa[1].Methode = 1;
    vrb->inv.plt[0].Exc = -260.005f;
    EXPECT_FLOAT_EQ(KRVRB_BepBovenkantVerbinding(vrb, 2), 350.0f);
    // Unknown methods report and give 0.
    vrb->inv.pa[1].Methode = 4;
    EXPECT_EQ(KRVRB_BepOnderkantPlaat(vrb, 2), 0.0f);
    EXPECT_EQ(KRVRB_BepDikteVerbindingsmiddel(vrb, 2), 0.0f);
    EXPECT_EQ(Warnings("Unknown connection method"), 2);
    EXPECT_EQ(KRVRB_BepBreedteVerbindingsmiddel(vrb, 2, 1), 0.0f);
    EXPECT_EQ(Warnings("Unknown connection method"), 2) << "the width reports nothing";
}

TEST_F(GeometrieTest, FlangePlateAndWebAngles) {
    STR_VERBINDING* vrb = Verbinding(1);
    STR_VERBINDING_INVOER& inv = vrb->inv;
    inv.alg.VerbType = 5;
    inv.flplt[0].Keuze = 1;
    inv.flplt[0].h = 400;
    inv.flplt[0].t = 15;
    EXPECT_EQ(KRVRB_BepDikteFlensplaat(vrb, 2), 0.0f) << "a column in its strong axis has no flange plate";
    inv.pa[0].eIsZ = 1;
    EXPECT_FLOAT_EQ(KRVRB_BepDikteFlensplaat(vrb, 2), 15.0f);
    EXPECT_FLOAT_EQ(KRVRB_BepAfstand_DoorgProfiel_EindProfiel(vrb, 2, 1), 35.0f);
    // Web angles: 100 x 60, the short leg at the end face, 250 long.
    inv.pa[1].Methode = 5;
    inv.pa[1].Speling = 10;
    STR_HOEKSTAAL& hk = inv.hk_lf[0];
    std::snprintf(hk.pg.naam, sizeof hk.pg.naam, "L100x60x8");
    hk.pg.h = 100;
    hk.pg.b = 60;
    hk.pg.tw = 8;
    hk.L = 250;
    hk.Exc = 20;
    hk.KeuzeKorteBeenKops = 1;
    EXPECT_FLOAT_EQ(KRVRB_BepBovenkantPlaat(vrb, 2), 145.0f);
    EXPECT_FLOAT_EQ(KRVRB_BepOnderkantPlaat(vrb, 2), -105.0f);
    EXPECT_FLOAT_EQ(KRVRB_BepBreedteVerbindingsmiddel(vrb, 2, 1), 100.0f);
    EXPECT_FLOAT_EQ(KRVRB_BepBreedteVerbindingsmiddel(vrb, 2, 2), 60.0f);
    hk.KeuzeKorteBeenKops = 0;
    EXPECT_FLOAT_EQ(KRVRB_BepBreedteVerbindingsmiddel(vrb, 2, 1), 60.0f);
    EXPECT_FLOAT_EQ(KRVRB_BepDikteVerbindingsmiddel(vrb, 2), 8.0f);
    EXPECT_FLOAT_EQ(KRVRB_BepAfstand_DoorgProfiel_EindProfiel(vrb, 2, 0), 10.0f);
    hk.pg.naam[0] = '\0';
    EXPECT_EQ(KRVRB_BepDikteVerbindingsmiddel(vrb, 2), 0.0f);
}

TEST_F(GeometrieTest, CompressionZones) {
    // A rolled column (tf 14, r 27): w = 2.5 (14 + 27) = 102.5; the console point of no haunch is
    // -tfb / 2 = -6.75.
    const double k1 = kWortel2 * 8 + 20;
    float b = 0, p = 0;
    // EN 1993-1-8 (6.11): b = t_fb + 2 sqrt 2 a_p + 5 (t_fc + s) + s_p, s_p = t_p plus what of a
    // second t_p the plate reaches beyond the flange. Both welds count: beyond the flange
    // k3 = sqrt 2 8 + min(20, m).
    const double w8 = kWortel2 * 8;
    // The end plate 20 below the beam flange: k2 = 13.5, k3 = w8 + 20 (s_p = 2 t_p), k4 = w;
    // p = 20 + 6.75. 13.5 + 2 w8 + 205 + 40 = 281.13.
    KRVRB_BepaalPlaatsDrukpunt_Gebout(1, 14, 27, 4.25f, 2780, 0, 13.5f, 20, 8, 20, 0, 0, 0, 0, 0, 2, &b, &p);
    EXPECT_NEAR(b, 102.5 + k1 + 13.5 + w8 + 20 + 102.5, 1e-4);
    EXPECT_FLOAT_EQ(p, 26.75f);
    // Ending at the flange: s_p = t_p, the weld below the flange still counts; the place max(0, -c0).
    KRVRB_BepaalPlaatsDrukpunt_Gebout(1, 14, 27, 4.25f, 2780, 0, 13.5f, 20, 8, 0, 0, 0, 0, 0, 0, 2, &b, &p);
    EXPECT_NEAR(b, 102.5 + k1 + 13.5 + w8 + 102.5, 1e-4);
    EXPECT_FLOAT_EQ(p, 6.75f);
    // A column end 20 mm away limits the spread on that side.
    KRVRB_BepaalPlaatsDrukpunt_Gebout(1, 14, 27, 4.25f, 20, 0, 13.5f, 20, 8, 0, 0, 0, 0, 0, 0, 2, &b, &p);
    EXPECT_NEAR(b, 102.5 + k1 + 13.5 + w8 + 20, 1e-4);
    // A welded column takes sqrt 2 half its web as fillet.
    KRVRB_BepaalPlaatsDrukpunt_Gebout(2, 14, 27, 4.25f, 2780, 0, 13.5f, 20, 8, 0, 0, 0, 0, 0, 0, 2, &b, &p);
    EXPECT_NEAR(b, 2 * 2.5 * (14 + kWortel2 * 4.25) + k1 + 13.5 + w8, 1e-4);
    // A haunch kind outside 0 to 3 gives no width.
    KRVRB_BepaalPlaatsDrukpunt_Gebout(1, 14, 27, 4.25f, 2780, 0, 13.5f, 20, 8, 20, 4, 150, 300, 12, 0, 2, &b, &p);
    EXPECT_EQ(b, 0.0f);
    // A haunch of kind 1 of height 150 (the plate 170 below the beam): k2 = 75, k3 = min(20, 20).
    KRVRB_BepaalPlaatsDrukpunt_Gebout(1, 14, 27, 4.25f, 2780, 0, 13.5f, 20, 8, 170, 1, 150, 300, 12, 0, 2, &b, &p);
    EXPECT_NEAR(b, 102.5 + 20 + 75 + 20 + 102.5, 1e-4);
    EXPECT_NEAR(p, 170 - 112.5, 1e-4);
    // Welded: k1 = sqrt 2 8, b = w + 2 k1 + tfb + min(w, e).
    KRVRB_BepaalPlaatsDrukpunt_Gelast(1, 14, 27, 4.25f, 2780, 0, 13.5f, 8, 0, 0, 0, 0, 0, 2, &b, &p);
    EXPECT_NEAR(b, 102.5 + 2 * kWortel2 * 8 + 13.5 + 102.5, 1e-4);
    EXPECT_FLOAT_EQ(p, 6.75f);
    KRVRB_BepaalPlaatsDrukpunt_Gelast(1, 14, 27, 4.25f, 50, 0, 13.5f, 8, 1, 150, 300, 12, 0, 2, &b, &p);
    EXPECT_NEAR(b, 102.5 + 75 + 50, 1e-4);
    EXPECT_FLOAT_EQ(p, 37.5f);
    // The point of a haunch with a flange: 0.5 tf / sin(atan(h / l)) + h.
    EXPECT_NEAR(KRVRB_BepaalPlaatsDrukEnTrekpuntConsoleTovConsoleHoogte(0, 13.5f, 2, 150, 300, 12, 2), 163.4164, 1e-3);
    EXPECT_FLOAT_EQ(KRVRB_BepaalPlaatsDrukEnTrekpuntConsoleTovConsoleHoogte(0, 13.5f, 3, 150, 300, 12, 2), 112.5f);
    EXPECT_FLOAT_EQ(KRVRB_BepaalPlaatsDrukEnTrekpuntConsoleTovConsoleHoogte(0, 13.5f, 9, 150, 300, 12, 2), 0.0f);
}

TEST_F(GeometrieTest, FlangeForcesOfTheColumn) {
    // HE 300 A: Af = 300 14, t / h = 262 / 290, W 1.26e6, Wpl 1.383e6, A 11250, fy 235.
    STR_VERBINDING* vrb = Verbinding(1);
    STR_VERBINDING_INVOER& inv = vrb->inv;
    const double Af = 4200, th = 262.0 / 290.0, Fy = Af * 235;
    float F1 = 0, F2 = 0, s1 = 0, s2 = 0;
    int32_t st = -1;
    // A normal force alone loads both flanges with -Af N / A.
    KRVRB_BepFlensKracht(0, 500000, 0, inv.pg, inv.mg, &inv.ig, 0, 0, &F1, &F2, &s1, &s2, &st);
    EXPECT_NEAR(F1, -Af * 500000 / 11250, 0.05);
    EXPECT_NEAR(F2, -Af * 500000 / 11250, 0.05);
    EXPECT_EQ(st, 0);
    // Elastic: (sigma + t / h sigma) Af / 2 with sigma = M / W.
    const double sigma = 100e6 / 1.26e6;
    KRVRB_BepFlensKracht(100e6f, 0, 0, inv.pg, inv.mg, &inv.ig, 0, 0, &F1, &F2, &s1, &s2, &st);
    EXPECT_NEAR(F1, (1 + th) * sigma * Af / 2, 0.1);
    EXPECT_NEAR(F2, -(1 + th) * sigma * Af / 2, 0.1);
    EXPECT_NEAR(s1, (1 + th) * sigma / 2, 1e-5);
    // Between the elastic and the plastic moment, linearly up to the squash load of a flange.
    const double Mel = 1.26e6 * 235, Mpl = 1.383e6 * 235, F0 = (1 + th) * 235 * Af / 2;
    KRVRB_BepFlensKracht(-300e6f, 0, 0, inv.pg, inv.mg, &inv.ig, 0, 0, &F1, &F2, &s1, &s2, &st);
    EXPECT_NEAR(F1, -(F0 + (Fy - F0) * (300e6 - Mel) / (Mpl - Mel)), 1.0);
    EXPECT_NEAR(F2, F0 + (Fy - F0) * (300e6 - Mel) / (Mpl - Mel), 1.0);
    EXPECT_EQ(st, 0);
    // Beyond the plastic moment: +Fy and -Fy with status 1; a normal force on top clamps: status 2.
    KRVRB_BepFlensKracht(400e6f, 0, 0, inv.pg, inv.mg, &inv.ig, 0, 0, &F1, &F2, &s1, &s2, &st);
    EXPECT_NEAR(F1, Fy, 0.5);
    EXPECT_NEAR(F2, -Fy, 0.5);
    EXPECT_EQ(st, 1);
    KRVRB_BepFlensKracht(300e6f, 1e6f, 0, inv.pg, inv.mg, &inv.ig, 0, 0, &F1, &F2, &s1, &s2, &st);
    EXPECT_NEAR(F2, -Fy, 0.5);
    EXPECT_EQ(st, 2);
    // A profile turned about its weak axis uses its width as height and the weak-axis moduli.
    inv.pg[0].rich = 1;
    KRVRB_BepFlensKracht(10e6f, 0, 0, inv.pg, inv.mg, &inv.ig, 0, 0, &F1, &F2, &s1, &s2, &st);
    const double sz = 10e6 / 4.21e5;
    EXPECT_NEAR(F1, (1 + (300.0 - 17) / 300) * sz * 290 * 8.5 / 2, 0.5);
    inv.pg[0].rich = 0;
    // Another section type reports and takes Af 0.001.
    inv.pg[0].type = 10;
    KRVRB_BepFlensKracht(10e6f, 0, 0, inv.pg, inv.mg, &inv.ig, 0, 0, &F1, &F2, &s1, &s2, &st);
    EXPECT_EQ(Warnings("Unknown section type"), 1);
    inv.pg[0].type = 6;
    // The column stresses of the sides: type 2 has no column above.
    inv.kra_cur.kra[0].fM[0] = 100e6f;
    inv.kra_cur.kra[3].fM[0] = 50e6f;
    KRVRB_BepSpanningenKolomprofiel(vrb);
    EXPECT_EQ(vrb->rsm[0].SigmaNdFlens[0], 0.0f);
    EXPECT_NEAR(vrb->rsm[0].SigmaNdFlens[1], (1 + th) * sigma / 2, 1e-4);
    // The web's stress of 6.2.6.2(2) at the root of the radius: M z / I with z = 145 - 14 - 27 = 104
    // against the flange's (290 - 14) / 2 = 138, 100e6 x 104 / (1.26e6 x 145) = 56.92 N/mm²; a normal
    // force adds its N / A whole: 500 kN compression gives 44.44 more.
    EXPECT_NEAR(vrb->rsm[0].SigmaNdLijf[1], (1 + th) * sigma / 2 * 104 / 138, 1e-4);
    EXPECT_NEAR(vrb->rsm[0].SigmaNdLijf[1], 56.92, 0.01);
    inv.kra_cur.kra[0].fN = -500000;
    KRVRB_BepSpanningenKolomprofiel(vrb);
    EXPECT_NEAR(vrb->rsm[0].SigmaNdLijf[1], 56.92 + 500000.0 / 11250, 0.01);
    inv.kra_cur.kra[0].fN = 0;
    // Type 6: the column above too; the left beam sees the other flange.
    inv.alg.VerbType = 6;
    Zijde(vrb, 3, 1);
    KRVRB_BepSpanningenKolomprofiel(vrb);
    EXPECT_NEAR(vrb->rsm[0].SigmaNdFlens[0], -(1 + th) * (50e6 / 1.26e6) / 2, 1e-4);
    EXPECT_NEAR(vrb->rsm[1].SigmaNdFlens[1], -(1 + th) * sigma / 2, 1e-4);
}

TEST_F(GeometrieTest, ReinforcementTablesOfAnExtendedEndPlate) {
    STR_VERBINDING* vrb = Verbinding(1);
    int32_t n = 0;
    // Plate 2: the plate top 520, the top flange at 193.25 + 220, the bottom flange at 26.75, the
    // bottom edge 0; the beam web between the flanges only.
    KRVRB_BepPlaatsVersterkingen(vrb, 2, 2, &n);
    ASSERT_EQ(n, 4);
    const float plaats[4] = {520, 413.25f, 26.75f, 0};
    const int32_t soort[4] = {4, 1, 1, 4};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(vrb->plf[i][1][0].Plaats, plaats[i]) << i;
        EXPECT_EQ(vrb->plf[i][1][0].FlensType, soort[i]) << i;
    }
    EXPECT_FLOAT_EQ(vrb->plf[1][1][0].t, 13.5f);
    EXPECT_FLOAT_EQ(vrb->plf[1][1][0].a, 8.0f);
    EXPECT_FLOAT_EQ(vrb->plf[4][1][0].Plaats, -9999.0f);
    EXPECT_EQ(vrb->pll[0][1][0].LijfType, 0);
    EXPECT_EQ(vrb->pll[1][1][0].LijfType, 1);
    EXPECT_FLOAT_EQ(vrb->pll[1][1][0].t, 8.6f);
    EXPECT_FLOAT_EQ(vrb->pll[1][1][0].a, 5.0f);
    EXPECT_EQ(vrb->pll[2][1][0].LijfType, 0);
    // Plate 1: the column top 1000 above the node (an end, type 2) and its bottom; the rolled web
    // between them.
    KRVRB_BepPlaatsVersterkingen(vrb, 2, 1, &n);
    ASSERT_EQ(n, 2);
    EXPECT_FLOAT_EQ(vrb->plf[0][0][0].Plaats, 1220.0f);
    EXPECT_EQ(vrb->plf[0][0][0].FlensType, 4);
    EXPECT_FLOAT_EQ(vrb->plf[1][0][0].Plaats, 0.0f);
    EXPECT_EQ(vrb->plf[1][0][0].FlensType, 0);
    EXPECT_EQ(vrb->pll[0][0][0].LijfType, 1);
    EXPECT_FLOAT_EQ(vrb->pll[0][0][0].t, 8.5f);
    EXPECT_FLOAT_EQ(vrb->pll[0][0][0].r, 27.0f);
    // A stiffener at the beam's top flange level and a cover plate on the column top.
    vrb->inv.sch[0].Keuze = 1;
    vrb->inv.sch[0].Exc = 193.25f;
    vrb->inv.sch[0].t = 12;
    vrb->inv.afd.Keuze = 1;
    vrb->inv.afd.BovOnd = 1;
    vrb->inv.afd.t = 10;
    KRVRB_BepPlaatsVersterkingen(vrb, 2, 1, &n);
    ASSERT_EQ(n, 4);
    EXPECT_FLOAT_EQ(vrb->plf[0][0][0].Plaats, 1230.0f);
    EXPECT_FLOAT_EQ(vrb->plf[1][0][0].Plaats, 1225.0f);
    EXPECT_EQ(vrb->plf[1][0][0].FlensType, 1);
    EXPECT_FLOAT_EQ(vrb->plf[2][0][0].Plaats, 413.25f);
    EXPECT_FLOAT_EQ(vrb->plf[2][0][0].t, 12.0f);
    for (int z = 0; z < 3; ++z) EXPECT_EQ(vrb->pll[z][0][0].LijfType, 1) << z;
}

TEST_F(GeometrieTest, ReinforcementTablesOfAFlushEndPlate) {
    STR_VERBINDING* vrb = Verbinding(2);
    int32_t n = 0;
    // The plate top (410) lies within a flange thickness below the flange centre (413.25): the top
    // entry takes the flange's position and the flange follows at the same position.
    KRVRB_BepPlaatsVersterkingen(vrb, 2, 2, &n);
    ASSERT_EQ(n, 4);
    EXPECT_FLOAT_EQ(vrb->plf[0][1][0].Plaats, 413.25f);
    EXPECT_EQ(vrb->plf[0][1][0].FlensType, 4);
    EXPECT_FLOAT_EQ(vrb->plf[1][1][0].Plaats, 413.25f);
    EXPECT_EQ(vrb->plf[1][1][0].FlensType, 1);
    EXPECT_EQ(vrb->pll[1][1][0].LijfType, 1);
    // A bottom flange more than a flange thickness below the plate bottom is not entered.
    vrb->inv.plt[0].h = 380;
    vrb->inv.plt[0].Exc = 0;  // -190 .. 190: the bottom flange centre at -3.25
    KRVRB_BepPlaatsVersterkingen(vrb, 2, 2, &n);
    EXPECT_EQ(n, 4);
    EXPECT_FLOAT_EQ(vrb->plf[2][1][0].Plaats, -3.25f);
    EXPECT_FLOAT_EQ(vrb->plf[3][1][0].Plaats, -3.25f) << "the bottom entry at the lesser of yB and 0";
    vrb->inv.plt[0].Exc = 20;  // -170 .. 210: the bottom flange 23.25 below the plate
    KRVRB_BepPlaatsVersterkingen(vrb, 2, 2, &n);
    EXPECT_EQ(n, 3);
    EXPECT_FLOAT_EQ(vrb->plf[2][1][0].Plaats, 0.0f);
    EXPECT_EQ(vrb->plf[2][1][0].FlensType, 4);
}

TEST_F(GeometrieTest, InsertingReinforcements) {
    STR_VERBINDING* vrb = Verbinding(1);
    int32_t n = 0, index = 0;
    KRVRB_VoegVersterkingToe(vrb, 0, 2, 2, &n, 300, 10, 5, 1, &index);
    EXPECT_EQ(index, 1);
    KRVRB_ZetLijfZone(vrb, 2, 2, 1, 8, 0, 4, 1);
    // A second entry at the same place comes after the first and splits nothing above it.
    KRVRB_VoegVersterkingToe(vrb, 0, 2, 2, &n, 300, 12, 6, 2, &index);
    EXPECT_EQ(index, 2);
    EXPECT_FLOAT_EQ(vrb->plf[0][1][0].t, 10.0f);
    EXPECT_FLOAT_EQ(vrb->plf[1][1][0].t, 12.0f);
    EXPECT_EQ(vrb->pll[0][1][0].LijfType, 1) << "the zone above keeps its web";
    EXPECT_EQ(vrb->pll[1][1][0].LijfType, 0);
    // Up to eight entries; a ninth is not stored but its place is still named.
    for (int i = 0; i < 6; ++i) KRVRB_VoegVersterkingToe(vrb, 0, 2, 2, &n, 200.0f - 10 * i, 0, 0, 1, &index);
    EXPECT_EQ(n, 8);
    KRVRB_VoegVersterkingToe(vrb, 0, 2, 2, &n, 500, 0, 0, 1, &index);
    EXPECT_EQ(n, 8);
    EXPECT_EQ(index, 1);
    EXPECT_FLOAT_EQ(vrb->plf[0][1][0].Plaats, 300.0f);
}

TEST_F(GeometrieTest, RowsOfAnExtendedEndPlate) {
    STR_VERBINDING* vrb = Verbinding(1);
    Geometrie(vrb);
    // Compression points: below, 20 of plate beyond the flange: 20 + 6.75; above 100 + 6.75 from the
    // top. Widths w + k1 + k2 + k3 + k4 with w = 102.5, k1 = sqrt 2 8 + 20, k2 = 13.5 and below
    // k3 = sqrt 2 8 + 20 ((6.11), s_p = 2 t_p with the plate 20 beyond the flange).
    const STR_RES_MOMENT& rsm = vrb->rsm[0];
    const double k1 = kWortel2 * 8 + 20;
    EXPECT_FLOAT_EQ(rsm.PlaatsDrukPuntOnder, 26.75f);
    EXPECT_FLOAT_EQ(rsm.PlaatsDrukPuntBoven, 413.25f);
    EXPECT_FLOAT_EQ(rsm.PlaatsDrukPunt, 26.75f) << "tension at the top";
    EXPECT_NEAR(rsm.FddLijfZijdeDP[1].bef, 102.5 + k1 + 13.5 + k1 + 102.5, 1e-3);
    EXPECT_NEAR(rsm.FddLijfZijdeDP[0].bef, 102.5 + k1 + 13.5 + k1 + 102.5, 1e-3);
    EXPECT_FLOAT_EQ(rsm.FddLijfDP.bef, rsm.FddLijfZijdeDP[1].bef);

    // Row 3 in the extension: no web, the top edge above and the tension flange below: class 1.
    const STR_BOUTRIJGEGEVENS& r3 = Rij(vrb, 3, 2);
    EXPECT_EQ(r3.LijfType, 0);
    EXPECT_EQ(r3.FlensType[0], 4);
    EXPECT_EQ(r3.FlensType[1], 1);
    EXPECT_FLOAT_EQ(r3.PlaatsFlens[1], 413.25f);
    EXPECT_EQ(r3.LokatieType, 1);
    EXPECT_EQ(r3.SubLokatie, 1);
    EXPECT_NEAR(r3.m1, 56.75 - 6.75 - Las(8), 1e-4);  // mx to the weld toe of the flange
    EXPECT_FLOAT_EQ(r3.e, 50.0f);                      // ex to the plate top
    EXPECT_FLOAT_EQ(r3.Hoh, 120.0f);
    EXPECT_FLOAT_EQ(r3.b, 220.0f);
    // Row 2 below the tension flange: web and flange above it: class 3.
    const STR_BOUTRIJGEGEVENS& r2 = Rij(vrb, 2, 2);
    EXPECT_EQ(r2.LijfType, 1);
    EXPECT_FLOAT_EQ(r2.TLijf, 8.6f);
    EXPECT_EQ(r2.FlensType[0], 1);
    EXPECT_EQ(r2.FlensType[1], 0) << "row 1 lies between it and the bottom flange";
    EXPECT_EQ(r2.LokatieType, 2);
    EXPECT_EQ(r2.SubLokatie, 2);
    EXPECT_NEAR(r2.m1, (120 - 8.6) / 2 - Las(5), 1e-4);
    EXPECT_FLOAT_EQ(r2.e, 50.0f);
    EXPECT_NEAR(r2.m2, 63.25 - 6.75 - Las(8), 1e-4);
    EXPECT_FLOAT_EQ(r2.Hoh, 260.0f);
    EXPECT_NEAR(r2.Lambda1, r2.m1 / (r2.m1 + 50), 1e-6);
    EXPECT_NEAR(r2.Lambda2, r2.m2 / (r2.m1 + 50), 1e-6);
    // Row 1 by the compression flange: in the end plate an other end row (Table 6.6 gives alpha only
    // to the first row below the tension flange), the distance up to row 2.
    const STR_BOUTRIJGEGEVENS& r1 = Rij(vrb, 1, 2);
    EXPECT_EQ(r1.FlensType[0], 0);
    EXPECT_EQ(r1.FlensType[1], 1);
    EXPECT_EQ(r1.LokatieType, 4);
    EXPECT_EQ(r1.SubLokatie, 3);
    EXPECT_FLOAT_EQ(r1.Hoh, 260.0f);
    // The column flange: the rolled web (m = (120 - 8.5) / 2 - 0.8 27), e = (300 - 120) / 2; the top
    // row an end row, the middle one inner, the bottom one an end row again.
    const STR_BOUTRIJGEGEVENS& k3 = Rij(vrb, 3, 1);
    const STR_BOUTRIJGEGEVENS& k2 = Rij(vrb, 2, 1);
    const STR_BOUTRIJGEGEVENS& k1r = Rij(vrb, 1, 1);
    EXPECT_EQ(k3.LokatieType, 4);
    EXPECT_EQ(k2.LokatieType, 3);
    EXPECT_EQ(k1r.LokatieType, 4);
    EXPECT_NEAR(k3.m1, 55.75 - 21.6, 1e-4);
    EXPECT_FLOAT_EQ(k3.e, 90.0f);
    EXPECT_FLOAT_EQ(k3.Hoh, 120.0f);
    EXPECT_FLOAT_EQ(k2.Hoh, 120.0f);
    EXPECT_FLOAT_EQ(k1r.Hoh, 260.0f);
}

TEST_F(GeometrieTest, RowsOfAFlushEndPlate) {
    STR_VERBINDING* vrb = Verbinding(2);
    Geometrie(vrb);
    // The top row records the flange under the plate edge as its flange above.
    const STR_BOUTRIJGEGEVENS& r2 = Rij(vrb, 2, 2);
    EXPECT_EQ(r2.FlensType[0], 1);
    EXPECT_FLOAT_EQ(r2.PlaatsFlens[0], 413.25f);
    EXPECT_EQ(r2.LokatieType, 2);
    EXPECT_EQ(r2.SubLokatie, 2);
    EXPECT_NEAR(r2.m2, 413.25 - 330 - 6.75 - Las(8), 1e-4);
    // Compression points: the plate ends 20 below the bottom flange; at the top it ends inside it.
    EXPECT_FLOAT_EQ(vrb->rsm[0].PlaatsDrukPunt, 26.75f);
    EXPECT_NEAR(vrb->rsm[0].PlaatsDrukPuntBoven, 410 - std::max(0.0, -10 + 6.75), 1e-4);
    // The lever arms to the compression point follow from the row geometry.
    KRVRB_BepBoutrijGeometrie(vrb, 2);
    EXPECT_FLOAT_EQ(vrb->rsm[0].h[1], 330 - 26.75f);
    EXPECT_FLOAT_EQ(vrb->rsm[0].h[0], 90 - 26.75f);
    EXPECT_EQ(vrb->rsm[0].Artikel, 44325);
    // With the tension at the bottom the compression point is the top one and the arms reverse.
    vrb->inv.pa[1].eMomentRichting = 1;
    Geometrie(vrb);
    KRVRB_BepBoutrijGeometrie(vrb, 2);
    EXPECT_FLOAT_EQ(vrb->rsm[0].PlaatsDrukPunt, vrb->rsm[0].PlaatsDrukPuntBoven);
    EXPECT_FLOAT_EQ(vrb->rsm[0].h[0], vrb->rsm[0].PlaatsDrukPuntBoven - 90);
}

TEST_F(GeometrieTest, InactiveRowsOnTheCompressionSide) {
    // Four rows on the extended plate with tension at the top; row 1 lies below the compression point
    // of a plate that reaches further down.
    STR_VERBINDING* vrb = Verbinding(1);
    STR_VERBINDING_INVOER& inv = vrb->inv;
    inv.plt[0].h = 620;
    inv.plt[0].Exc = -10;  // -320 .. 300
    STR_BOUTEN_PLAAT& btp = inv.btp[0][0];
    btp.NRij = 4;
    btp.v[0] = 60;
    btp.v[1] = 190;
    btp.v[2] = 450;
    btp.v[3] = 570;
    Geometrie(vrb);
    // The compression point lies 120 + 6.75 above the plate bottom: row 1 (60) below it, not class 2
    // or 3, with a row above: inactive.
    EXPECT_FLOAT_EQ(vrb->rsm[0].PlaatsDrukPunt, 126.75f);
    EXPECT_EQ(Rij(vrb, 1, 2).LokatieType, 0);
    EXPECT_EQ(Rij(vrb, 1, 2).SubLokatie, 1);
    EXPECT_EQ(Rij(vrb, 1, 2).m1, 0.0f);
    EXPECT_GT(Rij(vrb, 4, 2).LokatieType, 0) << "the outer tension row stays";
    // On a base plate the same row stays active.
    inv.alg.VerbType = 1;
    Geometrie(vrb);
    EXPECT_NE(Rij(vrb, 1, 2).LokatieType, 0);
}

TEST_F(GeometrieTest, CompressionPointsOfASpliceAtOneLevel) {
    // A splice (type 3) of two IPE 400 with tension at the top: the right plate reaches 20 below its
    // beam (point at -193.25), the left beam lies 20 lower in a plate 10 above its bottom (point at
    // the plate bottom, -210). Both take the higher level.
    STR_VERBINDING* vrb = Verbinding(1);
    STR_VERBINDING_INVOER& inv = vrb->inv;
    inv.alg.VerbType = 3;
    Zijde(vrb, 3, 1);
    inv.pa[2] = inv.pa[1];
    inv.pa[2].Exc = -20;
    inv.pg[2] = inv.pg[1];
    inv.plt[1] = inv.plt[0];
    inv.plt[1].h = 500;
    inv.btp[0][1] = inv.btp[0][0];
    int32_t n = 0;
    for (int z = 2; z <= 3; ++z) KRVRB_BepPlaatsVersterkingen(vrb, z, 2, &n);
    KRVRB_BepGeometrie(vrb);
    EXPECT_FLOAT_EQ(vrb->rsm[0].PlaatsDrukPunt, 26.75f);
    EXPECT_FLOAT_EQ(vrb->rsm[1].PlaatsDrukPunt, -193.25f - 40 + 250);
    // With tension at the bottom both take the lower top points.
    inv.pa[1].eMomentRichting = inv.pa[2].eMomentRichting = 1;
    KRVRB_BepGeometrie(vrb);
    const float l2 = 40 - 260 + vrb->rsm[0].PlaatsDrukPunt, l3 = 40 - 250 + vrb->rsm[1].PlaatsDrukPunt;
    EXPECT_FLOAT_EQ(l2, l3);
    EXPECT_FLOAT_EQ(l2, std::min(40 - 260 + vrb->rsm[0].PlaatsDrukPuntBoven, 40 - 250 + vrb->rsm[1].PlaatsDrukPuntBoven));
}

}  // namespace
