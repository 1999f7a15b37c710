// The foundation slab: self-weights, overturning, soil pressure and face moments against a hand
// computation, the failure codes, and the module through its exports from the page to the report.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Funderingsplaat.h"
#include "KrConApp.h"
#include "KrConModulePagina.h"
#include "krdialog.h"
#include "krtest.h"
#include "plat_krgrf.h"
#include "plat_win32.h"

namespace {

// Slab 2000 x 2000 x 500, column 400 x 400, 1.0 m deep, column top 0.5 m above ground, soil
// 18 kN/m3, concrete 25 kN/m3, N 500 kN, H 20 kN, M 100 kNm, load factor 1.
STR_FUNDERINGSPLAAT Plaat() {
    STR_FUNDERINGSPLAAT r{};
    r.B = r.L = 2000;
    r.t = 500;
    r.bc = r.hc = 400;
    r.D = 1.0f;
    r.Tk = 0.5f;
    r.gammaGrond = 18;
    r.gammaBeton = 25;
    r.M = 100;
    r.N = 500;
    r.H = 20;
    r.gammaF = 1;
    return r;
}

void Relatief(double verwacht, double waarde, double tol = 1e-5) {
    EXPECT_NEAR(waarde, verwacht, std::fabs(verwacht) * tol + 1e-6) << verwacht;
}

TEST(AlgemeenFunderingsplaat, GronddrukEnKantelenVolgensHandberekening) {
    // Soil above the slab hs = 1000 - 500 = 500 mm.
    // Gs = (2000^2 - 400^2)*500*18e-6 = 34560 N; Gk = 400^2*(500 + 500)*25e-6 = 4000 N;
    // Gp = 2000^2*500*25e-6 = 50000 N; V = 34560 + 4000 + 50000 + 500000 = 588560 N.
    // Mt = 100e6 + (1000 + 500)*20000 = 130e6 N.mm; e_r = 130e6/588560 = 220.878 mm.
    // Near edge: overturning 130e6; stabilising (34560 + 50000 + 4000)*1000 + 1000*500000
    // = 588.56e6; the far edge does not overturn: safety 588.56/130 = 4.5274.
    // Contact width 2*(1000 - 220.878) = 1558.244 mm; sigma = 588560/(1558.244*2000)
    // = 0.188854 N/mm2 = 188.85 kN/m2, under both cantilevers (1558 > 2000 - 800).
    // Cantilevers to the column faces a = (2000 - 400)/2 = 800; q = sigma*2000 = 377.707 N/mm;
    // near face: q*800^2/2 = 120.866e6; far: c = 1558.244 - 1200 = 358.244, q*c^2/2 = 24.237e6.
    // Self-weight per length 18 + 25 = 43 N/mm: 43*800^2/2 = 13.76e6.
    STR_FUNDERINGSPLAAT r = Plaat();
    Funderingsplaat_Rekenhart(&r);
    EXPECT_EQ(r.code, 0);
    Relatief(34.56, r.Ggrond);
    Relatief(4.0, r.Gkolom);
    Relatief(50.0, r.Gplaat);
    Relatief(588.56, r.V);
    Relatief(0.220878, r.eR);
    Relatief(130.0, r.kantelMoment);
    Relatief(588.56, r.stabielMoment);
    Relatief(4.527385, r.kantelFactor);
    Relatief(1.558244, r.contactBreedte);
    Relatief(2.0, r.contactLengte);
    Relatief(188.8536, r.drukNabij);
    Relatief(188.8536, r.drukVer);
    EXPECT_EQ(r.verschuiving, 0.0f);
    Relatief(18.0, r.gGrond);
    Relatief(25.0, r.gPlaat);
    Relatief(-107.1063, r.momentNabij, 1e-4);
    Relatief(-10.4772, r.momentVer, 1e-4);
}

TEST(AlgemeenFunderingsplaat, NegatiefMomentOpDeVerreRand) {
    // e = 300, M = -200 kNm, H = 0: Mt = (500000 + 4000)*300 - 200e6 = -48.8e6, e_r = -82.914 mm;
    // the contact zone touches the far edge. Near edge overturning 1.2e6 + 150e6, stabilising
    // 88.56e6 + 200e6 + 500e6 = 788.56e6 (5.2153); far edge 200e6 against 84.56e6 + 4e6 + 1.2e6
    // + 150e6 + 500e6 = 739.76e6 (3.6988): the far edge governs.
    // b' = 2*(1000 - 82.914) = 1834.17; sigma = 588560/(1834.17*2000) = 160.443 kN/m2.
    // a_far = 800 + 300 = 1100, a_near = 500 (to the faces); q = 320.886 N/mm; far face:
    // 43*1100^2/2 - q*1100^2/2 = -168.121 kNm; near: c = 1834.17 - 1500 = 334.17,
    // 43*500^2/2 - q*c^2/2 = -12.542 kNm.
    STR_FUNDERINGSPLAAT r = Plaat();
    r.e = 300;
    r.M = -200;
    r.H = 0;
    Funderingsplaat_Rekenhart(&r);
    EXPECT_EQ(r.code, 0);
    Relatief(-0.0829142, r.eR);
    Relatief(200.0, r.kantelMoment);
    Relatief(739.76, r.stabielMoment);
    Relatief(3.6988, r.kantelFactor);
    Relatief(160.44301, r.drukVer);
    Relatief(160.44301, r.drukNabij);
    Relatief(-168.1210, r.momentVer, 1e-4);
    Relatief(-12.5418, r.momentNabij, 1e-4);
}

// The reviewer's hand values (funderingsplaat_buiten_kern.txt): N 300, M 200, H 20, e = 0:
// V = 34.56 + 4 + 50 + 300 = 388.56 kN, Mt = 200 + 1.5 x 20 = 230 kNm, e_r = 0.5919 m > B/6;
// b' = 2 (1.0 - 0.5919) = 0.8161 m, sigma = 388.56/(0.8161 x 2) = 238.05 kN/m2; the near
// cantilever to the column face, 800 mm, lies within b': (43 - 476.1) x 0.8^2/2 = -138.59 kNm
// at the face (not 25 mm inside the column).
TEST(AlgemeenFunderingsplaat, MomentAanDeKolomzijde) {
    STR_FUNDERINGSPLAAT r = Plaat();
    r.M = 200;
    r.N = 300;
    Funderingsplaat_Rekenhart(&r);
    EXPECT_EQ(r.code, 0);
    Relatief(388.56, r.V);
    Relatief(0.8161, r.contactBreedte, 1e-4);
    Relatief(238.05, r.drukNabij, 1e-4);
    Relatief(-138.59, r.momentNabij, 1e-4);
}

TEST(AlgemeenFunderingsplaat, CentrischZonderMomentKantelfactorNul) {
    // e = M = H = 0: e_r = 0, b' = B, sigma = 588560/(2000*2000) = 147.14 kN/m2, no edge
    // overturns: factor 0, overturning 0, stabilising the larger edge value 588.56 kNm.
    STR_FUNDERINGSPLAAT r = Plaat();
    r.M = r.H = 0;
    Funderingsplaat_Rekenhart(&r);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.eR, 0.0f);
    Relatief(2.0, r.contactBreedte);
    Relatief(147.14, r.drukNabij);
    EXPECT_EQ(r.kantelFactor, 0.0f);
    EXPECT_EQ(r.kantelMoment, 0.0f);
    Relatief(588.56, r.stabielMoment);
    EXPECT_FLOAT_EQ(r.momentNabij, r.momentVer);
}

TEST(AlgemeenFunderingsplaat, GeenGrondOpEenPlaatDieDeAanlegdiepteVult) {
    // t = 1000 = D: no soil on the slab.
    STR_FUNDERINGSPLAAT r = Plaat();
    r.t = 1000;
    Funderingsplaat_Rekenhart(&r);
    EXPECT_EQ(r.Ggrond, 0.0f);
    EXPECT_EQ(r.gGrond, 0.0f);
    // The column stands on the slab: 400^2*(0 + 500)*25e-6 = 2 kN.
    Relatief(2.0, r.Gkolom);
}

TEST(AlgemeenFunderingsplaat, Foutcodes) {
    const struct {
        const char* wat;
        float e, Tk, M, N;
        int32_t code, ernst;
        bool gewichten;  // the self-weights are computed
    } gevallen[] = {
        // 400/2 + 801 > 2000/2: the column leaves the slab.
        {"kolom buiten plaat", 801, 0.5f, 0, 500, FUND_CODE_KOLOM_BUITEN, 0, false},
        // Column top 0.6 m below ground, slab top 0.5 m below ground.
        {"kolom onder plaat", 0, -0.6f, 0, 500, FUND_CODE_KOLOM_LAAG, 7, false},
        // V = 88.56 - 1000 kN < 0.
        {"negatief", 0, 0.5f, 0, -1000, FUND_CODE_NEGATIEF, 0, true},
        // e_r = 2000e6/588560 = 3398 mm > 1000.
        {"resultante buiten plaat", 0, 0.5f, 2000, 500, FUND_CODE_EXCENTRISCH, 0, true},
    };
    for (const auto& g : gevallen) {
        STR_FUNDERINGSPLAAT r = Plaat();
        r.e = g.e;
        r.Tk = g.Tk;
        r.M = g.M;
        r.N = g.N;
        r.H = 0;
        r.drukNabij = r.kantelFactor = r.contactBreedte = r.eR = 77;
        Funderingsplaat_Rekenhart(&r);
        EXPECT_EQ(r.code, g.code) << g.wat;
        EXPECT_EQ(r.ernst, g.ernst) << g.wat;
        EXPECT_EQ(r.drukNabij + r.kantelFactor + r.contactBreedte + r.eR, 0.0f) << g.wat;
        EXPECT_EQ(r.Gplaat > 0.0f, g.gewichten) << g.wat;
    }
}

TEST(AlgemeenFunderingsplaat, GeenContactvlakGeeftZijnFoutcode) {
    // A slab 1 mm long without self-weight: N = 1 kN, M = 0.49997 kNm gives e_r = 499.97 mm,
    // contact width 0.06 mm and area 0.06 mm2 < 0.1: no pressure can be computed, reported as
    // the resultant at the edge (code 12) with zero results, never as code 0 beside 9999.
    STR_FUNDERINGSPLAAT r = Plaat();
    r.B = 1000;
    r.L = 1;
    r.bc = r.hc = 1;
    r.D = 0.5f;
    r.t = 500;
    r.Tk = -0.4f + 0.4f;
    r.gammaBeton = 0;
    r.N = 1;
    r.M = 0.49997f;
    r.H = 0;
    Funderingsplaat_Rekenhart(&r);
    EXPECT_EQ(r.code, FUND_CODE_EXCENTRISCH);
    EXPECT_EQ(r.drukNabij, 0.0f);
    EXPECT_EQ(r.drukVer, 0.0f);
    EXPECT_EQ(r.verschuiving, 0.0f);
    EXPECT_EQ(r.momentNabij, 0.0f);
    EXPECT_EQ(r.contactBreedte, 0.0f);
}

// ---- the module through its exports ---------------------------------------------------------------

constexpr int kHost = 9201;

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

class FunderingsplaatModule : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        win32::RegisterDialogTemplate(MAKEINTRESOURCE(kHost),
                                      krtest::Template({krtest::Edit(1254, 0, 0, 600, 800, "Static")}, false));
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
    void Typ(int control, const char* tekst) {
        HWND c = GetDlgItem(pagina, control);
        ASSERT_NE(c, nullptr) << control;
        SetWindowTextA(c, tekst);
        SendMessageA(c, EM_SETMODIFY, TRUE, 0);
        SendMessageA(pagina, WM_COMMAND, MAKEWPARAM(control, EN_KILLFOCUS), reinterpret_cast<LPARAM>(c));
    }
    CDialog hostDlg;
    Deel deel{&hostDlg};
    HWND pagina = nullptr;
};

TEST_F(FunderingsplaatModule, PaginaNaarRapport) {
    STR_FUNDERINGSPLAAT host = Plaat();
    host.gammaBeton = 0;  // taken from the settings (default 25) when the page is read
    ASSERT_NE(AlgemeenFunderingsplaat_CreateDialog(&deel, nullptr, &host, &pagina), nullptr);
    ASSERT_NE(pagina, nullptr);
    Typ(IDC_FUND_H, "20,0");  // a decimal comma is read too
    ASSERT_EQ(AlgemeenFunderingsplaat_CheckInputAndGetData(&host), 1);
    EXPECT_EQ(host.gammaBeton, 25.0f);
    EXPECT_EQ(host.H, 20.0f);

    CKrgPagina p;
    krg_StartRapport(&p, "");
    ASSERT_EQ(AlgemeenFunderingsplaat_CalculateAndOutput(&p, nullptr, nullptr, &host), 1);
    std::string t;
    for (const KrgPaginaActie& a : p.acties)
        if (a.soort == KrgPaginaActie::Regel) t += a.tekst + "\n";
    // The larger soil pressure and the safety against overturning of the hand computation above.
    EXPECT_NE(t.find(" 188.85"), std::string::npos) << t;
    EXPECT_NE(t.find("   4.53"), std::string::npos) << t;
    EXPECT_NE(t.find("2000    * 2000    * 500"), std::string::npos) << t;
    // The results are not written back into the host's record.
    EXPECT_EQ(host.drukNabij, 0.0f);
}

TEST_F(FunderingsplaatModule, KolomBuitenDePlaatDruktGeenOudeGewichten) {
    // e = 900: 200 + 900 > 1000, the column leaves the slab. The weights block would print the
    // weights the record held (here 111 kN of soil); the step fails and prints nothing instead.
    STR_FUNDERINGSPLAAT host = Plaat();
    host.e = 900;
    host.gewichten = 1;
    host.Ggrond = 111;
    CKrgPagina p;
    krg_StartRapport(&p, "");
    EXPECT_EQ(AlgemeenFunderingsplaat_CalculateAndOutput(&p, nullptr, nullptr, &host), 0);
    for (const KrgPaginaActie& a : p.acties) EXPECT_NE(a.soort, KrgPaginaActie::Regel) << a.tekst;
}

TEST_F(FunderingsplaatModule, BuitenBereikWeigertDePaginaEnLaatHetRecordStaan) {
    STR_FUNDERINGSPLAAT host = Plaat();
    ASSERT_NE(AlgemeenFunderingsplaat_CreateDialog(&deel, nullptr, &host, &pagina), nullptr);
    Typ(IDC_FUND_GAMMA_F, "11");  // 0.01 .. 10
    EXPECT_EQ(AlgemeenFunderingsplaat_CheckInputAndGetData(&host), 0);
    EXPECT_EQ(host.gammaF, 1.0f);
}

}  // namespace
