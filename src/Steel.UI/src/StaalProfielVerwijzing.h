// The profile reference record of the steel member engine: one profile group of the frame
// model (the element of settings table 1), and the engine's list of them, which the frame kernel
// fills with one group per profile it adds and which is the first table of the check settings
// when the module has none of its own.
#pragma once

#include <cstdint>

#include "KrGlobalArray.h"

#pragma pack(push, 4)
struct StaalProfielVerwijzing {
    float fy;  // yield strength of the group's material [N/mm2]
    int16_t gewalst;
    int16_t warm_koud;
    int16_t min_klasse;
    int32_t inGebruik;
    int16_t eersteProfiel;  // index of the group's first profile
    int16_t aantalProfielen;
    int16_t laatste;
};
#pragma pack(pop)

// The default record: zeros, first profile -1, no profiles, last field -1.
StaalProfielVerwijzing* StaalProfielVerwijzing_Init(StaalProfielVerwijzing* record);
// Copies the eight fields; nothing when both are the same record.
StaalProfielVerwijzing* StaalProfielVerwijzing_Kopieer(StaalProfielVerwijzing* target,
                                                       const StaalProfielVerwijzing* source);
// The clean-up of a list element: a group owns nothing.
void StaalProfielVerwijzing_Opruimen(StaalProfielVerwijzing* record);

// The engine's profile reference list: empty, in a storage of 100 default records.
KrGlobalArray* StaalProfielVerwijzingen();
// Frees storage the list grew into and starts it again as at load (tests, library exit).
void StaalProfielVerwijzingen_Vrij();
