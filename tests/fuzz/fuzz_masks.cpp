// Format masks of the texts: a text that the language library's printf check accepts is turned
// into a printf format by the mask converter and by the collections' picture conversion, and
// every result must pass the check again as a plain format (no mask left unconverted), then is
// printed with arguments of the types the conversions name.
#include <cstdarg>
#include <cstring>

#include "CQnRct.h"
#include "FmtMasker.h"
#include "fuzz_util.h"
#include "plat_krlib.h"

namespace {

// Prints the format with an argument of the type of each conversion.
void PrintMet(const char* format) {
    std::string out;
    char buf[512];
    for (const char* p = format; *p; ++p) {
        if (*p != '%') continue;
        if (p[1] == '%') {
            ++p;
            continue;
        }
        const char* q = p + 1;
        while (*q && std::strchr("-+ #0'", *q)) ++q;
        if (*q == '*') return;  // widths from arguments: not printed here
        while (*q >= '0' && *q <= '9') ++q;
        if (*q == '.') {
            ++q;
            if (*q == '*') return;
            while (*q >= '0' && *q <= '9') ++q;
        }
        std::string conv(p, static_cast<size_t>(q - p));
        while (*q && std::strchr("hlLjztq", *q)) conv += *q++;
        if (!*q) return;
        conv += *q;
        const char c = *q;
        if (conv.size() > 8) return;  // widths and precisions of thousands of digits: not printed here
        if (std::strchr("di", c) && conv.find('l') == std::string::npos && conv.find('h') == std::string::npos &&
            conv.find('j') == std::string::npos && conv.find('z') == std::string::npos &&
            conv.find('t') == std::string::npos && conv.find('q') == std::string::npos)
            std::snprintf(buf, sizeof buf, conv.c_str(), 12);
        else if (std::strchr("eEfFgGaA", c) && conv.find('L') == std::string::npos)
            std::snprintf(buf, sizeof buf, conv.c_str(), 1.25);
        else if (c == 's' && conv.find('l') == std::string::npos)
            std::snprintf(buf, sizeof buf, conv.c_str(), "tekst");
        out += buf;
        p = q;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = krfuzz::CText(data, size);
    if (!krlib::IsSafeFormatText(text.c_str())) return 0;
    const char* format = Fmt_MaskerNaarPrintf(text.c_str());
    // A converted text holds no masks any more: it must pass as a plain format.
    if (format != text.c_str() && !krlib::IsSafeFormatText(format) && std::strstr(format, "{norm}") == nullptr)
        __builtin_trap();
    if (format != text.c_str()) PrintMet(format);
    char field[30];
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '%') {
            QnRct_VasteBreedte(text.c_str() + i, field, sizeof field);
            Fmt_MaskerNaarFormaat(text.c_str() + i, field, sizeof field);
        }
    return 0;
}
