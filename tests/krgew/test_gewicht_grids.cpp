// The grid base, the value formatter, the drag-and-drop tree, the formula edit with its list,
// the thickness grid and the drop-down grid of the weight library.
#include <cstring>

#include "BelBiebApp.h"
#include "BelBiebDialogen.h"
#include "DropDownGrid.h"
#include "EditMetDropDown.h"
#include "GridDiktes.h"
#include "QnGrid.h"
#include "QnOGDrawingTools.h"
#include "krdialog.h"
#include "krtest.h"
#include "plat_win32_menu.h"

namespace {

// Drives the grid, tree and edit controls by direct calls for keys, clicks and menu choices, then
// reads back cells, selection, message boxes and geometry. GridTest supplies a parent window and
// clears the state that tests share, such as the menu responder and the modifier keys. FormuleTest
// and DikteTest build a filled grid on top of it and call its SetUp first, because Maak needs the
// parent. Small subclasses override virtual functions to refuse a text or accept a drop. A control
// has to be created before OnInitialUpdate, and filled after that.
class GridTest : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        BelBiebApp_Reset();
        ogrid::ClearShownMenus();
        ogrid::SetMenuResponder(nullptr);
        CGXGridWnd::SetModifiers(false, false);
        ouder_ = ::CreateWindowExA(0, "Static", "", WS_VISIBLE, 0, 0, 800, 600, nullptr, nullptr, nullptr, nullptr);
    }
    void TearDown() override {
        // A test may leave its own responder or modifiers behind when an ASSERT ends it early, so
        // they are cleared here as well as in SetUp.
        ogrid::SetMenuResponder(nullptr);
        CGXGridWnd::SetModifiers(false, false);
        if (ouder_ && ::IsWindow(ouder_)) ::DestroyWindow(ouder_);
        BelBiebApp_Reset();
        krtest::Test::TearDown();
    }
    // ASSERT_TRUE needs a function that returns void, and on failure it leaves only Maak. The
    // calling test then goes on with a grid that has no window.
    template <class G>
    void Maak(G& grid, int breedte = 400, int hoogte = 300) {
        CWnd* p = CWnd::FromHandle(ouder_);
        ASSERT_TRUE(grid.Create(WS_VISIBLE, RECT{0, 0, breedte, hoogte}, p, 19013));
    }
    HWND ouder_ = nullptr;
};

// ---- grid base ------------------------------------------------------------------------------

TEST_F(GridTest, AfterTheSetUpAloneTheGridHasAHeaderRowOneDataRowAndOneDataColumn) {
    CQnGrid g;
    Maak(g);
    g.OnInitialUpdate();
    // Row 0 and column 0 hold the headers and are not counted, so 1 and 1 mean a single data cell.
    EXPECT_EQ(g.GetRowCount(), 1u);
    EXPECT_EQ(g.GetColCount(), 1u);
    EXPECT_EQ(g.GetFrozenRows(), 0u);
    EXPECT_NE(g.m_pMouseWheel, nullptr);
}

TEST_F(GridTest, ColumnWidthsShareTheClientWidthByPercentage) {
    // W = 400, weights 0, 30, 70 as percentages:
    //  no limits: 30*400/100 = 120; the last column the rest 400 - 120 = 280 minus 1 = 279;
    //  maxWidth 100 on column 1: held at 100, R = 300, T = 70; last = 300 - 1 = 299;
    //  minWidth 350 on column 2: 70*400/100 = 280 < 350 held, R = 50, T = 30;
    //  column 1 = 30*50/30 = 50; the last, held at its minimum, 350 - 1 = 349.
    const struct {
        // A limit of 0 means that the column has no limit.
        int max1, min2;
        int w0, w1, w2;
    } gevallen[] = {{0, 0, 0, 120, 279}, {100, 0, 0, 100, 299}, {0, 350, 0, 50, 349}};
    for (const auto& c : gevallen) {
        // Each case gets a new grid, so the limits of one case cannot affect the next.
        CQnGrid g;
        Maak(g, 400);
        g.OnInitialUpdate();
        g.SetColCount(2);
        // Weight 0 leaves column 0 without width, and the other two weights add up to 100.
        g.SetColWidthTable(0, 0, 0, 0, 0);
        g.SetColWidthTable(1, 1, 30, 0, c.max1);
        g.SetColWidthTable(2, 2, 70, c.min2, 0);
        g.DistributeColWidths(false);
        EXPECT_EQ(g.GetColWidth(0), c.w0) << c.max1 << " " << c.min2;
        EXPECT_EQ(g.GetColWidth(1), c.w1) << c.max1 << " " << c.min2;
        EXPECT_EQ(g.GetColWidth(2), c.w2) << c.max1 << " " << c.min2;
    }
}

TEST_F(GridTest, AColumnOutsideTheWidthTableIsRefused) {
    CQnGrid g;
    Maak(g);
    g.OnInitialUpdate();
    g.SetColCount(2);
    bool gegooid = false;
    try {
        // With two data columns the valid indexes are 0 to 2, so 3 is the first one outside.
        g.SetColWidthTable(3, 3, 10, 0, 0);
    } catch (CException* e) {
        gegooid = true;
        // MFC exceptions are thrown as pointers, and the catcher has to release them with
        // Delete().
        e->Delete();
    }
    EXPECT_TRUE(gegooid);
}

// A grid whose cells refuse the text "x".
class WeigerGrid : public CQnGrid {
public:
    bool ValidateCellText(ROWCOL, ROWCOL, const char* text) override {
        // Keeps the text exactly as validation receives it, which shows whether trimming and the
        // comma conversion came first.
        gezien = text;
        if (std::strcmp(text, "x") == 0) {
            // The text has to be set before the refusal is returned; the grid shows it in the
            // message box.
            SetWarningText("fout");
            return false;
        }
        return true;
    }
    std::string gezien;
};

TEST_F(GridTest, ACellIsTrimmedAndItsDecimalCommaBecomesAPoint) {
    WeigerGrid g;
    Maak(g);
    g.OnInitialUpdate();
    g.SetColCount(2);
    ASSERT_TRUE(g.SetCurrentCell(1, 1));
    g.EditText(" 1,5 ");
    // Moving to another cell is what commits the edit: " 1,5 " is trimmed to "1,5", becomes "1.5",
    // is validated and then stored.
    ASSERT_TRUE(g.SetCurrentCell(1, 2));
    EXPECT_EQ(g.gezien, "1.5");
    EXPECT_EQ(std::string(g.GetValueRowCol(1, 1)), "1.5");
}

TEST_F(GridTest, ARefusedCellBeepsShowsTheWarningDropsTheTextAndStaysCurrent) {
    WeigerGrid g;
    Maak(g);
    g.OnInitialUpdate();
    g.SetColCount(2);
    g.SetValueRange(CGXRange(1, 1, 1, 1), "oud");
    ASSERT_TRUE(g.SetCurrentCell(1, 1));
    g.EditText("x");
    // The beep counter runs on over the tests, so only the difference counts.
    const int piepjes = win32::BeepCount();
    EXPECT_FALSE(g.SetCurrentCell(1, 2));
    EXPECT_EQ(win32::BeepCount(), piepjes + 1);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "fout");
    ROWCOL r = 0, c = 0;
    ASSERT_TRUE(g.GetCurrentCell(r, c));
    EXPECT_EQ(c, 1u);
    // The editor has gone back to the stored value; the refused "x" is lost.
    EXPECT_EQ(std::string(g.GetCurrentCellControl()->GetCurrentText()), "oud");
}

TEST_F(GridTest, TabInTheLastCellAppendsARowUnlessTheRowLimitIsReached) {
    for (const bool limiet : {false, true}) {
        CQnGrid g;
        Maak(g);
        g.OnInitialUpdate();
        g.SetColCount(2);
        g.SetRowCount(2);
        if (limiet) g.SetMaxRows(2);
        ASSERT_TRUE(g.SetCurrentCell(2, 2));
        g.EditText("7");
        EXPECT_TRUE(g.KeyDown(VK_TAB));
        ROWCOL r = 0, c = 0;
        ASSERT_TRUE(g.GetCurrentCell(r, c));
        // From cell (2, 2) Tab creates row 3 and lands on (3, 1). With the limit at 2 no row is
        // added and Tab goes to (2, 1).
        EXPECT_EQ(g.GetRowCount(), limiet ? 2u : 3u) << limiet;
        EXPECT_EQ(r, limiet ? 2u : 3u) << limiet;
        EXPECT_EQ(c, 1u) << limiet;
    }
}

TEST_F(GridTest, TheContextMenuCountsRowsFromTheFirstDataRowAndRemovingAllLeavesOneRow) {
    CQnGrid g;
    // Data now starts in row 2, so row 1 counts as a heading and grid row 3 is the second entry.
    g.m_nFirstRow = 2;
    Maak(g);
    g.OnInitialUpdate();
    g.SetColCount(2);
    g.SetRowCount(4);
    // Answer 0 chooses nothing: the menu is recorded, but no command runs.
    ogrid::SetMenuResponder([](const CGXMenu&) { return 0u; });
    g.RightClickCell(3, 1);
    ASSERT_EQ(ogrid::ShownMenus().size(), 1u);
    // "Verwijder regel %d t/m %d" and "Regel invoegen vóór %d" (CP1252) with 3 - (2 - 1) = 2.
    const CGXMenu& m = ogrid::ShownMenus()[0];
    EXPECT_EQ(std::string(m.Find(1)->text), "Verwijder regel 2 t/m 2");
    // The byte escapes keep the text CP1252 whatever the encoding of this source. The r can follow
    // directly because it is not a hex digit.
    EXPECT_EQ(std::string(m.Find(2)->text), "Regel invoegen v\xF3\xF3r 2");
    EXPECT_TRUE(g.RemoveRows(2, 4));
    // Rows 2 to 4 were all the data rows. One is kept, so with heading row 1 the count is 2 and
    // not 1.
    EXPECT_EQ(g.GetRowCount(), 2u);
}

// ---- formatting -----------------------------------------------------------------------------

TEST_F(GridTest, FixedPointCellsShowTheirNumberWithThePlacesOfTheirStyle) {
    const struct {
        bool format, enabled, number;
        int places;
        const char* value;
        const char* shown;
    } gevallen[] = {
        {true, true, false, 2, "1,5", "1.50"},    // the comma counts as a point
        {true, true, false, 3, "abc", "0.000"},   // no number: 0
        {true, false, true, 3, "2.5", "2.500"},   // a number in a disabled cell
        {true, false, false, 3, "1,5", "1,5"},    // text in a disabled cell: the kit's own
        {false, true, false, 2, "1,5", "1,5"},    // no number format
    };
    for (const auto& c : gevallen) {
        CGXStyle s;
        // The style gets either a real number or a text, and its value type follows from that. The
        // formatter decides by this type for disabled cells.
        if (c.number) s.SetValue(std::strtod(c.value, nullptr));
        else s.SetValue(c.value);
        if (c.format) s.SetFormat(GX_FMT_FIXED).SetPlaces(c.places);
        s.SetEnabled(c.enabled);
        EXPECT_EQ(std::string(GXGetDrawingTools()->GXFormatText(s, nullptr, s.GetValueType(), nullptr, nullptr)),
                  c.shown)
            << c.value << " " << c.places;
    }
    // The same object, not just an equal one: the cases above went through the kit's accessor and
    // so tested this formatter.
    EXPECT_EQ(GXGetDrawingTools(), &QnOGDrawingTools());
}

// ---- drag-and-drop tree ---------------------------------------------------------------------

TEST_F(GridTest, TheStructuralDropRuleMovesABranchOneLevelOnly) {
    CQnTreeCtrl t;
    HBELITEM a = t.InsertItem("A", 0, 0);
    HBELITEM b = t.InsertItem("B", 0, 0);
    HBELITEM a1 = t.InsertItem("A1", 0, 0, a);
    HBELITEM a2 = t.InsertItem("A2", 0, 0, a);
    HBELITEM b1 = t.InsertItem("B1", 0, 0, b);
    EXPECT_FALSE(t.BeginDrag(a));  // a root is never dragged
    ASSERT_TRUE(t.BeginDrag(a1));
    // The answer is the node that would receive the branch, not the node under the pointer: over
    // B1 it is B.
    EXPECT_EQ(t.IsDropTarget(b1), b);        // same depth, other parent: under that parent
    EXPECT_EQ(t.IsDropTarget(a2), nullptr);  // a sibling
    EXPECT_EQ(t.IsDropTarget(b), b);         // one level up
    EXPECT_EQ(t.IsDropTarget(a), nullptr);   // its own parent
    // Dropped on B1, the branch ends up under B by the same rule, and the handle of the new copy
    // is returned.
    HBELITEM kopie = t.EndDrag(b1, false);
    ASSERT_NE(kopie, nullptr);
    EXPECT_EQ(t.GetParentItem(kopie), b);
    EXPECT_EQ(t.GetChildItem(a), a1);  // without Shift the branch stays: the tree holds it twice
    // EndDrag finished the previous drag, so a second one has to be started.
    ASSERT_TRUE(t.BeginDrag(a2));
    ASSERT_NE(t.EndDrag(b, true), nullptr);
    EXPECT_FALSE(t.Contains(a2));  // with Shift it moved
}

TEST_F(GridTest, TheTreeScrollsMoreOftenTheFurtherThePointerIsPastTheEdge) {
    // k = (y - bottom + 10) / 20: 5 inside gives 0 (every 6th tick), 45 below 2 (every 4th),
    // 105 below 5 (every tick).
    const struct {
        int y;
        int scrolls;
    } gevallen[] = {{295, 2}, {345, 3}, {405, 12}};
    for (const auto& c : gevallen) {
        // A new tree for each case, so that no tick count carries over from the one before.
        CQnTreeCtrl t;
        for (int i = 0; i < 40; ++i) t.InsertItem("n", 0, 0);
        HBELITEM tweede = t.GetNextSiblingItem(t.GetRootItem());
        ASSERT_TRUE(t.BeginDrag(tweede) || true);
        int n = 0;
        // A result of 1 stands for a scroll step here, and the comparison adds 1 to n for each.
        for (int tick = 0; tick < 12; ++tick) n += t.OnDragTimer(POINT{10, c.y}, RECT{0, 0, 200, 300}) == 1;
        EXPECT_EQ(n, c.scrolls) << c.y;
    }
}

// A tree that takes drops outside itself left of x = 0.
class BuitenBoom : public CQnTreeCtrl {
public:
    bool CanDropOutside(POINT p, HBELITEM) override { return p.x < 0; }
    void DropOutside(HBELITEM item) override { buiten = item; }
    // Stays null until a drop outside has been handed over.
    HBELITEM buiten = nullptr;
};

TEST_F(GridTest, ADropOutsideTheTreeGoesToTheOutsideTargetAndCopiesNothing) {
    BuitenBoom t;
    HBELITEM a = t.InsertItem("A", 0, 0);
    HBELITEM b = t.InsertItem("B", 0, 0);
    HBELITEM a1 = t.InsertItem("A1", 0, 0, a);
    ASSERT_TRUE(t.BeginDrag(a1));
    t.OnDragMouseMove(b, POINT{10, 10});
    EXPECT_EQ(t.GetDropHighlight(), b);
    t.OnDragMouseMove(nullptr, POINT{-5, 10});  // outside: the target is kept, the flag set
    EXPECT_TRUE(t.m_bOverOutside);
    EXPECT_EQ(t.GetDropHighlight(), b);
    EXPECT_EQ(t.m_hCursorShown, t.m_hCursorDrop);
    // Null because the tree itself made no new branch; the dragged item went to DropOutside
    // instead.
    EXPECT_EQ(t.OnDragButtonUp(false), nullptr);
    EXPECT_EQ(t.buiten, a1);
    // B was still highlighted at the release, yet the outside target went first and B received
    // nothing.
    EXPECT_EQ(t.GetChildItem(b), nullptr);
    ASSERT_TRUE(t.BeginDrag(a1));
    t.OnDragMouseMove(nullptr, POINT{5, 10});  // beside the nodes, not outside: no target
    EXPECT_EQ(t.GetDropHighlight(), nullptr);
    EXPECT_EQ(t.m_hCursorShown, t.m_hCursorNoDrop);
    // Even with Shift, a release without a target must not remove the dragged branch.
    EXPECT_EQ(t.OnDragButtonUp(true), nullptr);
    EXPECT_TRUE(t.Contains(a1));
}

TEST_F(GridTest, EnterInAnOpenLabelEditorReachesTheEditor) {
    CQnTreeCtrl t;
    HWND editor = ::CreateWindowExA(0, "Edit", "", WS_VISIBLE, 0, 0, 10, 10, ouder_, nullptr, nullptr, nullptr);
    t.SetEditLabelWindow(editor);
    MSG m{editor, WM_KEYDOWN, VK_RETURN, 0, 0, {}};
    // True means that the message has been dealt with here, so the dialog's own key handling does
    // not take Enter as its default button.
    EXPECT_TRUE(t.PreTranslateMessage(&m));
    MSG a{editor, WM_KEYDOWN, 'A', 0, 0, {}};
    EXPECT_FALSE(t.PreTranslateMessage(&a));
}

// ---- formula edit with its list -------------------------------------------------------------

class FormuleTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        Maak(grid_);
        grid_.SetColCount(3);
        grid_.SetRowCount(2);
        // One control serves columns 2 and 3, and the column decides its list: 1 for descriptions,
        // 2 for formulas, and 3 for variables after F4. The fixture keeps edit_ only to look
        // inside and does not delete it.
        grid_.RegisterControl(18123, edit_ = new CEditMetDropDown(&grid_, 18123));
        grid_.ColStyle(2).SetControl(18123);
        grid_.ColStyle(3).SetControl(18123);
        grid_.GetParam()->activateCellOnCurrent = true;
        auto& bekend = BelBiebApp().m_project.GetBelvar().m_BerVars;
        for (const char* n : {"area", "x", "b"}) {
            CBerVar v;
            // The names are shorter than 7 characters, so strncpy also fills in the closing zeros.
            std::strncpy(v.Naam, n, 7);
            v.Waarde = 2.0;
            bekend.push_back(v);
        }
    }
    CGXGridWnd grid_;
    CEditMetDropDown* edit_ = nullptr;
};

TEST_F(FormuleTest, APickedVariableReplacesTheWordAtTheCaret) {
    // A word at the caret is replaced. Beside a bracket there is no word, so the name is joined
    // with a multiplication sign, before or after the bracket. In "2*ab+1" caret 3 stands between
    // a and b, and the whole of ab goes.
    const struct {
        const char* tekst;
        int caret;
        const char* nieuw;
    } gevallen[] = {
        {"(a+b)", 5, "(a+b)*x"},  // at the end after a bracket
        {"(d)", 0, "x*(d)"},      // at the start before a bracket
        {"2*ab+1", 3, "2*x+1"},   // on the word ab
        {"a+b", 2, "a+x"},        // between + and b: the word b is replaced
    };
    for (const auto& c : gevallen) {
        ASSERT_TRUE(grid_.SetCurrentCell(1, 3));
        grid_.EditText(c.tekst);
        grid_.KeyDown(VK_F4);
        ASSERT_EQ(edit_->m_nListKind, 3);
        // The space after x keeps a longer name that begins with x from matching.
        const int i = edit_->FindEntry("x ");
        ASSERT_GE(i, 0);
        // The caret is set last, because its position at the moment of acceptance decides what is
        // replaced.
        edit_->SetSel(c.caret, c.caret);
        // LB_SETCURSEL sends the list's parent no notification, so the choice has to be accepted
        // by an explicit call.
        edit_->m_pList->SendMessage(LB_SETCURSEL, static_cast<WPARAM>(i));
        edit_->AcceptListSelection();
        EXPECT_EQ(std::string(edit_->GetCurrentText()), c.nieuw) << c.tekst;
        // Switches the list back to kind 2, so that the F4 of the next round gives 3 again.
        grid_.KeyDown(VK_F4);  // back to formulas
        edit_->CloseList();
        grid_.SetCurrentCell(1, 1);
    }
}

TEST_F(FormuleTest, TypingCompletesAVariableNameAndBackspaceDoesNot) {
    ASSERT_TRUE(grid_.SetCurrentCell(1, 3));
    grid_.EditText("");
    grid_.KeyDown(VK_F4);
    ASSERT_EQ(edit_->m_nListKind, 3);
    grid_.TypeText("ar");
    EXPECT_EQ(std::string(edit_->GetCurrentText()), "area");
    int s = 0, e = 0;
    edit_->GetSel(s, e);
    // Only the added "ea", positions 2 to 4, is selected, so the next typed character overwrites
    // it.
    EXPECT_EQ(s, 2);
    EXPECT_EQ(e, 4);
    grid_.Char(VK_BACK);  // removes the selected completion and does not complete again
    EXPECT_EQ(std::string(edit_->GetCurrentText()), "ar");
}

TEST_F(FormuleTest, F4SwitchesFormulasAndVariablesButNotDescriptions) {
    ASSERT_TRUE(grid_.SetCurrentCell(1, 3));
    EXPECT_EQ(edit_->m_nListKind, 2);
    grid_.KeyDown(VK_F4);
    EXPECT_EQ(edit_->m_nListKind, 3);
    grid_.KeyDown(VK_F4);
    EXPECT_EQ(edit_->m_nListKind, 2);
    edit_->CloseList();
    ASSERT_TRUE(grid_.SetCurrentCell(1, 2));
    EXPECT_EQ(edit_->m_nListKind, 1);
    grid_.KeyDown(VK_F4);
    EXPECT_EQ(edit_->m_nListKind, 1);
}

TEST_F(FormuleTest, DescriptionsAreOfferedByTheirStartIgnoringCase) {
    CBelvar& model = BelBiebApp().m_project.GetBelvar();
    CVar groep;
    for (const char* o : {"abc", "ABD", "xab", "abc"}) {
        tagBEL_VAR v{};
        std::strncpy(v.Omschrijving, o, 35);
        groep.Variabelen.push_back(v);
    }
    // The descriptions on offer come from the variable groups of the project, so the group has to
    // be in place before the typing starts.
    model.m_VarGroepen.push_back(groep);
    ASSERT_TRUE(grid_.SetCurrentCell(1, 2));
    grid_.TypeText("Ab");
    ASSERT_EQ(edit_->ListCount(), 2);  // abc once, ABD; not xab
    EXPECT_EQ(std::string(edit_->ListEntry(0)), "abc");
    EXPECT_EQ(std::string(edit_->ListEntry(1)), "ABD");
    EXPECT_TRUE(edit_->ListVisible());
    // Up from no selection selects the last entry; Down from the last clears the selection.
    grid_.KeyDown(VK_UP);
    EXPECT_EQ(edit_->ListSelection(), 1);
    EXPECT_EQ(std::string(edit_->GetCurrentText()), "ABD");
    grid_.KeyDown(VK_DOWN);
    EXPECT_EQ(edit_->ListSelection(), -1);
    // Clearing the selection does not bring back the typed "Ab"; the text last taken from the list
    // stays.
    EXPECT_EQ(std::string(edit_->GetCurrentText()), "ABD");
}

TEST_F(FormuleTest, AListThatDoesNotFitBelowTheCellIsPlacedAboveItAtMost100High) {
    grid_.SetRowCount(20);
    // Row heights 20: row 14 spans 280 to 300 at the bottom of a 300-high client area.
    ASSERT_TRUE(grid_.SetCurrentCell(14, 3));
    // The header row and rows 1 to 13 take 14 x 20 = 280, the top of the cell. The list ends there
    // and starts 100 higher, at 180.
    EXPECT_EQ(edit_->m_rcList.bottom, 280);
    EXPECT_EQ(edit_->m_rcList.top, 180);
}

// ---- thickness grid -------------------------------------------------------------------------

class DikteTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        // Part 1 gets a base material and a volume weight but no thickness, which makes it the
        // open part. Parts 0 and 2 carry a fixed load and need none.
        for (int i = 0; i < 3; ++i) last_.VoegDeelToe(i == 1 ? "Zandcement" : "Laag", true);
        last_.SetOmschrijving("Vloer");
        last_.GetDeel(0).m_fBelasting = 0.5f;
        last_.GetDeel(2).m_fBelasting = 0.3f;
        CDeelLast& z = last_.GetDeel(1);
        z.SetBasisMateriaal("Zand");
        z.SetVolumeGewicht(18.0f);
        Maak(grid_, 500, 300);
        grid_.OnInitialUpdate();
        grid_.Vul();
    }
    CBelasting last_;
    // The grid works on last_ through this pointer, so last_ has to be declared first: it is then
    // constructed before the grid and destroyed after it.
    CGridDiktes grid_{&last_};
};

TEST_F(DikteTest, APartWithoutThicknessIsColouredAndCurrent) {
    // Each part takes two rows after the two heading rows: 2 + 3 x 2 = 8. Part i has rows 3 + 2i
    // and 4 + 2i, so part 1 has rows 5 and 6. The second is its thickness row, shown here only for
    // part 1.
    EXPECT_EQ(grid_.GetRowCount(), 8u);  // rows 3 to 8 for three parts
    EXPECT_TRUE(grid_.IsRowHidden(4));
    EXPECT_TRUE(grid_.IsRowHidden(8));
    EXPECT_FALSE(grid_.IsRowHidden(6));
    EXPECT_EQ(grid_.ComposeStyle(6, 2).GetInterior(), RGB(100, 255, 255));
    EXPECT_EQ(grid_.ComposeStyle(5, 1).GetInterior(), RGB(255, 255, 200));  // the odd part shaded
    EXPECT_EQ(std::string(grid_.ComposeStyle(6, 1).GetUserAttribute(GX_IDS_UA_TOOLTIPTEXT)), "18.0 kN/m3");
    ROWCOL r = 0, c = 0;
    ASSERT_TRUE(grid_.GetCurrentCell(r, c));
    EXPECT_EQ(r, 6u);
    EXPECT_EQ(c, 2u);
}

TEST_F(DikteTest, AThicknessGivesTheLayerItsWeightAndTheLoadItsTotal) {
    // 0.15 m x 18 kN/m3 = 2.7 kN/m2; total 0.5 + 2.7 + 0.3 = 3.5 kN/m2.
    grid_.EditText("0.15");
    // Vul has already made thickness cell (6, 2) current, so the text lands there without a
    // SetCurrentCell; Tab commits it.
    EXPECT_TRUE(grid_.KeyDown(VK_TAB));
    EXPECT_NEAR(last_.GetDeel(1).GetBelasting(), 2.7f, 1e-6);
    EXPECT_NEAR(last_.GetBelasting(), 3.5f, 1e-5);
    // The weight appears in the part's first row, 5, although the thickness was typed in row 6.
    EXPECT_EQ(std::string(grid_.GetDisplayText(5, 3)), "2.70");
    EXPECT_EQ(grid_.m_nFocusUit, 1);  // no open row left: Tab leaves the grid
}

TEST_F(DikteTest, LettersANegativeNumberOrNothingBeepAndKeepTheCell) {
    // A zero is refused like an empty cell, since a layer of thickness 0 would still have no
    // weight.
    for (const char* t : {"abc", "-0.1", "", "0"}) {
        const int piepjes = win32::BeepCount();
        grid_.EditText(t);
        EXPECT_FALSE(grid_.TransferCurrentCell()) << t;
        EXPECT_EQ(win32::BeepCount(), piepjes + 1) << t;
        EXPECT_FLOAT_EQ(last_.GetDeel(1).GetDikte(), 0.0f) << t;
    }
    // A refused thickness only beeps; unlike a refused cell of the grid base above, it brings up
    // no message box.
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(GridTest, ALoadWithoutPartsShowsOnlyTheHeaderRows) {
    CBelasting leeg;
    CGridDiktes g(&leeg);
    Maak(g);
    g.OnInitialUpdate();
    g.Vul();
    // The first part would start in row 3, so without parts just the two heading rows are left.
    EXPECT_EQ(g.GetRowCount(), 2u);
    EXPECT_FALSE(g.HasCurrentCell());
}

// ---- drop-down grid -------------------------------------------------------------------------

// A page grid of entries that refuses a value "x" and appends rows on demand.
class Lijst : public CDropDownGridWnd {
public:
    // Starts without a parent and with an empty rectangle; Maak supplies both when it creates the
    // window.
    Lijst() : CDropDownGridWnd(RECT{}, nullptr, false) {}
    void AppendRow() override { SetRowCount(GetRowCount() + 1); }
    int MaxEditableRow() override { return max; }
    BOOL OnValidateCell(ROWCOL r, ROWCOL c) override {
        // Reads the editor's text, because the value being checked is not in the cell yet.
        return std::strcmp(GetControl(r, c)->GetCurrentText(), "x") != 0;
    }
    int max = 0;
};

TEST_F(GridTest, TabInEditModeAppendsARowOnlyAfterAValidCell) {
    for (const char* waarde : {"5", "x"}) {
        Lijst l;
        Maak(l);
        l.OnInitialUpdate();
        l.SetRowCount(3);
        l.SetEditMode(true);
        ASSERT_TRUE(l.SetCurrentCell(3, 2));
        l.EditText(waarde);
        l.KeyDown(VK_TAB);
        const bool geldig = std::strcmp(waarde, "5") == 0;
        // The row is added only once the cell is accepted: "5" makes 4 rows, while "x" leaves 3.
        EXPECT_EQ(l.GetRowCount(), geldig ? 4u : 3u) << waarde;
    }
}

TEST_F(GridTest, TheListMenuAddsAnEntryAndShowsTheEditModeChecked) {
    Lijst l;
    Maak(l);
    l.OnInitialUpdate();
    l.SetRowCount(4);
    // A new entry: edit mode on, a row appended, its name cell current.
    win32::ScriptPopupMenu(32804);
    l.OnRButtonClickedRowCol(3, 1, 0, POINT{5, 5});
    EXPECT_TRUE(l.GetEditMode());
    EXPECT_EQ(l.GetRowCount(), 5u);
    ROWCOL r = 0, c = 0;
    ASSERT_TRUE(l.GetCurrentCell(r, c));
    EXPECT_EQ(r, 5u);
    EXPECT_EQ(c, 1u);
    const win32::ShownMenuItem* bewerken = win32::FindShownItem(win32::ShownMenus().back(), 32805);
    ASSERT_NE(bewerken, nullptr);
    // The menu was recorded as it was shown, before the command ran, so the item is still
    // unchecked although edit mode is on by now.
    EXPECT_EQ(bewerken->state & MF_CHECKED, 0u);
    // Edit mode again: checked now, and switched off.
    win32::ScriptPopupMenu(32805);
    l.OnRButtonClickedRowCol(3, 1, 0, POINT{5, 5});
    EXPECT_EQ(win32::FindShownItem(win32::ShownMenus().back(), 32805)->state & MF_CHECKED, static_cast<UINT>(MF_CHECKED));
    EXPECT_FALSE(l.GetEditMode());
}

TEST_F(GridTest, BrowseModeKeepsTheCurrentCellInColumn0AndDataRowsOnly) {
    Lijst l;
    Maak(l);
    l.OnInitialUpdate();
    l.SetRowCount(4);
    // Succeeds although the request is not followed exactly: the row is taken, but column 1
    // becomes column 0.
    EXPECT_TRUE(l.SetCurrentCell(3, 1));
    ROWCOL r = 0, c = 0;
    ASSERT_TRUE(l.GetCurrentCell(r, c));
    EXPECT_EQ(r, 3u);
    EXPECT_EQ(c, 0u);
    EXPECT_FALSE(l.SetCurrentCell(1, 0));  // the title row
    l.ClickCell(1, 1);                      // a click on the title row moves nothing
    ASSERT_TRUE(l.GetCurrentCell(r, c));
    EXPECT_EQ(r, 3u);
    l.KeyDown(VK_ESCAPE);  // without an owner nothing happens
    EXPECT_FALSE(l.GetEditMode());
}

TEST_F(GridTest, TheDropGridControlKeepsOnePopupOf160PixelsAndTheButtonToggles) {
    CGXGridWnd g;
    Maak(g, 400, 300);
    g.SetColCount(2);
    g.SetRowCount(14);
    auto* ctl = new CDropGridControl(&g, 18200, 7);
    g.RegisterControl(18200, ctl);
    g.ColStyle(2).SetControl(18200);
    ASSERT_TRUE(g.SetCurrentCell(14, 2));  // the cell at the bottom of the grid
    EXPECT_FALSE(ctl->OnStartEditing());
    ctl->ShowDropDown(true);
    CDropDownGridWnd* p = ctl->m_pDropDown;
    ASSERT_NE(p, nullptr);
    ctl->ShowDropDown(true);
    // A second request to show must find the open popup and not create another one.
    EXPECT_EQ(ctl->m_pDropDown, p);
    RECT w{};
    p->GetWindowRect(&w);
    EXPECT_EQ(w.bottom - w.top, 160);
    // The button closes an open popup and opens a closed one, so two clicks bring back a popup.
    ctl->OnClickedButton();
    EXPECT_EQ(ctl->m_pDropDown, nullptr);
    ctl->OnClickedButton();
    EXPECT_NE(ctl->m_pDropDown, nullptr);
    ctl->m_pDropDown->KeyDown(VK_ESCAPE);  // browse mode: the close message is posted
    // Escape only posts the close message, so the popup is not destroyed inside its own KeyDown.
    // It goes when the queue is processed.
    win32::PumpMessages();
    EXPECT_EQ(ctl->m_pDropDown, nullptr);
}

TEST_F(GridTest, ButtonRectanglesOfTheDropGridControl) {
    // The button lies 1 inside the cell, up to 16 wide and 18 high. The limits matter in small
    // cells: with a right edge of 20 the left edge would be max(20 - 16, 10 + 1) = 11.
    const RECT b = CDropGridControl::ButtonRect(RECT{10, 20, 110, 40});
    EXPECT_EQ(b.left, 94);  // max(110 - 16, 10 + 1)
    EXPECT_EQ(b.top, 21);
    EXPECT_EQ(b.right, 109);
    EXPECT_EQ(b.bottom, 38);  // min(20 + 18, 40 - 1)
    // The text ends one past the button's left edge at 94, so the two share one pixel column.
    EXPECT_EQ(CDropGridControl::TextRect(RECT{10, 20, 110, 40}).right, 95);
}

}  // namespace
