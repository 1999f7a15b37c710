// The moment joint of the connection fixture as the calculation driver gets it: one run, the beam
// moment 100 kNm with the tension at the top, a shear of 90 kN, braced frame.
#pragma once

#include <cstring>

#include "vrb_moment.h"
#include "vrballoc.h"
#include "vrbmain.h"
#include "vrbstatus.h"

namespace vrbtest {

class EindTest : public MomentTest {
protected:
    void SetUp() override {
        MomentTest::SetUp();
        KRVRB_HerstelRekenFuncties();
    }

    // Method 1 bolted with the end plate `kopplaat` (1 extended, 2 flush), method 2 welded.
    STR_VERBINDING* Knoop(int32_t methode, int kopplaat = 1) {
        STR_VERBINDING* vrb = Verbinding(kopplaat);
        if (!vrb) return nullptr;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        inv.pa[1].Methode = methode;
        inv.alg.EStaal = 210000;
        inv.alg.fyd = 235;
        inv.alg.BoutRijKrachtVerdelingMoment = 2;
        inv.alg.DoorgaandProfiel = 1;
        inv.alg.KlassKonstr = 2;  // braced frame
        inv.alg.KolomKlassifikatie = 2;  // column held against sway
        inv.alg.RekenModel = 1;
        inv.pg[0].i[0] = 1.826e8f;
        inv.pg[1].i[0] = 2.313e8f;
        inv.pg[0].i[1] = 6.31e7f;  // Iz of the published tables
        inv.pg[1].i[1] = 1.318e7f;
        for (int i = 0; i < 2; ++i)
            for (int a = 0; a < 2; ++a) inv.pg[i].wn[a] = inv.pg[i].w[a];  // doubly symmetric
        std::strcpy(inv.pa[0].Profiel, "HE300A");
        std::strcpy(inv.pa[1].Profiel, "IPE400");
        for (int i = 0; i < 2; ++i) {
            inv.pg[i].geladen = 1;
            inv.pg4[i] = inv.pg[i];
        }
        vrb->kop.eKoppelMode = 1;
        inv.kra_cur.kra[1].fM[0] = 100e6f;
        inv.kra_cur.kra[1].fD[1] = 90000;
        inv.plt[0].las_f = {8, 3, 3};
        inv.plt[0].las_w = {5, 3, 3};
        inv.btp[0][0].db = 20;
        if (methode == 2) inv.plt[0].Keuze = 0;
        // The member and section records from the filled input, as the input completion does.
        KRVRB_Init_StaafEnDrsnGeg(vrb, VRB_SIZE_VERBINDING);
        return vrb;
    }

    static int16_t Blokkerend(const STR_VERBINDING* vrb) {
        int16_t pos = 0;
        KRVRB_GetMinError(vrb, VRB_PRIORITEIT_BLOKKEREND, &pos);
        return pos;
    }
};

}  // namespace vrbtest
