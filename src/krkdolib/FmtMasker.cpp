#include "FmtMasker.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "CQnRct.h"

namespace {

const size_t kMaxMaskText = 1000;

// Position behind the printf conversion that starts at text[at] (a '%'); for a malformed
// conversion, the position behind what was read.
size_t ConversionEnd(const char* text, size_t at) {
    size_t i = at + 1;
    if (text[i] == '%') return i + 1;
    while (text[i] && std::strchr("-+ #0'", text[i])) ++i;
    while (text[i] == '*' || (text[i] >= '0' && text[i] <= '9')) ++i;
    if (text[i] == '.') {
        ++i;
        while (text[i] == '*' || (text[i] >= '0' && text[i] <= '9')) ++i;
    }
    while (text[i] && std::strchr("hlLjztq", text[i])) ++i;
    if (text[i]) ++i;  // the conversion character
    return i;
}

}  // namespace

int Fmt_MaskerNaarFormaat(const char* p, char* out, int size) {
    if (!p || p[0] != '%') return 0;
    bool leadingPoint = p[1] == '.';
    int i = leadingPoint ? 2 : 1;
    char letter = p[i];
    if (letter == '\0' || !std::strchr("AaDEFGI", letter)) return 0;
    bool decimal = std::strchr("AaI", letter) ? true : leadingPoint;
    int width = i + 1;             // the '%', the leading point and the letter
    int point = leadingPoint ? 1 : -1;
    for (int j = i + 1;; ++j) {
        if (p[j] == letter) {
            ++width;
        } else if (!decimal && p[j] == '.') {
            decimal = true;
            point = j;
            ++width;
        } else {
            break;
        }
    }
    int decimals = decimal && point >= 0 ? width - 1 - point : 0;
    if (letter == 'E' || letter == 'G') decimals = std::max(0, width - 8);
    if (out && size > 0) {
        switch (letter) {
            case 'A': std::snprintf(out, static_cast<size_t>(size), "%%-%d%s", width, "s"); break;
            case 'a': std::snprintf(out, static_cast<size_t>(size), "%%%d%s", width, "s"); break;
            case 'I': std::snprintf(out, static_cast<size_t>(size), "%%%d%s", width, "d"); break;
            case 'D': std::snprintf(out, static_cast<size_t>(size), "%%%d.%d%s", width, decimals, "lf"); break;
            case 'F': std::snprintf(out, static_cast<size_t>(size), "%%%d.%d%s", width, decimals, "f"); break;
            case 'E': std::snprintf(out, static_cast<size_t>(size), "%%%d.%d%s", width, decimals, "e"); break;
            default: std::snprintf(out, static_cast<size_t>(size), "%%%d.%d%s", width, decimals, "g"); break;
        }
    }
    return width;
}

const char* Fmt_MaskerNaarPrintf(const char* text) {
    static char result[1024];
    if (!text || (text[0] != '~' && text[0] != '&') || std::strlen(text) >= kMaxMaskText) return text;
    std::string work(text + 1);
    char format[300];
    size_t pos = work.find('%');
    while (pos != std::string::npos && work.size() < kMaxMaskText) {
        int n = Fmt_MaskerNaarFormaat(work.c_str() + pos, format, static_cast<int>(sizeof format));
        // The picture letters that the language library's check lets through besides these (B, C,
        // S) are converted as the text collections convert them, not left for printf.
        if (n <= 0) n = QnRct_VasteBreedte(work.c_str() + pos, format, static_cast<int>(sizeof format));
        if (n > 0) {
            work.replace(pos, static_cast<size_t>(n), format);
            pos += std::strlen(format);
        } else {
            ++pos;
        }
        pos = work.find('%', pos);
    }
    // Masks behind the point where the text outgrew its buffer stay unconverted: the text is cut
    // there, so that no mask reaches printf as a conversion.
    if (pos != std::string::npos) work.resize(pos);
    size_t n = Fmt_VeiligeLengte(work.c_str(), sizeof result - 1);
    std::memcpy(result, work.data(), n);
    result[n] = '\0';
    return result;
}

CString QnRct_Samenvoegen(int group, const char* separator) {
    QnRctOptions* options = QnRct_DefaultOptions();
    options->numbered = true;
    CString joined;
    try {
        CQnRct texts(static_cast<UINT>(group), options);
        if (!texts.IsGeladen()) return joined;  // a missing group joins nothing
        for (int i = 0; i < texts.GetAantal(); ++i) {
            joined += texts.GetTekstOpPositie(i);
            joined += separator;
        }
    } catch (CException* e) {
        e->Delete();  // a group with a number below 1: nothing to join
        joined.Empty();
    }
    return joined;
}

size_t Fmt_VeiligeLengte(const char* text, size_t limit) {
    if (!text) return 0;
    size_t length = std::strlen(text);
    if (length <= limit) return length;
    for (size_t i = 0; i < limit;) {
        if (text[i] != '%') {
            ++i;
            continue;
        }
        size_t end = ConversionEnd(text, i);
        if (end > limit) return i;
        i = end;
    }
    return limit;
}
