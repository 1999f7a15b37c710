// The exports of the formula library: status words, used flags, result texts and fill-in.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "lmfrm.h"

namespace {

FORMUL_VARIABELE Var(const char* name, double value, int valid = 1, int percentage = 0) {
    FORMUL_VARIABELE v{};
    std::strncpy(v.name, name, sizeof v.name);
    v.value = value;
    v.valid = valid;
    v.used = 7;  // the library must overwrite it
    v.percentage = percentage;
    return v;
}

FORMUL_VARIABELE_LANG LongVar(const std::string& name, double value, int percentage = 0) {
    FORMUL_VARIABELE_LANG v{};
    std::strncpy(v.name, name.c_str(), sizeof v.name);
    v.value = value;
    v.valid = 1;
    v.used = 7;
    v.percentage = percentage;
    return v;
}

TEST(FormulEvaluatorEx, StatusValueAndUsedFlags) {
    std::vector<FORMUL_VARIABELE> vars = {Var("a", 2), Var("b", 10, 1, 1), Var("c", 5, 0)};
    int32_t status = -1;
    char names[32] = "junk";

    EXPECT_DOUBLE_EQ(QN_FormulEvaluatorEx("a + b", &status, vars.data(), 3, names, sizeof names), 2.2);
    EXPECT_EQ(status, 0x10000);
    EXPECT_EQ(vars[0].used, 1);
    EXPECT_EQ(vars[1].used, 1);
    EXPECT_EQ(vars[2].used, 0);
    EXPECT_STREQ(names, "");

    EXPECT_DOUBLE_EQ(QN_FormulEvaluatorEx("a * 3", &status, vars.data(), 3, nullptr, 0), 6);
    EXPECT_EQ(vars[1].used, 0);

    EXPECT_EQ(QN_FormulEvaluatorEx("c + 1", &status, vars.data(), 3, nullptr, 0), 0);
    EXPECT_EQ(status, 32 | 0x10000);
    EXPECT_EQ(vars[2].used, 1);

    EXPECT_DOUBLE_EQ(QN_FormulEvaluatorEx("b * 2", &status, vars.data(), 3, nullptr, 0), 20);
    EXPECT_EQ(status, 0x20000 | 0x10000);

    EXPECT_EQ(QN_FormulEvaluatorEx("5 / 0", &status, vars.data(), 3, nullptr, 0), 0);  // value only without code
    EXPECT_EQ(status, 1);

    EXPECT_EQ(QN_FormulEvaluatorEx("a + q*q", &status, vars.data(), 3, names, sizeof names), 0);
    EXPECT_EQ(status, 4 | 0x10000);
    EXPECT_STREQ(names, "q,q");

    // With a table of no records every name is unresolved, but no parse error.
    EXPECT_EQ(QN_FormulEvaluatorEx("a", &status, vars.data(), 0, names, sizeof names), 0);
    EXPECT_EQ(status, 4 | 0x10000);
}

TEST(FormulEvaluatorEx, TheSameRecordsChangedBetweenCallsAreReadAsTheyAreNow) {
    std::vector<FORMUL_VARIABELE> vars = {Var("a", 2), Var("b", 3)};
    int32_t status = -1;
    EXPECT_DOUBLE_EQ(QN_FormulEvaluatorEx("a * b", &status, vars.data(), 2, nullptr, 0), 6.0);
    vars[1].value = 4;  // a new value: 2 x 4
    EXPECT_DOUBLE_EQ(QN_FormulEvaluatorEx("a * b", &status, vars.data(), 2, nullptr, 0), 8.0);
    std::strncpy(vars[1].name, "c", sizeof vars[1].name);  // renamed in place: b is unknown now
    EXPECT_DOUBLE_EQ(QN_FormulEvaluatorEx("a * b", &status, vars.data(), 2, nullptr, 0), 0.0);
    EXPECT_EQ(status & FRM_STATUS_CODE_MASK, FRM_CODE_UNKNOWN_NAME);
    EXPECT_DOUBLE_EQ(QN_FormulEvaluatorEx("a * c", &status, vars.data(), 2, nullptr, 0), 8.0);
    vars[0].valid = 0;
    QN_FormulEvaluatorEx("a * c", &status, vars.data(), 2, nullptr, 0);
    EXPECT_EQ(status & FRM_STATUS_CODE_MASK, FRM_CODE_NOT_VALID);
    // one record fewer: c is not in the table
    vars[0].valid = 1;
    EXPECT_DOUBLE_EQ(QN_FormulEvaluatorEx("a + 1", &status, vars.data(), 1, nullptr, 0), 3.0);
    QN_FormulEvaluatorEx("c", &status, vars.data(), 1, nullptr, 0);
    EXPECT_EQ(status & FRM_STATUS_CODE_MASK, FRM_CODE_UNKNOWN_NAME);
}

TEST(FormulEvaluatorEx, ALaterRecordOfTheSameNameWinsAndOnlyItLearnsItWasUsed) {
    std::vector<FORMUL_VARIABELE> vars = {Var("a", 1), Var("a", 5), Var("b", 2)};
    int32_t status = -1;
    for (int i = 0; i < 2; ++i) {  // the second call finds the table as it was
        EXPECT_DOUBLE_EQ(QN_FormulEvaluatorEx("a", &status, vars.data(), 3, nullptr, 0), 5.0);
        EXPECT_EQ(vars[0].used, 7);  // an earlier record of the name is not written
        EXPECT_EQ(vars[1].used, 1);
        EXPECT_EQ(vars[2].used, 0);
    }
}

// A table that grows behind the records of the last call, as the weight calculation's codes do:
// the added names are found, a later one of an existing name replaces it, and a table made
// shorter again forgets the added names.
TEST(FormulEvaluatorEx, RecordsAddedBehindTheTableAreFoundAndALaterNameWins) {
    std::vector<FORMUL_VARIABELE> vars = {Var("a", 1), Var("b", 2), Var("a", 10), Var("c", 4)};
    int32_t status = -1;
    EXPECT_DOUBLE_EQ(QN_FormulEvaluatorEx("a + b", &status, vars.data(), 2, nullptr, 0), 3.0);  // 1 + 2
    // a of 10 behind: 10 + 2; only the last a learns it was used
    EXPECT_DOUBLE_EQ(QN_FormulEvaluatorEx("a + b", &status, vars.data(), 3, nullptr, 0), 12.0);
    EXPECT_EQ(vars[0].used, 1);  // written by the first call, not by this one
    vars[0].used = 7;
    EXPECT_DOUBLE_EQ(QN_FormulEvaluatorEx("a * c", &status, vars.data(), 4, nullptr, 0), 40.0);  // 10 x 4
    EXPECT_EQ(vars[0].used, 7);
    EXPECT_EQ(vars[1].used, 0);
    EXPECT_EQ(vars[2].used, 1);
    EXPECT_EQ(vars[3].used, 1);
    // shorter again: a is the first record's, c unknown
    EXPECT_DOUBLE_EQ(QN_FormulEvaluatorEx("a + b", &status, vars.data(), 2, nullptr, 0), 3.0);
    QN_FormulEvaluatorEx("c", &status, vars.data(), 2, nullptr, 0);
    EXPECT_EQ(status & FRM_STATUS_CODE_MASK, FRM_CODE_UNKNOWN_NAME);
    // grown again after a record before the end was renamed in place: b is d now
    std::strncpy(vars[1].name, "d", sizeof vars[1].name);
    EXPECT_DOUBLE_EQ(QN_FormulEvaluatorEx("d + c", &status, vars.data(), 4, nullptr, 0), 6.0);  // 2 + 4
    QN_FormulEvaluatorEx("b", &status, vars.data(), 4, nullptr, 0);
    EXPECT_EQ(status & FRM_STATUS_CODE_MASK, FRM_CODE_UNKNOWN_NAME);
}

// Each call starts empty: no buffer, record or code of an earlier call is used again.
TEST(FormulEvaluatorEx, ACallKeepsNothingOfTheCallBefore) {
    std::vector<FORMUL_VARIABELE> vars = {Var("a", 2)};
    int32_t status = -1;
    char names[16] = "";
    EXPECT_EQ(QN_FormulEvaluatorEx("x + 1", &status, vars.data(), 1, names, sizeof names), 0.0);
    EXPECT_EQ(status, 4 | 0x10000);
    EXPECT_STREQ(names, "x");
    // Without a buffer the unknown name goes nowhere; without records any name is a parse error.
    EXPECT_EQ(QN_FormulEvaluatorEx("y + a", &status, vars.data(), 1, nullptr, 0), 0.0);
    EXPECT_EQ(status, 4 | 0x10000);
    EXPECT_STREQ(names, "x");
    EXPECT_EQ(QN_FormulEvaluatorEx("a * 3", &status, nullptr, 0, nullptr, 0), 0.0);
    EXPECT_EQ(status, (2 + 1) | 0x10000000 | 0x10000);  // stopped after the name and its blank
    EXPECT_EQ(QN_FormulEvaluatorEx("2 * 3", &status, nullptr, 0, nullptr, 0), 6.0);
    EXPECT_EQ(status, 0);
}

TEST(FormulEvaluatorEx, ParseErrors) {
    int32_t status = 0;
    std::vector<FORMUL_VARIABELE> vars = {Var("a", 2)};
    EXPECT_EQ(QN_FormulEvaluatorEx("2 +", &status, nullptr, 0, nullptr, 0), 0);
    EXPECT_EQ(status, (3 + 1) | 0x10000000);
    EXPECT_EQ(QN_FormulEvaluatorEx("x + 1", &status, nullptr, 0, nullptr, 0), 0);
    EXPECT_EQ(status, 3 | 0x10000000 | 0x10000);
    // Position 0 stays distinct from a valid result.
    EXPECT_EQ(QN_FormulEvaluatorEx("", &status, vars.data(), 1, nullptr, 0), 0);
    EXPECT_EQ(status, 1 | 0x10000000);
    EXPECT_EQ(vars[0].used, 0);
    EXPECT_EQ(QN_FormulEvaluatorEx(nullptr, &status, nullptr, 0, nullptr, 0), 0);
    EXPECT_EQ(status, 1 | 0x10000000);
}

TEST(FormulEvaluatorEx, RecordNamesAreReadWithinTheirField) {
    // A later record with the same name replaces the earlier one, which keeps its used field.
    std::vector<FORMUL_VARIABELE> vars = {Var("a", 1), Var("a", 4)};
    int32_t status = 0;
    EXPECT_EQ(QN_FormulEvaluatorEx("a", &status, vars.data(), 2, nullptr, 0), 4);
    EXPECT_EQ(vars[0].used, 7);
    EXPECT_EQ(vars[1].used, 1);

    // A name that fills all 16 bytes has no terminator.
    FORMUL_VARIABELE full = Var("", 3);
    std::memcpy(full.name, "abcdefghijklmnop", 16);
    EXPECT_EQ(QN_FormulEvaluatorEx("abcdefghijklmnop*2", &status, &full, 1, nullptr, 0), 6);
    EXPECT_EQ(status, 0x10000);
}

TEST(FormulEvaluatorExLong, LongNamesAndTheFilter) {
    const std::string longName = "verdiepingshoogteVanDeBovensteBouwlaagInMeters";
    std::vector<FORMUL_VARIABELE_LANG> vars = {LongVar(longName, 3), LongVar("z", 1)};
    int32_t status = 0;
    EXPECT_DOUBLE_EQ(QN_FormulEvaluatorExLong((longName + " * 2").c_str(), &status, vars.data(), 2, nullptr, 0, 1), 6);
    EXPECT_EQ(status, 0x10000);
    EXPECT_EQ(vars[0].used, 1);
    EXPECT_EQ(vars[1].used, 7);  // left out by the filter
    EXPECT_DOUBLE_EQ(QN_FormulEvaluatorExLong("2", &status, vars.data(), 2, nullptr, 0, 0), 2);
    EXPECT_EQ(vars[1].used, 0);
}

TEST(FormulEvaluator, ResultTexts) {
    const struct {
        const char* formula;
        const char* text;
        double value;
    } cases[] = {
        {"2+2", "0", 4},
        {"10% + 200", "0", 0},  // code 64 does not change the value
        {"1/0", "-32001", 0},
        {"LOG -1", "-1", 0},
        {"2+*3", "-2", 0},
        {"a + 1", "-2", 0},     // no table: a name is a parse error
        {"", "-32000", 0},      // a parse error at the start is not the valid text 0
        {"*3", "-32000", 0},
    };
    for (const auto& c : cases) {
        char text[16] = "junk";
        EXPECT_DOUBLE_EQ(QN_FormulEvaluator(c.formula, text, sizeof text), c.value) << c.formula;
        EXPECT_STREQ(text, c.text) << c.formula;
    }
    char tiny[3] = "xx";
    QN_FormulEvaluator("1/0", tiny, sizeof tiny);
    EXPECT_STREQ(tiny, "-3");
}

struct FillResult {
    int32_t result;
    int32_t status;
    std::string text;
};

FillResult Fill(const char* formula, std::vector<FORMUL_VARIABELE>& vars, int size = 64) {
    std::vector<char> out(static_cast<size_t>(size) + 8, 'X');
    int32_t status = 0;
    int32_t r = QN_FormulInvullen(formula, &status, vars.data(), static_cast<int32_t>(vars.size()), out.data(), size);
    for (size_t i = static_cast<size_t>(size); i < out.size(); ++i) EXPECT_EQ(out[i], 'X') << "written past the size";
    EXPECT_EQ(std::memchr(out.data(), '\0', static_cast<size_t>(size)) != nullptr, size > 0) << "not terminated";
    return {r, status, size > 0 ? std::string(out.data()) : std::string()};
}

TEST(FormulInvullen, FillsValuesKeepsFunctionNamesAndFlagsTheRest) {
    std::vector<FORMUL_VARIABELE> vars = {Var("a", 5), Var("b", 30), Var("d", 1, 0), Var("p", 10, 1, 1),
                                          Var("x_1", 2.5)};
    const struct {
        const char* formula;
        const char* text;
        int32_t result;
        int32_t status;
    } cases[] = {
        {"2*a+sin(b)", "2*5+sin(30)", 1, 0},
        {"a*(b+c)", "5*(30+c)", 0, 4},
        {"((a)+b)", "((5)+30)", 1, 0},
        {"sqrt(a*(b))-a", "sqrt(5*(30))-5", 1, 0},
        {"d+a", "d+5", 0, 0x20},
        {"(a", "(5", 0, 0},          // group not closed
        {"a(b)", "a(30)", 1, 0},     // a name directly before ( stays as written
        {"p*2", "10%*2", 1, 0},
        {"x_1 + 1,5", "2.5 + 1,5", 1, 0},
        {"_a", "_5", 1, 0},
        {"", "", 1, 0},
    };
    for (const auto& c : cases) {
        FillResult r = Fill(c.formula, vars);
        EXPECT_EQ(r.text, c.text) << c.formula;
        EXPECT_EQ(r.result, c.result) << c.formula;
        EXPECT_EQ(r.status, c.status) << c.formula;
    }
    Fill("a+d", vars);
    EXPECT_EQ(vars[0].used, 1);
    EXPECT_EQ(vars[1].used, 0);
    EXPECT_EQ(vars[2].used, 1);  // not valid, but referred to
}

TEST(FormulInvullen, NumberTexts) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {12.3456, "12.35"}, {3.14159, "3.142"}, {5, "5"},         {0.0123, "0.0123"}, {1234.6, "1235"},
        {0, "0"},           {-2.5, "-2.5"},     {0.5, "0.5"},      {99.99, "100"},   {1e-12, "0"},
        {2e20, "200000000000000000000"},
    };
    for (const auto& c : cases) {
        std::vector<FORMUL_VARIABELE> vars = {Var("a", c.value)};
        EXPECT_EQ(Fill("a", vars).text, c.text) << c.value;
    }
}

TEST(FormulInvullen, OutputSize) {
    std::vector<FORMUL_VARIABELE> vars = {Var("a", 1), Var("b", 2), Var("c", 3)};
    FillResult r = Fill("a+b+c", vars, 0);
    EXPECT_EQ(r.status, 16);
    EXPECT_EQ(r.result, 0);
    r = Fill("a+b+c", vars, 5);
    EXPECT_EQ(r.text, "1+2+");
    EXPECT_EQ(r.status, 0x10);
    EXPECT_EQ(r.result, 0);
    r = Fill("a+b+c", vars, 6);
    EXPECT_EQ(r.text, "1+2+3");
    EXPECT_EQ(r.result, 1);
    // A copied character must leave room for the terminator as well.
    r = Fill("a+12", vars, 4);
    EXPECT_EQ(r.text, "1+1");
    EXPECT_EQ(r.status, 0x10);
    EXPECT_EQ(r.result, 0);
}

TEST(FormulInvullenLong, NamesLongerThanThirtyOneCharacters) {
    const std::string name(60, 'h');
    std::vector<FORMUL_VARIABELE_LANG> vars = {LongVar(name, 2.75), LongVar(name + "x", 9)};
    std::string formula = "2*" + name + "+" + name + "x";
    char out[64];
    int32_t status = 0;
    EXPECT_EQ(QN_FormulInvullenLong(formula.c_str(), &status, vars.data(), 2, out, sizeof out), 1);
    EXPECT_STREQ(out, "2*2.75+9");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(vars[0].used, 1);
    EXPECT_EQ(vars[1].used, 1);
}

TEST(LmfrmShell, Versions) {
    EXPECT_FLOAT_EQ(Rel_Info_LMFRM(), 10.72f);
    EXPECT_EQ(LMFRM_MSVS_CheckVersie(), 17);
}

}  // namespace
