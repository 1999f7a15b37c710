// The library-wide objects made when the library loads: there after load with their initial
// state, gone after unload, made again by the next load.
#include <gtest/gtest.h>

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
    KrConDll_Laden();
    // The unload closed the profile database; the tests after this one start from a database
    // that was never opened, as at the start of the process.
    krprf::ResetForTests();
    ASSERT_NE(KrCon_DllApp(), nullptr);
    VerwachtNaLaden();
}

}  // namespace
