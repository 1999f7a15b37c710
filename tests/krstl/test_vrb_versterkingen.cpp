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
        if (lengte) {
            EXPECT_EQ(lengte->Rij, 2);  // the only row with both entries in use
        }
        // The plate goes to the covered row only when no position message stands against it.
        const STR_BOUTRIJGEGEVENS& rij = v->pTusRes.get()->brg[1][0][0][0];
        EXPECT_EQ(rij.OnderlegPlaat, g.lang ? 0 : 1);
        EXPECT_FLOAT_EQ(rij.TOnderlegPlaat, g.lang ? 0.0f : 12.0f);
        EXPECT_EQ(v->pTusRes.get()->brg[0][0][0][0].OnderlegPlaat, 0);
        Vrij(v);
    }
}

TEST_F(VrbVersterkingTest, DoublerPlateBeyondItsZoneWritesNothing) {
    // End plate from -220 to 300, half the effective web width m = 100 / 2 = 50: a plate from
    // -310 to 390 reaches more than 50 beyond both ends.
    STR_VERBINDING* v = Verbinding(1);
    STR_OPDIKPLAAT& opd = v->inv.opd;
    opd.Keuze = opd.KeuzeAfschuiving = opd.KeuzeDrukzone = opd.KeuzeTrekzone = 1;
    opd.h = 700;
    opd.Exc = 40;
    opd.t = 8;
    v->rsm[0].FddLijfDP.bef = 100;
    KRVRB_ControlePositieOpdikplaat(v, 2);
    EXPECT_EQ(v->nstat, 0);
    for (int32_t m : {150, 151, 149, 148, 368, 369, 367, 366}) EXPECT_GE(KRVRB_ZoekCheck(v, m, 11), 0) << m;
}

TEST_F(VrbVersterkingTest, HaunchLowersTheZoneOfAWeldedSide) {
    // Welded IPE 400 on the axis: the zone starts at -200, with a kind-2 bottom haunch (h 150,
    // tf 12) at -362. With m = 0 and the compression point at the zone bottom, a doubler plate
    // from -350 must reach down to the zone bottom.
    for (bool console : {false, true}) {
        STR_VERBINDING* v = Verbinding(1);
        v->inv.pa[1].Methode = 2;
        if (console) {
            STR_KONSOLE& k = v->inv.kon[1][0];
            k.Keuze = 2;
            k.h = 150;
            k.tf = 12;
        }
        STR_OPDIKPLAAT& opd = v->inv.opd;
        opd.Keuze = opd.KeuzeDrukzone = 1;
        opd.h = 500;
        opd.Exc = -100;
        KRVRB_ControlePositieOpdikplaat(v, 2);
        const STR_VRB_STATUS* s = Zoek(v, 148);
        if (!console) {
            EXPECT_EQ(s, nullptr);
        } else {
            ASSERT_NE(s, nullptr);
            EXPECT_FLOAT_EQ(s->Waarde, -350);
            EXPECT_NEAR(s->Max, -362, 0.1);
            EXPECT_EQ(s->Prioriteit, 5);
            EXPECT_EQ(s->Formule, 44388);
        }
        Vrij(v);
    }
}

TEST_F(VrbVersterkingTest, CoverPlateLength) {
    // A cover plate 300 long on a 300 high column cut square: Lc = 300 is not above the length,
    // so its length must be at least 300 + 2 sqrt 2 x 5 = 314.14 (priority 10). On a higher column
    // (h 330, tf 14) a 310 long plate lies within Lc, and its length must lie between
    // (330 - 2 x 14) + 5 = 307 and Lc - 2w = 315.86.
    for (float h : {300.0f, 330.0f}) {
        STR_VERBINDING* v = Verbinding(1);
        v->inv.pg[0].h = h;
        STR_AFDEKPLAAT& afd = v->inv.afd;
        afd.Keuze = 1;
        afd.BovOnd = 1;
        afd.l = h == 300 ? 300 : 310;
        afd.t = 15;
        afd.las_f = {5, 1, 0};
        KRVRB_ControleAanwezigheidSchotjeEnAfdekplaat(v, 2);
        EXPECT_EQ(afd.las_f.LasVormUitv, 3);  // the flange weld becomes a double fillet weld
        EXPECT_EQ(afd.las_f.LasVormReken, 3);
        const STR_VRB_STATUS* s = Zoek(v, 192);
        ASSERT_NE(s, nullptr);
        EXPECT_FLOAT_EQ(s->Waarde, afd.l);
        if (h == 300) {
            EXPECT_EQ(s->Prioriteit, 10);
            EXPECT_NEAR(s->Min, 314.14f, 0.1f);
        } else {
            EXPECT_EQ(s->Prioriteit, 0);
            EXPECT_NEAR(s->Max, 315.86f, 0.1f);
            EXPECT_NEAR(s->Min, (330 - 28) + 5, 0.1f);
        }
        EXPECT_GE(KRVRB_ZoekCheck(v, 146, 12), 0);
        EXPECT_GE(KRVRB_ZoekCheck(v, 147, 12), 0);
        Vrij(v);
    }
}

}  // namespace
