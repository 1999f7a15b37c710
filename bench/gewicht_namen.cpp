// The weight calculation's formulas over a table that grows: every load has one line whose formula
// names two earlier loads and a variable, is evaluated over the codes defined before it (and
// filled in, as the calculation does when it looked names up), and adds its own code behind
// them; the table doubles when it is full. The time of 1,000 loads beside that of 100, in
// alternating runs: the counter exponent is log(t1000 / t100) / log(10), 1 for a cost linear in
// the loads.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "lmfrm.h"

namespace {

using Clock = std::chrono::steady_clock;

void Voeg(std::vector<FORMUL_VARIABELE>& tabel, int& n, const char* naam, double waarde) {
    if (n == static_cast<int>(tabel.size())) tabel.resize(tabel.size() * 2);
    FORMUL_VARIABELE& v = tabel[static_cast<size_t>(n++)];
    std::memset(&v, 0, sizeof v);
    std::strncpy(v.name, naam, sizeof v.name - 1);
    v.value = waarde;
    v.valid = 1;
}

// The seconds of one calculation of the loads; the sum of the loads out.
double Bereken(int lasten, double& som) {
    const auto t0 = Clock::now();
    std::vector<FORMUL_VARIABELE> tabel(16);
    int n = 0;
    Voeg(tabel, n, "g", 9.81);
    Voeg(tabel, n, "h", 0.25);
    som = 0;
    char formule[40], naam[16], melding[36], ingevuld[36];
    for (int i = 0; i < lasten; ++i) {
        if (i < 2) std::snprintf(formule, sizeof formule, "%d*h*g", 24 + i);
        else std::snprintf(formule, sizeof formule, "L%d*0.5+L%d*h+g", i / 2, i - 1);
        int32_t status = 0;
        const double w = QN_FormulEvaluatorEx(formule, &status, tabel.data(), n, melding, 36);
        if (status & FRM_STATUS_NAMES_LOOKED_UP) {
            int32_t eigen = 0;
            QN_FormulInvullen(formule, &eigen, tabel.data(), n, ingevuld, 35);
        }
        som += w;
        std::snprintf(naam, sizeof naam, "L%d", i);
        Voeg(tabel, n, naam, w);
    }
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

double Mediaan(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

void Lasten100Tegen1000(benchmark::State& state) {
    std::vector<double> klein, groot;
    double s100 = 0, s1000 = 0;
    for (auto _ : state) {
        klein.push_back(Bereken(100, s100));
        groot.push_back(Bereken(1000, s1000));
        benchmark::DoNotOptimize(s100 + s1000);
    }
    const double a = Mediaan(klein), b = Mediaan(groot);
    state.counters["t100_us"] = a * 1e6;
    state.counters["t1000_us"] = b * 1e6;
    if (a > 0 && b > 0) state.counters["exponent"] = std::log(b / a) / std::log(10.0);
}

}  // namespace

BENCHMARK(Lasten100Tegen1000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
