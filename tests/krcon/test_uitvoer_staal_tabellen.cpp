// The tabular steel report per combination (unity checks, deflections, horizontal
// displacements), the deflection block of a field with its XML records, and the small texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "CQnArchive.h"
#include "FmtMasker.h"
#include "KrGlobalArray.h"
#include "ProcesStaal.h"
#include "ProcesStaalLijsten.h"
#include "UitvoerStaalDetailPunten.h"
#include "UitvoerStaalGedetailleerd.h"
#include "UitvoerStaalTabellen.h"
#include "plat_krgrf.h"
#include "plat_krlib_xml.h"
#include "proces_staal_support.h"

namespace {

using staaltest::ProcesStaalTest;

// Calls the table writers directly, without a solver pass. What a pass would leave behind is set
// by hand: the lists and settings in the global module state, and the check results in records
// that the tests fill themselves.
class TabelTest : public ProcesStaalTest {
protected:
    void SetUp() override {
        ProcesStaalTest::SetUp();
        Knoop(0, 0);
        Knoop(6, 0);
        Staaf(1, 2);
        StaalToetsInstellingen_Init(&inst);
        ASSERT_EQ(ProcesStaal_AllocLijsten(&inst, &lijsten, 1, 1), 1);
        // One share record and one member record are in use. The member consists of a single
        // element, starting at index 0, and its strength check is switched on; a test that wants
        // no rows switches it off again.
        inst.aandelen->count = lijsten.staven->count = 1;
        auto* lid = ProcesStaal_Element<StaalStaafRecord>(lijsten.staven, 0);
        lid->eersteElement = 0;
        lid->aantalElementen = 1;
        std::strcpy(lid->naam, "S1");
        ProcesStaal_Element<StaalAandeel>(inst.aandelen, 0)->sterkteToets = 1;
        // The writers are not given the lists or the settings as arguments. They find them through
        // this global state, which now points into the fixture.
        ProcesStaal_Toestand().lijsten = &lijsten;
        ProcesStaal_Toestand().instellingen = &inst;
        StaalToetsOpties_Init(&opties, 2);
        selectie[0] = 1;
        krg_StartRapport(&pagina, "");
    }
    // Clears the four global pointers before anything is freed. Two of them refer to members of
    // this fixture and the deflection pointers to local arrays of a test body, so none may be left
    // for the next test.
    void TearDown() override {
        ProcesStaalToestand& s = ProcesStaal_Toestand();
        s.lijsten = nullptr;
        s.instellingen = nullptr;
        s.doorbEind = s.doorbBijkomend = nullptr;
        ProcesStaal_VrijLijsten(&inst, &lijsten);
        ProcesStaalTest::TearDown();
    }
    std::string Tekst() const {
        std::string t;
        for (const KrgPaginaActie& a : pagina.acties)
            if (a.soort == KrgPaginaActie::Regel) t += a.tekst + "\n";
        return t;
    }
    // A check result with fixed article numbers, in which only the unity check and the stress
    // vary. Its nummer of -2 is the same number that the tests pass to the table writer.
    StaalToetsSamenvatting Samenvatting(float uc, float spanning) {
        StaalToetsSamenvatting s{};
        s.nummer = -2;
        s.klasse = 1;
        s.standaardSnede = 3;
        s.norm = 43011;
        s.artikel = 44441;
        s.formule = 44442;
        s.uc = uc;
        s.spanning = spanning;
        // The limit lies just below 1.005, so a value that rounds to 1.00 in two decimals still
        // passes: 1.003 does, 1.01 does not.
        s.voldoet = uc <= 1.004999f;
        s.combinatieType = 1;
        return s;
    }
    StaalToetsInstellingen inst{};
    StaalModelLijsten lijsten{};
    StaalToetsOpties opties{};
    int32_t selectie[kProcesStaalMaxStaven] = {};
    CKrgPagina pagina;
};

TEST(UitvoerStaalTekens, ExceedanceMarkSignAndBulkheadCell) {
    EXPECT_STREQ(UitvoerStaal_OverschrijdingsTeken(1.02), "2*");
    // Without an exceedance the result is two blanks, as wide as the mark, so the columns behind
    // it stay in line.
    EXPECT_STREQ(UitvoerStaal_OverschrijdingsTeken(1.0), "  ");
    STR_STL_DOORBUIGING D{};
    D.type = 4;
    EXPECT_STREQ(UitvoerStaal_DoorbuigingTeken(&D), "-");
    D.type = 2;
    // The byte B1 is the plus-minus sign in the Windows Latin code page: type 2 gets a deflection
    // in either direction, type 4 a minus.
    EXPECT_STREQ(UitvoerStaal_DoorbuigingTeken(&D), "\xB1");
    // three bulkheads of 12 mm; none gives an empty cell
    EXPECT_EQ(UitvoerStaal_SchotCel(3.0, 12.0), "3.0*12");
    EXPECT_EQ(UitvoerStaal_SchotCel(0.0, 12.0), "");
    // |u| / (L f) / t = 12 / 6000 / 0.004 = 0.5
    EXPECT_NEAR(UitvoerStaal_DoorbuigingUc(6000.0f, -12.0f, 1.0f, 0.004f), 0.5f, 1e-6f);
}

TEST_F(TabelTest, BulkheadRowFormatAndConnectionTexts) {
    // the row format is a mask text: one int and four texts once converted
    const char* t = KRLIB_GetResTekst(KRLIB_GetTxtLib(), 20215, 8);
    ASSERT_NE(t, nullptr);
    const std::string f = Fmt_MaskerNaarPrintf(t);
    // The argument types travel with the values, and their order has to follow the converted row:
    // first the integer, then four texts.
    KrgArg a[5] = {{KrgArg::Int}, {KrgArg::Str}, {KrgArg::Str}, {KrgArg::Str}, {KrgArg::Str}};
    a[0].i = 3;
    for (int i = 1; i < 5; ++i) a[i].s = "x";
    std::string uit;
    EXPECT_TRUE(krg_Formatteer(uit, f.c_str(), a, 5)) << f;
    EXPECT_EQ(uit.substr(0, 5), "    3");  // the mask %IIII is five characters wide
    // one element: both ends outer (12 + count); the middle of three: 15 at both ends; 5 is 2
    EXPECT_EQ(UitvoerStaal_SchotAansluitingTekst(0, 1, 1, 0), 13);
    EXPECT_EQ(UitvoerStaal_SchotAansluitingTekst(0, 1, 0, 1), 12);
    EXPECT_EQ(UitvoerStaal_SchotAansluitingTekst(1, 3, 1, 0), 15);
    EXPECT_EQ(UitvoerStaal_SchotAansluitingTekst(1, 3, 1, 1), 15);
    // Element 2 is the last of three, so its end 1 is an outer end, and 5 counted as 2 gives 12 +
    // 2 = 14. Element 1 has a neighbour on both sides and gets 15 at either end.
    EXPECT_EQ(UitvoerStaal_SchotAansluitingTekst(2, 3, 5, 1), 14);
}

// Two limits of the printed row: a unity check of exactly 0.01 is already written as "< 0.01", and
// a stress of 12000 becomes 9999, which keeps it within four digits.
TEST_F(TabelTest, UnityCheckOfOneHundredthGivesItemTenAndAStressIsCappedAt9999) {
    const StaalToetsSamenvatting klein = Samenvatting(0.01f, 2.35f);
    UitvoerStaal_ToetsingTabel(&pagina, model, &opties, &klein, selectie, 1, -2, 1);
    EXPECT_NE(Tekst().find("u.c. \xA4< 0.01"), std::string::npos) << Tekst();
    // The page keeps adding lines, so it is emptied before the second table. Otherwise the
    // searches below would also see the first one.
    pagina.acties.clear();
    const StaalToetsSamenvatting groot = Samenvatting(0.5f, 12000.0f);
    UitvoerStaal_ToetsingTabel(&pagina, model, &opties, &groot, selectie, 1, -2, 1);
    const std::string t = Tekst();
    EXPECT_NE(t.find("9999"), std::string::npos) << t;
    EXPECT_EQ(t.find("12000"), std::string::npos) << t;
    // The blanks on both sides make this match a whole cell and not part of a longer number.
    EXPECT_NE(t.find(" 0.500 "), std::string::npos) << t;
}

// Message codes share one cell, separated by a comma without a blank. Code 2 appears as it is,
// while 200 lies above the highest known code and gets a question mark. The known code is enough
// to bring the list of remarks below the table.
TEST_F(TabelTest, MessageColumnAndMessageList) {
    StaalToetsSamenvatting s = Samenvatting(0.5f, 100.0f);
    s.meldingen[0].code = 2;
    s.meldingen[0].ernst = 5;
    s.meldingen[1].code = 200;  // above 176: "?200", not in the list
    UitvoerStaal_ToetsingTabel(&pagina, model, &opties, &s, selectie, 1, -2, 1);
    const std::string t = Tekst();
    EXPECT_NE(t.find("2,?200"), std::string::npos) << t;
    EXPECT_NE(t.find("Opmerkingen"), std::string::npos) << t;
}

// In type 2 the strength switch of the share record decides about the rows. With it off the title
// for serviceability still appears, but the unity check of 0.5 does not.
TEST_F(TabelTest, TypeTwoWithoutTheStrengthSwitchWritesOnlyTheHead) {
    ProcesStaal_Element<StaalAandeel>(inst.aandelen, 0)->sterkteToets = 0;
    const StaalToetsSamenvatting s = Samenvatting(0.5f, 100.0f);
    UitvoerStaal_ToetsingTabel(&pagina, model, &opties, &s, selectie, 2, -2, 1);
    const std::string t = Tekst();
    EXPECT_NE(t.find("Unity checks per staaf (bruikbaarheid)"), std::string::npos);
    EXPECT_EQ(t.find(" 0.500 "), std::string::npos);
}

TEST_F(TabelTest, DeflectionTableSpanTextAndMarkFollowTheFactor) {
    STR_STL_DOORBUIGING A{}, F{};
    // Both records start out equal: a 6000 mm field of member 1 in combination 5. A serves the
    // additional deflection and F the final one, so the later change to F touches the final check
    // only.
    for (STR_STL_DOORBUIGING* d : {&A, &F}) {
        d->type = 2;
        d->veldlengte = 6000.0f;
        d->staaf1 = d->staaf2 = 1;
        // The same number as the combination passed to the table writer below.
        d->kombnr = 5;
        d->faktor_eind = d->faktor_bijk = 1.0f;
        d->toel_eind_doorb = 0.004f;
        d->eind_voldoet = d->bijk_voldoet = 1;
        d->u_eind = -10.0f;
        d->u_tot = -10.0f;
    }
    // The module state expects arrays of pointers to records. These have one entry, the number of
    // fields here, and because they point at A and F, a later change to F is seen without setting
    // them again.
    STR_STL_DOORBUIGING* bt[1] = {&A};
    STR_STL_DOORBUIGING* et[1] = {&F};
    ProcesStaal_Toestand().doorbBijkomend = bt;
    ProcesStaal_Toestand().doorbEind = et;
    // kind index 0 (type 2) for both checks
    UitvoerStaal_DoorbuigingTabel(&pagina, model, &opties, selectie, 5, 1, 2);
    std::string t = Tekst();
    EXPECT_NE(t.find("overspanning"), std::string::npos) << t;
    EXPECT_EQ(t.find("2*"), std::string::npos) << t;
    // factor 1.02: span text item 13 and the mark; allowed 0.004 x 6000 x 1.02 = 24.5 mm
    F.faktor_eind = 1.02f;
    pagina.acties.clear();
    UitvoerStaal_DoorbuigingTabel(&pagina, model, &opties, selectie, 5, 1, 2);
    t = Tekst();
    EXPECT_NE(t.find("uitkraging"), std::string::npos) << t;
    EXPECT_NE(t.find("2*"), std::string::npos) << t;
    // 24.48 rounds to 24.5. With factor 1.0 the cell would read 24.0, so this text shows that the
    // factor enters the allowed value.
    EXPECT_NE(t.find("24.5 mm"), std::string::npos) << t;
    // a combination of type 3 (kind 1) matches neither record: nothing, not even the head
    pagina.acties.clear();
    UitvoerStaal_DoorbuigingTabel(&pagina, model, &opties, selectie, 5, 1, 3);
    EXPECT_EQ(Tekst(), "");
}

TEST_F(TabelTest, HorizontalDisplacementAllowedFromTheHeightAndTheDivisor) {
    STR_STL_DOORBUIGING F{};
    F.type = 1;
    F.veldlengte = 6000.0f;
    F.staaf1 = F.staaf2 = 1;
    F.kombnr = 4;
    F.syskombnr = 1;
    F.eMtgTypeToetsing_eind = 2;
    // Here the allowed value is a divisor of the height and not a fraction as in the deflection
    // table: 300 means 1/300, so 6000 mm allows 20 mm. The displacement of 8 mm stays below that.
    F.toel_hor_verpl = 300.0f;
    F.u_eind = 8.0f;
    F.eind_voldoet = 1;
    STR_STL_DOORBUIGING* et[1] = {&F};
    ProcesStaal_Toestand().doorbEind = et;
    UitvoerStaal_VerplaatsingTabel(&pagina, model, &opties, selectie, 4, 1);
    const std::string t = Tekst();
    // 6000 / 300 = 20.0 mm, divisor 300, out-of-plumb check
    EXPECT_NE(t.find("20.0"), std::string::npos) << t;
    EXPECT_NE(t.find("  300  scheefstand"), std::string::npos) << t;
}

// Writes the same deflection record along two routes, first as XML and then as page text.
// Combination number 0 is the special case: it must appear as "0" in the XML without a situation,
// and the page must not replace it in the record.
TEST_F(TabelTest, DeflectionBlockXmlOfCombinationZeroAndThePageLeavesTheRecordAsItIs) {
    STR_STAAL R{};
    ASSERT_EQ(KRSTL_Malloc_Pg(1, &R.PG), 1);
    STR_STL_DOORBUIGING D{};
    D.type = 2;
    D.veldlengte = 6000.0f;
    D.faktor_eind = D.faktor_bijk = 1.0f;
    D.toel_eind_doorb = 0.004f;
    D.u_eind = -12.0f;
    D.eMtgTypeToetsing_eind = 1;
    D.iHostWoorden[3] = 1;
    XMLElement* wortel = XML::NewXMLElement("Steel");
    {
        // The archive writes into the tree under wortel. The inner block ends its life before that
        // tree is turned into text.
        CQnArchive archief(nullptr, wortel, TRUE);
        CKrgPagina xml;
        // Page kind 10 with an archive attached sends the block to the XML tree instead of to text
        // lines.
        xml.soort = 10;
        xml.archief = &archief;
        UitvoerStaal_DoorbuigingVeld(&xml, R.PG, &R.IG, &D, 0);
    }
    // The tree is written to text and parsed again, so the checks below look at what a reader of
    // the XML would get. The original tree can go once that text has been parsed.
    XMLElement* doc = XML::ParseXML(XML::WriteXML(wortel));
    XML::DeleteXML(wortel);
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->GetChildrenNum(), 1);
    XMLElement* item = doc->GetChildren()[0]->GetChildren()[0];
    // Looks an attribute up by name and gives "-" when it is missing. That makes an absent
    // attribute differ from an empty one, which the check on SituationID relies on.
    auto waarde = [item](const char* naam) -> std::string {
        for (int v = 0; v < item->GetVariableNum(); ++v)
            if (std::strcmp(item->GetVariables()[v]->GetName(), naam) == 0) return item->GetVariables()[v]->GetValue();
        return "-";
    };
    EXPECT_EQ(waarde("LoadCombinationID"), "0");
    EXPECT_EQ(waarde("SituationID"), "-");
    EXPECT_EQ(waarde("DisplacementsVerified"), "w_max");
    EXPECT_EQ(waarde("DecisiveCriterium"), "Deflection");
    // The value keeps its sign, whereas the unity check below uses its size: 12 / 6000 / 0.004 =
    // 0.5.
    EXPECT_EQ(waarde("DisplacementValue"), "-12");
    EXPECT_EQ(waarde("UC_Value"), "0.5");  // 12 / 6000 / 0.004
    XML::DeleteXML(doc);
    // the page, twice: the same lines, and the record keeps its combination numbers
    D.kombnr = 0;
    D.syskombnr = 0;
    // The writer receives a pointer to D and could change it. Equal text from two calls, together
    // with an unchanged kombnr, shows that the first call left nothing behind that alters the
    // second.
    UitvoerStaal_DoorbuigingVeld(&pagina, R.PG, &R.IG, &D, 0);
    const std::string eerste = Tekst();
    pagina.acties.clear();
    UitvoerStaal_DoorbuigingVeld(&pagina, R.PG, &R.IG, &D, 0);
    EXPECT_EQ(Tekst(), eerste);
    EXPECT_EQ(D.kombnr, 0);
    EXPECT_NE(eerste.find("Doorbuiging"), std::string::npos);
    KRSTL_Free_Pg(&R.PG);
}

}  // namespace

namespace {

// Holds no data, as the detail tests build their own input. Unnamed namespaces in one source file
// are the same namespace, so the weld test further down can use this fixture and Cel too.
class DetailPuntTest : public krtest::Test {};

// The text of table cell (row, column) on the page; "?" when none was written.
std::string Cel(const CKrgPagina& p, int rij, int kolom) {
    // A cell action keeps its row in aantal. The first match is returned, and "?" sets a cell that
    // was never written apart from one written empty.
    for (const KrgPaginaActie& a : p.acties)
        if (a.soort == KrgPaginaActie::TabelCel && a.aantal == rij && a.kolom == kolom) return a.tekst;
    return "?";
}

TEST_F(DetailPuntTest, TwoChecksOfEightPointsFitTheReservedRowsAndTheLimitIsBold) {
    STR_INVOER_GEG IG{};
    ASSERT_EQ(KRSTL_Malloc_Sg(1, &IG.SG), 1);
    ASSERT_EQ(KRSTL_Malloc_Dg(1, &IG.DG), 1);
    IG.nstvn = IG.nDrsn = 1;
    // Profile, material, member and place numbers count from 1, although the arrays behind them
    // start at 0.
    IG.SG[0].iProf = IG.SG[0].iProfMin = IG.SG[0].iMat = IG.SG[0].iMatMin = 1;
    IG.DG[0].iStaafVolgNr = 1;
    IG.DG[0].eSoortPos = 0x4000;
    IG.DG[0].ePG_Klasse = 3;
    IG.DG[0].fMG_fyd = 235.0f;
    STR_UNITY_CHECK uc[2] = {};
    for (STR_UNITY_CHECK& e : uc) {
        e.plaats = 1;
        e.uc = 0.8f;
        ASSERT_EQ(KRSTL_Malloc_Uc_Detail(&e.pDetail), 1);
        for (int s = 0; s < 8; ++s) {
            e.pDetail->Punt[s].ePunt = s;
            e.pDetail->Punt[s].uc = 0.5f;
        }
    }
    // These two values lie on either side of the limit for bold type. Both print as 1.005, so only
    // the attribute of the cell can show the difference.
    uc[0].pDetail->Punt[2].uc = 1.004999f;
    uc[0].pDetail->Punt[3].uc = 1.004998f;
    uc[0].pDetail->Punt[0].sigma_x_Ed = 123.26f;
    CKrgPagina p;
    krg_StartRapport(&p, "");
    // 2 header rows, 8 + 1 and 8 + 1 rows: 20 = 9 x 2 + 2
    EXPECT_EQ(UitvoerStaal_DetailToetsingenSterkte(&p, nullptr, &IG, nullptr, nullptr, 2, uc), 20);
    // header texts, number formats ("%.1f" stresses, "%.3f" unity checks) and the legend from the
    // header group's sub-rubrics
    EXPECT_EQ(Cel(p, 0, 0), "plaats");
    EXPECT_EQ(Cel(p, 0, 2), "punt");
    EXPECT_EQ(Cel(p, 0, 11), "u.c.");
    EXPECT_EQ(Cel(p, 2, 5), "123.3");
    // Rows 0 and 1 are the header, so point 2 of the first check stands in row 2 + 2 = 4.
    EXPECT_EQ(Cel(p, 4, 11), "1.005");
    std::string legenda;
    for (const KrgPaginaActie& a : p.acties)
        if (a.soort == KrgPaginaActie::Regel) legenda += a.tekst + "\n";
    EXPECT_NE(legenda.find("Rekenwaarde vloeigrens f_yd = 235.0 N/mm"), std::string::npos) << legenda;
    int vet = 0, laatsteRij = -1;
    for (const KrgPaginaActie& a : p.acties) {
        if (a.soort != KrgPaginaActie::TabelCel) continue;
        laatsteRij = std::max(laatsteRij, a.aantal);
        if (a.kolom == 11 && a.attrib == "CCCCCCCCC") ++vet;
    }
    EXPECT_EQ(vet, 1);
    // The first check fills rows 2 to 9, row 10 lies between the two, and the second check fills
    // rows 11 to 18. The last written row therefore has to be at least 18, within the 20 rows
    // returned.
    EXPECT_GE(laatsteRij, 18);
    for (STR_UNITY_CHECK& e : uc) KRSTL_Free_Uc_Detail(&e.pDetail);
    KRSTL_Free_Sg(&IG.SG);
    KRSTL_Free_Dg(&IG.DG);
}

}  // namespace

namespace {

class IntLigTest : public krtest::Test {};

TEST_F(IntLigTest, ASupportMomentAboveFiftyAddsThePointLoadRows) {
    STR_STAAL R{};
    ASSERT_EQ(KRSTL_Malloc_Pg(1, &R.PG), 1);
    ASSERT_EQ(KRSTL_Malloc_Sg(1, &R.IG.SG), 1);
    ASSERT_EQ(KRSTL_Malloc_Dg(1, &R.IG.DG), 1);
    R.IG.nstvn = R.IG.nDrsn = 1;
    R.IG.SG[0].iProf = R.IG.SG[0].iProfMin = R.IG.SG[0].iMat = R.IG.SG[0].iMatMin = 1;
    R.IG.DG[0].iStaafVolgNr = 1;
    R.IG.belcombtype = 2;  // a deflection combination: no capacity rows
    R.PG[0].type = 18;
    R.KR.PltsPuntlast = 1;
    R.KR.VerhoudingLinksRechts = 30.0f;
    // The limit itself adds nothing: 50.0 leaves the point-load rows out and 50.1 brings them in.
    // A new page per value keeps the two texts apart.
    for (const float m : {50.0f, 50.1f}) {
        R.KR.mst[0][0] = m;
        CKrgPagina p;
        krg_StartRapport(&p, "");
        UitvoerStaal_IntLigGegevens(&p, R.PG, &R.IG, &R.KR, &R.RES);
        std::string t;
        for (const KrgPaginaActie& a : p.acties)
            if (a.soort == KrgPaginaActie::Regel) t += a.tekst + "\n";
        EXPECT_NE(t.find("links 30.0 %, rechts 70.0 %"), std::string::npos) << t;
        EXPECT_EQ(t.find("Spreidingsbreedte") != std::string::npos, m > 50.0f) << t;
        // Holds for both moments, because the combination type set above rules the capacity rows
        // out whatever the support moment is.
        EXPECT_EQ(t.find("Momentcapaciteit"), std::string::npos);
    }
    KRSTL_Free_Pg_till_Mg(&R);
    KRSTL_Free_Sg_till_Uc(&R);
}

}  // namespace

namespace {

TEST_F(DetailPuntTest, WeldColumnNineOnlyWhenTheStrengthsDifferAndColumnTenStaysEmpty) {
    STR_INVOER_GEG IG{};
    ASSERT_EQ(KRSTL_Malloc_Sg(1, &IG.SG), 1);
    ASSERT_EQ(KRSTL_Malloc_Dg(1, &IG.DG), 1);
    IG.nstvn = IG.nDrsn = 1;
    IG.SG[0].iProf = IG.SG[0].iProfMin = IG.SG[0].iMat = IG.SG[0].iMatMin = 1;
    IG.DG[0].iStaafVolgNr = 1;
    IG.DG[0].eSoortPos = 0x4000;
    STR_UNITY_CHECK e{};
    e.plaats = 1;
    e.uc = 0.8f;
    ASSERT_EQ(KRSTL_Malloc_Uc_Detail(&e.pDetail), 1);
    // Both welds get the same tensile strength at first. The loop below changes only that of the
    // second one, so their difference alone decides about column 9.
    for (int s = 0; s < 2; ++s) {
        STR_UNITY_CHECK_DETAIL_LAS& l = e.pDetail->Las[s];
        l.eLas = 0;
        l.fu = 355.0f;
        l.beta_w = 0.9f;
        l.kw_theta = 1.0f;
        l.uc_1 = 0.5f;
    }
    for (const float fu : {355.0f, 360.0f}) {
        e.pDetail->Las[1].fu = fu;
        CKrgPagina p;
        krg_StartRapport(&p, "");
        // 2 header rows and the two weld rows
        EXPECT_EQ(UitvoerStaal_DetailToetsingenLassen(&p, nullptr, &IG, nullptr, nullptr, 1, &e), 4);
        int negen = 0, tien = 0;
        for (const KrgPaginaActie& a : p.acties) {
            // Rows 0 and 1 hold the header texts, which would otherwise be counted as filled
            // cells.
            if (a.soort != KrgPaginaActie::TabelCel || a.aantal < 2) continue;
            negen += a.kolom == 9 && !a.tekst.empty();
            tien += a.kolom == 10 && !a.tekst.empty();
        }
        // With different strengths both weld rows show their value, not only the row that differs,
        // hence 2 and not 1.
        EXPECT_EQ(negen, fu == 355.0f ? 0 : 2) << fu;
        EXPECT_EQ(tien, 0);
        EXPECT_EQ(Cel(p, 0, 2), "las");
        EXPECT_EQ(Cel(p, 0, 12), "u.c.2");
        if (fu != 355.0f) {
            // Row 3 is the second weld, after two header rows and the first weld.
            EXPECT_EQ(Cel(p, 3, 9), "360");  // "%.0f"
        }
    }
    // stress points only: no weld table, not even the blank line
    e.pDetail->Las[0].eLas = e.pDetail->Las[1].eLas = -1;
    CKrgPagina leeg;
    krg_StartRapport(&leeg, "");
    // Starting the report may itself put actions on the page, so the count is taken after it and
    // compared with that, not with zero.
    const size_t voor = leeg.acties.size();
    EXPECT_EQ(UitvoerStaal_DetailToetsingenLassen(&leeg, nullptr, &IG, nullptr, nullptr, 1, &e), 0);
    EXPECT_EQ(leeg.acties.size(), voor);
    KRSTL_Free_Uc_Detail(&e.pDetail);
    KRSTL_Free_Sg(&IG.SG);
    KRSTL_Free_Dg(&IG.DG);
}

}  // namespace
