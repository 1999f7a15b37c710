// Grades and steels across the code variants: the older Dutch codes' steel tables (names carry
// their strengths: FeB 500 is 500 N/mm2, FeP 1860 is 1860 N/mm2) and the name conversions, where
// a concrete class keeps its cube strength (B35 is a cube strength of 35, C28/35 likewise).
#include <cstring>

#include "krbet_test.h"

namespace {

class Staalnamen : public krtest::Test {};

struct KwaliteitRij {
    int16_t van, naar;
    const char* bron;
    int32_t rc;
    const char* doel;
};

TEST_F(Staalnamen, Betonkwaliteit) {
    const KwaliteitRij rijen[] = {
        {1, 2, "B35", 1, "C28/35"}, {1, 4, "B65", 1, "C53/65"}, {2, 1, "C30/37", 1, "B35"},
        {2, 1, "C12/15", 1, "B15"}, {4, 1, "C90/105", 1, "B65"}, {2, 4, "C30/37", 1, "C30/37"},
        {1, 2, "B30", 0, ""},       {2, 1, "C8/10", 0, ""},       {2, 1, "X25", 0, ""},
    };
    for (const KwaliteitRij& r : rijen) {
        char uit[20] = "x";
        EXPECT_EQ(KRBET_Convert_Betonkwaliteit(r.van, r.naar, sizeof uit, r.bron, uit), r.rc) << r.bron;
        EXPECT_STREQ(uit, r.doel) << r.bron;
    }
}

struct StaalRij {
    const char* naam;
    int16_t van, naar;
    int32_t voorspan;
    const char* doel;
};

TEST_F(Staalnamen, BetonStaal) {
    const StaalRij rijen[] = {
        {"FeB 500 HWL", 1, 2, 0, "B500B"}, {"FeB 220 HWL", 1, 2, 0, "B400B"}, {"FeB 500 HKN", 1, 4, 0, "B500A"},
        {"B500A", 2, 1, 0, "FeB 500 HK"},  {"B600B", 2, 1, 0, "FeB 500 HWL"}, {"User", 2, 1, 0, "Eigen"},
        {"B500B", 2, 4, 0, "B500B"},       {"FeP 1860", 1, 2, 1, "FeP 1860"},
    };
    for (const StaalRij& r : rijen) {
        char uit[20] = "";
        EXPECT_EQ(KRBET_Convert_BetonStaal(r.naam, r.van, r.naar, uit, sizeof uit, r.voorspan), 1) << r.naam;
        EXPECT_STREQ(uit, r.doel) << r.naam;
    }
    char uit[20];
    EXPECT_EQ(KRBET_Convert_BetonStaal("FeB 600", 1, 2, uit, sizeof uit, 0), 0);
    // Numbers (0-based): B500B (4) is FeB 500 HWL (row 3); FeB 220 HWL (0) becomes B400B (1).
    EXPECT_EQ(KRBET_Convert_BetonStaalNummer(4, 2, 1), 3);
    EXPECT_EQ(KRBET_Convert_BetonStaalNummer(0, 1, 2), 1);
    EXPECT_EQ(KRBET_Convert_BetonStaalNummer(7, 1, 2), -1);
}

TEST_F(Staalnamen, OudeTabellen) {
    char naam[20];
    double f = 0, eps = 0;
    ASSERT_EQ(NEN6720_6_2_T_12(KRBET_GetVbcStlSrtEnum(0), naam, sizeof naam, &f, &eps), 1);
    EXPECT_STREQ(naam, "FeB 220 HWL");
    EXPECT_DOUBLE_EQ(f, 220.0);
    ASSERT_EQ(NEN6720_6_2_T_12(KRBET_GetVbcStlSrtEnum(3), naam, sizeof naam, &f, &eps), 1);
    EXPECT_STREQ(naam, "FeB 500 HWL");
    EXPECT_DOUBLE_EQ(f, 500.0);
    EXPECT_EQ(NEN6720_6_2_T_12(KRBET_GetVbcStlSrtEnum(7), naam, sizeof naam, &f, &eps), 0);
    ASSERT_EQ(NEN6720_6_3_T_13(5, naam, sizeof naam, &f, &eps), 1);
    EXPECT_STREQ(naam, "FeP 1860");
    EXPECT_DOUBLE_EQ(f, 1860.0);
    EXPECT_EQ(NEN6720_6_3_T_13(6, naam, sizeof naam, &f, &eps), 0);
    EXPECT_EQ(NEN6720_6_2_T_12(1, naam, 5, &f, &eps), 0);  // buffer too small
}

}  // namespace
