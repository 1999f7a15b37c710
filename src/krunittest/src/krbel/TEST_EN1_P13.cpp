// EN 1991-1-3 cases of the loads library and the rain-water accumulation of the Dutch annex:
// snow on the ground and on roofs, slope classes, drift, exposure, emergency overflow and rain
// intensity.
#include "BelGevallen.h"
#include "BelSuite.h"

namespace {

bool BelRegenwaterNB(TestLog* log) {
    return BelAlle(log, {Gevallen_NA1_P13_7_2_h2, Gevallen_MateriaalFactorRegenwater, Gevallen_NA1_P13_7_2_h5,
                         Gevallen_EN1_P13_7_2_h7_8});
}
bool BelRegenIntensiteit2(TestLog* log) {
    return BelAlle(log, {Gevallen_NA1_P13_7_2_h4_2, Gevallen_RegenIntensiteit_Water_2});
}
bool BelRegenIntensiteit4(TestLog* log) {
    return BelAlle(log, {Gevallen_NA1_P13_7_2_h4_4, Gevallen_RegenIntensiteit_Water_4});
}

}  // namespace

// Index of the lists: the code variant (0 to 4); a null entry gives the warning of an unknown annex.
BOOL TEST_NA1_P13_7_4(TestLog* log, void*) {
    return BelPerVariant(log, {nullptr, nullptr, Gevallen_NA1_P13_7_4_cw_max, Gevallen_NA1_P13_7_4_cw_max_3,
                               Gevallen_NA1_P13_7_4_cw_max}, __FILE__, __LINE__)
               ? TRUE
               : FALSE;
}

BOOL TEST_EN1_P13(TestLog* log, void* record) {
    bool ok = BelPerVariant(log, {nullptr, Gevallen_SneeuwQLast_1, Gevallen_SneeuwQLast_2, Gevallen_SneeuwQLast_3,
                                  Gevallen_SneeuwQLast_4}, __FILE__, __LINE__);
    ok = BelPerVariant(log, {nullptr, Gevallen_SneeuwOpGrond_1, Gevallen_SneeuwOpGrond_2, Gevallen_SneeuwOpGrond_3,
                             BelGeenGeval}, __FILE__, __LINE__) && ok;
    ok = BelPerVariant(log, {nullptr, Gevallen_SneeuwPlat_1, Gevallen_SneeuwPlat_2, Gevallen_SneeuwPlat_3,
                             Gevallen_SneeuwPlat_4}, __FILE__, __LINE__) && ok;
    ok = BelPerVariant(log, {nullptr, Gevallen_SneeuwZadeldak_1, Gevallen_SneeuwZadeldak_2, Gevallen_SneeuwZadeldak_3,
                             Gevallen_SneeuwZadeldak_4}, __FILE__, __LINE__) && ok;
    ok = TEST_NA1_P13_7_4(log, record) && ok;
    ok = BelAlle(log, {Gevallen_SneeuwHelling, Gevallen_KRBEL_SneeuwAfglijdenEnOpwaaien_Cmax_hoek,
                       Gevallen_EN1_P13_7_4_Cmax_hoek, Gevallen_Mu1_Mu2, Gevallen_EN1_P13_5_2_h7,
                       Gevallen_SneeuwAangeblazen, Gevallen_EN1_P13_T5_2}) && ok;
    return ok ? TRUE : FALSE;
}

BOOL TEST_EN1_P13_WaterAccumulatie(TestLog* log, void*) {
    bool ok = BelPerVariant(log, {nullptr, Gevallen_GrensHoek, Gevallen_GrensHoek, Gevallen_GrensHoek, Gevallen_GrensHoek},
                            __FILE__, __LINE__);
    ok = BelPerVariant(log, {nullptr, BelGeenGeval, BelRegenwaterNB, BelGeenGeval, BelRegenwaterNB}, __FILE__, __LINE__) && ok;
    ok = BelPerVariant(log, {nullptr, BelGeenGeval, BelRegenIntensiteit2, BelGeenGeval, BelRegenIntensiteit4}, __FILE__,
                       __LINE__) && ok;
    // The closing check: no case for the known variants.
    ok = BelPerVariant(log, {nullptr, BelGeenGeval, BelGeenGeval, BelGeenGeval, BelGeenGeval}, __FILE__, __LINE__) && ok;
    return ok ? TRUE : FALSE;
}

KR_SUITE_REGISTER(TEST_EN1_P13, TEST_EN1_P13);
KR_SUITE_REGISTER(TEST_NA1_P13_7_4, TEST_NA1_P13_7_4);
KR_SUITE_REGISTER(TEST_EN1_P13_WaterAccumulatie, TEST_EN1_P13_WaterAccumulatie);
