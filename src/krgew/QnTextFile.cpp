#include "QnTextFile.h"

#include <cctype>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <string>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "plat_win32.h"

void CQnTextFile::Gooi(int cause) { AfxThrowFileException(cause, -1, m_strPad); }

void CQnTextFile::Open(const char* path, int mode) {
    Close();
    m_strPad = path;
    m_nRegel = 1;
    m_stream.clear();
    // Binary: the line ends are written as CR LF and a CR before LF is read as white space.
    const auto how = (mode == 2 ? std::ios::out | std::ios::trunc : std::ios::in) | std::ios::binary;
    m_stream.open(win32::HostPath(path), how);
    if (!m_stream.is_open() || !m_stream.good()) {
        int cause = m_stream.eof()    ? CFileException::endOfFile
                    : m_stream.fail() ? CFileException::badSeek
                                      : CFileException::genericException;
        m_stream.close();
        Gooi(cause);
    }
    m_bOpen = true;
}

char CQnTextFile::ReadText(CString& text, bool trimLeft, bool trimRight) {
    std::string veld;
    char end = EINDE;
    bool iets = false;
    for (;;) {
        int c = m_stream.get();
        if (c == std::char_traits<char>::eof()) {
            if (m_stream.bad()) Gooi(CFileException::genericException);
            if (!iets) Gooi(CFileException::endOfFile);
            break;
        }
        iets = true;
        // CR LF on disk is one line end, as a text-mode stream presents it.
        if (c == '\r' && m_stream.peek() == static_cast<unsigned char>(m_cRegelEinde)) continue;
        if (c == m_cRegelEinde) {
            ++m_nRegel;
            end = m_cRegelEinde;
            break;
        }
        if (c == static_cast<unsigned char>(m_cSeparator)) {
            end = m_cSeparator;
            break;
        }
        // A field beyond its buffer is refused, never cut or overrun.
        if (veld.size() >= static_cast<size_t>(MAX_VELD)) Gooi(CFileException::invalidFile);
        // A NUL byte would end the field's text there and drop the rest: no text file holds one.
        if (c == 0) Gooi(CFileException::invalidFile);
        veld += static_cast<char>(c);
    }
    text = CString(veld);
    if (trimLeft) text.TrimLeft();
    if (trimRight) text.TrimRight();
    return end;
}

char CQnTextFile::VolgendNaGetal() {
    // Blank separator: the next character that is not white space stays unread and is returned.
    for (;;) {
        const int c = m_stream.peek();
        if (c == std::char_traits<char>::eof()) {
            m_stream.clear(m_stream.rdstate() & ~std::ios::eofbit & ~std::ios::failbit);
            return EINDE;
        }
        if (!std::isspace(c)) return static_cast<char>(c);
        if (c == static_cast<unsigned char>(m_cRegelEinde)) ++m_nRegel;
        m_stream.get();
    }
}

std::string CQnTextFile::LeesGetalWoord() {
    // Leading white space, line ends included, is skipped; the number runs to the next white space
    // and a word with more than a number in it is refused, not split.
    int c = m_stream.get();
    while (c != std::char_traits<char>::eof() && std::isspace(c)) {
        if (c == static_cast<unsigned char>(m_cRegelEinde)) ++m_nRegel;
        c = m_stream.get();
    }
    if (c == std::char_traits<char>::eof()) Gooi(m_stream.bad() ? CFileException::genericException : CFileException::endOfFile);
    std::string w;
    while (c != std::char_traits<char>::eof() && !std::isspace(c)) {
        if (w.size() >= static_cast<size_t>(MAX_VELD)) Gooi(CFileException::invalidFile);
        w += static_cast<char>(c);
        c = m_stream.get();
    }
    if (c != std::char_traits<char>::eof()) m_stream.unget();
    else m_stream.clear(m_stream.rdstate() & ~std::ios::eofbit & ~std::ios::failbit);
    return w;
}

char CQnTextFile::ReadInt(int& value) {
    if (m_cSeparator == ' ') {
        const std::string w = LeesGetalWoord();
        char* stop = nullptr;
        errno = 0;
        const long long v = std::strtoll(w.c_str(), &stop, 10);
        if (stop == w.c_str() || *stop || errno == ERANGE || v < INT_MIN || v > INT_MAX) Gooi(CFileException::badSeek);
        value = static_cast<int>(v);
        return VolgendNaGetal();
    }
    CString veld;
    char end = ReadText(veld);
    const char* s = veld.GetString();
    char* stop = nullptr;
    errno = 0;
    long long v = std::strtoll(s, &stop, 10);
    if (stop == s || errno == ERANGE || v < INT_MIN || v > INT_MAX) Gooi(CFileException::badSeek);
    value = static_cast<int>(v);
    return end;
}

char CQnTextFile::ReadFloat(double& value) {
    if (m_cSeparator == ' ') {
        const std::string w = LeesGetalWoord();
        char* stop = nullptr;
        const double v = std::strtod(w.c_str(), &stop);
        if (stop == w.c_str() || *stop || !std::isfinite(v)) Gooi(CFileException::badSeek);
        value = v;
        return VolgendNaGetal();
    }
    CString veld;
    char end = ReadText(veld);
    const char* s = veld.GetString();
    char* stop = nullptr;
    double v = std::strtod(s, &stop);
    if (stop == s || !std::isfinite(v)) Gooi(CFileException::badSeek);
    value = v;
    return end;
}

char CQnTextFile::Read(float& value) {
    double d = 0.0;
    const char c = ReadFloat(d);
    if (std::fabs(d) > FLT_MAX) Gooi(CFileException::badSeek);
    value = static_cast<float>(d);
    return c;
}

void CQnTextFile::SkipLine() {
    // At most MAX_VELD characters; a longer line is refused, since its tail would otherwise be
    // read as new fields.
    for (int n = 0; n <= MAX_VELD; ++n) {
        int c = m_stream.get();
        if (c == std::char_traits<char>::eof()) return;
        if (c == m_cRegelEinde) {
            ++m_nRegel;
            return;
        }
    }
    Gooi(CFileException::invalidFile);
}

void CQnTextFile::PutChar(char c) { m_stream.put(c); }

void CQnTextFile::WriteText(const char* text, bool keepSeparators) {
    for (const char* p = text ? text : ""; *p; ++p) PutChar(!keepSeparators && *p == m_cSeparator ? '_' : *p);
}

void CQnTextFile::WriteInt(int value) { m_stream << value; }

void CQnTextFile::WriteFloat(double value) { WriteText(QnTextFile_Getal(value), true); }

void CQnTextFile::WriteLineEnd() {
    PutChar('\r');
    PutChar('\n');
}

bool CQnTextFile::Close() {
    if (!m_bOpen) return true;
    m_bOpen = false;
    m_stream.flush();
    bool goed = m_stream.good();
    m_stream.close();
    if (m_stream.fail()) goed = false;
    if (!goed) m_stream.setstate(std::ios::failbit);
    return goed;
}

CString QnTextFile_Getal(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return CString(buffer);
}
