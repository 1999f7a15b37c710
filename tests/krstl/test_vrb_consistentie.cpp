// The consistency check of a beam and column joint.
#include <gtest/gtest.h>

#include <cmath>

#include "consist.h"
#include "vrb_moment.h"
#include "vrbafmetingen.h"
#include "vrbstatus.h"

namespace {

class VrbConsistentieTest : public vrbtest::MomentTest {
protected:
    static const STR_VRB_STATUS* Zoek(const STR_VERBINDING* v, int32_t melding, int32_t zijde = -1) {
        int16_t pos = 0;
        KRVRB_ZoekStatus(v, 1, melding, -1, zijde, -1, -1, -1, -1, -1, -1, &pos);
        return pos > 0 ? &v->stat[pos - 1] : nullptr;
    }
    // The knee of the fixture with the same beam, plate and bolts on the left as well.
    STR_VERBINDING* Kruis() {
        STR_VERBINDING* v = Verbinding(1);
        STR_VERBINDING_INVOER& inv = v->inv;
        inv.alg.VerbType = 6;
        inv.pa[2] = inv.pa[1];
        inv.pg[2] = inv.pg[1];
        inv.plt[1] = inv.plt[0];
        inv.btp[0][1] = inv.btp[0][0];
        inv.pa[2].eMomentRichting = -1;
        return v;
    }
};

TEST_F(VrbConsistentieTest, WeldSpace) {
    // Kind 1 with the plate above the flange: a / cos((90 - angle) / 2); elsewhere a sqrt 2.
    struct {
        int32_t soort;
        float plaat, profiel, hoek, verwacht;
    } gevallen[] = {
        {1, 300, 200, 0, float(5 * std::sqrt(2.0))},
        {1, 300, 200, 20, float(5 / std::cos(35 * M_PI / 180))},
        {2, -300, -200, 20, float(5 / std::cos(55 * M_PI / 180))},
        {1, 200.0005f, 200, 10, float(5 / std::cos(40 * M_PI / 180))},  // level within 0.001
        {1, 150, 200, 20, float(5 * std::sqrt(2.0))},
        {2, -150, -200, 20, float(5 * std::sqrt(2.0))},
    };
    for (const auto& g : gevallen)
        EXPECT_NEAR(KRVRB_BepaalLasRuimteBijHoeklas(2, g.soort, g.plaat, g.profiel, g.hoek, 5), g.verwacht, 1e-4)
            << g.soort << " " << g.plaat << " " << g.hoek;
}

TEST_F(VrbConsistentieTest, ShortBeamBlocks) {
    STR_VERBINDING* v = Verbinding(1);
    v->inv.pa[1].L = 1.0f;
    KRVRB_ControleConsistentie(v);
    const STR_VRB_STATUS* s = Zoek(v, 166);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Onderdeel, 2);
    EXPECT_EQ(s->Prioriteit, 10);
    int16_t pos = 0;
    KRVRB_GetMinError(v, 10, &pos);
    EXPECT_GT(pos, 0);
}

TEST_F(VrbConsistentieTest, EndPlateEdgeAtTheFlangeLimit) {
    // IPE 400 level, its top at 200: the plate top may lie 0.85 x 13.5 = 11.475 below it, at
    // 188.525 (plate 410 high with its centre at -16.475).
    for (float exc : {-16.475f, -17.5f}) {
        STR_VERBINDING* v = Verbinding(2);
        v->inv.plt[0].h = 410;
        v->inv.plt[0].Exc = exc;
        KRVRB_ControleConsistentie(v);
        const STR_VRB_STATUS* s = Zoek(v, 120);
        if (exc > -17) {
            EXPECT_EQ(s, nullptr);
        } else {
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->Prioriteit, 10);
            EXPECT_EQ(s->Onderdeel, 18);
            EXPECT_NEAR(s->Min, 188.525f, 0.05f);  // the status list rounds its limits
        }
        Vrij(v);
    }
}

TEST_F(VrbConsistentieTest, ShearEndPlateEdges) {
    // Method 6: top at least 0.4 tf' = 5.4 below the beam top and at most H/3 below it; bottom at
    // least 2 tf' = 27 above the beam bottom. A plate from -173 to 194.6 passes both.
    struct {
        float onder, boven;
        bool b5, b6;
    } gevallen[] = {{-173, 194.6f, false, false}, {-173, 195, true, false}, {-174, 194, false, true}};
    for (const auto& g : gevallen) {
        STR_VERBINDING* v = Verbinding(1);
        v->inv.pa[1].Methode = 6;
        v->inv.plt[0].h = g.boven - g.onder;
        v->inv.plt[0].Exc = (g.boven + g.onder) / 2;
        KRVRB_ControleConsistentie(v);
        EXPECT_EQ(Zoek(v, 120) != nullptr, g.b5) << g.boven;
        EXPECT_EQ(Zoek(v, 121) != nullptr, g.b6) << g.onder;
        Vrij(v);
    }
}

TEST_F(VrbConsistentieTest, LowColumnTopSilencesTheOtherSide) {
    // The column ends 250 above the node, below both plate tops at 300.
    STR_VERBINDING* v = Kruis();
    v->inv.pa[3].L = 250;
    KRVRB_ControleConsistentie(v);
    const STR_VRB_STATUS* s = Zoek(v, 164, 2);
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->Waarde, 250);
    EXPECT_FLOAT_EQ(s->Min, 300);
    EXPECT_EQ(s->Prioriteit, 10);
    int16_t pos = 0;
    KRVRB_ZoekStatus(v, 1, 164, -1, 3, -1, -1, -1, -1, -1, -1, &pos);
    // Side 3 has no column-top message of its own (a merge would mark side 2's entry 5).
    EXPECT_EQ(pos, 0);
    EXPECT_EQ(s->Zijde, 2);
}

TEST_F(VrbConsistentieTest, StiffenerLengthInRangeStaysListed) {
    // HE 300 A: a square stiffener spans h - 2 tf = 262; its length must lie in
    // [262 - 2 max(14 / 4, 5), 262] = [252, 262].
    STR_VERBINDING* v = Verbinding(1);
    ASSERT_NEAR(KRVRB_BepMaxSchotLengte(290, 14, 0, 10), 262, 0.01);
    STR_SCHOT& sch = v->inv.sch[0];
    sch.Keuze = 1;
    sch.t = 10;
    sch.l = 255;
    KRVRB_ControleConsistentie(v);
    const STR_VRB_STATUS* s = Zoek(v, 137);  // the top stiffener lies in the tension zone
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Prioriteit, 0);
    EXPECT_EQ(s->Onderdeel, 13);
    EXPECT_EQ(Zoek(v, 140), nullptr);
}

TEST_F(VrbConsistentieTest, AnchorageFactorsOfTheBasePlate) {
    struct {
        float aanhechting, vergroting, a, b;
    } gevallen[] = {{2.5f, 1.8f, 2, 1.7f}, {0.5f, 0.9f, 2, 1.7f}, {1.5f, 1.2f, 1.5f, 1.2f}, {2, 1.7f, 2, 1.7f}};
    for (const auto& g : gevallen) {
        STR_VERBINDING* v = Verbinding(1);
        v->inv.pa[1].Methode = 3;
        v->inv.btp[0][0].FactorAnkerAanhechting = g.aanhechting;
        v->inv.btp[0][0].FactorAnkerVergroting = g.vergroting;
        KRVRB_ControleConsistentie(v);
        EXPECT_FLOAT_EQ(v->inv.btp[0][0].FactorAnkerAanhechting, g.a);
        EXPECT_FLOAT_EQ(v->inv.btp[0][0].FactorAnkerVergroting, g.b);
        Vrij(v);
    }
}

TEST_F(VrbConsistentieTest, TubeAndBracingJointsGetNoMessages) {
    for (int32_t type : {11, 21}) {
        STR_VERBINDING* v = Verbinding(1);
        v->inv.alg.VerbType = type;
        v->inv.pa[1].L = 0;
        KRVRB_ControleConsistentie(v);
        EXPECT_EQ(v->nstat, 0);
        Vrij(v);
    }
}

}  // namespace
