// Position and size of windows that the user moves and sizes, kept per key in the program's
// general settings ("DIALOGPOS", "DIALOGSIZE"), with whether the window was on the monitor of its
// parent or owner.
#pragma once

#include <cstdint>

#include "plat_win32.h"

#pragma pack(push, 4)
struct DialogPosRecord {
    int32_t valid;
    int32_t x;
    int32_t y;
    int32_t sameMonitor;
};
struct DialogSizeRecord {
    int32_t valid;
    int32_t width;
    int32_t height;
};
#pragma pack(pop)
static_assert(sizeof(DialogPosRecord) == 16);
static_assert(sizeof(DialogSizeRecord) == 12);

void DialogPos_Load(const char* key, DialogPosRecord* pos);
void DialogSize_Load(const char* key, DialogSizeRecord* size);
int DialogPos_Save(const char* key, const DialogPosRecord* pos);
int DialogSize_Save(const char* key, const DialogSizeRecord* size);
void DialogPos_Remember(HWND window, const char* key);
void DialogSize_Remember(HWND window, const char* key);
bool DialogPos_IsMultiMonitor();
int DialogPos_SameMonitor(HWND a, HWND b);
