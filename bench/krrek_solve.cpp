// Solution time of frames of growing size: multi-storey, multi-bay portals of about 10, 100,
// 1,000 and 5,000 members with fixed feet, wind at one side and a load on every beam, solved
// linearly and with a pair of tension-only diagonals in the first bay of every storey (which
// takes a second iteration). The band width grows with the number of bays, the work with
// nodes x band width^2, so the bays grow more slowly than the storeys.
//
// Beside them, each measured with its limit in the same run, in processor time of the thread:
// the band factorisation and substitution beside LAPACK's dpbtrf + dpbtrs on the same matrix
// (frames of 2,976 unknowns with band 96, 9,918 with band 174 and 9,900 with band 36); one
// linear case by Rek_Solve beside the assembly of the stiffness with dpbtrf + dpbtrs (31 x 31 and
// 10 x 90); and on the 10 x 90 frame every further load case and combination against the first
// solve (8 combinations), the run of 100 combinations against one solve, and dpbtrs on a kept
// factor against the first solve. The LAPACK references need LAPACKE.
// With KRREK_BENCH_RESULTS set to a file name, every model's displacements, reactions and member
// end forces are written there in full precision, so that two builds can be compared.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <set>
#include <string>
#include <vector>

#ifdef KR_BENCH_LAPACKE
#include <lapacke.h>
#endif

#include "KrConRekModel.h"
#include "PtrArray.h"
#include "RekBand.h"
#include "RekCodes.h"
#include "RekExtremen.h"
#include "RekMatrices.h"
#include "RekOpleggingen.h"
#include "RekModel.h"
#include "RekOplossen.h"
#include "RekOpslag.h"
#include "RekRecords.h"
#include "plat_krlib.h"
#include "rek_portaal.h"

namespace {

using rekportaal::kMaten;
using rekportaal::kTienBijNegentig;
using rekportaal::kVergelijk;
using rekportaal::Maat;
using rekportaal::Portaal;

// Every node's displacements and reactions and every member's end forces of the case last
// solved, in full precision, when KRREK_BENCH_RESULTS names a file.
void Schrijf(const STR_REK_MODEL* m, const char* model, int geval) {
    const char* pad = std::getenv("KRREK_BENCH_RESULTS");
    if (!pad || !*pad) return;
    static std::set<std::string> geschreven;  // a benchmark runs more than once: every model once
    if (!geschreven.insert(std::string(model) + " " + std::to_string(geval)).second) return;
    FILE* f = std::fopen(pad, "a");
    if (!f) return;
    const STR_REK_AANTALLEN& a = *m->aantallen;
    std::fprintf(f, "model %s case %d\n", model, geval);
    for (int i = 0; i < a.nKnopen; ++i) {
        std::fprintf(f, "node %d", i + 1);
        for (int set = 0; set < 2; ++set)
            for (int k = 0; k < 3; ++k) std::fprintf(f, " %.17g", m->knoopRes[set][i].u[k]);
        std::fputc('\n', f);
    }
    for (int i = 0; i < a.nElementen; ++i) {
        std::fprintf(f, "member %d", i + 1);
        for (int k = 0; k < 6; ++k) std::fprintf(f, " %.17g", m->staafRes[i].begin[k]);
        for (int k = 0; k < 6; ++k) std::fprintf(f, " %.17g", m->staafRes[i].eind[k]);
        std::fputc('\n', f);
    }
    std::fclose(f);
}

// After a run of all cases, when KRREK_BENCH_RESULTS names a file: the member course envelopes
// of kind 0 and of the combinations' kind 1, record by record, and the frame's extremes.
void SchrijfOmhullende(STR_REK_MODEL* m, const char* model) {
    const char* pad = std::getenv("KRREK_BENCH_RESULTS");
    if (!pad || !*pad) return;
    FILE* f = std::fopen(pad, "a");
    if (!f) return;
    std::fprintf(f, "model %s envelope\n", model);
    Rek_UpdateMemberResults(m, 0, 0);
    for (int k = 0; k < 10; ++k) std::fprintf(f, " %.17g", +m->extremen[k]);
    std::fputc('\n', f);
    for (int soort = 0; soort <= 1; ++soort)
        for (int e = 0; e < 12; ++e) {
            const STR_REK_VERLOOP* const* t = m->soort[soort].blok[e];
            for (int s = 0; t && s < m->aantallen->nElementen; ++s)
                for (int r = 0; t[s] && r < kRekMaxVerloop && t[s][r].staaf != 0; ++r) {
                    const STR_REK_VERLOOP& v = t[s][r];
                    std::fprintf(f, "kind %d entry %d member %d: %d %d %d %d", soort, e, s + 1, v.geval[0], v.geval[1],
                                 v.geval[2], v.herkomst);
                    for (double x : v.d) std::fprintf(f, " %.17g", x);
                    std::fputc('\n', f);
                }
        }
    std::fclose(f);
}

int HalveBand(STR_REK_MODEL* m) {
    int* tabel = nullptr;
    int d = 0;
    Rek_RenumberNodes(m, &tabel, &d);
    KRLIB_Free("RekHernummering", &tabel, sizeof(int), __FILE__, __LINE__);
    return 3 * (d + 1);
}

void Oplossen(benchmark::State& state, bool schoren) {
    const Maat& maat = kMaten[state.range(0)];
    STR_REK_MODEL* m = Portaal(maat, schoren);
    if (!m) {
        state.SkipWithError("the model could not be built");
        return;
    }
    bool eerste = true;
    for (auto _ : state) {
        if (Rek_Solve(m, 1, 0, nullptr) != REK_OK) {
            state.SkipWithError("the frame was not solved");
            break;
        }
        benchmark::DoNotOptimize(m->knoopRes[0][m->aantallen->nKnopen - 1].u[0]);
        if (eerste) {
            char naam[48];
            std::snprintf(naam, sizeof naam, "%s/%d", schoren ? "TensionOnlyBracing" : "Linear", static_cast<int>(state.range(0)));
            Schrijf(m, naam, 1);
            eerste = false;
        }
    }
    state.counters["members"] = m->aantallen->nElementen;
    state.counters["nodes"] = m->aantallen->nKnopen;
    state.counters["half band"] = HalveBand(m);
    Rek_FreeModel(&m);
    SetHuidigRekModel(nullptr);
}

// The processor time of the calling thread: on a shared machine the ratios measured in one run
// then do not depend on what else runs beside it.
struct CpuKlok {
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<CpuKlok, duration>;
    static time_point now() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return time_point(duration(static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec));
    }
};

// The stiffness matrix of a frame as a solution factorises it: the members assembled, the
// supports put in and the free directions fixed, in the kernel's own band rows; with the time
// the assembly took.
struct Stijfheid {
    int N = 0, B = 0;
    std::vector<double> band;  // N rows of B: element k of row i is K(i, i + k)
    double assemblage_ms = 0.0;
};

Stijfheid MaakStijfheid(STR_REK_MODEL* m) {
    Stijfheid st;
    int* tabel = nullptr;
    int d = 0;
    if (Rek_RenumberNodes(m, &tabel, &d) != 0) return st;
    const int N = 3 * m->aantallen->nKnopen, B = 3 * (d + 1);
    STR_REK_STAAFWERK** werk = nullptr;
    void** werkBlokken = nullptr;
    int nWerkBlokken = 0, gemarkeerd = 0;
    int* vrij = nullptr;
    double** rijen = nullptr;
    void** blokken = nullptr;
    int nBlokken = 0;
    const auto t0 = CpuKlok::now();
    if (Rek_MakeWorkRecords(m, 0, &werk, &werkBlokken, &nWerkBlokken, &vrij, &gemarkeerd, 0) &&
        Rek_BandAlloc(&rijen, &blokken, &nBlokken, N, B) == 0) {
        Rek_BandClear(rijen, N, B);
        std::vector<double> f(static_cast<size_t>(N), 0.0), steun(static_cast<size_t>(m->aantallen->nOpleggingen) + 1, 0.0);
        int buiten = 0;
        if (Rek_AssembleMembers(m, 0, werk, rijen, B, tabel, 0) == 0) {
            Rek_ApplySupports(m, steun.data(), rijen, f.data(), N, B, 1, tabel, 0.0, vrij, 0, &buiten);
            for (int e = 0; e < N; ++e)
                if (std::fabs(rijen[e][0]) < 1e-10) rijen[e][0] = 1e10;
            st.assemblage_ms = std::chrono::duration<double, std::milli>(CpuKlok::now() - t0).count();
            st.N = N;
            st.B = B;
            st.band.resize(static_cast<size_t>(N) * B);
            for (int i = 0; i < N; ++i) std::memcpy(&st.band[static_cast<size_t>(i) * B], rijen[i], sizeof(double) * B);
        }
    }
    if (rijen) Rek_BandFree(&rijen, &blokken, nBlokken);
    if (werk) PtrArray_Vrij(reinterpret_cast<void**>(werk), werkBlokken, nWerkBlokken);
    KRLIB_Free("RekVrijeKnopen", &vrij, sizeof(int), __FILE__, __LINE__);
    KRLIB_Free("RekHernummering", &tabel, sizeof(int), __FILE__, __LINE__);
    return st;
}

#ifdef KR_BENCH_LAPACKE
// LAPACK's dpbtrf + dpbtrs on the matrix (the kernel's rows are its lower band storage, column
// by column) and a right-hand side of ones; the time of the two in milliseconds, or -1.
double LapackOplossing(const Stijfheid& st, std::vector<double>& ab, std::vector<double>& x) {
    ab = st.band;
    x.assign(static_cast<size_t>(st.N), 1.0);
    const auto t0 = CpuKlok::now();
    lapack_int info = LAPACKE_dpbtrf_work(LAPACK_COL_MAJOR, 'L', st.N, st.B - 1, ab.data(), st.B);
    if (info == 0) info = LAPACKE_dpbtrs_work(LAPACK_COL_MAJOR, 'L', st.N, st.B - 1, 1, ab.data(), st.B, x.data(), st.N);
    const auto t1 = CpuKlok::now();
    return info == 0 ? std::chrono::duration<double, std::milli>(t1 - t0).count() : -1.0;
}
#endif

// The kernel's factorisation and substitution of a frame's stiffness matrix beside LAPACK's
// dpbtrf + dpbtrs on the same matrix, interleaved in the same run; the ratio is kernel / LAPACK.
void BandFactorisation(benchmark::State& state) {
    const Maat& maat = kVergelijk[state.range(0)];
    STR_REK_MODEL* m = Portaal(maat, false);
    Stijfheid st = m ? MaakStijfheid(m) : Stijfheid{};
    if (st.N == 0) {
        state.SkipWithError("the stiffness matrix could not be made");
        if (m) Rek_FreeModel(&m);
        return;
    }
    const int N = st.N, B = st.B;
    double** rijen = nullptr;
    void** blokken = nullptr;
    if (Rek_BandWork(&rijen, &blokken, N, B) != 0) {
        state.SkipWithError("no room for the system");
        Rek_FreeModel(&m);
        return;
    }
    std::vector<double> f(static_cast<size_t>(N)), ab, x;
    double kernel = 0.0, lapack = 0.0;
    for (auto _ : state) {
        for (int i = 0; i < N; ++i) std::memcpy(rijen[i], &st.band[static_cast<size_t>(i) * B], sizeof(double) * B);
        std::fill(f.begin(), f.end(), 1.0);
        int eq = 0;
        auto t0 = CpuKlok::now();
        const int rc = Rek_BandFactor(rijen, N, B, &eq);
        if (rc == REK_OK) Rek_BandSolve(rijen, f.data(), N, B);
        auto t1 = CpuKlok::now();
        kernel += std::chrono::duration<double, std::milli>(t1 - t0).count();
        if (rc != REK_OK) {
            state.SkipWithError("the kernel found the matrix singular");
            break;
        }
#ifdef KR_BENCH_LAPACKE
        const double t = LapackOplossing(st, ab, x);
        if (t < 0) {
            state.SkipWithError("dpbtrf found the matrix not positive definite");
            break;
        }
        lapack += t;
#endif
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["unknowns"] = N;
    state.counters["half band"] = B;
    state.counters["kernel_ms"] = kernel / n;
#ifdef KR_BENCH_LAPACKE
    state.counters["dpbtrf_dpbtrs_ms"] = lapack / n;
    state.counters["ratio"] = lapack > 0 ? kernel / lapack : 0.0;
#else
    state.SetLabel("without LAPACKE: no reference");
#endif
    Rek_BandForgetKept();
    Rek_FreeModel(&m);
    SetHuidigRekModel(nullptr);
}

// One linear load case solved by Rek_Solve beside its limit: the assembly of the same frame's
// stiffness with LAPACK's dpbtrf + dpbtrs, in the same run; the ratio is Rek_Solve / limit.
void OneCase(benchmark::State& state) {
    const Maat& maat = kVergelijk[state.range(0) == 0 ? 0 : 3];
    STR_REK_MODEL* m = Portaal(maat, false);
    if (!m) {
        state.SkipWithError("the model could not be built");
        return;
    }
    std::vector<double> ab, x;
    double oplossen = 0.0, grens = 0.0;
    for (auto _ : state) {
        auto t0 = CpuKlok::now();
        const int rc = Rek_Solve(m, 1, 0, nullptr);
        auto t1 = CpuKlok::now();
        if (rc != REK_OK) {
            state.SkipWithError("the frame was not solved");
            break;
        }
        oplossen += std::chrono::duration<double, std::milli>(t1 - t0).count();
#ifdef KR_BENCH_LAPACKE
        const Stijfheid st = MaakStijfheid(m);
        const double t = st.N ? LapackOplossing(st, ab, x) : -1.0;
        if (t < 0) {
            state.SkipWithError("dpbtrf found the matrix not positive definite");
            break;
        }
        grens += st.assemblage_ms + t;
#endif
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["unknowns"] = 3 * m->aantallen->nKnopen;
    state.counters["Rek_Solve_ms"] = oplossen / n;
#ifdef KR_BENCH_LAPACKE
    state.counters["assembly_dpbtrf_dpbtrs_ms"] = grens / n;
    state.counters["ratio"] = grens > 0 ? oplossen / grens : 0.0;
#endif
    Rek_FreeModel(&m);
    SetHuidigRekModel(nullptr);
}

// The 10 x 90 frame with two load cases and their combinations: the first case alone, and all
// cases in one run (mode -1); a further case costs (all - first) / (cases - 1), reported against
// the first solve. With 8 combinations the counter "ratio" is that cost; with 100 "envelope"
// is the whole run against one solve. Beside them dpbtrs on a kept factor against the first solve.
// The second argument 1 braces the frame with tension-only diagonals.
void FurtherCases(benchmark::State& state) {
    const int combinaties = static_cast<int>(state.range(0));
    const bool schoren = state.range(1) != 0;
    STR_REK_MODEL* m = Portaal(kTienBijNegentig, schoren, combinaties);
    if (!m) {
        state.SkipWithError("the model could not be built");
        return;
    }
    const int gevallen = 2 + combinaties;
    // every case once, for the comparison of results
    if (combinaties <= 8)
        for (int c = 1; c <= gevallen; ++c)
            if (Rek_Solve(m, c, 0, nullptr) == REK_OK) Schrijf(m, schoren ? "BracedFurtherCases" : "FurtherCases", c);
    if (combinaties <= 8 && std::getenv("KRREK_BENCH_RESULTS") && Rek_Solve(m, -1, 0, nullptr) == REK_OK)
        SchrijfOmhullende(m, schoren ? "BracedFurtherCases" : "FurtherCases");
    std::vector<double> ab, x;
    double eerste = 0.0, alle = 0.0, dpbtrs = 0.0;
#ifdef KR_BENCH_LAPACKE
    const Stijfheid st = MaakStijfheid(m);
    if (st.N == 0 || LapackOplossing(st, ab, x) < 0) {
        state.SkipWithError("dpbtrf found the matrix not positive definite");
        Rek_FreeModel(&m);
        return;
    }
#endif
    for (auto _ : state) {
        auto t0 = CpuKlok::now();
        const int a = Rek_Solve(m, 1, 0, nullptr);
        auto t1 = CpuKlok::now();
        const int b = Rek_Solve(m, -1, 0, nullptr);
        auto t2 = CpuKlok::now();
        if (a != REK_OK || b != REK_OK) {
            state.SkipWithError("the frame was not solved");
            break;
        }
        eerste += std::chrono::duration<double, std::milli>(t1 - t0).count();
        alle += std::chrono::duration<double, std::milli>(t2 - t1).count();
#ifdef KR_BENCH_LAPACKE
        x.assign(static_cast<size_t>(st.N), 1.0);
        auto t3 = CpuKlok::now();
        LAPACKE_dpbtrs_work(LAPACK_COL_MAJOR, 'L', st.N, st.B - 1, 1, ab.data(), st.B, x.data(), st.N);
        dpbtrs += std::chrono::duration<double, std::milli>(CpuKlok::now() - t3).count();
#endif
    }
    const double n = static_cast<double>(state.iterations());
    const double verder = (alle - eerste) / (gevallen - 1) / n;
    state.counters["cases"] = gevallen;
    state.counters["first_ms"] = eerste / n;
    state.counters["all_ms"] = alle / n;
    state.counters["further_ms"] = verder;
    state.counters["ratio"] = eerste > 0 ? verder / (eerste / n) : 0.0;
    state.counters["envelope"] = eerste > 0 ? alle / eerste : 0.0;
#ifdef KR_BENCH_LAPACKE
    state.counters["dpbtrs_ms"] = dpbtrs / n;
    state.counters["dpbtrs_ratio"] = eerste > 0 ? dpbtrs / eerste : 0.0;
#endif
    Rek_FreeModel(&m);
    SetHuidigRekModel(nullptr);
}

void Linear(benchmark::State& state) { Oplossen(state, false); }
void TensionOnlyBracing(benchmark::State& state) { Oplossen(state, true); }

BENCHMARK(Linear)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(TensionOnlyBracing)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BandFactorisation)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(OneCase)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(FurtherCases)->Args({8, 0})->Args({100, 0})->Args({8, 1})->Unit(benchmark::kMillisecond);

}  // namespace
