// The DXF import dialog of the profile library: scripted answers, the imported contour found by
// its name for the process, refused drawings and names, and the cancelled dialog.
#include <string>
#include <vector>

#include "plat_krprf_dxf.h"
#include "prf_test.h"

namespace {

using krprf::DxfImportAnswer;
class PrfDxfImport : public prftest::Test {};

std::string Tekening(const char* naam) { return krtest::FixturePath(std::string("dxf/") + naam); }

TEST_F(PrfDxfImport, WithoutAScriptedAnswerTheDialogIsCancelled) {
    HWND owner = win32::CreateHeadlessWindow("Dialog", "Profielen");
    krprf::ScriptDxfImportAnswers({DxfImportAnswer{}});  // an answer without a name cancels too
    for (int k = 0; k < 2; ++k) {
        STR_PRF_DXFIMPORT imp;
        imp.eSoort = 7;
        EXPECT_EQ(KRPRF_DxfImportDlg(owner, &imp), IDCANCEL);
        EXPECT_EQ(imp.eStatus, KRPRF_OK);
        EXPECT_EQ(imp.eSoort, 0);
        EXPECT_STREQ(imp.szNaam, "");
    }
    ASSERT_EQ(krprf::RecordedDxfImports().size(), 2u);
    EXPECT_EQ(krprf::RecordedDxfImports()[0].owner, owner);
    EXPECT_FALSE(krprf::RecordedDxfImports()[1].chosen);
}

// The rectangle 1200 x 200 mm drawn counter-clockwise: A = 240000 mm2, Iy = 1200 x 200^3 / 12 =
// 8e8 mm4, Iz = 200 x 1200^3 / 12 = 2.88e10 mm4. The box 200 x 300 with an opening 100 x 200 in
// its middle, both rings drawn clockwise: A = 60000 - 20000 = 40000 mm2, Iy = (200 x 300^3 -
// 100 x 200^3) / 12 = 3.8333e8 mm4, Iz = (300 x 200^3 - 200 x 100^3) / 12 = 1.8333e8 mm4.
TEST_F(PrfDxfImport, TheContourOfTheDrawingIsFoundByItsName) {
    struct Geval {
        const char* bestand;
        const char* naam;
        const char* genormaliseerd;
        KRPRF_TYPE soort;
        KRMAT_TYPE mat;
        double h, b, A, Iy, Iz;
        int contouren;
    };
    const Geval gevallen[] = {
        {"rechthoek_1200x200.dxf", "  plaat   dxf ", "plaat dxf", 99, MAT_BETON, 200, 1200, 240000, 8e8, 2.88e10, 1},
        {"koker_rechtsom.dxf", "Koker uit tekening", "Koker uit tekening", 90, MAT_STAAL, 300, 200, 40000,
         (200 * 27e6 - 100 * 8e6) / 12, (300 * 8e6 - 200 * 1e6) / 12, 2},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.bestand);
        krprf::ScriptDxfImportAnswers({{g.naam, Tekening(g.bestand), g.soort, g.mat, 2}});
        STR_PRF_DXFIMPORT imp;
        ASSERT_EQ(KRPRF_DxfImportDlg(nullptr, &imp), IDOK);
        EXPECT_EQ(imp.eStatus, KRPRF_OK);
        EXPECT_EQ(imp.eSoort, g.soort);
        EXPECT_EQ(imp.eMatSoort, g.mat);
        EXPECT_EQ(imp.iGroep, 2);
        EXPECT_STREQ(imp.szNaam, g.genormaliseerd);
        EXPECT_EQ(KRPRF_GetType(g.naam, nullptr), g.soort);
        STR_PROFIELWAARDEN w;
        ASSERT_EQ(KRPRF_GetProfWaarden(imp.szNaam, &w, nullptr, KRPRF_DBS_BEIDE, KRPRF_DIM_MM, 0), KRPRF_OK);
        EXPECT_EQ(w.tstype, g.soort);
        EXPECT_EQ(w.mts, g.mat);
        EXPECT_RELF(g.h, w.h, 1e-6);
        EXPECT_RELF(g.b, w.b, 1e-6);
        EXPECT_RELF(g.A, w.a, 1e-6);
        EXPECT_RELF(g.Iy, w.Iy, 1e-6);
        EXPECT_RELF(g.Iz, w.Iz, 1e-6);
        EXPECT_RELF(g.h / 2, w.excy, 1e-6);
        EXPECT_RELF(g.b / 2, w.excz, 1e-6);
        STR_PRF_VPROFIELVORM vorm{};
        ASSERT_EQ(KRPRF_GetVProfielVormVanProfiel(imp.szNaam, nullptr, &vorm, 1), KRPRF_OK);
        EXPECT_EQ(vorm.nContouren, g.contouren);
        EXPECT_EQ(vorm.nPunten, 4 * g.contouren);
        KRPRF_FreeVProfielVorm(&vorm);
    }
    // A second import of a name takes the new drawing; the reset forgets the imports.
    krprf::ScriptDxfImportAnswers({{"plaat dxf", Tekening("koker_rechtsom.dxf"), 89, MAT_GEEN, 0}});
    STR_PRF_DXFIMPORT imp;
    ASSERT_EQ(KRPRF_DxfImportDlg(nullptr, &imp), IDOK);
    EXPECT_EQ(KRPRF_GetType("PLAAT DXF", nullptr), 89);
    krprf::ResetForTests();
    EXPECT_EQ(KRPRF_GetType("plaat dxf", nullptr), PRF_GEEN);
    EXPECT_TRUE(krprf::RecordedDxfImports().empty());
}

TEST_F(PrfDxfImport, RefusedDrawingsAndNamesAnswerCancelledWithTheStatus) {
    struct Geval {
        DxfImportAnswer antwoord;
        KRPRF_STATUS status;
    };
    const std::string rechthoek = Tekening("rechthoek_1200x200.dxf");
    const Geval gevallen[] = {
        {{"dxf zonder bestand", "/geen/map/plaat.dxf", 99, MAT_BETON, 0}, KRPRF_DB_FOUT},
        {{"HEA200", rechthoek, 99, MAT_BETON, 0}, KRPRF_ONGELDIG},    // a database profile
        {{"K100/100/5", rechthoek, 99, MAT_BETON, 0}, KRPRF_ONGELDIG},  // a name with its own dimensions
        {{"dxf zonder soort", rechthoek, PRF_GEEN, MAT_BETON, 0}, KRPRF_ONGELDIG},
        {{std::string(48, 'D'), rechthoek, 99, MAT_BETON, 0}, KRPRF_ONGELDIG},  // beyond 47 characters
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.antwoord.naam);
        krprf::ScriptDxfImportAnswers({g.antwoord});
        STR_PRF_DXFIMPORT imp;
        EXPECT_EQ(KRPRF_DxfImportDlg(nullptr, &imp), IDCANCEL);
        EXPECT_EQ(imp.eStatus, g.status);
        EXPECT_STREQ(imp.szNaam, "");
        EXPECT_EQ(krprf::RecordedDxfImports().back().status, g.status);
    }
    EXPECT_EQ(KRPRF_GetType("dxf zonder bestand", nullptr), PRF_GEEN);
    EXPECT_EQ(KRPRF_GetType("HEA200", nullptr), PRF_HEA);
    // Without a drawing the answer names a section the library knows by its name.
    krprf::ScriptDxfImportAnswers({{"KPL200/1200/6/150", "", 97, MAT_BETON, 2}});
    STR_PRF_DXFIMPORT imp;
    EXPECT_EQ(KRPRF_DxfImportDlg(nullptr, &imp), IDOK);
    EXPECT_STREQ(imp.szNaam, "KPL200/1200/6/150");
    EXPECT_EQ(imp.eSoort, 97);
}

}  // namespace
