/*
 * Checks steel design helpers against Eurocode 3 values: buckling curves, bow imperfections, weld
 * throats, effective plate widths and release numbers. The tests call the library functions
 * directly with plain section numbers and compare the results with table entries or with formulas
 * worked out in the test itself. Results come back as a return value or through output pointers,
 * so a test that reuses its output variables also sees what an earlier call left in them. The
 * steel code set through KRLIB_SetNormStaal is state outside the arguments and changes what the
 * same call returns.
 */
#include <algorithm>
#include <cmath>

#include "EN3P11_631.h"
#include "EN3P18.h"
#include "KRSTL.h"
#include "plat_krprf.h"
#include "stl_test.h"

namespace {

class BucklingCurvesTest : public stltest::StlTest {};

TEST_F(BucklingCurvesTest, CurvesOfTable6_2) {
    struct Case {
        const char* what;
        int32_t grade;
        int16_t type;
        int32_t gewalst, warm, zwaar;
        float h, b, tw, tf;
        int32_t y, z;
    } cases[] = {
        {"rolled H, h/b 1, tf 20, S355", 3, 7, 1, 1, 0, 300, 300, 11, 20, 2, 3},
        {"the same in S460", 5, 7, 1, 1, 0, 300, 300, 11, 20, 1, 1},
        {"rolled H, tf 110", 3, 7, 1, 1, 0, 300, 300, 11, 110, 4, 4},
        {"rolled H, tf 110, S460", 5, 7, 1, 1, 0, 300, 300, 11, 110, 3, 3},
        {"rolled I, h/b 2", 1, 4, 1, 1, 0, 300, 150, 7.1f, 10.7f, 1, 2},
        {"rolled I, h/b 2, S460", 5, 4, 1, 1, 0, 300, 150, 7.1f, 10.7f, 0, 0},
        {"rolled I, h/b 2, tf 50", 1, 4, 1, 1, 0, 600, 300, 20, 50, 2, 3},
        {"rolled I, h/b 2, tf 50, S460", 5, 4, 1, 1, 0, 600, 300, 20, 50, 1, 1},
        {"rolled I, h/b 2, tf 120, S460", 5, 4, 1, 1, 0, 600, 300, 20, 120, 1, 2},
        {"welded I, tf 30", 1, 4, 2, 1, 0, 600, 300, 10, 30, 2, 3},
        {"welded I, tf 50", 1, 4, 2, 1, 0, 600, 300, 10, 50, 3, 4},
        {"welded castellated", 1, 22, 2, 1, 0, 450, 150, 7, 11, 3, 3},
        {"box, hot-finished", 1, 12, 1, 1, 0, 200, 100, 8, 8, 1, 1},
        {"box, hot-finished, S460", 5, 12, 1, 1, 0, 200, 100, 8, 8, 0, 0},
        {"box, cold-formed", 1, 12, 1, 2, 0, 200, 100, 8, 8, 3, 3},
        {"welded box with heavy welds and thick walls", 1, 12, 2, 1, 1, 400, 400, 20, 20, 3, 3},
        {"welded box without heavy welds", 1, 12, 2, 1, 0, 400, 400, 20, 20, 2, 2},
        {"welded box with heavy welds, slender flange", 1, 12, 2, 1, 1, 400, 400, 20, 10, 2, 2},
        {"circular hollow section, hot-finished", 3, 11, 1, 1, 0, 168.3f, 168.3f, 8, 8, 1, 1},
        {"angle", 1, 10, 1, 1, 0, 100, 100, 10, 10, 2, 2},
        {"channel", 1, 5, 1, 1, 0, 200, 75, 8.5f, 11.5f, 3, 3},
        {"tee", 1, 9, 1, 1, 0, 100, 100, 11, 11, 3, 3},
        {"flat", 1, 15, 1, 1, 0, 10, 200, 200, 10, 3, 3},
        {"rectangle b*h", 1, 2, 1, 1, 0, 400, 200, 200, 400, 3, 3},
        {"sheet pile", 1, 101, 1, 1, 0, 400, 600, 10, 10, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The second argument selects the axis, 1 for y and 2 for z. For a welded box with heavy
        // welds the plate ratios decide: 400/20 = 20 is below 30 and gives curve c, while a 10 mm
        // flange gives 400/10 = 40 and stays on b.
        EXPECT_EQ(EN3_P11_6_3_1_3_h2(c.grade, 1, c.type, c.gewalst, c.warm, 0, c.zwaar, c.h, c.b, c.tw, c.tf), c.y);
        EXPECT_EQ(EN3_P11_6_3_1_3_h2(c.grade, 2, c.type, c.gewalst, c.warm, 0, c.zwaar, c.h, c.b, c.tw, c.tf), c.z);
    }
}

TEST_F(BucklingCurvesTest, BowImperfectionForASecondOrderAnalysis) {
    // IPE 300, S235, about y over 6 m: curve a.
    const double A = 5381, Wpl = 628400, I = 8.356e7, fy = 235, E = 210000, L = 6000;
    // Relative slenderness sqrt(A fy / Ncr), with 9.869605 for pi squared: 1265 kN over 4811 kN
    // gives 0.513.
    const double l = std::sqrt(A * fy / (9.869605 * E * I / (L * L)));
    // The member is the same in each call, so results differ through the selected code and through
    // what the outputs held before.
    const auto bereken = [&](float* alpha, float* lambda, float* e0) {
        KRSTL_BepaalImperfectiesTweedeOrde("IPE300", 4, 1, 1, 1, 300, 150, 7.1f, 10.7f, 15, A, Wpl, I, 1, fy, 1.0f, E,
                                           L, L, 1, alpha, lambda, e0);
    };
    float alpha = -1, lambda = -1, e0 = -1;
    bereken(&alpha, &lambda, &e0);
    EXPECT_FLOAT_EQ(alpha, 0.21f);
    EXPECT_NEAR(lambda, l, 1e-5);
    // fy cancels, which leaves 0.21 x 0.313 x 628400 / 5381 = 7.67 mm.
    EXPECT_NEAR(e0, 0.21 * (l - 0.2) * (Wpl * fy) / (A * fy), 1e-4) << "Dutch annex formula NB.20";

    KRLIB_SetNormStaal(4);
    bereken(&alpha, &lambda, &e0);
    EXPECT_NEAR(e0, L / 300, 1e-4) << "e0/L of Table 5.1, curve a, elastic";
    KRLIB_SetNormStaal(1);
    // Reset to -1 because values left by the previous call would hide whether this code writes the
    // outputs. The last code does write them, replacing -1 by 0.
    alpha = lambda = e0 = -1;
    bereken(&alpha, &lambda, &e0);
    EXPECT_FLOAT_EQ(e0, -1.0f) << "the older codes leave the outputs";
    KRLIB_SetNormStaal(0);
    bereken(&alpha, &lambda, &e0);
    EXPECT_FLOAT_EQ(alpha, 0.0f);
    EXPECT_FLOAT_EQ(e0, 0.0f);
}

TEST_F(BucklingCurvesTest, RequiredThroatOfTheWeldsOfABeamEnd) {
    const double N = 100e3, V = 50e3, M = 50e6, hw = 278.6, b = 150, h = 289.3, fu = 360, bw = 0.8, g = 1.25;
    const double tf = 10.7, tw = 7.1, w2 = std::sqrt(2.0);
    const double A = 2 * (2 * tf * b + tw * hw);
    // Share of N carried by both flanges, about 61.9 kN; the web takes the other 38.1 kN. The
    // factor 2 in A cancels against the one here.
    const double Nf = 2 * 2 * tf * b * N / A;
    // Two fillets of length b carry M/h + Nf/2 = 203.8 kN. The combined stress criterion asks for
    // 2.67 mm and the 0.9 fu limit on normal stress for 1.85 mm, so the first governs.
    const double flens = std::max((2 * M / h + Nf) * bw * g / (w2 * 2 * b * fu), (0.5 * Nf + M / h) * g / (w2 * 2 * 0.9 * b * fu));
    const double Nw = 2 * tw * hw * N / A;
    // Shear enters the combined stress alone, which governs with 0.51 mm.
    const double lijf = std::max(bw * g / fu * std::sqrt(4 * std::pow(Nw / (2 * w2 * hw), 2) + 3 * std::pow(V / (2 * hw), 2)),
                                 Nw * g / (w2 * 2 * 0.9 * hw * fu));
    const auto a = [&](int32_t soort, int32_t groep, int16_t type) {
        return EN3_P18_4_5_3_2_h6_frm_4_1_BepMinBenLasdikte(soort, groep, type, N, V, M, hw, b, h, fu, bw, g, tf, tw);
    };
    EXPECT_NEAR(a(3, 5, PRF_IPE), flens, 1e-4);
    EXPECT_NEAR(a(3, 4, PRF_IPE), lijf, 1e-4);
    EXPECT_LT(a(1, 5, PRF_KOKER), 9999.0f) << "a box with one weld per flange";
    EXPECT_FLOAT_EQ(a(1, 5, PRF_IPE), 9999.0f);
    EXPECT_FLOAT_EQ(a(2, 5, PRF_IPE), 9999.0f);
    EXPECT_FLOAT_EQ(a(3, 5, PRF_HOEK), 9999.0f);
    EXPECT_FLOAT_EQ(a(3, 6, PRF_IPE), 9999.0f);
}

TEST_F(BucklingCurvesTest, EffectiveWidthOfAPlateWeldedToAFlange) {
    float beff = 0, nodig = 0, k = 0;
    int32_t status = -1;
    EN3_P18_4_10_h1_beff(PRF_IPE, 1, 7.1f, 10.7f, 150, 15, 5, 235, 15, 235, 360, 150, &beff, &nodig, &status, &k);
    EXPECT_FLOAT_EQ(k, 10.7f / 15);
    // Web, twice the 15 mm root radius and 7 k tf: 7.1 + 30 + 53.4 = 90.5 mm, below the required
    // 97.9 mm, hence status 1.
    EXPECT_NEAR(beff, 7.1 + 30 + 7 * (10.7 / 15) * 10.7, 1e-3);
    EXPECT_EQ(status, 1) << "beff below (fyp / fup) bp";
    EXPECT_NEAR(nodig, 235.0 / 360 * 150, 1e-3);
    EN3_P18_4_10_h1_beff(PRF_IPE, 1, 7.1f, 10.7f, 150, 15, 5, 235, 15, 235, 360, 60, &beff, &nodig, &status, &k);
    EXPECT_FLOAT_EQ(beff, 60.0f) << "at most the plate width";
    EXPECT_EQ(status, 0);

    EN3_P18_4_10_h1_beff(PRF_KOKER, 1, 10, 10, 200, 0, 0, 355, 8, 355, 510, 150, &beff, &nodig, &status, &k);
    // For a box: 10 / (200/10) x (355 x 10) / (355 x 8) x 150 = 93.75 mm; k has no part in it and
    // is returned as 0.
    EXPECT_FLOAT_EQ(beff, 93.75f);
    EXPECT_FLOAT_EQ(k, 0.0f);
    EXPECT_TRUE(Boxes().empty());

    // An unsupported section type must overwrite the outputs, since beff still holds 93.75 from
    // the box.
    EN3_P18_4_10_h1_beff(PRF_HOEK, 1, 10, 10, 100, 0, 0, 235, 10, 235, 360, 100, &beff, &nodig, &status, &k);
    EXPECT_EQ(status, 2);
    EXPECT_FLOAT_EQ(beff, 0.0f);
    EXPECT_FLOAT_EQ(nodig, 0.0f);
    EXPECT_EQ(Warnings("Unknown section type"), 1);
}

TEST_F(BucklingCurvesTest, ReleaseOfTheProfileLibrary) {
    // Compared with what the profile library reports itself, whereas the two numbers below are
    // fixed and must change together with a release.
    EXPECT_FLOAT_EQ(Rel_Info_KRSTL_2_KRPRF(), static_cast<float>(Rel_Info_KRPRF()));
    EXPECT_FLOAT_EQ(Rel_Info_KRSTL(), 5.91f);
    EXPECT_EQ(KRSTL_MSVS_CheckVersie(), 17);
}

}  // namespace
