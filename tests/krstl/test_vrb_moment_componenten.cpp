// The column-web components of a moment joint (EN 1993-1-8 6.2.6.1 to 6.2.6.3), the rotational
// stiffness (6.3) and the stiffness classification with the coupling messages.
#include <gtest/gtest.h>

#include <cmath>

#include "vrb_moment.h"
#include "vrbkolomlijf.h"
#include "vrbmom.h"
#include "vrbstatus.h"
#include "vrbstijf.h"

namespace vrbtest {
namespace {

class MomentComponentenTest : public MomentTest {
protected:
    static int Zoek(const STR_VERBINDING* vrb, int32_t melding) {
        for (int i = 0; i < vrb->nstat; ++i)
            if (vrb->stat[i].Melding == melding) return i + 1;
        return 0;
    }
};

TEST_F(MomentComponentenTest, Table63AndTheReductionFactors) {
    // beff 200, tw 8.5, Avc 3725: x = 0.456376, omega1 = 1 / sqrt(1 + 1.3 x^2) = 0.887096,
    // omega2 = 1 / sqrt(1 + 5.2 x^2) = 0.692873.
    const double x = 200 * 8.5 / 3725, w1 = 1 / std::sqrt(1 + 1.3 * x * x), w2 = 1 / std::sqrt(1 + 5.2 * x * x);
    const struct { float beta; double omega; } gevallen[] = {
        {0.5f, 1.0},  {1.0005f, w1}, {2.0f, w2}, {-0.01f, w2}, {0.75f, w1 + 2 * 0.25 * (1 - w1)},
        {1.5f, w1 + 0.5 * (w2 - w1)},
    };
    for (const auto& g : gevallen) {
        float o1 = 0, o2 = 0, o = 0;
        EN3_P18_6_2_6_2_Tabel_6_3(200, 8.5f, 3725, g.beta, &o1, &o2, &o);
        EXPECT_NEAR(o, g.omega, 1e-5) << g.beta;
        EXPECT_NEAR(o1, w1, 1e-5);
        EXPECT_NEAR(o2, w2, 1e-5);
    }
    // k_wc: 1 up to 0.7 fy of compression, 1.7 - sigma / fy above, never below 0.
    EXPECT_FLOAT_EQ(EN3_P18_6_2_6_2_h2_BepalingReductiefactor_k_wc(-0.7f * 235, 235), 1.0f);
    EXPECT_NEAR(EN3_P18_6_2_6_2_h2_BepalingReductiefactor_k_wc(-0.8f * 235, 235), 0.9, 1e-6);
    EXPECT_FLOAT_EQ(EN3_P18_6_2_6_2_h2_BepalingReductiefactor_k_wc(-2.0f * 235, 235), 0.0f);
    // Formula 6.7 and 6.15.
    EXPECT_NEAR(EN3_P18_6_2_6_1_frm_6_7(235, 3725, 1.0f), 0.9 * 235 * 3725 / std::sqrt(3.0), 0.5);
    EXPECT_NEAR(EN3_P18_6_2_6_3_h1_frm_6_15(0.8f, 200, 8.5f, 235, 1.0f), 0.8 * 200 * 8.5 * 235, 0.5);
}

TEST_F(MomentComponentenTest, BucklingFactorAtTheHaunchToeIsAtMostOne) {
    // lambda_p = 0.932 sqrt(beff hw fy / (E tw^2)) with hw 100, fy 235, E 210000, tw 10:
    // beff 534.06 gives lambda_p 0.7205, where (lambda_p - 0.2) / lambda_p^2 = 1.0027; the factor
    // is clamped at 1. beff 1028.78 gives lambda_p 1.0 and rho 0.8.
    EXPECT_FLOAT_EQ(BepReductiefactorPlooiConsole(534.06f, 100, 235, 210000, 10), 1.0f);
    EXPECT_NEAR(BepReductiefactorPlooiConsole(1028.78f, 100, 235, 210000, 10), 0.8, 1e-4);
    EXPECT_FLOAT_EQ(BepReductiefactorPlooiConsole(400, 100, 235, 210000, 10), 1.0f);
}

// The beam web at the flange of a bottom haunch (kind 2, flange 15, weld to the beam flange a 7,
// welded side) under the haunch flange's force square into it: k_wc of EN 1993-1-8 6.2.6.2(2)
// takes the web's longitudinal compressive stress at the root radius from the beam's own N and M,
// not that transverse force over its width (700 kN over 100 x 34.80 mm would read 201.2 N/mm² and
// k_wc 0.844): with the beam's N and M nought k_wc is 1 whatever force, of either sign, is stored.
TEST_F(MomentComponentenTest, BeamWebAtAHaunchFlangeUnderItsCompression) {
    STR_VERBINDING* vrb = Verbinding(1);
    ASSERT_NE(vrb, nullptr);
    vrb->inv.pa[1].Methode = 2;
    STR_KONSOLE& kon = vrb->inv.kon[1][0];
    kon.Keuze = 2;
    kon.h = 200;
    kon.tf = 15;
    kon.las_wf.a = 7;
    STR_RES_MOMENT& rsm = vrb->rsm[0];
    rsm.FplLijfConEP.bef = 100;
    rsm.FLR_tfb[1] = 0;
    const float F0 = EN3_P18_6_2_6_2_console(vrb, 2);
    ASSERT_GT(F0, 0.0f);
    for (const float F : {700e3f, -700e3f}) {
        rsm.FLR_tfb[1] = F;
        EXPECT_NEAR(EN3_P18_6_2_6_2_console(vrb, 2) / F0, 1.0, 1e-6) << F;
    }
}

TEST_F(MomentComponentenTest, ColumnWebPanelInShearAndASlenderWeb) {
    STR_VERBINDING* vrb = Verbinding(1);
    ASSERT_NE(vrb, nullptr);
    // HE 300 A rolled: Av = A - 2 b tf + (tw + 2 r) tf = 11250 - 8400 + 62.5 x 14 = 3725;
    // Vwp,Rd = 0.9 fy Av / (sqrt 3 gamma_M0) = 0.9 x 235 x 3725 / 1.73205 = 454858.
    KRVRB_BepAfschCapKolomlijf(vrb, 2);
    EXPECT_NEAR(vrb->rsm[0].Avc, 3725, 0.5);
    EXPECT_NEAR(vrb->rsm[0].FvdLijfDP.Fcap, 454858, 5);
    EXPECT_EQ(vrb->rsm[0].FvdLijfDP.frm, FRM_6_2_6_1);
    EXPECT_EQ(Zoek(vrb, 252), 0);
    // A web of 2 mm: d / tw = (290 - 28 - 54) / 2 = 104 > 69 eps: message 252 and no resistance.
    vrb->inv.pg[0].tw = 2;
    KRVRB_BepAfschCapKolomlijf(vrb, 2);
    EXPECT_EQ(vrb->rsm[0].FvdLijfDP.Fcap, 0.0f);
    const int p = Zoek(vrb, 252);
    ASSERT_GT(p, 0);
    EXPECT_GE(vrb->stat[p - 1].Prioriteit, 10);
    EXPECT_NEAR(vrb->stat[p - 1].Min, 208.0 / 69, 0.01);  // the list keeps two decimals
}

TEST_F(MomentComponentenTest, ColumnWebInTensionAtAWeldedFlange) {
    STR_VERBINDING* vrb = Verbinding(1);
    ASSERT_NE(vrb, nullptr);
    vrb->inv.pa[1].Methode = 2;
    // beff = 2 sqrt 2 af + tfb + 5 (tfc + r) = 22.627 + 13.5 + 205 = 241.127; a single beam gives
    // beta 1 (Table 5.4), so omega = omega1 with x = 241.127 x 8.5 / 3725 = 0.550223:
    // omega1 = 0.847101 and Ft,wc,Rd = 0.847101 x 241.127 x 8.5 x 235 = 407995.
    EN3_P18_6_2_6_3(vrb, 2);
    EXPECT_NEAR(vrb->rsm[0].FtdLijfDP.bef, 241.127, 1e-3);
    EXPECT_FLOAT_EQ(vrb->rsm[0].beta_trek, 1.0f);
    EXPECT_NEAR(vrb->rsm[0].FtdLijfDP.Fcap, 407995, 400);
    EXPECT_EQ(vrb->rsm[0].FtdLijfDP.frm, FRM_6_2_6_3);
}

// The bolted side, row by row (EN 1993-1-8 Table 6.11): k3 = 0.7 l_c twc / dc, k4 = 0.9 l_c tfc^3 /
// m^3 with l_c the smallest length of the row in the column flange, alone or in a group, and k5 =
// 0.9 l_p tp^3 / mp^3 with l_p the smallest in the end plate. dc 208, twc 8.5, tfc 14, m 20, tp 20,
// mp 30; k10 = 1.6 x 245 / (6.5 + 14 + 20 + 8) = 8.08247; keff = 1 / (1/k3 + 1/k4 + 1/k5 + 1/k10),
// z = sum keff h^2 / sum keff h, k_eq = sum keff h / z, k[i] = sum ki h / z.
TEST_F(MomentComponentenTest, BoltedSideStiffnessTakesTheSmallestLengthsOfEachPlate) {
    struct Rijlengtes {
        int rij;
        float kolom[8], kop[8];  // cp, nc, group cp, group nc, semi-end cp (2), semi-end nc (2)
        float h;
    };
    auto zet = [](STR_BOUTRIJGEGEVENS& R, const float* l, float m) {
        R.LokatieType = 2;
        R.Lef = 100;
        R.m1 = m;
        R.l_eff_cp = l[0];
        R.l_eff_nc = l[1];
        R.l_eff_in_grp_cp = l[2];
        R.l_eff_in_grp_nc = l[3];
        R.l_eff_in_grp_cp_semi_eind[0] = l[4];
        R.l_eff_in_grp_cp_semi_eind[1] = l[5];
        R.l_eff_in_grp_nc_semi_eind[0] = l[6];
        R.l_eff_in_grp_nc_semi_eind[1] = l[7];
    };
    struct Geval {
        int kopplaat;
        Rijlengtes rijen[2];
        double z, keq, k3, k4, k5;
    } gevallen[] = {
        // Extended: row 2 l_c = 130 (group end), l_p = 210 (alone, a flange above it); row 3 above
        // the flange l_c = 140 (group end), l_p = 110 (0.5 bp). Row 2: k3 3.71875, k4 40.131, k5 56.0,
        // keff 2.29670; row 3: k3 4.00481, k4 43.218, k5 29.3333, keff 2.32205; h 323.25, 443.25:
        // z = 392.964, k_eq = 4.50844, k3 = 7.57630, k4 = 81.7599, k5 = 79.1522.
        {1,
         {{2, {260, 240, 0, 0, 0, 0, 130, 150}, {250, 210, 0, 0, 0, 0, 0, 0}, 323.25f},
          {3, {260, 240, 0, 0, 0, 160, 0, 140}, {190, 110, 0, 0, 0, 0, 0, 0}, 443.25f}},
         392.964, 4.50844, 7.57630, 81.7599, 79.1522},
        // Flush, the two rows a group in both plates: row 1 l_c = 170, l_p = 175; row 2 l_c = 150,
        // l_p = 150. Row 1: k3 4.86298, k4 52.479, k5 46.6667, keff 2.70385; row 2: k3 4.29087,
        // k4 46.305, k5 40.0, keff 2.47909; h 63.25, 303.25: z = 258.772, k_eq = 3.56608,
        // k3 = 6.21701, k4 = 67.0911, k5 = 58.2817.
        {2,
         {{1, {260, 240, 200, 190, 180, 0, 170, 0}, {250, 230, 0, 0, 185, 0, 175, 0}, 63.25f},
          {2, {260, 240, 200, 190, 0, 160, 0, 150}, {240, 220, 0, 0, 0, 160, 0, 150}, 303.25f}},
         258.772, 3.56608, 6.21701, 67.0911, 58.2817},
    };
    for (const Geval& g : gevallen) {
        STR_VERBINDING* vrb = Verbinding(g.kopplaat);
        ASSERT_NE(vrb, nullptr);
        vrb->inv.pa[1].Methode = 1;
        for (const Rijlengtes& r : g.rijen) {
            zet(Rij(vrb, r.rij, 1), r.kolom, 20);
            zet(Rij(vrb, r.rij, 2), r.kop, 30);
            vrb->rsm[0].FTD[r.rij - 1] = 1000;
            vrb->rsm[0].h[r.rij - 1] = r.h;
        }
        float k[22];
        for (float& x : k) x = 1e15f;
        float z = 0, keq = 0;
        EN3_P18_6_3_2(vrb, 2, k, &z, &keq);
        EXPECT_NEAR(z, g.z, g.z * 1e-5) << g.kopplaat;
        EXPECT_NEAR(keq, g.keq, g.keq * 1e-5) << g.kopplaat;
        EXPECT_NEAR(k[3], g.k3, g.k3 * 1e-5) << g.kopplaat;
        EXPECT_NEAR(k[4], g.k4, g.k4 * 1e-5) << g.kopplaat;
        EXPECT_NEAR(k[5], g.k5, g.k5 * 1e-5) << g.kopplaat;
    }
}

TEST_F(MomentComponentenTest, WeldedSideStiffness) {
    STR_VERBINDING* vrb = Verbinding(1);
    ASSERT_NE(vrb, nullptr);
    vrb->inv.pa[1].Methode = 2;
    vrb->inv.alg.EStaal = 210000;
    STR_RES_MOMENT& rsm = vrb->rsm[0];
    rsm.FtdLijfDP.bef = 241.127f;
    rsm.FddLijfDP.bef = 200;
    rsm.PlaatsDrukPuntBoven = 393.25f;
    rsm.PlaatsDrukPuntOnder = 6.75f;
    float k[22];
    for (float& x : k) x = 1e15f;
    float z = 0, keq = 0;
    EN3_P18_6_3_2(vrb, 2, k, &z, &keq);
    // dc = 290 - 2 (14 + 27) = 208; k3 = 0.7 x 241.127 x 8.5 / 208 = 6.8976; k2 = 0.7 x 200 x 8.5 /
    // 208 = 5.72115; k4 = k5 = k10 = 1e15; k_eq = k3; z = 393.25 - 6.75 = 386.5; no panel shear.
    EXPECT_EQ(k[4], 1e15f);
    EXPECT_EQ(k[5], 1e15f);
    EXPECT_EQ(k[10], 1e15f);
    EXPECT_EQ(k[1], 1e15f);
    EXPECT_NEAR(k[3], 6.8976, 1e-3);
    EXPECT_NEAR(k[2], 5.72115, 1e-4);
    EXPECT_FLOAT_EQ(keq, k[3]);
    EXPECT_FLOAT_EQ(z, 386.5f);

    // Sj = E z^2 / (mu (1/k2 + 1/k_eq)): 1/k2 + 1/k3 = 0.174790 + 0.144978 = 0.319768;
    // Sj,ini = 210000 x 386.5^2 / 0.319768 = 9.8106e10; at Mj,Rd mu = 1.5^2.7 = 2.98844 and at
    // Mj,Rd / 1.2 mu = 1.25^2.7 = 1.82665.
    rsm.M_vud = 100e6f;
    vrb->inv.kra_cur.kra[1].fN = 100000;  // above 5 % of Npl = 0.05 x 8446 x 235 = 99240.5
    KRVRB_BepStijfheid(vrb, 2);
    const STR_RES_STIJFHEID& rst = vrb->rst[0];
    EXPECT_NEAR(rst.C_vd[2], 9.8106e10, 9.8106e10 * 1e-4);
    EXPECT_NEAR(rst.C_vd[1], 9.8106e10 / 1.82665, 9.8106e10 * 1e-4);
    EXPECT_NEAR(rst.C_vd[0], 9.8106e10 / 2.98844, 9.8106e10 * 1e-4);
    EXPECT_NEAR(rst.Phi[2], 100e6 / 1.5 / 9.8106e10, 1e-7);
    EXPECT_EQ(rst.MaatgKrit[0], 2) << "the column web in compression is the most flexible";
    EXPECT_FLOAT_EQ(rst.k_eq, k[3]);
    const int p = Zoek(vrb, 254);
    ASSERT_GT(p, 0);
    EXPECT_NEAR(vrb->stat[p - 1].Max, 99240.5, 1.0);
    EXPECT_EQ(vrb->stat[p - 1].Prioriteit, 1);
    // 4 % of Npl: no message.
    vrb->nstat = 0;
    vrb->inv.kra_cur.kra[1].fN = 80000;
    KRVRB_BepStijfheid(vrb, 2);
    EXPECT_EQ(Zoek(vrb, 254), 0);

    // mu of 6.3.1(6) and psi of Table 6.8.
    EXPECT_FLOAT_EQ(EN3_P18_6_3_1_h6(1, 100 / 1.5f, 100), 1.0f);
    EXPECT_NEAR(EN3_P18_6_3_1_h6(1, 100, 100), std::pow(1.5, 2.7), 1e-4);
    EXPECT_EQ(EN3_P18_6_3_1_h6(1, 101, 100), 0.0f);
    EXPECT_FLOAT_EQ(EN3_P18_6_3_1_h6_Tabel_6_8(4), 3.1f);
}

TEST_F(MomentComponentenTest, StiffnessClassesAndTheCouplingMessages) {
    STR_VERBINDING* vrb = Verbinding(1);
    ASSERT_NE(vrb, nullptr);
    vrb->inv.pg[0].i[0] = 1.826e8f;
    vrb->inv.pg[1].i[0] = 2.313e8f;
    vrb->inv.alg.KlassKonstr = 1;  // sway frame
    STR_RES_STIJFHEID& rst = vrb->rst[0];
    vrb->rsm[0].M_vud = 300e6f;
    // E Ib / Lb = 210000 x 2.313e8 / 6000 = 8.0955e9: rigid at 25 and above, pinned at 0.5 and below.
    const double EIL = 210000.0 * 2.313e8 / 6000;
    const struct { double factor; int32_t klasse; } gevallen[] = {{30, 3}, {5, 2}, {0.3, 1}};
    for (const auto& g : gevallen) {
        for (int i = 0; i < 3; ++i) rst.C_vd[i] = static_cast<float>(g.factor * EIL);
        KRVRB_BepStijfheidsClassificatie(vrb, 2);
        EXPECT_EQ(rst.StijfhKlassifikatie, g.klasse) << g.factor;
        EXPECT_EQ(rst.Art_StijfhKlassifikatie, 44320);
        EXPECT_EQ(rst.FiguurNummer, 44600);
    }
    EXPECT_EQ(vrb->nstat, 0) << "no coupling without the automatic coupling choice";

    // Coupled with a real hinge in the frame model: message 290.
    vrb->inv.alg.AutomatischeKoppelingStijfheden = 1;
    vrb->inv.pa[1].MechStijfheid = 0;
    KRVRB_BepStijfheidsClassificatie(vrb, 2);
    int p = Zoek(vrb, 290);
    ASSERT_GT(p, 0);
    EXPECT_EQ(vrb->stat[p - 1].Prioriteit, 1);
    // An unknown frame stiffness gives only a trace.
    vrb->nstat = 0;
    vrb->inv.pa[1].MechStijfheid = -1;
    KRVRB_BepStijfheidsClassificatie(vrb, 2);
    EXPECT_EQ(vrb->nstat, 0);
    // A frame stiffness: message 282 with the joint stiffness at the design moment by formula 6.27:
    // M_j,Rd 300e6 and S_j,ini 3e10, at 275e6 (above 2/3 M_j,Rd) mu = (1.5 x 275 / 300)^2.7 =
    // 2.36275 and S_j = 1.26971e10 (the line between the points at 250e6 and 300e6 would give
    // 1.5e10).
    vrb->inv.pa[1].Methode = 1;
    vrb->inv.pa[1].MechStijfheid = 5e10f;
    rst.Verh[0] = 1.0f;
    rst.Verh[1] = 1.2f;
    rst.Verh[2] = 1.5f;
    rst.C_vd[0] = 1e10f;
    rst.C_vd[1] = 2e10f;
    rst.C_vd[2] = 3e10f;
    vrb->inv.kra_cur.kra[1].fM[0] = -275e6f;
    KRVRB_BepStijfheidsClassificatie(vrb, 2);
    p = Zoek(vrb, 282);
    ASSERT_GT(p, 0);
    EXPECT_EQ(vrb->stat[p - 1].SubOnderdeel, 37);
    EXPECT_NEAR(vrb->stat[p - 1].Waarde, 1.26971e10, 1.26971e10 * 1e-5);
}

// S_j at a moment (EN 1993-1-8 6.3.1(4) and (6), formula 6.27): S_j,ini up to 2/3 M_j,Rd, S_j,ini /
// (1.5 M / M_j,Rd)^psi up to M_j,Rd (psi 2.7 for end plates, 3.1 for flange cleats, Table 6.8), no
// value beyond. M_j,Rd 85.65 kNm and S_j,ini 21269 kNm/rad (the flush end plate of an IPE 330):
// - 50 kNm and 57 kNm (just below 2/3 M_j,Rd = 57.1 kNm): 21269;
// - 70 kNm: mu = (1.5 x 70 / 85.65)^2.7 = 1.225919^2.7 = 1.73319, S_j = 12271.6 (a line between the
//   levels 71.4 and 57.1 kNm gave 12573); with psi 3.1: mu = 1.88032, S_j = 11311.4;
// - M_j,Rd: mu = 1.5^2.7 = 2.98845, S_j = 7117.06; 90 kNm is beyond M_j,Rd: no value (the
//   stiffness at M_j,Rd is given).
TEST_F(MomentComponentenTest, StiffnessAtTheDesignMoment) {
    STR_VERBINDING* vrb = Verbinding(2);
    ASSERT_NE(vrb, nullptr);
    vrb->rsm[0].M_vud = 85.65e6f;
    STR_RES_STIJFHEID& rst = vrb->rst[0];
    rst.C_vd[2] = 21269e9f;
    rst.C_vd[1] = 21269e9f / 1.82665f;
    rst.C_vd[0] = 7117.06e9f;
    const struct {
        int32_t methode;
        float M;
        bool binnen;
        double S;
    } gevallen[] = {
        {1, 50e6f, true, 21269e9},   {1, 57.0e6f, true, 21269e9}, {1, -70e6f, true, 12271.6e9},
        {3, 70e6f, true, 12271.6e9}, {4, 70e6f, true, 11311.4e9}, {1, 85.65e6f, true, 7117.06e9},
        {1, 90e6f, false, 7117.06e9},
    };
    for (const auto& g : gevallen) {
        vrb->inv.pa[1].Methode = g.methode;
        float S = -1;
        EXPECT_EQ(KRVRB_BepStijfheidBijMoment(vrb, 2, g.M, &S), g.binnen) << g.M << " " << g.methode;
        EXPECT_NEAR(S, g.S, g.S * 1e-5) << g.M << " " << g.methode;
    }
    // A side without moment resistance has no stiffness.
    vrb->rsm[0].M_vud = 0;
    float S = -1;
    EXPECT_FALSE(KRVRB_BepStijfheidBijMoment(vrb, 2, 50e6f, &S));
    EXPECT_EQ(S, 0.0f);
}

TEST_F(MomentComponentenTest, InterpolatedStiffnessAtTheLimits) {
    const float grens[3] = {300, 250, 200}, C[3] = {1, 2, 3};
    float w = 0;
    int32_t vlag = -1;
    KRVRB_BepInterpolatieStijfheid(3, grens, C, 300, &w, &vlag);  // exactly the first limit: interpolated
    EXPECT_FLOAT_EQ(w, 1.0f);
    EXPECT_EQ(vlag, 1);
    KRVRB_BepInterpolatieStijfheid(3, grens, C, -300.5f, &w, &vlag);
    EXPECT_FLOAT_EQ(w, 1.0f);
    EXPECT_EQ(vlag, 0);
    KRVRB_BepInterpolatieStijfheid(3, grens, C, 100, &w, &vlag);  // below the last limit
    EXPECT_FLOAT_EQ(w, 3.0f);
    EXPECT_EQ(vlag, 1);
}

}  // namespace
}  // namespace vrbtest

namespace vrbtest {
namespace {

TEST_F(MomentComponentenTest, EstimatedInitialStiffness) {
    float S = 0;
    // A base plate ignores t and the choices: E z^2 (z / 20) / (3 + 1 + 6) = E z^3 / 200.
    EXPECT_EQ(Cost_C1_Schatting_Stijfheid(1, 1, 1, 1, 0, 1, 0, 210000, 400, 20, &S), 1);
    EXPECT_NEAR(S, 210000.0 * 400 * 400 * 400 / 200, 1e6);
    // Type 2 with all choices off: c = 0 + 3 + 3 + 0.33 + 0.33 + 0 = 6.66, S = E z^2 t / 6.66.
    EXPECT_EQ(Cost_C1_Schatting_Stijfheid(2, 0, 0, 0, 0, 0, 0, 210000, 400, 20, &S), 1);
    EXPECT_NEAR(S, 210000.0 * 400 * 400 * 20 / 6.66, 1e5);
    // Type 2 with q3 and q4: c = 0 + 3 + 0 + 1 + 1 + 1.1 = 6.1.
    EXPECT_EQ(Cost_C1_Schatting_Stijfheid(2, 0, 0, 1, 0, 1, 0, 210000, 400, 20, &S), 1);
    EXPECT_NEAR(S, 210000.0 * 400 * 400 * 20 / 6.1, 1e5);
    EXPECT_EQ(Cost_C1_Schatting_Stijfheid(7, 0, 0, 0, 0, 0, 0, 210000, 400, 20, &S), 0);
    EXPECT_EQ(S, 0.0f);
    EXPECT_EQ(Warnings("Unknown connection type"), 7);
}

}  // namespace
}  // namespace vrbtest
