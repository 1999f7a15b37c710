// Connections read from their file, completed as the host completes them and calculated: the
// values each branch gives against a hand computation to EN 1993-1-8 (bracing members by kind,
// sign and bolt count; a fin plate with its own grade and two bolt lines; a circular KT joint).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "plat_krgrf.h"
#include "vrb_file_test.h"
#include "vrbfile_profielgegevens.h"
#include "vrbmain.h"
#include "vrbpr.h"
#include "vrbutil.h"
#include "vrbverbandberekening.h"

namespace vrbtest {
namespace {

class BestandBerekeningTest : public VrbFileTest {
protected:
    void SetUp() override {
        VrbFileTest::SetUp();
        KRVRB_HerstelRekenFuncties();
    }
    // Read, profiles, completion and calculation in the host's order.
    STR_VERBINDING* Reken(const std::string& tekst) { return Bereken(Schrijf("v.vrb", tekst)); }
    // The lines of the bracing's intermediate results that hold `woord`.
    static std::string TussenRegel(const STR_VERBINDING* vrb, const char* woord) {
        CKrgPagina p;
        krg_StartRapport(&p, "V");
        Vrb_PrintVerbandTussenresultaten(&p, vrb);
        std::string r;
        for (const KrgPaginaActie& a : p.acties)
            if (a.soort == KrgPaginaActie::Regel && a.tekst.find(woord) != std::string::npos) r += a.tekst;
        return r;
    }
    static bool Fout(const STR_VERBINDING* vrb) {
        for (int i = 0; i < std::min<int>(vrb->nstat, VRB_MAX_STATUS); ++i)
            if (vrb->stat[i].Prioriteit >= 10) return true;
        return false;
    }
};

// A bracing member on a gusset, S235 (fy 235, fu 360, gamma_M0 1.0, gamma_M2 1.25), M16 or M20 8.8.
std::string Verband(const char* knoopplaat, const char* staaf, int nRij, float db, float e2, const char* v, float N) {
    char t[1024];
    std::snprintf(t, sizeof t,
                  "[INFO]\nType=VERBINDING\nVersie=6.55\n\n[ALGEMEEN]\nNaam=V\nVerbType=21\nNorm=2\n"
                  "PlastischScharnierAanwezig=0\n\n[PROFIELALGEMEEN-1]\nKeuze=1\nProfiel=%s\nMethode=0\n\n"
                  "[PROFIELALGEMEEN-2]\nKeuze=1\nProfiel=%s\nHoek=45\nl=3000\nMethode=1\n\n[BOUTPLAAT-2]\nNRij=%d\n"
                  "NBtRij=1\ndb=%g\nHoh=50\nHohBuiten=%g\nv=%s\nBoutKwal=8.8\nBoutSoort=1\n\n[BOUTGEGEVENS-2]\n"
                  "GeroldOfGesneden=1\nPlaatsAfschuifvlak=1\nKeuzeKrachtsRichting=0\n\n[KRACHTEN-1]\nN=0\n\n"
                  "[KRACHTEN-2]\nN=%g\n",
                  knoopplaat, staaf, nRij, db, e2, v, N);
    return t;
}

// Each member kind in tension and compression, the angle with one, two and three bolts. The gusset
// keeps the thickness its profile gives (12 and 10 mm). Slots: 0 member, 1 gusset bearing, 2 member
// bearing, 3 bolt shear (-1: not asserted). The angle's area from its geometry is 939.7 mm2 against
// the tables' 940: the figures agree within 5e-4.
TEST_F(BestandBerekeningTest, BracingMemberByKindSignAndBoltCount) {
    struct Geval {
        const char* naam;
        const char *knoopplaat, *staaf;
        int n;
        float db, e2;
        const char* v;
        float N;
        double R[4];
        int krit0, frm0;
        double beta, uc;
    };
    const Geval gevallen[] = {
        // L70x70x7, A 940, d0 18, p1 50: beta_3 = 0.5 + 0.2 (50/18 - 2.5)/2.5 = 0.52222 (Table 3.8);
        // (3.13) 0.52222 (940 - 18 7) 360 / 1.25 = 122425. Bolts 3 0.6 800 157 / 1.25 = 180864
        // (60288 a bolt), below the bearing of each bolt, so by 3.7(1) each bearing line is 3 times
        // the smallest bearing, not the sum: gusset t 12, end bolt 50/54 = 0.92593, inner 50/54 -
        // 1/4 = 0.67593: 3 138240 0.67593 = 280320 (not 314880); in the angle t 7 3 80640 0.67593
        // = 163520 (not 183680). UC 110/122.425.
        {"angle, 3 bolts, tension", "STRIP250*12", "H70/70/7", 3, 16, 35, "50;100;150;200", 110000,
         {122425, 280320, 163520, 180864}, 86, 44492, 0.52222, 0.89852},
        // In compression A fy = 940 235 = 220900 (6.10); no end bolt: 3 0.67593 138240 = 280320 in the
        // gusset, 3 0.67593 80640 = 163520 in the angle, which governs: UC 110/163.52 = 0.67270.
        {"angle, 3 bolts, compression", "STRIP250*12", "H70/70/7", 3, 16, 35, "50;100;150;200", -110000,
         {220900, 280320, 163520, 180864}, 86, 44411, -1, 0.67270},
        // beta_2 = 0.4 + 0.3 (50/18 - 2.5)/2.5 = 0.43333; (3.12) 0.43333 814 288 = 101587.2. Block
        // tearing of the leg, 3.10.2(3) (3.10), governs: A_nt = (35 - 9) 7 = 182, A_nv = (100 - 27) 7
        // = 511, 0.5 360 182 / 1.25 + 235 511 / sqrt 3 = 95538.6: UC 1.15137.
        {"angle, 2 bolts, tension", "STRIP250*12", "H70/70/7", 2, 16, 35, "50;100;150", 110000,
         {95538.6, -1, -1, -1}, 80, 44489, 0.43333, 1.15137},
        // (3.11) 2 (35 - 0.5 18) 7 360 / 1.25 = 104832; the one bolt of the single lap joint bears at
        // most 1.5 360 16 7 / 1.25 = 48384 (3.6.1(10)) below its shear 60288: UC 110/48.384 = 2.27348.
        // The block tearing of the leg with one bolt (slot 0) still waits for its hand value.
        {"angle, 1 bolt, tension", "STRIP250*12", "H70/70/7", 1, 16, 35, "50;100", 110000,
         {-1, -1, 48384, 60288}, -1, -1, -1, 2.27348},
        // STRIP100*10, 2 M20 (d0 22, p1 70, end distances 35). Compression: A fy = 235000; both bolts
        // 70/66 - 1/4 = 0.81061: 2 2.5 0.81061 360 20 10 / 1.25 = 233454.5 (gusset t 10 as well);
        // bolts 2 94080 = 188160 govern: UC 150/188.16 = 0.79719.
        {"strip, compression", "STRIP300*10", "STRIP100*10", 2, 20, 50, "35;105;140", -150000,
         {235000, 233454.5, 233454.5, 188160}, 85, 44411, -1, 0.79719},
        // Tension: net 0.9 (100 - 22) 10 360 / 1.25 = 202176 (6.7) below the gross 235000; bearing of
        // the end bolt 35/66 = 0.53030: 144000 0.53030 = 76363.6, of the inner one 116727.3, above its
        // shear 94080: by 3.7(1) the group is 2 76363.6 = 152727.3 (not the sum 193090.9), which
        // governs: UC 150/152.727 = 0.98214.
        {"strip, tension", "STRIP300*10", "STRIP100*10", 2, 20, 50, "35;105;140", 150000,
         {202176, 152727.3, 152727.3, 188160}, 84, 44405, -1, 0.98214},
        // A wide strip in tension: gross 250 10 235 = 587500 (criterion 85, 44410) below the net
        // 0.9 228 10 288 = 590976.
        {"wide strip, tension", "STRIP300*10", "STRIP250*10", 2, 20, 125, "35;105;140", 150000,
         {587500, -1, -1, -1}, 85, 44410, -1, -1},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        STR_VERBINDING* vrb = Reken(Verband(g.knoopplaat, g.staaf, g.n, g.db, g.e2, g.v, g.N));
        ASSERT_FALSE(Fout(vrb));
        const STR_RES_NORMAALKRACHT& r = vrb->rsn[1];
        ASSERT_EQ(r.Aantal, 4);
        for (int k = 0; k < 4; ++k) {
            if (g.R[k] >= 0) {
                EXPECT_NEAR(r.Ntud[k], g.R[k], 2.0 + 5e-4 * g.R[k]) << "slot " << k;
            }
        }
        if (g.krit0 >= 0) {
            EXPECT_EQ(r.Ntud_Kriterium[0], g.krit0);
            EXPECT_EQ(r.Formule[0], g.frm0);
        }
        // The angle's net section by formulas 3.11 to 3.13, beside its block tearing.
        if (std::string(g.staaf) == "H70/70/7" && g.N > 0) {
            const double netto = g.n == 1 ? 104832 : g.n == 2 ? 101587.2 : 122425;
            EXPECT_NEAR(Vrb_Verband_HoekstaalNetto(vrb, g.n, nullptr, nullptr, nullptr), netto, 2.0 + 5e-4 * netto);
        }
        if (g.beta >= 0) {
            EXPECT_NEAR(vrb->ba.fBeta, g.beta, 1e-5);
        }
        if (g.uc >= 0) {
            EXPECT_NEAR(vrb->ucn[1].UC, g.uc, 5e-4 * g.uc);
        }
        EXPECT_FLOAT_EQ(vrb->inv.kra_cur.kra[1].fN, g.N);
        // The report names an end bolt in tension only.
        EXPECT_EQ(TussenRegel(vrb, "eindbout").empty(), g.N < 0) << TussenRegel(vrb, "eindbout");
        Vrij(vrb);
    }
}

// A channel is no bracing member: the input control refuses it before anything is calculated.
TEST_F(BestandBerekeningTest, BracingRefusesAnotherMemberKind) {
    STR_VERBINDING* vrb = Reken(Verband("STRIP250*12", "UNP100", 2, 16, 35, "50;100;150", 110000));
    EXPECT_TRUE(Fout(vrb));
    EXPECT_EQ(vrb->rsn[1].Aantal, 0);
}

// A fin plate 290 x 120 x 10 of S355 in a connection whose general grade is 235 (the IPE360 and
// the HEA260 S355): the plate keeps its own grade and its welds the S355 rule of Table III,
// 0.55 t = 5.5 (S235 would give 0.46 t = 4.6).
TEST_F(BestandBerekeningTest, FinPlateKeepsItsOwnGrade) {
    const std::string t =
        "[INFO]\nType=VERBINDING\nVersie=6.5\n\n[ALGEMEEN]\nNaam=C2\nVerbType=4\nNorm=2\nDoorgaandProfiel=1\n"
        "Hoek=270\nKlassKonstr=2\nRekenModel=1\nKolomKlassifikatie=2\n\n[PROFIELALGEMEEN-1]\nKeuze=1\n"
        "Profiel=HEA260\nl=3000\nMethode=0\nfyd=355\n\n[PROFIELALGEMEEN-2]\nKeuze=1\nProfiel=IPE360\nl=6000\n"
        "Methode=7\nfyd=355\n\n[PROFIELALGEMEEN-3]\nKeuze=0\n\n[PROFIELALGEMEEN-4]\nKeuze=1\nProfiel=HEA260\n"
        "l=1000\nMethode=0\nfyd=355\n\n[KOPPLAAT-2]\nKeuze=1\nh=290\nb=120\nt=10\nAw=7\nfyd=355\n\n"
        "[BOUTPLAAT-2]\nNRij=4\nNBtRij=1\ndb=20\nHoh=70\nv=40;110;180;250\nBoutKwal=8.8\nBoutSoort=1\n"
        "AfstandTotHoek=50\n\n[KRACHTEN-2]\nN=0\nDz=250000\nMy=0\n";
    STR_VERBINDING* vrb = Reken(t);
    ASSERT_FALSE(Fout(vrb));
    EXPECT_FLOAT_EQ(vrb->inv.alg.fyd, 235);
    EXPECT_FLOAT_EQ(vrb->inv.plt[0].fyd_kwal, 355);
    EXPECT_FLOAT_EQ(vrb->inv.plt[0].fyd_reken, 355);  // t 10 <= 16 (EN 10025-2)
    const int m292 = Melding(vrb, 292);
    ASSERT_GE(m292, 0);
    EXPECT_NEAR(vrb->stat[m292].Min, 5.5f, 1e-5);
}

// The fin plate 240 x 160 x 12 S235 with two bolt lines 50 and 110 from the column face, three rows
// at 40, 120, 200 (6 M20 8.8, d0 22), IPE400 on a running HEA300, V 300 kN.
TEST_F(BestandBerekeningTest, FinPlateWithTwoBoltLinesFromItsFile) {
    const std::string t =
        "[INFO]\nType=VERBINDING\nVersie=6.5\n\n[ALGEMEEN]\nNaam=C2\nVerbType=4\nNorm=2\nDoorgaandProfiel=1\n"
        "Hoek=270\nKlassKonstr=2\nRekenModel=1\nKolomKlassifikatie=2\n\n[PROFIELALGEMEEN-1]\nKeuze=1\n"
        "Profiel=HEA300\nl=3000\nMethode=0\n\n[PROFIELALGEMEEN-2]\nKeuze=1\nProfiel=IPE400\nl=6000\nMethode=7\n\n"
        "[PROFIELALGEMEEN-3]\nKeuze=0\n\n[PROFIELALGEMEEN-4]\nKeuze=1\nProfiel=HEA300\nl=1000\nMethode=0\n\n"
        "[KOPPLAAT-2]\nKeuze=1\nh=240\nb=160\nt=12\nAw=7\nfyd=235\n\n[BOUTPLAAT-2]\nNRij=3\nNBtRij=2\ndb=20\n"
        "Hoh=60\nv=40;120;200\nBoutKwal=8.8\nBoutSoort=1\nAfstandTotHoek=50\n\n[KRACHTEN-2]\nN=0\nDz=-300000\n"
        "My=0\n";
    STR_VERBINDING* vrb = Reken(t);
    ASSERT_FALSE(Fout(vrb));
    EXPECT_EQ(vrb->inv.btp[1][0].NBtRij, 2);
    // The file's second line is kept: Table 4.2 compares one bolt with V at the centroid and V z,
    // z = 50 + 30 = 80 (M = 24e6, I = 2 2 80^2 + 3 2 30^2 = 31000): the end rows' first line
    // sqrt((24e6 80 / 31000)^2 + (50000 + 24e6 30 / 31000)^2) = sqrt(61935.5^2 + 73225.8^2) = 95906.3
    // against 0.6 800 245 / 1.25 = 94080 (UC 1.01941), and Table 4.8 takes the whole hole of line 2:
    // Ant = (160 - 50 - 1.5 22) 12 = 924, Anv = (160 + 40 - 2.5 22) 12 = 1740,
    // 0.5 360 924 / 1.25 + 235 1740 / sqrt 3 = 133056 + 236082.2 = 369138.2 (UC 0.81270).
    EXPECT_NEAR(vrb->ucd[0][0].Fsd_som, 95906.3, 0.5);
    EXPECT_NEAR(vrb->ucd[0][0].UC, 1.01941, 1e-4);
    EXPECT_NEAR(vrb->ucd[6][0].Fud_som, 369138.2, 4);
    EXPECT_NEAR(vrb->ucd[6][0].UC, 0.81270, 1e-4);
}

// The circular KT gap joint: chord 219.1 x 10 S355, braces 114.3 x 6.3 at 135 (+200 kN) and 45
// degrees (-200 kN), 88.9 x 5 at 90 degrees (-60 kN), e 40. Gaps 24.278 (1-3 and 2-3), beta =
// (114.3 + 114.3 + 88.9) / (3 219.1) = 0.48304, gamma 10.955, n_p = 0 (the braces' components
// cancel the chord force): kp 1, kg = 10.955^0.2 (1 + 0.024 10.955^1.2 / (1 + e^(0.5 24.278/10 -
// 1.33))) = 1.97641.
TEST_F(BestandBerekeningTest, CircularKTJoint) {
    const std::string t =
        "[INFO]\nType=VERBINDING\nVersie=6.5\n\n[ALGEMEEN]\nNaam=KT7\nVerbType=14\nNorm=2\nfyd=355\n\n"
        "[PROFIELALGEMEEN-1]\nKeuze=1\nProfiel=B219.1/10\nl=3000\nfyd=355\n\n[PROFIELALGEMEEN-2]\nKeuze=1\n"
        "Profiel=B114.3/6.3\nHoek=135\nExc=40\nl=2000\nfyd=355\n\n[PROFIELALGEMEEN-3]\nKeuze=1\n"
        "Profiel=B114.3/6.3\nHoek=45\nExc=40\nl=2000\nfyd=355\n\n[PROFIELALGEMEEN-4]\nKeuze=1\nProfiel=B88.9/5\n"
        "Hoek=90\nExc=40\nl=2000\nfyd=355\n\n[PROFIELALGEMEEN-5]\nKeuze=1\nfyd=355\n\n[KRACHTEN-1]\nN=0\n\n"
        "[KRACHTEN-2]\nN=200000\n\n[KRACHTEN-3]\nN=-200000\n\n[KRACHTEN-4]\nN=-60000\n\n[KRACHTEN-5]\nN=-282843\n";
    STR_VERBINDING* vrb = Reken(t);
    ASSERT_FALSE(Fout(vrb));
    // Pattern + - -: a K sub-node of braces 3 and 1, and X sub-nodes of braces 2 and 3.
    ASSERT_EQ(vrb->ba.iAantalSubKnopen, 3);
    EXPECT_EQ(vrb->bw[1].eVerbType, 15);
    EXPECT_EQ(vrb->bw[2].eVerbType, 12);
    EXPECT_EQ(vrb->bw[2].iStaaf[1], 2);
    EXPECT_NEAR(vrb->bw[1].fGap, 24.278f, 2e-3);
    // Brace 2's force joins brace 3's in the K rule of Table 7.6 below, which holds its chord face; no
    // X check on top (5.2 / (1 - 0.81 0.48304) 355 10^2 / sin 45 = 428859.1 would give 0.46635). It
    // keeps the punching shear of Table 7.2: 355 / sqrt 3 x 10 x pi x 114.3 (1 + sin 45) /
    // (2 sin^2 45) = 1256390, UC 200 / 1256.39 = 0.15919. Table 7.6 (KT): N1,Rd = (1.8 + 10.2
    // 0.48304) 1.97641 355 10^2 / sin 45 = 667484.4; the compressed braces (200 sin 45 + 60) /
    // (667.484 sin 45) = 0.42676 on brace 2 (criterion 73), which governs the joint; brace 1, the
    // other sense, 200 / 667.484 = 0.29963 by that rule.
    const STR_RES_NORMAALKRACHT& r2 = vrb->rsn[2];
    ASSERT_EQ(r2.Aantal, 2);
    EXPECT_NEAR(r2.Ntud[0], 1256390, 10);
    EXPECT_EQ(r2.Ntud_Kriterium[1], 73);
    EXPECT_NEAR(r2.Ntud[1], 667484.4, 8);
    EXPECT_NEAR(vrb->ucn[2].UC, 0.42676, 1e-4);
    const STR_RES_NORMAALKRACHT& r1 = vrb->rsn[1];
    // Brace 1 (tension) governs in its K sub-node with brace 3, the compressed brace, by Table 7.2:
    // N_1,Rd = (sin 90 / sin 135) N_3,Rd = 416666.7 / 0.70711 = 589263.6; 200 / 589.264 = 0.33941
    // (criterion 62), above the 0.29963 of Table 7.6.
    EXPECT_EQ(r1.Ntud_Kriterium[r1.Maatgevende - 1], 62);
    EXPECT_NEAR(r1.Ntud[r1.Maatgevende - 1], 589263.6, 10);
    EXPECT_NEAR(vrb->ucn[1].UC, 0.33941, 1e-4);
    // The chord's section, A = pi/4 (219.1^2 - 199.1^2) = 6569.07: A fy = 2332020 at end A (N 0,
    // tension, 6.6) and end B (class 1 in compression, 6.10), named as the section (74);
    // UC at B 282.843 / 2332.02 = 0.12129.
    for (int i : {0, 4}) {
        EXPECT_NEAR(vrb->rsn[i].Ntud[0], 2332020, 30) << i;
        EXPECT_EQ(vrb->rsn[i].Ntud_Kriterium[0], 74) << i;
    }
    EXPECT_NEAR(vrb->ucn[4].UC, 0.12129, 1e-4);
}

}  // namespace
}  // namespace vrbtest
