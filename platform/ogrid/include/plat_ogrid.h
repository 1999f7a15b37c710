// Headless stand-in of the outside table control (window class "RevorOvo-Table32"): rows of
// fixed-length text records, one current cell, a cell editor per column, list boxes for list
// columns, and the notifications it passes to the callback of its definition. Tests play the
// user's part through the functions in namespace ogrid.
#pragma once

#include <cstdint>
#include <string>

#include "plat_addr32.h"
#include "plat_win32.h"

#ifndef VK_UP
#define VK_UP 0x26
#define VK_DOWN 0x28
#endif

inline constexpr const char* OGRID_CLASS = "RevorOvo-Table32";

// Messages of the control.
enum : UINT {
    OG_SETDEF = 1034,
    OG_GETDEF = 1035,
    OG_SETCUR = 1036,
    OG_GETCUR = 1037,
    OG_APPENDROW = 1038,
    OG_REMOVEROW = 1040,
    OG_CLEARROWS = 1041,
    OG_REPLACEROW = 1044,
    OG_ROWCOUNT = 1046,
    OG_GETCOLUMN = 1052,
    OG_EDITING = 1053,
    OG_EDITOR = 1054,
    OG_LISTBOX = 1055,
    OG_GETTEXT = 1058,
    OG_SETTEXT = 1059,
    OG_SETHEADER = 1096,
    OG_GETHEADER = 1097,
};

// Notification codes.
enum : UINT {
    OGN_BEGINEDIT = 2,
    OGN_MOVED = 3,
    OGN_SIZED = 5,
    OGN_ENDEDIT = 10,
    OGN_NEEDDATA = 20,
    OGN_DESTROY = 21,
    OGN_CHECKCLICK = 41,
};

// Column kinds the control knows; every other kind is a typed column.
inline constexpr int16_t OG_COL_LIST = 2;
inline constexpr int16_t OG_COL_CHECK = 4;
inline constexpr uint32_t OG_STYLE_HEADER = 0x80000;

// The callback: (table window, code, wParam, lParam, pointer); 0 goes on, 3 refuses.
typedef LRESULT (*OgCallback)(HWND table, UINT code, WPARAM wParam, LPARAM lParam, void* pointer);

#pragma pack(push, 4)
struct OgColumn {
    int16_t kind;
    int16_t own2;
    int16_t readOnly;
    int16_t width;
    int16_t own8;
    int16_t own10;
    int16_t offset;
    int16_t length;
    char heading[40];
    int32_t own56;
};
struct OgDefinition {
    uint32_t style;
    uint32_t own4;
    uint32_t font;
    uint32_t own12;
    uint32_t callback;  // address slot of an OgCallback
    uint32_t own20[3];
    uint16_t rowLength;
    uint16_t own34;
    int32_t columnCount;
    Ptr32<OgColumn> columns;
    uint32_t own44;
};
struct OgHeader {
    int16_t v0;
    int16_t v2;
    int16_t own4;
    int16_t v6;
    int16_t own8;
    int16_t own10;
    int16_t v12;
    int16_t v14;
    char title[40];
    int32_t own56;
};
struct OgCell {
    int32_t column;
    int32_t row;
    int32_t zero;
    Ptr32<char> text;
};
// wParam of the end-of-edit notification, and its lParam (the new cell).
struct OgEditEnd {
    int32_t column;
    int32_t row;
    int32_t modified;
};
struct OgNewCell {
    int32_t column;
    int32_t row;
};
#pragma pack(pop)
static_assert(sizeof(OgDefinition) == 48);
static_assert(offsetof(OgDefinition, font) == 8 && offsetof(OgDefinition, callback) == 16);
static_assert(offsetof(OgDefinition, rowLength) == 32 && offsetof(OgDefinition, columnCount) == 36);
static_assert(offsetof(OgDefinition, columns) == 40);
static_assert(sizeof(OgColumn) == 60 && offsetof(OgColumn, offset) == 12 && offsetof(OgColumn, heading) == 16);
static_assert(sizeof(OgHeader) == 60 && offsetof(OgHeader, title) == 16);
static_assert(sizeof(OgCell) == 16);

namespace ogrid {

// Registers the window class (once; again after the window registry was reset).
void RegisterTableClass();
inline uint32_t CallbackSlot(OgCallback callback) {
    return win32::AddressSlot(reinterpret_cast<const void*>(callback));
}

// The user's part.
// Makes the cell current, opens its editor with the cell's text and reports code 2; answers the
// callback's answer (the editor stays closed when it is 3).
LRESULT BeginEdit(HWND table, int column, int row);
// Types into the open editor (replaces its text).
void TypeText(HWND table, const std::string& text);
// Ends the edit towards the new cell: the editor's text goes into the cell and code 10 is
// reported with the flags; on 0 the editor closes and the new cell becomes current.
LRESULT EndEdit(HWND table, int newColumn, int newRow, int flags = 0);
// Clicks a check-box cell (code 41); on 0 the new state is stored in the row.
LRESULT ClickCheck(HWND table, int column, int row);
// Asks for data (code 20).
LRESULT NeedData(HWND table);

// What the control shows.
std::string CellText(HWND table, int column, int row);  // trailing blanks cut
int32_t CellInt(HWND table, int column, int row);       // the 4-byte state of a check-box cell
int RowCount(HWND table);
int CurrentRow(HWND table);
int CurrentColumn(HWND table);
bool EditorOpen(HWND table);
const OgDefinition* Definition(HWND table);
const OgColumn* Column(HWND table, int column);
const OgHeader* Header(HWND table);
HANDLE Font(HWND table);

}  // namespace ogrid
