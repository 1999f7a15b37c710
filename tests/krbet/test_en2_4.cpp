// EN 1992-1-1 chapter 4: the stored cases of the durability suite (TEST_EN2_4) under the code
// variants 2 and 4 (and 3 where the suite has a branch for it), and hand computations.
#include "krbet_test.h"

namespace {

using krbet_test::Variant;

class En2Hoofdstuk4 : public Variant {};

TEST_P(En2Hoofdstuk4, SamenstellingTabelF1) {
    struct Rij {
        int32_t milieu;
        double wcf, cement;
        const char* klasse;
        int32_t rc;
    };
    const Rij rijen[] = {
        {1000, 0.7, 200, "C12/15", 1},  {1001, 0.65, 260, "C20/25", 1}, {1002, 0.6, 280, "C25/30", 1},
        {1003, 0.55, 280, "C30/37", 1}, {1004, 0.5, 300, "C30/37", 1},  {1005, 0.55, 300, "C30/37", 1},
        {1006, 0.55, 300, "C30/37", 1}, {1007, 0.45, 320, "C35/45", 1}, {1008, 0.5, 300, "C30/37", 1},
        {1009, 0.45, 300, "C35/45", 1}, {1010, 0.45, 340, "C35/45", 1}, {1011, 0.55, 300, "C30/37", 1},
        {1012, 0.55, 300, "C25/30", 1}, {1013, 0.5, 320, "C30/37", 1},  {1014, 0.45, 340, "C30/37", 1},
        {1015, 0.55, 300, "C30/37", 1}, {1016, 0.5, 320, "C30/37", 1},  {1017, 0.45, 360, "C35/45", 1},
        {0, 0, 0, "", 0},
    };
    for (const Rij& r : rijen) {
        SCOPED_TRACE(r.milieu);
        double wcf = -1, cement = -1;
        char klasse[20] = "x";
        EXPECT_EQ(EN_206_1_Tabel_F1_Bepaal_WCF_Cement(r.milieu, &wcf, &cement, klasse, 20), r.rc);
        EXPECT_REL(wcf, r.wcf, 0.001);
        EXPECT_REL(cement, r.cement, 0.001);
        EXPECT_STREQ(klasse, r.klasse);
    }
}

TEST_P(En2Hoofdstuk4, Materiaalfactoren) {
    struct Rij {
        int32_t comb;
        double gc, gs, gp2, gp34;
        int32_t rc;
    };
    const Rij rijen[] = {{-1, 1.0, 1.0, 1.0, 1.0, 0}, {0, 1.5, 1.15, 1.1, 1.15, 1}, {1, 1.2, 1.0, 1.0, 1.0, 1}};
    for (const Rij& r : rijen) {
        double gc = 0, gs = 0, gp = 0;
        EXPECT_EQ(EN2_P11_NA_2_4_2_4_tabel_2_1N(r.comb, &gc, &gs, &gp), r.rc) << r.comb;
        EXPECT_REL(gc, r.gc, 0.001);
        EXPECT_REL(gs, r.gs, 0.001);
        EXPECT_REL(gp, Norm() == 2 ? r.gp2 : r.gp34, 0.001);
    }
}

TEST_P(En2Hoofdstuk4, DekkingVoorspanstaalTabel45N) {
    struct Rij {
        int32_t klasse, milieu;
        double nl, cen;
    };
    const Rij rijen[] = {
        {3, 1000, 10, 10}, {1, 1001, 15, 15}, {2, 1002, 20, 25}, {3, 1003, 25, 30}, {4, 1004, 35, 40},
        {5, 1005, 45, 50}, {6, 1006, 55, 60}, {4, 1007, 45, 55}, {5, 1005, 45, 50}, {6, 1009, 55, 60},
    };
    for (const Rij& r : rijen)
        EXPECT_REL(EN2_P11_4_4_1_2_table_4_5_N(r.klasse, r.milieu), Norm() == 2 ? r.nl : r.cen, 0.001)
            << r.klasse << " " << r.milieu;
}

TEST_P(En2Hoofdstuk4, VasteWaarden) {
    EXPECT_REL(EN2_P11_4_4_1_h4_2_Min(), 10, 0.001);
    EXPECT_REL(EN2_P11_NA_4_4_1_3_delta_c_dev_kwal(0), Norm() == 2 ? 5 : 10, 0.001);
    EXPECT_REL(EN2_P11_NA_4_4_1_3_delta_c_dev_kwal(1), 5, 0.001);
    EXPECT_REL(EN2_P11_4_4_1_2_h9_min_sterkte(), 25, 0.001);
    double g = -1, st = -1, add = -1;
    EN2_P11_NA_4_4_1_2(&g, &st, &add);
    EXPECT_EQ(g, 0.0);
    EXPECT_EQ(st, 0.0);
    EXPECT_EQ(add, 0.0);
    const int32_t oud[][2] = {{1001, 1001}, {1007, 1007}, {1, 1001}, {7, 1015}};
    for (const auto& r : oud) EXPECT_EQ(EN2_P11_4_2_h3_milieu_oud2nieuw(r[0]), r[1]) << r[0];
}

INSTANTIATE_TEST_SUITE_P(Varianten, En2Hoofdstuk4, ::testing::Values(int16_t{2}, int16_t{3}, int16_t{4}),
                         krbet_test::VariantNaam);

class En2Hoofdstuk4Hand : public Variant {};

// Hand computation: exposure class XC3 with a design working life of 50 years is structural class
// S4 (Table 4.3N); Table 4.4N gives cmin,dur = 25 mm, so cmin = max(cmin,b, 25, 10) = 25 mm for
// bars up to 25 mm, and cnom = cmin + delta c_dev = 30 mm under the Dutch annex (5 mm), 35 mm with
// the recommended 10 mm.
TEST_P(En2Hoofdstuk4Hand, DekkingXC3Vijftigjaar) {
    const double cmin_dur = EN2_P11_4_4_1_2_table_4_4_N(4, MIL_XC3);
    EXPECT_EQ(cmin_dur, 25.0);
    const double cmin = std::max({16.0, cmin_dur, EN2_P11_4_4_1_h4_2_Min()});
    EXPECT_EQ(cmin + EN2_P11_NA_4_4_1_3_delta_c_dev_kwal(0), Norm() == 2 ? 30.0 : 35.0);
    // Freeze-thaw classes are not in the table; a structural class outside S1 to S6 neither.
    EXPECT_EQ(EN2_P11_4_4_1_2_table_4_4_N(4, MIL_XF1), 0.0);
    EXPECT_EQ(EN2_P11_4_4_1_2_table_4_4_N(7, MIL_XC3), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Varianten, En2Hoofdstuk4Hand, ::testing::Values(int16_t{2}, int16_t{4}),
                         krbet_test::VariantNaam);

// Another variant: the fallback cases of the suite (the factors 1.0 with return code 0, cover 0).
class En2Hoofdstuk4Overig : public krtest::Test {};

TEST_F(En2Hoofdstuk4Overig, OnbekendeVariant) {
    KRLIB_SetNormBeton(0);
    double gc = 0, gs = 0, gp = 0;
    EXPECT_EQ(EN2_P11_NA_2_4_2_4_tabel_2_1N(0, &gc, &gs, &gp), 0);
    EXPECT_EQ(gc + gs + gp, 3.0);
    EXPECT_EQ(EN2_P11_4_4_1_2_table_4_5_N(2, 1002), 0.0);
}

}  // namespace
