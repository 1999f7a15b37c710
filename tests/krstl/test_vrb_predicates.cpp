/*
 * Pins down the yes/no questions and small counts that are asked about a connection, in tables of
 * input and expected answer. The first tests ask about a bare type or method number; the later
 * ones build a record with Kaal, add beams with Zijde and ask about the whole connection, where
 * type and fastening of the sides work together. Side 2 is the right beam and side 3 the left one,
 * stored in pa one index lower. The number of warnings is checked as well, because an unknown
 * number is answered with a default and some of the questions report it.
 */
#include <cstring>

#include "vrb_test.h"
#include "vrbconfiguraties.h"

namespace {

class VrbPredicatesTest : public vrbtest::VrbTest {};

// Known types are 1 to 6, 11 to 16 and 21 to 22; the rows 0, 7 and 23 lie just outside these
// ranges. Types 15 and 16 belong to group 2 but answer no to question 9, so the group number
// cannot replace that question.
TEST_F(VrbPredicatesTest, QuestionsOnATypeValue) {
    struct Case {
        int32_t type, groep, initGroep, staven, liggers, boven, doorgaand, pgTeller;
        int32_t vraag[6];  // questions 7 to 12
    } cases[] = {
        {1, 1, 1, 1, 1, 0, 0, 2, {1, 0, 0, 0, 1, 0}},
        {2, 1, 2, 2, 1, 0, 1, 2, {0, 1, 0, 0, 1, 0}},
        {3, 1, 2, 2, 2, 0, 0, 2, {0, 1, 0, 0, 1, 0}},
        {4, 1, 2, 3, 1, 1, 1, 2, {0, 1, 0, 0, 1, 0}},
        {5, 1, 2, 3, 2, 0, 1, 2, {0, 1, 0, 0, 1, 0}},
        {6, 1, 2, 4, 2, 1, 1, 2, {0, 1, 0, 0, 1, 0}},
        {11, 2, 3, 3, 0, 0, 0, 3, {0, 0, 1, 0, 0, 1}},
        {12, 2, 3, 4, 0, 0, 0, 3, {0, 0, 1, 0, 0, 1}},
        {13, 2, 3, 4, 0, 0, 0, 3, {0, 0, 1, 0, 0, 1}},
        {14, 2, 3, 5, 0, 0, 0, 3, {0, 0, 1, 0, 0, 1}},
        {15, 2, 3, 0, 0, 0, 0, 3, {0, 0, 0, 0, 0, 1}},
        {16, 2, 3, 0, 0, 0, 0, 3, {0, 0, 0, 0, 0, 1}},
        {21, 3, 4, 2, 0, 0, 0, 1, {0, 0, 0, 1, 0, 0}},
        {22, 3, 4, 2, 0, 0, 0, 1, {0, 0, 0, 1, 0, 0}},
        {0, 0, 0, 0, 0, 0, 0, -1, {0, 0, 0, 0, 0, 0}},
        {7, 0, 0, 0, 0, 0, 0, -1, {0, 0, 0, 0, 0, 0}},
        {23, 0, 0, 0, 0, 0, 0, -1, {0, 0, 0, 0, 0, 0}},
    };
    int onbekend = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type);
        EXPECT_EQ(KRVRB_GetVerbGroep(c.type), c.groep);
        EXPECT_EQ(KRVRB_GetVerbInitGroep(c.type), c.initGroep);
        EXPECT_EQ(KRVRB_BepAantalStavenBijVerbindingstype(c.type), c.staven);
        EXPECT_EQ(KRVRB_BepAantalLiggers(c.type), c.liggers);
        EXPECT_EQ(KRVRB_IsBovenProfielAanwezig(c.type), c.boven);
        EXPECT_EQ(KRVRB_DoorgaandProfielAanwezig(c.type), c.doorgaand);
        // One column serves two functions: shear in the joint is possible for exactly the listed
        // types with a continuous member, 2, 4, 5 and 6.
        EXPECT_EQ(KRVRB_IsVerbDwarskrMogelijk(c.type), c.doorgaand);
        EXPECT_EQ(KRVRB_GetLaatstePgTeller(c.type), c.pgTeller);
        for (int v = 7; v <= 12; ++v) EXPECT_EQ(KRVRB_IsTypeOfVerbindingType(c.type, v, 0), c.vraag[v - 7]) << v;
        // Question 13 is answered 0 for each type in the table.
        EXPECT_EQ(KRVRB_IsTypeOfVerbindingType(c.type, 13, 0), 0);
        if (c.groep == 0) onbekend += 2;  // the group and the defaults group report it
    }
    // Three unknown types with two reports each make 6. The other questions return their default,
    // 0 or -1, without this warning.
    EXPECT_EQ(Warnings("Unknown connection type"), onbekend);
}

// Method 0 means no fastening and is answered three times with 0 and no warning. Method 4 is
// reported by all three questions, 8 and -1 by two of them; the table fixes only the sum.
TEST_F(VrbPredicatesTest, QuestionsOnAMethodValue) {
    struct Case {
        int32_t methode, gebout, gelast, dwarskracht;
        int melding;  // warnings of the three questions together
    } cases[] = {
        {0, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, {2, 0, 1, 0, 0}, {3, 1, 0, 0, 0}, {4, 0, 0, 0, 3},
        {5, 0, 0, 1, 0}, {6, 0, 0, 1, 0}, {7, 0, 0, 1, 0}, {8, 0, 0, 0, 2}, {-1, 0, 0, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << c.methode);
        // The warning count runs on through the whole test, so each case compares it with the
        // count taken just before.
        int voor = Warnings("Unknown connection method");
        EXPECT_EQ(KRVRB_IsGebouteMethode(c.methode), c.gebout);
        EXPECT_EQ(KRVRB_IsGelasteMethode(c.methode), c.gelast);
        EXPECT_EQ(KRVRB_IsDwarskrachtMethode(c.methode), c.dwarskracht);
        EXPECT_EQ(Warnings("Unknown connection method") - voor, c.melding);
    }
}

// For types 1 to 6 the methods of the present beams decide, and two beams must agree: 1 with 3 is
// bolted, 1 with 7 is nothing. Types 12 and 21 ignore the methods given here: the first stays
// welded with method 1, the second bolted with method 2. A beam with method 0 blocks the shear
// answer but not the other two.
TEST_F(VrbPredicatesTest, BoltedWeldedAndShearConnections) {
    struct Case {
        int32_t type, rechts, links;  // method of a present side, -9 absent
        int32_t gebout, gelast, dwarskracht;
    } cases[] = {
        {2, -9, -9, 1, 1, 1},  // no beam: bolted, welded and shear at once
        {5, 1, 7, 0, 0, 0},    // a bolted and a fin-plate beam: none of the three
        {5, 1, 3, 1, 0, 0},
        {5, 2, 2, 0, 1, 0},
        {6, 5, 6, 0, 0, 1},
        {2, 0, -9, 1, 1, 0},   // a present beam without fastening
        {12, 1, 1, 0, 1, 0},
        {21, 2, -9, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " methods " << c.rechts << ", " << c.links);
        auto vrb = Kaal(c.type);
        if (c.rechts != -9) Zijde(vrb.get(), 2, c.rechts);
        if (c.links != -9) Zijde(vrb.get(), 3, c.links);
        EXPECT_EQ(KRVRB_IsGebouteVerbinding(vrb.get()), c.gebout);
        EXPECT_EQ(KRVRB_IsGelasteVerbinding(vrb.get()), c.gelast);
        EXPECT_EQ(KRVRB_IsDwarskrachtVerbinding(vrb.get()), c.dwarskracht);
        // Questions 1, 2 and 4 of the general function have to give the same answers as the three
        // separate functions.
        EXPECT_EQ(KRVRB_IsTypeOfVerbinding(vrb.get(), 1, 0), c.gebout);
        EXPECT_EQ(KRVRB_IsTypeOfVerbinding(vrb.get(), 2, 0), c.gelast);
        EXPECT_EQ(KRVRB_IsTypeOfVerbinding(vrb.get(), 4, 0), c.dwarskracht);
    }
    // Types 15 and 16 and the unknown types.
    for (int32_t type : {15, 16, 9}) {
        auto vrb = Kaal(type);
        EXPECT_EQ(KRVRB_IsGebouteVerbinding(vrb.get()), 0);
        EXPECT_EQ(KRVRB_IsGelasteVerbinding(vrb.get()), 0);
        EXPECT_EQ(KRVRB_IsDwarskrachtVerbinding(vrb.get()), 0);
    }
    // Three types times three questions give 9 warnings. Types 15 and 16 count as unknown here,
    // although the group question accepts them.
    EXPECT_EQ(Warnings("Unknown connection type"), 9);
    auto vrb = Kaal(5);
    Zijde(vrb.get(), 2, 4);
    EXPECT_EQ(KRVRB_IsGebouteVerbinding(vrb.get()), 0);
    EXPECT_EQ(Warnings("Unknown connection method"), 1);
}

TEST_F(VrbPredicatesTest, HybridMethodsOfOneOrBothSides) {
    auto vrb = Kaal(5);
    Zijde(vrb.get(), 2, 1);
    Zijde(vrb.get(), 3, 7);
    // Starting at -1 shows whether the call really writes its outputs, since 0 is a valid answer.
    int32_t b = -1, w = -1, d = -1;
    // Side 5 stands for both beams together: right method 1 sets the bolted flag and left method 7
    // the shear flag, so more than one flag can be set. Side 3 below looks at the left beam alone.
    KRVRB_BepaalVerbMethodeOfHybride(vrb.get(), 5, &b, &w, &d);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(d, 1);
    KRVRB_BepaalVerbMethodeOfHybride(vrb.get(), 3, &b, &w, &d);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(d, 1);
    // Of the two beams only the right one, with method 1, is counted as fixed for moment; the one
    // with method 7 is not.
    EXPECT_EQ(KRVRB_BepAantalLiggersMomentVast(vrb.get()), 1);
    vrb->inv.alg.VerbType = 12;
    KRVRB_BepaalVerbMethodeOfHybride(vrb.get(), 5, &b, &w, &d);
    // The weights 1, 2 and 4 pack the flags into one number, so the sum 2 means welded and nothing
    // else.
    EXPECT_EQ(b + 2 * w + 4 * d, 2);  // tube joints are welded only
    vrb->inv.alg.VerbType = 4;        // one beam: its count
    EXPECT_EQ(KRVRB_BepAantalLiggersMomentVast(vrb.get()), 1);
}

// Against a right beam at 10.0 a left angle of 10.4 still counts as equal and 10.5 does not; for
// the eccentricity the limit lies between 0.49 and 0.5. The next rows each spoil one thing, the
// profile or the method. Type 2 has a single beam and is not symmetric even with equal data on
// both sides.
TEST_F(VrbPredicatesTest, SymmetryNeedsEqualBeamsAnglesEccentricitiesAndMethods) {
    struct Case {
        int32_t type;
        const char* links;
        float hoekLinks, excLinks;
        int32_t methodeLinks, symmetrisch;
    } cases[] = {
        {5, "HEA200", 10.4f, 0.0f, 1, 1}, {5, "HEA200", 10.5f, 0.0f, 1, 0}, {6, "HEA200", 10.0f, 0.49f, 1, 1},
        {6, "HEA200", 10.0f, 0.5f, 1, 0}, {3, "HEA220", 10.0f, 0.0f, 1, 0}, {3, "HEA200", 10.0f, 0.0f, 2, 0},
        {2, "HEA200", 10.0f, 0.0f, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " left " << c.links << " " << c.hoekLinks);
        auto vrb = Kaal(c.type);
        Zijde(vrb.get(), 2, 1);
        Zijde(vrb.get(), 3, c.methodeLinks);
        std::strcpy(vrb->inv.pa[1].Profiel, "HEA200");
        std::strcpy(vrb->inv.pa[2].Profiel, c.links);
        vrb->inv.pa[1].Hoek = 10.0f;
        vrb->inv.pa[2].Hoek = c.hoekLinks;
        vrb->inv.pa[2].Exc = c.excLinks;
        EXPECT_EQ(KRVRB_IsSymmetrischeVerbinding(vrb.get()), c.symmetrisch);
        EXPECT_EQ(KRVRB_IsTypeOfVerbinding(vrb.get(), 6, 0), c.symmetrisch);
    }
}

TEST_F(VrbPredicatesTest, WeakAxisOfTheColumnAndOfOtherMembers) {
    auto vrb = Kaal(4);
    // The turned column makes this a weak-axis connection as long as the beam has method 2; with
    // shear method 6 on the same beam the answer becomes 0.
    vrb->inv.pa[0].eIsZ = 1;
    Zijde(vrb.get(), 2, 2);
    EXPECT_EQ(KRVRB_IsZwakkeAsVerbinding(vrb.get()), 1);
    vrb->inv.pa[1].Methode = 6;
    EXPECT_EQ(KRVRB_IsZwakkeAsVerbinding(vrb.get()), 0);
    struct Case {
        int32_t type, positie, rechts, links;  // beam methods, -9 absent
        const char* profiel;
        int32_t toegestaan;
    } cases[] = {
        {5, 1, 1, 6, "HEA300", 1},        // the last present side decides: a shear side and an I-section
        {5, 1, 6, 1, "HEA300", 0},        // the left side is a moment side
        {2, 1, -9, -9, "HEA300", 1},      // no beam
        {2, 1, 7, -9, "K200/200/10", 1},  // a hollow section on a shear side
        {5, 1, -9, 6, "B219.1/10", 0},    // a tube answers its own group (15), not characteristic 9
        {5, 1, -9, 6, "H100/100/10", 0},  // an angle likewise
        {3, 1, 6, 6, "HEA300", 0},
        {12, 1, -9, -9, "K200/200/10", 1},
        {12, 1, -9, -9, "HEA300", 0},
        {1, 2, -9, -9, "K200/200/10", 1},
        {6, 2, 6, 6, "HEA300", 0},
        {21, 3, -9, -9, "H100/50/8", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " position " << c.positie << " " << c.profiel);
        // A new record for each case keeps a side of the previous case from counting as present.
        auto v = Kaal(c.type);
        if (c.rechts != -9) Zijde(v.get(), 2, c.rechts);
        if (c.links != -9) Zijde(v.get(), 3, c.links);
        EXPECT_EQ(KRVRB_IsZwakkeAsToegestaan(v.get(), c.type, c.positie, c.profiel), c.toegestaan);
    }
    // A bracing angle at position 2 may be turned only when its legs are unequal.
    auto verband = Kaal(21);
    verband->inv.pg[1].type = PRF_HOEK;
    // The record is the same in both calls and only the name differs, so the legs are taken from
    // the name: 100 and 50 may be turned, 100 and 100 may not.
    EXPECT_EQ(KRVRB_IsZwakkeAsToegestaan(verband.get(), 21, 2, "H100/50/8"), 1);
    EXPECT_EQ(KRVRB_IsZwakkeAsToegestaan(verband.get(), 21, 2, "H100/100/10"), 0);
}

TEST_F(VrbPredicatesTest, PresenceOfAPartByItsCode) {
    auto vrb = Kaal(5);
    EXPECT_EQ(KRVRB_IsOnderdeelAanwezig(vrb.get(), 41), 1);
    // A bare record has none of these parts, and the unknown code 99 is simply absent too.
    for (int code : {11, 12, 13, 14, 15, 16, 17, 46, 62, 18, 30, 55, 61, 99}) EXPECT_EQ(KRVRB_IsOnderdeelAanwezig(vrb.get(), code), 0);
    vrb->inv.opd.Keuze = 1;
    vrb->inv.sch[1].Keuze = 1;
    vrb->inv.kon[1][1].Keuze = 3;
    vrb->inv.plt[1].Keuze = 1;
    vrb->inv.hk_lf[0].Keuze = 1;
    struct Case {
        int code, aanwezig;
    } cases[] = {{11, 1}, {13, 1}, {14, 0}, {16, 0}, {17, 0}, {62, 1}, {46, 1}, {18, 1}, {22, 1},
                 {30, 0}, {55, 1}, {59, 1}, {61, 0}, {12, 0}};
    // Five choices make eight codes present, so one choice can answer to several codes.
    // Neighbouring codes such as 12, 14 and 61 stay absent.
    for (const Case& c : cases) EXPECT_EQ(KRVRB_IsOnderdeelAanwezig(vrb.get(), c.code), c.aanwezig) << c.code;
    vrb->inv.alg.VerbType = 1;
    // The choices are still set, yet code 42 is absent on type 1, which has one beam.
    EXPECT_EQ(KRVRB_IsOnderdeelAanwezig(vrb.get(), 42), 0);
    // 17281 is 16384 + 512 + 256 + 128 + 1. The answer is the mask itself, 256 and not 1, so it
    // must be compared with zero; bit 2 is not in the sum and gives 0.
    EXPECT_EQ(KRVRB_IsSoortPos(17281, 256), 256);
    EXPECT_EQ(KRVRB_IsSoortPos(17281, 2), 0);
}

}  // namespace
