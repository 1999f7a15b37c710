// Fire plate parts of a Dividared: the plate-part tables per section kind and the layered moment
// capacity with its plastic neutral axis, and the layered bending resistances built on it.
#include <cmath>
#include <cstring>

#include "EN3P12_4.h"
#include "StlAlloc.h"
#include "StlBrandGelaagd.h"
#include "StlBrandIntLig.h"
#include "Stlintlig.h"
#include "brand_test.h"
#include "stl_staaf.h"

namespace {

// A Dividared H200/15/20 member (h 215, bottom plate 500 x 15, web legs 12 together, 180 high,
// top plate 300 x 20) with its plate parts: 0 and 1 the bottom plate (218 mm between the legs
// and the rest), 2 to 4 absent, 5 to 8 the web in quarters, 9 the top plate, 10 the part of the
// bottom-plate check.
class VlakkenTest : public brandtest::BrandTest {
protected:
    void SetUp() override {
        BrandTest::SetUp();
        st = std::make_unique<stltest::Staaf>("Dividared H200/15/20");
        ASSERT_EQ(st->geladen, 1);
        // Loaded again with extra data, which then carry the Dividared product data.
        ASSERT_TRUE(KRSTL_Alloc_Extra_PG(&extra));
        STR_STAAL& s = st->s;
        ASSERT_EQ(KRSTL_Bep_ProfGeg("Dividared H200/15/20", 3, 1, 1, 1, 1, 355.0f, 210000.0f, 7.85e-5f, 0.3f, 0, 0,
                                    s.IG.eRekenModule, s.IG.belcombtype, extra, s.PG, s.PG4, s.MG),
                  1);
        ASSERT_NE(KRSTL_Dividared_GetSafeDataPointer(&st->P()), nullptr);
        ASSERT_EQ(KRSTL_Malloc_BrandIntLig(1, &st->s.RES.pBrandIntLig), 1);
        for (int k = 0; k < 3; ++k) {
            STR_VLAK* v = st->s.RES.pBrandIntLig->TypeDrsn[k].VlakkenBrand_IntLig_Profiel;
            Deel(v[0], 15, 218, 0);
            Deel(v[1], 15, 282, 0);
            for (int i = 2; i <= 4; ++i) Deel(v[i], 0, 0, 15);
            for (int i = 5; i <= 8; ++i) Deel(v[i], 45, 12, 15 + 45 * (i - 5));
            Deel(v[9], 20, 300, 195);
            Deel(v[10], 15, 100, 0);
        }
    }
    void TearDown() override {
        KRSTL_Free_BrandIntLig(&st->s.RES.pBrandIntLig);
        st->s.PG[0].pExtra_PG = nullptr;  // the extra data go with the test
        KRSTL_Free_Extra_PG(&extra);
        st.reset();
        BrandTest::TearDown();
    }
    static void Deel(STR_VLAK& v, float h, float b, float y) {
        v.h = h, v.b = b, v.yPosOnderkant = y, v.oppervlakte = h * b;
        v.Brand.fFyd_T20 = 355.0f;
        v.Brand.fky_Theta = 1.0f;
    }
    STR_VLAK* V(int k = 0) { return st->s.RES.pBrandIntLig->TypeDrsn[k].VlakkenBrand_IntLig_Profiel; }
    float M(double q = 0.0, int16_t snede = 1) {
        return KRSTL_MomentCap_Gelaagd(st->s.PG, &st->s.IG, &st->s.RES, snede, q);
    }
    // Temperatures of the parts after the duration: the layered tables for the plates, the web
    // curves at the centre of each quarter.
    void Verwarm(double duur) {
        STR_BRAND_GELAAGDE_TEMP_DataPunten p;
        int32_t error = -1;
        KRSTL_Brand_Gelaagd_Bepaling_Temperatuur(&st->P(), duur, 0, &p, &error);
        ASSERT_EQ(error, 0);
        const auto zet = [&](STR_VLAK& v, float T) {
            v.Brand.fTemperatuur = T;
            v.Brand.fky_Theta = static_cast<float>(KRSTL_Brand_Bep_RedFactor_fy(T, 1, 0));
        };
        zet(V()[0], p.ThetaA[3]);
        zet(V()[1], p.ThetaA[0]);
        for (int i = 5; i <= 8; ++i)
            zet(V()[i], KRSTL_Brand_IntLig_Bepaling_Data_Gelaagd_LijfInterpolatie(
                            15.0f, V()[i].yPosOnderkant - 15.0f + V()[i].h / 2, static_cast<float>(duur)));
        zet(V()[9], p.ThetaA[2]);
    }

    std::unique_ptr<stltest::Staaf> st;
    Ptr32<STR_EXTRA_PROFIEL_GEG> extra{0};
};

TEST_F(VlakkenTest, PlasticCapacityByHand) {
    // Cold, no slab load: C = 0; outside the bulkhead zones part 0 has no area and part 1 takes
    // the whole plate. Forces: N1 = 7500 f, N5..8 = 540 f, N9 = 6000 f (f = 355); half the
    // total, 2779650, is reached in part 5 at 15 + 45 (1 - 74550 / 191700) = 42.5.
    const double f = 355.0, N1 = 7500 * f, Nw = 540 * f, N9 = 6000 * f;
    const double arm[] = {162.5, 130, 85, 40, -5};  // parts 9, 8, 7, 6, 5 about level 42.5
    double verwacht = std::fabs(-35.0) * N1 + arm[0] * N9;
    for (int i = 1; i < 5; ++i) verwacht += std::fabs(arm[i]) * Nw;
    EXPECT_NEAR(M(), verwacht, verwacht * 1e-6);
    const STR_TUSRES_BRAND_INTLIG_TYPE_DRSN& t = st->s.RES.pBrandIntLig->TypeDrsn[0];
    EXPECT_NEAR(t.zPlastisch, 215.0f - 42.5f, 1e-4);
    EXPECT_FLOAT_EQ(V()[0].Brand.fA_eff, 0.0f);
    EXPECT_FLOAT_EQ(V()[0].Brand.fMRud, 0.0f);
    EXPECT_FLOAT_EQ(V()[1].Brand.fA_eff, 7500.0f);
    EXPECT_NEAR(V()[9].Brand.fMRud, 162.5 * N9, N9 * 1e-5);
    EXPECT_NEAR(V()[5].Brand.fArm, -5.0f, 1e-4);
    EXPECT_FLOAT_EQ(V()[10].Brand.fNRud, 0.0f);  // never part of the capacity
    // Lowest centroid first; equal heights keep their numbering.
    const int32_t volgorde[] = {0, 1, 10, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(t.iVolgordeVlakken[i], volgorde[i]) << i;

    // The areas of the holes come off the bottom-plate part 1 and the top plate.
    st->s.RES.A_bruto_en_red.AGeb_WlvOnd_Mi = 500.0f;
    st->s.RES.A_bruto_en_red.AGeb_WlvBov_Li = 300.0f;
    st->s.RES.A_bruto_en_red.AGeb_WlvBov_Re = 200.0f;
    M();
    EXPECT_FLOAT_EQ(V()[1].Brand.fA_eff, 7000.0f);
    EXPECT_FLOAT_EQ(V()[9].Brand.fA_eff, 5500.0f);
}

TEST_F(VlakkenTest, ElasticForcesFollowTheStressOverTheHeight) {
    for (int i = 1; i <= 7; ++i) st->D(i).ePG_Klasse = 3;
    // sigma(z) = f9 - (f1 + f9) z / H with H = 215: the top plate at z = 10, the bottom plate at
    // 207.5 (parts 2 to 4 have no height).
    M();
    const double f = 355.0, H = 215.0;
    EXPECT_NEAR(V()[9].Brand.fNRud, 6000 * std::fabs(f - 2 * f * 10 / H), 1.0);
    EXPECT_NEAR(V()[8].Brand.fNRud, 540 * std::fabs(f - 2 * f * 42.5 / H), 1.0);
    EXPECT_NEAR(V()[1].Brand.fNRud, 7500 * std::fabs(f - 2 * f * 207.5 / H), 1.0);
    EXPECT_GT(M(), 0.0f);
    // Classes without a rule: no capacity.
    for (int klasse : {0, 5}) {
        for (int i = 1; i <= 7; ++i) st->D(i).ePG_Klasse = klasse;
        EXPECT_FLOAT_EQ(M(), 0.0f) << klasse;
        EXPECT_FLOAT_EQ(st->s.RES.pBrandIntLig->TypeDrsn[0].zPlastisch, 215.0f);  // axis at level 0
    }
}

TEST_F(VlakkenTest, WithoutPlatePartsOrDividaredDataThereIsNoCapacity) {
    KRSTL_Free_BrandIntLig(&st->s.RES.pBrandIntLig);
    EXPECT_FLOAT_EQ(M(), 0.0f);
    EXPECT_EQ(KRSTL_IntLig_GetVlakkenBrandPointer(&st->s.IG, &st->s.RES, 1), nullptr);
    ASSERT_EQ(KRSTL_Malloc_BrandIntLig(1, &st->s.RES.pBrandIntLig), 1);
    EXPECT_FLOAT_EQ(M(0.0, 0), 0.0f);  // no section 0
    EXPECT_FLOAT_EQ(M(0.0, 8), 0.0f);  // beyond the sections
    stltest::Staaf ipe("IPE300");
    ASSERT_EQ(KRSTL_Malloc_BrandIntLig(1, &ipe.s.RES.pBrandIntLig), 1);
    EXPECT_FLOAT_EQ(KRSTL_MomentCap_Gelaagd(ipe.s.PG, &ipe.s.IG, &ipe.s.RES, 1, 0.0), 0.0f);
    KRSTL_Free_BrandIntLig(&ipe.s.RES.pBrandIntLig);
}

TEST_F(VlakkenTest, BulkheadZonesTakeTheirOwnTableAndThePlateBetweenTheLegs) {
    STR_INVOER_GEG& ig = st->s.IG;
    // Sections 1 (x 0) in the start zone, 2 (x 6000) in the end zone, 3 (x 3000) outside.
    ig.KP_SchotProfNr[0] = ig.KP_SchotProfNr[1] = 0;
    EXPECT_EQ(KRSTL_IntLig_GetDrsnTypeBrandPointer(&ig, &st->s.RES, 1), &st->s.RES.pBrandIntLig->TypeDrsn[0]);
    ig.KP_SchotProfNr[0] = ig.KP_SchotProfNr[1] = 1;
    ig.KP_SchotLengteZone[0] = ig.KP_SchotLengteZone[1] = 500.0f;
    EXPECT_EQ(KRSTL_IntLig_GetDrsnTypeBrandPointer(&ig, &st->s.RES, 1), &st->s.RES.pBrandIntLig->TypeDrsn[1]);
    EXPECT_EQ(KRSTL_IntLig_GetDrsnTypeBrandPointer(&ig, &st->s.RES, 2), &st->s.RES.pBrandIntLig->TypeDrsn[2]);
    EXPECT_EQ(KRSTL_IntLig_GetDrsnTypeBrandPointer(&ig, &st->s.RES, 3), &st->s.RES.pBrandIntLig->TypeDrsn[0]);
    // A start zone that reaches past mid-span: a section at exactly half the length takes table 2.
    ig.KP_SchotLengteZone[0] = 4000.0f;
    EXPECT_EQ(KRSTL_IntLig_GetDrsnTypeBrandPointer(&ig, &st->s.RES, 3), &st->s.RES.pBrandIntLig->TypeDrsn[2]);
    ig.KP_SchotLengteZone[0] = 500.0f;

    // In a bulkhead zone the plate between the legs (218 mm) counts, and no hole areas come off.
    st->s.RES.A_bruto_en_red.AGeb_WlvOnd_Mi = 500.0f;
    const double q = 30.0;  // N/mm: q/2 on the plate
    const float m = M(q, 1);
    const STR_VLAK* v = V(1);
    double C = 0.0;
    KRSTL_Brand_TNO_2002_CVB_R06136_Frm_7_2(q / 2, 355.0, 15.0, 420.0, 218.0, nullptr, nullptr, &C);
    EXPECT_NEAR(v[0].Brand.fA_eff, (1 - C / 2) * 15 * 218, 1e-2);
    EXPECT_NEAR(v[1].Brand.fA_eff, (1 - C * (1.0 / 6 - 10.0 / 282)) * 15 * 282, 1e-2);
    EXPECT_GT(v[0].Brand.fMRud, 0.0f);
    EXPECT_GT(m, 0.0f);
}

TEST_F(VlakkenTest, TheCapacityFallsWithTheFireDuration) {
    const double q = 20.0;
    float vorige = M(q);
    for (double duur = 30.0; duur <= 120.0; duur += 10.0) {
        Verwarm(duur);
        const float m = M(q);
        EXPECT_LT(m, vorige) << duur;
        EXPECT_GT(m, 0.0f) << duur;
        vorige = m;
    }
    // Up to 30 minutes the 30-minute temperatures hold.
    Verwarm(20.0);
    const float m20 = M(q);
    Verwarm(30.0);
    EXPECT_FLOAT_EQ(M(q), m20);
}

TEST_F(VlakkenTest, LayeredBendingResistancesOnTheCapacity) {
    const float m = M();  // no fire combination: no slab load
    const STR_PROFIEL_GEG* PG = st->s.PG;
    STR_INVOER_GEG* IG = &st->s.IG;
    const STR_KRACHTEN* KR = &st->s.KR;
    STR_RESULTATEN* RES = &st->s.RES;
    EXPECT_NEAR(EN3_P12_4_2_3_3_h1_MomCap12_Gelaagd(PG, IG, KR, RES, 1, 1e12f, 1.0f, 1.0f), m, m * 1e-6);
    EXPECT_FLOAT_EQ(EN3_P12_4_2_3_3_h1_MomCap12_Gelaagd(PG, IG, KR, RES, 1, 1e6f, 1.0f, 1.0f), 1e6f);  // capped
    EXPECT_NEAR(EN3_P12_4_2_3_4_h1_MomCap3_Gelaagd(PG, IG, KR, RES, 1, 1.0f, 0.5f), 2 * m, m * 1e-6);
    EXPECT_NEAR(EN3_P12_4_2_3_3_h4_frm_4_11_Gelaagd(PG, IG, KR, RES, 1, 0.6f, 355.0f, 1.0f), 0.6 * m, m * 1e-6);
    // Formula (4.18) with the non-uniform temperature: divided by kappa1 kappa2, as (4.10) is.
    const float k1 = 0.7f, k2 = 0.85f;
    EXPECT_NEAR(EN3_P12_4_2_3_4_h2_frm_4_18_MomCap3_NonUniform_Gelaagd(PG, IG, KR, RES, 1, 1e12f, 1.0f, 1.0f, k1, k2),
                m / (k1 * k2), m * 1e-5);
    EXPECT_NEAR(EN3_P12_4_2_3_4_h2_frm_4_18_MomCap3_NonUniform_Gelaagd(PG, IG, KR, RES, 1, 1e12f, 1.0f, 1.0f, k1, k2),
                EN3_P12_4_2_3_3_h3_frm_4_10_MomCap12_NonUniform(m, k1, k2, 1e12f), m * 1e-5);
    EXPECT_FLOAT_EQ(EN3_P12_4_2_3_4_h2_frm_4_18_MomCap3_NonUniform_Gelaagd(PG, IG, KR, RES, 1, 1e12f, 1.0f, 1.0f, 0.0f,
                                                                          k2),
                    0.0f);
}

TEST_F(VlakkenTest, WhichPartsCountForWhichSides) {
    // Sides 0 both, 1 top, 2 bottom; the web parts 4 to 8.
    for (int vlak = 0; vlak < 11; ++vlak) {
        const bool flens = vlak == 0 || vlak == 1 || vlak == 9;
        EXPECT_EQ(KRSTL_IntLig_IsVlakBrandActief(vlak, 0), flens ? 1 : 0) << vlak;
        EXPECT_EQ(KRSTL_IntLig_IsVlakBrandActief(vlak, 1), vlak == 9 ? 1 : 0) << vlak;
        EXPECT_EQ(KRSTL_IntLig_IsVlakBrandActief(vlak, 2), vlak == 0 || vlak == 1 ? 1 : 0) << vlak;
        EXPECT_EQ(KRSTL_IntLig_IsVlakBrandActief(vlak, 3), 0) << vlak;
        EXPECT_EQ(KRSTL_IntLig_IsVlakBrandVoorLijf(vlak), vlak >= 4 && vlak <= 8 ? 1 : 0) << vlak;
    }
}

TEST_F(VlakkenTest, SlabLoadOnTheMoreLoadedSideInFire) {
    STR_INVOER_GEG& ig = st->s.IG;
    STR_KRACHTEN& kr = st->s.KR;
    kr.kip_knikkip[0].qlast = 40.0f;
    struct Geval {
        int32_t combinatie;
        float links;
        double q;
    };
    const Geval gevallen[] = {{6, 50, 20}, {6, 30, 28}, {6, 80, 32}, {1, 50, 0}};
    for (const Geval& g : gevallen) {
        ig.belcombtype = g.combinatie;
        kr.VerhoudingLinksRechts = g.links;
        EXPECT_NEAR(KRSTL_Dividared_qzijde_bij_Brand(&ig, &kr), g.q, 1e-5) << g.combinatie << " " << g.links;
    }
    EXPECT_DOUBLE_EQ(KRSTL_Dividared_qzijde_bij_Brand(&ig, nullptr), 0.0);
}

}  // namespace
