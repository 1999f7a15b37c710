// The arbitrary steel member's pages in their container as the host opens them: the full input
// check that guards the host's record, and the page rules that change other fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "KrConApp.h"
#include "StaalWillekeurigeStaaf.h"
#include "StaalWillekeurigeStaafPaginas.h"
#include "StaalWillekeurigeStaafUitvoer.h"
#include "krtest.h"
#include "plat_bcg_wnd.h"
#include "plat_mfc.h"

namespace {

// Drives the module the way a host program would: the fixture opens a host dialog with one Static
// control, has the module build its container there, and sends the pages the messages that typing,
// clicking and moving the focus produce. Results are read from three places: the page controls,
// the working record in the module's global state, and the record that the input check hands back.
// Because that state is global, it is reset before and after each test. The page and output hooks
// are linked after the reset and before the dialog is created.
constexpr const char* kHost = "TEST_SWS_HOSTVENSTER";

class Deel : public KrConHostPart {
public:
    explicit Deel(CWnd* venster) : venster_(venster) {}
    CWnd* HostVenster() override { return venster_; }
    void ZetModuleObject(void* object) override { object_ = object; }
    HWND MeldingRegel() override { return nullptr; }
    void* object_ = nullptr;

private:
    CWnd* venster_;
};

// Passes the full input check as it stands, so a test changes only the fields it is about. The two
// reserved fields get recognisable values, so a loss on the way back shows.
STR_STAAL_WILLEKEURIGESTAAF Begin() {
    STR_STAAL_WILLEKEURIGESTAAF r{};
    r.gereserveerd0 = 0x11223344;
    r.gereserveerd4 = 0x55667788;
    std::strcpy(r.profielNaam, "IPE300");
    r.gewalstGelast = 1;
    r.fy = 235.0f;
    r.klasse = 1;
    r.lengte = 6.0f;
    std::strcpy(r.kipsteunenBoven, "6.000");
    std::strcpy(r.kipsteunenOnder, "6.000");
    r.eindKeuze[0] = r.eindKeuze[1] = 2;
    r.kniklengte[0] = r.kniklengte[1] = 6.0f;
    r.fAfstand[0] = r.fAfstand[1] = 3.0f;
    r.betrouwbaarheidsklasse = 4;
    r.gammaG1 = 1.35f, r.gammaQ1 = 1.5f, r.gammaG2 = 1.2f, r.gammaQ2 = 1.5f;
    r.psi1 = 1.0f, r.psiBruikbaarheid = 1.0f;
    r.aangrijpplaats = 1.0f;
    r.toelBijkomend = 0.003f, r.toelEind = 0.004f;
    r.profielType = 1;
    r.staafSoort = 1;
    return r;
}

class InvoerTest : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        StaalWillekeurigeStaaf_ResetVoorTests();
        StaalWillekeurigeStaaf_KoppelPaginas();
        StaalWillekeurigeStaaf_KoppelUitvoer();
    }
    // Returns void because the ASSERT macros of gtest can only be used in a void function. The
    // template is registered only if an earlier test has not already done so.
    void Open(const STR_STAAL_WILLEKEURIGESTAAF& r) {
        if (!win32::FindDialogTemplate(kHost)) {
            win32::DialogTemplate t;
            win32::DialogControl c;
            c.className = "Static";
            c.id = 1254;
            c.cx = 640;
            c.cy = 900;
            t.controls.push_back(c);
            win32::RegisterDialogTemplate(kHost, t);
        }
        host_ = std::make_unique<CDialog>();
        ASSERT_TRUE(host_->Create(kHost, nullptr));
        deel_ = std::make_unique<Deel>(host_.get());
        HWND venster = nullptr;
        ASSERT_NE(StaalWillekeurigeStaaf_CreateDialog(deel_.get(), TextLib(), &r, &venster), nullptr);
        ASSERT_NE(StaalWillekeurigeStaaf_Toestand().container, nullptr);
    }
    // The window is destroyed while its CDialog still exists, and the module state is cleared only
    // after that. The null test covers a test that never got as far as Open.
    void TearDown() override {
        if (host_) host_->DestroyWindow();  // the container goes with its window
        host_.reset();
        StaalWillekeurigeStaaf_ResetVoorTests();
        krtest::Test::TearDown();
    }
    HWND Geometrie() const { return StaalWillekeurigeStaaf_Toestand().container->m_pGeometrie->m_hWnd; }
    HWND Belasting() const { return StaalWillekeurigeStaaf_Toestand().container->m_pBelasting->m_hWnd; }
    // A value typed into a field that then loses the focus.
    void Typ(HWND pagina, int control, const char* tekst) {
        HWND c = GetDlgItem(pagina, control);
        ASSERT_NE(c, nullptr) << control;
        // The notifications go straight to the page, control id in the low word and code in the
        // high word, as a control reports to its parent. No real input focus is needed.
        SendMessageA(pagina, WM_COMMAND, MAKEWPARAM(control, EN_SETFOCUS), reinterpret_cast<LPARAM>(c));
        SetWindowTextA(c, tekst);
        // Text set by a program does not count as the user's edit, so the modify flag is raised by
        // hand before the change is reported.
        SendMessageA(c, EM_SETMODIFY, TRUE, 0);
        SendMessageA(pagina, WM_COMMAND, MAKEWPARAM(control, EN_CHANGE), reinterpret_cast<LPARAM>(c));
        SendMessageA(pagina, WM_COMMAND, MAKEWPARAM(control, EN_KILLFOCUS), reinterpret_cast<LPARAM>(c));
    }
    // Holds at most 79 characters and the terminator; a longer text comes back cut off.
    std::string Tekst(HWND pagina, int control) {
        char t[80] = "";
        GetDlgItemTextA(pagina, control, t, sizeof t);
        return t;
    }
    std::unique_ptr<CDialog> host_;
    std::unique_ptr<Deel> deel_;
};

TEST_F(InvoerTest, AnInvalidPageLeavesTheHostsRecordUntouched) {
    Open(Begin());
    SetDlgItemTextA(Geometrie(), SWS_LENGTE, "0.01");  // below 0.05
    STR_STAAL_WILLEKEURIGESTAAF uit;
    // With a fill of 0xAB even a write of zeros would be noticed.
    std::memset(&uit, 0xAB, sizeof uit);
    EXPECT_EQ(StaalWillekeurigeStaaf_CheckInputAndGetData(&uit), 0);
    const unsigned char* b = reinterpret_cast<const unsigned char*>(&uit);
    EXPECT_TRUE(std::all_of(b, b + sizeof uit, [](unsigned char c) { return c == 0xAB; }));
}

TEST_F(InvoerTest, AValidPageReturnsTheTypedValuesAndTheCarriedBytes) {
    const STR_STAAL_WILLEKEURIGESTAAF begin = Begin();
    Open(begin);
    // No focus messages follow, so the check cannot lean on a handler for leaving the field.
    SetDlgItemTextA(Belasting(), 1285, "12.5");       // Q-last permanent in 't vlak
    SetDlgItemTextA(Belasting(), SWS_ZEEG, "-4.0");
    STR_STAAL_WILLEKEURIGESTAAF uit{};
    ASSERT_EQ(StaalWillekeurigeStaaf_CheckInputAndGetData(&uit), 1);
    EXPECT_FLOAT_EQ(uit.qPermanent[0], 12.5f);
    EXPECT_FLOAT_EQ(uit.zeeg, -4.0f);
    EXPECT_FLOAT_EQ(uit.lengte, 6.0f);
    EXPECT_STREQ(uit.profielNaam, "IPE300");
    EXPECT_EQ(uit.gereserveerd0, begin.gereserveerd0);
    EXPECT_EQ(uit.gereserveerd4, begin.gereserveerd4);
    EXPECT_EQ(uit.staafSoort, 1);
}

TEST_F(InvoerTest, ALateralSupportTextWithoutSemicolonFollowsTheLength) {
    STR_STAAL_WILLEKEURIGESTAAF r = Begin();
    // The three parts of 2 add up to the old length of 6, so a fourth part can only come from the
    // new length.
    std::strcpy(r.kipsteunenOnder, "2;2;2");
    Open(r);
    Typ(Geometrie(), SWS_LENGTE, "7.5");
    std::string boven = Tekst(Geometrie(), SWS_KIP_BOVEN);
    // A decimal comma is turned into a point, so the comparison accepts either sign.
    std::replace(boven.begin(), boven.end(), ',', '.');
    // "%.3f" of L through the decimal formatter, which drops the trailing zeros
    EXPECT_EQ(boven, "7.5");
    // a text with ";" is checked, not replaced: the checker closes it to L (7.5 - 3 x 2 = 1.5)
    EXPECT_EQ(Tekst(Geometrie(), SWS_KIP_ONDER), "2;2;2;1.5");
}

TEST_F(InvoerTest, EnteringAFactorFieldSelectsTheUserFactors) {
    STR_STAAL_WILLEKEURIGESTAAF r = Begin();
    // The start record already has class 4, so another class is needed to see the switch happen.
    r.betrouwbaarheidsklasse = 2;
    Open(r);
    HWND b = Belasting();
    // Only the focus message is sent and no text changes: entering the field is enough.
    SendMessageA(b, WM_COMMAND, MAKEWPARAM(SWS_GAMMA_Q2, EN_SETFOCUS),
                 reinterpret_cast<LPARAM>(GetDlgItem(b, SWS_GAMMA_Q2)));
    EXPECT_EQ(StaalWillekeurigeStaaf_Toestand().werk.betrouwbaarheidsklasse, 4);
    // The combo counts from 0, so class 4 is item 3.
    EXPECT_EQ(SendDlgItemMessageA(b, SWS_BETROUWBAARHEID, CB_GETCURSEL, 0, 0), 3);
}

TEST_F(InvoerTest, APointLoadBeyondTheLengthIsPutAtTheEndWithAWarning) {
    STR_STAAL_WILLEKEURIGESTAAF r = Begin();
    r.fPermanent[0] = 10.0f;
    r.fAfstand[0] = 8.0f;  // L = 6
    Open(r);
    // Counted after Open, so that only boxes raised by the check itself are compared.
    const size_t boxen = Boxes().size();
    STR_STAAL_WILLEKEURIGESTAAF uit{};
    // The check still returns 1: the distance of 8 is brought back to the length of 6 and
    // reported, not refused.
    ASSERT_EQ(StaalWillekeurigeStaaf_CheckInputAndGetData(&uit), 1);
    EXPECT_FLOAT_EQ(uit.fAfstand[0], 6.0f);
    ASSERT_EQ(Boxes().size(), boxen + 1);
    EXPECT_NE(Boxes().back().text.find("P-last wordt nu op het einde geplaatst"), std::string::npos);
}

TEST_F(InvoerTest, TypingAProfileOfAnotherTypeSwitchesTheTypeCombo) {
    Open(Begin());
    HWND g = Geometrie();
    const LRESULT typeVoor = SendDlgItemMessageA(g, SWS_PROFIELTYPE, CB_GETCURSEL, 0, 0);
    HWND combo = GetDlgItem(g, SWS_PROFIEL);
    SetWindowTextA(combo, "HEA200");
    SendMessageA(g, WM_COMMAND, MAKEWPARAM(SWS_PROFIEL, CBN_EDITCHANGE), reinterpret_cast<LPARAM>(combo));
    SendMessageA(g, WM_COMMAND, MAKEWPARAM(SWS_PROFIEL, CBN_KILLFOCUS), reinterpret_cast<LPARAM>(combo));
    const STR_STAAL_WILLEKEURIGESTAAF& w = StaalWillekeurigeStaaf_Toestand().werk;
    EXPECT_STREQ(w.profielNaam, "HEA200");
    EXPECT_NE(w.profielType, 1);  // no longer the IPE type of the start record
    EXPECT_NE(SendDlgItemMessageA(g, SWS_PROFIELTYPE, CB_GETCURSEL, 0, 0), typeVoor);
    // the profile list now holds the profiles of the new type
    EXPECT_NE(SendMessageA(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("HEA300")), CB_ERR);
}

TEST_F(InvoerTest, TheMphiBoxOfAnAxisBringsItsTabForwardAndClearsItsOverride) {
    STR_STAAL_WILLEKEURIGESTAAF r = Begin();
    // Index 1 is the z axis. The override starts at 1, so its clearing can be seen.
    r.mphiOverschreven[1] = 1;
    Open(r);
    HWND g = Geometrie();
    CheckDlgButton(g, SWS_MPHI_Z, BST_CHECKED);
    // CheckDlgButton changes the mark without sending BN_CLICKED, so the click is reported
    // separately.
    SendMessageA(g, WM_COMMAND, MAKEWPARAM(SWS_MPHI_Z, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(g, SWS_MPHI_Z)));
    const STR_STAAL_WILLEKEURIGESTAAF& w = StaalWillekeurigeStaaf_Toestand().werk;
    EXPECT_EQ(w.mphi[1], 1);
    EXPECT_EQ(w.mphiOverschreven[1], 0);
    // The cast holds because SetUp linked the real pages; with another page maker the pointer
    // could be to a different class.
    auto* geo = static_cast<StaalWillekeurigeStaafGeometrie*>(StaalWillekeurigeStaaf_Toestand().container->m_pGeometrie);
    ASSERT_NE(geo->m_pTabs, nullptr);
    EXPECT_EQ(geo->m_pTabs->GetActiveTab(), 1);  // "Z-as"
    // the z buckling length is now the method's: its edit is disabled
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(g, SWS_KNIK_Z)));
    // The y axis was not touched, so its edit must stay enabled.
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(g, SWS_KNIK_Y)));
}

}  // namespace
