// Cross-section classification of rolled and welded sections under their forces, the
// plate-buckling stress of class-4 sections and the classification of a whole member.
#include <cmath>
#include <string>

#include "EN3P11_55.h"
#include "EN3P15_5.h"
#include "StlDrsnKlasse.h"
#include "stl_staaf.h"
#include "stl_test.h"

namespace {

class ClassificationTest : public stltest::StlTest {
protected:
    // Forces at section nr (1-based) in kN and kNm.
    static void Krachten(stltest::Staaf& st, int nr, float N, float My, float Mz = 0.0f) {
        STR_STAALKRACHTEN_PER_DRSN& f = st.s.KR.KR_D[nr - 1];
        f.nsd = N * 1e3f;
        f.msd[0] = My * 1e6f;
        f.msd[1] = Mz * 1e6f;
    }
    // The class of section nr at its current design strength, in pass `doorloop`.
    static int32_t Klasse(stltest::Staaf& st, int nr = 1, int32_t doorloop = 1) {
        int32_t k = -1;
        EXPECT_EQ(EN3_P11_5_5_2_Klasse(st.s.PG, st.s.PG4, 0, 0, &st.s.IG, &st.s.KR, static_cast<int16_t>(nr), 2,
                                       doorloop, &k),
                  1);
        return k;
    }
    // The fire combination at a steel temperature of 400 C.
    static void InBrand(stltest::Staaf& st) {
        st.s.IG.belcombtype = 6;
        st.s.IG.bIsBrandBerekening = 1;
        st.s.IG.V1_Theta_a[0] = st.s.IG.V1_Theta_a[1] = st.s.IG.V1_Theta_a[2] = 400;
    }
    static void KlasseerStaaf(stltest::Staaf& st) {
        KRSTL_Bep_DoorsnedeKlasse_Gehele_Staaf(&st.s.SA, st.s.PG, st.s.PG4, st.s.MG, &st.s.IG, &st.s.KR, &st.s.nuc,
                                               &st.s.UC);
    }
};

// Published classes of rolled sections (EN 1993-1-1 Table 5.2 with the sections' own c/t):
// IPE 300 web c/t = (300 - 2 (10.7 + 15)) / 7.1 = 35.0, flange (75 - 3.55 - 15) / 10.7 = 5.3;
// HE 300 A web (290 - 2 (14 + 27)) / 8.5 = 24.5, flange (150 - 4.25 - 27) / 14 = 8.5.
TEST_F(ClassificationTest, RolledSectionsAgainstTheirPublishedClasses) {
    struct Geval {
        const char* profiel;
        int32_t grade;
        float fy, N, My, Mz;
        int32_t klasse, lijf, flens;
    };
    const Geval gevallen[] = {
        {"IPE300", 1, 235, 0, -100, 0, 1, 1, 1},    // bending: 35.0 <= 72
        {"IPE300", 1, 235, -500, 0, 0, 2, 2, 1},    // compression: 33 < 35.0 <= 38
        {"IPE300", 1, 235, 0, 0, 20, 1, 1, 1},      // weak-axis bending: flange tips compressed
        {"IPE300", 3, 355, 0, -150, 0, 1, 1, 1},    // 35.0 <= 72 x 0.814 = 58.6
        {"IPE300", 3, 355, -500, 0, 0, 4, 4, 1},    // 35.0 > 42 x 0.814 = 34.2
        {"HEA300", 3, 355, -1000, 0, 0, 3, 1, 3},   // flange 8.5 > 10 x 0.814 = 8.1
        {"HEA300", 3, 355, 0, 200, 0, 3, 1, 3},     // the compressed flange in bending
        {"HEA300", 5, 460, -1000, 0, 0, 3, 2, 3},   // web 24.5 > 33 x 0.715 = 23.6, flange <= 10.0
        {"B219.1/6.3", 1, 235, -500, 0, 0, 1, 0, 0},  // d/t 34.8 <= 50
        {"B219.1/6.3", 3, 355, -500, 0, 0, 2, 0, 0},  // 50 x 0.662 = 33.1 < 34.8 <= 46.3
    };
    for (const Geval& g : gevallen) {
        stltest::Staaf st(g.profiel, 6000, g.grade, g.fy);
        ASSERT_EQ(st.geladen, 1) << g.profiel;
        Krachten(st, 1, g.N, g.My, g.Mz);
        const std::string naam = std::string(g.profiel) + " " + std::to_string(g.fy);
        EXPECT_EQ(Klasse(st), g.klasse) << naam << " N " << g.N << " My " << g.My << " Mz " << g.Mz;
        EXPECT_EQ(st.D(1).eKlasseLijf, g.lijf) << naam;
        EXPECT_EQ(st.D(1).eKlasseFlens, g.flens) << naam;
        EXPECT_FLOAT_EQ(st.D(1).fPG_alfay, std::sqrt(235.0f / g.fy)) << naam;
        EXPECT_EQ(st.D(1).eKlasseMethode, 2);
    }
    EXPECT_TRUE(Boxes().empty());
}

// The web of IPE 300 under N and My: alpha from the plastic compressed zone,
// alpha = (c + N / (fy tw)) / 2c with c = 248.6, at most 1; psi from the elastic neutral axis,
// z = 0.5 h fy / (fy + N / A) and psi = -(h - z) / z with A = 5381 mm2.
TEST_F(ClassificationTest, CombinedForcesFollowTheStressDistribution) {
    const float c = 248.6f, tw = 7.1f, h = 300, A = 5381;
    struct Geval {
        float fy, N, My;
        int32_t klasse, vorm;
    };
    const Geval gevallen[] = {
        {235, -100, -100, 1, 0},  // alpha 0.62: 396 / 7.07 = 56 > 35.0
        {235, -400, -100, 2, 0},  // alpha 0.98: 396 / 11.77 = 33.6 < 35.0 <= 38.7
        {355, -400, -100, 2, 0},  // alpha 0.82
        {355, -600, -100, 3, 0},  // alpha 0.98: class 3 limit 42 eps / (0.67 + 0.33 psi) = 62
        {235, 0, -100, 1, 2},     // pure bending: alpha 0.5, psi -1
        {235, -600, -20, 2, -1},  // the whole web compressed: alpha 1
        {235, -500, 0, 2, -1},
    };
    for (const Geval& g : gevallen) {
        stltest::Staaf st("IPE300", 6000, g.fy > 300 ? 3 : 1, g.fy);
        Krachten(st, 1, g.N, g.My);
        EXPECT_EQ(Klasse(st), g.klasse) << g.fy << " " << g.N << " " << g.My;
        const STR_DOORSN_STAALSTAAF& d = st.D(1);
        EXPECT_EQ(d.eBelastingVormLijf, g.vorm) << g.fy << " " << g.N << " " << g.My;
        const float n = -g.N * 1e3f;
        const float sigmaN = g.N * 1e3f / A;
        const float webStress = sigmaN + std::fabs(g.My) * 1e6f / 557.1e3f;
        const float alpha = webStress <= 0 ? 1.0f : (c + std::min(n / (g.fy * tw), c)) / (2 * c);
        EXPECT_NEAR(d.fPG_beta1, alpha, 1e-4f) << g.fy << " " << g.N << " " << g.My;
        if (g.vorm != -1) {
            const float z = 0.5f * h * g.fy / (g.fy + sigmaN);
            EXPECT_NEAR(d.fPG_psi1, -(h - z) / z, 0.01f) << g.fy << " " << g.N << " " << g.My;
        }
    }
}

// A web bent about y inside a section bent mainly about z: alpha from the edge stresses
// 100 and -300 is 300 / 400, whichever edge is compressed. The flanges write their own alpha
// afterwards, so the web shows it by its class: in S460 (eps 0.715) alpha 0.75 gives the limits
// 396 eps / 8.75 = 32.3 and 456 eps / 8.75 = 37.3 for c/t 35.0, class 2; 0.25 would give class 1.
TEST_F(ClassificationTest, WebAlphaFromItsEdgeStresses) {
    for (float teken : {1.0f, -1.0f}) {
        stltest::Staaf st("IPE300", 6000, 5, 460);
        const STR_PROFIEL_GEG& p = st.P();
        STR_STAALKRACHTEN_PER_DRSN& f = st.s.KR.KR_D[0];
        f.nsd = -100 * p.a;
        f.msd[0] = teken * 200 * p.w[0];
        f.msd[1] = 250 * p.w[1];
        Klasse(st);
        EXPECT_EQ(st.D(1).eKlasseLijf, 2) << teken;
        EXPECT_EQ(st.D(1).eBelastingVormLijf, 0);
        EXPECT_EQ(st.D(1).eBelastingVormFlens, 0) << "the flanges see the weak-axis bending";
    }
}

TEST_F(ClassificationTest, SectionsWithoutCompressionAndWholeProfiles) {
    struct Geval {
        const char* profiel;
        float N, My, Mz;
        int32_t klasse, vorm;
    };
    const Geval gevallen[] = {
        {"IPE300", 500, 0, 0, 1, 1},         // tension
        {"IPE300", 0, 0, 0, 1, -2},          // nothing
        {"H100/50/8", 100, 0, 0, 3, 1},      // an angle in tension is class 3
        {"H100/50/8", -100, 0, 0, 3, -1},    // h/t 12.5 <= 15, (b + h) / 2t 9.4 <= 11.5
        {"H200/100/10", -100, 0, 0, 4, -1},  // h/t 20 > 15
        {"STRIP200*20", -100, 0, 0, 2, -1},  // 200 / 20 = 10: 9 < 10 <= 10
        {"ROND50", -100, 0, 0, 1, -1},
    };
    for (const Geval& g : gevallen) {
        stltest::Staaf st(g.profiel);
        ASSERT_EQ(st.geladen, 1) << g.profiel;
        Krachten(st, 1, g.N, g.My, g.Mz);
        EXPECT_EQ(Klasse(st), g.klasse) << g.profiel << " " << g.N;
        EXPECT_EQ(st.D(1).eBelastingVormLijf, g.vorm) << g.profiel << " " << g.N;
        EXPECT_EQ(st.D(1).eBelastingVormFlens, g.vorm) << g.profiel << " " << g.N;
    }

    // Angle 200x100x10 bent about y with its long leg's tip compressed: the tip stress My / Wy+
    // against the heel stress -My / Wy-, psi = -Wy+ / Wy- and k_sigma of an outstand with the
    // larger compression at the free edge, k = 0.57 - 0.21 psi + 0.07 psi^2; h/t = 20 exceeds
    // 21 sqrt(k). The short leg is in tension, class 3.
    stltest::Staaf hoek("H200/100/10");
    Krachten(hoek, 1, 0, -10);
    EXPECT_EQ(Klasse(hoek), 4);
    const float psi = -hoek.P().w[0] / hoek.P().wn[0];
    EXPECT_NEAR(hoek.D(1).fPG_psi1, psi, 1e-5f);
    EXPECT_NEAR(hoek.D(1).fPG_ksigma, 0.57f - 0.21f * psi + 0.07f * psi * psi, 1e-5f);
    EXPECT_FLOAT_EQ(hoek.D(1).fPG_beta1, 1.0f);

    // A box K300/100/6.3 (inner radius t): the long walls c/t = (300 - 4 x 6.3) / 6.3 = 43.6 are class 1
    // as webs in bending, but class 4 in compression once the box is bent about both axes.
    stltest::Staaf koker("K300/100/6.3");
    Krachten(koker, 1, 0, 100, 0);
    EXPECT_EQ(Klasse(koker), 1);
    Krachten(koker, 1, 0, 100, 10);
    EXPECT_EQ(Klasse(koker), 4);

    // A tube without a wall cannot be classified.
    stltest::Staaf buis("B219.1/6.3");
    buis.P().tw = 0;
    Krachten(buis, 1, -100, 0);
    int32_t k = -1;
    EXPECT_EQ(EN3_P11_5_5_2_Klasse(buis.s.PG, buis.s.PG4, 0, 0, &buis.s.IG, &buis.s.KR, 1, 2, 1, &k), 0);
    EXPECT_EQ(k, 0);
    // Nor a section without design strength.
    stltest::Staaf leeg("IPE300");
    leeg.D(1).fMG_fyd = 0;
    EXPECT_EQ(EN3_P11_5_5_2_Klasse(leeg.s.PG, leeg.s.PG4, 0, 0, &leeg.s.IG, &leeg.s.KR, 1, 2, 1, &k), 0);
    EXPECT_EQ(k, 0);
}

// I 1230/300/8/15 welded: web c/t = 1200 / 8 = 150, flange (150 - 4) / 15 = 9.7 (class 2).
TEST_F(ClassificationTest, SlenderWeldedIIsClassFourWithItsPlateBucklingStress) {
    stltest::Staaf st("I=1230/300/8/15/0");
    ASSERT_EQ(st.geladen, 1);
    Krachten(st, 1, 0, -1000);
    EXPECT_EQ(Klasse(st), 4);
    EXPECT_EQ(st.D(1).eKlasseLijf, 4);
    EXPECT_EQ(st.D(1).eKlasseFlens, 2);
    EXPECT_FLOAT_EQ(st.D(1).fPG_psi1, -1.0f);

    // The effective web of EN 1993-1-5 4.4 at this stress distribution (psi -1): k = 23.88,
    // lambda_p = 150 / (28.4 sqrt(23.88)) = 1.0808, rho = (1.0808 - 0.11) / 1.0808^2 = 0.8311,
    // beff = 0.8311 x 1200 / 2 = 498.6 mm of the compressed 600 mm.
    float c = 0, t = 0, v = 0;
    const STR_PROFIEL_GEG& p = st.P();
    EN3_P11_5_5_2_Tabel_5_2_sheet1_verh_Internal(p.type, p.gewalst, 1, p.h, p.b, p.tw, p.tf, p.r, p.r1, p.a_Tstuk, &c,
                                                 &t, &v);
    float beff = 0, be1 = 0, be2 = 0, trek = 0;
    const float fy = st.D(1).fMG_fyd;
    EN3_P15_4_4_Tabel_4_1_bEff_Intern(c, t, fy, fy, st.D(1).fPG_psi1 * fy, 0, &beff, &be1, &be2, &trek);
    EXPECT_NEAR(beff, 498.6f, 0.1f);
    EXPECT_NEAR(be1, 0.4f * 498.6f, 0.05f);
    EXPECT_FLOAT_EQ(trek, 600.0f);

    // The plate-buckling stress: the web is class 3 while 150 <= 124 sqrt(235 / f), that is up to
    // f = 235 (124 / 150)^2 = 160.6; the search keeps the whole number 160.
    int32_t klasse = 0;
    int16_t mtg = 0;
    KRSTL_Bep_DoorsnedeKlasse(st.s.PG, st.s.PG4, st.s.MG, 0, 0, &st.s.IG, &st.s.KR, 1, 1, 2, &klasse, &mtg);
    EXPECT_EQ(klasse, 4);
    EXPECT_EQ(mtg, 1);
    const STR_DOORSN_STAALSTAAF& d = st.D(1);
    EXPECT_FLOAT_EQ(d.fMG_sigma_plooi, std::floor(235.0f * (124.0f / 150) * (124.0f / 150)));
    EXPECT_FLOAT_EQ(d.fMG_tau_plooi, d.fMG_sigma_plooi / std::sqrt(3.0f));
    EXPECT_FLOAT_EQ(d.fMG_fyd, 235.0f) << "the design strength is restored";
    EXPECT_FLOAT_EQ(d.fPG_alfay, 1.0f);
    EXPECT_EQ(d.eKlasseLijf, 4) << "the first pass describes the section at its full strength";

    // The search ended within 1.1 N/mm2 of the lowest strength that still gave class 4.
    st.D(1).fMG_fyd = d.fMG_sigma_plooi;
    EXPECT_EQ(Klasse(st, 1, 2), 3);
    st.D(1).fMG_fyd = d.fMG_sigma_plooi + 1.1f;
    EXPECT_EQ(Klasse(st, 1, 2), 4);

    // In compression: 150 <= 42 sqrt(235 / f) up to f = 235 (42 / 150)^2 = 18.4.
    st.D(1).fMG_fyd = 235;
    Krachten(st, 1, -1000, 0);
    klasse = 0;
    KRSTL_Bep_DoorsnedeKlasse(st.s.PG, st.s.PG4, st.s.MG, 0, 0, &st.s.IG, &st.s.KR, 1, 1, 2, &klasse, &mtg);
    EXPECT_EQ(klasse, 4);
    EXPECT_FLOAT_EQ(st.D(1).fMG_sigma_plooi, 18.0f);
}

TEST_F(ClassificationTest, AMemberIsClassifiedAtItsGoverningSection) {
    stltest::Staaf st("IPE300");
    // Sections: start, end, My max, Mz max, torsion max, mid-span y and z.
    const float My[7] = {-60, 0, 80, 10, 10, 40, 40};
    for (int i = 0; i < 7; ++i) Krachten(st, i + 1, -50, My[i]);
    st.s.IG.isSchotOntwerpBezig = 1;
    KlasseerStaaf(st);
    EXPECT_EQ(st.s.IG.iDrsnMtgDrsnClassificatie, 2);
    EXPECT_EQ(st.s.IG.iDrsnMtgDrsnClassificatieMomNeg, 0);
    EXPECT_EQ(st.s.IG.iDrsnMtgDrsnClassificatieMomPos, 2);
    EXPECT_EQ(st.P().default_klasse, 1);
    EXPECT_EQ(st.s.PG4[0].default_klasse, 1);
    for (int nr = 1; nr <= 7; ++nr) {
        EXPECT_EQ(st.D(nr).ePG_Klasse, 1) << nr;
        EXPECT_EQ(st.D(nr).eKlasseMethode, 2) << nr;
        EXPECT_FLOAT_EQ(st.D(nr).fMG_fyd, 235.0f) << nr;
        EXPECT_FLOAT_EQ(st.D(nr).fMG_sigma_plooi, 235.0f) << nr;
    }
    EXPECT_EQ(st.s.IG.isSchotOntwerpBezig, 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(st.s.IG.ky_Theta[i], 1.0f);
        EXPECT_FLOAT_EQ(st.s.IG.kw_Theta[i], 1.0f);
    }
    EXPECT_FLOAT_EQ(st.s.IG.GammaM_fi_mech, 1.0f);
    EXPECT_EQ(st.s.nuc, 0);

    // Without bending the section with the largest |N / A| governs.
    stltest::Staaf n("IPE300");
    const float N[7] = {-50, -80, -300, -120, -300, 0, 0};
    for (int i = 0; i < 7; ++i) Krachten(n, i + 1, N[i], 0);
    KlasseerStaaf(n);
    EXPECT_EQ(n.s.IG.iDrsnMtgDrsnClassificatie, 2) << "the first of two equal ones";
    EXPECT_EQ(n.D(6).ePG_Klasse, 2) << "the class of the compressed web spreads over the member";
}

TEST_F(ClassificationTest, AClassFourMemberCarriesItsPlateBucklingStress) {
    // IPE 300 in S355 under compression: class 4 up to 42 sqrt(235 / f) = 35.01, that is
    // f = 235 (42 x 7.1 / 248.6)^2 = 338.1; the flanges of 10.7 mm keep fy = 355.
    stltest::Staaf st("IPE300", 6000, 3, 355);
    for (int i = 0; i < 7; ++i) Krachten(st, i + 1, -400, 0);
    KlasseerStaaf(st);
    EXPECT_EQ(st.P().default_klasse, 4);
    for (int nr = 1; nr <= 7; ++nr) {
        EXPECT_EQ(st.D(nr).ePG_Klasse, 4) << nr;
        EXPECT_FLOAT_EQ(st.D(nr).fMG_fyd, 355.0f) << nr;
        EXPECT_FLOAT_EQ(st.D(nr).fMG_sigma_plooi, 338.0f) << nr;
        EXPECT_NEAR(st.D(nr).fMG_tau_plooi, 338.0f / std::sqrt(3.0f), 1e-3f) << nr;
    }

    // A minimum class of the user raises a class but never lowers class 4.
    st.P().min_klasse = 3;
    KlasseerStaaf(st);
    EXPECT_EQ(st.D(3).ePG_Klasse, 4);
    stltest::Staaf laag("IPE300");
    laag.P().min_klasse = 3;
    Krachten(laag, 3, 0, 100);
    KlasseerStaaf(laag);
    EXPECT_EQ(laag.P().default_klasse, 3);
    EXPECT_EQ(laag.D(5).ePG_Klasse, 3);
}

// A class-4 I-section or box in compression and buckling takes its effective area of uniform
// compression (EN 1993-1-5 4.4, psi = 1: internal parts k_sigma 4, rho = (lambda_p - 0.22) /
// lambda_p^2; outstands k_sigma 0.43, rho = (lambda_p - 0.188) / lambda_p^2), lambda_p = (c / t) /
// (28.4 eps sqrt(k_sigma)), eps = sqrt(235 / 355) = 0.8136 (20 C). The loss A - Aeff by hand:
// - IPE 600: web c = 600 - 2 (19 + 24) = 514, c/t 42.83, lambda_p 0.9269, rho 0.8228: 0.1772 x 514
//   x 12 = 1092.9 (flanges c/t (110 - 6 - 24) / 19 = 4.2: full), Aeff = 15598.4 - 1092.9 = 14505.5;
// - IPE 300: web c = 300 - 2 (10.7 + 15) = 248.6, c/t 35.01, lambda_p 0.7577, rho 0.9366: 0.0634 x
//   248.6 x 7.1 = 111.9;
// - K 400/400/10 hot-finished: the walls of a hollow section take b-bar = b - 3t of EN 1993-1-5
//   4.4(2), 370 (the inner flat part 400 - 2 (10 + 10) = 360 is narrower), c/t 37, lambda_p 0.8006,
//   rho 0.9058, four walls 4 x 0.0942 x 370 x 10 = 1394.1.
// Sections that are not class 4, and every section in fire (the class-4 fire checks pair the gross
// area with the reduced stress), keep the gross area.
TEST_F(ClassificationTest, AClassFourSectionTakesItsEffectiveAreaInCompression) {
    struct Geval {
        const char* profiel;
        int32_t grade;
        float fy, N;
        bool brand;
        int32_t klasse;
        double verlies;
    };
    const Geval gevallen[] = {
        {"IPE600", 3, 355, -3000, false, 4, 1092.9},  {"IPE300", 3, 355, -400, false, 4, 111.9},
        {"K400/400/10", 3, 355, -3000, false, 4, 1394.1}, {"IPE300", 1, 235, -500, false, 2, 0.0},
        {"IPE600", 3, 355, -3000, true, 4, 0.0},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.profiel) + (g.brand ? " in fire" : ""));
        stltest::Staaf st(g.profiel, 3000, g.grade, g.fy);
        ASSERT_EQ(st.geladen, 1);
        for (int i = 0; i < 7; ++i) Krachten(st, i + 1, g.N, 0);
        if (g.brand) InBrand(st);
        KlasseerStaaf(st);
        EXPECT_EQ(st.D(1).ePG_Klasse, g.klasse);
        EXPECT_NEAR(st.P().a - st.s.PG4[0].a, g.verlies, 0.002 * g.verlies + 0.5);
        if (!g.brand) {
            EXPECT_NEAR(KRSTL_Bep_AeffDruk(st.P(), g.fy), st.P().a - g.verlies, 0.002 * g.verlies + 0.5);
        }
    }
    // A channel is not reduced here: its effective centroid shifts (e_N), the reduced stress stays.
    stltest::Staaf u("UPE300", 3000, 3, 355);
    ASSERT_EQ(u.geladen, 1);
    EXPECT_FLOAT_EQ(KRSTL_Bep_AeffDruk(u.P(), 355), u.P().a);
}

// W_eff,min of bending alone (EN 1993-1-5 4.4, S355: eps 0.8136; fy 355), by hand. Flanges take psi
// of the gross section: I-flanges in y-bending are outstands in uniform compression (k 0.43, rho
// (4.3)), about z the compressed outstands run from psi = (tw / 2 + r) / (b / 2) at the root to the
// tip (k = 0.57 - 0.21 psi + 0.07 psi^2), box flanges are internal (k 4). Webs take psi from the
// section with the effective flange (k of Table 4.1, rho (4.2); psi < 0: be1 = 0.4 beff at the
// compressed edge, then the hole bc - beff). Holes dA_i at z_i: A_eff = A - sum dA, e = sum dA z /
// A_eff away from the compressed side, I_eff = I - sum (I_i + dA_i z_i^2) - A_eff e^2, W_eff =
// I_eff / (h / 2 + e). Welded I (r 0): A = 2 b tf + hw tw, I_y = (b h^3 - (b - tw) hw^3) / 12.
// - I=1200/280/8/20, web class 4 only: A 20480, I_y 4.93969e9. Web c/t 145, psi -1, k 23.88,
//   lambda_p 1.2841, rho 0.7120, bc 580, beff 413.0, hole 167.0 from 414.8 to 247.8 above the
//   centroid (dA 1336.2, z 331.3); e 23.12, I_eff 4.77969e9, W_eff,y 7.6705e6 (W 8.2328e6). Flange
//   c/t 6.8: rho 1, about z nothing is lost.
// - I=400/400/12/10, flange class 4 only: A 12560, I_y 3.59139e8, I_z 1.06721e8. y: c/t 19.4,
//   lambda_p 1.2804, rho 0.6664, 2 x 64.73 x 10 lost at z 195; the web (psi -0.789, k 18.86,
//   lambda_p 0.316) keeps its width; e 22.41, I_eff 3.04246e8, W_eff,y 1.3680e6. z: psi 6 / 200,
//   k 0.5638, lambda_p 1.1182, rho 0.7439, 2 x 49.67 x 10 lost at the tips (y 175.2): e 15.05,
//   I_eff 7.3417e7, W_eff,z 3.4140e5 (W 5.3361e5).
// - I=1200/400/8/12, both: A 19008, I_y 4.47159e9, I_z 1.28050e8. y: flange c/t 16.33, rho
//   0.7659, 2 x 45.89 x 12 lost; web psi -0.8830 (e1 36.53), k 20.99, lambda_p 1.3886, rho 0.6598,
//   hole 212.5 from 423.2 to 210.7; e 73.61, I_eff 3.8181e9, W_eff,y 5.6681e6. z: psi 0.02, k
//   0.5658, lambda_p 0.9397, rho 0.8513, 2 x 29.15 x 12 lost: W_eff,z 4.9750e5.
// - K400/200/10 hot-finished (r_o 1.5 t, r_i t; A 11492.7, I_y 2.39143e8, I_z 8.08425e7), its walls
//   at b-bar = b - 3t (EN 1993-1-5 4.4(2)): about y the 200 wall (170) and the webs (370, psi -1)
//   keep their widths, W_eff,y = W_y; about z the 400 wall is the flange, c/t 37, lambda_p 0.8006,
//   rho 0.9058, 34.85 x 10 lost at y 95; the 200 walls (psi -0.94, lambda_p 0.16) keep theirs:
//   e = 348.5 x 95 / 11144.2 = 2.971, I_eff 7.7596e7, W_eff,z = I_eff / 102.97 = 7.5357e5 (W 8.0843e5).
TEST_F(ClassificationTest, TheEffectiveSectionModulusOfBendingByHand) {
    struct Geval {
        const char* profiel;
        double A, W[2], Weff[2], Ieff[2], e[2];
    };
    const Geval gevallen[] = {
        {"I=1200/280/8/20/0", 20480, {8.23282e6, 5.23020e5}, {7.67052e6, 5.23020e5}, {4.77969e9, 7.32228e7},
         {23.124, 0}},
        {"I=400/400/12/10/0", 12560, {1.795693e6, 5.336069e5}, {1.36796e6, 3.41400e5}, {3.04246e8, 7.34165e7},
         {22.408, 15.045}},
        {"I=1200/400/8/12/0", 19008, {7.452657e6, 6.402509e5}, {5.66810e6, 4.97499e5}, {3.81806e9, 1.03025e8},
         {73.605, 7.086}},
        {"K400/200/10", 11492.7, {1.195714e6, 8.084251e5}, {1.195714e6, 7.53568e5}, {2.391429e8, 7.75957e7},
         {0, 2.971}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.profiel);
        stltest::Staaf st(g.profiel, 3000, 3, 355);
        ASSERT_EQ(st.geladen, 1);
        ASSERT_NEAR(st.P().a, g.A, 1e-3 * g.A);
        for (int r = 1; r <= 2; ++r) {
            SCOPED_TRACE(r);
            ASSERT_NEAR(st.P().w[r - 1], g.W[r - 1], 1e-3 * g.W[r - 1]);
            float Ieff = 0.0f, e = -1.0f;
            EXPECT_NEAR(KRSTL_Bep_WeffBuiging(st.P(), 355, r, &Ieff, &e), g.Weff[r - 1], 1e-4 * g.Weff[r - 1]);
            EXPECT_NEAR(Ieff, g.Ieff[r - 1], 1e-4 * g.Ieff[r - 1]);
            EXPECT_NEAR(e, g.e[r - 1], 0.005);
        }
    }
    // Other profile types keep their elastic moduli.
    stltest::Staaf u("UPE300", 3000, 3, 355);
    ASSERT_EQ(u.geladen, 1);
    EXPECT_FLOAT_EQ(KRSTL_Bep_WeffBuiging(u.P(), 355, 1), u.P().w[0]);
}

// The member's classification puts W_eff of both axes in the class-4 profile (both fibres, a doubly
// symmetric section), and the elastic moduli back for a member that is not class 4 or in fire.
TEST_F(ClassificationTest, AClassFourMemberCarriesItsEffectiveModuli) {
    struct Geval {
        float N, My;
        bool brand;
        int32_t klasse;
        bool eff;
    };
    // Flange c/t 19.4 > 14 eps: class 4 wherever the flange is compressed; in tension class 1.
    for (const Geval g : {Geval{0, -2000, false, 4, true}, Geval{500, 0, false, 1, false},
                          Geval{0, -2000, true, 4, false}}) {
        SCOPED_TRACE(std::to_string(g.N) + " " + std::to_string(g.My) + (g.brand ? " in fire" : ""));
        stltest::Staaf st("I=400/400/12/10/0", 3000, 3, 355);
        ASSERT_EQ(st.geladen, 1);
        st.s.PG4[0].w[0] = st.s.PG4[0].wn[1] = 1.0f;  // left by an earlier combination
        for (int i = 0; i < 7; ++i) Krachten(st, i + 1, g.N, g.My * (i == 0 ? 1.0f : 0.5f));
        if (g.brand) InBrand(st);
        KlasseerStaaf(st);
        EXPECT_EQ(st.D(1).ePG_Klasse, g.klasse);
        const double y = g.eff ? 1.36796e6 : st.P().w[0], z = g.eff ? 3.41400e5 : st.P().w[1];
        EXPECT_NEAR(st.s.PG4[0].w[0], y, 1e-4 * y);
        EXPECT_NEAR(st.s.PG4[0].wn[0], y, 1e-4 * y);
        EXPECT_NEAR(st.s.PG4[0].w[1], z, 1e-4 * z);
        EXPECT_NEAR(st.s.PG4[0].wn[1], z, 1e-4 * z);
    }
}

TEST_F(ClassificationTest, TheDesignStrengthFollowsTheGoverningPlateThickness) {
    // A welded I with flanges of 50 mm in S355: fy = 335 for 40 < t <= 80 (EN 1993-1-1 Table 3.1).
    stltest::Staaf st("I=600/400/30/50/0", 6000, 3, 355);
    ASSERT_EQ(st.geladen, 1);
    Krachten(st, 3, -100, 200);
    KlasseerStaaf(st);
    for (int nr = 1; nr <= 7; ++nr) {
        EXPECT_FLOAT_EQ(st.D(nr).fMG_fyd, 335.0f) << nr;
        EXPECT_FLOAT_EQ(st.D(nr).fMG_sigma_plooi, 335.0f) << nr;
        EXPECT_NEAR(st.D(nr).fMG_tau_plooi, 335.0f / std::sqrt(3.0f), 1e-3f) << nr;
    }
    EXPECT_NEAR(st.D(3).fPG_alfay, std::sqrt(235.0f / 335), 1e-6f);
}

TEST_F(ClassificationTest, OfTwoSectionsOfOneClassTheWeakerGoverns) {
    stltest::Staaf st("IPE300");
    for (int nr = 1; nr <= 2; ++nr) Krachten(st, nr, 0, 100);
    st.D(2).fMG_fyd = 225;
    st.D(1).fMG_sigma_plooi = st.D(2).fMG_sigma_plooi = 235;
    int32_t klasse = 0;
    int16_t mtg = 0;
    KRSTL_Bep_DoorsnedeKlasse(st.s.PG, st.s.PG4, st.s.MG, 0, 0, &st.s.IG, &st.s.KR, 1, 2, 2, &klasse, &mtg);
    EXPECT_EQ(klasse, 1);
    EXPECT_EQ(mtg, 2);
    // A higher class governs whatever its strength.
    Krachten(st, 1, -500, 0);
    klasse = 0;
    KRSTL_Bep_DoorsnedeKlasse(st.s.PG, st.s.PG4, st.s.MG, 0, 0, &st.s.IG, &st.s.KR, 1, 2, 2, &klasse, &mtg);
    EXPECT_EQ(klasse, 2);
    EXPECT_EQ(mtg, 1);
}

TEST_F(ClassificationTest, FireFactorsAndTheFireEpsilon) {
    stltest::Staaf st("IPE300");
    for (int i = 0; i < 7; ++i) Krachten(st, i + 1, -500, 0);
    st.s.IG.belcombtype = 6;
    st.s.IG.bIsBrandBerekening = 1;
    const float theta[3] = {500, 550, 650};
    for (int i = 0; i < 3; ++i) st.s.IG.V1_Theta_a[i] = theta[i];
    KlasseerStaaf(st);
    // Web c/t 35.0 against 0.85 x 38 = 32.3 and 0.85 x 42 = 35.7: class 3 in fire.
    EXPECT_EQ(st.D(1).ePG_Klasse, 3);
    EXPECT_FLOAT_EQ(st.D(1).fPG_alfay, 0.85f);
    // EN 1993-1-2 Table 3.1 and Annex D Table D.1, linear between the tabulated temperatures.
    const float ky[3] = {0.78f, 0.625f, 0.35f}, kp[3] = {0.36f, 0.27f, 0.1275f}, kE[3] = {0.6f, 0.455f, 0.22f},
                kw[3] = {0.627f, 0.5025f, 0.254f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(st.s.IG.ky_Theta[i], ky[i], 1e-6f) << theta[i];
        EXPECT_NEAR(st.s.IG.kp_Theta[i], kp[i], 1e-6f) << theta[i];
        EXPECT_NEAR(st.s.IG.kE_Theta[i], kE[i], 1e-6f) << theta[i];
        EXPECT_NEAR(st.s.IG.kw_Theta[i], kw[i], 1e-6f) << theta[i];
    }
    EXPECT_FLOAT_EQ(st.s.IG.GammaM_fi_mech, 1.0f);
    EXPECT_FLOAT_EQ(st.s.IG.GammaM_fi_therm, 1.0f);

    // A class-4 member takes k_p0.2,theta of Annex E: 0.53 at 500 C.
    stltest::Staaf vier("IPE300", 6000, 3, 355);
    for (int i = 0; i < 7; ++i) Krachten(vier, i + 1, -400, 0);
    vier.s.IG.belcombtype = 6;
    vier.s.IG.bIsBrandBerekening = 1;
    vier.s.IG.V1_Theta_a[0] = 500;
    KlasseerStaaf(vier);
    ASSERT_EQ(vier.D(1).ePG_Klasse, 4);
    EXPECT_NEAR(vier.s.IG.ky_Theta[0], 0.53f, 1e-6f);
}

TEST_F(ClassificationTest, ReductionFactorsInFireByCodeVariant) {
    EXPECT_FLOAT_EQ(KRSTL_Brand_Bep_RedFactor_fy(20, 1, 0), 1.0f);
    EXPECT_FLOAT_EQ(KRSTL_Brand_Bep_RedFactor_fy(400, 1, 0), 1.0f);
    EXPECT_NEAR(KRSTL_Brand_Bep_RedFactor_fp(300), 0.613f, 1e-6f);
    EXPECT_NEAR(KRSTL_Brand_Bep_RedFactor_fy(750, 4, 1), 0.10f, 1e-6f) << "cold-formed, Table E.1";
    EXPECT_FLOAT_EQ(KRSTL_Brand_Bep_RedFactor_fy(1200, 1, 0), 1e-4f) << "at least 1e-4";
    EXPECT_FLOAT_EQ(KRSTL_Brand_Bep_RedFactor_Emod(1300), 1e-4f);
    EXPECT_NEAR(KRSTL_Brand_Bep_RedFactor_fu(450), 0.7515f, 1e-6f);
    KRLIB_SetNormStaal(1);
    EXPECT_FLOAT_EQ(KRSTL_Brand_Bep_RedFactor_fy(20, 1, 0), 1e-4f);
    EXPECT_FLOAT_EQ(KRSTL_Brand_Bep_GammaM_fi_mech(), 0.0f);
    EXPECT_TRUE(Boxes().empty());
    KRLIB_SetNormStaal(7);
    EXPECT_FLOAT_EQ(KRSTL_Brand_Bep_RedFactor_fp(20), 1e-4f);
    EXPECT_FLOAT_EQ(KRSTL_Brand_Bep_GammaM_fi_therm(), 0.0f);
    EXPECT_EQ(Warnings("Unknown Eurocode NA"), 2);
}

}  // namespace
