// Parser and evaluation of the expression tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Expression.h"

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
        map_[name] = std::move(v);
    }
    // Parses with the table; -1 on success.
    int Parse(CExpression& e, const char* text, char* names = nullptr, int size = 0) {
        e.SetVariables(&map_);
        e.SetNamesBuffer(names, size);
        return e.Parse(text);
    }
    CValueMap map_;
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

    EXPECT_GE(Parse(e, nested(200000).c_str()), 0);
    EXPECT_GE(Parse(e, chain(200000).c_str()), 0);
    EXPECT_GE(Parse(e, std::string(200000, '-').append("1").c_str()), 0);
    EXPECT_GE(Parse(e, std::string(200000, '!').append("1").c_str()), 0);
}

}  // namespace
