#include "DialogPos.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "plat_krlib.h"
#include "plat_krlib_alginst.h"
#include "plat_mfc.h"

namespace {

const char kPosSection[] = "DIALOGPOS";
const char kSizeSection[] = "DIALOGSIZE";

bool Empty(const char* key) { return !key || !*key; }

// The stored value, at most 79 characters.
void Stored(const char* section, const char* key, char* value) {
    std::snprintf(value, 80, "%s", GetAlgInstStr(section, key, "0 0 0"));
}

DialogPosRecord& Remembered() {
    static DialogPosRecord pos{};
    return pos;
}

}  // namespace

void DialogPos_Load(const char* key, DialogPosRecord* pos) {
    if (!pos) return;
    if (Empty(key)) {
        pos->valid = 0;
        return;
    }
    *pos = DialogPosRecord{};
    char value[80];
    Stored(kPosSection, key, value);
    int n = std::sscanf(value, "%d %d %d %d", &pos->valid, &pos->x, &pos->y, &pos->sameMonitor);
    if (n < 4) pos->sameMonitor = 1;
}

void DialogSize_Load(const char* key, DialogSizeRecord* size) {
    if (!size) return;
    if (Empty(key)) {
        size->valid = 0;
        return;
    }
    *size = DialogSizeRecord{};
    char value[80];
    Stored(kSizeSection, key, value);
    std::sscanf(value, "%d %d %d", &size->valid, &size->width, &size->height);
}

int DialogPos_Save(const char* key, const DialogPosRecord* pos) {
    if (Empty(key) || !pos || std::abs(pos->x) > 30000 || std::abs(pos->y) > 30000 || KRLIB_GetQuarnTestAuto()) return 0;
    char value[80];
    std::snprintf(value, sizeof value, "%d %d %d %d", pos->valid, pos->x, pos->y, pos->sameMonitor);
    return SetAlgInstStr(kPosSection, key, value);
}

int DialogSize_Save(const char* key, const DialogSizeRecord* size) {
    if (Empty(key) || !size) return 0;
    char value[80];
    std::snprintf(value, sizeof value, "%d %d %d", size->valid, size->width, size->height);
    return SetAlgInstStr(kSizeSection, key, value);
}

void DialogPos_Remember(HWND window, const char* key) {
    if (Empty(key)) return;
    DialogPosRecord& pos = Remembered();
    if (IsZoomed(window) || IsIconic(window)) {
        DialogPos_Load(key, &pos);
        pos.valid = 1;
    } else {
        RECT r{};
        GetWindowRect(window, &r);
        pos.valid = 1;
        pos.x = r.left;
        pos.y = r.top;
        HWND other = GetParent(window);
        if (!other) {
            // A top-level window with an object of the class library is compared with its owner.
            CWnd* w = CWnd::FromHandlePermanent(window);
            CDialog* d = w && w->IsKindOf(RUNTIME_CLASS(CDialog)) ? static_cast<CDialog*>(w) : nullptr;
            other = d && d->m_pParentWnd ? d->m_pParentWnd->m_hWnd : nullptr;
        }
        pos.sameMonitor = other ? DialogPos_SameMonitor(other, window) : 0;
    }
    DialogPos_Save(key, &pos);
}

void DialogSize_Remember(HWND window, const char* key) {
    if (Empty(key)) return;
    DialogSizeRecord size{};
    if (IsZoomed(window) || IsIconic(window)) {
        DialogSize_Load(key, &size);
        size.valid = 1;
    } else {
        RECT r{};
        GetWindowRect(window, &r);
        size = DialogSizeRecord{1, r.right - r.left, r.bottom - r.top};
    }
    DialogSize_Save(key, &size);
}

bool DialogPos_IsMultiMonitor() {
    return GetSystemMetrics(SM_CXVIRTUALSCREEN) > GetSystemMetrics(SM_CXSCREEN) + 100 ||
           GetSystemMetrics(SM_CYVIRTUALSCREEN) > GetSystemMetrics(SM_CYSCREEN) + 100;
}

int DialogPos_SameMonitor(HWND a, HWND b) {
    if (!DialogPos_IsMultiMonitor()) return 1;
    RECT ra{}, rb{};
    GetWindowRect(a, &ra);
    GetWindowRect(b, &rb);
    return MonitorFromRect(&ra, MONITOR_DEFAULTTONEAREST) == MonitorFromRect(&rb, MONITOR_DEFAULTTONEAREST) ? 1 : 0;
}
