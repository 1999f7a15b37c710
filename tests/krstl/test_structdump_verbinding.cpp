// Structure dumps of the connection record: a calculated end-plate connection prints every member
// of the record once and in declaration order, the four-index bolt-row table element by element;
// the printed names, pointers and descriptions of the connection, composite and section records.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "../../src/krstldll/dumps/StructDumps.h"
#include "plat_krlib.h"
#include "plat_win32.h"
#include "vrb_rapport.h"
#include "vrb_test.h"
#include "vrbfile_profielgegevens.h"
#include "vrbfile_vrb_file.h"
#include "vrbmain.h"
#include "vrbutil.h"

namespace {

// The captured debug output outlives a single dump. Clearing it after the base set-up drops
// whatever was written until then, so a test reads only what its own dump printed.
class StructDumpVerbindingTest : public vrbtest::VrbTest {
protected:
    void SetUp() override {
        vrbtest::VrbTest::SetUp();
        win32::ClearDebugOutput();
    }
    void TearDown() override {
        win32::ClearDebugOutput();
        vrbtest::VrbTest::TearDown();
    }
};

// Splits everything captured since the last clear. Empty lines stay in as empty strings, so an
// index is a true line number; text after the last newline is dropped: "a\n\nb" gives "a" and "".
// A test that makes a second dump has to clear first, or the lines of both come back.
std::vector<std::string> Regels() {
    std::vector<std::string> r;
    const std::string& t = win32::DebugOutput();
    size_t begin = 0;
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i] == '\n') {
            r.push_back(t.substr(begin, i - begin));
            begin = i + 1;
        }
    return r;
}

// The start of a line of member `naam` at nesting level 1: three blanks, then the label "   " +
// the name padded to 20, right-aligned in 30; a nested record starts its block with its begin line
// at level 2.
std::string Begin(const structdump::Veld& v) {
    char label[128];
    // An array is looked up by its first element only, with one [0] per dimension (four for a
    // four-index table). That keeps the count at one per member although every element has its own
    // line.
    const bool array = v.ndim > 0;
    const bool record = v.soort == structdump::Soort::Record || v.soort == structdump::Soort::Pointer;
    std::string naam = std::string(record ? "struct " : "") + v.naam;
    for (int d = 0; array && d < v.ndim; ++d) naam += "[0]";
    // The padding behind the name is part of the pattern: a name shorter than 20 characters is
    // followed by a blank, so it cannot match as the start of a longer name.
    std::snprintf(label, sizeof label, "   %-20s", naam.c_str());
    char regel[256];
    // The doubled percent sign leaves a literal %s in the result, at the place of the structure's
    // type name. The caller cuts the pattern there and compares the parts before and after it.
    if (record)
        std::snprintf(regel, sizeof regel, "      >>> begin structure %%s %s", label);
    else
        std::snprintf(regel, sizeof regel, "   %30s", label);
    return regel;
}

// The member table serves as the yardstick: the dump is made from a record with real results, then
// each table entry is searched for in the printed lines and its position compared with that of the
// entry before it.
TEST_F(StructDumpVerbindingTest, CalculatedEndPlateConnectionPrintsEveryMemberOnceInOrder) {
    STR_VERBINDING* vrb = Record();
    ASSERT_NE(vrb, nullptr);
    STR_STANDAARD_INSTELLINGEN inst = vrbtest::StandaardInstellingen(1);
    inst.eVerbType = 2;
    ASSERT_TRUE(vrbtest::LeesVerbinding(vrb, krlib::ResourceRoot() + "/examples/verbinding_kopplaat.vrb", inst));
    KRVRB_BerekeningVerbinding(vrb, nullptr, 0, 0);
    // The gtest macro takes its arguments by reference, which does not go well with a member of a
    // packed record. The copy also holds the value that is looked up in the dump at the end.
    const float mvudWaarde = vrb->rsm[0].M_vud;  // copied out of the packed record
    ASSERT_GT(mvudWaarde, 0.0f) << "the end plate was calculated";

    // Reading and calculating may have written lines too; without this clear the fixed positions
    // checked below, begin line at 1 and end line second to last, would shift.
    win32::ClearDebugOutput();
    StructDump_Context ctx{0, 0};
    StructDump_STR_VERBINDING(&ctx, "vrb", vrb, "");
    // Back at 0 means that every block that raised the nesting level has lowered it again.
    EXPECT_EQ(ctx.Niveau, 0);
    const auto r = Regels();
    // An ASSERT, because the next lines index into the result and would run outside a short or
    // empty one.
    ASSERT_GT(r.size(), 10000u);
    EXPECT_EQ(r[1], "   >>> begin structure STR_VERBINDING vrb");
    EXPECT_EQ(r[r.size() - 2], "   <<< einde structure STR_VERBINDING");

    const structdump::Record& rec = StructDump_Tabel_STR_VERBINDING();
    size_t vanaf = 2;
    for (size_t i = 0; i < rec.aantal; ++i) {
        const structdump::Veld& v = rec.velden[i];
        if (v.soort == structdump::Soort::Padding || v.soort == structdump::Soort::Overslaan) continue;
        std::string begin = Begin(v);
        // A member that is not found leaves its position at r.size(). It then passes the order
        // check itself, but every later member fails it, so the first failure is the one to read.
        size_t gevonden = 0, eerste = r.size();
        // The search covers the whole dump for each member and does not continue from the previous
        // hit; otherwise a second print further up would go unnoticed.
        for (size_t k = 2; k < r.size(); ++k) {
            bool past;
            if (begin.find("%s") != std::string::npos) {
                const std::string voor = begin.substr(0, begin.find("%s"));
                const std::string na = begin.substr(begin.find("%s") + 2);
                // The length check must come before the subtraction: sizes are unsigned, so a line
                // shorter than the suffix would wrap to a huge position and compare would throw.
                // The blanks in the prefix tie the match to level 2, as begin lines of deeper
                // blocks are indented further.
                past = r[k].rfind(voor, 0) == 0 && r[k].size() >= na.size() &&
                       r[k].compare(r[k].size() - na.size(), na.size(), na) == 0;
            } else {
                past = r[k].rfind(begin, 0) == 0;
            }
            if (past) {
                ++gevonden;
                eerste = std::min(eerste, k);
            }
        }
        EXPECT_EQ(gevonden, 1u) << v.naam;
        EXPECT_GT(eerste, vanaf) << v.naam << " out of order";
        vanaf = eerste;
    }
    // the anchor group and its unity checks are room of the record that the dump does not print
    for (const auto& l : r) {
        EXPECT_EQ(l.find("STR_ANKERGROEP"), std::string::npos) << l;
        EXPECT_EQ(l.find("STR_UNITY_CHECK_ANKERS"), std::string::npos) << l;
    }
    // the calculated moment capacity is in the dump, as a float with six decimals
    char mvud[64];
    // Same width and precision as the dump uses, so the text matches literally. Name and value
    // must be on one line, since the value alone could belong to another member.
    std::snprintf(mvud, sizeof mvud, "%20.6f", static_cast<double>(mvudWaarde));
    bool staat = false;
    for (const auto& l : r)
        if (l.find("M_vud") != std::string::npos && l.find(mvud) != std::string::npos) staat = true;
    EXPECT_TRUE(staat);
}

TEST_F(StructDumpVerbindingTest, FourIndexBoltRowTablePrintsEightyBlocks) {
    // Static storage keeps the record with its 80 bolt rows off the stack.
    static STR_VERBINDING_TUSRES tus{};
    StructDump_Context ctx{0, 0};
    StructDump_STR_VERBINDING_TUSRES(&ctx, "", &tus, "");
    size_t n = 0;
    std::string laatste;
    for (const auto& l : Regels())
        if (l.find(">>> begin structure STR_BOUTRIJGEGEVENS    struct brg[") != std::string::npos) {
            ++n;
            // Overwritten at each hit, so it ends as the last block printed. Together with the
            // count this shows that all four indices run up to their highest value.
            laatste = l;
        }
    EXPECT_EQ(n, 80u);  // 10 x 2 x 2 x 2
    EXPECT_NE(laatste.find("struct brg[9][1][1][1]"), std::string::npos);
}

std::string Blanks(size_t n) { return std::string(n, ' '); }

// Counts lines, not occurrences: a line that holds the text twice counts once. An expected 0
// proves that a text is absent.
size_t Tel(const std::vector<std::string>& r, const std::string& deel) {
    size_t n = 0;
    for (const auto& l : r)
        if (l.find(deel) != std::string::npos) ++n;
    return n;
}

// A value line of a member at nesting level 1: three blanks, the label right-aligned in 30, the
// value and the description.
std::string Lid(const char* naam, const char* waarde, const char* omschr) {
    // The label is 23 characters wide and gets 7 blanks in front, so the value starts at column
    // 33. The value must bring its own alignment, and an empty description still leaves the blank
    // before it.
    char label[64], regel[256];
    std::snprintf(label, sizeof label, "   %-20s", naam);
    std::snprintf(regel, sizeof regel, "   %30s%s %s", label, waarde, omschr);
    return regel;
}

TEST_F(StructDumpVerbindingTest, AnchorNamesWithPointsAndTheDrawingBlocksUnderTheirNames) {
    STR_BOUTEN_PLAAT btp{};
    btp.c_cr_sp = 1.5f;
    btp.h_min = 250.0f;
    StructDump_Context ctx{0, 0};
    StructDump_STR_BOUTEN_PLAAT(&ctx, "", &btp, "");
    auto r = Regels();
    // "%30s%20.6f %s": 1.5 and 250 right-aligned in 20 after the label column
    EXPECT_EQ(Tel(r, Lid("c.cr.sp", "            1.500000", "")), 1u);
    EXPECT_EQ(Tel(r, Lid("h.min", "          250.000000", "")), 1u);
    EXPECT_EQ(Tel(r, "c_cr_sp"), 0u);

    win32::ClearDebugOutput();
    static STR_DXF_INFO dxf{};
    StructDump_STR_DXF_INFO(&ctx, "", &dxf, "");
    r = Regels();
    // Lines in the outer loop and names in the inner one, so the list takes the order of the dump;
    // a name printed twice would appear twice and fail the comparison.
    std::vector<std::string> volgorde;
    for (const auto& l : r)
        for (const char* naam : {"   Bout_Block ", "   Maatv_Block ", "   xMin ", "   xMax ", "   yMin ", "   yMax "})
            if (l.find(naam) != std::string::npos) volgorde.push_back(naam);
    EXPECT_EQ(volgorde, (std::vector<std::string>{"   Bout_Block ", "   Maatv_Block ", "   xMin ", "   xMax ", "   yMin ",
                                                  "   yMax "}));
    // The escapes keep the question marks from being read as a trigraph. The text is compared
    // literally, brackets included.
    EXPECT_EQ(Tel(r, "    \?\?\? // LijnLaag             - [1:7],1:32)          - char                 -       - // "), 1u);
}

TEST_F(StructDumpVerbindingTest, PaddingLinesOfTheProfileAndTheStressStrainBranch) {
    STR_PROFIEL_ALG pa{};
    StructDump_Context ctx{0, 0};
    StructDump_STR_PROFIEL_ALG(&ctx, "", &pa, "");
    auto r = Regels();
    std::vector<std::string> voor;  // the member line before each padding line
    // Starts at 1 because the line before is read. Cutting at 33 keeps the three blanks and the
    // label column, so neither value nor description matters. The exact list also rules out a
    // padding line in any other place.
    for (size_t i = 1; i < r.size(); ++i)
        if (r[i].find("   padding_") != std::string::npos) voor.push_back(r[i - 1].substr(0, 33));
    EXPECT_EQ(voor, (std::vector<std::string>{Lid("KrachtIndex", "", "").substr(0, 33),
                                              Lid("nPlek", "", "").substr(0, 33),
                                              Lid("MechAansluitCode", "", "").substr(0, 33)}));
    // Here the name starts at column 6, not right-aligned like a member's label: 9 characters and
    // 11 blanks make up the 20 of the name column.
    EXPECT_EQ(Tel(r, Blanks(6) + "padding_3" + Blanks(11) + " - ignored"), 1u);

    win32::ClearDebugOutput();
    STR_SIGMAEPSTAK tak{};
    StructDump_STR_SIGMAEPSTAK(&ctx, "", &tak, "");
    r = Regels();
    voor.clear();
    for (size_t i = 1; i < r.size(); ++i)
        if (r[i].find("   padding_") != std::string::npos) voor.push_back(r[i - 1].substr(0, 33));
    EXPECT_EQ(voor, (std::vector<std::string>{Lid("text", "", "").substr(0, 33), Lid("fun", "", "").substr(0, 33)}));
}

TEST_F(StructDumpVerbindingTest, CompositeRecordFollowsItsTwoLibraryPointers) {
    STR_STLBET_DLL_INFO info{};
    STR_STAAL_DLL_INFO staal{};
    staal.e2NormType = static_cast<NORM_TYPE>(3);
    // One pointer set and one null take both paths in a single dump.
    info.p_dll_staal_info = &staal;  // the concrete library's pointer stays null
    StructDump_Context ctx{0, 0};
    StructDump_STR_STLBET_DLL_INFO(&ctx, "info", &info, "");
    EXPECT_EQ(ctx.Niveau, 0);
    const auto r = Regels();
    // The start value r.size() means not found; the assertions below stop the test before it is
    // used as an index.
    size_t beton = r.size(), staalBegin = r.size();
    for (size_t i = 0; i < r.size(); ++i) {
        if (r[i].find(">>> begin structure STR_BETON_DLL_INFO    struct p_dll_beton_info") != std::string::npos) beton = i;
        if (r[i].find(">>> begin structure STR_STAAL_DLL_INFO    struct p_dll_staal_info") != std::string::npos)
            staalBegin = i;
    }
    ASSERT_LT(beton, r.size());
    ASSERT_LT(staalBegin, r.size());
    EXPECT_EQ(r[beton - 1], Blanks(6) + std::string(60, '-'));
    EXPECT_EQ(r[beton + 1], Blanks(6) + "    NULL pointer naar structure STR_BETON_DLL_INFO");
    EXPECT_EQ(r[beton + 2], Blanks(6) + std::string(60, '-'));  // the next block's separator: no end line
    // Counted from the null block: its begin line, the NULL line at +1, the separator at +2 and
    // the steel block's begin line at +3.
    EXPECT_EQ(staalBegin, beton + 3);
    EXPECT_EQ(Tel(r, "<<< einde structure STR_STAAL_DLL_INFO"), 1u);
    EXPECT_EQ(Tel(r, ">>> begin structure STR_PRFDBS_ZOEKFILTER    struct ZoekFilter"), 2u);  // its own and the steel one's
    const structdump::Record& rec = StructDump_Tabel_STR_STLBET_DLL_INFO();
    for (size_t i = 0; i < rec.aantal; ++i) EXPECT_NE(rec.velden[i].soort, structdump::Soort::Padding);  // no gaps
}

TEST_F(StructDumpVerbindingTest, ForceAtAPositionAndPrincipalStressesAndTheStoreyDisplacement) {
    // These values are exact in binary, so the six decimals print without rounding.
    STR_KRVRB_KR_GEG kr{100.0f, -2.5f, 7.25f};
    StructDump_Context ctx{0, 0};
    StructDump_STR_KRVRB_KR_GEG(&ctx, "kr", &kr, "");
    auto r = Regels();
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[2], Lid("pos", "          100.000000", ""));
    EXPECT_EQ(r[3], Lid("kracht", "           -2.500000", ""));
    // Compared as a prefix only, so a description may follow, whereas the two lines above must end
    // without one.
    EXPECT_EQ(r[4].rfind(Lid("max_kracht", "            7.250000", ""), 0), 0u);

    win32::ClearDebugOutput();
    STR_HOOFDSPANNINGEN h{};
    h.sigma_max = 12.5;
    h.sigma_min = -0.125;
    StructDump_STR_HOOFDSPANNINGEN(&ctx, "", &h, "");
    r = Regels();
    EXPECT_EQ(r.size(), 14u + 4u);  // separator, begin, 14 members, end, separator
    EXPECT_EQ(Tel(r, Lid("sigma_max", "           12.500000", "")), 1u);
    EXPECT_EQ(Tel(r, Lid("sigma_min", "           -0.125000", "")), 1u);

    // the storey displacement of the verification engine is a record of this library's index
    const structdump::Record* verpl = structdump::Zoek("STR_STAAL_DRB_GLOBAAL");
    ASSERT_NE(verpl, nullptr);
    EXPECT_EQ(structdump::AantalLeden(*verpl), 10u);
}

// Every member of the connection, composite and section records carries its description; the
// drawing settings and the force at a position declare none for most members.
TEST_F(StructDumpVerbindingTest, MembersOfTheConnectionRecordsCarryTheirDescriptions) {
    // For these names the check is turned round: more than half of the members must lack a
    // description. STR_KRVRB_KR_GEG has three members, 3 / 2 rounds down to 1, so at least two
    // must be empty.
    const std::set<std::string> zonder = {"STR_DXF_INFO", "STR_KRVRB_KR_GEG"};
    const char* records[] = {
        "STR_ALGEMEEN", "STR_PROJECTGEGEVENS", "STR_POERGEGEVENS", "STR_PROFIEL_ALG", "STR_LASGEGEVENS",
        "STR_OPDIKPLAAT", "STR_ONDERLEGPLAAT", "STR_SCHOT", "STR_AFDEKPLAAT", "STR_KOP_PLAAT", "STR_FLENS_PLAAT",
        "STR_BOUTEN_PLAAT", "STR_BOUT_GEGEVENS", "STR_KONSOLE", "STR_HOEKSTAAL", "STR_STABILITEITSVERBAND",
        "STR_KRACHTEN_PER_DRSN", "STR_KRACHTEN_COMBINATIE", "STR_KRACHTEN_COMBINATIES", "STR_VERBINDING_INVOER",
        "STR_VERBINDING_KOPPELING", "STR_PLAATS_FLENZEN", "STR_PLAATS_LIJVEN", "STR_BOUTGROEPRESULTATEN",
        "STR_BOUTRIJGEGEVENS", "STR_BEZWIJKKRACHTEN", "STR_BOUTRIJKRACHTEN", "STR_CHECK", "STR_CHECKS",
        "STR_VERBINDING_TUSRES", "STR_RES_NORMAALKRACHT", "STR_RES_BEZWMECH", "STR_RES_MOMENT", "STR_RES_DWARSKRACHT",
        "STR_RES_STIJFHEID_RIJ", "STR_RES_STIJFHEID", "STR_RES_VOETPLAAT", "STR_BUISVERBINDING_ALG",
        "STR_BUISVERBINDING_WANDSTAVEN", "STR_UNITY_CHECK_NORMAALKRACHT", "STR_UNITY_CHECK_DWARSKRACHT",
        "STR_UNITY_CHECK_MOMENT", "STR_UNITY_CHECK_ROTATIE", "STR_VRB_STATUS", "STR_VERBINDING", "STR_LOKASS",
        "STAALBETONWAPENING", "STAALBETONPRFRES", "STR_STLBET_DLL_INFO", "STR_HOOFDSPANNINGEN", "STR_SIGMAEPSTAK",
        "STR_SIGMAEPSDIAGRAM", "Contour", "Opperv", "GESTAPELD_PROF_OPPERV", "GESTAPELD_PROF", "STR_DXF_INFO",
        "STR_KRVRB_KR_GEG"};
    for (const char* naam : records) {
        const structdump::Record* rec = structdump::Zoek(naam);
        // An unknown name ends the whole test here, so the records after it in the list are not
        // checked in that run.
        ASSERT_NE(rec, nullptr) << naam;
        size_t leeg = 0, leden = 0;
        for (size_t i = 0; i < rec->aantal; ++i) {
            const structdump::Veld& v = rec->velden[i];
            // Entries of these kinds count neither as a member nor as a missing description, so
            // they do not shift the ratio.
            if (v.soort == structdump::Soort::Padding || v.soort == structdump::Soort::Overslaan ||
                v.soort == structdump::Soort::Hwnd)
                continue;
            ++leden;
            // A null pointer and an empty text both count as missing; null is tested first because
            // the text is read after it.
            if (!v.omschr || !*v.omschr) ++leeg;
        }
        if (zonder.count(naam)) {
            EXPECT_GT(leeg, leden / 2) << naam;
        } else {
            EXPECT_EQ(leeg, 0u) << naam;
        }
    }
}

}  // namespace
