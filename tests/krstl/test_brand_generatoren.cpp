// The generators of the insulation databases, and the shipped sample databases they make.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "StlIsoWrappers.h"
#include "brand_test.h"

namespace fs = std::filesystem;

namespace {

using namespace brandtest;

// Header line of a version 2 source: nine critical temperatures in steps of 50, paired by position
// with the nine thickness fields of each row below it. It ends in a newline, so rows can be
// appended straight after it.
const char* kKop = "350\t400\t450\t500\t550\t600\t650\t700\t750\n";

// The generators read from the current folder: a folder of their own for each test.
class GeneratorTest : public BrandTest {
protected:
    // The order matters: the base set-up comes first because the paths are built on home_, the
    // folders must exist before the change into bron_, and the old folder has to be noted before
    // it is left. From then on, relative names such as v1/Insulation.txt resolve inside bron_.
    void SetUp() override {
        BrandTest::SetUp();
        bron_ = home_.Root() + "/bron/";
        doel_ = home_.Root() + "/doel/";
        fs::create_directories(bron_ + "v1/tno_inp");
        fs::create_directories(doel_);
        oud_ = fs::current_path();
        fs::current_path(bron_);
        // Both folder arguments are doel_, so the standard database and the user's database land
        // side by side, apart from the sources.
        KRSTL_Brand_V1_InitIsoData(doel_.c_str(), doel_.c_str(), "1.02");
        KRSTL_Brand_V2_ResetIsoData((doel_ + "qnisogeg_v2.dat").c_str(), "", "");
    }
    void TearDown() override {
        // The working folder belongs to the whole process, so without this step later tests would
        // resolve their relative paths in this test's folder.
        fs::current_path(oud_);
        BrandTest::TearDown();
    }
    // Writing a name again replaces its content, which the tests use to go from a valid source to
    // a bad one. A subfolder in the name must already exist; set-up makes v1 and v1/tno_inp.
    void Schrijf(const std::string& naam, const std::string& tekst) { krtest::WriteTextFile(bron_ + naam, tekst); }

    // The materials of a database file, freed by the fixture's check if left.
    std::vector<std::string> Namen(int32_t versie, int32_t soort) {
        // A failed read and an empty database both give an empty list here, so an empty result
        // alone does not show that the file could be read. The names are copied into strings
        // before the array is freed.
        int32_t n = 0;
        STR_ISOGEGEVENS_V1_en_V2* l = nullptr;
        std::vector<std::string> namen;
        if (KRSTL_Brand_ReadIsoData(versie, soort, &n, &l))
            for (int i = 0; i < n; ++i) namen.push_back(l[i].naam);
        KRSTL_Brand_FreeIsoDataArray(&n, &l);
        return namen;
    }

    // Both end in a slash, because file names are appended to them directly.
    std::string bron_, doel_;
    fs::path oud_;
};

TEST_F(GeneratorTest, Version1TablesInTheOrderOfFirstAppearance) {
    // The leading number links a material to its rows in InsulationData.txt. The line that starts
    // with x has no such number and yields no material, so two remain.
    Schrijf("v1/Insulation.txt", "! comment\n7,Plaat,2030,2,800,1200\nx,skipped,2030,2,1,1\n8,Spuit,2030,9,300,1100\n");
    // Fields: material number, temperature, thickness in m, section factor, lambda. For material 7
    // the tree becomes 0.02 m with factor 200 (20 gives 0.10, 500 gives 0.30) and factor 100 (20
    // gives 0.40), then 0.01 m with factor 100. The fourth row repeats the key 20, 0.02, 200 of
    // the first, so its 0.99 is not stored.
    Schrijf("v1/InsulationData.txt",
            "7,20,0.02,200,0.10\n7,20,0.01,100,0.20\n7,500,0.02,200,0.30\n7,20,0.02,200,0.99\n7,20,0.02,100,0.40\n"
            "8,20,0.03,150,0.5\n");
    ASSERT_EQ(KRSTL_Brand_V1_CreateIsoFiles(), 1);  // no .inp files: an empty user's database
    int32_t n = 0;
    STR_ISOGEGEVENS_V1_en_V2* l = nullptr;
    ASSERT_EQ(KRSTL_Brand_V1_ReadIsoData(ISO_SOORT_QN_DAT, &n, &l), 1);
    ASSERT_EQ(n, 2);
    const STR_ISOGEGEVENS_V1_en_V2& p = l[0];
    EXPECT_STREQ(p.naam, "Plaat");
    EXPECT_EQ(p.standaard, 1);
    ASSERT_EQ(p.v1.nDikte, 2);
    EXPECT_DOUBLE_EQ(p.v1.Dikte[0].dDikte_m, 0.02);  // not sorted
    ASSERT_EQ(p.v1.Dikte[0].nPFactor, 2);
    EXPECT_DOUBLE_EQ(p.v1.Dikte[0].PFactor[1].P, 100);
    ASSERT_EQ(p.v1.Dikte[0].PFactor[0].nLambdaEf, 2);
    EXPECT_DOUBLE_EQ(p.v1.Dikte[0].PFactor[0].LambdaEf[0].lambda_ef, 0.10);  // the repeat is dropped
    EXPECT_EQ(l[1].eBeklType, BRAND_BEKLEDING_NVT);  // kind 9
    KRSTL_Brand_V1_FreeIsoDataArray(&n, &l);
    EXPECT_TRUE(fs::exists(doel_ + "qnisogeg.tmp"));
    EXPECT_TRUE(Namen(1, ISO_SOORT_US_DAT).empty());
}

TEST_F(GeneratorTest, Version1CapacityOfFiftyMaterials) {
    std::string lijst;
    // Exactly 50 materials must still load, and one more must fail the whole run rather than drop
    // the last. Only material 1 gets a data row, so materials without data do not make loading
    // fail.
    for (int i = 1; i <= 50; ++i) lijst += std::to_string(i) + ",M" + std::to_string(i) + ",2030,1,300,1200\n";
    Schrijf("v1/Insulation.txt", lijst);
    Schrijf("v1/InsulationData.txt", "1,20,0.02,100,0.1\n");
    EXPECT_EQ(KRSTL_Brand_V1_LoadIsoData(ISO_SOORT_QN_DAT), 1);
    Schrijf("v1/Insulation.txt", lijst + "51,M51,2030,1,300,1200\n");
    EXPECT_EQ(KRSTL_Brand_V1_CreateIsoFiles(), 0);
    EXPECT_EQ(Foutmeldingen("hoger dan de capaciteit (50)"), 1);
    EXPECT_FALSE(fs::exists(doel_ + "qnisogeg.dat"));
    // A name longer than its field is refused, not cut.
    Schrijf("v1/Insulation.txt", "1," + std::string(80, 'n') + ",2030,1,300,1200\n");
    // Eighty characters is the shortest name that no longer fits: the field holds 79 and the
    // terminating zero.
    EXPECT_EQ(KRSTL_Brand_V1_LoadIsoData(ISO_SOORT_QN_DAT), 0);
    EXPECT_EQ(Foutmeldingen("langer dan 79 tekens"), 1);
    // A missing source file.
    fs::remove(bron_ + "v1/Insulation.txt");
    // A missing source is reported on standard output, not in a message box, so the output has to
    // be captured. The text shows the path with a backslash, although the test writes the file
    // with a forward slash.
    testing::internal::CaptureStdout();
    EXPECT_EQ(KRSTL_Brand_V1_LoadIsoData(ISO_SOORT_QN_DAT), 0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("file : v1\\Insulation.txt not opened !"),
              std::string::npos);
}

TEST_F(GeneratorTest, InpFilesOfTheUsersMaterials) {
    // Builds one material file. The kind goes into the name as well as into mat_soort, so a
    // material read back tells which file it came from. The data columns are temperature,
    // thickness, section factor and lambda, without a material number.
    const auto inp = [](int soort, const std::string& data) {
        return "! comment\nmat_naam                Verf " + std::to_string(soort) +
               "\nmat_vervaldatum         2031\nmat_soort       " + std::to_string(soort) +
               "\nmat_rho                 1300\nmat_cp                  1000\n"
               "krit_temp       dikte           prof_fakt       labda_ef\n" + data;
    };
    // One run makes both databases, so the standard sources must be valid too, even though this
    // test looks at the user's materials.
    Schrijf("v1/Insulation.txt", "1,M,2030,1,300,1200\n");
    Schrijf("v1/InsulationData.txt", "1,20,0.02,100,0.1\n");
    Schrijf("v1/tno_inp/a.inp", inp(196, "  20.0 0.001 100.0 0.010\n 500.0 0.001 100.0 0.020\n"));
    Schrijf("v1/tno_inp/b.inp", inp(193, "  20.0 0.010 100.0 0.100\n"));
    // The first data line is good and the second is not. The material is still stored with the one
    // lambda read before the bad line.
    Schrijf("v1/tno_inp/c.inp", inp(1, "  20.0 0.010 100.0 0.100\n  xx\n 400.0 0.010 100.0 geen\n"));
    Schrijf("v1/tno_inp/d.inp", inp(5, "  20.0 0.010 100.0 0.100\n"));
    ASSERT_EQ(KRSTL_Brand_V1_CreateIsoFiles(), 1);
    int32_t n = 0;
    STR_ISOGEGEVENS_V1_en_V2* l = nullptr;
    ASSERT_EQ(KRSTL_Brand_V1_ReadIsoData(ISO_SOORT_US_DAT, &n, &l), 1);
    // The bad data line of c.inp ends the run after it: d.inp is not read.
    ASSERT_EQ(n, 3);
    EXPECT_STREQ(l[0].naam, "Verf 196");
    EXPECT_EQ(l[0].eBeklType, BRAND_BEKLEDING_VERF);
    EXPECT_EQ(l[1].eBeklType, BRAND_BEKLEDING_PLAAT);
    EXPECT_EQ(l[2].eBeklType, BRAND_BEKLEDING_SPUIT);
    EXPECT_EQ(l[0].standaard, 0);
    EXPECT_STREQ(l[0].v1.geldigtot, "2031");
    EXPECT_DOUBLE_EQ(l[0].v1.rho, 1300);
    ASSERT_EQ(l[0].v1.Dikte[0].PFactor[0].nLambdaEf, 2);
    EXPECT_NEAR(l[0].v1.Dikte[0].PFactor[0].LambdaEf[1].lambda_ef, 0.02, 1e-7);
    EXPECT_EQ(l[2].v1.Dikte[0].PFactor[0].nLambdaEf, 1);
    KRSTL_Brand_V1_FreeIsoDataArray(&n, &l);
    EXPECT_FALSE(fs::exists(bron_ + "v1/tno_inp/a.err"));
    // The error file appears beside the source it concerns; a.inp, which read cleanly, gets none.
    EXPECT_TRUE(fs::exists(bron_ + "v1/tno_inp/c.err"));
    Schrijf("v1/tno_inp/d.inp", inp(5, "  20.0 0.010 100.0 0.100\n"));
    // With the bad file gone the run reaches d.inp. The count is three again, but the third
    // material is now the one of kind 5.
    fs::remove(bron_ + "v1/tno_inp/c.inp");
    ASSERT_EQ(KRSTL_Brand_V1_CreateIsoFiles(), 1);
    ASSERT_EQ(KRSTL_Brand_V1_ReadIsoData(ISO_SOORT_US_DAT, &n, &l), 1);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(l[2].eBeklType, BRAND_BEKLEDING_NVT);  // mat_soort 5
    KRSTL_Brand_V1_FreeIsoDataArray(&n, &l);
}

TEST_F(GeneratorTest, Version2RowsBecomeTheTreesOfTheirShapeAndKind) {
    // The keys are material names as they stand in the rows, not file names. The second section
    // gives the thickness unit, so 1500 in a row means 1.5 mm.
    Schrijf("InsulationTypes_V2.ini",
            "[InsulationTypes]\nVerf X=paint\n[InsulationThicknesses]\nVerf X=Micro-m\n");
    // The generator is given no file name and finds this text file in the current folder. A full
    // row has 17 fields: name, section factor, required time, column or beam, shape, nine
    // thicknesses and three more. The second row mixes bars with tabs, and both separate fields.
    // The row with "geen" as section factor and the one that breaks off after eight fields are
    // skipped without failing the run.
    Schrijf("verf_x.txt", std::string("! comment\n") + kKop +
                              "Verf X\t100\t30\tkolom\tI-vormig profiel\t1500\t1400\t1300\t1200\t1100\t1000\t900\t800\t700\t1\tEN\tx\n"
                              "Verf X|200|30|ligger\tI-vormig profiel\t2000\t1900\t1800\t1700\t1600\t1500\t1400\t1300\t1200\t1\tEN\tx\n"
                              "Verf X\t100\t30\tkolom\tI-vormig profiel\t1600\t1300\t\t1200\t1100\t1000\t900\t800\t700\t1\tEN\tx\n"
                              "Verf X\t100\t30\tkolom\tvierkant\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\tEN\tx\n"
                              "Verf X\tgeen\t30\tkolom\tronde buis\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\tEN\tx\n"
                              "Verf X\t100\t60\tkolom\tronde buis\t1\t1\t1\n"
                              "Verf X\t150\t30\tkolom\trechthoekige buis\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\tEN\tx\textra\n");
    ASSERT_EQ(KRSTL_Brand_V2_CreateIsoFiles(), 1);
    int32_t n = 0;
    STR_ISOGEGEVENS_V1_en_V2* l = nullptr;
    char versie[10];
    ASSERT_EQ(KRSTL_Brand_V2_ReadIsoData(ISO_SOORT_QN_DAT, 0, &n, &l, versie, sizeof versie), 1);
    ASSERT_EQ(n, 1);
    const STR_ISOGEGEVENS_V1_en_V2& v = l[0];
    EXPECT_STREQ(v.naam, "Verf X");
    EXPECT_EQ(v.eBeklType, BRAND_BEKLEDING_VERF);
    EXPECT_EQ(v.eBrandVersie, BRAND_VERSIE_V2);
    EXPECT_EQ(v.standaard, 1);
    // Columns: the two rows of one section factor merged, keeping the larger thickness; the
    // micro-metres in mm; an empty field is 0.
    ASSERT_EQ(v.v2[0][0].nProfFactor, 1);
    // Rows one and three share factor 100 and 30 minutes and are merged per temperature: 1500 and
    // 1600 give 1.6 mm, 1400 and 1300 give 1.4 mm, 1300 and an empty field give 1.3 mm. The first
    // index of v2 is the shape, the second is 0 for columns and 1 for beams.
    const STR_ISOTIJD_V2& t = v.v2[0][0].pArrProfFactor[0].pArrTijd[0];
    ASSERT_EQ(t.nKritTemp, 9);
    EXPECT_NEAR(t.pArrKritTemp[0].dMinDikte_mm, 1.6, 1e-6);
    EXPECT_NEAR(t.pArrKritTemp[1].dMinDikte_mm, 1.4, 1e-6);
    EXPECT_NEAR(t.pArrKritTemp[2].dMinDikte_mm, 1.3, 1e-6);
    EXPECT_DOUBLE_EQ(t.pArrKritTemp[8].dKritTemp, 750.0);
    ASSERT_EQ(v.v2[0][1].nProfFactor, 1);  // beams
    EXPECT_NEAR(v.v2[0][1].pArrProfFactor[0].pArrTijd[0].pArrKritTemp[0].dMinDikte_mm, 2.0, 1e-6);
    EXPECT_EQ(v.v2[2][0].nProfFactor, 0);  // the round tube rows were skipped
    EXPECT_EQ(v.v2[1][0].nProfFactor, 1);  // a row with more fields keeps the first 17
    EXPECT_DOUBLE_EQ(v.min.dProfielFactor, 100.0);
    // The limits span the trees together: 200 comes from the beam row, while the columns reach no
    // further than 150.
    EXPECT_DOUBLE_EQ(v.max.dProfielFactor, 200.0);
    KRSTL_Brand_V2_FreeIsoDataArray(&n, &l);
    EXPECT_TRUE(fs::exists(doel_ + "qnisogeg_v2.tmp"));
}

TEST_F(GeneratorTest, Version2RowCapacityAndFailures) {
    std::string rijen = kKop;
    // The section factors run from 10 to 1510 without a repeat, so no two rows can merge and the
    // count is one above the capacity.
    for (int i = 0; i < 1501; ++i)
        rijen += "M\t" + std::to_string(10 + i) + "\t30\tkolom\tI-vormig profiel\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\tE\tx\n";
    Schrijf("m.txt", rijen);
    EXPECT_EQ(KRSTL_Brand_V2_CreateIsoFiles(), 0);
    EXPECT_EQ(Foutmeldingen("hoger dan de capaciteit (1500)"), 1);
    EXPECT_FALSE(fs::exists(doel_ + "qnisogeg_v2.dat"));
    testing::internal::CaptureStdout();
    EXPECT_EQ(KRSTL_Brand_V2_LoadIsoData("geen.txt"), 0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("file : geen.txt not opened !"), std::string::npos);
    EXPECT_EQ(KRSTL_Brand_V2_LoadStandardIsoDataInp(), 0);
}

TEST_F(GeneratorTest, ANonFiniteOrTooLargeNumberFailsTheSourceNamingItsLine) {
    // nan, inf and 1e39 (above the float range, 3.4e38, the database stores) in a number field.
    const std::string rij = "M\t100\t30\tkolom\tI-vormig profiel\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\tE\tx\n";
    // Makes a valid 17-field row with one field replaced. Index 1 is the section factor, 2 the
    // required time, 5 to 13 the thicknesses and 14 the number after them.
    const auto met = [&](size_t veld, const char* waarde) {
        std::vector<std::string> v = {"M", "100", "30", "kolom", "I-vormig profiel", "1", "1", "1", "1",
                                      "1", "1", "1", "1", "1", "1", "E", "x"};
        v[veld] = waarde;
        std::string r;
        for (size_t i = 0; i < v.size(); ++i) r += (i ? "\t" : "") + v[i];
        return r + "\n";
    };
    struct Geval {
        int versie;
        const char* bestand;
        std::string inhoud;
        const char* melding;
    };
    // The line in the message counts comment and header lines too: in the first case the comment
    // is 1, the temperatures 2 and the bad row 3. The trailing "van " in the expected text keeps
    // "Regel 3" from also matching a number such as 30.
    const Geval gevallen[] = {
        {2, "m.txt", std::string("! c\n") + kKop + met(1, "nan"), "Regel 3 van "},     // section factor
        {2, "m.txt", kKop + rij + met(2, "inf"), "Regel 3 van "},                      // required time
        {2, "m.txt", kKop + met(7, "1e39"), "Regel 2 van "},                           // a thickness
        {2, "m.txt", kKop + met(14, "-Infinity"), "Regel 2 van "},
        {2, "m.txt", "350\tnan\t450\n" + rij, "Regel 1 van "},                         // a temperature
        {1, "v1/Insulation.txt", "7,Plaat,2030,2,800,1e39\n", "Regel 1 van "},
        {1, "v1/InsulationData.txt", "7,20,0.02,200,0.10\n7,nan,0.02,200,0.10\n", "Regel 2 van "},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.inhoud);
        // The boxes are counted per case, so those of the previous case must be cleared first.
        win32::ClearRecordedMessageBoxes();
        if (g.versie == 1) {
            // Both version 1 sources start out valid and the case then overwrites one of them, so
            // the failure can come from that file alone.
            Schrijf("v1/Insulation.txt", "7,Plaat,2030,2,800,1200\n");
            Schrijf("v1/InsulationData.txt", "7,20,0.02,200,0.10\n");
        }
        Schrijf(g.bestand, g.inhoud);
        EXPECT_EQ(g.versie == 1 ? KRSTL_Brand_V1_CreateIsoFiles() : KRSTL_Brand_V2_CreateIsoFiles(), 0);
        EXPECT_EQ(Foutmeldingen(g.melding), 1);
        EXPECT_EQ(Foutmeldingen("is geen eindig getal"), 1);
        fs::remove(bron_ + g.bestand);
    }
}

// The shipped databases are what the generators make from the shipped sample sources. With
// KR_ISOLATIE_SCHRIJF set the made files replace the shipped ones.
TEST_F(GeneratorTest, ShippedSampleDatabasesComeFromTheirSources) {
    const std::string data = krlib::ResourceRoot() + "/data/isolatie/";
    // The copy merges into the folders set-up already made and brings the subfolders along, so the
    // generators find the sample sources under the relative names they expect.
    fs::copy(data + "bron", bron_, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    ASSERT_EQ(KRSTL_Brand_V1_CreateIsoFiles(), 1);
    ASSERT_EQ(KRSTL_Brand_V2_CreateIsoFiles(), 1);
    // Being set is what counts: an empty value or 0 also switches writing on.
    const bool schrijf = std::getenv("KR_ISOLATIE_SCHRIJF") != nullptr;
    for (const char* naam : {"qnisogeg.dat", "usisogeg.dat", "qnisogeg_v2.dat"}) {
        SCOPED_TRACE(naam);
        // The copy comes before the comparison, so in writing mode the two files are equal by
        // construction. In a normal run the shipped files stay untouched, and any change in the
        // generated text, even in its layout, fails the test until they are written anew.
        if (schrijf) fs::copy_file(doel_ + naam, data + naam, fs::copy_options::overwrite_existing);
        EXPECT_EQ(krtest::ReadTextFile(doel_ + naam), krtest::ReadTextFile(data + naam));
    }
    // Equal files could both be empty or unreadable. Reading the made databases back and counting
    // their materials rules that out, also in writing mode, where the comparison proves nothing.
    EXPECT_EQ(Namen(1, ISO_SOORT_QN_DAT).size(), 5u);
    EXPECT_EQ(Namen(1, ISO_SOORT_US_DAT).size(), 2u);
    EXPECT_EQ(Namen(2, ISO_SOORT_QN_DAT).size(), 3u);
    EXPECT_TRUE(Boxes().empty());
}

}  // namespace
