/*
 * Builds a vertical stack of dialogs inside a scrolling window. AddPage creates a page window,
 * whose OnInitDialog creates and measures the module's dialog and gives the page its size; the
 * container then reads that size back from the window. Relayout walks the pages in order and hands
 * Place a running top, so the final value is both the content height and the top for the next
 * page. A click on a caption button comes in through OnCmdMsg, updates the collapsed state and
 * runs the same Relayout.
 */
#include "GenericDialogPageContainer.h"

#include <algorithm>

#include "GetAppTxtInstance.h"
#include "QnSjabloon.h"

namespace {

// One flag for the whole library: a key-down walk is under way.
bool g_keyWalk = false;

constexpr int kIconClosed = 33101;
constexpr int kIconOpen = 33102;

// Converts the two screen corners of the second window to client coordinates of the first. With
// the client origin at screen (100, 200), a window at (110, 220) gets left 10 and top 20.
RECT RectIn(HWND wnd, HWND of) {
    RECT r{};
    ::GetWindowRect(of, &r);
    POINT a{r.left, r.top}, b{r.right, r.bottom};
    ::ScreenToClient(wnd, &a);
    ::ScreenToClient(wnd, &b);
    return RECT{a.x, a.y, b.x, b.y};
}

// UpdateWindow paints at once instead of leaving the invalidated area to a later WM_PAINT from the
// queue.
void RepaintAll(CWnd& w) {
    w.Invalidate(TRUE);
    w.UpdateWindow();
}

}  // namespace

// Each template is looked up before it is made, so calling this from every container constructor
// adds nothing the second time. It has to run before a page or container window is created from
// these ids.
void GenericDialogPage_RegisterTemplates() {
    // The window model takes its templates from code, so the two templates are made here.
    if (!win32::FindDialogTemplate(MAKEINTRESOURCE(GenericDialogPage::kTemplate))) {
        win32::DialogTemplate page;
        page.cx = 400;
        // The height is the placeholder's top 24 plus its height 10. OnInitDialog takes the
        // placeholder's top as the folded height, so moving that item changes how much of a folded
        // page stays visible.
        page.cy = 34;
        page.style = WS_CHILD;
        page.controls = {
            QnSjabloonItem("Static", GenericDialogPage::kFirstPageHidden, 0, 0, 0, 400, 2),  // the line above the strip
            QnSjabloonItem("Button", GenericDialogPage::kCaptionButton, BS_PUSHBUTTON, 2, 3, 16, 16),
            QnSjabloonItem("Static", GenericDialogPage::kCaptionText, 0, 24, 5, 370, 14),
            QnSjabloonItem("Static", GenericDialogPage::kPlaceholder, 0, 0, 24, 400, 10),
        };
        win32::RegisterDialogTemplate(MAKEINTRESOURCE(GenericDialogPage::kTemplate), std::move(page));
    }
    if (!win32::FindDialogTemplate(MAKEINTRESOURCE(GenericDialogPageContainer::kTemplate))) {
        win32::DialogTemplate area;
        area.cx = 400;
        area.cy = 300;
        area.style = WS_CHILD;
        win32::RegisterDialogTemplate(MAKEINTRESOURCE(GenericDialogPageContainer::kTemplate), std::move(area));
    }
}

// ---- the page -----------------------------------------------------------------------------------

GenericDialogPage::GenericDialogPage(const char* caption, CDialog* child, int childTemplateId, CWnd* parent,
                                     GenericDialogPageContainer* container, uint8_t flags, int top)
    : CBCGPDialog(kTemplate, parent),
      m_nChildTemplateId(childTemplateId),
      m_strCaption(caption ? caption : ""),
      m_pChild(child),
      m_pParent(parent),
      m_pContainer(container),
      m_nFlags(flags),
      m_nTop(top) {
    EnableVisualManagerStyle(TRUE, TRUE);
    // A plain page leaves this pointer null, which is why the data exchange and OnInitDialog test
    // it before use.
    if (IsCollapsible()) m_pCaptionButton = std::make_unique<CBCGPButton>();
}

GenericDialogPage::~GenericDialogPage() = default;

void GenericDialogPage::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, kCaptionText, m_strCaption);
    // The check state and the collapsed flag are the same value: a checked button means a folded
    // page.
    DDX_Check(dx, kCaptionButton, m_nCollapsed);
    if (m_pCaptionButton) DDX_Control(dx, kCaptionButton, *m_pCaptionButton);
}

// Settles the page's size in one of three ways: collapsible with a placeholder, plain, or
// collapsible without a placeholder. The base call comes first because the code after it needs the
// button attached to its window.
BOOL GenericDialogPage::OnInitDialog() {
    CBCGPDialog::OnInitDialog();
    if (IsCollapsible() && m_pCaptionButton && m_pCaptionButton->m_hWnd) {
        CBCGPButton& b = *m_pCaptionButton;
        b.SetWindowText("");
        b.EnableCheckButton(TRUE);
        HINSTANCE module = AfxGetResourceHandle();
        HANDLE closed = ::LoadImageA(module, MAKEINTRESOURCE(kIconClosed), IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR);
        HANDLE open = nullptr;
        // The closed icon decides the module for both. When the resource module lacks it, the pair
        // is loaded from the language library, so the two images come from one place.
        if (closed) {
            open = ::LoadImageA(module, MAKEINTRESOURCE(kIconOpen), IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR);
        } else {
            module = GetAppTxtInstance();
            closed = ::LoadImageA(module, MAKEINTRESOURCE(kIconClosed), IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR);
            open = ::LoadImageA(module, MAKEINTRESOURCE(kIconOpen), IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR);
        }
        b.SetImages(closed, open);
        b.m_bNoBorders = TRUE;
        b.m_bImageCentred = TRUE;
        b.SizeToContent();
        b.ShowWindow(SW_SHOW);
    }

    RECT page{};
    GetWindowRect(&page);
    const int pageWidth = page.right - page.left, pageHeight = page.bottom - page.top;
    // A dialog that already has a window is used as it is; otherwise it is created here as a child
    // of the page.
    if (m_pChild && !m_pChild->m_hWnd) m_pChild->Create(static_cast<UINT>(m_nChildTemplateId), this);
    HWND child = m_pChild ? m_pChild->m_hWnd : nullptr;
    // Without a child window the rectangle stays zero, so child width and height count as 0 in the
    // sums below.
    RECT c{0, 0, 0, 0};
    if (child) c = RectIn(m_hWnd, child);
    const int childWidth = c.right - c.left, childHeight = c.bottom - c.top;

    HWND holder = ::GetDlgItem(m_hWnd, kPlaceholder);
    if (IsCollapsible() && holder) {
        RECT h = RectIn(m_hWnd, holder);
        // The placeholder's top is where the strip ends and the child begins. With a top of 24 and
        // a child 200 high, the folded height is 24 and the full height 224.
        m_nFoldedHeight = h.top;
        if (child) ::SetWindowPos(child, nullptr, h.left, h.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        ::ShowWindow(holder, SW_HIDE);
        m_nWidth = std::max(pageWidth, childWidth);
        const int bottom = h.top + childHeight;
        // The page window takes the size it now has, so that the container reads it from there.
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, m_nWidth, bottom, SWP_NOMOVE | SWP_NOZORDER);
        if (child) ::ShowWindow(child, SW_SHOW);
        m_nHeight = m_nFullHeight = bottom;
    } else if (!IsCollapsible()) {
        // A plain page shows nothing of its own: the strip items are hidden, the child moves to
        // the origin and the page becomes as high as the child.
        for (int id : {static_cast<int>(kCaptionButton), static_cast<int>(kCaptionText), static_cast<int>(kPlaceholder),
                       static_cast<int>(kFirstPageHidden)})
            if (HWND item = ::GetDlgItem(m_hWnd, id)) ::ShowWindow(item, SW_HIDE);
        // The window model has no bottom of the Z order to move to; the page keeps its place there.
        m_nWidth = std::max(pageWidth, childWidth);
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, m_nWidth, childHeight, SWP_NOMOVE | SWP_NOZORDER);
        if (child) ::SetWindowPos(child, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        m_nFullHeight = childHeight;
    } else {
        // A collapsible page without the placeholder is placed as a plain one: it records the size it
        // has, so that it keeps its full height instead of none.
        m_nWidth = std::max(pageWidth, c.right);
        m_nFullHeight = std::max(pageHeight, static_cast<int>(c.bottom));
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, m_nWidth, m_nFullHeight, SWP_NOMOVE | SWP_NOZORDER);
        m_nHeight = m_nFullHeight;
    }
    return TRUE;
}

// Sets the page at the given top and moves that top on by the height used. Starting at 0, a page
// folded to 24 followed by one of 224 gives tops 0 and 24, and leaves 248 for the next.
void GenericDialogPage::Place(int& top) {
    HWND child = m_pChild ? m_pChild->m_hWnd : nullptr;
    int height;
    if (IsCollapsible() && ::GetDlgItem(m_hWnd, kPlaceholder)) {
        height = m_nCollapsed ? m_nFoldedHeight : m_nFullHeight;
        ::SetWindowPos(m_hWnd, nullptr, 0, top, m_nWidth, height, SWP_NOZORDER);
        // Folding merely cuts the page window short and leaves the child's own window shown;
        // disabling it keeps keyboard and mouse input away from the part that is out of sight.
        if (child) ::EnableWindow(child, m_nCollapsed ? FALSE : TRUE);
        RepaintAll(*this);
    } else {
        height = m_nFullHeight;
        ::SetWindowPos(m_hWnd, nullptr, 0, top, m_nWidth, height, SWP_NOZORDER);
        if (child) ::EnableWindow(child, TRUE);
    }
    m_nHeight = height;
    m_nTop = top;
    top += height;
}

BOOL GenericDialogPage::OnCmdMsg(UINT id, int code) {
    if (id == static_cast<UINT>(kCaptionButton) && code == BN_CLICKED) {
        // Must come before Relayout: it reads the button's new check state into m_nCollapsed, from
        // which Place chooses the height.
        UpdateData(TRUE);
        if (m_pContainer) m_pContainer->Relayout(this);
        return TRUE;
    }
    return CBCGPDialog::OnCmdMsg(id, code);
}

// ---- the container ------------------------------------------------------------------------------

GenericDialogPageContainer::GenericDialogPageContainer(CWnd* parent) : CBCGPScrollDialog(kTemplate, parent) {
    EnableVisualManagerStyle(TRUE, TRUE);
    GenericDialogPage_RegisterTemplates();
}

GenericDialogPageContainer::~GenericDialogPageContainer() {
    // The container deletes its page objects. The module dialogs they point to are not deleted
    // with them, because a page holds its child as a plain pointer.
    for (GenericDialogPage* p : m_pages) delete p;
    m_pages.clear();
    m_nNextTop = 0;
    m_sizeTotal.cy = 0;
}

BOOL GenericDialogPageContainer::Create(UINT placeholderId, CWnd* parent) {
    m_nPlaceholderId = static_cast<int>(placeholderId);
    m_pParent = parent;
    if (!CBCGPScrollDialog::Create(static_cast<UINT>(kTemplate), parent)) return FALSE;
    // With id 0, no parent or no such item, the window keeps the position and size it was created
    // with. Otherwise the item is hidden and the window takes over its rectangle.
    HWND item = m_nPlaceholderId && parent ? ::GetDlgItem(parent->m_hWnd, m_nPlaceholderId) : nullptr;
    if (item) {
        RECT r = RectIn(parent->m_hWnd, item);
        ::ShowWindow(item, SW_HIDE);
        ::SetWindowPos(m_hWnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER);
    }
    return TRUE;
}

void GenericDialogPageContainer::AddPage(CDialog* child, int childTemplateId, const char* caption, CWnd* pageParent,
                                         uint8_t flags) {
    auto page = std::make_unique<GenericDialogPage>(caption, child, childTemplateId, pageParent, this, flags, m_nNextTop);
    // Bit 1 of the flags is the starting state: flags 2 gives (2 >> 1) & 1 = 1, a collapsible page
    // that starts folded. It is set before Create so that the button can be initialised from it.
    page->m_nCollapsed = (flags >> 1) & 1;
    // A page whose window cannot be made is not added (nothing to stack).
    if (!page->Create(static_cast<UINT>(GenericDialogPage::kTemplate), pageParent)) return;
    // Tested before the page is appended, so that the line above the strip is hidden for the first
    // page alone.
    if (m_pages.empty())
        if (HWND item = ::GetDlgItem(page->m_hWnd, GenericDialogPage::kFirstPageHidden)) ::ShowWindow(item, SW_HIDE);
    // From here the list owns the page; until this point an early return destroys it.
    GenericDialogPage* p = page.release();
    m_pages.push_back(p);

    RECT r{};
    p->GetWindowRect(&r);
    // This is the unfolded size that OnInitDialog gave the window. A page that starts folded gets
    // its smaller height from the Relayout below.
    const int w = r.right - r.left, h = r.bottom - r.top;
    if (p->IsCollapsible()) ::SetWindowPos(p->m_hWnd, nullptr, 0, m_nNextTop, w, h, SWP_NOZORDER);
    m_nNextTop += h;
    m_sizeTotal.cy = m_nNextTop;
    // The content is as wide as its widest page; the width grows with added pages and does not
    // shrink when one is folded.
    m_sizeTotal.cx = std::max(static_cast<int>(m_sizeTotal.cx), w);
    RecalcScrollBars();

    // A single plain page has nothing to fold and nothing above it, so a repaint is enough.
    if (m_pages.size() > 1 || m_pages.front()->IsCollapsible()) {
        Relayout(m_pages.front());
    } else {
        RepaintAll(*this);
    }
}

// Places all pages from the top again, whichever page changed; the argument is not used.
void GenericDialogPageContainer::Relayout(GenericDialogPage*) {
    const int remembered = GetScrollPos(SB_VERT);
    if (m_pages.empty()) return;
    // Place works with tops counted from the start of the content, so the view goes back to 0
    // before the pages are moved. The old position is restored at the end.
    if (m_pages.size() > 1 || m_pages.front()->IsCollapsible()) SetScrollPos(SB_VERT, 0);
    int top = 0;
    for (GenericDialogPage* p : m_pages) p->Place(top);
    m_nNextTop = top;
    m_sizeTotal.cy = top;
    RECT c{};
    GetClientRect(&c);
    SetScrollRange(SB_HORZ, m_sizeTotal.cx - (c.right - c.left));
    SetScrollRange(SB_VERT, m_sizeTotal.cy - (c.bottom - c.top));
    UpdateScrollBars();
    // The old position is limited to the new range. With content 500 and a client height of 280
    // the range is 220, so a view that stood at 300 ends at 220.
    OnVScroll(SB_THUMBPOSITION, static_cast<UINT>(std::min(remembered, GetScrollRange(SB_VERT))));
}

BOOL GenericDialogPageContainer::PreTranslateMessage(MSG* msg) {
    // Without pages the message is not taken and the base class is not asked either.
    if (m_pages.empty() || !msg) return FALSE;
    switch (msg->message) {
        case WM_KEYDOWN:
            // The walk through the child windows can come back to this method, here or in another
            // container. The shared flag then sends the key to the base class instead of starting
            // a second walk.
            if (!g_keyWalk) {
                g_keyWalk = true;
                BOOL taken = WalkPreTranslateTree(m_hWnd, msg);
                g_keyWalk = false;
                if (taken) return TRUE;
            }
            break;
        case WM_MOUSEMOVE: {
            // The base class goes first, and its answer is what is returned; the arrow is set only
            // if no cursor is present afterwards.
            BOOL r = CBCGPScrollDialog::PreTranslateMessage(msg);
            if (!::GetCursor()) ::SetCursor(::LoadCursorA(nullptr, IDC_ARROW));
            return r;
        }
        // Over a combo box or list box without the focus the wheel message is swallowed, so that
        // scrolling the area does not change a value by accident. An edit field inside a combo box
        // stands for that combo box; a separate edit field goes to the base class.
        case WM_MOUSEWHEEL: {
            CWnd* target = CWnd::FromHandlePermanent(msg->hwnd);
            HWND control = nullptr;
            if (target && (target->IsKindOf(RUNTIME_CLASS(CBCGPComboBox)) || target->IsKindOf(RUNTIME_CLASS(CBCGPListBox)))) {
                control = msg->hwnd;
            } else if (target && target->IsKindOf(RUNTIME_CLASS(CBCGPEdit))) {
                CWnd* up = CWnd::FromHandlePermanent(::GetParent(msg->hwnd));
                if (up && up->IsKindOf(RUNTIME_CLASS(CBCGPComboBox))) control = up->m_hWnd;
            }
            if (control) {
                HWND focus = ::GetFocus();
                // Focus on a child counts as well, since a combo box's edit field may hold it.
                const bool focused = focus == control || ::IsChild(control, focus);
                if (!focused) return TRUE;  // neither the view nor the selection moves
            }
            break;
        }
        default: break;
    }
    return CBCGPScrollDialog::PreTranslateMessage(msg);
}

BOOL GenericDialogPageContainer::OnMouseWheel(UINT flags, short delta, POINT point) {
    // The window model has no scroll-bar controls: the style bit alone says there is a bar.
    if (!(GetStyle() & WS_VSCROLL)) return TRUE;
    return CBCGPScrollDialog::OnMouseWheel(flags, delta, point);
}

void GenericDialogPageContainer::OnSize(UINT type, int cx, int cy) {
    CBCGPScrollDialog::OnSize(type, cx, cy);
    RepaintAll(*this);
}
