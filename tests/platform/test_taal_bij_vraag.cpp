// The language library reads a collection when it is first asked for, not the whole folder at its
// start: what it answers must be what a whole read of the collection's file gives, on the first
// ask and on every later one, and a missing text or collection must fall back as before.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "krtest.h"
#include "krtest_home.h"
#include "plat_win32_tekens.h"

namespace {

class TaalBijVraagTest : public krtest::Test {};

namespace fs = std::filesystem;

// The collection's file read whole, as the language library reads it: CP1252, one item a
// non-empty line, "number;text" for a numbered collection.
std::vector<std::string> RegelsVan(const std::string& collectie) {
    const fs::path pad = fs::path(krlib::ResourceRoot()) / "taal" / "nl" / "QN-TEKST" / (collectie + ".txt");
    std::ifstream in(pad, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::istringstream lijnen(win32::TaalTekstNaarCp1252(ss.str()));
    std::vector<std::string> regels;
    for (std::string l; std::getline(lijnen, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (!l.empty()) regels.push_back(l);
    }
    return regels;
}

// Every item of a few collections as the whole file gives it, asked twice: the second ask gives
// the very text (and storage) of the first.
TEST_F(TaalBijVraagTest, EveryItemEqualsTheWholeReadOfItsFileOnTheFirstAndALaterAsk) {
    struct Geval {
        const char* bestand;    // QN-TEKST/<bestand>.txt
        const char* collectie;  // its name, or its number as a numbered resource
        bool genummerd;
    } gevallen[] = {
        {"BETON_VERANKERING", "BETON_VERANKERING", true},  // "1;Factor K moet ..." to "4;Verankering"
        {"14019", MAKEINTRESOURCE(14019), true},            // with "één" (CP1252 E9 E9)
        {"17003", MAKEINTRESOURCE(17003), false},           // "BG %d: eigen gewicht", ... without numbers
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.bestand);
        const std::vector<std::string> regels = RegelsVan(g.bestand);
        ASSERT_FALSE(regels.empty());
        EXPECT_EQ(GetResTekstAantal(TextLib(), g.collectie), static_cast<int>(regels.size()));
        for (size_t i = 0; i < regels.size(); ++i) {
            int nr = static_cast<int>(i);
            std::string tekst = regels[i];
            if (g.genummerd) {
                const size_t sep = tekst.find(';');
                ASSERT_NE(sep, std::string::npos);
                nr = std::stoi(tekst.substr(0, sep));
                tekst = tekst.substr(sep + 1);
            }
            const char* eerste = KRLIB_GetResTekst(TextLib(), g.collectie, nr);
            ASSERT_NE(eerste, nullptr) << nr;
            EXPECT_EQ(std::string(eerste), tekst) << nr;
            EXPECT_EQ(KRLIB_GetResTekst(TextLib(), g.collectie, nr), eerste) << nr;
            EXPECT_STREQ(GetResTekst(TextLib(), g.collectie, nr), tekst.c_str()) << nr;
        }
    }
}

// Texts copied from the files by hand, and the fall-backs: a number a collection lacks and a
// collection the folder lacks give no text (GetResTekst the empty one), before and after the
// collection has been read.
TEST_F(TaalBijVraagTest, KnownTextsAndTheFallBackOfAMissingNumberOrCollection) {
    struct Geval {
        const char* collectie;  // a name, or a number as a numbered resource
        int nr;
        const char* tekst;      // null: no such text
    } gevallen[] = {
        {"BETON_VERANKERING", 5, nullptr},  // asked before any text of it
        {"BETON_VERANKERING", 3, "De gekozen wapeningsdiameter is niet toegestaan."},
        {"BETON_VERANKERING", 0, nullptr},
        {"BETON_VERANKERING", 5, nullptr},  // and after
        {MAKEINTRESOURCE(14019), 3, "3 zijden (boven, onder en \xE9\xE9n verticale rand)"},
        {MAKEINTRESOURCE(17003), 1, "BG %d: permanent"},
        {MAKEINTRESOURCE(17003), 4, nullptr},  // an unnumbered collection of four items: 0 to 3
        {MAKEINTRESOURCE(17003), -1, nullptr},
        {"14019", 3, nullptr},  // a numbered collection is not found by the digits as a name
        {"GEEN_ZULKE_COLLECTIE", 1, nullptr},
        {"GEEN_ZULKE_COLLECTIE", 1, nullptr},  // asked again
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE((IS_INTRESOURCE(g.collectie) ? "#" + std::to_string(reinterpret_cast<ULONG_PTR>(g.collectie))
                                                  : std::string(g.collectie)) +
                     " " + std::to_string(g.nr));
        const char* t = KRLIB_GetResTekst(TextLib(), g.collectie, g.nr);
        if (g.tekst) {
            ASSERT_NE(t, nullptr);
            EXPECT_STREQ(t, g.tekst);
            EXPECT_STREQ(GetResTekst(TextLib(), g.collectie, g.nr), g.tekst);
        } else {
            EXPECT_EQ(t, nullptr);
            EXPECT_STREQ(GetResTekst(TextLib(), g.collectie, g.nr), "");
        }
    }
    EXPECT_EQ(GetResTekstAantal(TextLib(), "GEEN_ZULKE_COLLECTIE"), 0);
    EXPECT_EQ(FindResourceA(TextLib(), "GEEN_ZULKE_COLLECTIE", "QN-TEKST"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
    EXPECT_EQ(FindResourceA(TextLib(), MAKEINTRESOURCE(17003), "GEEN_ZULK_SOORT"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_TYPE_NOT_FOUND));
}

// A resource folder of its own: what the module is given in memory before its first ask stays
// over the folder's files (a string, a collection), the string tables are read at the first
// string asked for, and a file's text is the file's at that ask.
TEST_F(TaalBijVraagTest, WhatTheModuleIsGivenBeforeTheFirstAskStaysOverTheFolder) {
    krtest::TempHome home;
    const std::string map = home.Root() + "/taal";
    fs::create_directories(map + "/strings");
    fs::create_directories(map + "/QN-TEKST");
    krtest::WriteTextFile(map + "/strings/a.tsv", "# tabel a\n10\teen\n11\ttwee\\tmet tab\n");
    krtest::WriteTextFile(map + "/strings/b.tsv", "12\tdrie\n");
    krtest::WriteTextFile(map + "/QN-TEKST/EERSTE.txt", "1;caf\xC3\xA9\n2;thee\n");
    krtest::WriteTextFile(map + "/QN-TEKST/TWEEDE.txt", "1;uit het bestand\n");
    HMODULE m = win32::CreateResourceModule("bij-vraag", map);
    win32::SetModuleString(m, 11, "gegeven");
    win32::SetModuleResource(m, "QN-TEKST", "TWEEDE", std::string("1;gegeven\n"));
    struct Geval {
        UINT id;
        const char* tekst;  // null: no such string
    } strings[] = {{10, "een"}, {11, "gegeven"}, {12, "drie"}, {13, nullptr}};
    for (const Geval& g : strings) {
        char buf[32] = "x";
        const int n = LoadStringA(m, g.id, buf, sizeof buf);
        EXPECT_EQ(n, g.tekst ? static_cast<int>(std::strlen(g.tekst)) : 0) << g.id;
        EXPECT_STREQ(buf, g.tekst ? g.tekst : "") << g.id;
    }
    EXPECT_STREQ(GetResTekst(m, "EERSTE", 1), "caf\xE9");  // UTF-8 é read as CP1252 E9
    EXPECT_STREQ(GetResTekst(m, "EERSTE", 2), "thee");
    EXPECT_STREQ(GetResTekst(m, "TWEEDE", 1), "gegeven");
    // A text resource is zero-terminated: its size counts the terminator.
    HRSRC r = FindResourceA(m, "EERSTE", "QN-TEKST");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(SizeofResource(m, r), static_cast<DWORD>(std::strlen("1;caf\xE9\n2;thee\n") + 1));
    KRLIB_CloseTaalDll(m);
}

// The lines of a string table as written: the line ends of both kinds and a last line without
// one, the escapes (\n, \t, \r, a backslash, any other sign stands for itself, a lone backslash
// at the end stays), comments and lines without an id skipped, an id beyond 32 bits refused, the
// later of two equal ids kept, UTF-8 read as CP1252 (a sign it lacks as '?').
TEST_F(TaalBijVraagTest, AStringTableIsReadLineByLineWithItsEscapes) {
    krtest::TempHome home;
    const std::string map = home.Root() + "/taal";
    fs::create_directories(map + "/strings");
    krtest::WriteTextFile(map + "/strings/a.tsv",
                          "# kop\r\n"
                          "1\teen\r\n"
                          "2\ttwee\\nregels\\t\\r|\\\\|\\q\n"
                          "\n"
                          "zonder tab\n"
                          "x3\tgeen getal\n"
                          "4294967296\tte groot\n"
                          "5\teerste\n"
                          "5\ttweede\n"
                          "6\tcaf\xC3\xA9 \xE2\x89\xA4 1\n"
                          "7\teind\\");
    HMODULE m = win32::CreateResourceModule("regels", map);
    struct Geval {
        UINT id;
        const char* tekst;  // null: no such string
    } strings[] = {
        {1, "een"},                          // CR LF: the CR goes
        {2, "twee\nregels\t\r|\\|q"},        // \n \t \r \\ and \q
        {3, nullptr},                        // "x3" is no id
        {5, "tweede"},                       // the later line of id 5
        {6, "caf\xE9 ? 1"},                  // é is E9; ≤ is not in CP1252
        {7, "eind\\"},                       // the last line, without its line end, ends in a backslash
        {0, nullptr},
    };
    for (const Geval& g : strings) {
        char buf[64] = "x";
        const int n = LoadStringA(m, g.id, buf, sizeof buf);
        EXPECT_EQ(n, g.tekst ? static_cast<int>(std::strlen(g.tekst)) : 0) << g.id;
        EXPECT_STREQ(buf, g.tekst ? g.tekst : "") << g.id;
    }
    // 4294967296 is 2^32: refused, not wrapped onto id 0 (above).
    KRLIB_CloseTaalDll(m);
}

// Of two lines with one id the later counts; a string given in memory after the tables are read
// goes over the table's, and the others keep theirs.
TEST_F(TaalBijVraagTest, TheLaterLineOfAnIdCountsAndAStringGivenLaterGoesOverIt) {
    krtest::TempHome home;
    const std::string map = home.Root() + "/taal";
    fs::create_directories(map + "/strings");
    krtest::WriteTextFile(map + "/strings/a.tsv", "30\teerst\n20\ttwintig\n30\tlater\n5\tvijf\n");
    HMODULE m = win32::CreateResourceModule("dubbel", map);
    auto tekst = [&](UINT id) {
        char buf[32] = "x";
        LoadStringA(m, id, buf, sizeof buf);
        return std::string(buf);
    };
    EXPECT_EQ(tekst(30), "later");
    EXPECT_EQ(tekst(20), "twintig");
    EXPECT_EQ(tekst(5), "vijf");
    EXPECT_EQ(tekst(6), "");
    win32::SetModuleString(m, 20, "gegeven");
    EXPECT_EQ(tekst(20), "gegeven");
    EXPECT_EQ(tekst(30), "later");
    KRLIB_CloseTaalDll(m);
}

}  // namespace
