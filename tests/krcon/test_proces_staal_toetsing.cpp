// The steel engine's check pass end to end through the frame kernel's six hooks (a driver that
// does what the steel member module does), and the steps it is built from: check sections,
// force course, end-support codes, deflection unity checks and the failure paths.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "KrConRekModel.h"
#include "ProcesStaalCombinatie.h"
#include "ProcesStaalDoorbuiging.h"
#include "ProcesStaalKoppelingen.h"
#include "ProcesStaalKrachtVerloop.h"
#include "ProcesStaalLijsten.h"
#include "ProcesStaalPagina.h"
#include "ProcesStaalProfielAfhandeling.h"
#include "ProcesStaalResultaten.h"
#include "ProcesStaalSneden.h"
#include "ProcesStaalToets.h"
#include "ProfielKeuzeRecord.h"
#include "RekCodes.h"
#include "RekResultaten.h"
#include "STLTOETS.h"
#include "StaalModel.h"
#include "StlProfMat.h"
#include "plat_krgrf.h"
#include "StlUnityCheck.h"
#include "UitvoerStaalKlein.h"
#include "proces_staal_support.h"

namespace {

using rektest::kRigid;
using staaltest::ProcesStaalTest;

// ---- a driver that does what the steel member module does ---------------------------------------

class ToetsPassTest : public ProcesStaalTest {
protected:
    void SetUp() override {
        ProcesStaalTest::SetUp();
        std::strcpy(model->profielen[0].naam, "IPE300");
        model->materialen[0].fy = model->materialen[0].fy2 = 235.0;
        KrGlobalArray* mat = StaalModule_Materialen();
        mat->recordSize = sizeof(MateriaalKeuzeRecord);
        mat->limit = 10;
        ASSERT_EQ(KrGlobalArray_Resize(mat, 1, 0), 0);
        auto* m = static_cast<MateriaalKeuzeRecord*>(mat->data);
        std::strcpy(m->Naam, "S235");
        m->MatSoort = 1;
        m->Sterkte = 235.0;
        mat->count = 1;
    }
    void TearDown() override {
        ProcesStaal_Einde(false, model, true, false, false);
        ProcesStaal_VrijLijsten(&inst, &lijsten);
        KrGlobalArray_Free(StaalModule_Materialen());
        KRLIB_Free("RekHernummering", &tabel, sizeof(int), __FILE__, __LINE__);
        ProcesStaalTest::TearDown();
    }
    // The module's set-up of one steel member of the kernel members first .. first + n - 1, length L (mm).
    void Module(int eerste, int n, float L, int modus) {
        StaalToetsInstellingen_Init(&inst);
        ASSERT_EQ(ProcesStaal_AllocLijsten(&inst, &lijsten, 1, 1), 1);
        for (KrGlobalArray* t : {inst.profielGroepen, inst.krachtVerlopen, inst.wringGegevens, inst.opleggingen,
                                 inst.aandelen, lijsten.knikGegevens, lijsten.staafInvoer,
                                 lijsten.doorbuigingInstelling, lijsten.staven})
            t->count = 1;
        auto* g = ProcesStaal_Element<StaalProfielVerwijzing>(inst.profielGroepen, 0);
        *g = StaalProfielVerwijzing{235.0f, 1, 1, 1, 1, 0, 1, 0};
        auto* s = ProcesStaal_Element<StaalStaafRecord>(lijsten.staven, 0);
        s->eersteElement = static_cast<int16_t>(eerste);
        s->aantalElementen = static_cast<int16_t>(n);
        auto* k = ProcesStaal_Element<StaalKnikGegevens>(lijsten.knikGegevens, 0);
        k->klassifikatie[0] = k->klassifikatie[1] = 2;
        k->kniklengte[0] = k->kniklengte[1] = L;
        ProcesStaal_Element<ProcesStaal_Oplegging>(lijsten.staafInvoer, 0)->lengte = L / 1000.0f;
        StaalToetsOpties_Init(&opties, 1);
        opties.schakelaar[OPTIE_RAPPORTMODUS] = static_cast<int16_t>(modus);
        ProcesStaal_SetGang(0);
        ProcesStaal_InitGang();
        ASSERT_TRUE(ProcesStaal_Start(model, &inst, &lijsten, &opties, nullptr, 0));
    }
    // A fresh model as the set-up makes it; the engine's tables of the previous one released.
    void NieuwModel() {
        ProcesStaal_Einde(false, model, true, false, false);
        ProcesStaal_VrijLijsten(&inst, &lijsten);
        ProcesStaalLijsten_ResetVoorTests();
        inst = StaalToetsInstellingen{};
        lijsten = StaalModelLijsten{};
        KRLIB_Free("RekHernummering", &tabel, sizeof(int), __FILE__, __LINE__);
        if (model) Rek_FreeModel(&model);
        GlobaleCombinatieLijst_Vrij();
        Create();
        ASSERT_EQ(Material(rektest::kSolveE, 0, 0.3, 1.2e-5, 235.0), 1);
        ASSERT_EQ(Profile(rektest::kSolveA, rektest::kSolveI), 1);
        std::strcpy(model->profielen[0].naam, "IPE300");
    }
    // A 6 m beam on a pin and a roller (kernel member 1).
    void LiggerOpSteunen() {
        Knoop(0, 0, kRigid, kRigid, 0);
        Knoop(6, 0, 0, kRigid, 0);
        Staaf(1, 2);
        Steun(1, 1);
        Steun(1, 3);
        Steun(2, 3);
    }
    // One load case q (kN/m) on member 1 and the combinations {type, factor}; the results made.
    void Belasting(double q, std::initializer_list<std::pair<int, double>> combinaties) {
        ASSERT_EQ(Rek_AddLoadCase(model, "q", 0), 1);
        if (q != 0.0) {
            Q(1, 0, q);
        }
        int c = 0;
        for (const auto& [type, factor] : combinaties) {
            ASSERT_EQ(Rek_AddCombination(model, "combinatie", type), 1);
            ASSERT_EQ(Rek_AddCombinationFactor(model, ++c, 1, factor), 1);
        }
        ASSERT_EQ(Rek_AllocResults(model), 0);
    }
    int Solve() {
        if (!tabel) {
            EXPECT_EQ(Rek_RenumberNodes(model, &tabel, &d), 0);
        }
        code = eq = 0;
        return Rek_SolveEx(model, &code, 1.6, 1.0, tabel, d, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                           nullptr, ProcesStaal_Voorbereiden, ProcesStaal_Afsluiten, ProcesStaal_VoorBelastingGeval,
                           ProcesStaal_NaBelastingGeval, ProcesStaal_VoorSlag, ProcesStaal_ToetsCombinatie, nullptr, 0,
                           nullptr, &eq, 0);
    }
    // The largest unity check the steel library gives for the saved record's member and forces.
    float DirecteToets(const STR_STAAL* bewaard) {
        STR_STAAL kopie{};
        EXPECT_TRUE(ProcesStaal_BewaarToets(&kopie, bewaard));
        KRSTL_Init_Uc(&kopie.nuc, &kopie.UC);
        KRSTL_Toets_Sterkte_Stab(&kopie.SA, &kopie.BG, kopie.PG, kopie.PG4, kopie.MG, &kopie.IG, &kopie.KR,
                                 &kopie.BEL, &kopie.RES, &kopie.nuc, &kopie.UC);
        float uc = 0.0f;
        int16_t i = 0;
        KRSTL_Bep_Maatg_Unity(kopie.nuc, kopie.UC, &uc, &i);
        KRSTL_Free_Pg_till_Mg(&kopie);
        KRSTL_Free_Sg_till_Uc(&kopie);
        return uc;
    }
    float MaxMoment(const STR_STAAL* R) {
        float m = 0.0f;
        for (int i = 0; i < R->IG.nDrsn; ++i) m = std::max(m, std::fabs(R->KR.KR_D[i].msd[0]));
        return m;
    }

    StaalToetsInstellingen inst{};
    StaalModelLijsten lijsten{};
    StaalToetsOpties opties{};
    int* tabel = nullptr;
    int d = 0, code = 0, eq = 0;
};

TEST_F(ToetsPassTest, SimplySupportedBeamGoverningRecordIsTheLibrarysLargestUnityCheck) {
    LiggerOpSteunen();
    Belasting(-20.0, {{1, 1.0}, {1, 1.5}});
    Module(0, 1, 6000.0f, 2);
    ASSERT_EQ(Solve(), 0);
    EXPECT_EQ(code, 0);

    const StaalToetsResultaat* r = ProcesStaal_MaatgevendeToetsing(5, -3, -2);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->aanwezig, 1);
    // mode 2 keeps the deep copy of the worst combination: the second, factor 1.5
    const STR_STAAL* S = ProcesStaal_Toestand().bewaard[0];
    EXPECT_EQ(S->IG.bgk, -2);
    // q L^2 / 8 = 1.5 x 20 x 36 / 8 = 135 kNm = 135e6 Nmm at mid-span
    EXPECT_NEAR(MaxMoment(S), 135e6f, 135e6f * 1e-3f);
    const float direct = DirecteToets(S);
    EXPECT_GT(direct, 0.0f);
    EXPECT_NEAR(r->uc, direct, 1e-6f * direct);
    // the copy owns its arrays: they are not the working record's
    EXPECT_NE(S->IG.SG.get(), nullptr);
    EXPECT_EQ(ProcesStaal_Toestand().staal.IG.SG.get(), nullptr);
}

TEST_F(ToetsPassTest, OutOfPlaneEndMomentsAddTheSectionOfTheirZeroCrossing) {
    LiggerOpSteunen();
    Belasting(-20.0, {{1, 1.0}});
    Module(0, 1, 6000.0f, 2);
    // out-of-plane moments 1 and -2 kNm at the ends, none at mid-span (below the threshold): the
    // line between them crosses zero at 1 / 3 of 6000 = 2000 mm, neither a tenth nor a quarter
    auto* v = ProcesStaal_Element<StaalKrachtVerloop>(inst.krachtVerlopen, 0);
    v->Mbegin = 1e6f;
    v->Meind = -2e6f;
    ASSERT_EQ(Solve(), 0);
    const STR_STAAL* S = ProcesStaal_Toestand().bewaard[0];
    EXPECT_FLOAT_EQ(S->KR.plts_mz_extr, 2000.0f);
    bool gevonden = false;
    for (int i = 0; i < S->IG.nDrsn; ++i)
        if (S->IG.DG[i].xPos == 2000.0f) {
            gevonden = true;
            EXPECT_EQ(S->IG.DG[i].eSoortPos & ~STLPOS_MAATGEVEND, SNEDE_EXTRA);
            // the course is the parabola through (0, 1e6), (3000, 0), (6000, -2e6) Nmm:
            // a = -1/18, b = -500/3, c = 1e6, at 2000: -222222 - 333333 + 1000000 = 444444
            EXPECT_NEAR(S->KR.KR_D[i].msd[1], 444444.4f, 2.0f);
        }
    EXPECT_TRUE(gevonden);
    const StaalToetsResultaat* r = ProcesStaal_MaatgevendeToetsing(5, -3, -2);
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(r->uc, DirecteToets(S), 1e-6f * r->uc);
}

TEST_F(ToetsPassTest, TwoMemberPortalGoverningRecordIsTheLibrarysLargestUnityCheck) {
    // beam 0,4 - 6,4 on a roller at its end, column 0,4 - 0,0 with a fixed base: the beam (kernel
    // member 1) is the steel member
    Knoop(0, 0, kRigid, kRigid, kRigid);
    Knoop(0, 4);
    Knoop(6, 4, 0, kRigid, 0);
    Staaf(2, 3);
    Staaf(2, 1);
    Steun(1, 1);
    Steun(1, 3);
    Steun(1, 5);
    Steun(3, 3);
    ASSERT_EQ(Rek_AddLoadCase(model, "q", 0), 1);
    Q(1, 0, -15.0);
    ASSERT_EQ(Rek_AddCombination(model, "uiterst", 1), 1);
    ASSERT_EQ(Rek_AddCombinationFactor(model, 1, 1, 1.0), 1);
    ASSERT_EQ(Rek_AllocResults(model), 0);
    Module(0, 1, 6000.0f, 2);
    ASSERT_EQ(Solve(), 0);
    const StaalToetsResultaat* r = ProcesStaal_MaatgevendeToetsing(5, -3, -2);
    ASSERT_NE(r, nullptr);
    const STR_STAAL* S = ProcesStaal_Toestand().bewaard[0];
    EXPECT_EQ(S->IG.staaf1, 1);
    // the corner: no support, two members, the rigid column holds the beam's begin against rotation
    EXPECT_EQ(S->IG.opleg[0], 6);
    EXPECT_EQ(S->IG.opleg[1], 1);  // the roller across the beam
    const float direct = DirecteToets(S);
    EXPECT_GT(direct, 0.0f);
    EXPECT_NEAR(r->uc, direct, 1e-6f * direct);
}

TEST_F(ToetsPassTest, MemoryExhaustionAndAbortStopTheSolve) {
    LiggerOpSteunen();
    Belasting(-20.0, {{1, 1.0}});
    Module(0, 1, 6000.0f, 0);
    // the prepare hook's first table cannot be had: "REK_MEMORY" and 3
    win32::ClearRecordedMessageBoxes();
    Rek_SelectModel(model);
    krlib::FailNextAllocations(1);
    EXPECT_EQ(ProcesStaal_Voorbereiden(model), 3);
    ASSERT_EQ(win32::RecordedMessageBoxes().size(), 1u);
    EXPECT_NE(win32::RecordedMessageBoxes()[0].text.find("geheugen"), std::string::npos);
    ProcesStaal_Einde(false, model, true, false, false);
    // without profile groups the prepare hook stops the solve with 3 (the code out says 10002)
    ASSERT_TRUE(ProcesStaal_Start(model, &inst, &lijsten, &opties, nullptr, 0));
    KrGlobalArray* groepen = inst.profielGroepen;
    inst.profielGroepen = nullptr;
    EXPECT_EQ(Solve(), 3);
    EXPECT_EQ(code, REK_AFGEBROKEN);
    inst.profielGroepen = groepen;
    ProcesStaal_Einde(false, model, true, false, false);
    // an abort on the report page after a combination: 10002
    CKrgPagina pagina;
    ASSERT_TRUE(ProcesStaal_Start(model, &inst, &lijsten, &opties, &pagina, 0));
    ProcesStaalPagina_Stop(&pagina);
    EXPECT_EQ(Solve(), 10002);
    ProcesStaal_Einde(true, model, true, false, false);
}

std::vector<std::pair<std::string, int>> gKoppen;

TEST_F(ToetsPassTest, HeadingsPerCaseAndTheGeneralDataOncePerPass) {
    LiggerOpSteunen();
    Belasting(-20.0, {{1, 1.0}});
    Module(0, 1, 6000.0f, 0);
    CKrgPagina pagina;
    ASSERT_TRUE(ProcesStaal_Start(model, &inst, &lijsten, &opties, &pagina, 0));
    gKoppen.clear();
    ProcesStaal_Rapport().tabelKop = [](CKrgPagina*, const char* tekst, int stijl) { gKoppen.emplace_back(tekst, stijl); };
    // two kernel runs of one pass: the general data block (23 lines kept together) once
    ASSERT_EQ(Solve(), 0);
    ASSERT_EQ(Solve(), 0);
    ProcesStaal_Rapport().tabelKop = nullptr;
    // the load case with its positive number (text 4), the combination with -number (text 5);
    // report kind 1 gives style 20500
    ASSERT_EQ(gKoppen.size(), 4u);
    EXPECT_EQ(gKoppen[0], std::make_pair(std::string("Belastinggeval 1"), 20500));
    EXPECT_EQ(gKoppen[1], std::make_pair(std::string("Belastingcombinatie 1"), 20500));
    int blokken = 0;
    for (const KrgPaginaActie& a : pagina.acties) blokken += a.soort == KrgPaginaActie::PrintVrij && a.aantal == 23;
    EXPECT_EQ(blokken, 1);
    ProcesStaal_Einde(false, model, true, false, false);
}

TEST_F(ToetsPassTest, SupportsOffTheMemberAxisGiveTheEndCodes) {
    // a beam hinged at both ends, pinned at its begin, at its end a support that holds x only,
    // inclined by the angle
    struct Geval {
        double hoek;  // degrees off the member axis
        int eindCode;
    };
    // 10 degrees: parallel to the member (within 15), no support code, an end without overhang: 4
    // 20 degrees: not parallel, the supported end gets code 1
    for (const Geval& g : {Geval{10.0, 4}, Geval{20.0, 1}}) {
        SCOPED_TRACE(g.hoek);
        NieuwModel();
        Knoop(0, 0);
        Knoop(6, 0);
        Staaf(1, 2);
        Scharnieren(0);
        Steun(1, 1);
        Steun(1, 3);
        Steun(2, 1);
        STR_REK_AANTALLEN& a = Counts();
        ASSERT_EQ(Rek_GrowArray(&model->schuineOpleggingen, a.nSchuineOpleggingen, 1), 1);
        model->schuineOpleggingen[a.nSchuineOpleggingen++] = STR_REK_SCHUINEOPLEGGING{2, 0, 0.0, g.hoek};
        model->opleggingen[2].schuin = 1;
        Module(0, 1, 6000.0f, 0);
        ASSERT_EQ(ProcesStaalProfiel_VulBuffers(nullptr, &inst, model), 0);
        STR_STAAL R{};
        ASSERT_TRUE(ProcesStaalProfiel_NaarRecord(&R));
        KRSTL_Init_Ig(1, 5, 0, &R.IG);
        R.IG.staaf1 = R.IG.staaf2 = 1;
        double hoek = 0.0;
        int mislukt = 0;
        StaalModel_Opzet(model, &lijsten, 0, &R, &hoek, &mislukt);
        EXPECT_EQ(mislukt, 0);
        EXPECT_EQ(R.IG.opleg[0], 1);  // x and z held
        EXPECT_EQ(R.IG.klassifikatie[0], 2);  // hinged at both ends
        EXPECT_EQ(R.IG.opleg[1], g.eindCode);
        EXPECT_NEAR(hoek, 0.0, 1e-9);
        KRSTL_Free_Pg_till_Mg(&R);
        KRSTL_Free_Sg_till_Uc(&R);
        ProcesStaal_Einde(false, model, true, false, false);
    }
}

TEST_F(ToetsPassTest, ProfileBeyondTheBufferIsReportedAndFiledAsNotCalculated) {
    LiggerOpSteunen();
    Belasting(-20.0, {{1, 1.0}});
    Module(0, 1, 6000.0f, 0);
    ASSERT_EQ(ProcesStaal_Voorbereiden(model), 0);
    STR_STAAL& R = ProcesStaal_Toestand().staal;
    auto meldingen = [&](int code) {
        int n = 0;
        for (int i = 0; i < R.nuc; ++i) n += R.UC[i].eMelding == code ? 1 : 0;
        return n;
    };
    // a member whose profile number lies beyond the buffer: the set-up names it (78) and the
    // check counts as not calculated
    model->staafDelen[0].profiel = KRSTL_GetProfBuffer_Aantal() + 1;
    ASSERT_TRUE(ProcesStaalProfiel_NaarRecord());
    ProcesStaal_InitRecords(&R, 0, 0, 1, -1, 1, 1);
    ProcesStaal_ToetsStaaf(-1, 1, 1, 1, 0, model, &inst, &lijsten, &opties, &R, false, false);
    EXPECT_EQ(meldingen(78), 1);
    const StaalToetsResultaat* r = ProcesStaal_MaatgevendeToetsing(5, -3, -2);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->aanwezig, 1);
    EXPECT_FLOAT_EQ(r->uc, 999.0f);  // 1000 of the not-calculated record, filed capped at 999
    KRSTL_Free_Sg_till_Uc(&R);
    // the governing profile index itself beyond an empty buffer (a member that was never found
    // in the model): the check reports 78 as well, where it would end without a trace
    const int16_t n = KRSTL_GetProfBuffer_Aantal();
    KRSTL_SetProfBuffer_Aantal(0);
    ProcesStaal_InitRecords(&R, 7, 7, 1, -1, 1, 1);
    ProcesStaal_ToetsStaaf(-1, 1, 1, 1, 0, model, &inst, &lijsten, &opties, &R, false, false);
    KRSTL_SetProfBuffer_Aantal(n);
    EXPECT_EQ(meldingen(11), 1);  // the set-up: the first member is no member of the model
    EXPECT_EQ(meldingen(78), 1);
    EXPECT_EQ(ProcesStaal_Toestand().samenvattingen[0].meldingen[1].code, 78);
    KRSTL_Free_Sg_till_Uc(&R);
}

TEST_F(ToetsPassTest, ACalculationThatIsNotOkIsFiledAsNotCalculated) {
    // the module's material is concrete: the member set-up refuses it (49, severity 10), the list
    // holds warnings only, and the combination must still govern the pass
    auto* mk = static_cast<MateriaalKeuzeRecord*>(StaalModule_Materialen()->data);
    std::strcpy(mk->Naam, "beton");
    mk->MatSoort = 2;
    LiggerOpSteunen();
    Belasting(-20.0, {{1, 1.0}});
    Module(0, 1, 6000.0f, 2);
    ASSERT_EQ(Solve(), 0);
    const StaalToetsResultaat* r = ProcesStaal_MaatgevendeToetsing(5, -3, -2);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->aanwezig, 1);
    EXPECT_FLOAT_EQ(r->uc, 999.0f);  // 1000 of the not-calculated record, filed capped at 999
    // the summary carries the refusal as its message
    const StaalToetsSamenvatting& t = ProcesStaal_Toestand().samenvattingen[0];
    EXPECT_EQ(t.meldingen[0].code, 49);
    EXPECT_STREQ(t.meldingen[0].tekst, "1");
}

TEST_F(ToetsPassTest, ASavedCopyThatCannotAllocateIsReported) {
    LiggerOpSteunen();
    Belasting(0.0, {});
    Module(0, 1, 6000.0f, 2);
    ASSERT_EQ(ProcesStaal_Voorbereiden(model), 0);
    staaltest::CheckRecord R(1, 300.0f, 150.0f, -1, 1);
    R.R.IG.staaf1 = R.R.IG.staaf2 = 1;
    ASSERT_EQ(KRSTL_Alloc_Extra_PG(&R.R.PG[0].pExtra_PG), 1);
    R.Check(1, 6221, 0.5f);
    STR_STAAL S{};
    krlib::FailNextAllocations(1);
    EXPECT_FALSE(ProcesStaal_BewaarToets(&S, &R.R));
    // copied again over the first copy: the copy owns its profile's extra data and its list (the
    // fixture checks that nothing is left behind)
    EXPECT_TRUE(ProcesStaal_BewaarToets(&S, &R.R));
    EXPECT_TRUE(ProcesStaal_BewaarToets(&S, &R.R));
    EXPECT_EQ(S.IG.SG[0].iStaaf, 1);
    ASSERT_NE(S.PG[0].pExtra_PG.get(), nullptr);
    EXPECT_NE(S.PG[0].pExtra_PG.get(), R.R.PG[0].pExtra_PG.get());
    ASSERT_EQ(S.nuc, 1);
    EXPECT_FLOAT_EQ(S.UC[0].uc, 0.5f);
    KRSTL_Free_Pg_till_Mg(&S);
    KRSTL_Free_Sg_till_Uc(&S);
    // making sure the member's saved record exists: the failure shows "REK_MEMORY"
    win32::ClearRecordedMessageBoxes();
    krlib::FailNextAllocations(1);
    ProcesStaal_ZorgBewaard(0, &R.R);
    ASSERT_EQ(win32::RecordedMessageBoxes().size(), 1u);
    EXPECT_NE(win32::RecordedMessageBoxes()[0].text.find("geheugen"), std::string::npos);
}

TEST_F(ToetsPassTest, ImmediateThenServiceabilityDeflectionIsChecked) {
    // an immediate combination (type 7, 0.5 q), then two characteristic ones (type 2, q and 0.8 q)
    for (const int modus : {2, 0}) {
        SCOPED_TRACE(modus);
        NieuwModel();
        LiggerOpSteunen();
        Belasting(-10.0, {{7, 0.5}, {2, 1.0}, {2, 0.8}});
        Module(0, 1, 6000.0f, modus);
        auto* drb = ProcesStaal_Element<StaalDoorbuigingInstelling>(lijsten.doorbuigingInstelling, 0);
        drb->veldType = 2;
        drb->toelBijkomend = 1.0f / 333.0f;
        drb->toelEind = 0.004f;  // L/250
        drb->combinatieSoort[0] = drb->combinatieSoort[1] = 3;  // the kind of type-2 combinations
        ASSERT_EQ(Solve(), 0);
        // the immediate set was kept from the type-7 combination: mid-span 5 q L^4 / (384 EI) with
        // q = 5 kN/m, EI = 2.1e4 kNm2: 5 x 5 x 1296 / 8064000 = 4.018 mm (sign of the kernel)
        const STR_STL_ZAKKING& z = ProcesStaal_Toestand().onmiddellijk[0];
        EXPECT_NEAR(std::fabs(z.zakking[2]), 4.018f, 0.01f);
        const StaalToetsResultaat* r = ProcesStaal_MaatgevendeToetsing(5, -3, -2);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->aanwezig, 1);
        EXPECT_EQ(r->veldType, 2);
        // final deflection of q: 5 x 10 x 1296 / 8064000 = 8.036 mm, 8.036 / 6000 = 1/747 against
        // L/250: 250 / 747 = 0.3348; its additional 8.036 - 4.018 = 4.018 mm against L/333: 0.2230
        EXPECT_NEAR(r->uc, 0.3348f, 0.0005f);
        // mode 2 keeps the governing combination -2 (q); per combination the records hold the last
        // one, -3 (0.8 q: 6.429 mm), although the first had the larger ratio
        const STR_STL_DOORBUIGING* E = ProcesStaal_Toestand().doorbEind[0];
        const STR_STL_DOORBUIGING* B = ProcesStaal_Toestand().doorbBijkomend[0];
        const int16_t verwacht = modus == 2 ? -2 : -3;
        EXPECT_EQ(E->kombnr, verwacht);
        EXPECT_EQ(B->kombnr, verwacht);
        EXPECT_EQ(ProcesStaal_Toestand().bewaard[0]->DrbEind.kombnr, verwacht);
        EXPECT_NEAR(std::fabs(E->u_eind), modus == 2 ? 8.036f : 6.429f, 0.005f);
        ProcesStaal_Einde(false, model, false, true, false);
    }
}

TEST_F(ToetsPassTest, AForceJumpAtAKernelPositionSplitsItsSections) {
    // a point load of 20 kN at mid-span of a 6 m beam: the shear jumps at 3 m, not at 1.5 m
    LiggerOpSteunen();
    ASSERT_EQ(Rek_AddLoadCase(model, "P", 0), 1);
    ASSERT_EQ(Rek_AddMemberLoad(model, 1, 1, 11, -20.0, 0, 3.0, 0, 1.0), 1);
    ASSERT_EQ(Rek_AllocResults(model), 0);
    ASSERT_EQ(Rek_Solve(model, 1, 0, nullptr), 0);
    STR_REK_SELECTIE* sel = nullptr;
    int twee = 0;
    ASSERT_EQ(Rek_SelectMembers(model, 0, 0, 3, 3, 0, 1, &twee, &sel), 0);
    STR_INVOER_GEG IG{};
    STR_KRACHTEN KR{};
    KR.lschema[0] = 6000.0f;
    ASSERT_EQ(KRSTL_Malloc_Sg(2, &IG.SG), 1);
    IG.SG[0].Lengte = 6000.0f;
    IG.nstvn = 1;
    int16_t n = 0;
    const double posities[2] = {3.0, 1.5};
    EXPECT_TRUE(StaalSnede_Kritiek(model, sel, 2, posities, SNEDE_KRITIEK_1, 3, StaalDrempels{50.0f, 50.0f, 50000.0f},
                                   &n, &IG));
    Rek_FreeSelection(sel);
    ASSERT_EQ(n, 6);
    StaalSnede_Ordenen(&IG, &KR, &n);
    // 1500 three times merges into one; 2998, 3000 and 3002 stay (2 mm apart)
    ASSERT_EQ(n, 4);
    const float x[4] = {1500.0f, 2998.0f, 3000.0f, 3002.0f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(IG.DG[i].xPos, x[i]);
        EXPECT_EQ(IG.DG[i].eSoortPos, SNEDE_KRITIEK_1);
    }
    KRSTL_Free_Sg(&IG.SG);
    KRSTL_Free_Dg(&IG.DG);
}

TEST(StaalStabiliteit, StiffnessNumbersAndBucklingDataFromTheModule) {
    STR_STAAL R{};
    StaalKnikGegevens k{};
    k.klassifikatie[0] = 1;
    k.klassifikatie[1] = 2;
    k.kniklengte[0] = 5000.0f;
    k.kniklengte[1] = 2500.0f;
    k.drukkracht[0] = -1000.0f;
    k.stijfheid[0][0] = 0.01f;  // at the limit: the restraint counts as absent
    k.stijfheid[1][0] = 0.5f;   // c = 1 / r = 2
    StaalToetsInstellingen inst{};
    StaalToetsInstellingen_Init(&inst);
    inst.knikSchakelaar = 3;
    inst.stabiliteitsSchakelaar = 1;
    ProcesStaal_StabiliteitsGegevens(&inst, &k, nullptr, nullptr, nullptr, &R);
    EXPECT_EQ(R.IG.klassifikatie[0], 1);
    EXPECT_EQ(R.IG.klassifikatie[1], 2);
    EXPECT_FLOAT_EQ(R.KR.lknik[0], 5000.0f);
    EXPECT_FLOAT_EQ(R.KR.lknik[1], 2500.0f);
    EXPECT_FLOAT_EQ(R.KR.c[0][0], 1e15f);
    EXPECT_FLOAT_EQ(R.KR.cb[1][0], 2.0f);
    EXPECT_EQ(R.BG.bg_knik, 3);
    EXPECT_EQ(R.IG.bKipNauwkeurig, 0);
    // no compression in the record: ncsd 0, the leaning load 0 - (-1000)
    EXPECT_FLOAT_EQ(R.KR.aanp_bel[0], 1000.0f);
}

TEST_F(ToetsPassTest, DividaredWeldBlock) {
    Profile(rektest::kSolveA, rektest::kSolveI);
    model->profielen[1].type = PRF_KP_DIVIDARED;
    Knoop(0, 0);
    Knoop(6, 0);
    Staaf(1, 2);       // kernel member 1: not a Dividared
    Staaf(1, 2, 2);    // kernel member 2: a Dividared
    KrGlobalArray staven{};
    StaalStaafRecord groepen[2] = {};
    groepen[0].eersteElement = 0;  // the first group: member 1 only
    groepen[0].aantalElementen = 1;
    groepen[1].eersteElement = 0;  // the second: both members
    groepen[1].aantalElementen = 2;
    staven.data = groepen;
    staven.count = staven.capacity = 2;
    DividaredLasMaxima lassen{120.0, 99.0, 5.0, 6.0, 15.0};
    // a group without a Dividared member prints nothing
    EXPECT_TRUE(UitvoerStaal_DividaredLassen(nullptr, model, &staven, &lassen, 0, "", -1, true).empty());
    // with bulkheads: title, profile line, four rows, the closing note; 120 prints as "> 99",
    // 99 exactly as 99
    const auto vier = UitvoerStaal_DividaredLassen(nullptr, model, &staven, &lassen, 1, "IPE300", 2, true);
    ASSERT_EQ(vier.size(), 7u);
    EXPECT_EQ(vier[0], "Lasdiktes Dividared");
    EXPECT_NE(vier[1].find("2: "), std::string::npos);
    EXPECT_EQ(vier[2], "Las lijf - bovenplaat: a > 99 mm");
    EXPECT_EQ(vier[3], "Las lijf - onderplaat: a = 99 mm");
    EXPECT_EQ(vier[6], "De schotlassen gelden voor de schotten van de ligger.");
    // without bulkheads and without a profile text: title and two rows
    const auto twee = UitvoerStaal_DividaredLassen(nullptr, model, &staven, &lassen, 1, "", 2, false);
    ASSERT_EQ(twee.size(), 3u);
    EXPECT_EQ(twee[2], "Las lijf - onderplaat: a = 99 mm");
}

TEST_F(ToetsPassTest, ChainOfMemberPartsAndOfAClosedRun) {
    // one 6 m member of three 2 m parts with profiles 1, 2 and 3
    for (const char* naam : {"IPE240", "IPE200"}) {
        const int p = Profile(rektest::kSolveA, rektest::kSolveI);
        std::strcpy(model->profielen[p - 1].naam, naam);
    }
    Knoop(0, 0);
    Knoop(6, 0);
    Staaf(1, 2);
    STR_REK_AANTALLEN& a = Counts();
    ASSERT_EQ(Rek_GrowArray(&model->staafDelen, a.nStaafDelen, 1), 1);
    ASSERT_EQ(Rek_GrowArray(&model->staafDelen, a.nStaafDelen + 1, 1), 1);
    model->staven[0].nDelen = 3;
    for (int d = 0; d < 3; ++d) {
        STR_REK_STAAFDEEL& deel = model->staafDelen[d];
        deel = STR_REK_STAAFDEEL{};
        deel.staaf = 1;
        deel.lengte = 2.0;
        deel.profiel = d + 1;
        deel.materiaal = 1;
    }
    a.nStaafDelen = 3;
    Belasting(0.0, {});
    Module(0, 1, 6000.0f, 0);
    ProcesStaal_Element<StaalProfielVerwijzing>(inst.profielGroepen, 0)->aantalProfielen = 3;
    ASSERT_EQ(ProcesStaalProfiel_VulBuffers(nullptr, &inst, model), 0);
    STR_STAAL R{};
    int balk = 0, soort = 0;
    float lengte = 0.0f;
    double hoek = 0.0;
    StaalModel_Staafketen(model, 0, 0, &R, &balk, &soort, &lengte, &hoek);
    ASSERT_EQ(R.IG.nstvn, 3);
    EXPECT_FLOAT_EQ(lengte, 6000.0f);
    const STR_STAVEN_GEG* sg = R.IG.SG;
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(sg[j].iStaaf, 1);
        EXPECT_EQ(sg[j].iProf, j + 1);
        EXPECT_FLOAT_EQ(sg[j].xBegin, 2000.0f * j);
        EXPECT_FLOAT_EQ(sg[j].Lengte, 2000.0f);
    }
    EXPECT_EQ(sg[0].iKnoop, 1);  // only the first part carries the begin node
    EXPECT_EQ(sg[1].iKnoop, 0);
    EXPECT_EQ(sg[2].iKnoop, 0);
    EXPECT_EQ(sg[3].iKnoop, 2);  // the closing entry the end node
    // several plain profiles along the run: message 43 of severity 3
    ASSERT_GE(R.ERR.aantal, 1);
    EXPECT_EQ(R.ERR.rec[0], 43);
    EXPECT_EQ(R.ERR.prio[0], 3);
    // the governing profile is the one with the smallest section modulus about the axis
    // (IPE 200 of the three) and every entry carries it
    const STR_PROFIEL_GEG* buffer = KRSTL_GetProfBuffer_Pointer();
    EXPECT_EQ(sg[0].iProfMin, 3);
    EXPECT_LT(buffer[2].w[0], buffer[1].w[0]);
    EXPECT_LT(buffer[1].w[0], buffer[0].w[0]);
    for (int j = 0; j <= 3; ++j) EXPECT_EQ(sg[j].iProfMin, 3);
    KRSTL_Free_Sg_till_Uc(&R);
}

TEST_F(ToetsPassTest, AClosedRunTakesItsDirectionFromTheInnerNodes) {
    // A (0, 0) -> B (6, 0) -> C (3, 4) -> A: the inner nodes B and C give atan2(0 - 4, 6 - 3)
    Knoop(0, 0);
    Knoop(6, 0);
    Knoop(3, 4);
    Staaf(1, 2);
    Staaf(2, 3);
    Staaf(3, 1);
    Belasting(0.0, {});
    Module(0, 3, 15000.0f, 0);
    ASSERT_EQ(ProcesStaalProfiel_VulBuffers(nullptr, &inst, model), 0);
    STR_STAAL R{};
    int balk = 0, soort = 0;
    float lengte = 0.0f;
    double hoek = 0.0;
    StaalModel_Staafketen(model, 0, 2, &R, &balk, &soort, &lengte, &hoek);
    EXPECT_NEAR(hoek, std::atan2(-4.0, 3.0) * 180.0 / 3.14159265358979323846, 1e-9);
    EXPECT_EQ(R.IG.nstvn, 3);
    EXPECT_FLOAT_EQ(lengte, 16000.0f);  // 6 + 5 + 5 m
    KRSTL_Free_Sg_till_Uc(&R);
}

// ---- check sections -----------------------------------------------------------------------------

struct Sneden {
    STR_INVOER_GEG IG{};
    STR_KRACHTEN KR{};
    STR_STAAL R{};
    explicit Sneden(std::initializer_list<float> lengtes) {
        KR.lschema[0] = 0;
        for (float l : lengtes) KR.lschema[0] += l;
        EXPECT_EQ(KRSTL_Malloc_Sg(static_cast<int16_t>(lengtes.size() + 1), &IG.SG), 1);
        float x = 0;
        int j = 0;
        for (float l : lengtes) {
            IG.SG[j].xBegin = x;
            IG.SG[j].Lengte = l;
            x += l;
            ++j;
        }
        IG.nstvn = static_cast<int16_t>(lengtes.size());
    }
    ~Sneden() {
        KRSTL_Free_Sg(&IG.SG);
        KRSTL_Free_Dg(&IG.DG);
    }
};

TEST(StaalSnede, CloseSectionsMergeWithTheirKindsAndOutsideOnesSnapOrDrop) {
    Sneden s({4000.0f});
    int16_t n = 0;
    struct {
        float x;
        int32_t soort;
    } in[] = {{1000.0f, 8}, {1001.4f, 128}, {2000.0f, 16}, {2001.6f, 256}, {4002.0f, 64}, {4008.0f, 64},
              {-0.5f, 1}};
    for (const auto& i : in) ASSERT_TRUE(StaalSnede_Toevoegen(i.x, i.soort, &n, &s.IG.DG));
    // 1.0005 L = 4002 moves to L; 1.002 L = 4008 (more than 1 mm beyond L) is dropped
    StaalSnede_Ordenen(&s.IG, &s.KR, &n);
    ASSERT_EQ(n, 5);
    const STR_DOORSN_STAALSTAAF* d = s.IG.DG;
    EXPECT_FLOAT_EQ(d[0].xPos, -0.5f);
    EXPECT_FLOAT_EQ(d[1].xPos, 1001.4f);  // 1.4 mm apart: one section, kinds ORed
    EXPECT_EQ(d[1].eSoortPos, 8 | 128);
    EXPECT_FLOAT_EQ(d[2].xPos, 2000.0f);  // 1.6 mm apart: both stay
    EXPECT_FLOAT_EQ(d[3].xPos, 2001.6f);
    EXPECT_FLOAT_EQ(d[4].xPos, 4000.0f);
    EXPECT_EQ(d[4].eSoortPos, 64);
    // the array grows in blocks of ten
    EXPECT_EQ(KRSTL_Dg_Count(&s.IG.DG), 10);
}

TEST(StaalSnede, TheEndOfTheLastMemberPlusTwoMillimetresBelongsToTheLastMember) {
    Sneden s({3000.0f, 2000.0f});
    int16_t n = 0;
    ASSERT_TRUE(StaalSnede_Toevoegen(3000.0f, SNEDE_VERBINDING, &n, &s.IG.DG));  // 2998 and 3002
    ASSERT_TRUE(StaalSnede_Toevoegen(5002.0f, SNEDE_EXTRA, &n, &s.IG.DG));
    ASSERT_TRUE(StaalSnede_Toevoegen(5002.3f, SNEDE_EXTRA, &n, &s.IG.DG));
    StaalSnede_StaafNummers(n, &s.IG);
    EXPECT_EQ(s.IG.DG[0].iStaafVolgNr, 1);
    EXPECT_EQ(s.IG.DG[1].iStaafVolgNr, 2);
    EXPECT_EQ(s.IG.DG[2].iStaafVolgNr, 2);   // 5000 + 2 <= 5000 + 2.2
    EXPECT_EQ(s.IG.DG[3].iStaafVolgNr, -1);  // 5002.3 lies beyond
}

TEST(StaalSnede, StandardPositionsJointsAndRestraintsInsideTheMember) {
    Sneden s({2500.0f, 3500.0f});
    STR_KRACHT_KIP_EN_KNIKKIP& kip = s.KR.kip_knikkip[0];
    kip.keuze_ongest_lengte[0] = 4;  // a list of top restraints: 2000, 2000, 3000
    kip.aantal_delen[0] = 3;
    kip.kip_longest[0][0] = kip.kip_longest[0][1] = 2000.0f;
    kip.kip_longest[0][2] = 3000.0f;
    std::strcpy(s.KR.szKipsteunenBovenInvoer, "2;2;3");
    int16_t n = 0;
    ASSERT_TRUE(StaalSnede_Standaard(&s.IG, &s.KR, &n));
    // 5 fractions, 9 tenths, the joint at 2500 twice, restraints at 0, 2000 and 4000 (7000 lies
    // beyond 1.0001 L)
    ASSERT_EQ(n, 5 + 9 + 2 + 3);
    const STR_DOORSN_STAALSTAAF* d = s.IG.DG;
    EXPECT_FLOAT_EQ(d[14].xPos, 2498.0f);
    EXPECT_EQ(d[14].eSoortPos, SNEDE_VERBINDING);
    EXPECT_FLOAT_EQ(d[15].xPos, 2502.0f);
    const int32_t kip0 = SNEDE_KIP_BOVEN | SNEDE_KIP_BOVEN_VRIJ;  // not continuously restrained
    for (int i = 16; i < 19; ++i) EXPECT_EQ(d[i].eSoortPos, kip0);
    EXPECT_FLOAT_EQ(d[16].xPos, 0.0f);
    EXPECT_FLOAT_EQ(d[17].xPos, 2000.0f);
    EXPECT_FLOAT_EQ(d[18].xPos, 4000.0f);
}

TEST(StaalKrachtVerloop, MomentsZeroTenZeroGiveSevenAndAHalfAtAQuarterThroughTheCourse) {
    // sections at 0, 1000, 2000 (mid) and 4000 of a member of L = 4000, orientation 0: the
    // out-of-plane moment msd[1] from the course record
    STR_STAAL R{};
    ASSERT_EQ(KRSTL_Malloc_Sg(2, &R.IG.SG), 1);
    ASSERT_EQ(KRSTL_Malloc_Dg(4, &R.IG.DG), 1);
    ASSERT_EQ(KRSTL_Malloc_Kr_D(4, &R.KR.KR_D), 1);
    ASSERT_EQ(KRSTL_Malloc_Bel_D(4, &R.BEL.BEL_D), 1);
    ASSERT_EQ(KRSTL_Malloc_Pg(1, &R.PG), 1);
    ASSERT_EQ(KRSTL_Malloc_Mg(1, &R.MG), 1);
    R.IG.nstvn = 1;
    R.IG.nDrsn = 4;
    R.IG.SG[0].iProf = R.IG.SG[0].iProfMin = R.IG.SG[0].iMat = R.IG.SG[0].iMatMin = 1;
    R.IG.SG[0].Lengte = 4000.0f;
    R.PG[0].a = 5381.0f;
    R.PG[0].w[0] = 557000.0f;
    R.PG[0].w[1] = 80500.0f;
    R.KR.lschema[0] = R.KR.lschema[1] = 4000.0f;
    const float x[4] = {0.0f, 1000.0f, 2000.0f, 4000.0f};
    for (int i = 0; i < 4; ++i) {
        R.IG.DG[i].xPos = x[i];
        R.IG.DG[i].iStaafVolgNr = 1;
    }
    R.SA.begin = 1;
    R.SA.middeny = R.SA.middenz = 3;
    R.SA.einde = 4;
    R.SA.mymax = R.SA.mzmax = R.SA.mwrmax = -1;
    StaalKrachtVerloop v{};
    v.Mmidden = 10.0f;
    v.Mwringing = 3.0f;
    KrGlobalArray tabel{};
    tabel.data = &v;
    tabel.count = tabel.capacity = 1;
    ProcesStaal_KrachtVerloop(&tabel, 0, 0, &R);
    EXPECT_FLOAT_EQ(R.KR.KR_D[0].msd[1], 0.0f);
    EXPECT_NEAR(R.KR.KR_D[1].msd[1], 7.5f, 1e-5f);  // 10 (1 - (1000 / 2000)^2)
    EXPECT_FLOAT_EQ(R.KR.KR_D[2].msd[1], 10.0f);
    EXPECT_FLOAT_EQ(R.KR.KR_D[0].mwr, 3.0f);  // torsion at the standard sections
    KRSTL_Free_Pg_till_Mg(&R);
    KRSTL_Free_Sg_till_Uc(&R);
}

TEST(StaalKrachtVerloop, MomentsZeroTenZeroGiveSevenAndAHalfAtAQuarter) {
    // parabola through (0, 0), (2000, 10), (4000, 0): y = 10 (1 - ((x - 2000) / 2000)^2), 7.5 at 1000
    float a = 0, b = 0, c = 0;
    ASSERT_TRUE(ProcesStaal_Parabool(0.0f, 2000.0f, 4000.0f, 0.0f, 10.0f, 0.0f, &a, &b, &c));
    EXPECT_NEAR(a * 1000.0f * 1000.0f + b * 1000.0f + c, 7.5f, 1e-5f);
    // the lines through the middle value when a parabola is refused
    EXPECT_DOUBLE_EQ(ProcesStaal_Lijn(0, 0, 2000, 10, 1000), 5.0);
    EXPECT_DOUBLE_EQ(ProcesStaal_Lijn(5, 3, 5, 9, 7), 3.0);
}

TEST(StaalStandaardSnede, IndexOfAStandardSection) {
    STR_STL_ALGEMEEN SA{};
    SA.begin = 1;
    SA.einde = 9;
    SA.mymax = 4;
    SA.mzmax = 5;
    SA.mwrmax = 6;
    SA.middeny = SA.middenz = 7;
    EXPECT_EQ(UitvoerStaal_StandaardSnedeIndex(&SA, 4), 3);
    EXPECT_EQ(UitvoerStaal_StandaardSnedeIndex(&SA, 8), -1);
    EXPECT_EQ(UitvoerStaal_StandaardSnedeIndex(&SA, 0), 0);
    SA.mymax = 1;
    EXPECT_EQ(UitvoerStaal_StandaardSnedeIndex(&SA, 1), 1);
}

// ---- deflection -----------------------------------------------------------------------------------

TEST(StaalHorVerpl, UnityCheckFromTheAllowedValueAndTheRatio) {
    STR_STL_DOORBUIGING D{};
    D.toel_hor_verpl = 300.0f;
    D.toel_hor_doorb = 500.0f;
    D.verh_u_eind = 450.0f;
    // h/300 allowed, h/450 found: 300 / 450 = 0.6667
    EXPECT_NEAR(ProcesStaal_HorVerplUc(&D), 300.0f / 450.0f, 1e-6f);
    // check type 1 takes the allowed horizontal deflection: 500 / 450
    D.eMtgTypeToetsing_eind = 1;
    EXPECT_NEAR(ProcesStaal_HorVerplUc(&D), 500.0f / 450.0f, 1e-6f);
    D.verh_u_eind = 0.0005f;
    EXPECT_FLOAT_EQ(ProcesStaal_HorVerplUc(&D), 999.0f);
}

// The governing additional (B) and final (E) records after a deflection check of D: the old
// records hold combination -3 (second results -4), the current combination is -5.
TEST(StaalDoorbuigingBoekhouding, GoverningRecordsByModeFieldTypeAndSatisfiedFlag) {
    struct Geval {
        const char* naam;
        int veldType;
        bool modus2;
        int eindVoldoet;  // D.eind_voldoet
        float rB, rE;     // current ratios
        float uEind;      // D.u_eind (old first result 8, second 5)
        float verhTot;    // D.verh_u_tot (old second total ratio 12 / 6000 = 0.002)
        int16_t B1, E1, E2;  // expected B.kombnr, E.kombnr, E.kombnr2
        int32_t eVoldoet;    // expected E.eind_voldoet
    };
    const Geval gevallen[] = {
        // every relevant combination overwrites outside mode 2, whatever its ratio; the second
        // results are put back
        {"per combinatie", 2, false, 1, 0.2f, 0.3f, 6.0f, 0.003f, -5, -5, -4, 1},
        // mode 2: smaller ratios leave both records; the second total ratio 0.002 > 0.001 of the
        // current combination still takes the second result
        {"kleiner", 2, true, 1, 0.2f, 0.3f, 6.0f, 0.001f, -3, -3, -5, 0},
        {"kleiner, tweede blijft", 2, true, 1, 0.2f, 0.3f, 6.0f, 0.003f, -3, -3, -4, 0},
        // larger ratios replace both records (the second results put back)
        {"groter", 2, true, 1, 0.95f, 0.85f, 6.0f, 0.003f, -5, -5, -4, 1},
        // field type 4: a deflection at least the first result's replaces the first result even
        // when the record stays; one below the second result's replaces the second
        {"type 4, eerste", 4, true, 1, 0.2f, 0.3f, 10.0f, 0.003f, -3, -5, -4, 0},
        {"type 4, tweede", 4, true, 1, 0.2f, 0.3f, 3.0f, 0.003f, -3, -3, -5, 0},
        // field type 4, satisfied and a larger ratio: the record is replaced, but in mode 2 the
        // failed final deflection of the old record stays failed
        {"type 4, vervangen", 4, true, 1, 0.2f, 0.9f, 10.0f, 0.003f, -3, -5, -4, 0},
        {"type 4, per combinatie", 4, false, 1, 0.2f, 0.3f, 10.0f, 0.003f, -5, -5, -5, 1},
        // field type 4, not satisfied: replaced when the governing ratio exceeds the current one
        {"type 4, voldoet niet", 4, true, 0, 0.2f, 0.3f, 10.0f, 0.003f, -3, -5, -4, 0},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        STR_STL_DOORBUIGING B{}, E{}, D{};
        for (STR_STL_DOORBUIGING* r : {&B, &E}) {
            r->type = g.veldType;
            r->kombnr = -3;
            r->kombnr2 = -4;
            r->veldlengte = 6000.0f;
            r->faktor_eind2 = 1.0f;
            r->u_eind = 8.0f;
            r->u_eind2 = 5.0f;
            r->u_tot2 = 12.0f;
            r->eind_voldoet = 0;
        }
        D.type = g.veldType;
        D.kombnr = D.kombnr2 = -5;
        D.iKombTypeIndex = 0;  // the current combination's kind is that of both checks
        D.iHostWoorden[0] = D.iHostWoorden[1] = 0;
        D.iHostWoorden[2] = D.iHostWoorden[3] = 1;
        D.eind_voldoet = g.eindVoldoet;
        D.bijk_voldoet = 1;
        D.u_eind = g.uEind;
        D.verh_u_tot = g.verhTot;
        D.veldlengte = 6000.0f;
        STR_STAAL R{};
        // the governing ratios 0.9 (additional) and 0.8 (final)
        ProcesStaal_DoorbuigingBoekhouding(-1, g.modus2, &R, &D, &B, &E, g.rB, g.rE, 0.9f, 0.9f, 0.8f);
        EXPECT_EQ(B.kombnr, g.B1);
        EXPECT_EQ(E.kombnr, g.E1);
        EXPECT_EQ(E.kombnr2, g.E2);
        EXPECT_EQ(E.eind_voldoet, g.eVoldoet);
    }
}

}  // namespace
