// The warning dialog, headless: it opens by itself with a new warning, lists every warning,
// shows the full text of the selected one, closes with OK or Enter and opens again.
#include <gtest/gtest.h>

#include <string>

#include "KrConHost.h"
#include "WarningDlg.h"
#include "WarningList.h"
#include "krtest.h"

namespace {

// Groups and details are compared by pointer: one static string each.
const char kGroep[] = "TEST_WAARSCHUWINGEN";
const char kDetail[] = "TEST_WAARSCHUWING_DETAIL";
const char kOnbekend[] = "TEST_ONBEKEND";

class WarningDlgTest : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        WarningList_Reset();
        WarningDlg_Reset();
        win32::SetModuleResource(KRLIB_GetTxtLib(), "QN-TEKST", kGroep,
                                 std::string("Staaf in druk\nKnoop verschuift\nDerde regel\n"));
        win32::SetModuleResource(KRLIB_GetTxtLib(), "QN-TEKST", kDetail,
                                 std::string("Staaf %s in geval %s.\nControleer %s."));
        host = win32::CreateHeadlessWindow("Host", "host");
        KrCon_SetHostWindow(host);
    }
    void TearDown() override {
        WarningDlg_Reset();
        WarningList_Reset();
        KrCon_SetHostWindow(nullptr);
        krtest::Test::TearDown();
    }
    int Add(int nummer, std::vector<const char*> args) {
        return WarningList_Add(nullptr, kGroep, nummer, kDetail, static_cast<int>(args.size()), args.data());
    }
    static std::string Text() {
        char buf[1100] = {};
        GetWindowTextA(GetDlgItem(WarningDlg_Object()->m_hWnd, kWarningDlgTekst), buf, sizeof buf);
        return buf;
    }
    HWND host = nullptr;
};

TEST_F(WarningDlgTest, TheFirstWarningOpensTheDialogOnTopOfTheHost) {
    EXPECT_EQ(WarningDlg_Object(), nullptr);
    EXPECT_EQ(Add(0, {"S1", "BG1", "het staaftype"}), 0);
    CWarningDlg* dlg = WarningDlg_Object();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->Owner(), host);
    EXPECT_EQ(GetParent(dlg->m_hWnd), host);
    EXPECT_TRUE(dlg->Bovenop());
    EXPECT_EQ(win32::WindowsInZOrder().front(), dlg->m_hWnd);
    EXPECT_FALSE(dlg->Geminimaliseerd());
    EXPECT_EQ(dlg->HorizontaleBreedte(), 800);
    // its controls and its definition
    for (int id : {kWarningDlgLijst, kWarningDlgTekst, IDOK}) EXPECT_NE(GetDlgItem(dlg->m_hWnd, id), nullptr) << id;
    EXPECT_EQ(WarningDlg_Definitie().sjabloon, 13200);
    EXPECT_EQ(WarningDlg_Definitie().modeless, 1);
    EXPECT_EQ(WarningDlg_Definitie().instance, KRLIB_GetTxtLib());
    // the line from the text group, selected, and its full text with CR LF line ends
    ASSERT_EQ(dlg->Regels().size(), 1u);
    EXPECT_STREQ(dlg->Regels()[0], "Staaf in druk");
    EXPECT_EQ(dlg->Selectie(), 0);
    EXPECT_EQ(Text(), "Staaf S1 in geval BG1.\r\nControleer het staaftype.");
    // a second warning is appended; the selection stays
    EXPECT_EQ(Add(1, {"K2", "C1", "de opleggingen"}), 1);
    EXPECT_EQ(WarningDlg_Object(), dlg);
    ASSERT_EQ(dlg->Regels().size(), 2u);
    EXPECT_STREQ(dlg->Regels()[1], "Knoop verschuift");
    EXPECT_EQ(dlg->Selectie(), 0);
    EXPECT_EQ(Text(), "Staaf S1 in geval BG1.\r\nControleer het staaftype.");
}

TEST_F(WarningDlgTest, TheSameWarningIsListedOnce) {
    EXPECT_EQ(Add(0, {"S1", "bg1", "x"}), 0);
    EXPECT_EQ(Add(1, {"S1", "bg1", "x"}), 1);   // another number: another warning
    EXPECT_EQ(Add(0, {"s1", "BG1", "X"}), 0);   // arguments differing only in case
    EXPECT_EQ(Add(0, {"S1", "bg1"}), 2);        // another argument count
    EXPECT_EQ(WarningList_Count(), 3);
    EXPECT_EQ(WarningDlg_Object()->Regels().size(), 3u);
    // more than six arguments: six are kept, and the warning is added again each time
    std::vector<const char*> zeven = {"a", "b", "c", "d", "e", "f", "g"};
    EXPECT_EQ(Add(2, zeven), 3);
    EXPECT_EQ(Add(2, zeven), 4);
    EXPECT_EQ(WarningList_Entry(3)->nArgumenten, 6);
    EXPECT_EQ(WarningDlg_Object()->Regels().size(), 5u);
    // warnings given as texts: an empty detail takes the text; equal ones are listed once
    WarningList_AddText(nullptr, "Tekstwaarschuwing", "");
    WarningList_AddText(nullptr, "Tekstwaarschuwing", "Tekstwaarschuwing");
    EXPECT_EQ(WarningList_Count(), 6);
    EXPECT_STREQ(WarningDlg_Object()->Regels()[5], "Tekstwaarschuwing");
    WarningDlg_Select(5);
    EXPECT_EQ(Text(), "Tekstwaarschuwing");
}

TEST_F(WarningDlgTest, OkAndEnterCloseTheDialogAndTheNextWarningOpensItWithTheWholeList) {
    Add(0, {"S1", "BG1", "a"});
    Add(1, {"K2", "BG1", "b"});
    // OK destroys the dialog
    HWND eerste = WarningDlg_Object()->m_hWnd;
    SendMessageA(eerste, WM_COMMAND, IDOK, reinterpret_cast<LPARAM>(GetDlgItem(eerste, IDOK)));
    EXPECT_EQ(WarningDlg_Object(), nullptr);
    EXPECT_FALSE(IsWindow(eerste));
    // an equal warning opens nothing; a new one opens the dialog with all three listed, the
    // first selected
    EXPECT_EQ(Add(0, {"S1", "BG1", "a"}), 0);
    EXPECT_EQ(WarningDlg_Object(), nullptr);
    Add(2, {"S3", "BG2", "c"});
    CWarningDlg* dlg = WarningDlg_Object();
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(dlg->Regels().size(), 3u);
    EXPECT_STREQ(dlg->Regels()[2], "Derde regel");
    EXPECT_EQ(dlg->Selectie(), 0);
    EXPECT_EQ(Text(), "Staaf S1 in geval BG1.\r\nControleer a.");
    // Enter closes it too; an equal warning given as text opens it again
    dlg->OnEnterKey();
    EXPECT_EQ(WarningDlg_Object(), nullptr);
    WarningList_AddText(nullptr, "Los", "");
    ASSERT_NE(WarningDlg_Object(), nullptr);
    WarningDlg_Object()->OnEnterKey();
    WarningList_AddText(nullptr, "Los", "");
    ASSERT_NE(WarningDlg_Object(), nullptr);
    EXPECT_EQ(WarningDlg_Object()->Regels().size(), 4u);
    // opening an open dialog brings it to the top
    HWND ander = win32::CreateHeadlessWindow("Ander", "");
    EXPECT_EQ(win32::WindowsInZOrder().front(), ander);
    WarningDlg_Open(nullptr);
    EXPECT_EQ(win32::WindowsInZOrder().front(), WarningDlg_Object()->m_hWnd);
}

TEST_F(WarningDlgTest, SelectingALineShowsItsFullText) {
    Add(0, {"S1", "BG1", "a"});
    Add(1, {"K2", "C3", "b"});
    WarningDlg_Select(1);
    EXPECT_EQ(WarningDlg_Object()->Selectie(), 1);
    EXPECT_EQ(Text(), "Staaf K2 in geval C3.\r\nControleer b.");
    // the user's choice in the list reaches the dialog as a selection change
    WarningDlg_Object()->KiesRegel(0);
    EXPECT_EQ(Text(), "Staaf S1 in geval BG1.\r\nControleer a.");
    WarningDlg_Object()->KiesRegel(-1);
    EXPECT_EQ(Text(), "");
    WarningDlg_Select(-1);  // no index: nothing changes
    EXPECT_EQ(Text(), "");
    // a detail text that is missing leaves the full text as it was
    WarningDlg_Select(0);
    const char* args[1] = {"x"};
    WarningList_Add(nullptr, kGroep, 7, kOnbekend, 1, args);
    WarningDlg_Select(2);
    EXPECT_EQ(Text(), "Staaf S1 in geval BG1.\r\nControleer a.");
    EXPECT_STREQ(WarningDlg_Object()->Regels()[2], "");  // no such line in the group
    // without entries the text is emptied
    WarningList_Reset();
    WarningDlg_Select(0);
    EXPECT_EQ(Text(), "");
    // a closed dialog selects nothing
    WarningDlg_Reset();
    WarningDlg_Select(0);
    EXPECT_EQ(WarningDlg_Object(), nullptr);
}

TEST_F(WarningDlgTest, InAnAutomaticTestRunTheDialogOpensMinimised) {
    KRLIB_SetQuarnTestAuto(1);
    Add(0, {"S1", "BG1", "a"});
    ASSERT_NE(WarningDlg_Object(), nullptr);
    EXPECT_TRUE(WarningDlg_Object()->Geminimaliseerd());
    EXPECT_TRUE(Boxes().empty());
    KRLIB_SetQuarnTestAuto(0);
}

TEST_F(WarningDlgTest, TheDialogStandsAtTheOwnersRightEdgeAndVerticalMiddle) {
    MoveWindow(host, 100, 50, 801, 601, FALSE);  // right edge 901, middle (50 + 651) / 2 = 350
    Add(0, {"S1", "BG1", "a"});
    ASSERT_NE(WarningDlg_Object(), nullptr);
    RECT r{};
    GetWindowRect(WarningDlg_Object()->m_hWnd, &r);
    EXPECT_EQ(r.right, 901);
    EXPECT_EQ(r.right - r.left, kWarningDlgCx);  // its size is kept
    EXPECT_EQ(r.top, 350 - kWarningDlgCy / 2);
    EXPECT_EQ(r.bottom - r.top, kWarningDlgCy);
}

TEST_F(WarningDlgTest, TheListStopsAt9999Warnings) {
    std::vector<std::string> namen;
    for (int i = 0; i < 9999; ++i) {
        const std::string n = std::to_string(i);
        const char* a[1] = {n.c_str()};
        ASSERT_EQ(WarningList_Add(nullptr, kGroep, 0, kDetail, 1, a), i);
    }
    EXPECT_EQ(WarningDlg_Object()->Regels().size(), 9999u);
    EXPECT_TRUE(Boxes().empty());
    const char* a[1] = {"nog een"};
    EXPECT_EQ(WarningList_Add(nullptr, kGroep, 0, kDetail, 1, a), -1);  // the list cannot grow
    EXPECT_EQ(WarningList_Count(), 9999);
    EXPECT_EQ(Boxes().size(), 1u);  // the out-of-memory stop
    EXPECT_TRUE(IsProcAborted());
    WarningList_AddText(nullptr, "tekst", "");
    EXPECT_EQ(WarningList_Count(), 9999);
    // an equal warning is still found
    const char* b[1] = {"17"};
    EXPECT_EQ(WarningList_Add(nullptr, kGroep, 0, kDetail, 1, b), 17);
}

}  // namespace
