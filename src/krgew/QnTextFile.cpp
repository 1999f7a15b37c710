#include "QnTextFile.h"

#include <cerrno>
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
        veld += static_cast<char>(c);
    }
    text = CString(veld);
    if (trimLeft) text.TrimLeft();
    if (trimRight) text.TrimRight();
    return end;
}

char CQnTextFile::ReadInt(int& value) {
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
    CString veld;
    char end = ReadText(veld);
    const char* s = veld.GetString();
    char* stop = nullptr;
    double v = std::strtod(s, &stop);
    if (stop == s || !std::isfinite(v)) Gooi(CFileException::badSeek);
    value = v;
    return end;
}

void CQnTextFile::SkipLine() {
    // The whole line, however long: a tail left behind would be read as new fields.
    for (;;) {
        int c = m_stream.get();
        if (c == std::char_traits<char>::eof()) return;
        if (c == m_cRegelEinde) {
            ++m_nRegel;
            return;
        }
    }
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
