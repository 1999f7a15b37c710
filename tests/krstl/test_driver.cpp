/*
 * Runs the strength and stability check of a whole member and inspects what it leaves behind. A
 * test builds a member from a profile name, adjusts its loads or settings, calls the driver and
 * reads the result list, in which checks and messages stand side by side. The driver also writes
 * to its input, such as the support moments and partial factors, and marks the sections that
 * matter. Entries placed in the list beforehand influence the run, so the order of preparing and
 * calling counts. The last tests call single routines directly.
 */
#include <cmath>
#include <utility>

#include "STLTOETS.h"
#include "plat_krprf.h"
#include "stl_staaf.h"
#include "stl_test.h"

namespace {

class DriverTest : public stltest::StlTest {
protected:
    // The list and its count go in by address, because the driver adds and removes entries and has
    // to hand back both.
    void Toets(stltest::Staaf& st) {
        STR_STAAL& s = st.s;
        KRSTL_Toets_Sterkte_Stab(&s.SA, &s.BG, s.PG, s.PG4, s.MG, &s.IG, &s.KR, &s.BEL, &s.RES, &s.nuc, &s.UC);
    }
    // The entry type is tested along with the number, so checks in the same list are not counted
    // as messages.
    static int Aantal(const STR_STAAL& s, int32_t melding) {
        int n = 0;
        for (int i = 0; i < s.nuc; ++i)
            if (KRSTL_IsStaalWarning(s.UC[i].eTypeMelding) && s.UC[i].eMelding == melding) ++n;
        return n;
    }
    static int Toetsingen(const STR_STAAL& s) {
        int n = 0;
        for (int i = 0; i < s.nuc; ++i) n += s.UC[i].eTypeMelding == UC_TYPE_TOETSING;
        return n;
    }
    // Appends a finished check with a chosen section and unity value, so that the driver's
    // follow-up can be tested without loads that would produce it.
    static void Toetsing(STR_STAAL& s, int16_t plaats, float uc, int32_t artikel = 43265) {
        KRSTL_Next_Toetsing(&s.nuc, &s.UC, plaats, 0.0f, -1, -1, 43011, artikel, 44415, 0, 0, 0, 0, 0, uc, 0, 0, 0, 0);
    }
};

TEST_F(DriverTest, AnUnloadedSimplySupportedBeamGetsItsMarksAndTheUnloadedMessage) {
    stltest::Staaf st("IPE300");
    STR_STAAL& s = st.s;
    ASSERT_EQ(st.geladen, 1);
    ASSERT_EQ(KRSTL_InvoerKontrole(&s.SA, s.PG, s.PG4, s.MG, &s.IG, &s.KR), 0);
    Toets(st);
    // The message is the sole entry: without load no check is recorded.
    ASSERT_EQ(s.nuc, 1);
    EXPECT_EQ(s.UC[0].eMelding, 57);
    EXPECT_EQ(s.UC[0].formule, -1);
    EXPECT_TRUE(st.Gemarkeerd(1));  // start
    EXPECT_TRUE(st.Gemarkeerd(2));  // end
    for (int nr = 3; nr <= 7; ++nr) EXPECT_FALSE(st.Gemarkeerd(nr)) << nr;
    EXPECT_FLOAT_EQ(s.MG[0].Gamma_M0, 1.0f) << "the chapter-6 driver set the partial factors";
}

TEST_F(DriverTest, SecondOrderSurchargeOnTheSupportMoments) {
    // The surcharge is (factor - 1) times the section moment: 0.1 x -1e6 = -1e5 at the start and
    // 0.1 x 2e6 = 2e5 at the end. At 1.0001 the old moments stay, although the formula would give
    // -100 and 200. Message 109 is expected at 1.5 but not at 1.1.
    struct Case {
        const char* profiel;
        float factor;
        int as;         // axis of the support moments
        float mst[2];   // expected start and end support moment
        bool melding109;
    } cases[] = {
        {"IPE300", 1.0001f, 0, {7.0f, 7.0f}, false},
        {"IPE300", 1.1f, 0, {-1e5f, 2e5f}, false},
        {"IPE300", 1.5f, 0, {-5e5f, 1e6f}, true},
        {"IPE300Z", 1.1f, 1, {-1e5f, 2e5f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.profiel << " " << c.factor);
        stltest::Staaf st(c.profiel);
        STR_STAAL& s = st.s;
        for (int a = 0; a < 2; ++a) {
            // An arbitrary 7 in both axes shows which moments the driver overwrites and which it
            // leaves alone.
            s.KR.mst[0][a] = s.KR.mst[1][a] = 7.0f;
            s.KR.KR_D[0].msd[a] = -1e6f;  // start
            s.KR.KR_D[1].msd[a] = 2e6f;   // end
        }
        s.BG.tweede_orde_effekt = c.factor;
        Toets(st);
        // The tolerance of 1 absorbs the rounding of a factor such as 1.1 in single precision,
        // which is multiplied by millions.
        EXPECT_NEAR(s.KR.mst[0][c.as], c.mst[0], 1.0f);
        EXPECT_NEAR(s.KR.mst[1][c.as], c.mst[1], 1.0f);
        EXPECT_FLOAT_EQ(s.KR.mst[0][1 - c.as], 7.0f) << "the other axis keeps its moments";
        EXPECT_EQ(Aantal(s, 109), c.melding109 ? 1 : 0);
    }
}

TEST_F(DriverTest, TheGoverningCheckMarksItsSectionsAndTheUnloadedMessageGoes) {
    stltest::Staaf st;
    STR_STAAL& s = st.s;
    KRSTL_Next_Warning(&s.nuc, &s.UC, 0, 0, 0, 0, -1, 57);  // from an earlier pass
    // Section 5 is marked because of this check; sections 6 and 7 have no such reason and must
    // stay unmarked.
    Toetsing(s, 5, 0.8f);
    Toets(st);
    for (int nr : {1, 2, 3, 4, 5}) EXPECT_TRUE(st.Gemarkeerd(nr)) << nr;  // start, end, My, Mz, the check
    for (int nr : {6, 7}) EXPECT_FALSE(st.Gemarkeerd(nr)) << nr;
    EXPECT_EQ(Aantal(s, 57), 0) << "the member is loaded";
}

TEST_F(DriverTest, TheLateralTorsionalRemarkGoesWithoutALateralTorsionalCheck) {
    for (bool kip : {false, true}) {
        stltest::Staaf st;
        STR_STAAL& s = st.s;
        KRSTL_Next_Warning(&s.nuc, &s.UC, 0, 0, 0, 0, 0, 46);
        // The article decides: message 46 survives next to a check on 43286 and is removed when
        // the list has just one on 43265.
        Toetsing(s, 3, 0.4f, kip ? 43286 : 43265);
        Toets(st);
        EXPECT_EQ(Aantal(s, 46), kip ? 1 : 0) << kip;
    }
}

TEST_F(DriverTest, DeltabeamIsCheckedAgainstItsCapacityTable) {
    stltest::Staaf st("D20-300");
    STR_STAAL& s = st.s;
    ASSERT_EQ(st.geladen, 1);
    // The extra record has to exist before the capacity table can be hung in it, and the table
    // must be filled before the driver runs.
    ASSERT_TRUE(KRSTL_Alloc_Extra_PG(&st.P().pExtra_PG));
    ASSERT_TRUE(KRSTL_Alloc_Deltabeam(&st.P().pExtra_PG->pDeltaBeam));
    ASSERT_EQ(KRPRF_DeltaBeam_GetData("D20-300", st.P().pExtra_PG->pDeltaBeam), 1);
    const STRUCTPROFIELEXTRA_DELTABEAM db = *st.P().pExtra_PG->pDeltaBeam;
    s.IG.nDrsn = 3;
    for (int i = 0; i < 3; ++i) {
        s.KR.KR_D[i].vsd[1] = 100e3f;
        s.KR.KR_D[i].msd[0] = -40e6f;
    }
    // The second pass must replace the first one's results instead of adding to them: the total
    // stays at 3 sections x 2 checks + 4 messages = 10.
    for (int keer = 0; keer < 2; ++keer) {
        Toets(st);
        EXPECT_EQ(Toetsingen(s), 6) << "shear and bending per section";
        for (int m : {71, 76, 134, 176}) EXPECT_EQ(Aantal(s, m), 1) << m;
        EXPECT_EQ(Aantal(s, 57), 0);
    }
    EXPECT_EQ(s.nuc, 10);
    EXPECT_NEAR(s.UC[0].uc, 100.0 / db.VRd, 1e-5);
    // The moment is negative, so MRd_u is the capacity. The table is in kNm, hence 40 and not
    // 40e6.
    EXPECT_NEAR(s.UC[1].uc, 40.0 / db.MRd_u, 1e-5);
    // Entries are ordered by section, shear before bending, so the third one opens section 2.
    EXPECT_EQ(s.UC[2].plaats, 2);
}

TEST_F(DriverTest, ConcreteFilledTubes) {
    for (bool trek : {true, false}) {
        SCOPED_TRACE(trek ? "tension" : "compression");
        stltest::Staaf st("B168.3/8");
        STR_STAAL& s = st.s;
        // The profile is loaded as a bare tube; changing its type makes the driver treat it as
        // filled.
        st.P().type = PRF_CC_B;
        // A positive normal force is tension. It acts in all seven sections, so the sign is the
        // same wherever the driver looks.
        for (int i = 0; i < 7; ++i) s.KR.KR_D[i].nsd = trek ? 100e3f : -100e3f;
        Toets(st);
        EXPECT_EQ(Aantal(s, 150), trek ? 1 : 0);
        EXPECT_EQ(Aantal(s, 24), trek ? 0 : 1) << "the composite check reports what it cannot do";
        EXPECT_EQ(Aantal(s, 57), 0);
        EXPECT_TRUE(st.Gemarkeerd(6)) << "a filled tube marks its mid-span section";
    }
}

TEST_F(DriverTest, ProfileWarnings) {
    struct Case {
        const char* profiel;
        int16_t type;  // 0: the profile's own
        // Share of the load in percent, where 50 is equal. 51.5 gives the warning and 50.9 does
        // not, so small differences are tolerated.
        float verdeling;
        bool buigingZ;
        int32_t melding;
        int aantal;
    } cases[] = {
        {"IPE300", 18, 51.5f, false, 75, 1},  // an integrated beam with unequal load shares
        {"IPE300", 18, 50.9f, false, 75, 0},
        {"UNP200", 0, 50.0f, true, 66, 1},    // a channel bent about z
        {"UNP200", 0, 50.0f, false, 66, 0},
        {"RAAT-IPE330", 0, 50.0f, false, 87, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.profiel << " " << c.melding << " " << c.verdeling);
        stltest::Staaf st(c.profiel);
        STR_STAAL& s = st.s;
        ASSERT_EQ(st.geladen, 1);
        if (c.type) st.P().type = c.type;
        s.KR.VerhoudingLinksRechts = c.verdeling;
        if (c.buigingZ) s.KR.KR_D[2].msd[1] = 5e6f;
        Toets(st);
        EXPECT_EQ(Aantal(s, c.melding), c.aantal);
        for (int i = 0; i < s.nuc; ++i) {
            // These messages concern the member as a whole and carry distance -1. Message 66 is
            // exempt from that expectation.
            if (s.UC[i].eMelding == c.melding && c.melding != 66) {
                EXPECT_FLOAT_EQ(s.UC[i].afstand, -1.0f);
            }
        }
    }
}

TEST_F(DriverTest, AMemberThatFallsOutInFire) {
    for (bool belast : {false, true}) {
        stltest::Staaf st;
        STR_STAAL& s = st.s;
        s.IG.belcombtype = 6;
        s.IG.iStaafVervaltBijBrand = 1;
        // An existing check suppresses message 127. The unloaded message stays away in both cases,
        // even when the list holds no check.
        if (belast) Toetsing(s, 3, 0.5f);
        Toets(st);
        EXPECT_EQ(Aantal(s, 127), belast ? 0 : 1) << belast;
        EXPECT_EQ(Aantal(s, 57), 0) << belast;
    }
}

TEST_F(DriverTest, TheUnloadedMessageOnItsOwn) {
    int16_t n = 0;
    STR_UNITY_CHECK* uc = nullptr;
    KRSTL_Next_Warning(&n, &uc, 0, 0, 0, 0, 0, 21);  // severity 10
    // The message already present keeps the unloaded message out, so the count stays at 1.
    KRSTL_MeldingStaafOnbelastVerzorgen(&n, &uc);
    EXPECT_EQ(n, 1);
    KRSTL_Init_Uc(&n, &uc);
    // Unlike message 21 above, this one does not hold back the unloaded message.
    KRSTL_Next_Warning(&n, &uc, 0, 0, 0, 0, 0, 66);
    KRSTL_Next_Toetsing(&n, &uc, 1, 0, -1, -1, 43011, 43265, 44415, 0, 0, 0, 0, 0, 0.01f, 0, 0, 0, 0);
    KRSTL_MeldingStaafOnbelastVerzorgen(&n, &uc);
    ASSERT_EQ(n, 3) << "a check of 0.01 counts as unloaded";
    EXPECT_EQ(uc[2].eMelding, 57);
    KRSTL_MeldingStaafOnbelastVerzorgen(&n, &uc);
    EXPECT_EQ(n, 3) << "only once";
    KRSTL_Init_Uc(&n, &uc);
}

TEST_F(DriverTest, FlexuralBucklingResistanceOfACompressionMember) {
    // HE 200 A, S235, about z over 4 m, curve c: the hand computation of 6.3.1.2.
    const double A = 5383, I = 1.336e7, fy = 235, E = 210000, L = 4000;
    // Ncr is pi squared x EI / L^2, about 1731 kN, against A fy = 1265 kN. That gives a
    // slenderness of 0.855, phi 1.026, chi 0.628 and a resistance of about 794 kN.
    const double Ncr = 9.869605 * E * I / (L * L);
    const double l = std::sqrt(A * fy / Ncr);
    const double phi = 0.5 * (1 + 0.49 * (l - 0.2) + l * l);
    const double chi = 1 / (phi + std::sqrt(phi * phi - l * l));
    // Starting at -1, which no valid result can equal, shows later whether the routine wrote its
    // outputs.
    float NbRd = -1, c = -1;
    KRSTL_CapaciteitKnikstabiliteit(A, I, fy, E, L, 1, 3, &NbRd, &c);
    EXPECT_NEAR(c, chi, 1e-5);
    EXPECT_NEAR(NbRd, chi * A * fy, 1.0);
    // Code 4 must give the same reduction factor as the setting the test starts with.
    KRLIB_SetNormStaal(4);
    KRSTL_CapaciteitKnikstabiliteit(A, I, fy, E, L, 1, 3, &NbRd, &c);
    EXPECT_NEAR(c, chi, 1e-5);

    KRLIB_SetNormStaal(1);
    NbRd = c = -1;
    KRSTL_CapaciteitKnikstabiliteit(A, I, fy, E, L, 1, 3, &NbRd, &c);
    EXPECT_FLOAT_EQ(c, -1.0f) << "the older codes leave the outputs";
    KRLIB_SetNormStaal(3);
    KRSTL_CapaciteitKnikstabiliteit(A, I, fy, E, L, 1, 3, &NbRd, &c);
    // Under code 3 buckling takes nothing off: the factor is 1 and the resistance is so large that
    // it cannot govern.
    EXPECT_FLOAT_EQ(c, 1.0f);
    EXPECT_FLOAT_EQ(NbRd, 1e15f);
}

TEST_F(DriverTest, HighStrengthSteel) {
    // The limit lies above 355 and at or below 420; a strength of zero counts as ordinary steel.
    const std::pair<float, int32_t> cases[] = {{235, 0}, {355, 0}, {420, 1}, {460, 1}, {0, 0}};
    for (auto [fy, hoog] : cases) EXPECT_EQ(KRSTL_IsHogeSterkteStaal(fy), hoog) << fy;
}

}  // namespace
