/*
 * Builds, shows and throws the framework's exceptions. Captions and file-error messages come from
 * one text collection through ExceptionText, and the status chooses the caption and box style.
 * AfxThrowQnException allocates the object it throws, so a catcher must delete it.
 */
#include "CQnException.h"

#include "CQnRct.h"
#include "CQnTmpStr.h"
#include "QnLibServices.h"
#include "krmbx.h"

const CRuntimeClass CQnException::classCQnException = {"CQnException", sizeof(CQnException),
                                                       &CException::classCException};

namespace {

// Item of "IDTXT_QNEXCEPTION"; empty when the collection lacks it.
CString ExceptionText(int position) {
    // A missing text must not raise a second exception while the first is being reported, so the
    // lookup failure ends here as an empty string.
    try {
        CQnRct texts("IDTXT_QNEXCEPTION", QnRct_DefaultOptions());
        return texts.GetTekst(position);
    } catch (CException* e) {
        e->Delete();
        return CString();
    }
}

int TextOfCause(int cause) {
    switch (cause) {
        case CFileException::genericException: return 7;
        case CFileException::fileNotFound: return 4;
        case CFileException::badPath: return 5;
        case CFileException::accessDenied: return 6;
        case CFileException::invalidFile: return 8;
        case CFileException::badSeek: return 7;
        default: return -1;
    }
}

}  // namespace

CQnException::CQnException() = default;

CQnException::CQnException(CFileException* fileException, const int& status) : status_(status) {
    if (!fileException) return;
    int position = TextOfCause(fileException->m_cause);
    // An unlisted cause gives -1 and leaves the message empty; fileNotFound gives item 4, filled
    // in with the file name.
    if (position >= 0) {
        CString format = ExceptionText(position);
        message_ = CQnTmpStr(format, fileException->m_strFileName.GetString()).GetString();
    }
    fileException->Delete();
}

void CQnException::ShowError(CWnd* owner) const {
    if (status_ == 2) return;
    // Status 1 takes caption 1 and the warning style; status 3 takes caption 2 and the error
    // style.
    int caption = status_ == 0 ? 0 : status_ == 1 ? 1 : 2;
    UINT style = (status_ == 0 || status_ == 1) ? 0x1030u : 0x1010u;
    CString captionText = ExceptionText(caption);
    QnMessageBoxRegular(owner ? owner->GetSafeHwnd() : nullptr, message_, captionText, style);
}

void AfxThrowQnException(const int& status, const char* message, const UINT& textId) {
    auto* e = new CQnException();
    e->SetStatus(status);
    e->SetMessage(message);
    e->SetTextId(textId);
    DebugPrint("AfxThrowQnException status=%d uiID=%d msg=%s\n", status, static_cast<int>(textId), message ? message : "");
    throw e;
}
