// Structure dumps: the line writer and printers, the shape of a record dump, nesting, dynamic
// arrays, the print order of a few records, the line counts of the large records, the record
// index against the member counts of the records, and the traces of the force file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "../../src/krstldll/dumps/StructDumps.h"
#include "krtest.h"
#include "plat_krlib.h"
#include "plat_win32.h"
#include "plat_win32_debug.h"

namespace {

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

std::string Blanks(size_t n) { return std::string(n, ' '); }
const std::string kStreep(60, '-');

// Lines strictly between the first begin line and the last end line of record `naam`.
size_t RegelsBinnen(const std::vector<std::string>& r, const std::string& naam) {
    size_t begin = r.size(), eind = 0;
    for (size_t i = 0; i < r.size(); ++i) {
        if (begin == r.size() && r[i].find(">>> begin structure " + naam + " ") != std::string::npos) begin = i;
        if (r[i].find("<<< einde structure " + naam) != std::string::npos) eind = i;
    }
    return eind > begin ? eind - begin - 1 : 0;
}

size_t Tel(const std::vector<std::string>& r, const std::string& deel) {
    size_t n = 0;
    for (const auto& l : r)
        if (l.find(deel) != std::string::npos) ++n;
    return n;
}

class StructDumpTest : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        win32::ClearDebugOutput();
    }
    void TearDown() override {
        KRLIB_SetQuarnTestAuto(0);
        krtest::Test::TearDown();
    }
};

TEST_F(StructDumpTest, NullAndFillPointerGiveThreeLines) {
    struct Geval {
        uintptr_t p;
        const char* regel;
    } gevallen[] = {
        {0, "       NULL pointer naar structure STB_KNOOP"},  // level 1: 3 + 4 blanks
        {0xbfbfbfbfu, "       0xbfbfbfbf pointer naar structure STB_KNOOP"},
    };
    for (const Geval& g : gevallen) {
        win32::ClearDebugOutput();
        StructDump_Context ctx{0, 0};
        StructDump_STB_KNOOP(&ctx, "knp", reinterpret_cast<const STB_KNOOP*>(g.p), "");
        const auto r = Regels();
        ASSERT_EQ(r.size(), 3u) << g.regel;
        EXPECT_EQ(r[0], "   " + kStreep);
        EXPECT_EQ(r[1], "   >>> begin structure STB_KNOOP knp");
        EXPECT_EQ(r[2], g.regel);
        EXPECT_EQ(ctx.Niveau, 0);
    }
}

TEST_F(StructDumpTest, DirectionRecordLinesAndOneWritePerLineAndNewline) {
    STB_AS_RICH as{{1.0, 2.0, 3.0}};
    StructDump_Context ctx{0, 0};
    StructDump_STB_AS_RICH(&ctx, "cap", &as, "");
    const auto r = Regels();
    // Level 1: three blanks; the label "   RICH[i]" padded to 23 and right-aligned in 30 puts
    // 3 + 7 + 3 = 13 blanks before the name and 13 after it; the value in 20 columns adds 12.
    const std::vector<std::string> verwacht = {
        "   " + kStreep,
        "   >>> begin structure STB_AS_RICH cap",
        Blanks(13) + "RICH[0]" + Blanks(25) + "1.000000 richting: X Y of Z",
        Blanks(13) + "RICH[1]" + Blanks(25) + "2.000000 richting: X Y of Z",
        Blanks(13) + "RICH[2]" + Blanks(25) + "3.000000 richting: X Y of Z",
        "   <<< einde structure STB_AS_RICH",
        "   " + kStreep,
    };
    EXPECT_EQ(r, verwacht);
    // every line is one call and its newline another
    EXPECT_EQ(win32::DebugOutputCalls(), 2 * verwacht.size());
    EXPECT_EQ(ctx.Niveau, 0);
}

TEST_F(StructDumpTest, NestedRecordStandsThreeBlanksFurtherWithItsLabelAsCaption) {
    STB_KNOOP k{};
    k.GEBRNR = 7;
    k.KOO.RICH[2] = -1.25;
    StructDump_Context ctx{0, 0};
    StructDump_STB_KNOOP(&ctx, "k", &k, "");
    const auto r = Regels();
    ASSERT_GE(r.size(), 8u);
    // GEBRNR: "   GEBRNR" padded to 23, right-aligned in 30: 3 + 7 + 3 blanks, then 14 after the
    // name, a blank and the value in 20 columns, a blank and the empty description.
    EXPECT_EQ(r[2], Blanks(13) + "GEBRNR" + Blanks(14) + " " + Blanks(19) + "7 ");
    EXPECT_EQ(r[3], Blanks(6) + kStreep);
    EXPECT_EQ(r[4], "      >>> begin structure STB_AS_RICH    struct KOO          ");
    EXPECT_EQ(r[7], Blanks(16) + "RICH[2]" + Blanks(24) + "-1.250000 richting: X Y of Z");
    EXPECT_EQ(r[8], "      <<< einde structure STB_AS_RICH");
    EXPECT_EQ(r.back(), "   " + kStreep);
    EXPECT_EQ(ctx.Niveau, 0);
}

TEST_F(StructDumpTest, PrintersFormatTheirValues) {
    StructDump_Context ctx{0, 0};
    StructDump_Float(&ctx, "f", 1.5f, "d");
    StructDump_Short(&ctx, "s", static_cast<int16_t>(0xFFFF), "d");
    StructDump_Byte(&ctx, "b", 0xFF, "d");
    StructDump_String(&ctx, "szKraFile", "a.kra", "x");
    StructDump_Int(&ctx, "   KeuzeActueleBoutrijkrachtenGebruiken", 1, "");
    const auto r = Regels();
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0], Blanks(29) + "f" + Blanks(12) + "1.500000 d");  // no indentation at level 0
    EXPECT_EQ(r[1], Blanks(29) + "s " + Blanks(18) + "-1 d");
    EXPECT_EQ(r[2], Blanks(29) + "b " + Blanks(17) + "255 d");
    EXPECT_EQ(r[3], Blanks(21) + "szKraFile " + Blanks(15) + "a.kra x");
    // a label longer than 30 characters stands in full and moves the value to the right
    EXPECT_EQ(r[4], "   KeuzeActueleBoutrijkrachtenGebruiken " + Blanks(19) + "1 ");
}

TEST_F(StructDumpTest, LongLineIsCutAt999Characters) {
    StructDump_Context ctx{0, 2};
    const std::string lang(1500, 'x');
    StructDump_Regel(&ctx, lang.c_str());
    const auto r = Regels();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].size(), 999u);
    EXPECT_EQ(r[0].substr(0, 7), "      x");
}

// The printers cut a line that runs too long at 999 characters as well. Label "a" right in 30
// (29 blanks), the value right in 20, a blank each side: 52 characters before the description
// ("%20.6f" stands against the label: 51), and a description of 2000 fills the rest.
TEST_F(StructDumpTest, PrinterLineTooLongIsCutAt999Characters) {
    const std::string omschr(2000, 'z');
    const std::string kop = Blanks(29) + "a";
    struct Geval {
        void (*print)(StructDump_Context*, const std::string&);
        std::string begin;
    };
    const Geval gevallen[] = {
        {[](StructDump_Context* c, const std::string& o) { StructDump_Int(c, "a", 7, o.c_str()); },
         kop + " " + Blanks(19) + "7 "},
        {[](StructDump_Context* c, const std::string& o) { StructDump_Double(c, "a", 2.5, o.c_str()); },
         kop + Blanks(12) + "2.500000 "},
        {[](StructDump_Context* c, const std::string& o) { StructDump_String(c, "a", "t", o.c_str()); },
         kop + " " + Blanks(19) + "t "},
    };
    for (const Geval& g : gevallen) {
        win32::ClearDebugOutput();
        StructDump_Context ctx{0, 0};
        g.print(&ctx, omschr);
        const auto r = Regels();
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0], g.begin + std::string(999 - g.begin.size(), 'z'));
    }
    // a label of 1200 characters: the line holds its first 999
    win32::ClearDebugOutput();
    StructDump_Context ctx{0, 0};
    StructDump_Int(&ctx, std::string(1200, 'y').c_str(), 7, "");
    const auto r = Regels();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0], std::string(999, 'y'));
}

TEST_F(StructDumpTest, TextWithoutZeroIsPrintedToItsWidthAndPaddingLineIsWritten) {
    STB_PROJEKT p{};
    std::memset(p.NUMMER, 'A', sizeof p.NUMMER);
    std::memcpy(p.DIRECTORY, "map", 4);
    StructDump_Context ctx{0, 0};
    StructDump_STB_PROJEKT(&ctx, "", &p, "");
    const auto r = Regels();
    EXPECT_EQ(Tel(r, " AAAAAAAA "), 1u);
    EXPECT_EQ(Tel(r, "AAAAAAAAmap"), 0u);
    EXPECT_EQ(Tel(r, "      padding_1            - ignored"), 1u);
}

TEST_F(StructDumpTest, PerElementDescriptionsAndFixedLines) {
    static STB_STFAANSLUITGEG a{};
    StructDump_Context ctx{0, 0};
    StructDump_STB_STFAANSLUITGEG(&ctx, "", &a, "");
    auto r = Regels();
    EXPECT_EQ(Tel(r, "DraagtAfOpVersterkteStrook[0] " + Blanks(19) + "0 DraagtAfOpVersterkteStrook begin"), 1u);
    EXPECT_EQ(Tel(r, "DraagtAfOpVersterkteStrook[1] " + Blanks(19) + "0 DraagtAfOpVersterkteStrook eind"), 1u);

    // a table of texts and a window handle cannot be printed: their fixed lines
    win32::ClearDebugOutput();
    STR_PROJECTGEGEVENS prj{};
    StructDump_STR_PROJECTGEGEVENS(&ctx, "", &prj, "");
    r = Regels();
    EXPECT_EQ(Tel(r, "       \?\?\? // Head                 - [1:8],1:68)          - char                 -       - // "), 1u);
    win32::ClearDebugOutput();
    STR_BETON_DLL_INFO info{};
    StructDump_STR_BETON_DLL_INFO(&ctx, "", &info, "");
    r = Regels();
    EXPECT_EQ(Tel(r, "       \?\?\? // hWnd                 -                      - HWND                 -       - //  "
                     "Handle naar het aanroepende window "),
              1u);
}

// Line counts the records' tables give: STB_VELD 133 member lines (with its 8x6, 8x2, 8x2 and
// 2x2 arrays), STR_KRACHT_KIP_EN_KNIKKIP 821 (800 for its eight arrays of 2x50), the output
// settings 3,046 (46 members, 2,000 for KnopenReeks, 999 for BelComReeks, one padding line).
TEST_F(StructDumpTest, LargeRecordsPrintEveryElement) {
    StructDump_Context ctx{0, 0};
    static STB_VELD veld{};
    StructDump_STB_VELD(&ctx, "", &veld, "");
    EXPECT_EQ(RegelsBinnen(Regels(), "STB_VELD"), 133u);
    EXPECT_EQ(Tel(Regels(), "VRP_EXTR2[7][5]"), 1u);

    win32::ClearDebugOutput();
    static STR_KRACHT_KIP_EN_KNIKKIP kip{};
    StructDump_STR_KRACHT_KIP_EN_KNIKKIP(&ctx, "", &kip, "");
    EXPECT_EQ(RegelsBinnen(Regels(), "STR_KRACHT_KIP_EN_KNIKKIP"), 821u);

    win32::ClearDebugOutput();
    static STR_UITVOER_INSTELLINGEN u{};
    StructDump_STR_UITVOER_INSTELLINGEN(&ctx, "", &u, "");
    EXPECT_EQ(RegelsBinnen(Regels(), "STR_UITVOER_INSTELLINGEN"), 3046u);
    EXPECT_EQ(ctx.Niveau, 0);
}

TEST_F(StructDumpTest, LanguageLetterPrintsItsCharacterCode) {
    STR_ALGEMENE_INSTELLINGEN a{};
    a.Taalkeuze[0] = 'N';
    StructDump_Context ctx{0, 0};
    StructDump_STR_ALGEMENE_INSTELLINGEN(&ctx, "", &a, "");
    // 'N' is 78
    EXPECT_EQ(Tel(Regels(), "Taalkeuze" + Blanks(11) + " " + Blanks(18) + "78 Taalkeuze gebruiker"), 1u);
}

TEST_F(StructDumpTest, InsulationV2IsPrintedInItsShapeOrder) {
    static STR_ISOGEGEVENS_V1_en_V2 iso{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) iso.v2[i][j].nProfFactor = -(10 * i + j) - 1;  // negative: no blocks
    StructDump_Context ctx{0, 0};
    StructDump_STR_ISOGEGEVENS_V1_en_V2(&ctx, "", &iso, "");
    std::vector<std::string> volgorde;
    for (const auto& l : Regels())
        if (l.find(">>> begin structure STR_ISOGEGEVENS_DEEL_V2") != std::string::npos)
            volgorde.push_back(l.substr(l.find("struct v2")));
    const std::vector<std::string> verwacht = {
        "struct v2[0][0]     ", "struct v2[0][1]     ", "struct v2[2][0]     ",
        "struct v2[2][1]     ", "struct v2[1][0]     ", "struct v2[1][1]     "};
    EXPECT_EQ(volgorde, verwacht);
}

TEST_F(StructDumpTest, DynamicArraysFollowTheirCountMember) {
    // 2 section factors, each with 3 requirements of 4 critical temperatures
    STR_ISOKRITTEMP_MINTIJD_V2 krit[4] = {};
    STR_ISOTIJD_V2 tijd[3] = {};
    for (auto& t : tijd) {
        t.nKritTemp = 4;
        t.pArrKritTemp = krit;
    }
    STR_ISOPROFFACTOR_V2 pf[2] = {};
    for (auto& p : pf) {
        p.nTijd = 3;
        p.pArrTijd = tijd;
    }
    STR_ISOGEGEVENS_DEEL_V2 deel{};
    deel.nProfFactor = 2;
    deel.pArrProfFactor = pf;
    StructDump_Context ctx{0, 0};
    StructDump_STR_ISOGEGEVENS_DEEL_V2(&ctx, "", &deel, "");
    auto r = Regels();
    EXPECT_EQ(Tel(r, ">>> begin structure STR_ISOPROFFACTOR_V2 "), 2u);
    EXPECT_EQ(Tel(r, ">>> begin structure STR_ISOTIJD_V2 "), 6u);
    EXPECT_EQ(Tel(r, ">>> begin structure STR_ISOKRITTEMP_MINTIJD_V2 "), 24u);
    EXPECT_EQ(Tel(r, "NULL pointer"), 0u);

    // a count of 0 or below, or a null pointer, adds no lines
    for (int n : {0, -3}) {
        win32::ClearDebugOutput();
        deel.nProfFactor = n;
        StructDump_STR_ISOGEGEVENS_DEEL_V2(&ctx, "", &deel, "");
        EXPECT_EQ(Regels().size(), 5u) << n;  // dashes, begin, nProfFactor, end, dashes
    }
    win32::ClearDebugOutput();
    deel.nProfFactor = 2;
    deel.pArrProfFactor = nullptr;
    StructDump_STR_ISOGEGEVENS_DEEL_V2(&ctx, "", &deel, "");
    EXPECT_EQ(Regels().size(), 5u);

    // a plain pointer to an array shows its first element only
    STR_ISODIKTE_V1 dikte[3] = {};
    STR_ISOGEGEVENS_V1 v1{};
    v1.nDikte = 3;
    v1.Dikte = dikte;
    win32::ClearDebugOutput();
    StructDump_STR_ISOGEGEVENS_V1(&ctx, "", &v1, "");
    EXPECT_EQ(Tel(Regels(), ">>> begin structure STR_ISODIKTE_V1 "), 1u);
    EXPECT_EQ(ctx.Niveau, 0);
}

// The member counts of the record index (padding and unprinted storage not counted).
TEST_F(StructDumpTest, EveryRecordHasItsMembers) {
    struct Telling {
        const char* naam;
        size_t leden;
    } tellingen[] = {
#include "structdump_leden.inc"
    };
    // Dumped as the records are laid out here: the profile library's records in its own
    // layout, the output switches of the general settings without the working minute counter.
    const std::set<std::string> anders = {"STRUCTPROFIEL", "STRUCTMATERIAAL", "STRUCTPROFIELTYPELIJST",
                                          "SAMENGESTELD_PROFIEL_DATA", "STR_ALGEMENE_INSTELLINGEN"};
    for (const Telling& t : tellingen) {
        if (anders.count(t.naam)) continue;
        const structdump::Record* rec = structdump::Zoek(t.naam);
        EXPECT_NE(rec, nullptr) << t.naam;
        if (rec) {
            EXPECT_EQ(structdump::AantalLeden(*rec), t.leden) << t.naam;
        }
    }
}

// The force file traces its opening, closing and header during automatic test runs only.
TEST_F(StructDumpTest, ForceFileTracesItsHeader) {
    const std::string pad = (std::filesystem::temp_directory_path() / "structdump_plok.kra").string();
    STR_HEADERRESULTATEN_PLOK_V2 h{2.0f, VRB_PLOK_RECLEN, 0, 1};

    HANDLE f = KRVRB_IO_Plok_OpenKraFile(1, pad.c_str());
    ASSERT_NE(f, INVALID_HANDLE_VALUE);
    ASSERT_EQ(KRVRB_IO_Plok_Record_Krachten_Init(1, f, &h), 0);
    KRVRB_IO_Plok_CloseKraFile(f);
    EXPECT_TRUE(win32::DebugOutput().empty());

    KRLIB_SetQuarnTestAuto(1);
    f = KRVRB_IO_Plok_OpenKraFile(1, pad.c_str());
    ASSERT_EQ(KRVRB_IO_Plok_Record_Krachten_Init(1, f, &h), 0);
    STR_KRACHTENRESULTATEN_PLOK rec{};
    ASSERT_EQ(KRVRB_IO_Plok_Record_Krachten_M_Phi(1, f, 1, &rec), VRB_PLOK_RECLEN);
    STR_HEADERRESULTATEN_PLOK_V2 gelezen{};
    ASSERT_EQ(KRVRB_IO_Plok_Record_Krachten_Init(0, f, &gelezen), 0);
    KRVRB_IO_Plok_CloseKraFile(f);
    const auto r = Regels();
    ASSERT_GE(r.size(), 2u);
    ASSERT_GE(pad.size(), 20u);
    EXPECT_EQ(r[0], Blanks(21) + "szKraFile " + pad + " KRVRB_IO_Plok_OpenKraFile");
    EXPECT_EQ(Tel(r, "   >>> begin structure STR_HEADERRESULTATEN_PLOK_V2 FSAVE"), 1u);
    EXPECT_EQ(Tel(r, "   >>> begin structure STR_HEADERRESULTATEN_PLOK_V2 FLOAD"), 1u);
    // RelNr 2.0 with six decimals, then the three integers
    EXPECT_EQ(Tel(r, "RelNr" + Blanks(15) + Blanks(12) + "2.000000"), 2u);
    EXPECT_EQ(Tel(r, "RecLen" + Blanks(14) + " " + Blanks(17) + "740"), 2u);
    EXPECT_EQ(r.back(), Blanks(18) + "CloseKraFile " + Blanks(19) + "- KRVRB_IO_Plok_CloseKraFile");
    std::remove(pad.c_str());
}

}  // namespace
