/*
 * Wraps the system's open and save dialogs: the constructor fills one request structure, DoModal
 * shows it, and the getters read the chosen path afterwards. The structure points into buffers and
 * strings of the object itself, so those must stay in place as long as it is used.
 */
#include <cstdio>
#include <cstring>
#include <string>

#include "plat_mfc_filedlg.h"

CFileDialog::CFileDialog(BOOL openFileDialog, LPCSTR defaultExtension, LPCSTR fileName, DWORD flags, LPCSTR filter,
                         CWnd* parent, DWORD, BOOL)
    : m_bOpenFileDialog(openFileDialog) {
    m_pParentWnd = parent;
    m_ofn.lStructSize = sizeof m_ofn;
    m_ofn.Flags = flags | OFN_EXPLORER | OFN_ENABLEHOOK;
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = sizeof m_szFileName;
    m_ofn.lpstrFileTitle = m_szFileTitle;
    m_ofn.nMaxFileTitle = sizeof m_szFileTitle;
    if (defaultExtension) {
        m_strDefExt = defaultExtension;
        m_ofn.lpstrDefExt = m_strDefExt.GetString();
    }
    if (fileName) std::snprintf(m_szFileName, sizeof m_szFileName, "%s", fileName);
    if (filter) {
        // "name|pattern|...||": every "|" becomes the zero that ends a part.
        std::string list = filter;
        for (char& c : list)
            if (c == '|') c = '\0';
        // The list always ends in two zeros, also when the filter has no "||" of its own.
        list.append(2, '\0');
        // The explicit length matters, since the text holds zeros: "Text|*.txt" becomes "Text", a
        // zero, "*.txt" and two zeros.
        m_strFilter = CString(list.data(), static_cast<int>(list.size()));
        m_ofn.lpstrFilter = m_strFilter.GetString();
    }
}

HWND CFileDialog::PreModal() {
    HWND owner = m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr;
    if (!owner && AfxGetMainWnd()) owner = AfxGetMainWnd()->m_hWnd;
    m_ofn.hwndOwner = owner;
    return owner;
}

INT_PTR CFileDialog::DoModal() {
    HWND owner = PreModal();
    // An owner that was disabled before the call is left disabled afterwards.
    const BOOL enabled = owner && ::IsWindowEnabled(owner);
    if (enabled) ::EnableWindow(owner, FALSE);
    const BOOL ok = m_bOpenFileDialog ? GetOpenFileNameA(&m_ofn) : GetSaveFileNameA(&m_ofn);
    if (enabled) ::EnableWindow(owner, TRUE);
    PostModal();
    return ok ? IDOK : IDCANCEL;
}

CString CFileDialog::GetFileName() const {
    const char* slash = std::strrchr(m_szFileName, '\\');
    return CString(slash ? slash + 1 : m_szFileName);
}

// Searches the name without its folders, so a dot in a folder does not count: "C:\a.b\readme"
// gives an empty extension, and "x.tar.gz" gives "gz".
CString CFileDialog::GetFileExt() const {
    const CString name = GetFileName();
    const int dot = name.ReverseFind('.');
    return dot < 0 ? CString() : name.Mid(dot + 1);
}
