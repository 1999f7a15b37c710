// Reinforcement texts: the stored checks of TEST_BETON_WapComb and TEST_BETON_Str2Diam (which do
// not depend on the code variant), and hand computations.
#include <string>
#include <vector>

#include "krbet_test.h"

namespace {

class Wapeningstekst : public krtest::Test {};

TEST_F(Wapeningstekst, OptellingVanCombinaties) {
    struct Rij {
        const char *eerste, *tweede, *som;
    };
    const Rij rijen[] = {
        {"2x12", "1x12", "3x12"},
        {"2x12", "1x16", "2x12+1x16"},
        {"2x12+1x12", "1x12", "4x12"},
        {"1x12", "2x12+1x12", "4x12"},
        {"1x12+1x16", "2x12+1x12", "4x12+1x16"},
        {"1x12+1x12", "2x12+1x16", "4x12+1x16"},
        {"2x12+1x16", "1x12", "3x12+1x16"},
        {"2x12+1x16", "1x16", "2x12+2x16"},
        {"1x16+2x12", "1x16", "2x12+2x16"},
        {"2x12", "1x16+1x12", "3x12+1x16"},
        {"2x12", "1x12+1x16", "3x12+1x16"},
        {"2x12+2x16", "1x12+1x16", "3x12+3x16"},
        {"1x16+2x12", "1x12+1x16", "3x12+2x16"},
        {"1x16+2x12", "1x16+1x12", "3x12+2x16"},
        {"2x12+2x16", "1x16+1x12", "3x12+3x16"},
    };
    for (const Rij& r : rijen) {
        SCOPED_TRACE(std::string(r.eerste) + " + " + r.tweede);
        WapComb a{}, b{}, som{}, verwacht{};
        EXPECT_EQ(KRBET_wapstr2WapComb(r.eerste, 2, 1000.0, 0.0, &a), 1);
        EXPECT_EQ(KRBET_wapstr2WapComb(r.tweede, 2, 1000.0, 0.0, &b), 1);
        EXPECT_EQ(KRBET_add_wapcomb2WapComb(&a, &b, 1000.0, &som), 1);
        EXPECT_EQ(KRBET_wapstr2WapComb(r.som, 2, 1000.0, 0.0, &verwacht), 1);
        EXPECT_EQ(KRBET_IsWapCombGelijk(&som, &verwacht), TRUE);
    }
}

TEST_F(Wapeningstekst, TekstNaarStaven) {
    struct Staaf {
        int index;
        double n, diam, nBundel;
        int32_t eBundel;
    };
    struct Rij {
        const char* tekst;
        int32_t soort, aantal;
        double A, s;
        std::vector<Staaf> staven;
    };
    const Rij rijen[] = {
        {"aaptest", 2, 0, 0, 0, {}},
        {"5+16", 2, 0, 0, 0, {}},
        {"0*5", 2, 1, 0, 0, {{0, 0, 5, 0, 0}}},
        {"6*0", 2, 1, 0, 0, {{0, 6, 0, 0, 0}}},
        {"5x16", 2, 1, 1005.3, 0, {{0, 5, 16, 0, 0}}},
        {"2x16 (2B) + 3x20 (4B)", 2, 2, 1345, 0, {{0, 2, 16, 2, 1}, {1, 3, 20, 4, 1}}},
        {"2x16 (1B) + 3x20 (1B)", 2, 2, 1345, 0, {{0, 2, 16, 1, 1}, {1, 3, 20, 1, 1}}},
        {"2x16 (1BV) + 3x20 (1BV)", 2, 2, 1345, 0, {{0, 2, 16, 1, 2}, {1, 3, 20, 1, 2}}},
        {"8-250", 3, 1, 40.2, 250, {{0, 0.8, 8, 0, 0}}},
        {"8-250 + 10-150", 3, 2, 144.9, 0, {{0, 0.8, 8, 0, 0}, {1, 1.3333333333333333, 10, 0, 0}}},
        {"201", 6, -1, 201, 0, {{0, 0, 0, 0, 0}}},
    };
    // One array for every check, as the suite keeps it: each call clears what an earlier one left.
    WAPGROEP groepen[10] = {};
    for (const Rij& r : rijen) {
        SCOPED_TRACE(r.tekst);
        double A = -1, s = -1;
        EXPECT_EQ(KRBET_str2diam(r.tekst, r.soort, 200.0, groepen, 10, 0.0, &A, &s), r.aantal);
        EXPECT_REL(A, r.A, 0.001);
        EXPECT_REL(s, r.s, 0.001);
        for (const Staaf& st : r.staven) {
            const WAPGROEP& g = groepen[st.index];
            EXPECT_REL(g.n, st.n, 0.001);
            EXPECT_REL(g.diam, st.diam, 0.001);
            EXPECT_REL(static_cast<double>(g.nBundel), st.nBundel, 0.001);
            EXPECT_EQ(g.eBundel, st.eBundel);
        }
    }
}

// Hand computation: "1x16 + 2x12" is 2 x 113.10 + 201.06 = 427.26 mm2, the groups in the text's order;
// a third diameter does not fit a combination, and a bare area is only read in kind 6.
TEST_F(Wapeningstekst, CombinatieUitTekst) {
    WapComb c{};
    ASSERT_EQ(KRBET_wapstr2WapComb("1x16 + 2x12", 2, 1000.0, 0.0, &c), 1);
    EXPECT_EQ(double(c.Groep[0].diam), 16.0);
    EXPECT_EQ(double(c.Groep[1].diam), 12.0);
    EXPECT_EQ(double(c.Groep[1].n), 2.0);
    EXPECT_NEAR(c.As, 427.2566, 0.0001);
    EXPECT_EQ(KRBET_wapstr2WapComb("2x12+1x16+1x20", 2, 1000.0, 0.0, &c), 0);
    EXPECT_EQ(c.As, 0.0);
    EXPECT_EQ(KRBET_wapstr2WapComb("201", 2, 1000.0, 0.0, &c), 0);
    EXPECT_EQ(KRBET_wapstr2WapComb("201", 6, 1000.0, 0.0, &c), 1);
    EXPECT_EQ(c.As, 201.0);
    // A slab text per metre: 8-150 gives 1000/150 bars of 8 mm, 335.1 mm2.
    ASSERT_EQ(KRBET_wapstr2WapComb("8-150", 3, 1000.0, 0.0, &c), 1);
    EXPECT_NEAR(c.As, 1000.0 / 150.0 * 50.26548, 0.0001);
    // Texts that are no reinforcement.
    const char* fouten[] = {"", "  ", "2x", "x12", "2x12+", "8-0", "2x16 (2X)", "2x16 (B)", nullptr};
    for (const char* fout : fouten)
        EXPECT_EQ(KRBET_wapstr2WapComb(fout, 2, 1000.0, 0.0, &c), 0) << (fout ? fout : "null");
}

// More groups than the array holds are refused, not written beyond it.
TEST_F(Wapeningstekst, TeVeelGroepen) {
    WAPGROEP groepen[2] = {};
    double A = -1, s = -1;
    EXPECT_EQ(KRBET_str2diam("1x8+1x10+1x12", 2, 200.0, groepen, 2, 0.0, &A, &s), 0);
    EXPECT_EQ(A, 0.0);
    EXPECT_EQ(double(groepen[1].diam), 0.0);
}

}  // namespace
