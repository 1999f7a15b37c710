// Effective height of a wall, EN 1996-1-1 5.5.1.2, and the slenderness limit of 5.5.1.4.
#include <algorithm>

#include "KrMetNorm.h"
#include "kr_guard.h"
#include "kren6.h"

using namespace krmet;

double EN6_P11_5_5_1_2_frm_5_2(double rho_n, double h) {
    return KrGuard(double{}, [&]() -> double { return rho_n * h; });
}
double EN6_P11_5_5_1_2_frm_5_3() {
    return KrGuard(double{}, [&]() -> double { return 0.75; });
}
double EN6_P11_5_5_1_2_frm_5_4() {
    return KrGuard(double{}, [&]() -> double { return 1.0; });
}
double EN6_P11_5_5_1_2_frm_5_5() {
    return KrGuard(double{}, [&]() -> double { return 1.0; });
}

// Restrained at top, bottom and one vertical edge, h <= 3.5 l.
double EN6_P11_5_5_1_2_frm_5_6(double rho_2, double h, double l) {
    return KrGuard(double{}, [&]() -> double {
        double x = rho_2 * h / (3.0 * l);
        return rho_2 / (1.0 + x * x);
    });
}
// The same with h > 3.5 l.
double EN6_P11_5_5_1_2_frm_5_7(double h, double l) {
    return KrGuard(double{}, [&]() -> double { return std::max(1.5 * l / h, 0.3); });
}

// Restrained at top, bottom and both vertical edges, h <= 1.15 l.
double EN6_P11_5_5_1_2_frm_5_8(double rho_2, double h, double l) {
    return KrGuard(double{}, [&]() -> double {
        double x = rho_2 * h / l;
        return rho_2 / (1.0 + x * x);
    });
}
// The same with h > 1.15 l.
double EN6_P11_5_5_1_2_frm_5_9(double h, double l) {
    return KrGuard(double{}, [&]() -> double { return 0.5 * l / h; });
}

double EN6_P11_5_5_1_2(double h, int eZijdenGesteund, int eReductieRho2, double /*t*/, double l, double* rho_n,
                       double* rho_2) {
    return KrGuard(double{}, [&]() -> double {
        double r2 = eReductieRho2 == 1 ? EN6_P11_5_5_1_2_frm_5_3() : EN6_P11_5_5_1_2_frm_5_5();
        double rn = r2;
        bool known = true;
        switch (eZijdenGesteund) {
            case EN6_ZIJDEN_2: break;
            case EN6_ZIJDEN_3: rn = h <= 3.5 * l ? EN6_P11_5_5_1_2_frm_5_6(r2, h, l) : EN6_P11_5_5_1_2_frm_5_7(h, l); break;
            case EN6_ZIJDEN_4: rn = h <= 1.15 * l ? EN6_P11_5_5_1_2_frm_5_8(r2, h, l) : EN6_P11_5_5_1_2_frm_5_9(h, l); break;
            default: known = false; break;
        }
        Put(rho_2, r2);
        Put(rho_n, rn);
        return known ? EN6_P11_5_5_1_2_frm_5_2(rn, h) : 9999.0;
    });
}

// Slenderness h_ef / t_ef above which a wall is too slender.
double EN6_P11_5_5_1_4_frm_h2() {
    return KrGuard(double{}, [&]() -> double { return 27.0; });
}
