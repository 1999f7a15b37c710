// The host's start-up against the work of its job: `krcon-host module <name> <example>` run as a
// child process (its wall time from the start to the reaped child) beside the same module job in
// this process with the libraries started once (the work). A benchmark's time is the child's;
// the counter ratio is the child's time over the work, medians of alternating runs; kaal_ms is
// the host's process that loads its libraries and does no job (`krcon-host --help`).
// KR_BENCH_HOST names another build's host to time in the child's place.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "module_werk.h"

extern char** environ;

namespace {

using kr_bench::Bibliotheek;
using kr_bench::Mediaan;

// The host's module job as a process, its output thrown away: seconds from the start to the
// reaped child, or a negative number when it could not start or did not calculate (exit code 0,
// or 2 for a check not satisfied, as the arbitrary steel member examples end).
double Draai(std::vector<std::string> args) {
    const char* ander = std::getenv("KR_BENCH_HOST");
    std::string host = ander && *ander ? ander : KR_HOST;
    std::vector<char*> argv{host.data()};
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t uit;
    posix_spawn_file_actions_init(&uit);
    posix_spawn_file_actions_addopen(&uit, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&uit, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto t0 = std::chrono::steady_clock::now();
    pid_t kind = 0;
    const int fout = posix_spawn(&kind, host.c_str(), &uit, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&uit);
    if (fout != 0) return -1;
    int status = 0;
    if (waitpid(kind, &status, 0) != kind) return -1;
    const auto t1 = std::chrono::steady_clock::now();
    const bool berekend = WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 2);
    return berekend ? std::chrono::duration<double>(t1 - t0).count() : -1;
}

double Proces(const char* naam, const char* voorbeeld) { return Draai({"module", naam, kr_bench::Voorbeeld(voorbeeld)}); }

// The host that loads its libraries and ends at its usage text: what a process costs before any job.
double Kaal() { return Draai({"--help"}); }

void Start(benchmark::State& state, const char* naam, const char* voorbeeld) {
    if (!Bibliotheek().Gestart()) {
        state.SkipWithError("the module library does not start");
        return;
    }
    std::vector<double> proces, werk, kaal;
    for (auto _ : state) {
        const double p = Proces(naam, voorbeeld);
        state.PauseTiming();
        const double w = kr_bench::Job(naam, voorbeeld);
        const double k = Kaal();
        state.ResumeTiming();
        if (p < 0 || w < 0 || k < 0) {
            state.SkipWithError("a job did not run");
            break;
        }
        proces.push_back(p), werk.push_back(w), kaal.push_back(k);
    }
    const double w = Mediaan(werk), p = Mediaan(proces);
    if (w > 0) state.counters["ratio"] = p / w;
    state.counters["werk_ms"] = w * 1e3;
    state.counters["proces_ms"] = p * 1e3;
    state.counters["kaal_ms"] = Mediaan(kaal) * 1e3;
}

}  // namespace

// Eleven alternating runs of each, timed on the wall clock (the child's time is not this process's).
#define KR_START(naam, voorbeeld) \
    BENCHMARK_CAPTURE(Start, voorbeeld, #naam, #voorbeeld)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(11)

// The shear module (concrete), the timber modules and the steel member modules on their examples.
KR_START(dwarskracht, dwarskracht);
KR_START(houtbalklaag, houtbalklaag);
KR_START(houtgording, houtgording);
KR_START(houtmaximalebelasting, houtmaximalebelasting);
KR_START(houtprofielgrootheden, houtprofielgrootheden);
KR_START(houtprofielkeuze, houtprofielkeuze);
KR_START(houtwillekeurigestaaf, houtwillekeurigestaaf_kolom);
KR_START(houtwillekeurigestaaf, houtwillekeurigestaaf_kolomligger);
KR_START(houtwillekeurigestaaf, houtwillekeurigestaaf_ontwerp);
KR_START(doorsnedecontrole, doorsnedecontrole);
KR_START(profielgrootheden, profielgrootheden);
KR_START(profielkeuze, profielkeuze);
KR_START(kniklengte, kniklengte);
KR_START(knikstabiliteit, knikstabiliteit);
KR_START(kipstabiliteit, kipstabiliteit_eindmomenten);
KR_START(kipstabiliteit, kipstabiliteit_ligger);
KR_START(willekeurigestaaf, willekeurigestaaf_ipe400_geschoord);
KR_START(willekeurigestaaf, willekeurigestaaf_ligger_kipsteunen);
KR_START(willekeurigestaaf, willekeurigestaaf_ongeschoord);
