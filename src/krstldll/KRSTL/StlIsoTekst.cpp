#include "StlIsoTekst.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <limits>
#include <cstdlib>
#include <filesystem>

#include "StlIsoBestand.h"
#include "plat_win32.h"

namespace fs = std::filesystem;

namespace isotekst {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
std::string ZonderStaart(std::string t) {
    while (!t.empty() && IsBlank(t.back())) t.pop_back();
    return t;
}
}  // namespace

bool LeesRegel(std::FILE* f, std::string& regel, size_t grootte) {
    regel.clear();
    if (!f) return false;
    int c = std::fgetc(f);
    if (c == EOF) return false;
    for (; c != EOF && c != '\n'; c = std::fgetc(f))
        if (regel.size() + 1 < grootte) regel += static_cast<char>(c);
    return true;
}

bool StrToInt(const std::string& tekst, int& waarde) {
    const std::string t = ZonderStaart(tekst);
    if (t.empty()) return false;
    char* eind = nullptr;
    errno = 0;
    const long v = std::strtol(t.c_str(), &eind, 10);
    if (errno != 0 || *eind != '\0' || eind == t.c_str() || v < INT32_MIN || v > INT32_MAX) return false;
    waarde = static_cast<int>(v);
    return true;
}

namespace {

// 1 a number, 0 none, -1 a number that is nan, inf or beyond the float range of the database.
int LeesGetal(const std::string& tekst, double& waarde) {
    std::string t = ZonderStaart(tekst);
    std::replace(t.begin(), t.end(), ',', '.');
    if (t.empty()) return 0;
    char* eind = nullptr;
    const double v = std::strtod(t.c_str(), &eind);
    if (*eind != '\0' || eind == t.c_str()) return 0;
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return -1;
    waarde = v;
    return 1;
}

}  // namespace

bool StrToDouble(const std::string& tekst, double& waarde) { return LeesGetal(tekst, waarde) == 1; }

bool NietEindig(const std::string& tekst) {
    double v = 0.0;
    return LeesGetal(tekst, v) < 0;
}

std::string Trim(const std::string& tekst) {
    size_t a = 0, b = tekst.size();
    while (a < b && IsBlank(tekst[a])) ++a;
    while (b > a && IsBlank(tekst[b - 1])) --b;
    return tekst.substr(a, b - a);
}

std::vector<std::string> Splits(const std::string& tekst, const char* scheiding) {
    std::vector<std::string> delen(1);
    for (char c : tekst) {
        if (std::strchr(scheiding, c))
            delen.emplace_back();
        else
            delen.back() += c;
    }
    return delen;
}

std::string In(const std::string& folder, const std::string& naam) {
    if (folder.empty()) return naam;
    const char laatste = folder.back();
    return laatste == '\\' || laatste == '/' ? folder + naam : folder + "\\" + naam;
}

std::vector<std::string> Bestanden(const std::string& folder, const char* extensie) {
    std::vector<std::string> namen;
    std::string host = folder.empty() ? std::string(".") : win32::HostPath(folder.c_str());
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(host, ec)) {
        if (!e.is_regular_file(ec)) continue;
        const std::string naam = e.path().filename().string();
        const std::string ext = e.path().extension().string();
        if (isobestand::GelijkZonderCase(ext.c_str(), extensie)) namen.push_back(naam);
    }
    std::sort(namen.begin(), namen.end());
    return namen;
}

}  // namespace isotekst
