// The framework pieces that only the weight library has: the text translation by word lists and
// the copy of a growable global-memory array.
#pragma once

#include "KrGlobalArray.h"
#include "plat_win32.h"

// Translates the text in place with the module's word list (one line per entry, the words of
// Dutch, German and English separated by ";"), into the current language, keeping its case.
void VertaalTekst(HINSTANCE module, char* text, int size, const char* list);
// 1 when the source's elements were copied into the target, 0 otherwise.
int KrGlobalArray_Copy(KrGlobalArray* target, const KrGlobalArray* source);
