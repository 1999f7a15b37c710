// EN 1993-1-5: buckling factors, reduction factors, effective widths, Figure 5.1 and 5.1(2).
#include <cmath>
#include <cstring>

#include "EN3P15_5.h"
#include "stl_staaf.h"
#include "stl_test.h"

namespace {

using PlateBucklingTest = stltest::StlTest;

TEST_F(PlateBucklingTest, BucklingFactorsOfTables4_1And4_2) {
    struct Geval {
        int32_t situatie;
        float psi, k;
    };
    const Geval gevallen[] = {
        {1, 1.0f, 4.0f},      {1, 0.0f, 8.2f / 1.05f}, {1, -0.5f, 7.81f + 3.145f + 2.445f},
        {1, -1.0f, 23.88f},   {1, -2.0f, 53.82f},      {1, -3.0f, 5.98f * 16},
        {2, 1.0f, 0.578f / 1.34f}, {2, 0.0f, 1.7f},         {2, -1.0f, 23.8f},
        {3, 1.0f, 0.43f},     {3, 0.0f, 0.57f},        {3, -1.0f, 0.85f},
        {3, -3.0f, 0.57f + 0.63f + 0.63f},
    };
    for (const Geval& g : gevallen) {
        EXPECT_NEAR(EN3_P15_4_4_h2_kSigma(g.situatie, g.psi), g.k, 1e-3f * g.k) << g.situatie << " " << g.psi;
        if (g.situatie == 1)
            EXPECT_FLOAT_EQ(EN3_P15_4_4_h2_kSigma_Intern(g.psi), EN3_P15_4_4_h2_kSigma(1, g.psi));
        else
            EXPECT_FLOAT_EQ(EN3_P15_4_4_h2_kSigma_Extern(g.situatie, g.psi), EN3_P15_4_4_h2_kSigma(g.situatie, g.psi));
    }
    EXPECT_FLOAT_EQ(EN3_P15_4_4_h2_kSigma_Extern(1, 0.5f), -1.0f);
    EXPECT_FLOAT_EQ(EN3_P15_4_4_h2_kSigma_Extern(4, 0.5f), -1.0f);
}

TEST_F(PlateBucklingTest, ReductionFactorsAndTheirPlateaus) {
    // Internal, psi 1: rho 1 up to 0.5 + sqrt(0.085 - 0.055) = 0.6732.
    const float grens = 0.5f + std::sqrt(0.03f);
    EXPECT_FLOAT_EQ(EN3_P15_4_4_h2_frm_4_2_Rho_Intern(grens, 1.0f), 1.0f);
    const float lp = grens + 0.01f;
    EXPECT_NEAR(EN3_P15_4_4_h2_frm_4_2_Rho_Intern(lp, 1.0f), (lp - 0.22f) / (lp * lp), 1e-6f);
    EXPECT_LT(EN3_P15_4_4_h2_frm_4_2_Rho_Intern(lp, 1.0f), 1.0f);
    // Psi -1: the plateau ends at 0.5 + sqrt(0.14).
    EXPECT_FLOAT_EQ(EN3_P15_4_4_h2_frm_4_2_Rho_Intern(0.5f + std::sqrt(0.14f), -1.0f), 1.0f);
    EXPECT_NEAR(EN3_P15_4_4_h2_frm_4_2_Rho_Intern(1.2f, -1.0f), (1.2f - 0.11f) / 1.44f, 1e-6f);
    // Outstand: 1 up to 0.748.
    EXPECT_FLOAT_EQ(EN3_P15_4_4_h2_frm_4_3_Rho_Extern(0.748f), 1.0f);
    EXPECT_NEAR(EN3_P15_4_4_h2_frm_4_3_Rho_Extern(1.0f), 0.812f, 1e-6f);
    // Slenderness of a plate c/t 150 in S235, k 4: 150 / (28.4 x 2).
    EXPECT_NEAR(EN3_P15_4_4_h2_RelLambda_p(1200, 8, 1.0f, 4.0f), 150.0f / 56.8f, 1e-5f);
}

TEST_F(PlateBucklingTest, EffectiveWidthOfASlenderWeb) {
    // The web of a welded I with c = 1200 mm, tw = 8 mm (c/t 150) in S235.
    // Uniform compression, psi 1: k = 4, lambda_p = 150 / (28.4 x 1 x 2) = 2.6408,
    // rho = (2.6408 - 0.055 x 4) / 2.6408^2 = 0.34712, beff = 416.5 mm in two halves.
    const double lp1 = 150.0 / (28.4 * 2.0);
    const double rho1 = (lp1 - 0.22) / (lp1 * lp1);
    float beff = 0, be1 = 0, be2 = 0, trek = -1;
    EN3_P15_4_4_Tabel_4_1_bEff_Intern(1200, 8, 235, 235, 235, 0, &beff, &be1, &be2, &trek);
    EXPECT_NEAR(beff, rho1 * 1200, 0.05);
    EXPECT_NEAR(beff, 416.5, 0.1);
    EXPECT_FLOAT_EQ(be1, beff / 2);
    EXPECT_FLOAT_EQ(be2, beff / 2);
    EXPECT_FLOAT_EQ(trek, 0.0f);

    // Pure bending, psi -1: k = 23.88, lambda_p = 150 / (28.4 sqrt(23.88)) = 1.0808,
    // rho = (1.0808 - 0.11) / 1.0808^2 = 0.8311, beff = rho b / 2 = 498.6 mm, be1 = 0.4 beff,
    // and the tension half 600 mm.
    const double lp2 = 150.0 / (28.4 * std::sqrt(23.88));
    const double rho2 = (lp2 - 0.11) / (lp2 * lp2);
    EN3_P15_4_4_Tabel_4_1_bEff_Intern(1200, 8, 235, 235, -235, 0, &beff, &be1, &be2, &trek);
    EXPECT_NEAR(beff, rho2 * 600, 0.05);
    EXPECT_NEAR(beff, 498.6, 0.1);
    EXPECT_NEAR(be1, 0.4 * beff, 1e-3);
    EXPECT_NEAR(be2, 0.6 * beff, 1e-3);
    EXPECT_FLOAT_EQ(trek, 600.0f);

    // 100 and -100 N/mm2 in either order: psi -1 too.
    float beff2 = 0;
    EN3_P15_4_4_Tabel_4_1_bEff_Intern(1200, 8, 235, -100, 100, 0, &beff2, &be1, &be2, &trek);
    EXPECT_FLOAT_EQ(beff2, beff);
    EXPECT_FLOAT_EQ(trek, 600.0f);

    // Psi 0.5: be1 = 2 beff / (5 - psi).
    EN3_P15_4_4_Tabel_4_1_bEff_Intern(1200, 8, 235, 200, 100, 0, &beff, &be1, &be2, &trek);
    EXPECT_NEAR(be1, 2 * beff / 4.5f, 1e-3f);
    EXPECT_NEAR(be1 + be2, beff, 1e-3f);

    // Without compression the full width, and in tension as a whole.
    EN3_P15_4_4_Tabel_4_1_bEff_Intern(1200, 8, 235, -50, 0.001f, 0, &beff, &be1, &be2, &trek);
    EXPECT_FLOAT_EQ(beff, 1200.0f);
    EXPECT_FLOAT_EQ(be1, 600.0f);
    EXPECT_FLOAT_EQ(trek, 1200.0f);

    // In fire the epsilon is 0.85 sqrt(235 / fy): a more slender plate.
    float brand = 0;
    EN3_P15_4_4_Tabel_4_1_bEff_Intern(1200, 8, 235, 235, 235, 1, &brand, nullptr, nullptr, nullptr);
    const double lpb = lp1 / 0.85;
    EXPECT_NEAR(brand, (lpb - 0.22) / (lpb * lpb) * 1200, 0.05);
}

TEST_F(PlateBucklingTest, EffectiveWidthOfAnOutstand) {
    // Flange outstand c = 146, t = 8 in S235 under uniform compression: k = 0.578 / 1.34,
    // lambda_p = 18.25 / (28.4 sqrt(k)) = 0.978, rho = (lambda_p - 0.188) / lambda_p^2.
    const double lp = 146.0 / 8 / (28.4 * std::sqrt(0.578 / 1.34));
    EXPECT_NEAR(EN3_P15_4_4_Tabel_4_2_bEff_Extern(146, 8, 235, 200, 200, 0), (lp - 0.188) / (lp * lp) * 146, 0.05);
    // The free edge in tension, psi -1, larger compression at the supported edge: k = 23.8.
    const double lp2 = 146.0 / 8 / (28.4 * std::sqrt(23.8));
    const double rho2 = lp2 <= 0.748 ? 1.0 : (lp2 - 0.188) / (lp2 * lp2);
    EXPECT_NEAR(EN3_P15_4_4_Tabel_4_2_bEff_Extern(146, 8, 235, 200, -200, 0), rho2 * 146 / 2, 0.05);
    // The free edge more compressed: situation 3, psi 0.5, k = 0.57 - 0.105 + 0.0175.
    const double lp3 = 146.0 / 8 / (28.4 * std::sqrt(0.4825));
    EXPECT_NEAR(EN3_P15_4_4_Tabel_4_2_bEff_Extern(146, 8, 235, 100, 200, 0), (lp3 - 0.188) / (lp3 * lp3) * 146, 0.05);
    EXPECT_FLOAT_EQ(EN3_P15_4_4_Tabel_4_2_bEff_Extern(146, 8, 235, -10, 0, 0), 146.0f);
}

TEST_F(PlateBucklingTest, WebHeightAndThicknessOfFigure5_1) {
    STR_PROFIEL_GEG p;
    std::memset(&p, 0, sizeof p);
    p.h = 300, p.b = 150, p.tw = 7.1f, p.tf = 10.7f, p.r = 15, p.r1 = 8, p.d = 40;
    struct Geval {
        int16_t type;
        float hwZ, hwY, twZ, twY;
    };
    const Geval gevallen[] = {
        {4, 300 - 21.4f, (150 - 7.1f) / 2 - 15, 7.1f, 10.7f},  // rolled I
        {2, 300, 150, 150, 300},                               // solid rectangle
        {5, 300 - 21.4f - 30, 150 - 7.1f, 7.1f, 10.7f},        // channel
        {9, 300 - 10.7f, (150 - 7.1f) / 2, 7.1f, 10.7f},       // tee
        {10, 300 - 10.7f, 150 - 7.1f, 7.1f, 10.7f},            // angle
        {12, 300 - 3 * 10.7f, 150 - 3 * 7.1f, 7.1f, 10.7f},   // box: b - 3t (EN 1993-1-5 4.4(2)) above h - 2t - 2r_i
        {11, 0, 0, 7.1f, 7.1f},                                // tube
        {14, 0, 0, 40, 40},                                    // round bar
    };
    for (const Geval& g : gevallen) {
        p.type = g.type;
        EXPECT_NEAR(EN3_P15_5_2_Fig_5_1_hw(&p, 2, 0), g.hwZ, 1e-4f) << g.type;
        EXPECT_NEAR(EN3_P15_5_2_Fig_5_1_hw(&p, 1, 1), g.hwY, 1e-4f) << g.type;
        EXPECT_FLOAT_EQ(EN3_P15_5_2_Fig_5_1_tw(&p, 2, 0), g.twZ) << g.type;
        EXPECT_FLOAT_EQ(EN3_P15_5_2_Fig_5_1_tw(&p, 1, 2), g.twY) << g.type;
    }
    EXPECT_TRUE(Boxes().empty());

    // An integrated beam: part 0 the flange of the standard profile, part 1 the bottom plate, part 2
    // the governing of both.
    p.type = 18, p.bpr = 200, p.bu1 = 150, p.bu2 = 180, p.tu = 20, p.au = 5, p.to = 12;
    const float aw = 5 * std::sqrt(2.0f) * 0.8f;
    EXPECT_NEAR(EN3_P15_5_2_Fig_5_1_hw(&p, 2, 0), 300 - 20 - 10.7f - 15 - aw, 1e-4f);
    EXPECT_NEAR(EN3_P15_5_2_Fig_5_1_hw(&p, 1, 0), (200 - 7.1f - 30) / 2, 1e-4f);
    EXPECT_NEAR(EN3_P15_5_2_Fig_5_1_hw(&p, 1, 1), 180 - 3.55f - aw, 1e-4f);
    EXPECT_NEAR(EN3_P15_5_2_Fig_5_1_hw(&p, 1, 2), 180 - 3.55f - aw, 1e-4f);
    EXPECT_FLOAT_EQ(EN3_P15_5_2_Fig_5_1_tw(&p, 1, 0), 10.7f);
    EXPECT_FLOAT_EQ(EN3_P15_5_2_Fig_5_1_tw(&p, 1, 1), 20.0f);
    EXPECT_FLOAT_EQ(EN3_P15_5_2_Fig_5_1_tw(&p, 1, 2), 12.0f);
    // A Dividared without its product data: half the height.
    p.type = 50;
    EXPECT_FLOAT_EQ(EN3_P15_5_2_Fig_5_1_hw(&p, 2, 0), 150.0f);

    // Unknown types: warned, no web (never buckling) and the web thickness.
    p.type = 151;
    EXPECT_FLOAT_EQ(EN3_P15_5_2_Fig_5_1_hw(&p, 2, 0), 0.0f);
    EXPECT_FLOAT_EQ(EN3_P15_5_2_Fig_5_1_tw(&p, 2, 0), 7.1f);
    EXPECT_EQ(Warnings("Unknown section type"), 2);
}

TEST_F(PlateBucklingTest, ShearBucklingIsVerifiedForASlenderWeb) {
    // IPE 300 in S235: hw / tw = (300 - 21.4) / 7.1 = 39.2 < 72 x 1 / 1.2 = 60: no verification.
    stltest::Staaf ipe("IPE300");
    ASSERT_EQ(ipe.geladen, 1);
    EXPECT_EQ(EN3_P15_5_1_h2(0, ipe.s.PG, ipe.s.PG4, ipe.s.MG, &ipe.s.IG, 1, 0, 2, 0), 0);

    // A welded I 1230/300/8/15: hw / tw = 1200 / 8 = 150 > 60.
    stltest::Staaf lijf("I=1230/300/8/15/0");
    ASSERT_EQ(lijf.geladen, 1);
    EXPECT_EQ(EN3_P15_5_1_h2(0, lijf.s.PG, lijf.s.PG4, lijf.s.MG, &lijf.s.IG, 1, 0, 2, 0), 1);
    // Stiffened with k_tau 30: 31 sqrt(30) / 1.2 = 141.5 < 150.
    EXPECT_EQ(EN3_P15_5_1_h2(1, lijf.s.PG, lijf.s.PG4, lijf.s.MG, &lijf.s.IG, 1, 30, 2, 0), 1);
    // k_tau 40: 31 sqrt(40) / 1.2 = 163.4 > 150.
    EXPECT_EQ(EN3_P15_5_1_h2(1, lijf.s.PG, lijf.s.PG4, lijf.s.MG, &lijf.s.IG, 1, 40, 2, 0), 0);

    // Near the limit: I 500/200/8/12 has hw / tw = 476 / 8 = 59.5, just below 72 / 1.2 = 60 at
    // fyd 235; at fyd 275 the limit is 60 sqrt(235 / 275) = 55.5, in fire 0.85 x 60 = 51.
    stltest::Staaf grens("I=500/200/8/12/0");
    ASSERT_EQ(grens.geladen, 1);
    EXPECT_EQ(EN3_P15_5_1_h2(0, grens.s.PG, grens.s.PG4, grens.s.MG, &grens.s.IG, 1, 0, 2, 0), 0);
    EXPECT_EQ(EN3_P15_5_1_h2(0, grens.s.PG, grens.s.PG4, grens.s.MG, &grens.s.IG, 1, 0, 2, 1), 1);
    grens.D(1).fMG_fyd = 275;
    EXPECT_EQ(EN3_P15_5_1_h2(0, grens.s.PG, grens.s.PG4, grens.s.MG, &grens.s.IG, 1, 0, 2, 0), 1);
}

TEST_F(PlateBucklingTest, ShearBucklingResistanceOfAWebStiffenedAtTheSupportsOnly) {
    // EN 1993-1-5 5.2 to 5.4, stiffeners at the supports only (5.3(3)(a), a = the member length) and
    // non-rigid end posts (Table 5.1), S235 (eps 1, eta 1.2), gamma_M0 = gamma_M1 = 1.0; the hand values
    // of the review.
    // - I 1000/300/8/20, a 3000, M_Ed 1200 kNm: hw 960, lambda_w = 960 / (86.4 x 8) = 1.389, chi_w =
    //   0.83 / 1.389 = 0.598, V_bw,Rd = 0.598 x 235 / sqrt 3 x 960 x 8 = 622.7 kN; c = 3000 (0.25 + 1.6
    //   x 300 x 20^2 / (8 x 960^2)) = 828, M_f,Rd = 300 x 20 x 235 x 980 = 1381.8 kNm, V_bf,Rd = 300 x
    //   20^2 x 235 / 828 x (1 - (1200 / 1381.8)^2) = 8.4 kN, V_b,Rd 631.1 kN.
    // - I 1200/300/8/20 (hw / tw 145), a 2400, M_Ed 600 kNm: V_b,Rd 661 kN.
    struct Geval {
        const char* profiel;
        float a, MEd, lambda_w, chi_w, Vbw, Vbf, Vb;  // mm, kNm, -, -, kN
    };
    const Geval gevallen[] = {
        {"I=1000/300/8/20/5", 3000, 1200, 1.389f, 0.598f, 622.7f, 8.4f, 631.1f},
        {"I=1200/300/8/20/5", 2400, 600, -1, -1, -1, -1, 661.0f},
    };
    for (const Geval& g : gevallen) {
        stltest::Staaf st(g.profiel);
        ASSERT_EQ(st.geladen, 1) << g.profiel;
        STR_AFSCHUIFPLOOI r;
        ASSERT_TRUE(EN3_P15_5_Afschuifplooi(st.s.PG[0], 235, 1.2f, 1.0f, 1.0f, g.a, g.MEd * 1e6f, 0, 2, &r));
        if (g.lambda_w > 0) {
            EXPECT_NEAR(r.lambda_w, g.lambda_w, 0.0005f) << g.profiel;
            EXPECT_NEAR(r.chi_w, g.chi_w, 0.0005f) << g.profiel;
            EXPECT_NEAR(r.Vbw / 1e3f, g.Vbw, 0.05f) << g.profiel;
            EXPECT_NEAR(r.Vbf / 1e3f, g.Vbf, 0.05f) << g.profiel;
        }
        EXPECT_NEAR(r.Vb / 1e3f, g.Vb, g.lambda_w > 0 ? 0.05f : 0.5f) << g.profiel;
    }
    // Shear along the flanges of an I-section, or a tube: not computed (the member is not checked).
    stltest::Staaf I("I=1000/300/8/20/5");
    STR_AFSCHUIFPLOOI r;
    EXPECT_FALSE(EN3_P15_5_Afschuifplooi(I.s.PG[0], 235, 1.2f, 1.0f, 1.0f, 3000, 0, 0, 1, &r));
}

TEST_F(PlateBucklingTest, ClassFourFlangesCountWithTheirEffectiveWidthInMfAndMpl) {
    // EN 1993-1-5 5.4(1) and 7.1(1): M_f,Rd and M_pl,Rd of the effective flanges (the hand checker's
    // values). I=1000/400/8/10/5 S235: flange c = (400 - 8 - 10) / 2 = 191, c/t 19.1 > 14 eps;
    // lambda_p = 19.1 / (28.4 sqrt 0.43) = 1.026, rho = (1.026 - 0.188) / 1.026^2 = 0.796, b_eff =
    // 400 - 2 x 191 x 0.204 = 322.2; the plastic moment of the flanges 322.2 x 10 and 400 x 10
    // (neutral axis in the tension flange) 750.4 kNm; M_pl,Rd with the effective compression flange
    // and the whole web 1289.5 kNm; M_Ed 800 > M_f,Rd: V_bf,Rd = 0; (7.1) at V_Ed 400: eta1 = 800 /
    // 1289.5 = 0.620, eta3 = 400 / 622.7 = 0.642: 0.620 + 0.418 (0.285)^2 = 0.654. Under N_Ed 1000 kN
    // M_f,Rd is reduced by 1 - N / ((A_fc + A_ft) f_y) = 1 - 1000 / 1697.2 = 0.4108: 308.3 kNm.
    stltest::Staaf st("I=1000/400/8/10/5");
    ASSERT_EQ(st.geladen, 1);
    STR_AFSCHUIFPLOOI r;
    ASSERT_TRUE(EN3_P15_5_Afschuifplooi(st.s.PG[0], 235, 1.2f, 1.0f, 1.0f, 4000, 800e6f, 0, 2, &r));
    EXPECT_NEAR(r.Mf / 1e6f, 750.4f, 0.01f * 750.4f);
    EXPECT_NEAR(r.Mpl / 1e6f, 1289.5f, 0.01f * 1289.5f);
    EXPECT_FLOAT_EQ(r.Vbf, 0.0f);
    float e1 = 0, deel = 0;
    EXPECT_NEAR(EN3_P15_7_1_Interactie(r, 800e6f, 400e3f, &e1, &deel), 0.654f, 0.01f * 0.654f);
    ASSERT_TRUE(EN3_P15_5_Afschuifplooi(st.s.PG[0], 235, 1.2f, 1.0f, 1.0f, 4000, 800e6f, -1000e3f, 2, &r));
    EXPECT_NEAR(r.Mf / 1e6f, 750.4f * 0.4108f, 0.01f * 308.3f);
}

}  // namespace
