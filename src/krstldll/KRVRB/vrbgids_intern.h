// Small services shared by the rules of the formula sheet B-88-106 (internal).
#pragma once

#include <cstdint>

#include "vrbstruct.h"

namespace vrbgids {

constexpr float GEEN = 1e15f;          // a mechanism or an upper limit that does not apply
constexpr float GEEN_SPANNING = 9999;  // no stress given: design the weld for the plate strength

// A plate or member part that a weld joins: grade, design yield strength, thickness.
struct Deel {
    int32_t soort;
    float fyd;
    float t;
};

// Member i (0-based) with thickness t.
Deel Lid(const STR_VERBINDING* vrb, int32_t i, float t);
// A plate of the connection of grade fyd_kwal.
Deel Plaat(float fyd_kwal, float fyd_reken, float t);

// The required throat of a weld of `a` on `b`, designed for the ratio of the plate strength
// (stress 9999, shear 0); a negative requirement counts as 0.
float MinLas(const STR_VERBINDING* vrb, int32_t zijde, float verhouding, float breedteFactor, const Deel& a,
             const Deel& b, int32_t lasVorm, int32_t subOnderdeel);

// A check message with the fields of the rules: flange side, sub-part, priority, formula, the value
// present and the least it may be (no upper limit).
void Melding(STR_VERBINDING* vrb, int32_t melding, int32_t onderdeel, int32_t zijde, int32_t bovOnd, int32_t sub,
             int32_t prioriteit, int32_t formule, float waarde, float minimum);

// The ratio of the weld design moment of the side to the beam's moment resistance and the code of
// its governing situation.
struct LasVerhouding {
    float verh = 0.0f;
    int32_t code = 0;
};
LasVerhouding LasMoment(STR_VERBINDING* vrb, int32_t zijde);

// The class-1 width-to-thickness limit of an outstand in compression, 9 epsilon.
float KlasseGrens(const STR_VERBINDING* vrb, float fy);

void Onbekend(const char* tekst);
void Assert(const char* expressie, const char* tekst);

}  // namespace vrbgids
