// The concrete shear module: the stirrups of a beam against hand computations to EN 1992-1-1 6.2
// with the Dutch annex, the spacing options, and the candidate list kept within its arrays.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "BetonConversie.h"
#include "BetonDoorsnede.h"
#include "BetonDwarskracht.h"
#include "BetonModules.h"
#include "BetonTorsie.h"
#include "KrbetUi.h"
#include "krtest.h"
#include "plat_krlib.h"

extern "C" int32_t Krkonb2_Initdata(Str_Beton_DwarsWap* r, void* genegeerd, const char* diameters);
extern "C" int32_t Krkonb3_Initdata(Str_Beton_Torsiewap* r, void* genegeerd, const char* diameters);

namespace {

class Dwarskracht : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        KRLIB_SetNormBeton(2);
    }
};

// A beam b x h in C30/37 with B500B, covers 30, bars of 20 estimated, "4x20" at the bottom in
// tension, lever arm 0.9 d, design mode, the given candidate diameters.
std::unique_ptr<Str_Beton_DwarsWap> Balk(double h, std::vector<int> diameters) {
    auto r = std::make_unique<Str_Beton_DwarsWap>();
    std::memset(r.get(), 0, sizeof *r);
    Krkonb2_Initdata(r.get(), nullptr, nullptr);
    STR_BETON_DOORSNEDE& g = r->Geometrie;
    g.Afmeting[0] = h;
    g.Afmeting[3] = 300.0;
    Beton_KopieerTekst(g.BetonKwaliteit, sizeof g.BetonKwaliteit, "C30/37");
    g.BetonSterkte = 30.0;
    g.TypeSpanRekBeton = SPANREK_PARABOOL;
    STR_BETON_WAPENING& w = r->WapeningGegevens;
    w.StaalSoort = 5;
    w.StaalKwaliteit = 500.0;
    w.Eps_uk_Waarde = 0.05;
    w.TypeSpanRekStaal = 2;
    w.Beugeldiameter = 10.0;
    for (int f = 0; f < 2; ++f) {
        w.Zijden[f].Dekking = 30.0;
        w.Zijden[f].GeschatteDiameter = 20.0;
    }
    Beton_KopieerTekst(w.Zijden[1].Wapening, sizeof w.Zijden[1].Wapening, "4x20");
    r->BelastingOptie = 1;
    STR_BETON_BEUGELS& b = r->Beugels;
    b.AantalBeugelDiameters = static_cast<int32_t>(diameters.size());
    for (int i = 0; i < 10; ++i) {
        b.BeugelDiameters[i] = i < static_cast<int>(diameters.size()) ? diameters[i] : 0;
        b.BeugelGeselecteerd[i] = i < static_cast<int>(diameters.size()) ? 1 : 0;
    }
    b.TypeInwendigeHefboomsArm = 3;  // z = 0.9 d
    b.KeuzeOntwerpOfControle = 0;
    b.MinBeugelAfstand = 50.0;
    b.Theta = 45.0f;
    return r;
}

struct Werk {
    BETONDRSN* drsn = static_cast<BETONDRSN*>(KRLIB_calloc("BETONDRSN", 10, sizeof(BETONDRSN), __FILE__, __LINE__));
    ~Werk() {
        BetonWerkrecords_Vrijgeven(drsn, 10);
        KRLIB_Free("BETONDRSN", &drsn, sizeof(BETONDRSN), __FILE__, __LINE__);
    }
};

bool HeeftMelding(const KRBET_MELDINGEN& l, int32_t code) {
    const KRBET_MELDING* m = l.Melding;
    for (int32_t i = 0; m && i < l.nAantal; ++i)
        if (m[i].Id.iCode == code) return true;
    return false;
}

// 300 x 600, stirrups 8 in two legs at the given 150 and 200: d = 600 - 30 - 8 - 20/2 = 552,
// k = 1 + sqrt(200/552) = 1.6019, rho_l = 1256.6/(300 x 552) = 0.00759,
// VRd,c = 0.12 k (100 rho_l 30)^(1/3) bw d = 0.5448 x 165600 = 90.2 kN (vmin 0.389 lower);
// z = 0.9 d = 496.8; VRd,s = Asw/s z fywd cot 45 = 100.53/150 x 496.8 x 434.78 = 144.8 kN, at 200
// 108.6 kN; VRd,max = bw z nu1 fcd / 2 = 300 x 496.8 x 0.528 x 20 / 2 = 786.9 kN. The legs: the
// transverse width 300 - 2 (30 + 4) = 232 below s_t,max, so 2.
TEST_F(Dwarskracht, BalkTegenHandberekening) {
    auto r = Balk(600.0, {8});
    Beton_KopieerTekst(r->Beugels.BeugelAfstandenTekst, 40, "150;200");
    r->Beugels.AantalBeugelAfstanden = 2;
    r->Beugels.BeugelAfstanden[0] = 150;
    r->Beugels.BeugelAfstanden[1] = 200;
    Werk werk;
    ASSERT_EQ(DwarskrachtBerekenen(r.get(), werk.drsn), 1);
    const STR_DWARS_RESULTATEN& res = *DwarsResultaten(r.get());
    const double VRdc = res.VRdc[0], z = res.z[0], VRd0 = res.VRd[0][0], VRd1 = res.VRd[0][1], g2 = res.Grens2[0];
    const double s0 = res.Afstand[0], s1 = res.Afstand[1], s2 = res.Afstand[2];
    EXPECT_NEAR(VRdc, 90.22, 0.05);
    EXPECT_NEAR(z, 496.8, 0.05);
    EXPECT_NEAR(VRd0, 144.76, 0.05);
    EXPECT_NEAR(VRd1, 108.57, 0.05);
    EXPECT_NEAR(g2, 786.93, 0.1);
    EXPECT_EQ(s0, 150.0);
    EXPECT_EQ(s1, 200.0);
    EXPECT_EQ(s2, 0.0);
    EXPECT_EQ(res.Sneden[0][0], 2);
    EXPECT_EQ(res.MaxSneden[0], 2);
    KRBET_FreeMeldingen(&DwarsResultaten(r.get())->Meldingen);
}

// A hollow box (shape 15, dwarskracht_koker.txt, the reviewer's hand values): 600 x 700, flanges
// 100 and 150, webs 2 x 120, stirrups 8 at 200 in two legs, 6x25 at the bottom (d = 700 - 30 - 8
// - 12.5 = 649.5): b_w is the two webs, 240 (6.2.2, 6.2.3); rho_l = 2945.2/(240 x 649.5) = 0.0189,
// k = 1.555: VRd,c = 111.7 kN (6.2a); z = 0.9 d = 584.6, nu1 0.528: VRd,max = 240 x 584.6 x 0.528 x
// 20/2 = 740.7 kN (6.9).
TEST_F(Dwarskracht, KokerTweeLijven) {
    auto r = Balk(700.0, {8});
    STR_BETON_DOORSNEDE& g = r->Geometrie;
    g.DoorsnedeVorm = 15;
    g.Afmeting[3] = 600.0;
    g.Afmeting[1] = 100.0, g.Afmeting[4] = 120.0, g.Afmeting[2] = 150.0, g.Afmeting[5] = 120.0;
    STR_BETON_WAPENING& w = r->WapeningGegevens;
    w.Beugeldiameter = 8.0;
    w.Zijden[0].GeschatteDiameter = 12.0, w.Zijden[1].GeschatteDiameter = 25.0;
    Beton_KopieerTekst(w.Zijden[1].Wapening, sizeof w.Zijden[1].Wapening, "6x25");
    Beton_KopieerTekst(r->Beugels.BeugelAfstandenTekst, 40, "200");
    r->Beugels.AantalBeugelAfstanden = 1;
    r->Beugels.BeugelAfstanden[0] = 200;
    Werk werk;
    ASSERT_EQ(DwarskrachtBerekenen(r.get(), werk.drsn), 1);
    const STR_DWARS_RESULTATEN& res = *DwarsResultaten(r.get());
    EXPECT_NEAR(WebBreedte(&werk.drsn[0]), 240.0, 1e-9);
    EXPECT_NEAR(res.VRdc[0], 111.7, 0.05);
    EXPECT_NEAR(res.Grens2[0], 740.7, 0.1);
    KRBET_FreeMeldingen(&DwarsResultaten(r.get())->Meldingen);
}

// The lever-arm options on the same beam (stirrups 8-150, theta 45, NEd 0), z from the bars at
// d = 552 to the compressive resultant with the design diagrams (fcd 20, parabola-rectangle;
// fyd 434.78, Es 200000):
// - 1 from MRd: steel yielding, T = 1256.6 x 434.78 = 546.4 kN = 0.8095 x 300 x 20 x; x = 112.5,
//   eps_s = 3.5 (552 - 112.5)/112.5 = 13.7 permille; z = 552 - 0.416 x = 505.2 (MRd 276.0 kNm);
// - 2 from MEd = 150 kNm: top strain 0.616 permille, x = 185.1, eps_s = 1.222 permille (elastic):
//   C = 0.2765 x 300 x 185.1 x 20 = 307.0 kN = 1256.6 x 200000 x 0.001222, its resultant 0.343 x
//   = 63.5 below the top, z = 488.5, and 307.0 x 0.4885 = 150 kNm;
// - 3: 0.9 d = 496.8.
// VRd,s = 100.53/150 z 434.78 = 291.4 z, VRd,max = 300 z 0.528 x 20/2 = 1584 z; VRd,c = 90.2 kN in
// every option (it does not depend on z), also when MEd is given with the sign of the other face.
TEST_F(Dwarskracht, HefboomsarmOpties) {
    const struct {
        int32_t soort;
        double MEd, z;
    } gevallen[] = {{1, 0.0, 505.2}, {2, 150.0, 488.5}, {2, -150.0, 488.5}, {3, 0.0, 496.8}};
    for (const auto& gv : gevallen) {
        auto r = Balk(600.0, {8});
        r->Beugels.TypeInwendigeHefboomsArm = gv.soort;
        r->BelastingWaarde2 = gv.MEd;
        r->Beugels.AantalBeugelAfstanden = 1;
        r->Beugels.BeugelAfstanden[0] = 150;
        Werk werk;
        ASSERT_EQ(DwarskrachtBerekenen(r.get(), werk.drsn), 1);
        const STR_DWARS_RESULTATEN& res = *DwarsResultaten(r.get());
        EXPECT_NEAR(res.z[0], gv.z, 0.3) << gv.soort << " " << gv.MEd;
        EXPECT_NEAR(res.VRd[0][0], 100.53 / 150 * gv.z * 434.78 / 1e3, 0.2) << gv.soort;
        EXPECT_NEAR(res.Grens2[0], 1584.0 * gv.z / 1e3, 0.5) << gv.soort;
        EXPECT_NEAR(res.VRdc[0], 90.22, 0.05) << gv.soort << " " << gv.MEd;
        // The kind asked is the kind used: no message that it changed.
        for (int32_t code : {47, 48, 166}) EXPECT_FALSE(HeeftMelding(res.Meldingen, code)) << gv.soort << " " << code;
        KRBET_FreeMeldingen(&DwarsResultaten(r.get())->Meldingen);
    }
}

// No given spacings, s_l,max = min(0.75 x 552, 300) = 300 under the Dutch annex, smallest 50:
// ceil(300/(k+1)/25 - 0.5) x 25 gives 300, 150, 100, 75, 50, 50. At h = 435, d = 387 and s_l,max
// = 290.25, cut to 290: the nearest 25 would be 300, above the largest spacing, so 275.
TEST_F(Dwarskracht, AfstandOpties) {
    const struct {
        double h;
        double s[6];
    } gevallen[] = {{600.0, {300, 150, 100, 75, 50, 50}}, {435.0, {275, 150, 100, 75, 50, 50}}};
    for (const auto& gv : gevallen) {
        auto r = Balk(gv.h, {8});
        Werk werk;
        ASSERT_EQ(DwarskrachtBerekenen(r.get(), werk.drsn), 1);
        for (int k = 0; k < 6; ++k) {
            const double s = DwarsResultaten(r.get())->Afstand[k];
            EXPECT_EQ(s, gv.s[k]) << gv.h << " optie " << k;
        }
        KRBET_FreeMeldingen(&DwarsResultaten(r.get())->Meldingen);
    }
}

// The list completion: the own diameter (entry 9) appended and kept with nine listed diameters;
// ten listed diameters leave no room and clear a stale mark.
TEST_F(Dwarskracht, BeugelLijst) {
    const struct {
        int n, eigen, extra;
        int32_t aantal, extraNa, laatste;
    } gevallen[] = {{3, 14, 0, 4, 1, 14}, {9, 14, 0, 10, 1, 14}, {10, 0, 1, 10, 0, 10}, {3, 0, 1, 3, 0, 3}};
    for (const auto& gv : gevallen) {
        STR_BETON_BEUGELS b{};
        b.AantalBeugelDiameters = gv.n;
        for (int i = 0; i < gv.n; ++i) b.BeugelDiameters[i] = i + 1, b.BeugelGeselecteerd[i] = 1;
        if (gv.eigen) b.BeugelDiameters[9] = gv.eigen, b.BeugelGeselecteerd[9] = 1;
        b.ExtraAantal = gv.extra;
        EXPECT_EQ(BeugelLijstAanvullen(&b, 2), gv.aantal) << gv.n;
        EXPECT_EQ(b.ExtraAantal, gv.extraNa) << gv.n;
        EXPECT_EQ(b.BeugelDiameters[gv.aantal - 1], gv.laatste) << gv.n;
        EXPECT_LE(KleinsteDiameterIndex(b), 9);
    }
}

// The host's input stays as typed: the candidate diameter and the completed list stay out of the
// record; six given spacings with the own diameter appended read no seventh spacing (the text
// behind the spacings would read as 2e9 mm and give message 133).
TEST_F(Dwarskracht, InvoerBlijftStaan) {
    auto r = Balk(600.0, {8, 10});
    STR_BETON_BEUGELS& b = r->Beugels;
    b.BeugelDiameters[9] = 12;
    b.BeugelGeselecteerd[9] = 1;
    b.AantalBeugelAfstanden = 6;
    for (int k = 0; k < 6; ++k) b.BeugelAfstanden[k] = 100;
    std::memset(b.BeugelAfstandenTekst, 'z', 8);
    STR_BETON_BEUGELS voor;
    std::memcpy(&voor, &b, sizeof voor);
    Werk werk;
    ASSERT_EQ(DwarskrachtBerekenen(r.get(), werk.drsn), 1);
    EXPECT_EQ(std::memcmp(&voor, &r->Beugels, sizeof voor), 0);
    const double phi = r->WapeningGegevens.Beugeldiameter;
    EXPECT_EQ(phi, 10.0);
    const STR_DWARS_RESULTATEN& res = *DwarsResultaten(r.get());
    EXPECT_FALSE(HeeftMelding(res.Meldingen, 133));
    EXPECT_GT(res.MaxSneden[2], 0);  // the own diameter was a candidate
    KRBET_FreeMeldingen(&DwarsResultaten(r.get())->Meldingen);
}

// Candidates 12 and 8 at h = 435 with a given 285: for 8, d = 387 and s_l,max = 290 keeps 285; for
// 12, d = 383 and 287.25 is cut to 280. The report names 8 (the smallest), computed before 12:
// the shared spacings are 8's.
TEST_F(Dwarskracht, AfstandenVanGenoemdeKandidaat) {
    auto r = Balk(435.0, {12, 8});
    r->Beugels.AantalBeugelAfstanden = 1;
    r->Beugels.BeugelAfstanden[0] = 285;
    Werk werk;
    ASSERT_EQ(DwarskrachtBerekenen(r.get(), werk.drsn), 1);
    EXPECT_EQ(DwarsRapportKandidaat(r->Beugels, 0, nullptr), 1);
    const double s = DwarsResultaten(r.get())->Afstand[0];
    EXPECT_EQ(s, 285.0);
    KRBET_FreeMeldingen(&DwarsResultaten(r.get())->Meldingen);
}

// The torsion beam of TorsieTegenHandberekening (a 400 x 400 rectangle: the record's own shape
// with vorm -1), or in another shape and height.
std::unique_ptr<Str_Beton_Torsiewap> TorsieBalk(int16_t vorm, double h, double b) {
    auto r = std::make_unique<Str_Beton_Torsiewap>();
    std::memset(r.get(), 0, sizeof *r);
    Krkonb3_Initdata(r.get(), nullptr, nullptr);
    STR_BETON_DOORSNEDE& g = r->Geometrie;
    if (vorm >= 0) g.DoorsnedeVorm = vorm;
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
    w.Beugeldiameter = 10.0;
    for (int f = 0; f < 2; ++f) {
        w.Zijden[f].Dekking = 30.0;
        w.Zijden[f].GeschatteDiameter = 20.0;
        Beton_KopieerTekst(w.Zijden[f].Wapening, sizeof w.Zijden[f].Wapening, "3x20");
    }
    STR_BETON_BEUGELS& bg = r->Beugels;
    bg.AantalBeugelDiameters = 1;
    for (int i = 0; i < 10; ++i) bg.BeugelDiameters[i] = i == 0 ? 8 : 0, bg.BeugelGeselecteerd[i] = i == 0;
    bg.BerekeningsType = 0;
    bg.TypeInwendigeHefboomsArm = 3;  // z = 0.9 d
    bg.Theta = 45.0f;
    bg.MinBeugelAfstand = 50.0;
    const double waarden[10] = {0.0, -50.0, 30.0, 100.0, 0.0, 0.0, 5.0, 0.0, 1.5, 1.2};
    for (int i = 0; i < 10; ++i) r->TorsieWaarden[i] = waarden[i];
    r->LaatsteWaarde = 1.0;
    return r;
}

// Torsion of a beam 400 x 400, C30/37, B500B, covers 30, stirrups 8, 3x20 top and bottom; TEd 30
// kNm, VEd 100 kN, MEd -50 kNm. d = 400 - 30 - 8 - 10 = 352; t_ef = A/u = 160000/1600 = 100 (not
// below 2 x 48); A_k = 300 x 300 = 90000; TRd,max = 2 nu1 fcd A_k t_ef sin cos = 2 x 0.528 x 20 x
// 90000 x 100 x 0.5 = 95.04 kNm (6.30); A_t = 30e6/(2 x 90000 x 434.78) = 0.3833 mm2/mm per leg;
// A_v = 100e3/(0.9 x 352 x 434.78) = 0.7260 mm2/mm; two legs: s = 50.27/(0.3833 + 0.7260/2) =
// 67.4, cut to 60 (below u/8 = 200); VRd,max = 400 x 316.8 x 0.528 x 20/2 = 669.0 kN;
// TEd/TRd,max + VEd/VRd,max = 0.3157 + 0.1495 = 0.465.
TEST_F(Dwarskracht, TorsieTegenHandberekening) {
    auto r = TorsieBalk(-1, 400.0, 400.0);
    Werk werk;
    ASSERT_EQ(TorsieBerekenen(r.get(), werk.drsn), 1);
    const STR_TORSIE_KANDIDAAT& k = *TorsieKandidaat(r.get(), 0);
    const double TRdmax = k.Waarde[5], At = k.Waarde[11], Av = k.Waarde[10], s = k.Afstand, uc = k.Waarde[8];
    const double d = k.d;
    EXPECT_EQ(k.Status, 1);
    EXPECT_NEAR(d, 352.0, 1e-9);
    EXPECT_NEAR(TRdmax, 95.04, 0.01);
    EXPECT_NEAR(At, 383.3, 0.1);
    EXPECT_NEAR(Av, 726.0, 0.1);
    EXPECT_EQ(s, 60.0);
    EXPECT_EQ(k.N_Bgls_Drsn, 2);
    EXPECT_NEAR(uc, 0.465, 0.001);
    const double phi = r->WapeningGegevens.Beugeldiameter;
    EXPECT_EQ(phi, 10.0);  // the default of the record, not the candidate's 8
    for (int i = 0; i < 10; ++i) KRBET_FreeMeldingen(&TorsieKandidaat(r.get(), i)->Meldingen);
}

// The shear beam of 600 with stirrups 8, 400 wide, in a shape with the dimensions c, e, d and f.
std::unique_ptr<Str_Beton_DwarsWap> VormBalk(int16_t vorm, double c, double e, double d, double f) {
    auto r = Balk(600.0, {8});
    STR_BETON_DOORSNEDE& g = r->Geometrie;
    g.DoorsnedeVorm = vorm;
    g.Afmeting[3] = 400.0;
    g.Afmeting[1] = c, g.Afmeting[2] = e, g.Afmeting[4] = d, g.Afmeting[5] = f;
    return r;
}

// The widths a section shape gives, 600 high and 400 wide (record: h, c, e, b, d, f): the least
// width over the height, b_w of shear (6.2.1(5), Fig. 6.5), and the band that is concrete over the
// full height, the rectangle torsion takes. By hand from the outlines of "Section shapes".
TEST_F(Dwarskracht, BreedtenPerDoorsnedevorm) {
    const struct {
        int16_t vorm;
        double c, e, d, f, kleinste, band;
    } gevallen[] = {
        {0, 0, 0, 0, 0, 400, 400},
        {1, 200, 0, 100, 0, 300, 300},       // L: 400 - 100
        {3, 200, 0, 100, 0, 300, 300},
        {5, 450, 450, 125, 125, 150, 150},   // T: web 400 - 250
        {7, 150, 150, 100, 50, 300, 300},    // notches 100 and 50 at the right: 400 - 100
        {9, 100, 100, 50, 80, 240, 240},     // 400 - 2 x 80
        {10, 100, 150, 60, 40, 300, 300},    // top zone 400 - 60 - 40
        {11, 300, 0, 200, 0, 200, 0},        // trough: two legs 100 + 100; no full-height band
        {12, 300, 0, 200, 0, 200, 0},
        {13, 300, 0, 250, 0, 150, 150},      // channel: web 400 - 250
        {15, 100, 150, 120, 120, 240, 240},  // box: webs 120 + 120
        {16, 400, 300, 150, 100, 150, 150},  // I: web 400 - 150 - 100
        {17, 200, 200, 200, 100, 200, 0},    // H: legs beside the top slot 400 - 200
        {18, 200, 150, 100, 50, 300, 250},   // Z, c + e < h: least of 400 - 50 and 400 - 100
        {18, 400, 300, 100, 50, 250, 250},   // Z, c + e > h: the overlap 400 - 100 - 50
        {20, 100, 100, 0, 100, 300, 300},    // top face 400 - 0 - 100
        {20, 100, 100, 100, 0, 300, 300},
        {20, 100, 100, 200, 200, 0, 0},      // chamfers that meet at the top: a point, no width
        {21, 100, 100, 100, 0, 300, 300},    // bottom face 400 - 100 - 0
        {21, 100, 100, 200, 200, 0, 0},
        {22, 200, 0, 100, 50, 250, 250},     // bottom face 400 - 50 - 100
        {23, 200, 0, 100, 50, 250, 250},
        {24, 200, 0, 60, 50, 180, 180},      // bottom face 400 - 2 (60 + 50)
        {25, 150, 200, 150, 100, 100, 100},  // web 400 - 2 x 150
    };
    for (const auto& gv : gevallen) {
        SCOPED_TRACE(gv.vorm);
        auto r = VormBalk(gv.vorm, gv.c, gv.e, gv.d, gv.f);
        STR_BETON_DOORSNEDE& g = r->Geometrie;
        Werk werk;
        KRBET_MELDINGEN meld{};
        BetonMaterialen m;
        ASSERT_EQ(BetonDoorsnedeOpbouwen(BETON_DWARSKRACHT, 0, &g, &r->WapeningGegevens, 2.7, &werk.drsn[0], &m.beton,
                                         &m.staal, &meld),
                  1);
        EXPECT_NEAR(KleinsteBreedte(&werk.drsn[0]), gv.kleinste, 1e-6);
        EXPECT_NEAR(WebBreedte(&werk.drsn[0]), gv.band, 1e-6);
        KRBET_FreeMeldingen(&meld);
    }
}

// Shear of shapes whose web is not the full-height band, 600 x 400, 3x20 at the bottom, stirrups 8
// at 200: d = 600 - 30 - 8 - 10 = 552, k = 1 + sqrt(200/552) = 1.6019, C_Rd,c k = 0.19223, z = 0.9 d
// = 496.8, nu1 0.528, fcd 20 (6.2a, 6.9):
// - Vorm 23 (nib c 200, slope d 100, step f 50 at the left): b_w = 400 - 150 = 250 (was b - f =
//   350); rho_l = 942.5/(250 x 552) = 0.006830, (100 rho_l 30)^(1/3) = 2.7364, VRd,c = 0.19223 x
//   2.7364 x 138000 = 72.6 kN; VRd,max = 250 x 496.8 x 0.528 x 20/2 = 655.8 kN;
// - Vorm 24 (d 60, f 50 at both sides): b_w = 400 - 220 = 180 (was 240); rho_l = 0.009486, cube
//   root 3.0531, VRd,c = 0.19223 x 3.0531 x 99360 = 58.3 kN; VRd,max = 472.2 kN;
// - Vorm 11 (slot 200 wide, 300 deep in the top): b_w = the legs 200 (was 0, not checked); rho_l =
//   0.008537, cube root 2.9477, VRd,c = 0.19223 x 2.9477 x 110400 = 62.6 kN; VRd,max = 524.6 kN.
TEST_F(Dwarskracht, LijfbreedteVanVormTegenHandberekening) {
    const struct {
        int16_t vorm;
        double c, d, f, VRdc, VRdmax;
    } gevallen[] = {{23, 200, 100, 50, 72.6, 655.8}, {24, 200, 60, 50, 58.3, 472.2}, {11, 300, 200, 0, 62.6, 524.6}};
    for (const auto& gv : gevallen) {
        SCOPED_TRACE(gv.vorm);
        auto r = VormBalk(gv.vorm, gv.c, 0.0, gv.d, gv.f);
        Beton_KopieerTekst(r->WapeningGegevens.Zijden[1].Wapening, sizeof r->WapeningGegevens.Zijden[1].Wapening,
                           "3x20");
        r->Beugels.AantalBeugelAfstanden = 1;
        r->Beugels.BeugelAfstanden[0] = 200;
        Werk werk;
        ASSERT_EQ(DwarskrachtBerekenen(r.get(), werk.drsn), 1);
        const STR_DWARS_RESULTATEN& res = *DwarsResultaten(r.get());
        EXPECT_NEAR(res.VRdc[0], gv.VRdc, 0.1);
        EXPECT_NEAR(res.Grens2[0], gv.VRdmax, 0.1);
        KRBET_FreeMeldingen(&DwarsResultaten(r.get())->Meldingen);
    }
}


// Torsion of Vorm 23 (600 x 400, nib c 200, slope d 100, step f 50): the thin-walled section is the
// full-height band 400 - 150 = 250 wide (was b - f = 350, wider than the bottom face); t_ef =
// max(250 x 600/1700 = 88.2, 2 x 48) = 96, A_k = 154 x 504 = 77616 mm2; TRd,max = 2 x 0.528 x 20 x
// 77616 x 96 x 0.5 = 78.68 kNm (6.30); A_t = 30e6/(2 x 77616 x 434.78) = 0.4445 mm2/mm per leg.
// A trough (Vorm 11, 12), an H (17) and chamfers that meet (20) have no such band: not checked
// (message 18), as a box.
TEST_F(Dwarskracht, TorsieVanVormMetSchuineZijde) {
    auto r = TorsieBalk(23, 600.0, 400.0);
    r->Geometrie.Afmeting[1] = 200.0, r->Geometrie.Afmeting[4] = 100.0, r->Geometrie.Afmeting[5] = 50.0;
    Werk werk;
    ASSERT_EQ(TorsieBerekenen(r.get(), werk.drsn), 1);
    const STR_TORSIE_KANDIDAAT& k = *TorsieKandidaat(r.get(), 0);
    EXPECT_NEAR(k.Waarde[5], 78.68, 0.01);
    EXPECT_NEAR(k.Waarde[11], 444.5, 0.1);
    for (int i = 0; i < 10; ++i) KRBET_FreeMeldingen(&TorsieKandidaat(r.get(), i)->Meldingen);

    // Vorm 20 with d + f = b: the chamfers meet at the top, no full-height band either.
    const struct {
        int16_t vorm;
        double f;
    } zonderBand[] = {{11, 100.0}, {12, 100.0}, {17, 100.0}, {20, 200.0}};
    for (const auto& gv : zonderBand) {
        SCOPED_TRACE(gv.vorm);
        auto t = TorsieBalk(gv.vorm, 600.0, 400.0);
        t->Geometrie.Afmeting[1] = 200.0, t->Geometrie.Afmeting[2] = 200.0;
        t->Geometrie.Afmeting[4] = 200.0, t->Geometrie.Afmeting[5] = gv.f;
        Werk w2;
        ASSERT_EQ(TorsieBerekenen(t.get(), w2.drsn), 1);
        EXPECT_TRUE(HeeftMelding(TorsieKandidaat(t.get(), 0)->Meldingen, 18));
        for (int i = 0; i < 10; ++i) KRBET_FreeMeldingen(&TorsieKandidaat(t.get(), i)->Meldingen);
    }
}

// The leg count: n raised until (b - 2c - phi)/(n - 1) is at most s_max.
TEST_F(Dwarskracht, AantalSneden) {
    int32_t n = 1;
    double s = 0;
    KRBET_UI_AantalStaven(400.0, 30.0, 8.0, 200.0, 1, &n, &s);  // 332/(n-1) <= 200: n = 3
    EXPECT_EQ(n, 3);
    EXPECT_NEAR(s, 166.0, 1e-9);
}

}  // namespace
