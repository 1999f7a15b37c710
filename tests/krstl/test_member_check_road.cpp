// Real members through the whole road of a member check (defaults, allocation, input check,
// member check, governing unity check, messages), each against a hand computation.
#include <cmath>

#include "stl_weg.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr int32_t ART_6_2_4 = 43264, ART_6_2_5 = 43265, ART_6_2_6 = 43266, ART_6_2_9 = 43271;
constexpr int32_t ART_6_3_1 = 43281, ART_6_3_2 = 43286, ART_6_3_3 = 43288;
constexpr int32_t MLD_GEEN_KNIK = 71, MLD_GEEN_KIP = 76;

// Plastic modulus of the four root fillets of an I-section about y: each (1 - pi/4) r^2 at
// h/2 - tf - 0.2234 r from the axis (centroid of a spandrel, (10 - 3 pi) / (12 - 3 pi) r).
double WplWortels(double h, double tf, double r) {
    const double c = (10.0 - 3.0 * PI) / (12.0 - 3.0 * PI);
    return (4.0 - PI) * r * r * (h / 2.0 - tf - c * r);
}
double AI(double h, double b, double tw, double tf, double r) {
    return 2.0 * b * tf + (h - 2.0 * tf) * tw + (4.0 - PI) * r * r;
}
double WplI(double h, double b, double tw, double tf, double r) {
    return b * tf * (h - tf) + tw * (h - 2.0 * tf) * (h - 2.0 * tf) / 4.0 + WplWortels(h, tf, r);
}

class RoadTest : public stltest::WegTest {};

TEST_F(RoadTest, SimplySupportedIpe300BeamUnderUniformLoad) {
    // IPE 300 (h 300, b 150, tw 7.1, tf 10.7, r 15), S235, L = 6 m, q = 20 kN/m.
    const double h = 300, b = 150, tw = 7.1, tf = 10.7, r = 15, fy = 235, L = 6000, q = 20;
    const double MEd = q * L * L / 8;  // 90 kNm
    const double VEd = q * L / 2;      // 60 kN
    const double McRd = WplI(h, b, tw, tf, r) * fy;  // class 1, gamma_M0 = 1.0: 147.7 kNm
    // 6.2.6(3)a: Av = A - 2 b tf + (tw + 2 r) tf, at least eta hw tw (eta 1.2).
    const double Av = std::max(AI(h, b, tw, tf, r) - 2 * b * tf + (tw + 2 * r) * tf, 1.2 * (h - 2 * tf) * tw);
    const double VplRd = Av * fy / std::sqrt(3.0);  // 348 kN

    stltest::Staaf st("IPE300", static_cast<float>(L), 1, 235.0f);
    ASSERT_EQ(st.geladen, 1);
    stltest::Belasting last;
    last.Vz = [=](float x) { return static_cast<float>(q * (L / 2 - x)); };
    last.My = [=](float x) { return static_cast<float>(-q * x * (L - x) / 2); };  // sagging: top flange in compression
    Krachten(st, last);
    ASSERT_EQ(Toets(st), 0);
    const STR_STAAL& s = st.s;

    EXPECT_NEAR(Uc(s, ART_6_2_5), MEd / McRd, 0.003 * MEd / McRd);  // 0.609
    EXPECT_NEAR(Uc(s, ART_6_2_6), VEd / VplRd, 0.003 * VEd / VplRd);  // 0.172
    EXPECT_NEAR(Maatgevend(s), MEd / McRd, 0.003 * MEd / McRd);
    EXPECT_EQ(s.IG.DG[0].ePG_Klasse, 1);
    // Lateral-torsional buckling is reported as not made, never as passed.
    EXPECT_TRUE(Melding(s, MLD_GEEN_KIP, ART_6_3_2));
    EXPECT_LT(Uc(s, ART_6_3_2), 0.0f) << "no lateral-torsional buckling unity check";
    EXPECT_FALSE(KRSTL_MeldingExists(s.nuc, s.UC, 57)) << "the beam carries load";
    EXPECT_FALSE(Melding(s, MLD_GEEN_KNIK, ART_6_3_3)) << "a beam without compression gets no 6.3.3 entry";
    EXPECT_TRUE(st.Gemarkeerd(1) && st.Gemarkeerd(2) && st.Gemarkeerd(3)) << "start, end and largest My govern";
}

TEST_F(RoadTest, He200aColumnUnderCompressionAndBending) {
    // HE 200 A (h 190, b 200, tw 6.5, tf 10, r 18), S355 (tf 10 mm: fy 355), 4 m, N = -500 kN,
    // My = 80 kNm over the whole member.
    const double h = 190, b = 200, tw = 6.5, tf = 10, r = 18, fy = 355, NEd = 500e3, MEd = 80e6;
    const double A = AI(h, b, tw, tf, r), Npl = A * fy, Mpl = WplI(h, b, tw, tf, r) * fy;
    // 6.2.9.1(5): N above 0.25 Npl, so MN,y,Rd = Mpl (1 - n) / (1 - 0.5 a).
    const double n = NEd / Npl, a = std::min(0.5, (A - 2 * b * tf) / A);
    ASSERT_GT(NEd, 0.25 * Npl);
    const double MNy = Mpl * (1 - n) / (1 - 0.5 * a);  // 129 kNm

    stltest::Staaf st("HE200A", 4000.0f, 3, 355.0f);
    ASSERT_EQ(st.geladen, 1);
    stltest::Belasting last;
    last.N = [=](float) { return static_cast<float>(-NEd); };
    last.My = [=](float) { return static_cast<float>(-MEd); };
    Krachten(st, last);
    ASSERT_EQ(Toets(st), 0);
    const STR_STAAL& s = st.s;

    EXPECT_NEAR(Uc(s, ART_6_2_4), NEd / Npl, 0.003 * NEd / Npl);    // 0.262
    EXPECT_NEAR(Uc(s, ART_6_2_5), MEd / Mpl, 0.003 * MEd / Mpl);    // 0.525
    EXPECT_NEAR(Uc(s, ART_6_2_9), MEd / MNy, 0.003 * MEd / MNy);    // 0.619
    // Member stability: flexural buckling, lateral-torsional buckling and the interaction of
    // bending and compression are each reported as not made.
    EXPECT_TRUE(Melding(s, MLD_GEEN_KNIK, ART_6_3_1));
    EXPECT_TRUE(Melding(s, MLD_GEEN_KIP, ART_6_3_2));
    EXPECT_TRUE(Melding(s, MLD_GEEN_KNIK, ART_6_3_3));
    EXPECT_FLOAT_EQ(s.RES.ncsd, static_cast<float>(-NEd)) << "the compressive force of the stability checks";
}

TEST_F(RoadTest, Shs150x150x8UnderCompressionAndBiaxialBending) {
    // SHS 150x150x8 hot-finished (outer corner radius 1.5 t, inner 1.0 t), S355: fy 355.
    const double B = 150, t = 8, ro = 12, ri = 8, fy = 355, NEd = 300e3, MyEd = 30e6, MzEd = 20e6;
    const double A = 2 * t * (2 * B - 2 * t) - (4 - PI) * (ro * ro - ri * ri);  // 4475 mm2
    // Plastic modulus: outer minus inner rounded square, each corner spandrel (1 - pi/4) R^2 at
    // B/2 - 0.2234 R.
    const double c = (10.0 - 3.0 * PI) / (12.0 - 3.0 * PI);
    const auto W = [&](double zijde, double R) {
        return zijde * zijde * zijde / 4 - (4 - PI) * R * R * (zijde / 2 - c * R);
    };
    const double Wpl = W(B, ro) - W(B - 2 * t, ri);  // 237 cm3
    const double Npl = A * fy, Mpl = Wpl * fy, n = NEd / Npl;
    // 6.2.9.1(5) for hollow sections: MN = Mpl (1 - n) / (1 - 0.5 a) but at most Mpl, with
    // a = (A - 2 b t) / A (here MN = Mpl), and 6.2.9.1(6) with alpha = beta = 1.66 / (1 - 1.13 n^2).
    const double a = std::min(0.5, (A - 2 * B * t) / A);
    const double MN = std::min(Mpl, Mpl * (1 - n) / (1 - 0.5 * a));
    const double alpha = 1.66 / (1 - 1.13 * n * n);
    const double uc = std::pow(MyEd / MN, alpha) + std::pow(MzEd / MN, alpha);

    stltest::Staaf st("K150/150/8", 3000.0f, 3, 355.0f);
    ASSERT_EQ(st.geladen, 1);
    EXPECT_NEAR(st.P().a, A, 0.005 * A);
    EXPECT_NEAR(st.P().wpl[0], Wpl, 0.005 * Wpl);
    stltest::Belasting last;
    last.N = [=](float) { return static_cast<float>(-NEd); };
    last.My = [=](float) { return static_cast<float>(-MyEd); };
    last.Mz = [=](float) { return static_cast<float>(MzEd); };
    Krachten(st, last);
    ASSERT_EQ(Toets(st), 0);
    const STR_STAAL& s = st.s;

    EXPECT_NEAR(Uc(s, ART_6_2_4), n, 0.005 * n);
    EXPECT_NEAR(Uc(s, ART_6_2_9), uc, 0.005 * uc);  // 0.252
    EXPECT_NEAR(Uc(s, ART_6_2_5), MyEd / Mpl, 0.005 * MyEd / Mpl);
    EXPECT_NEAR(Maatgevend(s), MyEd / Mpl, 0.005 * MyEd / Mpl) << "bending about y alone governs: 0.357";
    EXPECT_TRUE(Melding(s, MLD_GEEN_KNIK, ART_6_3_3)) << "the member interaction is not made";
}

TEST_F(RoadTest, RefusedInputRunsNoCheck) {
    struct Geval {
        const char* wat;
        int32_t code;
    };
    for (const Geval& g : {Geval{"buckling length", 22}, Geval{"profile", 24}}) {
        SCOPED_TRACE(g.wat);
        stltest::Staaf st(g.code == 24 ? "IPE301" : "IPE300");
        if (g.code == 22) st.s.KR.lknik[1] = 5.0f;
        stltest::Belasting last;
        last.My = [](float) { return -50e6f; };
        Krachten(st, last);
        EXPECT_EQ(Toets(st), g.code);
        EXPECT_EQ(st.s.nuc, 0) << "no check ran";
    }
}

// The same circular hollow section under the same forces: the Dutch annex takes formula NB.33
// (M / (1.04 Mpl) + (N / Npl)^1.7), the recommended values formula 6.2.9.1 (MN = Mpl (1 - n^1.7)).
TEST_F(RoadTest, DutchAnnexAndRecommendedValuesDifferOnACircularHollowSection) {
    const double D = 168.3, t = 8, fy = 355, NEd = 600e3, MEd = 40e6;
    const double A = PI * (D - t) * t;
    const double Wpl = (D * D * D - (D - 2 * t) * (D - 2 * t) * (D - 2 * t)) / 6;
    const double Npl = A * fy, Mpl = Wpl * fy, n = NEd / Npl;
    struct Geval {
        int16_t variant;
        int32_t formule;
        double uc;
    } gevallen[] = {
        {2, 44467, MEd / (1.04 * Mpl) + std::pow(n, 1.7)},
        {4, 0, MEd / (Mpl * (1 - std::pow(n, 1.7)))},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.variant);
        KRLIB_SetNormStaal(g.variant);
        stltest::Staaf st("B168.3/8", 3000.0f, 3, 355.0f);
        ASSERT_EQ(st.geladen, 1);
        st.s.IG.frmNB33 = 1;
        EXPECT_NEAR(st.P().a, A, 0.002 * A);
        EXPECT_NEAR(st.P().wpl[0], Wpl, 0.002 * Wpl);
        stltest::Belasting last;
        last.N = [=](float) { return static_cast<float>(-NEd); };
        last.My = [=](float) { return static_cast<float>(-MEd); };
        Krachten(st, last);
        ASSERT_EQ(Toets(st), 0);
        EXPECT_NEAR(Uc(st.s, ART_6_2_9, g.formule), g.uc, 0.003 * g.uc);
        if (g.variant == 4) {
            EXPECT_LT(Uc(st.s, ART_6_2_9, 44467), 0.0f) << "no NB.33 entry";
        }
    }
}

}  // namespace
