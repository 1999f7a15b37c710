#include "QnString.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

namespace {

struct StandardName {
    const char* full;   // fits a 15-character field
    const char* brief;  // fits a 10-character field
};

// In this order: "EN 1993-1-1" before "EN 1993-1-10".
const StandardName kStandardNames[] = {
    {"EN 1993-1-1", "1-1"},   {"EN 1993-1-2", "1-2"},     {"EN 1993-1-5", "1-5"},
    {"EN 1993-1-8", "1-8"},   {"EN 1993-1-10", "1-10"},   {"EN 10025-2", "10025-2"},
    {"EN 10025-3", "10025-3"}, {"EN 1992-1-1", "EN2"},    {"EN 1992-4", "EN2-4"},
};

std::string Lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Upper(const char* s) {
    std::string out(s ? s : "");
    for (auto& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

bool InSet(char c, const char* set) { return c != '\0' && set && std::strchr(set, c) != nullptr; }

// Copies text into the buffer, cut to its size.
void CopyCut(char* buffer, int size, const std::string& text) {
    if (!buffer || size <= 0) return;
    size_t n = std::min(text.size(), static_cast<size_t>(size) - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}

// The first occurrence of search in buffer (exact or ignoring case) replaced, cut to the buffer.
char* ReplaceFirst(char* buffer, int size, const char* search, const char* replacement, bool noCase) {
    if (!buffer || size <= 0 || !search || !*search) return buffer;
    const size_t length = strnlen(buffer, static_cast<size_t>(size));
    try {
        std::string text(buffer, length);
        size_t at = noCase ? Upper(text.c_str()).find(Upper(search)) : text.find(search);
        if (at == std::string::npos) return buffer;
        text.replace(at, std::strlen(search), replacement ? replacement : "");
        CopyCut(buffer, size, text);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    return buffer;
}

}  // namespace

// ---- on CString values -------------------------------------------------------------------

int QN_FindNoCase(const CString& text, const CString& search, int start) {
    if (start < 0 || start > text.GetLength()) return -1;
    size_t at = Lower(text.str()).find(Lower(search.str()), static_cast<size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int QN_CountSubstring(const CString& text, const CString& search) {
    const std::string& s = search.str();
    if (s.empty()) return 0;
    int n = 0;
    for (size_t at = text.str().find(s); at != std::string::npos; at = text.str().find(s, at + s.size())) ++n;
    return n;
}

int QN_ReverseFind(const CString& text, const CString& search, int start) {
    const int length = text.GetLength(), n = search.GetLength();
    int end = start < 0 || start > length ? length : start;
    if (end < n) return -1;
    size_t at = text.str().rfind(search.str(), static_cast<size_t>(end - n));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

CString QN_LeftOf(const CString& text, const CString& search) {
    if (search.IsEmpty()) return CString();
    int at = text.Find(search);
    return at < 0 ? text : text.Left(at);
}

CString QN_RightOfLast(const CString& text, const CString& separator) {
    if (separator.IsEmpty()) return text;
    int at = QN_ReverseFind(text, separator, -1);
    return at < 0 ? text : text.Mid(at + separator.GetLength());
}

CString QN_ReplaceNoCase(LPCSTR text, LPCSTR search, LPCSTR replacement) {
    std::string result = CString(text).str();   // a resource id loads the string
    const std::string sought = Lower(CString(search).str());
    const std::string with = replacement ? replacement : "";
    if (sought.empty()) return CString(result);
    std::string lower = Lower(result);
    for (size_t at = lower.find(sought); at != std::string::npos; at = lower.find(sought, at)) {
        lower.replace(at, sought.size(), with);
        result.replace(at, sought.size(), with);
        at += with.size();  // behind the replacement, which may hold the search text itself
    }
    return CString(result);
}

void QN_Split(const CString& text, const char* delimiters, CStringArray& array) {
    array.RemoveAll();
    int start = 0;
    for (;;) {
        CString token = text.Tokenize(delimiters ? delimiters : "", start);
        if (start < 0) break;
        array.Add(token);
    }
    if (array.IsEmpty()) array.Add(CString());
}

void QN_SplitCommandLine(const CString& commandLine, CStringArray& array) {
    std::string word;
    bool quoted = false;
    auto finish = [&]() {
        if (!word.empty()) array.Add(CString(word));
        word.clear();
    };
    for (char c : commandLine.str()) {
        if (c == '"') {
            word += c;
            bool closing = quoted;
            quoted = !quoted;
            if (closing) finish();
        } else if (!quoted && c == ' ') {
            finish();
        } else if (!quoted && c == '/') {
            finish();
            word += c;
        } else {
            word += c;
        }
    }
    finish();
}

CString QN_ToBinaryText(unsigned int value, BOOL group) {
    if (value == 0) return CString();
    std::string s;
    int top = 0;  // digits of the top group
    while (value) {
        s.insert(s.begin(), (value & 1u) ? '1' : '0');
        value >>= 1;
        ++top;
        if (group && top == 4 && value) {
            s.insert(s.begin(), ' ');
            top = 0;
        }
    }
    for (; top < 4; ++top) s.insert(s.begin(), '0');
    return CString(s);
}

CString QN_LoadString(HINSTANCE module, int id, int mode) {
    if (id == -1) return CString();
    char buffer[4096];
    int n = LoadStringA(module, static_cast<UINT>(id), buffer, static_cast<int>(sizeof buffer));
    CString text(buffer, n > 0 ? n : 0);
    QN_AdjustStandardNames(text, mode);
    return text;
}

void QN_AdjustStandardNames(CString& text, int mode) {
    if (mode != 0 && mode != 1) return;
    for (const StandardName& row : kStandardNames) {
        if (mode == 0) {
            text.Replace(row.full, "");
            text.TrimLeft();
        } else {
            text.Replace(row.full, row.brief);
        }
    }
}

double QN_StrToDouble(const char* text) {
    if (!text) return 0.0;
    std::string s(text);
    std::replace(s.begin(), s.end(), ',', '.');
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    return end == s.c_str() ? 0.0 : v;
}

// ---- on character buffers ----------------------------------------------------------------

int QN_LoadStringBuf(HINSTANCE module, int id, char* buffer, int size, int mode) {
    CString text = QN_LoadString(module, id, mode);
    CopyCut(buffer, size, text.str());
    return buffer && size > 0 ? static_cast<int>(std::strlen(buffer)) : 0;
}

int QN_InStr(int start, const char* text, const char* search) {
    if (!text || !search) return 0;
    const int length = static_cast<int>(std::strlen(text));
    if (start < 1) start = 1;
    if (start > length + 1) return 0;
    const char* at = std::strstr(text + start - 1, search);
    return at ? static_cast<int>(at - text) + 1 : 0;
}

int QN_InStrNoCase(int start, const char* text, const char* search) {
    if (!text || !search) return 0;
    std::string t = Upper(text), s = Upper(search);
    return QN_InStr(start, t.c_str(), s.c_str());
}

const char* QN_StrStrNoCase(const char* text, const char* search) {
    if (!text || !search || !*text) return nullptr;
    size_t at = Upper(text).find(Upper(search));
    return at == std::string::npos ? nullptr : text + at;
}

char* QN_ReplaceFirst(char* buffer, int size, const char* search, const char* replacement) {
    return ReplaceFirst(buffer, size, search, replacement, false);
}

char* QN_ReplaceFirstNoCase(char* buffer, int size, const char* search, const char* replacement) {
    return ReplaceFirst(buffer, size, search, replacement, true);
}

const char* QN_GetToken(const char* text, const char* delimiters, int index) {
    static char token[1500];
    std::strcpy(token, "?");
    if (!text || index < 0) return token;
    const char* p = text;
    for (int k = 0;; ++k) {
        while (InSet(*p, delimiters)) ++p;
        if (*p == '\0') return token;
        const char* start = p;
        while (*p && !InSet(*p, delimiters)) ++p;
        if (k == index) {
            size_t n = std::min(static_cast<size_t>(p - start), sizeof token - 1);
            std::memcpy(token, start, n);
            token[n] = '\0';
            return token;
        }
    }
}

int QN_Tokenize(char* buffer, const char* delimiters, char** pointers, int maximum) {
    if (!buffer || !pointers || maximum <= 0) return 0;
    int n = 0;
    char* p = buffer;
    while (n < maximum) {
        while (InSet(*p, delimiters)) ++p;
        if (*p == '\0') break;
        pointers[n++] = p;
        while (*p && !InSet(*p, delimiters)) ++p;
        if (*p == '\0') break;
        *p++ = '\0';
    }
    if (n < maximum) pointers[n] = nullptr;
    return n;
}

char* QN_DoubleToText(double value, const char* prefix, char* buffer, int size) {
    char number[400];
    std::snprintf(number, sizeof number, "%f", value);
    std::string s(number);
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    std::string text = std::string(prefix ? prefix : "") + s;
    if (text.size() > 99) text.resize(99);
    CopyCut(buffer, size, text);
    return buffer;
}

char* QN_StripQuotes(char* text, int size) {
    if (!text || size <= 0) return text;
    size_t n = strnlen(text, static_cast<size_t>(size));
    if (n > 1 && text[0] == '"') {
        std::memmove(text, text + 1, n - 2);
        text[n - 2] = '\0';
    }
    return text;
}

int QN_TrimRight(char* text) {
    if (!text) return 0;
    size_t n = std::strlen(text);
    while (n > 0 && text[n - 1] == ' ') --n;
    text[n] = '\0';
    return static_cast<int>(n);
}

int QN_TrimLeft(char* text) {
    if (!text) return 0;
    size_t skip = std::strspn(text, " ");
    size_t n = std::strlen(text + skip);
    std::memmove(text, text + skip, n + 1);
    return static_cast<int>(n);
}

int QN_Trim(char* text) {
    QN_TrimRight(text);
    return QN_TrimLeft(text);
}

void QN_SetLength(char* buffer, int size, int length) {
    if (!buffer || size <= 0) return;
    length = std::clamp(length, 0, size - 1);
    int current = static_cast<int>(strnlen(buffer, static_cast<size_t>(size)));
    for (int i = std::min(current, length); i < length; ++i) buffer[i] = ' ';
    buffer[length] = '\0';
}

int QN_RemoveBlanks(char* buffer) {
    if (!buffer) return 0;
    char* out = buffer;
    for (const char* p = buffer; *p; ++p) {
        if (*p == ' ') continue;
        *out++ = *p == '#' ? ' ' : *p;
    }
    *out = '\0';
    return static_cast<int>(out - buffer);
}

int QN_LengthWithoutTrailingBlanks(const char* text) {
    if (!text) return 0;
    size_t n = std::strlen(text);
    while (n > 0 && text[n - 1] == ' ') --n;
    return static_cast<int>(n);
}

CString QN_BitString(int value, BOOL grouped) {
    auto bits = static_cast<uint32_t>(value);
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + (bits & 1u)));
        bits >>= 1;
    } while (bits);
    if (!grouped) return CString(digits.c_str());
    digits.insert(0, (4 - digits.size() % 4) % 4, '0');
    std::string out;
    for (size_t i = 0; i < digits.size(); i += 4) {
        if (i) out += ' ';
        out.append(digits, i, 4);
    }
    return CString(out.c_str());
}
