// The tab dialog host: pages made from their templates, a page that refuses the switch, OK that
// runs the page checks, Cancel that reads nothing, and a modal loop that ends by itself.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "DecimaalTeken.h"
#include "VarDlg.h"
#include "krdialog.h"
#include "krtest.h"

namespace {

using namespace win32;

constexpr int kHost = 800, kPage1 = 801, kPage2 = 802;
constexpr int kTab = 810, kHostEdit = 811, kBreedte = 820, kAantal = 830;

// These are globals so that the callbacks in the definition, lambdas without captures, can reach
// them. SetUp puts them back for each test.
int gInits = 0;
int gDestroys = 0;
HWND gAfterCreate = nullptr;

// Starts from a zeroed binding, so fields not named here are 0. The variable is passed as void*,
// so nothing checks that it fits the type: VARDLG_DOUBLE goes with a double and VARDLG_INT with an
// int32_t. A name longer than its field is cut off by snprintf.
QnVarBinding Bind(int type, const char* format, float min, float max, int id, void* var, const char* name) {
    QnVarBinding b{};
    b.type = type;
    b.kind = VARDLG_EDIT;
    b.format = format;
    b.minimum = min;
    b.maximum = max;
    b.id = id;
    b.reserved = -1;
    b.flags = VARDLG_EIGEN_NAAM;
    std::snprintf(b.name, sizeof b.name, "%s", name);
    b.variable = var;
    b.parameter = 20;
    b.factor = 1.0;
    return b;
}

// Builds a host with one edit of its own and a tab control with two pages. The definition points
// to the arrays and variables of this fixture, which must therefore outlive the dialogs made in a
// test. Each test starts with 1, 20 and 3.
class VarDlgTabs : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        DecimalSeparator_Reset();
        VarDlg_ResetState();
        gInits = gDestroys = 0;
        gAfterCreate = nullptr;
        RegisterDialogTemplate(MAKEINTRESOURCE(kHost),
                               krtest::Template({krtest::Edit(kHostEdit, 320, 10), krtest::Tab(kTab, 5, 5, 300, 200)}));
        RegisterDialogTemplate(MAKEINTRESOURCE(kPage1), krtest::Template({krtest::Edit(kBreedte)}, false, true));
        RegisterDialogTemplate(MAKEINTRESOURCE(kPage2), krtest::Template({krtest::Edit(kAantal)}, false, true));
        // One caption per line; their number must match captionCount below.
        SetModuleResource(TextLib(), "QN-TEKST", "VARDLG_TEST_TABS", "Algemeen\nBelasting\n");
        // Minimum and maximum are both 0, which sets no limit: a later test enters 2,5 here and OK
        // accepts it.
        bindings[0] = Bind(VARDLG_DOUBLE, "%.2f", 0, 0, kHostEdit, &hostValue, "Host");
        bindings[1] = Bind(VARDLG_DOUBLE, "%.3lf", 1, 100, kBreedte, &breedte, "Breedte");
        bindings[2] = Bind(VARDLG_INT, "%d", 1, 50, kAantal, &aantal, "Aantal");
        // The definition gets no number of bindings. The entry with id -1 ends the list, so it
        // must stay last.
        bindings[3] = QnVarBinding{};
        bindings[3].id = -1;
        for (QnVarPageDef& p : pages) p = QnVarPageDef{};
        pages[0].templ = MAKEINTRESOURCE(kPage1);
        pages[1].templ = MAKEINTRESOURCE(kPage2);
        pages[0].init = [](HWND, WPARAM, LPARAM) { ++gInits; };
        pages[0].destroy = [](HWND) { ++gDestroys; };
        def = QnVarTabDef{};
        def.hostTemplate = kHost;
        def.tabId = kTab;
        def.instance = TextLib();
        def.pageCount = 2;
        def.captionCount = 2;
        def.captionList = "VARDLG_TEST_TABS";
        def.pages = pages;
        def.bindings = bindings;
        def.afterCreate = [](HWND host) { gAfterCreate = host; };
    }
    void TearDown() override {
        VarDlg_ResetState();
        krtest::Test::TearDown();
    }

    double hostValue = 1;
    double breedte = 20;
    int32_t aantal = 3;
    QnVarBinding bindings[4];
    QnVarPageDef pages[2];
    QnVarTabDef def{};
};

TEST_F(VarDlgTabs, APageThatRefusesTheSwitchKeepsTheFirstTab) {
    CQnvarDialog dlg(&def, kHost, nullptr, FALSE, FALSE);
    int tabDuringScript = -1;
    bool focusOnBreedte = false;
    std::string caption;
    // The script types 500, outside 1 to 100, and then asks for the second tab. The page refuses,
    // so tab 0 stays selected and the focus returns to the faulty edit. Typing 50 afterwards lets
    // the closing OK succeed.
    INT_PTR r = krtest::RunModal(dlg, {ActCall([&](HWND h) {
                                           caption = std::to_string(SendMessageA(FindDescendant(h, kTab), TCM_GETITEMCOUNT, 0, 0));
                                       }),
                                       ActType(kBreedte, "500"), ActSelectTab(kTab, 1), ActCall([&](HWND h) {
                                           tabDuringScript = krtest::Selection(h, kTab);
                                           focusOnBreedte = krtest::HasFocus(h, kBreedte);
                                       }),
                                       ActType(kBreedte, "50")});
    EXPECT_EQ(r, IDOK);  // the script ran out: the default button
    EXPECT_EQ(caption, "2");
    EXPECT_EQ(tabDuringScript, 0);
    EXPECT_TRUE(focusOnBreedte);
    ASSERT_EQ(Boxes().size(), 1u);
    // The limits are printed with the format of the binding, "%.3lf", hence 1.000 and 100.000.
    EXPECT_EQ(Boxes()[0].text, "De waarde van Breedte moet liggen tussen 1.000 en 100.000.");
    EXPECT_DOUBLE_EQ(breedte, 50);
    EXPECT_NE(gAfterCreate, nullptr);
    // The refused switch neither destroys nor rebuilds the page: it is made once and removed once,
    // when the dialog ends.
    EXPECT_EQ(gInits, 1);
    EXPECT_EQ(gDestroys, 1);
    EXPECT_EQ(def.host, &dlg);
}

TEST_F(VarDlgTabs, APageWithAMessageLineShowsNoRangeMessageBoxes) {
    // A page with a message line turns the range message boxes off for as long as it is shown. The
    // check itself still runs: 500 keeps the tab at 0 and the focus on the edit, but without a
    // box.
    pages[0].messageLineId = 14113;
    CQnvarDialog dlg(&def, kHost, nullptr, FALSE, FALSE);
    bool switchDuringPage = true;
    int tab = -1;
    bool focus = false;
    INT_PTR r = krtest::RunModal(dlg, {ActCall([&](HWND) { switchDuringPage = VarDlg_GetRangeMessages(); }),
                                       ActType(kBreedte, "500"), ActSelectTab(kTab, 1), ActCall([&](HWND h) {
                                           tab = krtest::Selection(h, kTab);
                                           focus = krtest::HasFocus(h, kBreedte);
                                       }),
                                       ActType(kBreedte, "5")});
    EXPECT_EQ(r, IDOK);
    EXPECT_FALSE(switchDuringPage);
    EXPECT_EQ(tab, 0);
    EXPECT_TRUE(focus);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(VarDlg_GetRangeMessages());  // restored when the page went
}

TEST_F(VarDlgTabs, SwitchingPagesCreatesThePageAgainAndReadsTheOldOne) {
    CQnvarDialog dlg(&def, kHost, nullptr, FALSE, FALSE);
    std::string shownAantal;
    // Leaving a page reads its edits into the variables, and showing a page fills them again from
    // there. The sequence is page 1, 2, 1 and 2, so 42,5 and 7 are both transferred by switches.
    INT_PTR r = krtest::RunModal(dlg, {ActType(kBreedte, "42,5"), ActSelectTab(kTab, 1), ActCall([&](HWND h) {
                                           shownAantal = krtest::Text(h, kAantal);
                                       }),
                                       ActType(kAantal, "7"), ActSelectTab(kTab, 0), ActSelectTab(kTab, 1)});
    EXPECT_EQ(r, IDOK);
    EXPECT_EQ(shownAantal, "3");
    EXPECT_DOUBLE_EQ(breedte, 42.5);  // a comma is read as the decimal point
    EXPECT_EQ(aantal, 7);
    EXPECT_EQ(gInits, 2);  // page 1 shown twice
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(VarDlgTabs, OkRunsThePageChecksAndCancelReadsNothing) {
    {
        CQnvarDialog dlg(&def, kHost, nullptr, FALSE, FALSE);
        bool stillOpen = false;
        // 0 lies below the minimum of 1, so the first Enter gives one message and leaves the
        // dialog open. The second Enter, with 5, ends it.
        INT_PTR r = krtest::RunModal(dlg, {ActType(kBreedte, "0"), ActEnter(),
                                           ActCall([&](HWND h) { stillOpen = !IsDialogEnded(h); }),
                                           ActType(kBreedte, "5"), ActEnter()});
        EXPECT_EQ(r, IDOK);
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(Boxes().size(), 1u);
        EXPECT_DOUBLE_EQ(breedte, 5);
    }
    {
        CQnvarDialog dlg(&def, kHost, nullptr, FALSE, FALSE);
        // The order matters: typing in the host edit moves the focus out of the page edit, which
        // transfers the 30 at once. The 9 still has the focus when Escape comes, so hostValue
        // stays 1.
        INT_PTR r = krtest::RunModal(dlg, {ActType(kBreedte, "30"), ActType(kHostEdit, "9"), ActEscape()});
        EXPECT_EQ(r, IDCANCEL);
        EXPECT_DOUBLE_EQ(breedte, 30);  // leaving the page edit for the host edit transferred it
        EXPECT_DOUBLE_EQ(hostValue, 1);  // Escape reads nothing
    }
}

TEST_F(VarDlgTabs, CancelLeavesTheVariablesAsTheyWere) {
    CQnvarDialog dlg(&def, kHost, nullptr, FALSE, FALSE);
    // Here the focus does not leave the edit before Escape, unlike in the preceding test, so the
    // 30 is not transferred and breedte stays 20.
    INT_PTR r = krtest::RunModal(dlg, {ActType(kBreedte, "30"), ActEscape()});
    EXPECT_EQ(r, IDCANCEL);
    EXPECT_DOUBLE_EQ(breedte, 20);
    EXPECT_EQ(def.closing, 1);
}

TEST_F(VarDlgTabs, AnInvalidDialogWhoseScriptRunsOutStillEnds) {
    CQnvarDialog dlg(&def, kHost, nullptr, FALSE, FALSE);
    // 1000 exceeds the maximum of 100. When the script has no more actions, OK is tried first; a
    // refusal must lead to Cancel, as the modal loop would otherwise keep waiting for input.
    INT_PTR r = krtest::RunModal(dlg, {ActType(kBreedte, "1000")});
    EXPECT_EQ(r, IDCANCEL);  // OK refused, then Cancel
    EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(VarDlgTabs, TooFewCaptionsLeaveTheDialogWithoutPages) {
    // One caption for two pages. The dialog then shows no tabs at all, but its own edit still
    // works and is read by OK.
    def.captionCount = 1;
    SetModuleResource(TextLib(), "QN-TEKST", "VARDLG_TEST_TABS", "Algemeen\n");
    CQnvarDialog dlg(&def, kHost, nullptr, FALSE, FALSE);
    int pagesShown = -1;
    INT_PTR r = krtest::RunModal(dlg, {ActCall([&](HWND h) {
                                           pagesShown = static_cast<int>(SendMessageA(FindDescendant(h, kTab), TCM_GETITEMCOUNT, 0, 0));
                                       }),
                                       ActType(kHostEdit, "2,5")});
    EXPECT_EQ(r, IDOK);
    EXPECT_EQ(pagesShown, 0);
    EXPECT_DOUBLE_EQ(hostValue, 2.5);
}

TEST_F(VarDlgTabs, AModelessDialogIsNotClosedByEnterOrEscape) {
    def.modeless = 1;
    CQnvarDialog dlg(&def, kHost, nullptr, FALSE, FALSE);
    ASSERT_TRUE(dlg.Create(kHost, nullptr));
    // The handle is kept apart from the dialog object, so that IsWindow can still be asked about
    // it after the window is gone.
    HWND h = dlg.m_hWnd;
    PlayAction(h, ActEnter());
    PlayAction(h, ActEscape());
    EXPECT_TRUE(IsWindow(h));
    PlayAction(h, ActType(kBreedte, "12"));
    // Closing takes the same route as OK for the data: the 12 lies within 1 to 100, so it is read
    // and the window may go.
    PlayAction(h, ActClose());  // validates, then destroys
    EXPECT_FALSE(IsWindow(h));
    EXPECT_DOUBLE_EQ(breedte, 12);
}

int gCommands = 0;
// Destroys the dialog from within its own command handler, without ending it with a result first.
int DestroyingCommand(HWND dialog, int id, HWND, int, int*) {
    ++gCommands;
    if (id == 2000) DestroyDialogWindow(dialog);
    return 1;
}

TEST_F(VarDlgTabs, CallbackDialogAndDialogEnding) {
    // The fixture does not reset this counter, so the test does it itself.
    gCommands = 0;
    RegisterDialogTemplate(MAKEINTRESOURCE(900), krtest::Template({krtest::Button(2000, "Sluit")}));
    CQnWin32Dialog dlg(900, nullptr, nullptr, DestroyingCommand, nullptr, nullptr);
    // The modal loop must notice that its window has disappeared and return; with no result set,
    // that counts as IDCANCEL.
    INT_PTR r = krtest::RunModal(dlg, {ActClick(2000)});
    EXPECT_EQ(gCommands, 1);
    EXPECT_EQ(r, IDCANCEL);  // destroyed without an end
    // A window of the platform's dialog functions ends with the platform call.
    HWND plain = CreateDialogFromTemplate(MAKEINTRESOURCE(900), nullptr, nullptr, 0);
    EXPECT_EQ(EndDialogEx(plain, 5), TRUE);
    EXPECT_TRUE(IsDialogEnded(plain));
}

}  // namespace
