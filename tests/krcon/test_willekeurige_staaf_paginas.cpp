// The arbitrary steel member's and the lateral-torsional buckling module's page checks: the
// validation rows refuse values outside their limits and pass the limits themselves.
#include <gtest/gtest.h>

#include <string>

#include "KrConValideer.h"
#include "StaalKipstabiliteit.h"
#include "StaalWillekeurigeStaafPaginas.h"
#include "krtest.h"

namespace {

INT_PTR CALLBACK Stil(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

struct Geval {
    int sjabloon;
    const KRVALIDATE* tabel;
    int rijen;
    int control;
    const char* tekst;
    bool geldig;
};

class PaginaValidatieTest : public krtest::Test, public ::testing::WithParamInterface<Geval> {};

TEST_P(PaginaValidatieTest, TheRowOfTheControlJudgesItsText) {
    StaalWillekeurigeStaaf_RegistreerSjablonen();
    StaalKipstabiliteit_RegistreerSjabloon();
    const Geval& g = GetParam();
    HWND pagina = win32::CreateDialogFromTemplate(MAKEINTRESOURCE(g.sjabloon), nullptr, Stil, 0);
    ASSERT_NE(pagina, nullptr);
    ASSERT_NE(GetDlgItem(pagina, g.control), nullptr);
    SetDlgItemTextA(pagina, g.control, g.tekst);
    const size_t boxen = Boxes().size();
    EXPECT_EQ(ValideerDialoogItem(pagina, g.tabel, g.control, g.rijen, nullptr), g.geldig ? 1 : 0) << g.tekst;
    // A refused value is reported once, with the row's caption as the box title.
    EXPECT_EQ(Boxes().size(), boxen + (g.geldig ? 0u : 1u));
    DestroyWindow(pagina);
}

const KRVALIDATE* const kKip = StaalKipstabiliteit_ValidatieTabel;
const KRVALIDATE* const kCon = StaalWillekeurigeStaaf_ValidatieConstructie;
const KRVALIDATE* const kBel = StaalWillekeurigeStaaf_ValidatieBelasting;

INSTANTIATE_TEST_SUITE_P(
    Rijen, PaginaValidatieTest,
    ::testing::Values(
        // lateral-torsional buckling page: load application point -0.1 to 1.1, load factor 0.01 to
        // 10, beam length from 0.05
        Geval{KIP_SJABLOON, kKip, 8, KIP_AANGRIJP, "-0.11", false},
        Geval{KIP_SJABLOON, kKip, 8, KIP_AANGRIJP, "1.11", false},
        Geval{KIP_SJABLOON, kKip, 8, KIP_AANGRIJP, "-0.1", true},
        Geval{KIP_SJABLOON, kKip, 8, KIP_AANGRIJP, "1.1", true},
        Geval{KIP_SJABLOON, kKip, 8, KIP_FACTOR, "0.009", false},
        Geval{KIP_SJABLOON, kKip, 8, KIP_FACTOR, "10.01", false},
        Geval{KIP_SJABLOON, kKip, 8, KIP_LENGTE, "0.04", false},
        Geval{KIP_SJABLOON, kKip, 8, KIP_ONGESTEUND, "0.05", true},
        Geval{KIP_SJABLOON, kKip, 8, KIP_MOMENT_LINKS, "-1000000", false},
        // structure page: system length from 0.05, load point -.1 to 1.1, support texts 1 to 30
        // characters
        Geval{SWS_GEOMETRIE_SJABLOON, kCon, kSwsConstructieRijen, SWS_LENGTE, "0.049", false},
        Geval{SWS_GEOMETRIE_SJABLOON, kCon, kSwsConstructieRijen, SWS_KNIK_Z, "100001", false},
        Geval{SWS_GEOMETRIE_SJABLOON, kCon, kSwsConstructieRijen, SWS_AANGRIJP, "1.2", false},
        Geval{SWS_GEOMETRIE_SJABLOON, kCon, kSwsConstructieRijen, SWS_KIP_BOVEN, "", false},
        Geval{SWS_GEOMETRIE_SJABLOON, kCon, kSwsConstructieRijen, SWS_KIP_ONDER, "3;3", true},
        // load page: factors -9.99 to 9.99, deflection limits 0.0001 to 1 (exponent notation
        // allowed), loads and pre-camber within 100000
        Geval{SWS_BELASTING_SJABLOON, kBel, kSwsBelastingRijen, SWS_GAMMA_G1, "10", false},
        Geval{SWS_BELASTING_SJABLOON, kBel, kSwsBelastingRijen, SWS_GAMMA_Q2, "-9.99", true},
        Geval{SWS_BELASTING_SJABLOON, kBel, kSwsBelastingRijen, SWS_TOEL_BIJKOMEND, "0.00009", false},
        Geval{SWS_BELASTING_SJABLOON, kBel, kSwsBelastingRijen, SWS_TOEL_EIND, "1e-4", true},
        Geval{SWS_BELASTING_SJABLOON, kBel, kSwsBelastingRijen, SWS_ZEEG, "100001", false},
        Geval{SWS_BELASTING_SJABLOON, kBel, kSwsBelastingRijen, 1285, "-100000", true},
        // the leaning loads, added to the member's compression (compression negative): at most 0
        Geval{SWS_BELASTING_SJABLOON, kBel, kSwsBelastingRijen, 1273, "1", false},
        Geval{SWS_BELASTING_SJABLOON, kBel, kSwsBelastingRijen, 1276, "0.01", false},
        Geval{SWS_BELASTING_SJABLOON, kBel, kSwsBelastingRijen, 1275, "0", true},
        Geval{SWS_BELASTING_SJABLOON, kBel, kSwsBelastingRijen, 1274, "-100000", true},
        Geval{SWS_BELASTING_SJABLOON, kBel, kSwsBelastingRijen, SWS_AFSTAND_IN, "-0.01", false}));

TEST(PaginaTabellen, TheLoadTableIsClosedByAnEmptyRowAndNamesItsControlsOnce) {
    EXPECT_EQ(StaalWillekeurigeStaaf_ValidatieBelasting[kSwsBelastingRijen].controlId, 0);
    // 1271 to 1294, 1296, 1297, 1310 to 1312 and the four factors: 33 controls, each in one row
    for (int c = 1271; c <= 1294; ++c) {
        int n = 0;
        for (int i = 0; i < kSwsBelastingRijen; ++i) n += StaalWillekeurigeStaaf_ValidatieBelasting[i].controlId == c;
        EXPECT_EQ(n, 1) << c;
    }
}

}  // namespace
