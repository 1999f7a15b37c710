/*
 * Reads integers from a text file on top of std::ifstream and turns stream failure bits into file
 * exceptions. Open and Read both rely on CheckState, which closes the file before it throws.
 */
#include "CQnTextFileReader.h"

CQnTextFileReader::CQnTextFileReader() = default;

void CQnTextFileReader::Open(const char* name, std::ios_base::openmode mode) {
    m_strFileName = name;
    m_bActive = true;
    if (is_open()) close();
    clear();
    open(win32::HostPath(name), mode | std::ios_base::in);
    CheckState();
}

void CQnTextFileReader::CheckState() {
    int cause;
    // A read that runs into the end sets eofbit and failbit together, so the end is tested first.
    if (eof())
        cause = CFileException::endOfFile;
    else if (fail())
        cause = CFileException::badSeek;
    else if (bad())
        cause = CFileException::genericException;
    else
        return;
    if (is_open()) close();
    AfxThrowFileException(cause, -1, m_strFileName);
}

char CQnTextFileReader::Read(int& field) {
    *this >> field;
    if (fail() || bad()) CheckState();
    return SkipToSeparator();
}

char CQnTextFileReader::SkipToSeparator() {
    if (!m_bActive) return 0;
    char c = 0;
    if (!(*this >> c)) return static_cast<char>(0xFF);
    putback(c);
    return c;
}

void CQnTextFileReader::SkipLine() {
    if (m_bActive) ignore(1024, m_cLineEnd);
}
