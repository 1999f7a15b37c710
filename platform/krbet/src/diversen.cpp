// Punching-reinforcement geometry (6.4.5, 9.4.3), bond conditions (8.4.2), minimum bar diameters
// (9.5.2, 9.5.3 and the Dutch annex), the code-dependent switches of the modules and the
// conversions between the library's enumerations.
#include <algorithm>
#include <cmath>

#include "krbet_intern.h"

using namespace krbet;

namespace {

// Answers separate detailing questions, many of which depend on the design code in force. Some
// functions read that code through Norm(), while others take it as an argument and ignore the
// current setting. Results leave through pointers with a status as return value, or directly as
// the return value. Rejected input still writes a defined fallback to the outputs, so the status
// tells whether they mean anything. The numbers chosen for a load combination serve as row numbers
// in the table of stress-strain diagrams.
bool IsBelgisch() { return Norm() == KRBET_NT_EC_B; }

}  // namespace

extern "C" {

int32_t KRBET_BepaalVerhoudingsgetalPonsOmtrek(int32_t plaatskolom, double* beta) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    static const double kBeta[] = {1.15, 1.4, 1.5};  // interior, edge, corner column
    // The check must precede the table lookup, which has just three entries.
    if (plaatskolom < 0 || plaatskolom > 2) {
        Zet(beta, 0.0);
        return KRBET_NOT_OK;
    }
    Zet(beta, kBeta[plaatskolom]);
    return KRBET_OK;
    });
}

// Radius of the outermost reinforcement perimeter, k d inside the perimeter where none is needed.
// With k = 1.5, d = 200 and r_out = 900 it is 600. Under the Belgian code both values are 0.
double KRBET_BepaalStraalUiterstePerimeterPonsWapening(double k, double d, double r_out, double* kd) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    if (IsBelgisch()) {
        Zet(kd, 0.0);
        return 0.0;
    }
    Zet(kd, k * d);
    return r_out - k * d;
    });
}

double KRBET_BepaalRadialeAfstandPonswapening(double nuttigeHoogte) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    // KRBET_NVT marks that no limit is given, so callers must test for it before using the result
    // as a distance.
    return IsBelgisch() ? KRBET_NVT : 0.75 * nuttigeHoogte;
    });
}

// Links may lie further apart outside the control perimeter; a link exactly on it still gets the
// stricter 1.5.
double KRBET_BepaalTangentieleAfstandPonswapening(double beugelpositie, double controleomtrekpositie,
                                                  double nuttigeHoogte) noexcept {
    return (beugelpositie <= controleomtrekpositie ? 1.5 : 2.0) * nuttigeHoogte;
}

// Minimum area of one punching link leg. With fck = 25, fyk = 500, s_r = 150, s_t = 300 and
// vertical links, A = 0.0008 x 45000 / 1.5 = 24 mm2, which needs 5.53 mm and so a 6 mm bar.
int32_t KRBET_BepaalMinimumOppervlakPonsWapening(double fck, double fyk, double s_r, double s_t, double alpha,
                                                 double* Aswmin, double* diam) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    const double a = alpha * kPi / 180.0;
    const double hoek = 1.5 * std::sin(a) + std::cos(a);
    if (IsBelgisch() || fck <= 0.0 || fyk <= 0.0 || s_r <= 0.0 || s_t <= 0.0 || hoek <= kNul) {
        // Huge values rather than zeros, so that a caller ignoring the status does not take the
        // minimum as met.
        Zet(Aswmin, 999999.0);
        Zet(diam, 999.0);
        return KRBET_NOT_OK;
    }
    const double A = 0.08 * std::sqrt(fck) / fyk * s_r * s_t / hoek;  // (9.11)
    Zet(Aswmin, A);
    // The smallest whole-millimetre diameter with at least that area (a hair of rounding allowed).
    Zet(diam, std::ceil(std::sqrt(4.0 * A / kPi) - 1e-9));
    return KRBET_OK;
    });
}

// The return value only says whether the input was usable; bond quality goes out through
// aanhechting, 0 for good and 1 for poor. wap_pos is measured from the bottom of the member.
int32_t KRBET_bepaal_aanhechting(double hoogte, double wap_pos, double wap_hoek, int32_t* aanhechting) {
    return PlatGuard(krbet::kFout, KRBET_BAD, [&]() -> int32_t {
    if (hoogte < 0.0 || wap_pos < 0.0) {
        Zet(aanhechting, 1);
        return KRBET_BAD;
    }
    bool goed;
    // Steep bars have good bond at any height, so the angle is tested before the depth.
    if (wap_hoek >= 45.0 && wap_hoek <= 90.0)
        goed = true;  // Figure 8.2 a)
    else if (hoogte <= 250.0)
        goed = true;  // b)
    else if (hoogte <= 600.0)
        goed = wap_pos <= 250.0;  // c)
    else
        goed = hoogte - wap_pos >= 300.0;  // d)
    // At hoogte = 800 a flat bar at 600 lies 200 below the top, less than 300, and gives 1; at 500
    // it gives 0.
    Zet(aanhechting, goed ? 0 : 1);
    return KRBET_GOOD;
    });
}

// A minimum of 0 together with KRBET_GOOD means that the code sets none for this member; with
// KRBET_BAD the type was unknown.
int32_t KRBET_bepaal_min_diameter(int32_t type, int32_t HoofdW, int32_t Wapnet, double MaxHoofdDiameter,
                                  double* min_diam) {
    return PlatGuard(krbet::kFout, KRBET_BAD, [&]() -> int32_t {
    const bool nl = Norm() == KRBET_NT_EC_NL;
    const bool hoofd = HoofdW == KRBET_JA;
    double d;
    switch (type) {
        case 0:  // beam: the Dutch annex gives 6 for the main bars and 5 for the stirrups
            d = nl ? (hoofd ? 6.0 : 5.0) : 0.0;
            break;
        case 1:  // slab
        case 3:  // wall
            d = nl ? 5.0 : 0.0;
            break;
        case 2:  // column, 9.5.2(1) and 9.5.3(1)
            // Columns have the same minimum under every code. Links need a quarter of the largest
            // main bar but at least 6: main bars of 32 give 8, of 20 give 6. Welded mesh is
            // allowed from 5.
            if (hoofd)
                d = 8.0;
            else if (Wapnet == KRBET_JA)
                d = 5.0;
            else
                d = std::max(6.0, MaxHoofdDiameter / 4.0);
            break;
        default: Zet(min_diam, 0.0); return KRBET_BAD;
    }
    Zet(min_diam, d);
    return KRBET_GOOD;
    });
}

double KRBET_BepaalMinimumBeugelDiameter() { return PlatGuard(krbet::kFout, 0, [&]() -> double { return Norm() == KRBET_NT_EC_NL ? 5.0 : 0.0; }); }

BOOL KRBET_MinimumWapeningScheurenInstelbaar() { return PlatGuard(krbet::kFout, FALSE, [&]() -> BOOL { return Norm() == KRBET_NT_EC_NL ? TRUE : FALSE; }); }

int32_t KRBET_Bepaal_Scheurtype(int32_t* scheur) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    const bool ec = IsEurocode(Norm());
    Zet(scheur, ec ? 1 : 0);
    return ec ? KRBET_OK : KRBET_NOT_OK;
    });
}

// When bAllowGedrongen is off the answer is no, whatever the dimensions.
int32_t KRBET_Is_Gedrongen_Ligger(BOOL bAllowGedrongen, double h, double l) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    return bAllowGedrongen ? EN2_P11_5_3_1_h3_Is_Gedrongen(h, l) : KRBET_NEE;
    });
}

double KRBET_FactorToevalligeInklemming(int16_t e2NormType) noexcept {
    switch (e2NormType) {
        case KRBET_NT_TGB: return 1.0 / 3.0;
        case KRBET_NT_EC_NL:
        case KRBET_NT_EC_CEN: return 0.15;
        case KRBET_NT_EC_B: return 0.25;
        default: return 0.0;
    }
}

// Only under TGB is tau_1 deducted; the result is not clamped and turns negative when tau_1
// exceeds tau_d.
double KRBET_Bep_tau_s(double tau_d, double tau_1) { return PlatGuard(krbet::kFout, 0, [&]() -> double { return Norm() == KRBET_NT_TGB ? tau_d - tau_1 : tau_d; }); }

// Does not limit a to the interval, so it also extrapolates: from (10, 1) and (20, 2), a = 25
// gives 2.5.
double KRBET_IntPol(double a1, double a2, double a, double b1, double b2) noexcept {
    // Coinciding abscissae would divide by zero.
    if (a1 == a2) return b1;
    return b1 + (b2 - b1) * (a - a1) / (a2 - a1);
}

BOOL KRBET_Kolwap_BevatNormVoegberekening(int16_t e2NormType) noexcept { return e2NormType == KRBET_NT_EC_NL ? TRUE : FALSE; }

void KRBET_Bepaal_SE_diagrammen(int32_t eType_MNK, int32_t* eStaal, int32_t* eBeton) {
    PlatGuardVoid(krbet::kFout, [&] {
    // Per M-N-kappa kind 0 to 7: the steel and concrete stress-strain diagrams.
    static const int32_t kStaal[] = {0, 1, 1, 1, 0, 0, 0, 1};
    static const int32_t kBeton[] = {0, 1, 2, 3, 0, 0, 4, 5};
    // Keep this range in step with the length of both tables.
    const bool bekend = eType_MNK >= 0 && eType_MNK <= 7;
    Zet(eStaal, bekend ? kStaal[eType_MNK] : -1);
    Zet(eBeton, bekend ? kBeton[eType_MNK] : -1);
    });
}

int32_t KRBET_convert_type_konstruktiedeel_vbc(int32_t type) noexcept { return type >= 0 && type <= 3 ? type + 1 : -1; }

// The result feeds KRBET_Bepaal_SE_diagrammen: kind 6 selects steel 0 and concrete 4, kind 7 steel
// 1 and concrete 5, kind 1 diagram 1 for both. An unknown combination gives -1, which that
// function answers with -1 twice.
int32_t KRBET_Get_MNK_Type_via_CombType(int32_t eBCType) noexcept {
    switch (eBCType) {
        case 1:
        case 6: return 6;  // ultimate limit states: design diagrams
        case 2:
        case 3:
        case 8: return 7;  // characteristic, frequent and quasi-permanent combinations
        case 4:
        case 5:
        case 7: return 1;
        default: return -1;
    }
}

// Layers 0 and 1 give 1, layers 2 and 3 give 2. Here 0 marks an invalid number, whereas the next
// two functions use -1 because 0 is a valid answer there.
int32_t KRBET_GetLaagTellerFromLaagNr(int32_t nr) noexcept { return nr >= 0 && nr <= 3 ? nr / 2 + 1 : 0; }
int32_t KRBET_GetWapPosFromLaagNr(int32_t nr) noexcept { return nr >= 0 && nr <= 3 ? (nr % 2 == 0 ? 1 : 0) : -1; }
int32_t KRBET_GetWapZijdeFromLaagNr(int32_t nr) noexcept { return nr >= 0 && nr <= 3 ? nr % 2 : -1; }

}  // extern "C"

extern "C" {

// Returns the design strength fcd; a null pointer or a material other than concrete gives 0.
double Bepaal_fd_ck(const KRBET_MATERIAAL* m) { return PlatGuard(krbet::kFout, 0, [&]() -> double { return m && m->eSoort == KRBET_MAT_BETON ? m->fcd : 0.0; }); }

double Bepaal_fyk(const KRBET_MATERIAAL* m) { return PlatGuard(krbet::kFout, 0, [&]() -> double { return m && m->eSoort == KRBET_MAT_BETONSTAAL ? m->fyk : 0.0; }); }

}  // extern "C"
