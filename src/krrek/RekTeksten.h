// The kernel's own text collection "REK_ALG": progress lines, phase texts and case labels.
#pragma once

#include "plat_mfc.h"

// Loads "REK_ALG" (split at line breaks) into the kernel's collection; a solution run does this
// at its start.
void Rek_LaadTeksten();
// Item n of the collection ("" when the collection holds no such item); loaded on first use.
CString Rek_Tekst(int n);
