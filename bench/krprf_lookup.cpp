// Loading the profile database and looking up every section by name.
//
// The database is read once per process, on the first open: FirstOpenAndEveryLookup runs one
// iteration and times that read together with the values of every profile in the lists (the
// target is well under a second). The other benchmarks time the lookups once the data is in
// memory: every profile by its stored name, one name in the forms users type, and the point list
// of a section.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "plat_krprf.h"

namespace {

std::vector<std::string> AlleNamen() {
    int32_t n = 0;
    STRUCTPROFIELLIJST* lijst = KRPRF_GetProfielenLijst(0, KRPRF_DBS_BEIDE, &n);
    std::vector<std::string> namen;
    for (int32_t i = 0; i < n; ++i) namen.emplace_back(lijst[i].m_szNaam);
    KRPRF_FreeData(lijst);
    return namen;
}

// Values of every name; the number of names found.
int64_t ZoekAlle(const std::vector<std::string>& namen) {
    int64_t gevonden = 0;
    STR_PROFIELWAARDEN w{};
    for (const auto& naam : namen) {
        if (KRPRF_GetProfWaarden(naam.c_str(), &w, nullptr, KRPRF_DBS_BEIDE, 0, 0) == KRPRF_OK) ++gevonden;
        benchmark::DoNotOptimize(w.Iy);
    }
    return gevonden;
}

void FirstOpenAndEveryLookup(benchmark::State& state) {
    int64_t namen = 0, gevonden = 0;
    for (auto _ : state) {
        if (KRPRF_Opendb(nullptr, nullptr, 0) != KRPRF_OK) state.SkipWithError("the database does not open");
        std::vector<std::string> alle = AlleNamen();
        namen = static_cast<int64_t>(alle.size());
        gevonden = ZoekAlle(alle);
    }
    state.counters["profiles"] = static_cast<double>(namen);
    state.counters["found"] = static_cast<double>(gevonden);
    if (gevonden != namen) state.SkipWithError("a listed profile was not found by its name");
}
BENCHMARK(FirstOpenAndEveryLookup)->Iterations(1)->Unit(benchmark::kMillisecond);

void EveryLookupOnceLoaded(benchmark::State& state) {
    KRPRF_Opendb(nullptr, nullptr, 0);
    const std::vector<std::string> alle = AlleNamen();
    for (auto _ : state) benchmark::DoNotOptimize(ZoekAlle(alle));
    state.counters["profiles"] = static_cast<double>(alle.size());
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(alle.size()));
}
BENCHMARK(EveryLookupOnceLoaded)->Unit(benchmark::kMillisecond);

// One section by the forms a user types: stored, lower case with blanks, turned.
void OneName(benchmark::State& state) {
    static const char* const vormen[] = {"IPE300", " ipe 300 ", "IPE300Z", "K100/100/5CF", "RAAT-IPE330-50-400"};
    const char* naam = vormen[state.range(0)];
    state.SetLabel(naam);
    STR_PROFIELWAARDEN w{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(KRPRF_GetProfWaarden(naam, &w, nullptr, KRPRF_DBS_BEIDE, 0, 0));
        benchmark::DoNotOptimize(w.Iy);
    }
}
BENCHMARK(OneName)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

void PointListOfASection(benchmark::State& state) {
    STR_PRF_VPROFIELVORM v{};
    for (auto _ : state) {
        KRPRF_GetVProfielVormVanProfiel("HEA200", nullptr, &v, static_cast<int32_t>(state.range(0)));
        benchmark::DoNotOptimize(v.pPunten);
        KRPRF_FreeVProfielVorm(&v);
    }
}
BENCHMARK(PointListOfASection)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace
