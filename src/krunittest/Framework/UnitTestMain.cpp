/*
 * Runs the libraries' test suites one after another and writes a log, a details and a summary
 * report in HTML. The suites leave totals and per-function counters in the shared TestLog; the
 * details report adds those counters to the activity arrays of the record, and the summary derives
 * its coverage from these arrays, so the details must be written first. The suite table, the list
 * of absent libraries and the number of suites run are process-wide and have no lock, so only one
 * run at a time may use them. A separate part passes start and end on to the libraries' hooks and
 * repeats the end at process exit.
 */
#include "UnitTestMain.h"

#include <cmath>
#include <cstdlib>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "FunctieNamen.h"
#include "KRSTL.h"
#include "KrKdoLib.h"
#include "KrbetUi.h"
#include "KrConAntwoorden.h"
#include "QnFile.h"
#include "QnFolders.h"
#include "QnLibServices.h"
#include "QnString.h"
#include "QuarnTestFolders.h"
#include "RekModel.h"
#include "UnitTestEntries.h"
#include "kr_guard.h"
#include "kren6.h"
#include "krmbx.h"
#include "krutl.h"
#include "plat_krbel_versie.h"
#include "plat_krbet_hulp.h"
#include "plat_krdlg.h"
#include "plat_krgrf_versie.h"
#include "plat_krhou.h"
#include "plat_krlib.h"
#include "plat_krlib_gebruiker.h"
#include "plat_krlib_shell.h"
#include "plat_krprf.h"

namespace {

// The conversions noted beside an id are what its callers pass, in that order and type. The
// compiler cannot check them against a text loaded at run time, so a text and its calls must
// change together; VTXT_AANTAL_GEMIDDELD, for instance, gets an int and then a double.
enum : UINT {
    VTXT_MAP_FOUT_TITEL = 83102,
    VTXT_CONCLUSIE_GOED = 83115,
    VTXT_ABORT_TITEL = 83120,
    VTXT_ABORT_TEKST = 83121,
    VTXT_FOUTEN_GEVONDEN = 83122,  // %d %s
    VTXT_FOUTEN_TITEL = 83123,
    VTXT_SCHRIJFFOUT = 83124,      // %s
    VTXT_KOP_LOG = 83126,          // %s
    VTXT_OK = 83127,               // %5d
    VTXT_FAIL = 83128,             // %5d
    VTXT_CONCLUSIE_FOUT = 83130,
    VTXT_MET_FOUTEN_TITEL = 83131,
    VTXT_MET_FOUTEN_VRAAG = 83132,  // %s
    VTXT_NIET_TONEN = 83133,        // %s
    VTXT_KOP_DETAILS = 83135,       // %s
    VTXT_KOP_SAMENVATTING = 83136,  // %s
    VTXT_TEST_OVERZICHT = 83137,
    VTXT_LET_OP = 83138,
    VTXT_ZONDER_FOUTEN_TITEL = 83139,
    VTXT_ZONDER_FOUTEN_VRAAG = 83140,  // %s
    VTXT_MET_TESTS = 83141,            // %s
    VTXT_AANTAL_GEMIDDELD = 83142,     // %d %.2f
    VTXT_AANTAL = 83143,               // %d
    VTXT_ZONDER_TESTS = 83144,         // %s
    VTXT_GEGENEREERD = 83145,
    VTXT_GEGENEREERD_KOP = 83146,
    VTXT_TOTALEN = 83147,              // %s
    VTXT_PERCENTAGES = 83148,
    VTXT_PERCENTAGES_KOP1 = 83149,
    VTXT_PERCENTAGES_KOP2 = 83150,
    VTXT_TOTALEN2 = 83151,             // %s %s
    VTXT_AFWEZIG = 83152,              // %s
    VTXT_CONCLUSIE_NIET_GETEST = 83161,
};

const std::string kVerslagStreep59(59, '-');
const std::string kVerslagStreep61(61, '-');
const std::string kVerslagStreep65(65, '-');
const std::string kVerslagStreep67(67, '-');

// A text that cannot be loaded comes back empty, so the report gets a blank line and goes on. The
// buffer holds at most 1023 characters.
std::string VerslagTekst(UINT id) {
    char buf[1024] = "";
    if (LoadStringA(KRLIB_GetTxtLib(), id, buf, sizeof buf) <= 0) buf[0] = '\0';
    return buf;
}

// A text of the language library as a format, into at most grootte - 1 characters; a text that is
// no safe format is taken as it stands.
std::string VerslagTekstF(UINT id, size_t grootte, ...) {
    // grootte counts the closing zero and must be at least 1, because grootte - 1 would wrap round
    // at 0.
    const std::string format = VerslagTekst(id);
    if (!krlib::IsSafeFormatText(format.c_str())) return format.substr(0, grootte - 1);
    std::string uit(grootte, '\0');
    va_list ap;
    va_start(ap, grootte);
    std::vsnprintf(uit.data(), grootte, format.c_str(), ap);
    va_end(ap);
    // The string still has its full size of zeros here; without this cut the zeros after the text
    // would be written to the report as well.
    uit.resize(std::strlen(uit.c_str()));
    return uit;
}

// An invalid handle or an empty text is passed over silently, so callers need no test of their
// own.
void VerslagSchrijf(HANDLE h, const std::string& tekst) {
    if (QN_IsValidHandle(h) && !tekst.empty()) QN_WriteFile(h, tekst.data(), static_cast<DWORD>(tekst.size()), nullptr);
}
// One line, cut to grootte - 1 characters, with CR LF.
void VerslagRegel(HANDLE h, const std::string& tekst, size_t grootte = 200) {
    // The cut comes before CR LF is added: with the default size a text of 250 characters gives
    // 199 characters and then the line end. Blank lines that a caller puts in front count towards
    // the limit.
    VerslagSchrijf(h, tekst.substr(0, grootte - 1) + "\r\n");
}
// Declared apart from the definition because GCC accepts an attribute behind the parameter list
// only on a declaration. It makes the compiler check the arguments against the format. Results are
// cut to 399 characters.
std::string VF(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string VF(const char* format, ...) {
    char buf[400];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(buf, sizeof buf, format, ap);
    va_end(ap);
    return buf;
}

HANDLE MaakVerslag(const char* pad) { return QN_OpenFile(pad, nullptr, QN_OPEN_CREATE | 0x40); }

// An automatic run must not wait for a user, so there the failure stays without a message.
void SchrijfFout(const char* pad, int automatic) {
    if (automatic) return;
    QnMessageBoxRegular(nullptr, VerslagTekstF(VTXT_SCHRIJFFOUT, 400, pad).c_str(), VerslagTekst(VTXT_MAP_FOUT_TITEL).c_str(),
                        MB_OK | MB_ICONEXCLAMATION);
}

// Opens a report with the shell; a failure is shown with the system's text of the error.
void Toon(HWND window, const char* pad) {
    HINSTANCE r = ShellExecuteA(window, "open", pad, nullptr, nullptr, 1);
    // ShellExecute reports success by a value above 32; the HINSTANCE is only a number to compare,
    // not a module handle.
    if (reinterpret_cast<intptr_t>(r) > 32) return;
    QN_ShowLastError(window, VerslagTekst(VTXT_ABORT_TITEL).c_str(), VerslagTekstF(VTXT_NIET_TONEN, 400, pad).c_str());
}

// A run calls entry, which may be replaced or set to null. eigen never changes, and so tells a
// library that has a suite from one that has none.
struct Suite {
    const char* naam;
    KRAPP_UnitTestSuite entry;
    KRAPP_UnitTestSuite eigen;  // the library's own entry
};
// The order of the run; KRINV and KRGRF have no suite.
Suite gSuites[] = {
    {"KRREK", UnitTest_KRREK, UnitTest_KRREK},       {"KRINV", nullptr, nullptr},
    {"KRKDOLIB", UnitTest_KRKDOLIB, UnitTest_KRKDOLIB}, {"KRLIB", UnitTest_KRLIB, UnitTest_KRLIB},
    {"KRIO", UnitTest_KRIO, UnitTest_KRIO},          {"KRPRF", UnitTest_KRPRF, UnitTest_KRPRF},
    {"KRGRF", nullptr, nullptr},                     {"KRUTL", UnitTest_KRUTL, UnitTest_KRUTL},
    {"QNMFC", UnitTest_QNMFC, UnitTest_QNMFC},       {"KRGEW", UnitTest_KRGEW, UnitTest_KRGEW},
    {"KRBEL", UnitTest_KRBEL, UnitTest_KRBEL},       {"KRBET", UnitTest_KRBET, UnitTest_KRBET},
    {"KRBET_UI", UnitTest_KRBET_UI, UnitTest_KRBET_UI}, {"KRDLGDLL", UnitTest_KRDLGDLL, UnitTest_KRDLGDLL},
    {"KRMET", UnitTest_KRMET, UnitTest_KRMET},       {"KRHOUT", UnitTest_KRHOUT, UnitTest_KRHOUT},
    {"KRSTL", UnitTest_KRSTL, UnitTest_KRSTL},
};
// Filled by the runner for a suite that was set to null, and through KRAPP_UnitTestMeldAfwezig for
// a library that is reported from outside the runner. Each run empties it first, so it describes
// the latest run.
std::vector<std::string>& Afwezig() {
    static std::vector<std::string> lijst;
    return lijst;
}
// Counts the suites that were called and added nothing to the list of absent libraries; 0 leads to
// the conclusion that nothing was tested, unless there are failures.
int gUitgevoerd = 0;

void Voortgang(HWND voortgang, const char* tekst) {
    if (voortgang) SetWindowTextA(voortgang, tekst);
}

// The libraries of the two report tables: group, name, library number, with, without.
struct VerslagRij {
    int groep;
    const char* naam;
    // The coverage table leaves met and zonder at 0, because its rows take their counts from the
    // record.
    int nummer, met, zonder;
};
constexpr VerslagRij kGegenereerd[] = {
    {0, "KRPRF", 0, 140, 113},  {0, "KRUTL", 1, 57, 34},     {0, "KRKDOLIB", 2, 4, 1},  {0, "KRREK", 4, 10, 0},
    {0, "KRIO", 3, 10, 11},     {0, "LMFRM", 10, 4, 4},      {0, "QNMFC", 11, 5, 0},    {0, "KRLIB", 12, 58, 14},
    {1, "KRBEL", 14, 194, 37},  {1, "KRGEW", 15, 11, 4},     {2, "KRBET", 16, 356, 361}, {2, "KRBET_UI", 17, 2, 0},
    {2, "KRDLGDLL", 18, 1, 0},  {3, "KRSTL", 21, 526, 696},  {3, "KRKDOSTL", 22, 5, 1}, {4, "KRSTB", 23, 62, 44},
    {5, "KRHOUT", 24, 216, 51}, {6, "KRMET", 26, 60, 8},     {7, "KRGEO", 27, 485, 25}, {7, "KRGEO_UI", 28, 2, 0},
};
// The coverage table adds KRHT (number 25, which has no row in the library table).
constexpr VerslagRij kPercentages[] = {
    {0, "KRPRF", 0, 0, 0},    {0, "KRUTL", 1, 0, 0},    {0, "KRKDOLIB", 2, 0, 0}, {0, "KRREK", 4, 0, 0},
    {0, "KRIO", 3, 0, 0},     {0, "LMFRM", 10, 0, 0},   {0, "QNMFC", 11, 0, 0},   {0, "KRLIB", 12, 0, 0},
    {1, "KRBEL", 14, 0, 0},   {1, "KRGEW", 15, 0, 0},   {2, "KRBET", 16, 0, 0},   {2, "KRBET_UI", 17, 0, 0},
    {2, "KRDLGDLL", 18, 0, 0}, {3, "KRSTL", 21, 0, 0},  {3, "KRKDOSTL", 22, 0, 0}, {4, "KRSTB", 23, 0, 0},
    {5, "KRHOUT", 24, 0, 0},  {5, "KRHT", 25, 0, 0},    {6, "KRMET", 26, 0, 0},   {7, "KRGEO", 27, 0, 0},
    {7, "KRGEO_UI", 28, 0, 0},
};

// Gives null for a missing record or table and for a number out of range, which the counting
// functions turn into 0. Only the constant bounds the index, so tabel must hold
// KRAPP_AANTAL_BIBLIOTHEKEN entries.
const structQnCheckDllEnLib_SingleEntry* Entry(const structQnCheckDllEnLib* record, int nummer) {
    if (!record || !record->tabel || nummer < 0 || nummer >= KRAPP_AANTAL_BIBLIOTHEKEN) return nullptr;
    return &record->tabel[nummer];
}

}  // namespace

// Replaces the suite of one library until the next replacement or KRAPP_ResetUnitTestSuites. The
// name must match exactly, in upper case as in the table; an unknown name, and also KRINV or
// KRGRF, gives false. A null suite is accepted and makes the next run list the library as absent.
bool KRAPP_SetUnitTestSuite(const char* bibliotheek, KRAPP_UnitTestSuite suite) {
    if (!bibliotheek) return false;
    for (Suite& s : gSuites)
        if (s.eigen && std::strcmp(s.naam, bibliotheek) == 0) {
            s.entry = suite;
            return true;
        }
    return false;
}

void KRAPP_ResetUnitTestSuites() {
    for (Suite& s : gSuites) s.entry = s.eigen;
}

const std::vector<std::string>& KRAPP_UnitTestAfwezig() { return Afwezig(); }

// A suite can call this during its run to say that it could not test its library; the runner sees
// the list grow and does not count the suite as run. A null name adds an empty entry, which has
// the same effect.
void KRAPP_UnitTestMeldAfwezig(const char* bibliotheek) { Afwezig().push_back(bibliotheek ? bibliotheek : ""); }

int KRAPP_UnitTestUitgevoerd() { return gUitgevoerd; }

// Mode 1 gives the total, wel, niet and the share of wel in all functions; another mode gives only
// the share of wel in wel + niet. With zonder 10, wel 30 and niet 20 that is 50.0% of 60 and 60.0%
// of 50. The result lies in one static buffer that the next call overwrites, so a caller that
// needs two results must copy the first.
const char* KRAPP_FormatPercentage(int mode, int zonder, int wel, int niet) {
    static char buf[80];
    const int totaal = zonder + wel + niet;
    double p = 0.0;
    if (totaal > 0) {
        if (mode == 1)
            p = static_cast<double>(wel) / totaal * 100.0;
        else if (wel + niet > 0)  // no functions with a test: 0 rather than a division by zero
            p = static_cast<double>(wel) / (wel + niet) * 100.0;
    }
    if (mode == 1)
        std::snprintf(buf, sizeof buf, "     %8d  %8d  %8d  %8.1f%%", totaal, wel, niet, p);
    else
        std::snprintf(buf, sizeof buf, "%5.1f%%", p);
    return buf;
}

int KRAPP_AantalMet(const structQnCheckDllEnLib* record, int bibliotheek) {
    const auto* e = Entry(record, bibliotheek);
    return e ? e->met : 0;
}
int KRAPP_AantalZonder(const structQnCheckDllEnLib* record, int bibliotheek) {
    const auto* e = Entry(record, bibliotheek);
    return e ? e->zonder : 0;
}
// Sums over the whole table of the record, including libraries that have no row in the reports;
// without a record the sum is 0.
int KRAPP_TotaalMet(const structQnCheckDllEnLib* record) {
    int som = 0;
    for (int i = 0; i < KRAPP_AANTAL_BIBLIOTHEKEN; ++i) som += KRAPP_AantalMet(record, i);
    return som;
}
int KRAPP_TotaalZonder(const structQnCheckDllEnLib* record) {
    int som = 0;
    for (int i = 0; i < KRAPP_AANTAL_BIBLIOTHEKEN; ++i) som += KRAPP_AantalZonder(record, i);
    return som;
}

// Adds the counters of the log to activiteit, then lists the functions with and without activity.
// The array is changed for good, and KRAPP_Unit_Test_Percentages relies on that afterwards.
void KRAPP_Unit_Test_Details(HANDLE file, TestLog* log, int bibliotheek, const char* naam, int met,
                             int32_t* activiteit) {
    if (!log || !activiteit || bibliotheek < 0 || bibliotheek >= TESTLOG_AANTAL_BIBLIOTHEKEN) return;
    // The counters hold 700 function numbers a library.
    const int n = met < TESTLOG_AANTAL_FUNCTIES ? met : TESTLOG_AANTAL_FUNCTIES - 1;
    // The bound is inclusive, so activiteit needs n + 1 elements. With met 750, n becomes 699 and
    // functions 700 to 750 receive nothing from the log.
    for (int i = 0; i <= n; ++i) {
        const STR_QNLIB_UNITTEST_TESTDATA& d = log->testData[bibliotheek][i];
        const int a = d.aanroepen + d.fouten;
        if (a > 0) activiteit[i] += a;
    }
    char kaal[16];
    // A copy of at most 15 characters, because the trim works in the buffer itself and naam is
    // const.
    std::snprintf(kaal, sizeof kaal, "%s", naam ? naam : "");
    QN_Trim(kaal);
    auto functie = [&](int i) {
        const char* f = KRAPP_FunctieNaam(bibliotheek, i);
        return f ? f : "";
    };
    VerslagRegel(file, "\r\n\r\n" + kVerslagStreep59);
    VerslagRegel(file, VerslagTekstF(VTXT_MET_TESTS, 200, kaal));
    VerslagRegel(file, kVerslagStreep59);
    int k = 0, som = 0;
    for (int i = 0; i <= n; ++i)
        if (activiteit[i] > 0) {
            ++k;
            som += activiteit[i];
            VerslagRegel(file, VF("%4d - %4d %4d %s", k, i, static_cast<int>(activiteit[i]), functie(i)));
        }
    VerslagRegel(file, kVerslagStreep59);
    // The average is taken over the functions with activity only: two functions with 3 and 4 calls
    // give 2 and 3.50. With none there is nothing to divide by, so another text is used.
    if (k > 0)
        VerslagRegel(file, VerslagTekstF(VTXT_AANTAL_GEMIDDELD, 200, k,
                           static_cast<double>(static_cast<float>(som) / static_cast<float>(k))));
    else
        VerslagRegel(file, VerslagTekstF(VTXT_AANTAL, 200, k));
    VerslagRegel(file, "\r\n\r\n" + kVerslagStreep59);
    VerslagRegel(file, VerslagTekstF(VTXT_ZONDER_TESTS, 200, kaal));
    VerslagRegel(file, kVerslagStreep59);
    // The numbering starts again for the second list, and k goes up only for a line that is
    // printed.
    k = 0;
    for (int i = 0; i <= n; ++i)
        if (activiteit[i] == 0) VerslagRegel(file, VF("%4d - %4d %4d %s", ++k, i, 0, functie(i)));
    VerslagRegel(file, kVerslagStreep59);
}

// The counts go in as wel and niet with zonder 0, so the percentage is the share of functions that
// have a test: for KRPRF 140 and 113 give a total of 253 and 55.3%.
void KRAPP_Unit_Test_GegenereerdRegel(HANDLE file, structQnCheckDllEnLib*, int groep, const char* naam, int,
                                      int met, int zonder) {
    VerslagRegel(file, VF(" %d  %8.8s  %s", groep, naam ? naam : "", KRAPP_FormatPercentage(1, 0, met, zonder)));
}

void KRAPP_Unit_Test_Gegenereerd(HANDLE file, TestLog*, structQnCheckDllEnLib* record) {
    if (!record) return;
    VerslagRegel(file, "\r\n\r\n" + kVerslagStreep59);
    VerslagRegel(file, VerslagTekst(VTXT_GEGENEREERD));
    VerslagRegel(file, kVerslagStreep59);
    VerslagRegel(file, VerslagTekst(VTXT_GEGENEREERD_KOP));
    VerslagRegel(file, kVerslagStreep59);
    for (const VerslagRij& r : kGegenereerd)
        KRAPP_Unit_Test_GegenereerdRegel(file, record, r.groep, r.naam, r.nummer, r.met, r.zonder);
    VerslagRegel(file, kVerslagStreep59);
    // The total comes from the record and not from the rows above, which print the fixed counts of
    // kGegenereerd. A change in those counts therefore does not move the total.
    VerslagRegel(file, VerslagTekstF(VTXT_TOTALEN, 200,
                       KRAPP_FormatPercentage(1, 0, KRAPP_TotaalMet(record), KRAPP_TotaalZonder(record))));
}

void KRAPP_Unit_Test_PercentageRegel(HANDLE file, TestLog*, structQnCheckDllEnLib* record, int groep,
                                     const char* naam, int bibliotheek) {
    const auto* e = Entry(record, bibliotheek);
    // A library in which no function was exercised gets no row, but its counts are still in the
    // totals below the table.
    if (!e || e->wel == 0) return;
    // Copied into strings at once, since the second call overwrites the static buffer of the
    // first.
    const std::string a = KRAPP_FormatPercentage(1, e->zonder, e->wel, e->niet);
    const std::string b = KRAPP_FormatPercentage(0, e->zonder, e->wel, e->niet);
    VerslagRegel(file, VF(" %d  %-8.8s  %s  %s", groep, naam ? naam : "", a.c_str(), b.c_str()));
}

// Recomputes wel and niet in the record from the activity arrays and then prints them. Called
// before the details report has added the counters of the log, it would miss the activity of this
// run.
void KRAPP_Unit_Test_Percentages(HANDLE file, TestLog* log, structQnCheckDllEnLib* record) {
    if (!record || !record->tabel) return;
    int zonder = 0, wel = 0, niet = 0;
    for (int i = 0; i < KRAPP_AANTAL_BIBLIOTHEKEN; ++i) {
        structQnCheckDllEnLib_SingleEntry& e = record->tabel[i];
        e.wel = e.niet = 0;
        // Counts from 1 up to and including met, so wel + niet equals met; the details report also
        // lists number 0. A library without an activity array keeps 0 for both, and its zonder
        // still counts in the total.
        for (int j = 1; j <= e.met && e.activiteit; ++j) (e.activiteit[j] > 0 ? e.wel : e.niet) += 1;
        zonder += e.zonder;
        wel += e.wel;
        niet += e.niet;
    }
    VerslagRegel(file, "\r\n\r\n" + kVerslagStreep67);
    VerslagRegel(file, VerslagTekst(VTXT_PERCENTAGES));
    VerslagRegel(file, VerslagTekst(VTXT_PERCENTAGES_KOP1));
    VerslagRegel(file, VerslagTekst(VTXT_PERCENTAGES_KOP2));
    VerslagRegel(file, kVerslagStreep67);
    for (const VerslagRij& r : kPercentages) KRAPP_Unit_Test_PercentageRegel(file, log, record, r.groep, r.naam, r.nummer);
    VerslagRegel(file, kVerslagStreep67);
    const std::string a = KRAPP_FormatPercentage(1, zonder, wel, niet);
    const std::string b = KRAPP_FormatPercentage(0, zonder, wel, niet);
    VerslagRegel(file, VerslagTekstF(VTXT_TOTALEN2, 200, a.c_str(), b.c_str()));
    VerslagRegel(file, kVerslagStreep67);
}

// Fills map with the work folder and writes the details and the summary there. On failures it
// first offers to show the log; without failures it offers the summary at the end.
void KRAPP_Unit_Test_Main(HWND window, const char* pakket, char* map, int grootte, TestLog* log,
                          structQnCheckDllEnLib* record, int metFouten, int automatic) {
    if (!record || !record->tabel || !map || grootte <= 0 || !log) return;
    QuarnTest_GetUnitTestingDir(KRLIB_GetQuarnTestPars(), map, grootte);
    const std::string p = pakket ? pakket : "";
    // The file name is put straight behind the folder, so the folder text has to end in a
    // separator.
    const std::string samenvatting = std::string(map) + "unittest_" + p + ".res.htm";
    const std::string details = std::string(map) + "unittest_" + p + "_details.res.htm";
    if (metFouten) {
        char logPad[520];
        std::snprintf(logPad, sizeof logPad, "%s", samenvatting.c_str());
        // Turns the summary's name into that of the log: unittest_KRCON.res.htm becomes
        // unittest_KRCON.log.htm, which KRAPP_Unit_Test_Verslag has written and closed before it
        // calls this function.
        QN_ReplaceFirst(logPad, sizeof logPad, ".res", ".log");
        if (!automatic &&
            QnMessageBoxRegular(window, VerslagTekstF(VTXT_MET_FOUTEN_VRAAG, 1200, logPad).c_str(),
                                VerslagTekst(VTXT_MET_FOUTEN_TITEL).c_str(), MB_YESNO | MB_ICONQUESTION) == IDYES)
            Toon(window, logPad);
    }
    OutputDebugStringA((samenvatting + "\n").c_str());

    HANDLE h = MaakVerslag(details.c_str());
    // Without the details file the summary is not written either, as the activity counters have
    // not been added to the record yet.
    if (!QN_IsValidHandle(h)) return SchrijfFout(details.c_str(), automatic);
    TestLog_HtmlHead(h);
    VerslagRegel(h, kVerslagStreep65);
    VerslagRegel(h, VerslagTekstF(VTXT_KOP_DETAILS, 200, p.c_str()));
    VerslagRegel(h, kVerslagStreep65);
    for (int i = 0; i < KRAPP_AANTAL_BIBLIOTHEKEN; ++i) {
        structQnCheckDllEnLib_SingleEntry& e = record->tabel[i];
        if (e.activiteit && KRAPP_HeeftFunctieTabel(i)) KRAPP_Unit_Test_Details(h, log, i, e.naam, e.met, e.activiteit);
    }
    TestLog_HtmlTail(h);
    QN_CloseFile(h);

    h = MaakVerslag(samenvatting.c_str());
    if (!QN_IsValidHandle(h)) return SchrijfFout(samenvatting.c_str(), automatic);
    TestLog_HtmlHead(h);
    VerslagRegel(h, kVerslagStreep65);
    VerslagRegel(h, VerslagTekstF(VTXT_KOP_SAMENVATTING, 200, p.c_str()));
    VerslagRegel(h, kVerslagStreep65);
    VerslagRegel(h, VerslagTekst(VTXT_TEST_OVERZICHT));
    VerslagRegel(h, VerslagTekstF(VTXT_OK, 200, static_cast<int>(log->totaalOK)));
    if (log->totaalFAIL > 0) VerslagRegel(h, VerslagTekstF(VTXT_FAIL, 200, static_cast<int>(log->totaalFAIL)));
    VerslagRegel(h, kVerslagStreep65);
    KRAPP_Unit_Test_Gegenereerd(h, log, record);
    KRAPP_Unit_Test_Percentages(h, log, record);
    if (log->totaalFAIL > 0) VerslagRegel(h, VerslagTekst(VTXT_LET_OP));
    TestLog_HtmlTail(h);
    QN_CloseFile(h);

    // The automatic setting read here is the one from before the run, because the runner restores
    // it before it starts the reports.
    if (log->totaalFAIL != 0 || KRLIB_GetQuarnTestAuto() || automatic) return;
    if (QnMessageBoxRegular(window, VerslagTekstF(VTXT_ZONDER_FOUTEN_VRAAG, 1200, samenvatting.c_str()).c_str(),
                            VerslagTekst(VTXT_ZONDER_FOUTEN_TITEL).c_str(), MB_YESNO | MB_ICONQUESTION) == IDYES)
        Toon(window, samenvatting.c_str());
}

// Writes the log with the totals, the absent libraries and the conclusion, closes it and then has
// the other two reports made. If the log cannot be created, those are skipped too.
void KRAPP_Unit_Test_Verslag(HWND window, TestLog* log, structQnCheckDllEnLib* record, const char* pakket,
                             int automatic) {
    if (!log) return;
    char map[260] = "";
    QuarnTest_GetUnitTestingDir(KRLIB_GetQuarnTestPars(), map, sizeof map);
    char pad[520];
    std::snprintf(pad, sizeof pad, "%s%s%s%s", map, "unittest_", pakket ? pakket : "", ".log.htm");
    OutputDebugStringA((std::string(pad) + "\n").c_str());
    HANDLE h = MaakVerslag(pad);
    if (!QN_IsValidHandle(h)) return SchrijfFout(pad, automatic);
    TestLog_HtmlHead(h);
    VerslagRegel(h, kVerslagStreep61, 360);
    VerslagRegel(h, VerslagTekstF(VTXT_KOP_LOG, 360, pakket ? pakket : ""), 360);
    VerslagRegel(h, kVerslagStreep61, 360);
    VerslagRegel(h, kVerslagStreep61, 360);
    VerslagRegel(h, VerslagTekstF(VTXT_OK, 360, static_cast<int>(log->totaalOK)), 360);
    if (log->totaalFAIL > 0) VerslagRegel(h, VerslagTekstF(VTXT_FAIL, 360, static_cast<int>(log->totaalFAIL)), 360);
    // The libraries whose suite is not there are named, so that an empty run does not pass unseen.
    for (const std::string& naam : Afwezig()) VerslagRegel(h, VerslagTekstF(VTXT_AFWEZIG, 360, naam.c_str()), 360);
    VerslagRegel(h, kVerslagStreep61, 360);
    // A run in which no suite ran tested nothing: it is not called good.
    const UINT conclusie = log->totaalFAIL != 0 ? VTXT_CONCLUSIE_FOUT
                           : gUitgevoerd == 0   ? VTXT_CONCLUSIE_NIET_GETEST
                                                : VTXT_CONCLUSIE_GOED;
    VerslagSchrijf(h, VerslagTekst(conclusie));
    TestLog_HtmlTail(h);
    QN_CloseFile(h);
    KRAPP_Unit_Test_Main(window, pakket, map, sizeof map, log, record, log->totaalFAIL != 0 ? 1 : 0, automatic);
}

// Returns the sum of what the suites return, or -1 when nothing was run: the user level is 3 or
// lower, the tests folder does not fit an automatic run, or an interactive run is not due.
int KRAPP_Unit_Test_Run(const char* pakket, HWND window, int automatic, HINSTANCE resource,
                        structQnCheckDllEnLib* record) {
    if (KRLIB_GetQNUserLevel() <= 3) return -1;
    HWND voortgang = window ? GetDlgItem(window, 102) : nullptr;
    const int autoVoor = KRLIB_GetQuarnTestAuto();
    KRLIB_SetQuarnTestUnit(1);
    char tests[260] = "";
    QuarnTest_GetTestsDir(KRLIB_GetQuarnTestPars(), KrCon_PakketFamilie(), tests, sizeof tests);
    // Switched off again at once because the checks below can still return; it is switched on for
    // the run itself further down.
    KRLIB_SetQuarnTestUnit(0);
    if (automatic) {
        // The tests folder is put in lower case before the search.
        for (char* c = tests; *c; ++c) *c = static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
        // An automatic run goes on only in a folder whose path contains unit_testing; through the
        // lower case a folder named Unit_Testing passes too.
        if (!std::strstr(tests, "unit_testing")) return -1;
    } else if (!QuarnTest_IsUnitTestDue(pakket)) {
        return -1;
    }
    // The state of the database and of the message boxes is noted before the suites can change it.
    // From the next step to the end there is no early return; one added there would have to
    // restore all of this itself.
    const bool prfOpen = KRPRF_IsOpendb();
    const int boxesOn = isMessageBoxOn();
    ForceMessageBoxOnOff(0);
    KRLIB_SetQuarnTestUnit(1);
    KRLIB_SetQuarnTestAuto(1);
    InstallAbortDlgProc(resource, window, VerslagTekst(VTXT_ABORT_TITEL).c_str(), VerslagTekst(VTXT_ABORT_TEKST).c_str());
    if (window) SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Voortgang(voortgang, "...");
    TestLog* log = KRAPP_GetTestLog();
    log->totaalOK = 0;
    log->totaalFAIL = 0;
    TestLog_WisNietUitgevoerd();
    Afwezig().clear();
    gUitgevoerd = 0;
    int fouten = 0;
    for (const Suite& s : gSuites) {
        Voortgang(voortgang, s.naam);
        if (s.entry) {
            // The size before the call shows whether the suite reported a library as absent. If
            // the list grows from 2 to 3, the suite's result is still added to fouten, but
            // gUitgevoerd stays as it was.
            const size_t afwezigVoor = Afwezig().size();
            fouten += s.entry(log);
            if (Afwezig().size() == afwezigVoor) ++gUitgevoerd;
        } else if (s.eigen) {
            Afwezig().push_back(s.naam);
        }
    }
    // Brings the database back to how it was found: opened again if a suite closed it, closed if a
    // suite left it open.
    if (prfOpen && !KRPRF_IsOpendb())
        KRPRF_Opendb(nullptr, nullptr, 5);  // the database's own folders of the family
    else if (!prfOpen && KRPRF_IsOpendb())
        KRPRF_Closedb();
    // Must come before the reports: KRAPP_Unit_Test_Main reads this setting, and the value 1 of
    // the run would suppress its closing question.
    KRLIB_SetQuarnTestAuto(autoVoor);
    QuarnTest_StoreUnitTestRun(pakket, fouten);
    // fouten is the sum of the suites' return values, while the reports judge by totaalFAIL in the
    // log. A suite has to keep both in step, or the message and the log will disagree.
    if (fouten > 0 && !automatic) {
        const std::string tekst = VerslagTekstF(VTXT_FOUTEN_GEVONDEN, 2048, fouten, QN_GetWerkDirProces());
        QnMessageBoxRegular(nullptr, tekst.c_str(), VerslagTekst(VTXT_FOUTEN_TITEL).c_str(),
                            MB_OK | MB_ICONWARNING | MB_TASKMODAL);
    }
    DeInstallAbortDlgProc();
    KRAPP_Unit_Test_Verslag(window, log, record, pakket, automatic);
    KRLIB_SetQuarnTestUnit(0);
    ForceMessageBoxOnOff(boxesOn);
    return fouten;
}

// Passes no resource module, so the abort dialog is installed with a null instance. The value -1
// given to the guard is the same one the runner uses for no run.
KR_CAPI int KRCONDLL_Unit_Test_Main(HWND window, int automatic) {
    return KrGuard(-1, [&] {
        QuarnTest_IsUnitTestDue("KRCON");
        // The moment formulas of the steel member modules that follow a due run add nothing to
        // the result; they are not evaluated here.
        return KRAPP_Unit_Test_Run("KRCON", window, automatic, nullptr, KrCon_CheckDllEnLibRecord());
    });
}

namespace {
// The caller and the record of the last initialisation, for the chain at the end of the process.
struct InitKeten {
    // Held as a copy, because the caller's own string may be gone by the time the exit handler
    // uses it.
    std::string aanroeper;
    structQnCheckDllEnLib* record = nullptr;
    bool geregistreerd = false;
};
// Made on first use, which is inside KRAPP_Init_of_Exit before the handler is registered. Exit
// work runs in reverse order, so the handler still finds this object alive.
InitKeten& Keten() {
    static InitKeten k;
    return k;
}
}  // namespace

void KRAPP_Init_of_Exit_AtExit() {
    KrGuardVoid([] {
        InitKeten& k = Keten();
        // The name stays valid during the call, since flag 0 does not touch aanroeper. An earlier
        // explicit call with flag 0 leaves the name in place too, so the chain then runs once more
        // here, with a null record if that call freed the remembered one.
        if (!k.aanroeper.empty()) KRAPP_Init_of_Exit(k.aanroeper.c_str(), 0, k.record);
        k.aanroeper.clear();
    });
}

// A flag other than 0 remembers the caller and record and starts the libraries; flag 0 frees the
// record and passes the end on to them. The result is 1 in both cases.
int KRAPP_Init_of_Exit(const char* aanroeper, int vlag, void* record) {
    InitKeten& k = Keten();
    auto* rec = static_cast<structQnCheckDllEnLib*>(record);
    if (vlag) {
        k.record = rec;
        k.aanroeper = aanroeper ? aanroeper : "";
    } else {
        KRAPP_LibCheck_Free(rec);
        // Forgets the record just freed, so that the exit handler does not free it a second time;
        // a different record that was remembered stays.
        if (k.record == rec) k.record = nullptr;
    }
    // The KRIO hook gets the flag reduced to 0 or 1, the others get it unchanged: a flag of 2
    // reaches KRIO as 1 and KRREK as 2.
    const int v = vlag ? 1 : 0;
    // The chain in its fixed order. Left out: the input viewer's hook (no such library here) and
    // the weight library's, which ends that library on flag 0: this library does not link it, and
    // a host that still uses the weight library would lose it when the module library unloads.
    Init_of_Exit_KRREK(aanroeper, vlag);
    Init_of_Exit_KRKDOLIB(aanroeper, vlag);
    Init_of_Exit_KRLIB(aanroeper, vlag);
    Init_of_Exit_KRIO(aanroeper, v);
    Init_of_Exit_KRPRF(aanroeper, vlag);
    Init_of_Exit_KRGRF(aanroeper, vlag);
    Init_of_Exit_KRUTL(aanroeper, vlag);
    Init_of_Exit_QNMFC(aanroeper, vlag);
    Init_of_Exit_KRIO(aanroeper, v);
    Init_of_Exit_KRBEL(aanroeper, vlag);
    Init_of_Exit_KRBET(aanroeper, vlag);
    Init_of_Exit_KRBET_UI(aanroeper, vlag);
    Init_of_Exit_KRDLGDLL(aanroeper, vlag);
    Init_of_Exit_KRMET(aanroeper, vlag);
    Init_of_Exit_KRHOUT(aanroeper, vlag);
    Init_of_Exit_KRSTL(aanroeper, vlag);
    // Registered once, after the hooks: the handler then runs before the statics they made are gone.
    if (vlag && !k.geregistreerd) {
        // Never reset, so repeated starts leave a single handler, which works with the caller and
        // record of the latest one.
        k.geregistreerd = true;
        std::atexit(KRAPP_Init_of_Exit_AtExit);
    }
    return 1;
}
