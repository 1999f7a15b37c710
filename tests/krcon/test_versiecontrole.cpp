// The library release check: the sum over the checked libraries against the ini file of releases
// (up to date, older, unknown, newer), the verdict lines, the message and the library table.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "CQnApplicationInfo.h"
#include "KrAppLibCheck.h"
#include "KrConApp.h"
#include "KrConDllApp.h"
#include "KRSTL.h"
#include "krtest.h"
#include "plat_krlib_gebruiker.h"
#include "plat_win32_profile.h"

namespace {

// The 14 libraries of the check that have a release function here, as section, key, release.
struct Bekend {
    // Section and key exactly as they stand in the ini file; Lees looks them up with these texts.
    const char* sectie;
    const char* sleutel;
};
// Nine general libraries and five for loads and materials make the 14 that SchrijfActueel expects
// as its sum. A library added to the check has to be added here and counted there.
constexpr Bekend kBekend[] = {
    {"ALGEMEEN", "KRREKxxx"},  {"ALGEMEEN", "KRKDOLvx"},  {"ALGEMEEN", "KRLIBxxx"}, {"ALGEMEEN", "KRIO_xxx"},
    {"ALGEMEEN", "KRPRF_vx"},  {"ALGEMEEN", "KRGRFxxx"},  {"ALGEMEEN", "KRUTLxxx"}, {"ALGEMEEN", "QNMFCxxx"},
    {"ALGEMEEN", "KRCONDLL"},  {"BELASTING", "KRBEL_vx"}, {"BETON", "KRBET_vx"},    {"METSELWERK", "KRMET_vx"},
    {"HOUT", "KRHOU_vx"},      {"STAAL", "KRSTL_vx"},
};

// The check depends on process-wide settings: the user level, the path of the ini file and the
// application's own record. The fixture redirects them before a test and puts them back
// afterwards, so the order of the tests does not matter.
class VersieControle : public krtest::Test {
protected:
    // The user level is remembered before it is raised to 4, the level at which the check runs. A
    // leftover ini file is deleted, so a test starts without one unless it writes its own.
    void SetUp() override {
        krtest::Test::SetUp();
        niveau_ = KRLIB_GetQNUserLevel();
        KRLIB_SetQNUserLevel(4);
        ini_ = ::testing::TempDir() + "qn_check_dll_en_lib.ini";
        std::remove(ini_.c_str());
        KRAPP_SetCheckDllEnLibIni(ini_.c_str());
    }
    void TearDown() override {
        KRAPP_LibCheck_Free(&record_);
        // The application keeps a second record next to record_. The last test fills it through
        // KrCon_InitApp, so it is released here as well.
        KRAPP_LibCheck_Free(KrCon_CheckDllEnLibRecord());
        KRAPP_SetCheckDllEnLibIni("f:\\bin\\qn_check_dll_en_lib.ini");
        KRLIB_SetQNUserLevel(niveau_);
        std::remove(ini_.c_str());
        krtest::Test::TearDown();
    }
    // An ini file of format version 1 that knows every checked library at the release it reports.
    void SchrijfActueel() {
        // Creates the file when it does not exist. The version entry has to be there first,
        // because without it the check would not run and nothing would be added.
        WritePrivateProfileStringA("INFO", "Versie", "1", ini_.c_str());
        KRAPP_LibCheck_Free(&record_);
        // The check fills the ini file itself: it counts 1 for an unknown library and writes down
        // its release, so this first run gives 14 and the next one 0.
        ASSERT_EQ(KRAPP_Check_DLL_en_LIB(nullptr, "Quarnel Tessel", 6, 74, 0, 1, &record_), 14);  // all new
    }
    // A missing key and an empty value both come back as an empty string.
    std::string Lees(const char* sectie, const char* sleutel) {
        char b[64] = {0};
        GetPrivateProfileStringA(sectie, sleutel, "", b, sizeof b, ini_.c_str());
        return b;
    }
    // Returns -1 when the check does not run, otherwise a sum: 0 for a library that is up to date,
    // 1 for an unknown one and 2 for an outdated one. With stil at 0 the message also appears in a
    // box.
    int Check(int stil = 1) { return KRAPP_Check_DLL_en_LIB(nullptr, "Quarnel Tessel", 6, 74, 0, stil, &record_); }
    std::string Melding() const { return KRAPP_CheckDllEnLibMelding(); }

    structQnCheckDllEnLib record_{};
    std::string ini_;
    int niveau_ = 1;
};

// Takes away one condition at a time: the user level, the record to fill, a recent enough ini
// version and the file itself. The last call is not silent, so the empty box list shows that a
// check that does not run stays quiet.
TEST_F(VersieControle, DoesNotRunForUsersWithoutAnIniFileOrWithAnOlderOne) {
    KRLIB_SetQNUserLevel(3);
    WritePrivateProfileStringA("INFO", "Versie", "1", ini_.c_str());
    EXPECT_EQ(Check(), -1);
    KRLIB_SetQNUserLevel(4);
    EXPECT_EQ(KRAPP_Check_DLL_en_LIB(nullptr, "Quarnel Tessel", 6, 74, 0, 1, nullptr), -1);
    WritePrivateProfileStringA("INFO", "Versie", "0.5", ini_.c_str());
    EXPECT_EQ(Check(), -1);
    std::remove(ini_.c_str());
    EXPECT_EQ(Check(0), -1);
    EXPECT_EQ(record_.tabel, nullptr);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(VersieControle, UnknownLibrariesAreAddedThenUpToDate) {
    SchrijfActueel();  // 14 libraries unknown: 14 x 1
    EXPECT_NE(Melding().find("Warning: KRSTL_vx (v"), std::string::npos);
    EXPECT_NE(Melding().find("). NIEUW. Wordt nu toegevoegd.\n"), std::string::npos);
    for (const Bekend& b : kBekend) EXPECT_FALSE(Lees(b.sectie, b.sleutel).empty()) << b.sleutel;
    // The same check again: every library up to date, sum 0.
    EXPECT_EQ(Check(), 0);
    char regel[64];
    // The expected line is built from the release that the library reports, so a new release does
    // not break the test.
    std::snprintf(regel, sizeof regel, "KRSTL_vx (v%4.2f). Up-to-date.\n", static_cast<double>(Rel_Info_KRSTL()));
    EXPECT_NE(Melding().find(regel), std::string::npos) << Melding();
    EXPECT_EQ(Melding().find("Warning"), std::string::npos);
}

TEST_F(VersieControle, AnOutdatedLibraryCountsTwoAndKeepsItsIniEntry) {
    SchrijfActueel();
    // The ini file knows a newer steel library than the one loaded.
    char hoger[32];
    // One whole version higher is far outside the tolerance of 0.001, whatever the current release
    // is.
    std::snprintf(hoger, sizeof hoger, "%f", static_cast<double>(Rel_Info_KRSTL()) + 1.0);
    WritePrivateProfileStringA("STAAL", "KRSTL_vx", hoger, ini_.c_str());
    // Thirteen libraries are up to date and add 0; the steel library adds 2.
    EXPECT_EQ(Check(), 2);
    EXPECT_NE(Melding().find("Error  : KRSTL_vx (v"), std::string::npos);
    EXPECT_NE(Melding().find("Niet de NIEUWSTE versie"), std::string::npos);
    // The higher number must stay in the file. If it were overwritten with the loaded release, the
    // next check would report the old library as up to date.
    EXPECT_EQ(Lees("STAAL", "KRSTL_vx"), hoger);
    // Not silent: the message is shown in a box captioned with the ini path.
    Check(0);
    bool gezien = false;
    for (const auto& b : Boxes()) gezien = gezien || b.caption == ini_;
    EXPECT_TRUE(gezien);
}

TEST_F(VersieControle, MessageStartsWithTheProgramAndItsGroups) {
    SchrijfActueel();
    Check();
    const std::string kop = "Controles met KRAPP_Check_DLL_en_LIB\nvan programma Quarnel Tessel (v6.74)\n";
    // rfind with position 0 can match only at the start, so this is a test for a prefix.
    EXPECT_EQ(Melding().rfind(kop, 0), 0u) << Melding();
    EXPECT_NE(Melding().find("\nGroep ALGEMEEN \n"), std::string::npos);
    EXPECT_NE(Melding().find("\nGroep STAAL \n"), std::string::npos);
    // The letter 1 is "a" after the version.
    Check(1);
    KRAPP_Check_DLL_en_LIB(nullptr, "X", 6, 74, 1, 1, &record_);
    EXPECT_EQ(Melding().rfind("Controles met KRAPP_Check_DLL_en_LIB\nvan programma X (v6.74a)\n", 0), 0u);
    // 74 / 100 + 6 in single precision.
    EXPECT_FLOAT_EQ(record_.programmaVersie, 6.74f);
    EXPECT_FLOAT_EQ(record_.iniVersie, 1.0f);
}

TEST_F(VersieControle, OneLibraryVerdicts) {
    // Four entries around the release 6.74 that is checked below: 0.0001 below it, equal to it but
    // with a comma, older and newer. Keys E and F are left out on purpose, to get the verdicts for
    // an unknown library with and without write access.
    WritePrivateProfileStringA("STAAL", "A", "6.7399", ini_.c_str());
    WritePrivateProfileStringA("STAAL", "B", "6,74", ini_.c_str());
    WritePrivateProfileStringA("STAAL", "C", "5.10", ini_.c_str());
    WritePrivateProfileStringA("STAAL", "D", "7.00", ini_.c_str());
    const struct {
        const char* sleutel;
        int schrijven, uitslag;
        const char* regel;
        const char* naNa;  // the ini entry afterwards
    } gevallen[] = {
        {"A", 1, 0, "A (v6.74). Up-to-date.\n", "6.7399"},  // within 0.001: not rewritten
        {"B", 1, 0, "B (v6.74). Up-to-date.\n", "6,74"},    // a decimal comma reads 6.74
        {"C", 1, 0, "C (v6.74). NIEUWER. Wordt nu toegevoegd.\n", "6.740000"},
        {"D", 1, 2, "Error  : D (v6.74). Niet de NIEUWSTE versie 7.00.\n", "7.00"},
        {"E", 0, 1, "Warning: E (v6.74). ONBEKEND. Geen toegang tot f:\\bin.\n", ""},
        {"F", 1, 1, "Warning: F (v6.74). NIEUW. Wordt nu toegevoegd.\n", "6.740000"},
    };
    for (const auto& g : gevallen) {
        char melding[512] = "x";
        EXPECT_EQ(KRAPP_CheckLibVersie(nullptr, melding, sizeof melding, g.schrijven, "STAAL", g.sleutel, 6.74f),
                  g.uitslag)
            << g.sleutel;
        const std::string m = melding;
        // The verdict is appended to the text already in the buffer, the "x", so only the tail is
        // compared.
        EXPECT_EQ(m.substr(m.size() - std::strlen(g.regel)), g.regel) << g.sleutel;
        EXPECT_EQ(Lees("STAAL", g.sleutel), g.naNa) << g.sleutel;
    }
    char tekst[] = "1.5,2.5";
    // Mode 2 turns commas into points and mode 1 turns points into commas. The text is changed in
    // place and throughout, which is why it is a local array.
    KRAPP_CommaPunt(tekst, 2);
    EXPECT_STREQ(tekst, "1.5.2.5");
    KRAPP_CommaPunt(tekst, 1);
    EXPECT_STREQ(tekst, "1,5,2,5");
}

TEST_F(VersieControle, TextToNumber) {
    // The flag lets a comma count as decimal sign. Without it "12,5 " stops at the comma: the
    // result is 0, yet 12 is still stored. A second comma likewise gives 0 with 1.5 stored, while
    // an empty text is accepted as zero.
    const struct {
        const char* tekst;
        int komma, uitslag;
        double waarde;
    } gevallen[] = {{"12,5 ", 1, 1, 12.5}, {"12,5 ", 0, 0, 12.0}, {"", 1, 1, 0.0}, {" 3.25", 0, 1, 3.25}, {"1,5,", 1, 0, 1.5}};
    for (const auto& g : gevallen) {
        double d = -1.0;
        EXPECT_EQ(KRUTL_StrToDouble(g.tekst, &d, g.komma), g.uitslag) << g.tekst;
        EXPECT_DOUBLE_EQ(d, g.waarde) << g.tekst;
    }
}

TEST_F(VersieControle, TheLibraryTable) {
    SchrijfActueel();
    const structQnCheckDllEnLib_SingleEntry* t = record_.tabel;
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t[0].naam, "KRPRF    ");  // padded with blanks to 9 characters
    EXPECT_EQ(t[0].met, 140);
    EXPECT_EQ(t[0].zonder, 113);
    EXPECT_STREQ(t[19].naam, "KRCONTOUR");
    EXPECT_EQ(t[21].groep, 3);
    EXPECT_EQ(t[21].met, 526);
    EXPECT_EQ(t[21].zonder, 696);
    EXPECT_FLOAT_EQ(t[21].versie, Rel_Info_KRSTL());
    EXPECT_EQ(t[27].met, 485);
    EXPECT_EQ(t[25].naam[0], '\0');  // number 25 has no row
    EXPECT_EQ(t[25].activiteit, nullptr);
    ASSERT_NE(t[21].activiteit, nullptr);
    // Index 526 equals met of this row, so the array reaches at least one place beyond that count,
    // and this place holds 0.
    EXPECT_EQ(t[21].activiteit[526], 0);
    // Freeing also sets the pointer to null, so the release in TearDown finds an empty record.
    KRAPP_LibCheck_Free(&record_);
    EXPECT_EQ(record_.tabel, nullptr);
}

TEST_F(VersieControle, TheLibraryChecksItselfAsQuarnelTessel674) {
    SchrijfActueel();
    CQnApplicationInfo info;
    info.m_strAppTitle = "Tessel";
    // Initialising the application runs the check by itself, without a call from the test. The ini
    // file was brought up to date first, so the explicit check that follows gives 0.
    ASSERT_EQ(KrCon_InitApp(TextLib(), &info, nullptr), 1);
    EXPECT_EQ(Melding().rfind("Controles met KRAPP_Check_DLL_en_LIB\nvan programma Quarnel Tessel (v6.74)\n", 0), 0u);
    EXPECT_NE(KrCon_CheckDllEnLibRecord()->tabel, nullptr);
    EXPECT_EQ(KrCon_CheckDllEnLib(nullptr), 0);
    // Unload frees the table.
    KrConDll_Init_of_Exit(0);
    EXPECT_EQ(KrCon_CheckDllEnLibRecord()->tabel, nullptr);
    KrConApp_ResetVoorTests();
}

}  // namespace
