// The explanation of an extended common-dialog error code.
#pragma once

#include "plat_mfc.h"

// " (0x%x)" with the code, then the code's explanation.
CString CommDlgFoutTekst(unsigned code);
// The file name a file dialog proposes: only the name part of a path, with the characters
// that are not allowed in file names replaced by "_".
CString FileDialogProposedName(const char* proposed);
