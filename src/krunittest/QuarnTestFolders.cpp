#include "QuarnTestFolders.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "CCPPath.h"
#include "QnFile.h"
#include "QnFolders.h"
#include "QnString.h"
#include "krutl.h"

namespace {
std::string WithBackslash(std::string folder) {
    if (!folder.empty() && folder.back() != '\\' && folder.back() != '/') folder += '\\';
    return folder;
}
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
void Copy(char* buffer, int size, const std::string& text) {
    if (buffer && size > 0) std::snprintf(buffer, static_cast<size_t>(size), "%s", text.c_str());
}
std::string Field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

// A folder setting of the running program in QuarTest.ini.
std::string ProgramSetting(const char* key) {
    char value[260] = "";
    QN_SettingGetString(KRLIB_GetAppName(0), key, "", value, sizeof value, QN_GetQuarTestIni(), nullptr);
    return value;
}

// Deployment of the test environment: per package family its product folder and test code
// below the user's source folder, the folder of the test suites, and the test share on which
// every computer and user keeps the results of its current test.
struct ProductTests {
    int family;
    const char* product;
    const char* code;
};
constexpr ProductTests kProductTests[] = {
    {1, "Beton", "BT"},      {2, "Hout", "HT"},     {3, "Juncta", "JC"},   {4, "Staal", "ST"},
    {5, "Tessel", "TS"},     {6, "Metselwerk", "MW"}, {7, "Kadro", "KD"}, {16, "Gewicht", "GW"},
    {19, "Belasting", "BL"}, {21, "Fundering", "FD"}, {22, "Vloer", "VL"}, {23, "Kanaalplaat", "KP"},
    {24, "Wand", "WD"},      {8001, "Vistor", "VS"},
};
constexpr const char* kTestSuites = "QuarnTest";
constexpr const char* kShareRoot = "\\\\quarntest\\share\\";
constexpr const char* kShareCurrent = "current\\";

struct DefaultFolders {
    bool tests = false, results = false;
    char testsDir[260] = "";
    char resultsDir[260] = "";
    char resultsCopy[260] = "";
};
DefaultFolders& Defaults() {
    static DefaultFolders d;
    return d;
}
}  // namespace

void QuarnTest_ResetDefaultFolders() { Defaults() = DefaultFolders{}; }

const char* QuarnTest_GetDefaultTestsDir(int family) {
    DefaultFolders& d = Defaults();
    if (d.tests) return d.testsDir;
    d.tests = true;
    char user[260] = "", base[260] = "";
    KRLIB_GetComputerUserName(user, sizeof user);
    KRLIB_GetUser_SrcBaseDir(user, base, sizeof base);
    std::string folder;
    for (const ProductTests& p : kProductTests)
        if (p.family == family)
            folder = WithBackslash(base) + p.product + "\\Main\\" + p.code + "\\Tests\\" + kTestSuites + "\\tests\\";
    Copy(d.testsDir, sizeof d.testsDir, folder);
    // an empty text thereby becomes a single backslash
    QN_AddBackslash(d.testsDir);
    return d.testsDir;
}

std::string QuarnTest_GetDefaultTestsSubDir(const krlib::QuarnTestPars*, int family, const char* sub) {
    std::string folder = QuarnTest_GetDefaultTestsDir(family);
    if (folder.empty()) return folder;
    folder = Lower(WithBackslash(folder));
    if (sub && *sub) folder = WithBackslash(folder + sub);
    return folder;
}

void QuarnTest_MakeResultPath(char* buffer, int size, const char* version, const char* sub) {
    char computer[260] = "", user[260] = "";
    DWORD n = sizeof computer;
    if (!GetComputerNameA(computer, &n)) computer[0] = '\0';
    KRLIB_GetComputerUserName(user, sizeof user);
    const std::string path = std::string(kShareRoot) + kShareCurrent + "currenttest_" + computer + "#" + user + "\\" +
                             (version ? version : "") + "\\" + KRLIB_FamilyBaseName(QN_SettingGetCurrentFamilie()) +
                             "\\testresults\\" + (sub ? sub : "");
    Copy(buffer, size, WithBackslash(path));
}

const char* QuarnTest_GetDefaultResultsDir(const krlib::QuarnTestPars*, const char* sub, const char* version) {
    DefaultFolders& d = Defaults();
    if (d.results) return d.resultsDir;
    d.results = true;
    char path[260];
    QuarnTest_MakeResultPath(path, sizeof path, version, sub);
    std::string folder = Lower(WithBackslash(path));
    const size_t cut = folder.find("\\testresults\\");
    if (cut != std::string::npos) folder.resize(cut + std::strlen("\\testresults\\"));
    if (sub && *sub) folder = WithBackslash(folder + sub);
    Copy(d.resultsDir, sizeof d.resultsDir, folder);
    return d.resultsDir;
}

const char* QuarnTest_GetDefaultResultsSubDir(const krlib::QuarnTestPars* pars, const char* sub, const char* version) {
    DefaultFolders& d = Defaults();
    Copy(d.resultsCopy, sizeof d.resultsCopy, QuarnTest_GetDefaultResultsDir(pars, sub, version));
    return d.resultsCopy;
}

void QuarnTest_StoreResultPath(const krlib::QuarnTestPars* pars, const char* version, const char* sub) {
    char path[260];
    QuarnTest_MakeResultPath(path, sizeof path, version, sub);
    if (pars && pars->rec.szResultsDir[0]) return;
    QN_SettingSetString(KRLIB_GetAppName(0), "Results", path, QN_GetQuarTestIni());
}

void QuarnTest_SetResultsSetting(const krlib::QuarnTestPars* pars, const char* version, const char* sub) {
    QuarnTest_StoreResultPath(pars, version, sub);
}

void QuarnTest_GetTestsDir(const krlib::QuarnTestPars* pars, int family, char* buffer, int size) {
    const std::string given = pars ? Field(pars->rec.szTestsDir, sizeof pars->rec.szTestsDir) : std::string();
    const BYTE* verbs = KRLIB_GetShellVerbs();
    if (!given.empty() || (verbs && verbs[2])) {
        Copy(buffer, size, given);
        return;
    }
    std::string folder = ProgramSetting("Tests");
    if (folder.empty()) folder = QuarnTest_GetDefaultTestsSubDir(pars, family, "");
    Copy(buffer, size, folder.empty() ? folder : Lower(WithBackslash(folder)));
}

void QuarnTest_GetResultsDir(const krlib::QuarnTestPars* pars, char* buffer, int size) {
    std::string folder = pars ? Field(pars->rec.szResultsDir, sizeof pars->rec.szResultsDir) : std::string();
    if (folder.empty()) {
        folder = ProgramSetting("Results");
        if (folder.empty()) folder = QuarnTest_GetDefaultResultsDir(pars, "", "v6");
    }
    Copy(buffer, size, folder.empty() ? folder : Lower(WithBackslash(folder)));
}
void QuarnTest_SetDir(char* destination, int size, const char* path) {
    char tekst[260];
    std::snprintf(tekst, sizeof tekst, "%s", path ? path : "");
    QN_StripQuotes(tekst, sizeof tekst);
    Copy(destination, size, QnIsDirectory(tekst) ? WithBackslash(tekst) : std::string(tekst));
}

namespace {

// Texts of the unit-testing folder.
constexpr UINT kTxtMapFout = 83101;      // %s: the folder
constexpr UINT kTxtMapFoutTitel = 83102;

std::string MapTekst(UINT id) {
    char buf[400] = "";
    if (LoadStringA(KRLIB_GetTxtLib(), id, buf, sizeof buf) <= 0) buf[0] = '\0';
    return buf;
}

std::string SchemaSectie(const char* name) {
    char sectie[80];
    std::snprintf(sectie, sizeof sectie, "UnitTesting_%.49s", name ? name : "");
    return sectie;
}

struct tm SchemaNu() {
    std::time_t t = std::time(nullptr);
    struct tm nu {};
    localtime_r(&t, &nu);
    KRUTL_CorrigeerJaar(&nu);
    return nu;
}

}  // namespace

void QuarnTest_GetUnitTestingDir(const krlib::QuarnTestPars* pars, char* buffer, int size) {
    if (!buffer || size <= 0) return;
    std::string folder;
    if (KRLIB_GetQuarnTestAuto() && KRLIB_GetQuarnTestOverwriteMode() != -1) {
        char results[260];
        QuarnTest_GetResultsDir(pars, results, sizeof results);
        folder = results;
    } else {
        folder = std::string(QN_GetWerkDirProces()) + "unit_testing\\";
    }
    if (QN_CreateDirectories(folder.c_str())) {
        for (char& c : folder) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else if (!KRLIB_GetQuarnTestAuto()) {
        char tekst[460];
        const std::string format = MapTekst(kTxtMapFout);
        if (krlib::IsSafeFormatText(format.c_str())) std::snprintf(tekst, sizeof tekst, format.c_str(), folder.c_str());
        else std::snprintf(tekst, sizeof tekst, "%s", folder.c_str());
        QnMessageBoxRegular(nullptr, tekst, MapTekst(kTxtMapFoutTitel).c_str(), MB_OK | MB_ICONEXCLAMATION);
    }
    Copy(buffer, size, folder);
}

int QuarnTest_UnitTestHours(const char* lastRunTime, const struct tm& now) {
    int jaar = now.tm_year - 1, maand = 0, dag = 0, uur = 0, minuut = 0, seconde = 0;
    if (lastRunTime && std::strlen(lastRunTime) >= 19) {
        jaar = maand = 0;
        std::sscanf(lastRunTime, "%4d-%2d-%2d/%2d:%2d.%2d", &jaar, &maand, &dag, &uur, &minuut, &seconde);
        maand -= 1;  // months from 0, as the calendar fields
    }
    return (now.tm_year - jaar) * 8760 + (now.tm_mon - maand) * 744 + (now.tm_mday - dag) * 24 + (now.tm_hour - uur);
}

int QuarnTest_IsUnitTestDueAt(const char* name, const struct tm& now) {
    const std::string sectie = SchemaSectie(name);
    const char* ini = QN_GetQuarTestIni();
    const int interval = QN_SettingGetInt(sectie.c_str(), "TestHoursInterval", 24, ini);
    const int fouten = QN_SettingGetInt(sectie.c_str(), "LastRunErrorCount", 0, ini);
    char laatste[50] = "";
    QN_SettingGetString(sectie.c_str(), "LastRunTime", "", laatste, sizeof laatste, ini, nullptr);
    return QuarnTest_UnitTestHours(laatste, now) >= interval || fouten > 0 ? 1 : 0;
}

void QuarnTest_StoreUnitTestRunAt(const char* name, int failures, const struct tm& now) {
    const std::string sectie = SchemaSectie(name);
    const char* ini = QN_GetQuarTestIni();
    char tijd[64];
    std::snprintf(tijd, sizeof tijd, "%4.4d-%2.2d-%2.2d/%2.2d:%2.2d.%2.2d", now.tm_year, now.tm_mon + 1, now.tm_mday,
                  now.tm_hour, now.tm_min, now.tm_sec);
    QN_SettingSetString(sectie.c_str(), "LastRunTime", tijd, ini);
    QN_SettingSetInt(sectie.c_str(), "LastRunErrorCount", failures, ini);
    QN_SettingFlushIniOrXmlFile(ini);
}

int QuarnTest_IsUnitTestDue(const char* name) { return QuarnTest_IsUnitTestDueAt(name, SchemaNu()); }
void QuarnTest_StoreUnitTestRun(const char* name, int failures) { QuarnTest_StoreUnitTestRunAt(name, failures, SchemaNu()); }
