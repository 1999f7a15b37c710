// EN 1992-1-1 annexes B (cement-class coefficients), C (reinforcing steel) and E, and the library's
// small helpers of the section and shear work.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "krbet_intern.h"
#include "plat_krbet_h812.h"

using namespace krbet;

namespace {

// An unknown cement class gives 0. For EN2_P11_Bijlage_B1_Bepaal_alpha that is also the value of
// CEMENT_N, so a 0 there does not reveal an unknown class.
double NaarCement(int32_t cement, double s, double n, double r) {
    return cement == CEMENT_S ? s : cement == CEMENT_N ? n : cement == CEMENT_R ? r : 0.0;
}

}  // namespace

extern "C" {

double EN2_P11_Bijlage_B1_Bepaal_alpha(int32_t cement) { return PlatGuard(krbet::kFout, 0, [&]() -> double { return NaarCement(cement, -1.0, 0.0, 1.0); }); }
double EN2_P11_Bijlage_B1_Bepaal_alpha_ds1(int32_t cement) { return PlatGuard(krbet::kFout, 0, [&]() -> double { return NaarCement(cement, 3.0, 4.0, 6.0); }); }
double EN2_P11_Bijlage_B1_Bepaal_alpha_ds2(int32_t cement) { return PlatGuard(krbet::kFout, 0, [&]() -> double { return NaarCement(cement, 0.13, 0.12, 0.11); }); }

void EN2_P11_Bijlage_C_C1_GrenzenBetonstaal(double* fyk_max, double* fyk_min, double* fyk_min_toeg) {
    PlatGuardVoid(krbet::kFout, [&] {
    Zet(fyk_max, 600.0);
    Zet(fyk_min, 220.0);
    Zet(fyk_min_toeg, 400.0);
    });
}

// Quality 500 in class B gives the name B500B, ftk 1.08 x 500 = 540 and a strain of 0.05. Class 0
// is read as class A. A refused input or a name buffer that is too small sets all the numbers to
// 0, so they never come without a name.
BOOL EN2_P11_Bijlage_C_Table_C1(int32_t StaalKlasse, double dStaalKwaliteit, double* fyk, double* ftk,
                                double* eps_uk_waarde, double* k, char* naam, int32_t dimNaam) {
    return PlatGuard(krbet::kFout, FALSE, [&]() -> BOOL {
    static const double kK[] = {1.05, 1.08, 1.15};
    static const double kEps[] = {0.025, 0.05, 0.075};
    const int32_t klasse = StaalKlasse == 0 ? STAALKLASSE_A : StaalKlasse;
    char tekst[32] = "";
    // The upper bound on the quality keeps the printed name well within the local buffer, and a
    // NaN fails both comparisons.
    bool ok = klasse >= STAALKLASSE_A && klasse <= STAALKLASSE_C && dStaalKwaliteit > 0.0 && dStaalKwaliteit < 1e6;
    if (ok) std::snprintf(tekst, sizeof tekst, "B%.0f%c", dStaalKwaliteit, static_cast<char>('A' + klasse - 1));
    ok = ok && KopieerTekst(tekst, naam, dimNaam);
    // The row index depends on the classes running on from 1; on a refusal it is put at 0 so that
    // it stays inside the tables.
    const int i = ok ? klasse - 1 : 0;
    Zet(fyk, ok ? dStaalKwaliteit : 0.0);
    Zet(ftk, ok ? kK[i] * dStaalKwaliteit : 0.0);
    Zet(eps_uk_waarde, ok ? kEps[i] : 0.0);
    Zet(k, ok ? kK[i] : 0.0);
    return ok ? TRUE : FALSE;
    });
}

// The limits are the table strains themselves and belong to the higher class: 0.05 is class B and
// 0.075 class C. Anything lower, even below 0.025, counts as class A.
int32_t EN2_P11_Bijlage_C_Table_C1_GetStaalKlasse(double eps_uk_waarde) noexcept {
    if (eps_uk_waarde < 0.05) return STAALKLASSE_A;
    return eps_uk_waarde < 0.075 ? STAALKLASSE_B : STAALKLASSE_C;
}

BOOL EN2_P11_Bijlage_E_IsVanToepassing() {
    return PlatGuard(krbet::kFout, FALSE, [&]() -> BOOL {
    const int16_t n = Norm();
    return n == KRBET_NT_EC_B || n == KRBET_NT_EC_CEN ? TRUE : FALSE;
    });
}

// A zero moment counts as negative here, while the effective depth in the shear rules takes it as
// positive.
int32_t KRBET_BepBuigrichting(double Myd) noexcept { return Myd > 0.0 ? BUIGING_POS : BUIGING_NEG; }

// The tolerance is absolute, whatever the size of the number: 3.99995 passes as whole, 3.9998 does
// not.
BOOL KRBET_IsGeheelAantal(double aantal) noexcept {
    return std::fabs(aantal - std::round(aantal)) <= 1e-4 ? TRUE : FALSE;
}

// The code variant comes from the argument, not from the current setting, so a steel can be
// checked for a code that is not active.
BOOL KRBET_ControleerTypeWapeningsstaal(int16_t e2NormType, int32_t soortstaal) {
    return PlatGuard(krbet::kFout, FALSE, [&]() -> BOOL {
    if (e2NormType == KRBET_NT_TGB) return soortstaal >= 0 && soortstaal <= 8 ? TRUE : FALSE;
    if (IsEurocode(e2NormType)) return soortstaal >= 0 && soortstaal < BETONSTAAL_AANTAL ? TRUE : FALSE;
    return FALSE;
    });
}

// Height at which a linear strain diagram reaches eps. From -0.0035 at 0 to 0.0015 at 500, strain
// 0 lies at 350. A strain outside the two ends is extrapolated, and a constant diagram returns
// zmin because it has no single answer.
double KRBET_FindEps(double eps, double zmin, double epsmin, double zmax, double epsmax) noexcept {
    const double de = epsmax - epsmin;
    if (std::fabs(de) <= kNul) return zmin;
    return zmin + (eps - epsmin) * (zmax - zmin) / de;
}

// Codes 1 to 4 map to messages 10 to 13, so those message numbers must stay consecutive. Both 0
// and 256 mean no message.
int32_t KRBET_ConvertDwkError2BetonMelding(int32_t eDwkError) noexcept {
    switch (eDwkError) {
    case 0:
    case 256:
        return KRBETMLD_GEEN;
    case 1:
    case 2:
    case 3:
    case 4:
        return 9 + eDwkError;
    default:
        return KRBETMLD_ALGEMEEN;
    }
}

}  // extern "C"
