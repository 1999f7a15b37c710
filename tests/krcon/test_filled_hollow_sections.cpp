// The composite library's filled hollow sections: materials, bar layouts, section values of the
// plastic method of EN 1994-1-1 and the equivalent steel values of a profile.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "StaalBeton.h"
#include "plat_krbet.h"
#include "krtest.h"

namespace {

constexpr double kPiGevuld = 3.14159265358979323846;

// The result record is packed: its values are read as copies.
template <class T>
T V(T x) {
    return x;
}

class FilledHollowSections : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        KRLIB_SetNormStaal(2);  // gamma M0 = 1.0
        KRLIB_SetNormStaalBeton(2);
    }
};

TEST_F(FilledHollowSections, MaterialValues) {
    EXPECT_TRUE(StaalBeton_MateriaalOk(355, 30, 0));
    EXPECT_TRUE(StaalBeton_MateriaalOk(1000, 200, 500));
    EXPECT_FALSE(StaalBeton_MateriaalOk(1000.1, 30, 500));
    EXPECT_FALSE(StaalBeton_MateriaalOk(355, 200.1, 500));
    EXPECT_FALSE(StaalBeton_MateriaalOk(355, 30, -5));
    EXPECT_FALSE(StaalBeton_MateriaalOk(355, 30, 2000));
    EXPECT_FALSE(StaalBeton_MateriaalOk(0, 30, 500));
    // EN 1992-1-1 Table 3.1, and the formula between the classes.
    EN2_TABEL_3_1 rij{};
    EN2_P11_3_1_1_table_3_1(30, &rij);
    EXPECT_DOUBLE_EQ(rij.Ecm, 33000);
    EN2_P11_3_1_1_table_3_1(90, &rij);
    EXPECT_DOUBLE_EQ(rij.Ecm, 44000);
    EN2_P11_3_1_1_table_3_1(32, &rij);
    EXPECT_NEAR(rij.Ecm, 22000 * std::pow(4.0, 0.3), 1e-9);
    double Ecm, Ecd, gA, gC, gS, fyd, fcd, fsd;
    StaalBeton_BepMateriaal(355, 30, 500, 1, 1.5, 0, 0, &Ecm, &Ecd, &gA, &gC, &gS, &fyd, &fcd, &fsd);
    EXPECT_DOUBLE_EQ(gA, 1.0);
    EXPECT_DOUBLE_EQ(gC, 1.5);
    EXPECT_DOUBLE_EQ(gS, 1.15);
    EXPECT_DOUBLE_EQ(Ecd, 33000 / 2.5);  // NEd 0: the ratio NG,Ed / NEd counts as 1
    EXPECT_DOUBLE_EQ(fcd, 20);           // no coefficient on fck
    EXPECT_NEAR(fsd, 500 / 1.15, 1e-12);
    StaalBeton_BepMateriaal(355, 30, 500, 2, 1.5, -1000, -600, &Ecm, &Ecd, &gA, &gC, &gS, &fyd, &fcd, &fsd);
    EXPECT_DOUBLE_EQ(gC, 1.2);  // accidental
    EXPECT_DOUBLE_EQ(gS, 1.0);
    EXPECT_DOUBLE_EQ(Ecd, 33000 / (1 + 1.5 * 0.6));
    StaalBeton_BepMateriaal(355, 30, 500, 6, 1.5, 0, 0, &Ecm, &Ecd, &gA, &gC, &gS, &fyd, &fcd, &fsd);
    EXPECT_DOUBLE_EQ(gC, 1.0);  // fire
    EXPECT_DOUBLE_EQ(gS, 1.0);
    EXPECT_DOUBLE_EQ(gA, 1.0);
    KRLIB_SetNormStaal(1);
    EXPECT_FLOAT_EQ(static_cast<float>(StaalBeton_GammaA()), 1.1f);

    double rA, rS, rC;
    StaalBeton_SoortelijkeMassa(&rA, &rS, &rC, 0);
    EXPECT_DOUBLE_EQ(rA, 7850);
    EXPECT_DOUBLE_EQ(rS, 7850);
    EXPECT_DOUBLE_EQ(rC, 2400);
    StaalBeton_SoortelijkeMassa(&rA, &rS, &rC, 1);
    EXPECT_DOUBLE_EQ(rC, 24);
    EXPECT_NEAR(rA, 78.5, 1e-12);
}

TEST_F(FilledHollowSections, UnknownAnnexIsReported) {
    KRLIB_SetNormStaalBeton(3);
    EXPECT_DOUBLE_EQ(StaalBeton_GammaA(), 1.0);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].text.find("Line 81"), std::string::npos) << Boxes()[0].text;
    EXPECT_NE(Boxes()[0].text.find("Unknown Eurocode NA"), std::string::npos);
    KRLIB_SetNormStaalBeton(7);
    StaalBeton_GammaA();
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_NE(Boxes()[1].text.find("Line 88"), std::string::npos);
}

TEST_F(FilledHollowSections, CreepCoefficient) {
    EXPECT_DOUBLE_EQ(StaalBeton_BepKruipfactor(1.5, 41, 180, 180, 30), 1.5);
    // EN 1992-1-1 Annex B: C30/37, h0 = 2 A / u = 90 mm of a 180 mm core, RH 50 %, t0 28 days,
    // cement class N, t infinite: phi about 2.69.
    EXPECT_NEAR(StaalBeton_BepKruipfactor(0, 41, 180, 180, 30), 2.688, 0.003);
    // A box core of 180 x 180 has the same h0.
    EXPECT_NEAR(StaalBeton_BepKruipfactor(0, 40, 180, 180, 30), StaalBeton_BepKruipfactor(0, 41, 180, 180, 30), 1e-12);
}

TEST_F(FilledHollowSections, BarLayouts) {
    STAALBETONWAPENING s[16];
    int n = 0, melding = -1;
    // Four bars in a tube at 90, 180, 270 and 360 degrees, on the circle D/2 - t - c - d/2.
    ASSERT_EQ(StaalBeton_WapeningBuis(200, 10, 16, 30, 0, 0, 4, 16, s, 16, &n, &melding), 1);
    ASSERT_EQ(n, 4);
    EXPECT_EQ(melding, 0);
    EXPECT_NEAR(s[0].y, 0, 1e-9);
    EXPECT_NEAR(s[0].z, 52, 1e-9);
    EXPECT_NEAR(s[1].y, -52, 1e-9);
    EXPECT_NEAR(s[3].y, 52, 1e-9);
    EXPECT_EQ(s[2].f, 1.0);
    ASSERT_EQ(StaalBeton_WapeningBuis(200, 10, 16, 30, 0, 0, 3, 16, s, 16, &n, &melding), 1);
    EXPECT_NEAR(std::atan2(s[0].z, s[0].y), 120 * kPiGevuld / 180, 1e-12);
    EXPECT_NEAR(std::atan2(s[2].z, s[2].y), 0, 1e-12);
    // Percentage mode: 16 bars whose areas make the percentage of the core; no spacing check.
    ASSERT_EQ(StaalBeton_WapeningBuis(200, 10, 16, 30, 1, 2.0, 0, 0, s, 16, &n, &melding), 1);
    ASSERT_EQ(n, 16);
    double As = 0;
    for (int i = 0; i < n; ++i) As += s[i].f * kPiGevuld * s[i].diam * s[i].diam / 4;
    EXPECT_NEAR(As, 0.02 * kPiGevuld * 180 * 180 / 4, 1e-9);
    EXPECT_EQ(melding, 0);
    // Bars that do not keep the clear spacing: 700; wider than the gap: failure.
    // Ten bars of 16: a gap of 2 x 52 tan 18 - 16 = 17.8 mm, less than max(d, dg + 5, 20) = 21.
    ASSERT_EQ(StaalBeton_WapeningBuis(200, 10, 16, 30, 0, 0, 10, 16, s, 16, &n, &melding), 1);
    EXPECT_EQ(melding, 700);
    EXPECT_EQ(StaalBeton_WapeningBuis(200, 10, 16, 30, 0, 0, 16, 25, s, 16, &n, &melding), 0);
    EXPECT_EQ(melding, 700);

    // A box: corner bars first, then the flank bars.
    ASSERT_EQ(StaalBeton_WapeningKoker(300, 200, 10, 10, 16, 30, 0, 0, 4, 20, 4, 16, s, 16, &n, &melding), 1);
    ASSERT_EQ(n, 8);
    EXPECT_NEAR(s[0].y, 100 - 50, 1e-9);  // a = t + c + d / 2 = 50
    EXPECT_NEAR(s[0].z, 150 - 50, 1e-9);
    EXPECT_NEAR(s[4].y, (200 - 2 * 48) / 2.0, 1e-9);  // flank c = 48
    EXPECT_NEAR(s[4].z, 0, 1e-9);
    EXPECT_NEAR(s[6].z, (300 - 2 * 48) / 2.0, 1e-9);
    // Two corner bars are none; eight flank bars are laid out alone.
    ASSERT_EQ(StaalBeton_WapeningKoker(300, 200, 10, 10, 16, 30, 0, 0, 2, 20, 8, 16, s, 16, &n, &melding), 1);
    EXPECT_EQ(n, 8);
    EXPECT_NEAR(s[0].z, (300 - 96) / 6.0, 1e-9);
    // Twelve flank bars leave a quarter of the side: too little for corner bars of 20.
    EXPECT_EQ(StaalBeton_WapeningKoker(300, 200, 10, 10, 16, 30, 0, 0, 4, 20, 12, 16, s, 16, &n, &melding), 0);
    EXPECT_EQ(n, 16);
    // Percentage mode: 4 corner and 4 flank bars, the percentage of the gross core.
    ASSERT_EQ(StaalBeton_WapeningKoker(200, 200, 10, 10, 16, 30, 1, 2.0, 0, 0, 0, 0, s, 16, &n, &melding), 1);
    ASSERT_EQ(n, 8);
    As = 0;
    for (int i = 0; i < n; ++i) As += s[i].f * kPiGevuld * s[i].diam * s[i].diam / 4;
    EXPECT_NEAR(As, 0.02 * (180 * 180 - (4 - kPiGevuld) * 100), 1e-9);
    // Corner bars wider than the clear distance.
    EXPECT_EQ(StaalBeton_WapeningKoker(200, 200, 10, 10, 16, 30, 0, 0, 4, 60, 0, 0, s, 16, &n, &melding), 0);
    EXPECT_EQ(melding, 700);
}

TEST_F(FilledHollowSections, TubeWithoutBars) {
    STAALBETONPRFRES r;
    int melding = -1;
    ASSERT_EQ(StaalBeton_BerBuis(200, 10, 355, 30, 500, 30, 16, 0, 1, 0, 0, 1, 0, 0, 1.5, &r, &melding), 1);
    const double di = 180, Aa = kPiGevuld * (200.0 * 200 - di * di) / 4, Ac = kPiGevuld * di * di / 4;
    EXPECT_NEAR(V(r.Aa), Aa, 1e-9);
    EXPECT_EQ(V(r.As), 0);
    EXPECT_NEAR(V(r.Ac), Ac, 1e-9);
    EXPECT_EQ(V(r.Is_y), 0);
    EXPECT_EQ(V(r.Wps_y), 0);
    const double hn = Ac * 20 / (2 * 200 * 20 + 4 * 10 * (2 * 355 - 20));
    EXPECT_NEAR(V(r.hn_y), hn, 1e-9);
    EXPECT_NEAR(V(r.hn_z), hn, 1e-9);
    EXPECT_NEAR(V(r.hE_y), hn / 2 + 50, 1e-9);
    EXPECT_NEAR(V(r.Wpc_y), di * di * di / 6, 1e-6);
    EXPECT_NEAR(V(r.Wpa_y), (8e6 - di * di * di) / 6, 1e-6);
    EXPECT_NEAR(V(r.Wpcn_y), di * hn * hn, 1e-6);
    EXPECT_NEAR(V(r.Wpan_y), 20 * hn * hn, 1e-6);
    const double Ia = kPiGevuld * (1.6e9 - std::pow(di, 4)) / 64, Ic = kPiGevuld * std::pow(di, 4) / 64;
    EXPECT_NEAR(V(r.EI_y) / (210000 * Ia + 0.6 * 13200 * Ic), 1, 1e-12);
    EXPECT_NEAR(V(r.EA) / (210000 * Aa + 0.6 * 13200 * Ac), 1, 1e-12);
    EXPECT_DOUBLE_EQ(V(r.EI_y), V(r.EI_z));
    EXPECT_EQ(V(r.nWap), 0);
    EXPECT_EQ(melding, 0);
    // Much reinforcement: the numerator of hn below 0 gives hn 0, hE = D / 4, no net moduli.
    ASSERT_EQ(StaalBeton_BerBuis(200, 10, 355, 30, 500, 30, 16, 10, 1, 0, 0, 1, 0, 0, 1.5, &r, &melding), 1);
    EXPECT_EQ(V(r.hn_y), 0);
    EXPECT_DOUBLE_EQ(V(r.hE_y), 50);
    EXPECT_NEAR(V(r.Wpsn_y), 0, 1e-6);
    EXPECT_NEAR(V(r.Wpcn_y), 0, 1e-6);
    EXPECT_NEAR(V(r.Wpan_y), 0, 1e-6);
    // Unusable strengths or dimensions.
    EXPECT_EQ(StaalBeton_BerBuis(200, 10, 0, 30, 500, 30, 16, 0, 1, 0, 0, 1, 0, 0, 1.5, &r, &melding), 0);
    EXPECT_EQ(StaalBeton_BerBuis(0, 10, 355, 30, 500, 30, 16, 0, 1, 0, 0, 1, 0, 0, 1.5, &r, &melding), 0);
}

TEST_F(FilledHollowSections, Boxes) {
    STAALBETONPRFRES r;
    int melding = -1;
    // Sharp corners: the rectangle formulas.
    ASSERT_EQ(StaalBeton_BerKoker(300, 200, 10, 0, 0, 355, 30, 500, 30, 16, 0, 1, 0, 0, 0, 0, 1, 0, 0, 1.5, &r,
                                  &melding),
              1);
    EXPECT_NEAR(V(r.Aa), 300.0 * 200 - 280.0 * 180, 1e-6);
    EXPECT_NEAR(V(r.Ac), 280.0 * 180, 1e-6);
    EXPECT_NEAR(V(r.Ia_y), (200 * std::pow(300.0, 3) - 180 * std::pow(280.0, 3)) / 12, 1e-3);
    EXPECT_NEAR(V(r.Ia_z), (300 * std::pow(200.0, 3) - 280 * std::pow(180.0, 3)) / 12, 1e-3);
    EXPECT_LT(V(r.Ia_z), V(r.Ia_y));
    EXPECT_NEAR(V(r.Wpc_y), 180 * 280.0 * 280 / 4, 1e-6);
    EXPECT_NEAR(V(r.Wpa_y), 200 * 300.0 * 300 / 4 - 2.0 / 3 * 1000 - (4 - kPiGevuld) * 100 * 140 - 180 * 280.0 * 280 / 4, 1e-6);
    // A square box gives equal values about both axes; rounded corners take less area.
    ASSERT_EQ(StaalBeton_BerKoker(200, 200, 10, 10, 15, 355, 30, 500, 30, 16, 0, 0, 4, 16, 0, 0, 1, 0, 0, 1.5, &r,
                                  &melding),
              1);
    EXPECT_NEAR(V(r.Ia_y), V(r.Ia_z), 1e-6);
    EXPECT_NEAR(V(r.EI_y), V(r.EI_z), 1e-3);
    EXPECT_NEAR(V(r.Aa), 200.0 * 200 - (4 - kPiGevuld) * 225 - (180.0 * 180 - (4 - kPiGevuld) * 100), 1e-6);
    EXPECT_NEAR(V(r.As), 4 * kPiGevuld * 64, 1e-9);
    EXPECT_EQ(V(r.nWap), 4);
    // The bars' own moments and their distance to the axis: 4 (pi d^4 / 64 + A a^2), a = 52.
    EXPECT_NEAR(V(r.Is_y), 4 * (kPiGevuld * std::pow(16.0, 4) / 64 + kPiGevuld * 64 * 52 * 52), 1e-6);
    // Bars wider than the clear distance fail the calculation with the message.
    EXPECT_EQ(StaalBeton_BerKoker(200, 200, 10, 10, 15, 355, 30, 500, 30, 16, 0, 0, 4, 60, 0, 0, 1, 0, 0, 1.5, &r,
                                  &melding),
              0);
    EXPECT_EQ(melding, 700);
}

TEST_F(FilledHollowSections, EquivalentProfileValues) {
    PROFGEG w;
    std::memset(&w, 0, sizeof w);
    w.h = 200, w.b = 100, w.tw = 8, w.r1 = 8, w.r2 = 12;
    w.excy = 1, w.Sy = 7, w.Sz = 9;
    int melding = -1;
    PROFGEG y = w;
    ASSERT_EQ(StaalBeton_ProfWaardenKoker(&y, 355, 30, 500, 20, 16, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1.5, &melding), 1);
    STAALBETONPRFRES r;
    ASSERT_EQ(StaalBeton_BerKoker(200, 100, 8, 8, 12, 355, 30, 500, 20, 16, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1.5, &r, &melding),
              1);
    EXPECT_FLOAT_EQ(y.a, static_cast<float>(V(r.EA) / 210000));
    EXPECT_FLOAT_EQ(y.Iy, static_cast<float>(V(r.EI_y) / 210000));
    EXPECT_FLOAT_EQ(y.excy, 100.0f);
    EXPECT_FLOAT_EQ(y.excz, 50.0f);
    EXPECT_FLOAT_EQ(y.Wy, y.Iy / 100);
    EXPECT_FLOAT_EQ(y.Wz, y.Iz / 50);
    EXPECT_FLOAT_EQ(y.isy, std::sqrt(y.Iy / y.a));
    EXPECT_FLOAT_EQ(y.a_gemiddeld, static_cast<float>((V(r.Aa) * 78.5 + V(r.Ac) * 24) / 78.5));
    // Marked 'Z': the y and z groups change places.
    PROFGEG z = w;
    z.richting = 'Z';
    ASSERT_EQ(StaalBeton_ProfWaardenKoker(&z, 355, 30, 500, 20, 16, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1.5, &melding), 1);
    EXPECT_FLOAT_EQ(z.Iy, y.Iz);
    EXPECT_FLOAT_EQ(z.excz, y.excy);
    EXPECT_FLOAT_EQ(z.Sy, y.Sz);
    // A tube keeps its extreme-fibre distance about y.
    PROFGEG t;
    std::memset(&t, 0, sizeof t);
    t.h = 200, t.b = 200, t.tw = 10, t.excy = 99;
    ASSERT_EQ(StaalBeton_ProfWaardenBuis(&t, 355, 30, 500, 30, 16, 0, 1, 0, 0, 1, 0, 0, 1.5, &melding), 1);
    EXPECT_FLOAT_EQ(t.excy, 99.0f);
    EXPECT_FLOAT_EQ(t.excz, 100.0f);
    EXPECT_FLOAT_EQ(t.Wy, t.Iy / 100);
    // Failures leave the record.
    PROFGEG f = w;
    EXPECT_EQ(StaalBeton_ProfWaardenKoker(&f, 355, 300, 500, 20, 16, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1.5, &melding), 0);
    EXPECT_EQ(std::memcmp(&f, &w, sizeof w), 0);
}

}  // namespace
