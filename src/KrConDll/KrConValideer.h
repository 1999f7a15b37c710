// Input validation of module pages: every enabled input control is checked against a row of the
// page's validation table; the first failure is reported once and gets the focus.
#pragma once

#include <cstdint>
#include <string>

#include "plat_win32.h"

#pragma pack(push, 4)
struct KRVALIDATE {
    int32_t controlId;
    char onder[11];    // lower limit (number, or minimum length)
    char boven[11];    // upper limit (number, or maximum length)
    char caption[50];
    int32_t type;      // 2 integer; -1 real (fixed point); -2 real (exponent); 1 text length; other: none
};
#pragma pack(pop)
static_assert(sizeof(KRVALIDATE) == 80);

// The message line, when given, is a window (a kit static or a plain control) of the page.
int ValideerDialoogItems(HWND dialoog, const KRVALIDATE* tabel, int eerste, int laatste, HWND meldingRegel);
int ValideerDialoogItem(HWND dialoog, const KRVALIDATE* tabel, int controlId, int aantal, HWND meldingRegel);
int ValideerDialoogItemTekst(HWND dialoog, int controlId, const KRVALIDATE* item, HWND meldingRegel);
// 0 valid, 1 reported; the text is changed in place (decimal separators become points).
int ValideerInvoerTekst(HWND dialoog, char* tekst, const KRVALIDATE* item, HWND meldingRegel);
// 0 valid or no number type, 1 reported.
int ValideerGetalNotatie(HWND dialoog, char* tekst, const KRVALIDATE* item);
void MeldAlleenStaalprofielen(HWND dialoog, const KRVALIDATE* item);
// A value or limit of a range message: no trailing zeros, digits grouped by three beyond four,
// a power of ten ("1e30") for the very large and small, and always where macht is set.
std::string BereikGetal(double x, bool macht);
