// Member resistances in fire (EN 1993-1-2 4.2.3): the formulas, flexural buckling of a member,
// Figure 4.2, the interaction of 4.2.3.5 and the layered variants of integrated beams.
#include <cmath>

#include "EN3P12_4.h"
#include "StlAlloc.h"
#include "StlBrandIntLig.h"
#include "brand_test.h"
#include "stl_staaf.h"

namespace {

using brandtest::BrandTest;

TEST_F(BrandTest, ResistanceFormulasAndTheirLimits) {
    EXPECT_FLOAT_EQ(EN3_P12_4_2_3_1_h1_TrekCap(0.5f, 1000.0f, 1.0f, 1.0f), 500.0f);
    // A partial factor of 1e-7 counts as zero. The result is 0, not 500 / 1e-7.
    EXPECT_FLOAT_EQ(EN3_P12_4_2_3_1_h1_TrekCap(0.5f, 1000.0f, 1.0f, 1e-7f), 0.0f);
    // chi x A x ky x fy = 0.5 x 1000 x 0.6 x 235 = 70500.
    EXPECT_FLOAT_EQ(EN3_P12_4_2_3_2_h1_Nb_fi_t_Rd_123(0.5f, 1000.0f, 0.6f, 235.0f, 1.0f), 70500.0f);
    EXPECT_FLOAT_EQ(EN3_P12_4_2_3_2_h1_Nb_fi_t_Rd_123(0.5f, 1000.0f, 0.6f, 235.0f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(EN3_P12_4_2_3_2_h2_lambda_rel_theta(1.0f, 0.6f, 0.3f), std::sqrt(2.0f));
    // A vanishing stiffness factor gives the fixed slenderness 9999. The formula itself would give
    // sqrt(0.6 / 1e-7), about 2449.
    EXPECT_FLOAT_EQ(EN3_P12_4_2_3_2_h2_lambda_rel_theta(1.0f, 0.6f, 1e-7f), 9999.0f);
    EXPECT_FLOAT_EQ(EN3_P12_4_2_3_2_h2_alpha(235.0f), 0.65f);
    // Without a strength, alpha becomes huge rather than infinite, and in the formulas that follow
    // it drives chi towards 0.
    EXPECT_FLOAT_EQ(EN3_P12_4_2_3_2_h2_alpha(0.0f), 1e10f);
    // 0.5 x (1 + 0.65 x 1 + 1) = 1.325.
    EXPECT_FLOAT_EQ(EN3_P12_4_2_3_2_h2_phi_theta(0.65f, 1.0f), 1.325f);
    EXPECT_FLOAT_EQ(EN3_P12_4_2_3_2_h2_chi_fi(1.325f, 1.0f), 1.0f / (1.325f + std::sqrt(1.325f * 1.325f - 1.0f)));
    // phi^2 - lambda^2 not above 1e-6: no resistance.
    EXPECT_FLOAT_EQ(EN3_P12_4_2_3_2_h2_chi_fi(1.0f, 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(EN3_P12_4_2_3_3_h1_MomCap12(0.6f, 100.0f, 1.0f, 1.0f), 60.0f);
    EXPECT_FLOAT_EQ(EN3_P12_4_2_3_4_h4_DwkCap3(0.6f, 100.0f, 1.0f, 0.0f), 0.0f);
    // The capacity is divided by both kappas: 60 / 0.7225 = 83.0, still below the cap of 100. In
    // the next case 60 / 0.35 = 171 is cut off at the cap.
    EXPECT_FLOAT_EQ(EN3_P12_4_2_3_3_h3_frm_4_10_MomCap12_NonUniform(60.0f, 0.85f, 0.85f, 100.0f), 60.0f / 0.7225f);
    EXPECT_FLOAT_EQ(EN3_P12_4_2_3_3_h3_frm_4_10_MomCap12_NonUniform(60.0f, 0.7f, 0.5f, 100.0f), 100.0f);
    // A kappa of 0 gives a small positive value here, whereas formula (4.18) returns exactly 0 for
    // the same input.
    EXPECT_FLOAT_EQ(EN3_P12_4_2_3_3_h3_frm_4_10_MomCap12_NonUniform(60.0f, 0.0f, 1.0f, 100.0f), 0.001f);
    EXPECT_FLOAT_EQ(EN3_P12_4_2_3_4_h2_frm_4_18_MomCap3_NonUniform(0.6f, 100.0f, 1.0f, 1.0f, 0.85f, 1.0f),
                    60.0f / 0.85f);
    EXPECT_FLOAT_EQ(EN3_P12_4_2_3_4_h2_frm_4_18_MomCap3_NonUniform(0.6f, 100.0f, 1.0f, 1.0f, 0.85f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(EN3_P12_4_2_3_3_h4_frm_4_11(0.5f, 1000.0f, 0.6f, 235.0f, 1.0f), 70500.0f);
    EXPECT_FLOAT_EQ(EN3_P12_4_2_3_4_h3_frm_4_19(0.5f, 1000.0f, 0.6f, 235.0f, 0.0f), 0.0f);
}

TEST_F(BrandTest, BucklingChainInFire) {
    float l = 0, a = 0, p = 0, c = 0;
    // Runs slenderness, alpha, phi and chi in one call, each step using the one before. The
    // seventh argument is the local-buckling stress.
    EN3_P12_4_2_3_2_h2(1.0f, 0.6f, 0.3f, 1000.0f, 355.0f, 1000.0f, 0.0f, 1.0f, &l, &a, &p, &c);
    const float lt = std::sqrt(2.0f), at = 0.65f * std::sqrt(235.0f / 355.0f);
    // The numbers are lt = 1.414, at = 0.529 and pt = 1.874, which give a chi of about 0.322.
    const float pt = 0.5f * (1 + at * lt + lt * lt);
    EXPECT_FLOAT_EQ(l, lt);
    EXPECT_FLOAT_EQ(a, at);  // no local-buckling stress: fy
    EXPECT_FLOAT_EQ(p, pt);
    EXPECT_FLOAT_EQ(c, 1.0f / (pt + std::sqrt(pt * pt - lt * lt)));
    // A local-buckling stress of 235 below the yield strength of 355 raises alpha, so chi falls to
    // about 0.302.
    EN3_P12_4_2_3_2_h2(1.0f, 0.6f, 0.3f, 1000.0f, 355.0f, 1000.0f, 235.0f, 1.0f, &l, &a, &p, &c);
    EXPECT_FLOAT_EQ(a, 0.65f);  // the smaller strength
    float kl = 0, ka = 0, kp = 0, kc = 0;
    // Lateral-torsional buckling uses the same formulas but takes no local-buckling stress, so it
    // must repeat the results of the first call and not those of the second.
    EN3_P12_4_2_3_3_h4_en_h5_KipMomVars(1.0f, 0.6f, 0.3f, 355.0f, &kl, &ka, &kp, &kc);
    EXPECT_FLOAT_EQ(kl, lt);
    EXPECT_FLOAT_EQ(kc, 1.0f / (pt + std::sqrt(pt * pt - lt * lt)));
}

TEST_F(BrandTest, FlexuralBucklingOfAMemberInFire) {
    stltest::Staaf staaf("IPE300", 6000.0f);
    ASSERT_EQ(staaf.geladen, 1);
    STR_STAAL& s = staaf.s;
    s.IG.ky_Theta[0] = 0.7f;
    s.IG.kE_Theta[0] = 0.6f;
    s.IG.GammaM_fi_mech = 1.0f;
    // Type 6 makes the buckling length of 3000 below count instead of the member length of 6000.
    // With 6000, Ncr would be a quarter of the expected value.
    s.IG.belcombtype = 6;
    s.KR.KniklengteBijBrand[1] = 3000.0f;  // the fire buckling length counts in the fire combination
    float lambda = 0, Ncr = 0, lr = 0, lt = 0, a = 0, p = 0, c = 0;
    EN3_P12_4_2_3_2_h2_Chi_fi(s.PG, s.PG4, s.MG, &s.IG, &s.KR, 2, 0, &lambda, &Ncr, &lr, &lt, &a, &p, &c);
    // Hand computation with the profile's A and I_z.
    const double A = s.PG[0].a, Iz = s.PG[0].i[1], L = 3000.0, E = 210000.0, fy = 235.0;
    const double iz = std::sqrt(Iz / A), ncr = M_PI * M_PI * E * Iz / (L * L);
    // The slenderness at 20 degrees grows by sqrt(0.7 / 0.6), about 1.08, because stiffness falls
    // faster than strength.
    const double lrel = std::sqrt(A * fy / ncr), lth = lrel * std::sqrt(0.7 / 0.6);
    const double ph = 0.5 * (1.0 + 0.65 * lth + lth * lth), chi = 1.0 / (ph + std::sqrt(ph * ph - lth * lth));
    EXPECT_NEAR(lambda, L / iz, 1e-3);
    EXPECT_NEAR(Ncr, ncr, ncr * 1e-5);
    EXPECT_NEAR(lr, lrel, 1e-5);
    EXPECT_NEAR(lt, lth, 1e-5);
    EXPECT_NEAR(c, chi, 1e-5);
    // Keeps the case in the middle range, so that the agreement above is not reached merely
    // because both values sit at a limit.
    EXPECT_GT(c, 0.3);
    EXPECT_LT(c, 0.9);
}

TEST_F(BrandTest, Figure42EquivalentUniformMomentFactors) {
    stltest::Staaf staaf;
    STR_STAAL& s = staaf.s;
    float MQ = -1, beta = -1, dM = -1;
    // Equal end moments of opposite sign without lateral load: psi = -1.
    s.KR.KR_D[0].msd[0] = 50e6f;
    // Sections 0 and 1 are the two member ends. From 50e6 to -50e6 psi is -1, so beta is 1.8 - 0.7
    // psi = 2.5, and the moment difference is 100e6.
    s.KR.KR_D[1].msd[0] = -50e6f;
    EN3_P12_4_2_3_5_h1_Figuur_4_2(&s.SA, &s.KR, 0.0f, 1, 1, &MQ, &beta, &dM);
    EXPECT_FLOAT_EQ(MQ, 0.0f);
    EXPECT_FLOAT_EQ(beta, 1.8f + 0.7f);
    EXPECT_FLOAT_EQ(dM, 100e6f);
    // Lateral load only: beta_M,Q, 1.4 for a point load, 1.3 for a distributed one.
    s.KR.KR_D[0].msd[0] = s.KR.KR_D[1].msd[0] = 0.0f;
    // The end moments are 0, so this moment at another section comes from lateral load alone and
    // returns as MQ.
    s.KR.KR_D[5].msd[0] = 80e6f;
    s.KR.KR_D[0].Psd[1] = 10e3f;
    EN3_P12_4_2_3_5_h1_Figuur_4_2(&s.SA, &s.KR, 0.0f, 1, 1, &MQ, &beta, &dM);
    EXPECT_FLOAT_EQ(MQ, 80e6f);
    EXPECT_FLOAT_EQ(beta, 1.4f);
    // The point load is still present, so this case also shows that a distributed load decides
    // when both act.
    s.KR.KR_D[0].qsd[1] = 5.0f;
    EN3_P12_4_2_3_5_h1_Figuur_4_2(&s.SA, &s.KR, 0.0f, 1, 1, &MQ, &beta, &dM);
    EXPECT_FLOAT_EQ(beta, 1.3f);
    // No moment at all: 1.0.
    EN3_P12_4_2_3_5_h1_Figuur_4_2(&s.SA, &s.KR, 0.0f, 2, 1, &MQ, &beta, &dM);
    // This call asks for the second axis, which has no moments. Those about the first axis are
    // still set and must not leak in.
    EXPECT_FLOAT_EQ(beta, 1.0f);
}

// Tests the interaction check by itself. The buckling factors and slendernesses, which normally
// come from earlier steps, are filled in by hand in tus, and each test sets the axial force N. The
// check writes its k factors back into tus and adds two entries to the list.
class InteractieTest : public BrandTest {
protected:
    void SetUp() override {
        BrandTest::SetUp();
        STR_STAAL& s = staaf.s;
        s.IG.ky_Theta[0] = 0.6f;
        s.IG.kE_Theta[0] = 0.5f;
        s.IG.GammaM_fi_mech = 1.0f;
        s.KR.KR_D[0].msd[0] = 30e6f;
        s.KR.KR_D[1].msd[0] = -30e6f;
        s.KR.KR_D[0].msd[1] = 4e6f;
        s.KR.KR_D[1].msd[1] = 4e6f;
        // The same 4e6 at both ends and at this section makes Mz uniform, so psi is 1 and beta is
        // 1.8 - 0.7 = 1.1.
        s.KR.KR_D[6].msd[1] = 4e6f;
        tus.chi_y_fi = 0.8f;
        tus.chi_z_fi = 0.4f;
        // This slenderness is the one at 20 degrees, while the one about z is already the fire
        // value. The expectation below therefore converts only the y value.
        tus.lambda_y_T20 = 0.5f;
        tus.lambda_z_theta = 0.8f;
        tus.chi_LT_fi = 0.6f;
    }
    void TearDown() override {
        KRSTL_Init_Uc(&n, &lijst);
        BrandTest::TearDown();
    }
    void Toets() {
        EN3_P12_4_2_3_5_h1_ToetsInteractie(&staaf.s.SA, staaf.s.PG, staaf.s.PG4, staaf.s.MG, &staaf.s.IG, &staaf.s.KR,
                                           &staaf.s.BEL, &tus, &n, &lijst, 1);
    }

    stltest::Staaf staaf{"IPE300", 6000.0f};
    STR_TUSRES_BRAND_INTERACTIE tus{};
    int16_t n = 0;
    STR_UNITY_CHECK* lijst = nullptr;
};

TEST_F(InteractieTest, CompressionAndBendingOfAClass1Section) {
    // Compression is negative. The hand computation uses its absolute value.
    tus.N = -200e3f;
    Toets();
    ASSERT_EQ(n, 2);
    // Hand computation of (4.21a) and (4.21b).
    const float A = staaf.P().a, Wy = staaf.P().wpl[0], Wz = staaf.P().wpl[1], ky = 0.6f, fy = 235.0f, N = 200e3f;
    const float bMy = 1.8f + 0.7f, bMz = 1.1f + 0.0f;  // psi = -1 about y; uniform Mz, no lateral load
    // 0.5 x sqrt(1.2) = 0.548.
    const float lyth = 0.5f * std::sqrt(0.6f / 0.5f);
    // 0.15 x 0.8 x 2.5 - 0.15 = 0.15, well below the limit of 0.9.
    const float muLT = std::min(0.15f * 0.8f * bMy - 0.15f, 0.9f);
    // With bMy = 2.5 the slenderness term drops out: 1.1 + 0.29 = 1.39, which is cut off at 0.8.
    const float muy = std::min((2 * bMy - 5) * lyth + 0.44f * bMy + 0.29f, 0.8f);
    // Here mu is negative: -1.68 x 0.8 + 0.781 - 0.29 = -0.853. The factor kz then rises above 1,
    // so the Mz term is enlarged.
    const float muz = std::min((1.2f * bMz - 3) * 0.8f + 0.71f * bMz - 0.29f, 0.8f);
    const auto R = [&](float chi) { return chi * A * ky * fy; };
    // About 0.90 for kLT, 0.74 for kyf and 1.56 for kz, so none of the three is at a bound of its
    // clamp.
    const float kLT = std::clamp(1 - N * muLT / R(0.4f), 0.0f, 1.0f);
    const float kyf = std::clamp(1 - N * muy / R(0.8f), 0.0f, 3.0f);
    const float kz = std::clamp(1 - N * muz / R(0.4f), 0.0f, 3.0f);
    EXPECT_NEAR(tus.beta_M[0], bMy, 1e-6);
    EXPECT_NEAR(tus.beta_M[1], bMz, 1e-6);
    EXPECT_NEAR(tus.k_y, kyf, 1e-5);
    EXPECT_NEAR(tus.k_z, kz, 1e-5);
    const float t3 = 4e6f * kz / (Wz * ky * fy);
    // The axial term uses 0.4, the smaller of the two buckling factors. The second formula keeps
    // this term and the Mz term, but replaces the factor on My and divides it by chi_LT.
    const float uc1 = N / R(0.4f) + 30e6f * kyf / (Wy * ky * fy) + t3;
    const float uc2 = N / R(0.4f) + 30e6f * kLT / (0.6f * Wy * ky * fy) + t3;
    EXPECT_EQ(lijst[0].norm, 43012);
    EXPECT_EQ(lijst[0].artikel, 44787);
    EXPECT_EQ(lijst[0].formule, 44819);
    EXPECT_EQ(lijst[0].ntusres, 3);
    EXPECT_NEAR(lijst[0].uc, uc1, uc1 * 1e-5);
    EXPECT_EQ(lijst[1].formule, 44820);
    EXPECT_NEAR(lijst[1].uc, uc2, uc2 * 1e-5);
}

TEST_F(InteractieTest, TensionGivesFactorsOfOneAndNoAxialTerm) {
    // Positive is tension. The k factors then stay at 1 and bending is neither reduced nor
    // enlarged by the axial force.
    tus.N = 50e3f;
    Toets();
    ASSERT_EQ(n, 2);
    EXPECT_FLOAT_EQ(tus.k_y, 1.0f);
    EXPECT_FLOAT_EQ(tus.k_z, 1.0f);
    EXPECT_FLOAT_EQ(tus.k_LT, 1.0f);
    EXPECT_FLOAT_EQ(lijst[0].subuc[0], 0.0f);
    // Class 3: the elastic moduli and the formulas (4.21c), (4.21d).
    KRSTL_Init_Uc(&n, &lijst);
    // The class is set for every section from 1 to 7, so the result does not depend on which
    // section the check reads.
    for (int i = 1; i <= 7; ++i) staaf.D(i).ePG_Klasse = 3;
    Toets();
    ASSERT_EQ(n, 2);
    EXPECT_EQ(lijst[0].formule, 44821);
    // The elastic modulus w replaces the plastic wpl, and with k_y = 1 the term is just My over
    // the reduced elastic capacity.
    EXPECT_NEAR(lijst[0].subuc[1], 30e6f / (staaf.P().w[0] * 0.6f * 235.0f), 1e-5);
}

TEST_F(InteractieTest, OtherClassesAddNothing) {
    tus.N = -200e3f;
    // Neither class has an interaction formula here. That is no failure: the list simply stays
    // empty.
    for (int klasse : {0, 5}) {
        for (int i = 1; i <= 7; ++i) staaf.D(i).ePG_Klasse = klasse;
        Toets();
        EXPECT_EQ(n, 0) << klasse;
    }
    // A buckling factor of 0 gives the fire checks' 999, not a division by zero.
    for (int i = 1; i <= 7; ++i) staaf.D(i).ePG_Klasse = 1;
    // The class had to go back to 1 first, since the loop ends with class 5, for which nothing
    // would be added.
    tus.chi_z_fi = 0.0f;
    Toets();
    ASSERT_EQ(n, 2);
    EXPECT_FLOAT_EQ(lijst[0].subuc[0], 999.0f);
    EXPECT_TRUE(std::isfinite(lijst[1].uc));
}

TEST_F(BrandTest, LayeredResistancesSumOverThePlateParts) {
    stltest::Staaf staaf;
    STR_STAAL& s = staaf.s;
    // Without plate parts: nothing to sum.
    EXPECT_FLOAT_EQ(EN3_P12_4_2_3_3_h6_DwkCap12_Gelaagd(s.PG, &s.IG, &s.RES, 1, 2), 0.001f);
    // Without plate parts the tension capacity is exactly 0, whereas the shear capacity above
    // falls back to 0.001.
    EXPECT_FLOAT_EQ(EN3_P12_4_2_3_1_h1_TrekCap_Gelaagd(s.PG, &s.IG, &s.RES, 1, 235.0f, 1.0f, 1.0f), 0.0f);
    ASSERT_EQ(KRSTL_Malloc_BrandIntLig(1, &s.RES.pBrandIntLig), 1);
    STR_VLAK* v = KRSTL_IntLig_GetVlakkenBrandPointer(&s.IG, &s.RES, 1);
    ASSERT_EQ(v, s.RES.pBrandIntLig->TypeDrsn[0].VlakkenBrand_IntLig_Profiel);
    for (int i = 0; i < BRAND_VLAKKEN; ++i) {
        // Each part gets its own area, from 100 for part 0 to 1100 for part 10, so a sum shows
        // which parts were counted.
        v[i].oppervlakte = 100.0f * (i + 1);
        v[i].Brand.fFyd_T20 = 300.0f;
        v[i].Brand.fky_Theta = 0.5f;
    }
    // Replaces the 300 of part 2. Without the lower bound on the area, this part would belong to
    // the tension sum.
    v[2].oppervlakte = 0.0005f;  // too small to count
    // Tension: the parts that are no web parts (0, 1, 3, 9; never 10).
    const float A = 100 + 200 + 400 + 1000;
    // The strength passed in, 235, is used and not the 300 stored in the parts: 0.5 x 1700 x 235 =
    // 199750.
    EXPECT_FLOAT_EQ(EN3_P12_4_2_3_1_h1_TrekCap_Gelaagd(s.PG, &s.IG, &s.RES, 1, 235.0f, 1.0f, 1.0f),
                    0.5f * A * 235.0f);
    // Buckling of the top (part 9) and of the bottom (parts 0 and 1).
    EXPECT_FLOAT_EQ(EN3_P12_4_2_3_2_h1_Nb_fi_t_Rd_123_Gelaagd(s.PG, &s.IG, &s.RES, 1, 1, 0.5f, 235.0f, 1.0f),
                    0.5f * 1000 * 0.5f * 235.0f);
    // Side 2 takes parts 0 and 1 only: chi 0.5 x 300 x ky 0.5 x 235 = 17625.
    EXPECT_FLOAT_EQ(EN3_P12_4_2_3_2_h1_Nb_fi_t_Rd_123_Gelaagd(s.PG, &s.IG, &s.RES, 1, 2, 0.5f, 235.0f, 1.0f),
                    0.5f * 300 * 0.5f * 235.0f);
    // Shear in z: the web parts 4 to 8, each share kept in its part.
    const float web = 500 + 600 + 700 + 800 + 900;
    // Shear does use the strength stored in each part: 3500 x 300 x 0.5 / sqrt(3), about 303109.
    // The sum is in float, hence the wide tolerance.
    EXPECT_NEAR(EN3_P12_4_2_3_3_h6_DwkCap12_Gelaagd(s.PG, &s.IG, &s.RES, 1, 2), web * 300 * 0.5f / std::sqrt(3.0f),
                1.0);
    EXPECT_NEAR(v[4].Brand.fVRud, 500 * 300 * 0.5f / std::sqrt(3.0f), 1e-2);
    EXPECT_FLOAT_EQ(v[0].Brand.fVRud, 0.0f);
    // A profile without Dividared data has no layered moment capacity.
    EXPECT_FLOAT_EQ(EN3_P12_4_2_3_3_h1_MomCap12_Gelaagd(s.PG, &s.IG, &s.KR, &s.RES, 1, 1e8f, 1.0f, 1.0f), 0.0f);
    // The test allocated these tables itself and also releases them.
    KRSTL_Free_BrandIntLig(&s.RES.pBrandIntLig);
}

TEST_F(BrandTest, ElasticShearStressOfTheWebParts) {
    for (int vlak : {0, 1, 2, 3, 9, 10}) EXPECT_FLOAT_EQ(KRSTL_TauElastisch(vlak, 300, 20, 20, 100, 85, 16), 0.0f);
    // The highest web quarter: from the top plate down a quarter of the web.
    const float hw = 260, z1 = 20, z2 = hw / 4 + 20;
    // A parabola over the height of 300, zero at top and bottom, with its peak of 100 at 150. At
    // 20 it gives 24.9 and at 85 it gives 81.2, so the part gets the mean of its two edges, about
    // 53.1.
    const auto tau = [](float z) { return 4 * 100 * (z / 300) * (1 - z / 300); };
    EXPECT_FLOAT_EQ(KRSTL_TauElastisch(8, 300, 20, 20, 100, 85, 16), (tau(z2) + tau(z1)) / 2);
    EXPECT_EQ(KRSTL_IntLig_IsVlakBrandActief(10, 0), 0);
    EXPECT_EQ(KRSTL_IntLig_IsVlakBrandActief(2, 0), 0);
    EXPECT_EQ(KRSTL_IntLig_IsVlakBrandVoorLijf(4), 1);
    EXPECT_EQ(KRSTL_IntLig_IsVlakBrandVoorLijf(9), 0);
}

}  // namespace
