// The grid of the rows of one calculation load: its layout, the evaluation of a formula as soon
// as it is entered, the code check and the removal of rows.
#include <cstring>
#include <string>

#include "BelBiebApp.h"
#include "DlgGew.h"
#include "krdialog.h"
#include "LijnLastGrid.h"
#include "krtest.h"

namespace {

// Clears the whole field before copying at most n - 1 characters, so the text stays
// zero-terminated and no old characters remain behind it. Text that does not fit is cut off. n
// must be the size of the array itself, hence the sizeof at the calls.
void Zet(char* veld, size_t n, const char* s) {
    std::memset(veld, 0, n);
    std::strncpy(veld, s, n - 1);
}

// Fixture around one grid in a real parent window. Tests load rows through Vul, which writes
// m_Last directly, and then act through the grid as a user would: choose a cell, enter text, and
// transfer it or press a key.
class LijnLastTest : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        // The project behind BelBiebApp() is shared between tests, and some add variables or loads
        // to it. Resetting both here and in TearDown keeps a name such as "br" or "x" from leaking
        // into another test.
        BelBiebApp_Reset();
        ogrid::ClearShownMenus();
        ogrid::SetMenuResponder(nullptr);
        CGXGridWnd::SetModifiers(false, false);
        ouder_ = ::CreateWindowExA(0, "Static", "", WS_VISIBLE, 0, 0, 800, 600, nullptr, nullptr, nullptr, nullptr);
        ASSERT_TRUE(grid_.Create(WS_VISIBLE, RECT{0, 0, 660, 300}, CWnd::FromHandle(ouder_), 19013));
        grid_.OnInitialUpdate();
    }
    void TearDown() override {
        ogrid::SetMenuResponder(nullptr);
        // ouder_ is still null when SetUp stopped before creating it. TearDown runs before the
        // fixture's members are destroyed, so grid_ still exists as an object while its parent
        // window goes.
        if (ouder_ && ::IsWindow(ouder_)) ::DestroyWindow(ouder_);
        BelBiebApp_Reset();
        krtest::Test::TearDown();
    }
    // A load with the given rows; each row's value is stored as given and the total is their sum.
    void Vul(const char* code, std::initializer_list<std::pair<const char*, double>> rijen) {
        // Zeroing the whole load matters for the total as well: Totaal is built up with += below,
        // and slots after the last given row must be empty.
        std::memset(&grid_.m_Last, 0, sizeof grid_.m_Last);
        Zet(grid_.m_Last.Kenmerk, sizeof grid_.m_Last.Kenmerk, code);
        int i = 0;
        for (const auto& [formule, waarde] : rijen) {
            BEL_LASTREGEL& r = grid_.m_Last.Regels[i];
            Zet(r.Omschrijving, sizeof r.Omschrijving, ("regel " + std::to_string(i + 1)).c_str());
            Zet(r.Formule, sizeof r.Formule, formule);
            r.Waarde = waarde;
            grid_.m_Last.Totaal += waarde;
            ++i;
        }
        grid_.m_Last.Aantal = i;
        // Comes last because the grid is filled from m_Last, so Aantal, the rows and Totaal have
        // to be complete by then.
        grid_.VulUitLast();
    }
    std::string Tekst(ROWCOL r, ROWCOL c) { return std::string(grid_.GetDisplayText(r, c)); }

    HWND ouder_ = nullptr;
    CLijnLastGrid grid_;
};

TEST_F(LijnLastTest, TheRowsOfTheLoadTheMergedCodeAndTheTotalRow) {
    // Rows 2*3 = 6 and 1.5: total 7.5, shown with 3 decimals.
    Vul("q1", {{"2*3", 6.0}, {"1.5", 1.5}});
    // Two load rows plus the total row give 3; header row 0 is not counted.
    EXPECT_EQ(grid_.GetRowCount(), 3u);
    EXPECT_EQ(std::string(grid_.GetValueRowCol(0, 1)), "Code");
    EXPECT_EQ(std::string(grid_.GetValueRowCol(0, 4)), "Waarde");
    CGXRange code;
    ASSERT_TRUE(grid_.GetCoveredCellsRowCol(1, 1, code));
    EXPECT_EQ(code.top, 1u);
    EXPECT_EQ(code.bottom, 2u);
    EXPECT_EQ(std::string(grid_.GetValueRowCol(1, 1)), "q1");
    EXPECT_EQ(Tekst(1, 4), "6.000");
    EXPECT_EQ(Tekst(2, 4), "1.500");
    CGXRange totaal;
    // The label of the total row spans columns 1 to 3, which leaves column 4 for the sum.
    ASSERT_TRUE(grid_.GetCoveredCellsRowCol(3, 1, totaal));
    EXPECT_EQ(totaal.right, 3u);
    EXPECT_EQ(std::string(grid_.GetValueRowCol(3, 1)), "Totaal");
    EXPECT_EQ(Tekst(3, 4), "7.500");
    EXPECT_FALSE(grid_.ComposeStyle(3, 4).GetEnabled());
    EXPECT_FALSE(grid_.ComposeStyle(1, 4).GetEnabled());
}

TEST_F(LijnLastTest, AFormulaIsEvaluatedWhenItIsEntered) {
    auto& bekend = BelBiebApp().m_project.GetBelvar().m_BerVars;
    bekend.push_back(CBerVar{"x", "breedte", 1.5, 0});
    // Acceptance and colour are separate outcomes: "y+1" is accepted yet red, while "1/0" is
    // refused and red.
    struct Geval {
        const char* formule;
        bool aanvaard;
        const char* waarde;  // column 4 and the total row
        bool rood;
        const char* melding;  // start of the warning, empty when none
    };
    const Geval gevallen[] = {
        {"2*3", true, "6.000", false, ""},     // 2 x 3 = 6
        {"x*2", true, "3.000", false, ""},     // 1.5 x 2 = 3
        {"y+1", true, "0.000", true, ""},      // unknown name: accepted silently, red, value 0
        {"1/0", false, "0.000", true, "Deling door nul."},
        {"2*(3", false, "0.000", true, "De formule \"2*(3\" kan niet worden gelezen"},
    };
    for (const Geval& g : gevallen) {
        // An empty load still shows one row to type in, so the formula goes in row 1 and the total
        // stands in row 2. Refilling per case also drops the formula and colour of the previous
        // one.
        Vul("q1", {});
        win32::ClearRecordedMessageBoxes();
        ASSERT_TRUE(grid_.SetCurrentCell(1, 3));
        grid_.EditText(g.formule);
        EXPECT_EQ(grid_.TransferCurrentCell() != FALSE, g.aanvaard) << g.formule;
        EXPECT_EQ(Tekst(1, 4), g.waarde) << g.formule;
        EXPECT_EQ(Tekst(2, 4), g.waarde) << g.formule;
        EXPECT_EQ(grid_.ComposeStyle(1, 3).GetTextColor(), g.rood ? RGB(255, 0, 0) : RGB(0, 0, 0)) << g.formule;
        // The typed text is kept in the load even when the transfer is refused, so "1/0" is stored
        // with value 0.
        EXPECT_STREQ(grid_.m_Last.Regels[0].Formule, g.formule);
        if (*g.melding) {
            ASSERT_EQ(Boxes().size(), 1u) << g.formule;
            // rfind with position 0 can only match at the start, so this tests the prefix and
            // leaves the rest of the message free.
            EXPECT_EQ(Boxes()[0].text.rfind(g.melding, 0), 0u) << Boxes()[0].text;
        } else {
            EXPECT_TRUE(Boxes().empty()) << g.formule;
        }
    }
    EXPECT_EQ(bekend.size(), 1u);  // the load's own total was only lent to the evaluation
}

TEST_F(LijnLastTest, TheCodeMustBeANameThatNoOtherLoadOrVariableUses) {
    CProjectBelastingen& p = BelBiebApp().m_project;
    // A second load in the same project occupies the code "br". Its Naam, "Balk", is what the
    // refusal message quotes, not its code.
    CLast& ander = p.GetBelvar().GetRekenLast(p.AddRekenLast("Balk"));
    Zet(ander.Last.Kenmerk, sizeof ander.Last.Kenmerk, "br");
    Zet(ander.Naam, sizeof ander.Naam, "Balk");
    const struct {
        const char* code;
        const char* melding;
    } geweigerd[] = {
        {"1a", "Een naam moet met een letter beginnen."},
        {"a-b", "Een naam mag alleen letters, cijfers en _ bevatten."},
        {"br", "Deze naam is al in gebruik bij Last: Balk."},
    };
    for (const auto& g : geweigerd) {
        Vul("q1", {{"2", 2.0}});
        win32::ClearRecordedMessageBoxes();
        ASSERT_TRUE(grid_.SetCurrentCell(1, 1));
        grid_.EditText(g.code);
        EXPECT_FALSE(grid_.TransferCurrentCell()) << g.code;
        ASSERT_EQ(Boxes().size(), 1u) << g.code;
        EXPECT_EQ(Boxes()[0].text, g.melding);
        // Unlike a refused formula, a refused code leaves the stored one untouched.
        EXPECT_STREQ(grid_.m_Last.Kenmerk, "q1");
    }
    Vul("q1", {{"2", 2.0}});
    win32::ClearRecordedMessageBoxes();
    ASSERT_TRUE(grid_.SetCurrentCell(1, 1));
    grid_.EditText("q_2");
    EXPECT_TRUE(grid_.TransferCurrentCell());
    EXPECT_TRUE(Boxes().empty());
    EXPECT_STREQ(grid_.m_Last.Kenmerk, "q_2");
    // An accepted code is also remembered by the project as the latest variable code.
    EXPECT_EQ(std::string(p.GetLaatsteVariabeleKenmerk()), "q_2");
}

TEST_F(LijnLastTest, RemovingRowsClosesTheGapAndRecountsTheTotal) {
    // Rows 1, 2, 3, 4; without the 2nd and 3rd: 1 + 4 = 5.
    Vul("q1", {{"1", 1.0}, {"2", 2.0}, {"3", 3.0}, {"4", 4.0}});
    EXPECT_EQ(Tekst(5, 4), "10.000");
    // Both bounds are grid rows and inclusive: 2 and 3 are Regels[1] and Regels[2].
    ASSERT_TRUE(grid_.RemoveRows(2, 3));
    EXPECT_EQ(grid_.m_Last.Aantal, 2);
    EXPECT_EQ(grid_.GetRowCount(), 3u);
    // The old fourth row moves up to index 1 with its formula and description together; its
    // description is not renumbered.
    EXPECT_STREQ(grid_.m_Last.Regels[1].Formule, "4");
    EXPECT_STREQ(grid_.m_Last.Regels[1].Omschrijving, "regel 4");
    // Slots beyond the new Aantal are emptied, so no copy of a moved row stays behind.
    EXPECT_EQ(grid_.m_Last.Regels[2].Formule[0], '\0');
    EXPECT_DOUBLE_EQ(static_cast<double>(grid_.m_Last.Totaal), 5.0);
    EXPECT_EQ(Tekst(3, 4), "5.000");
    CGXRange code;
    ASSERT_TRUE(grid_.GetCoveredCellsRowCol(1, 1, code));
    EXPECT_EQ(code.bottom, 2u);
}

TEST_F(LijnLastTest, TabAfterTheLastFormulaAddsARowUpToTen) {
    Vul("q1", {{"1", 1.0}});
    ASSERT_TRUE(grid_.SetCurrentCell(1, 3));
    grid_.EditText("2");
    // Tab first transfers the pending "2", which replaces the 1, and then adds a row. The cursor
    // lands in column 2 of that row, and the total moves to row 3, where the empty row adds
    // nothing: 2 + 0 = 2.
    EXPECT_TRUE(grid_.KeyDown(VK_TAB));
    EXPECT_EQ(grid_.GetRowCount(), 3u);
    ROWCOL r = 0, c = 0;
    ASSERT_TRUE(grid_.GetCurrentCell(r, c));
    EXPECT_EQ(r, 2u);
    EXPECT_EQ(c, 2u);
    EXPECT_EQ(Tekst(3, 4), "2.000");
    // Ten load rows: Tab in the last one adds none.
    Vul("q1", {{"1", 1}, {"1", 1}, {"1", 1}, {"1", 1}, {"1", 1}, {"1", 1}, {"1", 1}, {"1", 1}, {"1", 1}, {"1", 1}});
    ASSERT_TRUE(grid_.SetCurrentCell(10, 3));
    grid_.EditText("1");
    grid_.KeyDown(VK_TAB);
    // Ten load rows and the total row: 10 + 1 = 11, the same as before the Tab.
    EXPECT_EQ(grid_.GetRowCount(), 11u);
}

}  // namespace

namespace {

TEST_F(LijnLastTest, TheContextMenuNamesTheLoadRowsAndGreysWhatCannotBeDone) {
    // Rows 2 to 3 of a load with three rows: grid of 4 rows, fewer than 10, so insertion is open.
    Vul("q1", {{"1", 1.0}, {"2", 2.0}, {"3", 3.0}});
    grid_.SelectRange(CGXRange(2, 0, 3, 4));
    // Answers with 0, which is neither 32806 nor 32807, so the menu is recorded for inspection
    // without one of these two commands being picked.
    ogrid::SetMenuResponder([](const CGXMenu&) { return 0u; });
    grid_.RightClickCell(2, 2);
    ASSERT_EQ(ogrid::ShownMenus().size(), 1u);
    const CGXMenu& m = ogrid::ShownMenus()[0];
    ASSERT_NE(m.Find(32807), nullptr);
    ASSERT_NE(m.Find(32806), nullptr);
    // The insert text names a single row, the delete text the whole selected range. \xF3 is the
    // single-byte code of the accented o in the Windows Western code page.
    EXPECT_EQ(std::string(m.Find(32807)->text), "Regel invoegen v\xF3\xF3r 2");
    EXPECT_EQ(std::string(m.Find(32806)->text), "Verwijder regel 2 - 3");
    EXPECT_FALSE(m.Find(32807)->grayed);
    EXPECT_FALSE(m.Find(32806)->grayed);
}

TEST_F(LijnLastTest, TheCurrentRowNamesTheDialogsInsertAndDeleteButtons) {
    CDlgGew& dlg = *new CDlgGew(CWnd::FromHandle(ouder_));  // deletes itself when destroyed
    // Nothing here hands the dialog to grid_, so the button texts checked below depend on this
    // global pointing at dlg.
    ASSERT_EQ(g_pDlgGew, &dlg);
    Vul("q1", {{"1", 1.0}, {"2", 2.0}});
    // Moving the current cell is what updates the buttons; Vul alone does not choose a row.
    ASSERT_TRUE(grid_.SetCurrentCell(2, 2));
    // Texts 110 and 111 with row 2 and its description; two rows, so row 2 may go.
    EXPECT_EQ(krtest::Text(dlg.m_hWnd, 19233), "Verwijder regel 2: regel 2");
    EXPECT_EQ(krtest::Text(dlg.m_hWnd, 19232), "Voeg in v\xF3\xF3r 2: regel 2");
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(dlg.m_hWnd, 19233)));
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(dlg.m_hWnd, 19232)));
    // One row only: it cannot be deleted, but a row can still go in before it.
    Vul("q1", {{"1", 1.0}});
    ASSERT_TRUE(grid_.SetCurrentCell(1, 2));
    EXPECT_EQ(krtest::Text(dlg.m_hWnd, 19233), "Verwijder regel 1: regel 1");
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(dlg.m_hWnd, 19233)));
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(dlg.m_hWnd, 19232)));
    // Must stay the last use of dlg, since the object is gone after this call.
    dlg.DestroyWindow();
}

}  // namespace
