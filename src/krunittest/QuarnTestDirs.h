// The test folders of automated test runs.
#pragma once

#include "plat_krlib.h"

// Offers the path to the tests folder of the package family: the candidate is that folder with
// the path's file name, in lower case ("krvrb.xml" becoming "krvrb_tt.xml" for family 3). The
// path becomes the candidate when the candidate exists or force is set; answers whether it
// exists.
bool QuarnTest_RedirectToTestsDir(const krlib::QuarnTestPars* pars, int family, CString& path, bool force);
