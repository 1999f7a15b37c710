// The framework's one-line printf: a string made from a format and its arguments (at most
// 1022 characters; a longer result is cut), with a character-pointer copy on request.
#pragma once

#include <concepts>
#include <cstdarg>
#include <type_traits>

#include "plat_mfc.h"

class CQnTmpStr {
public:
    // A null format gives an empty text.
    CQnTmpStr(const char* format, ...) __attribute__((format(printf, 2, 3)));
    template <class S, class... Args>
        requires std::same_as<std::remove_cvref_t<S>, CString>
    CQnTmpStr(const S& format, Args... args) : text_(Make(format.GetString(), args...)) {}
    virtual ~CQnTmpStr();
    CQnTmpStr(const CQnTmpStr&) = delete;
    CQnTmpStr& operator=(const CQnTmpStr&) = delete;

    CString GetString() const { return text_; }
    // A fresh copy of the text owned by the object; valid until the next call or the end of
    // the object.
    const char* c_str();

    // The same formatting for a va_list.
    static CString Format(const char* format, va_list args);

private:
    static CString Make(const char* format, ...);
    CString text_;
    char* copy_ = nullptr;
};
