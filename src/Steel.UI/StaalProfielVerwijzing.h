// The profile reference record of the steel member engine: one profile group of the frame
// model, and the engine's list of them.
#pragma once

#include <cstdint>

#include "KrGlobalArray.h"

#pragma pack(push, 4)
struct StaalProfielVerwijzing {
    float fy;  // N/mm2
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
StaalProfielVerwijzing* StaalProfielVerwijzing_Kopieer(StaalProfielVerwijzing* target,
                                                       const StaalProfielVerwijzing* source);

// The engine's profile reference list.
KrGlobalArray* StaalProfielVerwijzingen();
void StaalProfielVerwijzingen_Vrij();
