// The buckling length module: the NB.NA buckling length from end moments and rotations (M-phi)
// or from given restraint parameters, its status for refused profiles, its report lines and its
// page's switch between the two methods.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "StaalKniklengte.h"
#include "krtest.h"
#include "staal_knik_test_support.h"
#include "plat_krgrf.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int32_t kGeschoord = 2, kOngeschoord = 1;

STR_STAAL_KNIKLENGTE Record(const char* profiel) {
    STR_STAAL_KNIKLENGTE r{};
    std::strncpy(r.profiel, profiel, sizeof r.profiel - 1);
    r.profielVlag = 1;
    r.klasse = 1;
    r.gewalstGelast = 1;
    r.fyd = 235.0f;
    r.lengte = 5.0f;
    r.klassifikatie = kGeschoord;
    return r;
}

std::vector<std::string> Regels(const CKrgPagina& p) {
    std::vector<std::string> r;
    for (const KrgPaginaActie& a : p.acties)
        if (a.soort == KrgPaginaActie::Regel) r.push_back(a.tekst);
    return r;
}

bool Bevat(const std::vector<std::string>& regels, const std::string& deel) {
    for (const std::string& r : regels)
        if (r.find(deel) != std::string::npos) return true;
    return false;
}

using KniklengteTest = krtest::Test;

// Hand computation. A member of length L with equal rotational springs k at both ends and
// c = EI / (L k):
// - braced, symmetric mode w = A (cos(kx') - cos(u/2)), u = L sqrt(N/EI), x' from mid-span: the
//   spring condition EI w'' = k w' at an end gives tan(u/2) = -c u. For c = 2/(3 pi) the root in
//   (pi, 2 pi) is u = 3 pi/2 (tan(3 pi/4) = -1 = -(2/(3 pi)) (3 pi/2)), so Lbuc = pi/u L = 2/3 L.
// - sway, antisymmetric mode: cot(u/2) = c u. For c = 2/pi the root in (0, pi) is u = pi/2
//   (cot(pi/4) = 1 = (2/pi)(pi/2)), so Lbuc = 2 L.
// With M and phi: c = EI phi / (L M). HE 200 A, Iy = 3692 cm4 (published), E = 210000 N/mm2,
// L = 5000 mm, M = 50 kNm: phi = c L M / (E I) = 0.2122066 * 5000 * 50e6 / (210000 * 3.692e7)
// = 0.0068425 rad (braced) and 0.6366198 * ... = 0.0205276 rad (sway). The profile library's Iy
// comes from the geometry; 0.5 % covers its difference from the published value.
TEST_F(KniklengteTest, MPhiMethodGivesTheHandComputedLengths) {
    struct Geval {
        int32_t klassifikatie;
        int32_t gegeven;
        float c;    // given restraint parameter (both ends)
        float phi;  // end rotation for M = 50 kNm (both ends)
        double lk;  // [m]
        double tol;
    };
    const float cB = static_cast<float>(2.0 / (3.0 * kPi)), cS = static_cast<float>(2.0 / kPi);
    const Geval gevallen[] = {
        {kGeschoord, 1, cB, 0.0f, 5.0 * 2.0 / 3.0, 1e-4},
        {kOngeschoord, 1, cS, 0.0f, 10.0, 1e-4},
        {kGeschoord, 0, 0.0f, 0.0068425f, 5.0 * 2.0 / 3.0, 5e-3},
        {kOngeschoord, 0, 0.0f, 0.0205276f, 10.0, 5e-3},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << "classification " << g.klassifikatie << " given " << g.gegeven);
        STR_STAAL_KNIKLENGTE r = Record("HE200A");
        r.klassifikatie = g.klassifikatie;
        r.parametersGegeven = g.gegeven;
        r.parameterBegin = r.parameterEind = g.c;
        r.momentBegin = 50.0f;
        r.momentEind = -50.0f;
        r.rotatieBegin = g.phi;
        r.rotatieEind = -g.phi;
        StaalKniklengte_Bereken(&r);
        EXPECT_EQ(r.status, 0);
        EXPECT_NEAR(r.kniklengte, g.lk, g.lk * g.tol);
        const double c = g.gegeven ? g.c : (g.klassifikatie == kGeschoord ? cB : cS);
        EXPECT_NEAR(r.gebruiktBegin, c, c * g.tol);
        EXPECT_NEAR(r.gebruiktEind, c, c * g.tol);
        EXPECT_FLOAT_EQ(r.parameterBegin, r.gebruiktBegin);
        EXPECT_FLOAT_EQ(r.parameterEind, r.gebruiktEind);
    }
}

// A given parameter of 0 makes the calculation derive both from the moments and rotations; a
// design strength of 0 becomes 235.
TEST_F(KniklengteTest, ZeroParameterDerivesAndZeroStrengthBecomes235) {
    STR_STAAL_KNIKLENGTE r = Record("HE200A");
    r.fyd = 0.0f;
    r.parametersGegeven = 1;
    r.parameterBegin = 0.0f;
    r.parameterEind = 3.0f;
    r.momentBegin = 50.0f;
    r.momentEind = -50.0f;
    r.rotatieBegin = 0.0068425f;
    r.rotatieEind = -0.0068425f;
    StaalKniklengte_Bereken(&r);
    EXPECT_EQ(r.parametersGegeven, 0);
    EXPECT_FLOAT_EQ(r.fyd, 235.0f);
    EXPECT_NEAR(r.kniklengte, 5.0 * 2.0 / 3.0, 0.02);
}

TEST_F(KniklengteTest, RefusedProfilesGiveStatus75) {
    STR_STAAL_KNIKLENGTE vlag = Record("HE200A");
    vlag.profielVlag = 0;  // not chosen with a grade of the profile dialog
    STR_STAAL_KNIKLENGTE onbekend = Record("HE999Q");
    for (STR_STAAL_KNIKLENGTE* r : {&vlag, &onbekend}) {
        r->parametersGegeven = 1;
        r->parameterBegin = r->parameterEind = 1.0f;
        StaalKniklengte_Bereken(r);
        EXPECT_EQ(r->status, 75);
        EXPECT_EQ(r->statusSoort, 4);
        EXPECT_EQ(r->kniklengte, 0.0f);
    }
}

// Without a page the calculation export still reports, with the status after "LET OP:", and
// leaves the host's record as it was.
TEST_F(KniklengteTest, CalculateAndPrintReportsTheStatus) {
    STR_STAAL_KNIKLENGTE r = Record("HE200A");
    r.profielVlag = 0;
    CKrgPagina pagina;
    krg_StartRapport(&pagina, "test");
    EXPECT_EQ(StaalKniklengte_CalculateAndPrint(&pagina, nullptr, nullptr, &r), 1);
    EXPECT_EQ(r.status, 0);
    const std::vector<std::string> regels = Regels(pagina);
    EXPECT_TRUE(Bevat(regels, "LET OP:"));
    EXPECT_TRUE(Bevat(regels, "De staaf kon niet worden getoetst."));
}

// Parameters of 10000 and more are printed with an exponent, smaller ones fixed.
TEST_F(KniklengteTest, LargeParametersArePrintedWithAnExponent) {
    struct Geval {
        float c;
        const char* tekst;
    };
    const Geval gevallen[] = {{12345.0f, " 1.2345e+04  1.2345e+04"}, {9999.5f, "   9999.5000   9999.5000"}};
    for (const Geval& g : gevallen) {
        STR_STAAL_KNIKLENGTE r = Record("HE200A");
        r.parametersGegeven = 1;
        r.parameterBegin = r.parameterEind = g.c;
        CKrgPagina pagina;
        krg_StartRapport(&pagina, "test");
        StaalKniklengte_PrintInvoer(&pagina, &r, nullptr);
        EXPECT_TRUE(Bevat(Regels(pagina), g.tekst)) << g.tekst;
    }
}

using KniklengtePaginaTest = knik_test::PaginaTest<krtest::Test>;
using knik_test::Typ;

// Typing a restraint parameter switches to given parameters; typing a moment switches back.
TEST_F(KniklengtePaginaTest, TypingSwitchesTheMethod) {
    STR_STAAL_KNIKLENGTE r = Record("HE200A");
    r.parameterBegin = r.parameterEind = 1.0f;
    HWND pagina = nullptr;
    ASSERT_NE(StaalKniklengte_CreateDialog(&this->deel, nullptr, &r, &pagina), nullptr);
    ASSERT_NE(pagina, nullptr);
    Typ(pagina, 204, "2.5");
    ASSERT_EQ(StaalKniklengte_CheckInputAndGetData(&r), 1);
    EXPECT_EQ(r.parametersGegeven, 1);
    EXPECT_FLOAT_EQ(r.parameterBegin, 2.5f);
    Typ(pagina, 205, "12");
    ASSERT_EQ(StaalKniklengte_CheckInputAndGetData(&r), 1);
    EXPECT_EQ(r.parametersGegeven, 0);
    EXPECT_FLOAT_EQ(r.momentBegin, 12.0f);
}

// A column length below 0.05 m is refused and the host's record is left as it was.
TEST_F(KniklengtePaginaTest, RefusedInputLeavesTheRecord) {
    STR_STAAL_KNIKLENGTE r = Record("HE200A");
    HWND pagina = nullptr;
    ASSERT_NE(StaalKniklengte_CreateDialog(&this->deel, nullptr, &r, &pagina), nullptr);
    Typ(pagina, 202, "0.04");
    EXPECT_EQ(StaalKniklengte_CheckInputAndGetData(&r), 0);
    EXPECT_FLOAT_EQ(r.lengte, 5.0f);
}

}  // namespace
