// The support and member-end tables of the steel report: the rows of the member's combination,
// the Deltabeam that gets none, restraint kind 3, the footnote and the right-aligned texts.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "ProcesStaalRecords.h"
#include "RapportTabellen.h"
#include "plat_krgrf.h"
#include "proces_staal_support.h"

namespace {

using staaltest::ProcesStaalTest;

// Two members in line share one set of records: the first has an ordinary profile, the second a
// Deltabeam. The records start out describing the first member, and each test changes only the
// fields it is about.
class RapportTabellen : public ProcesStaalTest {
protected:
    void SetUp() override {
        ProcesStaalTest::SetUp();
        Knoop(0, 0);
        Knoop(6, 0);
        Knoop(12, 0);
        Staaf(1, 2);
        // Number 2 is expected because the base fixture already holds one profile. Member 2 refers
        // to this number, so the profile has to exist first.
        ASSERT_EQ(Profile(1e-3, 1e-5), 2);  // the second profile
        Staaf(2, 3, 2);
        // Profile numbers count from 1 but the array from 0, so index 1 is profile 2.
        model->profielen[1].type = PRF_DELTABEAM;
        // Clearing the record also sets modelIndex to 0, the first member.
        std::memset(&comb, 0, sizeof comb);
        std::strcpy(comb.naam, "BC1 fund. comb. 6.10a");
        std::memset(&opl, 0, sizeof opl);
        opl.lengte = 6000.0f;
        opl.aangrijpingspunt = 0.25f;
        std::strcpy(opl.kipsteunenBoven, "3*2");
        std::strcpy(opl.kipsteunenOnder, "6");
        // This length is printed as it stands, 2.000, whereas lengte is in mm and printed divided
        // by 1000.
        opl.ongesteundeLengte = 2.0f;
        std::memset(&einde, 0, sizeof einde);
        einde.lengte = 6000.0f;
        einde.eindSoort[0] = 1;
        einde.eindSoort[1] = 2;
        // The table divides both values by 1000, to 12.5 and 0.8.
        einde.waarde[0] = 12500.0f;
        einde.waarde2[0] = 800.0f;
        einde.inklemSoort[1] = 3;
        krg_StartRapport(&pagina, "");
    }
    // Only text lines are collected, so table titles have to be looked up in the actions
    // themselves. The newline after each line keeps a search from matching across two lines.
    std::string Tekst() const {
        std::string t;
        for (const KrgPaginaActie& a : pagina.acties)
            if (a.soort == KrgPaginaActie::Regel) t += a.tekst + "\n";
        return t;
    }
    CKrgPagina pagina;
    ProcesStaal_Combinatie comb;
    ProcesStaal_Oplegging opl;
    ProcesStaal_StaafEinde einde;
    int32_t selectie[1] = {1};
};

TEST_F(RapportTabellen, SupportTableShowsTheMembersCombination) {
    comb.modelIndex = 0;
    PrintOpleggingen(&pagina, model, &einde, &opl, &comb, selectie, 3);
    const std::string t = Tekst();
    EXPECT_NE(t.find("Kipsteunen per belastingcombinatie"), std::string::npos) << t;
    bool titel = false;  // the table's title goes to the table key
    for (const KrgPaginaActie& a : pagina.acties)
        titel = titel || (a.soort == KrgPaginaActie::TabelGeg && a.tekst.find("aangrijpingspunt") != std::string::npos);
    EXPECT_TRUE(titel);
    // Label cut to 9 characters; the value 0.25; mode 3 shows the position 6000 mm as 6.000 m.
    EXPECT_NE(t.find("BC1 fund.     0.250      6.000  3*2"), std::string::npos) << t;
    // The lower restraints get a row of their own, which repeats the position but not the label.
    EXPECT_NE(t.find("      6.000  6"), std::string::npos) << t;
    // A zero selection must suppress the rows. The earlier actions are cleared first, since
    // otherwise the old BC1 row would still be found.
    selectie[0] = 0;
    pagina.acties.clear();
    PrintOpleggingen(&pagina, model, &einde, &opl, &comb, selectie, 3);
    EXPECT_EQ(Tekst().find("BC1"), std::string::npos);
}

TEST_F(RapportTabellen, OtherModesShowTheUnsupportedLength) {
    PrintOpleggingen(&pagina, model, &einde, &opl, &comb, selectie, 1);
    // Mode 1 puts ongesteundeLengte, 2.000, in the column where mode 3 shows 6.000.
    EXPECT_NE(Tekst().find("BC1 fund.     0.250      2.000  3*2"), std::string::npos) << Tekst();
}

TEST_F(RapportTabellen, DeltabeamMemberGetsNoRows) {
    // The selection stays at 1, as in the tests that do get rows.
    comb.modelIndex = 1;  // the combination of the second member, a Deltabeam
    PrintOpleggingen(&pagina, model, &einde, &opl, &comb, selectie, 3);
    PrintStaafEinden(&pagina, model, &einde, &comb, selectie);
    EXPECT_EQ(Tekst().find("BC1"), std::string::npos) << Tekst();
}

TEST_F(RapportTabellen, MemberEndsWithRestraintKindThreeAndFootnote) {
    PrintStaafEinden(&pagina, model, &einde, &comb, selectie);
    std::string t = Tekst();
    // Start: kind 1 with 12500 / 1000 and 800 / 1000; end: kind 3 "vast", second column empty.
    EXPECT_NE(t.find("BC1 fund.  6.000  ongeschoord  12.5     0.8       geschoord    vast"), std::string::npos) << t;
    EXPECT_EQ(t.find("* De inklemming"), std::string::npos);  // no marked end
    // A mark of 2 on the second end puts an asterisk before its restraint text and adds the
    // explanatory footnote below the table.
    einde.voetnoot[1] = 2;
    pagina.acties.clear();
    PrintStaafEinden(&pagina, model, &einde, &comb, selectie);
    t = Tekst();
    EXPECT_NE(t.find("geschoord  * vast"), std::string::npos) << t;
    EXPECT_NE(t.find("* De inklemming"), std::string::npos) << t;
}

TEST_F(RapportTabellen, BothTablesRenderToPdf) {
    PrintOpleggingen(&pagina, model, &einde, &opl, &comb, selectie, 3);
    // Marking an end brings the footnote into the PDF as well.
    einde.voetnoot[0] = 2;
    PrintStaafEinden(&pagina, model, &einde, &comb, selectie);
    const std::string pad = (std::filesystem::temp_directory_path() / "kr_rapport_tabellen.pdf").string();
    EXPECT_EQ(krg_SchrijfPdf(&pagina, pad.c_str()), 1);
    EXPECT_GT(std::filesystem::file_size(pad), 1000u);
}

TEST_F(RapportTabellen, RightAlignedTextKeepsTheFont) {
    krg_Sel_font(&pagina, 3);
    // The count is taken after the font choice, so it covers only what the print calls add. Empty
    // and null texts must add nothing at all, not even a font change.
    const size_t n = pagina.acties.size();
    PrintTekstRechts(&pagina, "");
    PrintTekstRechts(&pagina, nullptr);
    PrintKopTekstRechts(&pagina);
    EXPECT_EQ(pagina.acties.size(), n);
    EXPECT_EQ(pagina.font, 3);
    PrintTekstRechts(&pagina, "blad 2");
    // Whatever font the text is printed in, the caller's choice has to be back in force
    // afterwards.
    EXPECT_EQ(pagina.font, 3);
    EXPECT_GT(pagina.acties.size(), n);
}

TEST_F(RapportTabellen, CombinationLabelIsNineCharacters) {
    // Nine characters and the terminating zero fill this buffer exactly, so a longer label would
    // overrun it.
    char label[10];
    BelComb_Label(&comb, &einde, 0, label);
    EXPECT_STREQ(label, "BC1 fund.");
}

}  // namespace
