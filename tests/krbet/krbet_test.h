// Test support of the concrete library: the relative comparison of the self-test cases and a
// fixture that runs under one code variant.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "krtest.h"
#include "plat_krbet.h"

namespace krbet_test {

// The relative comparison of the stored cases: |e - a| <= tol max(|e|, |a|), where values that
// differ by at most 1e-10 compare against max(|e|, |a|, tol).
inline bool GelijkRel(double expected, double actual, double tol) {
    const double d = std::fabs(expected - actual);
    double m = std::max(std::fabs(expected), std::fabs(actual));
    if (d <= 1e-10) m = std::max(m, tol);
    return d <= std::fabs(tol * m);
}

// The values are copied first: fields of the 4-byte packed records may not be bound to references.
#define EXPECT_REL(actual, expected, tol) \
    EXPECT_PRED3(::krbet_test::GelijkRel, double(expected), double(actual), double(tol)) << #actual

// Runs a test under the code variant of its parameter.
class Variant : public krtest::Test, public ::testing::WithParamInterface<int16_t> {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        KRLIB_SetNormBeton(GetParam());
    }
    int16_t Norm() const { return GetParam(); }
};

struct KwaliteitRij {
    const char* tekst;
    double eerste, tweede;
    int32_t rc;
};

// The thirteen grade texts of TEST_EN2_3_Betonkwaliteit and TEST_KRBET_Betonkwaliteit.
inline const KwaliteitRij kKwaliteitTeksten[] = {
    {"C5/10", 5, 10, 1},     {"C25/30", 25, 30, 1},   {"C25/35", 25, 35, 1}, {"C60/70", 60, 70, 1},
    {"C90/105", 90, 105, 1}, {"C200/255", 200, 255, 1}, {"LC30/33", 30, 33, 1}, {"LC80/88", 80, 88, 1},
    {"B25", 0, 0, 0},        {"25", 0, 0, 0},         {"C25x35", 25, 35, 1}, {"S25/35", 0, 0, 0},
    {"B25/35", 0, 0, 0},
};

// Checks a grade-text reader against the thirteen texts.
inline void ToetsKwaliteitTeksten(int32_t (*lees)(const char*, double*, double*)) {
    for (const KwaliteitRij& r : kKwaliteitTeksten) {
        double a = -1, b = -1;
        EXPECT_EQ(lees(r.tekst, &a, &b), r.rc) << r.tekst;
        EXPECT_REL(a, r.eerste, 0.001);
        EXPECT_REL(b, r.tweede, 0.001);
    }
}

inline std::string VariantNaam(const ::testing::TestParamInfo<int16_t>& info) {
    return "Norm" + std::to_string(info.param);
}

}  // namespace krbet_test
