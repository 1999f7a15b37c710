// Rules of the profile dialog over one entry: allowed material kinds, the material combo,
// directions, follow flags, starting values, element types.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ProfDlgRegels.h"
#include "profdlg_test.h"

namespace {

using profdlgtest::Materiaal;
using profdlgtest::Profiel;
using profdlgtest::V;

// The cases work on the one state object that ProfDlg_Toestand() returns, so a case that depends
// on the package family or the options sets it just before the call under test.
class ProfDlgRules : public profdlgtest::Test {};

// The result is a mask with one bit per material kind, bit n standing for kind n. For example
// 0x80C has bits 2, 3 and 11, which admits concrete (2), timber (3) and lightweight concrete (11);
// 0xF8C adds bits 7 to 10.
TEST_F(ProfDlgRules, AllowedMaterialKinds) {
    ProfDlgToestand& dlg = ProfDlg_Toestand();
    profdlgtest::Lijst<MateriaalKeuzeRecord> mats;
    // MatNr counts from 1, so number 1 is the concrete in records[0] and number 4 the lightweight
    // concrete in records[3].
    mats.records = {Materiaal("C30/37", 2), Materiaal("S235", 1), Materiaal("GL24h", 3), Materiaal("LC20/22", 11)};
    KrGlobalArray* m = mats.Koppel();

    // A rectangle of concrete: 0x80C outside package family 2, 0xF8C inside it.
    ProfielKeuzeRecord r = Profiel(2, "B*H 300*500", 0.3, 0.5);
    r.MatNr = 1;
    dlg.pakketFamilie = 5;
    EXPECT_EQ(ProfDlg_ToegestaneMateriaalSoorten(&r, m), 0x80Cu);
    dlg.pakketFamilie = 2;
    EXPECT_EQ(ProfDlg_ToegestaneMateriaalSoorten(&r, m), 0xF8Cu);
    dlg.pakketFamilie = 5;
    r.MatNr = 3;  // timber
    // Timber gets the wide mask even in package family 5, where concrete got 0x80C: the entry's
    // own material counts as well as the family.
    EXPECT_EQ(ProfDlg_ToegestaneMateriaalSoorten(&r, m), 0xF8Cu);
    r.MatNr = 4;  // lightweight concrete
    // 0x804 lacks bit 3, so a lightweight concrete entry cannot change to timber, whereas a normal
    // concrete one can.
    EXPECT_EQ(ProfDlg_ToegestaneMateriaalSoorten(&r, m), 0x804u);
    r.MatNr = 0;  // below 2: the first material
    EXPECT_EQ(ProfDlg_ToegestaneMateriaalSoorten(&r, m), 0x80Cu);

    // Without a material list: 0xF97, bit 3 unless option 0x10, or for shape 0.
    EXPECT_EQ(ProfDlg_ToegestaneMateriaalSoorten(&r, nullptr), 0xF9Fu);
    dlg.opties = 0x10;
    // Option 0x10 removes bit 3 (0xF9F - 0x8 = 0xF97) for shape 3, while shape 0 below keeps it
    // with the same option set.
    r.VormType = 3;
    EXPECT_EQ(ProfDlg_ToegestaneMateriaalSoorten(&r, nullptr), 0xF97u);
    r.VormType = 0;
    EXPECT_EQ(ProfDlg_ToegestaneMateriaalSoorten(&r, nullptr), 0xF9Fu);
    dlg.opties = 0;

    // Every bit except bit 17. It is the expected mask for the kinds without a narrower rule, and
    // also for a name that stays unknown.
    const uint32_t alles = ~(1u << 17);
    const std::vector<std::pair<uint16_t, uint32_t>> soorten = {
        {46, 0x3}, {49, 0x3}, {91, 0x9}, {97, 0x5}, {98, 0x5}, {99, 0x5}, {101, 0x23}, {151, 0x41}, {200, alles},
        {16, alles}, {42, alles}, {60, alles}, {95, alles}, {100, alles}, {4, 0x3}, {52, 0x3}};
    for (auto [soort, masker] : soorten) {
        ProfielKeuzeRecord p = Profiel(soort, "X");
        p.MatNr = 2;  // steel
        EXPECT_EQ(ProfDlg_ToegestaneMateriaalSoorten(&p, m), masker) << soort;
    }

    // A kind-0 entry whose name the database knows takes the database's kind first.
    ProfielKeuzeRecord ipe = Profiel(0, "IPE200");
    ipe.MatNr = 2;
    // The lookup writes the kind it finds back into the entry, so a function that reads as a query
    // can change Soort. The mask 0x3 then follows from the new kind.
    EXPECT_EQ(ProfDlg_ToegestaneMateriaalSoorten(&ipe, m), 0x3u);
    EXPECT_EQ(V(ipe.Soort), PRF_IPE);
    ProfielKeuzeRecord onbekend = Profiel(0, "XYZ123");
    EXPECT_EQ(ProfDlg_ToegestaneMateriaalSoorten(&onbekend, m), alles);
    EXPECT_EQ(V(onbekend.Soort), 0);
}

// A headless combo box that keeps its items.
struct Combo {
    // The text of each item with its item data, in the order of insertion.
    std::vector<std::pair<std::string, LPARAM>> items;
    // A window procedure has no object of its own, so the messages reach the combo through
    // Actief(). CB_ADDSTRING returns the index of the new item, which the caller needs for the
    // CB_SETITEMDATA that follows; at() throws if that index does not exist.
    static LRESULT CALLBACK Proc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) {
        Combo* c = Actief();
        if (msg == CB_RESETCONTENT) c->items.clear();
        if (msg == CB_ADDSTRING) {
            c->items.push_back({reinterpret_cast<const char*>(lp), 0});
            return static_cast<LRESULT>(c->items.size() - 1);
        }
        if (msg == CB_SETITEMDATA) c->items.at(wp).second = lp;
        (void)wnd;
        return 0;
    }
    // Returns the pointer by reference so that a test can set it. It must point to a live Combo
    // before the list is filled.
    static Combo*& Actief() {
        static Combo* c = nullptr;
        return c;
    }
};

TEST_F(ProfDlgRules, MaterialCombo) {
    profdlgtest::Lijst<MateriaalKeuzeRecord> mats;
    mats.records = {Materiaal("S235", 1), Materiaal("C30/37", 2), Materiaal("S355JRC", 1), Materiaal("GL24h", 3),
                    Materiaal("ABCDEFGHIJKLMNOPQRSTUVW", 2)};
    ProfDlgToestand& dlg = ProfDlg_Toestand();
    dlg.materialen = mats.Koppel();
    Combo combo;
    Combo::Actief() = &combo;
    HWND h = win32::CreateHeadlessWindow("ComboBox", "", nullptr, &Combo::Proc);
    // A leftover item, which must be gone after filling: the list is reset first and not appended
    // to.
    combo.items = {{"oud", 9}};
    // Mask 0x6 has bits 1 and 2, so steel and concrete pass and GL24h (kind 3) drops out. The
    // numbers keep the position in the material list, hence the jump from 3 to 5, and the item
    // data holds that same number.
    ProfDlg_VulMateriaalLijst(h, 0x6, -1);
    const std::vector<std::pair<std::string, LPARAM>> verwacht = {
        {"1:S235", 1}, {"2:C30/37", 2}, {"3:S355JRC", 3}, {"5:ABCDEFGHIJKLMNOPQRSTUVW", 5}};
    EXPECT_EQ(combo.items, verwacht);
    // Package family 6 with a production method: the cold-formed grade leaves the list.
    dlg.pakketFamilie = 6;
    ProfDlg_VulMateriaalLijst(h, 0x6, 1);
    ASSERT_EQ(combo.items.size(), 3u);
    EXPECT_EQ(combo.items[1].first, "2:C30/37");
    EXPECT_EQ(combo.items[2].second, 5);
    // For a profile: its mask and the production method of its name.
    dlg.pakketFamilie = 5;
    ProfielKeuzeRecord k = Profiel(12, "K200/100/8");
    k.MatNr = 1;
    ProfDlg_VulMateriaalLijstVoorProfiel(h, &k, dlg.materialen);
    ASSERT_EQ(combo.items.size(), 2u);
    EXPECT_EQ(combo.items[1].first, "3:S355JRC");
    // A name that fills its 24 bytes is read within them.
    std::memcpy(mats.records[4].Naam, "ABCDEFGHIJKLMNOPQRSTUVWX", sizeof mats.records[4].Naam);
    // The 24 letters fill the field without a terminating null, so reading has to stop at the
    // field size. Mask 0x4 leaves the two concretes, numbers 2 and 5.
    ProfDlg_VulMateriaalLijst(h, 0x4, -1);
    ASSERT_EQ(combo.items.size(), 2u);
    EXPECT_EQ(combo.items[1].first, "5:ABCDEFGHIJKLMNOPQRSTUVWX");
    // The static pointer outlives the local combo and would otherwise dangle after this test.
    Combo::Actief() = nullptr;
}

TEST_F(ProfDlgRules, Directions) {
    ProfielKeuzeRecord b = Profiel(2, "B*H 300*200", 0.3, 0.2);
    // Without moments of inertia the sizes decide: 0.3 wide against 0.2 high gives 1, and a square
    // gives 0.
    EXPECT_EQ(ProfDlg_BepaalRichting(&b), 1);
    b.Breedte = 0.2;
    EXPECT_EQ(ProfDlg_BepaalRichting(&b), 0);
    b.Iy = 1e-4;
    // Once the moments are set they decide for the same square. Iz has to exceed Iy by a margin:
    // 0.2 % more gives 1, but 0.05 % more still counts as equal and gives 0.
    b.Iz = 1.002e-4;
    EXPECT_EQ(ProfDlg_BepaalRichting(&b), 1);
    b.Iz = 1.0005e-4;
    EXPECT_EQ(ProfDlg_BepaalRichting(&b), 0);
    ProfielKeuzeRecord s = Profiel(15, "STRIP100*10", 0.1, 0.01);
    EXPECT_EQ(ProfDlg_BepaalRichting(&s), 1);
    ProfielKeuzeRecord hea = Profiel(6, "HEA200Z");
    // The trailing Z of the name marks the turned position.
    EXPECT_EQ(ProfDlg_BepaalRichting(&hea), 1);

    struct Geval {
        int soort;
        bool knop[4];
    } gevallen[] = {
        {PRF_IPE, {true, true, false, false}}, {PRF_T, {true, true, true, true}},
        {PRF_UNP, {true, true, true, true}},   {PRF_HOEK, {true, true, true, true}},
        {PRF_B_H, {false, false, false, false}}, {PRF_BUIS, {false, false, false, false}},
        {PRF_KOKER, {true, true, false, false}}, {PRF_STRIP, {false, false, false, false}},
        {PRF_IPET, {true, false, true, false}},
    };
    for (const Geval& g : gevallen) {
        // The result goes into the shared state, where the next call replaces it, so it is
        // compared within the same pass.
        ProfDlg_BepaalRichtingKeuzes(g.soort);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(ProfDlg_Toestand().richtingKnop[i], g.knop[i]) << g.soort << " " << i;
    }
}

// A flag stays on when the second opening has the same size as the first within a small tolerance:
// in the first row B2 is 0.05 mm more than B1 and still follows, while H2 is 100 mm more and does
// not.
TEST_F(ProfDlgRules, FollowFlags) {
    ProfDlgToestand& dlg = ProfDlg_Toestand();
    struct Geval {
        uint16_t soort;
        int16_t vorm;
        double B1, H1, B2, H2;
        bool b2, h2;
    } gevallen[] = {
        {2, 5, 0.1, 0.1, 0.10005, 0.2, true, false},
        {2, 5, 0.1, 0.2, 0.3, 0.2, false, true},
        {2, 23, 0.1, 0.1, 0.1, 0.1, false, false},  // shape 23 never follows B1, and has no H2
        {2, 24, 0.1, 0.1, 0.1, 0.1, false, false},
        {2, 22, 0.1, 0.1, 0.1, 0.1, true, false},
        {2, 1, 0.1, 0.1, 0.1, 0.1, false, false},   // no second opening
        {6, 5, 0.1, 0.1, 0.1, 0.1, false, false},   // no beam kind
    };
    for (const Geval& g : gevallen) {
        dlg.werk = Profiel(g.soort, "", 0.3, 0.5, g.vorm);
        dlg.werk.Maten[0] = g.B1, dlg.werk.Maten[1] = g.H1, dlg.werk.Maten[2] = g.B2, dlg.werk.Maten[3] = g.H2;
        // Both flags start as true, so an expected false shows that the call really cleared it.
        dlg.b2VolgtB1 = dlg.h2VolgtH1 = true;
        ProfDlg_BepaalVolgVlaggen();
        EXPECT_EQ(dlg.b2VolgtB1, g.b2) << g.vorm;
        EXPECT_EQ(dlg.h2VolgtH1, g.h2) << g.vorm;
    }
}

int gVullingen = 0;
void TelVulling(HWND) { ++gVullingen; }

TEST_F(ProfDlgRules, StartingValues) {
    ProfDlgToestand& dlg = ProfDlg_Toestand();
    dlg.diensten.VulPagina = &TelVulling;
    gVullingen = 0;
    profdlgtest::Lijst<ProfielKeuzeRecord> lijst;
    lijst.records = {Profiel(2, "B*H 200*300", 0.2, 0.3, 5), Profiel(2, "B*H 250*350", 0.25, 0.35, 4),
                     Profiel(1, "BALK 100*200", 0.1, 0.2, 5), Profiel(2, "", 0, 0, 0)};
    // The Wy values only mark the records, so that the copy shows which one it came from.
    lijst.records[0].Wy = 11;
    lijst.records[1].Wy = 22;
    dlg.profielen = lijst.Koppel(3);

    // The same kind and shape before the current entry: copied whole, the reference index kept.
    ProfielKeuzeRecord e = Profiel(2, "", 0, 0, 5);
    e.ReferentieIndex = 3;
    // Record 0 is the only one with both kind 2 and shape 5. It wins over record 1, which is
    // nearer but has shape 4, and record 2 does not count because its kind is 1.
    ProfDlg_VulStartwaarden(nullptr, &e, 2);
    EXPECT_EQ(V(e.Wy), 11);
    EXPECT_EQ(V(e.ReferentieIndex), 3);
    EXPECT_EQ(gVullingen, 1);
    // Only the same kind: copied with its own shape kept.
    e = Profiel(2, "", 0, 0, 7);
    ProfDlg_VulStartwaarden(nullptr, &e, 2);
    // No record has shape 7, so the kind alone decides, and of the two candidates the one nearest
    // before the current entry is taken: record 1, not record 0.
    EXPECT_EQ(V(e.Wy), 22);
    EXPECT_EQ(V(e.VormType), 7);
    // No earlier entry of the kind: the fixed values of the group.
    e = Profiel(13, "", 0, 0, 5);
    ProfDlg_VulStartwaarden(nullptr, &e, 1);
    EXPECT_DOUBLE_EQ(V(e.Breedte), 0.05);
    EXPECT_DOUBLE_EQ(V(e.Hoogte), 0.05);
    for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(V(e.Maten[k]), 0.015) << k;
    EXPECT_EQ(V(e.ElemType), 2);
    e = Profiel(13, "", 0, 0, 22);
    ProfDlg_VulStartwaarden(nullptr, &e, 3);
    EXPECT_DOUBLE_EQ(V(e.Breedte), 0.075);
    EXPECT_DOUBLE_EQ(V(e.Hoogte), 0.25);
    EXPECT_DOUBLE_EQ(V(e.Maten[2]), 0.05);
    EXPECT_DOUBLE_EQ(V(e.Maten[3]), 0.0);  // no H2 for shape 22
    e = Profiel(13, "", 0, 0, 26);
    dlg.pakketFamilie = 1;
    ProfDlg_VulStartwaarden(nullptr, &e, 7);
    EXPECT_DOUBLE_EQ(V(e.Breedte), 0.3);
    // For shape 26 the element type depends on the package family: 2 in family 1 and 4 in family
    // 5. The entry is built anew in between because the first call has filled it.
    EXPECT_DOUBLE_EQ(V(e.Hoogte), 0.3);
    EXPECT_EQ(V(e.ElemType), 2);
    dlg.pakketFamilie = 5;
    e = Profiel(13, "", 0, 0, 26);
    ProfDlg_VulStartwaarden(nullptr, &e, 7);
    EXPECT_EQ(V(e.ElemType), 4);
    // One page fill for each of the six calls, whether the values were copied or fixed.
    EXPECT_EQ(gVullingen, 6);
}

TEST_F(ProfDlgRules, ElementTypes) {
    profdlgtest::Lijst<MateriaalKeuzeRecord> mats;
    mats.records = {Materiaal("S235", 1), Materiaal("C30/37", 2), Materiaal("Var", 8), Materiaal("X", 12),
                    Materiaal("Geen", 0), Materiaal("LC", 11)};
    ProfDlgToestand& dlg = ProfDlg_Toestand();
    dlg.materialen = mats.Koppel();
    struct Geval {
        int16_t matNr, elemType;
        int32_t opties;
        int16_t verwacht;
    } gevallen[] = {
        {1, 3, 0, 1}, {0, 3, 0, 1}, {2, 3, 0, 3}, {2, 0, 0x20, 2}, {2, 7, 0, 0}, {6, 6, 0, 6},
        {3, 4, 0, 4}, {3, 1, 0, 5}, {4, 3, 0, 0}, {5, 3, 0, 0},
    };
    for (const Geval& g : gevallen) {
        ProfielKeuzeRecord e = Profiel(2, "B*H 300*500");
        std::strcpy(e.Omschrijving, "ligger");
        e.MatNr = g.matNr;
        e.ElemType = g.elemType;
        dlg.opties = g.opties;
        ProfDlg_ElemTypeUitMateriaal(&e);
        EXPECT_EQ(V(e.ElemType), g.verwacht) << g.matNr << " " << g.elemType;
        // The description is cleared for steel and for the material of kind 0. The kind-12
        // material (number 4) also ends at type 0 but keeps its description.
        const bool leeg = g.matNr == 1 || g.matNr == 0 || g.matNr == 5;
        EXPECT_EQ(e.Omschrijving[0] == '\0', leeg) << g.matNr;
    }
    // Type 4 becomes 6 for second arguments 1 and 4 but not for 5, and type 3 is left alone.
    EXPECT_EQ(ProfDlg_ElemTypeVoorModus(4, 1), 6);
    EXPECT_EQ(ProfDlg_ElemTypeVoorModus(4, 4), 6);
    EXPECT_EQ(ProfDlg_ElemTypeVoorModus(4, 5), 4);
    EXPECT_EQ(ProfDlg_ElemTypeVoorModus(3, 1), 3);

    ProfielKeuzeRecord v = Profiel(97, "KPL200/1200/6/150");
    v.MatNr = 2;
    // For kind 97 the material decides. The kind-2 beam below keeps its lightweight concrete
    // throughout, and there the element type makes the difference: 4 counts as a concrete element,
    // 1 does not.
    EXPECT_TRUE(ProfRec_IsBetonElement(&v, dlg.materialen));
    v.MatNr = 1;
    EXPECT_FALSE(ProfRec_IsBetonElement(&v, dlg.materialen));
    ProfielKeuzeRecord b = Profiel(2, "B*H 300*500");
    b.MatNr = 6;
    b.ElemType = 4;
    EXPECT_TRUE(ProfRec_IsBetonElement(&b, dlg.materialen));
    b.ElemType = 1;
    EXPECT_FALSE(ProfRec_IsBetonElement(&b, dlg.materialen));
    EXPECT_FALSE(ProfRec_IsBetonElement(&b, nullptr));
    EXPECT_EQ(ProfDlg_StandaardKlasseCode(1), 4);
    EXPECT_EQ(ProfDlg_StandaardKlasseCode(2), 12);
    EXPECT_EQ(ProfDlg_StandaardKlasseCode(0), 12);
}

}  // namespace
