// The check of a steel member in a fire combination (type 6): the steel temperature after the
// fire duration of the settings (or as given), the reductions of EN 1993-1-2 at that temperature
// in the member's input record, and the steel library's strength and stability check in fire.
// The settings are process-wide: the module (or a host) sets them before the pass; the fire
// values of the last member checked in fire are kept for the report.
#pragma once

#include <cstdint>

#include "StlStaal.h"

struct StaalBrandInstellingen {
    int32_t actief;         // 1: the members of a fire combination are checked in fire
    float duur;             // fire duration under the standard fire curve [min]
    int32_t verhitting;     // heated sides: 1 bottom, 2 bottom and one side, 3 three sides, 4 all round
    float temperatuur;      // steel temperature [C]; above 20 it is taken as given, not computed
    float kniklengte[2];    // buckling lengths in fire about y and z [mm]; 0: those at normal temperature
};

// What the fire check of a member found, for the report.
struct StaalBrandResultaat {
    int32_t berekend;       // 1 when the member was prepared for its check in fire
    float duur;             // [min]; 0 when the temperature was given
    int32_t verhitting;
    float profielFactor;    // A_m/V of the unprotected member [1/m]; 0 when the temperature was given
    float schaduwFactor;    // k_sh
    float theta_a;          // steel temperature [C]
    float ky, kE;           // EN 1993-1-2 Table 3.1 at theta_a
    float gammaM_fi;
};

// The settings of the fire check (all 0 at load).
StaalBrandInstellingen& ProcesStaal_BrandInstellingen();
// The fire values of the last member prepared in fire (zero until then).
StaalBrandResultaat& ProcesStaal_BrandResultaat();

// Prepares the check record of a member of a fire combination for its check in fire: the steel
// temperature, the fire flags and reductions of the input record and the buckling lengths in
// fire. False, and nothing changed, when the settings do not ask for it or the temperature
// cannot be had (no section factor for the profile).
bool ProcesStaal_BrandVoorbereiden(STR_STAAL* R, const StaalBrandInstellingen* instellingen,
                                   StaalBrandResultaat* resultaat);

// The member check of an already filled check record again, in fire, with the process-wide
// settings: prepared as above, results emptied, then the input control and the strength and
// stability check. False, and the record unchanged, when the settings do not allow it.
bool ProcesStaal_ToetsInBrand(STR_STAAL* R);
