// Column base plates run end to end through the connection driver: the bearing zone of
// EN 1993-1-8 6.2.5 with the iteration of c, the print of 6.2.8, the moment resistance from the
// stress-strain diagrams, plate bending, the messages and the anchorage; and the moment capacity
// routine on its own.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "plat_krlib.h"
#include "vrb_moment.h"
#include "vrbmain.h"
#include "vrbstruct.h"
#include "vrbvoetplaat.h"
#include "vrbvoetplaat_ankers.h"
#include "vrbverband_minbreedte.h"
#include "vrbvoetplaat_mu.h"

namespace {

// A column (HE 300 A, or an RHS 200 x 200 x 10) on a 500 x 400 x 25 S235 plate, two rows of two
// M20 8.8 anchors at 50 and 450 from the lower plate edge, 200 apart across; grout 30 thick,
// C25/30 foundation 1000 x 900 x 800 with the plate in its middle; N = 200 kN compression and
// M = 60 kNm with the compression at the upper plate edge.
class VoetplaatTest : public vrbtest::MomentTest {
protected:
    void SetUp() override {
        vrbtest::MomentTest::SetUp();
        KRVRB_HerstelRekenFuncties();
        KRLIB_SetNormBeton(2);
    }

    STR_VERBINDING* Voet(bool koker) {
        STR_VERBINDING* vrb = Record(1);
        if (!vrb) return nullptr;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        auto& alg = inv.alg;
        alg.DoorgaandProfiel = 1;
        alg.KlassKonstr = 1;
        alg.KolomKlassifikatie = 1;
        alg.RekenModel = 1;
        alg.BoutRijKrachtVerdelingMoment = 2;
        alg.EStaal = 210000;
        vrb->kop.eKoppelMode = 1;
        Zijde(vrb, 2, 3);
        STR_PROFIEL_ALG& pa = inv.pa[1];
        pa.eMomentRichting = 1;
        pa.L = 4000;
        STR_PROFIEL_GEG& pg = inv.pg[1];
        if (koker) {
            std::strcpy(pa.Profiel, "K200/200/10");
            pg = {};
            pg.type = 12;
            pg.gewalst = 1;
            pg.h = pg.b = 200;
            pg.tw = pg.tf = 10;
            pg.r = 15;
            pg.a = 7400;
            pg.w[0] = pg.w[1] = 4.4e5f;
            pg.i[0] = pg.i[1] = 4.4e7f;
        } else {
            std::strcpy(pa.Profiel, "HEA300");
            Kolom(pg);
            pg.i[0] = 1.826e8f;
        }
        pg.geladen = 1;
        inv.pg4[1] = pg;
        inv.mg[1].fyd_kwaliteit = 235;
        inv.mg[1].e_modulus = 210000;
        inv.mg[1].ftd = 360;
        inv.mg[1].Gamma_M0 = 1.0f;
        STR_KOP_PLAAT& plt = inv.plt[0];
        plt.Keuze = 1;
        plt.h = 500;
        plt.b = 400;
        plt.t = 25;
        plt.Exc = 0;
        plt.fyd_kwal = plt.fyd_reken = 235;
        plt.las_f.a = 8;
        plt.las_f.LasVormUitv = 3;
        plt.las_w.a = 5;
        plt.las_w.LasVormUitv = 3;
        STR_POERGEGEVENS& prg = inv.prg;
        prg.EVoeg = 30000;
        prg.EBeton = 31000;
        prg.VoegLengte = 500;
        prg.VoegBreedte = 400;
        prg.VoegDikte = 30;
        prg.VoegHelling = 0;
        prg.VoegSterkteKubus = 30;
        prg.VoegSterkteCilinder = 25;
        prg.BetonSterkteKubus = 30;
        prg.BetonSterkteCilinder = 25;
        prg.PoerDikte = 800;
        prg.PoerLengte = 1000;
        prg.PoerBreedte = 900;
        prg.KeuzeIndrukkingsPrent = 1;
        prg.IndrukprentIteratief = 1;
        prg.AnkerType = 2;  // the user's values, which the calculation must leave as they are
        prg.Schuifnok = 1;
        STR_BOUTEN_PLAAT& b = inv.btp[0][0];
        b.NRij = 2;
        b.NBtRij = 2;
        b.Hoh = 200;
        b.v[0] = 50;
        b.v[1] = 450;
        b.db = 20;
        b.BoutKwal = 8.8f;
        b.BoutSoort = 1;
        b.GeroldOfGesneden = 1;
        b.TypeAnker = 0;
        b.Lengte = 400;
        b.FactorAnkerAanhechting = 2.0f;
        b.FactorAnkerVergroting = 1.7f;
        STR_BOUT_GEGEVENS& g = inv.btg[0][0];
        g.DBNom = 20;
        g.DGNom = 22;
        g.DKopIn = g.DMoerIn = 30;
        g.DKopOm = g.DMoerOm = 34.6f;
        g.TKop = 13;
        g.TMoer = 16;
        g.A_b = 314.16f;
        g.A_b_s = 245;
        g.F_y_b_d = 640;
        g.F_t_b_d = 800;
        g.GammaModel = 1.25f;
        inv.kra_cur.kra[1].fN = 200e3f;
        inv.kra_cur.kra[1].fM[0] = -60e6f;
        return vrb;
    }
};

// HE 300 A. The plain (unreinforced) foundation has alpha_cc 0.8 (EN 1992-1-1 12.3.1), so
// fcd = 0.8 x 25 / 1.5 = 13.333. EN 1993-1-8 6.2.5 with kb of EN 1992-1-1 6.7(2), beta_j 2/3: the
// loaded area is (min(g, c) + tf + c) by min(400, 300 + 2c) with g = (500 - 290)/2 = 105, edge
// distances (1000 - 500 + 2g - c - min(g, c))/2 and (900 - Bp)/2, depth 800; kb = sqrt(3 x 900 /
// Bp) here; then c = t sqrt(fy / (3 fjd gamma_M0)), t = 25, fy = 235 (6.2.5(4)):
//   start c = max(105, 50) = 105: Bp 400, kb 2.59808, fjd = 2/3 kb fcd = 23.0940, c 46.0430;
//   c 46.0430: Bp 392.086, kb 2.62417, fjd 23.3259, c 45.8136;
//   c 45.8136: kb 2.62570, fjd 23.3396, c 45.8001 (change 0.013 < 0.05: converged).
// Both overhangs (105) exceed c, so c stands. The print of 6.2.8 (Figure 6.4) as three parts:
// flanges (14 + 2c) = 105.600 by (300 + 2c) = 391.600, the web part 290 - 28 - 2c = 170.400 by 0.1.
// Anchors: Ft,Rd = 0.9 x 800 x 245 / 1.25 = 141,120 N (Table 3.4), ft_s = 576 N/mm2. Ultimate state
// with the compression at the upper edge: the lower row (2 anchors, 200 from the axis) yields,
// T = 282,240 N; C = T + N = 482,240 N on the flange print with the parabola-rectangle block of
// fcd = fjd (alpha 17/21, beta 99/238): x = 482,240 / (0.80952 x 23.3396 x 391.600) = 65.18 <
// 105.60; anchor strain 0.0035 (390.80 - 65.18) / 65.18 = 0.0175 (yielded, below 0.12);
// Mu = T x 200 + C (190.800 - 0.41597 x 65.18) = 135.385e6 Nmm about the column axis.
// Plate bending at the print: m = sigma l^2 / 2 with l = c and sigma the edge stress under
// the design load, t = sqrt(6 m / 235); Mud = 25^2 x 235 / 4 = 36,719 Nmm/mm.
TEST_F(VoetplaatTest, IColumnUnderNormalForceAndMoment) {
    STR_VERBINDING* vrb = Voet(false);
    ASSERT_NE(vrb, nullptr);
    const float r_invoer = vrb->inv.pg[1].r;
    KRVRB_BerekeningVerbinding(vrb, nullptr, 0, 0);
    ASSERT_EQ(Blokkerend(vrb), 0);
    const STR_RES_VOETPLAAT& r = vrb->rvt;
    EXPECT_NEAR(r.fb_d, 13.3333f, 1e-3f);
    EXPECT_NEAR(r.kb, 2.62570f, 2e-4f);
    EXPECT_NEAR(r.fjud, 23.3396f, 2e-3f);
    EXPECT_NEAR(r.ls, 45.8001f, 2e-3f);
    EXPECT_EQ(r.nBeton, 3);
    EXPECT_NEAR(r.HoogteBeton[0], 105.600f, 5e-3f);
    EXPECT_NEAR(r.HoogteBeton[1], 170.400f, 5e-3f);
    EXPECT_NEAR(r.BreedteBeton[0], 391.600f, 5e-3f);
    EXPECT_NEAR(r.ft_s, 576.0f, 1e-2f);
    const STR_RES_MOMENT& rsm = vrb->rsm[0];
    EXPECT_NEAR(rsm.M_vud, 135.385e6f, 0.003f * 135.385e6f);
    // The second pass (at 0.99 Mu) gave the state for the rotational stiffness of 6.3.4.
    EXPECT_GT(vrb->rst[0].C_vd[2], 0.0f);
    // Under the design load (60 kNm) the lower row carries tension, the upper one none.
    EXPECT_GT(rsm.FTD[0], 0.0f);
    EXPECT_EQ(rsm.FTD[1], 0.0f);
    EXPECT_GT(r.RekDExtrVezel, 0.0f);
    EXPECT_LE(r.SpanningDBeton, r.fjud * 1.0001f);
    // Plate bending: message 173 (the print side governs), t = c sqrt(3 sigma / 235).
    const int i173 = Melding(vrb, 173);
    ASSERT_GE(i173, 0);
    EXPECT_NEAR(vrb->stat[i173].Min, 45.8001f * std::sqrt(3 * r.SpanningDBeton / 235), 0.05f);
    EXPECT_NEAR(vrb->ucm.Msd[0], r.SpanningDBeton * 45.8001f * 45.8001f / 2, 1.0f);
    EXPECT_EQ(vrb->stat[i173].Waarde, 25.0f);
    EXPECT_NEAR(vrb->ucm.Mud[0], 36718.75f, 0.5f);
    EXPECT_EQ(vrb->ucm.Art[0], 44328);
    // No resistance message: the design moment lies within the resistance.
    EXPECT_LT(Melding(vrb, 182), 0);
    EXPECT_LT(Melding(vrb, 185), 0);
    // The anchorage of the straight anchors: message 193 with the present length 400.
    const int i193 = Melding(vrb, 193);
    ASSERT_GE(i193, 0);
    EXPECT_EQ(vrb->stat[i193].Waarde, 400.0f);
    EXPECT_EQ(vrb->ucm.Art[2], 28440);
    // EN 1992-1-1 8.4 for the anchors (plain foundation, alpha_ct 0.8 of 12.3.1): fctd = 0.8 x 0.7 x
    // 0.3 x 25^(2/3) / 1.5 = 0.95761, fbd = 2.25 fctd / 2.0 (the anchors' bond factor) = 1.07731;
    // sigma_sd = min(640, 1.7 x FTD / (2 x 245)); lb,rqd = 20/4 sigma_sd / fbd (8.3); clear spacing
    // min(400, 200) - 20 = 180, so cd = min(90, 340, 290) = 90 and alpha2 = 1 - 0.15 (90 - 20)/20 ->
    // 0.7; lbd = max(0.7 lb,rqd, 0.3 lb,rqd, 10 x 20, 100) (8.4, 8.6); Uc = lbd / 400.
    const STR_BOUTEN_PLAAT& b = vrb->inv.btp[0][0];
    const double sigma = std::min(640.0, 1.7 * rsm.FTD[0] / 490.0);
    const double lbrqd = 5 * sigma / (2.25 * 0.8 * 0.7 * 0.3 * std::pow(25.0, 2.0 / 3.0) / 1.5 / 2.0);
    const double lbd = std::max({0.7 * lbrqd, 200.0});
    EXPECT_NEAR(b.sigma_sd, sigma, 0.01);
    EXPECT_NEAR(b.Lbrqd, lbrqd, 0.05);
    EXPECT_NEAR(b.alpha2, 0.7f, 1e-6f);
    EXPECT_NEAR(b.Lbrqd_aanh, lbd, 0.05);
    EXPECT_NEAR(vrb->ucm.Uc[2], lbd / 400, 1e-4);
    // The user's input record keeps its values.
    EXPECT_EQ(vrb->inv.prg.AnkerType, 2);
    EXPECT_EQ(vrb->inv.prg.Schuifnok, 1);
    EXPECT_EQ(vrb->inv.pg[1].r, r_invoer);
}

// RHS 200 x 200 x 10 on the same plate, its anchors 300 apart (beside the tube walls):
// g = (500 - 200)/2 = 150, side 100, start c = 150:
//   c 150: Lp 310, Bp 400, kb 2.42467, fjd 21.5526, c 47.6610;
//   c 47.6610: Bp 295.322, kb = sqrt(3 x 900 / 295.322) = 3.024 -> 3, fjd 26.6667, c 42.8478;
//   c 42.8478: kb 3, c 42.8478 (converged).
// Print: bands (10 + 2c) = 95.696 by (200 + 2c) = 285.696. T = 282,240 N, C = 482,240 N,
// x = 482,240 / (0.80952 x 26.6667 x 285.696) = 78.19 < 95.70; anchor strain 0.0035 (342.85 -
// 78.19) / 78.19 = 0.0118; Mu = 282,240 x 200 + 482,240 (142.848 - 0.41597 x 78.19) = 109.650e6 Nmm.
TEST_F(VoetplaatTest, RectangularTubeColumnUnderNormalForceAndMoment) {
    STR_VERBINDING* vrb = Voet(true);
    ASSERT_NE(vrb, nullptr);
    vrb->inv.btp[0][0].Hoh = 300;
    // With the fit check: the anchors stand 300 / 2 - 200 / 2 - sqrt 2 a_w from the toe of the
    // tube's weld, room enough for their nuts.
    KRVRB_BerekeningVerbinding(vrb, nullptr, 0, 0);
    EXPECT_LT(Melding(vrb, 101), 0);
    ASSERT_EQ(Blokkerend(vrb), 0);
    const STR_RES_VOETPLAAT& r = vrb->rvt;
    EXPECT_NEAR(r.kb, 3.0f, 1e-5f);
    EXPECT_NEAR(r.fjud, 26.6667f, 2e-3f);
    EXPECT_NEAR(r.ls, 42.8478f, 2e-3f);
    EXPECT_NEAR(r.HoogteBeton[0], 95.696f, 5e-3f);
    EXPECT_NEAR(r.BreedteBeton[0], 285.696f, 5e-3f);
    EXPECT_NEAR(vrb->rsm[0].M_vud, 109.650e6f, 0.003f * 109.650e6f);
    EXPECT_GE(Melding(vrb, 173) >= 0 ? 1 : Melding(vrb, 174) >= 0 ? 1 : 0, 1);
    // The tube's corner radius is the user's again after the calculation.
    EXPECT_EQ(vrb->inv.pg[1].r, 15.0f);
    // Anchors 210 apart stand 210 / 2 - 200 / 2 = 5 mm from the tube wall, inside its weld: refused.
    STR_VERBINDING* dicht = Voet(true);
    ASSERT_NE(dicht, nullptr);
    dicht->inv.btp[0][0].Hoh = 210;
    KRVRB_BerekeningVerbinding(dicht, nullptr, 0, 0);
    EXPECT_GE(Melding(dicht, 101), 0);
}

// A design moment beyond the resistance: message 182 with the resistance as its maximum.
TEST_F(VoetplaatTest, MomentBeyondResistance) {
    STR_VERBINDING* vrb = Voet(false);
    ASSERT_NE(vrb, nullptr);
    vrb->inv.kra_cur.kra[1].fM[0] = -200e6f;
    KRVRB_BerekeningVerbinding(vrb, nullptr, 0, 0);
    const int i = Melding(vrb, 182);
    ASSERT_GE(i, 0);
    EXPECT_EQ(vrb->stat[i].Prioriteit, 9);
    EXPECT_NEAR(vrb->stat[i].Max, 135.385e6f, 0.003f * 135.385e6f);
    EXPECT_NEAR(vrb->ucm.Uc[1], 200.0f / 135.385f, 0.005f);
}

// Four anchors a row pass as two bars a row, each with two anchors' area: T = 4 x 245 x 576 =
// 564,480 N, C = 764,480 N, x = 764,480 / (0.80952 x 23.3396 x 391.600) = 103.32 < 105.60,
// Mu = 564,480 x 200 + 764,480 (190.800 - 0.41597 x 103.32) = 225.902e6 Nmm.
TEST_F(VoetplaatTest, FourAnchorsARow) {
    STR_VERBINDING* vrb = Voet(false);
    ASSERT_NE(vrb, nullptr);
    vrb->inv.btp[0][0].NBtRij = 4;
    vrb->inv.btp[0][0].HohBuiten = 340;
    KRVRB_BerekeningVerbinding(vrb, nullptr, 0, 0);
    ASSERT_EQ(Blokkerend(vrb), 0);
    EXPECT_NEAR(vrb->rsm[0].M_vud, 225.902e6f, 0.003f * 225.902e6f);
}

// The routine on its own, for the flange prints of an HE 300 A with c = 40.696 (95.392 by 381.392,
// web 180.608 by 0.1) and fjd = 2/3 x 2.66053 x 16.6667 = 29.5614: by the hand computation of the
// I-column test, x = 482,240 / (0.80952 x 29.5614 x 381.392) = 52.84 and Mu_a = 282,240 x 200 +
// 482,240 (185.696 - 0.41597 x 52.84) = 135.399e6 Nmm. The print is symmetric about the column
// axis, so Mu_b = -Mu_a; without a Eurocode variant there are no materials and nothing is analysed (result 0,
// which the calculation reports as code 185).
class VoetplaatMuTest : public VoetplaatTest {};

TEST_F(VoetplaatMuTest, SymmetricPrintAndNoMaterials) {
    const double staven[8] = {100, 200, -100, 200, 100, -200, -100, -200};
    double Mu_a = 0, Mu_b = 0, wl = 0, we = 0, x = 0, u26 = 0, u27 = 0;
    int32_t status = 9, nv = 0;
    VRB_VOETPLAAT_VEZEL vz[12] = {};
    VRB_VOETPLAAT_OPPERVLAKKEN kopie{};
    const double B0 = 381.392, H0 = 95.392, H1 = 180.608, in = (B0 - 0.1) / 2;
    auto roep = [&](double N, double M) {
        return Bepaal_Mu_voetplaat(30, 16.6667f, 2.66053, 576, 210000, 0.12, VRB_PRENT_I, 2 * H0 + H1, B0, H0, in,
                                   H0, in, 0, staven, 4, 245, N, M, &Mu_a, &Mu_b, &wl, &we, &status, &x, &u26, &u27,
                                   vz, 12, &nv, 1, 0, &kopie);
    };
    ASSERT_EQ(roep(-200e3, 60e6), 1);
    EXPECT_NEAR(Mu_a, 135.40e6, 0.003 * 135.40e6);
    EXPECT_NEAR(Mu_b, -Mu_a, 1e-4 * Mu_a);
    EXPECT_EQ(status, 0);
    // Two concrete fibres, the four bars and, since no anchor lies within the print's extent
    // (185.7 from the axis against 200), the two thin bars at its edges.
    EXPECT_EQ(nv, 8);
    ASSERT_EQ(kopie.n, 1);
    Bepaal_Mu_voetplaat_VrijKopie(&kopie);
    // Beyond the resistance: status 1 and no fibres.
    ASSERT_EQ(roep(-200e3, 150e6), 1);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(nv, 0);
    Bepaal_Mu_voetplaat_VrijKopie(&kopie);
    // A fibre list too small for the bars: result 0, nothing written beyond it.
    VRB_VOETPLAAT_VEZEL klein[3] = {};
    EXPECT_EQ(Bepaal_Mu_voetplaat(30, 16.6667f, 2.66053, 576, 210000, 0.12, VRB_PRENT_I, 2 * H0 + H1, B0, H0, in, H0,
                                  in, 0, staven, 4, 245, -200e3, 60e6, &Mu_a, &Mu_b, &wl, &we, &status, &x, &u26,
                                  &u27, klein, 3, &nv, 1, 0, &kopie),
              0);
    Bepaal_Mu_voetplaat_VrijKopie(&kopie);
    KRLIB_SetNormBeton(1);
    EXPECT_EQ(roep(-200e3, 60e6), 0);
    EXPECT_EQ(Mu_a, 0.0);
    Bepaal_Mu_voetplaat_VrijKopie(&kopie);
}

// A ring print under a circular tube (shape 29) of outer diameter 400 and ring width 60, not
// clipped by the plate (insets and heights 200): symmetric about the axis, so Mu_b = -Mu_a; a ring
// wider than half the diameter keeps an opening of diameter 1 and still gives a result.
TEST_F(VoetplaatMuTest, RingPrint) {
    const double staven[8] = {100, 200, -100, 200, 100, -200, -100, -200};
    double Mu_a = 0, Mu_b = 0, wl = 0, we = 0, x = 0, u26 = 0, u27 = 0;
    int32_t status = 9, nv = 0;
    VRB_VOETPLAAT_VEZEL vz[12] = {};
    VRB_VOETPLAAT_OPPERVLAKKEN kopie{};
    for (double ring : {60.0, 250.0}) {
        ASSERT_EQ(Bepaal_Mu_voetplaat(30, 16.6667f, 2.0, 576, 210000, 0.12, VRB_PRENT_RING, 400, 400, 200, 200, 200,
                                      200, ring, staven, 4, 245, -200e3, 10e6, &Mu_a, &Mu_b, &wl, &we, &status, &x,
                                      &u26, &u27, vz, 12, &nv, 1, 0, &kopie),
                  1)
            << ring;
        EXPECT_GT(Mu_a, 0.0);
        EXPECT_NEAR(Mu_b, -Mu_a, 2e-3 * Mu_a) << ring;
        EXPECT_EQ(kopie.n, 2);
        Bepaal_Mu_voetplaat_VrijKopie(&kopie);
    }
}

// Under the older Dutch codes the whole calculation ends with code 185 (message 185, priority 9)
// and plate bending is skipped.
TEST_F(VoetplaatTest, OlderCodesGiveCode185) {
    KRLIB_SetNormBeton(1);
    STR_VERBINDING* vrb = Voet(false);
    ASSERT_NE(vrb, nullptr);
    KRVRB_BerekeningVerbinding(vrb, nullptr, 0, 0);
    const int i = Melding(vrb, 185);
    ASSERT_GE(i, 0);
    EXPECT_EQ(vrb->stat[i].Prioriteit, 9);
    EXPECT_LT(Melding(vrb, 173), 0);
    EXPECT_LT(Melding(vrb, 174), 0);
}

// The anchors of the I-column base as headed fasteners to EN 1992-4 (type 4): hef 200, a round
// head of 50, cracked C25/30, V = 50 kN. The grout lies centred on the 1000 long foundation, so
// the rows at 50 and 450 lie 700 and 300 from its upper edge; side distance (900 - 200)/2 = 350.
// Under the design load only the lower row (700 from the upper edge, 300 from the lower) pulls.
// Cone (7.2.1.4): scr,N = 600, ccr,N = 300; no edge closer than 300, so h'ef = 200;
//   Ac,N = (300 + 300) (2 x 300 + 200) = 480,000, A0c,N = 360,000, psi_s,N = 0.7 + 0.3 x 300/300 = 1,
//   psi_re,N = 0.5 + 200/200 -> 1, psi_ec,N = 1 (one row); N0Rk,c = 7.7 sqrt(25) 200^1.5 = 108,894.4 N
//   (7.2); NRk,c = 108,894.4 x 480/360 = 145,192.6 N (7.1); NRd,c = / 1.5 = 96,795.1 N (Table 4.1).
// Pull-out (7.11): Ah = pi/4 (50^2 - 20^2) = 1649.34, NRk,p = 7.5 x 1649.34 x 25 = 309,250.5 N.
// Splitting: 300 < 1.4 x 400 needs a check by 7.2.1.7(2) b) 1), but in cracked concrete it is left
//   to the reinforcement of (7.22) (b) 2)): not applied. Blow-out: every c1 (300, 350) > 0.5 hef.
// Pry-out (7.39) with both rows: Ac,N = (300 + 400 + 300) x 800 = 800,000, NRk,c = 241,987.7 N,
//   VRk,cp = 2 x 241,987.7 = 483,975.3 N, VRd,cp = 322,650.2 N.
// Edge (7.2.2.5), V > 0 toward the lower edge: c1 = 300, lf = min(200, 240) = 200, alpha = 0.1
//   (200/300)^0.5 = 0.081650, beta = 0.1 (20/300)^0.2 = 0.058181, V0Rk,c = 1.7 x 20^alpha x
//   200^beta x sqrt(25) x 300^1.5 = 76,772.5 N (7.41); Ac,V = (350 + 350 ... limited to 450 each:
//   350 + 200 + 350) x min(800, 450) = 405,000 = A0c,V = 4.5 x 300^2; psi_s,V = 0.7 + 0.3 x 350/450 =
//   0.93333, psi_h,V = 1; VRk,c = 71,654.4 N, VRd,c = 47,769.6 N (governs the shear: 50,000/47,769.6).
TEST_F(VoetplaatTest, AnchorChecksToEN1992_4) {
    STR_VERBINDING* vrb = Voet(false);
    ASSERT_NE(vrb, nullptr);
    STR_BOUTEN_PLAAT& b = vrb->inv.btp[0][0];
    b.TypeAnker = 4;
    b.Lengte = 200;
    b.dh = 50;
    b.VormAnkerplaat = 1;
    b.c_cr_sp = 400;
    b.h_min = 400;
    b.ToestandBetonpoer = 0;
    vrb->inv.kra_cur.kra[1].fD[1] = 50e3f;
    KRVRB_BerekeningVerbinding(vrb, nullptr, 0, 0);
    ASSERT_EQ(Blokkerend(vrb), 0);
    const STR_UNITY_CHECK_ANKERS& u = vrb->uca;
    const STR_ANKERGROEP& g = vrb->rsa;
    EXPECT_FALSE(g.bOvergeslagen);
    EXPECT_TRUE(g.bLaatsteRijVrij);
    EXPECT_FALSE(g.bEersteRijVrij);
    EXPECT_EQ(g.nRijTrek, 1);
    EXPECT_DOUBLE_EQ(g.AfstandRand[0], 300.0);
    EXPECT_DOUBLE_EQ(g.AfstandRand[1], 700.0);
    EXPECT_DOUBLE_EQ(g.c_zij, 350.0);
    EXPECT_NEAR(g.Kegel_Ac_N, 480000.0, 1e-6);
    EXPECT_NEAR(g.Kegel_N0_Rk_c, 108894.4, 0.1);
    EXPECT_TRUE(u.Getoetst[1]);
    EXPECT_NEAR(u.Rk[1], 145192.6f, 0.5f);
    EXPECT_NEAR(u.Rd[1], 96795.1f, 0.5f);
    // The action of the cone is the tension of the pulling row.
    EXPECT_NEAR(u.Ed[1], vrb->rsm[0].FTD[0], 0.5f);
    EXPECT_NEAR(u.Uc[1], u.Ed[1] / u.Rd[1], 1e-5f);
    EXPECT_NEAR(u.Rk[2], 309250.5f, 1.0f);
    EXPECT_NEAR(u.Ed[2], vrb->rsm[0].FTD[0] / 2, 0.5f);
    EXPECT_FALSE(u.Getoetst[3]);
    EXPECT_EQ(g.Splijt_VerificatieMelding, 1);
    for (int s = 4; s <= 7; ++s) EXPECT_FALSE(u.Getoetst[s]) << s;
    EXPECT_NEAR(u.Rk[8], 483975.3f, 1.0f);
    EXPECT_NEAR(u.Rd[8], 322650.2f, 1.0f);
    EXPECT_EQ(u.Ed[8], 50000.0f);
    EXPECT_NEAR(g.Rand_V0_Rk_c, 76772.5, 0.5);
    EXPECT_NEAR(u.Rk[9], 71654.4f, 0.5f);
    EXPECT_NEAR(u.Rd[9], 47769.6f, 0.5f);
    // Governing: the cone (its Uc above the pull-out's) and the concrete edge; 7.2.3.
    EXPECT_EQ(u.MaatgTrek, 1);
    EXPECT_EQ(u.MaatgAfschuiving, 9);
    const double bN = u.Uc[1], bV = 50000 / 47769.575;
    EXPECT_NEAR(u.Beta_V, bV, 1e-4);
    EXPECT_NEAR(u.Uc_Interactie1, std::pow(bN, 1.5) + std::pow(bV, 1.5), 1e-4);
    EXPECT_NEAR(u.Uc_Interactie2, (bN + bV) / 1.2, 1e-4);
    EXPECT_EQ(u.Frm_Interactie1, 28445);
    EXPECT_EQ(u.Frm_Interactie2, 28446);
    // No anchorage length for fasteners.
    EXPECT_LT(Melding(vrb, 193), 0);
}

}  // namespace

namespace {

// The least gusset width of a bracing connection, a gusset plate 10 thick of S235 (fy 235, fu 360),
// holes 18, gamma_M0 1.0 and gamma_M2 1.25: in tension (N = 100 kN) 18 + 100,000 / (0.9 x 1000 x
// 360 / 1.25) x 100 = 18 + 38.580 = 56.580; in compression 100,000 / (10 x 235) = 42.553; 9999 when
// the plate's data are not loaded.
class VerbandBreedteTest : public vrbtest::VrbTest {};

TEST_F(VerbandBreedteTest, LeastGussetWidth) {
    STR_VERBINDING* vrb = Record(21);
    ASSERT_NE(vrb, nullptr);
    STR_VERBINDING_INVOER& inv = vrb->inv;
    EXPECT_EQ(KRVRB_Verband_BepMinBreedte(vrb), 9999.0f);
    STR_PROFIEL_GEG& pg = inv.pg[0];
    pg.type = 15;  // strip
    pg.geladen = 1;
    pg.h = 10;  // a strip without direction: thickness h, width b
    pg.b = 200;
    inv.pa[0].fyd = 235;
    inv.mg[1].Gamma_M2 = 1.25f;
    inv.btg[0][0].DGNom = 18;
    inv.kra_cur.kra[1].fN = 100e3f;
    EXPECT_NEAR(KRVRB_Verband_BepMinBreedte(vrb), 56.580f, 0.01f);
    inv.kra_cur.kra[1].fN = -100e3f;
    EXPECT_NEAR(KRVRB_Verband_BepMinBreedte(vrb), 42.553f, 0.01f);
}

}  // namespace

namespace {

// Two anchor rows at 50 and 350 on a 400 long plate under a circular tube, 300 apart across: the
// rows lie symmetrically (400 - 350 - 50 = 0) with the row distance equal to the distance within a
// row, so the pattern is doubly symmetric; 200 across, or an eccentric plate, is not.
class VoetplaatPatroonTest : public vrbtest::VrbTest {};

TEST_F(VoetplaatPatroonTest, CircularTubeAnchorPattern) {
    STR_VERBINDING* vrb = Record(1);
    ASSERT_NE(vrb, nullptr);
    STR_VERBINDING_INVOER& inv = vrb->inv;
    Zijde(vrb, 2, 3);
    inv.pg[1].type = 11;
    inv.pg[1].h = inv.pg[1].d = 219.1f;
    inv.plt[0].Keuze = 1;
    inv.plt[0].h = inv.plt[0].b = 400;
    STR_BOUTEN_PLAAT& b = inv.btp[0][0];
    b.NRij = 2;
    b.NBtRij = 2;
    b.v[0] = 50;
    b.v[1] = 350;
    b.Hoh = 300;
    EXPECT_EQ(KRVRB_Voetplaat_RondeBuis_IsAnkerPatroonDubbelSymmetrisch(vrb, 2), 1);
    b.Hoh = 200;
    EXPECT_EQ(KRVRB_Voetplaat_RondeBuis_IsAnkerPatroonDubbelSymmetrisch(vrb, 2), 0);
    b.Hoh = 300;
    inv.plt[0].Exc = 20;
    EXPECT_EQ(KRVRB_Voetplaat_RondeBuis_IsAnkerPatroonDubbelSymmetrisch(vrb, 2), 0);
    inv.plt[0].Exc = 0;
    inv.pg[1].type = 12;
    EXPECT_EQ(KRVRB_Voetplaat_RondeBuis_IsAnkerPatroonDubbelSymmetrisch(vrb, 2), 0);
}

}  // namespace
