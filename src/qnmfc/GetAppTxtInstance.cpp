// The export that hands out the language library's module. In a file of its own: the
// foundation is a static library, so only a library that refers to it carries the export.
#include "GetAppTxtInstance.h"

#include "plat_krlib.h"

HMODULE GetAppTxtInstance() { return KRLIB_GetTxtLib(); }
