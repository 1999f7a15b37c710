// Private profile files: "[section]" lines and "key=value" lines; sections and keys are found
// regardless of case.
#pragma once

#include "plat_win32.h"

// Copies the value (or the default when the file, section or key is missing) into the buffer,
// cut to size - 1 characters; answers the number of characters copied.
DWORD WINAPI GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size,
                                      LPCSTR file);
// Sets the key of the section, adding the section, the key or the file when missing; FALSE when
// the file cannot be written.
BOOL WINAPI WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file);
// Copies the entries of the section ("key=value" as written, comments and blank lines left out),
// each closed by a zero and the whole list by a second zero; a list that does not fit is cut
// after the last whole entry. Answers the characters copied without the final zero (size - 2 when
// cut); 0 for a missing file or section.
DWORD WINAPI GetPrivateProfileSectionA(LPCSTR section, LPSTR buffer, DWORD size, LPCSTR file);
