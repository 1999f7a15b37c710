// The progress window: start, status, steps and cancel; the parent held while it runs.
#include <gtest/gtest.h>

#include "QnProgressWnd.h"
#include "krdialog.h"
#include "krtest.h"

namespace {

// Gives each test a headless frame window as the parent, so that its enabled state and its place
// in the window order can be checked without a screen.
class ProgressWnd : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        parent.Attach(win32::CreateHeadlessWindow("Frame", "frame"));
    }
    void TearDown() override {
        // Detach empties the CWnd before the window goes, so the object is not left holding the
        // handle of a destroyed window.
        if (IsWindow(parent.m_hWnd)) DestroyWindow(parent.Detach());
        krtest::Test::TearDown();
    }
    CWnd parent;
};

TEST_F(ProgressWnd, BeforeStartNothingShowsAndStepItAnswersTheStoredPosition) {
    CQnProgressWnd p(&parent, "Rekenen", false);
    p.SetRange(0, 10, 2);
    p.SetStatusF("stap %d", 1);
    // Without a window SetPos(5) does not store its value: it answers 0, and so does the StepIt
    // after it, although the step is 2.
    EXPECT_EQ(p.SetPos(5), 0);
    EXPECT_EQ(p.StepIt(), 0);
    EXPECT_EQ(p.Window(), nullptr);
    EXPECT_STREQ(p.Params().message1, ".");
    EXPECT_TRUE(IsWindowEnabled(parent.m_hWnd));
}

TEST_F(ProgressWnd, RunsWithTheParentHeldAndStepsByTheStep) {
    CQnProgressWnd p(&parent, "Rekenen", false);
    p.SetRange(0, 10, 2);
    p.Start();
    ASSERT_NE(p.Window(), nullptr);
    EXPECT_EQ(p.Params().rangeMax, 10);
    EXPECT_FALSE(IsWindowEnabled(parent.m_hWnd));
    p.SetStatusF("Geval %d van %d", 3, 7);
    EXPECT_EQ(krtest::Text(p.Window(), kProgressMessage1), "Geval 3 van 7");
    EXPECT_EQ(p.SetPos(4), 4);
    EXPECT_EQ(p.StepIt(), 6);  // 4 + step 2
    EXPECT_TRUE(p.PumpMessages());
    p.Stop(true);
    EXPECT_EQ(p.Window(), nullptr);
    EXPECT_TRUE(IsWindowEnabled(parent.m_hWnd));
    // With false as the last constructor argument, Stop(true) also brings the parent to the front.
    EXPECT_EQ(win32::WindowsInZOrder().front(), parent.m_hWnd);
}

TEST_F(ProgressWnd, AnEmptyCaptionTakesTheTextOfTheLanguageLibrary) {
    CQnProgressWnd p(&parent, "", false);
    EXPECT_STREQ(p.Params().caption, "Berekening loopt");
}

TEST_F(ProgressWnd, TakeCancelAnswersACancelOnce) {
    CQnProgressWnd p(&parent, "Rekenen", false);
    p.Start();
    EXPECT_FALSE(p.TakeCancel());
    // A dialog gets this same command for its Cancel button and for the Esc key.
    SendMessageA(p.Window(), WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(p.TakeCancel());
    EXPECT_FALSE(p.TakeCancel());
    EXPECT_TRUE(p.Running());  // a cancel does not stop the window
}

TEST_F(ProgressWnd, WithNoForegroundStoppingEnablesTheParentWithoutActivatingIt) {
    HWND other = win32::CreateHeadlessWindow("Frame", "ander");
    CQnProgressWnd p(&parent, "Rekenen", true);
    p.Start();
    // Only the order changes here, not place or size. It must come after Start, so that the front
    // window at the end shows whether Stop moved the parent.
    SetWindowPos(other, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    p.Stop(true);
    EXPECT_TRUE(IsWindowEnabled(parent.m_hWnd));
    EXPECT_EQ(win32::WindowsInZOrder().front(), other);
    DestroyWindow(other);
}

}  // namespace
