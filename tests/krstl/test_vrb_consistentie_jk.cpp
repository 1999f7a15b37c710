// The consistency rules of a welded splice (flange alignment) and of a column turned about its
// weak axis (free width between its flanges).
#include <gtest/gtest.h>

#include "consist.h"
#include "vrb_moment.h"
#include "vrbstatus.h"

namespace {

class ConsistentieJKTest : public vrbtest::MomentTest {
protected:
    static const STR_VRB_STATUS* Zoek(const STR_VERBINDING* v, int32_t melding) {
        int16_t pos = 0;
        KRVRB_ZoekStatus(v, 1, melding, -1, -1, -1, -1, -1, -1, -1, -1, &pos);
        return pos > 0 ? &v->stat[pos - 1] : nullptr;
    }
};

// Splice of two IPE 400 (tf 13.5, so half the mean flange 6.75): the right beam at the node, the
// left one `exc` higher. Tops 200 and 200 + exc, bottoms -200 and -200 + exc.
TEST_F(ConsistentieJKTest, WeldedSpliceFlangesAlign) {
    struct Geval {
        int32_t methode;
        float exc;
        bool melding;
    };
    for (const Geval& g : {Geval{2, 20, true}, Geval{2, 5, false}, Geval{1, 20, false}}) {
        SCOPED_TRACE(testing::Message() << g.methode << " " << g.exc);
        STR_VERBINDING* v = Verbinding(1);
        ASSERT_NE(v, nullptr);
        STR_VERBINDING_INVOER& inv = v->inv;
        inv.alg.VerbType = 3;
        inv.pa[2] = inv.pa[1];
        inv.pg[2] = inv.pg[1];
        inv.plt[1] = inv.plt[0];
        inv.btp[0][1] = inv.btp[0][0];
        inv.pa[1].Methode = g.methode;
        inv.pa[2].Exc = g.exc;
        KRVRB_ControleConsistentie(v);
        const STR_VRB_STATUS* boven = Zoek(v, 268);
        const STR_VRB_STATUS* onder = Zoek(v, 269);
        EXPECT_EQ(boven != nullptr, g.melding);
        EXPECT_EQ(onder != nullptr, g.melding);
        if (!boven || !onder) continue;
        EXPECT_NEAR(boven->Waarde, 200, 1e-3);
        // Limits are kept to three figures.
        EXPECT_NEAR(boven->Min, 213.25, 0.1);
        EXPECT_NEAR(boven->Max, 226.75, 0.1);
        EXPECT_EQ(boven->BovOnd, 1);
        EXPECT_NEAR(onder->Waarde, -200, 1e-3);
        EXPECT_NEAR(onder->Min, -186.75, 0.1);
        EXPECT_NEAR(onder->Max, -173.25, 0.1);
        EXPECT_EQ(onder->BovOnd, 2);
    }
}

// HE 300 A turned about its weak axis (h 290, tf 14, r 27), a header plate 10 thick (method 6): the
// free width is 2 sqrt(2 x 10 x 27 - 10^2) + (290 - 28 - 54) = 249.952. A plate 260 wide does not fit
// (279); the beam, 180 wide, does (no 278). A flange plate or a bolted end plate adds nothing.
TEST_F(ConsistentieJKTest, FreeWidthOfAWeakAxisColumn) {
    struct Geval {
        int32_t methode;
        int32_t flensplaat;
        bool melding;
    };
    for (const Geval& g : {Geval{6, 0, true}, Geval{6, 1, false}, Geval{1, 0, false}}) {
        SCOPED_TRACE(testing::Message() << g.methode << " " << g.flensplaat);
        STR_VERBINDING* v = Verbinding(1);
        ASSERT_NE(v, nullptr);
        STR_VERBINDING_INVOER& inv = v->inv;
        inv.pa[0].eIsZ = 1;
        inv.pa[1].Methode = g.methode;
        inv.plt[0].t = 10;
        inv.plt[0].b = 260;
        inv.flplt[0].Keuze = g.flensplaat;
        KRVRB_ControleConsistentie(v);
        EXPECT_EQ(Zoek(v, 278), nullptr);
        const STR_VRB_STATUS* m = Zoek(v, 279);
        EXPECT_EQ(m != nullptr, g.melding);
        if (!m) continue;
        EXPECT_EQ(m->Waarde, 260.0f);
        EXPECT_NEAR(m->Max, 249.952, 0.5);  // kept to three figures
        EXPECT_EQ(m->Onderdeel, 1);
    }
}

}  // namespace
