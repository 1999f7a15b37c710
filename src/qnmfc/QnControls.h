// Small window services of the pages: static texts with their highlight colour, a combo box
// filled from a text group, a window's rectangle in another window's coordinates, a unique list
// of numbered texts and one test on the profile choice record.
#pragma once

#include <cstdint>

#include "KrGlobalArray.h"
#include "plat_bcg.h"

struct ProfielKeuzeRecord;

// Sets the text; red (0x0000FF) when the text is not empty and highlight is asked, else black.
void SetStaticTekst(CBCGPStatic* control, const char* text, bool highlight);
// SetStaticTekst for a kit static, else the plain window text.
void SetVensterTekst(HWND window, const char* text, bool highlight);
// Fills the combo box item from the text group, texts first..last (-1: to the end); with a
// separator an item shows the part before the first separator and carries the number after the
// last one, without it the item data is its position plus the offset; then the first item that
// carries dataToSelect is selected.
void QnCombo_VulUitRct(HWND dialog, int id, const char* group, int first, int last, const char* separator,
                       int dataOffset, LPARAM dataToSelect);
// The window's screen rectangle, in the client coordinates of the reference window when given.
bool GetChildRect(HWND window, HWND reference, RECT* rect);

// An entry of the unique numbered-text list: an owned copy of the text, its number and kind.
struct UniekeTekst {
    char* tekst;
    int32_t nummer;
    int32_t soort;
};
void Lijst_InitUniek(KrGlobalArray* list);
// True when the entry exists or was appended; false when the list could not grow.
bool Lijst_VoegToeUniek(KrGlobalArray* list, int kind, int number, const char* text);
// Frees the text copies and the list.
void Lijst_FreeUniek(KrGlobalArray* list);

bool ProfielKeuze_ElemType3Of6(const ProfielKeuzeRecord* record);
