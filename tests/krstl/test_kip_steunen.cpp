// Lateral-restraint texts: reading one flange's text into part lengths with its error codes, and
// filling a lateral-torsional buckling set from the two texts.
#include <cstring>
#include <string>
#include <vector>

#include "StlKipSteunen.h"
#include "stl_staaf.h"
#include "stl_test.h"

namespace {

class KipSteunenTest : public stltest::StlTest {};

// What one read gave back. `n` is kept apart from `lengtes` because the reader can report more
// parts than the room it was given: twelve parts in ten entries give n = 12 but only ten lengths
// here.
struct Gelezen {
    int32_t resultaat = 0, fout = 0, keuze = 0, mode = 0;
    std::vector<float> lengtes;  // the n lengths written (at most the output's size)
    int16_t n = 0;
};

// Reads `tekst` as one flange's text, with `ander` as the other flange's, and passes `L` for both
// length arguments. The defaults are the lenient read, mode 1 (which accepts a spacing) and room
// for 50 parts, so a case only names what it changes.
Gelezen Lees(const char* tekst, const char* ander = "", float L = 5.0f, int32_t strikt = 0, int32_t modus = 1,
             int aantal = 50) {
    Gelezen g;
    // Filled with -1, so an entry that is counted in `n` but never written shows up as a wrong
    // length instead of passing for a zero part.
    std::vector<float> uit(static_cast<size_t>(aantal), -1.0f);
    g.resultaat = KRSTL_GetKipSteunAfst(tekst, ander, L, L, strikt, modus, uit.data(), aantal, &g.n, &g.keuze,
                                        &g.mode, &g.fout);
    // Clamped at both ends: a negative `n` gives an empty list, and an `n` above the room stops at
    // the end of `uit` instead of running past it.
    g.lengtes.assign(uit.begin(), uit.begin() + std::min<int>(std::max<int>(g.n, 0), aantal));
    return g;
}

// A spacing starts with a zero part and ends with the remainder: LST=2 over 5 m is 0, 2, 2 and 5 -
// 4 = 1. A list has no leading zero, and its last length is made to fit: 1.0005 becomes 1
// silently, while 0.9 becomes 1 with a code. Mode tells equal lengths (1) from unequal ones (2) in
// these lists.
TEST_F(KipSteunenTest, ListsAndSpacingsForFiveMetres) {
    struct Geval {
        const char* tekst;
        int32_t fout, keuze, mode;
        std::vector<float> lengtes;
    } gevallen[] = {
        {"LST=1", 0, KIP_KEUZE_UITGEBREID_BOVOND, 1, {0, 1, 1, 1, 1, 1}},
        {"LST=2", 0, KIP_KEUZE_UITGEBREID_BOVOND, 1, {0, 2, 2, 1}},
        {"lst:2", 0, KIP_KEUZE_UITGEBREID_BOVOND, 1, {0, 2, 2, 1}},
        {"1.5;2*1,25;1", 0, KIP_KEUZE_LIJST, 2, {1.5f, 1.25f, 1.25f, 1}},
        {"5*1", 0, KIP_KEUZE_LIJST, 1, {1, 1, 1, 1, 1}},
        {"2;2;1.0005", 0, KIP_KEUZE_LIJST, 2, {2, 2, 1}},
        {"2;2;0.9", KIPSTEUN_FOUT_GECORRIGEERD, KIP_KEUZE_LIJST, 2, {2, 2, 1}},
    };
    for (const Geval& g : gevallen) {
        const Gelezen r = Lees(g.tekst);
        EXPECT_EQ(r.resultaat, 1) << g.tekst;
        EXPECT_EQ(r.fout, g.fout) << g.tekst;
        EXPECT_EQ(r.keuze, g.keuze) << g.tekst;
        EXPECT_EQ(r.mode, g.mode) << g.tekst;
        // Stops here on a different count, since the loop below indexes both vectors by the
        // expected size.
        ASSERT_EQ(r.lengtes.size(), g.lengtes.size()) << g.tekst;
        for (size_t i = 0; i < g.lengtes.size(); ++i) EXPECT_NEAR(r.lengtes[i], g.lengtes[i], 1e-5f) << g.tekst << " " << i;
    }
}

// A code does not always mean a refusal: 2;2;1.2 (5.2 m) and 2;2 (4 m) miss the 5 m, yet the
// lenient read still returns 1. LST=0.05 is refused because 5 / 0.05 = 100 parts exceed the room
// of 50.
TEST_F(KipSteunenTest, ErrorCodes) {
    // Both strings must outlive the table, which holds only their `c_str()` pointers.
    std::string lang(1501, '1');
    std::string zestig;
    // 51 lengths, one more than the default room of `Lees`.
    for (int i = 0; i < 51; ++i) zestig += i ? ";0.1" : "0.1";
    struct Geval {
        const char* tekst;
        const char* ander;
        int32_t modus, resultaat, fout;
    } gevallen[] = {
        {"2;2;1.2", "", 1, 1, KIPSTEUN_FOUT_TE_GROOT},
        {"2;2", "", 1, 1, KIPSTEUN_FOUT_TE_KLEIN},
        {"L1=3", "", 1, 0, KIPSTEUN_FOUT_GEEN_LENGTE},
        {"l1:3", "", 1, 0, KIPSTEUN_FOUT_GEEN_LENGTE},
        {"LST=1", "LST=2", 1, 0, KIPSTEUN_FOUT_LST_VERSCHILLEND},
        {"LST=2", "lst=2", 1, 1, 0},
        {"LST=0", "", 1, 0, KIPSTEUN_FOUT_AFSTAND_NUL},
        {"LST=6", "", 1, 0, KIPSTEUN_FOUT_TE_GROOT},
        {"LST=0.05", "", 1, 0, KIPSTEUN_FOUT_TE_VEEL},
        {"LST=1;2", "", 1, 0, KIPSTEUN_FOUT_TE_LANG},
        {"LST=1", "", 3, 0, KIPSTEUN_FOUT_LST_NIET_TOEGESTAAN},
        {"2;x;1", "", 1, 0, 2},
        {"1.5*2", "", 1, 0, KIPSTEUN_FOUT_AANTAL_DECIMAAL},
        {"2;0*1;3", "", 1, 0, 4},
        {lang.c_str(), "", 1, 0, KIPSTEUN_FOUT_GEEN_LENGTE},
        {zestig.c_str(), "", 1, 0, KIPSTEUN_FOUT_TE_VEEL},
    };
    for (const Geval& g : gevallen) {
        const Gelezen r = Lees(g.tekst, g.ander, 5.0f, 0, g.modus);
        EXPECT_EQ(r.resultaat, g.resultaat) << g.tekst;
        EXPECT_EQ(r.fout, g.fout) << g.tekst;
    }
    // Corrected last length, out-of-band sums in strict mode.
    EXPECT_EQ(Lees("2;2;0.9", "", 5.0f, 1).resultaat, 0) << "strict: only an error-free text reads";
    // The sum of 5.2 m is replaced by a single length of 5 m here, whereas the lenient read below
    // keeps all three lengths.
    const Gelezen strikt = Lees("2;2;1.2", "", 5.0f, 1);
    ASSERT_EQ(strikt.lengtes.size(), 1u);
    EXPECT_FLOAT_EQ(strikt.lengtes[0], 5.0f) << "strict: one length of the member";
    const Gelezen los = Lees("2;2;1.2");
    EXPECT_EQ(los.lengtes.size(), 3u) << "not strict: the lengths as given";
}

TEST_F(KipSteunenTest, FullRestraintAndReplacedLists) {
    // Null, empty and "0" all count as full restraint; "0;0" does not, although it too holds
    // nothing but zeros.
    EXPECT_EQ(KRSTL_IsVolledigKipGesteund(nullptr), 1);
    EXPECT_EQ(KRSTL_IsVolledigKipGesteund(""), 1);
    EXPECT_EQ(KRSTL_IsVolledigKipGesteund("0"), 1);
    EXPECT_EQ(KRSTL_IsVolledigKipGesteund("0;0"), 0);
    EXPECT_EQ(KRSTL_IsVolledigKipGesteund("5"), 0);
    EXPECT_EQ(KRSTL_IsLstNotatie("LST="), 0) << "at least 5 characters";
    EXPECT_EQ(KRSTL_IsLstNotatie("Lst:3"), 1);

    // "0" against a list of the other flange in mode 1: 50 parts of L/50.
    const Gelezen nul = Lees("0", "2;3");
    // Must hold before entry 49 is read; that last entry, 5 / 50 = 0.1 m, shows that the whole
    // room was filled.
    ASSERT_EQ(nul.n, 50);
    EXPECT_FLOAT_EQ(nul.lengtes[49], 0.1f);
    // Both "0": stays one zero length.
    EXPECT_EQ(Lees("0", "0").n, 1);

    // Twelve lengths into ten entries become one regular spacing.
    const Gelezen veel = Lees("12*0.4166667", "", 5.0f, 0, 1, 10);
    EXPECT_EQ(veel.keuze, KIP_KEUZE_UITGEBREID_BOVOND);
    EXPECT_EQ(veel.mode, 3);
    EXPECT_EQ(veel.fout, 0);
    // The count is that of the spacing, not of the ten entries available, so a caller must not use
    // it as the bound of its own array.
    EXPECT_EQ(veel.n, 12);
    EXPECT_NEAR(veel.lengtes[0], 5.0f / 12.0f, 1e-5f);
}

// The texts are in metres, the member length and the stored parts in millimetres. All calls refill
// set 0 of the same member, so each block checks what the latest call left there.
TEST_F(KipSteunenTest, FillingTheSetOfAMember) {
    stltest::Staaf st("IPE300", 5000.0f);
    int32_t melding = -1, ok[2] = {0, 0}, fout = 0;
    KRSTL_BepaalKipSteunAfst(&st.s.KR, "1.5;2*1.25;1", "LST=2", 5000.0f, 1, 1, 0, &melding, ok, &fout);
    // A reference, not a copy: the checks after the later calls see the refilled set through it.
    const STR_KRACHT_KIP_EN_KNIKKIP& k = st.s.KR.kip_knikkip[0];
    EXPECT_EQ(melding, 0);
    EXPECT_EQ(ok[0], 1);
    EXPECT_EQ(ok[1], 1);
    EXPECT_EQ(k.aantal_delen[0], 4);
    // The leading zero part counts: 0, 2000, 2000 and the remainder of 1000.
    EXPECT_EQ(k.aantal_delen[1], 4);
    EXPECT_FLOAT_EQ(k.kip_longest[0][0], 1500.0f);
    EXPECT_FLOAT_EQ(k.kip_longest[1][3], 1000.0f);
    EXPECT_FLOAT_EQ(k.l1[0], 1500.0f) << "the largest length of a list";
    EXPECT_FLOAT_EQ(k.l1[1], 2000.0f) << "the spacing";
    EXPECT_FLOAT_EQ(k.longest, 1500.0f) << "formed before the spacing's l1";
    EXPECT_FLOAT_EQ(k.gaffelLengte, 5000.0f);
    EXPECT_STREQ(st.s.KR.szKipsteunenBoven, "1.5;2*1.25;1");

    // Too short without strict messages: one part of the fork length, and the bottom flange
    // reads the top as that spacing.
    KRSTL_BepaalKipSteunAfst(&st.s.KR, "2;2", "LST=2", 5000.0f, 0, 1, 0, &melding, ok, &fout);
    EXPECT_EQ(k.aantal_delen[0], 1);
    // The fallback is marked as a spacing although it is one part without a leading zero; this is
    // why the bottom text is compared with it as LST=5.000.
    EXPECT_EQ(k.keuze_ongest_lengte[0], KIP_KEUZE_UITGEBREID_BOVOND);
    EXPECT_FLOAT_EQ(k.kip_longest[0][0], 5000.0f);
    EXPECT_EQ(fout, KIPSTEUN_FOUT_LST_VERSCHILLEND) << "LST=2 against LST=5.000";
    // This message comes through even with the strict flag at 0, unlike the one for the short top
    // list.
    EXPECT_EQ(melding, KIPSTEUN_MELDING_LST_VERSCHILLEND);
    // With strict messages the same text gives message 23.
    KRSTL_BepaalKipSteunAfst(&st.s.KR, "2;2", "", 5000.0f, 1, 1, 0, &melding, ok, &fout);
    EXPECT_EQ(melding, KIPSTEUN_MELDING_LENGTE);
    KRSTL_BepaalKipSteunAfst(&st.s.KR, "L1=2", "", 5000.0f, 1, 1, 0, &melding, ok, &fout);
    EXPECT_EQ(melding, KIPSTEUN_MELDING_GEEN_LENGTE);
    // Without the spacing flag a spacing is refused.
    KRSTL_BepaalKipSteunAfst(&st.s.KR, "LST=1", "", 5000.0f, 1, 0, 0, &melding, ok, &fout);
    EXPECT_EQ(ok[0], 0);
}

}  // namespace
