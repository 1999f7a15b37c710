// EN 1993-1-8 chapter 5 (joint modelling and classification) and chapter 7 (hollow-section joints).
#include <cmath>

#include "EN3P18_5.h"
#include "EN3P18_7.h"
#include "StlInvoer.h"
#include "vrb_test.h"

namespace {

class KnopenTest : public vrbtest::VrbTest {};

// ---- chapter 7 ----

TEST_F(KnopenTest, LimitsOfClause7_1) {
    EXPECT_FLOAT_EQ(EN3_P18_7_1_1_h5_Bep_tmin(), 2.5f);
    EXPECT_FLOAT_EQ(EN3_P18_7_1_1_h6_Bep_tmax(), 25.0f);
    EXPECT_EQ(EN3_P18_7_1_2_h2_Bep_MaxDrsnKlasse(), 2);
    EXPECT_FLOAT_EQ(EN3_P18_7_1_2_h3_Bep_MinHoek(), 30.0f);
    EXPECT_FLOAT_EQ(EN3_P18_7_1_2_h5_Bep_MinGap(6, 8), 14.0f);
    EXPECT_FLOAT_EQ(EN3_P18_7_1_2_h6_Bep_MinOvlPerc(), 25.0f);
    EXPECT_FLOAT_EQ(EN3_P18_7_1_2_h6_Bep_MaxOvlPerc(1), 80.0f);
    EXPECT_FLOAT_EQ(EN3_P18_7_1_2_h6_Bep_MaxOvlPerc(0), 60.0f);
    // 7.1.2(7): 7.5 1.001 / 275 = 0.0273 < 10 / 355 = 0.0282; 8 gives 0.0291.
    int32_t ok = -1, art = 0;
    EN3_P18_7_1_2_h7_VoldoetOverlapping(10, 355, 7.5f, 275, &ok, &art);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(art, 44381);
    EN3_P18_7_1_2_h7_VoldoetOverlapping(10, 355, 8, 275, &ok, &art);
    EXPECT_EQ(ok, 1);
    EXPECT_FLOAT_EQ(EN3_P18_7_1_1_h4(3), 1.0f);
    EXPECT_FLOAT_EQ(EN3_P18_7_1_1_h4(5), 0.9f);
    EXPECT_FLOAT_EQ(EN3_P18_7_1_1_h4(6), 0.0f);
}

TEST_F(KnopenTest, ChordFactors) {
    // kg of gamma 15, gap 20, t0 8.
    EXPECT_NEAR(EN3_P18_7_4_2_Tabel_7_2_kg(15, 20, 8), 2.271783, 1e-5);
    EXPECT_FLOAT_EQ(EN3_P18_7_4_2_Tabel_7_2_kg(0, 20, 8), 1e-6f) << "at least 1e-6";
    EXPECT_FLOAT_EQ(EN3_P18_7_4_2_Tabel_7_2_kp(0.5f), 0.775f);
    EXPECT_FLOAT_EQ(EN3_P18_7_4_2_Tabel_7_2_kp(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(EN3_P18_7_4_2_Tabel_7_2_kp(-0.5f), 1.0f);
    EXPECT_FLOAT_EQ(EN3_P18_7_4_2_Tabel_7_2_kp(10.0f), 1e-6f);
    EXPECT_FLOAT_EQ(EN3_P18_7_5_2_1_Tabel_7_10_kn(0.6f, 0.5f), 0.82f);
    EXPECT_FLOAT_EQ(EN3_P18_7_5_2_1_Tabel_7_11_en_7_12_kn(0.6f, 0.5f), 0.82f);
    EXPECT_FLOAT_EQ(EN3_P18_7_5_2_1_Tabel_7_10_kn(-0.6f, 0.5f), 1.0f);
    EXPECT_FLOAT_EQ(EN3_P18_7_5_2_1_Tabel_7_10_kn(0.1f, 0.5f), 1.0f) << "at most 1";
    EXPECT_FLOAT_EQ(EN3_P18_7_5_2_1_Tabel_7_11_en_7_12_kn(100.0f, 0.5f), 1e-6f);
    // Effective widths: 10 / (200 / 10) 100 = 50; with the strength ratio (355 10) / (235 5): 151 > bi.
    EXPECT_FLOAT_EQ(EN3_P18_7_5_2_1_Tabel_7_11_en_7_12_bep(200, 10, 100), 50.0f);
    EXPECT_FLOAT_EQ(EN3_P18_7_5_2_1_Tabel_7_11_en_7_12_beff(200, 10, 355, 100, 5, 235), 100.0f);
    EXPECT_FLOAT_EQ(EN3_P18_7_5_2_1_Tabel_7_11_en_7_12_beff(200, 10, 235, 100, 10, 355), 50.0f * 235 / 355);
    EXPECT_FLOAT_EQ(EN3_P18_7_5_2_1_Tabel_7_10_en_7_21_en_7_24_beov(100, 5, 355, 80, 5, 355), 40.0f);
    float beff = 0;
    EN3_P18_7_5_2_1_h4_Tabel_7_13_beff(10, 200, 355, 10, 100, 355, &beff);
    EXPECT_FLOAT_EQ(beff, 50.0f);
    // Shear areas and alpha: sqrt(1 / (1 + 4 20^2 / (3 8^2))) = 0.32733; 0 for a circular brace.
    EXPECT_NEAR(EN3_P18_7_5_2_1_Tabel_7_12_en_7_21_Bep_alpha(12, 8, 20), 0.327327, 1e-6);
    EXPECT_EQ(EN3_P18_7_5_2_1_Tabel_7_12_en_7_21_Bep_alpha(11, 8, 20), 0.0f);
    EXPECT_FLOAT_EQ(EN3_P18_7_5_2_1_Tabel_7_12_Bep_Av(200, 100, 8, 0.5f), (400 + 50) * 8.0f);
    EXPECT_FLOAT_EQ(EN3_P18_7_5_2_1_Tabel_7_21_Bep_Av(5000, 200, 9, 15, 18, 0.3f),
                    5000 - 1.7f * 200 * 15 + (9 + 36) * 15.0f);
    // bw = min(150 / 0.8 + 5 (12 + 15), 2 8 + 10 (12 + 15)).
    EXPECT_FLOAT_EQ(EN3_P18_7_6_Tabel_7_21_Bep_bw(12, 15, 150, 8, 0.8f), 286.0f);
    // p_eff = min(tw + 2 r0 + 7 tf0 fy0 / fyi, ...).
    EXPECT_FLOAT_EQ(EN3_P18_7_6_Tabel_7_21_Bep_beff(11, 9, 15, 18, 355, 150, 100, 8, 355), 9 + 36 + 105.0f);
    EXPECT_FLOAT_EQ(EN3_P18_7_6_Tabel_7_21_Bep_beff(16, 9, 15, 18, 355, 150, 100, 8, 355), 100.0f);
    EXPECT_EQ(Warnings("Unknown connection type"), 0);
    EXPECT_FLOAT_EQ(EN3_P18_7_6_Tabel_7_21_Bep_beff(17, 9, 15, 18, 355, 150, 100, 8, 355), 0.0f);
    EXPECT_EQ(Warnings("Unknown connection type"), 1);
    EXPECT_FLOAT_EQ(EN3_P18_7_5_2_1_Tabel_7_10_BenuttGrd(-100000, 1000, 355, 2000, 235),
                    100000.0f / (1000 * 355) * (2000 * 235));
    // The brace-failure check of Table 7.21 is needed unless all three conditions hold.
    EXPECT_EQ(EN3_P18_7_6_Tabel_7_21_IsToetsBraceFailureNodig(200, 10, 12, 100, 100, 20, 0.5f), 0);
    EXPECT_EQ(EN3_P18_7_6_Tabel_7_21_IsToetsBraceFailureNodig(200, 10, 11, 100, 70, 20, 0.5f), 1);
    EXPECT_EQ(EN3_P18_7_6_Tabel_7_21_IsToetsBraceFailureNodig(200, 10, 12, 100, 100, 80, 0.5f), 1);
}

TEST_F(KnopenTest, ResistancesWithTheirCodes) {
    float N = 0;
    int32_t crit = 0, frm = 0;
    // Table 7.2 T joint: 15^0.2 0.775 355 10^2 / 0.8 (2.8 + 14.2 0.25) = 375.35 kN.
    EN3_P18_7_4_2_Tabel_7_2_TY_ChordFaceFailure(10, 0.8f, 355, 1.0f, 15, 0.5f, 0.775f, &N, &crit, &frm);
    EXPECT_NEAR(N, 375346.2, 1.0);
    EXPECT_EQ(crit, 62);
    EXPECT_EQ(frm, 44611);
    // Punching: 355 / sqrt 3 10 pi 100 (1 + 0.8) / (2 0.8^2); not for a brace beyond d0 - 2 t0.
    EN3_P18_7_4_2_Tabel_7_2_PunchingShear(200, 10, 100, 0.8f, 355, 1.0f, &N, &crit, &frm);
    EXPECT_NEAR(N, 905482.7, 1.0);
    EXPECT_EQ(crit, 64);
    EXPECT_EQ(frm, 44615);
    EN3_P18_7_4_2_Tabel_7_2_PunchingShear(200, 10, 181, 0.8f, 355, 1.0f, &N, &crit, &frm);
    EXPECT_FLOAT_EQ(N, 1e15f);
    // Table 7.10 T, Y, X: 355 8^2 / (0.4) (1.2 + 4 sqrt 0.4); a round brace times pi / 4.
    EN3_P18_7_5_2_1_Tabel_7_10_TYX_ChordFaceFailure(8, 1.0f, 355, 1.0f, 0.6f, 1.0f, 0, &N, &crit, &frm);
    EXPECT_NEAR(N, 211853.9, 0.5);
    EXPECT_EQ(frm, 44621);
    EN3_P18_7_5_2_1_Tabel_7_10_TYX_ChordFaceFailure(8, 1.0f, 355, 1.0f, 0.6f, 1.0f, 1, &N, &crit, &frm);
    EXPECT_NEAR(N, 166389.7, 0.5);
    // Chord shear in the gap: ((3000 - 1200) 355 + 1200 355 sqrt(1 - 0.25)); 0.001 beyond Vpl.
    EN3_P18_7_5_2_1_Tabel_7_12_KNgap_ChordShear_chord(3000, 1200, 355, 1.0f, -100000, 200000, &N, &crit, &frm);
    EXPECT_NEAR(N, 1007926.8, 1.0);
    EXPECT_EQ(crit, 63);
    EXPECT_EQ(frm, 44642);
    EN3_P18_7_6_Tabel_7_21_KNgap_ChordShear_chord(3000, 1200, 355, 1.0f, 200000, 200000, &N, &crit, &frm);
    EXPECT_FLOAT_EQ(N, 0.001f);
    EXPECT_EQ(frm, 44656);
    // Table 7.12 punching only when beta <= 1 - 1 / gamma.
    EN3_P18_7_5_2_1_Tabel_7_12_PunchingShear(8, 355, 1.0f, 1.0f, 100, 100, 40, 0.9f, 8, &N, &crit, &frm);
    EXPECT_FLOAT_EQ(N, 1e15f);
    EN3_P18_7_5_2_1_Tabel_7_12_PunchingShear(8, 355, 1.0f, 1.0f, 100, 100, 40, 0.5f, 8, &N, &crit, &frm);
    EXPECT_NEAR(N, 355 * 8 / std::sqrt(3.0) * (200 + 100 + 40), 1.0);
    // Brace failure with overlap 50 to 80 per cent, and Table 7.21.
    EN3_P18_7_5_2_1_Tabel_7_10_KNovl_BraceFailure_50_80(100, 5, 60, 40, 355, 1.0f, 0, &N, &crit, &frm);
    EXPECT_FLOAT_EQ(N, 355.0f * 5 * (60 + 40 + 200 - 20));
    EXPECT_EQ(crit, 71);
    EXPECT_EQ(frm, 44624);
    EN3_P18_7_6_Tabel_7_21_TYX_BraceFailure(355, 5, 150, 1.0f, &N, &crit, &frm);
    EXPECT_FLOAT_EQ(N, 2.0f * 355 * 5 * 150);
    EXPECT_EQ(frm, 44652);
    // Table 7.13, a longitudinal plate: kn fy0 t0^2 / (1 - t1 / b0) (2 h1 / b0 + 4 sqrt(1 - t1 / b0)).
    EXPECT_NEAR(EN3_P18_7_5_2_1_Tabel_7_13_ChordFaceFailure(1.0, 355, 8, 200, 200, 10, 1.0f),
                355 * 64 / 0.95 * (2.0 + 4 * std::sqrt(0.95)), 1e-6);
}

TEST_F(KnopenTest, SideWallBucklingStress) {
    STR_PROFIEL_GEG pg{};
    pg.type = 12;
    pg.h = 200;
    pg.b = 200;
    pg.tw = 8;
    pg.tf = 8;
    pg.gewalst = 1;
    pg.warm_koud = 1;
    // A chord in tension takes fy0.
    EXPECT_FLOAT_EQ(EN3_P18_7_5_2_1_Tabel_7_11_fb(11, &pg, 1, 355, 210000, 1.0f, 1), 355.0f);
    // T joint chi fy0, X joint 0.8 chi fy0 sin: the same chi, so their ratio is 0.8 sin.
    const float T = EN3_P18_7_5_2_1_Tabel_7_11_fb(11, &pg, 1, 355, 210000, 0.8f, 0);
    const float X = EN3_P18_7_5_2_1_Tabel_7_11_fb(12, &pg, 1, 355, 210000, 0.8f, 0);
    EXPECT_GT(T, 0.0f);
    EXPECT_LT(T, 355.0f);
    EXPECT_NEAR(X / T, 0.8 * 0.8, 1e-6);
}

TEST_F(KnopenTest, RangesOfValidity) {
    struct Case {
        const char* what;
        int32_t joint, grootheid, rij, soort;
        int16_t brace;
        float onder, boven;
        int32_t klasse;
    } cases[] = {
        {"7.8: rectangular brace, T joint, lower 0.25", 11, 1, 1, 1, 12, 0.25f, 1e15f, 0},
        {"7.8: gap joint of kind 2, 0.1 + 0.01 b0 / t0", 15, 1, 2, 2, 12, 0.1f + 0.01f * 20, 1e15f, 0},
        {"7.8: round brace 0.4 .. 0.8", 15, 1, 4, 1, 11, 0.4f, 0.8f, 0},
        {"7.8: class 2 of kind 2", 11, 2, 1, 2, 12, -1e15f, 2, 1},
        {"7.8: overlap joint class 1", 16, 2, 2, 1, 12, -1e15f, 1, 1},
        {"7.8: row 2 of quantity 3 only for round braces", 11, 3, 2, 1, 12, -1e15f, 1e15f, 0},
        {"7.8: 0.5 .. 2.0", 12, 4, 7, 3, 11, 0.5f, 2.0f, 0},
        {"7.8: the gap between 0.5 (1 - beta) and 1.5 (1 - beta)", 15, 6, 2, 1, 12, 0.25f, 0.75f, 0},
        {"7.8: overlap percentages", 16, 6, 3, 1, 12, 25, 60, 0},
        {"7.8: upper 0.75 of row 3 kind 2", 16, 6, 3, 2, 12, -1e15f, 0.75f, 0},
        {"7.8: a line the table lacks keeps no limits", 11, 7, 1, 1, 12, -1e15f, 1e15f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        float o = 0, b = 0;
        int32_t k = -1, art = 0;
        EN3_P18_7_5_2_1_Tabel_7_8_RHS_Range(c.joint, 0, c.grootheid, c.rij, c.soort, c.brace, 200, 10, 0.5f, &o, &b,
                                            &k, &art);
        EXPECT_FLOAT_EQ(o, c.onder);
        EXPECT_FLOAT_EQ(b, c.boven);
        EXPECT_EQ(k, c.klasse) << "a line without class sets no class";
        EXPECT_EQ(art, 44357);
    }
    float o = 0, b = 0;
    int32_t k = -1, art = 0;
    EN3_P18_7_5_2_1_Tabel_7_9_SHS_Range(11, 1, 12, 0, &o, &b, &art);
    EXPECT_FLOAT_EQ(o, -1e15f);
    EXPECT_FLOAT_EQ(b, 0.85f);
    EXPECT_EQ(art, 44358);
    EN3_P18_7_5_2_1_Tabel_7_9_SHS_Range(15, 2, 11, 0, &o, &b, &art);
    EXPECT_FLOAT_EQ(o, 15.0f);
    EN3_P18_7_5_2_1_Tabel_7_9_SHS_Range(15, 1, 2, 0, &o, &b, &art);
    EXPECT_FLOAT_EQ(o, -1e15f);
    EXPECT_FLOAT_EQ(b, 1e15f);
    EXPECT_EQ(Warnings("Unknown section type"), 1);
    EN3_P18_7_6_Tabel_7_20_H_I_Range(12, 0, 0, 1, 1, &o, &b, &k, &art);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_EQ(k, 1);
    EXPECT_EQ(art, 44369);
    EN3_P18_7_6_Tabel_7_20_H_I_Range(16, 0, 1, 0, 0, &o, &b, &k, &art);
    EXPECT_FLOAT_EQ(o, 25.0f);
    EXPECT_FLOAT_EQ(b, 80.0f);
    EXPECT_EQ(k, 0);
    EN3_P18_7_6_Tabel_7_20_H_I_Range(11, 1, 0, 2, 4, &o, &b, &k, &art);
    EXPECT_FLOAT_EQ(b, 50.0f);
}

// ---- chapter 5 ----

TEST_F(KnopenTest, ShearOfTheColumnWebPanel) {
    auto vrb = Kaal(6);
    Zijde(vrb.get(), 2, 1);
    Zijde(vrb.get(), 3, 1);
    STR_UNITY_CHECK_MOMENT& u = vrb->ucm;
    u.Msd[0] = 200e6f;
    u.Msd[1] = 100e6f;
    u.Vksd[0] = 20000;
    u.Vksd[1] = 40000;
    struct Case {
        float z0, z1, Vwp;
        int32_t geval;
    } cases[] = {
        {500, 500.05f, 300e6f / 500 + 30000, 1},            // equal lever arms: their minimum
        {600, 500, 200e6f / 600 + 100e6f / 500 + 30000, 2},  // 600 < 1.25 500: no alternative
        {700, 500, 200e6f / 700 + 100e6f / 500 + 30000, 2},  // the alternative 200e6 / 700 is smaller
        {0, 500, 300e6f / 0.0f + 1, 1},                      // a lever arm 0: the safe division
    };
    for (const Case& c : cases) {
        u.h[0] = c.z0;
        u.h[1] = c.z1;
        float V = 0;
        int32_t g = 0;
        EN3_P18_5_3_h3(vrb.get(), &V, &g);
        if (c.z0 > 0.0f) EXPECT_NEAR(V, c.Vwp, 1e-3 * std::fabs(c.Vwp)) << c.z0;
        else EXPECT_GT(V, 1e14f) << "the safe division gives 1e15";
        EXPECT_EQ(g, c.geval) << c.z0;
    }
    // A one-sided alternative that governs: the left moment opposes the right one.
    u.Msd[1] = -100e6f;
    u.h[0] = 700;
    u.h[1] = 500;
    float V = 0;
    int32_t g = 0;
    EN3_P18_5_3_h3(vrb.get(), &V, &g);
    EXPECT_NEAR(V, 200e6f / 700 + 30000, 1.0);
    EXPECT_EQ(g, 3);
    // One moment-fastened beam (the left one on a fin plate): EN 1993-1-8 5.3(3) with M_b2,Ed = 0,
    // its moment over its lever arm with the mean column shear, 200e6 / 700 + (20000 + 40000) / 2
    // = 285714 + 30000 = 315714 N; the fin plate's moment and arm do not count.
    vrb->inv.pa[2].Methode = 7;
    EN3_P18_5_3_h3(vrb.get(), &V, &g);
    EXPECT_NEAR(V, 315714.0f, 1.0f);
    EXPECT_EQ(g, 1);
    // Without a beam moment the panel takes the column shear: the larger one, 40000 N.
    u.Msd[0] = 0;
    EN3_P18_5_3_h3(vrb.get(), &V, &g);
    EXPECT_FLOAT_EQ(V, 40000.0f);
    EXPECT_EQ(g, 1);
}

TEST_F(KnopenTest, TransformationParameterBeta) {
    const float Mlim = 1000;
    struct Case {
        int32_t type, zijde, mode;
        float M0, M1, beta;
    } cases[] = {
        {6, 2, 1, 100e6f, 60e6f, 0.4f},   // |1 - 60 / 100|
        {6, 3, 1, 100e6f, 60e6f, 1.0f / 1.5f},
        {4, 2, 1, 100e6f, 60e6f, 1.0f},   // one-sided types
        {6, 2, 1, 1e-6f, 0.0f, 0.0f},     // no own moment, equal within Mlim
        {6, 2, 1, 1e-6f, 5e6f, 1.0f},
        {6, 2, 0, 100e6f, 100e6f, 0.0f},  // Table 5.4: balanced
        {6, 2, 0, 100e6f, -100e6f, 2.0f},
        {6, 2, 0, 100e6f, 60e6f, 1.0f},
        {6, 2, 0, 100e6f, -60e6f, 2.0f},
        {2, 2, 0, 100e6f, -100e6f, 1.0f},
    };
    for (const Case& c : cases) {
        const float M[2] = {c.M0, c.M1};
        EXPECT_NEAR(EN3_P18_5_3_h9_en_Tabel_5_4(c.type, c.zijde, c.mode, M, Mlim), c.beta, 1e-6)
            << c.type << " " << c.zijde << " " << c.mode << " " << c.M1;
    }
}

TEST_F(KnopenTest, BetaOfASideWithItsDepthCheck) {
    auto vrb = Kaal(6);
    Zijde(vrb.get(), 2, 1);
    Zijde(vrb.get(), 3, 1);
    for (int i = 1; i <= 2; ++i) {
        vrb->inv.pg[i].type = 6;
        vrb->inv.pg[i].h = i == 1 ? 300 : 400;
        vrb->inv.pg[i].w[0] = 1e6f;
        vrb->inv.pg[i].w[1] = 2e5f;
    }
    vrb->inv.kra_cur.kra[1].fM[0] = 100e6f;
    vrb->inv.kra_cur.kra[2].fM[0] = 300e6f;  // with its sign reversed: beta |1 + 3| limited to 2
    EXPECT_FLOAT_EQ(EN3_P18_5_3(vrb.get(), 2), 2.0f);
    ASSERT_EQ(vrb->nstat, 1) << "beams 100 mm apart in depth";
    EXPECT_EQ(vrb->stat[0].Melding, 253);
    EXPECT_EQ(vrb->stat[0].Zijde, 5);
    EXPECT_EQ(vrb->stat[0].SubOnderdeel, 28);
    EXPECT_EQ(vrb->stat[0].Prioriteit, 3);
    EXPECT_EQ(vrb->stat[0].Formule, 44322);
    vrb->inv.kra_cur.kra[2].fM[0] = -50e6f;
    EXPECT_FLOAT_EQ(EN3_P18_5_3(vrb.get(), 2), 0.5f);
    // A stiffener silences the depth check.
    vrb->nstat = 0;
    vrb->inv.sch[0].Keuze = 1;
    EN3_P18_5_3(vrb.get(), 2);
    EXPECT_EQ(vrb->nstat, 0);
}

TEST_F(KnopenTest, StiffnessAndStrengthClassification) {
    const float E = 210000, I = 1e8f, L = 6000;  // EI / L = 3.5e9
    struct Case {
        int32_t raamwerk;
        float S;
        int32_t voetplaat;
        float lambda, kb;
        int32_t klasse;
    } cases[] = {
        {2, 1.75e9f, 0, 0, 1, 1},   // S <= 0.5 EI / L: pinned
        {2, 2.8e10f, 0, 0, 1, 3},   // 8 EI / L: rigid in a braced frame
        {2, 2.7e10f, 0, 0, 1, 2},
        {1, 8.8e10f, 0, 0, 1, 3},   // beyond 25 EI / L in a sway frame
        {1, 8.8e10f, 0, 0, 0.05f, 2},
        {1, 8.7e10f, 0, 0, 1, 2},   // below 25 EI / L = 8.75e10: semi-rigid in a sway frame
        {1, 1.75e9f, 0, 0, 1, 1},   // 0.5 EI / L: pinned in a sway frame too
        {2, 1.76e9f, 0, 0, 1, 2},   // just above 0.5 EI / L: semi-rigid
        {2, 1.0f, 1, 0.5f, 1, 3},   // a braced base plate with lambda 0.5 is rigid
        {2, 3.5e10f, 1, 1.0f, 1, 3},  // 7 (2 1 - 1) EI / L = 2.45e10
        {2, 2.0e10f, 1, 1.0f, 1, 2},
        {2, 1.69e11f, 1, 4.0f, 1, 3},  // beyond 48 EI / L
        {1, 1.06e11f, 1, 1.0f, 1, 3},  // beyond 30 EI / L
        {1, 1.0f, 1, 1.0f, 1, 2},      // never pinned
    };
    for (const Case& c : cases)
        EXPECT_EQ(EN3_P18_5_2_2(c.raamwerk, c.S, E, I, L, c.kb, 1, c.voetplaat, c.lambda), c.klasse) << c.S;
    // Strength: 0.25 Mref gives pinned, Mref itself full strength.
    EXPECT_EQ(EN3_P18_5_2_3(2, 25, 100, 200), 1);
    EXPECT_EQ(EN3_P18_5_2_3(2, 100, 100, 200), 3);
    EXPECT_EQ(EN3_P18_5_2_3(2, 99, 100, 200), 2);
    EXPECT_EQ(EN3_P18_5_2_3(3, 150, 100, 200), 2) << "a splice refers to the beam";
    EXPECT_EQ(EN3_P18_5_2_3(6, 150, 60, 200), 3) << "2 Mcolumn = 120";
    // Boundaries of Figure 5.4 and of a base plate.
    STR_GRENS_PUNT p[4] = {};
    int16_t n = -1;
    EXPECT_EQ(EN3_P18_5_2_2_5_h1_Fig_5_4_Grenzen(2, 4, p, &n), 4);
    EXPECT_EQ(n, 4);
    EXPECT_FLOAT_EQ(p[3].x, 0.125f);
    EXPECT_FLOAT_EQ(p[0].y, 0.0f);
    EXPECT_EQ(EN3_P18_5_2_2_5_h1_Fig_5_4_Grenzen(1, 4, p, &n), 4);
    EXPECT_FLOAT_EQ(p[1].x, 0.04f);
    EXPECT_EQ(EN3_P18_5_2_2_5_h2_Grenzen(2, 2.0f, 4, p, &n), 4);
    EXPECT_FLOAT_EQ(p[1].x, 1.0f / 21.0f);
    p[1].x = -1;
    EXPECT_EQ(EN3_P18_5_2_2_5_h2_Grenzen(2, 2.0f, 3, p, &n), 0);
    EXPECT_EQ(n, 0);
    EXPECT_FLOAT_EQ(p[1].x, -1.0f) << "too small an array stays untouched";
    // The column slenderness: sqrt(A fy / Ncr) with Ncr = pi^2 E I / L^2.
    const float Ik = 1e6f;
    const double Ncr = 9.869605 * E * Ik / (L * L);
    EXPECT_NEAR(EN3_P18_5_2_2_5_h2_Lambda0Rel(1, 5000, 5000, Ik, Ik, E, 235, 235, L), std::sqrt(5000 * 235 / Ncr), 1e-4);
    // Class 4 with a smaller effective area takes the effective second moment and area.
    const double Ncr4 = 9.869605 * E * 0.5e6 / (L * L);
    EXPECT_NEAR(EN3_P18_5_2_2_5_h2_Lambda0Rel(4, 5000, 4000, Ik, 0.5e6f, E, 235, 200, L), std::sqrt(4000 * 235 / Ncr4),
                1e-4);
    // Eccentricity limits.
    float mn = 0, mx = 0;
    EN3_P18_5_1_5_frm_5_1a(100, &mn, &mx);
    EXPECT_FLOAT_EQ(mn, -55.0f);
    EXPECT_FLOAT_EQ(mx, 25.0f);
}

}  // namespace
