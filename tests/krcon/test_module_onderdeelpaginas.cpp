// The input pages of the picture part and the free-text part: one page at a time, the text
// copied back, the picture's size worked out anew and its blocks written back.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "KrConApp.h"
#include "KrConOnderdeelPaginas.h"
#include "krdialog.h"
#include "krtest.h"

namespace {

using namespace win32;

// Holds the setup both pages share: their two dialog templates and a 600 x 500 host window that
// exists only between SetUp and TearDown. Each test that opens a page destroys it itself before
// the host goes. The tests build a page from a record, change it through its controls or its
// dialog object, and read it back with the matching Getdata function.
class PaginasTest : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        KrConApp_ResetVoorTests();
        // The edit starts at 300 x 300, so the 580 x 275 expected later (600 - 20 and 500 - 225)
        // can only come from the page's own layout.
        RegisterDialogTemplate(MAKEINTRESOURCE(43104), krtest::Template({krtest::Edit(1000, 10, 10, 300, 300)}, false, true));
        RegisterDialogTemplate(MAKEINTRESOURCE(43115),
                               krtest::Template({krtest::Button(1236, "Laden"), krtest::Button(1237, "Plakken"),
                                                 krtest::Button(1238, "Kopieren"), krtest::Static(1239),
                                                 krtest::Edit(1012), krtest::Edit(1063)},
                                                false, true));
        host = CreateHeadlessWindow("Host", "host");
        MoveWindow(host, 0, 0, 600, 500, FALSE);
    }
    void TearDown() override {
        DestroyWindow(host);
        KrConApp_ResetVoorTests();
        krtest::Test::TearDown();
    }
    HWND host = nullptr;
};

// A packed 24-bit bitmap of w x h pixels in one movable block.
HGLOBAL Bitmap(int w, int h) {
    // Rows are padded to whole groups of 32 bits: 400 pixels are 9600 bits or 1200 bytes, 4 pixels
    // are 96 bits or 12 bytes. With the 40-byte header, a 400 x 100 bitmap takes 40 + 1200 x 100 =
    // 120040 bytes.
    const size_t rij = ((static_cast<size_t>(w) * 24 + 31) / 32) * 4;
    const size_t n = 40 + rij * h;
    // The zero fill matters: the header fields not set below must be 0 for an uncompressed bitmap,
    // and so must the high bytes of the two 16-bit fields at 12 and 14.
    HGLOBAL g = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, n);
    auto* b = static_cast<uint8_t*>(GlobalLock(g));
    auto zet32 = [&](size_t at, uint32_t v) { std::memcpy(b + at, &v, 4); };
    zet32(0, 40);
    zet32(4, static_cast<uint32_t>(w));
    zet32(8, static_cast<uint32_t>(h));
    b[12] = 1;
    b[14] = 24;
    GlobalUnlock(g);
    return g;
}

TEST_F(PaginasTest, FreeTextPageOneAtATimeAndItsTextBack) {
    KRKON_TEKST rec{CString("Eerste regel\r\nTweede")};
    HWND p = KrkonTekst(host, TextLib(), nullptr, nullptr, &rec);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(krtest::Text(p, 1000), "Eerste regel\r\nTweede");
    KRKON_TEKST ander{CString("anders")};
    // The second record is ignored while the page is open: the text read back further on is still
    // that of the first one.
    EXPECT_EQ(KrkonTekst(host, TextLib(), nullptr, nullptr, &ander), p);  // the same page
    // The page takes the host's client size; the edit follows (width - 20, height - 225).
    RECT r{};
    GetWindowRect(GetDlgItem(p, 1000), &r);
    EXPECT_EQ(r.right - r.left, 580);
    EXPECT_EQ(r.bottom - r.top, 275);
    // Ten bytes leave room for nine characters and the terminator, so the longer text has to be
    // cut.
    char buffer[10];
    EXPECT_EQ(KrkonTekst_Getdata(buffer, sizeof buffer), 1);
    EXPECT_STREQ(buffer, "Eerste re");  // the first 9 characters
    DestroyWindow(p);
    EXPECT_EQ(KrCon_DialoogSlot(SLOT_TEKST), nullptr);
    // With the page gone the call still answers 1 and writes an empty string, so the caller never
    // reads what the buffer held before.
    EXPECT_EQ(KrkonTekst_Getdata(buffer, sizeof buffer), 1);
    EXPECT_STREQ(buffer, "");
}

TEST_F(PaginasTest, PictureSizedAnewAndOneSharedBlockWrittenBack) {
    KRKON_PLAATJE rec{};
    // One handle in both fields is the shared case, which has to survive the way into the page and
    // back.
    rec.blok1 = rec.blok2 = Bitmap(400, 100);
    rec.grootte1 = rec.grootte2 = static_cast<int32_t>(GlobalSize(rec.blok1));
    rec.hoogte = 50;
    rec.breedte = 100;
    const RECT gebied{0, 0, 500, 300};
    HWND p = KrkonPlaatje(host, TextLib(), &gebied, nullptr, &rec);
    ASSERT_NE(p, nullptr);
    auto* d = static_cast<CPlaatjeDlg*>(KrCon_DialoogSlot(SLOT_PLAATJE));
    ASSERT_NE(d, nullptr);
    EXPECT_NE(d->m_blok1, rec.blok1);     // the page's own copy
    EXPECT_EQ(d->m_blok1, d->m_blok2);    // shared as in the record
    EXPECT_EQ(krtest::Text(p, 1012), "50");
    // Leaving the height: 400 / 100 x 50 = 200 > 170, so width 170 and height 50 x 170 / 200 = 42.
    SendMessageA(p, WM_COMMAND, MAKEWPARAM(1012, EN_KILLFOCUS), reinterpret_cast<LPARAM>(GetDlgItem(p, 1012)));
    // The record's width of 100 plays no part here; the width follows from the bitmap's ratio and
    // the height.
    EXPECT_EQ(krtest::Text(p, 1063), "170");
    EXPECT_EQ(krtest::Text(p, 1012), "42");
    // Kept because Getdata writes the handle fields of the record.
    const HGLOBAL oud = rec.blok1;
    EXPECT_EQ(KrkonPlaatje_Getdata(&rec), 1);
    EXPECT_EQ(rec.breedte, 170);
    EXPECT_EQ(rec.hoogte, 42);
    EXPECT_EQ(rec.gewijzigd, 1);
    EXPECT_EQ(rec.blok2, rec.blok1);
    EXPECT_EQ(rec.blok1, oud);  // the record's block reused for the copy
    EXPECT_EQ(rec.grootte2, rec.grootte1);
    DestroyWindow(p);
    EXPECT_EQ(KrCon_DialoogSlot(SLOT_PLAATJE), nullptr);
    // One free is enough, since blok2 is the same handle.
    GlobalFree(rec.blok1);
}

TEST_F(PaginasTest, SeparateBlocksOfThePageDoNotOverwriteARecordsSharedBlock) {
    KRKON_PLAATJE rec{};
    rec.blok1 = rec.blok2 = Bitmap(4, 4);
    rec.grootte1 = rec.grootte2 = static_cast<int32_t>(GlobalSize(rec.blok1));
    rec.hoogte = 10;
    HWND p = KrkonPlaatje(host, TextLib(), nullptr, nullptr, &rec);
    ASSERT_NE(p, nullptr);
    auto* d = static_cast<CPlaatjeDlg*>(KrCon_DialoogSlot(SLOT_PLAATJE));
    // Different lengths and contents make a swap or a shared copy visible in both the sizes and
    // the bytes.
    HGLOBAL a = GlobalAlloc(GMEM_MOVEABLE, 8), b = GlobalAlloc(GMEM_MOVEABLE, 3);
    std::memcpy(GlobalLock(a), "infoblok", 8);
    GlobalUnlock(a);
    std::memcpy(GlobalLock(b), "bit", 3);
    GlobalUnlock(b);
    // From here on the test leaves a and b alone and frees only the record's blocks.
    d->ZetBlokken(a, b);
    ASSERT_EQ(KrkonPlaatje_Getdata(&rec), 1);
    // This has to stop the test: with equal handles the second copy would lie over the first, and
    // the two frees at the end would release one block twice.
    ASSERT_NE(rec.blok1, rec.blok2);
    EXPECT_EQ(rec.grootte1, 8);
    EXPECT_EQ(rec.grootte2, 3);
    // Compared by length, because the blocks carry no terminator.
    EXPECT_EQ(std::memcmp(GlobalLock(rec.blok1), "infoblok", 8), 0);
    GlobalUnlock(rec.blok1);
    EXPECT_EQ(std::memcmp(GlobalLock(rec.blok2), "bit", 3), 0);
    GlobalUnlock(rec.blok2);
    DestroyWindow(p);
    GlobalFree(rec.blok1);
    GlobalFree(rec.blok2);
}

TEST_F(PaginasTest, PreviewFitKeepsTheAspectRatio) {
    struct Geval {
        // Picture width and height, frame width and height, then the expected result.
        int b, h, rb, rh, verwachtB, verwachtH;
    } gevallen[] = {
        {170, 42, 96, 96, 96, 23},   // height fits; width 96, height 42 x 96 / 170 = 23
        {100, 200, 96, 96, 48, 96},  // height clamped: width 100 x 96 / 200 = 48
        {50, 20, 96, 96, 50, 20},    // fits as it is
    };
    for (const Geval& g : gevallen) {
        int32_t b = 0, h = 0;
        // Divisions drop the fraction (42 x 96 / 170 = 23.7 gives 23), and a picture smaller than
        // the frame is not enlarged.
        Plaatje_Pas(g.b, g.h, g.rb, g.rh, &b, &h);
        EXPECT_EQ(b, g.verwachtB) << g.b << "x" << g.h;
        EXPECT_EQ(h, g.verwachtH) << g.b << "x" << g.h;
    }
}

}  // namespace
