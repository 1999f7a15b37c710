// The concrete punching and anchorage-length modules against hand computations to EN 1992-1-1
// 6.4 and 8.4 with the Dutch annex, the dowel lengths and the handling of the input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BetonConversie.h"
#include "BetonModules.h"
#include "BetonPons.h"
#include "BetonPonsUitvoer.h"
#include "BetonVerankering.h"
#include "figuur_vrij.h"
#include "krtest.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"

extern "C" {
int32_t Krkonb5Eurocode_Initdata(Str_Beton_Pons_Deuvels* r);
int32_t Krkonb7_Initdata(Str_Beton_Verank_Input* r);
}

namespace {

class PonsVerankering : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        KRLIB_SetNormBeton(2);
    }
};

// An interior column 400 x 400 in a slab of 250 (d = 210) in C30/37, rho 0.8 % both ways, VEd
// 600 kN, beta given 1.15 (Figure 6.21N).
std::unique_ptr<Str_Beton_Pons_Deuvels> Kolom() {
    auto r = std::make_unique<Str_Beton_Pons_Deuvels>();
    std::memset(r.get(), 0, sizeof *r);
    Krkonb5Eurocode_Initdata(r.get());
    r->BetonSterkte = 30.0;
    r->C1 = r->C2 = 400.0;
    r->Dikte = 250.0;
    r->Ratio[0] = r->Ratio[1] = 0.8;
    r->RatioLagen[0] = r->RatioLagen[1] = 0.0;
    r->Waarde264 = 600.0;
    r->Optie272 = 1;
    r->Waarde280 = 1.15;
    r->RadialeAfstand = 150.0;
    r->StaalSoort = 5;
    r->StaalKwaliteit = 500.0;
    r->Eps_uk_Waarde = 0.05;
    return r;
}

bool HeeftMelding(const KRBET_MELDINGEN* l, int32_t code) {
    const KRBET_MELDING* m = l->Melding;
    for (int32_t i = 0; m && i < l->nAantal; ++i)
        if (m[i].Id.iCode == code) return true;
    return false;
}

// u1 = 4 x 400 + 4 pi 210 = 4238.9 mm; vEd = 1.15 x 600e3/(4238.9 x 210) = 0.7751 N/mm2;
// k = 1 + sqrt(200/210) = 1.9759; rho_l = sqrt(rho_ly rho_lz) over d (6.4.4(1)): 0.8 % of the
// thickness is 0.8 x 250/210 = 0.952 %; vRd,c = 0.12 k (100 x 0.009524 x 30)^(1/3) = 0.7249
// (vmin 0.532); at the face u0 = 1600: vEd = 2.054 against vRd,max = 0.4 x 0.528 x 20 = 4.224;
// reinforcement: fywd,ef = 250 + 0.25 x 210 = 302.5, Asw/sr = (0.7751 - 0.75 x 0.7249)
// 4238.9/(1.5 x 302.5) = 2.162 mm2/mm; u_out,ef = 1.15 x 600e3/(0.7249 x 210) = 4533 mm.
TEST_F(PonsVerankering, MiddenkolomTegenHandberekening) {
    auto r = Kolom();
    ASSERT_EQ(PonsBerekenen(r.get()), 1);
    const EN2_PONS_WAARDEN w = PonsWaarden(r.get());
    EXPECT_NEAR(w.u1, 4238.94, 0.01);
    EXPECT_NEAR(w.vEd, 0.77513, 1e-4);
    EXPECT_NEAR(w.rho_l, 0.0095238, 1e-7);
    EXPECT_NEAR(w.vRd_c, 0.72486, 1e-4);
    EXPECT_NEAR(w.vEd0, 2.05357, 1e-4);
    EXPECT_NEAR(w.vRd_max, 4.224, 1e-6);
    EXPECT_NEAR(w.Asw_sr, 2.1625, 1e-3);
    EXPECT_NEAR(w.u_out, 4532.9, 0.5);
    EXPECT_EQ(PonsGeheel(r.get(), PONS_RESULTAATBLOK + PONS_RIJ_CODE), 43);
    EXPECT_TRUE(HeeftMelding(PonsMeldingen(r.get()), 43));
    KRBET_FreeMeldingen(PonsMeldingen(r.get()));
}

// A ratio above the code's 4 % is dropped from the record; a head of 0.5 mm height is no head;
// a column below 50 mm gives message 137 and nothing else.
TEST_F(PonsVerankering, InvoerRandgevallen) {
    auto r = Kolom();
    r->Ratio[1] = 5.0;
    r->GeometrieWaarde[0] = 300.0;
    r->GeometrieWaarde[2] = 0.5;
    ASSERT_EQ(PonsBerekenen(r.get()), 1);
    const double rho = r->Ratio[1];
    EXPECT_EQ(rho, 0.0);
    // No head: u1 as of the bare column.
    EXPECT_NEAR(PonsWaarden(r.get()).u1, 4238.94, 0.01);
    KRBET_FreeMeldingen(PonsMeldingen(r.get()));
    auto klein = Kolom();
    klein->C1 = 40.0;
    ASSERT_EQ(PonsBerekenen(klein.get()), 1);
    EXPECT_TRUE(HeeftMelding(PonsMeldingen(klein.get()), 137));
    EXPECT_EQ(PonsWaarden(klein.get()).u1, 0.0);
    KRBET_FreeMeldingen(PonsMeldingen(klein.get()));
}

// The dowel length keeps a last digit 5 and otherwise goes down to 5 (below 5 first lowered by
// 5); the rail length goes up to 5 and a multiple of 10 gets 5 more.
TEST_F(PonsVerankering, DeuvelEnRailLengte) {
    const double deuvel[][2] = {{215, 215}, {212, 205}, {218, 215}};
    for (const auto& g : deuvel) EXPECT_EQ(PonsDeuvelLengte(g[0]), g[1]) << g[0];
    const double rail[][2] = {{480, 485}, {483, 485}, {485, 485}};
    for (const auto& g : rail) EXPECT_EQ(PonsRailLengte(g[0]), g[1]) << g[0];
}

// A bar of 16 mm of B500B at sigma_sd = 435 in tension with good bond, of an anchorage kind
// (1 straight, 2 bend, 3 hook or loop), cover and clear spacing.
Str_Beton_Verank_Input Staaf16(double fck, int32_t soort, double dekking, double afstand) {
    Str_Beton_Verank_Input r{};
    Krkonb7_Initdata(&r);
    r.BetonSterkte = fck;
    r.StaalSoort = 5;
    r.StaalKwaliteit = 500.0;
    r.Eps_uk_Waarde = 0.05;
    r.Diameter = 16.0;
    r.Staalspanning = 435.0;
    r.Optie60 = 0;
    r.Optie68 = 2;
    r.Optie140 = soort;
    r.Dekking = dekking;
    r.Waarde128 = afstand;
    r.FactorK = 0.0;
    return r;
}

// A bar of 16 mm in C30/37 at sigma_sd = 435, straight, in tension, cover 25, clear spacing 100:
// fctd = 0.7 x 0.3 x 30^(2/3)/1.5 = 1.3517; fbd = 2.25 eta1 fctd = 3.041 (good) or 2.129 (poor,
// eta1 0.7); lb,rqd = 16/4 x 435/fbd = 572.1 or 817.3; cd = min(50, 25) = 25, alpha2 = 1 - 0.15
// (25 - 16)/16 = 0.9156; lbd = 523.9 and 748.4 mm (lb,min 171.6 and 245.2 lower).
TEST_F(PonsVerankering, VerankeringslengteGoedEnMatig) {
    const struct {
        int32_t aanhechting;
        double fbd, lbrqd, lbd;
    } gevallen[] = {{0, 3.0413, 572.13, 523.85}, {1, 2.1289, 817.32, 748.36}};
    for (const auto& g : gevallen) {
        Str_Beton_Verank_Input r = Staaf16(30.0, 1, 25.0, 100.0);
        r.Staalspanning = -435.0;  // the magnitude counts
        r.Optie60 = g.aanhechting;
        ASSERT_EQ(VerankeringBerekenen(&r), 1);
        const EN2_VERANKERING_COEF c = VerankeringResultaat(&r);
        EXPECT_NEAR(c.fbd, g.fbd, 1e-3);
        EXPECT_NEAR(c.lb_rqd, g.lbrqd, 0.05);
        EXPECT_NEAR(c.alpha2, 0.915625, 1e-9);
        EXPECT_NEAR(c.lbd, g.lbd, 0.05);
    }
    // The user's own steel with yield strength 0 is refused and the previous result stays.
    Str_Beton_Verank_Input r{};
    Krkonb7_Initdata(&r);
    r.StaalSoort = 10;
    r.StaalKwaliteit = 0.0;
    r.Resultaten[20] = 7;
    EXPECT_EQ(VerankeringBerekenen(&r), 0);
    EXPECT_EQ(r.Resultaten[20], 7);
}

// The reviewer's hand values (verankering_c80.txt, verankering_haak_cd70.txt, _cd40.txt), bar 16,
// sigma_sd 435, good bond, tension:
// - C80/95 straight, cover 25, clear spacing 100: 8.4.2(2) holds f_ctk,0.05 at the C60/75 value,
//   0.7 fctm = 0.7 x 2.12 ln(1 + 68/10) = 3.048: fbd = 2.25 x 3.048/1.5 = 4.572, lb,rqd 380.6,
//   alpha2 0.9156: lbd 348.5 mm (the C80/95 value would give fbd 5.08);
// - C30/37 with a hook or loop, clear spacing 150 (Table 8.2, other than straight; Figure 8.3 b)
//   cd = min(a/2, c1)): cover 70, cd 70 > 3 phi: alpha1 0.7, alpha2 = 1 - 0.15 (70 - 48)/16 =
//   0.794, lbd = 0.7 x 0.794 x 572.1 = 317.9; cover 40, cd 40 < 3 phi: alpha1 1.0, alpha2 1.0
//   (1.075 held at 1), lbd = lb,rqd = 572.1.
TEST_F(PonsVerankering, VerankeringC80EnHaak) {
    const struct {
        double fck;
        int32_t soort;
        double dekking, afstand, fbd, alpha1, alpha2, lbd;
    } gevallen[] = {{80.0, 1, 25.0, 100.0, 4.572, 1.0, 0.9156, 348.5},
                    {30.0, 3, 70.0, 150.0, 3.041, 0.7, 0.794, 317.9},
                    {30.0, 3, 40.0, 150.0, 3.041, 1.0, 1.0, 572.1}};
    for (const auto& g : gevallen) {
        Str_Beton_Verank_Input r = Staaf16(g.fck, g.soort, g.dekking, g.afstand);
        ASSERT_EQ(VerankeringBerekenen(&r), 1);
        const EN2_VERANKERING_COEF c = VerankeringResultaat(&r);
        EXPECT_NEAR(c.fbd, g.fbd, 1e-3) << g.fck << " " << g.dekking;
        EXPECT_NEAR(c.alpha1, g.alpha1, 1e-9) << g.dekking;
        EXPECT_NEAR(c.alpha2, g.alpha2, 5e-4) << g.dekking;
        EXPECT_NEAR(c.lbd, g.lbd, 0.15) << g.fck << " " << g.dekking;
    }
}

// ---- the printed punching calculation -------------------------------------------------------

std::string Regels(const CKrgPagina& p, KrgPaginaActie::Soort soort) {
    std::string t;
    for (const KrgPaginaActie& a : p.acties)
        if (a.soort == soort) t += a.tekst + "\n";
    return t;
}

// The column above with stirrups of 10 at sr 150, st 300: the table has the u0 row, u1 with
// message 43 and u_out,ef (vEd there = 1.15 x 600e3/(4533 x 210) = 0.725 = vRd,c), where it ends.
// Advice: Asw = 2.1625 x 150 = 324 mm2 per perimeter; 324.4/(pi/4 x 10^2) x 0.5 = 2.07, so 3
// stirrups of two legs. The advice stands in the report's lines under its heading (so that the text
// report holds it), not as texts of the figure. Without the detailed output no perimeter blocks, no
// advice and no stirrup figure.
// The governing check with reinforcement: vEd 0.775 against kmax vRd,c = 1.6 x 0.7249 = 1.160
// (uc 0.668).
TEST_F(PonsVerankering, UitvoerTabelEnAdvieslijnen) {
    for (int32_t details : {1, 0}) {
        auto r = Kolom();
        r->MinOppervlak = 10.0;
        r->TangentieleAfstand = 300.0;
        r->Tussenresultaten = details;
        ASSERT_EQ(PonsBerekenen(r.get()), 1);
        CKrgPagina p;
        krg_StartRapport(&p, "");
        Pons_PrintUitvoer(&p, TextLib(), r.get());
        const std::string t = Regels(p, KrgPaginaActie::Regel), fig = Regels(p, KrgPaginaActie::TekstUit);
        EXPECT_NE(t.find("u0        1600           4.224   2.054"), std::string::npos) << t;
        EXPECT_NE(t.find("u1        4239   0.725   4.224   0.775   302.5           2.162       324 [43]"),
                  std::string::npos) << t;
        EXPECT_NE(t.find("uout      4533   0.725   4.224   0.725"), std::string::npos) << t;
        EXPECT_NE(t.find("Maatgevend: vEd = 0.775 N/mm\xB2 tegen kmax\xB7vRd,c = 1.160 N/mm\xB2 (art. 6.4.5(1) met NB)\n"
                         "Maatgevende unity check: 0.668  voldoet"),
                  std::string::npos)
            << t;
        EXPECT_EQ(t.find("u0,ext"), std::string::npos) << t;
        EXPECT_NE(t.find("ponswapening is nodig"), std::string::npos) << t;
        const std::vector<std::string> advies = {
            "- Tenminste 324 mm\xB2 per beugelwapeningsperimeter toepassen",
            "- Tenminste 3 dubbelsnedige beugels \xD8" "10 per beugelwapeningsperimeter",
            "- Radiale beugelafstand sr=150 en tangenti\xEBle afstand st=300"};
        for (const std::string& a : advies) {
            EXPECT_EQ(t.find("\n  " + a + "\n") != std::string::npos, details == 1) << a << "\n" << t;
            EXPECT_EQ(fig.find(a), std::string::npos) << a << "\n" << fig;
        }
        EXPECT_EQ(t.find("Controleomtrek u1 = 4239 mm") != std::string::npos, details == 1) << t;
        EXPECT_EQ(PonsMeldingen(r.get())->nAantal, 0);
    }
}

// Above vRd,max at the column face (VEd 2000 kN: 1.15 x 2e6/(1600 x 210) = 6.845 > 4.224) the u0
// row carries the marker of its own message and the perimeter rows are left out. At u1 vEd =
// 1.15 x 2e6/(4238.9 x 210) = 2.584 lies above kmax vRd,c = 1.6 x 0.7249 = 1.160 as well: that
// governs with 2.228 (the face 6.845/4.224 = 1.621), "voldoet niet", and no reinforcement
// makes up for it (message 49, a warning: the check fails, it is not an error).
TEST_F(PonsVerankering, UitvoerBovenVRdMax) {
    auto r = Kolom();
    r->Waarde264 = 2000.0;
    ASSERT_EQ(PonsBerekenen(r.get()), 1);
    CKrgPagina p;
    krg_StartRapport(&p, "");
    Pons_PrintUitvoer(&p, TextLib(), r.get());
    const std::string t = Regels(p, KrgPaginaActie::Regel);
    EXPECT_NE(t.find("u0        1600           4.224   6.845 [50]"), std::string::npos) << t;
    EXPECT_EQ(t.find("u1   "), std::string::npos) << t;
    EXPECT_NE(t.find("Maatgevend: vEd = 2.584 N/mm\xB2 tegen kmax\xB7vRd,c = 1.160 N/mm\xB2 (art. 6.4.5(1) met NB)\n"
                     "Maatgevende unity check: 2.228  voldoet niet"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("Let op: [50] De ponsspanning aan de kolom- of kolomkoprand is groter dan vRd,max."), std::string::npos) << t;
    EXPECT_EQ(t.find("Fout: "), std::string::npos) << t;

    // A steel grade number outside 1 to 10 ends the output after the reinforcement's title.
    ASSERT_EQ(PonsBerekenen(r.get()), 1);
    r->StaalSoort = 11;
    CKrgPagina q;
    krg_StartRapport(&q, "");
    Pons_PrintUitvoer(&q, TextLib(), r.get());
    const std::string u = Regels(q, KrgPaginaActie::Regel);
    EXPECT_NE(u.find("Wapening\n"), std::string::npos) << u;
    EXPECT_EQ(u.find("Betonstaal"), std::string::npos) << u;
    EXPECT_EQ(u.find("VEd = "), std::string::npos) << u;
    EXPECT_EQ(PonsMeldingen(r.get())->nAantal, 0);
}

// The check that governs, named with its clause (beta 1.15, d = 210, vRd,c = 0.7249, kmax = 1.6,
// vRd,max = 4.224):
// - 400 x 400, VEd 300 kN: vEd = 1.15 x 300e3/(4238.9 x 210) = 0.388 below vRd,c, uc 0.535; at the
//   face 1.15 x 300e3/(1600 x 210) = 1.027, uc 0.243;
// - 400 x 400, VEd 600 kN: vEd 0.775 with reinforcement against kmax vRd,c = 1.160, uc 0.668;
// - 200 x 200, VEd 500 kN: u1 = 800 + 4 pi 210 = 3438.9, vEd = 0.796 (reinforcement, uc
//   0.796/1.160 = 0.686); at the face u0 = 800: vEd = 3.423 against 4.224, uc 0.810 governs.
TEST_F(PonsVerankering, MaatgevendeToetsMetArtikel) {
    const struct {
        double c, VEd;
        const char* regel;
    } gevallen[] = {
        {400, 300, "Maatgevend: vEd = 0.388 N/mm\xB2 tegen vRd,c = 0.725 N/mm\xB2 (art. 6.4.4(1), formule (6.47))\n"
                   "Maatgevende unity check: 0.535  voldoet"},
        {400, 600, "Maatgevend: vEd = 0.775 N/mm\xB2 tegen kmax\xB7vRd,c = 1.160 N/mm\xB2 (art. 6.4.5(1) met NB)\n"
                   "Maatgevende unity check: 0.668  voldoet"},
        {200, 500, "Maatgevend: aan de kolomrand vEd = 3.423 N/mm\xB2 tegen vRd,max = 4.224 N/mm\xB2 (art. 6.4.5(3))\n"
                   "Maatgevende unity check: 0.810  voldoet"},
    };
    for (const auto& g : gevallen) {
        auto r = Kolom();
        r->C1 = r->C2 = g.c;
        r->Waarde264 = g.VEd;
        ASSERT_EQ(PonsBerekenen(r.get()), 1);
        CKrgPagina p;
        krg_StartRapport(&p, "");
        Pons_PrintUitvoer(&p, TextLib(), r.get());
        const std::string t = Regels(p, KrgPaginaActie::Regel);
        EXPECT_NE(t.find(g.regel), std::string::npos) << g.c << " " << g.VEd << "\n" << t;
        KRBET_FreeMeldingen(PonsMeldingen(r.get()));
    }
}

// Column heads on the 400 x 400 column, VEd 700 kN, beta 1.15, slab 2000 mm2/m (0.8 % over 250)
// and the head's layers 2000 mm2/m (0.5 % over 250 + 150):
// - lH 200 x 200, hH 150: one section outside the head at r_cont = 420 + 0.56 x 800 = 868 (6.34),
//   u1 = 5453.8, vEd = 805e3/(5453.8 x 210) = 0.703 against vRd,c 0.725, uc 0.970; the column
//   face within the head 805e3/(1600 x 360) = 1.398, the head's face 805e3/(3200 x 210) = 1.198;
// - lH 800 x 800: u1,int = 1600 + 4 pi 360 = 6123.9 with dH 360, rho 2000/360000 = 0.556 %,
//   vRd,c = 0.535, vEd = 0.365, uc 0.683 governs over u1,ext = 8000 + 4 pi 210 = 10638.9 (vEd
//   0.360 against 0.725, uc 0.497); the head's face 805e3/(8000 x 210) = 0.479.
TEST_F(PonsVerankering, KolomkopUitvoer) {
    const struct {
        double lH;
        std::vector<std::string> regels;
    } gevallen[] = {
        {200,
         {"u0,int    1600           4.224   1.398", "u0,ext    3200           4.224   1.198",
          "u1        5454   0.725   4.224   0.703", "rcont = 868 mm vanaf het hart van de kolom",
          "Maatgevend: u1, vEd = 0.703 N/mm\xB2 tegen vRd,c = 0.725 N/mm\xB2 (art. 6.4.4(1), formule (6.47))\n"
          "Maatgevende unity check: 0.970  voldoet",
          "Wapening tweede laag (x, y):"}},
        {800,
         {"u0,ext    8000           4.224   0.479", "u1,int    6124   0.535   4.224   0.365",
          "u1,ext   10639   0.725   4.224   0.360", "d = 360 mm, u1,int = 6124 mm", "k = 1.745",
          "Maatgevend: u1,int, vEd = 0.365 N/mm\xB2 tegen vRd,c = 0.535 N/mm\xB2 (art. 6.4.4(1), formule (6.47))\n"
          "Maatgevende unity check: 0.683  voldoet"}},
    };
    for (const auto& g : gevallen) {
        auto r = Kolom();
        r->Waarde264 = 700.0;
        r->GeometrieWaarde[0] = r->GeometrieWaarde[1] = g.lH;
        r->GeometrieWaarde[2] = 150.0;
        r->RatioLagen[0] = r->RatioLagen[1] = 0.5;
        r->Tussenresultaten = 1;
        ASSERT_EQ(PonsBerekenen(r.get()), 1);
        CKrgPagina p;
        krg_StartRapport(&p, "");
        Pons_PrintUitvoer(&p, TextLib(), r.get());
        const std::string t = Regels(p, KrgPaginaActie::Regel);
        for (const std::string& regel : g.regels) EXPECT_NE(t.find(regel), std::string::npos) << regel << "\n" << t;
    }
}

// The corner column of 350 x 350 in a slab of 260 (d 220) with 16-125 both ways, VEd 220 kN,
// beta 1.5: vEd = 1.5 x 220e3/(1391.15 x 220) = 1.078 above kmax vRd,c = 1.6 x 0.6562 = 1.050:
// the check fails (uc 1.027), named with that limit, a warning and not an error, and no dowels
// are laid out for it.
TEST_F(PonsVerankering, HoekkolomVoldoetNiet) {
    auto r = Kolom();
    r->GeometrieOptie1 = 2;
    r->C1 = r->C2 = 350.0;
    r->Dikte = 260.0;
    r->Ratio[0] = r->Ratio[1] = 1000.0 / 125.0 * M_PI / 4.0 * 256.0 * 100.0 / 260000.0;
    r->Waarde264 = 220.0;
    r->Waarde280 = 1.5;
    const double diameter = 12.0;
    std::memcpy(reinterpret_cast<uint8_t*>(r.get()) + 464, &diameter, sizeof diameter);
    r->DeuvelOptie2[1] = 6;
    ASSERT_EQ(PonsBerekenen(r.get()), 1);
    CKrgPagina p;
    krg_StartRapport(&p, "");
    Pons_PrintUitvoer(&p, TextLib(), r.get());
    const std::string t = Regels(p, KrgPaginaActie::Regel);
    // The 6 given dowels of 12 per perimeter count: (6.52) 0.75 x 0.6562 + 1.5 x 220/150 x 678.6 x 305/
    // (1391.15 x 220) = 1.980, held at kmax vRd,c = 1.050.
    EXPECT_NE(t.find("Maatgevend: vEd = 1.078 N/mm\xB2 tegen vRd,cs = 1.050 N/mm\xB2 van de gegeven deuvels (art. 6.4.5(1), "
                     "formule (6.52))\nMaatgevende unity check: 1.027  voldoet niet"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("Let op: [49] De ponsspanning is groter dan kmax\xB7vRd,c; ponswapening volstaat niet."), std::string::npos) << t;
    EXPECT_EQ(t.find("Fout: "), std::string::npos) << t;
    EXPECT_EQ(r->DeuvelOptie2[0], 0);
}

// Too few rails: one message with its text and the final number. Edge column 400 x 400 flush,
// beta 1.4, VEd 350 kN: vEd = 1.4 x 350e3/(2519.47 x 210) = 0.9261, Asw/sr = (0.9261 - 0.75 x
// 0.72486) 2519.47/(1.5 x 302.5) = 2.1237; u_out,ef = 490e3/(0.72486 x 210) = 3219.0 at (3219.0 -
// 1200)/pi = 642.7 from the face. Perimeters of dowels at 105, 255, 405 (up((642.7 - 105 -
// 315)/150 + 1) = 3), all within u1 at 420: st <= 1.5 d = 315 on 1200 + 405 pi = 2472.3, 8 rails;
// by the area up(2.1237 x 150/113.1) = 3; one more at an edge: 9, against 6 chosen.
TEST_F(PonsVerankering, TeWeinigRails) {
    auto r = Kolom();
    r->GeometrieOptie1 = 1;
    r->Waarde264 = 350.0;
    r->Waarde280 = 1.4;
    const double diameter = 12.0;
    std::memcpy(reinterpret_cast<uint8_t*>(r.get()) + 464, &diameter, sizeof diameter);
    r->DeuvelOptie2[1] = 6;
    ASSERT_EQ(PonsBerekenen(r.get()), 1);
    EXPECT_EQ(r->DeuvelOptie2[0], 9);
    CKrgPagina p;
    krg_StartRapport(&p, "");
    Pons_PrintUitvoer(&p, TextLib(), r.get());
    const std::string t = Regels(p, KrgPaginaActie::Regel);
    const std::string melding = "Let op: [41] Er zijn 6 deuvelrails gekozen; nodig zijn er 9.";
    const size_t eerste = t.find(melding);
    EXPECT_NE(eerste, std::string::npos) << t;
    EXPECT_EQ(t.find(melding, eerste + 1), std::string::npos) << t;
    EXPECT_EQ(t.find("Melding 1."), std::string::npos) << t;
    KRBET_FreeMeldingen(PonsMeldingen(r.get()));

    // VEd 200 kN: vEd = 1.4 x 200e3/(2519.47 x 210) = 0.529 below vRd,c: no reinforcement, so no
    // rails are needed (not the one more of an edge column) and no message.
    auto g = Kolom();
    g->GeometrieOptie1 = 1;
    g->Waarde264 = 200.0;
    g->Waarde280 = 1.4;
    std::memcpy(reinterpret_cast<uint8_t*>(g.get()) + 464, &diameter, sizeof diameter);
    g->DeuvelOptie2[1] = 0;
    ASSERT_EQ(PonsBerekenen(g.get()), 1);
    EXPECT_EQ(g->DeuvelOptie2[0], 0);
    EXPECT_FALSE(HeeftMelding(PonsMeldingen(g.get()), 41));
    KRBET_FreeMeldingen(PonsMeldingen(g.get()));
}

// The rails for the tangential spacing of 9.4.3(1): at most 1.5 d on the perimeters of dowels
// within u1 (2d from the column), 2 d outside it, on the check's perimeter at that distance.
// d = 210, s = 150, perimeters at 105 + 150 i:
// - round 400 (u = pi (400 + 2a)), u_out,ef at 701.9, 3 perimeters up to 405 within u1: pi x 1210
//   = 3801.3/315 = 12.07, 13 (2 d alone on the circle at 701.9 - 315 = 386.9 would give
//   2 pi 586.9/420 = 8.78, 9);
// - the same with 6 perimeters, to 855: within u1 405 gives 13, outside pi x 2110 = 6628.8/420 =
//   15.78, 16;
// - square 400 (u = 1600 + 2 pi a), 2 perimeters: 1600 + 255 x 2 pi = 3202.2/315 = 10.17, 11;
// - edge 400 x 400 flush (u = 1200 + pi a), 3 perimeters: 2472.3/315 = 7.85, 8.
TEST(PonsRails, TangentieleAfstand) {
    const double pi = M_PI;
    const struct {
        double u1, uOut, aOut, n, rails;
    } gevallen[] = {
        {pi * 1240.0, pi * (400.0 + 2.0 * 701.9), 701.9, 3, 13},
        {pi * 1240.0, pi * (400.0 + 2.0 * 701.9), 701.9, 6, 16},
        {1600.0 + 2.0 * pi * 420.0, 1600.0 + 2.0 * pi * 466.8, 466.8, 2, 11},
        {1200.0 + pi * 420.0, 1200.0 + pi * 642.7, 642.7, 3, 8},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(PonsRailsVoorAfstand(g.u1, 420.0, g.uOut, g.aOut, 210.0, 150.0, g.n), g.rails) << g.u1 << " " << g.n;
}

// Given dowels count whenever they are given (6.52), never below vRd,c: the interior column of
// pons.txt (d 210, u1 4238.9, vRd,c 0.72486, fywd,ef 302.5, sr 150) with dowels of 12 mm:
// - 12 rails: 0.75 x 0.72486 + 1.5 x 210/150 x 1357.2 x 302.5/(4238.9 x 210) = 1.512, held at
//   kmax vRd,c = 1.1598, for every load: vEd = 1.15 V/(4238.9 x 210), uc 0.4456 at 400 kN, 0.5347
//   at 480 and 0.6683 at 600 (the concrete alone gave 0.855 at 480);
// - 2 rails: 0.5437 + 1.5 x 1.4 x 226.2 x 302.5/890177 = 0.7051, below vRd,c: 0.72486.
TEST_F(PonsVerankering, GegevenDeuvelsTellenAltijd) {
    const double diameter = 12.0;
    const struct {
        int32_t rails;
        double V, vRd, uc;
    } gevallen[] = {{12, 400.0, 1.1598, 0.4456}, {12, 480.0, 1.1598, 0.5347}, {12, 600.0, 1.1598, 0.6683},
                    {2, 480.0, 0.72486, 0.8555}};
    for (const auto& g : gevallen) {
        auto r = Kolom();
        r->Waarde264 = g.V;
        std::memcpy(reinterpret_cast<uint8_t*>(r.get()) + 464, &diameter, sizeof diameter);
        r->DeuvelOptie2[1] = g.rails;
        ASSERT_EQ(PonsBerekenen(r.get()), 1);
        const double vRd = PonsVRdcsGegeven(r.get());
        EXPECT_NEAR(vRd, g.vRd, 2e-4) << g.rails << " " << g.V;
        EXPECT_NEAR(PonsWaarden(r.get()).vEd / vRd, g.uc, 2e-4) << g.rails << " " << g.V;
        KRBET_FreeMeldingen(PonsMeldingen(r.get()));
    }
    // Without dowels (no rails) there is no given reinforcement.
    auto r = Kolom();
    std::memcpy(reinterpret_cast<uint8_t*>(r.get()) + 464, &diameter, sizeof diameter);
    ASSERT_EQ(PonsBerekenen(r.get()), 1);
    EXPECT_EQ(PonsVRdcsGegeven(r.get()), 0.0);
    KRBET_FreeMeldingen(PonsMeldingen(r.get()));
}

// A round column of 400 in the slab of 250 (d 210), VEd 750 kN, beta 1.15, dowels of 12 mm:
// u1 = pi x 1240 = 3895.6, vEd = 862.5e3/(3895.6 x 210) = 1.0543 against kmax vRd,c = 1.6 x
// 0.72486 = 1.1598 (uc 0.909); u_out,ef = 862.5e3/(0.72486 x 210) = 5666.1 at (5666.1/pi -
// 400)/2 = 701.8 from the face; perimeters at 105, 255, 405, within u1: 13 rails for st <= 1.5 d;
// by the area (1.0543 - 0.5437) 3895.6/453.75 x 150/113.1 = 5.8, 6. With 4 rails the check that
// takes the dowels fails, naming the rule; with 13 it holds. The given dowels count in the unity
// check by (6.52): 4 of 12 per perimeter 0.75 x 0.72486 + 1.5 x 210/150 x 452.4 x 302.5/(3895.6 x
// 210) = 0.895 (uc 1.178); 12 and 13 give 1.598 and more, held at kmax vRd,c (uc 0.909).
TEST_F(PonsVerankering, TeWeinigRailsVoldoetNiet) {
    const double diameter = 12.0;
    const struct {
        int32_t rails;
        bool voldoet;
        const char* uc;
    } gevallen[] = {{4, false, "1.178"}, {12, false, "0.909"}, {13, true, "0.909"}};
    for (const auto& g : gevallen) {
        auto r = Kolom();
        r->GeometrieOptie[0] = 1;
        r->GeometrieOptie[3] = 1;
        r->Waarde264 = 750.0;
        std::memcpy(reinterpret_cast<uint8_t*>(r.get()) + 464, &diameter, sizeof diameter);
        r->DeuvelOptie2[1] = g.rails;
        ASSERT_EQ(PonsBerekenen(r.get()), 1);
        EXPECT_EQ(r->DeuvelOptie2[0], 13) << g.rails;
        CKrgPagina p;
        krg_StartRapport(&p, "");
        Pons_PrintUitvoer(&p, TextLib(), r.get());
        const std::string t = Regels(p, KrgPaginaActie::Regel);
        const std::string regel = "Te weinig deuvelrails: " + std::to_string(g.rails) + " gekozen, 13 nodig";
        EXPECT_EQ(t.find(regel) != std::string::npos, !g.voldoet) << t;
        EXPECT_NE(t.find(std::string("Maatgevende unity check: ") + g.uc + (g.voldoet ? "  voldoet\n" : "  voldoet niet")),
                  std::string::npos)
            << t;
    }
}

// Every message a punching run can raise has its own text (none shows as "Melding 1.n").
TEST_F(PonsVerankering, MeldingenMetTekst) {
    for (int32_t code : {40, 41, 42, 43, 49, 50, 137, 138}) {
        char t[400] = {};
        EXPECT_EQ(KRBET_GetMeldingTekst({1, code}, t, sizeof t), 1) << code;
        EXPECT_GT(std::strlen(t), 0u) << code;
    }
}

// The default spacings of a new record go with d = 200 - 40 = 160: sr = 0.75 d = 120 and
// st = 1.5 d = 240 (9.4.3), not 150 and 300 of the thickness.
TEST_F(PonsVerankering, BeginAfstandenUitNuttigeHoogte) {
    Str_Beton_Pons_Deuvels r{};
    Krkonb5Eurocode_Initdata(&r);
    EXPECT_EQ(r.RadialeAfstand, 120.0);
    EXPECT_EQ(r.TangentieleAfstand, 240.0);
}

// The stirrup rows set out over x_out: m = trunc((x_out - k d - 0.5 d)/sr), rows m + 2, and the
// first row moved out when the last space would leave more than k d to u_out (d 200, sr 150, k 1.5).
TEST(PonsFiguur, BeugelIndeling) {
    const struct {
        double xOut;
        int32_t rijen;
        double x1, extra;
    } gevallen[] = {{540.0, 2, 90.0, 30.0},   // 540 - (150 + 60) - 300 = 30: 0.45 d
                    {500.0, 2, 60.0, 0.0},    // 0.3 d
                    {800.0, 4, 60.0, 0.0},    // m = trunc(400/150) = 2; 800 - 510 - 300 < 0
                    {200.0, 1, 60.0, 0.0},    // m = trunc(-200/150) = -1
                    {100.0, 0, 60.0, 0.0}};   // m = -2: no legs
    for (const auto& g : gevallen) {
        const PonsBeugelRijen b = PonsBeugelIndeling(g.xOut, 200.0, 150.0, 1.5);
        EXPECT_EQ(b.rijen, g.rijen) << g.xOut;
        EXPECT_NEAR(b.x1, g.x1, 1e-9) << g.xOut;
        EXPECT_NEAR(b.extra, g.extra, 1e-9) << g.xOut;
    }
}

// A dimension of no length or with a place other than -1, 0, 1 draws nothing; otherwise the
// label with the length and two ends of three strokes each.
TEST(PonsFiguur, Maatlijn) {
    CKrgPagina p;
    krg_StartRapport(&p, "");
    PonsFig_ZetOorsprong(0.0f, 0.0f);
    PonsFig_Maatlijn(&p, "c1", 10.0f, 5.0f, 10.0f, 5.0f, 0);
    PonsFig_Maatlijn(&p, "c1", 0.0f, 0.0f, 400.0f, 0.0f, 2);
    EXPECT_TRUE(p.acties.empty() || Regels(p, KrgPaginaActie::TekstUit).empty());
    const size_t voor = p.acties.size();
    PonsFig_Maatlijn(&p, "c1", 0.0f, 0.0f, 400.0f, 0.0f, 0);
    EXPECT_EQ(Regels(p, KrgPaginaActie::TekstUit), "c1=400\n");
    int lijnen = 0;
    for (size_t i = voor; i < p.acties.size(); ++i) lijnen += p.acties[i].soort == KrgPaginaActie::LineTo;
    EXPECT_EQ(lijnen, 7);
}

// Stirrups at 45 degrees: each leg runs from 30 inside the top face to 30 inside the bottom face
// (h = 250 - 40 + 30 - 60 = 180 mm) and leans at the stirrup angle, 180 mm across.
TEST_F(PonsVerankering, SchuineBeugelsInDeFiguur) {
    auto r = Kolom();
    r->Hoek = 45.0;
    r->MinOppervlak = 10.0;
    ASSERT_EQ(PonsBerekenen(r.get()), 1);
    CKrgPagina p;
    krg_StartRapport(&p, "");
    Pons_TekenBeugels(&p, r.get(), 150.0f, 75.0f);
    int benen = 0;
    bool dik = false;
    for (size_t i = 0; i + 1 < p.acties.size(); ++i) {
        const KrgPaginaActie& a = p.acties[i];
        if (a.soort == KrgPaginaActie::Pen) dik = std::fabs(a.waarde - 0.75f) < 1e-6f;
        if (!dik || a.soort != KrgPaginaActie::MoveTo || p.acties[i + 1].soort != KrgPaginaActie::LineTo) continue;
        const KrgPaginaActie& b = p.acties[i + 1];
        EXPECT_NEAR(a.y - b.y, 180.0f, 1e-3f);
        EXPECT_NEAR(b.x - a.x, 180.0f, 1e-3f);
        ++benen;
    }
    EXPECT_GT(benen, 0);
    KRBET_FreeMeldingen(PonsMeldingen(r.get()));
}

// The interior column of 400 x 400 (ex. pons): every dimension text of both figures ("c1=400",
// "c2=400", "d=210" twice, the stirrup chain "0.3*d=63", "1*150=150", "rest=254", "x out=467") keeps
// clear of every line, outline and text of its figure, its own dimension line and end strokes
// among them (the texts lay on their lines, the chain's middle one across the lower line, and the
// plan's outline below the column ran through "c1=400").
TEST_F(PonsVerankering, DimensionTextsStandClearOfTheirLines) {
    auto r = Kolom();
    ASSERT_EQ(PonsBerekenen(r.get()), 1);
    CKrgPagina p;
    krg_StartRapport(&p, "");
    Pons_TekenGeometrie(&p, r.get(), 150.0f, 75.0f);
    krg_PrintSkipLine(&p, 1);
    Pons_TekenBeugels(&p, r.get(), 150.0f, 75.0f);
    std::vector<std::string> maten;
    for (const KrgBlad& b : p.Bladen())
        for (const KrgItem& t : b.items) {
            // The dimensions' texts: a label and its length (the advice lines begin with "- ").
            if (t.soort != KrgItem::Tekst || t.figuur < 0 || t.tekst.find('=') == std::string::npos ||
                t.tekst.compare(0, 2, "- ") == 0)
                continue;
            maten.push_back(t.tekst);
            EXPECT_EQ(krtest::Door(b, t, true), "") << t.tekst;
        }
    EXPECT_EQ(maten.size(), 8u);
    KRBET_FreeMeldingen(PonsMeldingen(r.get()));
}

// A test run that asks for the input only: the output ends after the loads, the messages freed.
TEST_F(PonsVerankering, UitvoerAlleenInvoer) {
    auto r = Kolom();
    ASSERT_EQ(PonsBerekenen(r.get()), 1);
    ASSERT_GT(PonsMeldingen(r.get())->nAantal, 0);
    const int32_t oud = KRLIB_GetQuarnTestPars()->rec.bGui;
    KRLIB_GetQuarnTestPars()->rec.bGui = 1;
    CKrgPagina p;
    krg_StartRapport(&p, "");
    Pons_PrintUitvoer(&p, TextLib(), r.get());
    KRLIB_GetQuarnTestPars()->rec.bGui = oud;
    const std::string t = Regels(p, KrgPaginaActie::Regel);
    EXPECT_NE(t.find("VEd = 600.0 kN"), std::string::npos) << t;
    EXPECT_EQ(t.find("u1 "), std::string::npos) << t;
    EXPECT_EQ(PonsMeldingen(r.get())->nAantal, 0);
}

}  // namespace

// The force beside the column in the section: its own decimals, never more than three, at width
// decimals + 1, then the unit (600 -> "600", 612.25 -> "612.25", 600.1234 -> "600.123").
TEST_F(PonsVerankering, KrachtInDeDoorsnedeMetZijnDecimalen) {
    const struct {
        double VEd;
        const char* getal;
    } gevallen[] = {{600.0, "600"}, {612.25, "612.25"}, {600.1234, "600.123"}};
    for (const auto& g : gevallen) {
        auto r = Kolom();
        r->Waarde264 = g.VEd;
        PonsBerekenen(r.get());
        CKrgPagina p;
        krg_StartRapport(&p, "");
        Pons_TekenGeometrie(&p, r.get(), 150.0f, 75.0f);
        const std::string verwacht = std::string(g.getal) + BetonModuleTekst(322);
        int gevonden = 0;
        for (const auto& blad : p.Bladen())
            for (const KrgItem& t : blad.items) gevonden += t.soort == KrgItem::Tekst && t.tekst == verwacht;
        EXPECT_EQ(gevonden, 1) << verwacht;
        KRBET_FreeMeldingen(PonsMeldingen(r.get()));
    }
}
