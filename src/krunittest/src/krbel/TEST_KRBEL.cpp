// The general cases of the loads library: release number, default load factors, crack-width and
// deflection combinations, rain intensity, member angle, interpolation, the category of a load
// case and the nominal fire curves.
#include "BelGevallen.h"
#include "BelSuite.h"
#include "plat_krbel_versie.h"

BOOL TEST_KRBEL(TestLog* log, void*) {
    bool ok = Test_Rel_Info_KRBEL(log, Rel_Info_KRBEL(), 0.001);
    // Index: the code variant (0 to 4); a null entry is a variant without expected values, which
    // gives the warning at the group's own line.
    ok = BelPerVariant(log, {nullptr, Gevallen_DefaultFactor_Permanent_1, Gevallen_DefaultFactor_Permanent_2,
                             Gevallen_DefaultFactor_Permanent_3, Gevallen_DefaultFactor_Permanent_4}, __FILE__, 73) && ok;
    ok = BelPerVariant(log, {nullptr, Gevallen_DefaultFactor_Veranderlijk_1, Gevallen_DefaultFactor_Veranderlijk_2,
                             Gevallen_DefaultFactor_Veranderlijk_3, Gevallen_DefaultFactor_Veranderlijk_4}, __FILE__, 102) && ok;
    ok = BelPerVariant(log, {Gevallen_IsScheurvorming_2, Gevallen_IsScheurvorming_1, Gevallen_IsScheurvorming_2,
                             Gevallen_IsScheurvorming_3, Gevallen_IsScheurvorming_4}, __FILE__, 167) && ok;
    ok = BelPerVariant(log, {nullptr, Gevallen_Scheurvorming_1, Gevallen_Scheurvorming_2, Gevallen_Scheurvorming_3,
                             Gevallen_Scheurvorming_4}, __FILE__, 187) && ok;
    ok = BelPerVariant(log, {nullptr, Gevallen_Regenintensiteit_1, Gevallen_Regenintensiteit_2, Gevallen_Regenintensiteit_3,
                             Gevallen_Regenintensiteit_4}, __FILE__, 221) && ok;
    ok = BelPerVariant(log, {nullptr, Gevallen_Staafhoek_1, Gevallen_Staafhoek_2, Gevallen_Staafhoek_3, Gevallen_Staafhoek_4},
                       __FILE__, 244) && ok;
    ok = BelPerVariant(log, {nullptr, Gevallen_Interpolatie_1, Gevallen_Interpolatie_2, Gevallen_Interpolatie_3,
                             Gevallen_Interpolatie_4}, __FILE__, 265) && ok;
    ok = BelPerVariant(log, {nullptr, Gevallen_IsCombTypeDoorbuiging_1, Gevallen_IsCombTypeDoorbuiging,
                             Gevallen_IsCombTypeDoorbuiging, Gevallen_IsCombTypeDoorbuiging}, __FILE__, 303) && ok;
    ok = BelAlle(log, {Gevallen_CategorieBelastinggeval, Gevallen_BrandTemperatuur, Gevallen_BrandConvectie,
                       Gevallen_BrandArtikel}) && ok;
    return ok ? TRUE : FALSE;
}

KR_SUITE_REGISTER(TEST_KRBEL, TEST_KRBEL);
