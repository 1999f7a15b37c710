// Evaluation throughput of typical quantity formulas (variables, percentages, functions in
// degrees, decimal commas): our evaluator beside muparser on the same formula texts.
//
// Our evaluator is measured the way the weight calculation calls it: every call builds the name
// table, parses and evaluates. muparser is measured as SetExpr + Eval (parse and evaluate, the
// variables bound once) and, for reference, as Eval alone on a parsed expression. The
// Compare benchmarks time both in batches side by side and report the ratio
// lmfrm / muparser (parse + evaluate); below 1 means that ours is faster. The EvaluationAlone
// benchmarks time the evaluation of a parsed formula beside muparser's Eval the same way.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <utility>
#include <vector>

#include "Expression.h"
#include "lmfrm.h"

namespace {

const char* const kFormulas[] = {
    "l * b * d * rho",
    "(l - 2 * t) * h * g * 95%",
    "q * l^2 / 8 * cos(alpha) * 1,35",
    "sqrt(b^2 + h^2) * g * 1,2 + abs(e) * 10%",
};
constexpr int kFormulaCount = sizeof kFormulas / sizeof kFormulas[0];

struct Variable {
    const char* name;
    double value;
};
const Variable kVariables[] = {{"l", 5.4},   {"b", 0.3},  {"d", 0.25},   {"rho", 24.0}, {"t", 0.12},
                               {"h", 2.7},   {"g", 0.95}, {"q", 12.5},   {"alpha", 30.0}, {"e", -0.04}};

std::vector<FORMUL_VARIABELE> Table() {
    std::vector<FORMUL_VARIABELE> table;
    for (const Variable& v : kVariables) {
        FORMUL_VARIABELE r{};
        std::strncpy(r.name, v.name, sizeof r.name - 1);
        r.value = v.value;
        r.valid = 1;
        table.push_back(r);
    }
    return table;
}

double Percent(double x) { return x / 100.0; }
double SinDeg(double x) { return std::sin(x * std::numbers::pi / 180.0); }
double CosDeg(double x) { return std::cos(x * std::numbers::pi / 180.0); }

// A muparser with the same variables, decimal commas, degrees and a postfix % (x / 100, which
// agrees with our percentages where a percentage multiplies).
struct MuParser {
    std::vector<double> values;
    mu::Parser parser;

    MuParser() {
        for (const Variable& v : kVariables) values.push_back(v.value);
        parser.SetDecSep(',');
        parser.SetArgSep(';');
        for (size_t i = 0; i < values.size(); ++i) parser.DefineVar(kVariables[i].name, &values[i]);
        parser.DefineFun("sin", SinDeg);
        parser.DefineFun("cos", CosDeg);
        parser.DefinePostfixOprt("%", Percent);
    }
    double Evaluate(const char* formula) {
        parser.SetExpr(formula);
        return parser.Eval();
    }
};

double Ours(const char* formula, std::vector<FORMUL_VARIABELE>& table) {
    int32_t status = 0;
    double v = QN_FormulEvaluatorEx(formula, &status, table.data(), static_cast<int32_t>(table.size()), nullptr, 0);
    return (status & FRM_STATUS_CODE_MASK) == 0 ? v : NAN;
}

// Both evaluators must agree before they are timed.
bool SameValue(benchmark::State& state, const char* formula, std::vector<FORMUL_VARIABELE>& table, MuParser& mu) {
    double a = Ours(formula, table);
    double b = mu.Evaluate(formula);
    if (std::isnan(a) || std::fabs(a - b) > 1e-12 * std::max(1.0, std::fabs(b))) {
        state.SkipWithError("the evaluators disagree on the formula");
        return false;
    }
    return true;
}

void BM_Lmfrm_EvaluatorEx(benchmark::State& state) {
    const char* formula = kFormulas[state.range(0)];
    auto table = Table();
    for (auto _ : state) benchmark::DoNotOptimize(Ours(formula, table));
    state.SetLabel(formula);
}

void BM_Muparser_SetExprEval(benchmark::State& state) {
    const char* formula = kFormulas[state.range(0)];
    MuParser mu;
    for (auto _ : state) benchmark::DoNotOptimize(mu.Evaluate(formula));
    state.SetLabel(formula);
}

void BM_Muparser_EvalOnly(benchmark::State& state) {
    const char* formula = kFormulas[state.range(0)];
    MuParser mu;
    mu.parser.SetExpr(formula);
    for (auto _ : state) benchmark::DoNotOptimize(mu.parser.Eval());
    state.SetLabel(formula);
}

// Side by side in one run: batches of each, alternating, with the ratio as a counter.
void BM_Compare(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr int kBatch = 64;
    const char* formula = kFormulas[state.range(0)];
    auto table = Table();
    MuParser mu;
    if (!SameValue(state, formula, table, mu)) return;
    double ours = 0.0, theirs = 0.0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int i = 0; i < kBatch; ++i) benchmark::DoNotOptimize(Ours(formula, table));
        auto t1 = Clock::now();
        for (int i = 0; i < kBatch; ++i) benchmark::DoNotOptimize(mu.Evaluate(formula));
        auto t2 = Clock::now();
        ours += std::chrono::duration<double, std::nano>(t1 - t0).count();
        theirs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    double calls = static_cast<double>(state.iterations()) * kBatch;
    state.counters["lmfrm_ns"] = ours / calls;
    state.counters["muparser_ns"] = theirs / calls;
    state.counters["ratio"] = theirs > 0 ? ours / theirs : 0.0;
    state.SetLabel(formula);
}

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
    using Clock = std::chrono::steady_clock;
    constexpr int kBatch = 64;
    auto klein = GroteTafel(3), groot = GroteTafel(50);
    double a = 0.0, b = 0.0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int i = 0; i < kBatch; ++i) benchmark::DoNotOptimize(Ours(kTafelFormule, klein));
        auto t1 = Clock::now();
        for (int i = 0; i < kBatch; ++i) benchmark::DoNotOptimize(Ours(kTafelFormule, groot));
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

// A caller's records as the exports hand them to the expression: a name index and the records.
struct Records {
    std::vector<FORMUL_VARIABELE> rows;
    CNameIndex index;
    std::vector<unsigned char> used;
    CRecordTable table;

    explicit Records(std::vector<FORMUL_VARIABELE> records) : rows(std::move(records)), used(rows.size(), 0) {
        for (size_t i = 0; i < rows.size(); ++i) index[rows[i].name] = static_cast<int>(i);
        table = {&index, reinterpret_cast<const unsigned char*>(rows.data()), sizeof(FORMUL_VARIABELE),
                 sizeof rows[0].name, used.data()};
    }
    Records(const Records&) = delete;
    Records& operator=(const Records&) = delete;
};

// Evaluation alone of a parsed formula beside muparser's Eval of its parsed expression, in
// alternating batches, once both agree; the ratio is ours / muparser.
void TimeEvaluation(benchmark::State& state, const char* formula, const Records& records, mu::ParserBase& mu) {
    using Clock = std::chrono::steady_clock;
    constexpr int kBatch = 256;
    CExpression e;
    e.SetRecordTable(&records.table);
    if (e.Parse(formula) >= 0) {
        state.SkipWithError("the formula does not parse");
        return;
    }
    mu.SetExpr(formula);
    double ours = 0.0, theirs = 0.0, x = 0.0;
    const double y = mu.Eval();
    if (e.Evaluate(x) & FRM_STATUS_CODE_MASK || std::fabs(x - y) > 1e-12 * std::max(1.0, std::fabs(y))) {
        state.SkipWithError("the evaluators disagree on the formula");
        return;
    }
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int i = 0; i < kBatch; ++i) {
            e.Evaluate(x);
            benchmark::DoNotOptimize(x);
        }
        auto t1 = Clock::now();
        for (int i = 0; i < kBatch; ++i) benchmark::DoNotOptimize(mu.Eval());
        auto t2 = Clock::now();
        ours += std::chrono::duration<double, std::nano>(t1 - t0).count();
        theirs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    const double calls = static_cast<double>(state.iterations()) * kBatch;
    state.counters["lmfrm_ns"] = ours / calls;
    state.counters["muparser_ns"] = theirs / calls;
    state.counters["ratio"] = theirs > 0 ? ours / theirs : 0.0;
    state.SetLabel(formula);
}

// The table formula over the 50-variable table.
void BM_EvaluationAlone(benchmark::State& state) {
    Records groot(GroteTafel(50));
    std::vector<double> values;
    for (const auto& r : groot.rows) values.push_back(r.value);
    mu::Parser mu;
    for (size_t i = 0; i < groot.rows.size(); ++i) mu.DefineVar(groot.rows[i].name, &values[i]);
    mu.DefineFun("sin", SinDeg);
    TimeEvaluation(state, kTafelFormule, groot, mu);
}

// The quantity formulas over their table.
void BM_EvaluationAloneFormulas(benchmark::State& state) {
    Records table(Table());
    MuParser mu;
    TimeEvaluation(state, kFormulas[state.range(0)], table, mu.parser);
}

}  // namespace

BENCHMARK(BM_TableSize);
BENCHMARK(BM_EvaluationAlone);
BENCHMARK(BM_EvaluationAloneFormulas)->DenseRange(0, kFormulaCount - 1);
BENCHMARK(BM_Lmfrm_EvaluatorEx)->DenseRange(0, kFormulaCount - 1);
BENCHMARK(BM_Muparser_SetExprEval)->DenseRange(0, kFormulaCount - 1);
BENCHMARK(BM_Muparser_EvalOnly)->DenseRange(0, kFormulaCount - 1);
BENCHMARK(BM_Compare)->DenseRange(0, kFormulaCount - 1);
