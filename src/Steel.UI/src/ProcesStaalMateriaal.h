// Material kinds of the steel module's materials: only steel members get the steel checks. A kind
// is 0 none, 1 steel, 2 concrete, or the kind the material catalogue gives a quality.
#pragma once

#include <cstdint>

// The kind recognised from a material name, without regard to case and on the whole name:
// "staal", "steel", "stahl", "acier", "s235", "s275", "s355" are steel, "beton" and "concrete"
// concrete; any other name is looked up in the material catalogue (0 when it is not there).
int16_t MateriaalSoortUitNaam(const char* naam);
// The kind stored in the steel module's material record of that index; 0 outside the list.
int16_t ProcesStaal_MateriaalSoort(int materiaal);
// The kind recognised from that material record's name; 0 outside the list.
int16_t ProcesStaal_MateriaalSoortUitNaam(int materiaal);
