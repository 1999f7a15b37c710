// Parser and evaluation of the expression tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "Expression.h"
#include "lmfrm.h"

namespace {

// A table with a = 2, b = 10 %, p = 10 % and c (not valid).
class ExpressionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Add("a", 2.0, true, false);
        Add("b", 10.0, true, true);
        Add("p", 10.0, true, true);
        Add("c", 7.0, false, false);
    }
    void Add(const char* name, double value, bool valid, bool percentage) {
        auto v = std::make_unique<CNumericValue>(value);
        v->valid = valid;
        v->percentage = percentage;
        map_.Set(name, std::move(v));
        FORMUL_VARIABELE r{};
        std::strncpy(r.name, name, sizeof r.name - 1);
        r.value = value;
        r.valid = valid;
        r.percentage = percentage;
        index_.Set(name, static_cast<int>(records_.size()));
        records_.push_back(r);
    }
    // The same variables as the caller's records, the way the exports pass them.
    CRecordTable& Records() {
        used_.assign(records_.size(), 0);
        table_ = {&index_, reinterpret_cast<const unsigned char*>(records_.data()), sizeof(FORMUL_VARIABELE),
                  sizeof records_[0].name, used_.data()};
        return table_;
    }
    // Parses with the table; -1 on success.
    int Parse(CExpression& e, const char* text, char* names = nullptr, int size = 0) {
        e.SetVariables(&map_);
        e.SetNamesBuffer(names, size);
        return e.Parse(text);
    }
    CValueMap map_;
    std::vector<FORMUL_VARIABELE> records_;
    CNameIndex index_;
    std::vector<unsigned char> used_;
    CRecordTable table_;
};

struct EvalCase {
    const char* formula;
    double value;
    int result;  // evaluation code, with 0x20000 for a percentage result
};

TEST_F(ExpressionTest, EvaluatesOperatorsPercentagesAndFunctions) {
    const EvalCase cases[] = {
        {"1,5*2", 3, 0},            // decimal comma
        {"-2^2", 4, 0},             // a negative literal
        {"-a^2", -4, 0},            // the sign applies to the term
        {"-a*a+1", -3, 0},
        {"2^3^2", 64, 0},           // left-associative
        {"1 < 2 + 1", 2, 0},        // < binds tighter than +
        {"2^3<4", 2, 0},
        {"200 + 10%", 220, 0},
        {"200 - 10%", 180, 0},
        {"10% + 200", 0, 64},
        {"10% + 5%", 15, 0x20000},
        {"50 * 10%", 5, 0},
        {"50 / 10%", 500, 0},
        {"10% * 3", 30, 0x20000},
        {"5 / 0", -5000, 1},
        {"5 / (0 * -1)", -5000, 1},
        {"a + b", 2.2, 0},
        {"-p", -0.1, 0},            // -1 * p: not a percentage
        {"p", 10, 0x20000},
        {"2 ^ b", 2 * 2 * 2 * 2 * 2 * 2 * 2 * 2 * 2 * 2, 64},
        {"1 < b", 1, 64},
        {"!p", 0, 64},
        {"c + 1", 1, 32},
        {"SIN 30", 0.5, 0},
        {"sin(30) + 1", 1.5, 0},
        {"SIN 30 + 1", 1.5, 0},     // the argument is one primary
        {"cos(60)", 0.5, 0},
        {"TG 45", 1, 0},
        {"ctg(45)", 1, 0},
        {"ASIN 0.5", 30, 0},
        {"acs(0.5)", 60, 0},
        {"ATN 1", 45, 0},
        {"EXP 0", 1, 0},
        {"SQR 16", 4, 0},
        {"sqrt(b)", 3.1622776601683795, 64},  // the value stays
        {"ASIN 2", 0, 8},
        {"LOG 0", 0, 8},
        {"SQRT -4", 0, 8},
        {"INT 2.7%", 2, 0x20000},
        {"INT -2.7", -2, 0},
        {"RND -2.7", -2, 0},
        {"RND 2.5", 3, 0},
        {"INT 3e9", 0, 8},          // no 32-bit integer
        {"ABS(-3) + |-a|", 5, 0},
        {"|-3|+1", 4, 0},
        {"3 < 4", 1, 0},
        {"3 > 4", 0, 0},
        {"!0", 1, 0},
        {"!5", 0, 0},
        {"1.5e2", 150, 0},
        {"1.5E-1", 0.15, 0},
        {"1.5d2", 150, 0},
        {"10 %+ 5%", 15, 0x20000},  // a space before %
    };
    for (const EvalCase& c : cases) {
        CExpression e;
        ASSERT_EQ(Parse(e, c.formula), -1) << c.formula;
        double value = -1;
        EXPECT_EQ(e.Evaluate(value), c.result) << c.formula;
        EXPECT_NEAR(value, c.value, 1e-12 * std::max(1.0, std::fabs(c.value))) << c.formula;
    }
}

// Constants and variables in every place an operator can find them, the exponent and the arc
// tangent's second argument evaluated first: exact values, over the name table and over records,
// evaluated twice.
TEST_F(ExpressionTest, EveryOperandPlaceGivesTheExactValue) {
    const EvalCase cases[] = {
        {"(a+1)*(a+2)", 12, 0},
        {"a*3", 6, 0},
        {"10/(a+3)", 2, 0},
        {"(a+1)*a", 6, 0},
        {"a/4", 0.5, 0},
        {"5-a", 3, 0},
        {"a-5", -3, 0},
        {"a*a*a", 8, 0},
        {"a^3", 8, 0},
        {"3^a", 9, 0},
        {"(a+1)^a", 9, 0},
        {"a^(a+1)", 8, 0},
        {"(a+1)^2", 9, 0},
        {"2^(a+1)", 8, 0},
        {"a^a", 4, 0},
        {"a<3", 1, 0},
        {"3<a", 0, 0},
        {"(a+1)>a", 1, 0},
        {"!a", 0, 0},
        {"!(a-2)", 1, 0},
        {"ABS a", 2, 0},
        {"|a-5|", 3, 0},
        {"INT p", 10, 0x20000},
        {"200 + b", 220, 0},
        {"b + 200", 0, 64},
        {"b + p", 20, 0x20000},
        {"p - b", 0, 0x20000},
        {"(a+198) - b", 180, 0},
        {"b*2", 20, 0x20000},
        {"50/b", 500, 0},
        {"a*b", 0.2, 0},
        {"b^2", 100, 0x20000},
        {"2^b", 1024, 64},
        {"a < b", 1, 64},
        {"-a", -2, 0},
        {"-(a*3)+1", -5, 0},
        {"2*3+4", 10, 0},  // constants alone
        {"2^10%", 1024, 64},
        {"1/0 + a", -998, 1},
        {"a/0", -2000, 1},
        {"a/(a-2)", -2000, 1},
        {"c*2", 0, 32},
        {"c/0", -0.0, 1},  // the last failing node: the division after its operands
        {"LOG 0 + c", 0, 32},
        {"c + LOG 0", 0, 8},
        {"c ^ b", 0, 64},
        {"b ^ c", 1, 32 | 0x20000},  // the exponent first: 10^0, its code stays
        {"SQRT(a+2)", 2, 0},
        {"SQRT(a-6)", 0, 8},
        {"INT(a*2e9)", 0, 8},
        {"RND(a/4)", 1, 0},
        {"a*a", 4, 0},
        {"(a+5)*95%", 6.65, 0},  // 7 * 95 / 100
        {"(c+1)*2", 2, 32},
        {"(b+5)*2", 0, 64},
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (const EvalCase& c : cases) {
            CExpression e;
            if (pass == 0) {
                ASSERT_EQ(Parse(e, c.formula), -1) << c.formula;
            } else {
                e.SetRecordTable(&Records());
                ASSERT_EQ(e.Parse(c.formula), -1) << c.formula;
            }
            for (int i = 0; i < 2; ++i) {
                double value = -1;
                EXPECT_EQ(e.Evaluate(value), c.result) << c.formula << " pass " << pass;
                EXPECT_EQ(value, c.value) << c.formula << " pass " << pass;
            }
        }
    }
}

TEST_F(ExpressionTest, NamesAndUsedFlagsComeInTheOrderOfEvaluation) {
    char names[32] = "";
    CExpression e;
    ASSERT_EQ(Parse(e, "x^y + z*2 + w", names, sizeof names), -1);
    double value = 0;
    EXPECT_EQ(e.Evaluate(value), 4);
    EXPECT_STREQ(names, "y,x,z,w");  // the exponent before its base
    EXPECT_EQ(e.LookupCount(), 4);

    CExpression f;
    f.SetRecordTable(&Records());
    f.SetNamesBuffer(names, sizeof names);
    names[0] = '\0';
    ASSERT_EQ(f.Parse("2^x * a + c - sin(y)"), -1);
    EXPECT_EQ(f.Evaluate(value), 4);
    EXPECT_STREQ(names, "x,y");
    EXPECT_EQ(f.LookupCount(), 4);
    EXPECT_EQ(used_, (std::vector<unsigned char>{1, 0, 0, 1}));  // a and c
}

// The name table's values are found once; a value set or removed after the parse is looked up
// again at the next evaluation.
TEST_F(ExpressionTest, ANameTableChangedAfterTheParseIsReadAgain) {
    char names[16] = "";
    CExpression e;
    ASSERT_EQ(Parse(e, "a+1", names, sizeof names), -1);
    double value = 0;
    EXPECT_EQ(e.Evaluate(value), 0);
    EXPECT_EQ(value, 3);
    static_cast<CNumericValue*>(map_.Find("a"))->SetValue(4);  // the same value, a new number
    EXPECT_EQ(e.Evaluate(value), 0);
    EXPECT_EQ(value, 5);
    Add("a", 5, true, false);  // replaced
    EXPECT_EQ(e.Evaluate(value), 0);
    EXPECT_EQ(value, 6);
    Add("a", 5, false, false);  // replaced by one that is not valid
    EXPECT_EQ(e.Evaluate(value), 32);
    EXPECT_EQ(value, 1);
    ASSERT_TRUE(map_.Erase("a"));
    EXPECT_EQ(e.Evaluate(value), 4);
    EXPECT_STREQ(names, "a");
    EXPECT_EQ(e.LookupCount(), 5);
}

// A square is the product x * x: the double nearest to the exact square of the double 22.111
// (22.111000000000000654² = 488.896321000000028908), 488.896321000000057211 rather than
// 488.896321000000000367, which the power function of the C library answers.
TEST_F(ExpressionTest, ASquareIsTheCorrectlyRoundedProduct) {
    Add("x", 22.111, true, false);
    CExpression e;
    ASSERT_EQ(Parse(e, "x^2"), -1);
    double value = 0;
    EXPECT_EQ(e.Evaluate(value), 0);
    EXPECT_EQ(value, 488.89632100000006);
}

// Of two operands that are not a number, a sum or difference carries the right one, a product
// the left one.
TEST_F(ExpressionTest, NotANumberOperandsComeThroughAsTheyDid) {
    auto nan = [](uint64_t bits) {
        double x;
        std::memcpy(&x, &bits, sizeof x);
        return x;
    };
    auto bits = [](double x) {
        uint64_t b;
        std::memcpy(&b, &x, sizeof b);
        return b;
    };
    Add("m", nan(0x7FF8000000000001), true, false);
    Add("n", nan(0xFFF8000000000002), true, false);
    const struct {
        const char* formula;
        uint64_t bits;
    } cases[] = {
        {"m + n", 0xFFF8000000000002}, {"m - n", 0xFFF8000000000002}, {"n - m", 0x7FF8000000000001},
        {"m * n", 0x7FF8000000000001}, {"n * m", 0xFFF8000000000002}, {"m / n", 0x7FF8000000000001},
        {"m - 1", 0x7FF8000000000001}, {"1 - n", 0xFFF8000000000002},
    };
    for (const auto& c : cases) {
        CExpression e;
        ASSERT_EQ(Parse(e, c.formula), -1) << c.formula;
        double value = 0;
        EXPECT_EQ(e.Evaluate(value), 0) << c.formula;
        EXPECT_EQ(bits(value), c.bits) << c.formula;
    }
}

TEST_F(ExpressionTest, TheLastFailingNodeSetsTheCode) {
    CExpression e;
    ASSERT_EQ(Parse(e, "LOG 0 + 1/0"), -1);
    double value = 0;
    EXPECT_EQ(e.Evaluate(value), 1);
    ASSERT_EQ(Parse(e, "1/0 + LOG 0"), -1);
    EXPECT_EQ(e.Evaluate(value), 8);
}

TEST_F(ExpressionTest, ParseErrorsStopAtTheirPosition) {
    const struct {
        const char* formula;
        int position;
    } cases[] = {
        {"|-3| + 1", 5},  // nothing is skipped after the closing bar
        {"2 3", 2},
        {"2+*3", 2},
        {"", 0},
        {"   ", 3},
        {"1.2.3", 3},
        {"SIN 30%", 5},   // set back two characters
        {"sin(30%)", 6},
        {"(1+2", 4},
        {"1 + )", 4},
        {"a_b", 1},
        {".", 0},
        {"2e", 1},
    };
    for (const auto& c : cases) {
        CExpression e;
        EXPECT_EQ(Parse(e, c.formula), c.position) << c.formula;
        double value = 5;
        EXPECT_EQ(e.Evaluate(value), -1) << c.formula;
        EXPECT_EQ(value, 0);
    }
}

TEST_F(ExpressionTest, UnresolvedNamesAreListedWhileTheyFit) {
    char names[16] = "junk";
    CExpression e;
    ASSERT_EQ(Parse(e, "x + x*yy", names, sizeof names), -1);
    names[0] = '\0';
    double value = 0;
    EXPECT_EQ(e.Evaluate(value), 4);
    EXPECT_STREQ(names, "x,x,yy");
    EXPECT_EQ(e.LookupCount(), 3);

    char small[3] = "";
    CExpression f;
    ASSERT_EQ(Parse(f, "x + x", small, sizeof small), -1);
    f.Evaluate(value);
    EXPECT_STREQ(small, "x");  // ",x" and the terminator no longer fit
}

TEST_F(ExpressionTest, WithoutATableANameIsAParseError) {
    char names[8] = "";
    CExpression e;
    e.SetNamesBuffer(names, sizeof names);
    EXPECT_EQ(e.Parse("x + 1"), 2);
    EXPECT_EQ(e.Code(), 4);
    EXPECT_EQ(e.LookupCount(), 1);
    EXPECT_STREQ(names, "x");
}

TEST_F(ExpressionTest, DeepFormulasAreRefusedNotOverflowed) {
    auto nested = [](int n) { return std::string(static_cast<size_t>(n), '(') + "1" + std::string(static_cast<size_t>(n), ')'); };
    auto chain = [](int n) {
        std::string s = "1";
        for (int i = 0; i < n; ++i) s += "+1";
        return s;
    };
    double value = 0;
    CExpression e;
    ASSERT_EQ(Parse(e, nested(CExpression::kMaxDepth).c_str()), -1);
    EXPECT_EQ(e.Evaluate(value), 0);
    EXPECT_EQ(value, 1);
    ASSERT_EQ(Parse(e, chain(500).c_str()), -1);
    EXPECT_EQ(e.Evaluate(value), 0);
    EXPECT_EQ(value, 501);

    // right-nested: every variable waits on the stack for the sum to its right
    std::string sum;
    for (int i = 0; i < 500; ++i) sum += "a+(";
    sum += "a" + std::string(500, ')');
    ASSERT_EQ(Parse(e, sum.c_str()), -1);
    EXPECT_EQ(e.Evaluate(value), 0);
    EXPECT_EQ(value, 1002);

    EXPECT_GE(Parse(e, nested(200000).c_str()), 0);
    EXPECT_GE(Parse(e, chain(200000).c_str()), 0);
    EXPECT_GE(Parse(e, std::string(200000, '-').append("1").c_str()), 0);
    EXPECT_GE(Parse(e, std::string(200000, '!').append("1").c_str()), 0);
}

}  // namespace
