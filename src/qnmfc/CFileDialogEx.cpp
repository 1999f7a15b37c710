#include "CFileDialogEx.h"

#include <algorithm>
#include <cstring>

#include "CommDlgFout.h"
#include "QnWinServices.h"
#include "plat_krlib.h"

CFileDialogEx::CFileDialogEx(BOOL openFileDialog, LPCSTR defaultExtension, LPCSTR fileName, DWORD flags,
                             LPCSTR filter, CWnd* parent)
    : CFileDialog(openFileDialog, defaultExtension, fileName, flags, filter, parent) {}

BOOL CFileDialogEx::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    m_ofn = m_ofnEx;
    m_ofn.lStructSize = kFileDialogStructSize;
    return CFileDialog::OnNotify(wParam, lParam, result);
}

INT_PTR CFileDialogEx::DoModal() {
    // The proposed name: the buffer behind it cleared, only its file name, no forbidden characters.
    const CString proposed = FileDialogProposedName(m_szFileName);
    std::memset(m_szFileName, 0, sizeof m_szFileName);
    std::memcpy(m_szFileName, proposed.GetString(),
                std::min(static_cast<size_t>(proposed.GetLength()), sizeof m_szFileName - 1));

    HWND focus = ::GetFocus();
    HWND parent = PreModal();
    const bool disabled = parent && ::IsWindowEnabled(parent);
    if (disabled) ::EnableWindow(parent, FALSE);

    // The headless dialogs call no hook, so none is set up.
    m_ofnEx = m_ofn;
    m_ofnEx.lStructSize = kFileDialogStructSize;
    const BOOL chosen = m_bOpenFileDialog ? GetOpenFileNameA(&m_ofnEx) : GetSaveFileNameA(&m_ofnEx);
    if (!chosen) {
        const DWORD code = CommDlgExtendedError();
        if (code == FNERR_INVALIDFILENAME)
            MessageResText(parent, KRLIB_GetTxtLib(), "CMFILENAMEERR", MB_ICONEXCLAMATION, m_szFileName);
        else if (code != 0)
            MessageResText(parent, KRLIB_GetTxtLib(), "COMMDLGERR", MB_ICONEXCLAMATION, static_cast<unsigned>(code),
                           CommDlgFoutTekst(code).GetString());
    }

    m_ofn = m_ofnEx;
    m_ofn.lStructSize = kFileDialogStructSize;
    if (disabled) ::EnableWindow(parent, TRUE);
    if (focus && ::IsWindow(focus)) ::SetFocus(focus);
    PostModal();
    return chosen ? IDOK : IDCANCEL;
}
