// Column base plates run end to end through the connection driver: the bearing zone of
// EN 1993-1-8 6.2.5 with the iteration of c, the print of 6.2.8, the moment resistance from the
// stress-strain diagrams, plate bending, the messages and the anchorage; and the moment capacity
// routine on its own.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "plat_krlib.h"
#include "vrb_moment.h"
#include "vrballoc.h"
#include "vrbmain.h"
#include "vrbpr.h"
#include "vrbstruct.h"
#include "vrbvoetplaat.h"
#include "vrbvoetplaat_ankers.h"
#include "vrbvoetplaat_beton.h"
#include "vrbverband_minbreedte.h"
#include "vrbvoetplaat_mu.h"
#include "vrbvoetplaat_weerstand.h"

namespace {

// A column (HE 300 A, or an RHS 200 x 200 x 10) on a 500 x 400 x 25 S235 plate, two rows of two
// M20 8.8 anchors at 50 and 450 from the lower plate edge, 200 apart across; grout 30 thick,
// C25/30 foundation 1000 x 900 x 800 with the plate in its middle; N = 200 kN compression and
// M = 60 kNm with the compression at the upper plate edge.
class VoetplaatTest : public vrbtest::MomentTest {
protected:
    // An anchor's sizes (mm, mm2) and design strengths (N/mm2), gamma_M2 1.25.
    struct AnkerMaten {
        float d, d0, dk, dkOm, k, m, A, As, fyb, fub;
    };
    static void Anker(STR_BOUT_GEGEVENS& g, const AnkerMaten& a) {
        g.DBNom = a.d;
        g.DGNom = a.d0;
        g.DKopIn = g.DMoerIn = a.dk;
        g.DKopOm = g.DMoerOm = a.dkOm;
        g.TKop = a.k;
        g.TMoer = a.m;
        g.A_b = a.A;
        g.A_b_s = a.As;
        g.F_y_b_d = a.fyb;
        g.F_t_b_d = a.fub;
        g.GammaModel = 1.25f;
    }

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
        alg.fyd = 235;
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
            pg.wpl[0] = pg.wpl[1] = 5.25e5f;
            pg.i[0] = pg.i[1] = 4.4e7f;
        } else {
            std::strcpy(pa.Profiel, "HEA300");
            Kolom(pg);
            pg.i[0] = 1.826e8f;
            pg.i[1] = 6.31e7f;
        }
        for (int k = 0; k < 2; ++k) pg.wn[k] = pg.w[k];  // doubly symmetric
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
        Anker(inv.btg[0][0], {20, 22, 30, 34.6f, 13, 16, 314.16f, 245, 640, 800});
        inv.kra_cur.kra[1].fN = -200e3f;  // compression: the record holds tension positive
        inv.kra_cur.kra[1].fM[0] = -60e6f;
        KRVRB_Init_StaafEnDrsnGeg(vrb, VRB_SIZE_VERBINDING);  // the column's member-check data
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
// Anchors: Ft,Rd = 0.9 x 800 x 245 / 1.25 = 141,120 N (Table 3.4), ft_s = 576 N/mm2.
// The joint's resistance, EN 1993-1-8 6.2.8.3 and Table 6.7, M = -60 kNm compressing the upper (left)
// side, N = -200 kN: e = M/N = 300 > z_C = (290 - 14)/2 = 138, the row "left in compression, right in
// tension". Left: concrete fjd beff leff = 23.3396 x 105.600 x 391.600 = 965,164 N, the column flange
// and web Mc,Rd/(h - tf) = 1.383e6 x 235 / 276 = 1,177,554 N (6.2.6.7): F_C = 965,164 N. Right, the
// lower row 200 below the axis: m = 50 - 0.8 sqrt2 x 8 = 45.949 (the flange face 105 above the plate
// edge), ex = 50, e = 100, w = 200: leff,cp = min(2 pi m, pi m + 2e) = 288.70, leff,nc =
// min(4m + 1.25ex, e + 2m + 0.625ex, 0.5 bp, 0.5w + 2m + 0.625ex) = 200 (Table 6.6); Lb = 8 x 20 +
// (13 + 16)/2 + 25 + 30 = 229.5 > Lb* = 8.8 m^3 x 245 x 2 / (200 x 25^3) = 133.9: no prying,
// modes 1-2 = 2 x 0.25 x 200 x 25^2 x 235 / m = 319,650 N, mode 3 = 2 x 141,120 = 282,240 N (Table 6.2);
// the web 200 x 8.5 x 235 = 399,500 N: F_T = 282,240 N. z = 138 + 200 = 338:
// M_j,Rd = min(F_C z / (z_T/e + 1), F_T z / (1 - z_C/e)) = min(195.74, 176.66) = 176.66 kNm.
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
    EXPECT_NEAR(rsm.M_vud, 176.66e6f, 0.001f * 176.66e6f);
    EXPECT_NEAR(vrb->ucm.Uc[3], 60 / 176.66f, 1e-3f);
    EXPECT_EQ(vrb->ucm.Art[3], 44334);
    EXPECT_EQ(vrb->ucm.Frm[3], 44338);  // left in compression, right in tension
    EXPECT_EQ(vrb->ucm.Nuc, 4);
    EXPECT_NEAR(vrb->pTusRes.get()->brg[0][1][0][0].Ftd, 282240.0f, 1.0f);
    EXPECT_EQ(vrb->pTusRes.get()->brg[0][1][0][0].Formule, 44505);
    // The second pass (at 0.99 M_j,Rd) gave the state for the rotational stiffness of 6.3.4.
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

// The anchors of the same base plate in a block of C80/95: EN 1992-1-1 8.4.2(2) holds the bond at
// that of C60/75 (f_ctk,0.05 at its value): fctm = 2.12 ln(1 + 68/10) = 4.3547 (Table 3.1), fctd =
// 0.8 x 0.7 x 4.3547 / 1.5 = 1.62576, fbd = 2.25 fctd / 2.0 = 1.82898, lb,rqd = 20/4 sigma_sd / fbd;
// C60/75 itself gives the same length, C50/60 a longer one.
TEST_F(VoetplaatTest, AnchorBondAboveC60IsThatOfC60) {
    STR_VERBINDING* vrb = Voet(false);
    ASSERT_NE(vrb, nullptr);
    KRVRB_BerekeningVerbinding(vrb, nullptr, 0, 0);
    ASSERT_EQ(Blokkerend(vrb), 0);
    const STR_BOUTEN_PLAAT& b = vrb->inv.btp[0][0];
    auto lengte = [&](float fck) {
        vrb->inv.prg.BetonSterkteCilinder = fck;
        KRVRB_BepBetonVerankeringsLengte(vrb, 2);
        return static_cast<double>(b.Lbrqd);
    };
    const double l80 = lengte(80), l60 = lengte(60), l50 = lengte(50);
    ASSERT_GT(b.sigma_sd, 0.0f);
    EXPECT_NEAR(l80, 5 * b.sigma_sd / 1.82898, 0.005 * l80);
    EXPECT_NEAR(l80, l60, 1e-6 * l60);
    EXPECT_GT(l50, l60);
}

// RHS 200 x 200 x 10 on the same plate, its anchors 300 apart (beside the tube walls):
// g = (500 - 200)/2 = 150, side 100, start c = 150:
//   c 150: Lp 310, Bp 400, kb 2.42467, fjd 21.5526, c 47.6610;
//   c 47.6610: Bp 295.322, kb = sqrt(3 x 900 / 295.322) = 3.024 -> 3, fjd 26.6667, c 42.8478;
//   c 42.8478: kb 3, c 42.8478 (converged).
// Print: bands (10 + 2c) = 95.696 by (200 + 2c) = 285.696.
// Table 6.7 (e = 300 > z_C = (200 - 10)/2 = 95: left in compression, right in tension): F_C = min(
// 26.6667 x 95.696 x 285.696 = 729,073, Mc,Rd/(h - tf) = 5.25e5 x 235 / 190 = 649,342) = 649,342 N.
// The lower row lies 100 below the tube face, wider than the tube: m = sqrt((100 - 0.8 sqrt2 x 8)^2 +
// ((300 - 200)/2)^2) = 103.787, ex = 50, e = 50, w = 300: leff,cp = min(2 pi m, pi m + w, pi m + 2e) =
// 426.05, leff,nc = 0.5 bp = 200; Lb* = 8.8 m^3 x 490 / (200 x 25^3) = 1542.6 > Lb = 229.5: prying;
// mode 1 = 4 x 7,343,750 / m = 283,033, mode 2 = (2 x 7,343,750 + 50 x 282,240) / (m + 50) = 187,271,
// mode 3 = 282,240 N; the two walls 200 x 2 x 10 x 235 = 940,000 N: F_T = 187,271 N, z_T = 200.
// z = 295: M_j,Rd = min(649,342 x 295 / (200/300 + 1), 187,271 x 295 / (1 - 95/300)) = min(114.93,
// 80.85) = 80.85 kNm.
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
    EXPECT_NEAR(vrb->rsm[0].M_vud, 80.85e6f, 0.001f * 80.85e6f);
    EXPECT_NEAR(vrb->pTusRes.get()->brg[0][1][0][0].Ftd, 187271.0f, 5.0f);
    EXPECT_EQ(vrb->pTusRes.get()->brg[0][1][0][0].Formule, 44504);  // mode 2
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

// A design moment beyond the resistance: message 182 with the resistance as its maximum. Table 6.7
// as in the I-column test with e = 1000: min(965,164 x 338 / (200/1000 + 1), 282,240 x 338 /
// (1 - 138/1000)) = min(271.85, 110.67) = 110.67 kNm, u.c. 200 / 110.67 = 1.807.
TEST_F(VoetplaatTest, MomentBeyondResistance) {
    STR_VERBINDING* vrb = Voet(false);
    ASSERT_NE(vrb, nullptr);
    vrb->inv.kra_cur.kra[1].fM[0] = -200e6f;
    KRVRB_BerekeningVerbinding(vrb, nullptr, 0, 0);
    const int i = Melding(vrb, 182);
    ASSERT_GE(i, 0);
    EXPECT_EQ(vrb->stat[i].Prioriteit, 9);
    EXPECT_NEAR(vrb->stat[i].Max, 110.67e6f, 0.001f * 110.67e6f);
    EXPECT_NEAR(vrb->ucm.Uc[3], 200.0f / 110.67f, 0.002f);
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


// Table 6.7 of EN 1993-1-8 on its own, every row with both of its ranges of e = M/N, with sides that
// differ so that a mix-up shows: left F_T 100 kN, F_C 400 kN, z_T 200, z_C 90; right F_T 150 kN,
// F_C 500 kN, z_T 250, z_C 100 (N in kN, tension positive; M in kNm, positive compressing the right).
//   row 1, z = 300:  N  50, M  20 (e  400 > z_T,l):  min(100 x 0.3/(100/400 + 1), 500 x 0.3/(1 - 200/400)) = 24.000
//                    N -50, M  20 (e -400 <= -z_C,r): min(30/(1 - 100/400), 150/(1 + 200/400)) = 40.000
//                    N   0, M  20 (e infinite):      min(30, 150) = 30.000
//   row 2, z = 450:  N 200, M  20 (0 < e 100 < z_T,l): min(45/(250/100 + 1), 67.5/(200/100 - 1)) = 12.857
//                    N 200, M -20 (-z_T,r < e -100 <= 0): min(45/1.5, 67.5/3) = 22.500 (negative)
//   row 3, z = 340:  N  50, M -20 (e -400 <= -z_T,r): min(400 x 0.34/(1 - 250/400), 150 x 0.34/(1 + 90/400)) = 41.633
//                    N -50, M -20 (e 400 > z_C,l):    min(136/(250/400 + 1), 51/(1 - 90/400)) = 65.806
//                    N   0, M -20:                    min(136, 51) = 51.000
//   row 4, z = 190:  N -400, M -20 (0 < e 50 < z_C,l): min(400 x 0.19/(100/50 + 1), 500 x 0.19/(1 - 90/50)) = 25.333
//                    N -400, M  20 (-z_C,r < e -50 <= 0): min(76/(1 - 100/50), 95/(90/50 + 1)) = 33.929
TEST(VoetplaatTabel67, EveryRowOfTheTable) {
    VRB_VOETPLAAT_ZIJDE l, r;
    l.F_T = 100e3f, l.F_C = 400e3f, l.z_T = 200, l.z_C = 90;
    r.F_T = 150e3f, r.F_C = 500e3f, r.z_T = 250, r.z_C = 100;
    struct Geval {
        double N, M;  // kN, kNm
        int32_t rij;
        double MjRd;  // kNm
    };
    const Geval gevallen[] = {
        {50, 20, 1, 24.000},    {-50, 20, 1, 40.000},   {0, 20, 1, 30.000},     {200, 20, 2, 12.857},
        {200, -20, 2, -22.500}, {50, -20, 3, -41.633},  {-50, -20, 3, -65.806}, {0, -20, 3, -51.000},
        {-400, -20, 4, -25.333}, {-400, 20, 4, 33.929},
    };
    for (const Geval& g : gevallen) {
        int32_t rij = -1;
        const double M = KRVRB_Voetplaat_Tabel_6_7(g.N * 1e3, g.M * 1e6, l, r, &rij);
        EXPECT_EQ(rij, g.rij) << g.N << " " << g.M;
        EXPECT_NEAR(M / 1e6, g.MjRd, 2e-3) << g.N << " " << g.M;
    }
    // No moment: no moment resistance. A side without anchors takes no tension: row 1 gives 0.
    int32_t rij = -1;
    EXPECT_EQ(KRVRB_Voetplaat_Tabel_6_7(-100e3, 0, l, r, &rij), 0.0);
    EXPECT_EQ(rij, 0);
    VRB_VOETPLAAT_ZIJDE zonder = l;
    zonder.F_T = 0, zonder.z_T = 0;
    EXPECT_EQ(KRVRB_Voetplaat_Tabel_6_7(-50e3, 20e6, zonder, r, &rij), 0.0);
    EXPECT_EQ(rij, 1);
}

// The base plates of the worked cases: an HE 200 B column (h 200, b 200, tw 9, tf 15, r 18, Wpl,y
// 642.6e3) in S235 with flange welds a 8, four M20 4.6 anchors with anchor plates (As 245, fub 400,
// cut threads: Ft,Rd = 0.85 x 0.9 x 400 x 245 / 1.25 = 59,976 N, EN 1993-1-8 3.6.1(3) and Table 3.4),
// grout 30 of C30/37 on a reinforced block. Plate 400 x 400 x 20 with the rows at 40 and 360, 300
// apart, on C20/25 1500 x 1500 x 1000 (fcd = 20 / 1.5 = 13.333); or plate 360 x 340 x 25 with the
// rows at 40 and 320, 240 apart, on C25/30 1000 x 1000 x 800 (fcd 16.667). The plate's T-stub in
// tension (6.2.6.11 by Table 6.6, the row beyond the flange, and Table 6.2 method 2):
//   400 plate: m = sqrt((60 - 0.8 sqrt2 x 8)^2 + ((300 - 200)/2)^2) = 71.385, ex = 40, e = 50,
//     leff,cp = min(2 pi m, pi m + 300, pi m + 2e) = 324.26, leff,nc = min(4m + 1.25ex, e + 2m +
//     0.625ex, 200, 150 + 2m + 0.625ex) = 200; Lb = 8 x 20 + (12 + 18)/2 + 20 + 30 = 225 < Lb* = 8.8 m^3
//     x 245 x 2 / (200 x 20^3) = 980: prying; mode 2 = (2 x 0.25 x 200 x 20^2 x 235 + 40 x 119,952) /
//     (m + 40) = 127,518, mode 3 = 2 x 59,976 = 119,952 N; the web 200 x 9 x 235 = 423,000 N.
//   The bearing zone without only compression: kb 3 (the block spreads the T-stub's 3 times both
//     ways), fjd = 2/3 x 3 x 13.333 = 26.667, c = 20 sqrt(235 / (3 x 26.667)) = 34.278, the flange
//     T-stub (15 + 2c) x (200 + 2c) = 83.557 x 268.557: F_c,pl = 598,369 N; F_c,fc = 642.6e3 x 235 /
//     185 = 816,276 N. z_C = 92.5, z_T = 160.
class VoetTabelTest : public VoetplaatTest {
protected:
    STR_VERBINDING* Heb200(bool groot, float N, float M, float V = 0) {
        STR_VERBINDING* vrb = Voet(false);
        if (!vrb) return nullptr;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        inv.alg.eAlternatieveMethodeTstub = 1;
        STR_PROFIEL_GEG& pg = inv.pg[1];
        std::strcpy(inv.pa[1].Profiel, "HEB200");
        pg.type = 7;  // HEB
        pg.h = pg.b = 200;
        pg.tw = 9;
        pg.tf = 15;
        pg.r = 18;
        pg.a = 7808;
        pg.w[0] = pg.wn[0] = 5.696e5f;
        pg.w[1] = pg.wn[1] = 2.003e5f;
        pg.wpl[0] = 6.426e5f;
        pg.wpl[1] = 3.058e5f;
        pg.i[0] = 5.6963e7f;
        pg.i[1] = 2.0034e7f;
        inv.pg4[1] = pg;
        STR_KOP_PLAAT& plt = inv.plt[0];
        plt.h = groot ? 400.0f : 360.0f;
        plt.b = groot ? 400.0f : 340.0f;
        plt.t = groot ? 20.0f : 25.0f;
        plt.las_w.a = 6;
        STR_POERGEGEVENS& prg = inv.prg;
        prg.VoegLengte = plt.h;
        prg.VoegBreedte = plt.b;
        prg.BetonSterkteCilinder = groot ? 20.0f : 25.0f;
        prg.BetonSterkteKubus = groot ? 25.0f : 30.0f;
        prg.PoerDikte = groot ? 1000.0f : 800.0f;
        prg.PoerLengte = prg.PoerBreedte = groot ? 1500.0f : 1000.0f;
        prg.PoerGewapend = 1;
        STR_BOUTEN_PLAAT& b = inv.btp[0][0];
        b.v[0] = 40;
        b.v[1] = plt.h - 40;
        b.Hoh = groot ? 300.0f : 240.0f;
        b.BoutKwal = 4.6f;
        b.GeroldOfGesneden = 2;
        b.TypeAnker = 4;
        b.dh = 40;
        b.th = 4;
        b.VormAnkerplaat = 1;
        b.c_cr_sp = 75;
        b.h_min = 100;
        Anker(inv.btg[0][0], {20, 22, 30, 34.6f, 12, 18, 314.16f, 245, 240, 400});
        inv.kra_cur.kra[1].fN = N;
        inv.kra_cur.kra[1].fM[0] = M;
        inv.kra_cur.kra[1].fD[1] = V;
        KRVRB_Init_StaafEnDrsnGeg(vrb, VRB_SIZE_VERBINDING);
        return vrb;
    }
    static const STR_BOUTRIJGEGEVENS& Rij(const STR_VERBINDING* vrb, int r) {
        return vrb->pTusRes.get()->brg[r][1][0][0];
    }
};

// Both sides in compression (row 4 of Table 6.7), N -600 kN with M 25 kNm on the 360 plate:
// kb 3, fjd 33.333, c = 25 sqrt(235 / 100) = 38.324, the flange T-stub 91.649 x 276.649: F_c,pl =
// 845,150 N, above F_c,fc = 816,276 N, which governs both sides. e = -41.667, z = 185: M_j,Rd =
// 816,276 x 185 / (92.5/41.667 + 1) = 46.90 kNm; u.c. 25 / 46.90 = 0.533. The row: m = sqrt((40 -
// 9.051)^2 + 20^2) = 36.849, mode 3 (2 x 59,976) governs.
TEST_F(VoetTabelTest, CompressionGoverningWithAMoment) {
    STR_VERBINDING* vrb = Heb200(false, -600e3f, 25e6f, 10e3f);
    ASSERT_NE(vrb, nullptr);
    KRVRB_BerekeningVerbinding(vrb, nullptr, 0, 0);
    ASSERT_EQ(Blokkerend(vrb), 0);
    EXPECT_NEAR(vrb->rvt.fjud, 33.333f, 2e-3f);
    EXPECT_NEAR(vrb->rvt.ls, 38.324f, 2e-3f);
    VRB_VOETPLAAT_ZIJDE z[2];
    KRVRB_Voetplaat_Zijden(vrb, 2, z);
    for (const VRB_VOETPLAAT_ZIJDE& s : z) {
        EXPECT_NEAR(s.F_c_pl, 845150.0f, 100.0f);
        EXPECT_NEAR(s.F_c_fc, 816276.0f, 10.0f);
        EXPECT_EQ(s.F_C, s.F_c_fc);
        EXPECT_NEAR(s.F_T, 119952.0f, 1.0f);
        EXPECT_NEAR(s.z_C, 92.5f, 1e-4f);
        EXPECT_NEAR(s.z_T, 140.0f, 1e-4f);
    }
    VRB_VOETPLAAT_TSTUK t;
    ASSERT_TRUE(KRVRB_Voetplaat_TStukRij(vrb, 2, 0, &t));
    EXPECT_NEAR(t.m, 36.849f, 1e-3f);
    EXPECT_NEAR(vrb->rsm[0].M_vud, 46.90e6f, 0.001f * 46.90e6f);
    EXPECT_NEAR(vrb->ucm.Uc[3], 0.533f, 1e-3f);
    EXPECT_EQ(vrb->ucm.Frm[3], 44339);
    EXPECT_LT(Melding(vrb, 182), 0);
    EXPECT_LT(Melding(vrb, 185), 0);
    // The friction of 6.2.2(6) from the compression: 0.2 x 600 = 120 kN.
    EXPECT_NEAR(vrb->rsv[0].FvudVoorspanning[8], 120000.0f, 1.0f);
}

// Normal force alone, on the 400 plate: in compression (6.2.8.2) the three T-stubs bear, the web's
// included, with kb by the part areas (the only-compression rule): at c = 35.643 the flanges
// 86.287 x 271.287, the web (200 - 2 x 15 - 2c) = 98.713 by (2c + 9) = 80.287; Ac0 = 54,742.6, the
// flanges spread 3 times both ways (813.86 x 258.86 each), the web none beyond them: kb = sqrt(2 x
// 813.86 x 258.86 / 54,742.6) = 2.7744, fjd = 2/3 x 2.7744 x 13.333 = 24.661, c = 20 sqrt(235 /
// (3 x 24.661)) = 35.645 (the fixed point). N_j,Rd = 24.661 x 54,742.6 = 1,350.0 kN, u.c. 1200 /
// 1350.0 = 0.889; the friction 0.2 x 1200 = 240 kN. In tension both rows' T-stubs: N_j,Rd = 2 x
// 119,952 = 239.9 kN, u.c. 150 / 239.9 = 0.625; no friction, and the anchors are checked in tension
// to EN 1992-4 (the cone takes the sum of the rows, 150 kN).
TEST_F(VoetTabelTest, NormalForceAlone) {
    STR_VERBINDING* druk = Heb200(true, -1200e3f, 0);
    ASSERT_NE(druk, nullptr);
    KRVRB_BerekeningVerbinding(druk, nullptr, 0, 0);
    ASSERT_EQ(Blokkerend(druk), 0);
    EXPECT_NEAR(druk->rvt.kb, 2.7744f, 2e-4f);
    EXPECT_NEAR(druk->rvt.BreedteBeton[1], 80.287f, 0.01f);
    EXPECT_NEAR(druk->ucm.Nud[0][0], 1350.0e3f, 0.001f * 1350.0e3f);
    EXPECT_NEAR(druk->ucm.Uc[3], 0.889f, 1e-3f);
    EXPECT_EQ(druk->ucm.Art[3], 44335);
    EXPECT_EQ(druk->rsm[0].M_vud, 0.0f);
    EXPECT_NEAR(druk->rsv[0].FvudVoorspanning[8], 240000.0f, 1.0f);

    STR_VERBINDING* trek = Heb200(true, 150e3f, 0);
    ASSERT_NE(trek, nullptr);
    KRVRB_BerekeningVerbinding(trek, nullptr, 0, 0);
    ASSERT_EQ(Blokkerend(trek), 0);
    EXPECT_NEAR(trek->ucm.Nud[0][0], 239904.0f, 1.0f);
    EXPECT_NEAR(trek->ucm.Uc[3], 0.625f, 1e-3f);
    EXPECT_EQ(trek->rsv[0].FvudVoorspanning[8], 0.0f);
    EXPECT_FALSE(trek->rsa.bOvergeslagen);
    EXPECT_TRUE(trek->uca.Getoetst[1]);
    EXPECT_NEAR(trek->uca.Ed[1], 150e3f, 10.0f);
    EXPECT_LT(Melding(trek, 181), 0);
    // Beyond the anchors: 300 kN on 239.9 gives message 181 with N_j,Rd as its maximum.
    STR_VERBINDING* teVeel = Heb200(true, 300e3f, 0);
    ASSERT_NE(teVeel, nullptr);
    KRVRB_BerekeningVerbinding(teVeel, nullptr, 0, 0);
    const int i = Melding(teVeel, 181);
    ASSERT_GE(i, 0);
    EXPECT_NEAR(teVeel->stat[i].Max, 239904.0f, 1.0f);
}

// A normal force with a moment on the 400 plate, the rows of Table 6.7 that the signs pick (z_T =
// 160, z_C = 92.5, F_T = 119,952, F_C = 598,369 N), M positive compressing the lower side:
//   M 20, N 0: row 1, z = 252.5: min(119,952 x 252.5, 598,369 x 252.5) = 30.288 kNm;
//   M 20, N 50 (e 400 > z_T): row 1: min(30.288 / (92.5/400 + 1), 151.088 / (1 - 160/400)) = 24.599;
//   M 20, N -50 (e -400 <= -z_C): row 1: min(30.288 / (1 - 92.5/400), 151.088 / (1 + 160/400)) = 39.399;
//   M 10, N 150 (0 < e 66.667 < z_T): row 2, z = 320: min(38.385 / (160/66.667 + 1), 38.385 /
//     (160/66.667 - 1)) = 11.290;
//   M -20, N -50 (e 400 > z_C): row 3, the mirror of 39.399.
TEST_F(VoetTabelTest, NormalForceWithMomentBySign) {
    struct Geval {
        float N, M;  // kN, kNm
        int32_t frm;
        double MjRd;  // kNm
    };
    const Geval gevallen[] = {{0, 20, 44336, 30.288},   {50, 20, 44336, 24.599}, {-50, 20, 44336, 39.399},
                              {150, 10, 44337, 11.290}, {-50, -20, 44338, 39.399}};
    for (const Geval& g : gevallen) {
        STR_VERBINDING* vrb = Heb200(true, g.N * 1e3f, g.M * 1e6f);
        ASSERT_NE(vrb, nullptr);
        KRVRB_BerekeningVerbinding(vrb, nullptr, 0, 0);
        EXPECT_EQ(vrb->ucm.Frm[3], g.frm) << g.N << " " << g.M;
        EXPECT_NEAR(vrb->rsm[0].M_vud / 1e6, g.MjRd, 2e-3 * g.MjRd) << g.N << " " << g.M;
        EXPECT_NEAR(vrb->ucm.Uc[3], std::fabs(g.M) / g.MjRd, 2e-3) << g.N << " " << g.M;
    }
}

// One anchor row, at the lower edge: a moment compressing the lower side leaves the upper side
// without anchors (Table 6.7 row 1: M_j,Rd 0, u.c. 999, message 182); the opposite moment puts the
// row in tension (row 3, N 0): min(598,369, 119,952) x 252.5 = 30.288 kNm.
TEST_F(VoetTabelTest, OneAnchorRowTellsTheSides) {
    for (float M : {20e6f, -20e6f}) {
        STR_VERBINDING* vrb = Heb200(true, 0, M);
        ASSERT_NE(vrb, nullptr);
        vrb->inv.btp[0][0].NRij = 1;
        KRVRB_BerekeningVerbinding(vrb, nullptr, 0, 0);
        VRB_VOETPLAAT_ZIJDE z[2];
        KRVRB_Voetplaat_Zijden(vrb, 2, z);
        EXPECT_EQ(z[0].rij, -1);
        EXPECT_EQ(z[1].rij, 0);
        if (M > 0) {
            EXPECT_EQ(vrb->rsm[0].M_vud, 0.0f);
            EXPECT_EQ(vrb->ucm.Uc[3], 999.0f);
            EXPECT_GE(Melding(vrb, 182), 0);
        } else {
            EXPECT_NEAR(vrb->rsm[0].M_vud, 30.288e6f, 0.002f * 30.288e6f);
            EXPECT_EQ(vrb->ucm.Frm[3], 44338);
        }
    }
}

// The plate's T-stub by its governing mode (Table 6.2) and the column web (6.2.6.3) on the 400 plate
// (m 71.385, leff 200, n = ex = 40, ew = 34.6 / 4 = 8.65):
//   t = 20: mode 3, 119,952 N (44505), the web 423,000 N;
//   t = 8: Mpl = 0.25 x 200 x 8^2 x 235 = 752,000, prying (Lb* 15,318 > Lb 213): mode 1 by method 2 =
//     (8 x 40 - 2 x 8.65) 752,000 / (2 x 71.385 x 40 - 8.65 (71.385 + 40)) = 47,949 N (44511), below
//     mode 2 = (2 x 752,000 + 40 x 119,952) / 111.385 = 56,579 N.
// On the HE 300 A plate of the I-column test (m 45.949, leff 200, tw 8.5):
//   t = 22, M20 8.8: Lb* = 8.8 m^3 x 490 / (200 x 22^3) = 196.4 < Lb = 226.5: no prying, modes 1-2 =
//     2 x 0.25 x 200 x 22^2 x 235 / m = 247,535 N (44513) below mode 3 = 282,240 N;
//   t = 35, M24 10.9 (As 353): Ft,Rd = 0.9 x 1000 x 353 / 1.25 = 254,160 N, no prying, mode 3 =
//     508,320 N below modes 1-2 = 626,443 N; the web 200 x 8.5 x 235 = 399,500 N governs F_T.
TEST_F(VoetTabelTest, TStubModesAndTheWeb) {
    struct Geval {
        bool heb;
        float t, d;
        float Ft_pl, Ft_wc;
        int32_t frm;
    };
    const Geval gevallen[] = {{true, 20, 20, 119952, 423000, 44505},
                              {true, 8, 20, 47949, 423000, 44511},
                              {false, 22, 20, 247535, 399500, 44513},
                              {false, 35, 24, 508320, 399500, 44505}};
    for (const Geval& g : gevallen) {
        STR_VERBINDING* vrb = g.heb ? Heb200(true, 0, 20e6f) : Voet(false);
        ASSERT_NE(vrb, nullptr);
        vrb->inv.plt[0].t = g.t;
        if (g.d == 24) {
            Anker(vrb->inv.btg[0][0], {24, 26, 36, 41.6f, 15, 19, 452.4f, 353, 900, 1000});
            vrb->inv.btp[0][0].db = 24;
            vrb->inv.btp[0][0].BoutKwal = 10.9f;
        }
        KRVRB_BerekeningVerbinding(vrb, nullptr, 0, 0);
        const STR_BOUTRIJGEGEVENS& R = Rij(vrb, 0);
        EXPECT_NEAR(R.Ftd, g.Ft_pl, 1e-4f * g.Ft_pl) << g.t;
        EXPECT_EQ(R.Formule, g.frm) << g.t;
        EXPECT_NEAR(R.Ftd_TrekKolomlijf, g.Ft_wc, 1.0f) << g.t;
        VRB_VOETPLAAT_ZIJDE z[2];
        KRVRB_Voetplaat_Zijden(vrb, 2, z);
        EXPECT_NEAR(z[1].F_T, std::min(g.Ft_pl, g.Ft_wc), 1e-4f * g.Ft_pl) << g.t;
    }
}

// Every message a base-plate calculation raises, and the codes of its check lines, has its text.
TEST_F(VoetplaatTest, MessagesAndCodesHaveTheirTexts) {
    for (int32_t m : {173, 174, 175, 181, 182, 185, 186, 187, 188, 189, 190, 191, 193, 341, 345, 346, 350, 351, 178,
                      179, 343, 373, 254, 299}) {
        char buf[600] = {};
        LoadStringSpecial(TextLib(), 47780 + m, buf, sizeof buf);
        EXPECT_GT(std::strlen(buf), 10u) << m;
    }
    for (int32_t f : {44327, 44328, 44497, 44331, 44332, 44334, 44335, 44336, 44337, 44338, 44339, 44528, 44523,
                      28440, 28443, 28445, 28446}) {
        char buf[600] = {};
        LoadStringSpecial(TextLib(), f, buf, sizeof buf);
        EXPECT_GT(std::strlen(buf), 10u) << f;
    }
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
