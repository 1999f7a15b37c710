// Hollow-section lattice joints through the calculation driver, and the joint kinds beyond the K
// gap joint (overlap, wide brace, KT patterns), against EN 1993-1-8 chapter 7 by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <cstdio>
#include <cstring>

#include "plat_krlib.h"
#include "vrb_test.h"
#include "vrbbuis_knopen.h"
#include "vrbbuisverbinding.h"
#include "vrbcheck.h"
#include "vrbmain.h"
#include "vrbstatus.h"
#include "vrbstruct.h"

namespace vrbtest {
namespace {

class BuisEindTest : public VrbTest {
protected:
    void SetUp() override {
        VrbTest::SetUp();
        KRLIB_SetNormStaal(2);
        KRVRB_HerstelRekenFuncties();
    }
    void TearDown() override {
        KRLIB_SetNormStaal(2);
        VrbTest::TearDown();
    }

    // A rectangular hollow section with square corners, S355, class 1.
    static void Buis(STR_VERBINDING* v, int i, float h, float b, float t) {
        STR_PROFIEL_GEG& p = v->inv.pg[i];
        p.geladen = 1;
        p.type = 12;
        p.gewalst = 1;
        p.h = h;
        p.b = b;
        p.tw = p.tf = t;
        p.a = h * b - (h - 2 * t) * (b - 2 * t);
        // I = (b h^3 - (b - 2t)(h - 2t)^3) / 12, W = 2 I / h, Wpl = (b h^2 - (b - 2t)(h - 2t)^2) / 4.
        const float bi = b - 2 * t, hi = h - 2 * t;
        p.i[0] = p.i[1] = (b * h * h * h - bi * hi * hi * hi) / 12;
        p.w[0] = p.w[1] = p.wn[0] = p.wn[1] = 2 * p.i[0] / h;
        p.wpl[0] = p.wpl[1] = (b * h * h - bi * hi * hi) / 4;
        p.default_klasse = 1;
        std::snprintf(v->inv.pa[i].Profiel, sizeof v->inv.pa[i].Profiel, "K%g/%g/%gHF", h, b, t);
        v->inv.pg4[i] = p;
        v->inv.mg[i].Gamma_M0 = 1.0f;
        v->inv.mg[i].fyd_kwaliteit = 355;
        v->inv.mg[i].e_modulus = 210000;
        v->inv.pa[i].Keuze = 1;
        v->inv.pa[i].fyd = 355;
    }

    // A circular hollow section d x t, S355, class 1.
    static void Ronde(STR_VERBINDING* v, int i, float d, float t) {
        Buis(v, i, d, d, t);
        STR_PROFIEL_GEG& p = v->inv.pg[i];
        p.type = 11;
        p.a = float(std::numbers::pi) / 4 * (d * d - (d - 2 * t) * (d - 2 * t));
        std::snprintf(v->inv.pa[i].Profiel, sizeof v->inv.pa[i].Profiel, "B%g/%gHF", d, t);
        v->inv.pg4[i] = p;
    }

    // The KT joint of circular sections of the tests: chord CHS 219.1 x 10 (both ends, no force),
    // braces CHS 114.3 x 6.3 at 135 and 45 degrees and CHS 88.9 x 5 at 90 degrees, e = 40, S355,
    // with the brace forces N1, N2, N3; calculated.
    static std::unique_ptr<STR_VERBINDING> RondeKT(float N1, float N2, float N3) {
        auto v = Kaal(14);
        Ronde(v.get(), 0, 219.1f, 10);
        Ronde(v.get(), 1, 114.3f, 6.3f);
        Ronde(v.get(), 2, 114.3f, 6.3f);
        Ronde(v.get(), 3, 88.9f, 5);
        std::strcpy(v->inv.pa[4].Profiel, v->inv.pa[0].Profiel);
        v->inv.pa[4].Keuze = 1;
        v->inv.pa[4].fyd = 355;
        const float hoek[4] = {0, 135, 45, 90};
        for (int i = 1; i <= 3; ++i) {
            v->inv.pa[i].Hoek = hoek[i];
            v->inv.pa[i].Exc = 40;
        }
        v->inv.kra_cur.kra[1].fN = N1;
        v->inv.kra_cur.kra[2].fN = N2;
        v->inv.kra_cur.kra[3].fN = N3;
        KRVRB_BerekeningBuisVerbinding(v.get());
        return v;
    }

    // Chord SHS 150 x 8 (both ends), braces SHS 90 x 5 at 135 and 45 degrees with e, S355.
    static void KKnoop(STR_VERBINDING* v, float e) {
        Buis(v, 0, 150, 150, 8);
        Buis(v, 1, 90, 90, 5);
        Buis(v, 2, 90, 90, 5);
        std::strcpy(v->inv.pa[4].Profiel, v->inv.pa[0].Profiel);
        v->inv.pa[4].Keuze = 1;
        v->inv.pa[4].fyd = 355;
        v->inv.pa[1].Hoek = 135;
        v->inv.pa[2].Hoek = 45;
        v->inv.pa[1].Exc = v->inv.pa[2].Exc = e;
    }

    // The KT joint of square sections: chord SHS 150 x 8, diagonals SHS 90 x 5 at 150 and 30
    // degrees, brace 3 SHS 90 x 5 at 90 degrees, e = 37.5, with the brace forces, calculated.
    static std::unique_ptr<STR_VERBINDING> VierkanteKT(float N1, float N2, float N3) {
        auto v = Kaal(14);
        KKnoop(v.get(), 37.5f);
        v->inv.pa[1].Hoek = 150;
        v->inv.pa[2].Hoek = 30;
        Buis(v.get(), 3, 90, 90, 5);
        v->inv.pa[3].Hoek = 90;
        v->inv.pa[3].Exc = 37.5f;
        v->inv.kra_cur.kra[1].fN = N1;
        v->inv.kra_cur.kra[2].fN = N2;
        v->inv.kra_cur.kra[3].fN = N3;
        KRVRB_BerekeningBuisVerbinding(v.get());
        return v;
    }

    // Chord RHS 200 x 150 x 8 in tension (100 kN), brace SHS 132 x 6 at `hoek` with 300 kN in
    // tension (or `N1`), calculated.
    static std::unique_ptr<STR_VERBINDING> BredeStaaf(int32_t type, float hoek, float N1 = 300000) {
        auto v = Kaal(type);
        Buis(v.get(), 0, 200, 150, 8);
        Buis(v.get(), 1, 132, 132, 6);
        v->inv.pa[4].Keuze = 1;
        v->inv.pa[4].fyd = 355;
        v->inv.pa[1].Hoek = hoek;
        v->inv.kra_cur.kra[0].fN = v->inv.kra_cur.kra[4].fN = 100000;
        v->inv.kra_cur.kra[1].fN = N1;
        KRVRB_BerekeningBuisVerbinding(v.get());
        return v;
    }

    // An HE 200 A chord (h 190, b 200, tw 6.5, tf 10, r 18, A 5383), S355, class 1, both ends.
    static void HEA200(STR_VERBINDING* v) {
        STR_PROFIEL_GEG& c = v->inv.pg[0];
        c.geladen = 1;
        c.type = 6;  // HEA
        c.gewalst = 1;
        c.h = 190;
        c.b = 200;
        c.tw = 6.5f;
        c.tf = 10;
        c.r = 18;
        c.a = 5383;
        c.default_klasse = 1;
        v->inv.pg4[0] = c;
        v->inv.mg[0].Gamma_M0 = 1.0f;
        v->inv.mg[0].fyd_kwaliteit = 355;
        for (int i : {0, 4}) {
            v->inv.pa[i].Keuze = 1;
            v->inv.pa[i].fyd = 355;
        }
    }

    static int16_t Blokkerend(const STR_VERBINDING* v) {
        int16_t pos = 0;
        KRVRB_GetMinError(v, VRB_PRIORITEIT_BLOKKEREND, &pos);
        return pos;
    }

    static int16_t Zoek(const STR_VERBINDING* v, int32_t melding) {
        int16_t pos = 0;
        KRVRB_ZoekStatus(v, 1, melding, -1, -1, -1, -1, -1, -1, -1, -1, &pos);
        return pos;
    }
};

// The K gap joint of the calculation tests, now from the connection record through the driver
// (the forces as stored and printed: tension positive, compression negative, handed on unturned).
// Gap 2 ((75 + 10) / tan 45 - 45 / sin 45) = 42.72; beta = 360 / 600 = 0.6; all square, so
// Table 7.10: chord face 8.9 sqrt(9.375) x 355 x 8^2 / sin 45 x (90 + 90) / 300 = 525351.8 N for
// each brace, UC = 300000 / 525351.8 = 0.57105; chord ends A fy = 4544 x 355 = 1613120 N.
TEST_F(BuisEindTest, KGapJointOfSquareSectionsThroughTheDriver) {
    STR_VERBINDING* v = Record(13);
    ASSERT_NE(v, nullptr);
    KKnoop(v, 10);
    STR_ALGEMEEN& alg = v->inv.alg;
    alg.DoorgaandProfiel = 1;
    alg.KlassKonstr = 2;
    alg.KolomKlassifikatie = 2;
    alg.RekenModel = 1;
    alg.fyd = 355;
    alg.EStaal = 210000;
    v->inv.kra_cur.kra[1].fN = -300000;  // brace 1 in compression
    v->inv.kra_cur.kra[2].fN = 300000;   // brace 2 in tension
    KRVRB_BerekeningVerbinding(v, nullptr, 0, 0);
    EXPECT_EQ(Zoek(v, 277), 0) << "a hollow chord is admitted";
    ASSERT_EQ(Blokkerend(v), 0) << v->stat[Blokkerend(v) - 1].Melding;
    EXPECT_EQ(v->bw[1].eVerbType, 15);
    EXPECT_EQ(v->bw[1].iStaaf[1], 1) << "the compressed brace first";
    EXPECT_NEAR(v->bw[1].fGap, 42.7208f, 1e-3);
    for (int i : {1, 2}) {
        ASSERT_EQ(v->rsn[i].Aantal, 1) << i;
        EXPECT_NEAR(v->rsn[i].Ntud[0], 525351.8f, 2.0f) << i;
        EXPECT_NEAR(v->ucn[i].UC, 0.57105f, 1e-4) << i;
    }
    EXPECT_NEAR(v->rsn[0].Ntud[0], 1613120.0f, 1.0f);
    EXPECT_EQ(v->inv.kra_cur.kra[1].fN, -300000.0f) << "the input forces are given back unchanged";
    // A compressed chord (both ends -1000 kN) through the driver: n = 1000000 / 4544 / 355 = 0.61992,
    // kn = 1.3 - 0.4 n / 0.6 = 0.88672, 525351.8 kn = 465841.1 for each brace; in tension kn = 1.
    for (const float N0 : {-1000000.0f, 1000000.0f}) {
        v->inv.kra_cur.kra[0].fN = v->inv.kra_cur.kra[4].fN = N0;
        KRVRB_BerekeningVerbinding(v, nullptr, 0, 0);
        ASSERT_EQ(Blokkerend(v), 0) << N0;
        const float NRd = N0 < 0 ? 465841.1f : 525351.8f;
        for (int i : {1, 2}) EXPECT_NEAR(v->rsn[i].Ntud[0], NRd, 2.0f) << i << " " << N0;
    }
    EXPECT_EQ(v->inv.pg[1].default_klasse, 1) << "SHS 90 x 5: c / t = (90 - 15) / 5 = 15, class 1";
}

// The status service stores the member codes 1 to 5 of a tube joint as 81 to 85 (KRVRB_SetStatus).
TEST_F(BuisEindTest, MemberCodesOfTubeJointsAreShiftedBy80) {
    auto v = Kaal(13);
    for (int32_t deel : {1, 5, 6}) KRVRB_SetStatusBuisVerb(v.get(), 206, deel, 0, 0, 10, 0, 2, 2.5f, 25);
    ASSERT_EQ(v->nstat, 3);
    EXPECT_EQ(v->stat[0].Onderdeel, 81);
    EXPECT_EQ(v->stat[1].Onderdeel, 85);
    EXPECT_EQ(v->stat[2].Onderdeel, 6) << "other codes stay";
}

// A hollow chord is admitted, an I-section chord only as IPE or HE, braces only hollow.
TEST_F(BuisEindTest, AdmissibleChordsAndBraces) {
    EXPECT_EQ(KRVRB_IsProfielToegestaan(13, "K150/150/8HF", 0, 0, 0, 1), 1);
    EXPECT_EQ(KRVRB_IsProfielToegestaan(13, "K150/150/8HF", 0, 0, 0, 5), 1);
    EXPECT_EQ(KRVRB_IsProfielToegestaan(13, "HEA200", 0, 0, 0, 1), 1);
    EXPECT_EQ(KRVRB_IsProfielToegestaan(13, "HEA200", 0, 0, 0, 2), 0);
    EXPECT_EQ(KRVRB_IsProfielToegestaan(13, "K90/90/5HF", 0, 0, 0, 2), 1);
}

// The same braces with e = -30: gap 2 (45 - 63.640) = -37.279, an overlap of 100 x 37.279 /
// (90 / sin 45) = 29.29 % (25 to 50: Table 7.10's first overlap row). Brace 1 overlaps brace 2:
// beff = 10 / (150 / 8) x (355 x 8) / (355 x 5) x 90 = 76.8, be,ov = 10 / (90 / 5) x 90 = 50;
// Ni,Rd = 355 x 5 (76.8 + 50 + 2 x 90 x 29.29 / 50 - 4 x 5) = 376729; the overlapped brace
// Nj,Rd = Ni,Rd (Aj fyj) / (Ai fyi) = 376729 (criterion 72). UC = 300000 / 376729 = 0.79633.
TEST_F(BuisEindTest, KOverlapJointOfSquareSections) {
    auto v = Kaal(13);
    KKnoop(v.get(), -30);
    v->inv.kra_cur.kra[1].fN = -300000;
    v->inv.kra_cur.kra[2].fN = 300000;
    KRVRB_BerekeningBuisVerbinding(v.get());
    ASSERT_EQ(v->ba.iAantalSubKnopen, 1);
    const STR_BUISVERBINDING_WANDSTAVEN& w = v->bw[1];
    EXPECT_EQ(w.eVerbType, 16);
    EXPECT_EQ(w.iStfOverlappend, 1);
    EXPECT_EQ(w.iStfOverlapt, 2);
    EXPECT_NEAR(w.fGap, -37.279f, 1e-3);
    EXPECT_NEAR(w.fOvPerc, 29.289f, 1e-3);
    EXPECT_NEAR(w.fBeffStfOverlappend, 76.8f, 1e-3);
    EXPECT_NEAR(w.fBeffStfOverlapt, 50.0f, 1e-3);
    ASSERT_EQ(v->rsn[1].Aantal, 1);
    EXPECT_NEAR(v->rsn[1].Ntud[0], 376729.0f, 2.0f);
    ASSERT_EQ(v->rsn[2].Aantal, 1);
    EXPECT_NEAR(v->rsn[2].Ntud[0], 376729.0f, 2.0f);
    EXPECT_EQ(v->rsn[2].Ntud_Kriterium[0], 72);
    EXPECT_NEAR(v->ucn[1].UC, 0.79633f, 1e-4);
    EXPECT_EQ(Zoek(v.get(), 342), 0) << "below 60 %";
    // An overlapping brace without force: the other brace as an X joint.
    v->inv.kra_cur.kra[1].fN = 0;
    KRVRB_BerekeningBuisVerbinding(v.get());
    EXPECT_EQ(v->bw[1].eVerbType, 12);
    EXPECT_EQ(v->bw[1].iStaaf[1], 2);
}

// A T joint on an RHS chord 200 x 150 x 8 (chord in tension, so kn = 1) with a brace SHS 132 x 6
// at 90 degrees in tension (so fb = fy0): beta = 132 / 150 = 0.88, eta = 0.88, gamma = 9.375,
// Table 7.11:
// - side wall (beta 1.0): 355 x 8 (2 x 132 + 10 x 8) = 976960;
// - chord face at beta 0.85: 355 x 64 / 0.15 (2 x 0.88 + 4 sqrt 0.15) = 501232;
// - interpolated at 0.88: 501232 + 0.2 (976960 - 501232) = 596378 (criterion 69, governs);
// - brace: beff = 10 / 18.75 x (355 x 8) / (355 x 6) x 132 = 93.867, 355 x 6 (264 - 24 +
//   2 x 93.867) = 911072;
// - punching (0.85 <= 0.88 <= 1 - 1 / 9.375): be,p = 70.4, 355 x 8 / sqrt 3 (264 + 140.8) = 663740.
// UC = 300000 / 596378 = 0.50304.
TEST_F(BuisEindTest, WideBraceOnARectangularChord) {
    auto v = BredeStaaf(11, 90);
    ASSERT_EQ(Blokkerend(v.get()), 0) << v->stat[Blokkerend(v.get()) - 1].Melding;
    EXPECT_NEAR(v->ba.fBeta, 0.88f, 1e-6);
    const STR_RES_NORMAALKRACHT& r = v->rsn[1];
    ASSERT_EQ(r.Aantal, 4);
    EXPECT_NEAR(r.Ntud[0], 976960.0f, 2.0f);
    EXPECT_NEAR(r.Ntud[1], 596378.0f, 2.0f);
    EXPECT_EQ(r.Ntud_Kriterium[1], 69);
    EXPECT_NEAR(r.Ntud[2], 911072.0f, 2.0f);
    EXPECT_NEAR(r.Ntud[3], 663740.0f, 2.0f);
    EXPECT_EQ(r.Maatgevende, 2);
    EXPECT_NEAR(v->ucn[1].UC, 0.50304f, 1e-4);
    // At beta 0.85 only the chord face (the switch lies at 0.8501).
    Buis(v.get(), 1, 127.5f, 127.5f, 6);
    v->rsn[1] = {};
    KRVRB_BerekeningBuisVerbinding(v.get());
    EXPECT_EQ(v->rsn[1].Aantal, 1);
    // The same brace in compression: fb = chi fy0 (Table 7.11) with lambda = 3.46 (h0 / t0 - 2)
    // sqrt(1 / sin 90) / (pi sqrt(E / fy0)) = 3.46 x 23 / (pi x 24.3218) = 1.04150, curve c (a cold-
    // formed hollow section, alpha 0.49): phi = 0.5 (1 + 0.49 x 0.84150 + 1.04150^2) = 1.24853,
    // chi = 1 / (phi + sqrt(phi^2 - lambda^2)) = 0.51624, fb = 183.266; side wall 183.266 x 8 (264 +
    // 80) = 504348, interpolated 501232 + 0.2 (504348 - 501232) = 501856 (governs).
    v = BredeStaaf(11, 90, -300000);
    ASSERT_EQ(v->rsn[1].Aantal, 4);
    EXPECT_NEAR(v->bw[1].fFkd, 183.266f, 0.01f);
    EXPECT_NEAR(v->rsn[1].Ntud[0], 504348.0f, 3.0f);
    EXPECT_NEAR(v->rsn[1].Ntud[1], 501856.0f, 3.0f);
}

// The same chord and brace as an X joint at 45 degrees: cos 45 = 0.7071 > h1 / h0 = 0.66, so the
// chord shear of Table 7.11 takes the side wall's place when it is smaller:
// - side wall: 355 x 8 / sin 45 (2 x 132 / sin 45 + 10 x 8) = 1820829;
// - chord shear: Av = (2 x 200 + 1 x 150) 8 = 4400 (alpha 1 without a gap),
//   355 x 4400 / (sqrt 3 sin 45) = 1275368, the smaller;
// - chord face at 0.85: 355 x 64 / (0.15 sin 45) (2 x 0.88 / sin 45 + 4 sqrt 0.15) = 865010, the
//   interpolation at 0.88 with the side wall: 865010 + 0.2 (1820829 - 865010) = 1056173;
// - brace failure 911072 (as at 90 degrees, governs); punching 355 x 8 / (sqrt 3 sin 45)
//   (2 x 132 / sin 45 + 2 x 70.4) = 1192242. UC = 300000 / 911072 = 0.32928.
TEST_F(BuisEindTest, WideBraceOfAnXJointTakesTheChordShear) {
    auto v = BredeStaaf(12, 45);
    ASSERT_EQ(Blokkerend(v.get()), 0) << v->stat[Blokkerend(v.get()) - 1].Melding;
    const STR_RES_NORMAALKRACHT& r = v->rsn[1];
    ASSERT_EQ(r.Aantal, 4);
    EXPECT_NEAR(r.Ntud[0], 1275368.0f, 3.0f);
    EXPECT_EQ(r.Ntud_Kriterium[0], 63) << "chord shear";
    EXPECT_NEAR(r.Ntud[1], 1056173.0f, 3.0f);
    EXPECT_NEAR(r.Ntud[2], 911072.0f, 2.0f);
    EXPECT_NEAR(r.Ntud[3], 1192242.0f, 3.0f);
    EXPECT_EQ(r.Maatgevende, 3);
    EXPECT_NEAR(v->ucn[1].UC, 0.32928f, 1e-4);
}

// The sub-nodes of a KT joint by the pattern of the brace forces (+ tension, - compression,
// 0 unloaded), braces 1 and 2 at 135 and 45 degrees, brace 3 at 90 in the middle, all with
// positive gaps to brace 3.
TEST_F(BuisEindTest, KTJointSubNodes) {
    struct Geval {
        float N1, N2, N3;
        int aantal;
        int32_t soort[3];
        int a[3], b[3];
    };
    const Geval gevallen[] = {
        {-1e5f, -1e5f, 1e5f, 2, {15, 15, 0}, {1, 2, 0}, {3, 3, 0}},
        {1e5f, 1e5f, -1e5f, 2, {15, 15, 0}, {3, 3, 0}, {1, 2, 0}},
        {-1e5f, 1e5f, 1e5f, 3, {15, 12, 12}, {1, 2, 3}, {3, 0, 0}},
        {-1e5f, 1e5f, 0, 1, {15, 0, 0}, {1, 0, 0}, {2, 0, 0}},
        {1e5f, 1e5f, 1e5f, 3, {12, 12, 12}, {1, 2, 3}, {0, 0, 0}},
        {0, 0, -1e5f, 1, {12, 0, 0}, {3, 0, 0}, {0, 0, 0}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.N1 << " " << g.N2 << " " << g.N3);
        auto v = Kaal(14);
        KKnoop(v.get(), 60);
        Buis(v.get(), 3, 90, 90, 5);
        v->inv.pa[3].Hoek = 90;
        v->inv.pa[3].Exc = 60;
        v->inv.kra_cur.kra[1].fN = g.N1;
        v->inv.kra_cur.kra[2].fN = g.N2;
        v->inv.kra_cur.kra[3].fN = g.N3;
        KRVRB_InitBuisVerbinding(v.get());
        ASSERT_EQ(v->ba.iAantalSubKnopen, g.aantal);
        for (int k = 1; k <= g.aantal; ++k) {
            EXPECT_EQ(v->bw[k].eVerbType, g.soort[k - 1]) << k;
            EXPECT_EQ(v->bw[k].iStaaf[1], g.a[k - 1]) << k;
            if (g.soort[k - 1] == 15) {
                EXPECT_EQ(v->bw[k].iStaaf[2], g.b[k - 1]) << k;
            }
        }
    }
}

// A KT joint of circular sections whose diagonal's force joins brace 3's (+ - -, - + +: brace 2;
// - + -, + - +: brace 1): EN 1993-1-8 Table 7.6 holds that diagonal's chord face in its K rule with
// d_m = (d1 + d2 + d3) / 3 (gap 24.3, kg 1.976, N1,Rd 667.5 kN, kp 1 with the chord unloaded):
// (200 sin 45 + 60) / (667.5 sin 45) = 0.427, on that diagonal; the other diagonal, N2 sin 45 <=
// N1,Rd sin 45, shows 200 / 667.5 = 0.2996. No clause asks the joined diagonal as an X joint on top
// (its X chord face 428.9 kN would give 200 / 428.9 = 0.466): it keeps the punching shear of
// Table 7.2 besides, 355 / sqrt 3 x 10 x pi x 114.3 (1 + sin 45) / (2 sin^2 45) = 1256.39 kN,
// 200 / 1256.39 = 0.1592.
TEST_F(BuisEindTest, KTJointDiagonalInTheThreeBraceRule) {
    const struct {
        float N1, N2, N3;
        int diagonaal;
    } gevallen[] = {
        {200000, -200000, -60000, 2},
        {-200000, 200000, 60000, 2},
        {-200000, 200000, -60000, 1},
        {200000, -200000, 60000, 1},
    };
    // The Table 7.6 entry of brace i: its resistance and whether it is the governing one.
    auto regel76 = [](const STR_RES_NORMAALKRACHT& r) -> const float* {
        for (int j = 0; j < r.Aantal; ++j)
            if (r.Ntud_Kriterium[j] == 73) return &r.Ntud[j];
        return nullptr;
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.N1 << " " << g.N2 << " " << g.N3);
        auto v = RondeKT(g.N1, g.N2, g.N3);
        ASSERT_EQ(Blokkerend(v.get()), 0) << v->stat[Blokkerend(v.get()) - 1].Melding;
        EXPECT_EQ(KRVRB_BuisVerb_KT_StaafInKRegel(v.get()), g.diagonaal);
        EXPECT_NEAR(v->bw[1].fGap, 24.3f, 0.05f);
        const int ander = 3 - g.diagonaal;
        for (int i : {g.diagonaal, ander}) {
            const float* N1 = regel76(v->rsn[i]);
            ASSERT_NE(N1, nullptr) << i;
            EXPECT_NEAR(*N1, 667.5e3f, 0.1e3f) << i;
        }
        EXPECT_NEAR(v->ucn[g.diagonaal].UC, 0.427f, 5e-4);
        // With brace 3 in compression the other diagonal is in tension and governs in its K sub-node
        // with brace 3: (sin 90 / sin 135) N_3,Rd = 416.7 / 0.7071 = 589.3 kN of Table 7.2, 200 /
        // 589.3 = 0.3394; with brace 3 in tension that diagonal is the compressed one and the rule
        // of Table 7.6 governs it, 200 / 667.5 = 0.2996.
        EXPECT_NEAR(v->ucn[ander].UC, g.N3 < 0 ? 0.3394f : 0.2996f, 5e-4);
        EXPECT_NEAR(KRVRB_BuisVerb_KT_Kracht(v.get(), g.diagonaal), 200e3f + 60e3f / std::sin(0.785398f), 1.0f);
        // Brace 3 shares the sense of the joined diagonal: the rule is not shown twice.
        EXPECT_EQ(regel76(v->rsn[3]), nullptr);
        const STR_RES_NORMAALKRACHT& d = v->rsn[g.diagonaal];
        bool pons = false;
        for (int j = 0; j < d.Aantal; ++j) {
            // No X chord face (formula 44612) of the diagonal.
            EXPECT_NE(d.Formule[j], 44612) << j;
            pons = pons || std::fabs(d.Ntud[j] - 1256.39e3f) < 0.1e3f;
        }
        EXPECT_TRUE(pons);
        if (g.diagonaal == 2) {
            EXPECT_EQ(d.Aantal, 2);
        }
    }
    // Forces + + -: two K sub-nodes with brace 3, no diagonal in the rule. The diagonals read as
    // the like-signed pair: 2 x 150 sin 45 / (667.5 sin 45) = 0.449 on each and on brace 3 alone
    // (212.1 sin 90 / (667.5 sin 45) = 0.449); brace 3's K sub-nodes govern it: Table 7.2 K rule
    // 1.976 x 355 x 10^2 x (1.8 + 10.2 x 88.9 / 219.1) / sin 90 = 416.6 kN, 212.1 / 416.6 = 0.509.
    auto v = RondeKT(150000, 150000, -212132);
    EXPECT_EQ(KRVRB_BuisVerb_KT_StaafInKRegel(v.get()), 0);
    for (int i : {1, 2, 3}) {
        const float* N1 = regel76(v->rsn[i]);
        ASSERT_NE(N1, nullptr) << i;
        EXPECT_NEAR(KRVRB_BuisVerb_KT_Kracht(v.get(), i) / *N1, 0.449f, 1e-3) << i;
    }
    EXPECT_NEAR(v->ucn[1].UC, 0.449f, 1e-3);
    EXPECT_NEAR(v->ucn[3].UC, 0.509f, 1e-3);
}

// A CHS X joint with a brace moment: chord CHS 168.3 x 8 (N -150 kN at both ends), braces CHS
// 88.9 x 5 at 90 degrees with N -60 kN and the in-plane moment My 5 kNm, S235, gamma_M5 1.0.
// EN 1993-1-8 Table 7.2: N1,Rd 129.2 kN; Table 7.5: M_ip,1,Rd = min(chord face 10.50, punching
// fy0 t0 d1^2 / sqrt 3 (1 + 3 sin) / (4 sin^2) 8.58) = 8.58 kNm; (7.3): 60 / 129.2 + (5 / 8.58)^2
// = 0.465 + 0.340 = 0.804, the brace's unity check.
TEST_F(BuisEindTest, XJointWithABraceMoment) {
    auto v = Kaal(12);
    Ronde(v.get(), 0, 168.3f, 8);
    Ronde(v.get(), 1, 88.9f, 5);
    for (int i : {0, 1}) {
        v->inv.mg[i].fyd_kwaliteit = 235;
        v->inv.pa[i].fyd = 235;
    }
    std::strcpy(v->inv.pa[4].Profiel, v->inv.pa[0].Profiel);
    v->inv.pa[4].Keuze = 1;
    v->inv.pa[4].fyd = 235;
    v->inv.pa[1].Hoek = 90;
    v->inv.kra_cur.kra[0].fN = v->inv.kra_cur.kra[4].fN = -150000;
    v->inv.kra_cur.kra[1].fN = -60000;
    v->inv.kra_cur.kra[1].fM[0] = 5e6f;
    KRVRB_BerekeningBuisVerbinding(v.get());
    ASSERT_EQ(Blokkerend(v.get()), 0) << v->stat[Blokkerend(v.get()) - 1].Melding;
    const BuisMomentToets m = KRVRB_BuisVerb_MomentToets(v.get());
    ASSERT_TRUE(m.getoetst);
    EXPECT_NEAR(m.MipVlak, 10.50e6f, 0.005e6f);
    EXPECT_NEAR(m.MipPons, 8.58e6f, 0.005e6f);
    EXPECT_NEAR(m.MipRd, 8.58e6f, 0.005e6f);
    EXPECT_NEAR(m.ucN, 0.465f, 5e-4);
    EXPECT_NEAR(m.ucMip, 0.340f, 5e-4);
    EXPECT_FLOAT_EQ(m.ucMop, 0.0f);
    EXPECT_NEAR(v->ucn[1].UC, 0.804f, 5e-4);
    // Without the moment the joint is its axial check alone.
    v->inv.kra_cur.kra[1].fM[0] = 0;
    KRVRB_BerekeningBuisVerbinding(v.get());
    EXPECT_FALSE(KRVRB_BuisVerb_MomentToets(v.get()).getoetst);
    EXPECT_NEAR(v->ucn[1].UC, 0.465f, 5e-4);
}

// A T joint on an I-section chord HE 200 A (h 190, b 200, tw 6.5, tf 10, r 18; S355) with an SHS
// 100 x 5 brace at 90 degrees, Table 7.21:
// - chord web yielding: bw = min(100 / 1 + 5 (10 + 18), 2 x 5 + 10 (10 + 18)) = 240,
//   355 x 6.5 x 240 = 553800;
// - brace failure: peff = min(6.5 + 2 x 18 + 7 x 10 x 355 / 355, 100 + 100 - 2 x 5) = 112.5,
//   2 x 355 x 5 x 112.5 = 399375 (governs); UC = 200000 / 399375 = 0.50078.
TEST_F(BuisEindTest, TJointOnAnISectionChord) {
    auto v = Kaal(11);
    HEA200(v.get());
    Buis(v.get(), 1, 100, 100, 5);
    v->inv.pa[1].Hoek = 90;
    v->inv.kra_cur.kra[1].fN = -200000;
    KRVRB_BerekeningBuisVerbinding(v.get());
    ASSERT_EQ(Blokkerend(v.get()), 0) << v->stat[Blokkerend(v.get()) - 1].Melding;
    EXPECT_NEAR(v->bw[1].fBmStaaf[0], 240.0f, 1e-3);
    EXPECT_NEAR(v->bw[1].fBeffStaaf[0], 112.5f, 1e-3);
    const STR_RES_NORMAALKRACHT& r = v->rsn[1];
    ASSERT_EQ(r.Aantal, 2);
    EXPECT_NEAR(r.Ntud[0], 553800.0f, 1.0f);
    EXPECT_NEAR(r.Ntud[1], 399375.0f, 1.0f);
    EXPECT_NEAR(v->ucn[1].UC, 0.50078f, 1e-4);
}

// A K overlap joint of circular sections: chord CHS 168.3 x 8, braces CHS 88.9 x 5 at 135 and 45
// degrees with e = -40, S355. Gap 2 ((84.15 - 40) / tan 45 - 44.45 / sin 45) = -37.424, overlap
// 100 x 37.424 / (88.9 / sin 45) = 29.77 %. Table 7.2 with the overlap as a negative gap:
// gamma = 168.3 / 16 = 10.519, kg = gamma^0.2 (1 + 0.024 gamma^1.2 / (1 + exp(0.5 (-37.424) / 8
// - 1.33))) = 2.23200; the chord without force and the braces' components make np < 0, kp = 1;
// N1,Rd = 2.232 x 355 x 8^2 / sin 45 (1.8 + 10.2 x 88.9 / 168.3) = 515487 for brace 1 (case 1)
// and, with the same sines, for brace 2 (case 2). UC = 300000 / 515487 = 0.58197.
TEST_F(BuisEindTest, KOverlapJointOfCircularSections) {
    auto v = Kaal(13);
    KKnoop(v.get(), -40);
    for (int i = 0; i < 3; ++i) {
        STR_PROFIEL_GEG& p = v->inv.pg[i];
        const float d = i == 0 ? 168.3f : 88.9f, t = i == 0 ? 8.0f : 5.0f;
        p.type = 11;
        p.h = p.b = d;
        p.tw = p.tf = t;
        p.a = float(std::numbers::pi) / 4 * (d * d - (d - 2 * t) * (d - 2 * t));
        v->inv.pg4[i] = p;
    }
    v->inv.kra_cur.kra[1].fN = -300000;
    v->inv.kra_cur.kra[2].fN = 300000;
    KRVRB_BerekeningBuisVerbinding(v.get());
    ASSERT_EQ(Blokkerend(v.get()), 0) << v->stat[Blokkerend(v.get()) - 1].Melding;
    EXPECT_EQ(v->bw[1].eVerbType, 16);
    EXPECT_NEAR(v->bw[1].fOvPerc, 29.767f, 1e-3);
    for (int i : {1, 2}) {
        ASSERT_EQ(v->rsn[i].Aantal, 1) << i;
        EXPECT_NEAR(v->rsn[i].Ntud[0], 515487.0f, 3.0f) << i;
        EXPECT_NEAR(v->ucn[i].UC, 0.58197f, 1e-4) << i;
    }
}

// A KT joint of square sections: the chord SHS 150 x 8 and braces 1 and 2 (SHS 90 x 5) at 150 and
// 30 degrees, brace 3 (SHS 90 x 5) at 90 degrees between them, e = 37.5 = 0.25 h0 (the limit of
// EN 1993-1-8 5.1.5(5)): gaps to brace 3 (75 + 37.5) / tan 30 - 45 / sin 30 - 45 = 59.86 (within
// 0.5 (1 - 0.6) 150 = 30 .. 90). Forces -250, -250, +250 kN: two K gap sub-nodes (1, 3) and (2, 3).
// Table 7.10: 8.9 sqrt(9.375) 355 x 64 (90 + 90) / 300 = 371480.4, divided by sin 30 for braces 1
// and 2 (742960.8), by sin 90 for brace 3 (371480.4, from both sub-nodes). Table 7.15: N1,Rd =
// 8.9 sqrt(9.375) 355 x 64 / sin 30 (3 x 90 + 3 x 90) / 900 = 742960.8; the braces of one sense
// each show their side: compression braces 1 and 2, 2 x 250000 sin 30 / (742960.8 sin 30) =
// 0.67299, tension brace 3 alone in its sense, 250000 sin 90 / (742960.8 sin 30) = 0.67299.
TEST_F(BuisEindTest, KTJointOfSquareSections) {
    auto v = VierkanteKT(-250000, -250000, 250000);
    ASSERT_EQ(Blokkerend(v.get()), 0) << v->stat[Blokkerend(v.get()) - 1].Melding;
    ASSERT_EQ(v->ba.iAantalSubKnopen, 2);
    EXPECT_NEAR(v->bw[1].fGap, 59.86f, 0.01f);
    for (int i : {1, 2, 3}) {
        const STR_RES_NORMAALKRACHT& r = v->rsn[i];
        ASSERT_GE(r.Aantal, 2) << i;
        EXPECT_EQ(r.Ntud_Kriterium[r.Aantal - 1], 73) << i;
        EXPECT_NEAR(r.Ntud[r.Aantal - 1], 742960.8f, 3.0f) << i;
        EXPECT_NEAR(v->ucn[i].UC, 0.67299f, 1e-4) << i;
    }
    EXPECT_NEAR(v->rsn[1].Ntud[0], 742960.8f, 3.0f);
    for (int j = 0; j < 2; ++j) EXPECT_NEAR(v->rsn[3].Ntud[j], 371480.4f, 2.0f) << j;
}

// The joint with forces +150, -150, -50 kN: diagonal 2 joins brace 3 (sub-nodes K(3, 1), X of 2,
// X of 3). Table 7.15 holds diagonal 2's chord face, (150000 sin 30 + 50000) / (742960.8 sin 30) =
// 0.33649; no X joint of it on top (on a square chord Table 7.10 leaves it no other check).
// Diagonal 1 shows N2 sin 30 / (N1,Rd sin 30) = 150000 / 742960.8 = 0.20190.
TEST_F(BuisEindTest, KTJointOfSquareSectionsWithAJoinedDiagonal) {
    auto v = VierkanteKT(150000, -150000, -50000);
    ASSERT_EQ(Blokkerend(v.get()), 0) << v->stat[Blokkerend(v.get()) - 1].Melding;
    EXPECT_EQ(KRVRB_BuisVerb_KT_StaafInKRegel(v.get()), 2);
    const STR_RES_NORMAALKRACHT& d = v->rsn[2];
    ASSERT_EQ(d.Aantal, 1);
    EXPECT_EQ(d.Ntud_Kriterium[0], 73);
    EXPECT_NEAR(d.Ntud[0], 742960.8f, 3.0f);
    EXPECT_NEAR(v->ucn[2].UC, 0.33649f, 1e-4);
    EXPECT_NEAR(v->ucn[1].UC, 0.20190f, 1e-4);
}

// The same joint with e = 64 (gap 30.36 for the 45 degree braces) lies beyond 0.25 h0 = 37.5: the
// chord's moment is no longer negligible (5.1.5(5)), the joint is not checked (message 238 blocks),
// as on a circular chord.
TEST_F(BuisEindTest, RectangularJointBeyondItsEccentricityIsNotChecked) {
    auto v = Kaal(14);
    KKnoop(v.get(), 64);
    Buis(v.get(), 3, 90, 90, 5);
    v->inv.pa[3].Hoek = 90;
    v->inv.pa[3].Exc = 64;
    v->inv.kra_cur.kra[1].fN = v->inv.kra_cur.kra[2].fN = -250000;
    v->inv.kra_cur.kra[3].fN = 250000;
    KRVRB_BerekeningBuisVerbinding(v.get());
    const int b = Blokkerend(v.get());
    ASSERT_GT(b, 0);
    EXPECT_EQ(v->stat[b - 1].Melding, 238);
    EXPECT_NEAR(v->stat[b - 1].Max, 37.5f, 1e-3);
}

// A K gap joint of square sections whose gap is below 0.5 (1 - beta) b0 (EN 1993-1-8 Table 7.8):
// e = 0 gives 2 (75 - 45 / sin 45) = 22.72 < 0.5 (1 - 0.6) 150 = 30 (and >= t1 + t2 = 10); outside
// the range its resistances do not hold: message 241 blocks, the joint is not checked.
TEST_F(BuisEindTest, RectangularKGapJointBelowItsGapIsNotChecked) {
    auto v = Kaal(13);
    KKnoop(v.get(), 0);
    v->inv.kra_cur.kra[1].fN = -200000;
    v->inv.kra_cur.kra[2].fN = 200000;
    KRVRB_BerekeningBuisVerbinding(v.get());
    const int b = Blokkerend(v.get());
    ASSERT_GT(b, 0);
    EXPECT_EQ(v->stat[b - 1].Melding, 241);
    EXPECT_NEAR(v->stat[b - 1].Waarde, 22.72f, 0.01f);
    EXPECT_NEAR(v->stat[b - 1].Min, 30.0f, 1e-3);
}

// A K gap joint on the HE 200 A chord with SHS 90 x 5 braces at 135 and 45 degrees, e = 0, S355,
// Table 7.21: gap 2 (95 - 45 / sin 45) = 62.72; alpha = (1 + 4 62.72^2 / (3 x 10^2))^-0.5 =
// 0.13678, Av = 5383 - (2 - 0.13678) 200 x 10 + (6.5 + 2 x 18) 10 = 2081.56;
// - web stability: bw = min(90 / sin 45 + 5 (10 + 18), 2 x 5 + 10 (10 + 18)) = 267.28,
//   355 x 6.5 x 267.28 / sin 45 = 872212;
// - chord shear of a brace: 355 x 2081.56 / (sqrt 3 sin 45) = 603352 (governs);
// - brace failure is not needed (g / tf 6.27 <= 20 - 28 x 0.45, beta 0.45 <= 1 - 0.03 x 10, equal
//   widths);
// - the chord in the gap, V = 200000 sin 45 = 141421 against Vpl = 355 x 2081.56 / sqrt 3 =
//   426635: (5383 - 2081.56) 355 + 2081.56 x 355 sqrt(1 - 0.33148^2) = 1869186.
// UC = 200000 / 603352 = 0.33148.
TEST_F(BuisEindTest, KGapJointOnAnISectionChord) {
    auto v = Kaal(13);
    KKnoop(v.get(), 0);
    HEA200(v.get());
    v->inv.kra_cur.kra[1].fN = -200000;
    v->inv.kra_cur.kra[2].fN = 200000;
    KRVRB_BerekeningBuisVerbinding(v.get());
    ASSERT_EQ(Blokkerend(v.get()), 0) << v->stat[Blokkerend(v.get()) - 1].Melding;
    const STR_BUISVERBINDING_WANDSTAVEN& w = v->bw[1];
    EXPECT_EQ(w.eVerbType, 15);
    EXPECT_NEAR(w.fGap, 62.7208f, 1e-3);
    EXPECT_NEAR(w.fAv, 2081.56f, 0.01f);
    EXPECT_EQ(w.iControleerBeff, 0);
    for (int i : {1, 2}) {
        const STR_RES_NORMAALKRACHT& r = v->rsn[i];
        ASSERT_EQ(r.Aantal, 2) << i;
        EXPECT_NEAR(r.Ntud[0], 872212.0f, 3.0f) << i;
        EXPECT_NEAR(r.Ntud[1], 603352.0f, 3.0f) << i;
        EXPECT_NEAR(v->ucn[i].UC, 0.33148f, 1e-4) << i;
    }
    EXPECT_NEAR(v->rsn[0].Ntud[0], 1869186.0f, 5.0f);
}

// The overlap percentage stays within 0 to 100; a gap of 0 gives 0 %.
TEST_F(BuisEindTest, OverlapPercentageIsClamped) {
    auto v = Kaal(13);
    KKnoop(v.get(), 0);
    v->bw[1].iStfOverlappend = 1;
    for (auto [gap, pct] : {std::pair{0.0f, 0.0f}, std::pair{-63.6396f, 50.0f}, std::pair{-500.0f, 100.0f},
                            std::pair{10.0f, 0.0f}}) {
        v->bw[1].fGap = gap;
        EXPECT_NEAR(KRVRB_BuisVerb_Bep_Overlap(v.get(), 1), pct, 1e-3) << gap;
    }
}

}  // namespace
}  // namespace vrbtest
