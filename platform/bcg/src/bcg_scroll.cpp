#include <algorithm>

#include "plat_bcg.h"

void CBCGPScrollDialog::ScrollToPosition(POINT p) {
    SetScrollPos(SB_HORZ, p.x);
    SetScrollPos(SB_VERT, p.y);
}

int CBCGPScrollDialog::SetScrollPos(int bar, int pos) {
    const bool vert = bar == SB_VERT;
    LONG& cur = vert ? m_ptScroll.y : m_ptScroll.x;
    const int old = cur;
    const int now = std::clamp(pos, 0, GetScrollRange(bar));
    if (now == old) return old;
    cur = now;
    // The view moves over the content: every child moves the other way.
    const int delta = old - now;
    if (m_hWnd) {
        for (HWND h : win32::WindowsInZOrder()) {
            if (::GetParent(h) != m_hWnd) continue;
            RECT r{};
            ::GetWindowRect(h, &r);
            POINT tl{r.left, r.top};
            ::ScreenToClient(m_hWnd, &tl);
            ::SetWindowPos(h, nullptr, vert ? tl.x : tl.x + delta, vert ? tl.y + delta : tl.y, 0, 0,
                           SWP_NOSIZE | SWP_NOZORDER);
        }
    }
    return old;
}

void CBCGPScrollDialog::RecalcScrollBars() {
    RECT c{0, 0, 0, 0};
    if (m_hWnd) ::GetClientRect(m_hWnd, &c);
    SetScrollRange(SB_HORZ, m_sizeTotal.cx - (c.right - c.left));
    SetScrollRange(SB_VERT, m_sizeTotal.cy - (c.bottom - c.top));
    UpdateScrollBars();
}

void CBCGPScrollDialog::UpdateScrollBars() {
    if (m_hWnd) {
        DWORD st = GetStyle() & ~(WS_HSCROLL | WS_VSCROLL);
        if (m_nRange[0] > 0) st |= WS_HSCROLL;
        if (m_nRange[1] > 0) st |= WS_VSCROLL;
        ::SetWindowLongPtrA(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>(st));
    }
    SetScrollPos(SB_HORZ, m_ptScroll.x);
    SetScrollPos(SB_VERT, m_ptScroll.y);
}

BOOL CBCGPScrollDialog::OnWndMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    switch (msg) {
        case WM_VSCROLL:
            OnVScroll(LOWORD(wParam), HIWORD(wParam));
            if (result) *result = 0;
            return TRUE;
        case WM_MOUSEWHEEL: {
            POINT p{static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))};
            BOOL r = OnMouseWheel(LOWORD(wParam), GET_WHEEL_DELTA_WPARAM(wParam), p);
            if (result) *result = r;
            return TRUE;
        }
        default: return CBCGPDialog::OnWndMsg(msg, wParam, lParam, result);
    }
}

void CBCGPScrollDialog::OnVScroll(UINT code, UINT pos) {
    RECT c{0, 0, 0, 0};
    if (m_hWnd) ::GetClientRect(m_hWnd, &c);
    const int y = m_ptScroll.y;
    switch (code) {
        case SB_LINEUP: SetScrollPos(SB_VERT, y - kLinePixels); break;
        case SB_LINEDOWN: SetScrollPos(SB_VERT, y + kLinePixels); break;
        case SB_PAGEUP: SetScrollPos(SB_VERT, y - (c.bottom - c.top)); break;
        case SB_PAGEDOWN: SetScrollPos(SB_VERT, y + (c.bottom - c.top)); break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK: SetScrollPos(SB_VERT, static_cast<int>(pos)); break;
        case SB_TOP: SetScrollPos(SB_VERT, 0); break;
        case SB_BOTTOM: SetScrollPos(SB_VERT, GetScrollRange(SB_VERT)); break;
        default: break;
    }
}

BOOL CBCGPScrollDialog::OnMouseWheel(UINT, short delta, POINT) {
    // A notch away from the user (positive) scrolls up.
    SetScrollPos(SB_VERT, m_ptScroll.y - delta / WHEEL_DELTA * 3 * kLinePixels);
    return TRUE;
}

void CBCGPScrollDialog::OnSize(UINT, int, int) {
    Default();
    RecalcScrollBars();
}

void CBCGPButton::EnableCheckButton(BOOL enable) {
    m_bCheckButton = enable;
    if (!m_hWnd) return;
    DWORD st = GetStyle() & ~BS_TYPEMASK;
    st |= enable ? BS_AUTOCHECKBOX : BS_PUSHBUTTON;
    ::SetWindowLongPtrA(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>(st));
}

void CBCGPButton::SizeToContent() {
    if (!m_hWnd || !m_hImage) return;
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, 16 + 4, 16 + 4, SWP_NOMOVE | SWP_NOZORDER);
}

void CBCGPButton::SetImage(UINT normal, UINT hot, UINT disabled) {
    const UINT ids[3] = {normal, hot, disabled};
    for (int i = 0; i < 3; ++i) {
        if (m_bitmaps[i]) ::DeleteObject(m_bitmaps[i]);
        LPCSTR name = MAKEINTRESOURCE(ids[i]);
        m_bitmaps[i] = ids[i] ? ::LoadBitmapA(AfxFindResourceHandle(name, RT_BITMAP), name) : nullptr;
    }
    if (m_hWnd) Invalidate();
}

CBCGPButton::~CBCGPButton() {
    for (HBITMAP b : m_bitmaps)
        if (b) ::DeleteObject(b);
}
