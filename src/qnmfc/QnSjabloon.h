// Controls of the dialog templates that this library defines itself.
#pragma once

#include "plat_win32.h"

inline win32::DialogControl QnSjabloonItem(const char* className, int id, DWORD style, int x, int y, int cx, int cy) {
    win32::DialogControl c;
    c.className = className;
    c.id = id;
    c.style = WS_CHILD | WS_VISIBLE | style;
    c.x = x;
    c.y = y;
    c.cx = cx;
    c.cy = cy;
    return c;
}
