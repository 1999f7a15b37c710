// The load grid and its page in the weight dialog, the check-box cell of a part and the grid of
// the loads of a group: layout, the user's edits typed in, refused entries with their message,
// insert and delete, the final check, hand-computed loads.
#include <cstring>

#include "BelBiebApp.h"
#include "CQnTmpStr.h"
#include "DlgGew.h"
#include "BelBiebDialogen.h"
#include "DlgGewPaginas.h"
#include "KrGewExports.h"
#include "LastGrid.h"
#include "VariabeleGrid.h"
#include "krtest.h"
#include "plat_win32_gdi.h"
#include "plat_win32_menu.h"
#include "plat_krlib.h"

namespace {

class LastGridTest : public krtest::Test {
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
    // A grid on its own (no weight dialog) showing a load of the collection.
    void Los(CLastGrid& g, CProjectBelastingen& c, const char* groep, const char* last) {
        ASSERT_TRUE(g.SubclassWindow(::CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE, 0, 0, 500, 400, ouder_,
                                                       nullptr, nullptr, nullptr)));
        g.OnInitialUpdate();
        CBelastingGroep& gr = c.FindOrAddGroup(groep);
        g.SetLoad(c, gr, gr.FindOrAdd(last), nullptr);
        g.Fill(false, false);
    }
    // The weight dialog with the project's load "Vloer" of group "VLOEREN" selected.
    CLastGrid& Pagina() {
        dlg_ = new CDlgGew(CWnd::FromHandle(ouder_));
        int beeld = 0;
        dlg_->FillProjectTree(BelBiebApp().m_project, &record_, beeld);
        CTreeBelastingBieb& t = dlg_->m_tree;
        HBELITEM groep = t.GetChildItem(t.GetChildItem(t.GetRootItem()));
        t.SelectItem(t.GetChildItem(groep));
        EXPECT_NE(dlg_->m_pLastTabel, nullptr);
        return dlg_->m_pLastTabel->m_Grid;
    }
    CBelasting& Vloer() { return BelBiebApp().m_project.FindOrAddGroup("VLOEREN").FindOrAdd("Vloer"); }
    // A layer of a base material.
    static void Laag(CBelasting& b, const char* naam, const char* materiaal, float dikte, float gewicht) {
        CDeelLast& d = b.GetDeel(b.VoegDeelToe(naam, true));
        d.SetBasisGroep("STEEN");
        d.SetBasisMateriaal(materiaal);
        d.SetDikte(dikte);
        d.SetVolumeGewicht(gewicht);
        d.Recalculate();
        b.RecalculateTotal();
    }
    static void Typ(CLastGrid& g, ROWCOL r, ROWCOL c, const char* tekst) {
        ASSERT_TRUE(g.SetCurrentCell(r, c)) << r << "," << c;
        g.EditText(tekst);
    }
    std::string Tekst(CLastGrid& g, ROWCOL r, ROWCOL c) { return std::string(g.GetDisplayText(r, c)); }

    HWND ouder_ = nullptr;
    CDlgGew* dlg_ = nullptr;
    BEL_GEWICHTBER record_;
};

TEST_F(LastGridTest, TheRowsOfALoadFollowItsParts) {
    CProjectBelastingen& bieb = BelBiebApp().m_bibliotheek;
    CBelasting& b = bieb.FindOrAddGroup("VLOEREN").FindOrAdd("Leeg");
    CLastGrid g;
    Los(g, bieb, "VLOEREN", "Leeg");
    // No parts: headers 0 to 2, the new-part rows 3 and 4 (4 hidden), the total 0.00 in row 5;
    // a library load hides the code column.
    EXPECT_EQ(g.GetRowCount(), 5u);
    EXPECT_TRUE(g.IsRowHidden(4));
    EXPECT_FALSE(g.IsRowHidden(3));
    EXPECT_EQ(Tekst(g, 5, 5), "0.00");
    EXPECT_EQ(std::string(g.GetValueRowCol(5, 1)), std::string(KrgewTekst(74)));
    EXPECT_TRUE(g.IsColHidden(1));
    // A fixed-value library part (0.25 kN/m2), then a layer of 0.05 m at 20.0 kN/m3 (1.00), a
    // part typed by hand (0.5) and a layer without thickness.
    CDeelLast& vast = b.GetDeel(b.VoegDeelToe("Plafond", true));
    vast.SetBelasting(0.25f);
    Laag(b, "Dekvloer", "Zandcement", 0.05f, 20.0f);
    b.GetDeel(b.VoegDeelToe("Installaties", false)).SetBelasting(0.5f);
    Laag(b, "Beton", "Gewapend beton", 0.0f, 25.0f);
    g.Fill(true, false);
    // Rows: 3 (one row), 5-6, 7 (one row), 9-10, new 11-12, total 13.
    ASSERT_EQ(g.GetRowCount(), 13u);
    struct Rij {
        ROWCOL r;
        bool tweede;  // the part's second row shown
        const char* waarde;
        bool waardeAan;
    };
    for (const Rij& x : {Rij{3, false, "0.25", false}, Rij{5, true, "1.00", false}, Rij{7, false, "0.50", true},
                         Rij{9, true, "", false}}) {
        EXPECT_EQ(!g.IsRowHidden(x.r + 1), x.tweede) << x.r;
        EXPECT_EQ(Tekst(g, x.r, 5), x.waarde) << x.r;
        EXPECT_EQ(g.ComposeStyle(x.r, 5).GetEnabled(), x.waardeAan) << x.r;
    }
    EXPECT_EQ(std::string(g.GetValueRowCol(6, 3)), "Zandcement");
    EXPECT_EQ(std::string(g.ComposeStyle(6, 3).GetUserAttribute(GX_IDS_UA_TOOLTIPTEXT)), "20.0 kN/m3");
    EXPECT_EQ(Tekst(g, 6, 4), "0.050");
    CGXRange cov;
    ASSERT_TRUE(g.GetCoveredCellsRowCol(6, 5, cov));
    EXPECT_EQ(cov.top, 5u);
    EXPECT_EQ(std::string(g.ComposeStyle(7, 3).GetValue()), "Installaties");
    EXPECT_EQ(g.ComposeStyle(7, 3).GetMaxLength(), 35);
    // The second and fourth parts are pale yellow on all their rows, the others are not.
    for (ROWCOL r = 3; r <= 10; ++r) {
        const bool geel = r == 5 || r == 6 || r == 9 || r == 10;
        EXPECT_EQ(g.ComposeStyle(r, 3).GetInterior() == RGB(255, 255, 200), geel) << r;
    }
    EXPECT_TRUE(g.IsRowHidden(12));
    // The total stops at the layer without thickness: 0 (empty in column 5 shows 0.00).
    EXPECT_EQ(Tekst(g, 13, 5), "0.00");
}

TEST_F(LastGridTest, AThicknessTypedInRecalculatesThePartAndTheTotal) {
    CBelasting& b = Vloer();
    b.SetKenmerk("Q1");
    Laag(b, "Dekvloer", "Zandcement", 0.04f, 20.0f);
    b.GetDeel(b.VoegDeelToe("Afwerking", false)).SetBelasting(0.2f);
    CLastGrid& g = Pagina();
    ASSERT_TRUE(g.GetEditMode());
    // 0.05 m x 20.0 kN/m3 = 1.00 kN/m2; total 1.00 + 0.20 = 1.20 kN/m2.
    Typ(g, 4, 4, "0.05");
    ASSERT_TRUE(g.SetCurrentCell(5, 3));
    EXPECT_FLOAT_EQ(b.GetDeel(0).GetBelasting(), 0.05f * 20.0f);
    EXPECT_EQ(Tekst(g, 3, 5), "1.00");
    EXPECT_EQ(Tekst(g, g.GetRowCount(), 5), "1.20");
    EXPECT_TRUE(BelBiebApp().m_project.IsGewijzigd());
    // A negative thickness or a text stores 0: the load's total becomes 0.
    for (const char* t : {"-0.1", "dik"}) {
        Typ(g, 4, 4, t);
        ASSERT_TRUE(g.SetCurrentCell(5, 3)) << t;
        EXPECT_FLOAT_EQ(b.GetDeel(0).GetDikte(), 0.0f) << t;
        EXPECT_FLOAT_EQ(b.GetBelasting(), 0.0f) << t;
    }
    // A value typed in column 5 of the hand-typed part: 0.35.
    Typ(g, 4, 4, "0.05");
    Typ(g, 5, 5, "0.35");
    ASSERT_TRUE(g.SetCurrentCell(5, 3));
    EXPECT_FLOAT_EQ(b.GetBelasting(), 1.0f + 0.35f);
}

TEST_F(LastGridTest, CodesAndNamesAreCheckedWithTheirMessages) {
    CProjectBelastingen& p = BelBiebApp().m_project;
    CBelastingGroep& groep = p.FindOrAddGroup("VLOEREN");
    groep.VoegLastToe("Vloer", "Q1", 21);
    groep.VoegLastToe("Dak", "Q2", 21);
    CLastGrid& g = Pagina();
    struct Geval {
        const char* code;
        int tekst;  // 0: accepted
        const char* daarna;
    };
    for (const Geval& x : {Geval{"Q 1", 77, "Q1"}, Geval{"1Q", 76, "Q1"}, Geval{"Q2", 78, "Q1"}, Geval{"Q1", 0, "Q1"},
                           Geval{"q_1", 0, "q_1"}, Geval{"", 0, "q_1"}}) {
        const size_t dozen = Boxes().size();
        Typ(g, 3, 1, x.code);
        EXPECT_EQ(g.SetCurrentCell(3, 3), x.tekst == 0 ? TRUE : FALSE) << x.code;
        EXPECT_EQ(std::string(Vloer().GetKenmerk()), x.daarna) << x.code;
        if (x.tekst == 0) {
            EXPECT_EQ(Boxes().size(), dozen) << x.code;
            continue;
        }
        ASSERT_EQ(Boxes().size(), dozen + 1) << x.code;
        if (x.tekst != 78) {
            EXPECT_EQ(Boxes().back().text, std::string(KrgewTekst(x.tekst))) << x.code;
        } else {
            EXPECT_NE(Boxes().back().text.find("Dak"), std::string::npos) << Boxes().back().text;
        }
        g.GetControl(3, 1)->Reset();
    }
    // The load's name: one that its group has is refused with text 75; a new one renames the
    // load and its tree item.
    Typ(g, 0, 3, "Dak");
    EXPECT_FALSE(g.SetCurrentCell(3, 3));
    EXPECT_NE(Boxes().back().text.find("\"Dak\""), std::string::npos);
    g.GetControl(0, 3)->SetCurrentText("Vloer 2");
    EXPECT_TRUE(g.SetCurrentCell(3, 3));
    EXPECT_EQ(std::string(groep.GetLast(0).GetOmschrijving()), "Vloer 2");
    EXPECT_EQ(std::string(dlg_->m_tree.GetItemText(dlg_->m_tree.GetSelectedItem())), "Vloer 2");
    EXPECT_EQ(std::string(g.GetLoadName()), "Vloer 2");
}

TEST_F(LastGridTest, ANewPartComesFromItsRowsAndTabAddsRowsAfterTheLast) {
    CBelasting& b = Vloer();
    b.GetDeel(b.VoegDeelToe("Afwerking", false)).SetBelasting(0.2f);
    CLastGrid& g = Pagina();
    // One part: rows 3-4, total 5. Tab in the value cell of the last part adds two rows.
    ASSERT_EQ(g.GetRowCount(), 5u);
    ASSERT_TRUE(g.SetCurrentCell(3, 5));
    EXPECT_TRUE(g.KeyDown(VK_TAB));
    ASSERT_EQ(g.GetRowCount(), 7u);
    EXPECT_TRUE(g.IsRowHidden(6));
    ROWCOL r = 0, c = 0;
    ASSERT_TRUE(g.GetCurrentCell(r, c));
    EXPECT_EQ(r, 5u);
    EXPECT_EQ(b.GetAantalDelen(), 1);
    // A name typed there and left makes the part: 0.3 kN/m2 with it gives 0.2 + 0.3 = 0.5.
    Typ(g, 5, 3, "Plafond");
    Typ(g, 5, 5, "0.3");
    ASSERT_TRUE(g.SetCurrentCell(3, 3));
    ASSERT_EQ(b.GetAantalDelen(), 2);
    EXPECT_EQ(std::string(b.GetDeel(1).GetOmschrijving()), "Plafond");
    EXPECT_FALSE(b.GetDeel(1).GetGevonden());
    EXPECT_FLOAT_EQ(b.GetBelasting(), 0.2f + 0.3f);
    // Tab from the load's name goes to the first data row and opens its editor.
    ASSERT_TRUE(g.SetCurrentCell(0, 3));
    EXPECT_TRUE(g.KeyDown(VK_TAB));
    ASSERT_TRUE(g.GetCurrentCell(r, c));
    EXPECT_EQ(r, 3u);
    EXPECT_TRUE(g.IsActiveCurrentCell());
    // Shift+Tab from the first part's check box goes back to the load's name.
    ASSERT_TRUE(g.SetCurrentCell(3, 2));
    CGXGridWnd::SetModifiers(true, false);
    g.KeyDown(VK_TAB);
    CGXGridWnd::SetModifiers(false, false);
    ASSERT_TRUE(g.GetCurrentCell(r, c));
    EXPECT_EQ(r, 0u);
    EXPECT_EQ(c, 3u);
}

TEST_F(LastGridTest, InsertAndDeleteActOnTheCurrentPart) {
    CBelasting& b = Vloer();
    for (const char* n : {"A", "B", "C"}) b.GetDeel(b.VoegDeelToe(n, false)).SetBelasting(1.0f);
    b.RecalculateTotal();
    CLastGrid& g = Pagina();
    // Before any part was current the insert button does nothing.
    dlg_->OnCmdMsg(19232, BN_CLICKED);
    EXPECT_EQ(b.GetAantalDelen(), 3);
    // The second of three layers current (row 5): delete removes B and puts the cursor on row 5, column 3;
    // the total is 1 + 1 = 2.
    ASSERT_TRUE(g.SetCurrentCell(5, 3));
    EXPECT_EQ(g.m_nCurrentPart, 2);
    CString knop;
    dlg_->GetDlgItem(19233)->GetWindowText(knop);
    EXPECT_EQ(std::string(knop), std::string(CQnTmpStr(KrgewTekst(71), 2, "B").GetString()));
    dlg_->OnCmdMsg(19233, BN_CLICKED);
    ASSERT_EQ(b.GetAantalDelen(), 2);
    EXPECT_EQ(std::string(b.GetDeel(1).GetOmschrijving()), "C");
    EXPECT_FLOAT_EQ(b.GetBelasting(), 2.0f);
    ROWCOL r = 0, c = 0;
    ASSERT_TRUE(g.GetCurrentCell(r, c));
    EXPECT_EQ(r, 5u);
    EXPECT_EQ(c, 3u);
    // Part 1 current: insert puts an empty part at the top.
    ASSERT_TRUE(g.SetCurrentCell(3, 3));
    dlg_->OnCmdMsg(19232, BN_CLICKED);
    ASSERT_EQ(b.GetAantalDelen(), 3);
    EXPECT_TRUE(b.GetDeel(0).GetOmschrijving().IsEmpty());
    EXPECT_EQ(std::string(b.GetDeel(1).GetOmschrijving()), "A");
}

TEST_F(LastGridTest, TheRowMenuDeletesTheClickedPartAndSwitchesTheEditMode) {
    CBelasting& b = Vloer();
    for (const char* n : {"A", "B", "C"}) b.GetDeel(b.VoegDeelToe(n, false)).SetBelasting(1.0f);
    b.RecalculateTotal();
    CLastGrid& g = Pagina();
    ASSERT_TRUE(g.GetEditMode());
    // Delete on row 5 (part B) whatever the mode: 1 + 1 = 2 left; edit mode shown checked.
    win32::ScriptPopupMenu(32806);
    g.OnRButtonClickedRowCol(5, 3, 0, POINT{10, 10});
    const win32::ShownMenuItem* bewerken = win32::FindShownItem(win32::ShownMenus().back(), 32805);
    ASSERT_NE(bewerken, nullptr);
    EXPECT_EQ(bewerken->state & MF_CHECKED, static_cast<UINT>(MF_CHECKED));
    ASSERT_EQ(b.GetAantalDelen(), 2);
    EXPECT_EQ(std::string(b.GetDeel(1).GetOmschrijving()), "C");
    EXPECT_FLOAT_EQ(b.GetBelasting(), 2.0f);
    // The edit-mode command switches it off, and the dialog's box follows.
    win32::ScriptPopupMenu(32805);
    g.OnRButtonClickedRowCol(3, 3, 0, POINT{10, 10});
    EXPECT_FALSE(g.GetEditMode());
    EXPECT_EQ(dlg_->m_nEditMode, 0);
    // A header row has no menu.
    const size_t menus = win32::ShownMenus().size();
    g.OnRButtonClickedRowCol(1, 3, 0, POINT{10, 10});
    EXPECT_EQ(win32::ShownMenus().size(), menus);
}

TEST_F(LastGridTest, AProjectLayerWithoutThicknessKeepsTheLoadShown) {
    CProjectBelastingen& p = BelBiebApp().m_project;
    CBelastingGroep& groep = p.FindOrAddGroup("VLOEREN");
    groep.VoegLastToe("Vloer", "Q1", 21);
    groep.VoegLastToe("Dak", "Q2", 21);
    Laag(groep.GetLast(0), "Dekvloer", "Zandcement", 0.0f, 20.0f);
    CLastGrid& g = Pagina();
    CTreeBelastingBieb& t = dlg_->m_tree;
    HBELITEM vloer = t.GetSelectedItem();
    t.SelectItem(t.GetNextSiblingItem(vloer));
    EXPECT_EQ(t.GetSelectedItem(), vloer);
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().back().text, std::string(CQnTmpStr(KrgewTekst(79), 1, "Dekvloer").GetString()));
    EXPECT_EQ(std::string(g.GetLoadName()), "Vloer");
    // With the thickness the second load is shown in the same page; a group destroys the page.
    groep.GetLast(0).GetDeel(0).SetDikte(0.05f);
    CLastTabel* pagina = dlg_->m_pLastTabel;
    t.SelectItem(t.GetNextSiblingItem(vloer));
    EXPECT_EQ(dlg_->m_pLastTabel, pagina);
    EXPECT_EQ(std::string(g.GetLoadName()), "Dak");
    t.SelectItem(t.GetParentItem(vloer));
    EXPECT_EQ(dlg_->m_pLastTabel, nullptr);
}

TEST_F(LastGridTest, TheCheckBoxMarksThePartAndOpensThePartList) {
    CBelasting& b = Vloer();
    b.GetDeel(b.VoegDeelToe("Plafond", false)).SetBelasting(0.2f);
    CLastGrid& g = Pagina();
    ASSERT_TRUE(g.SetCurrentCell(3, 2));
    g.ClickCell(3, 2);
    EXPECT_TRUE(b.GetDeel(0).GetGevonden());
    auto* lijst = dynamic_cast<CDropGridControl*>(g.GetControl(3, 3));
    ASSERT_NE(lijst, nullptr);
    EXPECT_TRUE(lijst->IsDropDownOpen());
    lijst->ShowDropDown(false);
    // Unchecking opens nothing; the part is a plain edit again.
    ASSERT_TRUE(g.SetCurrentCell(3, 2));
    g.ClickCell(3, 2);
    EXPECT_FALSE(b.GetDeel(0).GetGevonden());
    EXPECT_EQ(dynamic_cast<CDropGridControl*>(g.GetControl(3, 3)), nullptr);
    // In the new-part rows the box makes a part of its own.
    g.Fill(true, false);
    ASSERT_TRUE(g.SetCurrentCell(5, 2));
    g.ClickCell(5, 2);
    ASSERT_EQ(b.GetAantalDelen(), 2);
    EXPECT_TRUE(b.GetDeel(1).GetGevonden());
}

}  // namespace

namespace {

TEST_F(LastGridTest, ThePictureListHoldsOneOwnerDrawnItemPerImageOfTheBitmap) {
    CGridBelastingGroep g;
    ASSERT_TRUE(g.SubclassWindow(::CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE, 0, 0, 400, 300, ouder_,
                                                   nullptr, nullptr, nullptr)));
    g.OnInitialUpdate();
    ASSERT_NE(g.m_pPictures, nullptr);
    CBitmapComboBox& c = *g.m_pPictures;
    // The shipped strip is 512 x 16 pixels: 512 / 16 = 32 images of 16 x 16.
    ASSERT_EQ(c.GetCount(), 32);
    EXPECT_EQ(c.m_size.cx, 16);
    EXPECT_EQ(c.m_size.cy, 16);
    for (int i : {0, 21, 31}) {
        EXPECT_EQ(std::string(c.GetItemText(i)), "TEST");
        EXPECT_EQ(c.GetItemData(i), static_cast<ULONG_PTR>(i));
    }
    HIMAGELIST lijst = c.m_hImages;
    c.LaadAfbeeldingen(18163, 20);  // a second time changes nothing
    EXPECT_EQ(c.m_hImages, lijst);
    EXPECT_EQ(c.GetCount(), 32);
    MEASUREITEMSTRUCT m{};
    c.MeasureItem(&m);
    EXPECT_EQ(m.itemWidth, 18u);
    EXPECT_EQ(m.itemHeight, 18u);
    // A selection change frames the item in the highlight colour, a focus change of an item that
    // is not selected in the window colour; drawn whole it gets only its image, by its value.
    HDC dc = ::GetDC(g.m_hWnd);
    struct Geval {
        UINT actie, staat;
        bool kader;
        COLORREF kleur;
    } gevallen[] = {{ODA_SELECT, ODS_SELECTED, true, GetSysColor(COLOR_HIGHLIGHT)},
                    {ODA_FOCUS, 0, true, GetSysColor(COLOR_WINDOW)},
                    {ODA_DRAWENTIRE, ODS_SELECTED, false, 0}};
    for (const Geval& v : gevallen) {
        win32::ClearDrawn();
        DRAWITEMSTRUCT d{};
        d.CtlType = ODT_COMBOBOX;
        d.itemID = 5;
        d.itemData = 5;
        d.itemAction = v.actie;
        d.itemState = v.staat;
        d.hDC = dc;
        d.rcItem = RECT{3, 36, 103, 54};
        c.DrawItem(&d);
        ASSERT_EQ(win32::DrawnShapes().size(), v.kader ? 1u : 0u) << v.actie;
        if (v.kader) {
            const win32::DrawnShape& k = win32::DrawnShapes()[0];
            EXPECT_EQ(k.penColour, v.kleur);
            EXPECT_EQ(k.penWidth, 1);
            EXPECT_EQ(k.rect.left, 3);
            EXPECT_EQ(k.rect.top, 36);
            EXPECT_EQ(k.rect.right, 3 + 18);
            EXPECT_EQ(k.rect.bottom, 36 + 18);
        }
        ASSERT_EQ(win32::DrawnImages().size(), 1u);
        EXPECT_EQ(win32::DrawnImages()[0].image, 5);
        EXPECT_EQ(win32::DrawnImages()[0].x, 3);
        EXPECT_EQ(win32::DrawnImages()[0].y, 36);
    }
    // An empty list draws nothing.
    win32::ClearDrawn();
    CBitmapComboBox leeg(&g);
    DRAWITEMSTRUCT d{};
    d.itemAction = ODA_SELECT;
    d.hDC = dc;
    leeg.DrawItem(&d);
    EXPECT_TRUE(win32::DrawnShapes().empty());
    EXPECT_TRUE(win32::DrawnImages().empty());
    ::ReleaseDC(g.m_hWnd, dc);
}

// The picture cell's list drops down under the cell with 8 of the 32 pictures at a time, each
// item 16 + 2 pixels high; keys and the mouse choose, and the chosen index becomes the load's
// picture and its node's image. Escape and leaving the cell close it without a choice.
TEST_F(LastGridTest, ThePictureListDropsDownAndTheChosenPictureGoesToTheLoad) {
    CProjectBelastingen& p = BelBiebApp().m_project;
    CBelastingGroep& groep = p.FindOrAddGroup("VLOEREN");
    groep.VoegLastToe("Vloer", "Q1", 21);
    groep.VoegLastToe("Dak", "Q2", 21);
    dlg_ = new CDlgGew(CWnd::FromHandle(ouder_));
    int beeld = 0;
    dlg_->FillProjectTree(p, &record_, beeld);
    CTreeBelastingBieb& t = dlg_->m_tree;
    HBELITEM groepNode = t.GetChildItem(t.GetChildItem(t.GetRootItem()));
    t.SelectItem(groepNode);
    ASSERT_NE(dlg_->m_pGroepTabel, nullptr);
    CGridBelastingGroep& g = dlg_->m_pGroepTabel->m_Grid;
    CBitmapComboBox& c = *g.m_pPictures;
    // The images drawn since the last look: (image, top) of each.
    auto getekend = [] {
        std::vector<std::pair<int, int>> v;
        for (const win32::DrawnImage& d : win32::DrawnImages()) v.emplace_back(d.image, d.y);
        win32::ClearDrawn();
        return v;
    };
    using Lijst = std::vector<std::pair<int, int>>;

    ASSERT_TRUE(g.SetCurrentCell(2, 2));
    win32::ClearDrawn();
    g.KeyDown(VK_F4);
    ASSERT_TRUE(c.GetDroppedState());
    HWND lijst = c.GetDroppedWnd();
    EXPECT_TRUE(::IsWindowVisible(lijst));
    RECT r{};
    ::GetWindowRect(lijst, &r);
    EXPECT_EQ(r.bottom - r.top, 8 * 18);
    EXPECT_EQ(c.GetCurSel(), 21);   // the load's picture
    EXPECT_EQ(c.GetTopIndex(), 21);  // 21 to 28 shown
    EXPECT_EQ(getekend(), (Lijst{{21, 0}, {22, 18}, {23, 36}, {24, 54}, {25, 72}, {26, 90}, {27, 108}, {28, 126}}));
    g.KeyDown(VK_DOWN);  // the old item loses its frame, the new one gets it
    EXPECT_EQ(c.GetCurSel(), 22);
    ASSERT_EQ(win32::DrawnShapes().size(), 2u);
    EXPECT_EQ(win32::DrawnShapes()[0].penColour, GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(win32::DrawnShapes()[1].penColour, GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(win32::DrawnShapes()[1].rect.top, 18);
    EXPECT_EQ(getekend(), (Lijst{{21, 0}, {22, 18}}));
    g.KeyDown(VK_END);  // 31 is below the items shown: 24 to 31 now
    EXPECT_EQ(c.GetTopIndex(), 24);
    EXPECT_EQ(getekend().size(), 8u);
    EXPECT_TRUE(g.KeyDown(VK_RETURN));
    EXPECT_FALSE(c.GetDroppedState());
    EXPECT_FALSE(::IsWindow(lijst));
    EXPECT_EQ(std::string(g.GetValueRowCol(2, 2)), "31");
    EXPECT_EQ(groep.GetLast(0).GetAfbeelding(), 31);
    EXPECT_EQ(t.FindChildByText(groepNode, "Vloer")->image, 31);

    // A click on the second load's picture drops its list; a click on the third item shown chooses.
    g.ClickCell(3, 2);
    ASSERT_TRUE(c.GetDroppedState());
    EXPECT_EQ(c.GetTopIndex(), 21);
    ::SendMessageA(c.GetDroppedWnd(), WM_LBUTTONUP, 0, MAKELPARAM(10, 2 * 18 + 5));
    EXPECT_FALSE(c.GetDroppedState());
    EXPECT_EQ(groep.GetLast(1).GetAfbeelding(), 23);
    EXPECT_EQ(groep.GetLast(0).GetAfbeelding(), 31);

    // Escape, and leaving the cell, close without a choice.
    g.KeyDown(VK_F4);
    g.KeyDown(VK_UP);
    g.KeyDown(VK_ESCAPE);
    EXPECT_FALSE(c.GetDroppedState());
    g.KeyDown(VK_F4);
    g.KeyDown(VK_UP);
    ASSERT_TRUE(c.GetDroppedState());
    lijst = c.GetDroppedWnd();
    ASSERT_TRUE(g.SetCurrentCell(2, 2));
    EXPECT_FALSE(c.GetDroppedState());
    EXPECT_FALSE(::IsWindow(lijst));
    EXPECT_EQ(groep.GetLast(1).GetAfbeelding(), 23);
}

TEST_F(LastGridTest, TheGroupGridShowsTheCodeOnlyForTheProject) {
    CProjectBelastingen& p = BelBiebApp().m_project;
    CBelastingGroep& groep = p.FindOrAddGroup("VLOEREN");
    groep.VoegLastToe("Vloer", "Q1", 21);
    groep.VoegLastToe("Dak", "Q2", 21);  // no parts: total 0, shown empty
    CBelasting& vloer = groep.GetLast(0);
    vloer.GetDeel(vloer.VoegDeelToe("Afwerking", false)).SetBelasting(1.7f);
    vloer.RecalculateTotal();
    dlg_ = new CDlgGew(CWnd::FromHandle(ouder_));
    int beeld = 0;
    dlg_->FillProjectTree(p, &record_, beeld);
    CTreeBelastingBieb& t = dlg_->m_tree;
    t.SelectItem(t.GetChildItem(t.GetChildItem(t.GetRootItem())));
    ASSERT_NE(dlg_->m_pGroepTabel, nullptr);
    CGridBelastingGroep& g = dlg_->m_pGroepTabel->m_Grid;
    EXPECT_FALSE(g.IsColHidden(1));
    ASSERT_EQ(g.GetRowCount(), 3u);
    EXPECT_EQ(std::string(g.GetValueRowCol(0, 1)), "VLOEREN");
    EXPECT_EQ(std::string(g.GetValueRowCol(2, 1)), "Q1");
    EXPECT_EQ(std::string(g.GetValueRowCol(2, 3)), "Vloer");
    EXPECT_EQ(std::string(g.GetDisplayText(2, 4)), "1.70");
    EXPECT_EQ(std::string(g.GetValueRowCol(3, 3)), "Dak");
    EXPECT_EQ(std::string(g.GetDisplayText(3, 4)), "");
    // Only the picture can become current; a picture chosen goes to the load and its node.
    EXPECT_FALSE(g.SetCurrentCell(2, 3));
    ASSERT_TRUE(g.SetCurrentCell(2, 2));
    g.EditText("5");
    ASSERT_TRUE(g.SetCurrentCell(3, 2));
    EXPECT_EQ(vloer.GetAfbeelding(), 5);
    // The same group in the library has no code column.
    CGridBelastingGroep bieb;
    ASSERT_TRUE(bieb.SubclassWindow(::CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE, 0, 0, 400, 300, ouder_,
                                                      nullptr, nullptr, nullptr)));
    bieb.OnInitialUpdate();
    CProjectBelastingen& b = BelBiebApp().m_bibliotheek;
    bieb.SetBelastingGroep(b, b.FindOrAddGroup("VLOEREN"));
    bieb.FillBelastingen(nullptr);
    EXPECT_TRUE(bieb.IsColHidden(1));
    EXPECT_EQ(bieb.GetRowCount(), 1u);  // the title and headings only
}

}  // namespace

namespace {

void ZetVeld(char* veld, size_t n, const char* s) {
    std::memset(veld, 0, n);
    std::strncpy(veld, s, n - 1);
}

TEST_F(LastGridTest, ALineLoadFromAFloorOverAWidthFollowsTheWidth) {
    // Floor Q1: 0.20 m concrete at 25 kN/m3 = 5.0 plus 0.05 m screed at 20 kN/m3 = 1.0,
    // together 6.0 kN/m2.
    CBelastingGroep& groep = BelBiebApp().m_project.FindOrAddGroup("VLOEREN");
    CBelasting& vloer = groep.GetLast(groep.VoegLastToe("Vloer", "Q1", 21));
    Laag(vloer, "Beton", "Gewapend beton", 0.2f, 25.0f);
    Laag(vloer, "Dekvloer", "Zandcement", 0.05f, 20.0f);
    ASSERT_FLOAT_EQ(vloer.GetBelasting(), 6.0f);
    dlg_ = new CDlgGew(CWnd::FromHandle(ouder_));
    int beeld = 0;
    dlg_->FillProjectTree(BelBiebApp().m_project, &record_, beeld);
    CTreeBelastingBieb& t = dlg_->m_tree;
    // A variable group with the width b = 2.5 m.
    t.SelectItem(t.GetRootItem());
    dlg_->OnCmdMsg(19237, BN_CLICKED);
    ASSERT_NE(dlg_->m_pVariabeleDlg, nullptr);
    CVariabeleGrid& vg = dlg_->m_pVariabeleDlg->m_Grid;
    ASSERT_TRUE(vg.SetCurrentCell(1, 1));
    vg.EditText("b");
    ASSERT_TRUE(vg.SetCurrentCell(1, 3));
    vg.EditText("2.5");
    ASSERT_TRUE(vg.SetCurrentCell(1, 1));
    HBELITEM variabelen = t.GetSelectedItem();
    // A calculation load after it: q = Q1*b = 6.0 x 2.5 = 15.0 kN/m, with formula B = 2*1.25.
    dlg_->OnCmdMsg(19239, BN_CLICKED);
    CLijnLastDlg* pagina = dlg_->m_pLijnLastDlg;
    ASSERT_NE(pagina, nullptr);
    HBELITEM last = t.GetSelectedItem();
    CLijnLastGrid& lg = pagina->m_Grid;
    ASSERT_TRUE(lg.SetCurrentCell(1, 2));
    lg.EditText("vloer");
    ASSERT_TRUE(lg.SetCurrentCell(1, 3));
    lg.EditText("Q1*b");
    ASSERT_TRUE(lg.SetCurrentCell(1, 2));
    EXPECT_NEAR(static_cast<double>(pagina->m_Last.Totaal), 15.0, 1e-5);
    ::SetDlgItemTextA(pagina->m_hWnd, 19023, "2*1.25");
    pagina->OnCmdMsg(19023, EN_KILLFOCUS);
    EXPECT_EQ(std::string(pagina->m_strResultaatB), "=2.500");
    ::SetDlgItemTextA(pagina->m_hWnd, 19023, "2.5");
    pagina->OnCmdMsg(19023, EN_KILLFOCUS);
    EXPECT_EQ(std::string(pagina->m_strResultaatB), "");
    // A point-load type (position 7, code 8) disables formula A and is stored with the load.
    ::SendDlgItemMessageA(pagina->m_hWnd, 19024, CB_SETCURSEL, 7, 0);
    pagina->OnCmdMsg(19024, CBN_SELCHANGE);
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(pagina->m_hWnd, 19022)));
    // Leaving the load stores it; b = 3.0 then ripples into it: 6.0 x 3.0 = 18.0 kN/m.
    t.SelectItem(variabelen);
    EXPECT_EQ(dlg_->m_pLijnLastDlg, nullptr);
    auto& lasten = BelBiebApp().m_project.GetBelvar().m_Lasten;
    ASSERT_EQ(lasten.size(), 1u);
    EXPECT_EQ(static_cast<int>(lasten[0].Last.Type), 8);
    EXPECT_NEAR(static_cast<double>(lasten[0].Last.Totaal), 15.0, 1e-5);
    EXPECT_NEAR(static_cast<double>(lasten[0].Last.WaardeB), 2.5, 1e-12);
    CVariabeleGrid& vg2 = dlg_->m_pVariabeleDlg->m_Grid;
    ASSERT_TRUE(vg2.SetCurrentCell(1, 3));
    vg2.EditText("3.0");
    ASSERT_TRUE(vg2.SetCurrentCell(1, 1));
    EXPECT_NEAR(static_cast<double>(lasten[0].Last.Totaal), 18.0, 1e-5);
    t.SelectItem(last);
    ASSERT_NE(dlg_->m_pLijnLastDlg, nullptr);
    EXPECT_NEAR(static_cast<double>(dlg_->m_pLijnLastDlg->m_Last.Totaal), 18.0, 1e-5);
}

TEST_F(LastGridTest, LeavingAnEditedLoadReachesTheCalculationLoadsThatUseItsCode) {
    // Q1: 0.20 m concrete at 25 kN/m3 = 5.0 kN/m2; the calculation load q = Q1*2 = 10.0 kN/m.
    CBelastingGroep& groep = BelBiebApp().m_project.FindOrAddGroup("VLOEREN");
    CBelasting& vloer = groep.GetLast(groep.VoegLastToe("Vloer", "Q1", 21));
    Laag(vloer, "Beton", "Gewapend beton", 0.2f, 25.0f);
    dlg_ = new CDlgGew(CWnd::FromHandle(ouder_));
    int beeld = 0;
    dlg_->FillProjectTree(BelBiebApp().m_project, &record_, beeld);
    CTreeBelastingBieb& t = dlg_->m_tree;
    HBELITEM vloerNode = t.GetChildItem(t.GetChildItem(t.GetChildItem(t.GetRootItem())));
    t.SelectItem(t.GetRootItem());
    dlg_->OnCmdMsg(19239, BN_CLICKED);
    ASSERT_NE(dlg_->m_pLijnLastDlg, nullptr);
    CLijnLastGrid& lg = dlg_->m_pLijnLastDlg->m_Grid;
    ASSERT_TRUE(lg.SetCurrentCell(1, 3));
    lg.EditText("Q1*2");
    ASSERT_TRUE(lg.SetCurrentCell(1, 2));
    t.SelectItem(vloerNode);
    ASSERT_NE(dlg_->m_pLastTabel, nullptr);
    auto& lasten = BelBiebApp().m_project.GetBelvar().m_Lasten;
    ASSERT_EQ(lasten.size(), 1u);
    EXPECT_NEAR(static_cast<double>(lasten[0].Last.Totaal), 10.0, 1e-5);
    // 0.24 m: 6.0 kN/m2, so q = 12.0 kN/m once the load is left.
    Typ(dlg_->m_pLastTabel->m_Grid, 4, 4, "0.24");
    t.SelectItem(t.GetRootItem());
    EXPECT_EQ(dlg_->m_pLastTabel, nullptr);
    EXPECT_NEAR(static_cast<double>(lasten[0].Last.Totaal), 12.0, 1e-5);
}

TEST_F(LastGridTest, ALoadOfType0IsShownAsType5AndEmptyTrailingRowsGo) {
    dlg_ = new CDlgGew(CWnd::FromHandle(ouder_));
    int beeld = 0;
    dlg_->FillProjectTree(BelBiebApp().m_project, &record_, beeld);
    CTreeBelastingBieb& t = dlg_->m_tree;
    t.SelectItem(t.GetRootItem());
    dlg_->OnCmdMsg(19239, BN_CLICKED);
    HBELITEM item = t.GetSelectedItem();
    ASSERT_NE(dlg_->m_pLijnLastDlg, nullptr);
    const int index = dlg_->m_pLijnLastDlg->m_nLast;
    t.SelectItem(t.GetRootItem());
    ASSERT_EQ(dlg_->m_pLijnLastDlg, nullptr);
    // The stored load: type 0, code q1, a row 1.5 and a row of blanks.
    CBelvar& model = BelBiebApp().m_project.GetBelvar();
    ASSERT_LT(static_cast<size_t>(index), model.m_Lasten.size());
    BEL_LAST& l = model.m_Lasten[static_cast<size_t>(index)].Last;
    std::memset(&l, 0, sizeof l);
    ZetVeld(l.Kenmerk, sizeof l.Kenmerk, "q1");
    l.Aantal = 2;
    ZetVeld(l.Regels[0].Formule, sizeof l.Regels[0].Formule, "1.5");
    l.Regels[0].Waarde = 1.5;
    ZetVeld(l.Regels[1].Omschrijving, sizeof l.Regels[1].Omschrijving, "   ");
    t.SelectItem(item);
    ASSERT_NE(dlg_->m_pLijnLastDlg, nullptr);
    EXPECT_EQ(::SendDlgItemMessageA(dlg_->m_pLijnLastDlg->m_hWnd, 19024, CB_GETCURSEL, 0, 0), 4);
    // A description of blanks gives the load's code as its caption.
    ::SetDlgItemTextA(dlg_->m_pLijnLastDlg->m_hWnd, 19021, "  ");
    dlg_->m_pLijnLastDlg->OnCmdMsg(19021, EN_KILLFOCUS);
    EXPECT_EQ(std::string(t.GetItemText(item)), "q1");
    dlg_->StorePages();
    EXPECT_EQ(static_cast<int>(l.Type), 5);
    EXPECT_EQ(static_cast<int>(l.Aantal), 1);
    EXPECT_NEAR(static_cast<double>(l.Totaal), 1.5, 1e-12);
}

}  // namespace

namespace {

// The weight part handed to the dialog through the exports and read back: the project load Q1
// of 6.0 kN/m2 comes from the record; a width b = 2.5 m and the line load Q1*b are typed in.
TEST_F(LastGridTest, TheExportsOpenTheDialogOnceAndReadItBack) {
    BEL_INDEXGEG* rec = nullptr;
    ASSERT_TRUE(AllocIndexGeg(&record_, 1));
    record_.Index.n = 1;
    rec = BelElementen<BEL_INDEXGEG>(record_.Index);
    std::strcpy(rec->Naam, "Vloer");
    std::strcpy(rec->Groep, "VLOEREN");
    std::strcpy(rec->Kenmerk, "Q1");
    rec->Belasting = 6.0f;
    rec->Afbeelding = 21;
    HWND w = KRGEW_Invoer(ouder_, nullptr, KRLIB_GetTxtLib(), "N", "", &record_);
    ASSERT_NE(w, nullptr);
    ASSERT_NE(g_pDlgGew, nullptr);
    dlg_ = g_pDlgGew;
    EXPECT_EQ(KRGEW_Invoer(ouder_, nullptr, KRLIB_GetTxtLib(), "N", "", nullptr), w);
    EXPECT_FLOAT_EQ(BelBiebApp().m_project.FindOrAddGroup("VLOEREN").FindOrAdd("Vloer").GetBelasting(), 6.0f);
    CTreeBelastingBieb& t = dlg_->m_tree;
    t.SelectItem(t.GetRootItem());
    dlg_->OnCmdMsg(19237, BN_CLICKED);
    ASSERT_NE(dlg_->m_pVariabeleDlg, nullptr);
    CVariabeleGrid& vg = dlg_->m_pVariabeleDlg->m_Grid;
    ASSERT_TRUE(vg.SetCurrentCell(1, 1));
    vg.EditText("b");
    ASSERT_TRUE(vg.SetCurrentCell(1, 3));
    vg.EditText("2.5");
    ASSERT_TRUE(vg.SetCurrentCell(1, 1));
    dlg_->OnCmdMsg(19239, BN_CLICKED);
    ASSERT_NE(dlg_->m_pLijnLastDlg, nullptr);
    CLijnLastGrid& lg = dlg_->m_pLijnLastDlg->m_Grid;
    ASSERT_TRUE(lg.SetCurrentCell(1, 3));
    lg.EditText("Q1*b");  // left open: the read-out commits it
    BEL_GEWICHTBER uit;
    std::memset(&uit, 0, sizeof uit);
    EXPECT_EQ(KRGEW_Getdata(&uit), 1);
    ASSERT_EQ(static_cast<int>(uit.Index.n), 1);
    EXPECT_STREQ(BelElementen<BEL_INDEXGEG>(uit.Index)->Kenmerk, "Q1");
    // Two nodes below the root: the variable group (8) and the calculation load (9), depth 1.
    ASSERT_EQ(static_cast<int>(uit.Tree.n), 2);
    const BEL_TREE_ELEMENT* el = BelElementen<BEL_TREE_ELEMENT>(uit.Tree);
    EXPECT_EQ(static_cast<int>(el[0].Soort), 8);
    EXPECT_EQ(static_cast<int>(el[1].Soort), 9);
    EXPECT_EQ(static_cast<int>(el[0].Niveau), 1);
    EXPECT_EQ(static_cast<int>(el[1].Niveau), 1);
    ASSERT_EQ(static_cast<int>(uit.Last.n), 1);
    const double totaal = BelElementen<BEL_LAST>(uit.Last)->Totaal;
    EXPECT_NEAR(totaal, 6.0 * 2.5, 1e-5);
    // Without any dialog the active load tree is the empty one: no index records, answer 0.
    dlg_->DestroyWindow();
    dlg_ = nullptr;
    ASSERT_EQ(g_pDlgGew, nullptr);
    BEL_GEWICHTBER zonder;
    std::memset(&zonder, 0, sizeof zonder);
    EXPECT_EQ(KRGEW_Getdata(&zonder), 0);
    EXPECT_EQ(static_cast<int>(zonder.Index.n), 0);
    KRGEW_Free(&zonder);
    // Opened again from what was read back: the same calculation load.
    ASSERT_NE(KRGEW_Invoer(ouder_, nullptr, KRLIB_GetTxtLib(), "N", "", &uit), nullptr);
    dlg_ = g_pDlgGew;
    HBELITEM last = dlg_->m_tree.FindNodeOfKind(dlg_->m_tree.GetRootItem(), WeightLoad, true);
    ASSERT_NE(last, nullptr);
    dlg_->m_tree.SelectItem(last);
    ASSERT_NE(dlg_->m_pLijnLastDlg, nullptr);
    EXPECT_NEAR(static_cast<double>(dlg_->m_pLijnLastDlg->m_Last.Totaal), 15.0, 1e-5);
    KRGEW_Free(&uit);
    EXPECT_EQ(KRGEW_HideBelastingBieb(), 1);
}

}  // namespace
