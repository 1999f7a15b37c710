// Shear rules on a section work record, against hand computations of a beam 300 x 500 in C30/37
// with 3 bars of 20 at d = 460 (B500B, fyd = 434.78).
#include "krbet_test.h"
#include "test_balk.h"

namespace {

using krbet_test::Balk;

class Afschuiving : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        KRLIB_SetNormBeton(2);
    }
};

// (6.2.a): k = 1 + sqrt(200/460) = 1.6594, rho_l = 942.48/(300 * 460) = 0.0068296, CRd,c = 0.12:
// VRd,c = 0.12 * 1.6594 * (100 * 0.0068296 * 30)^(1/3) * 300 * 460 = 75.20 kN (vmin 0.40978 gives
// 56.55 kN), tau1 = 0.5449. Without bars (rho_l 0) vmin governs: 56.55 kN.
TEST_F(Afschuiving, VRdc) {
    Balk balk(300, 500, 30, 0.0, krbet_test::DrieStaven20(), -40, -460);
    ASSERT_TRUE(balk.ok());
    double tau1 = 0, V = 0;
    int32_t code = -1;
    ASSERT_EQ(KRBET_tau_opneembaar_beton(20.0, balk.drsn(), 300, 0.0, -1e6, 0.0, 942.48, 0.0, &tau1, &code, &V), 1);
    EXPECT_EQ(code, 0);
    EXPECT_NEAR(V / 1e3, 75.20, 0.02);
    EXPECT_NEAR(tau1, 0.5449, 0.0002);
    ASSERT_EQ(KRBET_tau_opneembaar_beton(20.0, balk.drsn(), 300, 0.0, -1e6, 0.0, 0.0, 0.0, &tau1, &code, &V), 1);
    EXPECT_NEAR(V / 1e3, 56.55, 0.02);
    double tau = 0;
    ASSERT_EQ(KRBET_tau_optredend(balk.drsn(), -1e6, 300, 138e3, &tau), 1);
    EXPECT_NEAR(tau, 1.0, 1e-12);  // 138 kN / (300 * 460)
}

// sigma_cp = -NEd/Ac (NEd tension positive, Ac = 300 x 500 = 150000 mm2), at most 0.2 fcd = 4.0,
// adds k1 sigma_cp = 0.15 sigma_cp to both (6.2.a) 0.5449 and (6.2.b) vmin 0.4098, over bw d =
// 138000 mm2:
//   NEd -900 kN: sigma_cp 6.0 -> 4.0 (cap), (0.5449 + 0.60) 138000 = 157.99 kN
//   NEd -300 kN: sigma_cp 2.0, (0.5449 + 0.30) 138000 = 116.59 kN
//   NEd    0   : 75.19 kN
//   NEd +200 kN: sigma_cp -1.333, (0.5449 - 0.20) 138000 = 47.59 kN (vmin - 0.2 gives 28.95)
//   NEd +1500 kN: sigma_cp -10, both terms below 0: no shear resistance, 0
TEST_F(Afschuiving, VRdcMetNormaalkracht) {
    Balk balk(300, 500, 30, 0.0, krbet_test::DrieStaven20(), -40, -460);
    ASSERT_TRUE(balk.ok());
    const struct {
        double NEd, VRdc;
    } gevallen[] = {{-900e3, 157.99}, {-300e3, 116.59}, {0.0, 75.19}, {200e3, 47.59}, {1500e3, 0.0}};
    for (const auto& g : gevallen) {
        double tau1 = 0, V = 0;
        int32_t code = -1;
        ASSERT_EQ(KRBET_tau_opneembaar_beton(20.0, balk.drsn(), 300, g.NEd, -1e6, 0.0, 942.48, 0.0, &tau1, &code, &V),
                  1);
        EXPECT_EQ(code, 0);
        EXPECT_NEAR(V / 1e3, g.VRdc, 0.02) << g.NEd;
        EXPECT_NEAR(tau1, V / (300 * 460), 1e-12) << g.NEd;
    }
}

// 300 x 600 in C30/37, 4 bars of 20 at d = 552 under a tension of 200 kN: k = 1 + sqrt(200/552) =
// 1.6019, rho_l = 1256.6/(300 x 552) = 0.007588, 0.12 k (100 rho_l 30)^(1/3) = 0.5449,
// sigma_cp = -200e3/180000 = -1.111: (0.5449 - 0.1667) x 300 x 552 = 62.62 kN (90.22 kN without
// the tension).
TEST_F(Afschuiving, VRdcOnderTrek) {
    const std::vector<krbet_test::Staaf> staven(4, krbet_test::Staaf{-552, 20, 1});
    Balk balk(300, 600, 30, 0.0, staven, -48, -552);
    ASSERT_TRUE(balk.ok());
    double tau1 = 0, V = 0;
    int32_t code = -1;
    const double As = 4 * 314.159;
    ASSERT_EQ(KRBET_tau_opneembaar_beton(20.0, balk.drsn(), 300, 200e3, -1e6, 0.0, As, 0.0, &tau1, &code, &V), 1);
    EXPECT_NEAR(V / 1e3, 62.62, 0.02);
    ASSERT_EQ(KRBET_tau_opneembaar_beton(20.0, balk.drsn(), 300, 0.0, -1e6, 0.0, As, 0.0, &tau1, &code, &V), 1);
    EXPECT_NEAR(V / 1e3, 90.22, 0.02);
}

// VRd,max (6.14) at cot theta 2.5, z = 0.9 * 460 = 414, nu1 = 0.6 (1 - 30/250) = 0.528:
// 300 * 414 * 0.528 * 20 * 2.5/7.25 = 452.26 kN. Stirrups 2 legs of 8 at 200 (Asw/s = 0.50265):
// VRd,s (6.13) = 0.50265 * 414 * 434.78 * 2.5 = 226.2 kN. VEd = 200 kN needs
// 200e3/(414 * 434.78 * 2.5) = 0.44445 mm2/mm.
TEST_F(Afschuiving, Beugels) {
    Balk balk(300, 500, 30, 0.0, krbet_test::DrieStaven20(), -40, -460);
    ASSERT_TRUE(balk.ok());
    double strut = 0, tau2 = 0, Vmax = 0;
    int32_t g = -1;
    ASSERT_EQ(KRBET_bepaal_tau_max(20.0, 1, 0.0, 0, 99999.0, 99999.0, 99999.0, 0, balk.drsn(), 300, 500, 90.0, 21.801409,
                                   KRBET_HEFBOOM_09D, 0.0, -1e6, 0.0, 0, 0.0, &strut, &tau2, &Vmax, &g),
              1);
    EXPECT_NEAR(Vmax / 1e3, 452.26, 0.05);
    EXPECT_NEAR(tau2, 452.26e3 / (300 * 460), 0.001);
    EXPECT_EQ(g, KRBET_HEFBOOM_09D);
    KRBET_HEFBOOM hb{0, 0, 500, 475, 99999.0, 99999.0, 0.0, 0.0, 0};
    EN2_6_2_3_RESULTAAT r{};
    ASSERT_EQ(EN2_P11_NA_6_2_3_h4(balk.drsn(), 300, 0.0, -1e6, 0.0, balk.staal(), 2 * 50.265 / 200, 1.0, 90.0,
                                  21.801409, KRBET_HEFBOOM_09D, &hb, &r, &g),
              1);
    EXPECT_NEAR(r.VRd_s / 1e3, 226.2, 0.1);
    EXPECT_NEAR(r.z, 414.0, 1e-9);
    EXPECT_NEAR(200e3 / (r.z * 434.7826 * 2.5), 0.44445, 1e-4);
}

// The lever-arm kinds, z between the bars (y = -460) and the compressive resultant, with the
// design diagrams (parabola-rectangle fcd = 20, eps_c2 2 permille; fyd = 434.78, Es = 200000):
// - 1 from MRd: the ultimate state, x = 84.4, z = d - 0.416 x = 424.9 (MRd 174.1 kNm);
// - 2 from MEd = 100 kNm: top strain 0.614 permille, steel 1.296 permille (elastic), x = 147.8;
//   C = 0.2755 x 300 x 147.8 x 20 = 244.3 kN = T = 942.5 x 200000 x 0.001296; the resultant at
//   0.343 x = 50.7 below the top: z = 460 - 50.7 = 409.3;
// - 2 at 300 kNm beyond MRd: the z of MRd, kind 1 used;
// - 3: 0.9 d = 414.
// VRd,max (6.14) at theta 45: 300 z 0.528 x 20 x 0.5 = 1584 z.
TEST_F(Afschuiving, HefboomsarmPerSoort) {
    Balk balk(300, 500, 30, 0.0, krbet_test::DrieStaven20(), -40, -460);
    ASSERT_TRUE(balk.ok());
    const struct {
        int32_t soort;
        double M, z, tol;
        int32_t gebruikt;
    } gevallen[] = {
        {KRBET_HEFBOOM_MRD, -1e6, 424.9, 0.5, KRBET_HEFBOOM_MRD},
        {KRBET_HEFBOOM_MED, -100e6, 409.3, 0.5, KRBET_HEFBOOM_MED},
        {KRBET_HEFBOOM_MED, -300e6, 424.9, 0.5, KRBET_HEFBOOM_MRD},
        {KRBET_HEFBOOM_09D, -100e6, 414.0, 1e-9, KRBET_HEFBOOM_09D},
    };
    for (const auto& c : gevallen) {
        KRBET_HEFBOOM hb{0, 0, 500, 475, 99999.0, 99999.0, 0.0, 0.0, 0};
        EN2_6_2_3_RESULTAAT r{};
        int32_t g = -1;
        ASSERT_EQ(EN2_P11_NA_6_2_3_h4(balk.drsn(), 300, 0.0, c.M, 0.0, balk.staal(), 0.5, 1.0, 90.0, 45.0, c.soort, &hb,
                                      &r, &g),
                  1);
        EXPECT_NEAR(r.z, c.z, c.tol) << c.soort << " " << c.M;
        EXPECT_EQ(g, c.gebruikt) << c.soort << " " << c.M;
        EXPECT_NEAR(r.VRd_max, 1584.0 * r.z, 1e-6 * r.VRd_max);
        if (c.soort != KRBET_HEFBOOM_09D) {
            EXPECT_NEAR(r.MRd / 1e6, -174.12, 0.4);
        }
        double strut = 0, tau2 = 0, Vmax = 0;
        ASSERT_EQ(KRBET_bepaal_tau_max(20.0, 1, 0.0, 0, 99999.0, 99999.0, 99999.0, 0, balk.drsn(), 300, 500, 90.0, 45.0,
                                       c.soort, 0.0, c.M, 0.0, 0, 0.0, &strut, &tau2, &Vmax, &g),
                  1);
        EXPECT_NEAR(Vmax, r.VRd_max, 1e-9 * Vmax) << c.soort;
    }
}

// (9.5N): rho_w,min = 0.08 sqrt(30)/500 = 8.7636e-4; over 1000 mm of a 300 mm web 262.9 mm2.
// (9.6N): s_l,max = 0.75 d = 345 (recommended); the Dutch annex limits it to 300.
TEST_F(Afschuiving, MinimumEnAfstanden) {
    double rho = 0, As = 0, fck = 0, Amin = 0, w[8];
    ASSERT_EQ(KRBET_BepaalMinimumDwarskrachtWapening(0, 20.0, 500.0, &rho, 300, 1000.0, 90.0, &As, &fck, &Amin, w), 1);
    EXPECT_NEAR(fck, 30.0, 1e-9);
    EXPECT_NEAR(rho, 8.7636e-4, 1e-8);
    EXPECT_NEAR(Amin, 262.9, 0.05);
    double sl = 0, sb = 0, st = 0;
    ASSERT_EQ(KRBET_bep_max_hoh_bgl(500, 300, 40, 1, 90.0, 45.0, 0, 0.0, 100e3, 450e3, &sl, &sb, &st), 1);
    EXPECT_NEAR(sl, 300.0, 1e-9);
    KRLIB_SetNormBeton(4);
    ASSERT_EQ(KRBET_bep_max_hoh_bgl(500, 300, 40, 1, 90.0, 45.0, 0, 0.0, 100e3, 450e3, &sl, &sb, &st), 1);
    EXPECT_NEAR(sl, 345.0, 1e-9);
    EXPECT_NEAR(sb, 0.6 * 460, 1e-9);  // (9.7N)
    // Torsion, 9.2.3(3): u/8 = 2 (300 + 500)/8 = 200.
    ASSERT_EQ(KRBET_bep_max_hoh_bgl_wri(500, 300, 40, 1, 0.1, 90.0, 45.0, 0, 0.0, 100e3, 450e3, &sl, &sb, &st), 1);
    EXPECT_NEAR(sl, 200.0, 1e-9);
}

}  // namespace

#include "plat_krbet_torsie.h"

namespace {

// Torsion 20 kNm with shear 100 kN at theta 45 on the beam 300 x 500 (d = 460, a = 40):
// t_ef = 150000/1600 = 93.75 (>= 2 a = 80), A_k = 206.25 * 406.25 = 83789, u_k = 1225;
// A_t = 20e6/(2 * 83789 * 434.78) = 0.27450 per leg, A_sl = 20e6 * 1225/(2 * 83789 * 434.78) = 336.3;
// TRd,max = 2 * 0.528 * 20 * 83789 * 93.75 * 0.5 = 82.95 kNm; A_v = 100e3/(414 * 434.78) = 0.55556;
// VRd,max = 300 * 414 * 0.528 * 20 * 0.5 = 655.8 kN; 20/82.95 + 100/655.8 = 0.394 <= 1.
// At 70 kNm: 70/82.95 + 0.1525 = 0.996; at 72 kNm 1.02 > 1 (6.29).
TEST_F(Afschuiving, TorsieEnDwarskracht) {
    Balk balk(300, 500, 30, 0.0, krbet_test::DrieStaven20(), -40, -460);
    ASSERT_TRUE(balk.ok());
    double Av = 0, At = 0, th = 0, Asl = 0, Tmax = 0, Vmax = 0;
    int32_t code = -1;
    ASSERT_EQ(KRBET_bep_a_dwkwrgwap(20.0, 500.0, 1, 0.0, 1, 5000, 99999.0, 99999.0, 0, balk.drsn(), 300, 500, 20e6,
                                    100e3, 0.0, -1e6, 45.0, 90.0, 0.0, 2, 8, KRBET_HEFBOOM_09D, 0, 1, 0.0, &Av, &At,
                                    &th, &Asl, &Tmax, &Vmax, &code),
              1);
    EXPECT_NEAR(At, 0.27450, 1e-4);
    EXPECT_NEAR(Asl, 336.3, 0.2);
    EXPECT_NEAR(Tmax / 1e6, 82.95, 0.02);
    EXPECT_NEAR(Av, 0.55556, 1e-4);
    EXPECT_NEAR(Vmax / 1e3, 655.8, 0.1);
    EXPECT_EQ(code, 0);
    ASSERT_EQ(KRBET_bep_a_dwkwrgwap(20.0, 500.0, 1, 0.0, 1, 5000, 99999.0, 99999.0, 0, balk.drsn(), 300, 500, 72e6,
                                    100e3, 0.0, -1e6, 45.0, 90.0, 0.0, 2, 8, KRBET_HEFBOOM_09D, 0, 1, 0.0, &Av, &At,
                                    &th, &Asl, &Tmax, &Vmax, &code),
              1);
    EXPECT_EQ(code, 1);
}

}  // namespace
