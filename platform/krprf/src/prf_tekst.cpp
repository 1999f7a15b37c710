// Text helpers of the profile library.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "prf_intern.h"

namespace krprf {

// Stateless text helpers for names and numbers, working byte by byte. Comparisons ignore case
// through toupper, with characters cast to unsigned char because negative values are undefined
// there. Trim copies what Bijgesneden finds, and EersteGetal takes the first result of Getallen.
std::string Upper(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The result points into the caller's text and is valid only as long as that text lives.
std::string_view Bijgesneden(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::string Trim(const std::string& s) { return std::string(Bijgesneden(s)); }

std::string ZonderSpaties(const std::string& s) {
    std::string r;
    r.reserve(s.size());
    for (char c : s)
        if (!std::isspace(static_cast<unsigned char>(c))) r.push_back(c);
    return r;
}

bool IEquals(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

bool IStartsWith(const std::string& s, const std::string& prefix) {
    return s.size() >= prefix.size() && IEquals(s.substr(0, prefix.size()), prefix);
}

bool IsCijfer(char c) { return c >= '0' && c <= '9'; }

// Cuts off what does not fit but still terminates: "HEA200" with dim 4 leaves "HEA" and returns
// false.
bool Kopieer(char* dst, int32_t dim, const std::string& s) {
    if (!dst || dim <= 0) return false;
    size_t n = std::min(s.size(), static_cast<size_t>(dim - 1));
    std::memcpy(dst, s.data(), n);
    dst[n] = '\0';
    return n == s.size();
}

// Reads point and comma alike as decimal mark and ignores signs: "100,5x8" gives 100.5 and 8.
std::vector<double> Getallen(const std::string& s) {
    std::vector<double> r;
    size_t i = 0;
    while (i < s.size()) {
        bool start = IsCijfer(s[i]) || ((s[i] == '.' || s[i] == ',') && i + 1 < s.size() && IsCijfer(s[i + 1]));
        if (!start) {
            ++i;
            continue;
        }
        std::string t;
        bool punt = false;
        while (i < s.size()) {
            char c = s[i];
            if (IsCijfer(c)) {
                t += c;
            } else if ((c == '.' || c == ',') && !punt && i + 1 < s.size() && IsCijfer(s[i + 1])) {
                t += '.';
                punt = true;
            } else {
                break;
            }
            ++i;
        }
        if (!t.empty() && t[0] == '.') t = "0" + t;
        r.push_back(std::strtod(t.c_str(), nullptr));
    }
    return r;
}

std::string Getal(double v, int decimalen) {
    if (decimalen < 0) decimalen = 0;
    if (decimalen > 12) decimalen = 12;
    // A whole number prints as itself, whatever the decimals (their zeros are dropped below).
    if (std::isfinite(v) && std::fabs(v) < 9.0e15 && v == std::trunc(v)) return std::to_string(static_cast<long long>(v));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimalen, v);
    std::string s(buf);
    // Without a point the zeros are significant: 99.7 with 0 decimals prints "100", which must not
    // shrink to "1".
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    // -0.001 with 2 decimals is stripped to "-0".
    if (s == "-0") s = "0";
    return s;
}

double EersteGetal(const std::string& s) {
    auto g = Getallen(s);
    // 0.0 can mean no number or a real zero.
    return g.empty() ? 0.0 : g[0];
}

}  // namespace krprf
