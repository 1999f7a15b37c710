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
// The help id of a topic: its entry in the host's table of `count` entries when it has one,
// else the entry of the help system's own table (resources/data/helponderwerpen.txt), else 0.
int32_t KRLIB_FindHelpId(const char* topic, const struct KRLIB_HELPITEM* table, uint32_t count);
}

// One entry of a host's help table: the topic key and its help id.
struct KRLIB_HELPITEM {
    const char* topic;
    int32_t id;
};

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
// Also forgets the help system's table, so that the next look-up reads it again.
void ResetAboutAndHelp();
}  // namespace krlib
