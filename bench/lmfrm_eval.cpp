// Formula evaluation beside muparser on the same formula texts, side by side in one process.
//
// Evaluate: a formula parsed once, outside the timed loop, then evaluated alone, beside muparser's
// Eval of the same parsed expression (its variables bound once). Ours is timed over the records as
// the exports hand them to the expression (names resolved to records while parsing) and over a
// name table of values. The counters give both times per evaluation and their ratio, ours /
// muparser; below 1 means that ours is faster.
//
// Compare: a whole export call, the way the weight calculation makes it (name table, parse and
// evaluation), beside muparser's SetExpr + Eval of the same text; the ratio is ours / muparser.
//
// Both are timed in alternating batches, so that a change of machine load falls on both sides,
// and the medians of the batches are reported.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

#include "Expression.h"
#include "lmfrm.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Variable {
    const char* name;
    double value;
};

// Quantity formulas of the weight calculation (variables, percentages, functions in degrees,
// decimal commas) and their variables.
const char* const kFormulas[] = {
    "l * b * d * rho",
    "(l - 2 * t) * h * g * 95%",
    "q * l^2 / 8 * cos(alpha) * 1,35",
    "sqrt(b^2 + h^2) * g * 1,2 + abs(e) * 10%",
};
constexpr int kFormulaCount = sizeof kFormulas / sizeof kFormulas[0];
const Variable kVariables[] = {{"l", 5.4},   {"b", 0.3},  {"d", 0.25},   {"rho", 24.0}, {"t", 0.12},
                               {"h", 2.7},   {"g", 0.95}, {"q", 12.5},   {"alpha", 30.0}, {"e", -0.04}};

// Short formulas whose evaluation alone is held against muparser's, and their variables.
const char* const kShort[] = {
    "a+5",
    "(a+5)*2",
    "(a+5)*95%",
    "sqrt(a^1.5+a^2.5)",
    "1/(a+1)+2/(a+2)+3/(a+3)",
    "(a^2/sin(2*pi/b))-a/2",
};
constexpr int kShortCount = sizeof kShort / sizeof kShort[0];
const Variable kShortVariables[] = {{"a", 2.5}, {"b", 7.0}, {"pi", std::numbers::pi}};

template <size_t N>
std::vector<FORMUL_VARIABELE> Table(const Variable (&variables)[N]) {
    std::vector<FORMUL_VARIABELE> table;
    for (const Variable& v : variables) {
        FORMUL_VARIABELE r{};
        std::snprintf(r.name, sizeof r.name, "%s", v.name);
        r.value = v.value;
        r.valid = 1;
        table.push_back(r);
    }
    return table;
}

double Percent(double x) { return x / 100.0; }
double SinDeg(double x) { return std::sin(x * std::numbers::pi / 180.0); }
double CosDeg(double x) { return std::cos(x * std::numbers::pi / 180.0); }

// A muparser over the same variables, with degrees, a postfix % (x / 100, which agrees with our
// percentages where a percentage multiplies) and decimal commas where the formulas have them.
struct MuParser {
    std::vector<double> values;
    mu::Parser parser;

    template <size_t N>
    MuParser(const Variable (&variables)[N], bool decimalComma) {
        for (const Variable& v : variables) values.push_back(v.value);
        // the separators are muparser's for all its parsers at once: set on every one
        parser.SetDecSep(decimalComma ? ',' : '.');
        parser.SetArgSep(decimalComma ? ';' : ',');
        for (size_t i = 0; i < N; ++i) parser.DefineVar(variables[i].name, &values[i]);
        parser.DefineFun("sin", SinDeg);
        parser.DefineFun("cos", CosDeg);
        parser.DefinePostfixOprt("%", Percent);
    }
    double Evaluate(const char* formula) {
        parser.SetExpr(formula);
        return parser.Eval();
    }
};

bool Agree(double a, double b) { return !std::isnan(a) && std::fabs(a - b) <= 1e-12 * std::max(1.0, std::fabs(b)); }

double Export(const char* formula, std::vector<FORMUL_VARIABELE>& table) {
    int32_t status = 0;
    double v = QN_FormulEvaluatorEx(formula, &status, table.data(), static_cast<int32_t>(table.size()), nullptr, 0);
    return (status & FRM_STATUS_CODE_MASK) == 0 ? v : NAN;
}

double Median(std::vector<double>& v) {
    if (v.empty()) return 0.0;
    auto middle = v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2);
    std::nth_element(v.begin(), middle, v.end());
    return *middle;
}

// Times two calls side by side in alternating batches and reports the median time per call of
// each and their ratio: a batch that the machine's other work interrupted does not count.
template <class Ours, class Theirs>
void SideBySide(benchmark::State& state, int batch, Ours&& ours, Theirs&& theirs) {
    std::vector<double> a, b;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int i = 0; i < batch; ++i) ours();
        const auto t1 = Clock::now();
        for (int i = 0; i < batch; ++i) theirs();
        const auto t2 = Clock::now();
        a.push_back(std::chrono::duration<double, std::nano>(t1 - t0).count() / batch);
        b.push_back(std::chrono::duration<double, std::nano>(t2 - t1).count() / batch);
    }
    const double x = Median(a), y = Median(b);
    state.counters["lmfrm_ns"] = x;
    state.counters["muparser_ns"] = y;
    state.counters["ratio"] = y > 0 ? x / y : 0.0;
}

// The records of a table as the exports hand them to the expression: a name index and the records.
struct Records {
    std::vector<FORMUL_VARIABELE> rows;
    CNameIndex index;
    std::vector<unsigned char> used;
    CRecordTable table;

    explicit Records(std::vector<FORMUL_VARIABELE> records) : rows(std::move(records)), used(rows.size(), 0) {
        for (size_t i = 0; i < rows.size(); ++i) index.Set(rows[i].name, static_cast<int>(i));
        table = {&index, reinterpret_cast<const unsigned char*>(rows.data()), sizeof(FORMUL_VARIABELE),
                 sizeof rows[0].name, used.data()};
    }
    Records(const Records&) = delete;
    Records& operator=(const Records&) = delete;
};

// Evaluation alone of a parsed formula beside muparser's Eval of its parsed expression, once both
// agree: over the records (names found while parsing) or over a name table of values.
void TimeEvaluation(benchmark::State& state, const char* formula, bool nameTable) {
    Records records(Table(kShortVariables));
    CValueMap map;
    for (const Variable& v : kShortVariables) {
        auto value = std::make_unique<CNumericValue>(v.value);
        value->valid = true;
        map.Set(v.name, std::move(value));
    }
    CExpression e;
    if (nameTable)
        e.SetVariables(&map);
    else
        e.SetRecordTable(&records.table);
    MuParser mu(kShortVariables, false);
    if (e.Parse(formula) >= 0) {
        state.SkipWithError("the formula does not parse");
        return;
    }
    mu.parser.SetExpr(formula);
    double x = 0.0;
    if (e.Evaluate(x) & FRM_STATUS_CODE_MASK || !Agree(x, mu.parser.Eval())) {
        state.SkipWithError("the evaluators disagree on the formula");
        return;
    }
    SideBySide(
        state, 256,
        [&] {
            e.Evaluate(x);
            benchmark::DoNotOptimize(x);
        },
        [&] { benchmark::DoNotOptimize(mu.parser.Eval()); });
    state.SetLabel(formula);
}

void BM_Evaluate(benchmark::State& state) { TimeEvaluation(state, kShort[state.range(0)], false); }
void BM_EvaluateNameTable(benchmark::State& state) { TimeEvaluation(state, kShort[state.range(0)], true); }

// A whole export call beside muparser's SetExpr + Eval, once both agree.
template <size_t N>
void TimeExport(benchmark::State& state, const char* formula, const Variable (&variables)[N], bool decimalComma) {
    auto table = Table(variables);
    MuParser mu(variables, decimalComma);
    if (!Agree(Export(formula, table), mu.Evaluate(formula))) {
        state.SkipWithError("the evaluators disagree on the formula");
        return;
    }
    SideBySide(
        state, 64, [&] { benchmark::DoNotOptimize(Export(formula, table)); },
        [&] { benchmark::DoNotOptimize(mu.Evaluate(formula)); });
    state.SetLabel(formula);
}

void BM_Compare(benchmark::State& state) { TimeExport(state, kFormulas[state.range(0)], kVariables, true); }
void BM_CompareShort(benchmark::State& state) { TimeExport(state, kShort[state.range(0)], kShortVariables, false); }

// One formula over a table of 3 variables (the ones it uses) and over a table of 50 (the same three
// among 47 others), timed side by side; the ratio is 50 / 3.
const char kTafelFormule[] = "(a^2/sin(2*pi/b))-a/2";

std::vector<FORMUL_VARIABELE> GroteTafel(int n) {
    std::vector<FORMUL_VARIABELE> table;
    auto add = [&](const char* name, double value) {
        FORMUL_VARIABELE r{};
        std::snprintf(r.name, sizeof r.name, "%s", name);
        r.value = value;
        r.valid = 1;
        table.push_back(r);
    };
    for (int i = 0; table.size() + 3 < static_cast<size_t>(n); ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "var%02d", i);
        add(name, 1.0 + i);
    }
    add("a", 2.5);
    add("b", 7.0);
    add("pi", std::numbers::pi);
    return table;
}

void BM_TableSize(benchmark::State& state) {
    constexpr int kBatch = 64;
    auto klein = GroteTafel(3), groot = GroteTafel(50);
    double a = 0.0, b = 0.0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int i = 0; i < kBatch; ++i) benchmark::DoNotOptimize(Export(kTafelFormule, klein));
        auto t1 = Clock::now();
        for (int i = 0; i < kBatch; ++i) benchmark::DoNotOptimize(Export(kTafelFormule, groot));
        auto t2 = Clock::now();
        a += std::chrono::duration<double, std::nano>(t1 - t0).count();
        b += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    const double calls = static_cast<double>(state.iterations()) * kBatch;
    state.counters["table3_ns"] = a / calls;
    state.counters["table50_ns"] = b / calls;
    state.counters["ratio"] = a > 0 ? b / a : 0.0;
    state.SetLabel(kTafelFormule);
}

}  // namespace

BENCHMARK(BM_Evaluate)->DenseRange(0, kShortCount - 1);
BENCHMARK(BM_EvaluateNameTable)->DenseRange(0, kShortCount - 1);
BENCHMARK(BM_Compare)->DenseRange(0, kFormulaCount - 1);
BENCHMARK(BM_CompareShort)->DenseRange(0, kShortCount - 1);
BENCHMARK(BM_TableSize);
