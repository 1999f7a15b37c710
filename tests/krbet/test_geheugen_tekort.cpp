// The concrete library without memory: its exports end the allocation failure themselves.
#include <cstring>

#include "geheugen_export.h"
#include "krtest.h"
#include "plat_krbet.h"

namespace {

using GeheugenTest = krtest::Test;

// The text of message 4 of kind 1 is looked up under a collection name that takes memory: without
// it the answer is 0 with an empty text, as for an unknown message. The library's texts are loaded
// first, as in a running calculation (the folder listing cannot end a failure cleanly).
TEST_F(GeheugenTest, MessageTextWithoutMemoryIsEmpty) {
    char tekst[300];
    ASSERT_EQ(KRBET_GetMeldingTekst({1, 4}, tekst, sizeof tekst), 1);
    const auto melding = [&] {
        std::memset(tekst, 'x', sizeof tekst);
        return KRBET_GetMeldingTekst({1, 4}, tekst, sizeof tekst);
    };
    EXPECT_EQ(krtest::ElkeAllocatieFaalt("KRBET", melding, [&](int32_t fout) {
        EXPECT_EQ(fout, 0);
        EXPECT_STREQ(tekst, "");
    }), 1);
    EXPECT_NE(std::strstr(tekst, "$LOC"), nullptr);
}

}  // namespace
