// One complete member check of an IPE 300 beam-column (S235, 6 m, N with uniform-load bending):
// defaults and allocation of the records, the profile, the forces of its seven sections, the
// input check, the member check with its classification and section checks, the governing unity
// check and the freeing of the records. The time per check is the benchmark's time.
#include <benchmark/benchmark.h>

#include "STLTOETS.h"
#include "StlInvoerKontrole.h"
#include "stl_staaf.h"

namespace {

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
        benchmark::DoNotOptimize(uc);
    }
}
BENCHMARK(IPE300Kolomligger)->Unit(benchmark::kMicrosecond);

}  // namespace
