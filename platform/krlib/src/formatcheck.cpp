#include <cstring>

#include "plat_krlib.h"

namespace krlib {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// One printf conversion from the character behind its '%'; answers the position behind it,
// or null when it is malformed or a "%n".
const char* Conversion(const char* p) {
    while (*p && std::strchr("-+ #0'", *p)) ++p;
    if (*p == '*') {
        ++p;
    } else {
        while (IsDigit(*p)) ++p;
    }
    if (*p == '.') {
        ++p;
        if (*p == '*') {
            ++p;
        } else {
            while (IsDigit(*p)) ++p;
        }
    }
    if ((p[0] == 'h' && p[1] == 'h') || (p[0] == 'l' && p[1] == 'l')) {
        p += 2;
    } else if (*p && std::strchr("hlLjztq", *p)) {
        ++p;
    }
    if (*p == '\0' || !std::strchr("diouxXeEfFgGaAcsp", *p)) return nullptr;  // "%n" included
    return p + 1;
}

}  // namespace

bool IsSafeFormatText(const char* text) {
    if (!text) return true;
    const bool pictures = text[0] == '~' || text[0] == '&' || std::strstr(text, "{norm}") != nullptr;
    for (const char* p = text; *p;) {
        if (*p != '%') {
            ++p;
            continue;
        }
        if (p[1] == '%') {
            p += 2;
            continue;
        }
        if (pictures) {
            const char* q = p + 1;
            const bool dotted = *q == '.';
            if (dotted) ++q;
            // A dotted picture only of the letters that a converter reads dotted; "%.CC" would be
            // left unconverted and reach printf unchecked.
            if (*q && std::strchr(dotted ? "AaDEFGI" : "AaBCDEFGIS", *q)) {
                char letter = *q;
                while (*q == letter || *q == '.') ++q;
                p = q;
                continue;
            }
        }
        p = Conversion(p + 1);
        if (!p) return false;
    }
    return true;
}

}  // namespace krlib
