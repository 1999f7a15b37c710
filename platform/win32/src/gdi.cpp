#include <list>

#include "plat_win32_gdi.h"

namespace {

struct Context {
    HWND wnd;
    COLORREF text = 0;
    int bkMode = OPAQUE;
};

std::list<Context>& Contexts() {
    static std::list<Context> c;
    return c;
}

Context* Of(HDC dc) {
    for (Context& c : Contexts())
        if (reinterpret_cast<HDC>(&c) == dc) return &c;
    return nullptr;
}

}  // namespace

HDC WINAPI GetDC(HWND wnd) {
    if (wnd && !IsWindow(wnd)) return nullptr;
    Contexts().push_back(Context{wnd});
    return reinterpret_cast<HDC>(&Contexts().back());
}

int WINAPI ReleaseDC(HWND, HDC dc) {
    const size_t before = Contexts().size();
    Contexts().remove_if([&](Context& c) { return reinterpret_cast<HDC>(&c) == dc; });
    return Contexts().size() < before ? 1 : 0;
}

COLORREF WINAPI SetTextColor(HDC dc, COLORREF colour) {
    Context* c = Of(dc);
    if (!c) return CLR_INVALID;
    COLORREF old = c->text;
    c->text = colour;
    return old;
}

COLORREF WINAPI GetTextColor(HDC dc) {
    Context* c = Of(dc);
    return c ? c->text : CLR_INVALID;
}

int WINAPI SetBkMode(HDC dc, int mode) {
    Context* c = Of(dc);
    if (!c) return 0;
    int old = c->bkMode;
    c->bkMode = mode;
    return old;
}

int WINAPI GetBkMode(HDC dc) {
    Context* c = Of(dc);
    return c ? c->bkMode : 0;
}
