#include "CQnTmpStr.h"

#include <cstdio>
#include <cstring>

CString CQnTmpStr::Format(const char* format, va_list args) {
    if (!format) return CString();
    char buffer[1024] = {0};
    std::vsnprintf(buffer, 1023, format, args);
    return CString(buffer);
}

CString CQnTmpStr::Make(const char* format, ...) {
    va_list args;
    va_start(args, format);
    CString text = Format(format, args);
    va_end(args);
    return text;
}

CQnTmpStr::CQnTmpStr(const char* format, ...) {
    va_list args;
    va_start(args, format);
    text_ = Format(format, args);
    va_end(args);
}

CQnTmpStr::~CQnTmpStr() { delete[] copy_; }

const char* CQnTmpStr::c_str() {
    // The new copy is made before the old one goes, so that the two never share an address.
    char* fresh = new char[static_cast<size_t>(text_.GetLength()) + 1];
    std::memcpy(fresh, text_.GetString(), static_cast<size_t>(text_.GetLength()) + 1);
    delete[] copy_;
    copy_ = fresh;
    return copy_;
}
