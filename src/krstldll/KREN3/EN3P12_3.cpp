// EN 1993-1-2 chapters 2 and 3 and Annexes D and E: material properties of steel in fire.
#include <cmath>
#include <iterator>

#include "EN3P12.h"
#include "kr_guard.h"
#include "krutl.h"

namespace {

constexpr double kMaxTemp = 1200.0;

// One row per temperature; the member pointer given to Tabel selects the column.
struct Rij3_1 {
    double theta, ky, kp, kE;
};
// Table 3.1.
constexpr Rij3_1 kTabel3_1[] = {
    {20, 1.000, 1.000, 1.000},    {100, 1.000, 1.000, 1.000},   {200, 1.000, 0.807, 0.900},
    {300, 1.000, 0.613, 0.800},   {400, 1.000, 0.420, 0.700},   {500, 0.780, 0.360, 0.600},
    {600, 0.470, 0.180, 0.310},   {700, 0.230, 0.075, 0.130},   {800, 0.110, 0.050, 0.090},
    {900, 0.060, 0.0375, 0.0675}, {1000, 0.040, 0.0250, 0.0450}, {1100, 0.020, 0.0125, 0.0225},
    {1200, 0.000, 0.0000, 0.0000},
};

struct RijD_1 {
    double theta, kb, kw;
};
// Table D.1, with the rows at 1100 and 1200 where both reductions are 0.
constexpr RijD_1 kTabelD_1[] = {
    {20, 1.000, 1.000},   {100, 0.968, 1.000}, {150, 0.952, 1.000}, {200, 0.935, 1.000}, {300, 0.903, 1.000},
    {400, 0.775, 0.876},  {500, 0.550, 0.627}, {600, 0.220, 0.378}, {700, 0.100, 0.130}, {800, 0.067, 0.074},
    {900, 0.033, 0.018},  {1000, 0.000, 0.000}, {1100, 0.000, 0.000}, {1200, 0.000, 0.000},
};

struct RijE_1 {
    double theta, warm, koud;
};
// Table E.1: hot-rolled and welded, and cold-formed class-4 sections.
constexpr RijE_1 kTabelE_1[] = {
    {20, 1.00, 1.00},  {100, 1.00, 1.00}, {200, 0.89, 0.89}, {300, 0.78, 0.78}, {400, 0.65, 0.65},
    {500, 0.53, 0.53}, {600, 0.30, 0.30}, {700, 0.13, 0.13}, {800, 0.07, 0.07}, {900, 0.05, 0.05},
    {1000, 0.03, 0.03}, {1100, 0.02, 0.02}, {1200, 0.00, 0.00},
};

// The first row at or above theta, interpolated with the row before it; the first row's value at
// or below the first temperature; 0.0 above the last row.
template <class Rij, size_t N>
double Tabel(const Rij (&tabel)[N], double theta, double Rij::*kolom) {
    // The rows must stay in ascending order of theta, since the first match ends the search. A NaN
    // compares false with every row and ends in the 0.0 below.
    for (size_t i = 0; i < N; ++i) {
        if (tabel[i].theta >= theta) {
            if (i == 0) return tabel[0].*kolom;
            // For k_y at 450 degrees the first row at or above is 500, so 1.000 at 400 and 0.780
            // at 500 give 0.890.
            return KRUTL_IntPol(tabel[i - 1].theta, tabel[i].theta, theta, tabel[i - 1].*kolom, tabel[i].*kolom);
        }
    }
    return 0.0;
}

}  // namespace

KR_CAPI double EN3_P12_2_2_h2_Emissivity(int32_t bRvs) {
    return KrGuard(double{}, [&]() -> double { return bRvs ? 0.4 : 0.7; });
}

KR_CAPI double EN3_P12_3_1_h2_Theta_a_basis() {
    return KrGuard(double{}, [&]() -> double { return 20.0; });
}

KR_CAPI double EN3_P12_3_2_1_h3_Tabel_3_1_theta_a_BrandNvt(int32_t eType) {
    return KrGuard(double{}, [&]() -> double {
        // Each limit matches its table: k_y stays 1.0 up to 400, k_p and k_E up to 100 and k_w up
        // to 300. Bolts get 21 because k_b already falls from the 20 degree row on. The default
        // lies above the last table row, 1200.
        switch (eType) {
            case BRAND_TYPE_STERKTE: return 400.0;
            case BRAND_TYPE_PROPGRENS:
            case BRAND_TYPE_EMODULUS: return 100.0;
            case BRAND_TYPE_BOUT: return 21.0;
            case BRAND_TYPE_LAS: return 300.0;
            default: return 2000.0;
        }
    });
}

KR_CAPI double EN3_P12_3_2_1_Tabel_3_1_kyTheta(double theta) {
    return KrGuard(double{}, [&]() -> double { return Tabel(kTabel3_1, theta, &Rij3_1::ky); });
}
KR_CAPI double EN3_P12_3_2_1_Tabel_3_1_kpTheta(double theta) {
    return KrGuard(double{}, [&]() -> double { return Tabel(kTabel3_1, theta, &Rij3_1::kp); });
}
KR_CAPI double EN3_P12_3_2_1_Tabel_3_1_kETheta(double theta) {
    return KrGuard(double{}, [&]() -> double { return Tabel(kTabel3_1, theta, &Rij3_1::kE); });
}

KR_CAPI double EN3_P12_3_2_2_h1_VolMassa_Rho_a() {
    return KrGuard(double{}, [&]() -> double { return 7850.0; });
}

KR_CAPI double EN3_P12_3_4_1_2_h1_Ca(double theta) {
    return KrGuard(double{}, [&]() -> double {
        // Colder input is held at 20 degrees, where the polynomial gives about 439.8.
        if (theta < 20.0) theta = 20.0;
        if (theta < 600.0) return 425.0 + 0.773 * theta - 0.00169 * theta * theta + 2.22e-6 * theta * theta * theta;
        // The switch at 735 keeps both denominators away from zero (3 on this side, 4 on the next)
        // and the curve continuous: 666 + 13002 / 3 and 545 + 17820 / 4 are both 5000.
        if (theta < 735.0) return 666.0 + 13002.0 / (738.0 - theta);
        if (theta < 900.0) return 545.0 + 17820.0 / (theta - 731.0);
        if (theta <= kMaxTemp) return 650.0;
        // Small but not zero, so a division by the specific heat stays finite; a NaN also ends
        // here.
        return 0.01;
    });
}

KR_CAPI double EN3_P12_Bijlage_D_1_Tabel_D_1_kb_Theta(double theta) {
    return KrGuard(double{}, [&]() -> double { return Tabel(kTabelD_1, theta, &RijD_1::kb); });
}

KR_CAPI double EN3_P12_Bijlage_D_1_Tabel_D_1_kw_Theta(double theta) {
    return KrGuard(double{}, [&]() -> double {
        const double kw = Tabel(kTabelD_1, theta, &RijD_1::kw);
        // The table reaches 0 at 1000 degrees, from where this floor takes over; bolts have no
        // such floor.
        return kw < 1e-4 ? 1e-4 : kw;
    });
}

KR_CAPI double EN3_P12_Bijlage_D_2_2_frm_D_4_Fw_t_Rd_hoeklas(double Fw_Rd, double kw_theta, double Gamma_M2,
                                                             double Gamma_M_fi) {
    return KrGuard(double{}, [&]() -> double {
        // Multiplying by gamma_M2 takes the ambient factor out of F_w,Rd before the fire factor
        // goes in: 100 with k_w 0.627, 1.25 and 1.0 gives 78.4.
        return Gamma_M_fi > 1e-6 ? Fw_Rd * kw_theta * Gamma_M2 / Gamma_M_fi : 0.0;
    });
}

KR_CAPI double EN3_P12_Bijlage_E2_Tabel_E_1_kyTheta(double theta, int32_t bKoudGevormd) {
    return KrGuard(double{}, [&]() -> double {
        // Only the value 1 selects the cold-formed column; other non-zero flags take the
        // hot-rolled one. The two columns hold equal numbers in every row, so the flag does not
        // change the result at present.
        return Tabel(kTabelE_1, theta, bKoudGevormd == 1 ? &RijE_1::koud : &RijE_1::warm);
    });
}
