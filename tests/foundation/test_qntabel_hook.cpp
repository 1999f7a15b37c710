// The table mouse hook: a click outside a table whose pending value is refused is discarded and
// the table becomes active; an accepted value, a click inside the table or a mouse move pass.
#include <gtest/gtest.h>

#include "QnTabel.h"
#include "QnTabelHook.h"
#include "QnWinServices.h"
#include "VarDlgWaarden.h"
#include "krdialog.h"
#include "krtest.h"
#include "krtest_home.h"
#include "plat_krlib.h"
#include "plat_krlib_alginst.h"

namespace {

struct Rij {
    int32_t nummer;  // typed, 1 to 99
};

// kElders is an edit control beside the table, there to be clicked as a place outside it.
constexpr int kPlaats = 500, kElders = 501;

// A hook procedure gets no pointer from the one who installs it, so the count has to be a global.
// SetUp sets it back to 0.
int g_nextHookCalls = 0;
LRESULT CALLBACK CountingHook(int, WPARAM, LPARAM) {
    ++g_nextHookCalls;
    return 0;
}

// Sets up a dialog with a table of one column and one row, and puts two mouse hooks in the chain:
// the table hook under test, and a counting hook that shows whether a click was passed on.
class QnTabelHookTest : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        VarDlg_ResetState();
        QnTabel_ResetState();
        ogrid::RegisterTableClass();
        krlib::SetProgramXmlFile(home.Config() + "krcon.xml");
        // The placeholder runs from 10 to 210 across and the other control starts at 300, so the
        // middle of the one never falls inside the other.
        win32::RegisterDialogTemplate(MAKEINTRESOURCE(711),
                                      krtest::Template({krtest::Edit(kPlaats, 10, 10, 200, 100, "Static"),
                                                        krtest::Edit(kElders, 300, 10, 80, 14)}));
        host = win32::CreateHeadlessWindow("#32770", "host");
        AppDataProp_Set(host, &appData);
        dlg = win32::CreateDialogFromTemplate(MAKEINTRESOURCE(711), host, nullptr, 0);
        ASSERT_NE(dlg, nullptr);

        binding[0] = QnVarBinding{};
        binding[0].type = VARDLG_INT;
        binding[0].kind = VARDLG_EDIT;
        binding[0].format = "%d";
        binding[0].minimum = 1;
        binding[0].maximum = 99;
        binding[0].id = 100;
        binding[0].flags = VARDLG_EIGEN_NAAM;
        binding[0].variable = &buffer.nummer;
        binding[0].factor = 1.0;
        binding[1].id = -1;
        column.width = 50;
        column.offset = 0;
        column.length = 8;
        def.rowLength = 8;
        def.columnCount = 1;
        KrGlobalArray_Init56(&rijen, 0);
        rijen.recordSize = sizeof(Rij);
        KrGlobalArray_Resize(&rijen, 2, 0);
        static_cast<Rij*>(rijen.data)[0] = Rij{5};
        rijen.count = 1;
        tabel.nummer = 7;
        tabel.rijen = &rijen;
        tabel.kolommen = &column;
        tabel.definitie = &def;
        tabel.kop = &kop;
        tabel.bindingen = binding;
        tabel.plaatsId = kPlaats;
        tabel.kindId = 601;
        tabel.buffer = &buffer;
        tabel.bufferRij = -1;
        std::snprintf(tabel.koppen, sizeof tabel.koppen, "Staven;Lijst;Nr");
        ASSERT_EQ(QnTabel_Plaats(dlg, &tabel), 1);
        QnTabel_Toon(&tabel, 0, 0);

        g_nextHookCalls = 0;
        // A hook installed later is called earlier. The counting hook therefore goes in first and
        // runs behind QnTabelMouseHook, only when that one passes the message on. In the other
        // order it would also count discarded clicks.
        outer = SetWindowsHookExA(WH_MOUSE, CountingHook, nullptr, 0);
        hook = SetWindowsHookExA(WH_MOUSE, QnTabelMouseHook, nullptr, 0);
        // Starts with the dialog active, so that a later activation of the table can be told
        // apart.
        SetActiveWindow(dlg);
    }
    void TearDown() override {
        // The hooks go first, so that no mouse message reaches them while the windows and the
        // table are being taken down.
        UnhookWindowsHookEx(hook);
        UnhookWindowsHookEx(outer);
        if (tabel.venster) DestroyWindow(tabel.venster);
        if (IsWindow(dlg)) DestroyWindow(dlg);
        if (IsWindow(host)) DestroyWindow(host);
        KrGlobalArray_Free(&rijen);
        QnTabel_ResetState();
        VarDlg_ResetState();
        krlib::SetProgramXmlFile("");
        krtest::Test::TearDown();
    }
    // A press at the middle of a window, in screen coordinates.
    static POINT Middle(HWND w) {
        RECT r{};
        GetWindowRect(w, &r);
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    // Reads the array row and not the buffer, so it tells whether a value was really stored.
    int Nummer() const { return static_cast<Rij*>(rijen.data)[0].nummer; }

    krtest::TempHome home;
    HWND host = nullptr, dlg = nullptr;
    int appData = 0;
    Rij buffer{};
    QnVarBinding binding[2]{};
    QnTabelKolom column{};
    QnTabelDefinitie def{};
    QnTabelKop kop{};
    KrGlobalArray rijen{};
    QnTabel tabel{};
    HHOOK outer = nullptr, hook = nullptr;
};

TEST_F(QnTabelHookTest, AClickOutsideARefusedTableIsDiscardedAndTheTableActivated) {
    HWND elders = GetDlgItem(dlg, kElders);
    ogrid::BeginEdit(tabel.venster, 0, 0);
    ogrid::TypeText(tabel.venster, "500");  // outside 1 to 99
    for (UINT msg : {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_NCLBUTTONDOWN, WM_NCRBUTTONDOWN}) {
        // The round before made the table active. Without this step the check below would pass on
        // that leftover.
        SetActiveWindow(dlg);
        // False means that the hook discarded the press. Each of the four presses tries to confirm
        // the 500 again, and since it is refused each time, the edit is still pending for the next
        // round.
        EXPECT_FALSE(win32::MouseButton(elders, msg, Middle(elders))) << msg;
        EXPECT_EQ(GetActiveWindow(), tabel.venster) << msg;
        EXPECT_EQ(QnTabel_Openstaand(), &tabel) << msg;
    }
    EXPECT_EQ(g_nextHookCalls, 0);  // discarded before the hooks further on
    EXPECT_EQ(Nummer(), 5);
    EXPECT_FALSE(Boxes().empty());  // the range message of each refused confirmation
}

TEST_F(QnTabelHookTest, AnAcceptedValueIsStoredAndTheClickPasses) {
    HWND elders = GetDlgItem(dlg, kElders);
    ogrid::BeginEdit(tabel.venster, 0, 0);
    ogrid::TypeText(tabel.venster, "8");
    // 8 lies within 1 to 99, so the hook stores it first and then lets the press through to the
    // counting hook. The dialog stays active, because the table is activated only on a refusal.
    EXPECT_TRUE(win32::MouseButton(elders, WM_LBUTTONDOWN, Middle(elders)));
    EXPECT_EQ(QnTabel_Openstaand(), nullptr);
    EXPECT_EQ(Nummer(), 8);
    EXPECT_EQ(g_nextHookCalls, 1);
    EXPECT_EQ(GetActiveWindow(), dlg);
}

TEST_F(QnTabelHookTest, InsideTheTableOrWithoutAButtonTheClickPassesUnconfirmed) {
    HWND elders = GetDlgItem(dlg, kElders);
    ogrid::BeginEdit(tabel.venster, 0, 0);
    // A value that would be refused is chosen on purpose: had the hook tried to confirm it, a
    // message box would have appeared. The empty box list below thus shows that no attempt was
    // made.
    ogrid::TypeText(tabel.venster, "500");
    EXPECT_TRUE(win32::MouseButton(tabel.venster, WM_LBUTTONDOWN, Middle(tabel.venster)));
    EXPECT_TRUE(win32::MouseButton(elders, WM_MOUSEMOVE, Middle(elders)));
    EXPECT_TRUE(win32::MouseButton(elders, WM_LBUTTONUP, Middle(elders)));
    // One for each message above, the press inside the table, the move and the release, since all
    // three are passed on.
    EXPECT_EQ(g_nextHookCalls, 3);
    EXPECT_EQ(QnTabel_Openstaand(), &tabel);
    EXPECT_TRUE(Boxes().empty());
    // A negative code goes straight to the next hook.
    MOUSEHOOKSTRUCT data{Middle(elders), elders, HTCLIENT, 0};
    // Windows requires a hook to pass a negative code on without acting on it. The data describes
    // a press outside the table with 500 still pending, which would bring up the range message if
    // the hook did handle it.
    QnTabelMouseHook(-1, WM_LBUTTONDOWN, reinterpret_cast<LPARAM>(&data));
    EXPECT_EQ(QnTabel_Openstaand(), &tabel);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(QnTabelHookTest, WithoutAPendingEditEveryClickPasses) {
    HWND elders = GetDlgItem(dlg, kElders);
    // With nothing to confirm, the hook has no ground to hold the press back, and the active
    // window stays the same.
    EXPECT_TRUE(win32::MouseButton(elders, WM_LBUTTONDOWN, Middle(elders)));
    EXPECT_EQ(g_nextHookCalls, 1);
    EXPECT_EQ(GetActiveWindow(), dlg);
}

}  // namespace
