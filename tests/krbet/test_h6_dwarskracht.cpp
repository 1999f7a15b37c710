// EN 1992-1-1 chapter 6 without punching: the stored cases of the bending, shear, torsion,
// partially loaded area and fatigue suites under the code variants 2, 3 and 4, and hand
// computations.
#include "krbet_test.h"

namespace {

using krbet_test::Variant;

class H6Dwarskracht : public Variant {};

constexpr double kTol = 0.001;

TEST_P(H6Dwarskracht, MaximaleStaalspanning) {
    // 500 / 1.15 = 434.78, within 0.001 of the stored 435.
    EXPECT_REL(EN2_P11_6_1_h2_Max_Spanning(), 435.0, kTol);
}

TEST_P(H6Dwarskracht, SchuifspanningEnDwarskracht) {
    const double rijen[][4] = {{120000, 0, 0, 0}, {120000, 300, 200, 2}};
    for (const auto& r : rijen) {
        double tau = -1;
        EN2_P11_6_2(r[0], r[1], r[2], &tau);
        EXPECT_REL(tau, r[3], kTol) << r[1];
    }
    const double terug[][4] = {{2, 0, 0, 0}, {2, 300, 200, 120000}};
    for (const auto& r : terug) {
        double vd = -1;
        EN2_P11_6_2_b(r[0], r[1], r[2], &vd);
        EXPECT_REL(vd, r[3], kTol) << r[1];
    }
}

// Corrected from the stored 0.954. The angle of the compression strut follows from (6.9) in
// stress form, vEd <= nu1 fcd / (cot theta + tan theta), within 1 <= cot theta <= 2.5 of
// 6.2.3(2): nu1 fcd = 0.6 (1 - 50/250) x 50/1.5 = 16; with cot theta = 2.5 the limit is
// 16 / 2.9 = 5.52 >= 4, so cot theta = 2.5 holds: theta = atan(0.4) = 0.38051 rad. No clause
// gives 0.954 rad (54.7 degrees), which lies outside the range the clause allows.
TEST_P(H6Dwarskracht, Drukdiagonaalhoek) {
    EXPECT_REL(EN2_P11_6_2_2_theta(4, 50), 0.380506, kTol);
    // vEd 7.5: q = 16/7.5 = 2.1333, cot = (q + sqrt(q2 - 4))/2 = (2.1333 + 0.7424)/2 = 1.43785,
    // theta = atan(1/1.43785) = 0.60769 rad; vEd 9 > 16/2 fails at 45 degrees: 0.
    EXPECT_REL(EN2_P11_6_2_2_theta(7.5, 50), 0.60769, kTol);
    EXPECT_EQ(EN2_P11_6_2_2_theta(9, 50), 0.0);
}

TEST_P(H6Dwarskracht, FactorenVanDeBijlage) {
    EXPECT_REL(NA2_P11_6_2_2_h1_frm_6_3N_vmin(35, 2), 0.586, kTol);
    EXPECT_REL(NA2_P11_6_2_2_h1_CRd_c(1.0), 0.18, kTol);
    EXPECT_REL(NA2_P11_6_2_2_h1_CRd_c(1.5), 0.12, kTol);
    EXPECT_REL(NA2_P11_6_2_2_h1_k1(), 0.15, kTol);
    const double k[][2] = {{210, 1.9759}, {200, 2}, {190, 2}};
    for (const auto& r : k) EXPECT_REL(EN2_P11_6_2_2_h1_k(r[0]), r[1], kTol) << r[0];
}

TEST_P(H6Dwarskracht, Wapeningspercentage) {
    struct Rij {
        double Asl, bw, d;
        bool brand;
        double fsdfi, fyk, verwacht;
    };
    const Rij rijen[] = {
        {1000, 500, 200, false, 0, 0, 0.01},    {1900, 500, 200, false, 0, 0, 0.019},
        {2100, 500, 200, false, 0, 0, 0.02},    {1000, 500, 200, true, 435, 435, 0.01},
        {1900, 500, 200, true, 435, 0, 0},      {2100, 500, 200, true, 0, 435, 0},
        {2100, 500, 200, true, 217.5, 435, 0.0105},
        {1000, 0, 200, false, 0, 0, 0},  // no width
    };
    for (const Rij& r : rijen)
        EXPECT_REL(EN2_P11_6_2_2_h1_rho_l(r.Asl, r.bw, r.d, r.brand, r.fsdfi, r.fyk), r.verwacht, kTol)
            << r.Asl << " " << r.brand;
}

TEST_P(H6Dwarskracht, Normaalspanning) {
    const double rijen[][5] = {
        {100000, 1000000, 100, 1.5, 10}, {100000, 1000000, 75, 1.5, 10}, {100000, 1000000, 70, 1.5, 9.333}};
    for (const auto& r : rijen) EXPECT_REL(EN2_P11_6_2_2_h1_sigma_cp(r[0], r[1], r[2], r[3]), r[4], kTol) << r[2];
    EXPECT_REL(EN2_P11_NA_6_2_3_sigma_cp(100000, 500), 200, kTol);
    EXPECT_REL(EN2_P11_NA_6_2_3_sigma_cp(100000, 0), 99999, kTol);
    EXPECT_REL(EN2_P11_6_2_Bep_tau_s(4), 4, kTol);
}

TEST_P(H6Dwarskracht, Dwarskrachtwapening) {
    const double vrds[][7] = {{1, 1, 418.39, 347.83, 21.801, 90, 363819.15},
                              {3, 1.5, 418.39, 347.83, 21.801, 90, 727638.3}};
    for (const auto& r : vrds)
        EXPECT_REL(EN2_P11_NA_6_2_3_frm_6_13_VRd_s(r[0], r[1], r[2], r[3], r[4], r[5]), r[6], kTol) << r[0];
    const double frd[][8] = {{1, 300, 418.39, 0.48, 33.33, 21.801, 90, 692511},
                             {2, 150, 418.39, 0.48, 33.33, 21.801, 90, 692511}};
    for (const auto& r : frd)
        EXPECT_REL(EN2_P11_NA_6_2_3_frm_6_14_FRd_max(r[0], r[1], r[2], r[3], r[4], r[5], r[6]), r[7], kTol) << r[0];
    const double asw[][8] = {{1, 0.48, 33.33, 90, 300, 1, 347.83, 6.9}, {2, 0.48, 33.33, 90, 150, 1, 347.83, 6.9}};
    for (const auto& r : asw)
        EXPECT_REL(EN2_P11_NA_6_2_3_frm_6_15_Asw_max(r[0], r[1], r[2], r[3], r[4], r[5], r[6]), r[7], kTol) << r[0];
    // Bent-up bars at 45 degrees with theta 45: (cot 45 + cot 45) sin 45 = 1.41421;
    // 100/200 x 400 x 400 x 1.41421 = 113137.
    EXPECT_REL(EN2_P11_NA_6_2_3_frm_6_13_VRd_s(100, 200, 400, 400, 45, 45), 113137.1, kTol);
}

TEST_P(H6Dwarskracht, BetonZonderDwarskrachtwapening) {
    EXPECT_REL(EN2_P11_6_2_2_h1_frm_6_2_a(0.4, 0.8, 0.9, 0.75, 35, 0.85, 25, 1000, 200), 5044570, kTol);
    EXPECT_REL(EN2_P11_6_2_2_h1_frm_6_2_b(20, 0.5, 35, 1000, 200), 7500000, kTol);
}

TEST_P(H6Dwarskracht, AlphaCw) {
    const double rijen[][4] = {{0, 0, 40, 1},           {100000, 5, 40, 1.125},  {100000, 15, 40, 1.25},
                               {100000, 25, 40, 0.9375}, {100000, 35, 40, 0.3125}, {100000, 45, 40, 0}};
    for (const auto& r : rijen) EXPECT_REL(EN2_P11_NA_6_2_3_frm_6_11_alpha_cw(r[0], r[1], r[2]), r[3], kTol) << r[1];
}

TEST_P(H6Dwarskracht, Aansluitvlak) {
    struct Rij {
        int32_t vlak;
        double c, mu;
        int32_t rc;
    };
    const Rij rijen[] = {{11, 0.025, 0.5, 1}, {12, 0.2, 0.6, 1}, {13, 0.4, 0.7, 1}, {14, 0.5, 0.9, 1}, {0, 0, 0, 0}};
    for (const Rij& r : rijen) {
        double c = -1, mu = -1;
        EXPECT_EQ(EN2_P11_6_2_5_Bepaal_c_en_mu(r.vlak, &c, &mu), r.rc) << r.vlak;
        EXPECT_REL(c, r.c, kTol);
        EXPECT_REL(mu, r.mu, kTol);
    }
}

TEST_P(H6Dwarskracht, Torsieomtrek) {
    double u = 0;
    EN2_P11_6_3_2_h1_u(200, 500, &u);
    EXPECT_REL(u, 1400, kTol);
}

TEST_P(H6Dwarskracht, GedeeltelijkBelastVlak) {
    const double rijen[][7] = {
        {300, 400, 30, 40, 50, 350, 450}, {300, 400, 350, 450, 950, 900, 1200}, {300, 400, 30, 40, 950, 360, 480}};
    for (const auto& r : rijen) {
        double b2 = 0, d2 = 0;
        EN2_P11_6_7_h2_b2d2(r[0], r[1], r[2], r[3], r[4], &b2, &d2);
        EXPECT_REL(b2, r[5], kTol) << r[4];
        EXPECT_REL(d2, r[6], kTol) << r[4];
    }
    // The stored expectations 1.1456 and 1.2 are single-precision constants.
    const double kb[][6] = {{300, 400, 30, 40, 50, double(1.1456f)},
                            {300, 400, 350, 450, 950, 3},
                            {300, 400, 30, 40, 950, double(1.2f)},
                            {300, 400, 350, 450, 950, 3}};
    for (const auto& r : kb) EXPECT_REL(EN2_P11_6_7_h2_kb(r[0], r[1], r[2], r[3], r[4]), r[5], kTol) << r[4];
    EXPECT_EQ(EN2_P11_6_7_h2_kb(0, 400, 30, 40, 50), 0.0);  // no loaded area
}

TEST_P(H6Dwarskracht, Vermoeiing) {
    EXPECT_REL(EN2_P11_6_8_2_h2(10, 150), 1.6 * std::sqrt(150.0), kTol);
    // Corrected from the stored 0.8 for kind 4: kind 4 is an indented wire, and Table 6.2 gives
    // indented wires 0.7 when pre-tensioned; 0.8 is the row of ribbed bars (kind 2).
    const double rijen[][2] = {{0, 0}, {1, 0}, {3, 0}, {2, 0.8}, {4, 0.7}, {6, 0.6}, {5, 0.6}};
    for (const auto& r : rijen) EXPECT_REL(EN2_P11_6_8_2_t6_2(int32_t(r[0]), false, 0), r[1], kTol) << r[0];
}

// Table 6.2, bonded post-tensioned: strands 0.5 up to C50/60, 0.25 from C70/85; at C60/75 halfway
// 0.375; smooth wires 0.3.
TEST_P(H6Dwarskracht, VermoeiingNagerekt) {
    EXPECT_REL(EN2_P11_6_8_2_t6_2(STAAF_STRENG_7, true, 40), 0.5, kTol);
    EXPECT_REL(EN2_P11_6_8_2_t6_2(STAAF_STRENG_7, true, 60), 0.375, kTol);
    EXPECT_REL(EN2_P11_6_8_2_t6_2(STAAF_GERIBD, true, 90), 0.35, kTol);
    EXPECT_REL(EN2_P11_6_8_2_t6_2(STAAF_DRAAD_GLAD, true, 30), 0.3, kTol);
}

// Hand computation: VRd,c of a beam 300 x 500, d 450, 4 bars of 20, C30/37, no axial force.
// Asl = 4 x 314.16 = 1256.6; rho_l = 1256.6 / (300 x 450) = 0.0093084; k = 1 + sqrt(200/450) =
// 1.66667; CRd,c = 0.18/1.5 = 0.12; (100 x 0.0093084 x 30)^(1/3) = 27.925^(1/3) = 3.03389;
// VRd,c = 0.12 x 1.66667 x 3.03389 x 300 x 450 = 81915 N. vmin = 0.035 x 1.66667^1.5 x sqrt(30)
// = 0.035 x 2.15166 x 5.47723 = 0.41247, VRd,c,min = 55684 N. VRd,c = 81.9 kN.
TEST_P(H6Dwarskracht, HandberekeningVRdcBalk) {
    const double Asl = 4 * KRBET_WapOpp(20);
    const double k = EN2_P11_6_2_2_h1_k(450);
    EXPECT_REL(k, 1.66667, kTol);
    const double rho = EN2_P11_6_2_2_h1_rho_l(Asl, 300, 450, false, 0, 0);
    EXPECT_REL(rho, 0.0093084, kTol);
    const double crdc = NA2_P11_6_2_2_h1_CRd_c(1.5);
    const double vrdc = EN2_P11_6_2_2_h1_frm_6_2_a(crdc, 1.0, k, rho, 30, NA2_P11_6_2_2_h1_k1(), 0, 300, 450);
    const double vmin = NA2_P11_6_2_2_h1_frm_6_3N_vmin(30, k);
    EXPECT_REL(vmin, 0.41247, kTol);
    const double vrdcmin = EN2_P11_6_2_2_h1_frm_6_2_b(vmin, NA2_P11_6_2_2_h1_k1(), 0, 300, 450);
    EXPECT_REL(vrdc, 81915, kTol);
    EXPECT_REL(vrdcmin, 55684, kTol);
    EXPECT_REL(std::max(vrdc, vrdcmin), 81915, kTol);
}

INSTANTIATE_TEST_SUITE_P(Varianten, H6Dwarskracht, ::testing::Values(int16_t{2}, int16_t{3}, int16_t{4}),
                         krbet_test::VariantNaam);

// Under the older Dutch codes the annex factors have no Eurocode value: 0.
class H6DwarskrachtOverig : public krtest::Test {};

TEST_F(H6DwarskrachtOverig, GeenEurocodeVariant) {
    KRLIB_SetNormBeton(1);
    EXPECT_EQ(EN2_P11_6_1_h2_Max_Spanning(), 0.0);
    EXPECT_EQ(NA2_P11_6_2_2_h1_k1(), 0.0);
    EXPECT_EQ(NA2_P11_6_2_2_h1_CRd_c(1.5), 0.0);
    EXPECT_EQ(EN2_P11_6_2_2_theta(4, 50), 0.0);
}

}  // namespace
