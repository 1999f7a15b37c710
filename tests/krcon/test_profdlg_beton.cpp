// The companion concrete records of the profile dialog: a scripted session in concrete mode
// (insert, delete, a reference whose record is copied deeply when the dialog closes), the
// default 0.3 x h of the working record, the growth of the list, and a companion list that is
// ignored without the concrete option bits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "DecimaalTeken.h"
#include "ProfDlg.h"
#include "ProfDlgBeton.h"
#include "VarDlg.h"
#include "VarDlgWaarden.h"
#include "krdialog.h"
#include "plat_krlib.h"
#include "profdlg_test.h"

namespace {

using namespace profdlgtest;
using namespace win32;

// A companion list that owns its block, as a module keeps it.
struct Partners {
    KrGlobalArray array{};
    explicit Partners(int capaciteit) {
        array.recordSize = sizeof(BetonKeuzeRecord);
        array.limit = 65000;
        EXPECT_EQ(KrGlobalArray_Resize(&array, capaciteit, 0), 0);
    }
    ~Partners() { BetonKeuze_LijstVrij(&array); }
    BetonKeuzeRecord& operator[](int i) { return *BetonKeuze_Van(&array, i); }
    // Record i: its own values and n 68-byte records whose first byte is eerste, eerste + 1, ...
    void Zet(int i, int getypt, double waarde, double eigen, int32_t eigenGetal, int n, uint8_t eerste) {
        BetonKeuzeRecord& r = (*this)[i];
        BetonKeuze_Init(&r);
        r.WerkHoogteGetypt = getypt;
        r.WerkHoogte = waarde;
        r.EigenWaarden[0] = eigen;
        r.EigenWaarden[1] = -eigen;
        r.EigenGetal = eigenGetal;
        EXPECT_EQ(KrGlobalArray_Resize(&r.Lijst68, n, 0), 0);
        for (int k = 0; k < n; ++k) Byte(r.Lijst68, k) = static_cast<uint8_t>(eerste + k);
        r.Lijst68.count = n;
        array.count = std::max(array.count, i + 1);
    }
    static uint8_t& Byte(KrGlobalArray& l, int k) { return static_cast<uint8_t*>(l.data)[k * 68]; }
};

class ProfDlgBeton : public profdlgtest::Test {
protected:
    void SetUp() override {
        profdlgtest::Test::SetUp();
        DecimalSeparator_Reset();
        VarDlg_ResetState();
        RegisterDialogTemplate(MAKEINTRESOURCE(13500), krtest::Template({krtest::Tab(13301, 5, 5, 600, 400)}, false));
        DialogControl boom = krtest::Static(IDC_PROFDLG_BOOM);
        boom.className = "SysTreeView32";
        std::vector<DialogControl> p1{boom, krtest::Edit(IDC_PROFDLG_NAAM), krtest::Combo(IDC_PROFDLG_NUMMER, false),
                                      krtest::Static(IDC_PROFDLG_STATUS)};
        for (int id : {13965, 13966, 13967, 13015, 13014}) p1.push_back(krtest::Button(id, ""));
        RegisterDialogTemplate(MAKEINTRESOURCE(13503), krtest::Template(p1, false, true));
        RegisterDialogTemplate(MAKEINTRESOURCE(13645), krtest::Template({}, false, true));
        std::vector<DialogControl> detail{krtest::Static(IDC_PROFDLG_FIGUUR), krtest::Combo(IDC_PROFDLG_MATNR, false)};
        for (int id : {13017, 13018}) detail.push_back(krtest::Edit(id));
        RegisterDialogTemplate(MAKEINTRESOURCE(13802), krtest::Template(detail, false, true));
    }
    void TearDown() override {
        VarDlg_ResetState();
        profdlgtest::Test::TearDown();
    }
    static void Klik(int id) {
        HWND p = ProfDlg_Dialoog().venster;
        SendMessageA(p, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(p, id)));
    }
    // Two concrete rectangles of C30/37 (element kind 2); entry 1 takes its values from entry 0.
    void Lijsten(Lijst<MateriaalKeuzeRecord>& m, Lijst<ProfielKeuzeRecord>& l) {
        m.records = {Materiaal("C30/37", 2, 33000, 30)};
        l.records = {Profiel(2, "B*H 300.0*400.0", 0.3, 0.4), Profiel(2, "B*H 300.0*500.0", 0.3, 0.5)};
        l.records.resize(6);
        for (int i = 0; i < 2; ++i) {
            l.records[i].MatNr = 1;
            l.records[i].ElemType = 2;
            l.records[i].ExcAuto = 1;
            l.records[i].hmAuto = 1;
        }
        l.records[0].ReferentieIndex = 0;
        l.records[0].DruklaagMatNr = 1;
        l.records[0].StafTypeTrekDruk = 3;
        l.records[1].ReferentieIndex = 0;
    }
    // The lists in the dialog's state, without a window.
    static KrGlobalArray* InToestand(Lijst<MateriaalKeuzeRecord>& m, Lijst<ProfielKeuzeRecord>& l, int count) {
        KrGlobalArray* a = l.Koppel(0);
        a->count = count;
        ProfDlg_Toestand().materialen = m.Koppel();
        ProfDlg_Toestand().profielen = a;
        return a;
    }
};

TEST_F(ProfDlgBeton, SessionInsertsDeletesAndClosesWithIndependentCopies) {
    Lijst<MateriaalKeuzeRecord> m;
    Lijst<ProfielKeuzeRecord> l;
    Lijsten(m, l);
    KrGlobalArray* mat = m.Koppel();
    KrGlobalArray* a = l.Koppel(0);
    a->count = 2;
    a->limit = 6;
    Partners p(2);
    p.Zet(0, 1, 0.25, 7.0, 70, 2, 11);  // a typed 0.25 m, two records 11, 12
    p.Zet(1, 0, 0.0, 8.0, 80, 1, 21);   // follows the height, one record 21
    ScriptModalLoop({
        ActCall([&](HWND) {
            // The working copy is entry 0's record with lists of its own.
            const BetonKeuzeRecord& w = ProfDlg_WerkBeton();
            EXPECT_DOUBLE_EQ(w.WerkHoogte, 0.25);
            ASSERT_EQ(w.Lijst68.count, 2);
            EXPECT_NE(w.Lijst68.data, p[0].Lijst68.data);
            EXPECT_EQ(static_cast<uint8_t*>(w.Lijst68.data)[68], 12);
        }),
        // Insert before entry 1: the records move up with their entries, the new one is a copy.
        ActCall([&](HWND) { Klik(IDC_PROFDLG_INVOEGEN); }),
        ActCall([&](HWND) {
            ASSERT_EQ(a->count, 3);
            ASSERT_EQ(p.array.count, 3);
            EXPECT_DOUBLE_EQ(p[0].WerkHoogte, 0.25);
            EXPECT_DOUBLE_EQ(p[1].WerkHoogte, 0.25);
            EXPECT_DOUBLE_EQ(p[2].EigenWaarden[0], 8.0);  // the old record 1 beside the old entry 1
            EXPECT_EQ(Partners::Byte(p[2].Lijst68, 0), 21);
            ASSERT_EQ(p[0].Lijst68.count, 2);
            EXPECT_NE(p[0].Lijst68.data, p[1].Lijst68.data);
            EXPECT_EQ(V(l.records[2].ReferentieIndex), 1);  // 0 grew by one
        }),
        // Delete the new entry again: records and references shift back.
        ActCall([&](HWND) { Klik(IDC_PROFDLG_VERWIJDEREN); }),
        ActCall([&](HWND) {
            ASSERT_EQ(a->count, 2);
            ASSERT_EQ(p.array.count, 2);
            EXPECT_DOUBLE_EQ(p[0].EigenWaarden[0], 7.0);
            EXPECT_DOUBLE_EQ(p[1].EigenWaarden[0], 8.0);
            EXPECT_EQ(V(l.records[1].ReferentieIndex), 0);
        }),
        ActClick(IDC_PROFDLG_SLUITEN),
    });
    EXPECT_EQ(ShowProfileDialog(nullptr, 0, 0x01, 1, 0, mat, a, &p.array, nullptr, nullptr, 0, 0), 0);
    // Entry 1 refers to entry 0: it took entry 0's material fields and a copy of its record,
    // keeping its own two values and its own number.
    EXPECT_EQ(V(l.records[1].DruklaagMatNr), 1);
    EXPECT_EQ(V(l.records[1].StafTypeTrekDruk), 3);
    EXPECT_EQ(p[1].WerkHoogteGetypt, 1);
    EXPECT_DOUBLE_EQ(p[1].WerkHoogte, 0.25);
    EXPECT_DOUBLE_EQ(p[1].EigenWaarden[0], 8.0);
    EXPECT_DOUBLE_EQ(p[1].EigenWaarden[1], -8.0);
    EXPECT_EQ(p[1].EigenGetal, 80);
    ASSERT_EQ(p[1].Lijst68.count, 2);
    ASSERT_NE(p[1].Lijst68.data, p[0].Lijst68.data);
    EXPECT_EQ(Partners::Byte(p[1].Lijst68, 1), 12);
    // Independent copies: a change of one leaves the other as it was.
    Partners::Byte(p[0].Lijst68, 1) = 99;
    EXPECT_EQ(Partners::Byte(p[1].Lijst68, 1), 12);
    EXPECT_EQ(ProfDlg_WerkBeton().Lijst68.count, 0);  // the work lists are freed on closing
}

TEST_F(ProfDlgBeton, HeightEditSetsTheDefaultOfTheWorkingRecord) {
    Lijst<MateriaalKeuzeRecord> m;
    Lijst<ProfielKeuzeRecord> l;
    Lijsten(m, l);
    KrGlobalArray* mat = m.Koppel();
    l.records[1].ReferentieIndex = 1;  // entry 1 keeps its own record
    KrGlobalArray* a = l.Koppel(1);
    a->count = 2;
    Partners p(2);
    p.Zet(0, 1, 0.25, 0, 0, 0, 0);
    p.Zet(1, 0, 0.0, 0, 0, 0, 0);
    ScriptModalLoop({
        ActSetText(IDC_PROFDLG_HOOGTE, "600"),
        ActFocus(IDC_PROFDLG_NUMMER),
        ActCall([&](HWND) {
            ASSERT_NEAR(V(ProfDlg_Toestand().werk.Hoogte), 0.6, 1e-9);
            EXPECT_NEAR(ProfDlg_WerkBeton().WerkHoogte, 0.18, 1e-12);  // 0.3 x 0.6 m
            ProfDlg_WerkBeton().WerkHoogte = 0.0;
        }),
        // A typed name that loses the focus sets the default again.
        ActSetText(IDC_PROFDLG_NAAM, "B*H 300.0*600.0"),
        ActFocus(IDC_PROFDLG_NUMMER),
        ActCall([&](HWND) {
            ASSERT_NEAR(V(ProfDlg_Toestand().werk.Hoogte), 0.6, 1e-9);
            EXPECT_NEAR(ProfDlg_WerkBeton().WerkHoogte, 0.18, 1e-12);  // 0.3 x 0.6 m
        }),
        ActClick(IDC_PROFDLG_SLUITEN),
    });
    ShowProfileDialog(nullptr, 0, 0x80, 1, 0, mat, a, &p.array, nullptr, nullptr, 0, 0);
    EXPECT_NEAR(p[1].WerkHoogte, 0.18, 1e-12);  // committed with the entry
}

TEST_F(ProfDlgBeton, DefaultIsThreeTenthsOfTheHeightOnlyWhenNotTypedAndInConcreteMode) {
    struct Geval {
        int opties, getypt;
        double verwacht;
    };
    // Hoogte 0.45 m: 0.3 x 0.45 = 0.135; a typed value or a mode without the bits keeps 0.2.
    const Geval gevallen[] = {{0x01, 0, 0.135}, {0x20, 0, 0.135}, {0x40, 0, 0.135}, {0x80, 0, 0.135},
                              {0x01, 1, 0.2},   {0x02, 0, 0.2},   {0x10, 0, 0.2}};
    for (const Geval& g : gevallen) {
        ProfDlg_Toestand().opties = g.opties;
        ProfDlg_Toestand().werk.Hoogte = 0.45;
        ProfDlg_WerkBeton().WerkHoogteGetypt = g.getypt;
        ProfDlg_WerkBeton().WerkHoogte = 0.2;
        ProfDlg_ZetBetonStandaard();
        EXPECT_NEAR(ProfDlg_WerkBeton().WerkHoogte, g.verwacht, 1e-12) << g.opties << " " << g.getypt;
    }
}

TEST_F(ProfDlgBeton, ListGrowsToIndexPlusFiveAndIsIgnoredWithoutTheConcreteBits) {
    Lijst<MateriaalKeuzeRecord> m;
    Lijst<ProfielKeuzeRecord> l;
    Lijsten(m, l);
    l.records[2] = l.records[1];
    KrGlobalArray* a = InToestand(m, l, 3);
    Partners p(2);
    p.Zet(0, 1, 0.25, 0, 0, 1, 5);
    p.Zet(1, 1, 0.35, 0, 0, 0, 0);
    // Concrete mode: showing entry 2 of a list of capacity 2 grows it to 2 + 5 = 7 records, the
    // two records it held kept.
    ProfDlg_Toestand().opties = 0x40;
    ProfDlg_Dialoog().partners = &p.array;
    ASSERT_EQ(ProfDlg_SelecteerProfiel(nullptr, 2, 0, 0, 0), 1);
    EXPECT_EQ(p.array.capacity, 7);
    EXPECT_EQ(p.array.current, 2);
    EXPECT_DOUBLE_EQ(p[1].WerkHoogte, 0.35);
    EXPECT_EQ(Partners::Byte(p[0].Lijst68, 0), 5);
    ProfDlg_Dialoog().partners = nullptr;
    ProfDlg_Toestand().profielen = ProfDlg_Toestand().materialen = nullptr;
    // Without the bits the dialog does not take the list: the records stay as they were, also
    // when the entry that refers to another is closed.
    ScriptModalLoop({ActCall([&](HWND) { EXPECT_EQ(ProfDlg_Dialoog().partners, nullptr); }),
                     ActClick(IDC_PROFDLG_SLUITEN)});
    EXPECT_EQ(ShowProfileDialog(nullptr, 0, 0x02, 1, 0, m.Koppel(), a, &p.array, nullptr, nullptr, 0, 0), 0);
    EXPECT_EQ(p.array.count, 2);
    EXPECT_DOUBLE_EQ(p[1].WerkHoogte, 0.35);
    EXPECT_EQ(p[1].Lijst68.count, 0);
}

TEST_F(ProfDlgBeton, ChangeTestAndSpecialMaterialMark) {
    Lijst<MateriaalKeuzeRecord> m;
    Lijst<ProfielKeuzeRecord> l;
    Lijsten(m, l);
    m.records.push_back(Materiaal("Speciaal", 8));
    InToestand(m, l, 2);
    Partners p(2);
    p.Zet(0, 0, 0.0, 0, 0, 0, 0);
    p.Zet(1, 0, 0.0, 0, 0, 0, 0);
    ProfDlg_Dialoog().partners = &p.array;
    // The switches count as a change with option 0x01 only.
    for (int opties : {0x01, 0x20}) {
        ProfDlg_Toestand().opties = opties;
        ASSERT_EQ(ProfDlg_SelecteerProfiel(nullptr, 0, 0, 0, 0), 1);
        EXPECT_EQ(ProfDlg_IsGewijzigd(), 0);
        ProfDlg_WerkBeton().Schakelaars[1] = 1;
        EXPECT_EQ(ProfDlg_IsGewijzigd(), opties == 0x01 ? 1 : 0) << opties;
    }
    // Committing an entry of a material of kind 8 marks its record; kind 2 does not.
    ProfDlg_Toestand().werk.MatNr = 2;
    ProfDlg_BewaarWerkProfiel(nullptr);
    EXPECT_EQ(p[0].BijzonderMateriaal, 1);
    EXPECT_EQ(p[0].Schakelaars[1], 1);
    EXPECT_EQ(p[1].BijzonderMateriaal, 0);
    ProfDlg_Dialoog().partners = nullptr;
    ProfDlg_Toestand().profielen = ProfDlg_Toestand().materialen = nullptr;
}

TEST_F(ProfDlgBeton, FailingConcreteLibraryShowsNothing) {
    Lijst<MateriaalKeuzeRecord> m;
    Lijst<ProfielKeuzeRecord> l;
    Lijsten(m, l);
    KrGlobalArray* a = l.Koppel(0);
    a->count = 2;
    Partners p(2);
    p.Zet(0, 0, 0.0, 0, 0, 0, 0);
    // Code variant 0 is none the concrete library starts with: no window is made (a window
    // would run the scripted close), the range messages are on again.
    KRLIB_SetNormBeton(0);
    EXPECT_EQ(ShowProfileDialog(nullptr, 0, 0x01, 1, 0, m.Koppel(), a, &p.array, nullptr, nullptr, 0, 0), 0);
    KRLIB_SetNormBeton(2);
    EXPECT_EQ(ProfDlg_Dialoog().venster, nullptr);
    EXPECT_TRUE(ProfDlg_Dialoog().items.empty());  // the tree was not built
    EXPECT_TRUE(VarDlg_GetRangeMessages());
    EXPECT_EQ(ProfDlg_WerkBeton().Lijst68.count, 0);
}

TEST_F(ProfDlgBeton, InsertIntoAFullOwnedListGrowsIt) {
    // A list that owns its block, full at two entries: inserting grows it (2 + 5 records).
    KrGlobalArray lijst{};
    lijst.recordSize = sizeof(ProfielKeuzeRecord);
    lijst.limit = 10;
    ASSERT_EQ(KrGlobalArray_Resize(&lijst, 2, 0), 0);
    auto* e = static_cast<ProfielKeuzeRecord*>(lijst.data);
    e[0] = Profiel(4, "IPE200");
    e[1] = Profiel(4, "IPE300");
    e[1].ReferentieIndex = 1;
    lijst.count = 2;
    ProfDlg_Toestand().profielen = &lijst;
    ProfDlg_SelecteerProfiel(nullptr, 1, 0, 0, 0);
    ASSERT_EQ(ProfDlg_VoegProfielIn(nullptr, 1), 1);
    EXPECT_EQ(lijst.capacity, 7);
    ASSERT_EQ(lijst.count, 3);
    e = static_cast<ProfielKeuzeRecord*>(lijst.data);
    EXPECT_STREQ(e[0].Naam, "IPE200");
    EXPECT_STREQ(e[2].Naam, "IPE300");
    ProfDlg_Toestand().profielen = nullptr;
    KrGlobalArray_Free(&lijst);
}

}  // namespace
