// The profile choice module's search over whole series: IPE, HE A, HE B and HE M. Each choice
// asks for the smallest-area profile meeting four requirements; the requirements run over just
// below every profile's own values, so each choice walks the whole list and takes a different
// profile. Reported as time per choice (the benchmark's time is per iteration, one choice).
#include <benchmark/benchmark.h>

#include <vector>

#include "StaalProfielKeuze.h"
#include "plat_krprf.h"

namespace {

struct Eis {
    double Iy, Iz, Wy, Wz;
};

std::vector<Eis> Eisen(int16_t type) {
    std::vector<Eis> eisen;
    int32_t n = 0;
    STRUCTPROFIELLIJST* lijst = KRPRF_GetProfielenLijst(type, KRPRF_DBS_BEIDE, &n);
    for (int32_t i = 0; i < n; ++i) {
        STR_PROFIELWAARDEN w{};
        if (KRPRF_GetProfWaarden(lijst[i].m_szNaam, &w, nullptr, KRPRF_DBS_BEIDE, 0, 1) != KRPRF_OK) continue;
        KRPRF_ProfDim(&w, KRPRF_DIM_MM);
        eisen.push_back({0.99 * w.Iy, 0.99 * w.Iz, 0.99 * w.Wy, 0.99 * w.Wz});
    }
    KRPRF_FreeData(lijst);
    return eisen;
}

void Keuze(benchmark::State& state) {
    const auto type = static_cast<int16_t>(state.range(0));
    const std::vector<Eis> eisen = Eisen(type);
    if (eisen.empty()) {
        state.SkipWithError("no profiles of the type");
        return;
    }
    size_t i = 0;
    int64_t gevonden = 0;
    for (auto _ : state) {
        const Eis& e = eisen[i++ % eisen.size()];
        char naam[48];
        float Iy, Iz, Wy, Wz;
        int32_t niet = 1;
        StaalProfielKeuze_Zoek(e.Iy, e.Iz, e.Wy, e.Wz, type, naam, &Iy, &Iz, &Wy, &Wz, &niet);
        gevonden += niet ? 0 : 1;
        benchmark::DoNotOptimize(Iy);
    }
    state.counters["profielen"] = static_cast<double>(eisen.size());
    state.counters["gevonden"] = benchmark::Counter(static_cast<double>(gevonden), benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(Keuze)->ArgName("type")->Arg(PRF_IPE)->Arg(PRF_HEA)->Arg(PRF_HEB)->Arg(PRF_HEM)->Unit(benchmark::kMicrosecond);
