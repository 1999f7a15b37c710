// Section factors in fire of the profile library's sections.
#include "brand_test.h"
#include "plat_krprf.h"
#include "stlbrand.h"

namespace {

using brandtest::BrandTest;

// Holds the return value and the three outputs of one call. The helpers below start all four at
// -1, a value none of the tests expects, so an output that the library leaves unwritten fails its
// check.
struct Factor {
    int32_t ok;
    double A, V, P;
};

// Wraps the unprotected calculation. The arguments b, o, l and r are nonzero for a heated side.
// The default unit 3 gives A in m2/m, V in m3/m and P in 1/m, which is what the expectations in
// metres rely on.
Factor Onbekleed(const char* naam, int b, int o, int l, int r, int32_t eenheid = 3) {
    Factor f{-1, -1, -1, -1};
    f.ok = KRSTL_Brand_Bep_ProfielFactorOnbekleed(naam, b, o, l, r, eenheid, &f.A, &f.V, &f.P);
    return f;
}

// Wraps the protected calculation, always in unit 3. With contour 0 the cover is a box, otherwise
// it follows the section. The one clearance sp, in metres, is handed on for all four sides.
Factor Bekleed(const char* naam, int contour, int b, int o, int l, int r, double sp = 0.0) {
    Factor f{-1, -1, -1, -1};
    f.ok = KRSTL_Brand_Bep_ProfielFactorBekleed(naam, contour, b, o, l, r, sp, sp, sp, sp, 3, &f.A, &f.V, &f.P);
    return f;
}

// The profile library's values in metres.
PROFGEG Waarden(const char* naam) {
    PROFGEG w{};
    STRUCTPROFIELEXTRA e{};
    // A fatal ASSERT needs a void function, so a failed lookup is only recorded here and the
    // caller goes on with what w then holds.
    EXPECT_EQ(KRPRF_GetProfWaarden(naam, &w, &e, 3, 0, 1), 0) << naam;
    return w;
}

TEST_F(BrandTest, HeatedSidesOfTheHeatingModes) {
    // One row per mode from 0 to 5. Mode 3 heats all sides but the first, and mode 4 heats all
    // four. Modes 0 and 5 heat none, and since z starts at -1 their zeros must really be written.
    const int verwacht[6][4] = {{0, 0, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 1}, {0, 1, 1, 1}, {1, 1, 1, 1}, {0, 0, 0, 0}};
    for (int modus = 0; modus <= 5; ++modus) {
        int32_t z[4] = {-1, -1, -1, -1};
        KRSTL_Brand_Bep_VerhitteZijden(modus, &z[0], &z[1], &z[2], &z[3]);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(z[i], verwacht[modus][i]) << modus << " " << i;
    }
}

TEST_F(BrandTest, UnprotectedISectionBySide) {
    const PROFGEG w = Waarden("HEA200");
    // The library values are in mm and mm2, so lengths are divided by 1e3 and the area by 1e6. The
    // painted surface per metre divided by 1e3 is the perimeter in metres.
    const double b = w.b / 1e3, tf = w.tf / 1e3, a = w.a / 1e6, P = w.A_verf / 1e3;
    // Half the outline less one flange width and the two flange edges on that side. With P about
    // 1.136 this is 0.568 - 0.2 - 0.02 = 0.348 m.
    const double zijkant = P / 2 - b - 2 * tf;  // what an unheated side takes off
    // Four sides: the painted surface over the area; HE 200 A: 1.136 m2/m over 53.83 cm2.
    EXPECT_NEAR(Onbekleed("HEA200", 1, 1, 1, 1).P, 1.136 / 53.83e-4, 1.0);
    struct Geval {
        int b, o, l, r;
        double omtrek, volume;
    };
    // With one flange heated, both the outline and the volume are those of that flange alone. In
    // the other cases the volume stays the full area and only the outline shrinks.
    const Geval gevallen[] = {
        {1, 1, 1, 1, P, a},
        {0, 1, 1, 1, P - b, a},                       // slab on top
        {0, 1, 0, 1, P - b - zijkant, a},             // two sides
        {0, 1, 0, 0, b + 2 * tf, b * tf},             // the bottom flange alone
        {1, 0, 0, 0, b + 2 * tf, b * tf},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.b << g.o << g.l << g.r);
        const Factor f = Onbekleed("HEA200", g.b, g.o, g.l, g.r);
        ASSERT_EQ(f.ok, 1);
        EXPECT_NEAR(f.A, g.omtrek, 1e-9);
        EXPECT_NEAR(f.V, g.volume, 1e-12);
        EXPECT_NEAR(f.P, g.omtrek / g.volume, 1e-6);
    }
    EXPECT_NEAR(Onbekleed("HEA200", 0, 1, 0, 0).P, 110.0, 1e-6);  // (0.2 + 0.02) / (0.2 x 0.01)
    // Unit 2: millimetres.
    const Factor m = Onbekleed("HEA200", 1, 1, 1, 1, 2);
    EXPECT_NEAR(m.A, P * 1e3, 1e-6);
    EXPECT_NEAR(m.V, a * 1e6, 1e-6);
    // P / a is in 1/m, and 1e-3 turns it into 1/mm: about 211 1/m becomes 0.211.
    EXPECT_NEAR(m.P, P / a * 1e-3, 1e-9);
}

TEST_F(BrandTest, UnprotectedHollowSections) {
    const Factor rond = Onbekleed("BUIS200/10", 1, 1, 1, 1);
    ASSERT_EQ(rond.ok, 1);
    // The masks pass 2, 4 and 8 as well as 1, so any nonzero value has to count as heated. The run
    // starts at 0, so even a tube with no heated side keeps the factor of its full perimeter.
    for (int zijden = 0; zijden < 16; ++zijden)
        EXPECT_DOUBLE_EQ(Onbekleed("BUIS200/10", zijden & 1, zijden & 2, zijden & 4, zijden & 8).P, rond.P);
    const PROFGEG k = Waarden("KOKER100/100/10");
    // A rectangular tube does lose its unheated sides: the width b for the top, and below also the
    // height h for one side.
    EXPECT_NEAR(Onbekleed("KOKER100/100/10", 0, 1, 1, 1).A, (k.A_verf - k.b) / 1e3, 1e-9);
    EXPECT_NEAR(Onbekleed("KOKER100/100/10", 0, 1, 1, 0).A, (k.A_verf - k.b - k.h) / 1e3, 1e-9);
}

TEST_F(BrandTest, ProtectedBoxCover) {
    const PROFGEG w = Waarden("HEA200");
    const double h = w.h / 1e3, b = w.b / 1e3, a = w.a / 1e6;
    EXPECT_NEAR(Bekleed("HEA200", 0, 1, 1, 1, 1).A, 2 * (h + b), 1e-9);
    EXPECT_NEAR(Bekleed("HEA200", 0, 0, 1, 1, 1).A, 2 * h + b, 1e-9);  // top against the slab
    // The clearance lies on both sides of each dimension, so height and width both grow by 2 x
    // 0.01.
    EXPECT_NEAR(Bekleed("HEA200", 0, 1, 1, 1, 1, 0.01).A, 2 * (h + 0.02 + b + 0.02), 1e-9);
    // With the top unheated the box closes against the slab. The height gains only the clearance
    // below, while the bottom face still gains both side clearances.
    EXPECT_NEAR(Bekleed("HEA200", 0, 0, 1, 1, 1, 0.01).A, 2 * (h + 0.01) + b + 0.02, 1e-9);
    EXPECT_NEAR(Bekleed("HEA200", 0, 1, 1, 1, 1).P, 2 * (h + b) / a, 1e-6);
    // Heated from below only, the bottom flange 200 x 10 alone: its box is its own outline,
    // (200 + 2 x 10) / (200 x 10) = 110 1/m, with a clearance of 10 below (200 + 2 x 20) / 2000 = 120.
    EXPECT_NEAR(Bekleed("HEA200", 0, 0, 1, 0, 0).A, 0.220, 1e-9);
    EXPECT_NEAR(Bekleed("HEA200", 0, 0, 1, 0, 0).P, 110.0, 1e-6);
    EXPECT_NEAR(Bekleed("HEA200", 0, 0, 1, 0, 0, 0.01).P, 120.0, 1e-6);
    // A contour cover follows the section: the unprotected values.
    EXPECT_DOUBLE_EQ(Bekleed("HEA200", 1, 0, 1, 1, 1).P, Onbekleed("HEA200", 0, 1, 1, 1).P);
    // A tube keeps its perimeter under a box.
    EXPECT_DOUBLE_EQ(Bekleed("BUIS200/10", 0, 1, 1, 1, 1).P, Onbekleed("BUIS200/10", 1, 1, 1, 1).P);
    double A = 0, V = 0, P = 0;
    // With 1 and 0 ahead of the sides, the combined call must give the box result. The outline is
    // then 2 (h + b), not the painted surface, so a mix-up with the unprotected values would show.
    EXPECT_EQ(KRSTL_Brand_Bep_ProfielFactor("HEA200", 1, 0, 1, 1, 1, 1, 0, 0, 0, 0, 3, &A, &V, &P), 1);
    EXPECT_NEAR(P, 2 * (h + b) / a, 1e-6);
}

TEST_F(BrandTest, UnknownProfilesGiveNothing) {
    // The cases are an empty name, a name that is not in the library, and the castellated prefix
    // before an unknown base profile.
    for (const char* naam : {"", "GEEN123", "RAAT-HEA999"}) {
        const Factor f = Onbekleed(naam, 1, 1, 1, 1);
        EXPECT_EQ(f.ok, 0) << naam;
        EXPECT_EQ(f.A, 0.0);
        EXPECT_EQ(f.V, 0.0);
        EXPECT_EQ(f.P, 0.0);
    }
    // The null outputs also show that a failing call must not write through them unchecked.
    EXPECT_EQ(KRSTL_Brand_Bep_ProfielFactorOnbekleed(nullptr, 1, 1, 1, 1, 3, nullptr, nullptr, nullptr), 0);
}

TEST_F(BrandTest, CastellatedBeamVolumeFromItsBaseProfile) {
    const PROFGEG raat = Waarden("RAAT-HEA400-150"), basis = Waarden("HEA400");
    const double d = (raat.h - basis.h) / 1e3;
    // The volume is the base profile's area plus a web strip as high as the gain in height d,
    // without taking the openings into account. The surface below does come from the castellated
    // beam's own data.
    const double V = basis.a / 1e6 + basis.tw / 1e3 * d;
    const Factor f = Onbekleed("RAAT-HEA400-150", 1, 1, 1, 1);
    ASSERT_EQ(f.ok, 1);
    EXPECT_NEAR(f.V, V, 1e-12);
    EXPECT_NEAR(f.A, raat.A_verf / 1e3, 1e-9);
    const Factor flens = Onbekleed("RAAT-HEA400-150", 0, 1, 0, 0);
    const double b = raat.b, tf = raat.tf;
    // Here b and tf are still in mm, so 1e3 turns 1/mm into 1/m.
    EXPECT_NEAR(flens.P, (b + 2 * tf) / (b * tf) * 1e3, 1e-6);
}

TEST_F(BrandTest, IntegratedFloorBeamsBySide) {
    // IFB: bottom plate halves 250 and 250, 10 thick, on HE 300 B.
    const char* ifb = "IFB150-500*10+HEB300";
    const PROFGEG w = Waarden(ifb);
    const double P0 = w.A_verf / 1e3, a = w.a / 1e6;
    // The outputs are optional: with three null pointers a known profile still returns 1.
    EXPECT_EQ(KRSTL_Brand_Bep_ProfielFactorOnbekleed(ifb, 1, 1, 1, 1, 3, nullptr, nullptr, nullptr), 1);
    EXPECT_NEAR(Onbekleed(ifb, 1, 1, 1, 1).P, P0 / a, 1e-6);
    EXPECT_NEAR(Onbekleed(ifb, 0, 1, 1, 1).A, P0 - 0.300, 1e-9);         // minus the base flange
    EXPECT_NEAR(Onbekleed(ifb, 1, 0, 1, 1).A, P0 + 0.520, 1e-9);         // the bottom rule adds
    // The plate outline is 0.5 + 2 x 0.010 = 0.52 m over 0.005 m2, which gives 104 1/m.
    EXPECT_NEAR(Onbekleed(ifb, 0, 1, 0, 0).P, 0.52 / (0.5 * 0.010), 1e-6);  // the bottom plate alone
    double A = 0, V = 0, P = 0;
    // The function for this one beam kind must agree with the general call above, which has to
    // find the kind from the name.
    EXPECT_EQ(KRSTL_Brand_IFB_Profielfactor(ifb, 1, 1, 1, 1, 3, &A, &V, &P), 1);
    EXPECT_NEAR(P, P0 / a, 1e-6);

    const char* div = "Dividared H265/15/25";
    STRUCTPROFIELEXTRA_KP_DIVIDARED d{};
    int32_t err = 0;
    // Fatal on failure, because the expectations below are built from d.
    ASSERT_EQ(KRPRF_KP_Dividared_GetData(div, &d, &err), 1);
    const double dbu = d.dbu / 1e3, dtu = d.dtu / 1e3;
    EXPECT_NEAR(Onbekleed(div, 0, 1, 0, 0).P, (2 * dtu + dbu) / (dbu * dtu), 1e-6);
    const PROFGEG dw = Waarden(div);
    EXPECT_NEAR(Onbekleed(div, 1, 0, 1, 1).A, dw.A_verf / 1e3 - (2 * dtu + dbu), 1e-9);
    EXPECT_EQ(KRSTL_Brand_KP_Dividared_Profielfactor(div, 1, 1, 1, 1, 3, &A, &V, &P), 1);
    EXPECT_EQ(KRSTL_Brand_THQ_Profielfactor("GEEN", 1, 1, 1, 1, 3, &A, &V, &P), 0);
}

}  // namespace
