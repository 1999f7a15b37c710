/*
 * Checks the general services library through its exports and the krlib:: helpers that show or
 * steer its inner state. The library keeps that state between calls, so the tests count on its
 * starting values and give back the blocks and modules they make. The block tests allocate with
 * KRLIB_calloc, resize with KRLIB_realloc and compare the recorded size, the leak report or the
 * live count. The text tests build a module in memory, give it QN-TEKST groups and read these back
 * by position or number.
 */
#include <cstring>
#include <string>
#include <vector>

#include "krtest.h"
#include "plat_krlib_about.h"

namespace {

class KrlibTest : public krtest::Test {};

TEST_F(KrlibTest, CodeVariantsPerDisciplineAreSetIndependently) {
    EXPECT_EQ(KRLIB_GetNormStaal(), 2);
    EXPECT_EQ(KRLIB_GetNormBeton(), 2);
    KRLIB_SetNormStaal(4);
    KRLIB_SetNormHout_isUnitTesting(true);
    EXPECT_EQ(KRLIB_GetNormStaal(), 4);
    EXPECT_EQ(KRLIB_GetNormBeton(), 2);
    EXPECT_TRUE(KRLIB_GetNormHout_isUnitTesting());
    EXPECT_FALSE(KRLIB_GetNormStaal_isUnitTesting());
    // The reset has to undo both kinds of change made above: the variant 4 goes back to 2 and the
    // Hout flag to false.
    krlib::ResetForTests();
    EXPECT_EQ(KRLIB_GetNormStaal(), 2);
    EXPECT_FALSE(KRLIB_GetNormHout_isUnitTesting());
}

// Eight bytes and four, padded to 16 where a double is aligned to 8, so 3, 7 and 2 elements make
// 48, 112 and 32 bytes.
struct Rec {
    double a;
    int32_t b;
};

TEST_F(KrlibTest, MsizeIsTheRequestedSizeAfterCallocAndRealloc) {
    auto* p = static_cast<Rec*>(KRLIB_calloc("STR_REC", 3, sizeof(Rec), __FILE__, __LINE__));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(KRLIB_msize(p), 3 * sizeof(Rec));
    p[2].b = 42;
    p = static_cast<Rec*>(KRLIB_realloc("STR_REC", p, 7, sizeof(Rec), __FILE__, __LINE__));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(KRLIB_msize(p), 7 * sizeof(Rec));
    EXPECT_EQ(p[2].b, 42);
    EXPECT_EQ(p[6].b, 0);  // new elements are zero
    p = static_cast<Rec*>(KRLIB_realloc("STR_REC", p, 2, sizeof(Rec), __FILE__, __LINE__));
    EXPECT_EQ(KRLIB_msize(p), 2 * sizeof(Rec));
    KRLIB_Free("STR_REC", &p, sizeof(Rec), __FILE__, __LINE__);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(KRLIB_msize(nullptr), 0u);
}

TEST_F(KrlibTest, SizeLookupsInPlaceFollowEveryChangeOfTheBlocks) {
    std::vector<void*> blocks;
    for (size_t n = 1; n <= 200; ++n) {  // more blocks than size hints: entries are shared and replaced
        blocks.push_back(KRLIB_calloc("STR_REC", n, 8, __FILE__, __LINE__));
        ASSERT_NE(blocks.back(), nullptr);
    }
    for (size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_EQ(krlib::BlockSize(blocks[i]), 8 * (i + 1));
        EXPECT_EQ(krlib::BlockSize(blocks[i]), KRLIB_msize(blocks[i]));
    }
    // The free nulls blocks[7], so its address is kept for the lookup. That lookup comes before
    // the next allocation, which could hand out the same address again.
    const void* gone = blocks[7];
    KRLIB_Free("STR_REC", &blocks[7], 8, __FILE__, __LINE__);
    EXPECT_EQ(krlib::BlockSize(gone), 0u) << "a freed block has no size";
    // This block had 10 * 8 = 80 bytes. If its address stays the same, a remembered size that is
    // not renewed would still answer 80 instead of 16.
    blocks[9] = KRLIB_realloc("STR_REC", blocks[9], 2, 8, __FILE__, __LINE__);  // shrinks, often in place
    EXPECT_EQ(krlib::BlockSize(blocks[9]), 16u);
    int local = 0;
    EXPECT_EQ(krlib::BlockSize(&local), 0u);
    EXPECT_EQ(krlib::BlockSize(nullptr), 0u);
    for (void*& b : blocks) KRLIB_Free("STR_REC", &b, 8, __FILE__, __LINE__);
}

TEST_F(KrlibTest, FailingReallocLeavesTheBlockUntouched) {
    // Compared with the count at the end, instead of expecting 0 there, so blocks live before the
    // test do not matter.
    size_t live = krlib::LiveBlockCount();
    auto* p = static_cast<int32_t*>(KRLIB_calloc("STR_UC", 4, sizeof(int32_t), "f.cpp", 1));
    p[3] = 7;
    // Arms one failure, meant for the next realloc. That result goes into the comparison and not
    // into p, since a null stored there would lose the block that is still live.
    krlib::FailNextAllocations(1);
    EXPECT_EQ(KRLIB_realloc("STR_UC", p, 400, sizeof(int32_t), "f.cpp", 2), nullptr);
    EXPECT_EQ(KRLIB_msize(p), 4 * sizeof(int32_t));
    EXPECT_EQ(p[3], 7);
    // With the single failure used up, this null has to come from the size: SIZE_MAX / 2 elements
    // of 4 bytes do not fit in a size_t.
    EXPECT_EQ(KRLIB_realloc("STR_UC", p, SIZE_MAX / 2, sizeof(int32_t), "f.cpp", 3), nullptr);  // overflow
    EXPECT_EQ(KRLIB_msize(p), 4 * sizeof(int32_t));
    KRLIB_Free("STR_UC", &p, sizeof(int32_t), "f.cpp", 4);
    EXPECT_EQ(krlib::LiveBlockCount(), live);
}

TEST_F(KrlibTest, LeakReportNamesTagFileAndLineOfALiveBlock) {
    void* p = KRLIB_calloc("STR_STAAL_PG", 2, 16, "StlAlloc.cpp", 123);
    std::string report = krlib::LeakReport();
    EXPECT_NE(report.find("STR_STAAL_PG (32 bytes, element 16) StlAlloc.cpp:123"), std::string::npos) << report;
    KRLIB_Free("STR_STAAL_PG", &p, 16, "StlAlloc.cpp", 130);
    EXPECT_EQ(krlib::LeakReport().find("STR_STAAL_PG"), std::string::npos);
}

TEST_F(KrlibTest, LeakReportKeepsTheTextsAsTheyWereWhenTheBlockWasMade) {
    char tag[16] = "STR_EERSTE", file[16] = "a.cpp";
    void* p = KRLIB_calloc(tag, 1, 8, file, 5);
    // Had the library kept only the pointers, the first block would now be reported as STR_TWEEDE
    // in b.cpp.
    std::strcpy(tag, "STR_TWEEDE");  // the caller's buffers are used again
    std::strcpy(file, "b.cpp");
    void* q = KRLIB_calloc(tag, 1, 8, file, 6);
    std::string report = krlib::LeakReport();
    EXPECT_NE(report.find("STR_EERSTE (8 bytes, element 8) a.cpp:5"), std::string::npos) << report;
    EXPECT_NE(report.find("STR_TWEEDE (8 bytes, element 8) b.cpp:6"), std::string::npos) << report;
    KRLIB_Free("STR_EERSTE", &p, 8, "a.cpp", 7);
    KRLIB_Free("STR_TWEEDE", &q, 8, "b.cpp", 8);
}

TEST_F(KrlibTest, FreeOfAForeignBlockIsRefusedWithATrace) {
    int local = 0;
    void* p = &local;
    KRLIB_Free("X", &p, 4, "x.cpp", 9);
    // The refused pointer is not nulled, so the caller can tell that the free did not happen.
    EXPECT_EQ(p, &local);
    EXPECT_NE(win32::DebugOutput().find("did not give out"), std::string::npos);
}

TEST_F(KrlibTest, TextGroupsByPositionAndByNumber) {
    HMODULE m = win32::CreateResourceModule("sample", krtest::FixturePath("none"));
    // The length is given because a std::string made from the bare literal would stop at the zero
    // inside it. The 17 bytes hold three texts: the empty line and the closing zeros take no
    // position.
    win32::SetModuleResource(m, "QN-TEKST", "PLAIN", std::string("zero\n\none\r\ntwo\n\0", 17));
    win32::SetModuleResource(m, "QN-TEKST", MAKEINTRESOURCE(17003), std::string("10;Ten\n20;Twenty\n\0", 19));
    EXPECT_STREQ(GetResTekst(m, "PLAIN", 0), "zero");
    EXPECT_STREQ(GetResTekst(m, "PLAIN", 1), "one");
    EXPECT_STREQ(GetResTekst(m, "PLAIN", 2), "two");
    EXPECT_STREQ(GetResTekst(m, "PLAIN", 3), "");
    EXPECT_EQ(KRLIB_GetResTekst(m, "PLAIN", 3), nullptr);
    EXPECT_EQ(GetResTekstAantal(m, "PLAIN"), 3);
    EXPECT_STREQ(GetResTekst(m, 17003, 20), "Twenty");
    // In a numbered group the key is the number before the semicolon, so 0 does not mean the first
    // text.
    EXPECT_EQ(KRLIB_GetResTekst(m, 17003, 0), nullptr);
    EXPECT_EQ(KRLIB_GetResTekst(m, "MISSING", 0), nullptr);

    const char* texts[2];
    void* handle = nullptr;
    // There is room for two of the three texts, so the answer is 2. They are read before the
    // handle is released.
    EXPECT_EQ(GetResTeksten(m, "PLAIN", texts, 2, &handle), 2);
    EXPECT_STREQ(texts[1], "one");
    FreeResTeksten(handle);
    FreeResTeksten(nullptr);
    FreeLibrary(m);
}

TEST_F(KrlibTest, SubRubricsOfATextCollection) {
    HMODULE m = win32::CreateResourceModule("sample", krtest::FixturePath("none"));
    // Positions: head 0, [1] 1, A0 2, A1 3, [2] 4, B0 5, [14] 6, L0 7, L1 8.
    win32::SetModuleResource(m, "QN-TEKST", "RUB", std::string("head\n[1]\nA0\nA1\n[2]\nB0\n[14]\nL0\nL1\n"));
    std::vector<int> index(KRLIB_MAX_SUBRUBRIEKEN, 99);
    EXPECT_EQ(KRLIB_GetResSubRubrieken_CQnRct(m, "RUB", index.data(), 20), 3);
    EXPECT_EQ(index[0], -1);
    // Entry s holds the position of the first text after marker [s]: [1] stands at 1, so 2.
    // KRLIB_GSR adds the offset within the rubric: 2 + 1 = 3 is A1, and 7 + 1 = 8 is L1.
    EXPECT_EQ(index[1], 2);
    EXPECT_EQ(index[2], 5);
    EXPECT_EQ(index[3], -1);
    EXPECT_EQ(index[14], 7);
    EXPECT_STREQ(GetResTekst(m, "RUB", KRLIB_GSR(index.data(), 1, 1)), "A1");
    EXPECT_STREQ(GetResTekst(m, "RUB", KRLIB_GSR(index.data(), 14, 1)), "L1");

    // 25 rubrics "[s]" at position 2 s, each with one text: only the first 20 are listed, and
    // nothing is written past the array's 20 entries.
    std::string veel;
    for (int s = 0; s < 25; ++s) veel += "[" + std::to_string(s) + "]\nx" + std::to_string(s) + "\n";
    win32::SetModuleResource(m, "QN-TEKST", "VEEL", veel);
    // One entry more than the call is told of; the last must still be 99 afterwards.
    std::vector<int> twintig(21, 99);
    EXPECT_EQ(KRLIB_GetResSubRubrieken_CQnRct(m, "VEEL", twintig.data(), 20), 20);
    EXPECT_EQ(twintig[19], 39);
    EXPECT_EQ(twintig[20], 99);

    // Without markers, numbered, or missing: none, and the index cleared.
    win32::SetModuleResource(m, "QN-TEKST", "PLAIN", std::string("zero\none\n"));
    win32::SetModuleResource(m, "QN-TEKST", "NUM", std::string("101;a\n102;b\n"));
    for (const char* groep : {"PLAIN", "NUM", "MISSING"}) {
        std::vector<int> leeg(20, 99);
        EXPECT_EQ(KRLIB_GetResSubRubrieken_CQnRct(m, groep, leeg.data(), 20), 0) << groep;
        EXPECT_EQ(leeg[1], -1) << groep;
    }
    EXPECT_EQ(KRLIB_GetResSubRubrieken_CQnRct(m, "RUB", nullptr, 20), 0);
    FreeLibrary(m);
}

TEST_F(KrlibTest, LanguageLibraryIsTheTextLibraryOfTheMessageBoxService) {
    EXPECT_EQ(KRLIB_GetTxtLib(), TextLib());
    EXPECT_EQ(KRLIB_GetTaal(), 0);
    KRLIB_CloseTaalDll(TextLib());
    EXPECT_EQ(KRLIB_GetTxtLib(), nullptr);
    KRLIB_SetTaal(5, nullptr);  // English: no resources here, Dutch stands in
    HMODULE m = KRLIB_OpenTaalDll();
    EXPECT_STREQ(GetResTekst(m, "TXT_NEEJA", 1), "Ja");
    KRLIB_CloseTaalDll(m);
}

TEST_F(KrlibTest, ReferenceOutputIsOnlyWrittenWhileOpen) {
    EXPECT_EQ(KRLIB_GetQuarnTestRefOutputHandle(), nullptr);
    // Dropped and not kept for later: the text read at the end is just "kept".
    krlib::WriteQuarnTestRefOutput("lost");
    krlib::OpenQuarnTestRefOutput();
    EXPECT_NE(KRLIB_GetQuarnTestRefOutputHandle(), nullptr);
    krlib::WriteQuarnTestRefOutput("kept");
    EXPECT_EQ(krlib::QuarnTestRefOutputText(), "kept");
}

TEST_F(KrlibTest, AHelpTopicIsFoundInTheHostsTableBeforeTheHelpSystemsOwn) {
    // The host's table of the calculation package: "Gewichtsbibliotheek" 144000, "ProfDlg" 1.
    const KRLIB_HELPITEM host[] = {{"ProfDlg", 1}, {"Gewichtsbibliotheek", 144000}, {"Eigen", 77}};
    // Gives another id than the help system's 144000. With the table above, which has the same id,
    // it could not be seen which of the two answered.
    const KRLIB_HELPITEM ander[] = {{"Gewichtsbibliotheek", 5}};
    struct Geval {
        const char* topic;
        const KRLIB_HELPITEM* table;
        uint32_t count;
        int32_t id;
    } gevallen[] = {
        {"Gewichtsbibliotheek", host, 3, 144000}, {"Eigen", host, 3, 77},
        {"Eigen", host, 2, 0},                     // beyond the count given: not looked at
        {"Gewichtsbibliotheek", ander, 1, 5},     // the host's own id wins
        {"Gewichtsbibliotheek", nullptr, 0, 144000},  // the help system's table
        {"Onbekend", host, 3, 0},                  {nullptr, host, 3, 0},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(KRLIB_FindHelpId(g.topic, g.table, g.count), g.id) << (g.topic ? g.topic : "(null)") << " " << g.count;
}

TEST(KrlibVersion, ToolsetGenerationIs17) { EXPECT_EQ(KRLIB_MSVS_CheckVersie(), 17); }

}  // namespace
