// Adjusting a connection after a status message: the limit rule, the adjusters of fields, edges,
// rows and gauges, the entry with its priority gate and side passes, and the status table.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "QnLibServices.h"
#include "VrbAanpassen.h"
#include "VrbAanpassenWaarde.h"
#include "vrb_test.h"
#include "vrbstatus.h"

namespace vrbtest {
namespace {

class AanpassenTest : public VrbTest {
protected:
    // A beam-to-column record with the right beam on a bolted end plate and one status message.
    STR_VERBINDING* Met(int32_t code, float waarde, float min, float max, int32_t prioriteit = 8) {
        STR_VERBINDING* vrb = Record(2);
        vrb->inv.pa[1].Keuze = 1;
        vrb->inv.pa[1].Methode = 1;
        vrb->inv.pa[1].nPlek = 1;
        vrb->nstat = 1;
        STR_VRB_STATUS& s = vrb->stat[0];
        s = STR_VRB_STATUS{};
        s.Melding = code;
        s.Zijde = 2;
        s.Prioriteit = prioriteit;
        s.Waarde = waarde;
        s.Min = min;
        s.Max = max;
        return vrb;
    }

    int32_t Pas(STR_VERBINDING* vrb, int32_t index = 0, int32_t melden = 0, int32_t poging = 0) {
        int32_t gewijzigd = -1;
        KRVRB_AanpassenWaarde(nullptr, vrb, index, melden, poging, nullptr, nullptr, nullptr, &programma_, nullptr,
                              &gewijzigd, &melding_);
        return gewijzigd;
    }

    static void Rijen(STR_BOUTEN_PLAAT& b, std::initializer_list<float> v) {
        b.NRij = static_cast<int16_t>(v.size());
        int i = 0;
        for (float x : v) b.v[i++] = x;
    }

    int32_t programma_ = 0;
    CString melding_;
};

// The limit rule on the value with the message's limits; the step rounds the limit outwards
// into the window (up from the minimum, down from the maximum).
TEST_F(AanpassenTest, LimitRuleRoundsIntoTheWindow) {
    struct Case {
        float v, waarde, min, max, stap;
        float nieuw;
        int32_t gewijzigd;
        const char *oud, *tekst;
    } cases[] = {
        {8, 8, 10, 20, 5, 10, 1, "8.00", "10.00"},   // 10 is a multiple of 5
        {8, 8, 11, 20, 5, 15, 1, "8.00", "15.00"},   // 11 up to 15
        {23, 23, 10, 22, 5, 20, 1, "23.00", "20.00"},  // 22 down to 20
        // Already within: no change, even with the message's own value outside (a loop must end).
        {15, 25, 10, 20, 5, 15, 0, "15.00", ""},
        {12, 30, 30, 20, 5, 12, 0, "12.00", ""},     // minimum above maximum: item 46
    };
    for (const Case& c : cases) {
        STR_VERBINDING* vrb = Met(131, c.waarde, c.min, c.max);
        float v = c.v;
        CString oud, nieuw;
        int32_t g = -1;
        Vrb_BrengBinnenGrenzen(&v, c.stap, vrb, 0, &oud, &nieuw, &g);
        EXPECT_FLOAT_EQ(v, c.nieuw) << c.v << " in " << c.min << ".." << c.max;
        EXPECT_EQ(g, c.gewijzigd) << c.v;
        EXPECT_STREQ(oud, c.oud);
        EXPECT_STREQ(nieuw, c.tekst);
    }
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().back().text, std::string(Vrb_GetFrmMeldingTekst(46)));
    EXPECT_TRUE(Boxes().back().style & MB_ICONEXCLAMATION);

    // (5, 1, 10, 12): 5 does not fit in a window of 2; (5, 1, 10, 15) it does.
    EXPECT_FLOAT_EQ(Vrb_KiesStap(5, 1, 10, 12), 1);
    EXPECT_FLOAT_EQ(Vrb_KiesStap(5, 1, 10, 15), 5);
    EXPECT_FLOAT_EQ(Vrb_KiesStap(2.5, 1, 0, 2.5), 2.5);
}

TEST_F(AanpassenTest, LargeWeldIsAskedAndNoKeepsTheThroat) {
    STR_VERBINDING* vrb = Met(276, 8, 120, 200);
    vrb->stat[0].SubOnderdeel = 4;
    float a = 8;
    CString oud, nieuw;
    int32_t g = -1;
    AnswerBoxes({IDNO});
    Vrb_BrengBinnenGrenzen(&a, 1, vrb, 0, &oud, &nieuw, &g);
    EXPECT_FLOAT_EQ(a, 8);
    EXPECT_EQ(g, 0);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_TRUE(Boxes()[0].style & MB_YESNO);
    AnswerBoxes({IDYES});
    Vrb_BrengBinnenGrenzen(&a, 1, vrb, 0, &oud, &nieuw, &g);
    EXPECT_FLOAT_EQ(a, 120);
    EXPECT_EQ(g, 1);
}

// Simple adjusters through the entry: each brings one field of side 2 within the limits.
TEST_F(AanpassenTest, SimpleAdjustersChangeTheirField) {
    {   // flange weld of the end plate 3 -> minimum 4.2 up to whole mm: 5
        STR_VERBINDING* vrb = Met(131, 3, 4.2f, 12);
        vrb->inv.plt[0].las_f.a = 3;
        EXPECT_EQ(Pas(vrb), 1);
        EXPECT_FLOAT_EQ(vrb->inv.plt[0].las_f.a, 5);
        EXPECT_FALSE(melding_.IsEmpty());
    }
    {   // top and bottom console depth 150 below the minimum 182: up to 185 in both passes
        STR_VERBINDING* vrb = Met(122, 150, 182, 400);
        vrb->inv.kon[0][0].h = vrb->inv.kon[1][0].h = 150;
        EXPECT_EQ(Pas(vrb), 1);
        EXPECT_FLOAT_EQ(vrb->inv.kon[0][0].h, 185);
        EXPECT_FLOAT_EQ(vrb->inv.kon[1][0].h, 185);
    }
    {   // bottom column stiffener only; length 240 above the maximum 233 down to 230
        STR_VERBINDING* vrb = Met(140, 240, 100, 233);
        vrb->stat[0].BovOnd = 2;
        vrb->inv.sch[0].l = vrb->inv.sch[1].l = 240;
        EXPECT_EQ(Pas(vrb), 1);
        EXPECT_FLOAT_EQ(vrb->inv.sch[0].l, 240);
        EXPECT_FLOAT_EQ(vrb->inv.sch[1].l, 230);
    }
    {   // beam stiffener level already within: no change reported
        STR_VERBINDING* vrb = Met(251, 300, 0, 50);
        vrb->inv.lsch[0].Exc = 20;
        EXPECT_EQ(Pas(vrb), 0);
        EXPECT_FLOAT_EQ(vrb->inv.lsch[0].Exc, 20);
    }
}

TEST_F(AanpassenTest, PriorityGateAndRefusedIndexes) {
    STR_VERBINDING* vrb = Met(131, 3, 5, 12, 3);
    vrb->stat[1] = vrb->stat[0];
    vrb->stat[1].Prioriteit = 8;
    vrb->nstat = 2;
    vrb->inv.plt[0].las_f.a = 3;
    melding_ = "ongewijzigd";
    // A warning while an error stands: only the notice.
    EXPECT_EQ(Pas(vrb, 0, 0), 0);
    EXPECT_FLOAT_EQ(vrb->inv.plt[0].las_f.a, 3);
    EXPECT_STREQ(melding_, "ongewijzigd");
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].text.find('3'), std::string::npos);
    EXPECT_TRUE(Boxes()[0].style & MB_ICONINFORMATION);
    // Indexes outside the list: refused, nothing read or changed.
    EXPECT_EQ(Pas(vrb, 2), 0);
    EXPECT_EQ(Pas(vrb, -1), 0);
    EXPECT_EQ(Warnings("Status message index out of range"), 2);
    EXPECT_FLOAT_EQ(vrb->inv.plt[0].las_f.a, 3);
    // Priority 0: nothing at all.
    vrb->stat[1].Prioriteit = 0;
    vrb->stat[0].Prioriteit = 0;
    const size_t dozen = Boxes().size();
    EXPECT_EQ(Pas(vrb, 0), 0);
    EXPECT_EQ(Boxes().size(), dozen);
    // A bolt location or row outside the pattern is refused.
    STR_VERBINDING* b = Met(347, 200, 70, 180);
    Rijen(b->inv.btp[0][0], {50, 100, 300});
    b->stat[0].ePlek = 2;
    EXPECT_EQ(Pas(b), 0);
    b->stat[0].ePlek = 0;
    b->stat[0].Rij = 3;  // no row above the top row
    EXPECT_EQ(Pas(b), 0);
    b->stat[0].Rij = 11;
    EXPECT_EQ(Pas(b), 0);
    EXPECT_EQ(b->inv.btp[0][0].NRij, 3);
    EXPECT_FLOAT_EQ(b->inv.btp[0][0].v[1], 100);
    EXPECT_EQ(Warnings("Bolt location of the status message out of range"), 1);
    EXPECT_EQ(Warnings("Bolt row of the status message out of range"), 2);
}

TEST_F(AanpassenTest, OptionCodesAndSidePasses) {
    STR_VERBINDING* vrb = Met(262, 0, 1, 1);
    vrb->inv.alg.KlassKonstr = 2;
    EXPECT_EQ(Pas(vrb), 1);  // the option is a change and is reported
    EXPECT_EQ(vrb->inv.alg.KlassKonstr, 1);
    EXPECT_FALSE(melding_.IsEmpty());
    EXPECT_EQ(Pas(vrb), 0);  // a second time nothing changes

    STR_VERBINDING* o = Met(265, 265, 0, 0);  // the value names the option code
    EXPECT_EQ(Pas(o), 0);
    EXPECT_EQ(o->inv.alg.BoutRijKrachtVerdelingMoment, 2);

    STR_VERBINDING* g = Met(270, 0, 1, 2);
    EXPECT_EQ(Pas(g, 0, 0), 0);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Pas(g, 0, 1), 0);
    EXPECT_EQ(Boxes().size(), 1u);

    // Both beams, not kept symmetric: a pass per side.
    STR_VERBINDING* z = Met(131, 3, 4.2f, 12);
    z->inv.alg.VerbType = 3;
    z->inv.pa[2] = z->inv.pa[1];
    z->stat[0].Zijde = 5;
    z->inv.plt[0].las_f.a = z->inv.plt[1].las_f.a = 3;
    EXPECT_EQ(Pas(z), 1);
    EXPECT_FLOAT_EQ(z->inv.plt[0].las_f.a, 5);
    EXPECT_FLOAT_EQ(z->inv.plt[1].las_f.a, 5);
}

// Fastener heights: mode 0 keeps the bottom, the tops of both sides are levelled to 5 mm.
TEST_F(AanpassenTest, FastenerHeightsAndLevelledTops) {
    STR_VERBINDING* vrb = Met(0, 0, 0, 0);
    vrb->inv.plt[0].h = 300;
    Vrb_PasHoogtePlaatAan(nullptr, vrb, 2, 0, 320, 0);
    EXPECT_FLOAT_EQ(vrb->inv.plt[0].Exc, 10);  // bottom stays at -150: 10 - 160
    // Tops 100 and 107, bottoms -100: dTop = ceil5(-7) = -5, side 2 rises to 105.
    STR_VERBINDING* t = Met(0, 0, 0, 0);
    t->inv.alg.VerbType = 3;
    t->inv.pa[2] = t->inv.pa[1];
    t->inv.plt[0].h = 200;
    t->inv.plt[1].h = 207;
    t->inv.plt[1].Exc = 3.5f;
    Vrb_MaakPlaatRandenGelijk(nullptr, t);
    EXPECT_FLOAT_EQ(t->inv.plt[0].Exc + t->inv.plt[0].h / 2, 105);
    EXPECT_FLOAT_EQ(t->inv.plt[0].Exc - t->inv.plt[0].h / 2, -100);
    EXPECT_FLOAT_EQ(t->inv.plt[1].h, 207);
}

// Rows copied to the other beam at the same level, silently: the source plate runs from -150 to
// 250, the target from -150 to 150 (height 300), so the offset is 0 and a row at 320 falls off.
TEST_F(AanpassenTest, RowsCopiedSilentlyDropOffTheTarget) {
    struct Case {
        float excDoel;
        std::initializer_list<float> rijen;
        int16_t over;
        int32_t weg;
    };
    const Case cases[] = {
        {0, {50, 100, 150, 250, 320}, 4, 1},   // the fifth row 20 mm above the target's top
        {500, {50, 100, 150, 250, 320}, 0, 1}, // target bottom at 350: offset -500, every row off
        {0, {}, 0, 0},                         // no rows: the target gets none
    };
    for (const Case& c : cases) {
        STR_VERBINDING* vrb = Met(0, 0, 0, 0);
        vrb->inv.alg.VerbType = 3;
        vrb->inv.pa[2] = vrb->inv.pa[1];
        vrb->inv.plt[0].h = 400;
        vrb->inv.plt[0].Exc = 50;
        vrb->inv.plt[1].h = 300;
        vrb->inv.plt[1].Exc = c.excDoel;
        Rijen(vrb->inv.btp[0][0], c.rijen);
        Rijen(vrb->inv.btp[0][1], {10, 20});
        int32_t weg = -1;
        Vrb_ZetBoutrijenGelijk(0, 1, 0, 0, vrb, &weg);
        EXPECT_EQ(weg, c.weg) << c.excDoel;
        EXPECT_EQ(vrb->inv.btp[0][0].NRij, c.over);
        EXPECT_EQ(vrb->inv.btp[0][1].NRij, c.over);
        for (int r = 0; r < c.over; ++r) EXPECT_FLOAT_EQ(vrb->inv.btp[0][1].v[r], vrb->inv.btp[0][0].v[r]);
    }
    // The export copies the bolt data as well and gives the same flag (type 5 with end plates has
    // no single rows through the column, so the rows of the source stay).
    STR_VERBINDING* vrb = Met(0, 0, 0, 0);
    vrb->inv.alg.VerbType = 5;
    vrb->inv.pa[2] = vrb->inv.pa[1];
    vrb->inv.plt[0].h = vrb->inv.plt[1].h = 300;
    vrb->inv.plt[1].Exc = 40;  // target bottom -110: offset -40
    Rijen(vrb->inv.btp[0][0], {30, 150, 250});
    vrb->inv.btg[0][0].DBNom = 20;
    int32_t weg = -1;
    KRVRB_MaakEnkeleBoutrijBoutPatroonGelijk(0, 1, vrb, &weg);
    EXPECT_EQ(weg, 1);  // 30 - 40 < 0
    EXPECT_FLOAT_EQ(vrb->inv.btg[0][1].DBNom, 20);
    ASSERT_EQ(vrb->inv.btp[0][1].NRij, 2);
    EXPECT_FLOAT_EQ(vrb->inv.btp[0][1].v[0], 110);
    EXPECT_FLOAT_EQ(vrb->inv.btp[0][1].v[1], 210);
}

// Row spacing: t = 300 - 100 = 200 between rows 2 and 3.
TEST_F(AanpassenTest, RowSpacingMovesAddsOrRemovesARow) {
    struct Case {
        float min, max;
        std::initializer_list<float> rijen;
        int16_t rij;
        std::initializer_list<float> verwacht;
    } cases[] = {
        {70, 180, {50, 100, 300}, 2, {50, 120, 300}},        // 200 <= 225: clamp to 180
        {70, 100, {50, 100, 300}, 2, {50, 100, 200, 300}},   // 200 > 125: a row at 100 + 100
        {70, 180, {50, 58, 300}, 1, {58, 300}},              // spacing 8: row 1 removed
        {70, 200, {50, 100, 360, 400}, 2, {50, 100, 230, 360, 400}},  // 260 > 250: at 230
    };
    for (const Case& c : cases) {
        STR_VERBINDING* vrb = Met(347, 0, c.min, c.max);
        vrb->inv.plt[0].h = 500;
        Rijen(vrb->inv.btp[0][0], c.rijen);
        vrb->stat[0].Rij = c.rij;
        EXPECT_EQ(Pas(vrb), 1);
        const STR_BOUTEN_PLAAT& b = vrb->inv.btp[0][0];
        ASSERT_EQ(b.NRij, static_cast<int16_t>(c.verwacht.size())) << c.max;
        int i = 0;
        for (float v : c.verwacht) EXPECT_FLOAT_EQ(b.v[i++], v) << c.max << " row " << i;
    }
    // Ten rows: no row can be added; the spacing is clamped to 200 instead (row 2 to 160).
    STR_VERBINDING* vol = Met(347, 0, 70, 200);
    Rijen(vol->inv.btp[0][0], {50, 100, 360, 400, 450, 500, 550, 600, 650, 700});
    vol->stat[0].Rij = 2;
    EXPECT_EQ(Pas(vol), 1);
    EXPECT_EQ(vol->inv.btp[0][0].NRij, 10);
    EXPECT_FLOAT_EQ(vol->inv.btp[0][0].v[1], 160);
}

TEST_F(AanpassenTest, GaugeAndEndRows) {
    {   // gauge 90 below the minimum 100: (90 + 10) up to 2.5 = 100
        STR_VERBINDING* vrb = Met(348, 90, 100, 150);
        vrb->inv.btp[0][0].Hoh = 90;
        vrb->inv.plt[0].b = 200;
        EXPECT_EQ(Pas(vrb), 1);
        EXPECT_FLOAT_EQ(vrb->inv.btp[0][0].Hoh, 100);
    }
    {   // third attempt, report flag 0: the plate widens by (170 - 150) = 20
        STR_VERBINDING* vrb = Met(348, 170, 100, 150);
        vrb->inv.btp[0][0].Hoh = 170;
        vrb->inv.plt[0].b = 200;
        EXPECT_EQ(Pas(vrb, 0, 0, 3), 1);
        EXPECT_FLOAT_EQ(vrb->inv.plt[0].b, 220);
        EXPECT_EQ(vrb->stat[0].Onderdeel, 18);
    }
    {   // top row 30 from the top edge of a 300 plate, minimum 42: distance 45, row to 255
        STR_VERBINDING* vrb = Met(107, 30, 42, 200);
        vrb->inv.plt[0].h = 300;
        Rijen(vrb->inv.btp[0][0], {50, 150, 270});
        vrb->stat[0].Rij = 3;
        EXPECT_EQ(Pas(vrb), 1);
        EXPECT_FLOAT_EQ(vrb->inv.btp[0][0].v[2], 255);
        EXPECT_NE(std::string(melding_).find("270.00"), std::string::npos);
        EXPECT_NE(std::string(melding_).find("255.00"), std::string::npos);
    }
}

TEST_F(AanpassenTest, PlateEdgesAndLengths) {
    {   // top 150 below the minimum 162: up to 165, d 15, height 315, bottom stays at -150
        STR_VERBINDING* vrb = Met(120, 150, 162, 400);
        vrb->inv.plt[0].h = 300;
        EXPECT_EQ(Pas(vrb), 1);
        EXPECT_FLOAT_EQ(vrb->inv.plt[0].h, 315);
        EXPECT_FLOAT_EQ(vrb->inv.plt[0].Exc, 7.5f);
    }
    {   // angles 200 long with rows 50 and 150 shortened to 180 about the middle: rows 40, 140
        STR_VERBINDING* vrb = Met(281, 200, 0, 180);
        vrb->inv.pa[1].Methode = 5;
        vrb->stat[0].Onderdeel = 55;
        vrb->inv.hk_lf[0].L = 200;
        Rijen(vrb->inv.btp[0][0], {50, 150});
        EXPECT_EQ(Pas(vrb), 1);
        EXPECT_FLOAT_EQ(vrb->inv.hk_lf[0].L, 180);
        EXPECT_FLOAT_EQ(vrb->inv.btp[0][0].v[0], 40);
        EXPECT_FLOAT_EQ(vrb->inv.btp[0][0].v[1], 140);
    }
    {   // packing plate 60 high with its top at 10 raised to the minimum 25: d = 15, height 75
        STR_VERBINDING* vrb = Met(149, 10, 25, 40);
        vrb->inv.opd.h = 60;
        vrb->inv.opd.Exc = -20;
        EXPECT_EQ(Pas(vrb), 1);
        EXPECT_FLOAT_EQ(vrb->inv.opd.h, 75);
        // The same top lowered to the maximum -20: d = -30 would leave 30, the height stays 50.
        STR_VERBINDING* laag = Met(149, -50, -40, -20);
        laag->inv.opd.h = 60;
        laag->inv.opd.Exc = -20;
        EXPECT_EQ(Pas(laag), 1);
        EXPECT_FLOAT_EQ(laag->inv.opd.h, 50);
    }
}

TEST_F(AanpassenTest, StatusSortAndDebugTable) {
    STR_VERBINDING* vrb = Met(131, 3, 5, 1e15f, 3);
    vrb->stat[0].Onderdeel = 12;
    vrb->stat[1] = vrb->stat[0];
    vrb->stat[1].Prioriteit = 8;
    vrb->stat[2] = vrb->stat[0];
    vrb->stat[2].Onderdeel = 11;
    vrb->nstat = 3;
    TestSortMeldingen(vrb);
    EXPECT_EQ(vrb->stat[0].Prioriteit, 8);
    EXPECT_EQ(vrb->stat[1].Onderdeel, 11);
    EXPECT_EQ(vrb->stat[2].Onderdeel, 12);

    DebugPrint_SetSwitch(1);
    win32::ClearDebugOutput();
    EXPECT_EQ(KRVRB_DebugOutputMeldingen("T", vrb), 3);
    const std::string uit = win32::DebugOutput();
    DebugPrint_SetSwitch(0);
    const std::string kop = "T\npri ond sub zyd rij bo  mld    frm      waarde          min          max\n";
    EXPECT_EQ(uit.substr(0, kop.size()), kop);
    // "%3d" x7, "%5d", then three "%12.12s": 3.000, 5.000 and a blank for 1e15.
    EXPECT_NE(uit.find("  3  11   0   2   0   0 131     0        3.000        5.000             \n"), std::string::npos)
        << uit;

    STR_VERBINDING* leeg = Record(2);
    win32::ClearDebugOutput();
    DebugPrint_SetSwitch(1);
    EXPECT_EQ(KRVRB_DebugOutputMeldingen("Leeg", leeg), 0);
    EXPECT_EQ(win32::DebugOutput(), "Leeg\npri ond sub zyd rij bo  mld    frm      waarde          min          max\n");
    DebugPrint_SetSwitch(0);
}

}  // namespace
}  // namespace vrbtest
