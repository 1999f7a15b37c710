// The library-wide warning list of the calculations that run without a dialog of their own (the
// frame kernel among them). A warning that is already listed is not added again.
#pragma once

#include "plat_mfc.h"

struct WarningEntry {
    const char* groep;   // text group of the list line (compared by pointer)
    int nummer;          // its line in that group
    CString tekst;       // the list line of a warning given as text
    const char* detail;  // named text with the full text, a printf format (compared by pointer)
    int nArgumenten;     // 0..6
    CString argumenten[6];
    CString detailTekst;
};

// Adds a warning with up to six argument texts for the detail format; returns its index, or the
// index of the equal warning already listed (arguments compared without regard to case).
int WarningList_Add(void* owner, const char* groep, int nummer, const char* detail, int nArgumenten,
                    const char* const* argumenten);
// Adds a warning given as text (an empty detail text takes the text).
void WarningList_AddText(void* owner, const CString& tekst, const CString& detail);
int WarningList_Count();
const WarningEntry* WarningList_Entry(int index);
// The full text of a warning: its detail format with the arguments, or its detail text.
CString WarningList_FullText(int index);
// Empties the list (tests).
void WarningList_Reset();

// Where the list shows its warnings: called with each new entry, and with null when an equal
// warning given as text was already listed (the view then only opens). The library that holds the
// warning dialog sets it; without it the list only keeps its entries.
typedef void (*WarningListToon)(const WarningEntry* nieuw);
void WarningList_SetToon(WarningListToon toon);
