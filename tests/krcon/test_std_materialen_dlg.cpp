// The standard-materials dialog: each slot lists the qualities of its kind, shows the stored or
// the database standard quality, and OK writes every slot it showed.
#include <gtest/gtest.h>

#include <string>

#include "MatCache.h"
#include "ProfDlg.h"
#include "QnFolders.h"
#include "StdMatDlg.h"
#include "StdMateriaal.h"
#include "krdialog.h"
#include "krtest.h"
#include "materiaal_thuis.h"
#include "plat_krlib.h"

namespace {

constexpr int kBeton = 13938, kStaal = 13939, kStaal16 = 13943, kSbStaal = 13940, kSbBeton = 13941, kHout = 13942;

class StdMaterialenDlg : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        MatCache_Wis();
        KRLIB_SetNormBeton(2);
        RegisterDialogTemplate(MAKEINTRESOURCE(IDD_STANDAARD_MATERIALEN),
                               krtest::Template({krtest::Combo(kBeton, false), krtest::Combo(kStaal, false),
                                                 krtest::Combo(kStaal16, false), krtest::Combo(kSbStaal, false),
                                                 krtest::Combo(kSbBeton, false), krtest::Combo(kHout, false),
                                                 krtest::Button(9, "Help")}));
    }
    void TearDown() override {
        MatCache_Wis();
        krtest::Test::TearDown();
    }
    // Runs the dialog with the script and answers the shown selections, in dialog order.
    std::vector<std::string> Toon(std::vector<win32::DialogAction> script, INT_PTR* resultaat = nullptr) {
        std::vector<std::string> keuze;
        script.insert(script.begin(), win32::ActCall([&keuze](HWND d) {
            for (int id : {kBeton, kStaal, kStaal16, kSbStaal, kSbBeton, kHout}) keuze.push_back(krtest::Text(d, id));
        }));
        CStandaardMaterialenDlg dlg;
        const INT_PTR r = krtest::RunModal(dlg, script);
        if (resultaat) *resultaat = r;
        return keuze;
    }
    std::string Slot(int16_t type, int16_t sub) {
        char naam[16] = {0};
        StdMateriaal_Lees(type, sub, naam);
        return naam;
    }
    void Sla(int16_t type, int16_t sub, const char* naam) { StdMateriaal_Schrijf(type, sub, naam); }
    void Commit() { QN_SettingSetString(nullptr, nullptr, nullptr, QN_GetStandaardMateriaalXml()); }
};

TEST_F(StdMaterialenDlg, WithoutTheFileEveryBoxShowsTheDatabaseStandardAndOkWritesAllSix) {
    materiaaltest::Thuis home;
    const auto keuze = Toon({});
    // The database's standard qualities: C20/25, S235 and C24; the composite slots list steel
    // and concrete.
    const std::vector<std::string> verwacht = {"C20/25", "S235", "S235", "S235", "C20/25", "C24"};
    EXPECT_EQ(keuze, verwacht);
    ASSERT_TRUE(StdMateriaal_BestandBestaat());
    EXPECT_EQ(Slot(MAT_BETON, 0), "C20/25");
    EXPECT_EQ(Slot(MAT_STAAL, 0), "S235");
    EXPECT_EQ(Slot(MAT_STAAL_KOUDGEVORMD, 0), "S235");
    EXPECT_EQ(Slot(MAT_STAALBETON, 1), "S235");
    EXPECT_EQ(Slot(MAT_STAALBETON, 2), "C20/25");
    EXPECT_EQ(Slot(MAT_HOUT, 0), "C24");
}

TEST_F(StdMaterialenDlg, StoredNamesAreShownAndAChoiceIsStored) {
    materiaaltest::Thuis home;
    Sla(MAT_BETON, 0, "C30/37");
    Sla(MAT_STAAL, 0, "S355");
    Sla(MAT_STAAL_KOUDGEVORMD, 0, "S275");
    Sla(MAT_STAALBETON, 1, "S460");
    Sla(MAT_STAALBETON, 2, "C35/45");
    Sla(MAT_HOUT, 0, "GL24h");
    Commit();
    const auto keuze = Toon({win32::ActSelect(kStaal, 4)});  // S460, the fifth steel grade
    const std::vector<std::string> verwacht = {"C30/37", "S355", "S275", "S460", "C35/45", "GL24h"};
    EXPECT_EQ(keuze, verwacht);
    EXPECT_EQ(Slot(MAT_STAAL, 0), "S460");
    EXPECT_EQ(Slot(MAT_BETON, 0), "C30/37");
    EXPECT_EQ(Slot(MAT_HOUT, 0), "GL24h");
}

TEST_F(StdMaterialenDlg, CancelLeavesTheFileUnchanged) {
    materiaaltest::Thuis home;
    Sla(MAT_STAAL, 0, "S355");
    Commit();
    Toon({win32::ActSelect(kStaal, 0), win32::ActClick(IDCANCEL)});
    EXPECT_EQ(Slot(MAT_STAAL, 0), "S355");
    EXPECT_EQ(Slot(MAT_BETON, 0), "");
}

TEST_F(StdMaterialenDlg, ABoxWithoutSelectionKeepsItsStoredName) {
    materiaaltest::Thuis home;
    Sla(MAT_HOUT, 0, "C30");
    Sla(MAT_STAAL, 0, "S355");
    Commit();
    Toon({win32::ActCall([](HWND d) { SendDlgItemMessageA(d, kHout, CB_SETCURSEL, static_cast<WPARAM>(-1), 0); })});
    EXPECT_EQ(Slot(MAT_HOUT, 0), "C30");
    EXPECT_EQ(Slot(MAT_STAAL, 0), "S355");
}

TEST_F(StdMaterialenDlg, AMissingSlotSelectsByPrefixSearchAfterTheFirstItem) {
    materiaaltest::Thuis home;
    Sla(MAT_STAAL, 0, "S355");
    Commit();
    const auto keuze = Toon({});
    // The empty stored name of the concrete slot matches every item; the search starts after
    // the first one (C12/15) and selects the second class of the sorted list, C16/20.
    EXPECT_EQ(keuze[0], "C16/20");
    EXPECT_EQ(keuze[1], "S355");
}

// The profile dialog's command 13936 opens this dialog and lets the engine go on.
TEST_F(StdMaterialenDlg, TheProfileDialogsCommandOpensIt) {
    materiaaltest::Thuis home;
    bool getoond = false;
    win32::ScriptModalLoop({win32::ActCall([&](HWND d) { getoond = GetDlgItem(d, kBeton) != nullptr; })});
    int doorgaan = 1;
    EXPECT_EQ(ProfDlg_HostCommando(nullptr, 13936, nullptr, 0, &doorgaan), 1);
    EXPECT_TRUE(getoond);
    EXPECT_EQ(doorgaan, 1);
}

TEST_F(StdMaterialenDlg, ShowingAnswersOne) {
    materiaaltest::Thuis home;
    EXPECT_EQ(ToonStandaardMaterialenDlg(), 1);
}

}  // namespace
