// The shape engine against hand-worked sections, and the section families against the values
// that the product tables publish.
#include <cmath>
#include <limits>
#include <utility>

#include "prf_intern.h"
#include "prf_test.h"

namespace {

using prftest::Test;
class PrfFamilies : public Test {};

constexpr double NA = std::numeric_limits<double>::quiet_NaN();

TEST_F(PrfFamilies, ShapeEngineAgreesWithHandWorkedSections) {
    using namespace krprf;
    // A tee of two plates: flange 100 x 10 on top of a web 10 x 90, top at z = 0. Half the area
    // (950) lies in the top 9.5 of the flange, so the plastic axis runs through the flange.
    Eigenschappen t = Bereken(Vorm{{Rechthoek(-50, -10, 50, 0), Rechthoek(-5, -100, 5, -10)}});
    EXPECT_REL(1900, t.A, 1e-12);
    EXPECT_REL(-28.684210526, t.zc, 1e-9);
    EXPECT_NEAR(0, t.yc, 1e-12);
    EXPECT_REL(1800043.8596, t.Iy, 1e-9);
    EXPECT_REL(840833.3333, t.Iz, 1e-9);
    EXPECT_NEAR(0, t.Cyz, 1e-6);
    EXPECT_REL(-9.5, t.zh, 1e-9);
    EXPECT_REL(45475, t.Wply, 1e-9);
    EXPECT_REL(27250, t.Wplz, 1e-9);
    EXPECT_REL(25429.709, t.Sy, 1e-6);  // the part above the elastic axis
    EXPECT_DOUBLE_EQ(-100, t.zmin);
    EXPECT_DOUBLE_EQ(50, t.ymax);

    // An opening runs clockwise and comes off; the perimeter counts the outer part only.
    Eigenschappen k = Bereken(Vorm{{Rechthoek(-50, -100, 50, 0), Omgekeerd(Rechthoek(-40, -90, 40, -10))}});
    EXPECT_REL(3600, k.A, 1e-12);
    EXPECT_REL(4920000, k.Iy, 1e-9);
    EXPECT_REL(122000, k.Wply, 1e-9);
    EXPECT_REL(400, k.omtrek, 1e-12);

    // Rounded corners and circles converge on their exact values.
    Poly vierkant = RondHoeken({{-50, -100, 10}, {50, -100, 10}, {50, 0, 10}, {-50, 0, 10}}, PRECISIE_WAARDEN);
    Eigenschappen v = Bereken(Vorm{{vierkant}});
    EXPECT_REL(10000 - (4 - PI) * 100, v.A, 1e-5);
    EXPECT_REL(400 - 80 + 20 * PI, v.omtrek, 1e-5);
    EXPECT_REL(-50, v.zc, 1e-9);
    Eigenschappen c = Bereken(Vorm{{Cirkel(0, -25, 25, PRECISIE_WAARDEN, true)}});
    EXPECT_REL(PI * 625, c.A, 1e-3);
    EXPECT_REL(PI * std::pow(50, 4) / 64, c.Iy, 1e-3);
    EXPECT_REL(std::pow(50, 3) / 6, c.Wply, 1e-3);
    // The same outline the other way round is an opening on its own: no material.
    EXPECT_EQ(0, Bereken(Vorm{{Cirkel(0, -25, 25, 8, false)}}).A);
}

TEST_F(PrfFamilies, PublishedValuesOfTaperedChannelsAnglesTeesAndTubes) {
    struct Geval {
        const char* naam;
        double tol;
        double A, Iy, Iz, Wy, Wz, Wyp;  // cm2, cm4, cm3
        double ey, ez;                  // centroid from the bottom and from the left [cm]
        double In, Ip, hoek;            // principal moments [cm4] and angle [degrees]
        double It;                      // cm4
    };
    const Geval gevallen[] = {
        // Sloping flanges (14 % and 8 %), tf halfway along the outstand.
        {"INP200", 0.01, 33.4, 2140, 117, 214, NA, 250, 10.0, 4.5, NA, NA, NA, NA},
        {"UNP200", 0.01, 32.2, 1910, 148, 191, 27.0, 228, 10.0, 2.01, NA, NA, NA, NA},
        // Equal and unequal angles: the centroid near the heel, the principal axes turned.
        {"H100/100/10", 0.01, 19.2, 177, 177, 24.6, 24.6, NA, 2.82, 2.82, 280, 73.0, 45, NA},
        {"H150/100/10", 0.01, 24.2, 552, 198, NA, NA, NA, 4.81, 2.34, 637, NA, 23.7, NA},
        // The tables round the tee's edges slightly differently from its outline.
        {"T100/100/11", 0.02, 20.9, 179, 88.3, NA, NA, NA, 10 - 2.74, 5.0, NA, NA, 0, NA},
        {"B219.1/10", 0.005, 65.7, 3600, 3600, 328, 328, 438, 10.955, 10.955, NA, NA, 0, 7200},
    };
    STRUCTPROFIELEXTRA extra = prftest::Extra();
    for (const auto& g : gevallen) {
        STR_PROFIELWAARDEN w{};
        ASSERT_EQ(KRPRF_GetProfWaarden(g.naam, &w, &extra, 1, 0, 1), 0) << g.naam;
        const std::pair<double, double> paren[] = {
            {g.A * 1e2, w.a},     {g.Iy * 1e4, w.Iy},  {g.Iz * 1e4, w.Iz},   {g.Wy * 1e3, w.Wy},
            {g.Wz * 1e3, w.Wz},   {g.Wyp * 1e3, w.Wyp}, {g.ey * 10, w.excy}, {g.ez * 10, w.excz},
            {g.In * 1e4, w.I_n},  {g.Ip * 1e4, w.I_p},  {g.hoek, w.hoek},    {g.It * 1e4, w.It},
        };
        int i = 0;
        for (const auto& [verwacht, werkelijk] : paren) {
            if (!std::isnan(verwacht)) {
                EXPECT_REL(verwacht, werkelijk, g.tol) << g.naam << " value " << i;
            }
            ++i;
        }
    }
    // Channels: the torsion constant with Roark's corner terms; tapered I: warping from Iz.
    STR_PROFIELWAARDEN w{};
    ASSERT_EQ(KRPRF_GetProfWaarden("UNP200", &w, &extra, 1, 0, 1), 0);
    EXPECT_REL(11.9e4, w.It, 0.02);
    ASSERT_EQ(KRPRF_GetProfWaarden("INP200", &w, &extra, 1, 0, 1), 0);
    EXPECT_REL(10.5e9, w.Iwa, 0.02);
}

TEST_F(PrfFamilies, TeesCutFromISectionsHaveHalfTheirArea) {
    struct Paar {
        const char* tee;
        const char* ouder;
        KRPRF_TYPE soort;
    };
    STRUCTPROFIELEXTRA extra = prftest::Extra();
    for (const Paar& p : {Paar{"IPET300", "IPE300", PRF_IPET}, Paar{"HEAT200", "HEA200", PRF_HEAT},
                         Paar{"HEBT300", "HEB300", PRF_HEBT}}) {
        STR_PROFIELWAARDEN t{}, o{};
        ASSERT_EQ(KRPRF_GetProfWaarden(p.tee, &t, &extra, 1, 0, 1), 0) << p.tee;
        ASSERT_EQ(KRPRF_GetProfWaarden(p.ouder, &o, &extra, 1, 0, 1), 0) << p.ouder;
        EXPECT_EQ(t.tstype, p.soort) << p.tee;
        EXPECT_FLOAT_EQ(o.h / 2, t.h) << p.tee;
        EXPECT_FLOAT_EQ(o.b, t.b) << p.tee;
        EXPECT_RELF(o.a / 2, t.a, 1e-4) << p.tee;
        EXPECT_RELF(o.Iz / 2, t.Iz, 1e-4) << p.tee;
        // The centroid lies in the upper half, between the flange and the cut.
        EXPECT_GT(t.excy, t.h / 2) << p.tee;
        EXPECT_LT(t.excy, t.h - t.tf) << p.tee;
        EXPECT_LT(t.Iy, o.Iy / 2) << p.tee;  // each half about its own centroid
    }
}

}  // namespace
