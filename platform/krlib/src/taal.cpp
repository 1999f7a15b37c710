/*
 * Serves translated texts from "QN-TEKST" resources in a language module. KRLIB_SetTaal stores a
 * language, KRLIB_OpenTaalDll opens the matching folder and makes it current, and the getters
 * parse a group on first use and cache it per module. Most returned pointers lead into that cache,
 * so closing the module ends them; GetResTeksten hands out copies with their own handle instead.
 */
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "krlib_state.h"
#include "plat_krlib.h"

namespace fs = std::filesystem;

#ifndef KR_DEFAULT_RESOURCES
#define KR_DEFAULT_RESOURCES "resources"
#endif

namespace krlib {
namespace {

// In a numbered group byNumber leads from an item's number to its index in items, so numbers may
// have gaps. Otherwise the index itself is the number and byNumber is not consulted.
struct Group {
    bool numbered = false;
    std::vector<std::string> items;
    std::map<int, size_t> byNumber;
};

struct LanguageState {
    int language = 0;
    HMODULE open = nullptr;
    // Owns the texts the getters point to; erasing an entry ends those pointers.
    std::map<std::pair<HMODULE, std::string>, std::unique_ptr<Group>> groups;
};

LanguageState& State() {
    static LanguageState state;
    return state;
}

const char* Folder(int language) {
    switch (language) {
        case 4: return "de";
        case 5: return "en";
        case 2: return "fr";
        default: return "nl";
    }
}

// Makes lookups ignore case: "Menu" and "MENU" share one entry. An integer resource such as 12
// becomes "#12", and must be recognised first because it is no readable pointer.
std::string GroupKey(const char* group) {
    if (IS_INTRESOURCE(group)) return "#" + std::to_string(reinterpret_cast<ULONG_PTR>(group));
    std::string s(group);
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The item's number and text; false when it has no number in front. A number beyond the range
// of an int sets tooLarge (it would overflow the number it is read into).
bool LeadingNumber(const std::string& item, int& number, std::string& text, bool& tooLarge) {
    tooLarge = false;
    size_t i = 0;
    while (i < item.size() && item[i] == ' ') ++i;
    const bool negative = i < item.size() && item[i] == '-';
    if (i < item.size() && (item[i] == '-' || item[i] == '+')) ++i;
    size_t digits = i;
    long long v = 0;
    while (i < item.size() && item[i] >= '0' && item[i] <= '9') {
        // Stops adding once v passes INT_MAX, so a long row of digits cannot overflow v either,
        // while the loop still runs on to the separator.
        if (v <= INT_MAX) v = v * 10 + (item[i] - '0');
        ++i;
    }
    // "12;Open" gives 12 and "Open"; "12 ;Open" and ";Open" count as unnumbered.
    if (i == digits || i >= item.size() || item[i] != ';') return false;
    // The negative side reaches one further: -2147483648 fits an int, 2147483648 does not. When
    // too large, number and text are left untouched.
    if (v > (negative ? -static_cast<long long>(INT_MIN) : static_cast<long long>(INT_MAX))) {
        tooLarge = true;
        return true;
    }
    number = static_cast<int>(negative ? -v : v);
    text = item.substr(i + 1);
    return true;
}

// item is a position in the list, not the number in front of the text; LoadResTekst passes -1
// because it has no list.
void Refused(const char* group, int item) {
    std::string text = "KRLIB: text " + std::to_string(item) + " of " + GroupKey(group) +
                       " refused: malformed or %n printf conversion\n";
    OutputDebugStringA(text.c_str());
}

// A group's items: the non-empty lines of its resource text.
Group* Load(HMODULE module, const char* group) {
    if (!module || !group) return nullptr;
    auto& s = State();
    auto key = std::make_pair(module, GroupKey(group));
    auto it = s.groups.find(key);
    // Only groups that were found are cached; a missing resource is searched for again on each
    // call.
    if (it != s.groups.end()) return it->second.get();
    HRSRC res = FindResourceA(module, group, "QN-TEKST");
    if (!res) return nullptr;
    const char* data = static_cast<const char*>(LockResource(LoadResource(module, res)));
    DWORD size = SizeofResource(module, res);
    std::string text(data, size);
    // Resource data has a size rather than a terminator; text stops at the first zero byte, or
    // runs to the full size if there is none.
    text = text.substr(0, text.find('\0'));
    auto g = std::make_unique<Group>();
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Blank lines take no position, so they do not shift the items after them.
        if (!line.empty()) g->items.push_back(line);
        pos = end + 1;
    }
    // Numbering is all or nothing: one item without a number makes the whole group go by position,
    // with every prefix left in its text.
    g->numbered = !g->items.empty();
    std::vector<std::string> texts;
    for (size_t i = 0; i < g->items.size() && g->numbered; ++i) {
        int number = 0;
        std::string t;
        bool tooLarge = false;
        if (!LeadingNumber(g->items[i], number, t, tooLarge)) {
            g->numbered = false;
            break;
        }
        if (tooLarge) {  // an item whose number no int holds is refused, not wrapped onto another
            Refused(group, static_cast<int>(i));
            continue;
        }
        // "10;Yes" and "20;No" give 10 -> 0 and 20 -> 1. With a duplicate number the later text
        // wins the lookup, though both stay in the list and in its count.
        g->byNumber[number] = texts.size();
        texts.push_back(t);
    }
    // Waits until the loop has finished, so a group that turns out unnumbered keeps its original
    // lines.
    if (g->numbered) g->items = texts;
    for (size_t i = 0; i < g->items.size(); ++i) {
        if (IsSafeFormatText(g->items[i].c_str())) continue;
        Refused(group, static_cast<int>(i));
        // Emptied rather than removed, since removal would shift later positions and break the
        // indexes in byNumber.
        g->items[i].clear();
    }
    // Taken before the move, which leaves g null; the Group itself stays at the same address.
    Group* out = g.get();
    s.groups[key] = std::move(g);
    return out;
}

// Null means no such item, while a refused text is found but empty. For the group "10;Yes", n = 10
// finds "Yes" and n = 0 finds nothing.
const std::string* Item(HMODULE module, const char* group, int n) {
    Group* g = Load(module, group);
    if (!g) return nullptr;
    if (g->numbered) {
        auto it = g->byNumber.find(n);
        return it == g->byNumber.end() ? nullptr : &g->items[it->second];
    }
    if (n < 0 || static_cast<size_t>(n) >= g->items.size()) return nullptr;
    return &g->items[static_cast<size_t>(n)];
}

// Owns copies of the texts, so they outlive the module until FreeResTeksten.
struct TextsHandle {
    std::vector<std::string> texts;
};

}  // namespace

std::string ResourceRoot() {
    const char* env = std::getenv("KR_RESOURCES");
    return env && *env ? env : KR_DEFAULT_RESOURCES;
}

void ResetLanguage() {
    auto& s = State();
    // Closes before clearing, so the open module is also taken out of the resource search. The
    // clear then drops groups of other modules.
    if (s.open) KRLIB_CloseTaalDll(s.open);
    s.groups.clear();
    s.language = 0;
}

}  // namespace krlib

// Only stores the code; texts change at the next KRLIB_OpenTaalDll.
void KRLIB_SetTaal(int language, HINSTANCE) { PlatGuardVoid(krlib::kFout, [&] { krlib::State().language = language; }); }
int KRLIB_GetTaal() { return PlatGuard(krlib::kFout, 0, [&]() -> int { return krlib::State().language; }); }

HMODULE KRLIB_OpenTaalDll() {
    return PlatGuard(krlib::kFout, nullptr, [&]() -> HMODULE {
    auto& s = krlib::State();
    fs::path root = fs::path(krlib::ResourceRoot()) / "taal";
    fs::path folder = root / krlib::Folder(s.language);
    std::error_code ec;
    // A language without a folder falls back to "nl", the folder Folder also gives for unknown
    // codes.
    if (!fs::is_directory(folder, ec)) folder = root / "nl";
    HMODULE m = win32::CreateResourceModule("taal", folder.string());
    // Must precede the assignment below: closing needs the old handle and sets s.open to null.
    if (s.open) KRLIB_CloseTaalDll(s.open);
    s.open = m;
    KrMbx_SetCurrentTxtLib(m);
    AfxAddResourceSearchModule(m);
    return m;
    });
}

void KRLIB_CloseTaalDll(HMODULE module) {
    PlatGuardVoid(krlib::kFout, [&] {
    if (!module) return;
    auto& s = krlib::State();
    // Cached groups are keyed by the handle, so they must go before it is freed; a later module
    // given the same value would otherwise get the old texts.
    for (auto it = s.groups.begin(); it != s.groups.end();)
        it = it->first.first == module ? s.groups.erase(it) : std::next(it);
    if (KRLIB_GetTxtLib() == module) KrMbx_SetCurrentTxtLib(nullptr);
    if (AfxGetResourceHandle() == module) AfxSetResourceHandle(nullptr);
    AfxRemoveResourceSearchModule(module);
    if (s.open == module) s.open = nullptr;
    FreeLibrary(module);
    });
}

// A missing item gives an empty string here, where KRLIB_GetResTekst gives null so that callers
// can tell the difference.
const char* GetResTekst(HMODULE module, const char* group, int n) {
    return PlatGuard(krlib::kFout, nullptr, [&]() -> const char* {
    const std::string* t = krlib::Item(module, group, n);
    return t ? t->c_str() : "";
    });
}

const char* KRLIB_GetResTekst(HMODULE module, const char* group, int n) {
    return PlatGuard(krlib::kFout, nullptr, [&]() -> const char* {
    const std::string* t = krlib::Item(module, group, n);
    return t ? t->c_str() : nullptr;
    });
}

// Counts list entries, including duplicates and emptied texts: numbers 10 and 20 give 2, so in a
// numbered group this is no upper limit for n.
int GetResTekstAantal(HMODULE module, const char* group) {
    return PlatGuard(krlib::kFout, 0, [&]() -> int {
    auto* g = krlib::Load(module, group);
    return g ? static_cast<int>(g->items.size()) : 0;
    });
}

int GetResTeksten(HMODULE module, const char* group, const char** texts, int capacity, void** handle) {
    return PlatGuard(krlib::kFout, 0, [&]() -> int {
    if (handle) *handle = nullptr;
    auto* g = krlib::Load(module, group);
    if (!g || !texts || capacity <= 0) return 0;
    auto h = new krlib::TextsHandle;
    // Fills at most capacity entries, in resource order even for a numbered group: five items and
    // capacity 3 give the first three.
    int n = static_cast<int>(std::min<size_t>(g->items.size(), static_cast<size_t>(capacity)));
    h->texts.assign(g->items.begin(), g->items.begin() + n);
    for (int i = 0; i < n; ++i) texts[i] = h->texts[static_cast<size_t>(i)].c_str();
    if (handle)
        *handle = h;
    else
        delete h;  // without a handle the caller could never free them
    return handle ? n : 0;
    });
}

void FreeResTeksten(void* handle) { PlatGuardVoid(krlib::kFout, [&] { delete static_cast<krlib::TextsHandle*>(handle); }); }

// Finds markers such as "[2]" and stores the position just after each one. The texts "[0]", "A",
// "[2]", "B" with max 3 give index 1, -1, 3 and return 2.
int KRLIB_GetResSubRubrieken(const char* const* texts, int count, int* index, int max) {
    return PlatGuard(krlib::kFout, 0, [&]() -> int {
    if (!index || max <= 0) return 0;
    max = std::min(max, KRLIB_MAX_SUBRUBRIEKEN);
    for (int s = 0; s < max; ++s) index[s] = -1;
    int gevonden = 0;
    for (int i = 0; texts && i < count; ++i) {
        const char* t = texts[i];
        if (!t || t[0] != '[') continue;
        char* eind = nullptr;
        const long s = std::strtol(t + 1, &eind, 10);
        // The marker must fill the whole text, so "[2] B" is ordinary text, as is a number outside
        // the index.
        if (eind == t + 1 || *eind != ']' || eind[1] != '\0' || s < 0 || s >= max) continue;
        // A repeated marker is counted once, and its last position is the one kept.
        if (index[s] < 0) ++gevonden;
        index[s] = i + 1;
    }
    return gevonden;
    });
}

// Turns section s and offset i into a position, or -1 when the section is absent. It does not know
// where a section ends, nor the array's length: index must really hold entry s.
int KRLIB_GSR(const int* index, int s, int i) noexcept {
    if (!index || s < 0 || s >= KRLIB_MAX_SUBRUBRIEKEN || index[s] < 0 || i < 0) return -1;
    return index[s] + i;
}

int KRLIB_GetResSubRubrieken_CQnRct(HMODULE module, const char* group, int* index, int max) {
    try {
        if (!index || max <= 0) return 0;
        const krlib::Group* g = krlib::Load(module, group);
        const size_t n = g ? g->items.size() : 0;
        std::vector<const char*> texts(n);
        // These pointers are borrowed from the cached group and needed only during the call below.
        // A missing group leaves the list empty, so every index entry becomes -1.
        for (size_t i = 0; i < n; ++i) texts[i] = g->items[i].c_str();
        const int count = static_cast<int>(std::min<size_t>(n, INT_MAX));
        return KRLIB_GetResSubRubrieken(texts.data(), count, index, max);
    } catch (...) {
        return 0;
    }
}

const char* LoadResTekst(HMODULE module, const char* name, HGLOBAL* handle) {
    return PlatGuard(krlib::kFout, nullptr, [&]() -> const char* {
    if (handle) *handle = 0;
    if (!module || !name) return nullptr;
    HRSRC res = FindResourceA(module, name, "QN-TEKST");
    if (!res) return nullptr;
    HGLOBAL loaded = LoadResource(module, res);
    const char* data = static_cast<const char*>(LockResource(loaded));
    if (!data) return nullptr;
    if (handle) *handle = loaded;
    std::string text(data, SizeofResource(module, res));
    text = text.substr(0, text.find('\0'));
    if (!krlib::IsSafeFormatText(text.c_str())) {
        krlib::Refused(name, -1);
        return nullptr;
    }
    // Kept with the module's groups, so that the text lives while the module is open.
    auto& s = krlib::State();
    // The prefix keeps this whole, unsplit text apart from the parsed group of the same name.
    // Loading the same name again replaces the entry and ends the earlier pointer.
    auto key = std::make_pair(module, "LOAD:" + krlib::GroupKey(name));
    auto g = std::make_unique<krlib::Group>();
    g->items.push_back(text);
    const char* out = g->items[0].c_str();
    s.groups[key] = std::move(g);
    return out;
    });
}
