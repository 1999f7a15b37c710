// The weight calculation's names: a calculation of 100 to 3,000 loads of one line each, every line
// naming two earlier loads and a variable, run as the host runs a record; beside it the formula
// library alone over a table that grows behind it. Each benchmark alternates its sizes and
// reports the median time per size, the time per load and the exponent
// log(t1000 / t100) / log(10), which is 1 for a cost linear in the loads.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#include "BelGewichtBer.h"
#include "BelModel.h"
#include "lmfrm.h"
#include "mediaan.h"

namespace {

using Clock = std::chrono::steady_clock;

using kr_bench::Mediaan;

// The line of load i: two earlier loads and the variable g, or the variables alone at first.
void Regel(char (&formule)[36], int i) {
    if (i < 2) std::snprintf(formule, sizeof formule, "%d*h*g", 24 + i);
    else std::snprintf(formule, sizeof formule, "L%d*0.5+L%d*h+g", i / 2, i - 1);
}

// A record of one variable group (g and h) and the loads L0 ... behind it, all at the top of the
// tree.
bool Record(BEL_GEWICHTBER& r, int lasten) {
    if (!BelSchrijfArray(r.VarGroep, 1, kBelVarGroepGrootte) || !BelSchrijfArray(r.Var, 2, kBelVarGrootte) ||
        !BelSchrijfArray(r.Last, lasten, kBelLastGrootte) || !BelSchrijfArray(r.Tree, lasten + 1, kBelTreeGrootte))
        return false;
    r.VarGroep.n = 1;
    r.Var.n = 2;
    r.Last.n = lasten;
    r.Tree.n = lasten + 1;
    BelElementen<BEL_VARGROEP>(r.VarGroep)->Aantal = 2;
    BEL_VAR* var = BelElementen<BEL_VAR>(r.Var);
    std::strcpy(var[0].Naam, "g");
    std::strcpy(var[0].Formule, "9.81");
    std::strcpy(var[1].Naam, "h");
    std::strcpy(var[1].Formule, "0.25");
    BEL_TREE_ELEMENT* boom = BelElementen<BEL_TREE_ELEMENT>(r.Tree);
    boom[0] = {1, 8, 0, 0, 0, 0};
    BEL_LAST* last = BelElementen<BEL_LAST>(r.Last);
    for (int i = 0; i < lasten; ++i) {
        std::snprintf(last[i].Kenmerk, sizeof last[i].Kenmerk, "L%d", i % 10000);  // at most 5 characters
        last[i].Type = 1;
        last[i].Aantal = 1;
        Regel(last[i].Regels[0].Formule, i);
        boom[i + 1] = {1, 9, i, 0, 0, 0};
    }
    return true;
}

// The seconds of one calculation of the record; the last load's total out.
double Bereken(BEL_GEWICHTBER& r, double& laatste) {
    const auto t0 = Clock::now();
    if (!BelBerekenRecord(&r)) return -1.0;
    const double t = std::chrono::duration<double>(Clock::now() - t0).count();
    laatste = BelElementen<BEL_LAST>(r.Last)[r.Last.n - 1].Totaal;
    return t;
}

void Tegen(benchmark::State& state, const std::map<int, std::vector<double>>& tijden) {
    std::map<int, double> t;
    for (const auto& [n, v] : tijden) {
        t[n] = Mediaan(v);
        state.counters["t" + std::to_string(n) + "_us"] = t[n] * 1e6;
        state.counters["per_last_" + std::to_string(n) + "_us"] = t[n] * 1e6 / n;
    }
    if (t[100] > 0 && t[1000] > 0) state.counters["exponent"] = std::log(t[1000] / t[100]) / std::log(10.0);
    if (t[300] > 0 && t[3000] > 0) state.counters["exponent_300_3000"] = std::log(t[3000] / t[300]) / std::log(10.0);
}

constexpr int kLasten[] = {100, 300, 1000, 3000};

void Berekening(benchmark::State& state) {
    std::map<int, BEL_GEWICHTBER> records;
    for (int n : kLasten)
        if (!Record(records[n], n)) {
            state.SkipWithError("no record");
            return;
        }
    std::map<int, std::vector<double>> tijden;
    double som = 0;
    for (auto _ : state) {
        for (int n : kLasten) {
            double laatste = 0;
            const double t = Bereken(records[n], laatste);
            if (t < 0) {
                state.SkipWithError("calculation refused");
                break;
            }
            tijden[n].push_back(t);
            som += laatste;
        }
        benchmark::DoNotOptimize(som);
    }
    Tegen(state, tijden);
    for (auto& [n, r] : records) KRGEW_Free(&r);
}

// The formula library alone: each line evaluated over every code defined before it (and filled
// in when it looked names up) in one table that doubles when it is full.
void Voeg(std::vector<FORMUL_VARIABELE>& tabel, int& n, const char* naam, double waarde) {
    if (n == static_cast<int>(tabel.size())) tabel.resize(tabel.size() * 2);
    FORMUL_VARIABELE& v = tabel[static_cast<size_t>(n++)];
    std::memset(&v, 0, sizeof v);
    std::strncpy(v.name, naam, sizeof v.name - 1);
    v.value = waarde;
    v.valid = 1;
}

double OverDeTabel(int lasten, double& som) {
    const auto t0 = Clock::now();
    std::vector<FORMUL_VARIABELE> tabel(16);
    int n = 0;
    Voeg(tabel, n, "g", 9.81);
    Voeg(tabel, n, "h", 0.25);
    som = 0;
    char formule[36], naam[16], melding[36], ingevuld[36];
    for (int i = 0; i < lasten; ++i) {
        Regel(formule, i);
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

void FormuleBibliotheek(benchmark::State& state) {
    std::map<int, std::vector<double>> tijden;
    double som = 0;
    for (auto _ : state) {
        for (int n : kLasten) {
            double s = 0;
            tijden[n].push_back(OverDeTabel(n, s));
            som += s;
        }
        benchmark::DoNotOptimize(som);
    }
    Tegen(state, tijden);
}

}  // namespace

BENCHMARK(Berekening)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(FormuleBibliotheek)->Unit(benchmark::kMillisecond)->MinTime(2.0);
