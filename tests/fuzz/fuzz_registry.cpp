// The file-backed registry: the store read as a file, keys opened and values of every type read.
#include "fuzz_util.h"
#include "plat_win32.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    krfuzz::Environment();
    krfuzz::WriteFile(win32::RegistryStorePath(), data, size);
    // The keys of the store's lines (the text before the first tab) are opened.
    std::vector<std::string> keys = {"Software\\Quarnel", ""};
    const std::string t = krfuzz::Text(data, size);
    for (size_t pos = 0; pos < t.size() && keys.size() < 6;) {
        size_t end = t.find('\n', pos);
        if (end == std::string::npos) end = t.size();
        const std::string line = t.substr(pos, end - pos);
        keys.push_back(line.substr(0, line.find('\t')));
        pos = end + 1;
    }
    for (const std::string& k : keys) {
        HKEY key = nullptr;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, k.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) continue;
        for (const char* name : {"", "Waarde", "Versie"}) {
            BYTE buf[64];
            DWORD type = 0, n = sizeof buf;
            RegQueryValueExA(key, name, nullptr, &type, buf, &n);
            n = 0;
            RegQueryValueExA(key, name, nullptr, &type, nullptr, &n);
        }
        RegCloseKey(key);
    }
    HKEY key = nullptr;
    DWORD disp = 0;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Fuzz", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, &disp) ==
        ERROR_SUCCESS) {
        const DWORD v = 5;
        RegSetValueExA(key, "n", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), sizeof v);
        RegCloseKey(key);
    }
    return 0;
}
