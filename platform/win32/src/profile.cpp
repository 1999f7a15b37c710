#include "plat_win32_profile.h"

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
    return s.substr(b, e - b);
}

bool Gelijk(const std::string& a, const char* b) { return b && strcasecmp(a.c_str(), b) == 0; }

std::vector<std::string> Regels(const std::string& pad) {
    std::vector<std::string> r;
    std::ifstream in(pad, std::ios::binary);
    std::string regel;
    while (std::getline(in, regel)) r.push_back(regel);
    return r;
}

// The section name of a "[name]" line; false for other lines.
bool Sectie(const std::string& regel, std::string* naam) {
    const std::string t = Trim(regel);
    if (t.size() < 2 || t.front() != '[' || t.back() != ']') return false;
    *naam = Trim(t.substr(1, t.size() - 2));
    return true;
}

bool Sleutel(const std::string& regel, std::string* sleutel, std::string* waarde) {
    const size_t is = regel.find('=');
    if (is == std::string::npos) return false;
    *sleutel = Trim(regel.substr(0, is));
    *waarde = Trim(regel.substr(is + 1));
    return true;
}

}  // namespace

DWORD WINAPI GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size,
                                      LPCSTR file) {
    if (!buffer || size == 0) return 0;
    std::string gevonden = defaultValue ? defaultValue : "";
    if (file && section && key) {
        bool binnen = false;
        for (const std::string& regel : Regels(win32::HostPath(file))) {
            std::string naam, sleutel, waarde;
            if (Sectie(regel, &naam)) {
                binnen = Gelijk(naam, section);
            } else if (binnen && Sleutel(regel, &sleutel, &waarde) && Gelijk(sleutel, key)) {
                gevonden = waarde;
                break;
            }
        }
    }
    const size_t n = gevonden.size() < size - 1 ? gevonden.size() : size - 1;
    std::memcpy(buffer, gevonden.data(), n);
    buffer[n] = '\0';
    return static_cast<DWORD>(n);
}

BOOL WINAPI WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file) {
    if (!file || !section || !key) return FALSE;
    const std::string pad = win32::HostPath(file);
    std::vector<std::string> regels = Regels(pad);
    const std::string nieuw = std::string(key) + "=" + (value ? value : "");
    bool binnen = false, gezet = false;
    size_t einde = std::string::npos;  // the line after the section's last line
    for (size_t i = 0; i < regels.size() && !gezet; ++i) {
        std::string naam, sleutel, waarde;
        if (Sectie(regels[i], &naam)) {
            if (binnen) break;
            binnen = Gelijk(naam, section);
            if (binnen) einde = i + 1;
        } else if (binnen) {
            if (Sleutel(regels[i], &sleutel, &waarde) && Gelijk(sleutel, key)) {
                regels[i] = nieuw;
                gezet = true;
            } else if (!Trim(regels[i]).empty()) {
                einde = i + 1;
            }
        }
    }
    if (!gezet) {
        if (einde == std::string::npos) {
            regels.push_back("[" + std::string(section) + "]");
            regels.push_back(nieuw);
        } else {
            regels.insert(regels.begin() + static_cast<std::ptrdiff_t>(einde), nieuw);
        }
    }
    std::ofstream uit(pad, std::ios::binary | std::ios::trunc);
    if (!uit) return FALSE;
    for (const std::string& r : regels) uit << r << "\r\n";
    return uit.good() ? TRUE : FALSE;
}

DWORD WINAPI GetPrivateProfileSectionA(LPCSTR section, LPSTR buffer, DWORD size, LPCSTR file) {
    if (!buffer || size == 0) return 0;
    buffer[0] = '\0';
    if (size == 1 || !file || !section) return 0;
    buffer[1] = '\0';
    DWORD n = 0;
    bool binnen = false, vol = false;
    for (const std::string& regel : Regels(win32::HostPath(file))) {
        std::string naam;
        if (Sectie(regel, &naam)) {
            if (binnen) break;
            binnen = Gelijk(naam, section);
            continue;
        }
        if (!binnen) continue;
        const std::string t = Trim(regel);
        if (t.empty() || t[0] == ';') continue;
        // An entry and its zero must leave room for the closing zero.
        if (n + t.size() + 2 > size) {
            vol = true;
            break;
        }
        std::memcpy(buffer + n, t.data(), t.size());
        n += static_cast<DWORD>(t.size());
        buffer[n++] = '\0';
    }
    buffer[n] = '\0';
    return vol ? size - 2 : n;
}
