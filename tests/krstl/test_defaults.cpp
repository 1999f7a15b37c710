/*
 * Checks that the KRSTL_Init routines leave every byte of their records in a known state. Each
 * test fills a record with a non-zero pattern, runs the initialiser and compares the result with
 * an expected record built from zeros plus the few non-zero defaults. Padding takes part in the
 * comparison, so the expected side has to be cleared before its members are set. Two tests also
 * follow pointers that must survive initialisation, and two set the global resistance mode first
 * to see it reset.
 */
#include <cstring>

#include "stl_test.h"

namespace {

class DefaultsTest : public stltest::StlTest {};

// Fills a record with a non-zero pattern, so that an initialiser must write every byte it owns.
template <class T>
void Garbage(T& r) {
    // The pattern also lands in pointer members, so a test that goes on to allocate into them sets
    // them to null first.
    std::memset(static_cast<void*>(&r), 0x5A, sizeof r);
}

// An all-zero record, padding included, to compare byte by byte.
template <class T>
T& Zero(T& r) {
    // Without this the padding of a local record would be indeterminate and the byte comparison
    // could fail at random.
    std::memset(static_cast<void*>(&r), 0, sizeof r);
    return r;
}

template <class T>
bool SameBytes(const T& a, const T& b) {
    // Stricter than comparing members: padding counts, and floats must agree bit for bit, so 0.0
    // and -0.0 differ.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST_F(DefaultsTest, StandardSectionsBasicDataAndInput) {
    STR_STL_ALGEMEEN sa;
    Garbage(sa);
    KRSTL_Init_Alg(&sa);
    // The record is read as ten consecutive 16-bit values from its start, so member order matters
    // and bytes beyond the first 20 go unchecked.
    const int16_t expected[] = {5, 2, 1, 2, 2, 6, 7, 3, 4, 5};
    EXPECT_EQ(std::memcmp(&sa, expected, sizeof expected), 0);

    STR_BASIS_GEG bg;
    Garbage(bg);
    KRSTL_Init_Bg(1, &bg);
    STR_BASIS_GEG bgExpected;
    Zero(bgExpected);
    bgExpected.e_modulus = 210000.0f;
    bgExpected.fyd_oud = 235.0f;
    bgExpected.bg_knik = 1;
    bgExpected.max_aantal_opt = 3;
    bgExpected.selektie_opt = 1;
    bgExpected.rint_t = 1.5f;
    bgExpected.rext_t = 2.5f;
    bgExpected.knik_herberek = 1;
    bgExpected.rho_aanpaskeuze = 1;
    bgExpected.tweede_orde_effekt = 1.1f;
    bgExpected.bStaalGedetailleerdeDoorsnedeToetsingen = 1;
    EXPECT_TRUE(SameBytes(bg, bgExpected));
    // The second call runs on a record that already holds 1, which shows that the flag follows the
    // first argument both ways.
    KRSTL_Init_Bg(0, &bg);
    EXPECT_EQ(bg.bStaalGedetailleerdeDoorsnedeToetsingen, 0);

    STR_INVOER_GEG ig;
    Garbage(ig);
    // Three different arguments, so that swapping rekenmodel, eRekenModule and imperfSoort would
    // show in the comparison.
    KRSTL_Init_Ig(3, 1234, 2, &ig);
    STR_INVOER_GEG igExpected;
    Zero(igExpected);
    igExpected.staaf1 = 1;
    igExpected.staaf2 = 1;
    igExpected.bgk = -1;
    igExpected.klasskonstr = 1;
    igExpected.klassifikatie[0] = 1;
    igExpected.klassifikatie[1] = 2;
    igExpected.rekenmodel = 3;
    igExpected.eRekenModule = 1234;
    igExpected.imperfSoort = 2;
    EXPECT_TRUE(SameBytes(ig, igExpected)) << "fire flags, the design flags and the arrays start at 0";
}

TEST_F(DefaultsTest, ProfileEntryKeepsItsExtraDataAndItsClassFourTwinIsADeepCopy) {
    STR_BASIS_GEG bg{};
    // These values differ from the 1.5 and 2.5 that KRSTL_Init_Bg gives, so finding them in the
    // profile proves they were copied from bg.
    bg.rint_t = 1.75f;
    bg.rext_t = 2.75f;
    STR_PROFIEL_GEG* pg = nullptr;
    STR_PROFIEL_GEG* pg4 = nullptr;
    ASSERT_EQ(KRSTL_Malloc_Pg(2, &pg), 1);
    ASSERT_EQ(KRSTL_Malloc_Pg(2, &pg4), 1);
    Garbage(pg[1]);
    pg[1].pExtra_PG = nullptr;
    ASSERT_EQ(KRSTL_Alloc_Extra_PG(&pg[1].pExtra_PG), 1);
    STR_EXTRA_PROFIEL_GEG* extra = pg[1].pExtra_PG;
    ASSERT_EQ(KRSTL_Alloc_DrsnGeg(&extra->pDrsnGeg), 1);
    // A marker value, looked up again in the twin to show that the nested section data were copied
    // too.
    extra->pDrsnGeg->Iy = 8356e4;

    KRSTL_Init_Pg(1, pg, pg4, &bg);

    STR_PROFIEL_GEG expected;
    Zero(expected);
    // The whole name field is blanks with no terminating null, so it cannot be handled as a C
    // string.
    std::memset(expected.naam, ' ', sizeof expected.naam);
    expected.default_klasse = 3;
    expected.mat_nr = 1;
    expected.gewalst = 1;
    expected.warm_koud = 1;
    expected.rint_t = 1.75f;
    expected.rext_t = 2.75f;
    // With the old address expected here, the comparison also fails if the initialiser drops or
    // replaces the pointer.
    expected.pExtra_PG = extra;
    EXPECT_TRUE(SameBytes(pg[1], expected)) << "48 blanks, class 3, direction 0, rolled, hot-rolled, material 1";
    EXPECT_EQ(pg[1].pExtra_PG.get(), extra) << "the extra data survive";

    // The copy is deep at two levels: the extra record and the section data inside it both have
    // their own address but the same content.
    STR_EXTRA_PROFIEL_GEG* extra4 = pg4[1].pExtra_PG;
    ASSERT_NE(extra4, nullptr);
    EXPECT_NE(extra4, extra);
    ASSERT_NE(extra4->pDrsnGeg, nullptr);
    EXPECT_NE(extra4->pDrsnGeg, extra->pDrsnGeg);
    EXPECT_DOUBLE_EQ(extra4->pDrsnGeg->Iy, 8356e4);
    STR_PROFIEL_GEG twin;
    // The twin may differ from its source in the pointer alone, so that pointer is evened out in a
    // local copy before the bytes are compared.
    std::memcpy(static_cast<void*>(&twin), &pg4[1], sizeof twin);
    twin.pExtra_PG = extra;
    EXPECT_TRUE(SameBytes(twin, pg[1]));

    KRSTL_Init_Pg(0, nullptr, pg4, &bg);  // nothing without both arrays
    KRSTL_Init_Pg(0, pg, nullptr, &bg);
    // An executed initialisation would have put 3 here; the 0 left from allocation shows that both
    // calls returned without writing.
    EXPECT_EQ(pg[0].default_klasse, 0);
    KRSTL_Free_Pg(&pg);
    KRSTL_Free_Pg(&pg4);
}

TEST_F(DefaultsTest, ForcesAndLoadKinds) {
    // Set to 1 beforehand, so that the 0 read at the end proves the initialiser resets the mode.
    KRSTL_SetKipKnikResMode(1);
    STR_KRACHTEN kr;
    STR_BELASTINGSOORT bel;
    Garbage(kr);
    Garbage(bel);
    KRSTL_Init_Kr(nullptr, &kr, &bel);

    STR_KRACHTEN expected;
    Zero(expected);
    // The two entries get different defaults: the first a load application of 1, the second a
    // chi_LT of 1.
    expected.kip_knikkip[0].aangrijp = 1.0f;
    expected.kip_knikkip[0].soortBelasting = -1;
    expected.kip_knikkip[1].chi_LT = 1.0f;
    expected.kip_knikkip[1].soortBelasting = -1;
    expected.opleg_type[0] = 1;
    expected.opleg_type[1] = 1;
    expected.kip_stpt_keuze = 1;
    expected.VerhoudingLinksRechts = 50.0f;
    EXPECT_TRUE(SameBytes(kr, expected));
    STR_BELASTINGSOORT belExpected;
    EXPECT_TRUE(SameBytes(bel, Zero(belExpected)));
    EXPECT_EQ(KRSTL_GetKipKnikResMode(), 0);
}

TEST_F(DefaultsTest, ResultsKeepTheirThreeArraysAndEverythingElseStartsAgain) {
    STR_RESULTATEN res;
    Garbage(res);
    res.RES_D = nullptr;
    res.pBrandIntLig = nullptr;
    res.pKP_DividAredRes = nullptr;
    ASSERT_EQ(KRSTL_Malloc_Res_D(3, &res.RES_D), 1);
    ASSERT_EQ(KRSTL_Malloc_BrandIntLig(1, &res.pBrandIntLig), 1);
    ASSERT_EQ(KRSTL_Malloc_DividAredRes(2, &res.pKP_DividAredRes), 1);
    // Each array gets a marker in its last element, for instance index 2 of 3, so a partial
    // clearing would be noticed.
    res.RES_D[2].Mud_pl[0] = 1.5e8f;
    res.pBrandIntLig[0].TypeDrsn[1].zPlastisch = 42.0f;
    res.pKP_DividAredRes[1].NbRd[1] = 7.0e5f;
    KRSTL_SetKipKnikResMode(1);

    STR_RESULTATEN expected;
    Zero(expected);
    // The addresses are taken before the call, so equality afterwards means that no array was
    // replaced.
    expected.RES_D = res.RES_D;
    expected.pBrandIntLig = res.pBrandIntLig;
    expected.pKP_DividAredRes = res.pKP_DividAredRes;
    expected.kromme_buc[0] = -1;
    expected.kromme_buc[1] = -1;
    expected.kip_knikkip[0].kromme_kip = -1;
    expected.kip_knikkip[0].T_rand.kromme_T_rand = -1;

    KRSTL_Init_Res(&res);
    EXPECT_TRUE(SameBytes(res, expected));
    EXPECT_EQ(KRSTL_GetKipKnikResMode(), 0);
    EXPECT_FLOAT_EQ(res.RES_D[2].Mud_pl[0], 1.5e8f);
    EXPECT_FLOAT_EQ(res.pBrandIntLig[0].TypeDrsn[1].zPlastisch, 42.0f);
    EXPECT_FLOAT_EQ(res.pKP_DividAredRes[1].NbRd[1], 7.0e5f);
    // The length belonging to the array must survive as well, not just its contents.
    EXPECT_EQ(KRSTL_Res_Count(&res.RES_D), 3);

    KRSTL_Free_Res_D(&res.RES_D);
    KRSTL_Free_BrandIntLig(&res.pBrandIntLig);
    KRSTL_Free_DividAredRes(&res.pKP_DividAredRes);
}

TEST_F(DefaultsTest, DeflectionAndErrorRecords) {
    STR_STL_DOORBUIGING drb;
    Garbage(drb);
    KRSTL_Init_Drb(&drb);
    STR_STL_DOORBUIGING drbExpected;
    Zero(drbExpected);
    drbExpected.eKeuzeToetsingDoorb = 1;
    drbExpected.eKeuzeToetsingScheefstand = 1;
    EXPECT_TRUE(SameBytes(drb, drbExpected));

    STR_FOUT_WAARSCHUWING err;
    Garbage(err);
    KRSTL_Init_Err(&err);
    STR_FOUT_WAARSCHUWING errExpected;
    EXPECT_TRUE(SameBytes(err, Zero(errExpected)));
}

}  // namespace
