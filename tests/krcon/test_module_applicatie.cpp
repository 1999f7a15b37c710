// The library's application object: made at load with its dialog slots empty, the in-house
// libraries signed on in their fixed order, the exit that lets go of the host's objects, and the
// unload that signs them off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CQnApplicationInfo.h"
#include "KrConApp.h"
#include "KrConDllApp.h"
#include "KrConTabellen.h"
#include "KrGlobalArray.h"
#include "QnLibServices.h"
#include "CombinatieLijst.h"
#include "krtest.h"
#include "plat_krlib_gebruiker.h"
#include "plat_krprf.h"
#include "plat_win32.h"

namespace {

using ApplicatieTest = krtest::Test;

// The global combination list as the library left it at load, seen before the first test runs
// (the tests of this program share one process, and a calculation fills the list).
struct LijstBijLaden : ::testing::Environment {
    static inline int count = -1, limit = -1;
    void SetUp() override {
        count = GetGlobaleCombinatieLijst()->count;
        limit = GetGlobaleCombinatieLijst()->limit;
    }
};
[[maybe_unused]] ::testing::Environment* const kLijstBijLaden = ::testing::AddGlobalTestEnvironment(new LijstBijLaden);

std::vector<std::string> Aanmeldingen() {
    std::vector<std::string> r;
    const std::string& t = win32::DebugOutput();
    const std::string kop = "KRAPP_Init_of_Exit signing ON  : KRCONDLL ";
    for (size_t i = t.find(kop); i != std::string::npos; i = t.find(kop, i + 1)) {
        const size_t begin = i + kop.size(), eind = t.find('\n', begin);
        r.push_back(t.substr(begin, eind - begin));
    }
    return r;
}

TEST_F(ApplicatieTest, MadeAtLoadWithEmptySlots) {
    RUzConDllApp* app = KrCon_DllApp();
    ASSERT_NE(app, nullptr);
    for (int i = 0; i < AANTAL_DIALOOG_SLOTS; ++i) EXPECT_EQ(KrCon_DialoogSlot(i), nullptr) << i;
    // Right after load the global combination list is empty with its limit of 999.
    EXPECT_EQ(LijstBijLaden::count, 0);
    EXPECT_EQ(LijstBijLaden::limit, 999);
}

TEST_F(ApplicatieTest, HooksSignOnInTheirOrderAndOffSilently) {
    DebugPrint_SetSwitch(1);  // the trace is on
    win32::ClearDebugOutput();
    KrConDll_Init_of_Exit(1);
    // Kernel, dialog utilities, general services and profile library (no trace), file services,
    // geometry, framework, file services again, concrete interface; the masonry and steel
    // libraries follow and write through the trace of their own shared library.
    EXPECT_EQ(Aanmeldingen(),
              (std::vector<std::string>{"KRREK", "KRKDOLIB", "KRIO", "KRUTL", "QNMFC", "KRIO", "KRBET_UI"}));
    win32::ClearDebugOutput();
    KrConDll_Init_of_Exit(0);
    EXPECT_TRUE(Aanmeldingen().empty());
    DebugPrint_SetSwitch(0);
}

TEST_F(ApplicatieTest, ExitLetsGoOfTheHostsObjectsAndUnloadSignsOff) {
    CQnApplicationInfo info;
    info.m_strAppTitle = "Tessel";
    char teken[160] = {};
    ASSERT_EQ(KrCon_InitApp(TextLib(), &info, teken), 1);
    EXPECT_EQ(KrCon_AppInfo(), &info);
    EXPECT_EQ(QnGetAppInfo(), &info);
    EXPECT_STREQ(KrCon_DllApp()->m_pszAppName, "Tessel");
    // A separate object runs the same exit and destruction as the library's own at unload.
    DebugPrint_SetSwitch(1);
    {
        RUzConDllApp app;
        win32::ClearDebugOutput();
        app.ExitInstance();
        EXPECT_EQ(app.m_bExiting, 1);
        EXPECT_EQ(KrCon_AppInfo(), nullptr);
        EXPECT_EQ(KrCon_TekenInstellingen(), nullptr);
        EXPECT_EQ(QnGetAppInfo(), nullptr);
    }
    EXPECT_TRUE(Aanmeldingen().empty());  // signing off writes nothing
    DebugPrint_SetSwitch(0);
    KrConApp_ResetVoorTests();
    krprf::ResetForTests();  // the exit closed the profile database: the tests after it open it again
}

TEST_F(ApplicatieTest, ThemeGoesToTheApplicationObject) {
    KRCONDLL_SetBcgStyle(TextLib(), 5);
    EXPECT_EQ(KrCon_DllApp()->GetVisualTheme(), static_cast<BCGP_VISUAL_THEME>(5));
    KrConApp_ResetVoorTests();
}

TEST_F(ApplicatieTest, BottomFlangeMenuTakesItsTextFromList20704) {
    KrConMenu menu;
    ASSERT_EQ(Onderflens_MenuCallback(nullptr, 1, 3, &menu), 1);
    ASSERT_EQ(menu.items.size(), 2u);
    EXPECT_EQ(menu.items[0].first, 10001);
    EXPECT_FALSE(menu.items[0].second.empty());  // text 5 of the list is there
}

// The release check runs only above user level 3: at level 1 it answers -1.
TEST_F(ApplicatieTest, VersionCheckAnswersMinusOneForUserLevelOne) {
    ASSERT_EQ(KRLIB_GetQNUserLevel(), 1);
    EXPECT_EQ(KrCon_CheckDllEnLib(nullptr), -1);
}

}  // namespace
