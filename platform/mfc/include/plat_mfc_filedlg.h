// The class library's file dialog over the common dialogs: the filter given with "|" between
// its parts, the default extension and the proposed file name go into the dialog structure.
#pragma once

#include "plat_mfc.h"
#include "plat_win32_commdlg.h"

class CFileDialog : public CDialog {
public:
    CFileDialog(BOOL openFileDialog, LPCSTR defaultExtension = nullptr, LPCSTR fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR filter = nullptr, CWnd* parent = nullptr,
                DWORD size = 0, BOOL vistaStyle = TRUE);
    ~CFileDialog() override = default;
    // Runs the open or save dialog; IDOK when a name was chosen.
    INT_PTR DoModal() override;
    CString GetPathName() const { return CString(m_szFileName); }
    CString GetFileName() const;
    CString GetFileExt() const;
    OPENFILENAMEA& GetOFN() { return m_ofn; }
    virtual BOOL OnFileNameOK() { return FALSE; }
    virtual void OnInitDone() {}

    OPENFILENAMEA m_ofn{};
    BOOL m_bOpenFileDialog;
    char m_szFileName[260] = {};
    char m_szFileTitle[64] = {};

protected:
    // The class library's steps around a modal run: the main window's state and the owner.
    HWND PreModal();
    void PostModal() {}

    CString m_strFilter;  // the filter with its "|" turned into zeros
    CString m_strDefExt;
};
