#include <dirent.h>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <list>
#include <map>
#include <memory>
#include <sstream>
#include <string_view>

#include "globalmem_table.h"
#include "kernel.h"
#include "plat_win32.h"
#include "plat_win32_tekens.h"
#include "plat_win32_gdi.h"
#include "plat_win32_menu.h"

namespace fs = std::filesystem;

namespace win32 {
namespace {

struct Resource {
    std::string data;
    HGLOBAL view = 0;
    // The file of a resource folder the data is read from when the resource is first asked for
    // (empty once read, or for a resource set in memory); a text file is read as a text resource.
    std::string file;
    bool text = false;
};

struct Module {
    std::string name;
    std::string path;          // folder of a resource module, file of a shared library
    void* dl = nullptr;        // shared library handle
    std::map<std::string, std::map<std::string, Resource>> resources;  // type -> name -> data
    std::map<UINT, std::string> strings;  // the strings given in memory (SetModuleString)
    std::vector<fs::path> stringFiles;  // the folder's string tables, read at the first LoadStringA
    // The strings of the tables as read: their texts one after another, and per id its piece.
    struct Piece {
        UINT id;
        size_t begin, size;
    };
    std::string tableText;
    std::vector<Piece> table;  // by id
};

std::list<std::unique_ptr<Module>>& Modules() {
    static std::list<std::unique_ptr<Module>> modules;
    return modules;
}

Module* Find(HMODULE h) {
    for (auto& m : Modules())
        if (reinterpret_cast<HMODULE>(m.get()) == h) return m.get();
    return nullptr;
}

std::string Upper(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

bool AllDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A number of digits only that a 32-bit id holds; false for a longer one (twenty digits would
// overflow the number it is read into, or wrap onto another id).
bool Id32(std::string_view digits, UINT& id) {
    if (!AllDigits(digits)) return false;
    unsigned long long v = 0;
    for (char c : digits) {
        v = v * 10 + static_cast<unsigned>(c - '0');
        if (v > 0xFFFFFFFFull) return false;
    }
    id = static_cast<UINT>(v);
    return true;
}

// Resource identifiers compare as Windows compares them: numbers by value, names without case.
// A "#number" beyond 32 bits stays a name, which no numbered resource matches.
std::string KeyOf(LPCSTR id) {
    if (IS_INTRESOURCE(id)) return "#" + std::to_string(reinterpret_cast<ULONG_PTR>(id));
    std::string s(id);
    UINT n = 0;
    if (s.size() > 1 && s[0] == '#' && Id32(s.substr(1), n)) return "#" + std::to_string(n);
    return Upper(s);
}

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::string data;
    if (!in) return data;
    // In blocks: the size known beforehand is only a first guess of a file that may change.
    char block[65536];
    while (in.read(block, sizeof block) || in.gcount() > 0) data.append(block, static_cast<size_t>(in.gcount()));
    return data;
}

// The text with its escapes (\n, \t, \r, \<char>) resolved, added to `out`.
void UnescapeInto(std::string& out, std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const size_t slash = s.find('\\', i);
        if (slash == std::string_view::npos || slash + 1 >= s.size()) {  // a last lone backslash stays
            out.append(s.substr(i));
            break;
        }
        out.append(s.substr(i, slash - i));
        const char c = s[slash + 1];
        out += c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
        i = slash + 2;
    }
}

// Folders of the standard resource types carry their type's name.
std::string FolderTypeKey(const std::string& folder) {
    static const std::map<std::string, int> standard = {{"BITMAP", 2}, {"MENU", 4}, {"DIALOG", 5}, {"STRING", 6}, {"RCDATA", 10}, {"GROUP_ICON", 14}};
    auto it = standard.find(Upper(folder));
    return it != standard.end() ? "#" + std::to_string(it->second) : KeyOf(folder.c_str());
}

// A name in a folder, joined as a path joins them.
std::string Join(const std::string& folder, const std::string& name) {
    return folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
}

// A folder's entries as the directory gives them: name, and whether it is a folder or a file (a
// link or an entry of unknown kind is looked up); "." and ".." left out.
struct Entry {
    std::string name;
    bool folder = false, file = false;
};
std::vector<Entry> List(const std::string& folder) {
    std::vector<Entry> entries;
    DIR* d = ::opendir(folder.c_str());
    if (!d) return entries;
    while (const dirent* e = ::readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        Entry entry{e->d_name};
        if (e->d_type == DT_DIR || e->d_type == DT_REG) {
            entry.folder = e->d_type == DT_DIR, entry.file = e->d_type == DT_REG;
        } else {
            struct stat st{};
            if (::stat(Join(folder, e->d_name).c_str(), &st) == 0)
                entry.folder = S_ISDIR(st.st_mode), entry.file = S_ISREG(st.st_mode);
        }
        entries.push_back(std::move(entry));
    }
    ::closedir(d);
    return entries;
}

// A file name's extension as a path splits it: from the last dot, not a leading one.
std::string_view Extension(std::string_view name) {
    const size_t dot = name.rfind('.');
    return dot != std::string_view::npos && dot > 0 ? name.substr(dot) : std::string_view();
}

// A resource folder's listing: every resource under its type and name, and the string tables.
// Nothing is read yet; a resource is read when it is first asked for, the string tables at the
// first string asked for.
void LoadFolder(Module& m, const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return;
    for (const Entry& typeDir : List(folder.string())) {
        if (!typeDir.folder) continue;
        const std::string& type = typeDir.name;
        const std::string dir = Join(folder.string(), type);
        if (type == "strings") {
            for (const Entry& f : List(dir))
                if (Extension(f.name) == ".tsv") m.stringFiles.push_back(Join(dir, f.name));
            continue;
        }
        std::map<std::string, Resource>& ofType = m.resources[FolderTypeKey(type)];
        for (const Entry& f : List(dir)) {
            if (!f.file) continue;
            std::string_view name(f.name);
            const std::string_view ext = Extension(name);
            const bool text = ext == ".txt";
            if (ext == ".bmp" || text) name.remove_suffix(ext.size());
            UINT id = 0;
            const bool numbered = AllDigits(name);
            if (numbered && !Id32(name, id)) {  // a numbered name beyond 32 bits is refused
                OutputDebugStringA(("resource name refused: " + std::string(name) + "\n").c_str());
                continue;
            }
            Resource& r = ofType[numbered ? "#" + std::to_string(id) : Upper(std::string(name))];
            r.data.clear();
            r.file = Join(dir, f.name);
            r.text = text;
        }
    }
}

// The data of a listed resource, read on the first ask.
void ReadListed(Resource& r) {
    if (r.file.empty()) return;
    std::string data = ReadFile(r.file);
    if (r.text) {
        data = TaalTekstNaarCp1252(data);
        data.push_back('\0');  // text resources are zero-terminated
    }
    r.data = std::move(data);
    r.file.clear();
}

// The folder's string tables, read on the first string asked for into one text with a sorted
// index; of two lines with one id the last read counts. A string the module was given in memory
// (SetModuleString) goes before the tables.
void ReadStringTables(Module& m) {
    if (m.stringFiles.empty()) return;
    std::vector<Module::Piece> pieces;
    std::string texts;
    for (const fs::path& file : m.stringFiles) {
        const std::string text = TaalTekstNaarCp1252(ReadFile(file));
        // Line by line as a stream reads them: a last line without its line end counts too.
        for (size_t begin = 0; begin < text.size();) {
            size_t end = text.find('\n', begin);
            if (end == std::string::npos) end = text.size();
            std::string_view line(text.data() + begin, end - begin);
            begin = end + 1;
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            if (line.empty() || line[0] == '#') continue;
            const size_t tab = line.find('\t');
            UINT id = 0;
            if (tab == std::string_view::npos || !AllDigits(line.substr(0, tab))) continue;
            if (!Id32(line.substr(0, tab), id)) {  // an id beyond 32 bits is refused, not wrapped
                OutputDebugStringA(("string id refused: " + std::string(line.substr(0, tab)) + "\n").c_str());
                continue;
            }
            const size_t at = texts.size();
            UnescapeInto(texts, line.substr(tab + 1));
            pieces.push_back({id, at, texts.size() - at});
        }
    }
    m.stringFiles.clear();
    // By id in the order read, then the last of each id kept.
    std::stable_sort(pieces.begin(), pieces.end(), [](const Module::Piece& a, const Module::Piece& b) { return a.id < b.id; });
    size_t kept = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (kept > 0 && pieces[kept - 1].id == pieces[i].id) pieces[kept - 1] = pieces[i];
        else pieces[kept++] = pieces[i];
    }
    pieces.resize(kept);
    m.tableText = std::move(texts);
    m.table = std::move(pieces);
}

// The text of a string: the one given in memory, else the table's; false for neither.
bool FindString(const Module& m, UINT id, std::string_view& text) {
    if (auto it = m.strings.find(id); it != m.strings.end()) {
        text = it->second;
        return true;
    }
    auto it = std::lower_bound(m.table.begin(), m.table.end(), id, [](const Module::Piece& p, UINT v) { return p.id < v; });
    if (it == m.table.end() || it->id != id) return false;
    text = std::string_view(m.tableText).substr(it->begin, it->size);
    return true;
}

std::string OwnLibraryFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&OwnLibraryFolder), &info) && info.dli_fname)
        return fs::path(info.dli_fname).parent_path().string();
    return ".";
}

}  // namespace

HMODULE CreateResourceModule(const std::string& name, const std::string& folder) {
    auto m = std::make_unique<Module>();
    m->name = name;
    m->path = folder;
    LoadFolder(*m, folder);
    HMODULE h = reinterpret_cast<HMODULE>(m.get());
    Modules().push_back(std::move(m));
    return h;
}

void SetModuleResource(HMODULE module, LPCSTR type, LPCSTR name, const std::string& data) {
    Module* m = Find(module);
    if (!m) return;
    Resource& r = m->resources[KeyOf(type)][KeyOf(name)];
    if (r.view) GlobalFree(r.view);
    r.view = 0;
    r.data = data;
    r.file.clear();
}

void SetModuleString(HMODULE module, UINT id, const std::string& text) {
    if (Module* m = Find(module)) m->strings[id] = text;
}

std::string ModuleName(HMODULE module) {
    Module* m = Find(module);
    return m ? m->name : std::string();
}

HMODULE ModuleOfAddress(const void* address) {
    Dl_info info{};
    if (!dladdr(address, &info) || !info.dli_fname) return nullptr;
    std::string path = info.dli_fname;
    for (auto& m : Modules())
        if (m->path == path && !m->dl) return reinterpret_cast<HMODULE>(m.get());
    auto m = std::make_unique<Module>();
    m->name = fs::path(path).stem().string();
    if (m->name.rfind("lib", 0) == 0) m->name = m->name.substr(3);
    m->path = path;
    HMODULE h = reinterpret_cast<HMODULE>(m.get());
    Modules().push_back(std::move(m));
    return h;
}

}  // namespace win32

using win32::Module;

HMODULE WINAPI LoadLibraryA(LPCSTR file) {
    if (!file) return nullptr;
    fs::path p(file);
    std::string stem = p.stem().string();
    std::vector<std::string> candidates;
    if (p.has_parent_path()) candidates.push_back(p.string());
    std::string lower = stem;
    for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // "KRSTL.dll" is found as libkrstl.so beside the libraries of this build.
    std::string so = lower.rfind("lib", 0) == 0 ? lower + ".so" : "lib" + lower + ".so";
    candidates.push_back((fs::path(win32::OwnLibraryFolder()) / so).string());
    candidates.push_back(so);
    for (auto& c : candidates) {
        void* dl = dlopen(c.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!dl) continue;
        auto m = std::make_unique<Module>();
        m->name = stem;
        m->path = c;
        m->dl = dl;
        HMODULE h = reinterpret_cast<HMODULE>(m.get());
        win32::Modules().push_back(std::move(m));
        return h;
    }
    SetLastError(ERROR_FILE_NOT_FOUND);
    return nullptr;
}

BOOL WINAPI FreeLibrary(HMODULE module) {
    auto& mods = win32::Modules();
    auto it = std::find_if(mods.begin(), mods.end(),
                           [&](const std::unique_ptr<Module>& m) { return reinterpret_cast<HMODULE>(m.get()) == module; });
    if (it == mods.end()) return FALSE;
    for (auto& type : (*it)->resources)
        for (auto& r : type.second)
            if (r.second.view) GlobalFree(r.second.view);
    if ((*it)->dl) dlclose((*it)->dl);
    mods.erase(it);
    return TRUE;
}

void* WINAPI GetProcAddress(HMODULE module, LPCSTR name) {
    Module* m = win32::Find(module);
    if (!m || !m->dl || !name) return nullptr;
    return dlsym(m->dl, name);
}

HMODULE WINAPI GetModuleHandleA(LPCSTR name) {
    for (auto& m : win32::Modules()) {
        if (!name) return nullptr;
        if (win32::Upper(m->name) == win32::Upper(fs::path(name).stem().string()))
            return reinterpret_cast<HMODULE>(m.get());
    }
    return nullptr;
}

DWORD WINAPI GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size) {
    std::string path;
    if (!module) {
        std::error_code ec;
        path = fs::read_symlink("/proc/self/exe", ec).string();
    } else if (Module* m = win32::Find(module)) {
        path = m->path;
    }
    if (!buffer || size == 0) return 0;
    size_t n = std::min<size_t>(path.size(), size - 1);
    std::memcpy(buffer, path.data(), n);
    buffer[n] = '\0';
    return static_cast<DWORD>(n);
}

HRSRC WINAPI FindResourceA(HMODULE module, LPCSTR name, LPCSTR type) {
    Module* m = win32::Find(module);
    if (!m || !name || !type) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    auto t = m->resources.find(win32::KeyOf(type));
    if (t == m->resources.end()) {
        SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
        return nullptr;
    }
    auto r = t->second.find(win32::KeyOf(name));
    if (r == t->second.end()) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    win32::ReadListed(r->second);
    return reinterpret_cast<HRSRC>(&r->second);
}

HGLOBAL WINAPI LoadResource(HMODULE, HRSRC resource) {
    if (!resource) return 0;
    auto* r = reinterpret_cast<win32::Resource*>(resource);
    if (!r->view) r->view = win32::HandleForView(r->data.data(), r->data.size());
    return r->view;
}

LPVOID WINAPI LockResource(HGLOBAL loaded) { return loaded ? GlobalLock(loaded) : nullptr; }

DWORD WINAPI SizeofResource(HMODULE, HRSRC resource) {
    return resource ? static_cast<DWORD>(reinterpret_cast<win32::Resource*>(resource)->data.size()) : 0;
}

BOOL WINAPI FreeResource(HGLOBAL) { return FALSE; }

int WINAPI LoadStringA(HINSTANCE module, UINT id, LPSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    buffer[0] = '\0';
    Module* m = win32::Find(module);
    if (!m) return 0;
    win32::ReadStringTables(*m);
    std::string_view text;
    if (!win32::FindString(*m, id, text)) return 0;
    size_t n = std::min<size_t>(text.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

namespace win32 {
void ResetForTests() {
    ResetMessageBoxes();
    ResetWindows();
    ResetInput();
    ResetGlobalMemory();
    ResetSystem();
    ResetFolderPickers();
    ResetMenus();
    ResetDrawing();
    ClearDebugOutput();
    SetLastError(0);
}
}  // namespace win32
