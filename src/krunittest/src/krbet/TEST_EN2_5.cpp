// Stored cases of EN 1992-1-1 chapter 5 with the national annex: imperfections, short members,
// redistribution, second-order effects and slenderness, prestress; the slenderness table NB.1
// and the stress limit at transfer run on sections built through the library's records.
#include <cstring>
#include <new>

#include "KrbetSuite.h"
#include "contour.h"
#include "plat_krbet_en2.h"
#include "plat_krbet_hulp.h"
#include "plat_krbet_records.h"

namespace krbet_en2_5 {

// Tolerance for the calls that name it. Many row tables carry their own 0.001, so changing this
// constant leaves those rows as they are.
constexpr double TOL = 0.001;

// What one built section holds; every field null at the start of a row.
struct TESTDRSN {
    BETONDRSN* Drsn;
    KRBET_HMATERIAAL Beton;
    KRBET_HMATERIAAL BetonStaal;
    OPPERVLAK* Oppervlakken;
    // These points are also set in the area's Contour field, and the release frees them from the
    // section's areas rather than through this field.
    Contour* ContourPunten;
};

// A rectangular section h x b of concrete fck with n bars of diameter d at the top and at the
// bottom (cover 30, stirrup 6), each bar with the value v; nonzero when the section quantities
// were computed.
int TEST_EN2_5_MaakDoorsnede(double h, double b, double fck, double d, int n, double v, TESTDRSN* t) {
    BETONDRSN* drsn = t->Drsn;
    KRBET_Init_Drsn(drsn, 0, 28);
    t->Oppervlakken = static_cast<OPPERVLAK*>(KRLIB_calloc("OPPERVLAK", 1, sizeof(OPPERVLAK), __FILE__, __LINE__));
    if (!t->Oppervlakken) return 0;
    int nPunten = 0;
    // For the failure paths before the section is given the area. The pointer is cleared so that
    // TEST_EN2_5_VerwijderDoorsnede, which frees a non-null Oppervlakken, does not free the record
    // a second time.
    const auto laatOppervlakLos = [&] {
        KRLIB_Free("OPPERVLAK", &t->Oppervlakken, sizeof(OPPERVLAK), __FILE__, __LINE__);
        t->Oppervlakken = nullptr;
    };
    if (!KRUTL_CreateContour(0, h, b, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, &t->ContourPunten, &nPunten)) {
        laatOppervlakLos();
        return 0;
    }
    if (!KRBET_Create_Beton(fck, 3, 0, 0.0, 0, 0, 0, 1, 0, 0.0, 0.0, 0.0, 2.0, h, 2, &t->Beton) ||
        !KRBET_Create_BetonStaal(4, 500.0, 0.025, 1, 0, 0, &t->BetonStaal, 0)) {
        laatOppervlakLos();
        return 0;
    }
    OPPERVLAK& opp = t->Oppervlakken[0];
    opp.Materiaal = t->Beton.get();
    opp.iReserve = 0;
    opp.e2Vorm = 0;
    opp.nContour = nPunten;
    // The cast below hands Contour points over as STR_PRF_CONTOURPUNT. This stops the build when
    // the sizes drift apart; equal size says nothing about the order of the fields, which has to
    // match as well.
    static_assert(sizeof(Contour) == sizeof(STR_PRF_CONTOURPUNT));
    opp.Contour = reinterpret_cast<STR_PRF_CONTOURPUNT*>(t->ContourPunten);
    KRBET_Set_Drsn_Oppervlak(drsn, 0, 1, t->Oppervlakken);
    KRBET_Set_MateriaalDwarskrachtBeton(drsn, t->Beton.get());
    const int r = KRBET_Bepaal_Drsn_Grootheden(drsn, 6, 2, 0, 0);
    // From here on a failure leaves the area, the contour and the materials in the bundle, for
    // TEST_EN2_5_VerwijderDoorsnede to release.
    if (r == 0) return 0;
    // y is 0 at the top edge and negative below it. With h 400 and d 12 the bar centres lie at
    // -(30 + 6 + 6) = -42 and at -400 + 42 = -358.
    const double yBoven = -(30 + 6 + d / 2), yOnder = -h + 30 + 6 + d / 2;
    KRBET_Set_Drsn_Pos_LangsWapening(drsn, yBoven, yOnder);
    // One block for both layers: top bars at indices 0 to n - 1, bottom bars at n to 2n - 1. Once
    // it is set on the section, the release finds it through drsn->LangsWapening.
    auto* staven = static_cast<LANGSWAPENING*>(
        KRLIB_calloc("LangsWapening", static_cast<size_t>(2 * n), sizeof(LANGSWAPENING), __FILE__, __LINE__));
    if (!staven) return 0;
    for (int s = 0; s < 2; ++s)
        for (int i = 0; i < n; ++i) {
            const int hoek = (i == 0 || i == n - 1) ? 1 : 0;
            // Spreads the bars evenly from -30 to -(b - 30): b 300 and n 4 give -30, -110, -190
            // and -270. n must be at least 2, because n = 1 divides zero by zero and puts NaN in
            // x.
            const double x = -30 - i * (b - 60) / (n - 1);
            KRBET_SetLangsWapItem(&staven[s * n + i], x, s == 0 ? yBoven : yOnder, d, 1, 2, t->BetonStaal.get(), 1.0, 1.0,
                                  hoek, 0, v, 0, 0.0, 0.0, 0);
        }
    KRBET_Set_Drsn_LangsWapening(drsn, 2 * n, staven, nullptr);
    return r;
}

// Releases whatever the bundle holds.
void TEST_EN2_5_VerwijderDoorsnede(TESTDRSN* t) {
    if (!t || !t->Drsn) return;
    BETONDRSN* drsn = t->Drsn;
    KRBET_Delete_Drsn_Ber(drsn);
    OPPERVLAK* opp = drsn->Oppervlak;
    // Contours are freed ahead of the area record, since their pointers are stored in it.
    // KRLIB_Free takes the address of a plain pointer, hence the local copy; the field itself is
    // then cleared by hand.
    for (int i = 0; opp && i < drsn->nOppervlak; ++i)
        if (opp[i].Contour.get()) {
            STR_PRF_CONTOURPUNT* punten = opp[i].Contour.get();
            KRLIB_Free("Contour", &punten, sizeof(STR_PRF_CONTOURPUNT), __FILE__, __LINE__);
            opp[i].Contour = nullptr;
        }
    KRBET_Delete_Materiaal(&t->Beton);
    KRBET_Delete_Materiaal(&t->BetonStaal);
    if (t->Oppervlakken) KRLIB_Free("OPPERVLAK", &t->Oppervlakken, sizeof(OPPERVLAK), __FILE__, __LINE__);
    t->Oppervlakken = nullptr;
    KRBET_Delete_Materiaal(&drsn->MateriaalDwarskrachtBeton);
    if (drsn->LangsWapening.get()) {
        LANGSWAPENING* staven = drsn->LangsWapening.get();
        KRLIB_Free("LangsWapening", &staven, sizeof(LANGSWAPENING), __FILE__, __LINE__);
        drsn->LangsWapening = nullptr;
    }
    KRLIB_Free("BETONDRSN", &t->Drsn, sizeof(BETONDRSN), __FILE__, __LINE__);
    t->Drsn = nullptr;
}

// Runs one NB.1 case and logs input, output and verdict. The function under test receives the
// section, As, fyd, NEd and M0Ed; fdck is only written to the log, so the caller must pass the
// strength the section was built with. A failed comparison does not stop the ones after it, so one
// run shows every deviating field.
bool Test_EN2_P11_5_8_5_table_NB1(TestLog* log, const BETONDRSN* drsn, double fdck, double As, double fyd, double NEd,
                                  double M0Ed, const EN2_NB1_RESULTAAT* verwacht, double tolerantie) {
    EN2_NB1_RESULTAAT res{};
    int ok = 1;
    TestLog_BeginTest(log, "EN2_P11_5_8_5_table_NB1", KRLIB_GetNormBeton());
    TestLog_WriteLine(log, "[input]");
    TestLog_InputDouble(log, "double", "fdck", fdck, "Beton kwaliteit");
    TestLog_InputDouble(log, "double", "As", As, "Oppervlak beton staal");
    TestLog_InputDouble(log, "double", "fyd", fyd, "betonkwaliteit");
    TestLog_InputDouble(log, "double", "NEd", NEd, "Normaalkracht");
    TestLog_InputDouble(log, "double", "M0Ed", M0Ed, "Moment");
    EN2_P11_5_8_5_table_NB1(drsn, As, fyd, NEd, M0Ed, &res);
    TestLog_WriteLine(log, "[output]");
    ok &= TestLog_CompareDouble(log, "double", "alpha_n", verwacht->alpha_n, res.alpha_n, tolerantie,
                                "alpha_n = NEd/(fcd Ac + (Ast + Asc) fyd");
    ok &= TestLog_CompareDouble(log, "double", "rho", verwacht->rho, res.rho, tolerantie, "rho = (Ast + Asc)/Ac");
    ok &= TestLog_CompareDouble(log, "double", "E_f", verwacht->E_f, res.E_f, tolerantie, "Fictieve elasticiteitsmodulus");
    ok &= TestLog_CompareDouble(log, "double", "EId", verwacht->EId, res.EId, tolerantie, "EI = Ef I");
    ok &= TestLog_CompareEnum(log, "int", "id", verwacht->id, res.id, "Test id");
    TestLog_WriteLine(log, "[result]");
    TestLog_CompareInt(log, "BOOL", "bTestResult", 1, ok, "");
    (ok ? log->aantalOK : log->aantalFAIL)++;
    return ok != 0;
}

// Checks the stress limit at transfer from two inputs, without a section. Four fields of the
// result record are compared; the separate sigma output is received but not compared. When the
// record can't be allocated it returns false before a test is opened in the log, so neither
// counter moves.
bool Test_EN2_P11_5_10_2_2_h5(TestLog* log, double fck_t0, BOOL bLangsscheurenTredenNietOp,
                              const EN2_5_10_2_2_RESULTAAT* verwacht, double tolerantie) {
    auto* res = new (std::nothrow) EN2_5_10_2_2_RESULTAAT{};
    if (!res) return false;
    TestLog_BeginTest(log, "EN2_P11_5_10_2_2_h5", KRLIB_GetNormBeton());
    TestLog_WriteLine(log, "[input]");
    TestLog_InputDouble(log, "double", "fck_t0", fck_t0, "karakteristiek sterkte beton op MOMENT VAN ONTKISTEN [N/mm2]");
    TestLog_InputBool(log, "BOOL", "bLangsscheurenTredenNietOp", bLangsscheurenTredenNietOp,
                      "kan door beproeving of op basis van ervaring worden gerechtvaardigd dat langsscheuren zijn vermeden?");
    double sigma = 0;
    EN2_P11_5_10_2_2_h5(fck_t0, bLangsscheurenTredenNietOp, res, &sigma);
    TestLog_WriteLine(log, "[output]");
    int ok = 1;
    ok &= TestLog_CompareDouble(log, "double", "fck_t0", verwacht->fck_t0, res->fck_t0, tolerantie,
                                "karakteristiek cilinder druksterkte beton op moment van ontkisten [N/mm2]");
    ok &= TestLog_CompareDouble(log, "double", "xpos", verwacht->xpos, res->xpos, tolerantie, "positie in de ligger");
    ok &= TestLog_CompareDouble(log, "double", "k6", verwacht->k6, res->k6, tolerantie,
                                "factor m.b.t. mogelijkheid optreden van langsscheuren");
    ok &= TestLog_CompareDouble(log, "double", "Sigma_max", verwacht->Sigma_max, res->Sigma_max, tolerantie,
                                "maximaal toelaatbare betonspanning");
    TestLog_BeginTest(log, "EN2_P11_NA_5_10_2_2_h5_Ex", KRLIB_GetNormBeton());
    TestLog_WriteLine(log, "[result]");
    TestLog_CompareInt(log, "BOOL", "bTestResult", 1, ok, "");
    (ok ? log->aantalOK : log->aantalFAIL)++;
    delete res;
    return ok != 0;
}

struct Nb1Rij {
    double fck, As, alpha_n, rho, E_f, EId;
    int id;
};
// First row traced: a section of 400 x 300 has Ac 120000 and fcd is 12 / 1.5 = 8, so alpha_n =
// -1e7 / (8 x 120000 + 500 x 435) = -8.4926 and rho = 500 / 120000 = 0.004167. E_f stops rising at
// 6400 from fck 55, and EId is expected as 0 in every row.
constexpr Nb1Rij kNb1[] = {
    // rijen slankheid_nb1
    {12, 500, -8.492569, 0.004167, 2900, 0, 12},
    {16, 600, -6.489293, 0.005, 3250, 0, 16},
    {20, 700, -5.250722, 0.005833, 3600, 0, 20},
    {25, 800, -4.258944, 0.006667, 3950, 0, 20},
    {28, 1000, -3.738318, 0.008333, 3950, 0, 20},
    {30, 1000, -3.527337, 0.008333, 4450, 0, 30},
    {35, 1000, -3.09119, 0.008333, 5000, 0, 35},
    {40, 1000, -2.751032, 0.008333, 5350, 0, 40},
    {45, 1000, -2.478315, 0.008333, 5700, 0, 45},
    {50, 1000, -2.254791, 0.008333, 6050, 0, 50},
    {55, 1000, -2.068252, 0.008333, 6400, 0, 55},
    {60, 1000, -1.91022, 0.008333, 6400, 0, 60},
    {70, 1000, -1.657001, 0.008333, 6400, 0, 70},
    {80, 1000, -1.463058, 0.008333, 6400, 0, 80},
    {90, 1000, -1.309758, 0.008333, 6400, 0, 90},
    // einde
};

struct OntkistRij {
    double fck_t0;
    BOOL vlag;
    // staafwaarde goes to the bars of the built section; the function under test does not receive
    // it.
    double staafwaarde, fck_t0_verwacht, xpos, k6, Sigma_max;
};
// Sigma_max is 0.7 x 25 = 17.5 with the flag set and 0.6 x 25 = 15 without it, while k6 is
// expected as 0.7 in both cases.
constexpr OntkistRij kOntkist[] = {
    // rijen spanning_bij_ontkisten
    {25, 1, 500, 25, 0, 0.7, 17.5},
    {25, 1, 0, 25, 0, 0.7, 17.5},
    {25, 0, 500, 25, 0, 0.7, 15},
    {25, 0, 0, 25, 0, 0.7, 15},
    // einde
};

// A zero-filled section record of the allocator, set up for a section of 28 days.
BETONDRSN* NieuweDoorsnede() {
    auto* d = static_cast<BETONDRSN*>(KRLIB_calloc("BETONDRSN", 1, sizeof(BETONDRSN), __FILE__, __LINE__));
    if (d) KRBET_Init_Drsn(d, 0, 28);
    return d;
}

// Runs the chapter 5 cases for the annex variant that KRLIB_GetNormBeton returns: some blocks pick
// expected values by variant, others use the same ones for 2, 3 and 4, and some run without
// looking at it. Each test call stands before && ok, so a failure is remembered yet the later
// blocks still run. Only a failed allocation ends the run early.
bool TEST_EN2_5(TestLog* log) {
    auto* record = static_cast<STR_BETON_DLL_INFO*>(KRLIB_GetNormFnPointer(2));
    bool ok = true;
    const auto bekend = [](int16_t v) { return v == 2 || v == 3 || v == 4; };
    if (!bekend(KRLIB_GetNormBeton())) KRBET_ONBEKENDE_NA();
    switch (KRLIB_GetNormBeton()) {
        case 2:
        case 4:
            // The limit lies at three times the first number: 3 x 300 = 900, so 901 gives 0 and
            // 899 gives 1. A zero length gives 0, although it is below the limit.
            ok = KrSuite_Rijen(log, Test_EN2_P11_5_3_1_h3_Is_Gedrongen, {
                // rijen gedrongen
                {0, 0, 0, 0.001},
                {300, 901, 0, 0.001},
                {300, 899, 1, 0.001},
                {300, 0, 0, 0.001},
                // einde
            }) && ok;
            break;
        // Variant 3 is known but has no case here; without this empty label it would take the
        // branch for unknown variants.
        case 3: break;
        default: KRBET_ONBEKENDE_NA(); break;
    }
    if (KRLIB_GetNormBeton() == 2)
        for (const Nb1Rij& r : kNb1) {
            TESTDRSN t{};
            t.Drsn = NieuweDoorsnede();
            if (!t.Drsn) return false;
            // The four bars of 12 add up to about 452, but the call below passes r.As, and the
            // expected alpha_n and rho follow from that number.
            TEST_EN2_5_MaakDoorsnede(400, 300, r.fck, 12, 2, 0, &t);
            const EN2_NB1_RESULTAAT verwacht{r.As, r.alpha_n, r.rho, r.E_f, r.EId, r.id};
            ok = Test_EN2_P11_5_8_5_table_NB1(log, t.Drsn, r.fck, r.As, 435, -1e7, -1e7, &verwacht, TOL) && ok;
            TEST_EN2_5_VerwijderDoorsnede(&t);
        }
    switch (KRLIB_GetNormBeton()) {
        case 2:
        case 4: {
            // One expected record serves all rows: four fields are overwritten per row and the
            // others stay zero. The early return inside the loop has to delete it too.
            auto* verwacht = new (std::nothrow) EN2_5_10_2_2_RESULTAAT{};
            if (!verwacht) return false;
            for (const OntkistRij& r : kOntkist) {
                TESTDRSN t{};
                t.Drsn = NieuweDoorsnede();
                if (!t.Drsn) {
                    delete verwacht;
                    return false;
                }
                TEST_EN2_5_MaakDoorsnede(400, 300, 30, 10, 4, r.staafwaarde, &t);
                verwacht->fck_t0 = r.fck_t0_verwacht;
                verwacht->xpos = r.xpos;
                verwacht->k6 = r.k6;
                verwacht->Sigma_max = r.Sigma_max;
                ok = Test_EN2_P11_5_10_2_2_h5(log, r.fck_t0, r.vlag, verwacht, TOL) && ok;
                TEST_EN2_5_VerwijderDoorsnede(&t);
            }
            delete verwacht;
            break;
        }
        case 3: break;
        default: KRBET_ONBEKENDE_NA(); break;
    }
    // Initial force minus losses, with zero as the floor: 50000 - 12500 = 37500, but 50000 -
    // 9999000 is expected as 0.
    if (bekend(KRLIB_GetNormBeton()))
        ok = KrSuite_Rijen(log, Test_EN2_P11_5_10_3_h2, {
            // rijen voorspankracht
            {0, 0, 0, 0.001},
            {50000, 12500, 37500, 0.001},
            {200000, 1000, 199000, 0.001},
            {50000, 9999000, 0, 0.001},
            // einde
        }) && ok;
    else
        KRBET_ONBEKENDE_NA();
    switch (KRLIB_GetNormBeton()) {
        case 2:
        case 4:
            ok = KrSuite_Rijen(log, Test_EN2_P11_5_10_3_h3, {
                // rijen directe_verliezen
                {0, 0, 0, 0, 0, 0.001},
                {12500, 27500, 50000, 0, 90000, 0.001},
                {12500, 0, 50000, 0, 62500, 0.001},
                {0, 27500, 50000, 0, 77500, 0.001},
                // einde
            }) && ok;
            break;
        case 3: break;
        default: KRBET_ONBEKENDE_NA(); break;
    }
    // Formula (5.46). Third row: (0.0002 x 195000 + 0.8 x 15 + 195000 / 28500 x 0.4 x 4) / 1.0597
    // = 58.46. The first two rows set the concrete modulus and the concrete area to 0; both are
    // divisors, and 0 is expected instead of a division.
    if (bekend(KRLIB_GetNormBeton()))
        ok = KrSuite_Rijen(log, Test_EN2_P11_5_10_6, {
            // rijen tijdsafhankelijke_verliezen
            {0.0002, 195000, 15, 0, 0.1, 4, 150, 50000, 6.5e8, 125, 0, 0.001},
            {0.0002, 195000, 15, 28500, 0.2, 4, 150, 0, 6.5e8, 125, 0, 0.001},
            {0.0002, 195000, 15, 28500, 0.4, 4, 150, 50000, 6.5e8, 125, 58.46, 0.001},
            {0.01, 50000, 0.25, 38000, 2, 0.05, 750, 25000, 5.2e6, 35, 293.09, 0.001},
            // einde
        }) && ok;
    else
        KRBET_ONBEKENDE_NA();
    switch (KRLIB_GetNormBeton()) {
        case 2: ok = Test_EN2_P11_NA_5_2_h5_theta_0(log, 1.0 / 300, TOL) && ok; break;
        case 3:
        case 4: ok = Test_EN2_P11_NA_5_2_h5_theta_0(log, 0.005, TOL) && ok; break;
        default: KRBET_ONBEKENDE_NA(); break;
    }
    if (bekend(KRLIB_GetNormBeton()))
        ok = Test_EN2_P11_NA_5_5_k5_k6(log, 0.7, 0.8, TOL) && ok;
    else
        KRBET_ONBEKENDE_NA();
    // Variant 0 for one case, put back whatever the case gave.
    if (record) {
        // The blocks after this one read the variant again, so the old value must be back before
        // them, and no return may come between the two assignments. Variant 0 lies outside 2, 3
        // and 4 and expects 0 for both factors.
        const int16_t bewaard = KRLIB_GetNormBeton();
        record->e2NormType = 0;
        ok = Test_EN2_P11_NA_5_5_k5_k6(log, 0, 0, TOL) && ok;
        record->e2NormType = bewaard;
    }
    if (bekend(KRLIB_GetNormBeton()))
        ok = KrSuite_Rijen(log, Test_EN2_P11_NA_5_5_h4_herverdeling, {{2, 0.7, TOL}, {10, 0.8, TOL}}) && ok;
    else
        KRBET_ONBEKENDE_NA();
    ok = KrSuite_Rijen(log, Test_EN2_P11_5_8_2_h6, {{1.1e7, 1e6, 0.99, true, TOL}, {1.1e7, 1e6, 1.01, false, TOL}}) && ok;
    if (bekend(KRLIB_GetNormBeton()))
        ok = Test_EN2_P11_NA_5_8_6(log, 1.2, 1, TOL) && ok;
    else
        KRBET_ONBEKENDE_NA();
    // The third row reaches the lower limit 0.4 M02: 0.6 x 20 + 0.4 x -15 = 6 is less than 0.4 x
    // 20 = 8.
    ok = KrSuite_Rijen(log, Test_EN2_P11_5_8_8_2_frm_5_32_Meq, {
        // rijen equivalent_moment
        // stored 14; (5.32) with abs(M02) >= abs(M01): 0.6 x 20 + 0.4 x 10; the stored value takes the arguments unsorted
        {20, 10, 16, 0.001},
        {10, 20, 16, 0.001},
        {-15, 20, 8, 0.001},
        // einde
    }) && ok;
    ok = KrSuite_Rijen(log, Test_EN2_P11_5_8_8_2_h2, {
        // rijen equivalent_moment
        // stored 14; (5.32) with abs(M02) >= abs(M01): 0.6 x 20 + 0.4 x 10; the stored value takes the arguments unsorted
        {20, 10, 16, 0.001},
        {10, 20, 16, 0.001},
        {-15, 20, 8, 0.001},
        // einde
    }) && ok;
    if (bekend(KRLIB_GetNormBeton()))
        ok = Test_EN2_P11_NA_5_10_2_2_h5_k6(log, 0.7, TOL) && ok;
    else
        KRBET_ONBEKENDE_NA();
    ok = Test_EN2_P11_5_10_2_1_frm5_41(log, 1000, 500, 500000, TOL) && ok;
    switch (KRLIB_GetNormBeton()) {
        case 2: ok = Test_EN2_P11_NA_5_10_2_1_k(log, 0.8, 0.9, 0.9, true, TOL) && ok; break;
        case 4: ok = Test_EN2_P11_NA_5_10_2_1_k(log, 0.8, 0.9, 0.95, true, TOL) && ok; break;
        case 3: break;
        default: KRBET_ONBEKENDE_NA(); break;
    }
    // rijen toelaatbare_voorspanning
    ok = Test_EN2_P11_5_10_3_h2_sigma_pm0_toegestaan(log, 1000, 900, 750, 0.001) && ok;
    // The lower of 0.75 times the first and 0.85 times the second strength governs: 1000 gives 750
    // against 0.85 x 900 = 765, while 1050 gives 787.5 and leaves 765.
    ok = Test_EN2_P11_5_10_3_h2_sigma_pm0_toegestaan(log, 1050, 900, 765, 0.001) && ok;
    ok = Test_EN2_P11_5_10_3_h2_Pm0_toegestaan(log, 1000, 900, 1000, 750000, 0.001) && ok;
    ok = Test_EN2_P11_5_10_3_h2_Pm0_toegestaan(log, 1050, 900, 1000, 765000, 0.001) && ok;
    // einde
    switch (KRLIB_GetNormBeton()) {
        case 2: ok = KrSuite_Rijen(log, Test_EN2_P11_5_10_8_h3_Opm, {{1, 1, 1, TOL}, {0, 1, 1, TOL}}) && ok; break;
        case 4: ok = KrSuite_Rijen(log, Test_EN2_P11_5_10_8_h3_Opm, {{1, 1, 1, TOL}, {0, 0.8, 1.2, TOL}}) && ok; break;
        // This switch and the next two have no label for 3, so variant 3 takes the default branch
        // here.
        default: KRBET_ONBEKENDE_NA(); break;
    }
    switch (KRLIB_GetNormBeton()) {
        case 2: ok = Test_EN2_P11_5_10_8_h2(log, 50, TOL) && ok; break;
        case 4: ok = Test_EN2_P11_5_10_8_h2(log, 100, TOL) && ok; break;
        default: KRBET_ONBEKENDE_NA(); break;
    }
    switch (KRLIB_GetNormBeton()) {
        case 2:
        case 4: ok = Test_EN2_P11_NA_5_10_9_Opm(log, 1, 1, TOL) && ok; break;
        default: KRBET_ONBEKENDE_NA(); break;
    }
    // rijen voorspanning_en_tweede_orde
    ok = Test_EN2_P11_5_10_8_h1(log, 1.5, 1000, 1500, 0.001) && ok;
    ok = Test_EN2_P11_5_10_8_h3(log, 1.2, 1.3, 1.56, 0.001) && ok;
    ok = Test_EN2_P11_5_10_9_h1(log, 1.3, 1.1, 1000, 1300, 1100, 0.001) && ok;
    ok = Test_EN2_P11_5_8_9_h4_factor_a(log, 26, 10000, 200000, 2, 0.001) && ok;
    ok = Test_EN2_P11_5_8_9_h4_factor_a(log, 26, 100000, 200000, 2, 0.001) && ok;
    ok = Test_EN2_P11_5_8_9_h4_factor_a(log, 0, 10000, 200000, 1, 0.001) && ok;
    // The ratio 40000 / 200000 = 0.2 lies between 0.1 (factor 1.0) and 0.7 (factor 1.5): 1 + 0.1 /
    // 0.6 x 0.5 = 1.0833. The next row, 0.75, lies between 0.7 and 1.0 (factor 2.0). Below 0.1 and
    // above 1.0 the end values hold.
    ok = Test_EN2_P11_5_8_9_h4_factor_a(log, 0, 40000, 200000, 1.0833, 0.001) && ok;
    ok = Test_EN2_P11_5_8_9_h4_factor_a(log, 0, 150000, 200000, 1.5833, 0.001) && ok;
    ok = Test_EN2_P11_5_8_9_h4_factor_a(log, 0, 210000, 200000, 2, 0.001) && ok;
    ok = Test_EN2_P11_5_8_8_2_h4_c(log, 10, 8, 12, 0.001) && ok;
    // Formula (5.28): 35.57 x (1 + 0.874 / (3043 / 319.75 - 1)) = 39.22.
    ok = Test_EN2_P11_5_8_7_3_frm_5_28(log, 35.57, 0.874, 3043, 319.75, 39.22, 0.001) && ok;
    ok = Test_EN2_P11_5_8_7_3_frm_5_28(log, 85.55, 0.874, 3043, 319.75, 94.33, 0.001) && ok;
    // Without axial force the moment must come back unchanged, although the formula divides by
    // that force.
    ok = Test_EN2_P11_5_8_7_3_frm_5_28(log, 35.57, 0.874, 3043, 0, 35.57, 0.001) && ok;
    // An axial force equal to the buckling load makes the divisor zero; 9999 is expected in place
    // of an infinite moment.
    ok = Test_EN2_P11_5_8_7_3_frm_5_28(log, 85.55, 0.874, 3043, 3043, 9999, 0.001) && ok;
    ok = Test_EN2_P11_5_8_7_3_frm_5_28(log, 85.55, 0, 3043, 319.75, 85.55, 0.001) && ok;
    ok = Test_EN2_P11_5_8_7_3_frm_5_28(log, 0.874, 3043, 319.75, 35.57, 333.77, 0.001) && ok;
    // einde
    return ok;
}

}  // namespace krbet_en2_5

KR_SUITE_REGISTER(TEST_EN2_5, [](TestLog* l, void*) -> BOOL { return krbet_en2_5::TEST_EN2_5(l); });
