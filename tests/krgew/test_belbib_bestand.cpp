// The load library file: reading, duplicates, writing (also when it fails) and the shipped
// library of build-ups.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "BelBiebApp.h"
#include "Bibliotheek.h"
#include "QnFolders.h"
#include "QnTextFile.h"
#include "krtest.h"
#include "plat_krlib_alginst.h"

namespace fs = std::filesystem;

namespace {

// Binary, so that the comparisons see the line ends as they are on disk. A file that cannot be
// opened gives an empty text and no error; a test that depends on the file has to check for that.
std::string Lees(const std::string& pad) {
    std::ifstream f(pad, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Replaces what the file held. The stream closes on return, so a read straight after it finds the
// whole text.
void Schrijf(const std::string& pad, const std::string& inhoud) {
    std::ofstream f(pad, std::ios::binary);
    f << inhoud;
}

// Gives a test its own folder and a library object of its own, apart from the one in the
// application state. Nothing is read in SetUp: the file does not exist until a test writes it.
class BelBibBestand : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        BelBiebApp_Reset();
        // The test name in the path keeps tests of one run out of each other's folder.
        map_ = fs::temp_directory_path() / ("belbib_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(map_);
        pad_ = (map_ / "KrBelBib.dat").string();
    }
    void TearDown() override {
        // With an error code remove_all reports a failure instead of throwing, so the rest of the
        // clean-up still runs.
        std::error_code ec;
        fs::remove_all(map_, ec);
        BelBiebApp_Reset();
        krtest::Test::TearDown();
    }
    // Writes the text and reads it into the same library object. The path has to be set before the
    // read. Reading replaces the earlier contents: the table tests call this once per case and
    // expect the counts of that case alone.
    CBibliotheek& LeesInhoud(const std::string& inhoud) {
        Schrijf(pad_, inhoud);
        bieb_.SetPad(pad_.c_str());
        bieb_.LeesBestand();
        return bieb_;
    }
    int AantalMaterialen() {
        int n = 0;
        for (int g = 0; g < bieb_.GetAantalBasisMateriaalGroepen(); ++g)
            n += bieb_.GetBasisMateriaalGroep(g).GetAantalMaterialen();
        return n;
    }

    fs::path map_;
    std::string pad_;
    CBibliotheek bieb_;
};

// The limits lie at both ends of the fixed notation: 0.0001 is still written out and 0.00001 is
// not; 123456 just fits in six digits, while 1234567 is rounded to 1.23457e+06.
TEST(BelBibGetal, SixSignificantDigitsAndExponentOutsideTheFixedRange) {
    const struct {
        double waarde;
        const char* tekst;
    } gevallen[] = {{24.0, "24"}, {0.15, "0.15"}, {0.00001, "1e-05"}, {1234567.0, "1.23457e+06"}, {0.0001, "0.0001"},
                    {123456.0, "123456"}};
    for (const auto& g : gevallen) EXPECT_STREQ(QnTextFile_Getal(g.waarde), g.tekst) << g.waarde;
}

// A number counts only when it ends the name, so "a1b" gets a 2 appended. Leading zeros are lost,
// as "x007" becomes "x8", and the number may grow a digit, as "Q9" becomes "Q10".
TEST(BelBibNaam, IncrementNameRaisesTheTrailingNumberOrAppends2) {
    const struct {
        const char* in;
        const char* uit;
    } gevallen[] = {{"Q1", "Q2"}, {"Q9", "Q10"}, {"x007", "x8"}, {"G", "G2"}, {"a1b", "a1b2"}, {"", "2"}};
    for (const auto& g : gevallen) {
        CString naam(g.in);
        IncrementName(naam);
        EXPECT_STREQ(naam, g.uit) << g.in;
    }
}

// A material line holds the mark, group, description, density and usage. These inputs are odd but
// acceptable: none makes the library read-only or brings up a message. "24kN" passes because it
// begins with a number; a field that does not is damage, as a later test shows.
TEST_F(BelBibBestand, LinesAreReadByTheirFirstField) {
    const struct {
        const char* inhoud;
        int materialen;
        int groepen;
        const char* omschrijving;  // of the first base material, when one was read
    } gevallen[] = {
        {"", 0, 0, nullptr},
        {"!Basismaterialen\r\n!kenmerk,groep\r\n!\r\n", 0, 0, nullptr},
        // a comment skips only its own line
        {"!Basismaterialen\r\n[kN/m3],beton,Beton,24,0\r\n", 1, 1, "Beton"},
        // an unknown first field is passed over by itself; a bare LF ends a line too
        {"xx,[kN/m3],Hout, Naaldhout ,4.2,0\n", 1, 1, "Naaldhout"},
        // a comma inside a text was written as '_' and stays '_'
        {"[kN/m3],B,Beton_gewapend,25,0\r\n", 1, 1, "Beton_gewapend"},
        // a number is read from the start of its field
        {"[kN/m3],B,Beton,24kN,0\r\n", 1, 1, "Beton"},
    };
    for (const auto& g : gevallen) {
        LeesInhoud(g.inhoud);
        EXPECT_EQ(AantalMaterialen(), g.materialen) << g.inhoud;
        EXPECT_EQ(bieb_.GetAantalBasisMateriaalGroepen(), g.groepen) << g.inhoud;
        // The cases without a material have no group 0 to look into.
        if (g.omschrijving) {
            EXPECT_STREQ(bieb_.GetBasisMateriaalGroep(0).GetMateriaal(0).m_strOmschrijving, g.omschrijving);
        }
        EXPECT_FALSE(bieb_.IsAlleenLezen()) << g.inhoud;
    }
    // Checked once after the loop, because the boxes of the cases add up.
    EXPECT_TRUE(Boxes().empty());
}

// A "->" line opens a collection of parts, and the next [kN/m1] line takes them. A [kN/m2] line
// outside such a collection is a loose part and goes to the part groups instead, as Dekvloer does
// in the first line.
TEST_F(BelBibBestand, LoadsTakeThePartsAfterTheirStartLine) {
    LeesInhoud(
        "[kN/m2],afwerking,Dekvloer,1.15,3\r\n"
        "[kN/m1],vloeren,Zonder start,2,7,5\r\n"
        "->\r\n"
        "[kN/m2],x,Beton 200,5,0,BETON,Beton gewapend,25,0.2\r\n"
        "[kN/m2],x,Dekvloer,1.15,0\r\n"
        "[kN/m1],vloeren,Betonvloer,6.15,9,22\r\n"
        "->\r\n"
        "[kN/m2],x,Verloren,1,0\r\n");
    ASSERT_EQ(bieb_.GetAantalOnderdeelGroepen(), 1);
    // Written in small letters in the file: group names are put into capitals on reading.
    EXPECT_STREQ(bieb_.GetOnderdeelGroep(0).m_strNaam, "AFWERKING");
    // A loose part keeps the usage from the file, unlike the composed load further down.
    EXPECT_EQ(bieb_.GetOnderdeelGroep(0).GetDeel(0).m_nGebruikt, 3);
    ASSERT_EQ(bieb_.GetAantalGroepen(), 1);
    CBelastingGroep& g = bieb_.GetGroep(0);
    EXPECT_STREQ(g.m_strNaam, "VLOEREN");
    ASSERT_EQ(g.GetAantal(), 2);
    EXPECT_EQ(g.GetLast(0).GetAantalDelen(), 0);  // no start line: no parts
    CBelasting& b = g.GetLast(1);
    // The picture number is the last field of a load line, after the usage 9.
    EXPECT_EQ(b.m_nAfbeelding, 22);
    EXPECT_FLOAT_EQ(b.m_fTotaal, 6.15f);
    EXPECT_EQ(b.m_nGebruikt, 0);  // the usage read is not kept
    ASSERT_EQ(b.GetAantalDelen(), 2);
    // The four fields after the usage are the base material's group, name and density, and the
    // thickness. The second part stops at the usage, so its material stays empty.
    EXPECT_STREQ(b.GetDeel(0).m_strBasisMateriaalGroep, "BETON");
    EXPECT_FLOAT_EQ(b.GetDeel(0).m_fDikte, 0.2f);
    EXPECT_STREQ(b.GetDeel(1).m_strBasisMateriaal, "");
    // the parts after the last start line had no load line: dropped, nothing reported
    EXPECT_FALSE(bieb_.IsAlleenLezen());
}

TEST_F(BelBibBestand, LaterDuplicatesAreRemovedWithinTheDensityTolerance) {
    LeesInhoud(
        "[kN/m3],B,Beton,24,0\r\n"
        "[kN/m3],B,Beton,24.000005,0\r\n"  // |24.000005 - 24| < 1e-5: duplicate
        "[kN/m3],B,Beton,24.0001,0\r\n"    // not a duplicate
        "[kN/m3],B,Beton,24,1\r\n"         // other usage: not a duplicate
        "[kN/m3],,Zonder groep,10,0\r\n"   // empty group: an entry like any other, kept
        "[kN/m2],D,Laag,1.5,0\r\n"
        "[kN/m2],D,Laag,1.500001,0\r\n");
    // Reading keeps duplicates; this separate call removes them. The two are the second Beton and
    // the second Laag.
    EXPECT_EQ(bieb_.VerwijderDubbele(), 2);
    ASSERT_EQ(bieb_.GetAantalBasisMateriaalGroepen(), 2);
    CBasisMateriaalGroep& b = bieb_.GetBasisMateriaalGroep(0);
    // What stays is 24, 24.0001 and the 24 with usage 1.
    ASSERT_EQ(b.GetAantalMaterialen(), 3);
    EXPECT_FLOAT_EQ(b.GetMateriaal(0).m_fVolumeGewicht, 24.0f);  // the earlier one stays
    EXPECT_FLOAT_EQ(b.GetMateriaal(1).m_fVolumeGewicht, 24.0001f);
    ASSERT_EQ(bieb_.GetBasisMateriaalGroep(1).GetAantalMaterialen(), 1);
    EXPECT_STREQ(bieb_.GetBasisMateriaalGroep(1).GetMateriaal(0).m_strOmschrijving, "Zonder groep");
    // 1.500001 differs from 1.5 by 1e-6, so for a part's load too a small difference still counts
    // as equal.
    EXPECT_EQ(bieb_.GetOnderdeelGroep(0).GetAantalDelen(), 1);
}

TEST_F(BelBibBestand, WritingMakesTheFileWithoutQuestionAndKeepsLoadsWithoutParts) {
    bieb_.SetPad(pad_.c_str());
    const int m = bieb_.VoegBasisMateriaalGroepToe("HOUT");
    // The comma in the name would split the field in the file, so it is written as '_'. That
    // cannot be undone: reading gives "Naaldhout_ C24" back.
    CBasisMateriaal& hout = bieb_.GetBasisMateriaalGroep(m).GetMateriaal(
        bieb_.GetBasisMateriaalGroep(m).VoegMateriaalToe("Naaldhout, C24"));
    hout.m_fVolumeGewicht = 4.2;
    CBelastingGroep& g = bieb_.GetGroep(bieb_.VoegGroepToe("VLOEREN"));
    // A load without parts still gets its own start line. Without that line the file would not
    // show where its empty list of parts begins.
    g.VoegLastToe("Leeg", "", 21);
    CBelasting& b = g.GetLast(g.VoegLastToe("Vloer", "", 21));
    b.VoegDeelToe("Multiplex 18 mm", true);
    // Inside a load the part line carries the part's own group, not VLOEREN.
    b.GetDeel(0).m_strGroep = "CONSTRUCTIE";
    b.GetDeel(0).m_fBelasting = 0.09;
    b.m_fTotaal = 0.09f;
    // Assigning to the fields directly cannot mark the library as changed, so the test does it. A
    // successful save clears the mark.
    bieb_.SetGewijzigd(true);
    ASSERT_FALSE(fs::exists(pad_));
    EXPECT_TRUE(bieb_.SchrijfBestand());
    EXPECT_TRUE(Boxes().empty());
    EXPECT_FALSE(bieb_.IsGewijzigd());
    // The whole text is compared, so the section headings, their order, the CR LF line ends and
    // the number format are all fixed here. A part without a base material ends after its usage;
    // the four material fields are left out, not written empty.
    EXPECT_EQ(Lees(pad_),
              "!Basismaterialen\r\n!kenmerk,groep,omschrijving,kN/m3,gebruikt\r\n"
              "[kN/m3],HOUT,Naaldhout_ C24,4.2,0\r\n!\r\n!Onderdelen\r\n"
              "!kenmerk,groep,omschrijving,kN/m2,gebruikt,groep,basismateriaal,kN/m3,dikte\r\n!\r\n!Belastingen\r\n"
              "!kenmerk,groep,omschrijving,kN/m2,gebruikt,groep,basismateriaal,kN/m3,dikte\r\n"
              "->\r\n[kN/m1],VLOEREN,Leeg,0,0,21\r\n"
              "->\r\n[kN/m2],CONSTRUCTIE,Multiplex 18 mm,0.09,0\r\n[kN/m1],VLOEREN,Vloer,0.09,0,21\r\n");
    // Saving goes through this temporary file next to the library, and none may stay behind after
    // success.
    EXPECT_FALSE(fs::exists(pad_ + ".tmp"));
}

// Entries a save once lost or emptied: a composed load without parts, a base material with an
// empty group, a part whose material has no group, and a value with seven digits. Written and
// read again, each is there with what it was read with.
TEST_F(BelBibBestand, EveryEntryReadsBackAfterASave) {
    const std::string inhoud =
        "[kN/m3],,Zonder groep,9.058875,0\r\n"
        "[kN/m2],D,Laag,1.5,0,,Gips,9.058875,0.012\r\n"
        "->\r\n[kN/m1],VLOEREN,Zonder delen,2.5,0,7\r\n";
    LeesInhoud(inhoud);
    bieb_.SetGewijzigd(true);
    ASSERT_TRUE(bieb_.SchrijfBestand());
    const std::string geschreven = Lees(pad_);
    // Searched line by line because the written file also has heading lines, which the input
    // lacks.
    for (const char* regel : {"[kN/m3],,Zonder groep,9.058875,0\r\n", "[kN/m2],D,Laag,1.5,0,,Gips,9.058875,0.012\r\n",
                              "->\r\n[kN/m1],VLOEREN,Zonder delen,2.5,0,7\r\n"})
        EXPECT_NE(geschreven.find(regel), std::string::npos) << regel << " in\n" << geschreven;
    LeesInhoud(geschreven);
    ASSERT_EQ(bieb_.GetAantalBasisMateriaalGroepen(), 1);
    ASSERT_EQ(bieb_.GetBasisMateriaalGroep(0).GetAantalMaterialen(), 1);
    // Exact equality on purpose. In six significant digits 9.058875 would keep five decimals and
    // come back about 5e-6 off.
    EXPECT_EQ(bieb_.GetBasisMateriaalGroep(0).GetMateriaal(0).m_fVolumeGewicht, 9.058875f);
    const CDeelLast& d = bieb_.GetOnderdeelGroep(0).GetDeel(0);
    EXPECT_STREQ(d.m_strBasisMateriaal, "Gips");
    EXPECT_EQ(d.m_fDikte, 0.012f);
    CBelastingGroep& g = bieb_.GetGroep(bieb_.ZoekGroep("VLOEREN"));
    ASSERT_EQ(g.GetAantal(), 1);
    EXPECT_EQ(g.GetLast(0).m_nAfbeelding, 7);
    // Reading the saved text again has not doubled an entry.
    EXPECT_EQ(bieb_.VerwijderDubbele(), 0);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(BelBibBestand, TheShippedLibraryReadsWritesAndReadsBackEqual) {
    // Without the environment variable the path is relative to the working directory of the test
    // run.
    const std::string bron = std::string(std::getenv("KR_RESOURCES") ? std::getenv("KR_RESOURCES") : "resources") + "/data/KrBelBib.dat";
    const std::string origineel = Lees(bron);
    // Lees gives an empty text for a missing file; stopping here keeps that from being taken for
    // an empty library.
    ASSERT_FALSE(origineel.empty());
    // The test works on a copy, so the save further down does not touch the shipped file.
    Schrijf(pad_, origineel);
    bieb_.SetPad(pad_.c_str());
    bieb_.LeesBestand();
    // This must be 0 for the comparison with the original as well: a removed entry would be absent
    // from the saved file.
    EXPECT_EQ(bieb_.VerwijderDubbele(), 0);
    EXPECT_GE(bieb_.GetAantalBasisMateriaalGroepen(), 5);
    EXPECT_GE(bieb_.GetAantalGroepen(), 3);
    // Plain reinforced concrete weighs 25 kN/m3 (EN 1991-1-1, Table A.1: 24 plus 1 for the steel).
    const int beton = bieb_.ZoekBasisMateriaalGroep("BETON");
    ASSERT_GE(beton, 0);
    // Index 1 relies on the order of the materials in the shipped file, just as the first floor
    // below does.
    EXPECT_FLOAT_EQ(bieb_.GetBasisMateriaalGroep(beton).GetMateriaal(1).m_fVolumeGewicht, 25.0f);
    // The first floor: 0.20 x 25 + 0.05 x 23 + 0.01 x 18 = 5 + 1.15 + 0.18 = 6.33 kN/m2.
    CBelastingGroep& vloeren = bieb_.GetGroep(bieb_.ZoekGroep("VLOEREN"));
    EXPECT_FLOAT_EQ(vloeren.GetLast(0).m_fTotaal, 6.33f);
    bieb_.SetGewijzigd(true);
    ASSERT_TRUE(bieb_.SchrijfBestand());
    // Equal byte for byte. Whoever edits the shipped library by hand must therefore keep the form
    // the writer gives it: same headings, section order, number format and line ends.
    EXPECT_EQ(Lees(pad_), origineel);
    // A fresh object, so that nothing from the first read can help the second.
    CBibliotheek opnieuw;
    opnieuw.SetPad(pad_.c_str());
    opnieuw.LeesBestand();
    EXPECT_EQ(opnieuw.GetAantalGroepen(), bieb_.GetAantalGroepen());
    EXPECT_EQ(opnieuw.GetAantalOnderdeelGroepen(), bieb_.GetAantalOnderdeelGroepen());
    EXPECT_TRUE(Boxes().empty());
}

// A damaged copy keeps what came before the damage, is reported, and is never written back.
TEST_F(BelBibBestand, ADamagedFileIsReportedAndNotWrittenBack) {
    const struct {
        const char* naam;
        const char* staart;
        int regel;
    } gevallen[] = {
        {"line cut in half", "[kN/m3],B,Beton gew", 3},
        {"number that is none", "[kN/m3],B,Beton,zwaar,0\r\n", 3},
        {"count beyond an int", "[kN/m1],V,Vloer,1,0,99999999999\r\n", 3},
        {"total beyond single precision", "[kN/m1],V,Vloer,1e39,0,21\r\n", 3},
        {"part load beyond single precision", "[kN/m2],V,Laag,4e49,0\r\n", 3},
        {"density beyond single precision", "[kN/m3],B,Lood,-1e39,0\r\n", 3},
        {"field beyond its buffer", "[kN/m3],B,", 3},
    };
    for (const auto& g : gevallen) {
        std::string staart = g.staart;
        // The long field is made here rather than in the table: 1100 characters are more than the
        // reader takes for one field.
        if (std::string(g.naam) == "field beyond its buffer") staart += std::string(1100, 'x') + ",24,0\r\n";
        const std::string inhoud = "[kN/m3],B,Hout,4.2,0\r\n[kN/m3],B,Staal,78.5,0\r\n" + staart;
        // Cleared per case, because exactly one report is expected for each file.
        win32::ClearRecordedMessageBoxes();
        LeesInhoud(inhoud);
        EXPECT_EQ(AantalMaterialen(), 2) << g.naam;
        EXPECT_TRUE(bieb_.IsAlleenLezen()) << g.naam;
        ASSERT_EQ(Boxes().size(), 1u) << g.naam;
        EXPECT_NE(Boxes()[0].text.find("regel " + std::to_string(g.regel)), std::string::npos) << Boxes()[0].text;
        bieb_.SetGewijzigd(true);
        // Read-only refuses the save even though the library is marked as changed. Writing would
        // replace the damaged file by the two entries that were read and lose the remainder. The
        // mark stays set, since nothing was saved.
        EXPECT_FALSE(bieb_.SchrijfBestand()) << g.naam;
        EXPECT_EQ(Lees(pad_), inhoud) << g.naam;
        EXPECT_TRUE(bieb_.IsGewijzigd()) << g.naam;
    }
}

TEST_F(BelBibBestand, AFailedSaveLeavesTheOldFileWhole) {
    const std::string inhoud = "[kN/m3],B,Hout,4.2,0\r\n";
    LeesInhoud(inhoud);
    // A folder with the name of the temporary file makes opening it fail, before the library file
    // itself is touched.
    fs::create_directory(pad_ + ".tmp");  // the temporary file cannot be made
    bieb_.SetGewijzigd(true);
    EXPECT_FALSE(bieb_.SchrijfBestand());
    EXPECT_EQ(Lees(pad_), inhoud);
    // Still marked as changed, so the entries are not taken for saved.
    EXPECT_TRUE(bieb_.IsGewijzigd());
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].text.find("kan niet worden geopend"), std::string::npos) << Boxes()[0].text;
    EXPECT_EQ(Boxes()[0].text.find("Seek failed"), std::string::npos);
}

TEST_F(BelBibBestand, TranslationLowersTheTextButKeepsKNm) {
    // The setting is stored in a program file inside the test folder and has to be in place before
    // the read, since the texts are converted while reading.
    krlib::SetProgramXmlFile((map_ / "programma.xml").string());
    iSetAlgInstStr("Init", "TranslateLoadsLibrary", 1);
    LeesInhoud("[kN/m3],Beton,Beton GEWAPEND 25 KN/M3,25,0\r\n");
    ASSERT_EQ(AantalMaterialen(), 1);
    // Lowering applies to the description; the group name is in capitals as without translation.
    // In the description "KN/M3" ends as "kN/m3", not "kn/m3".
    EXPECT_STREQ(bieb_.GetBasisMateriaalGroep(0).m_strNaam, "BETON");
    EXPECT_STREQ(bieb_.GetBasisMateriaalGroep(0).GetMateriaal(0).m_strOmschrijving, "beton gewapend 25 kN/m3");
    // The path is library-wide state and points into a folder that TearDown removes, so it is put
    // back for the tests that follow.
    krlib::SetProgramXmlFile("");
}

}  // namespace

namespace {

// Runs the two outer calls on the library of the application state: start-up reads the file, drops
// the duplicate and reports it, and the question at the end writes the result.
TEST_F(BelBibBestand, StartUpRemovesDuplicatesAndAskSaveWritesTheLibrary) {
    // This is the program's own library folder, not the fixture's, so TearDown does not clear it
    // and the test removes its file at the end.
    const std::string map = win32::HostPath(QN_GetBibliotheekDirBelasting());
    fs::create_directories(map);
    const std::string pad = (fs::path(map) / "KrBelBib.dat").string();
    Schrijf(pad, "[kN/m3],B,Beton,24,0\r\n[kN/m3],B,Beton,24,0\r\n");
    EXPECT_EQ(KRGEW_InitBelastingBieb(nullptr, nullptr, KRLIB_GetTxtLib(), "N", ""), 1);
    CBibliotheek& bieb = BelBiebApp().m_bibliotheek;
    // Removing a duplicate counts as a change; the save below has something to write because of
    // it.
    EXPECT_TRUE(bieb.IsGewijzigd());
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].text.find("1 dubbele"), std::string::npos) << Boxes()[0].text;
    // The answer has to be ready before the call that asks the question.
    AnswerBoxes({IDYES});
    EXPECT_EQ(KRGEW_AskSaveBelBib(), 1);
    EXPECT_FALSE(bieb.IsGewijzigd());
    // This text would appear only if one material line directly followed another. With a single
    // Beton left, a heading line comes next.
    EXPECT_EQ(Lees(pad).find("24,0\r\n[kN/m3]"), std::string::npos);  // the duplicate is gone
    std::error_code ec;
    fs::remove(pad, ec);
}

}  // namespace
