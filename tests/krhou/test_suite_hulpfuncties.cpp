// The stored cases of the timber suite: the service functions, chapters 2, 3 and 7 and the
// service functions beside their EN 1995-1-1 counterparts, for the code variants 2 and 4.
#include "hou_test.h"

namespace {

using houtest::VariantTest;

// Each TEST_P of this fixture runs once for every value listed below, and GetParam() returns the
// code variant of that run.
class SuiteHulpfuncties : public VariantTest {};
INSTANTIATE_TEST_SUITE_P(Varianten, SuiteHulpfuncties, ::testing::Values(int16_t{2}, int16_t{4}));

TEST_P(SuiteHulpfuncties, ReleaseAndTaperAngle) {
    const float release = Rel_Info_KRHOUT();
    // The release is compared with an earlier result of the same call, so a new release number
    // needs no edit here.
    EXPECT_RELF(release, Rel_Info_KRHOUT());
    EXPECT_RELF(20.0f, KRHOUT_Bepaal_AlphaMax_tbv_Niet_Prism_Staven());
    EXPECT_RELF(20.0f, EN5_P11_Bepaal_6_4_2_AlphaMax_NEN6760_11_19_1_1());
}

TEST_P(SuiteHulpfuncties, RectangleProperties) {
    // The first argument picks the bending axis: 100 x 200^2 / 6 = 666666.67 for 1 and 200 x 100^2
    // / 6 = 333333.33 for 2. The second moments below follow the same choice, 100 x 200^3 / 12 and
    // 200 x 100^3 / 12.
    EXPECT_RELF(666666.67f, KRHOUT_Bepaal_Wel_Rechthoek(1, 200, 100));
    EXPECT_RELF(333333.33f, KRHOUT_Bepaal_Wel_Rechthoek(2, 200, 100));
    EXPECT_RELF(66666667.0f, KRHOUT_Bepaal_I_Rechthoek(1, 200, 100));
    EXPECT_RELF(16666667.0f, KRHOUT_Bepaal_I_Rechthoek(2, 200, 100));
    EXPECT_RELF(1377000.0f, KRHOUT_Bepaal_It_Rechthoek(71, 46));
}

TEST_P(SuiteHulpfuncties, EffectiveLengthOfTheConsideredBottomSide) {
    // Load type 1, l 10000, h 300, side 0 (bottom): 0.9 l, +2h at the compressed edge, -0.5h at
    // the tensioned one.
    struct Rij {
        double positie;
        BOOL druk;
        double lef;
    };
    // With druk 1 the position 0.5 gets the +2h (9000 + 600 = 9600) and -0.5 the -0.5h (9000 - 150
    // = 8850). With druk 0 the two swap, and at position 0 neither correction applies.
    const Rij rijen[] = {{0.5, 1, 9600}, {0.5, 0, 8850}, {0, 1, 9000}, {0, 0, 9000}, {-0.5, 1, 8850}, {-0.5, 0, 9600}};
    for (const Rij& r : rijen)
        EXPECT_REL(r.lef, KRHOUT_Bepaal_EN5_kiplengte_dLef(1, 10000, 300, r.positie, KANT_ONDER, r.druk))
            << r.positie << " " << r.druk;
}

// One load combination with its expected factor. E is chosen as gammaM x 10000, so that a single
// design value, 10000, serves all rows.
struct Combinatie {
    int32_t type;
    BOOL bijzonder;
    // 1 selects solid timber (1.3) and 0 glued laminated timber (1.25); it makes no difference
    // where the factor is 1.0.
    int32_t fabricage;
    float gammaM;
    float E;  // E_mean that gives E_d = 10000
};
// Table 2.3: solid timber 1.3, glued laminated timber 1.25; accidental and serviceability 1.0.
const Combinatie kCombinaties[] = {
    {1, 0, 1, 1.3f, 13000}, {1, 0, 0, 1.25f, 12500}, {1, 1, 1, 1.0f, 10000},
    {1, 1, 0, 1.0f, 10000}, {2, 0, 1, 1.0f, 10000},  {2, 0, 0, 1.0f, 10000},
};

TEST_P(SuiteHulpfuncties, PartialFactorAndDesignModulus) {
    for (const Combinatie& c : kCombinaties) {
        SCOPED_TRACE(c.E);
        EXPECT_RELF(c.gammaM, KRHOUT_Bepaal_GammaM(c.type, c.bijzonder, c.fabricage));
        EXPECT_RELF(c.gammaM, EN5_P11_Bepaal_2_4_1_Tabel_2_3_GammaM(c.type, c.bijzonder, c.fabricage));
        // E_d is E_mean divided by gammaM, for example 12500 / 1.25 = 10000. A wrong factor inside
        // either function therefore shows up here as well.
        EXPECT_RELF(10000.0f, KRHOUT_Bepaal_Ed(c.E, 0.0f, c.type, c.bijzonder, c.fabricage));
        EXPECT_RELF(10000.0f, EN5_P11_Bepaal_2_4_1_frm_2_15_fEd(c.E, c.type, c.bijzonder, c.fabricage));
    }
    // Any non-zero flag is an accidental combination.
    EXPECT_RELF(1.0f, EN5_P11_Bepaal_2_4_1_Tabel_2_3_GammaM(1, 2, 1));
}

TEST_P(SuiteHulpfuncties, LateralSupportAndCriteria) {
    // The columns are the two arguments and the expected result. A first argument of 0 passes the
    // second through, 2 inverts it and 1 gives 1 for both values.
    const int32_t steun[][3] = {{0, 0, 0}, {0, 1, 1}, {2, 0, 1}, {2, 1, 0}, {1, 0, 1}, {1, 1, 1}};
    for (const auto& s : steun) EXPECT_EQ(KRHOUT_ZijdelingseSteunMeetellen(s[0], s[1]), s[2]) << s[0] << " " << s[1];
    // The three arrays are read with one index, so a new criterion needs an entry in each of them
    // and a higher loop bound. Criteria 18 and 19 answer yes to both questions, 1 and 11 to
    // bending alone, 3 and 23 to neither.
    const int32_t criterium[] = {1, 11, 18, 23, 3, 19};
    const BOOL uitVezel[] = {0, 0, 1, 0, 0, 1};
    const BOOL buiging[] = {1, 1, 1, 0, 0, 1};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(KRHOUT_IsCriteriumUitVezel(criterium[i]), uitVezel[i]) << criterium[i];
        EXPECT_EQ(KRHOUT_IsCriteriumBuiging(criterium[i]), buiging[i]) << criterium[i];
    }
}

TEST_P(SuiteHulpfuncties, ShearStressDesignStrengthAndShearCheck) {
    // The peak shear stress of a rectangle is 1.5 V / A: 1.5 x 100000 / (40 x 250) = 15.
    EXPECT_RELF(15.0f, KRHOUT_Bepaal_sigmavd_mech(100000, 0, 40, 250));
    EXPECT_RELF(15.0f, EN5_P11_Bepaal_sigmavd_mech(100000, 40, 250));
    // (2.14): 0.5 x 0.667 x 18 / 1.1 = 5.457; the suite stores 5.454, within its tolerance.
    EXPECT_RELF(5.454f, KRHOUT_Bepaal_fud(2, 18, 0.5f, 0.667f, 1.1f, 1));
    // The last argument, 1 above and 0 here, must not change the strength.
    EXPECT_RELF(5.454f, KRHOUT_Bepaal_fud(2, 18, 0.5f, 0.667f, 1.1f, 0));
    EXPECT_RELF(5.454f, EN5_P11_Bepaal_2_4_1_frm_2_14_fud(2, 18, 0.5f, 0.667f, 1.1f));
    // The function itself is handed over, so the cases and expected values of the shear check live
    // in the helper.
    houtest::ExpectAfschuivingsToets(KRHOUT_ToetsAfschuivingDoorsnede_EN5);
    EXPECT_RELF(1.4f, KRHOUT_Get_EgVerhogingsPercentage(1));
    EXPECT_RELF(1.4f, KRHOUT_Get_EgVerhogingsPercentage(0));
}

TEST_P(SuiteHulpfuncties, KmodOfTable3_1) {
    // Both arguments count from 0. The values fit Table 3.1 for solid timber: (2, 0) is service
    // class 3 with permanent load, 0.5, and (1, 1) is service class 2 with long-term load, 0.7.
    EXPECT_RELF(0.5f, EN5_P11_Bepaal_3_2_Tabel_3_1_Kmod_TrekSterkte90(2, 0));
    EXPECT_RELF(0.7f, EN5_P11_Bepaal_3_2_Tabel_3_1_Kmod_TrekSterkte90(1, 1));
    EXPECT_RELF(0.6f, EN5_P11_Bepaal_3_2_Tabel_3_1_Kmod_Sterkte(0, 0));
    EXPECT_RELF(0.9f, EN5_P11_Bepaal_3_2_Tabel_3_1_Kmod_Sterkte(1, 3));
    EXPECT_RELF(0.9f, EN5_P11_Bepaal_3_2_Tabel_3_1_Kmod_Sterkte(2, 4));
}

TEST_P(SuiteHulpfuncties, DeflectionLimitsAndFrequencyBound) {
    struct Rij {
        int32_t conditie;
        // Expected limits for the final and the additional deflection, with the code variant as
        // suffix.
        float eind2, bij2, eind4, bij4;
    };
    const Rij rijen[] = {{2, 0.004f, 0.003f, 0.002f, 0.002f}, {4, 0.004f, 0.004f, 0.002f, 0.002f}, {1, 1, 1, 1, 1}};
    for (const Rij& r : rijen) {
        // Both outputs start at 0, which is no expected value in the table, so an output left
        // unwritten fails the row.
        float eind = 0, bij = 0;
        EXPECT_EQ(NA5_P11_7_2_h1(r.conditie, &eind, &bij), 1);
        EXPECT_RELF(GetParam() == 2 ? r.eind2 : r.eind4, eind) << r.conditie;
        EXPECT_RELF(GetParam() == 2 ? r.bij2 : r.bij4, bij) << r.conditie;
    }
    EXPECT_REL(8.0, EN5_P11_7_3_3_OndergrensEigenfrequentie());
}

TEST_P(SuiteHulpfuncties, LaminationThicknessExpansionAndShearStress) {
    EXPECT_RELF(27.0f, KRHOUT_BepaalMaxLamelDikte());
    EXPECT_RELF(27.0f, EN5_P11_Bepaal_MaxLamelDikte());
    // Argument 0 gives eight times the coefficient of argument 1, so swapped branches would fail
    // both lines.
    EXPECT_RELF(0.00004f, KRHOUT_BepaalUitzettingsCoefficient(0));
    EXPECT_RELF(0.000005f, KRHOUT_BepaalUitzettingsCoefficient(1));
    EXPECT_RELF(0.00004f, EN5_P11_Bepaal_UitzettingsCoefficient_NEN6760(0));
    EXPECT_RELF(0.000005f, EN5_P11_Bepaal_UitzettingsCoefficient_NEN6760(1));
}

// The duration-class cases run under the variants 1 and 2 only.
class SuiteDuurklasse : public VariantTest {};
// The value list applies to every TEST_P of a suite, so a different set of variants needs a
// fixture of its own.
INSTANTIATE_TEST_SUITE_P(Varianten, SuiteDuurklasse, ::testing::Values(int16_t{1}, int16_t{2}));

// GetParam() is not consulted, so both variants must give the same duration classes.
TEST_P(SuiteDuurklasse, ImposedFloorLoadMediumTermWindInstantaneous) {
    EXPECT_EQ(EN5_P11_Bepaal_2_3_1_2_Tabel_2_2_DurationClass(2, 1, 3), HOUT_DUUR_MIDDELLANG);
    // Stored 3 (short-term); NEN-EN 1995-1-1/NB Table 2.2: wind (category 5) is instantaneous.
    EXPECT_EQ(EN5_P11_Bepaal_2_3_1_2_Tabel_2_2_DurationClass(8, 1, 5), HOUT_DUUR_ZEER_KORT);
}

}  // namespace
