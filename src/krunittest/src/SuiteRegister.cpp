#include "SuiteRegister.h"

#include <map>
#include <string>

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
