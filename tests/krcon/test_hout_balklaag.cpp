// The timber joist floor: its defaults and code conversion, the range checks of its pages, the
// calculation against an EN 1995-1-1 hand computation, the report's figure and the mends (no
// active combination, a record that cannot be calculated, the reference period of the design).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "HoutAfmetingen.h"
#include "HoutBalklaag.h"
#include "KrConApp.h"
#include "QnFolders.h"
#include "krdialog.h"
#include "krtest.h"
#include "plat_krgrf.h"
#include "plat_krhou.h"
#include "plat_krlib.h"
#include "plat_win32.h"
#include "plat_win32_menu.h"

namespace {

constexpr int kHost = 9272;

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

// A record on the heap, aligned as the host's records are.
std::unique_ptr<STR_HOUT_BALKLAAG> NieuwRecord() {
    auto r = std::make_unique<STR_HOUT_BALKLAAG>();
    std::memset(r.get(), 0, sizeof *r);
    return r;
}

class Balklaag : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        KRLIB_SetNormHout(2);
        KRLIB_SetNormLast(2);
        win32::RegisterDialogTemplate(MAKEINTRESOURCE(kHost),
                                      krtest::Template({krtest::Edit(1254, 0, 0, 600, 800, "Static")}, false));
        ASSERT_TRUE(hostDlg.Create(kHost, nullptr));
        const char* t = std::getenv("TMPDIR");
        const char* oud = std::getenv("XDG_CONFIG_HOME");
        oudeConfig = oud ? oud : "";
        hadConfig = oud != nullptr;
        ::setenv("XDG_CONFIG_HOME", (std::string(t ? t : "/tmp") + "/balklaag-config").c_str(), 1);
        QN_ResetFolderModel();
        map = HoutAfmetingen_Map();
        std::filesystem::create_directories(win32::HostPath(map.c_str()));
        win32::ClearRecordedMessageBoxes();
    }
    void TearDown() override {
        if (IsWindow(hostDlg.m_hWnd)) hostDlg.DestroyWindow();
        std::error_code ec;
        std::filesystem::remove(win32::HostPath((map + HOUT_AFM_BESTAND).c_str()), ec);
        if (hadConfig)
            ::setenv("XDG_CONFIG_HOME", oudeConfig.c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
        QN_ResetFolderModel();
        KrConApp_ResetVoorTests();
        krtest::Test::TearDown();
    }
    // The record of the example floor: the defaults with the factors of RC2 of the Dutch annex
    // (6.10a 1.35 G + 1.5 Q, 6.10b 1.2 G + 1.5 Q), the distributed load medium-term and the
    // point load short-term.
    std::unique_ptr<STR_HOUT_BALKLAAG> Voorbeeld() {
        auto r = NieuwRecord();
        HoutBalklaag_Initdata(r.get(), 50);
        r->GammaG_a = 1.35;
        r->GammaQ_a = 1.5;
        r->GammaG_b = 1.2;
        r->GammaQ_b = 1.5;
        r->DuurklasseVerdeeld = 2;
        r->DuurklassePuntlast = 3;
        r->GrensBijkomend = 0.003;
        r->GrensEind = 0.004;
        return r;
    }
    static std::string Regels(const CKrgPagina& p) {
        std::string t;
        for (const KrgPaginaActie& a : p.acties)
            if (a.soort == KrgPaginaActie::Regel) t += a.tekst + "\n";
        return t;
    }
    std::string LaatsteMelding() {
        const auto& b = win32::RecordedMessageBoxes();
        return b.empty() ? std::string() : b.back().text;
    }
    CDialog hostDlg;
    Deel deel{&hostDlg};
    std::string map, oudeConfig;
    bool hadConfig = false;
};

// ---- the record ---------------------------------------------------------------------------------------

TEST_F(Balklaag, InitdataOnderDeNationaleBijlage) {
    auto r = NieuwRecord();
    r->PuntlastVlak = 2;  // not written: kept
    EXPECT_EQ(HoutBalklaag_Initdata(r.get(), 50), 1);
    EXPECT_EQ(r->SterkteKlasseBalk, 11);  // C24
    EXPECT_EQ(r->BalkBreedte, 71);
    EXPECT_EQ(r->BalkHoogte, 171);
    EXPECT_EQ(r->HartOpHart, 400);
    EXPECT_EQ(r->Overspanning, 3000);
    EXPECT_EQ(r->SterkteKlasseBeschot, 2);  // C16
    EXPECT_EQ(r->BeschotDikte, 12);
    EXPECT_EQ(r->PuntlastVlak, 2);
    EXPECT_EQ(r->Referentieperiode, 50);
    EXPECT_DOUBLE_EQ(static_cast<double>(r->Psi0), 0.4);
    EXPECT_DOUBLE_EQ(static_cast<double>(r->Psi2), 0.3);
    EXPECT_DOUBLE_EQ(static_cast<double>(r->EigenGewicht), 0.4);
    EXPECT_DOUBLE_EQ(static_cast<double>(r->Prep), 1.75);
    EXPECT_DOUBLE_EQ(static_cast<double>(r->PuntlastQk), 3.0);
    // Set 2 is stored, the factors are those of set 3, RC3 of NEN-EN 1990/NB Table A1.2(B): 1.5 G
    // (6.10a), 1.3 G (6.10b) and 1.65 Q.
    EXPECT_EQ(r->FactorSet, 2);
    EXPECT_NEAR(static_cast<double>(r->GammaG_a), 1.5, 1e-6);
    EXPECT_NEAR(static_cast<double>(r->GammaQ_a), 1.65, 1e-6);
    EXPECT_NEAR(static_cast<double>(r->GammaG_b), 1.3, 1e-6);
    EXPECT_NEAR(static_cast<double>(r->GammaQ_b), 1.65, 1e-6);
    // C16 sheathing 12 mm: E0,mean 8000 x 12^3 / 12 / 1000 = 1152 N m2/m.
    EXPECT_NEAR(static_cast<double>(r->EIBeschot), 1152.0, 1e-6);
    // EN 1991-1-1 2.2(3) with the Dutch annex: 3 Hz for walking.
    EXPECT_EQ(r->FrequentieGrens, 3);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(r->CombinatieActief[i], 1) << i;
    EXPECT_EQ(r->TrillingControle, 1);
}

TEST_F(Balklaag, ConversieNaarAndereNorm) {
    auto bron = NieuwRecord(), doel = NieuwRecord();
    HoutBalklaag_Initdata(bron.get(), 50);
    bron->PuntlastVlak = 1;
    bron->Psi0Bgt = 0.55;
    bron->FactorSet = 4;
    bron->GammaG_a = 1.11;
    EXPECT_EQ(HoutBalklaag_ConvertData(0, 2, bron.get(), doel.get()), 0);
    EXPECT_EQ(doel->PuntlastVlak, 0);
    EXPECT_DOUBLE_EQ(static_cast<double>(doel->Psi0), 0.4);
    EXPECT_DOUBLE_EQ(static_cast<double>(doel->Psi0Bgt), 0.55);
    EXPECT_DOUBLE_EQ(static_cast<double>(doel->GammaG_a), 1.11);  // own factors are kept
    EXPECT_EQ(HoutBalklaag_ConvertData(0, 4, bron.get(), doel.get()), 0);
    EXPECT_DOUBLE_EQ(static_cast<double>(doel->Psi0), 0.7);
    EXPECT_EQ(HoutBalklaag_ConvertData(0, 1, bron.get(), doel.get()), 0);
    EXPECT_EQ(doel->PuntlastVlak, 1);
    // A set of the annex replaces the factors: RC2 6.10a 1.35 G + 1.5 Q, 6.10b 1.2 G + 1.5 Q.
    bron->FactorSet = 2;
    EXPECT_EQ(HoutBalklaag_ConvertData(0, 2, bron.get(), doel.get()), 0);
    EXPECT_NEAR(static_cast<double>(doel->GammaG_a), 1.35, 1e-6);
    EXPECT_NEAR(static_cast<double>(doel->GammaG_b), 1.2, 1e-6);
    EXPECT_NEAR(static_cast<double>(doel->GammaQ_b), 1.5, 1e-6);
}

// ---- the pages ----------------------------------------------------------------------------------------

TEST_F(Balklaag, PaginaWeigertTeKorteOverspanning) {
    auto r = Voorbeeld();
    HWND c = HoutBalklaag_CreateDialog(&deel, KRLIB_GetTxtLib(), r.get());
    ASSERT_NE(c, nullptr);
    HWND veld = win32::FindDescendant(c, IDC_HOUT_BL_OVERSPANNING);
    ASSERT_NE(veld, nullptr);
    SetWindowTextA(veld, "199");
    EXPECT_EQ(HoutBalklaag_CheckInputAndGetData(r.get()), 0);
    // The format has no precision: the bounds with six decimals.
    EXPECT_EQ(LaatsteMelding(), "De overspanning moet liggen tussen 200.000000 en 99999.000000 [mm]");
    SetWindowTextA(veld, "3600");
    win32::ClearRecordedMessageBoxes();
    ASSERT_EQ(HoutBalklaag_CheckInputAndGetData(r.get()), 1);
    EXPECT_EQ(r->Overspanning, 3600);
    EXPECT_NEAR(static_cast<double>(r->GammaG_a), 1.35, 1e-6);  // RC2 from the page's reliability class
    // A spacing below the joist width is refused by the container.
    SetWindowTextA(win32::FindDescendant(c, IDC_HOUT_BL_HOH), "60");
    EXPECT_EQ(HoutBalklaag_CheckInputAndGetData(r.get()), 0);
    EXPECT_EQ(LaatsteMelding(), "H.o.h. < Balkbreedte");
    DestroyWindow(c);
}

// ---- the calculation ------------------------------------------------------------------------------------

// C24 71 x 171 at s = 0.4 m over l = 3000 mm, bearing 100 mm (a3 = 33.3, c = 2933.3), service class 1:
// g = (0.4 + 0.2) 0.4 = 0.24 kN/m, q = (1.75 + 0.1) 0.4 = 0.74 kN/m, Q = 3 kN on 50 x 50 with
// alpha_r = min(1, 400 / 50) = 1; W = 71 x 171^2 / 6 = 346018.5 mm3, gamma_M = 1.3, kh = 1 (h >= 150).
// M_G = 0.27, M_q = 0.8325, M_P = (0.75 - 0.00625) 3 = 2.23125 kNm; psi0 = 0.4.
// kmod 0.8 (medium-term, combinations 0 and 1), 0.9 (short-term, 2 and 3), 0.6 (permanent, 4).
// 6.1.6: sigma = M / W against 24 kmod / 1.3; 6.1.7(2) with kcr = 0.67: tau = 1.5 V / (0.67 b h)
// against 4.0 kmod / 1.3, V from the loads over c with the point load at a3 + h + a/2; 6.1.5 on
// A_ef = 71 x l_ef, l_ef = 100 + 30 = 130 (30 mm on the span side, the joist ends on its bearing),
// against kc,90 2.5 kmod / 1.3: kc,90 = 1.5 for both parts, the point load's share pressing on the
// same bearing (6.1.5(4), solid softwood, discrete supports, l1 = 3000 - 2 x 100 = 2800 >= 2h); the
// reaction takes the variable load of the whole span, q l / 2 = 1.11 kN.
TEST_F(Balklaag, ToetsingenVolgensHandberekening) {
    auto r = Voorbeeld();
    CKrgPagina pagina;
    krg_StartRapport(&pagina, "");
    ASSERT_EQ(HoutBalklaag_CalculateAndOutput(&pagina, KRLIB_GetTxtLib(), nullptr, r.get(), 0, 50), 1);
    struct Rij {
        double buiging, afschuiving, druk;
    };
    // Combination 3: M = 1.2 x 0.27 + 1.5 x 2.23125 = 3.6709 kNm, sigma = 10.609 / 16.615;
    // V = 1.2 x 0.352 + 1.5 x 2.7707 = 4.5784 kN, tau = 1.5 x 4578.4 / (0.67 x 71 x 171) = 0.84426 / 2.7692;
    // F = 1.2 x 0.36 + 1.5 x 2.9417 = 0.432 + 4.4125 kN, (0.046804 + 0.47806) / (1.5 x 1.7308).
    // Combination 0: (1.35 x 0.36 + 0.6 x 1.11) / 9230 = 0.12481 / (1.5 x 1.5385); 1: (0.432 + 1.665)
    // / 9230 = 0.22719 / 2.3077; 2: 0.486 and 0.6 x 2.9417 = 1.765 kN: (0.052654 + 0.19122) /
    // 2.5962; 4: 0.052654 / (1.5 x 1.1538).
    const Rij verwacht[5] = {{0.16907, 0.08438, 0.054085},
                             {0.30775, 0.15360, 0.098451},
                             {0.29626, 0.14234, 0.093938},
                             {0.63850, 0.30487, 0.202170},
                             {0.09510, 0.04746, 0.030422}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(static_cast<double>(r->UCBuiging[i]), verwacht[i].buiging, 2e-5) << i;
        EXPECT_NEAR(static_cast<double>(r->UCAfschuiving[i]), verwacht[i].afschuiving, 2e-5) << i;
        EXPECT_NEAR(static_cast<double>(r->UCDruk90[i]), verwacht[i].druk, 2e-5) << i;
    }
    EXPECT_EQ(r->MaatgevendBuiging, 3);
    EXPECT_EQ(r->MaatgevendAfschuiving, 3);
    EXPECT_EQ(r->MaatgevendDruk90, 3);
    EXPECT_NEAR(static_cast<double>(r->Fmd[3]), 0.9 * 24 / 1.3, 1e-5);
    // 2.2.3, kdef 0.6, psi2 0.3, EI = 11000 x 29584582: w_G = 5 g l^4 / (384 EI) = 0.7778 mm;
    // the point load spread over a: w_P = 5.1847 mm; w_fin = 1.6 w_G + 1.18 w_P = 7.3625 mm,
    // w_bij = w_fin - w_G = 6.5847 mm (limits 9 and 12 mm).
    EXPECT_NEAR(static_cast<double>(r->WInst[0]), 0.77782, 1e-4);
    EXPECT_NEAR(static_cast<double>(r->WInst[1]), 2.39685, 1e-4);
    EXPECT_NEAR(static_cast<double>(r->WInst[2]), 5.18472, 1e-4);
    EXPECT_EQ(r->MaatgevendEinddoorbuiging, 2);
    EXPECT_EQ(r->MaatgevendBijkomend, 2);
    EXPECT_NEAR(static_cast<double>(r->DoorbuigingEind), 7.36248, 2e-4);
    EXPECT_NEAR(static_cast<double>(r->DoorbuigingBijkomend), 6.58466, 2e-4);
    // 7.3.3: (EI)_l = EI / s = 813576 N m2/m, m = 0.24 / 9.81 / 0.4 x 1000 = 61.16 kg/m2,
    // f1 = pi / (2 x 3^2) sqrt(813576 / 61.16) = 20.13 Hz (7.5); n40 = 6.755 (7.7),
    // v = 4 (0.4 + 0.6 n40) / (m B l + 200) = 0.02374 against 100^(0.2013 - 1) = 0.02527 (7.4);
    // 1 kN on b_ef = 3 / 1.1 (1152 / 813576)^0.25 = 0.529 m: w = 1.307 mm against a = 1.5 mm.
    EXPECT_NEAR(static_cast<double>(r->F1), 20.1296, 2e-3);
    EXPECT_NEAR(static_cast<double>(r->TrillingUitvoer2), 6.7553, 2e-3);
    EXPECT_NEAR(static_cast<double>(r->UCSnelheid), 0.93931, 2e-4);
    EXPECT_NEAR(static_cast<double>(r->UCDoorbuigingEenheidslast), 0.87125, 2e-4);
    const std::string t = Regels(pagina);
    EXPECT_NE(t.find("u.c. = 0.638"), std::string::npos) << t;
    EXPECT_NE(t.find("f_1 = 20.13 Hz"), std::string::npos) << t;
}

// EN 1995-1-1 6.1.5(4): the raised k_c,90 on a discrete bearing (l1 = 3000 - 2 x 120 >= 2h)
// holds for softwood (1.5) and glued laminated timber; a hardwood joist keeps 1.0.
TEST_F(Balklaag, DrukLoodrechtOpDeVezelLoofhoutZonderVerhoging) {
    for (const auto& [naam, kc90] : {std::pair<const char*, double>{"C24", 1.5}, {"D30", 1.0}}) {
        auto r = Voorbeeld();
        r->SterkteKlasseBalk = KRHOUT_BepaalSterkteKlasseUitNaam(2, naam);
        ASSERT_GT(r->SterkteKlasseBalk, 0) << naam;
        r->Overspanning = 3000;
        r->OplegLengte = 120;
        CKrgPagina pagina;
        krg_StartRapport(&pagina, "");
        ASSERT_EQ(HoutBalklaag_CalculateAndOutput(&pagina, KRLIB_GetTxtLib(), nullptr, r.get(), 0, 50), 1);
        EXPECT_DOUBLE_EQ(static_cast<double>(r->Kc90Verdeeld), kc90) << naam;
        EXPECT_DOUBLE_EQ(static_cast<double>(r->Kc90Puntlast), kc90) << naam;
    }
}

// EN 1995-1-1 7.3.3(1): a floor with f1 <= 8 Hz asks for a special investigation; with the
// vibration checked it is not shown to satisfy, at 8 Hz itself too. Unchecked or not calculated
// (f1 0), the rule does not apply.
TEST_F(Balklaag, EigenfrequentieTotEnMetAchtHertzVoldoetNiet) {
    const struct {
        int32_t controle;
        double f1;
        bool teLaag;
    } gevallen[] = {{1, 7.563, true}, {1, 8.0, true}, {1, 8.01, false}, {0, 7.563, false}, {1, 0.0, false}};
    for (const auto& g : gevallen) {
        auto r = Voorbeeld();
        r->TrillingControle = g.controle;
        r->F1 = g.f1;
        EXPECT_EQ(HoutBalklaag_FrequentieTeLaag(*r), g.teLaag) << g.controle << " " << g.f1;
    }
    auto r = Voorbeeld();
    r->F1 = 7.563;
    EXPECT_NEAR(HoutBalklaag_FrequentieVerhouding(*r), 8.0 / 7.563, 1e-9);
}

TEST_F(Balklaag, FiguurBreedte) {
    EXPECT_FLOAT_EQ(HoutBalklaag_FiguurBreedte(3000), 10000.0f);  // L = 4000 at least
    EXPECT_FLOAT_EQ(HoutBalklaag_FiguurBreedte(6000), 14000.0f);
    // The report draws both joists inside the world window from -0.095 W over 1.25 W.
    auto r = Voorbeeld();
    r->Overspanning = 6000;
    CKrgPagina pagina;
    krg_StartRapport(&pagina, "");
    ASSERT_EQ(HoutBalklaag_CalculateAndOutput(&pagina, KRLIB_GetTxtLib(), nullptr, r.get(), 0, 50), 1);
    float xmax = -1e9f;
    for (const KrgPaginaActie& a : pagina.acties)
        if (a.soort == KrgPaginaActie::LineTo) xmax = std::max(xmax, a.x);
    EXPECT_FLOAT_EQ(xmax, 2 * 6000 + 1500.0f);  // the end of the second joist
    EXPECT_LT(xmax, -0.095f * 14000 + 1.25f * 14000);
}

TEST_F(Balklaag, UitgebreidRapport) {
    auto r = Voorbeeld();
    r->Uitvoerkeuze = 1;
    r->PuntlastVlak = 5;  // any other value than 0 and 1: 500 x 500 mm
    CKrgPagina pagina;
    krg_StartRapport(&pagina, "");
    ASSERT_EQ(HoutBalklaag_CalculateAndOutput(&pagina, KRLIB_GetTxtLib(), nullptr, r.get(), 0, 50), 1);
    const std::string t = Regels(pagina);
    EXPECT_NE(t.find("0.50 x 0.50 m"), std::string::npos) << t;
    EXPECT_NE(t.find("Toetsing per belastingcombinatie"), std::string::npos) << t;
    EXPECT_NE(t.find("Doorbuigingen per belastinggeval"), std::string::npos) << t;
    // The rows of all five combinations in the detailed part and the three in the summary.
    size_t n = 0;
    for (size_t i = t.find("u.c. = "); i != std::string::npos; i = t.find("u.c. = ", i + 1)) ++n;
    EXPECT_EQ(n, 5u * 3u + 3u) << t;
}

// The comparisons print the sign less than or equal (0xA3 of the Symbol layout, attribute H), never "<=".
TEST_F(Balklaag, RapportVergelijktMetKleinerOfGelijk) {
    auto r = Voorbeeld();
    r->Uitvoerkeuze = 1;
    CKrgPagina pagina;
    krg_StartRapport(&pagina, "");
    ASSERT_EQ(HoutBalklaag_CalculateAndOutput(&pagina, KRLIB_GetTxtLib(), nullptr, r.get(), 0, 50), 1);
    int tekens = 0;
    for (const auto& blad : pagina.Bladen())
        for (const auto& it : blad.items) {
            EXPECT_EQ(it.tekst.find("<="), std::string::npos) << it.tekst;
            EXPECT_EQ(it.tekst.find('~'), std::string::npos) << it.tekst;
            for (size_t i = 0; i < it.tekst.size(); ++i)
                if (it.tekst[i] == '\xA3') {
                    ++tekens;
                    EXPECT_TRUE(i < it.attrib.size() && it.attrib[i] == 'H') << it.tekst;
                }
        }
    // Bending, shear and the two deflections of every combination and of the summary at least.
    EXPECT_GE(tekens, 10);
}

// ---- mends ----------------------------------------------------------------------------------------------

TEST_F(Balklaag, GeenActieveCombinatie) {
    auto r = Voorbeeld();
    r->EigenGewicht = r->ExtraBelasting = 0.0;
    for (int32_t& a : r->CombinatieActief) a = 0;
    CKrgPagina pagina;
    krg_StartRapport(&pagina, "");
    ASSERT_EQ(HoutBalklaag_CalculateAndOutput(&pagina, KRLIB_GetTxtLib(), nullptr, r.get(), 0, 50), 1);
    EXPECT_EQ(r->MaatgevendBuiging, -1);
    EXPECT_EQ(r->MaatgevendAfschuiving, -1);
    EXPECT_EQ(r->MaatgevendDruk90, -1);
    // The summary says so instead of reading the arrays at -1.
    EXPECT_NE(Regels(pagina).find("Geen belastingcombinatie"), std::string::npos);
}

// Under the permanent load alone the governing checks are those of the permanent combination,
// 1.35 G of (6.10a) (RC2: 1.35 G against 1.20 G of (6.10b)), and the summary names it so.
TEST_F(Balklaag, AlleenPermanentNoemtZijnCombinatie) {
    auto r = Voorbeeld();
    r->EigenGewicht = 1.6;
    r->ExtraBelasting = 0.4;
    for (int i = 0; i < 4; ++i) r->CombinatieActief[i] = 0;
    r->CombinatieActief[4] = 1;
    CKrgPagina pagina;
    krg_StartRapport(&pagina, "");
    ASSERT_EQ(HoutBalklaag_CalculateAndOutput(&pagina, KRLIB_GetTxtLib(), nullptr, r.get(), 0, 50), 1);
    EXPECT_EQ(r->MaatgevendBuiging, 4);
    EXPECT_EQ(r->MaatgevendAfschuiving, 4);
    EXPECT_EQ(r->MaatgevendDruk90, 4);
    const std::string t = Regels(pagina);
    EXPECT_EQ(t.find("Geen belastingcombinatie"), std::string::npos) << t;
    EXPECT_NE(t.find("Permanent 6.10a"), std::string::npos) << t;
}

TEST_F(Balklaag, OnberekenbaarRecordGeweigerd) {
    const struct {
        const char* veld;
        void (*zet)(STR_HOUT_BALKLAAG&);
        const char* melding;
    } gevallen[] = {
        {"span", [](STR_HOUT_BALKLAAG& r) { r.Overspanning = 0; }, "de overspanning"},
        {"height", [](STR_HOUT_BALKLAAG& r) { r.BalkHoogte = 0; }, "de balkhoogte"},
        {"bearing", [](STR_HOUT_BALKLAAG& r) { r.OplegLengte = 0; }, "de opleglengte"},
        {"class", [](STR_HOUT_BALKLAAG& r) { r.SterkteKlasseBalk = 0; }, "elasticiteitsmodulus"},
    };
    for (const auto& g : gevallen) {
        auto r = Voorbeeld();
        g.zet(*r);
        r->F1 = -7.0;  // untouched when refused
        win32::ClearRecordedMessageBoxes();
        CKrgPagina pagina;
        krg_StartRapport(&pagina, "");
        EXPECT_EQ(HoutBalklaag_CalculateAndOutput(&pagina, KRLIB_GetTxtLib(), nullptr, r.get(), 0, 50), 0) << g.veld;
        EXPECT_NE(LaatsteMelding().find(g.melding), std::string::npos) << g.veld << ": " << LaatsteMelding();
        EXPECT_EQ(static_cast<double>(r->F1), -7.0) << g.veld;
        EXPECT_TRUE(Regels(pagina).empty()) << g.veld;
    }
}

TEST_F(Balklaag, OntwerpDraagtEigenReferentieperiode) {
    // One width of 71 with two heights; the first that passes is chosen by the dialog's default.
    int32_t B[HOUT_AFM_AANTAL_BREEDTES] = {}, H[HOUT_AFM_AANTAL_HOOGTES] = {};
    B[HoutAfm_BreedteIndex(0, 0)] = 71;
    H[HoutAfm_HoogteIndex(0, 0, 0)] = 120;
    H[HoutAfm_HoogteIndex(0, 0, 1)] = 196;
    ASSERT_EQ(SchrijfHoutAfmetingen(map.c_str(), B, H), 1);
    auto r = Voorbeeld();
    HWND c = HoutBalklaag_CreateDialog(&deel, KRLIB_GetTxtLib(), r.get());
    ASSERT_NE(c, nullptr);
    HWND vink = win32::FindDescendant(c, IDC_HOUT_BL_ONTWERP_H);
    SendMessageA(vink, BM_SETCHECK, BST_CHECKED, 0);
    SendMessageA(GetParent(vink), WM_COMMAND, MAKEWPARAM(IDC_HOUT_BL_ONTWERP_H, BN_CLICKED), reinterpret_cast<LPARAM>(vink));
    ASSERT_EQ(HoutBalklaag_CheckInputAndGetData(r.get()), 1);
    EXPECT_EQ(r->Ontwerpen, 2);
    CKrgPagina pagina;
    krg_StartRapport(&pagina, "");
    ASSERT_EQ(HoutBalklaag_CalculateAndOutput(&pagina, KRLIB_GetTxtLib(), nullptr, r.get(), 1, 15), 1);
    EXPECT_EQ(r->Referentieperiode, 15);
    // 71 x 120 fails in bending (sigma = 3.671e6 / 170400 = 21.5 > 17.4); 71 x 196 is chosen.
    EXPECT_EQ(r->BalkHoogte, 196);
    // The permanent load of a structure of 15 years is long-term: kmod 0.7 in combination 4.
    EXPECT_NEAR(static_cast<double>(r->Kmod[4]), 0.7, 1e-6);
    // The design boxes are clear again and the height edit is enabled.
    EXPECT_EQ(SendMessageA(vink, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_TRUE(IsWindowEnabled(win32::FindDescendant(c, IDC_HOUT_BL_HOOGTE)));
    DestroyWindow(c);
}

// The load page's context menu (menu 181 of the language library) at the click point: dismissed it
// changes nothing; its item 40003 reaches the page, which flips its toggle and takes factors of its
// own (entry 4 of the reliability class), so that a factor typed then is read back as typed.
TEST_F(Balklaag, ContextmenuVanDeBelastingpagina) {
    auto r = Voorbeeld();
    HWND c = HoutBalklaag_CreateDialog(&deel, KRLIB_GetTxtLib(), r.get());
    ASSERT_NE(c, nullptr);
    HWND klasse = win32::FindDescendant(c, IDC_HOUT_BL_BETROUWBAARHEID);
    ASSERT_NE(klasse, nullptr);
    HWND pagina = GetParent(klasse);
    auto* belasting = static_cast<HoutBalklaagBelasting_Dialog*>(CWnd::FromHandlePermanent(pagina));
    ASSERT_NE(belasting, nullptr);
    RECT rc{};
    GetWindowRect(pagina, &rc);
    const POINT klik{rc.left + 30, rc.top + 40};
    const LRESULT rc2 = SendMessageA(klasse, CB_GETCURSEL, 0, 0);
    EXPECT_EQ(rc2, 1);  // RC2
    ASSERT_TRUE(win32::MouseButton(pagina, WM_RBUTTONUP, klik));
    win32::PumpMessages();
    ASSERT_EQ(win32::ShownMenus().size(), 1u);
    const win32::ShownMenu& m = win32::ShownMenus()[0];
    EXPECT_EQ(m.owner, pagina);
    EXPECT_EQ(m.at.x, klik.x);
    EXPECT_EQ(m.at.y, klik.y);
    EXPECT_NE(win32::FindShownItem(m, IDC_HOUT_BL_EIGEN_FACTOREN), nullptr);
    EXPECT_EQ(SendMessageA(klasse, CB_GETCURSEL, 0, 0), 1);
    EXPECT_FALSE(belasting->m_bEigenFactoren);

    win32::ScriptPopupMenu(IDC_HOUT_BL_EIGEN_FACTOREN);
    ASSERT_TRUE(win32::MouseButton(pagina, WM_RBUTTONUP, klik));
    win32::PumpMessages();
    EXPECT_EQ(SendMessageA(klasse, CB_GETCURSEL, 0, 0), 3);
    EXPECT_TRUE(belasting->m_bEigenFactoren);
    SetWindowTextA(GetDlgItem(pagina, 2011), "1,10");
    ASSERT_EQ(HoutBalklaag_CheckInputAndGetData(r.get()), 1);
    EXPECT_EQ(r->FactorSet, 4);
    EXPECT_NEAR(static_cast<double>(r->GammaG_a), 1.10, 1e-12);
    EXPECT_EQ(win32::MenuCount(), 0u);  // every menu the page loaded is gone again
    DestroyWindow(c);
}

// The load page reads its fields back and refuses a value out of range with the field's message.
TEST_F(Balklaag, BelastingpaginaLeestTerugEnWeigert) {
    auto r = Voorbeeld();
    HWND c = HoutBalklaag_CreateDialog(&deel, KRLIB_GetTxtLib(), r.get());
    ASSERT_NE(c, nullptr);
    HWND qk = win32::FindDescendant(c, IDC_HOUT_BL_PUNTLAST);
    ASSERT_NE(qk, nullptr);
    SetWindowTextA(qk, "2,5");
    SetWindowTextA(win32::FindDescendant(c, IDC_HOUT_BL_PREP), "2.00");
    ASSERT_EQ(HoutBalklaag_CheckInputAndGetData(r.get()), 1);
    EXPECT_NEAR(static_cast<double>(r->PuntlastQk), 2.5, 1e-12);
    EXPECT_NEAR(static_cast<double>(r->Prep), 2.0, 1e-12);
    // 1027 is a label of the general page as well: the edit of the load page.
    SetWindowTextA(GetDlgItem(GetParent(qk), IDC_HOUT_BL_PSI0), "1.5");
    win32::ClearRecordedMessageBoxes();
    EXPECT_EQ(HoutBalklaag_CheckInputAndGetData(r.get()), 0);
    EXPECT_EQ(LaatsteMelding(), "De factor Psi0 moet liggen tussen  0.0 en  1.0");
    EXPECT_NEAR(static_cast<double>(r->Prep), 2.0, 1e-12);  // the host keeps its record
    DestroyWindow(c);
}

}  // namespace
