// Castellated beams: section data, tee and web-post checks after ENV 1993-1-1 Annex N, the
// dimension limits of the openings and the extra deflection.
//
// The beam of these tests is cut from an IPE 400 (h 400, b 180, tw 8.6, tf 13.5, r 21) with the
// profile library's defaults: tee height a = h/4 = 100, welded width sn = 2a = 200, so that the
// beam is 2 (400 - 100) = 600 deep, the openings h0 = 600 - 200 = 400 high, and the pitch
// s = 2 (sn + a) = 600.
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "Stlraatlig.h"
#include "stl_staaf.h"
#include "stl_test.h"

namespace {

constexpr float kPi = 3.14159265f;

// The tee of height 100 of the IPE 400, by hand: flange, stem below it, two fillets
// r^2 (1 - pi/4) whose centroids lie r (10 - 3 pi) / (3 (4 - pi)) below the flange.
struct TeeHand {
    float b = 180, tw = 8.6f, tf = 13.5f, r = 21, a = 100;
    float Af = b * tf, As = tw * (a - tf), Ar = 2 * r * r * (1 - kPi / 4);
    float zr = tf + r * (10 - 3 * kPi) / (3 * (4 - kPi));
    float A = Af + As + Ar;
    float c = (Af * tf / 2 + As * (tf + (a - tf) / 2) + Ar * zr) / A;  // from the flange face
};

class CastellatedBeamTest : public stltest::StlTest {
protected:
    void SetUp() override {
        stltest::StlTest::SetUp();
        Bouw(6000.0f);
    }
    void TearDown() override {
        st.reset();
        stltest::StlTest::TearDown();
    }
    // A simply supported beam of span L under q = 20 N/mm: V = q (L/2 - x), M = q x (L - x) / 2.
    void Bouw(float L) {
        st.reset();
        st = std::make_unique<stltest::Staaf>("RAAT-IPE400", L);
        ASSERT_EQ(st->geladen, 1) << "profile loads";
        st->s.MG[0].Gamma_M0 = 1.0f;
        st->s.MG[0].g_modulus = 81000.0f;
        for (int i = 0; i < st->s.IG.nDrsn; ++i) {
            const float x = st->s.IG.DG[i].xPos;
            st->s.KR.KR_D[i].vsd[1] = q * (L / 2 - x);
            st->s.KR.KR_D[i].msd[0] = q * x * (L - x) / 2;
        }
        st->s.KR.kip_knikkip[0].qlast = q;
    }
    STR_STAAL& S() { return st->s; }
    void Tees(int16_t nr) {
        env3_P11_N_3_3_2(&S().SA, S().PG, S().MG, &S().IG, &S().KR, &S().BEL, &S().RES, nr, &S().nuc, &S().UC, 1);
    }
    std::vector<const STR_UNITY_CHECK*> Entries(int32_t formule) {
        std::vector<const STR_UNITY_CHECK*> v;
        for (int i = 0; i < S().nuc; ++i)
            if (S().UC[i].formule == formule) v.push_back(&S().UC[i]);
        return v;
    }

    const float q = 20.0f;
    std::unique_ptr<stltest::Staaf> st;
};

TEST_F(CastellatedBeamTest, ProfileAndSectionDataOfTheBeamCutFromAnIpe400) {
    const STR_PROFIEL_GEG& P = st->P();
    EXPECT_FLOAT_EQ(P.h, 600.0f);
    EXPECT_FLOAT_EQ(P.a_Tstuk, 100.0f);
    EXPECT_FLOAT_EQ(P.sn_Tstuk, 200.0f);
    const TeeHand t;
    // The loader's section data at an opening: two tees, 600 deep, centred on the mid-depth.
    ASSERT_TRUE(P.pExtra_PG && P.pExtra_PG->pDrsnGeg);
    const STR_DRSN_GEG& d = *P.pExtra_PG->pDrsnGeg;
    EXPECT_NEAR(d.Atot, 2 * t.A, 0.005 * 2 * t.A);
    EXPECT_NEAR(d.zmax - d.zmin, 600.0, 1e-6);
    EXPECT_NEAR(d.zz, (d.zmax + d.zmin) / 2, 1e-6);
    const double Iy = 2 * t.A * std::pow(300.0 - t.c, 2);  // Steiner part, the tees' own Iy is small
    EXPECT_GT(d.Iy, Iy);
    EXPECT_LT(d.Iy, 1.02 * Iy);
    EXPECT_NEAR(d.Wyp, 2 * t.A * (300.0 - t.c), 0.01 * 2 * t.A * (300 - t.c));

    // The tee for the checks: depth a, area and centroid from the flange face.
    float diepte = 0, A = 0, Iz = 0, i = 0, c = 0;
    KRSTL_BepProfGeg_T_Rand(S().PG, 0, 1, &diepte, &A, &Iz, &i, &c);
    EXPECT_NEAR(diepte, 100.0f, 1e-4f);
    EXPECT_NEAR(A, t.A, 0.005f * t.A);
    EXPECT_NEAR(c, t.c, 0.005f * t.c);
    EXPECT_NEAR(i, std::sqrt(Iz / A), 1e-3f);
    // The compressed tee of a lateral-torsional buckling check: tf + (4a - 2tf)/6 = 75.67.
    KRSTL_BepProfGeg_T_Rand(S().PG, 0, 2, &diepte, &A, &Iz, &i, &c);
    EXPECT_NEAR(diepte, 13.5f + (400.0f - 27.0f) / 6.0f, 1e-3f);
    // No profile: everything 0.
    KRSTL_BepProfGeg_T_Rand(S().PG, 5, 1, &diepte, &A, &Iz, &i, &c);
    EXPECT_EQ(diepte + A + Iz + i + c, 0.0f);
}

// The tee checks at a mid-span section with M = 300 kNm, V = 100 kN, N = -200 kN, class 1,
// fyd 235, gamma_M0 1.0, by hand.
TEST_F(CastellatedBeamTest, TeeChecksAtASectionByHand) {
    const int16_t nr = 3;  // mid-span, neither first nor last
    STR_STAALKRACHTEN_PER_DRSN& k = S().KR.KR_D[nr - 1];
    k.msd[0] = 300e6f, k.vsd[1] = 100e3f, k.nsd = -200e3f;
    Tees(nr);

    const TeeHand t;
    const float fyd = 235, A = 2 * t.A;
    const float z = 600 - 2 * t.c;  // lever arm between the tee centroids
    // Axial force in a tee |M|/z + |N|/2 against 0.5 A fyd.
    const float NT = 300e6f / z + 100e3f, NTRd = 0.5f * A * fyd;
    auto n = Entries(FRM_RAAT_T_NORMAALKRACHT);
    ASSERT_EQ(n.size(), 1u);
    EXPECT_EQ(n[0]->norm, NORM_RAAT);
    EXPECT_EQ(n[0]->artikel, ART_RAAT_T_STUK);
    EXPECT_FLOAT_EQ(n[0]->afstand, 3000.0f);
    EXPECT_NEAR(n[0]->uc, NT / NTRd, 0.005f * NT / NTRd);

    // Shear |V|/2 against half the shear resistance 2 a tw fyd / sqrt(3).
    const float VT = 50e3f, VTRd = 100 * 8.6f * fyd / std::sqrt(3.0f);
    auto v = Entries(FRM_RAAT_T_DWARSKRACHT);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_NEAR(v[0]->uc, VT / VTRd, 1e-4f);

    // Vierendeel bending |V| sn / 4 against the plastic moment of the tee: VT < VTRd/2 leaves the
    // web at fyd; the flange outstands (b - tw - 2r) tf work at fyd - |N|/A.
    const float f1 = fyd, f2 = fyd - 200e3f / A;
    const float b1 = t.tw + 2 * t.r, b2 = t.b - b1;
    const float F1 = (b1 * t.tf + t.As + t.Ar) * f1, F2 = b2 * t.tf * f2;
    const float perMm = b1 * f1 + b2 * f2;  // force per mm of flange depth
    const float zp = (F1 + F2) / 2 / perMm;  // plastic neutral axis in the flange
    ASSERT_LT(zp, t.tf);
    const float Mpl = perMm * (zp * zp + (t.tf - zp) * (t.tf - zp)) / 2 +
                      t.As * f1 * (t.tf + (t.a - t.tf) / 2 - zp) + t.Ar * f1 * (t.zr - zp);
    const float Mv = 100e3f * 200 / 4;
    auto m = Entries(FRM_RAAT_T_BUIGING);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_NEAR(m[0]->uc, Mv / Mpl, 0.005f * Mv / Mpl);
    EXPECT_NEAR(m[0]->subuc[0], 4 * Mv, 1.0f);
    EXPECT_NEAR(m[0]->subuc[1], 4 * Mpl, 0.005f * 4 * Mpl);
    EXPECT_FLOAT_EQ(m[0]->eenh_factor, 1e6f);
    EXPECT_EQ(m[0]->Richting, 0);
}

TEST_F(CastellatedBeamTest, TeeShearAtHalfItsCapacityLeavesTheWebUnreduced) {
    // V_T = V_T,Rd / 2 gives rho = 0: the moment capacity is the one of a shear-free tee.
    const float VTRd = 100 * 8.6f * 235 / std::sqrt(3.0f);
    STR_STAALKRACHTEN_PER_DRSN& k = S().KR.KR_D[2];
    k.msd[0] = 0, k.nsd = 0, k.vsd[1] = VTRd;  // V_T = VTRd / 2
    Tees(3);
    const float M0 = KRSTL_raat_Tstuk_Mcap(100, 180, 8.6f, 13.5f, 21, 1, 235, 235);
    auto m = Entries(FRM_RAAT_T_BUIGING);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_NEAR(m[0]->subuc[1], 4 * M0, 1e-3f * 4 * M0);
    // Above half, the web zone is reduced.
    S().nuc = 0;
    k.vsd[1] = 1.5f * VTRd;
    Tees(3);
    m = Entries(FRM_RAAT_T_BUIGING);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_LT(m[0]->subuc[1], 4 * M0 * 0.99f);
}

TEST_F(CastellatedBeamTest, TeeCapacityByClassAndAnUnknownClass) {
    const float Mpl = KRSTL_raat_Tstuk_Mcap(100, 180, 8.6f, 13.5f, 21, 2, 235, 235);
    const float Mel = KRSTL_raat_Tstuk_Mcap(100, 180, 8.6f, 13.5f, 21, 3, 235, 235);
    // Elastic: fyd Iy / e of the tee of the section data.
    STR_DRSN_GEG d;
    ASSERT_EQ(KRSTL_raat_Tstuk_ber(100, 180, 8.6f, 13.5f, 21, &d), 1);
    EXPECT_NEAR(Mel, 235 * d.Iy / std::max(d.zz - d.zmin, d.zmax - d.zz), 1e-4 * Mel);
    EXPECT_NEAR(Mpl, 235 * d.Wyp, 1e-3 * Mpl);
    EXPECT_GT(Mpl, Mel);
    EXPECT_EQ(Warnings("Unknown section class"), 0);
    EXPECT_FLOAT_EQ(KRSTL_raat_Tstuk_Mcap(100, 180, 8.6f, 13.5f, 21, 5, 235, 235), 0.001f);
    EXPECT_EQ(Warnings("Unknown section class"), 1);
    // A tee that cannot be made.
    EXPECT_FLOAT_EQ(KRSTL_raat_Tstuk_Mcap(10, 180, 8.6f, 13.5f, 21, 1, 235, 235), 0.001f);
}

// A tee without fillets has a web zone as wide as its web, and a web alone has no flange: both
// are plates with a capacity, by hand.
TEST_F(CastellatedBeamTest, TheCapacityOfATeeWithoutFilletsAndOfAWebAlone) {
    // T 100 x 100 x 10 x 10: A = 1900 mm2, the plastic axis 9.5 mm below the flange face;
    // Wpl = 100 * 9.5^2 / 2 + 100 * 0.5^2 / 2 + 900 * 45.5 = 45475 mm3.
    EXPECT_NEAR(KRSTL_raat_Tstuk_Mcap(100, 100, 10, 10, 0, 1, 235, 235), 235.0 * 45475.0, 1e-4 * 235.0 * 45475.0);
    // A web of 10 x 100: Wpl = 10 * 100^2 / 4, Wel = 10 * 100^2 / 6.
    EXPECT_NEAR(KRSTL_raat_Tstuk_Mcap(100, 100, 10, 0, 0, 1, 235, 235), 235.0 * 25000.0, 1e-4 * 235.0 * 25000.0);
    EXPECT_NEAR(KRSTL_raat_Tstuk_Mcap(100, 100, 10, 0, 0, 3, 235, 235), 235.0 * 1e5 / 6, 1e-4 * 235.0 * 1e5 / 6);
    STR_DRSN_GEG d;
    ASSERT_EQ(KRSTL_raat_Tstuk_ber(100, 10, 10, 5, 0, &d), 1) << "a flange no wider than the web";
    EXPECT_NEAR(d.Atot, 1000.0, 1e-6);
    EXPECT_NEAR(d.Iy, 10.0 * 1e6 / 12, 1e-3);
}

TEST_F(CastellatedBeamTest, NumberOfOpeningsAndLayoutClass) {
    EXPECT_EQ(KRSTL_Raat_AantalGaten(0, 6000, 600), 9) << "L = 10 s";
    EXPECT_EQ(KRSTL_Raat_AantalGaten(4, 6000, 600), 4);
    EXPECT_EQ(KRSTL_Raat_AantalGaten(0, 500, 600), 0);
    struct {
        float L;
        int32_t g;
    } const gevallen[] = {{6000, 0}, {600, 0}, {599.5f, 1}, {500, 1}, {400.5f, 1}, {399.9f, 2}, {300, 2}};
    for (const auto& c : gevallen) EXPECT_EQ(KRSTL_Raat_Indeling(c.L, 600, 200), c.g) << c.L;
}

// Where the first and last sections are checked, by layout class (s = 600, sn = 200).
TEST_F(CastellatedBeamTest, FirstAndLastSectionsByLayoutClass) {
    struct {
        float L;
        std::vector<float> eerste, laatste;  // positions of the tee entries
    } const gevallen[] = {
        // g = 0, n = 9: x = (L - 9 s)/2 + s/2 = 600, second round + (9/4 = 2) s.
        {6000, {600, 1800}, {5400, 4200}},
        {500, {250}, {250}},  // g = 1: mid-span
        {300, {0}, {300}},    // g = 2: the sections' own positions
    };
    for (const auto& c : gevallen) {
        Bouw(c.L);
        for (int nr : {1, 2}) {
            S().nuc = 0;
            Tees(static_cast<int16_t>(nr));
            // Positions of the axial-force and shear entries (one of them may vanish there).
            std::vector<float> plek;
            for (int i = 0; i < S().nuc; ++i) {
                const STR_UNITY_CHECK& e = S().UC[i];
                if (e.formule != FRM_RAAT_T_NORMAALKRACHT && e.formule != FRM_RAAT_T_DWARSKRACHT) continue;
                if (plek.empty() || std::fabs(plek.back() - e.afstand) > 0.01f) plek.push_back(e.afstand);
                // The forces are those at the check position.
                const float x = e.afstand;
                const float waarde = e.formule == FRM_RAAT_T_NORMAALKRACHT
                                         ? q * x * (c.L - x) / 2 / (600 - 2 * TeeHand{}.c)
                                         : std::fabs(q * (c.L / 2 - x)) / 2;
                EXPECT_NEAR(e.subuc[0], waarde, 0.005f * waarde + 1.0f) << c.L << " x " << x;
            }
            const auto& verwacht = nr == 1 ? c.eerste : c.laatste;
            ASSERT_EQ(plek.size(), verwacht.size()) << c.L << " section " << nr;
            for (size_t i = 0; i < plek.size(); ++i) EXPECT_NEAR(plek[i], verwacht[i], 0.01f) << c.L;
        }
    }
}

TEST_F(CastellatedBeamTest, ShearMovedToTheOuterWebPost) {
    struct {
        int32_t n;
        float L;
        int32_t eerste, laatste;
        float V, x;  // expected after V = 1000 at x = 77
    } const gevallen[] = {
        {6, 6000, 1, 0, 1000 - 2 * (1200 + 300 + 300), 1200 + 300 + 300},  // (L - 6s)/2 + s/2 + s/2
        {6, 6000, 0, 1, 1000 + 2 * 1800, 6000 - 1800},
        {1, 6000, 1, 0, 1000 - 2 * (2700 + 300), 3000},  // one opening: no extra s/2
        {6, 6000, 0, 0, 1000, 77},                       // not an end section
        {0, 500, 1, 0, 1000 - 2 * 250, 250},             // g = 1
        {0, 500, 0, 1, 1000 + 2 * 250, 250},
        {0, 300, 1, 0, 1000, 77},  // g = 2
    };
    for (const auto& c : gevallen) {
        float V = 1000, x = 77;
        env3_P11_SnedeplaatsReacties(c.n, 600, 200, c.L, 1, c.eerste, c.laatste, 2.0f, &V, &x);
        EXPECT_FLOAT_EQ(V, c.V) << c.n << " " << c.L;
        EXPECT_FLOAT_EQ(x, c.x) << c.n << " " << c.L;
    }
}

TEST_F(CastellatedBeamTest, DimensionLimitsAtTheThreshold) {
    // A hand-made castellated record: h 610, tf 10 (hw 590), sn 200; a sets h0 / (0.75 hw) or
    // sn / (0.5 (s - sn)) = 2 sn / (sn + 2a) to the ratio.
    STR_PROFIEL_GEG& P = st->P();
    P.h = 610, P.tf = 10, P.sn_Tstuk = 200;
    struct {
        int32_t formule;
        float verhouding;
        size_t entries;
    } const gevallen[] = {
        {FRM_RAAT_AFMETING_1, 1.004f, 0}, {FRM_RAAT_AFMETING_1, 1.005f, 1},
        {FRM_RAAT_AFMETING_1 + 4, 1.004f, 0}, {FRM_RAAT_AFMETING_1 + 4, 1.005f, 1}};
    for (const auto& c : gevallen) {
        P.a_Tstuk = c.formule == FRM_RAAT_AFMETING_1 ? (610 - c.verhouding * 0.75f * 590) / 2
                                                     : (2 * 200 / c.verhouding - 200) / 2;
        S().nuc = 0;
        env3_P11_N_3_3_2_ContrAfm(S().PG, &S().IG, 3, &S().nuc, &S().UC, 1);
        const auto e = Entries(c.formule);
        ASSERT_EQ(e.size(), c.entries) << c.formule << " " << c.verhouding;
        if (c.entries) {
            EXPECT_EQ(e[0]->artikel, ART_RAAT_AFMETINGEN);
            EXPECT_NEAR(e[0]->uc, c.verhouding, 1e-5f);
        }
    }
    // The IPE 400 beam itself keeps within all five limits ((s - sn)/h0 = 1 and 2 sn/(s - sn) = 1).
    Bouw(6000);
    S().nuc = 0;
    env3_P11_N_3_3_2_ContrAfm(S().PG, &S().IG, 3, &S().nuc, &S().UC, 1);
    EXPECT_EQ(S().nuc, 0);
}

TEST_F(CastellatedBeamTest, WebPostChecksWithAndWithoutPlate) {
    // Section 3 at mid-span with V = 100 kN (not moved), fyd 235.
    S().KR.KR_D[2].vsd[1] = 100e3f;
    const float z = 600 - 2 * TeeHand{}.c, tau = 235 / std::sqrt(3.0f);
    const float Vh = 100e3f * 600 / z, VhRd = tau * 200 * 8.6f;
    const float u = Vh / (tau * 8.6f), MRd = 235 * 8.6f * (400.0f * 400.0f - u * u) / 4;
    struct {
        float hs;
        size_t entries;
    } const gevallen[] = {{0, 2}, {1, 2}, {50, 3}};
    for (const auto& c : gevallen) {
        st->P().hs_Tstuk = c.hs;
        S().nuc = 0;
        KRSTL_Raat_Toets_Vstuk(&S().SA, S().PG, S().MG, &S().IG, &S().KR, 3, &S().nuc, &S().UC, 1);
        EXPECT_EQ(static_cast<size_t>(S().nuc), c.entries) << c.hs;
        const auto h = Entries(FRM_RAAT_HORIZONTALE_AFSCHUIVING);
        ASSERT_EQ(h.size(), 1u);
        EXPECT_NEAR(h[0]->uc, Vh / VhRd, 0.002f * Vh / VhRd);
        for (int i = 0; i < S().nuc; ++i) {
            if (S().UC[i].artikel != ART_RAAT_LIJFSTIJL_BUIGING) continue;
            const float arm = S().UC[i].formule == FRM_RAAT_T_BUIGING ? 400.0f : c.hs;
            EXPECT_NEAR(S().UC[i].uc, Vh * arm / 2 / MRd, 0.002f * Vh * arm / 2 / MRd);
        }
    }
    EXPECT_EQ(KRSTL_GetKipKnikResMode(), 0) << "the selection stays on set 0";
}

TEST_F(CastellatedBeamTest, WebPostBucklingFormulaN33a) {
    // m = h0 / tw = 46.51, s / h0 = 1.5; M_e = tw (2a + sn)^2 / 6 fyd.
    const float m = 400 / 8.6f, r = 1.5f;
    const float C1 = 5.097f + 0.1464f * m - 0.00174f * m * m;
    const float C2 = 1.441f + 0.0625f * m - 0.000683f * m * m;
    const float C3 = 3.645f + 0.0853f * m - 0.00108f * m * m;
    const float Me = 8.6f * 400 * 400 / 6 * 235;
    const float MRd = std::min(0.6f, C1 * r - C2 * r * r - C3) * Me;  // 0.479 Me
    const float z = 600 - 2 * TeeHand{}.c;
    const float MSd = 100e3f / 2 * 2 * 600 / z * 400 / 2;
    float Me_ = 0, MSd_ = 0, MRd_ = 0, uc = 0;
    env3_P11_N_3_3_3_ControleOpMomentFormuleN_33a(100e3f, st->P(), 235, 400, 600, z, 1.0f, &Me_, &MSd_, &MRd_, &uc);
    EXPECT_NEAR(Me_, Me, 1e-5f * Me);
    EXPECT_NEAR(MRd_, MRd, 1e-4f * MRd);
    EXPECT_NEAR(MSd_, MSd, 1e-5f * MSd);
    EXPECT_NEAR(uc, MSd / MRd, 1e-4f);
    // A resistance that vanishes is taken as 1e-5 and the unity value capped at 999.
    env3_P11_N_3_3_3_ControleOpMomentFormuleN_33a(100e3f, st->P(), 235, 400, 100, z, 1.0f, &Me_, &MSd_, &MRd_, &uc);
    EXPECT_FLOAT_EQ(MRd_, 1e-5f);
    EXPECT_FLOAT_EQ(uc, 999.0f);

    // Through the check at section 3: one entry, no slenderness warning (400 < 60 x 8.6).
    S().KR.KR_D[2].vsd[1] = 100e3f;
    env3_P11_N_3_3_3_plooi(&S().SA, S().PG, S().MG, &S().IG, &S().KR, &S().BEL, &S().RES, 3, &S().nuc, &S().UC, 1);
    ASSERT_EQ(S().nuc, 1);
    EXPECT_EQ(S().UC[0].formule, FRM_RAAT_N33A);
    EXPECT_NEAR(S().UC[0].uc, MSd / MRd, 0.005f * MSd / MRd);
    // A thin web (tw 6: 60 tw = 360 < 400) adds the slenderness warning with h0 and 60 eps tw.
    st->P().tw = 6.0f;
    S().nuc = 0;
    env3_P11_N_3_3_3_plooi(&S().SA, S().PG, S().MG, &S().IG, &S().KR, &S().BEL, &S().RES, 3, &S().nuc, &S().UC, 1);
    const auto w = Entries(FRM_RAAT_SLANKHEID);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0]->eMelding, MLD_RAAT_SLANK_LIJF);
    EXPECT_FLOAT_EQ(w[0]->subuc[0], 400.0f);
    EXPECT_FLOAT_EQ(w[0]->subuc[1], 360.0f);
}

TEST_F(CastellatedBeamTest, ExtraDeflectionOfTheOpenings) {
    STR_STL_DOORBUIGING db{};
    for (int k = 0; k < 4; ++k) db.u[k].zakking[2] = 10.0f + k;
    db.u[0].qsd_doorb = 20.0f;  // N/mm
    db.u[2].qsd_doorb = 0.0f;   // no equivalent load: the computed deflection stays
    KRSTL_Bep_Extra_Doorb_Raatliggers(S().PG, S().PG, S().MG, &S().IG, &S().KR, &db);

    // n = 9; the shear part of the tees 0.6 q sn s / (G tw a) n^2 / 8, by hand.
    const float n = 9, dD = 0.6f * 20 * 200 * 600 / (81000.0f * 8.6f * 100) * n * n / 8;
    const STR_STL_ZAKKING& u = db.u[0];
    EXPECT_FLOAT_EQ(u.u_origineel, 10.0f);
    EXPECT_NEAR(u.u_extra_Tstuk_D, dD, 1e-6f);
    EXPECT_GT(u.u_extra_Tstuk_M, 0.0f);
    EXPECT_GT(u.u_extra_Vstuk, 0.0f);
    EXPECT_FLOAT_EQ(u.zakking[2], 10.0f + u.u_extra_Tstuk_M + u.u_extra_Tstuk_D + u.u_extra_Vstuk);
    for (int k = 1; k < 4; ++k) {
        EXPECT_FLOAT_EQ(db.u[k].zakking[2], 10.0f + k) << k;
        EXPECT_FLOAT_EQ(db.u[k].u_origineel, 10.0f + k) << k;
        EXPECT_EQ(db.u[k].u_extra_Tstuk_M + db.u[k].u_extra_Tstuk_D + db.u[k].u_extra_Vstuk, 0.0f) << k;
    }
}

TEST_F(CastellatedBeamTest, EveryCodeAndMessageOfTheChecksHasItsText) {
    for (UINT code : {44341u, 44342u, 44343u, 44344u, 44345u, 44761u, 44762u, 44763u, 44764u, 44765u, 44766u, 44767u,
                      44768u, 44774u, 44775u, 44776u}) {
        char tekst[512] = {};
        ASSERT_GT(LoadStringA(TextLib(), code, tekst, sizeof tekst), 10) << code;
        EXPECT_EQ(std::strchr(tekst, '?'), nullptr) << code;
    }
    const char* t = KRLIB_GetResTekst(TextLib(), 40015, MLD_RAAT_SLANK_LIJF);
    ASSERT_NE(t, nullptr);
    EXPECT_GT(std::strlen(t), 10u);
}

}  // namespace
