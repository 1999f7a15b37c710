/*
 * Gives concrete and reinforcement values from a short table and closed formulas. The functions
 * hold no state and do not call each other, so they can be used in any order. The strength fck is
 * in N/mm2 and lengths are in mm, and the creep formula expects its ages in days.
 */
#include "BetonWaarden.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;

struct Klasse {
    double fck, Ecm;  // N/mm2, GPa
};
// EN 1992-1-1 Table 3.1.
const Klasse kKlassen[] = {{12, 27}, {16, 29}, {20, 30}, {25, 31}, {30, 33}, {35, 34}, {40, 35},
                           {45, 36}, {50, 37}, {55, 38}, {60, 39}, {70, 41}, {80, 42}, {90, 44}};
}  // namespace

double Beton_Ecm(double fck) {
    // A table class must match within 1e-6 and is converted from GPa: fck 30 gives 33000. Other
    // strengths use the formula: fck 32 gives 22000 x 4^0.3, about 33346.
    for (const Klasse& k : kKlassen)
        if (std::fabs(k.fck - fck) < 1e-6) return k.Ecm * 1000.0;
    return 22000.0 * std::pow((fck + 8.0) / 10.0, 0.3);
}

void Beton_GammaCS(int combinatie, double* gammaC, double* gammaS) {
    *gammaC = combinatie == 0 ? 1.5 : 1.2;
    *gammaS = combinatie == 0 ? 1.15 : 1.0;
}

double Beton_GammaMfi() { return 1.0; }

// Example: diameter 16 and dg 16 give max(16, 21, 20) = 21.
double Beton_MinTussenruimte(double diam, double dg) { return std::max({diam, dg + 5.0, 20.0}); }

double Beton_Kruipfactor(double fck, double h0, double RH, double t0, int cementKlasse, double t) {
    // h0 is a divisor below through its cube root, so a size of zero or less returns no creep.
    if (h0 <= 0) return 0.0;
    const double fcm = fck + 8.0;
    const double a1 = std::pow(35.0 / fcm, 0.7), a2 = std::pow(35.0 / fcm, 0.2), a3 = std::pow(35.0 / fcm, 0.5);
    const double rh = 1.0 - RH / 100.0;
    const double phiRH = fcm <= 35.0 ? 1.0 + rh / (0.1 * std::cbrt(h0))                 // (B.3a)
                                     : (1.0 + rh / (0.1 * std::cbrt(h0)) * a1) * a2;    // (B.3b)
    const double betaFcm = 16.8 / std::sqrt(fcm);                                        // (B.4)
    const double alpha = cementKlasse == 1 ? -1.0 : cementKlasse == 3 ? 1.0 : 0.0;
    // The exponent shifts the loading age by cement class; classes other than 1 and 3 have
    // exponent 0 and keep t0. The floor of 0.5 keeps very early ages in range.
    const double t0eff = std::max(0.5, t0 * std::pow(9.0 / (2.0 + std::pow(t0, 1.2)) + 1.0, alpha));  // (B.9)
    const double betaT0 = 1.0 / (0.1 + std::pow(t0eff, 0.20));                           // (B.5)
    const double phi0 = phiRH * betaFcm * betaT0;                                        // (B.2)
    const double betaH = fcm <= 35.0 ? std::min(1.5 * (1.0 + std::pow(0.012 * RH, 18)) * h0 + 250.0, 1500.0)  // (B.8a)
                                     : std::min(1.5 * (1.0 + std::pow(0.012 * RH, 18)) * h0 + 250.0 * a3,
                                                1500.0 * a3);                            // (B.8b)
    // A time t before t0 counts as no elapsed time, so betaC and the result become 0.
    const double dt = std::max(0.0, t - t0);
    const double betaC = std::pow(dt / (betaH + dt), 0.3);                               // (B.7)
    return phi0 * betaC;
}

double Beton_MassaBetonstaal() { return 7850.0; }
double Beton_MassaBeton() { return 2400.0; }
double Beton_StaafOppervlak(double diam) { return kPi * diam * diam / 4.0; }
