/*
 * Layers an input class on the system edit control and moves numbers between dialog items and
 * variables. Typed characters pass a filter chosen by the type of the current VarDlg binding
 * before the system's edit procedure sees them. Text that is read goes through Str_NaarPunt before
 * it is parsed, and printed text through Str_NaarDecimaalTeken afterwards. One static record holds
 * the class, its texts and the dialog colour, so EditClass_Register has to succeed before
 * EditClass_LoadTexts does anything, and InitDialogColours has to run before the colour getters
 * answer more than null and 0.
 */
#include "EditClass.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "DecimaalTeken.h"
#include "Eenheid.h"
#include "QnString.h"
#include "VarDlgWaarden.h"
#include "plat_krlib.h"

namespace {

struct EditClassState {
    ATOM atom = 0;
    WNDPROC editProc = nullptr;
    const char* texts[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    void* handle = nullptr;
    HBRUSH brush = nullptr;
    COLORREF colour = 0;
    // Owns the text that EditClass_Tekst answers while texts[i] is null; the next such lookup
    // overwrites it.
    std::string fallback;
};

EditClassState& S() {
    static EditClassState s;
    return s;
}

const char kEditClassName[] = "QN-EDIT-CLASS";

}  // namespace

int EditClass_Register(HINSTANCE instance) {
    WNDCLASSA edit{};
    if (!GetClassInfoA(nullptr, "edit", &edit)) return 0;
    // Stored before the new class exists, because EditClass_WndProc hands its messages to this
    // procedure from a window's first message on.
    S().editProc = edit.lpfnWndProc;
    // Starting from the system's own class record keeps its style and extra window bytes, which
    // the system edit procedure relies on.
    WNDCLASSA wc = edit;
    wc.hInstance = instance;
    wc.lpszClassName = kEditClassName;
    wc.lpfnWndProc = EditClass_WndProc;
    S().atom = RegisterClassA(&wc);
    return S().atom ? 1 : 0;
}

void EditClass_LoadTexts(HMODULE textModule) {
    // A second call does nothing, so a handle that is still to be freed is not overwritten.
    if (!S().atom || S().handle) return;
    GetResTeksten(textModule, "EDITCLAS", S().texts, 5, &S().handle);
}

void EditClass_Unregister(HINSTANCE instance) {
    if (S().handle) FreeResTeksten(S().handle);
    S().handle = nullptr;
    // The pointers go together with the handle they were loaded with; EditClass_Tekst then falls
    // back to the language library.
    for (auto& t : S().texts) t = nullptr;
    if (S().atom) UnregisterClassA(kEditClassName, instance);
    S().atom = 0;
    S().editProc = nullptr;
}

const char* EditClass_Tekst(int i) {
    if (i < 0 || i >= 5) return "";
    if (S().texts[i]) return S().texts[i];
    // Before the texts are loaded, the language library is asked directly.
    const char* t = KRLIB_GetResTekst(KRLIB_GetTxtLib(), "EDITCLAS", i);
    S().fallback = t ? t : "";
    return S().fallback.c_str();
}

LRESULT CALLBACK EditClass_WndProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Backspace arrives as WM_CHAR too and has to get through, or typed text could not be erased.
    if (msg == WM_CHAR && wParam != VK_BACK) {
        const QnVarBinding& b = *VarDlg_CurrentBinding();
        const char ch = static_cast<char>(wParam);
        const char* allowed = nullptr;
        // Declared outside the branch because allowed points into it until the test below.
        std::string real;
        if (b.type == VARDLG_DOUBLE || b.type == VARDLG_FLOAT) {
            real = FloatInvoerTekens();
            // Foot mark, inch mark and fraction slash are accepted just for a length with a unit
            // while lengths are shown as feet and inches, as in 3' 4 1/2".
            if (VarDlg_Eenheden()->lengte == 6 && (b.flags & VARDLG_EENHEID) == VARDLG_EENHEID &&
                b.unit == EENHEID_LENGTE)
                real += "/'\"";
            allowed = real.c_str();
        } else if (b.type == VARDLG_SHORT || b.type == VARDLG_INT) {
            allowed = IntInvoerTekens();
        }
        // strchr also finds the closing zero of the list, so a zero character needs its own test.
        // Answering 0 swallows the character; for the other binding types allowed stays null and
        // nothing is refused.
        if (allowed && (ch == '\0' || !std::strchr(allowed, ch))) return 0;
    }
    return CallWindowProcA(S().editProc, wnd, msg, wParam, lParam);
}

bool Tekst_IsGetal(const char* text, double* value) {
    if (!text) return false;
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(text, &end);
    // No digits were consumed, as with an empty text; the value is left untouched on every
    // refusal.
    if (end == text) return false;
    while (*end == ' ' || *end == '\t') ++end;
    if (*end) return false;
    if (value) *value = v;
    return true;
}

bool Tekst_IsGeheelGetal(const char* text, long* value) {
    if (!text) return false;
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(text, &end, 10);
    // A number outside the range of long is refused instead of being read as the nearest limit.
    if (end == text || errno == ERANGE) return false;
    while (*end == ' ' || *end == '\t') ++end;
    if (*end) return false;
    if (value) *value = v;
    return true;
}

int GetDlgItemDouble(HWND dialog, int id, double* value) {
    // Holds 19 characters and the closing zero; a longer text is cut there. A missing item leaves
    // it empty.
    char text[20] = {0};
    GetDlgItemTextA(dialog, id, text, sizeof text);
    Str_NaarPunt(text);
    double v = 0;
    // sscanf tells the cases apart: an empty or blank text gives -1, "abc" gives 0. "3 m" gives 1
    // here, but the check below turns that into 0.
    int r = std::sscanf(text, "%lf", &v);
    // A text that is not wholly a number is no number: it is not read in part.
    if (r == 1 && !Tekst_IsGetal(text, &v)) r = 0;
    if (r == 1 && value) *value = v;
    return r;
}

int GetDlgItemFloat(HWND dialog, int id, float* value) {
    double v = 0;
    int r = GetDlgItemDouble(dialog, id, &v);
    if (r == 1 && value) *value = static_cast<float>(v);
    return r;
}

int GetDlgItemLong(HWND dialog, int id, int32_t* value) {
    char text[40] = {0};
    GetDlgItemTextA(dialog, id, text, sizeof text);
    long v = 0;
    // A text that is not wholly an integer is not read in part.
    if (!Tekst_IsGeheelGetal(text, &v)) return 0;
    // long has 32 bits on Windows, so the range check in Tekst_IsGeheelGetal already covers this
    // narrowing.
    if (value) *value = static_cast<int32_t>(v);
    return 1;
}

namespace {
void SetItemText(HWND dialog, int id, const char* text) {
    HWND item = GetDlgItem(dialog, id);
    if (!item) return;
    SetWindowTextA(item, text);
    // Clears the modified mark, so that EM_GETMODIFY reports changes made after this write and not
    // the write itself.
    SendMessageA(item, EM_SETMODIFY, FALSE, 0);
}
}  // namespace

void SetDlgItemDoubleF(HWND dialog, int id, double value, const char* format) {
    if (!GetDlgItem(dialog, id)) return;
    char text[40];
    // The format has to take exactly one double; null means "%g". Output beyond 39 characters is
    // cut.
    std::snprintf(text, sizeof text, format ? format : "%g", value);
    Str_NaarDecimaalTeken(text);
    SetItemText(dialog, id, text);
}

void SetDlgItemFloatF(HWND dialog, int id, float value, const char* format) {
    SetDlgItemDoubleF(dialog, id, static_cast<double>(value), format);
}

void SetDlgItemLong(HWND dialog, int id, int32_t value) {
    if (!GetDlgItem(dialog, id)) return;
    char text[40];
    std::snprintf(text, sizeof text, "%ld", static_cast<long>(value));
    SetItemText(dialog, id, text);
}

void EnableDlgItem(HWND dialog, int id, BOOL enable) { EnableWindow(GetDlgItem(dialog, id), enable); }

int SprintfDec(char* buffer, int size, const char* format, ...) {
    if (!buffer || size <= 0) return 0;
    if (!format) {
        buffer[0] = '\0';
        return 0;
    }
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buffer, static_cast<size_t>(size), format, args);
    va_end(args);
    if (n < 0) {
        buffer[0] = '\0';
        return 0;
    }
    // vsnprintf answers the length the full text would have had. With size 8 and a text of 10
    // characters n becomes 7, the length really in the buffer, which FormatDoubleDec passes on.
    if (n >= size) n = size - 1;
    Str_NaarDecimaalTeken(buffer);
    return n;
}

int FormatDoubleDec(char* buffer, int size, const char* format, double value) {
    int n = SprintfDec(buffer, size, format, value);
    return NumTekst_KortIn(buffer, n, true, false);
}

void FormatFloatDec(char* buffer, int size, const char* format, float value) {
    FormatDoubleDec(buffer, size, format, static_cast<double>(value));
}

void SprintfF3(char* buffer, int size, double value) {
    // The decimal point stays as printed here; the Windows separator is not put in, unlike in
    // SprintfDec.
    if (buffer && size > 0) std::snprintf(buffer, static_cast<size_t>(size), "%.3f", value);
}

void Combo_VulUitResTeksten(HWND combo, HMODULE textModule, const char* list, BOOL withData, int first) {
    SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    int n = GetResTekstAantal(textModule, list);
    for (int i = first < 0 ? 0 : first; i < n; ++i) {
        LRESULT k = SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(GetResTekst(textModule, list, i)));
        // A sorted combo may insert the text elsewhere, so the data is set at the position that
        // CB_ADDSTRING answered. The data is the index in the text list: with first = 2 the first
        // text added carries 2. A negative answer means the text was not added.
        if (withData && k >= 0) SendMessageA(combo, CB_SETITEMDATA, static_cast<WPARAM>(k), i);
    }
}

void Combo_VulUitLijstMetTeksten(HWND dialog, int id, const char* list, const LPARAM* data, int count) {
    HWND combo = GetDlgItem(dialog, id);
    if (!combo || !list) return;
    // Tokenizing needs a writable buffer, so the caller's list is copied. Items already in the
    // combo stay, as there is no reset here.
    std::vector<char> buffer(list, list + std::strlen(list) + 1);
    char* parts[26] = {nullptr};
    int n = QN_Tokenize(buffer.data(), ";", parts, 25);
    for (int k = 0; k < n; ++k) {
        LRESULT i = SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(parts[k]));
        // Texts from position count on are added without data.
        if (data && k < count && i >= 0) SendMessageA(combo, CB_SETITEMDATA, static_cast<WPARAM>(i), data[k]);
    }
}

void Combo_VulUitLijst(HWND dialog, int id, const char* list) { Combo_VulUitLijstMetTeksten(dialog, id, list, nullptr, 0); }

void InitDialogColours() {
    // A system brush belongs to Windows and must not be deleted by whoever gets it from
    // GetDialogBrush.
    S().brush = GetSysColorBrush(COLOR_BTNFACE);
    S().colour = GetSysColor(COLOR_BTNFACE);
}
HBRUSH GetDialogBrush() { return S().brush; }
COLORREF GetDialogColour() { return S().colour; }
