// Non-linear section analysis: moment-curvature diagram and strains of a reinforced rectangle
// with the parabola-rectangle concrete of EN 1992-1-1 3.1.7 and the steel of 3.2.7; and the
// required anchorage length of 8.4.
#include <cmath>
#include <vector>

#include "bet_snede.h"
#include "krbet_test.h"

namespace {

// A rectangle b x h (top at y = 0) of C30/37 with bars of diameter d at the given levels and x;
// or, with vorm, the quadrilateral of those four corners (y, z) instead.
class Rechthoek {
public:
    Rechthoek(double b, double h, const std::vector<std::pair<double, double>>& staven, double d,
              const double (*vorm)[2] = nullptr) {
        drsn_ = static_cast<BETONDRSN*>(KRLIB_calloc("BETONDRSN", 1, sizeof(BETONDRSN), __FILE__, __LINE__));
        opp_ = static_cast<OPPERVLAK*>(KRLIB_calloc("Oppervlak", 1, sizeof(OPPERVLAK), __FILE__, __LINE__));
        punten_ = static_cast<STR_PRF_CONTOURPUNT*>(
            KRLIB_calloc("Contour", 4, sizeof(STR_PRF_CONTOURPUNT), __FILE__, __LINE__));
        n_ = static_cast<int>(staven.size());
        staven_ = static_cast<LANGSWAPENING*>(
            KRLIB_calloc("LangsWapening", n_, sizeof(LANGSWAPENING), __FILE__, __LINE__));
        if (!drsn_ || !opp_ || !punten_ || !staven_ || !KRBET_Init_Drsn(drsn_, 0, 28)) return;
        const double p[4][2] = {{-b / 2, 0}, {b / 2, 0}, {b / 2, -h}, {-b / 2, -h}};
        for (int i = 0; i < 4; ++i)
            punten_[i] = vorm ? STR_PRF_CONTOURPUNT{vorm[i][0], vorm[i][1], 0} : STR_PRF_CONTOURPUNT{p[i][0], p[i][1], 0};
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
    EXPECT_NEAR(c.cd, 50.0, 1e-12);  // Figure 8.3, straight: min(a/2 = 100, c1 = 60, c = 50)
    EXPECT_NEAR(lbd, 400.5, 0.2);
    EXPECT_NEAR(c.lb_min, 171.6, 0.1);
    const double bocht = EN2_P11_8_4_2_lb(fctd, 4, 2, 16, 0, 0, 50, 60, 200, 435, 1, 0, 0, 0, 0, 0, 0, 1.0, &c);
    EXPECT_NEAR(c.alpha1, 0.7, 1e-12);
    EXPECT_NEAR(c.alpha2, 0.8875, 1e-9);
    EXPECT_NEAR(c.cd, 60.0, 1e-12);  // a bend: min(a/2, c1)
    EXPECT_NEAR(bocht, 355.4, 0.2);
    // Cover 35, clear spacing 60: the bend takes cd = min(30, 35) = 30, alpha2 = 1 - 0.15 (30 - 48)/16
    // above 1, so 1.0; the straight bar min(30, 35, 35) = 30, alpha2 = 1 - 0.15 x 14/16 = 0.86875.
    EN2_P11_8_4_2_lb(fctd, 4, 2, 16, 0, 0, 35, 35, 60, 435, 1, 0, 0, 0, 0, 0, 0, 1.0, &c);
    EXPECT_NEAR(c.cd, 30.0, 1e-12);
    EXPECT_NEAR(c.alpha2, 1.0, 1e-12);
    EN2_P11_8_4_2_lb(fctd, 4, 1, 16, 0, 0, 35, 35, 60, 435, 1, 0, 0, 0, 0, 0, 0, 1.0, &c);
    EXPECT_NEAR(c.cd, 30.0, 1e-12);
    EXPECT_NEAR(c.alpha2, 0.86875, 1e-9);
    EN2_P11_8_4_2_lb(fctd, 4, 1, 16, 0, 0, 50, 60, 200, 435, 1, 0, 0, 0, 0, 0, 0, 2.0, &c);
    EXPECT_NEAR(c.lb_rqd, 1144.2, 0.4);
    // Compression: every alpha 1, lb,min of (8.7) 0.6 lb,rqd.
    const double druk = EN2_P11_8_4_2_lb(fctd, 4, 1, 16, 0, 0, 50, 60, 200, 435, 0, 0, 0, 0, 0, 0, 0, 1.0, &c);
    EXPECT_NEAR(druk, 572.1, 0.2);
    EXPECT_EQ(EN2_P11_8_4_2_lb(0, 4, 1, 16, 0, 0, 50, 60, 200, 435, 1, 0, 0, 0, 0, 0, 0, 1.0, &c), 0.0);
}

// The concrete's share of N, dN/deps0 and M (about the centroid) of a strain plane is the sum
// over the 400 strips of the section, summed in closed form per branch of the stress law. By
// hand for 300 x 500 (A = 375 mm2 a strip, centroids at the strip middles, t_i = (i + 1/2)/400
// from the bottom, yc = -250), fcd = 20, eps_c2 = 0.002, with the midpoint sums
// sum(m) = n^2/2, sum(m^2) = n^3/3 - n/12, sum(m^3) = n^4/4 - n^2/8 over m = j + 1/2, j < n:
// - wholly in tension (eps 0.001): nothing;
// - wholly on the plateau (eps -0.003): N = -fcd b h = -3e6, no tangent;
// - wholly in the parabola at eps -0.001 (t = 1/2): sigma = -0.75 fcd, N = -2.25e6,
//   dN = 2 fcd (1 - t)/eps_c2 b h = 1.5e9;
// - 0 at the bottom to -eps_c2 at the top (eps0 -0.001, kappa -4e-6): N = -fcd b h (2/3 + 1/(12
//   n^2)), dN = 1.5e9, M = -fcd b h^2 (1 - 1/n^2)/12 (the exact integrals -2e6 and -125e6 differ
//   by 1.56 N and 781 Nmm: the strips are what is summed);
// - +-0.0035 at the bottom and top (eps0 0, kappa -1.4e-5): the upper 200 strips compressed,
//   s = e/eps_c2 = 0.00875 m; the parabola for s < 1, j <= 113 (114 strips), the plateau for the
//   86 above: N = -fcd A (sum(2s - s^2) + 86), dN = 2 fcd A/eps_c2 sum(1 - s), u = 1.25 m,
//   M = -fcd A (1.25 sum(0.0175 m^2 - 0.00875^2 m^3) + 1.25 sum over j = 114..199 of m).
TEST_F(MnkDiagram, StripSumsByHand) {
    Rechthoek r(300, 500, {{0, -450}}, 20);
    ASSERT_TRUE(r.ok());
    const krbet::Doorsnede s(r.drsn(), false);
    ASSERT_TRUE(s.Geldig());
    ASSERT_NEAR(r.beton()->fcd, 20.0, 1e-12);
    ASSERT_NEAR(r.beton()->eps_c, 0.002, 1e-15);
    const double n = 400, A = 375, fcd = 20, bh = 150000;
    auto Sm1 = [](double k) { return k * k / 2; };
    auto Sm2 = [](double k) { return k * k * k / 3 - k / 12; };
    auto Sm3 = [](double k) { return k * k * k * k / 4 - k * k / 8; };
    const double c = 0.00875;
    const double parabool = 2 * c * Sm1(114) - c * c * Sm2(114);
    const double M5 = -fcd * A * (1.25 * (2 * c * Sm2(114) - c * c * Sm3(114)) + 1.25 * (Sm1(200) - Sm1(114)));
    struct Geval {
        const char* naam;
        double eps0, kappa, N, dN, M;
    } gevallen[] = {
        {"trek", 0.001, 0, 0, 0, 0},
        {"plateau", -0.003, 0, -fcd * bh, 0, 0},
        {"parabool", -0.001, 0, -0.75 * fcd * bh, 1.5e9, 0},
        {"parabool over de hoogte", -0.001, -4e-6, -fcd * bh * (2.0 / 3 + 1 / (12 * n * n)), 1.5e9,
         -fcd * bh * 500 * (1 - 1 / (n * n)) / 12},
        {"druk- en trekzone", 0, -1.4e-5, -fcd * A * (parabool + 86), 2 * fcd * A / 0.002 * (114 - c * Sm1(114)), M5},
    };
    for (const Geval& g : gevallen) {
        double N, M, dN;
        s.Krachten(g.eps0, g.kappa, N, M);
        EXPECT_NEAR(N, g.N, 1e-4) << g.naam;
        EXPECT_NEAR(M, g.M, 1e-2) << g.naam;
        EXPECT_NEAR(s.Normaalkracht(g.eps0, g.kappa, dN), g.N, 1e-4) << g.naam;
        EXPECT_NEAR(dN, g.dN, 1e-3) << g.naam;
    }
    // The block of 3.1.7 beside it: alpha x fcd b x = 17/21 x 20 x 300 x 250 = 1,214,285.7.
    EXPECT_NEAR(gevallen[4].N, -1214285.7, 10.0);
}

// The linear service analysis, the same plane (eps0 0, kappa -1.4e-5) and Ec 30,000: cracked,
// the upper 200 strips carry Ec eps A with eps = -1.75e-5 m: N = -Ec A 1.75e-5 sum(m) =
// -3,937,500, dN = Ec A 200 = 2.25e9, M = -Ec A 1.75e-5 x 1.25 sum(m^2) = -656,245,898.4;
// uncracked every strip: N = 0, dN = Ec b h = 4.5e9, M = Ec kappa b h^3 (1 - 1/n^2)/12.
TEST_F(MnkDiagram, ElasticStripSumsByHand) {
    Rechthoek r(300, 500, {{0, -450}}, 20);
    ASSERT_TRUE(r.ok());
    krbet::Doorsnede s(r.drsn(), false);
    ASSERT_TRUE(s.Geldig());
    const double Ec = 30000, A = 375, n = 400;
    struct Geval {
        bool ongescheurd;
        double N, dN, M;
    } gevallen[] = {
        {false, -Ec * A * 1.75e-5 * 20000, Ec * A * 200, -Ec * A * 1.75e-5 * 1.25 * (200.0 * 200 * 200 / 3 - 200.0 / 12)},
        {true, 0, Ec * 150000, Ec * -1.4e-5 * 300 * 1.25e8 * (1 - 1 / (n * n)) / 12},
    };
    for (const Geval& g : gevallen) {
        s.ZetElastisch(true, Ec, g.ongescheurd);
        double N, M, dN;
        s.Krachten(0, -1.4e-5, N, M);
        EXPECT_NEAR(N, g.N, 1e-4) << g.ongescheurd;
        EXPECT_NEAR(M, g.M, 1e-1) << g.ongescheurd;
        s.Normaalkracht(0, -1.4e-5, dN);
        EXPECT_NEAR(dN, g.dN, 1e-2) << g.ongescheurd;
    }
}

// The strips of a trapezoid (400 wide at the top, 200 at the bottom, 500 high; A = 150,000,
// centroid 500 x (200 + 2 x 400)/(3 x 600) = 277.78 above the bottom, y = -222.22): on the
// plateau N = -fcd A = -3e6 and M = 0 about the centroid; in tension nothing. Upside down (the
// wide side at the bottom) the same; the centroid then at y = -277.78.
TEST_F(MnkDiagram, TrapezoidStrips) {
    const double recht[4][2] = {{-200, 0}, {200, 0}, {100, -500}, {-100, -500}};
    const double omgekeerd[4][2] = {{-100, 0}, {100, 0}, {200, -500}, {-200, -500}};
    for (const auto* vorm : {recht, omgekeerd}) {
        Rechthoek r(0, 0, {{0, -450}}, 20, vorm);
        ASSERT_TRUE(r.ok());
        EXPECT_NEAR(r.drsn()->yc, vorm == recht ? -222.2222 : -277.7778, 1e-4);
        const krbet::Doorsnede s(r.drsn(), false);
        ASSERT_TRUE(s.Geldig());
        double N, M;
        s.Krachten(-0.003, 0, N, M);
        EXPECT_NEAR(N, -3e6, 1e-4);
        EXPECT_NEAR(M, 0, 1e-2);
        s.Krachten(0.001, 1e-6, N, M);
        EXPECT_EQ(N, 0.0);
        EXPECT_EQ(M, 0.0);
    }
}

// C60/75 (fcd = 60/1.5 = 40 with alpha_cc 1): Table 3.1 eps_c2 = 2.0 + 0.085 (60 - 50)^0.53 =
// 2.288 per mille and n = 1.4 + 23.4 ((90 - 60)/100)^4 = 1.5895; the parabola's strips one by
// one. On the plateau (eps -0.003 beyond eps_c2): N = -fcd b h = -6e6; wholly in the parabola
// at eps -0.001: sigma = -fcd (1 - 0.56294^1.5895) = -40 (1 - 0.40119) = -23.95, N = sigma b h.
TEST_F(MnkDiagram, HighStrengthStripSums) {
    Rechthoek r(300, 500, {{0, -450}}, 20);
    ASSERT_TRUE(r.ok());
    KRBET_HMATERIAAL c60{};
    ASSERT_EQ(EN2_P11_3_1_Create_Beton(60, 0, 0.0, 3, 0, 0, 1, 0, 0.0, 0.0, 0.0, 2.7, 2, &c60), 1);
    ASSERT_NEAR(c60->fcd, 40.0, 1e-9);
    const double ec2 = 0.002 + 0.085e-3 * std::pow(10.0, 0.53), n = 1.4 + 23.4 * std::pow(0.3, 4);
    EXPECT_NEAR(c60->eps_c, ec2, 2e-6);
    OPPERVLAK& opp = r.drsn()->Oppervlak[0];
    KRBET_MATERIAAL* c30 = opp.Materiaal;
    opp.Materiaal = c60;
    const krbet::Doorsnede s(r.drsn(), false);
    ASSERT_TRUE(s.Geldig());
    double N, M;
    s.Krachten(-0.003, 0, N, M);
    EXPECT_NEAR(N, -40.0 * 150000, 1e-4);
    s.Krachten(-0.001, 0, N, M);
    const double sigma = -40.0 * (1 - std::pow(1 - 0.001 / c60->eps_c, n));
    EXPECT_NEAR(sigma, -23.95, 0.01);
    EXPECT_NEAR(N, sigma * 150000, 1e-4);
    EXPECT_NEAR(M, 0.0, 1e-2);
    opp.Materiaal = c30;
    EN2_P11_3_1_Delete_Beton(&c60);
}

}  // namespace
