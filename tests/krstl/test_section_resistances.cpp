// Tension, compression, bending and shear resistance of a section (EN 1993-1-1 6.2.3 to 6.2.6)
// and their unity checks. Hand values use the published properties of IPE 300: A 53.81 cm2,
// Wpl,y 628.4 cm3, Wel,y 557.1 cm3, Wpl,z 125.2 cm3, Iy 8356 cm4, Av,z 25.68 cm2, h 300, b 150,
// tw 7.1, tf 10.7, r 15 mm.
#include <cmath>

#include "EN3P11_62.h"
#include "StlCapaciteit.h"
#include "stl_doorsnede.h"

namespace {

constexpr float kFy = 235.0f;
constexpr double kA = 5381.0, kWply = 628.4e3, kWely = 557.1e3, kWplz = 125.2e3, kIy = 8356e4;

class SectionResistanceTest : public stltest::DoorsnedeTest {
protected:
    float Npl() { return KRSTL_Bep_TrekCapaciteit(S().PG, S().PG4, S().MG, &S().IG, &S().RES, 3); }
    float Nc() { return KRSTL_Bep_DrukCapaciteit(S().PG, S().PG4, S().MG, &S().IG, &S().RES, 3); }
    float Mc(int r) { return KRSTL_Bep_MomentCapaciteit(S().PG, S().PG4, S().MG, &S().IG, 3, r); }
    float Vc(int r) { return KRSTL_Bep_DwarskrachtCapaciteit(S().PG, S().PG4, S().MG, &S().IG, &S().RES, 3, r); }
    void Trek() { EN3_P11_6_2_3_TrekToets(&S().BG, S().PG, S().PG4, S().MG, &S().IG, &S().KR, &S().BEL, 3, &S().RES, &S().nuc, &S().UC); }
    void Druk() { EN3_P11_6_2_4_DrukToets(&S().BG, S().PG, S().PG4, S().MG, &S().IG, &S().KR, &S().BEL, 3, &S().RES, &S().nuc, &S().UC); }
    void Buiging(int r) { EN3_P11_6_2_5_Toets(&S().BG, S().PG, S().PG4, S().MG, &S().IG, &S().KR, &S().BEL, &S().RES, 3, r, &S().nuc, &S().UC); }
    float Dwarskracht(int r) {
        float uc = -1.0f;
        EN3_P11_6_2_6_Toets(&S().BG, S().PG, S().PG4, S().MG, &S().IG, &S().KR, &S().BEL, &S().RES, 3, r, &S().nuc, &S().UC, &uc, 0);
        return uc;
    }
    void ExpectEntry(const STR_UNITY_CHECK& e, int32_t norm, int32_t artikel, int32_t formule, int32_t richting, float uc) {
        EXPECT_EQ(e.norm, norm);
        EXPECT_EQ(e.artikel, artikel);
        EXPECT_EQ(e.formule, formule);
        EXPECT_EQ(e.Richting, richting);
        EXPECT_EQ(e.plaats, 3);
        EXPECT_FLOAT_EQ(e.afstand, 3000.0f);
        EXPECT_NEAR(e.uc, uc, 0.005 * uc);
    }
};

TEST_F(SectionResistanceTest, Ipe300NormalForceResistancesAsUnityChecks) {
    Laad("IPE300");
    const double NplHand = kA * kFy;  // 6.2.3(2) formula 6.6: 1264.5 kN
    EXPECT_NEAR(Npl(), 1264.5e3, 0.005 * NplHand);
    EXPECT_NEAR(Nc(), NplHand, 0.005 * NplHand) << "class 1: 6.2.4(2) formula 6.10";

    Krachten(3, 632.3e3f, 0, 0, 0, 0);
    Trek();
    auto t = Toetsen();
    ASSERT_EQ(t.size(), 1u) << "no shear, no torsion: the tension check alone";
    ExpectEntry(t[0], 43011, 43263, 44403, -1, static_cast<float>(632.3e3 / NplHand));
    EXPECT_EQ(t[0].ntusres, 0);

    Krachten(3, -948.4e3f, 0, 0, 0, 0);
    Druk();
    t = Toetsen();
    ASSERT_EQ(t.size(), 2u);
    ExpectEntry(t[1], 43011, 43264, 44406, -1, static_cast<float>(948.4e3 / NplHand));
}

TEST_F(SectionResistanceTest, NetSectionGovernsOnlyWithHoles) {
    struct Geval {
        float gatFlens, gatLijf;
        bool netto;
    };
    for (const Geval& g : {Geval{0.004f, 0.005f, false}, Geval{600.0f, 400.0f, true}, Geval{100.0f, 0.0f, false}}) {
        Laad("IPE300");
        P().a_gat_flens = g.gatFlens;
        P().a_gat_lijf = g.gatLijf;
        // Formula 6.7: 0.9 Anet fu / gamma_M2 with fu 360 and gamma_M2 1.25.
        const float NuRd = 0.9f * (P().a - g.gatFlens - g.gatLijf) * 360.0f / 1.25f;
        const float NplRd = P().a * kFy;
        EXPECT_NEAR(Npl(), g.netto ? NuRd : NplRd, 1.0f) << g.gatFlens;
    }
}

TEST_F(SectionResistanceTest, Ipe300BendingResistancesByClass) {
    Laad("IPE300");
    EXPECT_NEAR(Mc(1), 147.7e6, 0.005 * kWply * kFy) << "class 1: Wpl,y fy, 147.7 kNm";
    EXPECT_NEAR(Mc(2), kWplz * kFy, 0.005 * kWplz * kFy);
    Klasse(2);
    EXPECT_NEAR(Mc(1), kWply * kFy, 0.005 * kWply * kFy) << "class 2 is plastic too";
    Klasse(3);
    EXPECT_NEAR(Mc(1), kWely * kFy, 0.005 * kWely * kFy) << "class 3: Wel,y fy";

    Klasse(1);
    Krachten(3, 0, 0, 0, -100e6f, 10e6f);
    Buiging(1);
    Buiging(2);
    const auto t = Toetsen();
    ASSERT_EQ(t.size(), 2u);
    ExpectEntry(t[0], 43011, 43265, 44415, 0, static_cast<float>(100e6 / (kWply * kFy)));
    ExpectEntry(t[1], 43011, 43265, 44416, 1, static_cast<float>(10e6 / (kWplz * kFy)));
}

TEST_F(SectionResistanceTest, ClassFourByEffectivePropertiesOrReducedStress) {
    Laad("IPE300", 4);
    S().IG.DG[2].fMG_sigma_plooi = 200.0f;
    const float A = P().a, W = P().w[0];
    struct Geval {
        float aandeel;  // effective / gross
        bool effectief;
    };
    // In bending an I-section fully effective about the axis takes W_eff = W_el at f_y (6.15): the
    // reduced stress of 5.5.2(9) belongs to the axis whose compressed parts are class 4.
    for (const Geval& g : {Geval{0.99f, true}, Geval{0.9995f, false}}) {
        S().PG4[0].a = g.aandeel * A;
        S().PG4[0].w[0] = g.aandeel * W;
        EXPECT_FLOAT_EQ(Nc(), g.effectief ? g.aandeel * A * kFy : A * 200.0f) << g.aandeel;
        EXPECT_FLOAT_EQ(Mc(1), g.aandeel * W * kFy) << g.aandeel;
    }
}

TEST_F(SectionResistanceTest, Ipe300ShearAreaAndPlasticShearResistance) {
    Laad("IPE300");
    // 6.2.6(3)a: Av = A - 2 b tf + (tw + 2 r) tf = 25.68 cm2, more than eta hw tw = 23.74 cm2.
    const double Av = kA - 2 * 150 * 10.7 + (7.1 + 2 * 15) * 10.7;
    EXPECT_NEAR(EN3_P11_6_2_6_h3_Av(S().PG, S().MG, &S().IG, 3, 2, 2), Av, 0.005 * Av);
    const double VplHand = 2568.0 * kFy / std::sqrt(3.0);  // formula 6.18: 348.4 kN
    EXPECT_NEAR(Vc(1), 348.4e3, 0.005 * VplHand);
    EXPECT_NEAR(Vc(2), 2 * 150 * 10.7 * kFy / std::sqrt(3.0), 500.0) << "Vy on the flanges, 2 b tf";

    Krachten(3, 0, 0, 174.2e3f, 0, 0);
    EXPECT_NEAR(Dwarskracht(1), 174.2e3 / VplHand, 0.005);
    const auto t = Toetsen();
    ASSERT_EQ(t.size(), 1u);
    ExpectEntry(t[0], 43011, 43266, 44418, 0, static_cast<float>(174.2e3 / VplHand));

    // Class 3: the elastic equivalent area tw Iy / S of 6.2.6(4) with S = Wpl,y / 2.
    Klasse(3);
    const double Aw = 7.1 * kIy / (kWply / 2);
    EXPECT_NEAR(Vc(1), Aw * kFy / std::sqrt(3.0), 0.005 * Aw * kFy / std::sqrt(3.0));
}

// A class-4 section keeps V_pl,Rd of (6.18) at f_y (6.2.6(2)): the reduced stress up to which its
// plates stay class 3 (5.5.2(9)) is a compression limit, and the shear buckling of a slender web is
// EN 1993-1-5 5.2 to 5.5, checked beside it. Hand values (eta 1.2 for S235, gamma_M0 = gamma_M1 = 1):
// - IPE 300 rolled, 6.2.6(3)a: A_v = 5381 - 2 x 150 x 10.7 + (7.1 + 30) x 10.7 = 2568 mm2,
//   V_pl,Rd = 2568 x 235 / sqrt 3 = 348.4 kN (at sigma = 100 it was 148.3 kN);
// - welded I 1000/300/8/20, 6.2.6(3)d: A_v = eta h_w t_w = 1.2 x 960 x 8 = 9216 mm2,
//   V_pl,Rd = 9216 x 235 / sqrt 3 = 1250.4 kN (at the section's sigma of 24 it was about 128 kN);
// - the IPE 300 in fire, EN 1993-1-2 4.2.3.4(4) with k_p0.2,theta = 0.5 (Annex E) and
//   gamma_M0 / gamma_M,fi = 1: 0.5 x 348.4 = 174.2 kN.
TEST_F(SectionResistanceTest, ClassFourShearResistanceIsPlasticAtTheYieldStrength) {
    struct Geval {
        const char* profiel;
        float sigmaPlooi, kTheta;  // kTheta 0: room temperature
        double V;
    };
    const double tauy = kFy / std::sqrt(3.0);
    for (const Geval& g : {Geval{"IPE300", 100.0f, 0.0f, 2568.07 * tauy}, Geval{"I=1000/300/8/20/5", 24.0f, 0.0f, 9216.0 * tauy},
                           Geval{"IPE300", 100.0f, 0.5f, 0.5 * 2568.07 * tauy}}) {
        Laad(g.profiel, 4);
        for (int i = 0; i < S().IG.nDrsn; ++i) S().IG.DG[i].fMG_sigma_plooi = g.sigmaPlooi;
        if (g.kTheta > 0.0f) {
            STR_INVOER_GEG& ig = S().IG;
            ig.belcombtype = 6;
            ig.bIsBrandBerekening = 1;
            for (float& k : ig.ky_Theta) k = g.kTheta;
            ig.GammaM_fi_mech = 1.0f;
        }
        EXPECT_NEAR(Vc(1), g.V, 0.002 * g.V) << g.profiel << " k " << g.kTheta;
    }
}

// The class-4 welded I 1000/300/8/20 S235 (h_w / t_w = 120 above 72 eps / eta = 60) under V_z = 800 kN
// alone, panel a = 6000 mm with non-rigid end posts: (6.17) 800 / 1250.4 = 0.640 (above), and beside
// it (5.10): lambda_w = 960 / (86.4 x 8) = 1.389 (5.6), chi_w = 0.83 / 1.389 = 0.5976 (Table 5.1),
// V_bw,Rd = 0.5976 x 235 x 960 x 8 / sqrt 3 = 622.7 kN (5.2); c = 6000 (0.25 + 1.6 x 300 x 20^2 /
// (8 x 960^2)) = 1656.3 mm, V_bf,Rd = 300 x 20^2 x 235 / 1656.3 = 17.0 kN with M_Ed = 0 (5.8);
// V_b,Rd = 639.7 kN <= 1250.4, eta_3 = 800 / 639.7 = 1.251.
TEST_F(SectionResistanceTest, ClassFourSlenderWebKeepsItsShearBucklingCheck) {
    Laad("I=1000/300/8/20/5", 4);
    for (int i = 0; i < S().IG.nDrsn; ++i) S().IG.DG[i].fMG_sigma_plooi = 24.0f;
    Krachten(3, 0, 0, 800e3f, 0, 0);
    EXPECT_NEAR(Dwarskracht(1), 0.640, 0.002);
    const STR_UNITY_CHECK* plooi = nullptr;
    for (int16_t i = 0; i < S().nuc; ++i)
        if (S().UC[i].artikel == 44269) plooi = &S().UC[i];
    ASSERT_NE(plooi, nullptr);
    EXPECT_NEAR(plooi->uc, 1.251, 0.003);
}

TEST_F(SectionResistanceTest, ShearAreasByProfileKind) {
    struct Geval {
        const char* profiel;
        int32_t gewalst, richting;
    };
    // eta = 1.2 for S235; hw = h - 2 tf.
    for (const Geval& g : {Geval{"HEA300", 1, 2}, Geval{"HEA300", 1, 1}, Geval{"IPE300", 2, 2}, Geval{"IPE300", 2, 1},
                           Geval{"K200/100/8", 1, 2}, Geval{"K200/100/8", 1, 1}, Geval{"K200/100/8", 2, 2},
                           Geval{"B168.3/8", 1, 2}, Geval{"STRIP 200*10", 1, 2}, Geval{"UNP200", 1, 2},
                           Geval{"UNP200", 1, 1}}) {
        Laad(g.profiel);
        P().gewalst = g.gewalst;
        const STR_PROFIEL_GEG& p = P();
        const float A = p.a, h = p.h, b = p.b, tw = p.tw, tf = p.tf, r = p.r, hw = h - 2 * tf;
        const bool web = g.richting == 2;
        float verwacht = 0.0f;
        switch (p.type) {
            case 6:  // rolled H: 6.2.6(3)a
                verwacht = web ? std::max(1.2f * hw * tw, A - 2 * b * tf + (tw + 2 * r) * tf) : 2 * b * tf;
                break;
            case 4:  // welded I: 6.2.6(3)d and (3)e
                verwacht = web ? 1.2f * hw * tw : A - hw * tw;
                break;
            case 12:  // RHS: 6.2.6(3)f rolled, (3)d welded
                verwacht = g.gewalst == 1 ? A * (web ? h : b) / (b + h) : 1.2f * 2 * hw * tw;
                break;
            case 11: verwacht = 2 * A / 3.14159265f; break;  // 6.2.6(3)g
            case 15: verwacht = A; break;
            case 5:  // channel: 6.2.6(3)b
                verwacht = web ? A - 2 * b * tf + (tw + r) * tf : 2 * tf * (b - tw);
                break;
        }
        ASSERT_GT(verwacht, 0.0f) << g.profiel << " type " << p.type;
        EXPECT_NEAR(EN3_P11_6_2_6_h3_Av(S().PG, S().MG, &S().IG, 3, g.richting, 2), verwacht, 1e-3f * verwacht)
            << g.profiel << " gewalst " << g.gewalst << " direction " << g.richting;
    }
}

TEST_F(SectionResistanceTest, SlenderWebIsCheckedForShearBuckling) {
    // EN 1993-1-5 5.1(2): hw / tw above 72 eps / eta = 60 for S235; IPE 300 has 278.6 / 7.1 = 39.
    // A slender web of an I-section is checked (5.2 to 5.5, article 44269) at the section, not only
    // remarked on (message 101, which would leave a passing member unchecked).
    for (float tw : {7.1f, 4.0f}) {
        Laad("IPE300");
        P().tw = tw;
        Krachten(3, 0, 0, 50e3f, 0, 0);
        Dwarskracht(1);
        const bool slank = (300.0f - 2 * 10.7f) / tw > 60.0f;
        EXPECT_FALSE(HeeftMelding(101)) << tw;
        int gevonden = 0;
        for (int16_t i = 0; i < S().nuc; ++i) {
            const STR_UNITY_CHECK& e = S().UC[i];
            if (e.artikel != 44269) continue;
            ++gevonden;
            EXPECT_EQ(e.norm, 43015);
            EXPECT_EQ(e.formule, 44271);
            EXPECT_EQ(e.plaats, 3);
            EXPECT_GT(e.uc, 0.0f);
        }
        EXPECT_EQ(gevonden, slank ? 1 : 0) << tw;
    }
}

TEST_F(SectionResistanceTest, MissingPartialFactorOrUnknownClassNeverPasses) {
    Laad("IPE300");
    S().MG[0].Gamma_M0 = 0.0f;
    EXPECT_EQ(Npl(), 0.0f);
    EXPECT_EQ(Mc(1), 0.0f);
    EXPECT_EQ(Vc(1), 0.0f) << "no resistance, not an infinite one";
    Krachten(3, 0.0f, 0, 100e3f, 0, 0);
    EXPECT_FLOAT_EQ(Dwarskracht(1), 999.0f);
    EXPECT_FLOAT_EQ(EN3_P11_6_2_3_frm_6_5(0.0f, 0.0005f), 999.0f) << "tension 0 against 0.0005";
    EXPECT_FLOAT_EQ(EN3_P11_6_2_5_frm_6_12(0.0f, 0.0f), 999.0f);

    S().MG[0].Gamma_M0 = 1.0f;
    Klasse(7);
    EXPECT_FLOAT_EQ(Nc(), 0.001f);
    EXPECT_FLOAT_EQ(Mc(1), 0.001f);
    EXPECT_EQ(Vc(1), 0.0f);
    EXPECT_EQ(Warnings("Unknown section class"), 3);
}

TEST_F(SectionResistanceTest, FireValuesAreNeverAboveTheRoomTemperatureValues) {
    struct Geval {
        float ky;
        float factor;  // expected share of the room-temperature value
    };
    for (const Geval& g : {Geval{0.6f, 0.6f}, Geval{1.3f, 1.0f}}) {
        Laad("IPE300");
        STR_INVOER_GEG& ig = S().IG;
        ig.belcombtype = 6;
        ig.bIsBrandBerekening = 1;
        for (float& k : ig.ky_Theta) k = g.ky;
        ig.GammaM_fi_mech = 1.0f;
        ig.Kappa1 = ig.Kappa2 = 1.0f;
        // EN 1993-1-2 4.2.3.1 and 4.2.3.3: ky,theta times the resistance, gamma_M0 / gamma_M,fi = 1.
        EXPECT_NEAR(Npl(), g.factor * P().a * kFy, 1.0f) << g.ky;
        EXPECT_NEAR(Mc(1), g.factor * P().wpl[0] * kFy, 100.0f) << g.ky;
        Krachten(3, 100e3f, 0, 0, 50e6f, 0);
        Trek();
        Buiging(1);
        const auto t = Toetsen();
        ASSERT_EQ(t.size(), 2u);
        EXPECT_EQ(t[0].norm, 43012);
        EXPECT_EQ(t[0].artikel, 44783);
        EXPECT_EQ(t[0].formule, 44801);
        EXPECT_EQ(t[1].artikel, 44785);
        EXPECT_EQ(t[1].formule, 44807);
    }
}

TEST_F(SectionResistanceTest, TwoWebBeamSharesItsShearEquallyAndWarnsOnAnUnequalLoad) {
    struct Geval {
        float links;
        bool waarschuwing;
    };
    for (const Geval& g : {Geval{50.4f, false}, Geval{50.6f, true}}) {
        Laad("IPE300");
        P().type = 20;
        S().KR.VerhoudingLinksRechts = g.links;
        Krachten(3, 0, 0, 100e3f, 0, 0);
        const float VRd = Vc(1);
        EXPECT_NEAR(Dwarskracht(1), 100e3f / VRd, 1e-5f) << "|0.5 V| against 0.5 VRd";
        EXPECT_EQ(HeeftMelding(174), g.waarschuwing) << g.links;
    }
}

}  // namespace
