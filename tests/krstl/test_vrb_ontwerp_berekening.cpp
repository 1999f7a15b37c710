// Connections dimensioned by the design and then calculated unchanged: every unity check of the
// designed parts stays within 1 and no blocking status is left. The members are an HE 300 A column
// (continuing above the node) and an IPE 400 beam, or an HE 300 A column on a base plate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "VrbOntwerp.h"
#include "vrb_file_test.h"
#include "vrbconfiguraties.h"
#include "vrbmain.h"
#include "vrbniveaus.h"
#include "vrbutil.h"

namespace vrbtest {
namespace {

class OntwerpBerekeningTest : public VrbFileTest {
protected:
    void SetUp() override {
        VrbFileTest::SetUp();
        KRVRB_HerstelRekenFuncties();
        ontwerp_ = {0.55f, 1.5f, 0.5f, 1.1f};
    }

    STR_VERBINDING* Nieuwe(int32_t type, int32_t methode) {
        const int g = KRVRB_GetVerbInitGroep(type) - 1;
        std::strcpy(std_.Std[g][0].Profiel, type == 1 ? "IPE400" : "HEA300");
        std::strcpy(std_.Std[g][1].Profiel, type == 1 ? "HEA300" : "IPE400");
        std::strcpy(std_.Std[g][3].Profiel, "HEA300");
        return Nieuw(type, methode);
    }

    static STR_ONTWERPTYPE Type(int32_t methode, int32_t kopplaat) {
        STR_ONTWERPTYPE t{};
        for (int s = 0; s < 2; ++s) {
            t.VerbindingsMethode[s] = methode;
            t.Kopplaat[s] = kopplaat;
            for (int p = 0; p < 2; ++p) {
                t.KonsoleHoek[p][s] = 30;
                t.KonsoleHoogteVerh[p][s] = 1;
            }
        }
        return t;
    }

    void OntwerpEnReken(STR_VERBINDING* vrb, STR_ONTWERPTYPE t) {
        const std::string bout = BoutBestand();
        ASSERT_EQ(KRVRB_Ontwerp_Verbinding(nullptr, vrb, &ontwerp_, &t, &std_, bout.c_str(), 0), 0);
        ASSERT_EQ(KRVRB_AanvullenOntbrekendeGegevens(bout.c_str(), 0, &std_, &ontwerp_, vrb), 0);
        KRVRB_BerekeningVerbinding(vrb, nullptr, 0, 0);
    }

    // The largest unity check of every check record of the connection.
    static float GrootsteUc(const STR_VERBINDING* vrb) {
        float uc = 0;
        const STR_UNITY_CHECK_MOMENT& m = vrb->ucm;
        for (int i = 0; i < std::clamp<int>(m.Nuc, 0, 4); ++i) uc = std::max(uc, m.Uc[i]);
        for (int i = 0; i < std::clamp<int>(m.Nuc_Mc, 0, 2); ++i) uc = std::max(uc, m.Uc_c[i]);
        for (const auto& rij : vrb->ucd)
            for (const STR_UNITY_CHECK_DWARSKRACHT& d : rij) uc = std::max(uc, d.UC);
        for (int k = 0; k < 10; ++k)
            if (vrb->uca.Getoetst[k]) uc = std::max(uc, vrb->uca.Uc[k]);
        uc = std::max({uc, vrb->ucr.Uc_Phi[0], vrb->ucr.Uc_Phi[1]});
        for (const auto& staaf : vrb->uc)
            for (const STR_UNITY_CHECK& c : staaf) uc = std::max(uc, c.uc);
        return uc;
    }

    static void Voldoet(const STR_VERBINDING* vrb) {
        for (int i = 0; i < std::min<int>(vrb->nstat, VRB_MAX_STATUS); ++i) {
            const STR_VRB_STATUS& s = vrb->stat[i];
            EXPECT_LT(s.Prioriteit, 6) << "message " << s.Melding << " part " << s.Onderdeel << " side " << s.Zijde
                                       << " row " << s.Rij << " value " << s.Waarde << " in " << s.Min << ".."
                                       << s.Max;
        }
        EXPECT_LE(GrootsteUc(vrb), 1.004999f);
    }
};

// Flush end plate, M 50 kNm and V 80 kN: the plate from the thicker flange (column 14) up the list
// to 15; M22 bolts (1.5 x 14 = 21, halfway between 20 and 22: the larger); the flange weld
// 0.4 x 13.5 = 5.4 (5), its set-back 5 / sin 60 = 5.77 up to 10, below 0.85 x 13.5 = 11.5, so the
// plate is 400 - 2 x 10 = 380 high.
TEST_F(OntwerpBerekeningTest, FlushEndPlate) {
    STR_VERBINDING* vrb = Nieuwe(4, 1);
    ASSERT_NE(vrb, nullptr);
    vrb->inv.kra_cur.kra[1].fM[0] = 50e6f;
    vrb->inv.kra_cur.kra[1].fD[1] = 80000;
    OntwerpEnReken(vrb, Type(1, 0));
    const STR_KOP_PLAAT& plt = vrb->inv.plt[0];
    EXPECT_FLOAT_EQ(plt.t, 15);
    EXPECT_FLOAT_EQ(plt.h, 380);
    EXPECT_FLOAT_EQ(vrb->inv.btp[0][0].db, 22);
    EXPECT_GE(vrb->inv.btp[0][0].NRij, 2);
    Voldoet(vrb);
}

// Extended end plate, M 80 kNm: one more row above the beam.
TEST_F(OntwerpBerekeningTest, ExtendedEndPlate) {
    STR_VERBINDING* vrb = Nieuwe(4, 1);
    ASSERT_NE(vrb, nullptr);
    vrb->inv.kra_cur.kra[1].fM[0] = 80e6f;
    vrb->inv.kra_cur.kra[1].fD[1] = 80000;
    OntwerpEnReken(vrb, Type(1, 1));
    const STR_KOP_PLAAT& plt = vrb->inv.plt[0];
    EXPECT_GT(KRVRB_BepBovenkantPlaat(vrb, 2), 200.0f) << "the plate runs above the beam";
    EXPECT_GE(vrb->inv.btp[0][0].NRij, 3);
    EXPECT_FLOAT_EQ(plt.t, 15);
    Voldoet(vrb);
}

// Fin plate, V 50 kN: 0.6 x 400 = 240 high, 9 x 8.6 = 77.4 up to 80 wide, 0.65 x 8.6 = 5.6 up to 6
// thick; M12 bolts (1.5 x 8.6 = 12.9, nearer to 12 than to 14) in one line.
TEST_F(OntwerpBerekeningTest, FinPlate) {
    STR_VERBINDING* vrb = Nieuwe(4, 7);
    ASSERT_NE(vrb, nullptr);
    vrb->inv.kra_cur.kra[1].fD[1] = 50000;
    OntwerpEnReken(vrb, Type(7, 0));
    const STR_KOP_PLAAT& plt = vrb->inv.plt[0];
    EXPECT_FLOAT_EQ(plt.h, 240);
    EXPECT_FLOAT_EQ(plt.b, 80);
    EXPECT_FLOAT_EQ(plt.t, 6);
    EXPECT_FLOAT_EQ(vrb->inv.btp[1][0].db, 12);
    EXPECT_GE(vrb->inv.btp[1][0].NRij, 2);
    Voldoet(vrb);
}

// Web angles, V 50 kN: 0.6 x 400 = 240 long, the gap max(400 / 80, 5) = 5. The angle is chosen for
// M22 on the column (1.5 x 14 = 21) and M12 in the web (1.5 x 8.6 = 12.9, nearer to 12): a leg of
// (22 + 2) x 2.4 + 2.1 x 8.6 = 75.66 or more; the bolt pattern then takes 1.5 x the web, M12, on
// both locations.
TEST_F(OntwerpBerekeningTest, WebAngles) {
    STR_VERBINDING* vrb = Nieuwe(4, 5);
    ASSERT_NE(vrb, nullptr);
    vrb->inv.kra_cur.kra[1].fD[1] = 50000;
    OntwerpEnReken(vrb, Type(5, 0));
    const STR_HOEKSTAAL& hk = vrb->inv.hk_lf[0];
    EXPECT_EQ(hk.Keuze, 1);
    EXPECT_FLOAT_EQ(hk.L, 240);
    EXPECT_FLOAT_EQ(vrb->inv.pa[1].Speling, 5);
    EXPECT_FLOAT_EQ(vrb->inv.btp[0][0].db, 12);
    EXPECT_FLOAT_EQ(vrb->inv.btp[1][0].db, 12);
    EXPECT_GE(hk.pg.b, 75.66f);
    Voldoet(vrb);
}

// Base plate under an HE 300 A, N -300 kN and M 20 kNm, extended at both ends, with its grout and
// block.
TEST_F(OntwerpBerekeningTest, BasePlate) {
    STR_VERBINDING* vrb = Nieuwe(1, 3);
    ASSERT_NE(vrb, nullptr);
    vrb->inv.kra_cur.kra[1].fN = -300000;  // compression
    vrb->inv.kra_cur.kra[1].fM[0] = 20e6f;
    vrb->inv.kra_cur.kra[1].fD[1] = 10000;
    // No plastic hinge at the base: the anchors need anchoring for their stress, not their yield.
    vrb->inv.alg.PlastischScharnierAanwezig = 0;
    OntwerpEnReken(vrb, Type(3, 3));
    const STR_KOP_PLAAT& plt = vrb->inv.plt[0];
    EXPECT_GT(plt.h, 290.0f);
    EXPECT_GT(plt.b, 300.0f);
    EXPECT_GT(vrb->inv.prg.PoerLengte, plt.h);
    EXPECT_GE(vrb->inv.btp[0][0].NRij, 2);
    Voldoet(vrb);
}

}  // namespace
}  // namespace vrbtest
