// The shared rules of the connection design (list look-up in the bolt and plate data file, weld
// throat) and the dimensioning rules of the single part designers, each against a hand computation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "VrbOntwerp.h"
#include "vrb_file_test.h"
#include "vrbafmetingen.h"
#include "vrbniveaus.h"

namespace vrbtest {
namespace {

class OntwerpRegelTest : public VrbFileTest {
protected:
    struct Zoek {
        float waarde;
        int32_t gevonden;
    };
    Zoek ZoekIn(const std::string& bestand, int32_t sectie, float vraag, int32_t mode, int32_t melden = 0) {
        Zoek z{vraag, -5};
        Vrb_ZoekWaardeInDataLijst(nullptr, bestand.c_str(), sectie, &z.waarde, mode, melden, &z.gevonden);
        return z;
    }
    std::string Lijst(const std::string& sectie, const std::string& regels) {
        return Schrijf("lijst.dat", "[INFO]\nVersie=1\n\n[" + sectie + "]\n" + regels + "\n[PROFIELEN]\n80=IPE80\n");
    }
    // A bare type 2 joint: an I-shaped column and an I-shaped right beam of the given sizes.
    static void IProfiel(STR_PROFIEL_GEG& pg, float h, float b, float tw, float tf, float r) {
        pg.type = 6;
        pg.h = h;
        pg.b = b;
        pg.tw = tw;
        pg.tf = tf;
        pg.r = r;
    }
    STR_VERBINDING* Knie(float hl, float bl, float twl, float tfl) {
        STR_VERBINDING* vrb = Record(2);
        vrb->inv.alg.fyd = 235;
        vrb->inv.pa[0].Keuze = 1;
        Zijde(vrb, 2, 1);
        IProfiel(vrb->inv.pg[0], 290, 300, 8.5f, 14, 27);
        IProfiel(vrb->inv.pg[1], hl, bl, twl, tfl, 15);
        vrb->inv.pa[1].L = 5000;
        return vrb;
    }
};

// Keys 5, 6, 8, 10 and the other lists of the cases; mode 0 takes the nearer of the value found and
// the one below it (a tie keeps the value found).
TEST_F(OntwerpRegelTest, LookUpInAListSection) {
    struct Geval {
        const char* regels;
        int32_t mode;
        float vraag, verwacht;
    } gevallen[] = {
        {"5=5\n6=6\n8=8\n10=10\n", 1, 7, 8},      // the next value up
        {"5=5\n6=6\n8=8\n10=10\n", 1, 10, 10},    // equal is large enough
        {"5\n6\n100\n", 0, 50, 6},                // 6 is nearer than 100 (the first value 5 plays no part)
        {"12\n15\n20\n", 0, 13, 12},              // backing plate on a 13 mm flange
        {"12\n15\n20\n", 0, 13.5f, 15},           // a tie keeps the larger
        {"12\n15\n20\n", 0, 3, 12},               // below the first value: the first
        {"M12=a;b\nB15\nC20=x\n", 1, 13, 15},     // one leading letter dropped, an entry without "="
        {"12\n15\n20\n", -1, 16, 12},             // mode -1 gives the first value
        {"12\n15\n20\n", 2, 16, 16},              // another mode leaves the request
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.regels) + " request " + std::to_string(g.vraag));
        const std::string f = Lijst("PLAATDIKTEN", g.regels);
        Zoek z = ZoekIn(f, 7, g.vraag, g.mode);
        EXPECT_FLOAT_EQ(z.waarde, g.verwacht);
        EXPECT_EQ(z.gevonden, 1);
    }
    EXPECT_TRUE(Boxes().empty());
}

// Request 40 against a list up to 30: one box (also without the report flag, since the value taken
// is smaller than asked), value 30, found.
TEST_F(OntwerpRegelTest, RequestAboveTheListIsReported) {
    const std::string f = Lijst("PLAATDIKTEN", "10\n20\n30\n");
    for (int32_t melden : {1, 0}) {
        win32::ClearRecordedMessageBoxes();
        Zoek z = ZoekIn(f, 7, 40, 1, melden);
        EXPECT_FLOAT_EQ(z.waarde, 30);
        EXPECT_EQ(z.gevonden, 1);
        ASSERT_EQ(Boxes().size(), 1u) << "report " << melden;
        EXPECT_NE(Boxes()[0].text.find("Plaatdikten"), std::string::npos) << Boxes()[0].text;
        EXPECT_NE(Boxes()[0].text.find("40.0"), std::string::npos);
        EXPECT_NE(Boxes()[0].text.find("30.0"), std::string::npos);
    }
}

// Sections outside 1 to 16 change nothing; section 16 (blind bolts) is looked up; a missing or
// empty section is reported and leaves the request (not 0).
TEST_F(OntwerpRegelTest, SectionRangeAndMissingSections) {
    const std::string f = Lijst("HOLLO-BOLT BOUTEN", "M16=1\nM20=2\n");
    for (int32_t sectie : {0, 17, -1}) {
        Zoek z = ZoekIn(f, sectie, 7, 1);
        EXPECT_FLOAT_EQ(z.waarde, 7) << sectie;
        EXPECT_EQ(z.gevonden, -5) << sectie;
    }
    Zoek blind = ZoekIn(f, 16, 17.3f, 0);
    EXPECT_FLOAT_EQ(blind.waarde, 16);
    EXPECT_EQ(blind.gevonden, 1);
    EXPECT_TRUE(Boxes().empty());

    Zoek leeg = ZoekIn(f, 7, 7, 1);  // no PLAATDIKTEN in the file
    EXPECT_FLOAT_EQ(leeg.waarde, 7);
    EXPECT_EQ(leeg.gevonden, 0);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].text.find("Plaatdikten"), std::string::npos);
    win32::ClearRecordedMessageBoxes();
    Zoek geen = ZoekIn(Pad("geen.dat"), 7, 7, 1);
    EXPECT_FLOAT_EQ(geen.waarde, 7);
    EXPECT_EQ(geen.gevonden, 0);
    EXPECT_EQ(Boxes().size(), 1u);
}

// Throat = factor x t, at least 3 mm, to whole mm.
TEST_F(OntwerpRegelTest, WeldRule) {
    struct Geval {
        float factor, t, a;
    } gevallen[] = {{0.4f, 6, 3}, {0.4f, 12.6f, 5}, {0.4f, 7.5f, 3}, {0.5f, 7, 4}, {0.7f, 20, 14}};
    for (const Geval& g : gevallen) {
        float a = -1;
        Vrb_BepLasAfmeting(g.factor, 3, g.t, 99, &a);
        EXPECT_FLOAT_EQ(a, g.a) << g.factor << " x " << g.t;
    }
}

// Rows over a free length: start 0 length 400, pitch 60 to 150: n = trunc(399/150) + 2 = 4,
// t = 400/3 = 133.3 down to 130, the middle pair at 200 -+ 65: 5, 135, 265, 395. Start 100 length
// 300: n = 3, t = 150, the middle row at 250: 400, 250, 100. Length 100 with a pitch minimum of 60
// (2 x 60 >= 100): one row at 50, 0 or 100 by the mode. Without pitch limits (a joint without a
// continuous member) the rows stand at both ends.
TEST_F(OntwerpRegelTest, RowDistribution) {
    struct Geval {
        float start, lengte;
        int32_t mode;
        std::vector<float> rijen;
        float pMin = 60, pMax = 150;
    } gevallen[] = {
        {0, 400, 0, {5, 135, 265, 395}},
        {100, 300, 0, {400, 250, 100}},
        {0, 100, 0, {50}},
        {0, 100, -1, {0}},
        {0, 100, 1, {100}},
        {0, 100, 0, {0, 100}, 0, 0},
    };
    for (const Geval& g : gevallen) {
        float rijen[10] = {};
        int16_t n = -1;
        Vrb_VerdeelBoutrijen(nullptr, g.start, g.lengte, 5, g.mode, g.pMin, g.pMax, rijen, &n, 0);
        ASSERT_EQ(n, static_cast<int16_t>(g.rijen.size())) << g.start << " " << g.lengte;
        for (size_t i = 0; i < g.rijen.size(); ++i) EXPECT_FLOAT_EQ(rijen[i], g.rijen[i]) << i;
    }
}

// Console length: horizontal beam, 30 degrees, height 200: 200 / tan 30 = 346.41, capped by the beam
// length; a top console at 45 degrees on a beam at -50 degrees: d = sin 50 - cos 50 > 0, the height.
TEST_F(OntwerpRegelTest, ConsoleLength) {
    EXPECT_NEAR(KRVRB_OntwerpConsoleLengte(0, 5000, 30, 2, 200), 346.41, 0.01);
    EXPECT_FLOAT_EQ(KRVRB_OntwerpConsoleLengte(0, 300, 30, 2, 200), 300);
    EXPECT_FLOAT_EQ(KRVRB_OntwerpConsoleLengte(-50, 5000, 45, 1, 200), 200);
}

// The console angle 5 or 85 becomes 30 and the height ratio 0.05 becomes 1 in the caller's record;
// the bottom console of kind 2 on an IPE 300 (h 300 tw 7.1 tf 10.7 b 150) is then 300 high.
TEST_F(OntwerpRegelTest, ConsoleAngleAndRatioAreReset) {
    STR_VERBINDING* vrb = Knie(300, 150, 7.1f, 10.7f);
    vrb->inv.plt[0] = {1, 600, 160, 15, -150, 235, 235, {}, {}};
    STR_ONTWERPGEGEVENS o{0.55f, 1.5f, 0.4f, 1.1f};
    for (int16_t hoek : {5, 85}) {
        STR_ONTWERPTYPE t{};
        t.KonsoleHoek[1][0] = hoek;
        t.KonsoleHoogteVerh[1][0] = 0.05f;
        const std::string bestand = BoutBestand();
        KRVRB_Ontwerp_Console(nullptr, vrb, &o, &t, 2, 2, 2, 1, bestand.c_str());
        EXPECT_EQ(t.KonsoleHoek[1][0], 30);
        EXPECT_FLOAT_EQ(t.KonsoleHoogteVerh[1][0], 1.0f);
        const STR_KONSOLE& k = vrb->inv.kon[1][0];
        EXPECT_EQ(k.Keuze, 2);
        EXPECT_FLOAT_EQ(k.h, 300);
        EXPECT_FLOAT_EQ(k.tw, 8);   // 7.1 to the plate list
        EXPECT_FLOAT_EQ(k.tf, 12);  // 10.7 to the plate list
        EXPECT_NEAR(k.l, 300 / std::tan(30 * 3.14159265 / 180), 0.01);
    }
}

// End plates on an IPE 300 (tf 10.7) with a flange weld of 5 (0.5 x 10.7 = 5.35): the set-back
// 5 / sin 60 = 5.77 gives 10 on the step of 10, above 0.85 x 10.7 = 9.1, so 6 on the step of 1.
// Flush: 300 - 12 = 288. Extended at the top with e1 40 and a key of 50: 300 + 130 - 6 = 424, up
// to 430, its centre at -150 + 6 + 215 = 71.
TEST_F(OntwerpRegelTest, EndPlateHeights) {
    STR_ONTWERPGEGEVENS o{0.55f, 1.5f, 0.5f, 1.1f};
    STR_ONTWERPTYPE t{};
    const float leeg[2] = {0, 0}, e1[2] = {40, 40};
    struct Geval {
        int32_t kopplaat;
        float h, exc;
    } gevallen[] = {{0, 288, 0}, {1, 430, 71}, {2, 430, -71}, {3, 560, 0}};
    for (const Geval& g : gevallen) {
        STR_VERBINDING* vrb = Knie(300, 150, 7.1f, 10.7f);
        vrb->inv.btg[0][0].SleutelRuimte = 50;
        Vrb_BepKopplaatHoogte(nullptr, vrb, &o, &t, 2, leeg, e1, g.kopplaat, 0, 0, 1);
        const STR_KOP_PLAAT& plt = vrb->inv.plt[0];
        EXPECT_FLOAT_EQ(plt.las_f.a, 5);
        EXPECT_FLOAT_EQ(plt.h, g.h) << g.kopplaat;
        EXPECT_NEAR(plt.Exc, g.exc, 1e-3) << g.kopplaat;
        EXPECT_EQ(plt.Keuze, 1);
    }
}

// A flush base plate under a column 200 deep and 203 wide (flange 15): the column stands on it
// with both flanges and their welds, so the plate is at least 200 + 2 sqrt 2 a_f deep, and rounded
// to 5 mm it is 205 wide, not 200 (a flush beam end plate stays inside the beam's flanges).
TEST_F(OntwerpRegelTest, FlushBasePlateIsNotSmallerThanItsColumn) {
    STR_ONTWERPGEGEVENS o{0.55f, 1.5f, 0.5f, 1.1f};
    STR_ONTWERPTYPE t{};
    const float leeg[2] = {0, 0}, e1[2] = {40, 40}, ruim[2] = {9999, 9999};
    STR_VERBINDING* vrb = Knie(200, 203, 9, 15);
    vrb->inv.alg.VerbType = 1;
    vrb->inv.btg[0][0].SleutelRuimte = 50;
    Vrb_BepKopplaatHoogte(nullptr, vrb, &o, &t, 2, leeg, e1, 0, 0, 0, 1);
    const STR_KOP_PLAAT& plt = vrb->inv.plt[0];
    EXPECT_GT(plt.las_f.a, 0.0f);
    EXPECT_GE(plt.h, 200 + 2 * std::sqrt(2.0) * plt.las_f.a);
    EXPECT_FLOAT_EQ(std::fmod(plt.h, 5.0f), 0.0f);
    EXPECT_NEAR(plt.Exc, 0, 1e-3);
    Vrb_BepKopplaatBreedte(vrb, 2, leeg, ruim, leeg, 0, 0, 0);
    EXPECT_FLOAT_EQ(plt.b, 205);
}

// Shear plates on an IPE 300 (tw 7.1, b 150) at an HE 300 A whose flange is 10.7 here:
// end plate h = 0.6 x 300 = 180, b = max(63.9, 112.5) up to 120, t = max(4.6, 4) up to 5, then
// max(5, 5.35) up to 10, 10 in the list; fin plate b = 63.9 up to 70, t = 5. Weld of the S235 plate:
// 0.46 x t up to whole mm, at least 3. A selector other than 5 (or 7) clears the plate.
TEST_F(OntwerpRegelTest, ShearPlates) {
    const std::string bestand = BoutBestand();
    struct Geval {
        bool lijf;
        float b, t, a;
    } gevallen[] = {{false, 120, 10, 5}, {true, 70, 5, 3}};
    for (const Geval& g : gevallen) {
        STR_VERBINDING* vrb = Knie(300, 150, 7.1f, 10.7f);
        vrb->inv.pg[0].tf = 10.7f;
        vrb->inv.mg[1].fyd_kwaliteit = 235;
        if (g.lijf) KRVRB_Ontwerp_Lijfplaat(nullptr, vrb, 2, 7, bestand.c_str());
        else KRVRB_Ontwerp_Eindplaat(nullptr, vrb, 2, 5, bestand.c_str());
        const STR_KOP_PLAAT& plt = vrb->inv.plt[0];
        EXPECT_FLOAT_EQ(plt.h, 180);
        EXPECT_FLOAT_EQ(plt.b, g.b);
        EXPECT_FLOAT_EQ(plt.t, g.t);
        EXPECT_FLOAT_EQ(plt.las_w.a, g.a);
        if (g.lijf) KRVRB_Ontwerp_Lijfplaat(nullptr, vrb, 2, 5, bestand.c_str());
        else KRVRB_Ontwerp_Eindplaat(nullptr, vrb, 2, 7, bestand.c_str());
        EXPECT_FLOAT_EQ(vrb->inv.plt[0].h, 0);
    }
}

// Web angles: the gap max(h / 80, 5) up to whole mm, 5 on a beam 300 deep (3.75) and 8 on one
// 600 deep (7.5); the angle 0.6 h long. With M16 bolts (d 16) and a web of 7.1 the leg asked is
// (16 + 2) x 2.4 + 2.1 x 7.1 = 43.2 + 14.91 = 58.11; on a column with a small gauge that stands,
// and the first equal angle of the list with a leg of 58.11 and a thickness of 7.1 or more is the
// L 60 x 60 x 8 (EN 10056-1), no later one being better in both.
TEST_F(OntwerpRegelTest, WebAngles) {
    const std::string bestand = BoutBestand();
    STR_ONTWERPGEGEVENS o{0.55f, 1.5f, 0.4f, 1.1f};
    for (auto [h, speling] : {std::pair{300.0f, 5.0f}, std::pair{600.0f, 8.0f}}) {
        STR_VERBINDING* vrb = Knie(h, 150, 7.1f, 10.7f);
        vrb->inv.pa[1].Methode = 5;
        vrb->inv.pa[1].nPlek = 2;
        KRVRB_Ontwerp_Hoekstaal(nullptr, vrb, &o, &std_, 2, bestand.c_str());
        EXPECT_FLOAT_EQ(vrb->inv.pa[1].Speling, speling) << h;
        EXPECT_FLOAT_EQ(vrb->inv.hk_lf[0].L, 0.6f * h) << h;
        EXPECT_EQ(vrb->inv.hk_lf[0].Keuze, 1);
    }
    STR_VERBINDING* vrb = Knie(300, 150, 7.1f, 10.7f);
    vrb->inv.pg[0].r = 0;  // gauge 8.5 + 1.1 x 16 + 43.2 = 69.3: (69.3 - 7.1) / 2 = 31.1 < 58.11
    vrb->inv.btp[0][0].db = 16;
    float been = 43.2f;
    Vrb_KiesHoekstaal(nullptr, vrb, &o, &std_, 2, 7.1f, &been);
    EXPECT_NEAR(been, 58.11, 1e-3);
    EXPECT_STREQ(vrb->inv.hk_lf[0].pg.naam, "H60/60/8");
    EXPECT_EQ(vrb->inv.hk_lf[0].KeuzeKorteBeenKops, 1);
}

// Column stiffener between an HE 300 A column with a web of 11 and two IPE 300 beams with flanges
// of 10.7 and 12.7: b = (300 - 11) / 2 = 144.5 down to 140; t = 12.7 up the list 10, 12, 15 to 15;
// welds 0.4 x 15 = 6; the level the mean of (300 - 10.7) / 2 and (300 - 12.7) / 2, 144.15, to the
// nearest 5: 145; l = 290 - 2 x 14 - 1 = 261 down to 260. With equal flanges both beams lie level:
// no slope even with the same-angle flag.
TEST_F(OntwerpRegelTest, ColumnStiffener) {
    const std::string f = Lijst("PLAATDIKTEN", "10\n12\n15\n");
    STR_VERBINDING* vrb = Knie(300, 150, 7.1f, 10.7f);
    vrb->inv.alg.VerbType = 6;
    vrb->inv.pg[0].tw = 11;
    Zijde(vrb, 3, 1);
    IProfiel(vrb->inv.pg[2], 300, 150, 7.1f, 12.7f, 15);
    KRVRB_Ontwerp_KolomSchot(nullptr, vrb, 1, 1, 0, 0, f.c_str(), 0.4f, 0);
    const STR_SCHOT& s = vrb->inv.sch[0];
    EXPECT_EQ(s.Keuze, 1);
    EXPECT_FLOAT_EQ(s.b, 140);
    EXPECT_FLOAT_EQ(s.t, 15);
    EXPECT_FLOAT_EQ(s.las_f.a, 6);
    EXPECT_FLOAT_EQ(s.Exc, 145);
    EXPECT_FLOAT_EQ(s.l, 260);
    EXPECT_FLOAT_EQ(s.Hoek, 0);
    vrb->inv.pg[2].tf = 10.7f;
    KRVRB_Ontwerp_KolomSchot(nullptr, vrb, 1, 1, 0, 0, f.c_str(), 0.4f, 1);
    EXPECT_FLOAT_EQ(s.Hoek, 0);
    EXPECT_FLOAT_EQ(s.t, 12);
    KRVRB_Ontwerp_KolomSchot(nullptr, vrb, 1, 2, 0, 0, f.c_str(), 0.4f, 1);
    EXPECT_EQ(s.Keuze, 0);
}

// Packing plate of a type 2 joint under a beam 400 deep, the column top 180 above the centre, the
// cover-plate weld 4 and a web of 5.5 (plate 6, throat 6 / sqrt 2 = 4.24 up to 5):
// L = 180 - 9 sqrt 2 = 167.27 < H / 2 = 400, so H = 400 + 167.27 = 567.27 (570) and
// Exc = -(283.64 - 167.27) = -116.36.
TEST_F(OntwerpRegelTest, PackingPlateCutAtTheColumnTop) {
    const std::string bestand = BoutBestand();
    STR_VERBINDING* vrb = Knie(400, 180, 8.6f, 13.5f);
    vrb->inv.pg[0].tw = 5.5f;
    vrb->inv.pa[3].L = 180;
    vrb->inv.afd.las_w.a = 4;
    KRVRB_Ontwerp_Opdikplaat(nullptr, vrb, 1, bestand.c_str());
    const STR_OPDIKPLAAT& opd = vrb->inv.opd;
    EXPECT_FLOAT_EQ(opd.t, 6);
    EXPECT_FLOAT_EQ(opd.las.a, 5);
    EXPECT_FLOAT_EQ(opd.h, 570);
    EXPECT_NEAR(opd.Exc, -116.36, 0.01);
    // A web of 9.5 takes a plate of 10: throat 7.07 up to 8.
    vrb->inv.pg[0].tw = 9.5f;
    KRVRB_Ontwerp_Opdikplaat(nullptr, vrb, 1, bestand.c_str());
    EXPECT_FLOAT_EQ(vrb->inv.opd.las.a, 8);
}

// Grout and block under a base plate 400 x 300 with anchors 400 long (the plate height):
// grout 0.2 x 300 = 60, block 520 x 420, depth max((520 + 420) / 2, 0.7 x 400) = 470; a plate
// 240 x 260 takes 0.2 x 240 = 48, down to 45.
TEST_F(OntwerpRegelTest, FoundationBlock) {
    const std::string bestand = BoutBestand();
    struct Geval {
        float h, b, voeg, lengte, breedte, dikte;
    } gevallen[] = {{400, 300, 60, 520, 420, 470}, {240, 260, 45, 330, 350, 340}};
    for (const Geval& g : gevallen) {
        STR_VERBINDING* vrb = Record(1);
        vrb->inv.pa[1].Keuze = 1;
        vrb->inv.plt[0].h = g.h;
        vrb->inv.plt[0].b = g.b;
        vrb->inv.plt[0].t = 22;
        vrb->inv.btp[0][0].db = 20;
        KRVRB_Ontwerp_Poer(nullptr, vrb, &std_, bestand.c_str());
        const STR_POERGEGEVENS& p = vrb->inv.prg;
        EXPECT_FLOAT_EQ(p.VoegDikte, g.voeg);
        EXPECT_FLOAT_EQ(p.PoerLengte, g.lengte);
        EXPECT_FLOAT_EQ(p.PoerBreedte, g.breedte);
        EXPECT_FLOAT_EQ(p.PoerDikte, g.dikte);
        EXPECT_FLOAT_EQ(p.VoegHelling, 45);
        EXPECT_FLOAT_EQ(p.PoerHelling, 90);
        EXPECT_FLOAT_EQ(vrb->inv.plt[0].t, 25);  // 22 to the plate list
        EXPECT_FLOAT_EQ(vrb->inv.btp[0][0].Lengte, g.h);
        EXPECT_GT(p.EBeton, 0);
    }
}

// End plate 10 on a column flange of 15, head 10 and nut 13 (method 1): 5 + 15 + 10 + 6.5 = 36.5,
// 37. Method 6 on a column in its strong position takes the beam flange (10.7): 32.2, 33.
TEST_F(OntwerpRegelTest, BoltLength) {
    for (auto [methode, lengte] : {std::pair{1, 37.0f}, std::pair{6, 33.0f}}) {
        STR_VERBINDING* vrb = Knie(300, 150, 7.1f, 10.7f);
        vrb->inv.pg[0].tf = 15;
        vrb->inv.pa[1].Methode = methode;
        vrb->inv.plt[0].t = 10;
        vrb->inv.btg[0][0].TKop = 10;
        vrb->inv.btg[0][0].TMoer = 13;
        KRVRB_Bepaal_Boutlengte(0, 2, vrb);
        EXPECT_FLOAT_EQ(vrb->inv.btp[0][0].Lengte, lengte) << methode;
    }
}

}  // namespace
}  // namespace vrbtest

namespace vrbtest {
namespace {

class OntwerpStapTest : public OntwerpRegelTest {};

// The column top of a type 2 joint with the right beam only (IPE 300, 150 above the centre), its
// plate top at 50 + 500 / 2 = 300 and no cover plate. The second bolted end-plate method has its
// plate top like the first (no warning, top 300); with the bevel and a beam at 10 degrees on a
// column 300 deep the top drops by 150 x tan 10 = 26.45 and the cut angle is 10.
TEST_F(OntwerpStapTest, ColumnTop) {
    const std::string bestand = BoutBestand();
    STR_ONTWERPGEGEVENS o{0.55f, 1.5f, 0.4f, 1.1f};
    struct Geval {
        int32_t methode;
        float hoek;
        int32_t afschuinen;
        float top, snij;
    } gevallen[] = {{1, 0, 0, 300, 0}, {3, 0, 0, 300, 0}, {1, 10, 1, 300 - 26.4490f, 10}, {1, 10, 0, 300, 0}};
    for (const Geval& g : gevallen) {
        STR_VERBINDING* vrb = Knie(300, 150, 7.1f, 10.7f);
        vrb->inv.pg[0].h = 300;
        vrb->inv.pa[1].Methode = g.methode;
        vrb->inv.pa[1].Hoek = g.hoek;
        vrb->inv.plt[0] = {1, 500, 160, 15, 50, 235, 235, {}, {}};
        Vrb_OntwerpKolomKop(nullptr, vrb, &o, 1, 1, 0, g.afschuinen, bestand.c_str());
        EXPECT_NEAR(vrb->inv.pa[3].L, g.top, 1e-3) << g.methode << " " << g.hoek;
        EXPECT_NEAR(vrb->inv.pa[3].SnijHoek, g.snij, 1e-4);
        EXPECT_EQ(vrb->inv.afd.Keuze, 0);
    }
    EXPECT_EQ(Warnings("Unknown connection method"), 0);
}

// An end plate of S355 whose thickness comes out at 45 (column flange 42): its design strength is
// that of a plate of 45, 335 N/mm2 (EN 1993-1-1 Table 3.1, 40 < t <= 80), not that of t = 0.1
// (355). The bolts asked, 1.5 x 42 = 63, lie above the list: M36, and the box says so.
TEST_F(OntwerpStapTest, EndPlateStrengthAtItsThickness) {
    const std::string bestand = BoutBestand();
    STR_ONTWERPGEGEVENS o{0.55f, 1.5f, 0.4f, 1.1f};
    STR_ONTWERPTYPE t{};
    STR_VERBINDING* vrb = Knie(300, 150, 7.1f, 10.7f);
    vrb->inv.alg.VerbType = 4;
    vrb->inv.alg.fyd = 355;
    vrb->inv.pg[0].tf = 42;
    KRVRB_Ontwerp_Kopplaat(nullptr, vrb, &o, &t, 2, 0, 0, 0, 1, bestand.c_str(), &std_);
    const STR_KOP_PLAAT& plt = vrb->inv.plt[0];
    EXPECT_FLOAT_EQ(plt.t, 45);
    EXPECT_FLOAT_EQ(plt.fyd_kwal, 355);
    EXPECT_FLOAT_EQ(plt.fyd_reken, 335);
    EXPECT_EQ(plt.Keuze, 1);
    EXPECT_FLOAT_EQ(vrb->inv.btp[0][0].db, 36);
    EXPECT_FLOAT_EQ(vrb->inv.btg[0][0].DBNom, 36);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].text.find("63.0"), std::string::npos) << Boxes()[0].text;
}

// A tube joint passes the profile check and is not designed: its plates and bolts stay.
TEST_F(OntwerpStapTest, TubeJointIsNotDesigned) {
    STR_VERBINDING* vrb = Nieuw(11, 2);
    ASSERT_NE(vrb, nullptr);
    const STR_VERBINDING_INVOER voor = vrb->inv;
    STR_ONTWERPGEGEVENS o{0.55f, 1.5f, 0.4f, 1.1f};
    STR_ONTWERPTYPE t{};
    t.VerbindingsMethode[0] = t.VerbindingsMethode[1] = 2;
    const std::string bestand = BoutBestand();
    EXPECT_EQ(KRVRB_Ontwerp_Verbinding(nullptr, vrb, &o, &t, &std_, bestand.c_str(), 0), 0);
    EXPECT_EQ(std::memcmp(&voor.plt, &vrb->inv.plt, sizeof voor.plt), 0);
    EXPECT_EQ(std::memcmp(&voor.btp, &vrb->inv.btp, sizeof voor.btp), 0);
    EXPECT_EQ(std::memcmp(&voor.kon, &vrb->inv.kon, sizeof voor.kon), 0);
}

}  // namespace
}  // namespace vrbtest

namespace vrbtest {
namespace {

// The console step on an IPE 400 flush end plate at a rolled HE 300 A: its web panel resists
// V_wp,Rd = 0.9 x 235 x A_vc / sqrt 3 (EN 1993-1-8 (6.7)) with A_vc = 11253 - 2 x 300 x 14 + (8.5 +
// 2 x 27) x 14 = 3728, 455,233 N. 150.5 kNm asks a lever arm of 150.5e6 / 455,233 = 330.6, within
// 0.9 x 400 = 360: no console (f_y h t_w / sqrt 3 = 334,445 N asked 450 and forced one of 120).
// 220 kNm asks 483.3: extra 123.3, 123.3 / 400 = 0.308 up to 0.4, so c = 160; with no bottom
// console asked, one of kind 2 is forced at ratio 0.4 and angle 30, 160 high, and one box says so.
TEST_F(OntwerpStapTest, ConsoleForcedByTheLeverArm) {
    const std::string bestand = BoutBestand();
    STR_ONTWERPGEGEVENS o{0.55f, 1.5f, 0.4f, 1.1f};
    for (const float M : {150.5e6f, 220e6f}) {
        win32::ClearRecordedMessageBoxes();
        STR_ONTWERPTYPE t{};
        t.KonsoleHoogteVerh[1][0] = 1;
        STR_VERBINDING* vrb = Knie(400, 180, 8.6f, 13.5f);
        vrb->inv.alg.VerbType = 4;
        vrb->inv.mg[0].fyd_kwaliteit = 235;
        vrb->inv.pg[0].a = 11253;
        vrb->inv.pg[0].gewalst = 1;
        vrb->inv.plt[0] = {1, 700, 200, 20, -150, 235, 235, {}, {}};
        vrb->inv.kra_cur.kra[1].fM[0] = M;
        Vrb_OntwerpConsoles(nullptr, vrb, &o, &t, bestand.c_str());
        if (M < 200e6f) {
            EXPECT_EQ(t.Konsole[1][0], 0);
            EXPECT_EQ(vrb->inv.kon[1][0].Keuze, 0);
            EXPECT_TRUE(Boxes().empty());
            continue;
        }
        EXPECT_EQ(t.Konsole[1][0], 2);
        EXPECT_EQ(t.KonsoleHoek[1][0], 30);
        EXPECT_NEAR(t.KonsoleHoogteVerh[1][0], 0.4f, 1e-5);
        EXPECT_EQ(vrb->inv.kon[1][0].Keuze, 2);
        EXPECT_FLOAT_EQ(vrb->inv.kon[1][0].h, 160);
        EXPECT_EQ(vrb->inv.kon[0][0].Keuze, 0);
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes()[0].caption, "Console toegepast");
    }
}

// Anchors of a base plate 400 x 400 under a CHS 219.1: two rows at g and 400 - g with
// g = max(e2 min, (0.5 sqrt(400^2 + 400^2) - 219.1 / 2) / 2) = (282.84 - 109.55) / 2 = 86.65, the
// gauge 400 - 2 g = 226.7.
TEST_F(OntwerpStapTest, AnchorsUnderACircularTube) {
    const std::string bestand = BoutBestand();
    STR_ONTWERPGEGEVENS o{0.55f, 1.5f, 0.4f, 1.1f};
    STR_VERBINDING* vrb = Record(1);
    vrb->inv.alg.fyd = 235;
    Zijde(vrb, 2, 3);
    STR_PROFIEL_GEG& pg = vrb->inv.pg[1];
    pg.type = PRF_BUIS;
    pg.h = pg.b = 219.1f;
    pg.tw = pg.tf = 8;
    vrb->inv.plt[0] = {1, 400, 400, 20, 0, 235, 235, {}, {}};
    Vrb_OntwerpBoutPatroonKopplaat(nullptr, vrb, &o, nullptr, 1, 2, bestand.c_str(), &std_);
    const STR_BOUTEN_PLAAT& b = vrb->inv.btp[0][0];
    EXPECT_EQ(b.BoutSoort, 3);
    ASSERT_EQ(b.NRij, 2);
    EXPECT_EQ(b.NBtRij, 2);
    EXPECT_NEAR(b.v[0], 86.65, 0.01);
    EXPECT_NEAR(b.v[1], 313.35, 0.01);
    EXPECT_NEAR(b.Hoh, 226.7, 0.02);
    EXPECT_FLOAT_EQ(b.Lengte, 400);  // the anchor as long as the plate is high
}

}  // namespace
}  // namespace vrbtest

namespace vrbtest {
namespace {

// Backing plate behind the HE 300 A flange at an IPE 300 (r 15) with its plate from 200 above the
// centre: thickness the nearest of 12, 15, 20 (a flange of 13 gives 12, 13.5 gives 15); bottom at
// -(150 - 10.7 - 15) = -124.3, so h = 324.3 down to 320 and Exc = (200 - 124.3) / 2 = 37.85;
// b = (300 - 8.5 - 2 x 27) / 2 = 118.75 up to 120.
TEST_F(OntwerpStapTest, BackingPlate) {
    const std::string f = Lijst("PLAATDIKTEN", "12\n15\n20\n");
    for (auto [tf, t] : {std::pair{13.0f, 12.0f}, std::pair{13.5f, 15.0f}}) {
        STR_VERBINDING* vrb = Knie(300, 150, 7.1f, 10.7f);
        vrb->inv.pg[0].tf = tf;
        vrb->inv.plt[0] = {1, 400, 160, 15, 0, 235, 235, {}, {}};
        KRVRB_Ontwerp_Onderlegplaat(nullptr, vrb, 2, 1, f.c_str());
        const STR_ONDERLEGPLAAT& olp = vrb->inv.olp[0];
        EXPECT_FLOAT_EQ(olp.t, t) << tf;
        EXPECT_FLOAT_EQ(olp.h, 320);
        EXPECT_NEAR(olp.Exc, 37.85, 1e-3);
        EXPECT_FLOAT_EQ(olp.b, 120);
        EXPECT_FLOAT_EQ(olp.fyd_kwal, 235);
    }
}

}  // namespace
}  // namespace vrbtest

namespace vrbtest {
namespace {

// A symmetric cross joint stays symmetric only when both sides are asked for alike; the top
// consoles of a continuous column are cleared from the design type.
TEST_F(OntwerpStapTest, SymmetryFlagAndTopConsoles) {
    const std::string bestand = BoutBestand();
    STR_ONTWERPGEGEVENS o{0.55f, 1.5f, 0.4f, 1.1f};
    for (auto [rechts, links, symmetrisch] : {std::tuple{1, 1, 1}, std::tuple{0, 1, 0}}) {
        STR_VERBINDING* vrb = Nieuw(6, 1);
        ASSERT_NE(vrb, nullptr);
        ASSERT_EQ(KRVRB_IsTypeOfVerbinding(vrb, 6, 2), 1);
        vrb->inv.alg.Symmetrisch = 1;
        STR_ONTWERPTYPE t{};
        t.VerbindingsMethode[0] = t.VerbindingsMethode[1] = 1;
        t.Kopplaat[0] = rechts;
        t.Kopplaat[1] = links;
        t.Konsole[0][0] = t.Konsole[0][1] = 1;
        EXPECT_EQ(KRVRB_Ontwerp_Verbinding(nullptr, vrb, &o, &t, &std_, bestand.c_str(), 0), 0);
        EXPECT_EQ(vrb->inv.alg.Symmetrisch, symmetrisch) << rechts << links;
        EXPECT_EQ(t.Konsole[0][0], 0);
        EXPECT_EQ(t.Konsole[0][1], 0);
        EXPECT_EQ(vrb->inv.kon[0][0].Keuze, 0);
        EXPECT_EQ(vrb->inv.plt[0].Keuze, 1);
        EXPECT_EQ(vrb->inv.plt[1].Keuze, 1);
        EXPECT_GT(vrb->inv.btp[0][0].NRij, 0);
    }
}

}  // namespace
}  // namespace vrbtest

namespace vrbtest {
namespace {

// Two beams bolted plate to plate (type 3) share one pattern: the plates get the same edges, the
// shallower right beam (IPE 360 against IPE 400) is designed and its rows are copied to the left
// at the same levels.
TEST_F(OntwerpStapTest, SinglePatternOfTwoBeams) {
    const std::string bestand = BoutBestand();
    STR_ONTWERPGEGEVENS o{0.55f, 1.5f, 0.4f, 1.1f};
    const int g = KRVRB_GetVerbInitGroep(3) - 1;
    std::strcpy(std_.Std[g][1].Profiel, "IPE360");
    std::strcpy(std_.Std[g][2].Profiel, "IPE400");
    STR_VERBINDING* vrb = Nieuw(3, 1);
    ASSERT_NE(vrb, nullptr);
    ASSERT_LT(ProfAfm_H(vrb, 1), ProfAfm_H(vrb, 2));
    STR_ONTWERPTYPE t{};
    t.VerbindingsMethode[0] = t.VerbindingsMethode[1] = 1;
    t.Kopplaat[0] = t.Kopplaat[1] = 3;
    EXPECT_EQ(KRVRB_Ontwerp_Verbinding(nullptr, vrb, &o, &t, &std_, bestand.c_str(), 0), 0);
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    EXPECT_FLOAT_EQ(KRVRB_BepBovenkantPlaat(vrb, 2), KRVRB_BepBovenkantPlaat(vrb, 3));
    EXPECT_FLOAT_EQ(KRVRB_BepOnderkantPlaat(vrb, 2), KRVRB_BepOnderkantPlaat(vrb, 3));
    ASSERT_GT(inv.btp[0][0].NRij, 0);
    ASSERT_EQ(inv.btp[0][1].NRij, inv.btp[0][0].NRij);
    for (int r = 0; r < inv.btp[0][0].NRij; ++r) EXPECT_FLOAT_EQ(inv.btp[0][1].v[r], inv.btp[0][0].v[r]) << r;
    EXPECT_FLOAT_EQ(inv.btp[0][1].Hoh, inv.btp[0][0].Hoh);
}

}  // namespace
}  // namespace vrbtest
