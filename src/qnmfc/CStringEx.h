// The framework's string: the class library's string with ways of making it from a character,
// a text or a number (optionally with thousands grouping), and cuts at the n-th or last
// occurrence of a character.
#pragma once

#include "plat_mfc.h"

class CStringEx : public CString {
public:
    CStringEx() = default;
    // The one-character string (empty for the character 0).
    CStringEx(char c);
    // A copy of the text, or the string resource when the argument is a resource id.
    CStringEx(const char* text) : CString(text) {}
    CStringEx(const CString& text) : CString(text) {}
    // The value as "%d" (the format is not used); grouped when flags bit 0 is set.
    CStringEx(int value, const char* format, int flags);
    // The value with the printf format for one double (at most 63 characters); grouped when
    // flags bit 0 is set.
    CStringEx(double value, const char* format, int flags);
    virtual ~CStringEx() = default;
    CStringEx(const CStringEx&) = default;
    CStringEx& operator=(const CStringEx&) = default;
    CStringEx& operator=(const CString& text) {
        CString::operator=(text);
        return *this;
    }

    // "," between groups of three digits of the integer part, "." before the fraction.
    static CStringEx GroupThousands(const char* number);

    CStringEx BeforeNth(char ch, int n) const;
    CStringEx BeforeLast(char ch) const;
    CStringEx AfterNth(char ch, int n) const;
    CStringEx AfterLast(char ch) const;
    CStringEx SubText(int start, int count) const { return CStringEx(Mid(start, count)); }
    // Removes white space at both ends, in place.
    void Trim();
    using CString::Trim;
};

// The text between the (n+1)-th occurrence of startText and the first endText after it; empty
// when either is missing.
CStringEx EnclosedText(const CString& src, const char* startText, const char* endText, int n);
// Field n (from 0) of src split at every separator; empty beyond the last field.
CStringEx TextField(const CString& src, const char* separator, int n);
