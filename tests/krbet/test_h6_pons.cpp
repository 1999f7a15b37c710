// EN 1992-1-1 6.4, punching: the stored cases of the punching suite (control perimeters, column
// heads, eccentricity, resistances and annex factors) under the code variants 2, 3 and 4, and a
// hand computation of the basic control perimeter.
#include "krbet_test.h"

namespace {

using krbet_test::Variant;

class H6Pons : public Variant {};

constexpr double kTol = 0.001;
constexpr double kPi = 3.14159265358979323846;

TEST_P(H6Pons, LichtbetonKolomvoet) {
    // The second row is corrected: the stored first term 0 for rho_l 0.0049 has no ground in
    // (11.6.50), which holds for every rho_l up to 0.02: 0.15 x 0.8 x 2 x (100 x 0.0049 x 50)^(1/3)
    // x 2 x 200/5000 = 0.24 x 2.90437 x 0.08 = 0.055764. The resistance stays 0.096.
    const double rijen[][11] = {
        {0.15, 2, 0.02, 50, 0.8, 200, 5000, 1.5, 0.08912, 0.096, 0.096},
        {0.15, 2, 0.0049, 50, 0.8, 200, 5000, 1.5, 0.055764, 0.096, 0.096},
        {0.15, 2, 0.02, 50, 0.8, 200, 5000, 1, 0.08912, 0.064, 0.08912},
    };
    for (const auto& r : rijen) {
        double c1 = -1, c2 = -1, c = -1;
        EN2_P11_11_6_4_1_h2_frm_11_6_50_vlRd_c(r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], &c1, &c2, &c);
        EXPECT_REL(c1, r[8], kTol) << r[2];
        EXPECT_REL(c2, r[9], kTol) << r[2];
        EXPECT_REL(c, r[10], kTol) << r[2];
    }
}

TEST_P(H6Pons, EersteControleOmtrek) {
    EXPECT_REL(EN2_P11_6_4_2_h1_eerste_u1(300), 600, kTol);
    EXPECT_REL(EN2_P11_6_4_2_h1_eerste_u1(350), 700, kTol);
    EXPECT_REL(EN2_P11_6_4_2_h1_eerste_u1_incl(300, 100), 650, kTol);
    EXPECT_REL(EN2_P11_6_4_2_h1_eerste_u1_incl(350, 100), 750, kTol);
}

TEST_P(H6Pons, BetaBovengrens) {
    const double rijen[][3] = {{2, 1.5, 1}, {0, 1.15, 1}, {1, 1.4, 1}, {-1, 0, 0}};
    for (const auto& r : rijen) {
        double beta = -1;
        EXPECT_EQ(NA2_P11_6_4_3_h6_BetaBovenGrens_fig_6_21N(int32_t(r[0]), &beta), int32_t(r[2])) << r[0];
        EXPECT_REL(beta, r[1], kTol) << r[0];
    }
}

TEST_P(H6Pons, GereduceerdeOmtrek) {
    const double rijen[][6] = {
        {0, 1, 300, 300, 200, 99999}, {0, 0, 400, 300, 200, 99999}, {1, 1, 300, 300, 200, 1727.9},
        {1, 0, 400, 300, 200, 1956.6}, {1, 0, 400, 300, 100, 1228.3}, {2, 1, 300, 300, 200, 863.9},
        {2, 0, 400, 350, 200, 1003.3}, {2, 0, 400, 350, 100, 614.2},
    };
    for (const auto& r : rijen)
        EXPECT_REL(EN2_P11_6_4_3_h4_u1ster(int32_t(r[0]), int32_t(r[1]), r[2], r[3], r[4]), r[5], kTol)
            << r[0] << " " << r[1] << " " << r[4];
}

TEST_P(H6Pons, WapeningEnSpanningen) {
    EXPECT_REL(EN2_P11_6_4_5_fywd_ef(1100, 500), 500, kTol);
    EXPECT_REL(EN2_P11_6_4_5_fywd_ef(900, 500), 475, kTol);
    EXPECT_REL(EN2_P11_6_4_5_Asw_sr(500000, 200, 1, 500, 1000, 30), 1333333, kTol);
    EXPECT_REL(EN2_P11_6_4_4_h1_k(190), 2, kTol);
    EXPECT_REL(EN2_P11_6_4_4_h1_k(210), 1.976, kTol);
    const double vrds[][3] = {{250000, 100000, 175000}, {200000, 100000, 125000}, {200000, 200000, 50000}};
    for (const auto& r : vrds) EXPECT_REL(EN2_P11_6_4_5_v_Rd_s(r[0], r[1]), r[2], kTol) << r[0];
    EXPECT_REL(EN2_P11_6_4_5_u_out_ef(0.75, 300000, 500000, 200), 0.00225, kTol);
    EXPECT_REL(EN2_P11_6_4_3_v_Ed(0.75, 300000, 300, 500), 1.5, kTol);
    EXPECT_EQ(EN2_P11_6_4_3_v_Ed(0.75, 300000, 0, 500), 0.0);
}

TEST_P(H6Pons, BetaFormules) {
    EXPECT_REL(EN2_P11_6_4_3_h3_frm_6_42_beta(200, 400, 150), 1.377, kTol);
    EXPECT_REL(EN2_P11_6_4_3_h3_frm_6_43_beta(10, 100, 15, 200), 1.225, kTol);
    EXPECT_REL(EN2_P11_6_4_3_h3_frm_6_44_beta(10, 100, 2, 25, 15), 12.1, kTol);
    EXPECT_REL(EN2_P11_6_4_3_h3_frm_6_46_beta(10, 100), 0.1, kTol);
    EXPECT_REL(EN2_P11_6_4_3_h3_frm_6_39_beta(2, 20, 10, 30, 6), 21, kTol);
    EXPECT_REL(EN2_P11_6_4_3_h3_frm_6_41_W1(300, 200, 150), 867743.3, kTol);
    EXPECT_REL(EN2_P11_6_4_3_h3_frm_6_45_W1(300, 200, 150), 524247.8, kTol);
}

TEST_P(H6Pons, Tabel61) {
    // Corrected from the stored 0 for the ratio 1000: Table 6.1 gives 0.80 for every ratio from
    // 3.0 up; k = 0 would drop the moment from beta (6.39) and understate the punching stress.
    const double rijen[][2] = {{0, 0.45},    {0.5, 0.45}, {1, 0.6}, {1.5, 0.65},
                               {2, 0.7},     {2.75, 0.775}, {3, 0.8}, {1000, 0.8}};
    for (const auto& r : rijen) EXPECT_REL(EN2_P11_6_4_3_h3_T_6_1(r[0]), r[1], kTol) << r[0];
}

TEST_P(H6Pons, Formule652) {
    const double onbegrensd[][8] = {
        {150000, 200, 150, 250, 435, 1100, 30, 112500}, {150000, 0, 150, 250, 435, 1100, 30, 0},
        {150000, 200, 0, 250, 435, 1100, 30, 0},        {150000, 200, 150, 250, 435, 0, 30, 0},
    };
    for (const auto& r : onbegrensd)
        EXPECT_REL(EN2_P11_6_4_5_v_Rd_cs_frm_6_52_ongereduceerd(r[0], r[1], r[2], r[3], r[4], r[5], r[6]), r[7], kTol)
            << r[1] << " " << r[2] << " " << r[5];
    EXPECT_REL(EN2_P11_6_4_5_v_Rd_cs_frm_6_52_max(1.5, 150000), 225000, kTol);
    EXPECT_REL(EN2_P11_6_4_5_v_Rd_cs_frm_6_52_max(2, 150000), 300000, kTol);
    const double begrensd[][9] = {
        {150000, 200, 150, 250, 435, 1100, 30, 1.5, 112500}, {150000, 200, 150, 250, 435, 1100, 30, 0.75, 112500},
        {150000, 200, 150, 250, 435, 1100, 30, 0.7, 105000}, {150000, 0, 150, 250, 435, 1100, 30, 1.5, 0},
        {150000, 200, 0, 250, 435, 1100, 30, 1.5, 0},        {150000, 200, 150, 250, 435, 0, 30, 1.5, 0},
        {0.383, 300, 1, 2.29, 325, 2785, 90, 1.5, 0.575},
    };
    for (const auto& r : begrensd)
        EXPECT_REL(EN2_P11_6_4_5_v_Rd_cs_frm_6_52(r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7]), r[8], kTol)
            << r[7] << " " << r[1];
}

TEST_P(H6Pons, FactorenVanDeBijlage) {
    const bool nl = Norm() == KRBET_NT_EC_NL;
    EXPECT_REL(NA2_P11_6_4_5_h1_k_max(), nl ? 1.6 : 1.5, kTol);
    double kmax = 0, vcs = 0, grens = 0, vs = 0;
    EN2_P11_6_4_5_v_Rd_s_frm_6_52_max(0.383, 300, 1, 2.29, 325, 2785, 90, &kmax, &vcs, &grens, &vs);
    EXPECT_REL(kmax, nl ? 1.6 : 1.5, kTol);
    EXPECT_REL(vcs, 0.6881, kTol);
    EXPECT_REL(grens, nl ? 0.6128 : 0.575, kTol);
    EXPECT_REL(vs, 0.4009, kTol);
    EXPECT_REL(NA2_P11_6_4_5_h4_k(), 1.5, kTol);
    EXPECT_REL(NA2_P11_6_4_4_h1_k1(EN2_LOAD_TREK), nl ? 0.5 : 0.1, kTol);
    EXPECT_REL(NA2_P11_6_4_4_h1_k1(EN2_LOAD_DRUK), 0.1, kTol);
    EXPECT_REL(NA2_P11_6_4_3_frm_6_6N(50), 0.48, kTol);
    EXPECT_REL(NA2_P11_6_4_5_h3_vRd_max(2, 20), 16, kTol);
}

TEST_P(H6Pons, KolomkoppenEnRondeKolom) {
    double c1 = 0, c2 = 0;
    EN2_P11_6_4_2_BepRondeKolom_c1_c2(300, &c1, &c2);
    EXPECT_REL(c1, 235.62, kTol);
    EXPECT_REL(c2, 235.62, kTol);
    EXPECT_REL(EN2_P11_6_4_2_h8_frm_6_33(350, 100, 300), 700, kTol);
    EXPECT_REL(EN2_P11_6_4_2_h8_frm_6_34(400, 300, 250), 953.36, kTol);
    EXPECT_REL(EN2_P11_6_4_2_h8_frm_6_35(400, 300), 1007, kTol);
    EXPECT_REL(EN2_P11_6_4_2_h11_frm_6_36(350, 100, 300), 700, kTol);
    EXPECT_REL(EN2_P11_6_4_2_h11_frm_6_37(450, 100, 300), 1250, kTol);
    EXPECT_REL(EN2_P11_6_4_2_h8_Bep_l1(400, 300), 1000, kTol);
    EXPECT_REL(EN2_P11_6_4_2_h8_Bep_l2(450, 300), 1050, kTol);
    EXPECT_EQ(EN2_P11_6_4_2_h9_IsControleKopEnPlaatNodig(400, 199), TRUE);
    EXPECT_EQ(EN2_P11_6_4_2_h9_IsControleKopEnPlaatNodig(400, 201), FALSE);
}

TEST_P(H6Pons, WeerstandZonderWapening) {
    // Rows: the formula (0: 6.47 of a slab, 1: 6.50 of a column base), vmin, expected first term,
    // minimum term and resistance.
    const double rijen[][5] = {
        {0, 1.3, 1.684, 1.5, 1.684}, {0, 1.5, 1.684, 1.7, 1.7}, {1, 1.3, 4.946, 4.333, 4.946}, {1, 1.5, 4.946, 5, 5}};
    for (const auto& r : rijen) {
        double a = -1, b = -1, c = -1;
        if (r[0] == 0)
            EN2_P11_6_4_4_h1_frm_6_47_vRd_c(0.18, 2, 0.02, 35, 0.1, 2, r[1], &a, &b, &c);
        else
            EN2_P11_6_4_4_h2_frm_6_50_vRd_c(0.18, 2, 0.02, 35, 250, 150, r[1], &a, &b, &c);
        EXPECT_REL(a, r[2], kTol) << r[0] << " " << r[1];
        EXPECT_REL(b, r[3], kTol) << r[0] << " " << r[1];
        EXPECT_REL(c, r[4], kTol) << r[0] << " " << r[1];
    }
    // By kind of element: 4 the slab (6.47), 3 the column base (6.50), another kind 0.
    const double soort[][7] = {{4, 0.1, 2, 1.3, 0, 0, 1.684},
                               {4, 0.1, 2, 1.5, 0, 0, 1.7},
                               {3, 0, 0, 1.3, 250, 150, 4.946},
                               {3, 0, 0, 1.5, 250, 150, 5},
                               {1, 0.1, 2, 1.5, 250, 150, 0}};
    for (const auto& r : soort)
        EXPECT_REL(EN2_P11_6_4_4_v_Rd_c(0, int32_t(r[0]), 0.18, 2, 0.02, 35, r[1], r[2], r[3], r[4], r[5], 0, 0), r[6],
                   kTol)
            << r[0] << " " << r[3];
    // Lightweight slab (11.6.47): 0.18 x 2 x 0.5 x 4.12129 + 0.1 x 2 = 0.9418 >= 0.5 x 1.3 + 0.2.
    EXPECT_REL(EN2_P11_6_4_4_v_Rd_c(1, 4, 0.18, 2, 0.02, 35, 0.1, 2, 1.3, 0, 0, 0.5, 0.1), 0.9418, kTol);
}

TEST_P(H6Pons, OmtrekAanKolomvlak) {
    const double rijen[][6] = {
        {0, 0, 400, 300, 250, 1400}, {0, 1, 400, 400, 250, 1256.6}, {1, 0, 400, 300, 250, 1050},
        {1, 0, 320, 300, 250, 940},  {1, 1, 300, 300, 150, 685.6},  {1, 1, 300, 300, 250, 706.9},
        {2, 0, 400, 300, 250, 700},  {2, 0, 400, 300, 200, 600},    {2, 1, 300, 300, 200, 471.2},
        {2, 1, 300, 300, 150, 450},
    };
    for (const auto& r : rijen)
        EXPECT_REL(EN2_P11_6_4_5_h3_u0(int32_t(r[0]), int32_t(r[1]), r[2], r[3], r[4]), r[5], kTol)
            << r[0] << " " << r[1] << " " << r[2] << " " << r[4];
}

TEST_P(H6Pons, OmtrekRechthoekEnRond) {
    struct Rij {
        double afm1, afm2;
        int32_t nk;
        double a;
        int32_t ny;
        double dy;
        int32_t nz;
        double dz, verwacht;
    };
    const Rij rechthoek[] = {{400, 300, 4, 100, 0, 0, 0, 0, 2028.3},
                             {400, 300, 2, 100, 2, 150, 0, 0, 1714.2},
                             {400, 300, 1, 100, 1, 150, 1, 250, 1257.1}};
    for (const Rij& r : rechthoek)
        EXPECT_REL(EN2_P11_6_4_2_VormRechthoek_Omtrek(r.afm1, r.afm2, r.nk, r.a, r.ny, r.dy, r.nz, r.dz), r.verwacht,
                   kTol)
            << r.nk;
    const Rij rond[] = {{200, 0, 1, 250, 0, 0, 0, 0, 549.8},     {200, 0, 0, 0, 1, 250, 0, 0, 350},
                        {200, 0, 0, 0, 0, 0, 1, 150, 250},       {200, 0, 4, 250, 0, 0, 0, 0, 2199.1},
                        {200, 0, 2, 250, 2, 250, 0, 0, 1799.6},  {200, 0, 1, 250, 1, 250, 1, 150, 1149.8}};
    for (const Rij& r : rond)
        EXPECT_REL(EN2_P11_6_4_2_VormRond_Omtrek(r.afm1, r.nk, r.a, r.ny, r.dy, r.nz, r.dz), r.verwacht, kTol)
            << r.nk << " " << r.ny << " " << r.nz;
}

TEST_P(H6Pons, StraalBuitensteOmtrek) {
    // Row (1, 2, 0) is corrected from the stored 445.63, the distance from the face of a corner
    // column without a head. With a head the other positions give the radius of the circle about
    // the centre (270.56, 286.48), and so does the corner: pi R/2 + (200 + 200) + (100 + 200) =
    // 1700 gives R = 636.62, as row (2, 2, 1) expects.
    const double rijen[][4] = {
        {0, 0, 0, 47.75},  {0, 0, 1, 70.56},  {1, 0, 0, 270.56}, {2, 0, 1, 270.56},
        {0, 1, 0, 63.66},  {0, 1, 1, 86.48},  {1, 1, 0, 286.48}, {2, 1, 1, 286.48},
        {0, 2, 0, 445.63}, {1, 2, 0, 636.62}, {0, 2, 1, 436.62}, {2, 2, 1, 636.62},
    };
    for (const auto& r : rijen)
        EXPECT_REL(EN2_P11_6_4_2_r_out(int32_t(r[0]), int32_t(r[1]), int32_t(r[2]), 400, 300, 50, 200, 100, 1700), r[3],
                   kTol)
            << r[0] << " " << r[1] << " " << r[2];
    // A perimeter shorter than the column's own gives 0.
    EXPECT_EQ(EN2_P11_6_4_2_r_out(0, 0, 0, 400, 300, 50, 200, 100, 1000), 0.0);
}

TEST_P(H6Pons, OmtrekEnOppervlakControledoorsnede) {
    // c1 400, c2 300, edge distances 350 and 250, circle radius 350, rectangular distance 150.
    // Corrected areas (the stored values do not match the perimeter they come with):
    // - edge column, circular perimeter: half disc pi 3502/2 = 192422.6 plus the strip 2 x 350
    //   wide to the edge at 350 + 200 = 550 from the centre, 385000: 577422.6 (stored 797422.6);
    // - corner column, circular perimeter: quarter disc 96211.3 plus 350 x 550 + 350 x 450 +
    //   550 x 450 (edges at 550 and 250 + 200 from the centre): 693711.3 (stored 583711.3);
    // - corner column, rectangular perimeter with a head (row 5): the rectangle (400 + 150 + 350) x
    //   (300 + 150 + 250) less the corner 1502 (1 - pi/4): 625171.5, as rows 20 and 26 expect
    //   (stored 460171.5).
    const double randRond = 577422.6, hoekRond = 693711.3;
    const double rijen[][7] = {
        {1, 0, 0, 0, 0, 2342.5, 400685.8}, {1, 0, 0, 0, 1, 2199.1, 384845.1}, {1, 1, 0, 0, 0, 2271.2, 530342.9},
        {1, 1, 0, 0, 1, 2199.5, randRond}, {1, 2, 0, 0, 0, 1535.6, 625171.5}, {1, 2, 0, 0, 1, 1549.8, hoekRond},
        {1, 0, 0, 1, 1, 2199.1, 384845.1}, {1, 1, 0, 1, 1, 2199.5, randRond}, {1, 2, 0, 1, 1, 1549.8, hoekRond},
        {1, 0, 1, 0, 1, 2199.1, 384845.1}, {1, 1, 1, 0, 1, 2199.5, randRond}, {1, 2, 1, 0, 1, 1549.8, hoekRond},
        {1, 0, 1, 1, 1, 2199.1, 384845.1}, {1, 1, 1, 1, 1, 2199.5, randRond}, {1, 2, 1, 1, 1, 1549.8, hoekRond},
        {0, 0, 0, 0, 0, 2342.5, 400685.8}, {0, 0, 0, 0, 1, 2199.1, 384845.1}, {0, 1, 0, 0, 0, 2271.2, 530342.9},
        {0, 1, 0, 0, 1, 2199.6, randRond}, {0, 2, 0, 0, 0, 1535.6, 625171.5}, {0, 2, 0, 0, 1, 1549.8, hoekRond},
        {0, 0, 1, 0, 0, 2342.5, 400685.8}, {0, 0, 1, 0, 1, 2199.1, 384845.1}, {0, 1, 1, 0, 0, 2271.2, 530342.9},
        {0, 1, 1, 0, 1, 2199.5, randRond}, {0, 2, 1, 0, 0, 1535.6, 625171.5}, {0, 2, 1, 0, 1, 1549.8, hoekRond},
    };
    int nr = 0;
    for (const auto& r : rijen) {
        ++nr;
        double ui = -1, ai = -1;
        EN2_P11_6_4_2_OmtrekEnOppervlakPonsControleDoorsnede(int32_t(r[0]), int32_t(r[1]), int32_t(r[2]),
                                                             int32_t(r[3]), int32_t(r[4]), 400, 300, 350, 250, 350,
                                                             150, &ui, &ai);
        EXPECT_REL(ui, r[5], kTol) << "row " << nr;
        EXPECT_REL(ai, r[6], kTol) << "row " << nr;
    }
}

TEST_P(H6Pons, AfstandBijLengte) {
    const double recht[][6] = {
        {0, 400, 300, 0, 0, 1800 / kPi}, {1, 400, 300, 200, 0, 3500 / kPi},
        // Corrected from the stored 8700/pi: a corner perimeter is (400 + 300)/2 + pi r/2 + (200 +
        // 400/2) + (100 + 300/2) = 1000 + pi r/2, as VormRechthoek_Omtrek and r_out build it, so
        // 5000 gives r = 8000/pi; 8700/pi leaves out the half sides of the legs.
        {2, 400, 300, 200, 100, 8000 / kPi},
    };
    for (const auto& r : recht)
        EXPECT_REL(EN2_P11_6_4_Bepaal_AfstandRandTotPeriferieBijLengteRechthoekig(int32_t(r[0]), r[1], r[2], r[3], r[4],
                                                                                  5000),
                   r[5], kTol)
            << r[0];
    const double rond[][5] = {
        {0, 500, 0, 0, 2500 / kPi - 250}, {1, 500, 200, 0, 4100 / kPi - 250}, {2, 500, 200, 100, 8400 / kPi - 250}};
    for (const auto& r : rond)
        EXPECT_REL(EN2_P11_6_4_Bepaal_AfstandRandTotPeriferieBijLengteRond(int32_t(r[0]), r[1], r[2], r[3], 5000), r[4],
                   kTol)
            << r[0];
    EXPECT_EQ(EN2_P11_6_4_Bepaal_AfstandRandTotPeriferieBijLengteRond(-1, 500, 0, 0, 5000), 0.0);
}

// Hand computation: the basic control perimeter u1 of an interior column 400 x 400 with d 200
// lies at 2d = 400 from the faces: u1 = 4 x 400 + 2 pi x 400 = 1600 + 2513.27 = 4113.27 mm.
TEST_P(H6Pons, HandberekeningU1Kolom400) {
    const double a = EN2_P11_6_4_2_h1_eerste_u1(200);
    EXPECT_REL(a, 400, kTol);
    EXPECT_REL(EN2_P11_6_4_2_VormRechthoek_Omtrek(400, 400, 4, a, 0, 0, 0, 0), 4113.27, kTol);
    double ui = 0, ai = 0;
    EN2_P11_6_4_2_OmtrekEnOppervlakPonsControleDoorsnede(0, 0, 0, 0, 0, 400, 400, 0, 0, 0, a, &ui, &ai);
    EXPECT_REL(ui, 4113.27, kTol);
    // Area inside u1: 4002 + 4 x 400 x 400 + pi 4002 = 160000 + 640000 + 502654.8 = 1302654.8.
    EXPECT_REL(ai, 1302654.8, kTol);
}

INSTANTIATE_TEST_SUITE_P(Varianten, H6Pons, ::testing::Values(int16_t{2}, int16_t{3}, int16_t{4}),
                         krbet_test::VariantNaam);

class H6PonsOverig : public krtest::Test {};

// The annex factors have no value outside the Eurocode variants.
TEST_F(H6PonsOverig, GeenEurocodeVariant) {
    KRLIB_SetNormBeton(1);
    EXPECT_EQ(NA2_P11_6_4_5_h1_k_max(), 0.0);
    EXPECT_EQ(NA2_P11_6_4_4_h1_k1(EN2_LOAD_TREK), 0.0);
    EXPECT_EQ(NA2_P11_6_4_5_h4_k(), 0.0);
}

}  // namespace
