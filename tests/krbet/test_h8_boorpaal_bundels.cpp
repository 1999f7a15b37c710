// Bored piles and bundles: the stored cases of TEST_BETON_diversen_2, TEST_KRBET_Boorpaal and
// TEST_KRBET_Bundels.
#include "test_h8_suite.h"

namespace krbet_suite {

// The result is 1 only when both arguments are 1; the rows cover all four combinations of 0 and 1,
// whatever the code.
bool TEST_BETON_diversen_2(Telling& t) {
    bool r = true;
    const int32_t c[][3] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 1}};
    for (const auto& k : c) r &= t.Geval(EN1536_7_1_5(k[0], k[1]) == k[2], Wat("EN1536_7_1_5", k[0], k[1]));
    return r;
}

// Under KRBET_NT_TGB this returns before the first Geval, so no case is counted. Otherwise 12
// cases run: 5 for the permission, 5 for the combined function, 1 for the minimum alone and 1 for
// the head length.
bool TEST_KRBET_Boorpaal(Telling& t) {
    const int16_t norm = KRLIB_GetNormBeton();
    if (norm == KRBET_NT_TGB) return true;
    // 0.003 and 0.005 x pi 500^2 / 4 = 589.0 and 981.7 mm2.
    const double kAmin[] = {0, 0, 589.0, 981.7, 981.7};
    // The code number is itself the index, so the range test has to come first; a code outside 0
    // to 4 expects 0.
    const double Amin = norm >= 0 && norm <= 4 ? kAmin[norm] : 0.0;
    const double dmin = norm == KRBET_NT_EC_NL ? 12 : 16;
    bool r = true;
    // Only compression without moment or required area may stay unreinforced.
    const double rij[][4] = {{-40000, 0, 0, 1}, {-40000, 10000000, 0, 0}, {-40000, 0, 100, 0}, {40000, 0, 0, 0}, {0, 0, 0, 0}};
    for (const auto& c : rij)
        r &= t.Geval(KRBET_IsOngewapendToegestaanBijBoorpaal(500, c[0], c[1], &c[2], KRBET_JA) == int32_t(c[3]),
                     Wat("IsOngewapendToegestaan", c[0], c[1], c[2]));
    // The same rows and flag serve both functions, so the combined one has to agree with the
    // permission: the first row expects 0 in all four outputs, the others expect toepassen 1,
    // Amin, dmin and n = 8.
    for (const auto& c : rij) {
        const bool ongewapend = c[3] == 1;
        // -1 is never an expected output, so a value the call leaves unwritten fails the case.
        int32_t toepassen = -1, n = -1;
        double A = -1, d = -1;
        const double Aben = c[2];
        KRBET_BepaalMinimaleWapeningBoorpaalOfOngewapend(500, c[0], c[1], 16, &Aben, KRBET_JA, &toepassen, &A, &d, &n);
        r &= t.Geval(toepassen == (ongewapend ? 0 : 1) && Rel(ongewapend ? 0 : Amin, A) &&
                         Rel(ongewapend ? 0 : dmin, d) && n == (ongewapend ? 0 : 8),
                     Wat("MinimaleWapeningBoorpaalOfOngewapend", c[0], c[1], c[2]));
    }
    double A = 0, d = 0;
    int32_t n = 0;
    KRBET_BepaalMinimaleWapeningBoorpaal(500, 16, &A, &d, &n);
    r &= t.Geval(Rel(Amin, A) && Rel(dmin, d) && n == 8, "MinimaleWapeningBoorpaal");
    r &= t.Geval(Rel(2.0, KRBET_BepaalMinimaleLengteKopWapeningBoorpaal()), "MinimaleLengteKopWapening");
    return r;
}

bool TEST_KRBET_Bundels(Telling& t) {
    bool r = true;
    for (const BundelGeval& c : kBundelGevallen)
        r &= t.Geval(Rel(c.verwacht, KRBET_BepaalFictieveKenmiddellijnBijBundels(c.phi, c.n, c.vert)),
                     Wat("FictieveKenmiddellijnBijBundels", c.phi, c.n, c.vert));
    // The layout cases run only under the Dutch annex and count in the same tally and result.
    if (KRLIB_GetNormBeton() == KRBET_NT_EC_NL) r &= TEST_KRBET_Bundels_Indeling(t);
    return r;
}

namespace {

TEST_P(Suite, BETON_diversen_2) { Draai(TEST_BETON_diversen_2, 4, 4); }
TEST_P(Suite, KRBET_Boorpaal) { Draai(TEST_KRBET_Boorpaal, 12, 12); }
TEST_P(Suite, KRBET_Bundels) { Draai(TEST_KRBET_Bundels, 12, 12); }

// A pile of diameter 0 gets no reinforcement and the refusal; a null required area counts as 0.
TEST_P(Suite, BoorpaalRanden) {
    double A = -1, d = -1;
    int32_t n = -1;
    EXPECT_EQ(KRBET_BepaalMinimaleWapeningBoorpaal(0, 16, &A, &d, &n), KRBET_NOT_OK);
    EXPECT_EQ(A + d + n, 0.0);
    // A force of -1 already counts as compression. The last argument must be KRBET_JA as well: the
    // stored rows pass only that value, so the refusal through KRBET_NEE is covered here.
    EXPECT_EQ(KRBET_IsOngewapendToegestaanBijBoorpaal(500, -1, 0, nullptr, KRBET_JA), KRBET_JA);
    EXPECT_EQ(KRBET_IsOngewapendToegestaanBijBoorpaal(500, -1, 0, nullptr, KRBET_NEE), KRBET_NEE);
}

}  // namespace
}  // namespace krbet_suite
