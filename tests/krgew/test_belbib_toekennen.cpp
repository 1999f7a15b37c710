// The index assignment dialog: the tree from the element table, the picks sent to the host and
// the selection kept over a refresh.
#include "BelBiebApp.h"
#include "BelToekennen.h"
#include "krdialog.h"
#include "krtest.h"

namespace {

std::vector<std::pair<ULONG_PTR, std::string>> gOntvangen;

LRESULT CALLBACK Gastheer(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_COPYDATA) {
        const auto* cd = reinterpret_cast<const BEL_COPYDATA*>(lp);
        // Message 7 is recorded by its byte count and not its content, as is a message without
        // data. The other messages are read as text, which relies on a closing zero.
        gOntvangen.emplace_back(cd->dwData, cd->cbData && cd->lpData && cd->dwData != 7
                                                ? std::string(static_cast<const char*>(cd->lpData))
                                                : std::to_string(cd->cbData));
        return 1;
    }
    return DefWindowProcA(h, msg, wp, lp);
}

class BelToekennenTest : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        BelBiebApp_Reset();
        gOntvangen.clear();
        WNDCLASSA wc{};
        wc.lpfnWndProc = Gastheer;
        wc.lpszClassName = "BelGastheer";
        RegisterClassA(&wc);
        host_ = ::CreateWindowExA(0, "BelGastheer", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        BelBiebApp().m_hHost = host_;
    }
    void TearDown() override {
        ::DestroyWindow(host_);
        BelBiebApp_Reset();
        krtest::Test::TearDown();
    }
    // Adds one entry to both tables, so that equal indexes belong together. Call it depth first, a
    // parent before its children.
    void Element(int depth, int kind, const char* tekst, int type = 0, double total = 0) {
        BelTreeElements().push_back(BEL_TREE_ELEMENT{depth, kind, 0, 0, 0, 0});
        BelToekenGegeven g;
        g.tekst = tekst;
        BelZetTekst(g.last.Kenmerk, tekst);
        g.last.Type = type;
        g.last.Totaal = total;
        g.last.Richting = 0;
        BelToekenGegevens().push_back(g);
    }
    HWND host_ = nullptr;
};

TEST(BelEenheid, TheLoadTypeChoosesTheSuffix) {
    const struct {
        int type, suffix;
    } gevallen[] = {{1, 1}, {6, 6}, {102, 7}, {8, 8}, {109, 13}, {7, 0}, {0, 0}};
    // A list of 14 entries has indexes 0 to 13, so type 109 just reaches the last one.
    for (const auto& g : gevallen) EXPECT_EQ(BelEenheidSuffix(g.type, 14), g.suffix) << g.type;
    EXPECT_EQ(BelEenheidSuffix(109, 13), 0);  // beyond a list of 13 entries
}

TEST_F(BelToekennenTest, APickSendsItsChainFromTheTopDownAndRefreshKeepsIt) {
    Element(0, 0, "Gewichtsberekening 1");
    Element(1, 6, "Vloeren");
    Element(2, 7, "Vloer begane grond");
    Element(3, 9, "qv", 102, 6.33);
    Element(0, 0, "Gewichtsberekening 2");
    CToekennen dlg(nullptr, true);
    HWND h = nullptr;
    krtest::RunModal(dlg, {win32::ActCall([&](HWND d) {
        h = d;
        dlg.FillAssignmentTree();
        HBELITEM eerste = dlg.m_boom.GetRootItem();
        // A failing ASSERT leaves only this lambda; the checks after RunModal still run.
        ASSERT_NE(dlg.m_boom.GetNextSiblingItem(eerste), nullptr);  // two roots
        HBELITEM last = dlg.m_boom.GetChildItem(dlg.m_boom.GetChildItem(dlg.m_boom.GetChildItem(eerste)));
        ASSERT_STREQ(dlg.m_boom.GetItemText(last), "qv");
        dlg.m_boom.SelectItem(last);
        // the unit: prefix 0 and suffix 7 of type 102
        EXPECT_EQ(krtest::Text(d, 19011), "kar. kNm/m");  // a distributed moment
        EXPECT_EQ(krtest::Text(d, 19010), "qv");
        dlg.SaveSelectionPath();
        dlg.FillAssignmentTree();
        // The refill builds new nodes, so the selection is asked for again below and the handle in
        // last is not reused.
        dlg.RestoreSelectionPath();
        EXPECT_STREQ(dlg.m_boom.GetItemText(dlg.m_boom.GetSelectedItem()), "qv");
    })});
    ASSERT_GE(gOntvangen.size(), 3u);
    // Depths 1, 2 and 3 arrive in that order; the root's text is not sent ahead of them.
    EXPECT_EQ(gOntvangen[0], std::make_pair(ULONG_PTR{5}, std::string("Vloeren")));
    EXPECT_EQ(gOntvangen[1], std::make_pair(ULONG_PTR{6}, std::string("Vloer begane grond")));
    // 176 is the size in bytes of the block sent with message 7, so a change to that record's
    // layout shows up here.
    EXPECT_EQ(gOntvangen[2], std::make_pair(ULONG_PTR{7}, std::string("176")));
}

}  // namespace
