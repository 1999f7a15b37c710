/*
 * Moves a radio group's choice between its buttons and an index, and checks that numbers read from
 * a dialog lie within bounds. The checks act only while data is being saved, and only if no
 * earlier step of the same exchange has failed, which keeps a range message from following an
 * earlier failure. A failed check shows its message and then calls Fail on the exchange.
 */
#include <cstdio>
#include <vector>

#include "plat_mfc.h"

namespace {

// The class library's range messages in the string tables.
constexpr UINT kIntRangeText = 61715;
constexpr UINT kRealRangeText = 61716;

// The buttons of the group that begins with the item, up to the next group start.
std::vector<HWND> RadioGroup(HWND dialog, int firstId) {
    std::vector<HWND> out;
    HWND first = ::GetDlgItem(dialog, firstId);
    if (!first) return out;
    std::vector<HWND> siblings;
    for (HWND h : win32::WindowsInZOrder())
        if (::GetParent(h) == dialog) siblings.insert(siblings.begin(), h);  // creation order
    bool in = false;
    for (HWND h : siblings) {
        // The first item is matched before WS_GROUP is tested, because it may carry that style
        // itself and must open the group, not end it. Other kinds of control inside the group are
        // passed over without ending it.
        if (h == first) {
            in = true;
        } else if (in && (::GetWindowLongA(h, GWL_STYLE) & WS_GROUP)) {
            break;
        }
        if (in && (::GetWindowLongA(h, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON) out.push_back(h);
    }
    return out;
}

void RangeMessage(CDataExchange* dx, UINT textId, const char* low, const char* high) {
    CString format;
    format.LoadString(textId);
    char text[256];
    std::snprintf(text, sizeof text, format, low, high);
    ::MessageBoxA(dx->m_pDlgWnd ? dx->m_pDlgWnd->m_hWnd : nullptr, text, "", MB_OK | MB_ICONEXCLAMATION);
    dx->Fail();
}

}  // namespace

// The value is the zero-based place in the group: with three buttons and the second checked it
// becomes 1. It is -1 when none is checked, and loading -1 clears them all.
void DDX_Radio(CDataExchange* dx, int firstId, int& value) {
    std::vector<HWND> group = RadioGroup(dx->m_pDlgWnd->m_hWnd, firstId);
    if (dx->m_bSaveAndValidate) {
        value = -1;
        for (size_t i = 0; i < group.size(); ++i)
            if (::SendMessageA(group[i], BM_GETCHECK, 0, 0) == BST_CHECKED) value = static_cast<int>(i);
    } else {
        for (size_t i = 0; i < group.size(); ++i)
            ::SendMessageA(group[i], BM_SETCHECK, static_cast<int>(i) == value ? BST_CHECKED : BST_UNCHECKED, 0);
    }
}

namespace {
template <class T>
void MinMax(CDataExchange* dx, T value, T minimum, T maximum, UINT textId, const char* format) {
    // Both bounds are allowed values. A NaN fails both comparisons, so it is reported as out of
    // range.
    if (!dx->m_bSaveAndValidate || dx->m_bFailed || (value >= minimum && value <= maximum)) return;
    char low[32], high[32];
    std::snprintf(low, sizeof low, format, minimum);
    std::snprintf(high, sizeof high, format, maximum);
    RangeMessage(dx, textId, low, high);
}
}  // namespace

void DDV_MinMaxInt(CDataExchange* dx, int value, int minimum, int maximum) {
    MinMax(dx, value, minimum, maximum, kIntRangeText, "%d");
}

void DDV_MinMaxDouble(CDataExchange* dx, double value, double minimum, double maximum) {
    MinMax(dx, value, minimum, maximum, kRealRangeText, "%g");
}
