// Material values of EN 1996-1-1: design values, unit groups, compressive, shear and flexural
// strengths, and strengths by designation code.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "KrMetNorm.h"
#include "kr_guard.h"
#include "kren6.h"

using namespace krmet;

// Design value X_d = X_k / gamma_M, 2.4.1.
double EN6_P11_2_4_1(double MatEig_k, double gamma_M) {
    return KrGuard(double{}, [&]() -> double {
        if (!(std::fabs(static_cast<float>(gamma_M)) > 0.0f)) return 0.0;
        return MatEig_k / gamma_M;
    });
}

// Group of the masonry unit by its hole percentage, Table 3.1.
int EN6_P11_3_1_1_Tabel_3_1(int /*eSteensoort*/, double dTotVolPerforaties) {
    return KrGuard(int{}, [&]() -> int {
        return dTotVolPerforaties < 25.0 || std::fabs(dTotVolPerforaties - 25.0) < DBL_EPSILON ? 1 : 2;
    });
}

// Characteristic compressive strength f_k = K f_b^alpha f_m^beta, formula (3.1).
double EN6_P11_3_6_1_2(double K, double f_b, double alpha, double fm, double beta) {
    return KrGuard(double{}, [&]() -> double {
        return K * std::pow(f_b, alpha) * std::pow(fm, beta);
    });
}

// Characteristic shear strength with fully filled mortar joints, formula (3.5).
double EN6_P11_3_6_2_h3_frm_3_5(double f_vk0, double sigma_d, double f_b) {
    return KrGuard(double{}, [&]() -> double {
        return std::min(f_vk0 + 0.4 * sigma_d, NA6_P11_3_6_2_h3(f_b));
    });
}

// Unfilled perpend joints, formula (3.6).
double EN6_P11_3_6_2_h4_frm_3_6(double f_vk0, double sigma_d, double f_b) {
    return KrGuard(double{}, [&]() -> double {
        return std::min(0.5 * f_vk0 + 0.4 * sigma_d, NA6_P11_3_6_2_h4(f_b));
    });
}

// Shell-bedded units, formula (3.7); factorFvk0 = g / t.
double EN6_P11_3_6_2_h5_frm_3_7(double f_vk0, double sigma_d, double factorFvk0, double f_b) {
    return KrGuard(double{}, [&]() -> double {
        return std::min(factorFvk0 * f_vk0 + 0.4 * sigma_d, NA6_P11_3_6_2_h4(f_b));
    });
}

double EN6_P11_3_6_2(double f_vk0, double sigma_d, double factorFvk0, double f_b, int eSoortVoeg) {
    return KrGuard(double{}, [&]() -> double {
        switch (eSoortVoeg) {
            case 0: return EN6_P11_3_6_2_h3_frm_3_5(f_vk0, sigma_d, f_b);
            case 1: return EN6_P11_3_6_2_h4_frm_3_6(f_vk0, sigma_d, f_b);
            case 2: return EN6_P11_3_6_2_h5_frm_3_7(f_vk0, sigma_d, factorFvk0, f_b);
            default: return 0.0;
        }
    });
}

namespace {

// Characteristic flexural strengths, 3.6.3, by unit type row; columns general-purpose mortar
// with f_m < 5, with f_m >= 5, thin-layer mortar.
struct FlexuralRow {
    double fxk1[3];
    double fxk2[3];
};
constexpr FlexuralRow kClay = {{0.10, 0.10, 0.15}, {0.20, 0.40, 0.15}};
constexpr FlexuralRow kCalciumSilicate = {{0.05, 0.10, 0.20}, {0.20, 0.40, 0.30}};
constexpr FlexuralRow kAggregateConcrete = {{0.05, 0.10, 0.20}, {0.20, 0.40, 0.30}};
constexpr FlexuralRow kAeratedLight = {{0.05, 0.10, 0.15}, {0.20, 0.20, 0.20}};  // density < 400
constexpr FlexuralRow kAerated = {{0.05, 0.10, 0.15}, {0.20, 0.40, 0.30}};

}  // namespace

int EN6_P11_3_6_4(int eSteensoort, int eMortelsoort, double egcellenbeton, double f_m, int eFrmCellenbeton,
                  int eStootvoegGevuld, double f_b, double* f_xk1, double* f_xk2) {
    return KrGuard(int{}, [&]() -> int {
        if (eFrmCellenbeton == 1 && eSteensoort == SRTMETSEL_CELLENBETON && eMortelsoort == MORTEL_DUNBED) {
            // Aerated concrete in thin-layer mortar by formula.
            Put(f_xk1, 0.035 * f_b);
            Put(f_xk2, (eStootvoegGevuld == 1 ? 0.035 : 0.025) * f_b);
            return 1;
        }
        const FlexuralRow* row = nullptr;
        switch (eSteensoort) {
            case SRTMETSEL_BAKSTEEN: row = &kClay; break;
            case SRTMETSEL_KALKZANDSTEEN: row = &kCalciumSilicate; break;
            case SRTMETSEL_BETON: row = &kAggregateConcrete; break;
            case SRTMETSEL_CELLENBETON: row = egcellenbeton < 400.0 ? &kAeratedLight : &kAerated; break;
            default: break;
        }
        int column = -1;
        if (eMortelsoort == MORTEL_ALGEMEEN) column = f_m < 5.0 ? 0 : 1;
        if (eMortelsoort == MORTEL_DUNBED) column = 2;
        double x1 = row && column >= 0 ? row->fxk1[column] : 0.0;
        double x2 = row && column >= 0 ? row->fxk2[column] : 0.0;
        Put(f_xk1, x1);
        Put(f_xk2, x2);
        return x1 > 0.0 && x2 > 0.0 ? 1 : 0;
    });
}

// Compressive strength of the unit by designation code; 0 for a code outside the table.
double KRMET_GetKwalBijMetselAanduiding(int eMetselAanduiding) {
    return KrGuard(double{}, [&]() -> double {
        switch (eMetselAanduiding) {
            case 41: return 2.3;
            case 42: return 3.4;
            case 43: return 4.5;
            case 5: return 5.0;
            case 44: return 5.6;
            case 4: return 6.0;
            case 45: return 6.8;
            case 1: case 3: case 7: return 7.5;
            case 2: case 6: case 31: return 10.0;
            case 8: return 12.5;
            case 21: case 32: return 15.0;
            case 9: return 17.5;
            case 33: return 20.0;
            case 10: case 22: case 34: return 25.0;
            case 11: case 13: case 23: case 35: return 30.0;
            case 24: return 35.0;
            case 12: case 14: return 45.0;
            case 15: return 60.0;
            default: return 0.0;
        }
    });
}

// Mortar strength by designation 1..7: 2.5 to 17.5 in steps of 2.5.
double KRMET_GetKwalBijMortelAanduiding(int iMortelAanduiding) {
    return KrGuard(double{}, [&]() -> double {
        return iMortelAanduiding >= 1 && iMortelAanduiding <= 7 ? 2.5 * iMortelAanduiding : 0.0;
    });
}

double KRMET_GetGammaMvanBetrouwbaarheidsklasse(int eMateriaal, int eKlasse) {
    return KrGuard(double{}, [&]() -> double {
        return NA6_P11_2_4_3(eMateriaal, eKlasse);
    });
}
