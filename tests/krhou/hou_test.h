// Shared parts of the timber-library tests: a fixture per code variant and the relative
// comparison of the stored cases (tolerance 0.001; results of type float compared in single
// precision).
#pragma once

#include <algorithm>
#include <cmath>

#include "krtest.h"
#include "plat_krhou.h"
#include "plat_krlib.h"

namespace houtest {

// With d the difference and m the larger magnitude: d <= tol m, where m is raised to tol when d
// is at most 1e-10.
template <class T>
bool Rel(T verwacht, T werkelijk, double tol) {
    const T d = verwacht > werkelijk ? verwacht - werkelijk : werkelijk - verwacht;
    double m = std::max(std::fabs(static_cast<double>(verwacht)), std::fabs(static_cast<double>(werkelijk)));
    if (d <= 1e-10 && m < tol) m = tol;
    return d <= std::fabs(tol * m);
}

constexpr double kTol = 0.001;

#define EXPECT_REL(verwacht, werkelijk) \
    EXPECT_PRED3(::houtest::Rel<double>, static_cast<double>(verwacht), static_cast<double>(werkelijk), houtest::kTol)
#define EXPECT_RELF(verwacht, werkelijk) \
    EXPECT_PRED3(::houtest::Rel<float>, static_cast<float>(verwacht), static_cast<float>(werkelijk), houtest::kTol)

// The stored shear cases (6.13): tau_d 5 against f_v,d 10 and against 0, formula 54008.
inline void ExpectAfschuivingsToets(void (*toets)(float, float, float*, int32_t*)) {
    const float rijen[][3] = {{5, 10, 0.5f}, {5, 0, 999}};
    for (const auto& r : rijen) {
        float uc = -1;
        int32_t formule = 0;
        toets(r[0], r[1], &uc, &formule);
        EXPECT_RELF(r[2], uc) << r[1];
        EXPECT_EQ(formule, 54008);
    }
}

// The library initialised with a code variant, as the timber suite runs it: the loads library
// (deflection limits) takes the same variant.
class Test : public krtest::Test {
protected:
    void Kies(int16_t variant) {
        KRLIB_SetNormLast(variant);
        info_ = {};
        info_.Size = sizeof info_;
        ASSERT_EQ(Init_Hout_Dlls(nullptr, variant, &info_), 1);
    }
    STR_HOUT_DLL_INFO info_{};
};

// The suite runs every case for the code variants 2 and 4.
class VariantTest : public Test, public ::testing::WithParamInterface<int16_t> {
protected:
    void SetUp() override {
        Test::SetUp();
        Kies(GetParam());
    }
};

}  // namespace houtest
