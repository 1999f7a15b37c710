// Window positions and sizes in the program's settings: they survive a close and a reopen
// through the settings file, with the same-monitor rule.
#include <gtest/gtest.h>

#include "DialogPos.h"
#include "krtest.h"
#include "krtest_home.h"
#include "plat_krlib_alginst.h"

namespace {

class DialogPositions : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        file = home.Config() + "krcon.xml";
        krlib::SetProgramXmlFile(file);
    }
    void TearDown() override {
        // The home member is destroyed only after TearDown, so the settings let go of the file
        // name while the temporary home still exists.
        krlib::SetProgramXmlFile("");
        krtest::Test::TearDown();
    }
    // Writes the settings and reads them again from the file, as after a restart.
    void Reopen() {
        // The flush has to come before the discard, which drops the settings held in memory. A
        // failing ASSERT leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(QN_SettingFlushIniOrXmlFile(file.c_str()));
        krlib::DiscardSettingsFiles();
    }
    HWND Window(HWND parent, int x, int y, int cx, int cy) {
        HWND w = CreateWindowExA(0, "Static", "", 0x10000000u, x, y, cx, cy, parent, nullptr, nullptr, nullptr);
        return w;
    }
    krtest::TempHome home;
    std::string file;
};

TEST_F(DialogPositions, PositionAndSizeSurviveACloseAndReopen) {
    HWND owner = Window(nullptr, 0, 0, 800, 600);
    HWND w = CreateWindowExA(0, "Static", "", WS_VISIBLE, 120, 80, 300, 200, owner, nullptr, nullptr, nullptr);
    DialogPos_Remember(w, "Tabel_3");
    DialogSize_Remember(w, "Tabel_3");
    // The window is gone before anything is read back, so the numbers can only come from the
    // settings.
    DestroyWindow(w);
    Reopen();
    // Finding the section name in the file's text shows that the flush reached the disk and that
    // the values below are not leftovers in memory.
    EXPECT_NE(krtest::ReadTextFile(file).find("DIALOGPOS"), std::string::npos);
    DialogPosRecord pos{};
    DialogSizeRecord size{};
    DialogPos_Load("Tabel_3", &pos);
    DialogSize_Load("Tabel_3", &size);
    EXPECT_EQ(pos.valid, 1);
    EXPECT_EQ(pos.x, 120);
    EXPECT_EQ(pos.y, 80);
    EXPECT_EQ(pos.sameMonitor, 1);  // one monitor
    EXPECT_EQ(size.valid, 1);
    EXPECT_EQ(size.width, 300);
    EXPECT_EQ(size.height, 200);
    // An unknown key reads "0 0 0"; an empty key only clears the valid field.
    DialogPos_Load("Tabel_9", &pos);
    // pos was valid after the first load, so the 0 shows that a missing key overwrites the record.
    EXPECT_EQ(pos.valid, 0);
    EXPECT_EQ(pos.sameMonitor, 1);
    size.width = 5;
    DialogSize_Load("", &size);
    EXPECT_EQ(size.valid, 0);
    // The width of 5 survives the empty key. The other fields may therefore be stale, and a caller
    // has to look at valid before using them.
    EXPECT_EQ(size.width, 5);
}

TEST_F(DialogPositions, AMinimisedWindowKeepsTheStoredPosition) {
    HWND w = Window(nullptr, 40, 30, 100, 100);
    DialogPos_Remember(w, "Tabel_1");
    // The move makes the two cases differ: if the minimised window were stored after all, x would
    // no longer be the 40 of the first call.
    MoveWindow(w, 500, 400, 100, 100, TRUE);
    ShowWindow(w, SW_MINIMIZE);
    DialogPos_Remember(w, "Tabel_1");
    DialogPosRecord pos{};
    DialogPos_Load("Tabel_1", &pos);
    EXPECT_EQ(pos.x, 40);
    EXPECT_EQ(pos.valid, 1);
    // A window at -32000 (minimised on some systems) is not stored.
    DialogPosRecord far{1, -32000, -32000, 1};
    // The record is marked valid, so it is refused for its coordinates alone. The result 0 reports
    // this, and the stored 40 stays.
    EXPECT_EQ(DialogPos_Save("Tabel_1", &far), 0);
    DialogPos_Load("Tabel_1", &pos);
    EXPECT_EQ(pos.x, 40);
}

TEST_F(DialogPositions, ThreeStoredNumbersMeanTheSameMonitor) {
    // The numbers are valid, x and y. The fourth, sameMonitor, is absent and reads as 1.
    SetAlgInstStr("DIALOGPOS", "Oud", "1 10 20");
    DialogPosRecord pos{};
    DialogPos_Load("Oud", &pos);
    EXPECT_EQ(pos.valid, 1);
    EXPECT_EQ(pos.x, 10);
    EXPECT_EQ(pos.y, 20);
    EXPECT_EQ(pos.sameMonitor, 1);
}

TEST_F(DialogPositions, AParentOnTheOtherMonitor) {
    // Two screens side by side. The parent covers x 2000 to 2800, wholly on the second, and the
    // table 100 to 400, wholly on the first, so the stored flag becomes 0.
    win32::SetMonitorsForTests({RECT{0, 0, 1920, 1080}, RECT{1920, 0, 3840, 1080}});
    EXPECT_TRUE(DialogPos_IsMultiMonitor());
    HWND parent = Window(nullptr, 2000, 100, 800, 600);
    HWND table = CreateWindowExA(0, "Static", "", WS_VISIBLE, 100, 100, 300, 200, parent, nullptr, nullptr, nullptr);
    DialogPos_Remember(table, "Tabel_2");
    DialogPosRecord pos{};
    DialogPos_Load("Tabel_2", &pos);
    EXPECT_EQ(pos.sameMonitor, 0);
    // The counterpart: a window compared with itself is on the same monitor, even with two
    // screens.
    EXPECT_EQ(DialogPos_SameMonitor(parent, parent), 1);
}

TEST_F(DialogPositions, AutomaticTestRunsStoreSizesButNoPositions) {
    KRLIB_SetQuarnTestAuto(1);
    HWND w = Window(nullptr, 40, 30, 100, 70);
    DialogPos_Remember(w, "Tabel_4");
    DialogSize_Remember(w, "Tabel_4");
    // Switched off before the loads, so what is missing below was held back when storing and not
    // when reading.
    KRLIB_SetQuarnTestAuto(0);
    DialogPosRecord pos{};
    DialogSizeRecord size{};
    DialogPos_Load("Tabel_4", &pos);
    DialogSize_Load("Tabel_4", &size);
    EXPECT_EQ(pos.valid, 0);
    // Width and height differ (100 and 70), so swapped numbers would show up.
    EXPECT_EQ(size.height, 70);
}

}  // namespace
