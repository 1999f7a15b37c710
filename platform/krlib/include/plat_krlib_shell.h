// What the application framework asks of the general services library around a program's
// start and end: the command line as the library holds it, the application group of a product
// family, the end-of-program report, the user-data file and test ini file of a test run, and the
// opening of a named language library.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "plat_krlib.h"

extern "C" {
// The argument count and argument i of the host's command line (argument 0 is the program).
int KRLIB_GetCommandLine_argc();
const char* KRLIB_GetCommandLine_strArg(int index);  // "" outside the list
// The settings group of a product family ("Tessel V6" for family 5); "" for an unknown one.
const char* KRLIB_GetAppGroupName(int family) noexcept;
// TRUE when a host registered the package subfolder.
BOOL QN_IsSettingGetCurrentPakketSubDirOk() noexcept;
// The end-of-program report and the program's end line of the status log (debug trace here).
void KRLIB_ExitInfo();
void KRLIB_SetProgramStatusEnd2Log();
// The user-data file the test run used; FALSE when there is none.
BOOL QN_GetAltQnUserDat(char* buffer, int size);
// The ini file of the running test's status ("" without one).
const char* KRLIB_QuarnTest_GetIniFile();
// Hands the visual theme to the library's own windows.
void KRLIB_SetBcgStyle(int theme);
int KRLIB_GetBcgStyle();
// The shell's verbs on a file. Headless: no program is started; the request is kept (see
// krlib::ShellRequests). Above 32 when the file exists, else 2 (file not found, also the last error).
HINSTANCE ShellExecuteA(HWND owner, const char* verb, const char* file, const char* parameters,
                        const char* folder, int show);
}

// Opens the named language library (its last letter before the extension selects the language:
// n Dutch, e English, d German, f French) and makes it the text library; null for a name that
// selects none. Texts A and B, the scale and the flag are the library's (kept only).
HMODULE KRLIB_OpenTaalDll(HINSTANCE module, const char* name, const char* textA, const char* textB, double scale,
                          int flag, int* out);

namespace krlib {
void SetCommandLine(const std::vector<std::string>& arguments);
void SetAltQnUserDat(const std::string& file);
void SetQuarnTestIniFile(const std::string& file);
// The verb and file of every ShellExecuteA since the reset.
const std::vector<std::pair<std::string, std::string>>& ShellRequests();
}  // namespace krlib
