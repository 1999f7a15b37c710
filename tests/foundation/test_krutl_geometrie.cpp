// Plane geometry of KRUTL.
#include <gtest/gtest.h>

#include "krutl.h"

namespace {

KRUTL_HPunt P(double x, double y) { return KRUTL_HPunt{x, y, 1.0}; }

TEST(KrutlSegments, PositionCodes) {
    struct Case {
        KRUTL_HPunt a, b, c, d;
        int code;
        double sx, sy;
    } cases[] = {
        {P(0, 0), P(10, 0), P(5, -5), P(5, 5), 100, 5, 0},     // proper crossing
        {P(0, 0), P(10, 0), P(10, -5), P(10, 5), 120, 10, 0},  // at the end of the first
        {P(0, 0), P(10, 0), P(0, -5), P(0, 5), 110, 0, 0},     // at the start of the first
        {P(0, 0), P(10, 0), P(5, 0), P(5, 5), 101, 5, 0},      // at the start of the second
        {P(0, 0), P(10, 0), P(5, 5), P(5, 0), 102, 5, 0},      // at the end of the second
        {P(0, 0), P(10, 0), P(20, -5), P(20, 5), 6, 20, 0},    // on the second only, beyond p2
        {P(0, 0), P(10, 0), P(-3, -5), P(-3, 5), 5, -3, 0},    // on the second only, beyond p1
        {P(0, 0), P(10, 0), P(5, 2), P(5, 5), 3, 5, 0},        // on the first only, beyond p3
        {P(0, 0), P(10, 0), P(5, 5), P(5, 2), 4, 5, 0},        // on the first only, beyond p4
        {P(0, 0), P(10, 0), P(20, 2), P(20, 5), 2, 20, 0},     // on neither
    };
    for (const Case& c : cases) {
        KRUTL_HPunt s;
        EXPECT_EQ(KRUTL_SnijpuntLijnstukken(&c.a, &c.b, &c.c, &c.d, &s), c.code) << c.c.x << "," << c.c.y;
        EXPECT_NEAR(s.x, c.sx, 1e-12);
        EXPECT_NEAR(s.y, c.sy, 1e-12);
        EXPECT_EQ(s.w, 1.0);
    }
    const KRUTL_HPunt a = P(0, 0), b = P(10, 0), c = P(0, 1), d = P(10, 1);
    KRUTL_HPunt s;
    EXPECT_EQ(KRUTL_SnijpuntLijnstukken(&a, &b, &c, &d, &s), 0);  // parallel
}

TEST(KrutlPointAndLine, DistancesAndFoot) {
    double lr, ev;
    EXPECT_TRUE(CalculateDistanceFromPointToLine(0, 0, 10, 0, 5, -3, &lr, &ev));
    EXPECT_DOUBLE_EQ(lr, 3.0);  // to the right of the direction
    EXPECT_DOUBLE_EQ(ev, 5.0);
    EXPECT_FALSE(CalculateDistanceFromPointToLine(0, 0, 10, 0, 12, 0, &lr, &ev));
    EXPECT_DOUBLE_EQ(ev, 12.0);
    EXPECT_TRUE(CalculateDistanceFromPointToLine(0, 0, 10, 0, 10.0005, 2, &lr, &ev));  // t = 1.00005
    EXPECT_DOUBLE_EQ(lr, -2.0);
    EXPECT_TRUE(KRUTL_LigtOpLijnstuk(-1e-4));
    EXPECT_FALSE(KRUTL_LigtOpLijnstuk(1.0002));
    // A line of no length: the distance from its point, the foot parameter the fall-back.
    EXPECT_DOUBLE_EQ(KRUTL_AfstandPuntTotLijn(1, 1, 1, 1, 4, 5), 5.0);
    EXPECT_EQ(KRUTL_ParameterVoetpunt(1, 1, 1, 1, 4, 5), 1e15);
    EXPECT_DOUBLE_EQ(BepaalLijnLengte3D(1, 2, 3, 3, 5, 9), 7.0);
}

TEST(KrutlLines, IntersectionAndProjection) {
    double xs, ys, t1, t2;
    EXPECT_EQ(GetSnyPunt2lijnen(0, 0, 10, 0, 2, -1, 2, 1, &xs, &ys, &t1, &t2), 1);
    EXPECT_DOUBLE_EQ(xs, 2.0);
    EXPECT_DOUBLE_EQ(ys, 0.0);
    EXPECT_DOUBLE_EQ(t1, 0.2);
    EXPECT_DOUBLE_EQ(t2, 0.5);
    EXPECT_EQ(GetSnyPunt2lijnen(0, 0, 10, 0, 0, 1, 10, 1, &xs, &ys, &t1, &t2), 0);
    EXPECT_EQ(xs, 1e10);
    EXPECT_EQ(ys, 1e10);
    EXPECT_EQ(t1, 1e10);
    EXPECT_EQ(t2, 1e10);

    EXPECT_EQ(ProjecteerPuntOpLijn(3, 7, 0, 0, 10, 10, &xs, &ys), 1);
    EXPECT_DOUBLE_EQ(xs, 5.0);
    EXPECT_DOUBLE_EQ(ys, 5.0);
    xs = ys = -1;
    EXPECT_EQ(ProjecteerPuntOpLijn(3, 7, 0, 0, 1e-6, 0, &xs, &ys), 0);
    EXPECT_EQ(xs, -1.0);
}

TEST(KrutlLines, MembersInLine) {
    EXPECT_TRUE(LiggenLijnenInelkaarsVerlengde(0, 0, 1000, 0, 1000.05, 0, 2000, 0, 0.1, 0.1, 1));
    EXPECT_FALSE(LiggenLijnenInelkaarsVerlengde(0, 0, 1000, 0, 1200, 0, 2000, 0, 0.1, 0.1, 1));
    EXPECT_FALSE(LiggenLijnenInelkaarsVerlengde(0, 0, 1000, 0, 1000, 0.5, 2000, 0.5, 0.1, 0.1, 1));  // offset
    EXPECT_FALSE(LiggenLijnenInelkaarsVerlengde(0, 0, 1000, 0, 1000, 0, 2000, 100, 0.1, 0.1, 1));    // angle
    EXPECT_TRUE(LiggenLijnenInelkaarsVerlengde(0, 0, 0, 1000, 0, 1000, 0, 2000, 0.1, 0.1, 1));       // vertical
}

}  // namespace
