// EN 1992-1-2: the stored cases of TEST_EN2_P12 and TEST_KRBET_Brand, and a hand computation of
// the 500 degree isotherm of a slab.
#include <cmath>

#include "test_h8_suite.h"

namespace krbet_suite {

namespace {

const double kMinuten[] = {0, 20, 60, 90, 120, 180, 240, 150, 300, 1020};
const double kBreedte[] = {90, 90, 90, 120, 160, 200, 280, 180, 360, 9999};

}  // namespace

bool TEST_EN2_P12(Telling& t) {
    if (KRLIB_GetNormBeton() == KRBET_NT_TGB) return true;
    bool r = true;
    const double klasse[][2] = {{5, 1}, {25, 1}, {50, 1}, {53, 1}, {60, 1}, {70, 2}, {80, 2}, {90, 3}, {200, 3}};
    for (const auto& c : klasse) r &= t.Geval(EN2_P12_NA_6_1(c[0]) == int32_t(c[1]), Wat("NA_6_1", c[0]));
    const double fck[] = {30, 50, 51, 59, 61, 80, 81, 90};
    const double f621[] = {1, 1, 1.1, 1.1, 1.3, 1.3, 9999, 9999};
    for (int i = 0; i < 8; ++i) r &= t.Geval(Rel(f621[i], EN2_P12_NA_6_4_2_1_h3(2, fck[i])), Wat("6_4_2_1", 2, fck[i]));
    r &= t.Geval(Rel(1.3, EN2_P12_NA_6_4_2_1_h3(3, 80)), "6_4_2_1 wand");
    r &= t.Geval(Rel(1, EN2_P12_NA_6_4_2_1_h3(1, 80)), "6_4_2_1 plaat");
    r &= t.Geval(Rel(1, EN2_P12_NA_6_4_2_1_h3(0, 80)), "6_4_2_1 balk");
    // Table 6.2N; 85 mm lies halfway between 50 and 120 mm.
    const struct {
        int32_t element;
        double h, k[8];
    } km[] = {{0, 300, {1, 1, 0.98, 0.98, 0.95, 0.95, 0, 0}},
              {1, 121, {1, 1, 0.98, 0.98, 0.95, 0.95, 0, 0}},
              {1, 85, {1, 1, 0.965, 0.965, 0.9, 0.9, 0, 0}},
              {1, 50, {1, 1, 0.95, 0.95, 0.85, 0.85, 0, 0}},
              {1, 45, {1, 1, 0.95, 0.95, 0.85, 0.85, 0, 0}}};
    for (const auto& g : km)
        for (int i = 0; i < 8; ++i)
            r &= t.Geval(Rel(g.k[i], EN2_P12_NA_6_4_2_2_h2(g.element, fck[i], g.h, 2, 0)), Wat("6_4_2_2", g.element, g.h, fck[i]));
    const double zijde[][5] = {{3, 300, 2, 0, 1}, {2, 300, 2, 0, 1}, {1, 85, 1, 0, 0.95}, {1, 85, 1 | 2, 0, 0.9},
                               {1, 85, 2, 0, 0.9}, {1, 85, 1, 1, 0.9}, {1, 85, 1 | 2, 1, 0.9}, {1, 85, 2, 1, 0.95}};
    for (const auto& c : zijde)
        r &= t.Geval(Rel(c[4], EN2_P12_NA_6_4_2_2_h2(int32_t(c[0]), 80, c[1], int32_t(c[2]), int32_t(c[3]))),
                     Wat("6_4_2_2 zijde", c[0], c[2], c[3]));
    r &= t.Geval(Rel(500, EN2_P12_Bijlage_B_1()), "Bijlage_B_1");
    for (int i = 0; i < 10; ++i)
        r &= t.Geval(Rel(kBreedte[i], EN2_P12_Bijlage_B1_1_Tabel_B1_a(kMinuten[i])), Wat("Tabel_B1_a", kMinuten[i]));
    const double a[][4] = {{50, 20, 0, 150}, {50, 20, 120, 150}, {50, 400, 120, 80}, {100, 400, 120, 60}};
    for (const auto& c : a)
        r &= t.Geval(Rel(c[3], EN2_P12_Bijlage_A_Bepaal_a(2, 0, c[0], c[1], c[2])), Wat("Bepaal_a", c[0], c[1], c[2]));
    // The basic thickness (80 column, 49 wall) times 1, 1.1, 1.3 or 9999.
    const double schil[][3] = {{2, 45, 80},  {2, 55, 88},   {2, 75, 104},  {2, 90, 799920},
                               {3, 45, 49},  {3, 55, 53.9}, {3, 75, 63.7}, {3, 90, 489951}};
    for (const auto& c : schil)
        r &= t.Geval(Rel(c[2], KRBET_Bep_a_schil_Brand(int32_t(c[0]), 0, 50, 400, 120, c[1])), Wat("a_schil", c[0], c[1]));
    double th = 0, me = 0;
    EN2_P12_NA_2_3_Gamma_M_fi(&th, &me);
    r &= t.Geval(Rel(1, th) && Rel(1, me), "Gamma_M_fi");
    // Table 3.2b; 350 and 750 halfway: 0.95, 0.17.
    const double x[][2] = {{0, 1},      {20, 1},     {100, 1},    {200, 1},   {300, 1},     {350, 0.95},
                           {400, 0.9},  {500, 0.7},  {600, 0.47}, {700, 0.23}, {750, 0.17}, {800, 0.11},
                           {900, 0.06}, {1000, 0.04}, {1100, 0.02}, {1200, 0}, {5000, 0}};
    for (const auto& c : x) r &= t.Geval(Rel(c[1], EN2_P12_3_2_3_Tabel_3_2b(c[0])), Wat("Tabel_3_2b", c[0]));
    // Table 3.2a, hot rolled (750: 0.17) and cold worked (350: 0.97).
    const double warm[][2] = {{0, 1},     {20, 1},     {100, 1},    {200, 1},    {300, 1},     {400, 1},
                              {500, 0.78}, {600, 0.47}, {700, 0.23}, {750, 0.17}, {800, 0.11}, {900, 0.06},
                              {1000, 0.04}, {1100, 0.02}, {1200, 0}, {5000, 0}};
    const double koud[][2] = {{0, 1},      {20, 1},    {100, 1},    {200, 1},    {300, 1},    {350, 0.97},
                              {400, 0.94}, {500, 0.67}, {600, 0.4}, {700, 0.12}, {800, 0.11}, {900, 0.08},
                              {1000, 0.05}, {1100, 0.03}, {1200, 0}, {5000, 0}};
    for (const auto& c : warm) r &= t.Geval(Rel(c[1], EN2_P12_3_2_3_Tabel_3_2a(c[0], 0)), Wat("Tabel_3_2a 0", c[0]));
    for (const auto& c : koud) r &= t.Geval(Rel(c[1], EN2_P12_3_2_3_Tabel_3_2a(c[0], 1)), Wat("Tabel_3_2a 1", c[0]));
    const double ksN[] = {1, 1, 0.9, 0.8, 0.7, 0.57, 0.335, 0.1, 0.08, 0.06, 0.04, 0.02, 0};
    const double ksX[] = {1, 1, 0.933, 0.867, 0.8, 0.6, 0.33, 0.15, 0.08, 0.05, 0.04, 0.02, 0};
    for (int i = 0; i < 13; ++i)
        r &= t.Geval(Rel(ksN[i], EN2_P12_4_2_4_3_ks_Compression_Class_N(100.0 * i)), Wat("ks N", 100 * i));
    for (int i = 0; i < 13; ++i)
        r &= t.Geval(Rel(ksX[i], EN2_P12_4_2_4_3_ks_Compression_Class_X(100.0 * i)), Wat("ks X", 100 * i));
    for (const auto& c : warm) r &= t.Geval(Rel(c[1], EN2_P12_4_2_4_3_ks(c[0], 1, 0, 1)), Wat("ks 0", c[0]));
    for (const auto& c : koud) r &= t.Geval(Rel(c[1], EN2_P12_4_2_4_3_ks(c[0], 1, 1, 1)), Wat("ks 1", c[0]));
    // Figure A.2 at 50 mm; before R30 and after R240 the nearest profile.
    const double a2[][2] = {{10, 105}, {30, 105}, {60, 230}, {90, 320}, {115, 383},
                            {120, 395}, {150, 445}, {180, 495}, {240, 575}, {300, 575}};
    for (const auto& c : a2) r &= t.Geval(Rel(c[1], EN2_P12_Bijlage_A_2_Bepaal_theta(50, c[0])), Wat("A_2", c[0]));
    const double a16[][3] = {{30, 0, 800},    {30, 12, 500},   {30, 24, 350},  {30, 28, 300},  {30, 150, 20},
                             {60, 0, 900},    {60, 11, 700},   {60, 22.5, 550}, {60, 48, 300}, {60, 150, 20},
                             {90, 0, 1000},   {90, 20, 700},   {90, 24, 650},  {90, 50, 400},  {90, 150, 100},
                             {120, 0, 1000},  {120, 26, 700},  {120, 58, 450}, {120, 50, 500}, {120, 150, 100},
                             {105, 0, 1000},  {105, 26, 663},  {105, 58, 400}, {105, 50, 450}, {105, 150, 100}};
    for (const auto& c : a16)
        r &= t.Geval(Rel(c[2], EN2_P12_Bijlage_A_16_19_Bepaal_theta(c[1], c[0])), Wat("A_16_19", c[0], c[1]));
    return r;
}

bool TEST_KRBET_Brand(Telling& t) {
    if (KRLIB_GetNormBeton() == KRBET_NT_TGB) return true;
    bool r = t.Geval(Rel(500, KRBET_Bep_TempGrens_Isotherm_Methode()), "TempGrens");
    for (int i = 0; i < 10; ++i)
        r &= t.Geval(Rel(kBreedte[i], KRBET_Bep_Min_Wanddikte_Bij_Brand(kMinuten[i])), Wat("Min_Wanddikte", kMinuten[i]));
    return r;
}

namespace {

TEST_P(Suite, EN2_P12) { Draai(TEST_EN2_P12, 234, 234); }
TEST_P(Suite, KRBET_Brand) { Draai(TEST_KRBET_Brand, 11, 11); }

class Isotherm : public krbet_test::Variant {};

// Hand computation, the 500 degree isotherm of a slab heated from below after 90 minutes of the
// standard fire. From the Figure A.2 profile of R90 (539 degrees at 25 mm, 482 at 30 mm) by linear
// interpolation: a = 25 + 5 x (539 - 500)/(539 - 482) = 28.42 mm. Check against Wickstrom's
// expression for a slab in the standard fire (t in hours, x in m): theta - 20 = n_x n_w theta_g,
// theta_g = 345 log10(480 t + 1) = 986.0, n_w = 1 - 0.0616 t^-0.88 = 0.9569, n_x = 0.18 ln(t/x2)
// - 0.81; n_x = 480 / (0.9569 x 986.0) = 0.5087 gives x = 31.4 mm: within 10 % of the profile.
TEST_P(Isotherm, Plaat500Graden90Minuten) {
    const double a = EN2_P12_Bijlage_A_Bepaal_a(ELEMENT_PLAAT, 0, 0, 500, 90);
    EXPECT_NEAR(a, 28.42, 0.01);
    const double t = 1.5;
    const double theta_g = 345.0 * std::log10(480.0 * t + 1.0);
    const double n_w = 1.0 - 0.0616 * std::pow(t, -0.88);
    const double x = std::sqrt(t / std::exp((480.0 / (n_w * theta_g) + 0.81) / 0.18)) * 1000.0;
    EXPECT_NEAR(x, 31.4, 0.1);
    EXPECT_NEAR(a, x, 0.1 * x);
    // The temperature at that depth returns the isotherm (whole degrees).
    EXPECT_EQ(EN2_P12_Bijlage_A_2_Bepaal_theta(a, 90), 500.0);
    // The isotherm lies deeper after longer fires; a wall uses the slab's profile.
    EXPECT_GT(EN2_P12_Bijlage_A_Bepaal_a(ELEMENT_PLAAT, 0, 0, 500, 120), a);
    EXPECT_DOUBLE_EQ(EN2_P12_Bijlage_A_Bepaal_a(ELEMENT_WAND, 0, 0, 500, 90), a);
    // Hotter than the surface: depth 0; ambient: the end of the profile; beams: no profile.
    EXPECT_EQ(EN2_P12_Bijlage_A_Bepaal_a(ELEMENT_PLAAT, 0, 0, 1200, 90), 0.0);
    EXPECT_EQ(EN2_P12_Bijlage_A_Bepaal_a(ELEMENT_PLAAT, 0, 0, 20, 90), 200.0);
    EXPECT_EQ(EN2_P12_Bijlage_A_Bepaal_a(ELEMENT_BALK, 0, 50, 500, 90), 0.0);
}

// A square column: towards the corner (ax 50) the isotherm lies deeper than at mid-face (ax 150);
// a circular column uses its own profile (400 degrees at 66 mm after R120).
TEST_P(Isotherm, Kolom) {
    const double hoek = EN2_P12_Bijlage_A_Bepaal_a(ELEMENT_KOLOM, 0, 50, 500, 90);
    const double midden = EN2_P12_Bijlage_A_Bepaal_a(ELEMENT_KOLOM, 0, 150, 500, 90);
    EXPECT_GT(hoek, midden);
    EXPECT_NEAR(EN2_P12_Bijlage_A_Bepaal_a(ELEMENT_KOLOM, QN_VORM_CIRKEL, 0, 400, 120), 66.0, 1e-6);
    EXPECT_EQ(EN2_P12_Bijlage_A_Bepaal_a(ELEMENT_KOLOM, QN_VORM_CIRKEL, 0, 50, 120), 150.0);
}

INSTANTIATE_TEST_SUITE_P(Varianten, Isotherm, ::testing::Values(int16_t{2}, int16_t{4}), krbet_test::VariantNaam);

}  // namespace
}  // namespace krbet_suite
