// One complete member check of an IPE 300 beam-column (S235, 6 m, N with uniform-load bending):
// defaults and allocation of the records, the profile, the forces of its seven sections, the
// input check, the member check with its classification and section checks, the governing unity
// check and the freeing of the records. The time per check is the benchmark's time.
// With KRSTL_BENCH_RESULTS set to a file name, the unity checks of the first check are written
// there in full precision, so that two builds can be compared. The time of the same check before
// the bookkeeping work stands beside it (counter before_us).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "STLTOETS.h"
#include "StlInvoerKontrole.h"
#include "stl_staaf.h"

namespace {

// The same check before the work on its bookkeeping (block sizes looked up in an ordered map,
// profile names read anew for every lookup), on this class of machine: microseconds.
constexpr double kVoorUs = 40.2;

// Every unity check of the list with its codes, values and position.
void Schrijf(int16_t nuc, const STR_UNITY_CHECK* UC, float uc, int16_t index) {
    static bool geschreven = false;  // a benchmark runs more than once: the first check only
    const char* pad = std::getenv("KRSTL_BENCH_RESULTS");
    if (geschreven || !pad || !*pad) return;
    geschreven = true;
    FILE* f = std::fopen(pad, "w");
    if (!f) return;
    std::fprintf(f, "governing %.9g at %d of %d\n", uc, index, nuc);
    for (int i = 0; UC && i < nuc; ++i) {
        const STR_UNITY_CHECK& u = UC[i];
        std::fprintf(f, "%d %d %d %d %d %d %d %.9g %d %.9g %.9g %.9g %.9g %.9g %.9g %.9g %.9g %.9g\n", u.plaats, u.norm,
                     u.artikel, u.formule, u.eMelding, u.eTypeMelding, u.ntusres, u.eenh_factor, u.Richting,
                     u.subuc[0], u.subuc[1], u.subuc[2], u.uc, u.afstand, u.pY, u.pZ, u.Ed, u.Rd);
    }
    std::fclose(f);
}

void IPE300Kolomligger(benchmark::State& state) {
    const float L = 6000.0f, q = 20.0f, N = -200e3f;
    for (auto _ : state) {
        stltest::Staaf st("IPE300", L, 1, 235.0f);
        STR_STAAL& s = st.s;
        for (int i = 0; i < s.IG.nDrsn; ++i) {
            const float x = s.IG.DG[i].xPos;
            s.KR.KR_D[i].nsd = N;
            s.KR.KR_D[i].vsd[1] = q * (L / 2 - x);
            s.KR.KR_D[i].msd[0] = -q * x * (L - x) / 2;
        }
        if (KRSTL_InvoerKontrole(&s.SA, s.PG, s.PG4, s.MG, &s.IG, &s.KR) != 0) {
            state.SkipWithError("the input check refuses the member");
            break;
        }
        KRSTL_Toets_Sterkte_Stab(&s.SA, &s.BG, s.PG, s.PG4, s.MG, &s.IG, &s.KR, &s.BEL, &s.RES, &s.nuc, &s.UC);
        float uc = 0.0f;
        int16_t index = 0;
        KRSTL_Bep_Maatg_Unity(s.nuc, s.UC, &uc, &index);
        Schrijf(s.nuc, s.UC, uc, index);
        benchmark::DoNotOptimize(uc);
    }
    state.counters["before_us"] = kVoorUs;
}
BENCHMARK(IPE300Kolomligger)->Unit(benchmark::kMicrosecond);

}  // namespace
