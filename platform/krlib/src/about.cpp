/*
 * Records About box and help calls in memory, looks up help ids by topic and describes the
 * operating system. The recorders append to one process-wide state, which the accessors expose and
 * the reset empties. That state also caches the help system's topic table: the first look-up that
 * the host's table cannot answer reads it from disk, and later ones reuse it until the reset.
 */
#include <sys/utsname.h>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include "krlib_state.h"
#include "plat_krlib_about.h"

namespace {
struct AboutState {
    std::vector<krlib::AboutRecord> about;
    std::vector<krlib::HelpCall> help;
    // No value means not read yet; a missing file gives an empty map, which still counts as read.
    std::optional<std::map<std::string, int32_t>> topics;  // the help system's table, once read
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
    return PlatGuard(krlib::kFout, 0, [&]() -> int {
    if (!info) return 0;
    krlib::AboutRecord r{};
    for (int i = 0; i < 18; ++i) r.entry[i] = info->entry[i];
    // Entries count from 1 but the array from 0, so entry 7 is index 6.
    r.texts[0] = TextOf(info->entry[6]);
    r.texts[1] = TextOf(info->entry[7]);
    r.texts[2] = TextOf(info->entry[9]);
    r.texts[3] = TextOf(info->entry[15]);
    State().about.push_back(r);
    return IDOK;
    });
}

extern "C" void QnWinHelpMFC(DWORD id, UINT command) { PlatGuardVoid(krlib::kFout, [&] { State().help.push_back(krlib::HelpCall{id, command}); }); }

namespace {
constexpr size_t kMaxTopic = 63;
constexpr size_t kMaxLine = 256;

// Lines "topic id"; "#" starts a comment. A line that is too long, a topic of 63 characters or more or
// an id that is not a whole number is skipped with a note on the debug output.
std::map<std::string, int32_t> ReadTopics() {
    std::map<std::string, int32_t> topics;
    const std::filesystem::path file = std::filesystem::path(krlib::ResourceRoot()) / "data" / "helponderwerpen.txt";
    std::ifstream in(file);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t a = line.find_first_not_of(" \t");
        if (a == std::string::npos || line[a] == '#') continue;
        char topic[kMaxTopic + 1] = {};
        long long id = 0;
        char rest = 0;
        // A third match means text after the id: "intro 12 x" gives 3 and fails, "intro 12" gives
        // 2. Since %63s stops at 63 characters, a topic of that length may have been cut and is
        // refused.
        const bool ok = line.size() <= kMaxLine &&
                        std::sscanf(line.c_str(), "%63s %lld %c", topic, &id, &rest) == 2 &&
                        std::strlen(topic) < kMaxTopic && id >= INT32_MIN && id <= INT32_MAX;
        if (!ok) {
            OutputDebugStringA((file.string() + ": line " + std::to_string(n) + " skipped\n").c_str());
            continue;
        }
        // emplace keeps the first line of a repeated topic.
        topics.emplace(topic, static_cast<int32_t>(id));
    }
    return topics;
}
}  // namespace

extern "C" int32_t KRLIB_FindHelpId(const char* topic, const KRLIB_HELPITEM* table, uint32_t count) {
    return PlatGuard(krlib::kFout, 0, [&]() -> int32_t {
    if (!topic) return 0;
    // A matching host entry wins even when its id is 0; a null table skips the loop whatever the
    // count.
    for (uint32_t i = 0; table && i < count; ++i)
        if (table[i].topic && std::strcmp(table[i].topic, topic) == 0) return table[i].id;
    if (!State().topics) State().topics = ReadTopics();
    auto it = State().topics->find(topic);
    return it == State().topics->end() ? 0 : it->second;
    });
}

namespace krlib {
const std::vector<AboutRecord>& RecordedAboutBoxes() { return State().about; }
const std::vector<HelpCall>& RecordedHelpCalls() { return State().help; }
void ResetAboutAndHelp() { State() = AboutState{}; }
}  // namespace krlib

extern "C" void KRLIB_GetOsVersionInfo(char* buffer, int size) {
    PlatGuardVoid(krlib::kFout, [&] {
    if (!buffer || size <= 0) return;
    struct utsname u {};
    std::string text = uname(&u) == 0 ? std::string(u.sysname) + " " + u.release + " " + u.machine : "Linux";
    // snprintf cuts the text to size - 1 characters and ends it with a zero.
    std::snprintf(buffer, static_cast<size_t>(size), "%s", text.c_str());
    });
}
