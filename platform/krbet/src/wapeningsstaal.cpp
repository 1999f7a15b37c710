// Concrete grades and moduli, reinforcing and prestressing steels, bar areas and bundles.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "krbet_intern.h"

using namespace krbet;

namespace {

// Looks up steel and concrete properties by diameter, type or grade number and derives bar areas
// and bundle diameters from them. The strand and wire tables are constant and searched with a
// tolerance of 0.05 mm; strands take their nominal area from the table, while wires and bars get
// the area of a circle from KRBET_WapOpp. The bundle functions cut the number of bars with
// BundelLimiet and leave the root and the upper limit to Bundeldiameter. Several exports only pass
// their arguments on to the EN2 functions.
struct Streng {
    double diam, A;
};

// EN 10138-3: 7-wire strands (Y1770S7, Y1860S7) and 3-wire strands (Y1860S3), nominal areas.
constexpr Streng kStreng7[] = {
    {6.9, 29},   {9.3, 52},   {9.6, 55},   {11.0, 70},  {11.3, 75},  {12.5, 93},
    {12.9, 100}, {15.2, 139}, {15.3, 140}, {15.7, 150}, {16.0, 150}, {18.0, 200},
};
// The nearest entries of different tables lie 0.1 mm apart (6.8 and 6.9, 6.9 and 7.0, 9.3 and 9.4,
// 9.5 and 9.6). The search tolerance of 0.05 therefore keeps strands and wires apart by diameter
// alone; a new entry must keep that distance.
constexpr Streng kStreng3[] = {{5.2, 13.6}, {6.5, 21.1}, {6.8, 23.4}, {7.5, 29.0}};
// EN 10138-2: wire diameters.
constexpr double kDraad[] = {3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.4, 9.5, 10.0, 12.2};

// Returns the area of the first entry within the tolerance, so 15.24 finds 15.2 and gives 139. A
// result of 0 means not found, which works because every tabulated area is positive.
template <size_t N>
double Zoek(const Streng (&tabel)[N], double diam) {
    for (const Streng& s : tabel)
        if (std::fabs(s.diam - diam) < 0.05) return s.A;
    return 0.0;
}

bool IsDraad(double diam) {
    for (double d : kDraad)
        if (std::fabs(d - diam) < 0.05) return true;
    return false;
}

// Indexed directly by the steel number in KRBET_BetonStaalOmschrijving, so the order of the names
// must follow that numbering.
constexpr const char* kStaalNamen[BETONSTAAL_AANTAL] = {"B400A", "B400B", "B400C", "B500A", "B500B",
                                                          "B500C", "B600A", "B600B", "B600C", "User"};

// 8.9.1(2): the number of bars of a bundle counts up to 4 for vertical bars in compression and
// bars in a lap, up to 3 otherwise.
int32_t BundelLimiet(int32_t eVertDrukStavenOfInOverlap) { return eVertDrukStavenOfInOverlap == KRBET_JA ? 4 : 3; }

}  // namespace

namespace krbet {

double StrengOppervlak(double diam, int32_t type) {
    if (type == STAAF_STRENG_7) return Zoek(kStreng7, diam);
    if (type == STAAF_STRENG_3) return Zoek(kStreng3, diam);
    return 0.0;
}

}  // namespace krbet

extern "C" {

int32_t KRBET_Str2Betonkwaliteit(const char* szBeton, double* fcc, double* fck) noexcept {
    return EN2_Str2Betonkwaliteit(szBeton, fcc, fck);
}

int32_t KRBET_Bepaal_Elasticiteitsmodulus_Beton(double fd_ck, double* Eb) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    Zet(Eb, fd_ck > 0.0 ? EN2_P11_3_1_1_Ecm(fd_ck) : 0.0);
    return fd_ck > 0.0 ? KRBET_OK : KRBET_NOT_OK;
    });
}

double KRBET_Bepaal_Emodulus_BetonStaal() { return PlatGuard(krbet::kFout, 0, [&]() -> double { return EN2_P11_3_2_7_Es(); }); }

double KRBET_Bepaal_SM_Beton(int32_t soort, int32_t eGewapend) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    const bool gewapend = eGewapend == KRBET_JA;
    // Reinforced normal concrete counts 100 kg/m3 extra for its steel, except under KRBET_NT_TGB.
    if (soort == TOESLAG_NORMAAL) return gewapend && Norm() != KRBET_NT_TGB ? 2500.0 : 2400.0;
    // The formula relies on consecutive numbers for the lightweight classes, 200 kg/m3 per step.
    // Two steps above TOESLAG_LICHT_1_0 gives 1050 + 400 = 1450, or 1550 when reinforced.
    if (soort >= TOESLAG_LICHT_1_0 && soort <= TOESLAG_LICHT_2_0)
        return 1050.0 + 200.0 * (soort - TOESLAG_LICHT_1_0) + (gewapend ? 100.0 : 0.0);  // Table 11.1
    return 0.0;
    });
}

void KRBET_Bepaling_Alpha_cc_en_ct(int32_t soort_toeslag, int32_t eGewapendBeton, double* alpha_cc, double* alpha_ct) {
    PlatGuardVoid(krbet::kFout, [&] {
    double acc = 0.0, act = 0.0;
    const int16_t norm = Norm();
    // The lightweight test comes first, so 0.85 holds whether or not the concrete is reinforced.
    if (soort_toeslag >= TOESLAG_LICHT_1_0 && soort_toeslag <= TOESLAG_LICHT_2_0) {
        acc = act = 0.85;  // 11.3.5(1), (2)
    } else if (soort_toeslag == TOESLAG_NORMAAL) {
        if (eGewapendBeton == KRBET_JA)
            acc = act = 1.0;  // 3.1.6(1), (2)
        else if (norm == KRBET_NT_EC_NL || norm == KRBET_NT_EC_CEN)
            acc = act = 0.8;  // 12.3.1(1)
    }
    Zet(alpha_cc, acc);
    Zet(alpha_ct, act);
    });
}

// The limit itself counts as ribbed: 240 gives TRUE, 239.9 gives FALSE.
BOOL KRBET_IsGeribd(double staal_kwal) noexcept { return staal_kwal >= 240.0 ? TRUE : FALSE; }

int32_t KRBET_BepWapStaafTypeUitKwaliteit(double dStaalKwaliteit) noexcept {
    return KRBET_IsGeribd(dStaalKwaliteit) ? STAAF_GERIBD : STAAF_GLAD;
}

int32_t KRBET_BepStaalSoort(double /*StaKwa*/, int32_t /*code_feb_500*/) noexcept { return VBC_STAAL_GEEN; }

// Only the first letter of type decides between wire, bar and strand. A null type falls to the
// default and gives STAAF_GEEN.
int32_t KRBET_BepaalWapStaafType_Uit_TypenaamEnIndented(const char* szNaam, const char* type, BOOL indented) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    const char letter = type ? type[0] : '\0';
    switch (letter) {
        case 'C': return indented ? STAAF_DRAAD : STAAF_DRAAD_GLAD;
        case 'H': return indented ? STAAF_GERIBD : STAAF_GLAD;
        case 'S': {
            // The digit after the first 'S' of the name is the number of wires: "Y1860S7" gives
            // STAAF_STRENG_7. A name without 'S', or with another digit, gives STAAF_GEEN. The
            // indented flag plays no part for strands.
            const char* s = szNaam ? std::strchr(szNaam, 'S') : nullptr;
            if (s && s[1] == '3') return STAAF_STRENG_3;
            if (s && s[1] == '7') return STAAF_STRENG_7;
            return STAAF_GEEN;
        }
        default: return STAAF_GEEN;
    }
    });
}

int32_t KRBET_Bepaal_Staaf_Gegevens_Voorspanstaal(double diam, int32_t* soort, int32_t* type, double* A) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    int32_t s = VBC_STAAL_GEEN, t = STAAF_GEEN;
    double a = 0.0;
    // Each test stores the area it finds, so a miss leaves a at 0 for the next branch. Diameter
    // 12.5 gives the nominal 93 mm2, well below the 122.7 mm2 of a full circle.
    if ((a = Zoek(kStreng7, diam)) > 0.0) {
        s = VBC_STAAL_STRENG;
        t = STAAF_STRENG_7;
    } else if ((a = Zoek(kStreng3, diam)) > 0.0) {
        s = VBC_STAAL_STRENG;
        t = STAAF_STRENG_3;
    } else if (IsDraad(diam)) {
        // The boundary is lowered by the search tolerance, so a diameter of 5.96 that IsDraad
        // accepted as 6.0 is also classed with the 6.0 wires.
        s = diam >= 6.0 - 0.05 ? VBC_STAAL_DRAAD : VBC_STAAL_DRAAD_DUN;
        t = STAAF_DRAAD;
        a = KRBET_WapOpp(diam);
    }
    Zet(soort, s);
    Zet(type, t);
    Zet(A, a);
    return t != STAAF_GEEN ? KRBET_OK : KRBET_NOT_OK;
    });
}

double KRBET_Bepaal_Staaf_Oppervlak(double diam, int32_t type, int32_t /*iReserve*/, double dDefaultOppervlak) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    // An area given by the caller wins over everything else, even when the diameter is 0 or the
    // type is unknown.
    if (dDefaultOppervlak > 0.0) return dDefaultOppervlak;
    if (diam <= 0.0) return 0.0;
    if (type == STAAF_STRENG_7 || type == STAAF_STRENG_3) return StrengOppervlak(diam, type);
    return KRBET_WapOpp(diam);
    });
}

int32_t KRBET_BetonStaalOmschrijving(int16_t e2NormType, int32_t soort, char* omschrijving, int32_t dimOmschrijving) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    // Emptied before the checks, so a refused variant or number leaves an empty text and not the
    // previous contents.
    if (omschrijving && dimOmschrijving > 0) omschrijving[0] = '\0';
    if (!IsEurocode(e2NormType) || soort < 0 || soort >= BETONSTAAL_AANTAL) return KRBET_NOT_OK;
    return KopieerTekst(kStaalNamen[soort], omschrijving, dimOmschrijving) ? KRBET_OK : KRBET_NOT_OK;
    });
}

int32_t KRBET_CountBetonStaalOmschrijvingen(int16_t e2NormType) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    if (e2NormType == KRBET_NT_TGB) return 7;  // the seven steel names of the older Dutch codes
    return IsEurocode(e2NormType) ? BETONSTAAL_AANTAL : 0;
    });
}

BOOL KRBET_IsEigenBetonStaal(int32_t betonstaalnummer) noexcept { return betonstaalnummer == BETONSTAAL_EIGEN ? TRUE : FALSE; }

// Circle area in the square of the unit of Diam: 12 mm gives 113.1 mm2.
double KRBET_WapOpp(double Diam) noexcept { return kPi / 4.0 * Diam * Diam; }

double KRBET_Bepaal_Relaxatie_Verlies(double fpk, int32_t klasse, double sigma_pi, double uren) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    return EN2_P11_3_3_2(fpk, klasse, sigma_pi, uren);
    });
}

// The bundle is replaced by one bar of equal area. Three bars of 16 give sqrt(3 * 256) = 27.7;
// four bars of 32 in a lap give 64, which Bundeldiameter limits to 55.
double EN2_P11_8_9_1_h2_frm_8_14(double dPhi, int32_t nStavenInBundel, int32_t eVertDrukStavenOfInOverlap) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    if (nStavenInBundel < 1 || dPhi <= 0.0) return 0.0;
    const int32_t n = std::min(nStavenInBundel, BundelLimiet(eVertDrukStavenOfInOverlap));
    return Bundeldiameter(n * dPhi * dPhi);
    });
}

// Only the first n diameters are read, with n already cut to the limit, so in a larger bundle the
// order of the array decides which bars count. Diameters 16 and 20 give sqrt(256 + 400) = 25.6.
double EN2_P11_8_9_1_h2_frm_8_14_verschillende_diameters(const double* dPhi, int32_t nStavenInBundel,
                                                          int32_t eVertDrukStavenOfInOverlap) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    if (!dPhi || nStavenInBundel < 1) return 0.0;
    const int32_t n = std::min(nStavenInBundel, BundelLimiet(eVertDrukStavenOfInOverlap));
    double som = 0.0;
    // An entry of 0 or less adds nothing but still takes up one of the counted places.
    for (int32_t i = 0; i < n; ++i) som += dPhi[i] > 0.0 ? dPhi[i] * dPhi[i] : 0.0;
    return Bundeldiameter(som);
    });
}

double KRBET_BepaalFictieveKenmiddellijnBijBundels(double dPhi, int32_t n, int32_t eVert) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    return EN2_P11_8_9_1_h2_frm_8_14(dPhi, n, eVert);
    });
}

}  // extern "C"
