// The stored forms of a face's minimum-cover record: the buffer form the project container
// keeps, and the older 244-byte record carried into the current one.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "plat_krdlg.h"

namespace {

TEST(DekkingOpslag, BufferRoundTripAndRefusals) {
    STR_MINIMUMDEKKING d{};
    // XC3, stirrup 8, dg 16, 50 years, beam, fck 30, main bar 16.
    InitMinimumDekkingBetgeg(&d, 0, 1003, 8.0, 16.0, 50, 0, 0, 0, 30.0, "C30/37", 16.0, 0, 0);
    std::vector<uint8_t> buf(sizeof d, 0);
    ASSERT_EQ(EN_min_dekking_Serialize(1, buf.data(), static_cast<int32_t>(buf.size()), &d), 584);
    STR_MINIMUMDEKKING terug{};
    ASSERT_EQ(EN_min_dekking_Serialize(0, buf.data(), static_cast<int32_t>(buf.size()), &terug), 584);
    EXPECT_EQ(std::memcmp(&d, &terug, sizeof d), 0);

    // A buffer of zeros (a record never set up) reads back as zeros.
    std::vector<uint8_t> nul(sizeof d, 0);
    ASSERT_EQ(EN_min_dekking_Serialize(0, nul.data(), static_cast<int32_t>(nul.size()), &terug), 584);
    EXPECT_EQ(terug.Grootte, 0);

    // Sizes of another layout are refused: an empty set-up record, 0.
    int32_t vreemd = 100;
    std::memcpy(buf.data(), &vreemd, 4);
    EXPECT_EQ(EN_min_dekking_Serialize(0, buf.data(), static_cast<int32_t>(buf.size()), &terug), 0);
    EXPECT_EQ(terug.Grootte, 584);
    EXPECT_EQ(terug.Milieu, 0);
    // A buffer too small or no record.
    EXPECT_EQ(EN_min_dekking_Serialize(1, buf.data(), 100, &d), 0);
    EXPECT_EQ(EN_min_dekking_Serialize(1, buf.data(), 584, nullptr), 0);
}

TEST(DekkingOpslag, OlderRecordCarriedOver) {
    EN_min_dekking_inv_V1 o{};
    o.Milieu = 1004;
    std::strcpy(o.szKwaliteit, "C35/45");
    o.fck = 35.0;
    o.dg = 22.0;
    o.DiameterHoofd = 20.0;
    o.DiameterBeugel = 10.0;
    o.ReferentiePeriode = 100;
    o.eLaagModus = 2;
    o.bEigenHechtingBeugel = 1;
    o.c_hechting_beugel = 12.0;
    o.cmin = 40.0;
    STR_MINIMUMDEKKING d{};
    ASSERT_EQ(EN_min_dekking_inv_V1_2_inv_V2(&o, &d), 1);
    EXPECT_EQ(d.Grootte, 584);
    EXPECT_EQ(d.Milieu, 1004);
    EXPECT_DOUBLE_EQ(static_cast<double>(d.dg), 22.0);
    EXPECT_EQ(d.eLaagModus, 2);
    EXPECT_EQ(d.ReferentiePeriode, 100);
    EXPECT_STREQ(d.szKwaliteit, "C35/45");
    // The stirrup (or distribution bar) diameter lies at byte 288 of the record.
    double beugel;
    std::memcpy(&beugel, reinterpret_cast<const uint8_t*>(&d) + 288, 8);
    EXPECT_DOUBLE_EQ(beugel, 10.0);
    // Without a bond cover of its own the main bar's bond cover is its diameter.
    EXPECT_DOUBLE_EQ(static_cast<double>(d.Staaf[0].c_hechting), 20.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(d.Staaf[1].c_hechting), 12.0);
    // Results are not carried over.
    EXPECT_DOUBLE_EQ(static_cast<double>(d.cmin), 0.0);
    EXPECT_EQ(EN_min_dekking_inv_V1_2_inv_V2(nullptr, &d), 0);
}

}  // namespace
