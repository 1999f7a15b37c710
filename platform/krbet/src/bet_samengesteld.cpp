// Concrete values for the composite sections: Table 3.1 rows, the creep coefficient and the
// minimum clear bar spacing (EN 1992-1-1 3.1.2, Annex B, 8.2).
#include <algorithm>
#include <cmath>

#include "krbet_intern.h"
#include "plat_krbet_samengesteld.h"

using namespace krbet;

namespace {

struct Klasse {
    double fck, fckCube, Ecm;  // N/mm2, N/mm2, GPa
};
// EN 1992-1-1 Table 3.1: the classes with their cube strength and rounded Ecm.
const Klasse kKlassen[] = {{12, 15, 27}, {16, 20, 29}, {20, 25, 30}, {25, 30, 31}, {30, 37, 33},
                           {35, 45, 34}, {40, 50, 35}, {45, 55, 36}, {50, 60, 37}, {55, 67, 38},
                           {60, 75, 39}, {70, 85, 41}, {80, 95, 42}, {90, 105, 44}};

}  // namespace

extern "C" {

int32_t EN2_P11_3_1_1_table_3_1(double fck, EN2_TABEL_3_1* rij) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    if (!rij) return KRBET_NOT_OK;
    *rij = EN2_TABEL_3_1{};
    if (!(fck > 0.0)) return KRBET_NOT_OK;
    rij->fck = fck;
    rij->fcm = Fcm(fck);
    rij->fctm = EN2_P11_3_1_1_fctm(fck);
    rij->fctk_005 = EN2_P11_3_1_1_fctk05(fck);
    rij->fctk_095 = EN2_P11_3_1_1_fctk95(fck);
    rij->Ecm = EN2_P11_3_1_1_Ecm(fck);
    for (const Klasse& k : kKlassen)
        if (std::fabs(k.fck - fck) < 1e-6) {
            rij->fck_cube = k.fckCube;
            rij->Ecm = k.Ecm * 1000.0;
        }
    return KRBET_OK;
    });
}

double KRBET_Bepaal_Kruipfactor(double fck, double h0, double RH, double t0, int32_t cement, double t,
                                BETONDRSN* Doorsnede) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    return EN2_P11_Bijlage_B1_tbv_3_1_4_h4(fck, h0, RH, t0, cement, t, Doorsnede);
    });
}

int32_t KRBET_bepaal_min_tussenruimte(int32_t, double diam, double dg, double* min_tus) noexcept {
    if (min_tus) *min_tus = 0.0;
    if (diam < 0.0 || dg < 0.0) return KRBET_NOT_OK;
    constexpr double k1 = 1.0, k2 = 5.0;  // NEN-EN 1992-1-1/NB 8.2(2)
    if (min_tus) *min_tus = std::max({k1 * diam, dg + k2, 20.0});
    return KRBET_OK;
}

}  // extern "C"
