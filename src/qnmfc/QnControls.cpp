/*
 * Helpers that work on window handles and on lists of numbered texts. The static text functions
 * tie the colour to the content, and the combo filler turns lines of a text group into items with
 * a number attached. The unique list keeps its entries in a KrGlobalArray while each text is a
 * separate heap copy, so a list starts with Lijst_InitUniek and ends with Lijst_FreeUniek.
 */
#include "QnControls.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "CQnRct.h"
#include "ProfielKeuzeRecord.h"

void SetStaticTekst(CBCGPStatic* control, const char* text, bool highlight) {
    if (!control || !control->m_hWnd) return;
    control->SetWindowText(text ? text : "");
    // The colour is set on each call, so an earlier red does not linger when the text becomes
    // empty.
    control->m_clrText = (text && *text && highlight) ? RGB(255, 0, 0) : RGB(0, 0, 0);
    control->Invalidate(TRUE);
}

void SetVensterTekst(HWND window, const char* text, bool highlight) {
    // Only a window with a permanent framework object can be recognised as a kit static; for
    // others the highlight is ignored.
    CWnd* w = CWnd::FromHandlePermanent(window);
    if (w && w->IsKindOf(RUNTIME_CLASS(CBCGPStatic)))
        SetStaticTekst(static_cast<CBCGPStatic*>(w), text, highlight);
    else
        SetWindowTextA(window, text ? text : "");
}

void QnCombo_VulUitRct(HWND dialog, int id, const char* group, int first, int last, const char* separator,
                       int dataOffset, LPARAM dataToSelect) {
    HWND combo = GetDlgItem(dialog, id);
    if (!combo || !group) return;
    CQnRct texts(group, QnRct_DefaultOptions());
    const int n = texts.GetAantal();
    // A negative or too large last index becomes the final text. An empty group gives -1, so the
    // loop does not run and the box is left empty.
    const int end = last < 0 || last >= n ? n - 1 : last;
    SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    const bool split = separator && *separator;
    for (int i = first < 0 ? 0 : first; i <= end; ++i) {
        std::string t = texts.GetTekstOpPositie(i).str();
        // Lines that start with these 11 characters are not shown as items.
        if (t.compare(0, 11, "#CHECKLINE_") == 0) continue;
        if (!split) {
            LRESULT pos = SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t.c_str()));
            // The data follows the position in the box, not the index in the group, so skipped
            // lines leave no gaps. With offset 1 the first item of an unsorted box carries 1.
            if (pos >= 0) SendMessageA(combo, CB_SETITEMDATA, static_cast<WPARAM>(pos), pos + dataOffset);
            continue;
        }
        // With separator ";" the text "Beam;x;12" shows "Beam" and carries 12. Without a separator
        // the whole text is shown and the data is 0.
        size_t a = t.find(separator), b = t.rfind(separator);
        std::string shown = a == std::string::npos ? t : t.substr(0, a);
        long data = b == std::string::npos ? 0 : std::strtol(t.c_str() + b + std::strlen(separator), nullptr, 10);
        LRESULT pos = SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shown.c_str()));
        if (pos >= 0) SendMessageA(combo, CB_SETITEMDATA, static_cast<WPARAM>(pos), data);
    }
    const int count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
    // The first match wins; without one the box keeps no selection, since its contents were reset.
    for (int k = 0; k < count; ++k) {
        if (SendMessageA(combo, CB_GETITEMDATA, static_cast<WPARAM>(k), 0) == dataToSelect) {
            SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(k), 0);
            break;
        }
    }
}

bool GetChildRect(HWND window, HWND reference, RECT* rect) {
    if (!IsWindow(window) || !rect) return false;
    GetWindowRect(window, rect);
    if (reference) {
        POINT a{rect->left, rect->top}, b{rect->right, rect->bottom};
        ScreenToClient(reference, &a);
        ScreenToClient(reference, &b);
        *rect = RECT{a.x, a.y, b.x, b.y};
    }
    return true;
}

void Lijst_InitUniek(KrGlobalArray* list) {
    if (!list) return;
    *list = KrGlobalArray{};
    list->recordSize = static_cast<int32_t>(sizeof(UniekeTekst));
    list->limit = 65000;
}

bool Lijst_VoegToeUniek(KrGlobalArray* list, int kind, int number, const char* text) {
    if (!list) return false;
    const char* t = text ? text : "";
    auto* entries = static_cast<UniekeTekst*>(list->data);
    // An entry is a duplicate only when number, kind and text all agree; it then counts as
    // success. A null text is compared and stored as an empty one.
    for (int i = 0; i < list->count; ++i)
        if (entries[i].nummer == number && entries[i].soort == kind && std::strcmp(entries[i].tekst, t) == 0) return true;
    // Grows by 10 records at a time, before the text is copied, so a failed growth leaves no copy
    // behind.
    if (list->count >= list->capacity && KrGlobalArray_Resize(list, list->capacity + 10, 0) != 0) return false;
    char* copy = static_cast<char*>(std::malloc(std::strlen(t) + 1));
    if (!copy) return false;
    std::strcpy(copy, t);
    // Fetched again because the resize may have moved the records.
    entries = static_cast<UniekeTekst*>(list->data);
    entries[list->count++] = UniekeTekst{copy, number, kind};
    return true;
}

void Lijst_FreeUniek(KrGlobalArray* list) {
    if (!list) return;
    auto* entries = static_cast<UniekeTekst*>(list->data);
    // The texts go first: their pointers live in the block that KrGlobalArray_Free releases.
    for (int i = 0; i < list->count; ++i) std::free(entries[i].tekst);
    KrGlobalArray_Free(list);
}

bool ProfielKeuze_ElemType3Of6(const ProfielKeuzeRecord* record) {
    return record && (record->ElemType == 3 || record->ElemType == 6);
}
