// The concrete modules' work beside the shear module's, in one process: each module job of the
// examples (page, input, check, calculation and report page) as the host runs it, with the
// module library started once. A benchmark's time is the concrete module's; the counter ratio is
// its time over the shear module's, medians of alternating runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "plat_krlib.h"
#include "module_job.h"
#include "plat_krgrf.h"
#include "shell_start.h"

namespace {

// The host's start (application shell and language library), then the module library.
ModuleBibliotheek& Bibliotheek() {
    static const bool gestart = [] {
        static char naam[] = "krcon-host";
        char* argv[] = {naam, nullptr};
        if (!Shell_StartHost(1, argv)) KRLIB_OpenTaalDll();
        return true;
    }();
    static ModuleBibliotheek b;
    (void)gestart;
    return b;
}

// One job of a module on its example; seconds, or a negative number when it did not run.
double Job(const std::string& naam, const std::string& voorbeeld) {
    const ModuleDefinitie* m = Module_Zoek(naam);
    if (!m) return -1;
    const std::string invoer = krlib::ResourceRoot() + "/examples/" + voorbeeld + ".txt";
    const auto t0 = std::chrono::steady_clock::now();
    std::vector<uint8_t> record(m->recordGrootte, 0);
    if (m->beginRecord) m->beginRecord(record.data());
    CKrgPagina rapport;
    krg_StartRapport(&rapport, "");
    const int rc = Bibliotheek().Draai(*m, invoer, record, &rapport);
    const auto t1 = std::chrono::steady_clock::now();
    return rc == 0 ? std::chrono::duration<double>(t1 - t0).count() : -1;
}

double Mediaan(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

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
