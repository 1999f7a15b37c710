#include "QuarnTestDirs.h"

#include "CCPPath.h"
#include "QnString.h"

bool QuarnTest_RedirectToTestsDir(const krlib::QuarnTestPars* pars, int family, CString& path, bool force) {
    if (!pars || family < 0 || family >= 8 || pars->testDir[family].empty()) return false;
    CCPPath folder(pars->testDir[family].c_str(), false, false);
    CCPPath file(path, false, false);
    CString candidate = folder.GetDriveDir() + file.GetFileName();
    if (family == 3 && file.GetExt().CompareNoCase("xml") == 0)
        candidate = QN_ReplaceNoCase(candidate, "krvrb.xml", "krvrb_tt.xml");
    bool exists = PathFileExistsA(candidate) != FALSE;
    if (exists || force) path = candidate;
    return exists;
}
