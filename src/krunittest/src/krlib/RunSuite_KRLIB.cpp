// The module sequence of the general services: the release, a round trip through an ini and an
// XML settings file, the Windows version flags, the user level and the optimisation-run flag.
#include <cstring>

#include "EigenTeller.h"
#include "FunctieTestWrappers.h"
#include "QnFile.h"
#include "QnFolders.h"
#include "QuarnTestFolders.h"
#include "SuiteRegister.h"
#include "krutl.h"
#include "plat_krlib.h"
#include "plat_krlib_os.h"

namespace {

// Runs the checks of the general services in one sequence and keeps a running result, in which a
// failure does not stop later checks. The main part writes a settings file of each kind in the
// unit-test folder, reads the values back and compares them, all between QN_SettingStartXML and
// QN_SettingEndXML on the same path. The remaining checks ask the machine for its Windows version,
// user level and optimisation flag, so their outcome depends on where the suite runs.
constexpr double kTolerantie = 0.001;
constexpr int kBibKRLIB = 12;

BOOL TEST_KRLIB_Settings(TestLog* log) {
    bool ok = true;
    char tekst[100];
    std::memset(tekst, 0, sizeof tekst);  // once, before the first file kind
    const char* standaard = "c:\\test dir met komma, test\\test filename met komma, test.txt";
    const char* sectie = "Test_QN_Setting";
    // Kind 1 goes with the .ini name and kind 3 with .xml; QN_SettingGetFileType must give the
    // same number back for the path.
    for (int soort : {1, 3}) {
        char pad[260] = {};
        QuarnTest_GetUnitTestingDir(KRLIB_GetQuarnTestPars(), pad, sizeof pad);
        // The bound is the room left in pad less one byte for the terminator.
        std::strncat(pad, soort == 1 ? "UnitTest.ini" : "UnitTest.xml", sizeof pad - std::strlen(pad) - 1);
        // A file left by an earlier run could still hold values, and the read of TestTekst below
        // must find none and answer its default.
        if (QN_FileExists(pad)) DeleteFileA(pad);
        QN_SettingStartXML(QN_GetPakketDir(QN_SettingGetCurrentPakketSubDir()), pad);
        ok = QN_SettingGetFileType(pad) == soort && ok;
        // The default holds blanks and commas and has to come back unchanged. Only this comparison
        // is counted under QN_SettingPrivStr; the later ones go into ok alone.
        QN_SettingPrivStr(0, "UnitTesten", "TestTekst", standaard, tekst, 100, pad);
        const bool standaardOk = std::strcmp(tekst, standaard) == 0;
        TestLog_CountResult(log, static_cast<uint8_t>(standaardOk), EigenTeller(log, kBibKRLIB, "QN_SettingPrivStr"));
        ok = standaardOk && ok;
        QN_SettingSetString(sectie, "String", "Test1", pad);
        QN_SettingSetInt(sectie, "Int", 55, pad);
        QN_SettingSetDouble(sectie, "Double", 5.5, pad);
        const RECT rect{5, 6, 7, 8};
        // The rectangle is written and read back for the XML kind only.
        if (soort == 3) QN_SettingSetRect(sectie, "Rect", rect, pad);
        char terug[100] = {};
        QN_SettingGetString(sectie, "String", "", terug, 100, pad, nullptr);
        ok = std::strcmp(terug, "Test1") == 0 && ok;
        ok = QN_SettingGetInt(sectie, "Int", 0, pad) == 55 && ok;
        ok = KRUTL_dTestEqualRel(QN_SettingGetDouble(sectie, "Double", 0.0, pad), 5.5, 0.001) && ok;
        if (soort == 3) {
            const RECT r = QN_SettingGetRect(sectie, "Rect", RECT{0, 0, 0, 0}, pad);
            ok = r.left == 5 && r.top == 6 && r.right == 7 && r.bottom == 8 && ok;
        }
        QN_SettingEndXML(pad, 1);
    }
    return ok ? TRUE : FALSE;
}

BOOL TEST_KRLIB_WindowsVersie() {
    (void)bIsWindowsServer();
    (void)bIsWindows11();
    (void)bIsWindows10();
    // The three answers above are dropped, as they may differ per machine. These three must all be
    // true, and the first false one ends the evaluation.
    return bIsWindows8() && bIsWindows7() && bIsVista() ? TRUE : FALSE;
}

bool RunSuite_KRLIB(TestLog* log) {
    int vlag = 0;
    bool resultaat = false;
    KrSuite_Volgorde(log, "krlib-unittest.log.htm", 0, &vlag, [&] {
        bool ok = Test_Rel_Info_KRLIB(log, Rel_Info_KRLIB(), kTolerantie);
        ok = TEST_KRLIB_Settings(log) && ok;
        ok = TEST_KRLIB_WindowsVersie() && ok;
        ok = Test_KRLIB_GetQNUserLevel(log, 4) && ok;
        ok = Test_KRLIB_GetOptimalisatieBezig(log, 0) && ok;
        ok = Test_bIsWindows8(log, true) && ok;
        ok = Test_bIsWindows7(log, true) && ok;
        ok = Test_bIsVista(log, true) && ok;
        resultaat = ok;
        return ok;
    });
    return resultaat;
}

}  // namespace

// Answers the running result, which the entry does not read (what counts is the FAIL count).
KR_SUITE_REGISTER(RunSuite_KRLIB, [](TestLog* l, void*) -> BOOL { return RunSuite_KRLIB(l) ? TRUE : FALSE; });
