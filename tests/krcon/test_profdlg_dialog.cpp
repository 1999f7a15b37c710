// The profile dialog: generated names, the design width of floor elements, the eccentricity
// limit, the list editing with its references, the entry on empty lists and in view-only mode,
// the tree of sources, a scripted session on the dialog, and the section figures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "DecimaalTeken.h"
#include "EditClass.h"
#include "ProfDlg.h"
#include "ProfDlgVensters.h"
#include "ProfVul.h"
#include "VarDlg.h"
#include "VarDlgWaarden.h"
#include "krdialog.h"
#include "plat_krlib_about.h"
#include "plat_krgrf.h"
#include "plat_krprf_dxf.h"
#include "profdlg_test.h"

namespace {

using namespace profdlgtest;
using namespace win32;

class ProfDlgDialog : public profdlgtest::Test {
protected:
    void SetUp() override {
        profdlgtest::Test::SetUp();
        DecimalSeparator_Reset();
        VarDlg_ResetState();
        RegisterDialogTemplate(MAKEINTRESOURCE(13500), krtest::Template({krtest::Tab(13301, 5, 5, 600, 400)}, false));
        std::vector<DialogControl> p1{Boom(), krtest::Edit(IDC_PROFDLG_NAAM), krtest::Combo(IDC_PROFDLG_NUMMER, false),
                                      krtest::Static(IDC_PROFDLG_STATUS), krtest::Static(13711), krtest::Edit(13089),
                                      krtest::Static(13932, "")};
        for (int id : {13965, 13966, 13967, 13015, 13014, 13013, 13935, 13936}) p1.push_back(krtest::Button(id, ""));
        p1.back().x = 300;
        RegisterDialogTemplate(MAKEINTRESOURCE(13503), krtest::Template(p1, false, true));
        RegisterDialogTemplate(MAKEINTRESOURCE(13645), krtest::Template({}, false, true));
        std::vector<DialogControl> detail{krtest::Static(IDC_PROFDLG_FIGUUR), krtest::Combo(IDC_PROFDLG_MATNR, false),
                                          krtest::Combo(13032, false), krtest::CheckBox(IDC_PROFDLG_EXCAUTO),
                                          krtest::CheckBox(IDC_PROFDLG_EIGENHM)};
        for (int id : {13017, 13018, 13027, 13028, 13030, 13023, 13024, 13025, 13026, 13743})
            detail.push_back(krtest::Edit(id));
        RegisterDialogTemplate(MAKEINTRESOURCE(13506), krtest::Template(detail, false, true));
        for (int id : {13039, 13022, 13041, 13035}) detail.push_back(krtest::Edit(id));
        RegisterDialogTemplate(MAKEINTRESOURCE(13507), krtest::Template(detail, false, true));
    }
    void TearDown() override {
        VarDlg_ResetState();
        profdlgtest::Test::TearDown();
    }
    static DialogControl Boom() {
        DialogControl c = krtest::Static(IDC_PROFDLG_BOOM);
        c.className = "SysTreeView32";
        return c;
    }
    // The headless tree: a selection or key of the item with that text (blanks ignored).
    static void Boom(HWND host, const char* tekst, int code, int toets = 0, int shift = 0) {
        std::string zoek;
        for (const char* c = tekst; *c; ++c)
            if (*c != ' ') zoek += static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
        const auto& items = ProfDlg_Dialoog().items;
        for (size_t i = 0; i < items.size(); ++i) {
            std::string t;
            for (const char* c = items[i].tekst; *c; ++c)
                if (*c != ' ') t += static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
            if (t != zoek) continue;
            ProfDlgBoomMelding m{};
            m.hdr.code = static_cast<UINT>(code);
            m.item = static_cast<int32_t>(i);
            m.toets = toets;
            m.shift = shift;
            ProfDlg_BoomMelding(ProfDlg_Dialoog().venster ? ProfDlg_Dialoog().venster : host, &m);
            return;
        }
        ADD_FAILURE() << "no tree item " << tekst;
    }
    static HWND Pagina1() { return ProfDlg_Dialoog().venster; }
    static void Klik(int id) {
        HWND p = Pagina1();
        SendMessageA(p, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(p, id)));
    }
    ProfielKeuzeRecord& Werk() { return ProfDlg_Toestand().werk; }
    // A session's lists: one steel grade (room for five) and an empty profile list of six.
    struct Sessielijsten {
        Lijst<MateriaalKeuzeRecord> m;
        Lijst<ProfielKeuzeRecord> l;
        KrGlobalArray* mat = nullptr;
        KrGlobalArray* a = nullptr;
        Sessielijsten() {
            m.records = {Materiaal("S235", 1, 210000, 235)};
            m.records.resize(5);
            mat = m.Koppel();
            mat->count = 1;
            l.records.resize(6);
            std::memset(l.records.data(), 0, l.records.size() * sizeof(ProfielKeuzeRecord));
            a = l.Koppel(0);
            a->count = 0;
            a->limit = 6;
        }
        Sessielijsten(const Sessielijsten&) = delete;
    };
    // One steel grade and one entry, an HEA200 of that steel.
    struct HeaLijsten {
        Lijst<MateriaalKeuzeRecord> m;
        Lijst<ProfielKeuzeRecord> l;
        HeaLijsten() {
            m.records = {Materiaal("S235", 1)};
            l.records = {Profiel(6, "HEA200", 0.2, 0.19)};
            l.records[0].MatNr = 1;
        }
    };
};

// ---- names, widths and the eccentricity ----------------------------------------------------

TEST_F(ProfDlgDialog, RectangleNameUsesTheDecimalSeparator) {
    Werk().Breedte = 0.3;
    Werk().Hoogte = 0.4;
    win32::SetProfileStringForTests("Intl", "sDecimal", ".");
    DecimalSeparator_Reset();
    ProfDlg_MaakRechthoekNaam();
    EXPECT_STREQ(Werk().Naam, "B*H 300.0*400.0");  // 0.3 m and 0.4 m in mm with one decimal
    win32::SetProfileStringForTests("Intl", "sDecimal", ",");
    DecimalSeparator_Reset();
    ProfDlg_MaakRechthoekNaam();
    EXPECT_STREQ(Werk().Naam, "B*H 300,0*400,0");
    win32::SetProfileStringForTests("Intl", "sDecimal", ".");
    DecimalSeparator_Reset();
}

TEST_F(ProfDlgDialog, TurnedStripSwapsItsDimensions) {
    ProfielKeuzeRecord e = Profiel(15, "STRIP10x200Z");
    ProfDlg_MaakStripNaam(&e);
    EXPECT_STREQ(e.Naam, "STRIP200x10");
    EXPECT_STREQ(e.TypeTekst, "STRIP200x10");
    EXPECT_NEAR(V(e.Breedte), 0.2, 1e-7);  // 200 mm / 1000 in single precision
    EXPECT_NEAR(V(e.Hoogte), 0.01, 1e-7);
    EXPECT_FLOAT_EQ(V(e.PlaatBreedte), 0.2f);
    // Not turned, or no second dimension: the name stays.
    for (const char* naam : {"STRIP10x200", "STRIP10Z"}) {
        ProfielKeuzeRecord f = Profiel(15, naam);
        ProfDlg_MaakStripNaam(&f);
        EXPECT_STREQ(f.Naam, naam);
    }
}

TEST_F(ProfDlgDialog, DesignWidthOfFloorElements) {
    struct Geval {
        uint16_t soort;
        double reken;
        float plaat;
        double breedte, verwachtReken, verwachtBreedte, verwachtKopie;
    };
    // 1.2 m plate: floor((1.2 + 0.005) / 0.01 + 0.5) * 0.01 = floor(121.0) * 0.01 = 1.21.
    // 1.2f is 1.2000000477: within 0.001 of 120 cm, so the copy is the plate width itself.
    // Per metre (1.0): Breedte stays. Other kinds: both widths follow Breedte.
    const Geval gevallen[] = {{97, 1.2, 1.2f, 0.6, 1.21, 1.2f, 1.2f},
                              {98, 1.0, 1.2f, 0.6, 1.0, 0.6, 1.2f},
                              {2, 0.0, 0.0f, 0.3, 0.3, 0.3, 0.3}};
    for (const Geval& g : gevallen) {
        Werk() = Profiel(g.soort, "", g.breedte, 0.2);
        Werk().RekenBreedte = g.reken;
        Werk().PlaatBreedte = g.plaat;
        ProfDlg_BepaalRekenBreedte();
        EXPECT_NEAR(V(Werk().RekenBreedte), g.verwachtReken, 1e-9) << g.soort;
        EXPECT_NEAR(V(Werk().Breedte), g.verwachtBreedte, 1e-7) << g.soort;
        EXPECT_NEAR(V(Werk().BreedteKopie), g.verwachtKopie, 1e-7) << g.soort;
    }
    EXPECT_EQ(V(Werk().ElemType), 0);  // kind 2 keeps its element type; 97 and 98 were given 3
}

TEST_F(ProfDlgDialog, EccentricityBeyondHalfTheWidthIsClamped) {
    Werk() = Profiel(4, "IPE300", 0.3, 0.3);
    Werk().Ys = 0.15;
    Werk().Exc = 0.2;
    EXPECT_EQ(ProfDlg_ExcentriciteitGrens(nullptr), 1);
    EXPECT_DOUBLE_EQ(V(Werk().Exc), 0.15);  // clamped to Breedte - Ys = 0.15
    ASSERT_EQ(Boxes().size(), 1u);
    Werk().Exc = 0.1;  // within b/2 = 0.15
    EXPECT_EQ(ProfDlg_ExcentriciteitGrens(nullptr), 0);
    EXPECT_DOUBLE_EQ(V(Werk().Exc), 0.1);
    EXPECT_EQ(Boxes().size(), 1u);
}

// ---- list editing --------------------------------------------------------------------------

TEST_F(ProfDlgDialog, InsertAndDeleteShiftTheReferences) {
    Lijst<ProfielKeuzeRecord> l;
    l.records = {Profiel(4, "IPE200"), Profiel(4, "IPE300"), Profiel(0), Profiel(0)};
    l.records[0].ReferentieIndex = 0;
    l.records[1].ReferentieIndex = 1;
    KrGlobalArray* a = l.Koppel(0);
    a->count = 2;
    a->limit = 4;
    ProfDlg_Toestand().profielen = a;
    ProfDlg_SelecteerProfiel(nullptr, 0, 0, 0, 0);
    // Inserting at 0 of two: both move up, the new entry is a copy of the old entry 0 and refers
    // to itself, every other reference grows by one.
    ASSERT_EQ(ProfDlg_VoegProfielIn(nullptr, 0), 1);
    ASSERT_EQ(a->count, 3);
    EXPECT_STREQ(l.records[0].Naam, "IPE200");
    EXPECT_STREQ(l.records[1].Naam, "IPE200");
    EXPECT_STREQ(l.records[2].Naam, "IPE300");
    EXPECT_EQ(V(l.records[0].ReferentieIndex), 0);
    EXPECT_EQ(V(l.records[1].ReferentieIndex), 1);
    EXPECT_EQ(V(l.records[2].ReferentieIndex), 2);
    // Deleting the last of three while it is current: index 1 becomes current, the references
    // at or above the deleted index fall by one.
    ProfDlg_SelecteerProfiel(nullptr, 2, 0, 0, 0);
    ProfDlg_VerwijderProfiel(nullptr, 2);
    EXPECT_EQ(a->count, 2);
    EXPECT_EQ(a->current, 1);
    EXPECT_EQ(l.records[2].Naam[0], 0);
    // At the limit an insert is refused with the limit in the message.
    a->limit = 2;
    EXPECT_EQ(ProfDlg_VoegProfielIn(nullptr, 0), 0);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].text.find("2"), std::string::npos);
    ProfDlg_Toestand().profielen = nullptr;
}

TEST_F(ProfDlgDialog, EqualityIgnoresTrailingBlanksAndSmallDifferences) {
    ProfielKeuzeRecord a = Profiel(4, "IPE300", 0.15, 0.3), b = a;
    ProfDlg_Toestand().werk = a;
    std::memcpy(&ProfDlg_Dialoog().bewaard, &a, sizeof a);
    std::snprintf(ProfDlg_Toestand().werk.Naam, 48, "ipe300   ");
    EXPECT_EQ(ProfDlg_IsGewijzigd(), 0);  // trailing blanks and case do not count
    b.Hoogte = 0.30029;                   // within 0.1 % of 0.3
    EXPECT_EQ(ProfRec_IsGelijk(&a, &b), 1);
    b.Hoogte = 0.3004;  // 0.13 % off
    EXPECT_EQ(ProfRec_IsGelijk(&a, &b), 0);
}

// ---- the entry -----------------------------------------------------------------------------

TEST_F(ProfDlgDialog, EmptyListGetsOneEntryAndViewOnlyRestoresTheEnableStates) {
    Lijst<MateriaalKeuzeRecord> m;
    m.records = {Materiaal("S235", 1)};
    Lijst<ProfielKeuzeRecord> l;
    l.records.resize(3);
    std::memset(l.records.data(), 0, l.records.size() * sizeof(ProfielKeuzeRecord));
    KrGlobalArray* a = l.Koppel(-4);
    a->count = 0;
    QnVarBinding* b = ProfDlg_Bindingen();
    const int wy = VarDlg_FindBindingIndex(13712, b), naam = VarDlg_FindBindingIndex(13021, b);
    ASSERT_GE(wy, 0);
    EXPECT_EQ(b[wy].enable, 2);
    EXPECT_EQ(b[naam].enable, 1);
    ScriptModalLoop({ActCall([&](HWND host) {
        // View only: every binding starts disabled.
        EXPECT_EQ(ProfDlg_Bindingen()[naam].enable, 2);
        EXPECT_FALSE(krtest::Enabled(host, IDC_PROFDLG_INVOEGEN));
        EXPECT_FALSE(krtest::Enabled(host, IDC_PROFDLG_VERWIJDEREN));
        EXPECT_FALSE(krtest::Enabled(host, IDC_PROFDLG_DXF));
        // The family label, its edit and button 13013 too, in package family 5 as well.
        for (int id : {13711, 13089, static_cast<int>(IDC_PROFDLG_PICTOGRAM)}) EXPECT_FALSE(krtest::Enabled(host, id)) << id;
    }), ActClick(IDC_PROFDLG_SLUITEN)});
    EXPECT_EQ(ShowProfileDialog(nullptr, 0, 2 | PROFDLG_ALLEEN_LEZEN, 5, 0, m.Koppel(), a, nullptr, nullptr, nullptr, 0, 0), 0);
    ASSERT_EQ(a->count, 1);
    EXPECT_EQ(a->current, 0);  // -4 clamped to 0
    EXPECT_EQ(V(l.records[0].ExcAuto), 1);
    EXPECT_EQ(V(l.records[0].hmAuto), 1);
    EXPECT_FLOAT_EQ(V(l.records[0].PlaatBreedte), 2.4f);
    // The binding table has its own states again once the window is gone.
    EXPECT_EQ(b[wy].enable, 2);
    EXPECT_EQ(b[naam].enable, 1);
    // View only reads no profile types: the tree holds its first root only (and the entry).
    for (const ProfDlgBoomItem& it : ProfDlg_Dialoog().items) EXPECT_EQ(it.bron, 0);
}

TEST_F(ProfDlgDialog, TreeOffersNoDividaredOrDeltabeamAndFamilyFiveOnlySteel) {
    ProfDlg_Toestand().pakketFamilie = 5;
    ProfDlg_Bouwboom();
    bool hea = false;
    for (const ProfDlgBoomItem& it : ProfDlg_Dialoog().items) {
        if (it.bron < 2) continue;
        EXPECT_EQ(it.groep, 1) << it.tekst;
        EXPECT_NE(it.soort, 50);
        EXPECT_NE(it.soort, 52);
        if (it.soort == 6) hea = true;
    }
    EXPECT_TRUE(hea);
    // The stacked shape is offered in package family 1 only.
    EXPECT_EQ(ProfDlg_VindItem(Tekst("PROFTDLG_VORMEN", 27).c_str()), -1);
    ProfDlg_Toestand().pakketFamilie = 1;
    ProfDlg_Bouwboom();
    EXPECT_GE(ProfDlg_VindItem(Tekst("PROFTDLG_VORMEN", 27).c_str()), 0);
}

// Package family 2: a composite column for each steel type of list kind 11 (the round tube) as
// kind 41 under "CC-K", of list kind 12 (the box) as kind 40 under "CC-B", in group 12; their
// profiles carry the "CC-" prefix. Other families have none.
TEST_F(ProfDlgDialog, FamilyTwoFilesTheCompositeColumnsInGroupTwelve) {
    ProfDlg_Toestand().pakketFamilie = 2;
    ProfDlg_Bouwboom();
    const auto& items = ProfDlg_Dialoog().items;
    struct Rij {
        const char* ouder;
        int lijstSoort, soort, sjabloon;
        const char* voorvoegsel;
    };
    for (const Rij& r : {Rij{"CC-K", 11, 41, 13811, "CC-B"}, Rij{"CC-B", 12, 40, 13810, "CC-K"}}) {
        const int o = ProfDlg_VindItem(r.ouder);
        ASSERT_GE(o, 0) << r.ouder;
        const ProfDlgBoomItem& ouder = items[static_cast<size_t>(o)];
        EXPECT_EQ(ouder.niveau, 2);
        EXPECT_EQ(ouder.groep, 12);
        EXPECT_EQ(ouder.sjabloon, 0);  // choosing the parent applies nothing
        // The group item above it is group 12.
        int g = o - 1;
        while (g > 0 && items[static_cast<size_t>(g)].niveau > 1) --g;
        EXPECT_EQ(items[static_cast<size_t>(g)].groep, 12);
        ASSERT_LT(static_cast<size_t>(o + 2), items.size());
        const ProfDlgBoomItem& type = items[static_cast<size_t>(o + 1)];
        EXPECT_EQ(type.niveau, 3);
        EXPECT_EQ(type.groep, 12);
        EXPECT_EQ(type.soort, r.soort);
        EXPECT_EQ(type.sjabloon, r.sjabloon);
        EXPECT_EQ(std::string(type.tekst), "CC-" + Tekst("KRPRF_PROFIELTYPEN", r.lijstSoort));
        const ProfDlgBoomItem& profiel = items[static_cast<size_t>(o + 2)];
        EXPECT_EQ(profiel.niveau, 4);
        EXPECT_EQ(std::string(profiel.tekst).rfind(r.voorvoegsel, 0), 0u) << profiel.tekst;
        EXPECT_EQ(KRPRF_BepaalProfielTypeUitNaam(profiel.tekst), r.soort) << profiel.tekst;
    }
    ProfDlg_Toestand().pakketFamilie = 5;
    ProfDlg_Bouwboom();
    EXPECT_EQ(ProfDlg_VindItem("CC-K"), -1);
}

// A typed name is applied only while the first tab page is shown. It is normalised and given the
// mark of its direction; the entry keeps its material unless the integration status changes; a
// composite column whose section cannot be formed gets back the name it was loaded with.
TEST_F(ProfDlgDialog, TypedNameOnPageOneKeepsTheMaterialAndTheChecksMayRefuseIt) {
    Lijst<MateriaalKeuzeRecord> m;
    m.records = {Materiaal("C30/37", 2, 33000, 30), Materiaal("S355", 1, 210000, 355)};
    m.records[0].KruipFactor = 1.5;
    ProfDlg_Toestand().materialen = m.Koppel();
    HWND dlg = Dialoog();
    HWND naam = win32::CreateHeadlessWindow("Edit", "", dlg, nullptr, IDC_PROFDLG_NAAM);
    auto typ = [&](const char* tekst) {
        SetWindowTextA(naam, tekst);
        SendMessageA(naam, EM_SETMODIFY, TRUE, 0);
        ProfDlg_NaamIngetypt(dlg);
    };
    QnVarTabDef def{};
    def.shownPage = 1;
    SetWindowLongPtrA(dlg, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&def));
    Werk() = Profiel(2, "B*H 300*400", 0.3, 0.4);
    Werk().MatNr = 1;
    typ("IPE300");
    EXPECT_STREQ(Werk().Naam, "B*H 300*400");  // page 2 is shown: nothing happens
    def.shownPage = 0;
    typ("IPE300");
    EXPECT_EQ(V(Werk().Soort), 4);
    EXPECT_EQ(V(Werk().MatNr), 1);  // not integrated before or after: the concrete stays
    typ("IFB150-500*10+HEB300");
    EXPECT_EQ(V(Werk().Soort), 18);
    EXPECT_EQ(V(Werk().MatNr), 2);  // integrated now: the material is chosen again, steel
    typ("HEA200Z");
    EXPECT_STREQ(Werk().Naam, "HEA200(90)");  // the weak axis, in the library's own mark
    EXPECT_EQ(ProfDlg_Dialoog().richting, 1);
    // A box of 100 mm cannot hold four bars of 40 mm with 30 mm cover: the loaded name comes back.
    Werk() = Profiel(40, "CC-K300/300/10", 0.3, 0.3);
    Werk().MatNr = 2, Werk().BetonMatNr = 1, Werk().Wapeningsstaal = 500, Werk().Dekking = 30;
    Werk().AantalHoofdwap = 4, Werk().DiamHoofdwap = 40;
    std::memcpy(&ProfDlg_Dialoog().bewaard, &Werk(), sizeof Werk());
    typ("CC-K300/300/12.5");
    EXPECT_STREQ(Werk().Naam, "CC-K300/300/12.5");  // accepted
    typ("CC-K100/100/5");
    EXPECT_STREQ(Werk().Naam, "CC-K300/300/10");
    EXPECT_EQ(V(Werk().Soort), 40);
    EXPECT_NEAR(V(Werk().Breedte), 0.3, 1e-9);
    char tekst[64] = {0};
    GetWindowTextA(naam, tekst, sizeof tekst);
    EXPECT_STREQ(tekst, "CC-K300/300/10");
    SetWindowLongPtrA(dlg, GWLP_USERDATA, 0);
    ProfDlg_Toestand().materialen = nullptr;
    DestroyWindow(dlg);
}

// The reinforcement consistency: entries that take their reinforcement from the current one must
// be of its kind; an entry that takes it from another must be of that one's kind.
TEST_F(ProfDlgDialog, ReinforcementConsistencyListsTheEntriesOfAnotherKind) {
    Lijst<MateriaalKeuzeRecord> m;
    m.records = {Materiaal("C30/37", 2)};
    ProfDlg_Toestand().materialen = m.Koppel();
    Lijst<ProfielKeuzeRecord> l;
    for (uint16_t soort : {2, 97, 2, 97}) {
        l.records.push_back(Profiel(soort, "x", 0.3, 0.4));
        l.records.back().MatNr = 1;
        l.records.back().ElemType = 2;
        l.records.back().ReferentieIndex = 0;
    }
    KrGlobalArray* a = l.Koppel(0);
    ProfDlg_Toestand().profielen = a;
    ProfDlg_Toestand().werk = l.records[0];
    EXPECT_EQ(ProfDlg_WapeningConsistentie(nullptr), 0);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].text.find("2,4 "), std::string::npos) << Boxes()[0].text;  // the kind-97 entries
    EXPECT_NE(Boxes()[0].text.find("profiel 1"), std::string::npos) << Boxes()[0].text;
    // Entry 2 (kind 97) refers to entry 1 (kind 2).
    a->current = 1;
    ProfDlg_Toestand().werk = l.records[1];
    EXPECT_EQ(ProfDlg_WapeningConsistentie(nullptr), 0);
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_NE(Boxes()[1].text.find("Profiel 2 neemt de wapening over van profiel 1 (x)"), std::string::npos)
        << Boxes()[1].text;
    // Entry 3 is of entry 1's kind.
    a->current = 2;
    ProfDlg_Toestand().werk = l.records[2];
    EXPECT_EQ(ProfDlg_WapeningConsistentie(nullptr), 1);
    EXPECT_EQ(Boxes().size(), 2u);
    ProfDlg_Toestand().profielen = nullptr;
    ProfDlg_Toestand().materialen = nullptr;
}

// ---- a scripted session --------------------------------------------------------------------

TEST_F(ProfDlgDialog, ScriptedSessionChoosesTypesInsertsDeletesAndApplies) {
    Sessielijsten s;
    Lijst<ProfielKeuzeRecord>& l = s.l;
    KrGlobalArray *mat = s.mat, *a = s.a;
    ScriptModalLoop({
        ActCall([&](HWND host) { Boom(host, "HEA 200", TVN_SELCHANGEDA); }),
        ActCall([&](HWND) {
            EXPECT_STREQ(Werk().Naam, "HEA200");
            EXPECT_EQ(ProfDlg_Dialoog().sjabloon, 13506);
        }),
        ActClick(IDC_PROFDLG_TOEVOEGEN),
        ActCall([&](HWND host) { Boom(host, Tekst("PROFTDLG_VORMEN", 0).c_str(), TVN_SELCHANGEDA); }),
        ActSetText(IDC_PROFDLG_BREEDTE, "300"),
        ActSetText(IDC_PROFDLG_HOOGTE, "400"),
        ActFocus(IDC_PROFDLG_NAAM),
        ActCall([&](HWND) {
            EXPECT_EQ(a->count, 2);
            EXPECT_EQ(ProfDlg_Dialoog().sjabloon, 13507);
            EXPECT_STREQ(Werk().Naam, "B*H 300.0*400.0");
        }),
        // Insert before entry 1, then delete it again: the entries and references shift back.
        ActCall([&](HWND) { ProfDlg_SelecteerProfiel(Pagina1(), 0, 1, 1, 1); }),
        ActClick(IDC_PROFDLG_INVOEGEN),
        ActCall([&](HWND) {
            EXPECT_EQ(a->count, 3);
            EXPECT_STREQ(l.records[1].Naam, "HEA200");
            EXPECT_STREQ(l.records[2].Naam, "B*H 300.0*400.0");
            EXPECT_EQ(V(l.records[2].ReferentieIndex), 2);
        }),
        ActClick(IDC_PROFDLG_VERWIJDEREN),
        ActCall([&](HWND) {
            EXPECT_EQ(a->count, 2);
            EXPECT_EQ(V(l.records[1].ReferentieIndex), 1);
        }),
        ActClick(IDC_PROFDLG_SLUITEN),
    });
    EXPECT_EQ(ShowProfileDialog(nullptr, 0, 2, 5, 0, mat, a, nullptr, nullptr, nullptr, 0, 0), 0);
    ASSERT_EQ(a->count, 2);
    const ProfielKeuzeRecord& hea = l.records[0];
    EXPECT_STREQ(hea.Naam, "HEA200");
    EXPECT_EQ(V(hea.Soort), 6);
    // HE 200 A (EN 10365): h 190 mm, b 200 mm, A 53.83 cm2, Iy 3692 cm4, Iz 1336 cm4.
    EXPECT_NEAR(V(hea.Hoogte), 0.190, 1e-6);
    EXPECT_NEAR(V(hea.Breedte), 0.200, 1e-6);
    EXPECT_NEAR(V(hea.A), 53.83e-4, 0.01e-4);
    EXPECT_NEAR(V(hea.Iy), 3692e-8, 1e-8);
    EXPECT_NEAR(V(hea.Iz), 1336e-8, 1e-8);
    EXPECT_EQ(V(hea.MatNr), 1);  // the steel of the list
    const ProfielKeuzeRecord& rh = l.records[1];
    EXPECT_EQ(V(rh.Soort), 2);
    EXPECT_EQ(V(rh.VormType), 0);
    EXPECT_NEAR(V(rh.Breedte), 0.3, 1e-9);
    EXPECT_NEAR(V(rh.Hoogte), 0.4, 1e-9);
    EXPECT_NEAR(V(rh.A), 0.12, 1e-7);  // 0.3 x 0.4 (single-precision contour sums)
    EXPECT_EQ(V(rh.MatNr), 1);  // the steel of the list
}

// Applying sources: Shift adds the source as a new entry (its number joins combo 60001); a
// concrete shape takes a concrete material, appended to a list that holds only steel; a floor
// element gets a compression layer of 0.15 m and its template switches to the wide layout.
TEST_F(ProfDlgDialog, ApplyingASourceAddsWithShiftAndTakesTheMaterialOfItsGroup) {
    Sessielijsten s;
    Lijst<ProfielKeuzeRecord>& l = s.l;
    Lijst<MateriaalKeuzeRecord>& m = s.m;
    KrGlobalArray *mat = s.mat, *a = s.a;
    mat->limit = 5;
    auto kies = [](auto past) {
        const auto& items = ProfDlg_Dialoog().items;
        for (size_t i = 0; i < items.size(); ++i)
            if (past(items[i])) {
                ProfDlgBoomMelding melding{};
                melding.hdr.code = static_cast<UINT>(TVN_SELCHANGEDA);
                melding.item = static_cast<int32_t>(i);
                ProfDlg_BoomMelding(ProfDlg_Dialoog().venster, &melding);
                return;
            }
        ADD_FAILURE() << "no such tree item";
    };
    ScriptModalLoop({
        ActCall([&](HWND host) { Boom(host, "HEA 200", TVN_SELCHANGEDA); }),
        ActCall([&](HWND host) { Boom(host, "IPE 300", TVN_SELCHANGEDA, 0, 1); }),
        ActCall([&](HWND) {
            EXPECT_EQ(a->count, 2);
            EXPECT_EQ(a->current, 1);
            EXPECT_STREQ(l.records[0].Naam, "HEA200");
            EXPECT_STREQ(Werk().Naam, "IPE300");
            EXPECT_EQ(SendDlgItemMessageA(Pagina1(), IDC_PROFDLG_NUMMER, CB_GETCOUNT, 0, 0), 2);
            EXPECT_EQ(krtest::Selection(Pagina1(), IDC_PROFDLG_NUMMER), 1);
        }),
        // The concrete rectangle (group 2, shape 0).
        ActCall([&](HWND) { kies([](const ProfDlgBoomItem& i) { return i.bron == 1 && i.groep == 2 && i.niveau == 2 && i.soort == 0; }); }),
        ActCall([&](HWND) {
            EXPECT_EQ(V(Werk().Soort), 2);
            EXPECT_EQ(mat->count, 2);
            EXPECT_EQ(V(Werk().MatNr), 2);
            EXPECT_EQ(m.records[1].MatSoort, 2);
        }),
        ActClick(IDC_PROFDLG_UITKLAPPEN),
        ActCall([&](HWND) { EXPECT_FALSE(ProfDlg_Toestand().breed); }),
        // A hollow-core slab item (the profile library lists no floor elements: it reads them
        // from their names), as a database item of group 2 would carry it.
        ActCall([&](HWND) {
            ProfDlgBoomItem it{};
            it.niveau = 3, it.bron = 3, it.groep = 2, it.soort = 97;
            std::snprintf(it.tekst, sizeof it.tekst, "KPL200/1200/6/150");
            it.sjabloon = ProfDlg_Sjabloon(2, 97, 0, false);
            ProfDlg_Dialoog().items.push_back(it);
            kies([](const ProfDlgBoomItem& i) { return i.bron == 3 && i.groep == 2 && i.soort == 97; });
        }),
        ActCall([&](HWND) {
            EXPECT_EQ(V(Werk().Soort), 97);
            EXPECT_NEAR(V(Werk().HoogteDruklaag), 0.15, 1e-12);
            EXPECT_EQ(ProfDlg_Dialoog().sjabloon, 13814);
            EXPECT_TRUE(ProfDlg_Toestand().breed);
            EXPECT_EQ(V(Werk().MatNr), 2);  // the concrete of the list
        }),
        ActClick(IDC_PROFDLG_SLUITEN),
    });
    EXPECT_EQ(ShowProfileDialog(nullptr, 0, 2, 5, 0, mat, a, nullptr, nullptr, nullptr, 0, 0), 0);
    EXPECT_EQ(a->count, 2);
}

// ---- the DXF import ------------------------------------------------------------------------

// The drawing of the fixture is a rectangle 1200 mm wide and 200 mm high: A = 0.24 m2,
// Iy = 1.2 x 0.2^3 / 12 = 8e-4 m4, Iz = 0.2 x 1.2^3 / 12 = 0.0288 m4.
const std::string kRechthoek = "dxf/rechthoek_1200x200.dxf";

// A user section (kind 89) of the drawing, with concrete asked for and no group: an item of
// group 20 at level 2; the entry takes the name, the section of the drawing and a concrete
// appended to a list of steel; the page of its template (the one shown) shows it; the engine
// goes on.
TEST_F(ProfDlgDialog, DxfImportBecomesATreeItemAndTheEntry) {
    Sessielijsten s;
    krprf::ScriptDxfImportAnswers({{"plaat dxf", krtest::FixturePath(kRechthoek), 89, MAT_BETON, 0}});
    ScriptModalLoop({
        ActCall([&](HWND host) {
            ASSERT_EQ(ProfDlg_Dialoog().sjabloon, 13506);  // the page of the new empty entry
            int doorgaan = 1;
            EXPECT_EQ(ProfDlg_HostCommando(host, IDC_PROFDLG_DXF, nullptr, BN_CLICKED, &doorgaan), 1);
            EXPECT_EQ(doorgaan, 1);
            const auto& items = ProfDlg_Dialoog().items;
            const int i = ProfDlg_VindItem("plaat dxf");
            ASSERT_GT(i, 0);
            const ProfDlgBoomItem& it = items[static_cast<size_t>(i)];
            EXPECT_EQ(it.niveau, 2);
            EXPECT_EQ(it.groep, 20);
            EXPECT_EQ(it.soort, 89);
            EXPECT_EQ(it.sjabloon, 13506);
            EXPECT_EQ(it.handle, i + 1);  // in the rebuilt tree
            int ouder = i - 1;
            while (ouder > 0 && items[static_cast<size_t>(ouder)].niveau >= 2) --ouder;
            EXPECT_EQ(items[static_cast<size_t>(ouder)].niveau, 1);
            EXPECT_EQ(items[static_cast<size_t>(ouder)].groep, 20);
            const ProfielKeuzeRecord& w = Werk();
            EXPECT_STREQ(w.Naam, "plaat dxf");
            EXPECT_EQ(V(w.Soort), 89);
            EXPECT_NEAR(V(w.A), 0.24, 1e-7);
            EXPECT_NEAR(V(w.Iy), 8e-4, 1e-10);
            EXPECT_NEAR(V(w.Iz), 0.0288, 1e-8);
            EXPECT_NEAR(V(w.Hoogte), 0.2, 1e-9);
            EXPECT_NEAR(V(w.Breedte), 1.2, 1e-9);
            EXPECT_EQ(s.mat->count, 2);
            EXPECT_EQ(s.m.records[1].MatSoort, 2);
            EXPECT_EQ(V(w.MatNr), 2);
            // The page was kept: its material combo was filled again and it shows the section.
            HWND p = ProfDlg_DetailPagina();
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(SendDlgItemMessageA(p, IDC_PROFDLG_MATNR, CB_GETCOUNT, 0, 0), 2);
            EXPECT_EQ(krtest::Text(p, IDC_PROFDLG_HOOGTE), "200");
            EXPECT_EQ(krtest::Text(p, IDC_PROFDLG_A), "2.4e+5");
        }),
        ActClick(IDC_PROFDLG_SLUITEN),
    });
    EXPECT_EQ(ShowProfileDialog(nullptr, 0, 2, 5, 0, s.mat, s.a, nullptr, nullptr, nullptr, 0, 0), 0);
    ASSERT_EQ(s.a->count, 1);
    EXPECT_STREQ(s.l.records[0].Naam, "plaat dxf");
    EXPECT_EQ(V(s.l.records[0].Soort), 89);
    EXPECT_EQ(V(s.l.records[0].MatNr), 2);
    EXPECT_NEAR(V(s.l.records[0].A), 0.24, 1e-7);
}

// A floor element with a compression layer (kind 97) in group 2: in package family 4 it gets a
// layer of 0.15 m, which its height takes (0.2 + 0.15 m), and keeps it when the entry is
// committed; in family 5 it gets none. hm = 2A / (2 (plate width + height)) = 0.48 / 2.8 before
// the layer is added. The page of template 13814 replaces the shown one.
TEST_F(ProfDlgDialog, DxfFloorElementGetsTheCompressionLayerInFamilyFour) {
    std::vector<DialogControl> vloer{krtest::Static(IDC_PROFDLG_FIGUUR), krtest::Combo(IDC_PROFDLG_MATNR, false),
                                     krtest::Combo(IDC_PROFDLG_DRUKLAAGMAT, false), krtest::Edit(IDC_PROFDLG_DRUKLAAG),
                                     krtest::Edit(IDC_PROFDLG_BREEDTE), krtest::Edit(IDC_PROFDLG_HOOGTE)};
    RegisterDialogTemplate(MAKEINTRESOURCE(13814), krtest::Template(vloer, false, true));
    struct Geval {
        int familie;
        double druklaag;
    };
    for (const Geval g : {Geval{4, 0.15}, Geval{5, 0.0}}) {
        SCOPED_TRACE(g.familie);
        Sessielijsten s;
        krprf::ScriptDxfImportAnswers({{"vloer dxf", krtest::FixturePath(kRechthoek), 97, MAT_BETON, 2}});
        ScriptModalLoop({
            ActCall([&](HWND host) {
                int doorgaan = 1;
                ProfDlg_HostCommando(host, IDC_PROFDLG_DXF, nullptr, BN_CLICKED, &doorgaan);
                const int i = ProfDlg_VindItem("vloer dxf");
                ASSERT_GT(i, 0);
                EXPECT_EQ(ProfDlg_Dialoog().items[static_cast<size_t>(i)].groep, 2);
                EXPECT_EQ(ProfDlg_Dialoog().items[static_cast<size_t>(i)].sjabloon, 13814);
                const ProfielKeuzeRecord& w = Werk();
                EXPECT_EQ(V(w.Soort), 97);
                EXPECT_NEAR(V(w.HoogteDruklaag), g.druklaag, 1e-12);
                EXPECT_NEAR(V(w.Hoogte), 0.2 + g.druklaag, 1e-9);
                EXPECT_NEAR(V(w.hm), 0.48 / 2.8, 1e-7);
                EXPECT_EQ(s.m.records[V(w.MatNr) - 1].MatSoort, 2);
                EXPECT_EQ(ProfDlg_Dialoog().sjabloon, 13814);
                ASSERT_NE(ProfDlg_DetailPagina(), nullptr);
                // The layer's combo offers the concrete only, not the steel of the list.
                EXPECT_EQ(SendDlgItemMessageA(ProfDlg_DetailPagina(), IDC_PROFDLG_DRUKLAAGMAT, CB_GETCOUNT, 0, 0), 1);
            }),
            ActClick(IDC_PROFDLG_SLUITEN),
        });
        EXPECT_EQ(ShowProfileDialog(nullptr, 0, 2, g.familie, 0, s.mat, s.a, nullptr, nullptr, nullptr, 0, 0), 0);
        EXPECT_NEAR(V(s.l.records[0].Hoogte), 0.2 + g.druklaag, 1e-9);
        EXPECT_NEAR(V(s.l.records[0].HoogteZonderDruklaag), 0.2, 1e-9);
    }
}

// A group the tree does not hold (package family 23 has group 2 only) gets its group item at the
// end of the tree, with the imported item under it.
TEST_F(ProfDlgDialog, DxfImportOfAGroupTheTreeLacksAddsTheGroup) {
    Sessielijsten s;
    ProfDlgToestand& t = ProfDlg_Toestand();
    t.pakketFamilie = 23;
    t.profielen = s.a;
    t.materialen = s.mat;
    s.a->count = 1;
    ProfDlg_Bouwboom();
    krprf::ScriptDxfImportAnswers({{"stijf dxf", krtest::FixturePath(kRechthoek), 96, MAT_STIJF, 17}});
    ProfDlg_DxfImport(nullptr);
    const auto& items = ProfDlg_Dialoog().items;
    ASSERT_GE(items.size(), 2u);
    const ProfDlgBoomItem& groep = items[items.size() - 2];
    EXPECT_EQ(groep.niveau, 1);
    EXPECT_EQ(groep.groep, 17);
    EXPECT_EQ(std::string(groep.tekst), Tekst("PROF_GROEPEN", 16));
    EXPECT_STREQ(items.back().tekst, "stijf dxf");
    EXPECT_EQ(items.back().niveau, 2);
    EXPECT_EQ(V(Werk().Soort), 96);
    EXPECT_EQ(s.m.records[V(Werk().MatNr) - 1].MatSoort, MAT_STIJF);
    t.profielen = nullptr;
    t.materialen = nullptr;
}

// A cancelled dialog, and a drawing the library cannot read, change nothing: the entry, the
// tree, the materials and the shown page stay as they were.
TEST_F(ProfDlgDialog, CancelledDxfImportChangesNothing) {
    HeaLijsten s;
    auto& m = s.m;
    auto& l = s.l;
    for (const bool onleesbaar : {false, true}) {
        SCOPED_TRACE(onleesbaar);
        if (onleesbaar) krprf::ScriptDxfImportAnswers({{"plaat dxf", "/geen/map/plaat.dxf", 89, MAT_BETON, 0}});
        ScriptModalLoop({
            ActCall([&](HWND host) {
                const ProfielKeuzeRecord voor = Werk();
                const size_t items = ProfDlg_Dialoog().items.size();
                const int sjabloon = ProfDlg_Dialoog().sjabloon;
                HWND pagina = ProfDlg_DetailPagina();
                int doorgaan = 1;
                EXPECT_EQ(ProfDlg_HostCommando(host, IDC_PROFDLG_DXF, nullptr, BN_CLICKED, &doorgaan), 1);
                EXPECT_EQ(doorgaan, 1);
                EXPECT_EQ(std::memcmp(&voor, &Werk(), sizeof voor), 0);
                EXPECT_EQ(ProfDlg_Dialoog().items.size(), items);
                EXPECT_EQ(ProfDlg_Dialoog().sjabloon, sjabloon);
                EXPECT_EQ(ProfDlg_DetailPagina(), pagina);
                ASSERT_FALSE(krprf::RecordedDxfImports().empty());
                EXPECT_EQ(krprf::RecordedDxfImports().back().status, onleesbaar ? KRPRF_DB_FOUT : KRPRF_OK);
            }),
            ActClick(IDC_PROFDLG_SLUITEN),
        });
        EXPECT_EQ(ShowProfileDialog(nullptr, 0, 2, 5, 0, m.Koppel(), l.Koppel(), nullptr, nullptr, nullptr, 0, 0), 0);
        EXPECT_EQ(m.array.count, 1);
        EXPECT_STREQ(l.records[0].Naam, "HEA200");
    }
}

// The image list of the tree: five strips of 22 x 22 images whose bases the items take (group 1
// the first image of 13118, group g the image g - 1 of 13117, the shapes parent 40056 + 1, a
// steel kind its number in 13118), and the icon of button 13013. Help on page 1 opens the
// dialog's topic and stops the engine.
TEST_F(ProfDlgDialog, ImageListIconAndHelpOfPageOne) {
    HeaLijsten s;
    auto& m = s.m;
    auto& l = s.l;
    krlib::ResetAboutAndHelp();
    const ProfDlgBeeldenlijst& b = ProfDlg_Dialoog().beelden;
    ScriptModalLoop({ActCall([&](HWND host) {
                         EXPECT_EQ(b.gemaakt, 1);
                         EXPECT_EQ(b.breedte, 22);
                         EXPECT_EQ(b.groei, 10);
                         const int basis[5] = {0, 23, 76, 104, 132};  // 23, 53, 28, 28 and 28 images
                         for (int k = 0; k < 5; ++k) EXPECT_EQ(b.basis[k], basis[k]) << k;
                         EXPECT_EQ(b.aantal, 160);
                         EXPECT_NE(b.pictogram, nullptr);
                         EXPECT_EQ(b.knopPictogram, 1);
                         for (int k = 0; k < 3; ++k) EXPECT_EQ(b.beeldKnop[k], 1) << 13965 + k;
                         EXPECT_EQ(b.boomHeeftLijst, 1);
                         EXPECT_EQ(ProfDlg_Dialoog().open, host);
                         const auto& items = ProfDlg_Dialoog().items;
                         // Every item is in the tree, at its place in the array; the entry is selected.
                         for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i].handle, static_cast<int>(i + 1));
                         EXPECT_EQ(ProfDlg_Dialoog().geselecteerd, 1);
                         auto beeld = [&](const std::string& tekst, int groep) {
                             for (const ProfDlgBoomItem& it : items)
                                 if (it.bron != 0 && it.groep == groep && tekst == it.tekst) return it.beeld;
                             return -1;
                         };
                         EXPECT_EQ(beeld(Tekst("PROF_GROEPEN", 0), 1), 23);
                         EXPECT_EQ(beeld(Tekst("PROF_GROEPEN", 1), 2), 1);
                         EXPECT_EQ(beeld(Tekst("PROFTDLG_TXT", 107), 1), 105);
                         EXPECT_EQ(beeld("HEA", 1), 29);          // kind 6 + 23
                         EXPECT_EQ(items[1].beeld, 29);            // the list entry HEA200
                         SendMessageA(host, WM_COMMAND, MAKEWPARAM(VARDLG_HELP, BN_CLICKED), 0);
                         ASSERT_EQ(krlib::RecordedHelpCalls().size(), 1u);
                         EXPECT_EQ(krlib::RecordedHelpCalls()[0].id, 1u);  // the topic of "ProfDlg"
                         EXPECT_EQ(krlib::RecordedHelpCalls()[0].command, 1u);
                         EXPECT_TRUE(IsWindow(host));
                     }),
                     ActClick(IDC_PROFDLG_SLUITEN)});
    // The host's toolbox gets command 21200 selected when the dialog closes.
    ProfDlgToolbox tb;
    tb.paginas = {{1, 2}, {7, 21200}};
    tb.geselecteerd = {1, -1};
    ProfDlg_ZetHostToolbox(&tb);
    EXPECT_EQ(ShowProfileDialog(nullptr, 0, 2, 5, 0, m.Koppel(), l.Koppel(), nullptr, nullptr, nullptr, 0, 0), 0);
    ProfDlg_ZetHostToolbox(nullptr);
    EXPECT_EQ(b.gemaakt, 0);  // destroyed with the window
    EXPECT_EQ(b.pictogram, nullptr);
    EXPECT_EQ(ProfDlg_Dialoog().open, nullptr);
    EXPECT_EQ(tb.geselecteerd, (std::vector<int>{-1, 1}));
}

// The Dividared page: the anchor-rail and bar counts of the name in combos 13958 and 13959; a
// choice rewrites the name and the bars are offered only with anchor rails.
TEST_F(ProfDlgDialog, DividaredCombosRewriteTheReinforcementPartOfTheName) {
    std::vector<DialogControl> dv{krtest::Static(IDC_PROFDLG_FIGUUR), krtest::Combo(IDC_PROFDLG_MATNR, false),
                                  krtest::Combo(13958, true), krtest::Combo(13959, true)};
    RegisterDialogTemplate(MAKEINTRESOURCE(13815), krtest::Template(dv, false, true));
    Lijst<MateriaalKeuzeRecord> m;
    m.records = {Materiaal("S355", 1)};
    KrGlobalArray* mat = m.Koppel();
    Lijst<ProfielKeuzeRecord> l;
    l.records.resize(1);
    std::memset(l.records.data(), 0, sizeof(ProfielKeuzeRecord));
    const STR_PRFDBS_ZOEKFILTER f{-1, -1, 1};
    ASSERT_EQ(ProfRec_VanProfielNaam("Dividared 250*12-300*25-500*20 a=1/0/0", &l.records[0], nullptr, nullptr, 0, 5, &f, 2),
              0);
    ASSERT_EQ(V(l.records[0].Soort), 50);
    l.records[0].MatNr = 1;
    KrGlobalArray* a = l.Koppel();
    auto detail = [] { return ProfDlg_DetailPagina(); };
    ScriptModalLoop({
        ActCall([&](HWND) {
            ASSERT_EQ(ProfDlg_Dialoog().sjabloon, 13815);
            EXPECT_EQ(SendDlgItemMessageA(detail(), 13958, CB_GETCOUNT, 0, 0), 3);  // "0", "1", "2"
            EXPECT_EQ(krtest::Selection(detail(), 13958), 1);
            EXPECT_EQ(krtest::Selection(detail(), 13959), 0);
            EXPECT_TRUE(krtest::Enabled(detail(), 13959));
        }),
        ActSelect(13959, 2),
        ActCall([&](HWND) { EXPECT_STREQ(Werk().Naam, "Dividared 250*12-300*25-500*20 a=1/2/0"); }),
        ActSelect(13958, 0),
        ActCall([&](HWND) {
            EXPECT_STREQ(Werk().Naam, "Dividared 250*12-300*25-500*20 a=0/2/0");
            EXPECT_FALSE(krtest::Enabled(detail(), 13959));  // no anchor rails
            EXPECT_EQ(V(Werk().Soort), 50);
        }),
        ActClick(IDC_PROFDLG_SLUITEN),
    });
    EXPECT_EQ(ShowProfileDialog(nullptr, 0, 2, 5, 0, mat, a, nullptr, nullptr, nullptr, 0, 0), 0);
    EXPECT_STREQ(l.records[0].Naam, "Dividared 250*12-300*25-500*20 a=0/2/0");
    // A typed Dividared name with a malformed reinforcement part is refused.
    ProfDlg_ToestandReset();
    HWND dlg = Dialoog();
    HWND naam = win32::CreateHeadlessWindow("Edit", "", dlg, nullptr, IDC_PROFDLG_NAAM);
    ProfDlg_Toestand().materialen = mat;
    SetWindowTextA(naam, "Dividared 250*12-300*25-500*20 a=1/2");
    SendMessageA(naam, EM_SETMODIFY, TRUE, 0);
    const size_t voor = Boxes().size();
    ProfDlg_NaamIngetypt(dlg);
    EXPECT_EQ(V(Werk().Soort), 0);
    ASSERT_EQ(Boxes().size(), voor + 1);
    EXPECT_NE(Boxes().back().text.find("Dividared 250*12-300*25-500*20 a=1/2"), std::string::npos);
    ProfDlg_Toestand().materialen = nullptr;
    DestroyWindow(dlg);
}

// ---- section figures -----------------------------------------------------------------------

class ProfDlgFiguurTest : public profdlgtest::Test {
protected:
    // In the test process's own temporary folder, not in the folder it runs from.
    static std::string Pad(const char* naam) {
        const std::filesystem::path map = std::filesystem::temp_directory_path() / "profdlg_figuren";
        std::filesystem::create_directories(map);
        return (map / naam).string();
    }
    static int Tel(const CKrgPagina& p, KrgPaginaActie::Soort s) {
        int n = 0;
        for (const KrgPaginaActie& a : p.acties) n += a.soort == s;
        return n;
    }
};

TEST_F(ProfDlgFiguurTest, HeaIsOneFilledOutlineInTheSteelColour) {
    Lijst<MateriaalKeuzeRecord> m;
    m.records = {Materiaal("S235", 1)};
    ProfDlg_Toestand().materialen = m.Koppel();
    ProfielKeuzeRecord e = Profiel(6, "HEA200", 0.2, 0.19);
    e.MatNr = 1;
    CKrgPagina p;
    ASSERT_EQ(ProfDlg_SchrijfFiguurPng(&e, 240, 240, Pad("hea200.png").c_str(), &p), 1);
    EXPECT_EQ(Tel(p, KrgPaginaActie::Veelhoek), 1);  // one part, filled once
    EXPECT_GT(Tel(p, KrgPaginaActie::LineTo), 12);   // the outline with the root radii, and hatching
    EXPECT_TRUE(std::filesystem::exists(Pad("hea200.png")));
    // The section fills the taller side: 190 mm high, 200 mm wide into 238 x 238 pixels.
    double minX = 1e9, maxX = -1e9;
    for (const KrgPaginaActie& a : p.acties)
        if (a.soort == KrgPaginaActie::LineTo) minX = std::min<double>(minX, a.x), maxX = std::max<double>(maxX, a.x);
    EXPECT_NEAR(maxX - minX, 238.0, 2.0);
    COLORREF k = 0, t = 0;
    ProfDlg_MateriaalKleuren(&e, &k, &t);
    EXPECT_EQ(k, 0xFFE0C0u);  // steel: colour class 64
    ProfDlg_Toestand().materialen = nullptr;
}

TEST_F(ProfDlgFiguurTest, FilledBoxWithBarsAndTube) {
    Lijst<MateriaalKeuzeRecord> m;
    m.records = {Materiaal("S355", 1), Materiaal("C30/37", 2)};
    ProfDlg_Toestand().materialen = m.Koppel();
    ProfielKeuzeRecord box = Profiel(40, "CC-K300/300/10", 0.3, 0.3);
    box.MatNr = 1;
    box.tf = 0.01;
    box.Dekking = 30;
    box.WapKeuze = 0;
    box.AantalHoofdwap = 4;
    box.DiamHoofdwap = 25;
    box.AantalFlankwap = 4;
    box.DiamFlankwap = 16;
    CKrgPagina p;
    ASSERT_EQ(ProfDlg_SchrijfFiguurPng(&box, 240, 240, Pad("koker_staven.png").c_str(), &p), 1);
    EXPECT_EQ(Tel(p, KrgPaginaActie::Ellips), 8);  // 4 corner bars and 4 side bars
    // The box fills the drawing area of 238 pixels from its top row down; the clip region lies 2
    // pixels outside that area on every side, given on the sheet in mm (25.4 / 96 a pixel).
    double boven = -1e9;
    for (const KrgPaginaActie& a : p.acties)
        if (a.soort == KrgPaginaActie::LineTo) boven = std::max<double>(boven, a.y);
    EXPECT_NEAR(boven, 0.0, 1e-3);
    for (const KrgPaginaActie& a : p.acties)
        if (a.soort == KrgPaginaActie::Clip) {
            EXPECT_NEAR(a.x, -2 * 25.4 / 96, 1e-5);
            EXPECT_NEAR(a.y, -2 * 25.4 / 96, 1e-5);
            EXPECT_NEAR(a.waarde, 242 * 25.4 / 96, 1e-4);
        }
    EXPECT_EQ(Tel(p, KrgPaginaActie::Clip), 1);
    // With reinforcement by percentage no bars are drawn.
    box.WapKeuze = 1;
    CKrgPagina q;
    ASSERT_EQ(ProfDlg_SchrijfFiguurPng(&box, 240, 240, nullptr, &q), 1);
    EXPECT_EQ(Tel(q, KrgPaginaActie::Ellips), 0);
    // A concrete rectangle 300 x 500 (shape 0) drawn from its parametric contour: one part.
    ProfielKeuzeRecord rh = Profiel(2, "B*H 300*500", 0.3, 0.5, 0);
    rh.MatNr = 2;
    CKrgPagina s;
    ASSERT_EQ(ProfDlg_SchrijfFiguurPng(&rh, 240, 240, Pad("rechthoek.png").c_str(), &s), 1);
    EXPECT_EQ(Tel(s, KrgPaginaActie::Veelhoek), 1);
    COLORREF k = 0, t = 0;
    ProfDlg_MateriaalKleuren(&rh, &k, &t);
    EXPECT_EQ(k, 0xC0C0C0u);  // concrete: colour class 65
    // As a floor element with a compression layer of 70 mm the rectangle is drawn in two parts:
    // the layer from 500/2 - 70 = 180 mm above the centre, and the rest; the 10 mm rule
    // (500 - 10 > 70) lets it split, and a steel material or no layer draws one part.
    rh.ElemType = 3;
    rh.HoogteDruklaag = 0.07;
    CKrgPagina d;
    ASSERT_EQ(ProfDlg_SchrijfFiguurPng(&rh, 240, 240, Pad("rechthoek_druklaag.png").c_str(), &d), 1);
    EXPECT_EQ(Tel(d, KrgPaginaActie::Veelhoek), 2);
    rh.HoogteDruklaag = 0.0005;
    CKrgPagina d0;
    ASSERT_EQ(ProfDlg_SchrijfFiguurPng(&rh, 240, 240, nullptr, &d0), 1);
    EXPECT_EQ(Tel(d0, KrgPaginaActie::Veelhoek), 1);
    rh.HoogteDruklaag = 0.07;
    rh.MatNr = 1;
    CKrgPagina d1;
    ASSERT_EQ(ProfDlg_SchrijfFiguurPng(&rh, 240, 240, nullptr, &d1), 1);
    EXPECT_EQ(Tel(d1, KrgPaginaActie::Veelhoek), 1);
    ProfielKeuzeRecord buis = Profiel(11, "B219.1/10", 0.2191, 0.2191);
    buis.MatNr = 1;
    CKrgPagina r;
    ASSERT_EQ(ProfDlg_SchrijfFiguurPng(&buis, 240, 240, Pad("buis.png").c_str(), &r), 1);
    EXPECT_GE(Tel(r, KrgPaginaActie::Veelhoek), 1);
    ProfDlg_Toestand().materialen = nullptr;
}

// A Dividared 200*12-300*20-500*15: the section, then five web openings in the background colour
// (bands of dhw / 9 = 180 / 9 = 20 mm from the bottom plate up, every other band) and two lines
// of half the top width (150 mm) under the top plate and on the bottom plate.
TEST_F(ProfDlgFiguurTest, DividaredShowsItsWebOpeningsAndPlateLines) {
    Lijst<MateriaalKeuzeRecord> m;
    m.records = {Materiaal("S355", 1)};
    ProfDlg_Toestand().materialen = m.Koppel();
    ProfielKeuzeRecord e;
    std::memset(&e, 0, sizeof e);
    const STR_PRFDBS_ZOEKFILTER f{-1, -1, 1};
    ASSERT_EQ(ProfRec_VanProfielNaam("Dividared 200*12-300*20-500*15", &e, nullptr, nullptr, 0, 5, &f, 2), 0);
    ASSERT_EQ(V(e.Soort), 50);
    e.MatNr = 1;
    CKrgPagina p;
    ASSERT_EQ(ProfDlg_SchrijfFiguurPng(&e, 240, 240, Pad("dividared.png").c_str(), &p), 1);
    int openingen = 0;
    for (const KrgBlad& b : p.Bladen())
        for (const KrgItem& i : b.items)
            if (i.soort == KrgItem::Polygoon && i.gevuld && i.vulKleur == GetDialogColour() && i.ringen.size() == 1 &&
                i.ringen[0].size() == 8)
                ++openingen;
    EXPECT_EQ(openingen, 5);
    ProfDlg_Toestand().materialen = nullptr;
}

TEST_F(ProfDlgFiguurTest, ZeroSizeDrawsAtScaleOneAndToolboxWithoutTheCommandIsLeftAlone) {
    ProfielKeuzeRecord e = Profiel(0);
    CKrgPagina p;
    ASSERT_EQ(ProfDlg_SchrijfFiguurPng(&e, 100, 100, nullptr, &p), 1);
    EXPECT_EQ(Tel(p, KrgPaginaActie::Veelhoek), 0);
    ProfDlgToolbox tb;
    tb.paginas = {{1, 2}, {21200, 5}};
    tb.geselecteerd = {0, -1};
    EXPECT_EQ(ProfDlg_SelecteerToolboxKnop(&tb, 777, 1), 0);
    EXPECT_EQ(tb.geselecteerd[0], 0);
    EXPECT_EQ(ProfDlg_SelecteerToolboxKnop(&tb, 21200, 0), 1);
    EXPECT_EQ(tb.geselecteerd[0], -1);
    EXPECT_EQ(tb.geselecteerd[1], 0);
}

// Package family 4: beside a concrete rectangle 300 x 500 (its outline from the library, centred)
// the axes at (238 + 25, 238 + 20) with their labels and the load point at the top centre moved
// by Exc: 476 px/m, (119 - trunc(0.05 x 476), 119 - trunc(0.25 x 476)) = (96, 0).
TEST_F(ProfDlgFiguurTest, FamilyFourDrawsTheAxesAndTheLoadPoint) {
    Lijst<MateriaalKeuzeRecord> m;
    m.records = {Materiaal("C30/37", 2), Materiaal("C24", 3)};
    ProfDlg_Toestand().materialen = m.Koppel();
    ProfDlg_Toestand().pakketFamilie = 4;
    ProfielKeuzeRecord rh = Profiel(2, "B*H 300*500", 0.3, 0.5, 0);
    rh.MatNr = 1;
    rh.Exc = 0.05;
    CKrgPagina p;
    ASSERT_EQ(ProfDlg_SchrijfFiguurPng(&rh, 240, 240, Pad("assen.png").c_str(), &p), 1);
    std::vector<const KrgPaginaActie*> cirkels, teksten;
    for (const KrgPaginaActie& a : p.acties) {
        if (a.soort == KrgPaginaActie::Cirkel) cirkels.push_back(&a);
        if (a.soort == KrgPaginaActie::TekstUit) teksten.push_back(&a);
    }
    ASSERT_EQ(cirkels.size(), 2u);
    EXPECT_FLOAT_EQ(cirkels[0]->x, 263.0f);
    EXPECT_FLOAT_EQ(cirkels[0]->y, -258.0f);
    EXPECT_FLOAT_EQ(cirkels[0]->waarde, 7.0f);
    EXPECT_FLOAT_EQ(cirkels[1]->x, 96.0f);
    EXPECT_FLOAT_EQ(cirkels[1]->y, 0.0f);
    EXPECT_FLOAT_EQ(cirkels[1]->waarde, 5.0f);
    ASSERT_EQ(teksten.size(), 2u);
    EXPECT_EQ(teksten[0]->tekst, "Z");
    EXPECT_FLOAT_EQ(teksten[0]->y, -223.0f);  // 10 pixels above the end of the 25-pixel line
    EXPECT_EQ(teksten[1]->tekst, "Y");
    EXPECT_FLOAT_EQ(teksten[1]->x, 228.0f);
    EXPECT_EQ(Tel(p, KrgPaginaActie::Veelhoek), 3);  // the section and the two arrow heads
    // The section itself spans 0.3 x 476 = 142.8 px about the centre 120.
    double minX = 1e9, maxX = -1e9;
    for (const KrgPaginaActie& a : p.acties)
        if (a.soort == KrgPaginaActie::LineTo && a.x < 200) minX = std::min<double>(minX, a.x), maxX = std::max<double>(maxX, a.x);
    EXPECT_NEAR(minX, 120 - 71.4, 1.0);
    EXPECT_NEAR(maxX, 120 + 71.4, 1.0);
    // A timber section draws no axes; outside family 4 neither.
    rh.MatNr = 2;
    CKrgPagina q;
    ASSERT_EQ(ProfDlg_SchrijfFiguurPng(&rh, 240, 240, nullptr, &q), 1);
    EXPECT_EQ(Tel(q, KrgPaginaActie::Cirkel), 0);
    rh.MatNr = 1;
    ProfDlg_Toestand().pakketFamilie = 5;
    CKrgPagina r;
    ASSERT_EQ(ProfDlg_SchrijfFiguurPng(&rh, 240, 240, nullptr, &r), 1);
    EXPECT_EQ(Tel(r, KrgPaginaActie::Cirkel), 0);
    ProfDlg_Toestand().materialen = nullptr;
}

// A Deltabeam has a stored picture: 200 x 100 pixels in a figure of 251 x 126 is drawn unscaled
// (1.25 becomes 1), centred, in a one-pixel frame. Without the file there is no picture.
TEST_F(ProfDlgFiguurTest, StoredPictureIsDrawnUnscaledInItsFrame) {
    const std::filesystem::path map = std::filesystem::path(Pad("")) / "plaatjes";
    std::filesystem::create_directories(map / "bitmaps");
    {
        // A 24-bit BMP of 200 x 100 grey pixels (rows of 600 bytes).
        std::vector<uint8_t> bmp(54 + 600 * 100, 0x80);
        auto zet32 = [&](size_t o, uint32_t v) {
            for (int k = 0; k < 4; ++k) bmp[o + k] = static_cast<uint8_t>(v >> (8 * k));
        };
        std::memset(bmp.data(), 0, 54);
        bmp[0] = 'B', bmp[1] = 'M';
        zet32(2, static_cast<uint32_t>(bmp.size()));
        zet32(10, 54);
        zet32(14, 40);
        zet32(18, 200);
        zet32(22, 100);
        bmp[26] = 1, bmp[28] = 24;
        std::FILE* uit = std::fopen((map / "bitmaps" / "D.bmp").string().c_str(), "wb");
        ASSERT_NE(uit, nullptr);
        std::fwrite(bmp.data(), 1, bmp.size(), uit);
        std::fclose(uit);
    }
    krlib::QuarnTestParsRecord& test = KRLIB_GetQuarnTestPars()->rec;
    const krlib::QuarnTestParsRecord was = test;
    test.bAuto = 1;
    std::snprintf(test.szTestsDir, sizeof test.szTestsDir, "%s", map.string().c_str());
    ProfielKeuzeRecord e = Profiel(0, "D26-400-8");
    CKrgPagina p;
    ASSERT_EQ(ProfDlg_SchrijfFiguurPng(&e, 251, 126, Pad("plaatje.png").c_str(), &p), 1);
    EXPECT_EQ(V(e.Soort), 52);  // the kind of the name
    int beelden = 0;
    for (const KrgBlad& b : p.Bladen())
        for (const KrgItem& i : b.items)
            if (i.soort == KrgItem::Beeld) {
                ++beelden;
                EXPECT_EQ(i.beeldB, 200);
                EXPECT_NEAR(i.x2 - i.x, 200 * 25.4 / 96, 1e-3);  // unscaled
            }
    EXPECT_EQ(beelden, 1);
    EXPECT_EQ(Tel(p, KrgPaginaActie::LineTo), 4);  // the frame
    std::filesystem::remove(map / "bitmaps" / "D.bmp");
    ProfDlg_VrijPlaatje();
    CKrgPagina q;
    ProfielKeuzeRecord f = Profiel(0, "D26-400-8");
    ASSERT_EQ(ProfDlg_SchrijfFiguurPng(&f, 251, 126, nullptr, &q), 1);
    EXPECT_EQ(Tel(q, KrgPaginaActie::LineTo), 0);
    test = was;
}

}  // namespace
