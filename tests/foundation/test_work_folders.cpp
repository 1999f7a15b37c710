#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "QnFolders.h"
#include "QnLibServices.h"
#include "krtest.h"
#include "krtest_home.h"

namespace fs = std::filesystem;

namespace {

// Folder names of processes that cannot be running: beyond the largest process id.
std::string Ended(int i) { return "~" + std::to_string(5000000 + i); }

class WorkFolderTest : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        QN_ResetFolderModel();
        krlib::SetWorkMap(true, "TES");
        work = std::string(QN_GetWerkDir()) + "TES/";
        fs::create_directories(work);
    }
    void TearDown() override {
        QN_ResetFolderModel();
        krtest::Test::TearDown();
    }
    // A folder with a file in it, last written days ago.
    void Folder(const std::string& path, double days) const {
        fs::create_directories(path);
        krtest::WriteTextFile(path + "/rapport.wmf", "x");
        struct timespec t[2];
        clock_gettime(CLOCK_REALTIME, &t[0]);
        t[0].tv_sec -= static_cast<time_t>(days * 86400.0);
        t[1] = t[0];
        utimensat(AT_FDCWD, path.c_str(), t, AT_SYMLINK_NOFOLLOW);
    }
    int Left(const std::vector<std::string>& names) const {
        int n = 0;
        for (const auto& name : names) n += fs::exists(work + name);
        return n;
    }

    krtest::TempHome home;
    std::string work;
};

TEST_F(WorkFolderTest, SixteenStaleFoldersOfTwoDaysLeaveFifteen) {
    std::vector<std::string> names;
    for (int i = 0; i < 16; ++i) {
        names.push_back(Ended(i));
        Folder(work + names.back(), 2.0 + i * 0.01);
    }
    QN_CheckOudeWerkMappen();
    EXPECT_EQ(Left(names), 15);
    EXPECT_FALSE(fs::exists(work + Ended(15)));  // the oldest went
}

TEST_F(WorkFolderTest, FoldersOlderThanAWeekGoAndAYoungFolderStopsTheCleaning) {
    Folder(work + Ended(0), 8.0);
    Folder(work + Ended(1), 2.0);
    QN_CheckOudeWerkMappen();
    EXPECT_FALSE(fs::exists(work + Ended(0)));
    EXPECT_TRUE(fs::exists(work + Ended(1)));

    // Oldest first: once the oldest left is half a day old, nothing more goes.
    std::vector<std::string> young;
    for (int i = 0; i < 16; ++i) {
        young.push_back(Ended(10 + i));
        Folder(work + young.back(), 0.5);
    }
    QN_CheckOudeWerkMappen();
    EXPECT_FALSE(fs::exists(work + Ended(1)));  // 17 folders: the two-day one went
    EXPECT_EQ(Left(young), 16);
}

TEST_F(WorkFolderTest, OnlyFoldersOfEndedProcessesDirectlyBelowTheWorkFolderGo) {
    std::string outside = home.Root() + "/elders/";
    Folder(outside + Ended(0), 30.0);
    Folder(work + "~abc", 30.0);
    Folder(work + "~12x", 30.0);
    Folder(work + "gewoon", 30.0);
    Folder(work + "~" + std::to_string(getpid()), 30.0);  // this process
    fs::create_directory_symlink(outside + Ended(0), work + Ended(1));
    Folder(work + Ended(2) + "/" + Ended(3), 30.0);
    Folder(work + Ended(2), 30.0);
    QN_CheckOudeWerkMappen();
    EXPECT_TRUE(fs::exists(outside + Ended(0) + "/rapport.wmf"));  // not through the link
    EXPECT_TRUE(fs::is_symlink(work + Ended(1)));
    for (const char* kept : {"~abc", "~12x", "gewoon"}) EXPECT_TRUE(fs::exists(work + kept)) << kept;
    EXPECT_TRUE(fs::exists(work + "~" + std::to_string(getpid())));
    EXPECT_FALSE(fs::exists(work + Ended(2)));  // an ended process's folder goes with its contents
}

TEST_F(WorkFolderTest, NothingIsCleanedWhileAnotherHoldsTheLock) {
    Folder(work + Ended(0), 30.0);
    HANDLE other = CreateSemaphoreA(nullptr, 1, 1, "QnWorkClear");
    ASSERT_EQ(WaitForSingleObject(other, 0), WAIT_OBJECT_0);
    QN_CheckOudeWerkMappen();
    EXPECT_TRUE(fs::exists(work + Ended(0)));
    ReleaseSemaphore(other, 1, nullptr);
    QN_CheckOudeWerkMappen();
    EXPECT_FALSE(fs::exists(work + Ended(0)));
    CloseHandle(other);
}

TEST_F(WorkFolderTest, AFolderIsInUseOnlyByALiveProcessOfTheSameProgram) {
    EXPECT_STREQ(QN_GetCurrentProcessExe(), "test_foundation");
    EXPECT_TRUE(QN_IsWerkMapInGebruik(("~" + std::to_string(getpid())).c_str()));
    EXPECT_TRUE(QN_IsProcessRunning(static_cast<DWORD>(getppid()), ""));
    EXPECT_FALSE(QN_IsWerkMapInGebruik(("~" + std::to_string(getppid())).c_str()));  // another program
    EXPECT_FALSE(QN_IsWerkMapInGebruik("~0"));
    EXPECT_FALSE(QN_IsWerkMapInGebruik(Ended(0).c_str()));
}

TEST_F(WorkFolderTest, ReportDrawingsOfTheOwnFolderAreRemoved) {
    std::string own = QN_GetWerkDirProces();
    for (const char* name : {"a.wmf", "b.wmfovz", "c.WMF", "d.txt", "sub/e.wmf"}) krtest::WriteTextFile(own + name, "x");
    QN_Remove_AllWmfFiles();
    EXPECT_FALSE(fs::exists(own + "a.wmf"));
    EXPECT_FALSE(fs::exists(own + "b.wmfovz"));
    for (const char* kept : {"c.WMF", "d.txt", "sub/e.wmf"}) EXPECT_TRUE(fs::exists(own + kept)) << kept;
}

}  // namespace
