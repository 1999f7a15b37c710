// Section formulas and the functions of castellated and integrated beams, sheet piles and
// production methods.
#include <functional>
#include <vector>

#include "prf_test.h"

namespace {

// Compares the section formulas and the name parsers with known numbers, mostly as tables of input
// and expected output. The formulas take bare dimensions in mm; the other functions read a profile
// name or a kind number and return dimensions, widths or a production code. Output variables often
// start at a value that no row expects, so a function that forgets to write one fails. The tests
// share no state, and the last one takes tees and channels to their shear centres.
class PrfFormules : public prftest::Test {};

// The call sits in a lambda, so formulas with different argument lists fit in one table and run
// only when the row is checked.
struct Formule {
    const char* naam;
    double verwacht;
    std::function<double()> f;
};

// The tolerance is relative, 1 % by default. The row name goes with each failure, because every
// row reports from the same source line.
void Controleer(const std::vector<Formule>& gevallen, double tol = 0.01) {
    for (const auto& g : gevallen) EXPECT_REL(g.verwacht, g.f(), tol) << g.naam;
}

// The argument order differs between functions, and swapped thicknesses still compile. I_Opp takes
// h, b, t_f, t_w, r: 2 x 150 x 10.7 + 278.6 x 7.1 + 0.8584 x 15^2 = 5381 mm2. I_WelvingX takes t_w
// before t_f: I_z of the flanges 1.3122e7 x 386.5^2 / 4 = 4.900e11 mm6.
TEST_F(PrfFormules, ISectionsTorsionAndWarping) {
    // Some rows back each other up. IFB_It with r 0 and KP_Dividared_It describe the same plates
    // in a different argument order and must agree. OpenSection_It is b t^3 / 3, so 69,120 +
    // 86,400 = 155,520 is also the angle 150 x 120 x 12 without a root radius.
    Controleer({
        {"I_Opp", 5380, [] { return KRPRF_I_Opp(300, 150, 10.7f, 7.1f, 15); }},
        {"I_Averf", 1160, [] { return KRPRF_I_Averf(300, 150, 10.7f, 7.1f, 15); }},
        {"I_Iy", 8.356e7, [] { return KRPRF_I_Iy(300, 150, 10.7f, 7.1f, 15); }},
        {"I_Iz", 6.04e6, [] { return KRPRF_I_Iz(300, 150, 10.7f, 7.1f, 15); }},
        {"I_It formula 2", 201175, [] { return KRPRF_I_It(300, 150, 10.7f, 7.1f, 15, 2); }},
        {"I_Sy", 654000, [] { return KRPRF_I_Sy(400, 180, 13.5, 8.6, 21); }},
        {"I_Sz", 114500, [] { return KRPRF_I_Sz(400, 180, 13.5, 8.6, 21); }},
        {"I_Wt", 36046, [] { return KRPRF_I_Wt(400, 180, 13.5f, 8.6f, 21); }},
        {"I_WelvingX", 4.90048e11, [] { return KRPRF_I_WelvingX(4, 400, 180, 8.6f, 13.5f); }},
        {"Raat_It", 4122806, [] { return KRPRF_Raat_It(400, 200, 25, 15, 35); }},
        {"IFB_It", 12776956, [] { return KRPRF_IFB_It(250, 200, 30, 20, 40, 650, 35); }},
        {"SFB_It", 15784327, [] { return KRPRF_SFB_It(250, 200, 30, 20, 40, 650, 35); }},
        {"THQ_It", 579322027, [] { return KRPRF_THQ_It(250, 200, 30, 20, 40, 650, 35); }},
        {"IFB_It r 0", 11502583, [] { return KRPRF_IFB_It(250, 200, 30, 20, 0, 650, 35); }},
        {"KP_Dividared_It", 11502583, [] { return KRPRF_KP_Dividared_It(250, 20, 200, 30, 0, 650, 35); }},
        {"Tprof_It", 2870000, [] { return KRPRF_Tprof_It(495.1, 305.5, 27.9, 17.3, 19.1); }},
        {"Tprof_It 2", 25900, [] { return KRPRF_Tprof_It(101.5, 133.2, 7.8, 5.7, 7.6); }},
        {"Hoekstaal_It", 162850, [] { return KRPRF_Hoekstaal_It(150, 120, 12, 15); }},
        {"Hoekstaal_It r 0", 155520, [] { return KRPRF_Hoekstaal_It(150, 120, 12, 0); }},
        {"OpenSection_It", 69120, [] { return KRPRF_OpenSection_It(120, 12); }},
        {"OpenSection_It 2", 86400, [] { return KRPRF_OpenSection_It(150, 12); }},
    });
    // The torsion formulas of an I-section: plates only, El Darwish and Johnston, rolled, Foppl.
    EXPECT_REL(199188, KRPRF_I_It(300, 150, 10.7f, 7.1f, 15, 1), 0.001);
    // By b t^3 / 3 the three plates come to 2 x 61,250 + 33,240, about 155,700 mm4. The formula
    // that counts plates only must therefore stay below the 199,188 of formula 1.
    EXPECT_LT(KRPRF_I_It(300, 150, 10.7f, 7.1f, 15, 0), KRPRF_I_It(300, 150, 10.7f, 7.1f, 15, 1));
    EXPECT_EQ(KRPRF_I_Opp(300, 150, 200, 7.1f, 15), 0);  // flanges thicker than the section
}

TEST_F(PrfFormules, RectangularBarsAndBeams) {
    // Each row holds the two sides and the two expected factors. Only the ratio of the sides
    // matters: a square gives 0.208 and 0.141, and both factors approach 1/3 as the bar gets
    // thinner.
    const double roark[][4] = {{2, 2, 0.208, 0.141}, {4, 2, 0.246, 0.229}, {8, 2, 0.282, 0.281},
                               {100, 2, 0.329, 0.329}, {9999, 1, 0.333, 0.333}};
    for (const auto& r : roark) {
        double a = 0, b = 0;
        KRPRF_GetRoarkTorsionalFactorsOTW(r[0], r[1], &a, &b);
        EXPECT_REL(r[2], a, 0.01) << r[0];
        EXPECT_REL(r[3], b, 0.01) << r[0];
    }
    // The stored torsion constant of the turned beam (300 x 100: 4.7475e8) changes when width and
    // height swap; a rectangle keeps its torsion constant, 7.919e7 both ways.
    Controleer({
        {"Balk_It", 7.919e7, [] { return KRPRF_Balk_It(100, 300); }},
        {"Balk_It turned", 7.919e7, [] { return KRPRF_Balk_It(300, 100); }},
        {"Balk_Averf", 800, [] { return KRPRF_Balk_Averf(100, 300); }},
        {"Balk_Averf turned", 800, [] { return KRPRF_Balk_Averf(300, 100); }},
    });
}

// Limiting cases tie the rows together. A tube of 500 with a wall of 250 is a solid bar. A filled
// tube with equal moduli also counts as solid; with a core ten times softer the area is 70,686 +
// 0.1 x 125,664 = 83,252 mm2. K_A_intern with wall 20 and corner radius 40 has inner corners of
// 20, so 120,000 - (4 - pi) x 20^2 = 119,656.64 mm2.
TEST_F(PrfFormules, HollowSectionsBarsTubesAndFilledTubes) {
    Controleer({
        {"K_Sy", 159050, [] { return KRPRF_K_Sy(200, 100, 10, 15, 25); }},
        {"K_Sy turned", 97600, [] { return KRPRF_K_Sy(100, 200, 10, 15, 25); }},
        {"K_Wt", 295298, [] { return KRPRF_K_Wt(200, 100, 10, 10, 15); }},
        {"Rond_A", 196349, [] { return KRPRF_Rond_A(500); }},
        {"Rond_Omtrek", 1570.796, [] { return KRPRF_Rond_Omtrek(500); }},
        {"Rond_I", 3067961575, [] { return KRPRF_Rond_I(500); }},
        {"Buis_A t 0", 0, [] { return KRPRF_Buis_A(500, 0); }},
        {"Buis_I t 0", 0, [] { return KRPRF_Buis_I(500, 0); }},
        {"Buis_A solid", 196349, [] { return KRPRF_Buis_A(500, 250); }},
        {"Buis_I solid", 3067961575, [] { return KRPRF_Buis_I(500, 250); }},
        {"Buis_A", 70686, [] { return KRPRF_Buis_A(500, 50); }},
        {"Buis_I", 1.81132e9, [] { return KRPRF_Buis_I(500, 50); }},
        {"Buis_Omtrek", 1570.796, [] { return KRPRF_Buis_Omtrek(500); }},
        {"Vierkant_A", 250000, [] { return KRPRF_Vierkant_A(500); }},
        {"Vierkant_Omtrek", 2000, [] { return KRPRF_Vierkant_Omtrek(500); }},
        {"Vierkant_I", 5208333333, [] { return KRPRF_Vierkant_I(500); }},
        {"Rechthoek_A", 240000, [] { return KRPRF_Rechthoek_A(600, 400); }},
        {"Rechthoek_Omtrek", 2000, [] { return KRPRF_Rechthoek_Omtrek(600, 400); }},
        {"Rechthoek_Iy", 7.2e9, [] { return KRPRF_Rechthoek_Iy(600, 400); }},
        {"Rechthoek_Iz", 3.2e9, [] { return KRPRF_Rechthoek_Iz(600, 400); }},
        {"StaalBetonBuis_I", 3.068e9, [] { return KRPRF_StaalBetonBuis_I(500, 50, 2e8, 2e8); }},
        {"StaalBetonBuis_I 2", 1.937e9, [] { return KRPRF_StaalBetonBuis_I(500, 50, 2e8, 2e7); }},
        {"StaalBetonBuis_A", 196346, [] { return KRPRF_StaalBetonBuis_A(500, 50, 2e8, 2e8); }},
        {"StaalBetonBuis_A 2", 83252, [] { return KRPRF_StaalBetonBuis_A(500, 50, 2e8, 2e7); }},
        {"ItKoker", 3.876e9, [] { return KRPRF_ItKoker(400, 600, 40, 60); }},
        {"ItKoker turned", 3.876e9, [] { return KRPRF_ItKoker(600, 400, 60, 40); }},
        {"Koker_It_Simpel", 6.5e8, [] { return KRPRF_Koker_It_Simpel(300, 100, 200, 150); }},
        {"Koker_It_Simpel 2", 6.4987e8, [] { return KRPRF_Koker_It_Simpel(300, 90, 200, 130); }},
        {"Koker_It_Simpel 3", 3.8549e8, [] { return KRPRF_Koker_It_Simpel(300, 30, 200, 20); }},
        {"K_A_intern", 120000, [] { return KRPRF_K_A_intern(400, 300, 0, 0, 0); }},
        {"K_A_intern 2", 120000, [] { return KRPRF_K_A_intern(440, 340, 20, 0, 0); }},
        {"K_A_intern 3", 119656.637061, [] { return KRPRF_K_A_intern(440, 340, 20, 40, 0); }},
    });
    // Wall thickness, inner radius, outer radius. The factor grows with the wall: 1 and 2 times at
    // 6 mm, 1.5 and 2.5 times at 10 mm, 2 and 3 times at 20 mm.
    const float stralen[][3] = {{6, 6, 12}, {10, 15, 25}, {20, 40, 60}};
    for (const auto& s : stralen) {
        float ri = 0, ro = 0;
        KRPRF_EN_10219_2_A2_KokerStralenKoud(s[0], &ri, &ro);
        EXPECT_RELF(s[1], ri, 0.01);
        EXPECT_RELF(s[2], ro, 0.01);
    }
    float ri = 0, ro = 0;
    // Hot finished corners are tighter than cold formed ones: a wall of 10 gives 10 and 15 here
    // against 15 and 25 above.
    KRPRF_EN_10210_2_A2_KokerStralenWarm(10, &ri, &ro);
    EXPECT_RELF(10, ri, 0.01);
    EXPECT_RELF(15, ro, 0.01);
}

TEST_F(PrfFormules, HeightThatAnOpeningLeaves) {
    // Lower and upper end of the height, lower and upper end of the opening, the expected flag,
    // the height left. Pieces on both sides of an opening add up: 10 to 15 with an opening from 12
    // to 14 leaves 2 + 1 = 3. An opening that only touches an end, or whose ends are reversed,
    // takes nothing off. A height with reversed ends gives 0, without the flag.
    const double gevallen[][6] = {{10, 15, 15, 20, 0, 5}, {10, 15, 12, 20, 1, 2},    {10, 15, 12, 14, 1, 3},
                                  {10, 15, 9, 16, 1, 0},  {10, 15, 8, 13, 1, 2},     {10, 15, 1, 9.99, 0, 5},
                                  {-5, 5, -3, 1, 1, 6},   {-5, 5, -14, -6, 0, 10},   {15, 10, 12, 20, 0, 0},
                                  {10, 15, 20, 12, 0, 5}};
    for (const auto& g : gevallen) {
        // 2 is neither TRUE nor FALSE, so the flag has to be written even when nothing is reduced.
        BOOL gereduceerd = 2;
        EXPECT_REL(g[5], KRPRF_ReduceerHoogteMetSparing(g[0], g[1], g[2], g[3], &gereduceerd), 0.01);
        EXPECT_EQ(gereduceerd, g[4]);
    }
}

TEST_F(PrfFormules, CastellatedBeamsFromTheirNames) {
    struct Geval {
        const char* naam;
        double a, hs, sn;
        const char* ouder;
        double h;
        int ok;
    };
    // The numbers after the parent's name are a, hs and sn. Without hs it is 0, and without sn it
    // is twice a: 150 gives 300 and 50 gives 100. The outputs are filled in as well where the
    // return value is 0.
    const Geval gevallen[] = {{"RAAT-HEA400-200-100-125", 200, 100, 125, "HEA400", 390, 0},
                              {"RAAT-HEA400-200-100", 200, 100, 400, "HEA400", 390, 0},
                              {"RAAT-HEA400-150", 150, 0, 300, "HEA400", 390, 1},
                              {"RAAT-IPE330-50-400-155", 50, 400, 155, "IPE330", 330, 1},
                              {"RAAT-IPE330-50-400", 50, 400, 100, "IPE330", 330, 1},
                              {"RAAT-IPE330-50-40", 50, 40, 100, "IPE330", 330, 1}};
    for (const auto& g : gevallen) {
        double a = -1, hs = -1, sn = -1, h = -1;
        // Exactly room for six characters and the terminator, as in HEA400.
        char ouder[7];
        EXPECT_EQ(KRPRF_raat_afm(g.naam, &a, &hs, &sn, ouder, sizeof ouder, &h), g.ok) << g.naam;
        EXPECT_REL(g.a, a, 0.01);
        EXPECT_REL(g.hs, hs, 0.01);
        EXPECT_REL(g.sn, sn, 0.01);
        EXPECT_STREQ(ouder, g.ouder);
        EXPECT_REL(g.h, h, 0.01);
    }
    // Kind, a and sn, then the expected net width, pitch and return value. The pitch is 2a + 2sn:
    // 2 x 50 + 2 x 100 = 300. An sn of 0 is taken as 2a, so 250 gives 500 and a pitch of 1500. A
    // kind that is not castellated returns 0 with both outputs at 0.
    const double steek[][6] = {{22, 50, 100, 100, 300, 1}, {4, 50, 0, 0, 0, 0}, {22, 250, 100, 100, 700, 1},
                               {22, 250, 0, 500, 1500, 1}};
    for (const auto& s : steek) {
        double netto = -1, pitch = -1;
        EXPECT_EQ(KRPRF_Raatligger_Steek_Gaten(static_cast<KRPRF_TYPE>(s[0]), s[1], s[2], &netto, &pitch), s[5]);
        EXPECT_REL(s[3], netto, 0.01);
        EXPECT_REL(s[4], pitch, 0.01);
    }
    // Without a plate this is the mean of the full section and the given 6738: (8446 + 6738) / 2 =
    // 7592 mm2.
    EXPECT_RELF(7592, KRPRF_raat_ber_Agemiddeld(400, 180, 13.5f, 8.6f, 21, 6738, 0), 0.01);
    // The plate hs lies in the posts of the beam of depth h; the stored 7520 is met within 1 %.
    EXPECT_RELF(7520, KRPRF_raat_ber_Agemiddeld(400, 180, 13.5f, 8.6f, 21, 6738, 50), 0.01);
}

TEST_F(PrfFormules, IntegratedFloorBeamsFromTheirNames) {
    struct Geval {
        const char* naam;
        int soort;
        double bu1, bu2;
        int fout, sym;
        double botw;
    };
    // A single width is split evenly, 500 into 250 and 250. The sym column is 0 for equal halves,
    // 1 when the right one is wider and 2 when the left one is. The name with the wrong separators
    // sets the error flag, whereas HEB300 has no bottom plate and gives zeros without an error.
    const Geval gevallen[] = {{"IFB150-500*10+HEB300", 18, 250, 250, 0, 0, 300},
                              {"IFB150-300/200*10+HEB300", 18, 300, 200, 0, 2, 300},
                              {"IFB150-200/300*10+HEB300", 18, 200, 300, 0, 1, 300},
                              {"IFB150^200^300^10^HEB300", 18, 0, 0, 1, 0, 0},
                              {"D26-400-8", 52, 330, 330, 0, 0, -1},
                              {"HEB300", 7, 0, 0, 0, 0, 0},
                              {"SFB395-HEM360+600*20", 19, 300, 300, 0, 0, 308},
                              {"THQ150*5-240*15-250/150*10", 20, 250, 150, 0, 2, 250},
                              {"DIVIDARED H400/22/40", 50, 250, 250, 0, 0, 300}};
    for (const auto& g : gevallen) {
        double bu1 = -1, bu2 = -1;
        int32_t fout = -1;
        EXPECT_EQ(KRPRF_Intlig_IsRandligNameType(g.naam, static_cast<KRPRF_TYPE>(g.soort), &bu1, &bu2, &fout), g.sym)
            << g.naam;
        EXPECT_REL(g.bu1, bu1, 0.01);
        EXPECT_REL(g.bu2, bu2, 0.01);
        EXPECT_EQ(fout, g.fout);
        // A negative botw marks a row that checks only the halves, not the top width.
        if (g.botw < 0) continue;
        double botw = -1;
        KRPRF_Intlig_Get_BovenEnOnderplaatBreedte(g.naam, &botw, &bu1, &bu2);
        EXPECT_REL(g.botw, botw, 0.01) << g.naam;
        // Where no top width is found, the second function must also reset both halves to 0,
        // although they still hold the results of the first call.
        EXPECT_REL(g.botw > 0 ? g.bu1 : 0, bu1, 0.01);
        EXPECT_REL(g.botw > 0 ? g.bu2 : 0, bu2, 0.01);
    }
    EXPECT_REL(20, KRPRF_Intlig_Dikte_Onderplaat("IFB320-500*20+HEA650"), 1e-9);
    // The name states no top plate; the 26 is the flange thickness of the HEA650.
    EXPECT_REL(26, KRPRF_Intlig_Dikte_Bovenplaat("IFB320-500*20+HEA650"), 1e-9);
    EXPECT_REL(500, KRPRF_Intlig_Breedte_Onderplaat("IFB320-500*20+HEA650"), 1e-9);
    // For a THQ the two webs count with the top plate: 240 + 2 x 5 = 250.
    EXPECT_REL(250, KRPRF_Intlig_Breedte_Bovenplaat("THQ150*5-240*15-450*10"), 1e-9);
    EXPECT_EQ(KRPRF_Intlig_Breedte_Bovenplaat("HEA650"), 0);
}

TEST_F(PrfFormules, SheetPilesAndProductionMethods) {
    // Kind, the two beta factors, and whether the pile is sensitive to slip in the interlocks or
    // to oblique bending. In these rows the sensitive kinds are the ones with 0.5; the others keep
    // 1.
    const double beta[][4] = {{103, 0.5, 0.5, 1}, {109, 0.5, 0.5, 1}, {108, 1, 1, 0}, {104, 1, 1, 0}, {130, 1, 1, 0}};
    for (const auto& b : beta) {
        KRPRF_TYPE k = static_cast<KRPRF_TYPE>(b[0]);
        EXPECT_REL(b[1], KRPRF_BepDefaultBetaD_voor_I(k), 0.01);
        EXPECT_REL(b[2], KRPRF_BepDefaultBetaB_voor_W(k), 0.01);
        EXPECT_EQ(KRPRF_IsDamwandGevoeligVoorSlotverschuivingOfScheveBuiging(k), b[3] == 1);
    }
    EXPECT_EQ(KRPRF_GetDamwandVorm(104), 2);
    EXPECT_EQ(KRPRF_GetDamwandVorm(115), 4);
    for (auto [k, p] : {std::pair{103, 1}, std::pair{115, 1}, std::pair{128, 2}, std::pair{121, 2}})
        EXPECT_EQ(KRPRF_GetDamwandProcede(static_cast<KRPRF_TYPE>(k)), p);
    EXPECT_EQ(KRPRF_GetDamwandKenmerk(104, 9), 2);
    EXPECT_EQ(KRPRF_GetDamwandKenmerk(115, 9), 4);
    // Kind 4 is no sheet pile. It answers -1, so it can't be confused with a valid value.
    EXPECT_EQ(KRPRF_GetDamwandKenmerk(4, 9), -1);
    char p[48];
    KRPRF_GetDamwandPrefixBitmap(104, p, 48);
    EXPECT_STREQ(p, "HOESCH");
    KRPRF_GetDamwandPrefixBitmap(115, p, 48);
    EXPECT_STREQ(p, "AU");

    // The meaning of prod changes with the function under test, so a number from one loop below
    // can't be carried over to the next.
    struct Hol {
        const char* naam;
        int prod;
    };
    // Only the suffix decides: CF gives 2, while HF or no suffix gives 1. The CC- prefix and a
    // trailing Z change nothing, and a section that is neither tube nor hollow section gives 0.
    for (const Hol& h : {Hol{"HEA200", 0}, Hol{"K200/200/20", 1}, Hol{"K200/200/20CF", 2}, Hol{"K200/200/20CFZ", 2},
                         Hol{"K200/200/20HF", 1}, Hol{"K200/200/20HFZ", 1}, Hol{"CC-K200/200/20", 1},
                         Hol{"CC-K200/200/20CF", 2}, Hol{"CC-K200/200/20CFZ", 2}, Hol{"CC-K200/200/20HF", 1},
                         Hol{"CC-K200/200/20HFZ", 1}, Hol{"B200/20", 1}, Hol{"B200/20HF", 1}, Hol{"B200/20CF", 2},
                         Hol{"CC-B200/20", 1}, Hol{"CC-B200/20HF", 1}, Hol{"CC-B200/20CF", 2}})
        EXPECT_EQ(KRPRF_GetBuisKokerProdMethodeUitNaam(h.naam), h.prod) << h.naam;
    // Here 2 stands for built up from plates. The same I=400.0/180.0/8.6/13.5/21.0 gives 0 in the
    // steel production method further down.
    for (const Hol& h : {Hol{"IPE400", 1}, Hol{"K100/100/10", 1}, Hol{"THQ320*8-190*40-400*25", 2},
                         Hol{"I=400.0/180.0/8.6/13.5/21.0", 2}})
        EXPECT_EQ(KRPRF_GetDefaultGewalstOfGelast(h.naam), h.prod) << h.naam;
    for (const Hol& h : {Hol{"IPE400", 1}, Hol{"K100/100/10", 1}, Hol{"K100/100/10HF", 1}, Hol{"K100/100/10CF", 2},
                         Hol{"CC-K100/100/10", 1}, Hol{"CC-K100/100/10HF", 1}, Hol{"CC-K100/100/10CF", 2},
                         Hol{"B100/10", 1}, Hol{"B100/10HF", 1}, Hol{"B100/10CF", 2}, Hol{"CC-B100/10", 1},
                         Hol{"CC-B100/10HF", 1}, Hol{"CC-B100/10CF", 2}}) {
        int32_t gewalst = -1, prod = -1;
        KRPRF_GetDefaultProdMethode(h.naam, &gewalst, &prod);
        // Cold formed sections count as rolled too; only the second output separates them from the
        // hot formed ones.
        EXPECT_EQ(gewalst, 1) << h.naam;
        EXPECT_EQ(prod, h.prod) << h.naam;
    }
    for (const Hol& h : {Hol{"IPE400", 1}, Hol{"K100/100/10", 1}, Hol{"K100/100/10CF", 2},
                         Hol{"I=400.0/180.0/8.6/13.5/21.0", 0}, Hol{"B100/10", 1}, Hol{"UNP400", 1}, Hol{"LARSSENIII", 1},
                         Hol{"AU14", 1}, Hol{"PAU 22 40", 2}, Hol{"FMO-1092-7", 2}, Hol{"THQ320*8-190*40-400*25", 0},
                         Hol{"IFB150-500*10+HEB300", 0}, Hol{"IFB150-500*10+IPE400", 0}, Hol{"IFB150-500*10+IPEO400", 0},
                         Hol{"SFB180-HEM160+400*10", 0}, Hol{"SAB 35/1035/0,88", 2}, Hol{"RAAT-HEB280-70-200", 0},
                         Hol{"STRIP50*10", 1}, Hol{"ROND50", 1}, Hol{"UC152x152x23", 1}, Hol{"B*H500*1000", 1},
                         Hol{"H*B1500*1000", 1}, Hol{"BALK1500*1000", 1}, Hol{"", -1}, Hol{"ONBEKEND", -1}})
        EXPECT_EQ(KRPRF_GetDefaultStaalProdMethode(h.naam), h.prod) << h.naam;
    // Rolled or not, the method, and the combined code. A rolled section keeps its method 1 or 2,
    // and one that is not rolled gives 0, but only together with method 1. The other pairs in the
    // table have no combined code and give -1.
    const int conv[][3] = {{0, 1, 0}, {0, 2, -1}, {0, 0, -1}, {1, 1, 1}, {1, 2, 2}, {1, 0, -1}};
    for (const auto& c : conv) EXPECT_EQ(KRPRF_ConvertProductieMethode(c[0], c[1]), c[2]);
}

}  // namespace

namespace {

// Tees and channels as monosymmetric sections (EN 1993-1-1 6.3.1.4, 6.3.2.2), from their outlines:
// the shear centre's distance from the centroid and z_j. Issue 135 (by hand over the rolled
// outlines with their root fillets): IPET 300 z_s 27.88 mm (the flange's mid-plane, the centroid
// 33.23 below the flange's top), z_j = z_s - int z (y^2 + z^2) dA / (2 I_y) = 48.39 mm, I_w 0.059e9;
// HEBT 200 z_0 10.21 mm. UNP 200 (EN 10365: b 75, h 200, t_w 8.5, t_f 11.5, I_y 1910e4, e_y 20.1):
// e = b'^2 h'^2 t_f / (4 I_y) = 70.75^2 x 188.5^2 x 11.5 / 7.64e7 = 26.8 mm behind the web's
// mid-plane, y_0 = 26.8 + 20.1 - 4.25 = 42.6 mm.
TEST_F(PrfFormules, TeesAndChannelsHaveTheirShearCentreAndMonosymmetry) {
    double zs = 0, zj = 0;
    // The thicknesses go in as t_f, t_w. Without root fillets z_s is the centroid depth less half
    // the flange: 33.23 - 10.7 / 2 = 27.88 mm.
    ASSERT_EQ(KRPRF_MonoSymmetrie("IPET300", 10.7, 7.1, &zs, &zj), 1);
    EXPECT_REL(27.88, zs, 0.002);
    EXPECT_REL(48.39, zj, 0.002);
    ASSERT_EQ(KRPRF_MonoSymmetrie("HEBT200", 15.0, 9.0, &zs, &zj), 1);
    EXPECT_REL(10.21, zs, 0.002);
    // For a channel the distance runs sideways, along its axis of symmetry, and not over the
    // height as for the tees above.
    ASSERT_EQ(KRPRF_MonoSymmetrie("UNP200", 11.5, 8.5, &zs, &zj), 1);
    EXPECT_REL(42.6, zs, 0.01);
    EXPECT_EQ(zj, 0.0) << "a channel is symmetric about its y axis";
    // A return value of 0 means that no values were computed, so zs and zj must not be used after
    // it.
    EXPECT_EQ(KRPRF_MonoSymmetrie("IPE300", 10.7, 7.1, &zs, &zj), 0) << "doubly symmetric";
    EXPECT_EQ(KRPRF_MonoSymmetrie("H100/100/10", 10, 10, &zs, &zj), 0) << "an angle is not computed";
    // A tee has no second flange to warp against, so only the plates' own small share remains:
    // 150^3 x 10.7^3 / 144 + 144.65^3 x 7.1^3 / 36 = 2.87e7 + 3.01e7 = 5.88e7 mm6. Here too t_w
    // comes before t_f.
    EXPECT_REL(0.059e9, KRPRF_I_WelvingX(PRF_IPET, 150, 150, 7.1f, 10.7f), 0.01);
}

}  // namespace
