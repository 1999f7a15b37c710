/*
 * Keeps the reinforcing and prestressing grade tables of both code families and answers questions
 * about them: properties by name, nearest grade by number or by strength and strain, and
 * conversion between the families. Conversion chains the parts: the search yields a name, the
 * concrete library maps that name to the other family, and the property lookup turns it back into
 * numbers. Variant 1 means the older code throughout; other variants take the Eurocode path in
 * search and lookup. The Eurocode prestressing types live in one shared list that is filled on
 * first use, may be replaced from outside, and must be loaded before it is read directly. The
 * remaining functions are small input checks.
 */
#include "KrbetUi.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <strings.h>
#include <vector>

#include "QnFolders.h"
#include "QnLibServices.h"
#include "QnWinServices.h"
#include "TTAssert.h"
#include "kr_guard.h"
#include "plat_krbet.h"
#include "plat_krlib.h"

// Row order matters: the search and the property lookup hand out row indexes, and the conversion
// stores index + 1, which equals nummer here (row 0 is 1, row 6 is 7).
const KrbetUiStaalOud KrbetUiStaalOudTabel[7] = {
    {"FeB 220 HWL", 220.0, 0, 0, 1, 1}, {"FeB 400 HWL", 400.0, 0, 0, 2, 2}, {"FeB 400 HK", 400.0, 0, 0, 2, 3},
    {"FeB 500 HWL", 500.0, 0, 0, 3, 4}, {"FeB 500 HK", 500.0, 0, 0, 3, 5}, {"FeB 500 HKN", 500.0, 1, 0, 4, 6},
    {"FeB 500 HWN", 500.0, 0, 1, 5, 7},
};

// The strain is a percentage here, while the functions work with fractions, so each reader divides
// by 100. Row index + 1 equals nummer, as in the older table.
const KrbetUiStaalEc KrbetUiStaalEcTabel[10] = {
    {"B400A", 400.0, 0, 2.5, 1}, {"B400B", 400.0, 0, 5.0, 2}, {"B400C", 400.0, 0, 7.5, 3},
    {"B500A", 500.0, 1, 2.5, 4}, {"B500B", 500.0, 0, 5.0, 5}, {"B500C", 500.0, 0, 7.5, 6},
    {"B600A", 600.0, 0, 2.5, 7}, {"B600B", 600.0, 0, 5.0, 8}, {"B600C", 600.0, 0, 7.5, 9},
    {"User", 0.0, 0, 0.0, 10},
};

// The numbers 11 to 16 do not overlap the bar numbers 1 to 7, so under the older code a single
// number tells both the table and the row.
const KrbetUiVoorspanOud KrbetUiVoorspanOudTabel[6] = {
    {"FeP 1030", 1030.0, 0, 0, 0, 11}, {"FeP 1080", 1080.0, 0, 0, 0, 12}, {"FeP 1230", 1230.0, 0, 0, 0, 13},
    {"FeP 1670", 1670.0, 0, 0, 0, 14}, {"FeP 1770", 1770.0, 0, 0, 0, 15}, {"FeP 1860", 1860.0, 0, 0, 0, 16},
};

namespace {

// The spacing of doubles near 1. Between strengths of hundreds or more, a difference this small
// means the two values are equal.
constexpr double kEps = 2.220446049250313e-16;

// The one list behind all the prestressing functions, constructed at the first call. Empty means
// "not loaded yet".
std::vector<KrbetUiVoorspanType>& VoorspanTypen() {
    static std::vector<KrbetUiVoorspanType> lijst;
    return lijst;
}

// Cuts bron to fit and always ends with a zero byte; strncpy alone leaves none when the source
// fills the buffer. bron must not be null.
void Kopieer(char* doel, int32_t grootte, const char* bron) {
    if (!doel || grootte <= 0) return;
    std::strncpy(doel, bron, static_cast<size_t>(grootte - 1));
    doel[grootte - 1] = '\0';
}

// The older code's property tables of the concrete library are reached by name: its reinforcing
// kinds 1 to 7 and its prestressing rows 0 to 5.
bool OudWapening(const char* naam, int32_t* soort, double* f, double* e) {
    // The library is asked row by row and its name compared without regard to case. The outputs
    // are written only on a hit, so the caller's values survive a miss.
    for (int32_t k = 1; k <= 7; ++k) {
        char n[20] = "";
        double fs = 0, eu = 0;
        if (NEN6720_6_2_T_12(k, n, sizeof n, &fs, &eu) == 1 && strcasecmp(n, naam) == 0) {
            *soort = k, *f = fs, *e = eu;
            return true;
        }
    }
    return false;
}

// Same scan as OudWapening, but the rows count from 0 and no row number is returned; the caller
// takes that from its own table.
bool OudVoorspan(const char* naam, double* f, double* e) {
    for (int32_t r = 0; r < 6; ++r) {
        char n[32] = "";
        double fp = 0, eu = 0;
        if (NEN6720_6_3_T_13(r, n, sizeof n, &fp, &eu) == 1 && strcasecmp(n, naam) == 0) {
            *f = fp, *e = eu;
            return true;
        }
    }
    return false;
}

constexpr int32_t kVoorspanTypen = 46;

// A number of the settings table within its column's range.
bool Getal(const char* tekst, double min, double max, double* uit) {
    // An absent or empty text is refused rather than read as 0, so that the shipped value stays in
    // place.
    if (!tekst || !*tekst) return false;
    char* eind = nullptr;
    const double v = std::strtod(tekst, &eind);
    while (eind && (*eind == ' ' || *eind == '\t')) ++eind;
    // The whole text has to be a number: where strtod expects a decimal point, "12,5" stops at the
    // comma and is refused. Infinity and NaN fail too, and *uit is left untouched on refusal.
    if (!eind || *eind || !std::isfinite(v) || v < min || v > max) return false;
    *uit = v;
    return true;
}

// The rows of the table "EcVspTypen" that the user's settings file holds, columns 0 to 9.
void LeesVoorspanTabel(std::vector<KrbetUiVoorspanType>& lijst) {
    // Without a settings file the list keeps the library's values.
    const char* bestand = QN_GetStandaardMateriaalXml();
    if (!bestand || !*bestand) return;
    struct Kolom {
        const char* naam;
        double min, max;
        size_t plaats;
    };
    // Each column names a double member by its offset, so one loop can write them all with a copy
    // of sizeof(double) bytes. A member of another type must not be added here.
    const Kolom kolommen[] = {
        {"Number", 1, 9999, offsetof(KrbetUiVoorspanType, Number)},
        {"Diameter", 1, 100, offsetof(KrbetUiVoorspanType, Diameter)},
        {"Cross_section", 1, 9999, offsetof(KrbetUiVoorspanType, Cross_section)},
        {"Tensile_strength", 1, 9999, offsetof(KrbetUiVoorspanType, Tensile_strength)},
        {"Mass", 1, 9999, offsetof(KrbetUiVoorspanType, Mass)},
        {"Fm", 1, 1000000, offsetof(KrbetUiVoorspanType, Fm)},
        {"Fm_max", 1, 1000000, offsetof(KrbetUiVoorspanType, Fm_max)},
        {"Fp01k", 1, 1000000, offsetof(KrbetUiVoorspanType, Fp01k)},
    };
    // The row number in the key is the position in the list, so "0.Name" belongs to the first
    // type; the Number column plays no part in the matching.
    for (size_t i = 0; i < lijst.size(); ++i) {
        KrbetUiVoorspanType& t = lijst[i];
        char sleutel[48], waarde[64];
        std::snprintf(sleutel, sizeof sleutel, "%zu.Name", i);
        // Name holds 20 bytes, so 19 characters plus the zero. A longer name is refused whole
        // instead of being cut.
        if (QN_SettingGetString("EcVspTypen", sleutel, "", waarde, sizeof waarde, bestand, nullptr) && waarde[0] &&
            std::strlen(waarde) <= 19) {
            std::memset(t.Name, 0, sizeof t.Name);
            std::memcpy(t.Name, waarde, std::strlen(waarde));
        }
        std::snprintf(sleutel, sizeof sleutel, "%zu.Type", i);
        // Only a text of exactly one character replaces the type letter.
        if (QN_SettingGetString("EcVspTypen", sleutel, "", waarde, sizeof waarde, bestand, nullptr) &&
            std::strlen(waarde) == 1) {
            std::memset(t.Type, 0, sizeof t.Type);
            t.Type[0] = waarde[0];
        }
        for (const Kolom& k : kolommen) {
            std::snprintf(sleutel, sizeof sleutel, "%zu.%s", i, k.naam);
            double v = 0.0;
            if (QN_SettingGetString("EcVspTypen", sleutel, "", waarde, sizeof waarde, bestand, nullptr) &&
                Getal(waarde, k.min, k.max, &v))
                std::memcpy(reinterpret_cast<char*>(&t) + k.plaats, &v, sizeof v);
        }
    }
}

}  // namespace

extern "C" {

float Rel_Info_KRBET_UI() { return LibVersion(1, 33, 0, 0); }

int32_t KRBET_UI_MSVS_CheckVersie() { return 17; }

void Init_of_Exit_KRBET_UI(const char* aanroeper, int32_t vlag) {
    KrGuard(0, [&] {
        KRAPP_Init_of_Exit_SignOn(aanroeper ? aanroeper : "", "KRBET_UI", vlag);
        return 0;
    });
}

// A round head needs only its first size, a rectangular one both: height 200 with sizes 400 and 0
// gives 1 when rond is set and 0 when it is not.
int32_t KRBET_UI_Pons_IsKolomKopAanwezig(int32_t rond, double hoogte, double maat1, double maat2) {
    return hoogte > 0.0 && maat1 > 0.0 && (rond != 0 || maat2 > 0.0) ? 1 : 0;
}

}  // extern "C"

// Returns 0 when the value is accepted, otherwise the limit it broke, cut to a whole number, after
// a message has been shown.
int32_t KRBET_UI_ControleerVloeispanning(HWND ouder, int16_t variant, uint32_t vloeispanning) {
    // Only the Eurocode variants have limits; under the others every value is accepted (their three
    // limits of 0 would report any positive strength as above a maximum of 0).
    if (variant != 2 && variant != 4) return 0;
    double maximum = 0, minimum = 0, waarschuwing = 0;
    EN2_P11_Bijlage_C_C1_GrenzenBetonstaal(&maximum, &minimum, &waarschuwing);
    const double waarde = static_cast<double>(vloeispanning);
    HMODULE t = KRLIB_GetTxtLib();
    if (minimum > waarde) {
        MessageResText(ouder, t, "BET_VLOEISPANNING_TE_KLEIN_ERR", MB_OK | MB_ICONEXCLAMATION, minimum);
        return static_cast<int32_t>(minimum);
    }
    if (waarde > maximum) {
        MessageResText(ouder, t, "BET_VLOEISPANNING_TE_GROOT_ERR", MB_OK | MB_ICONEXCLAMATION, maximum);
        return static_cast<int32_t>(maximum);
    }
    // Below the warning limit the user is only informed; the value is still accepted.
    if (waarde < waarschuwing)
        MessageResText(ouder, t, "BET_WAARSCHUWING_VLOEISPANNING_EN2", MB_OK | MB_ICONINFORMATION, waarschuwing,
                       maximum, minimum);
    return 0;
}

// Adds bars in steps until the spacing is at most maxAfstand. *aantal is also the starting point
// and at least one step is added, so a fresh count begins at 0. Width 1000, cover 30, diameter 12,
// maximum 150 and step 1: 7 bars give 928 / 6 = 154.7, too wide, and 8 bars give 928 / 7 = 132.6,
// so the result is 8. A single bar gets the full width as its spacing, which avoids a division by
// zero.
void KRBET_UI_AantalStaven(double breedte, double dekking, double diameter, double maxAfstand, int32_t stap,
                           int32_t* aantal, double* afstand) {
    if (!aantal || !afstand) return;
    if (stap < 1) stap = 1;
    if (*aantal < 0) *aantal = 0;
    // A spacing that can never fit (a limit of 0 or less) ends at one bar per millimetre of width.
    const double grens = std::max(2.0, std::min(breedte, 100000.0));
    do {
        *aantal += stap;
        *afstand = *aantal == 1 ? breedte : (breedte - 2.0 * dekking - diameter) / (*aantal - 1);
    } while (*afstand > maxAfstand && *aantal < grens);
}

// Looks a grade up by name, ignoring case. An unknown or null name gives -1 for family, class and
// index, and 0 for strength and strain. Each output pointer may be null.
void KRBET_UI_StaalEigenschappen(int16_t variant, const char* naam, int32_t* familie, double* sterkte, double* rek,
                                 int32_t* klasse, int32_t* index) {
    int32_t f = -1, k = -1, i = -1;
    double s = 0, e = 0;
    if (naam && variant == 1) {
        bool gevonden = false;
        // A name found here ends the search even if the library does not know it, so the
        // prestressing table is then skipped. The family returned is the library's row number from
        // OudWapening, not the familie column.
        for (int32_t r = 0; r < 7 && !gevonden; ++r) {
            if (strcasecmp(KrbetUiStaalOudTabel[r].naam, naam) != 0) continue;
            gevonden = true;
            int32_t soort = 0;
            double fs = 0, eu = 0;
            if (OudWapening(naam, &soort, &fs, &eu)) f = soort, s = fs, e = eu, i = r;
        }
        for (int32_t r = 0; r < 6 && !gevonden; ++r) {
            if (strcasecmp(KrbetUiVoorspanOudTabel[r].naam, naam) != 0) continue;
            gevonden = true;
            double fp = 0, eu = 0;
            if (OudVoorspan(naam, &fp, &eu)) f = KrbetUiVoorspanOudTabel[r].nummer, s = fp, e = eu, i = r;
        }
    } else if (naam) {
        // For the Eurocode grades the family stays -1; the steel class is derived from the strain
        // as a fraction, so 2.5 percent goes in as 0.025.
        for (int32_t r = 0; r < 10; ++r) {
            if (strcasecmp(KrbetUiStaalEcTabel[r].naam, naam) != 0) continue;
            s = KrbetUiStaalEcTabel[r].fyk;
            e = KrbetUiStaalEcTabel[r].eps_uk / 100.0;
            k = EN2_P11_Bijlage_C_Table_C1_GetStaalKlasse(e);
            i = r;
            break;
        }
    }
    if (familie) *familie = f;
    if (sterkte) *sterkte = s;
    if (rek) *rek = e;
    if (klasse) *klasse = k;
    if (index) *index = i;
}

// Finds a grade and returns its row, or -1 with an empty name. With the older code a nummer of 0
// or more must match exactly and strength and strain are ignored; a negative one asks for the
// nearest grade. The Eurocode branch does not look at nummer.
int32_t KRBET_UI_ZoekStaalKwaliteit(int16_t variant, int32_t nummer, double sterkte, double rek, int32_t,
                                    char* naam, int32_t naamGrootte, int32_t* index, int32_t* isVoorspan) {
    const char* gekozen = nullptr;
    int32_t keuze = -1, voorspan = 0;
    double bestS = 9999.0, bestE = 9999.0;
    std::vector<KrbetUiKandidaat> rijen;
    if (variant == 1) {
        bool hwl = false, klaar = false;
        for (int32_t r = 0; r < 7 && !klaar; ++r) {
            const KrbetUiStaalOud& rij = KrbetUiStaalOudTabel[r];
            if (nummer >= 0) {
                if (rij.nummer == nummer) gekozen = rij.naam, keuze = r, klaar = true;
                continue;
            }
            int32_t f = 0, k = 0, i = 0;
            double s = 0, e = 0;
            KRBET_UI_StaalEigenschappen(1, rij.naam, &f, &s, &e, &k, &i);
            const double ds = std::fabs(sterkte - s), de = std::fabs(rek - e);
            bool neem = false;
            // Strength decides first, within 0.001, then strain, within 1e-5. On a full tie the
            // later row wins unless the present choice is an HWL grade, which is kept.
            if (ds < bestS - 0.001) {
                neem = true, bestS = ds, bestE = de;
            } else if (std::fabs(ds - bestS) <= 0.001 && de < bestE - 1e-5) {
                neem = true, bestE = de;
            } else if (std::fabs(ds - bestS) <= 0.001 && std::fabs(de - bestE) <= 1e-5 && !hwl) {
                neem = true;
            }
            if (neem) {
                gekozen = rij.naam, keuze = r;
                hwl = std::strstr(rij.naam, "HWL") != nullptr;
            }
        }
        // bestS carries over from the bars, so a prestressing row has to equal or beat the bar
        // already chosen.
        for (int32_t r = 0; r < 6 && !klaar; ++r) {
            const KrbetUiVoorspanOud& rij = KrbetUiVoorspanOudTabel[r];
            if (nummer >= 0) {
                if (rij.nummer == nummer) gekozen = rij.naam, keuze = r, voorspan = 1, klaar = true;
                continue;
            }
            int32_t f = 0, k = 0, i = 0;
            double s = 0, e = 0;
            KRBET_UI_StaalEigenschappen(1, rij.naam, &f, &s, &e, &k, &i);
            const double score = std::fabs(sterkte - s) + std::fabs(rek - e);
            if (score <= bestS) gekozen = rij.naam, keuze = r, voorspan = 1, bestS = score;
        }
    } else {
        KRBET_UI_LaadVoorspanTypen();
        const std::vector<KrbetUiVoorspanType>& typen = VoorspanTypen();
        // Neighbouring types of equal tensile strength become one row, so this relies on the
        // list's order. The index returned for prestressing steel counts these reduced rows, not
        // the types in the list.
        for (size_t t = 0; t < typen.size(); ++t) {
            if (t > 0 && std::fabs(typen[t].Tensile_strength - rijen.back().sterkte) <= kEps) continue;
            KrbetUiKandidaat k{};
            KRBET_UI_VoorspanTypeNaarRij(&typen[t], &k);
            rijen.push_back(k);
        }
        // Strength 500 with strain 0.05 scores 0.025 for B500A, 0 for B500B and 0.025 for B500C,
        // so B500B, row 4, is chosen. Because of the <=, an equal score later on, prestressing
        // rows included, takes over.
        for (int32_t r = 0; r < 10; ++r) {
            const KrbetUiStaalEc& rij = KrbetUiStaalEcTabel[r];
            const double score = std::fabs(sterkte - rij.fyk) + std::fabs(rek - rij.eps_uk / 100.0);
            if (score <= bestS) gekozen = rij.naam, keuze = r, bestS = score;
        }
        for (size_t r = 0; r < rijen.size(); ++r) {
            const double score = std::fabs(sterkte - rijen[r].sterkte) + std::fabs(rek - rijen[r].rek / 100.0);
            if (score <= bestS) gekozen = rijen[r].naam, keuze = static_cast<int32_t>(r), voorspan = 1, bestS = score;
        }
    }
    if (naam && naamGrootte > 0) Kopieer(naam, naamGrootte, gekozen ? gekozen : "");
    if (index) *index = keuze;
    if (isVoorspan) *isVoorspan = voorspan;
    return keuze;
}

// Converts the entries in place, each on its own.
void KRBET_UI_ConverteerBetonStaal(int16_t van, int16_t naar, KrbetUiConversie* lijst, int32_t n) {
    if (!lijst || n <= 0) return;
    for (int32_t i = 0; i < n; ++i) {
        KrbetUiConversie& c = lijst[i];
        char bron[32] = "", doel[32] = "";
        int32_t index = -1, voorspan = 0;
        // StaalSoort is passed as the grade number: coming from the older code it picks the row
        // directly unless negative, coming from the Eurocode the strength and strain decide.
        KRBET_UI_ZoekStaalKwaliteit(van, c.StaalSoort, c.fyk, c.eps_uk, 0, bron, sizeof bron, &index, &voorspan);
        KRBET_Convert_BetonStaal(bron, van, naar, doel, 20, voorspan);
        int32_t f = 0, k = 0, idx = -1;
        double s = 0, e = 0;
        KRBET_UI_StaalEigenschappen(naar, doel, &f, &s, &e, &k, &idx);
        c.fyk = s;
        c.eps_uk = e;
        // A name unknown in the target family has index -1, which becomes 0 here, with strength
        // and strain 0 as well.
        c.StaalSoort = idx + 1;
        // The second strength is only limited: raised to 400 when leaving the older code, lowered
        // to 500 otherwise.
        if (van == 1) {
            if (c.fykTweede < 400.0) c.fykTweede = 400.0;
        } else if (c.fykTweede > 500.0) {
            c.fykTweede = 500.0;
        }
    }
}

void KRBET_UI_VoorspanTypeNaarRij(const KrbetUiVoorspanType* type, KrbetUiKandidaat* rij) {
    if (!type || !rij) return;
    std::memset(rij, 0, sizeof *rij);
    // One byte longer than Name, so the copy ends in a zero even when all 20 bytes are used. The
    // part from the first "-" on is dropped: "AB-12" becomes "AB".
    char naam[sizeof type->Name + 1] = {};
    std::memcpy(naam, type->Name, sizeof type->Name);
    if (char* streep = std::strchr(naam, '-')) *streep = '\0';
    Kopieer(rij->naam, 32, naam);
    rij->sterkte = type->Tensile_strength;
    rij->f01 = type->Fp01k;
    rij->E = type->Ep;
    // Stays a percentage; the search divides it by 100.
    rij->rek = type->feps_uk;
    rij->nummer = 19;
}

// Copies the caller's types; a null pointer or a count of 0 or less empties the list. A non-empty
// list is used as given: KRBET_UI_LaadVoorspanTypen then returns at once, so mass, bar type and
// product class must already be filled in.
void KRBET_UI_ZetVoorspanTypen(const KrbetUiVoorspanType* typen, int32_t n) {
    VoorspanTypen().assign(typen, typen + (typen && n > 0 ? n : 0));
}

bool KRBET_UI_LaadVoorspanTypen() {
    std::vector<KrbetUiVoorspanType>& lijst = VoorspanTypen();
    if (!lijst.empty()) return true;
    // Room for all types is reserved in one go, so the push_backs below need no further memory and
    // this is the one place where growing the list can fail.
    try {
        lijst.reserve(kVoorspanTypen);
    } catch (const std::bad_alloc&) {
        OutOfMemoryAbort();
        return false;
    }
    for (int32_t i = 0; i < kVoorspanTypen; ++i) {
        KRBET_VOORSPANSTAAL d{};
        KRBET_VoorspanStaal_Data_Nr_origineel(i, &d);
        KrbetUiVoorspanType t{};
        std::memcpy(t.Name, d.Name, sizeof t.Name);
        std::memcpy(t.Type, d.Type, sizeof t.Type);
        // The fixed-size copies may fill the fields completely; the last byte is forced to zero
        // because the names are used as strings below.
        t.Name[sizeof t.Name - 1] = '\0';
        t.Type[sizeof t.Type - 1] = '\0';
        t.Number = d.Number, t.Diameter = d.Diameter, t.Cross_section = d.Cross_section;
        t.Tensile_strength = d.Tensile_strength, t.Mass = d.Mass, t.Fm = d.Fm, t.Fm_max = d.Fm_max;
        t.Fp01k = d.Fp01k, t.Ep = d.Ep, t.feps_uk = d.feps_uk;
        t.Relaxatie_Klasse = d.Relaxatie_Klasse, t.Indented = d.Indented;
        lijst.push_back(t);
    }
    // The settings come before the derived values, since a changed name, type letter or
    // cross-section must count in them.
    LeesVoorspanTabel(lijst);
    const double dichtheid = EN2_P11_3_3_6_h4_SM_voorspanstaal();
    for (KrbetUiVoorspanType& t : lijst) {
        // With a density of 7850, a cross-section of 100 gives 100 * 7.85 = 785.
        if (t.Mass < 1e-5) t.Mass = t.Cross_section * (dichtheid / 1000.0);
        t.staafType = KRBET_BepaalWapStaafType_Uit_TypenaamEnIndented(t.Name, t.Type, t.Indented);
        if (t.staafType == 0) t.staafType = KRBET_BepaalWapStaafType_Uit_TypenaamEnIndented("Unknown", "S", 0);
        const bool staaf = strcasecmp(t.Type, "H") == 0;
        // Type "H", in either case, or a bar type from 3 to 6 gives class 2; everything else gives
        // class 1.
        t.productKlasse = staaf || (t.staafType >= 3 && t.staafType <= 6) ? 2 : 1;
    }
    return true;
}

// Does not load the list itself. The pointer refers to the shared list and is no longer valid once
// that list is replaced.
const KrbetUiVoorspanType* KRBET_UI_VoorspanTypen(int32_t* n) {
    const std::vector<KrbetUiVoorspanType>& lijst = VoorspanTypen();
    if (n) *n = static_cast<int32_t>(lijst.size());
    return lijst.empty() ? nullptr : lijst.data();
}
