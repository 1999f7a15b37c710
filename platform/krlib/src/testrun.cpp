/*
 * Keeps the state of one test run in a single function-local static that the exported functions
 * read and change through State(). Reference output is collected in memory and, when a file name
 * was given, mirrored to a file; an open call has to come before text is accepted. The abort flag
 * is raised either by an explicit request or by ExportFout after a memory failure. Most exports
 * run inside a guard that turns a failure into a fixed answer, so no exception crosses the
 * boundary. ResetForTests puts this state back together with that of the library's other parts.
 */
#include <cstdio>

#include "krlib_state.h"
#include "plat_krlib.h"

namespace krlib {
namespace {
struct TestRunState {
    QuarnTestPars pars;
    std::string refFile;
    std::string prjFile;
    // Separate from refStream: output can be open without a file, and then collects in refText
    // only.
    bool refOpen = false;
    std::string refText;
    std::FILE* refStream = nullptr;
    bool optimising = false;
    bool aborted = false;
    int family = 1;
    bool unitTest = false;
};
TestRunState& State() {
    static TestRunState state;
    return state;
}
}  // namespace

const QuarnTestPars* GetQuarnTestPars() { return &State().pars; }

// Memory failures also raise the abort flag, so a calculation polling IsProcAborted stops. The
// function is noexcept, so an exception leaving it would end the process; hence the catch around
// the debugger output.
void ExportFout(const char* bibliotheek, bool geheugen) noexcept {
    if (geheugen) State().aborted = true;
    // A fixed buffer: the message itself must not need memory.
    char tekst[160];
    // snprintf cuts a long text at 159 characters plus the terminator, so the buffer cannot
    // overflow.
    std::snprintf(tekst, sizeof tekst, "%s: %s; the call gives its failure answer\n", bibliotheek,
                  geheugen ? "not enough memory" : "the call failed");
    try {
        OutputDebugStringA(tekst);
    } catch (...) {
        // the debugger output has no room either: the abort flag and the failure value remain
    }
}

// Indexes outside 0 to 7 are ignored silently; the folders are an array inside the parameters.
void SetQuarnTestDir(int family, const std::string& folder) {
    if (family >= 0 && family < 8) State().pars.testDir[family] = folder;
}

void OpenQuarnTestRefOutput(const std::string& refFile) {
    auto& s = State();
    // Closing first keeps the stream of an earlier run from being lost when refStream is
    // overwritten.
    CloseQuarnTestRefOutput();
    s.refOpen = true;
    s.refFile = refFile;
    s.refText.clear();
    // If the file cannot be opened refStream stays null, and the output is still collected in
    // memory.
    if (!refFile.empty()) s.refStream = std::fopen(refFile.c_str(), "wb");
}

// The collected text survives the close, so it can be compared afterwards; the next open or a
// reset clears it.
void CloseQuarnTestRefOutput() {
    auto& s = State();
    if (s.refStream) std::fclose(s.refStream);
    s.refStream = nullptr;
    s.refOpen = false;
}

void WriteQuarnTestRefOutput(const char* text) {
    auto& s = State();
    if (!s.refOpen || !text) return;
    // The text in memory stays CP1252 as received; only the copy in the file is converted to
    // UTF-8.
    s.refText += text;
    if (s.refStream) {
        std::string utf8 = win32::Cp1252ToUtf8(text);
        std::fwrite(utf8.data(), 1, utf8.size(), s.refStream);
        // Flushed at each write, so the file holds the output so far even if the run ends
        // abruptly.
        std::fflush(s.refStream);
    }
}

const std::string& QuarnTestRefOutputText() { return State().refText; }

void ResetTestRun() {
    // Must precede the assignment below, which would drop the stream pointer without closing the
    // file.
    CloseQuarnTestRefOutput();
    State() = TestRunState{};
}

void ResetForTests() {
    ResetNorms();
    ResetAllocator();
    ResetTestRun();
    ResetLanguage();
    ResetSettings();
    ResetHost();
    ResetProgress();
    ResetMechMeldingen();
    ResetShell();
    ResetWoordenlijst();
    // The message-box library's switches; its product name lives as long as the process.
    KrMbx_SetQuarnTestAuto(0);
    ForceMessageBoxOnOff(0);
    KrMbx_SetCurrentTxtLib(nullptr);
}

}  // namespace krlib

// Gives write access to the live parameters. A reset assigns new values in the same object, so a
// pointer kept by a caller stays valid.
krlib::QuarnTestPars* KRLIB_GetQuarnTestPars() { return &krlib::State().pars; }

void KRLIB_SetQuarnTestAuto(int on) { PlatGuardVoid(krlib::kFout, [&] { KrMbx_SetQuarnTestAuto(on); }); }
const char* KRLIB_GetQuarnTestRefFile() { return PlatGuard(krlib::kFout, "", [&]() -> const char* { return krlib::KeptText(krlib::State().refFile); }); }
const char* KRLIB_GetQuarnTestPrjFile() { return PlatGuard(krlib::kFout, "", [&]() -> const char* { return krlib::KeptText(krlib::State().prjFile); }); }
BOOL KRLIB_GetQuarnTestGUI() { return PlatGuard(krlib::kFout, FALSE, [&]() -> BOOL { return krlib::State().pars.rec.bGui != 0 ? TRUE : FALSE; }); }
void KRLIB_SetQuarnTestPrjFile(const char* file) { PlatGuardVoid(krlib::kFout, [&] { krlib::State().prjFile = file ? file : ""; }); }

void* KRLIB_GetQuarnTestRefOutputHandle() {
    return PlatGuard(krlib::kFout, nullptr, [&]() -> void* {
    // The handle is the address of the std::string with the collected text, not a file handle;
    // null while no output is open.
    auto& s = krlib::State();
    return s.refOpen ? static_cast<void*>(&s.refText) : nullptr;
    });
}

// The failure answer is TRUE: when the state cannot be read, the calculation stops instead of
// running on. Once raised, the flag stays up until ResetTestRun.
BOOL IsProcAborted() { return PlatGuard(krlib::kFout, TRUE, [&]() -> BOOL { return krlib::State().aborted ? TRUE : FALSE; }); }
void AbortNow() { PlatGuardVoid(krlib::kFout, [&] { krlib::State().aborted = true; }); }

bool KRLIB_GetOptimalisatieBezig() { return PlatGuard(krlib::kFout, false, [&]() -> bool { return krlib::State().optimising; }); }
void KRLIB_SetOptimalisatieBezig(bool busy) { PlatGuardVoid(krlib::kFout, [&] { krlib::State().optimising = busy; }); }

// Any nonzero value counts as on and reads back as 1: setting 5 gives 1.
void KRLIB_SetQuarnTestUnit(int on) { PlatGuardVoid(krlib::kFout, [&] { krlib::State().unitTest = on != 0; }); }
int KRLIB_GetQuarnTestUnit() { return PlatGuard(krlib::kFout, 0, [&]() -> int { return krlib::State().unitTest ? 1 : 0; }); }
int KRLIB_GetQuarnTestOverwriteMode() { return PlatGuard(krlib::kFout, 0, [&]() -> int { return krlib::State().pars.rec.nOverwrite; }); }

// Questions to the user are allowed outside automatic test runs.
bool KRLIB_AreQuestionsAllowed() { return PlatGuard(krlib::kFout, false, [&]() -> bool { return !KRLIB_GetQuarnTestAuto(); }); }

float Rel_Info_KRLIB() noexcept { return 6.50f; }
int KRLIB_MSVS_CheckVersie() noexcept { return 17; }
int QN_SettingGetCurrentFamilie() { return PlatGuard(krlib::kFout, 0, [&]() -> int { return krlib::State().family; }); }
void KRLIB_SetCurrentFamilie(int family) { PlatGuardVoid(krlib::kFout, [&] { krlib::State().family = family; }); }
