// The lateral-torsional buckling check of a member (EN 1993-1-1 6.3.2 with the Dutch-annex
// critical moment) and its clause functions.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "EN3P11_632.h"
#include "NA3.h"
#include "NA3P11_Bijlage_NB_NB.h"
#include "StlKipSteunen.h"
#include "StlTypen.h"
#include "StlUnityCheck.h"
#include "stl_staaf.h"
#include "stl_test.h"

namespace {

class KipToetsTest : public stltest::StlTest {
protected:
    void SetUp() override {
        stltest::StlTest::SetUp();
        KRLIB_SetNormStaal(2);
    }
};

// A simply supported beam under a uniform downward load q [N/mm], with fork supports at both ends
// and no restraint in between: one part of the whole length per flange.
struct Ligger : stltest::Staaf {
    explicit Ligger(const char* profiel, float L, float q) : Staaf(profiel, L) {
        s.MG[0].Gamma_M1 = 1.0f;
        for (int i = 0; i < s.IG.nDrsn; ++i) {
            const float x = s.IG.DG[i].xPos;
            s.KR.KR_D[i].msd[0] = q * x * (L - x) / 2.0f;  // negative: compresses the top flange
            s.KR.KR_D[i].qsd[1] = q;
        }
        s.BEL.buiging[0] = 1;
        STR_KRACHT_KIP_EN_KNIKKIP& k = s.KR.kip_knikkip[0];
        k.qlast = q;
        k.plast = 0.0f;
        k.kipkeuze = 0;
        char tekst[32];
        std::snprintf(tekst, sizeof tekst, "%g", L / 1000.0);
        Steunen(tekst);
    }
    // The same restraint text for both flanges, read as the host does, with the part moments and
    // loads.
    void Steunen(const char* tekst) { Steunen(tekst, tekst); }
    void Steunen(const char* boven, const char* onder) {
        int32_t melding = 0, ok[2] = {0, 0}, fout = 0;
        std::snprintf(s.KR.szKipsteunenBovenInvoer, sizeof s.KR.szKipsteunenBovenInvoer, "%s", boven);
        std::snprintf(s.KR.szKipsteunenOnderInvoer, sizeof s.KR.szKipsteunenOnderInvoer, "%s", onder);
        KRSTL_BepaalKipSteunAfst(&s.KR, boven, onder, s.KR.lschema[0], 1, 1, 0, &melding, ok, &fout);
        for (int z = 0; z < 2; ++z)
            for (int d = 0; d < s.KR.kip_knikkip[0].aantal_delen[z]; ++d)
                KRSTL_GetKipstMomUitKR_D(&s.IG, &s.KR, s.SA.mymax, z, d, 0);
        KRSTL_Bep_Kip_q_en_P_voor_delen(&s.IG, &s.KR, 1, 0);
    }
    int32_t Toets() {
        return EN3_P11_6_3_2_Toets(&s.SA, &s.BG, s.PG, s.PG4, s.MG, &s.IG, &s.KR, &s.BEL, &s.RES, &s.nuc, &s.UC);
    }
    const STR_UNITY_CHECK* Entry(int32_t artikel) const {
        for (int i = 0; i < s.nuc; ++i)
            if (s.UC[i].artikel == artikel && s.UC[i].eMelding == 0) return &s.UC[i];
        return nullptr;
    }
};

TEST_F(KipToetsTest, SimplySupportedIpe300UnderUniformLoad) {
    const float L = 6000.0f, q = -15.0f;
    Ligger b("IPE300", L, q);
    ASSERT_EQ(b.geladen, 1);
    b.Toets();

    // By hand: Table NB.NB.1 row 1 (no end moments), C2 for the load on the top flange.
    const STR_PROFIEL_GEG& P = b.P();
    const double E = b.s.MG[0].e_modulus, G = b.s.MG[0].g_modulus, Iz = P.i[1], It = P.i[4];
    const double h = P.h, tf = P.tf, Wpl = P.wpl[0], fy = 235.0, pi = 3.14159265358979;
    const double c1 = 1.13, c2 = -0.45 * h / (h - tf);
    const double s = h / 2 * std::sqrt(E * Iz / (G * It));
    const double lk = L, lg = L;
    const double C = c1 * pi * (lg / lk) * (std::sqrt(1 + pi * pi * s * s / (lk * lk) * (c2 * c2 + 1)) + c2 * pi * s / lk);
    const double Mcr = C / lg * std::sqrt(E * Iz * G * It);
    const double lambda = std::sqrt(Wpl * fy / Mcr);
    // Rolled I-section with h / b = 2: curve b (alpha 0.34), lambda_LT,0 = 0.4, beta = 0.75.
    const double phi = 0.5 * (1 + 0.34 * (lambda - 0.4) + 0.75 * lambda * lambda);
    const double chi = std::min(1.0 / (phi + std::sqrt(phi * phi - 0.75 * lambda * lambda)), 1.0);
    // Table 6.6 for a uniform load on a simply supported span: kc = 0.94.
    const double f = std::min(1 - 0.5 * (1 - 0.94) * (1 - 2 * (lambda - 0.8) * (lambda - 0.8)), 1.0);
    const double chiMod = std::min({chi / f, 1.0, 1 / (lambda * lambda)});
    const double MbRd = chiMod * Wpl * fy / 1.0;
    const double MEd = -q * L * L / 8;

    const STR_TUSRES_KIP_EN_KNIKKIP& t = b.s.RES.kip_knikkip[0];
    const STR_KRACHT_KIP_EN_KNIKKIP& k = b.s.KR.kip_knikkip[0];
    EXPECT_NEAR(t.Mcr, Mcr, 1e-5 * Mcr);
    EXPECT_NEAR(t.lambda_LT_rel, lambda, 1e-5);
    EXPECT_EQ(t.kromme_kip, KROMME_B);
    EXPECT_NEAR(k.chi_LT_ongered, chi, 1e-5);
    EXPECT_NEAR(t.kc, 0.94, 1e-6);
    EXPECT_NEAR(k.chi_LT, chiMod, 1e-5);
    EXPECT_EQ(k.frm_Chi_LT_mod, KIP_FRM_6_58);
    EXPECT_NEAR(t.MbRd, MbRd, 1e-5 * MbRd);
    EXPECT_EQ(t.Tabel, NB_NB_TABEL_1);
    EXPECT_NEAR(t.lkip, L, 1e-3);
    EXPECT_EQ(t.mtg_zijde, 0) << "the top flange is compressed";
    const STR_UNITY_CHECK* uc = b.Entry(KIP_ART_6_3_2);
    ASSERT_NE(uc, nullptr);
    EXPECT_EQ(uc->norm, NORM_EN1993_1_1);
    EXPECT_EQ(uc->formule, KIP_FRM_6_54);
    EXPECT_NEAR(uc->uc, MEd / MbRd, 1e-5 * MEd / MbRd);
    EXPECT_NEAR(t.Msd_kip_mtg, -MEd, 1e-3 * MEd);
}

// A class-4 section pairs its modulus with its strength (6.3.2.1(3), 5.5.2(10)): on its effective
// section (A_eff below 0.999 A) W_eff,y with f_y; without one W_el with the plate-buckling stress,
// not W_el with f_y. The beam of the test above (IPE 300, S235, 6 m, q 15 kN/m on the top flange)
// with a class-4 record: lambda_LT = sqrt(W f / M_cr), chi_LT,mod as above, M_b,Rd = chi W f.
TEST_F(KipToetsTest, AClassFourSectionPairsItsModulusWithItsStrength) {
    const float L = 6000.0f, q = -15.0f;
    struct Geval {
        const char* wat;
        double aeff, weff;  // fractions of A and W_el in the class-4 profile
        double f;
    };
    for (const Geval& g : {Geval{"effective section", 0.95, 0.9, 235.0}, Geval{"plate-buckling stress", 1.0, 1.0, 200.0}}) {
        SCOPED_TRACE(g.wat);
        Ligger b("IPE300", L, q);
        ASSERT_EQ(b.geladen, 1);
        const STR_PROFIEL_GEG& P = b.P();
        b.s.PG4[0].a = static_cast<float>(g.aeff * P.a);
        b.s.PG4[0].w[0] = static_cast<float>(g.weff * P.w[0]);
        for (int i = 0; i < b.s.IG.nDrsn; ++i) {
            b.s.IG.DG[i].ePG_Klasse = 4;
            b.s.IG.DG[i].fMG_sigma_plooi = 200.0f;
        }
        b.Toets();
        const double E = b.s.MG[0].e_modulus, G = b.s.MG[0].g_modulus, Iz = P.i[1], It = P.i[4], h = P.h, tf = P.tf;
        const double pi = 3.14159265358979, c1 = 1.13, c2 = -0.45 * h / (h - tf);
        const double sf = h / 2 * std::sqrt(E * Iz / (G * It));
        const double C = c1 * pi * (std::sqrt(1 + pi * pi * sf * sf / (L * L) * (c2 * c2 + 1)) + c2 * pi * sf / L);
        const double Mcr = C / L * std::sqrt(E * Iz * G * It);
        const double W = g.weff * P.w[0], lambda = std::sqrt(W * g.f / Mcr);
        const double phi = 0.5 * (1 + 0.34 * (lambda - 0.4) + 0.75 * lambda * lambda);
        const double chi = std::min(1.0 / (phi + std::sqrt(phi * phi - 0.75 * lambda * lambda)), 1.0);
        const double f = std::min(1 - 0.5 * (1 - 0.94) * (1 - 2 * (lambda - 0.8) * (lambda - 0.8)), 1.0);
        const double MbRd = std::min({chi / f, 1.0, 1 / (lambda * lambda)}) * W * g.f;
        const STR_TUSRES_KIP_EN_KNIKKIP& t = b.s.RES.kip_knikkip[0];
        EXPECT_NEAR(t.lambda_LT_rel, lambda, 1e-5);
        EXPECT_NEAR(t.MbRd, MbRd, 1e-5 * MbRd);
    }
}

TEST_F(KipToetsTest, ShortBeamNeglectsLateralTorsionalBuckling) {
    // 2 m of HE 300 B: lambda_LT below 0.4.
    Ligger b("HE300B", 2000.0f, -100.0f);
    ASSERT_EQ(b.geladen, 1);
    b.Toets();
    const STR_KRACHT_KIP_EN_KNIKKIP& k = b.s.KR.kip_knikkip[0];
    EXPECT_LE(b.s.RES.kip_knikkip[0].lambda_LT_rel, 0.4f);
    EXPECT_FLOAT_EQ(k.chi_LT, 1.0f);
    EXPECT_EQ(k.frm_Chi_LT, KIP_FRM_6_3_2_2_4);
}

TEST_F(KipToetsTest, RestrainedTopFlangeOrNoRestraintData) {
    // Both flanges restrained continuously: one zero part each, no check.
    Ligger b("IPE300", 6000.0f, -15.0f);
    b.Steunen("0");
    b.Toets();
    EXPECT_EQ(b.s.RES.kip_knikkip[0].ierrkip, 1);
    EXPECT_FLOAT_EQ(b.s.KR.kip_knikkip[0].chi_LT, 1.0f);
    EXPECT_EQ(b.Entry(KIP_ART_6_3_2), nullptr);

    // A square hollow section has no lateral-torsional buckling.
    Ligger koker("KOKER200/200/10", 6000.0f, -15.0f);
    ASSERT_EQ(koker.geladen, 1);
    koker.Toets();
    EXPECT_EQ(koker.s.RES.kip_knikkip[0].kromme_kip, -1);
    EXPECT_EQ(koker.s.RES.kip_knikkip[0].ierrkip, 1);
    EXPECT_EQ(koker.Entry(KIP_ART_6_3_2), nullptr);
}

TEST_F(KipToetsTest, ReductionFactors) {
    // General case 6.56 and its limits.
    float chi = 0;
    int32_t frm = 0;
    EN3_P11_6_3_2_2_h1(0.76f, 1.2f, &chi, &frm);
    const double phi = 0.5 * (1 + 0.76 * (1.2 - 0.2) + 1.44);
    EXPECT_NEAR(chi, 1 / (phi + std::sqrt(phi * phi - 1.44)), 1e-6);
    EXPECT_EQ(frm, KIP_FRM_6_56);
    EN3_P11_6_3_2_2_h1(0.21f, 0.1f, &chi, &frm);
    EXPECT_FLOAT_EQ(chi, 1.0f);
    EN3_P11_6_3_2_2_h1(0.76f, 1e5f, &chi, &frm);
    EXPECT_FLOAT_EQ(chi, 0.001f);
    // Rolled sections: a constant moment has kc = 1, so f = 1.
    float kc = 0, f = 0, chiMod = 0;
    int32_t frmMod = -1;
    EN3_P11_6_3_2_3_h1(0.34f, 1.0f, 1e8f, 1e8f, 1e8f, 1e8f, 0, 50000, 0, 0, &chi, &frm, &kc, &f, &chiMod, &frmMod);
    const double p2 = 0.5 * (1 + 0.34 * 0.6 + 0.75);
    EXPECT_NEAR(chi, 1 / (p2 + std::sqrt(p2 * p2 - 0.75)), 1e-6);
    EXPECT_EQ(frm, KIP_FRM_6_57);
    EXPECT_FLOAT_EQ(kc, 1.0f);
    EXPECT_FLOAT_EQ(f, 1.0f);
    EXPECT_FLOAT_EQ(chiMod, std::min(chi, 1.0f));
    EXPECT_EQ(frmMod, KIP_FRM_6_58);
    // At the lower limit (no real root) chi_LT,mod is not formed.
    EN3_P11_6_3_2_3_h1(-2.0f, 1.5f, 0, 0, 0, 0, 0, 50000, 0, 0, &chi, &frm, &kc, &f, &chiMod, &frmMod);
    EXPECT_FLOAT_EQ(chi, 0.001f);
    EXPECT_FLOAT_EQ(chiMod, 0.001f);
    EXPECT_FLOAT_EQ(kc, 0.0f);
    EXPECT_EQ(frmMod, 0);
    // A vanishing slenderness: kc = f = chi_LT,mod = 1.
    EN3_P11_6_3_2_3_h2(1.0f, 0.0f, 0, 0, 0, 0, 0, 50000, 0, 0, &kc, &f, &chiMod, &frmMod);
    EXPECT_FLOAT_EQ(kc, 1.0f);
    EXPECT_FLOAT_EQ(chiMod, 1.0f);
    EXPECT_EQ(frmMod, 0);

    // Curves.
    struct Kromme {
        int32_t iVormig, gewalst;
        float b, h;
        int32_t t64, t65;
    } krommen[] = {{1, GEWALST, 150, 300, KROMME_A, KROMME_B}, {1, GEWALST, 150, 450, KROMME_B, KROMME_C},
                   {1, GELAST, 150, 300, KROMME_C, KROMME_C},  {1, GELAST, 150, 450, KROMME_D, KROMME_D},
                   {0, GEWALST, 150, 300, KROMME_D, KROMME_B}};
    for (const Kromme& c : krommen) {
        EXPECT_EQ(EN3_P11_6_3_2_2_Tabel_6_4(c.iVormig, c.gewalst, c.b, c.h), c.t64);
        EXPECT_EQ(EN3_P11_6_3_2_3_Tabel_6_5(c.gewalst, c.b, c.h), c.t65);
    }
    // The neglect test of 6.3.2.2(4).
    EXPECT_EQ(EN3_P11_6_3_2_2_h4_VerwaarlozingKipEffectenMogelijk(0, 0.3f, 0.4f, 1e6f, 1e7f),
              VERWAARLOZING_KIP_LAMBDA | VERWAARLOZING_KIP_MOMENT);
    EXPECT_EQ(EN3_P11_6_3_2_2_h4_VerwaarlozingKipEffectenMogelijk(0, 0.5f, 0.4f, 2e6f, 1e7f), 0);
    EXPECT_EQ(EN3_P11_6_3_2_2_h4_VerwaarlozingKipEffectenMogelijk(1, 0.3f, 0.4f, 1e6f, 1e7f), 0) << "never in fire";
    EXPECT_FLOAT_EQ(NA3_P11_6_3_2_3_h1_Lambda_LT_0(), 0.4f);
    EXPECT_EQ(IsSoortBelastingOpgegeven(5), 1);
    EXPECT_EQ(IsSoortBelastingOpgegeven(1), 0);
}


// Restraints of the top flange at a regular spacing of 2 m over 6 m (mode 5): the search over the
// offsets of the restraints, and the records put back afterwards.
TEST_F(KipToetsTest, RegularSpacingSearchesTheOffsetsAndRestoresTheRecords) {
    const float L = 6000.0f, q = -15.0f;
    stltest::Staaf st("IPE300", L);
    STR_STAAL& s = st.s;
    s.MG[0].Gamma_M1 = 1.0f;
    // Sections at 0, 6, 3 (mid-span) and at the restraints 2 and 4 m.
    const float x[7] = {0, L, 3000, 3000, 3000, 2000, 4000};
    for (int i = 0; i < 7; ++i) {
        s.IG.DG[i].xPos = x[i];
        s.KR.KR_D[i].msd[0] = q * x[i] * (L - x[i]) / 2.0f;
        s.KR.KR_D[i].qsd[1] = q;
    }
    s.IG.DG[5].eSoortPos = s.IG.DG[6].eSoortPos = STLPOS_KIPSTEUN_BOVEN;
    s.IG.DG[2].eSoortPos = STLPOS_MAATGEVEND;
    s.BEL.buiging[0] = 1;
    STR_KRACHT_KIP_EN_KNIKKIP& k = s.KR.kip_knikkip[0];
    k.qlast = q;
    std::strcpy(s.KR.szKipsteunenBovenInvoer, "LST=2");
    std::strcpy(s.KR.szKipsteunenOnderInvoer, "6");
    int32_t melding = 0, ok[2] = {0, 0}, fout = 0;
    KRSTL_BepaalKipSteunAfst(&s.KR, "LST=2", "6", L, 1, 1, 0, &melding, ok, &fout);
    ASSERT_EQ(k.keuze_ongest_lengte[0], KIP_KEUZE_UITGEBREID_BOVOND);
    ASSERT_EQ(k.aantal_delen[0], 4);
    for (int z = 0; z < 2; ++z)
        for (int d = 0; d < k.aantal_delen[z]; ++d) KRSTL_GetKipstMomUitKR_D(&s.IG, &s.KR, s.SA.mymax, z, d, 0);
    int32_t soort[7];
    for (int i = 0; i < 7; ++i) soort[i] = s.IG.DG[i].eSoortPos;
    const float mi = k.kip_msd_mi[0][2];

    EN3_P11_6_3_2_Toets(&s.SA, &s.BG, s.PG, s.PG4, s.MG, &s.IG, &s.KR, &s.BEL, &s.RES, &s.nuc, &s.UC);

    const STR_TUSRES_KIP_EN_KNIKKIP& t = s.RES.kip_knikkip[0];
    const STR_UNITY_CHECK* uc = nullptr;
    for (int i = 0; i < s.nuc; ++i)
        if (s.UC[i].artikel == KIP_ART_6_3_2) uc = &s.UC[i];
    ASSERT_NE(uc, nullptr);
    EXPECT_GT(uc->uc, 0.0f);
    EXPECT_GE(t.LstOffset, 0.0f);
    EXPECT_LE(t.LstOffset, 2000.0f);
    EXPECT_EQ(std::fmod(t.LstOffset, 100.0f), 0.0f);
    EXPECT_EQ(t.mtg_zijde, 0);
    // The section kinds, the layout at offset 0 and the part moments are back.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(s.IG.DG[i].eSoortPos, soort[i]) << i;
    EXPECT_FLOAT_EQ(k.kip_longest[0][0], 0.0f);
    EXPECT_FLOAT_EQ(k.kip_longest[0][3], 2000.0f);
    EXPECT_FLOAT_EQ(k.kip_msd_mi[0][2], mi);
    EXPECT_FLOAT_EQ(k.kip_longest[1][0], L) << "the bottom list stays";
    // The governing part is a restrained length of 2 m, not the whole span.
    EXPECT_LE(t.LstMtg_tot - t.LstMtg_vanaf, 2000.0f + 1e-3f);
}


// Two equal parts of a symmetric beam give equal unity checks: the first part stays governing.
TEST_F(KipToetsTest, EqualPartsKeepTheFirst) {
    Ligger b("IPE300", 6000.0f, -15.0f);
    b.Steunen("3;3");
    b.Toets();
    const STR_TUSRES_KIP_EN_KNIKKIP& t = b.s.RES.kip_knikkip[0];
    EXPECT_EQ(t.mtg_zijde, 0);
    EXPECT_EQ(t.mtg_deel[0], 1);
    EXPECT_FLOAT_EQ(t.LstMtg_vanaf, 0.0f);
    EXPECT_FLOAT_EQ(t.LstMtg_tot, 3000.0f);
    // Both flanges held at 3 m: a fork there, the equivalent length is the part.
    EXPECT_NEAR(t.lkip, 3000.0f, 1e-3f);
}

// A restraint that holds both flanges at one point (or one flange there and the other over its
// whole length) stops lateral movement and twist: a fork, l_kip = l_st. So does a restraint of the
// top flange alone where it is compressed, as under this sagging q (the annex's (1.4 - 0.8 beta) l_st
// is kept for a restraint of the flange in tension, tested below).
TEST_F(KipToetsTest, BothFlangesHeldAtARestraintMakeAFork) {
    struct Geval {
        const char *boven, *onder;
        float lkip;
    };
    for (const Geval& g : {Geval{"3;3", "3;3", 3000.0f}, Geval{"3;3", "0", 3000.0f}, Geval{"3;3", "6", 3000.0f},
                           Geval{"3;3", "2;4", 3000.0f}}) {
        SCOPED_TRACE(std::string(g.boven) + " / " + g.onder);
        Ligger b("IPE300", 6000.0f, -15.0f);
        int32_t melding = 0, ok[2] = {0, 0}, fout = 0;
        std::snprintf(b.s.KR.szKipsteunenBovenInvoer, sizeof b.s.KR.szKipsteunenBovenInvoer, "%s", g.boven);
        std::snprintf(b.s.KR.szKipsteunenOnderInvoer, sizeof b.s.KR.szKipsteunenOnderInvoer, "%s", g.onder);
        KRSTL_BepaalKipSteunAfst(&b.s.KR, g.boven, g.onder, b.s.KR.lschema[0], 1, 1, 0, &melding, ok, &fout);
        for (int z = 0; z < 2; ++z)
            for (int d = 0; d < b.s.KR.kip_knikkip[0].aantal_delen[z]; ++d)
                KRSTL_GetKipstMomUitKR_D(&b.s.IG, &b.s.KR, b.s.SA.mymax, z, d, 0);
        KRSTL_Bep_Kip_q_en_P_voor_delen(&b.s.IG, &b.s.KR, 1, 0);
        b.Toets();
        const STR_TUSRES_KIP_EN_KNIKKIP& t = b.s.RES.kip_knikkip[0];
        ASSERT_EQ(t.mtg_zijde, 0) << "the top flange is compressed";
        EXPECT_NEAR(t.lkip, g.lkip, 1e-3f);
    }
}

// Hogging end moments of 60 kNm with the 15 kN/m: the bottom flange is compressed at the supports,
// in tension at the restraints at 2.9 m (M = 60 - 7.5 x 2.9 x 3.1 = -7.4 kNm). The end part of the
// bottom flange governs (60 kNm); its restraint holds a flange not in compression there, so the
// annex's length stays: beta < 0, l_kip = 1.4 l_st = 4.06 m. Only the bottom flange is held there
// (both flanges held at one point would be a fork).
TEST_F(KipToetsTest, ARestraintOfTheFlangeInTensionKeepsTheAnnexLength) {
    Ligger b("IPE300", 6000.0f, -15.0f);
    for (int i = 0; i < b.s.IG.nDrsn; ++i) b.s.KR.KR_D[i].msd[0] += 60e6f;
    b.Steunen("6", "2.9;0.2;2.9");
    b.Toets();
    const STR_TUSRES_KIP_EN_KNIKKIP& t = b.s.RES.kip_knikkip[0];
    EXPECT_EQ(t.mtg_zijde, 1);
    EXPECT_NEAR(t.lkip, 1.4f * 2900.0f, 1.0f);
}

TEST_F(KipToetsTest, CompressedTeeFlangeTest) {
    Ligger b("IPE300", 6000.0f, -15.0f);
    STR_STAAL& s = b.s;
    EXPECT_EQ(EN3_P11_IsToetsingGedrukteTrandNodig(s.PG, &s.IG, &s.KR, &s.BEL, 0, 1, 0, 0), 0)
        << "a rolled IPE of ordinary length";
    // A fork length below five times the height, with bending.
    s.KR.kip_knikkip[0].gaffelLengte = 1000.0f;
    EXPECT_EQ(EN3_P11_IsToetsingGedrukteTrandNodig(s.PG, &s.IG, &s.KR, &s.BEL, 0, 1, 0, 0), 1);
    s.BEL.buiging[0] = 0;
    EXPECT_EQ(EN3_P11_IsToetsingGedrukteTrandNodig(s.PG, &s.IG, &s.KR, &s.BEL, 0, 1, 0, 0), 0);
    s.BEL.buiging[0] = 1;
    KRLIB_SetNormStaal(4);
    EXPECT_EQ(EN3_P11_IsToetsingGedrukteTrandNodig(s.PG, &s.IG, &s.KR, &s.BEL, 0, 1, 0, 0), 0)
        << "never under the recommended values";
    KRLIB_SetNormStaal(2);
    s.IG.isVerbindingsberekening = 1;
    EXPECT_EQ(EN3_P11_IsToetsingGedrukteTrandNodig(s.PG, &s.IG, &s.KR, &s.BEL, 0, 1, 0, 0), 0);
    s.IG.isVerbindingsberekening = 0;
    // Without any compressed fibre.
    for (int i = 0; i < s.IG.nDrsn; ++i) s.KR.KR_D[i].msd[0] = 0.0f;
    EXPECT_EQ(EN3_P11_IsToetsingGedrukteTrandNodig(s.PG, &s.IG, &s.KR, &s.BEL, 0, 1, 0, 0), 0);
}

// Effective restraints of a simply supported beam under a downward load: only restraints of the
// compressed top flange act, and one near a moment zero point does not. Both flanges held over
// their whole length ("0" entered for each) hold the compressed flange wherever it is: "0".
TEST_F(KipToetsTest, EffectiveRestraints) {
    struct Geval {
        const char* naam;
        int32_t bij210;  // the kind of the section at 210 mm
        const char* boven;  // the entered texts
        const char* onder;
        const char* verwacht;
    } gevallen[] = {
        {"top restraint near the support goes", 0, "", "", "2;4"},
        {"a bottom restraint beside it keeps it", STLPOS_KIPSTEUN_ONDER, "", "", "0.2;1.8;4"},
        {"both flanges held over their whole length", 0, "0", "0", "0"},
        {"one flange held: the restraints at the sections", 0, "0", "", "2;4"},
    };
    for (const Geval& g : gevallen) {
        Ligger b("IPE300", 6000.0f, -10.0f);
        STR_STAAL& s = b.s;
        const float x[7] = {0, 6000, 3000, 200, 2000, 4000, 210};
        const int32_t soort[7] = {STLPOS_MOMENTNULPUNT, 0, 0, STLPOS_KIPSTEUN_BOVEN, STLPOS_KIPSTEUN_BOVEN,
                                  STLPOS_KIPSTEUN_ONDER, g.bij210};
        for (int i = 0; i < 7; ++i) {
            s.IG.DG[i].xPos = x[i];
            s.IG.DG[i].eSoortPos = soort[i];
            s.KR.KR_D[i].msd[0] = -10.0f * x[i] * (6000.0f - x[i]) / 2.0f;
        }
        std::snprintf(s.KR.szKipsteunenBovenInvoer, sizeof s.KR.szKipsteunenBovenInvoer, "%s", g.boven);
        std::snprintf(s.KR.szKipsteunenOnderInvoer, sizeof s.KR.szKipsteunenOnderInvoer, "%s", g.onder);
        char boven[256] = {}, onder[256] = {};
        KRSTL_Kip_BepalingEffectieveKipsteunen(&s.IG, s.PG, &s.KR, &s.RES, 0.0f, 0, boven, onder);
        EXPECT_STREQ(boven, g.verwacht) << g.naam;
        EXPECT_STREQ(onder, g.verwacht) << g.naam;
        EXPECT_EQ(s.RES.kip_knikkip[0].VoorwaardeKip, F_NA3_P11_NB_74) << g.naam;
        if (std::strcmp(g.verwacht, "0") != 0) {
            EXPECT_EQ(s.IG.DG[5].eSoortPos & STLPOS_KIPSTEUN_ONDER, 0) << "the tension flange's restraint goes";
        }
    }
}

TEST_F(KipToetsTest, InFireTheCompressionFlangeReductionsApply) {
    const float L = 6000.0f, q = -6.0f;
    Ligger b("IPE300", L, q);
    STR_INVOER_GEG& IG = b.s.IG;
    IG.belcombtype = 6;
    IG.bIsBrandBerekening = 1;
    IG.ky_Theta[0] = 0.6f;
    IG.kE_Theta[0] = 0.3f;
    IG.GammaM_fi_mech = 1.0f;
    b.Toets();

    const STR_TUSRES_KIP_EN_KNIKKIP& t = b.s.RES.kip_knikkip[0];
    const STR_PROFIEL_GEG& P = b.P();
    const double lambda20 = std::sqrt(P.wpl[0] * 235.0 / t.Mcr);
    const double lambda = lambda20 * std::sqrt(0.6 / 0.3), alpha = 0.65;
    const double phi = 0.5 * (1 + alpha * lambda + lambda * lambda);
    const double chi = 1 / (phi + std::sqrt(phi * phi - lambda * lambda));
    const double MbRd = chi * P.wpl[0] * 0.6 * 235.0;
    EXPECT_NEAR(t.brand.lambda_LT_rel_T20, lambda20, 1e-5);
    EXPECT_NEAR(t.lambda_LT_rel, lambda, 1e-5);
    EXPECT_NEAR(b.s.KR.kip_knikkip[0].chi_LT, chi, 1e-5);
    EXPECT_NEAR(t.MbRd, MbRd, 1e-5 * MbRd);
    EXPECT_FLOAT_EQ(t.f_red, 1.0f);
    const STR_UNITY_CHECK* uc = b.Entry(44785);
    ASSERT_NE(uc, nullptr);
    EXPECT_EQ(uc->norm, NORM_EN1993_1_2);
    EXPECT_EQ(uc->formule, 44809);
    EXPECT_NEAR(uc->uc, -q * L * L / 8 / MbRd, 1e-5 * (-q * L * L / 8 / MbRd));
}

TEST_F(KipToetsTest, MessagesOfTheCodeVariantAndTheEndConnections) {
    const auto meldingen = [](const STR_STAAL& s, int32_t nummer) {
        int n = 0;
        for (int i = 0; i < s.nuc; ++i) n += s.UC[i].eMelding == nummer;
        return n;
    };
    {
        Ligger b("IPE300", 6000.0f, -15.0f);
        b.Steunen("2;2;2");
        b.Toets();
        EXPECT_EQ(meldingen(b.s, 156), 0);
        EXPECT_EQ(meldingen(b.s, 91), 0);
    }
    {
        // Under the recommended values the critical moment still comes from the Dutch annex: one
        // message for the member, however many parts.
        KRLIB_SetNormStaal(4);
        Ligger b("IPE300", 6000.0f, -15.0f);
        b.Steunen("2;2;2");
        b.s.IG.VerbindingsMethode[1] = 6;  // a shear connection at the end
        b.Toets();
        EXPECT_EQ(meldingen(b.s, 156), 1);
        EXPECT_EQ(meldingen(b.s, 91), 1);
        EXPECT_NE(b.Entry(KIP_ART_6_3_2), nullptr);
    }
}

}  // namespace

namespace {

// The critical moment of a tee by 6.3.2.2(2) with z_j (issue 135): IPET 300 over 4 m under a
// uniform moment, G = E / 2.6 of the record (the issue takes G = 81000: 78.41 and 40.56 kNm).
// Flange compressed: 391.1 kN x (sqrt(19.5 + 20715 + 2341.6) + 48.39) mm = 78.33 kNm; stem
// compressed: 391.1 x (151.91 - 48.39) = 40.48 kNm; without z_j (C3 = 0 with the flange compressed
// under a load along the part): 391.1 x 143.99 = 56.31 kNm. End moments psi = 0: C1 1.879 and C3
// 0.939 (the table of monosymmetric sections): 1.879 x 391.1 x (sqrt(19.5 + 20715 + 45.44^2) + 45.44)
// = 1.879 x 391.1 x (150.99 + 45.44) = 144.35 kNm.
TEST_F(KipToetsTest, ATeeHasTheCriticalMomentOfItsMonosymmetry) {
    stltest::Staaf t("IPET300", 4000.0f);
    ASSERT_TRUE(t.geladen);
    const STR_PROFIEL_GEG& P = t.s.PG[0];
    const STR_MATERIAAL_GEG& M = t.s.MG[0];
    EXPECT_NEAR(KRSTL_Mcr_Tee(P, M, 4000.0f, 1.0f, false, true) / 1e6, 78.33, 0.1);
    EXPECT_NEAR(KRSTL_Mcr_Tee(P, M, 4000.0f, 1.0f, false, false) / 1e6, 40.48, 0.1);
    EXPECT_NEAR(KRSTL_Mcr_Tee(P, M, 4000.0f, 1.0f, true, true) / 1e6, 56.31, 0.1);
    EXPECT_NEAR(KRSTL_Mcr_Tee(P, M, 4000.0f, 0.0f, false, true) / 1e6, 144.35, 0.3);
    stltest::Staaf i("IPE300", 4000.0f);
    EXPECT_EQ(KRSTL_Mcr_Tee(i.s.PG[0], i.s.MG[0], 4000.0f, 1.0f, false, true), 0.0f) << "no tee";
}

}  // namespace
