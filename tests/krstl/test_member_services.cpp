// Member services: buckling length, compressive force for stability, flexural-buckling data,
// the equivalent uniform load of a deflection, forces at a position, the combined-forces test
// and the in-plane limitation of integrated floor beams.
#include <cmath>

#include "StlStaafDiensten.h"
#include "stl_doorsnede.h"

namespace {

class MemberServicesTest : public stltest::DoorsnedeTest {
protected:
    float Kniklengte(int32_t richting) {
        return KRSTL_Bep_Kniklengte(&S().SA, S().PG, S().PG4, S().MG, &S().IG, &S().KR, &S().RES, &S().ERR, richting,
                                    &S().BEL);
    }
};

TEST_F(MemberServicesTest, BucklingLengthByAnalysisAndClassification) {
    Laad("IPE300");
    // First order, classification 2: the system length, without asking the annex.
    S().IG.klassifikatie[0] = 2;
    S().KR.lknik[0] = 4321.0f;
    EXPECT_FLOAT_EQ(Kniklengte(1), 6000.0f);
    EXPECT_FLOAT_EQ(S().KR.lknik[0], 4321.0f);

    // Second order in the strong direction: the system length is stored as the buckling length.
    S().IG.rekenmodel = 3;
    S().KR.lschema[0] = 5500.0f;
    EXPECT_FLOAT_EQ(Kniklengte(1), 5500.0f);
    EXPECT_FLOAT_EQ(S().KR.lknik[0], 5500.0f);
    EXPECT_EQ(S().KR.lk_keuze[0], 3);
}

TEST_F(MemberServicesTest, FlexuralBucklingDataOfTheGoverningProfile) {
    Laad("IPE300");
    float I = 0, i = 0, lk = 0;
    S().KR.lknik[1] = 3000.0f;
    KRSTL_Bep_Mtg_I_Knik(S().PG, &S().IG, &S().KR, 2, &I, &i, &lk);
    EXPECT_FLOAT_EQ(I, static_cast<float>(P().i[1]));
    EXPECT_FLOAT_EQ(i, P().istr[1]);
    EXPECT_FLOAT_EQ(lk, 3000.0f);
    S().IG.belcombtype = 6;
    S().KR.KniklengteBijBrand[1] = 0.0f;
    KRSTL_Bep_Mtg_I_Knik(S().PG, &S().IG, &S().KR, 2, &I, &i, &lk);
    EXPECT_FLOAT_EQ(lk, 0.001f) << "the fire length, never below 0.001";

    // An angle buckles about its principal axes, over the longer of the two lengths.
    Laad("H100/100/10");
    S().KR.lknik[0] = 2000.0f;
    S().KR.lknik[1] = 2500.0f;
    KRSTL_Bep_Mtg_I_Knik(S().PG, &S().IG, &S().KR, 1, &I, &i, &lk);
    EXPECT_FLOAT_EQ(I, static_cast<float>(P().i[3]));
    EXPECT_FLOAT_EQ(i, P().istr[3]);
    EXPECT_FLOAT_EQ(lk, 2500.0f);
}

TEST_F(MemberServicesTest, EquivalentUniformLoadOfADeflection) {
    const float E = 210000.0f, I = 8.356e7f, L = 6000.0f, EI = E * I, L4 = L * L * L * L;
    struct Geval {
        float w0, w, wL, r0, M0;
        double q;
    };
    for (const Geval& g : {
             Geval{0, 10.0f, 0, 0, 0, 384.0 * EI * 10.0 / L4},           // no end values: the 1/384 form
             Geval{2.0f, 12.0f, 2.0f, 0, 0, 384.0 * EI * 10.0 / L4},      // less the chord
             Geval{0, 10.0f, 0, 0.01f, 0, 384.0 * EI * 10.0 / (5 * L4)},  // the 5/384 form
             // an end moment adds back its deflection at mid-span: M0 / (6 EI) (3 x^2 - x^3 / L - 2 L x)
             Geval{0, 10.0f, 0, 0.01f, 50e6f,
                   384.0 * EI * (10.0 + 50e6 / (6.0 * EI) * (3 * 9e6 - 2.7e10 / 6000.0 - 2 * 6000.0 * 3000.0)) /
                       (5 * L4)}}) {
        const float q = KRSTL_Bep_Doorb_Equiv_qlast(g.w0, g.w, g.wL, g.r0, 0.0f, g.M0, 0.0f, 3000.0f, L, E, I);
        EXPECT_NEAR(q, g.q, 1e-4 * std::fabs(g.q)) << g.w0 << " " << g.r0 << " " << g.M0;
    }
}

// The limits of NEN-EN 1990+A1/NB Table NB.4 and A1.4.3(4), through the member services.
TEST_F(MemberServicesTest, DeflectionAndDisplacementLimitsOfTheNationalAnnex) {
    KRLIB_SetNormLast(2);
    float eind = -1, bij = -1;
    EXPECT_EQ(KRSTL_Bep_Doorb_Eisen(2, &eind, &bij), 1);  // floors in general: 0.004 l and 0.003 l
    EXPECT_FLOAT_EQ(eind, 0.004f);
    EXPECT_FLOAT_EQ(bij, 0.003f);
    EXPECT_EQ(KRSTL_Bep_Doorb_Eisen(9, &eind, &bij), 0) << "an unknown condition";
    EXPECT_FLOAT_EQ(eind, 0.0f);
    float portaal = 0, eenlaags = 0, verdieping = 0, totaal = 0;
    EXPECT_EQ(KRSTL_Bep_HorVerpl_Eisen(&portaal, &eenlaags, &verdieping, &totaal), 1);
    EXPECT_FLOAT_EQ(portaal, 150.0f);  // h/150: a portal frame without a crane
    EXPECT_FLOAT_EQ(eenlaags, 300.0f);
    EXPECT_FLOAT_EQ(verdieping, 300.0f);
    EXPECT_FLOAT_EQ(totaal, 500.0f);
}

TEST_F(MemberServicesTest, CompressiveForceAndForcesAtAPosition) {
    Laad("IPE300");
    STR_STAAL& s = S();
    // Sections in order along the member, a parabolic moment and linear N and V.
    for (int i = 0; i < 7; ++i) {
        const float x = 1000.0f * i;
        s.IG.DG[i].xPos = x;
        Krachten(static_cast<int16_t>(i + 1), -10e3f * i, 0, 5e3f * (3 - i), x * (6000.0f - x), 0);
    }
    s.BEL.BEL_D[6].plaats = 0;
    EXPECT_FLOAT_EQ(KRSTL_Bep_Ncsd_Stab(&s.IG, &s.KR, &s.BEL), -50e3f) << "the unloaded section does not count";

    float N = 0, V = 0, M = 0;
    KRSTL_BepInterpolKrachten(&s.IG, &s.KR, 2500.0f, 1, &N, &V, &M);
    EXPECT_FLOAT_EQ(N, -25e3f);
    EXPECT_FLOAT_EQ(V, 2.5e3f);
    EXPECT_NEAR(M, 2500.0 * 3500.0, 1e-4 * 2500.0 * 3500.0) << "through the parabola";
    KRSTL_BepInterpolKrachten(&s.IG, &s.KR, 5800.0f, 1, &N, &V, &M);
    EXPECT_NEAR(M, 5800.0 * 200.0, 1e-3 * 5800.0 * 200.0) << "the last three sections";
    KRSTL_BepInterpolKrachten(&s.IG, &s.KR, 0.0f, 1, &N, &V, &M);
    EXPECT_FLOAT_EQ(V, 15e3f) << "at the first section its own forces";
    KRSTL_BepInterpolKrachten(&s.IG, &s.KR, 6500.0f, 1, &N, &V, &M);
    EXPECT_EQ(N, 0.0f) << "beyond the member: nothing";
}

TEST_F(MemberServicesTest, CombinedForcesNeedTwoOfNormalForceShearAndMoment) {
    Laad("IPE300");
    struct Geval {
        float N, Vy, Vz, My, Mz;
        bool gecombineerd;
    };
    for (const Geval& g : {Geval{60, 0, 0, 0, 0, false}, Geval{60, 0, 60, 0, 0, true}, Geval{0, 60, 60, 0, 0, false},
                           Geval{0, 0, 0, 60e3f, 60e3f, false}, Geval{0, 0, 60, 0, 60e3f, true},
                           Geval{50, 0, 50, 50e3f, 0, false}}) {
        Krachten(3, g.N, g.Vy, g.Vz, g.My, g.Mz);
        EXPECT_EQ(KRSTL_IsGecombineerdeKrachtswerking(&S().KR, 3, 50, 50, 50, 50e3f, 50e3f) != 0, g.gecombineerd)
            << g.N << " " << g.Vz << " " << g.My << " " << g.Mz << " (each comparison strict)";
    }
}

TEST_F(MemberServicesTest, IntegratedBeamsKeepOnlyTheirInPlaneForces) {
    for (int16_t type : {int16_t{4}, int16_t{18}}) {
        Laad("IPE300");
        P().type = type;
        Krachten(3, 0, 20e3f, 30e3f, 40e6f, 5e6f, 1e6f);
        KRSTL_IntLig_Beperking_3D_Krachten(&S().SA, S().PG, &S().IG, &S().KR, &S().BEL, &S().nuc, &S().UC);
        const STR_STAALKRACHTEN_PER_DRSN& k = S().KR.KR_D[2];
        const bool beperkt = type == 18;
        EXPECT_EQ(k.msd[1], beperkt ? 0.0f : 5e6f) << type;
        EXPECT_EQ(k.vsd[0], beperkt ? 0.0f : 20e3f);
        EXPECT_EQ(k.mwr, beperkt ? 0.0f : 1e6f);
        EXPECT_EQ(k.msd[0], 40e6f) << "the in-plane forces stay";
        EXPECT_EQ(HeeftMelding(134), beperkt);
    }
}

}  // namespace
