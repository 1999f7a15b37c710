// Real members through the whole road of a member check (defaults, allocation, input check,
// member check with its stability checks, governing unity check, messages), each against a hand
// computation to EN 1993-1-1 with the Dutch annex (gamma_M0 = gamma_M1 = 1.0).
#include <algorithm>
#include <cmath>
#include <string>

#include "EN3P11_632.h"
#include "EN3P11_633.h"
#include "NA3.h"
#include "NA3P11_Bijlage_NB_NB.h"
#include "StlTypen.h"
#include "stl_weg.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double E = 210000.0, G = E / (2.0 * 1.3);
constexpr int32_t ART_6_2_4 = 43264, ART_6_2_5 = 43265, ART_6_2_6 = 43266, ART_6_2_9 = 43271;
constexpr int32_t ART_6_3_1 = 43281, ART_6_3_2 = 43286, ART_6_3_3 = 43288;
constexpr int32_t FRM_6_46_Y = 44450, FRM_6_46_Z = 44451, FRM_6_61 = 44462, FRM_6_62 = 44464;
constexpr int32_t MLD_GEEN_KNIK = 71, MLD_GEEN_KIP = 76;
constexpr int32_t GESCHOORD = 2;

// A root fillet (spandrel) of radius r: area (1 - pi/4) r^2, centroid 0.2234 r from its two
// straight sides ((10 - 3 pi) / (12 - 3 pi) r), second moment about its own centroidal axis
// parallel to a side (1 - 5 pi / 16) r^4 - A (0.2234 r)^2.
const double CW = (10.0 - 3.0 * PI) / (12.0 - 3.0 * PI);
double AWortel(double r) { return (1.0 - PI / 4.0) * r * r; }
double IWortel(double r) { return (1.0 - 5.0 * PI / 16.0) * r * r * r * r - AWortel(r) * (CW * r) * (CW * r); }

// Plastic modulus of the four root fillets of an I-section about y.
double WplWortels(double h, double tf, double r) { return 4.0 * AWortel(r) * (h / 2.0 - tf - CW * r); }
double AI(double h, double b, double tw, double tf, double r) {
    return 2.0 * b * tf + (h - 2.0 * tf) * tw + 4.0 * AWortel(r);
}
double WplI(double h, double b, double tw, double tf, double r) {
    return b * tf * (h - tf) + tw * (h - 2.0 * tf) * (h - 2.0 * tf) / 4.0 + WplWortels(h, tf, r);
}
double IyI(double h, double b, double tw, double tf, double r) {
    const double d = h / 2 - tf - CW * r;
    return (b * h * h * h - (b - tw) * std::pow(h - 2 * tf, 3)) / 12 + 4 * (IWortel(r) + AWortel(r) * d * d);
}
double IzI(double h, double b, double tw, double tf, double r) {
    const double d = tw / 2 + CW * r;
    return (2 * tf * b * b * b + (h - 2 * tf) * tw * tw * tw) / 12 + 4 * (IWortel(r) + AWortel(r) * d * d);
}

// Flexural buckling 6.3.1.2: chi of the relative slenderness for the imperfection factor.
double Chi(double lambda, double alpha) {
    const double phi = 0.5 * (1 + alpha * (lambda - 0.2) + lambda * lambda);
    return std::min(1.0, 1 / (phi + std::sqrt(phi * phi - lambda * lambda)));
}
double LambdaRel(double L, double A, double I, double fy) {
    return L / std::sqrt(I / A) / (PI * std::sqrt(E / fy));
}

// The Dutch-annex critical moment NB.NB.2 of an I-section part: factor s, factor C of C1, C2,
// the fork length lg and the equivalent length lk.
double McrNB(double h, double Iz, double It, double lg, double lk, double c1, double c2) {
    const double s = h / 2 * std::sqrt(E * Iz / (G * It));
    const double C =
        c1 * PI * (lg / lk) * (std::sqrt(1 + PI * PI * s * s / (lk * lk) * (c2 * c2 + 1)) + c2 * PI * s / lk);
    return C / lg * std::sqrt(E * Iz * G * It);
}

// chi_LT,mod of 6.3.2.3 for rolled sections with the Dutch values lambda_LT,0 = 0.4, beta = 0.75,
// and f of the correction factor kc.
double ChiLTGewalst(double lambda, double alpha, double kc) {
    const double phi = 0.5 * (1 + alpha * (lambda - 0.4) + 0.75 * lambda * lambda);
    const double chi = std::min(1.0, 1 / (phi + std::sqrt(phi * phi - 0.75 * lambda * lambda)));
    const double f = std::min(1.0, 1 - 0.5 * (1 - kc) * (1 - 2 * (lambda - 0.8) * (lambda - 0.8)));
    return std::min({chi / f, 1.0, 1 / (lambda * lambda)});
}

class RoadTest : public stltest::WegTest {
protected:
    void SetUp() override {
        stltest::WegTest::SetUp();
        KRLIB_SetNormStaal(2);
    }
    // The interaction entry of a formula with its three terms (normal force, My, Mz).
    static const STR_UNITY_CHECK* Interactie(const STR_STAAL& s, int32_t formule) {
        for (int i = 0; i < s.nuc; ++i)
            if (s.UC[i].eTypeMelding == UC_TYPE_TOETSING && s.UC[i].artikel == ART_6_3_3 && s.UC[i].formule == formule)
                return &s.UC[i];
        return nullptr;
    }
    // The interaction factors kyy, kyz, kzy, kzz and the unity checks of 6.61 and 6.62.
    static void ExpectInteractie(const STR_STAAL& s, const double (&k)[4], double uc661, double uc662) {
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(s.RES.k_int[i], k[i], 0.005 * k[i]) << "k " << i;
        const STR_UNITY_CHECK* e61 = Interactie(s, FRM_6_61);
        const STR_UNITY_CHECK* e62 = Interactie(s, FRM_6_62);
        ASSERT_NE(e61, nullptr);
        ASSERT_NE(e62, nullptr);
        EXPECT_NEAR(e61->uc, uc661, 0.005 * uc661);
        EXPECT_NEAR(e62->uc, uc662, 0.005 * uc662);
        EXPECT_EQ(e61->ntusres, 3);
    }
};

// IPE 300 (h 300, b 150, tw 7.1, tf 10.7, r 15; tables: Iz 603.8 cm4, It 20.12 cm4), S235,
// L = 6 m, q = 20 kN/m downwards on the top flange, fork supports.
struct Ipe300 {
    static constexpr double h = 300, b = 150, tw = 7.1, tf = 10.7, r = 15, fy = 235, L = 6000, q = 20;
    static constexpr double Iz = 603.8e4, It = 20.12e4;
    stltest::Belasting last;
    Ipe300() {
        last.Vz = [](float x) { return static_cast<float>(q * (L / 2 - x)); };
        last.My = [](float x) { return static_cast<float>(-q * x * (L - x) / 2); };  // sagging: top flange compressed
        last.qz = [](float) { return static_cast<float>(-q); };
    }
};

TEST_F(RoadTest, SimplySupportedIpe300BeamUnderUniformLoad) {
    using B = Ipe300;
    const double MEd = B::q * B::L * B::L / 8;  // 90 kNm
    const double VEd = B::q * B::L / 2;         // 60 kN
    const double Wpl = WplI(B::h, B::b, B::tw, B::tf, B::r);
    const double McRd = Wpl * B::fy;  // class 1: 147.7 kNm
    // 6.2.6(3)a: Av = A - 2 b tf + (tw + 2 r) tf, at least eta hw tw (eta 1.2).
    const double Av = std::max(AI(B::h, B::b, B::tw, B::tf, B::r) - 2 * B::b * B::tf + (B::tw + 2 * B::r) * B::tf,
                               1.2 * (B::h - 2 * B::tf) * B::tw);
    const double VplRd = Av * B::fy / std::sqrt(3.0);  // 348 kN
    // Lateral-torsional buckling over the whole span: no end moments, so Table NB.NB.1 row 1
    // (C1 1.13, C2 0.45), C2 for the load on the top flange -0.45 h / (h - tf); lk = lg = L.
    const double Mcr = McrNB(B::h, B::Iz, B::It, B::L, B::L, 1.13, -0.45 * B::h / (B::h - B::tf));  // 79.5 kNm
    const double lambdaLT = std::sqrt(Wpl * B::fy / Mcr);                                           // 1.363
    // Rolled, h / b = 2: curve b (0.34); Table 6.6 for a simply supported span under q: kc 0.94.
    const double chiLT = ChiLTGewalst(lambdaLT, 0.34, 0.94);  // 0.496
    const double MbRd = chiLT * Wpl * B::fy;                  // 73.3 kNm

    B ligger;
    stltest::Staaf st("IPE300", static_cast<float>(B::L), 1, 235.0f);
    ASSERT_EQ(st.geladen, 1);
    EXPECT_NEAR(st.P().i[1], B::Iz, 0.005 * B::Iz);
    EXPECT_NEAR(st.P().i[4], B::It, 0.005 * B::It);
    Krachten(st, ligger.last);
    Kipsteunen(st, ligger.last, "6", "6");
    ASSERT_EQ(Toets(st), 0);
    const STR_STAAL& s = st.s;

    EXPECT_NEAR(Uc(s, ART_6_2_5), MEd / McRd, 0.003 * MEd / McRd);  // 0.609
    EXPECT_NEAR(Uc(s, ART_6_2_6), VEd / VplRd, 0.003 * VEd / VplRd);  // 0.172
    EXPECT_EQ(s.IG.DG[0].ePG_Klasse, 1);
    const STR_TUSRES_KIP_EN_KNIKKIP& t = s.RES.kip_knikkip[0];
    EXPECT_NEAR(t.Mcr, Mcr, 0.005 * Mcr);
    EXPECT_NEAR(t.lambda_LT_rel, lambdaLT, 0.005 * lambdaLT);
    EXPECT_NEAR(s.KR.kip_knikkip[0].chi_LT, chiLT, 0.005 * chiLT);
    EXPECT_NEAR(t.MbRd, MbRd, 0.005 * MbRd);
    EXPECT_NEAR(Uc(s, ART_6_3_2), MEd / MbRd, 0.005 * MEd / MbRd);  // 1.23
    EXPECT_NEAR(Maatgevend(s), MEd / MbRd, 0.005 * MEd / MbRd) << "lateral-torsional buckling governs";
    EXPECT_FALSE(Melding(s, MLD_GEEN_KIP, ART_6_3_2)) << "the check is made";
    EXPECT_FALSE(KRSTL_MeldingExists(s.nuc, s.UC, 57)) << "the beam carries load";
    EXPECT_LT(Uc(s, ART_6_3_3), 0.0f) << "a beam without compression gets no 6.3.3 entry";
    EXPECT_TRUE(st.Gemarkeerd(1) && st.Gemarkeerd(2) && st.Gemarkeerd(3)) << "start, end and largest My govern";
}

// The same beam with its top flange held continuously (the floor of the host's example): no
// lateral-torsional buckling entry and no message; the cross-section governs.
TEST_F(RoadTest, Ipe300BeamWithAContinuouslyRestrainedTopFlange) {
    using B = Ipe300;
    const double uc = B::q * B::L * B::L / 8 / (WplI(B::h, B::b, B::tw, B::tf, B::r) * B::fy);
    B ligger;
    stltest::Staaf st("IPE300", static_cast<float>(B::L), 1, 235.0f, {1500.0f, 4500.0f});
    ASSERT_EQ(st.geladen, 1);
    Krachten(st, ligger.last);
    Kipsteunen(st, ligger.last, "0", "");
    ASSERT_EQ(Toets(st), 0);
    EXPECT_LT(Uc(st.s, ART_6_3_2), 0.0f);
    EXPECT_FALSE(Melding(st.s, MLD_GEEN_KIP, ART_6_3_2));
    EXPECT_NEAR(Maatgevend(st.s), uc, 0.003 * uc);  // 0.609
}

TEST_F(RoadTest, Ipe300BeamWithATopFlangeRestraintAtMidSpan) {
    using B = Ipe300;
    const double MEd = B::q * B::L * B::L / 8;
    const double Wpl = WplI(B::h, B::b, B::tw, B::tf, B::r);
    // Two parts of 3 m; the first runs from the fork support (M 0) to the restraint (M -90 kNm)
    // with q on it: beta = 0; the restraint holds the top flange, compressed there, so the part ends
    // as at a fork: lk = lst = 3 m (the annex's (1.4 - 0.8 beta) lst is for a restraint of a flange
    // not in compression), lg the fork length 6 m. C1, C2 from the distributed-load table at
    // B* = M / (M + q lst^2 / 8) = 90 / (90 + 22.5) = 0.8, C2 then for the load on the top flange.
    const double lst = 3000, lk = lst, Bster = 90.0 / (90.0 + B::q * lst * lst / 8 / 1e6);
    float c1 = 0, c2 = 0;
    NA3_P11_Bijlage_NB_NB_4_3_h3_qlast(static_cast<float>(Bster), 0.0f, &c1, &c2);
    const double C2 = -c2 * B::h / (B::h - B::tf);
    const double Mcr = McrNB(B::h, B::Iz, B::It, B::L, lk, c1, C2);
    const double lambdaLT = std::sqrt(Wpl * B::fy / Mcr);
    // Without the restraint (the beam above): one part of 6 m.
    const double MbRd6 =
        ChiLTGewalst(std::sqrt(Wpl * B::fy / McrNB(B::h, B::Iz, B::It, B::L, B::L, 1.13, -0.45 * B::h / (B::h - B::tf))),
                     0.34, 0.94) *
        Wpl * B::fy;

    B ligger;
    // Sections at the quarter points as well, so that the moment line of each part is known.
    stltest::Staaf st("IPE300", static_cast<float>(B::L), 1, 235.0f, {1500.0f, 4500.0f});
    ASSERT_EQ(st.geladen, 1);
    // kc of Table 6.6 for the part's moments 0, -67.5 (middle) and -90 kNm under q.
    const float kc = NA3_P11_6_3_2_3_Tabel_6_6(0.0f, -90e6f, -67.5e6f, -90e6f, 3000.0f, KRSTL_MGrensWaarde(st.P().w[0]),
                                                static_cast<float>(-B::q), 0.0f);
    const double chiLT = ChiLTGewalst(lambdaLT, 0.34, kc);
    const double MbRd = chiLT * Wpl * B::fy;
    Krachten(st, ligger.last);
    Kipsteunen(st, ligger.last, "3;3", "6");
    ASSERT_EQ(Toets(st), 0);
    const STR_STAAL& s = st.s;

    const STR_TUSRES_KIP_EN_KNIKKIP& t = s.RES.kip_knikkip[0];
    EXPECT_NEAR(t.lkip, lk, 1e-3 * lk);
    EXPECT_EQ(t.Tabel, NB_NB_TABEL_QLAST);
    EXPECT_NEAR(s.KR.kip_knikkip[0].C1, c1, 1e-4);
    EXPECT_NEAR(s.KR.kip_knikkip[0].C2, C2, 1e-4);
    EXPECT_NEAR(t.Mcr, Mcr, 0.005 * Mcr);
    EXPECT_NEAR(t.MbRd, MbRd, 0.005 * MbRd);
    EXPECT_EQ(t.mtg_zijde, 0);
    EXPECT_EQ(t.mtg_deel[0], 1) << "two equal parts: the first stays governing";
    EXPECT_NEAR(Uc(s, ART_6_3_2), MEd / MbRd, 0.005 * MEd / MbRd);
    EXPECT_GT(t.MbRd, 1.5 * MbRd6) << "far above the unrestrained beam's";
    EXPECT_NEAR(Maatgevend(s), MEd / MbRd, 0.005 * MEd / MbRd) << "still above the cross-section's 0.61";
}

// Restraints of the top flange at a regular spacing of 2 m, at the sections a host marks, under
// compression as well: the interaction of 6.3.3 searches the same restraints and offsets as the
// 6.3.2 check and takes each part with its own moment and chi_LT (6.3.2.1): the governing part is
// the one whose own moment loads it most, M_Ed / (chi_LT M_pl). The end part (beta 0) has 80 kNm,
// the middle part (beta 1) 90 kNm; both end at restraints of the compressed top flange: lk = lst.
TEST_F(RoadTest, Ipe300BeamColumnWithRegularlySpacedRestraints) {
    using B = Ipe300;
    const double NEd = 100e3, MEd = B::q * B::L * B::L / 8;
    const double A = AI(B::h, B::b, B::tw, B::tf, B::r), Iy = IyI(B::h, B::b, B::tw, B::tf, B::r);
    const double Wpl = WplI(B::h, B::b, B::tw, B::tf, B::r), Mpl = Wpl * B::fy;
    // The end part 0 - 2 m: beta 0 (0 at the support, -80 kNm at the restraint), lk = lst,
    // B* = 80 / (80 + q lst^2 / 8) with q lst^2 / 8 = 10 kNm, C2 for the load on the top flange.
    const double lst = 2000, lk = lst, Bster = 80.0 / (80.0 + B::q * lst * lst / 8 / 1e6);
    float c1 = 0, c2 = 0;
    NA3_P11_Bijlage_NB_NB_4_3_h3_qlast(static_cast<float>(Bster), 0.0f, &c1, &c2);
    const double Mcr = McrNB(B::h, B::Iz, B::It, B::L, lk, c1, -c2 * B::h / (B::h - B::tf));
    const double lambdaLT = std::sqrt(Wpl * B::fy / Mcr);
    // Flexural buckling about y: h / b > 1.2 and tf <= 40, curve a. Annex B: lambda_LT above 0.4,
    // Table B.2; Cmy for a span moment without end moments and no distributed load given to the
    // member (KR.q_bel 0): 0.9 + 0.1 alpha_h = 0.9.
    const double ly = LambdaRel(B::L, A, Iy, B::fy), Ny = Chi(ly, 0.21) * A * B::fy;
    const double kyy = 0.9 * (1 + std::min(ly - 0.2, 0.8) * NEd / Ny);

    B ligger;
    ligger.last.N = [=](float) { return static_cast<float>(-NEd); };
    stltest::Staaf st("IPE300", static_cast<float>(B::L), 1, 235.0f, {1000.0f, 2000.0f, 4000.0f, 5000.0f});
    ASSERT_EQ(st.geladen, 1);
    const float kc = NA3_P11_6_3_2_3_Tabel_6_6(0.0f, -80e6f, -50e6f, 0.0f, 0.0f, KRSTL_MGrensWaarde(st.P().w[0]),
                                                static_cast<float>(-B::q), 0.0f);
    const double chiEind = ChiLTGewalst(lambdaLT, 0.34, kc);
    // The middle part 2 - 4 m: beta 1 (-80 kNm at both restraints), lk = lst, the same B*.
    float c1m = 0, c2m = 0;
    NA3_P11_Bijlage_NB_NB_4_3_h3_qlast(static_cast<float>(Bster), 1.0f, &c1m, &c2m);
    const double McrM = McrNB(B::h, B::Iz, B::It, B::L, lst, c1m, -c2m * B::h / (B::h - B::tf));
    const double lambdaM = std::sqrt(Wpl * B::fy / McrM);
    const float kcM = NA3_P11_6_3_2_3_Tabel_6_6(-80e6f, -80e6f, -90e6f, -90e6f, 1000.0f,
                                                 KRSTL_MGrensWaarde(st.P().w[0]), static_cast<float>(-B::q), 0.0f);
    const double chiMidden = ChiLTGewalst(lambdaM, 0.34, kcM);
    const bool midden = MEd / chiMidden > 80e6 / chiEind;
    ASSERT_TRUE(midden) << "the middle part's 90 kNm governs over the end part's 80 kNm at its lower chi_LT";
    const double chiLT = chiMidden, MPart = MEd;
    st.s.IG.klassifikatie[0] = GESCHOORD;
    st.D(9).eSoortPos = st.D(10).eSoortPos = STLPOS_KIPSTEUN_BOVEN;  // at 2 and 4 m
    Krachten(st, ligger.last);
    Kipsteunen(st, ligger.last, "LST=2", "6");
    ASSERT_EQ(Toets(st), 0);
    const STR_STAAL& s = st.s;

    const STR_KRACHT_KIP_EN_KNIKKIP& k1 = s.KR.kip_knikkip[1];
    EXPECT_NEAR(k1.chi_LT, chiLT, 0.005 * chiLT);
    EXPECT_NEAR(s.RES.kip_knikkip[1].lambda_LT_rel, lambdaM, 0.005 * lambdaM);
    EXPECT_GT(lambdaM, lambdaLT) << "both parts end as at forks: the middle part (beta 1) is the more slender one";
    ASSERT_NE(Interactie(s, FRM_6_61), nullptr);
    const STR_UNITY_CHECK& e61 = *Interactie(s, FRM_6_61);
    EXPECT_NEAR(e61.subuc[0], NEd / Ny, 0.005 * NEd / Ny);
    EXPECT_NEAR(e61.subuc[1], kyy * MPart / (chiLT * Mpl), 0.005 * kyy * MPart / (chiLT * Mpl));
    ASSERT_NE(Interactie(s, FRM_6_62), nullptr);
    EXPECT_GT(Interactie(s, FRM_6_62)->subuc[1], 0.0f) << "Table B.2: kzy is not 0";
    // The restraint layout of the interaction's data set is back at the entered texts.
    EXPECT_EQ(k1.aantal_delen[0], 4);
    EXPECT_FLOAT_EQ(k1.kip_longest[0][0], 0.0f);
    EXPECT_FLOAT_EQ(k1.kip_longest[0][3], 2000.0f);
    EXPECT_EQ(k1.aantal_delen[1], 1);
    EXPECT_FLOAT_EQ(k1.kip_longest[1][0], 6000.0f);
}

// Without marked restraints the offset search of both checks moves the support restraint
// alone: the interaction takes the same governing part and offset as the 6.3.2 check.
TEST_F(RoadTest, InteractionSearchesTheRestraintOffsetsAs632Does) {
    Ipe300 ligger;
    ligger.last.N = [](float) { return -100e3f; };
    stltest::Staaf st("IPE300", static_cast<float>(Ipe300::L), 1, 235.0f, {1500.0f, 4500.0f});
    ASSERT_EQ(st.geladen, 1);
    Krachten(st, ligger.last);
    Kipsteunen(st, ligger.last, "LST=2", "6");
    ASSERT_EQ(Toets(st), 0);
    const STR_TUSRES_KIP_EN_KNIKKIP &t0 = st.s.RES.kip_knikkip[0], &t1 = st.s.RES.kip_knikkip[1];
    EXPECT_GT(t0.LstOffset, 0.0f);
    EXPECT_FLOAT_EQ(t1.LstOffset, t0.LstOffset);
    EXPECT_EQ(t1.mtg_deel[0], t0.mtg_deel[0]);
    EXPECT_NEAR(st.s.KR.kip_knikkip[1].chi_LT, st.s.KR.kip_knikkip[0].chi_LT, 1e-5);
    EXPECT_LT(st.s.KR.kip_knikkip[1].chi_LT, 0.6f);
}

// The restraint texts in force may be read back into a data set (the 6.3.3 search does so).
TEST_F(RoadTest, RestraintTextsInForceReadBack) {
    stltest::Staaf st("IPE300");
    STR_KRACHTEN& KR = st.s.KR;
    std::snprintf(KR.szKipsteunenBoven, sizeof KR.szKipsteunenBoven, "2;2;2");
    std::snprintf(KR.szKipsteunenOnder, sizeof KR.szKipsteunenOnder, "6");
    int32_t melding = 0, ok[2] = {0, 0}, fout = 0;
    KRSTL_BepaalKipSteunAfst(&KR, KR.szKipsteunenBoven, KR.szKipsteunenOnder, 6000.0f, 0, 1, 1, &melding, ok, &fout);
    const STR_KRACHT_KIP_EN_KNIKKIP& k = KR.kip_knikkip[1];
    EXPECT_STREQ(KR.szKipsteunenBoven, "2;2;2");
    EXPECT_STREQ(KR.szKipsteunenOnder, "6");
    ASSERT_EQ(k.aantal_delen[0], 3);
    for (int d = 0; d < 3; ++d) EXPECT_FLOAT_EQ(k.kip_longest[0][d], 2000.0f) << d;
    ASSERT_EQ(k.aantal_delen[1], 1);
    EXPECT_FLOAT_EQ(k.kip_longest[1][0], 6000.0f);
}

// HE 200 A (h 190, b 200, tw 6.5, tf 10, r 18; tables: It 20.98 cm4), S355 (tf 10 mm: fy 355),
// 4 m, braced, hinged with fork supports, N = -500 kN and My = -80 kNm over the whole member.
TEST_F(RoadTest, He200aColumnUnderCompressionAndBending) {
    const double h = 190, b = 200, tw = 6.5, tf = 10, r = 18, fy = 355, L = 4000, NEd = 500e3, MEd = 80e6;
    const double It = 20.98e4;
    const double A = AI(h, b, tw, tf, r), Iy = IyI(h, b, tw, tf, r), Iz = IzI(h, b, tw, tf, r);
    const double Npl = A * fy, Wpl = WplI(h, b, tw, tf, r), Mpl = Wpl * fy;
    // 6.2.9.1(5): N above 0.25 Npl, so MN,y,Rd = Mpl (1 - n) / (1 - 0.5 a).
    const double n = NEd / Npl, a = std::min(0.5, (A - 2 * b * tf) / A);
    ASSERT_GT(NEd, 0.25 * Npl);
    const double MNy = Mpl * (1 - n) / (1 - 0.5 * a);  // 129 kNm
    // Flexural buckling: h / b <= 1.2, tf <= 100: curve b about y, c about z.
    const double ly = LambdaRel(L, A, Iy, fy), lz = LambdaRel(L, A, Iz, fy);  // 0.632, 1.051
    const double chiY = Chi(ly, 0.34), chiZ = Chi(lz, 0.49);                   // 0.821, 0.511
    // Lateral-torsional buckling: equal end moments (beta 1): Table NB.NB.1 row 0, C1 1.0, C2 0;
    // class 2 (flange c / tf = 7.9 between 9 and 10 epsilon): Wpl; curve b; kc 1 (constant moment).
    const double Mcr = McrNB(h, Iz, It, L, L, 1.0, 0.0);
    const double lambdaLT = std::sqrt(Wpl * fy / Mcr);   // 0.80
    const double chiLT = ChiLTGewalst(lambdaLT, 0.34, 1.0);  // 0.816
    // 6.3.3 with Annex B: lambda_LT above 0.4, so the member is sensitive to torsional deformation
    // (Table B.2, plastic rows). Table B.3: constant My gives Cmy = CmLT = 1.0; about z there is
    // no moment but the compression counts as a leaning load, so Cmz = 0.6 + 0.4 psi = 0.6.
    const double Ny = chiY * Npl, Nz = chiZ * Npl;
    const double kyy = 1.0 * (1 + std::min(ly - 0.2, 0.8) * NEd / Ny);
    const double kzy = 1 - 0.1 * std::min(lz, 1.0) * NEd / ((1.0 - 0.25) * Nz);
    const double kzz = 0.6 * (1 + std::min(2 * lz - 0.6, 1.4) * NEd / Nz);
    const double uc661 = NEd / Ny + kyy * MEd / (chiLT * Mpl);  // 1.05
    const double uc662 = NEd / Nz + kzy * MEd / (chiLT * Mpl);  // 1.11

    stltest::Staaf st("HE200A", static_cast<float>(L), 3, 355.0f);
    ASSERT_EQ(st.geladen, 1);
    EXPECT_NEAR(st.P().i[4], It, 0.005 * It);
    st.s.IG.klassifikatie[0] = st.s.IG.klassifikatie[1] = GESCHOORD;
    stltest::Belasting last;
    last.N = [=](float) { return static_cast<float>(-NEd); };
    last.My = [=](float) { return static_cast<float>(-MEd); };
    Krachten(st, last);
    Kipsteunen(st, last, "4", "4");
    ASSERT_EQ(Toets(st), 0);
    const STR_STAAL& s = st.s;

    EXPECT_EQ(s.IG.DG[0].ePG_Klasse, 2);
    EXPECT_NEAR(Uc(s, ART_6_2_4), NEd / Npl, 0.003 * NEd / Npl);    // 0.262
    EXPECT_NEAR(Uc(s, ART_6_2_5), MEd / Mpl, 0.003 * MEd / Mpl);    // 0.525
    EXPECT_NEAR(Uc(s, ART_6_2_9), MEd / MNy, 0.003 * MEd / MNy);    // 0.619
    EXPECT_FLOAT_EQ(s.RES.ncsd, static_cast<float>(-NEd)) << "the compressive force of the stability checks";

    EXPECT_EQ(s.RES.kromme_buc[0], KROMME_B);
    EXPECT_EQ(s.RES.kromme_buc[1], KROMME_C);
    EXPECT_NEAR(s.RES.knik_lambda_rel[0], ly, 0.005 * ly);
    EXPECT_NEAR(s.RES.knik_lambda_rel[1], lz, 0.005 * lz);
    EXPECT_NEAR(Uc(s, ART_6_3_1, FRM_6_46_Y), NEd / Ny, 0.005 * NEd / Ny);  // 0.319
    EXPECT_NEAR(Uc(s, ART_6_3_1, FRM_6_46_Z), NEd / Nz, 0.005 * NEd / Nz);  // 0.512

    EXPECT_NEAR(s.RES.kip_knikkip[0].Mcr, Mcr, 0.005 * Mcr);
    EXPECT_NEAR(Uc(s, ART_6_3_2), MEd / (chiLT * Mpl), 0.005 * MEd / (chiLT * Mpl));  // 0.643

    EXPECT_NEAR(s.RES.Cm[0], 1.0, 1e-6);
    EXPECT_NEAR(s.RES.Cm[1], 0.6, 1e-6);
    EXPECT_NEAR(s.RES.Cm[2], 1.0, 1e-6);
    ExpectInteractie(s, {kyy, 0.6 * kzz, kzy, kzz}, uc661, uc662);
    ASSERT_NE(Interactie(s, FRM_6_62), nullptr);
    EXPECT_NEAR(Interactie(s, FRM_6_61)->subuc[0], NEd / Ny, 0.005 * NEd / Ny);
    EXPECT_NEAR(Interactie(s, FRM_6_62)->subuc[1], kzy * MEd / (chiLT * Mpl), 0.005 * uc662);
    EXPECT_NEAR(Maatgevend(s), uc662, 0.005 * uc662) << "6.62 governs and fails";
    for (int32_t art : {ART_6_3_1, ART_6_3_2, ART_6_3_3}) {
        EXPECT_FALSE(Melding(s, MLD_GEEN_KNIK, art)) << art;
        EXPECT_FALSE(Melding(s, MLD_GEEN_KIP, art)) << art;
    }
}

// The HE 200 A column of above (S355, 4 m, fork supports) under N = -1600 kN with My = 20 kNm at
// the start and -20 kNm at the end: N_Ed is above its flexural buckling resistance about z, and
// k_zy of Table B.2 (plastic row) is 1 - 0.1 x 1 x n_z / (C_mLT - 0.25) with C_mLT = 0.4 (psi = -1,
// Table B.3): negative beyond n_z = 1.5, outside the table. The member fails by flexural buckling
// alone, and (6.62) takes that unity check with no bending terms: lambda_z = 1.051, chi_z = 0.511
// (curve c), N_b,z,Rd = 0.511 x 5383 x 355 = 976.6 kN, 1600 / 976.6 = 1.638 (not the mark 999).
TEST_F(RoadTest, AColumnBeyondAnnexBFailsByFlexuralBucklingAlone) {
    const double h = 190, b = 200, tw = 6.5, tf = 10, r = 18, fy = 355, L = 4000, NEd = 1600e3, M0 = 20e6;
    const double A = AI(h, b, tw, tf, r), Iz = IzI(h, b, tw, tf, r);
    const double nz = NEd / (Chi(LambdaRel(L, A, Iz, fy), 0.49) * A * fy);  // 1.638
    ASSERT_GT(0.1 * nz / (0.4 - 0.25), 1.0) << "k_zy below 0";

    stltest::Staaf st("HE200A", static_cast<float>(L), 3, 355.0f);
    ASSERT_EQ(st.geladen, 1);
    st.s.IG.klassifikatie[0] = st.s.IG.klassifikatie[1] = GESCHOORD;
    stltest::Belasting last;
    last.N = [=](float) { return static_cast<float>(-NEd); };
    last.My = [=](float x) { return static_cast<float>(M0 * (1 - 2 * x / L)); };
    last.Vz = [=](float) { return static_cast<float>(2 * M0 / L); };
    Krachten(st, last);
    Kipsteunen(st, last, "4", "4");
    ASSERT_EQ(Toets(st), 0);
    const STR_STAAL& s = st.s;
    EXPECT_NEAR(s.RES.Cm[2], 0.4, 1e-6);
    EXPECT_GE(s.RES.k_int[2], 999.0f) << "the factor beyond the table keeps the annex's mark";
    const STR_UNITY_CHECK* e62 = Interactie(s, FRM_6_62);
    ASSERT_NE(e62, nullptr);
    EXPECT_NEAR(e62->uc, nz, 0.005 * nz);
    EXPECT_NEAR(e62->subuc[0], nz, 0.005 * nz);
    EXPECT_EQ(e62->subuc[1], 0.0f);
    EXPECT_EQ(e62->subuc[2], 0.0f);
    EXPECT_NEAR(Uc(s, ART_6_3_1, FRM_6_46_Z), nz, 0.005 * nz);
    EXPECT_NEAR(Maatgevend(s), nz, 0.005 * nz) << "flexural buckling about z governs";
    for (int i = 0; i < s.nuc; ++i) EXPECT_LT(s.UC[i].uc, 999.0f) << "entry " << i;
}

// The same column under N = -300 kN, My = -40 kNm and Mz = 10 kNm: the weak-axis terms of Table
// B.2 (plastic row of an I-section, 2 lambda_z - 0.6 capped at 1.4) with Cmz = 1.0 from the
// constant Mz at the governing lateral-torsional buckling part.
TEST_F(RoadTest, He200aColumnUnderBiaxialBending) {
    const double h = 190, b = 200, tw = 6.5, tf = 10, r = 18, fy = 355, L = 4000, NEd = 300e3, MyEd = 40e6,
                 MzEd = 10e6, It = 20.98e4;
    const double A = AI(h, b, tw, tf, r), Iy = IyI(h, b, tw, tf, r), Iz = IzI(h, b, tw, tf, r);
    const double Npl = A * fy, Wpl = WplI(h, b, tw, tf, r), Mpl = Wpl * fy;
    // Plastic modulus about z: two flanges b^2 tf / 4, the web (h - 2 tf) tw^2 / 4 and the fillets.
    const double Wplz = 2 * b * b * tf / 4 + (h - 2 * tf) * tw * tw / 4 + 4 * AWortel(r) * (tw / 2 + CW * r);
    const double ly = LambdaRel(L, A, Iy, fy), lz = LambdaRel(L, A, Iz, fy);
    const double Ny = Chi(ly, 0.34) * Npl, Nz = Chi(lz, 0.49) * Npl;
    const double chiLT = ChiLTGewalst(std::sqrt(Wpl * fy / McrNB(h, Iz, It, L, L, 1.0, 0.0)), 0.34, 1.0);
    const double kyy = 1 + std::min(ly - 0.2, 0.8) * NEd / Ny;
    const double kzz = 1 + std::min(2 * lz - 0.6, 1.4) * NEd / Nz, kyz = 0.6 * kzz;
    const double kzy = 1 - 0.1 * std::min(lz, 1.0) * NEd / ((1.0 - 0.25) * Nz);
    const double uc661 = NEd / Ny + kyy * MyEd / (chiLT * Mpl) + kyz * MzEd / (Wplz * fy);  // 0.658
    const double uc662 = NEd / Nz + kzy * MyEd / (chiLT * Mpl) + kzz * MzEd / (Wplz * fy);  // 0.813

    stltest::Staaf st("HE200A", static_cast<float>(L), 3, 355.0f);
    ASSERT_EQ(st.geladen, 1);
    EXPECT_NEAR(st.P().wpl[1], Wplz, 0.005 * Wplz);
    st.s.IG.klassifikatie[0] = st.s.IG.klassifikatie[1] = GESCHOORD;
    stltest::Belasting last;
    last.N = [=](float) { return static_cast<float>(-NEd); };
    last.My = [=](float) { return static_cast<float>(-MyEd); };
    last.Mz = [=](float) { return static_cast<float>(MzEd); };
    Krachten(st, last);
    Kipsteunen(st, last, "4", "4");
    ASSERT_EQ(Toets(st), 0);
    EXPECT_NEAR(st.s.RES.Cm[1], 1.0, 1e-6);
    ExpectInteractie(st.s, {kyy, kyz, kzy, kzz}, uc661, uc662);
}

// HE 300 A (h 290, b 300, tw 8.5, tf 14, r 27; tables: It 85.17 cm4), S355 (tf 14: fy 355): the
// flange outstand c / tf = (b - tw - 2 r) / 2 / tf = 8.5 lies between 10 and 14 epsilon, so
// class 3 and the elastic modulus in every stability check. 5 m, braced, N = -800 kN and
// My = -150 kNm over the whole member; still sensitive to torsional deformation (Table B.2).
TEST_F(RoadTest, ClassThreeHe300aColumnUsesTheElasticModulus) {
    const double h = 290, b = 300, tw = 8.5, tf = 14, r = 27, fy = 355, L = 5000, NEd = 800e3, MEd = 150e6;
    const double It = 85.17e4;
    const double A = AI(h, b, tw, tf, r), Iy = IyI(h, b, tw, tf, r), Iz = IzI(h, b, tw, tf, r);
    const double Wel = Iy / (h / 2), Npl = A * fy, MRk = Wel * fy;
    const double ly = LambdaRel(L, A, Iy, fy), lz = LambdaRel(L, A, Iz, fy);
    const double Ny = Chi(ly, 0.34) * Npl, Nz = Chi(lz, 0.49) * Npl;  // curves b and c
    const double Mcr = McrNB(h, Iz, It, L, L, 1.0, 0.0), lambdaLT = std::sqrt(Wel * fy / Mcr);
    // 6.3.2.2(4): MEd / Mcr does not exceed lambda_LT,0^2 = 0.16, so lateral-torsional
    // buckling may be neglected: chi_LT = 1 (Mb,Rd = Wel fy), in the interaction as well.
    ASSERT_LE(MEd / Mcr, 0.16);
    const double chiLT = 1.0;
    // Table B.2 (lambda_LT above 0.4), elastic rows; Cmy = CmLT = 1.0 for the constant moment.
    const double kyy = 1.0 * (1 + std::min(0.6 * ly, 0.6) * NEd / Ny);
    const double kzy = 1 - 0.05 * std::min(lz, 1.0) * NEd / ((1.0 - 0.25) * Nz);
    const double uc661 = NEd / Ny + kyy * MEd / (chiLT * MRk);
    const double uc662 = NEd / Nz + kzy * MEd / (chiLT * MRk);

    stltest::Staaf st("HE300A", static_cast<float>(L), 3, 355.0f);
    ASSERT_EQ(st.geladen, 1);
    EXPECT_NEAR(st.P().i[4], It, 0.005 * It);
    EXPECT_NEAR(st.P().w[0], Wel, 0.005 * Wel);
    st.s.IG.klassifikatie[0] = st.s.IG.klassifikatie[1] = GESCHOORD;
    stltest::Belasting last;
    last.N = [=](float) { return static_cast<float>(-NEd); };
    last.My = [=](float) { return static_cast<float>(-MEd); };
    Krachten(st, last);
    Kipsteunen(st, last, "5", "5");
    ASSERT_EQ(Toets(st), 0);
    const STR_STAAL& s = st.s;

    EXPECT_EQ(s.IG.DG[0].ePG_Klasse, 3);
    EXPECT_NEAR(Uc(s, ART_6_3_1, FRM_6_46_Z), NEd / Nz, 0.005 * NEd / Nz);
    EXPECT_NEAR(s.RES.kip_knikkip[0].lambda_LT_rel, lambdaLT, 0.005 * lambdaLT);
    EXPECT_EQ(s.KR.kip_knikkip[0].frm_Chi_LT, KIP_FRM_6_3_2_2_4);
    EXPECT_NEAR(Uc(s, ART_6_3_2), MEd / (chiLT * MRk), 0.005 * MEd / (chiLT * MRk));
    EXPECT_NEAR(s.RES.k_int[0], kyy, 0.005 * kyy);
    EXPECT_NEAR(s.RES.k_int[2], kzy, 0.005 * kzy);
    ASSERT_NE(Interactie(s, FRM_6_61), nullptr);
    ASSERT_NE(Interactie(s, FRM_6_62), nullptr);
    EXPECT_NEAR(Interactie(s, FRM_6_61)->uc, uc661, 0.005 * uc661);
    EXPECT_NEAR(Interactie(s, FRM_6_62)->uc, uc662, 0.005 * uc662);
}

TEST_F(RoadTest, Shs150x150x8UnderCompressionAndBiaxialBending) {
    // SHS 150x150x8 hot-finished (outer corner radius 1.5 t, inner 1.0 t), S355: fy 355; 3 m,
    // sway about y (the default classification), braced about z.
    const double B = 150, t = 8, ro = 12, ri = 8, fy = 355, L = 3000, NEd = 300e3, MyEd = 30e6, MzEd = 20e6;
    const double A = 2 * t * (2 * B - 2 * t) - 4 * (AWortel(ro) - AWortel(ri));  // 4475 mm2
    // Plastic modulus and second moment: outer minus inner rounded square, each corner spandrel
    // at B/2 - 0.2234 R from the axis.
    const auto W = [&](double zijde, double R) {
        return zijde * zijde * zijde / 4 - 4 * AWortel(R) * (zijde / 2 - CW * R);
    };
    const auto I = [&](double zijde, double R) {
        const double d = zijde / 2 - CW * R;
        return std::pow(zijde, 4) / 12 - 4 * (IWortel(R) + AWortel(R) * d * d);
    };
    const double Wpl = W(B, ro) - W(B - 2 * t, ri);  // 237 cm3
    const double Iy = I(B, ro) - I(B - 2 * t, ri);   // 1491 cm4
    const double Npl = A * fy, Mpl = Wpl * fy, n = NEd / Npl;
    // 6.2.9.1(5) for hollow sections: MN = Mpl (1 - n) / (1 - 0.5 a) but at most Mpl, with
    // a = (A - 2 b t) / A (here MN = Mpl), and 6.2.9.1(6) with alpha = beta = 1.66 / (1 - 1.13 n^2).
    const double a = std::min(0.5, (A - 2 * B * t) / A);
    const double MN = std::min(Mpl, Mpl * (1 - n) / (1 - 0.5 * a));
    const double alpha = 1.66 / (1 - 1.13 * n * n);
    const double uc629 = std::pow(MyEd / MN, alpha) + std::pow(MzEd / MN, alpha);
    // Flexural buckling, hot-finished hollow section: curve a about both axes.
    const double lambda = LambdaRel(L, A, Iy, fy);  // 0.680
    const double Nb = Chi(lambda, 0.21) * Npl;
    // A square hollow section has no lateral-torsional buckling (chi_LT 1) and is not sensitive to
    // torsional deformation: Table B.1, plastic rows of a hollow section. Table B.3: Cmy 0.9 for
    // the sway mode, Cmz 1.0 for a constant Mz.
    const double kyy = 0.9 * (1 + std::min(lambda - 0.2, 0.8) * NEd / Nb);
    const double kzz = 1.0 * (1 + std::min(lambda - 0.2, 0.8) * NEd / Nb);
    const double kyz = 0.6 * kzz, kzy = 0.6 * kyy;
    const double uc661 = NEd / Nb + kyy * MyEd / Mpl + kyz * MzEd / Mpl;  // 0.733
    const double uc662 = NEd / Nb + kzy * MyEd / Mpl + kzz * MzEd / Mpl;  // 0.696

    stltest::Staaf st("K150/150/8", static_cast<float>(L), 3, 355.0f);
    ASSERT_EQ(st.geladen, 1);
    EXPECT_NEAR(st.P().a, A, 0.005 * A);
    EXPECT_NEAR(st.P().wpl[0], Wpl, 0.005 * Wpl);
    EXPECT_NEAR(st.P().i[0], Iy, 0.005 * Iy);
    stltest::Belasting last;
    last.N = [=](float) { return static_cast<float>(-NEd); };
    last.My = [=](float) { return static_cast<float>(-MyEd); };
    last.Mz = [=](float) { return static_cast<float>(MzEd); };
    Krachten(st, last);
    Kipsteunen(st, last, "3", "3");
    ASSERT_EQ(Toets(st), 0);
    const STR_STAAL& s = st.s;

    EXPECT_NEAR(Uc(s, ART_6_2_4), n, 0.005 * n);
    EXPECT_NEAR(Uc(s, ART_6_2_9), uc629, 0.005 * uc629);  // 0.252
    EXPECT_NEAR(Uc(s, ART_6_2_5), MyEd / Mpl, 0.005 * MyEd / Mpl);  // 0.357
    EXPECT_EQ(s.RES.kromme_buc[0], KROMME_A);
    EXPECT_NEAR(Uc(s, ART_6_3_1, FRM_6_46_Y), NEd / Nb, 0.005 * NEd / Nb);  // 0.220
    EXPECT_NEAR(Uc(s, ART_6_3_1, FRM_6_46_Z), NEd / Nb, 0.005 * NEd / Nb);
    EXPECT_LT(Uc(s, ART_6_3_2), 0.0f) << "no lateral-torsional buckling entry";
    EXPECT_EQ(s.RES.kip_knikkip[0].ierrkip, 1);
    EXPECT_NEAR(s.RES.Cm[0], 0.9, 1e-6);
    EXPECT_NEAR(s.RES.Cm[1], 1.0, 1e-6);
    ExpectInteractie(s, {kyy, kyz, kzy, kzz}, uc661, uc662);
    ASSERT_NE(Interactie(s, FRM_6_61), nullptr);
    EXPECT_NEAR(Interactie(s, FRM_6_61)->subuc[2], kyz * MzEd / Mpl, 0.005 * uc661);
    EXPECT_NEAR(Maatgevend(s), uc661, 0.005 * uc661) << "the interaction 6.61 governs";
    EXPECT_FALSE(Melding(s, MLD_GEEN_KNIK, ART_6_3_3));
}

// A short IPE 300 (fork length below five times the height) has its compressed flange checked as
// a tee strut in place of lateral-torsional buckling; the entry carries the governing part's
// values. The tee: the flange with a sixth of the web between the flanges and the two root
// fillets.
TEST_F(RoadTest, CompressedTeeFlangeOfAShortBeamReportsTheGoverningPart) {
    using B = Ipe300;
    const double L = 1200, q = 400, fy = 235;
    const double dw = (B::h - 2 * B::tf) / 6, As = AWortel(B::r);
    const double AT = B::b * B::tf + B::tw * dw + 2 * As;
    const double eT = (B::b * B::tf * B::tf / 2 + B::tw * dw * (B::tf + dw / 2) + 2 * As * (B::tf + CW * B::r)) / AT;
    const double dz = B::tw / 2 + CW * B::r;
    const double IT = (B::tf * std::pow(B::b, 3) + dw * std::pow(B::tw, 3)) / 12 + 2 * (IWortel(B::r) + As * dz * dz);
    const double z = B::h - 2 * eT;
    const auto M = [&](double x) { return q * x * (L - x) / 2; };
    struct Deel {
        double lengte, M;  // the part's length and its largest moment
    };
    // Top-flange restraints at 0.8 m: the first part holds the largest moment (mid-span), the
    // second runs from 64 kNm down to the support.
    const Deel delen[2] = {{800, M(L / 2)}, {400, M(800)}};
    double NT[2], chiNpl[2], uc[2];
    for (int d = 0; d < 2; ++d) {
        NT[d] = delen[d].M / z;
        const double lambda = std::max(0.2, delen[d].lengte / std::sqrt(IT / AT) / (PI * std::sqrt(E / fy)));
        chiNpl[d] = Chi(lambda, 0.49) * AT * fy;  // curve c
        uc[d] = NT[d] / chiNpl[d];
    }
    ASSERT_GT(uc[0], 1.1 * uc[1]);

    stltest::Staaf st("IPE300", static_cast<float>(L), 1, 235.0f, {400.0f, 800.0f, 1000.0f});
    ASSERT_EQ(st.geladen, 1);
    stltest::Belasting last;
    last.Vz = [=](float x) { return static_cast<float>(q * (L / 2 - x)); };
    last.My = [=](float x) { return static_cast<float>(-M(x)); };
    last.qz = [=](float) { return static_cast<float>(-q); };
    Krachten(st, last);
    Kipsteunen(st, last, "0.8;0.4", "1.2");
    ASSERT_EQ(Toets(st), 0);
    const STR_STAAL& s = st.s;

    const STR_UNITY_CHECK* tee = nullptr;
    int n = 0;
    for (int i = 0; i < s.nuc; ++i)
        if (s.UC[i].eTypeMelding == UC_TYPE_TOETSING && s.UC[i].artikel == KIP_ART_T_RAND) {
            tee = &s.UC[i];
            ++n;
        }
    ASSERT_NE(tee, nullptr);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(tee->formule, 44449);
    EXPECT_EQ(tee->ntusres, 2);
    EXPECT_NEAR(tee->uc, uc[0], 0.005 * uc[0]);
    // Kept 1.0001 times (a later equal part does not take over; the listed value on the safe side).
    EXPECT_NEAR(tee->uc, 1.0001 * tee->subuc[0] / tee->subuc[1], 1e-6 * uc[0]);
    EXPECT_NEAR(tee->subuc[0], NT[0], 0.005 * NT[0]) << "the governing part's tee force";
    EXPECT_NEAR(tee->subuc[1], chiNpl[0], 0.005 * chiNpl[0]);
    EXPECT_LT(Uc(s, ART_6_3_2), 0.0f) << "no lateral-torsional buckling entry beside it";
    EXPECT_TRUE(KRSTL_MeldingExists(s.nuc, s.UC, 8) && KRSTL_MeldingExists(s.nuc, s.UC, 4));
    const STR_TUSRES_KIP_EN_KNIKKIP& t = s.RES.kip_knikkip[0];
    EXPECT_EQ(t.mtg_zijde, 0);
    EXPECT_EQ(t.mtg_deel[0], 1);
    EXPECT_NEAR(t.T_rand.Nsd_T_stuk_mtg, -NT[0], 0.005 * NT[0]);
    EXPECT_EQ(t.T_rand.kromme_T_rand, KROMME_C);
}

// IPE 600 (h 600, b 220, tw 12, tf 19, r 24; tables: Iz 3387 cm4, It 165.4 cm4), S355 (tf 19:
// fy 355), 2.8 m, a compressed T-flange on the top flange and lateral-torsional buckling of the
// bottom flange in one check: both entries stand in the list, the larger first, and the larger
// governs. The T-flange verdict goes by the fork length of each flange (NB.NB 4.2(3): l_g / h < 5);
// restraint texts give both flanges the one fork length, so the record is set as a caller of the
// library may: the top flange by its unrestrained length (mode 1, l_g the member's 2.8 m < 5 h),
// the bottom flange by restraints at 0.4 m on fork supports 4 m apart.
// Moments: -Mt at the start (top flange compressed), rising linearly to +Mb at 0.4 m (the bottom
// restraint) and constant +Mb on to the end (bottom flange compressed).
TEST_F(RoadTest, CompressedTeeFlangeBesideLateralTorsionalBucklingOfTheOtherFlange) {
    const double h = 600, b = 220, tw = 12, tf = 19, r = 24, fy = 355, L = 2800, a = 400, lgOnder = 4000;
    const double Iz = 3387e4, It = 165.4e4;
    // The top tee as a strut over the top flange's 2.8 m (curve c): the flange with a sixth of the
    // web between the flanges and the two root fillets; N_T = Mt / z, z = h - 2 e_T;
    // uc = N_T / (chi A_T fy), listed 1.0001 times.
    const double dw = (h - 2 * tf) / 6, As = AWortel(r);
    const double AT = b * tf + tw * dw + 2 * As;                                          // 5551 mm2
    const double eT = (b * tf * tf / 2 + tw * dw * (tf + dw / 2) + 2 * As * (tf + CW * r)) / AT;  // 21.6 mm
    const double dz = tw / 2 + CW * r;
    const double IT = (tf * std::pow(b, 3) + dw * std::pow(tw, 3)) / 12 + 2 * (IWortel(r) + As * dz * dz);
    const double z = h - 2 * eT;                                                          // 556.9 mm
    const double lambdaT = std::max(0.2, L / std::sqrt(IT / AT) / (PI * std::sqrt(E / fy)));  // 0.664
    const double chiNplT = Chi(lambdaT, 0.49) * AT * fy;                                   // 0.747 A_T fy
    // 6.3.2 of the bottom part from 0.4 to 2.8 m under the constant +Mb: beta 1, so Table NB.NB.1
    // row 0 (C1 1.75 - 1.05 + 0.3 = 1.0, C2 0), lk = (1.4 - 0.8) lst kept at lst = 2.4 m (the part
    // ends at a restraint); M_cr by NB.NB.2 (l_g drops out); rolled, h / b = 2.7: curve c (0.49);
    // Table 6.6 for a constant moment kc = 1, so f = 1; M_b,Rd = chi_LT,mod W_pl fy (gamma_M1 1).
    const double Wpl = WplI(h, b, tw, tf, r);                          // 3512 cm3
    const double Mcr = McrNB(h, Iz, It, lgOnder, L - a, 1.0, 0.0);     // 3872 kNm
    const double lambdaLT = std::sqrt(Wpl * fy / Mcr);                 // 0.567
    const double MbRd = ChiLTGewalst(lambdaLT, 0.49, 1.0) * Wpl * fy;  // 0.905 W_pl fy = 1128 kNm
    struct Geval {
        const char* wat;
        double Mt, Mb;  // Nmm
    };
    // Mb above lambda_LT,0^2 M_cr = 620 kNm, so 6.3.2.2(4) does not neglect the buckling.
    for (const Geval& g :
         {Geval{"the T-flange governs", 900e6, 700e6}, Geval{"lateral-torsional buckling governs", 300e6, 1000e6}}) {
        SCOPED_TRACE(g.wat);
        const double ucT = 1.0001 * (g.Mt / z) / chiNplT;  // 1.10 and 0.366
        const double ucKip = g.Mb / MbRd;                   // 0.620 and 0.886
        ASSERT_GT(std::fabs(ucT - ucKip), 0.2);
        ASSERT_GT(g.Mb, 0.16 * Mcr);

        stltest::Staaf st("IPE600", static_cast<float>(L), 3, 355.0f, {200.0f, static_cast<float>(a), 1600.0f});
        ASSERT_EQ(st.geladen, 1);
        EXPECT_NEAR(st.P().i[1], Iz, 0.005 * Iz);
        EXPECT_NEAR(st.P().i[4], It, 0.005 * It);
        STR_STAAL& s = st.s;
        s.MG[0].Gamma_M1 = 1.0f;
        s.BEL.buiging[0] = 1;
        stltest::Belasting last;
        last.My = [=](float x) { return static_cast<float>(x < a ? -g.Mt + (g.Mt + g.Mb) * x / a : g.Mb); };
        Krachten(st, last);
        Kipsteunen(st, last, "2.8", "0.4;2.4");
        STR_KRACHT_KIP_EN_KNIKKIP& k = s.KR.kip_knikkip[0];
        ASSERT_EQ(k.aantal_delen[1], 2);
        k.keuze_ongest_lengte[0] = 1;  // the top flange by its unrestrained length
        k.l1[0] = k.longest = static_cast<float>(L);
        k.gaffelLengte = static_cast<float>(lgOnder);
        ASSERT_EQ(EN3_P11_IsToetsingGedrukteTrandNodig(s.PG, &s.IG, &s.KR, &s.BEL, 0, 1, 0, 0), 1);
        ASSERT_EQ(EN3_P11_IsToetsingGedrukteTrandNodig(s.PG, &s.IG, &s.KR, &s.BEL, 1, 1, 0, 0), 0);

        EN3_P11_6_3_2_Toets(&s.SA, &s.BG, s.PG, s.PG4, s.MG, &s.IG, &s.KR, &s.BEL, &s.RES, &s.nuc, &s.UC);

        int iT = -1, iKip = -1;
        for (int i = 0; i < s.nuc; ++i) {
            if (s.UC[i].eTypeMelding != UC_TYPE_TOETSING) continue;
            if (s.UC[i].artikel == KIP_ART_T_RAND) iT = iT < 0 ? i : 999;
            if (s.UC[i].artikel == ART_6_3_2) iKip = iKip < 0 ? i : 999;
        }
        ASSERT_GE(iT, 0) << "the T-flange entry";
        ASSERT_GE(iKip, 0) << "the lateral-torsional buckling entry";
        ASSERT_LT(iT, 999) << "one T-flange entry";
        ASSERT_LT(iKip, 999) << "one lateral-torsional buckling entry";
        const STR_UNITY_CHECK& eTee = s.UC[iT];
        const STR_UNITY_CHECK& eKip = s.UC[iKip];
        EXPECT_EQ(eTee.formule, 44449);
        EXPECT_NEAR(eTee.uc, ucT, 0.005 * ucT);
        EXPECT_NEAR(eTee.subuc[0], g.Mt / z, 0.005 * g.Mt / z) << "the tee force";
        EXPECT_NEAR(eTee.subuc[1], chiNplT, 0.005 * chiNplT);
        EXPECT_TRUE(KRSTL_MeldingExists(s.nuc, s.UC, 8) && KRSTL_MeldingExists(s.nuc, s.UC, 4));
        EXPECT_EQ(eKip.formule, KIP_FRM_6_54);
        EXPECT_NEAR(eKip.uc, ucKip, 0.005 * ucKip);
        EXPECT_EQ(iT < iKip, ucT > ucKip) << "the larger first";
        EXPECT_NEAR(Maatgevend(s), std::max(ucT, ucKip), 0.005 * std::max(ucT, ucKip)) << "the larger governs";
        const STR_TUSRES_KIP_EN_KNIKKIP& t = s.RES.kip_knikkip[0];
        EXPECT_EQ(t.mtg_zijde, 1);
        EXPECT_EQ(t.mtg_deel[1], 2) << "the bottom part under the constant moment";
        EXPECT_NEAR(t.Mcr, Mcr, 0.005 * Mcr);
        EXPECT_NEAR(t.lambda_LT_rel, lambdaLT, 0.005 * lambdaLT);
        EXPECT_NEAR(t.MbRd, MbRd, 0.005 * MbRd);
        EXPECT_NEAR(t.T_rand.Nsd_T_stuk_mtg, -g.Mt / z, 0.005 * g.Mt / z);
    }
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


// ---- class 4 in bending: the effective section of EN 1993-1-5 4.4 ----------------------------------
// W_eff by hand with ClassificationTest.TheEffectiveSectionModulusOfBendingByHand (S355, fy 355,
// gamma_M0 = gamma_M1 = 1.0): I=1200/280/8/20 (web) W_eff,y 7.67052e6; I=400/400/12/10 (flanges)
// W_eff,y 1.36796e6, W_eff,z 3.41400e5; I=1200/400/8/12 (both) W_eff,y 5.66810e6; K400/200/10
// W_eff,z 7.53568e5 (walls at b - 3t), about y fully effective.

// A welded I of the tests below; its fabrication by its name.
void Gelast(stltest::Staaf& st) { st.s.PG[0].gewalst = st.s.PG4[0].gewalst = 2; }

// 6.2.5 (6.15): M_c,Rd = W_eff,min fy / gamma_M0 of the class-4 section about each axis, both
// flanges held (no lateral-torsional buckling), constant moments over 3 m. The box bent about both
// axes is class 4 by its 400 wall (c/t 36 > 42 eps): about z on W_eff,z; about y its compressed
// parts are fully effective, W_eff,y = W_el,y at f_y by (6.15) (the stress of 5.5.2(9) up to which the
// section stays class 3, 235 (42 / 36)^2 = 319.9, belongs to the axis whose parts are class 4).
TEST_F(RoadTest, ClassFourSectionsInBendingTakeTheirEffectiveModuli) {
    struct Geval {
        const char* profiel;
        double My, Mz;      // kNm
        double McRd[2];     // kNm, 0: no moment about the axis
    };
    const Geval gevallen[] = {
        {"I=1200/280/8/20/0", -1000, 0, {7.67052e6 * 355 / 1e6, 0}},  // web class 4: 2723.0
        {"I=400/400/12/10/0", -300, 0, {1.36796e6 * 355 / 1e6, 0}},   // flange class 4: 485.6
        {"I=400/400/12/10/0", 0, 60, {0, 3.41400e5 * 355 / 1e6}},     // flange tips about z: 121.2
        {"I=1200/400/8/12/0", -1000, 0, {5.66810e6 * 355 / 1e6, 0}},  // both: 2012.2
        {"K400/200/10", -100, 100, {1.195714e6 * 355 / 1e6, 7.53568e5 * 355 / 1e6}},  // 424.5, 267.5
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.profiel) + " " + std::to_string(g.My) + " " + std::to_string(g.Mz));
        stltest::Staaf st(g.profiel, 3000.0f, 3, 355.0f);
        ASSERT_EQ(st.geladen, 1);
        if (g.profiel[0] == 'I') Gelast(st);
        stltest::Belasting last;
        last.My = [=](float) { return static_cast<float>(g.My * 1e6); };
        last.Mz = [=](float) { return static_cast<float>(g.Mz * 1e6); };
        Krachten(st, last);
        Kipsteunen(st, last, "0", "0");
        ASSERT_EQ(Toets(st), 0);
        EXPECT_EQ(st.s.IG.DG[0].ePG_Klasse, 4);
        const double M[2] = {std::fabs(g.My), std::fabs(g.Mz)};
        for (int a = 0; a < 2; ++a) {
            if (g.McRd[a] <= 0) continue;
            const double uc = M[a] / g.McRd[a];
            EXPECT_NEAR(Uc(st.s, ART_6_2_5, a == 0 ? 44415 : 44416), uc, 0.004 * uc) << "axis " << a;
        }
    }
}

// 6.3.2.1(3): M_b,Rd = chi_LT W_eff,y fy / gamma_M1 with lambda_LT = sqrt(W_eff,y fy / M_cr) (6.56).
// Welded, S355, q on the top flange, fork supports. I_z = (2 tf b^3 + hw tw^3) / 12; I_t = 2/3 b
// tf^3 - 0.42 tf^4 + hw tw^3 / 3 + 2 alpha D^4 (alpha = 0.145 tw / tf, D = (tf^2 + tw^2 / 4) / tf);
// Table NB.NB.1 row 1 (C1 1.13, C2 -0.45 h / (h - tf)); Table 6.6 kc 0.94.
// - I=400/400/12/10 (flanges), 6 m, q 60 kN/m, M_Ed 270 kNm: I_z 1.06721e8, I_t 4.9325e5, M_cr 987.45
//   kNm, lambda_LT 0.7013 (W_el: 0.8035), h / b 1: curve c, chi_LT 0.8250, f 0.9706, chi_LT,mod
//   0.8500, M_b,Rd 412.76 kNm (W_el fy: 500.46), uc 0.654; 6.2.5 270 / 485.63 = 0.556.
// - I=1200/280/8/20 (web), 5 m, q 300 kN/m, M_Ed 937.5 kNm: I_z 7.3223e7, I_t 1.6458e6, M_cr 2755.2
//   kNm, lambda_LT 0.9941 (W_el: 1.0299), h / b 4.3: curve d, chi_LT 0.5633, f 0.9723, chi_LT,mod
//   0.5794, M_b,Rd 1577.7 kNm (W_el fy: 1629.9), uc 0.594; 6.2.5 937.5 / 2723.0 = 0.344. Its web
//   (h / tw 150 > 75) and its short fork length (L / h < 5) take the compressed T-flange of the
//   Dutch annex in place of 6.3.2, so this one runs under the recommended values.
TEST_F(RoadTest, AClassFourBeamBucklesLaterallyOnItsEffectiveModulus) {
    struct Geval {
        const char* profiel;
        double h, b, tw, tf, L, q, Weff, alpha;
        int32_t kromme;
        int16_t variant;
    };
    const Geval gevallen[] = {
        {"I=400/400/12/10/0", 400, 400, 12, 10, 6000, 60, 1.36796e6, 0.49, KROMME_C, 2},
        {"I=1200/280/8/20/0", 1200, 280, 8, 20, 5000, 300, 7.67052e6, 0.76, KROMME_D, 4},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.profiel);
        KRLIB_SetNormStaal(g.variant);
        const double fy = 355, hw = g.h - 2 * g.tf;
        const double Iz = (2 * g.tf * g.b * g.b * g.b + hw * g.tw * g.tw * g.tw) / 12;
        const double D = (g.tf * g.tf + g.tw * g.tw / 4) / g.tf;
        const double It = 2.0 / 3 * g.b * std::pow(g.tf, 3) - 0.42 * std::pow(g.tf, 4) + hw * std::pow(g.tw, 3) / 3 +
                          2 * 0.145 * g.tw / g.tf * std::pow(D, 4);
        const double MEd = g.q * g.L * g.L / 8;
        const double Mcr = McrNB(g.h, Iz, It, g.L, g.L, 1.13, -0.45 * g.h / (g.h - g.tf));
        const double lambdaLT = std::sqrt(g.Weff * fy / Mcr);
        const double chiLT = ChiLTGewalst(lambdaLT, g.alpha, 0.94);
        const double MbRd = chiLT * g.Weff * fy;

        stltest::Staaf st(g.profiel, static_cast<float>(g.L), 3, 355.0f);
        ASSERT_EQ(st.geladen, 1);
        Gelast(st);
        EXPECT_NEAR(st.P().i[1], Iz, 1e-4 * Iz);
        EXPECT_NEAR(st.P().i[4], It, 0.002 * It);
        const double q = g.q, L = g.L;
        stltest::Belasting last;
        last.Vz = [=](float x) { return static_cast<float>(q * (L / 2 - x)); };
        last.My = [=](float x) { return static_cast<float>(-q * x * (L - x) / 2); };
        last.qz = [=](float) { return static_cast<float>(-q); };
        Krachten(st, last);
        const std::string l = std::to_string(static_cast<int>(g.L / 1000));
        Kipsteunen(st, last, l.c_str(), l.c_str());
        ASSERT_EQ(Toets(st), 0);
        const STR_STAAL& s = st.s;

        EXPECT_EQ(s.IG.DG[0].ePG_Klasse, 4);
        EXPECT_NEAR(Uc(s, ART_6_2_5), MEd / (g.Weff * fy), 0.004 * MEd / (g.Weff * fy));
        const STR_TUSRES_KIP_EN_KNIKKIP& t = s.RES.kip_knikkip[0];
        EXPECT_EQ(t.kromme_kip, g.kromme);
        EXPECT_NEAR(t.Mcr, Mcr, 0.005 * Mcr);
        EXPECT_NEAR(t.lambda_LT_rel, lambdaLT, 0.005 * lambdaLT);
        EXPECT_NEAR(s.KR.kip_knikkip[0].chi_LT, chiLT, 0.005 * chiLT);
        EXPECT_NEAR(t.MbRd, MbRd, 0.005 * MbRd);
        EXPECT_NEAR(Uc(s, ART_6_3_2), MEd / MbRd, 0.005 * MEd / MbRd);
    }
}

// 6.3.3 of a class-4 beam-column: N_Rk = fy A_eff, M_y,Rk = fy W_eff,y, M_z,Rk = fy W_eff,z of
// Table 6.7 (dM = e_N N = 0). I=1200/400/8/12 welded, S355, 4 m, braced, N 1000 kN, My 800 kNm at
// the start to 0 at the end, Mz 50 kNm throughout, both flanges held over the whole length (not
// susceptible to torsional deformations: Table B.1). A_eff: web c/t 147, lambda_p 3.1809, rho
// 0.2926; flange outstands c/t 16.33, lambda_p 1.0780, rho 0.7659: A_eff = 19008 - 0.7074 x 1176 x 8
// - 4 x 0.2341 x 196 x 12 = 10150.6 mm2. N_Rk 3603.5 kN, M_y,Rk 2012.2 kNm, M_z,Rk 176.61 kNm.
// lambda_y = sqrt(3603.5 / 579244) = 0.079, at least 0.2 (chi_y 1); lambda_z = sqrt(3603.5 /
// 16587.4) = 0.4661, curve c: chi_z 0.8618. Cmy 0.6 (psi 0), Cmz 1.0; class 4: kyy = Cmy (1 + 0.6
// lambda_y n_y) = 0.6200 (n_y 0.2775), kzz = Cmz (1 + 0.6 lambda_z n_z) = 1.0901 (n_z 0.3220) = kyz,
// kzy = 0.8 kyy = 0.4960. (6.61) 0.2775 + 0.2465 + 0.3086 = 0.8326; (6.62) 0.3220 + 0.1972 + 0.3086
// = 0.8278. On the gross section at the plate-buckling stress M_y,Rk and M_z,Rk fell far lower.
TEST_F(RoadTest, AClassFourBeamColumnOnItsEffectiveSection) {
    const double L = 4000, NEd = 1000e3, MyEd = 800e6, MzEd = 50e6, fy = 355, Aeff = 10150.6, Weffy = 5.66810e6,
                 Weffz = 4.97499e5;
    stltest::Staaf st("I=1200/400/8/12/0", static_cast<float>(L), 3, 355.0f);
    ASSERT_EQ(st.geladen, 1);
    Gelast(st);
    st.s.IG.klassifikatie[0] = st.s.IG.klassifikatie[1] = GESCHOORD;
    stltest::Belasting last;
    last.N = [=](float) { return static_cast<float>(-NEd); };
    last.Vz = [=](float) { return static_cast<float>(MyEd / L); };
    last.My = [=](float x) { return static_cast<float>(-MyEd * (1 - x / L)); };
    last.Mz = [=](float) { return static_cast<float>(MzEd); };
    Krachten(st, last);
    Kipsteunen(st, last, "0", "0");
    ASSERT_EQ(Toets(st), 0);
    const STR_STAAL& s = st.s;
    EXPECT_EQ(s.IG.DG[0].ePG_Klasse, 4);

    float NRk = 0, MyRk = 0, MzRk = 0, dMy = 1, dMz = 1;
    EN3_P11_6_3_3_Tabel_6_7(st.s.PG, st.s.PG4, &st.s.IG, static_cast<float>(NEd), &NRk, &MyRk, &MzRk, &dMy, &dMz);
    EXPECT_NEAR(NRk, fy * Aeff, 2e-4 * fy * Aeff);
    EXPECT_NEAR(MyRk, fy * Weffy, 2e-4 * fy * Weffy);
    EXPECT_NEAR(MzRk, fy * Weffz, 2e-4 * fy * Weffz);
    EXPECT_FLOAT_EQ(dMy, 0.0f);
    EXPECT_FLOAT_EQ(dMz, 0.0f);
    EXPECT_NEAR(s.RES.Cm[0], 0.6, 1e-6);
    EXPECT_NEAR(s.RES.Cm[1], 1.0, 1e-6);
    ExpectInteractie(s, {0.62, 1.0901, 0.4960, 1.0901}, 0.8326, 0.8278);
    EXPECT_NEAR(Interactie(s, FRM_6_61)->subuc[1], 0.2465, 0.003);
    EXPECT_NEAR(Interactie(s, FRM_6_62)->subuc[2], 0.3086, 0.003);
}

}  // namespace
