// The section properties module's calculation step: the lightest profile of the series for a
// one-span beam, through the module's export, against hand computations.
#include <gtest/gtest.h>

#include <cstring>

#include "StaalLiggerSelectie.h"
#include "StaalProfielGrootheden.h"
#include "StaalProfielKeuze.h"
#include "krtest.h"

namespace {

class StaalProfielGroothedenTest : public krtest::Test {
protected:
    // As after the page was read (structure kind 1: the third load case is left out): one span of
    // 6 m, G 5 and Q 3 kN/m, no wind, no slope, E 210000; the presence values left 0 as the page
    // leaves them, so the module must count the loads itself.
    STR_STAAL_PROFIELGROOTHEDEN Record(const char* serie) {
        STR_STAAL_PROFIELGROOTHEDEN r{};
        r.gelezen = 1;
        r.toelSpanningY = r.toelSpanningZ = 235.0f;
        r.toelDoorbuigingY = r.toelDoorbuigingZ = r.toelBijkY = r.toelBijkZ = 1.0f;  // no deflection limit
        r.eModulus = 210000.0f;
        r.lengte[0] = 6.0f;
        r.qPerm[0] = 5.0f;
        r.qVer[0] = 3.0f;
        r.gammaG_a = 1.35f;
        r.gammaQ_a = 1.5f;
        r.gammaG_b = 1.2f;
        r.gammaQ_b = 1.5f;
        r.psi0 = 0.5f;
        std::strcpy(r.profielType, serie);
        return r;
    }
    const STR_STAAL_PROFIELGROOTHEDEN& Bereken(STR_STAAL_PROFIELGROOTHEDEN r) {
        StaalBepalingProfielgrootheden_CalculateAndOutput(nullptr, nullptr, "", &r);
        return StaalBepalingProfielgrootheden_Record();
    }
};

TEST_F(StaalProfielGroothedenTest, SpanningBepaaltHetLichtsteProfiel) {
    // Ultimate load per span: max(1.35*5 + 1.5*0.5*3, 1.2*5 + 1.5*3, 1.2*5 + 1.5*0.5*3)
    // = max(9.0, 10.5, 8.25) = 10.5 N/mm; M = qL2/8 = 10.5*6000^2/8 = 47.25e6 N.mm;
    // sigma = M/W <= 235 gives Wy >= 201064 mm3. HE A (EN 10365): HEA140 Wy 155.4e3 fails,
    // HEA160 Wy 220.1e3 (Iy 1673e4, Iz 615.6e4, Wz 76.95e3) is the lightest that holds.
    const STR_STAAL_PROFIELGROOTHEDEN& r = Bereken(Record("HEA"));
    EXPECT_EQ(r.status, 0);
    EXPECT_STREQ(r.profielType, "HEA160");
    EXPECT_NEAR(r.nodig2[0] / 220.1e3, 1.0, 0.01);
    EXPECT_NEAR(r.nodig1[0] / 1673e4, 1.0, 0.01);
    EXPECT_NEAR(r.nodig1[1] / 615.6e4, 1.0, 0.01);
    EXPECT_NEAR(r.nodig2[1] / 76.95e3, 1.0, 0.01);
}

TEST_F(StaalProfielGroothedenTest, DoorbuigingBepaaltHetLichtsteProfiel) {
    // All factors 1: ultimate max(5 + 0.5*3, 5 + 3, 5 + 0.5*3) = 8 N/mm, M = 8*6000^2/8 = 36e6,
    // Wy >= 36e6/235 = 153191 mm3: IPE200 (Wy 194.3e3) would do on stress alone.
    // Final deflection 5 (G + Q) L4 / (384 E I) = 5*8*6000^4 / (384*210000*Iy) <= L/250 = 24 mm
    // gives Iy >= 2.679e7 mm4; additional 5*3*6000^4 / (384*210000*Iy) <= L/300 = 20 mm gives
    // Iy >= 1.205e7. IPE200 (Iy 1943e4) fails, IPE220 (Iy 2772e4, Wy 252.0e3) holds.
    STR_STAAL_PROFIELGROOTHEDEN in = Record("IPE");
    in.gammaG_a = in.gammaQ_a = in.gammaG_b = in.gammaQ_b = 1.0f;
    in.toelDoorbuigingY = 0.004f;
    in.toelBijkY = 1.0f / 300.0f;
    const STR_STAAL_PROFIELGROOTHEDEN& r = Bereken(in);
    EXPECT_EQ(r.status, 0);
    EXPECT_STREQ(r.profielType, "IPE220");
    EXPECT_NEAR(r.nodig1[0] / 2772e4, 1.0, 0.01);
    EXPECT_NEAR(r.nodig2[0] / 252.0e3, 1.0, 0.01);

    // The additional deflection alone: L/1000 = 6 mm gives Iy >= 1.205e7 * 20/6 = 4.018e7 mm4:
    // IPE240 (Iy 3892e4) fails, IPE270 (Iy 5790e4) holds.
    in.toelDoorbuigingY = 1.0f;
    in.toelBijkY = 0.001f;
    EXPECT_STREQ(Bereken(in).profielType, "IPE270");
}

TEST_F(StaalProfielGroothedenTest, GeenProfielOfGeenVeldGeeftMelding28) {
    // G 500 kN/m over 20 m: ultimate 1.35*500 + 1.5*0.5*3 = 677.25 N/mm, M = 677.25*20000^2/8
    // = 3.386e10 N.mm, Wy >= 1.441e8 mm3, far beyond IPE600 (Wy 3069e3). The name stays the
    // series', the results 0.
    STR_STAAL_PROFIELGROOTHEDEN in = Record("IPE");
    in.lengte[0] = 20.0f;
    in.qPerm[0] = 500.0f;
    const STR_STAAL_PROFIELGROOTHEDEN& r = Bereken(in);
    EXPECT_EQ(r.status, STAAL_PROFIELKEUZE_GEEN);
    EXPECT_STREQ(r.profielType, "IPE");
    EXPECT_EQ(r.nodig1[0] + r.nodig2[0], 0.0f);

    in = Record("IPE");
    in.lengte[0] = 0.0f;
    EXPECT_EQ(Bereken(in).status, STAAL_PROFIELKEUZE_GEEN);
}

}  // namespace
