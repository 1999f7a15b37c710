#include "CQnApplicationInfo.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "CCPPath.h"
#include "QnFile.h"
#include "QnFolders.h"
#include "QnString.h"
#include "QuarnTestDirs.h"
#include "QuarnTestFolders.h"
#include "plat_krgrf.h"

namespace {

struct FamilyRow {
    int family;
    const char* extension;
    const char* extension2;
    const char* extension3;
    const char* settingsFile;
};

// Document extension and settings file per product family.
const FamilyRow kFamilies[13] = {
    {1, "kdr", "kd1", "kd2", "krkdr.xml"}, {2, "krg", "kg1", "kg2", "krgew.xml"},
    {3, "vrb", "vb1", "vb2", "krvrb.xml"}, {4, "krm", "km1", "km2", "krmet.xml"},
    {5, "tlw", "tl1", "tl2", "krcon.xml"}, {6, "krh", "kh1", "kh2", "krhou.xml"},
    {7, "krb", "kb1", "kb2", "krbet.xml"}, {16, "", "", "", "krhlp.xml"},
    {19, "krp", "kp1", "kp2", "krprf.xml"}, {21, "kra", "ka1", "ka2", "kraan.xml"},
    {22, "krd", "kd3", "kd4", "krdak.xml"}, {23, "krf", "kf1", "kf2", "krfun.xml"},
    {24, "", "", "", "krsys.xml"},
};

struct OfferRow {
    int family;
    int offered;
    const char* letters;
};

// Which languages a family may switch to.
const OfferRow kOffers[12] = {
    {1, 1, "NED"}, {3, 1, "NED"}, {2, 1, "NED"}, {21, 1, "NE-"}, {6, 1, "NED"}, {22, 1, "NE-"},
    {23, 1, "NE-"}, {4, 0, "N--"}, {5, 0, "N--"}, {7, 0, "N--"}, {16, 0, "N--"}, {19, 0, "N--"},
};

const FamilyRow* FamilyOf(int family) {
    for (const FamilyRow& row : kFamilies)
        if (row.family == family) return &row;
    return nullptr;
}

CQnApplicationInfo*& AppInfoSlot() {
    static CQnApplicationInfo* info = nullptr;
    return info;
}

bool ContainsNoCase(const CString& text, const CString& part) {
    return !part.IsEmpty() && QN_InStrNoCase(1, text.GetString(), part.GetString()) > 0;
}

CString DriveDirOf(const CString& path) { return CCPPath(path, false, false).GetDriveDir(); }

}  // namespace

CQnApplicationInfo* QnGetAppInfo() { return AppInfoSlot(); }
void QnSetAppInfo(CQnApplicationInfo* info) { AppInfoSlot() = info; }

int QnLanguageToKrlibCode(int language) {
    switch (language) {
        case QN_TAAL_EN: return 5;
        case QN_TAAL_DE: return 4;
        default: return 0;
    }
}

int QnKrlibCodeToLanguage(int code) {
    switch (code) {
        case 4: return QN_TAAL_DE;
        case 5: return QN_TAAL_EN;
        default: return QN_TAAL_NL;
    }
}

CString CQnApplicationInfo::GetText(int kind) const {
    if (kind == 0 || kind == 2 || kind == 3) return m_strText[kind];
    return m_strText[1];
}

CString CQnApplicationInfo::GetUserFirm() const {
    if (!IsTestRun()) return m_strUserFirm;
    static const CString firm = GetResTekst(KRLIB_GetTxtLib(), "QNMFC_APPLICATIEINFO", 0);
    return firm;
}

int CQnApplicationInfo::GetLanguage() const {
    if (IsTestRun() || KRLIB_GetQuarnTestAuto() == 1) return QnKrlibCodeToLanguage(KRLIB_GetTaal());
    return m_nLanguage;
}

void CQnApplicationInfo::SetLanguage(int language) {
    m_nLanguage = language;
    KRLIB_SetTaal(QnLanguageToKrlibCode(language), AfxGetResourceHandle());
}

void CQnApplicationInfo::SetLanguage2(int language) {
    m_nLanguage2 = language;
    KRLIB_SetTaal(QnLanguageToKrlibCode(language), AfxGetResourceHandle());
}

CString CQnApplicationInfo::GetCultureName() const {
    switch (m_nLanguage) {
        case QN_TAAL_NL: return "nl-NL";
        case QN_TAAL_EN: return "en-US";
        case QN_TAAL_DE: return "de-DE";
        case QN_TAAL_FR: return "fr-FR";
        default: return "";
    }
}

bool CQnApplicationInfo::IsLanguageOffered(int language) const {
    const OfferRow* row = nullptr;
    for (const OfferRow& r : kOffers)
        if (r.family == m_nProductFamily) {
            row = &r;
            break;
        }
    if (!row) return false;
    if (language == QN_TAAL_NL) return true;
    if (row->offered != 1) return false;
    char letter;
    if (language == QN_TAAL_EN)
        letter = 'E';
    else if (language == QN_TAAL_DE)
        letter = 'D';
    else
        return false;
    return std::strchr(row->letters, letter) != nullptr;
}

bool CQnApplicationInfo::IsTestRun() const { return KRLIB_GetQuarnTestPars()->rec.bAuto != 0; }
bool QnTestRun_IsSecondFlag() { return KRLIB_GetQuarnTestPars()->rec.bGui != 0; }
void CQnApplicationInfo::SetTestAuto(bool on) { KRLIB_GetQuarnTestPars()->rec.bAuto = on ? 1 : 0; }
void CQnApplicationInfo::SetTestGui(bool on) { KRLIB_GetQuarnTestPars()->rec.bGui = on ? 1 : 0; }
void CQnApplicationInfo::SetTestIo(bool on) { KRLIB_GetQuarnTestPars()->rec.bIo = on ? 1 : 0; }
void CQnApplicationInfo::SetTestBatch(bool on) { KRLIB_GetQuarnTestPars()->rec.bBatch = on ? 1 : 0; }
void CQnApplicationInfo::SetTestOverwrite(int mode) { KRLIB_GetQuarnTestPars()->rec.nOverwrite = mode; }

namespace {
CString TestFolderOf(const CString& path) {
    CCPPath parts(path, false, false);
    return parts.HasFileTitle() ? path : parts.GetDriveDir();
}
}  // namespace

void CQnApplicationInfo::SetTestPath(const CString& path) {
    auto& rec = KRLIB_GetQuarnTestPars()->rec;
    QuarnTest_SetDir(rec.szTestsDir, sizeof rec.szTestsDir, TestFolderOf(path).GetString());
}

void CQnApplicationInfo::SetResultPath(const CString& path) {
    auto& rec = KRLIB_GetQuarnTestPars()->rec;
    QuarnTest_SetDir(rec.szResultsDir, sizeof rec.szResultsDir, TestFolderOf(path).GetString());
}

CString CQnApplicationInfo::GetFamilyExtension(int family) {
    const FamilyRow* row = FamilyOf(family);
    return row ? CString(row->extension) : CString();
}

CString CQnApplicationInfo::GetFamilyCode(int family) {
    const FamilyRow* row = FamilyOf(family);
    if (!row) return CString();
    return CString(row->settingsFile).Mid(2, 3);
}

CString CQnApplicationInfo::GetUntitledName() const {
    return CString(GetResTekst(KRLIB_GetTxtLib(), "IDTXT_BESTANDAFHANDELING", 0)) + "." +
           GetFamilyExtension(QN_SettingGetCurrentFamilie());
}

bool CQnApplicationInfo::IsUntitledName(const CString& path) const { return ContainsNoCase(path, GetUntitledName()); }

CString CQnApplicationInfo::GetDefaultFilePath() const {
    CString path = m_strTemplateFolder + "Default." + GetFamilyExtension(QN_SettingGetCurrentFamilie());
    const BYTE* verbs = KRLIB_GetShellVerbs();
    if (KRLIB_GetQuarnTestAuto() || (verbs && verbs[15])) {
        if (!QuarnTest_RedirectToTestsDir(KRLIB_GetQuarnTestPars(), QN_SettingGetCurrentFamilie(), path, false))
            return CString();
    }
    return path;
}

bool CQnApplicationInfo::IsDefaultFile(const CString& path) const {
    return path.CompareNoCase(GetDefaultFilePath()) == 0;
}

CString CQnApplicationInfo::GetTempFileNameOf(DWORD processId, bool wildcard) {
    const int family = QN_SettingGetCurrentFamilie();
    CString id;
    if (wildcard)
        id = "*";
    else
        id.Format("%u", static_cast<unsigned>(processId));
    CString name;
    name.Format("~kr%stm-%s.%s", GetFamilyCode(family).GetString(), id.GetString(),
                GetFamilyExtension(family).GetString());
    return name;
}

CString CQnApplicationInfo::GetTempFileName(bool wildcard) const {
    return GetTempFileNameOf(GetCurrentProcessId(), wildcard);
}

CString CQnApplicationInfo::GetTempFilePath(bool wildcard) const {
    CString path;
    path.Format("%s%s", QN_GetWerkDir(), GetTempFileName(wildcard).GetString());
    return path;
}

void CQnApplicationInfo::DeleteTempFile() const {
    const CString own = GetTempFilePath(false);
    if (QN_FileExists(own)) DeleteFileA(own);
}

bool CQnApplicationInfo::IsTemporaryFile(const CString& path) const {
    if (path.CompareNoCase(GetTempFilePath(false)) == 0) return true;
    // Only a name of the exact temporary form (prefix, "-", a process id, the family
    // extension) in a folder counts; a path that merely holds the prefix is a user's file,
    // which the document would otherwise delete after opening it.
    const int sep = std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
    if (sep <= 0) return false;
    const CString name = path.Mid(sep + 1);
    const CString own = GetTempFileName(false);
    const CString prefix = QN_LeftOf(own.GetString(), "-") + CString("-");
    const CString suffix = "." + GetFamilyExtension(QN_SettingGetCurrentFamilie());
    if (name.GetLength() <= prefix.GetLength() + suffix.GetLength()) return false;
    if (name.Left(prefix.GetLength()).CompareNoCase(prefix) != 0) return false;
    if (name.Right(suffix.GetLength()).CompareNoCase(suffix) != 0) return false;
    const CString digits = name.Mid(prefix.GetLength(), name.GetLength() - prefix.GetLength() - suffix.GetLength());
    for (int i = 0; i < digits.GetLength(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(digits.GetAt(i)))) return false;
    return true;
}

void CQnApplicationInfo::SetTemplateFolderFromPath(const CString& path) {
    const CString folder = DriveDirOf(path);
    if (!folder.IsEmpty()) m_strTemplateFolder = folder;
}

void CQnApplicationInfo::RememberFolder(const CString& path) {
    if (m_nTemplateMode == 1) {
        SetTemplateFolderFromPath(path);
        return;
    }
    if (IsDefaultFile(path) || IsTemporaryFile(path)) return;
    const CString folder = DriveDirOf(path);
    if (!folder.IsEmpty()) m_strProjectFolder = folder;
}

CString QnReadOriginalLocation(const char* settingsFile) {
    char buffer[260] = {};
    QN_SettingPrivStr(0, "TimedBackup", "OrigineleLocatie", "", buffer, sizeof buffer, settingsFile);
    return CString(buffer);
}

void QnWriteOriginalLocation(bool keep, const char* path, const char* settingsFile) {
    if (settingsFile && std::strcmp(settingsFile, "QnIniFile.xml") == 0) return;
    // The temporary-name rule depends on the running family only, not on an object's fields.
    const bool temporary = path && CQnApplicationInfo().IsTemporaryFile(path);
    CString value = keep && path && !temporary ? CString(path) : CString();
    std::string buffer(value.GetString());
    QN_SettingPrivStr(1, "TimedBackup", "OrigineleLocatie", "", buffer.data(), value.GetLength() + 1, settingsFile);
    QN_SettingFlushIniOrXmlFile(settingsFile);
}

// ---- report pages ---------------------------------------------------------------------------

void CQnApplicationInfo::SetPagePrefix(const CString& text) {
    // The library writes at most 19 characters and the end into the 20-character field.
    krg_GetBladPrefix(text.GetString(), m_szPagePrefix, 1);
    m_szPagePrefix[sizeof m_szPagePrefix - 1] = '\0';
}

void PrintMetAttribuut(CKrgPagina* page, const char* text, const char* attribute) {
    // The text is printed as it stands: a "%" in an already filled line is no conversion.
    if (!attribute || !*attribute) {
        krg_Printf(page, "%s", text ? text : "");
        return;
    }
    krg_SetAttrib(page, attribute);
    krg_Printf(page, "%s", text ? text : "");
    krg_SetAttrib(page, nullptr);
}
