// The host's application information as the connection code keeps it, and the first-run
// preparation of the connection program.
#pragma once

#include "kr_export.h"

class CQnApplicationInfo;

// Stores the host's object (the library never owns it) and returns it.
KR_CAPI CQnApplicationInfo* KRVRB_SetAppInfo(CQnApplicationInfo* info);
// The stored object; null until a host sets one.
KR_CAPI CQnApplicationInfo* KRVRB_GetAppInfo();
// Prepares the settings group and the file type of the current major version, once.
KR_CAPI void KRVRB_CheckInitRegV6FirstTime();

// Whether the host holds the project data (project number, name, engineer and client).
bool Vrb_HostBeheertProjectgegevens();
