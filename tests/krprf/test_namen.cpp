// Profile names: builders, normalisation, numbers as text and directions.
#include <string>

#include "prf_test.h"

namespace {

// Writes profile names from numbers and reads them back: the builders print into a caller's
// buffer, normalisation brings typed names to the stored spelling, and further routines take the
// direction, the numbers or the type prefix out of a name. Most work on a plain char buffer,
// several of them in place, so the tests copy each input into a fresh array first. The direction
// runs through nearly all of it: a closing Z or (90) marks a turned profile and must survive
// normalisation without being taken for part of the type. The last tests cover the reinforcement
// counts of Dividared names and the reasons why a composed name is refused.
class PrfNamen : public prftest::Test {};


TEST_F(PrfNamen, NamesOfTubesBoxesAndCastellatedBeams) {
    char b[48];
    struct Koker {
        const char* verwacht;
        const char* type;
        double h, bb, t;
        int digits, prod;
    };
    // The last number picks the ending: 0 none, 1 HF, 2 CF. Digits is an upper limit, not a fixed
    // width: Koker with 1 digit still gives 400/300/30, since zero decimals are dropped.
    const Koker kokers[] = {{"K300/200/20", "K", 300, 200, 20, 0, 0},        {"K300/200/20HF", "K", 300, 200, 20, 0, 1},
                            {"K300/200/20CF", "K", 300, 200, 20, 0, 2},      {"Koker400/300/30CF", "Koker", 400, 300, 30, 1, 2},
                            {"CC-K300/200/20", "CC-K", 300, 200, 20, 0, 0},  {"CC-K300/200/20HF", "CC-K", 300, 200, 20, 0, 1},
                            {"CC-K300/200/20CF", "CC-K", 300, 200, 20, 0, 2}};
    for (const auto& k : kokers) {
        EXPECT_EQ(KRPRF_MakeProfNameKoker(b, 48, k.type, k.h, k.bb, k.t, k.digits, k.prod), 0);
        EXPECT_STREQ(b, k.verwacht);
    }
    // The two extra numbers follow the thickness, and the HF or CF ending comes after them.
    EXPECT_EQ(KRPRF_MakeProfNameKoker5(b, 48, "K", 300, 200, 20, 15, 35, 0, 1), 0);
    EXPECT_STREQ(b, "K300/200/20/15/35HF");
    EXPECT_EQ(KRPRF_MakeProfNameKoker5(b, 48, "CC-K", 300, 200, 20, 15, 35, 0, 2), 0);
    EXPECT_STREQ(b, "CC-K300/200/20/15/35CF");
    struct Buis {
        const char* verwacht;
        const char* type;
        int prod;
    };
    for (const Buis& t : {Buis{"B300/20", "B", 0}, Buis{"B300/20CF", "B", 2}, Buis{"B300/20HF", "B", 1},
                          Buis{"CC-B300/20", "CC-B", 0}, Buis{"CC-B300/20CF", "CC-B", 2}, Buis{"CC-B300/20HF", "CC-B", 1}}) {
        EXPECT_EQ(KRPRF_MakeProfNameBuis(b, 48, t.type, 300, 20, 0, t.prod), 0);
        EXPECT_STREQ(b, t.verwacht);
    }
    // Kind 22 gives IPE and 25 gives HEM. Numbers after the height that are 0 are left out, so the
    // name grows from RAAT-IPE600 to three and then four numbers.
    EXPECT_EQ(KRPRF_MakeProfNameRaat(b, 48, 22, 600, 0, 0, 0), 0);
    EXPECT_STREQ(b, "RAAT-IPE600");
    EXPECT_EQ(KRPRF_MakeProfNameRaat(b, 48, 25, 400, 200, 100, 0), 0);
    EXPECT_STREQ(b, "RAAT-HEM400-200-100");
    EXPECT_EQ(KRPRF_MakeProfNameRaat(b, 48, 25, 400, 200, 100, 225), 0);
    EXPECT_STREQ(b, "RAAT-HEM400-200-100-225");
    EXPECT_NE(KRPRF_MakeProfNameRaat(b, 48, 4, 400, 0, 0, 0), 0);  // not a castellated kind
    // A buffer that is too small gets a cut name and a failure, never an overrun.
    char klein[6];
    // Six bytes hold five characters and the closing zero: of K300/200/20 only "K300/" remains.
    // The cut text is still terminated, but only the return value tells that it is incomplete.
    EXPECT_NE(KRPRF_MakeProfNameKoker(klein, sizeof klein, "K", 300, 200, 20, 0, 0), 0);
    EXPECT_STREQ(klein, "K300/");
}

TEST_F(PrfNamen, NamesOfTaperedISectionsInMillimetresAndMetres) {
    char b[48];
    struct Geval {
        double hi, hj, bi, bj, f, tw, tf, r, verm;
        const char* naam;
    };
    // The height and width are interpolated between the ends i and j by f: from 100 to 300 and
    // from 200 to 100, f = 0.5 gives 200 and 150. The result is multiplied by verm, so metres with
    // 1000 give the same name as millimetres with 1. Each number keeps one decimal, even a zero,
    // unlike the names of tubes and boxes.
    const Geval gevallen[] = {{300, 300, 150, 150, 1, 7.1, 10.7, 15, 1, "I=300.0/150.0/7.1/10.7/15.0"},
                              {100, 300, 200, 100, 0, 12, 15, 20, 1, "I=100.0/200.0/12.0/15.0/20.0"},
                              {100, 300, 200, 100, 0.5, 12, 15, 20, 1, "I=200.0/150.0/12.0/15.0/20.0"},
                              {100, 300, 200, 100, 1, 12, 15, 20, 1, "I=300.0/100.0/12.0/15.0/20.0"},
                              {0.1, 0.3, 0.2, 0.1, 0, 0.012, 0.015, 0.02, 1000, "I=100.0/200.0/12.0/15.0/20.0"},
                              {0.1, 0.3, 0.2, 0.1, 0.5, 0.012, 0.015, 0.02, 1000, "I=200.0/150.0/12.0/15.0/20.0"},
                              {0.1, 0.3, 0.2, 0.1, 1, 0.012, 0.015, 0.02, 1000, "I=300.0/100.0/12.0/15.0/20.0"}};
    for (const auto& g : gevallen) {
        KRPRF_MakeProfNameVerlI(b, 48, g.hi, g.hj, g.bi, g.bj, g.f, g.tw, g.tf, g.r, g.verm);
        EXPECT_STREQ(b, g.naam);
    }
    // This builder takes the height and width at the section itself, without interpolation. With
    // 200 and 150 it must give the same text as the rows with f = 0.5 above.
    KRPRF_MakeProfNameVerlopendI(b, 48, 200, 150, 12, 15, 20, 1);
    EXPECT_STREQ(b, "I=200.0/150.0/12.0/15.0/20.0");
    KRPRF_MakeProfNameVerlopendI(b, 48, 0.2, 0.15, 0.012, 0.015, 0.02, 1000);
    EXPECT_STREQ(b, "I=200.0/150.0/12.0/15.0/20.0");
}

TEST_F(PrfNamen, PlainNamesFromATypeAndNumbers) {
    char b[48];
    EXPECT_EQ(KRPRF_MakeProfName1(b, 48, "ROND", 25, 0), 0);
    EXPECT_STREQ(b, "ROND25");
    // The two-number builder takes its separator from the caller, while the three-number one
    // writes slashes itself.
    EXPECT_EQ(KRPRF_MakeProfName2(b, 48, "B", 200, "/", 20, 0), 0);
    EXPECT_STREQ(b, "B200/20");
    EXPECT_EQ(KRPRF_MakeProfName2(b, 48, "B", 300, "*", 25, 2), 0);
    EXPECT_STREQ(b, "B300*25");
    EXPECT_EQ(KRPRF_MakeProfName3(b, 48, "K", 300, 200, 25, 0), 0);
    EXPECT_STREQ(b, "K300/200/25");
}

TEST_F(PrfNamen, NumbersAsTextByDigitsOrByDecimals) {
    struct Geval {
        const char* tekst;
        double waarde;
        int n;
        double exact;
    };
    // With exact 0, n counts digits of which the whole part uses up some: for 200.2468, 4 leaves
    // two decimals and 6 leaves four, while 0 and 2 still give the full 200. With exact 1, n is
    // the number of decimals, so 1 gives 246.2. In both modes a larger n adds no zeros.
    const Geval gevallen[] = {{"200", 200.2468, 0, 0},      {"200", 200.2468, 2, 0},       {"200.25", 200.2468, 4, 0},
                              {"200.2468", 200.2468, 6, 0}, {"200.2468", 200.2468, 8, 0},  {"246", 246.2468, 0, 1},
                              {"246.2", 246.2468, 1, 1},    {"246.25", 246.2468, 2, 1},    {"246.2468", 246.2468, 4, 1},
                              {"246.2468", 246.2468, 8, 1}};
    char b[20];
    for (const auto& g : gevallen) {
        EXPECT_EQ(KRPRF_ConvertDoubleToText(b, 20, g.waarde, g.n, g.exact), 0);
        EXPECT_STREQ(b, g.tekst) << g.waarde << " " << g.n;
    }
}

TEST_F(PrfNamen, NormalisationKeepsTheDirectionAndFindsTheStoredName) {
    struct Geval {
        const char* in;
        const char* uit;
    };
    // The separator depends on the type: K turns * and x into a slash, UB keeps a small x, and IFB
    // and B*H keep their star. The HE letter moves in front of the number, also in the second part
    // of an IFB name. Spaces go, except the single one after Dividared.
    const Geval gevallen[] = {{"K100*100*10", "K100/100/10"}, {"K150x100x10", "K150/100/10"}, {"HE400A", "HEA400"},
                              {"  ipe 300  z", "IPE300Z"},    {"he 300 b", "HEB300"},        {"b*h 200*400", "B*H200*400"},
                              {"ub610X229X113", "UB610x229x113"}, {"k100*100*10cfz", "K100/100/10CFZ"},
                              {"IFB150-500*10+HE300B", "IFB150-500*10+HEB300"},
                              {"Dividared   H400/22/40", "Dividared H400/22/40"}};
    STRUCTPROFIELEXTRA extra = prftest::Extra();
    for (const auto& g : gevallen) {
        char b[48];
        std::strcpy(b, g.in);
        EXPECT_EQ(KRPRF_ProfielNormalize(b, 48, &extra), 0);
        EXPECT_STREQ(b, g.uit);
    }
    // The normalised name without its direction is the stored name, and it is found turned.
    STR_PROFIELWAARDEN w;
    ASSERT_EQ(KRPRF_GetProfWaarden("  ipe 300  z", &w, &extra, 1, 0, 1), 0);
    EXPECT_STREQ(w.naam, "IPE300Z");
    EXPECT_EQ(w.richting, 'Z');
    // Turning leaves the height at 300 and exchanges the stiffnesses: upright, an IPE has the
    // larger Iy, so Iy below Iz shows that the Z was applied.
    EXPECT_FLOAT_EQ(w.h, 300);
    EXPECT_LT(w.Iy, w.Iz);
    // A name that would not fit its buffer is left as it was.
    char kort[8] = "he 30 a";
    // The size passed is 5 although the array has 8 bytes. HEA30 needs 6 with its closing zero, so
    // the call is refused with 4.
    EXPECT_EQ(KRPRF_ProfielNormalize(kort, 5, &extra), 4);
    EXPECT_STREQ(kort, "he 30 a");
    char iv[48];
    for (auto [in, uit] : {std::pair{"HE400A", "HEA400"}, std::pair{"HE400AZ", "HEA400Z"}, std::pair{"IPE400", "IPE400"}}) {
        std::strcpy(iv, in);
        // No size is passed. The letter only changes place, so the text keeps its length, and a Z
        // stays last.
        KRPRF_I_Vorm(iv);
        EXPECT_STREQ(iv, uit);
    }
}

TEST_F(PrfNamen, DirectionMarksOutOfAndIntoNames) {
    // Only a mark at the end counts: the Z of AZ12 belongs to the type and gives 0. The half turn
    // (180) has its own value, 2.
    for (auto [naam, r] : {std::pair{"IPE400", 0}, std::pair{"IPE400Z", 1}, std::pair{"IPE400z", 1},
                           std::pair{"HEM200(90)", 1}, std::pair{"HEM200(180)", 2}, std::pair{"AZ12", 0}})
        EXPECT_EQ(KRPRF_BepaalProfielRichtingUitProfielnaam(naam), r) << naam;

    struct Strip {
        const char* in;
        const char* uit;
        int rich;
    };
    for (const Strip& s : {Strip{"HEM200", "HEM200", 0}, Strip{"HE200M", "HE200M", 0}, Strip{"HEM200Z", "HEM200", 1},
                           Strip{"HE200MZ", "HE200M", 1}}) {
        char b[48];
        std::strcpy(b, s.in);
        int32_t rich = s.rich;
        // With 0 as last argument the mark is taken off the name and reported in rich. The M of
        // HE200M is part of the type and stays.
        KRPRF_Strip_Rich(b, &rich, 0);
        EXPECT_STREQ(b, s.uit);
        EXPECT_EQ(rich, s.rich);
    }
    char b[48] = "HEM200";
    int32_t rich = 1;
    // With 1 the call works the other way: rich is the input and its 1 is written as a Z.
    KRPRF_Strip_Rich(b, &rich, 1);
    EXPECT_STREQ(b, "HEM200Z");

    struct Letter {
        const char* in;
        const char* uit;
        int rich, soort;
    };
    // An old Z is removed first, then the direction passed in decides: HEM200Z with 0 becomes
    // HEM200, and with 1 HEM200(90). Kind 15, here strips and round bars, gets no mark even with
    // direction 1, but still loses its Z.
    const Letter letters[] = {{"HEM200", "HEM200", 0, 8},          {"HE200M", "HE200M", 0, 8},
                              {"HEM200Z", "HEM200", 0, 8},         {"HE200MZ", "HE200M", 0, 8},
                              {"HEM200", "HEM200(90)", 1, 8},      {"HE200M", "HE200M(90)", 1, 8},
                              {"HEM200Z", "HEM200(90)", 1, 8},     {"HE200MZ", "HE200M(90)", 1, 8},
                              {"STRIP400*40", "STRIP400*40", 0, 15}, {"STRIP400*40", "STRIP400*40", 1, 15},
                              {"STRIP400*40Z", "STRIP400*40", 0, 15}, {"STRIP400*40Z", "STRIP400*40", 1, 15},
                              {"ROND50", "ROND50", 0, 15},         {"ROND50Z", "ROND50", 0, 15}};
    for (const auto& l : letters) {
        char c[48];
        std::strcpy(c, l.in);
        KRPRF_AddRichtingLetter(c, 48, l.rich, static_cast<KRPRF_TYPE>(l.soort));
        EXPECT_STREQ(c, l.uit) << l.in << " " << l.rich;
    }

    struct Module {
        const char* naam;
        int module, rich;
    };
    // In these rows the module matters only for STRIP: in module 2 the first number being the
    // larger, 400*40, gives 1, and 40*400 gives 0. BALK, B*H and H*B stay 0 in either order, and
    // an IPE follows its Z in both modules.
    const Module modules[] = {{"STRIP400*40", 3, 0}, {"STRIP40*400", 3, 0}, {"STRIP400*40", 2, 1}, {"STRIP40*400", 2, 0},
                              {"BALK400*40", 3, 0},  {"BALK40*400", 3, 0},  {"BALK400*40", 2, 0},  {"BALK40*400", 2, 0},
                              {"B*H400*40", 3, 0},   {"B*H40*400", 3, 0},   {"B*H400*40", 2, 0},   {"B*H40*400", 2, 0},
                              {"H*B400*40", 3, 0},   {"H*B40*400", 3, 0},   {"H*B400*40", 2, 0},   {"H*B40*400", 2, 0},
                              {"IPE500", 3, 0},      {"IPE500Z", 3, 1},     {"IPE500", 2, 0},      {"IPE500Z", 2, 1}};
    for (const auto& m : modules) EXPECT_EQ(KRPRF_GetRichtingUitNaam(m.naam, m.module), m.rich) << m.naam << " " << m.module;
}

TEST_F(PrfNamen, NumbersAndPrefixesOfNames) {
    double g[12];
    // The closing Z does not disturb the last number. The return value is the count stored, so
    // with room for two the same name gives 2 and not 3.
    ASSERT_EQ(KRPRF_ProfielNaam2Getallen("K200/100/8.5Z", g, 12), 3);
    EXPECT_DOUBLE_EQ(g[2], 8.5);
    EXPECT_EQ(KRPRF_ProfielNaam2Getallen("K200/100/8.5", g, 2), 2);
    char p[8];
    // The underscore spelling comes back as the hyphen that the name builders write.
    KRPRF_GetKokerTypePrefix("CC_K200/100/8", p, sizeof p);
    EXPECT_STREQ(p, "CC-K");
    KRPRF_GetBuisTypePrefix("BUIS200/10", p, sizeof p);
    EXPECT_STREQ(p, "BUIS");
    char n[48] = "K200/200/10Z";
    // The ending is put in front of the direction letter, which has to stay last. True means that
    // the name was changed, so a second call gives false, and so does a profile that is no tube or
    // box.
    EXPECT_TRUE(KRPRF_WijzigBuisKokerNaam_WarmOfKoud(n, 48, 2));
    EXPECT_STREQ(n, "K200/200/10CFZ");
    EXPECT_FALSE(KRPRF_WijzigBuisKokerNaam_WarmOfKoud(n, 48, 2));
    std::strcpy(n, "IPE300");
    EXPECT_FALSE(KRPRF_WijzigBuisKokerNaam_WarmOfKoud(n, 48, 2));
}

// The reinforcement part of a Dividared name: three or six counts, rails first, bars second.
TEST_F(PrfNamen, DividaredReinforcementCountsInTheName) {
    STRUCTPROFIELEXTRA_KP_DIVIDARED d{};
    EXPECT_EQ(KRPRF_KP_Dividared_AantallenVersterkingenUitParameters("Dividared 250*12-300*25-500*20 a=1/2/0", &d), 3);
    EXPECT_EQ(d.eAnkerrails, 1);
    EXPECT_EQ(d.eWapeningstaven, 2);
    EXPECT_EQ(KRPRF_KP_Dividared_AantallenVersterkingenUitParameters("Dividared H400/22/40 A=2/0/0/1/1/1", &d), 6);
    EXPECT_EQ(d.eAnkerrails, 2);
    EXPECT_EQ(d.eWapeningstaven, 0);
    // Two counts, a count of 3 or no number: refused, the switches 0.
    for (const char* fout : {"Dividared H400/22/40 a=1/2", "Dividared H400/22/40 a=3/0/0", "Dividared H400/22/40 a=1//0"}) {
        // Set to 1 beforehand, so that the zeros afterwards can only come from the refused call.
        d.eAnkerrails = d.eWapeningstaven = 1;
        EXPECT_EQ(KRPRF_KP_Dividared_AantallenVersterkingenUitParameters(fout, &d), -1) << fout;
        EXPECT_EQ(d.eAnkerrails, 0);
        EXPECT_EQ(d.eWapeningstaven, 0);
    }
    d.eAnkerrails = 2;
    // A name without counts is no error: it gives 0 instead of -1, but it clears an earlier switch
    // just the same.
    EXPECT_EQ(KRPRF_KP_Dividared_AantallenVersterkingenUitParameters("Dividared H400/22/40", &d), 0);
    EXPECT_EQ(d.eAnkerrails, 0);
    // The name of the data carries the counts when either is above 0, and is still a Dividared.
    int32_t err = 0;
    ASSERT_EQ(KRPRF_KP_Dividared_GetData("Dividared 250*12-300*25-500*20", &d, &err), 1);
    EXPECT_STREQ(KRPRF_MakeProfNameDividared(&d, 0, 0, 0).GetString(), "Dividared 250*12-300*25-500*20");
    // Set after the data were read, since the same record first has to give the name without
    // counts. The name is written with three counts, the rails first.
    d.eAnkerrails = 1;
    d.eWapeningstaven = 2;
    // Kept in a variable because its text is used in two statements; a temporary CString would be
    // gone after the first.
    const CString naam = KRPRF_MakeProfNameDividared(&d, 0, 0, 0);
    EXPECT_STREQ(naam.GetString(), "Dividared 250*12-300*25-500*20 a=1/2/0");
    EXPECT_EQ(KRPRF_GetType(naam.GetString(), nullptr), 50);
}

TEST_F(PrfNamen, RecordNameOfAKindAndWhyANameIsNoComposedProfile) {
    EXPECT_STREQ(KRPRF_GetProfielTypeRecNaam(6).GetString(), "HEA");     // a kind text of the database
    EXPECT_STREQ(KRPRF_GetProfielTypeRecNaam(12).GetString(), "Koker");  // "K" is none: the kind's text
    EXPECT_STREQ(KRPRF_GetProfielTypeRecNaam(0).GetString(), "");
    // The codes tell which piece fails: no count with a star, the profile, the count, or the part
    // after the plus. In the row with +99999*200*10 the first part is good, so only the second is
    // blamed. Null counts as a name without the form.
    EXPECT_EQ(KRPRF_GetSamenGesteldProfielFout("2*IPE100"), KRPRF_SAMENGESTELD_OK);
    EXPECT_EQ(KRPRF_GetSamenGesteldProfielFout("IPE100"), KRPRF_SAMENGESTELD_GEEN_VORM);
    EXPECT_EQ(KRPRF_GetSamenGesteldProfielFout("2*IPE999"), KRPRF_SAMENGESTELD_DEEL1);
    EXPECT_EQ(KRPRF_GetSamenGesteldProfielFout("999999*IPE100"), KRPRF_SAMENGESTELD_AANTAL);
    EXPECT_EQ(KRPRF_GetSamenGesteldProfielFout("2*IPE100+99999*200*10"), KRPRF_SAMENGESTELD_DEEL2);
    EXPECT_EQ(KRPRF_GetSamenGesteldProfielFout(nullptr), KRPRF_SAMENGESTELD_GEEN_VORM);
}

}  // namespace
