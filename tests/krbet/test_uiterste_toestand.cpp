// The ultimate strain planes of EN 1992-1-1 6.1 (Figure 6.1) on a rectangle, against closed-form
// integrals of the stress block over the compression depth x (parabola-rectangle: alpha = 0.80952,
// k2 = 0.41597 at eps_cu2 = 3.5 per mille; below it, with the top strain e, the integrals of
// fcd (2t - t^2), t = e/eps_c2), bars as points, compressed bars less the concrete they displace.
// C30/37: fcd 20, B500B: fyd 434.78, eps_yd 2.174, eps_ud 45, eps_uk 50 per mille, k 1.08.
// Sign: a positive moment puts face 0 (the top) in tension; the sagging MRd is negative here.
#include <cmath>
#include <vector>

#include "krbet_test.h"
#include "test_balk.h"

namespace {

using krbet_test::Balk;
using krbet_test::Staaf;

class UitersteToestand : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        KRLIB_SetNormBeton(2);
    }
};

// MRd of a sagging moment under N (N in N, tension positive); 0 when refused.
double Mrd(const Balk& balk, double N, int32_t* code = nullptr) {
    double MRd = 0;
    int32_t c = -1;
    const int32_t r = KRBET_Bepaal_Opneembaar_Moment(balk.drsn(), N, -1e6, 1, 0, 0.0, 99999.0, 0.0, 0.0, 0, &MRd, 0, 1,
                                                     0, 0, 0.0, 0, 0, &c);
    if (code) *code = c;
    return r == 1 ? -MRd / 1e6 : 0.0;
}

std::vector<Staaf> Rij(int n, double diam, double y, int32_t zijde) { return std::vector<Staaf>(n, {y, diam, zijde}); }

// 300 x 500, 3 bars of 20 at 40 (top) and at 460 (bottom), 942.48 mm2 each; x from the top.
// - N = 0, pivot B: x = 53.24 (the top bars at 0.870 per mille carry 942.48 (174.1 - 13.6), less
//   than the bottom ones), MRd = 176.72 kNm.
// - N = +500 kN, pivot A: the bottom bars at 45 per mille, top strain 2.986, x = 28.63, 70.90 kNm.
// - N = -1000 kN, pivot B: x = 209.76, bottom bars at -4.84 per mille, 333.96 kNm.
// - N = -3000 kN, pivot C: the whole section compressed, 2 per mille at 3/7 h = 214.3 from the top
//   (x = 530.24, top 3.356, bottom 0.191 per mille), 149.50 kNm.
// - Slab 1000 x 200 with 300 mm2 at 170, N = 0, pivot A: top strain 2.488, x = 8.908, 21.720 kNm.
TEST_F(UitersteToestand, RekvlakkenPerNormaalkracht) {
    std::vector<Staaf> staven = Rij(3, 20, -40, WAP_ZIJDE_0), onder = Rij(3, 20, -460, WAP_ZIJDE_1);
    staven.insert(staven.end(), onder.begin(), onder.end());
    Balk balk(300, 500, 30, 0.0, staven, -40, -460);
    ASSERT_TRUE(balk.ok());
    const struct {
        double N, MRd;
    } rijen[] = {{0.0, 176.722}, {500e3, 70.897}, {-1000e3, 333.959}, {-3000e3, 149.502}};
    for (const auto& r : rijen) EXPECT_NEAR(Mrd(balk, r.N), r.MRd, 1e-3 * r.MRd) << r.N;

    const double d300 = std::sqrt(4.0 * 300.0 / 3.141592653589793);
    Balk plaat(1000, 200, 30, 0.0, {{-170, d300, WAP_ZIJDE_1}}, -30, -170);
    ASSERT_TRUE(plaat.ok());
    EXPECT_NEAR(Mrd(plaat, 0.0), 21.720, 0.02);
}

// The squash load of a wholly compressed section (6.1(5), pivot C): every fibre at eps_c2 = 2 per
// mille, the bars at 2e5 x 0.002 = 400 N/mm2 (below fyd). 300 x 500 with 1658.7 mm2 (half at 40,
// half at 460): NRd = (150000 - 1658.7) x 20 + 1658.7 x 400 = 3.6303 MN (with eps_cu2 at the edge
// alone and the gross concrete: 150000 x 20 + 1658.7 x 434.78 = 3.7212 MN, +2.5 %).
TEST_F(UitersteToestand, DrukkrachtVolledigGedrukt) {
    const double diam = std::sqrt(4.0 * 1658.7 / 6.0 / 3.141592653589793);
    std::vector<Staaf> staven = Rij(3, diam, -40, WAP_ZIJDE_0), onder = Rij(3, diam, -460, WAP_ZIJDE_1);
    staven.insert(staven.end(), onder.begin(), onder.end());
    Balk balk(300, 500, 30, 0.0, staven, -40, -460);
    ASSERT_TRUE(balk.ok());
    const double NRd = 3.630306e6;
    EXPECT_GT(Mrd(balk, -0.999 * NRd), 0.0);
    EXPECT_EQ(Mrd(balk, -1.001 * NRd), 0.0);
}

// The relations of 3.1.7 and 3.2.7 on 3 bars of 20 at 460 in 300 x 500, pivot B:
// - parabola-rectangle, horizontal branch: x = 942.48 x 434.78 / (0.80952 x 300 x 20) = 84.37,
//   MRd = 409.77e3 (460 - 0.41597 x 84.37) = 174.12 kNm; kinds 0 and 3 compute it too;
// - bilinear (Figure 3.4, eps_c3 1.75): alpha 0.75, centroid 0.38889 x: x = 91.06, 173.98 kNm;
// - inclined branch (Figure 3.8 A): sigma_s = 434.78 + 34.78 (eps_s - 2.174)/47.83 with
//   eps_s = 3.5 (460 - x)/x: x = 86.20, eps_s = 15.18, sigma_s = 444.24, MRd = 177.58 kNm.
TEST_F(UitersteToestand, SpanningRekRelaties) {
    const struct {
        int32_t beton, staal;
        double MRd;
    } rijen[] = {{SPANREK_PARABOOL, 2, 174.116}, {SPANREK_NIETLINEAIR, 2, 174.116}, {SPANREK_RECHTHOEK, 2, 174.116},
                 {SPANREK_BILINEAIR, 2, 173.985}, {SPANREK_PARABOOL, 1, 177.583}};
    for (const auto& r : rijen) {
        Balk balk(300, 500, 30, 0.0, Rij(3, 20, -460, WAP_ZIJDE_1), -40, -460, r.beton, r.staal);
        ASSERT_TRUE(balk.ok());
        EXPECT_NEAR(Mrd(balk, 0.0), r.MRd, 1e-3 * r.MRd) << r.beton << " " << r.staal;
    }
}

// Compression bars less the concrete they displace: 350 x 500 in C35/45 (fcd 23.33), 4 bars of
// 25 at 57.5 and at 442.5 (1963.5 mm2 each), N = -1500 kN: x = 233.82, the top bars at fyd less
// fcd, MRd = 555.96 kNm (562.10 when the concrete at the bars is counted as well).
TEST_F(UitersteToestand, VerdrongenBeton) {
    std::vector<Staaf> staven = Rij(4, 25, -57.5, WAP_ZIJDE_0), onder = Rij(4, 25, -442.5, WAP_ZIJDE_1);
    staven.insert(staven.end(), onder.begin(), onder.end());
    Balk balk(350, 500, 35, 0.0, staven, -57.5, -442.5);
    ASSERT_TRUE(balk.ok());
    EXPECT_NEAR(Mrd(balk, -1500e3), 555.958, 0.3);
}

}  // namespace
