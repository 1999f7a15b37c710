// Partial factors gamma_M for masonry, EN 1996-1-1 2.4.3, by the national annex.
#include "KrMetNorm.h"
#include "kr_guard.h"
#include "kren6.h"

using namespace krmet;

namespace {

constexpr double kNone = 999.0;

// Dutch annex: rows by material 1, 3, 4, 5, 6; columns class 2 or 3, class 1.
struct DutchRow {
    int material;
    double class23;
    double class1;
};
constexpr DutchRow kDutch[] = {{1, 1.7, 1.5}, {3, 2.2, 2.0}, {4, 2.0, 1.8}, {5, 1.15, 1.15}, {6, 2.0, 1.8}};

// Recommended values: materials 1..7 by class 1..5.
constexpr double kRecommended[7][5] = {
    {1.5, 1.7, 2.0, 2.2, 2.5},       // category I units, designed mortar
    {1.7, 2.0, 2.2, 2.5, 2.7},       // category I units, prescribed mortar
    {2.0, 2.2, 2.5, 2.7, 3.0},       // category II units
    {1.7, 2.0, 2.2, 2.5, 2.7},       // anchorage of reinforcing steel
    {1.15, 1.15, 1.15, 1.15, 1.15},  // reinforcing and prestressing steel
    {1.7, 2.0, 2.2, 2.5, 2.7},       // ancillary components
    {2.5, 2.5, 2.5, 2.5, 2.5},       // lintels
};

}  // namespace

double NA6_P11_2_4_3_NL(int eMateriaal, int eKlasse) {
    return KrGuard(double{}, [&]() -> double {
        if (eKlasse < 1 || eKlasse > 3) return kNone;
        for (const DutchRow& r : kDutch)
            if (r.material == eMateriaal) return eKlasse == 1 ? r.class1 : r.class23;
        return kNone;
    });
}

double NA6_P11_2_4_3_CEN(int eMateriaal, int eKlasse) {
    return KrGuard(double{}, [&]() -> double {
        if (eMateriaal < 1 || eMateriaal > 7 || eKlasse < 1 || eKlasse > 5) return kNone;
        return kRecommended[eMateriaal - 1][eKlasse - 1];
    });
}

double NA6_P11_2_4_3(int eMateriaal, int eKlasse) {
    return KrGuard(double{}, [&]() -> double {
        switch (CurrentAnnex()) {
            case Annex::Dutch: return NA6_P11_2_4_3_NL(eMateriaal, eKlasse);
            case Annex::Recommended: return NA6_P11_2_4_3_CEN(eMateriaal, eKlasse);
            case Annex::Unknown: break;
        }
        KRMET_UNKNOWN_ANNEX();
        return 0.0;
    });
}
