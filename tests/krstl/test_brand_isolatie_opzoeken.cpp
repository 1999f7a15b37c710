// Lookups in the cover tables: the effective conductivity of version 1, the minimum thickness
// and the test-set range of version 2, the test limits and the presentation of a thickness.
#include <cstring>

#include "brand_maak.h"
#include "brand_test.h"
#include "stlbrand.h"

namespace {

using namespace brandtest;

class OpzoekTest : public BrandTest {
protected:
    void TearDown() override {
        KRSTL_Brand_V1_FreeIsoData(&v1_);
        KRSTL_Brand_V2_FreeIsoData(&v2_);
        BrandTest::TearDown();
    }
    // Thicknesses 10 and 30 mm, section factors 100 and 300, points at 20 and 700 C.
    void MaakV1() {
        v1_ = Lijst(1);
        VulV1(*v1_, "plaat", BRAND_BEKLEDING_PLAAT, 800, 1200,
              {{0.010, {{100, {{20, 0.10}, {700, 0.24}}}, {300, {{20, 0.14}, {700, 0.28}}}}},
               {0.030, {{100, {{20, 0.20}, {700, 0.34}}}, {300, {{20, 0.24}, {700, 0.38}}}}}});
    }
    // I-shaped columns: section factors 100 and 200, requirements 30 and 60, temperatures 350
    // and 500.
    void MaakV2() {
        v2_ = Lijst(1);
        std::strcpy(v2_->naam, "spuit");
        v2_->eBrandVersie = BRAND_VERSIE_V2;
        v2_->eBeklType = BRAND_BEKLEDING_SPUIT;
        VulV2Tabel(v2_->v2[0][0], {{100, {{30, {{350, 10}, {500, 8}}}, {60, {{350, 20}, {500, 16}}}}},
                                   {200, {{30, {{350, 14}, {500, 12}}}, {60, {{350, 28}, {500, 24}}}}}});
        KRSTL_Brand_V2_BepMinMaxWaardenTestSet(v2_);
    }
    struct Dikte {
        double mm;
        int32_t p, e, t;
    };
    Dikte MinDikte(int32_t vorm, int32_t soort, double P, double eis, double temp) const {
        Dikte d{-1, 9, 9, 9};
        KRSTL_Brand_V2_BepMinIsoDikte_mm(v2_, vorm, soort, P, eis, temp, &d.mm, &d.p, &d.e, &d.t);
        return d;
    }

    STR_ISOGEGEVENS_V1_en_V2* v1_ = nullptr;
    STR_ISOGEGEVENS_V1_en_V2* v2_ = nullptr;
};

TEST_F(OpzoekTest, Version1ConductivityInterpolatesInThreeDirections) {
    MaakV1();
    double lambda = 0;
    int32_t pf = 9, dk = 9;
    // Halfway everywhere: mean of the eight corners.
    EXPECT_NEAR(KRSTL_Brand_V1_Lambda(360, 200, v1_, 0.020, &lambda, &pf, &dk), 0.24, 1e-12);
    EXPECT_NEAR(lambda, 0.24, 1e-12);
    EXPECT_EQ(pf, 0);
    EXPECT_EQ(dk, 0);
    // Below the section factors: the first one, reported; above the thicknesses: the last.
    EXPECT_NEAR(KRSTL_Brand_V1_Lambda(20, 50, v1_, 0.010, &lambda, &pf, &dk), 0.10, 1e-12);
    EXPECT_EQ(pf, -1);
    EXPECT_NEAR(KRSTL_Brand_V1_Lambda(700, 400, v1_, 0.050, &lambda, &pf, &dk), 0.38, 1e-12);
    EXPECT_EQ(pf, 1);
    EXPECT_EQ(dk, 1);
    EXPECT_NEAR(KRSTL_Brand_V1_Lambda(20, 100, v1_, 0.005, &lambda, &pf, &dk), 0.10, 1e-12);
    EXPECT_EQ(dk, -1);
    // Above the temperatures: the last point's value.
    EXPECT_NEAR(KRSTL_Brand_V1_Lambda(1000, 100, v1_, 0.010, &lambda, &pf, &dk), 0.24, 1e-12);
    // Not a version-1 material: nothing.
    v1_->eBrandVersie = BRAND_VERSIE_V2;
    EXPECT_DOUBLE_EQ(KRSTL_Brand_V1_Lambda(360, 200, v1_, 0.020, &lambda, &pf, &dk), 0.0);
    EXPECT_EQ(pf, 0);
    EXPECT_EQ(dk, 0);
    v1_->eBrandVersie = BRAND_VERSIE_V1;
    EXPECT_DOUBLE_EQ(KRSTL_Brand_V1_Lambda(360, 200, nullptr, 0.020, nullptr, nullptr, nullptr), 0.0);
}

TEST_F(OpzoekTest, PointsAndTheirRanges) {
    const STR_ISOLAMBDAEF_V1 p[3] = {{700, 0.3}, {400, 0.2}, {20, 0.1}};  // in either order
    double l = 0;
    EXPECT_EQ(KRSTL_Brand_V1_LambdaTemp(3, p, 550, &l), 0);
    EXPECT_NEAR(l, 0.25, 1e-12);
    EXPECT_EQ(KRSTL_Brand_V1_LambdaTemp(3, p, 10, &l), -1);
    EXPECT_DOUBLE_EQ(l, 0.3);  // the first point's value
    EXPECT_EQ(KRSTL_Brand_V1_LambdaTemp(3, p, 800, &l), 1);
    EXPECT_DOUBLE_EQ(l, 0.1);  // the last point's value
    double lo = 0, hi = 0;
    EXPECT_EQ(KRSTL_Brand_V1_MaxMinTemplambda(3, p, &lo, &hi), 3);
    EXPECT_DOUBLE_EQ(lo, 20);
    EXPECT_DOUBLE_EQ(hi, 700);
    KRSTL_Brand_V1_MaxMinTemplambda(0, p, &lo, &hi);
    EXPECT_DOUBLE_EQ(lo, 9999999);
    EXPECT_DOUBLE_EQ(hi, -9999999);
    EXPECT_EQ(KRSTL_CheckRange(5, 5, 10), 0);
    EXPECT_EQ(KRSTL_CheckRange(4.9, 5, 10), -1);
    EXPECT_EQ(KRSTL_CheckRange(10.1, 5, 10), 1);
}

TEST_F(OpzoekTest, Version1TestLimits) {
    MaakV1();
    EXPECT_DOUBLE_EQ(KRSTL_Brand_Bep_MaxTestTempIsoMateriaal(v1_), 700.0);
    EXPECT_DOUBLE_EQ(KRSTL_Brand_MinProfielfactor(v1_, 0.02), 100.0);
    EXPECT_DOUBLE_EQ(KRSTL_Brand_MaxProfielfactor(v1_), 999999.0);
    EXPECT_DOUBLE_EQ(KRSTL_Brand_MaxBrandwerendheidseis(v1_), 999999.0);
    EXPECT_DOUBLE_EQ(KRSTL_Brand_Bep_MaxTestTempIsoMateriaal(nullptr), 0.0);
}

TEST_F(OpzoekTest, Version2MinimumThicknessInterpolatesInThreeDirections) {
    MaakV2();
    // Halfway everywhere: the mean of the eight corners.
    Dikte d = MinDikte(1, 1, 150, 45, 425);
    EXPECT_NEAR(d.mm, (10 + 8 + 20 + 16 + 14 + 12 + 28 + 24) / 8.0, 1e-9);
    EXPECT_EQ(d.p, 0);
    EXPECT_EQ(d.e, 0);
    EXPECT_EQ(d.t, 0);
    EXPECT_NEAR(MinDikte(1, 1, 100, 60, 500).mm, 16.0, 1e-12);  // a corner
    // A shape or kind below 2 counts as 1.
    EXPECT_NEAR(MinDikte(0, -3, 100, 60, 500).mm, 16.0, 1e-12);
    // Below the section factors and requirements: raised to the first, reported.
    d = MinDikte(1, 1, 50, 20, 350);
    EXPECT_NEAR(d.mm, 10.0, 1e-12);
    EXPECT_EQ(d.p, -1);
    EXPECT_EQ(d.e, -1);
    // Hotter than the table: taken at its last temperature; colder: no data, 999.
    d = MinDikte(1, 1, 100, 30, 600);
    EXPECT_NEAR(d.mm, 8.0, 1e-12);
    EXPECT_EQ(d.t, 1);
    d = MinDikte(1, 1, 100, 30, 300);
    EXPECT_DOUBLE_EQ(d.mm, 999.0);
    EXPECT_EQ(d.t, -1);
    // Above the section factors, another shape, a shape beyond the table, no cover: 999.
    EXPECT_DOUBLE_EQ(MinDikte(1, 1, 250, 30, 400).mm, 999.0);
    EXPECT_DOUBLE_EQ(MinDikte(2, 1, 150, 30, 400).mm, 999.0);
    EXPECT_DOUBLE_EQ(MinDikte(4, 3, 150, 30, 400).mm, 999.0);
    v2_->eBeklType = BRAND_BEKLEDING_NVT;
    EXPECT_DOUBLE_EQ(MinDikte(1, 1, 150, 30, 400).mm, 999.0);
}

TEST_F(OpzoekTest, UnevenTablesLeaveNoData) {
    MaakV2();
    // The second section factor lacks the second requirement: its corners are missing.
    STR_ISOPROFFACTOR_V2& r = v2_->v2[0][0].pArrProfFactor[1];
    r.nTijd = 1;
    EXPECT_DOUBLE_EQ(MinDikte(1, 1, 150, 45, 425).mm, 999.0);
    r.nTijd = 2;
    r.pArrTijd[1].nKritTemp = 1;
    EXPECT_DOUBLE_EQ(MinDikte(1, 1, 150, 45, 425).mm, 999.0);
    r.pArrTijd[1].nKritTemp = 2;
}

TEST_F(OpzoekTest, TestSetRangeMessagesAndCorrections) {
    MaakV2();
    STR_STAAL_BRAND_RES res{};
    double P = 80, eis = 90, temp = 550;
    KRSTL_Brand_V2_ControleerTabelTestSetBereik(v2_, &P, &eis, &temp, &res);
    EXPECT_DOUBLE_EQ(P, 100.0);     // raised to the minimum, message 159
    EXPECT_DOUBLE_EQ(eis, 90.0);    // above the maximum, message 158
    EXPECT_DOUBLE_EQ(temp, 500.0);  // lowered to the maximum, message 83
    ASSERT_EQ(res.n_melding, 3);
    EXPECT_EQ(res.melding[0].nummer, 159);
    EXPECT_EQ(res.melding[1].nummer, 158);
    EXPECT_EQ(res.melding[2].nummer, 83);
    P = 300, eis = 20, temp = 300;
    KRSTL_Brand_V2_ControleerTabelTestSetBereik(v2_, &P, &eis, &temp, &res);
    EXPECT_DOUBLE_EQ(eis, 30.0);
    ASSERT_EQ(res.n_melding, 6);
    EXPECT_EQ(res.melding[3].nummer, 84);
    EXPECT_EQ(res.melding[4].nummer, 160);
    EXPECT_EQ(res.melding[5].nummer, 161);
    // Not twice; a section factor of 0 and a temperature of 20.01 are not checked.
    P = 0, eis = 90, temp = 20.01;
    KRSTL_Brand_V2_ControleerTabelTestSetBereik(v2_, &P, &eis, &temp, &res);
    EXPECT_EQ(res.n_melding, 6);
    EXPECT_DOUBLE_EQ(P, 0.0);
    EXPECT_DOUBLE_EQ(KRSTL_Brand_Bep_MaxTestTempIsoMateriaal(v2_), 500.0);
    EXPECT_DOUBLE_EQ(KRSTL_Brand_MinProfielfactor(v2_, 0.02), 100.0);
    EXPECT_DOUBLE_EQ(KRSTL_Brand_MaxProfielfactor(v2_), 200.0);
    EXPECT_DOUBLE_EQ(KRSTL_Brand_MaxBrandwerendheidseis(v2_), 60.0);
}

TEST_F(OpzoekTest, PresentationOfACoverThickness) {
    const double eenheid[] = {0.0, 0.01, 0.1, 0.001};
    const int32_t decimalen[] = {0, 2, 1, 3};
    for (int32_t k = 0; k <= 3; ++k) {
        EXPECT_DOUBLE_EQ(KRSTL_Brand_GetIsoPresentatieEenheid(k), eenheid[k]);
        EXPECT_EQ(KRSTL_Brand_GetIsoPresentatieDecimalen(k), decimalen[k]);
    }
    EXPECT_DOUBLE_EQ(KRSTL_Brand_GetIsoPresentatieEenheid(4), 0.0);
    EXPECT_EQ(KRSTL_Brand_GetIsoPresentatieDecimalen(-1), 0);
    EXPECT_EQ(Waarschuwingen("Unknown fire cover material"), 2);
}

}  // namespace
