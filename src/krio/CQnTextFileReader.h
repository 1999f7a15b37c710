// A reader of integers separated by white space from a text file. Open and read failures leave
// it as class-library file exceptions carrying the file name: endOfFile at the end of the file,
// badSeek for a file that cannot be opened or a text in a number's place.
#pragma once

#include <fstream>

#include "plat_mfc.h"

class CQnTextFileReader : public std::ifstream {
public:
    CQnTextFileReader();
    // Opens the file for reading (others may read and write it) with the stream open mode.
    void Open(const char* name, std::ios_base::openmode mode = std::ios_base::in);
    // Reads one integer into the field and moves to the next one; answers its first character,
    // 0xFF at the end of the file.
    char Read(int& field);
    // Skips up to 1024 characters, up to and including the next line end.
    void SkipLine();

    const CString& GetFileName() const { return m_strFileName; }

private:
    void CheckState();
    char SkipToSeparator();

    CString m_strFileName;
    bool m_bActive = true;
    char m_cLineEnd = '\n';
};
