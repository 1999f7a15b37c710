/*
 * Saves connection records as text files and reads them back, comparing the results with the
 * record, the text or an expected code. Most tests go through Io of the fixture: mode 1 writes,
 * mode 0 reads, and the version, the read-only flag and the reset of the code variant land in
 * fixture members that are checked right after the call. Krachten fills a record with forces and
 * VergelijkOpgeslagen compares two records over the fields that the format keeps. The active code
 * variant lives in the steel and concrete libraries, outside the record, so in the tests on
 * variants the order of the calls is part of the case. The last tests cover the CVerbinding
 * wrapper and the staging of a file on its way to its target.
 */
#include <cmath>
#include <cstring>
#include <string>

#include "plat_krlib.h"
#include "vrb_file_test.h"
#include "vrbfile_vrb_file.h"
#include "vrbvoetplaat_beton.h"
#include "vrbutil.h"
#include "Verbinding.h"
#include <cctype>
#include <chrono>

namespace {

using vrbtest::VrbFileTest;

// Equal bytes; the offsets of the first differing bytes are reported.
template <class T>
::testing::AssertionResult Gelijk(const T& a, const T& b) {
    // The comparison is on raw storage, so it is stricter than comparing values: 0.0 and -0.0
    // differ, and so do two equal strings with other bytes behind their terminator.
    const unsigned char* p = reinterpret_cast<const unsigned char*>(&a);
    const unsigned char* q = reinterpret_cast<const unsigned char*>(&b);
    std::string verschil;
    // Stops once the list of offsets reaches 60 characters, so two records that differ everywhere
    // still give a short message. The offsets count from the start of the struct and can be
    // matched to a field.
    for (size_t i = 0; i < sizeof a && verschil.size() < 60; ++i)
        if (p[i] != q[i]) verschil += std::to_string(i) + " ";
    if (verschil.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "bytes differ at " << verschil;
}

// The fields the file holds, part by part; a part that is absent is compared by its flag.
void VergelijkOpgeslagen(const STR_VERBINDING& a, const STR_VERBINDING& b) {
    const STR_VERBINDING_INVOER& x = a.inv;
    const STR_VERBINDING_INVOER& y = b.inv;
    EXPECT_TRUE(Gelijk(x.alg, y.alg));
    EXPECT_TRUE(Gelijk(x.prj, y.prj));
    // The type comes from the record that was written. Only type 1 has its prg block compared; for
    // the other types a difference there goes unreported.
    if (x.alg.VerbType == 1) {
        EXPECT_TRUE(Gelijk(x.prg, y.prg));
    }
    for (int i = 0; i < 5; ++i) {
        // The flag is compared before it is used as a condition. A member that is present in only
        // one of the two records therefore fails here, even when the first record lacks it and the
        // block below is passed over.
        EXPECT_EQ(x.pa[i].Keuze, y.pa[i].Keuze) << i;
        if (x.pa[i].Keuze) {
            EXPECT_TRUE(Gelijk(x.pa[i], y.pa[i])) << "member " << i + 1 << " " << x.pa[i].Profiel << " / "
                                                  << y.pa[i].Profiel;
        }
    }
    // The function gives the last index and not a count, hence the <=. Of each section only the
    // three choices below are compared, not the other fields of pg.
    for (int i = 0; i <= KRVRB_GetLaatstePgTeller(x.alg.VerbType); ++i) {
        if (!x.pa[i].Keuze) continue;
        EXPECT_EQ(x.pg[i].gewalst, y.pg[i].gewalst) << i;
        EXPECT_EQ(x.pg[i].warm_koud, y.pg[i].warm_koud) << i;
        EXPECT_EQ(x.pg[i].keuze_fymd, y.pg[i].keuze_fymd) << i;
    }
    // The file keeps the throats of the welds; their forms are completed, not stored.
    auto plaat = [](const auto& p, auto q, const char* naam) {
        EXPECT_EQ(p.Keuze, q.Keuze) << naam;
        if (!p.Keuze) return;
        // Levels the form fields before the byte comparison. The second plate is taken by value,
        // so this changes a local copy and leaves the record that was read as it is.
        auto vorm = [](const STR_LASGEGEVENS& van, STR_LASGEGEVENS& naar) {
            naar.LasVormUitv = van.LasVormUitv;
            naar.LasVormReken = van.LasVormReken;
        };
        // The plate types name their welds differently, and the members a type has select the
        // branch at compile time. The first match wins: five welds, then the pair las_f and las_w,
        // then a single las. A type with none of these is compared as it stands. A new plate type
        // with other weld names would need its own branch, or its weld forms would count as
        // differences.
        if constexpr (requires { p.las_we; }) {
            vorm(p.las_we, q.las_we);
            vorm(p.las_wf, q.las_wf);
            vorm(p.las_fe, q.las_fe);
            vorm(p.las_ff, q.las_ff);
            vorm(p.las_fw, q.las_fw);
        } else if constexpr (requires { p.las_f; }) {
            vorm(p.las_f, q.las_f);
            vorm(p.las_w, q.las_w);
        } else if constexpr (requires { p.las; }) {
            vorm(p.las, q.las);
        }
        EXPECT_TRUE(Gelijk(p, q)) << naam;
    };
    // Only connections of group 1 have these plates compared; for the other groups the function
    // goes straight on to the bolts.
    if (KRVRB_GetVerbGroep(x.alg.VerbType) == 1) {
        plaat(x.opd, y.opd, "opd");
        plaat(x.afd, y.afd, "afd");
        for (int j = 0; j < 2; ++j) {
            plaat(x.olp[j], y.olp[j], "olp");
            plaat(x.sch[j], y.sch[j], "sch");
            plaat(x.lsch[j], y.lsch[j], "lsch");
            // Index j is a beam, which is member j + 1 in the zero-based pa. The end plate and the
            // flange plate are compared only when that beam exists; the backing plates and
            // stiffeners are compared regardless.
            if (x.pa[j + 1].Keuze) {
                plaat(x.plt[j], y.plt[j], "plt");
                plaat(x.flplt[j], y.flplt[j], "flplt");
            }
            plaat(x.kon[0][j], y.kon[0][j], "kon top");
            plaat(x.kon[1][j], y.kon[1][j], "kon bottom");
        }
    }
    // Here s is the member number counted from 1, so the member is pa[s - 1] and its bolts are in
    // column s - 2: member 2 uses pa[1] and btp[g][0].
    for (int s = 2; s <= 3; ++s) {
        const STR_PROFIEL_ALG& pa = x.pa[s - 1];
        if (!pa.Keuze) continue;
        // A member uses nPlek patterns from eOffsetPlek on, and g < 2 keeps the index within the
        // two patterns compared. With offset 1 and one pattern only g = 1 is visited.
        for (int g = pa.eOffsetPlek; g < pa.eOffsetPlek + pa.nPlek && g < 2; ++g) {
            // A pattern without rows keeps only its count and bolt kind.
            const STR_BOUTEN_PLAAT& p = x.btp[g][s - 2];
            const STR_BOUTEN_PLAAT& q = y.btp[g][s - 2];
            if (p.NRij >= 1) {
                EXPECT_TRUE(Gelijk(p, q)) << "bolts " << s << "," << g;
            } else {
                EXPECT_EQ(q.NRij, p.NRij);
                EXPECT_EQ(q.BoutSoort, p.BoutSoort);
            }
        }
    }
    EXPECT_TRUE(Gelijk(x.kra_cur, y.kra_cur));
    // Has to hold before the loop, which indexes both arrays with the count of the first; a
    // shorter second array would be read past its end.
    ASSERT_EQ(x.KrachtenBC.nBC, y.KrachtenBC.nBC);
    for (int c = 0; c < x.KrachtenBC.nBC; ++c)
        EXPECT_TRUE(Gelijk(x.KrachtenBC.pKra_BC.get()[c], y.KrachtenBC.pKra_BC.get()[c])) << "combination " << c;
    EXPECT_TRUE(Gelijk(a.UitvoerInstellingenVistor, b.UitvoerInstellingenVistor));
    EXPECT_TRUE(Gelijk(a.UitvoerInstellingenDXF, b.UitvoerInstellingenDXF));
    EXPECT_TRUE(Gelijk(a.UitvoerInstellingenUitvoer, b.UitvoerInstellingenUitvoer));
}

// Forces in every member and three load combinations.
void Krachten(STR_VERBINDING* vrb) {
    STR_VERBINDING_INVOER& inv = vrb->inv;
    // The number of members that get forces depends on the group: four in group 1, five in group
    // 2, two otherwise. Members beyond it keep the forces they had.
    const int laatste = KRVRB_GetVerbGroep(inv.alg.VerbType) == 1 ? 4 : KRVRB_GetVerbGroep(inv.alg.VerbType) == 2 ? 5 : 2;
    for (int n = 0; n < laatste; ++n) {
        inv.kra_cur.kra[n].fN = -10.5f * (n + 1);
        inv.kra_cur.kra[n].fD[1] = 2.25f * (n + 1);
        // A third of a million has no finite decimal form. As the records are compared byte by
        // byte, the text must carry enough digits, up to nine significant ones for a float, to
        // give back the same bits.
        inv.kra_cur.kra[n].fM[0] = 1.0e6f / 3.0f * (n + 1);
    }
    std::snprintf(inv.kra_cur.szBC_Omschrijving, sizeof inv.kra_cur.szBC_Omschrijving, "BC 2");
    inv.kra_cur.eBelCombType = 2;
    // The count is set before the allocation, which receives nothing but the record. The loop
    // below may index the array only after that call has succeeded.
    inv.KrachtenBC.nBC = 3;
    ASSERT_EQ(KRVRB_Alloc_KrachtenBC(vrb), 1);
    for (int c = 0; c < 3; ++c) {
        STR_KRACHTEN_COMBINATIE& k = inv.KrachtenBC.pKra_BC.get()[c];
        std::snprintf(k.szBC_Omschrijving, sizeof k.szBC_Omschrijving, "BC %d", c + 1);
        k.eBelCombType = c + 1;
        for (int n = 0; n < laatste; ++n) {
            // Differs for each combination and member, so that a mix-up of indices shows: the
            // third combination gives 0.3 for the first member and 1.3 for the second.
            k.kra[n].fN = 0.1f * (c + 1) + n;
            // For the first member this is -0.7 x 0 = -0.0. The byte comparison sees the sign bit,
            // so the file has to bring back the minus sign of a zero too.
            k.kra[n].fD[0] = -0.7f * n;
            k.kra[n].fD[1] = 12.345678f * (c + 1);
            k.kra[n].fM[0] = 2.0e7f + 1.0f / 7.0f;
            k.kra[n].fM[1] = 3.3f;
            k.kra[n].fM[2] = -4.4f;
        }
    }
}

// One round trip: the three values go to Nieuw in this order and shape the record before forces
// and plates are added.
struct RondgangGeval {
    int32_t type, methode, doorgaand;
};

// Joins the file fixture with the parameter interface, so that each case runs on a fixture object
// of its own.
class RondgangTest : public VrbFileTest, public ::testing::WithParamInterface<RondgangGeval> {};

// Writing and reading back gives the same stored fields: types 1 (base plate), 2 (column and one
// beam), 6 (continuous column, two beams), 12 (tube joint) and 21 (bracing).
TEST_P(RondgangTest, WriteAndReadBackGiveEqualRecords) {
    // Fills a record, writes it, reads it into a second record and compares the two. Krachten has
    // to come before the additions for type 6, because these also write into the array of
    // combinations.
    const RondgangGeval g = GetParam();
    STR_VERBINDING* a = Nieuw(g.type, g.methode, g.doorgaand);
    Krachten(a);
    if (g.type == 6) {
        STR_VERBINDING_INVOER& inv = a->inv;
        inv.plt[0].Keuze = 1;
        inv.plt[0].h = 500.0f;
        inv.plt[0].b = 200.0f;
        inv.plt[0].t = 20.0f;
        // Only the throat is given here; the weld forms are levelled by VergelijkOpgeslagen and do
        // not count.
        inv.plt[0].las_f.a = 7.0f;
        inv.sch[0].Keuze = 1;
        inv.sch[0].t = 12.0f;
        inv.sch[0].Hoek = 12.5f;
        inv.kon[1][0].Keuze = 1;
        inv.kon[1][0].h = 300.0f;
        inv.kon[1][0].tw = 10.0f;
        inv.kon[1][0].tf = 15.0f;
        inv.alg.KeuzeMcToetsing = 1;
        inv.kra_cur.kra_Mc[0].fM[0] = 5.5e6f;
        // Index 1 exists because Krachten made three combinations. The value differs from the one
        // in the current set, so a reader that fills both from one place is noticed.
        inv.KrachtenBC.pKra_BC.get()[1].kra_Mc[0].fM[0] = 7.5e6f;
        inv.afd.Keuze = 1;
        inv.afd.NRij[0] = 2;
        inv.afd.db[0] = 20.0f;
        // At least one row is needed for the pattern to be compared in full; with zero rows
        // VergelijkOpgeslagen looks only at the count and the bolt kind.
        inv.btp[0][0].NRij = 3;
        inv.btp[0][0].db = 20.0f;
        inv.btp[0][0].v[0] = 50.0f;
        inv.btp[0][0].v[1] = 150.0f;
        inv.btp[0][0].v[2] = 420.0f;
    }
    if (g.type == 1) {
        a->inv.btp[0][0].NRij = 2;
        a->inv.btp[0][0].db = 24.0f;
        a->inv.btp[0][0].v[0] = 60.0f;
        a->inv.btp[0][0].v[1] = 340.0f;
        a->inv.prg.PoerDikte = 800.0f;
    }
    std::strcpy(a->inv.prj.Head[0], "Hal 3");
    std::strcpy(a->inv.prj.Head[4], "P-2026-11");
    a->UitvoerInstellingenUitvoer.Debug = 1;
    a->UitvoerInstellingenDXF.FiguurHoogte = 77.5f;

    const std::string pad = Pad("verbinding.vrb");
    ASSERT_EQ(Io(1, pad, a), 0);
    EXPECT_FLOAT_EQ(versie_, 6.55f);
    // A separate record receives the file, so every value found in it later comes from reading and
    // not from the record that was written.
    STR_VERBINDING* b = Record();
    ASSERT_EQ(Io(0, pad, b), 0);
    EXPECT_FLOAT_EQ(versie_, 6.55f);
    EXPECT_EQ(alleenLezen_, 0);
    EXPECT_EQ(normReset_, 0);
    VergelijkOpgeslagen(*a, *b);
}

INSTANTIATE_TEST_SUITE_P(Typen, RondgangTest,
                         ::testing::Values(RondgangGeval{1, 3, 1}, RondgangGeval{2, 1, 1}, RondgangGeval{6, 1, 1},
                                           RondgangGeval{12, 2, 1}, RondgangGeval{21, 1, 1}));


// ---- result codes ----------------------------------------------------------------------------

struct CodeGeval {
    // Serves three purposes: it labels the failure message, becomes the name of the test, and as
    // "gekoppeld" switches on the coupled mode in the test body.
    const char* naam;
    // Passed on to Io: 0 reads the file, 1 writes to it.
    int32_t mode;
    const char* tekst;  // the file's text; null: no file
    int32_t verwacht;
};

// Gives each row of the table its own fixture object, so the file v.vrb of one case is not seen by
// another through shared members.
class ResultaatTest : public VrbFileTest, public ::testing::WithParamInterface<CodeGeval> {};

TEST_P(ResultaatTest, TheFileGivesItsResultCode) {
    const CodeGeval g = GetParam();
    std::string pad = Pad("v.vrb");
    if (g.tekst) Schrijf("v.vrb", g.tekst);
    STR_VERBINDING* vrb = Nieuw(2, 1);
    if (g.mode == 1 && g.tekst == nullptr) {
        // A folder cannot be opened as a file for writing, whatever the rights of the user who
        // runs the test, so the failure does not hang on permission bits.
        std::filesystem::create_directories(pad);  // a folder of the target's name
    }
    const std::string voor = g.tekst ? Lees(pad) : std::string();
    // Coupling is chosen by the name of the case. It matters for type 12, which the round trip
    // above reads without coupling and with result 0; renaming the case would change what it
    // tests.
    EXPECT_EQ(Io(g.mode, pad, vrb, std::string(g.naam) == "gekoppeld" ? 1 : 0), g.verwacht) << g.naam;
    if (g.mode == 1) {
        EXPECT_EQ(g.tekst ? Lees(pad) : std::string(), voor) << "the target is untouched";
    }
}

// -1 a missing file; -2 not a connection file, or counts or a name the record cannot hold; -3 a version
// below 1; -4 a target that may not be written; -5 a type outside the groups, or a coupled tube
// joint or bracing connection. (-99 needs a code library that refuses a variant.)
INSTANTIATE_TEST_SUITE_P(
    Codes, ResultaatTest,
    ::testing::Values(
        CodeGeval{"ontbreekt", 0, nullptr, -1},
        CodeGeval{"geen INFO", 0, "[ALGEMEEN]\nVerbType=2\n", -2},
        CodeGeval{"ander type", 0, "[INFO]\nType=PROFIEL\nVersie=6.55\n", -2},
        CodeGeval{"versie 0.5", 0, "[INFO]\nType=VERBINDING\nVersie=0.5\n", -3},
        CodeGeval{"versie onleesbaar", 0, "[INFO]\nType=VERBINDING\nVersie=x\n", -3},
        CodeGeval{"map", 1, nullptr, -4},
        CodeGeval{"type 9", 0, "[INFO]\nType=VERBINDING\nVersie=6.55\n[ALGEMEEN]\nVerbType=9\n", -5},
        CodeGeval{"gekoppeld", 0, "[INFO]\nType=VERBINDING\nVersie=6.55\n[ALGEMEEN]\nVerbType=12\n", -5},
        CodeGeval{"elf rijen", 0,
                  "[INFO]\nType=VERBINDING\nVersie=6.55\n[ALGEMEEN]\nVerbType=2\n[PROFIELALGEMEEN-1]\nKeuze=1\n"
                  "[PROFIELALGEMEEN-2]\nKeuze=1\nMethode=1\n[BOUTPLAAT-2]\nNRij=11\n",
                  -2},
        CodeGeval{"1000 combinaties", 0,
                  "[INFO]\nType=VERBINDING\nVersie=6.55\n[ALGEMEEN]\nVerbType=2\n[BELASTINGCOMBINATIES]\nAantal=1000\n",
                  -2},
        CodeGeval{"negatieve combinaties", 0,
                  "[INFO]\nType=VERBINDING\nVersie=6.55\n[ALGEMEEN]\nVerbType=2\n[BELASTINGCOMBINATIES]\nAantal=-3\n",
                  -2},
        // the name field holds 19 characters: 20 would be cut to another name
        CodeGeval{"naam 20", 0, "[INFO]\nType=VERBINDING\nVersie=6.55\n[ALGEMEEN]\nNaam=Kolomvoet as 12 A-BC\nVerbType=2\n",
                  -2},
        CodeGeval{"naam 19", 0, "[INFO]\nType=VERBINDING\nVersie=6.55\n[ALGEMEEN]\nNaam=Kolomvoet as 12 A-B\nVerbType=2\n",
                  0},
        CodeGeval{"goed", 0, "[INFO]\nType=VERBINDING\nVersie=6.55\n[ALGEMEEN]\nVerbType=2\n", 0}),
    [](const auto& info) {
        // The test framework accepts only letters, digits and underscores in a name, and each name
        // once. "versie 0.5" becomes "versie_0_5", so two cases may not differ in punctuation
        // alone. The cast is needed because isalnum is undefined for negative char values.
        std::string n = info.param.naam;
        for (char& c : n)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

TEST_F(VrbFileTest, AMissingFileLeavesTheRecordAndClearsTheReadOnlyFlag) {
    STR_VERBINDING* vrb = Nieuw(2, 1);
    // Taken before the call, as the reference for the byte comparison at the end. That comparison
    // covers the input struct itself, not the combinations that pKra_BC points to.
    STR_VERBINDING_INVOER kopie = vrb->inv;
    EXPECT_EQ(Io(0, Pad("geen.vrb"), vrb), -1);
    EXPECT_EQ(alleenLezen_, 0);
    EXPECT_EQ(std::memcmp(&kopie, &vrb->inv, sizeof kopie), 0);
}

TEST_F(VrbFileTest, ARefusedFileLeavesACleanRecordWithItsHeapParts) {
    // Eleven rows would overrun the ten row positions of a bolt pattern.
    std::string pad = Schrijf("v.vrb",
                              "[INFO]\nType=VERBINDING\nVersie=6.55\n[ALGEMEEN]\nVerbType=2\n[PROFIELALGEMEEN-1]\nKeuze=1\n"
                              "[PROFIELALGEMEEN-2]\nKeuze=1\nMethode=1\n[BOUTPLAAT-2]\nNRij=11\nv=1;2;3;4;5;6;7;8;9;10;11\n");
    STR_VERBINDING* vrb = Record();
    EXPECT_EQ(Io(0, pad, vrb), -2);
    // The file switches on member 2 before it reaches the refused bolt section. Both zeros
    // together show that a refusal also takes back what had already been read.
    EXPECT_EQ(vrb->inv.btp[0][0].NRij, 0);
    EXPECT_EQ(vrb->inv.pa[1].Keuze, 0);
    // The array of combinations must still be there, since callers index it through get() without
    // allocating it again.
    EXPECT_TRUE(vrb->inv.KrachtenBC.pKra_BC.get());
}

TEST_F(VrbFileTest, APathLongerThanTheBufferIsRefusedAndNeverCut) {
    // 300 characters: cut to 259 it would name another file in the same folder.
    std::string lang = Pad(std::string(300 - Pad("").size(), 'a') + ".vrb");
    // Guards the premise of the test: 259 characters are what a buffer of 260 holds beside its
    // terminator, so a shorter path would not be cut at all and the checks below would prove
    // nothing.
    ASSERT_GE(lang.size(), 260u);
    std::string kort = lang.substr(0, 259);
    STR_VERBINDING* vrb = Nieuw(2, 1);
    EXPECT_EQ(Io(1, lang, vrb), -1);
    EXPECT_FALSE(std::filesystem::exists(kort));
    EXPECT_EQ(Io(0, lang, vrb), -1);
}

TEST_F(VrbFileTest, TheFileNamesItselfAndItsVersion) {
    STR_VERBINDING* vrb = Nieuw(2, 1);
    ASSERT_EQ(Io(1, Pad("v.vrb"), vrb), 0);
    std::string tekst = Lees(Pad("v.vrb"));
    EXPECT_NE(tekst.find("[INFO]\nType=VERBINDING\nVersie=6.55\n"), std::string::npos) << tekst;
    // Sections in the order of the format: plates before bolts before forces.
    size_t kop = tekst.find("[KOPPLAAT-2]"), bout = tekst.find("[BOUTPLAAT-2]"), kracht = tekst.find("[KRACHTEN-1]");
    EXPECT_LT(kop, bout);
    EXPECT_LT(bout, kracht);
    EXPECT_NE(tekst.find("GeboutOfGelast=1"), std::string::npos);
}

// ---- older files ---------------------------------------------------------------------------

TEST_F(VrbFileTest, ABeamColumnFileOfVersion64ReadsItsForcesAsOneCombination) {
    STR_VERBINDING* vrb = Record();
    ASSERT_EQ(Io(0, krtest::FixturePath("vrb/knie_v6_4.vrb"), vrb), 0);
    EXPECT_FLOAT_EQ(versie_, 6.4f);
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    // Stops the test here if there is no combination, since the next line takes a reference to the
    // first one.
    ASSERT_EQ(inv.KrachtenBC.nBC, 1);
    const STR_KRACHTEN_COMBINATIE& bc = inv.KrachtenBC.pKra_BC.get()[0];
    EXPECT_STREQ(bc.szBC_Omschrijving, "BC 1");
    EXPECT_EQ(bc.eBelCombType, 1);
    EXPECT_FLOAT_EQ(bc.kra[0].fN, -120.5f);
    EXPECT_FLOAT_EQ(bc.kra[0].fM[0], 15000000.0f);
    EXPECT_FLOAT_EQ(bc.kra[1].fD[1], 80.25f);
    EXPECT_FLOAT_EQ(bc.kra[1].fM[0], -45000000.0f);
    EXPECT_EQ(inv.alg.Symmetrisch, 0);  // files before 6.499 are not symmetric
    // Rows at 100, 100.5 and 200 are two rows: 100.5 lies within 1.0 of 100.
    const STR_BOUTEN_PLAAT& b = inv.btp[0][0];
    EXPECT_EQ(b.NRij, 2);
    EXPECT_FLOAT_EQ(b.v[0], 100.0f);
    EXPECT_FLOAT_EQ(b.v[1], 200.0f);
    EXPECT_FLOAT_EQ(inv.btg[0][0].DBNom, 20.0f);
    // The plate's design yield stress follows from its grade and thickness: 235 up to 16 mm.
    EXPECT_FLOAT_EQ(inv.plt[0].fyd_reken, 235.0f);
    EXPECT_EQ(inv.alg.BoutRijKrachtVerdelingMoment, 2);
    EXPECT_EQ(inv.alg.BoutRijKrachtVerdelingDwarskracht, 3);
}

TEST_F(VrbFileTest, ATubeJointOfVersion64NegatesTheNormalForcesOfItsCombination) {
    STR_VERBINDING* vrb = Record();
    ASSERT_EQ(Io(0, krtest::FixturePath("vrb/buis_v6_4.vrb"), vrb), 0);
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    ASSERT_EQ(inv.KrachtenBC.nBC, 1);
    const STR_KRACHTEN_COMBINATIE& bc = inv.KrachtenBC.pKra_BC.get()[0];
    // The file's single set of forces shows up twice: 250 in the current set becomes -250 in the
    // combination, and -80 becomes 80.
    EXPECT_FLOAT_EQ(bc.kra[0].fN, -250.0f);
    EXPECT_FLOAT_EQ(bc.kra[1].fN, 80.0f);
    EXPECT_FLOAT_EQ(inv.kra_cur.kra[0].fN, 250.0f);  // the current set keeps what was read
    EXPECT_FLOAT_EQ(inv.kra_cur.kra[1].fN, -80.0f);
    EXPECT_STREQ(inv.pa[4].Profiel, inv.pa[0].Profiel);  // member 5 shares the chord's section
}

TEST_F(VrbFileTest, ATubeJointOfVersion65NegatesEveryNormalForceButZero) {
    STR_VERBINDING* vrb = Record();
    ASSERT_EQ(Io(0, krtest::FixturePath("vrb/buis_v6_5.vrb"), vrb), 0);
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    ASSERT_EQ(inv.KrachtenBC.nBC, 2);
    const STR_KRACHTEN_COMBINATIE* bc = inv.KrachtenBC.pKra_BC.get();
    EXPECT_FLOAT_EQ(bc[0].kra[0].fN, -250.0f);
    EXPECT_FLOAT_EQ(bc[0].kra[1].fN, 80.0f);
    EXPECT_FLOAT_EQ(bc[0].kra[1].fD[0], 1.0f);  // only the normal force changes sign
    EXPECT_FLOAT_EQ(bc[0].kra[1].fM[2], 5.0f);
    EXPECT_FLOAT_EQ(bc[1].kra[0].fN, 12.5f);
    // Needs signbit, because a comparison of values treats -0 and 0 as equal and would miss a zero
    // that was negated.
    EXPECT_EQ(std::signbit(bc[1].kra[1].fN), false);  // zero stays zero, not -0
    EXPECT_EQ(bc[1].eBelCombType, 2);
}

TEST_F(VrbFileTest, ABasePlateOfVersion65ExchangesAnchorTypes2And3) {
    // The first element spells out std::pair so that the second, a bare brace list, can take its
    // type. The number is the anchor type expected after reading, 3 for the first file and 2 for
    // the second.
    for (auto [bestand, verwacht] : {std::pair{"vrb/voetplaat_v6_5.vrb", 3}, {"vrb/voetplaat_v6_5_anker3.vrb", 2}}) {
        STR_VERBINDING* vrb = Record();
        ASSERT_EQ(Io(0, krtest::FixturePath(bestand), vrb), 0);
        EXPECT_EQ(vrb->inv.btp[0][0].TypeAnker, verwacht) << bestand;
        // Grades C20/25 and C30/37: cylinder and cube strengths from the grade texts.
        EXPECT_FLOAT_EQ(vrb->inv.prg.BetonSterkteCilinder, 20.0f);
        EXPECT_FLOAT_EQ(vrb->inv.prg.BetonSterkteKubus, 25.0f);
        EXPECT_FLOAT_EQ(vrb->inv.prg.VoegSterkteCilinder, 30.0f);
        EXPECT_FLOAT_EQ(vrb->inv.prg.VoegSterkteKubus, 37.0f);
    }
}

// ---- code variant and coupling ---------------------------------------------------------------

TEST_F(VrbFileTest, AConnectionOfTheOlderCodesIsWrittenSoAndLeftAtTheEurocode) {
    STR_VERBINDING* vrb = Nieuw(2, 1);
    vrb->inv.alg.Norm = 1;
    EXPECT_EQ(Io(1, Pad("v.vrb"), vrb, 0, 1), 0);
    EXPECT_EQ(normReset_, 1);
    // After this write the record and the file differ by intention: the record stands at 2, while
    // the text still says Norm=1. normReset_ tells the caller that the record was changed.
    EXPECT_EQ(vrb->inv.alg.Norm, 2);
    EXPECT_NE(Lees(Pad("v.vrb")).find("Norm=1\n"), std::string::npos);
}

TEST_F(VrbFileTest, ACoupledConnectionLeavesOutCombinationsAndOutputSettings) {
    STR_VERBINDING* vrb = Nieuw(2, 1);
    ASSERT_EQ(Io(1, Pad("v.vrb"), vrb, 1, 3), 0);
    std::string tekst = Lees(Pad("v.vrb"));
    EXPECT_EQ(tekst.find("[BELASTINGCOMBINATIES]"), std::string::npos);
    // Searches for the end of a section name, so any section whose name ends this way is caught,
    // whatever comes before it.
    EXPECT_EQ(tekst.find("INSTELLINGEN]"), std::string::npos);
    EXPECT_NE(tekst.find("Norm=3\n"), std::string::npos);  // the host's code variant
    // Read coupled, the host's code variant wins over the file's.
    STR_VERBINDING* b = Record();
    // The file holds variant 3 from the write above and the host now passes 4. The 4 expected
    // below can therefore only come from the host.
    EXPECT_EQ(Io(0, Pad("v.vrb"), b, 1, 4), 0);
    EXPECT_EQ(b->inv.alg.Norm, 4);
}

// A base-plate file of the Dutch annex read after a file of the older codes: both the steel and the
// concrete library take the file's variant, so the base plate's plain concrete foundation has fcd =
// alpha_cc,pl fck / gamma_c = 0.8 x 25 / 1.5 = 13.333 (EN 1992-1-1 12.3.1); left at the older codes
// the concrete library makes no material and fcd stays 0.
TEST_F(VrbFileTest, AFileOfTheDutchAnnexAfterOneOfTheOlderCodesTakesItsConcrete) {
    STR_VERBINDING* oud = Nieuw(1, 1);
    oud->inv.alg.Norm = 1;
    ASSERT_EQ(Io(1, Pad("oud.vrb"), oud, 0, 1), 0);
    STR_VERBINDING* nieuw = Nieuw(1, 1);
    nieuw->inv.prg.BetonSterkteCilinder = 25;
    ASSERT_EQ(Io(1, Pad("nieuw.vrb"), nieuw, 0, 2), 0);

    STR_VERBINDING* a = Record();
    ASSERT_EQ(Io(0, Pad("oud.vrb"), a, 0, 2), 0);
    // Establishes the starting point. The host passed 2, yet the concrete library follows the file
    // to 1, so the second read really has to move it back.
    EXPECT_EQ(KRLIB_GetNormBeton(), 1);
    STR_VERBINDING* b = Record();
    ASSERT_EQ(Io(0, Pad("nieuw.vrb"), b, 0, 2), 0);
    EXPECT_EQ(KRLIB_GetNormStaal(), 2);
    EXPECT_EQ(KRLIB_GetNormBeton(), 2);
    ASSERT_FLOAT_EQ(b->inv.prg.BetonSterkteCilinder, 25.0f);
    // The expected strength holds for plain concrete only, where the factor 0.8 applies; with a
    // reinforced foundation the number below would not be the right one to compare with.
    ASSERT_EQ(b->inv.prg.PoerGewapend, 0);
    float fcd = 0;
    KRVRB_BepBetonDrukSterkte(b->inv.prg.BetonSterkteKubus, b->inv.prg.BetonSterkteCilinder, 0,
                              b->inv.prg.PoerGewapend, &fcd);
    EXPECT_NEAR(fcd, 13.333, 1e-3);
}

// ---- no lost data ----------------------------------------------------------------------------

TEST_F(VrbFileTest, AWriteWithoutItsBoltDataIsNotReportedAsSaved) {
    STR_VERBINDING* vrb = Nieuw(2, 1);
    vrb->inv.btp[0][0].NRij = 2;
    vrb->inv.btp[0][0].db = 17.0f;  // the data file has no M17
    // Puts an earlier save in place, so that the test can tell a target left alone from one that
    // was emptied or partly overwritten.
    std::string pad = Schrijf("v.vrb", "[INFO]\nType=VERBINDING\nVersie=6.5\n; earlier save\n");
    const std::string voor = Lees(pad);
    EXPECT_EQ(Io(1, pad, vrb), 2);
    EXPECT_EQ(Lees(pad), voor);  // the earlier file is kept whole

    CVerbinding verbinding;
    verbinding.GetStruct().Copy(*reinterpret_cast<CVerbindingStruct*>(vrb));
    CProgramControl programma;
    programma.m_strBoutBestand = BoutBestand().c_str();
    CProjectControl project;
    verbinding.SaveAsVrb(pad.c_str(), programma, project, &std_, &ontwerp_);
    // The wrapper passes on the result code 2 and sets neither flag, so a caller that looks at
    // only one of the three still learns that nothing was saved.
    EXPECT_EQ(project.m_iResultaat, 2);
    EXPECT_EQ(project.m_bGelukt, 0);
    EXPECT_EQ(project.m_bOpgeslagen, 0);
    // The timed backup has no project to report to; its return value of 0 and the absence of the
    // file are the only signs of failure.
    EXPECT_EQ(verbinding.SaveAsVrb_TimedBackup(Pad("backup.vrb").c_str(), programma, &std_, &ontwerp_), 0);
    EXPECT_FALSE(std::filesystem::exists(Pad("backup.vrb")));

    vrb->inv.btp[0][0].db = 16.0f;
    // Hands the corrected diameter to the wrapper. The same wrapper and project are used again, so
    // the code and both flags must go from failure to success and not keep their old values.
    verbinding.GetStruct().Copy(*reinterpret_cast<CVerbindingStruct*>(vrb));
    verbinding.SaveAsVrb(pad.c_str(), programma, project, &std_, &ontwerp_);
    EXPECT_EQ(project.m_iResultaat, 0);
    EXPECT_EQ(project.m_bGelukt, 1);
    EXPECT_EQ(project.m_bOpgeslagen, 1);
    CVerbinding gelezen;
    gelezen.LoadAsVrb(pad.c_str(), programma, project, &std_, &ontwerp_);
    EXPECT_EQ(project.m_iResultaat, 0);
    EXPECT_EQ(project.m_bGelukt, 1);
    EXPECT_FLOAT_EQ(project.m_fVersie, 6.55f);
    EXPECT_FLOAT_EQ(gelezen.GetStruct().Get().btp[0][0].db, 16.0f);
}

TEST_F(VrbFileTest, AWriteUnderAnotherActiveCodeVariantKeepsTheLoadCombinations) {
    STR_VERBINDING* vrb = Nieuw(2, 1);
    Krachten(vrb);
    // Set after the record was made and before it is written, so that the active variant of the
    // library and that of the connection differ during the write.
    KRLIB_SetNormStaal(4);  // the host works with the recommended values, the connection with the Dutch annex
    ASSERT_EQ(Io(1, Pad("v.vrb"), vrb, 0, 4), 0);
    EXPECT_EQ(vrb->inv.KrachtenBC.nBC, 3);
    STR_VERBINDING* b = Record();
    ASSERT_EQ(Io(0, Pad("v.vrb"), b, 0, 2), 0);
    ASSERT_EQ(b->inv.KrachtenBC.nBC, 3);
    // The third combination (c = 2) of the second member, which Krachten filled with 12.345678 x 3
    // = 37.037. Reading the last one shows that the array was kept to its end.
    EXPECT_FLOAT_EQ(b->inv.KrachtenBC.pKra_BC.get()[2].kra[1].fD[1], 3.0f * 12.345678f);
}

TEST_F(VrbFileTest, TwoTargetsOfOneNameStageApart) {
    char a[260], b[260], c[260];
    Vrb_StagingNaam("/media/stick/projecten/hal.vrb", "/tmp/werk/", a, sizeof a);
    Vrb_StagingNaam("/mnt/server/archief/HAL.vrb", "/tmp/werk/", b, sizeof b);
    Vrb_StagingNaam("/media/stick/projecten/hal.vrb", "/tmp/werk/", c, sizeof c);
    EXPECT_STRNE(a, b);
    EXPECT_STREQ(a, c);  // one target keeps its one staging name
    // rfind with start position 0 can match only at the beginning, so this checks that the name
    // starts with the staging folder. The next line compares the last 8 characters, the length of
    // "_hal.vrb".
    EXPECT_EQ(std::string(a).rfind("/tmp/werk/", 0), 0u);
    EXPECT_EQ(std::string(a).substr(std::string(a).size() - 8), "_hal.vrb");
    // A name that would not fit is refused.
    Vrb_StagingNaam("/media/stick/hal.vrb", std::string(250, 'w').c_str(), a, sizeof a);
    EXPECT_STREQ(a, "");
}

TEST_F(VrbFileTest, AStagedCopyNeverGoesSilentlyOverANewerTarget) {
    std::string staged = Schrijf("staged.vrb", "nieuw");
    std::string doel = Schrijf("doel.vrb", "van een ander");
    // The target was written after the staged copy.
    std::filesystem::last_write_time(doel, std::filesystem::last_write_time(staged) + std::chrono::seconds(5));
    // The times are set by hand, five seconds apart, because two files written in quick succession
    // can carry the same time. A refusal is reported as -1 and leaves the target's text as it was.
    EXPECT_EQ(Vrb_ZetStagingTerug(staged.c_str(), doel.c_str()), -1);
    EXPECT_EQ(Lees(doel), "van een ander");
    // An older target, and a missing one, take the staged copy.
    std::filesystem::last_write_time(doel, std::filesystem::last_write_time(staged) - std::chrono::seconds(5));
    EXPECT_EQ(Vrb_ZetStagingTerug(staged.c_str(), doel.c_str()), 0);
    EXPECT_EQ(Lees(doel), "nieuw");
    // The staged file is used a second time after the successful call above, so putting it back
    // must copy it and leave it in place. Here there is no target whose time could be compared.
    EXPECT_EQ(Vrb_ZetStagingTerug(staged.c_str(), Pad("nieuw.vrb").c_str()), 0);
    EXPECT_EQ(Lees(Pad("nieuw.vrb")), "nieuw");
}

}  // namespace
