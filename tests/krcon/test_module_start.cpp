// Start-up and exit of the calculation-module library: the design-code libraries in their fixed
// orders, the stored design code, the settings registration, the host setters and the constant
// tables built at load.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "KRSTL.h"
#include "KrConAntwoorden.h"
#include "CQnApplicationInfo.h"
#include "KrConApp.h"
#include "KrConNormDlls.h"
#include "KrConShellExports.h"
#include "KrConTabellen.h"
#include "QnFolders.h"
#include "kren6.h"
#include "krtest.h"
#include "krtest_home.h"
#include "plat_krbel_dlls.h"
#include "plat_krhou.h"
#include "plat_krlib_alginst.h"
#include "plat_krprf.h"

namespace {

// The library numbers in the order in which they were initialised and deselected.
std::vector<int> gInit, gDesel;
int gWeiger = 0;  // the library that refuses, 0 none

// Stands in for the design-code libraries. It records the number before answering, so a library
// that refuses is still in the list; a deselection is never refused.
int Volger(int n, int init) {
    (init ? gInit : gDesel).push_back(n);
    return init && n == gWeiger ? 0 : 1;
}

int gRegistraties = 0;
bool gRegistratieOk = true;
// Replaces the settings registration and checks on every call which package, file and group are
// passed. Its answer comes from gRegistratieOk.
bool Registreer(int pakket, const char*, const char* xml, const char* groep, const char*, const char*, const char*,
                const char*, const char*, int, HINSTANCE) {
    ++gRegistraties;
    EXPECT_EQ(pakket, 5);
    EXPECT_STREQ(xml, "krcon.xml");
    EXPECT_STREQ(groep, "Tessel V6\\Settings");
    return gRegistratieOk;
}

// The host's application information: title "Tessel"; its test-run answer is the automatic
// test-run flag of the general services.
struct TestHost {
    CQnApplicationInfo info;
    TestHost() { info.m_strAppTitle = "Tessel"; }
};

// Runs start-up and exit against followers instead of real registration and selection, with the
// settings in an XML file in a temporary home. Both modules are reset before and after each test,
// because their state is global to the process.
class ModuleStartTest : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        gInit.clear();
        gDesel.clear();
        gWeiger = 0;
        gRegistraties = 0;
        gRegistratieOk = true;
        KrConNormDlls_ResetVoorTests();
        KrConApp_ResetVoorTests();
        // Comes after the reset; the loop over the stored codes below repeats both calls in the
        // same order.
        KrConNormDlls_SetVolgerVoorTests(Volger);
        KrConApp_SetIniFileVoorTests(Registreer);
        xml = home.Root() + "/krcon.xml";
        krlib::SetProgramXmlFile(xml);
    }
    void TearDown() override {
        KrConNormDlls_SetVolgerVoorTests(nullptr);
        KrConApp_SetIniFileVoorTests(nullptr);
        KrConApp_ResetVoorTests();
        KrConNormDlls_ResetVoorTests();
        krlib::SetProgramXmlFile("");
        krprf::ResetForTests();  // KrConEnd closed the profile database
        krtest::Test::TearDown();
    }
    // Writes the stored design code to the same key that start-up reads and exit writes.
    void ZetInitNorm(int waarde) { QN_SettingSetInt("NORM", "InitNorm", waarde, xml.c_str()); }

    krtest::TempHome home;
    std::string xml;
    TestHost host;
};

TEST_F(ModuleStartTest, InitialisesLoadsSteelConcreteMasonryTimberInThatOrder) {
    EXPECT_EQ(KrConInit(nullptr, KRLIB_GetTxtLib(), nullptr, 1), 1);
    EXPECT_EQ(gRegistraties, 1);
    EXPECT_EQ(gInit, (std::vector<int>{1, 3, 2, 6, 5}));
    // A start without refusals shows no message box.
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(ModuleStartTest, StopsAtTheFirstRefusalAndReportsIt) {
    // Order 1, 3, 2, 6, 5: a refusal of the concrete library (2) leaves masonry and timber alone.
    gWeiger = 2;
    EXPECT_EQ(KRCONDLL_Init_Norm_Dlls(nullptr, 2), 0);
    EXPECT_EQ(gInit, (std::vector<int>{1, 3, 2}));
    // The lists keep growing over calls, so they are emptied before the second start.
    gInit.clear();
    // KrConInit goes on but reports the refusal in a message box with the design code.
    EXPECT_EQ(KrConInit(nullptr, KRLIB_GetTxtLib(), nullptr, 0), 1);
    EXPECT_EQ(gInit, (std::vector<int>{1, 3, 2}));
    // One box after two refusals: the direct call only returns 0, and the report comes from
    // KrConInit.
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].text.find("(2)"), std::string::npos) << Boxes()[0].text;
}

TEST_F(ModuleStartTest, StoredDesignCodeReadsAsTwoUnlessFour) {
    struct Geval {
        int opgeslagen;  // -1: no key
        int16_t start;
    };
    for (Geval g : {Geval{-1, 2}, Geval{1, 2}, Geval{2, 2}, Geval{3, 2}, Geval{4, 4}}) {
        // Each pass has to look like a new process, or the code chosen in the previous pass could
        // still be in force.
        KrConNormDlls_ResetVoorTests();
        KrConNormDlls_SetVolgerVoorTests(Volger);
        // Both steps are needed: the settings held in memory are dropped as well as the file, so
        // that a value written in an earlier pass cannot be read again.
        krlib::DiscardSettingsFiles();
        std::filesystem::remove(xml);
        // With -1 nothing is written and the file stays absent, which is the case of a first
        // start.
        if (g.opgeslagen >= 0) ZetInitNorm(g.opgeslagen);
        EXPECT_EQ(InitNormSetting(0), g.start) << g.opgeslagen;
        ASSERT_EQ(KrConInit(nullptr, KRLIB_GetTxtLib(), nullptr, 0), 1);
        // The loads library took the code the settings gave.
        EXPECT_EQ(KRLIB_GetNormLast(), g.start) << g.opgeslagen;
        // The record of library 1, the loads library, must carry the same code. A stored 3 becomes
        // 2 here, a stored 4 stays 4.
        EXPECT_EQ(static_cast<STR_LAST_DLL_INFO*>(KrCon_NormRecord(1))->e2NormType, g.start);
    }
}

TEST_F(ModuleStartTest, RefusedRegistrationEndsAtOnceAndTestRunsRegisterNothing) {
    gRegistratieOk = false;
    EXPECT_EQ(KrConInit(nullptr, KRLIB_GetTxtLib(), nullptr, 0), 0);
    // The refusal comes before the first design-code library is touched.
    EXPECT_TRUE(gInit.empty());
    KRLIB_SetQuarnTestAuto(1);
    gRegistraties = 0;
    // The registration would still refuse, so an answer of 1 proves that it is skipped and not
    // merely successful.
    EXPECT_EQ(KrConInit(nullptr, KRLIB_GetTxtLib(), nullptr, 0), 1);
    EXPECT_EQ(gRegistraties, 0);
    EXPECT_EQ(gInit.size(), 5u);
    // The flag is global to the process and would otherwise carry over into the next test.
    KRLIB_SetQuarnTestAuto(0);
}

TEST_F(ModuleStartTest, EndStoresTheLastCodeAndDeselectsInItsOrder) {
    ASSERT_EQ(KrConInit(nullptr, KRLIB_GetTxtLib(), nullptr, 0), 1);
    KRLIB_SetNormLast(3);  // stored as it is, although only 4 survives the next start
    EXPECT_EQ(KrConEnd(nullptr), 1);
    // Concrete, loads, steel, steel-concrete, masonry, timber.
    EXPECT_EQ(gDesel, (std::vector<int>{2, 1, 3, 4, 6, 5}));
    // Forces the next read to come from the file, which shows that the end really wrote the code.
    krlib::DiscardSettingsFiles();
    EXPECT_EQ(QN_SettingGetInt("NORM", "InitNorm", 0, xml.c_str()), 3);
    // The file holds 3, but a new start accepts only 4 besides the default and so reads it as 2.
    EXPECT_EQ(InitNormSetting(0), 2);
}

// A host that starts and ends the library more than once in one process (a second part, a second
// job) finds the profile database open at every start: the end closed it.
TEST_F(ModuleStartTest, StartAndEndRepeatInOneProcess) {
    for (int keer = 0; keer < 3; ++keer) {
        SCOPED_TRACE(keer);
        ASSERT_EQ(KrConInit(nullptr, KRLIB_GetTxtLib(), nullptr, 0), 1);
        EXPECT_TRUE(KRPRF_IsOpendb());
        // A lookup shows that the reopened database can be used, beyond the flag saying it is
        // open.
        EXPECT_EQ(KRPRF_GetType("HEA200", nullptr), PRF_HEA);
        EXPECT_EQ(KrConEnd(nullptr), 1);
        EXPECT_FALSE(KRPRF_IsOpendb());
    }
}

TEST_F(ModuleStartTest, UnitTestFlagsOnlyInAnAutomaticTestRun) {
    KRCONDLL_SetAppInfo(&host.info);
    // First run with the flag off, so that the 1 found later cannot have been there from the
    // start.
    ASSERT_EQ(KRCONDLL_Init_Norm_Dlls(nullptr, 2), 1);
    EXPECT_EQ(static_cast<STR_LAST_DLL_INFO*>(KrCon_NormRecord(1))->bUnitTesting, 0);
    host.info.SetTestAuto(true);
    ASSERT_EQ(KRCONDLL_Init_Norm_Dlls(nullptr, 2), 1);
    // The flag is needed only during the call; the records keep what they were given then.
    host.info.SetTestAuto(false);
    EXPECT_EQ(static_cast<STR_LAST_DLL_INFO*>(KrCon_NormRecord(1))->bUnitTesting, 1);
    EXPECT_EQ(static_cast<STR_STAAL_DLL_INFO*>(KrCon_NormRecord(3))->bUnitTesting, 1);
    EXPECT_EQ(static_cast<STR_HOUT_DLL_INFO*>(KrCon_NormRecord(5))->bUnitTesting, 1);
    EXPECT_EQ(static_cast<dll_met_info*>(KrCon_NormRecord(6))->bUnitTesting, 1);
    // Bytes 20 to 39 of the masonry record are cleared after the initialisation.
    for (int32_t w : static_cast<dll_met_info*>(KrCon_NormRecord(6))->reserved) EXPECT_EQ(w, 0);
}

TEST_F(ModuleStartTest, LastCodeBelowTwoReadsAsTwo) {
    // Unlike the stored code at start-up, a last code of 3 is kept here; only values below 2 are
    // raised.
    for (auto [last, verwacht] : {std::pair<int16_t, int16_t>{0, 2}, {1, 2}, {2, 2}, {3, 3}, {4, 4}}) {
        KRLIB_SetNormLast(last);
        EXPECT_EQ(IniFileNorm(), verwacht) << last;
    }
}

// Starts at -1, a value the tests do not pass, so a call that never came can be told from one with
// 0 or 1.
int gVerouderd = -1;
int Verouderd(int vlag) {
    gVerouderd = vlag;
    return 7;
}

TEST_F(ModuleStartTest, SettersAndVersions) {
    EXPECT_EQ(KRCONDLL_SetUitvoerResultatenVerouderd(1), 0);  // no callback: nothing
    // The setter answers with the pointer it was given, as an integer.
    EXPECT_EQ(KRCONDLL_SetPointerUitvoerResultatenVerouderd(Verouderd), reinterpret_cast<intptr_t>(&Verouderd));
    EXPECT_EQ(KRCONDLL_SetUitvoerResultatenVerouderd(1), 7);
    EXPECT_EQ(gVerouderd, 1);
    KRCONDLL_SetBcgStyle(nullptr, 3);
    // Without an instance the call has no effect and the theme stays 0; the same number with an
    // instance is taken over.
    EXPECT_EQ(KrCon_VisueelThema(), 0);
    KRCONDLL_SetBcgStyle(KRLIB_GetTxtLib(), 3);
    EXPECT_EQ(KrCon_VisueelThema(), 3);
    EXPECT_EQ(KRCONDLL_AppSetBerType(0x12), 0x12);
    EXPECT_EQ(AppGetBerType(), 0x12);
    EXPECT_EQ(KrCon_InitApp(KRLIB_GetTxtLib(), &host.info, nullptr), 1);
    EXPECT_STREQ(KrCon_AppNaam(), "Tessel");
    EXPECT_NEAR(Rel_Info_KRCONDLL(), 6.74, 1e-6);  // 6 + 74 / 100
    EXPECT_EQ(KRCONDLL_MSVS_CheckVersie(), 17);
    EXPECT_EQ(KrCon_PakketFamilie(), 5);
    // Asking for a member's length is allowed before a model exists and gives 0.
    EXPECT_EQ(Rek_MemberLength(1), 0.0);  // no model
}

TEST_F(ModuleStartTest, FailedFirstDataFileCopyIsReported) {
    krlib::SetMaatwerk(true);
    krlib::SetCurrentPakket("Maat\\Settings", "Maat");
    krlib::SetPrgDir(home.Root() + "/maat");
    // The three settings above determine the folders, so the folder model is reset after them and
    // before the first folder is asked for.
    QN_ResetFolderModel();
    const std::string pakket = QN_GetPakketDir(QN_SettingGetCurrentPakketSubDir());
    std::filesystem::create_directories(pakket);
    // The second of the two files to be copied; the first is left out on purpose until later.
    krtest::WriteTextFile(pakket + "qnhklndr.dat", "heien\n");
    // Only the second file exists: its copy succeeds, the first one's failure still counts.
    EXPECT_EQ(CopyUserDataFilesFromProgramFiles(), 0);
    // The missing first file does not end the work: the second one is copied even though the
    // result is 0.
    EXPECT_TRUE(std::filesystem::exists(std::string(QN_GetUserDir(QN_SettingGetCurrentPakketSubDir())) + "qnhklndr.dat"));
    krtest::WriteTextFile(pakket + "qnkonbgh.std", "hout\n");
    // With both files present the result is 1, also for the second file, which by now exists at
    // its destination.
    EXPECT_EQ(CopyUserDataFilesFromProgramFiles(), 1);
    QN_ResetFolderModel();
    // TearDown does not touch these settings, so the test puts them back itself.
    krlib::SetMaatwerk(false);
    krlib::SetCurrentPakket("", "");
    krlib::SetPrgDir("");
}

TEST(ModuleTabellen, HelpIdsProductsAndLanguages) {
    EXPECT_EQ(KrCon_FindHelpId("ProfDlg"), 1);
    EXPECT_EQ(KrCon_FindHelpId("StlDividaredSchotten"), 1);
    EXPECT_EQ(KrCon_FindHelpId("Gewichtsbibliotheek"), 144000);
    EXPECT_EQ(KrCon_FindHelpId("NominaleDekking"), 34701);
    EXPECT_STREQ(KrCon_ProductExtensie(5), "tcw");
    EXPECT_STREQ(KrCon_ProductCode(5), "con");
    EXPECT_STREQ(KrCon_ProductExtensie(16), "");
    EXPECT_STREQ(KrCon_ProductExtensie(8), "");
    EXPECT_STREQ(KrCon_ProductCode(8), "");
    struct Taal {
        // Product number, language letter and the expected answer; the cases include products with
        // no language, with some and with a letter that is not known.
        int product;
        char taal;
        bool ja;
    };
    for (Taal t : {Taal{8, 'N', false}, Taal{5, 'N', true}, Taal{21, 'E', true}, Taal{21, 'D', false},
                   Taal{4, 'E', false}, Taal{4, 'D', false}, Taal{1, 'D', true}, Taal{1, 'F', false}})
        EXPECT_EQ(KrCon_ProductHeeftTaal(t.product, t.taal), t.ja) << t.product << t.taal;
    EXPECT_STREQ(KrCon_BackupSectie, "TimedBackup");
    EXPECT_STREQ(KrCon_BackupSleutel, "OrigineleLocatie");
}

TEST(ModuleTabellen, SteelTableDefinitionsAtLoad) {
    const QnTabelDefinitie& schot = KrCon_SchottenTabel();
    const QnTabelDefinitie& flens = KrCon_OnderflensTabel();
    EXPECT_EQ(schot.nummer, 47);
    EXPECT_EQ(flens.nummer, 28);
    EXPECT_STREQ(schot.titel, "Staal - Dividared schotten");
    EXPECT_EQ(schot.instellingen->aantalKolommen, 3);
    EXPECT_EQ(flens.instellingen->aantalKolommen, 7);
    EXPECT_STREQ(schot.nrKolom->titel, "Nr");
    EXPECT_STREQ(flens.nrKolom->titel, "Nr");
    EXPECT_EQ(schot.helpId, 1);
    // Both tables start empty but with room for 2000 rows, and without a window.
    for (const QnTabelDefinitie* d : {&schot, &flens}) {
        EXPECT_EQ(d->rijen->count, 0);
        EXPECT_EQ(d->rijen->limit, 2000);
        EXPECT_EQ(d->rijen->capacity, 2000);
        EXPECT_EQ(d->venster, nullptr);
    }
    EXPECT_STREQ(flens.formaten[2].formaat, "%4.0f");
    EXPECT_STREQ(flens.kolommen[4].titel, "Type Opl. eind");
}

TEST(ModuleTabellen, SupportConditionEntriesAndMenu) {
    EXPECT_NE(StaalModule_Inklemming(0), nullptr);
    EXPECT_NE(StaalModule_Inklemming(3), nullptr);
    // The index is checked: 4 entries only.
    EXPECT_EQ(StaalModule_Inklemming(4), nullptr);
    EXPECT_EQ(StaalModule_Inklemming(-1), nullptr);
    // Two rows, of which only the second is continuous.
    const int16_t soorten[] = {GAFFEL, ONDFLENSDOORGAAND};
    EXPECT_FALSE(Onderflens_IsDoorgaand(0, soorten, 2));  // row 0: the first row
    // Rows are counted from 1, so row 2 is the second element of the array; row 0 above belongs to
    // no element and gives false.
    EXPECT_TRUE(Onderflens_IsDoorgaand(2, soorten, 2));
    KrConMenu menu;
    // The third argument decides: 3 fills the menu, 4 is answered with 0.
    EXPECT_EQ(Onderflens_MenuCallback(nullptr, 1, 3, &menu), 1);
    ASSERT_EQ(menu.items.size(), 2u);  // family 5: item 10001 and a separator
    EXPECT_EQ(menu.items[0].first, 10001);
    EXPECT_EQ(menu.items[1].first, 0);
    EXPECT_EQ(Onderflens_MenuCallback(nullptr, 1, 4, &menu), 0);
    // With 1 as third argument the menu may be null.
    EXPECT_EQ(Onderflens_MenuCallback(nullptr, 1, 1, nullptr), 1);
}

}  // namespace
