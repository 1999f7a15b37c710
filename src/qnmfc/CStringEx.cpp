#include "CStringEx.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Position of the n-th (from 1) occurrence of ch, or -1.
int NthPosition(const std::string& s, char ch, int n) {
    int pos = -1;
    for (int k = 0; k < n; ++k) {
        size_t at = s.find(ch, static_cast<size_t>(pos + 1));
        if (at == std::string::npos) return -1;
        pos = static_cast<int>(at);
    }
    return pos;
}

}  // namespace

CStringEx::CStringEx(char c) {
    if (c != '\0') *this = CString(c);
}

CStringEx::CStringEx(int value, const char*, int flags) {
    char text[32];
    std::snprintf(text, sizeof text, "%d", value);
    *this = (flags & 1) ? CString(GroupThousands(text)) : CString(text);
}

CStringEx::CStringEx(double value, const char* format, int flags) {
    char text[64] = {0};
    if (format) std::snprintf(text, sizeof text, format, value);
    *this = (flags & 1) ? CString(GroupThousands(text)) : CString(text);
}

CStringEx CStringEx::GroupThousands(const char* number) {
    std::string s = number ? number : "";
    size_t point = s.find('.');
    std::string whole = point == std::string::npos ? s : s.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : s.substr(point + 1);
    std::string sign;
    if (!whole.empty() && !(whole[0] >= '0' && whole[0] <= '9')) {
        sign = whole.substr(0, 1);
        whole.erase(0, 1);
    }
    std::string result;
    while (whole.size() > 3) {
        result = "," + whole.substr(whole.size() - 3) + result;
        whole.erase(whole.size() - 3);
    }
    result = whole + result;
    if (!fraction.empty()) result += "." + fraction;
    return CStringEx(CString(sign + result));
}

CStringEx CStringEx::BeforeNth(char ch, int n) const {
    if (n <= 0) return CStringEx();
    int pos = NthPosition(str(), ch, n);
    return pos < 0 ? CStringEx(*this) : CStringEx(Left(pos));
}

CStringEx CStringEx::BeforeLast(char ch) const {
    int pos = ReverseFind(ch);
    return pos < 0 ? CStringEx() : CStringEx(Left(pos));
}

CStringEx CStringEx::AfterNth(char ch, int n) const {
    if (n <= 0) return CStringEx(*this);
    int pos = NthPosition(str(), ch, n);
    return pos < 0 ? CStringEx() : CStringEx(Mid(pos + 1));
}

CStringEx CStringEx::AfterLast(char ch) const {
    int pos = ReverseFind(ch);
    return pos < 0 ? CStringEx() : CStringEx(Mid(pos + 1));
}

void CStringEx::Trim() { CString::Trim(" \t\n\r\v\f"); }

CStringEx EnclosedText(const CString& src, const char* startText, const char* endText, int n) {
    if (!startText || !endText || !*startText) return CStringEx();
    const std::string& s = src.str();
    size_t at = std::string::npos, from = 0;
    for (int k = 0; k <= n; ++k) {
        at = s.find(startText, from);
        if (at == std::string::npos) return CStringEx();
        from = at + std::strlen(startText);  // the next search resumes behind this occurrence
    }
    size_t end = s.find(endText, from);
    if (end == std::string::npos) return CStringEx();
    return CStringEx(CString(s.substr(from, end - from)));
}

CStringEx TextField(const CString& src, const char* separator, int n) {
    const std::string& s = src.str();
    const std::string sep = separator ? separator : "";
    if (n < 0) return CStringEx();
    size_t start = 0;
    for (int k = 0;; ++k) {
        size_t end = sep.empty() ? std::string::npos : s.find(sep, start);
        if (k == n) return CStringEx(CString(s.substr(start, end == std::string::npos ? std::string::npos : end - start)));
        if (end == std::string::npos) return CStringEx();  // n is beyond the last field
        start = end + sep.size();
    }
}
