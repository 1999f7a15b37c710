#include <cmath>
#include <string>

#include "vrb_file_test.h"
#include "vrbfile_boutplaatgegevens.h"
#include "vrbstatus.h"

namespace {

class VrbBoutTest : public vrbtest::VrbFileTest {
protected:
    // A bolted end plate on side 2 with bolts of diameter db and kind `soort`.
    STR_VERBINDING* Bouten(float db, int32_t soort = VRB_BOUT_NORMAAL) {
        STR_VERBINDING* vrb = Record(2);
        Zijde(vrb, 2, 1);
        STR_BOUTEN_PLAAT& b = vrb->inv.btp[0][0];
        b.db = db;
        b.NRij = 2;
        b.BoutSoort = soort;
        b.BoutKwal = 8.8f;
        return vrb;
    }
    void Laad(STR_VERBINDING* vrb, const std::string& bestand, int zijde = 2, int plek = 0) {
        KRVRB_Load_BoutGegevens(bestand.c_str(), &std_, &ontwerp_, vrb, zijde, plek);
    }
    static std::string Bouten() { return krtest::FixturePath("vrb/bouten.dat"); }
};

struct SleutelGeval {
    float db;
    float A_b;  // the first value of the entry that is read (0: none)
};

class VrbBoutSleutelTest : public VrbBoutTest, public ::testing::WithParamInterface<SleutelGeval> {};

// The entry is "M%.0f" of db + 0.01: 15.996 + 0.01 = 16.006 -> M16, 16.4 -> M16, 16.5 + 0.01 =
// 16.51 -> M17; 17.49 -> M18, whose first value 0.005 makes the whole entry count as missing.
TEST_P(VrbBoutSleutelTest, TheDiameterNamesItsEntry) {
    STR_VERBINDING* vrb = Bouten(GetParam().db);
    Laad(vrb, Bouten());
    EXPECT_FLOAT_EQ(vrb->inv.btg[0][0].A_b, GetParam().A_b) << GetParam().db;
    EXPECT_FLOAT_EQ(vrb->inv.btg[0][0].DBNom, GetParam().db);
}

INSTANTIATE_TEST_SUITE_P(Diameters, VrbBoutSleutelTest,
                         ::testing::Values(SleutelGeval{15.996f, 201.1f}, SleutelGeval{16.4f, 201.1f},
                                           SleutelGeval{16.5f, 227.0f}, SleutelGeval{17.49f, 0.0f}));

TEST_F(VrbBoutTest, NoBoltsLeaveTheDataUntouched) {
    STR_VERBINDING* vrb = Bouten(0.5f);
    vrb->inv.btg[0][0].DGNom = 99.0f;
    vrb->inv.btg[0][0].A_b = 7.0f;
    Laad(vrb, Bouten());
    EXPECT_FLOAT_EQ(vrb->inv.btg[0][0].DGNom, 99.0f);
    EXPECT_FLOAT_EQ(vrb->inv.btg[0][0].A_b, 7.0f);
    EXPECT_FLOAT_EQ(vrb->inv.btg[0][0].DBNom, 0.0f);
}

TEST_F(VrbBoutTest, AnEntryIgnoredAsAWholeLeavesTheHoleAtTheClearance) {
    STR_VERBINDING* vrb = Bouten(18.0f);
    Laad(vrb, Bouten());
    const STR_BOUT_GEGEVENS& g = vrb->inv.btg[0][0];
    EXPECT_FLOAT_EQ(g.A_b_s, 0.0f);  // 192 in the entry, but its first value is 0.005
    EXPECT_FLOAT_EQ(g.DGNom, 20.0f);  // 18 + 2
}

struct BlindGeval {
    float db;
    float gat;  // the hole diameter expected
};

class VrbBlindTest : public VrbBoutTest, public ::testing::WithParamInterface<BlindGeval> {};

// The file gives blind bolts M16 a hole of 12 (smaller than db: db + 8 = 24) and M20 a hole of 20
// (equal to db: kept).
TEST_P(VrbBlindTest, ABlindBoltHoleSmallerThanTheBoltGetsEightMore) {
    STR_VERBINDING* vrb = Bouten(GetParam().db, VRB_BOUT_BLIND);
    Laad(vrb, Bouten());
    const STR_BOUT_GEGEVENS& g = vrb->inv.btg[0][0];
    EXPECT_FLOAT_EQ(g.DGNom, GetParam().gat);
    EXPECT_GT(g.Pv, 0.0f);
    EXPECT_FLOAT_EQ(g.Plaatdikte[0], 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Gaten, VrbBlindTest, ::testing::Values(BlindGeval{16.0f, 24.0f}, BlindGeval{20.0f, 20.0f}));

TEST_F(VrbBoutTest, TheThreadKindFollowsTheFileOnlyWhenTheDiameterChanges) {
    STR_VERBINDING* vrb = Bouten(17.0f);  // the file's M17 has cut thread (2)
    STR_BOUTEN_PLAAT& b = vrb->inv.btp[0][0];
    b.GeroldOfGesneden = 1;
    vrb->inv.btg[0][0].DBNom = 17.0f;  // the same diameter: the user's rolled thread stays
    Laad(vrb, Bouten());
    EXPECT_EQ(b.GeroldOfGesneden, 1);
    b.GeroldOfGesneden = 0;  // unset: taken from the file
    Laad(vrb, Bouten());
    EXPECT_EQ(b.GeroldOfGesneden, 2);
    b.GeroldOfGesneden = 1;
    vrb->inv.btg[0][0].DBNom = 16.0f;  // a new diameter: reset from the file
    Laad(vrb, Bouten());
    EXPECT_EQ(b.GeroldOfGesneden, 2);
}

TEST_F(VrbBoutTest, TheOlderCodesAreActiveAgainAfterTheGradeCheck) {
    KRLIB_SetNormStaal(1);
    STR_VERBINDING* vrb = Bouten(16.0f);
    Laad(vrb, Bouten());
    EXPECT_EQ(KRLIB_GetNormStaal(), 1);
    EXPECT_FLOAT_EQ(vrb->inv.btg[0][0].F_t_b_d, 800.0f);  // fub of grade 8.8 (EN 1993-1-8 Table 3.1)
}

TEST_F(VrbBoutTest, AnUnknownGradeAddsMessage299) {
    STR_VERBINDING* vrb = Bouten(16.0f);
    vrb->inv.btp[0][0].BoutKwal = 7.7f;
    Laad(vrb, Bouten());
    ASSERT_EQ(vrb->nstat, 1);
    const STR_VRB_STATUS& s = vrb->stat[0];
    EXPECT_EQ(s.Melding, 299);
    EXPECT_EQ(s.Onderdeel, 20);
    EXPECT_EQ(s.Zijde, 2);
    EXPECT_EQ(s.SubOnderdeel, 6);
    EXPECT_EQ(s.Prioriteit, 5);
    EXPECT_EQ(s.Formule, 44307);
    EXPECT_FLOAT_EQ(s.Waarde, 7.7f);
}

TEST_F(VrbBoutTest, AMissingFileIsToldAndGivesZeroData) {
    STR_VERBINDING* vrb = Bouten(16.0f);
    Laad(vrb, Pad("geen.dat"));
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().back().caption, "Error");
    EXPECT_EQ(Boxes().back().text, "Unable to open file:" + Pad("geen.dat"));
    EXPECT_FLOAT_EQ(vrb->inv.btg[0][0].A_b, 0.0f);
    EXPECT_FLOAT_EQ(vrb->inv.btg[0][0].DGNom, 18.0f);  // 16 + 2
}

struct IsoGeval {
    float d;
    float As, k, s, m, d0;
    float eKop, eMoer;  // least width across corners: ISO 4014 product grade A to M24, B above; ISO 4032
};

class VrbIsoTest : public VrbBoutTest, public ::testing::WithParamInterface<IsoGeval> {};

// The shipped file: stress areas of ISO 898-1, head heights of ISO 4014, widths across flats of
// ISO 4014 / 4032, nut heights of ISO 4032 and normal holes of EN 1090-2 Table 11 (d + 1 up to
// M14, d + 2 from M16 to M24, d + 3 from M27).
TEST_P(VrbIsoTest, TheShippedFileHoldsTheIsoMetricBolts) {
    const IsoGeval g = GetParam();
    STR_VERBINDING* vrb = Bouten(g.d);
    Laad(vrb, BoutBestand());
    const STR_BOUT_GEGEVENS& b = vrb->inv.btg[0][0];
    EXPECT_NEAR(b.A_b, 3.14159265f * g.d * g.d / 4.0f, 0.06f);
    EXPECT_FLOAT_EQ(b.A_b_s, g.As);
    EXPECT_FLOAT_EQ(b.TKop, g.k);
    EXPECT_FLOAT_EQ(b.DKopIn, g.s);
    EXPECT_FLOAT_EQ(b.TMoer, g.m);
    EXPECT_FLOAT_EQ(b.DGNom, g.d0);
    EXPECT_EQ(vrb->inv.btp[0][0].GeroldOfGesneden, 1);
    // Across corners the standards' e_min (d_m of Table 3.4, d_w of 6.2.4.1); the spanner clearance
    // about the sharp hexagon s / cos 30, times 1.2.
    EXPECT_FLOAT_EQ(b.DKopOm, g.eKop);
    EXPECT_FLOAT_EQ(b.DMoerOm, g.eMoer);
    EXPECT_NEAR(b.SleutelRuimte, 1.2 * g.s / std::cos(3.14159265 / 6.0), 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Iso, VrbIsoTest,
                         ::testing::Values(IsoGeval{12, 84.3f, 7.5f, 18, 10.8f, 13, 20.03f, 20.03f},
                                           IsoGeval{14, 115, 8.8f, 21, 12.8f, 15, 23.36f, 23.36f},
                                           IsoGeval{16, 157, 10, 24, 14.8f, 18, 26.75f, 26.75f},
                                           IsoGeval{20, 245, 12.5f, 30, 18, 22, 33.53f, 32.95f},
                                           IsoGeval{24, 353, 15, 36, 21.5f, 26, 39.98f, 39.55f},
                                           IsoGeval{27, 459, 17, 41, 23.8f, 30, 45.2f, 45.2f},
                                           IsoGeval{36, 817, 22.5f, 55, 31, 39, 60.79f, 60.79f}));

TEST_F(VrbBoutTest, AnchorsOfTheShippedFileHaveCutThread) {
    STR_VERBINDING* vrb = Bouten(24.0f, VRB_BOUT_ANKER);
    Laad(vrb, BoutBestand());
    EXPECT_EQ(vrb->inv.btp[0][0].GeroldOfGesneden, 2);
    EXPECT_FLOAT_EQ(vrb->inv.btg[0][0].A_b_s, 353.0f);
}

}  // namespace

namespace {

struct SoortGeval {
    int32_t soort;
    float d;
    float A_s;       // 0: no data (a size the kind's list lacks)
    float d0;        // the hole
    int32_t vlak;    // the shear plane: 1 thread, 2 shank
};

class VrbBoutSoortTest : public VrbBoutTest, public ::testing::WithParamInterface<SoortGeval> {};

// The kinds in the shipped file: preloaded, fitted and injection bolts have a normal bolt's head,
// nut and areas; a preloaded bolt only of a size [VOORSPANBOUTEN] lists (M14 is not); a fitted bolt
// its own hole d + 1 (EN 1090-2) and the shank in the shear plane (EN 1993-1-8 3.6.1).
TEST_P(VrbBoutSoortTest, EachKindTakesItsData) {
    const SoortGeval g = GetParam();
    STR_VERBINDING* vrb = Bouten(g.d, g.soort);
    Laad(vrb, BoutBestand());
    const STR_BOUT_GEGEVENS& b = vrb->inv.btg[0][0];
    EXPECT_FLOAT_EQ(b.A_b_s, g.A_s) << g.soort << " M" << g.d;
    EXPECT_FLOAT_EQ(b.DGNom, g.d0) << g.soort << " M" << g.d;
    EXPECT_EQ(vrb->inv.btp[0][0].PlaatsAfschuifvlak, g.vlak) << g.soort << " M" << g.d;
}

INSTANTIATE_TEST_SUITE_P(Soorten, VrbBoutSoortTest,
                         ::testing::Values(SoortGeval{VRB_BOUT_NORMAAL, 20, 245, 22, 1},
                                           SoortGeval{VRB_BOUT_VOORGESPANNEN, 20, 245, 22, 1},
                                           SoortGeval{VRB_BOUT_VOORGESPANNEN, 14, 0, 16, 1},
                                           SoortGeval{VRB_BOUT_PAS, 16, 157, 17, 2},
                                           SoortGeval{VRB_BOUT_INJECTIE, 16, 157, 18, 1}));

}  // namespace
