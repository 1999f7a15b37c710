/*
 * Gives the gas temperature of a fire curve at a time in minutes, the matching convection
 * coefficient, and the terms of the net heat flux on a member. The two KRBEL_Brand functions pick
 * the formula by curve number, and both must know a curve for it to be usable. A caller feeds
 * their results into the convective and radiative flux functions and adds the two with
 * EN1_P12_3_1_h2_h_net. Temperatures go in and out in degrees Celsius, and no state is kept.
 */
#include <algorithm>
#include <cmath>
#include <iterator>

#include "bel_intern.h"
#include "plat_krbel.h"

namespace {

constexpr double kStefanBoltzmann = 5.67e-8;  // W/(m2 K4)
constexpr double kKelvin = 273.0;             // EN 1991-1-2 (3.3)
constexpr double kOmgeving = 20.0;

struct Punt {
    double t, theta;
};

// Figure NB.1: the tunnel curve, linear between its points and 1200 after the last.
constexpr Punt kTunnel[] = {{0, 20}, {3, 890}, {5, 1140}, {10, 1200}, {30, 1300}, {60, 1350}, {90, 1300}, {120, 1200}};

}  // namespace

extern "C" {

// Negative times count as 0, which also keeps the logarithm's argument at 1 or more. At t = 0 the
// result is 20; at t = 60 it is 20 + 345 * log10(481), about 945.
double EN1_P12_3_2_1_h1_frm_3_4(double t) { return PlatGuard(krbel::kFout, 0, [&]() -> double { return 20.0 + 345.0 * std::log10(8.0 * std::max(t, 0.0) + 1.0); }); }

// The weights 0.687 and 0.313 add up to 1, so the curve starts at exactly the ambient 20 and
// levels off at 680.
double EN1_P12_3_2_2_h1_frm_3_5(double t) noexcept {
    t = std::max(t, 0.0);
    return 660.0 * (1.0 - 0.687 * std::exp(-0.32 * t) - 0.313 * std::exp(-3.8 * t)) + 20.0;
}

// Same form as the external curve: 0.325 + 0.675 = 1 gives 20 at the start, and the limit is 1100.
double EN1_P12_3_2_3_h1_frm_3_6(double t) noexcept {
    t = std::max(t, 0.0);
    return 1080.0 * (1.0 - 0.325 * std::exp(-0.167 * t) - 0.675 * std::exp(-2.5 * t)) + 20.0;
}

double NA1_P12_3_2_4_figuur_NB_1(double t) {
    return PlatGuard(krbel::kFout, 0, [&]() -> double {
    t = std::max(t, 0.0);
    // Takes the first segment whose end is not before t, so the points must stay in rising time
    // order with no equal times, or the division fails. For t = 4: 890 + 250 * (4 - 3) / (5 - 3) =
    // 1015.
    for (size_t i = 1; i < std::size(kTunnel); ++i) {
        const Punt& a = kTunnel[i - 1];
        const Punt& b = kTunnel[i];
        if (t <= b.t) return a.theta + (b.theta - a.theta) * (t - a.t) / (b.t - a.t);
    }
    return kTunnel[std::size(kTunnel) - 1].theta;
    });
}

double EN1_P12_3_2_1_h2() noexcept { return 25.0; }
double EN1_P12_3_2_2_h2() noexcept { return 25.0; }
double EN1_P12_3_2_3_h2() noexcept { return 50.0; }
double NA1_P12_3_2_4_alpha_c() noexcept { return 50.0; }

double KRBEL_Brand_Bep_TempOpTijd_BijBrandkromme(double t, int32_t kromme) {
    return PlatGuard(krbel::kFout, 0, [&]() -> double {
    switch (kromme) {
        case BRANDKROMME_STANDAARD: return EN1_P12_3_2_1_h1_frm_3_4(t);
        case BRANDKROMME_BUITENBRAND: return EN1_P12_3_2_2_h1_frm_3_5(t);
        case BRANDKROMME_KOOLWATERSTOF: return EN1_P12_3_2_3_h1_frm_3_6(t);
        case BRANDKROMME_TUNNEL: return NA1_P12_3_2_4_figuur_NB_1(t);
        // An unknown curve means no fire: the gas stays at ambient temperature.
        default: return kOmgeving;
    }
    });
}

double KRBEL_Brand_WarmteCoeffConvectie(int32_t kromme) {
    return PlatGuard(krbel::kFout, 0, [&]() -> double {
    switch (kromme) {
        case BRANDKROMME_STANDAARD: return EN1_P12_3_2_1_h2();
        case BRANDKROMME_BUITENBRAND: return EN1_P12_3_2_2_h2();
        case BRANDKROMME_KOOLWATERSTOF: return EN1_P12_3_2_3_h2();
        case BRANDKROMME_TUNNEL: return NA1_P12_3_2_4_alpha_c();
        // Without a known curve the coefficient is 0, which makes the convective flux 0 too.
        default: return 0.0;
    }
    });
}

int32_t KRBEL_GetArtikelBrandKromme(int32_t kromme) noexcept {
    // The curve's own number is part of the result, so renumbering the curve constants changes the
    // articles returned.
    return kromme >= BRANDKROMME_STANDAARD && kromme <= BRANDKROMME_TUNNEL ? 37210 + kromme : 0;
}

double EN1_P12_3_1_h2_h_net(double h_net_c, double h_net_r) noexcept { return h_net_c + h_net_r; }

// Positive when the gas is hotter than the member, so a positive flux heats it.
double EN1_P12_3_1_h3_h_net_c(double alpha_c, double theta_g, double theta_m) noexcept { return alpha_c * (theta_g - theta_m); }

double EN1_P12_3_1_h6_h_net_r(double Phi, double eps_m, double eps_f, double theta_r, double theta_m) noexcept {
    // The fourth powers need absolute temperatures, hence the shift before them. With Phi and both
    // emissivities 1, 945 against 20 degrees gives about 124000 W/m2.
    const double r = theta_r + kKelvin;
    const double m = theta_m + kKelvin;
    return Phi * eps_m * eps_f * kStefanBoltzmann * (r * r * r * r - m * m * m * m);
}

double EN1_P12_3_1_h7_Phi() noexcept { return 1.0; }

}  // extern "C"
