// The module sequence of the framework: release, toolset and sign-on, the serialisation and
// string tests of the framework's packages, the rounding cases, bit arrays and selection texts,
// and two container tests that report nothing but their result.
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <numeric>
#include <vector>

#include "CQnBitArray.h"
#include "CStringEx.h"
#include "KrConAntwoorden.h"
#include "QnLibServices.h"
#include "QnmfcGevallen.h"
#include "SelStr.h"

namespace {

constexpr double kTolerantie = 0.001;
// Index of this library's counters in the log's testData.
constexpr int kBibQNMFC = 11;
// A range may carry a step as a further negative number: 8,-16,-2 means 8 to 16 by 2. Blanks after
// a comma are allowed. Changing this text also means changing the expected list in
// TEST_QNMFC_UnpackSelectionString1.
constexpr const char* kSelectie = "1,3-5,8,-16,-2, 81-89, 100";

// The frame of the framework's hand-written tests: the first counter pair of the library, the
// header, the checks, one result line and the count.
template <class F>
BOOL HandTest(TestLog* log, const char* naam, F&& checks) {
    // All tests that go through this frame share this one counter record; the name passed in tells
    // them apart in the log.
    STR_QNLIB_UNITTEST_TESTDATA* data = &log->testData[kBibQNMFC][0];
    data->aanroepen++;
    TestLog_BeginTest(log, naam, 0);
    // Run after the header is written and before the result line, so anything the checks log lands
    // between the two.
    const bool ok = checks();
    TestLog_CompareInt(log, "BOOL", "bTestResult", TRUE, ok ? TRUE : FALSE, "");
    TestLog_CountResult(log, static_cast<uint8_t>(ok), data);
    return ok ? TRUE : FALSE;
}

BOOL TEST_QNMFC_BitArray1(TestLog* log) {
    return HandTest(log, "MANUAL_TESTPROC_QNMFC_BitArray1", [] {
        CQnBitArray bits(100);
        // Tests both neighbours of 55 and 85, so a bit set one place off, or one that spills over,
        // is noticed.
        for (unsigned i : {0u, 55u, 85u}) bits.Set(i);
        const bool ok = !bits.IsSet(54) && bits.IsSet(55) && !bits.IsSet(56) && !bits.IsSet(84) && bits.IsSet(85) &&
                        !bits.IsSet(86) && bits.IsSet(0);
        bits.Free();
        return ok;
    });
}

// Parses the same text in two ways, into bits and into an array of 0 and 1, and requires them to
// agree at each of the 100 positions. It compares the parsers with each other; the fixed list is
// in the test after it.
BOOL TEST_QNMFC_BitArray2(TestLog* log) {
    return HandTest(log, "MANUAL_TESTPROC_QNMFC_BitArray2", [] {
        CQnBitArray bits;
        int fout = 0;
        bool ok = bits.ParseSelection(kSelectie, 100, &fout) != 0;
        // The trailing parentheses set the array to zero, so positions the unpacking leaves alone
        // count as not selected. nothrow turns a failed allocation into a null pointer, which
        // fails the test instead of throwing.
        std::unique_ptr<int[]> lijst(new (std::nothrow) int[100]());
        if (!lijst) return false;
        if (SelStr_Unpack(kSelectie, lijst.get(), 100, &fout, 0, 0) != 1) return false;
        for (unsigned i = 0; i < 100; ++i) ok = (bits.IsSet(i) ? 1 : 0) == lijst[i] && ok;
        bits.Free();
        return ok;
    });
}

BOOL TEST_QNMFC_UnpackSelectionString1(TestLog* log) {
    return HandTest(log, "MANUAL_TESTPROC_QNMFC_UnpackSelectionString1", [] {
        // Starts at a value other than 0, so the test passes just when the call itself sets it to
        // 0.
        int fout = -99;
        const std::vector<int> lijst = SelStr_UnpackList(kSelectie, &fout, 0);
        const std::vector<int> verwacht = {1, 3, 4, 5, 8, 10, 12, 14, 16, 81, 82, 83, 84, 85, 86, 87, 88, 89, 100};
        return lijst == verwacht && fout == 0;
    });
}

BOOL TEST_QNMFC_CStringEx(TestLog* log) {
    return HandTest(log, "MANUAL_TESTPROC_QNMFC_QN_CStringEx", [] {
        bool ok = true;
        const CStringEx a('A');
        // The check stands before && ok, so later checks still run after a failure.
        ok = a.GetLength() == 1 && a[0] == 'A' && ok;
        auto is = [](const CString& s, const char* t) { return std::strcmp(s.GetString(), t) == 0; };
        ok = is(CStringEx("ABC"), "ABC") && ok;
        ok = is(CStringEx(1, "%d", 0), "1") && ok;
        // The width of 4 leaves no blanks in the expected text.
        ok = is(CStringEx(3, "%4d", 0), "3") && ok;
        ok = is(CStringEx(4, "%3d.d", 0), "4") && ok;
        // A width of 2 is a minimum and doesn't shorten the default six decimals.
        ok = is(CStringEx(1.5, "%02lf", 0), "1.500000") && ok;
        // A last argument of 1 groups the thousands with commas; the same number with 0 below
        // gives 1234.50.
        ok = is(CStringEx(1234.5, "%.02lf", 1), "1,234.50") && ok;
        ok = is(CStringEx(-987654321.1234, "%+.04lf", 1), "-987,654,321.1234") && ok;
        ok = is(CStringEx(1234.5, "%.02lf", 0), "1234.50") && ok;
        CStringEx t("  \t  ABCDEFG 1234567890 ABCDEFG  \t  ");
        // Changes t in place, removing blanks and tabs at both ends; the checks that follow rely
        // on the trimmed text.
        t.Trim();
        ok = is(t, "ABCDEFG 1234567890 ABCDEFG") && ok;
        ok = is(t.AfterNth('B', 1), "CDEFG 1234567890 ABCDEFG") && ok;
        ok = is(t.AfterNth('B', 2), "CDEFG") && ok;
        // A character that is not found gives an empty text here, whereas BeforeNth returns the
        // whole text for the same 'Z'.
        ok = is(t.AfterNth('Z', 1), "") && ok;
        ok = is(t.AfterLast('C'), "DEFG") && ok;
        ok = is(t.BeforeNth('B', 1), "A") && ok;
        ok = is(t.BeforeNth('B', 2), "ABCDEFG 1234567890 A") && ok;
        ok = is(t.BeforeNth('Z', 1), "ABCDEFG 1234567890 ABCDEFG") && ok;
        ok = is(t.BeforeLast('B'), "ABCDEFG 1234567890 A") && ok;
        return ok;
    });
}

BOOL TEST_QNMFC_CStringExCG(TestLog* log) {
    return HandTest(log, "MANUAL_TESTPROC_QNMFC_QN_CStringExCG", [] {
        (void)TextField("AbcAbc", ":", 0);
        (void)TextField("AbcAbc", ":", 1);
        (void)TextField("Abc:Def", ":", 0);
        (void)TextField("Abc:Def", ":", 1);
        (void)TextField("Abc:Def", ":", 2);
        (void)TextField("Name: Jansen", "Name: ", 1);
        (void)EnclosedText("(415) 555-7777", "(", ")", 0);
        // The returned texts are not compared, so the test passes once the calls have returned.
        // They cover an absent separator, field numbers 0 to 2 and a separator of several
        // characters.
        return true;
    });
}

// Orders two texts by the text comparison, ascending or descending.
struct TekstOrde {
    bool oplopend;
    bool operator()(const CString& a, const CString& b) const {
        const int c = std::strcmp(a.GetString(), b.GetString());
        // Strict in both directions: equal texts give false, which std::stable_sort requires of
        // its ordering.
        return oplopend ? c < 0 : c > 0;
    }
};

BOOL TEST_QNMFC_SortStringArray() {
    CStringArray namen;
    for (const char* n : {"Piet", "Anna", "Kees", "Bram"}) namen.Add(n);
    const TekstOrde orde{true};
    // The texts are sorted in a vector, for its standard iterators, and then written back by
    // index.
    std::vector<CString> v;
    for (int i = 0; i < static_cast<int>(namen.GetSize()); ++i) v.push_back(namen[i]);
    std::stable_sort(v.begin(), v.end(), orde);
    for (size_t i = 0; i < v.size(); ++i) namen[static_cast<int>(i)] = v[i];
    bool ok = true;
    // Checks each neighbouring pair in the array itself, after the copy back. As the ordering is
    // strict, two equal names would fail, so the names must stay different.
    for (int i = 1; i < static_cast<int>(namen.GetSize()); ++i) ok = orde(namen[i - 1], namen[i]) && ok;
    return ok ? TRUE : FALSE;
}

// Prints to the debug output and takes its own copy of the vector.
void PrintVector(std::vector<int> v) {
    DebugPrint("Vector\n");
    for (int x : v) DebugPrint("%d ", x);
    DebugPrint("\n");
}

struct Plus {
    int waarde;
    int operator()(int x) const { return x + waarde; }
};

BOOL TEST_QNMFC_StdAlgorithms() {
    [[maybe_unused]] const int a = Plus{100}(78);
    // Captured by reference, so calling tel raises this variable to 1.
    int teller = 0;
    auto tel = [&teller] { ++teller; };
    tel();
    const std::vector<int> even = {1, 2, 3, 4, 5, 8, 10, 12};
    [[maybe_unused]] const auto nEven = std::count_if(even.begin(), even.end(), [](int x) { return x % 2 == 0; });
    std::vector<int> v = {4, 1, 3, 5, 2, 3, 1, 7};
    PrintVector(v);
    [[maybe_unused]] const auto groot = std::find_if(v.begin(), v.end(), [](int x) { return x > 4; });
    // Descending: 7, 5, 4, 3, 3, 2, 1, 1.
    std::stable_sort(v.begin(), v.end(), std::greater<int>());
    PrintVector(v);
    [[maybe_unused]] const auto nGroot = std::count_if(v.begin(), v.end(), [](int x) { return x > 4; });
    // unique removes just adjacent duplicates, so it depends on the sort above; erase then cuts
    // off the leftover tail, leaving 7, 5, 4, 3, 2, 1.
    v.erase(std::unique(v.begin(), v.end()), v.end());
    PrintVector(v);
    int reeks[10];
    std::iota(reeks, reeks + 10, 1);
    // The start value must be 1, since 0 would make the product 0. The result is 10! = 3628800,
    // which fits in an int.
    [[maybe_unused]] const int product = std::accumulate(reeks, reeks + 10, 1, std::multiplies<int>());
    [[maybe_unused]] const int b = Plus{42}(8);
    const std::vector<int> w = {4, 1, 3, 5, 2, 3, 1, 7};
    // Sized beforehand because transform writes into existing elements and does not add any.
    std::vector<int> u(w.size());
    std::transform(w.begin(), w.end(), u.begin(), Plus{1});
    std::for_each(u.begin(), u.end(), [](int) {});
    return TRUE;
}

bool IsKaderPakket(int familie) {
    // Families outside this list, such as 8 to 15, skip the serialisation and string tests in the
    // sequence.
    for (int f : {1, 2, 3, 4, 5, 6, 7, 16, 19, 21, 22, 23, 24})
        if (familie == f) return true;
    return false;
}

bool RunSuite_QNMFC(TestLog* log) {
    int vlag = 0;
    // Remains false until the sequence has reached its last step.
    bool resultaat = false;
    KrSuite_Volgorde(log, "qnmfc-unittest.log.htm", 0, &vlag, [&] {
        bool ok = Test_Rel_Info_QNMFC(log, Rel_Info_QNMFC(), kTolerantie);
        ok = Test_QNMFC_MSVS_CheckVersie(log, 17) && ok;
        ok = Test_Init_of_Exit_QNMFC(log, "QNTEST", TRUE) && ok;
        // For other families these tests are passed over without affecting ok.
        if (IsKaderPakket(KrCon_PakketFamilie())) {
            // Started by its registered name, unlike the direct calls around it, so the name must
            // match its registration.
            ok = KrSuite_Run(log, "TEST_QNMFC_Serialize", nullptr) && ok;
            ok = TEST_QNMFC_CStringEx(log) && ok;
            ok = TEST_QNMFC_CStringExCG(log) && ok;
        }
        ok = Gevallen_dRound(log) && ok;
        ok = Gevallen_fRound(log) && ok;
        ok = TEST_QNMFC_BitArray1(log) && ok;
        ok = TEST_QNMFC_BitArray2(log) && ok;
        ok = TEST_QNMFC_UnpackSelectionString1(log) && ok;
        // This test and the next take no log, so their outcome reaches just the running result.
        ok = TEST_QNMFC_SortStringArray() && ok;
        ok = TEST_QNMFC_StdAlgorithms() && ok;
        resultaat = ok;
        return ok;
    });
    return resultaat;
}

}  // namespace

// Answers the running result, which the entry does not read (what counts is the FAIL count).
KR_SUITE_REGISTER(RunSuite_QNMFC, [](TestLog* l, void*) -> BOOL { return RunSuite_QNMFC(l) ? TRUE : FALSE; });
