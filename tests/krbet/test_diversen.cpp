// The library's support functions: the stored cases of TEST_BETON_diversen under the code
// variants 2 and 4 (and 3 where the suite has a branch for it), and hand computations.
#include <cstring>

#include "krbet_test.h"

namespace {

using krbet_test::Variant;

// Each test runs a table of inputs with expected results through a group of library functions,
// once for every code variant listed in the instantiation near the end. Norm() picks the expected
// value where the variants differ. Output variables mostly start at a value that the rows do not
// expect, so a function that leaves its output untouched fails the check. The second fixture below
// takes no parameter: its tests set the code themselves before the first call.
class BetonDiversen : public Variant {};

TEST_P(BetonDiversen, DichtheidEnFactoren) {
    EXPECT_REL(KRBET_Bepaal_SM_Beton(0, 1), 2500, 0.001);
    EXPECT_REL(KRBET_Bepaal_SM_Beton(0, 0), 2400, 0.001);
    // The full first argument comes back here, with nothing deducted; the older-code fixture below
    // expects 3.0 for the same input.
    EXPECT_REL(KRBET_Bep_tau_s(4.0, 1.0), 4.0, 0.001);
    struct Alpha {
        int32_t soort, gewapend;
        double acc2, acc3, acc4;
    };
    // The last three columns are the expected factor under variants 2, 3 and 4. Only the row {0,
    // 0} depends on the variant: 0.8, 0 and 0.8. Both outputs are held against the same value.
    const Alpha alpha[] = {{0, 1, 1, 1, 1}, {0, 0, 0.8, 0, 0.8}, {2, 1, 0.85, 0.85, 0.85}, {2, 0, 0.85, 0.85, 0.85}};
    for (const Alpha& r : alpha) {
        double acc = -1, act = -1;
        KRBET_Bepaling_Alpha_cc_en_ct(r.soort, r.gewapend, &acc, &act);
        const double v = Norm() == 2 ? r.acc2 : Norm() == 3 ? r.acc3 : r.acc4;
        EXPECT_REL(acc, v, 0.001) << r.soort << " " << r.gewapend;
        EXPECT_REL(act, v, 0.001);
    }
}

TEST_P(BetonDiversen, Pons) {
    // Columns are the code passed in, the expected ratio and the expected return value. The
    // unknown code -1 must return 0 and still write 0 to the output, not leave it at -1.
    const double beta[][3] = {{2, 1.5, 1}, {0, 1.15, 1}, {1, 1.4, 1}, {-1, 0, 0}};
    for (const auto& r : beta) {
        double b = -1;
        EXPECT_EQ(KRBET_BepaalVerhoudingsgetalPonsOmtrek(static_cast<int32_t>(r[0]), &b), r[2]);
        EXPECT_REL(b, r[1], 0.001);
    }
    const bool belgisch = Norm() == 3;
    if (!belgisch) {
        // The factor on the third argument changes with the first two: 400 against 401 gives 1.5 x
        // 100 = 150, 401 against 400 gives 2 x 100 = 200.
        EXPECT_REL(KRBET_BepaalTangentieleAfstandPonswapening(400, 401, 100), 150, 0.001);
        EXPECT_REL(KRBET_BepaalTangentieleAfstandPonswapening(401, 400, 100), 200, 0.001);
    }
    double kd = -1;
    // The output is 0.75 x 400 = 300 and the return value is what remains of the radius, 500 - 300
    // = 200. Variant 3 gives 0 for both.
    EXPECT_REL(KRBET_BepaalStraalUiterstePerimeterPonsWapening(0.75, 400, 500, &kd), belgisch ? 0 : 200, 0.001);
    EXPECT_REL(kd, belgisch ? 0 : 300, 0.001);
    EXPECT_REL(KRBET_BepaalRadialeAfstandPonswapening(400), belgisch ? 9999 : 300, 0.001);
    double A = 0, d = 0;
    // At 30 degrees: 0.08 x sqrt(30) / 600 x 800 x 700 / (1.5 x 0.5 + 0.866) = 253.07 mm2. A bar
    // of 18 mm has 254.5 mm2 and just suffices. Variant 3 returns 0 and fills both outputs with
    // large fixed numbers.
    EXPECT_EQ(KRBET_BepaalMinimumOppervlakPonsWapening(30, 600, 800, belgisch ? 70 : 700, 30, &A, &d), belgisch ? 0 : 1);
    EXPECT_REL(A, belgisch ? 999999 : 253.07, 0.001);
    EXPECT_REL(d, belgisch ? 999 : 18, 0.001);
}

TEST_P(BetonDiversen, InklemmingInterpolatieEnModulus) {
    // Entry 0 only pads the array so that n can index it directly; the loop starts at 1.
    const double inklemming[] = {0, 0.3333, 0.15, 0.25, 0.15};
    for (int16_t n = 1; n <= 4; ++n) EXPECT_REL(KRBET_FactorToevalligeInklemming(n), inklemming[n], 0.001) << n;
    // The line runs from (-2, -210) to (4, 390), a slope of 100, so x = 0 gives -210 + 2 x 100 =
    // -10. Both end points are in the rows.
    const double intpol[][2] = {{0, -10}, {-2, -210}, {2, 190}, {4, 390}};
    for (const auto& r : intpol) EXPECT_REL(KRBET_IntPol(-2, 4, r[0], -210, 390), r[1], 0.001) << r[0];
    // Expected values are whole thousands, hence the wider tolerance of 0.02. For fck 12 the
    // formula gives 22000 x (20 / 10)^0.3 = 27085 against 27000 here.
    const double ecm[][2] = {{12, 27000}, {16, 29000}, {20, 30000}, {25, 31000}, {30, 33000},
                             {35, 34000}, {40, 35000}, {45, 36000}, {50, 37000}, {55, 38000},
                             {60, 39000}, {70, 41000}, {80, 42000}, {90, 44000}};
    for (const auto& r : ecm) {
        double E = 0;
        EXPECT_EQ(KRBET_Bepaal_Elasticiteitsmodulus_Beton(r[0], &E), 1);
        EXPECT_REL(E, r[1], 0.02) << r[0];
    }
}

TEST_P(BetonDiversen, Voorspanstaal) {
    struct Rij {
        double diam;
        int32_t soort, type;
        double A;
    };
    // The diameter is the only input, so it must identify the steel by itself. Rows of type 4 have
    // the area of a full circle (8 mm: 50.27); the others have less, as 15.7 mm gives 150 where a
    // circle would give 193.6.
    const Rij rijen[] = {
        {8, 14, 4, 50.27},   {7, 14, 4, 38.48},   {6, 14, 4, 28.27},   {5, 15, 4, 19.63},
        {4, 15, 4, 12.57},   {15.7, 16, 5, 150},  {15.2, 16, 5, 139},  {12.9, 16, 5, 100},
        {12.5, 16, 5, 93},   {9.3, 16, 5, 52},    {6.9, 16, 5, 29},    {7.5, 16, 6, 29},
    };
    for (const Rij& r : rijen) {
        int32_t soort = -1, type = -1;
        double A = -1;
        EXPECT_EQ(KRBET_Bepaal_Staaf_Gegevens_Voorspanstaal(r.diam, &soort, &type, &A), 1) << r.diam;
        EXPECT_EQ(soort, r.soort);
        EXPECT_EQ(type, r.type);
        EXPECT_REL(A, r.A, 0.001);
    }
}

TEST_P(BetonDiversen, Diagrammen) {
    const int32_t rijen[][3] = {{-1, -1, -1}, {0, 0, 0}, {4, 0, 0}, {5, 0, 0}, {1, 1, 1},
                                {2, 1, 2},    {3, 1, 3}, {6, 0, 4}, {7, 1, 5}, {8, -1, -1}};
    for (const auto& r : rijen) {
        // Preset to -9 because -1 is a valid answer here, expected for the inputs -1 and 8.
        int32_t s = -9, b = -9;
        KRBET_Bepaal_SE_diagrammen(r[0], &s, &b);
        EXPECT_EQ(s, r[1]) << r[0];
        EXPECT_EQ(b, r[2]) << r[0];
    }
}

TEST_P(BetonDiversen, MinimaleDiameters) {
    struct Rij {
        int32_t type, hoofd, net;
        double maxd, nl, cen;
        bool cenGeval;
    };
    // For type 2 a quarter of the largest bar shows in the result: 32 / 4 = 8 and 24 / 4 = 6,
    // while the same 24 with net set gives 5.
    const Rij rijen[] = {
        {0, 1, 0, 10, 6, 0, true},  {1, 1, 0, 10, 5, 0, true}, {1, 0, 0, 10, 5, 0, true},
        {2, 1, 0, 10, 8, 0, false}, {2, 0, 0, 10, 6, 0, false}, {2, 0, 0, 32, 8, 8, true},
        {2, 0, 0, 24, 6, 6, true},  {2, 0, 1, 24, 5, 5, true}, {3, 1, 0, 10, 5, 0, true},
        {3, 0, 0, 10, 5, 0, true},
    };
    for (const Rij& r : rijen) {
        // Rows with cenGeval false have an expected value for variant 2 only; their 0 under cen is
        // a filler and must not be compared.
        if (Norm() != 2 && !r.cenGeval) continue;
        double d = -1;
        // Success is 0 here, and also in the bond test below, unlike the functions above that
        // return 1.
        EXPECT_EQ(KRBET_bepaal_min_diameter(r.type, r.hoofd, r.net, r.maxd, &d), 0);
        EXPECT_REL(d, Norm() == 2 ? r.nl : r.cen, 0.001) << r.type << " " << r.hoofd << " " << r.maxd;
    }
}

TEST_P(BetonDiversen, Aanhechting) {
    // The rows bracket the limit on the second value. At a first value of 599 it lies between 249
    // and 251; at 601 between 299 and 302, which fits 601 - 300 = 301.
    const double rijen[][4] = {
        {0, 0, 45, 0},     {0, 0, 65, 0},     {0, 0, 90, 0},     {249, 0, 44, 0},   {249, 0, 91, 0},
        {251, 249, 44, 0}, {251, 249, 91, 0}, {599, 249, 44, 0}, {599, 249, 91, 0}, {599, 251, 44, 1},
        {599, 251, 91, 1}, {601, 299, 44, 0}, {601, 299, 91, 0}, {601, 302, 44, 1}, {601, 302, 91, 1},
    };
    for (const auto& r : rijen) {
        int32_t aanh = -1;
        EXPECT_EQ(KRBET_bepaal_aanhechting(r[0], r[1], r[2], &aanh), 0);
        EXPECT_EQ(aanh, r[3]) << r[0] << " " << r[1] << " " << r[2];
    }
}

TEST_P(BetonDiversen, RelaxatieEnSchakelaars) {
    // Indexed by relaxation class; class 0 loses nothing. Class 1 with strength 1000, stress 750
    // and 500 hours: 5.39 x 8 x e^(6.7 x 0.75) x 0.5^(0.75 x 0.25) x 1e-5 x 750 = 43.21.
    const double verlies[] = {0, 43.214, 10.004, 21.043};
    for (int32_t k : {1, 2, 3, 0}) EXPECT_REL(KRBET_Bepaal_Relaxatie_Verlies(1000, k, 750, 500), verlies[k], 0.001);
    const bool nl = Norm() == 2;
    EXPECT_EQ(KRBET_MinimumWapeningScheurenInstelbaar(), nl ? TRUE : FALSE);
    EXPECT_REL(KRBET_BepaalMinimumBeugelDiameter(), nl ? 5 : 0, 0.001);
    int32_t scheur = -1;
    EXPECT_EQ(KRBET_Bepaal_Scheurtype(&scheur), 1);
    EXPECT_EQ(scheur, 1);
    EXPECT_EQ(KRBET_Kolwap_BevatNormVoegberekening(Norm()), nl ? TRUE : FALSE);
}

TEST_P(BetonDiversen, GedrongenLigger) {
    // The limit lies at three times the second value: with 300, 899 counts and 901 does not. A
    // zero in either dimension, or a first flag of 0, gives 0.
    const double rijen[][4] = {{1, 0, 0, 0}, {1, 300, 901, 0}, {1, 300, 899, 1}, {1, 300, 0, 0},
                               {0, 0, 0, 0}, {0, 300, 901, 0}, {0, 300, 899, 0}, {0, 300, 0, 0}};
    for (const auto& r : rijen)
        EXPECT_EQ(KRBET_Is_Gedrongen_Ligger(static_cast<BOOL>(r[0]), r[1], r[2]), r[3]) << r[0] << " " << r[2];
}

TEST_P(BetonDiversen, StaalOmschrijvingEnCodes) {
    const char* namen[] = {"B400A", "B400B", "B400C", "B500A", "B500B", "B500C", "B600A", "B600B", "B600C", "User"};
    for (int32_t n = 0; n <= 9; ++n) {
        char tekst[20] = "x";
        EXPECT_EQ(KRBET_BetonStaalOmschrijving(Norm(), n, tekst, 20), 1);
        EXPECT_STREQ(tekst, namen[n]);
    }
    const int32_t vbc[][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, -1}, {5, -1}};
    for (const auto& r : vbc) EXPECT_EQ(KRBET_convert_type_konstruktiedeel_vbc(r[0]), r[1]);
    const int32_t mnk[][2] = {{6, 6}, {1, 6}, {2, 7}, {3, 7}, {8, 7}, {4, 1}, {7, 1}, {5, 1}, {9, -1}, {10, -1}};
    for (const auto& r : mnk) EXPECT_EQ(KRBET_Get_MNK_Type_via_CombType(r[0]), r[1]) << r[0];
    // Columns are layer number, counter, position and side. Layers go in pairs, so the counter is
    // number / 2 + 1 (layer 3 gives 2), and even and odd layers swap position and side. For -1 the
    // counter is 0 but the other two are -1.
    const int32_t laag[][4] = {{0, 1, 1, 0}, {1, 1, 0, 1}, {2, 2, 1, 0}, {3, 2, 0, 1}, {-1, 0, -1, -1}};
    for (const auto& r : laag) {
        EXPECT_EQ(KRBET_GetLaagTellerFromLaagNr(r[0]), r[1]) << r[0];
        EXPECT_EQ(KRBET_GetWapPosFromLaagNr(r[0]), r[2]) << r[0];
        EXPECT_EQ(KRBET_GetWapZijdeFromLaagNr(r[0]), r[3]) << r[0];
    }
}

INSTANTIATE_TEST_SUITE_P(Varianten, BetonDiversen, ::testing::Values(int16_t{2}, int16_t{3}, int16_t{4}),
                         krbet_test::VariantNaam);

class BetonDiversenOudeNorm : public krtest::Test {};

// Under the older Dutch codes concrete weighs 2400 reinforced or not and the stirrups carry
// tau_d - tau_1.
TEST_F(BetonDiversenOudeNorm, DichtheidEnSchuifspanning) {
    KRLIB_SetNormBeton(1);
    EXPECT_EQ(KRBET_Bepaal_SM_Beton(0, 1), 2400.0);
    EXPECT_EQ(KRBET_Bepaal_SM_Beton(0, 0), 2400.0);
    EXPECT_EQ(KRBET_Bep_tau_s(4.0, 1.0), 3.0);
}

// Hand computation of (9.11) for links at 90 degrees: fck 25, fyk 500, s_r = s_t = 200:
// Asw,min = 0.08 x 5 / 500 x 40000 / (1.5 x 1 + 0) = 21.33 mm2, one leg of 6 mm (28.3 mm2; 5 mm
// gives 19.6).
TEST_F(BetonDiversenOudeNorm, MinimumPonswapening) {
    KRLIB_SetNormBeton(2);
    double A = 0, d = 0;
    // An assertion, because A and d mean nothing for the checks below if the call fails.
    ASSERT_EQ(KRBET_BepaalMinimumOppervlakPonsWapening(25, 500, 200, 200, 90, &A, &d), 1);
    EXPECT_NEAR(A, 21.3333333, 1e-6);
    EXPECT_EQ(d, 6.0);
    // Lightweight aggregate of density class 1,6: 1650 kg/m3 plain, 1750 reinforced (Table 11.1).
    EXPECT_EQ(KRBET_Bepaal_SM_Beton(4, 0), 1650.0);
    EXPECT_EQ(KRBET_Bepaal_SM_Beton(4, 1), 1750.0);
}

}  // namespace
