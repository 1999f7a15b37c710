// Soft assertions and warnings, and the sign-on trace of the init/exit hooks.
#pragma once

// Failed condition: writes the "QN warning" block to the automated-test output, and only there.
void TT_AssertFailed(const char* condition, const char* file, int line, const char* description);
// Soft warning: the block goes, after an empty line, to the test reference output when one is
// open, otherwise into a message box captioned "Warning".
void TT_WarningMessage(const char* text, const char* file, int line, const char* description);
// With the flag set, writes "KRAPP_Init_of_Exit signing ON  : <caller> <library>" as a trace line.
void KRAPP_Init_of_Exit_SignOn(const char* caller, const char* library, int flag);
// The self-test module's process-wide text; sign-on lines are written only while it is empty.
void KRAPP_SetSignOnSuppressText(const char* text);

#define TT_ASSERT(cond) \
    do {                \
        if (!(cond)) TT_AssertFailed(#cond, __FILE__, __LINE__, "TT_ASSERT"); \
    } while (0)
#define TT_WARNING(description) TT_WarningMessage("FALSE", __FILE__, __LINE__, description)
