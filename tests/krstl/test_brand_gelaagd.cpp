// Layered temperatures of integrated floor beams: the table lookup with its best fit and
// interpolations, the result record, the Dividared web curves and the bottom-plate formulas 7.2
// and 7.5.
#include <cmath>
#include <cstring>
#include <string>

#include "StlBrandGelaagd.h"
#include "brand_test.h"
#include "stl_staaf.h"

namespace {

using brandtest::BrandTest;

struct Rij {
    int32_t type;
    const char* naam;
    double hv, tw, bo, to, bu, tu;
    float T[4][4];  // [time][point], the fire-test values
};

const Rij kProefRijen[] = {
    {18, "1/2 HE220M 430x15", 120, 15.5, 226, 26, 430, 15,
     {{524, 413, 110, 0}, {768, 646, 259, 0}, {889, 771, 408, 0}, {979, 837, 516, 0}}},
    {20, "THQ 150*5-190*12-400*8", 150, 5, 190, 12, 400, 8,
     {{636, 645, 147, 0}, {837, 793, 418, 0}, {945, 881, 616, 0}, {1007, 941, 725, 0}}},
    {50, "Dividared H200/10/20", 200, 12, 300, 20, 500, 10,
     {{609, 486, 38, 627}, {834, 706, 79, 856}, {937, 833, 120, 952}, {996, 905, 158, 1008}}},
};

int32_t Zoek(const Rij& r, double duur, STR_BRAND_GELAAGDE_TEMP_DataPunten& uit, double tu = -1, double bu = -1) {
    return KRSTL_Brand_Gelaagd_ZoekData_Temperatuur(r.type, 0, r.bo, r.to, bu < 0 ? r.bu : bu, tu < 0 ? r.tu : tu, r.tw,
                                                    r.hv, duur, &uit);
}

TEST_F(BrandTest, TheTestRowsAreFoundAsExactMatches) {
    for (const Rij& r : kProefRijen) {
        SCOPED_TRACE(r.naam);
        for (int t = 0; t < 4; ++t) {
            STR_BRAND_GELAAGDE_TEMP_DataPunten uit;
            ASSERT_EQ(Zoek(r, 30.0 * (t + 1), uit), 1);
            for (int p = 0; p < 4; ++p) EXPECT_FLOAT_EQ(uit.ThetaA[p], r.T[t][p]) << t << " " << p;
            EXPECT_FLOAT_EQ(uit.BrandwerendheidsEis, 30.0f * (t + 1));
            // An exact match names no best-fit rows.
            EXPECT_STREQ(uit.BestFitPrf[0].szProfNaam_dunner, "");
            EXPECT_STREQ(uit.BestFitPrf[0].szProfNaam_dikker, "");
        }
    }
}

TEST_F(BrandTest, FireTestValuesOfTheHeavyBottomPlates) {
    // The product's fire-test values of the Dividared H200/30/20 and H200/40/20 at 60 minutes
    // (as recorded with the self-test cases): the first is found as an exact match; a plate of
    // 32 mm between them takes 0.2 of the step from 30 to 40 mm, 736 + 0.2 (705 - 736) = 729.8,
    // 683 + 0.2 (660 - 683) = 678.4, 70 + 0.2 (67 - 70) = 69.4, 731 + 0.2 (704 - 731) = 725.6.
    struct Geval {
        double tu;
        float T[4];
    };
    const Geval gevallen[] = {{30, {736, 683, 70, 731}}, {40, {705, 660, 67, 704}}, {32, {729.8f, 678.4f, 69.4f, 725.6f}}};
    for (const Geval& g : gevallen) {
        STR_BRAND_GELAAGDE_TEMP_DataPunten uit;
        ASSERT_EQ(KRSTL_Brand_Gelaagd_ZoekData_Temperatuur(50, 0, 300, 20, 500, g.tu, 12, 200, 60.0, &uit), 1) << g.tu;
        for (int p = 0; p < 4; ++p) EXPECT_NEAR(uit.ThetaA[p], g.T[p], 1e-3) << g.tu << " " << p;
    }
    // At 32 mm the best fit and its neighbour are named.
    STR_BRAND_GELAAGDE_TEMP_DataPunten uit;
    ASSERT_EQ(KRSTL_Brand_Gelaagd_ZoekData_Temperatuur(50, 0, 300, 20, 500, 32, 12, 200, 60.0, &uit), 1);
    EXPECT_STREQ(uit.BestFitPrf[3].szProfNaam_dunner, "Dividared H200/30/20");
    EXPECT_STREQ(uit.BestFitPrf[3].szProfNaam_dikker, "Dividared H200/40/20");
}

TEST_F(BrandTest, DurationsBetweenAndBelowTheTableTimes) {
    const Rij& ifb = kProefRijen[0];
    STR_BRAND_GELAAGDE_TEMP_DataPunten uit;
    ASSERT_EQ(Zoek(ifb, 45.0, uit), 1);
    EXPECT_FLOAT_EQ(uit.ThetaA[0], (524.0f + 768.0f) / 2);
    EXPECT_FLOAT_EQ(uit.ThetaA[2], (110.0f + 259.0f) / 2);
    ASSERT_EQ(Zoek(ifb, 100.0, uit), 1);
    EXPECT_FLOAT_EQ(uit.ThetaA[1], 771.0f + (837.0f - 771.0f) / 3);
    ASSERT_EQ(Zoek(ifb, 20.0, uit), 1);  // the 30-minute values serve shorter durations
    EXPECT_FLOAT_EQ(uit.ThetaA[0], 524.0f);
    ASSERT_EQ(Zoek(ifb, 120.0005, uit), 0);  // above 120
    EXPECT_FLOAT_EQ(uit.ThetaA[0], 0.0f);
    EXPECT_EQ(Zoek(ifb, 0.001, uit), 0);  // no time block
    EXPECT_EQ(Zoek(ifb, -5.0, uit), 0);
}

TEST_F(BrandTest, ADividaredBetweenTwoBottomPlatesIsInterpolatedInTheThickness) {
    const Rij& div = kProefRijen[2];
    const STR_BRAND_GELAAGDE_TEMP_TABELRIJ& dun = kBrandGelaagdDividared[0];
    const STR_BRAND_GELAAGDE_TEMP_TABELRIJ& dik = kBrandGelaagdDividared[1];
    ASSERT_STREQ(dun.szProfNaam, "Dividared H200/10/20");
    ASSERT_STREQ(dik.szProfNaam, "Dividared H200/15/20");
    STR_BRAND_GELAAGDE_TEMP_DataPunten uit;
    ASSERT_EQ(Zoek(div, 60.0, uit, 12.0), 1);
    for (int p = 0; p < 4; ++p)
        EXPECT_NEAR(uit.ThetaA[p], dun.tijd[1].ThetaA[p] + (dik.tijd[1].ThetaA[p] - dun.tijd[1].ThetaA[p]) * 2 / 5, 1e-3)
            << p;
    for (const auto& naam : uit.BestFitPrf) {
        EXPECT_STREQ(naam.szProfNaam_dunner, "Dividared H200/10/20");
        EXPECT_STREQ(naam.szProfNaam_dikker, "Dividared H200/15/20");
    }
    // Outside the table range of a Dividared: no data.
    EXPECT_EQ(Zoek(div, 60.0, uit, -1, 510.0), 0);
    EXPECT_EQ(Zoek(div, 60.0, uit, 9.99), 0);
}

TEST_F(BrandTest, TheRangeOfTheDividaredTable) {
    struct Geval {
        double hv, tw, bo, to, bu, tu;
        bool binnen;
    };
    const Geval gevallen[] = {
        {200, 12, 300, 20, 500, 10, true},     {199.999, 11.999, 299.999, 19.999, 500.001, 9.999, true},
        {199.99, 12, 300, 20, 500, 10, false}, {200, 11.99, 300, 20, 500, 10, false},
        {200, 12, 299.99, 20, 500, 10, false}, {200, 12, 300, 19.99, 500, 10, false},
        {200, 12, 300, 20, 500.01, 10, false}, {200, 12, 300, 20, 500, 9.99, false},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(KRSTL_Brand_Gelaagd_VoldoetDividaredAfmetingAanTabel(g.hv, g.tw, g.bo, g.to, g.bu, g.tu), g.binnen)
            << g.hv << " " << g.tw << " " << g.bo << " " << g.to << " " << g.bu << " " << g.tu;
}

TEST_F(BrandTest, BestFitKeys) {
    // Profile: b_u 500, t_u 20, t_w 12, h_vloer 265. Each case offers one row to the record.
    struct Geval {
        const char* wat;
        STR_BRAND_GELAAGDE_TEMP_BESTFIT voor;
        double bu, tu, tw, hv, T;
        int32_t neemt;
    };
    const STR_BRAND_GELAAGDE_TEMP_BESTFIT leeg{}, bf{450, 15, 10, 200, 600, 3};
    const Geval gevallen[] = {
        {"first eligible row", leeg, 400, 10, 8, 150, 500, 1},
        {"plate thicker than the profile's", leeg, 400, 25, 8, 150, 500, 0},
        {"plate wider than the profile's", leeg, 510, 10, 8, 150, 500, 0},
        {"thicker plate", bf, 400, 20, 30, 999, 100, 1},
        {"thinner plate", bf, 500, 10, 12, 265, 900, 0},
        {"same thickness, wider", bf, 500, 15, 5, 100, 100, 1},
        {"same thickness, narrower", bf, 400, 15, 12, 265, 900, 0},
        {"web closer to the profile's", bf, 450, 15, 12, 100, 100, 1},
        {"web thicker than the profile's", bf, 450, 15, 14, 265, 900, 0},
        {"same web, floor closer", bf, 450, 15, 10, 265, 100, 1},
        {"same web, floor above the profile's", bf, 450, 15, 10, 300, 900, 0},
        {"same web, lower floor", bf, 450, 15, 10, 150, 900, 0},
    };
    for (const Geval& g : gevallen) {
        STR_BRAND_GELAAGDE_TEMP_BESTFIT rec = g.voor;
        EXPECT_EQ(KRSTL_Brand_Gelaagd_ZoekData_TestBestFit(0, 1, 500, 20, 12, 265, g.bu, g.tu, g.tw, g.hv, g.T, 7, -1,
                                                           &rec),
                  g.neemt)
            << g.wat;
        if (g.neemt) {
            EXPECT_DOUBLE_EQ(rec.t_u, g.tu) << g.wat;
            EXPECT_DOUBLE_EQ(rec.temperatuur, g.T) << g.wat;
            EXPECT_EQ(rec.rij, 7) << g.wat;
        } else {
            EXPECT_EQ(rec.rij, g.voor.rij) << g.wat;
        }
    }
    // A best fit whose web or floor exceeds the profile's gives way; at the profile's floor
    // height the hotter row wins.
    STR_BRAND_GELAAGDE_TEMP_BESTFIT te{450, 15, 14, 200, 600, 3};
    EXPECT_EQ(KRSTL_Brand_Gelaagd_ZoekData_TestBestFit(0, 1, 500, 20, 12, 265, 450, 15, 16, 200, 0, 8, -1, &te), 1);
    STR_BRAND_GELAAGDE_TEMP_BESTFIT hoog{450, 15, 12, 300, 600, 3};
    EXPECT_EQ(KRSTL_Brand_Gelaagd_ZoekData_TestBestFit(0, 1, 500, 20, 12, 265, 450, 15, 12, 100, 0, 8, -1, &hoog), 1);
    STR_BRAND_GELAAGDE_TEMP_BESTFIT gelijk{450, 15, 12, 265, 600, 3};
    EXPECT_EQ(KRSTL_Brand_Gelaagd_ZoekData_TestBestFit(0, 1, 500, 20, 12, 265, 450, 15, 12, 265, 599, 8, -1, &gelijk),
              0);
    EXPECT_EQ(KRSTL_Brand_Gelaagd_ZoekData_TestBestFit(0, 1, 500, 20, 12, 265, 450, 15, 12, 265, 601, 8, -1, &gelijk),
              1);
    EXPECT_EQ(KRSTL_Brand_Gelaagd_ZoekData_TestBestFit(0, 1, 500, 20, 12, 265, 450, 15, 12, 265, 601, 8, -1, nullptr),
              0);
}

TEST_F(BrandTest, WithoutAThickerNeighbourTheBestFitStandsAlone) {
    // Half HE220M on a 430 x 22 plate: the best fit is the 430 x 20 row, and the row after it
    // has a thinner plate; no extrapolation beyond the table.
    const STR_BRAND_GELAAGDE_TEMP_TABELRIJ& r = kBrandGelaagdIFB[1];
    ASSERT_STREQ(r.szProfNaam, "1/2 HE220M 430x20");
    ASSERT_LT(double{kBrandGelaagdIFB[2].t_u}, double{r.t_u});
    STR_BRAND_GELAAGDE_TEMP_DataPunten uit;
    ASSERT_EQ(Zoek(kProefRijen[0], 90.0, uit, 22.0), 1);
    for (int p = 0; p < 3; ++p) EXPECT_FLOAT_EQ(uit.ThetaA[p], r.tijd[2].ThetaA[p]) << p;
    // Between 15 and 20 mm the two rows of the half HE220M.
    ASSERT_EQ(Zoek(kProefRijen[0], 90.0, uit, 17.0), 1);
    EXPECT_NEAR(uit.ThetaA[0], 889.0f + (r.tijd[2].ThetaA[0] - 889.0f) * 2 / 5, 1e-3);
    // A plate thinner than every row: nothing eligible.
    EXPECT_EQ(Zoek(kProefRijen[0], 90.0, uit, 5.0), 0);
}

TEST_F(BrandTest, TheTablesKeepTheirRowStructure) {
    const struct {
        const STR_BRAND_GELAAGDE_TEMP_TABELRIJ* rijen;
        int n;
    } tabellen[] = {{kBrandGelaagdIFB, BRAND_GELAAGD_RIJEN_IFB},
                    {kBrandGelaagdTHQ, BRAND_GELAAGD_RIJEN_THQ},
                    {kBrandGelaagdDividared, BRAND_GELAAGD_RIJEN_DIVIDARED}};
    for (const auto& t : tabellen)
        for (int i = 0; i < t.n; ++i) {
            const STR_BRAND_GELAAGDE_TEMP_TABELRIJ& r = t.rijen[i];
            SCOPED_TRACE(r.szProfNaam);
            ASSERT_GT(double{r.t_u}, 0.0);  // packed rows: compare copies
            for (int p = 0; p < 3; ++p) {
                // Every point heats up with time, and stays within the furnace. The top plate of a
                // high floor, far from the fire, may stand still between two times: the fire test
                // of the Dividared H400/15/25 at 60 minutes holds 24 C, as the model at 90 minutes.
                EXPECT_GE(r.tijd[0].ThetaA[p], 20.0f);
                for (int k = 1; k < 4; ++k) {
                    if (p == 2) EXPECT_GE(r.tijd[k].ThetaA[p], r.tijd[k - 1].ThetaA[p]) << k << " " << p;
                    else EXPECT_GT(r.tijd[k].ThetaA[p], r.tijd[k - 1].ThetaA[p]) << k << " " << p;
                }
                EXPECT_LT(r.tijd[3].ThetaA[p], 1049.0f);
            }
            // The row after a row of the same section with a thicker plate is cooler at the plate.
            if (i + 1 < t.n && t.rijen[i + 1].t_u > r.t_u && t.rijen[i + 1].h_vloer == r.h_vloer &&
                t.rijen[i + 1].b_u == r.b_u && t.rijen[i + 1].t_w == r.t_w) {
                EXPECT_LT(t.rijen[i + 1].tijd[0].ThetaA[0], r.tijd[0].ThetaA[0]);
            }
        }
    EXPECT_STREQ(kBrandGelaagdDividared[23].szProfNaam, "Dividared H400/40/25");
}

TEST_F(BrandTest, TheLayeredRouteOfTheSteelTemperature) {
    struct Geval {
        const char* profiel;
        int rij;  // test row, -1 none
    };
    const Geval gevallen[] = {{"IFB120-430*15+HE220M", 0}, {"Dividared 200*12-300*20-500*10", 2}, {"IPE300", -1}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.profiel);
        stltest::Staaf staaf(g.profiel);
        ASSERT_EQ(staaf.geladen, 1);
        STR_BRAND_RESULTATEN_COMBINATIE res;
        std::memset(static_cast<void*>(&res), 0, sizeof res);
        int32_t error = -1;
        double ksh = 0.0;
        KRSTL_Brand_Bereken_Staaltemperatuur(1, 1, 0, 0, 0, 1, &staaf.P(), 0, 0, 1, 5, 60.0, nullptr, 0, &res, &ksh,
                                             &error);
        if (g.rij < 0) {
            EXPECT_EQ(error, BRAND_FOUT_GEEN_TABELDATA);
            EXPECT_DOUBLE_EQ(res.TempConstant.theta_a, 0.0);  // nothing written
            continue;
        }
        ASSERT_EQ(error, 0);
        const Rij& r = kProefRijen[g.rij];
        EXPECT_DOUBLE_EQ(res.TempConstant.theta_a, r.T[1][0]);
        EXPECT_DOUBLE_EQ(res.TempConstant.lambda_ef, 0.0);
        for (int p = 0; p < 4; ++p) {
            const float T = r.T[1][p];
            EXPECT_FLOAT_EQ(res.TempVerlopend[p].ThetaA, T) << p;
            EXPECT_FLOAT_EQ(res.TempVerlopend[p].ky_Theta, static_cast<float>(KRSTL_Brand_Bep_RedFactor_fy(T, 1, 0)));
            EXPECT_FLOAT_EQ(res.TempVerlopend[p].kw_Theta, static_cast<float>(KRSTL_Brand_Bep_RedFactor_fu(T)));
        }
    }
}

// ---- Dividared web ------------------------------------------------------------------------------
TEST_F(BrandTest, DividaredWebCurves) {
    const auto poly30 = [](double z) {
        return 8e-8 * std::pow(z, 4) - 9e-5 * std::pow(z, 3) + 0.0363 * z * z - 6.3628 * z + 458;
    };
    struct Geval {
        float z, t, eis, T;
    };
    const float p200 = static_cast<float>(poly30(200.0));
    const Geval gevallen[] = {
        {0, 15, 30, 458},
        {200, 15, 30, p200},                                                          // polynomial
        {200.1f, 15, 30, static_cast<float>(3020.7 * std::pow(200.1, -0.809))},      // power law
        {200, 10, 30, static_cast<float>((p200 - 20) * 467 / 452 + 20)},              // thinner plate
        {200, 10.0005f, 30, static_cast<float>((p200 - 20) * 467 / 452 + 20)},
        {200, 40, 30, static_cast<float>((p200 - 20) * 360 / 452 + 20)},
        {200, 40.01f, 30, 0.0f},                                                      // beyond the classes
        {100000, 15, 30, 20},                                                         // power law floor
        {300, 15, 120, static_cast<float>(366958 * std::pow(340.0, -1.487))},          // shifted by 40 mm
        {0, 15, 60, 681},
        {0, 20, 90, static_cast<float>((818.0 - 20) * 823 / 823 + 20)},
        {0, 25, 120, static_cast<float>((892.0 - 20) * 904 / 897 + 20)},
        {0, 15, 120.5f, 1200},
        {0, 15, 0, 458},  // up to 30 minutes the 30-minute curve
    };
    for (const Geval& g : gevallen) {
        EXPECT_NEAR(KRSTL_KP_Dividared_GetTemperatuurLijf_Eis(g.z, g.t, g.eis), g.T, 1e-3f * std::fabs(g.T) + 1e-4f)
            << g.z << " " << g.t << " " << g.eis;
        EXPECT_FLOAT_EQ(KRSTL_Brand_IntLig_Bepaling_Data_Gelaagd_LijfInterpolatie(g.t, g.z, g.eis),
                        KRSTL_KP_Dividared_GetTemperatuurLijf_Eis(g.z, g.t, g.eis));
    }
    EXPECT_FLOAT_EQ(KRSTL_KP_Dividared_GetTemperatuurLijf_Eis(50, 15, 45), KRSTL_KP_Dividared_GetTemperatuurLijf_Eis60(50, 15));
    EXPECT_FLOAT_EQ(KRSTL_KP_Dividared_GetTemperatuurLijf_Eis(50, 15, 90), KRSTL_KP_Dividared_GetTemperatuurLijf_Eis90(50, 15));
}

// ---- bottom-plate formulas --------------------------------------------------------------------
TEST_F(BrandTest, Formula72) {
    double C1 = 0, C2 = 0, C = 0;
    // m = 30 / (200 * 10) = 0.015; C1 = 3 m^2; C2 = 2 (420 - 218) / 10 m.
    EXPECT_EQ(KRSTL_Brand_TNO_2002_CVB_R06136_Frm_7_2(30, 200, 10, 420, 218, &C1, &C2, &C), &C);
    EXPECT_DOUBLE_EQ(C1, 3 * 0.015 * 0.015);
    EXPECT_DOUBLE_EQ(C2, 2.0 * 202 / 10 * 0.015);
    EXPECT_DOUBLE_EQ(C, C1 + C2);
    // e1 < e2: no second term.
    KRSTL_Brand_TNO_2002_CVB_R06136_Frm_7_2(30, 200, 10, 100, 218, &C1, &C2, &C);
    EXPECT_DOUBLE_EQ(C2, 0.0);
    EXPECT_DOUBLE_EQ(C, 3 * 0.015 * 0.015);
    for (double f : {0.0, 1e-6}) {
        KRSTL_Brand_TNO_2002_CVB_R06136_Frm_7_2(30, f, 10, 420, 218, &C1, &C2, &C);
        EXPECT_DOUBLE_EQ(C1, 999.0);
        EXPECT_DOUBLE_EQ(C2, 999.0);
        EXPECT_DOUBLE_EQ(C, 999.0);
        KRSTL_Brand_TNO_2002_CVB_R06136_Frm_7_2(30, 200, f, 420, 218, &C1, &C2, &C);
        EXPECT_DOUBLE_EQ(C, 999.0);
    }
    // The variant: q_max = 1.2 x 40 x (1 + 0.25) / 2 = 30.
    double K1 = 0, K2 = 0, K = 0;
    KRSTL_Brand_TNO_2002_CVB_R06136_Frm_7_2_ksi_variant(1.2, 40, 0.25, 200, 10, 420, 218, &K1, &K2, &K);
    KRSTL_Brand_TNO_2002_CVB_R06136_Frm_7_2(30, 200, 10, 420, 218, &C1, &C2, &C);
    EXPECT_DOUBLE_EQ(K, C);
}

TEST_F(BrandTest, Formula75ByPlatePart) {
    struct Geval {
        int32_t vlak;
        double C, A;
    };
    const double tu = 10, bu = 500, exc = 218;
    const Geval gevallen[] = {
        {0, 0.5, (1 - 0.25) * tu * exc},
        {1, 0.5, (1 - 0.5 * (1.0 / 6 - 10.0 / 282)) * tu * 282},
        {2, 0.5, 1234},
        {9, 5.0, 1234},
        {10, 0.5, 0},
        {-1, 0.5, 0},
        {0, 3.0, 0},   // a plate used up by the slab load: no area, never a negative one
        {1, 20.0, 0},
    };
    for (const Geval& g : gevallen)
        EXPECT_NEAR(KRSTL_Brand_TNO_2002_CVB_R06136_Frm_7_5(g.vlak, 1234, bu, tu, exc, g.C), g.A, 1e-9)
            << g.vlak << " " << g.C;
    EXPECT_DOUBLE_EQ(KRSTL_Brand_TNO_2002_CVB_R06136_Frm_7_5(1, 1234, 218, tu, exc, 0.5), 0.0);
}

}  // namespace
