// The lateral-torsional buckling load model: point and uniform loads from a moment, the
// equivalence of a moment line, the loads and moments per part between restraints.
#include <cmath>
#include <cstring>

#include "EN3P11_632.h"
#include "StlKipBelasting.h"
#include "StlKipSteunen.h"
#include "stl_staaf.h"
#include "stl_test.h"

namespace {

class KipBelastingTest : public stltest::StlTest {};

constexpr float kL = 6000.0f;

TEST_F(KipBelastingTest, LoadsFromOneMoment) {
    // M(a) = M0 (1 - a/L) + ML a/L + q a (L - a) / 2 + F min(a, L - a) / 2
    const float M0 = 2e6f, ML = -1e6f, q = 3.0f, F = 4000.0f, a = 2000.0f;
    const float Ma = M0 * (1 - a / kL) + ML * a / kL + q * a * (kL - a) / 2 + F * a / 2;
    EXPECT_NEAR(KRSTL_Bep_Kip_F(M0, Ma, ML, a, kL, q), F, 1e-3f * F);
    EXPECT_NEAR(KRSTL_Bep_Kip_q(M0, Ma, ML, a, kL, F), q, 1e-4f * q);
    EXPECT_FLOAT_EQ(KRSTL_Bep_Kip_F(M0, Ma, ML, 0.0f, kL, q), 1e12f);
    EXPECT_FLOAT_EQ(KRSTL_Bep_Kip_q(M0, Ma, ML, kL, kL, F), 1e10f);
    // The model is continuous at mid-span.
    const float links = KRSTL_InterpoleerKipSteunMoment(M0, ML, q, F, kL, kL / 2 - 1e-3f);
    const float rechts = KRSTL_InterpoleerKipSteunMoment(M0, ML, q, F, kL, kL / 2 + 1e-3f);
    EXPECT_NEAR(links, rechts, 10.0f);
    EXPECT_NEAR(KRSTL_InterpoleerKipSteunMoment(0, 0, 0, F, kL, kL / 2), F * kL / 4, 1.0f);
    EXPECT_FLOAT_EQ(KRSTL_GetMoment_VerwijderPiek(-3, -5), -3);
    EXPECT_FLOAT_EQ(KRSTL_GetMoment_VerwijderPiek(5, 3), 3);
    EXPECT_FLOAT_EQ(KRSTL_GetMoment_VerwijderPiek(3, -5), 3);
}

TEST_F(KipBelastingTest, EquivalentLoadOfAMomentLine) {
    struct Geval {
        const char* naam;
        float M0, Mkw, Mm, Mdkw, ML;
        int32_t begin, eind, gegeven;
        float q, F;
        int32_t niet, soort;
    } gevallen[] = {
        // q = 2: Mm = q L^2 / 8, M1/4 = 3 q L^2 / 32
        {"uniform load", 0, 6.75e6f, 9e6f, 6.75e6f, 0, 0, 0, -1, 2.0f, 0.0f, 0, -1},
        // F = 6000: Mm = F L / 4, M1/4 = F L / 8
        {"point load", 0, 4.5e6f, 9e6f, 4.5e6f, 0, 0, 0, -1, 0.0f, 6000.0f, 0, -1},
        {"cantilever, constant", 5e6f, 5e6f, 5e6f, 5e6f, 5e6f, 1, 0, -1, 0.0f, 0.0f, 0, 4},
        {"cantilever, straight to zero", 8e6f, 6e6f, 4e6f, 2e6f, 0, 1, 0, -1, 0.0f, 0.0f, 0, 6},
        // a cantilever under a uniform load q = 1 from the free end at L: M(x) = -q (L - x)^2 / 2
        {"cantilever, parabola", -18e6f, -10.125e6f, -4.5e6f, -1.125e6f, 0, 1, 0, -1, 0.0f, 0.0f, 0, 5},
        {"cantilever, zero line", 0, 0, 0, 0, 0, 0, 1, -1, 0.0f, 0.0f, 0, -1},
        {"given kind", 0, 6.75e6f, 9e6f, 6.75e6f, 0, 0, 0, 2, 2.0f, 0.0f, 0, 5},
    };
    for (const Geval& g : gevallen) {
        float q = -1, F = -1;
        int32_t niet = -1, soort = 0;
        KRSTL_Bep_Kip_Equiv_qlast(g.M0, g.Mkw, g.Mm, g.Mdkw, g.ML, kL / 2, kL, g.begin, g.eind, 50000.0f, 50.0f,
                                  g.gegeven, 0, &q, &F, &niet, &soort);
        EXPECT_EQ(soort, g.soort) << g.naam;
        if (g.soort == -1 || std::string(g.naam) == "given kind") {
            EXPECT_NEAR(q, g.q, 1e-4f) << g.naam;
            EXPECT_NEAR(F, g.F, 0.5f) << g.naam;
            EXPECT_EQ(niet, g.niet) << g.naam;
        }
    }
    // Quarter-point moments that no uniform load explains: not equivalent.
    float q = 0, F = 0;
    int32_t niet = 0, soort = 0;
    KRSTL_Bep_Kip_Equiv_qlast(0, 2e6f, 9e6f, 8e6f, 0, 0.3f * kL, kL, 0, 0, 50000.0f, 50.0f, -1, 0, &q, &F, &niet,
                              &soort);
    EXPECT_EQ(niet, 1);
}

TEST_F(KipBelastingTest, LoadsAndMomentsPerPart) {
    stltest::Staaf st("IPE300", kL);
    STR_STAAL& s = st.s;
    // Restraints at 0, 3 and 6 m on both flanges; sections at 0, 6, and 0.9, 3, 4.5 m.
    const float x[7] = {0, kL, 900, 3000, 3000, 4500, 3000};
    for (int i = 0; i < 7; ++i) {
        s.IG.DG[i].xPos = x[i];
        s.KR.KR_D[i].qsd[1] = -2.0f;
        s.KR.KR_D[i].msd[0] = -1000.0f * x[i];
    }
    s.KR.KR_D[2].Psd[1] = -10000.0f;  // at 0.3 of the first part
    s.KR.KR_D[5].Psd[1] = -8000.0f;   // at mid of the second part
    int32_t melding = 0, ok[2] = {0, 0}, fout = 0;
    KRSTL_BepaalKipSteunAfst(&s.KR, "3;3", "2*3", kL, 1, 1, 0, &melding, ok, &fout);
    KRSTL_Bep_Kip_q_en_P_voor_delen(&s.IG, &s.KR, 1, 0);
    const STR_KRACHT_KIP_EN_KNIKKIP& k = s.KR.kip_knikkip[0];
    // First part: the point load at 0.3 goes into q as 8 M / l^2.
    const float l = 3000, a = 900;
    const float Mp = -10000.0f * a * (l - a) / l;
    EXPECT_NEAR(k.kip_q[0][0], -2.0f + 8.0f * Mp / (l * l), 1e-5f);
    EXPECT_FLOAT_EQ(k.kip_F[0][0], 0.0f);
    // Second part: the point load at mid-part stays a point load.
    EXPECT_FLOAT_EQ(k.kip_q[1][1], -2.0f);
    EXPECT_FLOAT_EQ(k.kip_F[1][1], -8000.0f);

    // Moments of the second part from the moment line, section 6 (4.5 m) lies in it.
    KRSTL_GetKipstMomUitKR_D(&s.IG, &s.KR, 6, 0, 1, 0);
    EXPECT_FLOAT_EQ(k.kip_msd_li[0][1], -3e6f);
    EXPECT_FLOAT_EQ(k.kip_msd_re[0][1], -6e6f);
    EXPECT_FLOAT_EQ(k.kip_msd_mi[0][1], -4.5e6f);
    EXPECT_FLOAT_EQ(k.kip_msd_ex[0][1], -4.5e6f);
    KRSTL_GetKipstMomUitKR_D(&s.IG, &s.KR, 3, 0, 1, 0);
    EXPECT_FLOAT_EQ(k.kip_msd_ex[0][1], 0.0f) << "section 3 lies in the first part";
    float Mpos = 1, Mneg = 1;
    KRSTL_GetMomentenTpvKipsteunen(&s.SA, s.PG, &s.IG, &s.KR, 0, 2, 2, 0, &Mpos, &Mneg);
    EXPECT_FLOAT_EQ(Mneg, -6e6f);
    EXPECT_FLOAT_EQ(Mpos, 0.0f);
    EXPECT_FLOAT_EQ(KRSTL_Kip_Get_Longest(&s.KR, 1, 1, 0), 3000.0f);

    // q_sd of the set.
    s.KR.kip_knikkip[0].qlast = -2.0f;
    s.KR.kip_knikkip[0].plast = -6000.0f;
    EXPECT_FLOAT_EQ(KRSTL_Kip_Bepaling_qsd_uit_q_en_p(&s.KR, 0), -2.0f - 2.0f * 6000.0f / kL);
    s.KR.kip_knikkip[0].plast = 0.005f;
    EXPECT_FLOAT_EQ(KRSTL_Kip_Bepaling_qsd_uit_q_en_p(&s.KR, 0), -2.0f);
}

TEST_F(KipBelastingTest, GoverningSideAndPartAndTheSetMode) {
    STR_RESULTATEN res{};
    STR_KRACHT_KIP_EN_KNIKKIP kip{};
    kip.aantal_delen[1] = 3;
    res.kip_knikkip[1].mtg_zijde = 1;
    res.kip_knikkip[1].mtg_deel[1] = 3;
    int32_t zijde = -1, deel = -1;
    EXPECT_EQ(KRSTL_GetMtgKipDeelAfhZijde(&res, 1), 3);
    EXPECT_EQ(KRSTL_GetMaatgevendeKipZijdeEnDeel(&res, 1, &kip, nullptr, &zijde, &deel), 1);
    EXPECT_EQ(zijde, 1);
    EXPECT_EQ(deel, 2);
    res.kip_knikkip[1].mtg_deel[1] = 4;
    EXPECT_EQ(KRSTL_GetMaatgevendeKipZijdeEnDeel(&res, 1, &kip, nullptr, &zijde, &deel), 0);
    res.kip_knikkip[1].mtg_zijde = -1;
    EXPECT_EQ(KRSTL_GetMaatgevendeKipZijdeEnDeel(&res, 1, &kip, nullptr, &zijde, &deel), 0);
    EXPECT_EQ(KRSTL_SetKipKnikResMode(1), 1);
    EXPECT_EQ(KRSTL_GetKipKnikResMode(), 1);
}

}  // namespace
