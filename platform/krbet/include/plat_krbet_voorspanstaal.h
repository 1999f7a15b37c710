// The prestressing steels of the Eurocode that the concrete library offers: 7-wire and 3-wire
// strands of EN 10138-3 and bars of EN 10138-4, 46 types in the library's own order.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
// One prestressing type: designation (Y<fpk><kind>-<diameter>), kind letter ("S" strand, "H"
// bar), a running number, nominal diameter (mm), area (mm2), tensile strength fpk (N/mm2), mass
// (g/m; 0: the reader takes area x density), Fm, Fm,max and Fp0.1 (kN), Ep (N/mm2), the strain
// at maximum force Agt (%), the relaxation class (1 to 3) and the indented (ribbed) flag.
struct KRBET_VOORSPANSTAAL {
    char Name[20];
    char Type[4];
    double Number, Diameter, Cross_section, Tensile_strength, Mass, Fm, Fm_max, Fp01k, Ep, feps_uk;
    int32_t Relaxatie_Klasse;
    int32_t Indented;
};
#pragma pack(pop)

extern "C" {

// The number of types the library holds (46).
int32_t KRBET_VoorspanStaal_Aantal() noexcept;
// Type nr (0 to 45) as the library ships it; 1, or 0 (the record cleared) for another number or
// no record.
int32_t KRBET_VoorspanStaal_Data_Nr_origineel(int32_t nr, KRBET_VOORSPANSTAAL* data);

}  // extern "C"
