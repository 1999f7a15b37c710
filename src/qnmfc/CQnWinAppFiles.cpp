// The file side of the framework application: file lock, opening, recent files, recovery of a
// temporary working file, Word-link names, saving, and the language switch with its restart.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "CCPPath.h"
#include "CFileDialogEx.h"
#include "CQnException.h"
#include "CQnWinApp.h"
#include "QnFile.h"
#include "QnFolders.h"
#include "QnLibServices.h"
#include "QnWinServices.h"
#include "plat_krlib_alginst.h"
#include "plat_win32_proces.h"

namespace fs = std::filesystem;

namespace {

bool IsBlank(const CString& text) {
    for (int i = 0; i < text.GetLength(); ++i)
        if (text.GetAt(i) != ' ') return false;
    return true;
}

// The lock name of a file: its path with "\" turned into "/".
CString LockNameOf(const CString& path) {
    CString name = path.Left(259);
    name.Replace("\\", "/");
    // Two spellings of one file (letter case, "." parts, links) must meet in one lock, so an
    // existing file is named as the file system resolves it.
    std::error_code ec;
    const fs::path host = win32::HostPath(path);
    if (!IsBlank(path) && fs::exists(host, ec)) {
        const fs::path real = fs::canonical(host, ec);
        if (!ec) name = real.string();
    }
    return name;
}

HWND HwndOf(CWnd* window) { return window ? window->GetSafeHwnd() : nullptr; }

// A case-ignoring match of a name against a pattern with "*".
bool Matches(const std::string& name, const std::string& pattern) {
    size_t star = pattern.find('*');
    auto eq = [](const std::string& a, const std::string& b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
    };
    if (star == std::string::npos) return eq(name, pattern);
    const std::string head = pattern.substr(0, star), tail = pattern.substr(star + 1);
    return name.size() >= head.size() + tail.size() && eq(name.substr(0, head.size()), head) &&
           eq(name.substr(name.size() - tail.size()), tail);
}

}  // namespace

// ---- file lock ------------------------------------------------------------------------------

void CQnWinApp::ReleaseFileLock() {
    delete m_pSemaphore;
    m_pSemaphore = nullptr;
    m_strSemaphoreName.Empty();
}

bool CQnWinApp::AcquireFileLock(CWnd* parent, const CString& path, bool ask) {
    const CString kept = m_strSemaphoreName;
    const CString name = LockNameOf(path);
    if (m_pSemaphore && m_strSemaphoreName == name) return true;
    ReleaseFileLock();
    if (IsBlank(path)) return true;
    m_pSemaphore = new CSemaphore(1, 999, name);
    bool result = GetLastError() != ERROR_ALREADY_EXISTS;
    m_strSemaphoreName = name;
    if (!result && ask) {
        const int answer =
            MessageResText(HwndOf(parent), KRLIB_GetTxtLib(), "TXT_MULTIFILEOPENERR", MB_YESNO, path.GetString());
        if (answer == IDYES) {
            result = true;
        } else if (!kept.IsEmpty() && !IsBlank(kept)) {
            AcquireFileLock(AfxGetMainWnd(), kept, false);
        } else {
            ReleaseFileLock();
        }
    }
    return result;
}

// ---- opening --------------------------------------------------------------------------------

CQnDocument* CQnWinApp::OpenDocumentFile(const CString& path) {
    if (!QN_FileExists(path) || !AcquireFileLock(path, true)) return nullptr;
    CQnDocument* doc = m_pCurrentDocument;
    // Without document template the registered document is the one the program reuses.
    if (!doc) return nullptr;
    if (!doc->SaveModified()) {
        AcquireFileLock(doc->GetPathName(), false);
        return doc;
    }
    CQnApplicationInfo* info = QnGetAppInfo();
    bool opened = false;
    try {
        opened = doc->OnOpenDocument(path);
    } catch (CQnException* e) {
        e->ShowError();
        e->Delete();
    }
    if (opened && info && !info->IsTemplateMode()) {
        // One document serves every file: a recovered working file takes back the home
        // location of its project, as a newly made document would.
        const CString home = doc->RestoreTemporaryFile(path);
        if (home == path) {
            info->RememberFolder(path);
            doc->SetPathName(path, true);
        } else {
            doc->SetPathName(home, true);
        }
        SetDocumentTitle(doc, doc->GetPathName());
        info->SetCurrentProjectPath(doc->GetPathName());
    }
    return doc;
}

void CQnWinApp::SetDocumentTitle(CQnDocument* document, const CString& title) {
    if (document) document->SetTitle(title);
}

void CQnWinApp::OnFileOpen() {
    CQnApplicationInfo* info = QnGetAppInfo();
    if (!info) return;
    const CString filter = info->GetFileFilter().IsEmpty() ? CString("*.*") : info->GetFileFilter();
    CFileDialogEx dialog(TRUE, "", "", 0x8180C, filter, nullptr);
    const CString start = info->IsTemplateMode() ? info->GetTemplateFolder() : info->GetProjectFolder();
    dialog.m_ofn.lpstrInitialDir = start.GetString();
    if (dialog.DoModal() != IDOK) return;
    const CString chosen = dialog.GetPathName();
    OpenDocumentFile(chosen);
    if (!info->IsTemplateMode()) info->RememberFolder(chosen);
}

void CQnWinApp::OpenTemplate() {
    CQnApplicationInfo* info = QnGetAppInfo();
    if (!info) return;
    const CString projectFolder = info->GetProjectFolder();
    CString templateFolder = info->GetTemplateFolder();
    if (!templateFolder.IsEmpty() && templateFolder.GetAt(templateFolder.GetLength() - 1) != '\\' &&
        templateFolder.GetAt(templateFolder.GetLength() - 1) != '/')
        templateFolder += "\\";
    const CString name = templateFolder + info->GetUntitledName();
    info->SetTemplateMode(true);
    OnFileOpen();
    info->SetTemplateMode(false);
    if (m_pCurrentDocument) m_pCurrentDocument->SetPathName(m_pCurrentDocument->GetPathName(), false);
    if (m_pCurrentDocument) m_pCurrentDocument->SetTitle(name);
    // The kept project folder, given as a folder path, puts the project folder back.
    info->RememberFolder(projectFolder);
}

CQnDocument* CQnWinApp::ReopenDocumentFile(const CString& path) {
    if (!QnGetAppInfo()) return nullptr;
    return OpenDocumentFile(path);
}

// ---- recent files ---------------------------------------------------------------------------

bool CQnWinApp::MayAddToRecentFiles(const CString& path) {
    CQnApplicationInfo* info = QnGetAppInfo();
    if (!info) return false;
    if (info->IsTemplateMode() || info->IsUntitledName(path) || info->IsTemporaryFile(path) || info->IsWordLink() ||
        info->IsTestRun() || info->IsKdoMode())
        return false;
    return !info->IsKdoKleinMode();
}

void CQnWinApp::AddToRecentFileList(const CString& path) {
    CQnApplicationInfo* info = QnGetAppInfo();
    if (!info || path.IsEmpty()) return;
    if (MayAddToRecentFiles(path) && QN_FileExists(path) && QN_HasFileName(path)) {
        if (m_pRecentFileList) m_pRecentFileList->Add(path);
        info->RememberFolder(path);
    }
}

bool CQnWinApp::OnOpenRecentFile(UINT id) {
    const int index = static_cast<int>(id) - 57616;
    if (!m_pRecentFileList || index < 0 || index >= m_pRecentFileList->GetSize()) return false;
    const CString path = (*m_pRecentFileList)[index];
    if (path.IsEmpty()) return false;
    if (!QN_FileExists(path)) {
        CString text;
        text.Format(GetResTekst(KRLIB_GetTxtLib(), "IDTXT_QNEXCEPTION", 4), path.GetString());
        QnMessageBoxAfx(text.GetString(), 0x30, 0);
    }
    if (OpenDocumentFile(path)) return true;
    m_pRecentFileList->Remove(index);
    return false;
}

void CQnWinApp::ClearRecentFilesForWordLink(int) {
    CQnApplicationInfo* info = QnGetAppInfo();
    if (!info || !info->IsWordLink() || !m_pRecentFileList) return;
    for (int i = m_pRecentFileList->GetSize() - 1; i >= 0; --i) m_pRecentFileList->Remove(i);
}

void CQnRecentFileList::ReadList() {
    for (int n = 1; n <= m_nSize; ++n) {
        CString key;
        key.Format(m_strEntryFormat.GetString(), n);
        char value[260] = {};
        QN_SettingGetString(m_strSectionName, key, "", value, sizeof value, GetProgramXmlFile(), nullptr);
        if (value[0] && QN_HasFileName(value)) m_arrNames[static_cast<size_t>(n - 1)] = value;
    }
}

void CQnRecentFileList::WriteList() {
    if (!*GetProgramXmlFile()) return;
    for (int n = 1; n <= m_nSize; ++n) {
        const CString& entry = m_arrNames[static_cast<size_t>(n - 1)];
        if (entry.IsEmpty()) continue;
        CString key;
        key.Format(m_strEntryFormat.GetString(), n);
        QN_SettingSetString(m_strSectionName, key, entry, GetProgramXmlFile());
    }
    QN_SettingEndXML(GetProgramXmlFile(), 1);
}

CQnRecentFileList::~CQnRecentFileList() {
    WriteList();
    m_nSize = 0;
}

// ---- recovery and Word link -----------------------------------------------------------------

void CQnWinApp::RecoverTemporaryFile(CQnCommandLineInfo& info) {
    CQnApplicationInfo* appInfo = QnGetAppInfo();
    const BYTE* verbs = KRLIB_GetShellVerbs();
    const bool skip = (verbs && verbs[15]) || (appInfo && appInfo->IsTestRun());
    if (info.m_nShellCommand == CCommandLineInfo::FileNew) {
        if (skip || !appInfo) return;
        const std::string folder = QN_GetWerkDir();
        const std::string pattern = appInfo->GetTempFileName(true).GetString();
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(win32::HostPath(folder.c_str()), ec)) {
            const std::string name = entry.path().filename().string();
            if (Matches(name, pattern)) names.push_back(name);
        }
        std::sort(names.begin(), names.end());  // the finder's order: by name
        for (const std::string& name : names) {
            const size_t dash = name.find('-');
            if (dash == std::string::npos || !std::isdigit(static_cast<unsigned char>(name[dash + 1]))) continue;
            const unsigned long id = std::strtoul(name.c_str() + dash + 1, nullptr, 10);
            if (QN_IsProcessRunning(static_cast<DWORD>(id), QN_GetCurrentProcessExe())) continue;
            info.m_strFileName = (folder + name).c_str();
            info.m_nShellCommand = CCommandLineInfo::FileOpen;
            break;
        }
    }
    if (info.m_nShellCommand == CCommandLineInfo::FileOpen) DebugPrint("FileOpen: %s\n", info.m_strFileName.GetString());
}

void CQnWinApp::TakeWordLinkNames(CQnCommandLineInfo& info) {
    CQnApplicationInfo* appInfo = QnGetAppInfo();
    if (!appInfo || !appInfo->IsWordLink()) return;
    if (!appInfo->GetDataFile().IsEmpty()) {
        char value[260] = {};
        QN_SettingGetString("Algemeen", "Project", "", value, sizeof value, appInfo->GetDataFile(), nullptr);
        appInfo->SetProjectName(value);
        value[0] = '\0';
        QN_SettingGetString("Algemeen", "Onderdeel", "", value, sizeof value, appInfo->GetDataFile(), nullptr);
        appInfo->SetPartName(value);
    }
    info.m_strFileName = appInfo->GetWordProjectFile();
    if (!QN_FileExists(info.m_strFileName)) info.m_nShellCommand = CCommandLineInfo::FileNew;
}

// ---- saving ---------------------------------------------------------------------------------

void CQnWinApp::OnFileSave() {
    if (m_pCurrentDocument) m_pCurrentDocument->DoSave(m_pCurrentDocument->GetPathName(), true);
}

void CQnWinApp::OnFileSaveAs() {
    if (m_pCurrentDocument) m_pCurrentDocument->DoSave(CString(), true);
}

CString CQnWinApp::OnUpdateFileSave() {
    CQnApplicationInfo* info = QnGetAppInfo();
    return GetResTekst(KRLIB_GetTxtLib(), "TXT_WORDADDIN_KOPPELING", info && info->IsWordLink() ? 0 : 1);
}

bool CQnWinApp::OnUpdateFileSaveAs() {
    CQnApplicationInfo* info = QnGetAppInfo();
    return !(info && info->IsWordLink());
}

// ---- language switch ------------------------------------------------------------------------

bool CQnWinApp::IsLanguageCommandEnabled(int language) const {
    CQnApplicationInfo* info = QnGetAppInfo();
    return info && info->IsLanguageOffered(language);
}

bool CQnWinApp::IsLanguageCommandChecked(int language) const {
    CQnApplicationInfo* info = QnGetAppInfo();
    return info && info->GetLanguage() == language;
}

void CQnWinApp::SwitchLanguage(int language, bool restart) {
    CQnApplicationInfo* info = QnGetAppInfo();
    const int old = info ? info->GetLanguage() : m_nLanguage;
    if (language == QN_TAAL_EN || language == QN_TAAL_DE) {
        m_nLanguage = language;
        m_nKrlibLanguageCode = QnLanguageToKrlibCode(language);
    } else {
        m_nLanguage = QN_TAAL_NL;
        m_nKrlibLanguageCode = 0;
    }
    if (info) {
        info->SetLanguage(m_nLanguage);
        info->SetLanguage2(m_nLanguage);
    }
    if (restart && RestartForLanguage() == 0) {
        m_nLanguage = old;
        m_nKrlibLanguageCode = QnLanguageToKrlibCode(old);
        if (info) {
            info->SetLanguage(old);
            info->SetLanguage2(old);
        }
    }
}

int CQnWinApp::RestartForLanguage() {
    CQnDocument* doc = m_pCurrentDocument;
    CQnApplicationInfo* info = QnGetAppInfo();
    if (doc && doc->IsModified() && info) {
        const CString section = info->GetRegistryKey() + "\\TaalHerstart";
        const CCPPath parts(doc->GetPathName(), false, false);
        QN_SettingSetString(section, "Projecttitel", parts.GetFileTitle(), GetProgramXmlFile());
        QN_SettingSetString(section, "Projectfile", doc->GetPathName(), GetProgramXmlFile());
    }
    const int answer =
        QnMessageBoxAfx(GetResTekst(KRLIB_GetTxtLib(), "QNMFC_FOUTMELDINGEN_APPLICATIE", 5), MB_YESNOCANCEL | MB_ICONQUESTION, 0);
    if (answer == IDCANCEL) return 0;
    if (doc) {
        if (answer == IDYES) {
            doc->DoSave(CString(), true);
            doc->OnCloseDocument();
        } else if (answer == IDNO) {
            doc->OnCloseDocument();
        }
    }
    char commandLine[260] = {};
    std::string exe = m_strExecutable.IsEmpty() ? std::string() : std::string(m_strExecutable.GetString());
    if (exe.empty()) {
        char module[260] = {};
        GetModuleFileNameA(nullptr, module, sizeof module);
        exe = module;
    }
    std::snprintf(commandLine, sizeof commandLine, "%s", exe.c_str());
    QN_QuotePath(commandLine, sizeof commandLine);
    STARTUPINFOA startup{};
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, commandLine, nullptr, nullptr, FALSE, 0x10, nullptr, nullptr, &startup, &process)) {
        // A new instance that did not start is told, and the switch counts as not done.
        CString text;
        text.Format(GetResTekst(KRLIB_GetTxtLib(), "QNMFC_FOUTMELDINGEN_APPLICATIE", 7), exe.c_str());
        QnMessageBoxAfx(text.GetString(), MB_OK | MB_ICONEXCLAMATION, 0);
        return 0;
    }
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return 1;
}
