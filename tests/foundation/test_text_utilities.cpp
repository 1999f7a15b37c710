/*
 * Calls the text helpers with short literals and compares complete results, so that a change in
 * one character of a conversion, list or message shows up. Small local helpers such as
 * PostProcess, Parse, Pack, Tokens and Shortened own the writable buffers these functions work on,
 * and turn the outcome into a string or struct that can be compared in one line. Tests that depend
 * on the decimal separator, the numbered table or recorded message boxes run in a fixture that
 * resets the separator and the table. A test that wants another separator must set the profile
 * value through UseSeparator before it parses or converts anything.
 */
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "DecimaalTeken.h"
#include "FmtMasker.h"
#include "NormTekst.h"
#include "NumList.h"
#include "TekstDelen.h"
#include "krtest.h"

namespace {

// Separator and numbered table are state outside the tests. The separator is reset both before and
// after a test, so neither a preceding test nor a failed check halfway can influence the next one.
class UtilityTest : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        DecimalSeparator_Reset();
    }
    void TearDown() override {
        DecimalSeparator_Reset();
        // TextChoiceAndNumberedTable installs an array that is local to its body, and it begins by
        // expecting an empty table. Clearing it here keeps those entries out of later tests.
        ZoekGenummerdeTekst_ZetTabel(nullptr, 0);
        krtest::Test::TearDown();
    }
    // The reset goes with the new profile value, so that the next read of the separator starts
    // from "sDecimal" and not from an earlier answer. The value is the raw profile text and may
    // hold blanks, as in " ,".
    static void UseSeparator(const char* value) {
        DecimalSeparator_Reset();
        win32::SetProfileStringForTests("Intl", "sDecimal", value);
    }
};

// ---- masks -------------------------------------------------------------------------------

TEST(Masks, TextsWithMasksBecomePrintfFormats) {
    // The width is the length of the whole mask, percent sign and point included: "%DDD.DD" has 7
    // characters and 2 after the point, giving "%7.2lf". Upper case A aligns left ("%-6s"), lower
    // case a aligns right ("%4s"). A leading '~' or '&' switches the conversion on and is dropped;
    // "plain %DDD" has neither and stays as it is.
    struct Case {
        const char* text;
        const char* result;
    } cases[] = {
        {"~%DDD.DD|%III|%AAAAA|%FFF.F|%.DD", "%7.2lf|%4d|%-6s|%6.1f|%4.2lf"},
        {"&%aaa %GGG", "%4s %4.0g"},
        {"~%EEEEEEEEEE %EEE", "%11.3e %4.0e"},
        {"~100%% %HH", "100%% %HH"},
        {"~%DDD.FF", "%5.0lfFF"},  // a point and another letter end the mask
        {"plain %DDD", "plain %DDD"},
    };
    for (const Case& c : cases) EXPECT_STREQ(Fmt_MaskerNaarPrintf(c.text), c.result) << c.text;
    // The marker and 999 letters make 1000 characters. EXPECT_EQ on two char pointers compares
    // addresses, so the next check demands the very same pointer back and not an equal copy.
    std::string long1000 = "~" + std::string(999, 'x');
    EXPECT_EQ(Fmt_MaskerNaarPrintf(long1000.c_str()), long1000.c_str());  // returned unchanged
    char out[300];
    // The result counts the mask characters consumed, not those written: "%III" is 4 long while
    // its output "%4d" is 3. The ".II" is not part of an integer mask and is left for the caller.
    // Zero means that no mask starts here.
    EXPECT_EQ(Fmt_MaskerNaarFormaat("%III.II", out, sizeof out), 4);
    EXPECT_STREQ(out, "%4d");
    EXPECT_EQ(Fmt_MaskerNaarFormaat("%B", out, sizeof out), 0);
}

// A wished length of 5 would end in "ab%-1", inside the conversion, so the cut moves back to 2,
// before the percent sign. Length 7 falls just behind the 's' and is kept. "%%" counts as one unit
// too, and a length beyond the text becomes the text length.
TEST(Masks, SafeCutNeverSplitsAConversion) {
    EXPECT_EQ(Fmt_VeiligeLengte("ab%-12sxy", 5), 2u);
    EXPECT_EQ(Fmt_VeiligeLengte("ab%-12sxy", 7), 7u);
    EXPECT_EQ(Fmt_VeiligeLengte("ab%%cd", 3), 2u);
    EXPECT_EQ(Fmt_VeiligeLengte("short", 50), 5u);
}

// ---- code-dependent texts ----------------------------------------------------------------

std::string PostProcess(const std::string& text, int16_t norm, int* selected = nullptr) {
    // The function gets the address of the pointer and may move it, so the result is read from p
    // and not from the start of the buffer. Returning p builds the string while the buffer still
    // exists.
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    char* p = buffer.data();
    int n = NormText_PostProcess(&p, 1, norm);
    if (selected) *selected = n;
    return p;
}

TEST(NormText, TheAlternativeOfTheDesignCode) {
    const std::string torsion =
        "{norm}|EC-NL:Wringing wordt gecontroleerd volgens NT_EC_NL|EC-B:Wringing wordt gecontroleerd volgens "
        "NT_EC_B|EC-CEN:Wringing wordt gecontroleerd volgens NT_EC_CEN|ELSE:onbekende norm|\n";
    int selected = 0;
    // With these labels norm 2 takes EC-NL and norm 4 takes EC-CEN, while norm 1 matches no label
    // and falls back to ELSE. The newline after the last bar belongs to the text and survives the
    // choice. The returned number tells how many of the texts passed, here one, had an alternative
    // chosen.
    EXPECT_EQ(PostProcess(torsion, 2, &selected), "Wringing wordt gecontroleerd volgens NT_EC_NL\n");
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(PostProcess(torsion, 1), "onbekende norm\n");
    EXPECT_EQ(PostProcess(torsion, 4), "Wringing wordt gecontroleerd volgens NT_EC_CEN\n");
    EXPECT_EQ(PostProcess("{norm}|EC-NL:Wringing volgens NT_EC_NL|ELSE:onbekende norm\n", 4), "onbekende norm\n");
    EXPECT_EQ(PostProcess("{norm}|EC-NL:A|ELSE:B|", 2), "A");
    EXPECT_EQ(PostProcess("{norm}|EC-NL:A|ELSE:B|", 1), "B");
    EXPECT_EQ(PostProcess("{norm}|EC-NL:|ELSE:B|", 2), "B");  // an empty alternative counts as absent
    // Without a matching label and without ELSE there is nothing to choose: the text comes back
    // whole, prefix included, and the count is 0.
    EXPECT_EQ(PostProcess("{norm}|NEN:A|", 2, &selected), "{norm}|NEN:A|");
    EXPECT_EQ(selected, 0);
    // The choice comes first and the mask conversion second, so the '~' may stand at the start of
    // an alternative.
    EXPECT_EQ(PostProcess("{norm}|EC-NL:~%DDD.DD kN|", 2), "%7.2lf kN");
    const std::string plain = "Wringing wordt gecontroleerd volgens NEN 6770 art. 11.2.5:\n";
    EXPECT_EQ(PostProcess(plain, 2, &selected), plain);
    EXPECT_EQ(selected, 0);
}

// The converted text may not become longer than the text it replaces. "~%A  " has 5 characters and
// "%-2s  " would need 6, so trailing blanks give way. "~x%A" has 4 and "x%-2s" needs 5; a cut at 4
// would split the conversion, so just "x" remains.
TEST(NormText, MaskTextsAreConvertedWithinTheirLength) {
    EXPECT_EQ(PostProcess("~abc", 2), "abc");
    EXPECT_EQ(PostProcess("~%AAAA|%III  ", 2), "%-5s|%4d  ");
    EXPECT_EQ(PostProcess("~%A  ", 2), "%-2s");  // grown to the former length: blanks trimmed
    // A conversion that would be cut by the former length is left out whole.
    EXPECT_EQ(PostProcess("~x%A", 2), "x");
    // The result of 4 characters is longer than the alternative "~%A" with its 3, so the room is
    // not measured by the alternative alone.
    EXPECT_EQ(PostProcess("{norm}|ELSE:~%A|", 2), "%-2s");
}

// ---- numbered messages -------------------------------------------------------------------

bool Add(KrGlobalArray* list, int kind, int nr, const char* group, ...) {
    // Melding_FormatTekst takes a va_list, so this wrapper turns the loose arguments into one. The
    // arguments must match the conversions of the message text in number and type, as the compiler
    // cannot check them here.
    va_list args;
    va_start(args, group);
    bool ok = Melding_FormatTekst(list, kind, nr, group, args);
    va_end(args);
    return ok;
}

// Writes the list as "number/kind:text" lines in list order, so one comparison covers order,
// duplicates and texts together.
std::string Entries(const KrGlobalArray& list) {
    std::string out;
    for (int i = 0; i < list.count; ++i) {
        const KrMelding& m = static_cast<const KrMelding*>(list.data)[i];
        out += std::to_string(m.number) + "/" + std::to_string(m.kind) + ":" + m.text + "\n";
    }
    return out;
}

// Number and kind together identify a message. The second 12 of kind 1 still returns true but adds
// no entry, while 12 of kind 2 does. A number found in neither the given group nor the general one
// gets the text "Nr:" with its number.
TEST_F(UtilityTest, MessagesAreFormattedOnceEach) {
    KrGlobalArray list{};
    EXPECT_TRUE(Add(&list, 1, 12, "NO_SUCH_GROUP"));
    EXPECT_TRUE(Add(&list, 1, 12, "NO_SUCH_GROUP"));
    EXPECT_TRUE(Add(&list, 2, 12, "NO_SUCH_GROUP"));
    EXPECT_TRUE(Add(&list, 6, 136, "NO_SUCH_GROUP", "detail"));  // from KRDGR_MELDINGEN
    EXPECT_TRUE(Add(&list, 6, 137, "KRDGR_MELDINGEN", "Blok", 4));
    EXPECT_TRUE(Add(&list, 6, 200, "NO_SUCH_GROUP"));
    EXPECT_EQ(Entries(list),
              "12/1:Nr:12\n12/2:Nr:12\n136/6:XML-fout: detail\n137/6:XML-blok Blok: onderdeel 4 heeft geen ID.\n"
              "200/6:Nr:200\n");
    // These 20 new numbers join the 5 entries above, which makes 25. Steps of 10 give a capacity
    // of 10, 20 and then 30.
    for (int i = 0; i < 20; ++i) Add(&list, 3, 1000 + i, "NO_SUCH_GROUP");
    EXPECT_EQ(list.count, 25);
    EXPECT_EQ(list.capacity, 30);  // grown by 10 at a time
    Melding_WisLijst(&list);
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(list.data, nullptr);
}

// A failed allocation must leave the list unchanged: the call returns false, the count stays 0,
// and the failure is reported by one message box and the abort state. Clearing the list afterwards
// must also work when it holds no memory.
TEST_F(UtilityTest, ListThatCannotGrowRefusesTheMessage) {
    KrGlobalArray list{};
    win32::FailNextGlobalAllocations(1);
    EXPECT_FALSE(Add(&list, 1, 5, "NO_SUCH_GROUP"));
    EXPECT_EQ(list.count, 0);
    ASSERT_EQ(Boxes().size(), 1u);  // the out-of-memory stop
    EXPECT_EQ(Boxes()[0].caption, "Quarnel application warning");
    EXPECT_TRUE(IsProcAborted());
    Melding_WisLijst(&list);
}

TEST_F(UtilityTest, TextChoiceAndNumberedTable) {
    HMODULE m = win32::CreateResourceModule("keuze", krtest::FixturePath("none"));
    // The length 15 is given because the string ends in a zero character, which a construction
    // from a plain literal would drop.
    win32::SetModuleResource(m, "QN-TEKST", MAKEINTRESOURCE(18200), std::string("ja|nee\nalleen\n\0", 15));
    EXPECT_STREQ(TekstKeuze(1, m, 18200, 0), "ja");
    EXPECT_STREQ(TekstKeuze(2, m, 18200, 0), "nee");
    EXPECT_EQ(TekstKeuze(2, m, 18200, 1), nullptr);
    FreeLibrary(m);

    EXPECT_EQ(ZoekGenummerdeTekst(5), nullptr);  // the table is empty
    // The number must match completely: 5 does not find "57". The search ends at the first entry
    // with that number, so the bare "5" hides "5;vijf" behind it and the result is null.
    const char* entries[] = {"4;vier", "5", "5;vijf", "57;zevenenvijftig"};
    ZoekGenummerdeTekst_ZetTabel(entries, 4);
    EXPECT_STREQ(ZoekGenummerdeTekst(4), "vier");
    EXPECT_EQ(ZoekGenummerdeTekst(5), nullptr);  // the first match has no ';'
    EXPECT_STREQ(ZoekGenummerdeTekst(57), "zevenenvijftig");
    EXPECT_EQ(ZoekGenummerdeTekst(6), nullptr);
}

// ---- repeat lists ------------------------------------------------------------------------

struct Parsed {
    // Holds the return value, the error code and just the values that were reported as parsed.
    int result;
    int error;
    std::vector<float> values;
};

Parsed Parse(const char* text, int max) {
    // The starting values -1 and -5 are not results these tests expect, so an output that was left
    // unwritten is noticed. A count still at -5 would become a huge size and make the resize
    // throw.
    std::vector<float> values(static_cast<size_t>(max), -1.0f);
    int count = -5, error = -5;
    int result = NumList_ParseFloats(text, values.data(), max, &count, &error);
    values.resize(static_cast<size_t>(count));
    return {result, error, values};
}

TEST_F(UtilityTest, RepeatListsParse) {
    // "6*1000" stands for six times 1000, so three fields give 1 + 6 + 1 = 8 values.
    Parsed p = Parse("2000;6*1000;2000", 10);
    EXPECT_EQ(p.result, 1);
    EXPECT_EQ(p.values, (std::vector<float>{2000, 1000, 1000, 1000, 1000, 1000, 1000, 2000}));
    EXPECT_EQ(Parse("2,5;3", 10).values, (std::vector<float>{2.5f, 3}));
    // Empty fields are skipped and do not count as zero. An empty text is therefore a valid list
    // without values.
    EXPECT_EQ(Parse(";;7;", 10).values, std::vector<float>{7});
    Parsed empty = Parse("", 10);
    EXPECT_EQ(empty.result, 1);
    EXPECT_TRUE(empty.values.empty());

    // An error of 0 or more is the zero-based place in the text: in "4;x" the 'x' stands at 2, in
    // "1e3" the 'e' at 1. Negative codes name a cause: -2 when the values exceed the maximum, -7
    // for the fractional repeat count 1.5. Values stored before the failure stay counted, so
    // "3*10" with room for 2 reports 2.
    struct Failure {
        const char* text;
        int max;
        int error;
        size_t count;
    } failures[] = {
        {"3*10", 2, -2, 2}, {"1;2;3", 2, -2, 2}, {"0*10", 5, 2, 0},  {"11*1", 2, -2, 2},
        {"1.5*10", 5, -7, 1}, {"-5", 5, 0, 0},   {"1e3", 5, 1, 0},   {"4;x", 5, 2, 0},
    };
    for (const Failure& f : failures) {
        Parsed q = Parse(f.text, f.max);
        EXPECT_EQ(q.result, 0) << f.text;
        EXPECT_EQ(q.error, f.error) << f.text;
        EXPECT_EQ(q.values.size(), f.count) << f.text;
    }
    // 1501 digits exceed the accepted text length. That gives -1, distinct from a place in the
    // text.
    std::string tooLong(1501, '1');
    EXPECT_EQ(Parse(tooLong.c_str(), 5).error, -1);
    EXPECT_EQ(Parse("1.5*10", 5).values, std::vector<float>{10});
}

TEST_F(UtilityTest, RepeatListsUseTheWindowsSeparator) {
    UseSeparator("#");
    EXPECT_EQ(Parse("2#5", 5).error, 1);  // '#' is outside the allowed characters
    UseSeparator(",");
    int values[3] = {0, 0, 0};
    int count = 0, error = 0;
    // Whole numbers are read as decimals and then rounded: 2,6 gives 3 and 3,49 gives 3. The half
    // in 2,5 goes down to 2, so adding 0.5 and truncating would fail here.
    EXPECT_EQ(NumList_ParseInts("2,5;2,6;3,49", values, 3, &count, &error), 1);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(values[0], 2);
    EXPECT_EQ(values[1], 3);
    EXPECT_EQ(values[2], 3);
}

// A negative tolerance, the default, skips the equalising step and packs the values as given. The
// buffer is filled with 'z' and not with zeros, so the text ends where NumList_Pack puts its
// terminator.
std::string Pack(std::vector<float> values, float tolerance = -1.0f, int size = 200) {
    if (tolerance >= 0) NumList_Egaliseer(values.data(), static_cast<int>(values.size()), tolerance);
    std::vector<char> text(static_cast<size_t>(size), 'z');
    int error = 99;
    int ok = NumList_Pack(values.data(), static_cast<int>(values.size()), text.data(), size, &error);
    return std::string(text.data()) + (ok ? "" : " error " + std::to_string(error));
}

TEST_F(UtilityTest, RepeatListsPackAfterEqualising) {
    // The six middle values differ by at most 0.2 and become 1000, after which they are exactly
    // equal and can be packed as one run.
    EXPECT_EQ(Pack({2000, 1000.1f, 1000, 999.9f, 1000.1f, 1000, 999.9f, 2000}, 0.2f), "2000;6*1000;2000");
    // Runs are equalised and counted separately, and the 2000 between them keeps them apart. The
    // first run holds 1000.1 and 999.9 and still gives 1000, so the common value need not be one
    // of the inputs.
    EXPECT_EQ(Pack({2000, 1000.1f, 999.9f, 2000, 1000.1f, 1000, 999.9f, 2000}, 0.2f), "2000;2*1000;2000;3*1000;2000");
    EXPECT_EQ(Pack({999.9f, 1000.1f, 1000, 2000, 1000.1f, 1000, 999.9f, 1000}, 0.2f), "3*1000;2000;4*1000");
    EXPECT_EQ(Pack({999.9f, 1000.1f, 1000, 999.9f, 1000.1f, 1000, 999.9f, 1000.1f}, 0.2f), "8*1000");
    EXPECT_EQ(Pack({0}), "0");
    EXPECT_EQ(Pack({0.25f}), "0.25");
    EXPECT_EQ(Pack({1000.5f, 10, 10}), "1000.5;2*10");
    // "1;2;3" needs 6 bytes with its terminator and there are 5, so the packing stops after "1;2"
    // and reports -1.
    EXPECT_EQ(Pack({1, 2, 3}, -1.0f, 5), "1;2 error -1");  // the entries that fit stay
}

// ---- splitting, wrapping, tokens ---------------------------------------------------------

TEST(TextSplitting, SplitAndWrap) {
    // The text is an array because it must be writable, and the fields are used as pointers into
    // the split text. The empty field between the two semicolons is skipped; with room for 3
    // fields, "d" is not returned.
    char text[] = "a;;b;c;d";
    char* fields[3];
    EXPECT_EQ(Str_Split(text, ";", fields, 3), 3);
    EXPECT_STREQ(fields[0], "a");
    EXPECT_STREQ(fields[1], "b");
    EXPECT_STREQ(fields[2], "c");
    EXPECT_EQ(Str_Split(text, ";", fields, 0), 0);

    // The size grows by 7 per word, so each word is "woord0 ". 200 characters hold 28 of them and
    // "woor". Eleven words without the last blank are 76 characters and a twelfth would pass 80,
    // so filling the lines gives 76, 76 and 46.
    std::string message;
    while (message.size() < 200) message += "woord" + std::to_string(message.size() % 7) + " ";
    message.resize(200);
    std::vector<char> buffer(message.begin(), message.end());
    buffer.push_back('\0');
    char* lines[5];
    ASSERT_EQ(Str_WrapLines(buffer.data(), " ,", 80, 80, lines, 5), 3);
    std::string rejoined;
    for (char* line : {lines[0], lines[1], lines[2]}) {
        EXPECT_LE(std::strlen(line), 80u);
        rejoined += std::string(line) + " ";
    }
    EXPECT_EQ(rejoined.substr(0, 200), message);  // only the blanks where it broke are gone

    char shortText[] = "kort";
    EXPECT_EQ(Str_WrapLines(shortText, " ", 80, 74, lines, 5), 1);
    std::vector<char> again(message.begin(), message.end());
    again.push_back('\0');
    // With room for a single line the text is not broken, and nothing is lost: that line holds all
    // 200 characters, far beyond the width.
    EXPECT_EQ(Str_WrapLines(again.data(), " ", 80, 74, lines, 1), 1);
    EXPECT_EQ(std::strlen(lines[0]), 200u);
    char unbroken[] = "abcdefghijklmnop qr";
    EXPECT_EQ(Str_WrapLines(unbroken, " ", 5, 5, lines, 5), 1);  // no break in reach: kept whole
    EXPECT_STREQ(lines[0], "abcdefghijklmnop qr");
}

// Writes the parts as "[text:kind]". In the cases below kind 0 is text, 1 a whole number and 2 a
// number with a fraction.
std::string Tokens(const char* text, bool* overflow = nullptr) {
    TekstDelen record;
    TekstDelen_Init(&record, text);
    if (overflow) *overflow = record.overflow;
    std::string out;
    for (int i = 0; i < record.count; ++i)
        out += "[" + std::string(record.parts[i].text) + ":" + std::to_string(record.parts[i].kind) + "]";
    return out;
}

TEST(TextSplitting, TokensOfWordsAndNumbers) {
    // A blank before a number stays with the word, a blank after a number disappears. A decimal
    // comma is stored as a point, and a '-' without a digit behind it remains text.
    EXPECT_EQ(Tokens("Test 12 tekstB"), "[Test :0][12:1][tekstB:0]");
    EXPECT_EQ(Tokens("-123.25 Tekst"), "[-123.25:2][Tekst:0]");
    EXPECT_EQ(Tokens("1,5"), "[1.5:2]");
    EXPECT_EQ(Tokens("abc -"), "[abc -:0]");
    bool overflow = false;
    // A record holds 10 parts. The eleventh number is dropped and sets the overflow flag, as does
    // a single number of 40 digits, which is too long for one part. A trailing blank is no
    // overflow.
    EXPECT_EQ(Tokens("1 2 3 4 5 6 7 8 9 10 11", &overflow), "[1:1][2:1][3:1][4:1][5:1][6:1][7:1][8:1][9:1][10:1]");
    EXPECT_TRUE(overflow);
    Tokens(std::string(40, '7').c_str(), &overflow);
    EXPECT_TRUE(overflow);
    Tokens("12 ", &overflow);
    EXPECT_FALSE(overflow);
    EXPECT_TRUE(IsGetalBegin(".5"));
    EXPECT_FALSE(IsGetalBegin("-"));
    EXPECT_FALSE(IsGetalBegin("a1"));
}

// ---- decimal separator and number texts --------------------------------------------------

TEST_F(UtilityTest, SeparatorFromTheProfileExceptInTestRuns) {
    // The leading blank is skipped, so " ," gives a comma. A profile value of blanks alone falls
    // back to the point.
    UseSeparator(" ,");
    EXPECT_EQ(DecimalSeparator(), ',');
    EXPECT_STREQ(FloatInvoerTekens(), ",.,+-0123456789eE ");
    char a[] = "1,5";
    EXPECT_STREQ(Str_NaarPunt(a), "1.5");
    char b[] = "1.5";
    EXPECT_STREQ(Str_NaarDecimaalTeken(b), "1,5");
    UseSeparator("   ");
    EXPECT_EQ(DecimalSeparator(), '.');
    char c[] = "1.5";
    EXPECT_STREQ(Str_NaarDecimaalTeken(c), "1.5");
    UseSeparator(",");
    // The profile still says comma, but the automatic test switch takes precedence and gives a
    // point, so test output does not depend on the Windows settings.
    KrMbx_SetQuarnTestAuto(1);
    EXPECT_EQ(DecimalSeparator(), '.');
    EXPECT_STREQ(IntInvoerTekens(), "+-0123456789 ");
}

std::string Shortened(const char* number, bool strip, bool alsoPoint) {
    char buffer[64];
    // The shortening works in place, so the literal is copied first; it must fit in 64 characters.
    // The returned length is checked with EXPECT, because the ASSERT macros can be used only in
    // functions that return void.
    std::strcpy(buffer, number);
    int n = NumTekst_KortIn(buffer, static_cast<int>(std::strlen(buffer)), strip, alsoPoint);
    EXPECT_EQ(n, static_cast<int>(std::strlen(buffer)));
    return buffer;
}

TEST_F(UtilityTest, PrintedNumbersAreShortened) {
    UseSeparator(".");
    EXPECT_EQ(Shortened("1.500000", false, true), "1.5");
    EXPECT_EQ(Shortened("2.000000", false, true), "2");
    // Zeros go from the end of the fraction and from the front of the exponent, and the sign
    // stays: "e+003" becomes "e+3". An exponent of zero disappears completely.
    EXPECT_EQ(Shortened("1.500000e+003", false, true), "1.5e+3");
    EXPECT_EQ(Shortened("2.500000e+00", false, true), "2.5");
    EXPECT_EQ(Shortened("1.5e7", false, true), "1.5e7");
    EXPECT_EQ(Shortened("0.25", true, true), ".25");
    EXPECT_EQ(Shortened("0", true, true), "0");
    EXPECT_EQ(Shortened("100", false, true), "100");
    EXPECT_EQ(Shortened("10e+00", false, true), "10");  // no fraction: its zeros stay
    UseSeparator(",");
    // The separator is now a comma and the point is not handled as one: the zeros of "2.000" go
    // but its point stays.
    EXPECT_EQ(Shortened("2.000", false, false), "2.");
    EXPECT_EQ(Shortened("2,500", false, false), "2,5");
    char text[] = "5.000";
    // The last argument is the index up to which characters stay: with 2, "5.000" keeps "5.0".
    // With -1 one character of "000" still remains.
    EXPECT_EQ(Tekst_VerwijderAchter(text, 5, '0', 2), 3);
    EXPECT_STREQ(text, "5.0");
    char zeros[] = "000";
    EXPECT_EQ(Tekst_VerwijderAchter(zeros, 3, '0', -1), 1);
}

// Only the entries at index 0 and 4 vary; the other four are fixed at 1e15. The size passed on may
// not exceed the 32 bytes of the buffer.
std::string SupportCode(double n, double m, int size, int mode = 0) {
    double values[6] = {n, 1e15, 1e15, 1e15, m, 1e15};
    char text[32];
    std::memset(text, 'z', sizeof text);
    Oplegging_CodeTekst(values, text, size, mode);
    return text;
}

TEST(SupportCode, TextsOfTheStiffnesses) {
    EXPECT_EQ(SupportCode(1e15, 0, 10), "ND-      ");
    EXPECT_EQ(SupportCode(1e15, 999999, 10), "NDV999999");
    // Six places are left behind "NDV", too few for the seven digits of 1234500, so it is written
    // as 123e04. One step further, 9996000 is 999.6e04, which rounds to 1000e04 and is then
    // written as 100e05.
    EXPECT_EQ(SupportCode(1e15, 1234500, 10), "NDV123e04");
    EXPECT_EQ(SupportCode(1e15, 12343210, 15), "NDV1234e04");
    EXPECT_EQ(SupportCode(1e15, 9996000, 10), "NDV100e05");  // rounding up to a new digit
    EXPECT_EQ(SupportCode(0.5, 1e15, 10), "-DM      ");
    // Mode 2 writes dots in the place of the stiffness 5; the text still fills the 10 characters
    // that a size of 11 allows.
    EXPECT_EQ(SupportCode(1e15, 5, 11, 2), "NDV  .....");
    EXPECT_EQ(SupportCode(1e15, 0, 4), "ND-");  // cut to the buffer
}

}  // namespace
