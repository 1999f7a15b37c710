// The lattice-joint calculation of hollow sections: a K gap joint of square sections computed
// through the joint (EN 1993-1-8 Tables 7.10 and 7.12 by hand), the Table 7.8 range check that
// refuses a joint, and the capacity list.
#include <cmath>

#include "plat_krlib.h"
#include "vrb_test.h"
#include "vrbbuis_modi.h"
#include "vrbbuisverbinding.h"
#include "vrbstatus.h"
#include "vrbstruct.h"

namespace {

class BuisVerbTest : public vrbtest::VrbTest {
protected:
    void SetUp() override {
        vrbtest::VrbTest::SetUp();
        KRLIB_SetNormStaal(2);
    }
    void TearDown() override {
        KRLIB_SetNormStaal(2);
        vrbtest::VrbTest::TearDown();
    }

    static void Buis(STR_VERBINDING* v, int i, float h, float b, float t) {
        STR_PROFIEL_GEG& p = v->inv.pg[i];
        p.geladen = 1;
        p.type = 12;
        p.h = h;
        p.b = b;
        p.tw = p.tf = t;
        p.a = h * b - (h - 2 * t) * (b - 2 * t);
        p.default_klasse = 1;
        v->inv.mg[i].Gamma_M0 = 1.0f;
        v->inv.mg[i].fyd_kwaliteit = 355;
    }

    // Chord SHS 150 x t0 (both ends), braces SHS 90 x 5 at 45 and 135 degrees with e = 10, S355;
    // brace 1 compressed, brace 2 in tension, 300 kN each.
    static std::unique_ptr<STR_VERBINDING> KKnoop(float t0 = 8) {
        auto v = Kaal(13);
        Buis(v.get(), 0, 150, 150, t0);
        Buis(v.get(), 1, 90, 90, 5);
        Buis(v.get(), 2, 90, 90, 5);
        for (int i : {0, 1, 2, 4}) {
            v->inv.pa[i].Keuze = 1;
            v->inv.pa[i].fyd = 355;
        }
        v->inv.pa[1].Hoek = 45;
        v->inv.pa[2].Hoek = 135;
        v->inv.pa[1].Exc = v->inv.pa[2].Exc = 10;
        v->inv.kra_cur.kra[1].fN = -300000;
        v->inv.kra_cur.kra[2].fN = 300000;
        return v;
    }

    static int16_t Zoek(const STR_VERBINDING* v, int32_t melding) {
        int16_t pos = 0;
        KRVRB_ZoekStatus(v, 1, melding, -1, -1, -1, -1, -1, -1, -1, -1, &pos);
        return pos;
    }
};

TEST_F(BuisVerbTest, KGapJointOfSquareSectionsThroughTheCalculation) {
    auto v = KKnoop();
    KRVRB_BerekeningBuisVerbinding(v.get());
    // Gap (75 + 10) / tan 45 - 45 / sin 45, twice: 2 (85 - 63.6396) = 42.72 >= t1 + t2 and within
    // Table 7.8's 0.5 (1 - beta) b0 .. 1.5 (1 - beta) b0 = 30 .. 90 (beta = 360 / 600 = 0.6).
    EXPECT_EQ(v->ba.iAantalSubKnopen, 1);
    EXPECT_EQ(v->bw[1].eVerbType, 15);
    EXPECT_EQ(v->bw[1].iStaaf[1], 1) << "the compressed brace first";
    EXPECT_EQ(v->bw[1].iStaaf[2], 2);
    EXPECT_NEAR(v->bw[1].fGap, 42.7208f, 1e-3);
    EXPECT_EQ(v->bw[1].eTabelVierkant, 1) << "all square and within Table 7.9";
    EXPECT_EQ(Zoek(v.get(), 241), 0);
    // Table 7.10 chord face, n = 0 so kn = 1: 8.9 sqrt(9.375) 355 64 / sin 45 (90 + 90) / 300
    // = 525351.8 for each brace (sin 135 = sin 45); the only failure mode of the square tables.
    for (int i : {1, 2}) {
        ASSERT_EQ(v->rsn[i].Aantal, 1) << i;
        EXPECT_NEAR(v->rsn[i].Ntud[0], 525351.8f, 2.0f) << i;
        EXPECT_EQ(v->rsn[i].Maatgevende, 1);
        // UC = 300000 / 525351.8 = 0.57105.
        EXPECT_NEAR(v->ucn[i].UC, 0.57105f, 1e-4) << i;
    }
    // Full-strength fillet weld of a 5 mm S355 brace on an S355 chord (EN 1993-1-8 4.5.3 with
    // 7.1.1(4), fu 490 of EN 1993-1-1 Table 3.1, beta_w 0.9, gamma_M2 1.25, gamma_M0 1.0):
    // a = sqrt 2 (355 0.9 1.25) / (490 1.0) 5 = 1.41421 0.81505 5 = 5.763.
    EXPECT_NEAR(v->inv.pa[1].MinKeeldikte, 5.763f, 0.002f);
    // Chord ends in tension (N = 0): A fy / gamma_M0 = (150^2 - 134^2) 355 = 4544 355 = 1613120.
    for (int i : {0, 4}) {
        ASSERT_EQ(v->rsn[i].Aantal, 1) << i;
        EXPECT_NEAR(v->rsn[i].Ntud[0], 1613120.0f, 1.0f) << i;
        EXPECT_EQ(v->rsn[i].Ntud_Kriterium[0], 74) << "the chord's section, not its face";
        EXPECT_FLOAT_EQ(v->ucn[i].UC, 0);
    }
}

TEST_F(BuisVerbTest, NotAllSquareUsesTheRectangularTables) {
    auto v = KKnoop();
    v->inv.pg[2].h = 90.2f;  // brace 2 no longer square: Table 7.12
    KRVRB_BerekeningBuisVerbinding(v.get());
    ASSERT_EQ(v->rsn[1].Aantal, 4);
    EXPECT_EQ(v->rsn[0].Aantal, 2) << "chord shear in the gap and the section";
    // Chord face, Table 7.12: 8.9 sqrt(9.375) 355 64 / sin 45 (90 + 90 + 90 + 90.2) / 600 = 525643.7.
    EXPECT_NEAR(v->rsn[1].Ntud[0], 525643.7f, 2.0f);
    // Brace failure: beff = 10 / 18.75 (355 8) / (355 5) 90 = 76.8;
    // 355 5 (2 90 - 4 5 + 90 + 76.8) = 580070.
    EXPECT_NEAR(v->rsn[1].Ntud[2], 580070.0f, 1.0f);
    EXPECT_EQ(v->rsn[1].Maatgevende, 1);
    // UC = 300000 / 525643.7 = 0.57073.
    EXPECT_NEAR(v->ucn[1].UC, 0.57073f, 1e-4);
}

TEST_F(BuisVerbTest, Table78RefusesASlenderChord) {
    auto v = KKnoop(4);
    v->inv.pa[4].fyd = 235;  // the calculation works with the chord's own, then gives this back
    KRVRB_BerekeningBuisVerbinding(v.get());
    // b0 / t0 = 150 / 4 = 37.5 > 35 (Table 7.8, K gap joint): message 212, blocking.
    const int16_t pos = Zoek(v.get(), 212);
    ASSERT_GT(pos, 0);
    const STR_VRB_STATUS& s = v->stat[pos - 1];
    EXPECT_EQ(s.Prioriteit, 10);
    EXPECT_EQ(s.Formule, 44357);
    EXPECT_NEAR(s.Waarde, 37.5f, 0.01f);
    EXPECT_NEAR(s.Max, 35.0f, 0.01f);
    EXPECT_GT(Zoek(v.get(), 213), 0) << "h0 / t0 = 37.5 too";
    EXPECT_EQ(v->rsn[1].Aantal, 0) << "no resistances after a blocking message";
    EXPECT_FLOAT_EQ(v->ucn[1].UC, 0);
    EXPECT_FLOAT_EQ(v->inv.pa[4].fyd, 235) << "the input yield strength is given back";
}

TEST_F(BuisVerbTest, CapacityListHoldsFourAndFindsTheSmallest) {
    auto v = Kaal(13);
    EXPECT_FLOAT_EQ(KRVRB_BuisVerb_ZoekCap(v.get(), 1, 0), 1e15f) << "empty list";
    const float cap[5] = {40, 30, 50, 35, 10};
    for (int j = 0; j < 5; ++j) KRVRB_BuisVerb_Add_NiudCap(v.get(), 1, cap[j], 60 + j, 1000 + j);
    EXPECT_EQ(v->rsn[1].Aantal, 4);
    EXPECT_FLOAT_EQ(KRVRB_BuisVerb_ZoekCap(v.get(), 1, 0), 30) << "the fifth (10) is dropped";
    EXPECT_FLOAT_EQ(KRVRB_BuisVerb_ZoekCap(v.get(), 1, 62), 50);
    EXPECT_FLOAT_EQ(KRVRB_BuisVerb_ZoekCap(v.get(), 1, 99), 0);
    KRVRB_BuisVerb_Add_NiudCap(v.get(), 5, 1, 1, 1);  // no such member: ignored
}

TEST_F(BuisVerbTest, LimitsByCodeVariant) {
    struct Geval {
        int norm;
        float minHoek, tmin, tmax, gap45;
        int32_t klasse;
    };
    // Clause 7.1: 30 degrees, 2.5 .. 25 mm, gap t1 + t2, class 2; the older code has no tube rules.
    for (const Geval& g : {Geval{2, 30, 2.5f, 25, 9, 2}, Geval{4, 30, 2.5f, 25, 9, 2}, Geval{1, 0, 999, 0, 0, 3}}) {
        KRLIB_SetNormStaal(g.norm);
        EXPECT_FLOAT_EQ(KRVRB_BuisVerb_Bep_MinHoek(), g.minHoek) << g.norm;
        EXPECT_FLOAT_EQ(KRVRB_BuisVerb_Bep_tmin(), g.tmin) << g.norm;
        EXPECT_FLOAT_EQ(KRVRB_BuisVerb_Bep_tmax(), g.tmax) << g.norm;
        EXPECT_FLOAT_EQ(KRVRB_BuisVerb_Bep_MinGap(4, 5), g.gap45) << g.norm;
        EXPECT_EQ(KRVRB_BuisVerb_Bep_MaxDrsnKlasse(), g.klasse) << g.norm;
    }
    KRLIB_SetNormStaal(1);
    EXPECT_FLOAT_EQ(KRVRB_BepGammaModelBuisverbinding(), 1.0f);
    KRLIB_SetNormStaal(2);
    EXPECT_FLOAT_EQ(KRVRB_BepGammaModelBuisverbinding(), 1.0f) << "Dutch annex gamma_M5";
    EXPECT_EQ(KRVRB_BuisVerb_MeldingKlasse(1), 203);
    EXPECT_EQ(KRVRB_BuisVerb_MeldingKlasse(2), 205);
    EXPECT_EQ(KRVRB_BuisVerb_MeldingKlasse(5), 0);
}

TEST_F(BuisVerbTest, ThreeBraceJointNeverWritesAFifthCapacity) {
    auto v = Kaal(14);
    Buis(v.get(), 0, 150, 150, 8);
    const float hoek[4] = {0, 45, 135, 90};
    const float N[4] = {0, -300000, 200000, -100000};
    for (int i = 0; i <= 3; ++i) {
        if (i) Buis(v.get(), i, 90, 90, 5);
        v->inv.pa[i].Keuze = 1;
        v->inv.pa[i].fyd = 355;
        v->inv.pa[i].Hoek = hoek[i];
        v->inv.kra_cur.kra[i].fN = N[i];
    }
    v->ba.fGamma = 9.375f;
    v->ba.fBeta = 0.6f;
    const float vol[4] = {600000, 700000, 800000, 650000};
    v->rsn[1].Aantal = 4;
    for (int j = 0; j < 4; ++j) v->rsn[1].Ntud[j] = vol[j];
    v->ucn[1].UC = 0.9f;
    EN3_P18_7_Tabel_7_6_Tabel_7_15(v.get());
    // Table 7.15 with Table 7.12's chord face: 8.9 sqrt(9.375) 355 64 / sin 45 (270 + 270) / 900
    // = 525351.8; brace 1 with brace 3 (compression) (300000 sin 45 + 100000) / (525351.8 sin 45) =
    // 312132 / 371477.6 = 0.84024. Its full list takes no fifth entry: the rule replaces the
    // largest capacity; below the brace's 0.9 it does not govern it.
    EXPECT_FLOAT_EQ(v->ucn[1].UC, 0.9f);
    EXPECT_EQ(v->rsn[1].Aantal, 4) << "the full list takes no fifth entry";
    EXPECT_NEAR(v->rsn[1].Ntud[2], 525351.8f, 2.0f) << "it replaces the largest capacity";
    EXPECT_EQ(v->rsn[1].Ntud_Kriterium[2], 73);
    // Brace 2, the other sense: 200000 sin 135 / (525351.8 sin 45) = 0.38070; brace 3 shares brace
    // 1's sense and shows no line of its own.
    EXPECT_EQ(v->rsn[2].Aantal, 1);
    EXPECT_NEAR(v->ucn[2].UC, 0.38070f, 1e-4);
    EXPECT_EQ(v->rsn[3].Aantal, 0);
    for (int j = 0; j < 4; ++j) v->rsn[1].Ntud[j] = vol[j];
    v->ucn[1].UC = 0.5f;
    EN3_P18_7_Tabel_7_6_Tabel_7_15(v.get());
    EXPECT_NEAR(v->ucn[1].UC, 0.84024f, 1e-4);
    EXPECT_EQ(v->rsn[1].Aantal, 4);
    EXPECT_EQ(v->rsn[1].Maatgevende, 3);
    EXPECT_NEAR(v->rsn[1].Ntud[2], 525351.8f, 2.0f);
    EXPECT_FLOAT_EQ(v->rsn[1].Ntud[0], 600000);
}

TEST_F(BuisVerbTest, BraceAnglesOfTheInput) {
    struct Geval {
        int32_t type;
        float t1, t2;
        int32_t melding;
        float min, max;
    };
    // T joint at 29 degrees: below the 30 of clause 7.1.2, the absolute limit (244, 30 .. none).
    // K joint with brace 2 at 100 and brace 1 at 120: closer than 30 degrees (245, 30 .. 90).
    for (const Geval& g : {Geval{11, 29, 0, 244, 30, 1e15f}, Geval{13, 120, 100, 245, 30, 90}}) {
        auto v = Kaal(g.type);
        v->inv.pa[1].Keuze = 1;
        v->inv.pa[1].Hoek = g.t1;
        if (g.type == 13) {
            v->inv.pa[2].Keuze = 1;
            v->inv.pa[2].Hoek = g.t2;
        }
        KRVRB_InvoerControleBuisverbinding(v.get());
        ASSERT_EQ(v->nstat, 1) << g.type;
        EXPECT_EQ(v->stat[0].Melding, g.melding);
        EXPECT_EQ(v->stat[0].Prioriteit, 10);
        EXPECT_NEAR(v->stat[0].Min, g.min, 0.01f);
        if (g.max < 1e14f) {
            EXPECT_NEAR(v->stat[0].Max, g.max, 0.01f);
        }
    }
    auto v = Kaal(11);
    v->inv.pa[1].Keuze = 1;
    v->inv.pa[1].Hoek = 30;
    KRVRB_InvoerControleBuisverbinding(v.get());
    EXPECT_EQ(v->nstat, 0) << "30 degrees is allowed";
}

TEST_F(BuisVerbTest, SubNodesOfAKGapJointByTheBraceForces) {
    struct Geval {
        float N1, N2;
        int32_t knopen, soort, a, b;
        bool melding354;
    };
    // Opposite forces: one K gap sub-node with the compressed brace first; equal signs or one
    // brace unloaded: X sub-nodes, the equal signs with message 354.
    const Geval gevallen[] = {{-100, 100, 1, 15, 1, 2, false},
                              {100, -100, 1, 15, 2, 1, false},
                              {-100, -100, 2, 12, 1, 0, true},
                              {100, 0, 1, 12, 1, 0, false},
                              {0, -100, 1, 12, 2, 0, false}};
    for (const Geval& g : gevallen) {
        auto v = KKnoop();
        v->inv.kra_cur.kra[1].fN = g.N1;
        v->inv.kra_cur.kra[2].fN = g.N2;
        KRVRB_InitBuisVerbinding(v.get());
        EXPECT_EQ(v->ba.iAantalSubKnopen, g.knopen) << g.N1 << " " << g.N2;
        EXPECT_EQ(v->bw[1].eVerbType, g.soort) << g.N1 << " " << g.N2;
        EXPECT_EQ(v->bw[1].iStaaf[1], g.a) << g.N1 << " " << g.N2;
        EXPECT_EQ(v->bw[1].iStaaf[2], g.b) << g.N1 << " " << g.N2;
        EXPECT_EQ(Zoek(v.get(), 354) > 0, g.melding354) << g.N1 << " " << g.N2;
    }
}

// Message 354 of two braces with forces of one sign: the limits give the range of N2 that would be
// opposite to N1, so N2 lies outside them and the warning keeps its priority 5. N1 = -100 (at most
// 0.1): N2 should lie in (0.1, 1e15); N1 = 100: in (-1e15, -0.1).
TEST_F(BuisVerbTest, Message354GivesTheOppositeRangeOfTheSecondBrace) {
    const struct {
        float N1, N2, min, max;
    } gevallen[] = {{-100, -100, 0.1f, 1e15f}, {100, 100, -1e15f, -0.1f}};
    for (const auto& g : gevallen) {
        auto v = KKnoop();
        v->inv.kra_cur.kra[1].fN = g.N1;
        v->inv.kra_cur.kra[2].fN = g.N2;
        KRVRB_InitBuisVerbinding(v.get());
        const int16_t p = Zoek(v.get(), 354);
        ASSERT_GT(p, 0) << g.N1;
        const STR_VRB_STATUS& st = v->stat[p - 1];
        EXPECT_EQ(st.Prioriteit, 5) << g.N1;
        EXPECT_FLOAT_EQ(st.Waarde, g.N2) << g.N1;
        EXPECT_NEAR(st.Min, g.min, std::fabs(g.min) * 1e-6 + 0.01) << g.N1;
        EXPECT_NEAR(st.Max, g.max, std::fabs(g.max) * 1e-6 + 0.01) << g.N1;
    }
}

// The yield strength of a member with its own fymd comes from the grade for the Eurocode variants,
// stays for the older codes and warns "Unknown Eurocode NA" for any other variant (here 0).
TEST_F(BuisVerbTest, FymdByTheCodeVariant) {
    const struct {
        int16_t norm;
        float fymd;
        int waarschuwingen;
    } gevallen[] = {{2, 355, 0}, {1, 300, 0}, {0, 300, 1}};
    for (const auto& g : gevallen) {
        KRLIB_SetNormStaal(g.norm);
        auto v = KKnoop();
        v->inv.pg[1].keuze_fymd = 1;
        v->inv.mg[1].fymd = 300;
        const int voor = Warnings("Unknown Eurocode NA");
        KRVRB_BuisVerb_Init_fymd(v->inv.pg, v->inv.pg4, v->inv.mg, 0, 1);
        EXPECT_FLOAT_EQ(v->inv.mg[1].fymd, g.fymd) << g.norm;
        EXPECT_EQ(Warnings("Unknown Eurocode NA") - voor, g.waarschuwingen) << g.norm;
    }
}

TEST_F(BuisVerbTest, TJointOnACircularChord) {
    // Chord CHS 168.3 x t0, brace CHS 88.9 x 5 square to it, S355, brace compressed 200 kN.
    auto maak = [](float t0) {
        auto v = Kaal(11);
        const float d[2] = {168.3f, 88.9f}, t[2] = {t0, 5};
        for (int i : {0, 1}) {
            Buis(v.get(), i, d[i], d[i], t[i]);
            v->inv.pg[i].type = 11;
            v->inv.pg[i].a = 3.14159265f * (d[i] - t[i]) * t[i];
        }
        for (int i : {0, 1, 4}) {
            v->inv.pa[i].Keuze = 1;
            v->inv.pa[i].fyd = 355;
        }
        v->inv.pa[1].Hoek = 90;
        v->inv.kra_cur.kra[1].fN = -200000;
        return v;
    };
    auto v = maak(8);
    KRVRB_BerekeningBuisVerbinding(v.get());
    ASSERT_EQ(v->rsn[1].Aantal, 2);
    // Table 7.2 chord face, n = 0 so kp = 1: gamma^0.2 kp fy0 t0^2 / sin 90 (2.8 + 14.2 beta^2)
    // with gamma = 168.3 / 16 = 10.519, beta = 88.9 / 168.3 = 0.52822: 1.60103 22720 6.76209 = 245969.7.
    EXPECT_NEAR(v->rsn[1].Ntud[0], 245969.7f, 2.0f);
    // Punching shear (d1 <= d0 - 2 t0): fy0 / sqrt 3 t0 pi d1 (1 + 1) / 2 = 457940.8.
    EXPECT_NEAR(v->rsn[1].Ntud[1], 457940.8f, 3.0f);
    // UC = 200000 / 245969.7 = 0.81311.
    EXPECT_NEAR(v->ucn[1].UC, 0.81311f, 1e-4);
    // Table 7.1: d0 / t0 = 168.3 / 3 = 56.1 above 50 refuses the joint with message 211.
    v = maak(3);
    KRVRB_BerekeningBuisVerbinding(v.get());
    const int16_t pos = Zoek(v.get(), 211);
    ASSERT_GT(pos, 0);
    EXPECT_EQ(v->stat[pos - 1].Prioriteit, 10);
    EXPECT_EQ(v->stat[pos - 1].Formule, 44350);
    EXPECT_EQ(v->rsn[1].Aantal, 0);
    float lo = 0, hi = 0;
    int32_t klasse = 0, art = 0;
    EN3_P18_7_4_1_Tabel_7_1_CHS_Range(1, 2, 1, 0, 0, &lo, &hi, &klasse, &art);
    EXPECT_FLOAT_EQ(hi, 2);
    EXPECT_EQ(klasse, 1) << "quantity 2 row 1: at most class 2";
}

TEST_F(BuisVerbTest, TJointOfSquareSections) {
    // Chord SHS 150 x 8, brace SHS 90 x 5 square to it, S355, brace compressed 100 kN.
    auto v = Kaal(11);
    Buis(v.get(), 0, 150, 150, 8);
    Buis(v.get(), 1, 90, 90, 5);
    for (int i : {0, 1, 4}) {
        v->inv.pa[i].Keuze = 1;
        v->inv.pa[i].fyd = 355;
    }
    v->inv.pa[1].Hoek = 90;
    v->inv.kra_cur.kra[1].fN = -100000;
    KRVRB_BerekeningBuisVerbinding(v.get());
    EXPECT_EQ(v->bw[1].eTabelVierkant, 1);
    ASSERT_EQ(v->rsn[1].Aantal, 1);
    // Table 7.10, beta = 0.6, kn = 1: fy0 t0^2 / ((1 - beta) sin 90) (2 beta / sin 90 + 4 sqrt(1 - beta))
    // = 355 64 / 0.4 (1.2 + 2.529822) = 56800 3.729822 = 211853.9.
    EXPECT_NEAR(v->rsn[1].Ntud[0], 211853.9f, 2.0f);
    // UC = 100000 / 211853.9 = 0.47202.
    EXPECT_NEAR(v->ucn[1].UC, 0.47202f, 1e-4);
}

// The chord stress ratio n = -sigma / (fy0 / gammaM5) counts compression positive (forces in the
// calculation: compression negative), so kp (Table 7.2) and kn (Tables 7.10 to 7.12) lower the
// brace resistance of a compressed chord and stay 1 for a chord in tension. S355, gammaM5 = 1,
// both chord ends alike (the far end B governs), braces square to the chord unless said.
// - CHS T: chord 168.3 x 8 (A = pi 160.3 x 8 = 4028.78), brace 88.9 x 5, N0 = -700 kN:
//   n = 700000 / 4028.78 / 355 = 0.48944, kp = 1 - 0.3 n (1 + n) = 0.78130; chord face 245969.7 kp
//   = 192177.3 (punching 457940.8 stays); +700 kN: n = -0.48944, kp = 1, 245969.7.
// - SHS T: chord 150 x 8 (A = 4544), brace 90 x 5 (beta 0.6), N0 = -1200 kN: n = 1200000 / 4544
//   / 355 = 0.74390, kn = 1.3 - 0.4 n / beta = 0.80407; Table 7.10 211853.9 kn = 170344.7; tension 1.
// - RHS T: chord 200 x 150 x 8 (A = 30000 - 184 x 134 = 5344), brace 90 x 90 x 5 (beta = eta = 0.6,
//   Table 7.11 chord face as above), N0 = -1200 kN: n = 0.63254, kn = 0.87831, 186073.0; tension 1.
// - CHS K gap: braces at 135 and 45 degrees, e = 0, -300 and +300 kN; gap 2 (84.15 - 44.45 /
//   sin 45) = 42.576, kg = gamma^0.2 (1 + 0.024 gamma^1.2 / (1 + exp(0.5 g / t0 - 1.33))) = 1.73624
//   with gamma = 10.519. np takes the braces' components out: N0 = -500 kN: s = -500000 + 2 x 300000
//   cos 45 = -75735.9, np = 75735.9 / 4028.78 / 355 = 0.052954, kp = 0.98327; chord face of brace 1
//   kg kp 355 x 64 / sin 45 (1.8 + 10.2 x 88.9 / 168.3) = 394282.6; N0 = +500 kN: s = +75735.9,
//   np < 0, kp = 1: 400990.2 (punching 781753.9 does not govern).
TEST_F(BuisVerbTest, ChordStressRatioCountsCompressionPositive) {
    enum Soort { ChsT, ShsT, RhsT, ChsK };
    struct Geval {
        Soort soort;
        float N0, n, factor, NRd;
    } gevallen[] = {
        {ChsT, -700000, 0.48944f, 0.78130f, 192177.3f}, {ChsT, 700000, -0.48944f, 1.0f, 245969.7f},
        {ShsT, -1200000, 0.74390f, 0.80407f, 170344.7f}, {ShsT, 1200000, -0.74390f, 1.0f, 211853.9f},
        {RhsT, -1200000, 0.63254f, 0.87831f, 186073.0f}, {RhsT, 1200000, -0.63254f, 1.0f, 211853.9f},
        {ChsK, -500000, 0.052954f, 0.98327f, 394282.6f}, {ChsK, 500000, -0.052954f, 1.0f, 400990.2f},
    };
    for (const Geval& g : gevallen) {
        const bool rond = g.soort == ChsT || g.soort == ChsK;
        auto v = Kaal(g.soort == ChsK ? 13 : 11);
        const float h0 = rond ? 168.3f : g.soort == RhsT ? 200.0f : 150.0f, b0 = rond ? 168.3f : 150.0f;
        const float d1 = rond ? 88.9f : 90.0f, t1 = 5;
        Buis(v.get(), 0, h0, b0, 8);
        Buis(v.get(), 1, d1, d1, t1);
        Buis(v.get(), 2, d1, d1, t1);
        if (rond) {
            for (int i : {0, 1, 2}) {
                v->inv.pg[i].type = 11;
                v->inv.pg[i].a = 3.14159265f * (v->inv.pg[i].h - v->inv.pg[i].tw) * v->inv.pg[i].tw;
            }
        }
        for (int i : {0, 1, 2, 4}) {
            v->inv.pa[i].Keuze = i == 2 && g.soort != ChsK ? 0 : 1;
            v->inv.pa[i].fyd = 355;
        }
        v->inv.pa[1].Hoek = g.soort == ChsK ? 135.0f : 90.0f;
        v->inv.pa[2].Hoek = 45;
        v->inv.kra_cur.kra[0].fN = v->inv.kra_cur.kra[4].fN = g.N0;
        v->inv.kra_cur.kra[1].fN = g.soort == ChsK ? -300000.0f : -60000.0f;
        v->inv.kra_cur.kra[2].fN = g.soort == ChsK ? 300000.0f : 0.0f;
        KRVRB_BerekeningBuisVerbinding(v.get());
        EXPECT_NEAR(v->ba.fNverh, g.n, 1e-4) << g.soort << " " << g.N0;
        const float f = rond ? KRVRB_CHS_Bep_fNr(v->ba.fNverh) : KRVRB_SHS_Bep_fN(v->ba.fNverh, v->ba.fBeta);
        EXPECT_NEAR(f, g.factor, 1e-4) << g.soort << " " << g.N0;
        ASSERT_GE(v->rsn[1].Aantal, 1) << g.soort << " " << g.N0;
        EXPECT_NEAR(KRVRB_BuisVerb_ZoekCap(v.get(), 1, 0), g.NRd, g.NRd * 2e-5f) << g.soort << " " << g.N0;
    }
}

TEST_F(BuisVerbTest, OlderCodeHasNoTubeRules) {
    auto v = KKnoop();
    KRLIB_SetNormStaal(1);
    KRVRB_BerekeningBuisVerbinding(v.get());
    // Least wall thickness 999: every member gets message 206 with priority 10, so nothing is computed.
    const int16_t pos = Zoek(v.get(), 206);
    ASSERT_GT(pos, 0);
    EXPECT_EQ(v->stat[pos - 1].Prioriteit, 10);
    EXPECT_EQ(v->rsn[1].Aantal, 0);
    EXPECT_EQ(v->rsn[0].Aantal, 0);
}

}  // namespace
