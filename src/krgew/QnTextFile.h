// A text file of separated fields on a standard file stream. Open and read failures leave as
// class-library file exceptions carrying the path: endOfFile, badSeek (a failed stream, also a
// text in a number's place) or genericException.
#pragma once

#include <fstream>
#include <string>

#include "plat_mfc.h"

class CQnTextFile {
public:
    static constexpr int MAX_VELD = 1024;  // characters of one field
    static constexpr char EINDE = static_cast<char>(0xFF);

    CQnTextFile() = default;
    ~CQnTextFile() { Close(); }

    // Mode 1 reading, 2 writing (created or emptied).
    void Open(const char* path, int mode);
    void SetSeparator(char c) { m_cSeparator = c; }
    // Reads one field up to the separator or the line end, which is consumed and returned
    // (EINDE when the file ends after the field). The end of the file before any character
    // throws endOfFile; a field longer than MAX_VELD or holding a NUL byte is refused (invalidFile).
    char ReadText(CString& text, bool trimLeft = true, bool trimRight = true);
    // A number from the start of its field; the rest of the field is skipped. A field without a
    // number, or an integer no int holds, throws badSeek. With the blank separator the number is
    // one word between white space (line ends included) and the next character that is not white
    // space is returned unread (EINDE at the end of the file).
    char ReadInt(int& value);
    char ReadFloat(double& value);
    // Skips the rest of the line, its line end included; a line longer than MAX_VELD throws
    // invalidFile.
    void SkipLine();

    void PutChar(char c);
    // Separator characters are written as '_' unless kept.
    void WriteText(const char* text, bool keepSeparators = false);
    void WriteInt(int value);
    // At most six significant digits, exponent form below 1e-4 and from 1e6 ('.' as point).
    void WriteFloat(double value);
    void WriteSeparator() { PutChar(m_cSeparator); }
    void WriteLineEnd();
    // True while every write so far reached the stream.
    bool IsGoed() const { return m_stream.good(); }
    // Flushes and closes; false when that failed. Throws nothing.
    bool Close();

    // The reader's own overloads: a field, an integer or a single-precision number read; a
    // character, an integer, a number or a text written (separators as '_' unless allowed).
    char Read(CString& text, bool trimLeft, bool trimRight) { return ReadText(text, trimLeft, trimRight); }
    char Read(int& value) { return ReadInt(value); }
    // A number beyond single precision is refused (badSeek) like one that is no number: it
    // would be read as inf.
    char Read(float& value);
    void Write(char c) { PutChar(c); }
    void Write(int value) { WriteInt(value); }
    void Write(float value) { WriteFloat(static_cast<double>(value)); }
    void Write(const char* text, bool allowSeparator) { WriteText(text, allowSeparator); }

    int GetRegel() const { return m_nRegel; }
    const CString& GetPad() const { return m_strPad; }

private:
    [[noreturn]] void Gooi(int cause);
    std::string LeesGetalWoord();
    char VolgendNaGetal();

    std::fstream m_stream;
    CString m_strPad;
    char m_cSeparator = ' ';
    bool m_bOpen = false;
    char m_cRegelEinde = '\n';
    int m_nRegel = 1;
};

using CQnTextFileReader = CQnTextFile;

// The number as the writer writes it ("%g").
CString QnTextFile_Getal(double value);
