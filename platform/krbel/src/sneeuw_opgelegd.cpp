// Snow on the ground (EN 1991-1-3 with NEN-EN 1991-1-3/NB, Annex D), the combination factors of
// the building categories (EN 1990 Table A1.1 and NEN-EN 1990/NB) and the reference-period factor
// of the Dutch annex.
#include <cmath>

#include "bel_intern.h"
#include "plat_krbel_belasting.h"
#include "plat_krlib.h"

namespace {

void Zet(double* p, double v) {
    if (p) *p = v;
}

constexpr double kSkNL = 0.7;       // NEN-EN 1991-1-3/NB 4.1
constexpr double kVariatie = 0.8;   // coefficient of variation V of the annual maxima in (D.1)

struct Psi {
    int16_t cat;
    double nl[3], cen[3];
};

// EN 1990 Table A1.1: the Dutch annex values and the recommended ones.
constexpr Psi kPsi[] = {
    {GEBOUWCAT_A, {0.4, 0.5, 0.3}, {0.7, 0.5, 0.3}},
    {GEBOUWCAT_B, {0.5, 0.5, 0.3}, {0.7, 0.5, 0.3}},
    {GEBOUWCAT_C, {0.6, 0.7, 0.6}, {0.7, 0.7, 0.6}},
    {GEBOUWCAT_D, {0.4, 0.7, 0.6}, {0.7, 0.7, 0.6}},
    {GEBOUWCAT_E, {1.0, 0.9, 0.8}, {1.0, 0.9, 0.8}},
    {GEBOUWCAT_F, {0.7, 0.7, 0.6}, {0.7, 0.7, 0.6}},
    {GEBOUWCAT_G, {0.7, 0.5, 0.3}, {0.7, 0.5, 0.3}},
    {GEBOUWCAT_H, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}},
    // EN 1991-1-1 6.3.4.1(2): category I carries the loads of its occupancy, here category A.
    {GEBOUWCAT_I, {0.4, 0.5, 0.3}, {0.7, 0.5, 0.3}},
    {GEBOUWCAT_SNEEUW, {0.0, 0.2, 0.0}, {0.5, 0.2, 0.0}},  // sites below 1000 m
    {GEBOUWCAT_WIND, {0.0, 0.2, 0.0}, {0.6, 0.2, 0.0}},
    {GEBOUWCAT_TEMPERATUUR, {0.0, 0.5, 0.0}, {0.6, 0.5, 0.0}},
    {GEBOUWCAT_PERMANENT, {1.0, 1.0, 1.0}, {1.0, 1.0, 1.0}},
};

}  // namespace

extern "C" {

double KRBEL_BepaalKarakteristiekeSneeuwBelasting(double T, double sk) noexcept {
    if (!(T > 1.0)) return sk;  // no annual probability for a period of a year or less
    const double pn = 1.0 / T;
    const double y = std::log(-std::log(1.0 - pn)) + 0.57722;
    return sk * (1.0 - kVariatie * std::sqrt(6.0) / M_PI * y) / (1.0 + 2.5923 * kVariatie);  // (D.1)
}

BOOL KRBEL_SneeuwBelastingOpGrond(double T, int16_t, double, double, double, double* sk, double* sn, double* psi) {
    return PlatGuard(krbel::kFout, FALSE, [&]() -> BOOL {
    const int16_t variant = KRLIB_GetNormLast();
    double s = 0.0, p = 0.0;
    switch (variant) {
        case 1:
            Zet(sk, kSkNL);
            Zet(sn, kSkNL);
            Zet(psi, 0.0);
            return TRUE;
        case 2: s = kSkNL; break;
        case 4:
            s = sk ? *sk : 0.0;
            p = 0.5;
            break;
        default:
            Zet(sk, 0.0);
            Zet(sn, 0.0);
            Zet(psi, 0.0);
            return FALSE;
    }
    Zet(sk, s);
    Zet(sn, KRBEL_BepaalKarakteristiekeSneeuwBelasting(T, s));
    Zet(psi, p);
    return TRUE;
    });
}

BOOL KRBEL_BepaalBelastingReductieFactoren(int16_t categorie, double* psi0, double* psi1, double* psi2) {
    return PlatGuard(krbel::kFout, FALSE, [&]() -> BOOL {
    const int16_t variant = KRLIB_GetNormLast();
    for (const Psi& r : kPsi) {
        if (r.cat != categorie) continue;
        const double* v = variant <= 2 ? r.nl : r.cen;
        Zet(psi0, v[0]);
        Zet(psi1, v[1]);
        Zet(psi2, v[2]);
        return TRUE;
    }
    Zet(psi0, 1.0);
    Zet(psi1, 1.0);
    Zet(psi2, 1.0);
    return FALSE;
    });
}

BOOL KRBEL_IsVeranderlijkeBelasting(int32_t type) noexcept { return type >= BGT_VERANDERLIJK ? TRUE : FALSE; }

double NA0_Ft(int32_t, double psi0, int32_t t) noexcept {
    const double jaren = t < 1 ? 1.0 : static_cast<double>(t);
    return 1.0 + (1.0 - psi0) / 9.0 * std::log(jaren / 50.0);
}

}  // extern "C"
