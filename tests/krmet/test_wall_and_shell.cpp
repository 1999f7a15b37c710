// Wall resistance, Annexes B and G, the message list and the library shell.
#include <cmath>
#include <cstring>

#include "kren6.h"
#include "krtest.h"

namespace {

class WallTest : public krtest::Test {
protected:
    // A 110 mm wall of 2500 x 8000 mm, restrained at top and bottom.
    static Str_Metsel_Afm Wall() {
        Str_Metsel_Afm w{};
        w.t = 110;
        w.h = 2500;
        w.l = 8000;
        w.aantal_zijden = 2;
        return w;
    }
};

TEST_F(WallTest, EffectiveHeight) {
    const struct {
        int edges, reduce;
        double l;
        double hef, rho_n, rho_2;
    } cases[] = {
        {1, 0, 8000, 9999, 1, 1},           // no effective height for one edge
        {2, 0, 8000, 2500, 1, 1},
        {2, 1, 8000, 1875, 0.75, 0.75},
        {3, 1, 8000, 1863.6, 0.74545, 0.75},  // formula 5.6
        {3, 0, 400, 750, 0.3, 1},            // h > 3.5 l: formula 5.7, at least 0.3
        {4, 0, 8000, 2277.6, 0.911032, 1},   // formula 5.8
        {4, 0, 2000, 1000, 0.4, 1},          // h > 1.15 l: formula 5.9
    };
    for (const auto& c : cases) {
        double rho_n = -1, rho_2 = -1;
        double hef = EN6_P11_5_5_1_2(2500, c.edges, c.reduce, 110, c.l, &rho_n, &rho_2);
        EXPECT_NEAR(hef, c.hef, 0.05) << c.edges << " edges, l " << c.l;
        EXPECT_NEAR(rho_n, c.rho_n, 5e-6) << c.edges << " edges, l " << c.l;
        EXPECT_EQ(rho_2, c.rho_2);
    }
    EXPECT_EQ(EN6_P11_5_5_1_4_frm_h2(), 27);
}

TEST_F(WallTest, VerticalResistanceUsesTheLoadedAreaForTestAndFactor) {
    int message = -1;
    // 3 x 110 x 20 x 4500 without a small-area factor.
    EXPECT_NEAR(EN6_P11_6_1_2_1(3, 110, 4500, 20, 0.09, 0.4, &message), 2.97e7, 1);
    EXPECT_EQ(message, 0);
    EXPECT_NEAR(EN6_P11_6_1_2_1(3, 110, 4500, 20, 0.2, 0.4, &message), 2.97e7, 1);
    EXPECT_EQ(message, 0);
    // A loaded area of 0.09 m2 reduces fd by 0.7 + 0.27.
    EXPECT_NEAR(EN6_P11_6_1_2_1(3, 110, 4500, 20, 0.4, 0.09, &message), 2.97e7 * 0.97, 1);
    EXPECT_EQ(message, 72);
    // The factor never raises fd.
    for (double a : {0.0, 0.01, 0.05, 0.099}) {
        EXPECT_LE(EN6_P11_6_1_2_1(1, 110, 1000, 20, a, a, &message), 1 * 110 * 20 * 1000.0) << a;
        EXPECT_EQ(message, 72);
    }
    EXPECT_DOUBLE_EQ(EN6_P11_6_1_2_1_frm_6_3(0.1), 1.0);
}

TEST_F(WallTest, ReductionAtTopOrBottom) {
    Str_Metsel_Afm w = Wall();
    double rho_n = -1, rho_2 = -1, e_i = -1, e_init = -1, h_ef = -1;
    // h_ef 2500, e_init 5.556, e_i = 10 + 5.556 = 15.556 (above 0.05 t and the minimum 10).
    double phi = EN6_P11_6_1_2_2_h1_1(10, 0, &w, &rho_n, &rho_2, &e_i, &e_init, &h_ef);
    EXPECT_DOUBLE_EQ(h_ef, 2500);
    EXPECT_NEAR(e_init, 2500 / 450.0, 1e-12);
    EXPECT_NEAR(e_i, 10 + static_cast<float>(2500 / 450.0), 1e-12);  // the magnitude in single precision
    EXPECT_NEAR(phi, 1 - 2 * e_i / 110, 1e-12);
    EXPECT_EQ(rho_n, 1);

    // A negative e_he counts with its magnitude; tiny eccentricities give the minimum 10 (Dutch annex).
    phi = EN6_P11_6_1_2_2_h1_1(0, -0.0, &w, &rho_n, &rho_2, &e_i, &e_init, &h_ef);
    EXPECT_EQ(e_i, 10);
    KRLIB_SetNormMetselwerk(4);
    phi = EN6_P11_6_1_2_2_h1_1(0, -1, &w, &rho_n, &rho_2, &e_i, &e_init, &h_ef);
    EXPECT_NEAR(e_i, 1 + static_cast<float>(2500 / 450.0), 1e-12);
    EXPECT_NEAR(phi, 1 - 2 * e_i / 110, 1e-12);
    phi = EN6_P11_6_1_2_2_h1_1(-8, 0, &w, &rho_n, &rho_2, &e_i, &e_init, &h_ef);
    EXPECT_NEAR(e_i, 0.05 * 110, 1e-12);

    // Free-standing: h_ef = 2 h and the rho outputs are left alone; a large e gives 0.
    w.vrijstaand = 1;
    rho_n = rho_2 = -1;
    phi = EN6_P11_6_1_2_2_h1_1(100, 0, &w, &rho_n, &rho_2, &e_i, &e_init, &h_ef);
    EXPECT_DOUBLE_EQ(h_ef, 5000);
    EXPECT_EQ(rho_n, -1);
    EXPECT_EQ(rho_2, -1);
    EXPECT_EQ(phi, 0);
    EXPECT_EQ(EN6_P11_6_1_2_2_h1_1(0, 0, nullptr, &rho_n, &rho_2, &e_i, &e_init, &h_ef), 0);
}

TEST_F(WallTest, ReductionAtMidHeight) {
    Str_Metsel_Afm w = Wall();
    w.t = 100;
    w.h = 3000;
    double rho_n, rho_2, E, phi_inf, h_ef, e_init, e_k, e_mk;
    int m71 = -1, m17 = -1;
    // Slenderness 30 > 27 (Dutch annex): creep eccentricity with phi_inf 0.7 of clay, messages 17 only.
    double phi = EN6_P11_6_1_2_2_h1_2(10, 0, 1, 1, 5, &w, &rho_n, &rho_2, &E, &phi_inf, &h_ef, &e_init, &e_k,
                                      &e_mk, &m71, &m17);
    double em = 10 + 3000 / 450.0;
    EXPECT_EQ(phi_inf, 0.7);
    EXPECT_NEAR(e_k, 0.002 * 0.7 * 30 * std::sqrt(100 * em), 1e-12);
    EXPECT_NEAR(e_mk, em + e_k, 1e-12);
    EXPECT_EQ(m71, 0);
    EXPECT_EQ(m17, 17);
    EXPECT_EQ(E, 3500);
    EXPECT_NEAR(phi, EN6_P11_Bijlage_G(100, 100, 3000, e_mk, 5, nullptr), 1e-15);

    // Slenderness 25: no creep eccentricity (message 71); recommended values take the upper bound.
    w.h = 2500;
    phi = EN6_P11_6_1_2_2_h1_2(0, 0, 1, 1, 5, &w, &rho_n, &rho_2, &E, &phi_inf, &h_ef, &e_init, &e_k, &e_mk,
                               &m71, &m17);
    EXPECT_EQ(e_k, 0);
    EXPECT_EQ(m71, 71);
    EXPECT_EQ(m17, 0);
    EXPECT_EQ(e_mk, 10);  // the Dutch minimum
    KRLIB_SetNormMetselwerk(3);
    phi = EN6_P11_6_1_2_2_h1_2(0, 0, 1, 1, 5, &w, &rho_n, &rho_2, &E, &phi_inf, &h_ef, &e_init, &e_k, &e_mk,
                               &m71, &m17);
    EXPECT_EQ(phi_inf, 1.5);
    EXPECT_GT(e_k, 0);  // 25 > 15
    EXPECT_EQ(m71, 0);
    EXPECT_GE(phi, 0);
}

TEST_F(WallTest, ConcentratedLoad) {
    // Formula 6.11, clamped at 1 below and at min(1.25 + a1 / 2 hc, 1.5) above.
    EXPECT_NEAR(EN6_P11_6_1_3_h2_frm_6_11(4000, 10000, 300, 2500), 1.036 * 1.06, 1e-12);
    EXPECT_NEAR(EN6_P11_6_1_3_h2_frm_6_11(4000, 10000, 300, 2500), 1.098, 5e-4);
    EXPECT_NEAR(EN6_P11_6_1_3_h2_frm_6_11(4000, 10000, 300, 500), 1.18 * 1.06, 1e-12);  // 1.2508, below 1.5
    EXPECT_NEAR(EN6_P11_6_1_3_h2_frm_6_11(1000, 10000, 3000, 500), 1.5, 1e-12);        // upper bound
    EXPECT_NEAR(EN6_P11_6_1_3_h2_frm_6_11(1000, 10000, 100, 2500), 1.25 + 0.02, 1e-12);
    EXPECT_NEAR(EN6_P11_6_1_3_h2_frm_6_11(9000, 10000, 0, 2500), 1.005, 1e-12);        // r capped at 0.45
    EXPECT_EQ(EN6_P11_6_1_3_h2_frm_6_11(4000, 10000, -1000, 2500), 1);                 // at least 1

    Str_Metsel_Afm w = Wall();
    w.b_oplegging = 100;
    w.l_oplegging = 200;
    w.a1 = 300;
    w.a2 = 5000;
    double A_b, A_ef, beta, l_efm;
    double spread = 2500 / (2 * std::sqrt(3.0));
    double n = EN6_P11_6_1_3_h2(&w, 2, 20, &A_b, &A_ef, &beta, &l_efm);
    EXPECT_NEAR(l_efm, 200 + 300 + spread, 1e-9);
    EXPECT_EQ(A_b, 20000);
    EXPECT_NEAR(A_ef, l_efm * 110, 1e-9);
    EXPECT_NEAR(beta, EN6_P11_6_1_3_h2_frm_6_11(20000, A_ef, 300, 2500), 1e-15);
    EXPECT_NEAR(n, beta * 20000 * 2, 1e-9);
    EXPECT_DOUBLE_EQ(EN6_P11_6_1_3_h2(&w, 2, 30, &A_b, &A_ef, &beta, &l_efm), 40000);  // group 2: beta 1
    EXPECT_EQ(beta, 1);
}

TEST_F(WallTest, ShearAndLateralBending) {
    EXPECT_DOUBLE_EQ(EN6_P11_6_2(0.2, 110, 4500), 99000);
    EXPECT_NEAR(EN6_P11_6_3_1(110, 4500, 2, 16, 100), 17 * 4500 * 110 * 110 / 6.0, 1e-6);  // sigma capped at 15
    EXPECT_NEAR(EN6_P11_6_3_1(110, 4500, 2, 16, 100), 1.543e8, 1e5);
    EXPECT_NEAR(EN6_P11_6_3_1(110, 4500, 2, -5, 100), 2 * 4500 * 110 * 110 / 6.0, 1e-6);
}

TEST_F(WallTest, StabilityCoreAnnexB) {
    EXPECT_EQ(EN6_P11_Bijlage_B_h1_frm_B_1(1, 5, 0, 2), 1e10);
    EXPECT_NEAR(EN6_P11_Bijlage_B_h1_frm_B_1(2, 5, 10, 2), 5, 1e-12);
    EXPECT_NEAR(EN6_P11_Bijlage_B_h2_frm_B_2(1e6, 2.5e6, 3.5e9, 2500), 3.5 / 0.375, 1e-9);
    EXPECT_EQ(EN6_P11_Bijlage_B_h2_frm_B_2(0, 2.5e6, 3.5e9, 2500), 999);
    EXPECT_EQ(EN6_P11_Bijlage_B_h2_frm_B_2(1e6, 2.8e6, 3.5e9, 2500), 999);  // denominator 0
    EXPECT_EQ(EN6_P11_Bijlage_B_h2_frm_B_2(1e6, 4e6, 3.5e9, 2500), 999);    // negative
    EXPECT_EQ(EN6_P11_Bijlage_B_h2_frm_B_3(1e6, 1e4, 2500, 0.001), 999);
    EXPECT_NEAR(EN6_P11_Bijlage_B_h2_frm_B_3(1e6, 1e4, 2500, 500), 0.01 * 4.5 * 500 * 0.0025, 1e-12);

    double e_c = -1, ksi = -1;
    // A core with a normal force: ksi and e_c from B.2 and B.3 on the magnitudes, then B.1.
    double e = EN6_P11_Bijlage_B(-2e8, 100, -1e6, -1e4, 3.5e9, 2500, 500, &e_c, &ksi);
    double ksiExpected = 3.5e9 / (3.5e9 - 0.5 * 1e4 * 2500);
    EXPECT_NEAR(ksi, ksiExpected, 1e-12);
    EXPECT_NEAR(e_c, 0.01 * 4.5 * 500 * 0.0025, 1e-12);
    EXPECT_NEAR(e, (2e8 / 2e6 + e_c) * ksi, 1e-9);
    // No normal force and no shear: ksi 1, e_c 0; the eccentricity e_MN below 0.01 gives N = 1e38.
    EXPECT_EQ(EN6_P11_Bijlage_B(5, 0.001, 0, 0, 3.5e9, 2500, 500, &e_c, &ksi), 0);
    EXPECT_EQ(ksi, 1);
    EXPECT_EQ(e_c, 0);
    // Shear without normal force: ksi 0, e_c 999.
    EXPECT_EQ(EN6_P11_Bijlage_B(5, 0.001, 0, 100, 3.5e9, 2500, 500, &e_c, &ksi), 0);
    EXPECT_EQ(e_c, 999);
    // N below 10 with a moment of 10 or more: 999; a negative e_MN gives a negative N.
    EXPECT_EQ(EN6_P11_Bijlage_B(100, -50, 1e6, 0, 3.5e9, 2500, 500, &e_c, &ksi), 999);
    e = EN6_P11_Bijlage_B(5, 1, 1e6, 2e4, 3.5e9, 2500, 500, &e_c, &ksi);  // N 5, moment below 10
    EXPECT_GT(e_c, 0);
    EXPECT_NEAR(e, ksi * (1 + e_c), 1e-12);  // (B.1) with e_MN = 1 itself
    // A free-standing wall whose eccentricity is N e0 alone (no moment, no leaning load): e_c = 0
    // (B.3 with Q_d = 0, whatever d_c), ksi = 1 (B.2), e = e_MN = 25 mm; it was 999 with d_c = 0.
    EXPECT_EQ(EN6_P11_Bijlage_B_h2_frm_B_3(1.02e5, 0, 1200, 0), 0);
    e = EN6_P11_Bijlage_B(0, 25, -1.02e5, 0, 1e10, 1200, 0, &e_c, &ksi);
    EXPECT_EQ(e_c, 0);
    EXPECT_EQ(ksi, 1);
    EXPECT_NEAR(e, 25, 1e-12);
}

TEST_F(WallTest, AnnexG) {
    double E = -1;
    EXPECT_NEAR(EN6_P11_Bijlage_G(110, 100, 2000, 15, 20, &E), 0.3475, 5e-4);
    EXPECT_EQ(E, 14000);
    double u = (20 - 1.67) / (19.3 - 31 * 15 / 110.0);
    EXPECT_NEAR(EN6_P11_Bijlage_G(110, 100, 2000, 15, 20, &E), (1 - 30 / 110.0) * std::exp(-u * u / 2), 1e-14);
    KRLIB_SetNormMetselwerk(4);
    EXPECT_NEAR(EN6_P11_Bijlage_G(110, 100, 2000, 15, 20, &E), 0.44, 5e-4);
    EXPECT_EQ(E, 20000);
    EXPECT_NEAR(EN6_P11_Bijlage_G_frm_G_3(0.5, 15, 110), (0.5 - 0.063) / (0.73 - 1.17 * 15 / 110), 1e-15);
    EXPECT_NEAR(EN6_P11_Bijlage_G_frm_G_4(2000, 100, 20, 14000), 20 * std::sqrt(20 / 14000.0), 1e-15);
    EXPECT_TRUE(Boxes().empty());
}

// ---- message list ----------------------------------------------------------------------------

TEST(MasonryMessages, AddKeepsTheMostSevere) {
    STR_MET_MELDING list[20] = {};
    int count = 0;
    EXPECT_EQ(KRMET_Add_Melding(20, list, &count, 12, 9), 1);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(KRMET_Add_Melding(20, list, &count, 12, 5), 0);
    EXPECT_EQ(list[0].severity, 9);
    EXPECT_EQ(KRMET_Add_Melding(20, list, &count, 12, 10), 0);
    EXPECT_EQ(list[0].severity, 10);
    EXPECT_EQ(KRMET_Add_Melding(20, list, &count, 41, 5), 2);
    EXPECT_EQ(count, 2);

    STR_MET_MELDING full[2] = {{51, 1}, {41, 5}};
    int n = 2;
    EXPECT_EQ(KRMET_Add_Melding(2, full, &n, 62, 1), 0);
    EXPECT_EQ(full[0].code, 51);
    EXPECT_EQ(KRMET_Add_Melding(2, full, &n, 62, 9), 0);
    EXPECT_EQ(full[0].code, 62);
    EXPECT_EQ(full[0].severity, 9);
    EXPECT_EQ(n, 2);
    // A full list does not look for the code first.
    EXPECT_EQ(KRMET_Add_Melding(2, full, &n, 62, 7), 1);
    EXPECT_EQ(full[1].code, 62);
    EXPECT_EQ(KRMET_Add_Melding(0, full, &n, 1, 1), -1);
}

TEST(MasonryMessages, Search) {
    const STR_MET_MELDING list[] = {{1, 5}, {2, 9}, {3, 9}, {2, 1}, {4, 999}, {5, -999}};
    EXPECT_EQ(KRMET_Zoek_Melding(list, 0, 1, 0), -1);
    EXPECT_EQ(KRMET_Zoek_Melding(list, 3, 1, 0), 1);   // first of the equal highest
    EXPECT_EQ(KRMET_Zoek_Melding(list, 4, -1, 0), 3);
    EXPECT_EQ(KRMET_Zoek_Melding(list, 4, 0, 2), 1);
    EXPECT_EQ(KRMET_Zoek_Melding(list, 4, 0, 7), -1);
    EXPECT_EQ(KRMET_Zoek_Melding(list + 4, 1, -1, 0), -1);  // 999 does not qualify as least severe
    EXPECT_EQ(KRMET_Zoek_Melding(list + 5, 1, 1, 0), -1);   // nor -999 as most severe
    EXPECT_EQ(KRMET_Zoek_Melding(list, 4, 2, 0), -1);
}

// ---- library shell ---------------------------------------------------------------------------

class MasonryShellTest : public krtest::Test {};

TEST_F(MasonryShellTest, InitAgainstTheApplicationVariant) {
    dll_met_info info;
    std::memset(&info, 0x5A, sizeof info);
    KRLIB_SetNormMetselwerk(4);
    KRLIB_SetNormMetselwerk_isUnitTesting(true);
    EXPECT_EQ(Init_Metselwerk_Dlls(77, 3, &info), 1);  // both Eurocode: only the variant
    EXPECT_EQ(info.norm, 3);
    EXPECT_EQ(info.context, 0x5A5A5A5A);
    EXPECT_EQ(info.bUnitTesting, 0x5A5A5A5A);

    KRLIB_SetNormMetselwerk(2);
    EXPECT_EQ(Init_Metselwerk_Dlls(77, 1, &info), 1);
    EXPECT_EQ(info.context, 77);
    EXPECT_EQ(info.norm, 1);
    EXPECT_EQ(info.reserved[3], 0);
    EXPECT_EQ(info.bUnitTesting, 1);

    // Without an application variant the record is not cleared.
    std::memset(&info, 0x5A, sizeof info);
    KRLIB_SetNormMetselwerk(0);
    EXPECT_EQ(Init_Metselwerk_Dlls(5, 2, &info), 1);
    EXPECT_EQ(info.context, 5);
    EXPECT_EQ(info.norm, 2);
    EXPECT_EQ(info.bUnitTesting, 0x5A5A5A5A);

    Desel_Metselwerk_Dlls(&info);
    const dll_met_info zero{};
    EXPECT_EQ(std::memcmp(&info, &zero, sizeof info), 0);
    Desel_Metselwerk_Dlls(nullptr);
    EXPECT_EQ(Init_Metselwerk_Dlls(5, 2, nullptr), 1);
}

TEST_F(MasonryShellTest, VersionsAndChecks) {
    EXPECT_EQ(KRMET_CheckStructureSizes(nullptr, 44), 0);
    EXPECT_EQ(KRMET_CheckStructureSizes(nullptr, 40), 1);
    EXPECT_EQ(KRMET_Check_EN2006(), 1);
    EXPECT_FLOAT_EQ(Rel_Info_KRMET(), 5.80f);
    EXPECT_EQ(KRMET_MSVS_CheckVersie(), 17);
}

}  // namespace
