// Portal frames of the frame kernel's benchmark shape, for the benchmarks and the tests that
// compare the kernel's results: storeys x bays, columns of 3.5 m and beams of 6 m of one steel
// section, fixed feet, wind at the left of every floor and a load on every beam; optionally a
// pair of tension-only diagonals in the first bay of every storey, and a second load case with
// combinations of both.
#pragma once

#include <cmath>
#include <cstdio>
#include <utility>

#include "RekModel.h"
#include "RekRecords.h"

namespace rekportaal {

struct Maat {
    int verdiepingen;
    int velden;
};
// members = storeys x (2 bays + 1): 10, 100, 1000, 5000
constexpr Maat kMaten[] = {{2, 2}, {4, 12}, {40, 12}, {40, 62}};
// The frames of the comparison with LAPACK: 31 x 31 (992 nodes, 2,976 unknowns), a wide one
// (3,306 nodes, 9,918 unknowns), a narrow tall one (3,300 nodes, band 36) and 10 x 90 (990 nodes).
constexpr Maat kVergelijk[] = {{31, 30}, {56, 57}, {299, 10}, {89, 10}};
constexpr Maat kTienBijNegentig{89, 10};


inline int Staaf(STR_REK_MODEL* m, int a, int b) {
    if (!Rek_AddMember(m, 0, 0, 1, 1, 0.0)) return -1;
    const int i = m->aantallen->nElementen - 1;
    STR_REK_STAAF& s = m->staven[i];
    s.beginKnoop = a;
    s.eindKnoop = b;
    const STR_REK_KNOOP p = m->knopen[a - 1], q = m->knopen[b - 1];
    const double L = std::hypot(q.x - p.x, q.z - p.z);
    s.lengte = L;
    m->staafDelen[m->deelIndex[i]].lengte = L;
    m->groepen[i]->lengte = L;
    return i;
}

inline STR_REK_MODEL* Portaal(const Maat& maat, bool schoren, int combinaties = 0) {
    STR_REK_MODEL* m = nullptr;
    if (Rek_CreateModel(&m) != 0) return nullptr;
    STR_REK_AANTALLEN& a = *m->aantallen;
    Rek_GrowArray(&m->materialen, 0, 5);
    STR_REK_MATERIAAL& mat = m->materialen[a.nMaterialen++];
    mat = STR_REK_MATERIAAL{};
    mat.E = mat.E2 = 2.1e8;
    mat.poisson = 0.3;
    mat.fy = mat.fy2 = 235e3;
    Rek_GrowArray(&m->profielen, 0, 5);
    STR_REK_PROFIEL& p = m->profielen[a.nProfielen++];
    p = STR_REK_PROFIEL{};
    p.A = p.Aeg = 5.4e-3;
    p.I = 8.4e-5;
    p.h = 0.3;
    const double h = 3.5, L = 6.0;
    const int perRij = maat.velden + 1;
    auto knoop = [&](int rij, int kolom) { return rij * perRij + kolom + 1; };
    for (int r = 0; r <= maat.verdiepingen; ++r)
        for (int k = 0; k < perRij; ++k) {
            const double v = r == 0 ? 1e15 : 0.0;
            Rek_AddNode(m, k * L, r * h, v, v, v, 0, 0, 0, 0, 0);
        }
    for (int r = 1; r <= maat.verdiepingen; ++r) {
        for (int k = 0; k < perRij; ++k) Staaf(m, knoop(r - 1, k), knoop(r, k));
        for (int k = 0; k < maat.velden; ++k) Staaf(m, knoop(r, k), knoop(r, k + 1));
        if (schoren)
            for (const auto& [van, naar] : {std::pair{knoop(r - 1, 0), knoop(r, 1)}, std::pair{knoop(r - 1, 1), knoop(r, 0)}}) {
                const int s = Staaf(m, van, naar);
                m->staven[s].staafSoort = REK_STAAF_TREK;
                m->staven[s].veren[4] = m->staven[s].veren[10] = 0.0;
            }
    }
    Rek_AddLoadCase(m, "wind en dak", 0);
    for (int r = 1; r <= maat.verdiepingen; ++r) Rek_AddNodeLoad(m, 1, knoop(r, 0), 17, 5.0, 1.0);
    for (int i = 0; i < a.nElementen; ++i) {
        const STR_REK_STAAF& s = m->staven[i];
        if (m->knopen[s.beginKnoop - 1].z == m->knopen[s.eindKnoop - 1].z)
            Rek_AddMemberLoad(m, 1, i + 1, 22, -10.0, -10.0, 0.0, 0.0, 1.0);
    }
    if (combinaties > 0) {
        // a second load case (wind from the other side, a floor load) and combinations of both
        Rek_AddLoadCase(m, "wind links en vloer", 0);
        for (int r = 1; r <= maat.verdiepingen; ++r) Rek_AddNodeLoad(m, 2, knoop(r, perRij - 1), 17, -4.0, 1.0);
        for (int i = 0; i < a.nElementen; ++i) {
            const STR_REK_STAAF& s = m->staven[i];
            if (m->knopen[s.beginKnoop - 1].z == m->knopen[s.eindKnoop - 1].z)
                Rek_AddMemberLoad(m, 2, i + 1, 22, -3.0, -6.0, 0.0, 0.0, 1.0);
        }
        for (int c = 1; c <= combinaties; ++c) {
            char naam[32];
            std::snprintf(naam, sizeof naam, "combinatie %d", c);
            Rek_AddCombination(m, naam, 1);
            Rek_AddCombinationFactor(m, c, 1, 1.2 + 0.05 * c);
            Rek_AddCombinationFactor(m, c, 2, 1.5 - 0.1 * c);
        }
    }
    if (Rek_AllocResults(m) != 0) {
        Rek_FreeModel(&m);
        return nullptr;
    }
    return m;
}

}  // namespace rekportaal
