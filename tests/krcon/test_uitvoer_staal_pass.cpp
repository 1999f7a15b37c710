// The steel reports through a whole check pass of the frame kernel: the detailed report after
// the member check (report kind 1) and the tabular report per combination (report kind 2).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>

#include "KrConAntwoorden.h"
#include "ProcesStaalBrand.h"
#include "ProcesStaalCombinatie.h"
#include "ProcesStaalKoppelingen.h"
#include "ProcesStaalLijsten.h"
#include "ProcesStaalResultaten.h"
#include "ProfielKeuzeRecord.h"
#include "RekResultaten.h"
#include "plat_krgrf.h"
#include "proces_staal_support.h"

namespace {

using rektest::kRigid;

// A 6 m IPE 300 S235 beam on a pin and a roller, checked by the engine as the module drives it.
class RapportPassTest : public staaltest::ProcesStaalTest {
protected:
    // Builds the smallest structure the steel module can check. Nodes come first, because Staaf
    // and Steun refer to them by number, counted from 1. Node 1 is held in directions 1 and 3 and
    // node 2 only in direction 3, so the beam carries load without axial restraint. The load is
    // left to Belasting, as it differs per test.
    void SetUp() override {
        ProcesStaalTest::SetUp();
        std::strcpy(model->profielen[0].naam, "IPE300");
        model->materialen[0].fy = model->materialen[0].fy2 = 235.0;
        KrGlobalArray* mat = StaalModule_Materialen();
        // Record size and limit are set before the resize, and data is not used until the resize
        // has succeeded. The count goes to 1 only after the record has been filled.
        mat->recordSize = sizeof(MateriaalKeuzeRecord);
        mat->limit = 10;
        ASSERT_EQ(KrGlobalArray_Resize(mat, 1, 0), 0);
        auto* m = static_cast<MateriaalKeuzeRecord*>(mat->data);
        std::strcpy(m->Naam, "S235");
        m->MatSoort = 1;
        m->Sterkte = 235.0;
        mat->count = 1;
        Knoop(0, 0, kRigid, kRigid, 0);
        Knoop(6, 0, 0, kRigid, 0);
        Staaf(1, 2);
        Steun(1, 1);
        Steun(1, 3);
        Steun(2, 3);
        krg_StartRapport(&pagina, "");
    }
    // The pass is ended before the lists are freed, because ProcesStaal_Start was handed the
    // addresses of inst and lijsten. The base class clears up last.
    void TearDown() override {
        ProcesStaal_Einde(false, model, true, false, false);
        ProcesStaal_VrijLijsten(&inst, &lijsten);
        KrGlobalArray_Free(StaalModule_Materialen());
        KRLIB_Free("RekHernummering", &tabel, sizeof(int), __FILE__, __LINE__);
        ProcesStaalTest::TearDown();
    }
    // Puts the uniform load q on member 1 in a single load case and makes one combination per
    // {type, factor} pair, numbered from 1 in the order given. {{1, 1.0}, {1, 1.5}} thus gives
    // combination 1 with 1.0 q and combination 2 with 1.5 q. The results are allocated last, when
    // the load case and the combinations are known.
    void Belasting(double q, std::initializer_list<std::pair<int, double>> combinaties) {
        ASSERT_EQ(Rek_AddLoadCase(model, "q", 0), 1);
        Q(1, 0, q);
        int c = 0;
        for (const auto& [type, factor] : combinaties) {
            ASSERT_EQ(Rek_AddCombination(model, "combinatie", type), 1);
            ASSERT_EQ(Rek_AddCombinationFactor(model, ++c, 1, factor), 1);
        }
        ASSERT_EQ(Rek_AllocResults(model), 0);
    }
    // Fills the settings and lists for one member and starts the pass, so it has to come after
    // Belasting and before Solve. To run a second pass in the same test, end the first with
    // ProcesStaal_Einde. A failed ASSERT in here leaves only this helper, not the test that called
    // it.
    void Module(int soort) {
        StaalToetsInstellingen_Init(&inst);
        ASSERT_EQ(ProcesStaal_AllocLijsten(&inst, &lijsten, 1, 1), 1);
        for (KrGlobalArray* t : {inst.profielGroepen, inst.krachtVerlopen, inst.wringGegevens, inst.opleggingen,
                                 inst.aandelen, lijsten.knikGegevens, lijsten.staafInvoer,
                                 lijsten.doorbuigingInstelling, lijsten.staven})
            t->count = 1;
        *ProcesStaal_Element<StaalProfielVerwijzing>(inst.profielGroepen, 0) =
            StaalProfielVerwijzing{235.0f, 1, 1, 1, 1, 0, 1, 0};
        auto* s = ProcesStaal_Element<StaalStaafRecord>(lijsten.staven, 0);
        s->aantalElementen = 1;
        std::strcpy(s->naam, "L1");
        auto* k = ProcesStaal_Element<StaalKnikGegevens>(lijsten.knikGegevens, 0);
        k->klassifikatie[0] = k->klassifikatie[1] = 2;
        // The same 6 m span is given twice in different units: 6000 as buckling length in mm, and
        // 6.0 as member length in m.
        k->kniklengte[0] = k->kniklengte[1] = 6000.0f;
        ProcesStaal_Element<ProcesStaal_Oplegging>(lijsten.staafInvoer, 0)->lengte = 6.0f;
        auto* a = ProcesStaal_Element<StaalAandeel>(inst.aandelen, 0);
        // The tabular report prints this share as 30.0 % and the remainder, 100 - 30, as 70.0 %.
        a->aandeel = 30.0f;
        a->sterkteToets = 1;
        a->puntlastPositie = 1;
        auto* drb = ProcesStaal_Element<StaalDoorbuigingInstelling>(lijsten.doorbuigingInstelling, 0);
        drb->veldType = 2;
        // Allowed deflections are fractions of the span: 1/333 of 6000 mm is about 18 mm, and
        // 0.004 of it is 24 mm.
        drb->toelBijkomend = 1.0f / 333.0f;
        drb->toelEind = 0.004f;
        drb->combinatieSoort[0] = drb->combinatieSoort[1] = 3;
        StaalToetsOpties_Init(&opties, soort);
        opties.schakelaar[OPTIE_RAPPORTMODUS] = 0;
        opties.schakelaar[OPTIE_RAPPORTSOORT] = static_cast<int16_t>(soort);
        // These switches are on for both report kinds, so the tests differ in soort and not in the
        // tables they ask for.
        for (int s2 : {OPTIE_AANDEELTABEL, OPTIE_TOETSINGTABEL, OPTIE_DOORBUIGINGTABEL, OPTIE_DOORBUIGING})
            opties.schakelaar[s2] = 1;
        ProcesStaal_SetGang(0);
        ProcesStaal_InitGang();
        ASSERT_TRUE(ProcesStaal_Start(model, &inst, &lijsten, &opties, &pagina, 0));
    }
    // Solves the model with the steel check hooked in. The renumbering table is made on the first
    // call only; a second call in the same test reuses it, as the nodes have not changed. The
    // check on the renumbering is an EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    int Solve() {
        if (!tabel) {
            EXPECT_EQ(Rek_RenumberNodes(model, &tabel, &d), 0);
        }
        int code = 0, eq = 0;
        // The steel module runs through the six ProcesStaal functions passed here as callbacks, so
        // the report already stands on pagina when the solver returns.
        return Rek_SolveEx(model, &code, 1.6, 1.0, tabel, d, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                           nullptr, ProcesStaal_Voorbereiden, ProcesStaal_Afsluiten, ProcesStaal_VoorBelastingGeval,
                           ProcesStaal_NaBelastingGeval, ProcesStaal_VoorSlag, ProcesStaal_ToetsCombinatie, nullptr, 0,
                           nullptr, &eq, 0);
    }
    // Joins the text lines of the page and closes each with a newline. A search text that itself
    // ends in a newline therefore matches only at the end of a line, which keeps longer titles
    // with the same beginning out of a count.
    std::string Tekst() const {
        std::string t;
        for (const KrgPaginaActie& a : pagina.acties)
            if (a.soort == KrgPaginaActie::Regel) t += a.tekst + "\n";
        return t;
    }
    // Counts occurrences, overlapping ones included, since the search resumes one character
    // further: "aa" is found twice in "aaa".
    static size_t Aantal(const std::string& t, const std::string& s) {
        size_t n = 0;
        for (size_t p = t.find(s); p != std::string::npos; p = t.find(s, p + 1)) ++n;
        return n;
    }
    StaalToetsInstellingen inst{};
    StaalModelLijsten lijsten{};
    StaalToetsOpties opties{};
    CKrgPagina pagina;
    // Null until the first Solve. The fixture owns the table and releases it in TearDown.
    int* tabel = nullptr;
    int d = 0;
};

TEST_F(RapportPassTest, DetailedReportAfterEveryMemberCheck) {
    Belasting(-20.0, {{1, 1.0}, {1, 1.5}});
    Module(1);
    // The counter is compared with its value before the solve, so format refusals from earlier
    // tests do not matter.
    const int geweigerd = krg_AantalGeweigerdeFormaten();
    ASSERT_EQ(Solve(), 0);
    EXPECT_EQ(krg_AantalGeweigerdeFormaten(), geweigerd);
    const std::string t = Tekst();
    // one detailed report per fundamental combination
    EXPECT_EQ(Aantal(t, "Toetsing staalstaaf"), 2u) << t;
    // the second combination: 1.5 q L^2 / 8 = 1.5 x 20 x 36 / 8 = 135 kNm at mid-span
    EXPECT_NE(t.find("belastingcombinatie 2"), std::string::npos);
    // The first combination has only 20 x 36 / 8 = 90 kNm, so this number shows that the factor
    // 1.5 reached the report. The minus sign follows the downward load.
    EXPECT_NE(t.find("-135.0"), std::string::npos) << t;
    // and the governing unity check of the pass, as printed in the table
    const StaalToetsResultaat* r = ProcesStaal_MaatgevendeToetsing(5, -3, -2);
    ASSERT_NE(r, nullptr);
    char b[16];
    // Same width and decimals as the table: a value of 0.5 becomes " 0.500".
    std::snprintf(b, sizeof b, "%6.3f", static_cast<double>(r->uc));
    EXPECT_NE(t.find(b), std::string::npos) << b;
}

TEST_F(RapportPassTest, AFireCombinationIsCheckedInFireWhenTheFireSettingsAskForIt) {
    // a fundamental combination and an accidental fire combination of the same load
    Belasting(-10.0, {{1, 1.0}, {6, 1.0}});
    Module(1);
    ASSERT_EQ(Solve(), 0);
    // without the fire settings the fire combination only fills the check record
    std::string t = Tekst();
    EXPECT_EQ(Aantal(t, "Toetsing staalstaaf"), 1u) << t;
    EXPECT_EQ(t.find("Brandwerendheid"), std::string::npos);
    // The first pass is closed and its text removed before the second one. Otherwise the count of
    // two reports below would find three, one from the first pass and two from the second.
    ProcesStaal_Einde(false, model, true, false, false);
    pagina.acties.clear();
    // A reference to the module's own settings, so they are changed in place. This happens before
    // Module starts the second pass.
    StaalBrandInstellingen& b = ProcesStaal_BrandInstellingen();
    b.actief = 1;
    b.temperatuur = 500.0f;
    Module(1);
    ASSERT_EQ(Solve(), 0);
    t = Tekst();
    EXPECT_EQ(Aantal(t, "Toetsing staalstaaf"), 2u) << t;
    // the second report is the member at 500 C: EN 1993-1-2 Table 3.1 gives 0.78 and 0.60
    const size_t brand = t.find("Brandwerendheid");
    ASSERT_NE(brand, std::string::npos) << t;
    // The fire text has to follow the heading of combination 2, which ties it to the fire
    // combination and not to the fundamental one.
    EXPECT_GT(brand, t.find("belastingcombinatie 2"));
    EXPECT_NE(t.find("k_y,\xA4q = 0.780   k_E,\xA4q = 0.600"), std::string::npos) << t;
    // M = q L^2 / 8 = 10 x 36 / 8 = 45 kNm in both reports
    EXPECT_GE(Aantal(t, "-45.0"), 2u) << t;
}

TEST_F(RapportPassTest, TabularReportLoadSharesOnceThenTheTablesPerCombination) {
    // Two combinations of type 1 and one of type 2 let the counts below tell the tables apart: two
    // with unity checks, one with deflections.
    Belasting(-20.0, {{1, 1.0}, {1, 1.5}, {2, 1.0}});
    Module(2);
    const int geweigerd = krg_AantalGeweigerdeFormaten();
    ASSERT_EQ(Solve(), 0);
    EXPECT_EQ(krg_AantalGeweigerdeFormaten(), geweigerd);
    const std::string t = Tekst();
    // the load shares once, 30 % and 70 % on the bottom flange
    EXPECT_EQ(Aantal(t, "Verdeling van de belasting"), 1u) << t;
    EXPECT_NE(t.find("L1          30.0 %     70.0 %    op de onderflens"), std::string::npos) << t;
    // the unity-check table after each fundamental combination, the deflection table after the
    // characteristic one
    EXPECT_EQ(Aantal(t, "Unity checks per staaf\n"), 2u) << t;
    EXPECT_EQ(Aantal(t, "Doorbuigingen"), 1u) << t;
    EXPECT_LT(t.find("Verdeling van de belasting"), t.find("Unity checks per staaf"));
    // rfind takes the last unity-check table, so both of them have to precede the deflections.
    EXPECT_LT(t.rfind("Unity checks per staaf"), t.find("Doorbuigingen"));
    // no detailed report in this kind
    EXPECT_EQ(t.find("Toetsing staalstaaf"), std::string::npos);
}

}  // namespace
