// The framework exception: a status (0 and 1 warnings, 2 silent, any other an error), the
// message shown and the number of the text it came from. Thrown as a pointer; the catcher
// owns it and ends it with Delete().
#pragma once

#include <cstdint>

#include "plat_mfc.h"

class CQnException : public CException {
public:
    CQnException();
    // From a caught file exception, with a readable message of "IDTXT_QNEXCEPTION" for its
    // cause; the file exception is deleted once its data are taken.
    CQnException(CFileException* fileException, const int& status);
    ~CQnException() override = default;

    const CRuntimeClass* GetRuntimeClass() const override { return &classCQnException; }
    static const CRuntimeClass classCQnException;
    const char* TypeName() const override { return "CQnException"; }

    void SetStatus(const int& status) { status_ = status; }
    int GetStatus() const { return status_; }
    void SetMessage(const CString& message) { message_ = message; }
    CString GetMessage() const { return message_; }
    void SetTextId(uint32_t id) { textId_ = id; }
    uint32_t GetTextId() const { return textId_; }

    // Shows the message in a system-modal box whose caption and icon follow the status; the
    // silent status 2 shows nothing.
    void ShowError(CWnd* owner = nullptr) const;

private:
    int32_t status_ = 1;
    CString message_;
    uint32_t textId_ = 0;
};

// Makes a CQnException with these values, traces it and throws it.
[[noreturn]] void AfxThrowQnException(const int& status, const char* message, const UINT& textId);
