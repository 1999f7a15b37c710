// The concrete values that the composite (steel-concrete) sections take from the concrete
// library: the row of EN 1992-1-1 Table 3.1 for a strength, the creep coefficient of a member
// and the minimum clear spacing of bars.
#pragma once

#include <cstdint>

#include "plat_krbet_records.h"

#pragma pack(push, 4)
// One row of EN 1992-1-1 Table 3.1 (N/mm2; Ecm as the table rounds it, in N/mm2).
struct EN2_TABEL_3_1 {
    double fck;
    double fck_cube;
    double fcm;
    double fctm;
    double fctk_005;
    double fctk_095;
    double Ecm;
};
#pragma pack(pop)

extern "C" {

// Table 3.1 for fck: a class of the table (C12/15 to C90/105) gives its row with the rounded
// Ecm of the table; another fck gives the row of the formulas (Ecm = 22 (fcm/10)^0.3 GPa,
// fck,cube 0). KRBET_NOT_OK with a zeroed row for fck <= 0 or a null record.
int32_t EN2_P11_3_1_1_table_3_1(double fck, EN2_TABEL_3_1* rij);

// Creep coefficient phi(t, t0) of EN 1992-1-1 Annex B (EN2_P11_Bijlage_B1_tbv_3_1_4_h4) for fck,
// notional size h0 (mm), relative humidity RH (%), age at loading t0 and age t (days) and the
// cement class (CEMENT_S, CEMENT_N, CEMENT_R); the section record may be null. 0 where Annex B
// gives no value.
double KRBET_Bepaal_Kruipfactor(double fck, double h0, double RH, double t0, int32_t cement, double t,
                                BETONDRSN* Doorsnede);

// Minimum clear spacing of bars of 8.2(2) with the annex: max(k1 diam, dg + k2, 20 mm) with k1 =
// 1 and k2 = 5 mm under every Eurocode variant. The kind (1 in a layer, 2 between bars of a
// cross-section) does not change the rule. KRBET_OK with the spacing, KRBET_NOT_OK with 0 for a
// diameter or aggregate size below 0.
int32_t KRBET_bepaal_min_tussenruimte(int32_t soort, double diam, double dg, double* min_tus) noexcept;

}  // extern "C"
