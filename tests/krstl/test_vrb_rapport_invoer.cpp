// The connection report of calculated connections read from their files: the input tables print
// the dimensions as given, every check line names its check, the moment-rotation figure draws the
// boundaries of the three stiffness classes, and the appendices explain the tables the connection
// prints, not those of connections of another kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "krtest.h"
#include "vrb_rapport.h"
#include "vrb_test.h"
#include "vrbinstellingen.h"
#include "vrbmain.h"

namespace vrbtest {
namespace {

class RapportInvoerTest : public VrbTest {
protected:
    // The connection of the file, calculated as the connection program does, and its report.
    STR_VERBINDING* Berekend(const std::string& bestand) {
        STR_VERBINDING* vrb = Record();
        if (!vrb) return nullptr;
        STR_STANDAARD_INSTELLINGEN inst = StandaardInstellingen(2);
        EXPECT_TRUE(LeesVerbinding(vrb, bestand, inst)) << bestand;
        KRLIB_SetNormStaal(2);
        KRVRB_BerekeningVerbinding(vrb, nullptr, 0, 0);
        return vrb;
    }
    void Rapport(CKrgPagina& p, STR_VERBINDING* vrb) {
        STR_UITVOER_INSTELLINGEN uitv{};
        Vrb_InitUitvoerInstellingen(&uitv);
        STR_ALGEMENE_INSTELLINGEN alg{};
        alg.BoutOrientatie = 1;
        KRLIB_SetCurrentFamilie(3);
        regels_ = RapportRegels(p, TextLib(), vrb, "V.vrb", &alg, &uitv);
    }
    static std::string Voorbeeld(const char* naam) { return krlib::ResourceRoot() + "/examples/" + naam; }
    bool Heeft(const std::string& s) const { return Regel(regels_, s) != nullptr; }

    std::vector<std::string> regels_;
};

// The flush end plate of the example with a plate of 15.5 (the calculation takes 15.5: u.c. 0.730
// where 16 gives 0.717), an eccentricity of 12.5 and a flange weld of 8.5: the plate row, the
// weld and the parts legend show them as given; the upper column shows its profile (HEA300 of
// the file, rolled, the column's angle 270 and grade 235); the bolts have no length given ("-")
// and M20 a head of k = 12.5 (the bolt data file). The bolt group's shear check of the beam names
// its clause.
TEST_F(RapportInvoerTest, DimensionsPrintAsGiven) {
    STR_VERBINDING* vrb = Berekend(krtest::FixturePath("vrb/kopplaat_vlak_t15_5.vrb"));
    ASSERT_NE(vrb, nullptr);
    CKrgPagina p;
    krg_StartRapport(&p, "V");
    Rapport(p, vrb);
    EXPECT_TRUE(Heeft("Kopplaat\tRechter\t440\t220\t15.5\t12.5\t  DD5\tDD8.5\t")) << "plate row";
    EXPECT_TRUE(Heeft("220x440-15.5")) << "parts legend";
    EXPECT_TRUE(Heeft("Bovenkolom\tHEA300\t1000\tGewalst\t0\t270\t235"));
    EXPECT_TRUE(Heeft("\t8.8\t120\tniet corrosief\t-\t90;350"));
    EXPECT_TRUE(Heeft("20\t22\t41.57\t30\t12.5\t30\t18\t314.2\t245\t1.25\t640\t800"));
    // The legend writes the weld signs the table prints (the sign pair of the Greek delta).
    EXPECT_TRUE(Heeft("\xA4" "D: enkele hoeklas, \xA4" "D\xA4" "D: dubbele hoeklas"));
    EXPECT_TRUE(Heeft("\tart. 3.6.1: dwarskrachtweerstand")) << "the bolt group's shear check";
    EXPECT_FALSE(Heeft("verbindingen\t\t\t")) << "a check without its article";
}

// A rectangular hollow chord keeps its row in the profile table (hot-finished, as the braces);
// a circular one as before; the CHS 168.3 x 8 prints h = 168.3 and the CHS 88.9 b = 88.9.
TEST_F(RapportInvoerTest, TubeChordsAndDiameters) {
    struct Geval {
        const char* bestand;
        const char* rij;
    };
    for (const Geval g : {Geval{"verbinding_koker_k.vrb", "Randstaaf\tK150/150/8HF\tWarmgevormd\t"},
                          Geval{"verbinding_buis_t.vrb", "Randstaaf\tB168.3/8HF\tWarmgevormd\t"}}) {
        STR_VERBINDING* vrb = Berekend(Voorbeeld(g.bestand));
        ASSERT_NE(vrb, nullptr);
        CKrgPagina p;
        krg_StartRapport(&p, "V");
        Rapport(p, vrb);
        EXPECT_TRUE(Heeft(g.rij)) << g.bestand;
    }
    EXPECT_TRUE(Heeft("h   = 168.3 mm"));
    EXPECT_TRUE(Heeft("b   =  88.9 mm"));
}

// The appendices explain the tables the connection prints: a tube joint has no sheets of plates,
// bolts, T-stubs, bolt-row forces, stiffness or checks of beam joints; a fin plate (a shear side)
// keeps its plates and bolts but has no T-stubs, stiffness or classification; a bolted end plate
// has them all.
TEST_F(RapportInvoerTest, AppendicesOfWhatTheConnectionHolds) {
    const std::vector<std::string> ligger = {"Platen", "Bouten", "Boutgegevens", "T-stukken", "Groepen van boutrijen",
                                             "Boutrijkrachten", "Stijfheidscomponenten", "Moment-rotatiediagram"};
    struct Geval {
        const char* bestand;
        std::vector<bool> heeft;  // per title of `ligger`
    };
    const Geval gevallen[] = {
        {"verbinding_buis_t.vrb", {false, false, false, false, false, false, false, false}},
        {"verbinding_lipplaat.vrb", {true, true, true, false, false, false, false, false}},
        {"verbinding_kopplaat_vlak.vrb", {true, true, true, true, true, true, true, true}},
    };
    for (const Geval& g : gevallen) {
        STR_VERBINDING* vrb = Berekend(Voorbeeld(g.bestand));
        ASSERT_NE(vrb, nullptr);
        CKrgPagina p;
        krg_StartRapport(&p, "V");
        Rapport(p, vrb);
        // The glossary starts with the sheet of the general data, the table's title met again.
        const auto start = std::find(regels_.rbegin(), regels_.rend(), "Algemene gegevens");
        ASSERT_NE(start, regels_.rend()) << g.bestand;
        const std::vector<std::string> bijlage(start.base() - 1, regels_.end());
        auto heeft = [&](const std::string& t) { return std::find(bijlage.begin(), bijlage.end(), t) != bijlage.end(); };
        EXPECT_TRUE(heeft("Profielen")) << g.bestand;
        EXPECT_TRUE(heeft("Meldingen")) << g.bestand;
        for (size_t i = 0; i < ligger.size(); ++i) EXPECT_EQ(heeft(ligger[i]), g.heeft[i]) << g.bestand << ": " << ligger[i];
    }
}

// The moment-rotation figure draws in red the rigid boundary (0, 0) - (0.125, 1) of a braced frame
// and, for a beam joint, the pinned boundary S_j,ini = 0.5 E I_b / L_b, which in the figure's
// relative axes ends at the window's edge x 0.25 at M/M_pl = 0.5 x 0.25 = 0.125. A base plate has
// no pinned class: one red boundary only.
TEST_F(RapportInvoerTest, MomentRotationFigureDrawsTheClassBoundaries) {
    struct Geval {
        const char* bestand;
        int rood;
        bool scharnier;
    };
    for (const Geval g : {Geval{"verbinding_kopplaat_vlak.vrb", 2, true}, Geval{"verbinding_voetplaat.vrb", 1, false}}) {
        STR_VERBINDING* vrb = Berekend(Voorbeeld(g.bestand));
        ASSERT_NE(vrb, nullptr);
        CKrgPagina p;
        krg_StartRapport(&p, "V");
        Rapport(p, vrb);
        size_t i = 0;
        while (i < p.acties.size() && !(p.acties[i].soort == KrgPaginaActie::Regel && p.acties[i].tekst == "Moment-rotatiediagram"))
            ++i;
        ASSERT_LT(i, p.acties.size()) << g.bestand;
        int rood = 0;
        bool rode = false, scharnier = false;
        for (; i < p.acties.size() && p.acties[i].soort != KrgPaginaActie::FigEnd; ++i) {
            const KrgPaginaActie& a = p.acties[i];
            if (a.soort == KrgPaginaActie::Pen) {
                rode = a.aantal == 255;
                rood += rode;
            }
            if (rode && a.soort == KrgPaginaActie::LineTo && std::fabs(a.y - 0.125f) < 1e-6f) scharnier = true;
        }
        EXPECT_EQ(rood, g.rood) << g.bestand;
        EXPECT_EQ(scharnier, g.scharnier) << g.bestand;
    }
}

}  // namespace
}  // namespace vrbtest
