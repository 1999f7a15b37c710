// The library-wide objects made when the library loads: there after load with their initial
// state, gone after unload, made again by the next load.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "KrConDllApp.h"
#include "KrConLaadObjecten.h"
#include "ProfDlgToestand.h"
#include "StaalModuleInvoer.h"
#include "StaalToetsInstellingenSoort.h"
#include "krtest.h"
#include "plat_krprf.h"

namespace {

using LaadObjecten = krtest::Test;

// The check settings of member kind 5 (kind 2 in brackets where it differs): 1, -1, the byte 0 (1),
// two bytes 0, the second-order factor 1.0 (1.1), then 1, 1, 2, 300.0, 0, the byte 0, 0, and no
// profile-group list or tables.
void VerwachtInstellingen(const StaalToetsInstellingen& s, int soort) {
    EXPECT_EQ(s.staafSoort, 1);
    EXPECT_EQ(s.knikSchakelaar, -1);
    EXPECT_EQ(s.schakelaars[0], soort == 2 ? 1 : 0);
    EXPECT_EQ(s.schakelaars[1], 0);
    EXPECT_EQ(s.schakelaars[2], 0);
    EXPECT_EQ(s.tweedeOrdeFactor, soort == 2 ? 1.1f : 1.0f);
    EXPECT_EQ(s.stabiliteitsSchakelaar, 1);
    EXPECT_EQ(s.schakelaars2[0], 1);
    EXPECT_EQ(s.schakelaars2[1], 2);
    EXPECT_EQ(s.grens, 300.0f);
    EXPECT_EQ(s.reserveWaarde, 0.0f);
    EXPECT_EQ(s.frmNB33, 0);
    EXPECT_EQ(s.schakelaar, 0);
    EXPECT_EQ(s.profielGroepen, nullptr);
    for (const KrGlobalArray* t : {s.krachtVerlopen, s.wringGegevens, s.opleggingen, s.aandelen, s.tabel6, s.tabel7})
        EXPECT_EQ(t, nullptr);
}

void VerwachtNaLaden() {
    const StaalToetsInstellingen* instellingen = KrCon_StaalToetsInstellingen();
    ASSERT_NE(instellingen, nullptr);
    VerwachtInstellingen(*instellingen, 5);
    EXPECT_TRUE(ProfielTypenLijst.empty());
    const KrGlobalArray* lijst = KrCon_KleineRecords();
    ASSERT_NE(lijst, nullptr);
    // Over the fixed buffer of 100 records: count 0, capacity and limit 100.
    EXPECT_EQ(lijst->count, 0);
    EXPECT_EQ(lijst->capacity, 100);
    EXPECT_EQ(lijst->limit, 100);
    EXPECT_EQ(lijst->current, 0);
    EXPECT_EQ(lijst->data, KrCon_KleinRecord(0));
    for (int i : {0, 57, 99}) {
        const KrConKleinRecord* r = KrCon_KleinRecord(i);
        ASSERT_NE(r, nullptr) << i;
        EXPECT_EQ(r->waarde, 0) << i;
        EXPECT_EQ(r->eerste, -1) << i;
        EXPECT_EQ(r->tweede, 0) << i;
        EXPECT_EQ(r->derde, -1) << i;
    }
    EXPECT_EQ(KrCon_KleinRecord(100), nullptr);
    // The profile dialog record: all zero but, in member order, 4, 5, 5, 6, 15 (the Dividared weld
    // throats), 355 and 25 (the Deltabeam steel and concrete grades).
    const ProfielKeuzeRecord* rec = KrCon_StaalProfielDialoogRecord();
    ASSERT_NE(rec, nullptr);
    ProfielKeuzeRecord rest;
    std::memcpy(&rest, rec, sizeof rest);
    STRUCTPROFIELEXTRA_KP_DIVIDARED d;
    std::memcpy(&d, rest.Dividared, sizeof d);
    const double lassen[5] = {d.dLasdikteLijfBoven, d.dLasdikteLijfOnder, d.dLasdikteSchotBoven, d.dLasdikteSchotOnder,
                              d.dLasdikteSchotZijkant};
    EXPECT_EQ(std::vector<double>(lassen, lassen + 5), (std::vector<double>{4, 5, 5, 6, 15}));
    double grades[2];
    std::memcpy(grades, &rest.Deltabeam[11], sizeof grades);
    EXPECT_EQ(grades[0], 355.0);
    EXPECT_EQ(grades[1], 25.0);
    d.dLasdikteLijfBoven = d.dLasdikteLijfOnder = d.dLasdikteSchotBoven = d.dLasdikteSchotOnder = 0.0;
    d.dLasdikteSchotZijkant = 0.0;
    std::memcpy(rest.Dividared, &d, sizeof d);
    const double nul[2] = {0.0, 0.0};
    std::memcpy(&rest.Deltabeam[11], nul, sizeof nul);
    const ProfielKeuzeRecord leeg{};
    EXPECT_EQ(std::memcmp(&rest, &leeg, sizeof rest), 0);
    const CQnRct* tekst = KrCon_RegeleindeTekst();
    ASSERT_NE(tekst, nullptr);
    EXPECT_FALSE(tekst->IsGeladen());
    // The profile dialog's concrete state: its defaults in member order, three empty lists.
    const KrConProfielDialoogStaat* st = KrCon_ProfielDialoogStaat();
    ASSERT_NE(st, nullptr);
    EXPECT_EQ(st->Soort, 2);
    EXPECT_EQ(st->Hoogte, 0.3);
    EXPECT_EQ(st->Breedte, 0.4);
    EXPECT_EQ(std::vector<double>(st->Beton, st->Beton + 6), (std::vector<double>{500, 31.5, 50, 4, 0.0325, 2.0}));
    EXPECT_EQ(std::vector<int>(st->Beugels, st->Beugels + 4), (std::vector<int>{500, 8, 50, 1}));
    EXPECT_STREQ(st->BeugelAfstanden, "300;150;100;75;60;50");
    EXPECT_EQ(std::vector<int>(st->BeugelKeuzes, st->BeugelKeuzes + 3), (std::vector<int>{2, 1, 1}));
    for (const KrConBetonZijde& z : st->Zijden) {
        const std::vector<double> getallen{z.Diameter,     double(z.Aantal),   double(z.Waarden[0]), double(z.Waarden[1]),
                                           double(z.Code), double(z.Keuze),    double(z.Dekkingen[0]), double(z.Dekkingen[1]),
                                           double(z.Dekkingen[2]), double(z.Keuze2), z.Waarde, double(z.Breedte),
                                           double(z.Afstand), double(z.Keuzes[0]), double(z.Keuzes[1]), double(z.Breedte2)};
        EXPECT_EQ(getallen, (std::vector<double>{12.0, 2, 50, 50, 1001, 1, 35, 35, 30, 1, 6.0, 48, 50, 1, 2, 48}));
        EXPECT_STREQ(z.Diameters, "10;12;16");
        EXPECT_STREQ(z.Staven, "2x12");
    }
    const std::pair<const KrGlobalArray*, int> lijsten[] = {{&st->Lijst68, 68}, {&st->Lijst56, 56}, {&st->Lijst130, 130}};
    for (const auto& [l, grootte] : lijsten) {
        EXPECT_EQ(l->count, 0) << grootte;
        EXPECT_EQ(l->data, nullptr) << grootte;
        EXPECT_EQ(l->limit, 65000) << grootte;
        EXPECT_EQ(l->recordSize, grootte);
    }
    // The framework mutex is not owned: this thread takes it and gives it back.
    HANDLE mutex = KrCon_FrameworkMutex();
    ASSERT_NE(mutex, nullptr);
    EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_OBJECT_0);
    EXPECT_TRUE(ReleaseMutex(mutex));
    EXPECT_FALSE(ReleaseMutex(mutex));
}

TEST_F(LaadObjecten, ThereAfterLoadGoneAfterUnload) {
    ASSERT_NE(KrCon_DllApp(), nullptr);  // the library is loaded in this process
    // Other tests fill the objects (the profile dialog, the profile-type combos): a load of its own.
    KrConDll_Ontladen();
    KrConDll_Laden();
    krprf::ResetForTests();
    VerwachtNaLaden();
    ProfielTypenLijst.push_back(str_ProfielTypenLijst{6, "HEA"});
    KrConDll_Ontladen();
    EXPECT_EQ(KrCon_DllApp(), nullptr);
    EXPECT_EQ(KrCon_StaalToetsInstellingen(), nullptr);
    // The profile-type list is emptied and its room given back.
    EXPECT_TRUE(ProfielTypenLijst.empty());
    EXPECT_EQ(ProfielTypenLijst.capacity(), 0u);
    EXPECT_EQ(KrCon_KleineRecords(), nullptr);
    EXPECT_EQ(KrCon_KleinRecord(0), nullptr);
    EXPECT_EQ(KrCon_RegeleindeTekst(), nullptr);
    EXPECT_EQ(KrCon_StaalProfielDialoogRecord(), nullptr);
    EXPECT_EQ(KrCon_ProfielDialoogStaat(), nullptr);
    EXPECT_EQ(KrCon_FrameworkMutex(), nullptr);
    KrConDll_Laden();
    // The unload closed the profile database; the tests after this one start from a database
    // that was never opened, as at the start of the process.
    krprf::ResetForTests();
    ASSERT_NE(KrCon_DllApp(), nullptr);
    VerwachtNaLaden();
}

// Kind 2 sets the byte 1 and the second-order factor 1.1; kind 5 neither. A record that holds the
// engine's tables keeps them; the profile-group list is cleared.
TEST(StaalToetsInstellingenSoort, KindTwoDiffersFromKindFiveInTwoFields) {
    for (int soort : {2, 5}) {
        SCOPED_TRACE(soort);
        StaalToetsInstellingen s{};
        StaalToetsInstellingen_InitSoort(&s, soort);
        VerwachtInstellingen(s, soort);
    }
    KrGlobalArray tabel{}, groepen{};
    StaalToetsInstellingen s{};
    s.krachtVerlopen = &tabel;
    s.profielGroepen = &groepen;
    StaalToetsInstellingen_InitSoort(&s, 5);
    EXPECT_EQ(s.krachtVerlopen, &tabel);
    EXPECT_EQ(s.profielGroepen, nullptr);
}

// The steel modules' profile dialog fills the record made at load; a new load makes it anew.
TEST_F(LaadObjecten, TheProfileDialogFillsTheLoadRecord) {
    ProfDlg_ToestandReset();
    char naam[48];
    std::snprintf(naam, sizeof naam, "%s", "IPE300");
    float fyd = 235.0f;
    int16_t vlag = 0;
    int32_t gewalst = 0, warmKoud = -1;
    ToonStaalProfielDialoog(naam, sizeof naam, &fyd, &vlag, &gewalst, &warmKoud, 2);
    ASSERT_NE(KrCon_StaalProfielDialoogRecord(), nullptr);
    EXPECT_STREQ(KrCon_StaalProfielDialoogRecord()->Naam, "IPE300");
    EXPECT_EQ(KrCon_StaalProfielDialoogRecord()->MatNr, 1);  // S235, the first grade
    KrConDll_Ontladen();
    KrConDll_Laden();
    krprf::ResetForTests();
    ProfDlg_ToestandReset();
    VerwachtNaLaden();
}

}  // namespace
