// EN 1992-1-1 6.4 punching rule of the stand-in against hand computations with the Dutch annex.
#include <cstring>
#include <vector>

#include "krbet_test.h"

namespace {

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
    // An interior rectangular column with the moments (Nmm) and beta from them (flag 0) or given.
    EN2_PONS_WAARDEN Toets(double c1, double c2, double h, double VEd, double M1, double M2, int32_t vast,
                           double beta, int32_t* code) {
        std::vector<uint8_t> blok(PONS_BLOK, 0);
        EXPECT_EQ(EN2_P11_6_4_Pons(beton.get(), staal.get(), 0, 0, 0, 1, c1, c2, h, h, 0, 0, 0, vast, beta, 0, 4, 0, 0,
                                   90.0, 0.8, 0.8, 0.0, 0.0, VEd, 0.0, 0.0, M1, M2, 0.0, 2.4e-5, blok.data(), nullptr),
                  1);
        EN2_PONS_WAARDEN w{};
        std::memcpy(reinterpret_cast<uint8_t*>(&w) + 4, blok.data() + 4, sizeof w - 4);
        std::memcpy(code, blok.data() + PONS_RIJ_CODE, sizeof *code);
        return w;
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
    int32_t code = 0;
    EN2_PONS_WAARDEN w = Toets(400, 400, 250, 600e3, 0, 0, 1, 1.15, &code);
    EXPECT_NEAR(w.u1, 4238.94, 0.01);
    EXPECT_NEAR(w.rho_l, 0.0095238, 1e-7);
    EXPECT_NEAR(w.vRd_c, 0.72486, 1e-4);
    EXPECT_NEAR(w.vEd, 0.77513, 1e-4);
    EXPECT_EQ(code, PONS_WAPENING_NODIG);
    w = Toets(400, 400, 250, 300e3, 60e6, 60e6, 0, 0.0, &code);
    EXPECT_NEAR(w.beta, 1.41058, 1e-4);
    EXPECT_NEAR(w.vEd, 0.47538, 1e-4);
    EXPECT_EQ(code, PONS_GEEN_WAPENING);
}

// At the column face vEd = 1.15 x 1800e3/(1600 x 210) = 6.16 > vRd,max = 0.4 x 0.528 x 20 = 4.224.
TEST_F(PonsToets, BovenMaximum) {
    int32_t code = 0;
    const EN2_PONS_WAARDEN w = Toets(400, 400, 250, 1800e3, 0, 0, 1, 1.15, &code);
    EXPECT_NEAR(w.vEd0, 6.1607, 1e-3);
    EXPECT_EQ(code, PONS_BOVEN_MAXIMUM);
}

}  // namespace
