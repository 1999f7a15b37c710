// The timber purlin: its record layout and defaults, the conversion, the coefficient table of the
// continuous purlin, the governing-combination search, the loads and checks of a C24 purlin
// against a hand computation, the refused water depth and the report's variants.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "HoutGording.h"
#include "HoutTeksten.h"
#include "KrConApp.h"
#include "krdialog.h"
#include "krtest.h"
#include "plat_krgrf.h"
#include "plat_krhou.h"
#include "plat_krlib.h"
#include "plat_win32.h"
#include "plat_win32_menu.h"

namespace {

constexpr int32_t kC24 = 11;

class Gording : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        KRLIB_SetNormHout(2);
        KRLIB_SetNormLast(2);
    }
    // The defaults of a new record, then the input of a C24 71 x 171 purlin at 30 degrees,
    // 600 mm centres, 3.6 m span, factors of RC2 as the load page gives them (1.35 / 1.50, 1.20 / 1.50).
    static std::unique_ptr<HoutGording_Dialog> Purlin() {
        auto c = std::make_unique<HoutGording_Dialog>();
        STR_HOUT_GORDING& r = c->m_Record;
        HoutGording_Initdata(&r, 50);
        r.SterkteKlasse = kC24;
        r.Dakvorm = 1;
        r.Dakhelling = 30;
        r.HartOpHart = 600;
        r.Overspanning = 3600;
        r.SneeuwVormfactorAutomatisch = 1;
        r.GammaG610a = 1.35;
        r.GammaQ610a = 1.5;
        r.GammaG610b = 1.2;
        r.GammaQ610b = 1.5;
        r.Qp = 0.71;
        r.Windgebied = 2;
        r.Terreincategorie = 2;
        return c;
    }
};

constexpr int kHost = 9273;

class Deel : public KrConHostPart {
public:
    explicit Deel(CWnd* host) : host_(host) {}
    CWnd* HostVenster() override { return host_; }
    void ZetModuleObject(void* o) override { object = o; }
    HWND MeldingRegel() override { return nullptr; }
    void* object = nullptr;

private:
    CWnd* host_;
};

// The purlin's pages in a host window, as the package host shows them.
class GordingPagina : public Gording {
protected:
    void SetUp() override {
        Gording::SetUp();
        win32::RegisterDialogTemplate(MAKEINTRESOURCE(kHost),
                                      krtest::Template({krtest::Edit(1254, 0, 0, 600, 800, "Static")}, false));
        ASSERT_TRUE(hostDlg.Create(kHost, nullptr));
    }
    void TearDown() override {
        if (IsWindow(hostDlg.m_hWnd)) hostDlg.DestroyWindow();
        KrConApp_ResetVoorTests();
        Gording::TearDown();
    }
    CDialog hostDlg;
    Deel deel{&hostDlg};
};

TEST_F(Gording, CoefficientenVanDeDoorgaandeGording) {
    struct Rij {
        int K;
        double Mg, Dg1, Dg2, Vg, Mp, Dp, E1, E4;
    };
    // The table of the continuous purlin, rows 0 to 5 and beyond.
    const Rij rijen[] = {
        {0, 8000000, 76.8, 76.8, 2000, 4000000, 48, 1.0, 16},
        {1, 8000000, 192, 109.7, 1600, 4921259.8, 66.8, 1.0417, 22.2},
        {2, 10000000, 147.9, 101.1, 1666.666, 4703668.9, 61.9, 1.3021, 20.5},
        {3, 9345794, 157.7, 103.4, 1639.34, 4766444.2, 63.2, 1.2195, 21.1},
        {4, 9523810, 155.1, 102.8, 1639.34, 4748338.1, 62.9, 1.2376, 21.0},
        {5, 9452345, 154.4, 103.0, 1639.34, 4752851.7, 63.0, 1.2315, 21.0},
        {7, 9466667, 154.2, 102.9, 1639.34, 4752851.7, 63.0, 1.2376, 21.0},
    };
    for (const Rij& w : rijen) {
        const HoutGordingCoefficienten c = HoutGording_Coefficienten(w.K);
        EXPECT_DOUBLE_EQ(c.Mg, w.Mg) << w.K;
        EXPECT_DOUBLE_EQ(c.Dg1, w.Dg1) << w.K;
        EXPECT_DOUBLE_EQ(c.Dg2, w.Dg2) << w.K;
        EXPECT_DOUBLE_EQ(c.Vg, w.Vg) << w.K;
        EXPECT_DOUBLE_EQ(c.Mp, w.Mp) << w.K;
        EXPECT_DOUBLE_EQ(c.Dp, w.Dp) << w.K;
        EXPECT_DOUBLE_EQ(c.E1, w.E1) << w.K;
        EXPECT_DOUBLE_EQ(c.E4, w.E4) << w.K;
    }
    // K = 0 is the simple beam: q v^2 / 8 (kNm for N/mm and mm), q v / 2, 5 q v^4 / (384 E I),
    // F v / 4, F v^3 / (48 E I).
    const HoutGordingCoefficienten c0 = HoutGording_Coefficienten(0);
    EXPECT_DOUBLE_EQ(c0.Mg, 8.0 * 1e6);
    EXPECT_DOUBLE_EQ(c0.Dg1, 384.0 / 5.0);
    EXPECT_DOUBLE_EQ(c0.Vg, 2.0 * 1000);
    EXPECT_DOUBLE_EQ(c0.Mp / 1000, 4.0 * 1000);
    EXPECT_DOUBLE_EQ(c0.Dp, 48.0);
}

TEST_F(Gording, WaterVergroting) {
    // n / (n - 1) from n = 1.0001 on: 1.0001 / 0.0001 = 10001; just below, no amplification.
    EXPECT_NEAR(HoutGording_WaterVergroting(1.0001), 10001.0, 1e-6 * 10001.0);
    EXPECT_DOUBLE_EQ(HoutGording_WaterVergroting(1.00009), 1.0);
    EXPECT_DOUBLE_EQ(HoutGording_WaterVergroting(3.0), 1.5);
}

TEST_F(Gording, RecordIndelingEnStandaardwaarden) {
    static_assert(sizeof(STR_HOUT_GORDING) == 10408);
    STR_HOUT_GORDING r{};
    ASSERT_EQ(HoutGording_Initdata(&r, 50), 1);
    const double b = r.GordingBreedte, h = r.GordingHoogte, mu2 = r.DakvormfactorC2;
    EXPECT_EQ(b, 71.0);
    EXPECT_EQ(h, 171.0);
    EXPECT_EQ(r.SterkteKlasse, 2);
    EXPECT_EQ(r.Dakvorm, 1);
    EXPECT_EQ(r.Windgebied, 1);
    EXPECT_EQ(r.Terreincategorie, 2);
    EXPECT_EQ(mu2, 1.2);
    EXPECT_EQ(r.GevalActief[7], 0);
    EXPECT_EQ(r.Referentieperiode, 50);
    // NEN-EN 1991-1-1/NB Table 6.10: 1.5 kN on the roof covering.
    const double qk = r.PuntlastQk;
    EXPECT_DOUBLE_EQ(qk, 1.5);
}

TEST_F(Gording, OudeNormSlaatGeenPuntlastVanMin9999Op) {
    KRLIB_SetNormLast(1);
    STR_HOUT_GORDING r{};
    HoutGording_Initdata(&r, 50);
    const double qk = r.PuntlastQk, pw = r.WindbelastingPw;
    EXPECT_DOUBLE_EQ(qk, 1.5);
    EXPECT_DOUBLE_EQ(pw, 9999.0);
    EXPECT_EQ(r.SterkteKlasse, 152);
    EXPECT_EQ(r.Gevolgklasse, 3);
}

TEST_F(Gording, ConversieGeeftHaarEchteUitslag) {
    STR_HOUT_GORDING bron{}, doel{};
    HoutGording_Initdata(&bron, 50);
    bron.GevalActief[6] = 1;
    EXPECT_EQ(HoutGording_ConvertData(0, 4, &bron, &doel), 1);
    EXPECT_EQ(doel.GevalActief[6], 0);
    EXPECT_EQ(doel.SneeuwVormfactorAutomatisch, 0);
    const double mu = doel.SneeuwVormfactor;
    EXPECT_DOUBLE_EQ(mu, 1.2);
    EXPECT_EQ(HoutGording_ConvertData(0, 2, &bron, &doel), 1);
    EXPECT_EQ(doel.Windgebied, 4);
    EXPECT_EQ(doel.Terreincategorie, 5);
    EXPECT_EQ(HoutGording_ConvertData(0, 2, nullptr, &doel), 0);
}

TEST_F(Gording, MaatgevendeCombinatie) {
    auto r = std::make_unique<STR_HOUT_GORDING>();
    std::memset(r.get(), 0, sizeof *r);
    r->ModuleSoort = HOUT_GORDING_MODULESOORT;
    for (int i = 0; i < 10; ++i) r->GevalActief[i] = 1;
    for (int i = 0; i < 10; ++i) r->Toets[i].ucBuiging = -0.5;
    EXPECT_EQ(BepaalMaatgevendeCombinatie(r.get(), 1, 10), 0);
    for (int i = 0; i < 10; ++i) r->Bgt[i].Uit2[0] = 0.0005;
    EXPECT_EQ(BepaalMaatgevendeCombinatie(r.get(), 4, 10), 0);
    // Ties keep the earlier index; the second stability check counts; switched-off cases do not.
    r->Toets[3].ucBuiging = 0.7;
    r->Toets[5].ucBuiging = 0.7;
    r->Toets[6].ucKip[1] = 0.8;
    r->Toets[8].ucBuiging = 0.9;
    r->GevalActief[8] = 0;
    EXPECT_EQ(BepaalMaatgevendeCombinatie(r.get(), 1, 10), 6);
    r->Bgt[4].Uit2[0] = -3.0;
    r->Bgt[2].Uit2[0] = 2.0;
    EXPECT_EQ(BepaalMaatgevendeCombinatie(r.get(), 4, 10), 4);
}

// C24 (f_m,k 24, f_v,k 4.0, E_0,mean 11000 N/mm2) 71 x 171 mm, alpha 30 degrees, s = 0.6 m, L = 3600 mm.
//  snow: s_k 0.7 kN/m2, mu 0.8: S = 0.7 x 0.6 x 0.8 = 0.336 kN/m, q = S cos2 30 = 0.252, p = S sin 30 cos 30 = 0.1455.
//  permanent: (0.4 + 0.1 + 0.2) x 0.6 = 0.42 kN/m: q0 = 0.3637, p0 = 0.21.
//  point load 1.5 kN (alpha_r = 1): F2 = 1.299, P2 = 0.75 kN.
//  combination 2 (6.10b): MyD = 1.5 x 1.299 x 3.6 / 4 + 1.2 x 0.3637 x 3.6^2 / 8 = 1.7537 + 0.7071 = 2.4608 kNm;
//   MzD = 1.5 x 0.75 x 3.6 / 4 + 1.2 x 0.21 x 3.6^2 / 8 = 1.0125 + 0.4082 = 1.4207 kNm;
//   sigma_m,y,d = 2.4608e6 / 346018.5 = 7.112, sigma_m,z,d = 1.4207e6 / 143668.5 = 9.889 N/mm2;
//   kmod 0.8 (medium-term), gamma_M 1.3: f_m,y,d = 14.769, kh,z = (150 / 71)^0.2 = 1.1614: f_m,z,d = 17.153;
//   (6.12): 0.7 x 7.112 / 14.769 + 9.889 / 17.153 = 0.3371 + 0.5765 = 0.9136.
//  lateral-torsional buckling of the point-load set: l_ef = 0.8 x (3600 + 2 x 100 / 3) + 2 x 171 = 3275 mm,
//   sigma_m,crit = pi sqrt(7400 x 5.1002e6 x 462.5 x 1.5078e7) / (3275 x 346018.5) = 45.0 N/mm2,
//   lambda_rel,m = sqrt(24 / 45.0) = 0.73 <= 0.75: k_crit = 1, so the stability check of (6.12), with
//   k_crit on the strong-axis term alone, is 0.7 x 7.112 / (1 x 14.769) + 9.889 / 17.153 = 0.9136.
TEST_F(Gording, C24HandBerekening) {
    auto c = Purlin();
    ASSERT_TRUE(c->Bereken());
    const STR_HOUT_GORDING& r = c->m_Record;
    EXPECT_EQ(r.ModuleSoort, 21);
    EXPECT_EQ(r.AantalGevallen, 11);
    const double mu = r.SneeuwVormfactor, q1 = r.Geval[1].qLoodrecht, p1 = r.Geval[1].qVlak;
    EXPECT_NEAR(mu, 0.8, 1e-9);
    EXPECT_NEAR(q1, 0.252, 1e-5);
    EXPECT_NEAR(p1, 0.14549, 1e-5);
    const double q0 = r.Geval[0].qLoodrecht, F2 = r.Geval[2].FLoodrecht, ar = r.AlphaR;
    EXPECT_NEAR(q0, 0.36373, 1e-5);
    EXPECT_NEAR(F2, 1.29904, 1e-5);
    EXPECT_DOUBLE_EQ(ar, 1.0);
    // Wind: cprob 1 at 50 years, so w = qp; the pressure line load is s net w.
    const double w = r.Wind(0).Stuwdruk, net = r.Wind(0).CpNetto, q3 = r.Geval[3].qLoodrecht;
    EXPECT_NEAR(w, 0.71, 1e-6);
    EXPECT_NEAR(q3, 0.6 * net * 0.71, 1e-9);
    EXPECT_EQ(r.MaatgevendBuiging, 2);
    const HoutGordingToets& t = r.Toets[2];
    const double smy = t.sigmamyd, smz = t.sigmamzd, fmy = t.fmyd, fmz = t.fmzd, uc = t.ucBuiging;
    EXPECT_NEAR(smy, 7.112, 0.002);
    EXPECT_NEAR(smz, 9.889, 0.002);
    EXPECT_NEAR(fmy, 14.769, 0.001);
    EXPECT_NEAR(fmz, 17.153, 0.002);
    EXPECT_NEAR(uc, 0.9136, 0.0005);
    EXPECT_STREQ(t.LabelMaatgevend, "sm;z;d");
    const double kcrit = r.Kip3[4], lef = r.Kip3Lef[1];
    EXPECT_NEAR(lef, 3275.3, 0.5);
    EXPECT_DOUBLE_EQ(kcrit, 1.0);
    const double ucKip = t.ucKip[1];
    EXPECT_NEAR(ucKip, 0.9136, 0.0005);
    // Without an intermediate support the point load bends the purlin in the roof plane by
    // 3600^3 x 0.75 x 1000 / (48 x 11000 x 5.1002e6) = 12.99 mm instantaneous, over the limit.
    const double wz = r.WInst[2][1];
    EXPECT_NEAR(wz, 12.99, 0.01);
    EXPECT_FALSE(c->VoldoetAlles());
}

// The load-duration classes of the purlin's cases (EN 1995-1-1 Table 2.2 with the Dutch annex):
// permanent for combination 0, snow and water accumulation short-term, wind (pressure and both
// suctions) instantaneous, the point load, the imposed roof loads and the erection load
// medium-term; kmod of Table 3.1 in service classes 2 and 3.
// The snow case: C24 75 x 200, L 4200, a 100, s 1000, 20 degrees, biaxial (shape 1, no support),
// service class 2, snow alone: S = 0.7 x 1.0 x 0.8 = 0.56 kN/m, q1 = S cos2 20 = 0.49449,
// p1 = S sin 20 cos 20 = 0.17998; permanent 0.7 kN/m: q0 = 0.65778, p0 = 0.23941 kN/m.
// (6.10b): MyD = (1.5 x 0.49449 + 1.2 x 0.65778) x 4.2^2 / 8 = 3.3760 kNm, sigma_m,y,d = 6.7521;
// MzD = (1.5 x 0.17998 + 1.2 x 0.23941) x 2.205 = 1.2288 kNm, sigma_m,z,d = 1.2288e6 / 187500 = 6.5535;
// kmod 0.9: f_m,y,d = 0.9 x 24 / 1.3 = 16.615, f_m,z,d = 16.615 x (150 / 75)^0.2 = 19.086;
// (6.11) = 0.40638 + 0.7 x 0.34336 = 0.64674. 6.3.3: l_ef = 0.9 x 4266.7 + 2 x 200 = 4240,
// I_z = 7.03125e6, I_tor = 2.14914e7, G_0,05 = 7400 / 16 = 462.5: sigma_m,crit = pi sqrt(7400 x
// 7.03125e6 x 462.5 x 2.14914e7) / (4240 x 500000) = 33.70 (6.31); lambda_rel,m = 0.8439,
// k_crit = 1.56 - 0.75 x 0.8439 = 0.9271 (6.34), on the strong-axis term of (6.11) alone (6.3.3):
// 0.40638 / 0.9271 + 0.7 x 0.34336 = 0.43834 + 0.24035 = 0.6787.
TEST_F(Gording, BelastingduurklassenSneeuwKortWindZeerKort) {
    auto c = Purlin();
    STR_HOUT_GORDING& r = c->m_Record;
    r.GordingBreedte = 75;
    r.GordingHoogte = 200;
    r.Dakhelling = 20;
    r.HartOpHart = 1000;
    r.Overspanning = 4200;
    r.KlimaatKlasse = 1;
    for (int i = 0; i < 10; ++i) r.GevalActief[i] = i <= 1 ? 1 : 0;
    ASSERT_TRUE(c->Bereken());
    const int32_t verwacht[10] = {-1,           HOUT_DUUR_KORT,      HOUT_DUUR_MIDDELLANG, HOUT_DUUR_ZEER_KORT,
                                  HOUT_DUUR_MIDDELLANG, HOUT_DUUR_MIDDELLANG, HOUT_DUUR_KORT,      HOUT_DUUR_MIDDELLANG,
                                  HOUT_DUUR_ZEER_KORT,  HOUT_DUUR_ZEER_KORT};
    for (int g = 1; g < 10; ++g) EXPECT_EQ(r.BelastingduurKlasse[g], verwacht[g]) << g;
    // Table 3.1 by class: permanent, long, medium, short, instantaneous.
    const double kmodSc2[5] = {0.60, 0.70, 0.80, 0.90, 1.10}, kmodSc3[5] = {0.50, 0.55, 0.65, 0.70, 0.90};
    EXPECT_NEAR(r.Toets[0].kmod, kmodSc2[HOUT_DUUR_PERMANENT], 1e-6);
    for (int g = 1; g < 10; ++g) EXPECT_NEAR(r.Toets[g].kmod, kmodSc2[verwacht[g]], 1e-6) << g;
    const HoutGordingToets& t = r.Toets[1];
    EXPECT_NEAR(t.sigmamyd, 6.7521, 2e-3);
    EXPECT_NEAR(t.sigmamzd, 6.5535, 2e-3);
    EXPECT_NEAR(t.fmyd, 16.615, 1e-3);
    EXPECT_NEAR(t.fmzd, 19.086, 2e-3);
    EXPECT_NEAR(r.Kip2[4], 0.9271, 5e-4);
    EXPECT_NEAR(t.ucY, 0.6787, 1e-3);  // (6.11) with k_crit,y on its strong-axis term
    EXPECT_EQ(r.MaatgevendBuiging, 1);
    r.KlimaatKlasse = 2;
    ASSERT_TRUE(c->Bereken());
    EXPECT_NEAR(r.Toets[0].kmod, kmodSc3[HOUT_DUUR_PERMANENT], 1e-6);
    for (int g = 1; g < 10; ++g) EXPECT_NEAR(r.Toets[g].kmod, kmodSc3[verwacht[g]], 1e-6) << g;
}

TEST_F(Gording, OpleggingVolgens615) {
    // A flat roof, the permanent load alone: (0.4 + 0.1 + 0.2) kN/m2 x 0.6 m = 0.42 kN/m over the
    // span of 3600 mm; (6.10a) R = 1.35 x 0.42 x 3.6 / 2 = 1.0206 kN. 6.1.5(1): l_ef = 100 + 30 =
    // 130 mm (the purlin ends on its bearing), sigma = 1020.6 / (130 x 71) = 0.11057 N/mm2; 6.1.5(4),
    // discrete supports, l1 = 3600 - 2 x 100 = 3400 >= 2h = 342, solid softwood: kc,90 = 1.5 (it was
    // 1.0 on 100 mm); f_c,90,d = 0.6 x 2.5 / 1.3 = 1.1538: u.c. 0.11057 / 1.7308 = 0.06389.
    auto c = Purlin();
    STR_HOUT_GORDING& r = c->m_Record;
    r.Dakvorm = 0;
    r.Dakhelling = 0;
    ASSERT_TRUE(c->Bereken());
    const HoutGordingToets& t = r.Toets[0];
    EXPECT_NEAR(t.sigc90d1, 0.11057, 2e-4);
    EXPECT_NEAR(t.kc90Verdeeld, 1.5, 1e-6);
    EXPECT_NEAR(t.ucDruk90, 0.06389, 2e-4);
}

TEST_F(Gording, OpleggingMetTrekWordtNietGetoetst) {
    // Wind suction on a light, steep roof lifts the purlin: the first part of the reaction of
    // combination 8 is negative, the bearing check is not made and keeps no formula number.
    auto c = Purlin();
    STR_HOUT_GORDING& r = c->m_Record;
    r.EigenGewicht = 0.05;
    r.IsolatieGewicht = 0.0;
    r.ExtraGewicht = 0.0;
    r.Qp = 2.0;
    r.Dakhelling = 10;
    ASSERT_TRUE(c->Bereken());
    const double s = r.Toets[8].sigc90d1, uc = r.Toets[8].ucDruk90;
    ASSERT_LT(s, 0.0);
    EXPECT_EQ(uc, 0.0);
    EXPECT_EQ(r.Toets[8].codeDruk90, 0);
}

TEST_F(Gording, WaterZonderSpuwerWordtGeweigerd) {
    auto c = Purlin();
    STR_HOUT_GORDING& r = c->m_Record;
    r.Dakhelling = 2;
    r.GevalActief[6] = 1;
    r.Spuwerbreedte = 0.0;
    const size_t voor = win32::RecordedMessageBoxes().size();
    EXPECT_FALSE(c->Bereken());
    EXPECT_EQ(win32::RecordedMessageBoxes().size(), voor + 1);
    // With an overflow the same roof is calculated.
    r.Spuwerbreedte = 200;
    EXPECT_TRUE(c->Bereken());
    const double hw = r.WaterHw;
    EXPECT_LT(hw, 1.0);
}

// The roof's pitch under the Dutch annex: below 5 degrees the flat roof of EN 1991-1-4 Table 7.2
// (F -1.8 for both directions), from 5 degrees on the duopitch roof of 7.2.5 (7.2.3: flat is
// -5 < alpha < 5): at 5 F -1.7 (theta 0) and -1.6 (theta 90, Table 7.4b); the pressure values of
// Table 7.4a interpolated between 15 (0.2) and 30 degrees (0.7): 0.2833 at 17.5, 0.45 at 22.5.
// The imposed roof load of category H (NEN-EN 1991-1-1/NB Table 6.10): 1.0 below 15 degrees,
// 4 - 0.2 alpha up to 20 (0.5 at 17.5), nothing from 20 on; psi2 0 (NEN-EN 1990/NB Table A1.1).
TEST_F(Gording, DakhellingWinddrukEnDakbelasting) {
    struct Geval {
        double helling, druk, zuiging0, zuiging90, qk;
    } gevallen[] = {
        {4.9, 0.2, -1.8, -1.8, 1.0}, {5.0, 0.2, -1.7, -1.6, 1.0}, {17.5, 0.2 + 0.5 / 6.0, -0.9167, -1.3167, 0.5},
        {22.5, 0.45, -0.75, -1.35, 0.0},
    };
    for (const Geval& g : gevallen) {
        auto c = Purlin();
        STR_HOUT_GORDING& r = c->m_Record;
        r.Dakhelling = g.helling;
        // A loaded area of 3.6 x 3.0 = 10.8 m2 (at least 10 m2): c_pe,10 of the tables.
        r.HartOpHart = 3000;
        r.GevalActief[3] = 1;
        r.GevalActief[4] = 1;
        r.GevalActief[5] = 1;
        ASSERT_TRUE(c->Bereken()) << g.helling;
        const double druk = r.Wind(0).Cpe, z90 = r.Wind(1).Cpe, z0 = r.Wind(2).Cpe, qk = r.DakQk, psi2 = r.Geval[5].Psi2;
        EXPECT_NEAR(druk, g.druk, 1e-4) << g.helling;
        EXPECT_NEAR(z0, g.zuiging0, 1e-4) << g.helling;
        EXPECT_NEAR(z90, g.zuiging90, 1e-4) << g.helling;
        EXPECT_NEAR(qk, g.qk, 1e-6) << g.helling;
        EXPECT_EQ(psi2, 0.0) << g.helling;
    }
}

// The wind's c_pe of the purlin's loaded area A = span x spacing (EN 1991-1-4 7.2.1, Figure 7.2):
// c_pe,1 up to 1 m2, c_pe,10 from 10 m2, c_pe,1 - (c_pe,1 - c_pe,10) lg A between; lg 2.16 = 0.33445.
// 8 degrees (Table 7.4a between 5 and 15: F c_pe,10 -1.46, c_pe,1 -2.35; Table 7.4b: F -1.51 and
// -2.14), A 2.16: suction 0 deg -2.35 + 0.89 x 0.33445 = -2.0523, 90 deg -2.14 + 0.63 x 0.33445 =
// -1.9293; the pressure (J 0.14) has one value for every area. 5 degrees: F -2.5 + 0.8 x 0.33445 =
// -2.2324 and -2.2 + 0.6 x 0.33445 = -1.9993. Flat (Table 7.2, F -1.8 / -2.5): -2.5 + 0.7 x 0.33445 =
// -2.2659 both ways. A 1.5 x 0.6 = 0.9 m2: c_pe,1; 3.6 x 3.0 = 10.8 m2: c_pe,10.
TEST_F(Gording, WindCpeVanHetBelasteOppervlak) {
    struct Geval {
        double helling, hoh, overspanning, A, druk, zuiging0, zuiging90;
    } gevallen[] = {
        {8.0, 600, 3600, 2.16, 0.14, -2.0523, -1.9293}, {5.0, 600, 3600, 2.16, 0.2, -2.2324, -1.9993},
        {4.9, 600, 3600, 2.16, 0.2, -2.2659, -2.2659},  {8.0, 600, 1500, 0.9, 0.14, -2.35, -2.14},
        {8.0, 3000, 3600, 10.8, 0.14, -1.46, -1.51},
    };
    for (const Geval& g : gevallen) {
        auto c = Purlin();
        STR_HOUT_GORDING& r = c->m_Record;
        r.Dakhelling = g.helling;
        r.HartOpHart = g.hoh;
        r.Overspanning = g.overspanning;
        r.GevalActief[3] = 1;
        r.GevalActief[9] = 1;
        ASSERT_TRUE(c->Bereken()) << g.helling << " " << g.A;
        const double A = HoutGording_Cpe(r).oppervlak, druk = r.Wind(0).Cpe, z90 = r.Wind(1).Cpe, z0 = r.Wind(2).Cpe;
        EXPECT_NEAR(A, g.A, 1e-9);
        EXPECT_NEAR(druk, g.druk, 1e-4) << g.helling << " " << g.A;
        EXPECT_NEAR(z0, g.zuiging0, 1e-4) << g.helling << " " << g.A;
        EXPECT_NEAR(z90, g.zuiging90, 1e-4) << g.helling << " " << g.A;
    }
    // The suction along the ridge as a line load at 8 degrees, A 2.16: -s (c_pi - c_pe) w =
    // -0.6 x (0.2 + 2.0523) x 0.71 = -0.9595 kN/m.
    auto c = Purlin();
    STR_HOUT_GORDING& r = c->m_Record;
    r.Dakhelling = 8.0;
    r.GevalActief[3] = r.GevalActief[9] = 1;
    ASSERT_TRUE(c->Bereken());
    const double q9 = r.Geval[9].qLoodrecht;
    EXPECT_NEAR(q9, -0.9595, 5e-4);
}

// The shear of the distributed loads over c = L - 2a/3, as the joist floor's, no load within h of
// a support left out (6.1.7(3) is for concentrated loads). C24 71 x 196, L 4000, a 100, flat, 1.0
// kN/m permanent alone (1.6 + 0.4 kN/m2 at 500 mm), RC2 1.35 G: V_d = 1.35 x 3.9333/2 = 2.655 kN,
// tau_d = 1.5 x 2655/(0.67 x 71 x 196) = 0.4271 N/mm2, f_v,d = 0.6 x 4.0/1.3 = 1.8462, u.c. 0.2314.
TEST_F(Gording, AfschuivingOverDeBerekendeOverspanning) {
    auto c = Purlin();
    STR_HOUT_GORDING& r = c->m_Record;
    r.Dakvorm = 0;
    r.Dakhelling = 0;
    r.GordingBreedte = 71;
    r.GordingHoogte = 196;
    r.Overspanning = 4000;
    r.Opleglengte = 100;
    r.HartOpHart = 500;
    r.EigenGewicht = 1.6;
    r.IsolatieGewicht = 0.4;
    r.ExtraGewicht = 0.0;
    r.EigenGewichtAutomatisch = 0;
    for (int i = 1; i < 10; ++i) r.GevalActief[i] = 0;
    ASSERT_TRUE(c->Bereken());
    const HoutGordingToets& t = r.Toets[0];
    const double q0 = r.Geval[0].qLoodrecht, tau = t.taud, fvd = t.fvd, uc = t.ucAfschuiving;
    EXPECT_NEAR(q0, 1.0, 1e-9);
    EXPECT_NEAR(tau, 0.4271, 5e-4);
    EXPECT_NEAR(fvd, 1.8462, 5e-4);
    EXPECT_NEAR(uc, 0.2314, 5e-4);
    EXPECT_EQ(r.MaatgevendAfschuiving, 0);
}

// Under the Eurocode without a national annex (code variant 4) the imposed roof load is that of
// EN 1991-1-1 Table 6.10 for category H: q_k = 0.4 kN/m2 on the roof and no concentrated load on the
// purlin: case 5 = 0.4 x 0.6 x cos 30 = 0.20785 and 0.4 x 0.6 x sin 30 = 0.12 kN/m, case 4 nil, its
// psi0 entry 0; no factor of the reference period (ft 1.0) on any case.
TEST_F(Gording, CodeVariant4DakbelastingZonderPuntlast) {
    KRLIB_SetNormHout(4);
    KRLIB_SetNormLast(4);
    auto c = Purlin();
    STR_HOUT_GORDING& r = c->m_Record;
    r.GevalActief[4] = 1;
    ASSERT_TRUE(c->Bereken());
    const double qk = r.DakQk, punt = r.DakQkPunt;
    EXPECT_NEAR(qk, 0.4, 1e-12);
    EXPECT_EQ(punt, 0.0);
    const double q5 = r.Geval[5].qLoodrecht, p5 = r.Geval[5].qVlak, q4 = r.Geval[4].qLoodrecht,
                 p4 = r.Geval[4].qVlak, psi = r.Geval[5].Extra;
    EXPECT_NEAR(q5, 0.207846, 1e-6);
    EXPECT_NEAR(p5, 0.12, 1e-9);
    EXPECT_EQ(q4, 0.0);
    EXPECT_EQ(p4, 0.0);
    EXPECT_EQ(psi, 0.0);
    for (const HoutGordingBelastingGeval& g : r.Geval) {
        const double ft = g.ft;
        EXPECT_EQ(ft, 1.0) << g.Nummer;
    }
}

// A velocity pressure typed by the user (wind area III with the user's terrain, as the load page
// stores "Eigen waarde q_p") still takes the probability factor of the reference period: for 15
// years with K = 0.281 and n = 0.5 (NEN-EN 1991-1-4 4.2 note 4, the Dutch annex value of area III)
// c_prob = ((1 - 0.281 ln(-ln(1 - 1/15))) / (1 - 0.281 ln(-ln 0.98)))^0.5
//        = (1.75132 / 2.09644)^0.5 = 0.91399, so w = 0.91399^2 x 0.9 = 0.75184 kN/m2.
TEST_F(Gording, GegevenStuwdrukMetProbabiliteitsfactor) {
    auto c = Purlin();
    STR_HOUT_GORDING& r = c->m_Record;
    r.Windgebied = 3;
    r.Terreincategorie = 5;
    r.Qp = 0.9;
    r.Referentieperiode = 15;
    ASSERT_TRUE(c->Bereken());
    const double cprob = r.Wind(0).Cprob, w = r.Wind(0).Stuwdruk, w1 = r.Wind(1).Stuwdruk;
    EXPECT_NEAR(cprob, 0.913990, 1e-6);
    EXPECT_NEAR(w, 0.751840, 1e-6);
    EXPECT_NEAR(w1, 0.751840, 1e-6);
    const double net = r.Wind(0).CpNetto, q3 = r.Geval[3].qLoodrecht;
    EXPECT_NEAR(q3, 0.6 * net * 0.751840, 1e-6);
}

// The load page's switches enable what depends on them: snow the automatic shape factor and the
// label of its duration, the point load, the imposed roof load and the erection load their
// duration and its label; the shape factor is typed only while snow is on and it is not taken
// from the pitch.
TEST_F(GordingPagina, SchakelaarsVanDeBelastingpagina) {
    auto r = std::make_unique<STR_HOUT_GORDING>();
    std::memset(r.get(), 0, sizeof *r);
    HoutGording_Initdata(r.get(), 50);
    HWND c = HoutGording_CreateDialog(&deel, KRLIB_GetTxtLib(), r.get());
    ASSERT_NE(c, nullptr);
    HWND sneeuw = win32::FindDescendant(c, IDC_HGB_SNEEUW);
    ASSERT_NE(sneeuw, nullptr);
    HWND pagina = GetParent(sneeuw);
    const auto aan = [&](int id) { return IsWindowEnabled(GetDlgItem(pagina, id)) != FALSE; };
    const auto zet = [&](int id, bool v) {
        HWND knop = GetDlgItem(pagina, id);
        SendMessageA(knop, BM_SETCHECK, v ? BST_CHECKED : BST_UNCHECKED, 0);
        SendMessageA(pagina, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(knop));
    };
    struct Rij {
        int schakelaar;
        std::vector<int> velden;
    };
    const Rij rijen[] = {
        {IDC_HGB_PUNTLAST, {IDC_HGB_TEKST_PUNT, IDC_HGB_DUUR_PUNT}},
        {IDC_HGB_DAKLAST, {IDC_HGB_TEKST_DAK, IDC_HGB_DUUR_DAK}},
        {IDC_HGB_MONTAGE, {IDC_HGB_TEKST_MONTAGE, IDC_HGB_DUUR_MONTAGE}},
        {IDC_HGB_SNEEUW, {IDC_HGB_TEKST_SNEEUW, IDC_HGB_MU_AUTO}},
    };
    for (const Rij& rij : rijen)
        for (bool v : {false, true}) {
            zet(rij.schakelaar, v);
            for (int id : rij.velden) EXPECT_EQ(aan(id), v) << rij.schakelaar << " " << id;
        }
    zet(IDC_HGB_MU_AUTO, true);
    EXPECT_FALSE(aan(IDC_HGB_MU));
    zet(IDC_HGB_MU_AUTO, false);
    EXPECT_TRUE(aan(IDC_HGB_MU));
    zet(IDC_HGB_SNEEUW, false);
    EXPECT_FALSE(aan(IDC_HGB_MU));
    DestroyWindow(c);
}

// The general page: roof shape 0 forces the pitch to 0 and locks it and the intermediate supports,
// and with an automatic shape factor snow takes the duopitch value at 0 degrees (EN 1991-1-3
// Table 5.2: mu1 = 0.8); shape 1 unlocks both. The load page is read back before either reload
// (a flat roof, a new width), which otherwise dropped what was typed there. A typed reference period is the input's own (the
// host's period stays and is shown again on reloading); a design switch locks its dimension; a
// bearing length below 30 mm fails the read-back.
TEST_F(GordingPagina, AlgemenePaginaDakvormEnReferentieperiode) {
    auto r = std::make_unique<STR_HOUT_GORDING>();
    std::memset(r.get(), 0, sizeof *r);
    HoutGording_Initdata(r.get(), 50);
    r->SneeuwVormfactorAutomatisch = 1;
    HWND c = HoutGording_CreateDialog(&deel, KRLIB_GetTxtLib(), r.get());
    ASSERT_NE(c, nullptr);
    auto* container = HoutGording_Dialog::Open();
    HWND algemeen = GetParent(win32::FindDescendant(c, IDC_HG_BREEDTE));
    HWND belasting = GetParent(win32::FindDescendant(c, IDC_HGB_KLASSE));
    ASSERT_NE(algemeen, nullptr);
    ASSERT_NE(belasting, nullptr);
    const auto aan = [&](int id) { return IsWindowEnabled(GetDlgItem(algemeen, id)) != FALSE; };
    const auto tekst = [](HWND p, int id) {
        char t[64] = {};
        GetDlgItemTextA(p, id, t, sizeof t);
        return std::string(t);
    };
    const STR_HOUT_GORDING& w = container->m_Record;
    ASSERT_TRUE(aan(IDC_HG_DAKHELLING));

    // What was typed on the load page survives the reloads of a new roof shape and a new width.
    SetDlgItemTextA(belasting, IDC_HGB_EXTRA, "0.35");
    SendDlgItemMessageA(belasting, IDC_HGB_KLASSE, CB_SETCURSEL, 2, 0);
    SendDlgItemMessageA(algemeen, IDC_HG_DAKVORM0, BM_CLICK, 0, 0);
    EXPECT_EQ(tekst(belasting, IDC_HGB_EXTRA), "0.35");
    EXPECT_EQ(w.ExtraGewicht, 0.35);
    EXPECT_EQ(w.Gevolgklasse, 3);
    SetDlgItemTextA(belasting, IDC_HGB_ISOLATIE, "0.15");
    SetDlgItemTextA(algemeen, IDC_HG_BREEDTE, "75");
    SendMessageA(algemeen, WM_COMMAND, MAKEWPARAM(IDC_HG_BREEDTE, EN_KILLFOCUS),
                 reinterpret_cast<LPARAM>(GetDlgItem(algemeen, IDC_HG_BREEDTE)));
    EXPECT_EQ(w.GordingBreedte, 75.0);
    EXPECT_EQ(tekst(belasting, IDC_HGB_ISOLATIE), "0.15");
    EXPECT_EQ(w.IsolatieGewicht, 0.15);

    EXPECT_EQ(tekst(algemeen, IDC_HG_DAKHELLING), "0");
    EXPECT_FALSE(aan(IDC_HG_DAKHELLING));
    EXPECT_FALSE(aan(IDC_HG_TUSSENSTEUNPUNTEN));
    EXPECT_EQ(w.Dakhelling, 0.0);
    EXPECT_NEAR(w.SneeuwVormfactor, 0.8, 1e-9);
    EXPECT_EQ(tekst(belasting, IDC_HGB_MU), "0.80");
    SendDlgItemMessageA(algemeen, IDC_HG_DAKVORM1, BM_CLICK, 0, 0);
    EXPECT_TRUE(aan(IDC_HG_DAKHELLING));
    EXPECT_TRUE(aan(IDC_HG_TUSSENSTEUNPUNTEN));

    SetDlgItemTextA(algemeen, IDC_HG_REFPERIODE, "15");
    ASSERT_TRUE(container->m_pAlgemeen->HaalGegevens());
    EXPECT_EQ(w.ReferentieperiodeInvoer, 15);
    EXPECT_EQ(w.Referentieperiode, 50);
    EXPECT_EQ(w.Dakvorm, 1);
    container->m_pAlgemeen->ZetGegevens();
    EXPECT_EQ(tekst(algemeen, IDC_HG_REFPERIODE), "50");

    SendDlgItemMessageA(algemeen, IDC_HG_ONTWERP_H, BM_CLICK, 0, 0);
    EXPECT_FALSE(aan(IDC_HG_HOOGTE));
    EXPECT_TRUE(aan(IDC_HG_BREEDTE));
    SetDlgItemTextA(algemeen, IDC_HG_OPLEGLENGTE, "20");
    EXPECT_FALSE(container->m_pAlgemeen->HaalGegevens());
    DestroyWindow(c);
}

// The container's check: with water accumulation a drainage area equal to the building's L x B
// passes and a larger one is refused; the pitch of 25 degrees above the limit of 5 asks once
// whether water accumulation may be switched off, and "no" keeps it and accepts the input.
TEST_F(GordingPagina, ControleAfvoeroppervlakEnWaterBijHelling) {
    auto r = std::make_unique<STR_HOUT_GORDING>();
    std::memset(r.get(), 0, sizeof *r);
    HoutGording_Initdata(r.get(), 50);
    r->GevalActief[6] = 1;
    ASSERT_EQ(r->GebouwLengte * r->GebouwBreedte, 200.0);
    HWND c = HoutGording_CreateDialog(&deel, KRLIB_GetTxtLib(), r.get());
    ASSERT_NE(c, nullptr);
    auto* container = HoutGording_Dialog::Open();
    HWND belasting = GetParent(win32::FindDescendant(c, IDC_HGB_KLASSE));
    const struct {
        const char* afvoer;
        bool aanvaard;
    } rijen[] = {{"200", true}, {"201", false}};
    for (const auto& rij : rijen) {
        win32::ClearRecordedMessageBoxes();
        win32::ScriptMessageBoxAnswers({IDNO});
        SetDlgItemTextA(belasting, IDC_HGB_AFVOER, rij.afvoer);
        EXPECT_EQ(container->ControleerInvoer(), rij.aanvaard) << rij.afvoer;
        const auto& boxen = win32::RecordedMessageBoxes();
        ASSERT_EQ(boxen.size(), 1u) << rij.afvoer;
        if (rij.aanvaard) {
            EXPECT_NE(boxen[0].text.find("wateraccumulatie niet optreedt"), std::string::npos);
            EXPECT_EQ(container->m_Record.GevalActief[6], 1);
        } else {
            EXPECT_EQ(boxen[0].text, "Afv.opp. > Gebouw L * B");
        }
    }
    DestroyWindow(c);
}

int gMeldingenVerouderd = 0;
int Verouderd(int) { return ++gMeldingenVerouderd; }

// A click on a frame's check box turns the load case over in the record (the page reads itself
// back), marks the results outdated and applies the frame's rule: snow off disables the shape
// factor, its switch and its duration label, snow on enables them again (the factor only while it
// is not automatic); the point load takes its duration and label along; under code variant 4 the
// wind frame leaves the wind-area and terrain lists disabled.
TEST_F(GordingPagina, KlikOpEenKaderMeldtRegeltEnLeestTerug) {
    KRLIB_SetNormLast(4);
    auto r = std::make_unique<STR_HOUT_GORDING>();
    std::memset(r.get(), 0, sizeof *r);
    HoutGording_Initdata(r.get(), 50);
    ASSERT_EQ(r->GevalActief[1], 1);
    ASSERT_EQ(r->GevalActief[2], 1);
    ASSERT_EQ(r->GevalActief[3], 1);
    HWND c = HoutGording_CreateDialog(&deel, KRLIB_GetTxtLib(), r.get());
    ASSERT_NE(c, nullptr);
    auto* container = HoutGording_Dialog::Open();
    ASSERT_NE(container, nullptr);
    HWND pagina = GetParent(win32::FindDescendant(c, IDC_HGB_SNEEUW));
    ASSERT_NE(pagina, nullptr);
    const auto aan = [&](int id) { return IsWindowEnabled(GetDlgItem(pagina, id)) != FALSE; };
    const STR_HOUT_GORDING& w = container->m_Record;
    KRCONDLL_SetPointerUitvoerResultatenVerouderd(Verouderd);
    const auto klik = [&](int id) {
        const int voor = gMeldingenVerouderd;
        SendMessageA(GetDlgItem(pagina, id), BM_CLICK, 0, 0);
        EXPECT_GT(gMeldingenVerouderd, voor) << id;
    };

    klik(IDC_HGB_SNEEUW);
    EXPECT_EQ(IsDlgButtonChecked(pagina, IDC_HGB_SNEEUW), static_cast<UINT>(BST_UNCHECKED));
    EXPECT_EQ(w.GevalActief[1], 0);
    for (int id : {IDC_HGB_MU, IDC_HGB_MU_AUTO, IDC_HGB_TEKST_SNEEUW}) EXPECT_FALSE(aan(id)) << id;
    klik(IDC_HGB_SNEEUW);
    EXPECT_EQ(w.GevalActief[1], 1);
    EXPECT_TRUE(aan(IDC_HGB_TEKST_SNEEUW));
    EXPECT_EQ(aan(IDC_HGB_MU), IsDlgButtonChecked(pagina, IDC_HGB_MU_AUTO) != BST_CHECKED);

    klik(IDC_HGB_PUNTLAST);
    EXPECT_EQ(w.GevalActief[2], 0);
    EXPECT_FALSE(aan(IDC_HGB_TEKST_PUNT));
    EXPECT_FALSE(aan(IDC_HGB_DUUR_PUNT));
    klik(IDC_HGB_PUNTLAST);
    EXPECT_EQ(w.GevalActief[2], 1);
    EXPECT_TRUE(aan(IDC_HGB_TEKST_PUNT));
    EXPECT_TRUE(aan(IDC_HGB_DUUR_PUNT));

    klik(IDC_HGB_WIND);
    EXPECT_EQ(w.GevalActief[3] + w.GevalActief[8] + w.GevalActief[9], 0);
    klik(IDC_HGB_WIND);
    EXPECT_EQ(w.GevalActief[3] + w.GevalActief[8] + w.GevalActief[9], 3);
    EXPECT_FALSE(aan(IDC_HGB_WINDGEBIED));
    EXPECT_FALSE(aan(IDC_HGB_TERREIN));

    // The water frame has no rule of its own; its click is read back all the same.
    const int water = w.GevalActief[6];
    klik(IDC_HGB_WATER);
    EXPECT_EQ(w.GevalActief[6], 1 - water);
    KRCONDLL_SetPointerUitvoerResultatenVerouderd(nullptr);
    DestroyWindow(c);
}

// The comparisons of the report print the sign less than or equal: the byte 0xA3 of the Symbol
// layout in the Greek font (attribute H), never "<=" nor the language text's marker "~".
TEST_F(Gording, RapportVergelijktMetKleinerOfGelijk) {
    auto c = Purlin();
    ASSERT_TRUE(c->Bereken());
    CKrgPagina pagina;
    const int32_t uitgebreid = 1;
    HoutGording_Uitvoer(&pagina, "Gording", &c->m_Record, &uitgebreid);
    int tekens = 0;
    for (const auto& blad : pagina.Bladen())
        for (const auto& it : blad.items) {
            EXPECT_EQ(it.tekst.find("<="), std::string::npos) << it.tekst;
            EXPECT_EQ(it.tekst.find('~'), std::string::npos) << it.tekst;
            for (size_t i = 0; i < it.tekst.size(); ++i)
                if (it.tekst[i] == '\xA3') {
                    ++tekens;
                    EXPECT_TRUE(i < it.attrib.size() && it.attrib[i] == 'H') << it.tekst;
                }
        }
    // At least the bending, shear and deflection lines of the governing checks.
    EXPECT_GE(tekens, 3);
}

// The stability lines set sigma_m,y,d beside k_crit f_m,y,d, and their unity check is the
// section check (6.11) divided by k_crit: combination 2 of the C24 purlin above, k_m = 0.7,
// 7.112/14.769 + 0.7 x 9.889/17.153 = 0.4816 + 0.4036 = 0.885 with k_crit,y = 1.0 (set 3).
TEST_F(Gording, KipregelNoemtZijnUnityCheck) {
    auto c = Purlin();
    ASSERT_TRUE(c->Bereken());
    const HoutGordingToets& t = c->m_Record.Toets[2];
    const double ucY = t.ucY;
    EXPECT_NEAR(ucY, 0.885, 0.0006);
    CKrgPagina pagina;
    const int32_t uitgebreid = 1;
    HoutGording_Uitvoer(&pagina, "Gording", &c->m_Record, &uitgebreid);
    bool gevonden = false;
    for (const auto& blad : pagina.Bladen())
        for (const auto& it : blad.items)
            if (it.tekst.find("(6.11)/k_crit 0.885") != std::string::npos) gevonden = true;
    EXPECT_TRUE(gevonden);
}

TEST_F(Gording, RapportVariantenPerDakvormEnHelling) {
    for (int vorm : {0, 1, 2}) {
        for (double helling : {30.0, 80.0}) {
            auto c = Purlin();
            STR_HOUT_GORDING& r = c->m_Record;
            r.Dakvorm = vorm;
            r.Dakhelling = vorm == 0 ? 0.0 : helling;
            ASSERT_TRUE(c->Bereken());
            CKrgPagina pagina;
            const int32_t uitgebreid = 1;
            HoutGording_Uitvoer(&pagina, "Gording", &r, &uitgebreid);
            std::string alles;
            for (const auto& blad : pagina.Bladen())
                for (const auto& it : blad.items) alles += it.tekst + "\n";
            const std::string titel = Hout_Tekst(HOUT_GROEP_GORDING, 3 + vorm);
            EXPECT_NE(alles.find(titel), std::string::npos) << vorm;
            const bool refused = r.Dakhelling > 75.0;
            const std::string pitch = Hout_Tekst(HOUT_GROEP_GORDING, 211);
            EXPECT_EQ(alles.find(pitch) != std::string::npos, refused) << vorm << " " << helling;
            EXPECT_EQ(alles.find(Hout_Tekst(HOUT_GROEP_GORDING, 32)) != std::string::npos ||
                          alles.find(Hout_Tekst(HOUT_GROEP_GORDING, 155)) != std::string::npos,
                      !refused);
            if (vorm == 0) break;
        }
    }
}

// The load page's context menu at the click point: item 40003 reaches the page, which flips its
// flag, takes its own wind pressure (wind area entry 4, terrain "5: User" alone) and its own load
// factors (entry 4 of the consequence class); a dismissed menu changes nothing.
TEST_F(GordingPagina, ContextmenuVanDeBelastingpagina) {
    auto r = std::make_unique<STR_HOUT_GORDING>();
    std::memset(r.get(), 0, sizeof *r);
    HoutGording_Initdata(r.get(), 50);
    HWND c = HoutGording_CreateDialog(&deel, KRLIB_GetTxtLib(), r.get());
    ASSERT_NE(c, nullptr);
    HWND klasse = win32::FindDescendant(c, IDC_HGB_KLASSE);
    ASSERT_NE(klasse, nullptr);
    HWND pagina = GetParent(klasse);
    auto* belasting = static_cast<HoutGordingBelasting_Dialog*>(CWnd::FromHandlePermanent(pagina));
    ASSERT_NE(belasting, nullptr);
    RECT rc{};
    GetWindowRect(pagina, &rc);
    const POINT klik{rc.left + 12, rc.top + 20};
    const LRESULT gebied = SendDlgItemMessageA(pagina, IDC_HGB_WINDGEBIED, CB_GETCURSEL, 0, 0);
    const LRESULT factoren = SendMessageA(klasse, CB_GETCURSEL, 0, 0);
    ASSERT_NE(gebied, 3);
    ASSERT_NE(factoren, 3);
    ASSERT_TRUE(win32::MouseButton(pagina, WM_RBUTTONDOWN, klik));
    win32::PumpMessages();
    ASSERT_EQ(win32::ShownMenus().size(), 1u);
    EXPECT_EQ(win32::ShownMenus()[0].owner, pagina);
    EXPECT_EQ(win32::ShownMenus()[0].at.x, klik.x);
    EXPECT_EQ(win32::ShownMenus()[0].at.y, klik.y);
    EXPECT_EQ(SendDlgItemMessageA(pagina, IDC_HGB_WINDGEBIED, CB_GETCURSEL, 0, 0), gebied);
    EXPECT_FALSE(belasting->m_bMenuVlag);

    win32::ScriptPopupMenu(IDC_HGB_MENU_EIGEN);
    ASSERT_TRUE(win32::MouseButton(pagina, WM_RBUTTONDOWN, klik));
    win32::PumpMessages();
    EXPECT_TRUE(belasting->m_bMenuVlag);
    EXPECT_EQ(SendDlgItemMessageA(pagina, IDC_HGB_WINDGEBIED, CB_GETCURSEL, 0, 0), 3);
    ASSERT_EQ(SendDlgItemMessageA(pagina, IDC_HGB_TERREIN, CB_GETCOUNT, 0, 0), 1);
    EXPECT_EQ(SendDlgItemMessageA(pagina, IDC_HGB_TERREIN, CB_GETITEMDATA, 0, 0), 5);
    EXPECT_EQ(SendMessageA(klasse, CB_GETCURSEL, 0, 0), 3);
    EXPECT_EQ(win32::MenuCount(), 0u);
    DestroyWindow(c);
}

}  // namespace
