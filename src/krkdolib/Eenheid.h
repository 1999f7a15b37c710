// Display units: internal values are metres, kilonewtons, radians and kN/m2; a units record says
// which unit of each kind is shown, a quantity code of which units a value is built. Conversion
// factors, decimals and formats, texts to values and back, and architectural feet-inch texts.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct EenheidInstelling {
    int32_t kracht;    // 0 kN, 1 N, 2 pound-force
    int32_t hoek;      // 0 radians, 1 degrees, 2 grads
    int32_t lengte;    // 0 m, 1 dm, 2 cm, 3 mm, 4 inches, 5 feet (decimal), 6 feet and inches as text
    int32_t spanning;  // 1 and 3 N/mm2, 2 pound-force per square inch, any other kN/m2
};
#pragma pack(pop)
static_assert(sizeof(EenheidInstelling) == 16);

// Quantity code bits.
inline constexpr int32_t EENHEID_KRACHT_TELLER = 0x10000000;
inline constexpr int32_t EENHEID_HOEK_TELLER = 0x01000000;
inline constexpr int32_t EENHEID_LENGTE_TELLER = 0x00700000;  // power: (code >> 20) & 7
inline constexpr int32_t EENHEID_KRACHT_NOEMER = 0x00001000;
inline constexpr int32_t EENHEID_HOEK_NOEMER = 0x00000100;
inline constexpr int32_t EENHEID_LENGTE_NOEMER = 0x00000070;  // power: (code >> 4) & 7
inline constexpr int32_t EENHEID_SPANNING = 0x10000020;       // exactly: a stress
inline constexpr int32_t EENHEID_LENGTE = 0x00100000;         // exactly: a length (feet-inch texts apply)

// Display value x factor = internal value.
double Eenheid_Factor(const EenheidInstelling* units, int32_t code);
// Number of decimals for the display.
int Eenheid_Decimalen(const EenheidInstelling* units, int32_t code);
// printf format of the display value (width 0: no width), in a buffer that the next call overwrites.
const char* Eenheid_Formaat(const EenheidInstelling* units, int32_t code, int width);
// Internal value of a display text (',' and the Windows separator read as the point; feet and
// inches for a length in unit 6).
double Eenheid_TekstNaarWaarde(const char* text, const EenheidInstelling* units, int32_t code);
// Display text of an internal value with the Windows separator; shortened (trailing zeros of the
// mantissa, leading zeros of the exponent) when asked.
void Eenheid_WaardeNaarTekst(char* text, int size, double value, const EenheidInstelling* units, int32_t code,
                             bool shorten);

// Feet and inches of a length in feet: "%s%d' %d%s\"" with the sign, the feet, the whole inches
// and a fraction " n/d" of the denominator reduced (32 in practice).
void VoetInch_NaarTekst(double feet, int denominator, char* text, int size);
// The decimal feet of a text such as 3' 4 1/2" (the foot mark, the inches, a fraction and the
// inch mark), as a text; "ERROR!" for a fraction that cannot be read.
void VoetInch_NaarWaarde(const char* input, char* text, int size);
