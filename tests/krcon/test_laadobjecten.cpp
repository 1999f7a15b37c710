// The library-wide objects made when the library loads: there after load with their initial
// state, gone after unload, made again by the next load.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "KrConDllApp.h"
#include "KrConLaadObjecten.h"
#include "krtest.h"
#include "plat_krprf.h"

namespace {

using LaadObjecten = krtest::Test;

void VerwachtNaLaden() {
    const KrGlobalArray* lijst = KrCon_KleineRecords();
    ASSERT_NE(lijst, nullptr);
    // Over the fixed buffer of 100 records: count 0, capacity and limit 100.
    EXPECT_EQ(lijst->count, 0);
    EXPECT_EQ(lijst->capacity, 100);
    EXPECT_EQ(lijst->limit, 100);
    EXPECT_EQ(lijst->current, 0);
    EXPECT_EQ(lijst->data, KrCon_KleinRecord(0));
    for (int i : {0, 57, 99}) {
        const KrConKleinRecord* r = KrCon_KleinRecord(i);
        ASSERT_NE(r, nullptr) << i;
        EXPECT_EQ(r->waarde, 0) << i;
        EXPECT_EQ(r->eerste, -1) << i;
        EXPECT_EQ(r->tweede, 0) << i;
        EXPECT_EQ(r->derde, -1) << i;
    }
    EXPECT_EQ(KrCon_KleinRecord(100), nullptr);
    // The profile dialog record: all zero but, in member order, 4, 5, 5, 6, 15 (the Dividared weld
    // throats), 355 and 25 (the Deltabeam steel and concrete grades).
    const ProfielKeuzeRecord* rec = KrCon_StaalProfielDialoogRecord();
    ASSERT_NE(rec, nullptr);
    ProfielKeuzeRecord rest;
    std::memcpy(&rest, rec, sizeof rest);
    STRUCTPROFIELEXTRA_KP_DIVIDARED d;
    std::memcpy(&d, rest.Dividared, sizeof d);
    const double lassen[5] = {d.dLasdikteLijfBoven, d.dLasdikteLijfOnder, d.dLasdikteSchotBoven, d.dLasdikteSchotOnder,
                              d.dLasdikteSchotZijkant};
    EXPECT_EQ(std::vector<double>(lassen, lassen + 5), (std::vector<double>{4, 5, 5, 6, 15}));
    double grades[2];
    std::memcpy(grades, &rest.Deltabeam[11], sizeof grades);
    EXPECT_EQ(grades[0], 355.0);
    EXPECT_EQ(grades[1], 25.0);
    d.dLasdikteLijfBoven = d.dLasdikteLijfOnder = d.dLasdikteSchotBoven = d.dLasdikteSchotOnder = 0.0;
    d.dLasdikteSchotZijkant = 0.0;
    std::memcpy(rest.Dividared, &d, sizeof d);
    const double nul[2] = {0.0, 0.0};
    std::memcpy(&rest.Deltabeam[11], nul, sizeof nul);
    const ProfielKeuzeRecord leeg{};
    EXPECT_EQ(std::memcmp(&rest, &leeg, sizeof rest), 0);
    const CQnRct* tekst = KrCon_RegeleindeTekst();
    ASSERT_NE(tekst, nullptr);
    EXPECT_FALSE(tekst->IsGeladen());
}

TEST_F(LaadObjecten, ThereAfterLoadGoneAfterUnload) {
    ASSERT_NE(KrCon_DllApp(), nullptr);  // the library is loaded in this process
    VerwachtNaLaden();
    KrConDll_Ontladen();
    EXPECT_EQ(KrCon_DllApp(), nullptr);
    EXPECT_EQ(KrCon_KleineRecords(), nullptr);
    EXPECT_EQ(KrCon_KleinRecord(0), nullptr);
    EXPECT_EQ(KrCon_RegeleindeTekst(), nullptr);
    EXPECT_EQ(KrCon_StaalProfielDialoogRecord(), nullptr);
    KrConDll_Laden();
    // The unload closed the profile database; the tests after this one start from a database
    // that was never opened, as at the start of the process.
    krprf::ResetForTests();
    ASSERT_NE(KrCon_DllApp(), nullptr);
    VerwachtNaLaden();
}

}  // namespace
