// The file of the current shell verb and the status-bar prompt of a command. The file names of
// the command line are held by the general services library (CQnProjectFile, plat_krlib.h);
// the framework defines its accessors.
#pragma once

#include "plat_krlib.h"

// The file name of the current kind, or of the kind of the first shell verb present when the
// current kind is 0 (verbs 9, 10, 7, 8, 11, 4, 5, 6, 12 give kinds 15, 16, 13, 14, 18, 4, 5, 6,
// 19; none of them: kind 2).
CString QnGetShellVerbFile();
// The prompt of a command: its string resource in the current resource module up to the first
// line end (empty without one), else the program's numbered text of that id, else empty.
CString QnGetMessageString(UINT commandId);
