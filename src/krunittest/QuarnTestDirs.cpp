#include "QuarnTestDirs.h"

#include <cctype>
#include <cstdio>
#include <string>

#include "CCPPath.h"
#include "KrKdoLib.h"
#include "QnString.h"
#include "QuarnTestFolders.h"

bool QuarnTest_RedirectToTestsDir(const krlib::QuarnTestPars* pars, int family, CString& path, bool force) {
    char tests[260];
    QuarnTest_GetTestsDir(pars, family, tests, sizeof tests);
    CCPPath folder(tests, false, false);
    CCPPath file(path, false, false);
    char candidate[260];
    std::snprintf(candidate, sizeof candidate, "%s", (folder.GetDriveDir() + file.GetFileName()).GetString());
    for (char* c = candidate; *c; ++c) *c = static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
    // the connection program's test settings file stands beside its own
    if (family == 3 && IsXmlPad(path)) QN_ReplaceFirst(candidate, sizeof candidate, "krvrb.xml", "krvrb_tt.xml");
    const bool exists = PathFileExistsA(candidate) != FALSE;
    if (exists || force) path = candidate;
    return exists;
}
