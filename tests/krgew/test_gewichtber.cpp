// The weight-calculation record: its layouts and serialized form, the model that reads and
// writes it, the evaluation in tree order and the report; the load model's sums and codes; the
// delimited text file under the library file.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "BelBiebApp.h"
#include "Bibliotheek.h"
#include "BelGewichtBer.h"
#include "BelNaamTabel.h"
#include "CQnArchive.h"
#include "ConArchief.h"
#include "QnTextFile.h"
#include "krtest.h"
#include "plat_krlib_xml.h"
#include "lmfrm.h"
#include "plat_krgrf.h"

namespace {

std::vector<uint8_t> Opslaan(BEL_GEWICHTBER& r) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        CQnArchiveGew q(ar);
        EXPECT_EQ(KRGEW_Serialize(q, &r), 1);
    }
    return file.Bytes();
}

int Laden(const std::vector<uint8_t>& bytes, BEL_GEWICHTBER& r) {
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    CQnArchiveGew q(ar);
    try {
        return KRGEW_Serialize(q, &r);
    } catch (CException* e) {
        e->Delete();
        return -1;
    }
}

// True when the call throws an invalid-argument exception (which is deleted).
template <class F>
bool GooitOngeldig(F f) {
    try {
        f();
    } catch (CInvalidArgException* e) {
        e->Delete();
        return true;
    }
    return false;
}

struct Bytes {
    std::vector<uint8_t> b;
    Bytes& I(int32_t v) {
        const auto* p = reinterpret_cast<const uint8_t*>(&v);
        b.insert(b.end(), p, p + 4);
        return *this;
    }
    Bytes& N(size_t n, uint8_t v = 0) {
        b.insert(b.end(), n, v);
        return *this;
    }
};

class GewichtBer : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        BelBiebApp_Reset();
    }
    void TearDown() override {
        KRGEW_Free(&r_);
        BelBiebApp_Reset();
        krtest::Test::TearDown();
    }
    BEL_GEWICHTBER r_{};
};

TEST_F(GewichtBer, LayoutsAndTheEmptySerializedForm) {
    EXPECT_EQ(sizeof(BEL_INDEXGEG), 156u - 40u);
    EXPECT_EQ(sizeof(BEL_INDEXDEEL), 156u);
    EXPECT_EQ(sizeof(BEL_TREE_ELEMENT), 24u);
    EXPECT_EQ(sizeof(BEL_GROEP), 40u);
    EXPECT_EQ(sizeof(BEL_ONDERDEEL), 40u);
    EXPECT_EQ(sizeof(BEL_VARGROEP), 44u);
    EXPECT_EQ(sizeof(tagBEL_VAR), 200u);
    EXPECT_EQ(sizeof(BEL_LAST), 1784u);
    // 15 integers: (0, 88), five (0, size) and (0, 176, 160).
    const Bytes verwacht = Bytes{}.I(0).I(88).I(0).I(24).I(0).I(40).I(0).I(40).I(0).I(44).I(0).I(200).I(0).I(176).I(160);
    const std::vector<uint8_t> b = Opslaan(r_);
    EXPECT_EQ(b.size(), 60u);
    EXPECT_EQ(b, verwacht.b);
    BEL_GEWICHTBER terug{};
    EXPECT_EQ(Laden(b, terug), 1);
    EXPECT_EQ(terug.Index.n + terug.Tree.n + terug.Groep.n + terug.Onderdeel.n + terug.VarGroep.n + terug.Var.n + terug.Last.n, 0);
    KRGEW_Free(&terug);
}

TEST_F(GewichtBer, ElementSizesOfOtherVersionsAndALoadOfThreeRows) {
    // Variables stored with 196 and with 204 bytes; one load with 3 rows.
    for (int stored : {196, 204}) {
        Bytes f;
        f.I(0).I(88).I(0).I(24).I(0).I(40).I(0).I(40).I(0).I(44);
        f.I(2).I(stored);
        for (int k = 0; k < 2; ++k) f.N(static_cast<size_t>(std::min(stored, 200)), 0x11).N(stored > 200 ? 4 : 0, 0x77);
        f.I(1).I(176).I(160).N(176, 0).I(3).N(3 * 160, 0x22);
        BEL_GEWICHTBER r{};
        ASSERT_EQ(Laden(f.b, r), 1) << stored;
        ASSERT_EQ(r.Var.n, 2);
        const uint8_t* v = r.Var.p.get();
        EXPECT_EQ(v[195], 0x11);
        EXPECT_EQ(v[196], stored == 196 ? 0 : 0x11);    // a shorter element: its new fields zero
        EXPECT_EQ(v[200 + 195], 0x11);                   // a longer one: the 4 extra bytes skipped
        EXPECT_EQ(v[200 + 199], stored == 196 ? 0 : 0x11);
        const BEL_LAST* l = BelElementen<BEL_LAST>(r.Last);
        EXPECT_EQ(l->Aantal, 3);
        EXPECT_EQ(reinterpret_cast<const uint8_t*>(&l->Regels[2])[159], 0x22);
        EXPECT_EQ(reinterpret_cast<const uint8_t*>(&l->Regels[3])[0], 0);  // rows 4 to 10 stay zero
        KRGEW_Free(&r);
        EXPECT_EQ(r.Var.n + r.Last.n, 0);
        EXPECT_EQ(r.Var.h, 0u);
    }
}

TEST_F(GewichtBer, DamagedCountsAreRefused) {
    const auto kop = [] { return Bytes{}.I(0).I(88).I(0).I(24).I(0).I(40).I(0).I(40).I(0).I(44).I(0).I(200); };
    // More than 10 rows in a load is a damaged file; so is a negative count, or a count the rest
    // of the file cannot hold.
    Bytes elf = kop();
    elf.I(1).I(176).I(160).N(176).I(11).N(11 * 160);
    Bytes negatief = kop();
    negatief.I(-1).I(176).I(160);
    Bytes groot = Bytes{}.I(0).I(88).I(1000000).I(24);
    Bytes lagen = Bytes{}.I(1).I(88).N(88).I(100000).I(156);
    for (const Bytes* f : {&elf, &negatief, &groot, &lagen}) {
        BEL_GEWICHTBER r{};
        EXPECT_EQ(Laden(f->b, r), 0);
        KRGEW_Free(&r);  // every count describes what was allocated
    }
}

TEST_F(GewichtBer, IndexRecordsWithLayersRoundTrip) {
    CProjectBelastingen& p = BelBiebApp().m_project;
    CBelastingGroep& g = p.GetGroep(p.VoegGroepToe("VLOEREN"));
    CBelasting& b = g.GetLast(g.VoegLastToe("Vloer", "Q1", 21));
    b.VoegDeelToe("Beton", true);
    b.GetDeel(0).SetBasisMateriaal("Beton gewapend");
    b.GetDeel(0).SetVolumeGewicht(25.0f);
    b.GetDeel(0).SetDikte(0.2f);
    b.GetDeel(0).Recalculate();
    b.RecalculateTotal();
    ASSERT_TRUE(BelSchrijfIndex(&r_, p));
    const std::vector<uint8_t> bytes = Opslaan(r_);
    // 2 integers, 88 bytes, 2 integers, one layer of 156, then the 13 integers of the rest.
    EXPECT_EQ(bytes.size(), 8u + 88u + 8u + 156u + 52u);
    BEL_GEWICHTBER terug{};
    ASSERT_EQ(Laden(bytes, terug), 1);
    const BEL_INDEXGEG* i = BelElementen<BEL_INDEXGEG>(terug.Index);
    ASSERT_EQ(terug.Index.n, 1);
    EXPECT_STREQ(i->Kenmerk, "Q1");
    EXPECT_FLOAT_EQ(i->Belasting, 5.0f);
    ASSERT_EQ(i->Onderdelen.Aantal, 1);
    EXPECT_EQ(i->Onderdelen.ElementGrootte, 156);
    EXPECT_NE(i->Onderdelen.Blok, 0u);
    EXPECT_STREQ(i->Onderdelen.Buffer.get()->BasisMateriaal, "Beton gewapend");
    KRGEW_Free(&terug);
    EXPECT_EQ(terug.Index.n, 0);
}

// A weight-calculation part stored in an XML archive and read back from the document's text.
TEST_F(GewichtBer, TheXmlFormKeepsTheWholeRecord) {
    CProjectBelastingen& p = BelBiebApp().m_project;
    CBelastingGroep& g = p.GetGroep(p.VoegGroepToe("VLOEREN"));
    CBelasting& b = g.GetLast(g.VoegLastToe("Vloer", "Q1", 21));
    b.VoegDeelToe("Beton", true);
    b.GetDeel(0).SetBasisMateriaal("Beton gewapend");
    b.GetDeel(0).SetVolumeGewicht(25.0f);
    b.GetDeel(0).SetDikte(0.2f);
    b.GetDeel(0).Recalculate();
    b.RecalculateTotal();
    ASSERT_TRUE(BelSchrijfIndex(&r_, p));
    XMLElement* wortel = XML::NewXMLElement("Project");
    {
        CQnArchive x(nullptr, wortel, TRUE);
        x.BeginBlock("Gewicht");
        ASSERT_TRUE(x.BeginItem("Onderdeel", 0));
        ASSERT_EQ(KRGEW_Serialize(x, &r_), 1);
    }
    const std::string tekst = XML::WriteXML(wortel);
    XML::DeleteXML(wortel);
    // Read back into an empty record: 5.0 kN/m2 = 0.2 m x 25 kN/m3, with its layer.
    auto lees = [](const std::string& xml, BEL_GEWICHTBER& r) {
        std::string fout;
        XMLElement* doc = XML::ParseXML(xml, &fout);
        EXPECT_NE(doc, nullptr) << fout;
        if (!doc) return -1;
        int antwoord = -1;
        {
            CQnArchive x(nullptr, doc, FALSE);
            x.BeginBlock("Gewicht");
            if (x.BeginItem("Onderdeel", 0)) antwoord = KRGEW_Serialize(x, &r);
        }
        XML::DeleteXML(doc);
        return antwoord;
    };
    BEL_GEWICHTBER terug{};
    ASSERT_EQ(lees(tekst, terug), 1);
    ASSERT_EQ(terug.Index.n, 1);
    const BEL_INDEXGEG* i = BelElementen<BEL_INDEXGEG>(terug.Index);
    EXPECT_STREQ(i->Kenmerk, "Q1");
    EXPECT_FLOAT_EQ(i->Belasting, 5.0f);
    ASSERT_EQ(i->Onderdelen.Aantal, 1);
    EXPECT_STREQ(i->Onderdelen.Buffer.get()->BasisMateriaal, "Beton gewapend");
    KRGEW_Free(&terug);
    // A text of odd length, with a letter that is no hexadecimal digit, or that ends inside the
    // record (one index header of 0 and 88, nothing after it) is damaged.
    for (const char* schade : {"000", "0G000000", "0000000058000000"}) {
        XMLElement* w = XML::NewXMLElement("Project");
        {
            CQnArchive x(nullptr, w, TRUE);
            x.BeginBlock("Gewicht");
            x.BeginItem("Onderdeel", 0);
            CString t(schade);
            x.SerializeStringA("GewichtsberekeningBinair", t);
        }
        const std::string xml = XML::WriteXML(w);
        XML::DeleteXML(w);
        BEL_GEWICHTBER r{};
        EXPECT_EQ(lees(xml, r), 0) << schade;
        KRGEW_Free(&r);
    }
}

TEST_F(GewichtBer, TranslatedTextsAreCutToTheirFields) {
    // A description that the word list would make longer than 35 characters stays terminated
    // inside its field.
    CBelvar m;
    const int v = m.AddVarGroep("g");
    tagBEL_VAR var{};
    std::memset(var.Omschrijving, 'x', 35);
    m.GetVarGroep(v).Variabelen.push_back(var);
    ASSERT_TRUE(m.SchrijfRecord(&r_));
    const char* t = KRGEW_VertaalGewBiblOmschr_sz(nullptr, std::string(150, 'y').c_str());
    EXPECT_EQ(std::strlen(t), 99u);  // the function's own buffer of 100
    EXPECT_EQ(Laden(Opslaan(r_), r_), 1);
    EXPECT_EQ(strnlen(BelElementen<tagBEL_VAR>(r_.Var)->Omschrijving, 36), 35u);
}

// ---- the model -----------------------------------------------------------------------------
TEST_F(GewichtBer, RecordToModelAndBack) {
    // Two variable groups of 2 and 3 variables over five variable records.
    CBelvar m;
    for (const char* n : {"A", "B"}) m.AddVarGroep(n);
    for (int i = 0; i < 5; ++i) {
        tagBEL_VAR v{};
        v.Naam[0] = static_cast<char>('a' + i);
        m.GetVarGroep(i < 2 ? 0 : 1).Variabelen.push_back(v);
    }
    const int l = m.AddRekenLast("Q3");
    EXPECT_STREQ(m.GetRekenLast(l).Last.Kenmerk, "Q3");
    ASSERT_TRUE(m.SchrijfRecord(&r_));
    ASSERT_EQ(r_.Var.n, 5);
    const tagBEL_VAR* var = BelElementen<tagBEL_VAR>(r_.Var);
    const int groepen[] = {0, 0, 1, 1, 1};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(var[i].Groep, groepen[i]) << i;
    EXPECT_EQ(BelElementen<BEL_VARGROEP>(r_.VarGroep)[1].Aantal, 3);

    CBelvar terug;
    EXPECT_TRUE(terug.LeesRecord(&r_));
    ASSERT_EQ(terug.m_VarGroepen.size(), 2u);
    EXPECT_EQ(terug.GetVarGroep(0).Variabelen.size(), 2u);
    EXPECT_STREQ(terug.GetVarGroep(1).Variabelen[0].Naam, "c");
    // A load with an empty description and the code Q3 is named Q3.
    EXPECT_STREQ(terug.GetRekenLast(0).Naam, "Q3");

    // Without variables a one-element block is still made.
    CBelvar leeg;
    ASSERT_TRUE(leeg.SchrijfRecord(&r_));
    EXPECT_EQ(r_.Var.n, 0);
    EXPECT_NE(r_.Var.h, 0u);
    EXPECT_GE(GlobalSize(r_.Var.h), 200u);
}

TEST_F(GewichtBer, AnArrayThatCannotBeMadeIsReported) {
    CBelvar m;
    m.AddBelGroep("G");
    win32::FailNextGlobalAllocations(1);
    EXPECT_FALSE(m.SchrijfRecord(&r_));
    EXPECT_EQ(r_.Groep.n, 0);
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().back().text, "Insufficient memory available");
}

TEST_F(GewichtBer, CollectionsCodesAndRenumbering) {
    CBelvar m;
    // A name of eight characters, or one that does not begin with a letter, is a description.
    for (const char* n : {"Q7", "Vloerlast", "7Q"}) m.AddRekenLast(n);
    EXPECT_STREQ(m.GetRekenLast(0).Last.Kenmerk, "Q7");
    EXPECT_STREQ(m.GetRekenLast(1).Last.Omschrijving, "Vloerlast");
    EXPECT_STREQ(m.GetRekenLast(2).Last.Omschrijving, "7Q");
    EXPECT_EQ(m.GetRekenLast(2).Last.Kenmerk[0], 0);
    // A code that is a variable and a load code: the variable describes it.
    const int g = m.AddVarGroep("Maten");
    tagBEL_VAR v{};
    BelZetTekst(v.Naam, "Q7");
    BelZetTekst(v.Omschrijving, "breedte");
    m.GetVarGroep(g).Variabelen.push_back(v);
    EXPECT_TRUE(m.IsCodeInUse("Q7"));
    EXPECT_FALSE(m.IsCodeInUse("q7"));
    EXPECT_STREQ(m.DescribeCode("Q7"), "Variabele:breedte");
    // Removing load group 1 of 3 renumbers the tree elements of kind 6 above it.
    for (const char* n : {"G0", "G1", "G2"}) m.AddBelGroep(n);
    BelTreeElements() = {{1, 6, 0, 0, 0, 0}, {1, 6, 2, 0, 0, 0}, {1, 7, 2, 0, 0, 0}};
    m.RemoveBelGroepAt(1);
    EXPECT_EQ(BelTreeElements()[0].Index, 0);
    EXPECT_EQ(BelTreeElements()[1].Index, 1);
    EXPECT_EQ(BelTreeElements()[2].Index, 2);
    m.DeleteBelGroep("bestaat niet");  // nothing happens
    EXPECT_EQ(m.m_Groepen.size(), 2u);
    EXPECT_TRUE(GooitOngeldig([&] { m.GetBelGroep(2); }));
}

// A record of one project load (code P, value) and a tree of the given elements.
struct RecordBouw {
    CBelvar m;
    std::vector<BEL_TREE_ELEMENT> boom;
    int Var(int niveau, const char* groep, std::vector<std::pair<const char*, const char*>> vars) {
        const int g = m.AddVarGroep(groep);
        for (auto [naam, formule] : vars) {
            tagBEL_VAR v{};
            BelZetTekst(v.Naam, naam);
            BelZetTekst(v.Formule, formule);
            m.GetVarGroep(g).Variabelen.push_back(v);
        }
        boom.push_back({niveau, 8, g, 0, 0, 0});
        return g;
    }
    int Last(int niveau, const char* code, std::vector<const char*> rijen) {
        const int l = m.AddRekenLast(code);
        BEL_LAST& last = m.GetRekenLast(l).Last;
        last.Type = 1;
        for (const char* f : rijen) BelZetTekst(last.Regels[last.Aantal++].Formule, f);
        boom.push_back({niveau, 9, l, 0, 0, 0});
        return l;
    }
    void Groep(int niveau, const char* naam) { boom.push_back({niveau, 6, m.AddBelGroep(naam), 0, 0, 0}); }
    void Schrijf(BEL_GEWICHTBER& r, float p) {
        CProjectBelastingen& pr = BelBiebApp().m_project;
        CBelastingGroep& g = pr.GetGroep(pr.VoegGroepToe("VLOEREN"));
        CBelasting& b = g.GetLast(g.VoegLastToe("Vloer", "P", 21));
        b.m_fTotaal = p;
        ASSERT_TRUE(BelSchrijfIndex(&r, pr));
        ASSERT_TRUE(m.SchrijfRecord(&r));
        ASSERT_TRUE(BelSchrijfBoom(&r, boom.data(), static_cast<int>(boom.size())));
    }
};

TEST_F(GewichtBer, EvaluationFollowsTheTreeAndForgetsFinishedBranches) {
    RecordBouw b;
    b.Groep(1, "G1");
    b.Var(2, "binnen", {{"a", "2"}, {"c", "a*P"}});  // inside G1: sees P
    b.Last(2, "q1", {"a*3", "c", "1/0"});
    b.Groep(1, "G2");
    b.Var(2, "later", {{"d", "a+1"}, {"e", "q1"}});  // a and q1 lie inside G1: forgotten
    b.Var(1, "top", {{"f", "P+1"}});
    b.Schrijf(r_, 6.33f);
    ASSERT_TRUE(BelBerekenRecord(&r_));
    const tagBEL_VAR* v = BelElementen<tagBEL_VAR>(r_.Var);
    EXPECT_DOUBLE_EQ(static_cast<double>(v[1].Waarde), 2.0 * static_cast<double>(6.33f));
    EXPECT_EQ(v[1].Status & 0xFFFF, 0);
    EXPECT_NE(v[1].Status & FRM_STATUS_NAMES_LOOKED_UP, 0);
    EXPECT_NE(v[1].Ingevuld[0], 0);
    EXPECT_EQ(v[0].Ingevuld[0], 0);  // no names: nothing filled in
    const BEL_LAST* l = BelElementen<BEL_LAST>(r_.Last);
    // 6 + 12.66 + 0 (a division by zero, code 1, carried in the rows' status)
    EXPECT_NEAR(static_cast<double>(l->Totaal), 6.0 + 2.0 * static_cast<double>(6.33f), 1e-12);
    EXPECT_EQ(l->Regels[2].Status & 0xFFFF, FRM_CODE_DIVISION_BY_ZERO);
    EXPECT_EQ(l->StatusRegels & 0xFFFF, FRM_CODE_DIVISION_BY_ZERO);
    EXPECT_EQ(v[2].Status & 0xFFFF, FRM_CODE_UNKNOWN_NAME);
    EXPECT_STREQ(v[2].Melding, "a");
    EXPECT_EQ(v[3].Status & 0xFFFF, FRM_CODE_UNKNOWN_NAME);
    EXPECT_DOUBLE_EQ(static_cast<double>(v[4].Waarde), static_cast<double>(6.33f) + 1.0);
}

TEST_F(GewichtBer, AProjectLoadOfZeroIsNotValid) {
    RecordBouw b;
    b.Var(1, "v", {{"x", "P*2"}});
    b.Schrijf(r_, 0.0f);
    ASSERT_TRUE(BelBerekenRecord(&r_));
    EXPECT_EQ(BelElementen<tagBEL_VAR>(r_.Var)->Status & 0xFFFF, FRM_CODE_NOT_VALID);
}

// A later load of a code hides an earlier one; a code used before its load is refused; a load
// renamed between two calculations is found under its new code only: every calculation makes its
// names anew. The loads' single rows give their totals by hand.
TEST_F(GewichtBer, ALaterCodeWinsAndARenamedLoadIsFoundUnderItsNewCodeOnly) {
    RecordBouw b;
    b.Last(1, "q1", {"2"});
    b.Last(1, "q1", {"5"});
    b.Var(1, "v", {{"x", "q1*2"}, {"y", "q2+1"}});
    b.Last(1, "q2", {"3"});
    b.Schrijf(r_, 6.33f);
    BEL_LAST* l = BelElementen<BEL_LAST>(r_.Last);
    const tagBEL_VAR* v = BelElementen<tagBEL_VAR>(r_.Var);
    struct Geval {
        const char* eerste;  // the codes of the two loads q1 before the calculation
        const char* tweede;
        double x;            // x = q1*2
        int code;
        const char* ingevuld;
    };
    const Geval gevallen[] = {
        {"q1", "q1", 10.0, 0, "5*2"},                        // the later q1 (5) wins: 5 x 2
        {"q1", "q3", 4.0, 0, "2*2"},                         // the later renamed: the first q1 (2)
        {"q4", "q3", 0.0, FRM_CODE_UNKNOWN_NAME, "q1*2"},   // both renamed: q1 is unknown
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.ingevuld);
        BelZetTekst(l[0].Kenmerk, g.eerste);
        BelZetTekst(l[1].Kenmerk, g.tweede);
        ASSERT_TRUE(BelBerekenRecord(&r_));
        EXPECT_DOUBLE_EQ(static_cast<double>(v[0].Waarde), g.x);
        EXPECT_EQ(v[0].Status & FRM_STATUS_CODE_MASK, g.code);
        EXPECT_STREQ(v[0].Ingevuld, g.ingevuld);
        EXPECT_STREQ(v[0].Melding, g.code ? "q1" : "");
        // q2 is defined after y: refused as unknown, the name in the message and left as written
        EXPECT_DOUBLE_EQ(static_cast<double>(v[1].Waarde), 0.0);
        EXPECT_EQ(v[1].Status & FRM_STATUS_CODE_MASK, FRM_CODE_UNKNOWN_NAME);
        EXPECT_STREQ(v[1].Melding, "q2");
        EXPECT_STREQ(v[1].Ingevuld, "q2+1");
        EXPECT_DOUBLE_EQ(static_cast<double>(l[2].Totaal), 3.0);
    }
}

// A variable group of a damaged record that claims a negative count claims no variables: the
// next group starts at the first variable (as the model reads the record), not before the array.
TEST_F(GewichtBer, ANegativeVariableCountClaimsNoVariables) {
    RecordBouw b;
    b.Var(1, "a", {{"x", "1"}});
    b.Var(1, "b", {{"y", "2*3"}});
    b.Schrijf(r_, 6.33f);
    BelElementen<BEL_VARGROEP>(r_.VarGroep)[0].Aantal = -1;
    ASSERT_TRUE(BelBerekenRecord(&r_));
    const tagBEL_VAR* v = BelElementen<tagBEL_VAR>(r_.Var);
    EXPECT_DOUBLE_EQ(static_cast<double>(v[0].Waarde), 1.0);  // the first of group b: its formula 1
    EXPECT_DOUBLE_EQ(static_cast<double>(v[1].Waarde), 0.0);  // beyond group b's one variable
}

// The names of a calculation: a later definition hides an earlier one until its branch ends; a
// formula finds among the names known what it would find among all of them, with the filled-in
// form of the names it found.
TEST(BelNaamTabelTest, ALaterNameWinsUntilItsBranchEnds) {
    BelNaamTabel t;
    t.Voeg("P", 1, 6.0, 0, 0);
    t.Voeg("a", 1, 2.0, 0, 1);
    t.Voeg("b", 1, 3.0, 0, 1);
    t.Voeg("L1", 2, 4.0, 0, 1);
    t.Voeg("L12", 3, 5.0, 0, 1);
    t.Voeg("a", 1, 10.0, 0, 2);
    t.Voeg("n", 1, 0.0, FRM_CODE_NOT_VALID, 2);
    struct Geval {
        int niveau;  // the names deeper than this are forgotten first
        const char* formule;
        double waarde;
        int code;
        const char* melding;
        const char* ingevuld;
    };
    const Geval gevallen[] = {
        {2, "a+b", 13.0, 0, "", "10+3"},                        // the later a: 10 + 3
        {2, "2*L12", 10.0, 0, "", "2*5"},                       // the whole name, not L1
        {2, "L1+L12", 9.0, 0, "", "4+5"},
        {2, "P*a/b", 20.0, 0, "", "6*10/3"},                   // 6 x 10 / 3
        {2, "b*c", 0.0, FRM_CODE_UNKNOWN_NAME, "c", "3*c"},
        {2, "n+1", 0.0, FRM_CODE_NOT_VALID, "", "n+1"},
        {1, "a+b", 5.0, 0, "", "2+3"},                          // the later a forgotten: 2 + 3
        {1, "n+1", 0.0, FRM_CODE_UNKNOWN_NAME, "n", "n+1"},
        {0, "a*P", 0.0, FRM_CODE_UNKNOWN_NAME, "a", "a*6"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.formule);
        t.VergeetDieper(g.niveau);
        int32_t status = -1;
        char melding[36], ingevuld[36];
        EXPECT_DOUBLE_EQ(t.Reken(g.formule, status, melding, ingevuld), g.waarde);
        EXPECT_EQ(status & FRM_STATUS_CODE_MASK, g.code);
        EXPECT_NE(status & FRM_STATUS_NAMES_LOOKED_UP, 0);
        EXPECT_STREQ(melding, g.melding);
        EXPECT_STREQ(ingevuld, g.ingevuld);
    }
    ASSERT_EQ(t.Aantal(), 1u);
    ASSERT_NE(t.Zoek("P"), nullptr);
    EXPECT_EQ(t.Zoek("a"), nullptr);
    // No name known at all: the formula library gets no table, so a name is a parse error after
    // the name (position 1, status 1 + 1), and nothing is found to fill in.
    t.Kort(0);
    int32_t status = -1;
    char melding[36], ingevuld[36];
    EXPECT_DOUBLE_EQ(t.Reken("a+1", status, melding, ingevuld), 0.0);
    EXPECT_EQ(status, (1 + 1) | FRM_STATUS_PARSE_ERROR | FRM_STATUS_NAMES_LOOKED_UP);
    EXPECT_STREQ(ingevuld, "a+1");
}

// ---- the load model ----------------------------------------------------------------------
TEST_F(GewichtBer, LayerValueAndLoadTotalsInSinglePrecision) {
    CDeelLast d;
    d.SetDikte(0.2f);
    d.SetVolumeGewicht(24.0f);
    d.Recalculate();
    EXPECT_EQ(d.GetBelasting(), 0.2f * 24.0f);
    EXPECT_FLOAT_EQ(d.GetBelasting(), 4.8f);
    struct Geval {
        std::vector<float> delen;
        float totaal;
    };
    // 0.5 + 1.2 + 0.0 stops at the empty layer; 0.5 + 1.2 is the single-precision sum.
    for (const Geval& g : {Geval{{0.5f, 1.2f, 0.0f}, 0.0f}, Geval{{0.5f, 1.2f}, 0.5f + 1.2f}, Geval{{}, 0.0f}}) {
        CBelasting b;
        b.m_fTotaal = 9.0f;
        for (float w : g.delen) b.GetDeel(b.VoegDeelToe("laag", true)).SetBelasting(w);
        b.RecalculateTotal();
        EXPECT_EQ(b.GetBelasting(), g.totaal);
    }
}

LRESULT CALLBACK Gastheer(HWND h, UINT msg, WPARAM wp, LPARAM lp);
std::vector<ULONG_PTR> gCodes;
LRESULT CALLBACK Gastheer(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_COPYDATA) {
        gCodes.push_back(reinterpret_cast<const BEL_COPYDATA*>(lp)->dwData);
        return 1;
    }
    return DefWindowProcA(h, msg, wp, lp);
}

TEST_F(GewichtBer, ACodedLoadWhoseTotalChangesIsSentOnce) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = Gastheer;
    wc.lpszClassName = "GewGastheer";
    RegisterClassA(&wc);
    HWND host = ::CreateWindowExA(0, "GewGastheer", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    BelBiebApp().m_hHost = host;
    BelBiebApp().m_hBiebDialoog = host;
    gCodes.clear();
    CBelasting b;
    b.SetKenmerk("Q1");
    b.GetDeel(b.VoegDeelToe("a", true)).SetBelasting(1.7f);
    b.RecalculateTotal();  // 0 -> 1.7
    gCodes.clear();
    b.GetDeel(0).SetBelasting(2.0f);
    b.RecalculateTotal();  // 1.7 -> 2.0
    b.RecalculateTotal();  // unchanged
    EXPECT_EQ(gCodes, std::vector<ULONG_PTR>{3});
    b.GetDeel(0).SetBelasting(0.0f);
    b.RecalculateTotal();  // 2.0 -> 0 through an empty layer: sent, the host's total goes stale otherwise
    EXPECT_EQ(gCodes, (std::vector<ULONG_PTR>{3, 3}));
    b.RecalculateTotal();  // still 0: nothing more
    EXPECT_EQ(gCodes.size(), 2u);
    CBelasting bieb;  // a library load has no code: never sent
    bieb.GetDeel(bieb.VoegDeelToe("a", true)).SetBelasting(1.0f);
    bieb.RecalculateTotal();
    EXPECT_EQ(gCodes.size(), 2u);
    // Deleting a coded load sends code 4; a name that is not there only shows the message.
    CBelastingGroep g;
    g.Add("Vloer", "Q1", 21);
    g.Delete("Dak");
    EXPECT_EQ(g.GetCount(), 1);
    ASSERT_FALSE(Boxes().empty());
    EXPECT_NE(Boxes().back().text.find("Last:Dak kan niet worden gevonden"), std::string::npos);
    g.Delete("Vloer");
    EXPECT_EQ(g.GetCount(), 0);
    EXPECT_EQ(gCodes.back(), 4u);
    ::DestroyWindow(host);
}

TEST_F(GewichtBer, CodesOfTheProject) {
    struct Geval {
        const char* in;
        const char* uit;
    };
    for (const Geval& g : {Geval{"Q1", "Q2"}, Geval{"Q9", "Q10"}, Geval{"Q07", "Q8"}, Geval{"Q", "Q2"}}) {
        CString c = g.in;
        IncrementCode(c);
        EXPECT_STREQ(c, g.uit) << g.in;
    }
    CProjectBelastingen& p = BelBiebApp().m_project;
    EXPECT_STREQ(p.NewLoadCode(), "Q1");
    CBelastingGroep& g = p.FindOrAddGroup("G");
    g.Add("a", "Q1", 21);
    g.Add("b", "Q2", 21);
    EXPECT_STREQ(p.NewLoadCode(), "Q3");
    const int vg = p.Variabelen.AddVarGroep("v");
    tagBEL_VAR v{};
    BelZetTekst(v.Naam, "Q3");
    p.Variabelen.GetVarGroep(vg).Variabelen.push_back(v);
    EXPECT_STREQ(p.NewLoadCode(), "Q4");
    EXPECT_STREQ(p.GetLaatsteLastKenmerk(), "Q1");
    EXPECT_FALSE(p.IsCodeInUse("Q9", ""));
    EXPECT_EQ(p.GetLoadCount(), 2);
    // A group name that does not exist: refused without an exception, nothing removed.
    EXPECT_NO_THROW(p.DeleteGroup("bestaat niet"));
    EXPECT_EQ(p.GetGroupCount(), 1);
}

TEST_F(GewichtBer, MaterialsAndParts) {
    CBasisMateriaalGroep g;
    g.Add("Beton");
    g.Add("Hout");
    EXPECT_EQ(g.GetAt(0).GetGroep(), "");
    EXPECT_FLOAT_EQ(g.GetAt(0).GetVolumeGewicht(), 24.0f);
    EXPECT_FALSE(g.IsGewijzigd());
    EXPECT_EQ(g.Find("beton"), -1);
    EXPECT_EQ(g.Find("Beton "), -1);
    g.InsertAt(5, "BETON", "Nieuw");
    ASSERT_EQ(g.GetCount(), 6);
    EXPECT_EQ(g.GetAt(3).GetOmschrijving(), "");
    EXPECT_EQ(g.GetAt(5).GetGroep(), "BETON");
    EXPECT_TRUE(GooitOngeldig([&] { g.InsertAt(-1, "", ""); }));
    EXPECT_TRUE(GooitOngeldig([&] { g.GetAt(6); }));

    CDeelLast a, b;
    a.SetOmschrijving("x");
    b.SetGroep("y");
    EXPECT_TRUE(a == b);  // name and group are not compared
    b.SetBasisMateriaal("Beton");
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(CDeelLast{}.GetGevonden());
}

TEST_F(GewichtBer, TheShippedLibraryFitsTheRecordsFields) {
    // Every name of a load, part, group and base material travels in a 36-byte field.
    CBibliotheek& b = BelBiebApp().m_bibliotheek;
    b.SetPad((std::string(std::getenv("KR_RESOURCES") ? std::getenv("KR_RESOURCES") : "resources") + "/data/KrBelBib.dat").c_str());
    b.LeesBestand();
    ASSERT_GT(b.GetLoadCount(), 10);
    for (int g = 0; g < b.GetGroupCount(); ++g)
        for (int l = 0; l < b.GetGroup(g).GetCount(); ++l) {
            const CBelasting& last = b.GetGroup(g).GetAt(l);
            EXPECT_LE(last.GetOmschrijving().GetLength(), 35) << last.GetOmschrijving().str();
            for (int d = 0; d < last.GetAantalDelen(); ++d) {
                EXPECT_LE(last.GetDeel(d).GetOmschrijving().GetLength(), 35) << last.GetDeel(d).GetOmschrijving().str();
                EXPECT_LE(last.GetDeel(d).GetBasisMateriaal().GetLength(), 35);
            }
        }
}

// ---- the report ----------------------------------------------------------------------------
class GewichtRapport : public GewichtBer {
protected:
    std::vector<std::string> Regels() {
        std::vector<std::string> uit;
        for (const auto& a : pagina_.acties)
            if (a.soort == KrgPaginaActie::Regel) uit.push_back(a.tekst);
        return uit;
    }
    bool Bevat(const std::string& s) {
        for (const auto& r : Regels())
            if (r.find(s) != std::string::npos) return true;
        return false;
    }
    CKrgPagina pagina_;
};

TEST_F(GewichtRapport, ProjectLoadValues) {
    CProjectBelastingen& p = BelBiebApp().m_project;
    CBelastingGroep& g = p.FindOrAddGroup("G");
    g.GetLast(g.Add("klein", "Q1", 21)).m_fTotaal = 0.0005f;
    g.GetLast(g.Add("groter", "Q2", 21)).m_fTotaal = 0.0011f;
    ASSERT_TRUE(BelSchrijfIndex(&r_, p));
    krg_StartRapport(&pagina_, "");
    EXPECT_EQ(KRGEW_Uitvoer(&pagina_, nullptr, KRLIB_GetTxtLib(), "N", "Titel", &r_), 1);
    const std::vector<std::string> r = Regels();
    bool klein = false, groter = false;
    for (const auto& t : r) {
        if (t.rfind("Q1\tklein\t\t\t", 0) == 0) klein = true;     // 0.0005: an empty value
        if (t.rfind("Q2\tgroter\t\t 0.00\t", 0) == 0) groter = true;  // 0.0011 in "%5.2f"
    }
    EXPECT_TRUE(klein);
    EXPECT_TRUE(groter);
}

TEST_F(GewichtRapport, AFilledInFormulaOnOneOrTwoLines) {
    // "ab+cd" (5) with a filled-in form of 21 and of 22 characters: 26 and 27 together.
    for (int extra : {0, 1}) {
        CBelvar m;
        const int g = m.AddVarGroep("V");
        tagBEL_VAR v{};
        BelZetTekst(v.Naam, "x");
        BelZetTekst(v.Formule, "ab+cd");
        BelZetTekst(v.Ingevuld, (std::string(20 + extra, '1') + "2").c_str());
        v.Status = FRM_STATUS_NAMES_LOOKED_UP;
        v.Waarde = 3.0;
        m.GetVarGroep(g).Variabelen.push_back(v);
        const BEL_TREE_ELEMENT e{1, 8, 0, 0, 0, 0};
        ASSERT_TRUE(m.SchrijfRecord(&r_));
        ASSERT_TRUE(BelSchrijfBoom(&r_, &e, 1));
        pagina_.Wis();
        krg_StartRapport(&pagina_, "");
        KRGEW_Uitvoer(&pagina_, nullptr, KRLIB_GetTxtLib(), "N", "T", &r_);
        const std::string een = "x\t\tab+cd = " + std::string(20 + extra, '1') + "2\t  3.00\t";
        EXPECT_EQ(Bevat(een), extra == 0) << extra;
        EXPECT_EQ(Bevat("\t\t" + std::string(20 + extra, '1') + "2"), extra == 1) << extra;
    }
}

// A negative value filled in stands in parentheses where its minus would read as an operator or
// under the power: after an operator or a function name, and before ^; at the start of the
// formula or after "(" (not before ^) it reads as it is. The filled-in forms are those the
// fill-in writes (names replaced by their number texts, all else copied).
TEST_F(GewichtRapport, ANegativeValueFilledInKeepsItsMinusApart) {
    const struct {
        const char* formule;
        const char* ingevuld;
        const char* getoond;
    } gevallen[] = {
        {"-a^2", "--2.5^2", "-a^2 = -(-2.5)^2"},      // a = -2.5: -(6.25), not +2.5^2
        {"a^2", "-2.5^2", "a^2 = (-2.5)^2"},
        {"a ^ 2", "-2.5 ^ 2", "a ^ 2 = (-2.5) ^ 2"},
        {"3-a", "3--2.5", "3-a = 3-(-2.5)"},
        {"b*a", "2*-2.5", "b*a = 2*(-2.5)"},
        {"a*3", "-2.5*3", "a*3 = -2.5*3"},
        {"b*(a+1)", "2*(-2.5+1)", "b*(a+1) = 2*(-2.5+1)"},
        {"sin a", "sin -30", "sin a = sin (-30)"},     // a = -30
        {"b - p", "2 - -20%", "b - p = 2 - (-20%)"},   // p = -20 %
        {"a - p", "-2.5 - 20%", "a - p = -2.5 - 20%"},
        {"q-c", "q-c", "q-c = q-c"},                   // names not filled in stay
        {"2*c_1-a", "2*-1.5--2.5", "2*c_1-a = 2*(-1.5)-(-2.5)"},
    };
    for (const auto& c : gevallen) {
        CBelvar m;
        const int g = m.AddVarGroep("V");
        tagBEL_VAR v{};
        BelZetTekst(v.Naam, "x");
        BelZetTekst(v.Formule, c.formule);
        BelZetTekst(v.Ingevuld, c.ingevuld);
        v.Status = FRM_STATUS_NAMES_LOOKED_UP;
        v.Waarde = 1.0;
        m.GetVarGroep(g).Variabelen.push_back(v);
        const BEL_TREE_ELEMENT e{1, 8, 0, 0, 0, 0};
        ASSERT_TRUE(m.SchrijfRecord(&r_));
        ASSERT_TRUE(BelSchrijfBoom(&r_, &e, 1));
        pagina_.Wis();
        krg_StartRapport(&pagina_, "");
        KRGEW_Uitvoer(&pagina_, nullptr, KRLIB_GetTxtLib(), "N", "T", &r_);
        EXPECT_TRUE(Bevat(std::string("x\t\t") + c.getoond + "\t  1.00\t")) << c.formule;
    }
}

// A row whose formula gives 0 prints 0 in the row's format ("%6.2f"), also when its value lies
// so close to 0 that the format rounds it away (no "-0.00"); a row that could not be evaluated
// (division by zero: value 0) keeps its value column empty.
TEST_F(GewichtRapport, ARowOfZeroPrintsItsZero) {
    const struct {
        const char* formule;
        const char* ingevuld;
        double waarde;
        int32_t status;
        const char* regel;
    } gevallen[] = {
        {"0", "", 0.0, 0, "q\tNul\t0\t  0.00\tkN/m"},
        {"0*Q1", "0*0.1039", 0.0, FRM_STATUS_NAMES_LOOKED_UP, "q\tNul\t0*Q1 = 0*0.1039\t  0.00\tkN/m"},
        {"1-1.003", "", -0.003, 0, "q\tNul\t1-1.003\t  0.00\tkN/m"},
        {"1.00004-1", "", 0.00004, 0, "q\tNul\t1.00004-1\t  0.00\tkN/m"},
        {"1/0", "", 0.0, FRM_CODE_DIVISION_BY_ZERO, "q\tNul\t1/0\t\tkN/m"},
    };
    for (const auto& c : gevallen) {
        CBelvar m;
        const int l = m.AddRekenLast("q");
        BEL_LAST& last = m.GetRekenLast(l).Last;
        last.Type = 1;
        last.Aantal = 1;
        BelZetTekst(last.Regels[0].Omschrijving, "Nul");
        BelZetTekst(last.Regels[0].Formule, c.formule);
        BelZetTekst(last.Regels[0].Ingevuld, c.ingevuld);
        last.Regels[0].Waarde = c.waarde;
        last.Regels[0].Status = c.status;
        last.Totaal = c.waarde;
        ASSERT_TRUE(m.SchrijfRecord(&r_));
        const BEL_TREE_ELEMENT e{1, 9, 0, 0, 0, 0};
        ASSERT_TRUE(BelSchrijfBoom(&r_, &e, 1));
        pagina_.Wis();
        krg_StartRapport(&pagina_, "");
        KRGEW_Uitvoer(&pagina_, nullptr, KRLIB_GetTxtLib(), "N", "T", &r_);
        std::string alles;
        for (const auto& r : Regels()) alles += r + "\n";
        EXPECT_TRUE(Bevat(c.regel)) << c.formule << " " << c.waarde << "\n" << alles;
    }
}

TEST_F(GewichtRapport, LoadsWithTheirHeadingsAndTotals) {
    CBelvar m;
    for (int k = 0; k < 2; ++k) {
        const int l = m.AddRekenLast(k ? "q2" : "q1");
        BEL_LAST& last = m.GetRekenLast(l).Last;
        last.Type = k ? 7 : 1;  // 7 is no type of the list: no unit, type name item 0
        last.Aantal = k ? 1 : 3;
        for (int i = 0; i < last.Aantal; ++i) {
            BelZetTekst(last.Regels[i].Formule, "1");
            last.Regels[i].Waarde = 1.0;
        }
        last.Totaal = 3.0;
    }
    ASSERT_TRUE(m.SchrijfRecord(&r_));
    const BEL_TREE_ELEMENT e[] = {{1, 9, 0, 0, 0, 0}, {1, 9, 1, 0, 0, 0}};
    ASSERT_TRUE(BelSchrijfBoom(&r_, e, 2));
    krg_StartRapport(&pagina_, "");
    KRGEW_Uitvoer(&pagina_, nullptr, KRLIB_GetTxtLib(), "N", "T", &r_);
    EXPECT_TRUE(Bevat("Belasting kar. kN/m"));  // the type heading of text 23
    EXPECT_TRUE(Bevat("Belasting kar. overig"));
    EXPECT_TRUE(Bevat("\tTotaal\t\t3.00\tkN/m"));  // three rows: the stored total
    EXPECT_TRUE(Bevat("q2\t\t1\t  1.00\t"));       // one row of type 7: no unit, no total
    int totalen = 0;
    for (const auto& r : Regels()) totalen += r.find("Totaal") != std::string::npos;
    EXPECT_EQ(totalen, 1);
}

// ---- the delimited text file ---------------------------------------------------------------
class TekstBestand : public krtest::Test {
protected:
    std::string Pad() {
        return (std::filesystem::temp_directory_path() /
                ("tekst_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())))
            .string();
    }
};

TEST_F(TekstBestand, FieldsTrimsNumbersAndSeparators) {
    const std::string pad = Pad();
    std::ofstream(pad, std::ios::binary) << "a, b ,c\r\n";
    for (bool trim : {true, false}) {
        CQnTextFile f;
        f.SetSeparator(',');
        f.Open(pad.c_str(), 1);
        CString a, b, c;
        EXPECT_EQ(f.ReadText(a, trim, trim), ',');
        EXPECT_EQ(f.ReadText(b, trim, trim), ',');
        f.ReadText(c, trim, trim);
        EXPECT_STREQ(a, "a");
        EXPECT_STREQ(b, trim ? "b" : " b ");
        EXPECT_STREQ(c, "c");
    }
    {
        CQnTextFile f;
        f.SetSeparator(',');
        f.Open(pad.c_str(), 2);
        for (double w : {24.0, 0.015, 1.7, 0.00001}) {
            f.WriteFloat(static_cast<float>(w));
            f.WriteSeparator();
        }
        f.WriteText("a,b");
        f.WriteLineEnd();
        EXPECT_TRUE(f.Close());
    }
    std::ifstream in(pad, std::ios::binary);
    std::string regel;
    std::getline(in, regel);
    EXPECT_EQ(regel, "24,0.015,1.7,1e-05,a_b\r");
    std::filesystem::remove(pad);
}

TEST_F(TekstBestand, FailuresRaiseTheirCauses) {
    CQnTextFile f;
    try {
        f.Open("/geen/map/bestand.dat", 1);
        ADD_FAILURE();
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_cause, 9);  // bad seek, with the file's name
        e->Delete();
    }
    // A field of more than 1,024 characters is refused, never overrun.
    const std::string pad = Pad();
    std::ofstream(pad, std::ios::binary) << std::string(1025, 'x') << ",\r\n";
    CQnTextFile g;
    g.SetSeparator(',');
    g.Open(pad.c_str(), 1);
    CString veld;
    try {
        g.ReadText(veld);
        ADD_FAILURE();
    } catch (CFileException* e) {
        e->Delete();
    }
    std::filesystem::remove(pad);
}

// A number read into single precision that it cannot hold (3.5e38 > 3.40282e38) is refused as a
// text in a number's place is, not read as inf; the largest float is read.
// A NUL byte in a field is refused: the field's text would end at it and lose the rest.
TEST_F(TekstBestand, AFieldHoldingANulByteIsRefused) {
    const std::string pad = Pad();
    std::ofstream(pad, std::ios::binary) << std::string("ab,c\0d,e\r\n", 11);
    CQnTextFile f;
    f.SetSeparator(',');
    f.Open(pad.c_str(), 1);
    CString veld;
    EXPECT_EQ(f.ReadText(veld), ',');
    EXPECT_STREQ(veld, "ab");
    try {
        f.ReadText(veld);
        ADD_FAILURE();
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_cause, CFileException::invalidFile);
        e->Delete();
    }
    std::filesystem::remove(pad);
}

TEST_F(TekstBestand, ASingleBeyondItsRangeIsRefused) {
    const std::string pad = Pad();
    std::ofstream(pad, std::ios::binary) << "3.4e38,-3.5e38\r\n";
    CQnTextFile f;
    f.SetSeparator(',');
    f.Open(pad.c_str(), 1);
    float v = 0.0f;
    EXPECT_EQ(f.Read(v), ',');
    EXPECT_FLOAT_EQ(v, 3.4e38f);
    v = 1.0f;
    try {
        f.Read(v);
        ADD_FAILURE();
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_cause, CFileException::badSeek);
        e->Delete();
    }
    EXPECT_EQ(v, 1.0f);
    std::filesystem::remove(pad);
}

TEST_F(TekstBestand, BlankSeparatedNumbersAndLineSkips) {
    const std::string pad = Pad();
    // "12" and "34" on two lines: 12 returns the '3' that stays unread, then 34 returns the end
    // (no line end after the last number, no exception); the next read raises end of file.
    std::ofstream(pad, std::ios::binary) << "12\r\n34";
    {
        CQnTextFile f;
        f.Open(pad.c_str(), 1);
        int a = 0;
        EXPECT_EQ(f.Read(a), '3');
        EXPECT_EQ(a, 12);
        float b = 0.0f;
        EXPECT_EQ(f.Read(b), CQnTextFile::EINDE);
        EXPECT_FLOAT_EQ(b, 34.0f);
        try {
            f.Read(a);
            ADD_FAILURE();
        } catch (CFileException* e) {
            EXPECT_EQ(e->m_cause, CFileException::endOfFile);
            e->Delete();
        }
    }
    // With ',': "12 ,3" gives 12 ended by ',', then 3 ended by the line end; "abc" is no int.
    std::ofstream(pad, std::ios::binary) << "12 ,3\r\nabc\r\n";
    {
        CQnTextFile f;
        f.SetSeparator(',');
        f.Open(pad.c_str(), 1);
        int a = 0;
        EXPECT_EQ(f.Read(a), ',');
        EXPECT_EQ(a, 12);
        EXPECT_EQ(f.Read(a), '\n');
        EXPECT_EQ(a, 3);
        try {
            f.Read(a);
            ADD_FAILURE();
        } catch (CFileException* e) {
            EXPECT_EQ(e->m_cause, CFileException::badSeek);
            e->Delete();
        }
    }
    // SkipLine passes a line of 1,024 characters, and refuses a longer one instead of leaving
    // its tail to be read as fields.
    for (const size_t lengte : {size_t{1023}, size_t{2000}}) {
        std::ofstream(pad, std::ios::binary) << std::string(lengte, 'x') << "\nvolgende,\r\n";
        CQnTextFile f;
        f.SetSeparator(',');
        f.Open(pad.c_str(), 1);
        bool geweigerd = false;
        try {
            f.SkipLine();
        } catch (CFileException* e) {
            EXPECT_EQ(e->m_cause, CFileException::invalidFile);
            e->Delete();
            geweigerd = true;
        }
        EXPECT_EQ(geweigerd, lengte > 1023) << lengte;
        if (!geweigerd) {
            CString veld;
            f.ReadText(veld);
            EXPECT_STREQ(veld, "volgende");
        }
    }
    std::filesystem::remove(pad);
}

}  // namespace
