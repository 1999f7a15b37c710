#include <cstring>
#include <string>

#include "CStringEx.h"
#include "QnString.h"
#include "krtest.h"

namespace {

std::string Joined(const CStringArray& a) {
    std::string out;
    for (int i = 0; i < a.GetSize(); ++i) out += "[" + a[i].str() + "]";
    return out;
}

TEST(KrioStrings, SearchingAndCounting) {
    EXPECT_EQ(QN_CountSubstring("abcabc", "abc"), 2);
    EXPECT_EQ(QN_CountSubstring("%", "%"), 1);
    EXPECT_EQ(QN_CountSubstring("aaaa", "aa"), 2);
    EXPECT_EQ(QN_CountSubstring("abc", ""), 0);
    EXPECT_EQ(QN_FindNoCase("Alpha", "PH", 0), 2);
    EXPECT_EQ(QN_FindNoCase("Alpha", "PH", 6), -1);
    EXPECT_EQ(QN_FindNoCase("Alpha", "PH", -1), -1);
    EXPECT_EQ(QN_ReverseFind("a::b::c", "::", -1), 4);
    EXPECT_EQ(QN_ReverseFind("a::b::c", "::", 5), 1);
    EXPECT_EQ(QN_ReverseFind("a::b", "::", 1), -1);
    EXPECT_EQ(QN_RightOfLast("a::b", "::"), "b");
    EXPECT_EQ(QN_RightOfLast("ab", "::"), "ab");
    EXPECT_EQ(QN_LeftOf("key=value", "="), "key");
    EXPECT_EQ(QN_LeftOf("key", "="), "key");
    EXPECT_EQ(QN_LeftOf("key", ""), "");
    EXPECT_EQ(QN_InStr(1, "abcabc", "c"), 3);
    EXPECT_EQ(QN_InStr(4, "abcabc", "c"), 6);
    EXPECT_EQ(QN_InStr(1, "abcabc", "x"), 0);
    EXPECT_EQ(QN_InStrNoCase(1, "abcABC", "Cab"), 3);
    const char* text = "Profiel HEA";
    EXPECT_EQ(QN_StrStrNoCase(text, "hea"), text + 8);
    EXPECT_EQ(QN_StrStrNoCase(text, ""), text);
    EXPECT_EQ(QN_StrStrNoCase(text, "ipe"), nullptr);
}

TEST(KrioStrings, ReplaceNoCaseEndsAndKeepsTheReplacementAsGiven) {
    struct Case {
        const char* text;
        const char* search;
        const char* replacement;
        const char* result;
    } cases[] = {
        {"C:\\Bron\\bron.dat", "BRON", "Doel", "C:\\Doel\\Doel.dat"},
        {"aXa", "x", "xx", "axxa"},          // the replacement holds the search text
        {"abab", "ab", "AB-ab", "AB-abAB-ab"},
        {"tekst", "", "x", "tekst"},         // an empty search replaces nothing
        {"", "a", "b", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(QN_ReplaceNoCase(c.text, c.search, c.replacement), c.result) << c.text;
}

class KrioResourceTest : public krtest::Test {};

TEST_F(KrioResourceTest, ReplaceNoCaseTakesStringResourceNumbers) {
    HMODULE m = win32::CreateResourceModule("strings", krtest::FixturePath("none"));
    win32::SetModuleString(m, 901, "Staal S235");
    win32::SetModuleString(m, 902, "s235");
    AfxSetResourceHandle(m);
    EXPECT_EQ(QN_ReplaceNoCase(MAKEINTRESOURCE(901), MAKEINTRESOURCE(902), "S355"), "Staal S355");
    EXPECT_EQ(QN_ReplaceNoCase(MAKEINTRESOURCE(903), "a", "b"), "");  // a missing text
    EXPECT_EQ(QN_LoadString(m, 901, 1), "Staal S235");
    EXPECT_EQ(QN_LoadString(m, -1, 1), "");
    AfxSetResourceHandle(nullptr);
    FreeLibrary(m);
}

TEST(KrioStrings, ReplaceFirstStaysInsideTheBuffer) {
    char buffer[12] = "abc-abc";
    EXPECT_EQ(QN_ReplaceFirst(buffer, sizeof buffer, "abc", "0123456789"), buffer);
    EXPECT_STREQ(buffer, "0123456789-");  // cut to the buffer
    char other[16] = "Map\\BESTAND";
    QN_ReplaceFirstNoCase(other, sizeof other, "bestand", "x.dat");
    EXPECT_STREQ(other, "Map\\x.dat");
    QN_ReplaceFirst(other, sizeof other, "none", "y");
    EXPECT_STREQ(other, "Map\\x.dat");
}

TEST(KrioStrings, SplittingIntoTokensAndWords) {
    CStringArray a;
    QN_Split("", ",", a);
    EXPECT_EQ(Joined(a), "[]");
    QN_Split(",a,,b,", ",", a);
    EXPECT_EQ(Joined(a), "[a][b]");
    CStringArray words;
    QN_SplitCommandLine("run \"a b\"/x  y", words);
    EXPECT_EQ(Joined(words), "[run][\"a b\"][/x][y]");

    EXPECT_STREQ(QN_GetToken("a;b", ";", 1), "b");
    EXPECT_STREQ(QN_GetToken("a;b", ";", 2), "?");
    std::string huge(3000, 'k');
    EXPECT_EQ(std::strlen(QN_GetToken(huge.c_str(), ";", 0)), 1499u);  // bounded to its buffer

    char buffer[] = ";;een;twee;;drie";
    char* parts[3] = {nullptr, nullptr, reinterpret_cast<char*>(1)};
    EXPECT_EQ(QN_Tokenize(buffer, ";", parts, 3), 3);
    EXPECT_STREQ(parts[2], "drie");
    char two[] = "x y";
    EXPECT_EQ(QN_Tokenize(two, " ", parts, 3), 2);
    EXPECT_EQ(parts[2], nullptr);
}

TEST(KrioStrings, NumbersAndBinaryText) {
    char buffer[100];
    EXPECT_STREQ(QN_DoubleToText(100.0, nullptr, buffer, sizeof buffer), "100");
    EXPECT_STREQ(QN_DoubleToText(1.5, nullptr, buffer, sizeof buffer), "1.5");
    EXPECT_STREQ(QN_DoubleToText(0.0, nullptr, buffer, sizeof buffer), "0");
    EXPECT_STREQ(QN_DoubleToText(-2.25, "L=", buffer, sizeof buffer), "L=-2.25");
    EXPECT_DOUBLE_EQ(QN_StrToDouble("3,5"), 3.5);
    EXPECT_DOUBLE_EQ(QN_StrToDouble("   "), 0.0);
    EXPECT_DOUBLE_EQ(QN_StrToDouble("1,234,5"), 1.234);  // a thousands comma reads up to its second point
    EXPECT_EQ(QN_ToBinaryText(5, FALSE), "0101");
    EXPECT_EQ(QN_ToBinaryText(300, TRUE), "0001 0010 1100");
    EXPECT_EQ(QN_ToBinaryText(300, FALSE), "100101100");
    EXPECT_EQ(QN_ToBinaryText(0, TRUE), "");
}

TEST(KrioStrings, TrimmingAndLengths) {
    char a[] = "  ab c  ";
    EXPECT_EQ(QN_Trim(a), 4);
    EXPECT_STREQ(a, "ab c");
    char blank[] = "   ";
    EXPECT_EQ(QN_TrimRight(blank), 0);
    char empty[] = "";
    EXPECT_EQ(QN_TrimRight(empty), 0);
    char tab[] = "\tx ";
    EXPECT_EQ(QN_TrimLeft(tab), 3);  // only blanks count
    EXPECT_EQ(QN_LengthWithoutTrailingBlanks("ab  "), 2);
    char quoted[] = "\"C:\\a b\\\"";
    QN_StripQuotes(quoted, sizeof quoted);
    EXPECT_STREQ(quoted, "C:\\a b\\");
    char odd[] = "\"x";
    QN_StripQuotes(odd, sizeof odd);
    EXPECT_STREQ(odd, "");
    char pad[8] = "ab";
    QN_SetLength(pad, sizeof pad, 5);
    EXPECT_STREQ(pad, "ab   ");
    QN_SetLength(pad, sizeof pad, 1);
    EXPECT_STREQ(pad, "a");
    QN_SetLength(pad, sizeof pad, 50);
    EXPECT_EQ(std::strlen(pad), 7u);
    char blanks[] = "a b#c";
    EXPECT_EQ(QN_RemoveBlanks(blanks), 4);
    EXPECT_STREQ(blanks, "ab c");
}

TEST(KrioStrings, StandardNames) {
    CString dropped("EN 1993-1-1 tabel 6.2");
    QN_AdjustStandardNames(dropped, 0);
    EXPECT_EQ(dropped, "tabel 6.2");
    CString shortened("EN 1993-1-1 tabel 6.2");
    QN_AdjustStandardNames(shortened, 1);
    EXPECT_EQ(shortened, "1-1 tabel 6.2");
    CString ten("EN 1993-1-10 en EN 1992-4");
    QN_AdjustStandardNames(ten, 1);
    EXPECT_EQ(ten, "1-10 en EN2-4");
    CString kept("EN 1993-1-1");
    QN_AdjustStandardNames(kept, 2);
    EXPECT_EQ(kept, "EN 1993-1-1");
}

TEST(CStringEx, MadeFromCharactersAndNumbers) {
    EXPECT_EQ(CStringEx(static_cast<char>(65)), "A");
    EXPECT_EQ(CStringEx('\0'), "");
    EXPECT_EQ(CStringEx(1, "%d", 0), "1");
    EXPECT_EQ(CStringEx(3, "%4d", 0), "3");
    EXPECT_EQ(CStringEx(4, "%3d.d", 0), "4");
    EXPECT_EQ(CStringEx(-1234567, "", 1), "-1,234,567");
    EXPECT_EQ(CStringEx(1.5, "%02lf", 0), "1.500000");
    EXPECT_EQ(CStringEx(1234.5, "%.02lf", 1), "1,234.50");
    EXPECT_EQ(CStringEx(1234.5, "%.02lf", 0), "1234.50");
    EXPECT_EQ(CStringEx(-9.876543211234e8, "%+.04lf", 1), "-987,654,321.1234");
    EXPECT_EQ(CStringEx::GroupThousands("123"), "123");
    EXPECT_EQ(CStringEx::GroupThousands("-1234"), "-1,234");
    EXPECT_EQ(CStringEx::GroupThousands("+12345.678"), "+12,345.678");
    EXPECT_EQ(CStringEx::GroupThousands("1234567"), "1,234,567");
}

TEST(CStringEx, CutsAtCharacters) {
    CStringEx s("ABCDEFG 1234567890 ABCDEFG");
    EXPECT_EQ(s.AfterNth('B', 1), "CDEFG 1234567890 ABCDEFG");
    EXPECT_EQ(s.AfterNth('B', 2), "CDEFG");
    EXPECT_EQ(s.AfterNth('Z', 1), "");
    EXPECT_EQ(s.AfterNth('B', 0), s);
    EXPECT_EQ(s.AfterLast('D'), "EFG");
    EXPECT_EQ(s.AfterLast('G'), "");
    EXPECT_EQ(s.BeforeNth('B', 1), "A");
    EXPECT_EQ(s.BeforeNth('B', 2), "ABCDEFG 1234567890 A");
    EXPECT_EQ(s.BeforeNth('Z', 1), s);
    EXPECT_EQ(s.BeforeNth('B', 0), "");
    EXPECT_EQ(s.BeforeLast('B'), "ABCDEFG 1234567890 A");
    EXPECT_EQ(s.BeforeLast('Z'), "");
    EXPECT_EQ(s.SubText(8, 4), "1234");
    CStringEx t("  \t  ABCDEFG 1234567890 ABCDEFG  \t  ");
    t.Trim();
    EXPECT_EQ(t, s);
}

TEST(CStringEx, ExtractsFromAnyString) {
    EXPECT_EQ(EnclosedText("(415) 555-7777", "(", ")", 0), "415");
    EXPECT_EQ(EnclosedText("(1) (2)", "(", ")", 1), "2");
    EXPECT_EQ(EnclosedText("(415", "(", ")", 0), "");
    EXPECT_EQ(TextField("Abc:Def", ":", 0), "Abc");
    EXPECT_EQ(TextField("Abc:Def", ":", 1), "Def");
    EXPECT_EQ(TextField("Abc:Def", ":", 2), "");
    EXPECT_EQ(TextField("AbcAbc", ":", 0), "AbcAbc");
    EXPECT_EQ(TextField("AbcAbc", ":", 1), "");
    EXPECT_EQ(TextField(":Abc", ":", 0), "");
}

}  // namespace
