// The database: its open state and general records, release and hooks, and the lists.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <tuple>

#include "prf_test.h"

namespace fs = std::filesystem;

namespace {

class PrfDatabase : public prftest::Test {
protected:
    void SetUp() override {
        prftest::Test::SetUp();
        map_ = fs::temp_directory_path() / ("krprf-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(map_ / "appdata");
        const char* oud = std::getenv("APPDATA");
        oudAppData_ = oud ? oud : "";
        heeftAppData_ = oud != nullptr;
        setenv("APPDATA", (map_ / "appdata").c_str(), 1);
    }
    void TearDown() override {
        if (heeftAppData_) setenv("APPDATA", oudAppData_.c_str(), 1);
        else unsetenv("APPDATA");
        std::error_code ec;
        fs::remove_all(map_, ec);
        prftest::Test::TearDown();
    }
    fs::path map_;
    std::string oudAppData_;
    bool heeftAppData_ = false;
};

TEST_F(PrfDatabase, ClosingOpeningWithPlaceholderFoldersAndTheGeneralRecords) {
    EXPECT_EQ(KRPRF_Closedb(), 0);  // also when it was not open
    EXPECT_FALSE(KRPRF_IsOpendb());
    int32_t versie = 0;
    EXPECT_EQ(KRPRF_GetAlgemeen(1, &versie), KRPRF_DB_NIET_OPEN);
    EXPECT_EQ(KRPRF_Opendb("%PROGRAMFILES%\\Tessel\\Profielen\\", "%APPDATA%\\Tessel\\Profielen\\", 5), 0);
    EXPECT_TRUE(KRPRF_IsOpendb());
    EXPECT_EQ(KRPRF_Closedb(), 0);
    EXPECT_FALSE(KRPRF_IsOpendb());
    std::string gebruiker = (map_ / "gebruiker").string();
    ASSERT_EQ(KRPRF_Opendb(".", gebruiker.c_str(), 5), 0);
    EXPECT_EQ(KRPRF_GetAlgemeen(1, &versie), 0);
    EXPECT_EQ(versie, 14);  // the package's database holds Deltabeam data
    EXPECT_EQ(KRPRF_GetAlgemeen(2, &versie), 0);
    EXPECT_EQ(versie, 2);
    EXPECT_EQ(KRPRF_SetAlgemeen(2, 2), 0);
    EXPECT_TRUE(fs::exists(map_ / "gebruiker" / "USPROFIEL.ini"));
    EXPECT_EQ(KRPRF_SetAlgemeen(2, 5), 0);
    EXPECT_EQ(KRPRF_SetAlgemeen(1, 5), KRPRF_ONGELDIG);  // the package's database is read-only
    EXPECT_EQ(KRPRF_GetAlgemeen(3, &versie), KRPRF_ONGELDIG);
    // The user's record is kept: a new open reads it back.
    ASSERT_EQ(KRPRF_Closedb(), 0);
    ASSERT_EQ(KRPRF_Opendb(".", gebruiker.c_str(), 5), 0);
    EXPECT_EQ(KRPRF_GetAlgemeen(2, &versie), 0);
    EXPECT_EQ(versie, 5);
    // The placeholder of the user's folder leads to the same record.
    fs::create_directories(map_ / "appdata" / "Tessel");
    fs::copy(map_ / "gebruiker", map_ / "appdata" / "Tessel" / "P", fs::copy_options::recursive);
    ASSERT_EQ(KRPRF_Opendb(".", "%APPDATA%\\Tessel\\P\\", 5), 0);
    EXPECT_EQ(KRPRF_GetAlgemeen(2, &versie), 0);
    EXPECT_EQ(versie, 5);
}

TEST_F(PrfDatabase, AUserFolderThatIsAFileIsRefusedAndAnUnwritableRecordReportsIt) {
    std::ofstream(map_ / "bestand") << "x";
    EXPECT_EQ(KRPRF_Opendb(".", (map_ / "bestand").c_str(), 5), KRPRF_DB_FOUT);
    EXPECT_FALSE(KRPRF_IsOpendb());
    ASSERT_EQ(KRPRF_Opendb(".", (map_ / "bestand" / "onder").c_str(), 5), 0);
    int32_t versie = 0;
    EXPECT_EQ(KRPRF_SetAlgemeen(2, 7), KRPRF_SCHRIJFFOUT);
    EXPECT_EQ(KRPRF_GetAlgemeen(2, &versie), 0);
    EXPECT_EQ(versie, 2);  // the record keeps its value
}

TEST_F(PrfDatabase, ALookupBeforeAnyOpenOpensTheShippedData) {
    EXPECT_FALSE(KRPRF_IsOpendb());
    EXPECT_EQ(KRPRF_GetType("IPE300", nullptr), 4);
    EXPECT_TRUE(KRPRF_IsOpendb());
    EXPECT_EQ(KRPRF_IsMDBmetDividared(), KRPRF_IsMDBmetDividared());
    EXPECT_EQ(KRPRF_IsMDBmetDividared(), 1);
}

TEST_F(PrfDatabase, ReleaseToolsetHooksAndReportStatus) {
    EXPECT_FLOAT_EQ(static_cast<float>(Rel_Info_KRPRF()), static_cast<float>(Rel_Info_KRPRF()));
    EXPECT_GT(Rel_Info_KRPRF(), 0);
    EXPECT_EQ(KRPRF_MSVS_CheckVersie(), 17);
    Init_of_Exit_KRPRF("QNTEST", TRUE);
    Init_of_Exit_KRPRF("QNTEST", FALSE);
    KRPRF_SetBcgStyle(3);
    KRPRF_KillProfielDataBuffer();
    EXPECT_FALSE(KRPRF_GetReportStatus());
    KRPRF_SetReportStatus(TRUE);
    EXPECT_TRUE(KRPRF_GetReportStatus());
    char naam[20];
    for (auto [code, tekst] : {std::pair{1, "NEN"}, std::pair{2, "Eurocode EN"}, std::pair{4, "Eurocode EN"}}) {
        EXPECT_EQ(KRPRF_GetNormNaam(static_cast<int16_t>(code), naam, 20), 0);
        EXPECT_STREQ(naam, tekst);
    }
    EXPECT_NE(KRPRF_GetNormNaam(9, naam, 20), 0);
    EXPECT_NE(KRPRF_GetNormNaam(2, naam, 5), 0);  // does not fit: cut, and reported
    EXPECT_STREQ(naam, "Euro");
}

TEST_F(PrfDatabase, ListsOfProfilesAndKindsAreFreedWithFreeData) {
    size_t levend = krlib::LiveBlockCount();
    int32_t n = 0;
    STRUCTPROFIELLIJST* lijst = KRPRF_GetProfielenLijst(4, 1, &n);
    ASSERT_NE(lijst, nullptr);
    ASSERT_EQ(n, 18);  // IPE 80 to 600
    EXPECT_STREQ(lijst[0].m_szNaam, "IPE80");
    EXPECT_FLOAT_EQ(lijst[17].m_h, 600);
    KRPRF_FreeData(lijst);
    int32_t nt = 0;
    STRUCTPROFIELTYPELIJST* typen = KRPRF_GetProfielTypenLijst(&nt);
    ASSERT_NE(typen, nullptr);
    std::set<int> soorten;
    for (int i = 0; i < nt; ++i) soorten.insert(typen[i].m_e2Type);
    for (int k : {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 17, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 44, 45, 52})
        EXPECT_TRUE(soorten.count(k)) << k;
    KRPRF_FreeData(typen);
    KRPRF_FreeData(nullptr);
    EXPECT_EQ(KRPRF_GetProfielenLijst(4, 2, &n), nullptr);  // the user's database holds no profiles
    EXPECT_EQ(n, 0);
    EXPECT_EQ(krlib::LiveBlockCount(), levend);
}

}  // namespace

namespace {

TEST_F(PrfDatabase, AKindTextListsItsProfilesAndABoxTextOneProductionMethod) {
    // The package's boxes: 101 hot-finished (EN 10210-2) and 101 cold-formed (EN 10219-2) sizes.
    for (auto [tekst, aantal, koud] : {std::tuple{"KOKER HF", 101, false}, std::tuple{"koker cf", 101, true},
                                        std::tuple{"IPE", 18, false}}) {
        int32_t n = 0;
        STRUCTPROFIELLIJST* lijst = KRPRF_GetProfielenLijstBYProfielType(tekst, &n);
        ASSERT_NE(lijst, nullptr) << tekst;
        EXPECT_EQ(n, aantal) << tekst;
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(KRPRF_GetBuisKokerProdMethodeUitNaam(lijst[i].m_szNaam) == KRPRF_PRODMETH_KOUD, koud)
                << lijst[i].m_szNaam;
        KRPRF_FreeData(lijst);
    }
    int32_t n = 5;
    EXPECT_EQ(KRPRF_GetProfielenLijstBYProfielType("Onbekend", &n), nullptr);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(KRPRF_GetProfielenLijstBYProfielType(nullptr, &n), nullptr);
    EXPECT_STREQ(KRPRF_GetProfielTypeRecNaamKoker(PRF_KOKER, KRPRF_STL_KOUD).GetString(), "KOKER CF");
    EXPECT_STREQ(KRPRF_GetProfielTypeRecNaamKoker(PRF_KOKER, KRPRF_STL_WARM).GetString(), "KOKER HF");
    EXPECT_STREQ(KRPRF_GetProfielTypeRecNaamKoker(PRF_IPE, KRPRF_STL_KOUD).GetString(), "IPE");
}

// The shipped data folder copied with one file changed, for a process of its own (the database is
// read once a process): the check's exit code, 0 when it holds.
int MetData(const std::string& bestand, const std::string& regel, int (*toets)()) {
    const fs::path bron = fs::path(krlib::ResourceRoot());
    const fs::path map = fs::temp_directory_path() / ("krprf-data-" + std::to_string(getpid()));
    fs::create_directories(map / "data");
    fs::copy(bron / "data" / "krprf", map / "data" / "krprf", fs::copy_options::recursive);
    fs::create_directory_symlink(bron / "taal", map / "taal");
    std::ofstream(map / "data" / "krprf" / bestand, std::ios::app) << regel << "\n";
    setenv("KR_RESOURCES", map.c_str(), 1);
    const int rc = toets();
    fs::remove_all(map);
    return rc;
}

// Whether the files are sound is reported at the opening, before any section is asked for; of two
// sections whose names are one name written differently, the first stays.
TEST(PrfDatabaseBestanden, ABadFileIsRefusedAtTheOpeningAndTheFirstOfTwoEqualNamesStays) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Field 3 (the height) of a tapered-flange I section that is not a number.
    EXPECT_EXIT(std::exit(MetData("inp_profielen.tsv", "INP999\t9x9\t42\t3.9\t5.9\t3.9\t2.34\t14", [] {
                    if (KRPRF_Opendb(".", nullptr, 5) != KRPRF_DB_FOUT) return 1;
                    return KRPRF_IsOpendb() ? 2 : 0;
                })),
                ::testing::ExitedWithCode(0), "");
    // "IPE 300" is IPE300 written with a blank, behind it in the file with other dimensions: the
    // section of the standard stays (h 300, b 150, tw 7.1, tf 10.7 mm), under both ways of writing.
    EXPECT_EXIT(std::exit(MetData("i_profielen.tsv", "4\tIPE 300\t310\t155\t7.5\t11\t15", [] {
                    if (KRPRF_Opendb(".", nullptr, 5) != KRPRF_OK || !KRPRF_IsOpendb()) return 1;
                    for (const char* naam : {"IPE300", "IPE 300"}) {
                        STR_PROFIELWAARDEN w{};
                        STRUCTPROFIELEXTRA extra = prftest::Extra();
                        if (KRPRF_GetProfWaarden(naam, &w, &extra, 1, 0, 1) != 0) return 2;
                        if (w.h != 300.0f || w.b != 150.0f || w.tw != 7.1f || w.tf != 10.7f) return 3;
                    }
                    return 0;
                })),
                ::testing::ExitedWithCode(0), "");
}

}  // namespace
