// Insulation database version 1: the binary files, the user's ini of simplified materials, the
// finds, lists and text dumps.
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "StlIsoWrappers.h"
#include "brand_maak.h"
#include "brand_test.h"

namespace {

using namespace brandtest;

// Runs the version 1 insulation functions against real files in a directory under the test's own
// home. Most tests build two materials with MaakLijst, write them as a database and then read,
// find, list or dump them, some after changing the bytes on disk through Bytes and SchrijfBytes.
// SetUp must have given the library its directory and version first, because the calls name a file
// by its kind and not by a path. The fixture owns lijst_ with its count n_; what a read, find or
// list hands to a test is freed by that test.
class IsoV1Test : public BrandTest {
protected:
    // The base fixture goes first because the directory is made under its home_. The same
    // directory is passed twice, so the maker's files (qnisogeg) and the user's files (usisogeg)
    // lie side by side. map_ ends in a slash because Pad appends a file name without adding one.
    void SetUp() override {
        BrandTest::SetUp();
        map_ = home_.Root() + "/Iso/";
        std::filesystem::create_directories(map_);
        KRSTL_Brand_V1_InitIsoData(map_.c_str(), map_.c_str(), "1.02");
    }
    // The list is freed before the base TearDown, since the base fixture checks that nothing
    // allocated is left. A test that never called MaakLijst passes a count of 0 and a null list
    // here.
    void TearDown() override {
        KRSTL_Brand_V1_FreeIsoDataArray(&n_, &lijst_);
        BrandTest::TearDown();
    }

    // Two materials: a board with two thicknesses and a paint with one.
    void MaakLijst() {
        lijst_ = Lijst(2);
        n_ = 2;
        // The braces nest as thickness in metres, section factor, then pairs of temperature and
        // conductivity. The counts are uneven on purpose of the layout test: the first thickness
        // has two section factors with three and two points, the second has one with two points.
        VulV1(lijst_[0], "Plaat A", BRAND_BEKLEDING_PLAAT, 800, 1200,
              {{0.010, {{100, {{20, 0.10}, {500, 0.15}, {900, 0.25}}}, {300, {{20, 0.11}, {900, 0.27}}}}},
               {0.025, {{100, {{20, 0.12}, {900, 0.30}}}}}});
        VulV1(lijst_[1], "Verf B", BRAND_BEKLEDING_VERF, 1300, 1000, {{0.001, {{200, {{20, 0.05}, {600, 0.02}}}}}});
        // The board is stored with 1, so the two materials differ here and a reader that fills in
        // one fixed value is noticed.
        lijst_[1].standaard = 0;
    }
    std::string Pad(const char* naam) const { return map_ + naam; }
    std::vector<uint8_t> Bytes(const char* naam) const {
        const std::string t = krtest::ReadTextFile(Pad(naam));
        return std::vector<uint8_t>(t.begin(), t.end());
    }
    void SchrijfBytes(const char* naam, const std::vector<uint8_t>& b) const {
        krtest::WriteTextFile(Pad(naam), std::string(b.begin(), b.end()));
    }
    // Copies the value out with memcpy because the fields are not aligned: the first double of a
    // header lies at byte 174, which is no multiple of 8. There is no bounds check, so plek plus
    // the size of T must lie within b.
    template <class T>
    static T Op(const std::vector<uint8_t>& b, size_t plek) {
        T v{};
        std::memcpy(&v, b.data() + plek, sizeof v);
        return v;
    }

    std::string map_;
    // Belongs to lijst_ and must hold its number of materials, because the array is freed with
    // this count.
    int32_t n_ = 0;
    STR_ISOGEGEVENS_V1_en_V2* lijst_ = nullptr;
};

TEST_F(IsoV1Test, WrittenFileHasTheFixedLayoutAndReadsBackTheSame) {
    MaakLijst();
    ASSERT_EQ(KRSTL_Brand_V1_WriteIsoData(ISO_SOORT_QN_DAT, n_, lijst_), 1);
    const std::vector<uint8_t> b = Bytes("qnisogeg.dat");
    // Version text, count, then per material its header and the offset of its tables.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data())), "1.02");
    // The version text has a field of 10 bytes, filled up with zeros, so the count starts at byte
    // 10. These zeros matter to a reader: a character in byte 4 makes the text longer and the
    // version another one.
    for (int i = 4; i < 10; ++i) EXPECT_EQ(b[i], 0);
    EXPECT_EQ(Op<int32_t>(b, 10), 2);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data() + 14)), "Plaat A");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data() + 14 + 80)), "31-12-2030");
    // A header takes 196 bytes and the first starts at byte 14. Within it the two texts have 80
    // bytes each, followed by the two doubles at 160 and 168, and the int32 fields from 176 on.
    EXPECT_DOUBLE_EQ(Op<double>(b, 14 + 160), 800.0);
    EXPECT_DOUBLE_EQ(Op<double>(b, 14 + 168), 1200.0);
    EXPECT_EQ(Op<int32_t>(b, 14 + 176), 1);
    EXPECT_EQ(Op<int32_t>(b, 14 + 180), BRAND_BEKLEDING_PLAAT);
    EXPECT_EQ(Op<int32_t>(b, 14 + 184), 2);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data() + 14 + 196)), "Verf B");
    const int32_t offset0 = Op<int32_t>(b, 14 + 192), offset1 = Op<int32_t>(b, 14 + 196 + 192);
    // The tables start right behind the last header: 14 + 2 * 196 = 406. Offsets count from the
    // start of the file.
    EXPECT_EQ(offset0, 14 + 196 * 2);
    // Material 0: thickness, section factor, its three points, the next section factor ...
    EXPECT_DOUBLE_EQ(Op<double>(b, offset0), 0.010);
    EXPECT_EQ(Op<int32_t>(b, offset0 + 8), 2);
    EXPECT_DOUBLE_EQ(Op<double>(b, offset0 + 16), 100.0);
    EXPECT_EQ(Op<int32_t>(b, offset0 + 24), 3);
    EXPECT_DOUBLE_EQ(Op<double>(b, offset0 + 32), 20.0);
    EXPECT_DOUBLE_EQ(Op<double>(b, offset0 + 40), 0.10);
    EXPECT_DOUBLE_EQ(Op<double>(b, offset0 + 80), 300.0);
    // Each thickness, section factor and point takes 16 bytes. Material 0 has 12 of them:
    // thickness, factor, three points, factor, two points, thickness, factor, two points. That is
    // 192 bytes, so the tables of material 1 start at 406 + 192 = 598.
    EXPECT_EQ(offset1, offset0 + 16 * (1 + 1 + 3 + 1 + 2 + 1 + 1 + 2));
    // Material 1 adds four entries, 64 bytes, and the file ends there at 662 bytes with nothing
    // behind the last point.
    EXPECT_EQ(b.size(), static_cast<size_t>(offset1 + 16 * (1 + 1 + 2)));

    int32_t n = 0;
    STR_ISOGEGEVENS_V1_en_V2* terug = nullptr;
    ASSERT_EQ(KRSTL_Brand_V1_ReadIsoData(ISO_SOORT_QN_DAT, &n, &terug), 1);
    ASSERT_EQ(n, 2);
    EXPECT_STREQ(terug[1].naam, "Verf B");
    EXPECT_EQ(terug[1].standaard, 0);  // kept as stored
    EXPECT_EQ(terug[0].eBrandVersie, BRAND_VERSIE_V1);
    ASSERT_EQ(terug[0].v1.nDikte, 2);
    EXPECT_DOUBLE_EQ(terug[0].v1.Dikte[0].PFactor[0].LambdaEf[2].lambda_ef, 0.25);
    EXPECT_DOUBLE_EQ(terug[0].v1.Dikte[1].PFactor[0].LambdaEf[1].theta_a, 900.0);
    // Written again, the same bytes.
    ASSERT_EQ(KRSTL_Brand_V1_WriteIsoData(ISO_SOORT_US_DAT, n, terug), 1);
    // Comparing the whole files also covers bytes not looked at above, such as those from 188 to
    // 192 in each header.
    EXPECT_EQ(Bytes("usisogeg.dat"), b);
    KRSTL_Brand_V1_FreeIsoDataArray(&n, &terug);
    EXPECT_EQ(terug, nullptr);
    EXPECT_EQ(n, 0);
}

TEST_F(IsoV1Test, AnotherVersionIsRefused) {
    MaakLijst();
    ASSERT_EQ(KRSTL_Brand_V1_WriteIsoData(ISO_SOORT_QN_DAT, n_, lijst_), 1);
    std::vector<uint8_t> b = Bytes("qnisogeg.dat");
    // Byte 4 was the zero that ended the text, and byte 5 still is one, so the version now reads
    // as five characters. A comparison of only the first four would accept it.
    b[4] = '1';  // "1.021"
    SchrijfBytes("qnisogeg.dat", b);
    int32_t n = 0;
    STR_ISOGEGEVENS_V1_en_V2* l = nullptr;
    char versie[10];
    EXPECT_EQ(KRSTL_Brand_V1_ReadIsoDataVersie(ISO_SOORT_QN_DAT, versie), 0);
    EXPECT_EQ(KRSTL_Brand_V1_ReadIsoData(ISO_SOORT_QN_DAT, &n, &l), 0);
    EXPECT_TRUE(Boxes().empty());  // read refuses without a message
    // The same refusal does give a message here, naming both the version found and the one
    // expected. A caller of the plain read has to report it himself.
    EXPECT_EQ(KRSTL_Brand_V1_GetIsoList(&n, &l, 0, 0), 0);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, "Error");
    EXPECT_NE(Boxes()[0].text.find("Version error in Insulation database:"), std::string::npos);
    EXPECT_NE(Boxes()[0].text.find("Version:1.021 != 1.02"), std::string::npos);
    // Find does not look at the version.
    STR_ISOGEGEVENS_V1_en_V2* iso = nullptr;
    EXPECT_EQ(KRSTL_Brand_V1_FindIsoData("Verf B", &iso, 0, 0), 1);
    KRSTL_Brand_V1_FreeIsoData(&iso);
    EXPECT_EQ(iso, nullptr);
}

TEST_F(IsoV1Test, TruncatedOrOversizedFilesAreRefusedWithTheirMessage) {
    MaakLijst();
    ASSERT_EQ(KRSTL_Brand_V1_WriteIsoData(ISO_SOORT_QN_DAT, n_, lijst_), 1);
    const std::vector<uint8_t> goed = Bytes("qnisogeg.dat");
    // Every shorter file (beyond the version text) is refused, whatever point it breaks at.
    for (size_t lengte = 10; lengte < goed.size(); ++lengte) {
        SchrijfBytes("qnisogeg.dat", std::vector<uint8_t>(goed.begin(), goed.begin() + lengte));
        // Starts at -1 so that the check below proves that a refused read sets the count to 0
        // itself.
        int32_t n = -1;
        STR_ISOGEGEVENS_V1_en_V2* l = nullptr;
        ASSERT_EQ(KRSTL_Brand_V1_ReadIsoData(ISO_SOORT_QN_DAT, &n, &l), 0) << lengte;
        EXPECT_EQ(n, 0);
        EXPECT_EQ(l, nullptr);
    }
    // One message for each length from 10 up to one byte short of the full file: 662 - 10 = 652.
    EXPECT_EQ(Foutmeldingen("beschadigd"), static_cast<int>(goed.size() - 10));

    // One damaged int32: the byte offset in the file and the value put there. Each case starts
    // again from the good file, so damages do not add up.
    struct Schade {
        size_t plek;
        int32_t waarde;
    };
    const int32_t offset0 = Op<int32_t>(goed, 14 + 192);
    const Schade schades[] = {
        {10, 51},                // more materials than a file holds
        {10, -1},                // a negative count
        {10, 0x7fffffff},        // a count that would drive an allocation
        {14 + 184, 1 << 28},     // thicknesses beyond the file
        {14 + 192, 1 << 30},     // an offset beyond the file
        {14 + 192, 20},          // an offset into the header table
        {static_cast<size_t>(offset0 + 8), -5},
        {static_cast<size_t>(offset0 + 24), 1 << 27},
    };
    for (const Schade& s : schades) {
        std::vector<uint8_t> b = goed;
        std::memcpy(b.data() + s.plek, &s.waarde, 4);
        SchrijfBytes("qnisogeg.dat", b);
        const size_t voor = Boxes().size();
        int32_t n = 0;
        STR_ISOGEGEVENS_V1_en_V2* l = nullptr;
        EXPECT_EQ(KRSTL_Brand_V1_ReadIsoData(ISO_SOORT_QN_DAT, &n, &l), 0) << s.plek;
        STR_ISOGEGEVENS_V1_en_V2* iso = nullptr;
        // The result is left unchecked, as the case only asks that the read and the find together
        // give at least one new message. The free is called whether or not the find filled iso.
        KRSTL_Brand_V1_FindIsoData("Verf B", &iso, 0, 0);
        KRSTL_Brand_V1_FreeIsoData(&iso);
        EXPECT_GT(Boxes().size(), voor) << s.plek;
    }
}

TEST_F(IsoV1Test, WriterRefusesMoreThanItsTableAndKeepsTheOldFile) {
    MaakLijst();
    ASSERT_EQ(KRSTL_Brand_V1_WriteIsoData(ISO_SOORT_QN_DAT, n_, lijst_), 1);
    const std::vector<uint8_t> oud = Bytes("qnisogeg.dat");
    // One more than the 50 materials a file can hold. The count is kept in a variable because the
    // free needs its address, and it must stay 51 even though only 50 are written further on.
    int32_t veel = 51;
    STR_ISOGEGEVENS_V1_en_V2* lijst = Lijst(51);
    EXPECT_EQ(KRSTL_Brand_V1_WriteIsoData(ISO_SOORT_QN_DAT, veel, lijst), 0);
    // The refusal has to come before the existing file is touched, otherwise the user would lose a
    // good database to a failed write.
    EXPECT_EQ(Bytes("qnisogeg.dat"), oud);
    EXPECT_EQ(KRSTL_Brand_V1_WriteIsoData(ISO_SOORT_QN_DAT, 50, lijst), 1);
    KRSTL_Brand_V1_FreeIsoDataArray(&veel, &lijst);
    EXPECT_EQ(KRSTL_Brand_V1_WriteIsoData(ISO_SOORT_US_INI, n_, lijst_), 0);  // not a database kind
}

TEST_F(IsoV1Test, FindTakesTheMakersFileFirstAndComparesWithCase) {
    MaakLijst();
    // Only the board goes into the maker's file, while the user's file gets both materials. So
    // "Plaat A" exists twice, with 800 and 999 as rho, and "Verf B" only in the user's file.
    ASSERT_EQ(KRSTL_Brand_V1_WriteIsoData(ISO_SOORT_QN_DAT, 1, lijst_), 1);
    lijst_[0].v1.rho = 999;  // the same name in the user's file
    ASSERT_EQ(KRSTL_Brand_V1_WriteIsoData(ISO_SOORT_US_DAT, 2, lijst_), 1);
    STR_ISOGEGEVENS_V1_en_V2* iso = nullptr;
    // The last two arguments switch on the user's database and the user's ini. The maker's file is
    // searched in either case, and 800 shows that its record wins.
    ASSERT_EQ(KRSTL_Brand_V1_FindIsoData("Plaat A", &iso, 1, 0), 1);
    EXPECT_DOUBLE_EQ(iso->v1.rho, 800.0);
    EXPECT_EQ(iso->v1.nDikte, 2);
    KRSTL_Brand_V1_FreeIsoData(&iso);
    EXPECT_EQ(KRSTL_Brand_V1_FindIsoData("plaat a", &iso, 1, 0), 0);
    EXPECT_EQ(iso, nullptr);
    EXPECT_EQ(KRSTL_Brand_V1_FindIsoData("Verf B", &iso, 0, 0), 0);  // only in the user's file
    ASSERT_EQ(KRSTL_Brand_V1_FindIsoData("Verf B", &iso, 1, 0), 1);
    EXPECT_EQ(iso->standaard, 0);
    KRSTL_Brand_V1_FreeIsoData(&iso);
    EXPECT_TRUE(Boxes().empty());

    // "Verf B" is still in the user's file, but without the maker's file the find stops with a
    // message and does not go on to it.
    std::filesystem::remove(Pad("qnisogeg.dat"));
    EXPECT_EQ(KRSTL_Brand_V1_FindIsoData("Verf B", &iso, 1, 0), 0);
    ASSERT_EQ(Foutmeldingen("Unable to open Insulation database:"), 1);
}

TEST_F(IsoV1Test, SimplifiedMaterialsOfTheUsersIni) {
    // Materials are numbered from 1 and reading ends at the first missing number. The type words
    // are compared without case: "spray" and "PAINT" are both recognised.
    krtest::WriteTextFile(Pad("usisogeg.ini"),
                          "[SimplifiedInsulationMaterial1]\nName=Spuit Een\nType=spray\nUnitMass=300\n"
                          "SpecificHeat=1100\nThermalConductivity=0.12\nExpirationDate=2031\n"
                          "[SimplifiedInsulationMaterial2]\nName=Verf Twee\nType=PAINT\nThermalConductivity=0.3\n"
                          "[SimplifiedInsulationMaterial4]\nName=Niet Bereikt\nType=Plate\n");
    int32_t n = 0;
    STR_ISOGEGEVENS_V1_en_V2* l = nullptr;
    ASSERT_EQ(KRSTL_Brand_V1_ReadIsoData(ISO_SOORT_US_INI, &n, &l), 1);
    ASSERT_EQ(n, 2);  // material 3 is missing, so 4 is never reached
    EXPECT_STREQ(l[0].naam, "Spuit Een");
    EXPECT_EQ(l[0].eBeklType, BRAND_BEKLEDING_SPUIT);
    EXPECT_EQ(l[1].eBeklType, BRAND_BEKLEDING_VERF);
    EXPECT_EQ(l[0].simpel, 1);
    EXPECT_EQ(l[0].standaard, 0);
    EXPECT_DOUBLE_EQ(l[0].v1.rho, 300.0);
    EXPECT_STREQ(l[0].v1.geldigtot, "2031");
    // Constant conductivity: two thicknesses, two section factors, two points.
    ASSERT_EQ(l[0].v1.nDikte, 2);
    // The upper ends of the table lie far out, so that ordinary thicknesses, section factors and
    // temperatures fall within it and a lookup gives the one conductivity back.
    EXPECT_DOUBLE_EQ(l[0].v1.Dikte[1].dDikte_m, 9.9999);
    EXPECT_DOUBLE_EQ(l[0].v1.Dikte[1].PFactor[1].P, 999.0);
    EXPECT_DOUBLE_EQ(l[0].v1.Dikte[1].PFactor[1].LambdaEf[1].theta_a, 1200.0);
    EXPECT_DOUBLE_EQ(KRSTL_Brand_V1_Lambda(550, 150, &l[0], 0.02, nullptr, nullptr, nullptr), 0.12);
    KRSTL_Brand_V1_FreeIsoDataArray(&n, &l);

    STR_ISOGEGEVENS_V1_en_V2* iso = nullptr;
    MaakLijst();
    // The maker's database must exist even for a find in the ini, as a find without it fails with
    // a message.
    ASSERT_EQ(KRSTL_Brand_V1_WriteIsoData(ISO_SOORT_QN_DAT, n_, lijst_), 1);
    ASSERT_EQ(KRSTL_Brand_V1_FindIsoData("VERF TWEE", &iso, 1, 1), 1);  // without case in the ini
    EXPECT_EQ(iso->simpel, 1);
    KRSTL_Brand_V1_FreeIsoData(&iso);

    krtest::WriteTextFile(Pad("usisogeg.ini"), "[SimplifiedInsulationMaterial1]\nName=X\nType=Board\n");
    // The ini was already read earlier in this test, so the settings are discarded for the next
    // find to see the new text.
    krlib::DiscardSettingsFiles();
    ASSERT_EQ(KRSTL_Brand_V1_FindIsoData("x", &iso, 0, 1), 1);
    // "Board" is not a known type word. The material is still found, only without a cover type.
    EXPECT_EQ(iso->eBeklType, BRAND_BEKLEDING_NVT);
    KRSTL_Brand_V1_FreeIsoData(&iso);
}

TEST_F(IsoV1Test, ListHoldsHeadersOfTheFilesAndTheSimplifiedMaterials) {
    MaakLijst();
    ASSERT_EQ(KRSTL_Brand_V1_WriteIsoData(ISO_SOORT_QN_DAT, 1, lijst_), 1);
    ASSERT_EQ(KRSTL_Brand_V1_WriteIsoData(ISO_SOORT_US_DAT, 2, lijst_), 1);
    krtest::WriteTextFile(Pad("usisogeg.ini"), "[SimplifiedInsulationMaterial1]\nName=S\nType=Plate\n");
    int32_t n = 0;
    STR_ISOGEGEVENS_V1_en_V2* l = nullptr;
    ASSERT_EQ(KRSTL_Brand_V1_GetIsoList(&n, &l, 1, 1), 1);
    // One from the maker's file, two from the user's and one from the ini, in that order. The
    // board appears twice, since equal names are not merged.
    ASSERT_EQ(n, 4);
    EXPECT_STREQ(l[0].naam, "Plaat A");
    EXPECT_EQ(l[0].standaard, 1);
    // The file holds two thicknesses for this material, but the list gives headers only. A caller
    // who needs the tables has to use find or read; materials from the ini do come with theirs.
    EXPECT_EQ(l[0].v1.nDikte, 0);
    EXPECT_EQ(l[0].v1.Dikte, nullptr);
    EXPECT_EQ(l[1].standaard, 0);  // the user's file, whatever was stored
    EXPECT_STREQ(l[3].naam, "S");
    EXPECT_EQ(l[3].v1.nDikte, 2);
    KRSTL_Brand_V1_FreeIsoDataArray(&n, &l);
    // Without the user's file the list is the maker's; a missing user's file is skipped.
    std::filesystem::remove(Pad("usisogeg.dat"));
    ASSERT_EQ(KRSTL_Brand_V1_GetIsoList(&n, &l, 1, 0), 1);
    EXPECT_EQ(n, 1);
    KRSTL_Brand_V1_FreeIsoDataArray(&n, &l);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(IsoV1Test, MemoryFailureWhileReadingFreesWhatWasMade) {
    MaakLijst();
    ASSERT_EQ(KRSTL_Brand_V1_WriteIsoData(ISO_SOORT_QN_DAT, n_, lijst_), 1);
    // Moves the failing allocation one step further each round, so the read breaks off at
    // different depths of the tree. Nothing is freed here: the read must release its partial
    // result itself.
    for (int na = 0; na < 6; ++na) {
        krlib::FailAllocationsAfter(na, 1);
        int32_t n = 0;
        STR_ISOGEGEVENS_V1_en_V2* l = nullptr;
        EXPECT_EQ(KRSTL_Brand_V1_ReadIsoData(ISO_SOORT_QN_DAT, &n, &l), 0) << na;
        EXPECT_EQ(l, nullptr);
    }
    // Switches the failures off again, so that they cannot hit code that runs after the loop.
    krlib::FailAllocationsAfter(0, 0);
}

TEST_F(IsoV1Test, TextDumpsOfTheFiles) {
    MaakLijst();
    ASSERT_EQ(KRSTL_Brand_V1_WriteIsoData(ISO_SOORT_QN_DAT, n_, lijst_), 1);
    ASSERT_EQ(KRSTL_Brand_V1_WriteIsoData2txt(ISO_SOORT_QN_DAT, n_, lijst_), 1);
    const std::string dump = krtest::ReadTextFile(Pad("qnisogeg.tmp"));
    EXPECT_NE(dump.find("Versie: 1.02  Status: OK\n"), std::string::npos);
    EXPECT_NE(dump.find("volgnr     :        2\nnaam       : Verf B\n"), std::string::npos);
    EXPECT_NE(dump.find("type       : Plaatmateriaal\n"), std::string::npos);
    // The thickness is printed in millimetres, 0.010 m as 10.00. Further points of the same
    // section factor leave the first columns blank.
    EXPECT_NE(dump.find("     10.00        100         20 0.10000000\n"
                        "                             500 0.15000000\n"),
              std::string::npos);
    // The user's database and the user's ini share one dump.
    ASSERT_EQ(KRSTL_Brand_V1_WriteIsoData2txt(ISO_SOORT_US_DAT, 1, lijst_), 1);
    // Passes the second material only. The dump is overwritten and not appended to, so the board
    // of the call before is gone.
    ASSERT_EQ(KRSTL_Brand_V1_WriteIsoData2txt(ISO_SOORT_US_INI, 1, lijst_ + 1), 1);
    const std::string us = krtest::ReadTextFile(Pad("usisogeg.tmp"));
    EXPECT_NE(us.find("Verf B"), std::string::npos);
    EXPECT_EQ(us.find("Plaat A"), std::string::npos);
    // A database of another version is dumped with its status.
    std::vector<uint8_t> b = Bytes("qnisogeg.dat");
    // Turns the text into "1.03". The status comes from the file on disk, although the materials
    // are passed in by the caller.
    b[3] = '3';
    SchrijfBytes("qnisogeg.dat", b);
    ASSERT_EQ(KRSTL_Brand_V1_WriteIsoData2txt(ISO_SOORT_QN_DAT, n_, lijst_), 1);
    EXPECT_NE(krtest::ReadTextFile(Pad("qnisogeg.tmp")).find("Versie: 1.03  Status: NIET OK (zou 1.02 moeten zijn)\n"),
              std::string::npos);
}

}  // namespace
