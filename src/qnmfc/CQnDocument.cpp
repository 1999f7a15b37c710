/*
 * Carries a document through opening, saving and closing, while derived classes supply
 * ReadContents and WriteContents. SaveModified asks the question and calls DoSave, which settles
 * the name and has SaveToFile write it; the outcome then goes through SetPathName. The application
 * information decides the mode at nearly every step, and it also receives the current project
 * path, which must stay in step with the document's own. The main frame and the application object
 * are optional: without them the title, status pane, recent list or lock steps are skipped. The
 * flag notBusy is false while contents are read or written.
 */
#include "CQnDocument.h"

#include <filesystem>

#include "CCPPath.h"
#include "CFileDialogEx.h"
#include "CQnException.h"
#include "CQnWinApp.h"
#include "QnFile.h"
#include "QnLibServices.h"
#include "QnWinServices.h"
#include "plat_krlib_alginst.h"

namespace fs = std::filesystem;

namespace {
CQnWinApp* App() { return dynamic_cast<CQnWinApp*>(AfxGetApp()); }

bool HasFolder(const CString& path) {
    return path.Find('\\') >= 0 || path.Find('/') >= 0 || path.Find(':') >= 0;
}

// The folder with a separator at its end.
CString WithSeparator(const CString& folder) {
    // An empty folder stays empty, so that joining a name to it gives a relative path and not one
    // starting at the root.
    if (folder.IsEmpty()) return folder;
    const char last = folder.GetAt(folder.GetLength() - 1);
    return last == '\\' || last == '/' ? folder : folder + "\\";
}

bool IsPackageFamily(int family) {
    return family == 5 || family == 7 || family == 21 || family == 22 || family == 23;
}
}  // namespace

CQnMainFrame* QnMainFrame() { return dynamic_cast<CQnMainFrame*>(AfxGetMainWnd()); }

CQnDocument::CQnDocument() { Reset(); }

CQnDocument::~CQnDocument() {
    lists[0].RemoveAll();
    lists[1].RemoveAll();
}

void CQnDocument::Reset() {
    stateWord = 0;
    resetFlag = false;
    lists[0].RemoveAll();
    lists[1].RemoveAll();
}

// ---- opening and new ------------------------------------------------------------------------

bool CQnDocument::OnOpenDocument(const CString& path) {
    notBusy = false;
    lists[0].RemoveAll();
    lists[1].RemoveAll();
    if (QN_FileSize(path) == 0) {
        // The flag has to be restored before the throw, because AfxThrowQnException does not
        // return. The two lists are already empty by then.
        notBusy = true;
        CString message;
        message.Format(GetResTekst(KRLIB_GetTxtLib(), "QNMFC_FOUTMELDINGEN_APPLICATIE", 6), path.GetString());
        AfxThrowQnException(3, message, 6);
    }
    CQnApplicationInfo* info = QnGetAppInfo();
    if (info) info->RememberFolder(path);
    const bool ok = ReadContents(path);
    if (ok) {
        // Deleted only after a successful read, so a temporary file that could not be read stays
        // on disk.
        if (info && info->IsTemporaryFile(path)) DeleteFileA(path);
        OnAfterOpen();
        if (CQnMainFrame* frame = QnMainFrame()) {
            frame->m_strFileName = QN_FileNamePart(path);
            // This hook runs after OnAfterOpen and only with a main frame, whose file name is
            // already set. The method itself does not assign the path or title.
            OnAfterOpenWithFrame();
        }
    }
    notBusy = true;
    return ok;
}

void CQnDocument::Serialize(CArchive&) {}

bool CQnDocument::OnSaveDocument(const CString& path) {
    try {
        CFile file(path.GetString(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        Serialize(ar);
        // The archive buffers its output, so it is closed, and thereby flushed, while the file is
        // still open.
        ar.Close();
        file.Close();
    } catch (CException* e) {
        ReportSaveLoadException(path, e, true, 0);
        e->Delete();
        return false;
    }
    return true;
}

bool CQnDocument::OnOpenSerialized(const CString& path) {
    try {
        CFile file(path.GetString(), CFile::modeRead);
        CArchive ar(&file, CArchive::load);
        Serialize(ar);
        ar.Close();
        file.Close();
    } catch (CException* e) {
        ReportSaveLoadException(path, e, false, 0);
        e->Delete();
        return false;
    }
    return true;
}

bool CQnDocument::OnNewDocument() {
    // The class library's new-document step: the contents, the path and the modified flag cleared.
    DeleteContents();
    modified_ = false;
    // Cleared before SetTitle below, which passes this path to the application information and the
    // frame. With the old path still in place, both would keep showing the previous project.
    path_.Empty();
    if (CQnWinApp* app = App()) app->ReleaseFileLock();
    if (CQnApplicationInfo* info = QnGetAppInfo()) SetTitle(info->GetUntitledName());
    Reset();
    if (CQnMainFrame* frame = QnMainFrame()) {
        frame->RefreshStatus(this);
        frame->m_strFileName.Empty();
    }
    return true;
}

// ---- path and title -------------------------------------------------------------------------

void CQnDocument::SetPathName(const CString& path, bool addToRecentFiles) {
    CQnApplicationInfo* info = QnGetAppInfo();
    CString stored = path;
    bool add = addToRecentFiles;
    if (info) {
        // The first mode that matches wins, so the order of these tests matters. In template mode
        // only the file name of the given path survives: folder "C:\T" and path "D:\x\a.tlw" give
        // "C:\T\a.tlw", which is kept out of the recent list.
        if (info->IsTemplateMode()) {
            stored = WithSeparator(info->GetTemplateFolder()) + QN_FileNamePart(path);
            add = false;
        } else if (info->IsKdoMode() || info->IsKdoKleinMode()) {
            stored = path;
        } else if (info->IsWordLink()) {
            stored = info->GetWordProjectFile();
        } else if (!path.IsEmpty() && info->IsDefaultFile(path)) {
            // The default file is swapped for the untitled name in the project folder, so that a
            // later save under this path does not overwrite the default file.
            stored = WithSeparator(info->GetProjectFolder()) + info->GetUntitledName();
            add = false;
        } else if (path.IsEmpty()) {
            stored = WithSeparator(info->GetProjectFolder()) + info->GetUntitledName();
        } else if (!HasFolder(path)) {
            stored = WithSeparator(info->GetProjectFolder()) + path;
        }
        // A path with a folder is kept as given: it is the full path of the headless file system.
    }
    // With nothing to store, as when the Word link has no project file name, the old path and
    // title stay.
    if (stored.IsEmpty()) return;
    path_ = stored;
    title_ = QN_FileNamePart(stored);
    if (add)
        if (CQnWinApp* app = App()) app->AddToRecentFileList(stored);
    if (CQnMainFrame* frame = QnMainFrame()) frame->m_strFileName = QN_FileNamePart(stored);
}

void CQnDocument::SetTitle(const CString& title) {
    title_ = title;
    CQnMainFrame* frame = QnMainFrame();
    if (!frame) return;
    // The frame builds its caption from the path, not from the title given here, so the path must
    // be set before this call. Without a frame the method has already returned and the project
    // path is not passed on.
    if (CQnApplicationInfo* info = QnGetAppInfo()) info->SetCurrentProjectPath(path_);
    frame->UpdateTitle(path_);
}

void CQnDocument::SetModifiedFlag(bool modified) {
    // The package family is that of the application information.
    CQnApplicationInfo* info = QnGetAppInfo();
    // The asterisk is shown only for these families and outside automatic tests; the flag itself
    // is set in every case.
    if (info && IsPackageFamily(info->GetProductFamily()) && !KRLIB_GetQuarnTestAuto())
        if (CQnMainFrame* frame = QnMainFrame()) frame->SetStatusPaneText(34000, modified ? "*" : "");
    modified_ = modified;
}

CString CQnDocument::RestoreTemporaryFile(const CString& path) {
    CQnApplicationInfo* info = QnGetAppInfo();
    const BYTE* verbs = KRLIB_GetShellVerbs();
    // Apart from a temporary working file outside test runs, the path comes back unchanged.
    if (!info || info->IsTestRun() || (verbs && verbs[15]) || !info->IsTemporaryFile(path)) return path;
    CString home = QnReadOriginalLocation(GetProgramXmlFile());
    // With no home recorded the untitled name is used. SetPathName then normally puts the project
    // folder before it, which is why the result is read back from the document and not taken from
    // this variable.
    if (home.IsEmpty()) home = info->GetUntitledName();
    info->RememberFolder(home);
    SetPathName(home, false);
    SetTitle(home);
    return GetPathName();
}

// ---- saving ---------------------------------------------------------------------------------

void CQnDocument::CommitViews() {
    // The views' commit is the derived document's; the frame takes the focus first.
    if (CQnMainFrame* frame = QnMainFrame()) frame->SetFocus();
}

bool CQnDocument::SaveToFile(const CString& path, bool) {
    notBusy = false;
    // The contents go to a neighbour first and replace the file only once written whole, so
    // that a failed write never costs the file that was there before, nor leaves a new one.
    const CString work = path + ".~sav";
    // The work file lies in the target's own folder, so the rename stays on one volume and needs
    // no copying.
    bool ok = WriteContents(work);
    if (ok) {
        std::error_code ec;
        // The error_code form reports a failed rename without throwing, so the clean-up and the
        // reset of notBusy below still run.
        fs::rename(win32::HostPath(work), win32::HostPath(path), ec);
        ok = !ec;
    }
    if (!ok) DeleteFileA(work);
    notBusy = true;
    return ok;
}

// Settles the name first, from the mode, the argument or the dialog, then commits the views,
// writes, and only after a successful write changes the modified flag and the path. A false result
// means that nothing was saved: the dialog was cancelled, the lock was refused, the write failed,
// or the application information or document template was missing.
bool CQnDocument::DoSave(const CString& path, bool replace) {
    CQnApplicationInfo* info = QnGetAppInfo();
    CQnWinApp* app = App();
    if (!info) return false;
    CString name = path;
    if (info->IsWordLink())
        name = info->GetWordProjectFile();
    else if (info->IsTemplateMode())
        SetPathName(info->GetTemplateFolder(), false);
    // Must come before the write, while the file on disk still holds the previous contents.
    if (info->MakesBackup() && !name.IsEmpty()) QN_BackupFile(name, 2);
    if (name.IsEmpty()) {
        const CQnDocTemplate* docTemplate = app ? app->GetDocTemplate() : nullptr;
        if (!docTemplate) return false;
        // The proposal: the path from where the current project path occurs in it; the whole
        // path when that path is empty or does not occur in it.
        const int at = path_.Find(info->GetCurrentProjectPath());
        CString proposed = info->GetCurrentProjectPath().IsEmpty() || at < 0 ? path_ : path_.Mid(at);
        if (proposed.IsEmpty() && replace) proposed = title_;
        // With the template strings "Tessel-projecten" and ".tlw" the filter becomes
        // "Tessel-projecten|*.tlw||", and the default extension below loses its dot and becomes
        // "tlw".
        const CString filter = docTemplate->filterName + "|*" + docTemplate->filterExt + "||";
        CString extension = docTemplate->filterExt;
        if (!extension.IsEmpty() && extension.GetAt(0) == '.') extension = extension.Mid(1);
        CFileDialogEx dialog(FALSE, extension, proposed,
                             OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST |
                                 OFN_FILEMUSTEXIST | OFN_EXPLORER | OFN_LONGNAMES,
                             filter, nullptr);
        const CString start = info->IsTemplateMode() ? info->GetTemplateFolder() : info->GetProjectFolder();
        // The dialog structure keeps only a pointer into this string, so the string must live
        // until DoModal returns.
        dialog.m_ofn.lpstrInitialDir = start.GetString();
        if (dialog.DoModal() != IDOK) return false;
        name = dialog.GetPathName();
        if (!info->IsTemplateMode()) {
            // The new name is locked before anything is written to it. If that is refused, the
            // lock on the document's present path is requested and the save is given up. Template
            // mode takes no lock.
            if (app && !app->AcquireFileLock(name, true)) {
                app->AcquireFileLock(path_, false);
                return false;
            }
            info->RememberFolder(name);
        }
    }
    // Input still held in a view has to reach the document before WriteContents reads it.
    CommitViews();
    if (!SaveToFile(name, path.IsEmpty())) return false;
    modified_ = false;
    if (replace) {
        SetPathName(name, !info->IsTemplateMode());
        // The document's path is the project's path also without a main frame.
        info->SetCurrentProjectPath(path_);
    }
    return true;
}

bool CQnDocument::SaveModified() {
    CQnApplicationInfo* info = QnGetAppInfo();
    if (!info) return false;
    if (info->IsWordLink()) {
        DoSave(info->GetWordProjectFile(), true);
        return true;
    }
    const BYTE* verbs = KRLIB_GetShellVerbs();
    if (!info->IsTestRun() && !(verbs && verbs[2]) && modified_) {
        CString title = title_.IsEmpty() ? CString(QN_FileNamePart(path_)) : title_;
        if (title.IsEmpty()) title = GetResTekst(KRLIB_GetTxtLib(), "IDTXT_BESTANDAFHANDELING", 0);
        CString text;
        text.Format(GetResTekst(KRLIB_GetTxtLib(), "IDTXT_BESTANDAFHANDELING", 1), title.GetString());
        const int answer = MessageBoxProduct(nullptr, text, info->GetAppTitle(), MB_YESNOCANCEL);
        if (answer == IDCANCEL) return false;
        // The result of the save decides whether the caller may go on, so a cancelled dialog or
        // failed write holds back the closing. An empty path makes DoSave ask for a name.
        if (answer == IDYES) return DoSave(path_, true);
        // After No the changes count as dropped, and a second call does not ask again.
        modified_ = false;
    }
    return true;
}

void CQnDocument::ReportSaveLoadException(const CString& path, CException* e, bool saving, UINT) {
    auto* fileError = dynamic_cast<CFileException*>(e);
    const long cause = fileError ? static_cast<long>(fileError->m_cause) : 0L;
    // An automatic run has nobody to answer a message box, so the failure is only traced. The
    // cause is 0 for an exception that is not a file exception. The exception stays with the
    // caller, which deletes it.
    if (KRLIB_GetQuarnTestAuto()) {
        DebugPrint("CQnDocument::ReportSaveLoadException: Reporting file I/O exception on Save/Load on file %s, "
                   "error=%ld\n",
                   path.GetString(), cause);
        return;
    }
    // The class library's report: the language library's text for reading or writing.
    CString text;
    text.Format(GetResTekst(KRLIB_GetTxtLib(), "QNMFC_DOCUMENT_BESTANDSFOUT", saving ? 1 : 0), path.GetString());
    QnMessageBoxAfx(text.GetString(), MB_OK | MB_ICONEXCLAMATION, 0);
}
