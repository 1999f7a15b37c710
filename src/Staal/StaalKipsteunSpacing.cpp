#include "StaalKipsteunSpacing.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "StlKipSteunen.h"

namespace {

constexpr int kMaxDelen = 50;  // parts between restraints a flange holds

bool IsSpacing(const char* t) {
    if (!t || std::strlen(t) < 5) return false;
    const char kop[] = "LST";
    for (int i = 0; i < 3; ++i)
        if (std::toupper(static_cast<unsigned char>(t[i])) != kop[i]) return false;
    return t[3] == '=' || t[3] == ':';
}

// One number, with a decimal point or comma, and nothing else but blanks.
bool LeesGetal(const char* t, double& v) {
    std::string s(t);
    for (char& c : s)
        if (c == ',') c = '.';
    const char* begin = s.c_str();
    char* eind = nullptr;
    v = std::strtod(begin, &eind);
    if (eind == begin) return false;
    while (*eind == ' ' || *eind == '\t') ++eind;
    return *eind == 0 && std::isfinite(v);
}

}  // namespace

KipsteunSpacing StaalKipsteun_SpacingUitschrijven(const char* tekst, double L, std::string& lijst) {
    lijst.clear();
    if (!IsSpacing(tekst)) return KipsteunSpacing::Geen;
    double s = 0.0;
    if (!LeesGetal(tekst + 4, s) || !(s > 0.0) || !(L > 0.0) || s > 1.001 * L) return KipsteunSpacing::Onleesbaar;
    // The library's count, in its single precision.
    const double n = std::ceil(static_cast<double>(static_cast<float>(L) / static_cast<float>(s) + 0.999f));
    if (!(n >= 2.0) || n - 1.0 > kMaxDelen) return KipsteunSpacing::Onleesbaar;
    const int k = static_cast<int>(n) - 2;  // whole parts of s
    const double rest = L - k * s;
    char buf[64];
    if (k == 0)
        std::snprintf(buf, sizeof buf, "%.6g", L);
    else if (k == 1)
        std::snprintf(buf, sizeof buf, "%.6g;%.6g", s, rest);
    else
        std::snprintf(buf, sizeof buf, "%d*%.6g;%.6g", k, s, rest);
    lijst = buf;
    return KipsteunSpacing::Uitgeschreven;
}

bool StaalKipsteun_Leesbaar(const char* tekst) {
    if (IsSpacing(tekst)) return true;
    float lengtes[kMaxDelen] = {};
    int16_t n = 0;
    int32_t keuze = 0, mode = 0, fout = 0;
    // Against a length of 1: a sum that does not match is another matter than a text not read.
    const int32_t r = KRSTL_GetKipSteunAfst(tekst, "", 1.0f, 1.0f, 0, 1, lengtes, kMaxDelen, &n, &keuze, &mode, &fout);
    return r == 1 || (fout < 0 && fout != KIPSTEUN_FOUT_GEEN_LENGTE);
}
