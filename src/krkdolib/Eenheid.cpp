/*
 * Converts between internal values and display texts with a single factor built from the quantity
 * code and the chosen units. Reading turns the separator into a point, parses, and multiplies by
 * the factor; writing divides by it, prints, and puts the separator in last. A pure length in unit
 * 6 takes a side path through the VoetInch functions, which work in decimal feet, so the factor of
 * a foot still applies to it. Unit numbers outside the listed ones count as the internal unit,
 * with factor 1.
 */
#include "Eenheid.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "DecimaalTeken.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// Pound-force as 0.45359237 kg times 9.81 m/s2, in kN.
constexpr double kPondKracht = 0.004449741149700001;
constexpr double kPondPerVierkanteInch = 6.897112576260154;  // kPondKracht / 0.0254^2, in kN/m2
constexpr char kInchTeken = '"';
constexpr char kVoetTeken = '\'';

double KrachtFactor(int32_t unit) {
    switch (unit) {
        case 1: return 0.001;
        case 2: return kPondKracht;
        default: return 1.0;
    }
}

double HoekFactor(int32_t unit) {
    switch (unit) {
        case 1: return kPi / 180.0;
        case 2: return kPi / 200.0;
        default: return 1.0;
    }
}

double LengteFactor(int32_t unit) {
    switch (unit) {
        case 1: return 0.1;
        case 2: return 0.01;
        case 3: return 0.001;
        case 4: return 0.0254;
        // Both are feet: texts in unit 6 are turned into decimal feet before the factor is used.
        case 5: case 6: return 0.3048;
        default: return 1.0;
    }
}

double SpanningFactor(int32_t unit) {
    switch (unit) {
        case 1: case 3: return 1000.0;
        case 2: return kPondPerVierkanteInch;
        default: return 1.0;
    }
}

// The whole code is compared, so an area (0x00200000) in unit 6 is shown in decimal square feet.
// The units must not be null; callers test that first.
bool IsVoetInch(const EenheidInstelling* units, int32_t code) { return code == EENHEID_LENGTE && units->lengte == 6; }

std::string Getrimd(const std::string& s) {
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return std::string();
    const size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

// Reads the number at the start; a text without one counts as 0.
double Getal(const std::string& s) { return std::strtod(s.c_str(), nullptr); }

// A fraction "n/d"; false without '/' or with a zero denominator.
bool Breuk(const std::string& s, double* waarde) {
    const size_t slash = s.find('/');
    if (slash == std::string::npos) return false;
    // An empty denominator, as in "4/", also reads as 0 and is refused by the next test.
    const double noemer = Getal(s.substr(slash + 1));
    if (noemer == 0.0) return false;  // a zero denominator reads as no fraction
    *waarde = Getal(s.substr(0, slash)) / noemer;
    return true;
}

void Kopieer(char* text, int size, const std::string& s) {
    if (!text || size <= 0) return;
    std::snprintf(text, static_cast<size_t>(size), "%s", s.c_str());
}

}  // namespace

double Eenheid_Factor(const EenheidInstelling* units, int32_t code) {
    if (!units) return 1.0;
    // Has to come before the bit tests, since the stress code has the same bits as a force divided
    // by a length squared.
    if (code == EENHEID_SPANNING) return SpanningFactor(units->spanning);
    double f = 1.0;
    if (code & EENHEID_KRACHT_TELLER) f *= KrachtFactor(units->kracht);
    if (code & EENHEID_HOEK_TELLER) f *= HoekFactor(units->hoek);
    const int n = (code >> 20) & 7;
    // Each power of length multiplies once more. A moment, 0x10100000, in N and mm gives 0.001 x
    // 0.001 = 0.000001, so 5000000 Nmm is 5 kNm.
    for (int i = 0; i < n; ++i) f *= LengteFactor(units->lengte);
    if (!(code & (EENHEID_KRACHT_NOEMER | EENHEID_HOEK_NOEMER | EENHEID_LENGTE_NOEMER))) return f;
    if ((code & EENHEID_KRACHT_NOEMER) && (units->kracht == 1 || units->kracht == 2)) f /= KrachtFactor(units->kracht);
    if ((code & EENHEID_HOEK_NOEMER) && (units->hoek == 1 || units->hoek == 2)) f /= HoekFactor(units->hoek);
    const int m = (code >> 4) & 7;
    // A force per length, 0x10000010, in N and mm gives 0.001 / 0.001 = 1, as 1 N/mm equals 1
    // kN/m.
    for (int i = 0; i < m; ++i) f /= LengteFactor(units->lengte);
    return f;
}

int Eenheid_Decimalen(const EenheidInstelling* units, int32_t code) {
    if (!units || code == EENHEID_SPANNING) return 0;
    // The numerator part that asks for the most decimals wins; denominators do not count. N times
    // cm gives 1 decimal, kN times cm keeps the 3 of kN.
    int d = 0;
    if (code & EENHEID_KRACHT_TELLER) d = units->kracht == 0 ? 3 : units->kracht == 2 ? 2 : 0;
    if (code & EENHEID_HOEK_TELLER) {
        if (units->hoek == 0) {
            if (d < 3) d = 2;
        } else if (units->hoek == 1 || units->hoek == 2) {
            if (d < 2) d = 1;
        }
    }
    if ((code >> 20) & 7) {
        switch (units->lengte) {
            case 0: case 5: d = 3; break;
            case 1: case 4: if (d < 3) d = 2; break;
            case 2: if (d < 2) d = 1; break;
            default: break;
        }
    }
    return d;
}

const char* Eenheid_Formaat(const EenheidInstelling* units, int32_t code, int width) {
    static char formaat[12];
    const int d = Eenheid_Decimalen(units, code);
    if (width <= 0) {
        std::snprintf(formaat, sizeof formaat, "%%.%dlf", d);
    } else {
        // A width above 99 counts as 99, so that the format keeps within its 12 characters.
        const int w = std::min(width, 99);
        // Three positions are kept for sign, first digit and point: width 5 with 3 decimals
        // becomes "%5.2lf". A width below 3 would make the decimals negative, hence the lower
        // bound 0.
        std::snprintf(formaat, sizeof formaat, "%%%d.%dlf", w, std::clamp(std::min(d, w - 3), 0, 9));
    }
    return formaat;
}

double Eenheid_TekstNaarWaarde(const char* text, const EenheidInstelling* units, int32_t code) {
    // A private copy, as the separator is replaced in place. It takes 29 characters, and the zero
    // fill keeps it terminated when strncpy cuts.
    char kopie[30] = {0};
    if (text) std::strncpy(kopie, text, sizeof kopie - 1);
    Str_NaarPunt(kopie);
    double waarde = 0.0;
    if (units && IsVoetInch(units, code)) {
        char voeten[64];
        VoetInch_NaarWaarde(kopie, voeten, sizeof voeten);
        // The text 3' 6" arrives here as "3.5" and becomes 3.5 x 0.3048 = 1.0668 m. The text
        // "ERROR!" reads as 0.
        waarde = std::strtod(voeten, nullptr);
    } else {
        waarde = std::strtod(kopie, nullptr);
    }
    return waarde * Eenheid_Factor(units, code);
}

void Eenheid_WaardeNaarTekst(char* text, int size, double value, const EenheidInstelling* units, int32_t code,
                             bool shorten) {
    if (!text || size <= 0) return;
    const double factor = Eenheid_Factor(units, code);
    const double weergave = factor != 0.0 ? value / factor : value;
    if (units && IsVoetInch(units, code)) {
        // Fractions go to 1/32 inch; shorten has no effect on this path.
        VoetInch_NaarTekst(weergave, 32, text, size);
    } else {
        std::snprintf(text, static_cast<size_t>(size), Eenheid_Formaat(units, code, 0), weergave);
        if (shorten) NumTekst_KortIn(text, static_cast<int>(std::strlen(text)), false, true);
    }
    Str_NaarDecimaalTeken(text);
}

void VoetInch_NaarTekst(double feet, int denominator, char* text, int size) {
    const char* teken = "";
    double x = feet;
    if (x < 0) {
        teken = "-";
        x = -x;
    }
    const int a = denominator > 0 ? denominator : 32;  // a denominator below 1 counts as 32nds
    // Adds half a fraction step, in feet, before cutting off, so that a length just under a whole
    // foot moves up to it. With 32nds, 3.9999 gives 4' 0" and not 3' 12".
    const int voet = static_cast<int>(x + 1.0 / (24.0 * a));
    const double inch = (x - voet) * 12.0;
    // The same half step, now in inches. For 3.375 feet, inch is 4.5, heel 4 and teller 16, which
    // prints as 3' 4 1/2".
    int heel = static_cast<int>(inch + 0.5 / a);
    int teller = static_cast<int>(std::lround((inch - heel) * a));
    int noemer = a;
    char breuk[32] = "";
    if (teller == noemer) {
        ++heel;
    } else if (teller != 0) {
        // Halving reduces 16/32 to 1/2. It reduces fully when the denominator is a power of two;
        // 3/12 would stay as it is.
        while (teller % 2 == 0 && noemer % 2 == 0) {
            teller /= 2;
            noemer /= 2;
        }
        std::snprintf(breuk, sizeof breuk, " %d/%d", teller, noemer);
    }
    if (text && size > 0) std::snprintf(text, static_cast<size_t>(size), "%s%d' %d%s%c", teken, voet, heel, breuk, kInchTeken);
}

void VoetInch_NaarWaarde(const char* input, char* text, int size) {
    std::string s = Getrimd(input ? input : "");
    bool negatief = false;
    if (!s.empty() && s[0] == '-') {
        negatief = true;
        // The sign is taken off here and put back on the total, so -3' 6" is -3.5 and not -3 +
        // 0.5.
        s.erase(0, 1);
    }
    double voeten = 0.0;
    std::string rest = s;
    const size_t voetMerk = s.find(kVoetTeken);
    // Without a foot mark the whole text counts as inches: "6" gives 0.5 feet.
    if (voetMerk != std::string::npos) {
        voeten = Getal(s.substr(0, voetMerk));
        rest = s.substr(voetMerk + 1);
    }
    rest = Getrimd(rest);
    const size_t inchMerk = rest.find(kInchTeken);
    // Whatever follows the inch mark is ignored.
    if (inchMerk != std::string::npos) rest = Getrimd(rest.substr(0, inchMerk));
    const size_t spatie = rest.find(' ');
    // A space separates whole inches from a fraction: "4 1/2" adds 4/12 + 0.5/12 = 0.375. What
    // follows the space must therefore be a fraction, and "4 5" gives "ERROR!".
    if (spatie != std::string::npos) {
        double breuk = 0.0;
        if (!Breuk(Getrimd(rest.substr(spatie + 1)), &breuk)) {
            Kopieer(text, size, "ERROR!");
            return;
        }
        voeten += Getal(rest.substr(0, spatie)) / 12.0 + breuk / 12.0;
    } else if (rest.find('/') != std::string::npos) {
        double breuk = 0.0;
        if (!Breuk(rest, &breuk)) {
            Kopieer(text, size, "ERROR!");
            return;
        }
        voeten += breuk / 12.0;
    } else if (!rest.empty()) {
        voeten += Getal(rest) / 12.0;
    }
    char getal[64];
    std::snprintf(getal, sizeof getal, "%f", voeten);
    std::string uit = getal;
    // Zeros are stripped only behind a point, so "3.500000" becomes "3.5" and "10.000000" becomes
    // "10", not "1".
    if (uit.find('.') != std::string::npos) {
        while (uit.size() > 1 && uit.back() == '0') uit.pop_back();
        if (uit.size() > 1 && uit.back() == '.') uit.pop_back();
    }
    if (negatief) uit = "-" + uit;
    Kopieer(text, size, uit);
}
