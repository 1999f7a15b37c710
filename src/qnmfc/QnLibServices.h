// Trace output and version numbers shared by every library of the family.
#pragma once

// printf-style trace: with the trace switch on, formats into at most 1023 characters and
// writes the text to the debugger output. Returns the switch.
int DebugPrint(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The trace switch is off; nothing in the libraries switches it on (tests do).
void DebugPrint_SetSwitch(int on);
int DebugPrint_GetSwitch();

// A library's version as one single-precision number:
// mode 0: major + minor / 100;
// mode 1: major + minor / 100 + build / 10000 (build below 100) or build / 1000000;
// mode 4: major + minor / 100, with minor raised by one when build is 10 or more;
// any other mode: 0.
float LibVersion(int major, int minor, int build, int mode);

// The framework's own identification: the sign-on hook (library name "QNMFC"), its release
// number 2.39 and its toolset generation 17.
void Init_of_Exit_QNMFC(const char* caller, int init);
float Rel_Info_QNMFC();
int QNMFC_MSVS_CheckVersie();
