/*
 * Reads and writes text and integer settings in one process-wide settings file, whose path is held
 * here. Each getter and setter tests that path first: while it is empty, reads give the caller's
 * default and writes return FALSE; otherwise the call goes on to the QN_Setting functions. The
 * path must therefore be set before stored values can be seen.
 */
#include "plat_krlib_alginst.h"

#include <cstdio>

#include "krlib_state.h"
#include "plat_krlib.h"

namespace {
std::string& ProgramFile() {
    static std::string file;
    return file;
}
}  // namespace

namespace krlib {
void SetProgramXmlFile(const std::string& file) { ProgramFile() = file; }
}  // namespace krlib

extern "C" const char* GetProgramXmlFile() { return PlatGuard(krlib::kFout, "", [&]() -> const char* { return krlib::KeptText(ProgramFile()); }); }

extern "C" const char* GetAlgInstStr(const char* section, const char* key, const char* defaultValue) {
    return PlatGuard(krlib::kFout, "", [&]() -> const char* {
    if (ProgramFile().empty()) return krlib::KeptText(defaultValue ? defaultValue : "");
    char buffer[1024] = {0};
    QN_SettingGetString(section, key, defaultValue ? defaultValue : "", buffer, sizeof buffer, ProgramFile().c_str(),
                        nullptr);
    // The buffer ends with this call, so its text passes through KeptText before a pointer to it
    // is returned.
    return krlib::KeptText(buffer);
    });
}

extern "C" int SetAlgInstStr(const char* section, const char* key, const char* value) {
    return PlatGuard(krlib::kFout, 0, [&]() -> int {
    if (ProgramFile().empty()) return FALSE;
    // A null value is stored as empty text.
    return QN_SettingSetString(section, key, value ? value : "", ProgramFile().c_str());
    });
}

extern "C" int iGetAlgInstStr(const char* section, const char* key, int defaultValue) {
    return PlatGuard(krlib::kFout, 0, [&]() -> int {
    if (ProgramFile().empty()) return defaultValue;
    return QN_SettingGetInt(section, key, defaultValue, ProgramFile().c_str());
    });
}

extern "C" int iSetAlgInstStr(const char* section, const char* key, int value) {
    return PlatGuard(krlib::kFout, 0, [&]() -> int {
    if (ProgramFile().empty()) return FALSE;
    return QN_SettingSetInt(section, key, value, ProgramFile().c_str());
    });
}
