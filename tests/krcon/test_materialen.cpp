// The material-quality cache, the standard materials and the material entries of profile
// records.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "KrGlobalArray.h"
#include "MatCache.h"
#include "MatLijst.h"
#include "ProfielKeuzeRecord.h"
#include "StdMateriaal.h"
#include "QnFolders.h"
#include "krtest.h"
#include "materiaal_thuis.h"
#include "plat_krbet_en2.h"
#include "plat_krhou.h"
#include "plat_krlib.h"
#include "plat_krprf.h"

namespace {

// Used in two roles: as the code argument of the cache and list calls, and as the variant given to
// KRLIB_SetNormBeton. The two are set apart from each other, so a test can change one and leave
// the other.
constexpr int16_t kEurocode = 2;

// Tests of this fixture share the process-wide material cache and concrete variant. SetUp puts
// both in a known state, so a test may leave the variant at 1 without disturbing the next one
// here.
class Materialen : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        // Without this the list loaded by an earlier test could answer the first lookup, and the
        // query counts checked below would come out too low.
        MatCache_Wis();
        KRLIB_SetNormBeton(kEurocode);
    }
    void TearDown() override {
        MatCache_Wis();
        krtest::Test::TearDown();
    }
    // The first two fields are the same in all tests, so two filters made here differ in the
    // glulam switch alone.
    STR_PRFDBS_ZOEKFILTER Filter(int oudGL = 1) { return STR_PRFDBS_ZOEKFILTER{-1, -1, oudGL}; }
};

// A material list on a buffer of the test: limit and room as given.
struct Lijst {
    // The array below holds the address of this vector's buffer. The vector must therefore keep
    // its size, and a copied Lijst would still point into the records of its source.
    std::vector<MateriaalKeuzeRecord> regels;
    KrGlobalArray a{};
    // Without a second argument the room equals the limit: Lijst(10) has ten records and limit 10.
    // Lijst(3, 2) has capacity 2 under limit 3, and Lijst(1, 2) has more room than its limit
    // allows.
    explicit Lijst(int limit, int ruimte = -1) : regels(static_cast<size_t>(ruimte < 0 ? limit : ruimte)) {
        std::memset(regels.data(), 0, regels.size() * sizeof(MateriaalKeuzeRecord));
        a.data = regels.data();
        a.capacity = static_cast<int32_t>(regels.size());
        a.limit = limit;
        a.recordSize = sizeof(MateriaalKeuzeRecord);
    }
    // Appends at a.count and raises it, so the array under test sees the entry at once. The index
    // is not checked: the caller keeps the number of entries within the room. A name too long for
    // the field is cut and still terminated.
    void Voeg(const char* naam, int16_t soort) {
        MateriaalKeuzeRecord& r = regels[static_cast<size_t>(a.count++)];
        std::snprintf(r.Naam, sizeof r.Naam, "%s", naam);
        r.MatSoort = soort;
    }
    // Reads the buffer itself, which is also where the tested functions write through a.data, so
    // entries they append or replace are visible here.
    const MateriaalKeuzeRecord& operator[](int i) const { return regels[static_cast<size_t>(i)]; }
};

// The record is zeroed first, so what the tests do not set is 0 and not stack content.
ProfielKeuzeRecord Profiel(uint16_t soort, const char* naam, int16_t matNr = 0) {
    ProfielKeuzeRecord p;
    std::memset(&p, 0, sizeof p);
    p.Soort = soort;
    std::snprintf(p.Naam, sizeof p.Naam, "%s", naam);
    p.MatNr = matNr;
    return p;
}

TEST_F(Materialen, CacheReloadsOnlyWhenCodeOrFilterChanges) {
    const STR_PRFDBS_ZOEKFILTER f = Filter();
    // The later counts are compared with this value, so queries made before the test do not
    // matter.
    const int start = krprf::AantalKwaliteitLijstVragen();
    ASSERT_NE(MatCache_ZoekNaam(kEurocode, "S355", &f), nullptr);
    EXPECT_NE(MatCache_GetIndex(kEurocode, 0, &f), nullptr);
    EXPECT_NE(MatCache_ZoekNaam(kEurocode, "C20/25", &f), nullptr);
    EXPECT_EQ(krprf::AantalKwaliteitLijstVragen(), start + 1);  // one query for the three lookups
    const STR_PRFDBS_ZOEKFILTER zonderOudGL = Filter(0);
    MatCache_ZoekNaam(kEurocode, "S355", &zonderOudGL);  // only the glulam switch differs
    EXPECT_EQ(krprf::AantalKwaliteitLijstVragen(), start + 2);
    MatCache_ZoekNaam(3, "S355", &zonderOudGL);  // another code with the same norm name
    EXPECT_EQ(krprf::AantalKwaliteitLijstVragen(), start + 3);
    // Code and filter are those of the previous call and the name alone differs. The name does not
    // decide on a reload, so the count stays at start + 3.
    MatCache_ZoekNaam(3, "S235", &zonderOudGL);
    EXPECT_EQ(krprf::AantalKwaliteitLijstVragen(), start + 3);
}

TEST_F(Materialen, LookupsByNameIgnoreLetterCaseAndPositionsEndWithNull) {
    const STR_PRFDBS_ZOEKFILTER f = Filter();
    const MatKwaliteit* k = MatCache_ZoekNaam(kEurocode, "s355", &f);
    ASSERT_NE(k, nullptr);
    EXPECT_STREQ(k->szNaam, "S355");
    EXPECT_FLOAT_EQ(k->fSterkte, 355.0f);  // EN 1993-1-1 Table 3.1, t <= 40 mm
    EXPECT_EQ(MatCache_ZoekNaam(kEurocode, "S999", &f), nullptr);
    // This lookup takes neither code nor filter, so it comes after calls that loaded the list. The
    // position it gives is then read back with the same code and filter, which keeps it valid.
    const int i = MatCache_ZoekIndex("c20/25");
    ASSERT_GE(i, 0);
    EXPECT_STREQ(MatCache_GetIndex(kEurocode, i, &f)->szNaam, "C20/25");
    EXPECT_EQ(MatCache_ZoekIndex("onbekend"), -1);
    // Counts positions upward until the null that marks the end of the list. The 5 + 14 + 30 = 49
    // qualities named below lie above the bound of 40.
    int n = 0;
    while (MatCache_GetIndex(kEurocode, n, &f)) ++n;
    EXPECT_EQ(MatCache_GetIndex(kEurocode, -1, &f), nullptr);
    EXPECT_GT(n, 40);  // 5 steel grades, 14 concrete and 30 timber classes in the database
}

TEST_F(Materialen, ExtractsAreSortedPerKind) {
    std::vector<MatKwaliteit> uit(100);
    const int n = MatCache_KwaliteitenVanSoort(MAT_STAAL, kEurocode, uit.data(), 100);
    ASSERT_EQ(n, 5);
    const char* staal[] = {"S235", "S275", "S355", "S420", "S460"};  // ascending fy
    for (int i = 0; i < n; ++i) EXPECT_STREQ(uit[static_cast<size_t>(i)].szNaam, staal[i]);
    EXPECT_EQ(MatCache_GetSorteerNorm(), kEurocode);
    const int h = MatCache_KwaliteitenVanSoort(MAT_HOUT, kEurocode, uit.data(), 100);
    ASSERT_GT(h, 2);
    // Compares neighbours by the strength class that the timber library reads from the name. Equal
    // classes may follow each other; a lower class after a higher one fails.
    for (int i = 1; i < h; ++i) {
        const int a = KRHOUT_BepaalSterkteKlasseUitNaam(kEurocode, uit[static_cast<size_t>(i) - 1].szNaam);
        const int b = KRHOUT_BepaalSterkteKlasseUitNaam(kEurocode, uit[static_cast<size_t>(i)].szNaam);
        EXPECT_LE(a, b) << uit[static_cast<size_t>(i)].szNaam;
    }
    // The database of version 7 and later leaves the older glulam class out of the own filter.
    for (int i = 0; i < h; ++i) EXPECT_STRNE(uit[static_cast<size_t>(i)].szNaam, "GL36h");
    // A maximum count cuts the extract.
    EXPECT_EQ(MatCache_KwaliteitenVanSoort(MAT_STAAL, kEurocode, uit.data(), 2), 2);
}

TEST_F(Materialen, SortCodeAnswersTwoUntilSet) {
    EXPECT_EQ(MatCache_GetSorteerNorm(), 2);
    MatCache_SetSorteerNorm(3);
    EXPECT_EQ(MatCache_GetSorteerNorm(), 3);
    // Puts the code back to 0 so that the 3 does not stay behind for later tests.
    MatCache_SetSorteerNorm(0);
}

TEST_F(Materialen, StandardMaterialSlotsReadAndWriteTheSettingsFile) {
    materiaaltest::Thuis home;
    EXPECT_FALSE(StdMateriaal_BestandBestaat());
    // Starts with a text so that the empty result below proves that the read wrote to the buffer.
    char naam[16] = "ongewijzigd";
    StdMateriaal_Lees(MAT_STAAL, 0, naam);
    EXPECT_STREQ(naam, "");  // a missing setting reads empty
    StdMateriaal_Schrijf(MAT_STAAL, 0, "S355");
    StdMateriaal_Schrijf(MAT_STAALBETON, 1, "S460");
    // Names the file but no setting. The file is looked for and read back only after this call;
    // the slot test further down keeps the same order.
    QN_SettingSetString(nullptr, nullptr, nullptr, QN_GetStandaardMateriaalXml());
    EXPECT_TRUE(StdMateriaal_BestandBestaat());
    StdMateriaal_Lees(MAT_STAAL, 0, naam);
    EXPECT_STREQ(naam, "S355");
    StdMateriaal_Lees(MAT_STAALBETON, 1, naam);
    EXPECT_STREQ(naam, "S460");
    // Steel has no sub-type 3: its key is empty, nothing is read or written.
    std::strcpy(naam, "blijft");
    // Unlike a missing setting, which reads as empty, a slot without a key leaves the caller's
    // buffer untouched. A caller must give the buffer a value beforehand.
    StdMateriaal_Schrijf(MAT_STAAL, 3, "S235");
    StdMateriaal_Lees(MAT_STAAL, 3, naam);
    EXPECT_STREQ(naam, "blijft");
}

TEST_F(Materialen, VariantOneIgnoresTheStandardMaterials) {
    KRLIB_SetNormBeton(1);
    EXPECT_FALSE(StdMateriaal_NormBruikbaar());
    KRLIB_SetNormBeton(2);
    EXPECT_TRUE(StdMateriaal_NormBruikbaar());
}

TEST_F(Materialen, MassDensityOfAMaterialKind) {
    EXPECT_DOUBLE_EQ(MatRegel_Massadichtheid(MAT_STAAL, 78.5), 7850.0);  // 78.5 / 10 x 1000
    // Outside the range concrete follows the steel rule, 23.0 / 10 x 1000 = 2300. At 25.0 the
    // density comes from the concrete library instead.
    EXPECT_DOUBLE_EQ(MatRegel_Massadichtheid(MAT_BETON, 23.0), 2300.0);  // outside 24..26
    EXPECT_DOUBLE_EQ(MatRegel_Massadichtheid(MAT_BETON, 25.0), EN2_P11_3_1_2_Rho_Sterkte(MAT_BETON));
}

TEST_F(Materialen, EntryFromAQuality) {
    const STR_PRFDBS_ZOEKFILTER f = Filter();
    const MatKwaliteit* k = MatCache_ZoekNaam(kEurocode, "S275", &f);
    ASSERT_NE(k, nullptr);
    MateriaalKeuzeRecord r;
    // Filled with non-zero bytes, so the values checked below must have been written by the call.
    std::memset(&r, 0xFF, sizeof r);
    MatRegel_VanKwaliteit(&r, k);
    EXPECT_STREQ(r.Naam, "S275");
    EXPECT_EQ(r.MatSoort, MAT_STAAL);
    EXPECT_DOUBLE_EQ(r.Sterkte, 275.0);
    EXPECT_DOUBLE_EQ(r.E, 210000.0);
    EXPECT_DOUBLE_EQ(r.KruipFactor, 430.0);  // the quality's value at offset 32: fu
    EXPECT_DOUBLE_EQ(r.Massadichtheid, 7850.0);
    EXPECT_EQ(r.Groep, 2);
    EXPECT_EQ(r.Aantal, 1);
    // A null quality clears the entry: the S275 of the first call is gone, with kind 0 and an
    // empty name left.
    MatRegel_VanKwaliteit(&r, nullptr);
    EXPECT_EQ(r.MatSoort, 0);
    EXPECT_EQ(r.Naam[0], 0);
}

TEST_F(Materialen, CurrentEntryOfAConcreteVariantIsKeptForConcrete) {
    Lijst l(10);
    l.Voeg("C30/37", 8);
    const ProfielKeuzeRecord p = Profiel(97, "KANAALPLAAT", 1);
    const STR_PRFDBS_ZOEKFILTER f = Filter();
    // Index 0 with the count still at 1 shows that kind 8 was accepted where MAT_BETON was asked,
    // and that nothing was appended.
    EXPECT_EQ(MatLijst_ZoekOfMaak(&l.a, nullptr, &p, 5, 0, MAT_BETON, &f, kEurocode, 0), 0);
    EXPECT_EQ(l.a.count, 1);
}

TEST_F(Materialen, WithoutAFittingEntryTheDatabaseStandardIsAppended) {
    Lijst l(10);
    l.Voeg("C30/37", MAT_BETON);
    const ProfielKeuzeRecord p = Profiel(PRF_HEA, "HEA200", 1);
    const STR_PRFDBS_ZOEKFILTER f = Filter();
    // The current entry, index 0, is concrete and does not fit a HEA profile. No other entry does
    // either, so a steel entry is added behind it at index 1.
    const int i = MatLijst_MateriaalVoorProfiel(&l.a, nullptr, &p, 5, 0, 0, &f, kEurocode);
    ASSERT_EQ(i, 1);
    EXPECT_STREQ(l[1].Naam, "S235");  // the database's standard steel
    // The new entry takes the group already in the list, here the 0 of the zeroed record, whereas
    // MatRegel_VanKwaliteit by itself gave S275 group 2.
    EXPECT_EQ(l[1].Groep, l[0].Groep);
    // The same profile keeps a current steel entry.
    EXPECT_EQ(MatLijst_MateriaalVoorProfiel(&l.a, nullptr, &p, 5, 0, 1, &f, kEurocode), 1);
    EXPECT_EQ(l.a.count, 2);
}

TEST_F(Materialen, AListOfOneMaterialEndsWithTheNewestEntry) {
    // Both limits get room for two records, yet the steel ends at index 0 and the count stays 1.
    // The concrete that was there is replaced, so an index held from before now means another
    // material.
    for (int limit : {1, 2}) {
        Lijst l(limit, 2);
        l.Voeg("C20/25", MAT_BETON);
        const ProfielKeuzeRecord p = Profiel(PRF_IPE, "IPE200");
        const STR_PRFDBS_ZOEKFILTER f = Filter();
        EXPECT_EQ(MatLijst_ZoekOfMaak(&l.a, nullptr, &p, 5, 0, MAT_STAAL, &f, kEurocode, 0), 0);
        EXPECT_EQ(l.a.count, 1);
        EXPECT_STREQ(l[0].Naam, "S235");
    }
}

TEST_F(Materialen, AFullListIsReportedAndGivesNoEntry) {
    // The limit of three keeps this apart from the one-material lists above, where the entry is
    // replaced. Here the capacity of two stops the append.
    Lijst l(3, 2);  // room for two entries below the limit of three
    l.Voeg("C20/25", MAT_BETON);
    l.Voeg("C30/37", MAT_BETON);
    const ProfielKeuzeRecord p = Profiel(PRF_IPE, "IPE200");
    const STR_PRFDBS_ZOEKFILTER f = Filter();
    // Taken before the call, so that exactly one new message box can be checked.
    const size_t vooraf = Boxes().size();
    EXPECT_EQ(MatLijst_MateriaalVoorProfiel(&l.a, nullptr, &p, 5, 0, -1, &f, kEurocode), -1);
    EXPECT_EQ(l.a.count, 2);
    ASSERT_EQ(Boxes().size(), vooraf + 1);
    EXPECT_NE(Boxes().back().text.find("vol"), std::string::npos);
}

TEST_F(Materialen, StandardMaterialFileChoosesTheSlot) {
    materiaaltest::Thuis home;
    StdMateriaal_Schrijf(MAT_STAAL, 0, "S275");
    StdMateriaal_Schrijf(MAT_STAALBETON, 1, "S420");
    QN_SettingSetString(nullptr, nullptr, nullptr, QN_GetStandaardMateriaalXml());
    const STR_PRFDBS_ZOEKFILTER f = Filter();
    // All cases ask for MAT_STAAL; the profile's kind and name decide the slot. The prefix in
    // "CC-K HEA200" leads to sub-type 1 of MAT_STAALBETON, a plain IPE to sub-type 0 of MAT_STAAL.
    struct Geval {
        uint16_t soort;
        const char* naam;
        const char* verwacht;
    } gevallen[] = {
        {PRF_IPE, "IPE200", "S275"},
        {PRF_HEA, "CC-K HEA200", "S420"},  // the composite steel slot
        {PRF_DELTABEAM, "DELTA D20-400", "S355"},  // the Deltabeam's own steel
    };
    for (const Geval& g : gevallen) {
        // A new list for each case: a steel entry left by the previous profile could otherwise be
        // found and returned.
        Lijst l(10);
        const ProfielKeuzeRecord p = Profiel(g.soort, g.naam);
        const int i = MatLijst_ZoekOfMaak(&l.a, nullptr, &p, 5, 0, MAT_STAAL, &f, kEurocode, 0);
        ASSERT_EQ(i, 0) << g.naam;
        EXPECT_STREQ(l[0].Naam, g.verwacht) << g.naam;
    }
    // The calls below still pass kEurocode, so it is this setting and not the code argument that
    // switches the file off: S235 comes back although the slot holds S275.
    KRLIB_SetNormBeton(1);  // the older codes: the file is not read, the database standard is taken
    Lijst l(10);
    const ProfielKeuzeRecord p = Profiel(PRF_IPE, "IPE200");
    ASSERT_EQ(MatLijst_ZoekOfMaak(&l.a, nullptr, &p, 5, 0, MAT_STAAL, &f, kEurocode, 0), 0);
    EXPECT_STREQ(l[0].Naam, "S235");
}

TEST_F(Materialen, RigidEntryTakesTheFirstFifteenCharactersOfTheName) {
    Lijst l(10);
    // The name has 21 characters and the entry keeps 15 of them. It comes from the profile itself,
    // not from a quality in the database.
    const ProfielKeuzeRecord p = Profiel(96, "STIJVEVERBINDING-LANG");
    const STR_PRFDBS_ZOEKFILTER f = Filter();
    ASSERT_EQ(MatLijst_ZoekOfMaak(&l.a, nullptr, &p, 5, 0, MAT_STIJF, &f, kEurocode, 0), 0);
    EXPECT_STREQ(l[0].Naam, "STIJVEVERBINDIN");
    EXPECT_EQ(l[0].MatSoort, MAT_STIJF);
    EXPECT_DOUBLE_EQ(l[0].E, 1000.0);
}

TEST_F(Materialen, SheetPileDefaultGrades) {
    MateriaalKeuzeRecord r[1];
    std::memset(r, 0, sizeof r);
    // The result is the index of the fitting record, or -1. Kinds 120, 125 and 128 accept S235JR
    // names, also in lower case or with a suffix; kind 110 accepts S240GP and refuses S235JR;
    // kinds 100 and 133 refuse S240GP.
    struct Geval {
        int soort;
        const char* naam;
        int verwacht;
    } gevallen[] = {{120, "s235jrc", 0}, {125, "S235JR", 0}, {128, "S235JR+AR", 0}, {110, "S240GP", 0},
                    {110, "S235JR", -1}, {100, "S240GP", -1}, {133, "S240GP", -1}};
    for (const Geval& g : gevallen) {
        // Each case overwrites the single record, so 0 can only mean the name just written.
        std::snprintf(r[0].Naam, sizeof r[0].Naam, "%s", g.naam);
        EXPECT_EQ(DamwandStandaardKwaliteit(g.soort, r, 0), g.verwacht) << g.soort << " " << g.naam;
    }
}

}  // namespace
