// EN 1992-1-1 chapter 3, materials: strength and deformation of concrete (3.1.2, 3.1.3, 3.1.6,
// 3.1.8), the strength classes and their names, reinforcing steel (3.2.7) and prestressing steel
// (3.3.2, 3.3.6).
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "krbet_intern.h"

using namespace krbet;

namespace {

// The strain formulas of Table 3.1 hold up to C90/105.
double FckRek(double fck) { return std::min(fck, 90.0); }

// The factor is in per mille, hence the division by 1000. The cap of 2.8 takes over from a mean
// strength of about 87.5, so this formula needs no limit on fck.
double Eps_c1(double fck) { return std::min(0.7 * std::pow(Fcm(fck), 0.31), 2.8) / 1000.0; }
double Eps_cu1(double fck) {
    if (fck <= 50.0) return 0.0035;
    // The fourth power is even: without the limit on fck the strain would rise again once the mean
    // strength passes 98.
    return (2.8 + 27.0 * std::pow((98.0 - Fcm(FckRek(fck))) / 100.0, 4)) / 1000.0;
}
double Eps_c2(double fck) {
    if (fck <= 50.0) return 0.002;
    // The return above keeps the base of the power positive, as a fractional exponent needs. At
    // fck 90 the strain reaches about 0.0026.
    return (2.0 + 0.085 * std::pow(FckRek(fck) - 50.0, 0.53)) / 1000.0;
}
double Eps_cu2(double fck) {
    if (fck <= 50.0) return 0.0035;
    // For fck 70 the term is 35 * 0.2^4 = 0.056, which gives 0.002656. At 90 it vanishes and
    // leaves 0.0026, about equal to Eps_c2.
    return (2.6 + 35.0 * std::pow((90.0 - FckRek(fck)) / 100.0, 4)) / 1000.0;
}
double Eps_c3(double fck) {
    if (fck <= 50.0) return 0.00175;
    // Linear from 1.75 to 2.30 per mille between fck 50 and 90; fck 70 gives 0.002025.
    return (1.75 + 0.55 * (FckRek(fck) - 50.0) / 40.0) / 1000.0;
}

// The name points to a string literal, so it stays valid and nobody has to free it.
struct Klasse {
    double fck;
    const char* naam;
};

// Table 3.1 with C28/35 and C53/65, which Dutch practice uses.
constexpr Klasse kNormaal[] = {
    {12, "C12/15"}, {16, "C16/20"}, {20, "C20/25"}, {25, "C25/30"}, {28, "C28/35"}, {30, "C30/37"},
    {35, "C35/45"}, {40, "C40/50"}, {45, "C45/55"}, {50, "C50/60"}, {53, "C53/65"}, {55, "C55/67"},
    {60, "C60/75"}, {70, "C70/85"}, {80, "C80/95"}, {90, "C90/105"},
};
// Table 11.3.1.
constexpr Klasse kLicht[] = {
    {12, "LC12/13"}, {16, "LC16/18"}, {20, "LC20/22"}, {25, "LC25/28"}, {30, "LC30/33"}, {35, "LC35/38"},
    {40, "LC40/44"}, {45, "LC45/50"}, {50, "LC50/55"}, {55, "LC55/60"}, {60, "LC60/66"}, {70, "LC70/77"},
    {80, "LC80/88"},
};

template <size_t N>
const char* ZoekKlasse(const Klasse (&tabel)[N], double fck) {
    for (const Klasse& k : tabel)
        if (std::fabs(k.fck - fck) < 0.01) return k.naam;
    return nullptr;
}

// A number of digits with at most one decimal point; advances p.
bool LeesGetal(const char*& p, double& v) {
    const char* start = p;
    bool punt = false;
    // The cast is needed because isdigit is undefined for a negative char. A second point ends the
    // number, and p stays where the scan stopped even if the number is then refused.
    while (std::isdigit(static_cast<unsigned char>(*p)) || (*p == '.' && !punt)) {
        if (*p == '.') punt = true;
        ++p;
    }
    // Refuses an empty number and a lone point; "30." and ".5" pass.
    if (p == start || (p == start + 1 && *start == '.')) return false;
    char buf[32];
    size_t n = static_cast<size_t>(p - start);
    // Leaves room for the terminator, so a number has at most 31 characters.
    if (n >= sizeof buf) return false;
    // strtod gets only the scanned characters. On the full text it could read a 0 followed by the
    // separator x as the start of a hexadecimal number.
    std::copy(start, p, buf);
    buf[n] = '\0';
    v = std::strtod(buf, nullptr);
    return true;
}

}  // namespace

namespace krbet {

// "C25/30", "LC30/33" and the separator "x": true with both numbers.
bool LeesBetonkwaliteit(const char* tekst, double& eerste, double& tweede) {
    if (!tekst) return false;
    const char* p = tekst;
    while (*p == ' ' || *p == '\t') ++p;
    // The L is optional and is not reported, so the caller cannot tell LC30/33 from C30/33 by the
    // result.
    if (*p == 'L' || *p == 'l') ++p;
    if (*p != 'C' && *p != 'c') return false;
    ++p;
    double a = 0, b = 0;
    if (!LeesGetal(p, a)) return false;
    if (*p != '/' && *p != 'x' && *p != 'X') return false;
    ++p;
    if (!LeesGetal(p, b)) return false;
    while (*p == ' ' || *p == '\t') ++p;
    // Anything but blanks after the second number refuses the whole text.
    if (*p != '\0') return false;
    // The outputs are set only here, so a refused text leaves the caller's values untouched.
    eerste = a;
    tweede = b;
    return true;
}

}  // namespace krbet

extern "C" {

double EN2_P11_3_1_1_fctm(double fck) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    if (fck <= 0.0) return 0.0;
    // For fck 30 this gives about 2.90; above 50 the logarithmic formula on the mean strength
    // takes over.
    if (fck <= 50.0) return 0.30 * std::pow(fck, 2.0 / 3.0);
    return 2.12 * std::log(1.0 + Fcm(fck) / 10.0);
    });
}

// The 5% and 95% fractiles are fixed fractions of the mean, so fck 30 gives about 2.03 and 3.77,
// and an fck of 0 or less gives 0 in both.
double EN2_P11_3_1_1_fctk05(double fck) { return PlatGuard(krbet::kFout, 0, [&]() -> double { return 0.7 * EN2_P11_3_1_1_fctm(fck); }); }
double EN2_P11_3_1_1_fctk95(double fck) { return PlatGuard(krbet::kFout, 0, [&]() -> double { return 1.3 * EN2_P11_3_1_1_fctm(fck); }); }

double EN2_P11_3_1_1_Ecm(double fck) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    if (fck <= 0.0) return 0.0;
    // In N/mm2: a mean strength of 38 gives about 32800.
    return 22000.0 * std::pow(Fcm(fck) / 10.0, 0.3);
    });
}

double EN2_P11_3_1_1_eps_c23(double fck, int32_t type) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    if (fck <= 0.0) return 0.0;
    // The rectangular stress block shares its strain with the bilinear diagram; an unknown type
    // gives 0.
    switch (type) {
        case SPANREK_NIETLINEAIR: return Eps_c1(fck);
        case SPANREK_PARABOOL: return Eps_c2(fck);
        case SPANREK_BILINEAIR:
        case SPANREK_RECHTHOEK: return Eps_c3(fck);
        default: return 0.0;
    }
    });
}

double EN2_P11_3_1_1_eps_cu23(double fck, int32_t type) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    if (fck <= 0.0) return 0.0;
    switch (type) {
        case SPANREK_NIETLINEAIR: return Eps_cu1(fck);
        case SPANREK_PARABOOL:
        case SPANREK_BILINEAIR:
        case SPANREK_RECHTHOEK: return Eps_cu2(fck);  // eps_cu3 = eps_cu2
        default: return 0.0;
    }
    });
}

double EN2_P11_3_1_1_Poisson(int32_t gescheurd) noexcept { return gescheurd == KRBET_JA ? 0.0 : 0.2; }

double EN2_P11_3_1_2_Rho_Sterkte(int16_t eMatType) noexcept {
    if (eMatType == MAT_BETON) return 2400.0;
    if (eMatType == MAT_LICHTBETON) return 2000.0;
    return 0.0;
}

// 0 means an unknown cement class.
double EN2_P11_3_1_2_h9_Bepaal_s(int32_t cement) noexcept {
    switch (cement) {
        case CEMENT_S: return 0.38;
        case CEMENT_N: return 0.25;
        case CEMENT_R: return 0.20;
        default: return 0.0;
    }
}

int32_t EN2_P11_NA_3_1_6(double* alpha_cc, double* alpha_ct) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    bool ec = IsEurocode(Norm());
    // Outside the Eurocode variants both coefficients become 0 along with the error code.
    Zet(alpha_cc, ec ? 1.0 : 0.0);
    Zet(alpha_ct, ec ? 1.0 : 0.0);
    return ec ? KRBET_OK : KRBET_NOT_OK;
    });
}

void EN2_P11_3_1_8_Bep_fctm_fl(double h, double fctm, double* fctm_fl_h, double* fctm_fl) {
    PlatGuardVoid(krbet::kFout, [&] {
    // h is in mm. A depth of 200 gives 1.4 fctm; from 600 upward the factor is at most 1 and fctm
    // itself governs. fctm_fl_h receives the value before that lower limit.
    double v = (1.6 - h / 1000.0) * fctm;
    Zet(fctm_fl_h, v);
    Zet(fctm_fl, std::max(v, fctm));
    });
}

int32_t EN2_P11_3_1_SetBetonKwaliteit(double fck, int32_t soorttoeslag, int32_t size, char* betonkwaliteit) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    // Cleared first, so that an unknown class leaves an empty string instead of old text.
    if (betonkwaliteit && size > 0) betonkwaliteit[0] = '\0';
    const char* naam = nullptr;
    // The aggregate type selects the table, and the two differ: fck 28 has a name in normal
    // concrete but none in lightweight concrete.
    if (soorttoeslag == TOESLAG_NORMAAL)
        naam = ZoekKlasse(kNormaal, fck);
    else if (soorttoeslag >= TOESLAG_LICHT_1_0 && soorttoeslag <= TOESLAG_LICHT_2_0)
        naam = ZoekKlasse(kLicht, fck);
    if (!naam) return KRBET_NOT_OK;
    return KopieerTekst(naam, betonkwaliteit, size) ? KRBET_OK : KRBET_NOT_OK;
    });
}

int32_t EN2_Str2Betonkwaliteit(const char* beton, double* fcc, double* fck) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    double a = 0.0, b = 0.0;
    bool ok = LeesBetonkwaliteit(beton, a, b);
    // A refused text writes 0 to both outputs.
    Zet(fcc, ok ? a : 0.0);
    Zet(fck, ok ? b : 0.0);
    return ok ? KRBET_OK : KRBET_NOT_OK;
    });
}

// 50 itself still counts as normal strength, the same limit at which the strain and fctm formulas
// change.
int32_t EN2_P11_IsHogeSterkteBeton(double fck) noexcept { return fck > 50.0 ? KRBET_JA : KRBET_NEE; }

double EN2_P11_3_2_7_Bepaal_eps_sud(double eps_uk_waarde) noexcept { return 0.9 * eps_uk_waarde; }
double EN2_P11_3_2_7_Es() noexcept { return 200000.0; }
double EN2_P11_3_2_7_h3_SM_betonstaal() noexcept { return 7850.0; }

// Returns the stress loss, not the ratio. It rises with the initial stress twice, through mu in
// the exponential and through the final product.
double EN2_P11_3_3_2(double fpk, int32_t eRelaxationClass, double Sigma_pi, double tr) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    if (fpk <= 0.0 || Sigma_pi <= 0.0 || tr <= 0.0) return 0.0;
    double k, c, rho1000;
    switch (eRelaxationClass) {
        case RELAXATIE_KLASSE_1: k = 5.39, c = 6.7, rho1000 = 8.0; break;   // (3.28)
        case RELAXATIE_KLASSE_2: k = 0.66, c = 9.1, rho1000 = 2.5; break;   // (3.29)
        case RELAXATIE_KLASSE_3: k = 1.98, c = 8.0, rho1000 = 4.0; break;   // (3.30)
        default: return 0.0;
    }
    const double mu = Sigma_pi / fpk;
    // tr is in hours, and at 1000 the time factor is 1. Class 2 with fpk 1860 and Sigma_pi 1395
    // has mu 0.75, a ratio of about 0.0152 and a loss of about 21.2.
    const double verhouding = k * rho1000 * std::exp(c * mu) * std::pow(tr / 1000.0, 0.75 * (1.0 - mu)) * 1e-5;
    return verhouding * Sigma_pi;
    });
}

// Same factor of 0.9 as for reinforcing steel, so a characteristic strain of 0.035 gives 0.0315.
double EN2_P11_3_3_6_Bepaal_eps_sud(double eps_uk_waarde) noexcept { return 0.9 * eps_uk_waarde; }
double EN2_P11_3_3_6_h4_SM_voorspanstaal() noexcept { return 7850.0; }

}  // extern "C"
