// The shape of a database profile, turned into a contour, has the database's section values.
#include "contour.h"
#include "krtest.h"
#include "plat_krprf.h"

namespace {

class ContourFromProfile : public krtest::Test {};

TEST_F(ContourFromProfile, PointListOfRolledSectionsGivesTheDatabaseAreaAndIy) {
    for (const char* name : {"IPE300", "HEA200", "HEB400", "UNP200"}) {
        SCOPED_TRACE(name);
        STR_PROFIELWAARDEN values{};
        STRUCTPROFIELEXTRA extra{};
        ASSERT_EQ(KRPRF_GetProfWaarden(name, &values, &extra, 1, 0, 1), 0);
        STR_PRF_VPROFIELVORM shape{};  // fillets as arcs of 16 segments
        ASSERT_EQ(KRPRF_GetVProfielVormVanProfiel(name, &extra, &shape, 16), 0);
        Contour* pts = nullptr;
        int n = 0;
        ASSERT_NE(KRUTL_ContourUitPunten(&shape, &pts, &n, 0, 0.0), 0);
        KRPRF_FreeVProfielVorm(&shape);

        Opperv surface{};
        KRUTL_InitContourDoorsnede(&surface, pts, n, 0, 1.0, 1.0, -1, "test");
        double out[21] = {};
        double* o = out;
        ASSERT_EQ(Contour_SectionProperties(&surface, 1, 1, o, o + 1, o + 2, o + 3, o + 4, o + 5, o + 6, o + 7, o + 8,
                                            o + 9, o + 10, o + 11, o + 12, o + 13, o + 14, o + 15, o + 16, o + 17,
                                            o + 18, o + 19, o + 20),
                  CONTOUR_SP_OK);
        EXPECT_NEAR(out[0], values.a, 0.01 * values.a);   // Atot
        EXPECT_NEAR(out[3], values.Iy, 0.01 * values.Iy);  // Iy about the centroid
        KRUTL_FreeOppervContouren(&surface, 1, __FILE__, __LINE__);
    }
    EXPECT_EQ(krlib::LiveBlockCount(), 0u) << krlib::LeakReport();
}

}  // namespace
