// The general services library without memory: its exports end the allocation failure themselves.
#include <string>

#include "geheugen_export.h"
#include "krtest.h"
#include "krtest_home.h"

namespace {

class GeheugenTest : public krtest::Test {
protected:
    krtest::TempHome home;
};

// A setting whose value is longer than a text holds in place: without memory FALSE and nothing
// stored (the default reads back); with it the value. The file is registered first.
TEST_F(GeheugenTest, SettingWithoutMemoryIsNotStored) {
    const std::string f = home.Root() + "/geheugen.xml";
    const char* file = f.c_str();
    ASSERT_TRUE(QN_SettingStartXML("", file));
    const char* waarde = "een waarde van meer dan vijftien tekens";
    char tekst[100] = "";
    const BOOL ok = krtest::ElkeAllocatieFaalt(
        "KRLIB", [&] { return QN_SettingSetString("Geheugen", "Sleutel", waarde, file); },
        [&](BOOL fout) {
            EXPECT_FALSE(fout);
            EXPECT_FALSE(QN_SettingGetString("Geheugen", "Sleutel", "leeg", tekst, sizeof tekst, file, nullptr));
            EXPECT_STREQ(tekst, "leeg");
        });
    EXPECT_TRUE(ok);
    EXPECT_TRUE(QN_SettingGetString("Geheugen", "Sleutel", "leeg", tekst, sizeof tekst, file, nullptr));
    EXPECT_STREQ(tekst, waarde);
}

}  // namespace
