// The slab-strip steps of the balcony and landing calculations: the end-zone span moment and the
// integration of curvatures into a deflection.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>

#include "BetonBalkon.h"
#include "BetonBordes.h"
#include "BetonStroken.h"
#include "krtest.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"

namespace {

// L = 3000, a = 1000, q = 10: at x = 500 q a x - q x2/2 = 5e6 - 1.25e6 = 3.75e6; at x = 1500 the
// constant q a2/2 = 5e6; the same at x = 2500 by symmetry; with 2a > L nothing.
TEST(BetonStroken, EindzoneVeldmoment) {
    const struct {
        double a, x, M;
    } gevallen[] = {{1000, 500, 3.75e6}, {1000, 1500, 5.0e6}, {1000, 2500, 3.75e6}, {1600, 500, 0.0}, {1600, 1500, 0.0}};
    for (const auto& g : gevallen) EXPECT_DOUBLE_EQ(EindzoneVeldmoment(3000.0, g.a, 10.0, g.x), g.M) << g.a << " " << g.x;
}

// A constant curvature k over 4 segments of a = L/4 (k_-1 = 0): areas k a/2, k a, k a, k a;
// moments of area about the far support a2 k (3.5/2 + 2.5 + 1.5 + 0.5) = 6.25 k a2; rotation at
// the start -6.25 k a2/L = -1.5625 k a; deflections: row 1 (-1.5625 - 1.0625)/2 k a2 = -1.3125,
// row 2 -1.875, row 3 -1.4375, row 4 0: the largest is -1.875 k a2 at midspan.
TEST(BetonStroken, KrommingIntegreren) {
    double t[5][5] = {};
    for (int i = 0; i < 4; ++i) t[i][0] = 1e-6;
    const double L = 4000.0, a = 1000.0;
    EXPECT_NEAR(KrommingIntegreren(t, L, 4), -1.875e-6 * a * a, 1e-12);
    EXPECT_NEAR(t[4][4], 0.0, 1e-12);  // back to zero at the far support
}

class Platen : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        KRLIB_SetNormBeton(2);
    }
};

void Tekst(char (&t)[20], const char* s) { std::strncpy(t, s, sizeof t - 1); }

// A balcony in C30/37, B500B, covers c to the distribution bars of 8, creep factor phi, the
// geometry h, b, the beams' heights, L, their widths; the bar texts, the exposure class and the
// loads (P, line loads, edge load, q, the factors, transport load, psi, extra permanent, gamma_Q2).
struct BalkonInvoer {
    double geometrie[7];
    double dekking, kruip;
    int32_t milieu;
    const char *eindfase, *balk, *transport;
    double belasting[12];
};
std::unique_ptr<STR_BETON_BALKONPLAAT> Balkon(const BalkonInvoer& v) {
    auto r = std::make_unique<STR_BETON_BALKONPLAAT>();
    std::memset(r.get(), 0, sizeof *r);
    r->TypeBetonBerekening = BETON_BALKON;
    std::memcpy(r->Geometrie, v.geometrie, sizeof v.geometrie);
    Tekst(r->BetonKwaliteit, "C30/37");
    r->BetonSterkte = 30.0, r->SG_Beton = 25.0, r->StaalSoort = 5, r->TypeSpanRekStaal = 2;
    r->StaalKwaliteit = 500.0, r->Eps_uk_Waarde = 0.05, r->TypeSpanRekBeton = SPANREK_PARABOOL;
    r->Dekking[0] = r->Dekking[1] = v.dekking;
    r->MilieuGegevens[0].Milieu = r->MilieuGegevens[1].Milieu = v.milieu;
    r->GrootsteKorrel = 16.0, r->KruipFactor = v.kruip, r->DiameterVerdeelWapening = 8.0;
    Tekst(r->WapeningEindfase, v.eindfase);
    Tekst(r->WapeningBalustrade, v.balk);
    Tekst(r->WapeningGevel, v.balk);
    Tekst(r->WapeningTransport, v.transport);
    std::memcpy(r->Belasting, v.belasting, sizeof v.belasting);
    return r;
}

// A balcony of 200 on 3000 in C30/37: g = 25 x 0.2 + 1.0 = 6.0, q = 2.5 kN/m2; the final stage's
// most negative combination (2.5 x 1.5 + 6.0 x 1.2)(-3000^2/8) = -12.319 kNm (against (2.5 x 1.5
// x 0.25 + 6.0 x 1.35) = 9.04 for 6.10a); serviceability (2.5 + 6.0)(-1.125e6) = -9.5625 kNm.
TEST_F(Platen, BalkonEindfase) {
    auto r = Balkon({{200.0, 1200.0, 300.0, 300.0, 3000.0, 150.0, 150.0}, 25.0, 2.7, MIL_XC3, "10-150", "2x12",
                     "8-200", {0.0, 0.0, 0.0, 0.0, 2.5, 1.35, 1.2, 1.5, 1.0, 0.25, 1.0, 1.5}});
    ASSERT_EQ(BalkonBerekenen(r.get()), 1);
    const STR_BALKON_RESULTATEN& res = *BalkonResultaten(r.get());
    const double M = res.Eindfase.M, Ms = res.EindfaseScheur.M, A = res.Eindfase.Aanwezig;
    EXPECT_NEAR(M, -12.31875, 1e-5);
    EXPECT_NEAR(Ms, -9.5625, 1e-5);
    EXPECT_NEAR(A, 1000.0 / 150.0 * 78.54, 0.1);  // 10-150 over 1000 mm
    // The crack check's moment is that of the characteristic combination (q without psi), and the
    // report names it so.
    CKrgPagina p;
    krg_StartRapport(&p, "");
    Balkonplaat_PrintUitvoer(&p, TextLib(), r.get());
    std::string t;
    for (const KrgPaginaActie& a : p.acties)
        if (a.soort == KrgPaginaActie::Regel) t += a.tekst + "\n";
    EXPECT_NE(t.find("Mkar = -9.6 kNm (karakteristieke combinatie)"), std::string::npos) << t;
    // The modular ratio of sigma_s: Es/(Ecm/(1 + 2.7)) = 2e5/(32837/3.7) = 22.54.
    EXPECT_NE(t.find("e = Es/Ec,eff = 22.5 (Ec,eff = Ecm/(1 + "), std::string::npos) << t;
    EXPECT_EQ(t.find("Mfreq"), std::string::npos) << t;
    KRBET_FreeMeldingen(&BalkonResultaten(r.get())->Meldingen);
}

// The text lines of a balcony's report.
std::string BalkonTekst(STR_BETON_BALKONPLAAT* r, HINSTANCE tekst) {
    CKrgPagina p;
    krg_StartRapport(&p, "");
    Balkonplaat_PrintUitvoer(&p, tekst, r);
    std::string t;
    for (const KrgPaginaActie& a : p.acties)
        if (a.soort == KrgPaginaActie::Regel) t += a.tekst + "\n";
    return t;
}

// The slab's bending block against the job's unity check As,nodig / As,aanwezig, which fails above
// 1.000: As,nodig a thousandth above As,aanwezig (1.001) fails the block too, where a margin of
// 1.005 on the areas let it pass; As,nodig equal to As,aanwezig (1.000) passes both.
TEST_F(Platen, BalkonBuigingBlokVolgtUnityCheck) {
    const struct {
        double factor;
        bool faalt;
    } gevallen[] = {{1.001, true}, {1.004, true}, {1.0, false}, {0.9, false}};
    for (const auto& g : gevallen) {
        auto r = Balkon({{200.0, 1200.0, 300.0, 300.0, 3000.0, 150.0, 150.0}, 25.0, 2.7, MIL_XC3, "10-150", "2x12",
                         "8-200", {0.0, 0.0, 0.0, 0.0, 2.5, 1.35, 1.2, 1.5, 1.0, 0.25, 1.0, 1.5}});
        ASSERT_EQ(BalkonBerekenen(r.get()), 1);
        STR_BALKON_RESULTATEN& res = *BalkonResultaten(r.get());
        res.Transport.Nodig = 0.0, res.Transport.Melding = 0;
        res.Eindfase.Nodig = g.factor * res.Eindfase.Aanwezig, res.Eindfase.Melding = 0;
        const std::string t = BalkonTekst(r.get(), TextLib());
        // The slab's block comes first, its verdict line the first "Buiging: ".
        const size_t i = t.find("Buiging: voldoet");
        ASSERT_NE(i, std::string::npos) << t;
        EXPECT_EQ(t.compare(i, 21, "Buiging: voldoet niet") == 0, g.faalt) << g.factor << "\n" << t;
        KRBET_FreeMeldingen(&res.Meldingen);
    }
}

// A section without a moment has no tension face and nothing is asked of its bars (no minimum
// area without M): its As line prints no d (hb23_balkon_gevelbalk_afwezig.txt, no area loads: the
// slab's d 170 was that of the upper level, where the slab has no bars); with M its d is the
// main bars' 200 - 25 - 8 - 5 = 162 of 10-150 behind the distribution bars.
TEST_F(Platen, BalkonAsRegelZonderMoment) {
    for (const double q : {0.0, 2.5}) {
        auto r = Balkon({{200.0, 1200.0, 300.0, 300.0, 3000.0, 150.0, 150.0}, 25.0, 2.7, MIL_XC3, "10-150", "2x12",
                         "8-200", {0.0, 0.0, 0.0, 0.0, q, 1.35, 1.2, 1.5, 0.0, 0.25, 0.0, 1.5}});
        r->SG_Beton = 0.0;
        ASSERT_EQ(BalkonBerekenen(r.get()), 1);
        const std::string t = BalkonTekst(r.get(), TextLib());
        const size_t i = t.find("As,aanwezig = 524 mm");  // the report's text is CP1252: mm\xb2
        ASSERT_NE(i, std::string::npos) << t;
        const std::string regel = t.substr(i, t.find('\n', i) - i);
        if (q == 0.0) EXPECT_EQ(regel, "As,aanwezig = 524 mm\xb2") << t;
        else EXPECT_EQ(regel, "As,aanwezig = 524 mm\xb2, d = 162 mm") << t;
        KRBET_FreeMeldingen(&BalkonResultaten(r.get())->Meldingen);
    }
}

// A landing in C30/37, B500B, cover 25 to the distribution bars of 8, XC1, creep factor 2.7, of
// a thickness on a span with its final-stage bars and imposed load; the other parts as the
// nose test gives them.
std::unique_ptr<STR_BETON_BORDESPLAAT> Bordes(double dikte, double L, const char* eindfase, double q) {
    auto r = std::make_unique<STR_BETON_BORDESPLAAT>();
    std::memset(r.get(), 0, sizeof *r);
    r->TypeBetonBerekening = BETON_BORDES;
    const double geometrie[14] = {250, 200, 0, 1200, 400, 200, dikte, 180, 100, L, 2500, 180, 3000, 400};
    std::memcpy(r->Geometrie, geometrie, sizeof geometrie);
    Tekst(r->BetonKwaliteit, "C30/37");
    r->BetonSterkte = 30.0, r->SG_Beton = 25.0, r->StaalSoort = 5, r->TypeSpanRekStaal = 2;
    r->StaalKwaliteit = 500.0, r->Eps_uk_Waarde = 0.05, r->TypeSpanRekBeton = SPANREK_PARABOOL;
    r->Dekking = 25.0, r->MilieuGegevens.Milieu = MIL_XC1, r->GrootsteKorrel = 16.0, r->KruipFactor = 2.7;
    r->DiameterVerdeelWapening = 8.0;
    Tekst(r->WapeningEindfase, eindfase);
    Tekst(r->WapeningTransport, "8-200");
    Tekst(r->WapeningStrook, "3x16");
    Tekst(r->WapeningNeus, "8-150");
    Tekst(r->WapeningTrapEindfase, "10-150");
    Tekst(r->WapeningTrapTransport, "8-200");
    const double belasting[10] = {1.0, 0.0, q, 0.0, 1.0, 1.35, 1.2, 1.5, 0.4, 1.5};
    std::memcpy(r->Belasting, belasting, sizeof belasting);
    return r;
}

// The balcony of balkon_doorbuiging.txt: 180 on 2400, 1500 wide, C30/37, XC4, covers 30 to the
// distribution bars of 8 (main bars inside: 12-150 at d = 136, the beams' 2 + 2 x 16 at 134, the
// transport bars 8-150 on top behind the distribution bars at 30 + 8 + 4 = 42), creep factor 2.5,
// g = 25 x 0.18 + 1.5 = 6.0 kN/m2, psi 0.3. Over the slab width 1500 with the bars of the slab and
// both beams (10 x 12 + 4 x 16 = 1935.2 mm2) and the transport bars (10 x 8 = 502.7 mm2),
// uncracked (Mcr 27.88 and 24.60 kNm, the moments 14.58 and 6.48 kNm below it), 5 q L^4/(384 E I):
// - final, quasi-permanent (6.0 + 0.3 q) 1.5 kN/m with Ec,eff = 32837/3.5 = 9382, transformed
//   I = 8.2762e8: q = 25: 1.127 mm; q = 4: 0.601 mm;
// - the instantaneous part of g = 9.0 kN/m with Ecm, I = 7.5464e8: 0.157 mm, so what comes after
//   is 0.970 and 0.444 mm.
TEST_F(Platen, BalkonDoorbuiging) {
    for (const auto& [q, totaal, bijkomend] : {std::tuple{25.0, 1.127, 0.970}, std::tuple{4.0, 0.601, 0.444}}) {
        auto r = Balkon({{180.0, 1500.0, 300.0, 300.0, 2400.0, 200.0, 200.0}, 30.0, 2.5, MIL_XC4, "12-150", "2x16",
                         "8-150", {0.0, 0.0, 0.0, 0.0, q, 1.35, 1.2, 1.5, 1.0, 0.3, 1.5, 1.5}});
        ASSERT_EQ(BalkonBerekenen(r.get()), 1);
        const STR_BALKON_RESULTATEN& res = *BalkonResultaten(r.get());
        EXPECT_NEAR(std::fabs(res.Doorbuiging[0]), totaal, 0.01 * totaal) << q;
        EXPECT_NEAR(std::fabs(res.Doorbuiging[2]), bijkomend, 0.01 * bijkomend) << q;
        EXPECT_LT(std::fabs(res.Doorbuiging[2]), std::fabs(res.Doorbuiging[0])) << q;
        KRBET_FreeMeldingen(&BalkonResultaten(r.get())->Meldingen);
    }
}

// The cracked balcony of hm15_balkon_doorb_gescheurd.txt: 160 on 4800, 1000 wide, C25/30 (Ecm
// 31476, fctm 2.565), XC3, covers 25, creep factor 2.7, no beams (heights and widths 0: their
// default 1x10 adds no bars), 12-150 at d = 160 - 25 - 8 - 6 = 121 and the transport 8-200 on top
// behind the distribution bars at 25 + 8 + 4 = 37; g = 25 x 0.16 + 1.5 = 5.5, q 2.5, psi 0.25.
// 7.4.3(3), (7.18) on the deflection with zeta of mid-span, 5 q L^4/(384 E I) uncracked and cracked:
// - g + psi q = 6.125 kN/m, Ec,eff = 31476/3.7 = 8507: I_I = 3.792e8, Mcr = 12.55 < 17.64 kNm;
//   x = 49.1, I_II = 1.3192e8 (the top bars in compression); zeta = 1 - 0.5 (12.55/17.64)^2 =
//   0.747; w = 31.50 mm;
// - g = 5.5 kN/m with Ecm, beta 1.0: I_I = 3.505e8, Mcr = 11.33 < 15.84; x = 29.9, I_II =
//   4.875e7; zeta 0.488; 13.86 mm, so what comes after is 17.64 mm.
// (Worked on the textbook transformed section, (alpha_e - 1) A_s where the concrete carries; the
// service analysis keeps alpha_e over the gross concrete, some 0.3 % stiffer here.)
TEST_F(Platen, BalkonDoorbuigingGescheurd) {
    auto r = Balkon({{160.0, 1000.0, 0.0, 0.0, 4800.0, 0.0, 0.0}, 25.0, 2.7, MIL_XC3, "12-150", "1x10", "8-200",
                     {0.0, 0.0, 0.0, 0.0, 2.5, 1.35, 1.2, 1.5, 1.0, 0.25, 1.5, 1.5}});
    Tekst(r->BetonKwaliteit, "C25/30");
    r->BetonSterkte = 25.0;
    ASSERT_EQ(BalkonBerekenen(r.get()), 1);
    const STR_BALKON_RESULTATEN& res = *BalkonResultaten(r.get());
    EXPECT_NEAR(std::fabs(res.Doorbuiging[0]), 31.50, 0.01 * 31.50);
    EXPECT_NEAR(std::fabs(res.Doorbuiging[2]), 17.64, 0.01 * 17.64);
    KRBET_FreeMeldingen(&BalkonResultaten(r.get())->Meldingen);
}

// The landing of bordes_wapening.txt: 220 on 3200, 12-150 behind the distribution bars of 8 (c 33,
// d 181), C30/37, XC1, creep factor 2.7, q 5.0, g = 25 x 0.22 + 1.0 = 6.5 kN/m2:
// - MEd = (5.0 x 1.5 + 6.5 x 1.2) 3.2^2/8 = 19.58 kNm (6.10b); the strength needs 251 mm2, 9.2.1.1
//   0.26 x 2.8965/500 x 1000 x 181 = 272.6 mm2 governs;
// - Mkar = 11.5 x 1.28 = 14.72 kNm on the cracked section with Ec,eff = 32837/3.7 (alpha_e 22.54)
//   and the text's 754 mm2: x = 63.26, z = 159.91, sigma_s = 122.1; hc,ef = (220 - 63.3)/3 = 52.2,
//   rho = 0.014431; (7.11) sr,max = 3.4 x 33 + 0.8 x 0.5 x 0.425 x 12/0.014431 = 253.6; (7.9) the
//   lower bound 0.6 x 122.1/2e5 = 3.662e-4 governs; wk = 0.0929 mm.
TEST_F(Platen, BordesScheurwijdte) {
    auto r = Bordes(220.0, 3200.0, "12-150", 5.0);
    ASSERT_EQ(BordesBerekenen(r.get()), 1);
    const STR_BORDES_RESULTATEN& res = *BordesResultaten(r.get());
    const STR_STROOK_SCHEUR& s = res.EindfaseScheur;
    EXPECT_NEAR(res.Eindfase.M, -19.584, 1e-3);
    EXPECT_NEAR(res.Eindfase.Nodig, 272.6, 0.3);
    EXPECT_NEAR(s.M, -14.72, 1e-3);
    EXPECT_NEAR(s.Overig[1], 122.1, 0.2);   // sigma_s
    EXPECT_NEAR(s.Overig[0], 253.6, 0.3);   // sr,max
    EXPECT_NEAR(s.Volledig[1], 3.662e-4, 0.002e-4);
    EXPECT_NEAR(s.Resultaat[0], 0.0929, 0.0003);
    KRBET_FreeMeldingen(&BordesResultaten(r.get())->Meldingen);
}

// A flight on stringers (bordes_trapboom.txt, the reviewer's hand value, EN 1990 6.10b): each
// stringer 200 x 400 takes half the flight width, 600, with the tread slab of 100 over it; its own
// weight is the part below the slab: g = 0.6 (25 x 0.1/cos a + 25 x 0.09 + 1.0) + 0.2 (0.4 - 0.1)
// 25/cos a = 3.798 + 1.848 = 5.646 kN/m (a = atan(180/250)); MEd = 1.2 x 5.646 x 3^2/8 + 1.5 x 8
// x 3/4 = 16.62 kNm (14.13 without the stringer's weight); the weight below the slab 1.848 and the
// stringer's g 5.647 kN/m are the rows bor.trapboom.gboom and bor.trapboom.g.
// The strip beam (400 wide, landing 220 on 3000, gb = 25 x 0.22 x 0.4 + 0.4 x 1.0 = 2.6 kN/m, qb =
// 1.6 kN/m) takes on its end zones of 1200 the flight's half span 1.5 m of (25 x 0.1/cos a + 25 x
// 0.09 + 1.0) = 6.331 kN/m2 and the two stringers 2 x 1.848 x 1.5/1.2 = 4.620 kN/m: gf = 9.496 +
// 4.620 = 14.116, qf = 6.0 kN/m. The end zones' moment at mid-span is w (1200 x 1500 - 1500^2/2 +
// 300^2/2) = 0.72 w kNm; (6.10b) (1.5 x 1.6 + 1.2 x 2.6) 3^2/8 + 0.72 (1.5 x 6.0 + 1.2 x 14.116) =
// 6.210 + 18.676 = 24.886 kNm governs (the point load alone: 3.51 + 9.0 + 12.196 = 24.706); without
// the flight's extra load and the stringers it was 19.60.
TEST_F(Platen, BordesTrapboomEigenGewicht) {
    auto r = Bordes(220.0, 3000.0, "12-150", 4.0);
    r->GeometrieOptie[0] = 1;
    r->Geometrie[7] = 100.0, r->Geometrie[10] = 3000.0, r->Geometrie[12] = 3000.0;
    r->Belasting[1] = 8.0;
    Tekst(r->WapeningBoomBoven, "2x12");
    Tekst(r->WapeningBoomOnder, "3x20");
    const BordesTrapLast t = BordesTrapLasten(r.get());
    EXPECT_NEAR(t.boomEigen, 1.848, 0.0005);
    EXPECT_NEAR(t.g, 5.647, 0.0005);
    EXPECT_NEAR(t.q, 2.4, 1e-9);
    ASSERT_EQ(BordesBerekenen(r.get()), 1);
    EXPECT_NEAR(BordesResultaten(r.get())->TrapEindfase.M, -16.62, 0.005);
    EXPECT_NEAR(BordesResultaten(r.get())->Strook.M, -24.886, 0.005);
    KRBET_FreeMeldingen(&BordesResultaten(r.get())->Meldingen);
}

// The landing's nose: the flight's support force with the flight slab's weight per plan area
// 25 x 0.18/cos(atan(180/250)) + 25 x 0.18/2 + 1.0 = 8.795 kN/m2 over the flight's span of 3000
// (its moment and deflection take the same span): (4.0 x 1.5 + 8.795 x 1.2) x 3000/2 = 24,831.1 N
// governs; the nose moment (100 - 10) x 24,831.1 x 1.924778761061947 = 4.30149 kNm.
TEST_F(Platen, BordesNeus) {
    auto r = Bordes(200.0, 2700.0, "10-150", 4.0);
    ASSERT_EQ(BordesBerekenen(r.get()), 1);
    const STR_BORDES_RESULTATEN& res = *BordesResultaten(r.get());
    const double V = res.NeusKracht, M = res.Neus.M;
    EXPECT_NEAR(V, 24.8311, 1e-4);
    EXPECT_NEAR(M, 4.30149, 1e-4);
    EXPECT_DOUBLE_EQ(BORDES_NEUSFACTOR, 1.924778761061947);
    // Its hogging moment puts the top face in tension: the 8-150 bars' centre lies 8/2 inside the
    // distribution bars of 8 under the cover of 25 (4.4.1.1(2)): d = 200 - 25 - 8 - 4 = 163.
    EXPECT_NEAR(res.Neus.D, 163.0, 1e-3);
    KRBET_FreeMeldingen(&BordesResultaten(r.get())->Meldingen);
}

// The final stage of the balcony of 200 on 3000 (C30/37, B500B, cover 25, 10-150 inside the
// distribution bars): d = 200 - 25 - phi_v - 10/2, and As,nodig the largest of the area for M_Ed,
// 9.2.1.1(1) (9.1N) 0.26 fctm/fyk b d (fctm = 0.30 x 30^(2/3) = 2.8965: 1.50618e-3 b d) and 7.3.2(2)
// (7.1) 0.4 x 1.0 x 2.8965 x 1000 x 100/500 = 231.72 mm2/m, which d leaves alone.
// - q = 2.5: M_Ed = 12.32 kNm needs less than both minima (175 to 222 mm2 from phi_v 6 to 40);
// - q = 10: M_Ed = (1.5 x 10 + 1.2 x 6.0) x 3^2/8 = 24.975 kNm at d = 145, parabola-rectangle
//   (17/21, 99/238) with fcd 20, fyd 434.78: As = 409.04 mm2 (x = 10.98 mm).
TEST_F(Platen, BalkonNuttigeHoogteEnMinimumwapening) {
    const struct {
        double verdeel, q, d, nodig;
    } gevallen[] = {
        {6.0, 2.5, 164.0, 1.50618e-3 * 1000.0 * 164.0},  // (9.1N) governs
        {16.0, 2.5, 154.0, 1.50618e-3 * 1000.0 * 154.0},
        {25.0, 2.5, 145.0, 231.72},  // (7.1) governs from here on
        {40.0, 2.5, 130.0, 231.72},
        {25.0, 10.0, 145.0, 409.04},  // the moment governs
    };
    for (const auto& g : gevallen) {
        auto r = Balkon({{200.0, 1000.0, 300.0, 300.0, 3000.0, 150.0, 150.0}, 25.0, 2.7, MIL_XC3, "10-150", "2x12",
                         "8-200", {0.0, 0.0, 0.0, 0.0, g.q, 1.35, 1.2, 1.5, 1.0, 0.25, 1.0, 1.5}});
        r->DiameterVerdeelWapening = g.verdeel;
        ASSERT_EQ(BalkonBerekenen(r.get()), 1);
        const STR_BALKON_RESULTATEN& res = *BalkonResultaten(r.get());
        EXPECT_NEAR(res.Eindfase.D, g.d, 1e-3) << g.verdeel;
        EXPECT_NEAR(res.Eindfase.Nodig, g.nodig, 0.002 * g.nodig) << g.verdeel << " " << g.q;
        KRBET_FreeMeldingen(&BalkonResultaten(r.get())->Meldingen);
    }
}

// A balustrade beam 400 x 200 in C30/37 (Ecm 32837, fctm 2.8965, Ec,eff = Ecm/3.7) under its own
// weight 25 x 0.4 x 0.2 = 2.0 and a line load of 10 kN/m on 4000: Mkar = 12 x 4^2/8 = 24.0 kNm on
// its 3x16 with the slab's 10-200 over its width (one Ø10), cover 30, all bars at the largest
// bar's centre as the bending check takes them. (7.11) takes c, the cover to these bars, and
// (7.12) phi_eq = (10^2 + 3 x 16^2)/(10 + 3 x 16) = 14.97 mm:
// - main bars outside (laag 1): d = 400 - 30 - 8 = 362, x = 171.2, sigma_s = 115.45, hc,ef =
//   (400 - 171.2)/3 = 76.26, rho = 0.04469, sr,max = 3.4 x 30 + 0.17 x 14.97/0.04469 = 158.9 (c 30
//   + 16 = 46 with the largest bar: 217.3), (7.9) (115.45 - 0.4 x 2.8965/0.04469 (1 + 6.091 x
//   0.04469))/2e5 = 4.124e-4 above 0.6 sigma_s/Es = 3.46e-4; wk = 0.0655 (before: 0.0896);
// - main bars inside the distribution bars of 8 (laag 0): d = 400 - 30 - 8 - 8 = 354, c = 38,
//   x = 168.7, sigma_s = 118.23, hc,ef 77.09, rho = 0.04421, sr,max = 129.2 + 57.5 = 186.7,
//   4.249e-4, wk = 0.0793.
TEST_F(Platen, BalkonRandbalkScheurwijdteDekkingEnGelijkwaardigeDiameter) {
    const struct {
        int32_t laag;
        double d, sigma, srmax, eps, wk;
    } gevallen[] = {{1, 362.0, 115.45, 158.92, 4.1236e-4, 0.06553}, {0, 354.0, 118.23, 186.74, 4.2485e-4, 0.07934}};
    for (const auto& g : gevallen) {
        auto r = Balkon({{200.0, 1500.0, 400.0, 0.0, 4000.0, 200.0, 0.0}, 30.0, 2.7, MIL_XC3, "10-200", "3x16",
                         "8-200", {0.0, 0.0, 10.0, 0.0, 0.0, 1.35, 1.2, 1.5, 0.0, 0.25, 0.0, 1.5}});
        r->LaagHoofdwapening = g.laag;
        ASSERT_EQ(BalkonBerekenen(r.get()), 1);
        const STR_STROOK_SCHEUR& s = BalkonResultaten(r.get())->BalustradeScheur;
        EXPECT_NEAR(BalkonResultaten(r.get())->Balustrade.D, g.d, 1e-3) << g.laag;
        EXPECT_NEAR(s.M, -24.0, 1e-4) << g.laag;
        EXPECT_NEAR(s.Overig[1], g.sigma, 0.002 * g.sigma) << g.laag;
        EXPECT_NEAR(s.Overig[0], g.srmax, 0.002 * g.srmax) << g.laag;
        EXPECT_NEAR(s.Volledig[1], g.eps, 0.002 * g.eps) << g.laag;
        EXPECT_NEAR(s.Resultaat[0], g.wk, 0.003 * g.wk) << g.laag;
        KRBET_FreeMeldingen(&BalkonResultaten(r.get())->Meldingen);
    }
}

// The strip beam of hb22_bordes_strook_gescheurd.txt: 400 wide in a landing of 200 on 3200, the
// flights' 1600 on both end zones (going 260, rise 175, span 3400), Mkar 32.56 kNm on 10-150 over 400
// (2.667 Ø10, 209 mm2) with 4x16 (804) at d = 200 - 25 - 8 - 8 = 159: x = 89.25, sigma_s = 248.5,
// hc,ef = (200 - 89.25)/3 = 36.92, rho = 0.06865, eps_sm - eps_cm = 1.1229e-3; phi_eq (7.12) =
// (2.667 x 10^2 + 4 x 16^2)/(2.667 x 10 + 4 x 16) = 14.24 mm, sr,max = 3.4 x 33 + 0.17 x
// 14.24/0.06865 = 147.45 (Ø16: 151.8), wk = 0.1656 mm (Ø16: 0.1705).
TEST_F(Platen, BordesStrookGelijkwaardigeDiameter) {
    auto r = Bordes(200.0, 3200.0, "10-150", 4.0);
    r->Geometrie[0] = 260.0, r->Geometrie[3] = 1600.0, r->Geometrie[11] = 175.0, r->Geometrie[12] = 3400.0;
    Tekst(r->WapeningStrook, "4x16");
    ASSERT_EQ(BordesBerekenen(r.get()), 1);
    const STR_STROOK_SCHEUR& s = BordesResultaten(r.get())->StrookScheur;
    EXPECT_NEAR(s.M, -32.56, 0.01);
    EXPECT_NEAR(s.Overig[1], 248.5, 0.3);
    EXPECT_NEAR(s.Overig[0], 147.45, 0.3);
    EXPECT_NEAR(s.Volledig[1], 1.1229e-3, 0.003e-3);
    EXPECT_NEAR(s.Resultaat[0], 0.1656, 0.0004);
    KRBET_FreeMeldingen(&BordesResultaten(r.get())->Meldingen);
}

}  // namespace
