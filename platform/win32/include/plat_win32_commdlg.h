// The headless open and save dialogs of the common-dialog library: every request is recorded
// and answered from a script (a chosen path, a cancel or an error code), else cancelled.
#pragma once

#include <string>
#include <vector>

#include "plat_win32.h"

typedef UINT_PTR(CALLBACK* LPOFNHOOKPROC)(HWND, UINT, WPARAM, LPARAM);

struct OPENFILENAMEA {
    DWORD lStructSize;
    HWND hwndOwner;
    HINSTANCE hInstance;
    LPCSTR lpstrFilter;  // pairs of name and pattern, each ending in a zero; a second zero ends the list
    LPSTR lpstrCustomFilter;
    DWORD nMaxCustFilter;
    DWORD nFilterIndex;
    LPSTR lpstrFile;
    DWORD nMaxFile;
    LPSTR lpstrFileTitle;
    DWORD nMaxFileTitle;
    LPCSTR lpstrInitialDir;
    LPCSTR lpstrTitle;
    DWORD Flags;
    WORD nFileOffset;
    WORD nFileExtension;
    LPCSTR lpstrDefExt;
    LPARAM lCustData;
    LPOFNHOOKPROC lpfnHook;
    LPCSTR lpTemplateName;
    void* pvReserved;
    DWORD dwReserved;
    DWORD FlagsEx;
};

#define OFN_READONLY 0x00000001u
#define OFN_OVERWRITEPROMPT 0x00000002u
#define OFN_HIDEREADONLY 0x00000004u
#define OFN_NOCHANGEDIR 0x00000008u
#define OFN_ENABLEHOOK 0x00000020u
#define OFN_PATHMUSTEXIST 0x00000800u
#define OFN_FILEMUSTEXIST 0x00001000u
#define OFN_EXPLORER 0x00080000u
#define OFN_LONGNAMES 0x00200000u

#define CDERR_GENERALCODES 0x0000
#define FNERR_FILENAMECODES 0x3000
#define FNERR_SUBCLASSFAILURE 0x3001
#define FNERR_INVALIDFILENAME 0x3002
#define FNERR_BUFFERTOOSMALL 0x3003

BOOL WINAPI GetOpenFileNameA(OPENFILENAMEA* ofn);
BOOL WINAPI GetSaveFileNameA(OPENFILENAMEA* ofn);
// The error of the last dialog; 0 after a choice or a cancel.
DWORD WINAPI CommDlgExtendedError();

namespace win32 {

struct FileDialogRecord {
    bool save = false;
    HWND owner = nullptr;
    bool ownerEnabled = true;  // the owner's state while the dialog was open
    DWORD structSize = 0;
    DWORD flags = 0;
    std::vector<std::string> filter;  // name, pattern, name, pattern, ...
    std::string defaultExtension;
    std::string initialFolder;
    std::string proposedName;  // the file buffer as the dialog opened
    bool chosen = false;
    std::string path;  // the path given back
    DWORD error = 0;
};

// One answer: a path (empty: cancel), or an error code the dialog ends with.
struct FileDialogAnswer {
    std::string path;
    DWORD error = 0;
};

const std::vector<FileDialogRecord>& RecordedFileDialogs();
// Answers for the next dialogs, in order. A typed name without extension gets the default
// extension, as the dialog does; an open dialog with OFN_FILEMUSTEXIST refuses a missing file
// and takes the next answer.
void ScriptFileDialogAnswers(std::vector<FileDialogAnswer> answers);
void ResetFileDialogs();

}  // namespace win32
