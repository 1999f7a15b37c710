// Texts of the lateral-support distances of a steel member ("2000;6*1000;2000" style lists of
// distances in metres, n*d for n equal distances): completing an open repeat, checking the text
// against the member length, repairing what can be repaired and reporting the rest.
#pragma once

#include "plat_win32.h"

// Completes, checks and where possible rewrites the text (buffer of size bytes) in place; true
// when it is acceptable. The kind selects the label of the messages; the mode goes to the steel
// library's reader, and mode 1 also means that the text must cover the whole length L. In silent
// mode a text that cannot be used becomes the member length. Messages go to the control when one
// is given, else to a message box or the warning list.
bool KipSteunAfstTekst_Controleer(char* text, const char* tweedeTekst, int size, int kind, int mode, double L,
                                  bool silent, const char* staafNaam, HWND meldingControl);
// Shows the message of a reader's error code (not in an automatic test run).
void KipSteunAfst_ToonFout(int kind, float eersteAfstand, float L, const char* text, int fout, const char* staafNaam,
                           HWND meldingControl);
