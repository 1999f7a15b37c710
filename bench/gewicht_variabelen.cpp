// The weight job of the host on input files of 4,000 and 40,000 variables (one group, each a
// number, and one calculation load that uses the first and the last), in this process, the sizes
// alternating: the median time per size and the exponent log(t40000 / t4000) / log(10), which is
// 1 for a cost linear in the variables.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "mediaan.h"
#include "module_werk.h"
#include "stil.h"

int Gewicht_Job(const std::vector<std::string>& args);

namespace {

using Clock = std::chrono::steady_clock;

// The input file of n variables, in the temporary folder; empty when it could not be written.
std::string Invoer(int n) {
    const std::string pad = "/tmp/bench_gewicht_variabelen_" + std::to_string(n) + ".txt";
    std::FILE* f = std::fopen(pad.c_str(), "w");
    if (!f) return std::string();
    std::fprintf(f, "project = P\ntitel = Variabelen\nvariabelen = V\n");
    for (int i = 1; i <= n; ++i) std::fprintf(f, "variabele = v%d; variabele %d; 1.5; m\n", i, i);
    std::fprintf(f, "last = q1; Last; 1; kar\nregel = a; v1*v%d\n", n);
    return std::fclose(f) == 0 ? pad : std::string();
}

void Variabelen(benchmark::State& state) {
    kr_bench::StartHost();
    const int kAantal[] = {4000, 40000};
    std::string invoer[2];
    for (int k = 0; k < 2; ++k)
        if ((invoer[k] = Invoer(kAantal[k])).empty()) {
            state.SkipWithError("no input file");
            return;
        }
    std::vector<double> t[2];
    for (auto _ : state) {
        for (int k = 0; k < 2; ++k) {
            kr_bench::Stil stil;
            const auto t0 = Clock::now();
            const int rc = Gewicht_Job({invoer[k]});
            const auto t1 = Clock::now();
            if (rc != 0) {
                state.SkipWithError("the job refused its input");
                return;
            }
            t[k].push_back(std::chrono::duration<double>(t1 - t0).count());
        }
    }
    const double a = kr_bench::Mediaan(t[0]), b = kr_bench::Mediaan(t[1]);
    state.counters["t4000_ms"] = a * 1e3;
    state.counters["t40000_ms"] = b * 1e3;
    if (a > 0 && b > 0) state.counters["exponent"] = std::log(b / a) / std::log(10.0);
    for (const std::string& p : invoer) std::remove(p.c_str());
}

}  // namespace

BENCHMARK(Variabelen)->Unit(benchmark::kMillisecond)->Iterations(5);
