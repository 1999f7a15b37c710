// Weld sizing and weld checks of connection parts, and the haunch slope and throat conversion.
#include <gtest/gtest.h>

#include <cmath>

#include "vrb_moment.h"
#include "vrbconsole.h"
#include "vrblas.h"
#include "vrblasmaat.h"
#include "vrbstatus.h"

namespace vrbtest {
namespace {

class MomentLassenTest : public MomentTest {};

TEST_F(MomentLassenTest, LeastWeldLengthAndFullStrengthFactor) {
    // max(6 a, 30).
    const struct { float a, L; } gevallen[] = {{4, 30}, {5, 30}, {6, 36}, {10, 60}};
    for (const auto& g : gevallen) EXPECT_FLOAT_EQ(KRVRB_BepMinLasLengte(g.a), g.L) << g.a;
    // 235 x 0.8 x 1.25 / (sqrt 2 x 360 x 1.0) = 235 / 509.117 = 0.46158.
    EXPECT_NEAR(KRVRB_BepMaxLasdikteFactorVolplastisch(235, 360, 0.8f, 1.25f, 1.0f), 0.46158, 1e-4);
    EXPECT_FLOAT_EQ(KRVRB_BepMaxHoekLasAansluitHoek(), 30.0f);
}

TEST_F(MomentLassenTest, ThroatBetweenTwoPlatesFromTheWeakerPlate) {
    auto vrb = Kaal(2);
    // Two S235 plates of 10 (fy 235, fu 360, beta_w 0.8, gamma_M2 1.25), sigma 9999 with the
    // strength flag: a = beta_w gamma t sqrt(2) fy / (n fu) = 0.8 1.25 10 1.41421 235 / (n 360):
    // 4.6158 for a double fillet weld (n 2), 9.2316 for a single one.
    const float dubbel = 0.8f * 1.25f * 10 * std::sqrt(2.0f) * 235 / (2 * 360);
    const struct { int32_t vorm; float breedte; float a; } gevallen[] = {
        {VRMLAS_DUBBELEHOEKLAS, 1.0f, dubbel},      {VRMLAS_ENKELEHOEKLAS, 1.0f, 2 * dubbel},
        {VRMLAS_DUBBELEHOEKLAS, 0.5f, 2 * dubbel},  // half as wide: twice the throat
        {VRMLAS_DUBBELEHOEKLAS, 2.0f, dubbel},      // a factor above 1 changes nothing
        // A width factor of 0 cannot size the weld: an unattainable throat, not a division by 0.
        {VRMLAS_DUBBELEHOEKLAS, 0.0f, 9999.0f},
    };
    for (const auto& g : gevallen) {
        float a = -1;
        KRVRB_BepMinLasAfmeting(vrb.get(), 2, 1.0f, 1, g.breedte, 1, 235, 10, 1, 235, 10, 9999, 0, g.vorm, 4, &a);
        EXPECT_NEAR(a, g.a, 1e-3) << g.vorm << " " << g.breedte;
        EXPECT_TRUE(std::isfinite(a));
    }
    // The thinner plate governs: 5 and 10 mm give 2.31 and 4.62, the smaller raised to 3.
    float a = 0;
    KRVRB_BepMinLasAfmeting(vrb.get(), 2, 1.0f, 1, 1.0f, 1, 235, 5, 1, 235, 10, 9999, 0, VRMLAS_DUBBELEHOEKLAS, 4, &a);
    EXPECT_FLOAT_EQ(a, 3.0f);
}

TEST_F(MomentLassenTest, OneWeldCheckGivesItsStatusMessage) {
    auto vrb = Kaal(2);
    // Cover plate 10 on the column flange, double fillet weld a 4 against 4.6158 needed.
    KRVRB_ControleLas(vrb.get(), 12, 2, 0, 5, 1, 235, 10, 1, 235, 10, 1.0f, 21892, VRMLAS_DUBBELEHOEKLAS, 4.0f, 114);
    ASSERT_EQ(vrb->nstat, 1);
    const STR_VRB_STATUS& st = vrb->stat[0];
    EXPECT_EQ(st.Melding, 114);
    EXPECT_EQ(st.Onderdeel, 12);
    EXPECT_EQ(st.SubOnderdeel, 5);
    EXPECT_EQ(st.Formule, 21892);
    EXPECT_FLOAT_EQ(st.Waarde, 4.0f);
    EXPECT_NEAR(st.Min, 4.6158, 0.01);  // the list keeps two decimals
    EXPECT_GT(st.Prioriteit, 0) << "4 mm is below the requirement";
}

TEST_F(MomentLassenTest, TolerantWeldAngleRuleAndDoubleWeldTest) {
    const struct { int32_t methode, zijde, uit; } gevallen[] = {{1, 2, 1}, {2, 3, 1}, {2, 5, 0}, {5, 2, 0}, {0, 2, 0}};
    for (const auto& g : gevallen)
        EXPECT_EQ(KRVRB_IsTolerantieLashoekTestRelevant(g.methode, g.zijde), g.uit) << g.methode << " " << g.zijde;
    EXPECT_EQ(Warnings("Unknown connection method"), 1) << "only method 0 is unknown";

    auto vrb = Kaal(5);
    vrb->inv.kon[1][1].las_wf.LasVormReken = VRMLAS_DUBBELEHOEKLAS;
    STR_VRB_STATUS st{};
    st.Onderdeel = 16;
    st.SubOnderdeel = 29;
    st.Zijde = 3;
    st.BovOnd = 2;
    EXPECT_EQ(KRVRB_IsLasDubbel(vrb.get(), &st), 1) << "part 16, sub-part 29, side 3, bottom: kon[1][1].las_wf";
    st.BovOnd = 1;
    EXPECT_EQ(KRVRB_IsLasDubbel(vrb.get(), &st), 0);
    st.SubOnderdeel = 31;
    EXPECT_EQ(KRVRB_IsLasDubbel(vrb.get(), &st), 0) << "a sub-part of no haunch weld";
}

TEST_F(MomentLassenTest, HaunchSlopeAndThroatConversion) {
    auto vrb = Kaal(2);
    STR_KONSOLE& kon = vrb->inv.kon[1][0];
    kon.Keuze = 1;
    kon.h = 300;
    kon.l = 600;
    // A horizontal beam: theta = atan(300 / 600), |cot theta| = 2.
    const float theta = SB_88_106_Bep_KonHoek(vrb.get(), 2, 2);
    EXPECT_NEAR(theta, std::atan(0.5), 1e-6);
    EXPECT_NEAR(std::fabs(1.0 / std::tan(theta)), 2.0, 1e-5);
    EXPECT_FLOAT_EQ(SB_88_106_Bep_KON_DrukZone(vrb.get(), 2, 2), 150.0f);
    // A beam rising 10 degrees, bottom haunch: atan((sin f l + h) / (cos f l)) - f.
    vrb->inv.pa[1].Hoek = 10;
    const double f = 10 * M_PI / 180;
    EXPECT_NEAR(SB_88_106_Bep_KonHoek(vrb.get(), 2, 2), std::atan((std::sin(f) * 600 + 300) / (std::cos(f) * 600)) - f,
                1e-5);

    const struct { float a; int32_t van, naar; float uit; } omrekening[] = {
        {5, 3, 1, 10}, {5, 2, 3, 2.5f}, {5, 1, 3, 2.5f}, {5, 3, 2, 10}, {5, 2, 2, 5}, {5, 1, 2, 5}};
    for (const auto& o : omrekening)
        EXPECT_FLOAT_EQ(SB_88_106_OmrekenLasdikte(o.a, o.van, o.naar), o.uit) << o.van << " to " << o.naar;
}

}  // namespace
}  // namespace vrbtest
