#pragma once
#include "plat_win32.h"

namespace win32 {
// A handle that shows existing data (loaded resources) through the global-memory table.
HGLOBAL HandleForView(const void* data, size_t size);
void ResetMessageBoxes();
void ResetWindows();
void ResetInput();
void ResetGlobalMemory();
void ResetSystem();
}  // namespace win32
