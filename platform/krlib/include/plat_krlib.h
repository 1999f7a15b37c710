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
int16_t KRLIB_GetNormStaal() noexcept;
int16_t KRLIB_GetNormBeton() noexcept;
int16_t KRLIB_GetNormHout() noexcept;
int16_t KRLIB_GetNormMetselwerk() noexcept;
int16_t KRLIB_GetNormLast() noexcept;
int16_t KRLIB_GetNormStaalBeton() noexcept;
bool KRLIB_GetNormStaal_isUnitTesting() noexcept;
bool KRLIB_GetNormBeton_isUnitTesting() noexcept;
bool KRLIB_GetNormHout_isUnitTesting() noexcept;
bool KRLIB_GetNormMetselwerk_isUnitTesting() noexcept;
bool KRLIB_GetNormLast_isUnitTesting() noexcept;
bool KRLIB_GetNormStaalBeton_isUnitTesting() noexcept;

void KRLIB_SetNormStaal(int16_t variant) noexcept;
void KRLIB_SetNormBeton(int16_t variant) noexcept;
void KRLIB_SetNormHout(int16_t variant) noexcept;
void KRLIB_SetNormMetselwerk(int16_t variant) noexcept;
void KRLIB_SetNormLast(int16_t variant) noexcept;
void KRLIB_SetNormStaalBeton(int16_t variant) noexcept;
void KRLIB_SetNormStaal_isUnitTesting(bool on) noexcept;
void KRLIB_SetNormBeton_isUnitTesting(bool on) noexcept;
void KRLIB_SetNormHout_isUnitTesting(bool on) noexcept;
void KRLIB_SetNormMetselwerk_isUnitTesting(bool on) noexcept;
void KRLIB_SetNormLast_isUnitTesting(bool on) noexcept;
void KRLIB_SetNormStaalBeton_isUnitTesting(bool on) noexcept;
// The initialisation record of code library n: 1 loads (STR_LAST_DLL_INFO), 2 concrete
// (STR_BETON_DLL_INFO), 3 steel (STR_STAAL_DLL_INFO), 5 timber (STR_HOUT_DLL_INFO), 6 masonry
// (dll_met_info); null for another number. The variant getters and setters of loads, concrete,
// steel and masonry read and write the record's code variant and unit-test flag, so writing
// e2NormType (norm) or bUnitTesting into one of these records changes at once what
// KRLIB_GetNorm<library> and its _isUnitTesting report, and a deselection that clears the record
// leaves variant 0. The timber variant is kept apart from its record (Init_Hout_Dlls sets both).
void* KRLIB_GetNormFnPointer(int n);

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
// The unit-test flag: on while the built-in self-test runs (off at start).
void KRLIB_SetQuarnTestUnit(int on);
// True in a user-interface test run (the switch bGui of the test record); report writers then
// leave out the values such a run cannot compare.
BOOL KRLIB_GetQuarnTestGUI();
int KRLIB_GetQuarnTestUnit();
// The overwrite mode of the test parameters' record (-1 keeps results in the work folder).
int KRLIB_GetQuarnTestOverwriteMode();
// The abort dialog of a long run (headless: its title and text are kept, see krlib::AbortDialog).
// TRUE when it was installed; a second install replaces the first.
BOOL InstallAbortDlgProc(HINSTANCE module, HWND owner, const char* title, const char* text);
void DeInstallAbortDlgProc();

// The operating-system description ("Linux 6.1.0 x86_64") into the buffer, cut to size - 1.
void KRLIB_GetOsVersionInfo(char* buffer, int size);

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
// The sub-rubric index of loaded texts: a text "[s]" opens sub-rubric s (0 to max - 1), and
// index[s] becomes the position of the text after it (-1 for a sub-rubric the texts lack).
// Answers the number of sub-rubrics found.
constexpr int KRLIB_MAX_SUBRUBRIEKEN = 40;
int KRLIB_GetResSubRubrieken(const char* const* texts, int count, int* index, int max);
// The position of text i of sub-rubric s in an index of KRLIB_MAX_SUBRUBRIEKEN entries, or -1.
int KRLIB_GSR(const int* index, int s, int i) noexcept;
// The sub-rubric index of a text collection of the module (a group as GetResTekst addresses
// it): its items are loaded and indexed as above, positions counted over all its items. 0 for a
// missing collection, a numbered one or one without markers (index then all -1).
int KRLIB_GetResSubRubrieken_CQnRct(HMODULE module, const char* group, int* index, int max);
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
float Rel_Info_KRLIB() noexcept;
int KRLIB_MSVS_CheckVersie() noexcept;
int QN_SettingGetCurrentFamilie();
void KRLIB_SetCurrentFamilie(int family);
// The settings group and package subfolder the host registered, and whether the running
// product is an edition made for one firm. Empty and no until a host (or a test) sets them.
const char* QN_SettingGetCurrentSettingsGroep();
const char* QN_SettingGetCurrentPakketSubDir();
BOOL QN_IsCurrentFamilieMaatwerk();

// ---- settings files ---------------------------------------------------------------------
// A settings file is an XML file (extension .xml) or an INI file (any other extension), named by
// its path. It is read into memory on first use; reads come from that copy, and changes stay in
// it until the file is flushed, ended with saving, or the process ends. A flush writes pending
// changes and drops the copy, so that the next read comes from the file again; a file that
// cannot be written keeps its old contents and the flush answers FALSE. Sections and keys
// compare without case; XML files keep one Group element per section with one Setting element
// per key (attributes Name and Value), INI files the [section] and key=value lines.
// Texts are CP1252 inside and UTF-8 in the files. Reals are written in the shortest form that
// reads back to the same value (floats as floats).
typedef void (*QN_SettingValueHandler)(const char* key, char* value, int size);
// Registers the file (name: the registering caller's group or folder, kept only); TRUE when the
// file is known afterwards. Starting a known file again changes nothing.
BOOL QN_SettingStartXML(const char* name, const char* file);
BOOL QN_SettingStartINI(const char* name, const char* file);
// Forgets the file; with save set its pending changes are written first (FALSE when that fails).
BOOL QN_SettingEndXML(const char* file, int save);
// Writes the pending changes of the INI file and forgets it.
BOOL QN_SettingEndINI(const char* file) noexcept;
// The same for a file of either form registered under a settings group.
BOOL QN_SettingStart(const char* file, const char* group);
BOOL QN_SettingEnd(const char* file, const char* group) noexcept;
BOOL QN_SettingFlushIniOrXmlFile(const char* file);
// 1 for an INI file, 3 for an XML file, 0 without a name.
int QN_SettingGetFileType(const char* file);
// The number of a file that is in memory (0, 1, ... in order of first use), -1 for another.
int QN_SettingGetFileNameVolgNr(const char* file, int reserved);

// The value, or the default when the key is missing, copied into the buffer (cut to size - 1),
// then passed to the handler when one is given; TRUE when the key was found.
BOOL QN_SettingGetString(const char* section, const char* key, const char* defaultValue, char* buffer, int size,
                         const char* file, QN_SettingValueHandler handler);
// Sets the value; with section, key and value all null it flushes the file.
BOOL QN_SettingSetString(const char* section, const char* key, const char* value, const char* file);
// TRUE when a per-user settings file in use (qnwin.xml) holds "PakketDir" in the section
// "Tessel V6" of the V6 package; the argument is the caller's version code.
BOOL KRLIB_IsV6VersieAanwezigInQnWinXml(int versie);
// A missing key, or a value that is no number, gives the default.
int QN_SettingGetInt(const char* section, const char* key, int defaultValue, const char* file) noexcept;
BOOL QN_SettingSetInt(const char* section, const char* key, int value, const char* file) noexcept;
double QN_SettingGetDouble(const char* section, const char* key, double defaultValue, int reserved, const char* file) noexcept;
// The indentation level of the settings layer's serialisation trace (nothing reaches a file).
void QN_SettingSetIndentSerialize(int level);
void QN_SettingSetIndentSerializeIncr();
void QN_SettingSetIndentSerializeDecr();
int QN_SettingGetIndentSerialize();
BOOL QN_SettingSetDouble(const char* section, const char* key, double value, const char* file) noexcept;
// A rectangle as the four values left;top;right;bottom. Reading gives the default when the key
// is missing or does not hold four whole numbers.
BOOL QN_SettingSetRect(const char* section, const char* key, RECT rect, const char* file) noexcept;
RECT QN_SettingGetRect(const char* section, const char* key, RECT defaultRect, const char* file) noexcept;

// One call for both directions: mode 0 stores the file's value (or the default when the key is
// missing or no number of that type) at the address and answers whether the key was found;
// mode 1 writes the value at the address. Lists are values separated by ';': reading fills up
// to n values and the rest with the default, and count receives how many were read; writing
// writes n values.
BOOL QN_SettingPrivStr(int mode, const char* section, const char* key, const char* defaultValue, char* buffer,
                       int size, const char* file) noexcept;
BOOL QN_SettingPrivInt(int mode, const char* section, const char* key, int defaultValue, int* value,
                       const char* file);
BOOL QN_SettingPrivShort(int mode, const char* section, const char* key, int16_t defaultValue, int16_t* value,
                         const char* file);
BOOL QN_SettingPrivRl(int mode, const char* section, const char* key, float defaultValue, float* value,
                      const char* file);
BOOL QN_SettingPrivDbl(int mode, const char* section, const char* key, double defaultValue, double* value,
                       const char* file);
BOOL QN_SettingPrivIntArr(int mode, const char* section, const char* key, int defaultValue, int* values, int n,
                          int* count, const char* file);
BOOL QN_SettingPrivShortArr(int mode, const char* section, const char* key, int16_t defaultValue, int16_t* values,
                            int n, int* count, const char* file);
BOOL QN_SettingPrivRlArr(int mode, const char* section, const char* key, float defaultValue, float* values, int n,
                         int* count, const char* file);

// ---- folders and users ------------------------------------------------------------------
// The program folder of the package (the folder of the running program unless a host set
// another) and the folder of the running program, both with a trailing separator.
const char* GetPrgDir();
const char* GetPrgRunDir();
// The package's work-folder id and whether it wants one work folder per process (yes, and an
// empty id, until a host or a test sets them).
const char* KRLIB_GetWorkMapPakketId();
BOOL KRLIB_IsProcessDependentWorkMap();
// Makes the folder exist with every missing parent; when it cannot, shows the message (one "%s"
// for the folder) unless an automatic test run is active, and answers FALSE.
BOOL EnsureExistenceOfDirectory(const char* folder, const char* message);
// The login name of the user (at most size - 1 characters); FALSE when it is not known.
BOOL KRLIB_GetComputerUserName(char* buffer, int size);
// The user's short name (the login name) and a developer's source base folder: the source tree
// the build came from (with a trailing separator) while it exists, else empty.
const char* KRLIB_GetQNUserNameShort();
const char* KRLIB_GetQNUserSourceBaseDir(const char* shortName);
// The same folder for a user given by login name, into the buffer (cut to size - 1); FALSE when
// it is empty.
BOOL KRLIB_GetUser_SrcBaseDir(const char* user, char* buffer, int size);
// The program's name (code 0; other codes give the same here): the name a host set, else the
// file name of the running program without its extension.
const char* KRLIB_GetAppName(int code);
// The base name of a product family ("Tessel" for family 5); "" for an unknown one.
const char* KRLIB_FamilyBaseName(int family) noexcept;

// ---- glossary list of the reports -------------------------------------------------------
// An ordered list of item ids (each the id of a multi-line text): with `uniek` set an id that is
// listed already is not added again (answer 0).
int32_t KRLIB_AddVerklarendeWoordenlijstItem(int32_t id, int32_t uniek);
int32_t KRLIB_GetVerklarendeWoordenlijstCount();
int32_t KRLIB_GetVerklarendeWoordenlijstItem(int32_t i);  // 0 outside the list
void KRLIB_FreeVerklarendeWoordenlijstItems();

// Splits the text in place at every separator character into at most `max` pieces (pointers into
// the text); the number of pieces. A text without separators is one piece.
int32_t KRLIB_SplitTxt(char* tekst, const char* scheiders, char** stukken, int32_t max);
// A message box with the named text of the text library: its first line the caption, the rest
// the message. 1 when the text is missing; else the answer (the default answer in test runs).
int32_t KRLIB_ResMessageBox(HWND eigenaar, HMODULE tekstbib, const char* naam, UINT type);

// ---- command line -----------------------------------------------------------------------
// One byte flag per shell verb (32 verbs); not 0 when the verb was on the command line.
BYTE* KRLIB_GetShellVerbs();
// The library's init (flag non-zero) and exit hook; the stand-in has nothing to set up or release.
void Init_of_Exit_KRLIB(const char* caller, BOOL flag) noexcept;

}  // extern "C"

// The file names the host's command line gave, per kind; the framework reads them through the
// accessors it defines (CQnProjectFile::GetFileName and GetProjectFile).
class CQnProjectFile {
public:
    // The name of a kind; kinds 0, 7 to 10, 17 and above 20 give an empty text.
    CString GetFileName(int kind);
    // The kind-2 name, the test run's reference file standing in for an empty one.
    CString& GetProjectFile();

    CString m_strFile1;
    CString m_strFile11;
    CString m_strFile12;
    CString m_strKrlibData[4];  // data of the general services library
    CString m_strFile2;
    CString m_strFile4;
    CString m_strFile5;
    CString m_strFile6;
    CString m_strFile3;
    CString m_strFile13;
    CString m_strFile14;
    CString m_strFile15;
    CString m_strFile16;
    CString m_strFile18;
    CString m_strFile19;
    CString m_strFile20;
    int32_t m_nCurrentKind = 0;  // 0: the kind follows from the shell verbs
};
extern "C" CQnProjectFile* KRLIB_GetShellVerbsProjectFile();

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
// The form without the reserved argument.
inline double QN_SettingGetDouble(const char* section, const char* key, double defaultValue, const char* file) {
    return QN_SettingGetDouble(section, key, defaultValue, 0, file);
}

namespace krlib {

// The automatic-test record as the framework reads and writes it in place: the switches of the
// run, the overwrite mode of reference files and the tests and results folders.
#pragma pack(push, 4)
struct QuarnTestParsRecord {
    uint8_t bAuto;            // automatic test run
    uint8_t reserved1[3];
    uint8_t bGui;             // interactive test run
    uint8_t reserved2;
    uint8_t bIo;              // input/output test
    uint8_t reserved3;
    uint8_t bBatch;           // batch run
    uint8_t reserved4[3];
    int32_t nOverwrite;       // 1 overwrite reference files, 0 keep them
    uint8_t reserved5[520];
    char szTestsDir[260];
    char szResultsDir[260];
};
#pragma pack(pop)
static_assert(offsetof(QuarnTestParsRecord, bGui) == 4 && offsetof(QuarnTestParsRecord, bIo) == 6 &&
              offsetof(QuarnTestParsRecord, bBatch) == 8 && offsetof(QuarnTestParsRecord, nOverwrite) == 12 &&
              offsetof(QuarnTestParsRecord, szTestsDir) == 536 && offsetof(QuarnTestParsRecord, szResultsDir) == 796);

// Test parameters of an automatic test run: the record above (first, so that the parameters'
// address is the record's) and the test folder per product family.
struct QuarnTestPars {
    QuarnTestParsRecord rec{};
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

// The sizes of blocks given out or asked for lately, one entry per address class. An entry
// always names a live block with its exact size (the allocator sets and clears the entries as
// blocks come and go), so that a size lookup that finds its block here needs no call.
struct SizeHint {
    const void* block;
    size_t bytes;
};
inline constexpr size_t kSizeHints = 64;
extern SizeHint gSizeHints[kSizeHints];
// Counts every change of the live blocks (a block given out, resized or freed): a result read
// from block sizes may be kept while the count stays the same.
extern uint64_t gBlockChanges;
inline size_t SizeHintSlot(const void* p) { return (reinterpret_cast<uintptr_t>(p) >> 4) & (kSizeHints - 1); }
// KRLIB_msize, answered in place when the block is in the size hints.
inline size_t BlockSize(const void* block) {
    const SizeHint& h = gSizeHints[SizeHintSlot(block)];
    return block && h.block == block ? h.bytes : KRLIB_msize(block);
}

// Tracked blocks that are still live, one line each: "tag (n bytes, element e) file:line".
std::string LeakReport();
size_t LiveBlockCount();
// The next `count` allocations or reallocations fail (tests of failure paths).
void FailNextAllocations(int count);
// After `succeed` more allocations or reallocations, the next `count` fail.
void FailAllocationsAfter(int succeed, int count);
// The injected failures that have not happened yet.
int PendingAllocationFailures();

// Host settings that the stand-in keeps (a host sets them when it registers its settings files).
void SetCurrentPakket(const std::string& settingsGroup, const std::string& pakketSubDir);
void SetMaatwerk(bool customEdition);
// The program folder GetPrgDir reports; empty: the folder of the running program.
void SetPrgDir(const std::string& folder);
// The folder GetPrgRunDir reports in place of the running program's (empty: that one again).
void SetPrgRunDirForTests(const std::string& folder);
void SetWorkMap(bool perProcess, const std::string& pakketId);
void SetQNUserSourceBaseDir(const std::string& folder);
void SetShellVerb(int verb, bool on);
// The program name KRLIB_GetAppName reports (empty: the running program's).
void SetAppName(const std::string& name);
// A text answered as a pointer: the copy stays valid for the life of the process, whatever
// later calls answer (equal texts share one copy, so the store grows by distinct answers only).
const char* KeptText(const std::string& text);
// The abort dialog as installed: shown, its owner, title and text.
struct AbortDialogState {
    bool shown = false;
    HWND owner = nullptr;
    std::string title, text;
};
const AbortDialogState& AbortDialog();
// Drops every settings file from memory without writing it.
void DiscardSettingsFiles();
// The next `count` writes of settings files fail as a file that may not be written does.
void FailNextSettingsWrites(int count);
// What the progress calls of the running calculation showed: the last progress line, the id of
// its last id form, and the sum of the progress-bar steps.
const std::string& AbortMessage();
int AbortMessageId();
int ProgressSteps();

// The failure path of the stand-ins' exports (PlatGuard): the debugger output names the library
// ("KRBET") and the failure; an allocation failure also sets the running calculation's abort
// flag, so that the export's failure value is not taken for a result.
void ExportFout(const char* bibliotheek, bool geheugen) noexcept;
struct ExportPad {
    const char* bibliotheek;
    void operator()(bool geheugen) const noexcept { ExportFout(bibliotheek, geheugen); }
};

// Puts the process-wide state of this library back to its start values.
void ResetForTests();

}  // namespace krlib

// The process-wide collection of mechanics messages that the calculations report (for example a
// slack tension member that carries load). A message is four integers, its number first.
struct KRLIB_MECHMELDING {
    int32_t nummer;
    int32_t waarde1;
    int32_t waarde2;
    int32_t waarde3;
};
struct KRLIB_MECHMELDINGEN;

extern "C" {
KRLIB_MECHMELDINGEN* KRLIB_GetMeldingenPointer();
// Adds a message of a material kind (0 general); 1 when added, 0 without a collection or record.
int32_t KRLIB_Add_MechMelding(KRLIB_MECHMELDINGEN* meldingen, int32_t materiaalSoort, const KRLIB_MECHMELDING* melding);
}  // extern "C"

namespace krlib {
// What the collection holds, for the host and tests: the count, a message with its material kind.
int MechMeldingCount();
const KRLIB_MECHMELDING* MechMelding(int index, int32_t* materiaalSoort = nullptr);
void ClearMechMeldingen();
}  // namespace krlib

krlib::QuarnTestPars* KRLIB_GetQuarnTestPars();
