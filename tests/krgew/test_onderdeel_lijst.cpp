// The list of the library's parts: tooltips, a part typed as a plain load, the empty last part
// at a tab change, and a pick that copies the library part into the served load.
#include <cstring>

#include "BelBiebApp.h"
#include "OnderdeelLijst.h"
#include "krtest.h"

namespace {

// The grid that owns the drop cell: load "Dak" of group "DAKEN" of the project, parts from row 1.
class LastGrid : public CGXGridWnd, public CDdgBediendeLast {
public:
    // The three names together lead the drop cell to the load it serves, so group and load must
    // match the "DAKEN" and "Dak" that the pick test adds to the project.
    CString GetCollectionName() const override { return BelBiebApp().m_project.GetNaam(); }
    CString GetGroupName() const override { return "DAKEN"; }
    CString GetLoadName() const override { return "Dak"; }
    ROWCOL GetFirstDataRow() const override { return 1; }
};

// Each test starts from a freshly reset application whose library holds two groups: group 0 with a
// layer of a base material and a plain load, group 1 without parts. The list pages and the grid
// are children of one parent window, and the tests check edits by reading the global library or
// project back.
class OnderdeelLijstTest : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        BelBiebApp_Reset();
        ouder_ = ::CreateWindowExA(0, "Static", "", WS_VISIBLE, 0, 0, 800, 600, nullptr, nullptr, nullptr, nullptr);
        CBibliotheek& b = BelBiebApp().m_bibliotheek;
        // The order fixes the indices: "VLOER" becomes group 0, which Vloer() returns, and "DAK"
        // the second tab.
        for (const char* g : {"VLOER", "DAK"}) b.VoegOnderdeelGroepToe(g);
        CDeelLastGroep& vloer = b.GetOnderdeelGroep(0);
        CDeelLast& dek = vloer.GetDeel(vloer.VoegDeelToe("Dekvloer", true));
        dek.SetGroep("VLOER");
        dek.SetBasisMateriaal("Zandcement");
        dek.SetVolumeGewicht(24.0f);
        dek.SetDikte(0.1f);
        // Agrees with the layer's own data: 24.0 kN/m3 x 0.1 m = 2.4 kN/m2.
        dek.SetBelasting(2.4f);
        // No base material, thickness or volume weight is set, which makes this part a plain load.
        CDeelLast& plafond = vloer.GetDeel(vloer.VoegDeelToe("Plafond", true));
        plafond.SetGroep("VLOER");
        plafond.SetBelasting(0.2f);
        vloer.m_bGewijzigd = false;
    }
    void TearDown() override {
        if (ouder_ && ::IsWindow(ouder_)) ::DestroyWindow(ouder_);
        BelBiebApp_Reset();
        krtest::Test::TearDown();
    }
    // The window must be attached before the initial update fills the list, and edit mode must be
    // on before a test types. A failing ASSERT leaves only this helper, not the calling test.
    void Pagina(CDdgDeelLast& l) {
        ASSERT_TRUE(l.SubclassWindow(::CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE, 0, 0, 300, 200, ouder_,
                                                       nullptr, nullptr, nullptr)));
        l.OnInitialUpdate();
        l.SetEditMode(true);
    }
    CDeelLastGroep& Vloer() { return BelBiebApp().m_bibliotheek.GetOnderdeelGroep(0); }
    HWND ouder_ = nullptr;
};

TEST_F(OnderdeelLijstTest, TooltipsNameTheLayer) {
    CDeelLast d;
    d.SetOmschrijving("Dekvloer");
    d.SetBasisMateriaal("Zand");
    d.SetVolumeGewicht(24.0f);
    d.SetDikte(0.1f);
    EXPECT_EQ(std::string(CDdgDeelLast::Tooltip(d)), "0.100 m Zand24.0 kN/m3");
    d.SetDikte(0.0f);
    EXPECT_EQ(std::string(CDdgDeelLast::Tooltip(d)), "Zand(24.0 kN/m3)");
    d.SetBasisMateriaal("");
    // Without a base material the description is used, even though the volume weight is still
    // 24.0.
    EXPECT_EQ(std::string(CDdgDeelLast::Tooltip(d)), "Dekvloer");
}

TEST_F(OnderdeelLijstTest, APartTypedAsAPlainLoadLosesItsBaseMaterial) {
    CDdgDeelLast l(RECT{}, nullptr, false);
    Pagina(l);
    // Library part i stands in row i + 2, with the name in column 1 and the load in column 2.
    EXPECT_EQ(std::string(l.GetValueRowCol(2, 2)), "");         // a part of a base material
    EXPECT_EQ(std::string(l.GetDisplayText(3, 2)), "0.20");     // a plain load
    ASSERT_TRUE(l.SetCurrentCell(2, 2));
    const int piepjes = win32::BeepCount();
    l.EditText("-1");
    // Leaving the cell is what commits the text. After the refusal the current cell is still (2,
    // 2), so the next text goes into the same cell.
    EXPECT_FALSE(l.SetCurrentCell(2, 1));  // refused with the beep
    EXPECT_EQ(win32::BeepCount(), piepjes + 1);
    l.EditText("1.5");
    EXPECT_TRUE(l.SetCurrentCell(2, 1));
    const CDeelLast& d = Vloer().GetDeel(0);
    // Thickness and weight must go too, or 24.0 x 0.1 = 2.4 would contradict the typed 1.5.
    EXPECT_TRUE(d.GetBasisMateriaal().IsEmpty());
    EXPECT_FLOAT_EQ(d.GetDikte(), 0.0f);
    EXPECT_FLOAT_EQ(d.GetVolumeGewicht(), 0.0f);
    EXPECT_FLOAT_EQ(d.GetBelasting(), 1.5f);
    EXPECT_EQ(std::string(l.ComposeStyle(2, 1).GetUserAttribute(GX_IDS_UA_TOOLTIPTEXT)), "Dekvloer");
}

TEST_F(OnderdeelLijstTest, AClearedLastNameWithoutWeightGoesAtATabChange) {
    CDdgDeelLast l(RECT{}, nullptr, false);
    Pagina(l);
    ASSERT_TRUE(l.SetCurrentCell(3, 1));
    l.EditText("");
    ASSERT_TRUE(l.SetCurrentCell(2, 1));
    EXPECT_TRUE(Vloer().GetDeel(1).GetOmschrijving().IsEmpty());  // the empty name is stored
    l.m_pTab->OnLButtonUp(POINT{50, 5});  // "VLOER" is 5 x 6 + 12 = 42 wide: the second tab
    EXPECT_EQ(l.SelectedTab(), 1);
    // Only "Dekvloer" is left: the nameless part goes despite its load of 0.2, as it has no volume
    // weight.
    EXPECT_EQ(Vloer().GetAantalDelen(), 1);
}

TEST_F(OnderdeelLijstTest, APickForTheRowAfterTheLastPartAppendsACopy) {
    CProjectBelastingen& p = BelBiebApp().m_project;
    CBelastingGroep& g = p.GetGroep(p.VoegGroepToe("DAKEN"));
    CBelasting& last = g.GetLast(g.VoegLastToe("Dak", "", 21));
    CDeelLast& eerste = last.GetDeel(last.VoegDeelToe("Plafond", true));
    eerste.SetGroep("VLOER");
    eerste.SetBelasting(0.2f);
    LastGrid grid;
    ASSERT_TRUE(grid.Create(WS_VISIBLE, RECT{0, 0, 400, 300}, CWnd::FromHandle(ouder_), 100));
    grid.SetColCount(2);
    grid.SetRowCount(4);
    auto* ctl = new CComboDeelLast(&grid, 18121, 18122);
    grid.RegisterControl(18121, ctl);
    // The id must equal the one registered above, as it ties column 2 to the combo.
    grid.ColStyle(2).SetControl(18121);
    ASSERT_TRUE(grid.SetCurrentCell(1, 2));  // part 0: Plafond is found in the library
    ctl->ShowDropDown(true);
    ASSERT_NE(ctl->m_pDropDown, nullptr);
    ROWCOL r = 0, c = 0;
    ASSERT_TRUE(ctl->m_pDropDown->GetCurrentCell(r, c));
    // "Plafond" is library part 1, hence row 1 + 2 = 3.
    EXPECT_EQ(r, 3u);
    ctl->ShowDropDown(false);
    ASSERT_TRUE(grid.SetCurrentCell(3, 2));  // row 3: part (3 - 1) / 2 = 1, after the last
    ctl->ShowDropDown(true);
    ASSERT_TRUE(ctl->m_pDropDown->SetCurrentCell(2, 0));  // Dekvloer
    ctl->m_pDropDown->KeyDown(VK_RETURN);
    // Handles messages still queued after the Return key before the load is inspected.
    win32::PumpMessages();
    ASSERT_EQ(last.GetAantalDelen(), 2);
    EXPECT_EQ(std::string(last.GetDeel(1).GetBasisMateriaal()), "Zandcement");
    EXPECT_EQ(last.GetDeel(1).GetGebruikt(), 1);
    // Total 0.2 + 2.4 = 2.6 kN/m2.
    EXPECT_NEAR(last.GetBelasting(), 2.6f, 1e-6);
}

}  // namespace
