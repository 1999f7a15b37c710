// Grades, reinforcing and prestressing steels, bar areas and section shapes: the stored cases of
// TEST_KRBET_Betonkwaliteit, TEST_KRBET_Wapeningsstaal, TEST_KRBET_Doorsnede,
// TEST_KRBET_Betonstaalnummer and TEST_EN2_8_9_1, and hand computations.
#include <cmath>

#include "krbet_test.h"

namespace {

using krbet_test::Variant;

// The suite sets the record's variant to 2, 3 and 4 in turn within each run of 2 and 4.
class KrbetStaal : public Variant {};

TEST_P(KrbetStaal, Betonkwaliteit) {
    krbet_test::ToetsKwaliteitTeksten(KRBET_Str2Betonkwaliteit);
    const double hogeSterkte[][2] = {{25, 0}, {50, 0}, {51, 1}, {120, 1}};
    for (const auto& r : hogeSterkte) EXPECT_EQ(EN2_P11_IsHogeSterkteBeton(r[0]), r[1]) << r[0];
}

TEST_P(KrbetStaal, Wapeningsstaal) {
    EXPECT_REL(KRBET_Bepaal_Emodulus_BetonStaal(), 200000, 0.001);
    const double geribd[][2] = {{220, 0}, {400, 1}, {500, 1}, {600, 1}};
    for (const auto& r : geribd) EXPECT_EQ(KRBET_IsGeribd(r[0]), r[1]) << r[0];
    const double soort[][3] = {{220, 0, 0}, {400, 0, 0}, {500, 0, 0}, {500, 1, 0},
                               {500, 2, 0}, {500, 3, 0}, {500, 4, 0}, {600, 0, 0}};
    for (const auto& r : soort) EXPECT_EQ(KRBET_BepStaalSoort(r[0], static_cast<int32_t>(r[1])), r[2]);
    struct Opp {
        double diam;
        int32_t type;
        double A;
    };
    const Opp opp[] = {{10, 1, 78.53981633974483}, {8, 4, 50.27}, {15.7, 5, 150}, {7.5, 6, 29}};
    for (const Opp& r : opp) EXPECT_REL(KRBET_Bepaal_Staaf_Oppervlak(r.diam, r.type, 0, 0.0), r.A, 0.001) << r.diam;
    const double type[][2] = {{220, 1}, {240, 2}, {1000, 2}};
    for (const auto& r : type) EXPECT_EQ(KRBET_BepWapStaafTypeUitKwaliteit(r[0]), r[1]) << r[0];
}

TEST_P(KrbetStaal, Doorsnede) {
    EXPECT_REL(KRBET_WapOpp(10), 78.53981633974483, 0.001);
    EXPECT_REL(KRBET_Opp(1, 10, 5), 78.53981633974483, 0.001);
    EXPECT_REL(KRBET_Opp(0, 10, 5), 50, 0.001);
    EXPECT_REL(KRBET_Trgh(1, 10, 5), 490.8738521234052, 0.001);
    EXPECT_REL(KRBET_Trgh(0, 10, 5), 104.16666666666667, 0.001);
    const double rijen[][3] = {{1000000, 1, 1000000}, {-1000000, 1, -1000000}, {1000000, 0, 1000000},
                               {-1000000, 0, -1000000}, {0.0, 1, 1}, {-0.0, 1, 1}, {0.0, 0, -1}, {-0.0, 0, -1}};
    for (const auto& r : rijen)
        EXPECT_REL(KRBET_Forceer_Momentrichting(r[0], static_cast<int32_t>(r[1])), r[2], 0.001) << r[0] << " " << r[1];
    EXPECT_REL(KRBET_GetDefaultTheta(Norm()), 21.8, 0.001);
}

// TEST_KRBET_Betonstaalnummer passes no expected value; the contract of the wrapper is FALSE for
// the grades 0 to 8 and TRUE for the user's own steel 9.
TEST_P(KrbetStaal, Betonstaalnummer) {
    for (int32_t n = 0; n <= 9; ++n) EXPECT_EQ(KRBET_IsEigenBetonStaal(n), n == 9 ? TRUE : FALSE) << n;
}

TEST_P(KrbetStaal, BundelVerschillendeDiameters) {
    double diam[3] = {10, 10, 10};
    EXPECT_REL(EN2_P11_8_9_1_h2_frm_8_14_verschillende_diameters(diam, 3, 0), std::sqrt(300.0), 0.001);
    diam[1] = 16;
    EXPECT_REL(EN2_P11_8_9_1_h2_frm_8_14_verschillende_diameters(diam, 2, 0), std::sqrt(356.0), 0.001);
}

INSTANTIATE_TEST_SUITE_P(Varianten, KrbetStaal, ::testing::Values(int16_t{2}, int16_t{3}, int16_t{4}),
                         krbet_test::VariantNaam);

// The prestressing steels from designation and type letter (the suite runs them with variant 4).
TEST(KrbetVoorspanstaal, TypeUitNaam) {
    struct Rij {
        const char* naam;
        const char* letter;
        BOOL indented;
        int32_t type;
    };
    const Rij rijen[] = {
        {"Y1570C-9.4-I", "C", FALSE, 3}, {"Y1570C-9.4-I", "C", TRUE, 4}, {"Y1860S3-6.5", "S", FALSE, 6},
        {"Y1860S3-6.5", "S", TRUE, 6},   {"Y1860S7-11.0", "S", FALSE, 5}, {"Y1860S7-11.0", "S", TRUE, 5},
        {"Y1030H-40R", "H", FALSE, 1},   {"Y1030H-40R", "H", TRUE, 2},   {"", "", TRUE, 0},
    };
    for (const Rij& r : rijen)
        EXPECT_EQ(KRBET_BepaalWapStaafType_Uit_TypenaamEnIndented(r.naam, r.letter, r.indented), r.type) << r.naam;
    EXPECT_EQ(KRBET_BepaalWapStaafType_Uit_TypenaamEnIndented(nullptr, nullptr, TRUE), 0);
}

// Hand computation: 5 bars of 16 mm have 5 x pi/4 x 16^2 = 1005.31 mm2; a given default area wins;
// a strand diameter that EN 10138-3 does not hold has no area.
TEST(KrbetVoorspanstaal, Staafoppervlakken) {
    EXPECT_NEAR(5 * KRBET_WapOpp(16), 1005.3096, 0.0001);
    EXPECT_EQ(KRBET_Bepaal_Staaf_Oppervlak(16, 2, 0, 200.0), 200.0);
    EXPECT_EQ(KRBET_Bepaal_Staaf_Oppervlak(14.0, 5, 0, 0.0), 0.0);
    EXPECT_NEAR(KRBET_Bepaal_Staaf_Oppervlak(12.5, 5, 0, 0.0), 93.0, 1e-12);
}

}  // namespace
