// Concrete-filled hollow sections: the composite-column checks of EN 1994-1-1 6.7 in the steel
// member check.
//
// The column of these tests: SHS 200 x 200 x 10 hot finished (corner radii 15 outside, 10
// inside), S355, filled with C30/37 without reinforcement, 4 m long and pinned, creep
// coefficient given as 2.0, fundamental combination (gamma_a 1.0, gamma_c 1.5).
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "StlBelastingVorm.h"
#include "StlStaalBeton.h"
#include "plat_krlib.h"
#include "stl_staaf.h"
#include "stl_test.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The column by hand. A rounded rectangle b x h with corner radius r: area b h - (4 - pi) r^2,
// second moment b h^3/12 and plastic modulus b h^2/4 less four corner spandrels of area
// (1 - pi/4) r^2 whose centroids lie (10 - 3 pi) r / (3 (4 - pi)) inside the corner.
struct Hand {
    static double Asp(double r) { return (1 - kPi / 4) * r * r; }
    static double e(double h, double r) { return h / 2 - (10 - 3 * kPi) * r / (3 * (4 - kPi)); }
    static double A(double b, double h, double r) { return b * h - 4 * Asp(r); }
    static double I(double b, double h, double r) { return b * h * h * h / 12 - 4 * Asp(r) * std::pow(e(h, r), 2); }
    static double W(double b, double h, double r) { return b * h * h / 4 - 4 * Asp(r) * e(h, r); }

    double b = 200, t = 10, ro = 15, ri = 10, bi = b - 2 * t, L = 4000;
    double fy = 355, fck = 30, fcd = fck / 1.5, Ea = 210000;
    double Aa = A(b, b, ro) - A(bi, bi, ri);
    double Ia = I(b, b, ro) - I(bi, bi, ri);
    double Wpa = W(b, b, ro) - W(bi, bi, ri);
    double Ac = A(bi, bi, ri), Ic = I(bi, bi, ri);
    double Ecm = 22000 * std::pow((fck + 8) / 10, 0.3);  // 32 837
    double Eceff = Ecm / (1 + 1.0 * 2.0);                  // N_G,Ed / N_Ed = 1
    double NplRd = Aa * fy + Ac * fcd;
    double NplRk = Aa * fy + Ac * fck;
    double Ncr(int soort) const {
        const double EI = soort == 1 ? Ea * Ia + 0.6 * Eceff * Ic : 0.9 * (Ea * Ia + 0.5 * Eceff * Ic);
        return kPi * kPi * EI / (L * L);
    }
    double lambda(int soort) const { return std::sqrt(NplRk / Ncr(soort)); }
    double chi(int soort) const {  // curve a (rho_s = 0)
        const double l = lambda(soort), phi = 0.5 * (1 + 0.21 * (l - 0.2) + l * l);
        return 1 / (phi + std::sqrt(phi * phi - l * l));
    }
    // Interaction polygon: hn, the moduli of the core and of the band +-hn.
    double Wpc = bi * bi * bi / 4 - 2.0 / 3 * ri * ri * ri - ri * ri * (4 - kPi) * (bi / 2 - ri);
    double hn = Ac * fcd / (2 * b * fcd + 4 * t * (2 * fy - fcd));
    double Wpcn = bi * hn * hn, Wpan = b * hn * hn - Wpcn;
    double Mmax = Wpa * fy + Wpc * fcd / 2;
    double Mpl = Mmax - (Wpan * fy + Wpcn * fcd / 2);
    double Npm = Ac * fcd;
};

class CompositeColumnTest : public stltest::StlTest {
protected:
    void SetUp() override {
        stltest::StlTest::SetUp();
        StaalBeton_ResetCache();
        st = std::make_unique<stltest::Staaf>("K200/200/10", 4000.0f, 3, 355.0f);
        ASSERT_EQ(st->geladen, 1);
        STR_PROFIEL_GEG& P = st->P();
        ASSERT_EQ(P.type, 12);
        P.type = PRF_TYPE_GEVULDE_KOKER;
        if (!P.pExtra_PG) {
            ASSERT_TRUE(KRSTL_Alloc_Extra_PG(&P.pExtra_PG));
        }
        ASSERT_TRUE(KRSTL_Alloc_StaalBeton(&P.pExtra_PG->pStaalBeton));
        P.pExtra_PG->bIs_pStaalBetonDynamischGealloceerd = 1;
        STR_STAALBETON& sb = SB();
        std::strcpy(sb.naam_beton, "C30/37");
        sb.fy = 355, sb.f_ck_cil = 30, sb.fsk = 500, sb.KruipFactor = 2.0;
        S().IG.belcombtype = 1;
    }
    void TearDown() override {
        st.reset();
        stltest::StlTest::TearDown();
    }
    STR_STAAL& S() { return st->s; }
    STR_STAALBETON& SB() { return *st->P().pExtra_PG->pStaalBeton; }
    // The same N (kN, compression negative) and My, Mz (kNm) at every section.
    void Krachten(float N, float My, float Mz = 0) {
        for (int i = 0; i < S().IG.nDrsn; ++i) {
            S().KR.KR_D[i].nsd = N * 1e3f;
            S().KR.KR_D[i].msd[0] = My * 1e6f;
            S().KR.KR_D[i].msd[1] = Mz * 1e6f;
        }
        KRSTL_Bep_BelastingVorm(&S().SA, S().PG, &S().IG, &S().KR, 0, &S().BEL);
    }
    void Toets() {
        S().nuc = 0;
        KRSTL_Toets_StaalBeton(&S().SA, S().PG, S().PG4, S().MG, &S().IG, &S().KR, &S().BEL, &S().RES, &S().nuc,
                               &S().UC);
    }
    std::vector<const STR_UNITY_CHECK*> Entries(int32_t artikel, int32_t formule) {
        std::vector<const STR_UNITY_CHECK*> v;
        for (int i = 0; i < S().nuc; ++i)
            if (S().UC[i].artikel == artikel && S().UC[i].formule == formule && S().UC[i].eMelding == 0)
                v.push_back(&S().UC[i]);
        return v;
    }
    bool Melding(int32_t m) { return KRSTL_MeldingExists(S().nuc, S().UC, m) != 0; }

    std::unique_ptr<stltest::Staaf> st;
    const Hand h{};
};

TEST_F(CompositeColumnTest, SectionPropertiesOfTheFilledShs) {
    STAALBETONPRFRES R;
    int32_t code = -1;
    ASSERT_EQ(StaalBeton_BepGevuldeBuis(&st->P(), 1, 1e6, 1e6, &SB(), &R, &code), 1);
    EXPECT_EQ(code, 0);
    EXPECT_NEAR(R.Aa, h.Aa, 0.003 * h.Aa);
    EXPECT_NEAR(R.Ia_y, h.Ia, 0.003 * h.Ia);
    EXPECT_NEAR(R.Wpa_y, h.Wpa, 0.003 * h.Wpa);
    EXPECT_NEAR(R.Ac, h.Ac, 1e-6 * h.Ac);
    EXPECT_NEAR(R.Ic_y, h.Ic, 1e-6 * h.Ic);
    EXPECT_NEAR(R.Ecm, h.Ecm, 1e-9 * h.Ecm);
    EXPECT_DOUBLE_EQ(R.fyd, 355);
    EXPECT_DOUBLE_EQ(R.fcd, 20);
    EXPECT_NEAR(R.hn_y, h.hn, 1e-9);
    EXPECT_NEAR(R.Wpc_y, h.Wpc, 1e-6 * h.Wpc);
    EXPECT_EQ(R.nWap, 0);
    // The accidental set takes gamma_c 1.2 and gamma_s 1.0.
    ASSERT_EQ(StaalBeton_BepGevuldeBuis(&st->P(), 6, 1e6, 1e6, &SB(), &R, &code), 1);
    EXPECT_DOUBLE_EQ(R.fcd, 25);
    EXPECT_DOUBLE_EQ(R.fsd, 500);
    // A steel tube that is not filled, or a wall that fills the section, is refused.
    STR_PROFIEL_GEG p = st->P();
    p.type = 12;
    EXPECT_EQ(StaalBeton_BepGevuldeBuis(&p, 1, 0, 0, &SB(), &R, &code), 0);
    EXPECT_EQ(code, 1);
    p.type = PRF_TYPE_GEVULDE_KOKER, p.tw = 100;
    EXPECT_EQ(StaalBeton_BepGevuldeBuis(&p, 1, 0, 0, &SB(), &R, &code), 0);
    EXPECT_EQ(code, 2);
}

// Creep of the core 180 x 180 (notional size 2 A / u = 90 mm) after EN 1992-1-1 Annex B, RH 50 %,
// t0 = 28 days: C30/37 (fcm 38 > 35) phi_RH = (1 + 0.5/(0.1 x 90^(1/3)) x 0.9441) x 0.9837 = 2.0199,
// beta(fcm) = 16.8/sqrt(38) = 2.7253, beta(t0) = 1/(0.1 + 28^0.2) = 0.48835: phi = 2.688.
// C25/30 (fcm 33): phi_RH = 2.1157, beta(fcm) = 2.9245: phi = 3.022.
TEST_F(CompositeColumnTest, CreepCoefficientOfTheCore) {
    EXPECT_DOUBLE_EQ(StaalBeton_Kruipcoefficient(2.0, PRF_TYPE_GEVULDE_KOKER, 180, 180, &SB()), 2.0);
    EXPECT_NEAR(StaalBeton_Kruipcoefficient(0, PRF_TYPE_GEVULDE_KOKER, 180, 180, &SB()), 2.688, 0.003);
    SB().f_ck_cil = 25;
    EXPECT_NEAR(StaalBeton_Kruipcoefficient(0, PRF_TYPE_GEVULDE_KOKER, 180, 180, &SB()), 3.022, 0.003);
    // A circle of 180 has the same notional size.
    EXPECT_NEAR(StaalBeton_Kruipcoefficient(0, PRF_TYPE_GEVULDE_BUIS, 180, 0, &SB()), 3.022, 0.003);
}

// Pure compression of 1500 kN: section resistance and flexural buckling (curve a, kind 1).
TEST_F(CompositeColumnTest, CompressionByHand) {
    Krachten(-1500, 0);
    Toets();
    const auto d = Entries(ART_SB_DOORSNEDE, FRM_SB_NPL);
    ASSERT_EQ(d.size(), static_cast<size_t>(S().IG.nDrsn)) << "one per section";
    EXPECT_NEAR(d[0]->uc, 1.5e6 / h.NplRd, 0.003 * 1.5e6 / h.NplRd);
    const auto k = Entries(ART_SB_KNIK, FRM_SB_KNIK);
    ASSERT_EQ(k.size(), 2u);
    const double uc = 1.5e6 / (h.chi(1) * h.NplRd);
    for (const auto* e : k) {
        EXPECT_NEAR(e->uc, uc, 0.003 * uc) << e->Richting;
        EXPECT_EQ(e->plaats, 0);
    }
    EXPECT_NEAR(S().RES.knik_lambda_rel[0], h.lambda(1), 0.003 * h.lambda(1));
    EXPECT_NEAR(S().RES.omega_buc[0], h.chi(1), 0.003);
    EXPECT_EQ(S().RES.kromme_buc[0], 1) << "curve a";
    EXPECT_FALSE(Melding(MLD_SB_NIET_TOEPASBAAR));
    // The caller's force fields are not overwritten.
    EXPECT_EQ(S().KR.Nx_sd, 0.0f);
    EXPECT_EQ(S().KR.NG_sd, 0.0f);
}

// 1000 kN with equal end moments My = 50 kNm (r = 1, beta = 1.1), by hand at mid-span.
TEST_F(CompositeColumnTest, CompressionWithBendingByHand) {
    Krachten(-1000, 50);
    Toets();
    const double N = 1e6, Ncr2 = h.Ncr(2);
    const double k = std::max(1.1 / (1 - N / Ncr2), 1.0);  // lambda 0.79 > 0.2 (2 - r): applied
    const double M0 = std::max(1 / (1 - N / Ncr2), 1.0) * N * h.L / 300;  // curve a: e0 = L/300
    const double MEd = k * 50e6 + M0;                                     // at L/2 the parabola is M0
    // mu_d on the segment E-C of the polygon.
    const double x = N / h.NplRd, nE = (1 + h.Npm / h.NplRd) / 2, nC = h.Npm / h.NplRd;
    ASSERT_TRUE(x < nE && x > nC);
    const double mu = 0.5 + 0.5 * (nE - x) / (nE - nC);
    const double uc = MEd / (mu * 0.9 * h.Mpl);
    const auto e = Entries(ART_SB_DRUK_BUIGING, FRM_SB_DRUK_BUIGING);
    const STR_UNITY_CHECK* mid = nullptr;
    for (const auto* u : e)
        if (u->Richting == 0 && std::fabs(u->afstand - 2000.0f) < 0.01f) {
            mid = u;
        }
    ASSERT_NE(mid, nullptr);
    EXPECT_NEAR(mid->uc, uc, 0.005 * uc);
    EXPECT_NEAR(mid->subuc[0], MEd, 0.003 * MEd);
    EXPECT_FLOAT_EQ(S().RES.beta_M[0], 1.0f);
    // The buckling check now takes the stiffness of kind 2.
    const auto kn = Entries(ART_SB_KNIK, FRM_SB_KNIK);
    ASSERT_EQ(kn.size(), 2u);
    EXPECT_NEAR(kn[0]->uc, N / (h.chi(2) * h.NplRd), 0.003 * N / (h.chi(2) * h.NplRd));
    EXPECT_TRUE(Entries(ART_SB_DRUK_TWEEASSIG, FRM_SB_TWEEASSIG_SOM).empty());
}

TEST_F(CompositeColumnTest, LeaningLoadAddsItsMoment) {
    Krachten(-1000, 50);
    Toets();
    const auto mid = [&]() -> const STR_UNITY_CHECK* {
        for (const auto* u : Entries(ART_SB_DRUK_BUIGING, FRM_SB_DRUK_BUIGING))
            if (u->Richting == 0 && std::fabs(u->afstand - 2000.0f) < 0.01f) return u;
        return nullptr;
    };
    ASSERT_NE(mid(), nullptr);
    const float zonder = mid()->subuc[0];
    // P = 3000 kN leaning on the column: e0 = alpha (lambda - 0.2) Mpl / Npl with curve a, and
    // M_P = Ncr / (Ncr - P) P e0 with N_cr of kind 1.
    S().KR.aanp_bel[0] = -3000e3f;
    Toets();
    const double P = 3e6, Ncr = h.Ncr(1);
    const double e0 = 0.21 * (h.lambda(1) - 0.2) * h.Mpl / h.NplRd;
    const double MP = Ncr / (Ncr - P) * P * e0;
    ASSERT_NE(mid(), nullptr);
    EXPECT_NEAR(mid()->subuc[0] - zonder, MP, 0.005 * MP);
    // A leaning load beyond N_cr makes the check fail.
    S().KR.aanp_bel[0] = -7000e3f;
    Toets();
    ASSERT_NE(mid(), nullptr);
    EXPECT_GE(mid()->uc, 999.0f);
}

TEST_F(CompositeColumnTest, SecondOrderCalculationAndSlenderness) {
    // A second-order calculation buckles over the system length about the profile's own axis.
    S().IG.rekenmodel = 3;
    S().KR.lknik[0] = 2000;
    Krachten(-1500, 0);
    Toets();
    EXPECT_EQ(S().KR.lk_keuze[0], 3);
    EXPECT_FLOAT_EQ(S().KR.lknik[0], 4000.0f);
    const auto k = Entries(ART_SB_KNIK, FRM_SB_KNIK);
    ASSERT_EQ(k.size(), 2u);
    EXPECT_NEAR(k[0]->uc, 1.5e6 / (h.chi(1) * h.NplRd), 0.003 * 1.5e6 / (h.chi(1) * h.NplRd));
    EXPECT_FALSE(Melding(MLD_SB_SLANK));
    // 12 m: lambda = 3 x 0.79 > 2.
    S().IG.rekenmodel = 1;
    S().KR.lknik[0] = S().KR.lknik[1] = 12000;
    Toets();
    EXPECT_TRUE(Melding(MLD_SB_SLANK));
}

TEST_F(CompositeColumnTest, BiaxialBendingPassesAndDirections) {
    Krachten(-1000, 30, 20);
    Toets();
    EXPECT_TRUE(Entries(ART_SB_DRUK_BUIGING, FRM_SB_DRUK_BUIGING).empty());
    std::vector<int32_t> richtingen;
    for (int i = 0; i < S().nuc; ++i) {
        const STR_UNITY_CHECK& u = S().UC[i];
        if (u.artikel != ART_SB_DRUK_TWEEASSIG || u.plaats != 3) continue;
        richtingen.push_back(u.Richting);
        if (u.formule == FRM_SB_TWEEASSIG_SOM) {
            EXPECT_NEAR(u.uc, u.subuc[0] + u.subuc[1], 1e-5f);
        }
    }
    EXPECT_EQ(richtingen, (std::vector<int32_t>{0, 1, -1, 10, 11, 9}));
    // Each unity of one axis is its share of the sum divided by alpha_M = 0.9.
    const auto y = Entries(ART_SB_DRUK_TWEEASSIG, FRM_SB_TWEEASSIG_Y);
    const auto s = Entries(ART_SB_DRUK_TWEEASSIG, FRM_SB_TWEEASSIG_SOM);
    ASSERT_FALSE(y.empty());
    ASSERT_EQ(y.size(), s.size());
    EXPECT_NEAR(y[0]->uc, s[0]->subuc[0] / 0.9f, 1e-4f);
}

TEST_F(CompositeColumnTest, ImperfectionTable) {
    struct {
        int32_t type;
        double rho;
        int as;
        int32_t kromme;
        double e0;
    } const gevallen[] = {
        {3, 0, 0, 1, 1.0 / 300}, {3, 3, 1, 1, 1.0 / 300}, {3, 3.5, 0, 2, 1.0 / 200}, {3, 7, 1, 2, 1.0 / 200},
        {1, 2, 0, 2, 1.0 / 200}, {1, 2, 1, 3, 1.0 / 150}, {4, 2, 1, 2, 1.0 / 200},  {9, 2, 0, 4, 1.0 / 150},
    };
    for (const auto& c : gevallen) {
        int32_t k = -1;
        double e0 = 0;
        StaalBeton_Imperfectie(c.type, c.rho, c.as, &k, &e0);
        EXPECT_EQ(k, c.kromme) << c.type << " " << c.rho << " " << c.as;
        EXPECT_DOUBLE_EQ(e0, c.e0) << c.type << " " << c.rho << " " << c.as;
    }
}

TEST_F(CompositeColumnTest, MuDOnThePolygon) {
    const double N[5] = {1, 0.6, 0.2, 0.1, 0}, M[5] = {0, 0.5, 1, 1.2, 1};
    struct {
        double x;
        bool gevonden;
        double mu;
    } const gevallen[] = {{1, true, 0}, {0.8, true, 0.25}, {0.2, true, 1}, {0.15, true, 1.1}, {0, true, 1},
                          {1.01, false, 0}, {-0.01, false, 0}};
    for (const auto& c : gevallen) {
        double mu = -1;
        EXPECT_EQ(StaalBeton_Mu_d(N, M, c.x, &mu), c.gevonden) << c.x;
        if (c.gevonden) {
            EXPECT_NEAR(mu, c.mu, 1e-12) << c.x;
        }
    }
    const double Nv[5] = {1, 0.5, 0.5, 0.1, 0}, Mv[5] = {0, 0.4, 0.9, 1, 1};
    double mu = 0;
    ASSERT_TRUE(StaalBeton_Mu_d(Nv, Mv, 0.5, &mu));
    EXPECT_DOUBLE_EQ(mu, 0.4) << "the first segment that holds x";
}

TEST_F(CompositeColumnTest, MaterialLimitsAndTheMethodWarnings) {
    struct {
        double fy, fck;
        const char* beton;
        bool w138, w137;
    } const gevallen[] = {{460, 50, "C50/60", false, false}, {235, 20, "C20/25", false, false},
                          {470, 30, "C30/37", true, false},  {355, 55, "C55/67", false, true},
                          {355, 30, "LC30/33", false, true}};
    for (const auto& c : gevallen) {
        SB().fy = c.fy, SB().f_ck_cil = c.fck;
        std::strcpy(SB().naam_beton, c.beton);
        Krachten(-1000, 0);
        Toets();
        EXPECT_EQ(Melding(MLD_SB_STAAL), c.w138) << c.fy;
        EXPECT_EQ(Melding(MLD_SB_BETON), c.w137) << c.beton;
        EXPECT_FALSE(Entries(ART_SB_KNIK, FRM_SB_KNIK).empty()) << "the checks still run";
    }
    // Without composite data: warning 24 and nothing else.
    KRSTL_Free_StaalBeton(&st->P().pExtra_PG->pStaalBeton);
    Toets();
    ASSERT_EQ(S().nuc, 1);
    EXPECT_EQ(S().UC[0].eMelding, MLD_SB_NIET_TOEPASBAAR);
    EXPECT_EQ(S().UC[0].artikel, ART_SB_KNIK);
}

TEST_F(CompositeColumnTest, ReinforcementRatioAboveSixPercent) {
    // 7 % by percentage: warnings 117 and 141; the checks run with curve b and e0 = L/200.
    SB().Wap_Type = 1, SB().Wap_Perc = 7, SB().Dekking = 30;
    Krachten(-1000, 0);
    Toets();
    EXPECT_TRUE(Melding(MLD_SB_WAPENING));
    EXPECT_TRUE(Melding(MLD_SB_AFMETINGEN));
    EXPECT_FALSE(Entries(ART_SB_KNIK, FRM_SB_KNIK).empty());
    EXPECT_EQ(S().RES.kromme_buc[0], 2);
    STAALBETONPRFRES R;
    int32_t code = 0;
    ASSERT_EQ(StaalBeton_BepGevuldeBuis(&st->P(), 1, 1e6, 1e6, &SB(), &R, &code), 1);
    EXPECT_NEAR(StaalBeton_rho_s(R), 7.0, 1e-9);
    EXPECT_EQ(R.nWap, 4);
}

TEST_F(CompositeColumnTest, AlphaMByDesignYieldStrength) {
    struct {
        double fy;
        double alphaM;
    } const gevallen[] = {{355, 0.9}, {420, 0.8}, {500, 0.0}};
    for (const auto& c : gevallen) {
        SB().fy = c.fy;
        Krachten(-1000, 50);
        Toets();
        const auto e = Entries(ART_SB_DRUK_BUIGING, FRM_SB_DRUK_BUIGING);
        ASSERT_FALSE(e.empty()) << c.fy;
        for (const auto* u : e) {
            if (c.alphaM == 0) {
                EXPECT_FLOAT_EQ(u->uc, 999.0f) << c.fy;
            } else {
                EXPECT_NEAR(u->uc, u->subuc[0] / u->subuc[1], 1e-3 * u->uc) << c.fy;
            }
        }
        if (c.alphaM > 0) {
            // The divisor mu_d alpha_M M_pl: alpha_M is its share over mu_d M_pl.
            double N[5], M[5], Npl = 0, Mpl = 0, mu = 0;
            STAALBETONPRFRES R;
            int32_t code = 0;
            StaalBeton_BepGevuldeBuis(&st->P(), 1, 1e6, 1e6, &SB(), &R, &code);
            StaalBeton_Interactiepunten(R, 0, N, M, &Npl, &Mpl);
            ASSERT_TRUE(StaalBeton_Mu_d(N, M, 1e6 / Npl, &mu));
            for (const auto* u : e) {
                if (u->Richting == 0) {
                    EXPECT_NEAR(u->subuc[1], c.alphaM * mu * Mpl, 1e-4 * mu * Mpl) << c.fy;
                }
            }
        }
    }
}

// A circular tube CHS 219.1 x 10, S355, C30/37: confinement for a stocky column without moment.
TEST_F(CompositeColumnTest, ConfinementOfACircularTube) {
    STR_PROFIEL_GEG& P = st->P();
    P.type = PRF_TYPE_GEVULDE_BUIS;
    P.h = P.b = 219.1f, P.tw = 10;
    P.a = static_cast<float>(kPi / 4 * (219.1 * 219.1 - 199.1 * 199.1));
    StaalBetonStaaf S;
    S.SA = &st->s.SA, S.PG = st->s.PG, S.P = &P, S.IG = &st->s.IG, S.KR = &st->s.KR, S.SB = &SB();
    int32_t code = 0;
    ASSERT_EQ(StaalBeton_BepGevuldeBuis(&P, 1, 1e6, 1e6, &SB(), &S.R, &code), 1);
    const double plain = S.R.Aa * 355 + S.R.Ac * 20;
    // eta_a Aa fyd + Ac fcd (1 + eta_c (t/d)(fy/fck)) with eta_ao = 0.25 (3 + 2 lambda),
    // eta_co = 4.9 - 18.5 lambda + 17 lambda^2, both moved toward 1 and 0 by 10 e/d.
    const auto conf = [&](double lambda, double ed) {
        const double ao = std::min(0.25 * (3 + 2 * lambda), 1.0);
        const double co = std::max(4.9 - 18.5 * lambda + 17 * lambda * lambda, 0.0);
        const double ea = ao + (1 - ao) * 10 * ed, ec = co * (1 - 10 * ed);
        return ea * S.R.Aa * 355 + S.R.Ac * 20 * (1 + ec * (10 / 219.1) * (355.0 / 30));
    };
    ASSERT_GT(conf(0.1, 0), plain);
    ASSERT_LT(conf(0.4, 0), plain) << "at 0.4 the steel loses more than the concrete gains";
    const double d = 219.1;
    struct {
        double lambda, ed;
        int32_t code;
        double N;
    } const gevallen[] = {{0.1, 0, FRM_SB_NPL_OPSLUITING, conf(0.1, 0)},
                          {0.1, 0.05, FRM_SB_NPL_OPSLUITING, conf(0.1, 0.05)},
                          {0.1, -0.05, FRM_SB_NPL_OPSLUITING, conf(0.1, 0.05)},  // a negative moment alike
                          {0.4, 0, FRM_SB_NPL, plain},
                          {0.1, 0.2, FRM_SB_NPL, plain},  // e/d = 0.2
                          {0.6, 0, FRM_SB_NPL, plain}};
    for (const auto& c : gevallen) {
        const double N = StaalBeton_Npl_Rd(S, 0, 1e6, c.ed * d * 1e6, c.lambda, &code);
        EXPECT_EQ(code, c.code) << c.lambda << " " << c.ed;
        EXPECT_NEAR(N, c.N, 1e-7 * c.N) << c.lambda << " " << c.ed;  // d and t are floats in the record
    }
}
TEST_F(CompositeColumnTest, EveryCodeAndMessageHasItsText) {
    for (UINT code : {24011u, 24201u, 24202u, 24203u, 24204u, 24205u, 24206u, 24302u, 24303u, 24304u, 24305u, 24306u,
                      24307u, 24308u, 24311u, 24312u, 24315u, 24316u}) {
        char tekst[512] = {};
        ASSERT_GT(LoadStringA(TextLib(), code, tekst, sizeof tekst), 10) << code;
        EXPECT_EQ(std::strchr(tekst, '?'), nullptr) << code;
    }
    for (int m : {24, 71, 114, 115, 116, 117, 120, 137, 138, 139, 140, 141, 153}) {
        const char* t = KRLIB_GetResTekst(TextLib(), 40015, m);
        ASSERT_NE(t, nullptr) << m;
        EXPECT_GT(std::strlen(t), 10u) << m;
    }
}

}  // namespace
