/*
 * Supplies the concrete pages with texts, filled combo boxes, selections, grade strengths and
 * dialog templates. Texts come from the language library and grades from the material cache, where
 * the list and the strength lookup share one filter. The combo functions do nothing when the
 * control has no live window, so pages may call them early. A list must be filled before an entry
 * is selected, because selection works by searching the list or by position.
 */
#include "BetonPaginaHulp.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "MatCache.h"
#include "TekstDelen.h"
#include "QnWinServices.h"
#include "plat_krbet_h812.h"
#include "plat_krdlg.h"
#include "plat_krlib.h"
#include "plat_krprf.h"
#include "plat_win32.h"

namespace {

HWND Venster(CWnd* combo) { return combo && combo->m_hWnd && ::IsWindow(combo->m_hWnd) ? combo->m_hWnd : nullptr; }

// The concrete grades, the older Eurocode grades included. The filter asks for database versions
// 2 to 14; this platform's database numbers its grades from 0, so no version limit is set.
const STR_PRFDBS_ZOEKFILTER kBetonFilter{-1, -1, 1};
constexpr uint16_t kSoortBeton = 2;

}  // namespace

// Hands out eight buffers in turn, so several texts can be used in one expression. A pointer holds
// its text for seven further calls; the eighth overwrites it. Copy a text that must last longer.
const char* BetonPaginaTekst(UINT id) {
    static char buffer[8][1024];
    static int volgende = 0;
    char* b = buffer[volgende++ % 8];
    // Leaves an empty string when the text cannot be loaded.
    b[0] = '\0';
    LoadStringA(KRLIB_GetTxtLib(), id, b, 1024);
    return b;
}

const char* BetonCollectieTekst(const char* collectie, int n) {
    const char* t = KRLIB_GetResTekst(KRLIB_GetTxtLib(), collectie, n);
    return t ? t : "";
}

void VulBetonKwaliteitCombo(CWnd* combo) {
    HWND h = Venster(combo);
    if (!h) return;
    ::SendMessageA(h, CB_RESETCONTENT, 0, 0);
    const int16_t tabel = KRLIB_GetNormBeton();
    for (int i = 0;; ++i) {
        // The index runs over all entries the filter lets through until null marks the end. Other
        // material kinds are skipped, so i is not the position in the combo box.
        const MatKwaliteit* k = MatCache_GetIndex(tabel, i, &kBetonFilter);
        if (!k) break;
        if (k->eMatSoort == kSoortBeton) ::SendMessageA(h, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(k->szNaam));
    }
    // Comes after the loop because k points to cache entries; the combo box has its own copies of
    // the names by then.
    MatCache_Wis();
}

void VulBetonstaalCombo(CWnd* combo, int32_t vlag) {
    if (HWND h = Venster(combo)) KRDLGDLL_VulBetonstaalWapeningCombo(h, KRLIB_GetNormLast(), vlag);
}

void VulMilieuklasseCombo(CWnd* combo) {
    if (HWND h = Venster(combo)) KRDLGDLL_VulMilieuklasseCombo(h, KRLIB_GetNormLast());
}

void VulDiameterCombo(CWnd* combo, int lijst) {
    static const double l1[] = {6, 8, 10, 12, 16, 20, 25, 32, 40};
    static const double l2[] = {0, 5, 6, 8, 10, 12, 16, 20};
    static const double l3[] = {10, 12, 16, 20, 25};
    const double* w = nullptr;
    int n = 0;
    switch (lijst) {
        case 1: w = l1, n = 9; break;
        case 2: w = l2, n = 8; break;
        case 3: w = l3, n = 5; break;
        // An unknown list number returns before the reset, so the combo box keeps its contents.
        default: return;
    }
    HWND h = Venster(combo);
    if (!h) return;
    ::SendMessageA(h, CB_RESETCONTENT, 0, 0);
    for (int i = 0; i < n; ++i) {
        char t[16];
        // Pads to two characters: 6 becomes " 6" and 12 stays "12". Combo_ToonDiameter searches
        // with the same format, so the two must change together.
        std::snprintf(t, sizeof t, "%2.0f", w[i]);
        ::SendMessageA(h, CB_INSERTSTRING, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(t));
    }
}

void VulTekstLijstCombo(CWnd* combo, int nummer, int aantal) {
    HWND h = Venster(combo);
    if (!h) return;
    char buffer[256] = {};
    const char* t = GetResTekst(KRLIB_GetTxtLib(), 18000, nummer);
    std::snprintf(buffer, sizeof buffer, "%s", t ? t : "");
    char* delen[3] = {};
    // Splits the local copy, as the parts point into the buffer. A text "a;b;c" with aantal 2
    // gives the entries a and b; more than three entries are never added.
    const int n = Str_Split(buffer, ";", delen, 3);
    ::SendMessageA(h, CB_RESETCONTENT, 0, 0);
    for (int i = 0; i < n && i < aantal && i < 3; ++i)
        ::SendMessageA(h, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(delen[i]));
}

void Combo_SelecteerTekst(CWnd* combo, const char* tekst) {
    HWND h = Venster(combo);
    if (!h) return;
    LRESULT i = ::SendMessageA(h, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(tekst ? tekst : ""));
    // An unknown text selects the second entry, not the first.
    if (i < 0) i = 1;
    ::SendMessageA(h, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
}

void Combo_SelecteerNummer(CWnd* combo, int nummer) {
    // Numbers count from 1; 0 becomes -1 and clears the selection.
    if (HWND h = Venster(combo)) ::SendMessageA(h, CB_SETCURSEL, static_cast<WPARAM>(nummer - 1), 0);
}

void Combo_SelecteerCode(CWnd* combo, int code) {
    // Codes count from 1000, so 1003 selects index 3.
    if (HWND h = Venster(combo)) ::SendMessageA(h, CB_SETCURSEL, static_cast<WPARAM>(code - 1000), 0);
}

void Combo_ToonDiameter(CWnd* combo, double waarde, double minimum, double maximum) {
    HWND h = Venster(combo);
    if (!h) return;
    char t[32];
    std::snprintf(t, sizeof t, "%2.0f", waarde);
    const LRESULT i = ::SendMessageA(h, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(t));
    // A listed diameter is selected. Otherwise a value within positive bounds is written as free
    // text: 14 with bounds 6 and 40 shows "14". Anything else falls back to the second entry; a
    // bound of 0 thus rules out free values.
    if (i >= 0) {
        ::SendMessageA(h, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
    } else if (minimum > 0 && maximum > 0 && minimum <= waarde && waarde <= maximum) {
        ::SendMessageA(h, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        ::SetWindowTextA(h, t);
    } else {
        ::SendMessageA(h, CB_SETCURSEL, 1, 0);
    }
}

double BetonSterkteVanKwaliteit(HWND venster, const char* kwaliteit) {
    const MatKwaliteit* k = MatCache_ZoekNaam(KRLIB_GetNormBeton(), kwaliteit ? kwaliteit : "", &kBetonFilter);
    if (k && k->eMatSoort == kSoortBeton) return static_cast<double>(k->fSterkte);
    // Reached when the name is unknown or belongs to another material kind; callers receive 0
    // after the user has closed the message.
    MessageResText(venster, KRLIB_GetTxtLib(), "BETON_KWALITEIT_ERR", MB_OK | MB_ICONEXCLAMATION, kwaliteit ? kwaliteit : "");
    return 0.0;
}

void BetonRegistreerSjabloon(UINT sjabloon, std::vector<win32::DialogControl> controls, int cx, int cy) {
    // The first registration under a number wins; a later control list for it is dropped.
    if (win32::FindDialogTemplate(MAKEINTRESOURCE(sjabloon))) return;
    win32::DialogTemplate t;
    t.cx = cx;
    t.cy = cy;
    t.style = WS_CHILD | WS_VISIBLE;
    t.controls = std::move(controls);
    win32::RegisterDialogTemplate(MAKEINTRESOURCE(sjabloon), std::move(t));
}
