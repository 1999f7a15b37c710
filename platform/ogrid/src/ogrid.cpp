// The table control stand-in: its state per window and its window procedure.
#include "plat_ogrid.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

namespace ogrid {
// Holds the state of each table window in a process-wide map and changes it from two sides: window
// messages arrive in Proc, while the functions of namespace ogrid work on the same state directly.
// OG_SETDEF has to come before rows or edits, because the record length, the columns and the child
// editors are derived from it. An edit runs from BeginEdit through TypeText to EndEdit, and the
// callback is asked at both ends and can refuse with 3. The callback may destroy the window, so
// code that goes on after a notification looks the table up again.
LRESULT EndEdit(HWND table, int newColumn, int newRow, int flags);
}

namespace {

// Texts live only in the row records; a column is just an offset and length into them. The entry
// exists from WM_CREATE to WM_NCDESTROY.
struct Table {
    OgDefinition def{};
    // Own copy of the column array. Lookups go through this and not through def.columns, which
    // still refers to the caller's array.
    std::vector<OgColumn> columns;
    OgHeader header{};
    std::vector<std::string> rows;  // row text records of the definition's row length
    std::string newRow;             // the empty line below the last row
    int column = 0;
    // Ranges from 0 to rows.size() inclusive; the top value means the new-row line, so it must not
    // index rows unchecked.
    int row = 0;
    bool editing = false;
    // Both vectors run parallel to columns; lists holds null for a column that is not a list
    // column, so one index serves all three.
    std::vector<HWND> editors;
    std::vector<HWND> lists;
    HANDLE font = nullptr;
};

// Map entries keep their address when other tables come and go, so a Table pointer stays good
// until its own window is erased.
std::map<HWND, Table>& Tables() {
    static std::map<HWND, Table> t;
    return t;
}

Table* Of(HWND wnd) {
    auto it = Tables().find(wnd);
    return it == Tables().end() ? nullptr : &it->second;
}

std::string Blank(const Table& t) { return std::string(t.def.rowLength, ' '); }

// The record of a row; the new-row line for a row at or past the count.
std::string* RowOf(Table& t, int row) {
    // With 2 rows, row 1 gives the second record, while rows 2 and 7 both give the new-row line.
    // The pointer into rows does not survive adding or removing rows.
    if (row >= 0 && row < static_cast<int>(t.rows.size())) return &t.rows[static_cast<size_t>(row)];
    if (row >= 0) {
        // A line whose size no longer fits the record length is rebuilt blank, so callers can
        // address any offset below rowLength.
        if (t.newRow.size() != t.def.rowLength) t.newRow = Blank(t);
        return &t.newRow;
    }
    return nullptr;
}

const OgColumn* Col(const Table& t, int column) {
    if (column < 0 || column >= static_cast<int>(t.columns.size())) return nullptr;
    return &t.columns[static_cast<size_t>(column)];
}

// The column's place in a record, cut to what the record holds.
bool Place(const Table& t, const OgColumn* c, size_t& offset, size_t& length) {
    if (!c || c->offset < 0 || c->length < 0) return false;
    offset = static_cast<size_t>(c->offset);
    if (offset >= t.def.rowLength) return false;
    length = std::min<size_t>(static_cast<size_t>(c->length), t.def.rowLength - offset);
    return true;
}

std::string GetText(Table& t, int column, int row) {
    std::string* r = RowOf(t, row);
    size_t off = 0, len = 0;
    if (!r || !Place(t, Col(t, column), off, len)) return {};
    std::string s = r->substr(off, len);
    // A zero byte ends the text even inside the field; the blanks before it are cut afterwards, so
    // "AB", a blank, a zero byte and "X" read as "AB".
    s = s.substr(0, std::strlen(s.c_str()));
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

void SetText(Table& t, int column, int row, const char* text) {
    std::string* r = RowOf(t, row);
    size_t off = 0, len = 0;
    if (!r || !Place(t, Col(t, column), off, len)) return;
    std::string s = text ? text : "";
    // Cuts or pads to exactly the field's length, so the replace cannot shift later columns: in a
    // field of 5, "ABCDEFG" becomes "ABCDE" and "AB" gets three blanks. A null text blanks the
    // field.
    s.resize(len, ' ');
    r->replace(off, len, s);
    // An open editor on this cell must follow the record, because OG_GETTEXT and EndEdit take the
    // text from the editor.
    if (t.editing && column == t.column && row == t.row && column < static_cast<int>(t.editors.size()))
        SetWindowTextA(t.editors[static_cast<size_t>(column)], GetText(t, column, row).c_str());
}

// An unknown window or a missing callback answers 0, which callers treat as consent.
LRESULT Notify(HWND wnd, UINT code, WPARAM wParam, LPARAM lParam, void* pointer) {
    Table* t = Of(wnd);
    if (!t) return 0;
    // The definition keeps the callback as a 32-bit slot, which has to be turned back into a full
    // pointer before the call.
    auto cb = reinterpret_cast<OgCallback>(win32::AddressOfSlot(t->def.callback));
    return cb ? cb(wnd, code, wParam, lParam, pointer) : 0;
}

void MakeChildren(HWND wnd, Table& t) {
    for (HWND h : t.editors) DestroyWindow(h);
    for (HWND h : t.lists)
        if (h) DestroyWindow(h);
    t.editors.clear();
    t.lists.clear();
    for (size_t i = 0; i < t.columns.size(); ++i) {
        // The ids follow the column index: column 3 gets editor 1003 and, when it is a list
        // column, list box 1503.
        const int id = 1000 + static_cast<int>(i);
        t.editors.push_back(CreateWindowExA(0, "Edit", "", WS_CHILD, 0, 0, t.columns[i].width, 16, wnd,
                                            reinterpret_cast<HMENU>(static_cast<intptr_t>(id)), nullptr, nullptr));
        HWND list = nullptr;
        if (t.columns[i].kind == OG_COL_LIST)
            list = CreateWindowExA(0, "ListBox", "", WS_CHILD, 0, 0, t.columns[i].width, 80, wnd,
                                   reinterpret_cast<HMENU>(static_cast<intptr_t>(id + 500)), nullptr, nullptr);
        t.lists.push_back(list);
    }
}

// Takes over a definition: the columns are copied (their count checked against the record).
LRESULT TakeDefinition(HWND wnd, Table& t, const OgDefinition* d) {
    // Everything is checked before the first change, so a refused definition (answer 1) leaves the
    // table as it was. A null column pointer is accepted only with a count of 0.
    if (!d || d->columnCount < 0 || d->columnCount > 4096 || (d->columnCount > 0 && !d->columns.get())) return 1;
    t.def = *d;
    const OgColumn* c = d->columns.get();
    t.columns.assign(c, c + d->columnCount);
    // Old records were cut to the former record length, so they go. The blank line is made after
    // def is replaced, because Blank reads the new length. Header and font stay.
    t.rows.clear();
    t.newRow = Blank(t);
    t.column = t.row = 0;
    t.editing = false;
    MakeChildren(wnd, t);
    return 0;
}

LRESULT CALLBACK Proc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_CREATE) {
        Tables()[wnd] = Table{};
        return 0;
    }
    Table* t = Of(wnd);
    // Messages that arrive before WM_CREATE or after WM_NCDESTROY find no entry and get default
    // handling.
    if (!t) return DefWindowProcA(wnd, msg, wParam, lParam);
    // Meaningful only for the messages that pass an OgCell; the other cases must not read through
    // it.
    auto cell = reinterpret_cast<OgCell*>(lParam);
    switch (msg) {
        case OG_SETDEF: return TakeDefinition(wnd, *t, reinterpret_cast<const OgDefinition*>(lParam));
        case OG_GETDEF:
            if (!lParam) return 1;
            *reinterpret_cast<OgDefinition*>(lParam) = t->def;
            return 0;
        case OG_SETCUR:
            if (!cell) return 1;
            // Out-of-range cells are clamped, not refused: with 3 columns and 2 rows, column 9
            // becomes 2 and row 9 becomes 2, the new-row line. Without columns the result is 0.
            t->column = std::clamp<int>(cell->column, 0, std::max<int>(0, static_cast<int>(t->columns.size()) - 1));
            t->row = std::clamp<int>(cell->row, 0, static_cast<int>(t->rows.size()));
            // Closes the editor without storing its text and without a notification; only EndEdit
            // does both.
            t->editing = false;
            return 0;
        case OG_GETCUR:
            if (!cell) return 1;
            cell->column = t->column;
            cell->row = t->row;
            return 0;
        case OG_APPENDROW:
            if (!lParam) return 1;
            // Copies exactly rowLength bytes, zero bytes included, so the caller's record must be
            // at least that long.
            t->rows.emplace_back(reinterpret_cast<const char*>(lParam), t->def.rowLength);
            return 0;
        case OG_REPLACEROW:
            if (!lParam || t->row < 0 || t->row > static_cast<int>(t->rows.size())) return 1;
            // The message works on the current row. On the new-row line it fills that line and
            // leaves the row count unchanged.
            if (t->row == static_cast<int>(t->rows.size())) {
                t->newRow.assign(reinterpret_cast<const char*>(lParam), t->def.rowLength);
                return 0;
            }
            t->rows[static_cast<size_t>(t->row)].assign(reinterpret_cast<const char*>(lParam), t->def.rowLength);
            return 0;
        case OG_REMOVEROW:
            if (!cell || cell->row < 0 || cell->row >= static_cast<int>(t->rows.size())) return 1;
            t->rows.erase(t->rows.begin() + cell->row);
            // Keeps the current row within the count: with 3 rows and the new-row line (3)
            // current, a removal leaves 2 rows and row 2, again the new-row line.
            t->row = std::min<int>(t->row, static_cast<int>(t->rows.size()));
            return 0;
        case OG_CLEARROWS:
            t->rows.clear();
            t->newRow = Blank(*t);
            t->row = 0;
            t->editing = false;
            return 0;
        case OG_ROWCOUNT:
            if (lParam) *reinterpret_cast<int*>(lParam) = static_cast<int>(t->rows.size());
            return 0;
        case OG_GETCOLUMN: {
            const OgColumn* c = Col(*t, static_cast<int>(wParam));
            if (!c || !lParam) return 1;
            *reinterpret_cast<OgColumn*>(lParam) = *c;
            return 0;
        }
        case OG_EDITING:
            if (lParam) *reinterpret_cast<int*>(lParam) = t->editing ? 1 : 0;
            return 0;
        case OG_EDITOR:
        case OG_LISTBOX: {
            const size_t i = wParam;
            const std::vector<HWND>& v = msg == OG_EDITOR ? t->editors : t->lists;
            HWND h = i < v.size() ? v[i] : nullptr;
            // The handle is written even when it is null, as for a column without a list box; the
            // answer 1 tells the two apart.
            if (lParam) *reinterpret_cast<HWND*>(lParam) = h;
            return h ? 0 : 1;
        }
        case OG_GETTEXT: {
            if (!cell || !cell->text.get()) return 1;
            // While the cell is being edited its text is the editor's.
            std::string s = GetText(*t, cell->column, cell->row);
            if (t->editing && cell->column == t->column && cell->row == t->row) {
                char e[1500] = {};
                GetWindowTextA(t->editors[static_cast<size_t>(t->column)], e, sizeof e);
                s = e;
            }
            // The message carries no buffer size, so the caller must provide room for the text and
            // its terminator; an open editor can supply up to 1499 characters.
            std::memcpy(cell->text.get(), s.c_str(), s.size() + 1);
            return 0;
        }
        case OG_SETTEXT:
            if (!cell) return 1;
            SetText(*t, cell->column, cell->row, cell->text.get());
            return 0;
        case OG_SETHEADER:
            if (!lParam) return 1;
            t->header = *reinterpret_cast<const OgHeader*>(lParam);
            return 0;
        case OG_GETHEADER:
            if (!lParam) return 1;
            *reinterpret_cast<OgHeader*>(lParam) = t->header;
            return 0;
        case WM_SETFONT: t->font = reinterpret_cast<HANDLE>(wParam); return 0;
        case WM_KEYDOWN:
            // Down from the new-row line takes it in as a row; up moves one row up.
            if (wParam == VK_RETURN) {
                // Enter in the cell editor ends the edit on the same cell.
                if (t->editing) ogrid::EndEdit(wnd, t->column, t->row, 0);
                return 0;
            }
            if (wParam == VK_DOWN) {
                if (t->row >= static_cast<int>(t->rows.size())) {
                    // With 2 rows and row 2 current, the line becomes the third record, a fresh
                    // blank line follows it, and the current row moves to 3. On an existing row,
                    // Down only moves on.
                    t->rows.push_back(RowOf(*t, t->row) ? *RowOf(*t, t->row) : Blank(*t));
                    t->newRow = Blank(*t);
                }
                t->row = std::min<int>(t->row + 1, static_cast<int>(t->rows.size()));
            } else if (wParam == VK_UP) {
                t->row = std::max(0, t->row - 1);
            }
            // Reached by every key except Enter; the editor's text is dropped and no end of edit
            // is reported.
            t->editing = false;
            return 0;
        case WM_MOVE: Notify(wnd, OGN_MOVED, 0, 0, nullptr); return 0;
        case WM_SIZE: Notify(wnd, OGN_SIZED, 0, 0, nullptr); return 0;
        // The entry is still there, so the callback can read the table one last time;
        // WM_NCDESTROY, which comes later, erases it.
        case WM_DESTROY: Notify(wnd, OGN_DESTROY, 0, 0, nullptr); return 0;
        case WM_NCDESTROY: Tables().erase(wnd); return 0;
        default: return DefWindowProcA(wnd, msg, wParam, lParam);
    }
}

}  // namespace

namespace ogrid {

void RegisterTableClass() {
    WNDCLASSA wc{};
    // Asking the registry instead of keeping a flag lets the class be registered again after a
    // reset.
    if (GetClassInfoA(nullptr, OGRID_CLASS, &wc)) return;
    wc.lpfnWndProc = Proc;
    wc.lpszClassName = OGRID_CLASS;
    RegisterClassA(&wc);
}

LRESULT BeginEdit(HWND table, int column, int row) {
    Table* t = Of(table);
    if (!t || !Col(*t, column) || row < 0) return 3;
    t->column = column;
    // The cell becomes current before the callback runs and stays current even when the callback
    // answers 3.
    t->row = std::min<int>(row, static_cast<int>(t->rows.size()));
    const LRESULT r = Notify(table, OGN_BEGINEDIT, static_cast<WPARAM>(t->row), column, nullptr);
    if ((t = Of(table)) == nullptr || r == 3) return r;
    t->editing = true;
    // The text is read after the callback, so a change it made to the record appears in the
    // editor.
    SetWindowTextA(t->editors[static_cast<size_t>(column)], GetText(*t, column, t->row).c_str());
    return r;
}

void TypeText(HWND table, const std::string& text) {
    Table* t = Of(table);
    if (t && t->editing) SetWindowTextA(t->editors[static_cast<size_t>(t->column)], text.c_str());
}

LRESULT EndEdit(HWND table, int newColumn, int newRow, int flags) {
    Table* t = Of(table);
    if (!t || !t->editing) return 0;
    char text[1500] = {};
    GetWindowTextA(t->editors[static_cast<size_t>(t->column)], text, sizeof text);
    OgEditEnd end{t->column, t->row, 1};
    // Stored before the notification so that the callback reads the new text from the record. On 3
    // the record keeps it and the editor stays open.
    SetText(*t, end.column, end.row, text);
    OgNewCell next{newColumn, newRow};
    const LRESULT r = Notify(table, OGN_ENDEDIT, reinterpret_cast<WPARAM>(&end), reinterpret_cast<LPARAM>(&next),
                             reinterpret_cast<void*>(static_cast<intptr_t>(flags)));
    if ((t = Of(table)) == nullptr || r == 3) return r;
    t->editing = false;
    // The callback gets a pointer to next and may redirect the move, so the target is read back
    // here. An invalid column leaves the current one, while the row is clamped.
    if (next.column >= 0 && next.column < static_cast<int>(t->columns.size())) t->column = next.column;
    t->row = std::clamp<int>(next.row, 0, static_cast<int>(t->rows.size()));
    return r;
}

LRESULT ClickCheck(HWND table, int column, int row) {
    Table* t = Of(table);
    if (!t || !Col(*t, column)) return 3;
    // The callback receives the address of this copy and sets the new state in it; any answer but
    // 0 leaves the record untouched.
    int32_t state = CellInt(table, column, row);
    const LRESULT r = Notify(table, OGN_CHECKCLICK, static_cast<WPARAM>(row), column, &state);
    if ((t = Of(table)) == nullptr || r != 0) return r;
    std::string* rec = RowOf(*t, row);
    size_t off = 0, len = 0;
    if (rec && Place(*t, Col(*t, column), off, len) && len >= 4) std::memcpy(rec->data() + off, &state, 4);
    return r;
}

LRESULT NeedData(HWND table) { return Notify(table, OGN_NEEDDATA, 0, 0, nullptr); }

// Reads the record even while the cell is being edited, unlike OG_GETTEXT; typed text shows here
// only after EndEdit.
std::string CellText(HWND table, int column, int row) {
    Table* t = Of(table);
    return t ? GetText(*t, column, row) : std::string();
}

int32_t CellInt(HWND table, int column, int row) {
    Table* t = Of(table);
    int32_t v = 0;
    if (!t) return 0;
    std::string* rec = RowOf(*t, row);
    size_t off = 0, len = 0;
    // Copied bytewise because a field may start at any offset. Fields shorter than 4 bytes read as
    // 0, but four blanks read as 0x20202020, so a blank record is not an unchecked 0.
    if (rec && Place(*t, Col(*t, column), off, len) && len >= 4) std::memcpy(&v, rec->data() + off, 4);
    return v;
}

// The new-row line is not counted; CurrentRow equals this number when that line is current.
int RowCount(HWND table) {
    Table* t = Of(table);
    return t ? static_cast<int>(t->rows.size()) : 0;
}
int CurrentRow(HWND table) {
    Table* t = Of(table);
    return t ? t->row : -1;
}
int CurrentColumn(HWND table) {
    Table* t = Of(table);
    return t ? t->column : -1;
}
bool EditorOpen(HWND table) {
    Table* t = Of(table);
    return t && t->editing;
}
const OgDefinition* Definition(HWND table) {
    Table* t = Of(table);
    return t ? &t->def : nullptr;
}
// The pointer leads into the table's own copy and goes stale with the next accepted OG_SETDEF.
const OgColumn* Column(HWND table, int column) {
    Table* t = Of(table);
    return t ? Col(*t, column) : nullptr;
}
const OgHeader* Header(HWND table) {
    Table* t = Of(table);
    return t ? &t->header : nullptr;
}
// The handle last given by WM_SETFONT; the font field of the definition plays no part.
HANDLE Font(HWND table) {
    Table* t = Of(table);
    return t ? t->font : nullptr;
}

}  // namespace ogrid
