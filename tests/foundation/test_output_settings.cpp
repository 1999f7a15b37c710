// The output settings dialog: the report values shown from the application information, checked
// against their ranges, written back with the page prefix source and numbering of the graphics
// library; Cancel changes nothing.
#include <gtest/gtest.h>

#include <map>

#include "CCfgUitvoer.h"
#include "krdialog.h"
#include "krtest.h"

namespace {

// Runs the modal dialog against a test-owned application information object and two settings of
// the graphics library, then compares both stores with what the controls showed or received. SetUp
// gives every value a known start and installs the object through QnSetAppInfo; Run plays a list
// of user actions on a new dialog; the tests then check the return code and the stores. The write
// counter separates a confirmed dialog from a cancelled one. The library settings outlive a test,
// so TearDown writes the fields of the saved record back.
class CountingInfo : public CQnApplicationInfo {
public:
    void WriteSettings() override { ++writes; }
    int writes = 0;
};

class OutputSettingsTest : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        // Filled ahead of the two library setters below, because TearDown hands its fields back as
        // the state to return to.
        krg_Init_Instellingen(&saved);
        // The two elements of each font size differ, so a dialog reading element 0 would show 8, 9
        // and 7 instead of 10, 12 and 14.
        info.SetFontSize1(8, 0);
        info.SetFontSize1(10, 1);
        info.SetFontSize2(9, 0);
        info.SetFontSize2(12, 1);
        info.SetFontSize3(7, 0);
        info.SetFontSize3(14, 1);
        info.SetReportScale(100.0f);
        info.SetReportValue1(10);
        info.SetReportValue2(12);
        info.SetReportValue3(15);
        info.SetReportValue4(20);
        info.SetReportValue5(100);
        info.SetReportValue6(150);
        info.SetReportValue7(30);
        info.SetPagePrefix("P-");
        QnSetAppInfo(&info);
        krg_SetGebruikVanBladPrefixUitXmlOfProject(2);
        krg_SetPaginaNummeringInstelling(1);
    }
    void TearDown() override {
        // Cleared while info still exists: the fixture destroys that member after TearDown, and a
        // pointer left installed would dangle.
        QnSetAppInfo(nullptr);
        krg_SetGebruikVanBladPrefixUitXmlOfProject(saved.bladPrefixBron);
        krg_SetPaginaNummeringInstelling(saved.paginaNummering);
        krtest::Test::TearDown();
    }
    // Builds a new dialog per call, so nothing typed in one run reaches the next. Every script
    // here ends with Enter or Escape, and the result is the code that closed the dialog.
    INT_PTR Run(std::vector<win32::DialogAction> script) {
        CCfgUitvoer dlg(nullptr);
        return krtest::RunModal(dlg, std::move(script));
    }
    // Samples the stores against the values of SetUp, so it is only usable in a test that has not
    // changed those values itself.
    void ExpectUnchanged() {
        EXPECT_EQ(info.GetFontSize1(1), 10);
        EXPECT_EQ(info.GetReportScale(), 100.0f);
        EXPECT_EQ(info.GetReportValue6(), 150);
        EXPECT_STREQ(info.GetPagePrefix(), "P-");
        EXPECT_EQ(info.writes, 0);
        EXPECT_EQ(krg_GetGebruikVanBladPrefixUitXmlOfProject(), 2);
        EXPECT_EQ(krg_GetPaginaNummeringInstelling(), 1);
    }

    KRG_INSTELLINGEN saved{};
    CountingInfo info;
};

TEST_F(OutputSettingsTest, ShowsTheValuesAndCancelChangesNothing) {
    std::map<int, std::string> shown;
    int prefixRadio[2] = {}, numberingRadio[3] = {};
    bool scaleVisible = false;
    // The controls exist only while the dialog runs, so the lambda copies their state into locals
    // that are checked afterwards.
    INT_PTR r = Run({win32::ActCall([&](HWND d) {
                         for (int id : {34101, 34102, 34104, 34106, 34107, 34108, 34109, 34110, 34111, 34112, 34113})
                             shown[id] = krtest::Text(d, id);
                         for (int i = 0; i < 2; ++i) prefixRadio[i] = krtest::Checked(d, 1420 + i);
                         for (int i = 0; i < 3; ++i) numberingRadio[i] = krtest::Checked(d, 1424 + i);
                         scaleVisible = IsWindowVisible(GetDlgItem(d, 34106));
                     }),
                     win32::ActSetText(34101, "12"), win32::ActClick(1420), win32::ActEscape()});
    EXPECT_EQ(r, IDCANCEL);
    // Element 1 of each font triple; the layout values in the order 1, 2, 4, 3, 7, 6, 5.
    std::map<int, std::string> expected = {{34101, "10"}, {34102, "12"}, {34104, "14"},  {34106, "100"},
                                           {34107, "10"}, {34108, "12"}, {34109, "20"},  {34110, "15"},
                                           {34111, "30"}, {34112, "150"}, {34113, "100"}};
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(scaleVisible);
    // Prefix source 2 shows the second button (2 - 1); numbering 1 the second.
    EXPECT_EQ(prefixRadio[0], 0);
    EXPECT_EQ(prefixRadio[1], 1);
    EXPECT_EQ(numberingRadio[1], 1);
    // By now 12 was typed over the 10 and the first prefix button was clicked, so unchanged stores
    // prove that Escape dropped both edits.
    ExpectUnchanged();
}

TEST_F(OutputSettingsTest, OkStoresTheValuesAndEmptiesThePrefixFromTheProject) {
    INT_PTR r = Run({win32::ActSetText(34101, "12"), win32::ActSetText(34102, "4"), win32::ActSetText(34104, "16"),
                     win32::ActSetText(34106, "75.5"), win32::ActSetText(34109, "6"), win32::ActSetText(34113, "200"),
                     win32::ActClick(1420), win32::ActClick(1426), win32::ActEnter()});
    EXPECT_EQ(r, IDOK);
    EXPECT_EQ(info.GetFontSize1(1), 12);
    EXPECT_EQ(info.GetFontSize1(0), 8);  // element 0 is not the dialog's
    EXPECT_EQ(info.GetFontSize2(1), 4);
    EXPECT_EQ(info.GetFontSize3(1), 16);
    EXPECT_EQ(info.GetReportScale(), 75.5f);
    EXPECT_EQ(info.GetReportValue4(), 6);    // control 34109
    EXPECT_EQ(info.GetReportValue5(), 200);  // control 34113
    // Control 34110 was not edited, so its 15 makes the round trip. With 34109 above it guards the
    // crossed order of values 3 and 4.
    EXPECT_EQ(info.GetReportValue3(), 15);
    EXPECT_EQ(krg_GetGebruikVanBladPrefixUitXmlOfProject(), 1);  // first button, index 0 + 1
    // Button 1426 is the third from 1424 and is stored as its plain index 2, without the offset of
    // one that the prefix source has.
    EXPECT_EQ(krg_GetPaginaNummeringInstelling(), 2);
    EXPECT_STREQ(info.GetPagePrefix(), "");
    EXPECT_EQ(info.writes, 1);
}

TEST_F(OutputSettingsTest, APrefixFromTheXmlDocumentKeepsThePagePrefix) {
    EXPECT_EQ(Run({win32::ActEnter()}), IDOK);
    EXPECT_EQ(krg_GetGebruikVanBladPrefixUitXmlOfProject(), 2);
    EXPECT_STREQ(info.GetPagePrefix(), "P-");
    // Confirming writes the settings once even when no control was edited.
    EXPECT_EQ(info.writes, 1);
}

// Each case lies just past one limit, such as 17 above 16 or 4 below 5. The scale is compared as a
// real number: 29.9 is refused, though rounding would make it 30.
TEST_F(OutputSettingsTest, AValueOutsideItsRangeKeepsTheDialogOpen) {
    struct Case {
        int id;
        const char* text;
        const char* message;
    } cases[] = {
        {34101, "17", "Geef een geheel getal tussen 4 en 16 op."},
        {34104, "3", "Geef een geheel getal tussen 4 en 16 op."},
        {34106, "29.9", "Geef een getal tussen 30 en 200 op."},
        {34112, "251", "Geef een geheel getal tussen 50 en 250 op."},
        {34111, "4", "Geef een geheel getal tussen 5 en 50 op."},
    };
    for (const Case& c : cases) {
        // Without this, Boxes()[0] would still be the message of the previous case.
        win32::ClearRecordedMessageBoxes();
        // Has to be probed between Enter and Escape, since after Run the dialog has ended in
        // either case.
        bool openAfterOk = false;
        INT_PTR r = Run({win32::ActSetText(c.id, c.text), win32::ActEnter(),
                         win32::ActCall([&](HWND d) { openAfterOk = !win32::IsDialogEnded(d); }), win32::ActEscape()});
        EXPECT_TRUE(openAfterOk) << c.text;
        EXPECT_EQ(r, IDCANCEL) << c.text;
        ASSERT_FALSE(Boxes().empty()) << c.text;
        EXPECT_EQ(Boxes()[0].text, c.message);
        ExpectUnchanged();
    }
}

TEST_F(OutputSettingsTest, FamilyTwentyOneHidesTheScaleWhichKeepsItsValue) {
    info.m_nProductFamily = 21;
    info.SetReportScale(0.0f);  // outside 30 to 200, yet not asked
    // Both start as true, so a lambda that never ran would fail the test instead of passing it.
    bool labelVisible = true, scaleVisible = true;
    INT_PTR r = Run({win32::ActCall([&](HWND d) {
                         labelVisible = IsWindowVisible(GetDlgItem(d, 34105));
                         scaleVisible = IsWindowVisible(GetDlgItem(d, 34106));
                     }),
                     win32::ActEnter()});
    EXPECT_EQ(r, IDOK);
    EXPECT_FALSE(labelVisible);
    EXPECT_FALSE(scaleVisible);
    EXPECT_EQ(info.GetReportScale(), 0.0f);
}

TEST_F(OutputSettingsTest, AStoredPrefixSourceOfZeroShowsTheFirstButton) {
    krg_SetGebruikVanBladPrefixUitXmlOfProject(0);
    int first = 0;
    Run({win32::ActCall([&](HWND d) { first = krtest::Checked(d, 1420); }), win32::ActEscape()});
    EXPECT_EQ(first, 1);  // 0 - 1 clamped at 0
    // The clamp affects only the display: cancelling leaves the stored 0 and does not turn it into
    // 1, the value of the first button.
    EXPECT_EQ(krg_GetGebruikVanBladPrefixUitXmlOfProject(), 0);
}

}  // namespace
