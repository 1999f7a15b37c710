// Selection of the loads library's design code (design-code table 1 of the general services
// library): the record the host passes and the initialisation and deselection calls.
#pragma once

#include <cstddef>
#include <cstdint>

#include "plat_win32.h"

#pragma pack(push, 4)
// Fixed 32-bit layout of 284 bytes: the code variant follows the size, the unit-test flag is the
// last field.
struct STR_LAST_DLL_INFO {
    int32_t Size;  // the record's size as the caller knows it
    int16_t e2NormType;
    int16_t Reserve0;
    uint32_t hWnd; // window slot of the caller
    char profdir[260];
    int32_t Reserve[2];
    int32_t bUnitTesting;
};
#pragma pack(pop)
static_assert(sizeof(STR_LAST_DLL_INFO) == 284);
static_assert(offsetof(STR_LAST_DLL_INFO, e2NormType) == 4);
static_assert(offsetof(STR_LAST_DLL_INFO, bUnitTesting) == 280);

extern "C" {
// Makes code (0 to 4) the loads code variant; 0 for any other code.
int32_t Init_Last_Dlls(HWND window, int16_t code, STR_LAST_DLL_INFO* info);
// Clears the record (at most the size the caller gave).
void Desel_Last_Dlls(STR_LAST_DLL_INFO* info);
}
