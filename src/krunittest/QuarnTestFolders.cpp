#include "QuarnTestFolders.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "CCPPath.h"
#include "QnFile.h"
#include "QnFolders.h"
#include "krutl.h"

namespace {
std::string WithBackslash(std::string folder) {
    if (!folder.empty() && folder.back() != '\\' && folder.back() != '/') folder += '\\';
    return folder;
}
void Copy(char* buffer, int size, const std::string& text) {
    if (buffer && size > 0) std::snprintf(buffer, static_cast<size_t>(size), "%s", text.c_str());
}
}  // namespace

void QuarnTest_GetTestsDir(const krlib::QuarnTestPars* pars, int family, char* buffer, int size) {
    std::string folder;
    if (pars && pars->rec.szTestsDir[0])
        folder.assign(pars->rec.szTestsDir, strnlen(pars->rec.szTestsDir, sizeof pars->rec.szTestsDir));
    else if (pars && family >= 0 && family < 8)
        folder = pars->testDir[family];
    Copy(buffer, size, WithBackslash(folder));
}

void QuarnTest_GetResultsDir(const krlib::QuarnTestPars* pars, char* buffer, int size) {
    std::string folder;
    if (pars && pars->rec.szResultsDir[0]) {
        folder.assign(pars->rec.szResultsDir, strnlen(pars->rec.szResultsDir, sizeof pars->rec.szResultsDir));
    } else {
        char tests[260];
        QuarnTest_GetTestsDir(pars, QN_SettingGetCurrentFamilie(), tests, sizeof tests);
        if (tests[0]) folder = std::string(tests) + "Results";
    }
    Copy(buffer, size, WithBackslash(folder));
}

void QuarnTest_SetDir(char* destination, int size, const char* path) {
    std::string p = path ? path : "";
    for (char& c : p)
        if (c == '/') c = '\\';
    CCPPath parts(p.c_str(), false, false);
    if (!parts.HasFileTitle()) p = WithBackslash(p);
    Copy(destination, size, p);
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

void QuarnTest_GetUnitTestDir(const krlib::QuarnTestPars* pars, char* buffer, int size) {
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
