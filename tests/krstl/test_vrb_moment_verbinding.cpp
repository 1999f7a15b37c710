// A bolted and a welded beam-to-column moment joint calculated from the connection record: bolt
// rows, T-stubs, the column web, the step method to the moment resistance, the stiffness; and the
// guarded paths of the calculation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "EN3P18_62.h"
#include "KrGlobalArray.h"
#include "plat_krlib.h"
#include "plat_win32.h"
#include "vrb_moment.h"
#include "vrbmom.h"
#include "vrbrijkrachten.h"
#include "vrbstatus.h"
#include "vrbstijf.h"

namespace vrbtest {
namespace {

class MomentVerbindingTest : public MomentTest {
protected:
    // The extended end plate of the fixture, from the geometry to the moment resistance.
    STR_VERBINDING* Gebout() {
        STR_VERBINDING* vrb = Verbinding(1);
        if (!vrb) return nullptr;
        vrb->inv.alg.EStaal = 210000;
        vrb->inv.alg.BoutRijKrachtVerdelingMoment = VRB_VERDELING_PLASTISCH;
        vrb->inv.pg[0].i[0] = 1.826e8f;
        vrb->inv.pg[1].i[0] = 2.313e8f;
        Geometrie(vrb);
        KRVRB_BerekeningHIMoment_Stap2_Fase1(vrb, 2);
        KRVRB_BerekeningHIMoment_Stap2_Fase2a(vrb);
        KRVRB_BerekeningHIMoment_Stap2_Fase2b(vrb, 2);
        KRVRB_BerekeningHIMoment_Stap2_Fase3(vrb, 2);
        return vrb;
    }
};

// HE 300 A column (S235, tw 8.5, tf 14, r 27), IPE 400 beam, end plate 520 x 220 x 20, M20 8.8 in
// rows at 90, 350 and 470 from the plate bottom, tension at the top. By hand (EN 1993-1-8):
// - Bolts: Ft,Rd = 0.9 x 800 x 245 / 1.25 = 141120 per bolt, 282240 per row.
// - Lever arms to the centre of the bottom flange (20 + 6.75 above the plate bottom): 443.25,
//   323.25 and 63.25.
// - Row 3 (extension), end plate Table 6.6: mx = 50 - 0.8 sqrt 2 x 8 = 40.949, ex = e = 50,
//   leff = min(2 pi mx, pi mx + w, pi mx + 2e; 4 mx + 1.25 ex, e + 2 mx + 0.625 ex, bp / 2,
//   w / 2 + 2 mx + 0.625 ex) = 110; Mpl = 0.25 x 110 x 20^2 x 235 = 2585000; n = min(50, 1.25 mx)
//   = 50. Mode 1: 4 Mpl / m = 252509; mode 2: (2 Mpl + n 282240) / (m + n) = 212008; mode 3
//   282240. Column flange alone (m = 55.75 - 0.8 x 27 = 34.15, e 90, n = 1.25 m = 42.69,
//   Table 6.4: cp 2 pi m = 214.57, nc 4 m + 1.25 e = 249.1): mode 2 = (2 x 0.25 x 249.1 x 196 x 235
//   + 42.69 x 282240) / 76.84 = 231461; column web 0.873 x 214.6 x 8.5 x 235 = 374 kN. Row 3:
//   212008 (end plate, mode 2).
// - Column web in compression at the bottom flange, (6.11): beff = tfb 13.5 + 2 sqrt 2 x 8 (both
//   flange welds) + 5 (tfc + r) 205 + s_p 40 (2 tp: the plate reaches 20 = tp beyond the flange)
//   = 281.127. Beta 1 (one beam): omega1 with x = 281.127 x 8.5 / 3725 = 0.64150, omega = 1 /
//   sqrt(1 + 1.3 x^2) = 0.807140; k_wc 1: Fc,wc = 0.807140 x 281.127 x 8.5 x 235 = 453250.
//   Buckling: lambda_p = 0.932 sqrt(281.127 x 208 x 235 / (210000 x 8.5^2)) = 0.886960, rho =
//   (0.886960 - 0.2) / 0.886960^2 = 0.873219: 395787, the smallest column-web limit (panel
//   shear 0.9 x 235 x 3725 / sqrt 3 = 454858, the web in tension of rows 2 and 3 as a group
//   0.721 x 369.1 x 8.5 x 235 = 531.8 kN).
// - So row 3 keeps 212008, row 2 takes 395787 - 212008 = 183779 (its own resistance and that of
//   the column-flange group 2-3, 424232 - 212008, are larger), row 1 none; criterion 15.
//   Mj,Rd = 212008 x 443.25 + 183779 x 323.25 = 153.379e6 Nmm.
// - Stiffness (6.3, Table 6.11), rows 2 and 3; dc = 208; Lb = 13 / 2 + 14 + 20 + 16 / 2 = 48.5,
//   k10 = 1.6 x 245 / 48.5 = 8.08247. k3 and k4 take the smallest length of the row in the column
//   flange, alone or in a group: alone 2 pi m = 214.57 and 4m + 1.25e = 249.1, as an end row of the
//   group 2-3 (p 120, Table 6.4) 2m + 0.625e + p/2 = 184.55 for both rows (row 2 in the group 1-2-3
//   p = 190, in 1-2 254.55). k5 the smallest in the end plate. Row 3: k3 = 0.7 x 184.55 x 8.5 / 208
//   = 5.27919, k4 = 0.9 x 184.55 x 14^3 / 34.15^3 = 11.4438, k5 = 0.9 x 110 x 20^3 / 40.949^3 =
//   11.5344, keff 2.05242. Row 2 (first row below the flange: m 50.043, e 50, alpha m = 285.86; as
//   the end row of the end-plate group 1-2, p 260: p/2 + alpha m - (2m + 0.625e) = 284.524): k3 and
//   k4 as row 3, k5 = 0.9 x 284.524 x 20^3 / 50.043^3 = 16.3464, keff 2.16588. z_eq = (2.05242 x
//   443.25^2 + 2.16588 x 323.25^2) / (2.05242 x 443.25 + 2.16588 x 323.25) = 391.06, k_eq = 4.11662;
//   k1 = 0.38 x 3725 / 391.06 = 3.61963; k2 = 0.7 x 281.127 x 8.5 / 208 = 8.04188.
//   Sj,ini = 210000 x 391.06^2 / (1/3.61963 + 1/8.04188 + 1/4.11662) = 4.99035e10 Nmm/rad.
TEST_F(MomentVerbindingTest, ExtendedEndPlateByHand) {
    STR_VERBINDING* vrb = Gebout();
    ASSERT_NE(vrb, nullptr);
    const STR_RES_MOMENT& rsm = vrb->rsm[0];
    EXPECT_NEAR(rsm.h[2], 443.25, 0.01);
    EXPECT_NEAR(rsm.h[1], 323.25, 0.01);
    EXPECT_NEAR(rsm.FTD[2], 212008, 212008 * 0.01);
    EXPECT_NEAR(rsm.FTD[1], 183779, 183779 * 0.01);
    EXPECT_EQ(rsm.FTD[0], 0.0f);
    EXPECT_NEAR(rsm.FddLijfDP.Fcap, 453250, 453250 * 0.01);
    EXPECT_NEAR(rsm.FplLijfDP.Fcap, 395787, 395787 * 0.01);
    EXPECT_NEAR(rsm.FvdLijfDP.Fcap, 454858, 454858 * 0.01);
    EXPECT_EQ(rsm.MaatgKrit, 15) << "column web buckling";
    EXPECT_NEAR(rsm.M_vud, 153.379e6, 153.379e6 * 0.01);
    EXPECT_GT(vrb->pTusRes.get()->brg[0][1][0][0].LokatieType, -100);
    EXPECT_LT(vrb->pTusRes.get()->brg[0][1][0][0].LokatieType, 0) << "row 1 is switched off by the cut";

    KRVRB_BepStijfheid(vrb, 2);
    const STR_RES_STIJFHEID& rst = vrb->rst[0];
    EXPECT_NEAR(rst.Rij[0].h, 391.06, 391.06 * 0.005);
    EXPECT_NEAR(rst.k_eq, 4.11662, 4.11662 * 0.005);
    EXPECT_NEAR(rst.Rij[0].K[1], 3.61963, 3.61963 * 0.005);
    EXPECT_NEAR(rst.Rij[0].K[2], 8.04188, 8.04188 * 0.01);
    // The equivalent k3, k4, k5 and k10 (sum of k_r h_r over z_eq, 6.3.3.1(4)) with the row values
    // above: k3 = 5.27919 (443.25 + 323.25) / 391.06 = 10.3475, k4 = 11.4438 x 1.96006 = 22.4305,
    // k5 = (11.5344 x 443.25 + 16.3464 x 323.25) / 391.06 = 26.5857, k10 = 8.08247 x 1.96006 =
    // 15.8421. With the whole group's length (p/2 + ... of both rows) or the end plate's lengths in
    // k3 and k4 these would differ.
    EXPECT_NEAR(rst.Rij[0].K[3], 10.3475, 10.3475 * 0.005);
    EXPECT_NEAR(rst.Rij[0].K[4], 22.4305, 22.4305 * 0.005);
    EXPECT_NEAR(rst.Rij[0].K[5], 26.5857, 26.5857 * 0.005);
    EXPECT_NEAR(rst.Rij[0].K[10], 15.8421, 15.8421 * 0.005);
    EXPECT_NEAR(rst.C_vd[2], 4.99035e10, 4.99035e10 * 0.005);
    EXPECT_NEAR(rst.C_vd[0], 4.99035e10 / std::pow(1.5, 2.7), 4.99035e10 * 0.005);
    EXPECT_EQ(rst.MaatgKrit[0], 1) << "the panel in shear is the most flexible";

    // Rotation capacity: web buckling gives capacity.
    SP2_A_3_8(vrb, 2);
    EXPECT_EQ(vrb->ucr.Rotatie_Kapaciteit[0], 1);

    // Under a design moment of 100 kNm and a shear of 90 kN: row 3 carries its 212008
    // (93.97e6 Nmm), row 2 the rest (100e6 - 212008 x 443.25) / 323.25 = 18642, row 1 nothing; the
    // shear 90000 / 3 = 30000 per row stays (well within the bolts' shear under tension).
    vrb->inv.kra_cur.kra[1].fM[0] = -100e6f;
    vrb->inv.kra_cur.kra[1].fD[1] = 90000;
    KRVRB_BepBoutrijkrachtenTgvBelasting(vrb, 2);
    KRVRB_BepDwarskrachtenBoutrijen(vrb, 2);
    KRVRB_BepUnityChecksBoutrijen(vrb, 2);
    EXPECT_NEAR(rsm.Ftsd[2], 212008, 212008 * 0.01);
    EXPECT_NEAR(rsm.Ftsd[1], (100e6 - rsm.Ftsd[2] * 443.25) / 323.25, 1.0);
    EXPECT_NEAR(rsm.Ftsd[1], 18642, 18642 * 0.05);
    EXPECT_EQ(rsm.Ftsd[0], 0.0f);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(rsm.Fvzsd[i], 30000, 1) << i;
    EXPECT_GT(rsm.UcMaxBoutrij[2], rsm.UcMaxBoutrij[1]);
    EXPECT_LT(rsm.UcMaxBoutrij[2], 1.0f);
}

// The extended plate 35 thick with its top row at 490 (ex = 30, mx = 70 - 0.8 sqrt 2 x 8 = 60.949).
// Column flange T-stub of row 3 (m 34.15, e 90, Table 6.4 nc 4m + 1.25e = 249.1): emin is measured
// across the flange, min((220 - 120)/2, 90) = 50, so n = min(50, 1.25 m) = 42.69 and mode 2 =
// (2 x 0.25 x 249.1 x 14^2 x 235 + 42.69 x 282240) / 76.84 = 231461 (with ex = 30 as emin it would
// be 221418); mode 1 4 x 0.25 x 214.57 x 196 x 235 / 34.15 = 289404. End plate (leff 110 = bp/2):
// mode 2 (2 x 0.25 x 110 x 35^2 x 235 + 30 x 282240) / 90.949 = 267186. Row 3 takes 231461.
TEST_F(MomentVerbindingTest, ColumnFlangeOfAnExtendedRowMeasuresEminAcrossTheFlange) {
    STR_VERBINDING* vrb = Verbinding(1);
    ASSERT_NE(vrb, nullptr);
    vrb->inv.alg.BoutRijKrachtVerdelingMoment = VRB_VERDELING_PLASTISCH;
    vrb->inv.btp[0][0].v[2] = 490;
    vrb->inv.plt[0].t = 35;
    Geometrie(vrb);
    KRVRB_BerekeningHIMoment_Stap2_Fase1(vrb, 2);
    KRVRB_BerekeningHIMoment_Stap2_Fase2a(vrb);
    EXPECT_NEAR(Rij(vrb, 3, 1).Ftd, 231461, 231461 * 1e-3);
    EXPECT_NEAR(Rij(vrb, 3, 2).Ftd, 267186, 267186 * 1e-3);
    EXPECT_NEAR(vrb->rsm[0].FTD[2], 231461, 231461 * 1e-3);
}

// n_b of L_b* = 8.8 m^3 A_s n_b / (l_eff,1 t_p^3) (EN 1993-1-8 Table 6.2) is the bolt rows of the
// T-stub: 1 for a row alone of this two-row flush end plate, 2 for the group. End plate t_p 27 (S235),
// M24 10.9 (A_s 353, head 15, nut 21.5): F_t,Rd = 0.9 x 1000 x 353 / 1.25 = 254160; both rows m 40,
// e 50 (n = min(50, 1.25 m) = 50), alone l_eff,cp 260, l_eff,nc 220, in the group 160 each.
// - L_b = 15/2 + t_fc 14 + t_p 27 + 21.5/2 = 59.25.
// - Row alone: L_b* = 8.8 x 40^3 x 353 / (220 x 27^3) = 45.91 < L_b: no prying, F_T,1-2,Rd =
//   2 M_pl,1 / m = 2 x 0.25 x 220 x 27^2 x 235 / 40 = 471116 (mode 3 508320). With the plate's two
//   rows as n_b (91.8 > L_b) prying would be assumed and mode 2, (2 x 9422325 + 50 x 508320) / 90 =
//   491785, taken: 4 % too high.
// - The group: l_eff,1 320, L_b* = 8.8 x 40^3 x 353 x 2 / (320 x 27^3) = 63.13 >= L_b: prying;
//   M_pl = 0.25 x 320 x 27^2 x 235 = 13705200, mode 1 1370520, mode 2 (2 M_pl + 50 x 1016640) / 90
//   = 869360, mode 3 1016640.
TEST_F(MomentVerbindingTest, BoltRowsOfLbStarAreThoseOfTheTStub) {
    STR_VERBINDING* vrb = Verbinding(2);
    ASSERT_NE(vrb, nullptr);
    STR_VERBINDING_INVOER& inv = vrb->inv;
    inv.alg.eAlternatieveMethodeTstub = 0;
    inv.plt[0].t = 27;
    STR_BOUT_GEGEVENS& btg = inv.btg[0][0];
    btg.DBNom = 24;
    btg.A_b_s = 353;
    btg.TKop = 15;
    btg.TMoer = 21.5f;
    for (int r = 1; r <= 2; ++r) {
        STR_BOUTRIJGEGEVENS& kp = Rij(vrb, r, 2);
        kp.LokatieType = 1;
        kp.m1 = 40;
        kp.e = 50;
        kp.l_eff_cp = 260;
        kp.l_eff_nc = 220;
        kp.l_eff_in_grp_cp = kp.l_eff_in_grp_nc = 160;
        for (int i = 0; i < 2; ++i) kp.l_eff_in_grp_cp_semi_eind[i] = kp.l_eff_in_grp_nc_semi_eind[i] = 160;
        kp.FtRd = 254160;
        Rij(vrb, r, 1).e = 50;
    }
    KrGlobalArray l{};
    l.recordSize = sizeof(STR_BEZWIJKKRACHTEN);
    l.limit = 65000;
    ASSERT_EQ(KRVRB_Realloc_BzwKr(40, &l), 1);
    ASSERT_EQ(KRVRB_BepalingPlaatBezwijkMech(vrb, 2, 2, &l), 1);
    KrGlobalArray_Free(&l);
    for (int r = 1; r <= 2; ++r) {
        EXPECT_NEAR(Rij(vrb, r, 2).Ftd, 471116, 471116 * 1e-4) << "row " << r;
        EXPECT_EQ(Rij(vrb, r, 2).Formule, FRM_TSTUK_GEEN_WRIK) << "row " << r;
    }
    const float groep = std::max(Rij(vrb, 1, 2).Ftd_grp, Rij(vrb, 2, 2).Ftd_grp);
    EXPECT_NEAR(groep, 869360, 869360 * 1e-4);

    // The report's modes of row 1 alone.
    EN3_TStukModi md;
    ASSERT_TRUE(KRVRB_TStukModiRij(vrb, 2, 2, 1, &md));
    EXPECT_NEAR(md.LbSter, 45.91, 0.01);
    EXPECT_NEAR(md.Lb, 59.25, 0.01);
    EXPECT_FALSE(md.wrik);
    EXPECT_NEAR(md.F1, 471116, 471116 * 1e-4);

    // The export takes the rows from the sum of F_t,Rd over F_t,Rd of a bolt of the plate: one row
    // as above; the sum of two rows on l_eff 220 gives n_b 2, L_b* 91.8, prying, mode 2 =
    // (2 x 9422325 + 50 x 1016640) / 90 = 774185.
    const struct {
        float somFt, F;
        int32_t frm;
    } gevallen[] = {{508320, 471116, FRM_TSTUK_GEEN_WRIK}, {1016640, 774185, FRM_TSTUK_MODE2}};
    for (const auto& g : gevallen) {
        float n = 0, F = 0, leff = 0;
        int32_t frm = 0, mech = 0;
        EN3_P18_6_2_4_1_h5_en_6_2_4_3_h_4(vrb, 27, 235, 0, 0, 1.0f, 40, 50, 34.6f, 260, 220, g.somFt, 0, 0, 2, 2, &n,
                                          &F, &frm, &mech, &leff);
        EXPECT_NEAR(F, g.F, g.F * 1e-4) << g.somFt;
        EXPECT_EQ(frm, g.frm) << g.somFt;
    }
}

// EN 1993-1-8 6.2.7.2(9): when a row x carries more than f Ft,Rd (f = 1.8 under the Dutch annex,
// 1.9 with the recommended values), the rows after it are reduced where needed to Ftx hr / hx
// (formula 6.26); row x keeps its own resistance and a row is never raised above its own force.
// Three rows at lever arms 63.25,
// 323.25 and 443.25 (row 3, the tension flange, first), M20 8.8 with Ft,Rd = 0.9 x 800 x 245 /
// 1.25 = 141120. Beam to column the limit takes the column flange and the end plate; in a splice
// both end plates (one of them M16: 0.9 x 800 x 157 / 1.25 = 90432).
// - 1.8 x 141120 = 254016 < 260000 of row 3, which keeps it: row 2 <= 260000 x 323.25 / 443.25 =
//   189611, row 1 <= 260000 x 63.25 / 443.25 = 37101.
// - 1.9 x 141120 = 268128 > 260000: nothing changes.
// - Row 2 above the limit (260000, row 3 below it): row 1 <= 260000 x 63.25 / 323.25 = 50874
//   keeps its 50000.
// - Splice: 1.8 x 90432 = 162778 < 200000 of row 3: row 2 <= 200000 x 323.25 / 443.25 = 145854,
//   row 1 <= 200000 x 63.25 / 443.25 = 28539.
TEST_F(MomentVerbindingTest, RowForcesBehindARowNearBoltFailureAreOnlyReduced) {
    struct Geval {
        const char* naam;
        int32_t type, variant;
        float FtRdAnder, F[3], verwacht[3];
        int32_t elastisch;
    } gevallen[] = {
        {"annex 1.8", 2, 2, 141120, {50000, 200000, 260000}, {37101, 189611, 260000}, 1},
        {"row 2 keeps its own", 2, 2, 141120, {50000, 120000, 260000}, {37101, 120000, 260000}, 1},
        {"recommended 1.9", 2, 4, 141120, {50000, 200000, 260000}, {50000, 200000, 260000}, 0},
        {"row 2 above the limit", 2, 2, 141120, {50000, 260000, 250000}, {50000, 260000, 250000}, 1},
        {"splice, other plate M16", 3, 2, 90432, {50000, 150000, 200000}, {28539, 145854, 200000}, 1},
    };
    for (const Geval& g : gevallen) {
        STR_VERBINDING* vrb = Verbinding(1);
        ASSERT_NE(vrb, nullptr);
        vrb->inv.alg.VerbType = g.type;
        KRLIB_SetNormStaal(static_cast<int16_t>(g.variant));
        STR_RES_MOMENT& rsm = vrb->rsm[0];
        const float h[3] = {63.25f, 323.25f, 443.25f};
        for (int r = 0; r < 3; ++r) {
            STR_BOUTRIJGEGEVENS& kp = Rij(vrb, r + 1, 2);
            kp.LokatieType = 1;
            kp.Lef = 100;
            kp.FtRd = 141120;
            // The column flange, or in a splice the end plate of the other beam.
            STR_BOUTRIJGEGEVENS& ander = g.type == 3 ? vrb->pTusRes.get()->brg[r][1][0][1] : Rij(vrb, r + 1, 1);
            ander.LokatieType = 1;
            ander.FtRd = g.FtRdAnder;
            rsm.FTD[r] = g.F[r];
            rsm.h[r] = h[r];
        }
        rsm.IsElastischBerekend = 0;
        EN3_P18_6_2_7_2_h9_ControleOfBoutrijkrachtNietTeGrootIs(vrb, 2);
        for (int r = 0; r < 3; ++r) EXPECT_NEAR(rsm.FTD[r], g.verwacht[r], 1.0) << g.naam << ", row " << r + 1;
        EXPECT_EQ(rsm.IsElastischBerekend, g.elastisch) << g.naam;
    }
    KRLIB_SetNormStaal(2);
}

TEST_F(MomentVerbindingTest, AnUnknownDistributionIsReportedAndStops) {
    STR_VERBINDING* vrb = Verbinding(1);
    ASSERT_NE(vrb, nullptr);
    vrb->inv.alg.BoutRijKrachtVerdelingMoment = 1;  // elastic: not a choice of the step method
    Geometrie(vrb);
    KRVRB_BerekeningHIMoment_Stap2_Fase1(vrb, 2);
    KRVRB_BerekeningHIMoment_Stap2_Fase2a(vrb);
    KRVRB_BerekeningHIMoment_Stap2_Fase2b(vrb, 2);
    int16_t pos = 0;
    KRVRB_ZoekStatus(vrb, 1, MLD_ONBEKENDE_KRACHTVERDELING, -1, 2, -1, -1, -1, -1, -1, -1, &pos);
    ASSERT_GT(pos, 0);
    EXPECT_GE(vrb->stat[pos - 1].Prioriteit, VRB_PRIORITEIT_BLOKKEREND);
    EXPECT_EQ(vrb->rsm[0].MaatgKrit, 0);
}

TEST_F(MomentVerbindingTest, AMechanismThatCannotBeAppendedStopsTheRowForces) {
    STR_VERBINDING* vrb = Verbinding(1);
    ASSERT_NE(vrb, nullptr);
    vrb->inv.alg.BoutRijKrachtVerdelingMoment = VRB_VERDELING_PLASTISCH;
    Geometrie(vrb);
    KRVRB_BerekeningHIMoment_Stap2_Fase1(vrb, 2);
    // A list of one entry, in use, that cannot grow: the out-of-memory stop, and the plate's
    // mechanisms report failure instead of going on without the one that was dropped.
    KrGlobalArray l{};
    l.recordSize = sizeof(STR_BEZWIJKKRACHTEN);
    l.limit = 65000;
    ASSERT_EQ(KRVRB_Realloc_BzwKr(1, &l), 1);
    l.count = 1;
    win32::FailNextGlobalAllocations(1);
    EXPECT_EQ(KRVRB_BepalingPlaatBezwijkMech(vrb, 2, 2, &l), 0);
    EXPECT_TRUE(IsProcAborted());
    EXPECT_EQ(l.count, 1);
    KrGlobalArray_Free(&l);
    // Without memory for the list the row forces are not assigned.
    for (float& F : vrb->rsm[0].FTD) F = -1;
    win32::FailNextGlobalAllocations(1);
    EXPECT_EQ(KRVRB_BepalingBoutrijKrachten(vrb), 0);
    EXPECT_EQ(vrb->rsm[0].FTD[0], -1.0f);
}

TEST_F(MomentVerbindingTest, HaunchWebsLimitTheShearOfTheBoltGroup) {
    STR_VERBINDING* vrb = Gebout();
    ASSERT_NE(vrb, nullptr);
    KRVRB_BepAfschCapLiggerlijfBouten(vrb, 2);
    EXPECT_EQ(vrb->rsv[0].FvudLiggerLijf[0], 1e15f) << "no haunch, no limit";
    EXPECT_NE(vrb->rsv[0].Fvud_Kriterium, 54);
    // A bottom haunch web 200 x 8 of fy 235: 200 x 8 x 235 / sqrt 3 = 217083.7, below the bolts.
    STR_KONSOLE& kon = vrb->inv.kon[1][0];
    kon.Keuze = 1;
    kon.h = 200;
    kon.tw = 8;
    kon.l = 400;
    kon.fyd_reken = 235;
    KRVRB_BepAfschCapLiggerlijfBouten(vrb, 2);
    EXPECT_NEAR(vrb->rsv[0].FvudLiggerLijf[0], 217084, 1);
    EXPECT_NEAR(vrb->rsv[0].Fvud, 217084, 1);
    EXPECT_EQ(vrb->rsv[0].Fvud_Kriterium, 54);
}

// A base plate (connection type 1): two rows of two M20 anchors (As 245, fyb 640, fub 800),
// bearing in the plate ample (1e6 a bolt). EN 1993-1-8 6.2.2(7): alpha_bc = 0.44 - 0.0003 640 =
// 0.248; F2,vb,Rd = 0.248 800 (2 2 245) / 1.25 = 155,545.6 N for the group, the anchor shear that
// governs (criterion 111 without friction). With a compressive force of 500 kN (negative in the
// record), 6.2.2(6) adds Ff,Rd = 0.2 500,000 = 100,000 N and the code becomes 113; a tensile force
// of 500 kN gives no friction.
TEST_F(MomentVerbindingTest, BasePlateShearTakesTheAnchorsAndTheFriction) {
    STR_VERBINDING* vrb = Gebout();
    ASSERT_NE(vrb, nullptr);
    STR_VERBINDING_INVOER& inv = vrb->inv;
    inv.alg.VerbType = 1;
    inv.btp[0][0].NRij = 2;
    inv.btp[0][0].NBtRij = 2;
    STR_BOUT_GEGEVENS& b = inv.btg[0][0];
    b.A_b_s = 245;
    b.F_y_b_d = 640;
    b.F_t_b_d = 800;
    for (int r = 0; r < 2; ++r) vrb->pTusRes.get()->brg[r][1][0][0].F_cud = 1e6f;
    inv.kra_cur.kra[1].fN = 0;
    inv.kra_cur.kra[1].fD[1] = 0;
    inv.pa[1].Hoek = 0;
    KRVRB_BepAfschCapLiggerlijfBouten(vrb, 2);
    const STR_RES_DWARSKRACHT& r = vrb->rsv[0];
    const double anker = 0.248 * 800 * (2 * 2 * 245) / 1.25;
    EXPECT_EQ(r.FcudPlaat[0][0], 1e15f) << "no column flange under a base plate";
    EXPECT_NEAR(r.FvudBouten[0], anker, 1.0);
    EXPECT_NEAR(r.FvudVoorspanning[4], anker, 1.0);
    EXPECT_EQ(r.FvudVoorspanning[5], 111.0f);
    EXPECT_EQ(r.FvudVoorspanning[8], 0.0f);
    EXPECT_EQ(r.FvudVoorspanning[9], 0.0f);
    EXPECT_NEAR(r.Fvud, anker, 1.0);
    EXPECT_EQ(r.Fvud_Kriterium, 111);
    EXPECT_EQ(r.Artikel, 44317);  // the anchor criterion of 6.2.2(7) governs over bearing
    inv.kra_cur.kra[1].fN = -500000;
    KRVRB_BepAfschCapLiggerlijfBouten(vrb, 2);
    EXPECT_NEAR(vrb->rsv[0].FvudVoorspanning[8], 100000.0, 0.5);
    EXPECT_EQ(vrb->rsv[0].FvudVoorspanning[9], 112.0f);
    EXPECT_NEAR(vrb->rsv[0].Fvud, anker + 100000.0, 1.0);
    EXPECT_EQ(vrb->rsv[0].Fvud_Kriterium, 113);
    inv.kra_cur.kra[1].fN = 500000;
    KRVRB_BepAfschCapLiggerlijfBouten(vrb, 2);
    EXPECT_EQ(vrb->rsv[0].FvudVoorspanning[8], 0.0f);
    EXPECT_NEAR(vrb->rsv[0].Fvud, anker, 1.0);
    EXPECT_EQ(vrb->rsv[0].Fvud_Kriterium, 111);
}

TEST_F(MomentVerbindingTest, WeldedSideTakesTheSmallestComponent) {
    STR_VERBINDING* vrb = Verbinding(1);
    ASSERT_NE(vrb, nullptr);
    vrb->inv.pa[1].Methode = 2;
    vrb->inv.alg.VerbType = 3;  // no column web: only the beam side can govern
    STR_RES_MOMENT& rsm = vrb->rsm[0];
    rsm.PlaatsDrukPuntBoven = 200;
    rsm.PlaatsDrukPuntOnder = 200;
    KRVRB_BerekeningGelasteMomentVerbinding(vrb, 2);
    EXPECT_EQ(rsm.FtdLijfDP.Fcap, 1e15f);
    EXPECT_EQ(rsm.FvdLijfDP.Fcap, 1e15f);
    EXPECT_TRUE(rsm.MaatgKrit == 23 || rsm.MaatgKrit == 24 || rsm.MaatgKrit == 0);
    EXPECT_EQ(rsm.M_vud, 0.0f) << "coinciding compression points";
    // Another method: five warnings and no result.
    const int voor = Warnings("Unknown connection method");
    vrb->inv.pa[1].Methode = 1;
    rsm.MaatgKrit = -1;
    KRVRB_BerekeningGelasteMomentVerbinding(vrb, 2);
    EXPECT_EQ(Warnings("Unknown connection method") - voor, 5);
    EXPECT_EQ(rsm.MaatgKrit, -1);
}

}  // namespace
}  // namespace vrbtest
