// The floating compare of the self-test log: relative to the larger magnitude, so that the stored
// cases of the load suite are checked here as the suite checks them.
#pragma once

#include <algorithm>
#include <cmath>

namespace krbeltest {

inline bool SuiteGelijk(double e, double a, double t) {
    const double d = std::fabs(e - a);
    double s = std::max(std::fabs(e), std::fabs(a));
    if (!(d > 1e-10)) s = std::max(s, t);
    return d <= std::fabs(t * s);
}

}  // namespace krbeltest
