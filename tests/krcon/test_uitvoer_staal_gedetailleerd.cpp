// The detailed steel member report: its templates against the argument types of their calls,
// the printed values of a real member against the steel library and a hand computation, the
// remark lines and their selection, and the XML result records.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "CQnArchive.h"
#include "CQnRct.h"
#include "ProcesStaal.h"
#include "STLTOETS.h"
#include "StlAlloc.h"
#include "StlCapaciteit.h"
#include "StlInvoerKontrole.h"
#include "StlKipBelasting.h"
#include "StlKipSteunen.h"
#include "StlProfMat.h"
#include "StlUnityCheck.h"
#include "UitvoerStaalGedetailleerd.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"
#include "plat_krlib_xml.h"
#include "plat_win32.h"
#include "krtest.h"
#include "uitvoer_staal_test_support.h"

namespace {

// Every test runs with the language library open.
class UitvoerStaalTest : public krtest::Test {};

// ---- templates --------------------------------------------------------------------------------

using uitvoertest::Sjabloon;
using uitvoertest::Waarden;

TEST_F(UitvoerStaalTest, UitvoerStaalTeksten_EveryTemplateTakesTheArgumentsOfItsCall) {
    const Sjabloon tabel[] = {
        // heading
        {20101, 1, "s"}, {20101, 2, "s"}, {20101, 8, "di"}, {20101, 10, "s"},
        // remarks
        {20109, 1, ""}, {20109, 2, "s"}, {20109, 5, "s"},
        // forces
        {20114, 1, "s"}, {20114, 17, "ssssssss"}, {20114, 23, "ssssssss"}, {20114, 19, "d"}, {20114, 20, "d"},
        {20114, 21, "d"},
        // profile data
        {40014, 1, "s"}, {40014, 2, "sis"}, {40014, 3, "s"}, {40014, 4, "ss"}, {40014, 7, "ddddd"},
        {40014, 9, "dddd"}, {40014, 11, "dddd"}, {40014, 13, "ddd"}, {40014, 15, "dddd"}, {40014, 17, "dd"},
        {40014, 19, "dd"}, {40014, 21, "dd"}, {40014, 24, "ddd"}, {40014, 26, "ddd"}, {40014, 28, "ddd"},
        {40014, 30, "dd"}, {40014, 33, "ddddd"}, {40014, 34, ""}, {40014, 35, ""}, {40014, 38, "ddd"},
        {40014, 39, "ddd"}, {40014, 41, "ddd"}, {40014, 43, "ddd"}, {40014, 68, "d"}, {40014, 72, "dd"},
        {40014, 74, "dd"}, {40014, 76, "d"}, {20117, 1, "ddddd"}, {20117, 3, "dddd"},
        // flexural buckling
        {20154, 1, "s"}, {20154, 3, "ss"}, {20154, 39, "ss"}, {20154, 13, "sd"}, {20154, 14, "ss"},
        {20154, 16, "ss"}, {20154, 17, "sd"}, {20154, 18, "ss"}, {20154, 23, "ss"}, {20154, 19, "d"},
        {20154, 20, "ss"}, {20154, 28, "d"}, {20154, 29, "ss"}, {20154, 31, "d"}, {20154, 32, "ss"},
        {20154, 34, "d"}, {20154, 35, "ss"}, {20154, 37, "d"}, {20154, 38, "ss"}, {20154, 40, "d"},
        {20154, 41, "ss"}, {20154, 42, "d"}, {20154, 43, "d"}, {20154, 44, "ss"}, {20154, 46, "d"},
        {20154, 47, "ss"}, {20154, 49, "d"}, {20154, 50, "ss"}, {20154, 52, "d"}, {20154, 53, "ss"},
        {20154, 55, "sd"}, {20154, 56, "ss"}, {20154, 61, "d"}, {20154, 62, "ss"}, {20154, 86, "s"},
        // torsional buckling
        {20116, 1, "s"}, {20116, 3, "dd"}, {20116, 5, "dd"},
        // lateral-torsional buckling
        {20156, 1, "s"}, {20156, 2, "ds"}, {20156, 5, "dd"}, {20156, 17, "sdsd"}, {20156, 27, ""},
        {20156, 29, "sdd"}, {20156, 31, "dd"}, {20156, 32, "d"}, {20156, 37, "dd"}, {20156, 38, "dd"},
        {20156, 43, "d"}, {20156, 44, "sd"}, {20156, 46, ""}, {20156, 47, "dd"}, {20156, 48, "dd"},
        {20156, 49, "s"}, {20156, 50, "sd"}, {20156, 51, "sdd"}, {20156, 53, "s"}, {20156, 54, "s"},
        {20156, 56, ""}, {20156, 57, "ssss"}, {20156, 59, "ssss"}, {20156, 61, "ssss"}, {20156, 62, "i"},
        {20156, 63, "d"}, {20156, 64, "s"}, {20156, 65, "s"}, {20156, 66, "s"}, {20156, 67, "s"},
        {20156, 79, ""}, {20156, 80, "sd"}, {20156, 82, "ddd"}, {20156, 83, "dd"}, {20156, 85, "dd"},
        {20156, 86, "s"}, {20156, 87, "ss"}, {20156, 89, "dd"},
        // verification table
        {20108, 1, "s"}, {20108, 3, ""}, {20108, 4, "s"}, {20108, 6, "ssssds"}, {20108, 7, "sssssds"},
        {20108, 8, "ssssssds"}, {20108, 9, "sssssssds"}, {20108, 10, "d"}, {20108, 11, "d"},
        {20108, 12, "ssssssssds"}, {20108, 13, "d"}, {20108, 15, "sis"}, {20108, 19, "ssssdddds"},
        {20108, 22, "sdd"}, {20108, 24, "d"}, {20108, 25, "d"}, {20108, 26, "d"}, {20108, 30, ""},
        {20108, 31, "ssddds"},
        // M_Ed and the resistance under a check's row; the section resistances; the fire interaction
        {20108, 35, "sdsd"}, {20108, 36, ""}, {20108, 37, ""}, {20108, 38, ""}, {20108, 39, ""}, {20108, 40, ""},
        {20108, 41, ""}, {20108, 42, "sdd"}, {20108, 43, "sdd"}, {40014, 86, ""}, {40014, 87, "sds"},
        {40014, 88, "s"}, {40014, 89, ""}, {40014, 90, "dddddd"},
        // Dividared
        {40014, 47, ""}, {40014, 48, "d"}, {40014, 49, "d"}, {40014, 50, "d"}, {40014, 51, ""}, {40014, 52, "d"},
        {40014, 53, "d"}, {40014, 54, "d"}, {40014, 55, "d"}, {20154, 33, "dd"}, {20154, 83, ""},
        // integrated beams
        {20113, 1, "s"}, {20113, 2, ""}, {20113, 4, "dd"}, {20113, 6, "dd"}, {20113, 8, "d"}, {20113, 10, "d"},
        {20113, 12, "d"}, {20113, 14, "d"}, {20113, 16, "dd"}, {20113, 18, "dd"}, {20113, 20, "dd"},
        {20113, 22, "s"}, {20113, 24, ""}, {20113, 26, ""}, {20113, 28, "dddd"}, {20113, 31, "dd"},
        {20113, 33, "dd"}, {20113, 35, "dd"},
        // tables per combination
        {20212, 9, "sdsdss"}, {20212, 1, ""}, {20212, 3, ""},
        {20203, 1, "s"}, {20203, 18, "s"}, {20203, 4, "s"}, {20203, 15, "ss"}, {20203, 8, "sss"},
        {20203, 9, "sss"}, {20203, 10, "sss"}, {20203, 20, "sss"}, {20203, 14, "ssissssssdss"},
        {20203, 19, "ssssds"}, {20203, 21, ""}, {20203, 22, ""},
        {20204, 1, ""}, {20204, 10, "s"}, {20204, 12, "s"}, {20204, 19, "isds"}, {20204, 20, "isds"},
        {20204, 22, "isd"}, {20204, 23, "sds"}, {20204, 24, "sd"}, {20204, 26, ""}, {20204, 28, ""},
        {20204, 30, "sssdssdds"}, {20204, 31, "sss"}, {20204, 33, "ssd"},
        {20205, 1, ""}, {20205, 3, ""}, {20205, 7, "siidddis"},
        // deflection block
        {20110, 1, "s"}, {20110, 2, "siis"}, {20110, 4, "sss"}, {20110, 5, "dd"}, {20110, 6, "dd"},
        {20110, 7, "s"}, {20110, 12, "ddddd"}, {20110, 14, "ddssssd"}, {20110, 16, "ddss"},
        {20110, 18, "dds"}, {20110, 20, "dddd"}, {20110, 24, "dds"}, {20110, 26, "s"}, {20110, 34, "dd"},
        {20110, 35, "sd"}, {20110, 57, "sd"}, {20110, 58, "si"}, {20110, 59, "sii"},
    };
    uitvoertest::ToetsSjablonen(tabel);
}

// ---- small functions --------------------------------------------------------------------------

TEST_F(UitvoerStaalTest, UitvoerStaalKlein_NumberTextAndAmplification) {
    EXPECT_EQ(UitvoerStaal_NummerTekst(7, 7), "7");
    EXPECT_EQ(UitvoerStaal_NummerTekst(3, 9), "3-9");
    // n / (n - 1): 999 at the limit 1.001, 2 / 1 = 2 for n = 2
    EXPECT_EQ(UitvoerStaal_Vergroting(1.001), 999.0);
    EXPECT_DOUBLE_EQ(UitvoerStaal_Vergroting(2.0), 2.0);
    EXPECT_TRUE(UitvoerStaal_HeeftPlaatshouder("waarde %.2f"));
    EXPECT_FALSE(UitvoerStaal_HeeftPlaatshouder("100%% benut"));
    // 1.5e8 kN written with %g, 9.9e7 with the column's format (size 12: below 10^8)
    char b[12];
    UitvoerStaal_FormatGetal(b, 12, "%.1f", 1.5e8);
    EXPECT_STREQ(b, "1.5e+08");
    UitvoerStaal_FormatGetal(b, 12, "%.1f", 9.9e7);
    EXPECT_STREQ(b, "99000000.0");
}

TEST_F(UitvoerStaalTest, UitvoerStaalKip_NumberOfRestraintValues) {
    std::string vijftig = "100";
    for (int i = 2; i <= 50; ++i) vijftig += ";" + std::to_string(100 * i);
    const std::string eenenvijftig = vijftig + ";5100";
    const struct {
        std::string tekst;
        int aantal;
    } gevallen[] = {
        {"1000;2000;3000", 3},
        {"3*1500;2000", 4},    // a count and a star give that many copies
        {"1000;x", 0},         // a character outside the list alphabet is a parse error
        {"", 0},
        {vijftig, 50},         // room for 50
        {eenenvijftig, 0},     // a 51st value stops the reader with an error
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(UitvoerStaal_AantalKipsteunen(g.tekst.c_str()), g.aantal) << g.tekst;
}

TEST_F(UitvoerStaalTest, UitvoerStaalSchot_TheBulkheadProfileOfTwoMembers) {
    // Two members of 1000 mm, profiles 0 and 1, sections at 0, 500 | 1000, 1500, 2000 mm.
    STR_INVOER_GEG ig;
    KRSTL_Init_Ig(1, 0, 0, &ig);
    ig.nstvn = 2;
    ig.nDrsn = 6;
    ig.lsys = 2000.0f;
    ASSERT_TRUE(KRSTL_Malloc_Sg(2, &ig.SG));
    ASSERT_TRUE(KRSTL_Malloc_Dg(6, &ig.DG));
    for (int16_t k = 0; k < 2; ++k) {
        STR_STAVEN_GEG& s = ig.SG[k];
        s.iProf = s.iProfMin = static_cast<int16_t>(k + 1);
        s.iMat = s.iMatMin = 1;
        s.iStartSnede = static_cast<int16_t>(3 * k);
        s.iEindeSnede = static_cast<int16_t>(3 * k + 2);
        for (int16_t d = s.iStartSnede; d <= s.iEindeSnede; ++d) {
            ig.DG[d].iStaafVolgNr = static_cast<int16_t>(k + 1);
            ig.DG[d].xPos = 1000.0f * k + 500.0f * (d - s.iStartSnede);
        }
    }
    const struct {
        int16_t begin, einde;  // bulkhead profile numbers of the zones (0: none)
        int index;
    } gevallen[] = {
        {0, 0, 7},  // no bulkhead: the default
        {1, 0, 0},  // at the begin only: the first section's profile
        {0, 1, 1},  // at the end only: the last section's profile
        {1, 1, 1},  // at both ends with other profiles: the last one's
    };
    ig.KP_SchotLengteZone[0] = ig.KP_SchotLengteZone[1] = 300.0f;
    for (const auto& g : gevallen) {
        ig.KP_SchotProfNr[0] = g.begin;
        ig.KP_SchotProfNr[1] = g.einde;
        EXPECT_EQ(UitvoerStaal_SchotProfielIndex(&ig, 7), g.index) << g.begin << " " << g.einde;
    }
    KRSTL_Free_Sg(&ig.SG);
    KRSTL_Free_Dg(&ig.DG);
}

TEST_F(UitvoerStaalTest, UitvoerStaalOpmerking_LinesOfSeventyThreeCharactersAtMostSixOfThem) {
    const std::string zes(73, 'a');
    EXPECT_EQ(UitvoerStaal_OpmerkingRegels(zes), std::vector<std::string>{zes});
    // 74 characters: the break falls at the last space among the first 68 after the prefix of 6
    std::string t = std::string(50, 'b') + " " + std::string(23, 'c');
    ASSERT_EQ(t.size(), 74u);
    const auto twee = UitvoerStaal_OpmerkingRegels(t);
    ASSERT_EQ(twee.size(), 2u);
    EXPECT_EQ(twee[0], std::string(50, 'b'));
    EXPECT_EQ(twee[1], "      " + std::string(23, 'c'));
    // seven lines' worth of 60-character words: six lines, the last ending in "..." at 71 to 73
    std::string lang;
    for (int i = 0; i < 7; ++i) lang += std::string(60, static_cast<char>('k' + i)) + " ";
    const auto regels = UitvoerStaal_OpmerkingRegels(lang);
    ASSERT_EQ(regels.size(), 6u);
    EXPECT_EQ(regels[5].size(), 73u);
    EXPECT_EQ(regels[5].substr(70), "...");
    for (const auto& r : regels) EXPECT_LE(r.size(), 73u);
}

// ---- XML records ------------------------------------------------------------------------------

struct XmlPagina {
    CKrgPagina pagina;
    XMLElement* wortel = XML::NewXMLElement("Steel");
    CQnArchive* archief = new CQnArchive(nullptr, wortel, TRUE);
    XmlPagina() {
        pagina.soort = 10;
        pagina.archief = archief;
    }
    ~XmlPagina() {
        delete archief;
        XML::DeleteXML(wortel);
    }
    // The document read back by the XML parser.
    XMLElement* Lees(std::string* fout) { return XML::ParseXML(XML::WriteXML(wortel), fout); }
};

TEST_F(UitvoerStaalTest, UitvoerStaalXml_RemarkListSortedByNumberUpToTheEndMarker) {
    XmlPagina x;
    // records 7, 3, 0, 5 with bound 10: 3 and 7; the 5 behind the end marker is not read
    StaalSamenvattingMelding r[4] = {};
    const int codes[4] = {7, 3, 0, 5};
    for (int i = 0; i < 4; ++i) {
        r[i].code = codes[i];
        r[i].ernst = 5;
    }
    UitvoerStaal_OpmerkingenLijst(&x.pagina, r, 10, 4, 40015u, 2);
    std::string fout;
    XMLElement* doc = x.Lees(&fout);
    ASSERT_NE(doc, nullptr) << fout;
    EXPECT_EQ(Waarden(doc, "SteelVerificationRemarks", "RemarkID"), (std::vector<std::string>{"3", "7"}));
    EXPECT_EQ(Waarden(doc, "SteelVerificationRemarks", "ID"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Waarden(doc, "SteelVerificationRemarks", "RemarkType"),
              (std::vector<std::string>{"KRSTLMLD", "KRSTLMLD"}));
    // a remark without IG has no combination or bar variables, and its position is 0
    EXPECT_TRUE(Waarden(doc, "SteelVerificationRemarks", "BarID").empty());
    EXPECT_EQ(Waarden(doc, "SteelVerificationRemarks", "LocalXPosition"), (std::vector<std::string>{"0", "0"}));
    XML::DeleteXML(doc);
}

STR_UNITY_CHECK Waarschuwing(int melding, int16_t plaats = 0) {
    STR_UNITY_CHECK e{};
    e.eTypeMelding = -2;
    e.eMelding = melding;
    e.plaats = plaats;
    return e;
}

TEST_F(UitvoerStaalTest, UitvoerStaalXml_Message46IsHiddenWhen57IsPresent) {
    StaalToetsOpties o{};
    StaalToetsOpties_Init(&o, 1);
    STR_INVOER_GEG IG{};
    IG.staaf1 = IG.staaf2 = 7;
    IG.bgk = -3;
    {
        XmlPagina x;
        const STR_UNITY_CHECK lijst[2] = {Waarschuwing(46, 2), Waarschuwing(57)};
        UitvoerStaal_Opmerkingen(&x.pagina, 2, &IG, lijst, nullptr, &o);
        XMLElement* doc = x.Lees(nullptr);
        EXPECT_EQ(Waarden(doc, "SteelVerificationRemarks", "RemarkID"), std::vector<std::string>{"57"});
        // the remark of a list entry: its bar as text, combination 3
        EXPECT_EQ(Waarden(doc, "SteelVerificationRemarks", "BarID"), std::vector<std::string>{"7"});
        EXPECT_EQ(Waarden(doc, "SteelVerificationRemarks", "LoadCombinationID"), std::vector<std::string>{"3"});
        XML::DeleteXML(doc);
    }
    {
        XmlPagina x;
        const STR_UNITY_CHECK lijst[1] = {Waarschuwing(46, 2)};
        UitvoerStaal_Opmerkingen(&x.pagina, 1, &IG, lijst, nullptr, &o);
        XMLElement* doc = x.Lees(nullptr);
        EXPECT_EQ(Waarden(doc, "SteelVerificationRemarks", "RemarkID"), std::vector<std::string>{"46"});
        EXPECT_EQ(Waarden(doc, "SteelVerificationRemarks", "LocalXPosition"), std::vector<std::string>{"2"});
        XML::DeleteXML(doc);
    }
}

TEST_F(UitvoerStaalTest, UitvoerStaalXml_MemoryIsTestedBeforeTheRecordsOfCountersZeroTwentyFiveAndFifty) {
    XmlPagina x;
    STR_INVOER_GEG IG{};
    // a failing allocation at counter 5 is not seen: no test there
    for (int i = 0; i < 25; ++i) {
        if (i == 5) win32::FailNextGlobalAllocations(1);
        UitvoerStaal_Opmerking(&x.pagina, "%s", "opmerking", &IG, nullptr, nullptr);
        if (i == 5) win32::FailNextGlobalAllocations(0);
    }
    EXPECT_EQ(x.pagina.gestopt, 0);
    EXPECT_EQ(Waarden(x.wortel, "SteelVerificationRemarks", "ID").size(), 25u);
    // counter 25: the test fails, the stop flag is raised and nothing is written
    win32::FailNextGlobalAllocations(1);
    UitvoerStaal_Opmerking(&x.pagina, "%s", "opmerking", &IG, nullptr, nullptr);
    win32::FailNextGlobalAllocations(0);
    EXPECT_EQ(x.pagina.gestopt, 1);
    const auto ids = Waarden(x.wortel, "SteelVerificationRemarks", "ID");
    ASSERT_EQ(ids.size(), 25u);
    EXPECT_EQ(ids.back(), "25");
}

// ---- a real member ----------------------------------------------------------------------------

// An IPE 300 S235 of 6 m on fork supports under N = -150 kN and the moment line of 20 kN/m,
// restrained laterally at mid-span, checked by the steel library as a calculation module does.
class IpeKolomLigger : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        KRLIB_SetNormStaal(2);
        std::memset(static_cast<void*>(&s), 0, sizeof s);
        KRSTL_Init_Alg(&s.SA);
        KRSTL_Init_Bg(0, &s.BG);
        s.BG.tweede_orde_effekt = 1.0f;
        KRSTL_Init_Ig(1, 1, 0, &s.IG);
        KRSTL_Init_Kr(&s.SA, &s.KR, &s.BEL);
        KRSTL_Init_Res(&s.RES);
        KRSTL_Init_Uc(&s.nuc, &s.UC);
        KRSTL_Init_Err(&s.ERR);
        KRSTL_Malloc_Pg(1, &s.PG);
        KRSTL_Malloc_Pg(1, &s.PG4);
        KRSTL_Malloc_Mg(1, &s.MG);
        KRSTL_Init_Pg(0, s.PG, s.PG4, &s.BG);
        s.IG.belcombtype = 1;
        s.IG.bgk = -1;
        s.IG.staaf1 = s.IG.staaf2 = 1;
        ASSERT_TRUE(KRSTL_Bep_ProfGeg("IPE300", 3, 1, 1, 1, 1, 235.0f, 210000.0f, 7.85e-5f, 0.3f, 0, 0,
                                      s.IG.eRekenModule, 1, nullptr, s.PG, s.PG4, s.MG));
        const float L = 6000.0f;
        // the seven standard sections: begin, end, My max, Mz max, Mwr max, mid y, mid z
        const float x[7] = {0, L, L / 2, L / 2, L / 2, L / 2, L / 2};
        const int16_t n = 7;
        s.IG.nstvn = 1;
        s.IG.nDrsn = n;
        s.IG.lsys = L;
        KRSTL_Malloc_Sg(1, &s.IG.SG);
        KRSTL_Malloc_Dg(n, &s.IG.DG);
        KRSTL_Malloc_Kr_D(n, &s.KR.KR_D);
        KRSTL_Malloc_Bel_D(n, &s.BEL.BEL_D);
        STR_STAVEN_GEG& sg = s.IG.SG[0];
        sg.Lengte = L;
        sg.iStaaf = sg.iKnoop = 1;
        sg.iRiStaaf = 1;
        sg.iProf = sg.iProfMin = sg.iMat = sg.iMatMin = 1;
        sg.iEindeSnede = n - 1;
        for (int16_t i = 0; i < n; ++i) {
            s.IG.DG[i].xPos = x[i];
            s.IG.DG[i].iStaafVolgNr = 1;
            s.IG.DG[i].fMG_fyd = s.MG[0].fyd_kwaliteit;
            STR_STAALKRACHTEN_PER_DRSN& k = s.KR.KR_D[i];
            const double xi = x[i] / 1000.0;
            k.nsd = -150e3f;
            k.vsd[1] = static_cast<float>(20.0 * (3.0 - xi) * 1e3);
            k.msd[0] = static_cast<float>(-10.0 * xi * (6.0 - xi) * 1e6);  // q x (L - x) / 2
            k.qsd[1] = -20.0f;
        }
        for (int a = 0; a < 2; ++a) {
            s.KR.lschema[a] = L;
            s.KR.opleg_type[a] = 1;
            s.IG.klassifikatie[a] = a == 0 ? 1 : 2;
        }
        // Ncr,T = (G It + pi^2 E Iw / L^2) / (iy^2 + iz^2) of the doubly symmetric section
        const STR_PROFIEL_GEG& P = s.PG[0];
        const double E = 210000.0, G = E / 2.6;
        s.KR.f_e_theta = static_cast<float>((G * P.i[4] + 9.8696044 * E * P.i[5] / (double(L) * L)) /
                                            (double(P.istr[0]) * P.istr[0] + double(P.istr[1]) * P.istr[1]));
        s.KR.lknik[0] = L;
        s.KR.lknik[1] = L / 2;
        std::strcpy(s.KR.szKipsteunenBovenInvoer, "3;3");
        std::strcpy(s.KR.szKipsteunenOnderInvoer, "3;3");
        int32_t melding = 0, ok[2] = {0, 0}, fout = 0;
        KRSTL_BepaalKipSteunAfst(&s.KR, s.KR.szKipsteunenBovenInvoer, s.KR.szKipsteunenOnderInvoer, L, 1, 1, 0, &melding,
                                 ok, &fout);
        STR_KRACHT_KIP_EN_KNIKKIP& kip = s.KR.kip_knikkip[0];
        int32_t neq = 0, soort = -1;
        KRSTL_Bep_Kip_Equiv_qlast(0.0f, -67.5e6f, -90e6f, -67.5e6f, 0.0f, L / 2, L, 0, 0,
                                  KRSTL_MGrensWaarde(s.PG[0].w[0]), KRSTL_NGrensWaarde(s.PG[0].a), -1, 0, &kip.qlast,
                                  &kip.plast, &neq, &soort);
        for (int z = 0; z < 2; ++z)
            for (int d = 0; d < kip.aantal_delen[z]; ++d) KRSTL_GetKipstMomUitKR_D(&s.IG, &s.KR, 3, z, d, 0);
        KRSTL_Bep_Kip_q_en_P_voor_delen(&s.IG, &s.KR, 1, 0);
        ASSERT_EQ(KRSTL_InvoerKontrole(&s.SA, s.PG, s.PG4, s.MG, &s.IG, &s.KR), 0);
        KRSTL_Toets_Sterkte_Stab(&s.SA, &s.BG, s.PG, s.PG4, s.MG, &s.IG, &s.KR, &s.BEL, &s.RES, &s.nuc, &s.UC);
        KRSTL_SetProfBuffer_Aantal(1);
        StaalToetsOpties_Init(&opties, 1);
        opties.schakelaar[OPTIE_RAPPORTSOORT] = 1;
    }
    void TearDown() override {
        KRSTL_SetProfBuffer_Aantal(0);
        KRSTL_Free_Pg_till_Mg(&s);
        KRSTL_Free_Sg_till_Uc(&s);
        krtest::Test::TearDown();
    }
    static std::string Tekst(const CKrgPagina& p) { return uitvoertest::PaginaTekst(p); }
    STR_STAAL s;
    StaalToetsOpties opties{};
};

// The lateral-torsional buckling chapter of a member checked in fire shows the library's values in
// fire: its heading and a line say so, so that M_b,Rd is read as M_b,fi,t,Rd.
TEST_F(IpeKolomLigger, TheBucklingChapterInFireSaysItsValuesAreInFire) {
    for (int brand = 0; brand < 2; ++brand) {
        s.IG.belcombtype = brand ? 6 : 1;
        s.IG.bIsBrandBerekening = static_cast<decltype(s.IG.bIsBrandBerekening)>(brand);
        CKrgPagina p;
        krg_StartRapport(&p, "");
        const int geweigerd = krg_AantalGeweigerdeFormaten();
        UitvoerStaal_Gedetailleerd(&p, nullptr, nullptr, 0, &s, &opties, nullptr, 0, 0);
        EXPECT_EQ(krg_AantalGeweigerdeFormaten(), geweigerd);
        const std::string t = Tekst(p);
        ASSERT_NE(t.find("Kipstabiliteit"), std::string::npos) << brand;
        EXPECT_EQ(t.find("Kipstabiliteit bij brand") != std::string::npos, brand == 1) << t;
        EXPECT_EQ(t.find("M_b,Rd is M_b,fi,t,Rd") != std::string::npos, brand == 1) << t;
    }
}

TEST_F(IpeKolomLigger, ChaptersInOrderWithTheLibrarysValues) {
    CKrgPagina p;
    krg_StartRapport(&p, "");
    const int geweigerd = krg_AantalGeweigerdeFormaten();
    UitvoerStaal_Gedetailleerd(&p, nullptr, nullptr, 0, &s, &opties, nullptr, 0, 0);
    // every template took the arguments it was given
    EXPECT_EQ(krg_AantalGeweigerdeFormaten(), geweigerd);
    const std::string t = Tekst(p);
    // chapter order: heading, profile, forces, buckling, torsional buckling, LTB, verifications
    const char* koppen[] = {"Toetsing staalstaaf", "Profielgegevens", "Krachten en momenten", "Knikstabiliteit",
                            "Torsieknik", "Kipstabiliteit", "Sterkte en stabiliteit"};
    size_t vorige = 0;
    for (const char* k : koppen) {
        const size_t pos = t.find(k);
        ASSERT_NE(pos, std::string::npos) << k;
        EXPECT_GE(pos, vorige) << k;
        vorige = pos;
    }
    // heading: L = 6 m, combination |-1|
    EXPECT_NE(t.find("Systeemlengte L = 6.000 m  -  belastingcombinatie 1"), std::string::npos);
    // M at mid-span q L^2 / 8 = 20 x 36 / 8 = 90 kNm; V at the ends q L / 2 = 60 kN
    EXPECT_NE(t.find("-90.0"), std::string::npos);
    EXPECT_NE(t.find("60.0"), std::string::npos);
    // buckling about y (l = 6 m, curve a): Ncr = pi^2 E Iy / l^2 = pi^2 x 210000 x 8356e4 / 6000^2
    // = 4811 kN, lambda_rel = sqrt(5381 x 235 / 4.811e6) = 0.513, phi = 0.5 (1 + 0.21 (0.513 - 0.2)
    // + 0.263) = 0.664, chi = 1 / (0.664 + sqrt(0.441 - 0.263)) = 0.920, NbRd = 0.920 x 5381 x 235
    // = 1163.8 kN
    EXPECT_NEAR(s.RES.f_euler[0] / 1e3, 4811.0, 1.0);
    EXPECT_NE(t.find("4811."), std::string::npos);
    EXPECT_NE(t.find("0.513"), std::string::npos);
    EXPECT_NE(t.find("kromme a, \xA4" "c = 0.920"), std::string::npos);
    EXPECT_NE(t.find("1163."), std::string::npos);
    // the printed values are the library's
    char b[64];
    std::snprintf(b, sizeof b, "%.1f kN", s.RES.NbRd[1] / 1000.0);
    EXPECT_NE(t.find(b), std::string::npos) << b;
    float ug = 0.0f;
    int16_t ig = 0;
    KRSTL_Bep_Maatg_Unity(s.nuc, s.UC, &ug, &ig);
    std::snprintf(b, sizeof b, "%6.3f", static_cast<double>(ug));
    EXPECT_NE(t.find(b), std::string::npos) << b;
}

// A user-interface test run keeps the chapters but leaves out the buckling rows and the lateral-
// torsional buckling values it cannot compare.
TEST_F(IpeKolomLigger, AUserInterfaceTestRunLeavesOutTheBucklingValues) {
    KRLIB_GetQuarnTestPars()->rec.bGui = 1;
    CKrgPagina p;
    krg_StartRapport(&p, "");
    UitvoerStaal_Gedetailleerd(&p, nullptr, nullptr, 0, &s, &opties, nullptr, 0, 0);
    KRLIB_GetQuarnTestPars()->rec.bGui = 0;
    const std::string t = Tekst(p);
    for (const char* k : {"Knikstabiliteit", "Kipstabiliteit", "Sterkte en stabiliteit"})
        EXPECT_NE(t.find(k), std::string::npos) << k;
    EXPECT_EQ(t.find("4811."), std::string::npos) << t;  // Ncr,y of the buckling table
    EXPECT_EQ(t.find("kromme a"), std::string::npos) << t;
}

TEST_F(IpeKolomLigger, ThePageTwiceAndAsXmlGiveTheSameOutputAndContinuousIds) {
    CKrgPagina a, b;
    krg_StartRapport(&a, "");
    krg_StartRapport(&b, "");
    UitvoerStaal_Gedetailleerd(&a, nullptr, nullptr, 0, &s, &opties, nullptr, 0, 0);
    UitvoerStaal_Gedetailleerd(&b, nullptr, nullptr, 0, &s, &opties, nullptr, 0, 0);
    EXPECT_EQ(Tekst(a), Tekst(b));
    XmlPagina x;
    UitvoerStaal_Gedetailleerd(&x.pagina, nullptr, nullptr, 0, &s, &opties, nullptr, 0, 0);
    const size_t n = Waarden(x.wortel, "ResistanceStabilityVerifications", "ID").size();
    ASSERT_GT(n, 0u);
    UitvoerStaal_Gedetailleerd(&x.pagina, nullptr, nullptr, 0, &s, &opties, nullptr, 0, 0);
    CKrgPagina c;
    krg_StartRapport(&c, "");
    UitvoerStaal_Gedetailleerd(&c, nullptr, nullptr, 0, &s, &opties, nullptr, 0, 0);
    EXPECT_EQ(Tekst(a), Tekst(c));
    std::string fout;
    XMLElement* doc = x.Lees(&fout);
    ASSERT_NE(doc, nullptr) << fout;
    const auto ids = Waarden(doc, "ResistanceStabilityVerifications", "ID");
    ASSERT_EQ(ids.size(), 2 * n);
    for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(ids[i], std::to_string(i + 1));
    // member-wide checks come first: "Stability" without a position; the bar is the number 1
    const auto typen = Waarden(doc, "ResistanceStabilityVerifications", "VerificationType");
    EXPECT_EQ(typen.front(), "Stability");
    EXPECT_EQ(Waarden(doc, "ResistanceStabilityVerifications", "BarID").front(), "1");
    size_t stabiliteit = 0;
    for (const auto& v : typen) stabiliteit += v == "Stability";
    EXPECT_EQ(Waarden(doc, "ResistanceStabilityVerifications", "LocalXPosition").size(), typen.size() - stabiliteit);
    XML::DeleteXML(doc);
}

TEST_F(IpeKolomLigger, AllSwitchesOffWriteNothing) {
    for (int i = UitvoerMateriaal; i <= UitvoerToetsingen; ++i) opties.schakelaar[i] = 0;
    CKrgPagina p;
    krg_StartRapport(&p, "");
    const size_t voor = p.acties.size();
    UitvoerStaal_Gedetailleerd(&p, nullptr, nullptr, 0, &s, &opties, nullptr, 0, 0);
    EXPECT_EQ(Tekst(p), "");
    EXPECT_GE(p.acties.size(), voor);
}

}  // namespace
