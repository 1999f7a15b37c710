// Stand-in for the general services' operating-system checks. The stand-in plays a Windows 10
// system: each check answers whether the system is at least the named version.
#pragma once

#include "plat_win32.h"

extern "C" {
BOOL bIsVista();
BOOL bIsWindows7();
BOOL bIsWindows8();
}
