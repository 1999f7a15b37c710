// The undo and redo drop-downs: the host's current actions, selection down to the pointer, the
// label, and one posted command per selected action.
#include <gtest/gtest.h>

#include <memory>

#include "UndoKnoppen.h"
#include "krtest.h"

namespace {

// Command ids in order of arrival at the frame window. Eigenaar fills it while messages are
// dispatched.
std::vector<UINT> gCommandos;

LRESULT CALLBACK Eigenaar(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_COMMAND) gCommandos.push_back(LOWORD(wParam));
    return DefWindowProcA(wnd, msg, wParam, lParam);
}

// Counts how often the host was asked for its actions, so a test can tell a fresh list from a
// reused one.
int gGevuld = 0;
// Assigns the list and does not append, so earlier contents are gone after a call: four actions
// for undo, one for redo.
void Bron(UINT commando, std::vector<CString>& acties) {
    ++gGevuld;
    if (commando == kUndoCommando)
        acties = {"Staaf toegevoegd", "Knoop verplaatst", "Belasting gewijzigd", "Profiel gekozen"};
    else
        acties = {"Staaf verwijderd"};
}

// Resets the module state around each test and connects it to the test source and to a headless
// frame that records commands. The source is set after the reset, so the reset cannot undo it.
class UndoKnoppen : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        Undo_ResetState();
        Undo_SetActieBron(Bron);
        gCommandos.clear();
        gGevuld = 0;
        frame = win32::CreateHeadlessWindow("Frame", "frame", nullptr, Eigenaar);
    }
    void TearDown() override {
        Undo_ResetState();
        krtest::Test::TearDown();
    }
    HWND frame = nullptr;
};

TEST_F(UndoKnoppen, PointingAtTheThirdActionSelectsThreeAndPostsTheCommandThreeTimes) {
    CUndoButton knop(kUndoCommando);
    // CreatePopupMenu returns a plain pointer, which the test takes over and deletes through the
    // unique_ptr.
    std::unique_ptr<CUndoMenu> menu(knop.CreatePopupMenu(frame));
    ASSERT_NE(menu, nullptr);
    CUndoListBox& lijst = menu->Bar().Lijst();
    ASSERT_EQ(lijst.Aantal(), 4);
    // Pointing at index 3 selects all four actions, 0 to 3; moving back to 2 leaves 0 to 2, three
    // in all.
    lijst.OnMouseMove(3);
    lijst.OnMouseMove(2);  // back up: the fourth is deselected
    EXPECT_TRUE(lijst.Gekozen(0) && lijst.Gekozen(1) && lijst.Gekozen(2));
    EXPECT_FALSE(lijst.Gekozen(3));
    EXPECT_EQ(menu->Bar().Label(), "3 acties ongedaan maken");  // "%d acties" with k + 1 = 3
    lijst.OnLButtonUp(2);
    EXPECT_EQ(Undo_GekozenAantal(), 3);
    EXPECT_FALSE(menu->Bar().Open());  // the drop-down closes
    // The commands are posted, not sent, so gCommandos stays empty until the queue is pumped.
    win32::PumpMessages();
    EXPECT_EQ(gCommandos, (std::vector<UINT>{kUndoCommando, kUndoCommando, kUndoCommando}));
}

TEST_F(UndoKnoppen, TheFirstRedoActionIsOneActionAndTheLabelRedrawsOnlyWhenItChanges) {
    CUndoButton knop(kRedoCommando);
    std::unique_ptr<CUndoMenu> menu(knop.CreatePopupMenu(frame));
    ASSERT_NE(menu, nullptr);
    menu->Bar().Lijst().OnMouseMove(0);
    EXPECT_EQ(menu->Bar().Label(), "1 actie opnieuw uitvoeren");
    // Pointing at the same action again gives the same label, so the redraw count stays at 1.
    menu->Bar().Lijst().OnMouseMove(0);
    EXPECT_EQ(menu->Bar().LabelHertekend(), 1);
    EXPECT_TRUE(menu->Bar().Lijst().Gekozen(0));
}

TEST_F(UndoKnoppen, AClickBelowTheLastItemPostsNothing) {
    CUndoButton knop(kUndoCommando);
    std::unique_ptr<CUndoMenu> menu(knop.CreatePopupMenu(frame));
    menu->Bar().Lijst().OnMouseMove(1);
    // The items run from 0 to 3, so 4 lies just below the last one. Two actions are selected at
    // that moment, yet nothing is posted and the drop-down stays open.
    menu->Bar().Lijst().OnLButtonUp(4);
    win32::PumpMessages();
    EXPECT_TRUE(gCommandos.empty());
    EXPECT_TRUE(menu->Bar().Open());
}

TEST_F(UndoKnoppen, ADisabledButtonShowsNothingAndEachOpeningTakesTheCurrentActions) {
    CUndoButton knop(kUndoCommando);
    knop.Enable(false);
    EXPECT_EQ(knop.CreatePopupMenu(frame), nullptr);
    // A disabled button returns before the source is asked, so no list is collected for nothing.
    EXPECT_EQ(gGevuld, 0);
    knop.Enable(true);
    knop.SetCustomizeMode(true);
    EXPECT_EQ(knop.CreatePopupMenu(frame), nullptr);
    knop.SetCustomizeMode(false);
    std::unique_ptr<CUndoMenu> a(knop.CreatePopupMenu(frame));
    // The action list is shared between openings. The next opening refills it, which gives 4
    // actions again and not 5.
    Undo_Acties().push_back("oud");  // not kept for the next opening
    std::unique_ptr<CUndoMenu> b(knop.CreatePopupMenu(frame));
    EXPECT_EQ(gGevuld, 2);
    EXPECT_EQ(Undo_Acties().size(), 4u);
    EXPECT_EQ(b->Bar().Lijst().Aantal(), 4);
    // the list above the label, inset by 5 in the 300 by 200 content
    const RECT l = b->Bar().LijstRect(), t = b->Bar().LabelRect();
    EXPECT_EQ(l.left, 5);
    EXPECT_EQ(l.right, 295);
    EXPECT_EQ(l.bottom, t.top);
    EXPECT_EQ(t.bottom, 195);
}

}  // namespace
