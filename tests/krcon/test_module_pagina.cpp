// The module page container: the container over the host's placeholder with the module's single
// plain page, the page's messages to the module procedure and its painting to the paint routine,
// the input-change handler, and the module exports' ways of making and holding their window.
#include <gtest/gtest.h>

#include <vector>

#include "KrConApp.h"
#include "KrConModulePagina.h"
#include "QnWinServices.h"
#include "krdialog.h"
#include "krtest.h"
#include "plat_win32_gdi.h"

namespace {

// Two host templates, with and without the placeholder control, then the page template and the one
// edit on it.
constexpr int kHost = 9100, kHostZonder = 9102, kPagina = 9101, kEdit = 100;

// One recorded message; the window it went to is not kept.
struct Bericht {
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
};
std::vector<Bericht> gProc;
void Proc(HWND, UINT msg, WPARAM wParam, LPARAM lParam) { gProc.push_back({msg, wParam, lParam}); }

// The state of the device context at the moment the paint routine is called, not after it.
struct Tekenen {
    COLORREF tekst;
    int achtergrond;
};
std::vector<Tekenen> gTeken;
void Teken(HWND, HDC dc) { gTeken.push_back({GetTextColor(dc), GetBkMode(dc)}); }

int gVerouderd = 0;
int Verouderd(int) {
    ++gVerouderd;
    // Differs from the 11 of the parent window, so a result shows which of the two gave the
    // answer.
    return 7;
}

std::vector<Bericht> gOuder;
// Records only WM_COMMAND, the message by which an input change is forwarded.
LRESULT CALLBACK OuderProc(HWND, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_COMMAND) {
        gOuder.push_back({msg, wParam, lParam});
        return 11;
    }
    return 0;
}

// A minimal host part: it hands out the host window and remembers the last object set and how
// often that happened. It does not own the object; the fixture or the test deletes it.
class Deel : public KrConHostPart {
public:
    explicit Deel(CWnd* host) : host_(host) {}
    CWnd* HostVenster() override { return host_; }
    void ZetModuleObject(void* object) override {
        this->object = object;
        ++gezet;
    }
    HWND MeldingRegel() override { return nullptr; }
    void* object = nullptr;
    int gezet = 0;

private:
    CWnd* host_;
};

// Creates a host dialog with a placeholder, and lets Maak put a module page over it. The container
// made that way belongs to the fixture, which deletes it in TearDown.
class ModulePaginaTest : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        KrConApp_ResetVoorTests();
        gProc.clear();
        gTeken.clear();
        gOuder.clear();
        gVerouderd = 0;
        // The placeholder's place and size, 300 x 150 at (5, 5), come back as the container's
        // rectangle 5, 5, 305, 155.
        auto host = krtest::Template({krtest::Edit(RUzKon_ScrollDialog::kPlaatshouder, 5, 5, 300, 150, "Static")}, false);
        win32::RegisterDialogTemplate(MAKEINTRESOURCE(kHost), host);
        win32::RegisterDialogTemplate(MAKEINTRESOURCE(kHostZonder), krtest::Template({}, false));
        auto pagina = krtest::Template({krtest::Edit(kEdit)}, false, true);
        pagina.cx = 280;
        // Taller than the 150 of the placeholder, so that the page has to scroll over 400 - 150 =
        // 250.
        pagina.cy = 400;
        win32::RegisterDialogTemplate(MAKEINTRESOURCE(kPagina), pagina);
        ASSERT_TRUE(hostDlg.Create(kHost, nullptr));
    }
    void TearDown() override {
        // Goes before the host dialog, whose window is its parent. Tests that make no container
        // leave the pointer null, which delete accepts.
        delete container;
        if (IsWindow(hostDlg.m_hWnd)) hostDlg.DestroyWindow();
        // The slots hold bare pointers; one left behind would point to a deleted window object in
        // the next test.
        for (int s = 0; s < AANTAL_DIALOOG_SLOTS; ++s) KrCon_DialoogSlot(s) = nullptr;
        KrConApp_ResetVoorTests();
        krtest::Test::TearDown();
    }
    // Call it at most once in a test: it overwrites the container pointer, and TearDown deletes
    // only the last one. The object itself is obtained through the host part, since the call
    // returns just the window handle.
    HWND Maak(RUzKonTekenRoutine teken, HWND* pagina) {
        HWND h = KrCon_MaakModulePagina(&deel, TextLib(), &def, kPagina, Proc, teken, pagina);
        container = static_cast<RUzKon_ScrollDialog*>(deel.object);
        return h;
    }

    CDialog hostDlg;
    Deel deel{&hostDlg};
    QnVarTabDef def{};
    RUzKon_ScrollDialog* container = nullptr;
};

TEST_F(ModulePaginaTest, TheContainerTakesThePlaceholderAndHoldsOnePlainPage) {
    HWND pagina = nullptr;
    HWND h = Maak(Teken, &pagina);
    ASSERT_NE(h, nullptr);
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(deel.gezet, 1);
    EXPECT_EQ(container->m_hWnd, h);
    ASSERT_NE(container->GetChildDialog(), nullptr);
    EXPECT_EQ(pagina, container->GetChildDialog()->m_hWnd);
    EXPECT_EQ(AfxGetResourceHandle(), TextLib());
    RECT r{};
    GetWindowRect(h, &r);
    EXPECT_EQ(r.left, 5);
    EXPECT_EQ(r.top, 5);
    EXPECT_EQ(r.right, 305);
    EXPECT_EQ(r.bottom, 155);
    // One plain page with an empty caption; the page is taller than the view: range 400 - 150.
    ASSERT_EQ(container->m_pages.size(), 1u);
    EXPECT_FALSE(container->m_pages[0]->IsCollapsible());
    EXPECT_EQ(container->m_pages[0]->m_strCaption, CString(""));
    EXPECT_EQ(container->GetScrollRange(SB_VERT), 250);
    // The shared definition, the property pair and the framework page's user data.
    EXPECT_EQ(def.hostTemplate, static_cast<UINT>(kPagina));
    EXPECT_EQ(def.instance, KRLIB_GetTxtLib());
    // Between the container and the page lies a framework page window, which carries the property
    // and the user data checked below.
    HWND kader = GetParent(pagina);
    EXPECT_EQ(kader, container->m_pages[0]->m_hWnd);
    auto* paar = static_cast<RUzKon_ChildDialog::Paar*>(GetPropA(kader, "APPDATA"));
    // The property points at a member of the child dialog, not at a copy, so it is valid only as
    // long as that object lives.
    ASSERT_EQ(paar, &container->GetChildDialog()->m_paar);
    EXPECT_EQ(paar->ouder, kader);
    EXPECT_EQ(paar->tekstInstantie, KRLIB_GetTxtLib());
    EXPECT_EQ(GetWindowLongPtrA(kader, GWLP_USERDATA), reinterpret_cast<LONG_PTR>(&def));
    EXPECT_EQ(container->GetChildDialog()->m_bZelfOpruimen, 1);
    bool init = false;
    // Other messages may arrive around WM_INITDIALOG, so its place in the list is not checked.
    for (const Bericht& b : gProc) init = init || b.msg == WM_INITDIALOG;
    EXPECT_TRUE(init);
}

TEST_F(ModulePaginaTest, WithoutThePlaceholderTheContainerKeepsItsTemplatePlace) {
    CDialog zonder;
    ASSERT_TRUE(zonder.Create(kHostZonder, nullptr));
    Deel d(&zonder);
    // Both the paint routine and the page result are optional and may be null.
    HWND h = KrCon_MaakModulePagina(&d, TextLib(), &def, kPagina, Proc, nullptr, nullptr);
    // Handed to the fixture so that TearDown deletes the object.
    container = static_cast<RUzKon_ScrollDialog*>(d.object);
    RECT r{};
    GetWindowRect(h, &r);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right - r.left, 400);
    EXPECT_EQ(r.bottom - r.top, 300);
    // The window has to go before the local host dialog leaves scope; the object itself is deleted
    // later.
    container->DestroyWindow();
}

TEST_F(ModulePaginaTest, MessagesTheMapLeavesGoToTheModuleProcedure) {
    HWND pagina = nullptr;
    Maak(nullptr, &pagina);
    // Drops the messages of the creation, so that the count below covers the sent one alone.
    gProc.clear();
    SendMessageA(pagina, WM_USER + 5, 7, 9);
    ASSERT_EQ(gProc.size(), 1u);
    EXPECT_EQ(gProc[0].msg, static_cast<UINT>(WM_USER + 5));
    EXPECT_EQ(gProc[0].wParam, 7u);
    EXPECT_EQ(gProc[0].lParam, 9);
}

TEST_F(ModulePaginaTest, ThePaintRoutineDrawsInTheDialogTextColourOnATransparentBackground) {
    HWND pagina = nullptr;
    Maak(Teken, &pagina);
    HDC dc = GetDC(pagina);
    // A colour that differs from the expected one, so the test sees that DrawPage sets it before
    // calling the routine.
    SetTextColor(dc, RGB(1, 2, 3));
    container->GetChildDialog()->DrawPage(pagina, dc);
    ASSERT_EQ(gTeken.size(), 1u);
    EXPECT_EQ(gTeken[0].tekst, GetSysColor(COLOR_WINDOWTEXT));  // the default theme's dialog text
    EXPECT_EQ(gTeken[0].achtergrond, TRANSPARENT);
    ReleaseDC(pagina, dc);
    // The second route: WM_PAINT must reach the same routine with the same preparation as the
    // direct call.
    SendMessageA(pagina, WM_PAINT, 0, 0);
    ASSERT_EQ(gTeken.size(), 2u);
    EXPECT_EQ(gTeken[1].achtergrond, TRANSPARENT);
}

TEST_F(ModulePaginaTest, WithoutAPaintRoutineTheContextIsLeftAlone) {
    HWND pagina = nullptr;
    Maak(nullptr, &pagina);
    HDC dc = GetDC(pagina);
    SetTextColor(dc, RGB(1, 2, 3));
    container->GetChildDialog()->DrawPage(pagina, dc);
    EXPECT_EQ(GetTextColor(dc), RGB(1, 2, 3));
    // OPAQUE is the mode a new device context starts with.
    EXPECT_EQ(GetBkMode(dc), OPAQUE);
    ReleaseDC(pagina, dc);
}

TEST_F(ModulePaginaTest, ThePageGoesWithTheWindowAndTheContainerObjectStays) {
    HWND pagina = nullptr;
    HWND h = Maak(nullptr, &pagina);
    DestroyWindow(h);
    EXPECT_FALSE(IsWindow(pagina));
    // Window and object have separate lives: the handle is cleared, and the object waits for its
    // delete in TearDown.
    EXPECT_EQ(container->m_hWnd, nullptr);  // the object is still there, without its window
    EXPECT_EQ(deel.object, container);
}

TEST_F(ModulePaginaTest, InputChangesAreMarkedAndForwardedByTheirCode) {
    KRCONDLL_SetPointerUitvoerResultatenVerouderd(Verouderd);
    // Three levels are needed: the edit whose modify state is asked, the page that gets the
    // notification, and the parent that receives the forwarded WM_COMMAND.
    HWND ouder = win32::CreateHeadlessWindow("Static", "", nullptr, OuderProc);
    HWND pagina = win32::CreateHeadlessWindow("Static", "", ouder);
    HWND edit = CreateWindowExA(0, "Edit", "", WS_CHILD, 0, 0, 50, 14, pagina, reinterpret_cast<HMENU>(kEdit), nullptr, nullptr);
    // Inputs are the notification code, the edit's modify state and the suppress flag; then come
    // the expected answer, the number of callback calls and the number of forwarded messages.
    struct Case {
        int code;
        int gewijzigd;
        int onderdruk;
        int resultaat;
        int gemarkeerd;
        int doorgestuurd;
    } cases[] = {
        {0, 0, 0, 11, 1, 1},       // click: marked, forwarded, the forward's answer
        {0, 0, 1, 11, 0, 1},       // suppressed: forwarded only
        {1, 0, 0, 11, 1, 1},
        {5, 0, 0, 11, 0, 1},       // double click: forwarded only
        {2, 0, 0, 1, 0, 0},        // 2 to 4: code - 1
        {3, 0, 0, 2, 0, 0},
        {4, 0, 0, 3, 0, 0},
        {0x200, 0, 0, 0, 0, 0},    // focus lost, unmodified
        {0x200, 1, 0, 7, 1, 0},    // modified: marked, the callback's answer, not forwarded
        {0x200, 1, 1, 1, 0, 0},    // suppressed: the modify state
        {0x300, 0, 0, 0, 0, 0},    // changed, unmodified
        {0x300, 1, 0, 11, 0, 1},   // changed, modified: forwarded, not marked
        {0x400, 1, 0, 0x400, 0, 0},
    };
    for (const Case& c : cases) {
        gVerouderd = 0;
        gOuder.clear();
        // Set anew for each case, because the edit is shared and keeps its state from the previous
        // one.
        SendMessageA(edit, EM_SETMODIFY, static_cast<WPARAM>(c.gewijzigd), 0);
        EXPECT_EQ(InvoerGewijzigd(pagina, kEdit, edit, c.code, c.onderdruk), c.resultaat) << c.code;
        EXPECT_EQ(gVerouderd, c.gemarkeerd) << c.code;
        // Must stop on a difference, since the first recorded message is read below.
        ASSERT_EQ(static_cast<int>(gOuder.size()), c.doorgestuurd) << c.code;
        if (c.doorgestuurd) {
            // The forwarded message keeps the control's number in the low word but carries 0x8052
            // as its code, whatever code came in.
            EXPECT_EQ(gOuder[0].wParam, MAKEWPARAM(kEdit, 0x8052)) << c.code;
            EXPECT_EQ(gOuder[0].lParam, reinterpret_cast<LPARAM>(edit)) << c.code;
        }
    }
    DestroyWindow(ouder);
}

CWnd* gGemaakt = nullptr;
int gMaakAantal = 0;
// Counts its calls, which shows whether a request made a new window or found the existing one.
CWnd* MaakEenmalig(CWnd* host) {
    ++gMaakAantal;
    auto* c = new GenericDialogPageContainer(host);
    c->Create(RUzKon_ScrollDialog::kPlaatshouder, host);
    gGemaakt = c;
    return c;
}

TEST_F(ModulePaginaTest, AWindowMadeOnceIsHeldInItsSlotAndByTheHostPart) {
    gMaakAantal = 0;
    CWnd* eerste = KrCon_EenmaligModuleVenster(&deel, TextLib(), SLOT_BETON, MaakEenmalig);
    // The second request finds the filled slot and does not call the maker, but it does hand the
    // object to the host part again, hence two settings against one creation.
    CWnd* tweede = KrCon_EenmaligModuleVenster(&deel, TextLib(), SLOT_BETON, MaakEenmalig);
    EXPECT_EQ(gMaakAantal, 1);
    EXPECT_EQ(eerste, gGemaakt);
    EXPECT_EQ(tweede, eerste);
    EXPECT_EQ(KrCon_DialoogSlot(SLOT_BETON), eerste);
    EXPECT_EQ(deel.object, eerste);
    EXPECT_EQ(deel.gezet, 2);
    RECT r{};
    GetWindowRect(eerste->m_hWnd, &r);
    EXPECT_EQ(r.left, 5);  // over the placeholder
    // The number of slots is one past the last valid index and is refused with null.
    EXPECT_EQ(KrCon_EenmaligModuleVenster(&deel, TextLib(), AANTAL_DIALOOG_SLOTS, MaakEenmalig), nullptr);
    // This object never reached the fixture's container pointer, so the test deletes it; TearDown
    // then clears the slot.
    delete eerste;
}

}  // namespace
