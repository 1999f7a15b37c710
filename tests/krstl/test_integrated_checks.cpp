// Checks of integrated floor beams: slab loads on the bottom plate, plate stresses, web areas,
// the governing reduced capacities, the ECCS 1983 bottom-plate rule 4.1.1, and the Dividared
// point checks and weld design of a member section.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "EN3P11_6.h"
#include "EN3P11_62.h"
#include "NA3.h"
#include "StlAlloc.h"
#include "StlIntLigContour.h"
#include "Stlintlig.h"
#include "stl_staaf.h"
#include "stl_test.h"

namespace {

class SlabLoadTest : public stltest::StlTest {
protected:
    void SetUp() override {
        stltest::StlTest::SetUp();
        std::memset(static_cast<void*>(&p), 0, sizeof p);
        p.type = 18;
        p.bu1 = p.bu2 = 250.0f;
        std::memset(static_cast<void*>(&kr), 0, sizeof kr);
        std::memset(&d, 0, sizeof d);
        kr.KR_D = &d;
        kr.VerhoudingLinksRechts = 30.0f;
        d.qsd[0] = -50.0f;
        d.Psd[0] = -8400.0f;
    }
    void Bepaal(float opleg = 60.0f) {
        KRSTL_IntLig_BepBelastingOnderflens(&p, 0, 0, &kr, opleg, q, e1, e2b, e2s, arm, spr);
    }
    STR_PROFIEL_GEG p;
    STR_KRACHTEN kr;
    STR_STAALKRACHTEN_PER_DRSN d;
    float q[2], e1[2], e2b[2], e2s[2], arm[2], spr[2];
};

TEST_F(SlabLoadTest, TheSlabReactionTwoThirdsOfTheBearingFromTheEdge) {
    kr.PltsPuntlast = 2;  // point loads on top of the profile stay out of the plate load
    Bepaal();
    for (int i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(e1[i], 250.0f - 40.0f);
        EXPECT_FLOAT_EQ(e2b[i], 0.0f);
        EXPECT_FLOAT_EQ(arm[i], 210.0f);
        EXPECT_FLOAT_EQ(spr[i], -1.0f);
    }
    EXPECT_FLOAT_EQ(q[0], -15.0f);
    EXPECT_FLOAT_EQ(q[1], -35.0f);

    // A point load on the bottom flange spreads over twice the arm.
    kr.PltsPuntlast = 1;
    Bepaal();
    EXPECT_FLOAT_EQ(spr[0], 420.0f);
    EXPECT_FLOAT_EQ(q[0], -15.0f - 0.3f * 8400.0f / 420.0f);
    EXPECT_FLOAT_EQ(q[1], -35.0f - 0.7f * 8400.0f / 420.0f);

    // A zero arm spreads it over 1 mm while recording 0.
    p.bu1 = p.bu2 = 40.0f;
    Bepaal();
    EXPECT_FLOAT_EQ(arm[0], 0.0f);
    EXPECT_FLOAT_EQ(spr[0], 0.0f);
    EXPECT_FLOAT_EQ(q[0], -15.0f - 0.3f * 8400.0f);
}

TEST_F(SlabLoadTest, TheRootOfTheOutstandByKind) {
    p.bpr = 300.0f, p.bo1 = 120.0f, p.bo2 = 100.0f, p.tw = 8.0f;
    const struct {
        int16_t type;
        float e2Li, e2Re;
    } gevallen[] = {{18, 0, 0}, {19, 150, 150}, {20, 128, 108}, {52, 128, 108}};
    for (const auto& g : gevallen) {
        p.type = g.type;
        Bepaal();
        EXPECT_FLOAT_EQ(e2b[0], g.e2Li) << g.type;
        EXPECT_FLOAT_EQ(e2b[1], g.e2Re) << g.type;
        EXPECT_FLOAT_EQ(arm[0], std::max(0.0f, 210.0f - g.e2Li)) << g.type;
        EXPECT_FLOAT_EQ(e2s[0], 0.0f) << g.type;
    }
}

TEST(IntegratedBeamFormulas, PlateStresses) {
    // A 1 mm strip of a 10 mm plate: 20 x 210 / (10^3 / 12) x 5.
    EXPECT_NEAR(KRSTL_IntLig_BepaalSigmaInOnderflens_overig(-20.0f, 210.0f, 10.0f), -252.0f, 1e-3f);
    EXPECT_NEAR(KRSTL_IntLig_BepaalSigmaInOnderflens_overig(20.0f, 210.0f, 10.0f), -252.0f, 1e-3f);
    // The SFB flange: reaction -(FL aL - (aR + bf) FR) / bf at the right edge, arm bf/2 - tw/2 - r.
    float F = 0, a = 0, s = 0;
    KRSTL_IntLig_BepaalSigmaInOnderflens_SFB(-10, 150, -10, 150, 300, 20, 10, 20, 1, &F, &a, &s);
    EXPECT_FLOAT_EQ(F, -10.0f);
    EXPECT_FLOAT_EQ(a, 125.0f);
    EXPECT_NEAR(s, -10.0 * 125.0 / (8000.0 / 12.0) * 10.0, 1e-3);
    KRSTL_IntLig_BepaalSigmaInOnderflens_SFB(-10, 100, -30, 150, 300, 20, 10, 20, 0, &F, &a, &s);
    EXPECT_FLOAT_EQ(F, -(-30.0f * 150.0f - 400.0f * -10.0f) / 300.0f);
    KRSTL_IntLig_BepaalSigmaInOnderflens_SFB(-10, 100, -30, 150, 0, 20, 10, 20, 0, &F, &a, &s);
    EXPECT_EQ(F, 0.0f);
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(s, 0.0f);
}

TEST(IntegratedBeamFormulas, BottomPlateFormula41) {
    // m = 1.0 x 30 x 1.5 / (235 x 20); c1 = 0.75 m^2; c2 = (300 - 100) / 20 m.
    const double m = 45.0 / 4700.0;
    float c1 = 0, c2 = 0, c = 0;
    ECCS_83_4_1_1_Frm_4_1(1.0f, 30.0f, 0.5f, 235.0f, 20.0f, 300.0f, 100.0f, &c1, &c2, &c);
    EXPECT_NEAR(c1, 0.75 * m * m, 1e-9);
    EXPECT_NEAR(c2, 10.0 * m, 1e-7);
    EXPECT_NEAR(c, c1 + c2, 1e-9);
    // (e1 - e2) not positive leaves only 0.75 m^2.
    ECCS_83_4_1_1_Frm_4_1(1.0f, 30.0f, 0.5f, 235.0f, 20.0f, 100.0f, 100.0f, &c1, &c2, &c);
    EXPECT_FLOAT_EQ(c2, 0.0f);
    EXPECT_FLOAT_EQ(c, c1);
    // A plate without thickness fails rather than dividing by zero.
    ECCS_83_4_1_1_Frm_4_1(1.0f, 30.0f, 0.5f, 235.0f, 0.0f, 100.0f, 100.0f, &c1, &c2, &c);
    EXPECT_FLOAT_EQ(c, 999.0f);

    EXPECT_FLOAT_EQ(ECCS_83_4_1_1_Frm_4_1_ksi_out_of_balance(-30.0f, -10.0f, 40.0f), 0.5f);
    EXPECT_FLOAT_EQ(ECCS_83_4_1_1_Frm_4_1_ksi_out_of_balance(-5.0f, 5.0f, 0.0f), 0.0f);  // loads that cancel
    EXPECT_FLOAT_EQ(ECCS_83_BerekenOutOfBalanceForceOpFlens_SFB(-30.0f, -10.0f, 200.0f, 100.0f),
                    (-10.0f * 150.0f + 30.0f * 50.0f) / 100.0f);
    EXPECT_FLOAT_EQ(ECCS_83_Art_5_3_3_Frm_5_15(100.0f, -50.0f, 20.0f), std::sqrt(10000.0f + 2500.0f + 5000.0f + 1200.0f));
}

TEST(IntegratedBeamFormulas, GoverningReducedCapacitiesKeepTheSmallest) {
    STR_RESULTATEN r;
    std::memset(static_cast<void*>(&r), 0, sizeof r);
    STR_DRSN_GEG_OPPERV opp{};
    opp.A_bruto = 123.0f;
    // A stored 0 always takes the new value.
    KRSTL_IntLig_MtgCapRedBijhouden(&r, 0, 1, 1, 5e7f, 4e7f, 9000.0f, &opp);
    EXPECT_FLOAT_EQ(r.Mud_pl_mtg[0], 5e7f);
    EXPECT_FLOAT_EQ(r.Mud_red_pl_mtg[0], 4e7f);
    EXPECT_FLOAT_EQ(r.A_red_pl_mtg, 9000.0f);
    EXPECT_FLOAT_EQ(r.A_bruto_en_red.A_bruto, 123.0f);
    // A larger value does not replace a smaller one; a smaller one does.
    opp.A_bruto = 456.0f;
    KRSTL_IntLig_MtgCapRedBijhouden(&r, 0, 1, 2, 6e7f, 3e7f, 9500.0f, &opp);
    EXPECT_FLOAT_EQ(r.Mud_pl_mtg[0], 5e7f);
    EXPECT_FLOAT_EQ(r.Mud_red_pl_mtg[0], 3e7f);
    EXPECT_FLOAT_EQ(r.A_red_pl_mtg, 9000.0f);
    EXPECT_FLOAT_EQ(r.A_bruto_en_red.A_bruto, 123.0f);
    // Class 3 keeps only the elastic capacity, in its direction.
    KRSTL_IntLig_MtgCapRedBijhouden(&r, 0, 2, 3, 2e7f, 1e7f, 1.0f, &opp);
    EXPECT_FLOAT_EQ(r.Mud_el_mtg[1], 2e7f);
    EXPECT_FLOAT_EQ(r.Mud_pl_mtg[1], 0.0f);
    EXPECT_FLOAT_EQ(r.A_red_pl_mtg, 9000.0f);
}

// A member of an integrated beam from the profile library.
class IntegratedMemberTest : public stltest::StlTest {
protected:
    void Laad(const char* naam) {
        st = std::make_unique<stltest::Staaf>(naam);
        ASSERT_EQ(st->geladen, 1) << naam;
        STR_MATERIAAL_GEG& m = st->s.MG[0];
        NA3_P11_6_1_h1(&m.Gamma_M0, &m.Gamma_M1, &m.Gamma_M2);
    }
    void TearDown() override {
        st.reset();
        stltest::StlTest::TearDown();
    }
    STR_STAAL& S() { return st->s; }
    std::unique_ptr<stltest::Staaf> st;
};

TEST_F(IntegratedMemberTest, BottomPlateCheckOnceForBothSides) {
    Laad("IFB150-500*10+HEB300");
    STR_RESULTATEN& R = S().RES;
    R.e1_zijde[0] = R.e1_zijde[1] = 210.0f;
    const float gM0 = S().MG[0].Gamma_M0;
    const struct {
        float qLi, qRe;
        int checks;
        float ksi;
    } gevallen[] = {{-20, -20, 1, 0.0f}, {-30, -10, 1, 0.5f}, {-0.005f, 0.005f, 0, 0.0f}};
    for (const auto& g : gevallen) {
        KRSTL_Free_Uc(&S().UC);
        S().nuc = 0;
        R.q_max_Onderplaat[0] = g.qLi, R.q_max_Onderplaat[1] = g.qRe;
        ECCS_83_4_1_1_Toets_Onderflens(S().PG, S().PG4, S().MG, &S().IG, 3, &R, &S().nuc, &S().UC);
        ASSERT_EQ(S().nuc, g.checks) << g.qLi;
        if (!g.checks) continue;
        // q = 40, e1 = 2 x 210, e2 = 0, t = 10, fyd 235.
        const double m = gM0 * 40.0 * (1 + g.ksi) / (235.0 * 10.0);
        EXPECT_NEAR(S().UC[0].uc, 0.75 * m * m + 42.0 * m, 1e-5) << g.qLi;
        EXPECT_EQ(S().UC[0].norm, 46398);
        EXPECT_EQ(S().UC[0].artikel, 46401);
        EXPECT_EQ(S().UC[0].formule, 46411);
        EXPECT_EQ(S().UC[0].plaats, 3);
    }
    // An upward load on one side: the check of the other and a warning.
    KRSTL_Free_Uc(&S().UC);
    S().nuc = 0;
    R.q_max_Onderplaat[0] = -20.0f, R.q_max_Onderplaat[1] = 5.0f;
    ECCS_83_4_1_1_Toets_Onderflens(S().PG, S().PG4, S().MG, &S().IG, 3, &R, &S().nuc, &S().UC);
    EXPECT_EQ(KRSTL_MeldingExists(S().nuc, S().UC, 99), 1);
    EXPECT_EQ(KRSTL_Zoek_Uc_Artikel(S().nuc, S().UC, 46401) > 0, true);
}

TEST_F(IntegratedMemberTest, AnIFBCutToItsClassThreePlate) {
    // 14 epsilon t less 2 mm: 14 x 10 x 1 - 2 = 138 mm each side of a symmetric plate.
    Laad("IFB150-500*10+HEB300");
    ASSERT_EQ(VERDIEPINGBOUW_IFB_Als_Klasse3(S().PG, S().PG4, S().MG, &S().IG, 0, 0, 2), 1);
    EXPECT_STREQ(S().PG[0].naam, "IFB150-276*10+HEB300");
    EXPECT_FLOAT_EQ(S().PG[0].bu1, 138.0f);
    EXPECT_FLOAT_EQ(S().PG4[0].bu2, 138.0f);
    // Only the wider side of an unequal plate is cut; fy 355 gives 14 x 10 x 0.8136 - 2.
    Laad("IFB150-300/200*10+HEB300");
    for (int i = 0; i < S().IG.nDrsn; ++i) S().IG.DG[i].fMG_fyd = 355.0f;
    ASSERT_EQ(VERDIEPINGBOUW_IFB_Als_Klasse3(S().PG, S().PG4, S().MG, &S().IG, 0, 0, 2), 1);
    EXPECT_STREQ(S().PG[0].naam, "IFB150-112/200*10+HEB300");
}

TEST_F(IntegratedMemberTest, NormalForceMomentAndShearOnTheSection) {
    Laad("IFB150-500*10+HEB300");
    const int16_t s = 3;
    st->D(s).ePG_Klasse = 3;  // the section itself, not reduced
    ASSERT_EQ(KRSTL_Malloc_Res_D(S().IG.nDrsn, &S().RES.RES_D), 1);
    S().RES.RES_D[s - 1].Mud_el[0] = 150e6f;
    STR_STAALKRACHTEN_PER_DRSN& k = S().KR.KR_D[s - 1];
    k.nsd = -200e3f, k.msd[0] = 60e6f, k.vsd[1] = 100e3f;
    ASSERT_GT(ECCS_83_Art_5_2_1_Frm_5_3_Toets(S().PG, S().PG4, S().MG, &S().IG, &S().KR, &S().RES, s, 1, &S().nuc,
                                              &S().UC),
              0);
    // The plates 300 x 19 and 500 x 10: z = 160 - (19 + 10) / 2, Ad = A - |5000 - 5700|.
    const STR_PROFIEL_GEG& P = S().PG[0];
    const double fy = 235.0, gM0 = S().MG[0].Gamma_M0;
    const double z = 160.0 - 14.5, Ad = P.a - 700.0, n = Ad * z / (2.0 * P.wpl[0]);
    const double VRd = EN3_P11_6_2_6_DwkCap(S().PG, S().PG4, S().MG, &S().IG, &S().RES, s, 1);
    const double ucN = 200e3 / (P.a * fy / gM0), ucM = 60e6 / 150e6;
    const double ucV = std::pow(S().RES.Aw * 100e3 / (Ad * VRd), n);
    ASSERT_EQ(S().nuc, 1);
    const STR_UNITY_CHECK& e = S().UC[0];
    EXPECT_EQ(e.artikel, 46408);
    EXPECT_EQ(e.formule, 46416);
    EXPECT_NEAR(e.subuc[0], ucN, 1e-5);
    EXPECT_NEAR(e.subuc[1], ucM, 1e-6);
    EXPECT_NEAR(e.subuc[2], ucV, 1e-4 * ucV + 1e-7);
    EXPECT_NEAR(e.uc, ucN + ucM + ucV, 1e-4);
    EXPECT_FLOAT_EQ(S().RES.Aw, KRSTL_IntLig_OppLijf(S().PG, &S().IG, 0, s, 1));
    // A moment capacity below 1000 Nmm is reported (and floored, never divided by 0).
    S().RES.RES_D[s - 1].Mud_el[0] = 0.0f;
    ECCS_83_Art_5_2_1_Frm_5_3_Toets(S().PG, S().PG4, S().MG, &S().IG, &S().KR, &S().RES, s, 1, &S().nuc, &S().UC);
    EXPECT_EQ(KRSTL_MeldingExists(S().nuc, S().UC, 110), 1);
}

TEST_F(IntegratedMemberTest, CombinedStressesOfFormulas514And515) {
    Laad("THQ150*5-240*15-250/150*10");
    STR_STAAL& st2 = S();
    const int16_t s = 3;
    st2.IG.belcombtype = 2;
    st2.KR.VerhoudingLinksRechts = 30.0f;
    st2.KR.KR_D[s - 1].msd[0] = 30e6f;
    st2.RES.sigma_y_onderplaat[0] = -300.0f;  // the plate bending stress of the left side
    ECCS_83_Art_5_3_3_Frm_5_14_Toets(st2.PG, st2.PG4, st2.MG, &st2.IG, &st2.KR, &st2.BEL, &st2.RES, s, &st2.nuc,
                                     &st2.UC);
    const STR_PROFIEL_GEG& P = st2.PG[0];
    const double fRd = 235.0 / st2.MG[0].Gamma_M0;
    // The largest corner stress; no shear.
    const double hoek = std::max(30e6 / P.w[0], 30e6 / P.wn[0]);
    const int i0 = KRSTL_Zoek_Uc_Formule(st2.nuc, st2.UC, 0);
    ASSERT_GT(i0, 0);
    EXPECT_NEAR(st2.UC[i0 - 1].uc, hoek / fRd, 1e-4);
    EXPECT_EQ(st2.UC[i0 - 1].norm, 46398);
    EXPECT_EQ(st2.UC[i0 - 1].artikel, 46410);
    // Beside the web on the left the plate stress, given the sign opposite to the compressed
    // underside, meets sigma_x = -My / W-: sqrt(sx^2 + sy^2 - sx sy).
    const double sx = -30e6 / P.wn[0], sy = 300.0;
    const int i1 = KRSTL_Zoek_Uc_Formule(st2.nuc, st2.UC, 46420);
    ASSERT_GT(i1, 0);
    EXPECT_NEAR(st2.UC[i1 - 1].uc, std::sqrt(sx * sx + sy * sy - sx * sy) / fRd, 1e-4);
    // The unequal split over the two webs is reported.
    EXPECT_EQ(KRSTL_MeldingExists(st2.nuc, st2.UC, 174), 1);
}

TEST_F(IntegratedMemberTest, TheMomentCapacityOfTheReducedSectionIsKept) {
    Laad("IFB150-500*10+HEB300");
    ASSERT_EQ(KRSTL_Malloc_Res_D(S().IG.nDrsn, &S().RES.RES_D), 1);
    STR_RESULTATEN& R = S().RES;
    R.q_max_Onderplaat[0] = R.q_max_Onderplaat[1] = -20.0f;
    R.e1_zijde[0] = R.e1_zijde[1] = 210.0f;
    st->D(4).ePG_Klasse = 3;  // the next section must not be the one reduced
    const float gered = EN3_P11_6_2_5_MomCap(S().PG, S().PG4, S().MG, &S().IG, 3, 1, &S().KR, &R, 1);
    const STR_RESULTATEN_DRSN& d = R.RES_D[2];
    EXPECT_GT(d.Mud_pl[0], 0.0f);
    EXPECT_LT(d.Mud_red_pl[0], d.Mud_pl[0]);
    EXPECT_FLOAT_EQ(gered, d.Mud_red_pl[0]);
    EXPECT_LT(d.A_red_pl, S().PG[0].a);
    EXPECT_FLOAT_EQ(R.A_red_pl_mtg, d.A_red_pl);
    EXPECT_FLOAT_EQ(R.Mud_red_pl_mtg[0], d.Mud_red_pl[0]);
}

TEST_F(IntegratedMemberTest, PointChecksOfAnIFBAtTheWebTopAndTheBottomPlate) {
    Laad("IFB150-500*10+HEB300");
    const int16_t s = 3;
    st->D(s).ePG_Klasse = 3;
    S().IG.isSchotOntwerpBezig = 1;  // every entry on its own
    S().KR.VerhoudingLinksRechts = 50.0f;
    STR_STAALKRACHTEN_PER_DRSN& k = S().KR.KR_D[s - 1];
    k.msd[0] = 40e6f, k.vsd[1] = 80e3f, k.qsd[0] = -30.0f;
    EN3_P11_6_IntLig_Toets_Punten(&S().BG, S().PG, S().PG4, S().MG, &S().IG, &S().KR, &S().RES, s, &S().nuc, &S().UC);
    ASSERT_EQ(S().nuc, 3);
    const STR_PROFIEL_GEG& P = S().PG[0];
    const double gM0 = S().MG[0].Gamma_M0, sRd = 235.0 / gM0;
    // Point 0: (sigma / sRd)^2 + 3 (tau / sRd)^2 with tau the shear share of the web.
    const double sTop = 40e6 / P.w[0], sBot = -40e6 / P.wn[0];
    const double ucV = 80e3 / EN3_P11_6_2_6_DwkCap(S().PG, S().PG4, S().MG, &S().IG, &S().RES, s, 1);
    EXPECT_NEAR(S().UC[0].subuc[0], (sTop / sRd) * (sTop / sRd), 1e-5);
    EXPECT_NEAR(S().UC[0].subuc[2], ucV * ucV, 1e-5);
    EXPECT_NEAR(S().UC[0].uc, (sTop / sRd) * (sTop / sRd) + ucV * ucV, 1e-5);
    EXPECT_EQ(S().UC[0].artikel, 43261);
    EXPECT_EQ(S().UC[0].formule, 44399);
    // The plate strip of 15 N/mm at 210 mm: 15 x 210 / (10^3 / 12) x 5 = 189 N/mm2.
    const double sy = 189.0;
    // Point 6: the stress at the plate's top face, the plate stress and the shear from the
    // first moment of the plate about the neutral axis c from the top.
    const double sx6 = sTop - (sTop - sBot) * 150.0 / 160.0;
    const double Aw = 131.0 * 11.0, c = (Aw * 84.5 + 5700.0 * 9.5 + 155.0 * 5000.0) / (Aw + 5000.0 + 5700.0);
    const double tau = 80e3 * (155.0 - c) * 5000.0 / (P.i[0] * 500.0);
    float vgl = 0.0f, uc = 0.0f;
    EN3_P11_6_2_1_frm_6_1(static_cast<float>(sx6), static_cast<float>(sy), static_cast<float>(tau), 235.0f,
                          static_cast<float>(gM0), &vgl, &uc);
    EXPECT_NEAR(S().UC[1].uc, uc, 1e-4);
    EN3_P11_6_2_1_frm_6_1(static_cast<float>(sBot), static_cast<float>(-sy), 0.0f, 235.0f, static_cast<float>(gM0), &vgl,
                          &uc);
    EXPECT_NEAR(S().UC[2].uc, uc, 1e-4);
}

TEST_F(IntegratedMemberTest, OneBottomPlateEntryInFireAndItsDeduplication) {
    Laad("IFB150-500*10+HEB300");
    STR_INVOER_GEG& IG = S().IG;
    IG.ky_Theta[0] = 0.5f;
    IG.eGelaagdeTemperatuursverdeling = 0;
    float vorige = -1.0f;
    // In fire: formula 7.2 with q_max = gammaM q (1 + ksi) / 2 on f = fyd ky,theta.
    KRSTL_IntLig_Toets_C_Onderplaat(&IG, &S().RES, 3, 3000.0f, 235.0f, 1.0f, 40.0f, 0.5f, 10.0f, 420.0f, 0.0f, 1, 0,
                                    &vorige, &S().nuc, &S().UC);
    ASSERT_EQ(S().nuc, 1);
    const double m = 40.0 * 1.5 / 2.0 / (117.5 * 10.0);
    const STR_UNITY_CHECK& e = S().UC[0];
    EXPECT_EQ(e.norm, 46450);
    EXPECT_EQ(e.artikel, 46451);
    EXPECT_EQ(e.formule, 46452);
    EXPECT_NEAR(e.subuc[0], 3 * m * m, 1e-6);
    EXPECT_NEAR(e.subuc[1], 2 * 42.0 * m, 1e-5);
    EXPECT_NEAR(e.uc, 3 * m * m + 84.0 * m, 1e-5);
    EXPECT_FLOAT_EQ(vorige, e.uc);
    // The same value again adds nothing; vorige follows every call.
    KRSTL_IntLig_Toets_C_Onderplaat(&IG, &S().RES, 3, 3000.0f, 235.0f, 1.0f, 40.0f, 0.5f, 10.0f, 420.0f, 0.0f, 1, 0,
                                    &vorige, &S().nuc, &S().UC);
    EXPECT_EQ(S().nuc, 1);
    KRSTL_IntLig_Toets_C_Onderplaat(&IG, &S().RES, 4, 3000.0f, 235.0f, 1.0f, 20.0f, 0.0f, 10.0f, 420.0f, 0.0f, 0, 1,
                                    &vorige, &S().nuc, &S().UC);
    ASSERT_EQ(S().nuc, 2);
    EXPECT_EQ(S().UC[1].formule, 46412);
    EXPECT_FLOAT_EQ(vorige, S().UC[1].uc);
}

TEST_F(IntegratedMemberTest, WebAreas) {
    Laad("THQ150*5-240*15-250/150*10");
    EXPECT_FLOAT_EQ(KRSTL_IntLig_OppLijf(S().PG, &S().IG, 0, 1, 1), 2.0f * (160.0f - 10.0f) * 5.0f);
    const int16_t type = S().PG[0].type;
    S().PG[0].type = 2;  // not an integrated beam
    EXPECT_FLOAT_EQ(KRSTL_IntLig_OppLijf(S().PG, &S().IG, 0, 1, 1), 0.0f);
    S().PG[0].type = type;

    // IFB: the area less the plate and the flange, with the root zone of the flange back.
    Laad("IFB150-500*10+HEB300");
    const STR_PROFIEL_GEG& P = S().PG[0];
    EXPECT_NEAR(KRSTL_IntLig_OppLijf(S().PG, &S().IG, 0, 1, 1), P.a - 5000.0f - 300.0f * 19.0f + 65.0f * 19.0f / 2.0f,
                0.01f);
    // but at least eta hw tw.
    S().PG[0].a = 10000.0f;
    EXPECT_NEAR(KRSTL_IntLig_OppLijf(S().PG, &S().IG, 0, 1, 1), NA3_P15_5_1_h2_eta(1) * (160.0f - 19.0f - 10.0f) * 11.0f,
                0.01f);
}

// A Dividared member with its product data attached, as the host loads it.
class DividaredMemberTest : public IntegratedMemberTest {
protected:
    void SetUp() override {
        IntegratedMemberTest::SetUp();
        Laad("Dividared H200/15/20");
        STR_PROFIEL_GEG& P = S().PG[0];
        if (!P.pExtra_PG) {
            ASSERT_EQ(KRSTL_Alloc_Extra_PG(&P.pExtra_PG), 1);
        }
        STR_EXTRA_PROFIEL_GEG* e = P.pExtra_PG;
        if (!e->pKP_DividAred) {
            ASSERT_EQ(KRSTL_Alloc_KP_DividAred(&e->pKP_DividAred), 1);
        }
        int32_t fout = 0;
        ASSERT_EQ(KRPRF_KP_Dividared_GetData(P.naam, e->pKP_DividAred, &fout), 1);
        ASSERT_EQ(KRSTL_Malloc_DividAredRes(1, &S().RES.pKP_DividAredRes), 1);
        for (int i = 0; i < S().IG.nDrsn; ++i) S().IG.DG[i].fMG_fyd = 235.0f;
        S().KR.VerhoudingLinksRechts = 50.0f;
    }
    void NM(int16_t s, int32_t klasse) {
        st->D(s).ePG_Klasse = klasse;
        EN3_P11_6_IntLig_Int_NM(&S().SA, &S().BG, S().PG, S().PG4, S().MG, &S().IG, &S().KR, &S().RES,
                                static_cast<int16_t>(s - 1), &S().nuc, &S().UC);
    }
    const STR_UNITY_CHECK_DETAIL_DOORSNEDES* Detail() const {
        for (int i = st->s.nuc - 1; i >= 0; --i)
            if (st->s.UC[i].pDetail) return st->s.UC[i].pDetail;
        return nullptr;
    }
    STRUCTPROFIELEXTRA_KP_DIVIDARED& Data() { return *S().PG[0].pExtra_PG->pKP_DividAred; }
};

TEST_F(DividaredMemberTest, UnloadedWeldsKeepTheirStartThroats) {
    NM(3, 1);
    const STR_UNITY_CHECK_DETAIL_DOORSNEDES* d = Detail();
    ASSERT_NE(d, nullptr);
    // Outside the bulkhead zones only the web welds; class 1 makes no point checks.
    EXPECT_EQ(d->Las[0].eLas, 0);
    EXPECT_EQ(d->Las[1].eLas, 1);
    EXPECT_EQ(d->Las[2].eLas, -1);
    EXPECT_EQ(d->Las[3].eLas, -1);
    for (const auto& p : d->Punt) EXPECT_EQ(p.ePunt, -1);
    EXPECT_DOUBLE_EQ(Data().dLasdikteLijfBoven, 4.0);
    EXPECT_DOUBLE_EQ(Data().dLasdikteLijfOnder, 5.0);
    EXPECT_DOUBLE_EQ(S().RES.pKP_DividAredRes[0].lasdiktes.LasdikteLijfBoven, 4.0);
    EXPECT_DOUBLE_EQ(S().RES.pKP_DividAredRes[0].lasdiktes.LasdikteLijfOnder, 5.0);
    // The section's check comes from its governing weld, here 0.
    const STR_UNITY_CHECK& e = S().UC[S().nuc - 1];
    EXPECT_EQ(e.norm, 43018);
    EXPECT_FLOAT_EQ(e.uc, 0.0f);
}

TEST_F(DividaredMemberTest, AShearedWebWeldGrowsUntilItPassesAndTheResultIsCappedAtFullStrength) {
    S().KR.KR_D[2].vsd[1] = 900e3f;
    NM(3, 1);
    const STR_UNITY_CHECK_DETAIL_DOORSNEDES* d = Detail();
    ASSERT_NE(d, nullptr);
    const STR_UNITY_CHECK_DETAIL_LAS& las = d->Las[0];
    const double a = Data().dLasdikteLijfBoven;
    ASSERT_GT(a, 4.0);
    // The weld only in shear along it: the comparison stress goes with 1 / a; one millimetre
    // less would not pass.
    EXPECT_LT(las.uc_1, 1.004999f);
    EXPECT_GE(las.uc_1 * a / (a - 1.0), 1.004999);
    // tau_par = v dtw / (2 a) with v the shear flow at the top plate (slot less 10 mm).
    const STR_PROFIEL_GEG& P = S().PG[0];
    const double zt = P.h - P.zz, v = 900e3 * (300 - 40) * 20 * (zt - 10) / (12 * P.i[0]);
    EXPECT_NEAR(las.tau_evw, v * 12 / (2 * a), 1e-3 * las.tau_evw);
    // The member's result: never above the full-strength throat in whole millimetres.
    const STR_MATERIAAL_GEG& M = S().MG[0];
    const double vol = std::ceil(M.fyd_kwaliteit * 0.8 * M.Gamma_M2 / (std::sqrt(2.0) * M.ftd * M.Gamma_M0) * P.tw - 1e-9);
    EXPECT_DOUBLE_EQ(S().RES.pKP_DividAredRes[0].lasdiktes.LasdikteLijfBoven, std::max(3.0, std::min(a, vol)));
    EXPECT_EQ(S().UC[S().nuc - 1].norm, 43018);
}

TEST_F(DividaredMemberTest, AClassThreeSectionGetsItsPointsAndTheGoverningOne) {
    S().KR.KR_D[2].msd[0] = 60e6f;
    S().KR.KR_D[2].vsd[1] = 50e3f;
    S().KR.kip_knikkip[0].qlast = -20.0f;
    S().KR.VerhoudingLinksRechts = 70.0f;
    NM(3, 3);
    const STR_UNITY_CHECK_DETAIL_DOORSNEDES* d = Detail();
    ASSERT_NE(d, nullptr);
    for (int i : {0, 2, 3, 4, 6, 7}) EXPECT_EQ(d->Punt[i].ePunt, i);
    EXPECT_EQ(d->Punt[1].ePunt, -1);
    EXPECT_EQ(d->Punt[5].ePunt, -1);
    // The top of the web carries My / W plus the shear from restrained warping.
    EXPECT_NEAR(d->Punt[0].sigma_x_Ed, 60e6f / S().PG[0].w[0], 1e-3);
    EXPECT_GT(d->Punt[0].tau_xy_Ed, 0.0f);
    // The web at the bottom plate: the more loaded side's slab load 0.7 x -20 over two slot
    // pitches, carried by the web between the slots, 600 - tan(29.78) (230 - 12) long.
    const double le = 600.0 - std::tan(29.78 * 3.14159265358979 / 180.0) * 218.0;
    EXPECT_NEAR(d->Punt[4].sigma_y_Ed, -14.0 * 1200.0 / (le * 12.0), 1e-4);
    float max = 0.0f;
    for (const auto& p : d->Punt)
        if (p.ePunt >= 0) max = std::max(max, p.uc);
    for (const auto& l : d->Las)
        if (l.eLas >= 0) max = std::max({max, l.uc_1, l.uc_2});
    EXPECT_FLOAT_EQ(S().UC[S().nuc - 1].uc, max);
}

TEST_F(DividaredMemberTest, CombinationTypeTwoChecksTheLoadedSectionsByTheirPoints) {
    S().IG.belcombtype = 2;
    S().KR.KR_D[2].msd[0] = 60e6f;
    S().BEL.BEL_D[2].plaats = 1;
    EN3_P11_6_IntLig_Toetsing(&S().SA, &S().BG, S().PG, S().PG4, S().MG, &S().IG, &S().KR, &S().BEL, &S().RES,
                              &S().nuc, &S().UC, 50);
    int checks = 0;
    for (int i = 0; i < S().nuc; ++i) {
        const STR_UNITY_CHECK& e = S().UC[i];
        if (e.eTypeMelding != 0) continue;
        ++checks;
        EXPECT_EQ(e.plaats, 3);
        EXPECT_EQ(e.norm, 43150);  // the governing point, no welds here
        ASSERT_NE(e.pDetail.get(), nullptr);
        EXPECT_FLOAT_EQ(e.uc, e.pDetail->Punt[e.pDetail->ePuntMtg].uc);
    }
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(KRSTL_MeldingExists(S().nuc, S().UC, 80), 1);
}

TEST_F(DividaredMemberTest, ABulkheadZoneAddsTheBulkheadWelds) {
    S().IG.KP_SchotProfNr[0] = 1;
    S().IG.KP_SchotLengteZone[0] = 500.0f;
    Data().dDikteSchot = 10.0;
    NM(1, 1);  // the first section, at x = 0
    const STR_UNITY_CHECK_DETAIL_DOORSNEDES* d = Detail();
    ASSERT_NE(d, nullptr);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(d->Las[i].eLas, i);
    EXPECT_DOUBLE_EQ(Data().dLasdikteSchotBoven, 5.0);
    EXPECT_DOUBLE_EQ(Data().dLasdikteSchotOnder, 6.0);
    // The result of a bulkhead weld is capped at the full-strength throat of the bulkhead.
    const STR_MATERIAAL_GEG& M = S().MG[0];
    const double vol = std::ceil(M.fyd_kwaliteit * 0.8 * M.Gamma_M2 / (std::sqrt(2.0) * M.ftd * M.Gamma_M0) * 10.0 - 1e-9);
    EXPECT_DOUBLE_EQ(S().RES.pKP_DividAredRes[0].lasdiktes.LasdikteSchotOnder, std::max(3.0, std::min(6.0, vol)));
}

TEST(IntegratedBeamFormulas, StrengthPartsOfThePlateParts) {
    STR_VLAK v[7];
    std::memset(v, 0, sizeof v);
    const int32_t soort[7] = {4, 3, 0, 2, 0, 3, 4};
    for (int i = 0; i < 7; ++i) {
        KRSTL_VulVlakSterkte(7, v, i, 10.0f + i, 2.0f * i, i % 2, 100.0f, 50.0f, 235.0f);
        EXPECT_EQ(v[i].Sterkte.eKrachtSoort, soort[i]) << i;
        EXPECT_FLOAT_EQ(v[i].h, 10.0f + i);
        EXPECT_EQ(v[i].Sterkte.eFictieve_UC_1_waarde, i % 2);
    }
    STR_VLAK w[8];
    std::memset(w, 0, sizeof w);
    KRSTL_VulVlakSterkte(8, w, 7, 1, 1, 1, 1, 1, 1);  // part 7 is no strength part
    KRSTL_VulVlakSterkte(3, w, 4, 1, 1, 1, 1, 1, 1);  // beyond the count
    for (const auto& x : w) EXPECT_EQ(x.h, 0.0f);
}

}  // namespace
