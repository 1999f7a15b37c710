/*
 * Checks the helper functions the connection calculation leans on: force rotation, load state,
 * mirroring of beam sides, headings, clearing of results, and the lookup of steel and concrete
 * grades. Each test fills a few fields of a connection record, calls one helper and compares the
 * fields or return values with numbers worked out by hand. Kaal supplies the record where its own
 * fields suffice, Record where data behind pointers such as pTusRes or ig.DG is used as well.
 * Sides count from 1 while the arrays count from 0, so side 2 is pa[1] and kra[1]. The heading
 * test switches process-wide settings and has to switch them back.
 */
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "chkverst.h"
#include "vrb_test.h"
#include "vrbbeton.h"
#include "vrbutil.h"

namespace {

class VrbUtilTest : public vrbtest::VrbTest {};

// With N = 100 and V = 50, side 2 gives N = 86.60 - 25 = 61.60 and V = 50 + 43.30 = 93.30. Side 3
// turns the other way: 86.60 + 25 = 111.60 and -50 + 43.30 = -6.70. Sides 1 and 4 pass through
// unrotated.
TEST_F(VrbUtilTest, ForcesInTheColumnsAxes) {
    struct Case {
        int32_t zijde;
        float N, V;  // at 30 degrees: cos 0.8660254, sin 0.5
    } cases[] = {{2, 61.60254f, 93.30127f}, {3, 111.60254f, -6.69873f}, {1, 100.0f, 50.0f}, {4, 100.0f, 50.0f}};
    for (const Case& c : cases) {
        float n = 0, v = 0;
        KRVRB_ConvertForces(c.zijde, 30.0f, 100.0f, 50.0f, &n, &v);
        EXPECT_NEAR(n, c.N, 1e-4f) << c.zijde;
        EXPECT_NEAR(v, c.V, 1e-4f) << c.zijde;
    }
    // Both outputs start at 1, so a result that is not written shows up. Noise such as -1e-12 must
    // come back as zero, and -0.0 without its sign; signbit is needed because -0.0 == 0.0.
    float n = 1, v = 1;
    KRVRB_ConvertForces(2, 0.0f, -0.0f, -1e-12f, &n, &v);
    EXPECT_FALSE(std::signbit(n));
    EXPECT_EQ(v, 0.0f);
    // 100 cos 60 = 50.
    EXPECT_NEAR(KRVRB_ConvertCapacity(60.0f, 100.0f), 50.0f, 1e-4f);
}

// The result is 1 for pure tension, 2 for pure compression and 0 for bending or a negligible
// normal force.
TEST_F(VrbUtilTest, LoadStateOfAMember) {
    auto vrb = Kaal(2);
    // With A = 1000 and W = 1e5, a force of 500 and a moment of 50000 each give a stress of 0.5,
    // well clear of the 0.1 limit.
    vrb->inv.pg[1].a = 1000.0f;
    vrb->inv.pg[1].w[0] = 1e5f;
    struct Case {
        float fN, fM;
        int32_t methode, toestand;
    } cases[] = {
        {-500.0f, 0.0f, 1, 2},      // sigma N -0.5: compression
        {500.0f, 0.0f, 1, 1},       // tension
        {0.0f, 50000.0f, 1, 0},     // bending: +0.5 and -0.5
        {50.0f, 0.0f, 1, 0},        // sigma N 0.05 lies within 0.1
        {50.0f, 0.0f, 6, 1},        // a shear fastening decides by the sign
        {-50.0f, 0.0f, 6, 2},
        {50.0f, 50000.0f, 6, 0},    // with bending it does not
    };
    for (const Case& c : cases) {
        vrb->inv.kra_cur.kra[1].fN = c.fN;
        vrb->inv.kra_cur.kra[1].fM[0] = c.fM;
        vrb->inv.pa[1].Methode = c.methode;
        EXPECT_EQ(KRVRB_BelastingInProfiel(vrb.get(), 2), c.toestand) << c.fN << " " << c.fM << " " << c.methode;
    }
}

TEST_F(VrbUtilTest, SwappingTheBeamSidesTwiceRestoresTheRecord) {
    auto vrb = Kaal(5);
    auto* bytes = reinterpret_cast<unsigned char*>(&vrb->inv);
    // The pattern gives neighbouring bytes different values, so a field that is overwritten or
    // only half exchanged fails the byte comparison below. The readable values have to be set
    // after this loop, VerbType first of all, because the swap depends on it.
    for (size_t i = 0; i < sizeof vrb->inv; ++i) bytes[i] = static_cast<unsigned char>(i * 7 + 3);
    vrb->inv.alg.VerbType = 5;
    STR_VERBINDING_INVOER& inv = vrb->inv;
    std::strcpy(inv.pa[1].Profiel, "HEA300");
    std::strcpy(inv.pa[2].Profiel, "IPE360");
    inv.pa[3].SnijHoek = 5.0f;
    inv.kra_cur.kra[1] = STR_KRACHTEN_PER_DRSN{10.0f, {1.0f, 20.0f}, {30.0f, 2.0f, 0.0f}, {}, {}};
    inv.kra_cur.kra[2] = STR_KRACHTEN_PER_DRSN{11.0f, {1.5f, 21.0f}, {31.0f, 2.5f, 0.0f}, {}, {}};
    inv.kra_cur.kra[0].fD[1] = 7.0f;
    auto kopie = Kaal(5);
    // Taken before the first swap, as the reference for the whole record and not just its input
    // part.
    std::memcpy(static_cast<void*>(kopie.get()), vrb.get(), sizeof *vrb);

    KRVRB_WisselZijdeGegevens(vrb.get(), 1);
    EXPECT_STREQ(inv.pa[1].Profiel, "IPE360");
    EXPECT_STREQ(inv.pa[2].Profiel, "HEA300");
    // Mirroring reverses the sense of the cut angle, the shear and the strong-axis moment, so
    // these change sign; the normal force is exchanged as it is.
    EXPECT_FLOAT_EQ(inv.pa[3].SnijHoek, -5.0f);
    EXPECT_FLOAT_EQ(inv.kra_cur.kra[1].fN, 11.0f);
    EXPECT_FLOAT_EQ(inv.kra_cur.kra[1].fD[1], -21.0f);
    EXPECT_FLOAT_EQ(inv.kra_cur.kra[1].fM[0], -31.0f);
    EXPECT_FLOAT_EQ(inv.kra_cur.kra[1].fM[1], 2.0f);  // the weak-axis moment stays
    EXPECT_FLOAT_EQ(inv.kra_cur.kra[0].fD[1], -7.0f);
    // A second swap cancels the sign changes as well as the exchange, so the record must match to
    // the byte.
    KRVRB_WisselZijdeGegevens(vrb.get(), 1);
    EXPECT_EQ(std::memcmp(vrb.get(), kopie.get(), sizeof *vrb), 0);

    // Types without two beam sides are left alone.
    vrb->inv.alg.VerbType = 1;
    KRVRB_WisselZijdeGegevens(vrb.get(), 1);
    // The copy gets the same type, so that only a change made by the swap could make the two
    // differ.
    kopie->inv.alg.VerbType = 1;
    EXPECT_EQ(std::memcmp(vrb.get(), kopie.get(), sizeof *vrb), 0);
}

// Copying a side has to duplicate the block behind pExtra_PG and the section data inside it. If
// just the pointer were copied, both sides would share one block and Vrij would release it twice.
TEST_F(VrbUtilTest, OneBeamSideCopiedOntoTheOtherOwnsItsProfileData) {
    STR_VERBINDING* vrb = Record(5);
    STR_VERBINDING_INVOER& inv = vrb->inv;
    inv.pg[1].geladen = 1;
    inv.pg[2].geladen = 1;
    ASSERT_EQ(KRSTL_Alloc_Extra_PG(&inv.pg[1].pExtra_PG), 1);
    ASSERT_EQ(KRSTL_Alloc_DrsnGeg(&inv.pg[1].pExtra_PG->pDrsnGeg), 1);
    inv.pg[1].pExtra_PG->pDrsnGeg->Iy = 1.8e8;
    inv.plt[0].t = 25.0f;
    inv.sch[0].Hoek = 4.0f;
    inv.pa[3].SnijHoek = 4.0f;
    // Side 2 is the source and side 3 the target, so pg[1] goes to pg[2] and plt[0] to plt[1]. A
    // symmetric joint has no slope at the column, which is why both angles become 0.
    KRVRB_MaakZijdeGegevensSymmetrisch(vrb, 2, 3);
    ASSERT_TRUE(inv.pg[2].pExtra_PG.get());
    EXPECT_NE(inv.pg[2].pExtra_PG.get(), inv.pg[1].pExtra_PG.get());
    EXPECT_DOUBLE_EQ(inv.pg[2].pExtra_PG->pDrsnGeg->Iy, 1.8e8);
    EXPECT_FLOAT_EQ(inv.plt[1].t, 25.0f);
    EXPECT_EQ(inv.sch[0].Hoek, 0.0f);
    EXPECT_EQ(inv.pa[3].SnijHoek, 0.0f);
    Vrij(vrb);  // each extra-data block is freed once
}

TEST_F(VrbUtilTest, UnitsAndDateOfTheProjectHeading) {
    STR_PROJECTGEGEVENS prj{};
    // Test mode replaces today's date by a fixed one. It is global, so it is switched off straight
    // after the call; the last part of this test needs the real date.
    KRLIB_SetQuarnTestAuto(1);
    KRVRB_Init_Dimensie_en_Datum(&prj);
    KRLIB_SetQuarnTestAuto(0);
    EXPECT_STREQ(prj.Head[3], "01 jan 2000");
    EXPECT_STREQ(prj.Head[2], "[kN] [kNm] [mm] [graden] [N/mm2] [kNm/rad]");
    krlib::SetShellVerb(15, true);
    // Emptied first, otherwise the date left by the previous call would satisfy the check. Shell
    // verb 15 must lead to the same fixed date on its own.
    std::strcpy(prj.Head[3], "");
    KRVRB_Init_Dimensie_en_Datum(&prj);
    krlib::SetShellVerb(15, false);
    EXPECT_STREQ(prj.Head[3], "01 jan 2000");

    KRVRB_Init_Dimensie_en_Datum(&prj);
    std::time_t nu = std::time(nullptr);
    std::tm vandaag{};
    localtime_r(&nu, &vandaag);
    int d = 0, m = 0, j = 0;
    // Without either switch the date has the form dd-mm-yyyy, 2 + 1 + 2 + 1 + 4 = 10 characters.
    // Just the year is compared with the clock.
    ASSERT_EQ(std::sscanf(prj.Head[3], "%2d-%2d-%4d", &d, &m, &j), 3) << prj.Head[3];
    EXPECT_EQ(j, vandaag.tm_year + 1900);
    EXPECT_EQ(std::strlen(prj.Head[3]), 10u);
}

// Clearing is not plain zeroing: the input part survives, some results get a marker value and the
// partial factors are filled in again.
TEST_F(VrbUtilTest, ACalculationPassStartsFromClearedResults) {
    STR_VERBINDING* vrb = Record(5);
    std::strcpy(vrb->inv.alg.Naam, "K1");
    vrb->rsm[1].M_vud = 5e7f;
    vrb->uc[9][4].uc = 0.9f;
    vrb->nstat = 3;
    vrb->pTusRes->brg[0][0][0][0].Ftd = 10.0f;
    vrb->pTusRes->Checks.nChecks = 7;
    vrb->pTusRes->Checks.Check[5].eOnderdeel = 13;
    KRVRB_InitVrbResult(vrb);
    EXPECT_STREQ(vrb->inv.alg.Naam, "K1");
    EXPECT_EQ(vrb->rsm[1].M_vud, 0.0f);
    EXPECT_EQ(vrb->uc[9][4].uc, 0.0f);
    EXPECT_EQ(vrb->nstat, 0);
    // -9999 marks a position not yet determined, since 0 is a valid position.
    EXPECT_FLOAT_EQ(vrb->plf[8][1][1].Plaats, -9999.0f);
    // Resistances start at 1e15 so that a component that is not calculated cannot govern when the
    // smallest one is sought; a zero would always win.
    EXPECT_FLOAT_EQ(vrb->rsm[0].FtdLijfEP.Fcap, 1e15f);
    EXPECT_FLOAT_EQ(vrb->rsm[1].FddLijfEP.Fcap, 1e15f);
    EXPECT_EQ(vrb->pTusRes->brg[0][0][0][0].Ftd, 0.0f);
    EXPECT_EQ(vrb->pTusRes->Checks.nChecks, 0);
    // Seven entries were in use, so the -1 in entry 49 shows that the reset does not stop at
    // nChecks.
    EXPECT_EQ(vrb->pTusRes->Checks.Check[49].eMelding, -1);
    EXPECT_EQ(vrb->pTusRes->Checks.Check[49].eStatus, -1);
    EXPECT_FLOAT_EQ(vrb->inv.mg[3].Gamma_M2, 1.25f);  // EN 1993-1-8 Table 2.1
    EXPECT_EQ(vrb->inv.mg[3].Gamma_M1_Klasse_4, 0.0f);
}

// Class 4 takes the plate buckling stress, 300 here; classes 1 and 3, and 0 for a class not set,
// take the section's fyd of 345.
TEST_F(VrbUtilTest, DesignYieldStressBySectionClass) {
    STR_VERBINDING* vrb = Record(2);
    STR_VERBINDING_INVOER& inv = vrb->inv;
    inv.mg[1].fyd_kwaliteit = 355.0f;
    STR_DOORSN_STAALSTAAF& d = inv.ig.DG.get()[1];
    d.fMG_fyd = 345.0f;
    d.fMG_sigma_plooi = 300.0f;
    struct Case {
        int32_t klasse;
        float fyd;
    } cases[] = {{1, 345.0f}, {3, 345.0f}, {4, 300.0f}, {0, 345.0f}};
    for (const Case& c : cases) {
        d.ePG_Klasse = c.klasse;
        EXPECT_FLOAT_EQ(KRVRB_GetFyd(inv.mg, &inv.ig, 1), c.fyd) << c.klasse;
    }
    // Without a section value, or without section data at all, the yield stress of the steel grade
    // is the fallback.
    d.ePG_Klasse = 0;
    d.fMG_fyd = 0.0f;
    EXPECT_FLOAT_EQ(KRVRB_GetFyd(inv.mg, &inv.ig, 1), 355.0f);
    EXPECT_FLOAT_EQ(KRVRB_GetFyd(inv.mg, nullptr, 1), 355.0f);
}

TEST_F(VrbUtilTest, ColdFormedHollowSectionGrades) {
    // t 10, A 5000: fyb + 28 t^2 / A (fu - fyb) = 355 + 0.56 155 exceeds (355 + 510) / 2.
    EXPECT_FLOAT_EQ(KRVRB_BepGemiddeldeVloeigrens(355.0f, 510.0f, 10.0f, 5000.0f), 432.5f);
    // 28 x 25 / 5000 = 0.14, and 355 + 0.14 x 155 = 376.7 stays below the cap of 432.5.
    EXPECT_NEAR(KRVRB_BepGemiddeldeVloeigrens(355.0f, 510.0f, 5.0f, 5000.0f), 376.7f, 1e-3f);
    // The way back, from a mean yield stress to the nominal grade: 380 is close to the 376.7 that
    // grade 355 reaches with this wall and area.
    EXPECT_FLOAT_EQ(KRVRB_BepNominaleStaalkwaliteit(380.0f, 5.0f, 5000.0f), 355.0f);
    EXPECT_FLOAT_EQ(KRVRB_BepNominaleStaalkwaliteit(290.0f, 5.0f, 5000.0f), 275.0f);  // 275 + 0.14 155 = 296.7
    EXPECT_FLOAT_EQ(KRVRB_BepNominaleStaalkwaliteit(250.0f, 5.0f, 5000.0f), 235.0f);
}

TEST_F(VrbUtilTest, ConcreteAndGroutGrades) {
    float kubus = -1, cilinder = -1;
    EXPECT_EQ(KRVRB_BepBetonKubusEnCilinder("C20/25", &kubus, &cilinder), 1);
    EXPECT_FLOAT_EQ(kubus, 25.0f);
    EXPECT_FLOAT_EQ(cilinder, 20.0f);
    // The older B notation names the cube strength alone, so the cylinder strength is reported as
    // 0, although the call succeeds.
    EXPECT_EQ(KRVRB_BepBetonKubusEnCilinder("B25", &kubus, &cilinder), 1);
    EXPECT_FLOAT_EQ(kubus, 25.0f);
    EXPECT_EQ(cilinder, 0.0f);
    // Refused text must clear both outputs; kubus still holds 25 from the call above when the loop
    // starts.
    for (const char* fout : {"", "C", "C20/", "Cx/25", "C20/25a"}) {
        EXPECT_EQ(KRVRB_BepBetonKubusEnCilinder(fout, &kubus, &cilinder), 0) << fout;
        EXPECT_EQ(kubus + cilinder, 0.0f) << fout;
    }

    auto vrb = Kaal(1);
    STR_POERGEGEVENS& prg = vrb->inv.prg;
    std::strcpy(prg.BetonKwaliteit, "C30/37");
    std::strcpy(prg.VoegKwaliteit, "C20/25");
    EXPECT_EQ(KRVRB_AanvullenBetonEnVoegGegevens(vrb.get()), 1);
    EXPECT_FLOAT_EQ(prg.BetonSterkteKubus, 37.0f);
    EXPECT_FLOAT_EQ(prg.VoegSterkteCilinder, 20.0f);
    // Without a grout grade both grades come from the library by their strengths: the grout by
    // its cube strength (no cylinder strength stored), the concrete by its cube strength / 1.25.
    prg.VoegKwaliteit[0] = '\0';
    prg.VoegSterkteKubus = 30.0f;
    prg.VoegSterkteCilinder = 0.0f;
    // A return of 0 does not mean the record is untouched: the grades and the grout's cylinder
    // strength are filled in all the same.
    EXPECT_EQ(KRVRB_AanvullenBetonEnVoegGegevens(vrb.get()), 0);
    EXPECT_STREQ(prg.VoegKwaliteit, "C30/37");
    EXPECT_FLOAT_EQ(prg.VoegSterkteCilinder, 30.0f);
    EXPECT_STREQ(prg.BetonKwaliteit, "C30/37");  // 37 / 1.25 = 29.6: nearest fck 30
}

TEST_F(VrbUtilTest, SmallServices) {
    // The effective width is the smaller of 200 - 30 = 170 and the limit 150, so 150 x 10 x 235 =
    // 352500. With 80 deducted, 120 governs and gives 282000.
    EXPECT_FLOAT_EQ(KRVRB_BepDrukCapFlens(200.0f, 10.0f, 235.0f, 1.0f, 30.0f, 150.0f), 352500.0f);
    EXPECT_FLOAT_EQ(KRVRB_BepDrukCapFlens(200.0f, 10.0f, 235.0f, 1.0f, 80.0f, 150.0f), 282000.0f);
    // The spread of 5 is added to the thickness: 150 x (10 + 5) x 235 = 528750.
    EXPECT_FLOAT_EQ(KRVRB_BepDrukCapPlaatMetSpreiding(200.0f, 10.0f, 235.0f, 1.0f, 30.0f, 150.0f, 5.0f), 528750.0f);
    EXPECT_EQ(KRVRB_IsGelijkBinnenTolerantie(1.0f, 1.004f, 0.005f), 1);
    EXPECT_EQ(KRVRB_IsGelijkBinnenTolerantie(1.0f, 1.006f, 0.005f), 0);
    // The absolute difference is 4e7, far above the tolerance, but the ratio is 1.002.
    EXPECT_EQ(KRVRB_IsGelijkBinnenTolerantie(2e10f, 2.004e10f, 0.005f), 1);  // by ratio
    EXPECT_EQ(KRVRB_IsGelijkBinnenTolerantie(2e10f, 2.2e10f, 0.005f), 0);
    char tekst[16];
    KRVRB_FmtZijde(tekst, sizeof tekst, "Zijde", 3);
    EXPECT_STREQ(tekst, "Zijde3");
    struct Case {
        int32_t type, zijde, ipp;
    } cases[] = {{5, 3, 0}, {5, 2, 2}, {5, 1, 1}, {12, 4, 0}, {12, 3, 3}, {21, 1, 1}};
    for (const Case& c : cases) EXPECT_EQ(KRVRB_Get_IppZijde(c.type, c.zijde), c.ipp) << c.type << " " << c.zijde;

    auto vrb = Kaal(1);
    vrb->inv.btp[0][0].TypeAnker = 4;
    EXPECT_EQ(KRVRB_IsVoetplaatMetAnkerplaat(vrb.get()), 1);
    // Setting 2 takes the normal force out of the calculation by zeroing it through the pointer.
    vrb->inv.alg.KeuzeNormaalkrachtVerwerking = 2;
    float N = 100.0f;
    KRVRB_NormKrVerwerking(vrb.get(), 1, &N);
    EXPECT_EQ(N, 0.0f);
    vrb->inv.alg.VerbType = 5;
    Zijde(vrb.get(), 2, 1);
    Zijde(vrb.get(), 3, 6);
    EXPECT_EQ(KRVRB_IsHybrideVerbinding(vrb.get()), 1);
}

// A result of 1 means the shear acts towards the row. The sides are mirrored: with method 6 and
// row 2, +10 gives 1 on side 3 but 0 on side 2. For method 5 the flag turns the answer for -10
// from 1 into 0.
TEST_F(VrbUtilTest, ShearDirectionTowardsABoltRow) {
    auto vrb = Kaal(5);
    struct Case {
        int32_t zijde, methode;
        float fD;
        int32_t rij, vlag, resultaat;
    } cases[] = {
        {3, 6, 10.0f, 1, 0, 0},  // left side, positive shear: towards; the header plate's row turns it
        {3, 6, 10.0f, 2, 0, 1},
        {2, 6, 10.0f, 2, 0, 0},
        {2, 7, -10.0f, 2, 0, 0},
        {2, 5, -10.0f, 2, 1, 0},
        {2, 5, -10.0f, 2, 0, 1},
        {2, 2, -10.0f, 1, 0, 1},
    };
    for (const Case& c : cases) {
        vrb->inv.pa[c.zijde - 1].Methode = c.methode;
        vrb->inv.kra_cur.kra[c.zijde - 1].fD[1] = c.fD;
        EXPECT_EQ(KRVRB_IsDwKrRichtingBoutrij(vrb.get(), c.zijde, c.rij, c.vlag), c.resultaat)
            << c.zijde << " " << c.methode << " " << c.rij;
    }
}

TEST_F(VrbUtilTest, SingleBoltRowsOfTwoBeamsAreAligned) {
    auto vrb = Kaal(3);
    STR_VERBINDING_INVOER& inv = vrb->inv;
    inv.plt[0].h = 400.0f;  // plate bottom at -200
    inv.plt[1].h = 300.0f;
    inv.plt[1].Exc = 50.0f;  // plate bottom at -100
    inv.btp[0][0].NRij = 3;
    // Distances are measured upward from the plate bottom, so 50 on a plate whose bottom is at
    // -200 is level -150.
    float v[] = {50.0f, 150.0f, 250.0f};
    std::memcpy(inv.btp[0][0].v, v, sizeof v);
    // A differing row count, so the update has to take over the number of rows as well as their
    // positions.
    inv.btp[0][1].NRij = 1;
    KRVRB_UpdateEnkeleBoutrijenBijDoorgaandProfiel(vrb.get(), 1);
    EXPECT_EQ(inv.btp[0][1].NRij, 3);
    // The rows of the left beam lie at the same levels, -150, -50 and 50.
    EXPECT_FLOAT_EQ(inv.btp[0][1].v[0], -50.0f);
    EXPECT_FLOAT_EQ(inv.btp[0][1].v[1], 50.0f);
    EXPECT_FLOAT_EQ(inv.btp[0][1].v[2], 150.0f);
    // Aligned rows stay; a type whose rows are not single is left alone.
    KRVRB_UpdateEnkeleBoutrijenBijDoorgaandProfiel(vrb.get(), 0);
    // Level -150 measured from the bottom at -200 is 50 again.
    EXPECT_FLOAT_EQ(inv.btp[0][0].v[0], 50.0f);
    inv.alg.VerbType = 2;
    // Back to one row, so that an unwanted update would show as a count of 3.
    inv.btp[0][1].NRij = 1;
    KRVRB_UpdateEnkeleBoutrijenBijDoorgaandProfiel(vrb.get(), 1);
    EXPECT_EQ(inv.btp[0][1].NRij, 1);
}

}  // namespace
