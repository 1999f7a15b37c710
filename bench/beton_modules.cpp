// The concrete modules' work beside the shear module's, in one process: each module job of the
// examples (page, input, check, calculation and report page) as the host runs it, with the
// module library started once. A benchmark's time is the concrete module's; the counter ratio is
// its time over the shear module's, medians of alternating runs.
#include <benchmark/benchmark.h>

#include <vector>

#include "module_werk.h"

namespace {

using kr_bench::Bibliotheek;
using kr_bench::Job;
using kr_bench::Mediaan;

void Module(benchmark::State& state, const char* naam, const char* voorbeeld) {
    if (!Bibliotheek().Gestart()) {
        state.SkipWithError("the module library does not start");
        return;
    }
    std::vector<double> eigen, dwars;
    for (auto _ : state) {
        const double t = Job(naam, voorbeeld);
        state.PauseTiming();
        const double d = Job("dwarskracht", "dwarskracht");
        state.ResumeTiming();
        if (t < 0 || d < 0) {
            state.SkipWithError("a job did not run");
            break;
        }
        eigen.push_back(t), dwars.push_back(d);
    }
    const double d = Mediaan(dwars);
    if (d > 0) state.counters["ratio"] = Mediaan(eigen) / d;
    state.counters["dwarskracht_ms"] = d * 1e3;
}

}  // namespace

BENCHMARK_CAPTURE(Module, dwarskracht, "dwarskracht", "dwarskracht")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Module, buiging, "buiging", "buiging")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Module, torsie_controle, "torsie", "torsie_controle")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Module, balkon, "balkon", "balkon")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Module, bordes, "bordes", "bordes")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Module, buigingontwerp, "buigingontwerp", "buigingontwerp")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Module, torsie, "torsie", "torsie")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Module, pons, "pons", "pons")->Unit(benchmark::kMillisecond);
