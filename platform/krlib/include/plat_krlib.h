// Stand-in for the general services library: code variants per discipline, the tracked
// allocator, automatic-test flags and reference output, and the language library.
// The message-box names of this library (KRLIB_GetQuarnTestAuto, KRLIB_GetTxtLib,
// KRLIB_GetProductName, QnMessageBox*, ...) are implemented by the message-box library and
// declared in krmbx.h, which this header includes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "krmbx.h"
#include "plat_win32.h"

extern "C" {

// ---- code variants ----------------------------------------------------------------------
// 0 none, 1 older Dutch codes, 2 Eurocode with Dutch annex, 3 Belgian annex, 4 recommended values.
int16_t KRLIB_GetNormStaal();
int16_t KRLIB_GetNormBeton();
int16_t KRLIB_GetNormHout();
int16_t KRLIB_GetNormMetselwerk();
int16_t KRLIB_GetNormLast();
int16_t KRLIB_GetNormStaalBeton();
bool KRLIB_GetNormStaal_isUnitTesting();
bool KRLIB_GetNormBeton_isUnitTesting();
bool KRLIB_GetNormHout_isUnitTesting();
bool KRLIB_GetNormMetselwerk_isUnitTesting();
bool KRLIB_GetNormLast_isUnitTesting();
bool KRLIB_GetNormStaalBeton_isUnitTesting();

void KRLIB_SetNormStaal(int16_t variant);
void KRLIB_SetNormBeton(int16_t variant);
void KRLIB_SetNormHout(int16_t variant);
void KRLIB_SetNormMetselwerk(int16_t variant);
void KRLIB_SetNormLast(int16_t variant);
void KRLIB_SetNormStaalBeton(int16_t variant);
void KRLIB_SetNormStaal_isUnitTesting(bool on);
void KRLIB_SetNormBeton_isUnitTesting(bool on);
void KRLIB_SetNormHout_isUnitTesting(bool on);
void KRLIB_SetNormMetselwerk_isUnitTesting(bool on);
void KRLIB_SetNormLast_isUnitTesting(bool on);
void KRLIB_SetNormStaalBeton_isUnitTesting(bool on);

// ---- tracked allocator ------------------------------------------------------------------
// Every block carries its tag (the record name), element size, source file and line.
void* KRLIB_calloc(const char* tag, size_t count, size_t size, const char* file, int line);
// Keeps the contents and zeroes new elements; on failure gives null and leaves the block as it was.
void* KRLIB_realloc(const char* tag, void* block, size_t count, size_t size, const char* file, int line);
// addressOfPointer is the address of the caller's pointer, which is set to null.
void KRLIB_Free(const char* tag, void* addressOfPointer, size_t size, const char* file, int line);
// The size in bytes that was asked for; 0 for null or a block this allocator did not give out.
size_t KRLIB_msize(const void* block);

// ---- automatic test runs ----------------------------------------------------------------
void KRLIB_SetQuarnTestAuto(int on);  // forwards to the message-box library's flag
const char* KRLIB_GetQuarnTestRefFile();
const char* KRLIB_GetQuarnTestPrjFile();
void KRLIB_SetQuarnTestPrjFile(const char* file);
// The reference output of the running test, or null when none is open.
void* KRLIB_GetQuarnTestRefOutputHandle();
bool KRLIB_GetOptimalisatieBezig();
void KRLIB_SetOptimalisatieBezig(bool busy);
bool KRLIB_AreQuestionsAllowed();

// ---- language library -------------------------------------------------------------------
// Language codes: 0 Dutch, 4 German, 5 English (2 French).
void KRLIB_SetTaal(int language, HINSTANCE module);
int KRLIB_GetTaal();
// Opens the language library of the current language as a resource module and makes it the
// text library of the message-box service. A language without resources falls back to Dutch.
HMODULE KRLIB_OpenTaalDll();
void KRLIB_CloseTaalDll(HMODULE module);

// Item n of a text group: the group is a QN-TEKST resource addressed by name or by number
// (MAKEINTRESOURCE). Items are its non-empty lines; a group whose every item has the form
// "number;text" is addressed by number, any other by position from 0. The pointer stays valid
// while the module is open; callers copy it at once.
const char* GetResTekst(HMODULE module, const char* group, int n);        // "" when missing
const char* KRLIB_GetResTekst(HMODULE module, const char* group, int n);  // null when missing
int GetResTekstAantal(HMODULE module, const char* group);
// Loads up to capacity items into texts; *handle owns them until FreeResTeksten.
int GetResTeksten(HMODULE module, const char* group, const char** texts, int capacity, void** handle);
void FreeResTeksten(void* handle);
// A whole named text resource (type "QN-TEKST") as one zero-terminated text, or null; *handle
// receives the loaded resource. The pointer stays valid while the module is open.
const char* LoadResTekst(HMODULE module, const char* name, HGLOBAL* handle);
// Texts are printf formats for their callers: a text with a "%n" conversion or a malformed
// conversion is refused when it is loaded (the functions above answer it as missing, and a
// refusal is traced to the debugger output), so that a bad text cannot crash its caller.

// ---- progress and abort -----------------------------------------------------------------
// The running calculation's abort flag: set by AbortNow (or the user), read by long calculations.
BOOL IsProcAborted();
void AbortNow();
// The progress line of the abort window (the id form carries a text id and a flag as well) and
// the progress bar, advanced by step.
void SetAbortMessage(const char* text);
void SetAbortMessageId(const char* text, int id, int flag);
void Pgres_Update(int step, int flag);

// ---- versions and product ---------------------------------------------------------------
float Rel_Info_KRLIB();
int KRLIB_MSVS_CheckVersie();
int QN_SettingGetCurrentFamilie();
void KRLIB_SetCurrentFamilie(int family);

}  // extern "C"

// C++ conveniences of the stand-in.
inline const char* GetResTekst(HMODULE module, int group, int n) {
    return GetResTekst(module, MAKEINTRESOURCE(group), n);
}
inline const char* KRLIB_GetResTekst(HMODULE module, int group, int n) {
    return KRLIB_GetResTekst(module, MAKEINTRESOURCE(group), n);
}
inline int GetResTeksten(HMODULE module, int group, const char** texts, int capacity, void** handle) {
    return GetResTeksten(module, MAKEINTRESOURCE(group), texts, capacity, handle);
}

namespace krlib {

// Test parameters of an automatic test run: the test folder per product family.
struct QuarnTestPars {
    std::string testDir[8];
};
const QuarnTestPars* GetQuarnTestPars();
void SetQuarnTestDir(int family, const std::string& folder);

// The reference output: opened and read by tests and by the self-test runner.
void OpenQuarnTestRefOutput(const std::string& refFile = std::string());
void CloseQuarnTestRefOutput();
void WriteQuarnTestRefOutput(const char* text);
const std::string& QuarnTestRefOutputText();

// True when every printf conversion of the text is well formed and none is "%n". In a text
// that begins with '~' or '&', or holds "{norm}", picture fields (a '%', an optional '.', and a
// run of one of the letters A a B C D E F G I S) are passed over: they are turned into printf
// formats before use. "%%" is a percent sign.
bool IsSafeFormatText(const char* text);

// Folder that holds resources/ (taal/, data/): $KR_RESOURCES, else the source tree's.
std::string ResourceRoot();

// Tracked blocks that are still live, one line each: "tag (n bytes, element e) file:line".
std::string LeakReport();
size_t LiveBlockCount();
// The next `count` allocations or reallocations fail (tests of failure paths).
void FailNextAllocations(int count);
// After `succeed` more allocations or reallocations, the next `count` fail.
void FailAllocationsAfter(int succeed, int count);

// What the progress calls of the running calculation showed: the last progress line, the id of
// its last id form, and the sum of the progress-bar steps.
const std::string& AbortMessage();
int AbortMessageId();
int ProgressSteps();

// Puts the process-wide state of this library back to its start values.
void ResetForTests();

}  // namespace krlib

const krlib::QuarnTestPars* KRLIB_GetQuarnTestPars();
