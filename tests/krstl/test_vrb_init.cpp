/*
 * Exercises the set-up of a new connection record: which members are present, their profiles,
 * lengths and angles, the bolt data per method, and the concrete of a base plate. The fixture
 * fills a set of standard settings before each test, and Nieuw passes these with the design
 * factors to KRVRB_InitNieuweVerbinding and hands back the record for inspection. Tests that
 * depend on a stored profile change std_ first, since the set-up reads its profile names there and
 * may also correct them. The last two tests also call the profile and bolt location helpers
 * directly on a bare record.
 */
#include <cstring>

#include "vrb_test.h"
#include "vrbinit.h"
#include "vrbinstellingen.h"

namespace {

class VrbInitTest : public vrbtest::VrbTest {
protected:
    // No profile names are set here, so the IPE400, H100/100/10 and B200/20 expected below are
    // chosen by the set-up itself. The strengths are distinct values, so that a bolt grade (8.8)
    // can be told from an anchor grade (4.6) and concrete (25) from joint mortar (30).
    void SetUp() override {
        vrbtest::VrbTest::SetUp();
        std_ = STR_STANDAARD_INSTELLINGEN{};
        std_.e2NormType = 2;
        std_.eVerbType = 2;
        std_.Fyd = 235.0f;
        std_.eKlassKonstr = 1;
        std_.BoutKwaliteit = 8.8f;
        std_.AnkerKwaliteit = 4.6f;
        std_.fBetonKwaliteit = 25.0f;
        std_.fVoegKwaliteit = 30.0f;
        std_.EBeton = 10000.0f;
        std_.EVoeg = 12000.0f;
    }
    // verwacht is the expected return code, 1 for a record that was set up and 0 for a refused
    // type. A wrong code is reported with EXPECT because the ASSERT macros cannot be used in a
    // function that returns a value; the caller still gets the record.
    STR_VERBINDING* Nieuw(int32_t type, int32_t methode, int32_t doorgaand = 1, int32_t verwacht = 1) {
        STR_VERBINDING* vrb = Record();
        EXPECT_EQ(KRVRB_InitNieuweVerbinding(vrb, 2, type, methode, doorgaand, "", 0, &std_, &ontwerp_), verwacht)
            << "type " << type;
        return vrb;
    }
    // Bit i stands for position i + 1, so 0b1101 means that positions 1, 3 and 4 are present and 2
    // is not.
    static int Aanwezig(const STR_VERBINDING* vrb) {
        int bits = 0;
        for (int i = 0; i < 5; ++i)
            if (vrb->inv.pa[i].Keuze == 1) bits |= 1 << i;
        return bits;
    }

    STR_STANDAARD_INSTELLINGEN std_{};
    // Initialised by position, so these four numbers must follow the declaration order of
    // STR_ONTWERPGEGEVENS.
    STR_ONTWERPGEGEVENS ontwerp_{0.4f, 1.25f, 0.5f, 1.2f};
};

TEST_F(VrbInitTest, ABracingConnectionGetsAStripGussetAndTwoM16Bolts) {
    STR_VERBINDING* vrb = Nieuw(21, 1);
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    EXPECT_EQ(Aanwezig(vrb), 0b11);
    EXPECT_STREQ(inv.pa[0].Profiel, "STRIP54*10");
    EXPECT_EQ(inv.pa[0].Methode, 0);
    EXPECT_STREQ(inv.pa[1].Profiel, "H100/100/10");
    EXPECT_EQ(inv.pa[1].Methode, 1);
    EXPECT_FLOAT_EQ(inv.pa[1].Hoek, 45.0f);
    EXPECT_FLOAT_EQ(inv.pa[1].L, 3000.0f);
    EXPECT_EQ(inv.alg.PlastischScharnierAanwezig, 0);
    EXPECT_FLOAT_EQ(inv.btg[0][0].DBNom, 16.0f);
    EXPECT_FLOAT_EQ(inv.btg[0][0].DGNom, 18.0f);
    const STR_BOUTEN_PLAAT& b = inv.btp[0][0];
    EXPECT_EQ(b.NRij, 2);
    EXPECT_FLOAT_EQ(b.db, 16.0f);
    // v holds distances from the edge, not pitches: with a hole of 18 the first row lies at 1.5 x
    // 18 = 27 and the second at 27 + 3 x 18 = 81.
    EXPECT_FLOAT_EQ(b.v[0], 27.0f);  // e1 = 1.5 d0
    EXPECT_FLOAT_EQ(b.v[1], 81.0f);  // e1 + p1, p1 = 3 d0
    EXPECT_FLOAT_EQ(b.Hoh, 54.0f);
    EXPECT_FLOAT_EQ(b.HohBuiten, 45.0f);  // an angle brace
    EXPECT_FLOAT_EQ(b.BoutKwal, 8.8f);
    EXPECT_EQ(b.BoutSoort, 1);

    // A strip brace has its bolts at 1.5 d0 from the edge.
    std::strcpy(std_.Std[3][1].Profiel, "STRIP 60*8");
    // The first index of Std is the group of connection types and the second the member, so
    // Std[3][1] is the brace of a bracing connection and ends up in pa[1].
    vrb = Nieuw(22, 1);
    // The completion loads the profile and keeps its normalised name.
    EXPECT_STREQ(vrb->inv.pa[1].Profiel, "STRIP60*8");
    EXPECT_FLOAT_EQ(vrb->inv.btp[0][0].HohBuiten, 27.0f);
}

TEST_F(VrbInitTest, AFinPlateHasOneBoltLocationFromLocationOneAndAGap) {
    STR_VERBINDING* vrb = Nieuw(2, 7);
    const STR_PROFIEL_ALG& ligger = vrb->inv.pa[1];
    EXPECT_EQ(ligger.Methode, 7);
    EXPECT_EQ(ligger.nPlek, 1);
    // The offset moves the single location from index 0 to index 1 of btp, which is why the bolt
    // grade is expected in btp[1][0] and btp[0][0] stays at zero.
    EXPECT_EQ(ligger.eOffsetPlek, 1);
    EXPECT_FLOAT_EQ(ligger.Speling, 5.0f);
    EXPECT_FLOAT_EQ(vrb->inv.btp[1][0].BoutKwal, 8.8f);
    EXPECT_EQ(vrb->inv.btp[1][0].KeuzeKrachtsRichting, 2);
    EXPECT_EQ(vrb->inv.btp[0][0].BoutKwal, 0.0f);  // location 0 is not used
}

TEST_F(VrbInitTest, BeamToColumnMembersLengthsAndAngles) {
    STR_VERBINDING* vrb = Nieuw(2, 1, 2);  // the beam is continuous
    EXPECT_EQ(Aanwezig(vrb), 0b1101);        // 1, 3 and position 4 marked with the column
    // The presence bit alone does not make a real upper column: its length is 0 here, against 3000
    // for type 6 below.
    EXPECT_FLOAT_EQ(vrb->inv.pa[3].L, 0.0f);
    EXPECT_FLOAT_EQ(vrb->inv.alg.Hoek, 0.0f);
    EXPECT_EQ(vrb->inv.afd.BovOnd, 1);

    vrb = Nieuw(6, 1);
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    EXPECT_EQ(Aanwezig(vrb), 0b1111);
    EXPECT_FLOAT_EQ(inv.pa[0].L, 3000.0f);
    EXPECT_FLOAT_EQ(inv.pa[3].L, 3000.0f);
    EXPECT_FLOAT_EQ(inv.pa[1].L, 6000.0f);
    EXPECT_FLOAT_EQ(inv.pa[2].L, 6000.0f);
    EXPECT_FLOAT_EQ(inv.alg.Hoek, 270.0f);
    EXPECT_EQ(inv.alg.Symmetrisch, 1);
    EXPECT_EQ(inv.afd.BovOnd, 0);
    for (int i = 0; i < 4; ++i) EXPECT_STREQ(inv.pa[i].Profiel, "IPE400") << i;
    // The name in pg shows that the section data were loaded as well, not just the profile name in
    // pa.
    EXPECT_STREQ(inv.pg[2].naam, "IPE400");
    EXPECT_EQ(inv.pa[1].Methode, 1);
    EXPECT_EQ(inv.pa[1].eMomentRichting, -1);
    EXPECT_EQ(inv.pa[1].nPlek, 1);
    EXPECT_FLOAT_EQ(inv.btp[0][1].BoutKwal, 8.8f);
    EXPECT_EQ(inv.btp[0][1].BoutSoort, 1);
    // General data.
    EXPECT_FLOAT_EQ(inv.alg.EStaal, 210000.0f);
    EXPECT_EQ(inv.alg.BoutRijKrachtVerdelingMoment, 2);
    EXPECT_EQ(inv.alg.BoutRijKrachtVerdelingDwarskracht, 3);
    EXPECT_FLOAT_EQ(inv.alg.Art_6_2_7_1_h13_DrukGrens, 10.0f);
    // Position 5 is not present in this type (0b1111), yet it does get the steel strength of the
    // standard settings.
    EXPECT_FLOAT_EQ(inv.pa[4].fyd, 235.0f);
    EXPECT_EQ(inv.kra_cur.eBelCombType, 1);
    EXPECT_EQ(inv.ig.eRekenModule, 3);
    EXPECT_EQ(inv.ig.nstvn, 5);
    EXPECT_TRUE(vrb->pTusRes.get());
    EXPECT_EQ(vrb->UitvoerInstellingenUitvoer.Figuur, 1);
    EXPECT_EQ(vrb->UitvoerInstellingenUitvoer.Debug, 0);
    EXPECT_FLOAT_EQ(vrb->UitvoerInstellingenDXF.FiguurHoogte, 100.0f);
    EXPECT_EQ(vrb->UitvoerInstellingenVistor.Knopen, 4);
}

TEST_F(VrbInitTest, MethodsOfTheBeamSides) {
    for (int32_t methode : {0, 4}) {
        STR_VERBINDING* vrb = Nieuw(5, methode);
        EXPECT_EQ(vrb->inv.pa[1].Methode, -1) << methode;
        EXPECT_EQ(vrb->inv.pa[2].Methode, -1) << methode;
    }
    STR_VERBINDING* vrb = Nieuw(5, 4);
    // Methode reads -1 and no longer shows the requested 4, but the six bolt locations and the gap
    // still follow from that request.
    EXPECT_EQ(vrb->inv.pa[1].nPlek, 6);
    EXPECT_FLOAT_EQ(vrb->inv.pa[1].Speling, 5.0f);
    // An unknown method does not make the set-up fail: Nieuw still expects return code 1, and only
    // the -1 and the warning show it.
    vrb = Nieuw(5, 9);
    EXPECT_EQ(vrb->inv.pa[1].Methode, -1);
    EXPECT_GE(Warnings("Unknown connection method"), 1);
}

TEST_F(VrbInitTest, ABasePlateEndsWithMethodThreeAndItsConcrete) {
    for (int32_t methode : {0, 1, 3, 4}) {
        STR_VERBINDING* vrb = Nieuw(1, methode);
        const STR_VERBINDING_INVOER& inv = vrb->inv;
        EXPECT_EQ(Aanwezig(vrb), 0b10);
        EXPECT_EQ(inv.pa[1].Methode, 3) << methode;
        // Nieuw passes 1 for the continuous member, so the 2 is put there by the set-up, just as
        // method 3 replaces each requested method.
        EXPECT_EQ(inv.alg.DoorgaandProfiel, 2);
        // The classes follow from the cylinder strengths in std_: 25 gives C25/30 with cube
        // strength 30, and the mortar's 30 gives C30/37.
        EXPECT_STREQ(inv.prg.BetonKwaliteit, "C25/30");
        EXPECT_FLOAT_EQ(inv.prg.BetonSterkteCilinder, 25.0f);
        EXPECT_FLOAT_EQ(inv.prg.BetonSterkteKubus, 30.0f);
        EXPECT_STREQ(inv.prg.VoegKwaliteit, "C30/37");
        EXPECT_FLOAT_EQ(inv.prg.EVoeg, 12000.0f);
        EXPECT_FLOAT_EQ(inv.prg.VoegHelling, 45.0f);
        EXPECT_FLOAT_EQ(inv.prg.PoerHelling, 90.0f);
        const STR_BOUTEN_PLAAT& ankers = inv.btp[0][0];
        EXPECT_EQ(ankers.BoutSoort, 3);
        EXPECT_FLOAT_EQ(ankers.BoutKwal, 4.6f);
        EXPECT_EQ(ankers.GeroldOfGesneden, 2);
        EXPECT_EQ(ankers.VormAnkerplaat, 1);
        EXPECT_FLOAT_EQ(inv.pa[1].L, 6000.0f);
    }
}

TEST_F(VrbInitTest, TubeJointsAndTypesThatCannotBeSetUp) {
    STR_VERBINDING* vrb = Nieuw(12, 2);
    EXPECT_EQ(Aanwezig(vrb), 0b10011);  // 1, 2 and 5, as type 11
    EXPECT_FLOAT_EQ(vrb->inv.pa[1].Hoek, 45.0f);
    EXPECT_EQ(vrb->inv.pa[1].Methode, 2);
    EXPECT_EQ(vrb->inv.pa[4].Methode, 0);
    // pg[3] belongs to position 4, which is not among the present members here but still receives
    // a tube section.
    EXPECT_EQ(vrb->inv.pg[3].type, PRF_BUIS);
    EXPECT_STREQ(vrb->inv.pa[4].Profiel, "B200/20");

    vrb = Nieuw(14, 2);
    EXPECT_FLOAT_EQ(vrb->inv.pa[1].Hoek, 135.0f);
    EXPECT_FLOAT_EQ(vrb->inv.pa[3].Hoek, 90.0f);
    EXPECT_EQ(vrb->inv.pa[3].eIsWandstaafDoorgaand, 1);

    // A refused type returns 0 and leaves a cleared record, so a caller must check the code before
    // using ig.SG or pTusRes.
    for (int32_t type : {15, 16, 7, 30}) {
        vrb = Nieuw(type, 1, 1, 0);
        EXPECT_EQ(Aanwezig(vrb), 0) << type;
        EXPECT_FALSE(vrb->inv.ig.SG.get()) << type;  // cleared: no heap parts left
        EXPECT_FALSE(vrb->pTusRes.get()) << type;
    }
    // A type below 1 takes the standard type.
    vrb = Nieuw(0, 1);
    EXPECT_EQ(vrb->inv.alg.VerbType, 2);
}

TEST_F(VrbInitTest, LastUsedProfilesComeBackUnlessTheyAreNoLongerAllowed) {
    STR_VERBINDING* vrb = Nieuw(5, 1);
    std::strcpy(vrb->inv.pa[1].Profiel, "HEA300");
    std::strcpy(vrb->inv.pa[2].Profiel, "H100/100/10");
    KRVRB_SaveLastUsedSectionsToStdInstel(vrb, &std_);
    EXPECT_STREQ(std_.Std[1][1].Profiel, "HEA300");
    // Type 5 has no column above, but its position 4 is marked present and the completion gives it
    // the column's profile.
    EXPECT_STREQ(std_.Std[1][3].Profiel, "IPE400");
    // Written in lower case on purpose: the name comes back as HEA260 because loading the profile
    // normalises it.
    std::strcpy(std_.Std[1][0].Profiel, "hea260");

    vrb = Nieuw(6, 1);
    EXPECT_STREQ(vrb->inv.pa[0].Profiel, "HEA260");
    EXPECT_STREQ(vrb->inv.pa[1].Profiel, "HEA300");
    EXPECT_STREQ(vrb->inv.pa[2].Profiel, "IPE400");  // an angle beam is not allowed
    // The settings are corrected along with the record: the refused angle in Std[1][2] is replaced
    // by IPE400, so it does not return at the next set-up.
    EXPECT_STREQ(std_.Std[1][2].Profiel, "IPE400");
    // The IPE400 saved for position 4 is not used; the lower column's profile goes before it.
    EXPECT_STREQ(vrb->inv.pa[3].Profiel, "HEA260");  // the upper column takes the column's profile

    auto kaal = Kaal(9);
    EXPECT_EQ(KRVRB_LoadLastUsedSectionsFromStdInstel(kaal.get(), &std_), 0);
    // A null settings pointer is accepted and gives 1, where the same record with settings gives
    // 0.
    EXPECT_EQ(KRVRB_LoadLastUsedSectionsFromStdInstel(kaal.get(), nullptr), 1);
}

TEST_F(VrbInitTest, BoltLocationsByMethod) {
    auto vrb = Kaal(5);
    struct Case {
        int32_t methode;
        int16_t nPlek;
        int32_t offset;
    } cases[] = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}, {4, 6, 0}, {5, 2, 0}, {6, 1, 0}, {7, 1, 1}};
    // One record serves all cases, so each call must overwrite both values left by the previous
    // one. Positions count from 1: position 3 is pa[2].
    for (const Case& c : cases) {
        KRVRB_InitBoutPlekData(vrb.get(), 3, c.methode);
        EXPECT_EQ(vrb->inv.pa[2].nPlek, c.nPlek) << c.methode;
        EXPECT_EQ(vrb->inv.pa[2].eOffsetPlek, c.offset) << c.methode;
    }
    KRVRB_InitBoutPlekData(vrb.get(), 3, 8);
    // Relies on method 7 being the last case above, which left one location; an unknown method
    // only warns and keeps it.
    EXPECT_EQ(vrb->inv.pa[2].nPlek, 1);  // unchanged
    EXPECT_EQ(Warnings("Unknown connection method"), 1);
}

}  // namespace
