#include "SuiteRegister.h"

#include <cstdio>
#include <map>
#include <string>

#include "plat_krlib.h"

namespace {
std::map<std::string, KrSuiteRoutine>& Register() {
    static std::map<std::string, KrSuiteRoutine> r;
    return r;
}
}  // namespace

bool KrSuite_Register(const char* naam, KrSuiteRoutine routine) {
    if (!naam || !routine) return false;
    return Register().emplace(naam, routine).second;
}

KrSuiteRoutine KrSuite_Find(const char* naam) {
    if (!naam) return nullptr;
    const auto it = Register().find(naam);
    return it == Register().end() ? nullptr : it->second;
}

namespace {
constexpr UINT kTxtAfwezig = 83160;  // %s: the routine's name
}  // namespace

void KrSuite_MeldAfwezig(TestLog* log, const char* naam) {
    if (!log) return;
    char format[200] = "";
    if (LoadStringA(KRLIB_GetTxtLib(), kTxtAfwezig, format, sizeof format) <= 0 || !krlib::IsSafeFormatText(format))
        return;
    char regel[400];
    std::snprintf(regel, sizeof regel, format, naam ? naam : "");
    TestLog_WriteLine(log, regel);
}

BOOL KrSuite_Run(TestLog* log, const char* naam, void* record) {
    if (KrSuiteRoutine r = KrSuite_Find(naam)) return r(log, record);
    KrSuite_MeldAfwezig(log, naam);
    return TRUE;
}

BOOL KrSuite_Run2(TestLog* log, const char* naam, const char* tweedeNaam, void* record) {
    if (KrSuiteRoutine r = KrSuite_Find(naam)) return r(log, record);
    if (KrSuiteRoutine r = KrSuite_Find(tweedeNaam)) return r(log, record);
    const std::string beide = std::string(naam ? naam : "") + " / " + (tweedeNaam ? tweedeNaam : "");
    KrSuite_MeldAfwezig(log, beide.c_str());
    return TRUE;
}
