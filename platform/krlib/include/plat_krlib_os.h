// Stand-in for the general services' operating-system checks. The stand-in plays a Windows 10
// system: each check answers whether the system is at least the named version.
#pragma once

#include "plat_win32.h"

extern "C" {
BOOL bIsVista();
BOOL bIsWindows7();
BOOL bIsWindows8();
BOOL bIsWindows10();
// Windows 11 keeps version 10.0 and is told by its build number, 22000 and above; the stand-in's
// build is below it.
BOOL bIsWindows11();
// A server edition; the stand-in plays a workstation.
BOOL bIsWindowsServer();
}
