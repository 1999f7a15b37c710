// Reactions of the profile dialog's detail page without a window: bottom-plate widths of an
// integrated beam, hot-finished and cold-formed tubes, the compression layer's material and the
// own notional size.
#include "ProfDlg.h"
#include "profdlg_test.h"

using namespace profdlgtest;

namespace {

class ProfDlgReacties : public profdlgtest::Test {};

TEST_F(ProfDlgReacties, BottomPlateWidthsAreRaisedToTheMinimumAndWrittenIntoTheName) {
    ProfDlgToestand& t = ProfDlg_Toestand();
    t.werk = Profiel(PRF_IFB, "IFB150-500*10+HEB300", 0.5, 0.16);
    ProfDlg_Dialoog().bu[0] = 30;  // below the binding's minimum of 45 mm
    ProfDlg_Dialoog().bu[1] = 250;
    EXPECT_EQ(ProfDlg_DetailCommand(nullptr, IDC_PROFDLG_BU1, nullptr, EN_KILLFOCUS), 1);
    EXPECT_EQ(ProfDlg_Dialoog().bu[0], 45.0);
    // 45 mm left and 250 mm right of the centre line, plate 10 mm.
    EXPECT_STREQ(t.werk.Naam, "IFB150-45/250*10+HEB300");
    // The same widths again leave the name alone.
    EXPECT_EQ(ProfDlg_DetailCommand(nullptr, IDC_PROFDLG_BU2, nullptr, EN_KILLFOCUS), 1);
    EXPECT_STREQ(t.werk.Naam, "IFB150-45/250*10+HEB300");
}

TEST_F(ProfDlgReacties, ColdFormedAndHotFinishedTubesChangeTheName) {
    ProfDlgToestand& t = ProfDlg_Toestand();
    t.werk = Profiel(PRF_BUIS, "B168.3/8", 0.1683, 0.1683);
    ProfDlg_DetailCommand(nullptr, 13741, nullptr, BN_CLICKED);
    EXPECT_STREQ(t.werk.Naam, "B168.3/8CF");
    ProfDlg_DetailCommand(nullptr, 13740, nullptr, BN_CLICKED);
    EXPECT_STREQ(t.werk.Naam, "B168.3/8");
    // While the page is being filled nothing happens.
    ProfDlg_Dialoog().vernieuwen = 1;
    ProfDlg_DetailCommand(nullptr, 13741, nullptr, BN_CLICKED);
    EXPECT_EQ(std::strstr(t.werk.Naam, "CF"), nullptr) << t.werk.Naam;
    ProfDlg_Dialoog().vernieuwen = 0;
}

TEST_F(ProfDlgReacties, ACompressionLayerTakesTheFirstConcreteInFamiliesFourAnd23) {
    Lijst<MateriaalKeuzeRecord> m;
    m.records = {Materiaal("S235", 1, 210000, 235), Materiaal("C20/25", 2, 30000, 20), Materiaal("C30/37", 2, 33000, 30)};
    ProfDlgToestand& t = ProfDlg_Toestand();
    t.materialen = m.Koppel();
    struct Rij {
        int familie;
        double druklaag;
        int16_t matNr, verwacht;
    };
    // A steel number becomes the first concrete (2); a concrete number stays; no layer or another
    // family leaves the steel.
    const Rij rijen[] = {{4, 0.05, 1, 2}, {23, 0.05, 1, 2}, {4, 0.05, 3, 3}, {4, 0.0, 1, 1}, {2, 0.05, 1, 1}};
    for (const Rij& r : rijen) {
        t.pakketFamilie = r.familie;
        t.werk = Profiel(2, "B*H 300.0*400.0", 0.3, 0.4);
        t.werk.HoogteDruklaag = r.druklaag;
        t.werk.DruklaagMatNr = r.matNr;
        ProfDlg_DetailCommand(nullptr, IDC_PROFDLG_DRUKLAAG, nullptr, EN_KILLFOCUS);
        EXPECT_EQ(V(t.werk.DruklaagMatNr), r.verwacht) << r.familie << " " << r.druklaag << " " << r.matNr;
    }
    t.materialen = nullptr;
}

}  // namespace

namespace {

ProfDlgBoomItem Item(int niveau, int bron, const char* tekst) {
    ProfDlgBoomItem it{};
    it.niveau = niveau;
    it.bron = bron;
    std::snprintf(it.tekst, sizeof it.tekst, "%s", tekst);
    return it;
}

// Items: the root, the three list entries (their tree texts are not their names), the second root
// and two sources. The search compares list entries by name, other items by text, and wraps.
TEST_F(ProfDlgReacties, F3FindsTheNextItemOfTheCurrentNameAndWraps) {
    Lijst<ProfielKeuzeRecord> l;
    l.records = {Profiel(PRF_HEA, "HEA200"), Profiel(PRF_IPE, "IPE300"), Profiel(PRF_HEA, "hea200")};
    ProfDlgToestand& t = ProfDlg_Toestand();
    t.profielen = l.Koppel(0);
    t.werk = l.records[0];
    ProfDlgDialoog& d = ProfDlg_Dialoog();
    d.items = {Item(0, 0, "Profielen"), Item(1, 0, "1: HEA200"), Item(1, 0, "2: IPE300"), Item(1, 0, "3: hea200"),
               Item(0, 1, "Nieuw"),     Item(2, 1, "IPE300"),    Item(3, 1, "HEA200")};
    ProfDlg_SelecteerBoomItem(nullptr);  // the search starts after the current entry (item 1)
    const int gevonden[] = {3, 6, 1, 3};
    for (int verwacht : gevonden) {
        EXPECT_EQ(ProfDlg_ZoekVolgende(nullptr), verwacht);
        EXPECT_EQ(d.eersteZichtbaar, verwacht);
    }
    // The F3 key on the tree runs the same search.
    ProfDlgBoomMelding m{};
    m.hdr.code = static_cast<UINT>(PROFDLG_TVN_KEYDOWN);
    m.item = 2;
    m.toets = PROFDLG_VK_F3;
    ProfDlg_BoomMelding(nullptr, &m);
    EXPECT_EQ(d.eersteZichtbaar, 6);
    // A name no other item has: the search comes back to its start and changes nothing.
    t.werk = l.records[1];
    d.f3Start = 2;
    d.eersteZichtbaar = 0;
    d.items[5] = Item(2, 1, "IPE 300");
    EXPECT_EQ(ProfDlg_ZoekVolgende(nullptr), -1);
    EXPECT_EQ(d.eersteZichtbaar, 0);
    EXPECT_EQ(d.f3Start, 2);
    t.profielen = nullptr;
    d.items.clear();
}

}  // namespace
