// The DXF import dialog of the profile library: scripted answers, the imported contour found by
// its name for the process, refused drawings and names, and the cancelled dialog.
#include <cstdio>
#include <string>
#include <utility>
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

namespace {

// A drawing of closed light-weight polylines, each given by its corner coordinates.
std::string LwTekening(const std::vector<std::vector<std::pair<const char*, const char*>>>& ringen) {
    std::string t = "  0\nSECTION\n  2\nENTITIES\n";
    for (const auto& r : ringen) {
        t += "  0\nLWPOLYLINE\n  8\n0\n 90\n" + std::to_string(r.size()) + "\n 70\n1\n";
        for (const auto& [y, z] : r) t += " 10\n" + std::string(y) + "\n 20\n" + std::string(z) + "\n";
    }
    return t + "  0\nENDSEC\n  0\nEOF\n";
}

std::string SchrijfTekening(const std::string& naam, const std::string& inhoud) {
    const std::string pad = ::testing::TempDir() + naam;
    FILE* f = std::fopen(pad.c_str(), "wb");
    std::fwrite(inhoud.data(), 1, inhoud.size(), f);
    std::fclose(f);
    return pad;
}


// Drawings that are no section are refused before anything is kept: the DXF library is not handed
// an announced count it would allocate for, and a ring must be simple and apart from the others.
TEST_F(PrfDxfImport, DrawingsThatAreNoSectionAreRefused) {
    using R = std::vector<std::pair<const char*, const char*>>;
    const R vierkant = {{"0", "0"}, {"100", "0"}, {"100", "100"}, {"0", "100"}};
    struct Geval {
        const char* wat;
        std::string inhoud;
        KRPRF_STATUS status;
    };
    const Geval gevallen[] = {
        {"goed", LwTekening({vierkant}), KRPRF_OK},
        // the closing corner drawn again, and a corner twice, are one corner
        {"herhaald", LwTekening({{{"0", "0"}, {"100", "0"}, {"100", "0"}, {"100", "100"}, {"0", "100"}, {"0", "0"}}}),
         KRPRF_OK},
        // 78 bytes announcing 66,666,664 points: 2 GB for the library, refused before it reads
        {"aangekondigd", "  0\nSECTION\n  2\nENTITIES\n  0\nLWPOLYLINE\n 90\n66666664\n 70\n1\n  0\nENDSEC\n  0\nEOF\n",
         KRPRF_ONGELDIG},
        // crossing edges, area 5000 mm2 by the shoelace sum
        {"vlinder", LwTekening({{{"0", "0"}, {"100", "100"}, {"100", "0"}, {"0", "200"}}}), KRPRF_ONGELDIG},
        {"rakend", LwTekening({vierkant, {{"100", "0"}, {"200", "0"}, {"200", "100"}, {"100", "100"}}}),
         KRPRF_ONGELDIG},
        {"hoekpunt raakt", LwTekening({vierkant, {{"100", "100"}, {"200", "100"}, {"200", "200"}}}), KRPRF_ONGELDIG},
        {"tweemaal", LwTekening({vierkant, vierkant}), KRPRF_ONGELDIG},
        {"terugvouw", LwTekening({{{"0", "0"}, {"100", "0"}, {"50", "0"}, {"50", "100"}}}), KRPRF_ONGELDIG},
        {"1e39", LwTekening({{{"0", "0"}, {"1e39", "0"}, {"1e39", "100"}, {"0", "100"}}}), KRPRF_ONGELDIG},
        {"2e6", LwTekening({{{"0", "0"}, {"2e6", "0"}, {"2e6", "100"}, {"0", "100"}}}), KRPRF_ONGELDIG},
        {"nan", LwTekening({{{"0", "0"}, {"nan", "0"}, {"100", "100"}, {"0", "100"}}}), KRPRF_ONGELDIG},
        {"lege waarde", LwTekening({{{"0", "0"}, {"", "0"}, {"100", "100"}, {"0", "100"}}}), KRPRF_ONGELDIG},
        {"afgebroken", "  0\nSECTION\n  2\nENTITIES\n  0\nLWPOLYLINE\n 90\n", KRPRF_DB_FOUT},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        const std::string pad = SchrijfTekening("dxf_geval.dxf", g.inhoud);
        for (int keer = 0; keer < 2; ++keer) {  // a second read of one drawing gives the same answer
            STR_PRF_VPROFIELVORM vorm{};
            EXPECT_EQ(KRPRF_DxfLeesVorm(pad.c_str(), &vorm), g.status);
            if (g.status == KRPRF_OK) {
                // 100 x 100: four corners, one ring, area 10,000 mm2
                ASSERT_EQ(vorm.nPunten, 4);
                EXPECT_EQ(vorm.nContouren, 1);
                EXPECT_DOUBLE_EQ(vorm.pPunten[2].y, 100.0);
            } else {
                EXPECT_EQ(vorm.nPunten, 0);
                EXPECT_EQ(vorm.pPunten, nullptr);
            }
            KRPRF_FreeVProfielVorm(&vorm);
        }
    }
    // Through the dialog the refusal keeps nothing under the name.
    krprf::ScriptDxfImportAnswers({{"vlinder dxf", SchrijfTekening("dxf_vlinder.dxf", gevallen[3].inhoud), 99,
                                    MAT_BETON, 0}});
    STR_PRF_DXFIMPORT imp;
    EXPECT_EQ(KRPRF_DxfImportDlg(nullptr, &imp), IDCANCEL);
    EXPECT_EQ(imp.eStatus, KRPRF_ONGELDIG);
    EXPECT_EQ(KRPRF_GetType("vlinder dxf", nullptr), PRF_GEEN);
}

// A square with a square opening that does not touch it stays a section: A = 100^2 - 50^2.
TEST_F(PrfDxfImport, AnOpeningApartFromItsOutlineIsKept) {
    const std::string pad = SchrijfTekening(
        "dxf_opening.dxf", LwTekening({{{"0", "0"}, {"100", "0"}, {"100", "100"}, {"0", "100"}},
                                       {{"25", "25"}, {"75", "25"}, {"75", "75"}, {"25", "75"}}}));
    krprf::ScriptDxfImportAnswers({{"opening dxf", pad, 99, MAT_BETON, 0}});
    STR_PRF_DXFIMPORT imp;
    ASSERT_EQ(KRPRF_DxfImportDlg(nullptr, &imp), IDOK);
    STR_PROFIELWAARDEN w;
    ASSERT_EQ(KRPRF_GetProfWaarden(imp.szNaam, &w, nullptr, KRPRF_DBS_BEIDE, KRPRF_DIM_MM, 0), KRPRF_OK);
    EXPECT_RELF(7500.0, w.a, 1e-6);
}

}  // namespace
