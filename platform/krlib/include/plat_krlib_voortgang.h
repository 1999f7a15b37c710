// The progress window of the general services library as its callers see it: the record of the
// running calculation's progress window, whose stop request is the user's cancel, and the window
// that owns the calculation's messages.
#pragma once

#include <cstdint>

#include "plat_win32.h"

extern "C" {

struct KRLIB_PROGRESSMESSAGE {
    int32_t stopVerzoek;  // taken and reset by its readers
};
// The record of the open progress window, or null when none is open.
KRLIB_PROGRESSMESSAGE* KRLIB_GetProgressMessagePointer();
// The owner of a message box of the running calculation: the progress window when one is open
// (none in this headless library), else the window with the keyboard focus.
HWND GetAbortHwndOrFocus();

}  // extern "C"

namespace krlib {
// The record KRLIB_GetProgressMessagePointer answers (a host's progress window; null: none).
void SetProgressMessagePointer(KRLIB_PROGRESSMESSAGE* record);
}  // namespace krlib
