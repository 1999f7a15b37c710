// A bolted beam-to-column moment joint for the connection tests, with the sizes of the published
// sections so that the expected values can be worked by hand: a rolled HE 300 A column (h 290,
// b 300, tw 8.5, tf 14, r 27) and an IPE 400 beam (h 400, b 180, tw 8.6, tf 13.5, r 21) on the
// right, fastened by an end plate 220 wide and 20 thick in S235 with flange welds a 8 and web welds
// a 5, M20 8.8 bolts in 22 mm holes at a gauge of 120, tension at the top. The column ends 1000 mm
// above and 3000 mm below the node.
//
// The extended end plate is 520 high, from 220 below to 300 above the node; its three rows lie at
// 90, 350 and 470 from its bottom edge (the top row 50 above the beam). The flush end plate is 410
// high, from 220 below to 190 above the node (its top edge 3.25 below the centre of the top
// flange), with rows at 90 and 330.
#pragma once

#include <cmath>

#include "bpbtr.h"
#include "bpgeom.h"
#include "vrb_test.h"

namespace vrbtest {

class MomentTest : public VrbTest {
protected:
    static void Kolom(STR_PROFIEL_GEG& pg) {
        pg.type = 6;  // HEA
        pg.gewalst = 1;
        pg.h = 290;
        pg.b = 300;
        pg.tw = 8.5f;
        pg.tf = 14;
        pg.r = 27;
        pg.a = 11250;
        pg.w[0] = 1.26e6f;
        pg.w[1] = 4.21e5f;
        pg.wpl[0] = 1.383e6f;
        pg.wpl[1] = 6.41e5f;
    }
    static void Ligger(STR_PROFIEL_GEG& pg) {
        pg.type = 4;  // IPE
        pg.gewalst = 1;
        pg.h = 400;
        pg.b = 180;
        pg.tw = 8.6f;
        pg.tf = 13.5f;
        pg.r = 21;
        pg.a = 8446;
        pg.w[0] = 1.156e6f;
        pg.w[1] = 1.46e5f;
        pg.wpl[0] = 1.307e6f;
        pg.wpl[1] = 2.29e5f;
    }

    // The joint of type 2 with the end plate and rows of `kopplaat`: 1 extended, 2 flush.
    STR_VERBINDING* Verbinding(int kopplaat) {
        STR_VERBINDING* vrb = Record(2);
        if (!vrb) return nullptr;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        inv.pa[0].Keuze = 1;
        inv.pa[0].L = 3000;
        inv.pa[3].L = 1000;
        Zijde(vrb, 2, 1);
        STR_PROFIEL_ALG& pa = inv.pa[1];
        pa.eMomentRichting = -1;
        pa.nPlek = 1;
        pa.L = 6000;
        Kolom(inv.pg[0]);
        Ligger(inv.pg[1]);
        for (int i = 0; i < 2; ++i) {
            inv.pg4[i] = inv.pg[i];
            inv.mg[i].fyd_kwaliteit = 235;
            inv.mg[i].e_modulus = 210000;
            inv.mg[i].Gamma_M0 = 1.0f;
        }
        STR_KOP_PLAAT& plt = inv.plt[0];
        plt.Keuze = 1;
        plt.b = 220;
        plt.t = 20;
        plt.fyd_kwal = plt.fyd_reken = 235;
        plt.las_f.a = 8;
        plt.las_w.a = 5;
        STR_BOUTEN_PLAAT& btp = inv.btp[0][0];
        btp.NBtRij = 2;
        btp.Hoh = 120;
        btp.BoutKwal = 8.8f;
        btp.BoutSoort = 1;
        btp.GeroldOfGesneden = 1;
        if (kopplaat == 1) {
            plt.h = 520;
            plt.Exc = 40;
            btp.NRij = 3;
            btp.v[0] = 90;
            btp.v[1] = 350;
            btp.v[2] = 470;
        } else {
            plt.h = 410;
            plt.Exc = -15;
            btp.NRij = 2;
            btp.v[0] = 90;
            btp.v[1] = 330;
        }
        STR_BOUT_GEGEVENS& btg = inv.btg[0][0];
        btg.DBNom = 20;
        btg.DGNom = 22;
        btg.DKopIn = btg.DMoerIn = 30;
        btg.DKopOm = btg.DMoerOm = 34.6f;
        btg.TKop = 13;
        btg.TMoer = 16;
        btg.A_b = 314.16f;
        btg.A_b_s = 245;
        btg.F_y_b_d = 640;
        btg.F_t_b_d = 800;
        btg.GammaModel = 1.25f;
        return vrb;
    }

    // The reinforcement tables of side 2 and the geometry preparation.
    static void Geometrie(STR_VERBINDING* vrb) {
        int32_t n = 0;
        KRVRB_BepPlaatsVersterkingen(vrb, 2, 1, &n);
        KRVRB_BepPlaatsVersterkingen(vrb, 2, 2, &n);
        KRVRB_BepGeometrie(vrb);
    }

    static STR_BOUTRIJGEGEVENS& Rij(STR_VERBINDING* vrb, int rij, int plaat) {
        return vrb->pTusRes.get()->brg[rij - 1][plaat - 1][0][0];
    }

    // The flange weld taken into a distance, 0.8 sqrt 2 a.
    static double Las(double a) { return 0.8 * std::sqrt(2.0) * a; }
};

}  // namespace vrbtest
