// The calculation cores of the general modules: section properties of the built-up sections,
// the continuous beam of one to three spans, and the timber maximum-load table, against hand
// computations.
#include <gtest/gtest.h>

#include <cmath>

#include "DoorsnedeGrootheden.h"
#include "HoutMaximaleBelasting.h"
#include "Overspanningen.h"

namespace {

void Relatief(double verwacht, double waarde, double tol = 1e-5) {
    EXPECT_NEAR(waarde, verwacht, std::fabs(verwacht) * tol + 1e-9) << verwacht;
}

// ---- section properties -------------------------------------------------------------------------

TEST(AlgemeenDoorsnede, TweeGelijkeDelenOpNulEnH) {
    // I1 = I2 = 1000, A1 = A2 = 10, z1 = 0, z2 = H = 100: zc = 50, a1 = a2 = 50,
    // I = 2*1000 + 10*100^2/2 = 52000, W = 52000/50 = 1040 both, A = 20, i = sqrt(2600).
    float zc, a1, a2, I, Wb, Wo, A, i;
    Gekoppeld_Grootheden(100, 1000, 10, 1000, 10, 0, 100, &zc, &a1, &a2, &I, &Wb, &Wo, &A, &i);
    Relatief(50, zc);
    Relatief(50, a1);
    Relatief(50, a2);
    Relatief(52000, I);
    Relatief(1040, Wb);
    Relatief(1040, Wo);
    Relatief(20, A);
    Relatief(std::sqrt(2600.0), i);
}

TEST(AlgemeenDoorsnede, Koker) {
    struct Geval {
        float H, B, tf, tw;
        int32_t code;
        double I, W, A, S;
    } gevallen[] = {
        // Outer 100 x 200 less the inner 90 x 180: I = 100*200^3/12 - 90*180^3/12 = 22926666.7;
        // A = 10*180 + 2*100*10 = 3800; W = 2I/H; S = 1000*95 + 2*5*90*45 = 135500.
        {200, 100, 10, 10, 0, 22926666.67, 229266.67, 3800, 135500},
        // H = 2 tf: the two flanges alone, I = 2*100*10^3/12 + 2*1000*5^2 = 66666.7, S = 1000*5.
        {20, 100, 10, 8, 0, 66666.667, 6666.667, 2000, 5000},
        // H < 2 tf: code 24 and every output 0.
        {19, 100, 10, 8, ALG_CODE_FLENS_TE_DIK, 0, 0, 0, 0},
    };
    for (const Geval& g : gevallen) {
        float I = -1, W = -1, i = -1, A = -1, S = -1;
        EXPECT_EQ(Koker_Grootheden(g.H, g.B, g.tf, g.tw, &I, &W, &i, &A, &S), g.code);
        Relatief(g.I, I);
        Relatief(g.W, W);
        Relatief(g.A, A);
        Relatief(g.S, S);
        Relatief(g.A > 0 ? std::sqrt(g.I / g.A) : 0.0, i);
    }
}

TEST(AlgemeenDoorsnede, GestapeldeLagen) {
    struct Geval {
        int n;
        float b1[3], b2[3], h[3];
        int32_t code;
        double A, H, zc, I, S;
    } gevallen[] = {
        // One layer 100 x 200: A = bh, zc = h/2, I = bh^3/12, S = bh^2/8.
        {1, {100}, {100}, {200}, 0, 20000, 200, 100, 66666666.7, 500000},
        // A layer of height 0.0005 below it is skipped entirely (also from the height).
        {2, {50, 100}, {50, 100}, {0.0005f, 200}, 0, 20000, 200, 100, 66666666.7, 500000},
        // Two flanges 100 x 10 with a gap of 80 between: A = 2000, zc = 50,
        // I = 2*(100*10^3/12 + 1000*45^2) = 4066666.7, S = 1000*45 (the gap counts in the arm).
        {3, {100, 0, 100}, {100, 0, 100}, {10, 80, 10}, 0, 2000, 100, 50, 4066666.67, 45000},
        // Trapezoid 200 below, 100 on top, h = 90: A = 13500, zc = 90*(200+200)/(3*300) = 40,
        // I = 90^3*(200^2 + 4*200*100 + 100^2)/(36*300) = 8775000; below zc a trapezoid 200 to
        // 155.56 of 40 high, area 7111.1 at 20.833 under zc: S = 148148.1.
        {1, {200}, {100}, {90}, 0, 13500, 90, 40, 8775000, 148148.1},
        // Every width 0: code 23, zc, I and S stay 0.
        {2, {0, 0}, {0, 0}, {100, 100}, ALG_CODE_GEEN_OPPERVLAK, 0, 200, 0, 0, 0},
    };
    for (const Geval& g : gevallen) {
        float b1[10] = {}, b2[10] = {}, h[10] = {};
        for (int k = 0; k < g.n; ++k) b1[k] = g.b1[k], b2[k] = g.b2[k], h[k] = g.h[k];
        float A, H, zc, I, Wo, Wb, i, S;
        EXPECT_EQ(Gestapeld_Grootheden(g.n, b1, b2, h, &A, &H, &zc, &I, &Wo, &Wb, &i, &S), g.code);
        Relatief(g.A, A);
        Relatief(g.H, H);
        Relatief(g.zc, zc);
        Relatief(g.I, I);
        Relatief(g.S, S);
        Relatief(g.code ? 0.0 : g.I / g.zc, Wo);
        Relatief(g.code ? 0.0 : g.I / (g.H - g.zc), Wb);
    }
}

TEST(AlgemeenDoorsnede, IProfielMetStrippen) {
    // HE 200 A (A 5383, Iy 36.92e6, Sy 214.75e3, h 190, tf 10) with four strips 8 x 120 at 45
    // degrees, square-cut, their inner corners on flange and web (as strippen2 places its strips),
    // the independent reviewer's hand values: centroid (b + t)/(2 sqrt2) = 45.25 below the flange,
    // a = 39.745, own I (b t^3 + t b^3)/24 = 578560: I 45.30e6, W 476.8e3, S 291.1e3, A 9223.
    // With the strip's centre line ending at the flange (b/(2 sqrt2) alone) I would be 46.19e6.
    float I, W, S, A;
    IProfielMet4Strippen_Grootheden(190, 10, 5383, 214.75e3f, 36.92e6f, 8, 120, &I, &W, &S, &A);
    EXPECT_NEAR(I, 45.30e6, 0.005e6);
    EXPECT_NEAR(W, 476.8e3, 0.05e3);
    EXPECT_NEAR(S, 291.1e3, 0.05e3);
    EXPECT_NEAR(A, 9223, 0.5);
    // Without the profile's area and static moment both are reported as 0, not as the strips'.
    IProfielMet4Strippen_Grootheden(300, 10, 0, 0, 80e6f, 10, 100, &I, &W, &S, &A);
    EXPECT_EQ(A, 0.0f);
    EXPECT_EQ(S, 0.0f);

    // Bottom strip 200 x 10 and two strips 10 x 100 under the top flange (centroids 110/(2 sqrt2)
    // below it): zs = 310 - 10 - 38.891 = 261.109, zp = 160, zc = (160*5000 + 5*2000 +
    // 2*1000*261.109)/9000 = 148.024; I by parallel axes = 148063677; W = I/zc, I/(310 - zc).
    float Wo = 0, Wb = 0;
    IProfielMet2Strippen_Grootheden(300, 10, 5000, 80e6f, 10, 200, 10, 100, &I, &Wo, &Wb);
    Relatief(148063677, I);
    Relatief(1000266.35, Wo);
    Relatief(914110.15, Wb);
}

TEST(AlgemeenDoorsnede, VulKleurPerMateriaalklasse) {
    const struct {
        int klasse;
        COLORREF kleur;
    } gevallen[] = {{64, 0xFFE0C0}, {65, 0xC0C0C0}, {66, 0x80C0FF}, {67, 0xF4F4E0}, {68, 0xC0FFC0}, {63, 0}, {69, 0}};
    for (const auto& g : gevallen) EXPECT_EQ(ProfielVulKleur(g.klasse), g.kleur) << g.klasse;
}

// ---- continuous beam ----------------------------------------------------------------------------

constexpr float kEI = 210000.0f * 80e6f;  // N.mm2

TEST(AlgemeenOverspanningen, EenTweeEnDrieVelden) {
    struct Geval {
        int n;
        float L, q;
        double steun[4], veld[3], w[3];
    } gevallen[] = {
        // One span 5000 under 10 N/mm: qL^2/8 = 31.25e6 N.mm; 5qL^4/(384 EI) = 4.844 mm.
        {1, 5000, 10, {0, 0}, {31.25e6}, {4.84406}},
        // Two equal spans 4000: M1 = -qL^2/8 = -20e6; field 9qL^2/128 = 11.25e6 at 3L/8;
        // deflection 0.0054164 qL^4/EI = 0.82536 mm at 0.4215 L.
        {2, 4000, 10, {0, -20e6, 0}, {11.25e6, 11.25e6}, {0.82536, 0.82536}},
        // Three equal spans 4000: M1 = M2 = -qL^2/10 = -16e6; fields 0.08 qL^2 and 0.025 qL^2.
        {3, 4000, 10, {0, -16e6, -16e6, 0}, {12.8e6, 4e6, 12.8e6}, {}},
    };
    for (const Geval& g : gevallen) {
        float L[3] = {g.L, g.L, g.L}, q[3] = {g.q, g.q, g.q};
        float steun[4], veld[3], w[3];
        Overspanningen_Bereken(g.n, L, q, kEI, steun, veld, w);
        for (int i = 0; i <= g.n; ++i) EXPECT_NEAR(steun[i], g.steun[i], 1e-5 * g.q * g.L * g.L) << g.n << " " << i;
        for (int i = 0; i < g.n; ++i) Relatief(g.veld[i], veld[i], 1e-5);
        if (g.n < 3)
            for (int i = 0; i < g.n; ++i) Relatief(g.w[i], w[i], 1e-4);
        EXPECT_EQ(L[0], g.L);  // the spans are given back in mm
    }
}

TEST(AlgemeenOverspanningen, EenVeldHeeftDeDoorbuigingInHetMiddenSlot) {
    // One span of 5 m, 10 kN/m, EI = 16800 kNm2: the only zero-slope point inside the span is
    // mid-span, in the middle slot, w = 5qL^4/(384 EI) = 4.844 mm.
    const OverspanningVeld v = Overspanning_Veld(10, 5, 0, 0, 16800);
    EXPECT_NEAR(v.xDoorbuiging[1], 2.5f, 1e-4);
    EXPECT_NEAR(v.doorbuiging[1], 4.84406, 1e-4);
    EXPECT_EQ(v.doorbuiging[0], 0.0f);
    EXPECT_EQ(v.doorbuiging[2], 0.0f);
    EXPECT_NEAR(v.xMax, 2.5f, 1e-5);
    EXPECT_NEAR(v.VA, 25.0f, 1e-5);
    EXPECT_NEAR(v.VB, 25.0f, 1e-5);
}

TEST(AlgemeenOverspanningen, VeldZonderLastMetEindmomenten) {
    // No load, MA = -10, MB = 10 kNm over 4 m: the moment line crosses 0 at 4*(-10)/(-20) = 2 m.
    const OverspanningVeld v = Overspanning_Veld(0, 4, -10, 10, 0);
    EXPECT_NEAR(v.nulpunt[0], 2.0f, 1e-6);
    EXPECT_EQ(v.nulpunt[1], 4.0f);
}

TEST(AlgemeenOverspanningen, BuitenEenTotDrieVeldenBlijftAllesNul) {
    for (int n : {0, 4}) {
        float L[3] = {4000, 4000, 4000}, q[3] = {10, 10, 10};
        float steun[4] = {1, 1, 1, 1}, veld[3] = {1, 1, 1}, w[3] = {1, 1, 1};
        Overspanningen_Bereken(n, L, q, kEI, steun, veld, w);
        for (float s : steun) EXPECT_EQ(s, 0.0f);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(veld[i] + w[i], 0.0f);
    }
}

TEST(AlgemeenOverspanningen, WortelsVanDerdegraadsvergelijking) {
    // (x - 1)(x - 2)(x - 3) = x^3 - 6x^2 + 11x - 6; (x - 2)^2 (x + 1) = x^3 - 3x^2 + 4; x^3 + x + 1
    // has one real root near -0.6823.
    double x[3];
    ASSERT_EQ(Derdegraadsvergelijking(1, -6, 11, -6, 1e-9, x), 3);
    EXPECT_NEAR(x[0], 1, 1e-6);
    EXPECT_NEAR(x[1], 2, 1e-6);
    EXPECT_NEAR(x[2], 3, 1e-6);
    ASSERT_EQ(Derdegraadsvergelijking(1, -3, 0, 4, 1e-9, x), 2);
    EXPECT_NEAR(x[0], -1, 1e-6);
    EXPECT_NEAR(x[1], 2, 1e-6);
    ASSERT_EQ(Derdegraadsvergelijking(1, 0, 1, 1, 1e-9, x), 1);
    EXPECT_NEAR(x[0], -0.6823278, 1e-6);
    double r1, r2;
    EXPECT_EQ(Vierkantsvergelijking(1, 0, 1, &r1, &r2), 1);  // x^2 + 1: complex
    EXPECT_EQ(Vierkantsvergelijking(0, 0, 1, &r1, &r2), 2);
}

TEST(AlgemeenOverspanningen, BelastingPerVeld) {
    // Slope 30 degrees, G = 2, Q1 = 3, Q2 = 1 kN/m, span 2 absent. Strong axis, characteristic
    // with t f = 0.5: cos30*(2 + 3*0.5) + 1 = 4.0311; weak axis sin30*(2 + 1.5) = 1.75.
    const float L[3] = {4, 0, 4}, G[3] = {2, 2, 2}, Q1[3] = {3, 3, 3}, Q2[3] = {1, 1, 1};
    float q[3];
    Belasting_Karakteristiek(1, L, 30, G, Q1, 0.5f, 1.0f, Q2, q);
    EXPECT_NEAR(q[0], 4.03109f, 1e-4);
    EXPECT_EQ(q[1], 0.0f);
    Belasting_Karakteristiek(2, L, -30, G, Q1, 0.5f, 1.0f, Q2, q);
    EXPECT_NEAR(q[2], 1.75f, 1e-5);
    // Ultimate, strong axis, gG1 1.2, gG2 1.35, gQ1 1.5, gQ2 1.5, psi1 0.5, psi2 0.6, r = cos30:
    // c1 = 1.2*2r + 1.5*0.5*3r + 1.5*0.6 = 4.9270; c2 = 1.35*2r + 1.5*3r + 1.5*0.6 = 7.1354;
    // c3 = 1.35*2r + 1.5*0.5*3r + 1.5 = 5.7866: c2 governs.
    Belasting_Uiterst(1, L, 30, G, 1.2f, 1.35f, Q1, 1.5f, 1.5f, 0.5f, 0.6f, Q2, q);
    EXPECT_NEAR(q[0], 7.13538f, 1e-4);
}

// ---- timber maximum-load table --------------------------------------------------------------------

struct HoutMaten {
    int32_t breedtes[HOUT_MAX_SERIES][HOUT_MAX_BREEDTES] = {};
    int32_t hoogtes[HOUT_MAX_SERIES][HOUT_MAX_HOOGTES][HOUT_MAX_BREEDTES] = {};
    HoutMaten() {
        // Series 0: widths 50 and 75; series 1: width 100 with heights all below it.
        breedtes[0][0] = 50;
        breedtes[0][1] = 75;
        breedtes[1][0] = 100;
        const int h[5] = {50, 75, 100, 150, 200};
        for (int m = 0; m < 5; ++m) {
            hoogtes[0][m][0] = h[m];
            hoogtes[0][m][1] = h[m];
            hoogtes[1][m][0] = 20 + m;
        }
    }
};

STR_HOUT_MAXIMALE_BELASTING HoutRecord(float van, float tot, float stap, int32_t b) {
    STR_HOUT_MAXIMALE_BELASTING r{};
    r.E = 11000;
    r.f = 24;
    r.doorbuigingsgrens = 0.004f;
    r.overspanningVan = van;
    r.overspanningTot = tot;
    r.overspanningStap = stap;
    r.breedte = b;
    return r;
}

TEST(AlgemeenHoutMaximaleBelasting, TabelVanBuigingEnDoorbuiging) {
    const HoutMaten maten;
    STR_HOUT_MAXIMALE_BELASTING r = HoutRecord(1, 4, 1, 75);
    HoutMaximaleBelasting_BepaalTabel(2, 5, maten.breedtes, maten.hoogtes, &r);
    EXPECT_EQ(r.code, 0);
    // Width 75: the first height not below it is 75, so the columns are 75, 100, 150, 200.
    const int32_t kolommen[4] = {75, 100, 150, 200};
    for (int j = 0; j < 4; ++j) EXPECT_EQ(r.hoogtes[j], kolommen[j]);
    EXPECT_EQ(r.hoogtes[4], 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(r.overspanningen[i], 1.0f + i);
    EXPECT_EQ(r.overspanningen[4], 0.0f);
    // 75 x 150: W = 281250 mm3, I = 21093750 mm4. At 1 m bending governs:
    // 24*281250/(1000^2/8) = 54 N/mm (deflection 71.28). At 4 m deflection governs:
    // 384*11000*I*4000*0.004/(5*4000^4) = 1.11375 N/mm (bending 3.375).
    EXPECT_NEAR(r.tabel[0][2], 54.0f, 1e-4);
    EXPECT_NEAR(r.tabel[3][2], 1.11375f, 1e-5);
    EXPECT_EQ(r.tabel[0][4], 0.0f);
}

TEST(AlgemeenHoutMaximaleBelasting, FoutcodesEnHoogstensNegenOverspanningen) {
    const HoutMaten maten;
    const struct {
        float van, tot, stap;
        int32_t b, code, ernst;
    } gevallen[] = {
        {3, 3, 1, 75, HOUT_MAX_CODE_BEREIK, 5},  // from = to is no one-row table
        {1, 4, 0, 75, HOUT_MAX_CODE_STAP, 7},
        {1, 4, 1, 60, HOUT_MAX_CODE_MAAT, 1},    // width not in the table
        {1, 4, 1, 100, HOUT_MAX_CODE_MAAT, 1},   // every height below the width
    };
    for (const auto& g : gevallen) {
        STR_HOUT_MAXIMALE_BELASTING r = HoutRecord(g.van, g.tot, g.stap, g.b);
        r.tabel[0][0] = 99;
        HoutMaximaleBelasting_BepaalTabel(2, 5, maten.breedtes, maten.hoogtes, &r);
        EXPECT_EQ(r.code, g.code);
        EXPECT_EQ(r.ernst, g.ernst);
        EXPECT_EQ(r.tabel[0][0], 0.0f);
    }
    STR_HOUT_MAXIMALE_BELASTING r = HoutRecord(1, 20, 1, 50);
    HoutMaximaleBelasting_BepaalTabel(2, 5, maten.breedtes, maten.hoogtes, &r);
    EXPECT_EQ(r.overspanningen[8], 9.0f);
    EXPECT_GT(r.tabel[8][0], 0.0f);
    EXPECT_EQ(HoutMaximaleBelasting_AantalOverspanningen(&r), 9);
}

// The spans asked: 2.0 to 2.3 m by 0.1 m are four spans, the last one 2.3 m, although
// (2.3 - 2.0) / 0.1 + 1 is 3.9999998 in single precision.
TEST(AlgemeenHoutMaximaleBelasting, LaatsteOverspanningVanHetBereik) {
    const HoutMaten maten;
    STR_HOUT_MAXIMALE_BELASTING r = HoutRecord(2.0f, 2.3f, 0.1f, 75);
    EXPECT_EQ(HoutMaximaleBelasting_AantalOverspanningen(&r), 4);
    HoutMaximaleBelasting_BepaalTabel(2, 5, maten.breedtes, maten.hoogtes, &r);
    EXPECT_NEAR(r.overspanningen[3], 2.3f, 1e-6);
    EXPECT_GT(r.tabel[3][0], 0.0f);
    EXPECT_EQ(r.overspanningen[4], 0.0f);
    r = HoutRecord(3, 3, 1, 75);
    EXPECT_EQ(HoutMaximaleBelasting_AantalOverspanningen(&r), 0);
}

}  // namespace
