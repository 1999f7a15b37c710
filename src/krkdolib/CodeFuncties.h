// Small code functions shared by the steel engine, the material assignment and the support
// report: the calculation-type bits, four fixed code conversions, capitals of a material-kind
// name and a step over a two-level position.
#pragma once

#include <cstdint>

// Bit 0x02 of a calculation-type value.
bool BerType_IsBit1(int32_t value);
// Bit 0x10.
bool BerType_IsBit4(int32_t value);
// Any of the concrete-mode bits 0x01, 0x20, 0x40, 0x80.
bool BerType_IsBetonModus(int32_t value);

// 2 -> 0, 3 -> 1, 4 -> 2, 7 -> 2, 8 -> 3, else -1.
int32_t CodeOmzetting1(int32_t code);
// 1 -> 3, 2 -> 1, 3 -> 0, else -1.
int32_t CodeOmzetting2(int32_t code);
// 2 -> 3, 3 -> 2, 8 -> 1, else 0.
int32_t CodeOmzetting3(int32_t code);
// 0 -> 2, 1 -> 3, 3 -> 8, else 0.
int32_t CodeOmzetting4(int32_t code);

// The text of 24 bytes in capitals, in place; answers the text.
char* MatSoortNaam_Hoofdletters(char* text);

// Whether the pair (c, d) does not lie before the pair (a, b).
bool Positie_IsNietVoor(int32_t a, int32_t b, int32_t c, int32_t d);
// One step of the current position (c, d) over the selected flags towards the target (a, b):
// 0 when the current position is the target, 1 after a step.
int Positie_Stap(int32_t a, int32_t b, int32_t* c, int32_t* d, const int32_t* flags, int32_t count, int32_t limit);
