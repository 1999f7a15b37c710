// Solution time of frames of growing size: multi-storey, multi-bay portals of about 10, 100,
// 1,000 and 5,000 members with fixed feet, wind at one side and a load on every beam, solved
// linearly and with a pair of tension-only diagonals in the first bay of every storey (which
// takes a second iteration). The band width grows with the number of bays, the work with
// nodes x band width^2, so the bays grow more slowly than the storeys.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>

#include "KrConRekModel.h"
#include "RekCodes.h"
#include "RekModel.h"
#include "RekOplossen.h"
#include "RekOpslag.h"
#include "RekRecords.h"
#include "plat_krlib.h"

namespace {

struct Maat {
    int verdiepingen;
    int velden;
};
// members = storeys x (2 bays + 1): 10, 100, 1000, 5000
constexpr Maat kMaten[] = {{2, 2}, {4, 12}, {40, 12}, {40, 62}};

int Staaf(STR_REK_MODEL* m, int a, int b) {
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

STR_REK_MODEL* Portaal(const Maat& maat, bool schoren) {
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
    if (Rek_AllocResults(m) != 0) {
        Rek_FreeModel(&m);
        return nullptr;
    }
    return m;
}

void Oplossen(benchmark::State& state, bool schoren) {
    const Maat& maat = kMaten[state.range(0)];
    STR_REK_MODEL* m = Portaal(maat, schoren);
    if (!m) {
        state.SkipWithError("the model could not be built");
        return;
    }
    for (auto _ : state) {
        if (Rek_Solve(m, 1, 0, nullptr) != REK_OK) {
            state.SkipWithError("the frame was not solved");
            break;
        }
        benchmark::DoNotOptimize(m->knoopRes[0][m->aantallen->nKnopen - 1].u[0]);
    }
    state.counters["members"] = m->aantallen->nElementen;
    state.counters["nodes"] = m->aantallen->nKnopen;
    int* tabel = nullptr;
    int d = 0;
    Rek_RenumberNodes(m, &tabel, &d);
    KRLIB_Free("RekHernummering", &tabel, sizeof(int), __FILE__, __LINE__);
    state.counters["half band"] = 3 * (d + 1);
    Rek_FreeModel(&m);
    SetHuidigRekModel(nullptr);
}

void Linear(benchmark::State& state) { Oplossen(state, false); }
void TensionOnlyBracing(benchmark::State& state) { Oplossen(state, true); }

BENCHMARK(Linear)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(TensionOnlyBracing)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
