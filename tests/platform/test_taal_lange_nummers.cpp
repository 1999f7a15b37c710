// The language library under hostile input: collection names and string-table ids of more
// digits than a 32-bit number holds are refused, never wrapped onto another id.
#include <filesystem>
#include <string>

#include "krtest.h"
#include "krtest_home.h"

namespace {

class TaalLangeNummersTest : public krtest::Test {};

TEST_F(TaalLangeNummersTest, StringIdsAndCollectionNamesOfTwentyDigitsAreRefused) {
    krtest::TempHome home;
    const std::string map = home.Root() + "/taal";
    std::filesystem::create_directories(map + "/strings");
    std::filesystem::create_directories(map + "/QN-TEKST");
    // 4294967297 = 2^32 + 1 would wrap onto id 1; 99999999999999999999 is beyond 64 bits.
    krtest::WriteTextFile(map + "/strings/lang.tsv",
                          "1\teen\n4294967297\tgewikkeld\n99999999999999999999\tgroot\n4294967295\tlaatste\n");
    krtest::WriteTextFile(map + "/QN-TEKST/99999999999999999999.txt", "tekst\n");
    krtest::WriteTextFile(map + "/QN-TEKST/18113.txt", "achttienduizend\n");
    HMODULE m = win32::CreateResourceModule("lang", map);
    char buf[32];
    ASSERT_GT(LoadStringA(m, 1, buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "een");
    ASSERT_GT(LoadStringA(m, 4294967295u, buf, sizeof buf), 0);  // the largest id still reads
    EXPECT_STREQ(buf, "laatste");
    EXPECT_STREQ(GetResTekst(m, MAKEINTRESOURCE(18113), 0), "achttienduizend");
    EXPECT_EQ(KRLIB_GetResTekst(m, "#99999999999999999999", 0), nullptr);
    KRLIB_CloseTaalDll(m);
}

TEST_F(TaalLangeNummersTest, ItemNumberBeyondAnIntIsRefused) {
    HMODULE m = win32::CreateResourceModule("lang", krtest::FixturePath("none"));
    // 4294967306 = 2^32 + 10 would land on item 10 when read into an int.
    win32::SetModuleResource(m, "QN-TEKST", "NUMMERS", std::string("10;Tien\n4294967306;Fout\n99999999999999999999;Groot\n20;Twintig\n"));
    EXPECT_STREQ(GetResTekst(m, "NUMMERS", 10), "Tien");
    EXPECT_STREQ(GetResTekst(m, "NUMMERS", 20), "Twintig");
    EXPECT_EQ(GetResTekstAantal(m, "NUMMERS"), 2);
    KRLIB_CloseTaalDll(m);
}

}  // namespace
