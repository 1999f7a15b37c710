/*
 * Writes the results of unit tests to an HTML log in which a preformatted block holds aligned
 * columns for type, name, value and verdict. TestLog_Open makes the file and sets its counts to
 * zero, TestLog_BeginTest heads each run, the input and compare functions add lines, and
 * TestLog_Summary writes the counts and closes the file. The compare functions only write and
 * return their verdict; it enters the counts when the caller passes it to TestLog_CountResult. The
 * state lives in the TestLog record, apart from one saved switch and a list of tests not carried
 * out, which belong to the whole library.
 */
#include "TestLog.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "CCPPath.h"
#include "QnFile.h"
#include "QnFolders.h"
#include "QnString.h"
#include "QuarnTestFolders.h"
#include "plat_krlib.h"

namespace {

// Texts of the logs.
enum : UINT {
    // The conversion noted beside an id has to agree with the value its caller passes to
    // Formatteer, a char pointer for %s and an int for %5d, because the compiler cannot check a
    // format that is loaded at run time. The two conclusion texts take no value and are written
    // through LogTekst directly.
    TXT_LOGFILE = 83110,      // %s: the log's name
    TXT_SAMENVATTING = 83111, // %s: the log's name
    TXT_AANTAL_GOED = 83112,  // %5d
    TXT_AANTAL_FOUT = 83113,  // %5d
    TXT_TOTAAL = 83114,       // %5d
    TXT_CONCLUSIE_GOED = 83115,
    TXT_CONCLUSIE_FOUT = 83116,
};

const char kStreep61[] = "-------------------------------------------------------------";

// Gives an empty string when the text cannot be loaded, so a log lacks that text but the run goes
// on. The buffer holds at most 399 characters; LoadStringA cuts a longer text to fit.
std::string LogTekst(UINT id) {
    char buf[400] = "";
    if (LoadStringA(KRLIB_GetTxtLib(), id, buf, sizeof buf) <= 0) buf[0] = '\0';
    return buf;
}

// A text of the language library used as the format of one value; a text that is not a safe
// format is written as it stands.
template <class T>
std::string Formatteer(UINT id, T waarde, size_t grootte) {
    // The format is data from the language library, so it is tested before snprintf sees it: a
    // conversion that does not fit the single value would make snprintf read a wrong or absent
    // argument. With "%5d" and 7 the result is four spaces and a 7.
    const std::string format = LogTekst(id);
    std::string uit(grootte, '\0');
    if (krlib::IsSafeFormatText(format.c_str()))
        std::snprintf(uit.data(), grootte, format.c_str(), waarde);
    else
        std::snprintf(uit.data(), grootte, "%s", format.c_str());
    // Cuts the string back to the text itself. Without this the unused zero bytes would count in
    // size() and LogSchrijf would write them to the file.
    uit.resize(std::strlen(uit.c_str()));
    return uit;
}

// TestLog_Open saves the caller's switch here and TestLog_Summary puts it back. A second Open
// before the Summary overwrites the saved value, so the two calls must come in pairs and not be
// nested, even for different logs.
int gOudeSchakelaar = 0;  // one slot for the whole library

// Null and invalid handles are passed over silently, which lets the callers write without testing
// whether the log could be made. A failed write is not reported either.
void LogSchrijf(HANDLE h, const std::string& tekst) {
    if (!h || h == INVALID_HANDLE_VALUE || tekst.empty()) return;
    QN_WriteFile(h, tekst.data(), static_cast<DWORD>(tekst.size()), nullptr);
}

// A line formatted into at most grootte - 1 characters, with CR LF.
void LogRegel(HANDLE h, size_t grootte, const char* format, ...) __attribute__((format(printf, 3, 4)));
// The callers pass text of their own through "%s", so a percent sign in a test name or value is
// written as it stands and not taken for a conversion.
void LogRegel(HANDLE h, size_t grootte, const char* format, ...) {
    std::string buf(grootte, '\0');
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(buf.data(), grootte, format, ap);
    va_end(ap);
    // Drops the unused zero bytes before the line end is added. CR LF comes after the cut, so a
    // line that is too long still ends properly: with grootte 200 at most 199 characters and then
    // the 2 of the line end.
    buf.resize(std::strlen(buf.c_str()));
    LogSchrijf(h, buf + "\r\n");
}

// Turns every handle that QN_IsValidHandle rejects into INVALID_HANDLE_VALUE, so the callers need
// to compare with one value only. That value also differs from null, which TestLog_WriteLine takes
// as "not opened yet".
HANDLE MaakLog(const char* pad) {
    HANDLE h = QN_OpenFile(pad, nullptr, QN_OPEN_CREATE | 0x40);
    return QN_IsValidHandle(h) ? h : INVALID_HANDLE_VALUE;
}

// The name a log shows: the file name alone during an automated test run.
std::string LogNaam(const TestLog* log) {
    // Leaving out the folder keeps the heading of an automated run the same wherever the log is
    // stored.
    if (!KRLIB_GetQuarnTestAuto()) return log->logPad;
    const char* pad = log->logPad;
    // Starts at the whole path, so a path without a separator is shown complete. "C:\logs\a.html"
    // becomes "a.html"; a path that ends with a separator gives an empty name.
    const char* naam = pad;
    // Both separators end a folder here (the folders of this platform use '/').
    for (const char* c = pad; *c; ++c)
        if (*c == '\\' || *c == '/') naam = c + 1;
    return naam;
}

// Cuts the text to grootte - 1 characters and closes it with a zero; a null source gives an empty
// string. Source and target may not overlap, since snprintf does not allow that.
void Kopieer(char* doel, size_t grootte, const char* bron) {
    std::snprintf(doel, grootte, "%s", bron ? bron : "");
}

// The attribute makes the compiler check the arguments against the format: the format is parameter
// 1 and the values start at 2. It stands on a declaration of its own because GCC does not accept
// it behind the parameter list of a definition.
std::string Waarde(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Holds at most 299 characters. A width such as the 18 in "%18d" is a minimum, so a longer value
// is written in full and pushes the rest of its line to the right.
std::string Waarde(const char* format, ...) {
    char buf[300];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(buf, sizeof buf, format, ap);
    va_end(ap);
    return buf;
}

void InvoerRegel(TestLog* log, const char* type, const char* naam, const std::string& waarde,
                 const char* beschrijving) {
    // Type and name are right-aligned in 30 positions and the value in 18, the same columns
    // TestLog_WriteResult uses, so inputs and results line up below each other. A longer name
    // shifts the columns; the whole line ends after 999 characters.
    char regel[1000];
    std::snprintf(regel, sizeof regel, "%30s %30s %18s %s", type ? type : "", naam ? naam : "", waarde.c_str(),
                  beschrijving ? beschrijving : "");
    TestLog_WriteLine(log, regel);
}

// Every occurrence of the folder `oud` (exact case, '\\' and '/' alike: this platform's folders
// end with '/' where a placeholder ends with '\\') replaced by `nieuw`.
CString VervangMap(const CString& tekst, const char* oud, const char* nieuw) {
    // An empty search text would be found at every position without moving on, and the loop below
    // would never end. A null folder likewise leaves the text as it is.
    if (!oud || !*oud) return tekst;
    auto sep = [](char c) { return c == '/' ? '\\' : c; };
    std::string s(tekst.GetString()), zoek(oud), uit;
    std::transform(zoek.begin(), zoek.end(), zoek.begin(), sep);
    // The search runs in a copy in which only separators were exchanged one for one, so a position
    // found there is also valid in s. The pieces are taken from s and keep their own separators.
    std::string vergelijk(s);
    std::transform(vergelijk.begin(), vergelijk.end(), vergelijk.begin(), sep);
    size_t van = 0;
    // With oud "C:/data/" and nieuw "%APPDATA%\", the text "C:/data/x.txt" becomes
    // "%APPDATA%\x.txt". The folder has to end with its separator just as the placeholder does,
    // otherwise the result holds two in a row. The search goes on behind the match, so inserted
    // text is not searched again.
    for (size_t p; (p = vergelijk.find(zoek, van)) != std::string::npos; van = p + zoek.size())
        uit += s.substr(van, p - van) + nieuw;
    // Adds what follows the last match. Without a match van is still 0 and this is the whole text.
    uit += s.substr(van);
    return CString(uit.c_str());
}

// Equal ignoring case, with '\' and '/' alike: the paths of this platform separate with '/'.
bool PadGelijk(const CString& a, const CString& b) {
    // Replace changes a CString in place, so it works on copies and the texts that go to the log
    // keep their separators.
    CString x(a), y(b);
    x.Replace('/', '\\');
    y.Replace('/', '\\');
    return x.CompareNoCase(y) == 0;
}

// The compare line of a text: the actual text after substitution, the expected one unchanged,
// formatted into at most 999 characters.
std::string TekstRegel(const char* type, const char* naam, const CString& werkelijk, const CString& verwacht,
                       int gelijk) {
    // Two columns of 30 with a space behind each make 62 characters; longer type and name texts
    // together are cut at 99.
    char kop[100];
    std::snprintf(kop, sizeof kop, "%30s %30s ", type ? type : "", naam ? naam : "");
    std::string w = werkelijk.GetString();
    // Pads by hand to the 18 positions that "%18s" would give, because a path can be longer than
    // the 299 characters Waarde holds.
    if (w.size() < 18) w = std::string(18 - w.size(), ' ') + w;
    std::string regel = std::string(kop) + w + " " +
                        (gelijk ? std::string("(result=OK)") : "(result=FAIL, should be=" + std::string(verwacht.GetString()) + ")");
    // The same limit TestLog_WriteLine applies to a line. For a long failing text this can cut off
    // the expected value at the end.
    if (regel.size() > 999) regel.resize(999);
    return regel;
}

}  // namespace

TestLog* KRAPP_GetTestLog() {
    // Built at the first call and kept until the program ends. Every caller shares this one
    // record, so the totals that TestLog_Summary adds up run on over successive logs.
    static TestLog log{};
    return &log;
}

// Composes a log's path from the unit testing folder and a name in which the variant may be filled
// in. Format "Log_%d.html" with variant 3 gives "Log_3.html" behind the folder; a null format
// gives the folder alone.
void TestLog_MakeLogPath(const char* format, int16_t variant, char* out, int size) {
    if (!out || size <= 0) return;
    char map[260] = "";
    QuarnTest_GetUnitTestingDir(KRLIB_GetQuarnTestPars(), map, sizeof map);
    char naam[260] = "";
    if (format) {
        // Variant 0 means that there is no variant, and then the name is copied unformatted, so a
        // conversion in it would stay visible in the file name. A format that fails the check is
        // copied the same way.
        if (variant != 0 && krlib::IsSafeFormatText(format))
            std::snprintf(naam, sizeof naam, format, static_cast<int>(variant));
        else
            Kopieer(naam, sizeof naam, format);  // without argument: the name as it stands
    }
    // No separator is put between the two parts, so the folder has to bring its own. A path longer
    // than size - 1 characters is cut.
    std::snprintf(out, static_cast<size_t>(size), "%s%s", map, naam);
}

// Leaves body and pre open for the lines that follow. The pre element keeps the runs of spaces
// that align the columns; TestLog_HtmlTail closes the elements in reverse order.
void TestLog_HtmlHead(HANDLE file) {
    for (const char* r : {"<html>", "<head>", "<title>", "</title>", "</head>", "<body>", "<pre>"})
        LogSchrijf(file, std::string(r) + "\r\n");
}

void TestLog_HtmlTail(HANDLE file) {
    for (const char* r : {"</pre>", "</body>", "</html>"}) LogSchrijf(file, std::string(r) + "\r\n");
}

void TestLog_Open(TestLog* log, const char* path, int* schakelaar) {
    if (!log) return;
    // Saved and set before the file is made, so TestLog_Summary can restore the switch even when
    // the log could not be opened. A null pointer saves 0, and nothing is set.
    gOudeSchakelaar = schakelaar ? *schakelaar : 0;
    if (schakelaar) *schakelaar = 1;
    Kopieer(log->logPad, sizeof log->logPad, path);
    CCPPath delen(log->logPad, false, false);
    const CString map = delen.GetDriveDir();
    // The folder must exist before MaakLog can make a file in it. A bare file name has no folder
    // and skips this step.
    if (!map.IsEmpty()) QN_CreateDirectories(map);
    log->log = MaakLog(log->logPad);
    // The invalid handle stays in the record, and the lines that follow are then dropped by
    // LogSchrijf.
    if (log->log == INVALID_HANDLE_VALUE) return;
    TestLog_HtmlHead(log->log);
    const std::string naam = LogNaam(log);
    LogRegel(log->log, 200, "%s", kStreep61);
    LogSchrijf(log->log, Formatteer(TXT_LOGFILE, naam.c_str(), 200) + "\r\n");
    LogRegel(log->log, 200, "%s", kStreep61);
    // Only the counts of this log start again. The totals stay, and so do the last test name and
    // its run number.
    log->aantalOK = 0;
    log->aantalFAIL = 0;
}

void TestLog_WriteLine(TestLog* log, const char* text) {
    if (!log) return;
    // A null handle means that no file is open, so the file is made at this first line, without
    // the HTML head that TestLog_Open writes. An invalid handle means that opening failed earlier
    // and is not tried again. TestLog_Summary leaves null, so a line written after it makes the
    // file at logPad once more.
    if (!log->log) {
        log->log = MaakLog(log->logPad);
        if (log->log == INVALID_HANDLE_VALUE) return;
    }
    LogRegel(log->log, 1000, "%s", text ? text : "");
}

namespace {
// One list for all logs, in the order in which they first reported a test that was not carried
// out. As a local static it exists from the first call on, whatever the order in which source
// files are initialised.
std::vector<std::pair<std::string, int>>& NietUitgevoerd() {
    static std::vector<std::pair<std::string, int>> perLog;
    return perLog;
}
}  // namespace

// Writes the reason to the log and adds one to that log's number of tests not carried out. These
// tests stay outside the OK and FAIL counts.
void TestLog_NietUitgevoerd(TestLog* log, const char* text) {
    if (!log) return;
    TestLog_WriteLine(log, text);
    // Counted under the log's file name, beside the record: its layout holds no such count.
    std::string bestand(log->logPad, strnlen(log->logPad, sizeof log->logPad));
    // Removes everything up to and including the last separator: in "C:\logs\a.html" that is
    // position 7, so 8 characters go and "a.html" remains. Without a separator npos + 1 wraps to 0
    // and nothing is removed. Logs with the same file name in different folders therefore share
    // one count.
    bestand.erase(0, bestand.find_last_of("\\/") + 1);
    auto& perLog = NietUitgevoerd();
    auto i = std::find_if(perLog.begin(), perLog.end(), [&](const auto& e) { return e.first == bestand; });
    if (i == perLog.end()) perLog.emplace_back(bestand, 1);
    else ++i->second;
}

// Refers to the live list, not to a copy: a later report or TestLog_WisNietUitgevoerd changes it,
// and iterators kept from before may then no longer be valid.
const std::vector<std::pair<std::string, int>>& TestLog_NietUitgevoerdPerLog() { return NietUitgevoerd(); }

// Sums over the logs: 2 for one and 3 for another give 5.
int TestLog_AantalNietUitgevoerd() {
    int n = 0;
    for (const auto& e : NietUitgevoerd()) n += e.second;
    return n;
}

void TestLog_WisNietUitgevoerd() { NietUitgevoerd().clear(); }

// Heads a new run in the log and numbers it. Call it before the inputs and comparisons of that
// run, as TekstTest does.
void TestLog_BeginTest(TestLog* log, const char* name, int variant) {
    if (!log) return;
    const char* n = name ? name : "";
    // Only the previous name is remembered, so successive runs alone are counted: the tests A, A,
    // B, A get the numbers 1, 2, 1, 1. A name has to fit in 79 characters for its repeats to be
    // recognised, since the stored copy is cut there.
    if (std::strncmp(n, log->testNaam, sizeof log->testNaam) != 0) {
        std::snprintf(log->testNaam, sizeof log->testNaam, "%.79s", n);
        log->aantalRuns = 1;
    } else {
        ++log->aantalRuns;
    }
    TestLog_WriteLine(log, " ");
    TestLog_WriteLine(log, kStreep61);
    char norm[40] = "";
    const int16_t v = static_cast<int16_t>(variant);
    // The norm appears only for a variant above 0, judged after narrowing to 16 bits.
    if (v > 0) std::snprintf(norm, sizeof norm, " (Norm=%d)", static_cast<int>(v));
    char kop[300];
    // The second run in a row of Foo with variant 3 is headed "[TESTPROC_Foo-test-2 (Norm=3)]";
    // with variant 0 it is "[TESTPROC_Foo-test-2]".
    std::snprintf(kop, sizeof kop, "[TESTPROC_%s-test-%d%s]", log->testNaam, static_cast<int>(log->aantalRuns), norm);
    TestLog_WriteLine(log, kop);
}

// Like the other input functions it turns its value into text of at least 18 positions and leaves
// the line to InvoerRegel. Inputs are only shown; they do not touch the counts.
void TestLog_InputInt(TestLog* log, const char* type, const char* name, int value, const char* description) {
    InvoerRegel(log, type, name, Waarde("%18d", value), description);
}
void TestLog_InputShort(TestLog* log, const char* type, const char* name, int16_t value, const char* description) {
    InvoerRegel(log, type, name, Waarde("%18d", static_cast<int>(value)), description);
}
// Writes the number itself and not just 0 or 1, so an unusual true value such as -1 stays visible
// in the log.
void TestLog_InputBool(TestLog* log, const char* type, const char* name, BOOL value, const char* description) {
    InvoerRegel(log, type, name, Waarde("%18d", static_cast<int>(value)), description);
}
void TestLog_InputFlag(TestLog* log, const char* type, const char* name, bool value, const char* description) {
    InvoerRegel(log, type, name, Waarde("%18d", value ? 1 : 0), description);
}
void TestLog_InputFloat(TestLog* log, const char* type, const char* name, float value, const char* description) {
    InvoerRegel(log, type, name, Waarde("%18.6f", static_cast<double>(value)), description);
}
// Six decimals are shown, so a value such as 0.0000001 reads as 0.000000.
void TestLog_InputDouble(TestLog* log, const char* type, const char* name, double value, const char* description) {
    InvoerRegel(log, type, name, Waarde("%18.6f", value), description);
}
// A null text is shown as an empty column, the same as an empty string. Waarde cuts a value after
// 299 characters.
void TestLog_InputString(TestLog* log, const char* type, const char* name, const char* value,
                         const char* description) {
    InvoerRegel(log, type, name, Waarde("%18s", value ? value : ""), description);
}
// Writes one line per element, with the same type and name and the index in front of the
// description. A null array or a count of 0 or less writes nothing.
void TestLog_InputDoubleArray(TestLog* log, const char* type, const char* name, const double* values, int count,
                              const char* description) {
    if (!values) return;
    for (int i = 0; i < count; ++i) {
        // The index part, such as "[  0] ", takes 6 of the 39 usable characters up to index 999,
        // which leaves 33 for the description.
        char beschrijving[40];
        std::snprintf(beschrijving, sizeof beschrijving, "[%3d] %s", i, description ? description : "");
        TestLog_InputDouble(log, type, name, values[i], beschrijving);
    }
}

// Shows the actual value in the value column and the expected one only on failure. The result is
// written but not counted.
void TestLog_WriteResult(TestLog* log, int outcome, const char* type, const char* name, const char* expected,
                         const char* actual) {
    char resultaat[300];
    // Only exactly 1 is OK here, while TestLog_CountResult accepts every value other than 0. Pass
    // the 1 or 0 that the compare functions return and both agree.
    if (outcome == 1)
        std::snprintf(resultaat, sizeof resultaat, "(result=OK)");
    else
        std::snprintf(resultaat, sizeof resultaat, "(result=FAIL, should be=%s)", expected ? expected : "");
    char regel[1000];
    std::snprintf(regel, sizeof regel, "%30s %30s %18s %s", type ? type : "", name ? name : "", actual ? actual : "",
                  resultaat);
    TestLog_WriteLine(log, regel);
}

namespace {
// Shared by the int, bool, enum and short comparisons, so their lines and verdicts cannot drift
// apart. Returns 1 when equal and 0 when not, ready for TestLog_CountResult.
int VergelijkGeheel(TestLog* log, const char* type, const char* name, int expected, int actual) {
    const int gelijk = expected == actual ? 1 : 0;
    TestLog_WriteResult(log, gelijk, type, name, Waarde("%18d", expected).c_str(), Waarde("%18d", actual).c_str());
    return gelijk;
}
// Takes the difference d, the larger magnitude m and the tolerance t, which is relative: 200
// against 200.1 with 0.001 allows 0.2001 and is equal.
bool GelijkOp(double d, double m, double t) {
    // For a difference of at most 1e-10 the scale is at least t, or values near zero would hardly
    // ever match. With t = 0.001, 0 against 1e-11 is allowed 1e-6 and is equal, while the scale m
    // would allow only 1e-14. But 0 against 1e-9 is scaled by m, allowed 1e-12, and differs.
    const double s = d > 1e-10 ? m : std::fmax(m, t);
    // The equals sign lets two identical zeros pass, even with tolerance 0. A NaN makes the
    // comparison false, so it does not equal anything, itself included.
    return d <= std::fabs(t * s);
}
}  // namespace

int TestLog_CompareInt(TestLog* log, const char* type, const char* name, int expected, int actual, const char*) {
    return VergelijkGeheel(log, type, name, expected, actual);
}
// Compares the numbers and not their truth: 1 and 2 both count as true but are reported as
// different.
int TestLog_CompareBool(TestLog* log, const char* type, const char* name, int expected, int actual, const char*) {
    return VergelijkGeheel(log, type, name, expected, actual);
}
int TestLog_CompareEnum(TestLog* log, const char* type, const char* name, int expected, int actual, const char*) {
    return VergelijkGeheel(log, type, name, expected, actual);
}
int TestLog_CompareShort(TestLog* log, const char* type, const char* name, int16_t expected, int16_t actual,
                         const char*) {
    return VergelijkGeheel(log, type, name, expected, actual);
}

int TestLog_EqualDouble(double expected, double actual, double tolerance) {
    const double d = std::fabs(expected - actual);
    // Taking the larger of the two magnitudes makes the verdict the same when expected and actual
    // change places.
    const double m = std::fmax(std::fabs(expected), std::fabs(actual));
    return GelijkOp(d, m, tolerance) ? 1 : 0;
}

int TestLog_EqualFloat(float expected, float actual, double tolerance) {
    // The tolerance is rounded to single precision too: 0.1 becomes about 0.1000000015. A case
    // right on the limit can therefore turn out differently from TestLog_EqualDouble with the same
    // numbers.
    const float t = static_cast<float>(tolerance);
    const float verschil = expected - actual;  // in single precision
    const double d = std::fabs(static_cast<double>(verschil));
    const double m = std::fmax(std::fabs(static_cast<double>(expected)), std::fabs(static_cast<double>(actual)));
    return GelijkOp(d, m, static_cast<double>(t)) ? 1 : 0;
}

int TestLog_CompareDouble(TestLog* log, const char* type, const char* name, double expected, double actual,
                          double tolerance, const char*) {
    // The verdict rests on the full numbers and not on the six decimals in the log. With tolerance
    // 0.001, 0 against 1e-9 fails although both are shown as 0.000000.
    const int gelijk = TestLog_EqualDouble(expected, actual, tolerance);
    TestLog_WriteResult(log, gelijk, type, name, Waarde("%18.6f", expected).c_str(), Waarde("%18.6f", actual).c_str());
    return gelijk;
}

int TestLog_CompareFloat(TestLog* log, const char* type, const char* name, float expected, float actual,
                         double tolerance, const char*) {
    const int gelijk = TestLog_EqualFloat(expected, actual, tolerance);
    TestLog_WriteResult(log, gelijk, type, name, Waarde("%18.6f", static_cast<double>(expected)).c_str(),
                        Waarde("%18.6f", static_cast<double>(actual)).c_str());
    return gelijk;
}

// The expected text decides how to compare: the first placeholder found in it, in the order tested
// here, is the only one filled in. The actual text is changed in place, so the caller can log it
// in its replaced form. Returns 1 or 0.
int TestLog_ComparePaths(const CString& expected, CString& actual, int caseSensitive) {
    const char* e = expected.GetString();
    // The placeholder is looked for in exact case and with its backslash, anywhere in the text. In
    // this and the next three branches caseSensitive plays no part, since PadGelijk ignores case
    // and the kind of separator.
    if (std::strstr(e, "%APPDATA%\\")) {
        actual = VervangMap(actual, QN_GetAppDataDir(), "%APPDATA%\\");
        return PadGelijk(expected, actual) ? 1 : 0;
    }
    if (std::strstr(e, "%PROGRAMFILES%\\")) {
        actual = VervangMap(actual, QN_GetProgramFilesDir(), "%PROGRAMFILES%\\");
        return PadGelijk(expected, actual) ? 1 : 0;
    }
    if (std::strstr(e, "%SRC_DIR%\\")) {
        const char* bron = KRLIB_GetQNUserSourceBaseDir(KRLIB_GetQNUserNameShort());
        // Without a known source folder the actual text stays unchanged and is compared with the
        // placeholder still in the expected one.
        if (bron && *bron) actual = QN_ReplaceNoCase(actual, bron, "%SRC_DIR%\\");
        return PadGelijk(expected, actual) ? 1 : 0;
    }
    // This placeholder has no separator behind it, because a user name may also stand in the
    // middle of a folder or file name. An empty name is not searched for.
    if (std::strstr(e, "%USER%")) {
        char gebruiker[260] = "";
        KRLIB_GetComputerUserName(gebruiker, sizeof gebruiker);
        if (gebruiker[0]) actual = QN_ReplaceNoCase(actual, gebruiker, "%USER%");
        return PadGelijk(expected, actual) ? 1 : 0;
    }
    CCPPath pad(actual, false, false);
    // An actual text with both a drive and a file title is treated as a path, so case and
    // separators do not matter even when caseSensitive is set. It is the actual text that is
    // examined, not the expected one.
    if (pad.HasFileTitle() && !pad.GetDrive().IsEmpty()) return PadGelijk(expected, actual) ? 1 : 0;
    if (caseSensitive) return std::strcmp(e, actual.GetString()) == 0 ? 1 : 0;
    return expected.CompareNoCase(actual) == 0 ? 1 : 0;
}

// Null counts as an empty text on both sides, so a null and an empty string are equal. The
// comparison asks for exact case, which ComparePaths applies only to texts without a placeholder
// that it does not take for a path.
int TestLog_CompareString(TestLog* log, const char* type, const char* name, const char* expected,
                          const char* actual, const char*) {
    const CString verwacht(expected ? expected : "");
    // Not const, because TestLog_ComparePaths puts placeholders into it; the log line below then
    // shows the same form as the expected text.
    CString werkelijk(actual ? actual : "");
    const int gelijk = TestLog_ComparePaths(verwacht, werkelijk, 1);
    TestLog_WriteLine(log, TekstRegel(type, name, werkelijk, verwacht, gelijk).c_str());
    return gelijk;
}

// Counts a verdict once in the log and, for a failure, also in the record of the tested function
// if there is one. Without a log neither is counted.
void TestLog_CountResult(TestLog* log, uint8_t outcome, STR_QNLIB_UNITTEST_TESTDATA* data) {
    if (!log) return;
    if (outcome) {
        ++log->aantalOK;
        return;
    }
    ++log->aantalFAIL;
    if (data) ++data->fouten;
}

// Turns a negative count into 0, so that it cannot lower the total in TestLog_Summary.
int TestLog_NonNegative(int count) { return count > 0 ? count : 0; }

// A negative number gives NaN, following std::sqrt.
double SqrtInt(int waarde) { return std::sqrt(static_cast<double>(waarde)); }

namespace {
// Runs a complete text test: counts the call, heads the run, compares, writes the line and counts
// the verdict. It returns 0 for equal and -1 for different or a missing log, unlike the 1 and 0 of
// the compare functions.
int TekstTest(TestLog* log, const char* naam, const char* soort, const char* expected, const char* actual,
              int hoofdletters) {
    if (!log) return -1;
    ++log->testData[3][0].aanroepen;
    TestLog_BeginTest(log, naam, 0);
    const CString verwacht(expected ? expected : "");
    CString werkelijk(actual ? actual : "");
    const int gelijk = TestLog_ComparePaths(verwacht, werkelijk, hoofdletters);
    TestLog_WriteLine(log, TekstRegel("char *", soort, werkelijk, verwacht, gelijk).c_str());
    // The same testData record whose calls were raised above also receives the failure, so its
    // calls and errors belong together.
    TestLog_CountResult(log, static_cast<uint8_t>(gelijk), &log->testData[3][0]);
    return gelijk ? 0 : -1;
}
}  // namespace

int QnLib_UnitTest_strcmp(TestLog* log, const char* expected, const char* actual) {
    return TekstTest(log, "QnLib_UnitTest_strcmp", "strcmp test", expected, actual, 1);
}

// Differs from the strcmp test only in ignoring case. For placeholders and for paths with a drive
// and a file title both give the same verdict, since those ignore case anyway.
int QnLib_UnitTest_stricmp(TestLog* log, const char* expected, const char* actual) {
    return TekstTest(log, "QnLib_UnitTest_stricmp", "stricmp test", expected, actual, 0);
}

// Closes the log that TestLog_Open started and adds its counts to the totals. Call it once per
// log: the counts keep their values, so a second call would add them again.
void TestLog_Summary(TestLog* log, int* schakelaar) {
    if (!log) return;
    const std::string naam = LogNaam(log);
    // May be null or invalid when no file was made. The writes are then skipped, but the totals
    // and the switch are still brought up to date.
    HANDLE h = log->log;
    LogRegel(h, 200, "%s", kStreep61);
    LogSchrijf(h, Formatteer(TXT_SAMENVATTING, naam.c_str(), 200) + "\r\n");
    LogSchrijf(h, Formatteer(TXT_AANTAL_GOED, static_cast<int>(log->aantalOK), 200) + "\r\n");
    LogSchrijf(h, Formatteer(TXT_AANTAL_FOUT, static_cast<int>(log->aantalFAIL), 200) + "\r\n");
    LogSchrijf(h, Formatteer(TXT_TOTAAL, static_cast<int>(log->aantalOK + log->aantalFAIL), 200) + "\r\n");
    LogRegel(h, 200, "%s", kStreep61);
    // Only failures decide the conclusion, so a log without any counted test also gets the good
    // one. This text takes no value and therefore does not pass through Formatteer.
    LogSchrijf(h, LogTekst(log->aantalFAIL == 0 ? TXT_CONCLUSIE_GOED : TXT_CONCLUSIE_FOUT));
    TestLog_HtmlTail(h);
    log->totaalOK += log->aantalOK;
    log->totaalFAIL += TestLog_NonNegative(log->aantalFAIL);
    if (schakelaar) *schakelaar = gOudeSchakelaar;
    if (h && h != INVALID_HANDLE_VALUE) QN_CloseFile(h);
    // Keeps later calls from writing to the closed handle. TestLog_WriteLine reads null as a sign
    // to make the file again.
    log->log = nullptr;
}
