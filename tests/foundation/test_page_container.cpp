// The scrolling page container: pages stacked from the top, folding and unfolding that moves the
// pages below and keeps the view, the placeholder, the wheel and key rules, the caption button.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "GenericDialogPageContainer.h"
#include "krdialog.h"
#include "krtest.h"

namespace {

// Creates containers of one to three pages in a host dialog and checks positions, scroll state and
// message handling against worked pixel sums. SetUp registers the host and child templates before
// a window needs them; Make creates a container, whose OnInitDialog adds one page per definition;
// the static helpers then measure pages and drive them with window messages. A container deletes
// itself with its window, so the tests hold plain pointers and TearDown destroys the host. The
// expected numbers follow from the 400 x 200 placeholder, the child sizes and the caption strip of
// 24 pixels.
constexpr int kHost = 900, kPlaceholder = 1254, kEdit = 100, kCombo = 200, kList = 300;

// The module's input dialogs: 300 x 100, 350 x 150 and 200 x 80 pixels.
constexpr int kChild[3] = {9001, 9002, 9003};
constexpr int kWidth[3] = {300, 350, 200}, kHeight[3] = {100, 150, 80};

// The per-page arguments of AddPage. The tests pass flags 0 with a caption for a page that can
// fold, and 1 with an empty caption for one that cannot.
struct PaginaDef {
    const char* caption;
    uint8_t flags;
};

// Holds the child dialogs and hands each to the base class with AddPage. Objects must come from
// new, because the end of the window deletes them.
class ModuleContainer : public GenericDialogPageContainer {
public:
    ModuleContainer(CWnd* parent, std::vector<PaginaDef> paginas, bool* deleted)
        : GenericDialogPageContainer(parent), paginas_(std::move(paginas)), deleted_(deleted) {}
    // The pointer leads to a fixture member, so the container has to be gone before the fixture
    // is; destroying the host in TearDown sees to that. Null means nobody is watching.
    ~ModuleContainer() override {
        if (deleted_) *deleted_ = true;
    }
    BOOL OnInitDialog() override {
        GenericDialogPageContainer::OnInitDialog();
        // At most three definitions fit, because children and kChild both have three elements.
        for (size_t i = 0; i < paginas_.size(); ++i)
            AddPage(&children[i], kChild[i], paginas_[i].caption, this, paginas_[i].flags);
        return TRUE;
    }
    // Held by value in an object that never moves, so the addresses given to AddPage stay valid as
    // long as the container lives.
    std::array<CDialog, 3> children;

protected:
    // MFC makes this call last, after the window is gone, so the object may delete itself here and
    // nothing may use it afterwards.
    void PostNcDestroy() override { delete this; }

private:
    std::vector<PaginaDef> paginas_;
    bool* deleted_;
};

// Takes the Enter key in its pre-translation.
class EnterTaker : public CWnd {
public:
    // Claims Enter and declines every other message, which lets a test see whether a key was
    // offered to this window.
    BOOL PreTranslateMessage(MSG* m) override { return m->message == WM_KEYDOWN && m->wParam == VK_RETURN; }
};

class PageContainerTest : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        auto host = krtest::Template({krtest::Static(kPlaceholder)}, false);
        // The container must take over this rectangle: left 10, right 10 + 400 = 410, top 20,
        // bottom 20 + 200 = 220.
        host.controls[0].x = 10;
        host.controls[0].y = 20;
        host.controls[0].cx = 400;
        host.controls[0].cy = 200;
        win32::RegisterDialogTemplate(MAKEINTRESOURCE(kHost), host);
        for (int i = 0; i < 3; ++i) {
            // Every child gets an edit, a combo box and a list box, the targets that the wheel and
            // key tests need.
            auto t = krtest::Template({krtest::Edit(kEdit), krtest::Combo(kCombo, true), krtest::ListBox(kList)}, false, true);
            t.cx = kWidth[i];
            t.cy = kHeight[i];
            win32::RegisterDialogTemplate(MAKEINTRESOURCE(kChild[i]), t);
        }
        // A fatal failure in SetUp keeps gtest from running the test body, which cannot work
        // without the host.
        ASSERT_TRUE(hostDlg.Create(kHost, nullptr));
    }
    void TearDown() override {
        // TearDown also runs after a failed SetUp, when there may be no host window to destroy.
        if (IsWindow(hostDlg.m_hWnd)) hostDlg.DestroyWindow();
        krtest::Test::TearDown();
    }
    // The caller must not delete the result; PostNcDestroy does. The placeholder argument is the
    // id of the host control whose place the container takes, and 0 matches none.
    ModuleContainer* Make(std::vector<PaginaDef> paginas, int placeholder = kPlaceholder) {
        auto* c = new ModuleContainer(&hostDlg, std::move(paginas), &deleted);
        EXPECT_TRUE(c->Create(static_cast<UINT>(placeholder), &hostDlg));
        return c;
    }
    ModuleContainer* MakeThree() { return Make({{"Geometrie", 0}, {"Belastingen", 0}, {"Materialen", 0}}); }
    // A page's top in the container's client area (the view), and its height.
    static int Top(GenericDialogPageContainer* c, int i) {
        RECT r{};
        GetWindowRect(c->m_pages[static_cast<size_t>(i)]->m_hWnd, &r);
        POINT p{r.left, r.top};
        ScreenToClient(c->m_hWnd, &p);
        return p.y;
    }
    static int Height(GenericDialogPageContainer* c, int i) {
        RECT r{};
        GetWindowRect(c->m_pages[static_cast<size_t>(i)]->m_hWnd, &r);
        return r.bottom - r.top;
    }
    // The position travels in the high word of wParam, and the container limits it to its range:
    // 500 ends at 202 when three unfolded pages are shown.
    static void ScrollTo(GenericDialogPageContainer* c, int y) {
        SendMessageA(c->m_hWnd, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, y), 0);
    }
    // Clicks the button itself, so that folding runs through the page's own handling instead of a
    // direct call.
    static void ClickCaption(GenericDialogPageContainer* c, int i) {
        SendMessageA(GetDlgItem(c->m_pages[static_cast<size_t>(i)]->m_hWnd, GenericDialogPage::kCaptionButton), BM_CLICK, 0, 0);
    }
    // Reads the item's own style bit, because IsWindowVisible would also report false when a
    // parent window is hidden.
    static bool ItemVisible(HWND page, int id) {
        return (GetWindowLongA(GetDlgItem(page, id), GWL_STYLE) & WS_VISIBLE) != 0;
    }

    CDialog hostDlg;
    bool deleted = false;
};

// Page template: the caption strip ends where the placeholder begins, 24 pixels down. A
// collapsible page is the strip plus its child: 24 + 100 = 124, 24 + 150 = 174, 24 + 80 = 104.
TEST_F(PageContainerTest, PagesStackFromTheTopOverThePlaceholder) {
    ModuleContainer* c = MakeThree();
    RECT r{};
    GetWindowRect(c->m_hWnd, &r);
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.top, 20);
    EXPECT_EQ(r.right, 410);
    EXPECT_EQ(r.bottom, 220);
    // The placeholder only lends its rectangle and is hidden once the container stands there.
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(hostDlg.m_hWnd, kPlaceholder)));
    ASSERT_EQ(c->m_pages.size(), 3u);
    EXPECT_EQ(Top(c, 0), 0);
    EXPECT_EQ(Top(c, 1), 124);  // 0 + 124
    EXPECT_EQ(Top(c, 2), 298);  // 124 + 174
    EXPECT_EQ(Height(c, 2), 104);
    EXPECT_EQ(c->m_nNextTop, 402);  // 124 + 174 + 104
    EXPECT_EQ(c->m_sizeTotal.cy, 402);
    EXPECT_EQ(c->m_sizeTotal.cx, 400);  // the widest page: the template's 400 beats every child
    EXPECT_EQ(c->GetScrollRange(SB_VERT), 202);  // 402 - 200 of the client
    EXPECT_NE(c->GetStyle() & WS_VSCROLL, 0u);
    EXPECT_EQ(c->m_pages[1]->m_strCaption, CString("Belastingen"));
    EXPECT_EQ(krtest::Text(c->m_pages[1]->m_hWnd, GenericDialogPage::kCaptionText), "Belastingen");
    // The child sits below the strip.
    RECT child{}, page{};
    GetWindowRect(c->children[1].m_hWnd, &child);
    GetWindowRect(c->m_pages[1]->m_hWnd, &page);
    EXPECT_EQ(child.top - page.top, 24);
    // Item 14114 is hidden on the first page only.
    EXPECT_FALSE(ItemVisible(c->m_pages[0]->m_hWnd, GenericDialogPage::kFirstPageHidden));
    EXPECT_TRUE(ItemVisible(c->m_pages[1]->m_hWnd, GenericDialogPage::kFirstPageHidden));
    EXPECT_TRUE(ItemVisible(c->m_pages[2]->m_hWnd, GenericDialogPage::kFirstPageHidden));
}

TEST_F(PageContainerTest, FoldingMovesThePagesBelowAndKeepsTheView) {
    ModuleContainer* c = MakeThree();
    ScrollTo(c, 50);
    EXPECT_EQ(Top(c, 1), 74);  // 124 - 50
    ClickCaption(c, 0);
    EXPECT_EQ(c->m_pages[0]->m_nCollapsed, 1);
    // Folded to its strip: 124 - 24 = 100 less; the range 302 - 200 = 102 still holds 50.
    EXPECT_EQ(Height(c, 0), 24);
    EXPECT_EQ(c->GetScrollPos(SB_VERT), 50);
    EXPECT_EQ(Top(c, 0), -50);
    EXPECT_EQ(Top(c, 1), -26);   // 24 - 50
    EXPECT_EQ(Top(c, 2), 148);   // 24 + 174 - 50
    EXPECT_EQ(c->m_sizeTotal.cy, 302);
    // Disabling keeps the keyboard out of controls that can no longer be seen; unfolding has to
    // enable the child again, as checked at the end.
    EXPECT_FALSE(IsWindowEnabled(c->children[0].m_hWnd));
    EXPECT_TRUE(IsWindow(c->children[0].m_hWnd));  // only cut off
    ClickCaption(c, 0);
    EXPECT_EQ(c->m_pages[0]->m_nCollapsed, 0);
    EXPECT_EQ(Top(c, 1), 74);
    EXPECT_EQ(Top(c, 2), 248);  // 298 - 50
    EXPECT_EQ(c->m_sizeTotal.cy, 402);
    EXPECT_TRUE(IsWindowEnabled(c->children[0].m_hWnd));
}

TEST_F(PageContainerTest, TheViewFollowsARangeThatShrankBelowIt) {
    ModuleContainer* c = MakeThree();
    ScrollTo(c, 500);  // beyond the range: the bottom, 202
    EXPECT_EQ(c->GetScrollPos(SB_VERT), 202);
    // The last page shrinks from 104 to 24, so position 202 no longer exists. If the view stayed
    // there, its lowest 80 pixels would lie past the end of the content at 322.
    ClickCaption(c, 2);
    // 402 - (104 - 24) = 322, range 122.
    EXPECT_EQ(c->GetScrollPos(SB_VERT), 122);
    EXPECT_EQ(Top(c, 1), 2);     // 124 - 122
    EXPECT_EQ(Top(c, 2), 176);   // 298 - 122
    EXPECT_EQ(Height(c, 2), 24);
}

TEST_F(PageContainerTest, ASinglePlainPageIsNotLaidOutAgain) {
    ModuleContainer* c = Make({{"", 1}});
    ASSERT_EQ(c->m_pages.size(), 1u);
    GenericDialogPage* p = c->m_pages[0];
    EXPECT_FALSE(p->IsCollapsible());
    EXPECT_EQ(p->m_pCaptionButton, nullptr);
    EXPECT_EQ(p->m_nHeight, 0);  // never placed
    for (int id : {14110, 14111, 14112, 14114}) EXPECT_FALSE(ItemVisible(p->m_hWnd, id)) << id;
    // The larger of the page's 400 and the child's 300, the child's 100.
    EXPECT_EQ(p->m_nWidth, 400);
    EXPECT_EQ(p->m_nFullHeight, 100);
    EXPECT_EQ(Top(c, 0), 0);
    // The window has a height although m_nHeight is 0: it is the child's 100, without 24 for a
    // strip.
    EXPECT_EQ(Height(c, 0), 100);
    EXPECT_EQ(c->GetScrollRange(SB_VERT), 0);  // 100 fits in 200
    EXPECT_EQ(c->GetStyle() & WS_VSCROLL, 0u);
}

TEST_F(PageContainerTest, WithoutThePlaceholderTheContainerStaysWhereItWasMade) {
    // With id 0 there is no rectangle to take over and nothing to hide, so the host's placeholder
    // stays visible.
    ModuleContainer* c = Make({{"Geometrie", 0}}, 0);
    RECT r{};
    GetWindowRect(c->m_hWnd, &r);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right - r.left, 400);  // the template's size
    EXPECT_EQ(r.bottom - r.top, 300);
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(hostDlg.m_hWnd, kPlaceholder)));
    // A single collapsible page is laid out: 124 high from top 0.
    EXPECT_EQ(c->m_pages[0]->m_nHeight, 124);
}

TEST_F(PageContainerTest, APageTemplateWithoutThePlaceholderMakesAPlainPlacedPage) {
    win32::DialogTemplate t;
    t.style = WS_CHILD;
    t.cx = 400;
    t.cy = 34;
    win32::DialogControl button = krtest::Button(GenericDialogPage::kCaptionButton, "");
    t.controls = {button};
    // Replaces the page template and must happen before Make, since the pages are created from it
    // there. This one has a caption button but no placeholder to mark the end of a strip.
    win32::RegisterDialogTemplate(MAKEINTRESOURCE(GenericDialogPage::kTemplate), t);
    ModuleContainer* c = Make({{"Geometrie", 0}, {"Belastingen", 0}});
    // Full height: the child (100, from the page's top) against the template's 34; never folded.
    EXPECT_EQ(Height(c, 0), 100);
    // The button exists and receives the click, yet the page keeps its 100 pixels, as there is no
    // strip height to fold to.
    ClickCaption(c, 0);
    EXPECT_EQ(Height(c, 0), 100);
    EXPECT_EQ(Top(c, 1), 100);
    EXPECT_TRUE(IsWindowEnabled(c->children[0].m_hWnd));
}

TEST_F(PageContainerTest, TheWheelScrollsOnlyWithAVerticalBar) {
    ModuleContainer* c = MakeThree();
    SendMessageA(c->m_hWnd, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
    // One notch towards the user: three lines of 16 pixels down.
    EXPECT_EQ(c->GetScrollPos(SB_VERT), 48);
    // Removes only the style bit while the scroll range remains, which shows that the rule looks
    // at the bar and not at the range.
    SetWindowLongA(c->m_hWnd, GWL_STYLE, static_cast<LONG>(c->GetStyle() & ~WS_VSCROLL));
    SendMessageA(c->m_hWnd, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
    EXPECT_EQ(c->GetScrollPos(SB_VERT), 48);  // swallowed
}

TEST_F(PageContainerTest, TheWheelOverAnUnfocusedComboOrListDoesNothing) {
    ModuleContainer* c = MakeThree();
    HWND child = c->children[1].m_hWnd;
    CBCGPComboBox combo;
    CBCGPListBox list;
    CBCGPEdit comboEdit, plainEdit;
    ASSERT_TRUE(combo.SubclassDlgItem(kCombo, &c->children[1]));
    ASSERT_TRUE(list.SubclassDlgItem(kList, &c->children[1]));
    ASSERT_TRUE(plainEdit.SubclassDlgItem(kEdit, &c->children[1]));
    // A drop-down combo box has an inner edit window with id 1001. It is made by hand here, so
    // that the wheel can arrive at the inner window instead of at the combo box.
    ASSERT_TRUE(comboEdit.SubclassWindow(win32::CreateHeadlessWindow("Edit", "", combo.m_hWnd, nullptr, 1001)));
    // The target receives the wheel while focus holds the keyboard. A combo box or list without
    // the focus must not get the message, since the wheel would change its selection while the
    // user means to scroll.
    struct Case {
        HWND target;
        HWND focus;
        BOOL swallowed;
    } cases[] = {
        {combo.m_hWnd, child, TRUE},
        {combo.m_hWnd, combo.m_hWnd, FALSE},
        {comboEdit.m_hWnd, plainEdit.m_hWnd, TRUE},
        {comboEdit.m_hWnd, comboEdit.m_hWnd, FALSE},
        {list.m_hWnd, plainEdit.m_hWnd, TRUE},
        {list.m_hWnd, list.m_hWnd, FALSE},
        {plainEdit.m_hWnd, child, FALSE},  // any other window: the kit's
    };
    for (const Case& k : cases) {
        SetFocus(k.focus);
        MSG m{k.target, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0, 0, {0, 0}};
        EXPECT_EQ(c->PreTranslateMessage(&m), k.swallowed);
        // Zero in every case: the pre-translation itself does not scroll the view, not even for a
        // message it swallows.
        EXPECT_EQ(c->GetScrollPos(SB_VERT), 0);
    }
}

TEST_F(PageContainerTest, AKeyGoesUpTheWindowsToTheContainer) {
    ModuleContainer* c = MakeThree();
    EnterTaker taker;
    ASSERT_TRUE(taker.SubclassDlgItem(kEdit, &c->children[2]));
    MSG enter{taker.m_hWnd, WM_KEYDOWN, VK_RETURN, 0, 0, {0, 0}};
    MSG tab{taker.m_hWnd, WM_KEYDOWN, VK_TAB, 0, 0, {0, 0}};
    // The taker claims Enter on the way up. It declines Tab, and so does everything above it,
    // which makes the same call return FALSE.
    EXPECT_TRUE(c->PreTranslateMessage(&enter));
    EXPECT_FALSE(c->PreTranslateMessage(&tab));
    GenericDialogPageContainer empty(&hostDlg);
    EXPECT_FALSE(empty.PreTranslateMessage(&enter));  // no pages: declines
}

TEST_F(PageContainerTest, AMouseMoveWithoutACursorSetsTheArrow) {
    ModuleContainer* c = MakeThree();
    MSG move{c->m_hWnd, WM_MOUSEMOVE, 0, 0, 0, {0, 0}};
    SetCursor(nullptr);
    c->PreTranslateMessage(&move);
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_ARROW));
    // A cursor that is already set must survive the move, so the arrow is only a fallback for
    // having none.
    HCURSOR other = reinterpret_cast<HCURSOR>(static_cast<uintptr_t>(32513));
    SetCursor(other);
    c->PreTranslateMessage(&move);
    EXPECT_EQ(GetCursor(), other);
}

TEST_F(PageContainerTest, TheCaptionButtonTakesItsIconsFromTheModuleOrTheLanguageLibrary) {
    ModuleContainer* c = MakeThree();
    CBCGPButton* b = c->m_pages[0]->m_pCaptionButton.get();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->IsCheckButton());
    // Compares handles, so it relies on equal LoadImageA requests giving equal handles. The null
    // check that follows keeps two failed loads from passing as a match.
    EXPECT_EQ(b->GetImage(FALSE), LoadImageA(TextLib(), MAKEINTRESOURCE(33101), IMAGE_ICON, 16, 16, 0));
    EXPECT_NE(b->GetImage(FALSE), nullptr);
    EXPECT_EQ(b->GetImage(TRUE), LoadImageA(TextLib(), MAKEINTRESOURCE(33102), IMAGE_ICON, 16, 16, 0));
    std::string caption = krtest::Text(c->m_pages[0]->m_hWnd, GenericDialogPage::kCaptionButton);
    EXPECT_EQ(caption, "");

    HMODULE module = win32::CreateResourceModule("module", ::testing::TempDir() + "geen_map");
    // The module carries the same two ids as the language library, so the handles reveal which of
    // them is asked first.
    win32::SetModuleResource(module, RT_GROUP_ICON, MAKEINTRESOURCE(33101), "dicht");
    win32::SetModuleResource(module, RT_GROUP_ICON, MAKEINTRESOURCE(33102), "open");
    HINSTANCE saved = AfxGetResourceHandle();
    // The resource handle is shared state, so it is switched only while Make creates the page and
    // its button; left in place it would redirect later resource loads.
    AfxSetResourceHandle(module);
    ModuleContainer* d = Make({{"Wapening", 0}});
    AfxSetResourceHandle(saved);
    // The button still shows the module's icons after the handle is restored, so they were chosen
    // when the page was created.
    EXPECT_EQ(d->m_pages[0]->m_pCaptionButton->GetImage(FALSE),
              LoadImageA(module, MAKEINTRESOURCE(33101), IMAGE_ICON, 16, 16, 0));
    EXPECT_EQ(d->m_pages[0]->m_pCaptionButton->GetImage(TRUE),
              LoadImageA(module, MAKEINTRESOURCE(33102), IMAGE_ICON, 16, 16, 0));
}

TEST_F(PageContainerTest, DestroyingTheWindowDeletesTheModuleContainer) {
    ModuleContainer* c = MakeThree();
    // Read before the destruction, because c is deleted inside DestroyWindow and must not be used
    // after it.
    HWND page = c->m_pages[0]->m_hWnd;
    DestroyWindow(c->m_hWnd);
    EXPECT_TRUE(deleted);
    EXPECT_FALSE(IsWindow(page));
}

}  // namespace
