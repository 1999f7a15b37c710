// The self-test job: runs the calculation-module library's built-in self-test as an automatic
// test run and writes its HTML logs and reports.
//
//   krcon-host zelftest [<tests folder>] [--map DIR]
//
// The tests folder (default resources/examples/zelftest/unit_testing/) must have "unit_testing"
// in its path, as every automatic self-test run asks. It holds the release file of the library
// check (qn_check_dll_en_lib.ini); the job checks the libraries against a copy of it in the
// output folder, which builds the library table that the coverage reports count with. The logs go
// to DIR (made when missing), else to the folder "zelftest" of the package's user folder.
// Every library whose suite is not there is named ("geen testreeks"); the summary gives OK, FAIL
// and the cases not run, with the logs that name them. The steel library runs as
// product family 2, the others as the host's family. Exit 0 when suites ran and
// every compare passed, 2 when a test failed, 3 when no suite ran at all (nothing was tested), 1
// when the run was refused or could not start.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "KrAppLibCheck.h"
#include "KrConDllApp.h"
#include "QnFile.h"
#include "QnFolders.h"
#include "QuarnTestFolders.h"
#include "TestLog.h"
#include "UnitTestEntries.h"
#include "UnitTestMain.h"
#include "invoer.h"
#include "plat_krlib.h"
#include "plat_krlib_alginst.h"
#include "plat_krlib_gebruiker.h"

namespace fs = std::filesystem;

namespace {

// The steel library (with its connections) is tested as the complete steel package, product
// family 2: the family that holds the integrated beams and the insulation data, whose cases run
// only there. The other libraries keep the host's family: under family 2 the profile library
// takes the rigid-profile names ("STIJF" ...) as profiles, and its suite's step on them answers
// otherwise.
constexpr int kStaalPakketFamilie = 2;

// Texts of the summary (strings/host_zelftest.tsv).
enum : unsigned {
    TXT_CONTROLE = 62720,
    TXT_CONTROLE_NIET = 62721,
    TXT_SAMENVATTING = 62722,
    TXT_NIET_UITGEVOERD = 62723,
    TXT_ZONDER_WAARDE = 62496,  // strings/host_invoer.tsv
    // strings/host_opdrachtregel.tsv
    TXT_ONVERWACHT = 62983,
    TXT_GEEN_TESTMAP = 62984,
    TXT_GEEN_MAP = 62985,
    TXT_GEEN_UNIT_TESTING = 62986,
    TXT_GEWEIGERD = 62987,
    TXT_GEEN_CONTROLE = 62988,
    TXT_GEEN_TESTREEKS = 62989,
    TXT_UITGEVOERD = 62990,
    TXT_VERSLAGEN = 62991,
    TXT_NIET_GETEST = 62992,
};

// A line of the job on the console (the text CP1252, the console UTF-8).
void Zeg(FILE* f, const std::string& cp1252) {
    std::fflush(stdout);
    std::fprintf(f, "%s\n", win32::Cp1252ToUtf8(cp1252).c_str());
}

std::string Naam(const std::string& pad) { return Invoer_Pad(pad); }

// What the job made in the logs' folder, taken away again when the run is refused: nothing is
// left of a run that tested nothing. The folders it made (the first of them holds the others),
// and the files it put into a folder that was there already.
struct Gemaakt {
    fs::path map;                 // the first folder the job made, empty when the folder was there
    std::vector<fs::path> bestanden;
    bool houden = false;
    ~Gemaakt() {
        if (houden) return;
        std::error_code ec;
        for (const fs::path& b : bestanden) fs::remove(b, ec);
        if (!map.empty()) fs::remove_all(map, ec);
    }
    // A file the job is about to put into the folder: taken away on a refusal unless it was there.
    void Nieuw(const fs::path& b) {
        std::error_code ec;
        if (map.empty() && !fs::exists(b, ec)) bestanden.push_back(b);
    }
};

int SteelSuiteAsSteelPackage(TestLog* log) {
    const int eigen = QN_SettingGetCurrentFamilie();
    KRLIB_SetCurrentFamilie(kStaalPakketFamilie);
    const int fouten = UnitTest_KRSTL(log);
    KRLIB_SetCurrentFamilie(eigen);
    return fouten;
}

}  // namespace

int Zelftest_Job(const std::vector<std::string>& args) {
    std::string tests, map;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--map") {
            if (i + 1 >= args.size()) {
                Zeg(stderr, Invoer_Tekst(TXT_ZONDER_WAARDE, "zelftest", "--map"));
                return 1;
            }
            map = args[++i];
        } else if (tests.empty()) {
            tests = args[i];
        } else {
            Zeg(stderr, Invoer_Tekst(TXT_ONVERWACHT, Naam(args[i]).c_str()));
            return 1;
        }
    }
    if (tests.empty()) tests = krlib::ResourceRoot() + "/examples/zelftest/unit_testing/";
    std::error_code ec;
    if (!fs::is_directory(tests, ec)) {
        Zeg(stderr, Invoer_Tekst(TXT_GEEN_TESTMAP, Naam(tests).c_str()));
        return 1;
    }
    // The automatic run takes only a tests folder with "unit_testing" in its path (matched as
    // the library matches it, without case): refused before any folder or log is made.
    const std::string testsAbs = fs::absolute(tests, ec).string();
    {
        std::string klein = testsAbs;
        for (char& c : klein) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (klein.find("unit_testing") == std::string::npos) {
            Zeg(stderr, Invoer_Tekst(TXT_GEEN_UNIT_TESTING, Naam(testsAbs).c_str()));
            return 1;
        }
    }
    // Without a folder the logs go to the package's user folder, not to the process work folder,
    // which goes when the process ends.
    if (map.empty()) map = (fs::path(win32::HostPath(QN_GetUserDir(QN_SettingGetCurrentPakketSubDir()))) / "zelftest").string();
    Gemaakt gemaakt;
    {
        // The first folder of the path that is not there yet: the job makes it and what is below it.
        fs::path eerste;
        for (fs::path p = fs::absolute(map, ec); !p.empty() && !fs::exists(p, ec); p = p.parent_path()) {
            eerste = p;
            if (p == p.parent_path()) break;
        }
        fs::create_directories(map, ec);
        if (!fs::is_directory(map, ec)) {
            Zeg(stderr, Invoer_Tekst(TXT_GEEN_MAP, Naam(map).c_str()));
            return 1;
        }
        gemaakt.map = eerste;
        map = fs::absolute(map, ec).string();
        if (map.back() != '/') map += '/';
    }

    // A developer's automatic test run: the tests folder, and the results folder when given.
    KRLIB_SetQNUserLevel(4);  // the maker's level, above 3 as the runner needs
    krlib::QuarnTestPars* pars = KRLIB_GetQuarnTestPars();
    QuarnTest_SetDir(pars->rec.szTestsDir, sizeof pars->rec.szTestsDir, testsAbs.c_str());
    QuarnTest_SetDir(pars->rec.szResultsDir, sizeof pars->rec.szResultsDir, map.c_str());
    pars->rec.bAuto = 1;
    pars->rec.nOverwrite = 1;
    KRLIB_SetQuarnTestAuto(1);

    char uit[260] = "";
    QuarnTest_GetUnitTestingDir(pars, uit, sizeof uit);
    const std::string uitMap = win32::HostPath(uit);
    const fs::path ini = fs::path(tests) / "qn_check_dll_en_lib.ini";
    const fs::path kopie = fs::path(uitMap) / "qn_check_dll_en_lib.ini";
    if (fs::exists(ini, ec)) {
        gemaakt.Nieuw(kopie);
        fs::copy_file(ini, kopie, fs::copy_options::overwrite_existing, ec);
        KRAPP_SetCheckDllEnLibIni(kopie.string().c_str());
        const int check = KrCon_CheckDllEnLib(nullptr);
        // What the check's answer counts: every library compared, 1 for each the file does not
        // hold, 2 for each older than its release there.
        const KRAPP_LibCheckTelling& t = KRAPP_CheckDllEnLibTelling();
        const std::string naam = ini.filename().string();
        const std::string regel = check < 0 ? Invoer_Tekst(TXT_CONTROLE_NIET, naam.c_str())
                                            : Invoer_Tekst(TXT_CONTROLE, naam.c_str(), static_cast<int>(t.bibliotheken),
                                                           static_cast<int>(t.onbekend), static_cast<int>(t.ouder), check);
        Zeg(stdout, regel);
    } else {
        Zeg(stdout, Invoer_Tekst(TXT_GEEN_CONTROLE, Naam(ini.string()).c_str()));
    }

    // An automatic run starts no program, so no program settings file is registered; the run
    // gets its own in the output folder, which the file library's suite writes to.
    if (!*GetProgramXmlFile()) {
        const std::string programma = (fs::path(uitMap) / "krcon-zelftest.xml").string();
        gemaakt.Nieuw(programma);
        QN_SettingStartXML("", programma.c_str());
        krlib::SetProgramXmlFile(programma);
    }
    // The process work folder that the run's cases write below (the connection XML case) goes
    // with the run, as the host program's folder goes when it ends.
    struct WerkMapWeg {
        ~WerkMapWeg() {
            std::error_code fout;
            const fs::path werk = fs::path(win32::HostPath(QN_GetWerkDirProces())).parent_path();
            const std::string naam = werk.filename().string();
            if (naam.size() >= 2 && naam[0] == '~' && naam.find_first_not_of("0123456789", 1) == std::string::npos)
                fs::remove_all(werk, fout);
        }
    } werkMapWeg;
    // The steel package's insulation database of the new version lies in the package's user
    // folder, as the installation puts it there (the maker's database of the old version lies
    // in the programs' folder).
    QN_CopyFile("qnisogeg_v2.dat", (krlib::ResourceRoot() + "/data/isolatie/").c_str(), GetUserDir(),
                QN_COPY_IF_MISSING);
    struct StaalEntry {
        StaalEntry() { KRAPP_SetUnitTestSuite("KRSTL", SteelSuiteAsSteelPackage); }
        ~StaalEntry() { KRAPP_ResetUnitTestSuites(); }
    } staalEntry;
    const int fouten = KRCONDLL_Unit_Test_Main(nullptr, 1);
    if (fouten < 0) {
        Zeg(stderr, Invoer_Tekst(TXT_GEWEIGERD, Naam(testsAbs).c_str()));
        return 1;
    }
    gemaakt.houden = true;
    const TestLog* log = KRAPP_GetTestLog();
    // Beside OK and FAIL the cases the run left out, each named in its log.
    std::printf("%s\n", win32::Cp1252ToUtf8(Invoer_Tekst(TXT_SAMENVATTING, static_cast<int>(log->totaalOK),
                                                        static_cast<int>(log->totaalFAIL),
                                                        TestLog_AantalNietUitgevoerd())).c_str());
    for (const auto& [bestand, n] : TestLog_NietUitgevoerdPerLog())
        std::printf("%s\n", win32::Cp1252ToUtf8(Invoer_Tekst(TXT_NIET_UITGEVOERD, n, bestand.c_str())).c_str());
    for (const std::string& naam : KRAPP_UnitTestAfwezig()) Zeg(stdout, Invoer_Tekst(TXT_GEEN_TESTREEKS, naam.c_str()));
    const int uitgevoerd = KRAPP_UnitTestUitgevoerd();
    Zeg(stdout, Invoer_Tekst(TXT_UITGEVOERD, uitgevoerd));
    Zeg(stdout, Invoer_Tekst(TXT_VERSLAGEN, Naam(uitMap).c_str()));
    for (const char* f : {"unittest_KRCON.log.htm", "unittest_KRCON_details.res.htm", "unittest_KRCON.res.htm"})
        if (fs::exists(fs::path(uitMap) / f, ec)) std::printf("  %s\n", f);
    if (fouten != 0) return 2;
    if (uitgevoerd == 0) {
        Zeg(stdout, Invoer_Tekst(TXT_NIET_GETEST));
        return 3;
    }
    return 0;
}
