// The list of the library's base materials: as the editing grid of the base-materials page and
// as a popup that writes the chosen material into a part of the served load.
#include <cstring>

#include "BasisMateriaalLijst.h"
#include "BelBiebApp.h"
#include "krtest.h"

namespace {

// The grid that owns the drop cell: it shows load "Vloer" of group "VLOEREN" of the project,
// parts from row 1, two rows a part.
class LastGrid : public CGXGridWnd, public CDdgBediendeLast {
public:
    // Read from the project at the moment of the call, since SetUp replaces the application state.
    // The names in the next two overrides are fixed texts, so a test has to add a group "VLOEREN"
    // and a load "Vloer" under exactly these spellings before the list can find its part.
    CString GetCollectionName() const override { return BelBiebApp().m_project.GetNaam(); }
    CString GetGroupName() const override { return "VLOEREN"; }
    CString GetLoadName() const override { return "Vloer"; }
    ROWCOL GetFirstDataRow() const override { return 1; }
};

// The order in which SetUp fills the library fixes the numbers the tests use: STEEN is group and
// tab 0 with Beton (24) and Baksteen (19), HOUT is group and tab 1 with Vuren (5). A material with
// index i stands in grid row i + 2, so Baksteen is row 3.
class BasisLijstTest : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        BelBiebApp_Reset();
        // The parent has to exist before Pagina or a grid makes its child windows in it.
        ouder_ = ::CreateWindowExA(0, "Static", "", WS_VISIBLE, 0, 0, 800, 600, nullptr, nullptr, nullptr, nullptr);
        CBibliotheek& b = BelBiebApp().m_bibliotheek;
        for (const char* g : {"STEEN", "HOUT"}) b.VoegBasisMateriaalGroepToe(g);
        CBasisMateriaalGroep& steen = b.GetBasisMateriaalGroep(0);
        for (const char* m : {"Beton", "Baksteen"}) {
            CBasisMateriaal& mat = steen.GetMateriaal(steen.VoegMateriaalToe(m));
            mat.SetGroep("STEEN");
            mat.SetVolumeGewicht(std::strcmp(m, "Beton") == 0 ? 24.0f : 19.0f);
        }
        CBasisMateriaalGroep& hout = b.GetBasisMateriaalGroep(1);
        hout.GetMateriaal(hout.VoegMateriaalToe("Vuren")).SetVolumeGewicht(5.0f);
    }
    void TearDown() override {
        // The window may already be gone, hence the check. The steps run in the reverse order of
        // SetUp: window, library, then the base fixture.
        if (ouder_ && ::IsWindow(ouder_)) ::DestroyWindow(ouder_);
        BelBiebApp_Reset();
        krtest::Test::TearDown();
    }
    // Turns a list into the editing page: first a window, then the filling by OnInitialUpdate,
    // then edit mode. A failing ASSERT_TRUE in here leaves this helper but not the test that
    // called it.
    void Pagina(CDdgBasisMateriaal& l) {
        ASSERT_TRUE(l.SubclassWindow(::CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE, 0, 0, 300, 200, ouder_,
                                                       nullptr, nullptr, nullptr)));
        l.OnInitialUpdate();
        l.SetEditMode(true);
    }
    // Looks the group up again at each call, so no test holds a reference to it while the list
    // adds or deletes materials.
    CBasisMateriaalGroep& Steen() { return BelBiebApp().m_bibliotheek.GetBasisMateriaalGroep(0); }
    HWND ouder_ = nullptr;
};

TEST_F(BasisLijstTest, ThePageShowsTheFirstGroupAndAnInsertedMaterialComesFirst) {
    CDdgBasisMateriaal l(RECT{}, nullptr, false);
    Pagina(l);
    EXPECT_EQ(l.m_pTab->GetItemCount(), 2);
    EXPECT_EQ(l.GetRowCount(), 3u);  // rows 2 and 3: Beton, Baksteen
    EXPECT_EQ(std::string(l.GetValueRowCol(2, 1)), "Beton");
    EXPECT_EQ(std::string(l.GetDisplayText(3, 2)), "19.0");
    // Inserting at row 2 means index 0: the new material takes that place and Beton moves down to
    // row 3. The new entry gets 24.0 as weight, the same as Beton, so it is the name, text 88,
    // that tells the two apart.
    l.InsertItemAt(2);
    ASSERT_EQ(Steen().GetAantalMaterialen(), 3);
    EXPECT_EQ(std::string(Steen().GetMateriaal(0).GetOmschrijving()), std::string(KrgewTekst(88)));
    EXPECT_FLOAT_EQ(Steen().GetMateriaal(0).GetVolumeGewicht(), 24.0f);
    EXPECT_EQ(std::string(l.GetValueRowCol(3, 1)), "Beton");
    EXPECT_TRUE(BelBiebApp().m_bibliotheek.IsGewijzigd());
}

TEST_F(BasisLijstTest, AWeightThatIsNotPositiveLeavesTheLibraryUnchanged) {
    CDdgBasisMateriaal l(RECT{}, nullptr, false);
    Pagina(l);
    // Not a positive number: refused with its message, the cell stays current and shows the
    // library's 24.0 again. Blanks only: accepted, the cell shows 24.0, nothing stored.
    struct Geval {
        const char* tekst;
        bool geweigerd;
    };
    for (const Geval g : {Geval{"0", true}, Geval{"-3", true}, Geval{"abc", true}, Geval{"  ", false}}) {
        // After a refusal the cell is still the current one, so going to it again in the next
        // round has to succeed as well.
        ASSERT_TRUE(l.SetCurrentCell(2, 2));
        // Recorded boxes pile up over the rounds, so the check compares with the count taken just
        // before the edit.
        const size_t dozen = Boxes().size();
        l.EditText(g.tekst);
        // Leaving for column 1 is what makes the grid judge the typed text; a refusal shows as
        // FALSE from the move itself.
        EXPECT_EQ(l.SetCurrentCell(2, 1), g.geweigerd ? FALSE : TRUE) << g.tekst;
        EXPECT_FLOAT_EQ(Steen().GetMateriaal(0).GetVolumeGewicht(), 24.0f) << g.tekst;
        EXPECT_EQ(std::string(l.GetDisplayText(2, 2)), "24.0") << g.tekst;
        ASSERT_EQ(Boxes().size(), dozen + (g.geweigerd ? 1u : 0u)) << g.tekst;
        if (g.geweigerd) {
            EXPECT_EQ(Boxes().back().text, std::string(KrgewTekst(86000))) << g.tekst;
        }
    }
    ASSERT_TRUE(l.SetCurrentCell(2, 2));
    // Blanks around a number do not matter: 23.5 is stored.
    l.EditText(" 23.5 ");
    EXPECT_TRUE(l.SetCurrentCell(2, 1));
    EXPECT_FLOAT_EQ(Steen().GetMateriaal(0).GetVolumeGewicht(), 23.5f);
}

TEST_F(BasisLijstTest, AnEmptyNewMaterialIsDroppedAtATabChangeANamedOneStays) {
    // The order of the rounds matters. The unnamed material is dropped again, so the second round
    // also starts from two materials; the other way round it would start from three.
    for (const bool naam : {false, true}) {
        CDdgBasisMateriaal l(RECT{}, nullptr, false);
        Pagina(l);
        l.AddItem();
        ASSERT_EQ(Steen().GetAantalMaterialen(), 3);
        // The name goes straight into the library entry, past the grid. AddItem put the new
        // material last, at index 2.
        if (naam) Steen().GetMateriaal(2).SetOmschrijving("Kalkzandsteen");
        l.m_pTab->OnLButtonUp(POINT{50, 5});  // the second tab ("STEEN" is 5 x 6 + 12 = 42 wide)
        EXPECT_EQ(l.SelectedTab(), 1);
        EXPECT_EQ(Steen().GetAantalMaterialen(), naam ? 3 : 2) << naam;
    }
}

TEST_F(BasisLijstTest, DeletingTheOnlyMaterialLeavesNoDataRowsAndKeepsTheTab) {
    CDdgBasisMateriaal l(RECT{}, nullptr, false);
    Pagina(l);
    l.m_pTab->OnLButtonUp(POINT{50, 5});
    ASSERT_EQ(l.GetRowCount(), 2u);
    // On the second tab row 2 is Vuren, the one material of HOUT. Row 1 remains, so the row count
    // goes from 2 to 1, and the group itself stays in the library with its tab.
    l.DeleteItem(2);
    EXPECT_EQ(BelBiebApp().m_bibliotheek.GetBasisMateriaalGroep(1).GetAantalMaterialen(), 0);
    EXPECT_EQ(l.GetRowCount(), 1u);
    EXPECT_EQ(l.m_pTab->GetItemCount(), 2);
}

// Follows one choice from start to end: the part's own material is added to the library on
// opening, the list stands on it, and Return writes another material back into the part and
// computes its load.
TEST_F(BasisLijstTest, OpeningTheListAddsWhatThePartsUseAndAPickFillsThePart) {
    CProjectBelastingen& p = BelBiebApp().m_project;
    CBelastingGroep& g = p.GetGroep(p.VoegGroepToe("VLOEREN"));
    CBelasting& last = g.GetLast(g.VoegLastToe("Vloer", "", 21));
    // This part comes first so that the served one has index 1; a wrong step from row to part
    // would then reach a part without a material.
    last.VoegDeelToe("Zonder", true);  // part 0: no base material
    last.VoegDeelToe("Druklaag", true);  // part 1: Beton at another weight
    CDeelLast& d = last.GetDeel(1);
    d.SetBasisGroep("STEEN");
    // The name matches the library but the weight does not, 25 against 24, and that difference is
    // what makes the list add a second Beton.
    d.SetBasisMateriaal("Beton");
    d.SetVolumeGewicht(25.0f);
    d.SetDikte(0.05f);
    LastGrid grid;
    ASSERT_TRUE(grid.Create(WS_VISIBLE, RECT{0, 0, 400, 300}, CWnd::FromHandle(ouder_), 100));
    grid.SetColCount(2);
    grid.SetRowCount(4);
    // The id 18111 ties the control to column 2 through the column style, so it must be registered
    // under the same number that the style names.
    auto* ctl = new CComboBasisMateriaal(&grid, 18111, 18112);
    grid.RegisterControl(18111, ctl);
    grid.ColStyle(2).SetControl(18111);
    // Row 3 is part (3 - 1 - 0) / 2 = 1.
    ASSERT_TRUE(grid.SetCurrentCell(3, 2));
    ctl->ShowDropDown(true);
    auto* lijst = static_cast<CDdgBasisMateriaal*>(ctl->m_pDropDown);
    ASSERT_NE(lijst, nullptr);
    // A second Beton of 25 kN/m3, used once, shown current in its row (2 + 2).
    ASSERT_EQ(Steen().GetAantalMaterialen(), 3);
    EXPECT_FLOAT_EQ(Steen().GetMateriaal(2).GetVolumeGewicht(), 25.0f);
    EXPECT_EQ(Steen().GetMateriaal(2).GetGebruikt(), 1);
    ROWCOL r = 0, c = 0;
    ASSERT_TRUE(lijst->GetCurrentCell(r, c));
    EXPECT_EQ(r, 4u);
    // Pick Baksteen (row 3): 0.05 m x 19 kN/m3 = 0.95 kN/m2.
    ASSERT_TRUE(lijst->SetCurrentCell(3, 0));
    lijst->KeyDown(VK_RETURN);
    // The popup is gone once the messages have been handled, so lijst is not used after this
    // point; the checks read the part and the library.
    win32::PumpMessages();
    EXPECT_EQ(ctl->m_pDropDown, nullptr);
    EXPECT_EQ(std::string(d.GetBasisMateriaal()), "Baksteen");
    EXPECT_NEAR(d.GetBelasting(), 0.95f, 1e-6);
    // The pick also counts as a use of Baksteen, which no part used before.
    EXPECT_EQ(Steen().GetMateriaal(1).GetGebruikt(), 1);
}

TEST_F(BasisLijstTest, AServedPartWithoutBaseMaterialOpensOnTheFirstTabAtItsFirstRow) {
    CProjectBelastingen& p = BelBiebApp().m_project;
    CBelastingGroep& g = p.GetGroep(p.VoegGroepToe("VLOEREN"));
    g.GetLast(g.VoegLastToe("Vloer", "", 21)).VoegDeelToe("Zonder", true);
    LastGrid grid;
    ASSERT_TRUE(grid.Create(WS_VISIBLE, RECT{0, 0, 400, 300}, CWnd::FromHandle(ouder_), 100));
    grid.SetColCount(2);
    grid.SetRowCount(2);
    auto* ctl = new CComboBasisMateriaal(&grid, 18111, 18112);
    grid.RegisterControl(18111, ctl);
    grid.ColStyle(2).SetControl(18111);
    // Row 1 is part (1 - 1) / 2 = 0.
    ASSERT_TRUE(grid.SetCurrentCell(1, 2));
    ctl->ShowDropDown(true);
    ASSERT_NE(ctl->m_pDropDown, nullptr);
    EXPECT_EQ(static_cast<CDdgBasisMateriaal*>(ctl->m_pDropDown)->SelectedTab(), 0);
    ROWCOL r = 0, c = 0;
    ASSERT_TRUE(ctl->m_pDropDown->GetCurrentCell(r, c));
    EXPECT_EQ(r, 2u);
    // A part that names no material adds nothing on opening, so Beton and Baksteen are still the
    // whole group.
    EXPECT_EQ(Steen().GetAantalMaterialen(), 2);
}

}  // namespace
