// Strength classes: the property record, the values of EN 338:2016 and EN 14080:2013, the
// designations, lists and conversions between the Eurocode and the older Dutch code, and the
// selection of the code variant.
#include <cstring>
#include <string>
#include <vector>

#include "hou_test.h"

namespace {

using houtest::Test;

// Each test starts in code variant 2, whatever an earlier test selected, because SetUp calls Kies
// after the base set-up. A test that needs another variant passes it as an argument or selects it
// itself, as the initialisation test does.
class Klassen : public Test {
protected:
    void SetUp() override {
        Test::SetUp();
        Kies(2);
    }
    // The library returns an array of C strings closed by a null pointer. The names are copied
    // into the vector before the list is freed, so the result holds no pointer into released
    // memory. A null list fails the expectation, skips the loop and still goes to the free
    // function, which therefore has to accept null.
    static std::vector<std::string> Lijst(int16_t norm, int32_t fabricage, int32_t alleenEigen, int32_t variant) {
        std::vector<std::string> namen;
        char** lijst = KRHOUT_GetKwaliteitenLijst_DataIntern(norm, fabricage, alleenEigen, variant);
        EXPECT_NE(lijst, nullptr);
        for (char** p = lijst; p && *p; ++p) namen.emplace_back(*p);
        KRHOUT_FreeKwaliteitenLijst(lijst);
        return namen;
    }
    // The buffer holds no zero byte beforehand, so the text compares equal only if the call writes
    // its own terminator, also for an empty designation. The size passed on is grootte, not the 64
    // bytes really there, which lets a test ask for truncation.
    static std::string Aanduiding(int32_t klasse, int32_t vorm = 0, int32_t grootte = 28) {
        char buffer[64];
        std::memset(buffer, 'x', sizeof buffer);
        KRHOUT_GetAanduiding_SterkteKlasse(klasse, vorm, buffer, grootte);
        return buffer;
    }
};

TEST_F(Klassen, PropertyRecordOfC24AndGL24hAtTheFixedOffsets) {
    // Classes 11 and 161 are both named C24 but differ in ft0 (14.5 against 14), ft90 (0.4 against
    // 0.5) and fv (4.0 against 2.5). The code, not the name, identifies a class.
    struct Rij {
        int32_t code, fab;
        float fm, fc0, fc90, ft0, ft90, fv;
        int32_t E0, E005, E90, G, rho;
        const char* naam;
    };
    // EN 338:2016 Table 1 and EN 14080:2013 Table 5.
    const Rij rijen[] = {{11, 1, 24, 21, 2.5f, 14.5f, 0.4f, 4.0f, 11000, 7400, 370, 690, 350, "C24"},
                         {13, 0, 24, 24, 2.5f, 19.2f, 0.5f, 3.5f, 11500, 9600, 300, 650, 385, "GL24h"},
                         {14, 0, 24, 21.5f, 2.5f, 17, 0.5f, 3.5f, 11000, 9100, 300, 650, 365, "GL24c"},
                         {34, 1, 70, 36, 12, 42, 0.6f, 5.0f, 20000, 16800, 1330, 1250, 900, "D70"},
                         {161, 1, 24, 21, 2.5f, 14, 0.5f, 2.5f, 11000, 7400, 370, 690, 350, "C24"}};
    for (const Rij& r : rijen) {
        SCOPED_TRACE(r.code);
        // The record is read as raw bytes at literal offsets rather than through its members, so a
        // changed packing, member order or type shows up here. The numbers start at byte 6 and run
        // in steps of four, so none is aligned on four bytes and each is read with memcpy. The
        // last float, at 58, ends where the name starts, at 62.
        unsigned char ruw[sizeof(STR_HOUT_EIGENSCHAPPEN)] = {};
        auto* data = reinterpret_cast<STR_HOUT_EIGENSCHAPPEN*>(ruw);
        ASSERT_NE(KRHOUT_GetData(r.fab, r.code, 2, data), 0);
        const auto intOp = [&](size_t o) {
            int32_t v;
            std::memcpy(&v, ruw + o, 4);
            return v;
        };
        const auto floatOp = [&](size_t o) {
            float v;
            std::memcpy(&v, ruw + o, 4);
            return v;
        };
        EXPECT_EQ(intOp(6), r.fab);
        EXPECT_EQ(intOp(10), r.code);
        EXPECT_EQ(intOp(14), 2);  // the service class as asked
        EXPECT_EQ(intOp(18), r.rho);
        EXPECT_EQ(intOp(22), r.E0);
        EXPECT_EQ(intOp(26), r.E005);
        EXPECT_EQ(intOp(30), r.E90);
        EXPECT_EQ(intOp(34), r.G);
        EXPECT_FLOAT_EQ(floatOp(38), r.fm);
        EXPECT_FLOAT_EQ(floatOp(42), r.fc0);
        EXPECT_FLOAT_EQ(floatOp(46), r.fc90);
        EXPECT_FLOAT_EQ(floatOp(50), r.ft0);
        EXPECT_FLOAT_EQ(floatOp(54), r.ft90);
        EXPECT_FLOAT_EQ(floatOp(58), r.fv);
        EXPECT_STREQ(reinterpret_cast<const char*>(ruw + 62), r.naam);
    }
}

TEST_F(Klassen, UnknownClassLeavesTheRecordAsItWas) {
    STR_HOUT_EIGENSCHAPPEN data;
    // The pattern makes a stray write visible: after the two refused calls every byte must still
    // be 0x5a.
    std::memset(&data, 0x5a, sizeof data);
    EXPECT_EQ(KRHOUT_GetData(1, 0, 0, &data), 0);
    EXPECT_EQ(KRHOUT_GetData(1, 99, 0, &data), 0);
    const unsigned char* p = reinterpret_cast<const unsigned char*>(&data);
    for (size_t i = 0; i < sizeof data; ++i) ASSERT_EQ(p[i], 0x5a) << i;
    // A class of the other fabrication method is filled all the same; the caller compares.
    STR_HOUT_EIGENSCHAPPEN gl{};
    EXPECT_NE(KRHOUT_GetData(1, 13, 0, &gl), 0);
    const int32_t fabricage = gl.FabricageMethode;  // by value: the record is packed
    EXPECT_EQ(fabricage, HOUT_GELAMINEERD);
}

TEST_F(Klassen, DefaultClassesOfTheModules) {
    // Joists 11 and sheathing 2 under the Eurocode, 161 and 152 under the older Dutch code.
    EXPECT_EQ(Aanduiding(11), "C24");
    EXPECT_EQ(Aanduiding(2), "C16");
    EXPECT_EQ(Aanduiding(161), "C24");
    EXPECT_EQ(Aanduiding(152), "C16");
    EXPECT_EQ(KRHOUT_BepaalFabricageMethode(11, 0), HOUT_GEZAAGD);
    EXPECT_EQ(KRHOUT_BepaalFabricageMethode(24, 0), HOUT_GELAMINEERD);
    // Class 0 gives -1 and not 0, since 0 is itself a fabrication method: the rows for GL24h and
    // GL24c above carry it.
    EXPECT_EQ(KRHOUT_BepaalFabricageMethode(0, 0), -1);
}

TEST_F(Klassen, DesignationsFitTheBuffer) {
    // The size includes the terminator: GL24h needs six bytes and just fits, while size 3 leaves
    // room for GL only. A text that is too long is cut off, not refused.
    EXPECT_EQ(Aanduiding(13, 0, 6), "GL24h");
    EXPECT_EQ(Aanduiding(13, 0, 3), "GL");
    // Form 1 adds the standard in brackets. The text for class 185 has 24 characters, which fits
    // the default size of 28 with its terminator.
    EXPECT_EQ(Aanduiding(11, 1), "C24 (NEN-EN 338:2016)");
    EXPECT_EQ(Aanduiding(185, 1), "GL36h (NEN-EN 1194:1999)");
    EXPECT_EQ(Aanduiding(0), "");
    EXPECT_EQ(KRHOUT_GetAanduiding_SterkteKlasse(11, 0, nullptr, 6), 0);
}

TEST_F(Klassen, ClassesByNameAndOwnData) {
    // Case and surrounding blanks do not count. One name can lead to different classes: C24 is 11
    // in variant 2 and 161 in variant 1. A name the variant lacks, or a null name, gives 0.
    EXPECT_EQ(KRHOUT_BepaalSterkteKlasseUitNaam(2, " c24 "), 11);
    EXPECT_EQ(KRHOUT_BepaalSterkteKlasseUitNaam(4, "GL32c"), 25);
    EXPECT_EQ(KRHOUT_BepaalSterkteKlasseUitNaam(1, "C24"), 161);
    EXPECT_EQ(KRHOUT_BepaalSterkteKlasseUitNaam(2, "GL36h"), 0);
    EXPECT_EQ(KRHOUT_BepaalSterkteKlasseUitNaam(1, "GL36h"), 185);
    EXPECT_EQ(KRHOUT_BepaalSterkteKlasseUitNaam(2, nullptr), 0);
    // Variant, class and expected flag. The flag starts at -1 below, so an expected 0 has to be
    // written by the call itself.
    const int32_t gevallen[][3] = {{2, 11, 1}, {4, 11, 1}, {1, 11, 0}, {1, 161, 1}, {2, 161, 0}, {2, 0, 0}};
    for (const auto& g : gevallen) {
        int32_t eigen = -1;
        KRHOUT_GetData_Intern_of_NIET(static_cast<int16_t>(g[0]), g[1], &eigen);
        EXPECT_EQ(eigen, g[2]) << g[0] << " " << g[1];
    }
}

TEST_F(Klassen, ConversionBetweenTheCodes) {
    // Class, target variant and expected class. Without a namesake the strength is rounded down
    // within the family; only at the bottom of the family does the result come out stronger than
    // the source, as with D18.
    const int32_t gevallen[][3] = {
        {161, 2, 11},   // namesake
        {11, 1, 161},
        {11, 4, 11},    // already a class of the variant
        {185, 2, 24},   // GL36h: the strongest homogeneous glulam not stronger, GL32h
        {15, 1, 163},   // GL26h: GL24h of EN 1194
        {6, 1, 163},    // GL20h: none weaker, the weakest of the family
        {4, 1, 171},    // D18: D30, the weakest hardwood of the older code
        {0, 2, 0},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(KRHOUT_ConversieSterkteKlasse(g[0], -1, static_cast<int16_t>(g[1])), g[2]) << g[0] << " " << g[1];
}

TEST_F(Klassen, ListsPerFabricationMethodInStrengthOrder) {
    // At equal strength C comes before D, and in the glulam lists h before c, so a plain
    // alphabetical sort would not give this order.
    EXPECT_EQ(Lijst(2, HOUT_GEZAAGD, 1, 0),
              (std::vector<std::string>{"C14", "C16", "C18", "D18", "C20", "C22", "C24", "D24", "C27", "C30",
                                        "D30", "C35", "D35", "C40", "D40", "C45", "C50", "D50", "D60", "D70"}));
    EXPECT_EQ(Lijst(4, HOUT_GELAMINEERD, 1, 0),
              (std::vector<std::string>{"GL20h", "GL20c", "GL22h", "GL22c", "GL24h", "GL24c", "GL26h", "GL26c",
                                        "GL28h", "GL28c", "GL30h", "GL30c", "GL32h", "GL32c"}));
    EXPECT_EQ(Lijst(2, HOUT_GELAMINEERD, 1, 1),
              (std::vector<std::string>{"GL24h", "GL24c", "GL28h", "GL28c", "GL32h", "GL32c"}));
    // With the third argument 0 the GL36 classes of the older code join the list, while names that
    // both codes have, such as GL24h, still appear once.
    EXPECT_EQ(Lijst(2, HOUT_GELAMINEERD, 0, 1),
              (std::vector<std::string>{"GL24h", "GL24c", "GL28h", "GL28c", "GL32h", "GL32c", "GL36h", "GL36c"}));
    EXPECT_EQ(Lijst(1, HOUT_GELAMINEERD, 1, 0),
              (std::vector<std::string>{"GL24h", "GL24c", "GL28h", "GL28c", "GL32h", "GL32c", "GL36h", "GL36c"}));
    // Lijst also expects a non-null pointer here: a list without classes is an array whose first
    // entry is null.
    EXPECT_TRUE(Lijst(2, 7, 1, 0).empty());
    KRHOUT_FreeKwaliteitenLijst(nullptr);
}

TEST_F(Klassen, EveryListedNameLeadsBackToItsClass) {
    // The lists are asked for with own classes only. With 0 instead of 1 the list of variant 2
    // would hold GL36h, for which the name lookup in that variant gives 0.
    for (int16_t norm : {int16_t{1}, int16_t{2}})
        for (int32_t fab : {HOUT_GELAMINEERD, HOUT_GEZAAGD})
            for (const std::string& naam : Lijst(norm, fab, 1, 0)) {
                const int32_t klasse = KRHOUT_BepaalSterkteKlasseUitNaam(norm, naam.c_str());
                STR_HOUT_EIGENSCHAPPEN data{};
                ASSERT_NE(KRHOUT_GetData(fab, klasse, 0, &data), 0) << naam;
                const int32_t fabricage = data.FabricageMethode, gevonden = data.SterkteKlasse;
                EXPECT_EQ(fabricage, fab) << naam;
                EXPECT_EQ(gevonden, klasse) << naam;
                EXPECT_STREQ(data.Aanduiding, naam.c_str());
                int32_t eigen = 0;
                KRHOUT_GetData_Intern_of_NIET(norm, klasse, &eigen);
                EXPECT_EQ(eigen, 1) << naam;
            }
}

TEST_F(Klassen, UnitWeightForLoadsAndExpansion) {
    // C24: gamma_k = 3.5 kN/m3; the mean density 1.2 rho_k (420 kg/m3) with 1.4 % for fasteners.
    EXPECT_REL(3.5 * 1.2 * 1.014, KRHOUT_BepaalHoutSGkarBelast(HOUT_GEZAAGD, 3.5f, 0.0f));
    // The percentage given replaces the 1.4 % and is not added to it: 3.85 * 1.1 = 4.235, times
    // 1.05 gives 4.447 kN/m3. In the sawn case above, 0.0 still brings the 1.4 %.
    EXPECT_REL(3.85 * 1.1 * 1.05, KRHOUT_BepaalHoutSGkarBelast(HOUT_GELAMINEERD, 3.85f, 5.0f));
}

TEST_F(Klassen, InitialisationSelectsTheVariantAndDeselectionClearsTheRecord) {
    STR_HOUT_DLL_INFO info{};
    info.Size = sizeof info;
    EXPECT_EQ(Init_Hout_Dlls(nullptr, 4, &info), 1);
    EXPECT_EQ(KRLIB_GetNormHout(), 4);
    EXPECT_EQ(info.e2NormType, 4);
    // A refused variant returns 0 and leaves the earlier choice, 4, in force.
    EXPECT_EQ(Init_Hout_Dlls(nullptr, 7, &info), 0);
    EXPECT_EQ(KRLIB_GetNormHout(), 4);
    EXPECT_EQ(Init_Hout_Dlls(nullptr, 2, nullptr), 1);
    EXPECT_EQ(KRLIB_GetNormHout(), 2);

    // A caller that knows a shorter record loses no more than it owns.
    unsigned char blok[sizeof(STR_HOUT_DLL_INFO) + 8];
    std::memset(blok, 0x77, sizeof blok);
    auto* kort = reinterpret_cast<STR_HOUT_DLL_INFO*>(blok);
    kort->Size = 12;
    Desel_Hout_Dlls(kort);
    // The first 12 bytes include Size itself, so the call has to read it before clearing. The 0x77
    // bytes after them show that Size sets the limit, not the sizeof of the full record.
    for (size_t i = 0; i < 12; ++i) EXPECT_EQ(blok[i], 0) << i;
    for (size_t i = 12; i < sizeof blok; ++i) ASSERT_EQ(blok[i], 0x77) << i;
    Desel_Hout_Dlls(nullptr);
    EXPECT_EQ(KRHOU_MSVS_CheckVersie(), 17);
}

}  // namespace
