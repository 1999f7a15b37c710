#include "DecimaalTeken.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "plat_krlib.h"

namespace {

char g_separator = 0;
char g_floatChars[] = "..,+-0123456789eE ";

void ReadSeparator() {
    char separator = '.';
    if (!KRLIB_GetQuarnTestAuto()) {
        char value[10] = {0};
        GetProfileStringA("Intl", "sDecimal", ".", value, sizeof value);
        for (const char* p = value; *p; ++p) {
            if (*p != ' ') {
                separator = *p;
                break;
            }
        }
    }
    g_separator = separator;
    g_floatChars[0] = separator;
}

bool HasAny(const std::string& s, char a, char b) {
    return s.find(a) != std::string::npos || s.find(b) != std::string::npos;
}

void DropTrailing(std::string& s, char c) {
    while (s.size() > 1 && s.back() == c) s.pop_back();
}

void DropOne(std::string& s, char c) {
    if (s.size() > 1 && s.back() == c) s.pop_back();
}

}  // namespace

char DecimalSeparator() {
    if (!g_separator) ReadSeparator();
    return g_separator;
}

void DecimalSeparator_Reset() {
    g_separator = 0;
    g_floatChars[0] = '.';
}

const char* FloatInvoerTekens() {
    DecimalSeparator();
    return g_floatChars;
}

const char* IntInvoerTekens() { return "+-0123456789 "; }

char* Str_NaarPunt(char* text) {
    if (!text) return text;
    char sep = DecimalSeparator();
    for (char* p = text; *p; ++p)
        if (*p == ',' || *p == sep) *p = '.';
    return text;
}

char* Str_NaarDecimaalTeken(char* text) {
    if (!text) return text;
    char sep = DecimalSeparator();
    if (sep == '.') return text;
    for (char* p = text; *p; ++p)
        if (*p == '.') *p = sep;
    return text;
}

int NumTekst_KortIn(char* text, int length, bool stripLeadingZeros, bool alsoPoint) {
    if (!text || length <= 0) return length < 0 ? 0 : length;
    const char sep = DecimalSeparator();
    std::string s(text, strnlen(text, static_cast<size_t>(length)));
    auto holdsMark = [&](const std::string& t) {
        return t.find(sep) != std::string::npos || (alsoPoint && t.find('.') != std::string::npos);
    };
    auto dropMarks = [&](std::string& t) {
        DropOne(t, sep);
        if (alsoPoint) DropOne(t, '.');
    };
    size_t e = s.rfind('e');
    if (e == std::string::npos) e = s.rfind('E');
    if (e != std::string::npos) {
        if (e + 1 >= s.size() || (s[e + 1] != '-' && s[e + 1] != '+')) return length;
        std::string mantissa = s.substr(0, e), digits = s.substr(e + 2);
        if (digits.find_first_not_of('0') == std::string::npos) {
            s = mantissa;
            // Trailing zeros are fraction zeros only when the mantissa has a decimal mark.
            if (HasAny(s, '.', ',')) DropTrailing(s, '0');
            dropMarks(s);
        } else {
            digits.erase(0, digits.find_first_not_of('0'));
            if (holdsMark(mantissa)) {
                DropTrailing(mantissa, '0');
                dropMarks(mantissa);
            }
            s = mantissa + s[e] + s[e + 1] + digits;
        }
    } else if (HasAny(s, '.', ',')) {
        DropTrailing(s, '0');
        dropMarks(s);
    }
    if (stripLeadingZeros)
        while (s.size() > 1 && s[0] == '0') s.erase(0, 1);
    std::memcpy(text, s.data(), s.size());
    text[s.size()] = '\0';
    return static_cast<int>(s.size());
}

int Tekst_VerwijderAchter(char* text, int length, char ch, int count) {
    if (!text || length <= 0) return 0;
    int n = length, removed = 0;
    while (n > 1 && text[n - 1] == ch && (count < 0 || removed < count)) {
        --n;
        ++removed;
    }
    text[n] = '\0';
    return n;
}

void Oplegging_CodeTekst(const double* values, char* text, int size, int mode) {
    if (!text || size <= 0) return;
    std::string s = "NDM      ";
    if (values) {
        if (values[0] < 1.0) s[0] = '-';
        if (values[2] < 1.0) s[1] = '-';
        const double m = values[4];
        char tail[64] = {0};
        if (mode == 2) {
            s = s.substr(0, 2) + "V  .....";
        } else if (m < 1.0) {
            s[2] = '-';
        } else if (m < 1000000.0) {
            int width = size < 4 ? 7 : std::min(size - 4, 7);
            std::snprintf(tail, sizeof tail, "V%*.0f", width, m);
            s = s.substr(0, 2) + tail;
        } else if (m < 9e14) {
            int w = size < 7 ? 4 : std::max(1, std::min(size - 7, 4));
            int exponent = static_cast<int>(std::floor(std::log10(m))) + 1 - w;
            long long digits = std::llround(m / std::pow(10.0, exponent));
            if (digits >= static_cast<long long>(std::llround(std::pow(10.0, w)))) {
                digits = std::llround(static_cast<double>(digits) / 10.0);
                ++exponent;
            }
            std::string d = std::to_string(digits);
            std::snprintf(tail, sizeof tail, "V%*se%02d", w, d.c_str(), exponent);
            s = s.substr(0, 2) + tail;
        }
    }
    size_t n = std::min(s.size(), static_cast<size_t>(size - 1));
    std::memcpy(text, s.data(), n);
    text[n] = '\0';
}
