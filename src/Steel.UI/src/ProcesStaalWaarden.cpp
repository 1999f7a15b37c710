/*
 * Picks one of two values under a sign rule, drops it when it is too small to count, and puts
 * small records into their starting state. The initialisers accept a null pointer, and those that
 * return something hand back the pointer they were given. The default weld throats are set in one
 * place and copied from there into the larger Dividared record.
 */
#include "ProcesStaalWaarden.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

double ProcesStaal_MaatgevendeWaarde(int type, int soort, double a, double b, int mode, float c, float d, float e) {
    // The clamp makes an infinity finite, so a caller can still recognise a runaway value by its
    // size.
    a = std::clamp(a, -1e31, 1e31);
    b = std::clamp(b, -1e31, 1e31);
    double r;
    switch (mode) {
        case 0: r = std::fabs(a) > std::fabs(b) ? a : b; break;
        case 1: r = a > b ? a : b; break;
        case -1: r = a < b ? a : b; break;
        // With a = -3 and b = -5 this gives -5; with a = -3 and b = 2 it gives 2. Mode -2 mirrors
        // it.
        case 2: r = a < 0 && b < 0 ? std::min(a, b) : std::max(a, b); break;
        case -2: r = a > 0 && b > 0 ? std::max(a, b) : std::min(a, b); break;
        default: r = 0.0; break;
    }
    const double m = std::fabs(r);
    switch (type) {
        case 0:
            if (m < d / 1000.0f) r = 0.0;
            break;
        case 1:
            // With e = 50000 the first limit is 0.05, so 0.005 decides and a value of 0.01 is
            // kept. Below e = 5000 the first limit decides.
            if (m < e / 1000000.0f && m < 0.005) r = 0.0;
            break;
        case 4:
            if ((soort == 1 || soort == 2) && m < c / 100.0f) r = 0.0;
            break;
        default: break;
    }
    return r;
}

STRUCTPROFIELEXTRA_DELTABEAM* DeltabeamExtra_Init(STRUCTPROFIELEXTRA_DELTABEAM* data) {
    if (!data) return data;
    *data = STRUCTPROFIELEXTRA_DELTABEAM();
    data->B = data->b1 = data->b2 = data->h = data->tb = data->tw = data->tt = 0.0;
    data->EI = data->MRd_u = data->MRd_o = data->VRd = 0.0;
    data->FyStaal = 355.0;
    data->FckBeton = 25.0;
    return data;
}

void DividaredExtraDeel_Init(DividaredLasMaxima* l) {
    if (!l) return;
    l->LasdikteLijfBoven = 4.0;
    l->LasdikteLijfOnder = 5.0;
    l->LasdikteSchotBoven = 5.0;
    l->LasdikteSchotOnder = 6.0;
    l->LasdikteSchotZijkant = 15.0;
}

// The weld part of the Dividared data: its five weld throats follow each other as in the maxima.
static_assert(offsetof(STRUCTPROFIELEXTRA_KP_DIVIDARED, dLasdikteSchotZijkant) -
                      offsetof(STRUCTPROFIELEXTRA_KP_DIVIDARED, dLasdikteLijfBoven) ==
                  offsetof(DividaredLasMaxima, LasdikteSchotZijkant) &&
              sizeof(DividaredLasMaxima) == 5 * sizeof(double));

void DividaredExtraDeel_Init(STRUCTPROFIELEXTRA_KP_DIVIDARED* d) {
    if (!d) return;
    DividaredLasMaxima l;
    DividaredExtraDeel_Init(&l);
    // One copy fills five doubles in a row, so the inner three throats must also keep the same
    // order in both structs.
    std::memcpy(reinterpret_cast<char*>(d) + offsetof(STRUCTPROFIELEXTRA_KP_DIVIDARED, dLasdikteLijfBoven), &l,
                sizeof l);
}

STRUCTPROFIELEXTRA_KP_DIVIDARED* DividaredExtra_Init(STRUCTPROFIELEXTRA_KP_DIVIDARED* data) {
    if (!data) return data;
    // Clearing comes first, because it would wipe the weld throats.
    std::memset(static_cast<void*>(data), 0, sizeof *data);
    DividaredExtraDeel_Init(data);
    return data;
}

DividaredExtreem* DividaredExtreem_Init(DividaredExtreem* zone) {
    if (zone) std::memset(static_cast<void*>(zone), 0, sizeof *zone);
    return zone;
}

StaalSamenvattingMelding* StaalSamenvattingMelding_Init(StaalSamenvattingMelding* melding) {
    if (melding) std::memset(static_cast<void*>(melding), 0, sizeof *melding);
    return melding;
}

STAALBETONWAPENING* StaalBetonWapening_Init(STAALBETONWAPENING* staaf) {
    if (staaf) *staaf = STAALBETONWAPENING{};
    return staaf;
}
