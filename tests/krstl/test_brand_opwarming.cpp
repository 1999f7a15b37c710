// Steel temperature in fire against hand computations of EN 1993-1-2 4.2.5 under the standard
// fire curve, and the searches built on it.
#include <cmath>

#include "brand_iso.h"
#include "brand_test.h"
#include "stlbrand.h"

namespace {

using brandtest::BrandTest;
using brandtest::VasteBekleding;

// HE 200 A, published values: A = 53.83 cm2, perimeter 1.136 m2/m, box perimeter 2 (b + h) =
// 2 (0.200 + 0.190) = 0.780 m.
constexpr double kA = 53.83e-4;
constexpr double kPi = 1.136 / kA;      // A_m/V heated on four sides [1/m]
constexpr double kPiBox = 0.780 / kA;   // [A_m/V]_b and the board's A_p/V [1/m]

// EN 1991-1-2 (3.4), the standard curve.
double Gas(double tMin) { return 20.0 + 345.0 * std::log10(8.0 * tMin + 1.0); }

// EN 1993-1-2 (3.2a) to (3.2d).
double Ca(double theta) {
    if (theta < 600.0) return 425.0 + 0.773 * theta - 1.69e-3 * theta * theta + 2.22e-6 * theta * theta * theta;
    if (theta < 735.0) return 666.0 + 13002.0 / (738.0 - theta);
    if (theta < 900.0) return 545.0 + 17820.0 / (theta - 731.0);
    return 650.0;
}

// Hand computation of 4.2.5.1 with the shadow factor 0.9 [A_m/V]_b / [A_m/V] of an I-section in
// a nominal fire: steps of dt seconds, each with the gas temperature at its end.
double Onbeschermd(double duurMin, double dt) {
    const int n = static_cast<int>(std::lround(duurMin * 60.0 / dt));
    const double ksh = 0.9 * kPiBox / kPi;
    double theta = 20.0;
    for (int i = 1; i <= n; ++i) {
        const double g = Gas(i * dt / 60.0);
        const double hc = 25.0 * (g - theta);  // alpha_c = 25 W/(m2 K)
        const double hr = 1.0 * 0.7 * 1.0 * 5.67e-8 * (std::pow(g + 273.0, 4) - std::pow(theta + 273.0, 4));
        theta += ksh * kPi / (Ca(theta) * 7850.0) * (hc + hr) * dt;
    }
    return theta;
}

// Hand computation of 4.2.5.2 for a board of conductivity lambda, density rho and specific heat
// c, d_p thick, on A_p/V = kPiBox.
double Beschermd(double duurMin, double dt, double dp, double lambda, double rho, double c) {
    const int n = static_cast<int>(std::lround(duurMin * 60.0 / dt));
    double theta = 20.0;
    for (int i = 1; i <= n; ++i) {
        const double t = i * dt / 60.0;
        const double g = Gas(t), dg = g - Gas(t - dt / 60.0);
        const double phi = c * rho / (Ca(theta) * 7850.0) * dp * kPiBox;
        double d = lambda * kPiBox / (dp * Ca(theta) * 7850.0) * (g - theta) / (1.0 + phi / 3.0) * dt -
                   (std::exp(phi / 10.0) - 1.0) * dg;
        if (d < 0.0) d = 0.0;  // 4.2.5.2(2): no fall while the gas heats
        theta += d;
    }
    return theta;
}

struct Uitkomst {
    double theta, lambda, ksh;
    int32_t error;
};

Uitkomst Staal(double duur, double stap, const STR_ISOGEGEVENS_V1_en_V2* iso = nullptr, double dikte = 0.0,
               int32_t bekleed = 0) {
    STR_BRAND_RESULTATEN_COMBINATIE res{};
    double ksh = -1.0;
    int32_t error = -1;
    KRSTL_Brand_Bereken_Staaltemperatuur(1, 1, 0, 1, bekleed, 0, nullptr, bekleed ? kPiBox : kPi, kPiBox, 1.0, stap,
                                         duur, iso, dikte, &res, &ksh, &error);
    return {res.TempConstant.theta_a, res.TempConstant.lambda_ef, ksh, error};
}

TEST_F(BrandTest, UnprotectedHE200AFollowsTheHandComputation) {
    for (double duur : {15.0, 30.0, 60.0}) {
        SCOPED_TRACE(duur);
        const Uitkomst u = Staal(duur, 5.0);
        EXPECT_NEAR(u.theta, Onbeschermd(duur, 5.0), 1e-9);
        EXPECT_NEAR(u.ksh, 0.9 * kPiBox / kPi, 1e-12);
        EXPECT_EQ(u.error, 0);
    }
    EXPECT_NEAR(Staal(15.0, 5.0).theta, 623.3, 0.1);
    EXPECT_NEAR(Staal(30.0, 5.0).theta, 803.1, 0.1);
    EXPECT_NEAR(Staal(60.0, 5.0).theta, 940.0, 0.1);
}

TEST_F(BrandTest, ProtectedHE200AWithABoardFollowsTheHandComputation) {
    const VasteBekleding plaat(0.2, 800.0, 1200.0);
    for (double duur : {30.0, 60.0, 120.0}) {
        SCOPED_TRACE(duur);
        const Uitkomst u = Staal(duur, 5.0, &plaat.iso, 0.02, 1);
        EXPECT_NEAR(u.theta, Beschermd(duur, 5.0, 0.02, 0.2, 800.0, 1200.0), 1e-9);
        EXPECT_DOUBLE_EQ(u.lambda, 0.2);
    }
    EXPECT_NEAR(Staal(60.0, 5.0, &plaat.iso, 0.02, 1).theta, 502.9, 0.1);
}

TEST_F(BrandTest, TheWholeDurationIsIntegrated) {
    // 30 minutes unprotected with a requested step of 10 s: 360 steps of 5 s, the last at 30 min.
    const double theta = Staal(30.0, 10.0).theta;
    EXPECT_NEAR(theta, Onbeschermd(30.0, 5.0), 1e-9);
    EXPECT_GT(theta - Onbeschermd(30.0 - 5.0 / 60.0, 5.0), 0.5);
    // A duration of one step still heats for that step.
    const double kort = Staal(0.05, 10.0).theta;
    EXPECT_NEAR(kort, Onbeschermd(0.05, 3.0), 1e-9);
    EXPECT_GT(kort, 20.0);
}

TEST_F(BrandTest, HistoryAtEqualOutputTimes) {
    const VasteBekleding plaat(0.2, 800.0, 1200.0);
    double waarden[10];
    // D = 360 s, B = 12 steps of 30 s per interval, N = 120.
    EXPECT_EQ(KRSTL_Brand_Bereken_StaaltemperatuurCurve(1, 1, 0, 1, 1, kPiBox, kPiBox, 1.0, 30.0, 60.0, 500.0,
                                                        &plaat.iso, 0.02, 10, waarden),
              120);
    EXPECT_DOUBLE_EQ(waarden[0], 20.0);
    for (int k = 1; k < 10; ++k) EXPECT_NEAR(waarden[k], Beschermd(6.0 * k, 30.0, 0.02, 0.2, 800.0, 1200.0), 1e-9) << k;
    EXPECT_NEAR(waarden[9], Staal(54.0, 30.0, &plaat.iso, 0.02, 1).theta, 1e-9);
}

TEST_F(BrandTest, StepRoutesOfTheCovers) {
    // A cover below 1e-6 m counts as none.
    const VasteBekleding plaat(0.2, 800.0, 1200.0);
    EXPECT_NEAR(KRSTL_Brand_Bep_ToenameStaalTemp(1, 1, 0, 1, 1, kPi, kPiBox, 1.0, 5.0, 10.0, 300.0, &plaat.iso, 5e-7,
                                                 0.2, nullptr),
                KRSTL_Brand_Bep_ToenameStaalTemp(1, 1, 0, 1, 0, kPi, kPiBox, 1.0, 5.0, 10.0, 300.0, nullptr, 0.0, 0.0,
                                                 nullptr),
                1e-12);
    // Sprayed and paint take formula (4.27) as the board does; no cover kind heats at once; an
    // unknown kind is reported.
    VasteBekleding verf(0.2, 800.0, 1200.0, BRAND_BEKLEDING_VERF);
    const double bord = KRSTL_Brand_Bep_ToenameStaalTemp(1, 1, 0, 1, 1, kPiBox, kPiBox, 1.0, 5.0, 10.0, 300.0,
                                                         &plaat.iso, 0.02, 0.2, nullptr);
    EXPECT_DOUBLE_EQ(KRSTL_Brand_Bep_ToenameStaalTemp(1, 1, 0, 1, 1, kPiBox, kPiBox, 1.0, 5.0, 10.0, 300.0, &verf.iso,
                                                      0.02, 0.2, nullptr),
                     bord);
    verf.iso.eBeklType = BRAND_BEKLEDING_NVT;
    EXPECT_DOUBLE_EQ(KRSTL_Brand_Bep_ToenameStaalTemp(1, 1, 0, 1, 1, kPiBox, kPiBox, 1.0, 5.0, 10.0, 300.0, &verf.iso,
                                                      0.02, 0.2, nullptr),
                     1200.0);
    verf.iso.eBeklType = 7;
    EXPECT_DOUBLE_EQ(KRSTL_Brand_Bep_ToenameStaalTemp(1, 1, 0, 1, 1, kPiBox, kPiBox, 1.0, 5.0, 10.0, 300.0, &verf.iso,
                                                      0.02, 0.2, nullptr),
                     1200.0);
    EXPECT_EQ(Waarschuwingen("Unknown fire cover material"), 1);
    // Steel hotter than the gas cools, but never below 0 in one step.
    EXPECT_DOUBLE_EQ(KRSTL_Brand_Bep_ToenameStaalTemp(1, 1, 0, 1, 0, kPi, kPiBox, 1.0, 5.0, 1.0, 900.0, nullptr, 0.0,
                                                      0.0, nullptr),
                     0.0);
}

TEST_F(BrandTest, UnprotectedStepTakesAtLeastTen) {
    double ksh = 0.0;
    const double stijging = EN3_P12_4_2_5_1_h1(1, 1, 0, 1, 10.0, 300.0, 5.0, 5.0, 5.0, 1.0, &ksh);
    EXPECT_DOUBLE_EQ(ksh, 0.9 * 5.0 / 10.0);
    const double g = Gas(10.0);
    const double h = 25.0 * (g - 300.0) + 0.7 * 5.67e-8 * (std::pow(g + 273.0, 4) - std::pow(573.0, 4));
    EXPECT_NEAR(stijging, ksh * 10.0 / (Ca(300.0) * 7850.0) * h * 5.0, 1e-12);
}

TEST_F(BrandTest, ProtectedStepWithAnUnknownCurveIsReported) {
    const VasteBekleding plaat(0.2, 800.0, 1200.0);
    EN3_P12_4_2_5_2_h1(9, 10.0, 300.0, 30.0, kPiBox, 10.0, &plaat.iso, 0.02, 0.2);
    EXPECT_EQ(Waarschuwingen("Unknown fire curve"), 1);
    KRLIB_SetNormStaal_isUnitTesting(true);
    EN3_P12_4_2_5_2_h1(9, 10.0, 300.0, 30.0, kPiBox, 10.0, &plaat.iso, 0.02, 0.2);
    EXPECT_EQ(Waarschuwingen("Unknown fire curve"), 1);
}

TEST_F(BrandTest, ACoverWithoutConductivityIsRefused) {
    // A version-2 material, and a version-1 material without tables, give no conductivity: the
    // steel would gain no heat. The calculation is refused and the steel taken at 1200 C.
    VasteBekleding plaat(0.2, 800.0, 1200.0);
    plaat.iso.eBrandVersie = BRAND_VERSIE_V2;
    Uitkomst u = Staal(60.0, 5.0, &plaat.iso, 0.02, 1);
    EXPECT_EQ(u.error, BRAND_FOUT_GEEN_LAMBDA);
    EXPECT_DOUBLE_EQ(u.theta, 1200.0);
    plaat.iso.eBrandVersie = BRAND_VERSIE_V1;
    plaat.iso.v1.nDikte = 0;
    u = Staal(60.0, 5.0, &plaat.iso, 0.02, 1);
    EXPECT_EQ(u.error, BRAND_FOUT_GEEN_LAMBDA);
    double waarden[4];
    EXPECT_EQ(KRSTL_Brand_Bereken_StaaltemperatuurCurve(1, 1, 0, 1, 1, kPiBox, kPiBox, 1.0, 30.0, 60.0, 500.0,
                                                        &plaat.iso, 0.02, 4, waarden),
              0);
    EXPECT_EQ(Waarschuwingen("Fire cover without conductivity"), 3);
}

TEST_F(BrandTest, OlderCodeHeatsPast1200AtOnce) {
    KRLIB_SetNormStaal(1);
    EXPECT_DOUBLE_EQ(Staal(30.0, 5.0).theta, 1200.0);
    double waarden[3];
    EXPECT_EQ(KRSTL_Brand_Bereken_StaaltemperatuurCurve(1, 1, 0, 1, 0, kPi, kPiBox, 1.0, 5.0, 30.0, 20.0, nullptr,
                                                        0.0, 3, waarden),
              0);
}

TEST_F(BrandTest, LayeredRouteWithoutTablesReportsItsError) {
    STR_PROFIEL_GEG pg{};
    STR_BRAND_RESULTATEN_COMBINATIE res{};
    res.TempConstant.theta_a = 123.0;
    double ksh = 0;
    int32_t error = 0;
    KRSTL_Brand_Bereken_Staaltemperatuur(1, 1, 0, 1, 0, 1, &pg, kPi, kPiBox, 1.0, 5.0, 30.0, nullptr, 0.0, &res, &ksh,
                                         &error);
    EXPECT_EQ(error, BRAND_FOUT_GEEN_TABELDATA);
    EXPECT_DOUBLE_EQ(res.TempConstant.theta_a, 123.0);
}

double Brandwerendheid(double kritiek, int32_t bekleed = 0, const STR_ISOGEGEVENS_V1_en_V2* iso = nullptr,
                       double dikte = 0.0) {
    return KRSTL_Brand_Bereken_Brandwerendheid(1, 1, 0, 1, bekleed, 0, nullptr, bekleed ? kPiBox : kPi, kPiBox, 1.0,
                                               bekleed ? 30.0 : 5.0, kritiek, iso, dikte);
}

TEST_F(BrandTest, FireResistanceIsTheTimeAtTheCriticalTemperature) {
    const double t = Brandwerendheid(550.0);
    EXPECT_GT(t, 1.0);
    EXPECT_LT(t, 15.0);
    EXPECT_NEAR(Staal(t, 5.0).theta, 550.0, 0.1);

    const VasteBekleding plaat(0.2, 800.0, 1200.0);
    const double tb = Brandwerendheid(550.0, 1, &plaat.iso, 0.02);
    EXPECT_NEAR(Staal(tb, 30.0, &plaat.iso, 0.02, 1).theta, 550.0, 0.1);

    EXPECT_DOUBLE_EQ(Brandwerendheid(0.0), 0.0);
    // Never reached within 800 minutes (the steel stays at most 1200 C).
    EXPECT_DOUBLE_EQ(Brandwerendheid(1250.0), 800.0);
    // Already passed at the first minute: no resistance, not the last time.
    EXPECT_DOUBLE_EQ(KRSTL_Brand_Bereken_Tijd(1, 1, 0, 1, 0, 0, nullptr, 500.0, 500.0, 1.0, 5.0, 30.0, 30.0, 1.0,
                                              800.0, nullptr, 0.0),
                     0.0);
}

TEST_F(BrandTest, MinimumThicknessGivesTheRequiredResistance) {
    const VasteBekleding plaat(0.2, 800.0, 1200.0);
    const double d = KRSTL_Brand_Bereken_Minimale_Dikte_m(1, 1, 0, 1, 0, nullptr, kPiBox, kPiBox, 1.0, 30.0, 60.0,
                                                          550.0, 0.005, 0.06, &plaat.iso);
    ASSERT_GT(d, 0.005);
    ASSERT_LT(d, 0.06);
    EXPECT_NEAR(Brandwerendheid(550.0, 1, &plaat.iso, d), 60.0, 1.0 / 60.0);
    // No thickness between the two gives the resistance.
    EXPECT_DOUBLE_EQ(KRSTL_Brand_Bereken_Minimale_Dikte_m(1, 1, 0, 1, 0, nullptr, kPiBox, kPiBox, 1.0, 30.0, 600.0,
                                                          550.0, 0.005, 0.01, &plaat.iso),
                     0.0);
}

}  // namespace
