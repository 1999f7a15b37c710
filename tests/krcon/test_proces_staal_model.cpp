// The steel engine's queries on the frame model (Dividared and Deltabeam members, Dividared
// neighbours and joints, rotational fixity of member ends) and the material kind of the steel
// module's materials.
#include <gtest/gtest.h>

#include "KrConRekModel.h"
#include "ProcesStaalMateriaal.h"
#include "ProcesStaalModelVragen.h"
#include "ProfielKeuzeRecord.h"
#include "proces_staal_support.h"

namespace {

using rektest::kRigid;
using staaltest::ProcesStaalTest;

class ModelVragenTest : public ProcesStaalTest {
protected:
    // A profile of the given kind (profile 1 of the fixture is of kind 0); answers its number.
    int ProfielSoort(int16_t soort) {
        const int p = Profile(rektest::kSolveA, rektest::kSolveI);
        model->profielen[p - 1].type = soort;
        return p;
    }
};

TEST_F(ModelVragenTest, DividaredAndDeltabeamProfilesByIndex) {
    const int dividared = ProfielSoort(PRF_KP_DIVIDARED), deltabeam = ProfielSoort(PRF_DELTABEAM);
    Knoop(0, 0);
    Knoop(4, 0);
    Staaf(1, 2, dividared);
    Staaf(1, 2, deltabeam);
    Staaf(1, 2, 1);
    EXPECT_EQ(ProcesStaal_StaafProfielIndex(model, 0), dividared - 1);
    EXPECT_TRUE(ProcesStaal_IsDividaredProfiel(model, dividared - 1));
    EXPECT_FALSE(ProcesStaal_IsDividaredProfiel(model, deltabeam - 1));
    EXPECT_FALSE(ProcesStaal_IsDividaredProfiel(model, Counts().nProfielen));
    EXPECT_FALSE(ProcesStaal_IsDividaredProfiel(model, -1));
    EXPECT_FALSE(ProcesStaal_IsDividaredProfiel(nullptr, 0));
    EXPECT_TRUE(ProcesStaal_IsDividaredStaaf(model, 0));
    EXPECT_FALSE(ProcesStaal_IsDividaredStaaf(model, 2));
    EXPECT_FALSE(ProcesStaal_IsDividaredStaaf(nullptr, 0));
    EXPECT_TRUE(ProcesStaal_IsDeltabeamProfiel(model, 1));
    EXPECT_FALSE(ProcesStaal_IsDeltabeamProfiel(model, 0));
    EXPECT_FALSE(ProcesStaal_IsDeltabeamProfiel(nullptr, 1));
    // a member whose profile lies outside the model: its number equal to the count + 1, or 0
    model->staafDelen[model->deelIndex[1]].profiel = Counts().nProfielen + 1;
    EXPECT_FALSE(ProcesStaal_IsDeltabeamProfiel(model, 1));
    model->staafDelen[model->deelIndex[1]].profiel = 0;
    EXPECT_FALSE(ProcesStaal_IsDeltabeamProfiel(model, 1));
}

TEST_F(ModelVragenTest, DividaredNeighboursOfANode) {
    const int d1 = ProfielSoort(PRF_KP_DIVIDARED), d2 = ProfielSoort(PRF_KP_DIVIDARED);
    Knoop(0, 0);   // 1
    Knoop(5, 0);   // 2
    Knoop(9, 0);   // 3
    Knoop(9, 3);   // 4
    Knoop(12, 0);  // 5
    Staaf(1, 2, d1);  // towards larger x
    Staaf(3, 2, d2);  // ends at node 2 from the right
    Staaf(3, 4, d1);  // vertical
    Staaf(3, 5, 1);   // not a Dividared
    int links = 7, rechts = 7, rij = 7;
    EXPECT_TRUE(ProcesStaal_DividaredBuren(model, 1, &links, &rechts, &rij));
    EXPECT_EQ(links, -1);
    EXPECT_EQ(rechts, d1 - 1);
    EXPECT_EQ(rij, -1);
    EXPECT_TRUE(ProcesStaal_DividaredBuren(model, 2, &links, &rechts));
    EXPECT_EQ(links, d1 - 1);
    EXPECT_EQ(rechts, d2 - 1);
    // node 3: member 2 starts there running to smaller x (left), the vertical counts right
    EXPECT_TRUE(ProcesStaal_DividaredBuren(model, 3, &links, &rechts));
    EXPECT_EQ(links, d2 - 1);
    EXPECT_EQ(rechts, d1 - 1);
    EXPECT_TRUE(ProcesStaal_DividaredBuren(model, 4, &links, &rechts));
    EXPECT_EQ(links, -1);
    EXPECT_EQ(rechts, d1 - 1);
    EXPECT_FALSE(ProcesStaal_DividaredBuren(model, 5, &links, &rechts));
    EXPECT_EQ(links, -1);
    EXPECT_EQ(rechts, -1);
    rij = 7;
    EXPECT_FALSE(ProcesStaal_DividaredBuren(model, 6, &links, &rechts, &rij));
    EXPECT_EQ(rij, 7);  // a node outside the model answers at once
    EXPECT_FALSE(ProcesStaal_DividaredBuren(nullptr, 1, &links, &rechts));
}

TEST_F(ModelVragenTest, DividaredJointsOfAMember) {
    const int d = ProfielSoort(PRF_KP_DIVIDARED);
    Knoop(0, 0);
    Knoop(5, 0);
    Knoop(10, 0);
    Staaf(1, 2, d);
    Staaf(2, 3, d);
    Staaf(2, 3, 1);
    int beginRij = 7, beginAantal = 7, eindRij = 7, eindAantal = 7;
    EXPECT_EQ(ProcesStaal_DividaredAansluitingen(model, 0, &beginRij, &beginAantal, &eindRij, &eindAantal), 1);
    EXPECT_EQ(beginAantal, 1);  // a free end: only the member itself
    EXPECT_EQ(eindAantal, 2);   // the second Dividared joins on the other side
    EXPECT_EQ(beginRij, 0);
    EXPECT_EQ(eindRij, 1);
    beginRij = eindRij = 7;
    EXPECT_EQ(ProcesStaal_DividaredAansluitingen(model, 2, &beginRij, &beginAantal, &eindRij, &eindAantal), 0);
    EXPECT_EQ(beginAantal, 0);
    EXPECT_EQ(eindAantal, 0);
    EXPECT_EQ(beginRij, 7);
}

TEST_F(ModelVragenTest, TheSteelModulesProfileIsADividaredUnlessTheCalculationTypeSaysNot) {
    EXPECT_FALSE(ProcesStaal_HeeftDividaredProfiel());  // no profile record
    KrGlobalArray* lijst = StaalModule_Profielen();
    lijst->recordSize = sizeof(ProfielKeuzeRecord);
    ASSERT_EQ(KrGlobalArray_Resize(lijst, 2, 0), 0);
    lijst->count = 2;
    auto* p = static_cast<ProfielKeuzeRecord*>(lijst->data);
    p[1].Soort = PRF_KP_DIVIDARED;  // only the first record counts
    EXPECT_FALSE(ProcesStaal_HeeftDividaredProfiel());
    p[0].Soort = PRF_KP_DIVIDARED;
    EXPECT_TRUE(ProcesStaal_HeeftDividaredProfiel());
    EXPECT_EQ(KRCONDLL_AppSetBerType(0x12), 0x12);
    EXPECT_FALSE(ProcesStaal_HeeftDividaredProfiel());
    KRCONDLL_AppSetBerType(0x02);
    EXPECT_TRUE(ProcesStaal_HeeftDividaredProfiel());
}

// Rotational fixity: the ends of member 1 (nodes 1 and 2) with a second member at node 2.
class InklemmingTest : public ProcesStaalTest {
protected:
    // Member 1 from node 1 to node 2 and, with tweede, member 2 from node 2 to node 3; node 2
    // with a rotational support of the given stiffness (0: none).
    void Bouw(double krKnoop2, bool tweede = true) {
        Knoop(0, 0, kRigid, kRigid, 0);
        Knoop(4, 0, 0, kRigid, krKnoop2);
        Knoop(8, 0, 0, kRigid, 0);
        Staaf(1, 2);
        if (tweede) Staaf(2, 3);
    }
    STR_REK_STAAF& Lid(int nummer) { return model->staven[nummer - 1]; }
    STR_REK_OPLEGGING& RotatieSteun(int knoop) {
        for (int i = 0; i < Counts().nOpleggingen; ++i)
            if (model->opleggingen[i].knoop == knoop && model->opleggingen[i].richting == 5) return model->opleggingen[i];
        ADD_FAILURE() << "no rotational support at node " << knoop;
        return model->opleggingen[0];
    }
};

TEST_F(InklemmingTest, AHingedEndIsNotFixedWhateverItsSupport) {
    Bouw(kRigid);
    Lid(1).veren[10] = 0.5;  // end end, rotation
    EXPECT_EQ(ProcesStaal_EindIngeklemd(model, 1, 2), 0);
}

TEST_F(InklemmingTest, ARigidRotationalSupportFixesTheEnd) {
    Bouw(kRigid);
    Lid(2).veren[4] = 0.0;  // the other member hinged at the node
    EXPECT_EQ(ProcesStaal_EindIngeklemd(model, 1, 2), 1);
}

TEST_F(InklemmingTest, AWeakSpringAloneAtTheEndFixesItThroughNothingElseJoining) {
    Bouw(0.8, false);  // a spring below 1.0 does not hold the end
    EXPECT_EQ(RotatieSteun(2).soort, REK_OPL_VEER);
    EXPECT_EQ(ProcesStaal_EindIngeklemd(model, 1, 2), 1);
}

TEST_F(InklemmingTest, ASecondMemberHingedAtTheNodeLeavesTheEndFree) {
    Bouw(0.8);
    Lid(2).veren[4] = 0.2;
    EXPECT_EQ(ProcesStaal_EindIngeklemd(model, 1, 2), 0);
    // joined rigidly it holds the end
    Lid(2).veren[4] = 1.0;
    EXPECT_EQ(ProcesStaal_EindIngeklemd(model, 1, 2), 1);
    // a spring of 1.0 or more holds it as well
    Lid(2).veren[4] = 0.2;
    RotatieSteun(2).waarde = 1.0;
    EXPECT_EQ(ProcesStaal_EindIngeklemd(model, 1, 2), 1);
}

TEST_F(InklemmingTest, TheStartEndIsTakenWhenTheNodeIsNotTheEndNode) {
    Bouw(0);
    Lid(1).veren[4] = 0.0;  // start end hinged
    EXPECT_EQ(ProcesStaal_EindIngeklemd(model, 1, 1), 0);
    Lid(1).veren[4] = kRigid;
    EXPECT_EQ(ProcesStaal_EindIngeklemd(model, 1, 1), 1);  // nothing else joins node 1
}

TEST_F(InklemmingTest, BothEndsAndNumbersOutsideTheModel) {
    Bouw(0);
    Lid(2).veren[4] = 0.0;
    Lid(1).veren[4] = 0.0;
    int a = 7, b = 7;
    ProcesStaal_EindenIngeklemd(model, 1, 1, 1, 2, &a, &b);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);  // member 2 hinged at node 2, no rotational support
    const int buiten[][4] = {{3, 1, 1, 2}, {1, 4, 1, 2}, {1, 1, 3, 2}, {1, 1, 1, 4}, {0, 1, 1, 2}, {1, 0, 1, 2}};
    for (const auto& g : buiten) {
        a = b = 7;
        ProcesStaal_EindenIngeklemd(model, g[0], g[1], g[2], g[3], &a, &b);
        EXPECT_EQ(a, 1);
        EXPECT_EQ(b, 1);
    }
    a = b = 7;
    ProcesStaal_EindenIngeklemd(nullptr, 1, 1, 1, 2, &a, &b);
    EXPECT_EQ(a + b, 2);
}

// ---- material kinds --------------------------------------------------------------------------

class MateriaalTest : public ProcesStaalTest {
protected:
    void SetUp() override {
        ProcesStaalTest::SetUp();
        KRLIB_SetNormBeton(2);  // the catalogue of the Eurocode
    }
    void ModuleMateriaal(const char* naam, int16_t soort) {
        KrGlobalArray* lijst = StaalModule_Materialen();
        lijst->recordSize = sizeof(MateriaalKeuzeRecord);
        ASSERT_EQ(KrGlobalArray_Resize(lijst, 2, 0), 0);
        lijst->count = 2;
        auto* m = static_cast<MateriaalKeuzeRecord*>(lijst->data);
        std::strncpy(m[0].Naam, naam, sizeof m[0].Naam);
        m[0].MatSoort = soort;
        std::strcpy(m[1].Naam, "Staal");
        m[1].MatSoort = 1;
    }
};

TEST_F(MateriaalTest, KindsRecognisedFromNames) {
    const std::pair<const char*, int> gevallen[] = {
        {"Staal", 1}, {"STEEL", 1}, {"stahl", 1}, {"Acier", 1}, {"s235", 1}, {"S275", 1}, {"s355", 1},
        {"Beton", 2}, {"CONCRETE", 2},
        // not in the list: the catalogue decides
        {"S460", 1}, {"S 235", 0}, {"S235JR", 0}, {"staal S235", 0}, {"", 0},
    };
    for (const auto& [naam, soort] : gevallen) EXPECT_EQ(MateriaalSoortUitNaam(naam), soort) << naam;
    EXPECT_EQ(MateriaalSoortUitNaam(nullptr), 0);
}

TEST_F(MateriaalTest, TheCatalogueAnswersByTheConcreteCodeVariant) {
    EXPECT_EQ(MateriaalSoortUitNaam("s420"), 1);  // case does not matter in the catalogue
    KRLIB_SetNormBeton(1);                         // the older Dutch codes: another catalogue
    EXPECT_EQ(MateriaalSoortUitNaam("S420"), 0);
}

TEST_F(MateriaalTest, KindsOfTheModulesMaterialRecords) {
    EXPECT_EQ(ProcesStaal_MateriaalSoort(0), 0);  // no record in the list
    EXPECT_EQ(ProcesStaal_MateriaalSoortUitNaam(0), 0);
    ModuleMateriaal("Beton", 0);
    EXPECT_EQ(ProcesStaal_MateriaalSoort(0), 0);
    EXPECT_EQ(ProcesStaal_MateriaalSoortUitNaam(0), 2);
    ModuleMateriaal("Beton", 1);
    EXPECT_EQ(ProcesStaal_MateriaalSoort(0), 1);
    // every record the list holds is read, not only the module's first: the frame kernel mirrors
    // each material of a frame into the list, and a second steel grade is steel (no check of 0)
    EXPECT_EQ(ProcesStaal_MateriaalSoort(1), 1);
    EXPECT_EQ(ProcesStaal_MateriaalSoortUitNaam(1), 1);
    // beyond the list's two records, and -1, lie outside it
    EXPECT_EQ(ProcesStaal_MateriaalSoort(2), 0);
    EXPECT_EQ(ProcesStaal_MateriaalSoortUitNaam(2), 0);
    EXPECT_EQ(ProcesStaal_MateriaalSoort(-1), 0);
    // a name that fills the whole field
    ModuleMateriaal("S460S460S460S460S460S460", 0);
    EXPECT_EQ(ProcesStaal_MateriaalSoortUitNaam(0), 0);
}

}  // namespace
