// EN 1990 Annex A1.4: the deflection and horizontal displacement limits of the load code variant
// and the split of a deflection into its total, additional and final parts.
#include "bel_intern.h"
#include "plat_krbel.h"
#include "plat_krlib.h"

namespace {

struct Grenzen {
    float eind, bij;
};

// Dutch annex, Table NB.4 as the load library holds it, by condition.
constexpr Grenzen kNL[NORMDOORBUIGING_AANTAL] = {
    {0.0f, 0.0f},     {1.0f, 1.0f},     {0.004f, 0.003f}, {0.004f, 0.002f},      {0.004f, 0.004f},
    {0.004f, 0.003f}, {0.002f, 0.002f}, {0.002f, 0.002f}, {0.00667f, 0.00667f},
};
// Recommended values.
constexpr Grenzen kCEN[NORMDOORBUIGING_AANTAL] = {
    {0.0f, 0.0f},     {1.0f, 1.0f},     {0.002f, 0.002f}, {0.002f, 0.002f}, {0.002f, 0.002f},
    {0.002f, 0.002f}, {0.002f, 0.002f}, {0.002f, 0.002f}, {0.002f, 0.002f},
};

void Zet(float* p, float v) {
    if (p) *p = v;
}

}  // namespace

extern "C" int32_t NA0_Bijlage_A_1_4_3_Eisen_Vert_Verpl(int32_t conditie, float* eind, float* bij) {
    return PlatGuard(krbel::kFout, 0, [&]() -> int32_t {
    Zet(eind, 0.0f);
    Zet(bij, 0.0f);
    if (conditie < 0 || conditie >= NORMDOORBUIGING_AANTAL) return 0;
    const int16_t variant = KRLIB_GetNormLast();
    const Grenzen* tabel = variant == 2 ? kNL : (variant == 3 || variant == 4) ? kCEN : nullptr;
    if (!tabel) return 0;
    Zet(eind, tabel[conditie].eind);
    Zet(bij, tabel[conditie].bij);
    return 1;
    });
}

extern "C" int32_t NA0_Bijlage_A_1_4_3_Eisen_Hor_Verpl(float* portaal, float* eenlaags, float* perVerdieping,
                                                       float* totaal) {
    return PlatGuard(krbel::kFout, 0, [&]() -> int32_t {
    const int16_t variant = KRLIB_GetNormLast();
    const bool eurocode = variant >= 2 && variant <= 4;
    Zet(portaal, eurocode ? 150.0f : 1.0f);
    Zet(eenlaags, eurocode ? 300.0f : 1.0f);
    Zet(perVerdieping, eurocode ? 300.0f : 1.0f);
    Zet(totaal, eurocode ? 500.0f : 1.0f);
    return eurocode ? 1 : 0;
    });
}

extern "C" void KRBEL_BepaalVerpl(float u_el, float u_kr, float u_on, float u_zeeg, float* u_tot, float* u_bij,
                                  float* u_eind) {
    PlatGuardVoid(krbel::kFout, [&] {
    const float tot = u_el + u_kr;
    Zet(u_tot, tot);
    Zet(u_bij, tot - u_on);
    Zet(u_eind, tot - u_zeeg);
    });
}
