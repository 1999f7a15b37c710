/*
 * Turns Tab and Enter typed into a push button into a focus move and a command for the parent,
 * carries a drop-down list's size through the settings, and finds the clicked tab of a strip from
 * captions kept beside the native control. The list size lives in two statics shared by all lists:
 * the constructor loads them, OnSize updates them in mode 2 and the destructor stores them. The
 * tab strip needs Create before InsertItem, because its calls are messages to the subclassed
 * window.
 */
#include "BelBiebControls.h"

#include <cstdio>

#include "QnFolders.h"
#include "plat_ogrid_gx.h"
#include "plat_krlib.h"

namespace {
constexpr const char* kSectie = "Quarnel-konfiguratie";
constexpr const char* kSleutel = "BelBibFormListSize";
constexpr int kTabHoogte = 20;
}  // namespace

void BelFocusNaarVolgende(HWND from, bool back) {
    HWND h = from;
    // The bound ends the walk even if the sibling order changes meanwhile and the starting window
    // is not met again.
    for (int n = 0; h && n < 1024; ++n) {
        HWND v = ::GetWindow(h, back ? GW_HWNDPREV : GW_HWNDNEXT);
        if (!v) v = ::GetWindow(h, back ? GW_HWNDLAST : GW_HWNDFIRST);
        // Back at the starting window no other sibling qualified, so the focus stays where it is.
        if (!v || v == from) return;
        h = v;
        const LONG st = ::GetWindowLongA(h, GWL_STYLE);
        if ((st & WS_TABSTOP) && ::IsWindowVisible(h) && ::IsWindowEnabled(h)) {
            ::SetFocus(h);
            return;
        }
    }
}

void CBelBiebButton::OnChar(UINT ch, UINT repeat, UINT flags) {
    if (ch == VK_TAB) {
        Invalidate();
        // Shift as the grid kit reads the keyboard.
        BelFocusNaarVolgende(m_hWnd, CGXGridWnd::ShiftHeld());
        return;
    }
    if (ch == VK_RETURN) {
        Invalidate();
        // Packed like a real click: control id in the low word, BN_CLICKED in the high word, so
        // the parent's normal command handling applies.
        if (CWnd* p = GetParent())
            p->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), BN_CLICKED), reinterpret_cast<LPARAM>(m_hWnd));
        return;
    }
    CBCGPButton::OnChar(ch, repeat, flags);
}

int CddListBox::s_nBreedte = 0;
int CddListBox::s_nHoogte = 0;

CddListBox::CddListBox(CWnd* owner) : m_pOwner(owner) {
    char buffer[25] = {};
    QN_SettingGetString(kSectie, kSleutel, "0 0", buffer, sizeof buffer, QN_GetQnWinXml(), nullptr);
    int b = 0, h = 0;
    // Anything but two numbers counts as 0 0. The limits are tested one by one: "500 200" gives
    // width 0 and height 200, and GetLijstBreedte then returns the caller's default.
    if (std::sscanf(buffer, "%d %d", &b, &h) != 2) b = h = 0;
    s_nBreedte = b >= 0 && b <= 400 ? b : 0;
    s_nHoogte = h >= 0 && h <= 400 ? h : 0;
}

CddListBox::~CddListBox() {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d %d", s_nBreedte, s_nHoogte);
    QN_SettingSetString(kSectie, kSleutel, buffer, QN_GetQnWinXml());
}

void CddListBox::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    // In another mode a resize leaves the remembered size as it was.
    if (m_nMode != 2) return;
    RECT r{};
    GetClientRect(&r);
    s_nBreedte = r.right - r.left;
    s_nHoogte = r.bottom - r.top;
}

void CddListBox::OnSelectieGewijzigd() {
    if (m_bijOvername) m_bijOvername();
    // The owner's state is read after the takeover, so the takeover can still decide whether the
    // list stays open. Without a state callback the list closes.
    if (!(m_eigenaarToestand && m_eigenaarToestand() == 3) && m_sluitLijst) m_sluitLijst();
}

// The holder is kept as a bare pointer and must stay valid as long as clicks can arrive. For a
// child window the menu argument carries the control id.
BOOL CTabInGrid::Create(CWnd* parent, CTabInGridHouder* houder, const RECT& r) {
    m_pHouder = houder;
    HWND h = ::CreateWindowExA(0, "SysTabControl32", "", WS_CHILD | WS_VISIBLE, r.left, r.top, r.right - r.left,
                               r.bottom - r.top, parent ? parent->m_hWnd : nullptr,
                               reinterpret_cast<HMENU>(static_cast<UINT_PTR>(ID)), nullptr, nullptr);
    return h && SubclassWindow(h);
}

int CTabInGrid::InsertItem(int i, const char* tekst) {
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char*>(tekst);
    const int pos = static_cast<int>(SendMessage(TCM_INSERTITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item)));
    // The captions follow the position the control reports, not the one asked for, so HitTest
    // counts the same tabs. A failed insertion returns -1 and adds no caption.
    if (pos >= 0 && pos <= static_cast<int>(m_teksten.size())) m_teksten.insert(m_teksten.begin() + pos, CString(tekst));
    return pos;
}

int CTabInGrid::HitTest(POINT p) const {
    // The tabs side by side along the top of the strip, each as wide as its caption (6 pixels
    // a character) and a margin of 12, as the headless tab control lays them out.
    if (p.y < 0 || p.y >= kTabHoogte) return -1;
    int x = 0;
    for (int i = 0; i < static_cast<int>(m_teksten.size()); ++i) {
        // Captions of 3 and 4 characters are 30 and 36 wide, so x from 0 to 29 is tab 0 and 30 to
        // 65 is tab 1.
        const int breedte = 6 * m_teksten[static_cast<size_t>(i)].GetLength() + 12;
        if (p.x >= x && p.x < x + breedte) return i;
        x += breedte;
    }
    return -1;
}

void CTabInGrid::OnLButtonUp(POINT p) {
    const int i = HitTest(p);
    if (i < 0 || i == GetCurSel()) return;
    if (m_pHouder) m_pHouder->OnTabChanging();
    // TCM_SETCURSEL sends no change notifications itself, hence the direct calls to the holder
    // around it.
    SendMessage(TCM_SETCURSEL, static_cast<WPARAM>(i));
    if (m_pHouder) m_pHouder->OnTabChanged();
}

BOOL CTabInGrid::OnWndMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (msg == WM_LBUTTONUP) {
        // The signed casts keep a release left of or above the strip negative; unsigned, -1 would
        // arrive as 65535.
        OnLButtonUp(POINT{static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))});
        if (result) *result = 0;
        return TRUE;
    }
    return CWnd::OnWndMsg(msg, wParam, lParam, result);
}
