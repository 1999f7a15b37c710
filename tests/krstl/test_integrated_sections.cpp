// Sections of integrated floor beams from their contours: the gross section without slab load,
// the regions that a slab load and restrained warping take out of the plates, the plate test,
// the reduced properties of a member section and the contour services.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "StlAlloc.h"
#include "StlIntLigContour.h"
#include "Stlintlig.h"
#include "stl_staaf.h"
#include "stl_test.h"

namespace {

constexpr double kWortel3 = 1.7320508075688772;

class IntegratedSectionTest : public stltest::StlTest {
protected:
    STR_PROFIEL_GEG Profiel(const char* naam) {
        STR_PROFIEL_GEG p;
        std::memset(static_cast<void*>(&p), 0, sizeof p);
        std::strncpy(p.naam, naam, sizeof p.naam - 1);
        return p;
    }
    // Section of any of the four kinds with slab loads q (negative downwards) at the arms.
    int32_t Bereken(const char* naam, double qLi, double armLi, double qRe, double armRe, double fyd,
                    STR_DRSN_GEG& d, double FvEd = 0, int32_t schot = 0) {
        const STR_PROFIEL_GEG p = Profiel(naam);
        double x[7];
        char s[48];
        std::memset(&opp, 0, sizeof opp);
        if (std::strncmp(naam, "IFB", 3) == 0)
            return KRSTL_ifb_ber(&p, qLi, armLi, qRe, armRe, fyd, &x[0], &x[1], &x[2], &x[3], s, 48, &d);
        if (std::strncmp(naam, "SFB", 3) == 0)
            return KRSTL_sfb_ber(&p, qLi, armLi, qRe, armRe, fyd, &x[0], &x[1], &x[2], &x[3], s, 48, &d);
        if (std::strncmp(naam, "THQ", 3) == 0)
            return KRSTL_thq_ber(&p, qLi, armLi, qRe, armRe, fyd, &x[0], &x[1], &x[2], &x[3], &x[4], &x[5], &x[6], &d);
        return KRSTL_KP_Dividared_ber(&p, qLi, armLi, qRe, armRe, FvEd, schot, fyd, 1, 0, nullptr, &x[0], &x[1], &x[2],
                                      &x[3], &x[4], &x[5], &x[6], &d, &opp);
    }
    STR_DRSN_GEG_OPPERV opp;
};

TEST_F(IntegratedSectionTest, WithoutSlabLoadTheSectionIsTheGrossOutline) {
    // The library's own values, computed from a finer outline.
    for (const char* naam :
         {"IFB150-500*10+HEB300", "SFB395-HEM360+600*20", "THQ150*5-240*15-250/150*10", "Dividared H200/15/20"}) {
        STR_PROFIELWAARDEN w{};
        ASSERT_EQ(KRPRF_GetProfWaarden(naam, &w, nullptr, 3, 0, 1), 0) << naam;
        STR_DRSN_GEG d;
        ASSERT_EQ(Bereken(naam, 0, 100, 0, 100, 1000, d), 1) << naam;
        EXPECT_NEAR(d.Atot, w.a, 2e-3 * w.a) << naam;
        EXPECT_NEAR(d.Iy, w.Iy, 2e-3 * w.Iy) << naam;
        EXPECT_NEAR(d.Iz, w.Iz, 2e-3 * w.Iz) << naam;
        EXPECT_NEAR(d.zz - d.zmin, w.zz, 0.5) << naam;
    }
    // The THQ by hand: top plate 250 x 15, webs 2 x 135 x 5, bottom plate 400 x 10, with the
    // centroid 51.71 mm above the underside (3750 x 152.5 + 1350 x 77.5 + 4000 x 5) / 9100.
    STR_DRSN_GEG d;
    ASSERT_EQ(Bereken("THQ150*5-240*15-250/150*10", 0, 0, 0, 0, 1000, d), 1);
    EXPECT_NEAR(d.Atot, 9100.0, 1e-6);
    EXPECT_NEAR(d.zz - d.zmin, (3750 * 152.5 + 1350 * 77.5 + 4000 * 5.0) / 9100, 1e-6);
    EXPECT_NEAR(d.zmax - d.zmin, 160.0, 1e-9);
    EXPECT_NEAR(d.ymin, -250.0, 1e-9);
    EXPECT_NEAR(d.ymax, 150.0, 1e-9);
}

TEST_F(IntegratedSectionTest, ASlabLoadTakesItsRegionsOutOfTheBottomPlate) {
    // Dividared H200/15/20: bottom plate 500 x 15, web legs 6 mm centred 112 mm from the centre.
    const double q = 40.0, arm = 100.0, fyd = 235.0;
    STR_DRSN_GEG bruto, d;
    ASSERT_EQ(Bereken("Dividared H200/15/20", 0, 0, 0, 0, fyd, bruto), 1);
    const float Abruto = opp.A_bruto;
    ASSERT_EQ(Bereken("Dividared H200/15/20", -q, arm, -q, arm, fyd, d), 1);
    // The shear strip: the thickness q / (fyd / sqrt 3) over the arm.
    EXPECT_NEAR(opp.AGeb_DwkA_Li, arm * q / (fyd / kWortel3), 1e-4);
    EXPECT_NEAR(opp.AGeb_DwkA_Re, opp.AGeb_DwkA_Li, 1e-4);
    // The moment layer: its depth at the root t/2 - sqrt(t^2/4 - q arm / fyd), zero at the arm.
    const double z0 = 7.5 - std::sqrt(56.25 - q * arm / fyd);
    // Its area, the integral of that depth over the arm, from the polygon of ten chords.
    const double k = q / fyd, a = 56.25, integraal = arm * 7.5 - 2.0 / (3 * k) * (std::pow(a, 1.5) - std::pow(a - k * arm, 1.5));
    EXPECT_NEAR(opp.AGeb_MomA_Li, integraal, 0.01 * integraal);
    EXPECT_NEAR(opp.AGeb_MomA_Mi, 224.0 * z0, 1e-3);
    EXPECT_FLOAT_EQ(opp.A_bruto, Abruto);
    const double regios =
        opp.AGeb_DwkA_Li + opp.AGeb_DwkA_Re + opp.AGeb_MomA_Li + opp.AGeb_MomA_Re + opp.AGeb_MomA_Mi;
    EXPECT_NEAR(d.Atot, bruto.Atot - regios, 1e-3);
    EXPECT_LT(d.Iy, bruto.Iy);
    // No warping regions without shear.
    EXPECT_EQ(opp.AGeb_WlvOnd_Mi, 0.0f);
    EXPECT_EQ(opp.AGeb_WlvBov_Li + opp.AGeb_WlvBov_Re, 0.0f);

    // An upward load counts as no load: that side keeps its plate.
    ASSERT_EQ(Bereken("Dividared H200/15/20", q, arm, -q, arm, fyd, d), 1);
    EXPECT_EQ(opp.AGeb_DwkA_Li, 0.0f);
    EXPECT_EQ(opp.AGeb_MomA_Li, 0.0f);
    EXPECT_GT(opp.AGeb_DwkA_Re, 0.0f);
}

TEST_F(IntegratedSectionTest, RestrainedWarpingTakesLayersOfBothPlates) {
    // The couple FvEd (dz - dtw) over the plate centres (215 - 20/2 - 15/2) carried by each plate
    // needs the area F / (fyd / sqrt 3), in the bottom plate and in the two top halves together.
    const double FvEd = 80e3, fyd = 235.0;
    const double F = FvEd * (230.0 - 12.0) / (215.0 - 10.0 - 7.5);
    STR_DRSN_GEG d;
    ASSERT_EQ(Bereken("Dividared H200/15/20", 0, 0, 0, 0, fyd, d, FvEd), 1);
    EXPECT_NEAR(opp.AGeb_WlvOnd_Mi, F / (fyd / kWortel3), 1e-5 * F);
    EXPECT_NEAR(opp.AGeb_WlvBov_Li, opp.AGeb_WlvBov_Re, 1e-3);
    EXPECT_NEAR(opp.AGeb_WlvBov_Li + opp.AGeb_WlvBov_Re, F / (fyd / kWortel3), 1e-5 * F);
    // In a stiffener zone the webs take it: no warping regions.
    ASSERT_EQ(Bereken("Dividared H200/15/20", 0, 0, 0, 0, fyd, d, FvEd, 1), 1);
    EXPECT_EQ(opp.AGeb_WlvOnd_Mi, 0.0f);
    EXPECT_EQ(opp.AGeb_WlvBov_Li, 0.0f);
}

TEST_F(IntegratedSectionTest, APlateTooThinForTheSlab) {
    STR_DRSN_GEG d;
    // The moment q arm of 60 x 200 needs more than t^2 / 4 fyd = 25 x 235 in a 10 mm plate.
    EXPECT_EQ(Bereken("IFB150-500*10+HEB300", -60, 200, 0, 0, 235, d), 0);
    EXPECT_EQ(Bereken("Dividared H200/15/20", -200, 150, -200, 150, 235, d), 0);
    // A THQ reports the failure but keeps its section record. Its left arm is cut to the plate,
    // 250 - 122.5: the moment 46.07 x 127.5 just fits (z = 4.93 mm at each face), the shear
    // strip (0.34 mm) no longer.
    EXPECT_EQ(Bereken("THQ150*5-240*15-250/150*10", -46.07, 140, -40, 90, 235, d), 0);
    EXPECT_GT(d.Atot, 0.0);
    EXPECT_EQ(Bereken("IFB150-500*10+HEB999", 0, 0, 0, 0, 235, d), 0);
}

TEST_F(IntegratedSectionTest, AnIFBArmBeyondThePlateWidensItAndTakesTheWideningOut) {
    const STR_PROFIEL_GEG p = Profiel("IFB150-500*10+HEB300");
    double d1 = 0, bu1 = 0, bu2 = 0, tu = 0;
    char ouder[48];
    STR_DRSN_GEG breed, gewoon;
    ASSERT_EQ(KRSTL_ifb_ber(&p, -5, 300, -5, 240, 235, &d1, &bu1, &bu2, &tu, ouder, 48, &breed), 1);
    EXPECT_DOUBLE_EQ(bu1, 250.0);  // the widths of the name, not the widened ones
    EXPECT_DOUBLE_EQ(bu2, 250.0);
    EXPECT_STREQ(ouder, "HEB300");
    ASSERT_EQ(KRSTL_ifb_ber(&p, -5, 240, -5, 240, 235, &d1, &bu1, &bu2, &tu, ouder, 48, &gewoon), 1);
    // The widening strip and the 60 mm of regions beyond the plate come out again.
    EXPECT_LT(breed.Atot, gewoon.Atot);
    EXPECT_GT(breed.Atot, gewoon.Atot - 60.0 * 10.0);
}

class ReducedSectionTest : public stltest::StlTest {
protected:
    void SetUp() override {
        stltest::StlTest::SetUp();
        st = std::make_unique<stltest::Staaf>("IFB150-500*10+HEB300");
        ASSERT_EQ(st->geladen, 1);
        st->s.MG[0].Gamma_M0 = 1.0f;
        std::memset(static_cast<void*>(&red), 0, sizeof red);
    }
    void TearDown() override {
        KRSTL_Free_Extra_PG(&red.pExtra_PG);
        st.reset();
        stltest::StlTest::TearDown();
    }
    int32_t Reduceer(int16_t iSnede = 2) {
        STR_DRSN_GEG_OPPERV opp{};
        return KRSTL_IntLig_BepGeredProfielgrootheden(st->s.PG, st->s.MG, &st->s.IG, &st->s.KR, &st->s.RES, 0, 0,
                                                      iSnede, &red, &opp);
    }
    std::unique_ptr<stltest::Staaf> st;
    STR_PROFIEL_GEG red;
};

TEST_F(ReducedSectionTest, ZeroSlabLoadKeepsTheGrossProperties) {
    const STR_PROFIEL_GEG& P = st->P();
    ASSERT_EQ(Reduceer(), 1);
    EXPECT_NEAR(red.a, P.a, 2e-3 * P.a);
    EXPECT_LE(red.a, P.a);
    EXPECT_NEAR(red.i[0], P.i[0], 2e-3 * P.i[0]);
    EXPECT_NEAR(red.i[1], P.i[1], 2e-3 * P.i[1]);
    EXPECT_NEAR(red.zz, P.zz, 0.5);
    EXPECT_NEAR(red.wpl[0], P.wpl[0], 3e-3 * P.wpl[0]);
    EXPECT_NEAR(red.istr[0], std::sqrt(red.i[0] / red.a), 1e-3);
    // The section modulus over the farther fibre of the 160 mm depth.
    EXPECT_NEAR(red.w[0], red.i[0] / std::max(160.0 - red.zz, static_cast<double>(red.zz)), 1e-3 * red.w[0]);
}

TEST_F(ReducedSectionTest, ASlabLoadReducesAndTheClassDecides) {
    STR_RESULTATEN& R = st->s.RES;
    R.q_max_Onderplaat[0] = R.q_max_Onderplaat[1] = -20.0f;
    R.e1_zijde[0] = R.e1_zijde[1] = 210.0f;
    ASSERT_EQ(Reduceer(), 1);
    EXPECT_LT(red.a, st->P().a - 2 * 210 * 20 / (235 / kWortel3));
    KRSTL_Free_Extra_PG(&red.pExtra_PG);

    // Class 3 or 4: the plain copy.
    for (int32_t klasse : {3, 4}) {
        st->D(3).ePG_Klasse = klasse;
        st->D(3).fMG_sigma_plooi = 200.0f;
        ASSERT_EQ(Reduceer(), 1) << klasse;
        EXPECT_FLOAT_EQ(red.a, st->P().a) << klasse;
        KRSTL_Free_Extra_PG(&red.pExtra_PG);
    }
    // An unknown class is reported and gives no section.
    st->D(3).ePG_Klasse = 7;
    EXPECT_EQ(Reduceer(), 0);
    EXPECT_EQ(Warnings("Unknown section class"), 2);  // the strength lookup reports it too
    KRSTL_Free_Extra_PG(&red.pExtra_PG);
    // A Deltabeam has no section computation.
    st->D(3).ePG_Klasse = 1;
    st->P().type = 52;
    EXPECT_EQ(Reduceer(), 0);
}

TEST_F(IntegratedSectionTest, SurfaceCheckOfTheWorkingList) {
    Opperv s[3];
    std::memset(s, 0, sizeof s);
    const auto zet = [&](double a0, double a1, double a2) { s[0].A = a0, s[1].A = a1, s[2].A = a2; };
    const int beide = CTR_CHECK_POS_EN_REST_NEG | CTR_CHECK_OVERLAPPING;
    EXPECT_EQ(KRUTL_Opperv_Check_Oppervlaktes(1, s, 123.0, beide), 1);  // a single entry
    zet(100, -10, -5);
    EXPECT_EQ(KRUTL_Opperv_Check_Oppervlaktes(3, s, 85.0, beide), 1);
    EXPECT_EQ(KRUTL_Opperv_Check_Oppervlaktes(3, s, 86.0, beide), 0);  // areas that do not add up
    EXPECT_EQ(KRUTL_Opperv_Check_Oppervlaktes(3, s, 86.0, CTR_CHECK_POS_EN_REST_NEG), 1);
    zet(100, -10, 5);  // a positive region after a negative one
    EXPECT_EQ(KRUTL_Opperv_Check_Oppervlaktes(3, s, 95.0, beide), 0);
    zet(100, 10, -5);  // positive before the first negative one is allowed
    EXPECT_EQ(KRUTL_Opperv_Check_Oppervlaktes(3, s, 105.0, beide), 1);
}

TEST_F(IntegratedSectionTest, ContourAreaAndRectangles) {
    ::Contour p[6];
    int n = 0;
    KRUTL_RechthoekUitHoekpunten(p, &n, 0, 0, 20, 10, CONTOURLIJN, 1);
    ASSERT_EQ(n, 5);
    EXPECT_DOUBLE_EQ(p[1].y, 0.0);  // along z first
    EXPECT_DOUBLE_EQ(p[1].z, 10.0);
    EXPECT_DOUBLE_EQ(KRUTL_OppervlakContour(p, 5), 200.0);  // clockwise counts positive
    EXPECT_DOUBLE_EQ(KRUTL_OppervlakContour(p, 4), 200.0);  // open: the closing edge is implied
    n = 0;
    KRUTL_RechthoekUitHoekpunten(p, &n, 0, 0, 20, 10, CONTOURLIJN, 2);
    EXPECT_DOUBLE_EQ(KRUTL_OppervlakContour(p, 5), -200.0);
    p[2].eType = GEEN_CONTOURLIJN;  // the top edge from it does not count
    EXPECT_DOUBLE_EQ(KRUTL_OppervlakContour(p, 5), 0.0);
    double y0 = 5, z0 = 5, y1 = 5, z1 = 5;
    KRUTL_BepaalOmhullende(p, 0, &y0, &z0, &y1, &z1);
    EXPECT_EQ(y0, 5.0);
    KRUTL_BepaalOmhullende(p, 5, &y0, &z0, &y1, &z1);
    EXPECT_EQ(y0, 0.0);
    EXPECT_EQ(z1, 10.0);
}

}  // namespace
