#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "kernel.h"

namespace fs = std::filesystem;

struct HKEY__ {
    std::string path;  // full key name, root included
    REGSAM access = 0;
};

namespace win32 {
namespace {

// One line of the store: a key alone, or a value of a key.
struct Entry {
    std::string key;
    bool hasValue = false;
    std::string name;
    DWORD type = REG_NONE;
    std::string data;
};

std::set<HKEY>& OpenKeys() {
    static std::set<HKEY> keys;
    return keys;
}

std::string Lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string RootName(HKEY root) {
    if (root == HKEY_CLASSES_ROOT) return "HKEY_CLASSES_ROOT";
    if (root == HKEY_CURRENT_USER) return "HKEY_CURRENT_USER";
    if (root == HKEY_LOCAL_MACHINE) return "HKEY_LOCAL_MACHINE";
    if (root == HKEY_USERS) return "HKEY_USERS";
    return std::string();
}

// The full name of a key below an open key or a root; empty for an unknown key.
std::string FullName(HKEY root, const char* subKey) {
    std::string base = RootName(root);
    if (base.empty()) {
        if (!OpenKeys().count(root)) return std::string();
        base = root->path;
    }
    std::string sub = subKey ? subKey : "";
    while (!sub.empty() && sub.front() == '\\') sub.erase(0, 1);
    while (!sub.empty() && sub.back() == '\\') sub.pop_back();
    return sub.empty() ? base : base + "\\" + sub;
}

std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\\') out += "\\\\";
        else if (c == '\t') out += "\\t";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    return out;
}

std::string Unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            char c = s[++i];
            out += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
        } else {
            out += s[i];
        }
    }
    return out;
}

bool IsText(DWORD type) { return type == REG_SZ || type == REG_EXPAND_SZ; }

std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

std::string Unhex(const std::string& text) {
    std::string out;
    for (size_t i = 0; i + 1 < text.size(); i += 2) out += static_cast<char>(std::stoi(text.substr(i, 2), nullptr, 16));
    return out;
}

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    return fields;
}

std::vector<Entry> Load() {
    std::vector<Entry> entries;
    std::ifstream in(RegistryStorePath(), std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        line = Utf8ToCp1252(line);
        auto f = Fields(line);
        Entry e;
        e.key = Unescape(f[0]);
        if (f.size() >= 4) {
            e.hasValue = true;
            e.name = Unescape(f[1]);
            e.type = static_cast<DWORD>(std::strtoul(f[2].c_str(), nullptr, 10));
            try {
                e.data = IsText(e.type) ? Unescape(f[3]) : Unhex(f[3]);
            } catch (...) {
                continue;  // a damaged line is passed over
            }
        }
        entries.push_back(e);
    }
    return entries;
}

bool Save(const std::vector<Entry>& entries) {
    std::string path = RegistryStorePath();
    std::error_code ec;
    fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    std::ostringstream out;
    out << "# Registry store: key, or key<TAB>value name<TAB>type<TAB>data\n";
    for (const auto& e : entries) {
        std::string line = Escape(e.key);
        if (e.hasValue)
            line += "\t" + Escape(e.name) + "\t" + std::to_string(e.type) + "\t" + (IsText(e.type) ? Escape(e.data) : Hex(e.data));
        out << Cp1252ToUtf8(line) << "\n";
    }
    std::string tmp = path + ".new";
    {
        std::ofstream file(tmp, std::ios::binary | std::ios::trunc);
        if (!file) return false;
        std::string text = out.str();
        file.write(text.data(), static_cast<std::streamsize>(text.size()));
        if (!file) return false;
    }
    fs::rename(tmp, path, ec);
    if (ec) fs::remove(tmp, ec);
    return !ec;
}

// Changes of the store are made under a lock shared by all processes.
class StoreLock {
public:
    StoreLock() {
        std::string path = RegistryStorePath() + ".lock";
        std::error_code ec;
        fs::path parent = fs::path(path).parent_path();
        if (!parent.empty()) fs::create_directories(parent, ec);
        fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ >= 0) ::flock(fd_, LOCK_EX);
    }
    ~StoreLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

private:
    int fd_ = -1;
};

bool KeyExists(const std::vector<Entry>& entries, const std::string& key) {
    std::string k = Lower(key);
    for (const auto& e : entries) {
        std::string ek = Lower(e.key);
        if (ek == k || (ek.size() > k.size() && ek.compare(0, k.size(), k) == 0 && ek[k.size()] == '\\')) return true;
    }
    return false;
}

HKEY NewKey(const std::string& path, REGSAM access) {
    HKEY key = new HKEY__{path, access};
    OpenKeys().insert(key);
    return key;
}

bool ValidKey(HKEY key) { return key && OpenKeys().count(key); }

}  // namespace

std::string RegistryStorePath() {
    const char* env = std::getenv("KR_REGISTRY");
    if (env && *env) return env;
    return AppDataFolder() + "/quarnel-registry.txt";
}

}  // namespace win32

LONG WINAPI RegOpenKeyExA(HKEY root, LPCSTR subKey, DWORD, REGSAM access, HKEY* result) {
    if (!result) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    std::string path = win32::FullName(root, subKey);
    if (path.empty()) return ERROR_INVALID_HANDLE;
    bool isRoot = win32::RootName(root) == path;
    if (!isRoot && !win32::KeyExists(win32::Load(), path)) return ERROR_FILE_NOT_FOUND;
    *result = win32::NewKey(path, access);
    return ERROR_SUCCESS;
}

LONG WINAPI RegCreateKeyExA(HKEY root, LPCSTR subKey, DWORD, LPSTR, DWORD, REGSAM access, void*, HKEY* result,
                            DWORD* disposition) {
    if (!result) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    std::string path = win32::FullName(root, subKey);
    if (path.empty()) return ERROR_INVALID_HANDLE;
    win32::StoreLock lock;
    auto entries = win32::Load();
    bool exists = win32::RootName(root) == path || win32::KeyExists(entries, path);
    if (!exists) {
        win32::Entry e;
        e.key = path;
        entries.push_back(e);
        if (!win32::Save(entries)) return ERROR_ACCESS_DENIED;
    }
    if (disposition) *disposition = exists ? REG_OPENED_EXISTING_KEY : REG_CREATED_NEW_KEY;
    *result = win32::NewKey(path, access);
    return ERROR_SUCCESS;
}

LONG WINAPI RegQueryValueExA(HKEY key, LPCSTR name, DWORD*, DWORD* type, BYTE* data, DWORD* size) {
    if (!win32::ValidKey(key)) return ERROR_INVALID_HANDLE;
    if (!(key->access & KEY_QUERY_VALUE)) return ERROR_ACCESS_DENIED;
    if (data && !size) return ERROR_INVALID_PARAMETER;
    std::string k = win32::Lower(key->path), n = win32::Lower(name ? name : "");
    for (const auto& e : win32::Load()) {
        if (!e.hasValue || win32::Lower(e.key) != k || win32::Lower(e.name) != n) continue;
        std::string bytes = e.data;
        if (win32::IsText(e.type)) bytes.push_back('\0');
        if (type) *type = e.type;
        DWORD needed = static_cast<DWORD>(bytes.size());
        if (!size) return ERROR_SUCCESS;
        if (!data) {
            *size = needed;
            return ERROR_SUCCESS;
        }
        if (*size < needed) {
            *size = needed;
            return ERROR_MORE_DATA;
        }
        std::memcpy(data, bytes.data(), needed);
        *size = needed;
        return ERROR_SUCCESS;
    }
    return ERROR_FILE_NOT_FOUND;
}

LONG WINAPI RegSetValueExA(HKEY key, LPCSTR name, DWORD, DWORD type, const BYTE* data, DWORD size) {
    if (!win32::ValidKey(key)) return ERROR_INVALID_HANDLE;
    if (!(key->access & KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;
    if (!data && size) return ERROR_INVALID_PARAMETER;
    std::string bytes(reinterpret_cast<const char*>(data ? data : reinterpret_cast<const BYTE*>("")), size);
    if (win32::IsText(type)) bytes = bytes.substr(0, bytes.find('\0'));
    win32::StoreLock lock;
    auto entries = win32::Load();
    std::string k = win32::Lower(key->path), n = win32::Lower(name ? name : "");
    bool done = false;
    for (auto& e : entries) {
        if (e.hasValue && win32::Lower(e.key) == k && win32::Lower(e.name) == n) {
            e.type = type;
            e.data = bytes;
            done = true;
            break;
        }
    }
    if (!done) {
        win32::Entry e;
        e.key = key->path;
        e.hasValue = true;
        e.name = name ? name : "";
        e.type = type;
        e.data = bytes;
        entries.push_back(e);
    }
    return win32::Save(entries) ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

LONG WINAPI RegDeleteValueA(HKEY key, LPCSTR name) {
    if (!win32::ValidKey(key)) return ERROR_INVALID_HANDLE;
    if (!(key->access & KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;
    win32::StoreLock lock;
    auto entries = win32::Load();
    std::string k = win32::Lower(key->path), n = win32::Lower(name ? name : "");
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it->hasValue && win32::Lower(it->key) == k && win32::Lower(it->name) == n) {
            entries.erase(it);
            return win32::Save(entries) ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
        }
    }
    return ERROR_FILE_NOT_FOUND;
}

LONG WINAPI RegCloseKey(HKEY key) {
    if (!win32::RootName(key).empty()) return ERROR_SUCCESS;
    if (!win32::ValidKey(key)) return ERROR_INVALID_HANDLE;
    win32::OpenKeys().erase(key);
    delete key;
    return ERROR_SUCCESS;
}
