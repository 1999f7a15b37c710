// Hand computations of members and floors through the library (bending check of a joist, kcrit
// of a glued laminated beam, the fundamental frequency of a floor), and the factors and member
// checks that the timber modules call beyond the stored cases. Expected values are worked out by
// hand from the formulas of EN 1995-1-1 cited at each case.
#include <cmath>
#include <string>
#include <vector>

#include "hou_test.h"

namespace {

using houtest::Test;

class Handberekening : public Test {
protected:
    void SetUp() override {
        Test::SetUp();
        Kies(2);
    }
};

// C24 joist 71 x 171 mm over 3.6 m, spacing 400 mm, service class 1, permanent 0.6 kN/m2 and
// imposed floor load 1.75 kN/m2 (medium-term), EN 1990 (6.10b) with 1.2 and 1.5:
//   q_d = (1.2 x 0.6 + 1.5 x 1.75) x 0.4 = 1.338 kN/m, M_d = 1.338 x 3.6^2 / 8 = 2.16756 kNm;
//   W_y = 71 x 171^2 / 6 = 346018.5 mm3, sigma_m,d = 2.16756e6 / 346018.5 = 6.2643 N/mm2;
//   kmod = 0.8 (Table 3.1, SC1, medium-term), kh = 1.0 (h >= 150), gamma_M = 1.3 (Table 2.3),
//   f_m,d = 0.8 x 1.0 x 24 / 1.3 = 14.769 N/mm2 (2.14);
//   (6.11): 6.2643 / 14.769 = 0.4241; (6.12): 0.7 x 0.4241 = 0.2969.
TEST_F(Handberekening, BendingCheckOfAC24Joist) {
    STR_HOUT_EIGENSCHAPPEN c24{};
    ASSERT_NE(KRHOUT_GetData(HOUT_GEZAAGD, 11, HOUT_KLIMAATKLASSE_1, &c24), 0);
    const int32_t duur = KRHOUT_BepaalBelastingduurKlasse(2, 1, 3, HOUT_DUUR_MIDDELLANG, 50, 2);
    EXPECT_EQ(duur, HOUT_DUUR_MIDDELLANG);
    const double kmod = KRHOUT_Bepaal_Kmod_Sterkte(HOUT_KLIMAATKLASSE_1, duur, 0);
    const double kh = KRHOUT_Bepaal_Kh_Fm0(HOUT_GEZAAGD, 171);
    const float gammaM = KRHOUT_Bepaal_GammaM(1, 0, HOUT_GEZAAGD);
    EXPECT_REL(0.8, kmod);
    EXPECT_REL(1.0, kh);
    EXPECT_RELF(1.3f, gammaM);
    const float fmd = KRHOUT_Bepaal_fud(11, c24.fmk, static_cast<float>(kmod), static_cast<float>(kh), gammaM, 0);
    EXPECT_RELF(14.769f, fmd);

    const float W = KRHOUT_Bepaal_Wel_Rechthoek(1, 171, 71);
    EXPECT_RELF(346018.5f, W);
    const double qd = (1.2 * 0.6 + 1.5 * 1.75) * 0.4;
    const double Md = qd * 3600.0 * 3600.0 / 8.0;  // N mm
    const float sigma = static_cast<float>(Md / W);
    EXPECT_RELF(6.2643f, sigma);

    double ucY = -1, ucZ = -1;
    int32_t fy = 0, fz = 0;
    KRHOUT_Toets_EN1995_1_1_BuigingDoorsnede(sigma, fmd, 0.0f, 0.0f, &ucY, &ucZ, &fy, &fz);
    EXPECT_REL(0.4241, ucY);
    EXPECT_REL(0.2969, ucZ);
    EXPECT_EQ(fy, 54005);
    EXPECT_EQ(fz, 54006);
}

// GL24h beam 90 x 360 mm over 7.2 m, uniformly distributed load on the compressed top edge:
//   l_ef = 0.9 x 7200 + 2 x 360 = 7200 mm (Table 6.1);
//   G_0,05 = 650 x 9600 / 11500 = 542.61 N/mm2 (below E_0,05 / 16 = 600);
//   I_z = 360 x 90^3 / 12 = 21.87e6 mm4, I_tor = 360 x 90^3 (1/3 - 0.21 x 0.25 (1 - 0.25^4 / 12))
//   = 73.706e6 mm4, W_y = 90 x 360^2 / 6 = 1.944e6 mm3;
//   (6.31): sigma_m,crit = pi sqrt(9600 x 21.87e6 x 542.61 x 73.706e6) / (7200 x 1.944e6) = 20.567;
//   (6.30): lambda_rel,m = sqrt(24 / 20.567) = 1.0802; (6.34): kcrit = 1.56 - 0.75 x 1.0802 = 0.7498.
TEST_F(Handberekening, KcritOfAGL24hBeam) {
    STR_HOUT_EIGENSCHAPPEN gl{};
    ASSERT_NE(KRHOUT_GetData(HOUT_GELAMINEERD, 13, 0, &gl), 0);
    const double h = 360, b = 90, L = 7200;
    const double lef = KRHOUT_Bepaal_EN5_kiplengte_dLef(HOUT_BELASTING_VERDEELD, L, h, -0.5, KANT_BOVEN, 1);
    EXPECT_REL(7200.0, lef);
    const double Iy = KRHOUT_Bepaal_I_Rechthoek(1, 360, 90), Iz = KRHOUT_Bepaal_I_Rechthoek(2, 360, 90);
    const double Wy = KRHOUT_Bepaal_Wel_Rechthoek(1, 360, 90), Wz = KRHOUT_Bepaal_Wel_Rechthoek(2, 360, 90);
    const double It = KRHOUT_Bepaal_It_Rechthoek(360, 90);
    EXPECT_REL(21.87e6, Iz);
    EXPECT_REL(73.706e6, It);
    double sy = 0, sz = 0, ly = 0, lz = 0, ky = 0, kz = 0;
    KRHOUT_Bepaal_EN5Factoren_StabiliteitsToetsing_Kip(HOUT_GELAMINEERD, 13, h, b, L, lef, gl.E005, Iy, Iz, Wy, Wz,
                                                        It, gl.Gmean, gl.fc0k, gl.fmk, gl.fmk, &sy, &sz, &ly, &lz,
                                                        &ky, &kz);
    EXPECT_REL(20.567, sy);
    EXPECT_REL(1.0802, ly);
    EXPECT_REL(0.7498, ky);
    // Bending about the weak axis does not buckle laterally.
    EXPECT_REL(1.0, kz);
}

// Floor of C24 joists 71 x 171 at 400 mm over 3.6 m, 4.0 m wide, permanent load 0.6 kN/m2,
// sheathing 18 mm C16 ((EI)_B = 8000 x 18^3 / 12 / 1000 = 3888 N m2/m):
//   (EI)_l = 11000 x 29584581.75 x 1e-6 / 0.4 = 813576 N m2/m, m = 600 / 9.81 = 61.16 kg/m2;
//   (7.5): f1 = pi / (2 x 3.6^2) sqrt(813576 / 61.16) = 13.979 Hz;
//   (7.7): n40 = ((40/13.979)^2 - 1)(4.0/3.6)^4 x 813576 / 3888)^0.25 = 6.920;
//   (7.6): v = 4 (0.4 + 0.6 x 6.920) / (61.16 x 4.0 x 3.6 + 200) = 0.016847 m/(N s2);
//   limit 100^(13.979 x 0.01 - 1) = 0.019036; ratio 0.8850;
//   1 kN on b_ef = 3.6 / 1.1 x (3888 / 813576)^0.25 = 0.8605 m: w = 1000 x 3.6^3 / (48 x 813576 x
//   0.8605) = 1.3884 mm, against a = 1.5 mm/kN: 0.9256.
TEST_F(Handberekening, FundamentalFrequencyOfAFloor) {
    HOUT_ART_7_3_3 vloer{};
    vloer.EIBalk = 11000.0 * KRHOUT_Bepaal_I_Rechthoek(1, 171, 71);
    vloer.EIBeschot = 8000.0 * KRHOUT_Bepaal_I_Rechthoek(1, 18, 1) / 1000.0;
    vloer.PermanentLast = 0.6 * 0.4;
    vloer.Overspanning = 3600;
    vloer.VloerBreedte = 4000;
    vloer.HartOpHart = 400;
    vloer.BeschotDikte = 18;
    ASSERT_EQ(EN5_P11_TrillingenBerekenen_7_3_3(&vloer), 1);
    EXPECT_REL(3888.0, vloer.EIBeschot);
    EXPECT_REL(813576.0, vloer.EIl);
    EXPECT_REL(61.162, vloer.Massa);
    EXPECT_REL(13.979, vloer.f1);
    EXPECT_REL(6.920, vloer.n40);
    EXPECT_REL(0.016847, vloer.Snelheid);
    EXPECT_REL(0.019036, vloer.SnelheidGrens);
    EXPECT_REL(0.8850, vloer.UCSnelheid);
    EXPECT_REL(0.9256, vloer.UCDoorbuiging);
    EXPECT_GT(vloer.f1, EN5_P11_7_3_3_OndergrensEigenfrequentie());
}

TEST_F(Handberekening, FloorWithoutMassOrSheathing) {
    HOUT_ART_7_3_3 vloer{};
    vloer.EIBalk = 3.2543e11;
    vloer.Overspanning = 3600;
    vloer.VloerBreedte = 4000;
    vloer.HartOpHart = 400;
    EXPECT_EQ(EN5_P11_TrillingenBerekenen_7_3_3(&vloer), 0);
    EXPECT_EQ(vloer.f1, 0.0);
    EXPECT_EQ(vloer.Massa, 0.0);
    // Without sheathing one joist takes the point load and each joist has its own mode.
    vloer.PermanentLast = 0.24;
    ASSERT_EQ(EN5_P11_TrillingenBerekenen_7_3_3(&vloer), 1);
    EXPECT_REL(4000.0 / 400.0, vloer.n40);
    const double w = 1000.0 * 3.6 * 3.6 * 3.6 / (48.0 * 3.2543e5) * 1000.0;  // mm under 1 kN, one joist
    EXPECT_REL(w / 1.5, vloer.UCDoorbuiging);
    EXPECT_EQ(EN5_P11_TrillingenBerekenen_7_3_3(nullptr), 0);
}

// Column of C24, 100 x 100 mm, 3.0 m about both axes, sigma_c 2, sigma_m,y 3, sigma_m,z 1,
// f_c,0,d 12, f_m,d 14:
//   lambda = 3000 sqrt(12) / 100 = 103.92, lambda_rel = 103.92 / pi sqrt(21 / 7400) = 1.7622 (6.21);
//   k = 0.5 (1 + 0.2 (1.7622 - 0.3) + 1.7622^2) = 2.1989 (6.27); kc = 1 / (k + sqrt(k^2 -
//   lambda_rel^2)) = 0.28457 (6.25);
//   (6.23): 2 / (0.28457 x 12) + 3 / 14 + 0.7 x 1 / 14 = 0.8500; (6.24): 0.8071.
TEST_F(Handberekening, ColumnStabilityOfAC24Column) {
    double betac, ly, lz, ry, rz, ky, kz, kcy, kcz;
    KRHOUT_Bepaal_EN5Factoren_StabiliteitsToetsing_Knik(HOUT_GEZAAGD, 100, 100, 3000, 3000, 7400, 21, &betac, &ly,
                                                         &lz, &ry, &rz, &ky, &kz, &kcy, &kcz);
    EXPECT_REL(0.2, betac);
    EXPECT_REL(103.92, ly);
    EXPECT_REL(1.7622, rz);
    EXPECT_REL(2.1989, ky);
    EXPECT_REL(0.28457, kcy);
    EXPECT_REL(0.28457, kcz);
    int32_t c1 = 0, c2 = 0;
    double u1 = 0, u2 = 0;
    KRHOUT_Toets_EN5_6_3_2_AxDruk_of_AxDrukicmBuig_WELofGEEN_Knik(0, 2, 1, 3, 12, 14, 14, ry, rz, kcy, kcz, &c1, &c2,
                                                                   &u1, &u2);
    EXPECT_EQ(c1, 54015);
    EXPECT_EQ(c2, 54016);
    EXPECT_REL(0.8500, u1);
    EXPECT_REL(0.8071, u2);
    // A stocky member (lambda_rel <= 0.3) takes (6.19) and (6.20): (2/12)^2 + 3/14 + 0.7/14.
    KRHOUT_Toets_EN5_6_3_2_AxDruk_of_AxDrukicmBuig_WELofGEEN_Knik(0, 2, 1, 3, 12, 14, 14, 0.3, 0.2, 1, 1, &c1, &c2,
                                                                   &u1, &u2);
    EXPECT_EQ(c1, 54013);
    EXPECT_EQ(c2, 54014);
    EXPECT_REL(0.29206, u1);
    EXPECT_REL(0.24921, u2);
    // Short column: kc = 1 up to lambda_rel 0.3.
    KRHOUT_Bepaal_EN5Factoren_StabiliteitsToetsing_Knik(HOUT_GEZAAGD, 100, 100, 400, 400, 7400, 21, &betac, &ly, &lz,
                                                         &ry, &rz, &ky, &kz, &kcy, &kcz);
    EXPECT_LE(ry, 0.3);
    EXPECT_EQ(kcy, 1.0);
}

// 6.3.3: sigma_m,d 6 against kcrit 0.75 x 14.77 gives 0.5416 (6.33); with sigma_c 2 against
// kc,z 0.5 x 12: 0.5416^2 + 2 / 6 = 0.6267 (6.35).
TEST_F(Handberekening, LateralTorsionalStabilityCheck) {
    int32_t f = 0, fl = 0, fk = 0;
    double ry = 0, rz = 0, uy = -1, uz = -1;
    KRHOUT_Toets_EN5_6_3_3_LateralTorsionalStability_Kip(12, 14.77, 0, 0, 6, 0, 0.75, 1, 1, 0.5, &f, &fl, &fk, &ry, &rz,
                                                         &uy, &uz);
    EXPECT_EQ(f, 54017);
    EXPECT_EQ(fl, 54130);
    EXPECT_EQ(fk, 54134);
    EXPECT_REL(0.75 * 14.77, ry);
    EXPECT_REL(0.5416, uy);
    EXPECT_EQ(uz, 0.0);  // no stress about z, whatever its zero strength
    KRHOUT_Toets_EN5_6_3_3_LateralTorsionalStability_Kip(12, 14.77, 0, 2, 6, 0, 0.75, 1, 1, 0.5, &f, &fl, &fk, &ry, &rz,
                                                         &uy, &uz);
    EXPECT_EQ(f, 54018);
    EXPECT_REL(0.6267, uy);
}

TEST_F(Handberekening, TensionWithBendingOfAMember) {
    int32_t c1 = 0, c2 = 0;
    double u1 = 0, u2 = 0;
    // (6.17) 2/10 + 3/14 and (6.18) 2/10 + 0.7 x 3/14, without stress about z.
    KRHOUT_Toets_EN5_6_2_3_Buiging_icm_Axiale_Trek(1, -2, 3, 0, 10, 14, 0, &c1, &c2, &u1, &u2);
    EXPECT_EQ(c1, 54011);
    EXPECT_EQ(c2, 54012);
    EXPECT_REL(0.2 + 3.0 / 14.0, u1);
    EXPECT_REL(0.2 + 0.7 * 3.0 / 14.0, u2);
}

TEST_F(Handberekening, KhKmodKdef) {
    // (3.1): (150/100)^0.2 = 1.0845, (150/50)^0.2 = 1.2457, at most 1.3; (3.2): (600/300)^0.1 = 1.0718.
    EXPECT_REL(1.0845, KRHOUT_Bepaal_Kh_Fm0(HOUT_GEZAAGD, 100));
    EXPECT_REL(1.2457, KRHOUT_Bepaal_Kh_Fm0(HOUT_GEZAAGD, 50));
    EXPECT_REL(1.3, KRHOUT_Bepaal_Kh_Fm0(HOUT_GEZAAGD, 20));
    EXPECT_REL(1.0718, KRHOUT_Bepaal_Kh_Fm0(HOUT_GELAMINEERD, 300));
    EXPECT_REL(1.1, KRHOUT_Bepaal_Kh_Fm0(HOUT_GELAMINEERD, 100));
    EXPECT_REL(1.0, KRHOUT_Bepaal_Kh_Fm0(HOUT_GELAMINEERD, 600));
    // Tension takes the largest dimension: (150/140)^0.2 = 1.0139.
    EXPECT_REL(1.0139, KRHOUT_Bepaal_Kh_Ft0(HOUT_GEZAAGD, 100, 140));
    EXPECT_EQ(KRHOUT_Bepaal_Kh(), 1.0);
    // Table 3.2 and 3.2(4).
    const double kdef[] = {0.6, 0.8, 2.0};
    for (int32_t sc = 0; sc < 3; ++sc) {
        EXPECT_REL(kdef[sc], KRHOUT_Bepaal_Kmod_Vervormingen(sc, 0, 0));
        EXPECT_REL(kdef[sc] + 1.0, KRHOUT_Bepaal_Psi_krp(sc, 1));
    }
    EXPECT_EQ(KRHOUT_Bepaal_Kmod_Vervormingen(3, 0, 0), 0.0);
    EXPECT_EQ(EN5_P11_Bepaal_3_2_Tabel_3_1_Kmod_Sterkte(0, 5), 0.0f);
    EXPECT_REL(0.65, KRHOUT_Bepaal_Kmod_TrekSterkte90(2, 2, 1));
    EXPECT_EQ(EN5_P11_Bepaal_2_4_1_frm_2_14_fud(11, 24, 0.8f, 1, 0), 0.0f);
}

// Every load kind of the timber modules, with the arguments the modules pass, to its class of
// EN 1995-1-1 Table 2.2 with the Dutch annex and its kmod of Table 3.1 in service classes 1, 2
// and 3 (solid timber, glued laminated timber and LVL share the column):
//   permanent 0.60 / 0.60 / 0.50, long-term 0.70 / 0.70 / 0.55, medium-term 0.80 / 0.80 / 0.65,
//   short-term 0.90 / 0.90 / 0.70, instantaneous 1.10 / 1.10 / 0.90.
// Action categories of the loads library: 3 and 4 imposed (floor) loads, 5 to 10 wind, 11 and
// 12 snow (EN1_GetCategoryOfLoadCase).
TEST_F(Handberekening, LoadDurationClassAndKmodOfEveryModuleLoad) {
    struct Rij {
        const char* last;
        int32_t type, actie, categorie, periode, klasse;
        double kmod[3];
    };
    const Rij rijen[] = {
        {"self weight, 50 years", 1, 0, 16, 50, HOUT_DUUR_PERMANENT, {0.60, 0.60, 0.50}},
        {"self weight, 15 years", 1, 0, 16, 15, HOUT_DUUR_LANG, {0.70, 0.70, 0.55}},
        {"imposed floor load (joist floor, member)", 2, 1, 3, 50, HOUT_DUUR_MIDDELLANG, {0.80, 0.80, 0.65}},
        {"point load on the floor or sheathing", 3, 1, 4, 50, HOUT_DUUR_MIDDELLANG, {0.80, 0.80, 0.65}},
        {"imposed roof load and erection load (purlin)", 2, 1, 3, 50, HOUT_DUUR_MIDDELLANG, {0.80, 0.80, 0.65}},
        {"snow (purlin)", 22, 1, 12, 50, HOUT_DUUR_KORT, {0.90, 0.90, 0.70}},
        {"water accumulation (purlin)", 21, 1, 11, 50, HOUT_DUUR_KORT, {0.90, 0.90, 0.70}},
        {"wind pressure and suction (purlin)", 7, 1, 5, 50, HOUT_DUUR_ZEER_KORT, {1.10, 1.10, 0.90}},
        {"wind, last category", 8, 1, 10, 50, HOUT_DUUR_ZEER_KORT, {1.10, 1.10, 0.90}},
        {"storage", 2, 1, 13, 50, HOUT_DUUR_LANG, {0.70, 0.70, 0.55}},
        {"accidental", 2, 2, 3, 50, HOUT_DUUR_ZEER_KORT, {1.10, 1.10, 0.90}},
    };
    for (const Rij& r : rijen) {
        const int32_t klasse = KRHOUT_BepaalBelastingduurKlasse(r.type, r.actie, r.categorie, 2, r.periode, 2);
        EXPECT_EQ(klasse, r.klasse) << r.last;
        for (int32_t sc = 0; sc < 3; ++sc) EXPECT_REL(r.kmod[sc], KRHOUT_Bepaal_Kmod_Sterkte(sc, klasse, 0)) << r.last << " SC" << sc + 1;
    }
    // An unknown category takes the standard class; an unknown action type has none.
    EXPECT_EQ(KRHOUT_BepaalBelastingduurKlasse(1, 1, 99, 2, 50, 2), 2);
    EXPECT_EQ(EN5_P11_Bepaal_2_3_1_2_Tabel_2_2_DurationClass(0, 5, 3), -1);
}

// (2.2) to (2.4) with psi2 0.3, kdef 0.6, u_inst,G 4 and u_inst,Q 6: u_fin,G = 6.4, u_fin,Q =
// 6 x 1.18 = 7.08, u_fin = 13.48, creep parts 2.4 and 1.08.
TEST_F(Handberekening, FinalDeflections) {
    double q = 0, fin = 0, kruipQ = 0, finG = 0, kruipG = 0;
    KRHOUT_Bepaal_EN5_2_2_3_frm_2_2_Doorbuiging(0.3, 0.6, 4, 6, &q, &fin, &kruipQ, &finG, &kruipG);
    EXPECT_REL(6.0, q);
    EXPECT_REL(13.48, fin);
    EXPECT_REL(1.08, kruipQ);
    EXPECT_REL(6.4, finG);
    EXPECT_REL(2.4, kruipG);
}

TEST_F(Handberekening, DeflectionLimitsOfTable7_2) {
    double fin = 0, net = 0;
    KRHOUT_Bepaal_EN5_Tabel_7_2_Eisen_Doorbuiging(0, 0.0f, &fin, &net);
    EXPECT_REL(0.004, fin);
    EXPECT_REL(0.003, net);
    Kies(4);
    KRHOUT_Bepaal_EN5_Tabel_7_2_Eisen_Doorbuiging(0, 0.0f, &fin, &net);
    EXPECT_REL(1.0 / 150, fin);
    EXPECT_REL(1.0 / 250, net);
    KRHOUT_Bepaal_EN5_Tabel_7_2_Eisen_Doorbuiging(1, 1.0f, &fin, &net);
    EXPECT_REL(1.0 / 150, fin);
    EXPECT_REL(1.0 / 175, net);
    float eind = -1, bij = -1;
    EXPECT_EQ(NA5_P11_7_2_h1(9, &eind, &bij), 0);
    EXPECT_EQ(eind, 0.0f);
    Kies(1);
    EXPECT_EQ(NA5_P11_7_2_h1(2, &eind, &bij), 0);
}

TEST_F(Handberekening, MildChecksOfTheModulesAgainstTheClauseChecks) {
    // A zero strength without stress does not make the modules' checks fail; in the clause checks
    // a zero strength cannot be formed.
    double ucY = 0, ucZ = 0, uc = 0;
    int32_t f1 = 0, f2 = 0;
    KRHOUT_Toets_EN1995_1_1_BuigingDoorsnede(5, 10, 0, 0, &ucY, &ucZ, &f1, &f2);
    EXPECT_REL(0.5, ucY);
    EXPECT_REL(0.35, ucZ);
    EN5_P11_Bepaal_6_1_6_frm_6_11_ToetsBuigingDrsn(5, 0, 10, 0, &uc);
    EXPECT_EQ(uc, 999.0);
    KRHOUT_Toets_EN1995_1_1_BuigingDoorsnede(5, 0, 0, 0, &ucY, &ucZ, &f1, &f2);
    EXPECT_EQ(ucY, 999.0);
    float ucF = 0;
    KRHOUT_ToetsDrukLoodrechtDoorsnede_EN5(2.5f, 0, 1.5f, 3, 0, &ucF, &f1);
    EXPECT_RELF(2.5f / 4.5f, ucF);
    EXPECT_EQ(f1, 54004);
    EN5_P11_Bepaal_6_1_6_frm_6_12_ToetsBuigingDrsn(5, 4, 10, 8, &uc);
    EXPECT_REL(0.35 + 0.5, uc);
}

TEST_F(Handberekening, PointLoadShareAndSectionModuleLoads) {
    EXPECT_REL(1.0, KRHOUT_Bepaal_Factor_alpha_r(50, 400, 1440));
    EXPECT_REL(0.8, KRHOUT_Bepaal_Factor_alpha_r(500, 400, 1440));
    EXPECT_REL(1.0, KRHOUT_Bepaal_Factor_alpha_r(500, 400, 0));

    const float lengte[3] = {3000, 0, 0};
    const float g[3] = {1, 0, 0}, q[3] = {2, 0, 0}, w[3] = {1, 0, 0};
    double qG[3], qQ[3], qW[3], kar[3];
    KRHOUT_BP_GRH_Doorb_Uinst_Belgev_EUROCODE(2, lengte, 30, g, q, w, qG, qQ, qW);
    EXPECT_REL(0.5, qG[0]);
    EXPECT_REL(1.0, qQ[0]);
    EXPECT_REL(0.5, qW[0]);
    // (6.14b): 1 + max(2 + 0.6 x 1, 0.4 x 2 + 1) = 3.6, times cos 30.
    KRHOUT_BP_GRH_Doorb_Uinst_Comb_EUROCODE(1, lengte, 30, g, q, 0.4f, w, 0.6f, kar);
    EXPECT_REL(3.6 * std::cos(30.0 * 3.14159265358979 / 180.0), kar[0]);
    // 2.2.3: 2 x 1.6 + max(3 x 1.18 + 1 x 0.6, 3 x 0.58 + 1 x 1.0) = 7.34.
    const double uG[3] = {2, 0, 0}, uQ[3] = {3, 0, 0}, uW[3] = {1, 0, 0};
    double uFin[3];
    KRHOUT_BP_GRH_Doorb_Ufin_Comb_EUROCODE(1, lengte, 0.6f, 0.4f, 0.3f, 0.6f, 0.0f, uG, uQ, uW, uFin);
    EXPECT_REL(7.34, uFin[0]);
    EXPECT_EQ(uFin[1], 0.0);
}

TEST_F(Handberekening, FormulaTextsOfTheChecks) {
    int32_t k[4], b[8], s[5];
    KRHOUT_Bepaal_EN5Formules_StabiliteitsToetsing_Kip(HOUT_GEZAAGD, 11, &k[0], &k[1], &k[2], &k[3]);
    // In the roles the reports give them: kcrit (6.34), lambda_rel,m (6.30), l_ef (Table 6.1),
    // sigma_m,crit (6.31).
    EXPECT_EQ(k[0], 54134);
    EXPECT_EQ(k[1], 54130);
    EXPECT_EQ(k[2], 54191);
    EXPECT_EQ(k[3], 54131);
    KRHOUT_Bepaal_EN5Formules_StabiliteitsToetsing_Knik(HOUT_GEZAAGD, 11, &b[0], &b[1], &b[2], &b[3], &b[4], &b[5],
                                                        &b[6], &b[7]);
    // beta_c, kc,y, kc,z, ky, kz, lambda_rel,y, lambda_rel,z, the slenderness.
    const int32_t knik[] = {54129, 54125, 54126, 54127, 54128, 54121, 54122, 54100};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(b[i], knik[i]) << i;
    KRHOUT_Bepaal_EN5Formules_OntwerpSterkte(HOUT_GEZAAGD, 11, &s[0], &s[1], &s[2], &s[3], &s[4]);
    EXPECT_EQ(s[0], 54214);
    EXPECT_EQ(s[1], 54301);
    EXPECT_EQ(s[2], 54301);
    EXPECT_EQ(s[3], 54391);
    EXPECT_EQ(s[4], 54293);
    KRHOUT_Bepaal_EN5Formules_OntwerpSterkte(HOUT_GELAMINEERD, 13, &s[0], &s[1], &s[2], &s[3], &s[4]);
    EXPECT_EQ(s[1], 54302);
    // Above 700 kg/m3 there is no kh.
    KRHOUT_Bepaal_EN5Formules_OntwerpSterkte(HOUT_GEZAAGD, 34, &s[0], &s[1], &s[2], &s[3], &s[4]);
    EXPECT_EQ(s[1], 0);
    int32_t f = 0;
    double km = 0;
    KRHOUT_Bepaal_EN5Formule_en_Factor_DubbeleBuiging_km(&f, &km);
    EXPECT_EQ(f, 54007);
    EXPECT_REL(0.7, km);
}

TEST_F(Handberekening, EveryFormulaNumberHasItsText) {
    std::vector<int32_t> nummers;
    for (int32_t n = FRM_6_1; n <= FRM_6_38; ++n) nummers.push_back(n);
    for (int32_t n : {21, 22, 25, 26, 27, 28, 29, 30, 31, 34}) nummers.push_back(HOUT_TEKST_FORMULE_6 + n);
    for (int32_t n : {HOUT_TEKST_FORMULE_2 + 14, HOUT_TEKST_FORMULE_3 + 1, HOUT_TEKST_FORMULE_3 + 2,
                      HOUT_TEKST_TABEL_2_3, HOUT_TEKST_TABEL_3_1, HOUT_TEKST_TABEL_3_2})
        nummers.push_back(n);
    for (int32_t n : nummers) {
        char tekst[256] = {};
        EXPECT_GT(LoadStringA(TextLib(), static_cast<UINT>(n), tekst, sizeof tekst), 0) << n;
    }
    char tekst[256] = {};
    ASSERT_GT(LoadStringA(TextLib(), FRM_6_13, tekst, sizeof tekst), 0);
    EXPECT_NE(std::string(tekst).find("(6.13)"), std::string::npos);
}

TEST_F(Handberekening, EdgesOfTheFactorFunctions) {
    EXPECT_EQ(EN5_P11_Bepaal_6_3_2_frm_6_25_dKc_y(1, 4), 0.0);  // k^2 below lambda_rel^2
    EXPECT_EQ(EN5_P11_Bepaal_6_3_3_frm_6_30_dLambda_rel_m(24, 0), 999.0);
    EXPECT_EQ(EN5_P11_Bepaal_6_3_3_frm_6_31_dSigma_m_crit_Buiging(10000, 1e6, 3000, 1e5, 0, 2e5), 0.0);
    EXPECT_EQ(EN5_P11_Bepaal_6_3_2_frm_6_21_dLambda_rel_y(60, 10, 0), 999.0);
    EXPECT_EQ(KRHOUT_Bepaal_sigmavd_mech(1000, 0, 0, 50), 999.0f);
    EXPECT_RELF(1.5f * 500.0f / (100.0f * 50.0f), KRHOUT_Bepaal_sigmavd_mech(300, 400, 100, 50));
    EXPECT_EQ(EN5_P11_Bepaal_6_1_8_frm_6_15_fKshape(500, 0, 0), 0.0f);
    EXPECT_RELF(EN5_P11_Bepaal_6_4_2_frm_6_39_fKm_alfa_trek(10, 2, 10, 1),
                EN5_P11_Bepaal_6_4_2_frm_6_39_fKm_alfa_trek(10, 2, -10, 1));
    EXPECT_EQ(EN5_P11_Bepaal_6_4_2_frm_6_40_fKm_alfa_druk(10, 0, 10, 1), 0.0f);
    EXPECT_EQ(EN5_P11_Bepaal_6_3_3_Tabel_6_1_dLef(9, 10000, 300, 0, 0, 0), 0.0);
    // Halfway between the centroid and the compressed edge: half of 2h.
    EXPECT_REL(9300.0, EN5_P11_Bepaal_6_3_3_Tabel_6_1_dLef(1, 10000, 300, -0.25, KANT_BOVEN, 1));
    EXPECT_REL(1.0 / 144.0 * 8e6 * 1e6, KRHOUT_Bepaal_Cw_Rechthoek(200, 100));
    // kcr under the older Dutch code is 1.0 as well.
    Kies(1);
    EXPECT_REL(1.0, EN5_P11_6_1_7_h2_kcr(1));
}

}  // namespace
