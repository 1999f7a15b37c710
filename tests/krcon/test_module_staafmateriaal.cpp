// The member material of the single-member model: looked up by name, a timber class's specific
// weight for loads, hand-entered properties.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "KrConStaafModel.h"
#include "RekProfielBibliotheek.h"
#include "rek_test_support.h"

namespace {

void NormNaam(int16_t norm, char* naam, int size) { std::snprintf(naam, size, norm == 1 ? "TGB" : "EC-NL"); }
int MateriaalData(const char* soort, const char*, const char* kwaliteit, RekPrfMateriaal* mat) {
    if (std::strcmp(soort, "Staal") == 0 && std::strcmp(kwaliteit, "S235") == 0) {
        *mat = RekPrfMateriaal{1, "S235", 235, 210000, 1.2e-5, 78.5, 0.3};
        return 0;
    }
    if (std::strcmp(soort, "Hout") == 0 && std::strcmp(kwaliteit, "C24") == 0) {
        *mat = RekPrfMateriaal{3, "C24", 24, 11000, 5e-6, 4.2, 0.0};
        return 0;
    }
    return 600;
}
int EersteKwaliteit(const char*, const char*, char* kwaliteit, int size) {
    std::snprintf(kwaliteit, size, "S235");
    return 1;
}
int StdMateriaal(const char*, const char*, const char*, RekPrfMateriaal* mat) {
    *mat = RekPrfMateriaal{1, "S235", 235, 210000, 1.2e-5, 78.5, 0.3};
    return 1;
}
const RekProfielBibliotheek kBibliotheek{NormNaam, MateriaalData, nullptr, nullptr, EersteKwaliteit, StdMateriaal,
                                         nullptr, nullptr, nullptr, nullptr, nullptr};

class StaafMateriaalTest : public rektest::RekTest {
protected:
    void SetUp() override {
        RekTest::SetUp();
        Create();
        Rek_SetPrfBibliotheek(&kBibliotheek);
        StaafMateriaal() = RekPrfMateriaal{};
    }
};

TEST_F(StaafMateriaalTest, SteelTimberAndHandEntered) {
    ASSERT_EQ(BouwStaafMateriaal(model, "Staal", 2, "S235"), 1);
    EXPECT_EQ(+model->materialen[0].gamma, 78.5);
    // C24 under the Eurocode: gamma_k 4.2 kN/m3 x 1.2 (mean density of solid timber) x 1.014
    // (the fittings' allowance of 1.4 %) = 5.1106.
    ASSERT_EQ(BouwStaafMateriaal(model, "Hout", 2, "C24"), 1);
    EXPECT_NEAR(+model->materialen[1].gamma, 4.2 * 1.2 * 1.014, 1e-5);
    // The older codes take the material's own specific weight.
    ASSERT_EQ(BouwStaafMateriaal(model, "Hout", 1, "C24"), 1);
    EXPECT_NEAR(+model->materialen[2].gamma, 4.2, 1e-12);
    EXPECT_EQ(BouwStaafMateriaal(model, "Hout", 2, "C99"), 0);  // not found
    EXPECT_EQ(Counts().nMaterialen, 3);
    // "Handmatig" skips the lookup: the kernel's standard material.
    StaafMateriaal().m_SoortelijkGewicht = 12.5;
    ASSERT_EQ(BouwStaafMateriaal(model, "Staal", 2, "Handmatig"), 1);
    EXPECT_STREQ(model->materialen[3].naam, "Handmatig");
    EXPECT_EQ(StaafMateriaal().m_SoortelijkGewicht, 12.5);  // the record was not looked up
}

}  // namespace
