// The weight-calculation dialog with its variables page: the tree from the exchange record,
// the pages by node kind, sizing, and a weight calculation typed into the variables grid.
#include <cstring>

#include "BelBiebApp.h"
#include "CQnTmpStr.h"
#include "DlgGew.h"
#include "DlgGewPaginas.h"
#include "VariabeleGrid.h"
#include "krdialog.h"
#include "krtest.h"
#include "plat_krlib_about.h"
#include "plat_win32_menu.h"

namespace {

class DlgGewTest : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        BelBiebApp_Reset();
        ouder_ = ::CreateWindowExA(0, "Static", "", WS_VISIBLE, 0, 0, 1000, 700, nullptr, nullptr, nullptr, nullptr);
        std::memset(&record_, 0, sizeof record_);
    }
    void TearDown() override {
        if (dlg_ && ::IsWindow(dlg_->m_hWnd)) dlg_->DestroyWindow();
        KRGEW_Free(&record_);
        if (ouder_ && ::IsWindow(ouder_)) ::DestroyWindow(ouder_);
        BelBiebApp_Reset();
        krtest::Test::TearDown();
    }
    CDlgGew* Open() {
        dlg_ = new CDlgGew(CWnd::FromHandle(ouder_));
        int beeld = 0;
        dlg_->FillProjectTree(BelBiebApp().m_project, &record_, beeld);
        return dlg_;
    }
    HBELITEM Root() { return dlg_->m_tree.GetRootItem(); }
    // A new variable group through the dialog's command: after the selected node, or first
    // after the loads folder when the project root is selected.
    CVariabeleGrid& NieuweGroep(HBELITEM na = nullptr) {
        dlg_->m_tree.SelectItem(na ? na : Root());
        dlg_->OnCmdMsg(19237, BN_CLICKED);
        EXPECT_NE(dlg_->m_pVariabeleDlg, nullptr);
        return dlg_->m_pVariabeleDlg->m_Grid;
    }
    // Types a name and a formula into a row and leaves it by Tab, past the unit to the next row.
    static void Rij(CVariabeleGrid& g, ROWCOL r, const char* naam, const char* formule) {
        ASSERT_TRUE(g.SetCurrentCell(r, 1));
        g.EditText(naam);
        g.KeyDown(VK_TAB);
        g.KeyDown(VK_TAB);
        g.EditText(formule);
        g.KeyDown(VK_TAB);
        g.KeyDown(VK_TAB);
    }
    bool BoxVisible() { return ::IsWindowVisible(::GetDlgItem(dlg_->m_hWnd, 19231)) != FALSE; }

    HWND ouder_ = nullptr;
    CDlgGew* dlg_ = nullptr;
    BEL_GEWICHTBER record_;
};

TEST_F(DlgGewTest, AWeightCalculationTypedIntoTheVariablesGridEqualsTheHandComputation) {
    Open();
    CVariabeleGrid& g1 = NieuweGroep();
    // Group 1: d = 0.15 m, rho = 18 kN/m3, q = d*rho = 0.15 x 18 = 2.7 kN/m2,
    // g = q*1.35 = 3.645 kN/m2.
    Rij(g1, 1, "d", "0.15");
    Rij(g1, 2, "rho", "18");
    Rij(g1, 3, "q", "d*rho");
    Rij(g1, 4, "g", "q*1.35");
    ASSERT_EQ(g1.m_Variabelen.size(), 4u);
    EXPECT_NEAR(static_cast<double>(g1.m_Variabelen[2].Waarde), 2.7, 1e-12);
    EXPECT_NEAR(static_cast<double>(g1.m_Variabelen[3].Waarde), 3.645, 1e-12);
    EXPECT_EQ(std::string(g1.GetDisplayText(3, 4)), "2.700");
    HBELITEM groep1 = dlg_->m_tree.GetSelectedItem();
    // Group 2 after it uses q of group 1: w = q*2 = 5.4.
    CVariabeleGrid& g2 = NieuweGroep(groep1);
    Rij(g2, 1, "w", "q*2");
    ASSERT_FALSE(g2.m_Variabelen.empty());
    EXPECT_NEAR(static_cast<double>(g2.m_Variabelen[0].Waarde), 5.4, 1e-12);
    // Back to group 1: d = 0.2 makes q = 0.2 x 18 = 3.6 and, in group 2, w = 7.2.
    dlg_->m_tree.SelectItem(groep1);
    CVariabeleGrid& g = dlg_->m_pVariabeleDlg->m_Grid;
    ASSERT_EQ(g.m_Variabelen.size(), 4u);
    ASSERT_TRUE(g.SetCurrentCell(1, 3));
    g.EditText("0.2");
    ASSERT_TRUE(g.SetCurrentCell(2, 3));
    EXPECT_NEAR(static_cast<double>(g.m_Variabelen[2].Waarde), 3.6, 1e-12);
    dlg_->StorePages();
    const auto& groepen = BelBiebApp().m_project.GetBelvar().m_VarGroepen;
    ASSERT_EQ(groepen.size(), 2u);
    EXPECT_NEAR(static_cast<double>(groepen[0].Variabelen[3].Waarde), 3.6 * 1.35, 1e-12);
    ASSERT_EQ(groepen[1].Variabelen.size(), 1u);
    EXPECT_NEAR(static_cast<double>(groepen[1].Variabelen[0].Waarde), 7.2, 1e-12);
}

TEST_F(DlgGewTest, BadNamesAndFormulasAreRefusedOrMarked) {
    Open();
    CVariabeleGrid& g = NieuweGroep();
    ASSERT_TRUE(g.SetCurrentCell(1, 1));
    g.EditText("1a");  // text 76, the cell stays
    EXPECT_FALSE(g.SetCurrentCell(1, 2));
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().back().text, std::string(KrgewTekst(76)));
    g.EditText("a-b");  // text 77 in a message box
    EXPECT_FALSE(g.SetCurrentCell(1, 2));
    EXPECT_EQ(Boxes().back().text, std::string(KrgewTekst(77)));
    g.EditText("a_1");
    EXPECT_TRUE(g.SetCurrentCell(1, 3));
    g.EditText("onbekend*2");  // an unknown name: accepted, 0 and red
    EXPECT_TRUE(g.SetCurrentCell(1, 5));
    EXPECT_EQ(std::string(g.GetDisplayText(1, 4)), "0.000");
    EXPECT_EQ(g.ComposeStyle(1, 3).GetTextColor(), RGB(255, 0, 0));
    ASSERT_TRUE(g.SetCurrentCell(1, 3));
    g.EditText("50%");  // a percentage sets the unit
    EXPECT_TRUE(g.SetCurrentCell(1, 1));
    EXPECT_EQ(std::string(g.GetValueRowCol(1, 5)), "%");
    ASSERT_TRUE(g.SetCurrentCell(1, 3));
    g.EditText("2*3");  // and a plain number empties it again: 6.000, black
    EXPECT_TRUE(g.SetCurrentCell(1, 1));
    EXPECT_EQ(std::string(g.GetValueRowCol(1, 5)), "");
    EXPECT_EQ(std::string(g.GetDisplayText(1, 4)), "6.000");
    EXPECT_EQ(g.ComposeStyle(1, 3).GetTextColor(), RGB(0, 0, 0));
}

TEST_F(DlgGewTest, TheRowMenuNamesOneRowOrASelectedRange) {
    Open();
    CVariabeleGrid& g = NieuweGroep();
    g.SetRowCount(4);
    ogrid::SetMenuResponder([](const CGXMenu&) { return 0u; });
    ASSERT_TRUE(g.SetCurrentCell(1, 1));
    g.RightClickCell(1, 1);
    g.SelectRange(CGXRange(2, 0, 4, 5));
    g.RightClickCell(3, 1);
    ogrid::SetMenuResponder(nullptr);
    const auto& m = ogrid::ShownMenus();
    ASSERT_GE(m.size(), 2u);
    EXPECT_EQ(std::string(m[m.size() - 2].Find(32806)->text), std::string(CQnTmpStr(KrgewTekst(14), 1).c_str()));
    EXPECT_EQ(std::string(m.back().Find(32806)->text),
              std::string(CQnTmpStr(KrgewTekst(14) + " - %d", 2, 4).c_str()));
}

TEST_F(DlgGewTest, StoringDropsTrailingEmptyRecordsOnly) {
    Open();
    CVariabeleGrid& g = NieuweGroep();
    Rij(g, 1, "a", "1");
    g.m_Variabelen.resize(3);
    std::strcpy(g.m_Variabelen[1].Naam, "  ");
    g.m_Variabelen[2] = tagBEL_VAR{};
    dlg_->StorePages();
    EXPECT_EQ(BelBiebApp().m_project.GetBelvar().m_VarGroepen[0].Variabelen.size(), 1u);
}

TEST_F(DlgGewTest, TheEditModeBoxIsShownAgainWhereItApplies) {
    Open();
    dlg_->m_tree.SelectItem(Root());
    EXPECT_FALSE(BoxVisible());
    NieuweGroep();
    EXPECT_TRUE(BoxVisible());  // the mend: the box returns with the variables page
    dlg_->m_tree.SelectItem(Root());
    EXPECT_FALSE(BoxVisible());
    EXPECT_EQ(dlg_->m_pVariabeleDlg, nullptr);  // another kind closes the page
}

TEST_F(DlgGewTest, TheTreeIsBuiltFromTheStoredElementsDepthFirst) {
    // Depths 1, 2, 2, 1, 2: two level-1 nodes with their children; kind 3 shows "*error*";
    // a weight load without a description is shown by its code.
    ASSERT_TRUE(BelSchrijfArray(record_.Tree, 5, kBelTreeGrootte));
    ASSERT_TRUE(BelSchrijfArray(record_.Groep, 1, kBelGroepGrootte));
    ASSERT_TRUE(BelSchrijfArray(record_.Last, 1, kBelLastGrootte));
    record_.Tree.n = 5;
    record_.Groep.n = 1;
    record_.Last.n = 1;
    std::strcpy(BelElementen<BEL_GROEP>(record_.Groep)[0].Naam, "Vloeren");
    std::strcpy(BelElementen<BEL_LAST>(record_.Last)[0].Kenmerk, "q7");
    BEL_TREE_ELEMENT* e = BelElementen<BEL_TREE_ELEMENT>(record_.Tree);
    const int diepte[] = {1, 2, 2, 1, 2}, soort[] = {6, 9, 3, 6, 9};
    for (int i = 0; i < 5; ++i) e[i] = BEL_TREE_ELEMENT{diepte[i], soort[i], 0, 0, 0, 0};
    Open();
    CTreeBelastingBieb& t = dlg_->m_tree;
    HBELITEM map = t.GetChildItem(Root());
    HBELITEM een = t.GetNextSiblingItem(map);
    ASSERT_NE(een, nullptr);
    EXPECT_EQ(std::string(t.GetItemText(een)), "Vloeren");
    HBELITEM c1 = t.GetChildItem(een);
    EXPECT_EQ(std::string(t.GetItemText(c1)), "q7");
    EXPECT_EQ(std::string(t.GetItemText(t.GetNextSiblingItem(c1))), "*error*");
    HBELITEM twee = t.GetNextSiblingItem(een);
    ASSERT_NE(twee, nullptr);
    EXPECT_NE(t.GetChildItem(twee), nullptr);
    EXPECT_EQ(t.GetNextSiblingItem(twee), nullptr);
    EXPECT_EQ(een->image, 16);
    EXPECT_EQ(c1->image, 19);
}

TEST_F(DlgGewTest, TheTreesContextMenuFollowsTheNodeKind) {
    CBelastingGroep& groep = BelBiebApp().m_project.FindOrAddGroup("VLOEREN");
    groep.VoegLastToe("Vloer", "Q1", 21);
    Open();
    CTreeBelastingBieb& t = dlg_->m_tree;
    HBELITEM map = t.GetChildItem(Root()), groepNode = t.GetChildItem(map);
    auto shown = [](UINT id) { return win32::FindShownItem(win32::ShownMenus().back(), id); };
    // The library root: no menu; the project root: delete greyed.
    const size_t voor = win32::ShownMenus().size();
    EXPECT_EQ(t.OnRButtonDown(t.GetNextSiblingItem(Root())), 0u);
    EXPECT_EQ(win32::ShownMenus().size(), voor);
    t.OnRButtonDown(Root());
    ASSERT_EQ(win32::ShownMenus().size(), voor + 1);
    ASSERT_NE(shown(32771), nullptr);
    EXPECT_EQ(shown(32794)->state & MF_GRAYED, static_cast<UINT>(MF_GRAYED));
    // A load group that holds a load cannot be deleted from its menu; Insert creates a load in it.
    dlg_->m_tree.SelectItem(groepNode);
    dlg_->OnCmdMsg(32775, BN_CLICKED);
    ASSERT_EQ(win32::ShownMenus().size(), voor + 2);
    ASSERT_NE(shown(32792), nullptr);
    EXPECT_EQ(shown(32794)->state & MF_GRAYED, static_cast<UINT>(MF_GRAYED));
    win32::ScriptPopupMenu(32792);
    EXPECT_EQ(t.OnRButtonDown(groepNode), 32792u);
    EXPECT_EQ(groep.GetAantal(), 2);
    // A weight group from the root's menu, shown at the bottom left of the root's text.
    win32::ScriptPopupMenu(32771);
    EXPECT_EQ(t.OnRButtonDown(Root()), 32771u);
    HBELITEM gewicht = t.GetSelectedItem();
    ASSERT_EQ(t.GetNodeKind(gewicht), WeightGroup);
    EXPECT_EQ(t.GetParentItem(gewicht), Root());
    RECT tekst{};
    ASSERT_TRUE(t.GetItemRect(Root(), &tekst, true));
    POINT linksOnder{tekst.left, tekst.bottom};
    ::ClientToScreen(t.m_hWnd, &linksOnder);
    EXPECT_EQ(win32::ShownMenus().back().at.x, linksOnder.x);
    EXPECT_EQ(win32::ShownMenus().back().at.y, linksOnder.y);
    // Three levels down (group, part, line load) no weight group can be placed.
    t.SelectItem(gewicht);
    dlg_->OnCmdMsg(19236, BN_CLICKED);
    HBELITEM deel = t.GetSelectedItem();
    ASSERT_EQ(t.GetNodeKind(deel), WeightPart);
    EXPECT_FALSE(t.OnRButtonDown(deel));
    EXPECT_EQ(shown(32771)->state & MF_GRAYED, 0u);
    dlg_->OnCmdMsg(19239, BN_CLICKED);
    HBELITEM lijnlast = t.GetSelectedItem();
    ASSERT_EQ(t.GetParentItem(lijnlast), deel);
    t.OnRButtonDown(lijnlast);
    EXPECT_EQ(shown(32771)->state & MF_GRAYED, static_cast<UINT>(MF_GRAYED));
    EXPECT_EQ(shown(32774)->state & MF_GRAYED, 0u);
    // Delete from the menu: no question asked.
    const size_t dozen = Boxes().size();
    win32::ScriptPopupMenu(32794);
    t.OnRButtonDown(gewicht);
    EXPECT_FALSE(t.Contains(gewicht));
    EXPECT_EQ(Boxes().size(), dozen);
    EXPECT_EQ(BelBiebApp().m_project.GetBelvar().m_Lasten.size(), 0u);
}

TEST_F(DlgGewTest, SmallSizesAreIgnoredAndHelpWithoutSelectionUsesTheRootContext) {
    Open();
    RECT voor{};
    dlg_->m_tree.GetWindowRect(&voor);
    dlg_->SendMessage(WM_SIZE, 0, MAKELPARAM(599, 800));
    dlg_->SendMessage(WM_SIZE, 0, MAKELPARAM(800, 299));
    RECT na{};
    dlg_->m_tree.GetWindowRect(&na);
    EXPECT_EQ(na.bottom - na.top, voor.bottom - voor.top);
    dlg_->SendMessage(WM_SIZE, 0, MAKELPARAM(600, 300));
    dlg_->m_tree.GetWindowRect(&na);
    EXPECT_EQ(na.bottom - na.top, 300 - dlg_->m_nBottomMargin - dlg_->m_nTreeTop);
    dlg_->OnCmdMsg(19243, BN_CLICKED);
    EXPECT_EQ(dlg_->m_nLaatsteHelp, 39101u);
}

TEST_F(DlgGewTest, TheSameKindKeepsItsPageAndTheEditCommandFollowsGroupAndLoadPages) {
    CProjectBelastingen& p = BelBiebApp().m_project;
    for (const char* g : {"G1", "G2"}) {
        CBelastingGroep& groep = p.GetGroep(p.VoegGroepToe(g));
        groep.VoegLastToe("L", "", 21);
    }
    Open();
    CTreeBelastingBieb& t = dlg_->m_tree;
    HBELITEM map = t.GetChildItem(Root());
    HBELITEM g1 = t.GetChildItem(map), g2 = t.GetNextSiblingItem(g1);
    t.SelectItem(t.GetChildItem(g1));
    CLastTabel* pagina = dlg_->m_pLastTabel;
    ASSERT_NE(pagina, nullptr);
    EXPECT_TRUE(dlg_->IsEditModeCommandEnabled());
    t.SelectItem(t.GetChildItem(g2));
    EXPECT_EQ(dlg_->m_pLastTabel, pagina);
    EXPECT_EQ(std::string(pagina->m_strGroep), "G2");
    EXPECT_EQ(pagina->m_nGevuld, 2);
    // A project load whose layer has a base material but no thickness cannot be left in edit mode.
    CBelasting& l2 = p.GetGroep(1).GetLast(0);
    l2.GetDeel(l2.VoegDeelToe("Laag", true)).SetBasisMateriaal("Beton");
    t.SelectItem(g1);
    EXPECT_EQ(t.GetSelectedItem(), t.GetChildItem(g2));
    EXPECT_EQ(dlg_->m_pGroepTabel, nullptr);
    p.GetGroep(1).GetLast(0).WisDelen();
    t.SelectItem(g1);
    EXPECT_EQ(dlg_->m_pLastTabel, nullptr);
    EXPECT_NE(dlg_->m_pGroepTabel, nullptr);
    EXPECT_TRUE(dlg_->IsEditModeCommandEnabled());
    t.SelectItem(Root());
    EXPECT_FALSE(dlg_->IsEditModeCommandEnabled());
}

TEST_F(DlgGewTest, ALibraryListShowsTheEntryNumberFrom1CutAfter32Characters) {
    Open();
    CTreeBelastingBieb& t = dlg_->m_tree;
    HBELITEM bieb = t.GetNextSiblingItem(Root());
    HBELITEM materialen = t.GetChildItem(bieb);
    t.SelectItem(materialen);
    CMateriaalTabel* pagina = dlg_->m_pMateriaalTabel;
    ASSERT_NE(pagina, nullptr);
    CDropDownGridWnd& g = pagina->m_Grid;
    g.SetRowCount(3);
    g.SetValueRange(CGXRange(3, 1, 3, 1), "Gewapend beton met een lange omschrijving");
    ASSERT_TRUE(g.SetCurrentCell(3, 0));
    // Row 3 is entry 3 - 2 + 1 = 2; the text is cut to its first 32 characters.
    const std::string verwacht = std::string(CQnTmpStr(KrgewTekst(126), 2, "Gewapend beton met een lange omschrijving").c_str()).substr(0, 32);
    EXPECT_EQ(krtest::Text(dlg_->m_hWnd, 19233), verwacht);
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(dlg_->m_hWnd, 19233)));  // the base allows no entry
    EXPECT_EQ(g.m_nCurDataRow, 3u);
}

TEST_F(DlgGewTest, LeavingALibraryPageDropsEmptyLastEntriesOfChangedGroups) {
    CBibliotheek& b = BelBiebApp().m_bibliotheek;
    CBasisMateriaalGroep& steen = b.GetBasisMateriaalGroep(b.VoegBasisMateriaalGroepToe("STEEN"));
    steen.GetMateriaal(steen.VoegMateriaalToe("Beton")).SetVolumeGewicht(24.0f);
    for (const char* g : {"VLOER", "DAK"}) b.VoegOnderdeelGroepToe(g);
    // A changed part group whose tab is never shown, ending in a part without name or weight.
    CDeelLastGroep& dak = b.GetOnderdeelGroep(1);
    dak.VoegDeelToe("Pannen", true);
    dak.GetDeel(0).SetVolumeGewicht(0.5f);
    dak.VoegDeelToe("", true);
    Open();
    CTreeBelastingBieb& t = dlg_->m_tree;
    HBELITEM materialen = t.GetChildItem(t.GetNextSiblingItem(Root()));
    HBELITEM onderdelen = t.GetNextSiblingItem(materialen);
    t.SelectItem(materialen);
    ASSERT_NE(dlg_->m_pMateriaalTabel, nullptr);
    dlg_->m_pMateriaalTabel->m_Grid.AddItem();
    ASSERT_EQ(steen.GetAantalMaterialen(), 2);
    t.SelectItem(onderdelen);  // another kind: the materials page goes, and the empty row with it
    EXPECT_EQ(dlg_->m_pMateriaalTabel, nullptr);
    EXPECT_EQ(steen.GetAantalMaterialen(), 1);
    ASSERT_NE(dlg_->m_pBelastOnd, nullptr);
    t.SelectItem(Root());
    EXPECT_EQ(dlg_->m_pBelastOnd, nullptr);
    EXPECT_EQ(dak.GetAantalDelen(), 1);
}

}  // namespace
