/*
 * Keeps one host window handle for the library; null until set.
 */
#include "KrConHost.h"

namespace {

HWND gHostWindow = nullptr;

}  // namespace

HWND KrCon_GetHostWindow() { return gHostWindow; }
void KrCon_SetHostWindow(HWND window) { gHostWindow = window; }
