// EN 1993-1-8 chapters 1 to 3: spacings, bolt resistances with their reductions, the long-joint
// factor, block tearing and angles connected by one leg.
#include <cmath>

#include "EN3P18_3.h"
#include "stl_test.h"
#include "vrbbout.h"

namespace {

class BoutenTest : public stltest::StlTest {
protected:
    void SetUp() override {
        stltest::StlTest::SetUp();
        KRLIB_SetNormStaal(2);
    }
};

const double kWortel3 = std::sqrt(3.0);
const double kPi = 3.14159265358979;

struct Grenzen {
    float e1min, e1max, e2min, e2max, s1min, s1max, s2min, s2max;
};

Grenzen Tabel33(float d0, float t, int32_t milieu, int32_t drukTrek, float e2plooi = 9999, float s1plooi = 9999) {
    Grenzen g{};
    EN3_P18_3_5_h1_Tabel_3_3(d0, t, milieu, drukTrek, 1, 9999, e2plooi, s1plooi, 9999, &g.e1min, &g.e1max, &g.e2min,
                             &g.e2max, &g.s1min, &g.s1max, &g.s2min, &g.s2max);
    return g;
}

TEST_F(BoutenTest, EndAndEdgeDistancesAndSpacingsOfTable3_3) {
    struct Case {
        const char* what;
        int32_t milieu, drukTrek;
        float e2plooi, s1plooi;
        Grenzen g;
    } cases[] = {
        // 1.2 d0 = 16.8, 2.2 d0 = 30.8, 2.4 d0 = 33.6; 14 t = 140; 4 t + 40 = 80.
        {"not exposed, compression", 0, 1, 9999, 9999, {16.8f, 9999, 16.8f, 9999, 30.8f, 140, 33.6f, 140}},
        {"exposed, compression", 1, 1, 9999, 9999, {16.8f, 80, 16.8f, 80, 30.8f, 140, 33.6f, 140}},
        {"not exposed, tension", 0, 2, 9999, 9999, {16.8f, 9999, 16.8f, 9999, 30.8f, 9999, 33.6f, 140}},
        {"exposed, tension", 1, 2, 9999, 9999, {16.8f, 80, 16.8f, 80, 30.8f, 140, 33.6f, 140}},
        {"compression with buckling limits", 0, 1, 60, 60, {16.8f, 9999, 16.8f, 60, 30.8f, 60, 33.6f, 140}},
        {"buckling limits do not apply in tension", 0, 2, 60, 60, {16.8f, 9999, 16.8f, 9999, 30.8f, 9999, 33.6f, 140}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Grenzen g = Tabel33(14, 10, c.milieu, c.drukTrek, c.e2plooi, c.s1plooi);
        EXPECT_FLOAT_EQ(g.e1min, c.g.e1min);
        EXPECT_FLOAT_EQ(g.e1max, c.g.e1max);
        EXPECT_FLOAT_EQ(g.e2min, c.g.e2min);
        EXPECT_FLOAT_EQ(g.e2max, c.g.e2max);
        EXPECT_FLOAT_EQ(g.s1min, c.g.s1min);
        EXPECT_FLOAT_EQ(g.s1max, c.g.s1max);
        EXPECT_FLOAT_EQ(g.s2min, c.g.s2min);
        EXPECT_FLOAT_EQ(g.s2max, c.g.s2max);
    }
    // A thick plate: the spacing limit 200 mm, and the weather limit above 9999 is capped.
    const Grenzen dik = Tabel33(22, 3000, 1, 1);
    EXPECT_FLOAT_EQ(dik.s2max, 200.0f);
    EXPECT_FLOAT_EQ(dik.e1max, 9999.0f);
    // The forwarder adds the article of Table 3.3.
    Grenzen g{};
    int32_t art = 0;
    KRVRB_BepBoutplaatsingsEisen(14, 10, 0, 0, 1, 1, 9999, 9999, 9999, 9999, &g.e1min, &g.e1max, &g.e2min, &g.e2max,
                                 &g.s1min, &g.s1max, &g.s2min, &g.s2max, &art);
    EXPECT_EQ(art, 44308);
    EXPECT_FLOAT_EQ(g.s1max, 140.0f);
}

TEST_F(BoutenTest, FactorsAlphaVAndItsReductions) {
    struct Case {
        float grade;
        float draad;  // alpha_v through the thread
    } cases[] = {{4.6f, 0.6f}, {5.6f, 0.6f}, {8.8f, 0.6f}, {4.8f, 0.5f}, {5.8f, 0.5f}, {6.8f, 0.5f},
                 {10.9f, 0.5f}, {6.6f, 0.0f}, {8.6f, 0.0f}, {11.0f, 0.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(EN3_P18_3_6_1_h1_Tabel_3_4_alpha_v(c.grade, 0), c.draad) << c.grade;
        EXPECT_FLOAT_EQ(EN3_P18_3_6_1_h1_Tabel_3_4_alpha_v(c.grade, 1), 0.6f) << c.grade;
    }
    EXPECT_FLOAT_EQ(EN3_P18_3_6_1_h3_alpha_v_red_2(1), 1.0f);
    EXPECT_FLOAT_EQ(EN3_P18_3_6_1_h3_alpha_v_red_2(2), 0.85f);
    EXPECT_FLOAT_EQ(EN3_P18_3_6_1_h3_alpha_v_red_2(3), 1.0f);
    // 3.6.1(5): only M12 and M14 with 2 mm clearance, and not 4.6 and 5.6.
    EXPECT_FLOAT_EQ(EN3_P18_3_6_1_h5_alpha_v_red_3(8.8f, 12, 14), 0.85f);
    EXPECT_FLOAT_EQ(EN3_P18_3_6_1_h5_alpha_v_red_3(10.9f, 14, 16), 0.85f);
    EXPECT_FLOAT_EQ(EN3_P18_3_6_1_h5_alpha_v_red_3(4.6f, 14, 16), 1.0f);
    EXPECT_FLOAT_EQ(EN3_P18_3_6_1_h5_alpha_v_red_3(8.8f, 14, 15.5f), 1.0f);
    EXPECT_FLOAT_EQ(EN3_P18_3_6_1_h5_alpha_v_red_3(8.8f, 16, 18), 1.0f);
    EXPECT_FLOAT_EQ(EN3_P18_3_6_1_h1_Tabel_3_4_k2(), 0.9f);
    // The grade table of the annex is asked on these paths: an unknown code variant reports once each.
    KRLIB_SetNormStaal(5);
    EN3_P18_3_6_1_h1_Tabel_3_4_alpha_v(8.8f, 0);
    EN3_P18_3_6_1_h1_Tabel_3_4_alpha_v(8.8f, 1);
    EN3_P18_3_6_1_h5_alpha_v_red_3(8.8f, 20, 22);
    EXPECT_EQ(Warnings("Unknown Eurocode NA"), 2);
}

TEST_F(BoutenTest, ClearanceRuleOfM12AndM14) {
    struct Case {
        float d, d0, Fb, verwacht;
    } cases[] = {
        {14, 16, 301000, 200000},  // beyond both: the second comparison wins
        {14, 16, 250000, 200000},  // beyond the thread resistance only
        {14, 16, 150000, 150000},
        {14, 15.5f, 301000, 301000},  // clearance below 2 mm
        {16, 18, 301000, 301000},     // not M12 or M14
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(EN3_P18_3_6_1_h5_gatspeling(c.d, c.d0, 300000, 200000, c.Fb), c.verwacht) << c.Fb;
}

TEST_F(BoutenTest, LongJointPackingPlatesAndInteraction) {
    // 3.8: 1 - (Lj - 15 d) / (200 d); d 4: 275 -> 1 - 215 / 800 below 0.75; 250 -> 1 - 190 / 800.
    EXPECT_FLOAT_EQ(EN3_P18_3_8(4, 275), 0.75f);
    EXPECT_FLOAT_EQ(EN3_P18_3_8(4, 250), 0.7625f);
    EXPECT_FLOAT_EQ(EN3_P18_3_8(20, 300), 1.0f);
    EXPECT_FLOAT_EQ(EN3_P18_3_8(20, 500), 0.95f);
    // 3.6.1(12): 9 d / (8 d + 3 tp): 108 / 105 limited; 108 / 156.
    EXPECT_FLOAT_EQ(EN3_P18_3_6_1_h12_beta_p(12, 3), 1.0f);
    EXPECT_NEAR(EN3_P18_3_6_1_h12_beta_p(12, 20), 108.0 / 156.0, 1e-6);
    EXPECT_NEAR(EN3_P18_3_6_1_h12_beta_p(12, 20), 0.692, 5e-4);
    // Table 3.4 interaction: 50 / 80 + 200 / (1.4 400) = 0.625 + 0.357.
    EXPECT_NEAR(EN3_P18_3_6_1_h1_Tabel_3_4_InteractieToets(200000, 400000, 50000, 80000), 0.982, 5e-4);
    EXPECT_FLOAT_EQ(EN3_P18_3_6_1_h1_Tabel_3_4_InteractieToets(200000, 0, 50000, 80000), 999.0f);
    EXPECT_FLOAT_EQ(EN3_P18_3_6_1_h1_Tabel_3_4_InteractieToets(200000, 400000, 50000, 0), 999.0f);
    EXPECT_FLOAT_EQ(EN3_P18_3_6_1_h1_Tabel_3_4_MaxDwarskracht(280000, 400000, 80000), 0.5f * 80000);
    EXPECT_FLOAT_EQ(EN3_P18_3_6_1_h1_Tabel_3_4_MaxDwarskracht(600000, 400000, 80000), 0.0f);
    EXPECT_FLOAT_EQ(EN3_P18_3_6_1_h1_Tabel_3_4_MaxDwarskracht(1000, 0, 80000), 0.0f);
    // 1.5(5): n = -(-200) / 235 / 1.1; tension gives 0 and a tiny negative exactly 0.
    EXPECT_NEAR(EN3_P18_1_5_h5_Bep_n_of_np(-200, 235, 1.1f), 0.774, 5e-4);
    EXPECT_EQ(EN3_P18_1_5_h5_Bep_n_of_np(1e-9f, 235, 1.0f), 0.0f);
    EXPECT_FALSE(std::signbit(EN3_P18_1_5_h5_Bep_n_of_np(1e-9f, 235, 1.0f)));
    // 3.6.1(10): 1.5 fu d t / gamma_M2.
    float F = 0;
    int32_t frm = 0;
    EN3_P18_3_6_1_h10_FcudEenBout(8, 16, 360, 1.25f, &F, &frm);
    EXPECT_FLOAT_EQ(F, 1.5f * 360 * 16 * 8 / 1.25f);
    EXPECT_EQ(frm, 44494);
}

// One bolt of Table 3.4; the outputs in order.
struct Bout {
    float Fv_schacht, Fv_draad, Fb_gatspeling, Fb, Ft, Bp;
    int32_t k1Afstanden;
    float alpha_b, k1, alpha_v, red2, red3, beta_p, k2;
};

Bout Bereken(int32_t richting, int32_t eind, int32_t rand, float d, float d0, float dm, float e1, float e2, float p1,
             float p2, float klasse, float fub, float A, float As, float fu, float t, int32_t draad = 1) {
    Bout b{};
    EN3_P18_3_6_1_h1_Tabel_3_4_Boutcapaciteiten(1, draad, richting, eind, rand, d, d0, dm, e1, e2, p1, p2, klasse, 640,
                                                fub, A, As, fu, t, 1.25f, &b.Fv_schacht, &b.Fv_draad,
                                                &b.Fb_gatspeling, &b.Fb, &b.Ft, &b.Bp, &b.k1Afstanden, &b.alpha_b,
                                                &b.k1, &b.alpha_v, &b.red2, &b.red3, &b.beta_p, &b.k2);
    return b;
}

TEST_F(BoutenTest, ShearOfAnM20_8_8BoltInTwoPlanes) {
    // M20 8.8: A = pi 20^2 / 4 = 314.16, As = 245; per plane 0.6 800 A / 1.25.
    const float A = static_cast<float>(kPi * 100.0), As = 245.0f;
    const Bout b = Bereken(0, 1, 1, 20, 22, 32, 50, 40, 70, 80, 8.8f, 800, A, As, 430, 10);
    EXPECT_NEAR(2.0 * b.Fv_draad / 1000.0, 188.0, 0.2) << "through the thread";
    EXPECT_NEAR(2.0 * b.Fv_schacht / 1000.0, 241.3, 0.1) << "through the shank";
    EXPECT_NEAR(b.Fv_draad, 0.6 * 800 * 245 / 1.25, 0.05);
    EXPECT_FLOAT_EQ(b.alpha_v, 0.6f);
    // Tension 0.9 800 245 / 1.25 and punching 0.6 pi dm t fu / 1.25 of a 10 mm plate.
    EXPECT_NEAR(b.Ft, 0.9 * 800 * 245 / 1.25, 0.05);
    EXPECT_NEAR(b.Bp, 0.6 * kPi * 32 * 10 * 430 / 1.25, 0.2);
    EXPECT_FLOAT_EQ(b.k2, 0.9f);
    EXPECT_FLOAT_EQ(b.beta_p, 1.0f);
    // Cut threads reduce shear, tension and punching by 0.85.
    const Bout g = Bereken(0, 1, 1, 20, 22, 32, 50, 40, 70, 80, 8.8f, 800, A, As, 430, 10, 2);
    EXPECT_NEAR(g.Fv_draad, 0.85 * b.Fv_draad, 0.05);
    EXPECT_NEAR(g.Ft, 0.85 * b.Ft, 0.05);
    EXPECT_NEAR(g.Bp, 0.85 * b.Bp, 0.2);
}

TEST_F(BoutenTest, BearingOfAFinPlateBoltInBothDirections) {
    // A fin plate of 10 mm S275 (fu 430) with one vertical line of M20 8.8 in 22 mm holes: end
    // distance e1 = 45 (vertical), pitch p1 = 60, edge distance e2 = 40 (horizontal), no second line.
    const float A = static_cast<float>(kPi * 100.0);
    // Vertical load on the bottom bolt (end and edge bolt):
    //   alpha_b = min(45 / 66, 800 / 430, 1) = 0.68182; k1 = min(2.8 40 / 22 - 1.7, 2.5) = 2.5;
    //   Fb = 2.5 0.68182 430 20 10 / 1.25 = 117.27 kN.
    const Bout v = Bereken(0, 1, 1, 20, 22, 32, 45, 40, 60, 9999, 8.8f, 800, A, 245, 430, 10);
    EXPECT_NEAR(v.alpha_b, 45.0 / 66.0, 1e-6);
    EXPECT_NEAR(v.k1, 2.5, 1e-6);
    EXPECT_NEAR(v.Fb / 1000.0, 2.5 * (45.0 / 66.0) * 430 * 20 * 10 / 1.25 / 1000.0, 1e-3);
    EXPECT_NEAR(v.Fb / 1000.0, 117.27, 0.01);
    EXPECT_EQ(v.k1Afstanden, 0);
    // Horizontal load (the directions exchanged): e1 = 40 to the free edge, across it e2 = 45 and p2 = 60:
    //   alpha_b = 40 / 66 = 0.60606; k1 = min(2.8 45 / 22 - 1.7 = 4.03, 1.4 60 / 22 - 1.7 = 2.118, 2.5);
    //   Fb = 2.118 0.60606 430 20 10 / 1.25 = 88.33 kN.
    const Bout h = Bereken(1, 1, 1, 20, 22, 32, 45, 40, 60, 9999, 8.8f, 800, A, 245, 430, 10);
    EXPECT_NEAR(h.alpha_b, 40.0 / 66.0, 1e-6);
    EXPECT_NEAR(h.k1, 1.4 * 60 / 22 - 1.7, 1e-5);
    EXPECT_NEAR(h.Fb / 1000.0, (1.4 * 60 / 22 - 1.7) * (40.0 / 66.0) * 430 * 20 * 10 / 1.25 / 1000.0, 1e-3);
    EXPECT_NEAR(h.Fb / 1000.0, 88.33, 0.01);
    EXPECT_EQ(h.k1Afstanden, 1);
    // An inner bolt in the vertical direction: alpha_b = 60 / 66 - 0.25; not an edge bolt: k1 by p2.
    const Bout i = Bereken(0, 0, 0, 20, 22, 32, 45, 40, 60, 9999, 8.8f, 800, A, 245, 430, 10);
    EXPECT_NEAR(i.alpha_b, 60.0 / 66.0 - 0.25, 1e-6);
    EXPECT_NEAR(i.k1, 2.5, 1e-6);
    // Both directions together take the lesser distances: e 40, p 60 both ways.
    const Bout b = Bereken(2, 1, 1, 20, 22, 32, 45, 40, 60, 9999, 8.8f, 800, A, 245, 430, 10);
    EXPECT_NEAR(b.alpha_b, 40.0 / 66.0, 1e-6);
    EXPECT_NEAR(b.k1, 1.4 * 60 / 22 - 1.7, 1e-5);
    // A strong plate: alpha_b limited by fub / fu.
    const Bout s = Bereken(0, 1, 1, 20, 22, 32, 90, 40, 60, 9999, 4.6f, 400, A, 245, 510, 10);
    EXPECT_NEAR(s.alpha_b, 400.0 / 510.0, 1e-6);
    // Distances that leave no k1 give no bearing, never a negative one.
    const Bout n = Bereken(0, 1, 1, 20, 22, 32, 45, 10, 60, 9999, 8.8f, 800, A, 245, 430, 10);
    EXPECT_EQ(n.k1, 0.0f);
    EXPECT_EQ(n.Fb, 0.0f);
}

TEST_F(BoutenTest, BearingOfM12InAnOversizedHoleIsLimitedToItsShear) {
    // M12 8.8 in a 14 mm hole, 20 mm plate: 0.85 on the shear; bearing of the thick plate above both.
    const float A = static_cast<float>(kPi * 36.0), As = 84.3f;
    const Bout b = Bereken(0, 1, 1, 12, 14, 20, 40, 40, 60, 60, 8.8f, 800, A, As, 430, 20);
    EXPECT_FLOAT_EQ(b.red3, 0.85f);
    EXPECT_NEAR(b.Fv_draad, 0.85 * 0.6 * 800 * As / 1.25, 0.01);
    EXPECT_GT(b.Fb, b.Fv_schacht);
    EXPECT_FLOAT_EQ(b.Fb_gatspeling, b.Fv_draad);
    // Through the bolt-row forwarder the same.
    Bout f{};
    KRVRB_BepBoutCapaciteiten(1, 1, 0, 1, 1, 12, 14, 20, 40, 40, 60, 60, 8.8f, 640, 800, A, As, 430, 20, 1.25f,
                              &f.Fv_schacht, &f.Fv_draad, &f.Fb_gatspeling, &f.Fb, &f.Ft, &f.Bp, &f.k1Afstanden,
                              &f.alpha_b, &f.k1, &f.alpha_v, &f.red2, &f.red3, &f.beta_p, &f.k2);
    EXPECT_FLOAT_EQ(f.Fb_gatspeling, b.Fb_gatspeling);
}

TEST_F(BoutenTest, BlockTearingOfABoltGroup) {
    // fu 430, fy 275, t 10, d0 22; 2 holes along direction 1, 3 along direction 2; L1 60, L2 190.
    // Concentric: Ant = (60 - 22) 10 = 380, Anv = 2 (190 - 2.5 22) 10 = 2700.
    const double V1 = 430.0 * 380 / 1.25 + 275.0 * 2700 / kWortel3;
    // Eccentric on the positive side with L1+ = 40: Ant = 1350, Anv = (100 - 1.5 22) 10 = 670.
    const double V2 = 0.5 * 430.0 * 1350 / 1.25 + 275.0 * 670 / kWortel3;
    float gM0 = 0, gM2 = 0, Ant = 0, Anv = 0, cap = 0, uc = 0;
    int32_t art = 0, frm = 0;
    const float r = EN3_P18_3_10_2(430, 275, 10, 22, 2, 3, 60, 30, 190, 40, 100000, -200000, 1, &gM0, &gM2, &Ant,
                                   &Anv, &cap, &uc, &art, &frm);
    EXPECT_FLOAT_EQ(gM0, 1.0f);
    EXPECT_FLOAT_EQ(gM2, 1.25f);
    EXPECT_FLOAT_EQ(Ant, 1350.0f);
    EXPECT_FLOAT_EQ(Anv, 670.0f);
    const double uc1 = 200000 / V1, uc2 = 100000 / V2;
    EXPECT_NEAR(uc, uc1 + uc2, 1e-5);
    EXPECT_FLOAT_EQ(r, uc);
    // The interaction line met by the load direction (100, 200) kN: at 1 / (uc1 + uc2) times the load.
    EXPECT_NEAR(cap, std::sqrt(1e10 + 4e10) / (uc1 + uc2), 1.0);
    EXPECT_EQ(art, 44309);
    EXPECT_EQ(frm, 44488);
    // A tension along direction 1 does not count; the eccentric case alone, with its codes.
    EN3_P18_3_10_2(430, 275, 10, 22, 2, 3, 60, 30, 190, 40, 100000, 200000, -1, &gM0, &gM2, &Ant, &Anv, &cap, &uc,
                   &art, &frm);
    EXPECT_FLOAT_EQ(Anv, (90.0f - 33.0f) * 10.0f);
    const double V2min = 0.5 * 430.0 * 1350 / 1.25 + 275.0 * 570 / kWortel3;
    EXPECT_NEAR(uc, 100000 / V2min, 1e-5);
    EXPECT_NEAR(cap, V2min, 1.0) << "the load lies along the eccentric axis";
    EXPECT_EQ(art, 44315);
    EXPECT_EQ(frm, 44489);
    // Another side keeps the shear area of the concentric case.
    EN3_P18_3_10_2(430, 275, 10, 22, 2, 3, 60, 30, 190, 40, 100000, 0, 0, &gM0, &gM2, &Ant, &Anv, &cap, &uc, &art,
                   &frm);
    EXPECT_FLOAT_EQ(Anv, 2700.0f);
    // No load at all: the lines meet nowhere, the eccentric resistance stands.
    EN3_P18_3_10_2(430, 275, 10, 22, 2, 3, 60, 30, 190, 40, 0, 0, 1, &gM0, &gM2, &Ant, &Anv, &cap, &uc, &art, &frm);
    EXPECT_NEAR(cap, V2, 1.0);
    // The forwarder of the connection model returns the same.
    EXPECT_FLOAT_EQ(KRVRB_ToetsAfschuivingNabijBoutgaten(430, 275, 10, 22, 2, 3, 60, 30, 190, 40, 100000, -200000, 1,
                                                         &gM0, &gM2, &Ant, &Anv, &cap, &uc, &art, &frm),
                    r);
    // Formulas 3.9 and 3.10 without partial factors give no resistance and 999.
    float V = 1, u = 0;
    EN3_P18_3_10_2_h2(430, 0, 380, 275, 1, 2700, 1000, &V, &u, &art, &frm);
    EXPECT_EQ(V, 0.0f);
    EXPECT_EQ(u, 999.0f);
}

TEST_F(BoutenTest, AnglesConnectedByOneLeg) {
    // Table 3.8 by p1 / d0 between 2.5 and 5.0.
    EXPECT_FLOAT_EQ(EN3_P11_3_10_3_h2_Tabel_3_8_Beta2(40, 22), 0.4f);
    EXPECT_FLOAT_EQ(EN3_P11_3_10_3_h2_Tabel_3_8_Beta3(40, 22), 0.5f);
    EXPECT_FLOAT_EQ(EN3_P11_3_10_3_h2_Tabel_3_8_Beta2(120, 22), 0.7f);
    EXPECT_FLOAT_EQ(EN3_P11_3_10_3_h2_Tabel_3_8_Beta3(120, 22), 0.7f);
    EXPECT_NEAR(EN3_P11_3_10_3_h2_Tabel_3_8_Beta2(82.5f, 22), 0.4 + 0.3 * (3.75 - 2.5) / 2.5, 1e-6);
    EXPECT_NEAR(EN3_P11_3_10_3_h2_Tabel_3_8_Beta3(82.5f, 22), 0.5 + 0.2 * (3.75 - 2.5) / 2.5, 1e-6);
    float N = 0;
    int32_t crit = 0, frm = 0;
    EN3_P18_3_10_3_h2_frm_3_11(35, 22, 8, 430, 1.25f, &N, &crit, &frm);
    EXPECT_FLOAT_EQ(N, 2.0f * (35 - 11) * 8 * 430 / 1.25f);
    EXPECT_EQ(crit, 86);
    EXPECT_EQ(frm, 44490);
    EN3_P18_3_10_3_h2_frm_3_12(0.55f, 900, 430, 1.25f, &N, &crit, &frm);
    EXPECT_FLOAT_EQ(N, 0.55f * 900 * 430 / 1.25f);
    EXPECT_EQ(frm, 44491);
    EN3_P18_3_10_3_h2_frm_3_13(0.6f, 900, 430, 1.25f, &N, &crit, &frm);
    EXPECT_FLOAT_EQ(N, 0.6f * 900 * 430 / 1.25f);
    EXPECT_EQ(frm, 44492);
}

TEST_F(BoutenTest, BoltGradesThroughTheConnectionForwarders) {
    float fyb = 0, fub = 0;
    int32_t ok = -1;
    EXPECT_EQ(KRVRB_BepBoutklasseGegevens(10.9f, &fyb, &fub, &ok), 1);
    EXPECT_EQ(ok, 1);
    EXPECT_FLOAT_EQ(fyb, 900.0f);
    EXPECT_FLOAT_EQ(fub, 1000.0f);
    // The Dutch annex refuses 4.8 but gives its strengths.
    EXPECT_EQ(EN3_P18_3_1_1_h3(4.8f, &fyb, &fub), 0);
    EXPECT_FLOAT_EQ(fyb, 320.0f);
    EXPECT_FLOAT_EQ(fub, 400.0f);
}

}  // namespace
