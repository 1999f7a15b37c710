// Material qualities of steel, concrete, timber and masonry.
#include <set>
#include <string>

#include "prf_test.h"

namespace {

// Reads material qualities through the exports in four ways: by kind, code and name, by kind and
// strength, as the default of a kind, and as a list narrowed by a search filter. The results land
// in records that the test supplies, except the lists, which the library allocates and the test
// hands back with KRPRF_FreeData. The lookups by name or strength and the cache read answer 0 when
// found and 600 when not, whereas the default quality answers 1 or 0. One filter switch, for the
// older glued-laminated quality, works on lists and on single reads alike.
class PrfMaterialen : public prftest::Test {};

TEST_F(PrfMaterialen, ValuesOfQualitiesFromTheCodes) {
    struct Geval {
        const char* soort;
        const char* kwaliteit;
        int index;
        double waarde;
    };
    const Geval gevallen[] = {
        // Steel, EN 1993-1-1 Table 3.1 (with its corrigendum) for t <= 40 mm: S235 to S355 of
        // EN 10025-2, S460 of EN 10025-3. S355 takes f_u 490; 510 is the hollow sections' S355H.
        {"Staal", "S235", KRPRF_STAAL_FY, 235},       {"Staal", "S235", KRPRF_STAAL_FU, 360},
        {"Staal", "S275", KRPRF_STAAL_FU, 430},       {"Staal", "S355", KRPRF_STAAL_FU, 490},
        {"Staal", "S460", KRPRF_STAAL_FY, 460},       {"Staal", "S460", KRPRF_STAAL_FU, 540},
        {"Beton", "C12/15", KRPRF_BETON_FCTM, 1.6},   {"Beton", "C30/37", KRPRF_BETON_FCM, 38},
        {"Beton", "C30/37", KRPRF_BETON_ECM, 33000},  {"Beton", "C55/67", KRPRF_BETON_EPS_CU1, 3.2},
        {"Beton", "C90/105", KRPRF_BETON_EPS_CU2, 2.6}, {"Beton", "C90/105", KRPRF_BETON_FCK_CUBE, 105},
        {"Hout", "C24", KRPRF_HOUT_FMK, 24},          {"Hout", "C24", KRPRF_HOUT_E0MEAN, 11000},
        {"Hout", "D70", KRPRF_HOUT_RHOK, 900},        {"Hout", "GL32h", KRPRF_HOUT_FT0K, 25.6},
        // Combined glulam, EN 14080 Table 4.
        {"Hout", "GL24c", KRPRF_HOUT_FC0K, 21.5},     {"Hout", "GL28c", KRPRF_HOUT_E0MEAN, 12500},
        {"Hout", "GL32c", KRPRF_HOUT_RHOK, 400},
        {"Mortel", "M10", KRPRF_METSEL_FM, 10},       {"Metselsteen", "Kalkzandsteen fb20", KRPRF_METSEL_FB, 20},
    };
    // A failed lookup ends the test at once, because the record would then hold nothing to
    // compare. The tolerance is relative, so one bound serves an f_ctm of 1.6 as well as an E_cm
    // of 33000.
    for (const auto& g : gevallen) {
        STRUCTMATERIAAL m;
        ASSERT_EQ(KRPRF_GetMateriaalData(g.soort, "Eurocode EN", g.kwaliteit, &m), 0) << g.kwaliteit;
        EXPECT_REL(g.waarde, m.m_dWaarde[g.index], 1e-9) << g.kwaliteit;
    }
    STRUCTMATERIAAL s;
    // Kind, code and quality are found whatever their case. The named fields must agree with the
    // indexed values: 355 here is also the f_y of S355. The modulus is in N/mm2 and the weight in
    // kN/m3.
    ASSERT_EQ(KRPRF_GetMateriaalData("staal", "eurocode en", "s355", &s), 0);
    EXPECT_EQ(s.m_e2MatSoort, MAT_STAAL);
    EXPECT_DOUBLE_EQ(s.m_RekenwaardeVloeispanning, 355);
    EXPECT_DOUBLE_EQ(s.m_ElasticiteitsModulusMechanica, 210000);
    EXPECT_DOUBLE_EQ(s.m_PoissonFactor, 0.3);
    EXPECT_DOUBLE_EQ(s.m_SoortelijkGewicht, 78.5);
    // Each of these calls has just one key that does not fit, in turn the quality, the code and
    // the kind, so that every key is seen to count on its own.
    EXPECT_EQ(KRPRF_GetMateriaalData("Staal", "Eurocode EN", "S999", &s), 600);
    EXPECT_EQ(KRPRF_GetMateriaalData("Staal", "NEN", "S235", &s), 600);
    EXPECT_EQ(KRPRF_GetMateriaalData("Glas", "Eurocode EN", "S235", &s), 600);
}

TEST_F(PrfMaterialen, QualityListsByKindAndFilter) {
    // Taken before the first list, so that the equal count at the end shows that every list went
    // back whole.
    size_t levend = krlib::LiveBlockCount();
    STR_PRFDBS_ZOEKFILTER alles, nieuw;
    KRPRF_InitZoekFilter(&alles);
    EXPECT_EQ(alles.eMinVersieMDB, -1);
    EXPECT_EQ(alles.bOudeECGLKwaliteitenOok, 1);
    KRPRF_CopyZoekFilter(&nieuw, &alles);
    EXPECT_TRUE(KRPRF_IsIdenticalFilter(&nieuw, &alles));
    // One differing field is enough to make the filters unequal. The copy stands on its own: alles
    // keeps its 1 and still gives the longer timber list below.
    nieuw.bOudeECGLKwaliteitenOok = 0;
    EXPECT_FALSE(KRPRF_IsIdenticalFilter(&nieuw, &alles));

    int32_t n = 0;
    STRUCTMATERIAALLIJST* lijst = KRPRF_GetMaterialenKwaliteitLijst("", "Eurocode EN", &alles, &n);
    ASSERT_NE(lijst, nullptr);
    // The names are copied into the set, which makes the order of the list irrelevant. One call
    // yields steel, concrete, timber and mortar together.
    std::set<std::string> namen;
    for (int i = 0; i < n; ++i) namen.insert(lijst[i].m_Kwaliteit);
    for (const char* q : {"S235", "S275", "S355", "S420", "S460", "C12/15", "C90/105", "C14", "C50", "D18", "D70",
                          "GL20h", "GL32h", "GL36h", "M5"})
        EXPECT_TRUE(namen.count(q)) << q;
    KRPRF_FreeData(lijst);
    int32_t hout = 0, houtNieuw = 0;
    KRPRF_FreeData(KRPRF_GetMaterialenKwaliteitLijst("Hout", "Eurocode EN", &alles, &hout));
    KRPRF_FreeData(KRPRF_GetMaterialenKwaliteitLijst("Hout", "Eurocode EN", &nieuw, &houtNieuw));
    EXPECT_EQ(hout, 35);        // 12 C, 8 D, 7 GL h, 7 GL c and GL36h
    EXPECT_EQ(houtNieuw, 34);  // without the older glued-laminated quality
    // An unknown code gives null and sets the count to 0, overwriting the count of the first list.
    // There is nothing to free here.
    EXPECT_EQ(KRPRF_GetMaterialenKwaliteitLijst("Beton", "NEN", &alles, &n), nullptr);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(krlib::LiveBlockCount(), levend);
}

TEST_F(PrfMaterialen, StandardQualitiesQualitiesByStrengthAndCacheRecords) {
    STRUCTMATERIAAL m;
    ASSERT_EQ(KRPRF_GetStdMateriaal("Staal", "Eurocode EN", &m), 1);
    EXPECT_STREQ(m.m_Kwaliteit, "S235");
    ASSERT_EQ(KRPRF_GetStdMateriaal("Beton", "Eurocode EN", &m), 1);
    EXPECT_STREQ(m.m_Kwaliteit, "C20/25");
    EXPECT_EQ(KRPRF_GetStdMateriaal("Glas", "Eurocode EN", &m), 0);
    STR_PRF_MATSELECTIE sel{1, 0.0, 100.0, 0.0, 10000.0};
    ASSERT_EQ(KRPRF_GetMateriaalVanKwaliteit("Staal", 355, &sel, &m), 0);
    EXPECT_STREQ(m.m_Kwaliteit, "S355");
    // The strength has to be that of a quality: 266 lies between S235 and S275 and is not moved to
    // either.
    EXPECT_EQ(KRPRF_GetMateriaalVanKwaliteit("Staal", 266, &sel, &m), 600);

    STR_PRFDBS_ZOEKFILTER f;
    KRPRF_InitZoekFilter(&f);
    MatKwaliteit k;
    ASSERT_EQ(KRPRF_ReadMatSoort(2, &f, "Beton", "C30/37", &k), 0);
    EXPECT_EQ(k.eMatSoort, MAT_BETON);
    EXPECT_STREQ(k.szNaam, "C30/37");
    EXPECT_FLOAT_EQ(k.fSterkte, 30);
    EXPECT_FLOAT_EQ(k.fEMechanica, 33000);
    EXPECT_EQ(KRPRF_ReadMatSoort(1, &f, "Beton", "C30/37", &k), 600);  // no qualities under the older codes
    // With the switch off the single read refuses GL36h too, the same quality that makes the
    // timber list 34 instead of 35.
    f.bOudeECGLKwaliteitenOok = 0;
    EXPECT_EQ(KRPRF_ReadMatSoort(2, &f, "Hout", "GL36h", &k), 600);

    // The second number picks a part of a two-part kind: for 12, 1 is the steel and 2 the
    // concrete. A part that the kind lacks, or a number without a kind, gives an empty text and
    // not null, so callers can print the result directly.
    EXPECT_STREQ(KRPRF_TotaleMateriaalNaam(2, 0), "Beton");
    EXPECT_STREQ(KRPRF_TotaleMateriaalNaam(12, 1), "Staalbeton staal");
    EXPECT_STREQ(KRPRF_TotaleMateriaalNaam(12, 2), "Staalbeton beton");
    EXPECT_STREQ(KRPRF_TotaleMateriaalNaam(3, 1), "");
    EXPECT_STREQ(KRPRF_TotaleMateriaalNaam(17, 0), "");
}

}  // namespace
