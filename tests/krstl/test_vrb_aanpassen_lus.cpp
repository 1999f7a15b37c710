// A designed flush end plate with welds made too small: calculate, adjust the first error,
// calculate again, until every check passes; the loop must end within a few rounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "VrbAanpassenWaarde.h"
#include "VrbOntwerp.h"
#include "vrb_file_test.h"
#include "vrbconfiguraties.h"
#include "vrbmain.h"
#include "vrbstatus.h"
#include "vrbutil.h"

namespace vrbtest {
namespace {

class AanpassenLusTest : public VrbFileTest {};

TEST_F(AanpassenLusTest, CalculateAdjustCalculateEnds) {
    KRVRB_HerstelRekenFuncties();
    ontwerp_ = {0.55f, 1.5f, 0.5f, 1.1f};
    const int g = KRVRB_GetVerbInitGroep(4) - 1;
    std::strcpy(std_.Std[g][0].Profiel, "HEA300");
    std::strcpy(std_.Std[g][1].Profiel, "IPE400");
    std::strcpy(std_.Std[g][3].Profiel, "HEA300");
    STR_VERBINDING* vrb = Nieuw(4, 1);
    ASSERT_NE(vrb, nullptr);
    vrb->inv.kra_cur.kra[1].fM[0] = 50e6f;
    vrb->inv.kra_cur.kra[1].fD[1] = 80000;
    STR_ONTWERPTYPE t{};
    for (int s = 0; s < 2; ++s) t.VerbindingsMethode[s] = 1;
    const std::string bout = BoutBestand();
    ASSERT_EQ(KRVRB_Ontwerp_Verbinding(nullptr, vrb, &ontwerp_, &t, &std_, bout.c_str(), 0), 0);
    ASSERT_EQ(KRVRB_AanvullenOntbrekendeGegevens(bout.c_str(), 0, &std_, &ontwerp_, vrb), 0);
    // Welds of 3 mm on a 15 mm plate at a 13.5 mm flange are too small for 50 kNm.
    vrb->inv.plt[0].las_f.a = 3;
    vrb->inv.plt[0].las_w.a = 3;

    int32_t programma = 0;
    int ronde = 0, fouten = 0;
    for (; ronde < 12; ++ronde) {
        KRVRB_BerekeningVerbinding(vrb, nullptr, 0, 0);
        int16_t n = 0;
        KRVRB_GetMinError(vrb, 6, &n);
        fouten = n;
        if (n == 0) break;
        int32_t gewijzigd = 0;
        CString melding;
        KRVRB_AanpassenWaarde(nullptr, vrb, n - 1, 0, ronde, &ontwerp_, &t, &std_, &programma, bout.c_str(),
                              &gewijzigd, &melding);
        if (!gewijzigd) break;  // the message stays as the reason
        EXPECT_FALSE(melding.IsEmpty()) << "round " << ronde;
    }
    EXPECT_GT(ronde, 0) << "the spoilt welds must fail the first calculation";
    EXPECT_LT(ronde, 12);
    EXPECT_EQ(fouten, 0) << "left: message " << (fouten ? vrb->stat[fouten - 1].Melding : 0);
    EXPECT_GT(vrb->inv.plt[0].las_f.a, 3.0f);
    EXPECT_GT(vrb->inv.plt[0].las_w.a, 3.0f);
}

}  // namespace
}  // namespace vrbtest
