// Stored cases of the connection code's small functions: the queries of connection types,
// fastening methods and member sides, console, weld and joint-stiffness formulas, plates and
// capacities, and the version of the connection settings file.
#include <cmath>

#include "FunctieTestWrappers.h"
#include "QnFile.h"
#include "QnFolders.h"
#include "QnString.h"
#include "StlGuard.h"
#include "SuiteRegister.h"
#include "plat_krlib.h"
#include "vrbinstellingen.h"

namespace krstl_vrb_diversen {

// This tolerance and the literal 0.001 in many rows below are separate values, so changing the
// constant leaves those rows as they are.
constexpr double TOL = 0.001;

// The settings file of the version case below the process work folder, with the user name and
// the process folder as placeholders, so that the logged path is the same on every computer.
CString XmlTestPad() {
    // The leading backslash makes the search match whole folder names only. The pointer step
    // kLokaal + 1 below drops it again, so that the text cut away ends right before the process
    // part.
    static const char kLokaal[] = "\\AppData\\Local\\Quarnel Veduredari Dazarora\\";
    CString werk = QN_GetWerkDirProces();
    // Where the work folder does not lie below that folder, the local firm folder stands for it.
    const CString lokaal = werk.Find(kLokaal) >= 0 ? CString(kLokaal + 1) : CString(QN_GetLocalFirmDir());
    // The last character of the work folder tells which separator it uses. An empty folder has no
    // last character, and index -1 would be out of range, hence the fixed backslash.
    const char sep = werk.IsEmpty() ? '\\' : werk[werk.GetLength() - 1];
    CString proces = CString(sep) + QN_RightOfLast(werk, lokaal);
    // Takes out the folder text where it still occurs in the remainder, leaving its neighbours
    // joined. Where it does not occur, nothing changes.
    proces.Replace(kLokaal, "");
    // The process part is the last folder alone (a package folder in front of it goes), and only
    // a process folder ("~" and the process id) is one.
    const int slot = proces.GetLength() - 1;
    int voor = slot - 1;
    while (voor >= 0 && proces[voor] != sep) --voor;
    // Gives an empty text unless there is both an opening and a closing separator. The test slot >
    // 0 comes first, so that a lone separator, with slot 0, never counts as both.
    proces = slot > 0 && proces[slot] == sep && voor >= 0 ? proces.Mid(voor) : CString();
    // A length over 2 means there is a name between the two separators. The replaced text includes
    // both of them, so a longer folder name that merely contains the process name stays whole.
    // This step comes before the user name is replaced: a user name occurring inside the process
    // folder would otherwise alter the text searched for here.
    if (proces.GetLength() > 2 && proces[1] == '~')
        werk.Replace(proces.GetString(), (CString(sep) + "%ProcessIdSubDir%" + CString(sep)).GetString());
    // Zeroed beforehand, so that a call that fills in nothing leaves an empty name and the
    // replacement below is skipped.
    char gebruiker[260] = {};
    KRLIB_GetComputerUserName(gebruiker, sizeof gebruiker);
    if (gebruiker[0]) werk = QN_ReplaceNoCase(werk.GetString(), gebruiker, "%USER%");
    // No separator is added here, so the work folder has to end in one.
    return werk + "unit_testing\\krvrbxmltest.xml";
}

// Each case stands to the left of && ok, so it runs even after an earlier failure and the log
// covers them all. With ok in front, the first failure would skip the rest. The result is true
// only if every case passed.
bool TESTMAIN_VRB_diversen(TestLog* log) {
    // About 121.213, used in the console rows; the root of 450 is 30 / sqrt(2).
    const float kHonderdPlusWortel450 = static_cast<float>(100.0 + std::sqrt(450.0));
    // About 14.142, the expected weld space for a leg of 10 at a right angle; see the rows of the
    // fillet weld space.
    const float kTienWortel2 = static_cast<float>(10.0 * std::sqrt(2.0));
    bool ok = true;
    // The third value is 1 exactly where the profile name ends in Z. The fourth and fifth hold a
    // method for either side, with -1 where a side has none. The sixth changes the outcome too:
    // HEA400Z with method 5 gives 0 at 2 but 1 at 1, and so does K300/200/20. Method 4 gives 0 in
    // all its rows.
    ok = KrSuite_Rijen(log, Test_KRVRB_IsProfielToegestaan, {
        // rijen profiel_toegestaan
        {1, "IPE400", 0, 3, -1, 2, 1},
        {1, "IPE400Z", 1, 3, -1, 2, 0},
        {1, "K300/200/20", 0, 3, -1, 2, 1},
        {1, "K300/200/20Z", 1, 3, -1, 2, 1},
        {2, "HEA400", 0, 1, -1, 2, 1},
        {2, "HEA400Z", 1, 1, -1, 2, 0},
        {2, "HEA400", 0, 2, -1, 2, 1},
        {2, "HEA400Z", 1, 2, -1, 2, 0},
        {2, "HEA400", 0, 4, -1, 2, 0},
        {2, "HEA400Z", 1, 4, -1, 2, 0},
        {2, "HEA400", 0, 5, -1, 2, 1},
        {2, "HEA400Z", 1, 5, -1, 2, 0},
        {2, "HEA400", 0, 6, -1, 2, 1},
        {2, "HEA400Z", 1, 6, -1, 2, 0},
        {2, "HEA400", 0, 7, -1, 2, 1},
        {2, "HEA400Z", 1, 7, -1, 2, 0},
        {2, "K300/200/20", 0, 1, -1, 2, 0},
        {2, "K300/200/20Z", 1, 1, -1, 2, 0},
        {2, "K300/200/20", 0, 2, -1, 2, 0},
        {2, "K300/200/20Z", 1, 2, -1, 2, 0},
        {2, "K300/200/20", 0, 4, -1, 2, 0},
        {2, "K300/200/20Z", 1, 4, -1, 2, 0},
        {2, "K300/200/20", 0, 5, -1, 2, 0},
        {2, "K300/200/20Z", 1, 5, -1, 2, 0},
        {2, "K300/200/20", 0, 6, -1, 2, 0},
        {2, "K300/200/20Z", 1, 6, -1, 2, 0},
        {2, "K300/200/20", 0, 7, -1, 2, 0},
        {2, "K300/200/20Z", 1, 7, -1, 2, 0},
        {2, "HEA400", 0, 1, -1, 1, 1},
        {2, "HEA400Z", 1, 1, -1, 1, 0},
        {2, "HEA400", 0, 2, -1, 1, 1},
        {2, "HEA400Z", 1, 2, -1, 1, 0},
        {2, "HEA400", 0, 4, -1, 1, 0},
        {2, "HEA400Z", 1, 4, -1, 1, 0},
        {2, "HEA400", 0, 5, -1, 1, 1},
        {2, "HEA400Z", 1, 5, -1, 1, 1},
        {2, "HEA400", 0, 6, -1, 1, 1},
        {2, "HEA400Z", 1, 6, -1, 1, 1},
        {2, "HEA400", 0, 7, -1, 1, 1},
        {2, "HEA400Z", 1, 7, -1, 1, 1},
        {2, "K300/200/20", 0, 1, -1, 1, 0},
        {2, "K300/200/20Z", 1, 1, -1, 1, 0},
        {2, "K300/200/20", 0, 2, -1, 1, 0},
        {2, "K300/200/20Z", 1, 2, -1, 1, 0},
        {2, "K300/200/20", 0, 4, -1, 1, 0},
        {2, "K300/200/20Z", 1, 4, -1, 1, 0},
        {2, "K300/200/20", 0, 5, -1, 1, 1},
        {2, "K300/200/20Z", 1, 5, -1, 1, 1},
        {2, "K300/200/20", 0, 6, -1, 1, 1},
        {2, "K300/200/20Z", 1, 6, -1, 1, 1},
        {2, "K300/200/20", 0, 7, -1, 1, 1},
        {2, "K300/200/20Z", 1, 7, -1, 1, 1},
        {3, "HEA400", 0, 1, 1, 2, 1},
        {3, "HEA400Z", 1, 1, 1, 2, 0},
        {3, "HEA400", 0, 2, 2, 2, 1},
        {3, "HEA400Z", 1, 2, 2, 2, 0},
        {3, "HEA400", 0, 4, 4, 2, 0},
        {3, "HEA400Z", 1, 4, 4, 2, 0},
        {3, "HEA400", 0, 5, 5, 2, 1},
        {3, "HEA400Z", 1, 5, 5, 2, 0},
        {3, "HEA400", 0, 6, 6, 2, 1},
        {3, "HEA400Z", 1, 6, 6, 2, 0},
        {3, "HEA400", 0, 7, 7, 2, 1},
        {3, "HEA400Z", 1, 7, 7, 2, 0},
        {4, "HEA400", 0, -1, 1, 2, 1},
        {4, "HEA400Z", 1, -1, 1, 2, 0},
        {4, "HEA400", 0, -1, 2, 2, 1},
        {4, "HEA400Z", 1, -1, 2, 2, 0},
        {4, "HEA400", 0, -1, 4, 2, 0},
        {4, "HEA400Z", 1, -1, 4, 2, 0},
        {4, "HEA400", 0, -1, 5, 2, 1},
        {4, "HEA400Z", 1, -1, 5, 2, 0},
        {4, "HEA400", 0, -1, 6, 2, 1},
        {4, "HEA400Z", 1, -1, 6, 2, 0},
        {4, "HEA400", 0, -1, 7, 2, 1},
        {4, "HEA400Z", 1, -1, 7, 2, 0},
        {5, "HEA400", 0, 1, 1, 2, 1},
        {5, "HEA400Z", 1, 1, 1, 2, 0},
        {5, "HEA400", 0, 2, 2, 2, 1},
        {5, "HEA400Z", 1, 2, 2, 2, 0},
        {5, "HEA400", 0, 4, 4, 2, 0},
        {5, "HEA400Z", 1, 4, 4, 2, 0},
        {5, "HEA400", 0, 5, 5, 2, 1},
        {5, "HEA400Z", 1, 5, 5, 2, 0},
        {5, "HEA400", 0, 6, 6, 2, 1},
        {5, "HEA400Z", 1, 6, 6, 2, 0},
        {5, "HEA400", 0, 7, 7, 2, 1},
        {5, "HEA400Z", 1, 7, 7, 2, 0},
        {6, "HEA400", 0, 1, 1, 2, 1},
        {6, "HEA400Z", 1, 1, 1, 2, 0},
        {6, "HEA400", 0, 2, 2, 2, 1},
        {6, "HEA400Z", 1, 2, 2, 2, 0},
        {6, "HEA400", 0, 4, 4, 2, 0},
        {6, "HEA400Z", 1, 4, 4, 2, 0},
        {6, "HEA400", 0, 5, 5, 2, 1},
        {6, "HEA400Z", 1, 5, 5, 2, 0},
        {6, "HEA400", 0, 6, 6, 2, 1},
        {6, "HEA400Z", 1, 6, 6, 2, 0},
        {6, "HEA400", 0, 7, 7, 2, 1},
        {6, "HEA400Z", 1, 7, 7, 2, 0},
        // einde
    }) && ok;
    // Besides 5, 6 and 7 also -1 and 0 give 1 here, whereas 0 gives 0 in the shear method query
    // that follows. The two queries are therefore not interchangeable.
    ok = KrSuite_Rijen(log, Test_KRVRB_IsProfielToegestaan_BijDwkOfNvt, {
        // rijen bij_dwk_of_nvt
        {6, 1},
        {7, 1},
        {5, 1},
        {-1, 1},
        {0, 1},
        {1, 0},
        {2, 0},
        {3, 0},
        {4, 0},
        {99, 0},
        // einde
    }) && ok;
    // This query and the two after it never overlap on the values 0 to 7: 5, 6 and 7 are shear
    // methods, 2 is welded, 1 and 3 are bolted, and 0 and 4 are none of these.
    ok = KrSuite_Rijen(log, Test_KRVRB_IsDwarskrachtMethode, {
        // rijen dwarskracht_methode
        {6, 1},
        {5, 1},
        {7, 1},
        {0, 0},
        {1, 0},
        {2, 0},
        {3, 0},
        {4, 0},
        // einde
    }) && ok;
    ok = KrSuite_Rijen(log, Test_KRVRB_IsGelasteMethode, {
        // rijen gelaste_methode
        {6, 0},
        {5, 0},
        {7, 0},
        {0, 0},
        {1, 0},
        {2, 1},
        {3, 0},
        {4, 0},
        // einde
    }) && ok;
    ok = KrSuite_Rijen(log, Test_KRVRB_IsGebouteMethode, {
        // rijen geboute_methode
        {6, 0},
        {5, 0},
        {7, 0},
        {0, 0},
        {1, 1},
        {2, 0},
        {3, 1},
        {4, 0},
        // einde
    }) && ok;
    // The first row is half the height of 20, downwards; at 30 degrees either way it becomes 10 /
    // cos 30 = 11.55. In the last three rows the part above 100 is 15 / cos 45 = 21.21, 15 / cos
    // 30 = 17.3 and 15 / cos 60 = 30, so there the sign of the angle does matter.
    ok = KrSuite_Rijen(log, Test_KRVRB_BepaalPlaatsDrukEnTrekpuntConsoleTovConsoleHoogte, {
        // rijen console_drukpunt
        {0, 20, 0, 0, 0, 0, 1, -10, 0.001},
        {30, 20, 0, 0, 0, 0, 2, -11.55, 0.001},
        {-30, 20, 0, 0, 0, 0, 2, -11.55, 0.001},
        {0, 20, 1, 100, 200, 0, 2, 75, 0.001},
        {30, 20, 1, 100, 200, 0, 1, 75, 0.001},
        {-30, 20, 1, 100, 200, 0, 1, 75, 0.001},
        {0, 20, 3, 100, 200, 0, 1, 75, 0.001},
        {30, 20, 3, 100, 200, 0, 2, 75, 0.001},
        {-30, 20, 3, 100, 200, 0, 2, 75, 0.001},
        {0, 20, 2, 100, 100, 30, 1, kHonderdPlusWortel450, 0.001},
        {30, 20, 2, 100, 100, 30, 2, 117.3, 0.001},
        {-30, 20, 2, 100, 100, 30, 2, 130, 0.001},
        // einde
    }) && ok;
    // The types that give 1, namely 2, 4, 5 and 6, are the same ones that have a continuous
    // profile in the rows further down.
    ok = KrSuite_Rijen(log, Test_KRVRB_IsVerbDwarskrMogelijk, {
        // rijen dwarskracht_mogelijk
        {-1, 0},
        {0, 0},
        {1, 0},
        {2, 1},
        {3, 0},
        {4, 1},
        {5, 1},
        {6, 1},
        {11, 0},
        {12, 0},
        {13, 0},
        {14, 0},
        {15, 0},
        {16, 0},
        {21, 0},
        {22, 0},
        // einde
    }) && ok;
    ok = KRSTL_GUARD(KrStlVorm::E, [&] { return Test_KRVRB_BepGammaModel(log, 1.25, 1.25, 1.25, 1.25, TOL); }) && ok;
    // Types 1 to 6 form group 1, 11 to 16 group 2, and 21 and 22 group 3; -1 falls in group 0.
    ok = KrSuite_Rijen(log, Test_KRVRB_GetVerbGroep, {
        // rijen verbgroep
        {1, 1},
        {2, 1},
        {3, 1},
        {4, 1},
        {5, 1},
        {6, 1},
        {11, 2},
        {12, 2},
        {13, 2},
        {14, 2},
        {16, 2},
        {15, 2},
        {21, 3},
        {22, 3},
        {-1, 0},
        // einde
    }) && ok;
    ok = KrSuite_Rijen(log, Test_KRVRB_DoorgaandProfielAanwezig, {
        // rijen doorgaand_profiel
        {1, 0},
        {2, 1},
        {3, 0},
        {4, 1},
        {5, 1},
        {6, 1},
        {11, 0},
        {12, 0},
        {13, 0},
        {14, 0},
        {21, 0},
        {22, 0},
        {-1, 0},
        {0, 0},
        // einde
    }) && ok;
    // For types 1 to 6 these counts tie in with the tables around them: beams, plus one for a
    // continuous profile, plus one for an upper profile. Type 6 gives 2 + 1 + 1 = 4 and type 3
    // gives 2 + 0 + 0 = 2. A change to one table has to keep this sum intact.
    ok = KrSuite_Rijen(log, Test_KRVRB_BepAantalStavenBijVerbindingstype, {
        // rijen aantal_staven
        {1, 1},
        {2, 2},
        {3, 2},
        {4, 3},
        {5, 3},
        {6, 4},
        {11, 3},
        {12, 4},
        {13, 4},
        {14, 5},
        {21, 2},
        {22, 2},
        {-1, 0},
        {0, 0},
        // einde
    }) && ok;
    ok = KrSuite_Rijen(log, Test_KRVRB_BepAantalLiggers, {
        // rijen aantal_liggers
        {1, 1},
        {2, 1},
        {4, 1},
        {3, 2},
        {5, 2},
        {6, 2},
        {-1, 0},
        // einde
    }) && ok;
    ok = KrSuite_Rijen(log, Test_KRVRB_IsBovenProfielAanwezig, {
        // rijen bovenprofiel
        {4, 1},
        {6, 1},
        {1, 0},
        {2, 0},
        {3, 0},
        {5, 0},
        {11, 0},
        {12, 0},
        {13, 0},
        {14, 0},
        {21, 0},
        {22, 0},
        {15, 0},
        {16, 0},
        {0, 0},
        {-1, 0},
        // einde
    }) && ok;
    ok = KrSuite_Rijen(log, Test_KRVRB_BepLasVergrotingsfactor_alpha, {{2, 1.4, TOL}, {1, 1.7, TOL}}) && ok;
    // The ratio of the first two values decides: 0.4 up to 2.5, 0.7 from 5, and linear in between.
    // For 55 / 20 = 2.75 this is 0.4 + 0.3 * 0.25 / 2.5 = 0.43. The rows 49 and 101 lie just
    // outside the two limits.
    ok = KrSuite_Rijen(log, Test_KRVRB_BepHoekstaalBeta2, {
        // rijen hoekstaal_beta2
        {49, 20, 0.4, 0.001},
        {55, 20, 0.43, 0.001},
        {75, 20, 0.55, 0.001},
        {95, 20, 0.67, 0.001},
        {101, 20, 0.7, 0.001},
        // einde
    }) && ok;
    // Only form 3 changes with the angle, into form 1. With the third value 0 this happens between
    // 29 and 31 degrees, with 1 between 31 and 36; the row at 31 tells the two apart.
    ok = KrSuite_Rijen(log, Test_KRVRB_BepActLasVorm, {
        // rijen las_vorm
        {3, 29, 1, 3, 0.001},
        {3, 29, 0, 3, 0.001},
        {3, 31, 1, 3, 0.001},
        {3, 31, 0, 1, 0.001},
        {3, 36, 1, 1, 0.001},
        {3, 36, 0, 1, 0.001},
        {1, 29, 1, 1, 0.001},
        {2, 29, 1, 2, 0.001},
        {4, 29, 1, 4, 0.001},
        // einde
    }) && ok;
    ok = KrSuite_Rijen(log, Test_KRVRB_BepTrekEnDrukZijde, {{-1, 1, 2}, {1, 2, 1}}) && ok;
    // The last three values are start, end and step: 1 to 10 by 1, or 10 to 1 by -1. The step has
    // to turn along with the bounds, or a loop over the bolt rows would not reach its end.
    ok = KrSuite_Rijen(log, Test_KRVRB_BepBoutRijLoopVariabelen, {{-1, 10, 2, 1, 10, 1}, {-1, 10, 1, 10, 1, -1}}) && ok;
    // The number before the tolerance follows the first two values: 46600 and 46601 for 3, 46602
    // and 46603 for 2. First values 0, 1 and 4 have 0 there.
    ok = KrSuite_Rijen(log, Test_KRVRB_SGboek_MomentVerb, {
        // rijen moment_verb
        {3, 1, 210000, 4000000, 12000, 5e9, 1.75e9, 1e15, 46600, 0.001},
        {3, 2, 210000, 4000000, 12000, 5e9, 5.6e8, 1e15, 46601, 0.001},
        {2, 1, 210000, 4000000, 12000, 5e9, 1.183e9, 1e15, 46602, 0.001},
        {2, 1, 210000, 4000000, 12000, 5e9, 1.183e9, 1e15, 46602, 0.001},
        {2, 1, 210000, 4000000, 12000, 1.675e9, 7.45e8, 7.035e11, 46602, 0.001},
        {2, 2, 210000, 4000000, 12000, 5e9, 4.91e8, 1e15, 46603, 0.001},
        {2, 2, 210000, 4000000, 12000, 5e9, 4.91e8, 1e15, 46603, 0.001},
        {2, 2, 210000, 4000000, 12000, 5.55e8, 2.476e8, 7.77e10, 46603, 0.001},
        {1, 1, 210000, 4000000, 12000, 5e9, 0, 1e15, 0, 0.001},
        {0, 1, 210000, 4000000, 12000, 5e9, 0, 1e15, 0, 0.001},
        {4, 1, 210000, 4000000, 12000, 5e9, 0, 1e15, 0, 0.001},
        // einde
    }) && ok;
    // The length follows (400 - 2 * 40) / cos a - 20 * tan a, with a taken without its sign: at 15
    // degrees 331.3 - 5.4 = 325.9, at 0 simply 320.
    ok = KrSuite_Rijen(log, Test_KRVRB_BepMaxSchotLengte,
                       {{400, 40, 0, 20, 320, TOL}, {400, 40, 15, 20, 325.9, TOL}, {400, 40, -15, 20, 325.9, TOL}}) && ok;
    ok = KrSuite_Rijen(log, Test_KRVRB_BepLasFactor, {
        // rijen las_factor
        {0, -1, 1, 0.001},
        {0, 0, 1, 0.001},
        {10025, 1, 0.8, 0.001},
        {10025, 2, 0.85, 0.001},
        {10025, 3, 0.9, 0.001},
        {10025, 4, 1, 0.001},
        {10025, 5, 1, 0.001},
        {10041, 10, 0.8, 0.001},
        {10051, 16, 0.85, 0.001},
        {10051, 1000, 1, 0.001},
        // einde
    }) && ok;
    // The factor is yield strength * weld factor * 1.25 / (tensile strength * sqrt(2)). First row:
    // 235 * 0.8 * 1.25 / 360 = 0.6528, divided by 1.4142 is 0.4616.
    ok = KrSuite_Rijen(log, Test_KRVRB_BepMaxLasdikteFactorVolplastisch, {
        // rijen lasdikte_volplastisch
        {235, 360, 0.8, 1.25, 1, 0.4616, 0.001},
        {275, 430, 0.85, 1.25, 1, 0.4805, 0.001},
        {355, 490, 0.9, 1.25, 1, 0.5763, 0.001},
        {420, 520, 1, 1.25, 1, 0.714, 0.001},
        {460, 540, 1, 1.25, 1, 0.753, 0.001},
        // einde
    }) && ok;
    // Six times the weld size, with a minimum of 30. Size 5 lies exactly on the change-over, and
    // size 0 still gives 30.
    ok = KrSuite_Rijen(log, Test_KRVRB_BepMinLasLengte, {{0, 30, TOL}, {5, 30, TOL}, {6, 36, TOL}, {20, 120, TOL}}) && ok;
    ok = Test_KRVRB_BepAbsMinLasAfmeting(log, 3, TOL) && ok;
    // 12 * sqrt(235 / (3 * 24)) = 21.68.
    ok = Test_KRVRB_Voetplaat_ls(log, 235, 24, 12, 21.68f, TOL) && ok;
    // 2/3 * 3 * 24 = 48.
    ok = Test_KRVRB_Voetplaat_fjud(log, 3, 24, 48, TOL) && ok;
    ok = KrSuite_Rijen(log, Test_KRVRB_IsTolerantieLashoekTestRelevant, {
        // rijen lashoek_relevant
        {1, 2, 1},
        {1, 3, 1},
        {1, 1, 0},
        {1, 4, 0},
        {2, 2, 1},
        {2, 3, 1},
        {2, 1, 0},
        {2, 4, 0},
        {3, 3, 0},
        {6, 3, 0},
        {5, 3, 0},
        {4, 3, 0},
        {7, 3, 0},
        // einde
    }) && ok;
    ok = Test_KRVRB_BepMaxHoekLasAansluitHoek(log, 30, TOL) && ok;
    // 0.9 * 1000 * 510 / 1.25 = 367200. The first value leaves this capacity alone and changes
    // only the one after it.
    ok = KrSuite_Rijen(log, Test_KRVRB_TrekCap_Bij_Gatverzwakking, {
        // rijen trekcap_gatverzwakking
        {10, 1000, 510, 1.25, 367200, 86, 44405, 0.001},
        {15, 1000, 510, 1.25, 367200, 84, 44405, 0.001},
        {4, 1000, 510, 1.25, 367200, 0, 44405, 0.001},
        // einde
    }) && ok;
    // The second value is the kind asked for: 11, 12 and 10 match the connection groups 1, 2 and
    // 3, while 7, 8 and 9 match a narrower set. Type 6 is thus of kind 11 and 8 but not of 7.
    ok = KrSuite_Rijen(log, Test_KRVRB_IsTypeOfVerbindingType, {
        // rijen type_of_verbindingtype
        {1, 11, 2, 1},
        {6, 11, 2, 1},
        {13, 11, 2, 0},
        {22, 11, 2, 0},
        {1, 7, 2, 1},
        {6, 7, 2, 0},
        {1, 8, 2, 0},
        {6, 8, 2, 1},
        {13, 9, 2, 1},
        {16, 9, 2, 0},
        {22, 9, 2, 0},
        {13, 12, 2, 1},
        {16, 12, 2, 1},
        {13, 10, 2, 0},
        {22, 10, 2, 1},
        // einde
    }) && ok;
    // The three functions number the sides differently: 2 goes with 3 in the first and with 1 in
    // the second, and the third counts from 0.
    ok = Test_AndereZijde(log, 2, 3) && ok;
    ok = Test_ipGetAndereZijde(log, 2, 1) && ok;
    ok = Test_icGetAndereZijde(log, 0, 1) && ok;
    ok = KrSuite_Rijen(log, Test_KRVRB_GetLaatstePgTeller, {
        // rijen laatste_pg_teller
        {6, 2},
        {13, 3},
        {22, 1},
        // einde
    }) && ok;
    ok = KrSuite_Rijen(log, Test_KRVRB_Tafel_17_GleichLast, {{0, 1, 16.05, TOL}, {2, 2, 8.53, TOL}}) && ok;
    // 100 * cos 30 = 86.6, whatever the sign of the angle.
    ok = KrSuite_Rijen(log, Test_KRVRB_ConvertCapacity, {{30, 100, 86.6, TOL}, {-30, 100, 86.6, TOL}}) && ok;
    // A rotation of the pair 100 and 50: 100 * cos 30 - 50 * sin 30 = 61.6 and 100 * sin 30 + 50 *
    // cos 30 = 93.3. Unlike in the capacity above, the sign counts: -30 gives 111.6 and -6.699.
    ok = KrSuite_Rijen(log, Test_KRVRB_ConvertForces, {{2, 30, 100, 50, 61.6, 93.3, TOL}, {2, -30, 100, 50, 111.6, -6.699, TOL}}) && ok;
    // The space is 10 / cos(half the angle between the parts): 10 / cos 45 = 14.14 when square,
    // and at a slope of 30 degrees 10 / cos 30 = 11.55 on one side and 10 / cos 60 = 20 on the
    // other. Reversing the slope swaps the sides.
    ok = KrSuite_Rijen(log, Test_KRVRB_BepaalLasRuimteBijHoeklas, {
        // rijen lasruimte_hoeklas
        {2, 1, 100, 110, 0, 10, kTienWortel2, 0.001},
        {2, 2, -100, -110, 0, 10, kTienWortel2, 0.001},
        {3, 1, 100, 110, 0, 10, kTienWortel2, 0.001},
        {3, 2, -100, -110, 0, 10, kTienWortel2, 0.001},
        {2, 1, 0, 0, 0, 10, kTienWortel2, 0.001},
        {2, 2, 0, 0, 0, 10, kTienWortel2, 0.001},
        {3, 1, 0, 0, 0, 10, kTienWortel2, 0.001},
        {3, 2, 0, 0, 0, 10, kTienWortel2, 0.001},
        {2, 1, 0, 0, 30, 10, 11.55, 0.001},
        {2, 2, 0, 0, 30, 10, 20, 0.001},
        {3, 1, 0, 0, 30, 10, 11.55, 0.001},
        {3, 2, 0, 0, 30, 10, 20, 0.001},
        {2, 1, 0, 0, -30, 10, 20, 0.001},
        {2, 2, 0, 0, -30, 10, 11.55, 0.001},
        {3, 1, 0, 0, -30, 10, 20, 0.001},
        {3, 2, 0, 0, -30, 10, 11.55, 0.001},
        // einde
    }) && ok;
    // 300 / (tan 45 + tan 30) / cos 30 = 219.6, and with tan 30 subtracted 819.6. Side and sign of
    // the slope together choose between them, so changing both gives the same length again.
    ok = KrSuite_Rijen(log, Test_KRVRB_OntwerpConsoleLengte, {
        // rijen console_lengte
        {30, 6000, 45, 1, 300, 219.6, 0.001},
        {30, 6000, 45, 2, 300, 819.6, 0.001},
        {-30, 6000, 45, 1, 300, 819.6, 0.001},
        {-30, 6000, 45, 2, 300, 219.6, 0.001},
        // einde
    }) && ok;
    // 200 / cos 30 + 300 = 530.9, for either sign.
    ok = KrSuite_Rijen(log, Test_KRVRB_BepConPlaats, {{200, 300, 30, 530.9, TOL}, {200, 300, -30, 530.9, TOL}}) && ok;
    // The version of the settings file: written before it is read, then left at another value,
    // so that the next run's read depends on its own write.
    const CString pad = XmlTestPad();
    // The settings service makes no folder: the file's own is made here.
    QN_CreateDirectories((CString(QN_GetWerkDirProces()) + "unit_testing\\").GetString());
    // The version goes in by address, for writing too, so it needs a variable of its own.
    float versie = 1.23f;
    KRVRB_IO_XmlFileVersie(1, pad.GetString(), &versie);
    // If the write above does not reach the file, the 4.56 of an earlier run is still there and
    // the comparison with 1.23 fails.
    ok = Test_KRVRB_IO_XmlFileVersie(log, 0, pad.GetString(), 1.23f, TOL) && ok;
    versie = 4.56f;
    KRVRB_IO_XmlFileVersie(1, pad.GetString(), &versie);
    return ok;
}

}  // namespace krstl_vrb_diversen

// The suite is registered with a callback that ignores its second argument and turns the bool into
// a BOOL.
KR_SUITE_REGISTER(TESTMAIN_VRB_diversen, [](TestLog* log, void*) -> BOOL {
    return krstl_vrb_diversen::TESTMAIN_VRB_diversen(log) ? TRUE : FALSE;
});
