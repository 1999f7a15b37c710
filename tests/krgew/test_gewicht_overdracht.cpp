// Handing a project to the package host: the host program and its command line, the searches
// and pings with their waits, and the hand-over between two processes.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <filesystem>
#include <fstream>
#include <vector>

#include "BelBiebApp.h"
#include "KrConOverdracht.h"
#include "QnFolders.h"
#include "krtest.h"
#include "krtest_home.h"
#include "plat_krlib.h"

namespace fs = std::filesystem;

namespace {

int gPings = 0, gProjecten = 0;
std::string gPad;

LRESULT CALLBACK PakketHost(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg != WM_COPYDATA) return DefWindowProcA(h, msg, wp, lp);
    const auto* cd = reinterpret_cast<const COPYDATASTRUCT*>(lp);
    if (cd->dwData == 1001) return ++gPings, 1;
    if (cd->dwData == 1002) {
        ++gProjecten;
        gPad.assign(static_cast<const char*>(cd->lpData), cd->cbData);
        return 1;
    }
    return 0;
}

void Programma(const std::string& pad, mode_t mode) {
    std::ofstream(pad) << "#!/bin/sh\nexit 0\n";
    ::chmod(pad.c_str(), mode);
}

class Overdracht : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        home_.emplace();
        root_ = std::getenv("HOME");
        QN_ResetFolderModel();  // the settings file of this home, not of an earlier test's
        ::setenv("KR_VENSTER_DIR", (root_ + "/vensters").c_str(), 1);
        BelBiebApp_Reset();
        gPings = gProjecten = 0;
        gPad.clear();
        wachten_.clear();
        KrConOverdracht_SetWacht([this](DWORD ms) {
            wachten_.push_back(ms);
            tijd_ += ms;
            if (verschijntNa_ >= 0 && tijd_ >= verschijntNa_ && !host_) MaakHost();
        });
    }
    void TearDown() override {
        KrConOverdracht_SetWacht(nullptr);
        if (host_) ::DestroyWindow(host_);
        if (mutex_) ::CloseHandle(mutex_);
        BelBiebApp_Reset();
        ::unsetenv("KR_VENSTER_DIR");
        home_.reset();
        QN_ResetFolderModel();
        krtest::Test::TearDown();
    }
    void MaakHost() {
        host_ = win32::CreateHeadlessWindow("Pakket", "pakket", nullptr, PakketHost);
        ::SetPropA(host_, "Quarnel Tessel", reinterpret_cast<HANDLE>(1));
    }
    // The package folder setting of the per-user settings file.
    void PakketMap(const std::string& map) {
        ASSERT_TRUE(QN_SettingSetString("Tessel V6", "PakketDir", map.c_str(), QN_GetQnWinXml()));
    }
    int Zoekwachten() const { return static_cast<int>(std::count(wachten_.begin(), wachten_.end(), 500u)); }

    std::optional<krtest::TempHome> home_;
    std::string root_;
    std::vector<DWORD> wachten_;
    long tijd_ = 0, verschijntNa_ = -1;
    HWND host_ = nullptr;
    HANDLE mutex_ = nullptr;
};

TEST(KrConArgumenten, OnlyAKnownLanguageLetterOtherThanN) {
    using V = std::vector<std::string>;
    const V basis{"krcon-host", "bediening"};
    const struct {
        const char* taal;
        V extra;
    } gevallen[] = {
        {"N", {}}, {"n", {}}, {"e", {"/TAAL=e"}}, {"D", {"/TAAL=D"}}, {"F", {"/TAAL=F"}},
        {"x", {}}, {"e /X", {}}, {"ee", {}}, {"", {}}, {nullptr, {}},
    };
    for (const auto& g : gevallen) {
        V verwacht = basis;
        verwacht.insert(verwacht.end(), g.extra.begin(), g.extra.end());
        EXPECT_EQ(KrConArgumenten(g.taal), verwacht) << (g.taal ? g.taal : "(geen)");
    }
}

TEST_F(Overdracht, TheProgramIsCheckedBeforeItIsRun) {
    const std::string map = root_ + "/pakket";
    fs::create_directories(map);
    EXPECT_EQ(KrConProgramma(map.c_str()), "");  // not there
    Programma(map + "/krcon-host", 0755);
    // A folder without a trailing separator still gives folder + separator + program.
    EXPECT_EQ(KrConProgramma(map.c_str()), fs::canonical(map + "/krcon-host").string());
    EXPECT_EQ(KrConProgramma((map + "\\").c_str()), fs::canonical(map + "/krcon-host").string());
    ::chmod((map + "/krcon-host").c_str(), 0757);  // others may change it
    EXPECT_EQ(KrConProgramma(map.c_str()), "");
    fs::remove(map + "/krcon-host");
    Programma(map + "/ander", 0755);
    fs::create_symlink(map + "/ander", map + "/krcon-host");  // a link to another program
    EXPECT_EQ(KrConProgramma(map.c_str()), "");
}

TEST_F(Overdracht, ARunningHostGetsOneSearchAndOnePing) {
    mutex_ = ::CreateMutexA(nullptr, TRUE, "Quarnel Tessel");
    MaakHost();
    EXPECT_EQ(LoadKrCon(nullptr, "N"), host_);
    EXPECT_EQ(gPings, 1);
    EXPECT_EQ(wachten_, std::vector<DWORD>({500}));
    EXPECT_TRUE(Boxes().empty());
    // The path travels with its terminating zero.
    EXPECT_EQ(HandToKrCon(nullptr, nullptr, KRLIB_GetTxtLib(), "N", "C:\\p\\a.tlp", 0, -1), 1);
    EXPECT_EQ(gPad, std::string("C:\\p\\a.tlp", 11));
}

TEST_F(Overdracht, AHostThatAppearsThreeSecondsAfterTheStartIsFoundBySearchSixOrSeven) {
    const std::string map = root_ + "/pakket";
    fs::create_directories(map);
    Programma(map + "/krcon-host", 0755);
    PakketMap(map);
    verschijntNa_ = 3000;
    EXPECT_NE(LoadKrCon(nullptr, "e"), nullptr);
    // One wait after the start, then one after every search.
    const int zoektochten = Zoekwachten() - 1;
    EXPECT_GE(zoektochten, 6);
    EXPECT_LE(zoektochten, 7);
    EXPECT_EQ(gPings, 1);
}

TEST_F(Overdracht, UnansweredQuestionsEndTheHandOver) {
    // No host window within 100 searches: text 9; a box nobody answers counts as Cancel.
    const std::string map = root_ + "/pakket";
    fs::create_directories(map);
    Programma(map + "/krcon-host", 0755);
    PakketMap(map);
    win32::SetMessageBoxResponder([](const win32::MessageBoxRecord&) { return 0; });
    EXPECT_EQ(LoadKrCon(nullptr, "N"), nullptr);
    EXPECT_EQ(Zoekwachten(), 101);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].style & 0xF, static_cast<UINT>(MB_RETRYCANCEL));
    // A running host that never answers: one ping, then text 8; Retry pings once more.
    win32::SetMessageBoxResponder(nullptr);
    win32::ClearRecordedMessageBoxes();
    mutex_ = ::CreateMutexA(nullptr, TRUE, "Quarnel Tessel");
    host_ = win32::CreateHeadlessWindow("Stil", "stil", nullptr, nullptr);
    ::SetPropA(host_, "Quarnel Tessel", reinterpret_cast<HANDLE>(1));
    AnswerBoxes({IDRETRY, IDCANCEL});
    wachten_.clear();
    EXPECT_EQ(LoadKrCon(nullptr, "N"), nullptr);
    EXPECT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(wachten_, std::vector<DWORD>({500, 100, 500, 100}));
    win32::SetMessageBoxResponder([](const win32::MessageBoxRecord&) { return IDCANCEL; });
    EXPECT_EQ(HandToKrCon(nullptr, nullptr, KRLIB_GetTxtLib(), "N", "x", 0, -1), 0);
}

TEST_F(Overdracht, AProgramThatCannotBeStartedIsReported) {
    PakketMap(root_ + "/leeg");
    EXPECT_EQ(LoadKrCon(nullptr, "N"), nullptr);
    EXPECT_TRUE(wachten_.empty());
}

// The weight library starts krcon-host, which receives the project path and opens the project.
TEST_F(Overdracht, TwoProcesses) {
    const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
    if (!fs::exists(bin / "krcon-host")) GTEST_SKIP() << "krcon-host is not built";
    KrConOverdracht_SetWacht(nullptr);  // real waits: the other process needs them
    PakketMap(bin.string());
    // A project file of one weight calculation, written by the library's own document.
    RUzConBasisDoc* doc = BelBiebApp().m_pDoc;
    auto* part = new CConGewichtsberekening();
    std::strcpy(part->Omschrijving, "Vloeren");
    doc->VoegToe(part);
    const std::string pad = root_ + "/overdracht.tlp";
    ASSERT_TRUE(doc->WriteContents(pad.c_str()));
    doc->DeleteContents();
    win32::SetMessageBoxResponder([](const win32::MessageBoxRecord&) { return IDCANCEL; });
    // The host answers the path with 1 once its project reader took the file.
    EXPECT_EQ(HandToKrCon(nullptr, nullptr, KRLIB_GetTxtLib(), "e", pad.c_str(), 0, -1), 1);
    EXPECT_TRUE(Boxes().empty());
    // The host ends after the project: its window and mutex go with it (bounded wait).
    bool weg = false;
    for (int i = 0; i < 100 && !weg; ++i) {
        HANDLE m = ::CreateMutexA(nullptr, FALSE, "Quarnel Tessel");
        weg = ::GetLastError() != ERROR_ALREADY_EXISTS;
        ::CloseHandle(m);
        if (!weg) ::usleep(50000);
    }
    EXPECT_TRUE(weg);
    // A file its reader refuses is answered with 0 (a host started anew).
    std::ofstream(root_ + "/kapot.tlp") << "geen project";
    EXPECT_EQ(HandToKrCon(nullptr, nullptr, KRLIB_GetTxtLib(), "N", (root_ + "/kapot.tlp").c_str(), 0, -1), 0);
    EXPECT_TRUE(Boxes().empty());
}

}  // namespace
