// Weighted surfaces of profile entries (the section and its compression layer), tapered between
// two ends, and the section values taken from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "OppervlakProfiel.h"
#include "plat_addr32.h"
#include "profdlg_test.h"

namespace {

using profdlgtest::Materiaal;
using profdlgtest::Profiel;
using profdlgtest::V;

// The fixture owns the surfaces of the latest Maak call. Maak releases the previous set before
// making a new one, and TearDown releases the last, so a test may call Maak repeatedly but must
// not keep a pointer into s_ across calls.
class ProfileSurfaces : public profdlgtest::Test {
protected:
    void TearDown() override {
        KRUTL_FreeOpperv(s_, n_);
        profdlgtest::Test::TearDown();
    }
    // pa and pb are the positions of the two ends, c and d the vertical shifts there, and e the
    // position of the wanted section. Members are reset after the release, so a refused call
    // cannot leave a stale pointer or count for the next release. On the first call the release
    // gets null and 0.
    int Maak(const ProfielKeuzeRecord& a, const ProfielKeuzeRecord& b, const KrGlobalArray* mats, double pa, double pb,
             double c, double d, double e) {
        KRUTL_FreeOpperv(s_, n_);
        s_ = nullptr;
        n_ = 0;
        return KRKDOLIB_CreateOppervlakVerlopendProfielStruct(&a, &b, mats, pa, pb, c, d, e, &n_, &s_);
    }
    // The contours are in mm, so this area is in mm2, whereas the section values written to a
    // record are in m2.
    double Oppervlak() {
        ContourWaarden w{};
        EXPECT_EQ(ContourWaarden_Bereken(s_, n_, &w), CONTOUR_SP_OK);
        return w.A;
    }
    Opperv* s_ = nullptr;
    int n_ = 0;
};

TEST_F(ProfileSurfaces, RectangleWithoutCompressionLayer) {
    ProfielKeuzeRecord r = Profiel(2, "B*H 300*500", 0.3, 0.5, 0);
    r.Referentie = 1;
    ASSERT_EQ(Maak(r, r, nullptr, 0, 0, 0, 0, 0), 1);
    ASSERT_EQ(n_, 1);
    EXPECT_EQ(s_[0].n, 1.0);
    EXPECT_EQ(s_[0].nTrekDrukOpp, 1.0);
    EXPECT_EQ(s_[0].VlakTypeBrand, -1);
    ASSERT_EQ(ProfDlg_ContourEigenschappen(&r, nullptr), 1);
    EXPECT_NEAR(V(r.A), 0.15, 1e-12);
    EXPECT_NEAR(V(r.AGemiddeld), 0.15, 1e-12);
    // With h^3 = 0.5^3 = 0.125 and b^3 = 0.3^3 = 0.027 this gives Iy = 0.003125 and Iz = 0.001125
    // m4.
    EXPECT_NEAR(V(r.Iy), 0.3 * 0.125 / 12, 1e-12);
    EXPECT_NEAR(V(r.Iz), 0.5 * 0.027 / 12, 1e-12);
    EXPECT_NEAR(V(r.Zs), 0.25, 1e-12);
    EXPECT_NEAR(V(r.Ys), 0.15, 1e-12);
    // The centroid of a rectangle lies midway, so its distance to the bottom equals that to the
    // top, and the known references agree on 0.25.
    for (int ref : {0, 2}) {
        r.Referentie = ref;
        ASSERT_EQ(ProfDlg_ContourEigenschappen(&r, nullptr), 1);
        EXPECT_NEAR(V(r.Zs), 0.25, 1e-12) << ref;
    }
    r.Referentie = 7;  // an unknown reference leaves Zs
    // The value 9 cannot come from this section, so finding it again proves that Zs was not
    // written, although the call reports success.
    r.Zs = 9;
    ASSERT_EQ(ProfDlg_ContourEigenschappen(&r, nullptr), 1);
    EXPECT_EQ(V(r.Zs), 9);
}

TEST_F(ProfileSurfaces, CompressionLayerInTheRatioOfTheModuli) {
    profdlgtest::Lijst<MateriaalKeuzeRecord> mats;
    mats.records = {Materiaal("C45/55", 2, 36000), Materiaal("C12/15", 2, 18000), Materiaal("C35/45", 2, 36000)};
    ProfielKeuzeRecord r = Profiel(2, "B*H 300*500", 0.3, 0.5, 0);
    r.Referentie = 1;
    r.HoogteDruklaag = 0.1;
    // Material numbers count from 1: number 1 is records[0] and number 2 is records[1]. The
    // layer's weight is therefore 18000 / 36000 = 0.5.
    r.MatNr = 1;
    r.DruklaagMatNr = 2;
    ASSERT_EQ(Maak(r, r, mats.Koppel(), 0, 0, 0, 0, 0), 1);
    ASSERT_EQ(n_, 2);
    EXPECT_DOUBLE_EQ(s_[1].n, 0.5);
    EXPECT_DOUBLE_EQ(s_[1].nTrekDrukOpp, 0.5);
    EXPECT_DOUBLE_EQ(s_[0].n, 1.0);
    double laag = 1e9;
    for (int i = 0; i < s_[1].n_Contour; ++i) laag = std::min(laag, s_[1].Contour[i].z);
    EXPECT_NEAR(laag, 400, 1e-9);  // the layer is the top 100 mm
    ASSERT_EQ(ProfDlg_ContourEigenschappen(&r, &mats.array), 1);
    // The layer is taken out of the 0.5 m height, leaving 0.3 x 0.4 = 0.12 for the section and 0.3
    // x 0.1 = 0.03 for the layer. A counts the layer by half, 0.135, while AGemiddeld takes it in
    // full, 0.15.
    EXPECT_NEAR(V(r.A), 0.12 + 0.5 * 0.03, 1e-12);
    EXPECT_NEAR(V(r.AGemiddeld), 0.15, 1e-12);
    // The layer pulls the centroid up by its weighted area: (0.024 + 0.00675) / 0.135 = 0.2278 m.
    EXPECT_NEAR(V(r.Zs), (0.12 * 0.2 + 0.015 * 0.45) / 0.135, 1e-9);
    // Equal moduli: the layer counts with 1.
    r.DruklaagMatNr = 3;
    ASSERT_EQ(ProfDlg_ContourEigenschappen(&r, &mats.array), 1);
    EXPECT_NEAR(V(r.A), V(r.AGemiddeld), 1e-12);
    // A section material without modulus: n = 1.
    mats.records[0].E = 0;
    // Material 2 is chosen again because equal moduli would give a weight of 1 anyway. The zero
    // modulus would be the divisor of the ratio, so it needs its own answer: the layer counts in
    // full and A returns to 0.15.
    r.DruklaagMatNr = 2;
    ASSERT_EQ(ProfDlg_ContourEigenschappen(&r, &mats.array), 1);
    EXPECT_NEAR(V(r.A), 0.15, 1e-12);
}

TEST_F(ProfileSurfaces, FloorElementWithItsCompressionLayer) {
    profdlgtest::Lijst<MateriaalKeuzeRecord> mats;
    mats.records = {Materiaal("C45/55", 2, 30000), Materiaal("C20/25", 2, 15000)};
    ProfielKeuzeRecord v = Profiel(98, "BPL60/2400", 2.4, 0.06);
    // Unlike the rectangle's layer, this one comes on top of the element's own height: 2.4 x 0.06
    // = 0.144 plus 2.4 x 0.05 = 0.12, the latter halved in A by 15000 / 30000.
    v.HoogteDruklaag = 0.05;
    v.MatNr = 1;
    v.DruklaagMatNr = 2;
    ASSERT_EQ(Maak(v, v, mats.Koppel(), 0, 0, 0, 0, 0), 1);
    ASSERT_EQ(n_, 2);
    double zmin = 1e9, zmax = -1e9, ymin = 1e9, ymax = -1e9;
    for (int i = 0; i < s_[1].n_Contour; ++i) {
        zmin = std::min(zmin, s_[1].Contour[i].z), zmax = std::max(zmax, s_[1].Contour[i].z);
        ymin = std::min(ymin, s_[1].Contour[i].y), ymax = std::max(ymax, s_[1].Contour[i].y);
    }
    EXPECT_NEAR(zmin, 0, 1e-9);  // on the element's top (reference 0: the top at 0)
    EXPECT_NEAR(zmax, 50, 1e-9);
    EXPECT_NEAR(ymax - ymin, 2400, 1e-9);  // the element's full width
    ASSERT_EQ(ProfDlg_ContourEigenschappen(&v, &mats.array), 1);
    EXPECT_NEAR(V(v.A), 0.144 + 0.5 * 0.12, 1e-9);
    EXPECT_NEAR(V(v.AGemiddeld), 0.144 + 0.12, 1e-9);

    // A hollow-core slab: its channels are polygons of the shape's precision 2 (32 sides, each
    // of area 16 sin(pi / 16) r^2).
    ProfielKeuzeRecord k = Profiel(97, "KPL200/1200/6/150", 1.2, 0.2);
    ASSERT_EQ(ProfDlg_ContourEigenschappen(&k, &mats.array), 1);
    // The polygon factor is 3.1214 instead of pi, which gives 0.134651 m2. True circles would give
    // 0.133971, far outside the tolerance, so a change of the shape's precision breaks this check.
    EXPECT_NEAR(V(k.A), (240000 - 6 * 16 * std::sin(3.14159265358979 / 16) * 75 * 75) / 1e6, 1e-6);
    // A name the library does not know gives no surfaces, and no section values.
    ProfielKeuzeRecord x = Profiel(97, "XYZ", 1.2, 0.2);
    // Success with a count of 0 is a valid answer here, so a caller has to look at the count
    // before using the surfaces.
    ASSERT_EQ(Maak(x, x, &mats.array, 0, 0, 0, 0, 0), 1);
    EXPECT_EQ(n_, 0);
    EXPECT_EQ(ProfDlg_ContourEigenschappen(&x, &mats.array), 0);
}

TEST_F(ProfileSurfaces, TaperedBetweenTwoEnds) {
    ProfielKeuzeRecord a = Profiel(2, "B*H 300*500", 0.3, 0.5, 0), b = Profiel(2, "B*H 300*700", 0.3, 0.7, 0);
    // Position 5 is halfway between 0 and 10, so the height is (500 + 700) / 2 = 600 mm.
    ASSERT_EQ(Maak(a, b, nullptr, 0, 10, 0, 0, 5), 1);
    EXPECT_NEAR(Oppervlak(), 300.0 * 600, 1e-6);
    // The first profile now sits at position 10, so asking for 10 gives its 300 x 500 section. An
    // end position itself is still inside the range.
    ASSERT_EQ(Maak(a, b, nullptr, 10, 0, 0, 0, 10), 1);  // the ends given the other way round
    EXPECT_NEAR(Oppervlak(), 150000, 1e-6);
    // Equal end positions would make the interpolation divide by zero.
    ASSERT_EQ(Maak(a, b, nullptr, 3, 3, 0, 0, 3), 1);  // no length: the start section
    EXPECT_NEAR(Oppervlak(), 150000, 1e-6);
    // The vertical shift interpolates as well.
    ASSERT_EQ(Maak(a, a, nullptr, 0, 10, 100, 300, 5), 1);
    double top = -1e9;
    for (int i = 0; i < s_[0].n_Contour; ++i) top = std::max(top, s_[0].Contour[i].z);
    EXPECT_NEAR(top, 200, 1e-9);
    // Outside the ends, or ends of different shapes: nothing.
    EXPECT_EQ(Maak(a, b, nullptr, 0, 10, 0, 0, 10.001), 0);
    EXPECT_EQ(Maak(a, b, nullptr, 0, 10, 0, 0, -0.001), 0);
    EXPECT_EQ(n_, 0);
    // The position is valid here, so only the difference in shape can cause the refusal.
    b.VormType = 1;
    EXPECT_EQ(Maak(a, b, nullptr, 0, 10, 0, 0, 5), 0);
    // Shape codes above 27: success without surfaces.
    a.VormType = b.VormType = 28;
    EXPECT_EQ(Maak(a, b, nullptr, 0, 10, 0, 0, 5), 1);
    EXPECT_EQ(n_, 0);
}

TEST_F(ProfileSurfaces, StackedParts) {
    std::vector<GESTAPELD_PROF_OPPERV> d1 = {{0, 200, 300, 300, 0, 1, 0, 0}, {200, 100, 500, 500, 0, 1, -100, -100}};
    std::vector<GESTAPELD_PROF_OPPERV> d2 = d1;
    // Only the upper part differs between the ends: its height runs from 100 to 300, so 200 is
    // expected halfway, and the total is 60000 + 100000 mm2.
    d2[1].h = 300;
    ProfielKeuzeRecord a = Profiel(2, "", 0.5, 0.3, 27), b = a;
    a.DelenAantal = b.DelenAantal = 2;
    // The record keeps its parts pointer in 32 bits, so the address goes through a slot. The
    // vectors must stay alive and unresized while the records use them, and the slots are released
    // at the end.
    a.DelenPtr = static_cast<int32_t>(win32::AddressSlot(d1.data()));
    b.DelenPtr = static_cast<int32_t>(win32::AddressSlot(d2.data()));
    ASSERT_EQ(Maak(a, b, nullptr, 0, 2, 10, 10, 1), 1);
    ASSERT_EQ(n_, 2);
    EXPECT_NEAR(Oppervlak(), 300.0 * 200 + 500 * 200, 1e-6);
    double zmin = 1e9;
    for (int i = 0; i < s_[0].n_Contour; ++i) zmin = std::min(zmin, s_[0].Contour[i].z);
    EXPECT_NEAR(zmin, 10, 1e-9);  // raised by the shift
    // Parts are paired by index between the two ends, so unequal counts are refused.
    b.DelenAantal = 1;
    EXPECT_EQ(Maak(a, b, nullptr, 0, 2, 0, 0, 1), 0);
    win32::ReleaseAddressSlot(d1.data());
    win32::ReleaseAddressSlot(d2.data());
}

}  // namespace
