// The concrete bending module: the code conversions, the section build's checks, the bending
// calculation against a hand computation to EN 1992-1-1 with the Dutch annex, and the module
// through its exports from the pages to the report.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BetonBuiging.h"
#include "BetonConversie.h"
#include "BetonDoorsnede.h"
#include "BetonUitvoer.h"
#include "KrConApp.h"
#include "RUzConBetonDlg.h"
#include "krdialog.h"
#include "krtest.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"
#include "plat_win32.h"

extern "C" {
HWND KrKonb(KrConHostPart* deel, HINSTANCE tekst, void* record);
int32_t Krkonb1_Getdata(Str_Beton_HoofdWap* r);
int32_t Krkonb1_Uitvoer(CKrgPagina* pagina, HINSTANCE tekst, const char* titel, Str_Beton_HoofdWap* r);
}

namespace {

class Beton : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        KRLIB_SetNormBeton(2);
    }
};

// A beam b x h (mm) in C30/37 with B500B, covers 30, stirrups 8, in check mode with the given bars.
std::unique_ptr<Str_Beton_HoofdWap> Balk(double b, double h, const char* onder, const char* boven = "") {
    auto r = std::make_unique<Str_Beton_HoofdWap>();
    std::memset(r.get(), 0, sizeof *r);
    r->TypeBetonBerekening = BETON_BUIGING_CONTROLE;
    Krkonb1_Initdata(r.get(), nullptr, BETON_BUIGING_CONTROLE);
    STR_BETON_DOORSNEDE& g = r->Geometrie;
    g.Afmeting[0] = h;
    g.Afmeting[3] = b;
    Beton_KopieerTekst(g.BetonKwaliteit, sizeof g.BetonKwaliteit, "C30/37");
    g.BetonSterkte = 30.0;
    g.TypeSpanRekBeton = SPANREK_PARABOOL;
    STR_BETON_WAPENING& w = r->WapeningGegevens;
    w.StaalSoort = 5;
    w.StaalKwaliteit = 500.0;
    w.Eps_uk_Waarde = 0.05;
    w.TypeSpanRekStaal = 2;
    w.GrootsteKorrel = 16.0;
    for (int f = 0; f < 2; ++f) {
        w.Zijden[f].Dekking = 30.0;
        w.Zijden[f].StortSleuf = 0.0;
        w.Zijden[f].GeschatteDiameter = 20.0;
    }
    Beton_KopieerTekst(w.Zijden[0].Wapening, sizeof w.Zijden[0].Wapening, boven);
    Beton_KopieerTekst(w.Zijden[1].Wapening, sizeof w.Zijden[1].Wapening, onder);
    return r;
}

void Rij(Str_Beton_HoofdWap* r, int i, double NEd, double MEd, double NEser, double MEser) {
    r->Belasting.BelastingRijen[i] = {NEd, MEd, NEser, MEser};
    if (r->Belasting.AantalBelastingen < i + 1) r->Belasting.AantalBelastingen = i + 1;
}

bool HeeftMelding(const KRBET_MELDINGEN& l, int32_t soort, int32_t code, double* w3 = nullptr) {
    const KRBET_MELDING* m = l.Melding;
    for (int32_t i = 0; m && i < l.nAantal; ++i)
        if (m[i].Id.eSoort == soort && m[i].Id.iCode == code) {
            if (w3) *w3 = m[i].Waarde[2];
            return true;
        }
    return false;
}

bool HeeftCode(const STR_BUIG_ZIJDE_RESULTAAT& z, int32_t code) {
    for (int i = 0; i < z.AantalCodes && i < 4; ++i)
        if (z.Codes[i] == code) return true;
    return false;
}

// One section build with its own work record; the messages stay in the record.
struct Opbouw {
    BETONDRSN* drsn = static_cast<BETONDRSN*>(KRLIB_calloc("BETONDRSN", 1, sizeof(BETONDRSN), __FILE__, __LINE__));
    KRBET_HMATERIAAL beton{}, staal{};
    int32_t rc = 0;
    Opbouw(Str_Beton_HoofdWap* r, int32_t ontwerp) {
        beton = nullptr;
        staal = nullptr;
        rc = BetonDoorsnedeOpbouwen(r->TypeBetonBerekening, ontwerp, &r->Geometrie, &r->WapeningGegevens, 2.7, drsn,
                                    &beton, &staal, &r->KrkonbMeldingen);
    }
    ~Opbouw() {
        BetonWerkrecords_Vrijgeven(drsn, 1);
        KRBET_Delete_Materiaal(&beton);
        KRBET_Delete_Materiaal(&staal);
        KRLIB_Free("BETONDRSN", &drsn, sizeof(BETONDRSN), __FILE__, __LINE__);
    }
};

// ---- conversions ------------------------------------------------------------------------------------

TEST_F(Beton, BetonstaalConversie) {
    struct Geval {
        int16_t van, naar;
        int32_t soort;
        double fyk, eps;
        double fykUit;
    } gevallen[] = {
        // FeB 220 HWL becomes B400B; a yield strength below 400 from the older code is raised to 400.
        {1, 2, 1, 220.0, 0.05, 400.0},
        // B600B is named FeB 500 HWL in the older code; above 500 it is lowered to 500.
        {2, 1, 8, 600.0, 0.05, 500.0},
        {2, 1, 5, 450.0, 0.05, 450.0},
    };
    for (const Geval& g : gevallen) {
        int32_t soort = g.soort;
        double fyk = g.fyk, eps = g.eps;
        EXPECT_EQ(KrCon_ConvertBetonStaal(&soort, &fyk, &eps, g.van, g.naar), 1);
        EXPECT_DOUBLE_EQ(fyk, g.fykUit) << g.fyk;
    }
    int32_t soort = 1;
    double fyk = 220.0, eps = 0.05;
    KrCon_ConvertBetonStaal(&soort, &fyk, &eps, 1, 2);
    EXPECT_EQ(soort, 2);  // B400B
}

TEST_F(Beton, KwaliteitsconversiesHerstellenDeNormvariant) {
    double a = 0, b = 0;
    KRLIB_SetNormBeton(4);
    ASSERT_EQ(KrCon_Str2BetonKwaliteit(2, "C20/25", &a, &b), 1);
    EXPECT_DOUBLE_EQ(a, 20.0);
    EXPECT_DOUBLE_EQ(b, 25.0);
    EXPECT_EQ(KRLIB_GetNormBeton(), 4);
    char uit[20] = {};
    KrCon_ConvertBetonKwaliteit(2, 1, sizeof uit, "C20/25", uit);
    EXPECT_EQ(KRLIB_GetNormBeton(), 4);
    // The environment class is left alone under the older code and up to XS3.
    int32_t milieu = 1014;
    EXPECT_EQ(KrCon_ConvertMilieuKlasse(1, &milieu), 1);
    EXPECT_EQ(milieu, 1014);
    milieu = 1010;
    EXPECT_EQ(KrCon_ConvertMilieuKlasse(2, &milieu), 1);
    EXPECT_EQ(milieu, 1010);
}

TEST_F(Beton, OmzettingNaarVariantZetDeSterkte) {
    auto bron = Balk(300, 500, "3x20");
    Beton_KopieerTekst(bron->Geometrie.BetonKwaliteit, 20, "C20/25");
    auto doel = Balk(300, 500, "");
    EXPECT_EQ(Krkonb1_ConvertData(2, 2, bron.get(), doel.get()), 0);
    EXPECT_DOUBLE_EQ(static_cast<double>(doel->Geometrie.BetonSterkte), 20.0);
    // The target's stress-strain relation is its own.
    EXPECT_EQ(doel->Geometrie.TypeSpanRekBeton, SPANREK_PARABOOL);
    EXPECT_STREQ(doel->WapeningGegevens.Zijden[1].Wapening, "3x20");
}

TEST_F(Beton, BeugelsStandaardBijOnleesbareTekst) {
    STR_BETON_BEUGELS b{};
    BeugelsInitdata(&b, "");
    EXPECT_EQ(b.AantalBeugelDiameters, 5);
    const int32_t verwacht[5] = {5, 6, 8, 10, 12};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(b.BeugelDiameters[i], verwacht[i]);
        EXPECT_EQ(b.BeugelGeselecteerd[i], 1);
    }
    EXPECT_EQ(KleinsteDiameterIndex(b), 0);
    STR_BETON_BEUGELS leeg{};
    EXPECT_EQ(KleinsteDiameterIndex(leeg), -1);
}

// The old-form punching record of a slab 2500 thick under a column of 2500 x 300: the Eurocode form
// keeps 2000 of both (one box with the two lines); the areas come from the ratio of 1.0 % first.
TEST_F(Beton, PonsUitOudeVormBegrensd) {
    STR_BETON_PONS oud;
    Krkonb5_Initdata(oud, nullptr);
    Beton_KopieerTekst(oud.BetonKwaliteit, sizeof oud.BetonKwaliteit, "B25");
    oud.Dikte = 2500.0;
    oud.C1 = 2500.0;
    oud.Ratio[0] = oud.Ratio[1] = 1.0;
    auto ec = std::make_unique<Str_Beton_Pons_Deuvels>();
    std::memset(ec.get(), 0, sizeof *ec);
    win32::ClearRecordedMessageBoxes();
    ASSERT_EQ(Krkonb5_ConvertData_TGB_Eurocode(1, 2, ec.get(), &oud), 1);
    EXPECT_DOUBLE_EQ(static_cast<double>(ec->Dikte), 2000.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(ec->C1), 2000.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(ec->C2), 300.0);
    EXPECT_STREQ(ec->BetonKwaliteit, "C20/25");
    ASSERT_EQ(Boxes().size(), 1u);
    const std::string t = Boxes()[0].text;
    EXPECT_NE(t.find("vloerdikte is gewijzigd van 2500 in 2000"), std::string::npos) << t;
    EXPECT_NE(t.find("kolombreedte C1 is gewijzigd van 2500 in 2000"), std::string::npos) << t;
    EXPECT_EQ(t.find("C2"), std::string::npos) << t;
    EXPECT_STREQ(ec->Wapening[0], "25000");  // 1.0 / 100 * 1000 * 2500, before the limit
    // Between the Eurocode variants nothing is converted.
    EXPECT_EQ(Krkonb5_ConvertData_TGB_Eurocode(2, 4, ec.get(), &oud), 1);
}

// ---- section build ----------------------------------------------------------------------------------

// Width at the top face: 2 (25 + 8 + 16) + 50 = 148 mm with a casting slot of 50, 2 (25 + 8) + 16 =
// 82 mm without; a beam 200 wide passes both, one 140 wide only the second, one 80 wide neither.
TEST_F(Beton, BreedteMetEnZonderStortsleuf) {
    struct Geval {
        double b, sleuf;
        bool melding;
        double nodig;
    } gevallen[] = {{200, 50, false, 148}, {140, 50, true, 148}, {140, 0, false, 82}, {80, 0, true, 82}};
    for (const Geval& g : gevallen) {
        auto r = Balk(g.b, 500, "", "");
        r->KeuzeOntwerpen = 1;
        STR_BETON_WAPENING& w = r->WapeningGegevens;
        for (int f = 0; f < 2; ++f) w.Zijden[f].Dekking = 25.0, w.Zijden[f].GeschatteDiameter = 16.0;
        w.Zijden[0].StortSleuf = g.sleuf;
        Opbouw o(r.get(), 1);
        ASSERT_EQ(o.rc, 1);
        double nodig = 0;
        const bool gemeld = HeeftMelding(r->KrkonbMeldingen, 1, 2, &nodig);
        EXPECT_EQ(gemeld, g.melding) << g.b << " " << g.sleuf;
        if (gemeld) {
            EXPECT_NEAR(nodig, g.nodig, 1e-9);
        }
        KRBET_FreeMeldingen(&r->KrkonbMeldingen);
    }
}

TEST_F(Beton, GegevenWapeningLeegOfOnleesbaar) {
    auto r = Balk(300, 500, "", "");
    {
        Opbouw o(r.get(), 0);
        EXPECT_EQ(o.rc, 1);
        EXPECT_TRUE(HeeftMelding(r->KrkonbMeldingen, 1, 5));
    }
    KRBET_FreeMeldingen(&r->KrkonbMeldingen);
    Beton_KopieerTekst(r->WapeningGegevens.Zijden[1].Wapening, 40, "drie staven");
    Opbouw o(r.get(), 0);
    EXPECT_TRUE(HeeftMelding(r->KrkonbMeldingen, 1, 4));
    KRBET_FreeMeldingen(&r->KrkonbMeldingen);
}

// Under the older code the yield strength is checked against FeB 220 to FeB 500, not refused for
// any value (the limits 0 would refuse every steel); 0 passes as before. The Eurocode variants take
// Annex C (400 to 600 N/mm2).
TEST_F(Beton, VloeigrensGrenzen) {
    struct Geval {
        int16_t variant;
        double fyk;
        bool binnen;
    } gevallen[] = {{1, 500.0, true}, {1, 220.0, true}, {1, 600.0, false}, {1, 0.0, true},
                    {2, 500.0, true}, {2, 650.0, false}, {2, 0.0, false}};
    for (const Geval& g : gevallen) {
        double laag = 0, hoog = 0;
        EXPECT_EQ(BetonDoorsnede_VloeigrensBinnenGrenzen(g.variant, g.fyk, &laag, &hoog), g.binnen) << g.fyk;
    }
    // Through the build: a Eurocode record of 650 N/mm2 stops with {1, 143}.
    auto r = Balk(300, 500, "3x20");
    r->WapeningGegevens.StaalKwaliteit = 650.0;
    Opbouw o(r.get(), 0);
    EXPECT_EQ(o.rc, 0);
    EXPECT_TRUE(HeeftMelding(r->KrkonbMeldingen, 1, 143));
    KRBET_FreeMeldingen(&r->KrkonbMeldingen);
}

// ---- bending ---------------------------------------------------------------------------------------------

class BetonBuiging : public Beton {
protected:
    int32_t Bereken(Str_Beton_HoofdWap* r) {
        auto* drsn = static_cast<BETONDRSN*>(KRLIB_calloc("BETONDRSN", 1, sizeof(BETONDRSN), __FILE__, __LINE__));
        const int32_t rc = BuigingBerekenen(r, drsn);
        BetonWerkrecords_Vrijgeven(drsn, 1);
        KRLIB_Free("BETONDRSN", &drsn, sizeof(BETONDRSN), __FILE__, __LINE__);
        return rc;
    }
    // Frees the record's message list before the record itself goes (declared after it).
    struct Vrij {
        Str_Beton_HoofdWap* r;
        ~Vrij() { KRBET_FreeMeldingen(&r->KrkonbMeldingen); }
    };
};

TEST_F(BetonBuiging, RijenBegrensdEnCode36) {
    auto r = Balk(300, 500, "3x20");
    const Vrij vrij_r{r.get()};
    r->Belasting.AantalBelastingen = 20;
    Rij(r.get(), 0, 0, 10, 0, 12);
    ASSERT_EQ(Bereken(r.get()), 1);
    EXPECT_EQ(r->Belasting.AantalBelastingen, 15);
    EXPECT_TRUE(HeeftCode(r->BuigResultaten.Rij[0][0], 36));
    EXPECT_TRUE(HeeftCode(r->BuigResultaten.Rij[0][1], 36));
}

TEST_F(BetonBuiging, TenHoogsteVierCodesPerZijde) {
    auto r = Balk(300, 500, "3x20");
    const Vrij vrij_r{r.get()};
    for (int i = 0; i < 5; ++i) BuigMelding(r.get(), 0, 1, 100 + i, 1, 0, 0, 0);
    EXPECT_EQ(r->BuigResultaten.Rij[0][1].AantalCodes, 4);
    EXPECT_EQ(r->BuigResultaten.Rij[0][1].Codes[3], 103);
    EXPECT_EQ(r->KrkonbMeldingen.nAantal, 5);  // the fifth message is added all the same
}

// Hand computation, EN 1992-1-1 with the Dutch annex: C30/37, fcd = 30/1.5 = 20 N/mm2, B500B,
// fyd = 500/1.15 = 434.78 N/mm2; parabola-rectangle block alpha = 0.80952, beta = 0.41597.
// d = 500 - 30 - 8 - 20/2 = 452 mm; 3x20: As = 942.48 mm2.
//   MRd (N = 0): x = 942.48 * 434.78 / (0.80952 * 300 * 20) = 84.37, eps_s = 3.5e-3 (452 - 84.37)/84.37
//   = 0.0153 (yields), MRd = 409.77e3 (452 - 0.41597 * 84.37) = 170.84 kNm.
//   MRd (NEd = -200 kN): x = (409.77e3 + 200e3)/4857.1 = 125.54; about h/2: 609.77e3 (250 - 52.22)
//   + 409.77e3 (452 - 250) = 203.37 kNm.
// Crack width (7.3.4), phi = 2.7: n = 2e5 / (32837 / 3.7) = 22.536, alpha_e = 6.0908, fctm = 2.8965.
//   MEser = -100 kNm: 150 x^2 = 22.536 * 942.48 (452 - x): x = 191.91, sigma_s = 273.44 N/mm2;
//   hc,ef = min(2.5 * 48, (500 - 191.91)/3, 250) = 102.70, rho = 942.48 / 30810 = 0.030590;
//   eps_sm - eps_cm = (273.44 - 0.4 * 2.8965/0.03059 (1 + 6.0908 * 0.03059)) / 2e5 = 1.1426e-3;
//   sr,max = 3.4 * 38 + 0.8 * 0.5 * 0.425 * 20 / 0.03059 = 240.34; wk = 0.2746 mm (XC1: wmax 0.4).
//   MEser = -80 kNm: sigma_s = 218.75, eps = 0.8694e-3, wk = 0.2089 mm.
TEST_F(BetonBuiging, ControleVolgensHandberekening) {
    auto r = Balk(300, 500, "3x20");
    const Vrij vrij_r{r.get()};
    Rij(r.get(), 0, 0, -150, 0, -100);
    Rij(r.get(), 1, 0, -120, 0, -80);
    Rij(r.get(), 2, -200, -100, -150, -70);
    ASSERT_EQ(Bereken(r.get()), 1);
    const double MRd0 = r->BuigResultaten.Rij[0][1].MRd, MRd2 = r->BuigResultaten.Rij[2][1].MRd;
    EXPECT_NEAR(MRd0, -170.84, 0.4);
    EXPECT_NEAR(MRd2, -203.37, 0.6);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(HeeftCode(r->BuigResultaten.Rij[i][1], 11)) << i;

    // The output's line per combination shows MRd of the bottom face: -170.8 and -203.4 kNm.
    CKrgPagina p;
    krg_StartRapport(&p, "");
    auto* drsn = static_cast<BETONDRSN*>(KRLIB_calloc("BETONDRSN", 1, sizeof(BETONDRSN), __FILE__, __LINE__));
    Beton_PrintBuigingMN(&p, TextLib(), r.get(), drsn);
    KRLIB_Free("BETONDRSN", &drsn, sizeof(BETONDRSN), __FILE__, __LINE__);
    std::vector<double> onder;
    for (const KrgPaginaActie& a : p.acties) {
        int nr = 0;
        double v[5] = {};
        char m = 0;
        if (a.soort == KrgPaginaActie::Regel && a.tekst.size() > 40 &&
            std::sscanf(a.tekst.c_str(), "%d%lf%lf%lf%lf%lf%c%lf", &nr, &v[0], &v[1], &v[2], &v[3], &v[4], &m,
                        &v[0]) == 8)
            onder.push_back(v[0]);
    }
    ASSERT_EQ(onder.size(), 3u);
    EXPECT_NEAR(onder[0], -170.84, 0.45);
    EXPECT_NEAR(onder[1], -170.84, 0.45);  // the same bars, N = 0
    EXPECT_NEAR(onder[2], -203.37, 0.65);
    // wk beside Mw, and the report's crack line of each row: XC1 has wmax 0.4 without kx.
    EXPECT_NEAR(r->BuigResultaten.Rij[0][1].Scheurwijdte, 0.2746, 0.0005);
    EXPECT_NEAR(r->BuigResultaten.Rij[1][1].Scheurwijdte, 0.2089, 0.0005);
    std::string t;
    for (const KrgPaginaActie& a : p.acties)
        if (a.soort == KrgPaginaActie::Regel) t += a.tekst + "\n";
    EXPECT_NE(t.find("Nr 1, onder: wk = 0.275 mm, wmax = 0.40 mm (XC1, kx = 1.00, art. 7.3)"), std::string::npos) << t;
    EXPECT_NE(t.find("Nr 2, onder: wk = 0.209 mm, wmax = 0.40 mm (XC1, kx = 1.00, art. 7.3)"), std::string::npos) << t;
}

// XC3 under the Dutch annex: wmax = 0.3 kx with kx = cnom/cmin,dur = 30/25 = 1.2 (the record's
// structure class S4, Table 4.4N): 0.36 mm; the crack width of the row is the one above, 0.2746 mm.
TEST_F(BetonBuiging, ScheurregelMetKx) {
    auto r = Balk(300, 500, "3x20");
    const Vrij vrij_r{r.get()};
    r->WapeningGegevens.Zijden[1].Milieu = MIL_XC3;
    Krkon_Initdata_Mindekking(&r->WapeningGegevens, 30.0, "C30/37", 0, 1);  // the face's cover data, as the page
    Rij(r.get(), 0, 0, -150, 0, -100);
    ASSERT_EQ(Bereken(r.get()), 1);
    CKrgPagina p;
    krg_StartRapport(&p, "");
    auto* drsn = static_cast<BETONDRSN*>(KRLIB_calloc("BETONDRSN", 1, sizeof(BETONDRSN), __FILE__, __LINE__));
    Beton_PrintBuigingMN(&p, TextLib(), r.get(), drsn);
    KRLIB_Free("BETONDRSN", &drsn, sizeof(BETONDRSN), __FILE__, __LINE__);
    std::string t;
    for (const KrgPaginaActie& a : p.acties)
        if (a.soort == KrgPaginaActie::Regel) t += a.tekst + "\n";
    EXPECT_NE(t.find("Nr 1, onder: wk = 0.275 mm, wmax = 0.36 mm (XC3, kx = 1.20, art. 7.3)"), std::string::npos) << t;
}

// Required areas, d = 452: M = 150 kNm: 0.41597 * 0.80952 * 6000 x^2 - 0.80952 * 6000 * 452 x + 150e6
// = 0, x = 73.26, As = 0.80952 * 6000 * 73.26 / 434.78 = 818.5 mm2; 120 kNm: x = 57.73, 644.9 mm2;
// NEd = -200 kN, MEd = -100 kNm about h/2: x = 68.24, As = (4857.1 x - 200e3)/434.78 = 302.3 mm2
// (above As,min = 0.26 * 2.8965/500 * 300 * 452 = 204.2).
TEST_F(BetonBuiging, OntwerpVolgensHandberekening) {
    auto r = Balk(300, 500, "", "");
    const Vrij vrij_r{r.get()};
    r->TypeBetonBerekening = BETON_BUIGING_ONTWERP;
    r->KeuzeOntwerpen = 1;
    Rij(r.get(), 0, 0, -150, 0, -100);
    Rij(r.get(), 1, 0, -120, 0, -80);
    Rij(r.get(), 2, -200, -100, -150, -70);
    ASSERT_EQ(Bereken(r.get()), 1);
    const double verwacht[3] = {818.5, 644.9, 302.3};
    for (int i = 0; i < 3; ++i) {
        const double A = r->BuigResultaten.Rij[i][1].AsUGT, Ab = r->BuigResultaten.Rij[i][1].AsBGT;
        EXPECT_NEAR(A, verwacht[i], 0.004 * verwacht[i]) << i;
        EXPECT_EQ(static_cast<double>(r->BuigResultaten.Rij[i][0].AsUGT), 0.0) << i;
        EXPECT_GE(Ab, A - 1e-9) << i;  // the serviceability step never lowers the area
    }
    // Rows of zeros are skipped.
    auto leeg = Balk(300, 500, "", "");
    const Vrij vrij_leeg{leeg.get()};
    leeg->KeuzeOntwerpen = 1;
    ASSERT_EQ(Bereken(leeg.get()), 1);
    EXPECT_EQ(static_cast<double>(leeg->BuigResultaten.Rij[0][1].AsUGT), 0.0);
}

// The crack step runs when the service moment opens the tension edge: under NEser = -1000 kN the
// edge of 300 x 500 stays closed up to |N| W/A = 1e6 * 12.5e6 / 150e3 = 83.3 kNm, so 20 kNm records
// no crack finding and 100 kNm does (the moment compared with a moment, not with half the height).
TEST_F(BetonBuiging, ScheurstapAlleenAlsDeRandOpengaat) {
    auto r = Balk(300, 500, "", "");
    const Vrij vrij_r{r.get()};
    r->TypeBetonBerekening = BETON_BUIGING_ONTWERP;
    r->KeuzeOntwerpen = 1;
    Rij(r.get(), 0, -200, -100, -1000, -20);
    Rij(r.get(), 1, -200, -100, -1000, -100);
    ASSERT_EQ(Bereken(r.get()), 1);
    const STR_BUIG_ZIJDE_RESULTAAT& dicht = r->BuigResultaten.Rij[0][1];
    const STR_BUIG_ZIJDE_RESULTAAT& open = r->BuigResultaten.Rij[1][1];
    EXPECT_FALSE(HeeftCode(dicht, 135) || HeeftCode(dicht, 13));
    EXPECT_TRUE(HeeftCode(open, 135) || HeeftCode(open, 13));
}

// ---- the module through its exports -----------------------------------------------------------------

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

class BetonModule : public Beton {
protected:
    static constexpr int kHost = 47011;
    void SetUp() override {
        Beton::SetUp();
        win32::RegisterDialogTemplate(MAKEINTRESOURCE(kHost),
                                      krtest::Template({krtest::Edit(1254, 0, 0, 600, 800, "Static")}, false));
        ASSERT_TRUE(hostDlg.Create(kHost, nullptr));
        win32::ClearRecordedMessageBoxes();
    }
    void TearDown() override {
        if (IsWindow(hostDlg.m_hWnd)) hostDlg.DestroyWindow();  // the container goes with it
        KrConApp_ResetVoorTests();
        Beton::TearDown();
    }
    void Typ(int control, const char* tekst) {
        HWND c = win32::FindDescendant(container, control);
        ASSERT_NE(c, nullptr) << control;
        SetWindowTextA(c, tekst);
        SendMessageA(c, EM_SETMODIFY, TRUE, 0);
    }
    std::string Tekst(int control) {
        char b[64] = {};
        GetWindowTextA(win32::FindDescendant(container, control), b, sizeof b);
        return b;
    }
    // A face's tab of the reinforcement page clicked.
    void Zijde(int i) { SendMessageA(win32::FindDescendant(container, 1014), TCM_SETCURSEL, static_cast<WPARAM>(i), 0); }
    // A cell of the load grid typed as the user types it: F2, the text, Enter.
    void Cel(int rij, int kolom, const char* tekst) {
        BetonBelastingGrid* g = BetonContainer()->m_pBelastingMN->m_pGrid.get();
        ASSERT_NE(g, nullptr);
        if (g->IsEditing()) SendMessageA(g->GetInPlaceEditor(), WM_KEYDOWN, VK_ESCAPE, 0);
        win32::PumpMessages();
        g->SetCurSel(rij, kolom);
        SendMessageA(g->m_hWnd, WM_KEYDOWN, VK_F2, 0);
        ASSERT_TRUE(g->IsEditing());
        SetWindowTextA(g->GetInPlaceEditor(), tekst);
        SendMessageA(g->GetInPlaceEditor(), WM_KEYDOWN, VK_RETURN, 0);
        win32::PumpMessages();
    }
    std::string CelTekst(int rij, int kolom) {
        return BetonContainer()->m_pBelastingMN->m_pGrid->GetRow(rij)->GetItem(kolom)->GetText().str();
    }
    CDialog hostDlg;
    Deel deel{&hostDlg};
    HWND container = nullptr;
};

TEST_F(BetonModule, GetdataEnTerugGeeftDezelfdePagina) {
    auto r = Balk(300, 500, "3x20", "2x12");
    Rij(r.get(), 0, 0, -150, 0, -100);
    container = KrKonb(&deel, TextLib(), r.get());
    ASSERT_NE(container, nullptr);
    Zijde(1);
    EXPECT_EQ(BetonContainer()->m_pWapening->m_nHuidigeZijde, 1);
    char b[64] = {};
    GetWindowTextA(GetDlgItem(BetonContainer()->m_pWapening->m_zijde[1]->m_hWnd, 1036), b, sizeof b);
    EXPECT_STREQ(b, "3x20");
    Cel(1, 1, "-120,5");  // a text the cell cannot hold as a double: the decimal comma is read
    ASSERT_EQ(Krkonb1_Getdata(r.get()), 1);
    // The grid always holds 15 rows; each is copied.
    EXPECT_EQ(r->Belasting.AantalBelastingen, 15);
    EXPECT_DOUBLE_EQ(static_cast<double>(r->Belasting.BelastingRijen[1].MEd), -120.5);
    EXPECT_DOUBLE_EQ(static_cast<double>(r->Geometrie.BetonSterkte), 30.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(r->WapeningGegevens.StaalKwaliteit), 500.0);
    // The record read back by a second KrKonb shows the same values on the pages.
    Str_Beton_HoofdWap kopie;
    std::memcpy(&kopie, r.get(), sizeof kopie);
    auto ander = Balk(250, 400, "2x16");
    ASSERT_EQ(KrKonb(&deel, TextLib(), ander.get()), container);
    EXPECT_EQ(Tekst(1012), "400");  // a second part shows its own record
    ASSERT_EQ(KrKonb(&deel, TextLib(), &kopie), container);
    EXPECT_EQ(Tekst(1012), "500");
    EXPECT_EQ(CelTekst(1, 1), "-120.5");
    ASSERT_EQ(Krkonb1_Getdata(&kopie), 1);
    EXPECT_EQ(std::memcmp(&kopie.Geometrie, &r->Geometrie, sizeof kopie.Geometrie), 0);
    EXPECT_EQ(std::memcmp(&kopie.Belasting, &r->Belasting, sizeof kopie.Belasting), 0);
    EXPECT_EQ(std::memcmp(&kopie.WapeningGegevens, &r->WapeningGegevens, sizeof kopie.WapeningGegevens), 0);
}

TEST_F(BetonModule, OngeldigeCelLaatHetRecordOngemoeid) {
    auto r = Balk(300, 500, "3x20");
    Rij(r.get(), 0, 0, -150, 0, -100);
    container = KrKonb(&deel, TextLib(), r.get());
    ASSERT_NE(container, nullptr);
    Typ(1012, "600");
    Cel(2, 3, "veel");
    Str_Beton_HoofdWap voor;
    std::memcpy(&voor, r.get(), sizeof voor);
    EXPECT_EQ(Krkonb1_Getdata(r.get()), 0);
    EXPECT_EQ(std::memcmp(&voor, r.get(), sizeof voor), 0);
    ASSERT_FALSE(Boxes().empty());
    EXPECT_NE(Boxes().back().text.find("MEser van belastingrij 3"), std::string::npos) << Boxes().back().text;
}

TEST_F(BetonModule, AndereModuleWordtNietGelezen) {
    auto r = Balk(300, 500, "3x20");
    container = KrKonb(&deel, TextLib(), r.get());
    ASSERT_NE(container, nullptr);
    Str_Beton_DwarsWap dwars{};
    dwars.TypeBetonBerekening = BETON_DWARSKRACHT;
    ASSERT_EQ(KrKonb(&deel, TextLib(), &dwars), container);
    EXPECT_EQ(Krkonb1_Getdata(r.get()), 0);
    // The calculation takes only a bending record.
    CKrgPagina p;
    krg_StartRapport(&p, "");
    EXPECT_EQ(Krkonb1_Uitvoer(&p, TextLib(), "", reinterpret_cast<Str_Beton_HoofdWap*>(&dwars)), 0);
}

}  // namespace
