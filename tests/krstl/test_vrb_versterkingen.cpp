// Position rules of the column stiffeners and the backing plates of a bolted beam side.
#include <gtest/gtest.h>

#include "chkverst.h"
#include "vrb_moment.h"
#include "vrbstatus.h"

namespace {

class VrbVersterkingTest : public vrbtest::MomentTest {
protected:
    static const STR_VRB_STATUS* Zoek(const STR_VERBINDING* v, int32_t melding) {
        int16_t pos = 0;
        KRVRB_ZoekStatus(v, 1, melding, -1, -1, -1, -1, -1, -1, -1, -1, &pos);
        return pos > 0 ? &v->stat[pos - 1] : nullptr;
    }
};

// The extended end plate, tension at the top: the bottom stiffener is on the compression side.
// Its zone: the plate bottom -220 plus the compression point 6.75 gives g = -213.25, half zone
// 2 tf = 27 without a bottom haunch, so the stiffener must lie between -240.25 and -186.25.
// The top stiffener: the beam top 200 plus the tension point -0.5 tf = -6.75 gives g = 193.25,
// half zone 10 tf = 135: between 58.25 and 328.25.
TEST_F(VrbVersterkingTest, ColumnStiffenerPositions) {
    struct {
        float onder, boven;
        int32_t melding;  // 0: none
    } gevallen[] = {{-213.25f, 193.25f, 0}, {-180, 193.25f, 142}, {-250, 193.25f, 143}, {-213.25f, 50, 145},
                    {-213.25f, 330, 144}};
    for (const auto& g : gevallen) {
        STR_VERBINDING* v = Verbinding(1);
        v->rsm[0].PlaatsDrukPuntOnder = 6.75f;
        for (int i = 0; i < 2; ++i) {
            v->inv.sch[i].Keuze = 1;
            v->inv.sch[i].l = 255;
        }
        v->inv.sch[0].Exc = g.boven;
        v->inv.sch[1].Exc = g.onder;
        KRVRB_ControleAanwezigheidSchotjeEnAfdekplaat(v, 2);
        for (int32_t m : {142, 143, 144, 145}) {
            const STR_VRB_STATUS* s = Zoek(v, m);
            EXPECT_EQ(s != nullptr, m == g.melding) << m << " " << g.onder << " " << g.boven;
            if (s) {
                EXPECT_EQ(s->Prioriteit, 5);
                EXPECT_EQ(s->BovOnd, m <= 143 ? 2 : 1);
            }
            EXPECT_GE(KRVRB_ZoekCheck(v, m, 13), 0);  // every rule is registered
        }
        Vrij(v);
    }
}

TEST_F(VrbVersterkingTest, BackingPlateWidthAndLength) {
    // Width: (300 - 8.5 - 2 x 27) / 2 - 3 = 115.75. Length: row 2 at 350 is the only one in use
    // on both plates; with 2 d = 40 and the plate bottom at -220 the top edge must lie at least
    // at 350 + 40 - 220 = 170, the bottom edge at most at 350 - 40 - 220 = 90.
    struct {
        float b, h;
        bool breed, lang;
    } gevallen[] = {{120, 500, false, false}, {100, 500, true, false}, {120, 200, false, true}};
    for (const auto& g : gevallen) {
        STR_VERBINDING* v = Verbinding(1);
        STR_ONDERLEGPLAAT& olp = v->inv.olp[0];
        olp.Keuze = 1;
        olp.b = g.b;
        olp.h = g.h;
        olp.t = 12;
        olp.Exc = 40;
        v->pTusRes.get()->brg[1][0][0][0].LokatieType = 1;
        v->pTusRes.get()->brg[1][1][0][0].LokatieType = 1;
        KRVRB_ControleAanwezigheidOnderlegplaten(v, 2);
        const STR_VRB_STATUS* breedte = Zoek(v, 115);
        ASSERT_NE(breedte, nullptr);  // a positive priority is always listed
        EXPECT_EQ(breedte->Prioriteit, g.breed ? 10 : 0);
        EXPECT_NEAR(breedte->Min, 115.75f, 0.1f);  // the status list rounds its limits
        const STR_VRB_STATUS* lengte = Zoek(v, 118);
        EXPECT_EQ(lengte != nullptr, g.lang);
        if (lengte) EXPECT_EQ(lengte->Rij, 2);  // the only row with both entries in use
        // The plate goes to the covered row only when no position message stands against it.
        const STR_BOUTRIJGEGEVENS& rij = v->pTusRes.get()->brg[1][0][0][0];
        EXPECT_EQ(rij.OnderlegPlaat, g.lang ? 0 : 1);
        EXPECT_FLOAT_EQ(rij.TOnderlegPlaat, g.lang ? 0.0f : 12.0f);
        EXPECT_EQ(v->pTusRes.get()->brg[0][0][0][0].OnderlegPlaat, 0);
        Vrij(v);
    }
}

}  // namespace
