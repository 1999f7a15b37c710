// The pages of the section properties and profile choice modules through their exports: the
// range checks of the page read and of a field that loses the focus, and the load factors of the
// reliability class.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "KrConApp.h"
#include "KrConModulePagina.h"
#include "StaalProfielGrootheden.h"
#include "StaalProfielKeuze.h"
#include "krdialog.h"
#include "krtest.h"
#include "plat_krprf.h"
#include "plat_win32.h"

namespace {

constexpr int kHost = 9200;

class Deel : public KrConHostPart {
public:
    explicit Deel(CWnd* host) : host_(host) {}
    CWnd* HostVenster() override { return host_; }
    void ZetModuleObject(void* o) override { object = o; }
    HWND MeldingRegel() override { return nullptr; }
    void* object = nullptr;

private:
    CWnd* host_;
};

class StaalProfielPaginas : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        win32::RegisterDialogTemplate(MAKEINTRESOURCE(kHost), krtest::Template({krtest::Edit(1254, 0, 0, 600, 800, "Static")}, false));
        ASSERT_TRUE(hostDlg.Create(kHost, nullptr));
        win32::ClearRecordedMessageBoxes();
    }
    void TearDown() override {
        if (auto* c = static_cast<CWnd*>(deel.object)) {
            if (IsWindow(c->m_hWnd)) c->DestroyWindow();
            delete c;
        }
        if (IsWindow(hostDlg.m_hWnd)) hostDlg.DestroyWindow();
        KrConApp_ResetVoorTests();
        krtest::Test::TearDown();
    }
    // Types a value into a field and lets it lose the focus, as a user does.
    void Typ(int control, const char* tekst) {
        HWND c = GetDlgItem(pagina, control);
        ASSERT_NE(c, nullptr) << control;
        SendMessageA(pagina, WM_COMMAND, MAKEWPARAM(control, EN_SETFOCUS), reinterpret_cast<LPARAM>(c));
        SetWindowTextA(c, tekst);
        SendMessageA(c, EM_SETMODIFY, TRUE, 0);
        SendMessageA(pagina, WM_COMMAND, MAKEWPARAM(control, EN_KILLFOCUS), reinterpret_cast<LPARAM>(c));
    }
    std::string Tekst(int control) {
        char t[64] = {};
        GetDlgItemTextA(pagina, control, t, sizeof t);
        return t;
    }
    void Kies(int control, int item) {
        SendDlgItemMessageA(pagina, control, CB_SETCURSEL, static_cast<WPARAM>(item), 0);
        SendMessageA(pagina, WM_COMMAND, MAKEWPARAM(control, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(GetDlgItem(pagina, control)));
    }

    CDialog hostDlg;
    Deel deel{&hostDlg};
    HWND pagina = nullptr;
};

TEST_F(StaalProfielPaginas, ProfielkeuzeLeestDeEisenEnWeigertEenNegatieveWaarde) {
    STR_STAAL_PROFIELKEUZE r{};
    r.profielType = PRF_HEA;
    ASSERT_NE(StaalProfielKeuze_CreateDialog(&deel, nullptr, &r, &pagina), nullptr);
    ASSERT_NE(pagina, nullptr);
    Typ(IDC_PK_IY, "4.5e7");
    Typ(IDC_PK_WY, "2,0e5");  // a decimal comma reads as a point
    STR_STAAL_PROFIELKEUZE uit{};
    ASSERT_EQ(StaalProfielKeuze_CheckInputAndGetData(&uit), 1);
    EXPECT_FLOAT_EQ(uit.Iy_nodig, 4.5e7f);
    EXPECT_FLOAT_EQ(uit.Wy_nodig, 2.0e5f);
    EXPECT_EQ(uit.profielType, PRF_HEA);

    // Lower limit 0: -1 is refused when the field loses the focus, and by the page read, which
    // leaves the host's record as it was.
    win32::ClearRecordedMessageBoxes();
    Typ(IDC_PK_IZ, "-1");
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().back().caption, "Traagheidsmoment Z");
    STR_STAAL_PROFIELKEUZE ongewijzigd{};
    ongewijzigd.Iz_nodig = 7.0f;
    win32::ClearRecordedMessageBoxes();
    EXPECT_EQ(StaalProfielKeuze_CheckInputAndGetData(&ongewijzigd), 0);
    EXPECT_EQ(ongewijzigd.Iz_nodig, 7.0f);
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().back().caption, "Traagheidsmoment Z");
}

TEST_F(StaalProfielPaginas, ProfielgroothedenKlasseEnGrenzen) {
    STR_STAAL_PROFIELGROOTHEDEN r{};
    r.toelSpanningY = r.toelSpanningZ = 235.0f;
    r.eModulus = 210000.0f;
    r.toelBijkY = r.toelBijkZ = 0.003f;  // at least 0.00001
    r.lengte[0] = 6.0f;
    r.betrouwbaarheidsklasse = 4;  // factors by hand: kept
    r.gammaG_a = 1.11f;
    r.gammaQ_a = 1.22f;
    r.gammaG_b = 1.33f;
    r.gammaQ_b = 1.44f;
    r.psi0 = 0.5f;
    std::strcpy(r.profielType, "HEA");
    ASSERT_NE(StaalBepalingProfielgrootheden_CreateDialog(&deel, nullptr, &r, &pagina), nullptr);
    ASSERT_NE(pagina, nullptr);
    EXPECT_EQ(Tekst(IDC_PG_GAMMA_G_A), "1.11");
    EXPECT_EQ(Tekst(IDC_PG_GAMMA_Q_B), "1.44");
    STR_STAAL_PROFIELGROOTHEDEN uit{};
    ASSERT_EQ(StaalBepalingProfielgrootheden_CheckInputAndGetData(&uit), 1);
    EXPECT_EQ(uit.gelezen, 1);
    EXPECT_EQ(uit.betrouwbaarheidsklasse, 4);
    EXPECT_FLOAT_EQ(uit.gammaQ_a, 1.22f);
    EXPECT_STREQ(uit.profielType, "HEA");

    // Class RC2: NEN-EN 1990 with the Dutch annex, (6.10a) gammaG 1.35 with gammaQ 1.5,
    // (6.10b) xi gammaG = 0.89 * 1.35 = 1.20 with gammaQ 1.5.
    Kies(IDC_PG_KLASSE, 1);
    EXPECT_EQ(Tekst(IDC_PG_GAMMA_G_A), "1.35");
    EXPECT_EQ(Tekst(IDC_PG_GAMMA_Q_A), "1.50");
    EXPECT_EQ(Tekst(IDC_PG_GAMMA_G_B), "1.20");
    EXPECT_EQ(Tekst(IDC_PG_GAMMA_Q_B), "1.50");
    // Entering a factor field selects the own factors again.
    HWND g = GetDlgItem(pagina, IDC_PG_GAMMA_G_A);
    SendMessageA(pagina, WM_COMMAND, MAKEWPARAM(IDC_PG_GAMMA_G_A, EN_SETFOCUS), reinterpret_cast<LPARAM>(g));
    EXPECT_EQ(SendDlgItemMessageA(pagina, IDC_PG_KLASSE, CB_GETCURSEL, 0, 0), 3);

    // Spans 2 and 3 may be -0.1 (absent); span 1 needs 0.1.
    Typ(IDC_PG_LENGTE_2, "-0.1");
    Typ(IDC_PG_LENGTE_3, "-0.1");
    ASSERT_EQ(StaalBepalingProfielgrootheden_CheckInputAndGetData(&uit), 1);
    EXPECT_FLOAT_EQ(uit.lengte[2], -0.1f);
    Typ(IDC_PG_LENGTE_1, "0.05");
    win32::ClearRecordedMessageBoxes();
    EXPECT_EQ(StaalBepalingProfielgrootheden_CheckInputAndGetData(&uit), 0);
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().back().caption, "Lengte 1");
    Typ(IDC_PG_LENGTE_1, "6");

    // The last factor is refused when it loses the focus, but not by the page read.
    win32::ClearRecordedMessageBoxes();
    Typ(IDC_PG_GAMMA_Q_B, "12");
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, "Q-ver. factor");
    ASSERT_EQ(StaalBepalingProfielgrootheden_CheckInputAndGetData(&uit), 1);
    EXPECT_FLOAT_EQ(uit.gammaQ_b, 12.0f);
}

}  // namespace
