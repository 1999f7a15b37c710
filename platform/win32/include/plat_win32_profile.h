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
