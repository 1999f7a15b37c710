// The general services library's About box and help calls; headless, every call is recorded.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plat_krlib.h"

// The About box's record of 18 entries. The entries are pointer-sized so that the texts among
// them (help file, product name, host text, firm) pass as pointers to their characters.
struct KRLIB_ABOUTINFO {
    intptr_t entry[18];
};

extern "C" {
// Shows the About box (headless: records it); IDOK.
int ShowDlgAbout(HINSTANCE module, HMODULE resources, const KRLIB_ABOUTINFO* info);
// The help of the active help file: topic id and help command.
void QnWinHelpMFC(DWORD id, UINT command);
}

namespace krlib {
struct HelpCall {
    DWORD id;
    UINT command;
};
// The last About record shown (texts copied), and the help calls since the reset.
struct AboutRecord {
    intptr_t entry[18];
    std::string texts[4];  // entries 7, 8, 10 and 16 (1-based) as texts
};
const std::vector<AboutRecord>& RecordedAboutBoxes();
const std::vector<HelpCall>& RecordedHelpCalls();
void ResetAboutAndHelp();
}  // namespace krlib
