/*
 * Checks growable record arrays in global memory, message boxes built from named texts, memory
 * checks, a data pointer attached to a window and the lookup of design code references. An array
 * header gets its record size first, then a block through Resize, and the caller sets the count;
 * the array tests free their headers and two of them end by checking that no global block is left.
 * Boxes are recorded instead of shown, so tests compare their number, text and caption. Running
 * out of memory sets an abort state that changes later answers, which makes the order of calls
 * within a test matter.
 */
#include <cstring>
#include <string>

#include "GetAppTxtInstance.h"
#include "KrGlobalArray.h"
#include "NormTabel.h"
#include "QnWinServices.h"
#include "krtest.h"

namespace {

class DialogServicesTest : public krtest::Test {};

struct Rec16 {
    int32_t a, b, c, d;
};

// Valid only for headers with 16-byte records. Resize may move the block, so the pointer is
// fetched again for each access and not kept.
Rec16* Records(const KrGlobalArray& a) { return static_cast<Rec16*>(a.data); }

TEST_F(DialogServicesTest, ArrayGrowsZeroFilledAndClampsItsCount) {
    KrGlobalArray a{};
    a.recordSize = sizeof(Rec16);
    // Resize returns 0 on success and 1 on failure, the reverse of the copy functions below, which
    // return 1 when they have copied.
    EXPECT_EQ(KrGlobalArray_Resize(&a, 0, 0), 0);
    EXPECT_EQ(a.capacity, 1);  // 0 or less gives one record
    ASSERT_EQ(KrGlobalArray_Resize(&a, 4, 0), 0);
    Records(a)[3].d = 7;
    a.count = 4;
    ASSERT_EQ(KrGlobalArray_Resize(&a, 20, 0), 0);
    EXPECT_EQ(Records(a)[3].d, 7);
    EXPECT_EQ(Records(a)[19].a, 0);
    // Shrinking from 20 records to 2 cuts the count of 4 down to 2 as well.
    ASSERT_EQ(KrGlobalArray_Resize(&a, 2, 0), 0);
    EXPECT_EQ(a.count, 2);  // never more records in use than the block holds
    KrGlobalArray_Free(&a);
    EXPECT_EQ(a.data, nullptr);
    EXPECT_EQ(a.capacity, 0);
    // Free and Clear both accept a null header.
    EXPECT_EQ(KrGlobalArray_Free(nullptr), nullptr);
    KrGlobalArray_Clear(nullptr);
    EXPECT_EQ(win32::LiveGlobalBlocks(), 0u);
}

TEST_F(DialogServicesTest, FailedGrowthKeepsTheRecords) {
    KrGlobalArray a{};
    KrGlobalArray_Init56(&a, 0);
    // A limit of 0 passed to the initialisation becomes 65000.
    EXPECT_EQ(a.limit, 65000);
    ASSERT_EQ(KrGlobalArray_Resize(&a, 3, 0), 0);
    static_cast<char*>(a.data)[0] = 'k';
    a.count = 3;
    win32::FailNextGlobalAllocations(1);
    EXPECT_EQ(KrGlobalArray_Resize(&a, 30, 0), 1);
    // Capacity, count and contents are unchanged after the failed growth, so the caller can go on
    // with the 3 records it had.
    EXPECT_EQ(a.capacity, 3);
    EXPECT_EQ(a.count, 3);
    EXPECT_EQ(static_cast<char*>(a.data)[0], 'k');
    EXPECT_TRUE(Boxes().empty());  // there was something to keep: no out-of-memory stop
    KrGlobalArray b{};
    KrGlobalArray_Init68(&b, 5);
    win32::FailNextGlobalAllocations(1);
    // This array has no block yet, so nothing can be kept: the failure shows the out-of-memory box
    // and aborts the calculation. As b never got a block, only a is freed at the end.
    EXPECT_EQ(KrGlobalArray_Resize(&b, 3, 0), 1);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text,
              "There is not enough internal memory available.\nCurrent program module will be terminated.\n"
              "Close one or more other applications,\nor restart Windows.\n");
    EXPECT_TRUE(IsProcAborted());
    KrGlobalArray_Free(&a);
}

TEST_F(DialogServicesTest, CopiesOfArrays) {
    KrGlobalArray empty{}, d{};
    KrGlobalArray_Init130(&empty, 4);
    EXPECT_EQ(KrGlobalArray_Copy130(&d, &empty), 1);
    EXPECT_EQ(d.capacity, 4);  // min(10, limit) records
    EXPECT_EQ(d.count, 0);
    // Copying a header onto itself does nothing and returns 0.
    EXPECT_EQ(KrGlobalArray_Copy130(&d, &d), 0);

    KrGlobalArray s{};
    s.recordSize = sizeof(Rec16);
    s.limit = 2;
    // The limit of 2 does not hold Resize back: 5 records are allocated and used.
    KrGlobalArray_Resize(&s, 5, 0);
    for (int i = 0; i < 5; ++i) Records(s)[i].a = i + 1;
    s.count = 5;
    s.current = 3;
    KrGlobalArray shared = s;  // a second header on the same block
    EXPECT_EQ(KrGlobalArray_Copy56(&shared, &s), 1);
    // The copy must give the destination a block of its own. Reusing or freeing the shared one
    // would damage the records that s still points to.
    EXPECT_NE(shared.block, s.block);
    EXPECT_EQ(shared.count, 5);  // more than the limit: all copied
    EXPECT_EQ(shared.current, 3);
    EXPECT_EQ(Records(shared)[4].a, 5);
    EXPECT_EQ(Records(s)[4].a, 5);  // the first header's block is untouched

    // An owned block of smaller records is grown to hold the source's records.
    KrGlobalArray small{};
    small.recordSize = 4;
    // 6 records of 4 bytes are 24 bytes, while the source needs 5 * 16 = 80. Comparing record
    // counts alone would find the block large enough.
    KrGlobalArray_Resize(&small, 6, 0);
    EXPECT_EQ(KrGlobalArray_Copy56(&small, &s), 1);
    EXPECT_GE(GlobalSize(small.block), 5 * sizeof(Rec16));
    EXPECT_EQ(Records(small)[4].a, 5);

    // Records the destination does not own: as many as fit, and clearing zeroes them.
    Rec16 own[2] = {};
    // Has data but no block, which marks the records as not owned. They live on the stack, so this
    // header is left out of the freeing loop below.
    KrGlobalArray view{};
    view.data = own;
    view.capacity = 2;
    view.recordSize = sizeof(Rec16);
    EXPECT_EQ(KrGlobalArray_Copy56(&view, &s), 1);
    EXPECT_EQ(view.count, 2);
    EXPECT_EQ(own[1].a, 2);
    KrGlobalArray_Clear(&view);
    EXPECT_EQ(view.data, own);
    EXPECT_EQ(own[1].a, 0);

    for (KrGlobalArray* a : {&d, &s, &shared, &small}) KrGlobalArray_Free(a);
    EXPECT_EQ(win32::LiveGlobalBlocks(), 0u);
}

TEST(ListRecords, DefaultsAndSafeCopies) {
    unsigned char record[40];
    // Filled with a non-zero pattern, so that each value checked below, the zero included, must
    // have been written by the initialisation.
    std::memset(record, 0x55, sizeof record);
    KrLijstElement40_Init(record);
    int16_t first = 0;
    int32_t tail[2] = {0, 0};
    std::memcpy(&first, record, 2);
    std::memcpy(tail, record + 32, 8);
    EXPECT_EQ(first, -1);
    EXPECT_EQ(tail[0], 3);
    EXPECT_EQ(tail[1], 3);
    EXPECT_EQ(record[10], 0);
    char to[4] = "abc";
    KopieerBytesVeilig(to, nullptr, 3);
    KopieerBytesVeilig(to, "xy", 0);
    EXPECT_STREQ(to, "abc");
    KopieerBytesVeilig(to, "xy", 2);
    // Exactly two bytes are copied and no terminator is added, so the old 'c' stays.
    EXPECT_STREQ(to, "xyc");
}

TEST_F(DialogServicesTest, MessagesFromNamedTexts) {
    HMODULE m = win32::CreateResourceModule("msg", krtest::FixturePath("none"));
    // The explicit length of 29 takes in the closing zero byte, which a string built from the
    // literal alone would drop. The first line of the text becomes the caption, and the rest is
    // the format for the message.
    win32::SetModuleResource(m, "QN-TEKST", "VRAAG", std::string("Opslaan\r\nProject %s opslaan?\0", 29));
    win32::SetModuleResource(m, "QN-TEKST", "ZONDER", std::string("een regel\0", 10));
    EXPECT_EQ(MessageResText(nullptr, m, "VRAAG", MB_YESNO, "Hal 3"), IDYES);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, "Opslaan");
    EXPECT_EQ(Boxes()[0].text, "Project Hal 3 opslaan?");
    // A text without a second line, or a missing one, gives 1 without a box. That is neither IDYES
    // nor IDNO, so a caller asking a yes/no question has to allow for it.
    EXPECT_EQ(MessageResText(nullptr, m, "ZONDER", MB_YESNO), 1);
    EXPECT_EQ(MessageResText(nullptr, m, "ONTBREEKT", MB_YESNO), 1);
    EXPECT_EQ(Boxes().size(), 1u);
    KrMbx_SetQuarnTestAuto(1);  // questions are not allowed: the default answer, no box
    EXPECT_EQ(MessageResText(nullptr, m, "VRAAG", MB_YESNO, "Hal 3"), IDYES);
    EXPECT_EQ(MessageBoxProduct(nullptr, "tekst", nullptr, MB_RETRYCANCEL), IDCANCEL);
    EXPECT_EQ(Boxes().size(), 1u);
    // Forcing brings the box back although the automatic test run is still switched on. With a
    // null caption the product name is used.
    ForceMessageBoxOnOff(1);
    EXPECT_EQ(MessageBoxProduct(nullptr, "tekst", nullptr, MB_OK), IDOK);
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[1].caption, KRLIB_GetProductName().str());
    FreeLibrary(m);
}

TEST(MessageBoxDefaults, AnswerPerType) {
    // Only the button type counts: the question icon in the next case changes nothing, and 9,
    // which is no button type, falls back to IDOK.
    EXPECT_EQ(MessageBoxDefaultAnswer(MB_ABORTRETRYIGNORE), IDIGNORE);
    EXPECT_EQ(MessageBoxDefaultAnswer(MB_YESNOCANCEL | MB_ICONQUESTION), IDYES);
    EXPECT_EQ(MessageBoxDefaultAnswer(MB_YESNO), IDYES);
    EXPECT_EQ(MessageBoxDefaultAnswer(MB_RETRYCANCEL), IDCANCEL);
    EXPECT_EQ(MessageBoxDefaultAnswer(MB_CANCELTRYCONTINUE), IDCONTINUE);
    EXPECT_EQ(MessageBoxDefaultAnswer(MB_OKCANCEL), IDOK);
    EXPECT_EQ(MessageBoxDefaultAnswer(9), IDOK);
}

TEST_F(DialogServicesTest, MemoryChecks) {
    win32::SetAvailableVirtualMemoryForTests(1000);
    // A request equal to what is available already counts as short: 1000 of 1000 fails and 999
    // passes. A negative size is never short.
    EXPECT_EQ(IsVirtualMemoryShort(1000), 1);
    EXPECT_EQ(IsVirtualMemoryShort(999), 0);
    EXPECT_EQ(IsVirtualMemoryShort(-1), 0);
    EXPECT_EQ(IsMemoryAvailable(500), 1);
    EXPECT_EQ(IsMemoryAvailable(5000), 0);  // short: the out-of-memory stop
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(IsMemoryAvailable(500), 0);  // the calculation is aborted now: no box, no allocation
    EXPECT_EQ(Boxes().size(), 1u);
    // When the memory status cannot be read nothing is reported as short, however large the
    // request.
    win32::SetMemoryStatusUnreadableForTests(true);
    EXPECT_EQ(IsVirtualMemoryShort(2000000000), 0);
}

TEST_F(DialogServicesTest, AppDataProperty) {
    HWND w = win32::CreateHeadlessWindow("KrPage", "Invoer");
    int data = 5;
    AppDataProp_Set(w, &data);
    EXPECT_EQ(AppDataProp_Get(w), &data);
    AppDataProp_Remove(w);
    // Asking for a removed property returns null and also shows a box naming the window as
    // class:title.
    EXPECT_EQ(AppDataProp_Get(w), nullptr);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "KrPage:Invoer");
    EXPECT_EQ(Boxes()[0].caption, "Unable to load Window prop(APPDATA)");
    EXPECT_EQ(Boxes()[0].owner, w);
    DestroyWindow(w);
}

TEST_F(DialogServicesTest, TextInstanceIsTheLanguageLibrary) { EXPECT_EQ(GetAppTxtInstance(), TextLib()); }

TEST(CodeReferences, LookupByTheFourKeys) {
    char standard[70] = "old", amendments[28] = "", annex[44] = "";
    // The standard's buffer is overwritten whatever it holds ("old" here), while the amendments
    // are filled in only if their buffer is empty. A caller that reuses the buffers must empty the
    // amendments first, or the previous text stays.
    ZoekTabelTeksten(4, 3, 1, 1, standard, 70, amendments, 28, annex, 44);
    EXPECT_STREQ(standard, "EN 1993-1-1:2006");
    EXPECT_STREQ(amendments, "C2:2011,A1:2016");
    EXPECT_STREQ(annex, "");
    std::strcpy(amendments, "eigen");
    ZoekTabelTeksten(2, 3, 1, 1, standard, 70, amendments, 28, annex, 44);
    EXPECT_STREQ(standard, "NEN-EN 1993-1-1:2006");
    EXPECT_STREQ(amendments, "eigen");  // a preset buffer is kept
    EXPECT_STREQ(annex, "NB:2016(nl)");
    // Keys without a matching row clear all three buffers, the preset amendments too.
    ZoekTabelTeksten(2, 3, 2, 1, standard, 70, amendments, 28, annex, 44);
    EXPECT_STREQ(standard, "");
    EXPECT_STREQ(amendments, "");
    EXPECT_STREQ(annex, "");
    ZoekTabelTeksten(0, 0, 0, 0, standard, 70, amendments, 28, annex, 44);  // the empty rows match nothing
    EXPECT_STREQ(standard, "");
    ZoekTabelTeksten(2, 5, 1, 1, standard, 70, amendments, 28, annex, 44);
    // With 1 as last argument the text is cut at the colon. With 0, as for the annex below, it is
    // left whole.
    KnipNaDubbelePunt(standard, 70, 1);
    EXPECT_STREQ(standard, "NEN-EN 1995-1-1");
    KnipNaDubbelePunt(annex, 44, 0);
    EXPECT_STREQ(annex, "NB:2013(nl)");
}

TEST(CodeReferences, FirstAndLastRowsAreEmpty) {
    EXPECT_EQ(NormTabel[0].family, 0);
    EXPECT_EQ(NormTabel[kNormTabelRegels - 1].family, 0);
    EXPECT_STREQ(NormTabel[kNormTabelRegels - 1].designation, "");
    // The loop leaves out the two empty rows at the ends; each row between them needs a family
    // from 1 to 4 and a designation.
    for (int i = 1; i < kNormTabelRegels - 1; ++i) {
        EXPECT_TRUE(NormTabel[i].family >= 1 && NormTabel[i].family <= 4) << i;
        EXPECT_NE(NormTabel[i].designation[0], '\0') << i;
    }
}

}  // namespace
