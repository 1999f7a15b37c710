// The wrappers of the steel library's services for integrated beams, welds and checks, each run
// with one hand-computed case (the formula in the case's comment) and once with a wrong expected
// value.
#include "StlKipBelasting.h"
#include "wrapper_gevallen.h"

namespace {

using krwrap::Geval;
using krwrap::W;
constexpr double TOL = 0.001;

class StaalIntLigWrappers : public krwrap::WrapperTabel {};

TEST_F(StaalIntLigWrappers, ChecksLimitsAndWelds) {
    Draai({
        // Both texts in the "LST=" notation and different: -10.
        {"KRSTL_CheckKipSteunAfst_Lst_BovOnd",
         [](TestLog* l, bool f) { return Test_KRSTL_CheckKipSteunAfst_Lst_BovOnd(l, "LST=12", "lst=34", W(f, -10)); }},
        // 5 lies above the range 1 to 3: 1, whatever the tolerance.
        {"KRSTL_CheckRange", [](TestLog* l, bool f) { return Test_KRSTL_CheckRange(l, 5.0, 1.0, 3.0, W(f, 1), 0.5); }},
        {"KRSTL_Check_EN2006", [](TestLog* l, bool f) { return Test_KRSTL_Check_EN2006(l, W(f, 1)); }},
        // The mode the last store left; storing returns the stored mode.
        {"KRSTL_GetKipKnikResMode",
         [](TestLog* l, bool f) {
             KRSTL_SetKipKnikResMode(1);
             return Test_KRSTL_GetKipKnikResMode(l, W(f, 1));
         }},
        {"KRSTL_SetKipKnikResMode", [](TestLog* l, bool f) { return Test_KRSTL_SetKipKnikResMode(l, 0, W(f, 0)); }},
        // Shear articles 43266, 43267 and 46523 are shear checks.
        {"KRSTL_IsDwarskrachtToetsing", [](TestLog* l, bool f) { return Test_KRSTL_IsDwarskrachtToetsing(l, 0, 43266, 0, W(f, true)); }},
        {"KRSTL_IsLstNotatie", [](TestLog* l, bool f) { return Test_KRSTL_IsLstNotatie(l, "LST=2;3", W(f, true)); }},
        // Warning types -2 and -3 are warnings.
        {"KRSTL_IsStaalWarning", [](TestLog* l, bool f) { return Test_KRSTL_IsStaalWarning(l, -2, W(f, true)); }},
        // An empty restraint text means a continuous restraint.
        {"KRSTL_IsVolledigKipGesteund", [](TestLog* l, bool f) { return Test_KRSTL_IsVolledigKipGesteund(l, "", W(f, true)); }},
        // Rolled box, about y: c = h - 3 tw of Table 5.2 = 200 - 3 x 10 = 170 (the radius is not used).
        {"KRSTL_Koker_Inw_Maat_c",
         [](TestLog* l, bool f) { return Test_KRSTL_Koker_Inw_Maat_c(l, 200.0, 100.0, 10.0, 15.0, 1, 1, W(f, 170.0), TOL); }},
        // EN 1993-1-8 (4.1): fu / (beta_w gamma_M2) = 490 / (0.9 x 1.25) = 435.556; 0.9 fu / gamma_M2 = 352.8.
        {"KRSTL_LasEis_Formule_1", [](TestLog* l, bool f) { return Test_KRSTL_LasEis_Formule_1(l, 490.0f, 0.9f, 1.25f, W(f, 435.556f), TOL); }},
        {"KRSTL_LasEis_Formule_2", [](TestLog* l, bool f) { return Test_KRSTL_LasEis_Formule_2(l, 490.0f, 1.25f, W(f, 352.8f), TOL); }},
        // 200 / 400 = 0.5; 176.4 / 352.8 = 0.5.
        {"KRSTL_LasToets_1", [](TestLog* l, bool f) { return Test_KRSTL_LasToets_1(l, 200.0f, 400.0f, W(f, 0.5f), TOL); }},
        {"KRSTL_LasToets_2", [](TestLog* l, bool f) { return Test_KRSTL_LasToets_2(l, 176.4f, 352.8f, W(f, 0.5f), TOL); }},
        // sqrt(100^2 + 3 (50^2 + 50^2)) = sqrt(25000) = 158.1139.
        {"KRSTL_Lasspanning_Formule_1",
         [](TestLog* l, bool f) { return Test_KRSTL_Lasspanning_Formule_1(l, 100.0f, 50.0f, 50.0f, W(f, 158.1139f), TOL); }},
        // 0.5 W = 100000, at most 50000; 0.5 A = 30; 0.5 A_v = 100, at most 50.
        {"KRSTL_MGrensWaarde", [](TestLog* l, bool f) { return Test_KRSTL_MGrensWaarde(l, 200000.0f, W(f, 50000.0f), TOL); }},
        {"KRSTL_NGrensWaarde", [](TestLog* l, bool f) { return Test_KRSTL_NGrensWaarde(l, 60.0f, W(f, 30.0f), TOL); }},
        {"KRSTL_VGrensWaarde", [](TestLog* l, bool f) { return Test_KRSTL_VGrensWaarde(l, 200.0f, W(f, 50.0f), TOL); }},
        // 177.5 / (355 / 1.0) = 0.5.
        {"KRSTL_Toets_Vergelijkingsspanning",
         [](TestLog* l, bool f) { return Test_KRSTL_Toets_Vergelijkingsspanning(l, 177.5f, 355.0f, 1.0f, W(f, 0.5f), TOL); }},
    });
}

TEST_F(StaalIntLigWrappers, IntegratedBeamsAndDividareds) {
    Draai({
        // 2/3 of a bearing width of 90 = 60; Dividared (type 50): (500 - 200) / 2 - 20 = 130.
        {"KRSTL_IntLig_BepaalAfstandOplegDwarskrachtTotRand",
         [](TestLog* l, bool f) { return Test_KRSTL_IntLig_BepaalAfstandOplegDwarskrachtTotRand(l, 90.0f, W(f, 60.0f), TOL); }},
        {"KRSTL_IntLig_BepaalRekenOplegBreedte",
         [](TestLog* l, bool f) { return Test_KRSTL_IntLig_BepaalRekenOplegBreedte(l, 50, 200.0f, 500.0f, W(f, 130.0f), TOL); }},
        // No flange (bf = 0): all three 0.
        {"KRSTL_IntLig_BepaalSigmaInOnderflens_SFB",
         [](TestLog* l, bool f) {
             return Test_KRSTL_IntLig_BepaalSigmaInOnderflens_SFB(l, 10.0f, 50.0f, 10.0f, 50.0f, 0.0f, 20.0f, 10.0f, 15.0f, 0,
                                                                 W(f, 0.0f), 0.0f, 0.0f, TOL);
         }},
        // -(q arm) (t / 2) / (t^3 / 12) = -(10 x 50) x 10 / 666.667 = -7.5.
        {"KRSTL_IntLig_BepaalSigmaInOnderflens_overig",
         [](TestLog* l, bool f) { return Test_KRSTL_IntLig_BepaalSigmaInOnderflens_overig(l, 10.0f, 50.0f, 20.0f, W(f, -7.5f), TOL); }},
        // a / 2 + b + c = 50 + 20 + 10 = 80; (500 - 200) / 2 - 20 = 130.
        {"KRSTL_IntLig_BepalingArm", [](TestLog* l, bool f) { return Test_KRSTL_IntLig_BepalingArm(l, 100.0f, 20.0f, 10.0f, W(f, 80.0f), TOL); }},
        {"KRSTL_IntLig_BepalingOpleglengteKanaalPlaatVloer",
         [](TestLog* l, bool f) {
             return Test_KRSTL_IntLig_BepalingOpleglengteKanaalPlaatVloer(l, 200.0f, 500.0f, 20.0f, W(f, 130.0f), TOL);
         }},
        // Default bearing widths 60 (slab) and 80 (Dividared), web angle 29.78 degrees, gap 20, recess 0.
        {"KRSTL_IntLig_DefaultOplegBreedte", [](TestLog* l, bool f) { return Test_KRSTL_IntLig_DefaultOplegBreedte(l, W(f, 60.0f), TOL); }},
        {"KRSTL_KP_DividAred_GetDefaultOplegBreedte",
         [](TestLog* l, bool f) { return Test_KRSTL_KP_DividAred_GetDefaultOplegBreedte(l, W(f, 80.0f), TOL); }},
        {"KRSTL_KP_DividAred_GetHoekDamwandLijf",
         [](TestLog* l, bool f) { return Test_KRSTL_KP_DividAred_GetHoekDamwandLijf(l, W(f, 29.78f), TOL); }},
        {"KRSTL_KP_DividAred_GetSpelingKanaalplaatLiggerDefault",
         [](TestLog* l, bool f) { return Test_KRSTL_KP_DividAred_GetSpelingKanaalplaatLiggerDefault(l, W(f, 20.0f), TOL); }},
        {"KRSTL_KP_DividAred_GetTerugIngelastSchot",
         [](TestLog* l, bool f) { return Test_KRSTL_KP_DividAred_GetTerugIngelastSchot(l, W(f, 0.0f), TOL); }},
        // A stiffener in the section takes the warping shear: 0.
        {"KRSTL_KP_Dividared_BepTauVerhWelving",
         [](TestLog* l, bool f) {
             return Test_KRSTL_KP_Dividared_BepTauVerhWelving(l, 1, 0, 1000.0f, 50.0f, 300.0f, 20.0f, 400.0f, 0.0f, 20.0f, 600.0f,
                                                             W(f, 0.0f), TOL);
         }},
        // With the bottom side (1) only plate part 9 burns.
        {"KRSTL_IntLig_IsVlakBrandActief", [](TestLog* l, bool f) { return Test_KRSTL_IntLig_IsVlakBrandActief(l, 9, 1, W(f, 1)); }},
    });
}

}  // namespace
