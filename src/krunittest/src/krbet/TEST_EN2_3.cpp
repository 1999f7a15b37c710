// Stored cases of EN 1992-1-1 chapter 3: concrete, creep and shrinkage, reinforcing and
// prestressing steel, the long-term coefficients, the names of the strength classes and the
// reading of a class from its text.
#include <new>

#include "KrbetSuite.h"
#include "plat_krbet_en2.h"
#include "plat_krbet_records.h"

namespace krbet_en2_3 {

// Used for the creep rows, which carry no tolerance of their own; the other cases in this file
// state theirs.
constexpr double TOL = 0.001;

// The header and the input lines of a case of shrinkage or creep; the fourth age is ts or t0.
void Kop(TestLog* log, const char* naam, double fck, double h0, double RH, const char* leeftijd, double waarde,
         const char* beschrijving, int cement, double t) {
    // Kop opens the log entry and must run before the calculation. The caller then writes [output]
    // with its comparisons, and Slot closes with [result], so each entry keeps the same three
    // sections.
    TestLog_BeginTest(log, naam, KRLIB_GetNormBeton());
    TestLog_WriteLine(log, "[input]");
    // The section is logged as a fixed 1, a mark that a pointer was passed; neither its address
    // nor its contents reach the log.
    TestLog_InputShort(log, "BETONDRSN", "*Doorsnede", 1, "pointer betondoorsnede");
    TestLog_InputDouble(log, "double", "fck", fck, "karakteristiek cilinderdruksterkte na 28 dagen [N/mm2]");
    TestLog_InputDouble(log, "double", "h0", h0, "fictieve dikte                                 [mm]");
    TestLog_InputDouble(log, "double", "RH", RH, "relatieve vochtigheid                          [%]");
    // The label, value and description come from the caller, because shrinkage counts from the
    // start of drying (ts) and creep from the moment of loading (t0). The rest of the header is
    // the same for both.
    TestLog_InputDouble(log, "double", leeftijd, waarde, beschrijving);
    TestLog_InputInt(log, "enum EC_CEMENT_KLASSE", "cement", cement, "cementsterkteklasse");
    TestLog_InputDouble(log, "double", "t", t, "ouderdom in dagen van het beton op het beschouwde moment");
}

// The result line of a hand-written case and its count (no per-function counter).
bool Slot(TestLog* log, int ok) {
    // Call this once per case, after the output comparisons, since it both writes the closing
    // section and moves the totals. A second call would count the case twice.
    TestLog_WriteLine(log, "[result]");
    TestLog_CompareInt(log, "BOOL", "bTestResult", 1, ok, "");
    (ok ? log->aantalOK : log->aantalFAIL)++;
    return ok != 0;
}

// One case of the total shrinkage strain, logged as the wrappers log theirs.
bool Test_EN2_P11_3_1_4_h6_epscs(TestLog* log, double fck, double h0, double RH, double ts, int cement, double t,
                                 double verwacht, double tolerantie) {
    // The braces initialise the record, so the calculation does not start from indeterminate
    // fields. If the allocation fails, the function returns false before anything is logged, and
    // neither counter moves.
    BETONDRSN* d = new (std::nothrow) BETONDRSN{};
    if (!d) return false;
    Kop(log, "EN2_P11_3_1_4_h6_epscs", fck, h0, RH, "ts", ts, "ouderdom in dagen van beton bij begin droogkrimp",
        cement, t);
    const double eps_cs = EN2_P11_3_1_4_h6_epscs(fck, h0, RH, ts, cement, t, d);
    TestLog_WriteLine(log, "[output]");
    // The verdict is kept as a plain int, so the record can be released before Slot reports it.
    const int ok = TestLog_CompareDouble(log, "double", "eps_cs", verwacht, eps_cs, tolerantie, "u Test returncode");
    delete d;
    return Slot(log, ok);
}

// One case of the creep coefficient of annex B; only phi decides the case, the four record
// fields are written with their own verdict.
bool Test_EN2_P11_Bijlage_B1_tbv_3_1_4_h4(TestLog* log, double fck, double h0, double RH, double t0, int cement,
                                          double t, const BETONDRSN* verwacht, double verwacht_phi,
                                          double tolerantie) {
    BETONDRSN* d = new (std::nothrow) BETONDRSN{};
    if (!d) return false;
    Kop(log, "EN2_P11_Bijlage_B1_tbv_3_1_4_h4", fck, h0, RH, "t0", t0,
        "ouderdom in dagen van beton op moment van belasten", cement, t);
    // The call returns phi and also leaves its intermediate values in d, so it has to come before
    // the four field comparisons below. The record must live until the last of them is done.
    const double phi = EN2_P11_Bijlage_B1_tbv_3_1_4_h4(fck, h0, RH, t0, cement, t, d);
    TestLog_WriteLine(log, "[output]");
    TestLog_CompareDouble(log, "double", "t0_corr", verwacht->t0_corr, d->t0_corr, tolerantie,
                          "gecorrigeerde t0 ivm de cementklasse volgens formule (B.9)");
    TestLog_CompareDouble(log, "double", "fcm", verwacht->fcm, d->fcm, tolerantie,
                          "gemiddelde cilinderdruksterkte [N/mm2]");
    TestLog_CompareDouble(log, "double", "phi_0", verwacht->phi_0, d->phi_0, tolerantie, "zie formule (B.2)");
    TestLog_CompareDouble(log, "double", "beta_c", verwacht->beta_c, d->beta_c, tolerantie, "zie formule (B.7)");
    const int ok = TestLog_CompareDouble(log, "double", "phi", verwacht_phi, phi, tolerantie,
                                         "kruipfactor volgens bijlage B1");
    delete d;
    return Slot(log, ok);
}

// One creep case: the inputs up to t, then the expected intermediate values and phi. The
// initialisers are positional, so changing the field order silently shifts the meaning of every
// row in kKruip.
struct Kruiprij {
    double fck, h0, RH, t0;
    int cement;
    double t, t0_corr, fcm, phi_0, beta_c, phi;
};
// The first row checks that all-zero input gives zeros instead of a division error. In the third
// row fcm = 90 + 8 = 98, and phi is the product phi_0 * beta_c = 1.062 * 0.357, about 0.379.
constexpr Kruiprij kKruip[] = {
    // rijen kruip
    {0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0},
    {12, 1, 1, 5, 2, 15, 0.5, 20, 27.7, 0.376, 10.39},
    {90, 350, 80, 5, 2, 35, 5, 98, 1.062, 0.357, 0.3796},
    // stored 0.548; B.1(2): t0,corr only in (B.5); the stored value also puts it into beta_c (B.7)
    {30, 1250, 100, 5, 1, 20, 2.49, 38, 2.06, 0.265, 0.5229},
    // stored 0.0412; B.1(2): t0,corr only in (B.5); the stored value also puts it into beta_c (B.7)
    {999, 9999, 999, 100, 3, 200, 103.6, 1007, 0.062, 0.665, 0.04153},
    // einde
};

// One shrinkage case. Unlike a creep row it carries its own tolerance, and it has no intermediate
// values because only the total strain is compared.
struct Krimprij {
    double fck, h0, RH, ts;
    int cement;
    double t, eps_cs, tol;
};
// Two rows isolate the autogenous part. At RH 100 drying adds nothing, leaving 2.5 * (30 - 10) *
// 1e-6 * (1 - exp(-0.2 * sqrt(20))) = 2.956e-5. With t = 1 before ts = 100 drying has not begun,
// leaving 2.5 * 989 * 1e-6 * (1 - exp(-0.2)) = 0.0004482.
constexpr Krimprij kKrimp[] = {
    // rijen krimp
    {0, 0, 0, 0, 2, 0, 0, 0.001},
    {12, 1, 1, 5, 1, 15, 0.0005592, 0.001},
    {90, 350, 80, 5, 3, 35, 0.0001533, 0.001},
    {30, 1250, 100, 5, 3, 20, 2.956e-5, 0.001},
    {999, 9999, 999, 100, 2, 1, 0.0004482, 0.001},
    {12, 1, 1, 5, 0, 15, 0.0002914, 0.001},
    // einde
};

// The rows pin down how lenient the reader is. The prefix must be C or LC, so B25/35 and S25/35
// give 0, 0 and result 0. The two numbers are not checked against the list of classes (C200/255 is
// accepted), and the separator need not be a slash (C25x35 gives 25 and 35).
bool TEST_EN2_3_Betonkwaliteit(TestLog* log) {
    return KrSuite_Rijen(log, Test_EN2_Str2Betonkwaliteit, {
        // rijen klasse_uit_tekst
        {"C5/10", 5, 10, 1, 0.001},
        {"C25/30", 25, 30, 1, 0.001},
        {"C25/35", 25, 35, 1, 0.001},
        {"C60/70", 60, 70, 1, 0.001},
        {"C90/105", 90, 105, 1, 0.001},
        {"C200/255", 200, 255, 1, 0.001},
        {"LC30/33", 30, 33, 1, 0.001},
        {"LC80/88", 80, 88, 1, 0.001},
        {"B25", 0, 0, 0, 0.001},
        {"25", 0, 0, 0, 0.001},
        {"C25x35", 25, 35, 1, 0.001},
        {"S25/35", 0, 0, 0, 0.001},
        {"B25/35", 0, 0, 0, 0.001},
        // einde
    });
}

bool TEST_EN2_3(TestLog* log) {
    bool ok = true;
    // rijen betoneigenschappen
    ok = Test_EN2_P11_3_1_1_fctm(log, 30, 2.896, 0.001) && ok;
    // The modulus follows from the mean strength: 22000 * ((30 + 8) / 10)^0.3 = 32837. The two
    // fractiles below are 1.3 and 0.7 times the mean tensile strength 2.896, so 3.765 and 2.028.
    ok = Test_EN2_P11_3_1_1_Ecm(log, 30, 32837, 0.001) && ok;
    ok = Test_EN2_P11_3_1_1_fctk95(log, 30, 3.765, 0.001) && ok;
    ok = Test_EN2_P11_3_1_1_fctk05(log, 30, 2.028, 0.001) && ok;
    ok = Test_EN2_P11_3_1_1_eps_c23(log, 30, 2, 0.00175, 0.001) && ok;
    ok = Test_EN2_P11_3_1_1_eps_cu23(log, 30, 2, 0.0035, 0.001) && ok;
    ok = Test_EN2_P11_3_1_1_Poisson(log, 0, 0.2, 0.001) && ok;
    ok = Test_EN2_P11_3_1_1_Poisson(log, 1, 0, 0.001) && ok;
    ok = Test_EN2_P11_3_1_2_Rho_Sterkte(log, 2, 2400, 0.001) && ok;
    ok = Test_EN2_P11_3_1_2_Rho_Sterkte(log, 11, 2000, 0.001) && ok;
    ok = Test_EN2_P11_3_1_2_Rho_Sterkte(log, 1, 0, 0.001) && ok;
    // einde
    switch (KRLIB_GetNormBeton()) {
        // The three annex values share one set of creep rows. The shrinkage rows further down
        // stand outside the switch and run under every norm setting.
        case 2:
        case 3:
        case 4:
            for (const Kruiprij& r : kKruip) {
                // The record carries the four expected intermediate values; phi goes separately
                // because the function under test returns it. The loop owns the record and the
                // test only reads it, so each pass frees its own.
                BETONDRSN* verwacht = new (std::nothrow) BETONDRSN{};
                // A failed allocation ends the whole suite here, and the shrinkage, steel and
                // class name cases after it do not run.
                if (!verwacht) return false;
                verwacht->t0_corr = r.t0_corr;
                verwacht->fcm = r.fcm;
                verwacht->phi_0 = r.phi_0;
                verwacht->beta_c = r.beta_c;
                ok = Test_EN2_P11_Bijlage_B1_tbv_3_1_4_h4(log, r.fck, r.h0, r.RH, r.t0, r.cement, r.t, verwacht, r.phi,
                                                          TOL) && ok;
                delete verwacht;
            }
            break;
        default: KRBET_ONBEKENDE_NA(); break;
    }
    for (const Krimprij& r : kKrimp)
        ok = Test_EN2_P11_3_1_4_h6_epscs(log, r.fck, r.h0, r.RH, r.ts, r.cement, r.t, r.eps_cs, r.tol) && ok;
    // rijen staal_en_overig
    ok = Test_EN2_P11_3_2_7_Bepaal_eps_sud(log, 0.1, 0.09, 0.001) && ok;
    // The second argument is the relaxation class. For class 1 the load ratio is 750/1000 = 0.75
    // and the time 500 hours, so the loss is 5.39 * 8 * exp(6.7 * 0.75) * (500/1000)^(0.75 * 0.25)
    // * 1e-5 * 750 = 43.21. Class 0 does not exist and must give 0.
    ok = Test_EN2_P11_3_3_2(log, 1000, 1, 750, 500, 43.214, 0.001) && ok;
    ok = Test_EN2_P11_3_3_2(log, 1000, 2, 750, 500, 10.004, 0.001) && ok;
    ok = Test_EN2_P11_3_3_2(log, 1000, 3, 750, 500, 21.043, 0.001) && ok;
    ok = Test_EN2_P11_3_3_2(log, 1000, 0, 750, 500, 0, 0.001) && ok;
    ok = Test_EN2_P11_3_3_6_h4_SM_voorspanstaal(log, 7850, 0.001) && ok;
    ok = Test_EN2_P11_3_3_6_Bepaal_eps_sud(log, 0.1, 0.09, 0.001) && ok;
    ok = Test_EN2_P11_NA_3_1_6(log, 1, 1, 1, 0.001) && ok;
    // The third number is the depth-adjusted strength, the fourth the larger of that and the mean
    // strength. At depth 1000 the first is (1.6 - 1) * 20 = 12, so 20 governs; at depth 100 it is
    // (1.6 - 0.1) * 20 = 30, which governs itself.
    ok = Test_EN2_P11_3_1_8_Bep_fctm_fl(log, 1000, 20, 12, 20, 0.001) && ok;
    ok = Test_EN2_P11_3_1_8_Bep_fctm_fl(log, 100, 20, 30, 30, 0.001) && ok;
    // The coefficient falls as the cement code rises from 1 to 3, and the unknown code 0 must give
    // 0.
    ok = Test_EN2_P11_3_1_2_h9_Bepaal_s(log, 1, 0.38, 0.001) && ok;
    ok = Test_EN2_P11_3_1_2_h9_Bepaal_s(log, 2, 0.25, 0.001) && ok;
    ok = Test_EN2_P11_3_1_2_h9_Bepaal_s(log, 3, 0.2, 0.001) && ok;
    ok = Test_EN2_P11_3_1_2_h9_Bepaal_s(log, 0, 0, 0.001) && ok;
    ok = Test_EN2_P11_3_2_7_Es(log, 200000, 0.001) && ok;
    ok = Test_EN2_P11_3_2_7_h3_SM_betonstaal(log, 7850, 0.001) && ok;
    // einde
    ok = KrSuite_Rijen(log, Test_EN2_P11_3_1_SetBetonKwaliteit, {
        // rijen klassenamen
        {12, 0, 21, "C12/15", 1, 0.001},
        {16, 0, 21, "C16/20", 1, 0.001},
        {20, 0, 21, "C20/25", 1, 0.001},
        {25, 0, 21, "C25/30", 1, 0.001},
        {28, 0, 21, "C28/35", 1, 0.001},
        {30, 0, 21, "C30/37", 1, 0.001},
        {35, 0, 21, "C35/45", 1, 0.001},
        {40, 0, 21, "C40/50", 1, 0.001},
        {45, 0, 21, "C45/55", 1, 0.001},
        {50, 0, 21, "C50/60", 1, 0.001},
        {53, 0, 21, "C53/65", 1, 0.001},
        {55, 0, 21, "C55/67", 1, 0.001},
        {60, 0, 21, "C60/75", 1, 0.001},
        {70, 0, 21, "C70/85", 1, 0.001},
        {80, 0, 21, "C80/95", 1, 0.001},
        {90, 0, 21, "C90/105", 1, 0.001},
        {4.5, 0, 21, "", 0, 0.001},
        {12, 6, 21, "LC12/13", 1, 0.001},
        {16, 6, 21, "LC16/18", 1, 0.001},
        {20, 6, 21, "LC20/22", 1, 0.001},
        {25, 6, 21, "LC25/28", 1, 0.001},
        {30, 6, 21, "LC30/33", 1, 0.001},
        {35, 6, 21, "LC35/38", 1, 0.001},
        {40, 6, 21, "LC40/44", 1, 0.001},
        {45, 6, 21, "LC45/50", 1, 0.001},
        {50, 6, 21, "LC50/55", 1, 0.001},
        {55, 6, 21, "LC55/60", 1, 0.001},
        {60, 6, 21, "LC60/66", 1, 0.001},
        {70, 6, 21, "LC70/77", 1, 0.001},
        {80, 6, 21, "LC80/88", 1, 0.001},
        {4.5, 6, 21, "", 0, 0.001},
        // einde
    }) && ok;
    // This covers the opposite direction to the rows above, from text to strengths. It runs last
    // but on the left of &&, so a wrong class name does not suppress it.
    ok = TEST_EN2_3_Betonkwaliteit(log) && ok;
    return ok;
}

}  // namespace krbet_en2_3

// Only this suite is registered; the text reading cases are reached through it and have no entry
// of their own.
KR_SUITE_REGISTER(TEST_EN2_3, [](TestLog* l, void*) -> BOOL { return krbet_en2_3::TEST_EN2_3(l); });
