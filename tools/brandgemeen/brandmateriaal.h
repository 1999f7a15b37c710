// Thermal properties and the fire exposure shared by the heat models of the tools: the standard
// fire curve, steel after EN 1993-1-2 3.4.1 and concrete after EN 1992-1-2 3.3.
#pragma once

#include <algorithm>
#include <cmath>

namespace brand {

inline constexpr double kSigma = 5.67e-8;
inline constexpr double kKelvin = 273.15;
inline constexpr double kAlphaBrand = 25.0;  // EN 1991-1-2 3.2.1(2)
inline constexpr double kEmissie = 0.7;      // member surface, EN 1993-1-2 2.2, EN 1992-1-2 2.2

// EN 1991-1-2 (3.4): the standard temperature-time curve, t in minutes.
inline double IsoKromme(double tMin) { return 20.0 + 345.0 * std::log10(8.0 * tMin + 1.0); }

// EN 1993-1-2 3.4.1.2 and 3.4.1.3.
inline double StaalC(double t) {
    if (t < 600.0) return 425.0 + 0.773 * t - 1.69e-3 * t * t + 2.22e-6 * t * t * t;
    if (t < 735.0) return 666.0 + 13002.0 / (738.0 - t);
    if (t < 900.0) return 545.0 + 17820.0 / (t - 731.0);
    return 650.0;
}
inline double StaalLambda(double t) { return t < 800.0 ? 54.0 - 3.33e-2 * t : 27.3; }

// EN 1992-1-2 3.3.2 and 3.3.3 (siliceous or calcareous aggregate); piek the specific heat at
// 100-115 C by the moisture content, mix 0 the lower and 1 the upper conductivity limit.
inline double BetonC(double t, double piek) {
    if (t <= 100.0) return 900.0;
    if (t <= 115.0) return piek;
    if (t <= 200.0) return piek + (1000.0 - piek) * (t - 115.0) / 85.0;
    if (t <= 400.0) return 1000.0 + (t - 200.0) / 2.0;
    return 1100.0;
}
inline double BetonRho(double t, double rho20) {
    if (t <= 115.0) return rho20;
    if (t <= 200.0) return rho20 * (1.0 - 0.02 * (t - 115.0) / 85.0);
    if (t <= 400.0) return rho20 * (0.98 - 0.03 * (t - 200.0) / 200.0);
    return rho20 * (0.95 - 0.07 * (std::min(t, 1200.0) - 400.0) / 800.0);
}
inline double BetonLambda(double t, double mix) {
    const double s = std::min(t, 1200.0) / 100.0;
    const double onder = 1.36 - 0.136 * s + 0.0057 * s * s;
    const double boven = 2.0 - 0.2451 * s + 0.0107 * s * s;
    return onder + mix * (boven - onder);
}

}  // namespace brand
