// The profile suites by name: kinds from names, weights and section values of named profiles,
// the Dividared areas and the built-up names.
#include <strings.h>

#include <cstring>

#include "PrfGevallen.h"
#include "krutl.h"

// The first two runs work on the same extra record, so whatever the first leaves in it is what the
// second starts with. Keep their order; the last two take no record.
BOOL TEST_KRPRF_ProfielTypes(TestLog* log) {
    bool ok = true;
    STRUCTPROFIELEXTRA extra = PrfExtra(-1);  // one record for every case, never reset
    ok = PrfTypes_Run1(log, &extra) && ok;
    ok = PrfTypes_Run2(log, &extra) && ok;
    ok = PrfTypes_Run3(log) && ok;
    ok = PrfTypes_Run4(log) && ok;
    return ok ? TRUE : FALSE;
}

namespace {

// The fields of the section-value checks, in the order of the table columns.
struct PrfVeld {
    const char* naam;
    // A pointer to member, so the check loop can pick the field by column number instead of naming
    // all fields.
    float STR_PROFIELWAARDEN::* veld;
};
// The position in this table is also the index in PrfWaardenGeval::waarde and the bit in its
// masker. Moving an entry would compare existing rows with the wrong field.
constexpr PrfVeld kPrfVelden[] = {
    {"h", &STR_PROFIELWAARDEN::h},       {"b", &STR_PROFIELWAARDEN::b},
    {"tw", &STR_PROFIELWAARDEN::tw},     {"tf", &STR_PROFIELWAARDEN::tf},
    {"r", &STR_PROFIELWAARDEN::r},       {"a", &STR_PROFIELWAARDEN::a},
    {"agem", &STR_PROFIELWAARDEN::a_gemiddeld}, {"averf", &STR_PROFIELWAARDEN::A_verf},
    {"Iy", &STR_PROFIELWAARDEN::Iy},     {"Iz", &STR_PROFIELWAARDEN::Iz},
    {"It", &STR_PROFIELWAARDEN::It},     {"Wely", &STR_PROFIELWAARDEN::Wy},
    {"Wply", &STR_PROFIELWAARDEN::Wyp},  {"Welz", &STR_PROFIELWAARDEN::Wz},
    {"Wplz", &STR_PROFIELWAARDEN::Wzp},
};
// Matches the size of PrfWaardenGeval::waarde; with more fields than that, the check loop would
// read past the row's values.
static_assert(std::size(kPrfVelden) == 15);

// The name into a fixed field: at most N - 1 characters, zero behind.
template <size_t N>
void PrfKopieerNaam(char (&doel)[N], const char* bron) {
    std::memset(doel, 0, N);
    // strnlen stops at N - 1, so a name of 60 characters in a 48-byte field keeps its first 47,
    // and the zero from the clearing ends it.
    std::memcpy(doel, bron, strnlen(bron, N - 1));
}

}  // namespace

// Checks weights first, then section values, logging each comparison under one test. naam, waarden
// and extra live across the rows because a row without a name builds on the row before it; the
// tables therefore depend on their order, and the first row needs a name.
BOOL TEST_KRPRF_ProfielenTest(TestLog* log) {
    constexpr double kTolerantie = 0.01;
    bool ok = true;
    char naam[48] = {};
    STR_PROFIELWAARDEN waarden;
    std::memset(static_cast<void*>(&waarden), 0, sizeof waarden);
    STRUCTPROFIELEXTRA extra = PrfExtra(-1);
    STR_QNLIB_UNITTEST_TESTDATA* teller = PrfGedeeldeTeller(log);
    teller->aanroepen++;
    TestLog_BeginTest(log, "TESTMAIN_KRPRF_ProfielenTest", 0);
    for (const PrfGewichtGeval& g : kPrfGewichten) {
        // Without a name, the section values already read are used again, so one profile can be
        // weighed with several densities or units.
        if (g.naam) {
            PrfKopieerNaam(naam, g.naam);
            KRPRF_GetProfWaarden(naam, &waarden, &extra, 1, 0, 1);
        }
        const double gewicht =
            KRPRF_BepaalProfielGewicht(waarden.a_gemiddeld, g.soortelijkGewicht, "[mm2]", "[kN/m3]", g.eenheid);
        ok = TestLog_CompareFloat(log, "float", g.logNaam, g.verwacht, static_cast<float>(gewicht), kTolerantie, "") &&
             ok;
    }
    for (const PrfWaardenGeval& w : kPrfWaarden) {
        if (!w.naam) {  // the tapered I-section with the ends of the case before
            // Both ends get the same height and width, so the name describes a tapered section
            // built from a constant one. It must be built before the clearing below, which wipes
            // the values it reads.
            KRPRF_MakeProfNameVerlI(naam, sizeof naam, waarden.h, waarden.h, waarden.b, waarden.b, 0.0, waarden.tw,
                                    waarden.tf, waarden.r, 1.0);
            std::memset(static_cast<void*>(&waarden), 0, sizeof waarden);
        } else {
            PrfKopieerNaam(naam, w.naam);
        }
        const int32_t ierr = KRPRF_GetProfWaarden(naam, &waarden, &extra, w.selector, 0, 1);
        ok = TestLog_CompareEnum(log, "int", "ierr", w.ierr, ierr, "") && ok;
        for (size_t i = 0; i < std::size(kPrfVelden); ++i)
            if (w.masker & (1u << i))
                ok = TestLog_CompareFloat(log, "float", kPrfVelden[i].naam, w.waarde[i], waarden.*kPrfVelden[i].veld,
                                          kTolerantie, "") &&
                     ok;
    }
    // All rows together give one outcome, counted once in the shared counter and once for each of
    // the two functions below, so a single failing row marks all three as failed.
    const auto uitkomst = static_cast<uint8_t>(ok);
    TestLog_CountResult(log, uitkomst, teller);
    TestLog_CountResult(log, uitkomst, PrfTeller(log, "KRPRF_MakeProfNameVerlI"));
    TestLog_CountResult(log, uitkomst, PrfTeller(log, "KRPRF_BepaalProfielGewicht"));
    return ok ? TRUE : FALSE;
}

namespace {

// The Dividared rows through the profile values (database 1 or 2) or the section calculation (0).
bool PrfDividaredRijen(TestLog* log, int database) {
    bool ok = true;
    STR_QNLIB_UNITTEST_TESTDATA* teller = PrfGedeeldeTeller(log);
    teller->aanroepen++;
    TestLog_BeginTest(log, "TESTMAIN_KRPRF_ProfielenTest_KP_DividAred", 0);
    for (const PrfDividaredGeval& d : kPrfDividared) {
        STR_PROFIELWAARDEN waarden;
        std::memset(static_cast<void*>(&waarden), 0, sizeof waarden);
        // A fresh record per row, so the Dividared data of one profile cannot carry over into the
        // next.
        STRUCTPROFIELEXTRA extra = PrfExtra(0);
        int32_t fout = 0;
        PrfKopieerNaam(waarden.naam, d.naam);
        KRPRF_KP_Dividared_GetData(d.naam, &extra.KP_Dividared, &fout);
        // Any non-zero number is passed on as the database selector, which is why 0 is free to
        // mean the calculation.
        if (database) {
            KRPRF_GetProfWaarden(waarden.naam, &waarden, &extra, database, 0, 1);
            KRPRF_ProfDim(&waarden, 1);
        } else {
            KRPRF_KP_Dividared_ber(&waarden, &extra.KP_Dividared, 2);
            // The unit field may fill its whole width without a terminator, so it is copied into a
            // buffer one byte longer that is already zero. The comparison ignores case.
            char eenheid[sizeof waarden.szEenheidLengte + 1] = {};
            std::memcpy(eenheid, waarden.szEenheidLengte, sizeof waarden.szEenheidLengte);
            ok = strcasecmp(eenheid, "[mm]") == 0 && ok;
        }
        // Rows are not logged one by one; a deviating area only turns the single counted outcome
        // to failed.
        ok = KRUTL_dTestEqualRel(d.oppervlak, static_cast<double>(waarden.a), 0.001) != FALSE && ok;
    }
    TestLog_CountResult(log, static_cast<uint8_t>(ok), teller);
    return ok;
}

}  // namespace

BOOL TEST_KRPRF_DividaredGegevens(TestLog* log, int database) { return PrfDividaredRijen(log, database) ? TRUE : FALSE; }
BOOL TEST_KRPRF_DividaredBerekening(TestLog* log) { return PrfDividaredRijen(log, 0) ? TRUE : FALSE; }

// Takes no log, so its return value is the only place where a failure shows.
BOOL TEST_KRPRF_SamengesteldeProfielen() {
    bool ok = true;
    char naam[48] = {};
    SAMENGESTELD_PROFIEL_DATA data;
    std::memset(static_cast<void*>(&data), 0, sizeof data);
    // Set after the clearing, which would otherwise erase the defaults that PrfExtra fills in. The
    // same data then serves all names and is not reset between them.
    data.Extra1 = PrfExtra(0);
    data.Extra2 = PrfExtra(0);
    for (const PrfTekstGeval& t : kPrfSamengesteldTekst) ok = KRPRF_IsSamenGesteldProf(t.tekst) == t.verwacht && ok;
    for (const char* n : kPrfSamengesteldNamen) {
        // The call gets a 48-byte working copy instead of the table's own text.
        PrfKopieerNaam(naam, n);
        ok = KRPRF_GetSamenGesteldProfielType(naam, &data) && ok;
    }
    return ok ? TRUE : FALSE;
}

KR_SUITE_REGISTER(TEST_KRPRF_ProfielenTest, [](TestLog* l, void*) -> BOOL { return TEST_KRPRF_ProfielenTest(l); });
KR_SUITE_REGISTER(TEST_KRPRF_ProfielTypes, [](TestLog* l, void*) -> BOOL { return TEST_KRPRF_ProfielTypes(l); });
// The sequence starts suites by name and passes no number, so each database has its own registered
// name that fixes the argument.
KR_SUITE_REGISTER(TEST_KRPRF_DividaredGegevens_1,
                  [](TestLog* l, void*) -> BOOL { return TEST_KRPRF_DividaredGegevens(l, 1); });
KR_SUITE_REGISTER(TEST_KRPRF_DividaredGegevens_2,
                  [](TestLog* l, void*) -> BOOL { return TEST_KRPRF_DividaredGegevens(l, 2); });
KR_SUITE_REGISTER(TEST_KRPRF_DividaredBerekening, [](TestLog* l, void*) -> BOOL { return TEST_KRPRF_DividaredBerekening(l); });
KR_SUITE_REGISTER(TEST_KRPRF_SamengesteldeProfielen, [](TestLog*, void*) -> BOOL { return TEST_KRPRF_SamengesteldeProfielen(); });
