// The debug tables of the bolt-row and moment results on a recording report page, and the level
// rule of the column stiffeners.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plat_krgrf.h"
#include "vrb_moment.h"
#include "vrbcheck.h"
#include "vrbdebugtabellen.h"
#include "vrbstatus.h"

namespace vrbtest {
namespace {

class DebugTabellenTest : public MomentTest {
protected:
    static std::vector<std::string> Regels(const CKrgPagina& p) {
        std::vector<std::string> r;
        for (const KrgPaginaActie& a : p.acties)
            if (a.soort == KrgPaginaActie::Regel) r.push_back(a.tekst);
        return r;
    }
    static int Tel(const std::vector<std::string>& r, const std::string& begin) {
        int n = 0;
        for (const std::string& s : r) n += s.rfind(begin, 0) == 0;
        return n;
    }
};

TEST_F(DebugTabellenTest, NoBeamPrintsOnlyTheTitle) {
    STR_VERBINDING* vrb = Record(2);
    ASSERT_NE(vrb, nullptr);
    CKrgPagina p;
    krg_StartRapport(&p, "");
    Pr_Test_BRG(&p, nullptr, vrb);
    EXPECT_EQ(Regels(p), std::vector<std::string>{" brg(2:3,1:2,1:MxRij)"});
}

// A side without rows prints its titles and headings and a sum line of zeros.
TEST_F(DebugTabellenTest, SideWithoutRowsPrintsZeroSums) {
    STR_VERBINDING* vrb = Verbinding(1);
    ASSERT_NE(vrb, nullptr);
    vrb->inv.btp[0][0].NRij = 0;
    CKrgPagina p;
    krg_StartRapport(&p, "");
    Pr_Test_BRG(&p, nullptr, vrb);
    const std::vector<std::string> r = Regels(p);
    EXPECT_EQ(Tel(r, " Profiel Rechts - Flens"), 1);
    EXPECT_EQ(Tel(r, " Profiel Rechts - Plaat"), 1);
    EXPECT_EQ(Tel(r, " Profiel Links"), 0);
    EXPECT_EQ(Tel(r, "SOM      0       0       0       0       0       0       0       0"), 2);
}

// Row 1 of the end plate: "%2d%6.1f%6.1f%6.1f..." with n limited to 1.25 m1 = 50.
TEST_F(DebugTabellenTest, RowLinesOfTheBoltRows) {
    STR_VERBINDING* vrb = Verbinding(2);
    ASSERT_NE(vrb, nullptr);
    STR_BOUTRIJGEGEVENS& R = Rij(vrb, 1, 2);
    R.m1 = 40;
    R.e = 50;
    R.n = 70;
    R.l_eff_cp = 251.3f;
    CKrgPagina p;
    krg_StartRapport(&p, "");
    Pr_Test_BRG(&p, nullptr, vrb);
    const std::vector<std::string> r = Regels(p);
    EXPECT_EQ(Tel(r, " 1  40.0  50.0  50.0   0.0   0.0  0.00  0.00  0.00    0.0    0.0"), 1);
    EXPECT_EQ(Tel(r, " 1     251       0       0       0       0       0       0       0"), 1);
    EXPECT_EQ(Tel(r, "SOM    251       0"), 1);
}

// The first moment table has as many lines as the side with more rows; the left beam is absent and
// shows its row index only.
TEST_F(DebugTabellenTest, MomentTables) {
    STR_VERBINDING* vrb = Verbinding(1);
    ASSERT_NE(vrb, nullptr);
    vrb->rsm[0].FTD[2] = 212008;
    vrb->rsm[0].h[2] = 443.25f;
    vrb->rsm[0].MaatgBezwCritRij[2] = 3;
    vrb->rsm[0].M_vud = 151.77e6f;
    vrb->inv.btp[0][1].NRij = 1;
    CKrgPagina p;
    krg_StartRapport(&p, "");
    Pr_Test_RSM(&p, nullptr, vrb);
    const std::vector<std::string> r = Regels(p);
    // Row 3: the left side has one row (20 blanks), the right one "%2d %9.2f%7.1f%4d ".
    EXPECT_EQ(Tel(r, std::string(6, ' ') + std::string(20, ' ') + " 2    212.01  443.2   3 "), 1);
    // Row 1: the absent left beam prints " 0 ".
    EXPECT_EQ(Tel(r, std::string(6, ' ') + " 0  0 "), 1);
    EXPECT_EQ(Tel(r, " RSM overig: Re"), 1);
    EXPECT_EQ(Tel(r, " RSM overig: Li"), 0);
    EXPECT_EQ(Tel(r, " Mvud                :  151.77"), 1);
    EXPECT_EQ(Tel(r, " RSM overig per rij: Re"), 1);
}

// The level of a column stiffener against the mean level of the beams: a horizontal beam 50 above
// the node gives the mean 50 (the absent left beam takes the right one's level); the top stiffener
// at 40 lies below it (374), the bottom one at 60 above it (375). A beam sloping 10 degrees on a
// column turned about its weak axis (x = tw / 2 = 4.25, end plate 20): (4.25 + 20 - 20 - 145) tan 10
// + 50 = 25.18.
TEST_F(DebugTabellenTest, LevelOfTheColumnStiffeners) {
    struct Geval {
        float hoek;
        int32_t zwak;
        float exc1, exc2;
        int32_t result1, result2;
        float niveau;
    };
    const Geval gevallen[] = {{0, 0, 40, 60, 374, 375, 50}, {0, 0, 60, 40, 0, 0, 50}, {10, 1, 30, 20, 0, 0, 25.182f},
                              {10, 1, 20, 30, 374, 375, 25.182f}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.exc1);
        STR_VERBINDING* vrb = Verbinding(1);
        ASSERT_NE(vrb, nullptr);
        vrb->inv.pa[1].Exc = 50;
        vrb->inv.pa[1].Hoek = g.hoek;
        vrb->inv.pa[0].eIsZ = g.zwak;
        for (int i = 0; i < 2; ++i) {
            STR_SCHOT& s = vrb->inv.sch[i];
            s.Keuze = 1;
            s.b = 100;
            s.t = 10;
            s.l = 250;
            s.fyd_kwal = s.fyd_reken = 235;
            s.las_f = s.las_w = {5, 3, 3};
        }
        vrb->inv.sch[0].Exc = g.exc1;
        vrb->inv.sch[1].Exc = g.exc2;
        int32_t r1 = -1, r2 = -1;
        KRVRB_CheckKolomschot(vrb, 1, &r1);
        KRVRB_CheckKolomschot(vrb, 2, &r2);
        EXPECT_EQ(r1, g.result1);
        EXPECT_EQ(r2, g.result2);
        if (g.result1) {
            ASSERT_GE(Vrb_AantalStatus(vrb), 2);
            EXPECT_EQ(vrb->stat[0].Melding, 374);
            EXPECT_NEAR(vrb->stat[0].Min, g.niveau, 0.05);  // kept to three figures
            EXPECT_EQ(vrb->stat[0].BovOnd, 1);
            EXPECT_EQ(vrb->stat[1].Melding, 375);
            EXPECT_NEAR(vrb->stat[1].Max, g.niveau, 0.05);
        }
    }
}

}  // namespace
}  // namespace vrbtest
