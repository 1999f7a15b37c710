// Member rules on a section work record: the message list, section queries, reinforcement design,
// resisting moment, crack width and curvatures, against hand computations of a beam 300 x 500 in
// C30/37 with B500B (fcd = 20, fyd = 434.78, Ecm = 32837, fctm = 2.8965 N/mm2).
//
// Sign: a positive moment puts face 0 (the upper face) in tension, so the sagging moment of a
// beam with bottom bars is negative here.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "bet_snede.h"
#include "krbet_test.h"
#include "test_balk.h"

namespace {

using krbet_test::Balk;
using krbet_test::DrieStaven20;

class Buiging : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        KRLIB_SetNormBeton(2);
    }
};

TEST_F(Buiging, MeldingenLijst) {
    KRBET_MELDINGEN lijst{};
    EXPECT_EQ(KRBET_AddMeldingA(&lijst, {1, 143}, 6, -1, 0, 650.0, 400.0, 600.0, 0, KRBET_GEEN_WAARDE, ""), 1);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(KRBET_AddMeldingC(&lijst, {1, 132}, 1, -1, "Bij r8-150", 150, 120, 0), 1);
    EXPECT_EQ(KRBET_AddMeldingC(&lijst, {2, 26}, 5, -1, "", 0, 0, 0), 1);
    int32_t a = -1, b = -1, c = -1;
    EXPECT_EQ(KRBET_GetAantalMeldingen(&lijst, &a, &b, &c), 1);
    EXPECT_EQ(a, 20);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 1);
    char tekst[300];
    ASSERT_EQ(KRBET_FormatMelding(&lijst.Melding.get()[0], tekst, sizeof tekst), 1);
    EXPECT_STREQ(tekst, "De vloeigrens 650 N/mm\xB2 ligt buiten de grenzen 400 tot 600 N/mm\xB2.");  // CP1252 inside
    ASSERT_EQ(KRBET_FormatMelding(&lijst.Melding.get()[1], tekst, sizeof tekst), 1);
    EXPECT_EQ(std::string(tekst).rfind("Bij r8-150: ", 0), 0u) << tekst;
    // The answers that stop a calculation are errors; the bar-text message keeps its placeholder.
    EXPECT_EQ(KRBET_GetMeldingPrio({4, 1006}), 6);
    EXPECT_EQ(KRBET_GetMeldingPrio({4, 1007}), 1);
    ASSERT_EQ(KRBET_GetMeldingTekst({1, 4}, tekst, sizeof tekst), 1);
    EXPECT_NE(std::strstr(tekst, "$LOC"), nullptr);
    // A message of that text takes its caller's text in the placeholder's place.
    ASSERT_EQ(KRBET_AddMeldingC(&lijst, {1, 4}, 10, -1, "3x2O", 0, 0, 0), 1);
    ASSERT_EQ(KRBET_FormatMelding(&lijst.Melding.get()[lijst.nAantal - 1], tekst, sizeof tekst), 1);
    EXPECT_STREQ(tekst, "De wapening \"3x2O\" is niet te lezen.");
    EXPECT_EQ(KRBET_GetMeldingTekst({1, 99999}, tekst, sizeof tekst), 0);
    KRBET_FreeMeldingen(&lijst);
    EXPECT_EQ(lijst.nAantal, 0);
    EXPECT_EQ(KRBET_GetAantalMeldingen(&lijst, &a, &b, &c), 0);
}

TEST_F(Buiging, DoorsnedeVragen) {
    Balk balk(300, 500, 30, 0.0, DrieStaven20(), -40, -460);
    ASSERT_TRUE(balk.ok());
    EXPECT_NEAR(KRBET_Bepaal_Breedte(balk.drsn(), -250, 0), 300.0, 1e-9);
    EXPECT_NEAR(KRBET_Bepaal_Breedte(balk.drsn(), 10, 0), 0.0, 1e-9);
    double d = 0;
    ASSERT_EQ(KRBET_Bepaal_Nuttige_Hoogte(balk.drsn(), 0, -1.0, &d), 1);
    EXPECT_NEAR(d, 460.0, 1e-9);  // bottom bars, compressed top edge
    ASSERT_EQ(KRBET_Bepaal_Nuttige_Hoogte(balk.drsn(), 0, 1.0, &d), 1);
    EXPECT_NEAR(d, 460.0, 1e-9);  // no top bars: the top layer level -40 from the bottom edge -500
    // The bottom bars lie within hc,ef = 100 of the bottom edge: 3 x 314.16.
    EXPECT_NEAR(KRBET_Bepaal_Aanwezige_Trekwapening(balk.drsn(), BUIGING_NEG, 100.0), 942.48, 0.01);
    EXPECT_NEAR(KRBET_Bepaal_Aanwezige_Trekwapening(balk.drsn(), BUIGING_POS, 100.0), 0.0, 1e-9);
    EXPECT_EQ(KRBET_GetLaagNrFromZijdeAndLaagTeller(1, 2), 3);
    EXPECT_EQ(KRBET_GetLaagNrFromZijdeAndLaagTeller(0, 1), 0);
    EXPECT_EQ(KRBET_GetLaagNrFromZijdeAndLaagTeller(2, 1), -1);
}

// Required areas of the beam for M in Nmm (bars at d = 460 and a2 = 40).
// Parabola-rectangle block: alpha = 1 - (2/3.5)/3 = 0.80952, k2 = 0.41597.
// 150 kNm: 0.41597 * 0.80952 * 6000 x2 - 0.80952 * 6000 * 460 x + 150e6 = 0 -> x = 71.80,
//   As = 0.80952 * 300 * 20 * 71.80 / 434.78 = 802.1 mm2 (As,min = 0.26 * 2.8965/500 * 300 * 460 = 207.9).
// 10 kNm: the area for strength (below 50 mm2) is below As,min = 207.9 -> 1016.
// The ductility limit of 5.6.3(2), x/d = 0.45 (C30/37): x_lim = 207.0, C = 0.80952 * 6000 * 207
// = 1005.43 kN, M_lim = 1005.43e3 (460 - 0.41597 * 207) = 375.93 kNm, A_lim = 2312.5; the moment
// beyond it on the couple of both layers (420): the tension bars at fyd, the compression bars at
// their stress in the limit plane (3.5 x 167/207 = 2.82 per mille: fyd) less the fcd of the
// concrete they displace (414.78);
// 600 kNm: As = 2312.5 + 224.07e6 / (434.78 * 420) = 3539.6, A2 = 224.07e6 / (414.78 * 420) = 1286.3
//   -> 1007;
// 800 kNm: As = 4634.9, A2 = 2434.3, each below 0.04 Ac = 6000 (9.2.1.1(3) bounds the tension and
//   the compression bars each; their sum 7069 is no limit of a beam) -> 1007;
// 1100 kNm: As = 2312.5 + 724.07e6 / (434.78 * 420) = 6277.7 above 6000 -> 1006.
// Either side of M_lim: 360 kNm: x = 195.80 (the quadratic above), x/d = 0.426, the bars yield
//   (3.5 x 264.2/195.8 = 4.72 per mille): As = 0.80952 * 6000 * 195.80 / 434.78 = 2187.4, no A2;
// 400 kNm: As = 2312.5 + 24.07e6 / (434.78 * 420) = 2444.3, A2 = 24.07e6 / (414.78 * 420) = 138.2
//   -> 1007 (the balanced limit, x/d = 0.617, would still give single bars: 2627);
// 480 kNm: As = 2312.5 + 104.07e6 / (434.78 * 420) = 2882.4, A2 = 104.07e6 / (414.78 * 420) = 597.4.
struct WapeningRij {
    double M, A_onder, A_boven;
    int32_t code;
};

TEST_F(Buiging, BerekenWapening) {
    Balk balk(300, 500, 30, 0.0, {}, -40, -460);
    ASSERT_TRUE(balk.ok());
    const WapeningRij rijen[] = {
        {-150e6, 802.07, 0.0, KRBET_ANTW_OK},
        {-10e6, 207.85, 0.0, KRBET_ANTW_MINIMUMWAPENING}, {-600e6, 3539.6, 1286.3, KRBET_ANTW_DRUKWAPENING},
        {-800e6, 4634.9, 2434.3, KRBET_ANTW_DRUKWAPENING}, {-1100e6, 0.0, 0.0, KRBET_ANTW_NIET_BEREKENBAAR},
        {150e6, 0.0, 802.07, KRBET_ANTW_OK},
        {-360e6, 2187.4, 0.0, KRBET_ANTW_OK},             {-400e6, 2444.3, 138.2, KRBET_ANTW_DRUKWAPENING},
        {-480e6, 2882.4, 597.4, KRBET_ANTW_DRUKWAPENING},
    };
    for (const WapeningRij& r : rijen) {
        double A0 = -1, A1 = -1, x = 0, z = 0;
        int32_t code = -1;
        ASSERT_EQ(KRBET_Bereken_Wapening(balk.drsn(), 0.0, r.M, 0, 0, r.M, r.M, 0, balk.staal(), 1, 0, 999999.0,
                                         999999.0, 999999.0, 0.0, &A0, &A1, 0, 0, 0, 0.0, &x, &z, &code),
                  1)
            << r.M;
        EXPECT_EQ(code, r.code) << r.M;
        EXPECT_NEAR(A1, r.A_onder, std::max(0.003 * r.A_onder, 0.5)) << r.M;
        EXPECT_NEAR(A0, r.A_boven, std::max(0.003 * r.A_boven, 0.5)) << r.M;
    }
    // Pure tension 500 kN: both layers at the same distance from the centroid, 250e3/434.78 each.
    double A0 = 0, A1 = 0;
    int32_t code = -1;
    ASSERT_EQ(KRBET_Bereken_Wapening(balk.drsn(), 500e3, 0.0, 0, 0, 0, 0, 0, balk.staal(), 1, 0, 0, 0, 0, 0, &A0, &A1,
                                     0, 0, 0, 0.0, nullptr, nullptr, &code),
              1);
    EXPECT_NEAR(A0, 575.0, 0.1);
    EXPECT_NEAR(A1, 575.0, 0.1);
}

// The area of tension bars alone that carries M on a rectangle b x d (C30/37, B500B, fck <= 50),
// in closed form: the top strain e_c (3.5 per mille, or less where the bars reach eps_ud = 45,
// pivot A) gives the block C = fcd b x I0/e_c and its centroid x - x I1/(e_c I0) below the top,
// with I0 = int sigma/fcd de and I1 = int sigma e/fcd de over 0..e_c of the parabola-rectangle;
// M = C z rises with x, so x follows by halving; A = C/fyd, not below 9.1N: max(0.26 fctm/fyk,
// 0.0013) b d = 0.0015062 b d.
double HandWapening(double b, double d, double M) {
    const double fcd = 20.0, fyd = 500.0 / 1.15, ec2 = 2e-3;
    auto blok = [&](double x, double& C, double& z) {
        double ec = 3.5e-3;
        if (ec * (d - x) / x > 0.045) ec = 0.045 * x / (d - x);
        const double t = std::min(ec / ec2, 1.0);
        double I0 = ec2 * (t * t - t * t * t / 3.0), I1 = ec2 * ec2 * (2.0 * t * t * t / 3.0 - t * t * t * t / 4.0);
        if (ec > ec2) I0 += ec - ec2, I1 += (ec * ec - ec2 * ec2) / 2.0;
        C = fcd * b * x / ec * I0;
        z = d - (x - x * I1 / (ec * I0));
    };
    double lo = 1e-9 * d, hi = 0.6 * d, C = 0, z = 0;
    for (int i = 0; i < 200; ++i) {
        const double x = (lo + hi) / 2;
        blok(x, C, z);
        (C * z < M ? lo : hi) = x;
    }
    blok((lo + hi) / 2, C, z);
    return std::max(C / fyd, 0.26 * 0.3 * std::pow(30.0, 2.0 / 3.0) / 500.0 * b * d);
}

// The design over covers 20 to 40 mm and heights 200 to 600 mm, beams 300 wide (stirrups 8, bars
// 20: d = h - c - 18, the compression layer at c + 18) and slabs (bars 12: d = h - c - 6), at
// M = mu b d^2 fcd for mu 0.005 (9.1N governs), 0.1 and 0.25 (the bars still yield: x/d = 0.37):
// every area is the hand area, none is 0.
TEST_F(Buiging, OntwerpOverDekkingenEnHoogten) {
    for (const bool plaat : {false, true})
        for (double h = 200; h <= 600; h += 10)
            for (double c = 20; c <= 40; c += 1) {
                const double b = plaat ? 1000 : 300, a = plaat ? c + 6 : c + 18, d = h - a;
                Balk balk(b, h, 30, 0.0, {}, -a, -d);
                ASSERT_TRUE(balk.ok());
                for (const double mu : {0.005, 0.1, 0.25}) {
                    const double M = mu * b * d * d * 20.0, hand = HandWapening(b, d, M);
                    double A0 = -1, A1 = -1, x = 0, z = 0;
                    int32_t code = -1;
                    ASSERT_EQ(KRBET_Bereken_Wapening(balk.drsn(), 0.0, -M, 0, 0, -M, -M, 0, balk.staal(), 1, 0,
                                                     999999.0, 999999.0, 999999.0, 0.0, &A0, &A1, 0, 0, 0, 0.0, &x,
                                                     &z, &code),
                              1);
                    EXPECT_NEAR(A1, hand, 0.002 * hand) << "h " << h << " c " << c << " plaat " << plaat << " mu " << mu;
                    EXPECT_EQ(A0, 0.0) << "h " << h << " c " << c;
                    EXPECT_EQ(code, mu < 0.01 ? KRBET_ANTW_MINIMUMWAPENING : KRBET_ANTW_OK) << "h " << h << " c " << c;
                }
            }
}

// MRd of 3 bars of 20 (942.48 mm2) at d = 460: x = 942.48 * 434.78 / (0.80952 * 300 * 20) = 84.37,
// eps_s = 3.5e-3 (460 - 84.37)/84.37 = 0.0156 (yields), MRd = 409.77e3 (460 - 0.41597 * 84.37)
// = 174.12 kNm. The other direction has no tension bars: code 1012.
TEST_F(Buiging, OpneembaarMoment) {
    Balk balk(300, 500, 30, 0.0, DrieStaven20(), -40, -460);
    ASSERT_TRUE(balk.ok());
    double MRd = 0;
    int32_t code = -1;
    ASSERT_EQ(KRBET_Bepaal_Opneembaar_Moment(balk.drsn(), 0.0, -150e6, 1, 0, 0.0, 99999.0, 0.0, 0.0, 0, &MRd, 0, 1, 0,
                                             0, 0.0, 0, 0, &code),
              1);
    EXPECT_NEAR(MRd / 1e6, -174.12, 0.4);
    EXPECT_EQ(code, KRBET_ANTW_OK);
    ASSERT_EQ(KRBET_Bepaal_Opneembaar_Moment(balk.drsn(), 0.0, 150e6, 1, 0, 0.0, 99999.0, 0.0, 0.0, 0, &MRd, 0, 1, 0, 0,
                                             0.0, 0, 0, &code),
              1);
    EXPECT_EQ(code, KRBET_ANTW_GEEN_TREKWAPENING);
}

// The ultimate state of that beam under -150 kNm: x = 84.37 with the bars at fyd, no bars on the
// other face. Its largest centric compression (6.1(5), pivot C): the uniform strain eps_c2 = 2 per
// mille, the bars at 200000 x 0.002 = 400 less the fcd of the concrete they displace:
// NRd = 20 x 150000 + 942.48 x (400 - 20) = 3358.1 kN; beyond it no strain plane carries the force.
TEST_F(Buiging, BezwijkvlakEnNormaalkracht) {
    Balk balk(300, 500, 30, 0.0, DrieStaven20(), -40, -460);
    ASSERT_TRUE(balk.ok());
    double MRd = 0, x = 0, trek = 0, druk = -1;
    ASSERT_EQ(KRBET_Bepaal_Bezwijkvlak(balk.drsn(), 0.0, -150e6, &MRd, &x, &trek, &druk), 1);
    EXPECT_NEAR(MRd / 1e6, -174.12, 0.4);
    EXPECT_NEAR(x, 84.37, 0.3);
    EXPECT_NEAR(trek, 434.78, 0.01);
    EXPECT_EQ(druk, 0.0);
    EXPECT_NEAR(KRBET_Bepaal_Opneembare_Normaalkracht(balk.drsn()) / 1e3, 3358.1, 1.0);
    EXPECT_EQ(KRBET_Bepaal_Bezwijkvlak(balk.drsn(), -3400e3, -1e6, &MRd, &x, &trek, &druk), 0);
    EXPECT_EQ(x, 0.0);
}

// The minimum reinforcement: of the beam's tension face 9.1N 0.26 x 2.8965/500 x 300 x 460 =
// 207.85 and 7.1 0.4 x 0.86 x 2.8965 x 300 x 250/500 = 149.46 (k = 1 - 0.35 (500 - 300)/500);
// of the same section as a column under NEd -1500 kN 9.12N max(0.10 x 1.5e6/434.78 = 345.0,
// 0.002 x 150000 = 300) = 345.0 for the section, which the design lays half on each face (the
// concrete alone carries NEd e0 = 1500 x 0.02 = 30 kNm).
TEST_F(Buiging, Minimumwapening) {
    Balk balk(300, 500, 30, 0.0, {}, -40, -460);
    ASSERT_TRUE(balk.ok());
    double A91 = 0, A71 = 0, Akolom = -1;
    ASSERT_EQ(KRBET_Bepaal_Minimumwapening(balk.drsn(), 0.0, -20e6, balk.staal(), 1, &A91, &A71, &Akolom), 1);
    EXPECT_NEAR(A91, 207.85, 0.1);
    EXPECT_NEAR(A71, 149.46, 0.1);
    EXPECT_EQ(Akolom, 0.0);
    balk.drsn()->eElementType = ELEMENT_KOLOM;
    ASSERT_EQ(KRBET_Bepaal_Minimumwapening(balk.drsn(), -1500e3, -30e6, balk.staal(), 0, &A91, &A71, &Akolom), 1);
    EXPECT_NEAR(Akolom, 345.0, 0.1);
    EXPECT_EQ(A91, 0.0);
    double A0 = 0, A1 = 0, x = 0, z = 0;
    int32_t code = -1;
    ASSERT_EQ(KRBET_Bereken_Wapening(balk.drsn(), -1500e3, -30e6, 0, 0, -30e6, -30e6, 0, balk.staal(), 1, 0, 999999.0,
                                     999999.0, 999999.0, 0.0, &A0, &A1, 0, 0, 0, 0.0, &x, &z, &code),
              1);
    EXPECT_NEAR(A0, 172.5, 0.1);
    EXPECT_NEAR(A1, 172.5, 0.1);
    EXPECT_EQ(code, KRBET_ANTW_MINIMUMWAPENING);
}

// Crack width of 3 bars of 20 under 100 kNm, c = 30, n = Es/Ecm = 6.0908 (no creep):
// cracked x from 150 x2 = n As (460 - x): x = 114.92, z = 460 - x/3 = 421.69,
// sigma_s = 100e6 / (942.48 * 421.69) = 251.6; hc,ef = min(2.5 * 40, (500 - 114.92)/3, 250) = 100,
// rho = 942.48 / 30000 = 0.031416; (7.9) kt 0.4: (251.6 - 0.4 * 2.8965/0.031416 (1 + 6.0908 * 0.031416))
// / 2e5 = 1.0384e-3; (7.11) sr,max = 3.4 * 30 + 0.8 * 0.5 * 0.425 * 20 / 0.031416 = 210.23;
// (7.8) wk = 0.2183 mm. XC3 with the Dutch annex, kx 1: wmax 0.3; wk reaches 0.3 at sigma_s =
// 0.3 * 2e5 / 210.23 + 43.94 = 329.34, that is at M = 329.34 * 942.48 * 421.69 = 130.89 kNm.
TEST_F(Buiging, Scheurwijdte) {
    Balk balk(300, 500, 30, 0.0, DrieStaven20(), -40, -460);
    ASSERT_TRUE(balk.ok());
    const double dekking[2] = {30.0, 0.0}, waarde[2] = {0.0, 0.0};
    double wk = 0, wmax = 0, ss = 0, sr = 0, de = 0, Mw = 0, rho = 0;
    int32_t code = -1;
    ASSERT_EQ(KRBET_Scheur_Volledig(balk.drsn(), MIL_XC3, dekking, waarde, 1, 0.0, -100e6, 1, &wk, &wmax, &ss, &sr, &de,
                                    &Mw, &rho, &code, 0),
              1);
    EXPECT_NEAR(ss, 251.61, 0.3);
    EXPECT_NEAR(rho, 0.031416, 1e-5);
    EXPECT_NEAR(sr, 210.23, 0.1);
    EXPECT_NEAR(wk, 0.2183, 0.0005);
    EXPECT_NEAR(wmax, 0.3, 1e-12);
    EXPECT_NEAR(Mw / 1e6, -130.89, 0.2);
    EXPECT_EQ(code, KRBET_ANTW_OK);
    // Single cracks (the crack formation stage): sigma_s no more than at cracking, fctm/rho (1 +
    // alpha_e rho) = 92.20 x 1.19135 = 109.84; (7.9) then gives 0.6 x 109.84/2e5 = 3.295e-4 both
    // ways, wk = 210.23 x 3.295e-4 = 0.06928 mm.
    ASSERT_EQ(KRBET_Scheur_Onvolledig(balk.drsn(), MIL_XC3, dekking, waarde, 1, 0.0, -100e6, 1, 0, 999999.0, 999999.0,
                                      999999.0, 1, &wk, &wmax, &ss, &sr, &Mw, &code),
              1);
    EXPECT_NEAR(ss, 109.84, 0.05);
    EXPECT_NEAR(sr, 210.23, 0.1);
    EXPECT_NEAR(wk, 0.06928, 0.0002);
    EXPECT_EQ(code, KRBET_ANTW_OK);
    // Beyond the limit moment: the check by the limit moment answers 1008.
    int32_t over = -1;
    ASSERT_EQ(KRBET_Bepaal_Scheurwijdte(balk.drsn(), MIL_XC3, dekking, waarde, 1, 0.0, -140e6, &wk, &wmax, &Mw, &over,
                                        &code),
              1);
    EXPECT_EQ(over, 1);
    EXPECT_EQ(code, KRBET_ANTW_SCHEUR_OVERSCHREDEN);
}

// wmax: recommended Table 7.1N 0.3 for XD1; the Dutch annex 0.2 kx, kx = cnom/cmin,dur = 40/30.
TEST_F(Buiging, WmaxPerVariant) {
    KRLIB_SetNormBeton(4);
    EXPECT_NEAR(KRBET_Bepaal_wmax(MIL_XD1, 40, 30), 0.3, 1e-12);
    EXPECT_NEAR(KRBET_Bepaal_wmax(MIL_XC1, 40, 30), 0.4, 1e-12);
    KRLIB_SetNormBeton(2);
    EXPECT_NEAR(KRBET_Bepaal_wmax(MIL_XD1, 40, 30), 0.2 * 40 / 30, 1e-12);
    EXPECT_NEAR(KRBET_Bepaal_wmax(MIL_XC3, 70, 25), 0.6, 1e-12);  // kx at most 2
}

// Curvatures of 3 bars of 20 under 100 kNm short-term (n = 6.0908): uncracked transformed section
// 155740 mm2, centroid 257.74 below the top, I = 3.3688e9 -> kappa_I = 100e6/(32837 * 3.3688e9) =
// 9.040e-7; Mcr = 2.8965 * 3.3688e9 / 242.26 = 40.28 kNm; cracked I = 300 * 114.92^3/3 + 5740.4 *
// 345.08^2 = 8.3534e8 -> kappa_II = 3.6457e-6; zeta = 1 - (40.28/100)^2 = 0.83777;
// kappa = 0.83777 * 3.6457e-6 + 0.16223 * 9.040e-7 = 3.2009e-6 (all negative: sagging).
TEST_F(Buiging, Stijfheid) {
    Balk balk(300, 500, 30, 0.0, DrieStaven20(), -40, -460);
    ASSERT_TRUE(balk.ok());
    double r[12] = {};
    ASSERT_EQ(KRBET_Bepaal_Stijfheid(balk.drsn(), 0.0, -100e6, 0.0, 0.0, 0.0, 0.0, 0.0, -100e6, 1, &r[0], &r[1], &r[2],
                                     &r[3], &r[4], &r[5], &r[6], &r[7], &r[8], &r[9], &r[10], &r[11]),
              1);
    EXPECT_NEAR(r[0], -9.040e-7, 0.003e-7);
    EXPECT_NEAR(r[2], -3.6457e-6, 0.003e-6);
    EXPECT_NEAR(r[6] / 1e6, 40.28, 0.05);
    EXPECT_NEAR(r[7], 0.83777, 0.0005);
    EXPECT_NEAR(r[1], -3.2009e-6, 0.003e-6);
}

// The deflection pair: out 2 the instantaneous curvature of the permanent moment M2, out 5 the
// final one of the quasi-permanent moment M3 (beta 0.5, Ec,eff = Ecm/(1 + 2) = 10946, n = 18.272).
// - M3 = -100 kNm, cracked: transformed uncracked I = 3.8063e9 (centroid 271.63 below the top),
//   kappa_I = 2.4003e-6, Mcr = 2.8965 x 3.8063e9/228.37 = 48.27 kNm; cracked x from 150 x2 =
//   17221 (460 - x): x = 179.46, I_II = 1.9333e9, kappa_II = 4.7256e-6; zeta = 1 - 0.5 (48.27/
//   100)^2 = 0.88348; kappa = 4.4547e-6.
// - M2 = -20 kNm, uncracked (below Mcr = 40.28 short-term): kappa = 20e6/(32837 x 3.3688e9) =
//   1.8080e-7.
TEST_F(Buiging, StijfheidDoorbuigingsparen) {
    Balk balk(300, 500, 30, 2.0, DrieStaven20(), -40, -460);
    ASSERT_TRUE(balk.ok());
    double r[12] = {};
    ASSERT_EQ(KRBET_Bepaal_Stijfheid(balk.drsn(), 0.0, -100e6, 0.0, 0.0, 0.0, -100e6, 0.0, -20e6, 1, &r[0], &r[1], &r[2],
                                     &r[3], &r[4], &r[5], &r[6], &r[7], &r[8], &r[9], &r[10], &r[11]),
              1);
    EXPECT_NEAR(r[4], -4.4547e-6, 0.003e-6);
    EXPECT_NEAR(r[1], -1.8080e-7, 0.0005e-7);
}

// Detailing rules: Table 7.3N at 240 N/mm2 and 0.3 mm gives 200 mm; slabs min(2 h, 250);
// the clear distance of 3 bars of 20 in 300 with cover 30 and stirrups 8: (300 - 76 - 60)/2 = 82.
TEST_F(Buiging, Detaillering) {
    EXPECT_NEAR(KRBET_max_hoh(0, 1000, 500, 20, 240, 0.3), 200.0, 1e-9);
    EXPECT_NEAR(KRBET_max_hoh(0, 1000, 500, 20, 260, 0.4), 225.0, 1e-9);
    EXPECT_NEAR(KRBET_max_hoh(1, 1000, 100, 10, 0, 0), 200.0, 1e-9);
    WapComb c{};
    c.Groep[0].n = 3, c.Groep[0].diam = 20;
    EXPECT_NEAR(KRBET_wap_bepaal_tussen_hoh(&c, 300, 30, 8, 0), 82.0, 1e-9);
    double hmin = 0, bmin = 0;
    int32_t klein = -1, soort = -1;
    // Dutch annex 9.2.1(1): b >= max(100, 2.5 * 32) = 100.
    EXPECT_EQ(KRBET_Minimale_Afmeting(500, 90, 1.0, 0, 0, 32, &hmin, &bmin, &klein, &soort), KRBET_OK);
    EXPECT_NEAR(bmin, 100.0, 1e-9);
    EXPECT_EQ(klein, 1);
    EXPECT_EQ(soort, 1);
}

// The elastic strain plane solved directly, by hand on the beam 300 x 500 with 3 bars of 20
// (As = 942.48 at y = -460), n = Es/Ec = 6.0908; u from the concrete centroid y = -250, bars
// at u = -210. Sums over E: K00 = 150000 + 5740.4 = 155740.4; K01 = 5740.4 x -210 = -1205484;
// K11 = 300 x 500^3 / 12 + 5740.4 x 210^2 = 3.378152e9 (all x Ec).
// - Uncracked, M = -100 kNm: kappa = M / (Ec I) with I = K11 - K01^2 / K00 = 3.36882e9, so
//   -9.0399e-7; zero strain at u = K01 / K00 = -7.7403 (257.74 below the top): eps0 = 9.0399e-7 x
//   -7.7403 = -6.9971e-6.
// - Cracked, M = -100 kNm: 150 x^2 = 5740.4 (460 - x) gives x = 114.92; I = 300 x^3 / 3 + 5740.4
//   x 345.08^2 = 8.3534e8, kappa = -100e6 / (Ec I) = -3.6457e-6; zero strain at y = -114.92:
//   eps0 = kappa (yc - yn) = -3.6457e-6 x -135.08 = 4.9246e-4.
// - N = -1000 kN, M = 0: the whole section in compression, cracked or not: det = K00 K11 - K01^2
//   = 5.24658e14, eps0 = N K11 / (Ec det) = -1.96083e-4, kappa = -K01 N / (Ec det) = -6.9972e-8
//   (top -2.136e-4, bottom -1.786e-4: no tension).
TEST_F(Buiging, ElastischVlak) {
    Balk balk(300, 500, 30, 0.0, DrieStaven20(), -40, -460);
    ASSERT_TRUE(balk.ok());
    const double Ec = balk.staal()->Es / 6.0908;
    struct Geval {
        bool ongescheurd;
        double N, M, eps0, kappa, x;
    };
    const Geval gevallen[] = {
        {true, 0.0, -100e6, -6.9971e-6, -9.0399e-7, 250.0 + 7.7403},
        {false, 0.0, -100e6, 4.9246e-4, -3.6457e-6, 114.92},
        {false, -1000e3, 0.0, -1.96083e-4, -6.9972e-8, 500.0},
        {true, -1000e3, 0.0, -1.96083e-4, -6.9972e-8, 500.0},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.ongescheurd ? "ongescheurd" : "gescheurd");
        krbet::Doorsnede s(balk.drsn());
        s.ZetElastisch(true, Ec, g.ongescheurd);
        double eps0 = 0, kappa = 0;
        ASSERT_TRUE(s.ElastischVlak(g.N, g.M, eps0, kappa));
        EXPECT_NEAR(eps0, g.eps0, 1e-3 * std::fabs(g.eps0));
        EXPECT_NEAR(kappa, g.kappa, 1e-3 * std::fabs(g.kappa));
        if (g.x < 500.0) {
            EXPECT_NEAR(s.Zone(eps0, kappa), g.x, 0.2);
        }
        // The plane carries N and M, and the member routine answers the same plane.
        double N = 0, M = 0;
        s.Krachten(eps0, kappa, N, M);
        EXPECT_NEAR(N, g.N, 1e-6 * 1e6);
        EXPECT_NEAR(M, g.M, 1e-6 * 1e8);
        double e2 = 0, k2 = 0;
        ASSERT_TRUE(krbet::Elastisch(s, g.N, g.M, e2, k2));
        EXPECT_DOUBLE_EQ(e2, eps0);
        EXPECT_DOUBLE_EQ(k2, kappa);
    }
}

// Cracked with the bars alone in tension at one level: the system of the sums is singular, so
// the direct solution declines (the search takes over). N = 100 kN at the bars' level, M = N x
// -210 about the concrete centroid.
TEST_F(Buiging, ElastischVlakEnkeleLaagInTrek) {
    Balk balk(300, 500, 30, 0.0, DrieStaven20(), -40, -460);
    ASSERT_TRUE(balk.ok());
    krbet::Doorsnede s(balk.drsn());
    s.ZetElastisch(true, balk.staal()->Es / 6.0908, false);
    double eps0 = 0, kappa = 0;
    EXPECT_FALSE(s.ElastischVlak(100e3, 100e3 * -210.0, eps0, kappa));
}

}  // namespace
