// Grout and foundation sizes of a column base plate.
#include <gtest/gtest.h>

#include "vrb_test.h"
#include "vrbstatus.h"
#include "vrbvoetplaat_poer.h"

namespace vrbtest {
namespace {

class VoetplaatPoerTest : public VrbTest {
protected:
    // Plate 400 x 400, grout 30 thick at 45 degrees (spread 2 x 30 / tan 45 = 60), 420 x 420,
    // foundation 480 x 480 x 600 with anchors 500 long, C20/25 grout under C30/37 concrete.
    STR_VERBINDING* Voet() {
        STR_VERBINDING* vrb = Record(1);
        if (!vrb) return nullptr;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        inv.plt[0].h = inv.plt[0].b = 400;
        inv.prg.VoegDikte = 30;
        inv.prg.VoegHelling = 45;
        inv.prg.VoegLengte = inv.prg.VoegBreedte = 420;
        inv.prg.PoerLengte = inv.prg.PoerBreedte = 480;
        inv.prg.PoerDikte = 600;
        inv.btp[0][0].Lengte = 500;
        inv.prg.VoegSterkteKubus = 25;
        inv.prg.VoegSterkteCilinder = 20;
        inv.prg.BetonSterkteKubus = 37;
        inv.prg.BetonSterkteCilinder = 30;
        return vrb;
    }
    static const STR_VRB_STATUS* Zoek(const STR_VERBINDING* vrb, int32_t melding) {
        for (int i = 0; i < vrb->nstat; ++i)
            if (vrb->stat[i].Melding == melding) return &vrb->stat[i];
        return nullptr;
    }
};

// Sizes within limits: no blocking message, the grout thickness 30 against min(50, 0.2 x 400) = 50
// (grout weaker than the concrete) and the grout strength 20 against 0.2 x 30 = 6 stand with priority 0.
TEST_F(VoetplaatPoerTest, SizesWithinLimits) {
    STR_VERBINDING* vrb = Voet();
    ASSERT_NE(vrb, nullptr);
    EXPECT_EQ(KRVRB_Voetplaat_ControleerVoegEnPoer(vrb, 2), 0);
    const STR_VRB_STATUS* dikte = Zoek(vrb, 186);
    ASSERT_NE(dikte, nullptr);
    EXPECT_EQ(dikte->Prioriteit, 0);
    EXPECT_FLOAT_EQ(dikte->Max, 50.0f);
    const STR_VRB_STATUS* sterkte = Zoek(vrb, 187);
    ASSERT_NE(sterkte, nullptr);
    EXPECT_EQ(sterkte->Prioriteit, 0);
    EXPECT_FLOAT_EQ(sterkte->Min, 6.0f);
    EXPECT_EQ(Zoek(vrb, 175), nullptr);
    EXPECT_EQ(Zoek(vrb, 189), nullptr);
}

// The foundation 470 long is short of 420 + 60: message 189 blocks, the routine returns its
// position and raises no grout-thickness message; a thinner foundation than the anchor warns.
// A grout as strong as the concrete leaves only 0.2 x 400 = 80 as limit; 90 thick is too thick.
TEST_F(VoetplaatPoerTest, ShortFoundationBlocksAndThickGroutWarns) {
    STR_VERBINDING* vrb = Voet();
    ASSERT_NE(vrb, nullptr);
    vrb->inv.prg.PoerLengte = 470;
    vrb->inv.prg.PoerDikte = 400;
    EXPECT_EQ(KRVRB_Voetplaat_ControleerVoegEnPoer(vrb, 2), 1);  // 189 is the first message
    ASSERT_NE(Zoek(vrb, 175), nullptr);
    EXPECT_EQ(Zoek(vrb, 175)->Prioriteit, 4);
    ASSERT_NE(Zoek(vrb, 189), nullptr);
    EXPECT_EQ(Zoek(vrb, 189)->Prioriteit, 10);
    EXPECT_EQ(Zoek(vrb, 186), nullptr);

    STR_VERBINDING* v2 = Voet();
    ASSERT_NE(v2, nullptr);
    v2->inv.prg.VoegHelling = 0;  // no spread: the foundation needs only the grout size
    v2->inv.prg.PoerLengte = v2->inv.prg.PoerBreedte = 420;
    v2->inv.prg.VoegSterkteKubus = 37;
    v2->inv.prg.VoegDikte = 90;
    EXPECT_EQ(KRVRB_Voetplaat_ControleerVoegEnPoer(v2, 2), 0);
    ASSERT_NE(Zoek(v2, 186), nullptr);
    EXPECT_EQ(Zoek(v2, 186)->Prioriteit, 5);
    EXPECT_FLOAT_EQ(Zoek(v2, 186)->Max, 80.0f);
}

// A rectangular tube column gets r = -1e8.
TEST_F(VoetplaatPoerTest, TubeColumnRadius) {
    STR_VERBINDING* vrb = Voet();
    ASSERT_NE(vrb, nullptr);
    vrb->inv.pg[1].type = 12;
    KRVRB_Voetplaat_ControleerVoegEnPoer(vrb, 2);
    EXPECT_EQ(vrb->inv.pg[1].r, -1.0e8f);
}

}  // namespace
}  // namespace vrbtest
