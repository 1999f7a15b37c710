// Restraint texts under hostile input: spacings so small that their parts could not be held,
// counts beyond the part array, and a fork-length fallback against a tiny spacing.
#include <chrono>
#include <cstring>
#include <vector>

#include "StlKipSteunen.h"
#include "stl_staaf.h"
#include "stl_test.h"

namespace {

class KipSteunenVijandigTest : public stltest::StlTest {};

struct Uit {
    int32_t resultaat = 0, fout = 0, keuze = 0, mode = 0;
    int16_t n = 0;
};

// Reads the text into a room of `aantal` lengths followed by guards that must stay untouched.
Uit Lees(const char* tekst, const char* ander, float L, int aantal, bool* bewaakt) {
    std::vector<float> uit(static_cast<size_t>(aantal) + 8, -7.0f);
    Uit u;
    u.resultaat = KRSTL_GetKipSteunAfst(tekst, ander, L, L, 1, 1, uit.data(), aantal, &u.n, &u.keuze, &u.mode, &u.fout);
    *bewaakt = true;
    for (size_t i = static_cast<size_t>(aantal); i < uit.size(); ++i) *bewaakt = *bewaakt && uit[i] == -7.0f;
    return u;
}

TEST_F(KipSteunenVijandigTest, TinySpacingsAreRefusedAsTooManyParts) {
    // For L = 6 m a spacing s gives ceil(6/s + 0.999) parts: 0,0001 gives 60001, 1e-8 gives 6e8 and
    // 1e-12 gives 6e12 (beyond every int); the limit is 50 parts, so each is -2 with one part L.
    for (const char* tekst : {"LST=0,0001", "LST=0.00000001", "LST=0.000000000001"}) {
        bool bewaakt = false;
        const auto begin = std::chrono::steady_clock::now();
        const Uit u = Lees(tekst, "", 6.0f, 50, &bewaakt);
        EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(2)) << tekst;
        EXPECT_EQ(u.resultaat, 0) << tekst;
        EXPECT_EQ(u.fout, KIPSTEUN_FOUT_TE_VEEL) << tekst;
        EXPECT_EQ(u.n, 1) << tekst;
        EXPECT_TRUE(bewaakt) << tekst;
    }
    // The same spacing as the other flange's text: its parts are not built either; a list of
    // three parts against 60001 positions of the other flange is -2.
    bool bewaakt = false;
    const Uit u = Lees("2;2;2", "LST=0,0001", 6.0f, 50, &bewaakt);
    EXPECT_EQ(u.resultaat, 0);
    EXPECT_EQ(u.fout, KIPSTEUN_FOUT_TE_VEEL);
}

// A text the parser cannot read ("abc", "2;abc") was a flange without restraints and no message:
// it holds no length (message 97), so that the member is refused, not checked unrestrained.
TEST_F(KipSteunenVijandigTest, AnUnreadableTextIsAMessageNotAnUnrestrainedFlange) {
    stltest::Staaf st("IPE300", 6000);
    ASSERT_EQ(st.geladen, 1);
    for (const char* tekst : {"abc", "2;abc"}) {
        int32_t melding = 0, ok[2] = {1, 1}, fout = 0;
        KRSTL_BepaalKipSteunAfst(&st.s.KR, tekst, "6", 6000.0f, 1, 1, 0, &melding, ok, &fout);
        EXPECT_EQ(ok[0], 0) << tekst;
        EXPECT_EQ(melding, KIPSTEUN_MELDING_GEEN_LENGTE) << tekst;
        melding = 0;
        KRSTL_BepaalKipSteunAfst(&st.s.KR, "6", tekst, 6000.0f, 1, 1, 0, &melding, ok, &fout);
        EXPECT_EQ(ok[1], 0) << tekst;
        EXPECT_EQ(melding, KIPSTEUN_MELDING_GEEN_LENGTE) << tekst;
    }
    int32_t melding = 0, ok[2] = {0, 0}, fout = 0;
    KRSTL_BepaalKipSteunAfst(&st.s.KR, "3;3", "0", 6000.0f, 1, 1, 0, &melding, ok, &fout);
    EXPECT_EQ(melding, 0);
    EXPECT_EQ(ok[0], 1);
    EXPECT_EQ(ok[1], 1);
}

TEST_F(KipSteunenVijandigTest, SpacingBeyondTheCallersRoomIsRefused) {
    // "LST:1" for 5 m is 6 parts (0, 1, 1, 1, 1, 1); a room of 4 cannot hold them: -2, nothing
    // written beyond the room, and no count above it.
    bool bewaakt = false;
    Uit u = Lees("LST:1", "", 5.0f, 4, &bewaakt);
    EXPECT_EQ(u.resultaat, 0);
    EXPECT_EQ(u.fout, KIPSTEUN_FOUT_TE_VEEL);
    EXPECT_LE(u.n, 4);
    EXPECT_TRUE(bewaakt);
    // With room for the 6 parts it reads.
    u = Lees("LST:1", "", 5.0f, 6, &bewaakt);
    EXPECT_EQ(u.resultaat, 1);
    EXPECT_EQ(u.n, 6);
}

TEST_F(KipSteunenVijandigTest, EqualSpacingInPlaceOfTooManyLengthsStaysWithinTheArray) {
    // 20 lengths of 0,001 m for L = 0,02 m in a room of 10: the equal spacing would be
    // k = L / (0,001 - 0,001), beyond every integer: refused as too many lengths.
    bool bewaakt = false;
    Uit u = Lees("20*0,001", "", 0.02f, 10, &bewaakt);
    EXPECT_EQ(u.resultaat, 0);
    EXPECT_EQ(u.fout, KIPSTEUN_FOUT_TE_VEEL);
    EXPECT_TRUE(bewaakt);
    // 20 lengths of 0,3 m for 6 m in a room of 10: k = floor(6 / 0,299) = 20 parts of 0,3 m.
    u = Lees("20*0,3", "", 6.0f, 10, &bewaakt);
    EXPECT_EQ(u.resultaat, 1);
    EXPECT_EQ(u.keuze, KIP_KEUZE_UITGEBREID_BOVOND);
    EXPECT_EQ(u.n, 20);
    EXPECT_TRUE(bewaakt);
}

TEST_F(KipSteunenVijandigTest, EqualSpacingOfANegativeQuotientIsOnePart) {
    // ",001;0" for L = -1e-30 in a room of 1: the last length is corrected to -0,001, the spacing
    // d = 0,001 gives L / (d - 0,001) = -inf, which no int holds: one part (k at least 1) of L.
    bool bewaakt = false;
    const Uit u = Lees(",001;0", "", -1e-30f, 1, &bewaakt);
    EXPECT_EQ(u.keuze, KIP_KEUZE_UITGEBREID_BOVOND);
    EXPECT_EQ(u.n, 1);
    EXPECT_TRUE(bewaakt);
}

TEST_F(KipSteunenVijandigTest, ContinuousRestraintInASmallRoomMakesUpTheMember) {
    // "0" restrains the flange continuously; in mode 1 it becomes equal parts. In a room of 6 for
    // 6 m these are 6 parts of 1 m (6 parts of 6/50 = 0,12 m would end at 0,72 m).
    std::vector<float> uit(6, -1.0f);
    int16_t n = 0;
    int32_t keuze = 0, mode = 0, fout = 0;
    EXPECT_EQ(KRSTL_GetKipSteunAfst("0", "", 6.0f, 6.0f, 1, 1, uit.data(), 6, &n, &keuze, &mode, &fout), 1);
    ASSERT_EQ(n, 6);
    for (float l : uit) EXPECT_NEAR(l, 1.0f, 1e-6f);
    // With the full room of 50: 50 parts of 6/50 = 0,12 m, as before.
    uit.assign(50, -1.0f);
    EXPECT_EQ(KRSTL_GetKipSteunAfst("0", "", 6.0f, 6.0f, 1, 1, uit.data(), 50, &n, &keuze, &mode, &fout), 1);
    ASSERT_EQ(n, 50);
    for (float l : uit) EXPECT_NEAR(l, 0.12f, 1e-6f);
}

TEST_F(KipSteunenVijandigTest, ForkLengthFallbackAgainstATinySpacingIsQuick) {
    // Top 2;2 for 120 m falls short (-4); without strict messages it becomes one part of the fork
    // length, 1 mm here, written as "LST=0.001", against which the bottom is read: 120001
    // positions would be merged pairwise (some 7e9 comparisons). The bottom flange is refused as
    // too many parts, and quickly.
    STR_KRACHTEN KR;
    std::memset(static_cast<void*>(&KR), 0, sizeof KR);
    KR.lschema[0] = 120000.0f;
    int32_t melding = 0, ok[2] = {0, 0}, fout = 0;
    const auto begin = std::chrono::steady_clock::now();
    KRSTL_BepaalKipSteunAfst(&KR, "2;2", "3;3", 1.0f, 0, 1, 0, &melding, ok, &fout);
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(2));
    EXPECT_EQ(ok[1], 0);
    EXPECT_EQ(fout, KIPSTEUN_FOUT_TE_VEEL);
    for (int z = 0; z < 2; ++z) EXPECT_LE(KR.kip_knikkip[0].aantal_delen[z], KIP_MAX_DELEN);
}

}  // namespace
