// The application information a host hands to every library: who runs it and how (product
// family, language, settings places, folders, report settings, command-line choices) and the
// names of the temporary working files. The host owns the object; a library keeps its pointer.
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_krlib.h"
#include "plat_bcg_frame.h"
#include "plat_win32_wnd.h"

// Language numbers that cross library boundaries.
enum : int { QN_TAAL_NL = 278, QN_TAAL_EN = 279, QN_TAAL_DE = 280, QN_TAAL_FR = 281 };

// The placement of the main window, as the kit's frame gives it.
using QN_WINDOWPLACEMENT = WINDOWPLACEMENT;

class CQnApplicationInfo {
public:
    CQnApplicationInfo() = default;
    virtual ~CQnApplicationInfo() = default;
    // The host's: what it reads and writes is its own.
    virtual void ReadSettings() {}
    virtual void WriteSettings() {}

    CString GetRegistryKey() const { return m_strRegistryKey; }
    void SetRegistryKey(const CString& key) { m_strRegistryKey = key; }
    CString GetHelpFilePath() const { return m_strHelpFilePath; }
    int GetAboutNumber1() const { return m_nAbout1; }
    int GetAboutNumber2() const { return m_nAbout2; }
    int GetAboutNumber3() const { return m_nAbout3; }
    int GetAboutNumber4() const { return m_nAbout4; }
    CString GetAppTitle() const { return m_strAppTitle; }
    // Kinds 0, 2 and 3; any other kind gives the kind-1 text.
    CString GetText(int kind) const;
    CString GetUserDataFolder() const { return m_strUserDataFolder; }
    CString GetProjectFolder() const { return m_strProjectFolder; }
    CString GetTemplateFolder() const { return m_strTemplateFolder; }
    bool IsTemplateMode() const { return m_nTemplateMode != 0; }
    void SetTemplateMode(bool on) { m_nTemplateMode = on ? 1 : 0; }
    CString GetCurrentProjectPath() const { return m_strCurrentProjectPath; }
    void SetCurrentProjectPath(const CString& path) { m_strCurrentProjectPath = path; }
    bool MakesBackup() const { return m_nBackupOnSave != 0; }
    bool IsKdoMode() const { return m_nKdoMode == 1; }
    void SetKdoMode(bool on) { m_nKdoMode = on ? 1 : 0; }
    bool IsKdoKleinMode() const { return m_nKdoKleinMode == 1; }
    void SetKdoKleinMode(bool on) { m_nKdoKleinMode = on ? 1 : 0; }
    bool IsWordLink() const { return m_bWordLink != 0; }
    void SetWordLink(bool on) { m_bWordLink = on ? 1 : 0; }
    void SetRtf(bool on) { m_bRtf = on ? 1 : 0; }
    void SetOutputFile(const CString& file) { m_strOutputFile = file; }
    CString GetDataFile() const { return m_strDataFile; }
    void SetDataFile(const CString& file) { m_strDataFile = file; }
    CString GetWordProjectFile() const { return m_strWordProjectFile; }
    void SetWordProjectFile(const CString& file) { m_strWordProjectFile = file; }
    void SetProjectName(const CString& name) { m_strProjectName = name; }
    void SetPartName(const CString& name) { m_strPartName = name; }
    CString GetFileFilter() const { return m_strFileFilter; }
    void SetFileFilter(const CString& filter) { m_strFileFilter = filter; }
    int GetProductFamily() const { return m_nProductFamily; }
    void SetSettingsKind(int kind) { m_nSettingsKind = kind; }
    void SetLanguageOption(const CString& letter) { m_strLanguageOption = letter; }
    void SetMainWindowPlacement(const QN_WINDOWPLACEMENT& placement) { m_placement = placement; }
    int GetFontSize1(int index) const { return index >= 0 && index <= 2 ? m_nFontSize1[index] : 0; }
    int GetFontSize2(int index) const { return index >= 0 && index <= 2 ? m_nFontSize2[index] : 0; }
    int GetFontSize3(int index) const { return index >= 0 && index <= 2 ? m_nFontSize3[index] : 0; }
    void SetFontSize1(int value, int index) {
        if (index >= 0 && index <= 2) m_nFontSize1[index] = value;
    }
    void SetFontSize2(int value, int index) {
        if (index >= 0 && index <= 2) m_nFontSize2[index] = value;
    }
    void SetFontSize3(int value, int index) {
        if (index >= 0 && index <= 2) m_nFontSize3[index] = value;
    }
    int GetReportValue1() const { return m_nReport[0]; }
    int GetReportValue2() const { return m_nReport[1]; }
    int GetReportValue3() const { return m_nReport[2]; }
    int GetReportValue4() const { return m_nReport[3]; }
    int GetReportValue5() const { return m_nReport[4]; }
    int GetReportValue6() const { return m_nReport[5]; }
    int GetReportValue7() const { return m_nReport[6]; }
    void SetReportValue1(int v) { m_nReport[0] = v; }
    void SetReportValue2(int v) { m_nReport[1] = v; }
    void SetReportValue3(int v) { m_nReport[2] = v; }
    void SetReportValue4(int v) { m_nReport[3] = v; }
    void SetReportValue5(int v) { m_nReport[4] = v; }
    void SetReportValue6(int v) { m_nReport[5] = v; }
    void SetReportValue7(int v) { m_nReport[6] = v; }
    float GetReportScale() const { return m_fReportScale; }
    void SetReportScale(float v) { m_fReportScale = v; }
    int GetReportFontValueA() const { return m_nReportFontA; }
    int GetReportFontValueB() const { return m_nReportFontB; }

    // The user firm, or the fixed firm text in automatic test runs.
    CString GetUserFirm() const;
    // The language in force: the text library's in a test run, else the stored one.
    int GetLanguage() const;
    void SetLanguage(int language);
    void SetLanguage2(int language);
    CString GetCultureName() const;
    bool IsLanguageOffered(int language) const;

    bool IsTestRun() const;
    void SetTestAuto(bool on);
    void SetTestGui(bool on);
    void SetTestIo(bool on);
    void SetTestBatch(bool on);
    void SetTestOverwrite(int mode);
    void SetTestPath(const CString& path);
    void SetResultPath(const CString& path);

    static CString GetFamilyExtension(int family);
    static CString GetFamilyCode(int family);

    CString GetUntitledName() const;
    bool IsUntitledName(const CString& path) const;
    CString GetDefaultFilePath() const;
    bool IsDefaultFile(const CString& path) const;
    CString GetTempFileName(bool wildcard) const;
    // The temporary name that the process with this id uses (GetTempFileName for this process).
    static CString GetTempFileNameOf(DWORD processId, bool wildcard);
    CString GetTempFilePath(bool wildcard) const;
    void DeleteTempFile() const;
    bool IsTemporaryFile(const CString& path) const;
    void RememberFolder(const CString& path);
    void SetTemplateFolderFromPath(const CString& path);
    // The graphics library makes the page prefix of the text (and keeps it for its pages).
    void SetPagePrefix(const CString& text);
    CString GetPagePrefix() const { return CString(m_szPagePrefix); }

    // Fields in the order the libraries use them (the host's own are its business).
    CString m_strRegistryKey;
    CString m_strHelpFilePath;
    int m_nAbout3 = 0;
    int m_nAbout4 = 0;
    int m_nLanguage = QN_TAAL_NL;
    int m_nLanguage2 = QN_TAAL_NL;
    int m_nAbout2 = 0;
    int m_nAbout1 = 0;
    int m_nSettingsKind = 0;
    CString m_strLanguageOption;
    int m_nBackupOnSave = 0;
    int m_nKdoMode = 0;
    int m_nKdoKleinMode = 0;
    CString m_strAppTitle;
    CString m_strText[4];
    CString m_strUserFirm;
    CString m_strUserDataFolder;
    CString m_strProjectFolder;
    CString m_strFileFilter;
    CString m_strTemplateFolder;
    int m_nTemplateMode = 0;
    CString m_strCurrentProjectPath;
    QN_WINDOWPLACEMENT m_placement{};
    int m_nFontSize1[3] = {};
    int m_nFontSize2[3] = {};
    int m_nFontSize3[3] = {};
    int m_nReportFontA = 0;
    int m_nReportFontB = 0;
    int m_nReport[7] = {};
    float m_fReportScale = 0.0f;
    char m_szPagePrefix[21] = {};
    int m_nProductFamily = 5;
    uint8_t m_bWordLink = 0;
    uint8_t m_bRtf = 0;
    CString m_strOutputFile;
    CString m_strDataFile;
    CString m_strWordProjectFile;
    CString m_strProjectName;
    CString m_strPartName;
};

// True when the interactive-test byte of the test parameters is set.
bool QnTestRun_IsSecondFlag();
// The home location of the timed backup ([TimedBackup] "OrigineleLocatie") of a settings file.
CString QnReadOriginalLocation(const char* settingsFile);
void QnWriteOriginalLocation(bool keep, const char* path, const char* settingsFile);
int QnLanguageToKrlibCode(int language);
class CKrgPagina;
// Prints the text on the report page, with the character attribute when one is given.
void PrintMetAttribuut(CKrgPagina* page, const char* text, const char* attribute);
int QnKrlibCodeToLanguage(int code);

// The library's application information (one per module); null until the host hands it over.
CQnApplicationInfo* QnGetAppInfo();
void QnSetAppInfo(CQnApplicationInfo* info);
