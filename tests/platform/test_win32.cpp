#include <cstring>

#include "krtest.h"
#include "plat_win32_gdi.h"
#include "plat_win32_tekens.h"

namespace {

using win32::BoxKind;

class Win32Test : public krtest::Test {};

TEST(Cp1252, ConvertsTheCharactersOfDutchTextsToSingleBytes) {
    EXPECT_EQ(win32::Utf8ToCp1252("mm²"), "mm\xB2");
    EXPECT_EQ(win32::Utf8ToCp1252("België"), "Belgi\xEB");
    EXPECT_EQ(win32::Utf8ToCp1252("€ – ’"), "\x80 \x96 \x92");
    EXPECT_EQ(win32::Utf8ToCp1252("ж"), "?");  // outside the code page
    // Every byte reads back as itself, but the sign byte of the language texts' pairs: a "¤" that
    // comes back from outside is a user's, held as byte 0x81, which starts no pair.
    for (int b = 1; b < 256; ++b) {
        std::string one(1, static_cast<char>(b));
        EXPECT_EQ(win32::Utf8ToCp1252(win32::Cp1252ToUtf8(one)), b == 0xA4 ? "\x81" : one) << b;
    }
}

// A user's "¤5" and "¤W" print as typed; the same signs in a language text are its sign pairs
// (superscript 5, Omega).
TEST(Cp1252, AUsersSignIsNoSignPairOfALanguageText) {
    const std::string gebruiker = win32::Utf8ToCp1252("Kantoor ¤5 en ¤W");
    EXPECT_EQ(gebruiker, "Kantoor \x81" "5 en \x81W");
    EXPECT_EQ(win32::Cp1252TekensToUtf8(gebruiker), "Kantoor ¤5 en ¤W");
    EXPECT_EQ(win32::Cp1252ToUtf8(gebruiker), "Kantoor ¤5 en ¤W");
    EXPECT_EQ(win32::Utf8ToCp1252Tekens("¤5"), "\x81" "5");
    EXPECT_EQ(win32::FileTextToCp1252("\xA4" "5"), "\x81" "5");  // a Windows-1252 file's "¤"
    const std::string taal = win32::TaalTekstNaarCp1252("m¤5 en ¤W");
    EXPECT_EQ(taal, "m\xA4" "5 en \xA4W");
    EXPECT_EQ(win32::Cp1252TekensToUtf8(taal), "m⁵ en Ω");
}

// A file's text is UTF-8 when it is well-formed UTF-8, else Windows-1252 (a file made on Windows):
// "Café Noël" in either form reads the same; overlong forms, surrogates and a cut sequence are no
// UTF-8.
TEST(Cp1252, AFileTextThatIsNoUtf8IsReadAsWindows1252) {
    const struct {
        const char* bytes;
        bool utf8;
    } gevallen[] = {{"Caf\xC3\xA9 No\xC3\xABl", true}, {"Caf\xE9 No\xEBl", false}, {"plain", true},
                    {"\xC0\xAF", false},     {"\xED\xA0\x80", false},     {"\xE2\x82", false},
                    {"\xE2\x82\xAC", true}, {"\xF4\x90\x80\x80", false}};
    for (const auto& g : gevallen) EXPECT_EQ(win32::IsUtf8(g.bytes), g.utf8) << g.bytes;
    EXPECT_EQ(win32::FileTextToUtf8("Caf\xE9 No\xEBl"), "Café Noël");
    EXPECT_EQ(win32::FileTextToUtf8("Café Noël"), "Café Noël");
    EXPECT_EQ(win32::FileTextToCp1252("Caf\xE9 No\xEBl"), "Caf\xE9 No\xEBl");
    EXPECT_EQ(win32::FileTextToCp1252("Café Noël"), "Caf\xE9 No\xEBl");
}

TEST_F(Win32Test, LanguageLibraryTextsArriveAsCp1252) {
    // A text collection and a string-table entry, each with a character outside ASCII.
    std::string text = GetResTekst(TextLib(), "TXT_KRIO_TEKSTEN", 1);
    EXPECT_NE(text.find("ge\xEFnstalleerd"), std::string::npos) << text;
    char buffer[256];
    ASSERT_GT(LoadStringA(TextLib(), 43011, buffer, sizeof buffer), 0);
    EXPECT_NE(std::strstr(buffer, "Eurocode 3 \x96 Deel 1-1"), nullptr) << buffer;
}

TEST_F(Win32Test, ResourcesAreFoundByNameWithoutCaseAndByNumber) {
    HMODULE m = win32::CreateResourceModule("sample", krtest::FixturePath("no-such-folder"));
    win32::SetModuleResource(m, "QN-TEKST", "MY_TEXTS", std::string("a\nb\0", 5));
    win32::SetModuleResource(m, "QN-TEKST", MAKEINTRESOURCE(18113), std::string("x\0", 2));
    HRSRC r = FindResourceA(m, "my_texts", "qn-tekst");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(SizeofResource(m, r), 5u);
    EXPECT_STREQ(static_cast<const char*>(LockResource(LoadResource(m, r))), "a\nb");
    EXPECT_NE(FindResourceA(m, MAKEINTRESOURCE(18113), "QN-TEKST"), nullptr);
    EXPECT_NE(FindResourceA(m, "#18113", "QN-TEKST"), nullptr);
    EXPECT_EQ(FindResourceA(m, "OTHER", "QN-TEKST"), nullptr);
    EXPECT_EQ(FindResourceA(m, MAKEINTRESOURCE(17302), RT_DIALOG), nullptr);
    EXPECT_NE(FindResourceA(TextLib(), MAKEINTRESOURCE(17302), RT_DIALOG), nullptr);
    FreeLibrary(m);
}

// A bitmap of w x h pixels at the bit depth, rows padded to 4 bytes; with its file header or
// without, and with `kort` bytes of its pixels missing.
std::string Bitmap(int w, int h, int bits, bool bestandskop, size_t kort = 0) {
    auto le = [](std::string& s, uint32_t v, int n) {
        for (int i = 0; i < n; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    const uint32_t stride = (static_cast<uint32_t>(w) * static_cast<uint32_t>(bits) + 31) / 32 * 4;
    const uint32_t pixels = stride * static_cast<uint32_t>(h);
    std::string s;
    if (bestandskop) {
        s += "BM";
        le(s, 14 + 40 + pixels, 4);
        le(s, 0, 4);
        le(s, 54, 4);
    }
    for (uint32_t v : {40u, static_cast<uint32_t>(w), static_cast<uint32_t>(h)}) le(s, v, 4);
    le(s, 1, 2);
    le(s, static_cast<uint32_t>(bits), 2);
    for (int i = 0; i < 6; ++i) le(s, 0, 4);
    s += std::string(pixels - kort, '\xFF');
    return s;
}

TEST_F(Win32Test, AnImageListCutsABitmapResourceIntoImagesOfItsWidth) {
    HMODULE m = win32::CreateResourceModule("beelden", krtest::FixturePath("no-such-folder"));
    // The image list's images, and the whole bitmap (0 x 0 when refused) with its row bytes.
    struct Geval {
        std::string data;
        int cx, beelden, hoogte;
        int bmBreedte, bmHoogte, bmRij;
    } gevallen[] = {
        {Bitmap(32, 16, 24, true), 16, 2, 16, 32, 16, 96},   // 32 / 16 = 2 images of 16 x 16
        {Bitmap(32, 16, 24, false), 20, 1, 16, 32, 16, 96},  // a remainder of 12 pixels is no image
        {Bitmap(48, 12, 32, false), 16, 3, 12, 48, 12, 192},
        {Bitmap(32, 16, 24, true), 40, 0, 0, 32, 16, 96},      // narrower than one image
        {Bitmap(32, 16, 4, true), 16, 0, 0, 0, 0, 0},          // 4 bits a pixel
        {Bitmap(32, 16, 24, true, 1), 16, 0, 0, 0, 0, 0},      // one byte of the pixels missing
        {Bitmap(32, 16, 24, true).substr(0, 30), 16, 0, 0, 0, 0, 0},  // a header cut short
    };
    for (const Geval& g : gevallen) {
        win32::SetModuleResource(m, RT_BITMAP, MAKEINTRESOURCE(7), g.data);
        HIMAGELIST l = ImageList_LoadImageA(m, MAKEINTRESOURCE(7), g.cx, 2, RGB(255, 255, 255), IMAGE_BITMAP, 0);
        EXPECT_EQ(ImageList_GetImageCount(l), g.beelden) << g.data.size() << " " << g.cx;
        int cx = 0, cy = 0;
        EXPECT_EQ(ImageList_GetIconSize(l, &cx, &cy) != FALSE, g.beelden > 0);
        EXPECT_EQ(cy, g.hoogte);
        if (l) ImageList_Destroy(l);
        HBITMAP b = LoadBitmapA(m, MAKEINTRESOURCE(7));
        BITMAP bm{};
        EXPECT_EQ(GetObjectA(b, sizeof bm, &bm), b ? static_cast<int>(sizeof bm) : 0) << g.data.size();
        EXPECT_EQ(bm.bmWidth, g.bmBreedte);
        EXPECT_EQ(bm.bmHeight, g.bmHoogte);
        EXPECT_EQ(bm.bmWidthBytes, g.bmRij);
        if (b) {
            EXPECT_EQ(GetObjectA(b, sizeof bm - 1, &bm), 0);  // a buffer too small gets nothing
            EXPECT_TRUE(DeleteObject(b));
            EXPECT_FALSE(DeleteObject(b));
        }
    }
    EXPECT_EQ(win32::BitmapCount(), 0u);
    EXPECT_EQ(LoadBitmapA(m, MAKEINTRESOURCE(8)), nullptr);
    EXPECT_EQ(ImageList_LoadImageA(m, MAKEINTRESOURCE(8), 16, 2, 0, IMAGE_BITMAP, 0), nullptr);
    // Drawing is recorded: image 1 of 2, at the point; image 2 is not there.
    win32::SetModuleResource(m, RT_BITMAP, MAKEINTRESOURCE(7), Bitmap(32, 16, 24, true));
    HIMAGELIST l = ImageList_LoadImageA(m, MAKEINTRESOURCE(7), 16, 2, RGB(255, 255, 255), IMAGE_BITMAP, 0);
    HDC dc = GetDC(nullptr);
    win32::ClearDrawn();
    EXPECT_TRUE(ImageList_Draw(l, 1, dc, 4, 5, ILD_NORMAL));
    EXPECT_FALSE(ImageList_Draw(l, 2, dc, 4, 5, ILD_NORMAL));
    ASSERT_EQ(win32::DrawnImages().size(), 1u);
    EXPECT_EQ(win32::DrawnImages()[0].image, 1);
    EXPECT_EQ(win32::DrawnImages()[0].x, 4);
    // A rectangle with the pen selected, then with none (the black pen of width 1).
    HPEN pen = CreatePen(PS_SOLID, 2, RGB(1, 2, 3));
    EXPECT_EQ(SelectObject(dc, pen), nullptr);
    Rectangle(dc, 0, 0, 10, 10);
    EXPECT_TRUE(DeleteObject(pen));
    Rectangle(dc, 1, 1, 5, 5);
    ASSERT_EQ(win32::DrawnShapes().size(), 2u);
    EXPECT_EQ(win32::DrawnShapes()[0].penColour, RGB(1, 2, 3));
    EXPECT_EQ(win32::DrawnShapes()[0].penWidth, 2);
    EXPECT_EQ(win32::DrawnShapes()[1].penColour, RGB(0, 0, 0));
    EXPECT_EQ(win32::DrawnShapes()[1].penWidth, 1);
    ReleaseDC(nullptr, dc);
    win32::ResetDrawing();
    EXPECT_EQ(win32::ImageListCount(), 0u);
    FreeLibrary(m);
}

TEST_F(Win32Test, LoadStringCutsToTheBufferAndAnswersZeroWhenMissing) {
    char buffer[8] = "xxxxxxx";
    EXPECT_EQ(LoadStringA(TextLib(), 43011, buffer, 8), 7);
    EXPECT_STREQ(buffer, "NEN-EN ");
    EXPECT_EQ(LoadStringA(TextLib(), 1, buffer, 8), 0);
    EXPECT_STREQ(buffer, "");
}

TEST(MessageBoxDefaults, AnswerTheDefaultButton) {
    struct Case {
        UINT style;
        int answer;
    } cases[] = {
        {MB_OK, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, IDIGNORE},
        {MB_YESNOCANCEL, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_RETRYCANCEL, IDRETRY},
        {MB_CANCELTRYCONTINUE | MB_DEFBUTTON3, IDCONTINUE},
        {MB_YESNO | MB_DEFBUTTON4, IDYES},  // no fourth button: the first
    };
    for (const Case& c : cases) EXPECT_EQ(win32::DefaultButtonOf(c.style), c.answer) << c.style;
}

TEST_F(Win32Test, BoxesAreRecordedAndAnsweredFromTheScript) {
    HWND owner = win32::CreateHeadlessWindow("Owner", "main");
    AnswerBoxes({IDNO});
    EXPECT_EQ(MessageBoxA(owner, "text", "caption", MB_YESNO), IDNO);
    EXPECT_EQ(MessageBoxA(nullptr, "again", "caption", MB_YESNO), IDYES);  // script used up
    MSGBOXPARAMSA p{};
    p.cbSize = 40;
    p.lpszText = "help";
    p.lpszCaption = "c";
    p.dwStyle = MB_OK | MB_HELP;
    p.dwContextHelpId = 77;
    EXPECT_EQ(MessageBoxIndirectA(&p), IDOK);
    ASSERT_EQ(Boxes().size(), 3u);
    EXPECT_EQ(Boxes()[0].owner, owner);
    EXPECT_EQ(Boxes()[0].text, "text");
    EXPECT_EQ(Boxes()[0].answer, IDNO);
    EXPECT_EQ(Boxes()[2].kind, BoxKind::WindowsIndirect);
    EXPECT_EQ(Boxes()[2].helpId, 77u);
}

TEST_F(Win32Test, WindowsKeepTextFocusPropertiesAndZOrder) {
    HWND a = win32::CreateHeadlessWindow("Afx:1", "first");
    HWND b = win32::CreateHeadlessWindow("Edit", "second", a, nullptr, 1001);
    EXPECT_EQ(GetDlgItem(a, 1001), b);
    EXPECT_EQ(GetParent(b), a);
    char cls[32];
    EXPECT_EQ(GetClassNameA(a, cls, sizeof cls), 5);
    EXPECT_STREQ(cls, "Afx:1");
    SetFocus(b);
    EXPECT_EQ(GetFocus(), b);
    int data = 5;
    SetPropA(a, "APPDATA", &data);
    EXPECT_EQ(GetPropA(a, "APPDATA"), &data);
    EXPECT_EQ(win32::WindowsInZOrder().front(), b);
    SetWindowPos(a, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(win32::WindowsInZOrder().front(), a);
    DestroyWindow(a);  // takes its child along
    EXPECT_FALSE(IsWindow(b));
    EXPECT_EQ(GetFocus(), nullptr);
}

TEST(GlobalMemory, HandlesAre32BitAndBlocksKeepTheirContentsWhenGrown) {
    size_t live = win32::LiveGlobalBlocks();
    HGLOBAL h = GlobalAlloc(GHND, 8);
    ASSERT_NE(h, 0u);
    static_assert(sizeof(HGLOBAL) == 4);
    auto* p = static_cast<char*>(GlobalLock(h));
    std::memcpy(p, "abcdefgh", 8);
    GlobalUnlock(h);
    ASSERT_EQ(GlobalReAlloc(h, 16, GMEM_MOVEABLE | GMEM_ZEROINIT), h);
    EXPECT_EQ(GlobalSize(h), 16u);
    p = static_cast<char*>(GlobalLock(h));
    EXPECT_EQ(std::string(p, 8), "abcdefgh");
    EXPECT_EQ(p[15], 0);
    GlobalUnlock(h);
    EXPECT_EQ(GlobalFree(h), 0u);
    EXPECT_EQ(GlobalLock(h), nullptr);
    EXPECT_EQ(win32::LiveGlobalBlocks(), live);
}

TEST(GlobalMemory, AFreedHandleIsGivenOutAgainTheLowestFirst) {
    HGLOBAL a = GlobalAlloc(GHND, 4), b = GlobalAlloc(GHND, 4), c = GlobalAlloc(GHND, 4);
    ASSERT_TRUE(a && b && c);
    GlobalFree(c);
    GlobalFree(a);
    EXPECT_EQ(GlobalAlloc(GHND, 4), a);
    EXPECT_EQ(GlobalAlloc(GHND, 4), c);
    EXPECT_EQ(GlobalFree(a), 0u);
    EXPECT_EQ(GlobalFree(a), a);  // a second free fails and gives the handle back
    HGLOBAL x = GlobalAlloc(GHND, 4), y = GlobalAlloc(GHND, 4);
    EXPECT_EQ(x, a);
    EXPECT_NE(y, a);  // the handle freed twice is given out once
    for (HGLOBAL h : {b, c, x, y}) GlobalFree(h);
}

TEST(DebugOutput, CollectsEverythingWritten) {
    win32::ClearDebugOutput();
    OutputDebugStringA("one ");
    OutputDebugStringA("two");
    EXPECT_EQ(win32::DebugOutput(), "one two");
}

}  // namespace
