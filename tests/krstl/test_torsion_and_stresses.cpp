// Torsion (EN 1993-1-1 6.2.7), the stress combinations of 6.2.1 and the elastic point checks of
// 6.2.1(5).
#include <cmath>

#include "EN3P11_62.h"
#include "StlDrsnGedetailleerd.h"
#include "stl_doorsnede.h"

namespace {

constexpr float kFy = 235.0f;

class TorsionTest : public stltest::DoorsnedeTest {
protected:
    void Trd(float* t, float* w, float* b) {
        EN3_P11_6_2_7_Trd(&S().BG, S().PG, S().MG, &S().IG, &S().KR, 2, &S().RES, &S().nuc, &S().UC, t, w, b, 0);
    }
    void CombTorsie(float sigma, float tau, int32_t force) {
        EN3_P11_6_2_CombTorsie(&S().BG, S().PG, S().PG4, S().MG, &S().IG, &S().KR, &S().BEL, 3, sigma, tau, 0.0f,
                               &S().RES, &S().nuc, &S().UC, 0, force);
    }
};

TEST_F(TorsionTest, StVenantShareFromBetaT) {
    struct Geval {
        int16_t type;
        float beta, alpha;
    };
    for (const Geval& g : {Geval{4, 0.69f, 0.0f}, Geval{4, 0.7f, 0.0f}, Geval{4, 7.85f, 0.5f}, Geval{4, 15.0f, 1.0f},
                           Geval{12, 0.1f, 1.0f}, Geval{11, 0.1f, 1.0f}, Geval{35, 0.1f, 1.0f}})
        EXPECT_NEAR(EN3_P11_6_2_7_Bep_Alpha_T(g.type, g.beta), g.alpha, 1e-6f) << g.type << " " << g.beta;
    EXPECT_FLOAT_EQ(EN3_P11_6_2_7_Bep_Beta_T(210000.0f, 81000.0f, 1e5, 0.0, 6000.0f), 6000.0f * std::sqrt(0.001f))
        << "no warping stiffness: the quotient falls back to 0.001";
    EXPECT_FLOAT_EQ(EN3_P11_6_2_7_Bep_Beta_T(210000.0f, 81000.0f, 0.0, 1e11, 6000.0f), 0.001f);
}

TEST_F(TorsionTest, TorsionalMomentOfTheMemberAndTheLoadedLength) {
    Laad("IPE300");
    const float mx[7] = {-3e6f, 5e6f, 1e6f, 0, 0, 0, 0};
    for (int i = 0; i < 7; ++i) S().KR.KR_D[i].mwr = mx[i];
    float MxMax = 0, MxRange = 0;
    EN3_P11_6_2_7_Bep_Mxsd(&S().IG, &S().KR, &MxMax, &MxRange);
    EXPECT_FLOAT_EQ(MxMax, 5e6f);
    EXPECT_FLOAT_EQ(MxRange, 8e6f);

    // A cantilever at the start: torsion from the first section that carries it (x = 0 here).
    float p = -1, lengte = -1;
    S().IG.overstek[0] = 1;
    S().KR.KR_D[0].mwr = 0;
    EN3_P11_6_2_7_Bep_Longest_wr(&S().IG, &S().KR, 2000.0f, 50000.0f, &p, &lengte);
    EXPECT_FLOAT_EQ(lengte, 6000.0f - 6000.0f) << "the first loaded section is section 2 at x = L";
    EXPECT_FLOAT_EQ(p, 0.0f) << "p is never negative";
    S().IG.overstek[0] = 0;
    EN3_P11_6_2_7_Bep_Longest_wr(&S().IG, &S().KR, 2000.0f, 50000.0f, &p, &lengte);
    EXPECT_FLOAT_EQ(lengte, 6000.0f);
    EXPECT_FLOAT_EQ(p, 6000.0f);
}

TEST_F(TorsionTest, Ipe300TakesEachTorsionShareAtItsLargest) {
    // IPE 300 S235 between forks, 2 kNm in one section (MxMax = MxRange = 2 kNm), class 1: plastic moduli,
    // tau_Rd = fy / sqrt(3). By hand: G = E / (2 (1 + 0.3)) = 80769, k = sqrt(G It / (E Iw))
    // = sqrt(80769 20.12e4 / (210000 125.934e9)) = 7.8389e-4 /mm. B of a mid-span torque T between forks
    // = T L tanh(beta / 2) / (2 beta): L 6000: beta 4.703, B = 2e6 6000 0.98203 / 9.4067 = 1.2528e9 Nmm²;
    // L 25000: beta 19.60, B = 2e6 25000 1.0000 / 39.19 = 1.2757e9 Nmm² (alpha_T 1 there dropped it).
    struct Geval {
        float L, beta, B;
    };
    for (const Geval& g : {Geval{6000.0f, 4.703f, 1.2528e9f}, Geval{25000.0f, 19.60f, 1.2757e9f}}) {
        Laad("IPE300");
        S().KR.lschema[0] = g.L;
        const float Mx = 2e6f;
        S().KR.KR_D[2].mwr = Mx;
        float t = 0, w = 0, b = 0;
        Trd(&t, &w, &b);
        const STR_PROFIEL_GEG& p = P();
        const double tau = kFy / std::sqrt(3.0);
        EXPECT_NEAR(S().RES.torsie_beta_t, g.beta, 0.002 * g.beta) << g.L;
        EXPECT_NEAR(S().KR.KR_D[2].mbi, g.B, 0.002 * g.B) << g.L << ": the bimoment is kept with the forces";
        EXPECT_NEAR(t, Mx / (tau * p.wxwrpl), 1e-4) << g.L << ": St Venant from the whole torque";
        EXPECT_NEAR(w, Mx / (tau * p.wxwlpl), 1e-4) << g.L << ": warping shear from the whole torque";
        EXPECT_NEAR(b, g.B / (kFy * p.wxbpl), 0.002 * b) << g.L;
        const auto e = Toetsen();
        ASSERT_EQ(e.size(), 1u);
        EXPECT_EQ(e[0].artikel, 43267);
        EXPECT_EQ(e[0].formule, 44442);
        EXPECT_EQ(e[0].ntusres, 3);
        EXPECT_FLOAT_EQ(e[0].uc, t + w + b);
        EXPECT_TRUE(HeeftMelding(3));
        EXPECT_FALSE(HeeftMelding(2)) << "an I-section has its own torsion moduli";
    }
}

TEST_F(TorsionTest, HollowSectionCarriesAllTorsionByStVenant) {
    Laad("K200/100/8");
    S().KR.KR_D[2].mwr = 5e6f;
    float t = 0, w = -1, b = -1;
    Trd(&t, &w, &b);
    EXPECT_NEAR(t, 5e6 / (kFy / std::sqrt(3.0) * P().wxwrpl), 1e-4);
    EXPECT_EQ(w, 0.0f);
    EXPECT_EQ(b, 0.0f);

    // Formula 6.28 with a torsional shear stress above tau_Rd: no negative shear resistance.
    S().KR.KR_D[2].mwr = 3.0f * 5e6f / t;
    const float V = EN3_P11_6_2_7_VplTrd(&S().BG, S().PG, S().PG4, S().MG, &S().IG, &S().KR, 3, &S().RES, &S().nuc,
                                         &S().UC, 1);
    EXPECT_EQ(V, 0.0f);
}

TEST_F(TorsionTest, CombinationSwitchesToVonMisesOnlyAboveATinyShearStress) {
    struct Geval {
        float tau;
        int32_t formule;
        int ntusres;
    };
    for (const Geval& g : {Geval{1e-6f, 44401, 3}, Geval{2e-6f, 44404, 2}}) {
        Laad("IPE300");
        Krachten(3, -500e3f, 0, 0, 50e6f, 0);
        CombTorsie(100.0f, g.tau, 1);
        const auto e = Toetsen();
        ASSERT_EQ(e.size(), 1u) << g.tau;
        EXPECT_EQ(e[0].formule, g.formule);
        EXPECT_EQ(e[0].ntusres, g.ntusres);
        EXPECT_TRUE(HeeftMelding(19)) << "a class-1 section checked elastically";
        if (g.formule == 44401)  // N / Npl + My / Mpl,y
            EXPECT_NEAR(e[0].uc, 500e3 / (P().a * kFy) + 50e6 / (P().wpl[0] * kFy), 1e-4);
        else  // (6.1) as a ratio: [(sigma / f)^2 + 3 (tau / f)^2]^0.5, not its square
            EXPECT_NEAR(e[0].uc, 100.0 / kFy, 1e-4);
    }
}

TEST_F(TorsionTest, TorsionAloneDoesNotMakeAPlasticISectionElastic) {
    for (int32_t klasse : {2, 3}) {
        Laad("IPE300", klasse);
        Krachten(3, 0, 0, 0, 0, 0, 1e6f);
        CombTorsie(50.0f, 0.0f, 0);
        EXPECT_EQ(Formule(44404) != nullptr, klasse == 3) << klasse;  // (6.1) as a ratio
    }
}

TEST_F(TorsionTest, YieldCriterionFormula61) {
    float sv = 0, uc = 0;
    EN3_P11_6_2_1_frm_6_1(117.5f, 0.0f, 0.0f, 235.0f, 1.0f, &sv, &uc);
    EXPECT_FLOAT_EQ(uc, 0.25f);
    EN3_P11_6_2_1_frm_6_1(100.0f, -50.0f, 40.0f, 200.0f, 1.0f, &sv, &uc);
    EXPECT_NEAR(uc, 0.25 + 0.0625 + 0.125 + 3 * 0.04, 1e-6);
    EN3_P11_6_2_1_frm_6_1(100.0f, 0.0f, 0.0f, 0.0f, 1.0f, &sv, &uc);
    EXPECT_EQ(uc, 999.0f);
    EXPECT_EQ(sv, 999.0f);
}

class PointStressTest : public stltest::DoorsnedeTest {
protected:
    CStlDrsnGedetailleerd Doorsnede(double My, double N, double Vz = 0.0, double Mx = 0.0, double B = 0.0) {
        CStlDrsnGedetailleerd d;
        d.SetSterkte(kFy, 1.0);
        d.SetProfiel(P());
        d.SetSnede(3, 3000.0, 6000.0, 0, 1.2, 0.5);
        d.SetKrachten(Mx, My, 0.0, Vz, 0.0, N, B);
        d.MaakPuntenI();
        return d;
    }
};

TEST_F(PointStressTest, PureBendingPeaksAtTheFlangeFacesAndIsZeroAtTheCentre) {
    Laad("IPE300");
    CStlDrsnGedetailleerd d = Doorsnede(-100e6, 0.0);
    d.BerekenPunten(false);
    ASSERT_EQ(d.AantalPunten(), 9);
    const double sigma = 100e6 / (P().i[0] / 150.0);
    for (int i = 0; i < 9; ++i) {
        const STR_STLDRSNPUNT& p = d.Punt(i);
        EXPECT_EQ(p.punt, i + 1);
        if (std::fabs(std::fabs(p.z) - 150.0) < 1e-9) {
            EXPECT_NEAR(std::fabs(p.sigma_x_Ed), sigma, 1e-6) << p.punt;
        }
        EXPECT_NEAR(p.uc_interaction, std::fabs(p.sigma_x_Ed) / kFy, 1e-12) << "linear without shear";
        for (double deel : {p.uc_sigma_x_Ed_deel1, p.uc_sigma_x_Ed_deel2, p.uc_sigma_x_Ed_deel3})
            if (deel == 0.0) {
                EXPECT_FALSE(std::signbit(deel)) << "no negative zero at point " << p.punt;
            }
    }
    EXPECT_EQ(d.Punt(3).sigma_x_Ed, 0.0);
    STR_STLDRSNPUNT mtg;
    EXPECT_EQ(d.GetMaatgevendPunt(mtg), 9);
    EXPECT_EQ(mtg.punt, 1) << "the first of the equal extremes";
    EXPECT_GT(mtg.uc_sigma_x_Ed_deel2, 0.0) << "a governing compression is shown positive";
}

TEST_F(PointStressTest, VonMisesFormSquaresTheStressesAndTorsionNeedsAMoment) {
    Laad("IPE300");
    CStlDrsnGedetailleerd d = Doorsnede(0.0, -0.9 * kFy * P().a);
    d.BerekenPunten(true);
    for (int i = 0; i < 9; ++i) {
        EXPECT_NEAR(d.Punt(i).uc_interaction, 0.81, 1e-5);
        EXPECT_EQ(d.Punt(i).tau_Ed_wr_lijf, 0.0) << "Mx and B zero: no torsion stresses, whatever alpha_T";
        EXPECT_EQ(d.Punt(i).tau_Ed_wl_flens, 0.0);
        EXPECT_EQ(d.Punt(i).sigma_x_Mw_Ed, 0.0);
    }
    // Vz alone: the largest web shear at the centre, Sz Vz / (tw Iy).
    CStlDrsnGedetailleerd v = Doorsnede(0.0, 0.0, 200e3);
    v.BerekenPunten(true);
    const STR_PROFIEL_GEG& p = P();
    const double S0 = (150.0 - p.tf / 2) * p.b * p.tf + (150.0 - p.tf) * p.tw * (150.0 - p.tf) / 2;
    EXPECT_NEAR(v.Punt(3).tau_Ed_lijf, S0 * 200e3 / (p.tw * p.i[0]), 1e-6);
    STR_STLDRSNPUNT mtg;
    v.GetMaatgevendPunt(mtg);
    EXPECT_EQ(mtg.punt, 4);
}

TEST_F(PointStressTest, ElasticCheckEntriesByShearAndClass) {
    struct Geval {
        int32_t klasse;
        float Vz;
        int32_t artikel, formule, ntusres;
        float fd;
    };
    // The shear threshold is 50 N for this section.
    for (const Geval& g : {Geval{3, 49.0f, 43272, 44429, 3, kFy}, Geval{3, 51.0f, 43261, 44399, 2, kFy},
                           Geval{4, 0.0f, 43273, 44430, 3, 200.0f}}) {
        Laad("IPE300", g.klasse);
        S().IG.DG[2].fMG_sigma_plooi = 200.0f;
        Krachten(3, 0, 0, g.Vz, 80e6f, 0);
        EN3_P11_6_2_1_ElastischeToetsing(&S().BG, S().PG, S().PG4, S().MG, &S().IG, &S().KR, &S().RES, 3, &S().nuc,
                                         &S().UC);
        const auto e = Toetsen();
        ASSERT_EQ(e.size(), 1u) << g.klasse << " " << g.Vz;
        EXPECT_EQ(e[0].artikel, g.artikel);
        EXPECT_EQ(e[0].formule, g.formule);
        EXPECT_EQ(e[0].ntusres, g.ntusres);
        const double u = 80e6 / (P().i[0] / 150.0) / g.fd;
        EXPECT_NEAR(e[0].uc, g.ntusres == 2 ? u * u : u, 1e-3) << "against the plate-buckling stress in class 4";
        if (g.ntusres == 3) {
            EXPECT_EQ(e[0].subuc[0], 0.0f);
            EXPECT_NEAR(e[0].subuc[1], u, 1e-3) << "only the My part";
            EXPECT_EQ(e[0].subuc[2], 0.0f);
        }
        EXPECT_EQ(HeeftMelding(129), g.klasse == 4);
    }
}

TEST_F(PointStressTest, OtherShapesUseTheCornerStresses) {
    Laad("K200/100/8", 3);
    Krachten(3, -100e3f, 0, 0, 20e6f, 5e6f);
    EN3_P11_6_2_1_ElastischeToetsing(&S().BG, S().PG, S().PG4, S().MG, &S().IG, &S().KR, &S().RES, 3, &S().nuc,
                                     &S().UC);
    const auto e = Toetsen();
    ASSERT_EQ(e.size(), 1u);
    const STR_PROFIEL_GEG& p = P();
    const double sigma = 100e3 / p.a + 20e6 / p.wn[0] + 5e6 / p.w[1];  // the compressed corner
    EXPECT_NEAR(e[0].uc, sigma / kFy, 1e-4);
    EXPECT_EQ(e[0].Richting, -1);
    EXPECT_EQ(e[0].formule, 44429);
}

}  // namespace
