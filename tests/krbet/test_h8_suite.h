// The stored cases of the concrete suite as suite functions: each runs its cases under the active
// code variant, counts every case as OK or FAIL (a failed case is also a test failure) and returns
// true when all of them held. The order test runs them in the suite's order; each suite also has
// its own test under the variants 2 and 4.
#pragma once

#include <string>

#include "krbet_test.h"

namespace krbet_suite {

// The counts of a run: one case is one call of a tested function with its comparisons.
struct Telling {
    int ok = 0;
    int fail = 0;

    // Counts one case; a failed case is reported with its description.
    bool Geval(bool gelukt, const std::string& wat) {
        if (gelukt) {
            ++ok;
        } else {
            ++fail;
            ADD_FAILURE() << "case failed: " << wat;
        }
        return gelukt;
    }
    // A check that the suite makes without counting it as a case.
    bool Controle(bool gelukt, const std::string& wat) {
        if (!gelukt) ADD_FAILURE() << "check failed: " << wat;
        return gelukt;
    }
    int Totaal() const { return ok + fail; }
};

using SuiteFunctie = bool (*)(Telling&);

inline bool Rel(double verwacht, double werkelijk, double tol = 0.001) {
    return krbet_test::GelijkRel(verwacht, werkelijk, tol);
}

// Text of a case: its function and inputs, for the failure message.
template <class... T>
std::string Wat(const char* functie, T... waarden) {
    std::string s = functie;
    ((s += " " + std::to_string(waarden)), ...);
    return s;
}

// The equivalent diameters of bundles of one diameter (8.14) that two suites check: phi sqrt(n)
// with n counted up to 3, or 4 for vertical bars in compression and laps: 10 sqrt(2) = 14.14,
// 10 sqrt(3) = 17.32, 35 sqrt(2) = 49.5, 35 sqrt(3) = 60.6 -> 55.
struct BundelGeval {
    double phi;
    int32_t n, vert;
    double verwacht;
};
inline const BundelGeval kBundelGevallen[] = {
    {10, 1, 0, 10},    {10, 1, 1, 10},    {10, 2, 0, 14.14}, {10, 2, 1, 14.14}, {10, 3, 0, 17.32}, {10, 3, 1, 17.32},
    {10, 4, 0, 17.32}, {10, 4, 1, 20},    {10, 5, 0, 17.32}, {10, 5, 1, 20},    {35, 2, 0, 49.5},  {35, 3, 0, 55}};

// The suite functions of these sources, in the suite's order.
bool TEST_EN2_8(Telling& t);
bool TEST_EN2_9(Telling& t);
bool TEST_EN2_10(Telling& t);
bool TEST_EN2_11(Telling& t);
bool TEST_EN2_12(Telling& t);
bool TEST_EN2_Bijlagen(Telling& t);
bool TEST_EN2_P12(Telling& t);
bool TEST_BETON_diversen_2(Telling& t);
bool TEST_KRBET_Hulpfuncties(Telling& t);
bool TEST_KRBET_Brand(Telling& t);
bool TEST_KRBET_Boorpaal(Telling& t);
bool TEST_KRBET_Bundels(Telling& t);
// The bundle arrangements from reinforcement texts (Dutch annex only); checks, not counted cases.
bool TEST_KRBET_Bundels_Indeling(Telling& t);

// The test of one suite function under a code variant: every case passes, the function returns
// true and runs the number of cases the variant asks (n2 under variant 2, n4 under 4).
class Suite : public krbet_test::Variant {
protected:
    void Draai(SuiteFunctie f, int n2, int n4) {
        Telling t;
        EXPECT_TRUE(f(t));
        EXPECT_EQ(t.fail, 0);
        EXPECT_EQ(t.Totaal(), Norm() == KRBET_NT_EC_NL ? n2 : n4);
    }
};

}  // namespace krbet_suite
