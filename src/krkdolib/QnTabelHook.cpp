#include "QnTabelHook.h"

#include "QnTabel.h"
#include "kr_guard.h"

namespace {
// Set while the hook works (the confirmation may show a message box).
bool g_hookBusy = false;

bool IsButtonDown(WPARAM msg) {
    return msg == WM_NCLBUTTONDOWN || msg == WM_NCRBUTTONDOWN || msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN;
}

LRESULT TabelMuisHaak(int code, WPARAM wParam, LPARAM lParam) {
    if (g_hookBusy || code < 0) return CallNextHookEx(nullptr, code, wParam, lParam);
    const auto* data = reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam);
    if (IsButtonDown(wParam) && data) {
        g_hookBusy = true;
        QnTabel* t = QnTabel_Openstaand();
        HWND table = t ? t->venster : nullptr;
        if (table && IsWindow(table) && GetParent(GetActiveWindow()) != table) {
            POINT p = data->pt;
            ScreenToClient(table, &p);
            RECT client{};
            GetClientRect(table, &client);
            const bool outside = p.x < client.left || p.x >= client.right || p.y < client.top || p.y >= client.bottom;
            if (outside && !QnTabel_BevestigOpenstaand()) {
                if (GetActiveWindow() != table) SetActiveWindow(table);
                // Cleared here too: a flag left set would switch the hook off after its first refusal.
                g_hookBusy = false;
                return 1;
            }
        }
    }
    g_hookBusy = false;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

LRESULT CALLBACK QnTabelMouseHook(int code, WPARAM wParam, LPARAM lParam) {
    // Nothing leaves the hook: after a failure the flag is cleared, so the hook keeps working.
    LRESULT r = 0;
    if (KrGuard(false, [&] {
            r = TabelMuisHaak(code, wParam, lParam);
            return true;
        }))
        return r;
    g_hookBusy = false;
    return 0;
}
