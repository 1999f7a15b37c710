#include "QuarnTestFolders.h"

#include <cstdio>
#include <string>

#include "CCPPath.h"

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
