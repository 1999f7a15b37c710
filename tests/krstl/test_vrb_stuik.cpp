// A beam splice with bolted end plates (connection type 3) read from its file and calculated as
// the connection program does: the bolt-row forces with the limit of EN 1993-1-8 6.2.7.2(9) under
// each annex factor, the moment resistance, the rotational stiffness of Table 6.10 and the report.
//
// Two IPE 360 (S235: h 360, b 170, tw 8.0, tf 12.7) with end plates 380 x 170 x 20 (10 beyond each
// flange, web weld a 5, flange weld a 7), three rows of 2 M20 10.9 at 60, 140 and 320 from the plate
// bottom, gauge 90; M_Ed 120 kNm with the tension at the bottom, V_Ed 60 kN. By hand:
// - Ft,Rd = 0.9 x 1000 x 245 / 1.25 = 176400 per bolt. Compression point: the centre of the top
//   flange, 380 - 10 - 6.35 = 363.65; lever arms 303.65, 223.65 and 43.65.
// - End plate (Table 6.6): m = (90 - 8)/2 - 0.8 sqrt 2 x 5 = 35.343, e = 40, n = min(e, 1.25 m) =
//   40; rows 1 and 3 lie next to a flange: m2 = 60 - 22.7 - 0.8 sqrt 2 x 7 = 29.380, lambda1 =
//   0.469, lambda2 = 0.390, alpha = 6.16 (Fig. 6.11), alpha m = 217.71.
// - Row 1 alone, mode 2: (2 x 0.25 x 217.71 x 20^2 x 235 + 40 x 352800) / 75.343 = 323116 (mode 1
//   579040, mode 3 352800). Row 2: the web welds of the group 2-1 (l_eff = (p/2 + alpha m - 2m -
//   0.625e) + (2m + 0.625e + p/2) = 162.03 + 135.69 = 297.71, no shear share: the row at the
//   compression flange takes V) carry sqrt 2 x 5 x 297.71 x 360 / 1.4 = 541325, so row 2 takes
//   541325 - 323116 = 218210. Row 3 alone as row 1, 323116.
// - Beam flange and web in compression: M_c,Rd / (h - tf) = 239.5e6 / 347.3 = 689606.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "vrb_rapport.h"
#include "vrb_test.h"
#include "vrbinstellingen.h"
#include "vrbmain.h"
#include "vrbtoets.h"

namespace vrbtest {
namespace {

class StuikTest : public VrbTest {
protected:
    // The splice as the connection program loads it; `variant` the code variant of the run.
    STR_VERBINDING* Berekend(int16_t variant) {
        STR_VERBINDING* vrb = Record();
        if (!vrb) return nullptr;
        STR_STANDAARD_INSTELLINGEN inst{};
        inst.e2NormType = 2;
        inst.eVerbType = 3;
        inst.Fyd = 235.0f;
        inst.eKlassKonstr = 2;
        inst.BoutKwaliteit = 10.9f;
        EXPECT_TRUE(LeesVerbinding(vrb, krtest::FixturePath("vrb/stuik_ipe360.vrb"), inst));
        vrb->inv.alg.Norm = variant;
        KRLIB_SetNormStaal(variant);
        KRVRB_BerekeningVerbinding(vrb, nullptr, 0, 0);
        return vrb;
    }

    // The report lines of the calculated splice.
    std::vector<std::string> Rapport(STR_VERBINDING* vrb) {
        STR_UITVOER_INSTELLINGEN uitv{};
        Vrb_InitUitvoerInstellingen(&uitv);
        STR_ALGEMENE_INSTELLINGEN alg{};
        alg.BoutOrientatie = 1;
        KRLIB_SetCurrentFamilie(3);
        CKrgPagina p;
        return RapportRegels(p, TextLib(), vrb, "S7.vrb", &alg, &uitv);
    }
};

// Dutch annex: the factor on Ft,Rd in 6.2.7.2(9) is 1.8, so 1.8 x 176400 = 317520 < 323116 of
// row 1. Row 1 keeps its own 323116 and the rows after it take at most 323116 h / 303.65 (6.26):
// row 2 keeps its own 218210 (below 237988), row 3 gets 323116 x 43.65 / 303.65 = 46448. The sum
// 587774 stays below the compression limit 689606, so the bolt rows govern (criterion 7). M_j,Rd =
// 323116 x 303.65 + 218210 x 223.65 + 46448 x 43.65 = 148.94e6 (the 148.9 kNm).
//
// Stiffness (Table 6.10, beam splice with bolted end plates: k5 of both plates and k10; the column
// components do not exist). Per row the smallest l_eff of the end plate alone or in a group (Table
// 6.11): row 1 162.03 (first row of a group at the flange: p/2 + alpha m - 2m - 0.625e), row 2 130
// (inner row of the group 1-2-3, p = (80 + 180)/2), row 3 by the compression flange an other end
// row (Table 6.6 gives alpha only to the first row below the tension flange): min(2 pi m 222.07,
// 4m + 1.25e 191.37, in the group pi m + p 201.03, 2m + 0.625e + 0.5p = 70.686 + 25 + 90 = 185.69)
// = 185.69 (e = (170 - 90)/2 = 40). k5 = 0.9 l_eff 20^3 / 35.343^3: 26.425, 21.201, 30.283 in each
// plate. L_b = 2 x 20 + (12.5 + 18)/2 = 55.25 (the bolt data holds no washers), k10 = 1.6 x 245 /
// 55.25 = 7.0950. keff = 1 / (2/k5 + 1/k10): 4.61618, 4.25031, 4.83122; z_eq = sum keff h^2 / sum
// keff h = 252.590, k_eq = 10.1476; S_j,ini = 210000 x 252.590^2 x 10.1476 = 135.960e9 Nmm/rad. The
// equivalent k5 of both plates sum (k5/2) h / z_eq = 27.886, k10 = 7.0950 x 570.95 / z_eq = 16.0375.
TEST_F(StuikTest, SpliceUnderTheDutchAnnexByHand) {
    STR_VERBINDING* vrb = Berekend(2);
    ASSERT_NE(vrb, nullptr);
    for (int s = 0; s < 2; ++s) {
        const STR_RES_MOMENT& rsm = vrb->rsm[s];
        EXPECT_NEAR(rsm.h[0], 303.65, 0.01) << s;
        EXPECT_NEAR(rsm.FTD[0], 323116, 323116 * 0.002) << s;
        EXPECT_NEAR(rsm.FTD[1], 218210, 218210 * 0.002) << s << ": not raised to 237988";
        EXPECT_NEAR(rsm.FTD[2], 46448, 46448 * 0.002) << s;
        EXPECT_EQ(rsm.IsElastischBerekend, 1) << s;
        EXPECT_EQ(rsm.MaatgKrit, 7) << s;
        EXPECT_NEAR(rsm.M_vud, 148.94e6, 148.94e6 * 0.002) << s;
        const STR_RES_STIJFHEID& rst = vrb->rst[s];
        EXPECT_NEAR(rst.C_vd[2], 135.960e9, 135.960e9 * 0.002) << s;
        EXPECT_NEAR(rst.Rij[0].h, 252.590, 0.3) << s;
        EXPECT_NEAR(rst.Rij[0].K[5], 27.886, 27.886 * 0.002) << s;
        EXPECT_NEAR(rst.Rij[0].K[10], 16.0375, 16.0375 * 0.002) << s;
        for (int k : {1, 2, 3, 4}) EXPECT_GE(rst.Rij[0].K[k], 1e14f) << s << " k" << k;
    }
    EXPECT_LT(KRVRB_BepMaxUC(vrb), 1.0f);
}

// Recommended values: the factor is 1.9, 1.9 x 176400 = 335160 > 323116, so 6.2.7.2(9) does not
// reduce. The compression limit 689606 cuts row 3 to 689606 - 323116 - 218210 = 148280
// (criterion 22, beam flange and web in compression): M_j,Rd = 323116 x 303.65 + 218210 x 223.65
// + 148280 x 43.65 = 153.39e6.
TEST_F(StuikTest, SpliceWithTheRecommendedFactorKeepsThePlasticDistribution) {
    STR_VERBINDING* vrb = Berekend(4);
    ASSERT_NE(vrb, nullptr);
    const STR_RES_MOMENT& rsm = vrb->rsm[0];
    EXPECT_NEAR(rsm.FTD[0], 323116, 323116 * 0.002);
    EXPECT_NEAR(rsm.FTD[1], 218210, 218210 * 0.002);
    EXPECT_NEAR(rsm.FTD[2], 148280, 148280 * 0.005);
    EXPECT_EQ(rsm.IsElastischBerekend, 0);
    EXPECT_EQ(rsm.MaatgKrit, 22);
    EXPECT_NEAR(rsm.M_vud, 153.39e6, 153.39e6 * 0.002);
    const std::vector<std::string> r = Rapport(vrb);
    const std::string* som = Regel(r, "Som\t");
    ASSERT_NE(som, nullptr);
    EXPECT_NE(som->find("Liggerflens en -lijf op druk"), std::string::npos) << *som;
}

// The report says what the numbers are: the bolt rows govern the sum, the end plates' k5 is that of
// both plates, the level column is M_j,Rd / M, and S_j at M_j,Ed = 120 kNm follows formula 6.27:
// 2/3 M_j,Rd = 99.3 < 120, mu = (1.5 x 120 / 148.94)^2.7 = 1.66771, S_j = 136039 / 1.66771 = 81572
// kNm/rad.
TEST_F(StuikTest, ReportNamesWhatGovernsAndTheStiffnessAtTheDesignMoment) {
    STR_VERBINDING* vrb = Berekend(2);
    ASSERT_NE(vrb, nullptr);
    const std::vector<std::string> r = Rapport(vrb);
    auto regel = [&](const std::string& s) { return Regel(r, s); };
    const std::string* som = regel("Som\t");
    ASSERT_NE(som, nullptr);
    EXPECT_NE(som->find("Boutrijen op trek"), std::string::npos) << *som;
    EXPECT_EQ(regel("Flens op druk"), nullptr);
    EXPECT_NE(regel("Kopplaten op buiging (beide)"), nullptr);
    EXPECT_NE(regel("Maatgevende component: Bouten op trek"), nullptr);
    EXPECT_NE(regel("M_j,Rd/M\t"), nullptr);
    EXPECT_EQ(regel("M/M_j,Rd"), nullptr);
    const std::string* sj = regel("Bij M_j,Ed = 120.0 kNm is de stijfheid S_j = S_j,ini / ");
    ASSERT_NE(sj, nullptr);
    const double S = std::stod(sj->substr(sj->rfind("= ") + 2));
    EXPECT_NEAR(S, 81572, 81572 * 0.003) << *sj;
}

}  // namespace
}  // namespace vrbtest
