// The section work record: the section blocks of the analysis suite (the table NB.1 rows of
// 5.8.5 and the stress limits at transfer of 5.10.2.2(5)) and the section quantities.
#include <cstring>

#include "krbet_test.h"

namespace {

using krbet_test::Variant;

// A rectangular reinforced section h x b as the suite builds it: concrete fck with 2 n bars of
// diameter d in two rows (cover 30, stirrups 6), every bar with the value v.
class Sectie {
public:
    Sectie(double h, double b, double fck, double d, int n, double v) {
        drsn_ = static_cast<BETONDRSN*>(KRLIB_calloc("BETONDRSN", 1, sizeof(BETONDRSN), __FILE__, __LINE__));
        if (!drsn_ || !KRBET_Init_Drsn(drsn_, 0, 28)) return;
        opp_ = static_cast<OPPERVLAK*>(KRLIB_calloc("Oppervlak", 1, sizeof(OPPERVLAK), __FILE__, __LINE__));
        punten_ = static_cast<STR_PRF_CONTOURPUNT*>(
            KRLIB_calloc("Contour", 4, sizeof(STR_PRF_CONTOURPUNT), __FILE__, __LINE__));
        if (!opp_ || !punten_) return;
        const double p[4][2] = {{-b / 2, 0}, {b / 2, 0}, {b / 2, -h}, {-b / 2, -h}};
        for (int i = 0; i < 4; ++i) punten_[i] = STR_PRF_CONTOURPUNT{p[i][0], p[i][1], 0};
        if (!KRBET_Create_Beton(fck, 3, 0, 0.0, 0, 0, 0, 1, 0, 0.0, 0.0, 0.0, 2.0, h, 2, &beton_)) return;
        if (!KRBET_Create_BetonStaal(4, 500.0, 0.025, 1, 0, 0, &staal_, 0)) return;
        opp_->Materiaal = beton_;
        opp_->e2Vorm = 0;
        opp_->nContour = 4;
        opp_->Contour = punten_;
        KRBET_Set_Drsn_Oppervlak(drsn_, 0, 1, opp_);
        KRBET_Set_MateriaalDwarskrachtBeton(drsn_, beton_);
        grootheden_ = KRBET_Bepaal_Drsn_Grootheden(drsn_, 6, 2, 0, 0);
        if (!grootheden_) return;
        const double yBoven = -(30 + 6 + d / 2), yOnder = -h + 30 + 6 + d / 2;
        KRBET_Set_Drsn_Pos_LangsWapening(drsn_, yBoven, yOnder);
        staven_ = static_cast<LANGSWAPENING*>(
            KRLIB_calloc("LangsWapening", 2 * n, sizeof(LANGSWAPENING), __FILE__, __LINE__));
        if (!staven_) return;
        for (int s = 0; s < 2; ++s)
            for (int i = 0; i < n; ++i) {
                const int hoek = i == 0 || i == n - 1;
                KRBET_SetLangsWapItem(&staven_[s * n + i], -30 - i * (b - 60) / (n - 1), s == 0 ? yBoven : yOnder, d, 1, 2,
                                      staal_, 1.0, 1.0, hoek, 0, v, 0, 0.0, 0.0, 0);
            }
        KRBET_Set_Drsn_LangsWapening(drsn_, 2 * n, staven_, nullptr);
    }
    ~Sectie() {
        if (drsn_) {
            KRBET_Delete_Drsn_Ber(drsn_);
            KRBET_Delete_Materiaal(&drsn_->MateriaalDwarskrachtBeton);
        }
        KRBET_Delete_Materiaal(&beton_);
        KRBET_Delete_Materiaal(&staal_);
        KRLIB_Free("LangsWapening", &staven_, sizeof(LANGSWAPENING), __FILE__, __LINE__);
        KRLIB_Free("Contour", &punten_, sizeof(STR_PRF_CONTOURPUNT), __FILE__, __LINE__);
        KRLIB_Free("Oppervlak", &opp_, sizeof(OPPERVLAK), __FILE__, __LINE__);
        KRLIB_Free("BETONDRSN", &drsn_, sizeof(BETONDRSN), __FILE__, __LINE__);
    }
    Sectie(const Sectie&) = delete;
    Sectie& operator=(const Sectie&) = delete;

    BETONDRSN* drsn() const { return drsn_; }
    int grootheden() const { return grootheden_; }

private:
    BETONDRSN* drsn_ = nullptr;
    OPPERVLAK* opp_ = nullptr;
    STR_PRF_CONTOURPUNT* punten_ = nullptr;
    LANGSWAPENING* staven_ = nullptr;
    KRBET_HMATERIAAL beton_{};
    KRBET_HMATERIAAL staal_{};
    int grootheden_ = 0;
};

class Doorsnede : public krtest::Test {};

// The slenderness rows of the suite (variant 2 only): section 400 x 300 with 2 x 2 bars of 12,
// fyd 435, NEd = M0Ed = -1e7.
TEST_F(Doorsnede, TabelNB1) {
    KRLIB_SetNormBeton(2);
    struct Rij {
        double fck, As, alpha_n, rho, E_f, EId;
        int32_t id;
    };
    const Rij rijen[] = {
        {12, 500, -8.492569, 0.004167, 2900, 0, 12},  {16, 600, -6.489293, 0.005, 3250, 0, 16},
        {20, 700, -5.250722, 0.005833, 3600, 0, 20},  {25, 800, -4.258944, 0.006667, 3950, 0, 20},
        {28, 1000, -3.738318, 0.008333, 3950, 0, 20}, {30, 1000, -3.527337, 0.008333, 4450, 0, 30},
        {35, 1000, -3.09119, 0.008333, 5000, 0, 35},  {40, 1000, -2.751032, 0.008333, 5350, 0, 40},
        {45, 1000, -2.478315, 0.008333, 5700, 0, 45}, {50, 1000, -2.254791, 0.008333, 6050, 0, 50},
        {55, 1000, -2.068252, 0.008333, 6400, 0, 55}, {60, 1000, -1.91022, 0.008333, 6400, 0, 60},
        {70, 1000, -1.657001, 0.008333, 6400, 0, 70}, {80, 1000, -1.463058, 0.008333, 6400, 0, 80},
        {90, 1000, -1.309758, 0.008333, 6400, 0, 90},
    };
    for (const Rij& r : rijen) {
        SCOPED_TRACE(r.fck);
        Sectie s(400, 300, r.fck, 12, 2, 0);
        ASSERT_TRUE(s.grootheden());
        EN2_NB1_RESULTAAT res{};
        EXPECT_EQ(EN2_P11_5_8_5_table_NB1(s.drsn(), r.As, 435, -1e7, -1e7, &res), 1);
        EXPECT_REL(res.alpha_n, r.alpha_n, 0.001);
        EXPECT_REL(res.rho, r.rho, 0.001);
        EXPECT_REL(res.E_f, r.E_f, 0.001);
        EXPECT_REL(res.EId, r.EId, 0.001);
        EXPECT_EQ(res.id, r.id);
        EXPECT_EQ(res.As, r.As);
    }
}

// A load the section can carry gets its stiffness: C30/37, As 1000, NEd = -1000 kN gives
// alpha_n = -1e6 / (20 x 120000 + 1000 x 435) = -0.35273 and EI = 4450 x 300 x 400^3 / 12.
TEST_F(Doorsnede, TabelNB1MetStijfheid) {
    KRLIB_SetNormBeton(2);
    Sectie s(400, 300, 30, 12, 2, 0);
    EN2_NB1_RESULTAAT res{};
    ASSERT_EQ(EN2_P11_5_8_5_table_NB1(s.drsn(), 1000, 435, -1e6, 0, &res), 1);
    EXPECT_NEAR(res.alpha_n, -0.352734, 1e-6);
    EXPECT_NEAR(res.EId, 4450.0 * 1.6e9, 1e3);
    // Only the Dutch annex holds the table.
    KRLIB_SetNormBeton(4);
    EXPECT_EQ(EN2_P11_5_8_5_table_NB1(s.drsn(), 1000, 435, -1e6, 0, &res), 0);
    EXPECT_EQ(res.E_f, 0.0);
}

class DoorsnedeVariant : public Variant {};

// The prestress-at-transfer rows (variants 2 and 4): fck(t0) 25, with and without the evidence
// that longitudinal cracks are avoided, for a section of 4 bars of 10 per row with bar value 500
// and 0 (the function does not take the section).
TEST_P(DoorsnedeVariant, SpanningBijOverdracht) {
    struct Rij {
        double fck_t0;
        BOOL vlag;
        double waarde, xpos, k6, sigma;
    };
    const Rij rijen[] = {{25, 1, 500, 0, 0.7, 17.5}, {25, 1, 0, 0, 0.7, 17.5}, {25, 0, 500, 0, 0.7, 15},
                         {25, 0, 0, 0, 0.7, 15}};
    for (const Rij& r : rijen) {
        Sectie s(400, 300, 30, 10, 4, r.waarde);
        EN2_5_10_2_2_RESULTAAT res{};
        double sigma = 0;
        EXPECT_EQ(EN2_P11_5_10_2_2_h5(r.fck_t0, r.vlag, &res, &sigma), 1);
        EXPECT_REL(res.fck_t0, r.fck_t0, 0.001);
        EXPECT_REL(res.xpos, r.xpos, 0.001);
        EXPECT_REL(res.k6, r.k6, 0.001);
        EXPECT_REL(res.Sigma_max, r.sigma, 0.001);
        EXPECT_EQ(sigma, res.Sigma_max);
    }
}

INSTANTIATE_TEST_SUITE_P(Varianten, DoorsnedeVariant, ::testing::Values(int16_t{2}, int16_t{4}),
                         krbet_test::VariantNaam);

// Hand computation of the section quantities of the 400 x 300 rectangle: Ac = 120000, centroid at
// (0, -200), Ixx = 300 x 400^3 / 12 = 1.6e9, Iyy = 400 x 300^3 / 12 = 9e8, 4 bars of 12: As = 452.39.
TEST_F(Doorsnede, Grootheden) {
    Sectie s(400, 300, 30, 12, 2, 0);
    ASSERT_TRUE(s.grootheden());
    const BETONDRSN* d = s.drsn();
    EXPECT_NEAR(d->Ac, 120000, 1e-6);
    EXPECT_NEAR(d->xc, 0, 1e-9);
    EXPECT_NEAR(d->yc, -200, 1e-9);
    EXPECT_NEAR(d->Ixx, 1.6e9, 1e-3);
    EXPECT_NEAR(d->Iyy, 9e8, 1e-3);
    EXPECT_NEAR(d->Ixy, 0, 1e-3);
    EXPECT_EQ(d->h, 400);
    EXPECT_EQ(d->b, 300);
    EXPECT_EQ(d->nLangsWapening, 4);
    EXPECT_NEAR(d->As, 4 * 113.0973, 0.001);
    const LANGSWAPENING* staven = d->LangsWapening;
    EXPECT_EQ(double(staven[0].y), -42);
    EXPECT_EQ(double(staven[3].y), -358);
    EXPECT_EQ(staven[3].bHoekstaaf, 1);
    // The shear concrete is the section's own copy.
    const KRBET_MATERIAAL* dwk = d->MateriaalDwarskrachtBeton;
    ASSERT_NE(dwk, nullptr);
    EXPECT_NE(dwk, static_cast<const KRBET_MATERIAAL*>(d->Oppervlak.get()->Materiaal));
    EXPECT_EQ(dwk->fck, 30.0);
}

// A surface with fewer than three points, or without surfaces, has no quantities.
TEST_F(Doorsnede, OnvolledigeDoorsnede) {
    BETONDRSN d;
    ASSERT_EQ(KRBET_Init_Drsn(&d, 0, 28), 1);
    EXPECT_EQ(KRBET_Bepaal_Drsn_Grootheden(&d, 6, 2, 0, 0), 0);
    STR_PRF_CONTOURPUNT p[2] = {{0, 0, 0}, {1, 1, 0}};
    OPPERVLAK o{};
    o.nContour = 2;
    o.Contour = p;
    KRBET_Set_Drsn_Oppervlak(&d, 0, 1, &o);
    EXPECT_EQ(KRBET_Bepaal_Drsn_Grootheden(&d, 6, 2, 0, 0), 0);
    EXPECT_EQ(KRBET_Init_Drsn(nullptr, 0, 28), 0);
}

}  // namespace
