// The masonry wall-stability module: the calculation of a thin-layer calcium silicate wall
// against a hand computation, the conversion rules, the eccentricity limit, the mended failure
// paths, the pages and the run through the host.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "KrConApp.h"
#include "Metselwerk.h"
#include "MetselwerkPaginas.h"
#include "krtest.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"
#include "plat_mfc.h"

namespace {

HMODULE Tekst() { return KRLIB_GetTxtLib(); }
// A record's double by value: its packed doubles may lie at 4 mod 8 and are not bound to references.
double V(double w) { return w; }

// 120 mm calcium silicate units (group 1, fb 20) in thin-layer mortar, Dutch annex, class 3:
// 2700 high, 1000 long, hinged; N2 = 30 kN and N3 = 20 kN (psi0 0.4), both at e0 = 10 mm.
STR_METSELWERK_KNIKSTABILITEIT Wand() {
    STR_METSELWERK_KNIKSTABILITEIT r{};
    MetselwerkKnikstabiliteit_Initdata_EN(&r, Tekst());
    r.mat.soort_steen = 2;
    r.mat.perc_gaten = 0.0;
    r.mat.soort_mortel = 2;
    r.mat.fb = 20.0;
    r.mat.fm = 10.0;
    r.mat.fxk1 = 0.40;
    r.mat.fxk2 = 0.80;
    r.afm.t = 120.0;
    r.afm.h = 2700.0;
    r.afm.l = 1000.0;
    r.belasting[1].N = -30000.0;
    r.belasting[1].e0 = 10.0;
    r.belasting[2].N = -20000.0;
    r.belasting[2].e0 = 10.0;
    r.belasting[2].psi0 = 0.4;
    return r;
}

// The reviewer's 150 mm wall of the same units, h high: N2 = 60 and N3 = 20 kN at e0.
STR_METSELWERK_KNIKSTABILITEIT Kzs150(double h, double e0) {
    STR_METSELWERK_KNIKSTABILITEIT r = Wand();
    r.afm.t = 150.0;
    r.afm.h = h;
    r.belasting[1].N = -60000.0;
    r.belasting[2].N = -20000.0;
    r.belasting[1].e0 = r.belasting[2].e0 = e0;
    return r;
}

// The lines a report printed.
std::string Regels(const CKrgPagina& pagina) {
    std::string t;
    for (const KrgPaginaActie& a : pagina.acties) t += a.tekst + "\n";
    return t;
}

class MetselwerkWand : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        Metselwerk_ResetVoorTests();
    }
    void TearDown() override {
        Metselwerk_ResetVoorTests();
        krtest::Test::TearDown();
    }
};

TEST_F(MetselwerkWand, ThinLayerWallAgainstHandComputation) {
    STR_METSELWERK_KNIKSTABILITEIT r = Wand();
    ASSERT_EQ(MetselwerkKnikstabiliteit_Rekenhart_EN(Tekst(), &r), 1);
    ASSERT_EQ(MetselwerkKnikstabiliteit_Toetsing(&r), 1);
    // Dutch annex, thin-layer mortar, group 1: K 0.8, alpha 0.85, beta 0;
    // fk = 0.8 x 20^0.85 = 10.2086; gammaM (category I, class 3) 1.7; fd = 6.00505.
    EXPECT_NEAR(V(r.fk), 10.20858, 1e-4);
    EXPECT_DOUBLE_EQ(V(r.gammaM), 1.7);
    EXPECT_NEAR(V(r.fd), 6.005049, 1e-5);
    // 6.10b: 1.2 x 30 + 1.5 x 20 = 66 kN; at the top e = (1.2 x 30 x 10 + 1.5 x 20 x 10) / 66 =
    // 10 mm, at mid-height half the moment of the loads at the top: 5 mm (6.1.2.2), at the hinged
    // base nothing.
    const STR_METSELWERK_TOETS& onder = r.toets[1].positie[0];
    const STR_METSELWERK_TOETS& midden = r.toets[1].positie[1];
    const STR_METSELWERK_TOETS& boven = r.toets[1].positie[2];
    EXPECT_NEAR(V(midden.N_Ed), -66000.0, 1e-3);
    EXPECT_NEAR(V(boven.e), 10.0, 1e-9);
    EXPECT_NEAR(V(midden.e), 5.0, 1e-9);
    EXPECT_NEAR(V(onder.e), 0.0, 1e-9);
    // Top: h_ef = 2700, e_init = 6, e_i = max(10 + 6, 0.05 t, max(h_ef/300, 10)) = 16; Phi_i = 1 -
    // 2 x 16 / 120 = 0.73333. Base: e_i = max(0 + 6, 6, 10) = 10, Phi_i = 0.83333.
    EXPECT_NEAR(V(boven.h_ef), 2700.0, 1e-9);
    EXPECT_NEAR(V(boven.e_i), 16.0, 1e-6);
    EXPECT_NEAR(V(boven.Phi), 0.733333, 1e-6);
    EXPECT_NEAR(V(onder.e_i), 10.0, 1e-6);
    EXPECT_NEAR(V(onder.Phi), 0.833333, 1e-6);
    // Mid-height: h_ef/t = 22.5 below 27, no creep (message 71); e_mk = 5 + 6 = 11; Annex G with
    // E = 700 fk: u = (22.5 - 1.67) / (19.3 - 31 x 11/120) = 1.26562; Phi_m = 0.81667 e^(-u^2/2) =
    // 0.366623.
    EXPECT_NEAR(V(midden.e_i), 11.0, 1e-6);
    EXPECT_NEAR(V(midden.Phi), 0.3666229, 1e-6);
    // N_Rd = Phi_m t fd l = 264.191 kN (A = 0.12 m2, no small-area factor); uc = 66 / 264.191.
    EXPECT_NEAR(V(midden.N_Rd), 264190.60, 0.05);
    EXPECT_NEAR(V(midden.uc_N), 0.2498196, 1e-6);
    EXPECT_NEAR(V(onder.N_Rd), 120.0 * 1000 * 6.005049 * 5 / 6, 0.5);  // Phi_i 5/6 at the base
    // Bending with fxk1 (6.3.1 with the apparent strength of 6.4.3): M_Rd = (0.4/1.7 + 0.55) x
    // 1000 x 120^2/6 = 1.88471 kNm (sigma_d 66 kN / 120000 mm2 = 0.55, below 0.2 fd = 1.20). The wall has no
    // lateral load and no end moments: M_Ed = 0, uc 0. The eccentricity of the loads at the top is
    // in Phi_i and Phi_m above, not a bending moment (as |Ne| it gave 660 kNmm, uc 0.350, which
    // governed). The compression at mid-height governs: 0.2498196.
    EXPECT_NEAR(V(onder.M_Ed_totaal), 0.0, 0.01);
    EXPECT_NEAR(V(onder.M_Rd1), 1884705.88, 0.05);
    EXPECT_NEAR(V(onder.uc_M1), 0.0, 1e-9);
    EXPECT_EQ(r.maatgevend_comb_NM, 1);
    EXPECT_EQ(r.maatgevend_pos_NM, 1);
    EXPECT_EQ(midden.tekst_N, 35201);
    EXPECT_NEAR(V(midden.M_Ed_totaal), 0.0, 0.01);
    // Combination 6.10a: 1.35 x 30 + 0.6 x 20 = 52.5 kN.
    EXPECT_NEAR(V(r.toets[0].positie[1].uc_N), 52500.0 / 264190.60, 1e-6);
    // No favourable-permanent combinations asked: 4 to 6 stay empty.
    EXPECT_EQ(V(r.toets[3].positie[1].uc_N), 0.0);
    EXPECT_EQ(KRMET_Zoek_Melding(r.meldingen, r.aantal_meldingen, 0, 71) >= 0, true);
}

// The flexural strengths bend the wall out of its plane, Z = l t^2/6 (6.15), and sigma_d of the
// apparent strength (6.17) is at most 0.2 f_d (EN 1996-1-1 6.3.1(3)).
TEST_F(MetselwerkWand, FlexuralResistanceOutOfThePlane) {
    // The independent checker's clay wall: 100 mm, group 2 (40 % holes), general-purpose mortar
    // M10-M20, fb 30, fm 12, fxk2 0.40 of the tables, bending with fxk2, h 2600 hinged, 20 kN and
    // wind 0.25 kN/m: f_xd2 = 0.40/1.70 = 0.2353, no sigma_d; Z = 1000 x 100^2/6 = 1.667e6 mm3;
    // M_Rd = 0.392 kNm (t l^2/6 made it ten times larger).
    STR_METSELWERK_KNIKSTABILITEIT r = Wand();
    r.mat.soort_steen = 1;
    r.mat.perc_gaten = 40.0;
    r.mat.soort_mortel = 1;
    r.mat.groep_mortel = 1;
    r.mat.fb = 30.0;
    r.mat.fm = 12.0;
    r.mat.fxk1 = 0.10;
    r.mat.fxk2 = 0.40;
    r.afm.t = 100.0;
    r.afm.h = 2600.0;
    r.afm.buiging_fxk2 = 1;
    r.belasting[1].N = -20000.0;
    r.belasting[1].e0 = 0.0;
    r.belasting[2].N = 0.0;
    r.belasting[2].e0 = 0.0;
    r.belasting[3].q = 0.25;
    ASSERT_EQ(MetselwerkKnikstabiliteit_Rekenhart_EN(Tekst(), &r), 1);
    ASSERT_EQ(MetselwerkKnikstabiliteit_Toetsing(&r), 1);
    EXPECT_NEAR(V(r.toets[2].positie[1].M_Rd2) / 1e6, 0.392, 0.392 * 0.005);

    // The thin-layer wall under 300 kN: sigma_d = 1.35 x 300 / 120000 > 0.2 f_d = 0.2 x 6.005 =
    // 1.201, so f_xd1,app = 0.40/1.70 + 1.201 = 1.436; M_Rd1 = 1.436 x 1000 x 120^2/6 = 3.447 kNm.
    STR_METSELWERK_KNIKSTABILITEIT w = Wand();
    w.belasting[1].N = -300000.0;
    ASSERT_EQ(MetselwerkKnikstabiliteit_Rekenhart_EN(Tekst(), &w), 1);
    ASSERT_EQ(MetselwerkKnikstabiliteit_Toetsing(&w), 1);
    EXPECT_NEAR(V(w.toets[0].positie[0].M_Rd1), (0.40 / 1.70 + 0.2 * 6.005049) * 1000.0 * 120.0 * 120.0 / 6.0, 1.0);
}

// K, alpha and beta of (3.1) as the record holds them: under the recommended values the typed ones
// are used, K 0.70, alpha 0.85, beta 0: fk = 0.70 x 20^0.85 = 8.9325; under the Dutch annex they
// follow from the unit and the mortar (thin-layer, group 1: K 0.80): fk = 10.2086 (the host
// refuses a typed one, see TypedKIsRefusedByItsLineUnderTheDutchAnnex).
TEST_F(MetselwerkWand, TypedConstantsOfFormula31) {
    for (int16_t variant : {4, 2}) {
        KRLIB_SetNormMetselwerk(variant);
        STR_METSELWERK_KNIKSTABILITEIT r = Wand();
        r.mat.K = 0.70;
        r.mat.alfa = 0.85;
        r.mat.beta = 0.0;
        ASSERT_EQ(MetselwerkKnikstabiliteit_Rekenhart_EN(Tekst(), &r), 1);
        ASSERT_EQ(MetselwerkKnikstabiliteit_Toetsing(&r), 1);
        EXPECT_NEAR(V(r.fk), variant == 4 ? 8.932510 : 10.208583, 1e-5) << variant;
        EXPECT_NEAR(V(r.mat.K), variant == 4 ? 0.70 : 0.80, 1e-12) << variant;
    }
    KRLIB_SetNormMetselwerk(2);
}

// Loads eccentric at the top of a hinged wall: clay units, general-purpose mortar, fb 25, fm 10
// (K 0.6 of the annex: fk = 0.6 x 25^0.65 x 10^0.25 = 8.6459, fd = 5.0858), t 100, h 2600;
// N2 = 25 kN and N3 = 10 kN at e0 = 20 mm. 6.10b: N = 45 kN, N e0 = 900 kNmm at the top.
// e0 at the top: the base and the top take e = 20 mm (the base whole, on the safe side), mid-height
// the half, 10 mm (6.1.2.2, the moment N e0 at the top and 0 at the hinged base):
//   e_m = 10 + 2600/450 = 15.778, u = (26 - 1.67) / (19.3 - 31 x 0.15778) = 1.68854,
//   Phi_m = 0.68444 e^(-u^2/2) = 0.164518, N_Rd = 0.164518 x 100 x 5.0858 x 1000 = 83.67 kN
//   (with e0 whole: e_m 25.778, N_Rd 24.35 kN);
//   top: e_i = 20 + 5.778, Phi_i = 1 - 2 x 0.25778 = 0.48444.
// The same moments typed at the top (M_boven 500 and 200 kNmm, e0 0) give the frame's moment
// at mid-height, the same 10 mm and 83.67 kN; their base has no moment: e_i = max(5.778, 5, 10)
// = 10, Phi_i = 0.8.
TEST_F(MetselwerkWand, EccentricityAtTheTopIsHalvedAtMidHeight) {
    struct Rij {
        const char* geval;
        double e0, Mboven2, Mboven3, eOnder, phiOnder;
    };
    // The same N e at the top given as e0 or as end moments (M_id of (6.5)) gives the same wall: at
    // the hinged base nothing of it is left, e_i = the annex minimum 10 mm, Phi = 1 - 2 x 10 / 100.
    const Rij rijen[] = {{"e0 at the top", 20.0, 0.0, 0.0, 0.0, 0.8},
                         {"moments typed at the top", 0.0, -500000.0, -200000.0, 0.0, 0.8}};
    for (const Rij& x : rijen) {
        STR_METSELWERK_KNIKSTABILITEIT r = Wand();
        r.mat.soort_steen = 1;
        r.mat.soort_mortel = 1;
        r.mat.fb = 25.0;
        r.afm.t = 100.0;
        r.afm.h = 2600.0;
        r.belasting[1].N = -25000.0;
        r.belasting[2].N = -10000.0;
        r.belasting[1].e0 = r.belasting[2].e0 = x.e0;
        r.belasting[1].M_boven = x.Mboven2;
        r.belasting[2].M_boven = x.Mboven3;
        ASSERT_EQ(MetselwerkKnikstabiliteit_Rekenhart_EN(Tekst(), &r), 1) << x.geval;
        ASSERT_EQ(MetselwerkKnikstabiliteit_Toetsing(&r), 1) << x.geval;
        EXPECT_NEAR(V(r.fk), 8.645941, 1e-5) << x.geval;
        const STR_METSELWERK_TOETS* q = r.toets[1].positie;
        EXPECT_NEAR(V(q[1].e), 10.0, 1e-6) << x.geval;
        EXPECT_NEAR(V(q[1].Phi), 0.1645183, 1e-6) << x.geval;
        EXPECT_NEAR(V(q[1].N_Rd), 83671.5, 0.5) << x.geval;
        EXPECT_NEAR(V(q[2].e), 20.0, 1e-6) << x.geval;
        EXPECT_NEAR(V(q[2].Phi), 0.484444, 1e-6) << x.geval;
        EXPECT_NEAR(V(q[0].e), x.eOnder, 1e-6) << x.geval;
        EXPECT_NEAR(V(q[0].Phi), x.phiOnder, 1e-6) << x.geval;
        // No lateral load: the flexural check with fxk1 has nothing to carry at any height (the
        // loads' eccentricity, e0 or end moments, is in Phi above); the compression at mid-height
        // governs, 6.10b (1.2 x 25 + 1.5 x 10) / 83.67 = 0.538 (the reviewer: about 0.54, where
        // the eccentricity taken as a bending moment gave 0.950).
        for (int j = 0; j < 3; ++j) EXPECT_EQ(V(q[j].uc_M1), 0.0) << x.geval << " " << j;
        EXPECT_EQ(r.maatgevend_pos_NM, 1) << x.geval;
        EXPECT_NEAR(V(q[1].uc_N), 45000.0 / 83671.5, 1e-4) << x.geval;
    }
}

// A floor load eccentric at the top of a 150 mm calcium silicate wall in thin-layer mortar
// (fb 20, h 2800 hinged, N2 60 kN and N3 20 kN at e0 = 25 mm), the independent reviewer's hand
// values (EN 1996-1-1 6.1.2.2): e_m = e0/2 + h_ef/450 = 18.72 mm, no creep up to h_ef/t_ef 27
// under the Dutch annex, Annex G with E = 700 fk: Phi_m 0.4096, N_Rd 369.0 kN/m; 6.10b N_Ed =
// 1.2 x 60 + 1.5 x 20 = 102 kN: uc 0.276, which governs. The flexural-tension check (6.3.1) has
// no lateral load to carry; it gave 0.850 with N e0 taken as its moment.
TEST_F(MetselwerkWand, FloorLoadEccentricAtTheTopIsInPhiNotABendingMoment) {
    STR_METSELWERK_KNIKSTABILITEIT r = Kzs150(2800.0, 25.0);
    ASSERT_EQ(MetselwerkKnikstabiliteit_Rekenhart_EN(Tekst(), &r), 1);
    ASSERT_EQ(MetselwerkKnikstabiliteit_Toetsing(&r), 1);
    const STR_METSELWERK_TOETS& midden = r.toets[1].positie[1];
    EXPECT_NEAR(V(midden.e_i), 18.72, 0.01);
    // Annex G's form for E = 700 fk, u = (h_ef/t_ef - 1.67)/(19.3 - 31 e_mk/t), rounds the constants
    // of (G.3) that the hand takes exactly: Phi_m 0.4091 against 0.4096.
    EXPECT_NEAR(V(midden.Phi), 0.4096, 0.001);
    EXPECT_NEAR(V(midden.N_Rd), 369000.0, 1000.0);
    EXPECT_NEAR(V(midden.uc_N), 0.276, 0.001);
    for (int j = 0; j < 3; ++j) EXPECT_EQ(V(r.toets[1].positie[j].uc_M1), 0.0) << j;
    EXPECT_EQ(r.maatgevend_comb_NM, 1);
    EXPECT_EQ(r.maatgevend_pos_NM, 1);
}

// The floor moments given as end moments at the top (M_boven 1.5 and 0.5 kNm with N 60 and 20 kN,
// the N e0 of the wall above) and the wind q_4 = 0.5 kN/m: the flexural check (6.3.1) takes the
// wind's moment alone, in 6.10b with the wind leading 1.5 x 0.5 x 2.8^2 / 8 = 0.735 kNm at
// mid-height (the independent reviewer's value for the same wall with e0); the end moments are in
// e_i, at the top 2.55 / 102 + 2800 / 450 = 31.22 mm (6.10b, the imposed load leading).
TEST_F(MetselwerkWand, EndMomentsAreInPhiTheFlexuralCheckTakesTheLateralLoad) {
    STR_METSELWERK_KNIKSTABILITEIT r = Kzs150(2800.0, 0.0);
    r.belasting[1].M_boven = -1.5e6;
    r.belasting[2].M_boven = -0.5e6;
    r.belasting[3].q = 0.5;
    ASSERT_EQ(MetselwerkKnikstabiliteit_Rekenhart_EN(Tekst(), &r), 1);
    ASSERT_EQ(MetselwerkKnikstabiliteit_Toetsing(&r), 1);
    EXPECT_NEAR(V(r.toets[2].positie[1].M_Ed_totaal), 0.735e6, 1e3);
    EXPECT_NEAR(V(r.toets[1].positie[1].M_Ed_totaal), 0.0, 1e-6);
    EXPECT_NEAR(V(r.toets[1].positie[2].e_i), 31.22, 0.01);
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(V(r.toets[1].positie[j].M_Ed_totaal), 0.0, 1e-6) << j;
    // With the wind leading (1.2 x 60 + 1.5 x 0.4 x 20 = 84 kN, M_md = (1.2 x 1.5 + 0.6 x 0.5) / 2 =
    // 1.05 kNm) the wind's moment adds on the same side, as it does to e0: e_mk = (1.05 + 0.735) /
    // 84 + 6.222 = 27.47 mm, the reviewer's value for the wall with e0 (the signed sum gave 10).
    EXPECT_NEAR(V(r.toets[2].positie[1].e_i), 27.47, 0.01);
}

// Where a lateral load acts the combinations with 0.9 G (4 to 6) are checked whether or not they
// are asked (EN 1996-1-1 6.3.1(4), EN 1990 6.4.3.2), with message 73; H acts only on a
// free-standing wall. Hand value of the first case, combination 4 (0.9 G + 1.5 W) at mid-height:
// sigma_d = 0.9 x 30000 / 120000 = 0.225 (below 0.2 fd), f_xd1,app = 0.40/1.7 + 0.225 = 0.46029,
// M_Rd = 0.46029 x 1000 x 120^2/6 = 1.10471 kNm, M_Ed = 1.5 x 0.5 x 2.7^2/8 = 0.68344 kNm: 0.61866.
TEST_F(MetselwerkWand, LateralLoadAlwaysChecksTheFavourablePermanentLoad) {
    struct Geval {
        double q4, H4;
        int32_t vrijstaand, gunstig;
        bool zes, melding;
    } gevallen[] = {
        {0.5, 0.0, 0, 0, true, true},  {0.0, 2000.0, 1, 0, true, true}, {0.0, 2000.0, 0, 0, false, false},
        {0.0, 0.0, 0, 0, false, false}, {0.5, 0.0, 0, 1, true, false},
    };
    for (const Geval& g : gevallen) {
        Metselwerk_ResetVoorTests();
        STR_METSELWERK_KNIKSTABILITEIT r = Wand();
        r.belasting[3].q = g.q4;
        r.belasting[3].H = g.H4;
        r.afm.vrijstaand = g.vrijstaand;
        r.gunstig_permanent = g.gunstig;
        EXPECT_EQ(Metselwerk_ZesCombinaties(r), g.zes) << g.q4 << " " << g.H4 << " " << g.vrijstaand;
        ASSERT_EQ(MetselwerkKnikstabiliteit_Rekenhart_EN(Tekst(), &r), 1);
        ASSERT_EQ(MetselwerkKnikstabiliteit_Toetsing(&r), 1);
        EXPECT_EQ(V(r.toets[3].positie[0].N_Ed) != 0.0, g.zes) << g.q4 << " " << g.H4 << " " << g.vrijstaand;
        EXPECT_EQ(KRMET_Zoek_Melding(r.meldingen, r.aantal_meldingen, 0, 73) >= 0, g.melding) << g.q4 << " " << g.H4;
        if (g.q4 > 0.0) {
            EXPECT_NEAR(V(r.toets[3].positie[1].uc_M1), 0.61866, 1e-4);
        }
    }
}

// A free-standing 150 mm calcium silicate wall 1200 high (thin-layer mortar, fb 20), N2 60 and N3
// 20 kN at e0 = 25 mm, the independent reviewer's hand values: h_ef = 2 h = 2400, e_init 5.333; N e0
// whole down to the base: e_i = 30.33, Phi_i 0.5956 (6.4); e_mk = 30.33 constant over the height,
// h_ef/t_ef 16, Annex G with E = 700 fk: Phi_m 0.3259, N_Rd 293.6 kN/m; 6.10b 102 / 293.6 = 0.347,
// which governs. Annex B without a leaning load adds nothing (it gave 999 for d_c = 0).
TEST_F(MetselwerkWand, FreeStandingWallChecksItsSlendernessAtTheBase) {
    STR_METSELWERK_KNIKSTABILITEIT r = Kzs150(1200.0, 25.0);
    r.afm.vrijstaand = 1;
    ASSERT_EQ(MetselwerkKnikstabiliteit_Rekenhart_EN(Tekst(), &r), 1);
    ASSERT_EQ(MetselwerkKnikstabiliteit_Toetsing(&r), 1);
    const STR_METSELWERK_TOETS* q = r.toets[1].positie;
    EXPECT_NEAR(V(q[0].e_i), 30.33, 0.01);
    EXPECT_NEAR(V(q[0].Phi), 0.5956, 0.001);
    EXPECT_NEAR(V(q[1].h_ef), 2400.0, 1e-6);
    EXPECT_NEAR(V(q[1].e_i), 30.33, 0.01);  // e_mk
    // Annex G's form for E = 700 fk rounds the constants of (G.3): 0.325 against 0.3259.
    EXPECT_NEAR(V(q[1].Phi), 0.3259, 0.0015);
    EXPECT_NEAR(V(q[1].N_Rd), 293600.0, 1000.0);
    EXPECT_NEAR(V(q[1].uc_N), 0.3474, 0.002);
    EXPECT_EQ(r.maatgevend_comb_NM, 1);
    EXPECT_EQ(r.maatgevend_pos_NM, 1);
}

// EN 1996-1-1 5.5.1.4(2): h_ef / t_ef not above 27. A 100 mm wall hinged at both ends: h 2600
// (26, below), 2700 (27, at the limit), and h 3740 with rho2 0.75 (h_ef 2805: 28.05, above, the
// ratio 28.05 / 27 = 1.039 as its unity check). Only the last says "voldoet niet".
TEST_F(MetselwerkWand, SlendernessAboveTwentySevenDoesNotSatisfy) {
    struct Rij {
        double h;
        int32_t rho2;
        const char* regel;  // the summary's slenderness line, or none
    };
    const Rij rijen[] = {{2600.0, 0, nullptr},
                         {2700.0, 0, nullptr},
                         {3740.0, 1, "Slankheid hef/tef = 28.05 > 27 (EN 1996-1-1 art. 5.5.1.4(2)), unity check 1.039: "
                                     "voldoet niet"}};
    for (const Rij& x : rijen) {
        STR_METSELWERK_KNIKSTABILITEIT r = Wand();
        r.afm.t = 100.0;
        r.afm.h = x.h;
        r.afm.rho2_075 = x.rho2;
        ASSERT_EQ(MetselwerkKnikstabiliteit_Rekenhart_EN(Tekst(), &r), 1);
        ASSERT_EQ(MetselwerkKnikstabiliteit_Toetsing(&r), 1);
        CKrgPagina pagina;
        krg_StartRapport(&pagina, "");
        MetselwerkKnikstabiliteit_PrintRapport(&pagina, Tekst(), &r);
        const std::string t = Regels(pagina);
        EXPECT_EQ(t.find("Slankheid hef/tef"), x.regel ? t.find(x.regel) : std::string::npos) << x.h << "\n" << t;
        if (x.regel) {
            EXPECT_NE(t.find(x.regel), std::string::npos) << t;
        }
        EXPECT_EQ(KRMET_Zoek_Melding(r.meldingen, r.aantal_meldingen, 0, 17) >= 0, x.regel != nullptr) << x.h;
    }
}

// The report names the annex's minimum eccentricity under the Dutch annex: h_ef = 2700, so
// max(2700/300, 10) = 10.0 mm beside 0.05 x 120 = 6.0 mm; the recommended values have none
// (their e_i and e_mk follow 6.1.2.2 with h_ef/450 and 0.05 t), and the line is left out.
TEST_F(MetselwerkWand, ReportNamesTheAnnexMinimumEccentricity) {
    for (int16_t variant : {2, 4}) {
        KRLIB_SetNormMetselwerk(variant);
        STR_METSELWERK_KNIKSTABILITEIT r = Wand();
        ASSERT_EQ(MetselwerkKnikstabiliteit_Rekenhart_EN(Tekst(), &r), 1);
        ASSERT_EQ(MetselwerkKnikstabiliteit_Toetsing(&r), 1);
        CKrgPagina pagina;
        krg_StartRapport(&pagina, "");
        MetselwerkKnikstabiliteit_PrintRapport(&pagina, Tekst(), &r);
        const std::string t = Regels(pagina);
        const bool regel = t.find("ei en emk ten minste max(hef/300; 10 mm) = 10.0 mm (NB bij 5.5.1.1(4)); "
                                  "0.05\xB7t = 6.0 mm (6.1.2.2)") != std::string::npos;
        EXPECT_EQ(regel, variant == 2) << variant << "\n" << t;
    }
    KRLIB_SetNormMetselwerk(2);
}

TEST_F(MetselwerkWand, UnsolvedCombinationFailsInsteadOfPassingAsTension) {
    STR_METSELWERK_KNIKSTABILITEIT r = Wand();
    ASSERT_EQ(MetselwerkKnikstabiliteit_Rekenhart_EN(Tekst(), &r), 1);
    // The values a combination gets when the kernel could not solve it.
    for (STR_METSELWERK_KRACHTEN& k : r.krachten[2]) {
        k.N = 1e13;
        k.V = 1e13;
        k.u5 = 1e13;
        k.u3 = 1e13;
        k.M = 1e16;
        k.u2 = 1e10;
    }
    ASSERT_EQ(MetselwerkKnikstabiliteit_Toetsing(&r), 1);
    for (const STR_METSELWERK_TOETS& p : r.toets[2].positie) {
        EXPECT_EQ(V(p.uc_N), 999.0);
        EXPECT_EQ(V(p.N_Ed), 1e13);
    }
    EXPECT_EQ(r.maatgevend_comb_NM, 2);
    EXPECT_GE(KRMET_Zoek_Melding(r.meldingen, r.aantal_meldingen, 0, 2), 0);
}

TEST_F(MetselwerkWand, UnknownMasonryCodeVariantIsRefused) {
    KRLIB_SetNormMetselwerk(3);
    STR_METSELWERK_KNIKSTABILITEIT r = Wand();
    CKrgPagina pagina;
    krg_StartRapport(&pagina, "");
    EXPECT_EQ(MetselwerkKnikstabiliteit_Uitvoer_EN(&pagina, Tekst(), "Wand", &r), 0);
    EXPECT_EQ(V(r.gammaM), 0.0);
    EXPECT_GE(KRMET_Zoek_Melding(r.meldingen, r.aantal_meldingen, 0, 3), 0);
    EXPECT_EQ(V(r.toets[1].positie[1].uc_N), 0.0);  // nothing checked
    KRLIB_SetNormMetselwerk(2);
}

TEST_F(MetselwerkWand, EccentricityLimitedToAQuarterOfTheThickness) {
    STR_METSELWERK_KNIKSTABILITEIT r = Wand();
    r.afm.t = 110.0;
    r.belasting[0].e0 = 27.5;   // at the limit: kept
    r.belasting[1].e0 = 30.0;   // above: 27.5
    r.belasting[2].e0 = -10.0;  // negative inside: kept
    r.belasting[3].e0 = -40.0;  // negative beyond: limited alike, sign kept
    CKrgPagina pagina;
    krg_StartRapport(&pagina, "");
    const size_t voor = win32::RecordedMessageBoxes().size();
    MetselwerkKnikstabiliteit_Uitvoer_EN(&pagina, Tekst(), "Wand", &r);
    EXPECT_EQ(V(r.belasting[0].e0), 27.5);
    EXPECT_EQ(V(r.belasting[1].e0), 27.5);
    EXPECT_EQ(V(r.belasting[2].e0), -10.0);
    EXPECT_EQ(V(r.belasting[3].e0), -27.5);
    const auto& boxen = win32::RecordedMessageBoxes();
    ASSERT_EQ(boxen.size(), voor + 1);
    EXPECT_NE(boxen.back().text.find("tussen 0 en 28 liggen"), std::string::npos);
    EXPECT_EQ(boxen.back().caption, "Excentriciteit belastingen");
}

TEST_F(MetselwerkWand, ConversionRules) {
    struct Geval {
        double fm;
        int aanduiding;
    } gevallen[] = {{3.75, 2}, {3.74, 1}, {20.0, 7}, {2.5, 1}, {16.25, 7}, {16.24, 6}};
    for (const Geval& g : gevallen) {
        STR_METSELWERK_KNIKSTABILITEIT r = Wand();
        std::vector<uint8_t> tgb(kKnikstabiliteitTgbGrootte, 0);
        r.mat.fm = g.fm;
        ASSERT_EQ(MetselwerkKnikstabiliteit_ConvertData(0, 1, &r, tgb.data()), 1);
        int32_t a = 0;
        std::memcpy(&a, tgb.data() + 84, 4);
        EXPECT_EQ(a, g.aanduiding) << g.fm;
    }
    STR_METSELWERK_KNIKSTABILITEIT r = Wand();
    r.mat.klasse_gammaM = 5;
    EXPECT_EQ(MetselwerkKnikstabiliteit_ConvertData(0, 4, &r, nullptr), 0);
    r.mat.klasse_gammaM = 3;
    EXPECT_EQ(MetselwerkKnikstabiliteit_ConvertData(0, 4, &r, nullptr), 1);
    EXPECT_EQ(r.mat.klasse_gammaM, 2);
    EXPECT_EQ(MetselwerkKnikstabiliteit_ConvertData(0, 7, &r, nullptr), 0);
    // An older record with one restrained edge: a free-standing wall with two edges.
    std::vector<uint8_t> tgb(kKnikstabiliteitTgbGrootte, 0);
    MetselwerkKnikstabiliteit_Initdata_TGB(tgb.data(), Tekst());
    const int32_t een = 1;
    std::memcpy(tgb.data() + 140, &een, 4);
    ASSERT_EQ(MetselwerkKnikstabiliteit_ConvertData(1, 2, &r, tgb.data()), 1);
    EXPECT_EQ(r.afm.vrijstaand, 1);
    EXPECT_EQ(r.afm.aantal_zijden, 2);
    EXPECT_EQ(V(r.afm.t), 100.0);
}

TEST_F(MetselwerkWand, FigureLoadArrowsPointAtTheWallAndLabelsKeepApart) {
    STR_METSELWERK_KNIKSTABILITEIT r = Wand();
    r.belasting[3].N = 5000.0;  // a tension in case 4
    CKrgPagina pagina;
    krg_StartRapport(&pagina, "");
    MetselwerkKnikstabiliteit_TekenFiguur(&pagina, Tekst(), &r.afm, r.belasting, 1, 4);
    // W = max(6000, 2 x 2700) = 6000: strip i at x = 6000 i / 5 - 900; the wall top at 2700.
    const auto kop = [&](float x) -> const KrgPaginaActie* {
        for (const KrgPaginaActie& a : pagina.acties)
            if (a.soort == KrgPaginaActie::Veelhoek && std::fabs(a.x - x) < 1.0f) return &a;
        return nullptr;
    };
    const auto tekst = [&](const std::string& t) -> const KrgPaginaActie* {
        for (const KrgPaginaActie& a : pagina.acties)
            if (a.soort == KrgPaginaActie::TekstUit && a.tekst == t) return &a;
        return nullptr;
    };
    // Compression of cases 2 and 3: the head's tip on the wall top, pointing down (angle 0), the
    // value without its sign.
    for (float x : {1500.0f, 2700.0f}) {
        const KrgPaginaActie* k = kop(x);
        ASSERT_NE(k, nullptr) << x;
        EXPECT_EQ(k->kolom, 0) << x;
        EXPECT_FLOAT_EQ(k->y, 2700.0f) << x;
    }
    EXPECT_NE(tekst("30.0 kN"), nullptr);
    EXPECT_NE(tekst("20.0 kN"), nullptr);
    EXPECT_EQ(tekst("-30.0 kN"), nullptr);
    // The tension of case 4 points away from the wall, up.
    const KrgPaginaActie* trek = kop(3900.0f);
    ASSERT_NE(trek, nullptr);
    EXPECT_EQ(trek->kolom, 180);
    EXPECT_NE(tekst("5.0 kN"), nullptr);
    // Every strip its case below the support on one line, the figure's title a line below them.
    const KrgPaginaActie* titel = tekst("Belastinggevallen van de wand");
    ASSERT_NE(titel, nullptr);
    for (int i = 1; i <= 4; ++i) {
        const KrgPaginaActie* bg = tekst("BG " + std::to_string(i));
        ASSERT_NE(bg, nullptr) << i;
        EXPECT_FLOAT_EQ(bg->x, 1200.0f * static_cast<float>(i) - 900.0f);
        EXPECT_GT(bg->y - titel->y, 400.0f) << i;
    }
}

// The values over the force arrows (800 above the wall top, the text 50 higher) lie inside the
// figure: above it they stood on the rule of the sheet's head.
TEST_F(MetselwerkWand, FigureHoldsTheForceValues) {
    STR_METSELWERK_KNIKSTABILITEIT r = Wand();
    CKrgPagina pagina;
    krg_StartRapport(&pagina, "");
    MetselwerkKnikstabiliteit_TekenFiguur(&pagina, Tekst(), &r.afm, r.belasting, 1, 4);
    ASSERT_FALSE(pagina.Figuren().empty());
    const KrgFiguur& f = pagina.Figuren().front();
    int waarden = 0;
    for (const KrgBlad& b : pagina.Bladen())
        for (const KrgItem& it : b.items) {
            if (it.soort != KrgItem::Tekst || it.tekst.find(" kN") == std::string::npos) continue;
            ++waarden;
            float k[8];
            krg_TekstItemKader(&it, k);
            for (int c = 0; c < 4; ++c)
                EXPECT_TRUE(k[2 * c + 1] >= f.y && k[2 * c + 1] <= f.y + f.h) << it.tekst;
        }
    EXPECT_EQ(waarden, 2);  // cases 2 and 3
}

// ---- pages ---------------------------------------------------------------------------------------

class Deel : public KrConHostPart {
public:
    explicit Deel(CWnd* venster) : venster_(venster) {}
    CWnd* HostVenster() override { return venster_; }
    void ZetModuleObject(void* object) override { object_ = object; }
    HWND MeldingRegel() override { return nullptr; }
    void* object_ = nullptr;

private:
    CWnd* venster_;
};

class MetselwerkPaginas : public MetselwerkWand {
protected:
    void Open(STR_METSELWERK_KNIKSTABILITEIT& r) {
        const char* kHost = "TEST_METSELWERK_HOST";
        if (!win32::FindDialogTemplate(kHost)) {
            win32::DialogTemplate t;
            win32::DialogControl c;
            c.className = "Static";
            c.id = 1254;
            c.cx = 640;
            c.cy = 900;
            t.controls.push_back(c);
            win32::RegisterDialogTemplate(kHost, t);
        }
        host_ = std::make_unique<CDialog>();
        ASSERT_TRUE(host_->Create(kHost, nullptr));
        deel_ = std::make_unique<Deel>(host_.get());
        ASSERT_NE(MetselwerkKnikstabiliteit_EN(deel_.get(), Tekst(), &r), nullptr);
    }
    void TearDown() override {
        Metselwerk_ResetVoorTests();
        if (host_) host_->DestroyWindow();
        MetselwerkWand::TearDown();
    }
    void Typ(HWND pagina, int id, const char* tekst) {
        HWND c = GetDlgItem(pagina, id);
        SendMessageA(pagina, WM_COMMAND, MAKEWPARAM(id, EN_SETFOCUS), reinterpret_cast<LPARAM>(c));
        SetWindowTextA(c, tekst);
        SendMessageA(c, EM_SETMODIFY, TRUE, 0);
        SendMessageA(pagina, WM_COMMAND, MAKEWPARAM(id, EN_KILLFOCUS), reinterpret_cast<LPARAM>(c));
    }
    std::unique_ptr<CDialog> host_;
    std::unique_ptr<Deel> deel_;
};

TEST_F(MetselwerkPaginas, SelfWeightFromTheDimensions) {
    STR_METSELWERK_KNIKSTABILITEIT r{};
    MetselwerkKnikstabiliteit_Initdata_EN(&r, Tekst());
    Open(r);
    MetselwerkKnikstabiliteit_Dialog* c = Metselwerk_WandContainer();
    ASSERT_TRUE(c && c->m_pBelasting->m_hWnd);
    HWND b = c->m_pBelasting->m_hWnd;
    CheckDlgButton(b, 1118, BST_CHECKED);
    SendMessageA(b, WM_COMMAND, MAKEWPARAM(1118, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(b, 1118)));
    // -(2000 x 10 / 1000) x 3 x 0.11 x 2 = -13.2 kN
    EXPECT_NEAR(static_cast<double>(c->m_pBelasting->m_cel[0][0]), -13.2, 1e-9);
    ASSERT_EQ(MetselwerkKnikstabiliteit_Getdata_EN(&r), 1);
    EXPECT_NEAR(V(r.belasting[0].N), -13200.0, 1e-6);
    EXPECT_EQ(r.eigengewicht_auto, 1);
    // A second call keeps the container and what its pages show.
    STR_METSELWERK_KNIKSTABILITEIT ander = Wand();
    EXPECT_EQ(MetselwerkKnikstabiliteit_EN(deel_.get(), Tekst(), &ander), c->m_hWnd);
    EXPECT_EQ(V(c->m_pGeometrie->m_blok.t), 110.0);
}

TEST_F(MetselwerkPaginas, PageEccentricityKeepsItsSign) {
    STR_METSELWERK_KNIKSTABILITEIT r{};
    MetselwerkKnikstabiliteit_Initdata_EN(&r, Tekst());
    r.belasting[1].e0 = -10.0;
    r.belasting[2].e0 = -30.0;
    Open(r);
    MetselwerkKnikstabiliteit_Dialog* c = Metselwerk_WandContainer();
    c->m_pBelasting->BegrensExcentriciteiten();
    ASSERT_EQ(MetselwerkKnikstabiliteit_Getdata_EN(&r), 1);
    // t 110: limit 27.5; -10 stays -10 as in the calculation's own limit, -30 becomes -27.5.
    EXPECT_EQ(V(r.belasting[1].e0), -10.0);
    EXPECT_EQ(V(r.belasting[2].e0), -27.5);
}

TEST_F(MetselwerkPaginas, ComboExchangesValues) {
    STR_METSELWERK_KNIKSTABILITEIT r{};
    MetselwerkKnikstabiliteit_Initdata_EN(&r, Tekst());
    Open(r);
    Metselwerk_ComboClass& z = Metselwerk_WandContainer()->m_pGeometrie->m_zijden;
    EXPECT_EQ(z.Vul(14019, 2, 3, 2, 4), 2);
    EXPECT_EQ(z.SendMessage(CB_GETCOUNT), 3);
    EXPECT_EQ(z.SendMessage(CB_GETITEMDATA, 2), 4);
    EXPECT_EQ(z.GetWaarde(), 4);
    EXPECT_EQ(z.Vul(14019, 2, 3, 2, 5), -1);
    EXPECT_EQ(z.GetWaarde(), -1);
}

// ---- through the host ---------------------------------------------------------------------------

std::string Map(const std::string& pad) { return pad.substr(0, pad.find_last_of('/')); }

std::string HostProgramma() {
    char buf[4096] = {};
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    return n > 0 ? Map(std::string(buf, static_cast<size_t>(n))) + "/krcon-host" : std::string();
}

std::string Voorbeeld(const std::string& naam) {
    return Map(Map(krtest::FixturePath("x"))) + "/../resources/examples/" + naam;
}

TEST(MetselwerkHost, ExampleWallThroughTheModuleJob) {
    const std::string map = ::testing::TempDir();
    const std::string pdf = map + "/metselwerkknikstabiliteit.pdf", uit = map + "/metselwerkknikstabiliteit.uit";
    std::remove(pdf.c_str());
    const int rc = std::system((HostProgramma() + " module metselwerkknikstabiliteit " +
                                Voorbeeld("metselwerkknikstabiliteit.txt") + " --pdf " + pdf + " > " + uit + " 2>&1")
                                   .c_str());
    EXPECT_EQ(rc, 0);
    std::ifstream f(uit);
    std::stringstream s;
    s << f.rdbuf();
    const std::string tekst = s.str();
    // The summary of the hand computation above: combination 2, compression at mid-height, uc 0.25.
    EXPECT_NE(tekst.find("Maatgevende combinatie : BC 2"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("Maatgevende toets      : Druk (N)"), std::string::npos);
    EXPECT_NE(tekst.find("Unity check            : 0.25"), std::string::npos);
    EXPECT_NE(tekst.find("fk = 10.21 N/mm"), std::string::npos);
    std::ifstream p(pdf);
    EXPECT_TRUE(p.good());
}

// A file of the module job run through the host: its exit code and what it wrote.
std::pair<int, std::string> Draai(const std::string& naam, const std::string& invoer) {
    const std::string map = ::testing::TempDir();
    const std::string bestand = map + "/" + naam + ".txt", uit = map + "/" + naam + ".uit";
    std::ofstream(bestand) << invoer;
    const int rc = std::system((HostProgramma() + " module metselwerkknikstabiliteit " + bestand + " > " + uit + " 2>&1").c_str());
    std::ifstream f(uit);
    std::stringstream s;
    s << f.rdbuf();
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, s.str()};
}

const char* const kKalkzandsteenWand =
    "soort_steen = Kalkzandsteen\nperc_gaten = 0\nsoort_mortel = Lijmmortel\nfb = 20\nfm = 10\n"
    "fxk_handmatig = ja\nfxk1 = 0.40\nfxk2 = 0.80\nt = 120\nh = 2700\nl = 1000\nzijden = 2\n"
    "N_2 = -30\ne0_2 = 10\nN_3 = -20\ne0_3 = 10\npsi0_3 = 0.4\n";

// Under the Dutch annex K, alpha and beta follow from the unit and the mortar: a typed K is
// refused by its line (line 18), not replaced by the table's 0.80 without a word.
TEST(MetselwerkHost, TypedKIsRefusedByItsLineUnderTheDutchAnnex) {
    const auto [rc, uit] = Draai("metselwerk_K", std::string(kKalkzandsteenWand) + "K = 0.70\n");
    EXPECT_EQ(rc, 1) << uit;
    EXPECT_NE(uit.find("metselwerk_K.txt:18: K: de pagina heeft dit veld uitgeschakeld en neemt 0.70 niet aan"),
              std::string::npos)
        << uit;
}

// h 3740 with rho2 0.75 on a 100 mm wall: h_ef / t_ef = 28.05 > 27 (5.5.1.4(2)) does not satisfy,
// whatever the resistance: exit code 2.
TEST(MetselwerkHost, SlenderWallEndsInDoesNotSatisfy) {
    std::string invoer = kKalkzandsteenWand;
    invoer.replace(invoer.find("t = 120"), 7, "t = 100");
    invoer.replace(invoer.find("h = 2700"), 8, "h = 3740\nrho2_075 = ja");
    const auto [rc, uit] = Draai("metselwerk_slank", invoer);
    EXPECT_EQ(rc, 2) << uit;
    EXPECT_NE(uit.find("Slankheid hef/tef = 28.05 > 27"), std::string::npos) << uit;
    EXPECT_NE(uit.find("Oordeel: maatgevende unity check 1.039: voldoet niet"), std::string::npos) << uit;
}

}  // namespace
