// The fit check of the bolt rows of the extended end plate of the moment fixture.
#include <gtest/gtest.h>

#include "vrb_moment.h"
#include "vrbpassing.h"
#include "vrbstatus.h"

namespace vrbtest {
namespace {

class PassingTest : public MomentTest {
protected:
    static const STR_VRB_STATUS* Vind(const STR_VERBINDING* vrb, int32_t melding) {
        int16_t pos = 0;
        KRVRB_ZoekStatus(vrb, 1, melding, -1, -1, -1, -1, -1, -1, -1, -1, &pos);
        return pos > 0 ? &vrb->stat[pos - 1] : nullptr;
    }
};

// Gauge 120 with M20 bolts. On the column flange the wrench (s = clearance / 2) stands beside the
// web and its root radii, 8.5 + 2 x 27 = 62.5; on the end plate beside the beam web with its welds,
// 8.6 + 2 sqrt 2 x 5 = 22.74. Table 3.3 asks at least 2.4 d0 = 52.8.
// - clearance 48: c1 = 48 + 62.5 = 110.5 on the column, 48 + 22.74 = 70.74 on the plate; the least
//   gauge is 110.5 and 120 fits;
// - clearance 80: c1 = 80 + 62.5 = 142.5 above the gauge: a blocking message of the general limit.
TEST_F(PassingTest, GaugeLeavesRoomForTheWrench) {
    struct Geval {
        float sleutel;
        float minimum;
        bool blokkeert;
    };
    for (const Geval& g : {Geval{48, 110.5f, false}, Geval{80, 142.5f, true}}) {
        SCOPED_TRACE(g.sleutel);
        STR_VERBINDING* vrb = Verbinding(1);
        ASSERT_NE(vrb, nullptr);
        vrb->inv.btg[0][0].SleutelRuimte = g.sleutel;
        Geometrie(vrb);
        KRVRB_PassingsControle(vrb, 2);
        const STR_VRB_STATUS* p2 = Vind(vrb, 348);
        ASSERT_NE(p2, nullptr);
        EXPECT_EQ(p2->Waarde, 120.0f);
        EXPECT_NEAR(p2->Min, g.minimum, 1e-3);
        EXPECT_EQ(p2->Prioriteit == 10, g.blokkeert);
        if (g.blokkeert) {
            EXPECT_EQ(p2->Formule, 41810);
        }
    }
}

// A welded side has no rows to fit; types above 6 are not checked.
TEST_F(PassingTest, WeldedSideAndOtherTypesWriteNothing) {
    STR_VERBINDING* vrb = Verbinding(1);
    ASSERT_NE(vrb, nullptr);
    vrb->inv.pa[1].Methode = 2;
    KRVRB_PassingsControle(vrb, 2);
    EXPECT_EQ(Vrb_AantalStatus(vrb), 0);
    vrb->inv.pa[1].Methode = 1;
    vrb->inv.alg.VerbType = 11;
    KRVRB_PassingsControle(vrb, 2);
    EXPECT_EQ(Vrb_AantalStatus(vrb), 0);
}

}  // namespace
}  // namespace vrbtest
