// Starting an external program on a worker thread: the caller's thread polls the running flag
// and keeps its own time limit. The worker starts the process, waits for its end and clears the
// flags; a failed start is reported in a message box.
#pragma once

#include <cstdint>

#include "plat_win32.h"

// One record per use, owned by the caller, who keeps it alive until the running flag is clear.
struct RunExternalProgramState {
    HWND hOwner;        // owner of the error message box (null: none)
    HWND hNotify;       // told with WM_COMMAND / IDCANCEL when the program has ended (null: none)
    char szProgram[260];
    char szCommandLine[520];
    char szFolder[260];
    DWORD dwCreationFlags;
    int32_t bRunning;      // 1 from the start until the program has ended or failed
    int32_t bStopRequest;  // set by the caller to end the wait early; the program keeps running
    int32_t nError;        // 0 none, 1 the worker thread was not created, 2 the program did not start
    // Set by the caller to end the program itself: a run that follows a time-out ends the old one.
    int32_t bEndRequest;
};

// 1 when the worker thread was started. A record whose running flag is set is not started again
// (0, the record untouched): its worker thread still uses it.
int RunExternalProgram(HWND owner, const char* program, const char* commandLine, const char* folder,
                       DWORD creationFlags, RunExternalProgramState* state);
int RunExternalProgram_IsRunning(const RunExternalProgramState* state);
// The worker thread's body.
void RunExternalProgram_Thread(RunExternalProgramState* state);
