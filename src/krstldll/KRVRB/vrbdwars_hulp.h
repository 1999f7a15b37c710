// Shared helpers of the hinged shear connection checks (web angles, end plate, fin plate).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "vrbstruct.h"

namespace vrbdwars {

constexpr int32_t kWebhoeken = 5, kKopplaat = 6, kFinplaat = 7;

// The soft warning "FALSE" with a description.
void Zacht(const char* tekst);

inline bool GeldigeZijde(int32_t a) { return a == 2 || a == 3; }

// Forces of a side perpendicular to (N, compression positive) and along (V) the column face, with
// their limits.
struct Krachten {
    float N = 0, V = 0, Nlim = 0, Vlim = 0;
};
Krachten KrachtenZijde(const STR_VERBINDING* vrb, int32_t a);

// The column is I-shaped and turned: the beam meets its web.
bool KolomIGedraaid(const STR_VERBINDING* vrb);

// The lever arm of a fin plate's shear: from the column face (the weld) to the centroid of its bolt
// lines in the beam web (at a turned I-column from the column's centre plane).
float FinplaatArm(const STR_VERBINDING* vrb, int32_t a);

// The normal force at the bolts (the more tensile of the own and the opposite beam's force at a
// turned I-column).
float NEffectief(const STR_VERBINDING* vrb, int32_t a, const Krachten& k);

// Writes ucd[k][s] when its unity check is the largest of this call (starting from -0.001).
struct Record {
    float besteUC = -0.001f;
    bool Schrijf(STR_VERBINDING* vrb, int32_t k, int32_t s, int32_t tabel, int32_t criterium, float Vsd, float Fsd,
                 float Fud, float UC) {
        if (UC <= besteUC) return false;
        besteUC = UC;
        auto& u = vrb->ucd[k][s];
        u.TabelNummer = tabel;
        u.DwarskrachtCriterium = k;
        u.BezwijkCriterium = criterium;
        // The table prints magnitudes: the sign of V only chooses the edges that resist.
        u.Vsd = std::fabs(Vsd);
        u.Fsd_som = std::fabs(Fsd);
        u.Fud_som = Fud;
        u.UC = UC;
        return true;
    }
};

// |min(F / R, 999)|, or 999 when the resistance is at most 0.001.
inline float Uc(float F, float R) { return R > 0.001f ? std::fabs(std::min(F / R, 999.0f)) : 999.0f; }

// The bolt-row results of a row, part, place and side; null without intermediate results.
const STR_BOUTRIJGEGEVENS* Rij(const STR_VERBINDING* vrb, int32_t rij, int32_t deel, int32_t plek, int32_t s);

// Row forces F_sd,i at the column bolts (place 0); returns the number of rows.
int32_t RijkrachtenKolom(const STR_VERBINDING* vrb, int32_t a, const Krachten& k, float* Fsd);

// Unity check of the column bolts into ucd[k][s]; mode 3 compares one bolt.
void SchrijfKolom(STR_VERBINDING* vrb, int32_t a, int32_t k, int32_t tabel, int32_t criterium, float Vsd,
                  const Krachten& kr, int32_t nRij, float* Fsd, float* Fud);

// The rows of a place, limited to the rows a record holds.
inline int32_t AantalRijen(const STR_BOUTEN_PLAAT& b) { return std::clamp<int32_t>(b.NRij, 0, VRB_MAX_BOUTRIJEN); }

}  // namespace vrbdwars
