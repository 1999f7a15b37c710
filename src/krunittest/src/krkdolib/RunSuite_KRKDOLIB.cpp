// The module sequence of the frame product's dialogs and utilities: the applicability of section
// shapes, net shear dimensions, hot-finished or cold-formed hollow sections, XML paths, repeat
// lists and selection strings; three probes that check nothing, and the trace of the
// code-dependent texts that the entry runs after the log.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "DecimaalTeken.h"
#include "KdoGevallen.h"
#include "KrKdoLib.h"
#include "NormTekst.h"
#include "NumList.h"
#include "QnLibServices.h"
#include "QnWinServices.h"
#include "SelStr.h"
#include "TekstDelen.h"
#include "krutl.h"

namespace {

// Runs the checks as one ordered sequence inside KrSuite_Volgorde: the release, the probes whose
// answers are dropped, the stored tables, and then the selection strings and repeat lists. After
// the first check, each call stands to the left of && ok, so a failure is remembered but does not
// keep later tests from running. The string tests open their own log entry and end in TelSelStr,
// which writes the result line and counts it. The trace of the norm texts is registered separately
// and receives its code through the record pointer.
constexpr double kTolerantie = 0.001;
constexpr int kBibKRKDOLIB = 2;
// Numbers counted from 1, shared by the pack and unpack tests, so a change here must be made in
// both of their texts too. They cover a single number, a closed range (3-5), a range with step two
// (8-16-2 is 8, 10, 12, 14, 16) and the last slot, 100.
constexpr int kGeselecteerd[] = {1, 3, 4, 5, 8, 10, 12, 14, 16, 81, 82, 83, 84, 85, 86, 87, 88, 89, 100};

// The result line and the count of a selection-string test, on the library's first pair, which no
// wrapper uses (its call count stays).
bool TelSelStr(TestLog* log, bool ok) {
    // The expected value is the constant 1, so a failed test shows up in the log as 1 against 0.
    TestLog_CompareInt(log, "BOOL", "bTestResult", 1, ok ? 1 : 0, "");
    TestLog_CountResult(log, static_cast<uint8_t>(ok), &log->testData[kBibKRKDOLIB][0]);
    return ok;
}

bool TEST_KRKDOLIB_Functies(TestLog* log) {
    bool ok = Gevallen_KRKDOLIB_BepaalVormTypeMogelijkheden(log);
    ok = Gevallen_PrfB_BepDwkAfm(log) && ok;
    ok = Gevallen_GetWarmOfKoudUitMateriaalNaam(log) && ok;
    const struct {
        const char* pad;
        bool xml;
    } paden[] = {{"c:\\test\\test.xml", true}, {"test.xml", true},  {"test.xmlt", false},
                 {"test.txml", false},         {"test.lmx", false}, {"c:\\test.xml\\test.lmx", false}};
    // The extension has to match exactly and at the end of the path: xmlt and txml are refused,
    // and so is a file test.lmx in a folder called test.xml. The comparison is made here without a
    // log line, so a mismatch shows only in the returned result.
    for (const auto& p : paden) ok = IsXmlPad(p.pad) == p.xml && ok;
    return ok;
}

bool SelStrEgalisatie_Controleer(float* waarden, int aantal, const char* verwacht) {
    // Levelling comes before packing, so that values within 0.2 of each other can be packed as one
    // repeated number.
    NumList_Egaliseer(waarden, aantal, 0.2f);
    char tekst[256] = {};
    int fout = 0;
    // A refused pack or a nonzero error number fails the case at once, and the text is then not
    // compared.
    if (!NumList_Pack(waarden, aantal, tekst, sizeof tekst, &fout) || fout != 0) return false;
    return strcasecmp(tekst, verwacht) == 0;
}

bool TEST_KRKDOLIB_SelStrEgalisatie(TestLog* log) {
    TestLog_BeginTest(log, "MANUAL_TESTPROC_KRKDOLIB_SelStrEgalisatie", 0);
    bool ok = true;
    for (const KdoHerhaalRij& rij : kKdoHerhaalLijsten) {
        float waarden[8];
        // The stored row is constant and NumList_Egaliseer takes a writable pointer, so each case
        // works on its own copy.
        std::memcpy(waarden, rij.waarden, sizeof waarden);
        ok = SelStrEgalisatie_Controleer(waarden, 8, rij.tekst) && ok;
    }
    return TelSelStr(log, ok);
}

bool TEST_KRKDOLIB_SelStrPack(TestLog* log) {
    TestLog_BeginTest(log, "MANUAL_TESTPROC_KRKDOLIB_SelStrPack", 0);
    int vlaggen[100] = {};
    // Number n sits in slot n - 1: 1 in slot 0 and 100 in slot 99. A number outside 1 to 100 would
    // write beyond the array.
    for (int n : kGeselecteerd) vlaggen[n - 1] = 1;
    char tekst[50] = {};
    int fout = 0;
    const bool ok = SelStr_Pack(vlaggen, 100, tekst, 50, &fout, 0) == 1 &&
                    strcasecmp(tekst, "1,3-5,8-16-2,81-89,100") == 0;
    return TelSelStr(log, ok);
}

bool TEST_KRKDOLIB_SelStrUnpack(TestLog* log) {
    TestLog_BeginTest(log, "MANUAL_TESTPROC_KRKDOLIB_SelStrUnpack", 0);
    // The parentheses set all flags to 0, and nothrow makes a failed allocation give null instead
    // of an exception.
    std::unique_ptr<int[]> vlaggen(new (std::nothrow) int[100]());
    if (!vlaggen) return false;
    int fout = 0;
    // The input is looser than what the pack test expects: it has blanks and a semicolon among the
    // commas, yet must yield the same numbers.
    bool ok = SelStr_Unpack(" 1,3-5,8-16-2, 81-89; 100", vlaggen.get(), 100, &fout, 0, 0) == 1;
    if (ok) {
        int verwacht[100] = {};
        for (int n : kGeselecteerd) verwacht[n - 1] = 1;
        // All 100 slots are compared, so a flag set too many fails just like one that is missing.
        for (int i = 0; i < 100; ++i) ok = vlaggen[i] == verwacht[i] && ok;
    }
    vlaggen.reset();
    return TelSelStr(log, ok);
}

int TEST_KRKDOLIB_ProjecteerPunt() {
    // Read as x, y pairs these are a horizontal line, a vertical line and one slanted line in each
    // quadrant. Each call reuses xs and ys, and the caller drops the returned answer.
    const double lijnen[][4] = {{0, 1, 10, 1}, {1, 0, 1, 10}, {4, 0, 0, 4}, {-4, 0, 0, 4}, {-4, 0, 0, -4}, {4, 0, 0, -4}};
    double xs = 0.0, ys = 0.0;
    for (const auto& l : lijnen) ProjecteerPuntOpLijn(0, 0, l[0], l[1], l[2], l[3], &xs, &ys);
    return ProjecteerPuntOpLijn(3, 2, 8, 1, 2, 10, &xs, &ys);
}

void TEST_KRKDOLIB_TekstDelen() {
    auto delen = std::make_unique<TekstDelen>();
    // One object takes both texts in turn; its contents are not inspected, and it is freed on
    // return.
    TekstDelen_Init(delen.get(), "Test 12 tekstB");
    TekstDelen_Ontleed(delen.get(), "-123.25 Tekst");
}

void TEST_KRKDOLIB_OplegCode() {
    double oplegging[6] = {1e15, 1e15, 1e15, 1e15, 1e15, 1e15};
    char tekst[10];
    for (double m : {0.0, 999999.0, 1234500.0}) {
        // Only slot 4 varies; the other five keep 1e15 in all calls.
        oplegging[4] = m;
        Oplegging_CodeTekst(oplegging, tekst, sizeof tekst, 1);
    }
    char lang[15] = {};
    oplegging[4] = 12343210.0;
    Oplegging_CodeTekst(oplegging, lang, sizeof lang, 1);
}

bool RunSuite_KRKDOLIB(TestLog* log) {
    int vlag = 1;
    bool resultaat = false;
    // The lambda captures by reference, and resultaat carries its outcome outside. It stays false
    // if the sequence is not run.
    KrSuite_Volgorde(log, "krkdolib-unittest.log.htm", 0, &vlag, [&] {
        bool ok = Test_Rel_Info_KRKDOLIB(log, Rel_Info_KRKDOLIB(), kTolerantie);
        (void)TEST_KRKDOLIB_ProjecteerPunt();
        DoeNiets();
        TEST_KRKDOLIB_TekstDelen();
        TEST_KRKDOLIB_OplegCode();
        ok = TEST_KRKDOLIB_Functies(log) && ok;
        ok = TEST_KRKDOLIB_SelStrUnpack(log) && ok;
        ok = TEST_KRKDOLIB_SelStrPack(log) && ok;
        ok = TEST_KRKDOLIB_SelStrEgalisatie(log) && ok;
        resultaat = ok;
        return ok;
    });
    return resultaat;
}

void TEST_KRKDOLIB_NormTeksten(int16_t code) {
    DebugPrint("MANUAL_TESTPROC_KRKDOLIB_PostProcessNormTeksten norm=%d\n", code);
    // The texts differ in form: one without a {norm} marker, one with a full list and a closing
    // bar, and one that lacks EC-B and EC-CEN and has no closing bar.
    static const char* const kTeksten[3] = {
        "Wringing wordt gecontroleerd volgens NEN 6770 art. 11.2.5:\n",
        ("{norm}|EC-NL:Wringing wordt gecontroleerd volgens NT_EC_NL|EC-B:Wringing wordt gecontroleerd volgens "
         "NT_EC_B|EC-CEN:Wringing wordt gecontroleerd volgens NT_EC_CEN|ELSE:onbekende norm|\n"),
        "{norm}|EC-NL:Wringing wordt gecontroleerd volgens NT_EC_NL|ELSE:onbekende norm\n"};
    // Starting from null lets the clean-up after a failed allocation free all three slots, since
    // free ignores null.
    char* teksten[3] = {};
    for (int i = 0; i < 3; ++i) {
        teksten[i] = static_cast<char*>(std::calloc(400, 1));
        if (!teksten[i]) {
            for (char* t : teksten) std::free(t);
            OutOfMemoryAbort();
            return;
        }
        // At most 399 characters go into 400 zeroed bytes, so the last byte stays 0 and the text
        // is always terminated.
        std::strncpy(teksten[i], kTeksten[i], 399);
    }
    for (int i = 0; i < 3; ++i)
        DebugPrint("IN  %3d (%3d): %s", i, static_cast<int>(std::strlen(teksten[i])), teksten[i]);
    // The texts are passed as writable heap blocks. Whatever pointers the array holds afterwards
    // go to free, so they must come from the malloc family.
    NormText_PostProcess(teksten, 3, code);
    for (int i = 0; i < 3; ++i) {
        DebugPrint("OUT %3d (%3d): %s", i, static_cast<int>(std::strlen(teksten[i])), teksten[i]);
        DebugPrint("\n");
    }
    for (char* t : teksten) std::free(t);
}

}  // namespace

// Answers the running result, which the entry does not read (what counts is the FAIL count).
KR_SUITE_REGISTER(RunSuite_KRKDOLIB, [](TestLog* l, void*) -> BOOL { return RunSuite_KRKDOLIB(l) ? TRUE : FALSE; });
// The record is the address of the signed 16-bit code.
KR_SUITE_REGISTER(TEST_KRKDOLIB_NormTeksten, [](TestLog*, void* code) -> BOOL {
    // A null record stands for code 0.
    TEST_KRKDOLIB_NormTeksten(code ? *static_cast<const int16_t*>(code) : int16_t{0});
    return TRUE;
});
