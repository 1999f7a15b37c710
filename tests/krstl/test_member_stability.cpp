// Member stability of EN 1993-1-1 6.3.1 and 6.3.3: flexural buckling of a column, torsional
// buckling, the NB.NA buckling lengths, Annex B and the interaction of a beam-column, each against
// a hand computation.
#include <cmath>
#include <cstring>
#include <vector>

#include "EN3P11_6.h"
#include "EN3P11_631.h"
#include "EN3P11_633.h"
#include "EN3P11_Bijlage_B.h"
#include "NA3.h"
#include "StlTypen.h"
#include "plat_krprf.h"
#include "stl_doorsnede.h"

namespace {

constexpr double kPi2 = 9.869605;  // pi^2 as the library takes it
constexpr double E = 210000.0;

// The reduction factor of EN 1993-1-1 6.3.1.2 (formula 6.49).
double Chi(double alpha, double lambda) {
    const double phi = 0.5 * (1.0 + alpha * (lambda - 0.2) + lambda * lambda);
    return std::min(1.0, 1.0 / (phi + std::sqrt(phi * phi - lambda * lambda)));
}

class MemberStabilityTest : public stltest::DoorsnedeTest {
protected:
    void SetUp() override {
        DoorsnedeTest::SetUp();
        KRLIB_SetNormStaal(2);
    }
    // A column of 4 m of HE 200 A, class `klasse`, braced in both directions.
    void Kolom(int32_t staalsoort, float fy, int32_t klasse = 1) {
        Laad("HEA200", klasse, staalsoort, fy);
        for (int a = 0; a < 2; ++a) {
            S().KR.lschema[a] = S().KR.lknik[a] = 4000.0f;
            S().IG.klassifikatie[a] = 2;
        }
        S().IG.lsys = 4000.0f;
    }
    const STR_UNITY_CHECK* Melding(int32_t nr) const {
        for (int i = 0; i < st->s.nuc; ++i)
            if (st->s.UC[i].eTypeMelding != UC_TYPE_TOETSING && st->s.UC[i].eMelding == nr) return &st->s.UC[i];
        return nullptr;
    }
};

// ---- 6.3.1 --------------------------------------------------------------------------------------

TEST_F(MemberStabilityTest, BucklingCurvesOfARolledHSection) {
    struct Geval {
        int32_t staalsoort;
        float tf;
        int32_t y, z;
    } gevallen[] = {{3, 20, KROMME_B, KROMME_C}, {5, 20, KROMME_A, KROMME_A}, {3, 110, KROMME_D, KROMME_D},
                    {5, 110, KROMME_C, KROMME_C}};
    Laad("HEB300");
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.staalsoort * 1000 + g.tf);
        // h/b = 1.0: the h/b <= 1.2 rows of Table 6.2 (tf <= 100 mm, and above 100 mm).
        EXPECT_EQ(EN3_P11_6_3_1_3_h2(g.staalsoort, 1, P().type, 1, 1, 0, 0, 300, 300, 11, g.tf), g.y);
        EXPECT_EQ(EN3_P11_6_3_1_3_h2(g.staalsoort, 2, P().type, 1, 1, 0, 0, 300, 300, 11, g.tf), g.z);
    }
    // The member check takes the curve from its own profile: HE 300 B in S355 (tf 19).
    S().MG[0].staalsoort = 3;
    S().RES.ncsd = -100e3f;
    EN3_P11_6_3_1_1_Toets(&S().SA, S().PG, S().PG4, S().MG, &S().IG, &S().KR, &S().BEL, &S().RES, &S().nuc, &S().UC);
    EXPECT_EQ(S().RES.kromme_buc[0], KROMME_B);
    EXPECT_EQ(S().RES.kromme_buc[1], KROMME_C);
    S().MG[0].staalsoort = 5;
    EN3_P11_6_3_1_1_Toets(&S().SA, S().PG, S().PG4, S().MG, &S().IG, &S().KR, &S().BEL, &S().RES, &S().nuc, &S().UC);
    EXPECT_EQ(S().RES.kromme_buc[0], KROMME_A);
    EXPECT_EQ(S().RES.kromme_buc[1], KROMME_A);
}

TEST_F(MemberStabilityTest, ColumnOfHE200AInS235BucklesAboutZByCurveC) {
    Kolom(1, 235.0f);
    const STR_PROFIEL_GEG& p = P();
    // The library's section against the published HE 200 A: A = 53.83 cm2, Iz = 1336 cm4.
    EXPECT_NEAR(p.a, 5383.0, 0.01 * 5383.0);
    EXPECT_NEAR(p.i[1], 13.36e6, 0.01 * 13.36e6);
    S().RES.ncsd = -500e3f;
    EN3_P11_6_3_1_1_Toets(&S().SA, S().PG, S().PG4, S().MG, &S().IG, &S().KR, &S().BEL, &S().RES, &S().nuc, &S().UC);

    // By hand, with the published values: Ncr = pi^2 E Iz / L^2 = 1730.6 kN, lambda = 0.855,
    // phi = 1.026, chi = 0.628, Nb,Rd = chi A fy / gamma_M1 (1.0) = 795 kN.
    const double NcrZ = 9.8696 * E * 13.36e6 / (4000.0 * 4000.0);
    const double lz = std::sqrt(5383.0 * 235.0 / NcrZ);
    const double chiZ = Chi(0.49, lz);
    EXPECT_NEAR(lz, 0.855, 0.001);
    EXPECT_NEAR(chiZ, 0.628, 0.001);
    EXPECT_EQ(S().RES.kromme_buc[0], KROMME_B);
    EXPECT_EQ(S().RES.kromme_buc[1], KROMME_C);
    EXPECT_NEAR(S().RES.knik_lambda_rel[1], lz, 0.005 * lz);
    EXPECT_NEAR(S().RES.omega_buc[1], chiZ, 0.005 * chiZ);
    EXPECT_NEAR(S().RES.NbRd[1], chiZ * 5383.0 * 235.0, 0.01 * chiZ * 5383.0 * 235.0);

    // The same chain exactly on the library's own section values.
    const double ncr = kPi2 * E * p.i[1] / 16e6, l = std::sqrt(p.a * 235.0 / ncr), chi = Chi(0.49, l);
    EXPECT_NEAR(S().RES.f_euler[1], ncr, 1e-5 * ncr);
    EXPECT_NEAR(S().RES.NbRd[1], chi * p.a * 235.0, 1e-5 * chi * p.a * 235.0);
    const STR_UNITY_CHECK* z = Formule(44451);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->norm, 43011);
    EXPECT_EQ(z->artikel, 43281);
    EXPECT_EQ(z->Richting, 1);
    EXPECT_NEAR(z->uc, 500e3 / (chi * p.a * 235.0), 1e-5);
    ASSERT_NE(Formule(44450), nullptr);
    EXPECT_EQ(Formule(44450)->Richting, 0);
    EXPECT_LT(Formule(44450)->uc, z->uc) << "the strong axis buckles later";
}

TEST_F(MemberStabilityTest, ACompressionAtTheNegligibleLimitIsNotChecked) {
    Kolom(1, 235.0f);
    S().RES.ncsd = -50.0f;  // the limit of min(A / 2, 50) N
    EN3_P11_6_3_1_1_Toets(&S().SA, S().PG, S().PG4, S().MG, &S().IG, &S().KR, &S().BEL, &S().RES, &S().nuc, &S().UC);
    EXPECT_TRUE(Toetsen().empty());
    EXPECT_GT(S().RES.NbRd[1], 0.0f) << "the resistance is still determined";
    S().RES.ncsd = -51.0f;
    EN3_P11_6_3_1_1_Toets(&S().SA, S().PG, S().PG4, S().MG, &S().IG, &S().KR, &S().BEL, &S().RES, &S().nuc, &S().UC);
    EXPECT_EQ(Toetsen().size(), 2u);
}

TEST_F(MemberStabilityTest, MissingBucklingFactorIsTakenFromTheAnnex) {
    Kolom(1, 235.0f);
    S().MG[0].Gamma_M1 = 0.0f;
    S().RES.ncsd = -500e3f;
    EN3_P11_6_3_1_1_Toets(&S().SA, S().PG, S().PG4, S().MG, &S().IG, &S().KR, &S().BEL, &S().RES, &S().nuc, &S().UC);
    EXPECT_FLOAT_EQ(S().MG[0].Gamma_M1, 1.0f);
    EXPECT_LT(Formule(44451)->uc, 999.0f);
}

TEST_F(MemberStabilityTest, ColumnInFireByEN1993_1_2) {
    Kolom(1, 235.0f);
    STR_INVOER_GEG& ig = S().IG;
    ig.belcombtype = 6;
    ig.bIsBrandBerekening = 1;
    ig.GammaM_fi_mech = 1.0f;
    for (int z = 0; z < 3; ++z) ig.ky_Theta[z] = 0.47f, ig.kE_Theta[z] = 0.31f;  // about 600 C
    S().KR.KniklengteBijBrand[0] = S().KR.KniklengteBijBrand[1] = 2000.0f;
    S().RES.ncsd = -200e3f;
    EN3_P11_6_3_1_1_Toets(&S().SA, S().PG, S().PG4, S().MG, &S().IG, &S().KR, &S().BEL, &S().RES, &S().nuc, &S().UC);
    // EN 1993-1-2 4.2.3.2: lambda_theta = lambda sqrt(ky / kE), alpha = 0.65 sqrt(235 / fy).
    const double l20 = std::sqrt(P().a * 235.0 / (kPi2 * E * P().i[1] / 4e6));
    const double lt = l20 * std::sqrt(0.47 / 0.31), a = 0.65;
    const double phi = 0.5 * (1 + a * lt + lt * lt), chi = 1 / (phi + std::sqrt(phi * phi - lt * lt));
    EXPECT_NEAR(S().RES.knik_lambda_rel_T20[1], l20, 1e-4);
    EXPECT_NEAR(S().RES.knik_lambda_rel[1], lt, 1e-4);
    EXPECT_NEAR(S().RES.omega_buc[1], chi, 1e-4);
    const double Nb = chi * P().a * 0.47 * 235.0;
    EXPECT_NEAR(S().RES.NbRd[1], Nb, 1e-4 * Nb);
    const STR_UNITY_CHECK* z = Formule(44803);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->norm, 43012);
    EXPECT_EQ(z->artikel, 44784);
    EXPECT_NEAR(z->uc, 200e3 / Nb, 1e-4);
}

TEST_F(MemberStabilityTest, ProfileKindsWithTheirMessages) {
    Kolom(1, 235.0f);
    S().RES.ncsd = -100e3f;
    P().type = 50;  // Dividared: no buckling about z
    EN3_P11_6_3_1_1_Toets(&S().SA, S().PG, S().PG4, S().MG, &S().IG, &S().KR, &S().BEL, &S().RES, &S().nuc, &S().UC);
    EXPECT_NE(Melding(165), nullptr);
    EXPECT_NE(Formule(44450), nullptr);
    EXPECT_EQ(Formule(44451), nullptr);

    P().type = 10;  // an angle is checked, with its message
    EN3_P11_6_3_1_1_Toets(&S().SA, S().PG, S().PG4, S().MG, &S().IG, &S().KR, &S().BEL, &S().RES, &S().nuc, &S().UC);
    EXPECT_NE(Melding(59), nullptr);
    EXPECT_NE(Formule(44451), nullptr);
    EXPECT_EQ(S().RES.kromme_buc[1], KROMME_B);
}

TEST_F(MemberStabilityTest, StripsOfADividaredBuckleBetweenTheSlottedHoles) {
    Laad("Dividared H265/15/25");
    ASSERT_EQ(P().type, 50);
    if (!P().pExtra_PG) {
        ASSERT_TRUE(KRSTL_Alloc_Extra_PG(&P().pExtra_PG));
    }
    if (!P().pExtra_PG->pKP_DividAred) {
        ASSERT_TRUE(KRSTL_Alloc_KP_DividAred(&P().pExtra_PG->pKP_DividAred));
    }
    STRUCTPROFIELEXTRA_KP_DIVIDARED& d = *P().pExtra_PG->pKP_DividAred;
    int32_t fout = 0;
    ASSERT_EQ(KRPRF_KP_Dividared_GetData(P().naam, &d, &fout), 1);
    ASSERT_TRUE(KRSTL_Malloc_DividAredRes(1, &S().RES.pKP_DividAredRes));
    const float N = -800e3f;
    Krachten(1, N, 0, 0, 0, 0);
    float ucMax[2] = {-1.0f, -1.0f};
    EN3_P11_6_3_1_1_Toets_Dividared(&S().SA, S().PG, S().PG4, S().MG, &S().IG, &S().KR, 0, ucMax, &S().RES, &S().nuc,
                                    &S().UC);

    // By hand: half the pitch of the holes plus the slope of the web over the free width.
    const double w = d.dbo - 2 * d.dar - d.dtw;
    const double L = 0.5 * (d.dHohSlobgatFlens + std::tan(29.78 * 3.14159265358979 / 180.0) * w);
    const double b[2] = {d.dbo - d.dar, (d.dbu - (d.dbo - 2 * d.dar)) / 2}, t[2] = {d.dto, d.dtu};
    const STR_RES_KP_DIVIDARED& r = *S().RES.pKP_DividAredRes;
    for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE(s);
        const double A = b[s] * t[s], I = t[s] * t[s] * t[s] * b[s] / 12;
        const double Ncr = kPi2 * E * I / (L * L), l = std::max(std::sqrt(A * 235.0 / Ncr), 0.2);
        const double chi = Chi(0.34, l), Ns = A * N / P().a;
        EXPECT_NEAR(r.l_knik[s], L, 1e-3);
        EXPECT_NEAR(r.f_euler[s], Ncr, 1e-4 * Ncr);
        EXPECT_EQ(r.kromme_buc[s], KROMME_B);
        EXPECT_NEAR(r.NbRd[s], chi * A * 235.0, 1e-4 * chi * A * 235.0);
        EXPECT_NEAR(r.Ncsd[s], Ns, 1e-4 * std::fabs(Ns));
        EXPECT_NEAR(ucMax[s], -Ns / (chi * A * 235.0), 1e-4);
        const STR_UNITY_CHECK* e = Formule(s == 0 ? 44483 : 44484);
        ASSERT_NE(e, nullptr);
        EXPECT_NEAR(e->uc, ucMax[s], 1e-6);
    }

    // Strips in tension make no entry.
    KRSTL_Init_Uc(&S().nuc, &S().UC);
    Krachten(1, 100e3f, 0, 0, 0, 0);
    EN3_P11_6_3_1_1_Toets_Dividared(&S().SA, S().PG, S().PG4, S().MG, &S().IG, &S().KR, 0, ucMax, &S().RES, &S().nuc,
                                    &S().UC);
    EXPECT_TRUE(Toetsen().empty());
}

TEST_F(MemberStabilityTest, TorsionalBucklingUsesCurveC) {
    Kolom(1, 235.0f);
    S().RES.ncsd = -300e3f;
    EN3_P11_6_3_1_4_Toets_T(&S().SA, S().PG, S().PG4, S().MG, &S().IG, &S().KR, &S().RES, &S().UC, &S().nuc);
    EN3_P11_6_3_1_4_Toets_TF(&S().SA, S().PG, S().PG4, S().MG, &S().IG, &S().KR, &S().RES, &S().UC, &S().nuc);
    EXPECT_NE(Melding(18), nullptr) << "no torsional buckling force";
    EXPECT_NE(Melding(40), nullptr) << "no flexural-torsional buckling force";
    EXPECT_TRUE(Toetsen().empty());

    S().KR.f_e_theta = 1.5e6f;
    EN3_P11_6_3_1_4_Toets_T(&S().SA, S().PG, S().PG4, S().MG, &S().IG, &S().KR, &S().RES, &S().UC, &S().nuc);
    const double NcRd = P().a * 235.0, l = std::sqrt(NcRd / 1.5e6), chi = Chi(0.49, l);
    EXPECT_NEAR(S().RES.lambda_theta_rel, l, 1e-5);
    EXPECT_NEAR(S().RES.omega_theta, chi, 1e-5);
    const STR_UNITY_CHECK* t = Formule(44452);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->artikel, 43284);
    EXPECT_NEAR(t->uc, 300e3 / (chi * NcRd), 1e-5);
}

// ---- NB.NA ----------------------------------------------------------------------------------------

TEST(BucklingLengthNBNA, CharacteristicEquationsOfBracedAndSwayMembers) {
    struct Geval {
        const char* wat;
        float ca, cb;
        double geschoord, ongeschoord;
    } gevallen[] = {
        {"nearly fixed at both ends", 0.001f, 0.001f, 0.501, 1.002},
        {"fixed and hinged", 0.001f, 1e15f, 0.700, 1.994},
        {"hinged and fixed", 1e15f, 0.001f, 0.700, 1.994},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        EXPECT_NEAR(NA3_P11_Bijlage_NB_NA_1_2_h3_frm_NB_NA_2(1000.0f, g.ca, g.cb) / 1000.0, g.geschoord, 0.002);
        EXPECT_NEAR(NA3_P11_Bijlage_NB_NA_1_2_h3_frm_NB_NA_6(1000.0f, g.ca, g.cb) / 1000.0, g.ongeschoord, 0.002);
    }
    EXPECT_NEAR(NA3_P11_Bijlage_NB_NA_1_2_h3_frm_NB_NA_2(1000.0f, 1e15f, 1e15f), 1000.0, 1.0) << "pinned";
    EXPECT_GT(NA3_P11_Bijlage_NB_NA_1_2_h3_frm_NB_NA_6(1.0f, 100.0f, 100.0f), 1e6f) << "a root near 0";

    float ch = 0, cv = 0, rh = 0, rv = 0;
    NA3_P11_Bijlage_NB_NA_1_2_h2_Opm(&ch, &cv, &rh, &rv);
    EXPECT_FLOAT_EQ(ch, 5.0f);
    EXPECT_FLOAT_EQ(cv, 0.25f);
    EXPECT_FLOAT_EQ(rh, 0.2f);
    EXPECT_FLOAT_EQ(rv, 4.0f);
}

TEST(BucklingLengthNBNA, RestraintParametersFromEndMomentsAndRotations) {
    const float EI = 210000.0f * 1e7f, L = 5000.0f;
    // k = M / phi; C = EI / (L k).
    float c1 = 0, c2 = 0, lef = 0;
    NA3_P11_Bijlage_NB_NA_Lk_M_Phi(1e7f, 2e7f, 1e-3f, 1e-3f, 210000.0f, 1e7f, L, 0, 2, &c1, &c2, &lef);
    EXPECT_NEAR(c1, EI / (L * 1e10), 1e-4 * EI / (L * 1e10));
    EXPECT_NEAR(c2, EI / (L * 2e10), 1e-4 * EI / (L * 2e10));
    EXPECT_NEAR(lef, NA3_P11_Bijlage_NB_NA_1_2_h3_frm_NB_NA_2(L, c1, c2), 0.01);

    // No moment and no rotation: no stiffness; a moment without rotation: fixed.
    NA3_P11_Bijlage_NB_NA_Lk_M_Phi(0.0f, 1e6f, 0.0f, 0.0f, 210000.0f, 1e7f, L, 0, 2, &c1, &c2, &lef);
    EXPECT_FLOAT_EQ(c1, 1e15f);
    EXPECT_NEAR(c2, 210000.0 * 1e7 / (L * 1e15), 1e-12);
    // A sway member hinged at both ends gets one fixed end: about 2 L.
    NA3_P11_Bijlage_NB_NA_Lk_M_Phi(0.0f, 0.0f, 0.01f, 0.01f, 210000.0f, 1e7f, L, 0, 1, &c1, &c2, &lef);
    EXPECT_FLOAT_EQ(c2, 0.0f);
    EXPECT_NEAR(lef / L, 2.0, 0.02);
    // Known parameters stand.
    c1 = 0.001f;
    c2 = 0.001f;
    NA3_P11_Bijlage_NB_NA_Lk_M_Phi(9e9f, 9e9f, 1.0f, 1.0f, 210000.0f, 1e7f, L, 1, 1, &c1, &c2, &lef);
    EXPECT_NEAR(lef / L, 1.002, 0.002);
}

class BucklingLengthRecalculationTest : public MemberStabilityTest {
protected:
    void SetUp() override {
        MemberStabilityTest::SetUp();
        Kolom(1, 235.0f);
        S().IG.klassifikatie[0] = 1;  // sway about y
        S().KR.lschema[0] = 5000.0f;
    }
    void Herbereken(const STR_NB_NA_KEUZES* keuzes) {
        NA3_P11_Bijlage_NB_NA_Lk_Herberekening(&S().SA, S().PG, S().MG, &S().IG, &S().KR, &S().ERR, 1, keuzes);
    }
    // End moment and rotation for a restraint parameter C at end e.
    void Inklemming(int e, float C) {
        const double EI = S().MG[0].e_modulus * P().i[0];
        S().KR.mkn[e][0] = 1e7f;
        S().KR.rot[e][0] = static_cast<float>(1e7 * 5000.0 * C / EI);
    }
};

TEST_F(BucklingLengthRecalculationTest, RotatingEndsWithoutMomentsMakeTheMemberBraced) {
    S().KR.rot[0][0] = S().KR.rot[1][0] = 0.002f;
    Herbereken(nullptr);
    EXPECT_EQ(S().IG.klassifikatie[0], 2);
    EXPECT_FLOAT_EQ(S().KR.lknik[0], 5000.0f);
    EXPECT_EQ(S().KR.lk_keuze[0], 0);
    EXPECT_FLOAT_EQ(S().KR.c[0][0], 99999.0f);
    EXPECT_FLOAT_EQ(S().KR.cb[1][0], 99999.0f);
    S().KR.lknik[1] = 1234.0f;
    NA3_P11_Bijlage_NB_NA_Lk_Herberekening(&S().SA, S().PG, S().MG, &S().IG, &S().KR, &S().ERR, 3, nullptr);
    EXPECT_FLOAT_EQ(S().KR.lknik[1], 1234.0f) << "no third axis";
}

TEST_F(BucklingLengthRecalculationTest, AHingeAtASupportIsLimitedToFive) {
    Inklemming(0, 20.0f);
    Inklemming(1, 0.001f);
    Herbereken(nullptr);
    EXPECT_NEAR(S().KR.cb[0][0], 20.0f, 0.01f);
    const float ongelimiteerd = S().KR.lknik[0];
    EXPECT_NEAR(ongelimiteerd, NA3_P11_Bijlage_NB_NA_1_2_h3_frm_NB_NA_6(5000.0f, S().KR.cb[0][0], S().KR.cb[1][0]),
                0.01f);

    S().IG.opleg[0] = 1;  // a hinged support
    const STR_NB_NA_KEUZES opleggingen{1, 0, 0};
    Herbereken(&opleggingen);
    EXPECT_NEAR(S().KR.cb[0][0], 20.0f, 0.01f) << "as computed";
    EXPECT_FLOAT_EQ(S().KR.c[0][0], 5.0f) << "as used";
    EXPECT_EQ(S().KR.lk_keuze[0], 1);
    EXPECT_NEAR(S().KR.lknik[0], NA3_P11_Bijlage_NB_NA_1_2_h3_frm_NB_NA_6(5000.0f, 5.0f, S().KR.c[1][0]), 0.01f);
    EXPECT_LT(S().KR.lknik[0], ongelimiteerd);
    EXPECT_EQ(S().ERR.aantal, 0) << "limiting at supports reports nothing";

    S().IG.opleg[0] = 0;  // a hinged member connection
    const STR_NB_NA_KEUZES scharnieren{0, 0, 1};
    Herbereken(&scharnieren);
    EXPECT_FLOAT_EQ(S().KR.c[0][0], 5.0f);
    ASSERT_EQ(S().ERR.aantal, 1);
    EXPECT_EQ(S().ERR.rec[0], 45);
    EXPECT_EQ(S().ERR.prio[0], 2);
}

TEST_F(BucklingLengthRecalculationTest, TheMemberCheckLimitsAFixedSupport) {
    Inklemming(0, 0.01f);
    Inklemming(1, 0.01f);
    S().IG.opleg[0] = 3;  // a fixed support
    const float L = NA3_P11_6_3_1_3_Lcr(&S().SA, S().PG, S().MG, &S().IG, &S().KR, &S().ERR, 1, &S().BEL);
    EXPECT_FLOAT_EQ(S().KR.c[0][0], 0.25f);
    EXPECT_NEAR(S().KR.c[1][0], 0.01f, 1e-4f) << "a member connection is not limited by default";
    EXPECT_EQ(S().KR.lk_keuze[0], 1);
    EXPECT_FLOAT_EQ(L, S().KR.lknik[0]);
    EXPECT_NEAR(L, NA3_P11_Bijlage_NB_NA_1_2_h3_frm_NB_NA_6(5000.0f, 0.25f, S().KR.c[1][0]), 0.01f);
}

// ---- Annex B ----------------------------------------------------------------------------------------

TEST(AnnexB, EquivalentMomentFactorsOfTableB3) {
    const float M = 100e6f, g = 50000.0f;
    struct Geval {
        const char* wat;
        float Mb, Mm, Me;
        int32_t punt, aanp, klass, lt;
        float Cm;
    } gevallen[] = {
        {"sway member", M, M / 2, 0, 0, 0, 1, 0, 0.9f},
        {"sway member, CmLT", M, M / 2, 0, 0, 0, 1, 1, 0.6f},
        {"no moments", 0, 0, 0, 0, 0, 2, 0, 1.0f},
        {"no moments, leaning load", 0, 0, 0, 0, 1, 2, 0, 0.6f},
        {"one end moment", M, M / 2, 0, 0, 0, 2, 0, 0.6f},
        {"equal end moments", M, M, M, 0, 0, 2, 0, 1.0f},
        {"opposite end moments", M, 0, -M, 0, 0, 2, 0, 0.4f},
        {"simply supported, distributed load", 0, M, 0, 0, 0, 2, 0, 0.95f},
        {"simply supported, point load", 0, M, 0, 1, 0, 2, 0, 0.9f},
        {"fixed ends, distributed load", -M, M / 2, -M, 0, 0, 2, 0, 0.5f},
        {"fixed ends, point load", -M, M / 2, -M, 1, 0, 2, 0, 0.4f},
        {"end moments of both signs, distributed load", -M, 0.8f * M, 0.5f * M, 0, 0, 2, 0, 0.79f},
        {"end moments of both signs, point load", -M, 0.8f * M, 0.5f * M, 1, 0, 2, 0, 0.74f},
        {"span moment governs, ends of both signs", -0.5f * M, M, 0.125f * M, 0, 0, 2, 0, 0.9375f},
        {"span moment governs, point load", -0.5f * M, M, 0.125f * M, 1, 0, 2, 0, 0.875f},
        // Equal end moments against the span moment (psi 1, alpha_h = 0.6 M / -M = -0.6).
        {"span moment governs, equal ends, distributed load", 0.6f * M, -M, 0.6f * M, 0, 0, 2, 0, 0.92f},
        {"span moment governs, equal ends, point load", 0.6f * M, -M, 0.6f * M, 1, 0, 2, 0, 0.84f},
    };
    for (const Geval& c : gevallen) {
        SCOPED_TRACE(c.wat);
        EXPECT_NEAR(EN3_P11_Bijlage_B_Tabel_B_3("Y", 0, c.Mm, c.Mb, c.Me, 0, 0, g, c.punt, c.aanp, c.klass, c.lt), c.Cm,
                    1e-5);
    }
}

TEST(AnnexB, InteractionFactorsOfTablesB1AndB2) {
    const float NRk = 1e6f, NEd = 3e5f;
    // Plastic rows, chi 0.8 and lambda 0.9: NEd / N' = 0.375.
    const float n = 0.375f;
    EXPECT_NEAR(EN3_P11_Bijlage_B_Tabel_B_1_k_yy(1, 1.0f, NEd, NRk, 0.8f, 0.9f, 0.6f), 0.6f * (1 + 0.7f * n), 1e-6);
    EXPECT_NEAR(EN3_P11_Bijlage_B_Tabel_B_1_k_yy(1, 1.0f, NEd, NRk, 0.8f, 1.5f, 0.6f), 0.6f * (1 + 0.8f * n), 1e-6);
    EXPECT_NEAR(EN3_P11_Bijlage_B_Tabel_B_1_k_yy(3, 1.0f, NEd, NRk, 0.8f, 0.9f, 0.6f), 0.6f * (1 + 0.54f * n), 1e-6);
    const float buis = 1 + 0.7f * n, I = 1 + 1.2f * n;
    EXPECT_NEAR(EN3_P11_Bijlage_B_Tabel_B_1_k_zz(2, 15, 1.0f, NEd, NRk, 0.8f, 0.9f, 1.0f), buis, 1e-6);
    EXPECT_NEAR(EN3_P11_Bijlage_B_Tabel_B_1_k_zz(2, 9, 1.0f, NEd, NRk, 0.8f, 0.9f, 1.0f), I, 1e-6);
    EXPECT_NEAR(EN3_P11_Bijlage_B_Tabel_B_1_k_zz(2, 0, 1.0f, NEd, NRk, 0.8f, 0.9f, 1.0f), std::max(buis, I), 1e-6);
    EXPECT_FLOAT_EQ(EN3_P11_Bijlage_B_Tabel_B_1_k_yz(1, 2.0f), 1.2f);
    EXPECT_FLOAT_EQ(EN3_P11_Bijlage_B_Tabel_B_1_k_yz(3, 2.0f), 2.0f);
    EXPECT_FLOAT_EQ(EN3_P11_Bijlage_B_Tabel_B_1_k_zy(1, 2.0f), 1.2f);
    EXPECT_FLOAT_EQ(EN3_P11_Bijlage_B_Tabel_B_1_k_zy(3, 2.0f), 1.6f);
    // Table B.2, kzy with D = (CmLT - 0.25) N'z.
    const float D = (0.6f - 0.25f) * 0.8f * NRk;
    EXPECT_NEAR(EN3_P11_Bijlage_B_Tabel_B_2_k_zy(1, 1.0f, NEd, NRk, 0.8f, 0.9f, 0.6f), 1 - 0.1f * 0.9f * NEd / D, 1e-6);
    EXPECT_NEAR(EN3_P11_Bijlage_B_Tabel_B_2_k_zy(1, 1.0f, NEd, NRk, 0.8f, 0.3f, 0.6f),
                std::min(1 - 0.1f * 0.3f * NEd / D, 0.9f), 1e-6);
    EXPECT_NEAR(EN3_P11_Bijlage_B_Tabel_B_2_k_zy(3, 1.0f, NEd, NRk, 0.8f, 1.3f, 0.6f), 1 - 0.05f * NEd / D, 1e-6);

    // An I-section not sensitive to torsion, compressed, bent about y only: kzy = 0.
    float yy = 0, yz = 0, zy = -1, zz = 0;
    EN3_P11_Bijlage_B_Tabel_B_1(3, 9, 1.0f, NEd, NRk, 1, 0, 0.8f, 0.8f, 0.9f, 0.9f, 0.6f, 1.0f, &yy, &yz, &zy, &zz);
    EXPECT_FLOAT_EQ(zy, 0.0f);
    EN3_P11_Bijlage_B_Tabel_B_1(3, 9, 1.0f, NEd, NRk, 1, 1, 0.8f, 0.8f, 0.9f, 0.9f, 0.6f, 1.0f, &yy, &yz, &zy, &zz);
    EXPECT_FLOAT_EQ(zy, 0.8f * yy);
    EN3_P11_Bijlage_B_Tabel_B_1(3, 9, 1.0f, 50.0f, NRk, 1, 0, 0.8f, 0.8f, 0.9f, 0.9f, 0.6f, 1.0f, &yy, &yz, &zy, &zz);
    EXPECT_GT(zy, 0.0f) << "no compression worth the name";
}

// Table 6.7: N_Rk = fy A, M_Rk = fy W (W_pl for classes 1 and 2, W_el otherwise); a class-4 section
// on its effective section (A_eff below 0.999 A) takes N_Rk = fy A_eff and M_i,Rk = fy W_eff,i, as
// flexural and lateral-torsional buckling do; without one, its reduced stress on the gross section.
// dM_i,Ed = e_N,i NEd = 0: a doubly symmetric effective section in compression does not shift.
TEST_F(MemberStabilityTest, CharacteristicResistancesOfTable6_7) {
    struct Geval {
        int32_t klasse;
        float Aeff;        // 0: the gross area
        float Weff[2];     // 0: the elastic moduli
        double f;          // the strength of N_Rk and M_Rk
    };
    const Geval gevallen[] = {
        {1, 0.0f, {0.0f, 0.0f}, 355.0}, {4, 14506.0f, {3.0e6f, 2.0e5f}, 355.0}, {4, 0.0f, {0.0f, 0.0f}, 225.0}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.klasse * 10 + (g.Aeff > 0.0f));
        Laad("IPE600", g.klasse, 3, 355.0f);
        for (int nr = 1; nr <= S().IG.nDrsn; ++nr) S().IG.DG[nr - 1].fMG_sigma_plooi = g.klasse == 4 ? 225.0f : 355.0f;
        S().PG4[0].a = g.Aeff > 0.0f ? g.Aeff : P().a;
        for (int a = 0; a < 2; ++a) S().PG4[0].w[a] = g.Weff[a] > 0.0f ? g.Weff[a] : P().w[a];
        float NRk = 0, MyRk = 0, MzRk = 0, dMy = 1, dMz = 1;
        EN3_P11_6_3_3_Tabel_6_7(S().PG, S().PG4, &S().IG, 3000e3f, &NRk, &MyRk, &MzRk, &dMy, &dMz);
        EXPECT_NEAR(NRk, g.f * (g.Aeff > 0.0f ? g.Aeff : P().a), 1e-5 * NRk);
        const float* W = g.klasse == 1 ? P().wpl : g.Aeff > 0.0f ? g.Weff : P().w;
        EXPECT_NEAR(MyRk, g.f * W[0], 1e-5 * MyRk);
        EXPECT_NEAR(MzRk, g.f * W[1], 1e-5 * MzRk);
        EXPECT_FLOAT_EQ(dMy, 0.0f);
        EXPECT_FLOAT_EQ(dMz, 0.0f);
    }
}

// ---- 6.3.3 ------------------------------------------------------------------------------------------

class BeamColumnTest : public MemberStabilityTest {
protected:
    // HE 200 A in S355 (class 1), 4 m, N and My = M at the start, 0 at the end; lateral-torsional
    // buckling given as chi_LT (kipkeuze 2) on one part per flange, as the 6.3.2 check leaves it.
    void Balkkolom(float N, float M, float chiLT) {
        Kolom(3, 355.0f);
        const float x[7] = {0, 4000, 2000, 2000, 2000, 2000, 2000};
        for (int16_t s = 1; s <= 7; ++s) Krachten(s, -N, 0, M / 4000.0f, M * (1 - x[s - 1] / 4000.0f), 0);
        S().RES.ncsd = -N;
        STR_KRACHT_KIP_EN_KNIKKIP& k = S().KR.kip_knikkip[0];
        k.kipkeuze = 2;
        k.chi_LT = chiLT;
        k.gaffelLengte = 4000.0f;
        for (int z = 0; z < 2; ++z) {
            k.keuze_ongest_lengte[z] = 4;
            k.aantal_delen[z] = 1;
            k.kip_longest[z][0] = 4000.0f;
            k.kip_msd_li[z][0] = M;
            k.kip_msd_mi[z][0] = M / 2;
            k.kip_msd_re[z][0] = 0.0f;
            k.kip_msd_ex[z][0] = M;
        }
        S().RES.kip_knikkip[0].mtg_zijde = 0;
        S().RES.kip_knikkip[0].mtg_deel[0] = S().RES.kip_knikkip[0].mtg_deel[1] = 1;
    }
    int32_t Toets() {
        return EN3_P11_6_3_3_Toets(&S().SA, S().PG, S().PG4, S().MG, &S().IG, &S().KR, &S().BEL, &S().RES, &S().nuc,
                                   &S().UC);
    }
    // The flexural-buckling quantities by hand on the library's section.
    void Knik(double& ly, double& lz, double& chiY, double& chiZ) {
        const double A = P().a, fy = 355.0;
        ly = std::sqrt(A * fy / (kPi2 * E * P().i[0] / 16e6));
        lz = std::sqrt(A * fy / (kPi2 * E * P().i[1] / 16e6));
        chiY = Chi(0.34, ly);  // curve b
        chiZ = Chi(0.49, lz);  // curve c
    }
};

// Both flanges held over their whole length: no torsional deformations (6.3.3(1)), Table B.1.
TEST_F(BeamColumnTest, InteractionByTableB1AgainstAHandComputation) {
    const float N = 400e3f, M = 60e6f;
    Balkkolom(N, M, 1.0f);
    std::strcpy(S().KR.szKipsteunenBovenInvoer, "0");
    std::strcpy(S().KR.szKipsteunenOnderInvoer, "0");
    EXPECT_EQ(Toets(), -1);
    EXPECT_EQ(KRSTL_GetKipKnikResMode(), -1);

    double ly, lz, chiY, chiZ;
    Knik(ly, lz, chiY, chiZ);
    const double NRk = P().a * 355.0, MyRk = P().wpl[0] * 355.0;
    // Cmy: end moment only (psi 0), 0.6; kyy plastic: Cmy (1 + min(ly - 0.2, 0.8) NEd / (chi_y NRk)).
    const double kyy = 0.6 * (1 + std::min(ly - 0.2, 0.8) * N / (chiY * NRk));
    EXPECT_NEAR(S().RES.Cm[0], 0.6, 1e-6);
    EXPECT_NEAR(S().RES.Cm[2], 0.0, 1e-6) << "no CmLT by Table B.1";
    EXPECT_NEAR(S().RES.k_int[0], kyy, 1e-4 * kyy);
    EXPECT_FLOAT_EQ(S().RES.k_int[2], 0.0f) << "kzy of an I-section bent about y only";
    EXPECT_FLOAT_EQ(S().RES.Nsd[0], N);

    const STR_UNITY_CHECK* f61 = Formule(44462);
    const STR_UNITY_CHECK* f62 = Formule(44464);
    ASSERT_NE(f61, nullptr);
    ASSERT_NE(f62, nullptr);
    EXPECT_EQ(f61->artikel, 43288);
    EXPECT_EQ(f61->ntusres, 3);
    const double n61 = N / (chiY * NRk), my61 = kyy * M / MyRk;
    EXPECT_NEAR(f61->subuc[0], n61, 1e-4 * n61);
    EXPECT_NEAR(f61->subuc[1], my61, 1e-4 * my61);
    EXPECT_NEAR(f61->uc, n61 + my61, 1e-4);
    EXPECT_NEAR(f62->uc, N / (chiZ * NRk), 1e-4);
    EXPECT_FLOAT_EQ(f62->subuc[1], 0.0f);

    // A search that changes nothing leaves set 1 as the lateral-torsional buckling check left set 0.
    EXPECT_FLOAT_EQ(S().KR.kip_knikkip[1].chi_LT, S().KR.kip_knikkip[0].chi_LT);
    EXPECT_EQ(S().RES.kip_knikkip[1].mtg_zijde, 0);
    EXPECT_EQ(S().RES.kip_knikkip[1].mtg_deel[0], 1);
    EXPECT_FLOAT_EQ(S().RES.kip_knikkip[1].deel_conservatief[0][0].Msd, M) << "the search record stays";
}

TEST_F(BeamColumnTest, ATorsionSensitiveMemberTakesTableB2) {
    const float N = 400e3f, M = 60e6f;
    Balkkolom(N, M, 0.9f);
    Toets();
    double ly, lz, chiY, chiZ;
    Knik(ly, lz, chiY, chiZ);
    const double NRk = P().a * 355.0, MyRk = P().wpl[0] * 355.0;
    // CmLT of the part (M, M/2, 0) is 0.6; kzy = 1 - 0.1 min(lz, 1) NEd / ((CmLT - 0.25) chi_z NRk).
    const double kyy = 0.6 * (1 + std::min(ly - 0.2, 0.8) * N / (chiY * NRk));
    const double kzy = 1 - 0.1 * std::min(lz, 1.0) * N / ((0.6 - 0.25) * chiZ * NRk);
    EXPECT_NEAR(S().RES.Cm[2], 0.6, 1e-6);
    EXPECT_NEAR(S().RES.k_int[2], kzy, 1e-4);
    EXPECT_NEAR(Formule(44462)->uc, N / (chiY * NRk) + kyy * M / (0.9 * MyRk), 1e-4);
    EXPECT_NEAR(Formule(44464)->uc, N / (chiZ * NRk) + kzy * M / (0.9 * MyRk), 1e-4);
    EXPECT_FLOAT_EQ(S().KR.kip_knikkip[1].chi_LT, 0.9f);
}

// An open section on fork supports is susceptible to torsional deformations whatever its lambda_LT:
// a given chi_LT of 1 (lambda_LT not above 0.4) takes Table B.2 too, k_zy with CmLT 0.6 of the part
// (M, M/2, 0): k_zy = 1 - 0.1 min(lambda_z, 1) NEd / ((0.6 - 0.25) chi_z NRk), where a switch on
// lambda_LT took k_zy = 0 of Table B.1. One flange held over its whole length leaves it susceptible.
TEST_F(BeamColumnTest, AnOpenSectionOnForkSupportsTakesTableB2AtAnyLambdaLT) {
    const float N = 400e3f, M = 60e6f;
    for (const char* onder : {"", "0"}) {
        SCOPED_TRACE(onder);
        Balkkolom(N, M, 1.0f);
        std::strcpy(S().KR.szKipsteunenBovenInvoer, "0");
        std::strcpy(S().KR.szKipsteunenOnderInvoer, onder);
        if (*onder) std::strcpy(S().KR.szKipsteunenBovenInvoer, "4");
        Toets();
        double ly, lz, chiY, chiZ;
        Knik(ly, lz, chiY, chiZ);
        const double NRk = P().a * 355.0, MyRk = P().wpl[0] * 355.0;
        const double kzy = 1 - 0.1 * std::min(lz, 1.0) * N / ((0.6 - 0.25) * chiZ * NRk);
        EXPECT_NEAR(S().RES.Cm[2], 0.6, 1e-6);
        EXPECT_NEAR(S().RES.k_int[2], kzy, 1e-4);
        EXPECT_NEAR(Formule(44464)->uc, N / (chiZ * NRk) + kzy * M / MyRk, 1e-4);
    }
}

TEST_F(BeamColumnTest, TheAccurateSearchInFireTakesThePartsSlendernessToTemperature) {
    Balkkolom(200e3f, 40e6f, 1.0f);
    STR_INVOER_GEG& ig = S().IG;
    ig.bKipNauwkeurig = 1;
    ig.belcombtype = 6;
    ig.bIsBrandBerekening = 1;
    ig.GammaM_fi_mech = 1.0f;
    for (int z = 0; z < 3; ++z) ig.ky_Theta[z] = 0.47f, ig.kE_Theta[z] = 0.31f;
    S().KR.KniklengteBijBrand[0] = S().KR.KniklengteBijBrand[1] = 4000.0f;
    // The part's own Mcr (its moment is the largest): lambda_LT = sqrt(Wpl fy / Mcr) at 20 C, as
    // the lateral-torsional buckling check left it.
    const double l20 = std::sqrt(P().wpl[0] * 355.0 / 300e6);
    S().RES.kip_knikkip[0].Mcr = 300e6f;
    S().RES.kip_knikkip[0].lambda_LT_rel = static_cast<float>(l20);
    Toets();
    const STR_TUSRES_KIP_DEEL& d = S().RES.kip_knikkip[1].deel_nauwkeurig[0][0];
    EXPECT_NEAR(d.Mcr, 300e6, 1.0);
    EXPECT_NEAR(d.lambda_LT_rel, l20 * std::sqrt(0.47 / 0.31), 1e-4);
    EXPECT_LT(d.chi_LT, 1.0f);
    EXPECT_NE(Formule(44819), nullptr) << "the interaction of EN 1993-1-2 4.2.3.5";
    EXPECT_EQ(Formule(44462), nullptr);
}

TEST_F(BeamColumnTest, WithoutCompressionTheArticleOfBendingOnly) {
    Balkkolom(0.0f, 60e6f, 1.0f);
    Toets();
    ASSERT_NE(Formule(44462), nullptr);
    EXPECT_EQ(Formule(44462)->artikel, 43291);
    EXPECT_FLOAT_EQ(Formule(44462)->subuc[0], 0.0f);
    EXPECT_EQ(Formule(44464)->artikel, 43291);
}

// Codes 44462 and 44464 serve 6.61 and 6.62, the castellated-beam interactions and (44464) the
// compressed T-flange with bending: their texts name every one of them.
TEST_F(BeamColumnTest, TheSharedFormulaTextsReadRightForEveryCheck) {
    struct Geval {
        UINT code;
        std::vector<const char*> woorden;
    };
    for (const Geval& g : {Geval{44462, {"6.61", "raatligger"}}, Geval{44464, {"6.62", "raatligger", "T-rand"}}}) {
        char tekst[512] = {};
        ASSERT_GT(LoadStringA(TextLib(), g.code, tekst, sizeof tekst), 10) << g.code;
        for (const char* w : g.woorden) EXPECT_NE(std::strstr(tekst, w), nullptr) << g.code << ": " << tekst;
    }
}

TEST_F(BeamColumnTest, NoGoverningPartNoInteraction) {
    Balkkolom(400e3f, 60e6f, 1.0f);
    S().RES.kip_knikkip[0].mtg_zijde = -1;
    S().KR.kip_knikkip[0].aantal_delen[0] = S().KR.kip_knikkip[0].aantal_delen[1] = 0;
    EXPECT_EQ(Toets(), -1);
    EXPECT_TRUE(Toetsen().empty());
    EXPECT_GT(S().RES.k_int[0], 0.0f) << "the factors are still determined";
}

TEST_F(BeamColumnTest, LeaningLoads) {
    Balkkolom(400e3f, 60e6f, 1.0f);
    // A leaning load within the member's own compression adds nothing.
    S().KR.aanp_bel[0] = -300e3f;
    EXPECT_FLOAT_EQ(KRSTL_BepMomentDeelUitAanpBel(S().PG, S().PG4, S().MG, &S().IG, &S().KR, &S().RES, 1), 0.0f);
    // A larger one: n / (n - 1) |N| e0 with e0 = (lambda - 0.2) alpha Mc,Rd / Nc,Rd.
    S().KR.aanp_bel[0] = -800e3f;
    double ly, lz, chiY, chiZ;
    Knik(ly, lz, chiY, chiZ);
    const double e0 = (ly - 0.2) * 0.34 * P().wpl[0] / P().a;
    const double n = kPi2 * E * P().i[0] / 16e6 / 800e3;
    const double dM = n / (n - 1) * 800e3 * e0;
    EXPECT_NEAR(KRSTL_BepMomentDeelUitAanpBel(S().PG, S().PG4, S().MG, &S().IG, &S().KR, &S().RES, 1), dM, 1e-4 * dM);
    EXPECT_NEAR(S().RES.e_ster[0], e0, 1e-4 * e0);
    EXPECT_NEAR(S().RES.n[0], n, 1e-4 * n);
    // Beyond the critical force: the moment that makes the check fail.
    S().KR.aanp_bel[1] = -1e9f;
    EXPECT_FLOAT_EQ(KRSTL_BepMomentDeelUitAanpBel(S().PG, S().PG4, S().MG, &S().IG, &S().KR, &S().RES, 2), 9.99e12f);
    Toets();
    EXPECT_GT(Formule(44462)->uc, 999.0f - 1e-3f);
}

// The P-delta of the whole sway load amplifies the member's own moment with the leaning load's bow:
// M_II = n / (n - 1) (M_I + |N_lean| e0) about that axis (EN 1993-1-1 5.2.2(5)B), not M_I added
// unamplified to the amplified bow. Both flanges held: Table B.1, and its note's k_zy = 0 for an
// I-section bent about y alone, the bow being that bending also without moments of its own.
TEST_F(BeamColumnTest, LeaningLoadAmplifiesTheMembersOwnMoment) {
    const float N = 400e3f, Nlean = 800e3f;
    for (const float M : {60e6f, 0.0f}) {
        SCOPED_TRACE(M);
        Balkkolom(N, M, 1.0f);
        double ly, lz, chiY, chiZ;
        Knik(ly, lz, chiY, chiZ);
        const double NRk = P().a * 355.0, MyRk = P().wpl[0] * 355.0;
        const double e0 = (ly - 0.2) * 0.34 * P().wpl[0] / P().a;
        const double n = kPi2 * E * P().i[0] / 16e6 / Nlean;
        const double n61 = N / (chiY * NRk), kyy = 0.6 * (1 + std::min(ly - 0.2, 0.8) * n61);
        const double MII = n / (n - 1) * (M + Nlean * e0);
        std::strcpy(S().KR.szKipsteunenBovenInvoer, "0");
        std::strcpy(S().KR.szKipsteunenOnderInvoer, "0");
        S().KR.aanp_bel[0] = -Nlean;
        S().KR.aanp_bel[1] = -N;
        EXPECT_NEAR(KRSTL_MomentMetAanpBel(S().PG, S().PG4, S().MG, &S().IG, &S().KR, -N, 1, M), MII, 1e-4 * MII);
        EXPECT_FLOAT_EQ(KRSTL_MomentMetAanpBel(S().PG, S().PG4, S().MG, &S().IG, &S().KR, -N, 2, -25e6f), 25e6f)
            << "an axis without a leaning load keeps its first-order moment";
        Toets();
        const STR_UNITY_CHECK* f61 = Formule(44462);
        const STR_UNITY_CHECK* f62 = Formule(44464);
        ASSERT_NE(f61, nullptr);
        ASSERT_NE(f62, nullptr);
        if (M > 0.0f) {
            EXPECT_NEAR(S().RES.Cm[0], 0.6, 1e-6);
            EXPECT_NEAR(f61->subuc[1], kyy * MII / MyRk, 1e-4 * kyy * MII / MyRk);
        }
        EXPECT_FLOAT_EQ(S().RES.k_int[2], 0.0f);
        EXPECT_FLOAT_EQ(f62->subuc[1], 0.0f);
        EXPECT_NEAR(f62->uc, N / (chiZ * NRk), 1e-4);
    }
}

}  // namespace

namespace {

class StabilityTextsTest : public stltest::StlTest {};

TEST_F(StabilityTextsTest, EveryCodeAndMessageOfTheStabilityChecksHasItsText) {
    for (UINT code : {43251u, 43281u, 43284u, 43288u, 43289u, 43290u, 43291u, 43306u, 43309u, 43310u, 44449u, 44450u,
                      44451u, 44452u, 44462u, 44464u, 44465u, 44466u, 44477u, 44483u, 44484u, 44784u, 44802u, 44803u,
                      44823u, 44824u}) {
        char tekst[512] = {};
        ASSERT_GT(LoadStringA(TextLib(), code, tekst, sizeof tekst), 10) << code;
        EXPECT_EQ(std::strchr(tekst, '?'), nullptr) << code << ": every character has its CP1252 form";
    }
    for (int m : {15, 16, 17, 18, 40, 45, 59, 68, 69, 71, 163, 165}) {
        const char* t = KRLIB_GetResTekst(TextLib(), 40015, m);
        ASSERT_NE(t, nullptr) << m;
        EXPECT_GT(std::strlen(t), 10u) << m;
    }
}

}  // namespace
