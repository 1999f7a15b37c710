// Snow on roofs (EN 1991-1-3 chapter 5 and 6) and rain water on roofs (NEN-EN 1991-1-3/NB
// chapter 7): shape and exposure coefficients, slope classes, rain intensity, overflow head and
// the ponding stiffness of a roof member.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "bel_intern.h"
#include "plat_krbel_lasten.h"
#include "plat_krlib.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// T is deduced from both arguments, so pointer and value must have exactly the same type; a null
// pointer skips that output.
template <typename T>
void Zet(T* p, T v) {
    if (p) *p = v;
}

// Table 5.2: mu1.
double Mu1(double a) {
    if (a <= 30.0) return 0.8;
    if (a >= 60.0) return 0.0;
    // Falls linearly so that it meets both branches above: 45 degrees gives 0.8 * 15 / 30 = 0.4.
    return 0.8 * (60.0 - a) / 30.0;
}

// Table 5.2: mu2 of multi-span roofs by the mean pitch.
double Mu2(double a) {
    if (a <= 0.0) return 0.8;
    // Rises from 0.8 to the plateau of 1.6 at 30 degrees; 15 degrees gives 0.8 + 0.4 = 1.2.
    if (a <= 30.0) return 0.8 + 0.8 * a / 30.0;
    if (a < 60.0) return 1.6;
    return 0.0;
}

// Rows must stay in strictly ascending order of jaren: the lookup stops at the first row that
// reaches the period and divides by the difference between neighbours.
struct Regen {
    double jaren, intensiteit;
};
// NEN-EN 1991-1-3/NB 7.2(4): rain intensity (m/s) by reference period, linear between.
constexpr Regen kRegen[] = {{1.0, 2.15e-5}, {15.0, 4.06e-5}, {50.0, 5.0e-5}, {100.0, 5.61e-5}};

}  // namespace

extern "C" {

double KRBEL_SneeuwBerekenQLast(double cx, double ce, double ct, double hoh, double p) noexcept { return cx * ce * ct * hoh * p; }

void EN1_P13_T5_2(double alpha, double* c1) { PlatGuardVoid(krbel::kFout, [&] { Zet(c1, Mu1(alpha)); }); }

void EN1_P13_T5_2_Mu1_Mu2(double alpha, double* c1, double* c2) {
    PlatGuardVoid(krbel::kFout, [&] {
    Zet(c1, Mu1(alpha));
    Zet(c2, Mu1(alpha));
    });
}

double KRBEL_SneeuwPlatEnEenzijdig(double alpha, double* c1) {
    return PlatGuard(krbel::kFout, 0, [&]() -> double {
    const double mu = Mu1(alpha);
    Zet(c1, mu);
    return mu;
    });
}

double KRBEL_SneeuwZadeldak(double alpha, double* c1, double* c2) {
    return PlatGuard(krbel::kFout, 0, [&]() -> double {
    const double mu = Mu1(alpha);
    Zet(c1, mu);
    Zet(c2, mu);
    return mu;
    });
}

double EN1_P13_5_2_h7(BOOL aangeblazen, double ce) noexcept { return aangeblazen ? ce : 1.0; }

double KRBEL_SneeuwAangeblazen(BOOL aangeblazen, double ce, double) { return PlatGuard(krbel::kFout, 0, [&]() -> double { return EN1_P13_5_2_h7(aangeblazen, ce); }); }

// Both limits count as flat, so exactly -2 and 2 degrees give DAKHELLING_VLAK.
int32_t KRBEL_Sneeuw_BepaalHelling(double graden) noexcept {
    if (graden < -2.0) return DAKHELLING_NEGATIEF;
    if (graden > 2.0) return DAKHELLING_POSITIEF;
    return DAKHELLING_VLAK;
}

double EN1_P13_7_4_Cmax_hoek() noexcept { return 15.0; }

double KRBEL_SneeuwAfglijdenEnOpwaaien_Cmax_hoek() { return PlatGuard(krbel::kFout, 0, [&]() -> double { return EN1_P13_7_4_Cmax_hoek(); }); }

double NA1_P13_7_4_cw_max() noexcept { return KRLIB_GetNormLast() == 3 ? 2.0 : 4.0; }

// The two coefficients use different angles: c1 follows the pitch alpha, c2 the mean pitch
// alphaGemiddeld.
void EN1_P13_7_2_h7_8(double alphaGemiddeld, double alpha, double* c1, double* c2) {
    PlatGuardVoid(krbel::kFout, [&] {
    Zet(c1, Mu1(alpha));
    Zet(c2, Mu2(alphaGemiddeld));
    });
}

float KRBEL_WaterAccumulatie_GrensHoek() noexcept { return 5.0f; }

double NA1_P13_7_2_h4(int32_t periode) {
    return PlatGuard(krbel::kFout, 0, [&]() -> double {
    // Outside variant 2 the period is ignored and the 50-year row answers; it is picked by index,
    // so a row inserted before it would change this result.
    if (KRLIB_GetNormLast() != 2) return kRegen[2].intensiteit;
    const double t = static_cast<double>(periode);
    // Periods of a year or less, zero and negative ones included, take the first row instead of
    // being extrapolated downwards.
    if (t <= kRegen[0].jaren) return kRegen[0].intensiteit;
    // For 30 years the rows of 15 and 50 years give 4.06e-5 + 0.94e-5 * 15 / 35 = 4.46e-5; for 200
    // years the last pair gives 5.0e-5 + 0.61e-5 * 150 / 50 = 6.83e-5.
    for (size_t i = 1; i < std::size(kRegen); ++i) {
        const Regen& a = kRegen[i - 1];
        const Regen& b = kRegen[i];
        // Beyond 100 years the last slope goes on: the intensity keeps rising with the period.
        if (t <= b.jaren || i + 1 == std::size(kRegen))
            return a.intensiteit + (b.intensiteit - a.intensiteit) * (t - a.jaren) / (b.jaren - a.jaren);
    }
    return kRegen[std::size(kRegen) - 1].intensiteit;
    });
}

float KRBEL_WaterAccumulatie_RegenIntensiteit(int32_t periode) {
    return PlatGuard(krbel::kFout, 0, [&]() -> float {
    switch (KRLIB_GetNormLast()) {
        case 1: return 4.7e-5f;
        case 2: return static_cast<float>(NA1_P13_7_2_h4(periode));
        default: return 1.0f;
    }
    });
}

double NA1_P13_7_2_h2() noexcept { return 1.3; }

float NA1_P13_7_2_h5(float A, float b, float i_r) noexcept {
    // Tested before the width, so a roof without area or rain has head 0 even when it has no
    // overflow.
    if (!(A > 0.0f) || !(i_r > 0.0f)) return 0.0f;
    if (!(b > 0.0f)) return 9999.0f;  // no overflow: the head has no bound
    const double q = static_cast<double>(A) * i_r / b;
    // The cube root of q squared is q to the power 2/3: A = 100, b = 0.5 and i_r = 5e-5 give q =
    // 0.01 and a head of about 0.032.
    return static_cast<float>(0.7 * std::cbrt(q * q));
}

double KRBEL_WaterAccumulatie_Bepaal_d_nd(double A, double b, double ft, double i_r) {
    return PlatGuard(krbel::kFout, 0, [&]() -> double {
    // ft scales the intensity and not the head, so the head grows with ft to the power 2/3.
    return NA1_P13_7_2_h5(static_cast<float>(A), static_cast<float>(b), static_cast<float>(ft * i_r));
    });
}

double NA1_P13_7_Kritieke_Stijfheidsfactor_n(double s, double rho, double E, double I, double L, double gamma) noexcept {
    // The negated tests also catch NaN, and they keep the divisor below from being zero.
    if (!(s > 0.0) || !(rho > 0.0) || !(L > 0.0) || !(gamma > 0.0)) return 0.0;
    const double pi4 = kPi * kPi * kPi * kPi;
    // The span counts to the fourth power: doubling L divides n by 16.
    return pi4 * E * I / (gamma * rho * s * L * L * L * L);
}

double NA1_P13_7_Bepaal_dhw2(double alpha, double dExtra, double L, double n) noexcept {
    // Only n above 1 drops the slope term; n of exactly 1 still includes it.
    if (n > 1.0) return dExtra;
    // Signs of L and alpha do not matter; L = 10000 at 1 degree adds 10 * 0.01746 = 0.175 to
    // dExtra.
    return std::fabs(L) / 1000.0 * std::tan(std::fabs(alpha) * kPi / 180.0) + dExtra;
}

double NA1_P13_7_1_h1_qrep_water_frm_7_1(double s, double rho, double d, double) noexcept { return s * rho * d; }

}  // extern "C"
