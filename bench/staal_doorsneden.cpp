// The host's steel job on one member given at 2,000 to 32,000 sections: an IPE 300 beam of 12 m,
// S235, under a constant moment My = -20 kNm, its forces given at every section. Each section has
// its one bending check, so that even 32,000 sections fit the unity-check list (32,767 entries),
// and every section's checks ask for the member's governing section. The input file is read,
// checked and calculated and the whole unity-check list printed (to /dev/null). The counter "per
// section" is the time of one job divided by its sections: it stays level where the job's time
// grows in proportion to the section count.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "plat_krlib.h"
#include "staal.h"

namespace {

std::string Invoer(int n) {
    const std::string pad =
        (std::filesystem::temp_directory_path() / ("bench-staal-" + std::to_string(getpid()) + "-" + std::to_string(n) + ".txt"))
            .string();
    std::ofstream f(pad);
    f << "profiel = IPE300\nstaal = S235\nlengte = 12000\nkniklengte = 12000 12000\nkipsteunen = 0\n";
    char regel[160];
    for (int i = 0; i < n; ++i) {
        std::snprintf(regel, sizeof regel, "doorsnede = %.4f 0 0 0 -20 0 0\n", i * 12000.0 / (n - 1));
        f << regel;
    }
    return pad;
}

void StaalJob(benchmark::State& state) {
    static const bool start = [] {
        setenv("KR_RESOURCES", KR_DEFAULT_RESOURCES, 0);
        KRLIB_OpenTaalDll();
        return true;
    }();
    (void)start;
    const int n = static_cast<int>(state.range(0));
    const std::string pad = Invoer(n);
    std::fflush(stdout);
    const int uit = dup(1);
    FILE* leeg = std::freopen("/dev/null", "w", stdout);
    int rc = 0;
    for (auto _ : state) rc = Staal({pad});
    std::fflush(stdout);
    dup2(uit, 1);
    close(uit);
    (void)leeg;
    std::filesystem::remove(pad);
    if (rc != 0) state.SkipWithError("the steel job did not pass the member");
    state.counters["per section"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(StaalJob)->Arg(2000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond)->Iterations(1);
