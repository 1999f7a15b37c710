// Section properties of weighted polygonal surfaces.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "contour.h"
#include "krtest.h"

namespace {

struct Props {
    double Atot, yz, zz, Iy, Iz, Cyz, alp, Imax, Imin, bwy, Ayb, Ayo, Sy, bwz, Azb, Azo, Sz, yh, zh, Wyp, Wzp;
};

class SectionProperties : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        live_ = krlib::LiveBlockCount();
    }
    void TearDown() override {
        for (Opperv& s : surfaces_) KRUTL_FreeOppervContouren(&s, 1, __FILE__, __LINE__);
        EXPECT_EQ(krlib::LiveBlockCount(), live_) << krlib::LeakReport();
        krtest::Test::TearDown();
    }
    // Adds a surface of a standard shape.
    Opperv& Add(short shape, double a, double b, double c = 0, double d = 0, double e = 0, double f = 0,
                double dy = 0, double dz = 0, double angle = 0, int direction = 0, double n = 1, double nTD = 1) {
        Contour* pts = nullptr;
        int np = 0;
        EXPECT_EQ(KRUTL_CreateContour(shape, a, b, c, d, e, f, dy, dz, angle, nullptr, nullptr, &pts, &np), 1);
        Opperv s{};
        KRUTL_InitContourDoorsnede(&s, pts, np, direction, n, nTD, -1, "test");
        surfaces_.push_back(s);
        return surfaces_.back();
    }
    int Compute(int mode) {
        p_ = Props{};
        return Contour_SectionProperties(surfaces_.data(), static_cast<int>(surfaces_.size()), mode, &p_.Atot, &p_.yz,
                                         &p_.zz, &p_.Iy, &p_.Iz, &p_.Cyz, &p_.alp, &p_.Imax, &p_.Imin, &p_.bwy,
                                         &p_.Ayb, &p_.Ayo, &p_.Sy, &p_.bwz, &p_.Azb, &p_.Azo, &p_.Sz, &p_.yh, &p_.zh,
                                         &p_.Wyp, &p_.Wzp);
    }

    std::vector<Opperv> surfaces_;
    Props p_{};

private:
    size_t live_ = 0;
};

void ExpectRel(double actual, double expected, double rel, const char* what) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * rel + 1e-9) << what;
}

TEST_F(SectionProperties, Rectangle) {
    Add(0, 500, 300);
    ASSERT_EQ(Compute(3), CONTOUR_SP_OK);
    const struct {
        const char* name;
        double actual, expected;
    } rows[] = {
        {"Atot", p_.Atot, 150000}, {"yz", p_.yz, 0},       {"zz", p_.zz, -250},     {"Iy", p_.Iy, 3.125e9},
        {"Iz", p_.Iz, 1.125e9},    {"Cyz", p_.Cyz, 0},     {"alp", p_.alp, 0},      {"Imax", p_.Imax, 3.125e9},
        {"Imin", p_.Imin, 1.125e9}, {"bwy", p_.bwy, 300},  {"Ayb", p_.Ayb, 75000},  {"Ayo", p_.Ayo, 75000},
        {"Sy", p_.Sy, 9.375e6},    {"bwz", p_.bwz, 500},   {"Azb", p_.Azb, 75000},  {"Azo", p_.Azo, 75000},
        {"Sz", p_.Sz, 5.625e6},    {"zh", p_.zh, -250},    {"yh", p_.yh, 0},        {"Wyp", p_.Wyp, 1.875e7},
        {"Wzp", p_.Wzp, 1.125e7},
    };
    for (const auto& r : rows) ExpectRel(r.actual, r.expected, 1e-12, r.name);
    // The surface's own values about the axes through the origin.
    EXPECT_DOUBLE_EQ(surfaces_[0].A, 150000);
    EXPECT_DOUBLE_EQ(surfaces_[0].Iy, 1.25e10);
    EXPECT_DOUBLE_EQ(surfaces_[0].Iz, 1.125e9);
}

TEST_F(SectionProperties, TSection) {
    Add(5, 600, 1000, 450, 400, 450, 400);  // flange 1000 x 150, web 200 wide
    ASSERT_EQ(Compute(3), CONTOUR_SP_OK);
    ExpectRel(p_.Atot, 240000, 1e-12, "Atot");
    ExpectRel(p_.zz, -187.5, 1e-12, "zz");
    ExpectRel(p_.Iy, 6.8625e9, 1e-12, "Iy");
    ExpectRel(p_.Iz, 1.28e10, 1e-12, "Iz");
    ExpectRel(p_.alp, 90, 1e-12, "alp");
    ExpectRel(p_.Imax, p_.Iz, 1e-12, "Imax");
    ExpectRel(p_.bwy, 200, 1e-12, "bwy");
    ExpectRel(p_.Ayb, 157500, 1e-12, "Ayb");
    ExpectRel(p_.Ayo, 82500, 1e-12, "Ayo");
    EXPECT_NEAR(p_.zh, -120, 0.001);
    ExpectRel(p_.Wyp, 3.06e7, 1e-6, "Wyp");
    ExpectRel(p_.Wzp, 4.2e7, 1e-6, "Wzp");
}

TEST_F(SectionProperties, LSectionPrincipalAxes) {
    Add(1, 400, 300, 300, 200);
    ASSERT_EQ(Compute(3), CONTOUR_SP_OK);
    ExpectRel(p_.Atot, 60000, 1e-12, "Atot");
    ExpectRel(p_.yz, -50, 1e-12, "yz");
    ExpectRel(p_.zz, -250, 1e-12, "zz");
    ExpectRel(p_.Cyz, -3e8, 1e-12, "Cyz");
    EXPECT_NEAR(p_.alp, 26.5651, 1e-4);
    ExpectRel(p_.Imax, 1e9, 1e-12, "Imax");
    ExpectRel(p_.Imin, 2.5e8, 1e-12, "Imin");
    EXPECT_NEAR(p_.zh, -300, 0.01);
    EXPECT_NEAR(p_.yh, -75, 0.01);
}

TEST_F(SectionProperties, RotationAndShiftKeepAreaAndPrincipalMoments) {
    Add(1, 400, 300, 300, 200);
    ASSERT_EQ(Compute(1), CONTOUR_SP_OK);
    const Props ref = p_;
    KRUTL_FreeOppervContouren(surfaces_.data(), 1, __FILE__, __LINE__);
    surfaces_.clear();
    Add(1, 400, 300, 300, 200, 0, 0, 123, -456, 30);
    ASSERT_EQ(Compute(1), CONTOUR_SP_OK);
    ExpectRel(p_.Atot, ref.Atot, 1e-12, "Atot");
    ExpectRel(p_.Imax, ref.Imax, 1e-9, "Imax");
    ExpectRel(p_.Imin, ref.Imin, 1e-9, "Imin");
    ExpectRel(p_.Iy + p_.Iz, ref.Iy + ref.Iz, 1e-9, "polar moment");
    EXPECT_NEAR(p_.alp, ref.alp + 30, 1e-6);
    const double t = 30 * krutl::kPi / 180;  // the centroid turned and shifted with the section
    EXPECT_NEAR(p_.yz, ref.yz * std::cos(t) - ref.zz * std::sin(t) + 123, 1e-9);
    EXPECT_NEAR(p_.zz, ref.zz * std::cos(t) + ref.yz * std::sin(t) - 456, 1e-9);
}

TEST_F(SectionProperties, OpeningsSubtractHoweverTheyAreGiven) {
    // Outer 400 x 400 with a 200 x 200 opening in the middle, the opening given reversed, with a
    // negative weight, or as a counter-clockwise contour.
    const double Iexpected = (400.0 * std::pow(400, 3) - 200.0 * std::pow(200, 3)) / 12;
    for (int variant = 0; variant < 3; ++variant) {
        for (Opperv& s : surfaces_) KRUTL_FreeOppervContouren(&s, 1, __FILE__, __LINE__);
        surfaces_.clear();
        Add(0, 400, 400);
        Opperv& gat = Add(0, 200, 200, 0, 0, 0, 0, 0, -100, 0, variant == 0 ? 1 : 0, variant == 1 ? -1 : 1);
        if (variant == 2) KRUTL_KeerVolgordeOm(gat.Contour, gat.n_Contour);
        ASSERT_EQ(Compute(2), CONTOUR_SP_OK) << "variant " << variant;
        ExpectRel(p_.Atot, 120000, 1e-12, "Atot");
        ExpectRel(p_.zz, -200, 1e-12, "zz");
        ExpectRel(p_.Iy, Iexpected, 1e-12, "Iy");
        ExpectRel(p_.Iz, Iexpected, 1e-12, "Iz");
        ExpectRel(surfaces_[1].A, -40000, 1e-12, "A of the opening");
    }
}

TEST_F(SectionProperties, WeightsOfAreaAndOfCutOffAreasAreSeparate) {
    Add(0, 500, 300, 0, 0, 0, 0, 0, 0, 0, 0, 2.0, 0.5);
    ASSERT_EQ(Compute(2), CONTOUR_SP_OK);
    ExpectRel(p_.Atot, 300000, 1e-12, "Atot");
    ExpectRel(p_.zz, -250, 1e-12, "zz");
    ExpectRel(p_.Iy, 6.25e9, 1e-12, "Iy");
    ExpectRel(p_.Ayb, 37500, 1e-12, "Ayb");
    ExpectRel(p_.Sy, 1.875e7, 1e-12, "Sy");
}

TEST_F(SectionProperties, ModesLimitTheOutputs) {
    Add(0, 500, 300);
    ASSERT_EQ(Compute(2), CONTOUR_SP_OK);
    EXPECT_DOUBLE_EQ(p_.bwz, 500);
    EXPECT_EQ(p_.yh + p_.zh + p_.Wyp + p_.Wzp, 0.0);
    ASSERT_EQ(Compute(1), CONTOUR_SP_OK);
    EXPECT_DOUBLE_EQ(p_.Imin, 1.125e9);
    EXPECT_EQ(p_.bwy + p_.Ayb + p_.Ayo + p_.Sy + p_.bwz + p_.Azb + p_.Azo + p_.Sz, 0.0);
    ASSERT_EQ(Compute(0), CONTOUR_SP_OK);  // searched, not written
    EXPECT_DOUBLE_EQ(p_.Sz, 5.625e6);
    EXPECT_EQ(p_.yh + p_.zh + p_.Wyp + p_.Wzp, 0.0);
}

TEST_F(SectionProperties, Refusals) {
    Add(0, 500, 300);
    Add(0, 500, 300, 0, 0, 0, 0, 0, 0, 0, 1);  // the same rectangle reversed: nothing left
    EXPECT_EQ(Compute(3), CONTOUR_SP_GEEN_OPPERVLAK);
    EXPECT_EQ(p_.Atot, 0.0);
    surfaces_[1].direction = 0;
    surfaces_[1].n = -1;
    EXPECT_EQ(Compute(3), CONTOUR_SP_GEEN_OPPERVLAK);
    surfaces_[1].n_Contour = 2;
    EXPECT_EQ(Compute(3), CONTOUR_SP_TE_WEINIG_PUNTEN);
    EXPECT_EQ(p_.Atot, 0.0);
    EXPECT_DOUBLE_EQ(surfaces_[0].A, 150000);  // the surface before it holds its values
    surfaces_[1].n_Contour = 4;
    EXPECT_EQ(Contour_SectionProperties(surfaces_.data(), 0, 3, &p_.Atot, &p_.yz, &p_.zz, &p_.Iy, &p_.Iz, &p_.Cyz,
                                        &p_.alp, &p_.Imax, &p_.Imin, &p_.bwy, &p_.Ayb, &p_.Ayo, &p_.Sy, &p_.bwz,
                                        &p_.Azb, &p_.Azo, &p_.Sz, &p_.yh, &p_.zh, &p_.Wyp, &p_.Wzp),
              CONTOUR_SP_GEEN_OPPERVLAK);
}

TEST_F(SectionProperties, CircleWidthCountsAVertexOnTheLineOnce) {
    Add(26, 100, 0);  // points at both sides lie on the centroidal lines
    ASSERT_EQ(Compute(3), CONTOUR_SP_OK);
    EXPECT_NEAR(p_.bwy, 100, 1e-9);
    EXPECT_NEAR(p_.bwz, 100, 1e-9);
    EXPECT_NEAR(p_.zh, 0, 1e-9);
    EXPECT_NEAR(p_.Wyp, p_.Wzp, 1e-6 * p_.Wyp);
    EXPECT_NEAR(p_.Wyp, 100.0 * 100 * 100 / 6, 0.02 * p_.Wyp);
}

TEST_F(SectionProperties, AHalvingLineSearchThatGivesUpIsReported) {
    // A flange 1,000,000 wide and 10 thick on a web 10 wide and 700,000 deep: the halving line
    // lies in the flange, far more than a thousand steps of 50 from the centroid.
    Add(5, 700010, 1000000, 700000, 499995, 700000, 499995);
    EXPECT_EQ(Compute(3), CONTOUR_SP_HALVERING_MISLUKT);
    EXPECT_EQ(p_.zh, 0.0);
    EXPECT_EQ(p_.Wyp, 0.0);
    ExpectRel(p_.Atot, 1e7 + 7e6, 1e-12, "Atot");  // the other outputs still hold
    EXPECT_GT(p_.Wzp, 0.0);                          // the vertical search succeeded
    EXPECT_NEAR(p_.yh, 0.0, 1e-6);
}

}  // namespace
