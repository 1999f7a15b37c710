/*
 * Exercises a Win32 system layer through its public calls: the registry, semaphores and mutexes,
 * the process list, shell folders and environment placeholders. The tests run against a temporary
 * home folder, whose settings decide where the registry store and the shell folders lie. Two tests
 * work as a pair: one starts the test program again as a child process, and the other, run in that
 * child, answers through its exit code. Several checks read the last error, so they must directly
 * follow the call they judge.
 */
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "krtest.h"
#include "krtest_home.h"

namespace {

// The test framework builds a new fixture for each test, so what one test sets up in its home
// folder is not the folder the next one gets.
class SystemTest : public krtest::Test {
protected:
    krtest::TempHome home;
};

TEST_F(SystemTest, RegistryValuesLiveInTheStoreAndKeysCompareWithoutCase) {
    HKEY key = nullptr;
    // This must come before the create: the key has to be absent both for this error and for the
    // REG_CREATED_NEW_KEY disposition further down.
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Firma", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    DWORD disposition = 0;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "Software\\Firma", 0, nullptr, REG_OPTION_NON_VOLATILE,
                              KEY_ALL_ACCESS, nullptr, &key, &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, static_cast<DWORD>(REG_CREATED_NEW_KEY));
    const char value[] = "/opt/quarnel/\ttab";
    // The size counts the closing zero: 17 characters plus one gives 18 bytes. The tab inside the
    // text checks that a control character comes back unchanged.
    ASSERT_EQ(RegSetValueExA(key, "QnBaseDir", 0, REG_SZ, reinterpret_cast<const BYTE*>(value), sizeof value),
              ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_TRUE(std::filesystem::exists(home.Root() + "/registry.txt"));

    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\firma", 0, KEY_READ, &key), ERROR_SUCCESS);
    char data[64];
    // Four bytes are too few for the 18 stored, so the first query fails and puts the needed 18 in
    // size. As size is both input and output, it is set again to the 64 bytes of the buffer before
    // the second query.
    DWORD type = 0, size = 4;
    EXPECT_EQ(RegQueryValueExA(key, "qnbasedir", nullptr, &type, reinterpret_cast<BYTE*>(data), &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, sizeof value);
    size = sizeof data;
    EXPECT_EQ(RegQueryValueExA(key, "QnBaseDir", nullptr, &type, reinterpret_cast<BYTE*>(data), &size), ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_STREQ(data, value);
    // A key opened for reading does not write.
    EXPECT_EQ(RegSetValueExA(key, "X", 0, REG_SZ, reinterpret_cast<const BYTE*>("1"), 2), ERROR_ACCESS_DENIED);
    RegCloseKey(key);
}

TEST_F(SystemTest, ARegistryStoreThatCannotBeWrittenRefusesNewKeys) {
    krtest::WriteTextFile(home.Root() + "/file", "x");
    // A plain file stands where the path needs a folder, so the store can be neither opened nor
    // created there, whatever rights the user has.
    home.Set("KR_REGISTRY", home.Root() + "/file/registry.txt");
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "Software\\Firma", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                              nullptr),
              ERROR_ACCESS_DENIED);
    EXPECT_EQ(key, nullptr);
}

// Takes the named lock in a process of its own; exit code 10 when it was free, 11 when taken.
TEST(NamedLockChildProcess, TriesTheLock) {
    // In an ordinary run of all tests this one must not reach std::exit, which would end the whole
    // test program.
    if (!std::getenv("KR_LOCK_CHILD")) GTEST_SKIP() << "run by SystemTest.ANamedSemaphoreExcludesOtherProcesses";
    HANDLE h = CreateSemaphoreA(nullptr, 1, 1, "QnWorkClear");
    // Exiting here hands the answer to the parent as the process's exit code, before the framework
    // can report a result of its own.
    std::exit(WaitForSingleObject(h, 10) == WAIT_OBJECT_0 ? 10 : 11);
}

TEST_F(SystemTest, ANamedSemaphoreExcludesOtherProcesses) {
    // Set before the first child starts, since the child looks for it in its environment and would
    // otherwise skip.
    home.Set("KR_LOCK_CHILD", "1");
    HANDLE mine = CreateSemaphoreA(nullptr, 1, 1, "QnWorkClear");
    ASSERT_NE(mine, nullptr);
    // Takes the only count, 1 to 0, so the child's wait of 10 ms runs out and it exits with 11.
    ASSERT_EQ(WaitForSingleObject(mine, 10), WAIT_OBJECT_0);
    EXPECT_EQ(krtest::RunInNewProcess("NamedLockChildProcess.TriesTheLock"), 11);
    // A second handle of the name in this process shares the count.
    HANDLE again = CreateSemaphoreA(nullptr, 1, 1, "QnWorkClear");
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    EXPECT_EQ(WaitForSingleObject(again, 10), WAIT_TIMEOUT);
    // Brings the count from 0 back to 1, the maximum. The second release would make it 2 and is
    // refused, which leaves the 1 that the next child finds.
    EXPECT_TRUE(ReleaseSemaphore(mine, 1, nullptr));
    EXPECT_FALSE(ReleaseSemaphore(mine, 1, nullptr));  // beyond the maximum
    EXPECT_EQ(krtest::RunInNewProcess("NamedLockChildProcess.TriesTheLock"), 10);
    CloseHandle(again);
    CloseHandle(mine);
}

// A mutex of the process: its owner takes it again and must give it back as often; a named one
// reports that its name exists while a handle of it is open.
TEST_F(SystemTest, AnUnnamedMutexCountsItsOwnersTakes) {
    // TRUE makes this thread the owner at once, so the wait below is the second take. Two releases
    // therefore succeed and the third fails.
    HANDLE m = CreateMutexA(nullptr, TRUE, nullptr);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(WaitForSingleObject(m, 0), WAIT_OBJECT_0);
    // Held here, another thread neither takes nor gives it back.
    std::thread([m] {
        EXPECT_EQ(WaitForSingleObject(m, 1), WAIT_TIMEOUT);
        EXPECT_FALSE(ReleaseMutex(m));
    }).join();
    EXPECT_TRUE(ReleaseMutex(m));
    EXPECT_TRUE(ReleaseMutex(m));
    EXPECT_FALSE(ReleaseMutex(m));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_OWNER));
    // Only after both releases can another thread take it; with one take still open this wait of 0
    // ms would time out.
    std::thread([m] { EXPECT_EQ(WaitForSingleObject(m, 0), WAIT_OBJECT_0); }).join();
    EXPECT_TRUE(CloseHandle(m));
    HANDLE a = CreateMutexA(nullptr, FALSE, "QnNaam");
    ASSERT_NE(a, nullptr);
    // The failed release above left ERROR_NOT_OWNER behind in this thread, so creating a new name
    // has to reset the last error itself.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    HANDLE b = CreateMutexA(nullptr, FALSE, "QnNaam");
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    CloseHandle(b);
    CloseHandle(a);
    // Creates and closes in one statement; the check below therefore also needs CloseHandle to
    // leave the last error as the creation set it.
    CloseHandle(CreateMutexA(nullptr, FALSE, "QnNaam"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));  // gone with its last handle
    EXPECT_EQ(ReleaseMutex(nullptr), FALSE);
}

TEST_F(SystemTest, TheProcessListHoldsThisProcessWithItsProgramName) {
    HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    ASSERT_NE(snap, INVALID_HANDLE_VALUE);
    PROCESSENTRY32 entry{};
    // The caller must fill in the structure size before Process32First, which uses it to recognise
    // the layout.
    entry.dwSize = sizeof entry;
    std::string exe;
    // If this process is not in the list, exe stays empty and the comparison below fails. The
    // expected name is that of the test executable, so renaming the program means changing it here
    // too.
    for (BOOL ok = Process32First(snap, &entry); ok; ok = Process32Next(snap, &entry))
        if (entry.th32ProcessID == GetCurrentProcessId()) exe = entry.szExeFile;
    CloseHandle(snap);
    EXPECT_EQ(exe, "test_platform");
}

TEST_F(SystemTest, ShellFoldersAreTheXdgFolders) {
    char path[MAX_PATH];
    ASSERT_EQ(SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, 0, path), S_OK);
    EXPECT_EQ(std::string(path), home.Root() + "/config");
    ASSERT_EQ(SHGetFolderPathA(nullptr, CSIDL_LOCAL_APPDATA, nullptr, 0, path), S_OK);
    EXPECT_EQ(std::string(path), home.Root() + "/data");
    // A relative XDG folder is not used: the folder below home is.
    home.Set("XDG_CONFIG_HOME", "relatief");
    // An empty variable counts as not set, so the data folder falls back to the one below home
    // just as the relative path does.
    home.Set("XDG_DATA_HOME", "");
    SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, 0, path);
    EXPECT_EQ(std::string(path), home.Root() + "/.config");
    SHGetFolderPathA(nullptr, CSIDL_LOCAL_APPDATA, nullptr, 0, path);
    EXPECT_EQ(std::string(path), home.Root() + "/.local/share");
    ASSERT_EQ(SHGetFolderPathA(nullptr, CSIDL_PROGRAM_FILES, nullptr, 0, path), S_OK);
    // The install prefix ends in a slash and the shell folder does not, hence the one added here.
    EXPECT_EQ(std::string(path) + "/", win32::InstallPrefix());
}

TEST_F(SystemTest, PlaceholdersExpandToTheFoldersAndGoBack) {
    home.Set("KR_EIGEN", "waarde");
    // Names match without regard to case, an unknown name stays as written with its percent signs,
    // and a single percent sign is plain text. SYSTEMDRIVE expands to nothing, so the path after
    // it starts at the backslash.
    struct Case {
        const char* text;
        std::string expanded;
    } cases[] = {
        {"%APPDATA%\\Firma\\", home.Config().substr(0, home.Config().size() - 1) + "\\Firma\\"},
        {"%appdata%", home.Root() + "/config"},
        {"%USERPROFILE%/x", home.Root() + "/x"},
        {"%SYSTEMDRIVE%\\map", "\\map"},
        {"%USERNAME%-%KR_EIGEN%", "jan-waarde"},
        {"%ONBEKEND%\\a", "%ONBEKEND%\\a"},
        {"100% zeker", "100% zeker"},
    };
    for (const Case& c : cases) {
        char out[MAX_PATH];
        DWORD n = ExpandEnvironmentStringsA(c.text, out, MAX_PATH);
        // The returned length includes the closing zero: "\map" has 4 characters and gives 5.
        EXPECT_EQ(n, c.expanded.size() + 1) << c.text;
        EXPECT_EQ(std::string(out), c.expanded) << c.text;
    }
    char small[4];
    EXPECT_GT(ExpandEnvironmentStringsA("%APPDATA%", small, sizeof small), sizeof small);  // needs more room

    char back[MAX_PATH];
    ASSERT_TRUE(PathUnExpandEnvStringsA((home.Root() + "/config/Firma").c_str(), back, MAX_PATH));
    EXPECT_STREQ(back, "%APPDATA%/Firma");  // the longest folder wins over %USERPROFILE%
    ASSERT_TRUE(PathUnExpandEnvStringsA((home.Root() + "/docs").c_str(), back, MAX_PATH));
    EXPECT_STREQ(back, "%USERPROFILE%/docs");
    // The text does begin with the home path, but the next character is an x and not a separator,
    // so a bare prefix comparison would wrongly match.
    EXPECT_FALSE(PathUnExpandEnvStringsA((home.Root() + "x/docs").c_str(), back, MAX_PATH));  // not a folder of it
}

}  // namespace
