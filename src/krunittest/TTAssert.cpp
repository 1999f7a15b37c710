#include "TTAssert.h"

#include <cstdio>
#include <string>

#include "QnLibServices.h"
#include "plat_krlib.h"

namespace {

std::string& SuppressText() {
    static std::string text;
    return text;
}

std::string WarningBlock(const char* text, const char* file, int line, const char* description) {
    char block[1025];
    std::snprintf(block, sizeof block, "QN warning: %s\nFile %s\nLine %d\nDescription %s\n", text ? text : "",
                  file ? file : "", line, description ? description : "");
    return block;
}

}  // namespace

void TT_AssertFailed(const char* condition, const char* file, int line, const char* description) {
    if (!KRLIB_GetQuarnTestAuto()) return;
    krlib::WriteQuarnTestRefOutput(WarningBlock(condition, file, line, description).c_str());
}

void TT_WarningMessage(const char* text, const char* file, int line, const char* description) {
    std::string block = WarningBlock(text, file, line, description);
    if (KRLIB_GetQuarnTestRefOutputHandle()) {
        krlib::WriteQuarnTestRefOutput("\n");
        krlib::WriteQuarnTestRefOutput(block.c_str());
        return;
    }
    QnMessageBoxRegular(nullptr, block.c_str(), "Warning", MB_OK | MB_ICONEXCLAMATION);
}

void KRAPP_Init_of_Exit_SignOn(const char* caller, const char* library, int flag) {
    if (!flag || !SuppressText().empty()) return;
    DebugPrint("KRAPP_Init_of_Exit signing ON  : %s %s\n", caller ? caller : "", library ? library : "");
}

void KRAPP_SetSignOnSuppressText(const char* text) { SuppressText() = text ? text : ""; }
