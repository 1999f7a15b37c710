// The torsion module with prescribed stirrups: the longitudinal bars each face keeps for bending
// beside its share of the torsion bars, against hand computations to EN 1992-1-1 6.3.2 and 9.2.3.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "BetonConversie.h"
#include "BetonDoorsnede.h"
#include "BetonTorsie.h"
#include "krtest.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"

extern "C" int32_t Krkonb3_Initdata(Str_Beton_Torsiewap* r, void* genegeerd, const char* diameters);

namespace {

class Torsie : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        KRLIB_SetNormBeton(2);
    }
};

struct Werk {
    BETONDRSN* drsn = static_cast<BETONDRSN*>(KRLIB_calloc("BETONDRSN", 10, sizeof(BETONDRSN), __FILE__, __LINE__));
    ~Werk() {
        BetonWerkrecords_Vrijgeven(drsn, 10);
        KRLIB_Free("BETONDRSN", &drsn, sizeof(BETONDRSN), __FILE__, __LINE__);
    }
};

// A beam 400 wide, h high, C30/37, B500B, covers 30, the given top bars and "3x20" at the
// bottom, stirrups prescribed 8-150 with two legs; TEd 30 kNm, VEd 100 kN, MEd -50 kNm (bottom
// in tension), x = 0.
std::unique_ptr<Str_Beton_Torsiewap> Balk(double h, const char* boven) {
    auto r = std::make_unique<Str_Beton_Torsiewap>();
    std::memset(r.get(), 0, sizeof *r);
    Krkonb3_Initdata(r.get(), nullptr, nullptr);
    STR_BETON_DOORSNEDE& g = r->Geometrie;
    g.Afmeting[0] = h;
    g.Afmeting[3] = 400.0;
    Beton_KopieerTekst(g.BetonKwaliteit, sizeof g.BetonKwaliteit, "C30/37");
    g.BetonSterkte = 30.0;
    g.TypeSpanRekBeton = SPANREK_PARABOOL;
    STR_BETON_WAPENING& w = r->WapeningGegevens;
    w.StaalSoort = 5;
    w.StaalKwaliteit = 500.0;
    w.Eps_uk_Waarde = 0.05;
    w.TypeSpanRekStaal = 2;
    for (int f = 0; f < 2; ++f) {
        w.Zijden[f].Dekking = 30.0;
        w.Zijden[f].GeschatteDiameter = 20.0;
    }
    Beton_KopieerTekst(w.Zijden[0].Wapening, sizeof w.Zijden[0].Wapening, boven);
    Beton_KopieerTekst(w.Zijden[1].Wapening, sizeof w.Zijden[1].Wapening, "3x20");
    STR_BETON_BEUGELS& b = r->Beugels;
    b.AantalBeugelDiameters = 1;
    for (int i = 0; i < 10; ++i) b.BeugelDiameters[i] = i == 0 ? 8 : 0, b.BeugelGeselecteerd[i] = i == 0;
    b.BerekeningsType = 1;
    Beton_KopieerTekst(b.Wapening, sizeof b.Wapening, "8-150");
    b.AantalBeugelSneden = 2;
    b.TypeInwendigeHefboomsArm = 3;  // z = 0.9 d
    b.Theta = 45.0f;
    b.MinBeugelAfstand = 50.0;
    const double waarden[10] = {0.0, -50.0, 30.0, 100.0, 0.0, 0.0, 5.0, 0.0, 1.5, 1.2};
    for (int i = 0; i < 10; ++i) r->TorsieWaarden[i] = waarden[i];
    r->LaatsteWaarde = 1.0;
    return r;
}

// 400 x 400: d = 400 - 30 - 8 - 10 = 352; t_ef = max(A/u = 100, 2 (h - d) = 96) = 100,
// A_k = 300 x 300 = 90000, u_k = 1200; A_sl = TEd u_k cot 45 / (2 A_k fyd) = 30e6 x 1200 /
// (2 x 90000 x 434.78) = 460 mm2, 115 per face. The sides have no bars and are 300 mm long
// (at most 350, 9.2.3(4)): their shares go half to the top and half to the bottom corner bars,
// 115 + 57.5 + 57.5 = 230 a face. 3 x 20 = 942.48 mm2, the factor 942.48 / 712.48 = 1.3228.
// MRd with 712.48 mm2 on each face (bottom in tension, fyd 434.78: Fs = 309.8 kN): the
// parabola-rectangle block 0.8095 x 400 x 20 x = 309.8 kN gives x = 47.8, the top bars at 48
// almost unstressed, MRd = 309.8 x (352 - 0.416 x 47.8) = 103.0 kNm.
TEST_F(Torsie, LangswapeningPerZijde) {
    auto r = Balk(400.0, "3x20");
    Werk werk;
    ASSERT_EQ(TorsieBerekenen(r.get(), werk.drsn), 1);
    const STR_TORSIE_KANDIDAAT& k = *TorsieKandidaat(r.get(), 0);
    const double factor = k.Factor, MRd = k.Waarde[6], Asl = k.Waarde[12];
    EXPECT_EQ(k.Status, 1);
    EXPECT_NEAR(Asl, 460.0, 0.1);
    EXPECT_NEAR(factor, 942.478 / 712.478, 1e-4);
    EXPECT_EQ(k.Vlag[1], 0);
    EXPECT_NEAR(std::fabs(MRd), 103.0, 2.0);
    // The bars are the section's own again: 6 x 314.16 mm2.
    EXPECT_NEAR(static_cast<double>(werk.drsn[0].As), 1884.96, 0.01);
    for (int i = 0; i < 10; ++i) KRBET_FreeMeldingen(&TorsieKandidaat(r.get(), i)->Meldingen);
}

// Faces short of torsion bars are marked and no MRd is given.
// - h 600: t_ef = max(240000/2000 = 120, 2 x 48 = 96) = 120, the sides 600 - 120 = 480 mm long,
//   above 350: both sides need bars of their own (bits 2 and 3).
// - top "2x8" (100.5 mm2) at 400 x 400: the top's share of 230 mm2 (above) exceeds its bars.
TEST_F(Torsie, ZijdenMetTeWeinigStaven) {
    struct Geval {
        double h;
        const char* boven;
        int32_t vlaggen;
    };
    const Geval gevallen[] = {{600.0, "3x20", 4 | 8}, {400.0, "2x8", 1}};
    for (const Geval& g : gevallen) {
        auto r = Balk(g.h, g.boven);
        Werk werk;
        ASSERT_EQ(TorsieBerekenen(r.get(), werk.drsn), 1);
        const STR_TORSIE_KANDIDAAT& k = *TorsieKandidaat(r.get(), 0);
        const double MRd = k.Waarde[6];
        EXPECT_EQ(k.Vlag[1], g.vlaggen) << g.h << " " << g.boven;
        EXPECT_EQ(MRd, 0.0) << g.h << " " << g.boven;
        for (int i = 0; i < 10; ++i) KRBET_FreeMeldingen(&TorsieKandidaat(r.get(), i)->Meldingen);
    }
}

// The resistances 8-150 in two legs give (400 x 400, covers 30 on all four faces, d = 352,
// z = 0.9 d = 316.8, fyd = 434.78, A(8) = 50.27, A_k = 90000):
// - torsion: the top and bottom bars (942.5 mm2 each) lie over 400 - 2 (30 + 8) = 324 mm between
//   the legs and serve the two bar-less 324 mm sides at their corners: 942.5/(324 + 324) = 1.4544
//   mm2/mm, sum Asl = 1200 x 1.4544 = 1745 mm2, 2 A_k fyd Asl/u_k = 113.8 kNm; the links
//   2 A_k fywd A/s = 2 x 90000 x 434.78 x 50.27/150 = 26.23 kNm < TRd,max 95.0: TRd = 26.23;
// - shear: VRd,s = 2 x 50.27/150 x 316.8 x 434.78 = 92.31 kN above VRd,c = 0.12 x 1.754 x
//   (100 x 0.006694 x 30)^(1/3) x 400 x 352 = 80.6 kN: VRd = 92.31.
// TEd 10, VEd 40: 10/26.23 + 40/92.31 = 0.815. TEd 20, VEd 60: 0.763 + 0.650 = 1.412, the links'
// utilisation (6.28 and 6.13 share the legs once): the resistances stay those of the whole links.
TEST_F(Torsie, WeerstandenVanVoorgeschrevenBeugels) {
    const struct {
        double TEd, VEd, TRd, VRd;
    } gevallen[] = {{10.0, 40.0, 26.23, 92.31}, {20.0, 60.0, 26.23, 92.31}};
    for (const auto& g : gevallen) {
        auto r = Balk(400.0, "3x20");
        for (int f = 2; f < 4; ++f) r->WapeningGegevens.Zijden[f].Dekking = 30.0;
        r->TorsieWaarden[2] = g.TEd;
        r->TorsieWaarden[3] = g.VEd;
        Werk werk;
        ASSERT_EQ(TorsieBerekenen(r.get(), werk.drsn), 1);
        const STR_TORSIE_KANDIDAAT& k = *TorsieKandidaat(r.get(), 0);
        EXPECT_NEAR(k.Waarde[14], g.TRd, 0.02) << g.TEd;
        EXPECT_NEAR(k.Waarde[2], g.VRd, 0.05) << g.TEd;
        for (int i = 0; i < 10; ++i) KRBET_FreeMeldingen(&TorsieKandidaat(r.get(), i)->Meldingen);
    }
}

// The longitudinal bars do not enter TRd: they are checked face by face. Top "2x8" (100.5 mm2),
// TEd 5: TRd = 26.23 kNm of the links (above; 2 A_k fyd sum Asl/u_k of the bars spread over the
// faces would give 12.14); sum Asl = 5e6 x 1200/(2 x 90000 x 434.78) = 76.67 mm2, the top's share
// 19.17 + 2 x 9.58 = 38.33 of the bar-less sides: factor 100.53/62.20 = 1.6162, no face short.
// VEd 80 keeps the section above (6.31): TRd,c = 2 A_k t_ef fctd = 2 x 90000 x 100 x 1.3517 =
// 24.33 kNm, VRd,c 80.6 kN: 5/24.33 + 80/80.6 = 1.198 > 1, so torsion bars are needed.
TEST_F(Torsie, LangsstavenPerZijdeNietInTRd) {
    auto r = Balk(400.0, "2x8");
    for (int f = 2; f < 4; ++f) r->WapeningGegevens.Zijden[f].Dekking = 30.0;
    r->TorsieWaarden[2] = 5.0;
    r->TorsieWaarden[3] = 80.0;
    Werk werk;
    ASSERT_EQ(TorsieBerekenen(r.get(), werk.drsn), 1);
    const STR_TORSIE_KANDIDAAT& k = *TorsieKandidaat(r.get(), 0);
    EXPECT_NEAR(k.Waarde[14], 26.23, 0.02);
    EXPECT_NEAR(k.Factor, 1.6162, 0.0005);
    EXPECT_EQ(k.Vlag[1], 0);
    for (int i = 0; i < 10; ++i) KRBET_FreeMeldingen(&TorsieKandidaat(r.get(), i)->Meldingen);
}

// The beam 350 x 700 in C35/45 (below), with the given links, TEd 40, MEd -200 and VEd.
std::unique_ptr<Str_Beton_Torsiewap> Balk350x700(double VEd, const char* beugels) {
    auto r = std::make_unique<Str_Beton_Torsiewap>();
    std::memset(r.get(), 0, sizeof *r);
    Krkonb3_Initdata(r.get(), nullptr, nullptr);
    STR_BETON_DOORSNEDE& g = r->Geometrie;
    g.Afmeting[0] = 700.0, g.Afmeting[3] = 350.0;
    Beton_KopieerTekst(g.BetonKwaliteit, sizeof g.BetonKwaliteit, "C35/45");
    g.BetonSterkte = 35.0, g.TypeSpanRekBeton = SPANREK_PARABOOL;
    STR_BETON_WAPENING& w = r->WapeningGegevens;
    w.StaalSoort = 5, w.StaalKwaliteit = 500.0, w.Eps_uk_Waarde = 0.05, w.TypeSpanRekStaal = 2;
    const char* teksten[4] = {"3x16", "4x25", "2x20", "2x20"};
    const double diam[4] = {16, 25, 20, 20};
    for (int f = 0; f < 4; ++f) {
        w.Zijden[f].Dekking = 30.0, w.Zijden[f].GeschatteDiameter = diam[f], w.Zijden[f].Milieu = 1001;
        Beton_KopieerTekst(w.Zijden[f].Wapening, sizeof w.Zijden[f].Wapening, teksten[f]);
    }
    STR_BETON_BEUGELS& b = r->Beugels;
    b.AantalBeugelDiameters = 1;
    const int phi = std::atoi(beugels);
    for (int i = 0; i < 10; ++i) b.BeugelDiameters[i] = i == 0 ? phi : 0, b.BeugelGeselecteerd[i] = i == 0;
    b.BerekeningsType = 1;
    Beton_KopieerTekst(b.Wapening, sizeof b.Wapening, beugels);
    b.AantalBeugelSneden = 2, b.TypeInwendigeHefboomsArm = 3, b.Theta = 26.57f, b.MinBeugelAfstand = 50.0;
    const double waarden[10] = {0.0, -200.0, 40.0, VEd, 0.0, 0.0, 6.0, 0.0, 1.5, 1.2};
    for (int i = 0; i < 10; ++i) r->TorsieWaarden[i] = waarden[i];
    r->LaatsteWaarde = 1.0;
    return r;
}

// Bars on the sides: 350 x 700, C35/45 (fcd 23.33, nu 0.516), 3x16 top (603.2), 4x25 bottom
// (1963.5), 2x20 on each side (628.3), 10-100 in two legs, theta 26.57 (cot 1.99957), covers 30;
// TEd 40, VEd 150, MEd -200. d = 647.5, t_ef = max(245000/2100 = 116.67, 105) = 116.67,
// A_k = 233.33 x 583.33 = 136111, u_k = 1633.3, z = 0.9 d = 582.75.
// - TRd,max = 2 nu fcd A_k t_ef sin cos = 152.97 kNm (6.30); VRd,max = 982.41 kN;
//   40/152.97 + 150/982.41 = 0.4142 (6.29);
// - the links: TRd = 2 A_k fywd (78.54/100) cot = 185.88 kNm, VRd,s = 2 x 0.7854 x 582.75 x 434.78
//   x cot = 795.81 kN; 40/185.88 + 150/795.81 = 0.4037 (the torsion the links leave to shear:
//   2 A_k fywd cot (0.7854 - 0.14804) = 150.84 kNm, the same check);
// - sum Asl = TEd u_k cot/(2 A_k fyd) = 1103.8 mm2: top 1103.8 x 233.33/1633.3 = 157.7 (factor
//   603.2/445.5 = 1.3539), sides 394.2 each (628.3/234.1 = 2.6838), no face short;
// - MRd with each face's bars less its share (top 445.5 at 48, bottom 1805.8 at 647.5, each side
//   234.1 at 247.8 and 447.7, fyd, parabola-rectangle, pivot B, x = 122.4) = 529.3 kNm.
// With VEd 0 the links keep TRd = 185.88, and (6.31) holds: TRd,c = 2 A_k t_ef fctd = 2 x 136111 x
// 116.67 x 1.498 = 47.57 kNm, 40/47.57 = 0.841 <= 1, so no torsion bars are needed (6.3.2(5)).
TEST_F(Torsie, ZijvlakkenMetStaven) {
    for (const double VEd : {150.0, 0.0}) {
        auto r = Balk350x700(VEd, "10-100");
        Werk werk;
        ASSERT_EQ(TorsieBerekenen(r.get(), werk.drsn), 1);
        const STR_TORSIE_KANDIDAAT& k = *TorsieKandidaat(r.get(), 0);
        EXPECT_NEAR(k.Waarde[14], 185.88, 0.05) << VEd;
        EXPECT_NEAR(k.Waarde[12], VEd > 0 ? 1103.8 : 0.0, 0.3) << VEd;
        EXPECT_EQ(k.Vlag[1], 0) << VEd;
        if (VEd > 0) {
            EXPECT_NEAR(k.Waarde[5], 152.97, 0.05);
            EXPECT_NEAR(k.Waarde[8], 0.4142, 0.0005);
            EXPECT_NEAR(k.Waarde[2], 795.81, 0.2);
            EXPECT_NEAR(k.Factor, 2.6838, 0.001);
            EXPECT_NEAR(std::fabs(k.Waarde[6]), 529.3, 0.5);
        }
        for (int i = 0; i < 10; ++i) KRBET_FreeMeldingen(&TorsieKandidaat(r.get(), i)->Meldingen);
    }
}

// Links that fall short (torsie_beugels_tekort.txt, the reviewer's hand values): 8-200 in two
// legs on the beam 350 x 700 above, d = 700 - 30 - 8 - 12.5 = 649.5, z = 584.55, A_k = 136111:
// TRd = 2 A_k fywd (50.27/200) cot = 59.5 kNm, VRd,s = 2 x 0.2513 x 584.55 x 434.78 x cot =
// 255.4 kN; the links carry each share once: 40/59.5 + 150/255.4 = 1.261, as (A_v + 2 A_t)/s =
// 634 of 502.7 mm2/m given.
TEST_F(Torsie, BeugelsTekortDelenEenmaal) {
    auto r = Balk350x700(150.0, "8-200");
    Werk werk;
    ASSERT_EQ(TorsieBerekenen(r.get(), werk.drsn), 1);
    const STR_TORSIE_KANDIDAAT& k = *TorsieKandidaat(r.get(), 0);
    EXPECT_NEAR(k.Waarde[14], 59.5, 0.05);
    EXPECT_NEAR(k.Waarde[2], 255.4, 0.2);
    EXPECT_NEAR(40.0 / k.Waarde[14] + 150.0 / k.Waarde[2], 1.261, 0.002);
    EXPECT_NEAR(k.Waarde[9], 1.261, 0.002);
    for (int i = 0; i < 10; ++i) KRBET_FreeMeldingen(&TorsieKandidaat(r.get(), i)->Meldingen);
}

// Torsion below (6.31) (torsie_klein_moment.txt, the reviewer's hand values): 400 x 600 in C30/37,
// 4x20 at the bottom (d 552), TEd 5, VEd 60, the links designed: TRd,c = 2 A_k t_ef fctd = 43.0
// kNm, VRd,c 109.3 kN: 5/43.0 + 60/109.3 = 0.665 <= 1, 6.3.2(5): the minimum links of 9.2.2(5)
// only, 0.08 sqrt(30)/500 x 400 = 350.5 mm2/m, at u/8 = 250 (9.2.3(3)) 8-250 in two legs give
// 402.1: unity check 0.872, nothing for shear or torsion.
TEST_F(Torsie, KleinMomentAlleenMinimum) {
    auto r = Balk(600.0, "3x16");
    Beton_KopieerTekst(r->WapeningGegevens.Zijden[1].Wapening, sizeof r->WapeningGegevens.Zijden[1].Wapening, "4x20");
    for (int f = 2; f < 4; ++f) r->WapeningGegevens.Zijden[f].Dekking = 30.0;
    r->Beugels.BerekeningsType = 0;
    r->TorsieWaarden[1] = -100.0;
    r->TorsieWaarden[2] = 5.0;
    r->TorsieWaarden[3] = 60.0;
    Werk werk;
    ASSERT_EQ(TorsieBerekenen(r.get(), werk.drsn), 1);
    const STR_TORSIE_KANDIDAAT& k = *TorsieKandidaat(r.get(), 0);
    EXPECT_NEAR(k.Afstand, 250.0, 1e-9);
    EXPECT_NEAR(k.Waarde[13], 350.5, 0.1);
    EXPECT_NEAR(k.Waarde[9], 0.872, 0.001);
    EXPECT_EQ(k.Waarde[10], 0.0);
    EXPECT_EQ(k.Waarde[11], 0.0);
    for (int i = 0; i < 10; ++i) KRBET_FreeMeldingen(&TorsieKandidaat(r.get(), i)->Meldingen);
}

// The report prints the strut interaction (6.29) its verdict takes: TEd 10, VEd 40 on the 400 x
// 400 beam above (fck 30, fcd 20, nu = 0.6 (1 - 30/250) = 0.528, theta 45):
// TRd,max = 2 nu fcd A_k t_ef sin cos = 2 x 0.528 x 20 x 90000 x 100 x 0.5 = 95.04 kNm (6.30),
// VRd,max = bw z nu fcd/(cot + tan) = 400 x 316.8 x 0.528 x 20/2 = 669.1 kN (6.9),
// 10/95.04 + 40/669.1 = 0.1052 + 0.0598 = 0.165.
TEST_F(Torsie, RapportToontDeInteractieVanHetOordeel) {
    auto r = Balk(400.0, "3x20");
    for (int f = 2; f < 4; ++f) r->WapeningGegevens.Zijden[f].Dekking = 30.0;
    r->TorsieWaarden[2] = 10.0;
    r->TorsieWaarden[3] = 40.0;
    Werk werk;
    ASSERT_EQ(TorsieBerekenen(r.get(), werk.drsn), 1);
    EXPECT_NEAR(TorsieKandidaat(r.get(), 0)->Waarde[8], 0.1650, 0.0005);
    CKrgPagina p;
    krg_StartRapport(&p, "");
    Beton_PrintTorsie(&p, TextLib(), r.get(), werk.drsn);
    std::string t;
    for (const KrgPaginaActie& a : p.acties)
        if (a.soort == KrgPaginaActie::Regel) t += a.tekst + "\n";
    EXPECT_NE(t.find("TEd/TRd,max + VEd/VRd,max = 0.165 (art. 6.3.2 (6.29))"), std::string::npos) << t;
}

// A designed solid rectangle prints (6.31) with TEd = 0 as well, the shear's share alone: the 400 x
// 400 beam above, VEd 40: t_ef = max(A/u = 100, 2 x 48) = 100, A_k = 300 x 300 = 90000, fctd =
// 0.7 x 0.3 x 30^(2/3)/1.5 = 1.3517: TRd,c = 2 x 90000 x 100 x 1.3517 = 24.33 kNm; d = 352, k =
// 1 + sqrt(200/352) = 1.7538, rho = 942.5/(400 x 352) = 0.006694: VRd,c = 0.12 x 1.7538 x
// (100 x 0.006694 x 30)^(1/3) x 400 x 352 = 80.54 kN (v_min 0.445 does not govern); 0/24.33 +
// 40/80.54 = 0.497.
TEST_F(Torsie, OntwerpZonderTorsieToontDeSomVan631) {
    auto r = Balk(400.0, "3x20");
    for (int f = 2; f < 4; ++f) r->WapeningGegevens.Zijden[f].Dekking = 30.0;
    r->Beugels.BerekeningsType = 0;
    r->TorsieWaarden[2] = 0.0;
    r->TorsieWaarden[3] = 40.0;
    Werk werk;
    ASSERT_EQ(TorsieBerekenen(r.get(), werk.drsn), 1);
    CKrgPagina p;
    krg_StartRapport(&p, "");
    Beton_PrintTorsie(&p, TextLib(), r.get(), werk.drsn);
    std::string t;
    for (const KrgPaginaActie& a : p.acties)
        if (a.soort == KrgPaginaActie::Regel) t += a.tekst + "\n";
    EXPECT_NE(t.find("TRd,c = 24.3 kNm, VRd,c = 80.5 kN: TEd/TRd,c + VEd/VRd,c = 0.497"), std::string::npos) << t;
    // Prescribed stirrups are checked with the resistances they give: no (6.31) line.
    r->Beugels.BerekeningsType = 1;
    Werk controle;
    ASSERT_EQ(TorsieBerekenen(r.get(), controle.drsn), 1);
    CKrgPagina q;
    krg_StartRapport(&q, "");
    Beton_PrintTorsie(&q, TextLib(), r.get(), werk.drsn);
    std::string u;
    for (const KrgPaginaActie& a : q.acties)
        if (a.soort == KrgPaginaActie::Regel) u += a.tekst + "\n";
    EXPECT_EQ(u.find("TEd/TRd,c + VEd/VRd,c"), std::string::npos) << u;
}

}  // namespace
