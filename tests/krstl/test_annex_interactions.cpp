// Dutch-annex rules of EN 1993-1-1 5.3.2 and 6.2: NB.20, the equivalent moment, NB.33, the shear
// reduction q and the interactions of 6.2.10. IPE 300 published values: A 53.81 cm2, Wpl,y
// 628.4 cm3, Wpl,z 125.2 cm3, b 150, tf 10.7 mm.
#include <cmath>

#include "EN3P11_62.h"
#include "NA3.h"
#include "stl_doorsnede.h"

namespace {

constexpr double kFy = 235.0;
constexpr double kA = 5381.0, kWply = 628.4e3, kWplz = 125.2e3;

class AnnexInteractionTest : public stltest::DoorsnedeTest {
protected:
    void Enkel(int32_t richting) {
        NA3_P11_6_2_10_Int_NDM_1_EC_NL(S().PG, S().PG4, S().MG, &S().IG, &S().KR, &S().BEL, &S().RES, 3, &S().nuc,
                                       &S().UC, richting);
    }
    void Biaxiaal() {
        NA3_P11_6_2_10_Int_NDM_2_EC_NL(nullptr, S().PG, S().PG4, S().MG, &S().IG, &S().KR, &S().BEL, &S().RES, 3,
                                       &S().nuc, &S().UC, 1);
    }
};

TEST_F(AnnexInteractionTest, ShearReductionQ) {
    struct Geval {
        float v, q;
        int32_t fout;
    };
    // q = min(1, 1.03 sqrt(1 - (V / Vpl)^2)): 1 up to V = 0.2396 Vpl.
    for (const Geval& g : {Geval{0.0f, 1.0f, 0}, Geval{0.2396f, 1.0f, 0}, Geval{0.5f, 0.89200f, 0},
                           Geval{-0.5f, 0.89200f, 0}, Geval{1.0f, 1e-10f, 1}, Geval{1.2f, 1e-10f, 1}}) {
        float q = -1;
        int32_t fout = -1;
        NA3_P11_6_2_10_h6_Bepaling_q(g.v * 300e3f, 300e3f, &q, &fout);
        EXPECT_NEAR(q, g.q, 1e-4f) << g.v;
        EXPECT_EQ(fout, g.fout) << g.v;
    }
    EXPECT_FLOAT_EQ(NA3_P11_5_3_2_h3_frm_NB_20(0.34f, 0.2f, 100e6f, 1e6f), 0.0f);
}

TEST_F(AnnexInteractionTest, Nb33OnlyInTheDutchAnnexForClassOneAndTwo) {
    STR_STAALKRACHTEN_PER_DRSN k{};
    k.nsd = -300e3f;
    k.msd[0] = 30e6f;
    k.msd[1] = 40e6f;
    struct Geval {
        int32_t variant, klasse;
        bool berekend;
    };
    for (const Geval& g : {Geval{2, 1, true}, Geval{2, 2, true}, Geval{2, 3, false}, Geval{4, 1, false}}) {
        float tM = 0, tN = 0, uc = 0, ucM = 0;
        int32_t n = 0, norm = 0, art = 0, frm = 0, nM = -1, frmM = 0;
        NA3_P11_6_2_9_1_h7_NB33_EC_NL(k, 100e6f, 1000e3f, g.variant, g.klasse, 0, &tM, &tN, &uc, &n, &norm, &art, &frm,
                                      &ucM, &nM, &frmM);
        if (g.berekend) {  // M = 50 kNm: 50 / 104 + 0.3^1.7
            EXPECT_NEAR(uc, 50.0 / 104.0 + std::pow(0.3, 1.7), 1e-5);
            EXPECT_NEAR(ucM, 0.5f, 1e-6f);
        } else {
            EXPECT_EQ(uc, 999.0f) << g.variant << " class " << g.klasse;
            EXPECT_EQ(ucM, 999.0f);
        }
        EXPECT_EQ(n, 2);
        EXPECT_EQ(nM, 0);
        EXPECT_EQ(norm, 43011);
        EXPECT_EQ(art, 43271);
        EXPECT_EQ(frm, 44467);
        EXPECT_EQ(frmM, 44468);
    }
}

TEST_F(AnnexInteractionTest, EquivalentMomentOfTheSectionChecks) {
    struct Geval {
        int32_t klassificatie;
        float lknik;
        double verwacht;  // of M1 = 100 kNm, M2 = -40 kNm, middle 20 kNm
    };
    for (const Geval& g : {Geval{2, 6300.0f, 0.6 * 100e6}, Geval{2, 6000.0f, 0.4 * 100e6},
                           Geval{1, 6000.0f, 0.85 * 100e6}}) {
        Laad("IPE300");
        S().IG.klassifikatie[0] = g.klassificatie;
        S().KR.lknik[0] = g.lknik;
        S().KR.KR_D[S().SA.begin - 1].msd[0] = 100e6f;
        S().KR.KR_D[S().SA.einde - 1].msd[0] = -40e6f;
        S().KR.KR_D[S().SA.middeny - 1].msd[0] = 20e6f;
        NA3_P11_6_2_M_equ(&S().SA, &S().KR, &S().IG, &S().RES, S().nuc, S().UC);
        // The larger of |M_mid + 0.1 (M1 - M2)| = 34 kNm and 0.6 M1 (0.4 M1 with the system length
        // as buckling length) for classification 2; 0.85 M1 otherwise.
        EXPECT_NEAR(S().RES.m_equ[0], g.verwacht, 1e-6 * g.verwacht) << g.klassificatie << " " << g.lknik;
    }
}

TEST_F(AnnexInteractionTest, SingleDirectionFormOnAnIpe300WithoutShear) {
    Laad("IPE300");
    // Without shear the resistances of 6.2.10(4) to (6) are Mc,y, Mc,z and Nc.
    float MV[2] = {}, NV[2] = {}, a[2] = {}, ared[2] = {};
    int32_t status = -1;
    Krachten(3, -400e3f, 0, 0, 80e6f, 0);
    NA3_P11_6_2_10_h4_tm_h6(S().PG, S().PG4, S().MG, &S().IG, &S().KR, &S().RES, 3, MV, NV, a, ared, &status);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(MV[0], kWply * kFy, 0.005 * kWply * kFy);
    EXPECT_NEAR(MV[1], kWplz * kFy, 0.005 * kWplz * kFy);
    EXPECT_NEAR(NV[0], kA * kFy, 0.005 * kA * kFy);
    EXPECT_FLOAT_EQ(NV[1], NV[0]);

    // My / MV + max(0, N / NV - a / 2) / (1 - a / 2) with a = (A - 2 b tf) / A.
    S().BEL.buiging[0] = 1;
    Enkel(1);
    const double aa = (kA - 2 * 150 * 10.7) / kA;
    const double h = 400e3 / (kA * kFy) - aa / 2;
    const double uc = 80e6 / (kWply * kFy) + h / (1 - aa / 2);
    const auto e = Toetsen();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].artikel, 43301);
    EXPECT_EQ(e[0].formule, 44469);
    EXPECT_NEAR(e[0].uc, uc, 0.005 * uc);
}

TEST_F(AnnexInteractionTest, UncoveredProfileKindGivesTheCapOrAWarning) {
    Laad("STRIP 200*10");
    Krachten(3, -10e3f, 0, 0, 0, 1e6f);
    EN3_P11_6_2_8en10_Toets_NT_EC_NL(S().PG, S().PG4, S().MG, &S().IG, &S().KR, &S().RES, 3, &S().nuc, &S().UC);
    auto e = Toetsen();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_FLOAT_EQ(e[0].uc, 3.0f);
    EXPECT_EQ(e[0].artikel, 43302);
    EXPECT_EQ(e[0].Richting, 1);
    Enkel(2);
    EXPECT_TRUE(HeeftMelding(5));
    EXPECT_EQ(Toetsen().size(), 1u);
}

TEST_F(AnnexInteractionTest, BiaxialExponentOfISectionsStaysAtLeastOne) {
    // alpha = beta = 1.6 - |n / (2 ln n)|, held at 1 where the form falls below it (n above about
    // 0.604; below 0 from about 0.783).
    struct Geval {
        double n, exponent;
    };
    for (const Geval& g : {Geval{0.3, 1.6 - 0.3 / (2 * std::fabs(std::log(0.3)))}, Geval{0.7, 1.0}, Geval{0.9, 1.0}}) {
        Laad("IPE300");
        const float Nc = EN3_P11_6_2_4_DrukCap(S().PG, S().PG4, S().MG, &S().IG, &S().RES, 3);
        Krachten(3, static_cast<float>(-g.n * Nc), 0, 0, 2e6f, 0.5e6f);
        float MV[2], NV[2], MNV[2];
        int32_t status = 0;
        ASSERT_EQ(NA3_P11_6_2_10_h7(S().PG, S().PG4, S().MG, &S().IG, &S().KR, &S().RES, 3, MV, NV, MNV, &status), 4);
        Biaxiaal();
        const auto e = Toetsen();
        ASSERT_EQ(e.size(), 1u) << g.n;
        EXPECT_EQ(e[0].artikel, 43304);
        EXPECT_EQ(e[0].formule, 44474);
        EXPECT_NEAR(e[0].subuc[0], std::pow(2e6 / MNV[0], g.exponent), 1e-4) << g.n;
        EXPECT_NEAR(e[0].subuc[1], std::pow(0.5e6 / MNV[1], g.exponent), 1e-4) << g.n;
    }
}

TEST_F(AnnexInteractionTest, BiaxialFormOfARectangularHollowSection) {
    Laad("K200/100/8");
    Krachten(3, -100e3f, 0, 0, 30e6f, 5e6f);
    float MV[2], NV[2], MNV[2];
    int32_t status = 0;
    NA3_P11_6_2_10_h7(S().PG, S().PG4, S().MG, &S().IG, &S().KR, &S().RES, 3, MV, NV, MNV, &status);
    // No shear: M_NV = Mc (1 - n) / (1 - a / 2) with a = (A - 2 b t) / A, at most Mc.
    const STR_PROFIEL_GEG& p = P();
    const double n = 100e3 / (p.a * kFy), a = std::min(0.5, (p.a - 2.0 * p.b * p.tw) / p.a);
    EXPECT_NEAR(MNV[0], std::min(1.0, (1 - n) / (1 - a / 2)) * p.wpl[0] * kFy, 1e-3 * p.wpl[0] * kFy);
    Biaxiaal();
    const auto e = Toetsen();
    ASSERT_EQ(e.size(), 1u);
    // |Mz| / M_NV,z at most 2/3: alpha 1, beta 2 and the factor 0.75 on the z term.
    ASSERT_LE(5e6 / MNV[1], 2.0 / 3.0);
    EXPECT_NEAR(e[0].uc, 30e6 / MNV[0] + 0.75 * std::pow(5e6 / MNV[1], 2.0), 1e-4);
}

}  // namespace
