// Result evaluation of a connection, the check table and the member checks of its members.
#include <gtest/gtest.h>

#include "chkverst.h"
#include "plat_win32.h"
#include "vrbcheck.h"
#include "vrb_moment.h"
#include "vrbstatus.h"
#include "vrbtoets.h"

namespace {

class VrbToetsTest : public vrbtest::MomentTest {
protected:
    // A beam-to-column record whose column alone is present: an HE 300 A in S235, 3 m, its
    // member and section data made.
    STR_VERBINDING* KolomHEA300() {
        STR_VERBINDING* v = Record(2);
        STR_VERBINDING_INVOER& inv = v->inv;
        inv.pa[0].Keuze = 1;
        inv.alg.KlassKonstr = 1;
        inv.alg.RekenModel = 1;
        EXPECT_EQ(KRSTL_Bep_ProfGeg("HEA300", 3, 1, 1, 1, 1, 235, 210000, 7.85e-5f, 0.3f, 0, 0, inv.ig.eRekenModule,
                                    1, nullptr, &inv.pg[0], &inv.pg4[0], &inv.mg[0]),
                  1);
        inv.pa[0].L = 3000;
        KRVRB_Init_StaafEnDrsnGeg(v, VRB_SIZE_VERBINDING);
        return v;
    }
};

TEST_F(VrbToetsTest, LeverArm) {
    const float z[3] = {100, 200, 300};
    struct {
        int32_t n;
        float F[3];
        float arm;
    } gevallen[] = {
        {3, {0, 0, 0}, 200},        // no forces: the mean of the arms
        {0, {0, 0, 0}, 0.001f},     // no rows
        {-1, {0, 0, 0}, 0.001f},
        {2, {10, 30, 0}, 175},      // (10 x 100 + 30 x 200) / 40
        {3, {10, 0, 30}, 250},      // (10 x 100 + 30 x 300) / 40
        {3, {0.004f, 0.004f, 0}, 200},  // sum 0.008 <= 0.01: (100 + 200 + 300) / 3
    };
    for (const auto& g : gevallen) {
        float arm = -1;
        KRVRB_BepMomentArm(g.n, g.F, z, &arm);
        EXPECT_FLOAT_EQ(arm, g.arm) << g.n;
    }
}

TEST_F(VrbToetsTest, GoverningUnityCheck) {
    auto v = Kaal(2);
    EXPECT_FLOAT_EQ(KRVRB_BepMaxUC(v.get()), -0.01f);  // nothing applicable
    v->ucm.Nuc = 2;
    v->ucm.Uc[0] = -1;  // not applicable
    v->ucm.Uc[1] = 0.4f;
    EXPECT_FLOAT_EQ(KRVRB_BepMaxUC(v.get()), 0.4f);
    v->uc[3][1].uc = 0.9f;  // the beam is absent: not counted
    EXPECT_FLOAT_EQ(KRVRB_BepMaxUC(v.get()), 0.4f);
    Zijde(v.get(), 2, 6);
    EXPECT_FLOAT_EQ(KRVRB_BepMaxUC(v.get()), 0.9f);
    v->ucd[2][0].UC = 1.2f;  // table number 0: not a check
    EXPECT_FLOAT_EQ(KRVRB_BepMaxUC(v.get()), 0.9f);
    v->ucd[2][0].TabelNummer = 3;
    EXPECT_FLOAT_EQ(KRVRB_BepMaxUC(v.get()), 1.2f);
    // Every printed row counts: the tube face (14 to 16), the column bolts in tension (17, 18)
    // and the welds (20) as well as the tables' rows.
    for (const int r : {14, 15, 16, 17, 18, 20}) {
        v->ucd[r][0] = {46226, r, 0, 0, 0, 0, 1.2f + 0.01f * float(r)};
        EXPECT_FLOAT_EQ(KRVRB_BepMaxUC(v.get()), 1.2f + 0.01f * float(r)) << r;
    }
    v->ucd[20][0].UC = 1.0f;
    EXPECT_FLOAT_EQ(KRVRB_BepMaxUC(v.get()), 1.38f);  // row 18 governs now
    for (const int r : {14, 15, 16, 17, 18, 20}) v->ucd[r][0] = {};
    v->rsm[0].UcMaxBoutrij[0] = 1.5f;
    v->inv.btp[0][0].NRij = 1;
    EXPECT_FLOAT_EQ(KRVRB_BepMaxUC(v.get()), 1.2f);
    v->inv.alg.KeuzeActueleBoutrijkrachtenGebruiken = 1;
    EXPECT_FLOAT_EQ(KRVRB_BepMaxUC(v.get()), 1.5f);
}

TEST_F(VrbToetsTest, AnchorPlateUnityChecks) {
    auto v = Kaal(1);
    v->inv.btp[0][0].TypeAnker = 4;
    v->uca.Uc[7] = 2.0f;  // mode 7 is not among the governing modes
    v->uca.Uc[9] = 0.6f;
    v->uca.Uc_Interactie2 = 0.7f;
    EXPECT_FLOAT_EQ(KRVRB_BepMaxUC(v.get()), 0.7f);
    v->uca.Uc[3] = 0.8f;
    v->uca.Getoetst[3] = false;
    EXPECT_FLOAT_EQ(KRVRB_VoetplaatMetAnkerplaat_BepMaxUc(v.get()), 0.7f);
}

TEST_F(VrbToetsTest, HighestPriorityOverAllEntries) {
    auto v = Kaal(2);
    EXPECT_EQ(KRVRB_BepMaxErnst(v.get()), 0);
    v->nstat = VRB_MAX_STATUS;
    for (int i = 0; i < VRB_MAX_STATUS; ++i) v->stat[i].Prioriteit = 1;
    v->stat[VRB_MAX_STATUS - 1].Prioriteit = 7;
    EXPECT_EQ(KRVRB_BepMaxErnst(v.get()), 7);
}

TEST_F(VrbToetsTest, ShearCheckOfABeamSide) {
    auto v = Kaal(2);
    Zijde(v.get(), 2, 6);
    v->uc[0][1].norm = 43011;  // one slot in use
    v->rsv[0].Fvud = 200e3f;
    v->rsv[0].Norm = 43018;
    v->rsv[0].Artikel = 3;
    v->rsv[0].Formule = 41000;
    v->inv.kra_cur.kra[1].fD[1] = -50e3f;  // angle 0: V unchanged, |V / Fvud| = 0.25
    KRVRB_ToetsDwarskracht(v.get(), 2);
    EXPECT_FLOAT_EQ(v->uc[1][1].uc, 0.25f);
    EXPECT_EQ(v->uc[1][1].norm, 43018);
    EXPECT_EQ(v->uc[1][1].formule, 41000);
    // No shear resistance: 999.
    v->rsv[0].Fvud = 0;
    KRVRB_ToetsDwarskracht(v.get(), 2);
    EXPECT_FLOAT_EQ(v->uc[2][1].uc, 999.0f);
    // Ten slots in use: the shear check (0.25) takes the last slot when it is the larger, so the
    // governing unity check still holds it; a smaller one leaves the list as it is.
    v->rsv[0].Fvud = 200e3f;
    for (int s = 0; s < 10; ++s) v->uc[s][1].norm = 1, v->uc[s][1].uc = 0.1f;
    KRVRB_ToetsDwarskracht(v.get(), 2);
    EXPECT_FLOAT_EQ(v->uc[9][1].uc, 0.25f);
    EXPECT_EQ(v->uc[9][1].norm, 43018);
    EXPECT_FLOAT_EQ(v->uc[8][1].uc, 0.1f);
    v->inv.pa[1].Keuze = 1;
    EXPECT_FLOAT_EQ(KRVRB_BepMaxUC(v.get()), 0.25f);
    v->uc[9][1] = {};
    v->uc[9][1].norm = 1;
    v->uc[9][1].uc = 0.5f;
    KRVRB_ToetsDwarskracht(v.get(), 2);
    EXPECT_FLOAT_EQ(v->uc[9][1].uc, 0.5f);
    EXPECT_EQ(v->uc[9][1].norm, 1);
}

TEST_F(VrbToetsTest, StiffnessLimitsOfTheDesignGuide) {
    // E 210000, I 1e8, L 5000: EI = 2.1e13, 24 EI / L = 1.008e11, 8 EI / L = 3.36e10.
    const double E = 210000, I = 1e8, L = 5000, EI = 2.1e13;
    struct {
        int32_t soort, raam;
        double S, onder, boven;
        int32_t formule;
    } gevallen[] = {
        {1, 1, 1e10, 0, 1e15, 0},
        {2, 1, 5e10, 24 * 5e10 * EI / (30 * EI + 5e10 * L), 30 * 5e10 * EI / (24 * EI - 5e10 * L), 46602},
        {2, 1, 1.008e11, 24 * 1.008e11 * EI / (30 * EI + 1.008e11 * L), 1e15, 46602},  // at 24 EI / L
        {2, 2, 1e10, 8 * 1e10 * EI / (10 * EI + 1e10 * L), 10 * 1e10 * EI / (8 * EI - 1e10 * L), 46603},
        {3, 1, 0, 25 * EI / L, 1e15, 46600},
        {3, 0, 0, 8 * EI / L, 1e15, 46601},
        {4, 1, 1e10, 0, 1e15, 0},
    };
    for (const auto& g : gevallen) {
        double onder = -1, boven = -1;
        int32_t formule = -1;
        KRVRB_SGboek_MomentVerb(g.soort, g.raam, E, I, L, g.S, &onder, &boven, &formule);
        EXPECT_NEAR(onder, g.onder, 1e-9 * std::max(1.0, g.onder)) << g.soort << " " << g.raam;
        EXPECT_NEAR(boven, g.boven, 1e-9 * g.boven) << g.soort << " " << g.raam;
        EXPECT_EQ(formule, g.formule);
    }
}

TEST_F(VrbToetsTest, ColumnShears) {
    auto v = Kaal(2);
    v->inv.kra_cur.kra[0].fD[1] = 10;
    v->inv.kra_cur.kra[3].fD[1] = 20;
    float vk[2] = {-1, -1};
    KRVRB_BepVksdKolomKrachten(v.get(), vk);
    EXPECT_FLOAT_EQ(vk[0], 10);
    EXPECT_FLOAT_EQ(vk[1], 0);  // type 2 has no upper column
    v->inv.alg.VerbType = 6;
    KRVRB_BepVksdKolomKrachten(v.get(), vk);
    EXPECT_FLOAT_EQ(vk[1], 20);
}

TEST_F(VrbToetsTest, CheckTableUsesAllEntriesAndReportsOverflow) {
    STR_VERBINDING* v = Record(2);
    KRVRB_InitChecks(v);
    for (int i = 0; i < VRB_MAX_CHECKS; ++i) EXPECT_EQ(KRVRB_RegistreerCheck(v, 100 + i, 13), 1) << i;
    EXPECT_EQ(v->pTusRes.get()->Checks.nChecks, VRB_MAX_CHECKS);
    EXPECT_EQ(KRVRB_ZoekCheck(v, 149, 13), 49);
    EXPECT_EQ(KRVRB_RegistreerCheck(v, 100, 13), 1);  // already there
    EXPECT_EQ(KRVRB_RegistreerCheck(v, 300, 13), 0);  // full: reported, not stored
    EXPECT_EQ(v->pTusRes.get()->Checks.nChecks, VRB_MAX_CHECKS);
    EXPECT_EQ(KRVRB_ZoekCheck(v, 300, 13), -1);
}

TEST_F(VrbToetsTest, BeamsKeepTheirOwnMethodInTheMemberCheck) {
    STR_VERBINDING* v = Record(3);
    v->inv.pa[1].Methode = 1;
    v->inv.pa[2].Methode = 6;
    KRVRB_ToetsProfielen(v);
    EXPECT_EQ(v->inv.ig.VerbindingsMethode[0], 1);
    EXPECT_EQ(v->inv.ig.VerbindingsMethode[1], 6);
    EXPECT_EQ(KRSTL_GetKipKnikResMode(), 0);
    EXPECT_FLOAT_EQ(v->inv.ig.lsys, 10);
}

TEST_F(VrbToetsTest, RefusedMemberInputBlocks) {
    // The column is present but has no section: the steel input check refuses it.
    STR_VERBINDING* v = Record(2);
    v->inv.pa[0].Keuze = 1;
    v->inv.pa[0].L = 3000;
    KRVRB_Init_StaafEnDrsnGeg(v, VRB_SIZE_VERBINDING);
    ASSERT_EQ(v->inv.ig.nDrsn, 5);  // one section per member position
    ASSERT_NE(KRVRB_ToetsProfielen(v), 0);
    ASSERT_GE(v->nstat, 1);
    EXPECT_EQ(v->stat[0].Melding, 111);
    EXPECT_EQ(v->stat[0].Prioriteit, 10);
    const float w = v->stat[0].Waarde;
    EXPECT_TRUE(w == 97 || w == 10 || w == -1) << w;
}

TEST_F(VrbToetsTest, MemberChecksOfTheColumn) {
    // An HE 300 A column in S235 with a strong-axis moment of 100 kNm and nothing else; the
    // members of the connection are checked over a length of 10 mm, so no instability governs.
    // The bending check is M / (Wpl fy / gammaM0) = 100e6 / (1383e3 x 235 / 1.0) = 0.3077.
    STR_VERBINDING* v = KolomHEA300();
    ASSERT_FALSE(HasFailure());
    STR_VERBINDING_INVOER& inv = v->inv;
    inv.kra_cur.kra[0].fM[0] = -100e6f;
    ASSERT_EQ(KRVRB_ToetsProfielen(v), 0);
    float hoogste = 0;
    int gebruikt = 0;
    for (int s = 0; s < 10; ++s) {
        const STR_UNITY_CHECK& u = v->uc[s][0];
        if (u.norm || u.artikel || u.formule) ++gebruikt;
        hoogste = std::max(hoogste, u.uc);
        EXPECT_EQ(v->uc[s][1].uc, 0.0f);  // nothing for the absent beam
    }
    EXPECT_GT(gebruikt, 0);
    // The records of the absent members are left as they were.
    for (int k = 1; k < 5; ++k) EXPECT_EQ(inv.ig.SG[k].iRiStaaf, 0);
    EXPECT_NEAR(hoogste, 100e6 / (1383e3 * 235.0), 0.01);
}

TEST_F(VrbToetsTest, MemberChecksTakeTheSignOfTheNormalForce) {
    // The HE 300 A column of 11 250 mm2 in S235 under 1000 kN alone, in the connection's sign
    // (tension positive): compression is checked by 6.2.4 (formula 6.9), tension by 6.2.3 (6.5),
    // both N / (A fy / gammaM0) = 1000e3 / (11250 x 235 / 1.0) = 0.3783.
    struct Geval {
        float N;
        int32_t artikel, formule;
    };
    for (const Geval g : {Geval{-1000e3f, 43264, 44406}, Geval{1000e3f, 43263, 44403}}) {
        STR_VERBINDING* v = KolomHEA300();
        ASSERT_FALSE(HasFailure());
        v->inv.kra_cur.kra[0].fN = g.N;
        ASSERT_EQ(KRVRB_ToetsProfielen(v), 0);
        const STR_UNITY_CHECK* gevonden = nullptr;
        for (int s = 0; s < 10; ++s) {
            const STR_UNITY_CHECK& u = v->uc[s][0];
            EXPECT_FALSE(u.artikel == (g.N < 0 ? 43263 : 43264)) << "N = " << g.N << ": checked with the other sign";
            if (u.artikel == g.artikel) gevonden = &u;
        }
        ASSERT_NE(gevonden, nullptr) << "N = " << g.N;
        EXPECT_EQ(gevonden->formule, g.formule);
        EXPECT_NEAR(gevonden->uc, 1000e3 / (11250.0 * 235.0), 0.002) << "N = " << g.N;
    }
}

TEST_F(VrbToetsTest, GoverningNormalForceResistance) {
    // Beam absent: the member candidate is 1e15 with criterion 0; the threshold
    // min(0.5 x 8446, 50) = 50 N.
    STR_VERBINDING* v = Record(2);
    v->inv.pg[1].a = 8446;
    STR_RES_MOMENT& r = v->rsm[0];
    r.FtdLijfDP = {300e3f, 0, 41001, 0};
    r.FtdFlensDP = {200e3f, 0, 41002, 0};
    r.FtdLijfEP = {200e3f, 0, 41003, 0};  // equal to the flange: the later one is reported
    float cap = -1;
    int32_t crit = -1;
    EXPECT_EQ(KRVRB_MaatgNormkrcapVerb(v, 0, 1, &cap, &crit), 1);
    EXPECT_FLOAT_EQ(cap, 200e3f);
    EXPECT_EQ(crit, 41003);
    // Compression: the sum of the two flange-side values less nothing (no tension in the beam).
    r.FddLijfZijdeDP[0].Fcap = 100e3f;
    r.FddLijfZijdeDP[1].Fcap = 150e3f;
    r.FddLijfDP.frm = 41010;
    r.FddFlensEP = {400e3f, 0, 41011, 0};
    r.FplLijfZijdeDP[0].Fcap = r.FplLijfZijdeDP[1].Fcap = 1e6f;
    r.FddLijfZijdeEP[0].Fcap = r.FddLijfZijdeEP[1].Fcap = 1e6f;
    r.FddLijfConEP.Fcap = r.FplLijfConEP.Fcap = r.FddCombConEP.Fcap = 0;  // below the threshold
    EXPECT_EQ(KRVRB_MaatgNormkrcapVerb(v, 0, -1, &cap, &crit), 1);
    EXPECT_FLOAT_EQ(cap, 250e3f);
    EXPECT_EQ(crit, 41010);
    // fN = 30 kN gives N = -fN = -30 kN < 0, a tension force e = 30 kN: 250 - 30 = 220 kN.
    v->inv.kra_cur.kra[1].fN = 30e3f;
    KRVRB_MaatgNormkrcapVerb(v, 0, -1, &cap, &crit);
    EXPECT_FLOAT_EQ(cap, 220e3f);
    EXPECT_EQ(KRVRB_MaatgNormkrcapVerb(v, 0, 0, &cap, &crit), 0);
}

TEST_F(VrbToetsTest, MemberResistanceGoverningGivesZero) {
    // An IPE 400 in S235 present on the right: its tension resistance A fy / gammaM0 =
    // 8446 x 235 = 1985 kN lies below every component, so nothing replaces candidate 0.
    STR_VERBINDING* v = Record(2);
    STR_VERBINDING_INVOER& inv = v->inv;
    Zijde(v, 2, 1);
    inv.pa[1].L = 5000;
    ASSERT_EQ(KRSTL_Bep_ProfGeg("IPE400", 3, 1, 1, 1, 1, 235, 210000, 7.85e-5f, 0.3f, 0, 0, inv.ig.eRekenModule, 1,
                                nullptr, &inv.pg[1], &inv.pg4[1], &inv.mg[1]),
              1);
    KRVRB_Init_StaafEnDrsnGeg(v, VRB_SIZE_VERBINDING);
    for (STR_RES_BEZWMECH* b : {&v->rsm[0].FtdLijfDP, &v->rsm[0].FtdFlensDP, &v->rsm[0].FtdLijfEP}) b->Fcap = 3e6f;
    v->rsm[0].F_max_zonder_reduktie = 1e15f;
    float cap = -1;
    int32_t crit = -1;
    KRVRB_MaatgNormkrcapVerb(v, 0, 1, &cap, &crit);
    EXPECT_EQ(cap, 0);
    EXPECT_EQ(crit, 0);
}

TEST_F(VrbToetsTest, TwoMomentBeamsAreEvaluatedOnTheLeftSide) {
    STR_VERBINDING* v = Record(3);
    Zijde(v, 2, 1);
    Zijde(v, 3, 1);
    v->inv.kra_cur.kra[1].fM[0] = 80e6f;
    v->inv.kra_cur.kra[2].fM[0] = -70e6f;
    v->rsm[0].M_vud = 120e6f;
    KRVRB_ToetsVerbinding(v, 2);
    EXPECT_EQ(v->ucm.Msd[0], 0.0f);
    EXPECT_EQ(v->ucm.Mud[0], 0.0f);
    KRVRB_ToetsVerbinding(v, 3);
    EXPECT_FLOAT_EQ(v->ucm.Msd[0], 80e6f);
    EXPECT_FLOAT_EQ(v->ucm.Msd[1], -70e6f);
    EXPECT_FLOAT_EQ(v->ucm.Mud[0], 120e6f);
}

TEST_F(VrbToetsTest, TensionAndCompressionStiffeners) {
    auto v = Kaal(2);
    int32_t t = 0, d = 0;
    KRVRB_BepTrekEnDrukZijdeSchot(v.get(), 1, 2, 0, &t, &d);
    EXPECT_EQ(t, 1);
    EXPECT_EQ(d, 2);
    v->inv.sch[1].Keuze = 1;
    v->inv.sch[1].Exc = 50;  // the lower stiffener lies above the beam axis
    KRVRB_BepTrekEnDrukZijdeSchot(v.get(), 1, 2, 0, &t, &d);
    EXPECT_EQ(t, 2);
    EXPECT_EQ(d, 1);
    KRVRB_BepTrekEnDrukZijdeSchot(v.get(), 1, 2, 50, &t, &d);  // level with it: not above
    EXPECT_EQ(t, 1);
}

TEST_F(VrbToetsTest, TStubWithBackingPlates) {
    // Mpl 1e6, Mbp 0.5e6, m 40, n 50: (4e6 + 1e6) / 40 = 125000; (2e6 + 50 x 150000) / 90 =
    // 105555.6; sum Ft 150000. Mode 2 governs.
    float w[3];
    float r = 0;
    int32_t mode = 0;
    KRVRB_BepMomCapInclOnderlegplaat(1e6f, 0.5e6f, 40, 50, 150000, w, &r, &mode);
    EXPECT_FLOAT_EQ(w[0], 125000);
    EXPECT_NEAR(w[1], 105555.56, 0.1);
    EXPECT_EQ(mode, 2);
    EXPECT_FLOAT_EQ(r, w[1]);
    // sum Ft 10000: (2e6 + 50 x 10000) / 90 = 27778 lies above it.
    KRVRB_BepMomCapInclOnderlegplaat(1e6f, 0.5e6f, 40, 50, 10000, w, &r, &mode);
    EXPECT_EQ(mode, 3);
    EXPECT_FLOAT_EQ(r, 10000);
}

}  // namespace

namespace {

TEST_F(VrbToetsTest, DebugTraceOfTheGoverningRows) {
    STR_VERBINDING* v = Record(2);
    v->inv.btp[0][0].NRij = 2;
    v->pTusRes.get()->brg[1][0][0][0].MtgBoutRijOfBoutGroep = 3;
    v->pTusRes.get()->brg[1][1][0][0].MtgBoutRijOfBoutGroep = 4;
    win32::ClearDebugOutput();
    DebugPrint_MtgBoutRijOfBoutGroep(v, "bpbtr");
    EXPECT_EQ(win32::DebugOutput(),
              "module=          bpbtr icZijde=0 icRij=0 MtgBoutRijOfBoutGroep=0 0\n"
              "module=          bpbtr icZijde=0 icRij=1 MtgBoutRijOfBoutGroep=3 4\n");
}

}  // namespace
