// Shared helpers of the hollow-section lattice joint calculation: the code variant, the members'
// sizes and strengths as the joint formulas take them, and the joint's working force copy.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

#include "KRSTL.h"
#include "StlProfMat.h"
#include "TTAssert.h"
#include "vrbafmetingen.h"
#include "vrbstruct.h"

namespace vrbbuis {

constexpr int16_t kCHS = 11, kRHS = 12;
constexpr int32_t kTY = 11, kX = 12, kKgap = 15, kKovl = 16;
constexpr float kGeen = 1e15f;

// The code variant: true for the Eurocode variants; the older code false; another a warning.
inline bool Eurocode() {
    const int n = KRSTL_Norm();
    if (n >= NT_EC_NL && n <= NT_EC_CEN) return true;
    if (n != NT_TGB && n != NT_GEEN) TT_WARNING("Unknown Eurocode NA");
    return false;
}

inline int Prf(int i) { return i == 4 ? 0 : i; }  // member 4 (chord side B) uses the chord's profile

inline float Rad(float graden) { return graden * float(std::numbers::pi) / 180.0f; }
inline float SinHoek(const STR_VERBINDING* v, int i) { return std::sin(Rad(v->inv.pa[i].Hoek)); }

inline float Fy(const STR_VERBINDING* v, int i, float t) {
    return KRSTL_Bep_fyd_afh_van_t(v->inv.pa[i].fyd, t, v->inv.pg[Prf(i)].keuze_fymd);
}

inline int32_t Rond(const STR_VERBINDING* v, int i) { return v->inv.pg[Prf(i)].type == kCHS ? 1 : 0; }

inline bool Staaf(int i) { return i >= 1 && i <= 3; }

// The joint's working copy of the member forces, for one calculation.
struct Knoop {
    STR_VERBINDING* vrb;
    STR_KRACHTEN_PER_DRSN kr[5];
    float N(int i) const { return kr[i].fN; }
};

// The working copy of the calculation that runs (single-threaded, as the member checks).
Knoop& Werk();

// Brace force sign: +1 tension, -1 compression, 0 unloaded; exactly +-0.1 is none of these (2).
inline int Teken(float n) {
    if (n > 0.1f) return 1;
    if (n < -0.1f) return -1;
    if (std::fabs(n) < 0.1f) return 0;
    return 2;
}

// Sub-node k of the given kind with its braces.
inline void SubKnoop(STR_VERBINDING* v, int k, int32_t soort, int a, int b = 0) {
    v->bw[k].eVerbType = soort;
    v->bw[k].iStaaf[1] = a;
    v->bw[k].iStaaf[2] = b;
}

}  // namespace vrbbuis
