// The consistency rules of a haunch with a flange inside the end plate and of the level of a beam
// stiffener at the haunches.
#include <gtest/gtest.h>

#include <vector>

#include "consist.h"
#include "vrb_moment.h"
#include "vrbstatus.h"

namespace {

class ConsistentieFGTest : public vrbtest::MomentTest {
protected:
    static std::vector<const STR_VRB_STATUS*> Alle(const STR_VERBINDING* v, int32_t melding) {
        std::vector<const STR_VRB_STATUS*> r;
        for (int i = 0; i < Vrb_AantalStatus(v); ++i)
            if (v->stat[i].Melding == melding) r.push_back(&v->stat[i]);
        return r;
    }
};

// The extended end plate reaches 100 above the beam (plate top 300, beam top 200). A top haunch
// with a flange 10 thick at 45 degrees (h = l) takes tk = 10 / sin 45 = 14.142 across the plate:
// its height may be 100 - tk / 2 = 92.93 (priority 10), and 100 - (tk + 0.05) = 85.81 leaves room
// for its weld (priority 5, only while the first limit holds).
TEST_F(ConsistentieFGTest, HaunchFlangeInsideTheEndPlate) {
    struct Geval {
        float h;
        int aantal;
        int32_t prioriteit;
        float max;
    };
    for (const Geval& g : {Geval{80, 0, 0, 0}, Geval{90, 1, 5, 85.81f}, Geval{95, 1, 10, 92.93f}}) {
        SCOPED_TRACE(g.h);
        STR_VERBINDING* v = Verbinding(1);
        ASSERT_NE(v, nullptr);
        STR_KONSOLE& k = v->inv.kon[0][0];
        k.Keuze = 2;
        k.h = k.l = g.h;
        k.tw = 8;
        k.tf = 10;
        k.b = 180;
        KRVRB_ControleConsistentie(v);
        const std::vector<const STR_VRB_STATUS*> m = Alle(v, 124);
        ASSERT_EQ(int(m.size()), g.aantal);
        if (m.empty()) continue;
        EXPECT_EQ(m[0]->Prioriteit, g.prioriteit);
        EXPECT_NEAR(m[0]->Max, g.max, 0.06);  // limits are kept to three figures
        EXPECT_EQ(m[0]->Onderdeel, 17);
    }
}

// A beam stiffener at the toe of the haunches of the IPE 400 (tf 13.5): a web haunch 400 long on top
// reaches 0.75 x 400 = 300, a flanged haunch 300 long with a 10 mm flange below 300 + 10 = 310.
// One haunch: the stiffener lies within [300 - 27, 300 + 13.5]; both: their mean 305 within
// [305 - 27, 305 + 27]; none: around the beam end, [-27, 13.5].
TEST_F(ConsistentieFGTest, BeamStiffenerAtTheHaunchToe) {
    struct Geval {
        int32_t boven, onder;
        float min, max;
    };
    for (const Geval& g : {Geval{1, 0, 273, 313.5f}, Geval{1, 2, 278, 332}, Geval{0, 0, -27, 13.5f}}) {
        SCOPED_TRACE(testing::Message() << g.boven << " " << g.onder);
        STR_VERBINDING* v = Verbinding(1);
        ASSERT_NE(v, nullptr);
        STR_VERBINDING_INVOER& inv = v->inv;
        inv.kon[0][0] = {};
        inv.kon[0][0].Keuze = g.boven;
        inv.kon[0][0].l = 400;
        inv.kon[0][0].h = 80;
        inv.kon[1][0].Keuze = g.onder;
        inv.kon[1][0].l = 300;
        inv.kon[1][0].h = 100;
        inv.kon[1][0].tf = 10;
        STR_SCHOT& ls = inv.lsch[0];
        ls.Keuze = 1;
        ls.b = 80;
        ls.t = 10;
        ls.l = 370;
        ls.Exc = 290;
        KRVRB_ControleConsistentie(v);
        const std::vector<const STR_VRB_STATUS*> m = Alle(v, 251);
        ASSERT_EQ(m.size(), 1u);
        EXPECT_NEAR(m[0]->Min, g.min, 0.06);
        EXPECT_NEAR(m[0]->Max, g.max, 0.06);
        EXPECT_EQ(m[0]->Waarde, 290.0f);
        EXPECT_EQ(m[0]->Prioriteit, g.min <= 290 && 290 <= g.max ? 0 : 10);
    }
}

}  // namespace
