/*
 * Formats exceptions as short text and throws them as pointers to heap objects. A handler
 * therefore has to catch a pointer type, and the object lives on until someone deletes it. The
 * message routines put at most size bytes in the buffer, the final zero included, and cut longer
 * text.
 */
#include <cstdio>

#include "plat_mfc.h"

namespace {
BOOL CopyMessage(const char* text, char* buffer, UINT size) {
    if (!buffer || size == 0) return FALSE;
    std::snprintf(buffer, size, "%s", text);
    return TRUE;
}
}  // namespace

// The base has no details to give, so the message is just the type name. The help context is
// cleared even when the call then returns FALSE for a null or empty buffer.
BOOL CException::GetErrorMessage(char* buffer, UINT size, UINT* helpContext) const {
    if (helpContext) *helpContext = 0;
    return CopyMessage(TypeName(), buffer, size);
}

BOOL CFileException::GetErrorMessage(char* buffer, UINT size, UINT* helpContext) const {
    if (helpContext) *helpContext = 0;
    if (!buffer || size == 0) return FALSE;
    std::snprintf(buffer, size, "File error %d (os %d): %s", m_cause, static_cast<int>(m_lOsError),
                  m_strFileName.GetString());
    return TRUE;
}

BOOL CArchiveException::GetErrorMessage(char* buffer, UINT size, UINT* helpContext) const {
    if (helpContext) *helpContext = 0;
    if (!buffer || size == 0) return FALSE;
    std::snprintf(buffer, size, "Archive error %d: %s", m_cause, m_strFileName.GetString());
    return TRUE;
}

void AfxThrowMemoryException() { throw new CMemoryException(); }
void AfxThrowNotSupportedException() { throw new CNotSupportedException(); }
void AfxThrowInvalidArgException() { throw new CInvalidArgException(); }
void AfxThrowUserException() { throw new CUserException(); }
void AfxThrowResourceException() { throw new CResourceException(); }
void AfxThrowFileException(int cause, LONG osError, const char* fileName) {
    throw new CFileException(cause, osError, fileName);
}
void AfxThrowArchiveException(int cause, const char* fileName) { throw new CArchiveException(cause, fileName); }
