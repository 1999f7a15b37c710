// Helpers of the fuzz targets: the input as text, a scratch file of this process, and the
// environment the libraries expect (resources, a registry store of its own).
#pragma once

#include <unistd.h>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

// The sanitizer runtime is a shared library that the C++ runtime may precede in the load order;
// it is loaded before any library of the system all the same.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() { return "verify_asan_link_order=0:detect_leaks=1"; }

// An invariant of the reader: a finding when it does not hold, with the condition named.
#define KR_FUZZ_EIS(voorwaarde)                                                                     \
    do {                                                                                           \
        if (!(voorwaarde)) {                                                                       \
            std::fprintf(stderr, "invariant broken: %s (%s:%d)\n", #voorwaarde, __FILE__, __LINE__); \
            __builtin_trap();                                                                      \
        }                                                                                          \
    } while (0)

namespace krfuzz {

inline std::string Text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

// The text up to the first NUL, as a C string reader sees it.
inline std::string CText(const uint8_t* data, size_t size) {
    std::string t = Text(data, size);
    return t.substr(0, t.find('\0'));
}

// A folder of this process under the temporary folder, made on first use.
inline const std::string& ScratchFolder() {
    static const std::string folder = [] {
        std::string f = (std::filesystem::temp_directory_path() / ("krfuzz-" + std::to_string(getpid()))).string();
        std::filesystem::create_directories(f);
        return f;
    }();
    return folder;
}

inline std::string ScratchPath(const std::string& name) { return ScratchFolder() + "/" + name; }

// The bytes of a file (empty when it cannot be read).
inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A text of a fixed field ends within the field.
inline bool Terminated(const char* text, size_t capacity) { return std::memchr(text, 0, capacity) != nullptr; }

inline void WriteFile(const std::string& path, const uint8_t* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// Resources from the source tree, and the registry store in the scratch folder.
inline void Environment() {
    setenv("KR_RESOURCES", KR_DEFAULT_RESOURCES, 0);
    setenv("KR_REGISTRY", ScratchPath("registry.txt").c_str(), 1);
}

// Splits the input at its first byte 0xFF (or at half) into two parts.
inline void Split(const uint8_t* data, size_t size, std::string& a, std::string& b) {
    const std::string t = Text(data, size);
    size_t at = t.find('\xFF');
    if (at == std::string::npos) {
        a = t;
        b.clear();
        return;
    }
    a = t.substr(0, at);
    b = t.substr(at + 1);
}

// The keys a `key = value` input gives (blanks trimmed; '#' starts a comment), in lower case but
// with `exact`. With `ini`, a connection file's: each as "[<section>] <key>", as its report names it.
inline std::vector<std::string> GegevenSleutels(const std::string& invoer, bool ini = false, bool exact = false) {
    std::vector<std::string> uit;
    std::string sectie;
    size_t b = 0;
    for (size_t e; b < invoer.size(); b = e + 1) {
        e = invoer.find('\n', b);
        if (e == std::string::npos) e = invoer.size();
        std::string regel = invoer.substr(b, e - b);
        if (!ini) regel = regel.substr(0, regel.find('#'));
        const size_t h = regel.find_first_not_of(" \t");
        if (ini && h != std::string::npos && regel[h] == '[') {
            const size_t s = regel.find(']', h);
            sectie = regel.substr(h, s == std::string::npos ? std::string::npos : s - h + 1);
            continue;
        }
        const size_t is = regel.find('=');
        if (is == std::string::npos) continue;
        std::string k = regel.substr(0, is);
        const size_t kb = k.find_first_not_of(" \t\r"), ke = k.find_last_not_of(" \t\r");
        if (kb == std::string::npos) continue;
        k = k.substr(kb, ke - kb + 1);
        if (ini) k = sectie + " " + k;
        if (!exact)
            for (char& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        uit.push_back(k);
    }
    return uit;
}

// No key the input gives is echoed as a default: every line "<key> = <value> (standaardwaarde)"
// of the report names a key the input leaves out. With `exact`, keys are told by their case too
// (a module's Q_4, a force, is not its q_4).
inline bool GeenGegevenStandaard(const std::string& invoer, const std::string& rapport, bool ini = false,
                                 bool exact = false) {
    const std::vector<std::string> gegeven = GegevenSleutels(invoer, ini, exact);
    const std::string merk = " (standaardwaarde)";
    size_t b = 0;
    for (size_t e; b < rapport.size(); b = e + 1) {
        e = rapport.find('\n', b);
        if (e == std::string::npos) e = rapport.size();
        const std::string regel = rapport.substr(b, e - b);
        if (regel.size() < merk.size() || regel.compare(regel.size() - merk.size(), merk.size(), merk) != 0) continue;
        const size_t is = regel.find(" = ");
        if (is == std::string::npos) continue;
        std::string k = regel.substr(regel.find_first_not_of(' '), is - regel.find_first_not_of(' '));
        if (!exact)
            for (char& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const std::string& g : gegeven)
            if (g == k) return false;
    }
    return true;
}

}  // namespace krfuzz
