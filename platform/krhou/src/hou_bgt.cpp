// Serviceability of EN 1995-1-1 chapter 7: deflection limits (7.2), floor vibration (7.3.3), the
// share of a point load on one joist, and the deflection helpers of the section-properties module.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "hou_intern.h"
#include "plat_krbel.h"

namespace krhou {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kZwaartekracht = 9.81;  // m/s2

// EN 1995-1-1 Table 7.2: the ranges of l / w (lenient, strict) of w_net,fin and w_fin.
struct Bereik {
    double mild, streng;
};
constexpr Bereik kNetFin[2] = {{250.0, 350.0}, {125.0, 175.0}};
constexpr Bereik kFin[2] = {{150.0, 300.0}, {75.0, 150.0}};

double Component(int32_t richting, float hoek) {
    const double a = hoek * kPi / 180.0;
    if (richting == 1) return std::cos(a);
    if (richting == 2) return std::sin(a);
    return 0.0;
}

// The larger in magnitude of two values.
double Grootste(double a, double b) { return std::fabs(a) >= std::fabs(b) ? a : b; }

}  // namespace
}  // namespace krhou

using namespace krhou;

extern "C" {

int32_t NA5_P11_7_2_h1(int32_t conditie, float* delta_v_max_eind, float* delta_v_max_bij) noexcept {
    // The annex refers to the limits of EN 1990 A1.4.3, which the loads library holds.
    return NA0_Bijlage_A_1_4_3_Eisen_Vert_Verpl(conditie, delta_v_max_eind, delta_v_max_bij);
}

void KRHOUT_Bepaal_EN5_Tabel_7_2_Eisen_Doorbuiging(int32_t soort, float keuze, double* dWFin, double* dWNetFin) {
    PlatGuardVoid(krhou::kFout, [&] {
    const int i = soort == 1 ? 1 : 0;
    if (IsNL()) {
        // The Dutch annex refers to the limits of EN 1990 Table NB.4; a cantilever counts twice its
        // length.
        Zet(dWFin, 0.004 * (i + 1));
        Zet(dWNetFin, 0.003 * (i + 1));
        return;
    }
    const double t = std::clamp(static_cast<double>(keuze), 0.0, 1.0);
    Zet(dWFin, 1.0 / (kFin[i].mild + t * (kFin[i].streng - kFin[i].mild)));
    Zet(dWNetFin, 1.0 / (kNetFin[i].mild + t * (kNetFin[i].streng - kNetFin[i].mild)));
    });
}

double EN5_P11_7_3_3_OndergrensEigenfrequentie() noexcept { return 8.0; }

void EN5_P11_Bepaal_7_3_3_Factor_a_en_b_ahv_Figuur_7_2(double* a, double* b, double* zeta) {
    PlatGuardVoid(krhou::kFout, [&] {
    // A point of the line of Figure 7.2 (b = 160 - 40 a between a = 1 and 2.5), and the modal
    // damping ratio of 7.3.3(5).
    Zet(a, 1.5);
    Zet(b, 100.0);
    Zet(zeta, 0.01);
    });
}

int32_t EN5_P11_TrillingenBerekenen_7_3_3(HOUT_ART_7_3_3* v) {
    return PlatGuard(krhou::kFout, 0, [&]() -> int32_t {
    if (!v) return 0;
    v->EIl = v->f1 = v->Massa = v->UCDoorbuiging = v->SnelheidGrens = v->Snelheid = v->UCSnelheid = v->n40 = 0.0;
    const double s = v->HartOpHart / 1000.0;    // m
    const double l = v->Overspanning / 1000.0;  // m
    const double B = v->VloerBreedte / 1000.0;  // m
    if (!(s > 0.0) || !(l > 0.0) || !(B > 0.0) || !(v->EIBalk > 0.0)) return 0;
    const double EIl = v->EIBalk * 1e-6 / s;  // N m2/m
    const double EIB = v->EIBeschot;
    const double m = v->PermanentLast * 1000.0 / kZwaartekracht / s;  // kg/m2
    v->EIl = EIl;
    v->Massa = m;
    if (!(m > 0.0)) return 0;
    double a = 0, b = 0, zeta = 0;
    EN5_P11_Bepaal_7_3_3_Factor_a_en_b_ahv_Figuur_7_2(&a, &b, &zeta);

    // (7.5): f1 = pi / (2 l^2) sqrt((EI)_l / m).
    const double f1 = kPi / (2.0 * l * l) * std::sqrt(EIl / m);
    v->f1 = f1;

    // 7.3.3(2): the largest deflection under 1 kN, on the effective width of the floor plate,
    // (l / 1.1) ((EI)_B / (EI)_l)^(1/4) between one joist spacing and the floor width.
    double bef = s;
    if (EIB > 0.0) bef = std::clamp(l / 1.1 * std::pow(EIB / EIl, 0.25), s, std::max(s, B));
    const double w = 1000.0 * l * l * l / (48.0 * EIl * bef) * 1000.0;  // mm under 1000 N
    v->UCDoorbuiging = w / a;

    // (7.7): n40; without sheathing the joists vibrate apart, one mode each.
    double n40 = 0.0;
    if (f1 < 40.0) n40 = EIB > 0.0 ? std::pow(((40.0 / f1) * (40.0 / f1) - 1.0) * std::pow(B / l, 4.0) * EIl / EIB, 0.25)
                                   : B / s;
    v->n40 = n40;
    // (7.6) and the limit of (7.4).
    v->Snelheid = 4.0 * (0.4 + 0.6 * n40) / (m * B * l + 200.0);
    v->SnelheidGrens = std::pow(b, f1 * zeta - 1.0);
    v->UCSnelheid = v->Snelheid / v->SnelheidGrens;
    return 1;
    });
}

double KRHOUT_Bepaal_Factor_alpha_r(float a, float hartOpHart, float EIBeschot) noexcept {
    if (!(EIBeschot > 0.0f) || !(a > 0.0f) || !(hartOpHart > 0.0f)) return 1.0;
    // The sheathing spans between the joists: one joist takes the load on its own spacing.
    return std::min(1.0, static_cast<double>(hartOpHart) / a);
}

void KRHOUT_BP_GRH_Doorb_Uinst_Belgev_EUROCODE(int32_t richting, const float[3], float hoek, const float qPerm[3],
                                               const float qVer[3], const float qWind[3], double qG[3], double qQ[3],
                                               double qW[3]) {
    PlatGuardVoid(krhou::kFout, [&] {
    const double c = Component(richting, hoek);
    for (int i = 0; i < 3; ++i) {
        if (qG) qG[i] = c * (qPerm ? qPerm[i] : 0.0f);
        if (qQ) qQ[i] = c * (qVer ? qVer[i] : 0.0f);
        if (qW) qW[i] = c * (qWind ? qWind[i] : 0.0f);
    }
    });
}

void KRHOUT_BP_GRH_Doorb_Uinst_Comb_EUROCODE(int32_t richting, const float[3], float hoek, const float qPerm[3],
                                             const float qVer[3], float psi0, const float qWind[3], float psi0Wind,
                                             double qKar[3]) {
    PlatGuardVoid(krhou::kFout, [&] {
    if (!qKar) return;
    const double c = Component(richting, hoek);
    for (int i = 0; i < 3; ++i) {
        const double g = qPerm ? qPerm[i] : 0.0;
        const double q = qVer ? qVer[i] : 0.0;
        const double w = qWind ? qWind[i] : 0.0;
        // EN 1990 (6.14b) with the variable load or the wind leading.
        qKar[i] = c * (g + Grootste(q + psi0Wind * w, psi0 * q + w));
    }
    });
}

void KRHOUT_BP_GRH_Doorb_Ufin_Comb_EUROCODE(int32_t, const float[3], float kdef, float psi0, float psi2, float psi0Wind,
                                            float psi2Wind, const double uG[3], const double uQ[3], const double uW[3],
                                            double uFin[3]) {
    PlatGuardVoid(krhou::kFout, [&] {
    if (!uFin) return;
    for (int i = 0; i < 3; ++i) {
        const double g = uG ? uG[i] : 0.0;
        const double q = uQ ? uQ[i] : 0.0;
        const double w = uW ? uW[i] : 0.0;
        // (2.3) to (2.5): u_fin,G = u_inst,G (1 + kdef), the leading variable action (1 + psi2
        // kdef), the accompanying one (psi0 + psi2 kdef).
        const double qLeidend = q * (1.0 + psi2 * kdef) + w * (psi0Wind + psi2Wind * kdef);
        const double wLeidend = q * (psi0 + psi2 * kdef) + w * (1.0 + psi2Wind * kdef);
        uFin[i] = g * (1.0 + kdef) + Grootste(qLeidend, wLeidend);
    }
    });
}

}  // extern "C"
