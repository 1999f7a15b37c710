// Non-linear section analysis: moment-curvature diagram and strains of a reinforced rectangle
// with the parabola-rectangle concrete of EN 1992-1-1 3.1.7 and the steel of 3.2.7; and the
// required anchorage length of 8.4.
#include <cmath>
#include <vector>

#include "krbet_test.h"

namespace {

// A rectangle b x h (top at y = 0) of C30/37 with bars of diameter d at the given levels and x.
class Rechthoek {
public:
    Rechthoek(double b, double h, const std::vector<std::pair<double, double>>& staven, double d) {
        drsn_ = static_cast<BETONDRSN*>(KRLIB_calloc("BETONDRSN", 1, sizeof(BETONDRSN), __FILE__, __LINE__));
        opp_ = static_cast<OPPERVLAK*>(KRLIB_calloc("Oppervlak", 1, sizeof(OPPERVLAK), __FILE__, __LINE__));
        punten_ = static_cast<STR_PRF_CONTOURPUNT*>(
            KRLIB_calloc("Contour", 4, sizeof(STR_PRF_CONTOURPUNT), __FILE__, __LINE__));
        n_ = static_cast<int>(staven.size());
        staven_ = static_cast<LANGSWAPENING*>(
            KRLIB_calloc("LangsWapening", n_, sizeof(LANGSWAPENING), __FILE__, __LINE__));
        if (!drsn_ || !opp_ || !punten_ || !staven_ || !KRBET_Init_Drsn(drsn_, 0, 28)) return;
        const double p[4][2] = {{-b / 2, 0}, {b / 2, 0}, {b / 2, -h}, {-b / 2, -h}};
        for (int i = 0; i < 4; ++i) punten_[i] = STR_PRF_CONTOURPUNT{p[i][0], p[i][1], 0};
        if (!EN2_P11_3_1_Create_Beton(30, 0, 0.0, 3, 0, 0, 1, 0, 0.0, 0.0, 0.0, 2.7, 2, &beton_)) return;
        if (!EN2_P11_3_2_Create_BetonStaal(435, 2, 0, 0, 0.045, &staal_)) return;
        opp_->Materiaal = beton_;
        opp_->nContour = 4;
        opp_->Contour = punten_;
        KRBET_Set_Drsn_Oppervlak(drsn_, 0, 1, opp_);
        for (int i = 0; i < n_; ++i)
            KRBET_SetLangsWapItem(&staven_[i], staven[i].first, staven[i].second, d, 0, 2, staal_, 1.0, 1.0, 0, 0, 0,
                                  0, 0.0, 0.0, 0);
        KRBET_Set_Drsn_LangsWapening(drsn_, n_, staven_, nullptr);
        ok_ = KRBET_Bepaal_Drsn_Grootheden(drsn_, 0, 2, 0, 0) == 1;
    }
    ~Rechthoek() {
        KRBET_Delete_Drsn_Ber(drsn_);
        EN2_P11_3_1_Delete_Beton(&beton_);
        EN2_P11_3_2_Delete_BetonStaal(&staal_);
        KRLIB_Free("LangsWapening", &staven_, sizeof(LANGSWAPENING), __FILE__, __LINE__);
        KRLIB_Free("Contour", &punten_, sizeof(STR_PRF_CONTOURPUNT), __FILE__, __LINE__);
        KRLIB_Free("Oppervlak", &opp_, sizeof(OPPERVLAK), __FILE__, __LINE__);
        KRLIB_Free("BETONDRSN", &drsn_, sizeof(BETONDRSN), __FILE__, __LINE__);
    }
    Rechthoek(const Rechthoek&) = delete;
    Rechthoek& operator=(const Rechthoek&) = delete;

    bool ok() const { return ok_; }
    BETONDRSN* drsn() const { return drsn_; }
    const KRBET_MATERIAAL* beton() const { return beton_; }
    int n() const { return n_; }

private:
    BETONDRSN* drsn_ = nullptr;
    OPPERVLAK* opp_ = nullptr;
    STR_PRF_CONTOURPUNT* punten_ = nullptr;
    LANGSWAPENING* staven_ = nullptr;
    KRBET_HMATERIAAL beton_{};
    KRBET_HMATERIAAL staal_{};
    int n_ = 0;
    bool ok_ = false;
};

class MnkDiagram : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        KRLIB_SetNormBeton(2);
    }
};

const double kAs20 = 3.14159265358979 * 100;  // one bar of 20

// 300 x 500, three bars of 20 at d = 450, N = 0, C30/37 (fcd = 30 / 1.5 = 20 with alpha_cc 1),
// fyd 435: the bars yield, the parabola-rectangle block has alpha = 17/21 and beta = 99/238
// (EN 1992-1-1 3.1.7): As = 942.478, Fs = 409,977.8 N, x = Fs / (17/21 x 300 x 20) = 84.407,
// eps_s = 0.0035 (450 - 84.407) / 84.407 = 0.01516 < 0.045 (the concrete governs),
// Mu = Fs (450 - 99/238 x 84.407) = 170.095e6 Nmm, with the bars (below) in tension: the first
// point of the diagram (negative curvature, the upper side compressed).
TEST_F(MnkDiagram, RectangleUltimateMomentByHand) {
    Rechthoek r(300, 500, {{-60, -450}, {0, -450}, {60, -450}}, 20);
    ASSERT_TRUE(r.ok());
    const double fcd = r.beton()->fcd;
    EXPECT_NEAR(fcd, 20.0, 1e-9);
    KRBET_MNK_DIAGRAM d{};
    ASSERT_EQ(KRBET_Bepaal_MnkDiagram(r.drsn(), 0.0, 0, 0, 5, 1, &d, 0), 1);
    ASSERT_EQ(d.nPunt, 11);
    const KRBET_MNK_PUNT& u = d.Punt[0];
    EXPECT_NEAR(u.M, -170.095e6, 0.002 * 170.095e6);
    EXPECT_NEAR(u.x, 84.407, 0.5);
    EXPECT_LT(u.kappa, 0.0);
    // Zero curvature carries no moment at N = 0; the moment grows along the diagram.
    EXPECT_NEAR(d.Punt[5].M, 0.0, 1.0);
    for (int i = 1; i < d.nPunt; ++i) EXPECT_GT(d.Punt[i].M, d.Punt[i - 1].M) << i;
}

// Symmetric reinforcement (two bars of 20 at 50 from either face of 300 x 500): the two
// resistances are equal and opposite.
TEST_F(MnkDiagram, SymmetricSectionHasOppositeResistances) {
    Rechthoek r(300, 500, {{-100, -50}, {100, -50}, {-100, -450}, {100, -450}}, 20);
    ASSERT_TRUE(r.ok());
    for (double N : {0.0, -400e3, 100e3}) {
        KRBET_MNK_DIAGRAM d{};
        ASSERT_EQ(KRBET_Bepaal_MnkDiagram(r.drsn(), N, 0, 0, 5, 1, &d, 0), 1) << N;
        const double Ma = d.Punt[d.nPunt - 1].M, Mb = d.Punt[0].M;
        EXPECT_GT(Ma, 0.0);
        EXPECT_NEAR(Mb, -Ma, 1e-3 * Ma) << N;
    }
}

// The strains under N and M carry exactly N and M: the concrete integrated independently here in
// 20,000 layers with sigma = -fcd (1 - (1 - e/0.002)^2) up to e = 0.002 and -fcd beyond, the bars
// with min(200,000 eps, 435).
TEST_F(MnkDiagram, StrainsAreInEquilibrium) {
    Rechthoek r(300, 500, {{-60, -450}, {0, -450}, {60, -450}}, 20);
    ASSERT_TRUE(r.ok());
    const double N = -300e3, M = -120e6;
    KRBET_REK_RESULTAAT res{};
    int32_t code = -1;
    std::vector<KRBET_STAAF_RESULTAAT> st(r.n());
    ASSERT_EQ(KRBET_Bepaal_Optredende_Rekken(r.drsn(), N, M, 0, &res, &code, 0, st.data()), 1);
    ASSERT_EQ(code, 0);
    const double yc = -250;
    auto eps = [&](double y) { return res.eps0 + res.kappa * (y - yc); };
    double Nc = 0, Mc = 0;
    const int lagen = 20000;
    for (int i = 0; i < lagen; ++i) {
        const double y = -500 + (i + 0.5) * 500.0 / lagen;
        const double e = -eps(y);
        double s = 0;
        if (e > 0) s = e < 0.002 ? -20 * (1 - (1 - e / 0.002) * (1 - e / 0.002)) : -20;
        const double F = s * 300 * 500.0 / lagen;
        Nc += F;
        Mc += F * (y - yc);
    }
    for (const KRBET_STAAF_RESULTAAT& s : st) {
        ASSERT_EQ(s.bActief, 1);
        const double sigma = std::clamp(200000 * eps(s.y), -435.0, 435.0);
        EXPECT_NEAR(s.sigma, sigma, 1e-6);
        Nc += sigma * kAs20;
        Mc += sigma * kAs20 * (s.y - yc);
    }
    EXPECT_NEAR(Nc, N, 0.002 * std::fabs(N));
    EXPECT_NEAR(Mc, M, 0.002 * std::fabs(M));
    // The compressed edge is the upper one; the zone depth follows from the plane.
    EXPECT_NEAR(res.x, -res.eps_boven / (res.eps_onder - res.eps_boven) * 500, 1e-6);
}

// Beyond the resistance: code 1009; beyond the tensile capacity of the bars (3 x 314.16 x 435 =
// 409,978 N): code 1008.
TEST_F(MnkDiagram, NoEquilibriumCodes) {
    Rechthoek r(300, 500, {{-60, -450}, {0, -450}, {60, -450}}, 20);
    ASSERT_TRUE(r.ok());
    KRBET_REK_RESULTAAT res{};
    int32_t code = 0;
    ASSERT_EQ(KRBET_Bepaal_Optredende_Rekken(r.drsn(), 0, -180e6, 0, &res, &code, 0, nullptr), 1);
    EXPECT_EQ(code, 1009);
    ASSERT_EQ(KRBET_Bepaal_Optredende_Rekken(r.drsn(), 420e3, 0, 0, &res, &code, 0, nullptr), 1);
    EXPECT_EQ(code, 1008);
    KRBET_MNK_DIAGRAM d{};
    EXPECT_EQ(KRBET_Bepaal_MnkDiagram(r.drsn(), 420e3, 0, 0, 5, 1, &d, 0), 0);
}

// A diagram of branches: the first n_Tak - 1 branches count; 0 outside them.
TEST_F(MnkDiagram, DiagramOfBranches) {
    STR_SIGMAEPSDIAGRAM d{};
    ASSERT_EQ(KRBET_AddPoint2SE(&d, "a", 0, 0, 0, 999), 1);
    ASSERT_EQ(KRBET_AddPoint2SE(&d, "b", 0.002, 400, 1007, 5), 1);
    ASSERT_EQ(KRBET_AddPoint2SE(&d, "c", 0.05, 400, 1008, 0), 1);
    EXPECT_EQ(KRBET_AddPoint2SE(&d, "d", 0.06, 400, 0, 0), 1);
    EXPECT_EQ(KRBET_AddPoint2SE(&d, "e", 0.07, 400, 0, 0), 1);
    EXPECT_EQ(KRBET_AddPoint2SE(&d, "f", 0.08, 400, 0, 0), 0);  // at most five points
    STR_SIGMAEPSTAK tak[3] = {};
    tak[0] = {"", 0, 0, 0.0, 0.002, 0.0, 200000.0, 0.0, 0};
    tak[1] = {"", 0, 0, 0.002, 0.05, 0.0, 0.0, 400.0, 0};
    tak[2] = {"", 0, 0, 0.05, 0.05, 0.0, 0.0, 400.0, 0};
    d.n_Tak = 3;
    d.Tak = tak;
    EXPECT_NEAR(KRBET_Diagram_Spanning(&d, 0.001), 200.0, 1e-9);
    EXPECT_NEAR(KRBET_Diagram_Spanning(&d, 0.03), 400.0, 1e-9);
    EXPECT_EQ(KRBET_Diagram_Spanning(&d, 0.06), 0.0);
    EXPECT_EQ(KRBET_Diagram_Spanning(&d, -0.001), 0.0);
}

// 8.4: a bar of 16 in C30/37 with good bond, sigma_sd 435, straight, cover 50, side cover 60,
// spacing 200: fctd = 0.7 x 0.3 x 30^(2/3) / 1.5 = 1.3517, fbd = 2.25 fctd = 3.0413 (8.2),
// lb,rqd = 16/4 x 435 / 3.0413 = 572.1 (8.3); alpha2 = 1 - 0.15 (50 - 16)/16 = 0.681 -> 0.7, the
// others 1; lbd = 0.7 x 572.1 = 400.5 > lb,min = max(171.6, 160, 100) (8.4), (8.6). A bend in
// tension with side cover 60 > 3 x 16 = 48: alpha1 0.7, alpha2 = 1 - 0.15 (60 - 48)/16 = 0.8875,
// lbd = 0.7 x 0.8875 x 572.1 = 355.4. With the anchor bond factor 2 the bond halves: lb,rqd 1144.2.
TEST_F(MnkDiagram, AnchorageLengthsByHand) {
    const double fctd = 0.7 * 0.3 * std::pow(30.0, 2.0 / 3.0) / 1.5;
    EN2_VERANKERING_COEF c{};
    const double lbd = EN2_P11_8_4_2_lb(fctd, 4, 1, 16, 0, 0, 50, 60, 200, 435, 1, 0, 0, 0, 0, 0, 0, 1.0, &c);
    EXPECT_NEAR(c.fbd, 3.0413, 1e-3);
    EXPECT_NEAR(c.lb_rqd, 572.1, 0.2);
    EXPECT_NEAR(c.alpha1, 1.0, 1e-12);
    EXPECT_NEAR(c.alpha2, 0.7, 1e-12);
    EXPECT_NEAR(lbd, 400.5, 0.2);
    EXPECT_NEAR(c.lb_min, 171.6, 0.1);
    const double bocht = EN2_P11_8_4_2_lb(fctd, 4, 2, 16, 0, 0, 50, 60, 200, 435, 1, 0, 0, 0, 0, 0, 0, 1.0, &c);
    EXPECT_NEAR(c.alpha1, 0.7, 1e-12);
    EXPECT_NEAR(c.alpha2, 0.8875, 1e-9);
    EXPECT_NEAR(bocht, 355.4, 0.2);
    EN2_P11_8_4_2_lb(fctd, 4, 1, 16, 0, 0, 50, 60, 200, 435, 1, 0, 0, 0, 0, 0, 0, 2.0, &c);
    EXPECT_NEAR(c.lb_rqd, 1144.2, 0.4);
    // Compression: every alpha 1, lb,min of (8.7) 0.6 lb,rqd.
    const double druk = EN2_P11_8_4_2_lb(fctd, 4, 1, 16, 0, 0, 50, 60, 200, 435, 0, 0, 0, 0, 0, 0, 0, 1.0, &c);
    EXPECT_NEAR(druk, 572.1, 0.2);
    EXPECT_EQ(EN2_P11_8_4_2_lb(0, 4, 1, 16, 0, 0, 50, 60, 200, 435, 1, 0, 0, 0, 0, 0, 0, 1.0, &c), 0.0);
}

}  // namespace
