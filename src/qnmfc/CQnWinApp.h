// The framework application: the kit's options and visual themes, the language library as
// resource module, the registry and settings places from the application information, the
// start-up of a one-document program, the file lock, recent files, recovery of a temporary
// working file, language switch and restart, automatic test runs and the orderly exit.
#pragma once

#include <cstdint>

#include "CQnApplicationInfo.h"
#include "CQnCommandLineInfo.h"
#include "CQnDocument.h"
#include "CQnMainFrame.h"
#include "CQuarnTest.h"
#include "plat_bcg.h"
#include "plat_mfc_app.h"

// Writes a start line when made and the elapsed time when destroyed.
class CQnLogging {
public:
    // The clock: seconds and microseconds of the system time (tests give their own).
    using Clock = void (*)(int64_t& seconds, int64_t& microseconds);
    static void SetClock(Clock clock);
    CQnLogging();
    ~CQnLogging();
    CQnLogging(const CQnLogging&) = delete;
    CQnLogging& operator=(const CQnLogging&) = delete;

private:
    int64_t startSeconds_ = 0, startMicroseconds_ = 0;
};

// The recent-file list, kept in the program's settings file.
class CQnRecentFileList : public CRecentFileList {
public:
    using CRecentFileList::CRecentFileList;
    ~CQnRecentFileList() override;
    void ReadList() override;
    void WriteList() override;
};

class CQnWinApp : public CBCGPWinApp {
public:
    explicit CQnWinApp(bool noThemeCommands = false);
    ~CQnWinApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;
    // The kit's notice after a change of visual theme.
    virtual void OnVisualThemeChanged(int theme);
    // The theme of a registered theme command; -1 for another command.
    int ThemeOfCommand(UINT command) const;

    virtual int ParseCommandLine(CQnCommandLineInfo& info);
    virtual void RecoverTemporaryFile(CQnCommandLineInfo& info);
    virtual bool OnMainWindowReady(CWnd*) { return true; }
    // The main frame the start-up makes (headless, a making function stands for its class).
    using FrameFactory = CQnMainFrame* (*)();
    // The start-up of a one-document program (headless: no OLE, document or view classes).
    virtual bool StartUp(UINT resourceId, FrameFactory makeFrame = nullptr);
    virtual void OnAfterShowState() {}
    virtual bool OnLanguageLoaded() { return true; }
    virtual int GetRecentFileCount() { return 9; }
    virtual int HookReturnsZero() { return 0; }
    virtual void OnBeforeShellCommand(CQnCommandLineInfo&) {}
    virtual bool UsesDocumentTemplate() { return true; }
    virtual bool MayAddToRecentFiles(const CString& path);
    // Commands 57616 to 57631: opens the entry; a missing file is told and its entry dropped.
    virtual bool OnOpenRecentFile(UINT id);
    virtual CQnDocument* ReopenDocumentFile(const CString& path);
    virtual void OnFileSave();
    virtual void OnFileSaveAs();
    // The Save command's text and whether Save As is enabled.
    virtual CString OnUpdateFileSave();
    virtual bool OnUpdateFileSaveAs();
    virtual void ClearRecentFilesForWordLink(int = 0);
    // Command 57601: the open dialog; the template: the open dialog in the template folder.
    virtual void OnFileOpen();
    virtual void OpenTemplate();
    // Command 57664: the About box of the general services library.
    void OnAppAbout();
    void SetDocumentTitle(CQnDocument* document, const CString& title);
    // The document template's filter strings (headless: registered by the deriving application).
    void SetDocTemplate(const CQnDocTemplate* docTemplate) { m_pDocTemplate = docTemplate; }
    const CQnDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
    void SetFileFilterFromTemplate(const CQnDocTemplate* docTemplate);
    virtual void OnRegistryBaseSet() {}
    virtual void BeginTestRun();
    virtual void EndTestRun();
    virtual void OnTestRunPrepared() {}
    virtual void OnTestRunEnding() {}

    bool LoadLanguageLibrary(int language, float scale, const CString& nameTemplate, const CString& textA,
                             const CString& textB);
    void LoadStdProfileSettings(int count);
    CString GetRegistryBase(const char* kind) const;

    // File lock of the open project (a named semaphore per file).
    bool AcquireFileLock(CWnd* parent, const CString& path, bool ask);
    bool AcquireFileLock(const CString& path, bool ask) { return AcquireFileLock(AfxGetMainWnd(), path, ask); }
    void ReleaseFileLock();
    const CString& FileLockName() const { return m_strSemaphoreName; }
    CQnDocument* OpenDocumentFile(const CString& path);
    void AddToRecentFileList(const CString& path);
    void TakeWordLinkNames(CQnCommandLineInfo& info);

    // Language switch (commands 32791 to 32793) and restart.
    void SwitchLanguage(int language, bool restart);
    int RestartForLanguage();
    bool IsLanguageCommandEnabled(int language) const;
    bool IsLanguageCommandChecked(int language) const;

    // The program's document, registered by the deriving application.
    void SetCurrentDocument(CQnDocument* document) { m_pCurrentDocument = document; }
    CQnDocument* GetCurrentDocument() const { return m_pCurrentDocument; }
    CQnRecentFileList* RecentFileList() const { return m_pRecentFileList; }
    CQuarnTest& TestSupport() { return m_test; }

    int m_nRestoreWindowState = 1;
    int m_nFirstRun = 0;
    uint8_t m_bNoThemeCommands = 0;
    CSemaphore* m_pSemaphore = nullptr;
    CString m_strSemaphoreName;
    uint8_t m_bExiting = 0;
    UINT m_nResourceId = 0;
    int m_nKrlibLanguageCode = 0;
    int m_nLanguage = QN_TAAL_NL;
    struct LanguageLibrary {
        int initialised = 0;
        float scale = 0.0f;
        CString nameTemplate = "krtaal?.dll";  // "?": the language letter
        CString textA, textB;
        CString inUse;
    } m_language;
    CString m_strHelpFilePath;
    CString m_strFrameworkRegistryKey;
    CString m_strProfileName;
    int m_nPreviewPages = 0;
    int m_nShowCommand = 1;  // SW_SHOWNORMAL
    CQnCommandLineInfo m_lastCommandLine;
    // The program a language restart starts (empty: this process's executable).
    CString m_strExecutable;

private:
    CQnLogging m_logging;
    CQnDocument* m_pCurrentDocument = nullptr;
    CQuarnTest m_test;
    CQnRecentFileList* m_pRecentFileList = nullptr;
    const CQnDocTemplate* m_pDocTemplate = nullptr;
    CQnMainFrame* m_pOwnedFrame = nullptr;  // the frame the start-up made
    std::vector<std::pair<UINT, int>> m_themeCommands;
};
