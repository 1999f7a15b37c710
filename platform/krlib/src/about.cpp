#include <sys/utsname.h>
#include <cstdio>
#include <string>
#include "plat_krlib_about.h"

namespace {
struct AboutState {
    std::vector<krlib::AboutRecord> about;
    std::vector<krlib::HelpCall> help;
};
AboutState& State() {
    static AboutState state;
    return state;
}
std::string TextOf(intptr_t entry) {
    const char* text = reinterpret_cast<const char*>(entry);
    return text ? text : "";
}
}  // namespace

extern "C" int ShowDlgAbout(HINSTANCE, HMODULE, const KRLIB_ABOUTINFO* info) {
    if (!info) return 0;
    krlib::AboutRecord r{};
    for (int i = 0; i < 18; ++i) r.entry[i] = info->entry[i];
    r.texts[0] = TextOf(info->entry[6]);
    r.texts[1] = TextOf(info->entry[7]);
    r.texts[2] = TextOf(info->entry[9]);
    r.texts[3] = TextOf(info->entry[15]);
    State().about.push_back(r);
    return IDOK;
}

extern "C" void QnWinHelpMFC(DWORD id, UINT command) { State().help.push_back(krlib::HelpCall{id, command}); }

namespace krlib {
const std::vector<AboutRecord>& RecordedAboutBoxes() { return State().about; }
const std::vector<HelpCall>& RecordedHelpCalls() { return State().help; }
void ResetAboutAndHelp() { State() = AboutState{}; }
}  // namespace krlib

extern "C" void KRLIB_GetOsVersionInfo(char* buffer, int size) {
    if (!buffer || size <= 0) return;
    struct utsname u {};
    std::string text = uname(&u) == 0 ? std::string(u.sysname) + " " + u.release + " " + u.machine : "Linux";
    std::snprintf(buffer, static_cast<size_t>(size), "%s", text.c_str());
}
