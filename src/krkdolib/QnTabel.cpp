// The table wrapper: rows between the array and the edit buffer, the row text records the
// control shows, column widths and headings, the control's window, its notifications, the cell
// checks and the library's one pending cell edit.
#include "QnTabel.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "DecimaalTeken.h"
#include "DialogPos.h"
#include "EditClass.h"
#include "Eenheid.h"
#include "QnWinServices.h"
#include "VarDlgWaarden.h"
#include "krmbx.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"
#include "plat_krlib_alginst.h"

namespace {

// Window property that ties a control window to its wrapper; the callbacks find the table through
// it.
constexpr const char* kProp = "QNTABEL";
constexpr const char* kGroep = "QN_TABEL";

// The cell under edit; a null tabel means that nothing is pending.
struct Openstaand {
    QnTabel* tabel = nullptr;
    int rij = 0;
    int kolom = 0;
};
// Shared by all tables of the library: one pending edit and one text buffer, so a second table or
// a second cell read displaces what the first left here.
struct State {
    Openstaand open;
    char celTekst[1500] = {};
};
State& S() {
    static State s;
    return s;
}

// Answers an empty string for a missing text, because the result goes straight into printf-style
// calls.
const char* Tekst(int n) {
    const char* t = KRLIB_GetResTekst(KRLIB_GetTxtLib(), kGroep, n);
    return t ? t : "";
}

// Address by record size without a range check. The callers keep rij within the capacity, or use
// the address one past the last record with a length of zero.
char* Rij(const QnTabel* t, int rij) {
    return static_cast<char*>(t->rijen->data) + static_cast<size_t>(rij) * static_cast<size_t>(t->rijen->recordSize);
}

// Counts up to the entry with id -1, so a binding list must end with that entry. The list is
// walked again on each call.
int Bindingen(const QnTabel* t) {
    int n = 0;
    if (t->bindingen)
        while (t->bindingen[n].id != -1) ++n;
    return n;
}

// Doubles as the range check on a column: the callers take null as "no such column" and stop.
const QnVarBinding* Binding(const QnTabel* t, int kolom) {
    return kolom >= 0 && kolom < Bindingen(t) ? &t->bindingen[kolom] : nullptr;
}

bool IsGeheel(const QnVarBinding* b) { return b->type == VARDLG_SHORT || b->type == VARDLG_INT; }
bool IsReeel(const QnVarBinding* b) { return b->type == VARDLG_DOUBLE || b->type == VARDLG_FLOAT; }

// Reads 32 bits for whatever is not a short, so the callers test IsGeheel first. The binding needs
// a variable.
long GeheelVan(const QnVarBinding* b) {
    if (b->type == VARDLG_SHORT) return *static_cast<const int16_t*>(b->variable);
    return *static_cast<const int32_t*>(b->variable);
}

// The text pointer is only passed on: the buffer behind it must outlive the message that carries
// the cell.
QnTabelCel Cel(int kolom, int rij, char* tekst = nullptr) {
    QnTabelCel c{};
    c.column = kolom;
    c.row = rij;
    c.zero = 0;
    c.text = tekst;
    return c;
}

// The cell starts at row 0, column 0, which is the answer when the control fills nothing in.
QnTabelCel HuidigeCel(HWND venster) {
    QnTabelCel c = Cel(0, 0);
    SendMessageA(venster, OG_GETCUR, 0, reinterpret_cast<LPARAM>(&c));
    return c;
}

int RijenGetoond(HWND venster) {
    int n = 0;
    SendMessageA(venster, OG_ROWCOUNT, 0, reinterpret_cast<LPARAM>(&n));
    return n;
}

HWND Editor(HWND venster, int kolom) {
    HWND h = nullptr;
    SendMessageA(venster, OG_EDITOR, static_cast<WPARAM>(kolom), reinterpret_cast<LPARAM>(&h));
    return h;
}

HWND Lijst(HWND venster, int kolom) {
    HWND h = nullptr;
    SendMessageA(venster, OG_LISTBOX, static_cast<WPARAM>(kolom), reinterpret_cast<LPARAM>(&h));
    return h;
}

// Takes the position from the caller unchecked: a missing list, a position outside it or a list
// box error gives an empty string.
std::string LijstTekst(HWND lijst, int positie) {
    if (!lijst || positie < 0 || positie >= SendMessageA(lijst, LB_GETCOUNT, 0, 0)) return {};
    const LRESULT n = SendMessageA(lijst, LB_GETTEXTLEN, static_cast<WPARAM>(positie), 0);
    if (n < 0) return {};
    // LB_GETTEXT writes a terminator as well, hence the extra byte; the resize then cuts the
    // string at that terminator.
    std::string s(static_cast<size_t>(n) + 1, '\0');
    SendMessageA(lijst, LB_GETTEXT, static_cast<WPARAM>(positie), reinterpret_cast<LPARAM>(s.data()));
    s.resize(std::strlen(s.c_str()));
    return s;
}

// The list text of the value of a list column by position (kinds 2 and 6) or by item data (7).
bool LijstTekstVan(HWND venster, int kolom, const QnVarBinding* b, std::string& tekst) {
    // A column without an integer type has no list position; tekst stays untouched and the caller
    // decides what to show.
    if (!IsGeheel(b)) return false;
    HWND lijst = Lijst(venster, kolom);
    const long v = GeheelVan(b);
    if (b->kind == VARDLG_LISTDATA) {
        // The item data is searched from the top of the list; a value that no item carries is
        // shown as its number.
        const int i = lijst ? ListBox_ZoekItemData(lijst, -1, static_cast<LPARAM>(v)) : -1;
        tekst = i >= 0 ? LijstTekst(lijst, i) : std::to_string(v);
        return true;
    }
    // The parameter is the value of the first item: with parameter 1, value 3 is position 2, the
    // third text.
    const long positie = v - b->parameter;
    if (lijst && positie >= 0 && positie < SendMessageA(lijst, LB_GETCOUNT, 0, 0)) {
        tekst = LijstTekst(lijst, static_cast<int>(positie));
        return true;
    }
    tekst = std::to_string(v);  // no such position: the value itself
    return true;
}

// Shows a check message, unless range messages are switched off. The parent is disabled while the
// box is up and enabled again only if it was enabled before, so a dialog that was already locked
// stays locked. The focus goes back to the window that had it, provided that window still exists.
void Melding(HWND venster, const char* tekst, const char* titel) {
    if (!VarDlg_GetRangeMessages()) return;
    HWND ouder = GetParent(venster);
    HWND focus = GetFocus();
    const bool aan = ouder && IsWindowEnabled(ouder);
    if (aan) EnableWindow(ouder, FALSE);
    QnMessageBoxRegular(venster, tekst, titel, MB_OK | MB_ICONEXCLAMATION);
    if (aan) EnableWindow(ouder, TRUE);
    if (focus && IsWindow(focus)) SetFocus(focus);
}

// Sends a Down and an Up key so that the control itself steps off the row and back, through its
// own key handling. The 1 is the repeat count of the key message.
void ToetsOmlaagOmhoog(HWND venster) {
    SendMessageA(venster, WM_KEYDOWN, VK_DOWN, 1);
    SendMessageA(venster, WM_KEYDOWN, VK_UP, 1);
}

// Builds the settings section from both ids, for example QN_TABEL_DATA-12-340 for instellingId 12
// and plaatsId 340. Loading and saving the widths must both use this name, or saved widths are not
// found again.
std::string Sectie(const QnTabel* t) {
    char s[64];
    std::snprintf(s, sizeof s, "QN_TABEL_DATA-%d-%d", t->instellingId, t->plaatsId);
    return s;
}

// Position and size are kept under the table number; without a wrapper they go under Tabel_0.
void BewaarPositie(HWND venster, const QnTabel* t) {
    char naam[32];
    std::snprintf(naam, sizeof naam, "Tabel_%d", t ? t->nummer : 0);
    DialogPos_Remember(venster, naam);
    DialogSize_Remember(venster, naam);
}

// Null before the property is set and after it is removed; QnTabel_VensterCallBack then refuses
// the notification.
QnTabel* Van(HWND venster) { return static_cast<QnTabel*>(GetPropA(venster, kProp)); }

}  // namespace

// ---- rows and buffer ----------------------------------------------------------------------

void QnTabel_SetRij(QnTabel* t, int rij) {
    if (!t) return;
    // rijKeuze hears of the row on each call, also when the buffer already holds it and nothing is
    // loaded.
    if (t->rijKeuze) t->rijKeuze(t, rij);
    // A row that is already in the buffer is not read again, so values changed there but not yet
    // written survive. To force a fresh read, set bufferRij to -1 first. Loading another row
    // overwrites the buffer, so changes must go through QnTabel_SchrijfRij before that.
    if (!t->rijen || !t->buffer || rij == t->bufferRij || t->rijen->recordSize <= 0) return;
    // A row outside the array gives a zeroed buffer; that is how the new row below the last record
    // starts out.
    if (rij >= 0 && rij < t->rijen->count && t->rijen->data)
        std::memcpy(t->buffer, Rij(t, rij), static_cast<size_t>(t->rijen->recordSize));
    else
        std::memset(t->buffer, 0, static_cast<size_t>(t->rijen->recordSize));
    t->bufferRij = rij;
}

int QnTabel_SchrijfRij(QnTabel* t) {
    // Nothing to write counts as success: without a buffer or a loaded row the answer is 1. Only a
    // row that could not be stored gives 0.
    if (!t || !t->rijen || !t->buffer || t->bufferRij < 0) return 1;
    // Asks for ten records beyond the row index, so row 20 at capacity 20 asks for 30. The count
    // is left alone: the caller raises it once the row is stored.
    if (t->bufferRij >= t->rijen->capacity && KrGlobalArray_Resize(t->rijen, t->bufferRij + 10, 0) != 0) return 0;
    // Data and capacity are tested again after the resize, since the copy below relies on both.
    if (!t->rijen->data || t->bufferRij >= t->rijen->capacity) return 0;
    std::memcpy(Rij(t, t->bufferRij), t->buffer, static_cast<size_t>(t->rijen->recordSize));
    return 1;
}

void QnTabel_KopieerKolom(void* doel, const void* bron, const QnTabel* t, int kolom) {
    const QnVarBinding* b = t ? Binding(t, kolom) : nullptr;
    if (!b || !doel || !bron || !t->buffer || !b->variable) return;
    // The variable of a binding points into the row buffer, so its distance from the buffer start
    // is the field's offset in any record of this table. doel and bron are whole records, not
    // fields.
    const ptrdiff_t plaats = static_cast<const char*>(b->variable) - static_cast<const char*>(t->buffer);
    if (plaats < 0 || (t->rijen && plaats >= t->rijen->recordSize)) return;  // not a field of the row
    char* d = static_cast<char*>(doel) + plaats;
    const char* s = static_cast<const char*>(bron) + plaats;
    switch (b->type) {
        case VARDLG_SHORT: std::memcpy(d, s, 2); break;
        case VARDLG_INT:
        case VARDLG_FLOAT: std::memcpy(d, s, 4); break;
        case VARDLG_DOUBLE: std::memcpy(d, s, 8); break;
        // Copies at most parameter characters and fills the rest of that length with zeros when
        // the text is shorter.
        case VARDLG_TEXT: std::strncpy(d, s, static_cast<size_t>(std::max(0, b->parameter))); break;
        // Goes through the class's assignment instead of copying bytes, so that each string object
        // manages its own storage.
        case VARDLG_CSTRING: *reinterpret_cast<CString*>(d) = *reinterpret_cast<const CString*>(s); break;
        default: break;
    }
}

int QnTabel_VerwijderRij(QnTabel* t, int rij) {
    // Removes one record from the array and the control. rijCallback is asked first with code 1,
    // where 0 stops the removal with nothing changed, and is told afterwards with code 2; that
    // second answer is the result. A row outside the array changes nothing and answers the index
    // of the last row.
    if (!t || !t->rijen) return 0;
    KrGlobalArray* a = t->rijen;
    if (rij < 0 || rij > a->count - 1) return a->count - 1;
    if (t->rijCallback && t->rijCallback(t, rij, 1, nullptr) == 0) return 0;
    // With no row in the buffer, a QnTabel_SchrijfRij from one of the callbacks below cannot put
    // the old record back.
    t->bufferRij = -1;
    if (rij == a->current) {
        // The row that is current after the removal: deleting index 4 of five rows gives min(4, 3)
        // = 3, index 2 stays 2, and deleting the only row gives min(0, -1), raised to 0.
        int nieuw = std::max(0, std::min(rij, a->count - 2));
        int kolom = 0;
        // The current cell is moved while the record is still in the array, so rijWissel and the
        // control leave the row before the records shift. The -1 tells rijWissel that there is no
        // previous row.
        if (t->rijWissel) {
            QnTabel_SetRij(t, nieuw);
            t->rijWissel(t->venster, t, -1, 0, &nieuw, &kolom);
        }
        if (t->venster) {
            QnTabelCel c = Cel(0, nieuw);
            SendMessageA(t->venster, OG_SETCUR, 0, reinterpret_cast<LPARAM>(&c));
        }
    }
    const size_t grootte = static_cast<size_t>(a->recordSize);
    // Closes the gap: removing index 1 of five moves three records up. For the last record the
    // length is zero. The count drops first, so the memset below hits the slot that became free
    // and leaves no old data for a later new row.
    std::memmove(Rij(t, rij), Rij(t, rij + 1), grootte * static_cast<size_t>(a->count - 1 - rij));
    a->count -= 1;
    std::memset(Rij(t, a->count), 0, grootte);
    // The buffer may hold the record that moved away: the next load reads the array afresh.
    t->bufferRij = -1;
    if (t->venster) {
        // The number of shown rows is read before the removal, since the test below needs the old
        // number.
        const int getoond = RijenGetoond(t->venster);
        QnTabelCel c = Cel(0, rij);
        if (getoond > rij) SendMessageA(t->venster, OG_REMOVEROW, 0, reinterpret_cast<LPARAM>(&c));
        // A row the control did not show, or its only row, gets a text of spaces in its place, so
        // that no old values stay visible on that line.
        if (rij >= getoond || getoond == 1) {
            std::string leeg(t->definitie ? t->definitie->rowLength : 0, ' ');
            SendMessageA(t->venster, OG_SETCUR, 0, reinterpret_cast<LPARAM>(&c));
            SendMessageA(t->venster, OG_REPLACEROW, 0, reinterpret_cast<LPARAM>(leeg.data()));
        }
    }
    // An empty array gives 0 here, which keeps the clamp limits in order. After deleting index 4
    // of five, rijCallback hears row 3.
    const int laatste = std::max(0, a->count - 1);
    a->current = std::clamp(a->current, 0, laatste);
    return t->rijCallback ? t->rijCallback(t, std::clamp(rij, 0, laatste), 2, nullptr) : 1;
}

// ---- showing --------------------------------------------------------------------------------

void QnTabel_VernieuwRij(QnTabel* t, int rij, bool toevoegen) {
    // Builds the fixed-width text record of one row and sends it. The row goes into the buffer,
    // the bindings read their variables from there, and each value lands at the offset of its
    // column.
    if (!t || !t->venster || !t->definitie) return;
    std::string record;
    try {
        record.assign(t->definitie->rowLength, ' ');
    } catch (const std::bad_alloc&) {
        OutOfMemoryAbort();
        return;
    }
    // A row that is already in the buffer is shown with its unwritten values. rijCallback with
    // code 6 comes after the load and before the formatting, so what it puts in the buffer is what
    // gets shown.
    QnTabel_SetRij(t, rij);
    if (t->rijCallback) t->rijCallback(t, rij, 6, nullptr);
    // Bindings and columns are separate lists that may differ in length; only the columns present
    // in both are filled.
    const int n = std::min(Bindingen(t), t->definitie->columnCount);
    for (int i = 0; i < n; ++i) {
        const QnVarBinding* b = &t->bindingen[i];
        const QnTabelKolom& k = t->kolommen[i];
        if (k.offset < 0 || k.length <= 0 || k.offset >= static_cast<int>(record.size())) continue;
        // A column that runs past the record is cut: offset 95 and length 10 in a record of 100
        // leave 5 characters.
        const size_t ruimte = std::min<size_t>(static_cast<size_t>(k.length), record.size() - static_cast<size_t>(k.offset));
        std::string tekst;
        switch (b->kind) {
            case VARDLG_SHOW:
            case VARDLG_EDIT:
            case VARDLG_COMBOEDIT: {
                char buf[1500];
                VarDlg_FormatValue(b, buf, sizeof buf, false);
                tekst = buf;
                break;
            }
            case VARDLG_LIST:
            case VARDLG_DROPLIST:
            case VARDLG_LISTDATA: LijstTekstVan(t->venster, i, b, tekst); break;
            case VARDLG_CHECK:
                // A check column carries the four raw bytes of its integer instead of text, so it
                // needs at least four positions. The continue skips the text placement below.
                if (IsGeheel(b) && ruimte >= 4) {
                    const int32_t v = static_cast<int32_t>(GeheelVan(b));
                    std::memcpy(record.data() + k.offset, &v, 4);
                }
                continue;
            default: continue;
        }
        // A longer text is cut to the column and a shorter one leaves the spaces behind it, so the
        // record keeps its length and the next columns stay in place.
        tekst.resize(std::min(tekst.size(), ruimte));
        record.replace(static_cast<size_t>(k.offset), tekst.size(), tekst);
    }
    // The row message carries only the text, so the current cell has to name the row first. This
    // moves the user's cell; a caller that wants it kept must set it again, as
    // QnTabel_VernieuwAlles does.
    QnTabelCel c = Cel(3, rij);
    SendMessageA(t->venster, OG_SETCUR, 0, reinterpret_cast<LPARAM>(&c));
    QnTabel_StuurRijBericht(t->venster, toevoegen ? OG_APPENDROW : OG_REPLACEROW, record.data(), t);
}

void QnTabel_VernieuwAlles(QnTabel* t) {
    // Rebuilds the control from the array. A pending edit is dropped, not committed, so whatever
    // must be kept has to be confirmed before this call.
    if (!t || !t->venster || !t->rijen) return;
    QnTabel_WisOpenstaand();
    QnTabelCel cur = HuidigeCel(t->venster);
    // When the array has shrunk below the current row, the cell goes to the last row; an empty
    // array gives row 0.
    if (cur.row >= t->rijen->count) {
        cur = Cel(1, std::max(0, t->rijen->count - 1));
        SendMessageA(t->venster, OG_SETCUR, 0, reinterpret_cast<LPARAM>(&cur));
    }
    SendMessageA(t->venster, OG_CLEARROWS, 0, 0);
    // Mode 2 is the hidden table: its rows are cleared and the window goes away without being
    // filled.
    if (t->modus == 2) {
        EnableWindow(t->venster, FALSE);
        ShowWindow(t->venster, SW_HIDE);
        return;
    }
    // Clearing the rows is not relied on to empty the cell editor, so its text is wiped separately
    // when no row follows.
    if (t->rijen->count == 0) {
        if (HWND e = Editor(t->venster, cur.column)) SetWindowTextA(e, "");
    }
    // The array may have changed behind the buffer, so the first row has to be read afresh.
    t->bufferRij = -1;
    for (int r = 0; r < t->rijen->count; ++r) QnTabel_VernieuwRij(t, r, true);
    // An edit registered while the rows were being sent is dropped as well.
    QnTabel_WisOpenstaand();
    // The loop leaves both the buffer and the current cell on the last row. Drawing the saved row
    // again brings its record back into the buffer, after which the saved cell is restored. A
    // single row gets the key pair instead.
    if (t->rijen->count >= 2) {
        QnTabel_VernieuwRij(t, cur.row, false);
        SendMessageA(t->venster, OG_SETCUR, 0, reinterpret_cast<LPARAM>(&cur));
    } else if (t->rijen->count == 1) {
        ToetsOmlaagOmhoog(t->venster);
    }
}

void QnTabel_ToonEx(QnTabel* t, int rij, int kolom, bool activeer) {
    if (!t || !t->venster) return;
    // The rows come first, because setting the cell needs a row to stand on.
    QnTabel_VernieuwAlles(t);
    if (t->modus == 2) return;
    if (activeer) QnTabel_Activeer(t->venster);
    // rijWissel gets the address of row and column and may send the cell elsewhere, so the cell is
    // set only after this call. The old row -1 means that there was no previous cell.
    if (t->rijWissel && t->rijen) {
        QnTabel_SetRij(t, rij);
        t->rijWissel(t->venster, t, -1, 0, &rij, &kolom);
    }
    QnTabel_ZetHuidigeCel(t, rij, kolom);
    EnableWindow(t->venster, TRUE);
    if (!IsWindowVisible(t->venster)) ShowWindow(t->venster, SW_SHOWNORMAL);
}

void QnTabel_Toon(QnTabel* t, int rij, int kolom) { QnTabel_ToonEx(t, rij, kolom, true); }

void QnTabel_Activeer(HWND venster) {
    // Brings the table to the front and puts the focus in the editor of the current column. The
    // window is enabled first because a disabled window cannot take the focus. The whole text is
    // selected, so typing replaces it.
    if (!venster) return;
    EnableWindow(venster, TRUE);
    SetWindowPos(venster, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ShowWindow(venster, SW_SHOW);
    const QnTabelCel cur = HuidigeCel(venster);
    if (HWND e = Editor(venster, cur.column)) {
        SetFocus(e);
        SendMessageA(e, EM_SETSEL, 0, -1);
    }
}

void QnTabel_ZetHuidigeCel(QnTabel* t, int rij, int kolom) {
    // Keeps the control's cell, the array's current row and the row buffer on the same row; moving
    // only one of them would let an edit land in another record. The row may lie just past the
    // last record, which gives a zeroed buffer.
    if (!t) return;
    if (t->venster) {
        QnTabelCel c = Cel(kolom, rij);
        SendMessageA(t->venster, OG_SETCUR, 0, reinterpret_cast<LPARAM>(&c));
    }
    if (t->rijen) t->rijen->current = rij;
    QnTabel_SetRij(t, rij);
}

// Mode 2 is hidden and mode 3 is shown read-only; TableCtrl_Create locks the columns in both.
// Without a table the answer is false here and in the query below.
bool QnTabel_RijenAanpasbaar(const QnTabel* t) { return t && t->modus != 2 && t->modus != 3; }
bool QnTabel_IsVerborgen(const QnTabel* t) { return t && t->modus == 2; }

// ---- cells ------------------------------------------------------------------------------------

void QnTabel_ZetCelTekstBehoudSelectie(HWND venster, QnTabelCel* cel) {
    if (!venster || !cel) return;
    // The current column is read before the text is set, because it decides what happens to the
    // selection: in that column the caret goes to the end of the new text, in another one the old
    // selection is put back.
    const QnTabelCel cur = HuidigeCel(venster);
    HWND e = Editor(venster, cel->column);
    DWORD van = 0, tot = 0;
    if (e) SendMessageA(e, EM_GETSEL, reinterpret_cast<WPARAM>(&van), reinterpret_cast<LPARAM>(&tot));
    SendMessageA(venster, OG_SETTEXT, 0, reinterpret_cast<LPARAM>(cel));
    if (!e) return;
    if (cel->column == cur.column) {
        const int n = GetWindowTextLengthA(e);
        SendMessageA(e, EM_SETSEL, static_cast<WPARAM>(n), n);
    } else {
        SendMessageA(e, EM_SETSEL, van, static_cast<LPARAM>(tot));
    }
}

void QnTabel_SetCelWaarde(HWND venster, int rij, int kolom, QnVarBinding b, int* doel, int waarde) {
    // doel is filled before the formatting, because the text comes from b.variable and not from
    // waarde: the new value shows only when the binding points to doel.
    if (doel) *doel = waarde;
    char buf[31];
    // The binding is passed by value, so the factor 1, which leaves the value unscaled, does not
    // reach the caller's binding.
    b.factor = 1;
    VarDlg_FormatValue(&b, buf, sizeof buf, false);
    QnTabelCel c = Cel(kolom, rij, buf);
    QnTabel_ZetCelTekstBehoudSelectie(venster, &c);
}

void QnTabel_ZetCelWaarde(HWND venster, int rij, int kolom, QnVarBinding b, void* waarde) {
    char buf[1500];
    b.factor = 1;
    // The type, format and unit come from the binding, the value from waarde; only this copy is
    // redirected.
    b.variable = waarde;
    VarDlg_FormatValue(&b, buf, sizeof buf, false);
    QnTabel_ZetCelTekst(venster, rij, kolom, buf);
}

void QnTabel_ZetCelTekst(HWND venster, int rij, int kolom, const char* tekst) {
    // The cell needs a writable text, hence the copy. It also makes it possible to pass the result
    // of QnTabel_GetCelTekst, whose buffer is shared. Null becomes an empty text.
    std::string s = tekst ? tekst : "";
    QnTabelCel c = Cel(kolom, rij, s.data());
    SendMessageA(venster, OG_SETTEXT, 0, reinterpret_cast<LPARAM>(&c));
}

void QnTabel_WisCel(HWND venster, int rij, int kolom) { QnTabel_ZetCelTekst(venster, rij, kolom, " "); }

const char* QnTabel_GetCelTekst(HWND venster, int rij, int kolom) {
    // The answer points into the shared state and holds until the next call for whatever table;
    // copy it when another cell is read in between. The last byte is forced to zero, so a full
    // buffer still ends.
    char* buf = S().celTekst;
    buf[0] = '\0';
    QnTabelCel c = Cel(kolom, rij, buf);
    SendMessageA(venster, OG_GETTEXT, 0, reinterpret_cast<LPARAM>(&c));
    buf[sizeof S().celTekst - 1] = '\0';
    return buf;
}

void QnTabel_VernieuwCel(QnTabel* t, int kolom) {
    const QnVarBinding* b = t ? Binding(t, kolom) : nullptr;
    // Works on the row in the buffer, which need not be the control's current row; with no row
    // loaded nothing happens.
    if (!b || !t->venster || t->bufferRij < 0) return;
    const int rij = t->bufferRij;
    std::string tekst;
    switch (b->kind) {
        case VARDLG_SHOW:
        case VARDLG_EDIT:
        case VARDLG_COMBOEDIT: QnTabel_ZetCelWaarde(t->venster, rij, kolom, *b, b->variable); return;
        case VARDLG_LIST:
        case VARDLG_DROPLIST:
            // A list column may hold a real value; that is formatted as a number, since a position
            // can only come from an integer.
            if (IsReeel(b)) {
                QnTabel_ZetCelWaarde(t->venster, rij, kolom, *b, b->variable);
            } else if (LijstTekstVan(t->venster, kolom, b, tekst)) {
                QnTabel_ZetCelTekst(t->venster, rij, kolom, tekst.c_str());
            }
            return;
        case VARDLG_CHECK:
            // Passes the bytes of the variable up to the first zero byte: on Windows an integer 1
            // arrives as a single byte 1, and 0 as an empty text.
            QnTabel_ZetCelTekst(t->venster, rij, kolom, static_cast<const char*>(b->variable));
            return;
        case VARDLG_LISTDATA: {
            HWND lijst = Lijst(t->venster, kolom);
            const int i = lijst && IsGeheel(b) ? ListBox_ZoekItemData(lijst, -1, static_cast<LPARAM>(GeheelVan(b))) : -1;
            // When no item carries the value the cell keeps its old text, unlike the full row
            // refresh, which shows the number.
            if (i >= 0) QnTabel_ZetCelTekst(t->venster, rij, kolom, LijstTekst(lijst, i).c_str());
            return;
        }
        case -1: QnTabel_ZetCelTekst(t->venster, rij, kolom, ""); return;
        default: return;
    }
}

// ---- widths and headings ------------------------------------------------------------------------

void QnTabel_ParseTitels(char* koppen, QnTabel* t) {
    // Cuts the string in place into title, header text and column headings:
    // "Loads;Overview;Name;Value" gives titel "Loads", header "Overview" and the headings "Name"
    // and "Value". The string must be writable. A second run on it meets the zero after the first
    // part, counts one part and leaves the earlier headings as they are.
    if (!koppen || !t) return;
    std::vector<char*> delen;
    // Adjacent separators count as one, so "A;;B" has two parts and an empty heading cannot be
    // given this way.
    for (char* p = koppen; *p && delen.size() < 150;) {
        while (*p == ';') ++p;
        if (!*p) break;
        delen.push_back(p);
        while (*p && *p != ';') ++p;
        if (*p) *p++ = '\0';
    }
    if (delen.size() < 3) {
        // Fewer than three parts change nothing: the separators are put back.
        for (size_t i = 1; i < delen.size(); ++i) delen[i][-1] = ';';
        return;
    }
    // titel points into koppen and is not a copy, so that string must live as long as the wrapper
    // uses its title.
    t->titel = delen[0];
    if (t->kop) std::snprintf(t->kop->title, sizeof t->kop->title, "%s", delen[1]);
    const int kolommen = t->definitie ? t->definitie->columnCount : 0;
    for (size_t i = 2; i < delen.size() && static_cast<int>(i - 2) < kolommen && t->kolommen; ++i)
        std::snprintf(t->kolommen[i - 2].heading, sizeof t->kolommen[i - 2].heading, "%s", delen[i]);
}

void QnTabel_LaadKolombreedtes(QnTabel* t) {
    // An instellingId of 0 or less means that this table keeps no widths. The width already in the
    // column is the default for a column without a stored value.
    if (!t || t->instellingId <= 0 || !t->definitie || !t->kolommen) return;
    const std::string sectie = Sectie(t);
    for (int i = 0; i < t->definitie->columnCount; ++i)
        t->kolommen[i].width =
            static_cast<int16_t>(iGetAlgInstStr(sectie.c_str(), std::to_string(i).c_str(), t->kolommen[i].width));
}

void QnTabel_BewaarKolombreedtes(const QnTabel* t) {
    // Automatic test runs do not store widths, so they leave the user's settings alone.
    if (!t || t->instellingId <= 0 || !t->definitie || !t->kolommen || KRLIB_GetQuarnTestAuto()) return;
    const std::string sectie = Sectie(t);
    SetAlgInstStr(sectie.c_str(), "comment", t->titel ? t->titel : "");
    for (int i = 0; i < t->definitie->columnCount; ++i) {
        // The control's own columns carry the widths the user gave.
        int breedte = t->kolommen[i].width;
        QnTabelKolom k{};
        // The control answers 0 when it filled in the column; otherwise the wrapper's own width is
        // stored. The window must still be known here, so this has to run before the destroy
        // handling clears venster.
        if (t->venster && SendMessageA(t->venster, OG_GETCOLUMN, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&k)) == 0)
            breedte = k.width;
        iSetAlgInstStr(sectie.c_str(), std::to_string(i).c_str(), breedte);
    }
}

// ---- the window -------------------------------------------------------------------------------

int QnTabel_Plaats(HWND dialoog, QnTabel* t) {
    if (!t) return 0;
    // The dialog item with plaatsId only marks the place: the table is created over its rectangle.
    // If the dialog has no such item, venster becomes null and the answer is 0.
    HWND item = dialoog ? GetDlgItem(dialoog, t->plaatsId) : nullptr;
    if (!item) {
        t->venster = nullptr;
        return 0;
    }
    RECT r{};
    GetWindowRect(item, &r);
    // The rectangle comes in screen coordinates, while a child window is placed in those of its
    // parent.
    POINT a{r.left, r.top}, b{r.right, r.bottom};
    ScreenToClient(dialoog, &a);
    ScreenToClient(dialoog, &b);
    void* appData = AppDataProp_Get(GetParent(dialoog));
    if (!QnTabel_Maak(dialoog, t, a.x, a.y, b.x, b.y, appData)) return 0;
    // The buffer may hold a row from an earlier dialog; the first load must read the array.
    t->bufferRij = -1;
    return 1;
}

bool QnTabel_Maak(HWND ouder, QnTabel* t, int links, int boven, int rechts, int onder, void* appData) {
    if (!t || !t->definitie) return false;
    // Completes the definition and then creates the control. Titles and stored widths have to be
    // in the columns before TableCtrl_Create, because the control receives them there with its
    // definition.
    t->definitie->callback = ogrid::CallbackSlot(QnTabel_VensterCallBack);
    t->definitie->columns = t->kolommen;
    char naam[64] = {};
    int32_t grootte = 0;
    // Without a table font in the settings the general font is used. A table font is fetched
    // later, in TableCtrl_Create, because that call needs the window.
    if (!krg_GetTabelFont(naam, &grootte)) t->definitie->font = krg_GetFontHandle(1);
    QnTabel_ParseTitels(t->koppen, t);
    QnTabel_LaadKolombreedtes(t);
    TableCtrl_Create(ouder, t, links, boven, rechts, onder, t->kindId, appData);
    // TableCtrl_Create sets venster to null on each failure, so the window itself tells whether it
    // worked.
    return t->venster != nullptr;
}

bool TableCtrl_Create(HWND ouder, QnTabel* t, int links, int boven, int rechts, int onder, int kindId, void* appData) {
    t->venster = CreateWindowExA(0, OGRID_CLASS, t->titel ? t->titel : "", 0x56800000u, links, boven, rechts - links,
                                 onder - boven, ouder, reinterpret_cast<HMENU>(static_cast<intptr_t>(kindId)),
                                 nullptr, nullptr);
    HWND w = t->venster;
    bool gelukt = w != nullptr;
    if (w) {
        char naam[64] = {};
        int32_t grootte = 0;
        if (krg_GetTabelFont(naam, &grootte)) {
            t->definitie->font = krg_CreateOrGetHfontTabel(w);
            SendMessageA(w, WM_SETFONT, static_cast<WPARAM>(t->definitie->font), 1);
        }
        // The window stays hidden until QnTabel_ToonEx has filled it, so no empty table is seen.
        ShowWindow(w, SW_HIDE);
        LRESULT antwoord = 1;
        // Hidden and read-only tables get a copy of the definition in which each column is locked;
        // the wrapper's own columns stay as they were, so the lock does not stick to them.
        if (t->modus == 2 || t->modus == 3) {
            std::vector<QnTabelKolom> kopie;
            try {
                kopie.assign(t->kolommen, t->kolommen + std::max(0, t->definitie->columnCount));
            } catch (const std::bad_alloc&) {
                OutOfMemoryAbort();
                DestroyWindow(w);
                t->venster = nullptr;
                return false;
            }
            for (QnTabelKolom& k : kopie) k.readOnly = 1;
            QnTabelDefinitie def = *t->definitie;
            def.columns = kopie.data();
            antwoord = SendMessageA(w, OG_SETDEF, 0, reinterpret_cast<LPARAM>(&def));
            // The copied columns end with this block, so the slot that holds their address is
            // given back first.
            win32::ReleaseAddressSlot(kopie.data());
        } else {
            antwoord = SendMessageA(w, OG_SETDEF, 0, reinterpret_cast<LPARAM>(t->definitie));
        }
        // The property comes after the definition: a notification sent while the definition is
        // being set finds no wrapper and is refused.
        SetPropA(w, kProp, t);
        AppDataProp_Set(w, appData);
        // Only the low 16 bits of the answer tell success, and zero is success.
        gelukt = (antwoord & 0xFFFF) == 0;
        if (gelukt && (t->definitie->style & OG_STYLE_HEADER) && t->kop) {
            // The header is read first and then partly overwritten, so the fields not named here
            // keep the control's values.
            QnTabelKop kop{};
            SendMessageA(w, OG_GETHEADER, 0, reinterpret_cast<LPARAM>(&kop));
            kop.v0 = t->kop->v0;
            kop.v2 = t->kop->v2;
            kop.v6 = t->kop->v6;
            kop.v12 = t->kop->v12;
            kop.v14 = t->kop->v14;
            std::memcpy(kop.title, t->kop->title, sizeof kop.title);
            SendMessageA(w, OG_SETHEADER, 0, reinterpret_cast<LPARAM>(&kop));
        }
    }
    // Undoes a half-made table. With the property gone, the destroy notification stores no widths
    // and touches no pending edit. When no window was created at all, only the message remains.
    if (!gelukt) {
        if (t->venster) {
            RemovePropA(t->venster, kProp);
            AppDataProp_Remove(t->venster);
            HWND weg = t->venster;
            t->venster = nullptr;  // the destroy notification finds no wrapper
            DestroyWindow(weg);
        }
        char tekst[1024];
        std::snprintf(tekst, sizeof tekst, "%s\n '%s' \n", Tekst(1), t->titel ? t->titel : "");
        QnMessageBoxRegular(ouder, tekst, Tekst(0), MB_OK);
    }
    return gelukt;
}

LRESULT QnTabel_VensterCallBack(HWND venster, UINT code, WPARAM wParam, LPARAM lParam, void* pointer) {
    // Routes the control's notifications to the wrapper: starting and ending an edit, a click on a
    // check cell and the destroy. The remaining codes go to QnTabel_DefCallBack. What wParam,
    // lParam and pointer mean differs for each code.
    QnTabel* t = Van(venster);
    if (!t) return QNTABEL_WEIGER;
    switch (code & 0xFFFF) {
        case OGN_BEGINEDIT: {
            const int rij = static_cast<int>(wParam), kolom = static_cast<int>(lParam);
            QnTabel_ZetOpenstaand(venster, t, rij, kolom);
            const QnVarBinding* b = Binding(t, kolom);
            // A list column is read at once when its edit begins, with flag 16.
            // QnTabel_CelGewijzigd clears the pending edit at its end, so such a column leaves
            // none behind.
            if (b && b->kind == VARDLG_LIST) return QnTabel_CelGewijzigd(venster, t, rij, kolom, 16);
            return 0;
        }
        case OGN_ENDEDIT: {
            auto* eind = reinterpret_cast<OgEditEnd*>(wParam);
            auto* nieuw = reinterpret_cast<OgNewCell*>(lParam);
            const int vlaggen = static_cast<int>(reinterpret_cast<intptr_t>(pointer));
            // The edit is being handled from here on, so it is no longer pending;
            // QnTabel_BevestigOpenstaand keeps its own copy to put back after a refusal.
            QnTabel_WisOpenstaand();
            if (!eind || !nieuw) return 0;
            int antwoord = 0;
            // A cell that was not modified skips the checks and goes straight to the change of
            // row.
            if (eind->modified) antwoord = QnTabel_CelGewijzigd(venster, t, eind->row, eind->column, vlaggen);
            if (antwoord == 0 && t->rijWissel) {
                int rij = nieuw->row, kolom = nieuw->column;
                // A nonzero answer means that rijWissel chose the next cell itself. The cell is
                // set here and the control's own move is refused, except when flag 8 is given:
                // then the answer stays 0.
                if (t->rijWissel(venster, t, eind->row, eind->column, &rij, &kolom) != 0) {
                    nieuw->row = rij;
                    nieuw->column = kolom;
                    QnTabel_ZetHuidigeCel(t, rij, kolom);
                    antwoord = (vlaggen & 8) ? 0 : QNTABEL_WEIGER;
                }
            }
            if (t->rijen) t->rijen->current = nieuw->row;
            return antwoord;
        }
        case OGN_CHECKCLICK: {
            const int rij = static_cast<int>(wParam), kolom = static_cast<int>(lParam);
            const QnVarBinding* b = Binding(t, kolom);
            if (!b || !b->variable || b->type != VARDLG_INT) return QNTABEL_WEIGER;
            // The variable lies in the row buffer, so the clicked row must be loaded before the
            // value is flipped; otherwise the click would change another row's value.
            QnTabel_SetRij(t, rij);
            int32_t* v = static_cast<int32_t*>(b->variable);
            *v = *v ? 0 : 1;
            if (pointer) *static_cast<int32_t*>(pointer) = *v;
            // The row reaches the array only after celGewijzigd has agreed, with the new value
            // already in the buffer for it to read.
            if (t->celGewijzigd && t->celGewijzigd(venster, t, rij, kolom) == 0) return QNTABEL_WEIGER;
            if (!QnTabel_SchrijfRij(t)) return QNTABEL_WEIGER;
            // A click in the new-row line makes that row part of the array.
            if (t->rijen && rij >= t->rijen->count) t->rijen->count = rij + 1;
            return 0;
        }
        case OGN_DESTROY:
            // With the property removed, QnTabel_DefCallBack cannot look the wrapper up any more,
            // so it gets it through the pointer argument. The widths are stored before that call,
            // while venster is still set.
            RemovePropA(venster, kProp);
            AppDataProp_Remove(venster);
            QnTabel_BewaarKolombreedtes(t);
            return QnTabel_DefCallBack(venster, code, wParam, lParam, t);
        default: return QnTabel_DefCallBack(venster, code, wParam, lParam, pointer);
    }
}

LRESULT QnTabel_DefCallBack(HWND venster, UINT code, WPARAM wParam, LPARAM lParam, void* pointer) {
    QnTabel* t = Van(venster);
    // Only for the destroy code is the pointer the wrapper; with other codes it may be something
    // else and must not be cast.
    if (!t && (code & 0xFFFF) == OGN_DESTROY) t = static_cast<QnTabel*>(pointer);
    switch (code & 0xFFFF) {
        case OGN_BEGINEDIT:
            if (t) QnTabel_ZetOpenstaand(venster, t, static_cast<int>(wParam), static_cast<int>(lParam));
            return 0;
        case OGN_MOVED:
        case OGN_SIZED: BewaarPositie(venster, t); return 0;
        case OGN_DESTROY:
            BewaarPositie(venster, t);
            if (!QnTabel_BevestigOpenstaand()) return QNTABEL_WEIGER;
            if (t) t->venster = nullptr;
            return 0;
        case OGN_NEEDDATA: QnMessageBoxRegular(venster, "TNM_NEEDDATA", "DefTabel CallBack", MB_OK); return 0;
        default: return 0;
    }
}

// ---- checks -------------------------------------------------------------------------------------

int QnTabel_ControleerCel(HWND venster, int rij, int kolom, const QnVarBinding* b, char* tekst, int grootte,
                          long* geheel, double* getal, bool tekensToetsen, bool terugschrijven) {
    // Answers 1 for an accepted cell and 0 for a refused one, after a message. geheel or getal is
    // filled before the range test, so the caller also sees a value that was out of range.
    if (!b || !tekst || grootte <= 0) return 0;
    // Copied at once, because the shared cell buffer is used again by the next read.
    std::snprintf(tekst, static_cast<size_t>(grootte), "%s", QnTabel_GetCelTekst(venster, rij, kolom));
    QnTabelKolom k{};
    // Cuts the text to the column length, so that nothing beyond the column is taken as input.
    if (SendMessageA(venster, OG_GETCOLUMN, static_cast<WPARAM>(kolom), reinterpret_cast<LPARAM>(&k)) == 0 &&
        k.length >= 0 && k.length < grootte)
        tekst[k.length] = '\0';
    // Only the low 16 bits hold the kind of flag, so the higher bits are masked off before the
    // comparison.
    const bool eenheden = (b->flags & 0xFFFF) == VARDLG_EENHEID;
    std::string toegestaan;
    if (IsReeel(b)) {
        toegestaan = FloatInvoerTekens();
        // With length setting 6 the slash and the foot and inch marks are input too.
        if (eenheden && b->unit == EENHEID_LENGTE && VarDlg_Eenheden()->lengte == 6) toegestaan += "/'\"";
    } else if (IsGeheel(b)) {
        toegestaan = IntInvoerTekens();
    }
    if (tekensToetsen && (IsReeel(b) || IsGeheel(b))) {
        for (const char* p = tekst; *p; ++p) {
            if (!std::strchr(toegestaan.c_str(), *p)) {
                char m[512];
                std::snprintf(m, sizeof m, Tekst(6), *p);
                Melding(venster, m, Tekst(0));
                return 0;
            }
        }
    }
    // A range counts only when the maximum exceeds the minimum; equal limits, such as 0 and 0,
    // mean that there is no range.
    const bool bereik = b->maximum > b->minimum;
    char minTekst[64] = {}, maxTekst[64] = {};
    if (IsReeel(b)) {
        double v = 0;
        // Parses through a copy of the binding that points to a local double, so a float column is
        // read at full precision and the row buffer stays untouched until the value is accepted.
        QnVarBinding c = *b;
        c.type = VARDLG_DOUBLE;
        c.variable = &v;
        c.factor = 1;
        VarDlg_ParseValue(tekst, &c);
        if (getal) *getal = v;
        if (terugschrijven) VarDlg_FormatValue(&c, tekst, grootte, false);
        const double factor = eenheden ? Eenheid_Factor(VarDlg_Eenheden(), b->unit) : 1.0;
        if (bereik && (v < b->minimum || v > b->maximum)) {
            // The limits in the message are written in the user's unit, like the cell, so that
            // both can be compared.
            if (eenheden) {
                Eenheid_WaardeNaarTekst(minTekst, sizeof minTekst, b->minimum, VarDlg_Eenheden(), b->unit, false);
                Eenheid_WaardeNaarTekst(maxTekst, sizeof maxTekst, b->maximum, VarDlg_Eenheden(), b->unit, false);
            } else {
                SprintfDec(minTekst, sizeof minTekst, b->format ? b->format : "%g", b->minimum / factor);
                SprintfDec(maxTekst, sizeof maxTekst, b->format ? b->format : "%g", b->maximum / factor);
            }
        } else {
            // The cell is rewritten in its standard format only when the value is accepted.
            if (terugschrijven) QnTabel_ZetCelTekst(venster, rij, kolom, tekst);
            return 1;
        }
    } else if (IsGeheel(b)) {
        long v = 0;
        // Takes the number at the start of the text; an empty cell counts as 0. The limits lose
        // their decimals, so a minimum of 0.5 becomes 0 and 0 is accepted.
        if (std::sscanf(tekst, "%ld", &v) != 1) v = 0;
        if (geheel) *geheel = v;
        if (terugschrijven && b->format) std::snprintf(tekst, static_cast<size_t>(grootte), b->format, static_cast<int>(v));
        const long lo = static_cast<long>(b->minimum), hi = static_cast<long>(b->maximum);
        if (bereik && (v < lo || v > hi)) {
            std::snprintf(minTekst, sizeof minTekst, b->format ? b->format : "%d", static_cast<int>(lo));
            std::snprintf(maxTekst, sizeof maxTekst, b->format ? b->format : "%d", static_cast<int>(hi));
        } else {
            if (terugschrijven) QnTabel_ZetCelTekst(venster, rij, kolom, tekst);
            return 1;
        }
    } else {
        // Text columns have no characters or range to test.
        return 1;
    }
    char m[512];
    std::snprintf(m, sizeof m, Tekst(4), minTekst, maxTekst);
    Melding(venster, m, Tekst(3));
    return 0;
}

int QnTabel_CelInvoer(HWND venster, int rij, int kolom, const QnVarBinding* b, long* waarde) {
    // Turns the choice in a list column into its value. First it finds the list position, from the
    // selection or else from the cell text, and then it derives the value in the way of the
    // column's kind.
    HWND lijst = Lijst(venster, kolom);
    if (!lijst || !b) return 0;
    std::string cel = QnTabel_GetCelTekst(venster, rij, kolom);
    int positie = static_cast<int>(SendMessageA(lijst, LB_GETCURSEL, 0, 0));
    if (positie < 0) {
        long n = 0;
        // Without a selection, a number in an integer column is taken as the list position itself;
        // other text is looked up as the beginning of an item.
        if (IsGeheel(b) && std::sscanf(cel.c_str(), "%ld", &n) == 1) {
            positie = static_cast<int>(n);
        } else {
            positie = static_cast<int>(SendMessageA(lijst, LB_FINDSTRING, static_cast<WPARAM>(-1),
                                                    reinterpret_cast<LPARAM>(cel.c_str())));
            if (positie < 0) return 0;
        }
        SendMessageA(lijst, LB_SETCURSEL, static_cast<WPARAM>(positie), 0);
    } else {
        const std::string item = LijstTekst(lijst, positie);
        // The cell text must be the beginning of the selected item, ignoring case: "st" fits
        // "Steel", "sta" does not. When it does not fit, the cell gets the item's text and the
        // input is refused.
        bool past = cel.size() <= item.size();
        for (size_t i = 0; past && i < cel.size(); ++i)
            past = std::tolower(static_cast<unsigned char>(cel[i])) == std::tolower(static_cast<unsigned char>(item[i]));
        if (!past) {
            QnTabel_ZetCelTekst(venster, rij, kolom, item.c_str());
            return 0;
        }
    }
    const std::string item = LijstTekst(lijst, positie);
    long v = 0;
    if (b->kind == VARDLG_LISTDATA) {
        v = static_cast<long>(SendMessageA(lijst, LB_GETITEMDATA, static_cast<WPARAM>(positie), 0));
    } else if (b->kind == VARDLG_DROPLIST) {
        // The minimum is the value of the first item: minimum 10 and position 2 give 12.
        v = static_cast<long>(b->minimum) + positie;
    } else if ((b->flags & 0xFFFF) == VARDLG_EIGEN_NAAM) {
        // Leading digits count as the value only when they are the whole item or are followed by a
        // colon: "12: Beam" gives 12. "3 legs" falls back on the position, so parameter 1 and
        // position 4 give 5.
        size_t n = 0;
        while (n < item.size() && std::isdigit(static_cast<unsigned char>(item[n]))) ++n;
        if (n > 0 && (n == item.size() || item[n] == ':'))
            v = std::strtol(item.c_str(), nullptr, 10);
        else
            v = b->parameter + positie;
    } else if (std::sscanf(item.c_str(), "%ld", &v) != 1) {
        v = 0;
    }
    if (waarde) *waarde = v;
    return 1;
}

int QnTabel_CelGewijzigd(HWND venster, QnTabel* t, int rij, int kolom, int vlaggen) {
    // Takes a changed cell from the control to the array: check, store in the row buffer, ask
    // celGewijzigd, write the row. A refusal at one step skips the later ones and answers
    // QNTABEL_WEIGER.
    if (!t || !venster) return QNTABEL_WEIGER;
    const QnVarBinding* b = Binding(t, kolom);
    if (!b) return QNTABEL_WEIGER;
    char tekst[1501];
    std::memset(tekst, ' ', 1500);
    tekst[1500] = '\0';
    // The binding writes into the row buffer, so the buffer must hold this row before a value is
    // stored.
    QnTabel_SetRij(t, rij);
    long geheel = 0;
    double getal = 0;
    const bool lijst = b->kind == VARDLG_LIST;
    const int goed = lijst ? QnTabel_CelInvoer(venster, rij, kolom, b, &geheel)
                           : QnTabel_ControleerCel(venster, rij, kolom, b, tekst, sizeof tekst, &geheel, &getal, true, true);
    int antwoord = 0;
    if (!goed) {
        if (!lijst) {
            char weg[32];
            std::snprintf(weg, sizeof weg, "%7.f", IsReeel(b) ? std::abs(getal) : std::abs(static_cast<double>(geheel)));
            QnTabel_ZetCelTekst(venster, rij, kolom, weg);
        }
        antwoord = QNTABEL_WEIGER;
    } else {
        // The value is in the buffer before celGewijzigd runs, so the callback can read it there
        // and adjust other fields of the same row.
        if (b->variable) switch (b->type) {
                case VARDLG_DOUBLE: *static_cast<double*>(b->variable) = getal; break;
                case VARDLG_FLOAT: *static_cast<float*>(b->variable) = static_cast<float>(getal); break;
                case VARDLG_SHORT: *static_cast<int16_t*>(b->variable) = static_cast<int16_t>(geheel); break;
                case VARDLG_INT: *static_cast<int32_t*>(b->variable) = static_cast<int32_t>(geheel); break;
                case VARDLG_TEXT:
                    // The field needs room for parameter characters plus the terminator.
                    std::snprintf(static_cast<char*>(b->variable), static_cast<size_t>(std::max(0, b->parameter) + 1), "%s",
                                  QnTabel_GetCelTekst(venster, rij, kolom));
                    break;
                case VARDLG_CSTRING: *static_cast<CString*>(b->variable) = QnTabel_GetCelTekst(venster, rij, kolom); break;
                default: break;
            }
        // Set before the callback, which can read from it how the edit ended.
        t->wijzigVlaggen = vlaggen;
        if (t->celGewijzigd && t->celGewijzigd(venster, t, rij, kolom) == 0) antwoord = QNTABEL_WEIGER;
        if (antwoord == 0 && t->rijen) {
            // The count is raised only after the row is stored, so it does not cover a record that
            // failed to reach the array.
            if (!QnTabel_SchrijfRij(t)) {
                antwoord = QNTABEL_WEIGER;
            } else if (rij >= t->rijen->count) {
                t->rijen->count = rij + 1;
                // A new row shows its other values too. For a list column they are refreshed cell
                // by cell, leaving out the cell being edited; otherwise the whole row is sent
                // again.
                if (lijst) {
                    for (int i = 0; i < Bindingen(t); ++i)
                        if (i != kolom) QnTabel_VernieuwCel(t, i);
                } else {
                    QnTabel_VernieuwRij(t, rij, false);
                }
            }
        }
        // The row lies past the last one the control shows; the key pair makes the control step
        // off it and back.
        if (antwoord == 0 && !lijst && rij >= RijenGetoond(venster)) ToetsOmlaagOmhoog(venster);
    }
    QnTabel_WisOpenstaand();
    return antwoord;
}

// ---- the pending edit ----------------------------------------------------------------------------

void QnTabel_ZetOpenstaand(HWND, QnTabel* t, int rij, int kolom) {
    // There is one pending edit for all tables, so one in another table is confirmed before this
    // table takes the place. A new cell in the same table simply replaces the old one.
    if (S().open.tabel && S().open.tabel != t) QnTabel_BevestigOpenstaand();
    S().open = Openstaand{t, rij, kolom};
}

int QnTabel_BevestigOpenstaand() {
    // Works on a copy, because ending the edit clears the shared one; after a refusal the copy is
    // put back.
    Openstaand o = S().open;
    if (!o.tabel) return 1;
    HWND w = o.tabel->venster;
    int open = 0;
    if (w) SendMessageA(w, OG_EDITING, 0, reinterpret_cast<LPARAM>(&open));
    // Only an editor that is really open gets the end-of-edit call; otherwise the pending mark is
    // just removed and the answer is 1.
    if (w && open && o.tabel->definitie) {
        auto cb = reinterpret_cast<OgCallback>(win32::AddressOfSlot(o.tabel->definitie->callback));
        // The same record serves as the ended cell and as the new cell, so the edit ends without
        // moving elsewhere. The flag 32 reaches celGewijzigd through wijzigVlaggen.
        int32_t record[4] = {o.kolom, o.rij, 1, 1};
        if (cb && cb(w, OGN_ENDEDIT, reinterpret_cast<WPARAM>(record), reinterpret_cast<LPARAM>(record),
                     reinterpret_cast<void*>(static_cast<intptr_t>(32))) == QNTABEL_WEIGER) {
            S().open = o;  // refused: the edit stays pending
            return 0;
        }
    }
    S().open = Openstaand{};
    return 1;
}

// Forgets the edit without checking or storing it; to keep the input, use
// QnTabel_BevestigOpenstaand.
void QnTabel_WisOpenstaand() { S().open = Openstaand{}; }
QnTabel* QnTabel_Openstaand() { return S().open.tabel; }
// Also empties the shared cell text, so a pointer obtained earlier from QnTabel_GetCelTekst then
// reads as empty.
void QnTabel_ResetState() { S() = State{}; }

bool QnTabel_StuurRijBericht(HWND venster, UINT bericht, const char* rijRecord, const QnTabel* t) {
    // Sends a row text for the current cell's row and puts the editor's selection back afterwards,
    // since the message may disturb it. True means that the control answered 0.
    if (!venster || !rijRecord) return false;
    const QnTabelCel cur = HuidigeCel(venster);
    const int getoond = RijenGetoond(venster);
    HWND e = Editor(venster, cur.column);
    DWORD van = 0, tot = 0;
    if (e) SendMessageA(e, EM_GETSEL, reinterpret_cast<WPARAM>(&van), reinterpret_cast<LPARAM>(&tot));
    // The current row is not among the shown ones. With three rows shown, row 3 is the line right
    // after them and gets a text of spaces first; row 5 lies further on and gets the key pair.
    // There is no row to replace in either case, so a replace becomes an append.
    if (cur.row >= getoond) {
        if (cur.row > getoond) {
            ToetsOmlaagOmhoog(venster);
        } else {
            QnTabelDefinitie d{};
            SendMessageA(venster, OG_GETDEF, 0, reinterpret_cast<LPARAM>(&d));
            // The control's own row length goes first; the wrapper's is used when the control
            // reports 0.
            std::string leeg(d.rowLength ? d.rowLength : (t && t->definitie ? t->definitie->rowLength : 0), ' ');
            SendMessageA(venster, OG_REPLACEROW, 0, reinterpret_cast<LPARAM>(leeg.data()));
        }
        if (bericht == OG_REPLACEROW) bericht = OG_APPENDROW;
    }
    const LRESULT r = SendMessageA(venster, bericht, 0, reinterpret_cast<LPARAM>(rijRecord));
    if (e) SendMessageA(e, EM_SETSEL, van, static_cast<LPARAM>(tot));
    return r == 0;
}

void QnTabel_VulLijst(HWND lijst, const char* groep) {
    // Adds the group's texts from number 0 up and stops at the first missing or empty one, so a
    // gap in the numbering ends the list. Items already in the list box stay.
    if (!lijst || !groep) return;
    for (int i = 0;; ++i) {
        const char* t = KRLIB_GetResTekst(KRLIB_GetTxtLib(), groep, i);
        if (!t || !*t) break;
        SendMessageA(lijst, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t));
    }
}

// A column without a list box gives a null handle, which QnTabel_VulLijst ignores.
void QnTabel_VulKolomLijst(HWND venster, int kolom, const char* groep) { QnTabel_VulLijst(Lijst(venster, kolom), groep); }
