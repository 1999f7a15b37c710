// The connection report of calculated connections read from their files: the input tables print
// the dimensions as given, every check line names its check, the moment-rotation figure draws the
// boundaries of the three stiffness classes, and the appendices explain the tables the connection
// prints, not those of connections of another kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "krtest.h"
#include "vrb_rapport.h"
#include "vrb_test.h"
#include "vrbinstellingen.h"
#include "vrbmain.h"
#include "vrbtoets.h"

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

// The flush end plate of the example with a plate of 15.5, an eccentricity of 12.5 and a flange
// weld of 8.5: the plate row, the weld and the parts legend show them as given; the upper column
// shows its profile (HEA300 of the file, rolled, the column's angle 270 and grade 235); the bolts
// have no length given ("-") and M20 a head of k = 12.5 (the bolt data file). The bolt group's
// shear check of the beam names its clause.
// The calculation takes the plate as 15.5, not 16: the end plate's T-stub of the outer row (mode 2,
// l_eff = alpha m = 5.50 x 50 = 275, m = n = 50, two bolts of F_t,Rd = 0.9 x 800 x 245 / 1.25 =
// 141.1 kN) has M_pl,2,Rd = 0.25 l_eff t^2 f_y, which goes with t^2: 0.25 x 275 x 15.5^2 x 235 =
// 3.882 kNm, F_T,2,Rd = (2 x 3.882 + 0.050 x 282.2) / 0.100 = 218.7 kN (t 16: 4.136 kNm, 223.8 kN).
// The inner row takes what the column web in compression leaves of its 392.6 kN (393.1 at t 16,
// its effective width growing with the plate): 173.9 (169.3) kN. The plate's top lies 20 - 12.5 =
// 7.5 above the beam's, the rows 90 and 350 below it: lever arms to the centre of the beam's
// compression flange (400 - 13.5 / 2 = 393.25) 310.75 and 50.75 mm. M_j,Rd = 218.7 x 0.31075 +
// 173.9 x 0.05075 = 76.80 kNm, u.c. 60 / 76.80 = 0.781; at t 16 223.8 x 0.31075 + 169.3 x 0.05075 =
// 78.15 kNm, u.c. 0.768. (The example with only its plate edited, no eccentricity and a flange
// weld of 8, gives 0.730 at 15.5 and 0.717 at 16.)
TEST_F(RapportInvoerTest, DimensionsPrintAsGiven) {
    // The plate of 16 first: the checks after the loop read the report of the plate of 15.5.
    std::ostringstream gelezen;
    gelezen << std::ifstream(krtest::FixturePath("vrb/kopplaat_vlak_t15_5.vrb"), std::ios::binary).rdbuf();
    const std::string tekst = gelezen.str();
    const size_t t = tekst.find("\nt=15.5\n");
    ASSERT_NE(t, std::string::npos);
    const std::string pad16 = ::testing::TempDir() + "/kopplaat_vlak_t16.vrb";
    std::ofstream(pad16, std::ios::binary) << tekst.substr(0, t) << "\nt=16" << tekst.substr(t + 7);
    const struct {
        std::string pad, plaat, rij, som;
        double MjRd;
    } platen[] = {
        {pad16, "Kopplaat\tRechter\t440\t220\t16\t12.5\t", "1\t223.8\t223.8\t311\t69.5\tKopplaat en bouten (vorm 2)",
         "Som\t\t393.1\tM_j,Rd\t78.1\tKolomlijf op plooien", 78.15},
        {krtest::FixturePath("vrb/kopplaat_vlak_t15_5.vrb"), "Kopplaat\tRechter\t440\t220\t15.5\t12.5\t  DD5\tDD8.5\t",
         "1\t218.7\t218.7\t311\t68.0\tKopplaat en bouten (vorm 2)", "Som\t\t392.6\tM_j,Rd\t76.8\tKolomlijf op plooien",
         76.80},
    };
    for (const auto& g : platen) {
        STR_VERBINDING* vrb = Berekend(g.pad);
        ASSERT_NE(vrb, nullptr);
        EXPECT_NEAR(KRVRB_BepMaxUC(vrb), 60.0 / g.MjRd, 5e-4) << g.plaat;
        CKrgPagina p;
        krg_StartRapport(&p, "V");
        Rapport(p, vrb);
        EXPECT_TRUE(Heeft(g.plaat)) << "plate row";
        EXPECT_TRUE(Heeft(g.rij)) << "the outer row";
        EXPECT_TRUE(Heeft(g.som)) << "M_j,Rd";
    }
    EXPECT_TRUE(Heeft("art. 6.2.7.1: rekenwaarde van\tM_j,Ed = -60.0 kNm\t76.8 kNm\t0.78"));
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
// relative axes runs to the rotation axis's end (x 0.25 or further) at M/M_pl = 0.5 x: at least
// 0.5 x 0.25 = 0.125. A base plate has no pinned class: one red boundary only. The joint's own
// curve (blue) ends within the axis: it is not cut at the figure's edge (the end plate of
// verbinding_kopplaat.vrb reaches x 0.254 at M_j,Rd).
TEST_F(RapportInvoerTest, MomentRotationFigureDrawsTheClassBoundaries) {
    struct Geval {
        const char* bestand;
        int rood;
        bool scharnier;
    };
    for (const Geval g : {Geval{"verbinding_kopplaat_vlak.vrb", 2, true}, Geval{"verbinding_voetplaat.vrb", 1, false},
                          Geval{"verbinding_kopplaat.vrb", 2, true}}) {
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
        bool rode = false, blauwe = false, scharnier = false;
        float as = -1.0f, verste = 0.0f;  // the rotation axis's end; the blue curve's farthest point
        for (; i < p.acties.size() && p.acties[i].soort != KrgPaginaActie::FigEnd; ++i) {
            const KrgPaginaActie& a = p.acties[i];
            if (a.soort == KrgPaginaActie::Pen) {
                rode = a.aantal == 255;
                blauwe = a.aantal == 255 * 65536;
                rood += rode;
            }
            if (a.soort != KrgPaginaActie::LineTo) continue;
            if (as < 0.0f && !rode && !blauwe && a.y == 0.0f && a.x > 0.0f) as = a.x;
            if (rode && as > 0.0f && std::fabs(a.x - as) < 1e-4f * as && a.y >= 0.125f - 1e-6f && a.y <= 1.25f + 1e-6f)
                scharnier = true;
            if (blauwe) verste = std::max(verste, a.x);
        }
        EXPECT_EQ(rood, g.rood) << g.bestand;
        EXPECT_EQ(scharnier, g.scharnier) << g.bestand;
        EXPECT_GT(verste, 0.0f) << g.bestand;
        EXPECT_LT(verste, as) << g.bestand;
        // One beam, one diagram: its rotation axis runs over most of the sheet's width on paper,
        // not over its right half only.
        const int32_t figuur = static_cast<int32_t>(p.Figuren().size()) - 1;
        float langste = 0.0f;
        for (const KrgBlad& b : p.Bladen())
            for (const KrgItem& it : b.items)
                if (it.figuur == figuur && it.soort == KrgItem::Lijn && std::fabs(it.y2 - it.y) < 0.01f)
                    langste = std::max(langste, std::fabs(it.x2 - it.x));
        EXPECT_GT(langste, 0.75f * p.bruikbareBreedte) << g.bestand;
    }
}

}  // namespace
}  // namespace vrbtest
