// The wrappers of the module library's own, utility and version functions, each run with one
// hand-computed case (the formula in the case's comment) and once with a wrong expected value.
#include <cmath>
#include <string>

#include "plat_krlib_gebruiker.h"
#include "wrapper_gevallen.h"

namespace {

using krwrap::Geval;
using krwrap::W;
constexpr double TOL = 0.001;

class EigenWrappers : public krwrap::WrapperTabel {};

TEST_F(EigenWrappers, ArithmeticRoundingAndGeometry) {
    Draai({
        // (3 + 5) / 2 = 4.
        {"KRUTL_BepaalGemiddelde", [](TestLog* l, bool f) { return Test_KRUTL_BepaalGemiddelde(l, 3.0, 5.0, W(f, 4.0), TOL); }},
        // (10 x 1 + 20 x 3) / (1 + 3) = 17.5.
        {"KRUTL_BepaalGewogenGemiddelde",
         [](TestLog* l, bool f) { return Test_KRUTL_BepaalGewogenGemiddelde(l, 10.0, 1.0, 20.0, 3.0, W(f, 17.5), TOL); }},
        // atan2(1, 1) = 45 degrees = pi / 4 = 0.785398 rad.
        {"BepaalHoekInGraden", [](TestLog* l, bool f) { return Test_BepaalHoekInGraden(l, 1.0, 1.0, W(f, 45.0), TOL); }},
        {"BepaalHoekInRadialen",
         [](TestLog* l, bool f) { return Test_BepaalHoekInRadialen(l, 1.0, 1.0, W(f, 0.785398), TOL); }},
        // Core radius of a round section: D / 8 = 400 / 8 = 50.
        {"KRUTL_GetKernRondeDoorsnede",
         [](TestLog* l, bool f) { return Test_KRUTL_GetKernRondeDoorsnede(l, 400.0, W(f, 50.0), TOL); }},
        // Frustum: (R^2 + r^2 + R r) h pi / 3 = (4 + 1 + 2) x 3 x pi / 3 = 7 pi = 21.99115.
        {"KRUTL_Inhoud_Afgeknotte_Cirkelkegel",
         [](TestLog* l, bool f) { return Test_KRUTL_Inhoud_Afgeknotte_Cirkelkegel(l, 2.0, 1.0, 3.0, W(f, 21.99115), TOL); }},
        // Cylinder: pi r^2 h = pi x 4 x 5 = 62.83185.
        {"KRUTL_Inhoud_Rechte_Cirkelcilinder",
         [](TestLog* l, bool f) { return Test_KRUTL_Inhoud_Rechte_Cirkelcilinder(l, 2.0, 5.0, W(f, 62.83185), TOL); }},
        // 10 + (30 - 10)(2.5 - 2) / (4 - 2) = 15.
        {"KRUTL_IntPol", [](TestLog* l, bool f) { return Test_KRUTL_IntPol(l, 2.0, 4.0, 2.5, 10.0, 30.0, W(f, 15.0), TOL); }},
        // 12 % 4 = 0: divisible; 2.0000001 is whole within 1e-3.
        {"IsDeelbaar", [](TestLog* l, bool f) { return Test_IsDeelbaar(l, 12, 4, W(f, true)); }},
        {"IsIntegerGetal", [](TestLog* l, bool f) { return Test_IsIntegerGetal(l, 2.0000001, 0.001, W(f, true)); }},
        // ((1 x 2 + 2) 2 + 3) 2 + 4 = 26; (((1 x 2 + 0) 2 + 0) 2 + 0) 2 + 1 = 17.
        {"Polynoom3", [](TestLog* l, bool f) { return Test_Polynoom3(l, 1.0, 2.0, 3.0, 4.0, 2.0, W(f, 26.0), TOL); }},
        {"Polynoom4", [](TestLog* l, bool f) { return Test_Polynoom4(l, 1.0, 0.0, 0.0, 0.0, 1.0, 2.0, W(f, 17.0), TOL); }},
        // |100 - 100.5| = 0.5 <= 0.01 x 100.5: equal.
        {"KRUTL_TestEqualRelAbs",
         [](TestLog* l, bool f) { return Test_KRUTL_TestEqualRelAbs(l, 100.0, 100.5, 0.01, 0.0, W(f, true)); }},
        // atan(1) = 45; cos 60 = 0.5; sin 30 = 0.5; tan 45 = 1.
        {"KRUTL_dAtan", [](TestLog* l, bool f) { return Test_KRUTL_dAtan(l, 1.0, W(f, 45.0), TOL); }},
        {"KRUTL_dCos", [](TestLog* l, bool f) { return Test_KRUTL_dCos(l, 60.0, W(f, 0.5), TOL); }},
        {"KRUTL_dSin", [](TestLog* l, bool f) { return Test_KRUTL_dSin(l, 30.0, W(f, 0.5), TOL); }},
        {"KRUTL_dTan", [](TestLog* l, bool f) { return Test_KRUTL_dTan(l, 45.0, W(f, 1.0), TOL); }},
        {"KRUTL_fAtan", [](TestLog* l, bool f) { return Test_KRUTL_fAtan(l, 1.0f, W(f, 45.0f), TOL); }},
        {"KRUTL_fCos", [](TestLog* l, bool f) { return Test_KRUTL_fCos(l, 60.0f, W(f, 0.5f), TOL); }},
        {"KRUTL_fSin", [](TestLog* l, bool f) { return Test_KRUTL_fSin(l, 30.0f, W(f, 0.5f), TOL); }},
        {"KRUTL_fTan", [](TestLog* l, bool f) { return Test_KRUTL_fTan(l, 45.0f, W(f, 1.0f), TOL); }},
        // The line (0, 0) -> (-1, -1): atan(1) = 45, less 180 as it points left and down: -135.
        {"KRUTL_dGetAngle", [](TestLog* l, bool f) { return Test_KRUTL_dGetAngle(l, 0.0, 0.0, -1.0, -1.0, W(f, -135.0), TOL); }},
        {"KRUTL_fGetAngle",
         [](TestLog* l, bool f) { return Test_KRUTL_fGetAngle(l, 0.0f, 0.0f, -1.0f, -1.0f, W(f, -135.0f), TOL); }},
        // (5 - 0)(20 - 10) / (10 - 0) + 10 = 15.
        {"KRUTL_dInterpolatie",
         [](TestLog* l, bool f) { return Test_KRUTL_dInterpolatie(l, 5.0, 0.0, 10.0, 10.0, 20.0, W(f, 15.0), TOL); }},
        {"KRUTL_fInterpolatie",
         [](TestLog* l, bool f) { return Test_KRUTL_fInterpolatie(l, 5.0f, 0.0f, 10.0f, 10.0f, 20.0f, W(f, 15.0f), TOL); }},
        // Half away from zero: 2.345 to 2 decimals is 2.35, -2.345 is -2.35, 0.5 to 0 decimals is 1.
        {"KRUTL_dRound", [](TestLog* l, bool f) { return Test_KRUTL_dRound(l, 2.345, 2, W(f, 2.35), 0.0001); }},
        {"dRound", [](TestLog* l, bool f) { return Test_dRound(l, -2.345, 2, W(f, -2.35), 0.0001); }},
        {"fRound", [](TestLog* l, bool f) { return Test_fRound(l, 0.5f, 0, W(f, 1.0f), 0.0001); }},
        // '7' is a digit.
        {"QnIsDigit", [](TestLog* l, bool f) { return Test_QnIsDigit(l, '7', W(f, true)); }},
        // Away from zero to a multiple of 5: 12 -> 15, -12 -> -15.
        {"iRound", [](TestLog* l, bool f) { return Test_iRound(l, -12, 5, W(f, -15)); }},
        // 7.5 - int(7.5 / 2) x 2 = 1.5; floor(2.345 x 100 + 0.5) / 100 = 2.35.
        {"qn_remainder", [](TestLog* l, bool f) { return Test_qn_remainder(l, 7.5, 2.0, W(f, 1.5), TOL); }},
        {"qn_round", [](TestLog* l, bool f) { return Test_qn_round(l, 2.345, 2, W(f, 2.35), 0.0001); }},
        // Member 2 from (1000, 0) to (2000, 0) continues member 1 from (0, 0) to (1000, 0).
        {"LiggenLijnenInelkaarsVerlengde",
         [](TestLog* l, bool f) {
             return Test_LiggenLijnenInelkaarsVerlengde(l, 0.0, 0.0, 1000.0, 0.0, 1000.0, 0.0, 2000.0, 0.0, 1.0, 1.0, 1.0,
                                                        W(f, true));
         }},
    });
}

TEST_F(EigenWrappers, ModuleServicesAndVersions) {
    Draai({
        // A full rectangle (shape 0) takes its whole width and height in shear: 300 x 500.
        {"PrfB_BepDwkAfm",
         [](TestLog* l, bool f) {
             return Test_PrfB_BepDwkAfm(l, 0, 300.0, 500.0, 0.0, 0.0, 0.0, 0.0, W(f, 300.0), 500.0, TOL);
         }},
        // A grade name the table does not know counts as hot-finished (1).
        {"GetWarmOfKoudUitMateriaalNaam",
         [](TestLog* l, bool f) { return Test_GetWarmOfKoudUitMateriaalNaam(l, "ONBEKEND", W(f, 1)); }},
        // A family the applicability table does not map gives status 0.
        {"KRKDOLIB_BepaalVormTypeMogelijkheden",
         [](TestLog* l, bool f) { return Test_KRKDOLIB_BepaalVormTypeMogelijkheden(l, -1, 0, 0, 0, W(f, 0)); }},
        // A column head is there when its height and both lengths are positive: JA (1).
        {"KRBET_UI_Pons_IsKolomKopAanwezig",
         [](TestLog* l, bool f) { return Test_KRBET_UI_Pons_IsKolomKopAanwezig(l, 0, 200.0, 300.0, 300.0, W(f, 1)); }},
        // Equation type 2 has the sign -1; direction 2 (Dy) has 6 equations, 7 none.
        {"KREXT_BEP_WISKUNDIG_TEKEN", [](TestLog* l, bool f) { return Test_KREXT_BEP_WISKUNDIG_TEKEN(l, 2, W(f, -1.0), TOL); }},
        {"KREXT_GET_N_VERGL", [](TestLog* l, bool f) { return Test_KREXT_GET_N_VERGL(l, 7, W(f, 0)); }},
        // The releases the libraries declare: framework 2.39, KRKDOLIB 5.92, KRUTL 1 + 102 / 100 = 2.02,
        // KRIO 1.92, KRBET_UI 1.33, the general services 6.50.
        {"Rel_Info_QNMFC", [](TestLog* l, bool f) { return Test_Rel_Info_QNMFC(l, W(f, 2.39f), TOL); }},
        {"Rel_Info_KRKDOLIB", [](TestLog* l, bool f) { return Test_Rel_Info_KRKDOLIB(l, W(f, 5.92f), TOL); }},
        {"Rel_Info_UTL", [](TestLog* l, bool f) { return Test_Rel_Info_UTL(l, W(f, 2.02f), TOL); }},
        {"Rel_Info_KRIO", [](TestLog* l, bool f) { return Test_Rel_Info_KRIO(l, W(f, 1.92f), TOL); }},
        {"Rel_Info_KRBET_UI", [](TestLog* l, bool f) { return Test_Rel_Info_KRBET_UI(l, W(f, 1.33f), TOL); }},
        {"Rel_Info_KRLIB", [](TestLog* l, bool f) { return Test_Rel_Info_KRLIB(l, W(f, 6.50f), TOL); }},
        // Every library was built with compiler generation 17.
        {"QNMFC_MSVS_CheckVersie", [](TestLog* l, bool f) { return Test_QNMFC_MSVS_CheckVersie(l, W(f, 17)); }},
        {"KRIO_MSVS_CheckVersie", [](TestLog* l, bool f) { return Test_KRIO_MSVS_CheckVersie(l, W(f, 17)); }},
        {"KRDLGDLL_MSVS_CheckVersie", [](TestLog* l, bool f) { return Test_KRDLGDLL_MSVS_CheckVersie(l, W(f, 17)); }},
        {"KRGEW_MSVS_CheckVersie", [](TestLog* l, bool f) { return Test_KRGEW_MSVS_CheckVersie(l, W(f, 17)); }},
        // No optimisation runs (NEE, 0); the test runs at the fixture's user level.
        {"KRLIB_GetOptimalisatieBezig", [](TestLog* l, bool f) { return Test_KRLIB_GetOptimalisatieBezig(l, W(f, 0)); }},
        {"KRLIB_GetQNUserLevel",
         [](TestLog* l, bool f) {
             KRLIB_SetQNUserLevel(5);
             return Test_KRLIB_GetQNUserLevel(l, W(f, 5));
         }},
        // The stand-in system is Windows 10: at least Vista, 7 and 8.
        {"bIsVista", [](TestLog* l, bool f) { return Test_bIsVista(l, W(f, true)); }},
        {"bIsWindows7", [](TestLog* l, bool f) { return Test_bIsWindows7(l, W(f, true)); }},
        {"bIsWindows8", [](TestLog* l, bool f) { return Test_bIsWindows8(l, W(f, true)); }},
        // No "LimitedSizeRoamingProfile" setting: 0, not limited.
        {"QN_IsLimitedSizeRoamingProfile",
         [](TestLog* l, bool f) { return Test_QN_IsLimitedSizeRoamingProfile(l, W(f, false)); }},
        // The per-user settings file of a fresh home is writable: each call flips the probe value.
        {"QN_IsQnWinXmlWritable", [](TestLog* l, bool f) { return Test_QN_IsQnWinXmlWritable(l, W(f, true)); }},
        // A key that names no folder and a path without placeholder leave the path as it is; the
        // buffer of 4 bytes holds the first three characters only.
        {"QN_GetSymbolicPath_Handler",
         [](TestLog* l, bool f) {
             return Test_QN_GetSymbolicPath_Handler(l, "Naam", "abcdef", f ? "abcdef" : "abc", 4);
         }},
    });
}

TEST_F(EigenWrappers, HooksAlwaysPassAndTheProbeFlipsEachRun) {
    // The sign-on hooks have nothing to compare: each run passes, also with bInit 5.
    for (auto* hook : {&Test_Init_of_Exit_QNMFC, &Test_Init_of_Exit_KRIO, &Test_Init_of_Exit_KRUTL})
        EXPECT_TRUE(hook(log_, "ZELFTEST", 5));
    // The package settings file in the home folder is writable on every run.
    const std::string ini = home_.Root() + "/pakket.ini";
    EXPECT_TRUE(Test_QN_IsPakketXmlWritable(log_, ini.c_str(), true));
    EXPECT_TRUE(Test_QN_IsPakketXmlWritable(log_, ini.c_str(), true));
    EXPECT_FALSE(Test_QN_IsPakketXmlWritable(log_, ini.c_str(), false));
    TestLog_Summary(log_, &schakelaar_);
    const std::string log = Inhoud();
    // The hook logs bInit as received; "[output]" is followed at once by "[result]".
    EXPECT_NE(log.find("var_bInit" + std::string(18, ' ') + "5 "), std::string::npos);
    EXPECT_NE(log.find("[TESTPROC_Init_of_Exit_KRIO-test-1]\r\n[input]"), std::string::npos);
    EXPECT_NE(log.find("[output]\r\n[result]\r\n"), std::string::npos);
}

}  // namespace
