// Starting programs: CreateProcessA on posix_spawn. The process handle can be waited for with
// WaitForSingleObject and ended with TerminateProcess; the thread handle only closes.
#pragma once

#include "plat_win32.h"

#define CREATE_NO_WINDOW 0x08000000u
#define NORMAL_PRIORITY_CLASS 0x00000020u
#define STILL_ACTIVE 259u

struct STARTUPINFOA {
    DWORD cb;
    LPSTR lpReserved;
    LPSTR lpDesktop;
    LPSTR lpTitle;
    DWORD dwX, dwY, dwXSize, dwYSize, dwXCountChars, dwYCountChars, dwFillAttribute, dwFlags;
    WORD wShowWindow;
    WORD cbReserved2;
    void* lpReserved2;
    HANDLE hStdInput, hStdOutput, hStdError;
};

struct PROCESS_INFORMATION {
    HANDLE hProcess;
    HANDLE hThread;
    DWORD dwProcessId;
    DWORD dwThreadId;
};

// The program is the application name, else the first word of the command line (quotes
// group); the command line's words are its arguments. Standard input, output and error are the
// null device. Without handle inheritance no other descriptor reaches the program; with it the
// descriptors without close-on-exec do. The folder (null: the current one) becomes the program's
// current folder. Environment blocks other than null (the caller's) are not supported.
BOOL WINAPI CreateProcessA(LPCSTR application, LPSTR commandLine, void* processAttributes, void* threadAttributes,
                           BOOL inheritHandles, DWORD creationFlags, void* environment, LPCSTR currentDirectory,
                           STARTUPINFOA* startupInfo, PROCESS_INFORMATION* processInformation);
BOOL WINAPI TerminateProcess(HANDLE process, UINT exitCode);
BOOL WINAPI GetExitCodeProcess(HANDLE process, DWORD* exitCode);
