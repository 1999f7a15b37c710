// The profile library without memory: its exports end the allocation failure themselves.
#include "geheugen_export.h"
#include "prf_test.h"

namespace {

using prftest::Test;

// The IPE list gathers its profiles before it makes the list: without memory null and a count of
// 0, as for a kind without profiles, and no block left; with it IPE 80 to 600, 18 sections. The
// database is opened first, as in a running calculation.
TEST_F(Test, ProfileListWithoutMemoryIsNoList) {
    int32_t n = -1;
    KRPRF_FreeData(KRPRF_GetProfielenLijst(PRF_IPE, KRPRF_DBS_PAKKET, &n));
    const size_t levend = krlib::LiveBlockCount();
    STRUCTPROFIELLIJST* lijst = krtest::ElkeAllocatieFaalt(
        "KRPRF", [&] { return KRPRF_GetProfielenLijst(PRF_IPE, KRPRF_DBS_PAKKET, &n); },
        [&](STRUCTPROFIELLIJST* fout) {
            EXPECT_EQ(fout, nullptr);
            EXPECT_EQ(n, 0);
            EXPECT_EQ(krlib::LiveBlockCount(), levend);
        });
    ASSERT_NE(lijst, nullptr);
    EXPECT_EQ(n, 18);
    EXPECT_STREQ(lijst[17].m_szNaam, "IPE600");
    KRPRF_FreeData(lijst);
}

}  // namespace
