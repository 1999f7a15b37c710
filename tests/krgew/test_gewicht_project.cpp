// The project file of the package host as the weight library tracks it, its index tree, the
// frame program's project files, the run-length packing of byte blocks and the exports on the
// project loads.
#include <sys/stat.h>
#include <utime.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <filesystem>
#include <fstream>
#include <vector>

#include "BelBiebApp.h"
#include "BelToekennen.h"
#include "CQnApplicationInfo.h"
#include "KrGewExports.h"
#include "RunLength.h"
#include "krdialog.h"
#include "krtest.h"
#include "krtest_home.h"
#include "plat_win32_commdlg.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::pair<ULONG_PTR, std::vector<uint8_t>>> gOntvangen;

LRESULT CALLBACK Gastheer(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_COPYDATA) {
        const auto* cd = reinterpret_cast<const COPYDATASTRUCT*>(lp);
        const auto* b = static_cast<const uint8_t*>(cd->lpData);
        gOntvangen.emplace_back(cd->dwData, std::vector<uint8_t>(b, b ? b + cd->cbData : b));
        return 1;
    }
    return DefWindowProcA(h, msg, wp, lp);
}

std::vector<uint8_t> Bytes(std::initializer_list<int> l) {
    std::vector<uint8_t> v;
    for (int x : l) v.push_back(static_cast<uint8_t>(x));
    return v;
}

TEST(RunLength, PacksAndUnpacksTheStatedBlocks) {
    std::vector<uint8_t> nullen(300, 0), vijf{1, 2, 3, 4, 5}, tien(138);
    for (int i = 0; i < 128; ++i) tien[static_cast<size_t>(10 + i)] = static_cast<uint8_t>(1 + i);  // no three alike
    const struct {
        const char* naam;
        std::vector<uint8_t> in;
        int capaciteit, resultaat;
        std::vector<uint8_t> uit;  // the packed bytes; for an unpacked input its copy
    } gevallen[] = {
        // 300 = 127 + 127 + 46 equal bytes: three runs.
        {"300 nullen", nullen, 300, 1, Bytes({127, 0, 127, 0, 46, 0})},
        // A run of four, then the lone 66 as a literal of one (header 128 + 1).
        {"vier 65 en 66", Bytes({65, 65, 65, 65, 66}), 5, 1, Bytes({4, 65, 129, 66})},
        // A literal of five needs 1 + 5 = 6 bytes: it does not fit in 5; the input is copied.
        {"vijf verschillende", vijf, 5, 0, vijf},
    };
    for (const auto& g : gevallen) {
        std::vector<uint8_t> uit(g.in.size() + 8, 0xEE);
        int cap = g.capaciteit;
        EXPECT_EQ(RlePack(uit.data(), &cap, g.in.data(), static_cast<int>(g.in.size())), g.resultaat) << g.naam;
        if (g.resultaat) {
            EXPECT_EQ(cap, static_cast<int>(g.uit.size())) << g.naam;
        }
        EXPECT_EQ(std::vector<uint8_t>(uit.begin(), uit.begin() + static_cast<long>(g.uit.size())), g.uit) << g.naam;
        if (!g.resultaat) continue;
        std::vector<uint8_t> terug(g.in.size());
        EXPECT_EQ(RleUnpack(terug.data(), static_cast<int>(terug.size()), uit.data(), cap), static_cast<int>(g.in.size()));
        EXPECT_EQ(terug, g.in) << g.naam;
        EXPECT_EQ(RleUnpackedSize(uit.data(), cap), static_cast<int>(g.in.size())) << g.naam;
    }
    // Ten zeros as 10, 0; then 127 literal bytes (header 255) and the last one (header 129):
    // 2 + 128 + 2 = 132 bytes.
    std::vector<uint8_t> uit(138);
    int cap = 138;
    ASSERT_EQ(RlePack(uit.data(), &cap, tien.data(), 138), 1);
    EXPECT_EQ(cap, 132);
    EXPECT_EQ(uit[0], 10);
    EXPECT_EQ(uit[1], 0);
    EXPECT_EQ(uit[2], 255);
    EXPECT_EQ(uit[130], 129);
    EXPECT_EQ(uit[131], 128);
    // An empty input writes nothing.
    uint8_t leeg[2] = {0xEE, 0xEE};
    cap = 2;
    EXPECT_EQ(RlePack(leeg, &cap, leeg, 0), 0);
    EXPECT_EQ(leeg[0], 0xEE);
}

TEST(RunLength, UnpackingStaysInsideTheRecordAndThePackedBytes) {
    uint8_t uit[8];
    const struct {
        const char* naam;
        std::vector<uint8_t> in;
        int resultaat;
    } gevallen[] = {
        // Header 128 gives nothing and takes its two bytes; then a run of 3.
        {"kop 128", Bytes({128, 7, 3, 9}), 3},
        {"run voorbij het record", Bytes({9, 1}), -1},       // 9 bytes into a record of 8
        {"letterlijk voorbij het record", Bytes({137, 1}), -1},  // 9 literal bytes announced
        {"letterlijk voorbij de invoer", Bytes({131, 1, 2}), -1},  // 3 announced, 2 there
        {"run zonder waarde", Bytes({5}), -1},
        {"niets", {}, 0},
    };
    for (const auto& g : gevallen) {
        std::memset(uit, 0xEE, sizeof uit);
        EXPECT_EQ(RleUnpack(uit, 8, g.in.data(), static_cast<int>(g.in.size())), g.resultaat) << g.naam;
    }
    const std::vector<uint8_t> kop = Bytes({128, 7, 3, 9});
    std::memset(uit, 0, sizeof uit);
    RleUnpack(uit, 8, kop.data(), 4);
    EXPECT_EQ(uit[0], 9);
    EXPECT_EQ(uit[3], 0);
    EXPECT_EQ(RleUnpackedSize(kop.data(), 4), 3);
}

// ---- the application object with a project file -----------------------------------------------

class GewichtProject : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        home_.emplace();
        BelBiebApp_Reset();
        gOntvangen.clear();
        WNDCLASSA wc{};
        wc.lpfnWndProc = Gastheer;
        wc.lpszClassName = "GewGastheer";
        RegisterClassA(&wc);
        host_ = ::CreateWindowExA(0, "GewGastheer", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        BelBiebApp().m_hHost = host_;
        map_ = std::string(std::getenv("HOME")) + "/projecten";
        fs::create_directories(map_);
    }
    void TearDown() override {
        ::DestroyWindow(host_);
        BelBiebApp_Reset();
        win32::ResetFileDialogs();
        home_.reset();
        krtest::Test::TearDown();
    }
    template <class T>
    static T* Maak(BEL_ARRAY& a, int n) {
        a.n = n;
        EXPECT_TRUE(AllocBelArray(&a.h, &a.p, sizeof(T), &a.n));
        return BelElementen<T>(a);
    }
    // A project of one weight calculation "W": index records of the groups given (names R1, R2,
    // ... coded Q1, Q2, ...), load group G, parts Q and P, a variable group and a load coded L7.
    std::string Project(const std::string& naam, std::vector<const char*> groepen, int aantal = 1) {
        RUzConBasisDoc* doc = BelBiebApp().m_pDoc;
        doc->DeleteContents();
        for (int d = 0; d < aantal; ++d) Deel(doc, groepen);
        const std::string pad = map_ + "/" + naam;
        EXPECT_TRUE(doc->WriteContents(pad.c_str()));
        doc->DeleteContents();
        return pad;
    }
    void Deel(RUzConBasisDoc* doc, const std::vector<const char*>& groepen) {
        auto* part = new CConGewichtsberekening();
        std::strcpy(part->Omschrijving, "W");
        BEL_GEWICHTBER& r = part->Gewicht;
        auto* idx = groepen.empty() ? nullptr : Maak<BEL_INDEXGEG>(r.Index, static_cast<int>(groepen.size()));
        for (size_t j = 0; j < groepen.size(); ++j) {
            BelZetTekst(idx[j].Groep, groepen[j]);
            BelZetTekst(idx[j].Naam, ("R" + std::to_string(j + 1)).c_str());
            BelZetTekst(idx[j].Kenmerk, ("Q" + std::to_string(j + 1)).c_str());
            idx[j].Belasting = 2.5f;
        }
        BelZetTekst(Maak<BEL_GROEP>(r.Groep, 1)->Naam, "G");
        auto* o = Maak<BEL_ONDERDEEL>(r.Onderdeel, 2);
        BelZetTekst(o[0].Naam, "Q");
        BelZetTekst(o[1].Naam, "P");
        BelZetTekst(Maak<BEL_VARGROEP>(r.VarGroep, 1)->Naam, "V");
        auto* last = Maak<BEL_LAST>(r.Last, 1);
        BelZetTekst(last->Kenmerk, "L7");
        BelZetTekst(last->Omschrijving, "Dakrand");
        last->Totaal = 4.25;
        auto* t = Maak<BEL_TREE_ELEMENT>(r.Tree, 5);
        t[0] = {1, 6, 0, 0, 0, 0};
        t[1] = {2, 7, 1, 0, 0, 0};
        t[2] = {2, 8, 0, 0, 0, 0};
        t[3] = {2, 9, 0, 0, 0, 0};
        t[4] = {2, 7, 0, 0, 0, 0};
        doc->VoegToe(part);
    }
    int Open(const std::string& pad) {
        std::strncpy(buffer_, pad.c_str(), sizeof buffer_ - 1);
        return BelBiebApp().OpenProject(nullptr, buffer_, sizeof buffer_, false);
    }
    static void ZetTijd(const std::string& pad, time_t t) {
        utimbuf u{t, t};
        ASSERT_EQ(::utime(pad.c_str(), &u), 0);
    }
    std::vector<int> Soorten() const {
        std::vector<int> s;
        for (const auto& e : BelTreeElements()) s.push_back(e.Soort);
        return s;
    }

    std::optional<krtest::TempHome> home_;
    HWND host_ = nullptr;
    std::string map_;
    char buffer_[260] = {};
};

TEST_F(GewichtProject, AnUnchangedFileIsReadOnceAndATouchedOneAgain) {
    BelBiebApp().m_bKdo = true;
    const std::string pad = Project("een.tlp", {"A", "A", "B"});
    EXPECT_EQ(Open(pad), 1);
    ASSERT_EQ(gOntvangen.size(), 1u);
    EXPECT_EQ(gOntvangen[0].first, 7u);
    // W; the heading; group A with R1, R2; group B with R3; then G, P, Dakrand, Q of its own tree
    // (the variable group left out).
    EXPECT_EQ(Soorten(), std::vector<int>({0, 5, 1, 2, 2, 1, 2, 6, 7, 9, 7}));
    EXPECT_EQ(BelTreeElements()[9].Positie, 3);
    EXPECT_EQ(BelTreeElements()[9].Berekening, 0);
    gOntvangen.clear();
    EXPECT_EQ(Open(pad), 0);
    EXPECT_TRUE(gOntvangen.empty());
    ZetTijd(pad, 1000000000);
    EXPECT_EQ(Open(pad), 1);
    // After the stored time is forgotten, a file that is gone is "unchanged" (time 0 both).
    KRGEW_InitWriteTime();
    fs::remove(pad);
    EXPECT_EQ(Open(pad), 0);
}

TEST_F(GewichtProject, GroupNodesFollowTheGroupNamesWithLetterCase) {
    BelBiebApp().m_bKdo = true;
    EXPECT_EQ(Open(Project("a.tlp", {"A", "a", "B"})), 1);
    const std::vector<int> soorten = Soorten();
    EXPECT_EQ(std::count(soorten.begin(), soorten.end(), 1), 3);
    // Without the frame-program flag no index-record nodes at all.
    BelBiebApp().m_bKdo = false;
    EXPECT_EQ(Open(Project("b.tlp", {"A", "A"})), 1);
    EXPECT_EQ(Soorten(), std::vector<int>({0, 6, 7, 9, 7}));
}

TEST_F(GewichtProject, AFailedOpenIsNotTakenForUnchangedLater) {
    const std::string pad = Project("c.tlp", {"A"});
    std::ifstream in(pad, std::ios::binary);
    const std::string goed((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(Open(pad), 1);
    std::ofstream(pad, std::ios::binary | std::ios::trunc) << "kapot";
    ZetTijd(pad, 1100000000);
    EXPECT_EQ(Open(pad), 0);
    EXPECT_TRUE(BelTreeElements().empty());
    // The good file back under the same time: it is read again, not "unchanged" over an empty tree.
    std::ofstream(pad, std::ios::binary | std::ios::trunc) << goed;
    ZetTijd(pad, 1100000000);
    EXPECT_EQ(Open(pad), 1);
    EXPECT_FALSE(BelTreeElements().empty());
}

TEST_F(GewichtProject, TheOpenDialogNeverWritesPastTheCallersBuffer) {
    const std::string lang = Project("dit_is_een_lange_naam.tlp", {"A"});
    fs::copy_file(lang, map_ + "/kort.tlp");
    const fs::path terug = fs::current_path();
    fs::current_path(map_);
    char buffer[48];
    std::memset(buffer, 'x', sizeof buffer);
    std::strcpy(buffer, "kort.tlp");
    // The buffer holds 16 characters for the caller; the chosen path is longer. The dialog
    // fails on it, the name it started with comes back and is opened.
    win32::ScriptFileDialogAnswers({{lang}});
    EXPECT_EQ(BelBiebApp().OpenProject(nullptr, buffer, 16, true), 1);
    fs::current_path(terug);
    for (size_t i = 16; i < sizeof buffer; ++i) ASSERT_EQ(buffer[i], 'x') << i;
    EXPECT_STREQ(buffer, "kort.tlp");
    ASSERT_FALSE(win32::RecordedFileDialogs().empty());
    EXPECT_EQ(win32::RecordedFileDialogs().back().proposedName, "kort.tlp");
}

TEST_F(GewichtProject, TreePathsAndTheirBounds) {
    CAppBelastingBieb& app = BelBiebApp();
    ASSERT_EQ(Open(Project("d.tlp", {})), 1);
    CString pad;
    // {1, kind 6, 0} is group G and {2, 7, 1} part P: W/G/P at 1, W/G at 0.
    EXPECT_TRUE(app.GetTreePath(pad, 0, 1));
    EXPECT_STREQ(pad, "W/G/P");
    EXPECT_TRUE(app.GetTreePath(pad, 0, 0));
    EXPECT_STREQ(pad, "W/G");
    EXPECT_FALSE(app.GetTreePath(pad, 0, 5));
    EXPECT_STREQ(pad, "?\?!");
    EXPECT_FALSE(app.GetTreePath(pad, 1, 0));
    // A level of five does not fit the five slots; an index past its array names nothing.
    BEL_GEWICHTBER& r = app.GewichtOnderdeel(0)->Gewicht;
    BelElementen<BEL_TREE_ELEMENT>(r.Tree)[1].Niveau = 5;
    EXPECT_FALSE(app.GetTreePath(pad, 0, 1));
    EXPECT_STREQ(pad, "?\?!");
    BelElementen<BEL_TREE_ELEMENT>(r.Tree)[1] = {2, 7, 40, 0, 0, 0};
    EXPECT_TRUE(app.GetTreePath(pad, 0, 1));
    EXPECT_STREQ(pad, "W/G/");
    CString code;
    EXPECT_TRUE(app.GetLoadKenmerk({2, 9, 0, 0, 0, 3}, code));
    EXPECT_STREQ(code, "L7");
    EXPECT_FALSE(app.GetLoadKenmerk({2, 9, 1, 0, 0, 3}, code));  // one load only
    EXPECT_FALSE(app.GetLoadKenmerk({2, 9, -1, 0, 0, 3}, code));
}

TEST_F(GewichtProject, AnEarlierLoadWithTheSameCode) {
    CAppBelastingBieb& app = BelBiebApp();
    ASSERT_EQ(Open(Project("h.tlp", {}, 2)), 1);
    // Both parts hold load L7 at position 3 of their own trees.
    int part = -1, item = -1;
    EXPECT_TRUE(app.FindEarlierLoad({2, 9, 0, 0, 1, 3}, &part, &item));
    EXPECT_EQ(part, 0);
    EXPECT_EQ(item, 3);
    EXPECT_FALSE(app.FindEarlierLoad({2, 9, 0, 0, 0, 3}, &part, &item));
    EXPECT_FALSE(app.FindEarlierLoad({2, 7, 0, 0, 1, 1}, &part, &item));  // not a load
}

TEST(IndexTree, RenumberingLowersOnlyTheHigherIndexOfThatKind) {
    BelTreeElements() = {{1, 7, 2, 0, 0, 0}, {1, 7, 3, 0, 0, 0}, {1, 7, 4, 0, 0, 0}, {1, 6, 4, 0, 0, 0}};
    BelBiebApp().RenumberTreeElements(7, 2);
    const int verwacht[] = {2, 2, 3, 4};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(BelTreeElements()[i].Index, verwacht[i]) << i;
    BelBiebApp_Reset();
}

TEST_F(GewichtProject, LookUpByCodeInTheIndexTree) {
    BelBiebApp().m_bKdo = true;
    const std::string pad = Project("e.tlp", {"A"});
    std::strcpy(buffer_, pad.c_str());
    uint8_t res[176] = {};
    // Q1 is only an index record; L7 a calculation load.
    EXPECT_EQ(KRGEW_GetIndexGeg(buffer_, sizeof buffer_, "Q1", res), 0);
    EXPECT_EQ(KRGEW_GetIndexGeg2(buffer_, sizeof buffer_, "Q1", res, 1), 1);
    double totaal = 0;
    std::memcpy(&totaal, res + 136, 8);
    EXPECT_EQ(totaal, 2.5);
    EXPECT_EQ(KRGEW_GetIndexGeg2(buffer_, sizeof buffer_, "q1", res, 1), 0);
    EXPECT_EQ(KRGEW_GetIndexGeg(buffer_, sizeof buffer_, "L7", res), 1);
    std::memcpy(&totaal, res + 136, 8);
    EXPECT_EQ(totaal, 4.25);
    EXPECT_EQ(KRGEW_CheckFile(buffer_, sizeof buffer_), 0);  // loaded above, unchanged since
    char blanco[] = "   ";
    EXPECT_EQ(KRGEW_UitvoerAll(nullptr, nullptr, KRLIB_GetTxtLib(), "N", blanco, 4), 1);
}

// ---- project files for the frame program --------------------------------------------------------

TEST_F(GewichtProject, ANewProjectHoldsEveryPartInEveryGroup) {
    CAppBelastingBieb& app = BelBiebApp();
    const char* groepen[] = {"G1", "   ", nullptr};
    const char* delen[] = {"Vloer", "Dak"};
    const std::string omschrijving(45, 'o');
    std::strcpy(buffer_, (map_ + "/nieuw.tlp").c_str());
    // A name the folder does not hold yet: the dialog saves under it.
    win32::ScriptFileDialogAnswers({{map_ + "/nieuw.tlp"}});
    AnswerBoxes({IDOK});
    EXPECT_EQ(KRGEW_NewConFile(0, buffer_, sizeof buffer_, omschrijving.c_str(), 3, 2, delen, 3, groepen), 1);
    ASSERT_TRUE(fs::exists(map_ + "/nieuw.tlp"));
    EXPECT_EQ(app.m_pDoc->Onderdelen().GetSize(), 0);  // emptied afterwards
    ASSERT_EQ(Open(map_ + "/nieuw.tlp"), 1);
    RUzConBasisDoc* doc = app.m_pDoc;
    EXPECT_EQ(std::string(doc->Header().Omschrijving), std::string(39, 'o'));
    EXPECT_EQ(doc->Header().Norm, 3);
    ASSERT_EQ(doc->Onderdelen().GetSize(), 1);
    const BEL_GEWICHTBER& r = app.GewichtOnderdeel(0)->Gewicht;
    EXPECT_EQ(r.Index.n, 0);
    ASSERT_EQ(r.Groep.n, 3);
    EXPECT_STREQ(BelElementen<BEL_GROEP>(r.Groep)[0].Naam, "G1");
    EXPECT_STREQ(BelElementen<BEL_GROEP>(r.Groep)[1].Naam, "Groep 2");
    EXPECT_STREQ(BelElementen<BEL_GROEP>(r.Groep)[2].Naam, "Groep 3");
    ASSERT_EQ(r.Tree.n, 9);
    const int niveau[] = {1, 2, 2, 1, 2, 2, 1, 2, 2}, index[] = {0, 0, 1, 1, 0, 1, 2, 0, 1};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(BelElementen<BEL_TREE_ELEMENT>(r.Tree)[i].Niveau, niveau[i]) << i;
        EXPECT_EQ(BelElementen<BEL_TREE_ELEMENT>(r.Tree)[i].Index, index[i]) << i;
    }
    ASSERT_FALSE(win32::RecordedFileDialogs().empty());
    EXPECT_TRUE(win32::RecordedFileDialogs().back().save);
    EXPECT_EQ(win32::RecordedFileDialogs().back().flags & OFN_FILEMUSTEXIST, 0u);  // a new name may be given
    EXPECT_EQ(win32::RecordedFileDialogs().back().defaultExtension, "tlp");
}

TEST_F(GewichtProject, DecliningMakesNoFileAndForgetsTheLoadedProject) {
    CAppBelastingBieb& app = BelBiebApp();
    const std::string pad = Project("f.tlp", {"A"});
    ASSERT_EQ(Open(pad), 1);
    const char* delen[] = {"Vloer", "Dak", "Wand"};
    AnswerBoxes({IDCANCEL});
    char b[260] = {};
    EXPECT_EQ(KRGEW_NewConFile(0, b, sizeof b, "x", 2, 3, delen, 0, nullptr), 0);
    EXPECT_TRUE(win32::RecordedFileDialogs().empty());
    EXPECT_EQ(app.m_pDoc->Onderdelen().GetSize(), 0);
    // The emptied document no longer holds f.tlp: it is read again, not "unchanged".
    EXPECT_EQ(Open(pad), 1);
}

TEST_F(GewichtProject, WithoutGroupsThePartsStandAlone) {
    const char* delen[] = {"Vloer", "Dak", "Wand"};
    std::strcpy(buffer_, (map_ + "/g.tlp").c_str());
    win32::ScriptFileDialogAnswers({{map_ + "/g.tlp"}});
    AnswerBoxes({IDOK});
    ASSERT_EQ(KRGEW_NewConFile(0, buffer_, sizeof buffer_, "x", 2, 3, delen, 0, nullptr), 1);
    ASSERT_EQ(Open(map_ + "/g.tlp"), 1);
    const BEL_GEWICHTBER& r = BelBiebApp().GewichtOnderdeel(0)->Gewicht;
    ASSERT_EQ(r.Tree.n, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(BelElementen<BEL_TREE_ELEMENT>(r.Tree)[i].Niveau, 1);
        EXPECT_EQ(BelElementen<BEL_TREE_ELEMENT>(r.Tree)[i].Soort, 7);
    }
}

// ---- the project loads --------------------------------------------------------------------------

TEST_F(GewichtProject, SetProjectKeepsTheFirstOfALoadAndGroupsByName) {
    CAppBelastingBieb& app = BelBiebApp();
    BEL_INDEXDEEL deel{};
    BelZetTekst(deel.Omschrijving, "Beton");
    deel.Belasting = 4.8f;
    BEL_INDEXGEG r[3] = {};
    const char* groep[] = {"A", "B", "A"};
    const char* naam[] = {"Vloer", "Dak", "Vloer"};
    for (int i = 0; i < 3; ++i) {
        BelZetTekst(r[i].Groep, groep[i]);
        BelZetTekst(r[i].Naam, naam[i]);
        r[i].Onderdelen.Buffer = &deel;
        r[i].Onderdelen.Aantal = i == 0 ? 1 : 0;
        r[i].Onderdelen.Capaciteit = 1;
        if (i == 1) r[i].Onderdelen.Aantal = 40;  // more than the array holds: only its one part
    }
    BelZetTekst(r[0].Kenmerk, "Q1");
    BEL_INDEXLIJST lijst{r, 3};
    KRGEW_SetProject("", &lijst);
    ASSERT_EQ(app.m_project.GetAantalGroepen(), 2);
    ASSERT_EQ(app.m_project.GetGroep(0).GetAantal(), 1);  // the second Vloer of A is skipped
    EXPECT_EQ(app.m_project.GetGroep(0).GetLast(0).m_delen.size(), 1u);
    EXPECT_EQ(app.m_project.GetGroep(1).GetLast(0).m_delen.size(), 1u);
    // The code only where it matches with letter case.
    KRGEW_RemoveIndex("q1");
    EXPECT_STREQ(app.m_project.GetGroep(0).GetLast(0).m_strCode, "Q1");
    KRGEW_RemoveIndex("Q1");
    EXPECT_STREQ(app.m_project.GetGroep(0).GetLast(0).m_strCode, "");
    win32::ReleaseAddressSlot(&deel);
    BEL_INDEXLIJST leeg{nullptr, 0};
    KRGEW_SetProject("", &leeg);
    EXPECT_EQ(app.m_project.GetAantalGroepen(), 0);
}

TEST_F(GewichtProject, ALoadOfTwelvePartsTravelsByValue) {
    CAppBelastingBieb& app = BelBiebApp();
    app.m_bBiebDialoogGemaakt = true;
    CBelastingGroep& g = app.m_project.GetGroep(app.m_project.VoegGroepToe("A"));
    CBelasting& last = g.GetLast(g.VoegLastToe("Vloer", "Q1", 21));
    for (int i = 0; i < 12; ++i) {
        CDeelLast& d = last.GetDeel(last.VoegDeelToe(("laag" + std::to_string(i)).c_str(), true));
        d.m_fBelasting = static_cast<float>(i);
    }
    ASSERT_TRUE(app.SendIndexGeg(last, 2));
    ASSERT_EQ(gOntvangen.size(), 1u);
    // 116 bytes of record and 12 x 156 bytes of parts behind it.
    const std::vector<uint8_t>& d = gOntvangen[0].second;
    ASSERT_EQ(d.size(), 116u + 12u * 156u);
    BEL_INDEXGEG rec;
    std::memcpy(&rec, d.data(), sizeof rec);
    EXPECT_EQ(rec.Onderdelen.Aantal, 12);
    EXPECT_EQ(rec.Onderdelen.Blok, HGLOBAL{});
    BEL_INDEXDEEL elf;
    std::memcpy(&elf, d.data() + 116 + 11 * 156, sizeof elf);
    EXPECT_STREQ(elf.Omschrijving, "laag11");
    EXPECT_EQ(static_cast<float>(elf.Belasting), 11.0f);
}

TEST_F(GewichtProject, ExitRunsOnce) {
    KRGEW_Exit();
    // A library changed after the first exit is not saved by a second one.
    CBibliotheek& bieb = BelBiebApp().m_bibliotheek;
    const std::string pad = map_ + "/KrBelBib.dat";
    bieb.SetPad(pad.c_str());
    bieb.SetGewijzigd(true);
    EXPECT_EQ(KRGEW_Exit(), 0);
    EXPECT_FALSE(fs::exists(pad));
}

TEST_F(GewichtProject, AFileErrorNamesItsCause) {
    // Cause 5 is "access denied"; read as the system error 5 it would be an input/output error.
    CFileException e(CFileException::accessDenied, -1, "KrBelBib.dat");
    EXPECT_STREQ(BelFileFoutTekst(&e), "KrBelBib.dat: de toegang tot het bestand is geweigerd.");
    CFileException f(CFileException::endOfFile, -1, "x.dat");
    EXPECT_STREQ(BelFileFoutTekst(&f), "x.dat: het einde van het bestand is onverwacht bereikt.");
}

}  // namespace

namespace {

TEST_F(GewichtProject, StartUpSetsTheRegistryKeyOfTheHostsInformation) {
    CQnApplicationInfo info;
    QnSetAppInfo(&info);
    BelBiebApp_Reset();
    BelBiebApp();
    EXPECT_STREQ(info.GetRegistryKey(), "Software\\Quarnel Veduredari Dazarora\\Dazodur O5\\Settings");
    BelBiebApp_Reset();
    QnSetAppInfo(nullptr);
}

TEST_F(GewichtProject, TheLibraryDialogIsMadeOnce) {
    const HWND a = KRGEW_ShowBelastingBieb(RECT{}, nullptr);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(KRGEW_ShowBelastingBieb(RECT{10, 10, 0, 0}, nullptr), a);
    ::DestroyWindow(a);
}

}  // namespace

namespace {

int gVerouderd = 0;
int Verouderd(int vlag) {
    gVerouderd += vlag;
    return 0;
}

// Choosing the project file again from the assignment dialog: the list is rebuilt from the new
// file, the host gets its path (code 8) and hears that its results are outdated; choosing the
// same unchanged file changes nothing.
TEST_F(GewichtProject, TheAssignmentDialogChoosesTheProjectFileAgain) {
    const std::string a = Project("a.tlp", {"G1"}), b = Project("b.tlp", {"G1", "G2"});
    ASSERT_EQ(Open(a), 1);
    KRGEWDLL_SetPointerUitvoerResultatenVerouderd(Verouderd);
    gVerouderd = 0;
    CToekennen d(CWnd::FromHandle(host_), true);
    int achten = 0, nadien = -1;
    std::string pad;
    krtest::RunModal(d, {win32::ActCall([&](HWND) {
                         d.FillAssignmentTree();
                         gOntvangen.clear();
                         win32::ScriptFileDialogAnswers({{b}});
                         d.OnCmdMsg(19020, BN_CLICKED);
                         pad = BelBiebApp().m_szProjectPad;
                         for (const auto& [code, data] : gOntvangen)
                             if (code == 8 && std::string(reinterpret_cast<const char*>(data.data())) == b) ++achten;
                         // The same file again, unchanged: no rebuild, nothing told.
                         const int voor = gVerouderd;
                         win32::ScriptFileDialogAnswers({{b}});
                         d.OnCmdMsg(19020, BN_CLICKED);
                         nadien = gVerouderd - voor;
                     })});
    EXPECT_EQ(pad, b);
    EXPECT_GE(achten, 1);
    EXPECT_EQ(gVerouderd, 1);
    EXPECT_EQ(nadien, 0);
    KRGEWDLL_SetPointerUitvoerResultatenVerouderd(nullptr);
}

}  // namespace
