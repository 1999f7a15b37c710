/*
 * Implements the string class over a std::string, with int positions and counts that are clamped
 * or rejected before they become unsigned. The extracting methods return new strings, while the
 * trimming, case, replacing and buffer methods change the object itself. Both formatting methods
 * go through FormatV, and LoadString first asks the application layer which module to read from.
 */
#include <algorithm>
#include <cctype>
#include <cstdio>

#include "plat_mfc.h"

namespace {
// The cast matters because tolower is undefined for negative char values other than EOF.
int LowerOf(char c) { return std::tolower(static_cast<unsigned char>(c)); }
// strchr also matches the terminator, so a zero character is ruled out first; a null set contains
// nothing.
bool InSet(char c, const char* set) { return set && c != '\0' && std::strchr(set, c) != nullptr; }
}  // namespace

int CString::CompareNoCase(const char* o) const {
    const char* a = s_.c_str();
    const char* b = o ? o : "";
    // Ends at the first zero in either string. For "ab" against "ABC" the third step compares 0
    // with 'c' and gives -1.
    for (;; ++a, ++b) {
        int ca = LowerOf(*a), cb = LowerOf(*b);
        if (ca != cb) return ca < cb ? -1 : 1;
        if (ca == 0) return 0;
    }
}

CString CString::Left(int n) const {
    n = std::clamp(n, 0, GetLength());
    return CString(s_.substr(0, static_cast<size_t>(n)));
}

CString CString::Right(int n) const {
    // The clamp keeps the subtraction below from wrapping when more characters are asked for than
    // exist.
    n = std::clamp(n, 0, GetLength());
    return CString(s_.substr(s_.size() - static_cast<size_t>(n)));
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
    // A negative start becomes 0 without shortening the count: Mid(-2, 3) of "abcdef" is "abc".
    first = std::max(first, 0);
    count = std::max(count, 0);
    // substr throws when the start lies beyond the end; a count that is too long is simply cut.
    if (first >= GetLength()) return CString();
    return CString(s_.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::SpanIncluding(const char* set) const {
    size_t n = 0;
    while (n < s_.size() && InSet(s_[n], set)) ++n;
    return CString(s_.substr(0, n));
}

CString CString::SpanExcluding(const char* set) const {
    size_t n = 0;
    while (n < s_.size() && !InSet(s_[n], set)) ++n;
    return CString(s_.substr(0, n));
}

// Runs of separators yield no empty tokens. With ",a,,b" and ",", start 0 gives "a" and start 3,
// then "b" and start 5, then an empty string and start -1. Callers can loop until start is
// negative.
CString CString::Tokenize(const char* set, int& start) const {
    if (start < 0) return CString();
    size_t i = static_cast<size_t>(start);
    while (i < s_.size() && InSet(s_[i], set)) ++i;
    if (i >= s_.size()) {
        start = -1;
        return CString();
    }
    size_t j = i;
    while (j < s_.size() && !InSet(s_[j], set)) ++j;
    start = static_cast<int>(j < s_.size() ? j + 1 : j);
    return CString(s_.substr(i, j - i));
}

int CString::Find(char c, int start) const {
    if (start < 0 || start > GetLength()) return -1;
    auto p = s_.find(c, static_cast<size_t>(start));
    return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::Find(const char* sub, int start) const {
    // A start equal to the length is allowed, so an empty search text is found there.
    if (!sub || start < 0 || start > GetLength()) return -1;
    auto p = s_.find(sub, static_cast<size_t>(start));
    return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::ReverseFind(char c) const {
    auto p = s_.rfind(c);
    return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::FindOneOf(const char* set) const {
    if (!set || !*set) return -1;
    auto p = s_.find_first_of(set);
    return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::Replace(char from, char to) {
    int n = 0;
    for (auto& c : s_)
        if (c == from) c = to, ++n;
    return n;
}

int CString::Replace(const char* from, const char* to) {
    if (!from || !*from) return 0;
    // Copies, so the arguments may point into this string while it is being changed.
    std::string f(from), t(to ? to : "");
    int n = 0;
    size_t pos = 0;
    while ((pos = s_.find(f, pos)) != std::string::npos) {
        s_.replace(pos, f.size(), t);
        // Continues behind the inserted text, so replacing "a" with "aa" ends instead of matching
        // its own output.
        pos += t.size();
        ++n;
    }
    return n;
}

int CString::Remove(char c) {
    size_t before = s_.size();
    s_.erase(std::remove(s_.begin(), s_.end(), c), s_.end());
    return static_cast<int>(before - s_.size());
}

int CString::Insert(int index, char c) {
    index = std::clamp(index, 0, GetLength());
    s_.insert(s_.begin() + index, c);
    return GetLength();
}

int CString::Insert(int index, const char* s) {
    index = std::clamp(index, 0, GetLength());
    if (s) s_.insert(static_cast<size_t>(index), s);
    return GetLength();
}

int CString::Delete(int index, int count) {
    if (index < 0) index = 0;
    // erase cuts a count that runs past the end.
    if (count > 0 && index < GetLength()) s_.erase(static_cast<size_t>(index), static_cast<size_t>(count));
    return GetLength();
}

CString& CString::MakeUpper() {
    for (auto& c : s_) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return *this;
}

CString& CString::MakeLower() {
    for (auto& c : s_) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return *this;
}

CString& CString::MakeReverse() {
    std::reverse(s_.begin(), s_.end());
    return *this;
}

namespace {
// A fixed set, independent of the locale.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
}  // namespace

CString& CString::TrimLeft() {
    size_t i = 0;
    while (i < s_.size() && IsBlank(s_[i])) ++i;
    s_.erase(0, i);
    return *this;
}
CString& CString::TrimRight() {
    while (!s_.empty() && IsBlank(s_.back())) s_.pop_back();
    return *this;
}
CString& CString::TrimLeft(char c) {
    size_t i = 0;
    while (i < s_.size() && s_[i] == c) ++i;
    s_.erase(0, i);
    return *this;
}
CString& CString::TrimRight(char c) {
    while (!s_.empty() && s_.back() == c) s_.pop_back();
    return *this;
}
CString& CString::TrimLeft(const char* set) {
    size_t i = 0;
    while (i < s_.size() && InSet(s_[i], set)) ++i;
    s_.erase(0, i);
    return *this;
}
CString& CString::TrimRight(const char* set) {
    while (!s_.empty() && InSet(s_.back(), set)) s_.pop_back();
    return *this;
}
CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(char c) { return TrimRight(c).TrimLeft(c); }
CString& CString::Trim(const char* set) { return TrimRight(set).TrimLeft(set); }

void CString::FormatV(const char* fmt, va_list args) {
    if (!fmt) {
        s_.clear();
        return;
    }
    // The measuring pass consumes an argument list, so it gets a copy and the writing pass below
    // uses the original.
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (n < 0) {
        s_.clear();
        return;
    }
    // One more byte for the terminator, which the resize then drops: "%d" with 42 measures 2,
    // writes into 3 bytes and keeps 2.
    std::string out(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), fmt, args);
    out.resize(static_cast<size_t>(n));
    // Assigned only after formatting, so an argument may point to this string's own old text.
    s_ = std::move(out);
}

void CString::Format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    FormatV(fmt, args);
    va_end(args);
}

void CString::AppendFormat(const char* fmt, ...) {
    // Formatted apart, so the arguments can refer to the current text before it grows.
    CString tail;
    va_list args;
    va_start(args, fmt);
    tail.FormatV(fmt, args);
    va_end(args);
    s_ += tail.s_;
}

// Growing also changes the reported length: "abc" with a minimum of 10 has length 10 until
// ReleaseBuffer cuts it back to the first zero. A smaller minimum leaves the string as it is.
char* CString::GetBuffer(int minLength) {
    if (minLength > GetLength()) {
        size_t old = s_.size();
        s_.resize(static_cast<size_t>(minLength));
        std::fill(s_.begin() + static_cast<long>(old), s_.end(), '\0');
    }
    return s_.data();
}

// Sets the length exactly, cutting a longer string; a negative length empties it.
char* CString::GetBufferSetLength(int length) {
    s_.resize(static_cast<size_t>(std::max(length, 0)));
    return s_.data();
}

void CString::ReleaseBuffer(int newLength) {
    if (newLength < 0) {
        s_.resize(std::strlen(s_.c_str()));
    } else {
        // Can shorten but never lengthen the string.
        s_.resize(std::min(static_cast<size_t>(newLength), s_.size()));
    }
}

BOOL CString::LoadString(UINT id) {
    HINSTANCE module = AfxFindStringResourceHandle(id);
    // Without a module the old text stays, whereas a string that is not found leaves the object
    // empty; both return FALSE.
    if (!module) return FALSE;
    // Limits a loaded string to 4095 characters plus the terminator.
    char buffer[4096];
    int n = LoadStringA(module, id, buffer, static_cast<int>(sizeof buffer));
    s_.assign(buffer, static_cast<size_t>(n));
    return n > 0 ? TRUE : FALSE;
}
