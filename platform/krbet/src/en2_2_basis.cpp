// EN 1992-1-1 chapter 2, basis of design: partial factors for materials and prestress, kf of
// cast-in-place piles and the computational diameter of a pile.
#include "krbet_intern.h"

using namespace krbet;

extern "C" {

// The reduced branches meet at their limits: 400 gives 380 by either formula and 1000 gives 950,
// so the result does not jump. Without reduction the nominal diameter comes back unchanged.
double EN2_P11_2_3_4_2_BepaalRekenkundigeDiameter(BOOL bIsDiamReductie, double dDiamNom) noexcept {
    if (dDiamNom <= 0.0) return 0.0;
    if (!bIsDiamReductie) return dDiamNom;
    if (dDiamNom < 400.0) return dDiamNom - 20.0;
    if (dDiamNom <= 1000.0) return 0.95 * dDiamNom;
    return dDiamNom - 50.0;
}

int32_t EN2_P11_NA_2_4_2_2_h1(int32_t ontwerpSituatie, double* gamma_P_fav) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    // The range test takes every value between the two enumerators as a known design situation.
    bool bekend = ontwerpSituatie >= ONTWERP_BLIJVEND && ontwerpSituatie <= ONTWERP_BUITENGEWOON;
    if (!IsEurocode(Norm()) || !bekend) {
        Zet(gamma_P_fav, 0.0);
        return KRBET_NOT_OK;
    }
    Zet(gamma_P_fav, 1.0);
    return KRBET_OK;
    });
}

int32_t EN2_P11_NA_2_4_2_4_tabel_2_1N(int32_t eComb, double* gammac, double* gammas, double* gammap) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    const int16_t norm = Norm();
    // These factors of 1.0 also go out when the combination or the standard is unknown, so only
    // the return code tells that result from a real one.
    double gc = 1.0, gs = 1.0, gp = 1.0;
    int32_t rc = KRBET_NOT_OK;
    if (IsEurocode(norm)) {
        if (eComb == COMB_FUNDAMENTEEL) {
            gc = 1.5;
            gs = 1.15;
            gp = norm == KRBET_NT_EC_NL ? 1.1 : 1.15;
            rc = KRBET_OK;
        } else if (eComb == COMB_BUITENGEWOON) {
            gc = 1.2;
            gs = 1.0;
            gp = 1.0;
            rc = KRBET_OK;
        }
    }
    Zet(gammac, gc);
    Zet(gammas, gs);
    Zet(gammap, gp);
    return rc;
    });
}

double EN2_P11_2_4_2_5_h2_k_f() {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    const int16_t norm = Norm();
    // 0 stands for a variant without kf and is not a factor to multiply by.
    return norm == KRBET_NT_EC_NL || norm == KRBET_NT_EC_CEN ? 1.1 : 0.0;
    });
}

double EN2_P11_2_4_2_5_h2_gamma_c(bool bKfToepassen, double gammac) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    if (!bKfToepassen) return gammac;
    // With kf 1.1 a gamma_c of 1.5 becomes 1.65.
    const double kf = EN2_P11_2_4_2_5_h2_k_f();
    // A variant without kf leaves gamma_c as it is instead of multiplying it by 0.
    return kf > 0.0 ? kf * gammac : gammac;
    });
}

}  // extern "C"
