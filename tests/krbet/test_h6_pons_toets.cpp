// EN 1992-1-1 6.4 punching rule of the stand-in against hand computations with the Dutch annex
// (C30/37: CRd,c = 0.12, vRd,max = 0.4 x 0.528 x 20 = 4.224, kmax = 1.6; B500B).
#include <cstring>
#include <tuple>
#include <vector>

#include "krbet_test.h"

namespace {

// One call of the rule: a column 400 x 400 in a slab of 250 (d = 210), rho 0.8 % over the
// thickness both ways unless changed.
struct Geval {
    int32_t plaats = PONS_PLAATS_MIDDEN, rond = 0, kopRond = 0;
    double c1 = 400, c2 = 400, h = 250, kop1 = 0, kop2 = 0, kopH = 0;
    int32_t vast = 1;
    double beta = 1.15;
    double rand1 = 0, rand2 = 0;
    double rho[4] = {0.8, 0.8, 0.0, 0.0};
    double VEd = 600e3, sigma_cy = 0, sigma_cz = 0, M1 = 0, M2 = 0, sigma_cp = 0;
};

struct Uitkomst {
    EN2_PONS_WAARDEN w{};
    int32_t code = 0;
    double rOut = 0;
};

class PonsToets : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        KRLIB_SetNormBeton(2);
        KRBET_Create_Beton(30.0, SPANREK_PARABOOL, 0, 0.0, 0, 0, 0, 1, 0, 0.0, 0.0, 0.0, 0.0, 0.0, 2, &beton);
        KRBET_Create_BetonStaal(5, 500.0, 0.05, 1, 0, 0, &staal, 0);
    }
    void TearDown() override {
        KRBET_Delete_Materiaal(&beton);
        KRBET_Delete_Materiaal(&staal);
        krtest::Test::TearDown();
    }
    Uitkomst Toets(const Geval& g) {
        std::vector<uint8_t> blok(PONS_BLOK, 0);
        const int32_t kop = g.kopH > 0.0 ? 1 : 0;
        EXPECT_EQ(EN2_P11_6_4_Pons(beton.get(), staal.get(), g.plaats, g.rond, g.kopRond, 1, g.c1, g.c2, g.h, g.h,
                                   g.kop1, g.kop2, g.kopH, g.vast, g.beta, kop, 4, g.rand1, g.rand2, 90.0, g.rho[0],
                                   g.rho[1], g.rho[2], g.rho[3], g.VEd, g.sigma_cy, g.sigma_cz, g.M1, g.M2,
                                   g.sigma_cp, 2.4e-5, blok.data(), nullptr),
                  1);
        Uitkomst u;
        std::memcpy(reinterpret_cast<uint8_t*>(&u.w) + 4, blok.data() + 4, sizeof u.w - 4);
        std::memcpy(&u.code, blok.data() + PONS_RIJ_CODE, sizeof u.code);
        std::memcpy(&u.rOut, blok.data() + PONS_BUITENSTRAAL, sizeof u.rOut);
        return u;
    }
    KRBET_HMATERIAAL beton{}, staal{};
};

// 400 x 400 in a slab of 250 (d = 210), VEd 600 kN: u1 = 1600 + 4 pi 210 = 4238.9 mm; the ratios
// 0.8 % over the thickness are 0.8 x 250/210 = 0.952 % over d (6.4.4(1)), so
// vRd,c = 0.12 x 1.9759 x (0.952 x 30)^(1/3) = 0.7249. Given beta 1.15: vEd = 0.7751 (code 1004).
// From moments MEd,y = MEd,z = 60 kNm (6.43): at 300 kN e = 60e6/300e3 = 200 mm both ways,
// b = 400 + 4 x 210 = 1240; beta = 1 + 1.8 sqrt(2) 200/1240 = 1.4106;
// vEd = 1.4106 x 300e3/(4238.9 x 210) = 0.4754 below vRd,c (code 1002).
TEST_F(PonsToets, MiddenkolomMetBeta) {
    Geval g;
    Uitkomst u = Toets(g);
    EXPECT_NEAR(u.w.u1, 4238.94, 0.01);
    EXPECT_NEAR(u.w.rho_l, 0.0095238, 1e-7);
    EXPECT_NEAR(u.w.vRd_c, 0.72486, 1e-4);
    EXPECT_NEAR(u.w.vEd, 0.77513, 1e-4);
    EXPECT_EQ(u.code, PONS_WAPENING_NODIG);
    g.VEd = 300e3, g.M1 = g.M2 = 60e6, g.vast = 0;
    u = Toets(g);
    EXPECT_NEAR(u.w.beta, 1.41058, 1e-4);
    EXPECT_NEAR(u.w.vEd, 0.47538, 1e-4);
    EXPECT_EQ(u.code, PONS_GEEN_WAPENING);
}

// At the column face vEd = 1.15 x 1800e3/(1600 x 210) = 6.16 > vRd,max = 4.224; at u1 vEd =
// 1.15 x 1800e3/(4238.9 x 210) = 2.325 above kmax vRd,c = 1.160 as well.
TEST_F(PonsToets, BovenMaximum) {
    Geval g;
    g.VEd = 1800e3;
    const Uitkomst u = Toets(g);
    EXPECT_NEAR(u.w.vEd0, 6.1607, 1e-3);
    EXPECT_EQ(u.w.codeU0, PONS_BOVEN_MAXIMUM);
    EXPECT_EQ(u.code, PONS_BOVEN_MAXIMUM);
}

// beta by position, shape and moment (6.4.3), VEd 300 kN (interior) or 350 kN (edge), d = 210:
// - interior, MEd,y 60 kNm only (about one axis, 6.4.3(3)): (6.39) with W1 of (6.41) = 400^2/2 +
//   400^2 + 4 x 400 x 210 + 16 x 210^2 + 2 pi 210 x 400 = 1809388, k 0.6: 1 + 0.6 x 200 x
//   4238.94/1809388 = 1.28113 ((6.43), for both axes, would give 1.29032); no moment: 1.0;
// - interior circular D 400, MEd,y 60 kNm: (6.42) 1 + 0.6 pi 200/(400 + 840) = 1.30403,
//   u1 = pi (400 + 840) = 3895.57;
// - edge, 400 x 400 flush with the edge: u1 = 2 x 400 + 400 + 2 pi 210 = 2519.47, u1* = 2 x
//   min(315, 200) + 400 + 2 pi 210 = 2119.47 (Figure 6.20a); no moment, or MEd,z 250 kNm about
//   the axis along the edge (eccentricity towards the interior, 6.4.3(4)): u1/u1* = 1.18873;
//   MEd,y 250 kNm about the axis perpendicular to the edge: e_par = 714.29, k = 0.45 (Table 6.1,
//   c1/2c2 = 0.5), W1 = 400^2/4 + 400^2 + 4 x 400 x 210 + 8 x 210^2 + pi 210 x 400 = 1152693.8
//   (6.45): (6.44) 1.18873 + 0.45 x 2519.47 x 714.29/1152693.8 = 1.89128, vEd = 1.89128 x
//   350e3/(2519.47 x 210) = 1.2511 > kmax vRd,c = 1.1598 (code 1006); given 1.4: 1.4;
// - edge, circular D 400 flush: u1 = 2 x 200 + pi (200 + 420) = 2347.79, u1* with the square of
//   pi 400/4 = 314.16: 2 x 157.08 + 314.16 + 2 pi 210 = 1947.79: beta 1.20536;
// - corner 350 x 350 flush, slab 260 (d 220), VEd 220 kN: u1 = 700 + pi 220 = 1391.15, u1* =
//   175 + 175 + pi 220 = 1041.15 (Figure 6.20b): (6.46) 1.33617.
// u0 at the face (6.4.5(3)): interior 1600, circular pi 400 = 1256.64; edge c2 + 3d = 1030 (below
// c2 + 2 c1 = 1200); circular with the square 314.16: c2 + 2 c1 = 942.48 (below c2 + 3d =
// 944.16); corner 3d = 660 (below c1 + c2 = 700).
TEST_F(PonsToets, BetaPerPositieEnMoment) {
    const struct {
        const char* naam;
        int32_t plaats, rond, vast;
        double c, h, VEd, M1, M2, u1, beta, u0;
        int32_t code;
    } gevallen[] = {
        {"midden MEd,y", PONS_PLAATS_MIDDEN, 0, 0, 400, 250, 300e3, 60e6, 0, 4238.94, 1.28113, 1600, PONS_GEEN_WAPENING},
        {"midden zonder moment", PONS_PLAATS_MIDDEN, 0, 0, 400, 250, 300e3, 0, 0, 4238.94, 1.0, 1600, PONS_GEEN_WAPENING},
        {"midden rond", PONS_PLAATS_MIDDEN, 1, 0, 400, 250, 300e3, 60e6, 0, 3895.57, 1.30403, 1256.64, PONS_GEEN_WAPENING},
        {"rand zonder moment", PONS_PLAATS_RAND, 0, 0, 400, 250, 350e3, 0, 0, 2519.47, 1.18873, 1030, PONS_WAPENING_NODIG},
        {"rand MEd,z", PONS_PLAATS_RAND, 0, 0, 400, 250, 350e3, 0, 250e6, 2519.47, 1.18873, 1030, PONS_WAPENING_NODIG},
        {"rand MEd,y", PONS_PLAATS_RAND, 0, 0, 400, 250, 350e3, 250e6, 0, 2519.47, 1.89128, 1030, PONS_BOVEN_MAXIMUM},
        {"rand gegeven", PONS_PLAATS_RAND, 0, 1, 400, 250, 350e3, 250e6, 0, 2519.47, 1.4, 1030, PONS_WAPENING_NODIG},
        {"rand rond", PONS_PLAATS_RAND, 1, 0, 400, 250, 350e3, 0, 0, 2347.79, 1.20536, 942.48, PONS_WAPENING_NODIG},
        {"hoek", PONS_PLAATS_HOEK, 0, 0, 350, 260, 220e3, 0, 0, 1391.15, 1.33617, 660, PONS_WAPENING_NODIG},
    };
    for (const auto& c : gevallen) {
        Geval g;
        g.plaats = c.plaats, g.rond = c.rond, g.vast = c.vast, g.beta = 1.4;
        g.c1 = g.c2 = c.c, g.h = c.h, g.VEd = c.VEd, g.M1 = c.M1, g.M2 = c.M2;
        const Uitkomst u = Toets(g);
        EXPECT_NEAR(u.w.u1, c.u1, 0.01) << c.naam;
        EXPECT_NEAR(u.w.beta, c.beta, 1e-4) << c.naam;
        EXPECT_NEAR(u.w.u0, c.u0, 0.01) << c.naam;
        EXPECT_EQ(u.code, c.code) << c.naam;
    }
}

// The edge column's vEd at 250 kNm (above) and the perimeter of a column far from the edge:
// 1000 mm from it the legs give 2 (1000 + 400) + 400 + 2 pi 210 = 4519.5, more than the interior
// perimeter 4238.9, which is then the control perimeter (6.4.2(4)).
TEST_F(PonsToets, RandkolomSpanningEnVerreRand) {
    Geval g;
    g.plaats = PONS_PLAATS_RAND, g.vast = 0, g.VEd = 350e3, g.M1 = 250e6;
    Uitkomst u = Toets(g);
    EXPECT_NEAR(u.w.vEd, 1.25111, 1e-4);
    EXPECT_NEAR(u.w.u1ster, 2119.47, 0.01);
    EXPECT_NEAR(u.w.vRd_cs_max, 1.6 * 0.72486, 1e-4);
    g.M1 = 0, g.vast = 1, g.beta = 1.4, g.rand1 = 1000;
    u = Toets(g);
    EXPECT_NEAR(u.w.u1, 4238.94, 0.01);
}

// A moment that moves the reaction towards the free edge (negative) is not taken by u1*
// (6.4.3(4), (5)); (6.39) with the whole u1 and W1 of u1 about the axis through its centroid
// ("the eccentricity should be measured from the centroid of the control perimeter"), the hand
// values of the verification rows pons.rand.buiten, pons.rand.buiten.afstand, pons.rand.rond,
// pons.hoek.buiten and pons.midden.negatief (k 0.6, Table 6.1 with c1/c2 = 1):
// - edge 400 x 400 flush, d 210, VEd 350 kN, MEd,z -250 kNm (e 714.3): u1 = 400 + 800 + 2 pi 210
//   = 2519.5; the centroid of the line u1 343.2 inward of the column axis, W1 = integral of
//   |x - 343.2| dl = 590555 (944694 about the column axis); beta = 1 + 0.6 x 714.3 x 2519.5/
//   590555 = 2.828, vEd = 2.828 x 350e3/(2519.5 x 210) = 1.871 > kmax vRd,c 1.160 (code 1006);
// - the same column 150 from the edge: u1 2819.5, centroid 277.4 inward, W1 787361, beta 2.535;
// - round D 400 flush: u1 = 400 + pi 620 = 2347.8, centroid 310.4 inward, W1 525425, beta 2.915;
// - corner 350 x 350 flush, d 220, 16-125, VEd 220 kN, MEd,z -60 kNm (e 272.7): u1 1391.2, the
//   centroid 380.8 inward across c1, W1 309784 (560426 about the axis), beta = 1 + 0.6 x 272.7 x
//   1391.2/309784 = 1.735 (above u1/u1* 1.336), vEd 1.247 > kmax vRd,c 1.050;
// - interior, MEd,z -250 kNm (about one axis): (6.39) with (6.41) W1 = 1809388, beta = 1 + 0.6 x
//   714.3 x 4238.9/1809388 = 2.004 (the sign does not count).
// The same moments towards the interior keep u1/u1* (edge 1.18873, corner 1.33617, above).
TEST_F(PonsToets, MomentNaarDeVrijeRand) {
    Geval g;
    g.plaats = PONS_PLAATS_RAND, g.vast = 0, g.VEd = 350e3, g.M2 = -250e6;
    g.rho[0] = g.rho[1] = 2000.0 * 100.0 / 250000.0;
    Uitkomst u = Toets(g);
    EXPECT_NEAR(u.w.u1, 2519.5, 0.05);
    EXPECT_NEAR(u.w.W1_2, 590555, 1.0);
    EXPECT_EQ(u.w.W1_1, 0.0);
    EXPECT_NEAR(u.w.beta, 2.828, 0.0005);
    EXPECT_NEAR(u.w.vEd, 1.871, 0.0005);
    EXPECT_NEAR(u.w.vRd_cs_max, 1.160, 0.0005);
    EXPECT_EQ(u.code, PONS_BOVEN_MAXIMUM);
    // 150 from the edge; round and flush.
    for (const auto& [rand1, rond, u1, W1, beta] : {std::tuple{150.0, 0, 2819.5, 787361.0, 2.535},
                                                    std::tuple{0.0, 1, 2347.8, 525425.0, 2.915}}) {
        Geval n = g;
        n.rand1 = rand1, n.rond = rond;
        u = Toets(n);
        EXPECT_NEAR(u.w.u1, u1, 0.05) << rand1 << " " << rond;
        EXPECT_NEAR(u.w.W1_2, W1, 1.0) << rand1 << " " << rond;
        EXPECT_NEAR(u.w.beta, beta, 0.0005) << rand1 << " " << rond;
    }
    g.M2 = 250e6;
    EXPECT_NEAR(Toets(g).w.beta, 1.18873, 1e-4);
    Geval midden = g;
    midden.plaats = PONS_PLAATS_MIDDEN, midden.M2 = -250e6;
    u = Toets(midden);
    EXPECT_NEAR(u.w.W1_2, 1809388, 1.0);
    EXPECT_NEAR(u.w.beta, 2.004, 0.0005);

    Geval h;
    h.plaats = PONS_PLAATS_HOEK, h.vast = 0, h.c1 = h.c2 = 350, h.h = 260, h.VEd = 220e3, h.M2 = -60e6;
    h.rho[0] = h.rho[1] = 1608.495 * 100.0 / 260000.0;
    u = Toets(h);
    EXPECT_NEAR(u.w.u1, 1391.2, 0.05);
    EXPECT_NEAR(u.w.u1ster, 1041.2, 0.05);
    EXPECT_NEAR(u.w.W1_2, 309784, 1.0);
    EXPECT_NEAR(u.w.beta, 1.735, 0.0005);
    EXPECT_NEAR(u.w.vEd, 1.247, 0.0005);
    EXPECT_NEAR(u.w.vRd_cs_max, 1.050, 0.0005);
    EXPECT_EQ(u.code, PONS_BOVEN_MAXIMUM);
    h.M2 = 60e6;
    EXPECT_NEAR(Toets(h).w.beta, 1.33617, 1e-4);
}

// The corner column of a slab of 260 (d 220) with 16-125 both ways (1608.5 mm2/m, rho 0.7311 %
// over d): k = 1.95346, vRd,c = 0.12 x 1.95346 x (0.7311 x 30)^(1/3) = 0.65618.
// - beta 1.5 given: vEd = 1.5 x 220e3/(1391.15 x 220) = 1.07824 > kmax vRd,c = 1.04989 (code 1006,
//   no reinforcement);
// - beta calculated 1.33617: vEd = 0.96048, reinforcement with fywd,ef = 250 + 0.25 x 220 = 305:
//   Asw/sr = (0.96048 - 0.75 x 0.65618) 1391.15/(1.5 x 305) = 1.42411 mm2/mm (6.52); u_out,ef =
//   1.33617 x 220e3/(0.65618 x 220) = 2036.27 (6.54), r_out = (2036.27 - 700)/(pi/2) = 850.69.
// - interior 400 x 400, VEd 600 kN, beta 1.15: u_out,ef = 690e3/(0.72486 x 210) = 4532.87,
//   r_out = (4532.87 - 1600)/(2 pi) = 466.78; Asw/sr 2.16247.
TEST_F(PonsToets, PonswapeningEnUout) {
    Geval g;
    g.plaats = PONS_PLAATS_HOEK, g.c1 = g.c2 = 350, g.h = 260, g.VEd = 220e3, g.beta = 1.5;
    g.rho[0] = g.rho[1] = 1608.495 * 100.0 / 260000.0;
    Uitkomst u = Toets(g);
    EXPECT_NEAR(u.w.vRd_c, 0.65618, 1e-4);
    EXPECT_NEAR(u.w.vEd, 1.07824, 1e-4);
    EXPECT_EQ(u.code, PONS_BOVEN_MAXIMUM);
    EXPECT_EQ(u.w.Asw_sr, 0.0);
    g.vast = 0;
    u = Toets(g);
    EXPECT_EQ(u.code, PONS_WAPENING_NODIG);
    EXPECT_NEAR(u.w.fywd_ef, 305.0, 1e-9);
    EXPECT_NEAR(u.w.Asw_sr, 1.42411, 1e-4);
    EXPECT_NEAR(u.w.u_out, 2036.27, 0.05);
    EXPECT_NEAR(u.rOut, 850.69, 0.05);
    u = Toets(Geval{});
    EXPECT_NEAR(u.w.Asw_sr, 2.16247, 1e-4);
    EXPECT_NEAR(u.w.u_out, 4532.87, 0.05);
    EXPECT_NEAR(u.rOut, 466.78, 0.01);
}

// Column heads, interior 400 x 400, d 210, VEd 700 kN, beta 1.15, slab 2000 mm2/m both ways:
// - lH 200 x 200, hH 150 (lH < 2 hH): r_cont = min(420 + 0.56 sqrt(800 x 800), 420 + 0.69 x 800) =
//   868 (6.34), u1 = 2 pi 868 = 5453.80, vEd = 805e3/(5453.80 x 210) = 0.70287 against 0.72486;
//   the column face within the head (dH 360): 805e3/(1600 x 360) = 1.39757, the head's face
//   805e3/(3200 x 210) = 1.19792;
// - lH 100 x 400: l1 600, l2 1200, (6.35) 420 + 0.69 x 600 = 834 below (6.34) 895.2: u1 5240.18;
// - round column D 400 with a round head lH 200: (6.33) 420 + 200 + 200 = 820, u1 5152.21;
// - lH 800 x 800 (lH > 2 hH, 6.4.2(10), (11)): within the head u1,int = 1600 + 4 pi 360 =
//   6123.89 with dH 360 and the head's layers 2000 mm2/m (0.5 % over 400, 0.5556 % over dH):
//   k = 1.74536, vRd,c = 0.12 x 1.74536 x (0.5556 x 30)^(1/3) = 0.53499, vEd = 805e3/(6123.89 x
//   360) = 0.36515; in the slab u1,ext = 2 (2000 + 2000) + 4 pi 210 = 10638.94, vEd = 0.36031
//   against 0.72486; the head's face 805e3/(8000 x 210) = 0.47917;
// - round column D 400 with a round head lH 800: (6.37) 2 x 360 + 200 = 920, u1,int = 5780.53;
//   (6.36) 800 + 420 + 200 = 1420, u1,ext = 8922.12.
TEST_F(PonsToets, Kolomkoppen) {
    Geval g;
    g.VEd = 700e3, g.kop1 = g.kop2 = 200, g.kopH = 150;
    g.rho[0] = g.rho[1] = 0.8, g.rho[2] = g.rho[3] = 0.5;
    Uitkomst u = Toets(g);
    EXPECT_EQ(u.w.kopGeval, PONS_KOP_KORT);
    EXPECT_NEAR(u.w.u1, 5453.80, 0.01);
    EXPECT_NEAR(u.w.a, 668.0, 1e-9);
    EXPECT_NEAR(u.w.vEd, 0.70287, 1e-4);
    EXPECT_NEAR(u.w.vRd_c, 0.72486, 1e-4);
    EXPECT_NEAR(u.w.d0, 360.0, 1e-9);
    EXPECT_NEAR(u.w.vEd0, 1.39757, 1e-4);
    EXPECT_NEAR(u.w.u0_kop, 3200.0, 1e-9);
    EXPECT_NEAR(u.w.vEd0_kop, 1.19792, 1e-4);
    EXPECT_EQ(u.code, PONS_GEEN_WAPENING);
    g.kop1 = 100, g.kop2 = 400;
    EXPECT_NEAR(Toets(g).w.u1, 5240.18, 0.01);
    Geval r = g;
    r.rond = r.kopRond = 1, r.kop1 = 200, r.kop2 = 0;
    EXPECT_NEAR(Toets(r).w.u1, 5152.21, 0.01);

    g.kop1 = g.kop2 = 800;
    u = Toets(g);
    EXPECT_EQ(u.w.kopGeval, PONS_KOP_LANG);
    EXPECT_NEAR(u.w.kop.d, 360.0, 1e-9);
    EXPECT_NEAR(u.w.kop.u1, 6123.89, 0.01);
    EXPECT_NEAR(u.w.kop.k, 1.74536, 1e-5);
    EXPECT_NEAR(u.w.kop.vRd_c, 0.53499, 1e-4);
    EXPECT_NEAR(u.w.kop.vEd, 0.36515, 1e-4);
    EXPECT_EQ(u.w.kop.code, PONS_GEEN_WAPENING);
    EXPECT_NEAR(u.w.u1, 10638.94, 0.01);
    EXPECT_NEAR(u.w.vEd, 0.36031, 1e-4);
    EXPECT_NEAR(u.w.vEd0_kop, 0.47917, 1e-4);
    r.kop1 = 800;
    u = Toets(r);
    EXPECT_NEAR(u.w.kop.u1, 5780.53, 0.01);
    EXPECT_NEAR(u.w.u1, 8922.12, 0.01);
}

// sigma_cp = (sigma_cy + sigma_cz)/2 (6.4.4(1)), interior column of MiddenkolomMetBeta
// (vRd,c 0.72486 without it): compression 2 and 1 give 1.5, + 0.1 x 1.5 = 0.87486; zero 0.72486;
// tension -1 both ways with k1 = 0.5 of the Dutch annex for tension: 0.72486 - 0.5 = 0.22486;
// -2 both ways: 0.72486 - 1.0 below 0, so vRd,c = 0 and the check fails (code 1006). A mean
// given on its own (both directions 0) of 1.0: 0.82486.
TEST_F(PonsToets, NormaalspanningDrukNulTrek) {
    const struct {
        double sy, sz, scp, sigma, vRd_c;
        int32_t code;
    } gevallen[] = {
        {2.0, 1.0, 0.0, 1.5, 0.87486, PONS_GEEN_WAPENING},
        {0.0, 0.0, 0.0, 0.0, 0.72486, PONS_WAPENING_NODIG},
        {-1.0, -1.0, 0.0, -1.0, 0.22486, PONS_BOVEN_MAXIMUM},
        {-2.0, -2.0, 0.0, -2.0, 0.0, PONS_BOVEN_MAXIMUM},
        {0.0, 0.0, 1.0, 1.0, 0.82486, PONS_GEEN_WAPENING},
    };
    for (const auto& c : gevallen) {
        Geval g;
        g.sigma_cy = c.sy, g.sigma_cz = c.sz, g.sigma_cp = c.scp;
        const Uitkomst u = Toets(g);
        EXPECT_NEAR(u.w.sigma_cp, c.sigma, 1e-12) << c.sy;
        EXPECT_NEAR(u.w.vRd_c, c.vRd_c, 1e-4) << c.sy;
        EXPECT_EQ(u.code, c.code) << c.sy;
    }
}

}  // namespace
