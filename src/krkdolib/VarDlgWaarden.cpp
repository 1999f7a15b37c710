#include "VarDlgWaarden.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "DecimaalTeken.h"
#include "EditClass.h"
#include "QnTabel.h"
#include "plat_bcg.h"
#include "plat_krlib.h"

namespace {

struct EngineState {
    QnVarBinding current{};
    bool rangeMessages = true;
    int lastCheck = 1;
    bool checkRunning = false;
    bool readRunning = false;
    EenheidInstelling units{0, 0, 0, 0};
};

EngineState& E() {
    static EngineState e;
    return e;
}

bool IsInteger(int32_t type) { return type == VARDLG_SHORT || type == VARDLG_INT; }
bool IsReal(int32_t type) { return type == VARDLG_DOUBLE || type == VARDLG_FLOAT; }
bool HasUnits(const QnVarBinding* b) { return (b->flags & VARDLG_EENHEID) == VARDLG_EENHEID && b->unit != 0; }
bool OwnName(const QnVarBinding* b) { return (b->flags & VARDLG_EIGEN_NAAM) == VARDLG_EIGEN_NAAM; }

// Variables may lie in byte-packed records: they are read and written through copies.
template <class T>
T Lees(const void* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
template <class T>
void Schrijf(void* p, T v) {
    std::memcpy(p, &v, sizeof v);
}

long IntOf(const QnVarBinding* b) {
    if (!b->variable) return 0;
    return b->type == VARDLG_SHORT ? Lees<int16_t>(b->variable) : Lees<int32_t>(b->variable);
}

void SetInt(QnVarBinding* b, long v) {
    if (!b->variable) return;
    if (b->type == VARDLG_SHORT)
        Schrijf(b->variable, static_cast<int16_t>(v));
    else
        Schrijf(b->variable, static_cast<int32_t>(v));
}

double RealOf(const QnVarBinding* b) {
    if (!b->variable) return 0;
    return b->type == VARDLG_DOUBLE ? Lees<double>(b->variable) : static_cast<double>(Lees<float>(b->variable));
}

std::string WindowText(HWND control, int size) {
    std::string buffer(static_cast<size_t>(size), '\0');
    GetWindowTextA(control, buffer.data(), size);
    buffer.resize(std::strlen(buffer.c_str()));
    return buffer;
}

}  // namespace

std::string VarDlg_ClassName(HWND control) {
    char name[64] = {0};
    GetClassNameA(control, name, sizeof name);
    std::string s = name;
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

namespace {

bool IsCombo(HWND control) { return VarDlg_ClassName(control) == "combobox"; }

std::string ItemText(HWND control, bool combo, int index) {
    LRESULT n = SendMessageA(control, combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (n < 0) return "";
    std::string t(static_cast<size_t>(n) + 1, '\0');
    SendMessageA(control, combo ? CB_GETLBTEXT : LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(t.data()));
    t.resize(std::strlen(t.c_str()));
    return t;
}

int Selected(HWND control, bool combo) {
    return static_cast<int>(SendMessageA(control, combo ? CB_GETCURSEL : LB_GETCURSEL, 0, 0));
}

void SelectAll(HWND control) {
    if (IsCombo(control))
        SendMessageA(control, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
    else
        SendMessageA(control, EM_SETSEL, 0, -1);
}

CBCGPGroup* GroupWrapper(const QnVarBinding* b) {
    if (!b->wrapper || b->wrapperKind != VARDLG_W_GROUP) return nullptr;
    auto* g = static_cast<CBCGPGroup*>(b->wrapper);
    return g->HasCheckBox() ? g : nullptr;
}

// The text normalised to a decimal point, and whether it is wholly a number. A display-unit
// length in feet and inches is read by the unit conversion, which knows its own form.
bool NumberText(const char* text, const QnVarBinding* b, std::string& normal) {
    normal = text ? text : "";
    normal.resize(std::min<size_t>(normal.size(), 1499));
    Str_NaarPunt(normal.data());
    if (HasUnits(b) && b->unit == EENHEID_LENGTE && VarDlg_Eenheden()->lengte == 6) return true;
    return Tekst_IsGetal(normal.c_str(), nullptr);
}

void ShowRangeMessage(HWND control, const char* text) {
    if (!E().rangeMessages) return;
    QnMessageBoxRegular(GetParent(control), text, EditClass_Tekst(0), MB_OK);
}

// The range message of text 1 of "EDITCLAS" with the name and both bounds.
void RangeMessage(HWND control, const char* name, const char* minText, const char* maxText) {
    char message[1500];
    std::snprintf(message, sizeof message, EditClass_Tekst(1), name ? name : "", minText, maxText);
    ShowRangeMessage(control, message);
}

}  // namespace

EenheidInstelling* VarDlg_Eenheden() { return &E().units; }
const QnVarBinding* VarDlg_CurrentBinding() { return &E().current; }
void VarDlg_ResetState() { E() = EngineState{}; }
bool VarDlg_CheckRunning() { return E().checkRunning; }

// ---- formatting and parsing -------------------------------------------------------------------

void VarDlg_FormatValue(const QnVarBinding* b, char* buffer, int size, bool shorten) {
    if (!buffer || size <= 0) return;
    buffer[0] = '\0';
    if (!b || !b->variable) return;
    const char* format = b->format ? b->format : "";
    switch (b->type) {
        case VARDLG_DOUBLE:
        case VARDLG_FLOAT:
            if (HasUnits(b)) {
                Eenheid_WaardeNaarTekst(buffer, size, RealOf(b), VarDlg_Eenheden(), b->unit, shorten);
            } else {
                int n = SprintfDec(buffer, size, format, RealOf(b) * b->factor);
                if (shorten) NumTekst_KortIn(buffer, n, true, false);
            }
            return;
        case VARDLG_TEXT: {
            size_t n = strnlen(static_cast<const char*>(b->variable), static_cast<size_t>(std::max(0, b->parameter) + 1));
            n = std::min(n, static_cast<size_t>(size - 1));
            std::memcpy(buffer, b->variable, n);
            buffer[n] = '\0';
            return;
        }
        case VARDLG_SHORT:
        case VARDLG_INT: std::snprintf(buffer, static_cast<size_t>(size), format, static_cast<int>(IntOf(b))); return;
        case VARDLG_CSTRING: {
            const CString& s = *static_cast<const CString*>(b->variable);
            size_t n = std::min(static_cast<size_t>(s.GetLength()), static_cast<size_t>(size - 1));
            std::memcpy(buffer, s.GetString(), n);
            buffer[n] = '\0';
            return;
        }
        default: return;
    }
}

void VarDlg_ParseValue(const char* text, QnVarBinding* b) {
    if (!b || !b->variable) return;
    const char* t = text ? text : "";
    std::string normal;
    switch (b->type) {
        case VARDLG_DOUBLE:
        case VARDLG_FLOAT: {
            // A text that is not wholly a number leaves the variable: it is not read in part.
            if (!NumberText(t, b, normal)) return;
            double v = 0;
            if (HasUnits(b)) {
                v = Eenheid_TekstNaarWaarde(t, VarDlg_Eenheden(), b->unit);
            } else if (b->type == VARDLG_DOUBLE) {
                if (std::sscanf(normal.c_str(), "%lf", &v) != 1) return;
                v /= b->factor;
            } else {
                float f = 0;
                if (std::sscanf(normal.c_str(), "%f", &f) != 1) return;
                v = static_cast<double>(f / static_cast<float>(b->factor));
            }
            if (b->type == VARDLG_DOUBLE)
                Schrijf(b->variable, v);
            else
                Schrijf(b->variable, static_cast<float>(v));
            return;
        }
        case VARDLG_TEXT: {
            size_t n = std::min<size_t>({std::strlen(t), static_cast<size_t>(std::max(0, b->parameter)), 1499});
            std::memcpy(b->variable, t, n);
            static_cast<char*>(b->variable)[n] = '\0';
            return;
        }
        case VARDLG_SHORT:
        case VARDLG_INT: {
            normal = t;
            Str_NaarPunt(normal.data());
            long v = 0;
            // Likewise an integer is read only from a text that is wholly one.
            if (Tekst_IsGeheelGetal(normal.c_str(), &v)) SetInt(b, v);
            return;
        }
        case VARDLG_CSTRING: *static_cast<CString*>(b->variable) = t; return;
        default: return;
    }
}

// ---- transfer -----------------------------------------------------------------------------------

void VarDlg_VariableToControl(HWND control, QnVarBinding* b) {
    if (!control || !b) return;
    char text[1500];
    switch (b->kind) {
        case VARDLG_SHOW:
        case VARDLG_EDIT:
            VarDlg_FormatValue(b, text, sizeof text, true);
            SetWindowTextA(control, text);
            return;
        case VARDLG_LIST:
            if (IsInteger(b->type)) {
                SendMessageA(control, LB_SETCURSEL, static_cast<WPARAM>(IntOf(b) - b->parameter), 0);
            } else if (IsReal(b->type)) {
                VarDlg_FormatValue(b, text, sizeof text, true);
                SendMessageA(control, LB_SETCURSEL,
                             static_cast<WPARAM>(SendMessageA(control, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                              reinterpret_cast<LPARAM>(text))),
                             0);
            }
            return;
        case VARDLG_COMBOEDIT: {
            VarDlg_FormatValue(b, text, sizeof text, true);
            LRESULT i = SendMessageA(control, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text));
            SendMessageA(control, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
            SetWindowTextA(control, text);
            return;
        }
        case VARDLG_CHECK:
            if (IsInteger(b->type)) SendMessageA(control, BM_SETCHECK, (IntOf(b) & b->parameter) ? BST_CHECKED : BST_UNCHECKED, 0);
            return;
        case VARDLG_RADIO:
            if (IsInteger(b->type)) SendMessageA(control, BM_SETCHECK, IntOf(b) == b->parameter ? BST_CHECKED : BST_UNCHECKED, 0);
            return;
        case VARDLG_DROPLIST:
            if (IsInteger(b->type)) {
                SendMessageA(control, CB_SETCURSEL, static_cast<WPARAM>(IntOf(b) - b->parameter), 0);
            } else if (b->type == VARDLG_TEXT) {
                VarDlg_FormatValue(b, text, sizeof text, false);
                SendMessageA(control, CB_SETCURSEL,
                             static_cast<WPARAM>(SendMessageA(control, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                              reinterpret_cast<LPARAM>(text))),
                             0);
            }
            return;
        case VARDLG_LISTDATA:
            SendMessageA(control, LB_SETCURSEL,
                         static_cast<WPARAM>(IsInteger(b->type) ? ListBox_ZoekItemData(control, 0, IntOf(b)) : -1), 0);
            return;
        case VARDLG_COMBODATA: {
            int i = IsInteger(b->type) ? Combo_ZoekItemData(control, 0, IntOf(b)) : 0;
            SendMessageA(control, CB_SETCURSEL, static_cast<WPARAM>(i < 0 ? 0 : i), 0);
            return;
        }
        case VARDLG_GROUPCHECK:
            if (CBCGPGroup* g = GroupWrapper(b); g && IsInteger(b->type)) g->SetCheck((IntOf(b) & b->parameter) ? 1 : 0, TRUE);
            return;
        default: return;
    }
}

void VarDlg_ControlToVariable(HWND control, QnVarBinding* b) {
    if (!control || !b) return;
    HWND parent = GetParent(control);
    QnVarTabDef* def = VarDlg_TabDefOf(parent);
    if (def && def->readLock) return;
    switch (b->kind) {
        case VARDLG_EDIT: VarDlg_ParseValue(WindowText(control, 1500).c_str(), b); return;
        case VARDLG_LIST: {
            int sel = Selected(control, false);
            if (IsInteger(b->type))
                SetInt(b, sel + b->parameter);
            else if (IsReal(b->type))
                VarDlg_ParseValue(sel >= 0 ? ItemText(control, false, sel).c_str() : "", b);
            return;
        }
        case VARDLG_COMBOEDIT: {
            int sel = Selected(control, true);
            VarDlg_ParseValue((sel >= 0 ? ItemText(control, true, sel) : WindowText(control, 1500)).c_str(), b);
            return;
        }
        case VARDLG_CHECK:
            if (IsInteger(b->type)) {
                bool on = SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
                SetInt(b, on ? (IntOf(b) | b->parameter) : (IntOf(b) & ~static_cast<long>(b->parameter)));
            }
            return;
        case VARDLG_GROUPCHECK:
            if (CBCGPGroup* g = GroupWrapper(b); g && IsInteger(b->type))
                SetInt(b, g->GetCheck() ? (IntOf(b) | b->parameter) : (IntOf(b) & ~static_cast<long>(b->parameter)));
            return;
        case VARDLG_RADIO:
            if (IsInteger(b->type) && SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED) SetInt(b, b->parameter);
            return;
        case VARDLG_DROPLIST: {
            int sel = Selected(control, true);
            if (IsInteger(b->type))
                SetInt(b, sel + b->parameter);
            else if (sel >= 0)
                VarDlg_ParseValue(ItemText(control, true, sel).c_str(), b);
            return;
        }
        case VARDLG_LISTDATA:
        case VARDLG_COMBODATA: {
            if (!IsInteger(b->type)) return;
            bool combo = b->kind == VARDLG_COMBODATA;
            int sel = Selected(control, combo);
            SetInt(b, sel < 0 ? -1 : static_cast<long>(SendMessageA(control, combo ? CB_GETITEMDATA : LB_GETITEMDATA, static_cast<WPARAM>(sel), 0)));
            return;
        }
        default: return;
    }
}

void VarDlg_FillControls(HWND window, QnVarBinding* table) {
    if (!table) return;
    for (QnVarBinding* b = table; b->id != -1; ++b) {
        if (b->id <= 0) continue;
        HWND c = GetDlgItem(window, b->id);
        if (!c) continue;
        if (b->kind == VARDLG_EDIT) SendMessageA(c, EM_LIMITTEXT, static_cast<WPARAM>(std::max(0, b->parameter)), 0);
        VarDlg_VariableToControl(c, b);
    }
}

// ---- checks -------------------------------------------------------------------------------------

int VarDlg_CheckValue(HWND control, const QnVarBinding* b, char* text, int size, const char* name, bool shorten) {
    if (!b || !text) return 1;
    const LRESULT modified = SendMessageA(control, EM_GETMODIFY, 0, 0);
    auto restore = [&] { SendMessageA(control, EM_SETMODIFY, static_cast<WPARAM>(modified), 0); };
    QnVarBinding work = *b;
    double number = 0;
    float numberF = 0;
    work.factor = 1.0;
    const double f = HasUnits(b) ? Eenheid_Factor(VarDlg_Eenheden(), b->unit) : 1.0;
    const bool ranged = b->maximum > b->minimum;
    char minText[20], maxText[20];
    std::string normal;
    auto notANumber = [&] {
        // A text that is no number is refused, never taken as 0: with the range message when the
        // binding has a range, else with text 2 of "EDITCLAS".
        if (ranged) {
            if (IsReal(b->type) && HasUnits(b)) {
                Eenheid_WaardeNaarTekst(minText, sizeof minText, b->minimum, VarDlg_Eenheden(), b->unit, true);
                Eenheid_WaardeNaarTekst(maxText, sizeof maxText, b->maximum, VarDlg_Eenheden(), b->unit, true);
            } else if (IsReal(b->type)) {
                SprintfDec(minText, sizeof minText, b->format ? b->format : "%g", b->minimum / f);
                SprintfDec(maxText, sizeof maxText, b->format ? b->format : "%g", b->maximum / f);
            } else {
                std::snprintf(minText, sizeof minText, b->format ? b->format : "%d", static_cast<int>(b->minimum));
                std::snprintf(maxText, sizeof maxText, b->format ? b->format : "%d", static_cast<int>(b->maximum));
            }
            RangeMessage(control, name, minText, maxText);
        } else {
            char message[1500];
            std::snprintf(message, sizeof message, EditClass_Tekst(2), name ? name : "", text);
            ShowRangeMessage(control, message);
        }
        restore();
        return 0;
    };
    if (IsReal(b->type)) {
        if (!NumberText(text, b, normal)) return notANumber();
        work.variable = b->type == VARDLG_DOUBLE ? static_cast<void*>(&number) : static_cast<void*>(&numberF);
        VarDlg_ParseValue(text, &work);
        const float v = b->type == VARDLG_DOUBLE ? static_cast<float>(number) : numberF;
        if (!ranged || (b->minimum <= v && v <= b->maximum)) {
            VarDlg_FormatValue(&work, text, size, shorten);
            SetWindowTextA(control, text);
            restore();
            return 1;
        }
        if (HasUnits(b)) {
            Eenheid_WaardeNaarTekst(minText, sizeof minText, b->minimum, VarDlg_Eenheden(), b->unit, true);
            Eenheid_WaardeNaarTekst(maxText, sizeof maxText, b->maximum, VarDlg_Eenheden(), b->unit, true);
        } else {
            SprintfDec(minText, sizeof minText, b->format ? b->format : "%g", b->minimum / f);
            SprintfDec(maxText, sizeof maxText, b->format ? b->format : "%g", b->maximum / f);
        }
        RangeMessage(control, name, minText, maxText);
        restore();
        return 0;
    }
    if (IsInteger(b->type) && b->kind != VARDLG_DROPLIST && b->kind != VARDLG_LISTDATA &&
        b->kind != VARDLG_COMBODATA && b->kind != VARDLG_UPDOWN) {
        long n = 0;
        if (!Tekst_IsGeheelGetal(text, &n)) return notANumber();
        const long lo = static_cast<long>(b->minimum), hi = static_cast<long>(b->maximum);
        if (ranged && (n < lo || n > hi)) {
            std::snprintf(minText, sizeof minText, b->format ? b->format : "%d", static_cast<int>(lo));
            std::snprintf(maxText, sizeof maxText, b->format ? b->format : "%d", static_cast<int>(hi));
            RangeMessage(control, name, minText, maxText);
            restore();
            return 0;
        }
        std::snprintf(text, static_cast<size_t>(size), b->format ? b->format : "%d", static_cast<int>(n));
        SetWindowTextA(control, text);
        restore();
        return 1;
    }
    restore();
    return 1;
}

int VarDlg_CheckText(HWND control, const QnVarBinding* b, char* text, int size, const char* name) {
    return VarDlg_CheckValue(control, b, text, size, name, false);
}

int VarDlg_CheckControlsEx(HWND window, QnVarBinding* table, QnVarExtra* extra, bool focus, bool shorten) {
    if (!table) return 1;
    for (int i = 0; table[i].id != -1; ++i) {
        QnVarBinding* b = &table[i];
        if (b->id == 0 || b->type == VARDLG_TEXT || (b->kind != VARDLG_EDIT && b->kind != VARDLG_COMBOEDIT)) continue;
        HWND c = GetDlgItem(window, b->id);
        if (!c || !IsWindowEnabled(c)) continue;
        std::string text = WindowText(c, 80);
        if (b->kind == VARDLG_COMBOEDIT) {
            int sel = Selected(c, true);
            if (sel >= 0) text = ItemText(c, true, sel).substr(0, 79);
        }
        if (text.empty()) continue;
        char buffer[80];
        std::snprintf(buffer, sizeof buffer, "%s", text.c_str());
        const char* name = (OwnName(b) || !extra) ? b->name : extra[i].name;
        if (!VarDlg_CheckValue(c, b, buffer, sizeof buffer, name, shorten)) {
            if (focus) {
                SetFocus(c);
                SelectAll(c);
            }
            return 0;
        }
    }
    return 1;
}

int VarDlg_CheckControls(HWND window, QnVarBinding* table, QnVarExtra* extra, bool focus) {
    return VarDlg_CheckControlsEx(window, table, extra, focus, false);
}

int VarDlg_CheckOnNotify(HWND, int id, HWND control, int code, QnVarBinding* table) {
    if (!table) return 1;
    QnVarBinding* b = nullptr;
    if (code == EN_SETFOCUS) {
        int i = VarDlg_SelectBinding(id, table, nullptr);
        b = i >= 0 ? &table[i] : nullptr;
    } else {
        b = VarDlg_FindBinding(id, table);
    }
    if (code != EN_KILLFOCUS && code != CBN_KILLFOCUS) return E().lastCheck;
    if (!b || E().checkRunning || b->kind < 1) return E().lastCheck;
    E().checkRunning = true;
    char text[1500];
    GetWindowTextA(control, text, sizeof text);
    E().lastCheck = VarDlg_CheckValue(control, b, text, sizeof text, b->name, true);
    if (!E().lastCheck && IsWindow(control)) {
        SetFocus(control);
        SelectAll(control);
    }
    E().checkRunning = false;
    return E().lastCheck;
}

int VarDlg_CheckAndRead(HWND window, int id, HWND control, int code, QnVarBinding* table) {
    int r = VarDlg_CheckOnNotify(window, id, control, code, table);
    if (QnVarTabDef* def = VarDlg_TabDefOf(window)) def->valid = r;
    if (!r) return 0;
    if (code == BN_CLICKED || code == CBN_SELCHANGE || code == CBN_KILLFOCUS || code == EN_KILLFOCUS) {
        if (QnVarBinding* b = VarDlg_FindBinding(id, table)) VarDlg_ControlToVariable(control, b);
    }
    return 1;
}

int VarDlg_ValidateControl(HWND page, int id, HWND control, int code) {
    QnVarTabDef* def = VarDlg_TabDefOf(page);
    if (!def) return 0;
    if (!def->shownPageWindow) return 2;
    return VarDlg_CheckAndRead(page, id, control, code, def->bindings);
}

int VarDlg_ReadControls(HWND window, QnVarBinding* table, QnVarPageValidate callback, bool focus) {
    QnVarTabDef* def = VarDlg_TabDefOf(window);
    if (def && def->closing) return 1;
    if (E().readRunning) return def ? def->valid : 1;
    E().readRunning = true;
    struct Clear {
        ~Clear() { E().readRunning = false; }
    } clear;
    if (def && def->pages && def->shownPage >= 0 && def->shownPage < def->pageCount &&
        def->pages[def->shownPage].tables[0])
        QnTabel_BevestigOpenstaand();
    if (!table) return 0;
    for (QnVarBinding* b = table; b->id != -1; ++b) {
        if (b->id <= 0) continue;
        HWND c = GetDlgItem(window, b->id);
        if (c && IsWindowEnabled(c)) VarDlg_ControlToVariable(c, b);
    }
    if (!callback || callback(window)) {
        E().checkRunning = true;
        int ok = VarDlg_CheckControlsEx(window, table, nullptr, focus, true);
        E().checkRunning = false;
        if (ok) {
            if (def) def->valid = 1;
            return 1;
        }
    }
    if (def) def->valid = 0;
    return 0;
}

int VarDlg_ReadPage(HWND window, QnVarBinding* table) { return VarDlg_ReadControls(window, table, nullptr, false); }

int VarDlg_ReadPageChecked(HWND page, bool focus) {
    if (!page) return 1;
    QnVarTabDef* def = VarDlg_TabDefOf(page);
    if (!def) return 0;
    QnVarPageValidate callback = nullptr;
    if (def->pages && def->shownPage >= 0 && def->shownPage < def->pageCount) callback = def->pages[def->shownPage].validate;
    return VarDlg_ReadControls(page, def->bindings, callback, focus);
}

int VarDlg_PageCheckOnNotify(HWND page, int id, HWND control, int code) {
    QnVarTabDef* def = VarDlg_TabDefOf(page);
    if (!def) return 0;
    if (def->closing) return 0;
    return VarDlg_CheckOnNotify(page, id, control, code, def->bindings);
}

// ---- current entry and switches ---------------------------------------------------------------

void VarDlg_SetCurrentBinding(const QnVarBinding* b, const QnVarExtra*) {
    if (b) E().current = *b;
}

int VarDlg_SelectBinding(int id, QnVarBinding* table, QnVarExtra* extra) {
    int i = VarDlg_FindBindingIndex(id, table);
    if (i >= 0) VarDlg_SetCurrentBinding(&table[i], extra ? &extra[i] : nullptr);
    return i;
}

bool VarDlg_SetRangeMessages(bool on) {
    bool was = E().rangeMessages;
    E().rangeMessages = on;
    return was;
}

bool VarDlg_GetRangeMessages() { return E().rangeMessages; }

// ---- enable states ------------------------------------------------------------------------------

void VarDlg_ApplyEnableState(HWND control, const QnVarBinding* b) {
    if (!control || !b || b->enable == 0) return;
    EnableWindow(control, b->enable == 1 ? TRUE : FALSE);
}

void VarDlg_ApplyEnableStates(HWND window, QnVarBinding* table) {
    if (!table) return;
    for (QnVarBinding* b = table; b->id != -1; ++b)
        if (b->id > 0)
            if (HWND c = GetDlgItem(window, b->id)) VarDlg_ApplyEnableState(c, b);
}

void VarDlg_ApplyPageEnableStates(HWND page) {
    if (QnVarTabDef* def = VarDlg_TabDefOf(page)) VarDlg_ApplyEnableStates(page, def->bindings);
}

void VarDlg_SetEnableState(HWND window, int id, QnVarBinding* table, int state) {
    QnVarBinding* b = VarDlg_FindBinding(id, table);
    if (!b) return;
    b->enable = state;
    VarDlg_ApplyEnableState(GetDlgItem(window, id), b);
}

void VarDlg_SetEnableStateInParent(HWND page, int id, int state) {
    if (QnVarTabDef* def = VarDlg_TabDefOf(page)) VarDlg_SetEnableState(page, id, def->bindings, state);
}

// ---- item data ----------------------------------------------------------------------------------

namespace {
int ZoekItemData(HWND control, bool combo, int start, LPARAM data) {
    int n = static_cast<int>(SendMessageA(control, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0));
    if (n <= 0) return -1;
    if (start < 0 || start >= n) start = 0;
    for (int k = 0; k < n; ++k) {
        int i = (start + k) % n;
        if (SendMessageA(control, combo ? CB_GETITEMDATA : LB_GETITEMDATA, static_cast<WPARAM>(i), 0) == data) return i;
    }
    return -1;
}
}  // namespace

int Combo_ZoekItemData(HWND combo, int start, LPARAM data) { return ZoekItemData(combo, true, start, data); }
int ListBox_ZoekItemData(HWND list, int start, LPARAM data) { return ZoekItemData(list, false, start, data); }
