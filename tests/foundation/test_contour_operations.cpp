// Contour operations: area and perimeter, splitting at a level, orientation, the rectangle and
// the contour from a profile-library point list.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "contour.h"
#include "krtest.h"

namespace {

std::vector<Contour> Punten(std::initializer_list<std::pair<double, double>> p) {
    std::vector<Contour> v;
    for (auto [y, z] : p) v.push_back(Contour{y, z, CONTOURLIJN});
    return v;
}

double Oppervlak(const Contour* pts, int n) {
    double area, perimeter, ratio;
    KRUTL_OmtrekOppervlak(pts, n, &area, &perimeter, &ratio);
    return area;
}

void ExpectPoints(const Contour* pts, int n, std::initializer_list<std::pair<double, double>> expected) {
    ASSERT_EQ(n, static_cast<int>(expected.size()));
    int i = 0;
    for (auto [y, z] : expected) {
        EXPECT_NEAR(pts[i].y, y, 1e-9) << "point " << i;
        EXPECT_NEAR(pts[i].z, z, 1e-9) << "point " << i;
        ++i;
    }
}

class ContourOperations : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        live_ = krlib::LiveBlockCount();
    }
    void TearDown() override {
        for (Contour*& p : owned_) KRLIB_Free("Contour", &p, sizeof(Contour), __FILE__, __LINE__);
        EXPECT_EQ(krlib::LiveBlockCount(), live_) << krlib::LeakReport();
        krtest::Test::TearDown();
    }
    int Split(const std::vector<Contour>& c, double level, BOOL close) {
        first_ = other_ = nullptr;
        const int r = KRUTL_SplitContour(c.data(), static_cast<int>(c.size()), level, &first_, &nFirst_, &other_,
                                         &nOther_, close);
        owned_.push_back(first_);
        owned_.push_back(other_);
        return r;
    }
    Contour* Own(Contour* p) {
        owned_.push_back(p);
        return p;
    }

    Contour *first_ = nullptr, *other_ = nullptr;
    int nFirst_ = 0, nOther_ = 0;

private:
    std::vector<Contour*> owned_;
    size_t live_ = 0;
};

const auto kRechthoek = Punten({{-150, 0}, {150, 0}, {150, -500}, {-150, -500}});

TEST_F(ContourOperations, AreaPerimeterAndNotionalSize) {
    auto r = kRechthoek;
    double area, perimeter, ratio;
    KRUTL_OmtrekOppervlak(r.data(), 4, &area, &perimeter, &ratio);
    EXPECT_EQ(area, 150000.0);
    EXPECT_EQ(perimeter, 1600.0);
    EXPECT_EQ(ratio, 187.5);
    r.push_back(r[0]);  // closed explicitly: the same
    KRUTL_OmtrekOppervlak(r.data(), 5, &area, &perimeter, &ratio);
    EXPECT_EQ(area, 150000.0);
    EXPECT_EQ(perimeter, 1600.0);
    r[1].eType = GEEN_CONTOURLIJN;  // the top edge only joins
    KRUTL_OmtrekOppervlak(r.data(), 5, &area, &perimeter, &ratio);
    EXPECT_EQ(area, 150000.0);  // the top edge lies on z = 0
    EXPECT_EQ(perimeter, 1300.0);
    KRUTL_OmtrekOppervlak(r.data(), 0, &area, &perimeter, &ratio);
    EXPECT_EQ(area + perimeter + ratio, 0.0);
}

TEST_F(ContourOperations, SplitARectangle) {
    ASSERT_EQ(Split(kRechthoek, -200, 0), 1);
    ExpectPoints(first_, nFirst_, {{-150, 0}, {150, 0}, {150, -200}, {-150, -200}});
    ExpectPoints(other_, nOther_, {{150, -200}, {150, -500}, {-150, -500}, {-150, -200}});
    ASSERT_EQ(Split(kRechthoek, -200, 1), 1);
    ExpectPoints(first_, nFirst_, {{-150, 0}, {150, 0}, {150, -200}, {-150, -200}, {-150, 0}});
    ExpectPoints(other_, nOther_, {{150, -200}, {150, -500}, {-150, -500}, {-150, -200}, {150, -200}});
}

TEST_F(ContourOperations, SplitAtVerticesOnTheLevel) {
    // The top edge on the level: everything lies below.
    ASSERT_EQ(Split(kRechthoek, 0, 0), 1);
    EXPECT_EQ(nFirst_, 0);
    ExpectPoints(other_, nOther_, {{150, 0}, {150, -500}, {-150, -500}, {-150, 0}});
    // An apex touching the level from below stays whole; its copy in the other output is cleaned away.
    ASSERT_EQ(Split(Punten({{0, -100}, {100, -100}, {50, 0}}), 0, 1), 1);
    ExpectPoints(first_, nFirst_, {{0, -100}, {100, -100}, {50, 0}, {0, -100}});
    EXPECT_EQ(nOther_, 0);
    // A first point below the level: the first output holds the part below.
    ASSERT_EQ(Split(Punten({{150, -500}, {-150, -500}, {-150, 0}, {150, 0}}), -200, 0), 1);
    EXPECT_NEAR(Oppervlak(first_, nFirst_), 90000.0, 1e-6);
    EXPECT_NEAR(Oppervlak(other_, nOther_), 60000.0, 1e-6);
}

TEST_F(ContourOperations, SplitKeepsEveryPointOfAContourThatCrossesOften) {
    // A saw-tooth of five teeth 100 high on a base 100 deep, split at mid-tooth: each output
    // needs more than n + 2 points.
    const int k = 5;
    std::vector<Contour> zaag = Punten({{0, -100}});
    for (int i = 0; i < k; ++i) {
        zaag.push_back(Contour{10.0 * i, 0, CONTOURLIJN});
        zaag.push_back(Contour{10.0 * i + 5, 100, CONTOURLIJN});
    }
    zaag.push_back(Contour{10.0 * k, 0, CONTOURLIJN});
    zaag.push_back(Contour{10.0 * k, -100, CONTOURLIJN});
    const int n = static_cast<int>(zaag.size());
    ASSERT_EQ(Split(zaag, 50, 1), 1);
    EXPECT_GT(nFirst_, n + 2);
    EXPECT_GT(nOther_, n + 2);
    EXPECT_EQ(nOther_, 3 * k + 1);  // two crossings and the apex per tooth, closed
    EXPECT_NEAR(Oppervlak(other_, nOther_), k * 125.0, 1e-9);
    EXPECT_NEAR(Oppervlak(first_, nFirst_), 50 * 100 + k * 500 - k * 125.0, 1e-9);
}

TEST_F(ContourOperations, SplitFailsCleanly) {
    krlib::FailNextAllocations(1);
    EXPECT_EQ(Split(kRechthoek, -200, 1), 0);
    EXPECT_EQ(first_, nullptr);
    EXPECT_EQ(other_, nullptr);
}

TEST_F(ContourOperations, PointArrayHelpers) {
    Contour buf[4];
    int count = 0;
    EXPECT_TRUE(KRUTL_VoegPuntToe(buf, 4, &count, 0, 0, CONTOURLIJN));
    EXPECT_TRUE(KRUTL_VoegPuntToe(buf, 4, &count, 0, 5e-9, CONTOURLIJN));  // the same point
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(KRUTL_VoegPuntToe(buf, 4, &count, 10, 0, CONTOURLIJN));
    EXPECT_TRUE(KRUTL_VoegPuntToe(buf, 4, &count, 10, 10, CONTOURLIJN));
    EXPECT_TRUE(KRUTL_SluitContour(buf, &count, 4, 0.001));
    EXPECT_EQ(count, 4);
    EXPECT_FALSE(KRUTL_VoegPuntToe(buf, 4, &count, 20, 20, CONTOURLIJN));  // full: refused, not lost quietly
    EXPECT_EQ(count, 4);

    auto c = Punten({{0, 0}, {5, 0}, {10, 0}, {10, 0}, {10, -10}, {0, -10}});
    int m = 6;
    EXPECT_TRUE(KRUTL_VerwijderOverbodigePunten(c.data(), &m));
    ExpectPoints(c.data(), m, {{0, 0}, {10, 0}, {10, -10}, {0, -10}});

    const double x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
    double z[3];
    KRUTL_Uitproduct(x, y, z);
    EXPECT_EQ(z[2], 1.0);
    EXPECT_TRUE(KRUTL_NietEvenwijdig(x, y, 0.5));
    EXPECT_FALSE(KRUTL_NietEvenwijdig(x, x, 0.0));
}

TEST_F(ContourOperations, Orientation) {
    const auto tegen = Punten({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});  // counter-clockwise
    auto c = tegen;
    KRUTL_OrienteerContour(c.data(), 5, 2);
    EXPECT_EQ(c[1].y, 10.0);  // mode 2 leaves it
    KRUTL_OrienteerContour(c.data(), 5, 0);
    EXPECT_EQ(c[1].y, 10.0);  // already counter-clockwise
    KRUTL_OrienteerContour(c.data(), 5, 1);
    EXPECT_EQ(Oppervlak(c.data(), 5), 100.0);
    KRUTL_OrienteerContour(c.data(), 5, 0);
    EXPECT_EQ(Oppervlak(c.data(), 5), -100.0);

    auto t = tegen;
    t[0].eType = GEEN_CONTOURLIJN;
    t[2].eType = GEEN_CONTOURLIJN;
    KRUTL_OrienteerContour(t.data(), 5, 1);
    EXPECT_EQ(t[1].y, 0.0);                   // reversed
    EXPECT_EQ(t[0].eType, GEEN_CONTOURLIJN);  // the end positions keep their own types
    EXPECT_EQ(t[4].eType, CONTOURLIJN);
    EXPECT_EQ(t[2].eType, GEEN_CONTOURLIJN);  // an inner point carries its own along

    Contour* r = nullptr;
    int n = 0;
    ASSERT_EQ(KRUTL_ContourRechthoek(100, 400, -50, 200, &r, &n), 1);
    Own(r);
    ASSERT_EQ(n, 5);
    EXPECT_EQ(Oppervlak(r, n), 60000.0);
    EXPECT_EQ(r[0].y, r[4].y);
    EXPECT_EQ(r[0].z, r[4].z);
}

TEST_F(ContourOperations, ContourFromAPointListWithAnOpening) {
    // Outer square counter-clockwise, opening clockwise: both get turned.
    STR_PRF_VPUNT p[8] = {
        {1, 0, 0, 0},     {0, 500, 0, 0},   {0, 500, 500, 0}, {0, 0, 500, 0},
        {2, 100, 100, 0}, {0, 100, 400, 0}, {0, 400, 400, 0}, {0, 400, 100, 0},
    };
    STR_PRF_VPROFIELVORM vorm{8, p, 2};
    Contour* c = nullptr;
    int n = 0;
    ASSERT_EQ(KRUTL_ContourUitPunten(&vorm, &c, &n, 0, 0), 1);
    Own(c);
    ASSERT_EQ(n, 11);  // 4 + closing copy, 4 + closing copy, return to the start
    EXPECT_NEAR(Oppervlak(c, 5), 250000.0, 1e-9);      // outer clockwise and closed
    EXPECT_NEAR(Oppervlak(c + 5, 5), -90000.0, 1e-9);  // opening counter-clockwise and closed
    EXPECT_EQ(c[5].eType, GEEN_CONTOURLIJN);           // the joining edge into the opening
    EXPECT_EQ(c[10].eType, GEEN_CONTOURLIJN);          // and the return to the start
    EXPECT_EQ(c[10].y, c[0].y);
    EXPECT_EQ(c[10].z, c[0].z);
    EXPECT_NEAR(Oppervlak(c, n), 160000.0, 1e-9);
    double top = -1e30;
    for (int i = 0; i < n; ++i) top = std::max(top, c[i].z);
    EXPECT_EQ(top, 0.0);  // mode 0: the top at 0

    Contour* c2 = nullptr;
    ASSERT_EQ(KRUTL_ContourUitPunten(&vorm, &c2, &n, 2, 0.5), 1);
    Own(c2);
    top = -1e30;
    for (int i = 0; i < n; ++i) top = std::max(top, c2[i].z);
    EXPECT_EQ(top, 250.0);

    // A sub-contour count that understates the list cannot make the result overrun.
    vorm.nContouren = 0;
    Contour* c3 = nullptr;
    ASSERT_EQ(KRUTL_ContourUitPunten(&vorm, &c3, &n, 1, 0.5), 1);
    Own(c3);
    EXPECT_EQ(n, 11);

    STR_PRF_VPROFIELVORM kort{2, p, 1};
    Contour* c4 = nullptr;
    EXPECT_EQ(KRUTL_ContourUitPunten(&kort, &c4, &n, 0, 0), 0);
    EXPECT_EQ(c4, nullptr);
}

}  // namespace
