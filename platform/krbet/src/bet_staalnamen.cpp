// Concrete grades and steels across the code variants: the older Dutch codes' steel tables and the
// name conversions.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "krbet_intern.h"
#include "plat_krbet_staalnamen.h"

using namespace krbet;

namespace {

// naam is the lookup key, compared as exact text; f and eps are handed out unchanged by
// NEN6720_6_2_T_12.
struct OudStaal {
    const char* naam;
    double f, eps;
};
// The row position is shared: the enum value is the row plus one, kEcNaarOud holds rows of this
// table and kOudNaarEc is indexed by them. The row count 7 is also written out in the lookups
// below, so a new row has to be added in all of these together.
constexpr OudStaal kOudStaal[] = {
    {"FeB 220 HWL", 220, 0.05}, {"FeB 400 HWL", 400, 0.05}, {"FeB 400 HK", 400, 0.05}, {"FeB 500 HWL", 500, 0.05},
    {"FeB 500 HK", 500, 0.05},  {"FeB 500 HKN", 500, 0.025}, {"Eigen", 500, 0.05},
};
constexpr const char* kEcStaal[] = {"B400A", "B400B", "B400C", "B500A", "B500B",
                                    "B500C", "B600A", "B600B", "B600C", "User"};
// Eurocode grade number -> older row, and older row -> Eurocode grade number.
constexpr int kEcNaarOud[] = {2, 1, 1, 4, 3, 3, 3, 3, 3, 6};
// The two maps are not inverses, because several Eurocode grades share an older row. B600A (6)
// goes to row 3, FeB 500 HWL, and that row goes back to 4, B500B.
constexpr int kOudNaarEc[] = {1, 1, 0, 4, 3, 3, 9};

constexpr const char* kVoorspan[] = {"FeP 1030", "FeP 1230", "FeP 1570", "FeP 1670", "FeP 1770", "FeP 1860"};

// Older classes by cube strength and the Eurocode classes of the same cube strength.
constexpr int kKubus[] = {15, 25, 35, 45, 55, 65};
// Paired with kKubus by index, so both lists must keep the same order and length.
constexpr const char* kEcKlasse[] = {"C12/15", "C20/25", "C28/35", "C35/45", "C45/55", "C53/65"};

// A null name skips the loop and gives -1, so callers test the index before using it on a table.
int Zoek(const char* naam, const char* const* lijst, int n) {
    for (int i = 0; naam && i < n; ++i)
        if (std::strcmp(naam, lijst[i]) == 0) return i;
    return -1;
}

int ZoekOud(const char* naam) {
    for (int i = 0; naam && i < 7; ++i)
        if (std::strcmp(naam, kOudStaal[i].naam) == 0) return i;
    return -1;
}

// "B25", "B 25": the cube strength; 0 for another text.
int LeesOud(const char* t) {
    if (!t || (t[0] != 'B' && t[0] != 'b')) return 0;
    const char* p = t + 1;
    while (*p == ' ') ++p;
    char* eind = nullptr;
    const long n = std::strtol(p, &eind, 10);
    // The whole text must be consumed: "B25" gives 25, while "B" and "B25x" give 0. 0 is free as
    // the failure value since no class has that strength.
    if (eind == p || *eind != '\0' || n <= 0) return 0;
    return static_cast<int>(n);
}

}  // namespace

extern "C" {

// Rows count from 0 and the enum from 1, so row 6 gives 7 and 0 means there is no such row.
int32_t KRBET_GetVbcStlSrtEnum(int32_t rij) noexcept { return rij >= 0 && rij < 7 ? rij + 1 : 0; }

int32_t NEN6720_6_2_T_12(int32_t e, char* naam, int32_t size, double* f, double* eps) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    if (e < VBC_STAAL_FEB220_HWL || e > VBC_STAAL_EIGEN) return 0;
    const OudStaal& s = kOudStaal[e - 1];
    // A null naam asks for the values only; a failed copy returns before f and eps are written.
    if (naam && !KopieerTekst(s.naam, naam, size)) return 0;
    Zet(f, s.f), Zet(eps, s.eps);
    return 1;
    });
}

int32_t NEN6720_6_3_T_13(int32_t rij, char* naam, int32_t size, double* f, double* eps) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    if (rij < 0 || rij >= 6) return 0;
    if (naam && !KopieerTekst(kVoorspan[rij], naam, size)) return 0;
    // The strength is read from the name itself, past the four characters "FeP ", so "FeP 1860"
    // gives 1860. A new name must keep that prefix length.
    Zet(f, std::atof(kVoorspan[rij] + 4)), Zet(eps, 0.035);
    return 1;
    });
}

int32_t KRBET_Convert_Betonkwaliteit(int16_t van, int16_t naar, int32_t size, const char* bron, char* doel) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    if (doel && size > 0) doel[0] = '\0';
    const bool ecVan = IsEurocode(van), ecNaar = IsEurocode(naar);
    if (van == KRBET_NT_TGB && ecNaar) {
        // Only an exact class converts: "B35" gives C28/35, while "B30" has no entry and returns
        // 0. An unreadable text gives 0, which is not in kKubus either.
        const int n = LeesOud(bron);
        for (int i = 0; i < 6; ++i)
            if (kKubus[i] == n) return KopieerTekst(kEcKlasse[i], doel, size) ? 1 : 0;
        return 0;
    }
    if (ecVan && naar == KRBET_NT_TGB) {
        double fck = 0, kubus = 0;
        if (!LeesBetonkwaliteit(bron, fck, kubus)) return 0;
        // Takes the largest class not above the cube strength, which relies on kKubus ascending:
        // 37 gives B35, and anything above 65 gives B65. Below 15 klasse stays 0 and the
        // conversion fails. The small margin keeps a rounded 35 from dropping to B25.
        int klasse = 0;
        for (int k : kKubus)
            if (k <= kubus + 1e-9) klasse = k;
        if (!klasse) return 0;
        const std::string t = "B" + std::to_string(klasse);
        return KopieerTekst(t.c_str(), doel, size) ? 1 : 0;
    }
    if ((ecVan && ecNaar) || (van == KRBET_NT_TGB && naar == KRBET_NT_TGB)) {
        double a = 0, b = 0;
        // Within one code family the text is copied as it stands, but only once it parses as a
        // grade; the parsed numbers are not used.
        if (ecVan ? !LeesBetonkwaliteit(bron, a, b) : !LeesOud(bron)) return 0;
        return KopieerTekst(bron, doel, size) ? 1 : 0;
    }
    return 0;
    });
}

int32_t KRBET_Convert_BetonStaal(const char* naam, int16_t van, int16_t naar, char* uit, int32_t size,
                                 int32_t voorspan) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    if (uit && size > 0) uit[0] = '\0';
    if (!naam) return 0;
    // These names pass without a table lookup, so an unknown name is copied here, whereas a
    // conversion between the code families returns 0 for it.
    if (voorspan || (IsEurocode(van) && IsEurocode(naar)) || van == naar) return KopieerTekst(naam, uit, size) ? 1 : 0;
    if (IsEurocode(van) && naar == KRBET_NT_TGB) {
        const int i = Zoek(naam, kEcStaal, 10);
        return i >= 0 && KopieerTekst(kOudStaal[kEcNaarOud[i]].naam, uit, size) ? 1 : 0;
    }
    if (van == KRBET_NT_TGB && IsEurocode(naar)) {
        const int i = ZoekOud(naam);
        return i >= 0 && KopieerTekst(kEcStaal[kOudNaarEc[i]], uit, size) ? 1 : 0;
    }
    return 0;
    });
}

// Works on zero-based table rows, not on the enum values of KRBET_GetVbcStlSrtEnum. Failure is -1
// because 0 is a valid number. Example: 5 (B500C) to the older code gives 3 (FeB 500 HWL).
int32_t KRBET_Convert_BetonStaalNummer(int32_t nr, int16_t van, int16_t naar) {
    return PlatGuard(krbet::kFout, -1, [&]() -> int32_t {
    const bool ecVan = IsEurocode(van), ecNaar = IsEurocode(naar);
    if (ecVan && ecNaar) return nr >= 0 && nr < 10 ? nr : -1;
    if (van == KRBET_NT_TGB && naar == KRBET_NT_TGB) return nr >= 0 && nr < 7 ? nr : -1;
    if (ecVan && naar == KRBET_NT_TGB) return nr >= 0 && nr < 10 ? kEcNaarOud[nr] : -1;
    if (van == KRBET_NT_TGB && ecNaar) return nr >= 0 && nr < 7 ? kOudNaarEc[nr] : -1;
    return -1;
    });
}

}  // extern "C"
