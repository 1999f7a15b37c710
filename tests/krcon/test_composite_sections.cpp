// The section values of filled tubes and boxes against hand computations of EN 1994-1-1 6.7.3,
// and a filled profile turned into its equivalent steel profile.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "StaalBeton.h"
#include "krtest.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

class CompositeSections : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        KRLIB_SetNormStaal(2);  // gamma M0 = 1.0
        KRLIB_SetNormStaalBeton(2);
        KRLIB_SetNormBeton(2);
    }
    static STR_STAALBETON Beton(int wapType, double perc, int n, double d, int nFlank, double dFlank) {
        STR_STAALBETON s;
        std::memset(&s, 0, sizeof s);
        std::strcpy(s.naam_beton, "C30/37");
        s.fy = 355, s.f_ck_cil = 30, s.fsk = 500, s.Dekking = 30, s.KruipFactor = 1.5;
        s.Wap_Type = wapType, s.Wap_Perc = perc, s.Wap_nStaven = n, s.Wap_Diam = d;
        s.nFlankStaven = nFlank, s.dFlankDiam = dFlank;
        return s;
    }
    static STR_PROFIEL_GEG Profiel(int16_t type, float h, float b, float t, float r1, float r2) {
        STR_PROFIEL_GEG p;
        std::memset(&p, 0, sizeof p);
        p.type = type, p.h = h, p.b = b, p.tw = t, p.r1 = r1, p.r2 = r2, p.a = 123;
        return p;
    }
};

// Circular tube 273 x 10 filled with C30/37, no bars (percentage 0), persistent situation,
// phi_t 1.5 given, NEd = 0 (ratio NG,Ed / NEd taken as 1):
//   Aa = pi (273^2 - 253^2) / 4 = 8262.389 mm2, Ac = pi 253^2 / 4 = 50272.551 mm2
//   fyd = 355 / 1.0, fcd = 30 / 1.5 = 20
//   Npl,Rd = Aa fyd + Ac fcd = 2933148 + 1005451 = 3938599 N
//   Ecm = 33000 (Table 3.1), Ec,eff = 33000 / (1 + 1.5) = 13200
//   Ia = pi (273^4 - 253^4) / 64 = 71540925 mm4, Ic = pi 253^4 / 64 = 201118482 mm4
//   EI = 210000 Ia + 0.6 13200 Ic = 1.66164527e13 Nmm2, EA = 210000 Aa + 0.6 13200 Ac = 2.13326023e9 N
//   equivalent steel: a = EA / Ea = 10158.38, i = EI / Ea = 79125965, w = i / 136.5 = 579677,
//   istr = sqrt(i / a) = 88.2566
TEST_F(CompositeSections, CircularTubeByHand) {
    STR_PROFIEL_GEG p = Profiel(PRF_TYPE_GEVULDE_BUIS, 273, 273, 10, 0, 0);
    const STR_STAALBETON sb = Beton(WAPTYP_PERC, 0, 0, 0, 0, 0);
    STAALBETONPRFRES r;
    int melding = -1;
    ASSERT_EQ(StaalBeton_BepGevuldeBuis(&p, 1, 0, 0, &sb, &r, &melding), 1);
    const STAALBETONPRFRES c = r;
    EXPECT_NEAR(c.Aa, 8262.389, 1e-3);
    EXPECT_NEAR(c.Ac, 50272.551, 1e-3);
    EXPECT_NEAR(c.Aa * c.fyd + c.Ac * c.fcd + c.As * c.fsd, 3938599.0, 1.0);
    EXPECT_DOUBLE_EQ(c.Ecd, 13200);
    EXPECT_NEAR(c.EI_y / 1.66164527e13, 1, 1e-8);
    EXPECT_NEAR(c.EA / 2.13326023e9, 1, 1e-8);
    EXPECT_EQ(melding, 0);
    EXPECT_NEAR(p.a, 10158.38f, 0.01f);
    EXPECT_NEAR(p.i[0], 79125965.0, 1.0);
    EXPECT_NEAR(p.i[1], 79125965.0, 1.0);
    EXPECT_NEAR(p.w[0], 579677.4f, 0.5f);
    EXPECT_NEAR(p.istr[0], 88.2566f, 1e-3f);
}

// Square box 300 x 300 x 10 with sharp corners, 4 corner bars of 20 (cover 30: axes 50 from the
// faces, at +-100), fsk 500:
//   Aa = 300^2 - 280^2 = 11600, As = 4 pi 20^2 / 4 = 1256.637, Ac = 280^2 - As = 77143.363
//   Npl,Rd = 11600 355 + 77143.363 20 + 1256.637 500 / 1.15 = 6207231 N
//   Ia = (300^4 - 280^4) / 12 = 162786667, Is = 4 (pi 20^4 / 64 + 314.159 100^2) = 12597787,
//   Ic = 280^4 / 12 - Is = 499615547
//   EI = 210000 (Ia + Is) + 0.6 13200 Ic = 4.07876903e13, EA = 210000 (Aa + As) + 0.6 13200 Ac
//   = 3.31086922e9; equivalent a = 15766.04, i = 194227097, w = i / 150 = 1294847
TEST_F(CompositeSections, SquareBoxByHand) {
    STR_PROFIEL_GEG p = Profiel(PRF_TYPE_GEVULDE_KOKER, 300, 300, 10, 0, 0);
    const STR_STAALBETON sb = Beton(WAPTYP_AANT, 0, 4, 20, 0, 0);
    STAALBETONPRFRES r;
    int melding = -1;
    ASSERT_EQ(StaalBeton_BepGevuldeBuis(&p, 1, 0, 0, &sb, &r, &melding), 1);
    const STAALBETONPRFRES c = r;
    EXPECT_NEAR(c.Aa, 11600, 1e-6);
    EXPECT_NEAR(c.As, 1256.637, 1e-3);
    EXPECT_NEAR(c.Aa * c.fyd + c.Ac * c.fcd + c.As * c.fsd, 6207231.0, 1.0);
    EXPECT_NEAR(c.Is_y, 12597787, 1);
    EXPECT_NEAR(c.EI_y / 4.07876903e13, 1, 1e-8);
    EXPECT_NEAR(c.EI_z / 4.07876903e13, 1, 1e-8);
    EXPECT_NEAR(c.EA / 3.31086922e9, 1, 1e-8);
    EXPECT_EQ(c.n, 4);
    EXPECT_NEAR(p.a, 15766.04f, 0.01f);
    EXPECT_NEAR(p.i[0], 194227097.0, 1.0);
    EXPECT_NEAR(p.w[1], 1294847.0f, 0.5f);
}

TEST_F(CompositeSections, FailuresLeaveTheProfile) {
    const STR_STAALBETON sb = Beton(WAPTYP_AANT, 0, 4, 20, 0, 0);
    STAALBETONPRFRES r;
    int melding = -1;
    // Another profile type, no composite data, unusable strengths: 0 and the profile as it was.
    STR_PROFIEL_GEG p = Profiel(7, 300, 300, 10, 0, 0);
    const STR_PROFIEL_GEG voor = p;
    EXPECT_EQ(StaalBeton_BepGevuldeBuis(&p, 1, 0, 0, &sb, &r, &melding), 0);
    EXPECT_EQ(std::memcmp(&p, &voor, sizeof p), 0);
    p.type = PRF_TYPE_GEVULDE_KOKER;
    EXPECT_EQ(StaalBeton_BepGevuldeBuis(&p, 1, 0, 0, nullptr, &r, &melding), 0);
    STR_STAALBETON zwak = sb;
    zwak.f_ck_cil = 250;
    EXPECT_EQ(StaalBeton_BepGevuldeBuis(&p, 1, 0, 0, &zwak, &r, &melding), 0);
    EXPECT_FLOAT_EQ(p.a, 123.0f);
}

TEST_F(CompositeSections, ReinforcementAreasAndRatios) {
    double As = -1, Ac = -1;
    // Box 300 x 200 x 10, r 10: core 280 x 180 - (4 - pi) 100 = 50314.159; 4 bars of 20 and 4 of 16.
    StaalBeton_BepWapeningOpp(40, 300, 200, 10, 10, WAPTYP_AANT, 0, 4, 20, 4, 16, 2, &As, &Ac);
    const double A = 280.0 * 180 - (4 - kPi) * 100;
    EXPECT_NEAR(As, 4 * kPi * 100 + 4 * kPi * 64, 1e-9);
    EXPECT_NEAR(Ac, A - As, 1e-9);
    // A tube counts only its bars, by percentage 2 % of the gross core pi 180^2 / 4.
    StaalBeton_BepWapeningOpp(41, 200, 200, 10, 0, WAPTYP_AANT, 0, 6, 16, 4, 16, 1, &As, &Ac);
    EXPECT_NEAR(As, 6 * kPi * 64, 1e-9);
    EXPECT_NEAR(Ac, kPi * 180 * 180 / 4, 1e-9);
    StaalBeton_BepWapeningOpp(41, 200, 200, 10, 0, WAPTYP_PERC, 2, 0, 0, 0, 0, 1, &As, &Ac);
    EXPECT_NEAR(As, 0.02 * kPi * 180 * 180 / 4, 1e-9);
    // Not a filled profile: zero areas and the soft assertion at line 1690.
    StaalBeton_BepWapeningOpp(7, 200, 200, 10, 0, WAPTYP_AANT, 0, 6, 16, 0, 0, 2, &As, &Ac);
    EXPECT_EQ(As, 0);
    EXPECT_EQ(Ac, 0);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].text.find("Unknown section type"), std::string::npos);
    EXPECT_NE(Boxes()[0].text.find("1690"), std::string::npos);
    // 2 / (2 + 98) = 2 %, 2 / 98 = 2.0408 %.
    EXPECT_DOUBLE_EQ(Percentage_Van(2, 98, 2), 2.0);
    EXPECT_NEAR(Percentage_Van(2, 98, 1), 2.0408163, 1e-7);
    STR_STLBET_DLL_INFO info;
    std::memset(&info, 0x5A, sizeof info);
    Desel_StaalBeton(&info);
    const int16_t norm = info.e2NormType;
    const STR_BETON_DLL_INFO* beton = info.p_dll_beton_info;  // copied out of the packed record
    EXPECT_EQ(norm, 0);
    EXPECT_EQ(beton, nullptr);
    Desel_StaalBeton(nullptr);
}

}  // namespace
