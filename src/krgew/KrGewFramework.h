// The framework pieces that only the weight library has: the text translation by word lists and
// the copy of a growable global-memory array, a window's rectangles.
#pragma once

#include "KrGlobalArray.h"
#include "plat_win32.h"

// Translates the text in place with the module's word list (one line per entry, the words of
// Dutch, German and English separated by ";"), into the current language, keeping its case.
void VertaalTekst(HINSTANCE module, char* text, int size, const char* list);
// 1 when the source's elements were copied into the target, 0 otherwise.
int KrGlobalArray_Copy(KrGlobalArray* target, const KrGlobalArray* source);
// Kind 1 the client area in screen coordinates, 2 the window rectangle in screen coordinates, 3
// the window rectangle in its own client coordinates, 4 the first child's window rectangle in
// screen coordinates, any other the client area in client coordinates.
void QnWnd_GetRect(RECT* rect, HWND wnd, int kind);
