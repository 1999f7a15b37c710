// Bending with shear (6.2.8), bending with axial force (6.2.9) and bending with shear and axial
// force (6.2.10), by hand: IPE 300 with its published properties (A 53.81 cm2, Wpl,y 628.4 cm3,
// Wel,y 557.1 cm3, Wpl,z 125.2 cm3, Wel,z 80.5 cm3, h 300, b 150, tw 7.1, tf 10.7); the hollow
// sections with the properties of their loaded records.
#include <cmath>

#include "EN3P11_62.h"
#include "stl_doorsnede.h"

namespace {

constexpr double kFy = 235.0;
constexpr double kA = 5381.0, kWply = 628.4e3, kWely = 557.1e3, kWplz = 125.2e3, kWelz = 80.5e3;
constexpr double kH = 300.0, kB = 150.0, kTw = 7.1, kTf = 10.7;
constexpr double kAvz = kA - 2 * kB * kTf + (kTw + 30.0) * kTf;  // 25.68 cm2

class CombinedResistanceTest : public stltest::DoorsnedeTest {
protected:
    float Vc(int r) { return EN3_P11_6_2_6_DwkCap(S().PG, S().PG4, S().MG, &S().IG, &S().RES, 3, r); }
    void Toets628() { EN3_P11_6_2_8_Toets(&S().BG, S().PG, S().PG4, S().MG, &S().IG, &S().KR, &S().BEL, &S().RES, 3, &S().nuc, &S().UC); }
    void Toets629() { EN3_P11_6_2_9_Toets(&S().BG, S().PG, S().PG4, S().MG, &S().IG, &S().KR, &S().BEL, &S().RES, 3, S().IG.frmNB33, &S().nuc, &S().UC); }
    void Toets6210() { EN3_P11_6_2_10_Toets(&S().BG, S().PG, S().PG4, S().MG, &S().IG, &S().KR, &S().BEL, &S().RES, 3, S().IG.frmNB33, &S().nuc, &S().UC); }
};

TEST_F(CombinedResistanceTest, HighShearReducesTheIpe300MomentResistance) {
    Laad("IPE300");
    // VEd = 0.75 Vpl,Rd: rho = (2 x 0.75 - 1)^2 = 0.25 (formula 6.29); formula 6.30 with
    // Aw = hw tw = 278.6 x 7.1 = 1978.1 mm2: My,V,Rd = (628.4e3 - 0.25 x 1978.1^2 / 28.4) 235 = 139.6 kNm.
    const double Aw = (kH - 2 * kTf) * kTw;
    const double MVRd = (kWply - 0.25 * Aw * Aw / (4 * kTw)) * kFy;
    EXPECT_NEAR(MVRd, 139.58e6, 0.01e6);
    Krachten(3, 0, 0, 0.75f * Vc(1), 100e6f, 0);
    Toets628();
    const STR_UNITY_CHECK* e = Formule(44448);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->artikel, 43269);
    EXPECT_EQ(e->Richting, 0);
    EXPECT_NEAR(e->uc, 100e6 / MVRd, 0.003 * 100e6 / MVRd);

    // Half the resistance exactly keeps the full plastic moment.
    Laad("IPE300");
    Krachten(3, 0, 0, 0.5f * Vc(1), 100e6f, 0);
    Toets628();
    ASSERT_NE(Formule(44448), nullptr);
    EXPECT_NEAR(Formule(44448)->uc, 100e6 / (kWply * kFy), 0.003);
}

TEST_F(CombinedResistanceTest, OtherSectionsTakeOneMinusRhoOfThePlasticMoment) {
    Laad("K200/100/8");
    const STR_PROFIEL_GEG& p = P();
    const double Mpl = p.wpl[0] * kFy;
    struct Geval {
        double v;  // VEd / Vpl,Rd
        double rho;
    };
    for (const Geval& g : {Geval{0.8, 0.36}, Geval{10.0, 0.99999}}) {
        Laad("K200/100/8");
        Krachten(3, 0, 0, static_cast<float>(g.v * Vc(1)), 20e6f, 0);
        Toets628();
        const STR_UNITY_CHECK* e = Formule(44826);
        ASSERT_NE(e, nullptr) << g.v;
        // 6.2.8(3): (1 - rho) Mpl,Rd; rho never reaches 1, so the resistance stays positive.
        const double MVRd = (1.0 - g.rho) * Mpl;
        EXPECT_NEAR(e->uc, std::min(999.0, 20e6 / MVRd), 0.003 * std::min(999.0, 20e6 / MVRd)) << g.v;
    }
}

TEST_F(CombinedResistanceTest, Ipe300ClassOneUnderNormalForceAndBiaxialBending) {
    Laad("IPE300");
    // 6.2.9.1(5) and (6): NEd 400 kN, My 80 kNm, Mz 10 kNm.
    const double N = 400e3, My = 80e6, Mz = 10e6;
    const double Npl = kA * kFy, n = N / Npl;
    const double a = (kA - 2 * kB * kTf) / kA;
    ASSERT_GT(N, 0.25 * Npl);  // 6.2.9.1(4) gives no allowance about y
    const double MNy = kWply * kFy * (1 - n) / (1 - 0.5 * a);  // formula 6.36
    ASSERT_LE(N, (kH - 2 * kTf) * kTw * kFy);                   // 6.2.9.1(4): none about z either
    const double MNz = kWplz * kFy;
    const double alpha = 2.0, beta = 5 * n;
    const double uc = std::pow(My / MNy, alpha) + std::pow(Mz / MNz, beta);  // formula 6.41
    Krachten(3, static_cast<float>(-N), 0, 0, static_cast<float>(My), static_cast<float>(Mz));
    Toets629();
    const STR_UNITY_CHECK* e = Formule(44428);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->artikel, 43271);
    EXPECT_EQ(e->ntusres, 2);
    EXPECT_NEAR(e->subuc[0], std::pow(My / MNy, alpha), 0.005);
    EXPECT_NEAR(e->uc, uc, 0.005 * uc);
    EXPECT_EQ(Toetsen().size(), 1u);

    // No moment above its threshold: no 6.2.9.1 check.
    Laad("IPE300");
    Krachten(3, -400e3f, 0, 0, 0, 0);
    Toets629();
    EXPECT_EQ(Toetsen().size(), 0u);
}

// N_Ed at or above N_pl,Rd leaves no M_N,Rd ((6.32) to (6.40) give 0 or less): the section fails
// under its normal force, and the linear sum of 6.2.1(7), formula (6.2), is its unity check in place
// of M_Ed / M_N,Rd without bound (999). IPE 300: N_pl,Rd = 5381 x 235 = 1264.5 kN,
// M_pl,y,Rd = 628.4e3 x 235 = 147.67 kNm, M_pl,z,Rd = 125.2e3 x 235 = 29.42 kNm:
// - compression 1400 kN with My 10 kNm: 1.1071 + 0.0677 = 1.175 (was M_N,y,Rd 0, 999);
// - tension 1400 kN with Mz 5 kNm: 1.1071 + 0.1699 = 1.277;
// - compression 1300 kN with My 10 kNm and Mz 5 kNm: 1.0281 + 0.0677 + 0.1699 = 1.266.
TEST_F(CombinedResistanceTest, AtTheSquashLoadTheLinearSumGoverns) {
    const double Npl = kA * kFy, Mply = kWply * kFy, Mplz = kWplz * kFy;
    struct Geval {
        double N, My, Mz;
    };
    for (const Geval& g : {Geval{-1400e3, 10e6, 0}, Geval{1400e3, 0, 5e6}, Geval{-1300e3, 10e6, 5e6}}) {
        Laad("IPE300");
        Krachten(3, static_cast<float>(g.N), 0, 0, static_cast<float>(g.My), static_cast<float>(g.Mz));
        Toets629();
        const STR_UNITY_CHECK* e = Formule(44401);
        ASSERT_NE(e, nullptr) << g.N;
        const double uc = std::fabs(g.N) / Npl + g.My / Mply + g.Mz / Mplz;
        EXPECT_NEAR(e->uc, uc, 0.003 * uc) << g.N;
        EXPECT_EQ(e->ntusres, 3);
        EXPECT_EQ(Formule(44428), nullptr) << "no (6.41) with a zero M_N,Rd";
    }
}

TEST_F(CombinedResistanceTest, Ipe300ClassThreeIsCheckedByItsElasticStresses) {
    Laad("IPE300", 3);
    // 6.2.9.2, formula 6.42: the corner at (-b/2, h/2) carries N/A + My/Wel,y + Mz/Wel,z.
    const double N = 200e3, My = 50e6, Mz = 5e6;
    const double sigma = N / kA + My / kWely + Mz / kWelz;
    Krachten(3, static_cast<float>(-N), 0, 0, static_cast<float>(-My), static_cast<float>(Mz));
    Toets629();
    const STR_UNITY_CHECK* e = Formule(44429);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->artikel, 43272);
    EXPECT_EQ(e->ntusres, 3);
    EXPECT_NEAR(e->uc, sigma / kFy, 0.005 * sigma / kFy);
    // A governing compression is shown with positive parts that add up to the unity check.
    EXPECT_NEAR(e->subuc[0], N / kA / kFy, 0.002);
    EXPECT_NEAR(e->subuc[1] + e->subuc[2], (My / kWely + Mz / kWelz) / kFy, 0.005);
    EXPECT_FALSE(HeeftMelding(19)) << "class 3 is elastic anyway";
}

TEST_F(CombinedResistanceTest, RectangularHollowSectionClassOne) {
    Laad("K200/100/8");
    const STR_PROFIEL_GEG& p = P();
    const double A = p.a, h = p.h, b = p.b, t = p.tw;
    // 6.2.9.1(5): formulas 6.39 and 6.40, and (6) alpha = beta = 1.66 / (1 - 1.13 n^2), at most 6.
    const double N = 300e3, My = 40e6, Mz = 15e6;
    const double n = N / (A * kFy);
    const double aw = std::min(0.5, (A - 2 * b * t) / A), af = std::min(0.5, (A - 2 * h * t) / A);
    const double MNy = std::min(p.wpl[0] * kFy, p.wpl[0] * kFy * (1 - n) / (1 - 0.5 * aw));
    const double MNz = std::min(p.wpl[1] * kFy, p.wpl[1] * kFy * (1 - n) / (1 - 0.5 * af));
    const double e = std::min(6.0, 1.66 / (1 - 1.13 * n * n));
    const double uc = std::pow(My / MNy, e) + std::pow(Mz / MNz, e);
    Krachten(3, static_cast<float>(-N), 0, 0, static_cast<float>(My), static_cast<float>(Mz));
    Toets629();
    const STR_UNITY_CHECK* entry = Formule(44428);
    ASSERT_NE(entry, nullptr);
    EXPECT_NEAR(entry->uc, uc, 0.003 * uc);

    // n = 0.9: the exponent 1.66 / (1 - 1.13 x 0.81) = 19.6 is held at 6.
    Laad("K200/100/8");
    const double N9 = 0.9 * P().a * kFy;
    const double MNy9 = P().wpl[0] * kFy * 0.1 / (1 - 0.5 * aw);
    const double My9 = 0.9 * MNy9;
    Krachten(3, static_cast<float>(-N9), 0, 0, static_cast<float>(My9), 1e6f);
    Toets629();
    ASSERT_NE(Formule(44428), nullptr);
    EXPECT_NEAR(Formule(44428)->subuc[0], std::pow(0.9, 6.0), 0.01);
}

TEST_F(CombinedResistanceTest, CircularHollowSectionByDutchAnnexOrRecommendedValues) {
    // NB.33 (code variant 2, class 1 or 2, the choice set) against 6.2.9.1 with M_N = (1 - n^1.7) Mpl
    // and exponents 2 (code variant 4) for the same member.
    const double N = 300e3, My = 30e6, Mz = 10e6;
    for (int variant : {2, 4}) {
        KRLIB_SetNormStaal(static_cast<int16_t>(variant));
        Laad("B168.3/8");
        S().IG.frmNB33 = 1;
        const double Mpl = P().wpl[0] * kFy, Npl = P().a * kFy;
        Krachten(3, static_cast<float>(-N), 0, 0, static_cast<float>(My), static_cast<float>(Mz));
        Toets629();
        const double M = std::sqrt(My * My + Mz * Mz);
        if (variant == 2) {
            const STR_UNITY_CHECK* moment = Formule(44468);
            const STR_UNITY_CHECK* nb33 = Formule(44467);
            ASSERT_NE(moment, nullptr);
            ASSERT_NE(nb33, nullptr);
            EXPECT_NEAR(moment->uc, M / Mpl, 0.003);
            const double uc = M / (1.04 * Mpl) + std::pow(N / Npl, 1.7);
            EXPECT_NEAR(nb33->uc, uc, 0.003 * uc);
            EXPECT_EQ(nb33->ntusres, 2);
            EXPECT_EQ(Formule(44428), nullptr);
        } else {
            const double MN = (1 - std::pow(N / Npl, 1.7)) * Mpl;
            const double uc = std::pow(My / MN, 2.0) + std::pow(Mz / MN, 2.0);
            ASSERT_NE(Formule(44428), nullptr);
            EXPECT_NEAR(Formule(44428)->uc, uc, 0.003 * uc);
            EXPECT_EQ(Formule(44467), nullptr);
        }
    }
}

TEST_F(CombinedResistanceTest, HighShearReducesTheAxialResistanceToo) {
    Laad("IPE300");
    // 6.2.10(3): rho of Vz (0.8 Vpl,Rd: rho 0.36) on the web shear area Av,z reduces Npl,Rd and,
    // by formula 6.30, My,Rd; a of (6.36) takes the same reduced area (the web at (1 - rho) fy).
    // NEd 300 kN, My 60 kNm, Mz 5 kNm.
    const double rho = 0.36, N = 300e3, My = 60e6, Mz = 5e6;
    const double AV = (1 - rho) * kAvz + (kA - kAvz);
    const double Npl = AV * kFy;
    const double Aw = (kH - 2 * kTf) * kTw;
    const double MVy = (kWply - rho * Aw * Aw / (4 * kTw)) * kFy;
    const double n = N / Npl, a = (AV - 2 * kB * kTf) / AV;
    ASSERT_GT(N, 0.25 * Npl);
    const double MNy = MVy * (1 - n) / (1 - 0.5 * a);
    const double MNz = kWplz * kFy;
    const double uc = std::pow(My / MNy, 2.0) + std::pow(Mz / MNz, 5 * n);
    Krachten(3, static_cast<float>(-N), 0, 0.8f * Vc(1), static_cast<float>(My), static_cast<float>(Mz));
    Toets6210();
    const STR_UNITY_CHECK* e = Formule(44428);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->artikel, 43274);
    EXPECT_NEAR(e->uc, uc, 0.005 * uc);
}

// 6.2.10(3) for a section other than a doubly symmetric I: the larger rho of the two directions
// reduces Npl,Rd, so a high shear force in one direction is never left out.
TEST_F(CombinedResistanceTest, TheLargerShearReductionGovernsTheAxialResistanceOfAHollowSection) {
    Laad("K200/100/8");
    const STR_PROFIEL_GEG& p = P();
    // Vz = 0.8 Vpl,Rd (rho 0.36), no Vy; NEd 300 kN, My 40 kNm.
    const double rho = 0.36, N = 300e3, My = 40e6;
    const double A = p.a, h = p.h, b = p.b, t = p.tf;
    const double Npl = (1 - rho) * A * kFy, Mpl = (1 - rho) * p.wpl[0] * kFy, n = N / Npl;
    const double aw = std::min(0.5, (A - 2 * b * t) / A);
    const double MNy = std::min(Mpl, Mpl * (1 - n) / (1 - 0.5 * aw));  // formula 6.39
    ASSERT_GT(h, b);
    Krachten(3, static_cast<float>(-N), 0, 0.8f * Vc(1), static_cast<float>(My), 0);
    Toets6210();
    const STR_UNITY_CHECK* e = Formule(44828);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->artikel, 43274);
    EXPECT_NEAR(e->uc, My / MNy, 0.003 * My / MNy);
}

TEST_F(CombinedResistanceTest, IntegratedBeamsGetNoInteractionEntryOfTheirOwn) {
    Laad("IPE300");
    P().type = 18;
    Krachten(3, -100e3f, 0, 0, 50e6f, 0);
    const float rho[2] = {0.0f, 0.0f};
    EN3_P11_6_2_9_1_Toets(&S().BG, S().PG, S().PG4, S().MG, &S().IG, &S().KR, &S().BEL, &S().RES, 3, 0, 43271, rho,
                          &S().nuc, &S().UC);
    // The integrated-beam rule (ECCS 1983 5.2.1) takes the place of the 6.2.9 entry; the plain
    // I-section cannot be reduced as an IFB, so it gets the failing value 6.
    const std::vector<STR_UNITY_CHECK> v = Toetsen();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].artikel, 46408);
    EXPECT_FLOAT_EQ(v[0].uc, 6.0f);
}

}  // namespace
