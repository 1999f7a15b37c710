// Material constants of EN 1996-1-1 chapter 3 left to the national annex.
#include "KrMetNorm.h"
#include "kr_guard.h"
#include "kren6.h"

using namespace krmet;

namespace {

// K, alpha, beta of formula (3.1), Dutch annex: general-purpose mortar, then thin-layer mortar.
struct KAlphaBeta {
    double k, alpha, beta;
    double kThin, alphaThin, betaThin;
};
constexpr KAlphaBeta kRowA = {0.6, 0.65, 0.25, 0.8, 0.75, 0.1};
constexpr KAlphaBeta kRowB = {0.5, 0.65, 0.25, 0.7, 0.7, 0.0};
constexpr KAlphaBeta kRowC = {0.6, 0.65, 0.25, 0.8, 0.85, 0.0};
constexpr KAlphaBeta kRowD = {0.5, 0.65, 0.25, 0.65, 0.85, 0.0};
constexpr KAlphaBeta kRowE = {0.6, 0.65, 0.25, 0.8, 0.85, 0.0};
constexpr KAlphaBeta kRowF = {0.5, 0.65, 0.25, 0.65, 0.85, 0.0};
constexpr KAlphaBeta kRowG = {0.6, 0.65, 0.25, 0.8, 0.85, 0.0};

// The row by unit type and hole percentage; null when the table has none.
const KAlphaBeta* FormulaRow(int unitType, double holes) {
    switch (unitType) {
        case 1: return holes <= 25 ? &kRowA : holes <= 55 ? &kRowB : nullptr;
        case 2: return holes <= 25 ? &kRowC : holes <= 55 ? &kRowD : nullptr;
        case 3: return holes <= 25 ? &kRowE : holes <= 60 ? &kRowF : nullptr;
        case 4: return holes <= 25 ? &kRowG : nullptr;
        default: return nullptr;
    }
}

// Recommended initial shear strength fvk0 by unit type 1..4 and mortar class 1..3:
// general-purpose, thin-layer; -1 marks an empty cell.
constexpr double kFvk0[4][3][2] = {
    {{0.30, 0.30}, {0.20, 0.30}, {0.10, 0.30}},
    {{0.20, 0.40}, {0.15, 0.40}, {0.10, 0.40}},
    {{0.20, 0.30}, {-1, -1}, {-1, -1}},
    {{-1, -1}, {0.15, 0.30}, {-1, -1}},
};

// Final creep coefficient, long-term moisture expansion (+) or shrinkage (-), thermal expansion.
struct Deformation {
    double creep, moisture, thermal;
};
// Recommended ranges per unit type: lower bound, upper bound.
constexpr Deformation kRecommendedLower[4] = {{0.5, -0.2, 4e-6}, {1.0, -0.4, 7e-6}, {1.0, -0.6, 6e-6}, {0.5, -0.4, 7e-6}};
constexpr Deformation kRecommendedUpper[4] = {{1.5, 1.0, 8e-6}, {2.0, -0.1, 11e-6}, {2.0, -0.1, 12e-6}, {1.5, 0.2, 9e-6}};
// Dutch annex per unit type: general-purpose mortar, thin-layer mortar.
constexpr Deformation kDutch[4][2] = {
    {{0.7, -0.1, 6e-6}, {0.5, -0.1, 6e-6}},
    {{1.1, -0.3, 8e-6}, {0.8, -0.3, 8e-6}},
    {{1.9, -0.3, 10e-6}, {1.7, -0.3, 10e-6}},
    {{0.6, -0.2, 8e-6}, {0.5, -0.2, 8e-6}},
};

int PutDeformation(const Deformation* d, double* phi_eind, double* krimp_langeduur, double* alpha_t) {
    Put(phi_eind, d ? d->creep : 0.0);
    Put(krimp_langeduur, d ? d->moisture : 0.0);
    Put(alpha_t, d ? d->thermal : 0.0);
    return d ? 1 : 0;
}

}  // namespace

int NA6_P11_3_6_1_2_NL(int eSteensoort, double dTotVolPerforaties, int eMortelsoort, double* dK, double* dAlpha,
                       double* dBeta) {
    return KrGuard(int{}, [&]() -> int {
        const KAlphaBeta* row = FormulaRow(eSteensoort, dTotVolPerforaties);
        if (!row || (eMortelsoort != MORTEL_ALGEMEEN && eMortelsoort != MORTEL_DUNBED)) {
            Put(dK, 0.0);
            Put(dAlpha, 0.0);
            Put(dBeta, 0.0);
            return 0;
        }
        bool thin = eMortelsoort == MORTEL_DUNBED;
        Put(dK, thin ? row->kThin : row->k);
        Put(dAlpha, thin ? row->alphaThin : row->alpha);
        Put(dBeta, thin ? row->betaThin : row->beta);
        return 1;
    });
}

// Upper limit of fvk for formula (3.5).
double NA6_P11_3_6_2_h3(double f_b) {
    return KrGuard(double{}, [&]() -> double {
        if (KnownAnnex()) return 0.065 * f_b;
        KRMET_UNKNOWN_ANNEX();
        return 0.0;
    });
}

// Upper limit of fvk for formulas (3.6) and (3.7).
double NA6_P11_3_6_2_h4(double f_b) {
    return KrGuard(double{}, [&]() -> double {
        switch (CurrentAnnex()) {
            case Annex::Dutch: return 0.065 * f_b;
            case Annex::Recommended: return 0.045 * f_b;
            case Annex::Unknown: break;
        }
        KRMET_UNKNOWN_ANNEX();
        return 0.0;
    });
}

// Under the Dutch annex the initial shear strength is an input.
double NA6_P11_3_6_2_h6_NL(double f_vk0) {
    return KrGuard(double{}, [&]() -> double { return f_vk0; });
}

double NA6_P11_3_6_2_h6_CEN(int eSteensoort, int eMortelsoort, int eMortelSterkteKlasse, int* eRet) {
    return KrGuard(double{}, [&]() -> double {
        double value = -1.0;
        if (eSteensoort >= 1 && eSteensoort <= 4 && eMortelSterkteKlasse >= 1 && eMortelSterkteKlasse <= 3 &&
            (eMortelsoort == MORTEL_ALGEMEEN || eMortelsoort == MORTEL_DUNBED))
            value = kFvk0[eSteensoort - 1][eMortelSterkteKlasse - 1][eMortelsoort - 1];
        bool found = value >= 0.0;
        Put(eRet, found ? 1 : 0);
        return found ? value : 0.0;
    });
}

// Short-term modulus of elasticity E = K_E f_k.
double NA6_P11_3_7_2_h2(double f_k, double* K_E) {
    return KrGuard(double{}, [&]() -> double {
        double k = 0.0;
        switch (CurrentAnnex()) {
            case Annex::Dutch: k = 700.0; break;
            case Annex::Recommended: k = 1000.0; break;
            case Annex::Unknown: KRMET_UNKNOWN_ANNEX(); break;
        }
        Put(K_E, k);
        return k * f_k;
    });
}

int NA6_P11_3_7_4_h2_NL(int eSteensoort, int eMortelsoort, double* phi_eind, double* krimp_langeduur,
                        double* alpha_t) {
    return KrGuard(int{}, [&]() -> int {
        const Deformation* d = nullptr;
        if (eSteensoort >= 1 && eSteensoort <= 4 && (eMortelsoort == MORTEL_ALGEMEEN || eMortelsoort == MORTEL_DUNBED))
            d = &kDutch[eSteensoort - 1][eMortelsoort - 1];
        return PutDeformation(d, phi_eind, krimp_langeduur, alpha_t);
    });
}

// eMax 1 takes the upper bound of each range, any other value the lower.
int NA6_P11_3_7_4_h2_CEN(int eSteensoort, int eMax, double* phi_eind, double* krimp_langeduur, double* alpha_t) {
    return KrGuard(int{}, [&]() -> int {
        const Deformation* d = nullptr;
        if (eSteensoort >= 1 && eSteensoort <= 4)
            d = eMax == 1 ? &kRecommendedUpper[eSteensoort - 1] : &kRecommendedLower[eSteensoort - 1];
        return PutDeformation(d, phi_eind, krimp_langeduur, alpha_t);
    });
}

int NA6_P11_3_7_4_h2(int eSteensoort, int eMax, int eMortelsoort, double* phi_eind, double* krimp_langeduur,
                     double* alpha_t) {
    return KrGuard(int{}, [&]() -> int {
        switch (CurrentAnnex()) {
            case Annex::Dutch: return NA6_P11_3_7_4_h2_NL(eSteensoort, eMortelsoort, phi_eind, krimp_langeduur, alpha_t);
            case Annex::Recommended: return NA6_P11_3_7_4_h2_CEN(eSteensoort, eMax, phi_eind, krimp_langeduur, alpha_t);
            case Annex::Unknown: break;
        }
        return PutDeformation(nullptr, phi_eind, krimp_langeduur, alpha_t);
    });
}
