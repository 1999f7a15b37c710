// Variable-table dialogs: the static tables that bind dialog controls to program variables
// (one binding per control), the pages of a tab dialog and the tab definition that ties them to
// the owner's callbacks, with the small operations on the tables themselves.
#pragma once

#include <cstdint>

#include "plat_mfc.h"

class CQnvarDialog;
class CQnvarChildDialog;
struct QnTabel;

// Value types.
enum : int32_t {
    VARDLG_DOUBLE = -2,
    VARDLG_FLOAT = -1,
    VARDLG_SHORT = 0,
    VARDLG_TEXT = 1,  // zero-terminated characters, the buffer size minus one in the parameter
    VARDLG_INT = 2,
    VARDLG_CSTRING = 5,
};

// Control kinds.
enum : int32_t {
    VARDLG_TREE = -12,        // wrapped only
    VARDLG_GROUPCHECK = -11,  // kit group with a check box: mask bits
    VARDLG_LINECOMBO = -10,   // wrapped only
    VARDLG_SHOW = 0,          // edit that only shows the value
    VARDLG_EDIT = 1,
    VARDLG_LIST = 2,
    VARDLG_COMBOEDIT = 3,
    VARDLG_CHECK = 4,
    VARDLG_RADIO = 5,
    VARDLG_DROPLIST = 6,
    VARDLG_LISTDATA = 7,
    VARDLG_COMBODATA = 8,
    VARDLG_UPDOWN = 9,
};

// Wrapper kinds (run time).
enum : int32_t {
    VARDLG_W_NONE = 0,
    VARDLG_W_LISTBOX = 1,
    VARDLG_W_COMBOBOX = 2,
    VARDLG_W_LINESTYLECOMBO = 3,
    VARDLG_W_GROUP = 4,
    VARDLG_W_TREE = 5,
    VARDLG_W_BUTTON = 6,
    VARDLG_W_INTEDIT = 7,
    VARDLG_W_FLOATEDIT = 8,
};

inline constexpr uint32_t VARDLG_EIGEN_NAAM = 0x1234;  // the entry carries its own name
inline constexpr uint32_t VARDLG_EENHEID = 0x1235;     // in addition: converted by the display units
inline constexpr int VARDLG_PAGE_READ = 0xFF01;        // page command: read and validate
inline constexpr int VARDLG_PAGE_REFILL = 0xFF02;      // page command: refill from the variables
inline constexpr int VARDLG_CLOSE = 8;
inline constexpr int VARDLG_HELP = 9;

struct QnVarBinding {
    int32_t type;
    int32_t kind;
    const char* format;
    float minimum;
    float maximum;  // a range applies only when the maximum is above the minimum
    int32_t id;     // -1 ends the table; 0 and below are skipped
    int32_t reserved;
    uint32_t flags;
    char name[40];
    void* variable;
    int32_t parameter;
    double factor;
    int32_t enable;  // 0 unchanged, 1 enabled, other disabled
    int32_t unit;    // quantity code of the display units (with the 0x1235 marker)
    int32_t wrapperKind;
    CWnd* wrapper;
    int32_t wrapperOwner;  // 0 the host dialog, 1 a page
};

struct QnVarExtra {
    int32_t owner[4];
    char name[44];
};

typedef void (*QnVarPageInit)(HWND page, WPARAM wParam, LPARAM lParam);
typedef void (*QnVarPageWindow)(HWND page);
typedef int (*QnVarPageValidate)(HWND page);
typedef int (*QnVarPageCommand)(HWND page, int id, HWND control, int code);
typedef LRESULT (*QnVarPageMessage)(HWND page, UINT msg, WPARAM wParam, LPARAM lParam);

struct QnVarPageDef {
    LPCSTR templ;  // resource name or MAKEINTRESOURCE number
    DLGPROC procedure;
    int32_t helpId;
    int32_t messageLineId;
    QnVarPageInit init;
    QnVarPageWindow refresh;
    QnVarPageValidate validate;
    QnVarPageCommand command;
    QnVarPageWindow destroy;
    QnVarPageMessage message;
    QnTabel* tables[3];
    void* templateHandles[2];
    int32_t savedSwitch;
    CQnvarChildDialog* page;
};

typedef void (*QnVarHostWindow)(HWND host);
typedef int (*QnVarHostCommand)(HWND host, int id, HWND control, int code, int* doorgaan);
typedef int (*QnVarHostNotify)(HWND host, int tabId, NMHDR* header, int* doorgaan);

struct QnVarTabDef {
    UINT hostTemplate;
    int32_t tabId;
    HMODULE instance;
    int32_t initialPage;
    int32_t pageCount;
    int32_t captionCount;
    const char* captionList;
    QnVarPageDef* pages;
    QnVarBinding* bindings;
    QnVarHostWindow afterCreate;
    QnVarHostCommand command;
    QnVarHostNotify notify;
    QnVarHostWindow destroy;
    HWND tabWindow;
    HWND shownPageWindow;
    int32_t pageRect[4];
    void* captionTexts;
    const char** captions;
    int32_t shownPage;
    int32_t modeless;
    int32_t valid;
    int32_t closing;
    int32_t readLock;
    int32_t rightMargin;
    int32_t bottomMargin;
    int32_t layoutReady;
    int32_t refreshing;
    int32_t filling;
    CQnvarDialog* host;
};

QnVarBinding* VarDlg_FindBinding(int id, QnVarBinding* table);
int VarDlg_FindBindingIndex(int id, const QnVarBinding* table);
void VarDlg_SetAllEnableStates(QnVarBinding* table);
// Stores the read lock in the tab definition of the window, or of its parent.
void VarDlg_SetUserData(HWND window, int value);
void VulNamenUitResTeksten(HMODULE module, const char* list, QnVarBinding* table, QnVarExtra* extra, int count);

// The tab definition kept in the window's user data, or in that of its parent.
QnVarTabDef* VarDlg_TabDefOf(HWND window);
