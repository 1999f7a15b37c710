// What the dialog library takes from the module library core: the package family, the kind of
// the host's calculation type; and the global combination list it holds for the frame kernel.
#include <gtest/gtest.h>

#include "CombinatieLijst.h"
#include "KdoKern.h"
#include "krtest.h"

namespace {

TEST(DialogLibraryCore, CalculationTypeKind) {
    EXPECT_EQ(KrCon_PakketFamilie(), 5);
    const int32_t voor = AppGetBerType();
    const struct {
        int32_t berType;
        int soort;
    } gevallen[] = {{0x00, 0}, {0x02, 1}, {0x12, 1}, {0x10, 3}, {0x31, 3}, {0xE1, 0}};
    for (const auto& g : gevallen) {
        KRCONDLL_AppSetBerType(g.berType);
        EXPECT_EQ(BerType_Soort(), g.soort) << g.berType;
    }
    KRCONDLL_AppSetBerType(voor);
}

TEST(DialogLibraryCore, GlobalCombinationListStartsEmpty) {
    GlobaleCombinatieLijst_Vrij();
    const KrGlobalArray* lijst = GetGlobaleCombinatieLijst();
    EXPECT_EQ(lijst, GetGlobaleCombinatieLijst());
    EXPECT_EQ(lijst->count, 0);
    EXPECT_EQ(lijst->data, nullptr);
    EXPECT_EQ(lijst->limit, 999);
    EXPECT_EQ(lijst->recordSize, static_cast<int32_t>(sizeof(STR_GLOBALE_COMBINATIE)));
}

}  // namespace
