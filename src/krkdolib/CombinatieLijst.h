// The global list of load combinations that the frame kernel's building interface fills and the
// modules read.
#pragma once

#include <cstdint>

#include "KrGlobalArray.h"

inline constexpr int kMaxCombinatieFactoren = 26;

#pragma pack(push, 4)
struct STR_COMBINATIE_FACTOR {
    int16_t belastingGeval;  // load case number
    int32_t res;             // 0
    double factor;
};

struct STR_GLOBALE_COMBINATIE {
    char naam[36];
    int32_t type;
    int16_t nFactoren;
    STR_COMBINATIE_FACTOR factoren[kMaxCombinatieFactoren];
};
#pragma pack(pop)

KrGlobalArray* GetGlobaleCombinatieLijst();
// Empties the list (tests and the library's exit).
void GlobaleCombinatieLijst_Vrij();
