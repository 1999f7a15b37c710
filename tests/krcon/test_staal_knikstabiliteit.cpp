// The buckling stability module: flexural buckling of a column by EN 1993-1-1 6.3.1 through the
// steel library, the assignment of the two buckling lengths to the profile's axes, and the
// statuses of a column without compression and of a leaning load less compressive than N.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "KrConApp.h"
#include "KrGlobalArray.h"
#include "StaalKnikstabiliteit.h"
#include "krtest.h"
#include "plat_krgrf.h"
#include "staal_knik_test_support.h"

namespace {

STR_STAAL_KNIKSTABILITEIT Record(const char* profiel) {
    STR_STAAL_KNIKSTABILITEIT r{};
    std::strncpy(r.profiel, profiel, sizeof r.profiel - 1);
    r.profielVlag = 1;
    r.klasse = 1;
    r.gewalstGelast = 1;
    r.fyd = 235.0f;
    r.lengte = 4.0f;
    r.knikOngeschoord = 4.0f;
    r.knikGeschoord = 4.0f;
    r.chiLT = 1.0f;
    r.normaalkracht = -300.0f;
    r.aanpendelend = -300.0f;
    r.belastingFactor = 1.0f;
    return r;
}

class KnikstabiliteitTest : public krtest::Test {
protected:
    // Calculates and frees the record's message list afterwards.
    void Bereken(STR_STAAL_KNIKSTABILITEIT& r) {
        StaalKnikstabiliteit_Bereken(&r);
        KrGlobalArray lijst = StaalMeldingLijst_Lees(r.meldingen);
        aantalMeldingen = lijst.count;
        KrGlobalArray_Free(&lijst);
        r.meldingen = StaalMeldingLijst{};
    }
    int aantalMeldingen = 0;
};

// Hand computation, EN 1993-1-1 6.3.1 with gamma_M1 = 1.0 (Dutch annex). HE 200 A S235 (published:
// A = 53.83 cm2, Iy = 3692 cm4, Iz = 1336 cm4, so iy = 82.82 mm, iz = 49.82 mm), Lcr = 4000 mm
// about both axes, N = 300 kN, no moments.
//   lambda1 = pi sqrt(210000/235) = 93.91
//   y (curve b, h/b = 0.95 <= 1.2, tf <= 100: alpha 0.34): lambda_y = 4000/82.82/93.91 = 0.5143,
//     Phi = 0.5 (1 + 0.34 (0.5143 - 0.2) + 0.5143^2) = 0.6857, chi_y = 1/(Phi + sqrt(Phi^2 - 0.5143^2)) = 0.8778
//   z (curve c: alpha 0.49): lambda_z = 4000/49.82/93.91 = 0.8550,
//     Phi = 0.5 (1 + 0.49 (0.8550 - 0.2) + 0.8550^2) = 1.0259, chi_z = 0.6277
//   Nb,z,Rd = 0.6277 * 5383 * 235 = 794.1 kN, uc = 300 / 794.1 = 0.3778 (formula 6.46 about z)
//   Nb,y,Rd = 0.8778 * 5383 * 235 = 1110.5 kN, uc = 0.2702
// Torsional buckling (6.3.1.4) with the section's elastic torsional buckling force, l_T = 4 m
// (EN 1993-1-3 (6.33a)): I_t = 20.98 cm4, I_w = 108.0e3 cm6, i_0^2 = (3692 + 1336) cm4 / 53.83 cm2
// = 9340 mm2, G = 210000 / 2.6 = 80769 N/mm2: N_cr,T = (80769 x 20.98e4 + pi^2 x 210000 x 108.0e9
// / 4000^2) / 9340 = (1.6945e10 + 1.3990e10) / 9340 = 3312 kN; lambda_T = sqrt(1265.0 / 3312) =
// 0.6180, curve c (also that of the z axis, h/b 0.95, t_f 10 mm): Phi = 0.5 (1 + 0.49 x 0.4180 +
// 0.6180^2) = 0.7934, chi = 0.7747, uc = 300 / (0.7747 x 1265.0) = 0.3061.
// The profile library computes the section from its geometry: 0.5 % covers the difference.
TEST_F(KnikstabiliteitTest, FlexuralBucklingAgainstHandComputation) {
    STR_STAAL_KNIKSTABILITEIT r = Record("HE200A");
    Bereken(r);
    EXPECT_EQ(r.status, 0);  // every mode checked
    EXPECT_NEAR(r.ucTorsieknik, 0.3061, 0.3061 * 0.005);
    EXPECT_NEAR(r.ncrTorsie, 3312.0, 3312.0 * 0.005);  // [kN], printed beside its unity check
    EXPECT_NEAR(r.chiTorsie, 0.7747, 0.7747 * 0.005);
    EXPECT_NEAR(r.omegaAs, 0.8778, 0.8778 * 0.005);
    EXPECT_NEAR(r.omegaAnder, 0.6277, 0.6277 * 0.005);
    EXPECT_NEAR(r.ucStabiliteitZ, 0.3778, 0.3778 * 0.005);
    EXPECT_NEAR(300.0 / r.ucStabiliteitZ, 794.1, 794.1 * 0.005);  // Nb,z,Rd [kN]
    EXPECT_NEAR(r.ucStabiliteit, 0.2702, 0.2702 * 0.005);
    EXPECT_NEAR(300.0 / r.ucStabiliteit, 1110.5, 1110.5 * 0.005);  // Nb,y,Rd [kN]
    EXPECT_STREQ(std::string(r.artikel, strnlen(r.artikel, 24)).c_str(), "Art. 6.3.1: knik");
    EXPECT_FLOAT_EQ(r.ucMaatgevend, 0.0f);  // the stability checks govern
    EXPECT_EQ(r.klasseMaatgevend, 1);
    EXPECT_FLOAT_EQ(r.fydMaatgevend, 235.0f);
}

// With a load factor the forces are factored: 150 kN times 2 gives the same checks.
TEST_F(KnikstabiliteitTest, LoadFactorScalesTheForces) {
    STR_STAAL_KNIKSTABILITEIT r = Record("HE200A");
    r.normaalkracht = r.aanpendelend = -150.0f;
    r.belastingFactor = 2.0f;
    Bereken(r);
    EXPECT_NEAR(r.ucStabiliteitZ, 0.3778, 0.3778 * 0.005);
}

// The unbraced length goes to the axis of the profile's index: y for an I-section, so a longer
// unbraced length lowers chi about y (the first result) and leaves chi about z.
TEST_F(KnikstabiliteitTest, UnbracedLengthGoesToTheProfilesAxis) {
    STR_STAAL_KNIKSTABILITEIT r = Record("HE200A");
    r.knikOngeschoord = 8.0f;
    Bereken(r);
    EXPECT_FLOAT_EQ(r.knikY, 8.0f);
    EXPECT_FLOAT_EQ(r.knikZ, 4.0f);
    // lambda_y = 8000/82.82/93.91 = 1.0286, Phi = 0.5 (1 + 0.34 * 0.8286 + 1.0580) = 1.1699,
    // chi_y = 1/(1.1699 + sqrt(1.3686 - 1.0580)) = 0.5790
    EXPECT_NEAR(r.omegaAs, 0.5790, 0.5790 * 0.005);
    EXPECT_NEAR(r.omegaAnder, 0.6277, 0.6277 * 0.005);
}

// A profile turned a quarter (axis index 1) takes the unbraced length about z.
TEST_F(KnikstabiliteitTest, ATurnedProfileSwapsTheLengths) {
    STR_STAAL_KNIKSTABILITEIT r = Record("HE200AZ");
    r.knikOngeschoord = 8.0f;
    StaalKnikstabiliteit_VerdeelKniklengtes(&r);
    EXPECT_FLOAT_EQ(r.knikY, 4.0f);
    EXPECT_FLOAT_EQ(r.knikZ, 8.0f);
}

// A channel whose compression exceeds its flexural buckling resistance: the Annex B factor k_zy of
// (6.62) comes out negative (beyond its tables); the column fails by flexural buckling about z
// alone, and (6.46) and (6.62) both show that unity check (never the library's mark 999). UNP 200 S235 (published:
// A = 32.2 cm2, i_z = 21.4 mm), 4 m, N = 300 kN: lambda_z = 4000 / 21.4 / 93.91 = 1.990, curve c:
// Phi = 0.5 (1 + 0.49 x 1.790 + 1.990^2) = 2.920, chi_z = 0.1978, N_b,z,Rd = 0.1978 x 3220 x 235
// = 149.7 kN, uc = 300 / 149.7 = 2.004.
TEST_F(KnikstabiliteitTest, AnInteractionBeyondAnnexBShowsTheFlexuralBucklingCheck) {
    STR_STAAL_KNIKSTABILITEIT r = Record("UNP200");
    r.momentBegin = 20.0f;
    r.momentMidden = 5.0f;
    r.momentEind = -10.0f;
    Bereken(r);
    EXPECT_NEAR(r.ucStabiliteitZ, 2.004, 2.004 * 0.005);
    EXPECT_EQ(r.ucMaatgevend, 0.0f) << "no check above the buckling line governs (the mark 999 did)";
}

// A sway column that stabilises leaning columns: HE 200 A S235 (published: A = 5383 mm2, I_y =
// 3692 cm4, W_pl,y = 429.5 cm3), 4 m, sway buckling length 8 m about y, braced 4 m about z, its
// own 200 kN and a total leaning load of 600 kN (the leaning columns carry twice its own), no
// moments. Worked by hand, gamma_M1 = 1.0:
//   N_cr,y = pi^2 x 210000 x 36.92e6 / 8000^2 = 1195.6 kN, N_Rk = 1265.0 kN, lambda_y = 1.0286,
//   curve b: chi_y = 0.5790, N_Ed / (chi_y N_Rk) = 200 / 732.4 = 0.2731
//   e0 = alpha (lambda_y - 0.2) M_Rk / N_Rk = 0.34 x 0.8286 x 429.5e3 / 5383 = 22.48 mm (5.3.2(11),
//   (5.9) with gamma_M1 = 1.0), n = N_cr,y / N_lean = 1195.6 / 600 = 1.9927, n / (n - 1) = 2.0073,
//   M = 2.0073 x 600 x 0.02248 = 27.07 kNm
//   (6.61): C_my = 0.9 (sway), k_yy = 0.9 (1 + 0.8 x 0.2731) = 1.0966: 0.2731 + 1.0966 x 27.07 /
//   100.93 = 0.2731 + 0.2941 = 0.5672
//   (6.62): lambda_z = 0.8550, curve c: chi_z = 0.6277, 200 / 794.1 = 0.2519; C_mLT = 0.6 (psi 0),
//   k_zy = 1 - 0.1 x 0.8550 / (0.6 - 0.25) x 0.2519 = 0.9385: 0.2519 + 0.9385 x 0.2682 = 0.5036
// Without a leaning load beyond its own force (the total equal to N) only (6.46) remains: 0.2731
// and 0.2519. Before, the leaning load was dropped when the column carried no moment.
TEST_F(KnikstabiliteitTest, ALeaningLoadBendsAColumnWithoutMoments) {
    struct Geval {
        float aanpendelend, uc, ucZ;
        const char* artikel;
    };
    const Geval gevallen[] = {
        {-600.0f, 0.5672f, 0.5036f, "Art. 6.3.3"},
        {-200.0f, 0.2731f, 0.2519f, "Art. 6.3.1: knik"},
    };
    for (const Geval& g : gevallen) {
        STR_STAAL_KNIKSTABILITEIT r = Record("HE200A");
        r.knikOngeschoord = 8.0f;
        r.normaalkracht = -200.0f;
        r.aanpendelend = g.aanpendelend;
        Bereken(r);
        EXPECT_EQ(r.status, 0) << g.aanpendelend;
        EXPECT_NEAR(r.ucStabiliteit, g.uc, g.uc * 0.005) << g.aanpendelend;
        EXPECT_NEAR(r.ucStabiliteitZ, g.ucZ, g.ucZ * 0.005) << g.aanpendelend;
        EXPECT_EQ(std::string(r.artikel, strnlen(r.artikel, 24)).rfind(g.artikel, 0), 0u)
            << std::string(r.artikel, strnlen(r.artikel, 24));
    }
}

TEST_F(KnikstabiliteitTest, StatusesOfTheColumn) {
    struct Geval {
        const char* profiel;
        float N, aanpendelend;
        int32_t status;
    };
    const Geval gevallen[] = {
        {"HE200A", 0.0f, 0.0f, 112},        // no compression: no buckling check
        {"HE200A", -300.0f, -100.0f, 111},  // leaning load less compressive than N
        {"HE200A", -300.0f, -600.0f, 0},    // torsional buckling checked with the section's N_cr,T
        {"H100/100/10", -100.0f, -100.0f, 71},  // an angle: flexural-torsional buckling not checked (no N_cr,TF)
        {"UNP200", -100.0f, -100.0f, 0},        // a channel: N_cr,TF of the monosymmetric section
    };
    for (const Geval& g : gevallen) {
        STR_STAAL_KNIKSTABILITEIT r = Record(g.profiel);
        r.normaalkracht = g.N;
        r.aanpendelend = g.aanpendelend;
        Bereken(r);
        EXPECT_EQ(r.status, g.status) << g.N << " " << g.aanpendelend;
    }
}

TEST_F(KnikstabiliteitTest, UnknownProfileGivesStatus75) {
    STR_STAAL_KNIKSTABILITEIT r = Record("HE999Q");
    Bereken(r);
    EXPECT_EQ(r.status, 75);
    EXPECT_EQ(r.statusSoort, 4);
}

// A unity check above 1.004999 is marked in its column of the line; 1.004999 itself is not.
TEST_F(KnikstabiliteitTest, UnityChecksAboveTheMarkAreMasked) {
    STR_STAAL_KNIKSTABILITEIT r = Record("HE200A");
    r.ucStabiliteit = 1.004999f;
    r.ucStabiliteitZ = 1.005f;
    CKrgPagina pagina;
    krg_StartRapport(&pagina, "test");
    StaalKnikstabiliteit_PrintResultaten(&pagina, &r, nullptr);
    const KrgPaginaActie* regel = nullptr;
    for (const KrgPaginaActie& a : pagina.acties)
        if (a.soort == KrgPaginaActie::Regel && a.tekst.find("1.005") != std::string::npos) regel = &a;
    ASSERT_NE(regel, nullptr);
    // label (24) + value (8) + blank + label (30) + value (8): only the second value's column.
    EXPECT_EQ(regel->attrib, std::string(24 + 8 + 1 + 30, ' ') + "CCCCCCCC");
    EXPECT_EQ(regel->tekst.substr(24, 8), "   1.005");  // 1.004999 printed as 1.005, not marked
}

// The module keeps its message list until the library goes: two calculations with a message (71), the
// library's end and the process's exit free it while its global memory still exists (the exit
// runs in a fresh process of this program).
TEST_F(KnikstabiliteitTest, MessageListEndsWithTheProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            STR_STAAL_KNIKSTABILITEIT r = Record("HE200A");
            for (int keer = 0; keer < 2; ++keer) StaalKnikstabiliteit_CalculateAndPrint(nullptr, nullptr, "", &r);
            KrConEnd(nullptr);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

using KnikstabiliteitPaginaTest = knik_test::PaginaTest<KnikstabiliteitTest>;

// The explanation lines: the unbraced direction is sway when its buckling length exceeds the
// system length; they follow a change of the length when it loses the focus.
TEST_F(KnikstabiliteitPaginaTest, ExplanationLinesFollowTheLengths) {
    STR_STAAL_KNIKSTABILITEIT r = Record("HE200A");
    r.knikOngeschoord = 8.0f;
    HWND pagina = nullptr;
    ASSERT_NE(StaalKnikstabiliteit_CreateDialog(&this->deel, nullptr, &r, &pagina), nullptr);
    ASSERT_NE(pagina, nullptr);
    EXPECT_EQ(krtest::Text(pagina, IDC_KS_UITLEG1), "Kniklengte ongeschoord: ongeschoord, knik om de y-as");
    EXPECT_EQ(krtest::Text(pagina, IDC_KS_UITLEG2), "Kniklengte geschoord: geschoord, knik om de z-as");
    knik_test::Typ(pagina, IDC_KS_KNIK_ONGESCHOORD, "4.00");
    EXPECT_EQ(krtest::Text(pagina, IDC_KS_UITLEG1), "Kniklengte ongeschoord: geschoord, knik om de y-as");
}

}  // namespace
