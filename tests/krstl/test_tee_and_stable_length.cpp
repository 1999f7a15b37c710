// The compressed T-flange of the Dutch annex NB.NB 4.2(3) and the stable length of EN 1993-1-1
// 6.3.5.3, on an IPE 300 in S235; the small drawing helpers of the connection drawing.
#include <cmath>
#include <cstring>

#include "EN3P11_6353.h"
#include "Stlraatlig.h"
#include "StlTypen.h"
#include "stl_doorsnede.h"
#include "vrbtekenhulp.h"

namespace {

constexpr double kPi = 3.14159265358979;

double Chi(double alpha, double lambda) {
    const double phi = 0.5 * (1.0 + alpha * (lambda - 0.2) + lambda * lambda);
    return std::min(1.0, 1.0 / (phi + std::sqrt(phi * phi - lambda * lambda)));
}

class TeeTest : public stltest::DoorsnedeTest {
protected:
    void SetUp() override {
        DoorsnedeTest::SetUp();
        KRLIB_SetNormStaal(2);
        Laad("IPE300");
        // Without the root radius the tee is the flange and a web strip, as the hand computations
        // take it; TeePropertiesOfARolledProfile puts the radius back.
        S().PG[0].r = 0.0f;
        STR_KRACHT_KIP_EN_KNIKKIP& k = S().KR.kip_knikkip[0];
        k.longest = k.gaffelLengte = 6000.0f;
        for (int z = 0; z < 2; ++z) {
            k.keuze_ongest_lengte[z] = 4;
            k.aantal_delen[z] = 1;
            k.kip_longest[z][0] = 6000.0f;
        }
        std::strcpy(S().KR.szKipsteunenBovenInvoer, "6");
        std::strcpy(S().KR.szKipsteunenOnderInvoer, "6");
    }
    void DeelMomenten(int z, float li, float mi, float re) {
        STR_KRACHT_KIP_EN_KNIKKIP& k = S().KR.kip_knikkip[0];
        k.kip_msd_li[z][0] = li;
        k.kip_msd_mi[z][0] = k.kip_msd_ex[z][0] = mi;
        k.kip_msd_re[z][0] = re;
    }
    int32_t Rand(int32_t zijde) {
        return NA3_P11_Bijlage_NB_NB_4_2_h3_Controle_Gedrukte_T_Rand(&S().SA, S().PG, S().MG, &S().IG, &S().KR,
                                                                     &S().RES, zijde, 1, 1, &lambda, &d1, &d2, &uc,
                                                                     &art, &frm);
    }
    // The tee by hand: the flange with a sixth of the web between the flanges.
    void Tstuk(double& A, double& I, double& i, double& e) const {
        const STR_PROFIEL_GEG& p = st->s.PG[0];
        const double hw = (p.h - 2.0 * p.tf) / 6.0, Af = p.b * p.tf, Aw = hw * p.tw;
        A = Af + Aw;
        I = p.tf * std::pow(p.b, 3) / 12.0 + hw * std::pow(p.tw, 3) / 12.0;
        i = std::sqrt(I / A);
        e = (Af * p.tf / 2.0 + Aw * (p.tf + hw / 2.0)) / A;
    }
    const STR_TUSRES_KIP_T_RAND& T() { return S().RES.kip_knikkip[0].T_rand; }

    float lambda = 0, d1 = 0, d2 = 0, uc = 0;
    int32_t art = 0, frm = 0;
};

TEST_F(TeeTest, TeePropertiesOfARolledProfile) {
    double A, I, i, e;
    Tstuk(A, I, i, e);
    float diepte = 0, a = 0, It = 0, it = 0, et = 0;
    KRSTL_BepProfGeg_T_Rand(S().PG, 0, 0, &diepte, &a, &It, &it, &et);
    EXPECT_NEAR(diepte, (P().h - 2 * P().tf) / 6.0 + P().tf, 1e-3);
    EXPECT_NEAR(a, A, 1e-3 * A);
    EXPECT_NEAR(It, I, 1e-4 * I);
    EXPECT_NEAR(it, i, 1e-4 * i);
    EXPECT_NEAR(et, e, 1e-3);
    // A rolled profile's tee carries its two root fillets: 2 (1 - pi/4) r^2 more area, a little
    // more as the contour draws the arcs with chords.
    S().PG[0].r = 15.0f;
    float aR = 0;
    KRSTL_BepProfGeg_T_Rand(S().PG, 0, 0, nullptr, &aR, nullptr, nullptr, nullptr);
    EXPECT_NEAR(aR - a, 2.0 * (1.0 - kPi / 4.0) * 225.0, 0.1 * 2.0 * (1.0 - kPi / 4.0) * 225.0);
    KRSTL_BepProfGeg_T_Rand(S().PG, 3, 0, &diepte, &a, &It, &it, &et);
    EXPECT_FLOAT_EQ(a, 0.0f) << "no such profile";
    EXPECT_FLOAT_EQ(diepte, 0.0f);
}

TEST_F(TeeTest, CompressedTopFlangeIsAStrutOnCurveC) {
    DeelMomenten(0, -50e6f, -80e6f, -50e6f);
    ASSERT_EQ(Rand(0), 1);
    double A, I, i, e;
    Tstuk(A, I, i, e);
    const double NT = -80e6 / (P().h - 2 * e);
    const double l = (6000.0 / i) / (kPi * std::sqrt(210000.0 / 235.0)), chi = Chi(0.49, l);
    EXPECT_NEAR(T().Nsd_T_stuk_mtg, NT, 1e-4 * std::fabs(NT));
    EXPECT_NEAR(lambda, l, 1e-4);
    EXPECT_EQ(T().kromme_T_rand, KROMME_C);
    EXPECT_NEAR(T().omega_T_rand, chi, 1e-4);
    EXPECT_EQ(art, 43306);
    EXPECT_EQ(frm, 44449);
    EXPECT_NEAR(d1, -NT, 1e-3 * std::fabs(NT));
    EXPECT_NEAR(d2, chi * A * 235.0, 1e-3 * chi * A * 235.0);
    EXPECT_NEAR(uc, -NT / (chi * A * 235.0), 1e-3);

    // Half the compression of the member joins the tee.
    S().RES.ncsd = -100e3f;
    Rand(0);
    EXPECT_NEAR(T().Nsd_T_stuk_mtg, NT - 50e3, 1e-4 * std::fabs(NT));
}

TEST_F(TeeTest, ATeeInTensionGivesNoCheckButKeepsItsForce) {
    DeelMomenten(0, 50e6f, 80e6f, 50e6f);  // the top flange in tension
    S().RES.ncsd = 100e3f;
    EXPECT_EQ(Rand(0), 0);
    EXPECT_FLOAT_EQ(T().Nsd_T_stuk_mtg, 50e3f);
    EXPECT_FLOAT_EQ(d1, 50e3f);
    EXPECT_FLOAT_EQ(uc, -0.001f);
    EXPECT_EQ(art, 43306);

    // A positive moment compresses the bottom flange.
    S().RES.ncsd = 0.0f;
    DeelMomenten(1, 50e6f, 80e6f, 50e6f);
    EXPECT_EQ(Rand(1), 1);
    EXPECT_LT(T().Nsd_T_stuk_mtg, 0.0f);
}

TEST_F(TeeTest, AFullyRestrainedFlangeCarriesNoMoment) {
    DeelMomenten(0, -50e6f, -80e6f, -50e6f);
    std::strcpy(S().KR.szKipsteunenBovenInvoer, "0");
    S().RES.ncsd = -100e3f;
    EXPECT_EQ(Rand(0), 1);
    EXPECT_FLOAT_EQ(T().Nsd_T_stuk_mtg, -50e3f);
}

TEST_F(TeeTest, WeakAxisBendingIsAmplified) {
    DeelMomenten(0, -50e6f, -80e6f, -50e6f);
    const float Mz = 8e6f;
    for (int16_t s = 1; s <= 7; ++s) Krachten(s, 0, 0, 0, 0, s == 3 ? Mz : 0.0f);
    ASSERT_EQ(Rand(0), 1);
    double A, I, i, e;
    Tstuk(A, I, i, e);
    const double N = 80e6 / (P().h - 2 * e), Npl = A * 235.0;
    const double MzRd = 0.5 * 235.0 * P().wpl[1];
    const double Ncr = 9.869605 * 210000.0 * I / (6000.0 * 6000.0);
    const double lr = std::max(std::sqrt(Npl / Ncr), 0.2);
    const double e0 = 0.49 * (lr - 0.2) * MzRd / Npl;  // formula NB.20
    const double n = std::max(Ncr / N, 1.001);
    const double v2 = n / (n - 1) * (Mz / 2 + N * e0) / MzRd;
    EXPECT_EQ(art, 43309);
    EXPECT_EQ(frm, 44464);
    EXPECT_NEAR(d1, N / Npl, 1e-4);
    EXPECT_NEAR(d2, v2, 1e-3 * v2);
    EXPECT_NEAR(uc, N / Npl + v2, 1e-3 * (N / Npl + v2));

    // A tee in tension with weak-axis bending: a result without a unity check.
    DeelMomenten(0, 50e6f, 80e6f, 50e6f);
    EXPECT_EQ(Rand(0), 1);
    EXPECT_FLOAT_EQ(uc, -0.001f);
}

// ---- 6.3.5.3 ---------------------------------------------------------------------------------------

class StableLengthTest : public TeeTest {
protected:
    int32_t Controle(int32_t zijde = 0) {
        return EN3_P11_6_3_5_3_h1_Controle_lcr(&S().SA, S().PG, S().PG4, S().MG, &S().IG, &S().KR, &S().BEL,
                                               &S().RES, &S().nuc, &S().UC, zijde, &nr, &melding);
    }
    // The first yield of the tee: at the stem tip, W_el,min (the flange side's modulus is above M_pl).
    float Mel() { return std::min(P().w[0], P().wn[0]) * 235.0f; }
    float Mpl() { return P().wpl[0] * 235.0f; }
    int AantalFormule(int32_t formule) const {
        int n = 0;
        for (const STR_UNITY_CHECK& u : Toetsen()) n += u.formule == formule;
        return n;
    }
    int32_t nr = -1, melding = -1;
};

TEST_F(StableLengthTest, StableLengthByTheRatioOfMomentToPlasticMoment) {
    struct Geval {
        float psi;
        double lcrPerIz;
        int32_t nr, frm, mld;
    } gevallen[] = {{0.7f, 35.0, 5, 44465, 15}, {0.625f, 35.0, 5, 44465, 15}, {0.3f, 48.0, 6, 44466, 16}, {0.0f, 60.0, 6, 44466, 16}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.psi);
        float lcr = 0;
        int32_t n = 0, norm = 0, a = 0, f = 0, m = 0;
        EN3_P11_6_3_5_3_h1_Bepaling_lcr(S().PG, S().PG4, S().MG, &S().IG, &S().KR, &S().RES, -g.psi * Mpl(), &lcr, &n,
                                        &norm, &a, &f, &m);
        EXPECT_NEAR(lcr, g.lcrPerIz * P().istr[1], 1e-3 * lcr) << "epsilon 1 for S235";
        EXPECT_EQ(n, g.nr);
        EXPECT_EQ(norm, 43011);
        EXPECT_EQ(a, 43289);
        EXPECT_EQ(f, g.frm);
        EXPECT_EQ(m, g.mld);
    }
}

TEST_F(StableLengthTest, AMemberWithoutPlasticMomentsIsNotChecked) {
    S().KR.kip_knikkip[0].keuze_ongest_lengte[0] = 1;
    Krachten(1, 0, 0, 0, Mel(), 0);  // exactly the elastic moment
    EXPECT_EQ(Controle(), 0);
    EXPECT_EQ(Aantal(), 0);
}

TEST_F(StableLengthTest, WithoutRegularRestraintsTheLimitIsReported) {
    S().KR.kip_knikkip[0].keuze_ongest_lengte[0] = 1;
    Krachten(1, 0, 0, 0, 1.1f * Mpl(), 0);
    EXPECT_EQ(Controle(), 5);
    EXPECT_EQ(nr, 5);
    EXPECT_EQ(melding, 15);
    EXPECT_TRUE(HeeftMelding(15));
    EXPECT_TRUE(Toetsen().empty());
    S().KR.kip_knikkip[0].longest = 1000.0f;  // shorter than 35 i_z
    EXPECT_EQ(Controle(), 0);
}

TEST_F(StableLengthTest, APlasticPartLongerThanItsStableLength) {
    Krachten(1, 0, 0, 0, 1.1f * Mpl(), 0);
    Krachten(2, 0, 0, 0, -0.3f * Mpl(), 0);
    Krachten(3, 0, 0, 0, -Mel(), 0);  // exactly elastic: not plastic
    EXPECT_EQ(Controle(), 6) << "psi of the smaller end moment is 0.3";
    EXPECT_TRUE(st->D(1).eSoortPos & 4096);
    EXPECT_FALSE(st->D(2).eSoortPos & (4096 | 8192));
    EXPECT_FALSE(st->D(3).eSoortPos & (4096 | 8192));
    const double lcr = (60.0 - 40.0 * 0.3) * P().istr[1];
    ASSERT_EQ(AantalFormule(44466), 1);
    EXPECT_NEAR(Formule(44466)->uc, 6000.0 / lcr, 1e-3);
    EXPECT_TRUE(HeeftMelding(69));
    EXPECT_NEAR(S().RES.kip_knikkip[0].lcr_grens, lcr, 1e-3 * lcr);
    EXPECT_FALSE(HeeftMelding(68)) << "the largest My of the member is not plastic";

    // Checked again with a longer part: the entry is raised, not repeated.
    S().KR.kip_knikkip[0].kip_longest[0][0] = 6001.0f;
    Controle();
    EXPECT_EQ(AantalFormule(44466), 1);
    EXPECT_NEAR(Formule(44466)->uc, 6001.0 / lcr, 1e-3);
}

TEST_F(StableLengthTest, APlasticHingeNeedsARestraintWithinAFlangeWidth) {
    Krachten(3, 0, 0, 0, 1.1f * Mpl(), 0);  // the largest My, at mid-span
    S().KR.plts_my_extr = 3000.0f;
    Controle();
    ASSERT_TRUE(HeeftMelding(68));
    STR_UNITY_CHECK h{};
    for (const STR_UNITY_CHECK& u : Toetsen())
        if (u.artikel == 43290) h = u;
    EXPECT_EQ(h.artikel, 43290);
    EXPECT_NEAR(h.uc, 1.1 * Mpl() / Mel(), 1e-4);
}

TEST_F(StableLengthTest, AHingeWithARestraintNearbyIsHeld) {
    Krachten(3, 0, 0, 0, 1.1f * Mpl(), 0);
    S().KR.plts_my_extr = 3000.0f;
    STR_KRACHT_KIP_EN_KNIKKIP& k = S().KR.kip_knikkip[0];
    k.aantal_delen[0] = 2;
    k.kip_longest[0][0] = 2900.0f;  // a restraint 100 mm from the hinge
    k.kip_longest[0][1] = 3100.0f;
    Controle();
    EXPECT_FALSE(HeeftMelding(68));
}

// ---- drawing helpers -------------------------------------------------------------------------------

TEST(DrawingHelpers, CountingUpAndInsertingPoints) {
    int32_t getal = 5;
    EXPECT_EQ(Int_Ophogen(&getal, 1024), &getal);
    EXPECT_EQ(getal, 1029);

    KRVRB_POLYGOON_PUNT p[4] = {{0, 0, 1}, {2, 0, 2}};
    int32_t n = 2;
    EXPECT_EQ(Polygoon_VoegPuntIn(p, 1, &n, 4, 1, 5, 9), 1);
    EXPECT_EQ(n, 3);
    EXPECT_FLOAT_EQ(p[1].y, 5.0f);
    EXPECT_EQ(p[1].merk, 9);
    EXPECT_EQ(p[2].merk, 2) << "the following point moved up";
    EXPECT_EQ(Polygoon_VoegPuntIn(p, 4, &n, 5, 0, 0, 0), 0) << "beyond the count";
    EXPECT_EQ(Polygoon_VoegPuntIn(p, 3, &n, 4, 3, 0, 3), 0) << "the count would reach the capacity";
    EXPECT_EQ(n, 3);
    EXPECT_EQ(Polygoon_VoegPuntIn(p, 3, &n, 5, 3, 0, 3), 1) << "at the end";
    EXPECT_EQ(p[3].merk, 3);
}

}  // namespace
