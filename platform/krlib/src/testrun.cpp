#include <cstdio>

#include "krlib_state.h"
#include "plat_krlib.h"

namespace krlib {
namespace {
struct TestRunState {
    QuarnTestPars pars;
    std::string refFile;
    std::string prjFile;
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

void SetQuarnTestDir(int family, const std::string& folder) {
    if (family >= 0 && family < 8) State().pars.testDir[family] = folder;
}

void OpenQuarnTestRefOutput(const std::string& refFile) {
    auto& s = State();
    CloseQuarnTestRefOutput();
    s.refOpen = true;
    s.refFile = refFile;
    s.refText.clear();
    if (!refFile.empty()) s.refStream = std::fopen(refFile.c_str(), "wb");
}

void CloseQuarnTestRefOutput() {
    auto& s = State();
    if (s.refStream) std::fclose(s.refStream);
    s.refStream = nullptr;
    s.refOpen = false;
}

void WriteQuarnTestRefOutput(const char* text) {
    auto& s = State();
    if (!s.refOpen || !text) return;
    s.refText += text;
    if (s.refStream) {
        std::string utf8 = win32::Cp1252ToUtf8(text);
        std::fwrite(utf8.data(), 1, utf8.size(), s.refStream);
        std::fflush(s.refStream);
    }
}

const std::string& QuarnTestRefOutputText() { return State().refText; }

void ResetTestRun() {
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

krlib::QuarnTestPars* KRLIB_GetQuarnTestPars() { return &krlib::State().pars; }

void KRLIB_SetQuarnTestAuto(int on) { KrMbx_SetQuarnTestAuto(on); }
const char* KRLIB_GetQuarnTestRefFile() { return krlib::State().refFile.c_str(); }
const char* KRLIB_GetQuarnTestPrjFile() { return krlib::State().prjFile.c_str(); }
BOOL KRLIB_GetQuarnTestGUI() { return krlib::State().pars.rec.bGui != 0 ? TRUE : FALSE; }
void KRLIB_SetQuarnTestPrjFile(const char* file) { krlib::State().prjFile = file ? file : ""; }

void* KRLIB_GetQuarnTestRefOutputHandle() {
    auto& s = krlib::State();
    return s.refOpen ? static_cast<void*>(&s.refText) : nullptr;
}

BOOL IsProcAborted() { return krlib::State().aborted ? TRUE : FALSE; }
void AbortNow() { krlib::State().aborted = true; }

bool KRLIB_GetOptimalisatieBezig() { return krlib::State().optimising; }
void KRLIB_SetOptimalisatieBezig(bool busy) { krlib::State().optimising = busy; }

void KRLIB_SetQuarnTestUnit(int on) { krlib::State().unitTest = on != 0; }
int KRLIB_GetQuarnTestUnit() { return krlib::State().unitTest ? 1 : 0; }
int KRLIB_GetQuarnTestOverwriteMode() { return krlib::State().pars.rec.nOverwrite; }

// Questions to the user are allowed outside automatic test runs.
bool KRLIB_AreQuestionsAllowed() { return !KRLIB_GetQuarnTestAuto(); }

float Rel_Info_KRLIB() { return 6.50f; }
int KRLIB_MSVS_CheckVersie() { return 17; }
int QN_SettingGetCurrentFamilie() { return krlib::State().family; }
void KRLIB_SetCurrentFamilie(int family) { krlib::State().family = family; }
