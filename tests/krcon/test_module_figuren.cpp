// The figure primitives of the module reports, as the calls they record on the report page, and
// one page of them rendered.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "KrConFiguren.h"
#include "KrConOnderdelen.h"
#include "krtest.h"
#include "plat_krgrf.h"

namespace {

// The primitives are checked through the calls they leave in p.acties, without rendering.
// KrgPaginaActie reuses its fields per kind: aantal is a colour for a Pen and a point count for a
// Veelhoek, and waarde is an angle for a text and a size for a symbol.
class FigurenTest : public krtest::Test {
protected:
    // A figure of 100 mm over a world window of 10,000 x 4,000 units from (-1000, -2000).
    void Start(CKrgPagina& p) { ASSERT_EQ(Fig_Start(&p, 0.0f, 100.0f, -1000.0f, 40.0f, -2000.0f, 60.0f, 100.0f), 1); }
    // Keeps the recorded order, so index 0 is the first call of that kind. The pointers refer into
    // p.acties itself: after acties.clear() they dangle, which is why the tests call Van again
    // after each clear.
    static std::vector<const KrgPaginaActie*> Van(const CKrgPagina& p, KrgPaginaActie::Soort s) {
        std::vector<const KrgPaginaActie*> r;
        for (const KrgPaginaActie& a : p.acties)
            if (a.soort == s) r.push_back(&a);
        return r;
    }
};

// A leading sign is direction, not text. "-F1" shows F1 and reverses, while a bare "-" or "+"
// leaves nothing to show and falls back on the default letter, as null and the empty string do.
TEST_F(FigurenTest, LabelRule) {
    struct Geval {
        const char* label;
        const char* getoond;
        bool omgekeerd;
    } gevallen[] = {{nullptr, "H", false}, {"", "H", false}, {"-", "H", true}, {"+", "H", false},
                    {"F", "F", false},     {"-F1", "F1", true}};
    for (const Geval& g : gevallen) {
        // Starts at the opposite of the expected answer, so the check fails if Fig_Label leaves
        // the flag unwritten in either case.
        bool om = !g.omgekeerd;
        EXPECT_STREQ(Fig_Label(g.label, "H", &om), g.getoond) << (g.label ? g.label : "null");
        EXPECT_EQ(om, g.omgekeerd) << (g.label ? g.label : "null");
    }
}

TEST_F(FigurenTest, DistributedLoadOverThousandUnitsHasFourArrowHeads) {
    CKrgPagina p;
    Start(p);
    Fig_VerdeeldeLast(&p, {0.0f, 0.0f}, {1000.0f, 0.0f}, nullptr);
    // 1000 / 250 + 0.5 = 4.5, truncated 4; the outline is purple, the heads navy.
    EXPECT_EQ(Van(p, KrgPaginaActie::Veelhoek).size(), 4u);
    auto pennen = Van(p, KrgPaginaActie::Pen);
    // At least two, because pen changes after the outline and the heads are of no concern here.
    ASSERT_GE(pennen.size(), 2u);
    EXPECT_EQ(static_cast<COLORREF>(pennen[0]->aantal), RGB(128, 0, 128));
    EXPECT_EQ(static_cast<COLORREF>(pennen[1]->aantal), RGB(0, 0, 128));
    auto teksten = Van(p, KrgPaginaActie::TekstUit);
    ASSERT_EQ(teksten.size(), 1u);
    // The default letter 800 units above the middle, turned 90 degrees.
    EXPECT_EQ(teksten[0]->tekst, "q");
    EXPECT_FLOAT_EQ(teksten[0]->x, 500.0f);
    EXPECT_FLOAT_EQ(teksten[0]->y, 800.0f);
    EXPECT_FLOAT_EQ(teksten[0]->waarde, 90.0f);
}

TEST_F(FigurenTest, LoadArrowPairPrintsItsValueTwiceWithOneDecimal) {
    CKrgPagina p;
    Start(p);
    // The value is printed above and below the line, with 12.345 cut to one decimal.
    Fig_LastPijlMetWaarde(&p, {0.0f, 0.0f}, {2000.0f, 0.0f}, 12.345f, 200.0f);
    auto teksten = Van(p, KrgPaginaActie::TekstUit);
    ASSERT_EQ(teksten.size(), 2u);
    EXPECT_EQ(teksten[0]->tekst, "12.3");
    EXPECT_EQ(teksten[1]->tekst, "12.3");
    EXPECT_GT(teksten[0]->y, 0.0f);  // above the middle
    EXPECT_LT(teksten[1]->y, 0.0f);  // below
    auto koppen = Van(p, KrgPaginaActie::Veelhoek);
    ASSERT_EQ(koppen.size(), 2u);
    // The two heads are 180 degrees apart; a negative value swaps them instead of adding a minus
    // to the direction.
    EXPECT_EQ(koppen[0]->kolom, 270);
    EXPECT_EQ(koppen[1]->kolom, 90);
    // Without the clear, the two heads of the first call would be counted along with the new ones.
    p.acties.clear();
    Fig_LastPijlMetWaarde(&p, {0.0f, 0.0f}, {2000.0f, 0.0f}, -1.0f, 200.0f);
    koppen = Van(p, KrgPaginaActie::Veelhoek);
    ASSERT_EQ(koppen.size(), 2u);
    EXPECT_EQ(koppen[0]->kolom, 90);  // reversed for a negative value
    EXPECT_EQ(koppen[1]->kolom, 270);
    // Over a load band of 400 (its label at the middle, 800 up) the upper value stands above the
    // band at a quarter of the length: x 500, y 400 + 0.25 x 200 = 450; the lower one stays.
    p.acties.clear();
    // The sixth argument is the height of the load band. The lower text keeps its place at the
    // middle, x 1000, at half of 200 below the line: y -100.
    Fig_LastPijlMetWaarde(&p, {0.0f, 0.0f}, {2000.0f, 0.0f}, -1.0f, 200.0f, 400.0f);
    teksten = Van(p, KrgPaginaActie::TekstUit);
    ASSERT_EQ(teksten.size(), 2u);
    EXPECT_FLOAT_EQ(teksten[0]->x, 500.0f);
    EXPECT_FLOAT_EQ(teksten[0]->y, 450.0f);
    EXPECT_FLOAT_EQ(teksten[1]->x, 1000.0f);
    EXPECT_FLOAT_EQ(teksten[1]->y, -100.0f);
}

TEST_F(FigurenTest, SupportSymbolsByKindAndCode) {
    CKrgPagina p;
    Start(p);
    // Kind 0 at the start gives Vast010 and kind 2 at the end gives Inkl; the last argument
    // returns as the symbol's size.
    Fig_Oplegging(&p, {{0.0f, 0.0f}, {5000.0f, 0.0f}}, 0, 2, 300.0f);
    auto symbolen = Van(p, KrgPaginaActie::Symbool);
    ASSERT_EQ(symbolen.size(), 2u);
    EXPECT_EQ(symbolen[0]->tekst, "Vast010");
    EXPECT_EQ(symbolen[1]->tekst, "Inkl");
    EXPECT_FLOAT_EQ(symbolen[1]->x, 5000.0f);
    EXPECT_FLOAT_EQ(symbolen[1]->waarde, 300.0f);
    p.acties.clear();
    Fig_Oplegging(&p, {{0.0f, 0.0f}, {5000.0f, 0.0f}}, 1, 7, 300.0f);  // kind 7 has no symbol
    symbolen = Van(p, KrgPaginaActie::Symbool);
    ASSERT_EQ(symbolen.size(), 1u);
    EXPECT_EQ(symbolen[0]->tekst, "Vast110");
    p.acties.clear();
    // Here the supports are given by code: 110 draws the same symbol as kind 1, at a fixed size of
    // 500, while 112 is a spring drawn as a polygon and so is absent from the symbols.
    Fig_OpleggingMetTekst(&p, {{0.0f, 0.0f}, {5000.0f, 0.0f}}, 110, 112, "A", "B");
    symbolen = Van(p, KrgPaginaActie::Symbool);
    ASSERT_EQ(symbolen.size(), 1u);
    EXPECT_EQ(symbolen[0]->tekst, "Vast110");
    EXPECT_FLOAT_EQ(symbolen[0]->waarde, 500.0f);
    auto veer = Van(p, KrgPaginaActie::Veelhoek);
    ASSERT_EQ(veer.size(), 1u);
    EXPECT_EQ(veer[0]->aantal, 13);  // the spring's 13 points
    auto labels = Van(p, KrgPaginaActie::TekstUit);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_LT(labels[0]->y, -600.0f);
    // The second label stands 600 units lower than the first, so the spring's text hangs further
    // down than that of the fixed symbol.
    EXPECT_FLOAT_EQ(labels[0]->y - labels[1]->y, 600.0f);
}

TEST_F(FigurenTest, MomentArrowBySignAndForcesRestoreThePen) {
    CKrgPagina p;
    Start(p);
    // Label "-" and value -3 are both negative and do not cancel out: the symbol is still the
    // negative one. The bare "-" also brings back the default letter M.
    Fig_MomentPijl(&p, {0.0f, 0.0f}, 2, "-", 400.0f, -3.0f);
    auto s = Van(p, KrgPaginaActie::Symbool);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0]->tekst, "MomPijlNeg");
    auto t = Van(p, KrgPaginaActie::TekstUit);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0]->tekst, "M");
    // Quadrant 2: the label at 135 degrees, 400 units out.
    EXPECT_NEAR(t[0]->x, -282.84f, 0.01f);
    EXPECT_NEAR(t[0]->y, 282.84f, 0.01f);
    // After a navy force the next line is drawn with the pen the page had.
    Fig_VerticaleKracht(&p, {1000.0f, 0.0f}, 500.0f, "F");
    Fig_Lijn(&p, 0.0f, -500.0f, 1000.0f, -500.0f);
    // Looks at the laid-out sheet instead of the recorded calls, since the colour that reaches the
    // paper is what counts. The line must be the last thing drawn for back() to find it.
    const KrgItem& lijn = p.Bladen().back().items.back();
    EXPECT_EQ(lijn.soort, KrgItem::Lijn);
    EXPECT_EQ(lijn.kleur, 0u);
}

TEST_F(FigurenTest, HorizontalForceLabelBesideTheArrowByDirection) {
    CKrgPagina p;
    Start(p);
    // A null label keeps the default direction and puts the letter 250 units to the right, 1000 +
    // 250; the "-" below mirrors it to 1000 - 250.
    Fig_HorizontaleKracht(&p, {1000.0f, 0.0f}, 400.0f, nullptr);
    Fig_HorizontaleKracht(&p, {1000.0f, 0.0f}, 400.0f, "-");
    auto t = Van(p, KrgPaginaActie::TekstUit);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0]->tekst, "H");
    EXPECT_FLOAT_EQ(t[0]->x, 1250.0f);
    EXPECT_EQ(t[1]->tekst, "H");
    EXPECT_FLOAT_EQ(t[1]->x, 750.0f);
    auto k = Van(p, KrgPaginaActie::Veelhoek);
    ASSERT_EQ(k.size(), 2u);
    EXPECT_FLOAT_EQ(k[0]->waarde, -400.0f);  // size -length x direction
    EXPECT_FLOAT_EQ(k[1]->waarde, 400.0f);
}

TEST_F(FigurenTest, DimensionLinePrintsTheLengthWithItsPrecision) {
    CKrgPagina p;
    Start(p);
    // The end points differ 100 in height, yet the text is the horizontal distance 3250.0; the
    // slanted length would print as 3251.5.
    Fig_Maatlijn(&p, 1, 1, {0.0f, 0.0f}, {3250.0f, 100.0f}, 300.0f, "L", 1);
    auto t = Van(p, KrgPaginaActie::TekstUit);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0]->tekst, "3250.0");
    EXPECT_FLOAT_EQ(t[0]->x, 1625.0f);
    EXPECT_EQ(t[1]->tekst, "L");
    // The line itself lies 300 below the lower point.
    auto m = Van(p, KrgPaginaActie::MoveTo);
    ASSERT_FALSE(m.empty());
    // Measured from the upper point at y 100, the line would lie at -200.
    EXPECT_FLOAT_EQ(m[0]->y, -300.0f);
}

TEST_F(FigurenTest, StartRefusedAndPointHelpers) {
    CKrgPagina p;
    // An aborted page makes Fig_Start answer 0, so the fixture's Start, which asserts 1, cannot be
    // used here.
    p.afgebroken = 1;
    EXPECT_EQ(Fig_Start(&p, 0.0f, 100.0f, 0.0f, 40.0f, 0.0f, 60.0f, 100.0f), 0);
    const FigPunt q = Fig_PuntOpCirkel(1.0f, 2.0f, 90.0f, 3.0f);
    // Angles are in degrees, counter-clockwise from the x axis: 90 degrees at radius 3 adds 3 to
    // y. The cosine of 90 degrees is not exactly zero in floating point, hence the tolerance.
    EXPECT_NEAR(q.x, 1.0f, 1e-6f);
    EXPECT_NEAR(q.y, 5.0f, 1e-6f);
    const FigPunt v = Fig_Verschuif({1.0f, 2.0f}, 3.0f, -4.0f);
    EXPECT_FLOAT_EQ(v.x, 4.0f);
    EXPECT_FLOAT_EQ(v.y, -2.0f);
}

TEST_F(FigurenTest, OnePageOfSketchesRenders) {
    CKrgPagina p;
    ASSERT_EQ(krg_StartRapport(&p, "Figuren"), 1);
    PrintOnderdeelKop(&p, "Ligger op twee steunpunten", 3, 1, 0.0f, 0);
    // 170 mm at 60 units per mm is 10,200 units, so x runs from -1000 to 9200 and the wall ending
    // at 7500 fits beside the beam.
    ASSERT_EQ(Fig_Start(&p, 0.0f, 170.0f, -1000.0f, 60.0f, -2500.0f, 70.0f, 60.0f), 1);
    const FigLijn ligger{{0.0f, 0.0f}, {5000.0f, 0.0f}};
    Fig_Oplegging(&p, ligger, 1, 0, 300.0f);
    Fig_VerdeeldeLast(&p, {0.0f, 0.0f}, {5000.0f, 0.0f}, "q = 5 kN/m");
    Fig_VerticaleKracht(&p, {2500.0f, 0.0f}, 600.0f, "F");
    Fig_Moment(&p, 0, {5600.0f, 0.0f}, "M");
    Fig_MomentPijl(&p, {-500.0f, 0.0f}, 1, nullptr, 300.0f, 1.0f);
    Fig_Maatlijn(&p, 1, 1, {0.0f, 0.0f}, {5000.0f, 0.0f}, 1200.0f, "L", 0);
    Fig_WandRechthoek(&p, {6500.0f, -1500.0f}, {7500.0f, 1500.0f}, 3000.0f, 111, 1 | 4, "wand");
    // The figure is closed before the page is written out. The checks below cover the success of
    // the writing, not the look of the sketches; both files stay in the temporary directory to be
    // viewed.
    EXPECT_EQ(krg_FigEnd(&p), 1);
    const std::string pdf = ::testing::TempDir() + "module_figuren.pdf";
    EXPECT_EQ(krg_SchrijfPdf(&p, pdf.c_str()), 1);
    const std::string png = ::testing::TempDir() + "module_figuren.png";
    EXPECT_EQ(krg_SchrijfPng(&p, 1, png.c_str(), 100.0f), 1);
}

}  // namespace
