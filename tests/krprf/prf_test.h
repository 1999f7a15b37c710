// Shared parts of the profile-library tests: the fixture and the relative comparison that the
// stored cases use.
#pragma once

#include <cmath>
#include <cstring>
#include <string>

#include "krtest.h"
#include "plat_krprf.h"

namespace prftest {

// Relative agreement: with d the difference and m the larger magnitude, d <= tol m; when d is at
// most 1e-10, m is first raised to tol.
inline bool Rel(double verwacht, double werkelijk, double tol) {
    double d = std::fabs(verwacht - werkelijk), m = std::max(std::fabs(verwacht), std::fabs(werkelijk));
    if (d <= 1e-10 && m < tol) m = tol;
    return d <= std::fabs(tol * m);
}
inline bool RelF(float verwacht, float werkelijk, double tol) {
    float d = std::fabs(verwacht - werkelijk);
    double m = std::max(std::fabs(verwacht), std::fabs(werkelijk));
    if (d <= 1e-10 && m < tol) m = tol;
    return d <= std::fabs(tol * m);
}

#define EXPECT_REL(verwacht, werkelijk, tol) \
    EXPECT_PRED3(::prftest::Rel, static_cast<double>(verwacht), static_cast<double>(werkelijk), tol)
#define EXPECT_RELF(verwacht, werkelijk, tol) \
    EXPECT_PRED3(::prftest::RelF, static_cast<float>(verwacht), static_cast<float>(werkelijk), tol)

class Test : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        krprf::ResetForTests();
    }
    void TearDown() override {
        krprf::ResetForTests();
        krtest::Test::TearDown();
    }
};

// The extra-data record as the stored cases build it.
inline STRUCTPROFIELEXTRA Extra(int16_t vormType = -1) {
    STRUCTPROFIELEXTRA x;
    std::memset(static_cast<void*>(&x), 0, sizeof x);
    x.m_e2ProfielVormType = vormType;
    x.KP_Dividared.dLasdikteLijfBoven = 4, x.KP_Dividared.dLasdikteLijfOnder = 5;
    x.KP_Dividared.dLasdikteSchotBoven = 5, x.KP_Dividared.dLasdikteSchotOnder = 6;
    x.KP_Dividared.dLasdikteSchotZijkant = 15;
    x.DeltaBeam = STRUCTPROFIELEXTRA_DELTABEAM();
    return x;
}

}  // namespace prftest
