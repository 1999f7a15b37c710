// Annex values of EN 1996-1-1 chapters 5 and 6: eccentricities, strains and the slenderness
// limit of the creep eccentricity.
#include <algorithm>

#include "KrMetNorm.h"
#include "kr_guard.h"
#include "kren6.h"

using namespace krmet;

// Initial eccentricity e_init = h_ef / 450, 5.5.1.1(4).
double NA6_P11_5_5_1_1_h4(double h_ef, int /*ePos*/) {
    return KrGuard(double{}, [&]() -> double { return KnownAnnex() ? h_ef / 450.0 : 0.0; });
}

// Minimum eccentricity, Dutch annex: h_ef / 300, at least 10 mm.
double NA6_P11_5_5_1_1_h5(double h_ef) {
    return KrGuard(double{}, [&]() -> double {
        return CurrentAnnex() == Annex::Dutch ? std::max(h_ef / 300.0, 10.0) : 0.0;
    });
}

// Strain at the end of the linear-elastic branch and ultimate strain, Figure 3.2.
void NA6_P11_5_4_Fig_NB_1(double* dEps_ml, double* dEps_mu) {
    KrGuardVoid([&] {
        bool known = KnownAnnex();
        Put(dEps_ml, known ? 0.0025 : 0.0);
        Put(dEps_mu, known ? 0.0035 : 0.0);
    });
}

// Slenderness h_ef / t_ef above which the creep eccentricity counts, 6.1.2.2(2).
double NA6_P11_6_1_2_2_h2() {
    return KrGuard(double{}, [&]() -> double {
        switch (CurrentAnnex()) {
            case Annex::Dutch: return 27.0;
            case Annex::Recommended: return 15.0;
            case Annex::Unknown: break;
        }
        return 999.0;
    });
}
