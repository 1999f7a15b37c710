// What the built-in self-test asks of the general services: the unit-test flag, the overwrite
// mode, the abort dialog, the shell's open verb, and the user, program and family names.
#include <cstdio>
#include <filesystem>
#include <string>

#include "krtest.h"
#include "krtest_home.h"
#include "plat_krlib_shell.h"

namespace {

class KrlibZelftest : public krtest::Test {
protected:
    krtest::TempHome home_;
};

TEST_F(KrlibZelftest, FlagsAndAbortDialogStartOffAndReset) {
    EXPECT_EQ(KRLIB_GetQuarnTestUnit(), 0);
    KRLIB_SetQuarnTestUnit(5);
    // The 5 is reduced to a flag and reads back as 1.
    EXPECT_EQ(KRLIB_GetQuarnTestUnit(), 1);
    // The returned pointer leads to the library's own record, so this write shows in the overwrite
    // mode without a setter.
    KRLIB_GetQuarnTestPars()->rec.nOverwrite = -1;
    EXPECT_EQ(KRLIB_GetQuarnTestOverwriteMode(), -1);
    EXPECT_FALSE(krlib::AbortDialog().shown);
    EXPECT_TRUE(InstallAbortDlgProc(nullptr, nullptr, "Unit Testing", "This can take some minutes"));
    EXPECT_TRUE(krlib::AbortDialog().shown);
    EXPECT_EQ(krlib::AbortDialog().text, "This can take some minutes");
    DeInstallAbortDlgProc();
    EXPECT_FALSE(krlib::AbortDialog().shown);
    // Puts the dialog up again after the removal above, so that the reset has something to clear.
    InstallAbortDlgProc(nullptr, nullptr, "x", "y");
    krlib::ResetForTests();
    EXPECT_EQ(KRLIB_GetQuarnTestUnit(), 0);
    EXPECT_EQ(KRLIB_GetQuarnTestOverwriteMode(), 0);
    EXPECT_FALSE(krlib::AbortDialog().shown);
}

TEST_F(KrlibZelftest, ShellOpenStartsNothingAndFailsForAMissingFile) {
    const std::string bestand = home_.Root() + "/verslag.htm";
    krtest::WriteTextFile(bestand, "<html>");
    EXPECT_GT(reinterpret_cast<intptr_t>(ShellExecuteA(nullptr, "open", bestand.c_str(), nullptr, nullptr, 1)), 32);
    // Clears the error first, so that the 2 read below must come from this call. Results above 32
    // mean success; 2 is file not found.
    SetLastError(0);
    EXPECT_EQ(reinterpret_cast<intptr_t>(ShellExecuteA(nullptr, "open", (bestand + "x").c_str(), nullptr, nullptr, 1)), 2);
    EXPECT_EQ(GetLastError(), 2u);
    // The failed request is recorded too; the count is asserted before entry 0 is read.
    ASSERT_EQ(krlib::ShellRequests().size(), 2u);
    EXPECT_EQ(krlib::ShellRequests()[0].second, bestand);
}

TEST_F(KrlibZelftest, UserProgramAndFamilyNames) {
    const std::string bron = home_.Root() + "/src";
    std::filesystem::create_directories(bron);
    krlib::SetQNUserSourceBaseDir(bron);
    char buf[260];
    EXPECT_TRUE(KRLIB_GetUser_SrcBaseDir("jan", buf, sizeof buf));
    EXPECT_EQ(std::string(buf), bron + "/");
    // This directory was not created, and a base directory that does not exist gives FALSE. The
    // existing one came back with a slash added.
    krlib::SetQNUserSourceBaseDir(home_.Root() + "/weg");
    EXPECT_FALSE(KRLIB_GetUser_SrcBaseDir("jan", buf, sizeof buf));
    EXPECT_STREQ(KRLIB_GetAppName(0), "test_platform");  // the running program
    krlib::SetAppName("Tessel");
    EXPECT_STREQ(KRLIB_GetAppName(0), "Tessel");
    EXPECT_STREQ(KRLIB_FamilyBaseName(5), "Tessel");
    // An unknown number gives an empty text, not null.
    EXPECT_STREQ(KRLIB_FamilyBaseName(99), "");
}

}  // namespace
