// The framework's open and save dialog: the class library's file dialog with its own modal run
// that cleans up the proposed name, disables the parent while open, gives the focus back and
// tells common-dialog errors with texts of the language library.
#pragma once

#include "plat_mfc_filedlg.h"

class CFileDialogEx : public CFileDialog {
public:
    CFileDialogEx(BOOL openFileDialog, LPCSTR defaultExtension = nullptr, LPCSTR fileName = nullptr,
                  DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR filter = nullptr, CWnd* parent = nullptr);
    // IDOK when a name was chosen, IDCANCEL otherwise (also after an error).
    INT_PTR DoModal() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnFileNameOK() override { return FALSE; }

    // The dialog structure without the fields added after the first explorer-style dialogs.
    OPENFILENAMEA m_ofnEx{};
};

// The size the dialog runs with: that of the structure in this process (88 bytes in a 32-bit one).
constexpr DWORD kFileDialogStructSize = sizeof(OPENFILENAMEA);
