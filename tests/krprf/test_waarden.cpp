// Profile values by name: weights, section values, special profiles and the published values
// of the standard sections.
#include <string>
#include <vector>

#include "prf_test.h"

namespace {

class PrfWaarden : public prftest::Test {};

// The area comes from a_gemiddeld and not from w.a, and it is passed on as mm2, so w must still be
// in millimetres here. By hand: 10000 mm2 is 0.01 m2, which at 78.5 kN/m3 weighs 0.785 kN/m, or
// 0.000785 kN/mm.
double Gewicht(const STR_PROFIELWAARDEN& w, double sg, const char* eenheid) {
    return KRPRF_BepaalProfielGewicht(w.a_gemiddeld, sg, "[mm2]", "[kN/m3]", eenheid);
}

TEST_F(PrfWaarden, WeightsOfSteelTimberAndConcreteProfiles) {
    struct Geval {
        const char* naam;  // null: the values of the case before
        double sg;
        const char* eenheid;
        double verwacht;
    };
    // The solid sections can be checked by hand: ROND 320 has pi/4 * 320 * 320 = 80425 mm2, which
    // at 24 kN/m3 gives 1.93 kN/m, or 0.00193 kN/mm. The first two rows show that [kg/m] counts
    // 100 kg to the kN: 0.663 kN/m is 66.3 kg/m. The row without a name depends on the row above
    // it, so the two must stay together.
    const Geval gevallen[] = {
        {"IPE400", 78.5, "[kN/mm]", 0.000663},
        {nullptr, 78.5, "[kg/m]", 66.3},
        {"I=400.0/180.0/8.6/13.5/21.0", 78.5, "[kN/mm]", 0.000663},
        {"RAAT-IPE400", 78.5, "[kN/mm]", 0.000663},
        {"RAAT-IPE400-100-0", 78.5, "[kN/mm]", 0.000663},
        {"RAAT-IPE400-100-100", 78.5, "[kN/mm]", 0.000686},
        {"IFB320-500*15+HEA650", 78.5, "[kN/mm]", 0.0015379},
        {"SFB390-HEA400+500*15", 78.5, "[kN/mm]", 0.0018382},
        {"THQ180*5-240*40-450*20", 78.5, "[kN/mm]", 0.0016014},
        {"ROND 320", 4.06, "[kN/mm]", 0.000327},
        {"ROND 320", 24.0, "[kN/mm]", 0.00193},
        {"ROND 320", 78.5, "[kN/mm]", 0.006313},
        {"B*H 1000*250", 4.06, "[kN/mm]", 0.001015},
        {"B*H 1000*250", 24.0, "[kN/mm]", 0.006},
        {"B*H 1000*250", 78.5, "[kN/mm]", 0.019625},
    };
    STRUCTPROFIELEXTRA extra = prftest::Extra();
    STR_PROFIELWAARDEN w{};
    for (const auto& g : gevallen) {
        if (g.naam) {
            // A failed lookup ends the test here, because w is shared by the rows and a later row
            // without a name would weigh the wrong record.
            ASSERT_EQ(KRPRF_GetProfWaarden(g.naam, &w, &extra, 1, 0, 1), 0) << g.naam;
        }
        // The name can be null, and a null char pointer must not be streamed, hence the substitute
        // text.
        EXPECT_RELF(g.verwacht, Gewicht(w, g.sg, g.eenheid), 0.01) << (g.naam ? g.naam : "(before)");
    }
    EXPECT_REL(0.000785, KRPRF_BepaalProfielGewicht(10000, 78.5, "[mm2]", "[kN/m3]", "[kN/mm]"), 0.01);
    EXPECT_REL(0.785, KRPRF_BepaalProfielGewicht(0.01, 78.5, "[m2]", "[kN/m3]", "[kN/m]"), 0.01);
    // A target unit that is not recognised gives -1, which cannot be mistaken for a weight.
    EXPECT_EQ(KRPRF_BepaalProfielGewicht(0.01, 78.5, "[m2]", "[kN/m3]", "[ton]"), -1);
}

TEST_F(PrfWaarden, ComputedSectionsAnswerTheSameOnEveryLookupAndByTheirOwnName) {
    // the weights of the castellated IPE 400 of the table above: 0.000663 and 0.000686 kN/mm,
    // asked alternately, with and without the buffer, and after the buffer is dropped
    STR_PROFIELWAARDEN w{};
    // The buffer is dropped at the end of the second round, so the third starts without what the
    // first two stored. Within a round the unbuffered lookups come first. The two names differ in
    // their last number alone, and their weights lie about 3.5% apart, so with a tolerance of 1%
    // an answer that belongs to the other name fails.
    for (int ronde = 0; ronde < 3; ++ronde) {
        for (int32_t buffer : {0, 1}) {
            ASSERT_EQ(KRPRF_GetProfWaarden("RAAT-IPE400-100-100", &w, nullptr, 1, 0, buffer), 0);
            EXPECT_RELF(0.000686, Gewicht(w, 78.5, "[kN/mm]"), 0.01) << ronde << buffer;
            ASSERT_EQ(KRPRF_GetProfWaarden("RAAT-IPE400-100-0", &w, nullptr, 1, 0, buffer), 0);
            EXPECT_RELF(0.000663, Gewicht(w, 78.5, "[kN/mm]"), 0.01) << ronde << buffer;
        }
        if (ronde == 1) KRPRF_KillProfielDataBuffer();
    }
    EXPECT_NE(KRPRF_GetProfWaarden("RAAT-IPE300-200", &w, nullptr, 1, 0, 0), 0);  // unknown stays unknown
}

TEST_F(PrfWaarden, SectionValuesOfHollowAndISectionsAndTheTurnedSection) {
    // Only the fields listed in velden are compared; ierr is the return code expected of the
    // lookup itself.
    struct Geval {
        const char* naam;
        int db, ierr;
        std::vector<std::pair<const char*, double>> velden;
    };
    const std::vector<std::pair<const char*, double>> ipe = {
        {"h", 300}, {"b", 150}, {"tw", 7.1}, {"tf", 10.7}, {"r", 15}, {"a", 5380}, {"agem", 5380}, {"averf", 1160},
        {"Iy", 83560000}, {"Iz", 6040000}, {"It", 199200}, {"Wely", 557000}, {"Wply", 628400}, {"Welz", 80500},
        {"Wplz", 125200}};
    // The turned section is the same list with the y and z names exchanged and the values left in
    // place: {"Iy", 83560000} becomes {"Iz", 83560000}. Height, width and plate thicknesses keep
    // their names, since turning leaves them as they are in the record.
    auto gedraaid = ipe;
    for (auto& [n, v] : gedraaid) {
        // The copy holds the name as it was before any exchange. The three calls compare against
        // it, so a name that has just been changed is not changed back.
        std::string s = n;
        auto w = [&](const char* a, const char* b) { if (s == a) n = b; else if (s == b) n = a; };
        w("Iy", "Iz"), w("Wely", "Welz"), w("Wply", "Wplz");
    }
    // The order matters. IPE300test follows a successful lookup, so its h of 0 shows that a
    // failure clears the old values. IPE300Z is asked before and after IPE300, so that a buffered
    // record of one cannot pass for the other. The last row also leaves in w the dimensions from
    // which the tapered name is built below.
    const Geval gevallen[] = {
        {"K100/100/8", 1, 0, {{"h", 100}, {"b", 100}, {"tw", 8}, {"tf", 8}, {"a", 2875}}},
        {"K100/100/10", 3, 0, {{"h", 100}, {"b", 100}, {"tw", 10}, {"tf", 10}, {"a", 3493}}},
        {"IPE300test", 1, 600, {{"h", 0}}},
        {"IPE300Z", 1, 0, gedraaid},
        {"IPE300", 1, 0, ipe},
        {"IPE300Z", 1, 0, gedraaid},
    };
    // Maps the names used in the lists to the record's fields; note that Wely reads Wy and Wply
    // reads Wyp. The last return serves Wplz and also whatever name has no line of its own, so a
    // new name needs its own line above it.
    auto veld = [](const STR_PROFIELWAARDEN& w, const std::string& n) -> double {
        if (n == "h") return w.h;
        if (n == "b") return w.b;
        if (n == "tw") return w.tw;
        if (n == "tf") return w.tf;
        if (n == "r") return w.r;
        if (n == "a") return w.a;
        if (n == "agem") return w.a_gemiddeld;
        if (n == "averf") return w.A_verf;
        if (n == "Iy") return w.Iy;
        if (n == "Iz") return w.Iz;
        if (n == "It") return w.It;
        if (n == "Wely") return w.Wy;
        if (n == "Wply") return w.Wyp;
        if (n == "Welz") return w.Wz;
        return w.Wzp;
    };
    STRUCTPROFIELEXTRA extra = prftest::Extra();
    STR_PROFIELWAARDEN w{};
    for (const auto& g : gevallen) {
        EXPECT_EQ(KRPRF_GetProfWaarden(g.naam, &w, &extra, g.db, 0, 1), g.ierr) << g.naam;
        for (const auto& [n, v] : g.velden) EXPECT_RELF(v, veld(w, n), 0.01) << g.naam << " " << n;
    }
    // A tapered I-section with equal ends: the values of IPE300, with the torsion constant 201185.
    char naam[48] = {};
    // w still holds IPE300Z here. Its h, b, tw, tf and r equal those of IPE300, so the name
    // describes the upright section, and the expected list is ipe and not gedraaid.
    KRPRF_MakeProfNameVerlI(naam, 48, w.h, w.h, w.b, w.b, 0.0, w.tw, w.tf, w.r, 1.0);
    // Clearing the record keeps values of the previous lookup from satisfying the checks that
    // follow.
    std::memset(&w, 0, sizeof w);
    ASSERT_EQ(KRPRF_GetProfWaarden(naam, &w, &extra, 3, 0, 1), 0);
    auto verlopend = ipe;
    for (auto& [n, v] : verlopend)
        if (std::string(n) == "It") v = 201185;
    for (const auto& [n, v] : verlopend) EXPECT_RELF(v, veld(w, n), 0.01) << naam << " " << n;
}

TEST_F(PrfWaarden, PublishedValuesOfStandardSections) {
    struct Geval {
        const char* naam;
        double A, Iy, Wply, Iz, It, Iw;  // cm2, cm4, cm3, cm4, cm4, 10^3 cm6
    };
    // The table is in centimetre units and the record in millimetres, so the checks below scale
    // each column: 53.81 cm2 * 1e2 = 5381 mm2, and 8356 cm4 * 1e4 = 8.356e7 mm4. Iw is given in
    // thousands of cm6, so its factor is 1e3 * 1e6 = 1e9.
    const Geval gevallen[] = {
        {"IPE300", 53.81, 8356, 628.4, 603.8, 20.1, 126},
        {"HEA200", 53.83, 3692, 429.5, 1336, 20.98, 108.0},
        {"K100/100/5CF", 18.36, 271, 64.6, 271, 441, 0},
    };
    STRUCTPROFIELEXTRA extra = prftest::Extra();
    for (const auto& g : gevallen) {
        STR_PROFIELWAARDEN w{};
        ASSERT_EQ(KRPRF_GetProfWaarden(g.naam, &w, &extra, 1, 0, 1), 0) << g.naam;
        EXPECT_REL(g.A * 1e2, w.a, 0.005) << g.naam;
        EXPECT_REL(g.Iy * 1e4, w.Iy, 0.005) << g.naam;
        EXPECT_REL(g.Wply * 1e3, w.Wyp, 0.005) << g.naam;
        EXPECT_REL(g.Iz * 1e4, w.Iz, 0.005) << g.naam;
        EXPECT_REL(g.It * 1e4, w.It, 0.005) << g.naam;
        EXPECT_REL(g.Iw * 1e9, w.Iwa, 0.005) << g.naam;
    }
    STR_PROFIELWAARDEN w{};
    ASSERT_EQ(KRPRF_GetProfWaarden("IPE300", &w, &extra, 1, 0, 1), 0);
    EXPECT_FLOAT_EQ(w.h, 300);
    EXPECT_FLOAT_EQ(w.b, 150);
    // The f suffix matters: the comparison is made in float, to within a few units in the last
    // place.
    EXPECT_FLOAT_EQ(w.tw, 7.1f);
    EXPECT_FLOAT_EQ(w.tf, 10.7f);
    EXPECT_FLOAT_EQ(w.r, 15);
    EXPECT_EQ(w.tstype, 4);
    EXPECT_EQ(w.db, 1);
    EXPECT_STREQ(w.szEenheidLengte, "[mm]");
}

TEST_F(PrfWaarden, UnknownNamesAndAClosedDatabaseAnswerWithoutValues) {
    STRUCTPROFIELEXTRA extra = prftest::Extra();
    STR_PROFIELWAARDEN w;
    // The record starts with non-zero bytes, so finding h and a at 0 proves that the failing
    // lookup wrote them.
    std::memset(&w, 0x5a, sizeof w);
    for (const char* n : {"IPE300test", "", "IPE 1234", "RAAT-IPE300-200", "K100/100/60", "BALK0*400"}) {
        EXPECT_EQ(KRPRF_GetProfWaarden(n, &w, &extra, 3, 0, 1), 600) << n;
        EXPECT_EQ(w.h, 0) << n;
        EXPECT_EQ(w.a, 0) << n;
    }
    // A null name counts as an unknown profile, whereas a null record has a code of its own.
    EXPECT_EQ(KRPRF_GetProfWaarden(nullptr, &w, &extra, 3, 0, 1), 600);
    EXPECT_EQ(KRPRF_GetProfWaarden("IPE300", nullptr, &extra, 3, 0, 1), KRPRF_ONGELDIG);
    EXPECT_EQ(KRPRF_GetProfWaarden("IPE300", &w, &extra, 2, 0, 1), 600);  // the user's database holds no profiles
    // None of the failures above has shown a box. This must be checked before reporting is
    // switched on, so that the single box counted below belongs to the one lookup after it.
    EXPECT_TRUE(Boxes().empty());
    KRPRF_SetReportStatus(TRUE);
    EXPECT_EQ(KRPRF_GetProfWaarden("IPE300test", &w, &extra, 3, 0, 1), 600);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].text.find("IPE300test"), std::string::npos);
    // Closing comes last because the earlier steps need the open database. Afterwards even a known
    // name fails, with a code different from the 600 of an unknown profile.
    EXPECT_EQ(KRPRF_Closedb(), 0);
    EXPECT_EQ(KRPRF_GetProfWaarden("IPE300", &w, &extra, 1, 0, 1), KRPRF_DB_NIET_OPEN);
    EXPECT_EQ(KRPRF_GetType("IPE300", &extra), 0);
}

TEST_F(PrfWaarden, UnitConversionToMetresAndBack) {
    STR_PROFIELWAARDEN w{};
    ASSERT_EQ(KRPRF_GetProfWaarden("HEA200", &w, nullptr, 3, 0, 1), 0);
    // KRPRF_ProfDim converts the record in place, so the millimetre values are kept here for
    // comparison.
    STR_PROFIELWAARDEN mm = w;
    KRPRF_ProfDim(&w, 3);
    EXPECT_STREQ(w.szEenheidLengte, "[m]");
    EXPECT_FLOAT_EQ(w.h, 0.19f);
    // Each factor is 1e-3 to the power of the quantity's length dimension: area 1e-6, section
    // modulus 1e-9, second moment 1e-12, warping constant 1e-18. A_verf takes just 1e-3, being a
    // surface per unit of length.
    EXPECT_RELF(mm.a * 1e-6, w.a, 1e-6);
    EXPECT_RELF(mm.Wyp * 1e-9, w.Wyp, 1e-6);
    EXPECT_RELF(mm.Iy * 1e-12, w.Iy, 1e-6);
    EXPECT_RELF(mm.Iwa * 1e-18, w.Iwa, 1e-6);
    EXPECT_RELF(mm.A_verf * 1e-3, w.A_verf, 1e-6);
    KRPRF_ProfDim(&w, 4);
    EXPECT_STREQ(w.szEenheidLengte, "[mm]");
    EXPECT_RELF(mm.Iy, w.Iy, 1e-6);
    KRPRF_ProfDim(&w, 9);  // unknown code: no change
    EXPECT_RELF(mm.Iy, w.Iy, 1e-6);
}

TEST_F(PrfWaarden, DividaredAreasThroughBothDatabasesAndThroughTheSectionCalculation) {
    struct Geval {
        const char* naam;
        double A;
    };
    // The areas in mm2 follow from H floor height / bottom plate / top plate: 500 * 15 + 250 * 20
    // + (200 - 20 - 16) * 12 = 14468 for H200/15/20. The long form 200*12-300*20-500*15 describes
    // the same section and has the same area. The suffix +225*15 adds 3375, taking 18758 to 22133.
    const Geval gevallen[] = {
        {"Dividared H200/15/20", 14468}, {"Dividared H200/15/25", 15658}, {"Dividared H200/18/30", 18348},
        {"Dividared H200/18/35", 19538}, {"Dividared H265/15/20", 15248}, {"Dividared H265/15/25", 16438},
        {"Dividared H265/18/30", 19128}, {"Dividared H265/18/35", 20318}, {"Dividared H320/15/20", 15908},
        {"Dividared H320/18/25", 18598}, {"Dividared H320/18/30", 19788}, {"Dividared H320/20/35", 21978},
        {"Dividared H320/20/40", 23168}, {"Dividared H400/20/25", 20558}, {"Dividared H400/20/30", 21748},
        {"Dividared H400/22/35", 23938}, {"Dividared H400/22/40", 25128},
        // The heavy bottom plates of floor height 200 (top plate 300 x 20 with its 50 mm slot, web
        // legs 12 together over 200 - 20 - 16 = 164): 500 t_u + 250 * 20 + 164 * 12 = 500 t_u + 6968.
        {"Dividared H200/30/20", 21968}, {"Dividared H200/32/20", 22968}, {"Dividared H200/40/20", 26968},
        {"Dividared 200*12-300*20-500*15", 14468}, {"Dividared 250*12-300*25-500*20", 18758},
        {"Dividared 250*12-300*25-500*20+225*15", 22133},
    };
    // Both databases must answer these names, although database 2 does not know an ordinary
    // profile such as IPE300.
    for (int db : {1, 2}) {
        for (const auto& g : gevallen) {
            STR_PROFIELWAARDEN w{};
            std::strncpy(w.naam, g.naam, 47);
            STRUCTPROFIELEXTRA extra = prftest::Extra(0);
            // Starting at -1 makes the 0 below proof that the call wrote the error code.
            int32_t err = -1;
            EXPECT_EQ(KRPRF_KP_Dividared_GetData(g.naam, &extra.KP_Dividared, &err), 1) << g.naam;
            EXPECT_EQ(err, 0);
            EXPECT_EQ(extra.KP_Dividared.dLasdikteSchotZijkant, 15);  // the welds stay
            // The name is read from the very record that receives the result, so the lookup must
            // cope with its input lying inside its output.
            ASSERT_EQ(KRPRF_GetProfWaarden(w.naam, &w, &extra, db, 0, 1), 0) << g.naam;
            KRPRF_ProfDim(&w, 1);
            EXPECT_REL(g.A, w.a, 0.001) << g.naam << " " << db;
        }
    }
    // The same areas again, now by calling the section calculation directly on the parsed plates,
    // without a lookup. The calculation must also leave the name in the record untouched.
    for (const auto& g : gevallen) {
        STR_PROFIELWAARDEN w{};
        std::strncpy(w.naam, g.naam, 47);
        STRUCTPROFIELEXTRA extra = prftest::Extra(0);
        int32_t err = 0;
        KRPRF_KP_Dividared_GetData(g.naam, &extra.KP_Dividared, &err);
        KRPRF_KP_Dividared_ber(&w, &extra.KP_Dividared, 2);
        EXPECT_STREQ(w.naam, g.naam);
        EXPECT_STREQ(w.szEenheidLengte, "[mm]");
        EXPECT_REL(g.A, w.a, 0.001) << g.naam;
    }
    // Their plates as the name gives them, on the product's web, top and bottom plate widths.
    for (double tu : {30.0, 32.0, 40.0}) {
        // The structure starts at zero, so the web thickness and the plate widths, which the short
        // name does not mention, must come from the parser.
        STRUCTPROFIELEXTRA_KP_DIVIDARED s{};
        int32_t fout = -1;
        const std::string naam = "Dividared H200/" + std::to_string(static_cast<int>(tu)) + "/20";
        ASSERT_EQ(KRPRF_KP_Dividared_GetData(naam.c_str(), &s, &fout), 1) << naam;
        EXPECT_DOUBLE_EQ(s.dh_vloer, 200.0);
        EXPECT_DOUBLE_EQ(s.dtu, tu);
        EXPECT_DOUBLE_EQ(s.dto, 20.0);
        EXPECT_DOUBLE_EQ(s.dtw, 12.0);
        EXPECT_DOUBLE_EQ(s.dbo, 300.0);
        EXPECT_DOUBLE_EQ(s.dbu, 500.0);
    }
    STRUCTPROFIELEXTRA_KP_DIVIDARED d{};
    int32_t err = 0;
    // A name of the right form with a plate thickness that is not accepted gives 0 together with
    // error 615.
    EXPECT_EQ(KRPRF_KP_Dividared_GetData("Dividared H200/99/20", &d, &err), 0);
    EXPECT_EQ(err, 615);
    EXPECT_EQ(KRPRF_KP_Dividared_GetData("IPE300", &d, &err), 0);
}

TEST_F(PrfWaarden, BuiltUpProfilesResolveIntoTheirParts) {
    SAMENGESTELD_PROFIEL_DATA data;
    std::memset(static_cast<void*>(&data), 0, sizeof data);
    for (const char* n : {"2xUNP100", "2xUPE100", "2xH100/100/10", "2xIPE100", "2xHE100A"})
        EXPECT_TRUE(KRPRF_GetSamenGesteldProfielType(n, &data)) << n;
    // These checks read what the last name of the loop, 2xHE100A, left in data, so that name must
    // stay last. It also shows that HE100A is stored under the spelling HEA100.
    EXPECT_EQ(data.e2SamenType, 48);
    EXPECT_STREQ(data.szDeel1, "HEA100");
    EXPECT_EQ(data.nDeel1, 2);
    EXPECT_TRUE(KRPRF_GetSamenGesteldProfielType("2xHea300+2x100x10", &data));
    EXPECT_EQ(data.e2SamenType, 49);
    EXPECT_EQ(data.nDeel2, 2);
    // A bare width x thickness is stored as a strip name, with its count kept apart in nDeel2.
    EXPECT_STREQ(data.szDeel2, "STRIP100*10");
    EXPECT_FALSE(KRPRF_GetSamenGesteldProfielType("3xUNP400", &data));
    EXPECT_FALSE(KRPRF_GetSamenGesteldProfielType("2xIPE1234", &data));
}

TEST_F(PrfWaarden, ProfileRecordOfTheFrameCode) {
    STRUCTPROFIEL p;
    // The lower-case name is accepted and returned in capitals. Unlike KRPRF_GetProfWaarden, which
    // exchanges the y and z values for IPE300Z, this record leaves them as for IPE300, so the two
    // must not be mixed without looking at m_richt.
    ASSERT_EQ(KRPRF_GetProfielData("ipe300z", &p), 0);
    EXPECT_STREQ(p.m_szNaam, "IPE300Z");
    EXPECT_EQ(p.m_e2Type, 4);
    EXPECT_EQ(p.m_richt, 'Z');
    // turned: the record keeps the profile's own axes, as for its height and width; the
    // direction letter tells the caller to take the weak axis
    EXPECT_REL(8.356e7, p.m_I_y, 0.005);
    EXPECT_REL(6.038e6, p.m_I_z, 0.005);
    EXPECT_EQ(p.m_h, 300.0);
    EXPECT_EQ(p.m_b, 150.0);
    // The centroid distances are half the height and half the width: 300 / 2 and 150 / 2.
    EXPECT_REL(150.0, p.m_z_z, 0.001);
    EXPECT_REL(75.0, p.m_y_z, 0.001);
    EXPECT_REL(25.68e2, p.m_Av_z, 0.01);  // the web's shear area
    EXPECT_REL(42.2, p.m_G, 0.01);        // kg/m
    EXPECT_EQ(KRPRF_GetProfielData("ONBEKEND", &p), 600);
}

}  // namespace
