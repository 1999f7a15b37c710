// Sections imported from DXF drawings: closed polylines become the section's surface, inner rings
// its openings; area and second moments against hand values.
#include <dl_dxf.h>
#include <dl_writer_ascii.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "DxfContour.h"
#include "OppervlakProfiel.h"
#include "contour.h"
#include "krtest.h"
#include "plat_krprf.h"

namespace {

using Ring = std::vector<std::pair<double, double>>;

// Writes a drawing of closed (or open) light-weight polylines, with $INSUNITS when given.
std::string Tekening(const std::string& naam, const std::vector<Ring>& ringen, int eenheden = -1, bool gesloten = true) {
    const std::string pad = (std::filesystem::temp_directory_path() / naam).string();
    DL_Dxf dxf;
    std::unique_ptr<DL_WriterA> dw(dxf.out(pad.c_str(), DL_Codes::AC1015));
    EXPECT_TRUE(dw);
    dxf.writeHeader(*dw);
    if (eenheden >= 0) {
        dw->dxfString(9, "$INSUNITS");
        dw->dxfInt(70, eenheden);
    }
    dw->sectionEnd();
    dw->sectionEntities();
    const DL_Attributes a("0", 256, -1, "BYLAYER", 1.0);
    for (const Ring& r : ringen) {
        dxf.writePolyline(*dw, DL_PolylineData(static_cast<int>(r.size()), 0, 0, gesloten ? 1 : 0), a);
        for (const auto& p : r) dxf.writeVertex(*dw, DL_VertexData(p.first, p.second, 0, 0));
        dxf.writePolylineEnd(*dw);
    }
    dw->sectionEnd();
    dw->dxfEOF();
    dw->close();
    return pad;
}

Ring Rechthoek(double y0, double z0, double b, double h) {
    return {{y0, z0}, {y0 + b, z0}, {y0 + b, z0 + h}, {y0, z0 + h}};
}

class DxfContour : public krtest::Test {};

TEST_F(DxfContour, HollowRectangleGivesAreaAndSecondMoments) {
    // Outer 200 wide and 300 high, an opening of 100 x 200 in the middle (mm):
    // A = 200 x 300 - 100 x 200 = 40000 mm2;
    // Iy = (200 x 300^3 - 100 x 200^3) / 12 = 383.333e6 mm4;
    // Iz = (300 x 200^3 - 200 x 100^3) / 12 = 183.333e6 mm4.
    const std::string pad = Tekening("kr_dxf_koker.dxf", {Rechthoek(0, 0, 200, 300), Rechthoek(50, 50, 100, 200)});
    int aantal = 0, status = -1;
    Opperv* s = nullptr;
    ASSERT_EQ(ProfDlg_DxfOppervlakken(pad.c_str(), &aantal, &s, &status), 1);
    EXPECT_EQ(status, KRPRF_OK);
    ASSERT_EQ(aantal, 1);
    ContourWaarden w{};
    ASSERT_EQ(ContourWaarden_Bereken(s, aantal, &w), CONTOUR_SP_OK);
    EXPECT_NEAR(w.A, 40000.0, 1e-6);
    EXPECT_NEAR(w.Iy, 383333333.3333, 1e-2);
    EXPECT_NEAR(w.Iz, 183333333.3333, 1e-2);
    KRUTL_FreeOpperv(s, aantal);
    std::filesystem::remove(pad);
}

TEST_F(DxfContour, AnAngleInMetresIsScaledToMillimetres) {
    // An L of legs 0.1 m and 0.1 m, 0.01 m thick, drawn in metres ($INSUNITS 6):
    // A = 100 x 10 + 90 x 10 = 1900 mm2; centroid from the heel
    // e = (1000 x 5 + 900 x 55) / 1900 = 28.684 mm;
    // I = 100 x 10^3 / 12 + 1000 (28.684 - 5)^2 + 10 x 90^3 / 12 + 900 (55 - 28.684)^2 = 1.8000e6 mm4
    // about both axes.
    const Ring l = {{0, 0}, {0.1, 0}, {0.1, 0.01}, {0.01, 0.01}, {0.01, 0.1}, {0, 0.1}};
    const std::string pad = Tekening("kr_dxf_hoek.dxf", {l}, 6);
    int aantal = 0, status = -1;
    Opperv* s = nullptr;
    ASSERT_EQ(ProfDlg_DxfOppervlakken(pad.c_str(), &aantal, &s, &status), 1);
    ContourWaarden w{};
    ASSERT_EQ(ContourWaarden_Bereken(s, aantal, &w), CONTOUR_SP_OK);
    EXPECT_NEAR(w.A, 1900.0, 1e-6);
    const double e = (1000.0 * 5 + 900.0 * 55) / 1900.0;
    const double I = 100.0 * 1000 / 12 + 1000 * (e - 5) * (e - 5) + 10.0 * 729000 / 12 + 900 * (55 - e) * (55 - e);
    EXPECT_NEAR(I, 1.8000e6, 1e2);
    EXPECT_NEAR(w.Iy, I, 1e-3);
    EXPECT_NEAR(w.Iz, I, 1e-3);
    KRUTL_FreeOpperv(s, aantal);
    std::filesystem::remove(pad);
}

TEST_F(DxfContour, DrawingsWithoutAContourAreRefused) {
    int aantal = 7, status = -1;
    Opperv* s = nullptr;
    EXPECT_EQ(ProfDlg_DxfOppervlakken("/geen/map/tekening.dxf", &aantal, &s, &status), 0);
    EXPECT_EQ(status, KRPRF_DB_FOUT);
    EXPECT_EQ(aantal, 0);
    EXPECT_EQ(s, nullptr);
    const std::string open = Tekening("kr_dxf_open.dxf", {Rechthoek(0, 0, 10, 10)}, -1, false);
    EXPECT_EQ(ProfDlg_DxfOppervlakken(open.c_str(), &aantal, &s, &status), 0);
    EXPECT_EQ(status, KRPRF_ONBEKEND);
    std::filesystem::remove(open);
}

}  // namespace
