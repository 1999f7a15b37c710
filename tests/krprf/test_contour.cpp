// Point lists of shapes and named profiles, and the contour entries that the section code reads.
#include <algorithm>
#include <cstring>
#include <vector>

#include "prf_test.h"

namespace {

using prftest::Test;
class PrfContour : public Test {};

constexpr double PI = 3.14159265358979323846;

struct Uitkomst {
    double A = 0;  // parts starting with kind 2 count negative by their own orientation
    double Sz = 0, Izz = 0;  // first and second moment about z = 0
    double Iy() const { return Izz - Sz * Sz / A; }  // about the horizontal centroidal axis
    double ymin = 1e300, ymax = -1e300, zmin = 1e300, zmax = -1e300;
    int delen = 0, openingen = 0;
    bool richtingGoed = true;  // outer parts counter-clockwise, openings clockwise
};

Uitkomst Meet(const STR_PRF_VPUNT* p, int n) {
    Uitkomst u;
    int begin = 0;
    for (int i = 1; i <= n; ++i) {
        if (i < n && p[i].iSoort == 0) continue;
        double s = 0;
        for (int j = begin; j < i; ++j) {
            int k = j + 1 < i ? j + 1 : begin;
            double x = p[j].y * p[k].z - p[k].y * p[j].z;
            s += x;
            u.Sz += x * (p[j].z + p[k].z) / 6;
            u.Izz += x * (p[j].z * p[j].z + p[j].z * p[k].z + p[k].z * p[k].z) / 12;
        }
        s /= 2;
        ++u.delen;
        if (p[begin].iSoort == 2) ++u.openingen;
        if ((p[begin].iSoort == 2) != (s < 0)) u.richtingGoed = false;
        u.A += s;
        begin = i;
    }
    for (int i = 0; i < n; ++i) {
        u.ymin = std::min(u.ymin, p[i].y), u.ymax = std::max(u.ymax, p[i].y);
        u.zmin = std::min(u.zmin, p[i].z), u.zmax = std::max(u.zmax, p[i].z);
    }
    return u;
}

// The record is packed: its pointer is read and cleared by value.
void Vrij(STR_PRF_OPPERV& o) {
    STR_PRF_CONTOURPUNT* c = o.Contour;
    KRLIB_Free("Contour", &c, sizeof(STR_PRF_CONTOURPUNT), __FILE__, __LINE__);
    o.Contour = c;
}

TEST_F(PrfContour, ShapesFromCodesHaveTheAreaOfTheirDimensions) {
    struct Geval {
        KRPRF_TYPE code;
        double afm[7];
        double A, h, b;
        int delen;
    };
    const double q = 4 - PI;  // the corner area that a radius takes off or fills in, per r^2
    const Geval gevallen[] = {
        {2, {200, 100}, 20000, 200, 100, 1},
        {4, {300, 150, 7.1, 10.7, 15}, 2 * 150 * 10.7 + (300 - 2 * 10.7) * 7.1 + q * 225, 300, 150, 1},
        {5, {200, 80, 6, 11, 13, 0}, 2 * 80 * 11 + 178 * 6 + q / 2 * 169, 200, 80, 1},
        {5, {200, 80, 6, 11, 13, 5}, 2 * 80 * 11 + 178 * 6 + q / 2 * 169 - q / 2 * 25, 200, 80, 1},
        {10, {100, 100, 10, 0, 12, 6}, 10 * 190 + q / 4 * (144 - 2 * 36), 100, 100, 1},
        {11, {219.1, 0, 10}, PI / 4 * (219.1 * 219.1 - 199.1 * 199.1), 219.1, 219.1, 2},
        {12, {200, 100, 10, 0, 0, 10, 15}, 2 * 10 * 280 - q * (225 - 100), 200, 100, 2},
        {14, {50}, PI * 625, 50, 50, 1},
        {9, {100, 10, 10, 0}, 1000, 100, 10, 1},      // a tee without a flange is its web plate
        {9, {100, 8, 10, 5, 0, 0, 0}, 1000, 100, 10, 1},  // ... and so is one whose flange is narrower
    };
    std::vector<STR_PRF_VPUNT> punten(2000);
    for (const auto& g : gevallen) {
        int32_t n = -1;
        ASSERT_EQ(KRPRF_MaakProfDoorsnede(g.code, g.afm, punten.data(), 2000, &n, 16), 1) << g.code;
        Uitkomst u = Meet(punten.data(), n);
        EXPECT_REL(g.A, u.A, 2e-3) << g.code;  // 16 segments a quarter circle
        EXPECT_EQ(g.delen, u.delen) << g.code;
        EXPECT_EQ(g.delen - 1, u.openingen) << g.code;
        EXPECT_TRUE(u.richtingGoed) << g.code;
        // Top at z = 0, centred on y = 0.
        EXPECT_NEAR(0, u.zmax, 1e-9) << g.code;
        EXPECT_NEAR(-g.h, u.zmin, 1e-9) << g.code;
        EXPECT_NEAR(g.b / 2, u.ymax, 1e-9) << g.code;
        EXPECT_NEAR(-g.b / 2, u.ymin, 1e-9) << g.code;
    }
    // More segments bring a round bar closer to its circle.
    int32_t n16 = 0, n48 = 0;
    const double rond[7] = {50};
    ASSERT_EQ(KRPRF_MaakProfDoorsnede(14, rond, punten.data(), 2000, &n48, 48), 1);
    double a48 = Meet(punten.data(), n48).A;
    ASSERT_EQ(KRPRF_MaakProfDoorsnede(14, rond, punten.data(), 2000, &n16, 16), 1);
    EXPECT_GT(n48, n16);
    EXPECT_LT(PI * 625 - a48, PI * 625 - Meet(punten.data(), n16).A);

    // Refusals: unknown shape, impossible sizes, no or too small a buffer.
    const double ipe[7] = {300, 150, 7.1, 10.7, 15};
    const double buis[7] = {100, 0, 60};
    int32_t n = -1;
    EXPECT_EQ(KRPRF_MaakProfDoorsnede(3, ipe, punten.data(), 2000, &n, 16), 0);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(KRPRF_MaakProfDoorsnede(11, buis, punten.data(), 2000, &n, 16), 0);
    EXPECT_EQ(KRPRF_MaakProfDoorsnede(4, ipe, punten.data(), 10, &n, 16), 0);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(KRPRF_MaakProfDoorsnede(4, ipe, nullptr, 0, &n, 16), 0);
    EXPECT_EQ(KRPRF_MaakProfDoorsnede(4, nullptr, punten.data(), 2000, &n, 16), 0);
}

TEST_F(PrfContour, ContourEntriesRunClockwiseWithJoinsBetweenParts) {
    const size_t vooraf = krlib::LiveBlockCount();
    std::vector<STR_PRF_VPUNT> punten(2000);
    const double koker[7] = {200, 100, 10, 0, 0, 10, 15};
    int32_t n = 0;
    ASSERT_EQ(KRPRF_MaakProfDoorsnede(12, koker, punten.data(), 2000, &n, 4), 1);
    const int buiten = [&] {
        for (int i = 1; i < n; ++i)
            if (punten[i].iSoort) return i;
        return n;
    }();

    STR_PRF_OPPERV o{};
    double ymin = -10, ymax = 0, zmin = 0, zmax = 5;  // the bounds only widen
    ASSERT_EQ(KRPRF_VullenContour("test", punten.data(), n, &o, &ymin, &ymax, &zmin, &zmax), 1);
    ASSERT_NE(static_cast<void*>(o.Contour), nullptr);
    EXPECT_EQ(vooraf + 1, krlib::LiveBlockCount());
    EXPECT_DOUBLE_EQ(ymin, -50);
    EXPECT_DOUBLE_EQ(ymax, 50);
    EXPECT_DOUBLE_EQ(zmin, -200);
    EXPECT_DOUBLE_EQ(zmax, 5);
    // Each part closed (its first point repeated), the second joined to the first by an edge of
    // kind 1, and a last join back to the start.
    ASSERT_EQ(o.n_Contour, n + 2 + 1);
    const STR_PRF_CONTOURPUNT* c = o.Contour;
    EXPECT_EQ(c[0].eType, 0);
    EXPECT_DOUBLE_EQ(double(c[buiten].y), double(c[0].y));
    EXPECT_DOUBLE_EQ(double(c[buiten].z), double(c[0].z));
    EXPECT_EQ(c[buiten].eType, 0);
    EXPECT_EQ(c[buiten + 1].eType, 1);
    EXPECT_EQ(c[o.n_Contour - 1].eType, 1);
    EXPECT_DOUBLE_EQ(double(c[o.n_Contour - 1].y), double(c[0].y));
    int verbindingen = 0;
    for (int i = 0; i < o.n_Contour; ++i) verbindingen += c[i].eType;
    EXPECT_EQ(verbindingen, 2);
    // Clockwise counts positive here: the outer part positive, the opening negative, the sum
    // the steel area; the edges of kind 1 go back and forth and add nothing.
    double s = 0, sBuiten = 0;
    for (int i = 0; i + 1 < o.n_Contour; ++i) {
        double t = c[i].z * c[i + 1].y - c[i + 1].z * c[i].y;
        s += t;
        if (i < buiten) sBuiten += t;
    }
    EXPECT_GT(sBuiten, 0);
    EXPECT_REL(2 * 10 * 280 - (4 - PI) * 125, s / 2, 2e-2);
    EXPECT_DOUBLE_EQ(double(o.n), 1.0);
    EXPECT_EQ(o.VlakTypeBrand, -1);
    Vrij(o);
    EXPECT_EQ(vooraf, krlib::LiveBlockCount());

    // One part needs no joins; a clockwise input is turned.
    STR_PRF_VPUNT vierkant[4] = {{1, 0, 0, 0}, {0, 0, -10, 0}, {0, 10, -10, 0}, {0, 10, 0, 0}};
    ASSERT_EQ(KRPRF_VullenContour(nullptr, vierkant, 4, &o, nullptr, nullptr, nullptr, nullptr), 1);
    ASSERT_EQ(o.n_Contour, 5);
    s = 0;
    for (int i = 0; i + 1 < 5; ++i) s += o.Contour[i].z * o.Contour[i + 1].y - o.Contour[i + 1].z * o.Contour[i].y;
    EXPECT_DOUBLE_EQ(s / 2, 100);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(o.Contour[i].eType, 0);
    Vrij(o);
    EXPECT_EQ(KRPRF_VullenContour("test", vierkant, 2, &o, nullptr, nullptr, nullptr, nullptr), 0);

    STR_PRF_CONTOURPUNT cp{1, 2, 7};
    KRPRF_Copy_CC_from_DSN(&cp, &vierkant[2]);
    EXPECT_DOUBLE_EQ(double(cp.y), 10);
    EXPECT_DOUBLE_EQ(double(cp.z), -10);
    EXPECT_EQ(cp.eType, 0);
}

TEST_F(PrfContour, OutlinesOfNamedProfilesHaveTheirAreaAndAreFreed) {
    struct Geval {
        const char* naam;
        int contouren;
        double breedte, hoogte;
    };
    const Geval gevallen[] = {
        {"IPE300", 1, 150, 300},
        {"IPE300Z", 1, 300, 150},  // turned to the weak axis
        {"K100/100/5CF", 2, 100, 100},
        {"B219.1/10", 2, 219.1, 219.1},
        {"H150/100/10", 1, 100, 150},
        {"BALK100*200", 1, 100, 200},
        {"IFB150-500*10+HEB300", 1, 500, 160},
        {"THQ150*5-240*15-250/150*10", 2, 400, 160},
        {"Dividared H200/15/20", 3, 500, 215},
    };
    const size_t vooraf = krlib::LiveBlockCount();
    for (const auto& g : gevallen) {
        STR_PRF_VPROFIELVORM v{};
        ASSERT_EQ(KRPRF_GetVProfielVormVanProfiel(g.naam, nullptr, &v, 16), 0) << g.naam;
        STR_PROFIELWAARDEN w{};
        ASSERT_EQ(KRPRF_GetProfWaarden(g.naam, &w, nullptr, 3, 0, 1), 0) << g.naam;
        Uitkomst u = Meet(v.pPunten, v.nPunten);
        EXPECT_EQ(g.contouren, v.nContouren) << g.naam;
        EXPECT_EQ(g.contouren, u.delen) << g.naam;
        EXPECT_TRUE(u.richtingGoed) << g.naam;
        EXPECT_REL(w.a, u.A, 0.01) << g.naam;
        EXPECT_REL(w.Iy, u.Iy(), 0.01) << g.naam;  // the point list is what the contour code integrates
        EXPECT_NEAR(g.breedte, u.ymax - u.ymin, 1e-6) << g.naam;
        EXPECT_NEAR(g.hoogte, -u.zmin, 1e-6) << g.naam;
        EXPECT_NEAR(0, u.zmax, 1e-9) << g.naam;
        EXPECT_NEAR(0, u.ymax + u.ymin, 1e-9) << g.naam;
        KRPRF_FreeVProfielVorm(&v);
        EXPECT_EQ(v.pPunten, nullptr);
        EXPECT_EQ(v.nPunten, 0);
        KRPRF_FreeVProfielVorm(&v);  // a second free does nothing
    }
    EXPECT_EQ(vooraf, krlib::LiveBlockCount());

    STR_PRF_VPROFIELVORM v;
    v.nPunten = 9, v.nContouren = 9;
    EXPECT_EQ(KRPRF_GetVProfielVormVanProfiel("IPE300test", nullptr, &v, 16), KRPRF_ONBEKEND);
    EXPECT_EQ(v.pPunten, nullptr);
    EXPECT_EQ(v.nPunten, 0);
    EXPECT_EQ(GetVProfielVormVanProfiel(nullptr, nullptr, &v, 16), KRPRF_ONBEKEND);
    EXPECT_EQ(KRPRF_GetVProfielVormVanProfiel("IPE300", nullptr, nullptr, 16), KRPRF_ONGELDIG);
    // The precision is a level of four segments a quarter circle: a tube at the section figure's
    // level 3 has 48 points on each of its two circles, at level 1 sixteen.
    for (const auto& [niveau, punten] : {std::pair{3, 96}, std::pair{1, 32}}) {
        STR_PRF_VPROFIELVORM buis{};
        ASSERT_EQ(KRPRF_GetVProfielVormVanProfiel("B219.1/10", nullptr, &buis, niveau), 0);
        EXPECT_EQ(buis.nContouren, 2);
        EXPECT_EQ(buis.nPunten, punten) << niveau;
        KRPRF_FreeVProfielVorm(&buis);
    }
    EXPECT_EQ(vooraf, krlib::LiveBlockCount());
}

TEST_F(PrfContour, PlateSizesAndOutlinesOfIntegratedAndCastellatedBeams) {
    std::vector<STR_PRF_VPUNT> punten(2000);
    double d[7];
    char ouder[16];
    int32_t n = 0;
    STR_PROFIELWAARDEN w{};

    ASSERT_EQ(KRPRF_IFB_geg("IFB150-500*10+HEB300", &d[0], &d[1], &d[2], &d[3], ouder, 16, punten.data(), 2000, &n, 16),
              1);
    EXPECT_DOUBLE_EQ(d[0], 150);
    EXPECT_DOUBLE_EQ(d[1], 250);
    EXPECT_DOUBLE_EQ(d[2], 250);
    EXPECT_DOUBLE_EQ(d[3], 10);
    EXPECT_STREQ(ouder, "HEB300");
    ASSERT_EQ(KRPRF_GetProfWaarden("IFB150-500*10+HEB300", &w, nullptr, 3, 0, 1), 0);
    EXPECT_REL(w.a, Meet(punten.data(), n).A, 0.01);
    // A buffer that is too small: the sizes come, the outline does not.
    EXPECT_EQ(KRPRF_IFB_geg("IFB150-500*10+HEB300", &d[0], nullptr, nullptr, nullptr, nullptr, 0, punten.data(), 5, &n,
                            16),
              1);
    EXPECT_EQ(n, 0);

    ASSERT_EQ(KRPRF_SFB_geg("SFB395-HEM360+600*20", &d[0], &d[1], &d[2], &d[3], ouder, 16, punten.data(), 2000, &n, 16),
              1);
    EXPECT_DOUBLE_EQ(d[0], 395);
    EXPECT_DOUBLE_EQ(d[1] + d[2], 600);
    EXPECT_DOUBLE_EQ(d[3], 20);
    EXPECT_STREQ(ouder, "HEM360");

    ASSERT_EQ(KRPRF_THQ_geg("THQ150*5-240*15-250/150*10", &d[0], &d[1], &d[2], &d[3], &d[4], &d[5], &d[6], punten.data(),
                            2000, &n, 16),
              1);
    const double thq[7] = {150, 5, 240, 15, 250, 150, 10};
    for (int i = 0; i < 7; ++i) EXPECT_DOUBLE_EQ(thq[i], d[i]) << i;
    // The top plate over the two webs, the webs under it and the bottom plate, around the cell.
    EXPECT_REL((240 + 2 * 5) * 15 + 2 * (150 - 15) * 5 + 400 * 10, Meet(punten.data(), n).A, 1e-9);

    ASSERT_EQ(KRPRF_KP_Dividared_geg("Dividared H200/15/20", nullptr, &d[0], &d[1], &d[2], &d[3], &d[4], &d[5], &d[6],
                                     punten.data(), 2000, &n, 16),
              1);
    EXPECT_DOUBLE_EQ(d[0], 200);
    EXPECT_DOUBLE_EQ(d[3], 20);
    EXPECT_DOUBLE_EQ(d[4] + d[5], 500);
    EXPECT_REL(14468, Meet(punten.data(), n).A, 1e-6);

    double a = 0, hs = 0;
    ASSERT_EQ(KRPRF_Raat_geg("RAAT-IPE330-50-400", &a, &hs, ouder, 16, punten.data(), 2000, &n, 16), 1);
    EXPECT_DOUBLE_EQ(a, 50);
    EXPECT_DOUBLE_EQ(hs, 400);
    EXPECT_STREQ(ouder, "IPE330");
    Uitkomst u = Meet(punten.data(), n);
    EXPECT_EQ(u.delen, 2);  // the two tees at a hole
    EXPECT_NEAR(2 * (330 - 50) + 400, -u.zmin, 1e-9);

    for (const char* fout : {"HEB300", "IFB150^200^300^10^HEB300", "IFB150-500*10+HEB999"})
        EXPECT_EQ(KRPRF_IFB_geg(fout, &d[0], &d[1], &d[2], &d[3], ouder, 16, punten.data(), 2000, &n, 16), 0) << fout;
    EXPECT_EQ(KRPRF_THQ_geg("IFB150-500*10+HEB300", &d[0], &d[1], &d[2], &d[3], &d[4], &d[5], &d[6], punten.data(), 2000,
                            &n, 16),
              0);
    EXPECT_EQ(KRPRF_Raat_geg("IPE330", &a, &hs, ouder, 16, punten.data(), 2000, &n, 16), 0);
}

// The plate parts of a Dividared for the fire checks: h 200 (floor), legs 12 together, top
// 300 x 20, bottom 500 x 15, legs 180 apart over their outer faces, web slot 10, stiffener 100 x 10.
TEST_F(PrfContour, DividaredPlatePartsSplitTheSectionThroughTheWebSlot) {
    STRUCTPROFIELEXTRA_KP_DIVIDARED c{};
    c.dh_vloer = 200, c.dtw = 12, c.dbo = 300, c.dto = 20, c.dbu = 500, c.dtu = 15, c.dz = 180;
    c.dBreedteSlobgatLijf = 10, c.dHoogteSchot = 100, c.dDikteSchot = 10;
    struct Vlak {
        float h, b, y, A;
        unsigned char rest[64];
    };
    static_assert(sizeof(Vlak) == kDividaredVlakRecord);
    Vlak v[kDividaredVlakken];
    std::memset(v, 0xAB, sizeof v);
    ASSERT_EQ(KRPRF_KP_Dividared_GetVlakkenModel("", &c, 1, 1, 6, kDividaredVlakken, v), 1);
    // Bottom plate between the legs (180 - 12) x 15 = 2520 and the rest 332 x 15 = 4980; the
    // stiffener 100 x 10; the web below its slot 200 - 20 - 10 = 170 high in four layers of 42.5 x
    // 12 = 510; the top plate 300 x 20 = 6000.
    const float A[kDividaredVlakken] = {2520, 4980, 1000, 0, 0, 510, 510, 510, 510, 6000, 0};
    for (int i = 0; i < kDividaredVlakken; ++i) {
        EXPECT_FLOAT_EQ(v[i].A, A[i]) << i;
        EXPECT_EQ(v[i].rest[0], 0xAB) << i;  // the steel library's part of the record is left alone
    }
    EXPECT_FLOAT_EQ(v[5].y, 15);
    EXPECT_FLOAT_EQ(v[8].y, 15 + 3 * 42.5f);
    EXPECT_FLOAT_EQ(v[9].y, 15 + 200 - 20);
    // Without the stiffener asked for the section is 2520 + 4980 + 4 x 510 + 6000 = 15540, the
    // area of the outline through the slot.
    ASSERT_EQ(KRPRF_KP_Dividared_GetVlakkenModel("", &c, 1, 0, 6, kDividaredVlakken, v), 1);
    float som = 0;
    for (const Vlak& x : v) som += x.A;
    EXPECT_FLOAT_EQ(som, 15540);
    // Another model, too few records, no records: refused.
    EXPECT_EQ(KRPRF_KP_Dividared_GetVlakkenModel("", &c, 2, 0, 6, kDividaredVlakken, v), 0);
    EXPECT_EQ(KRPRF_KP_Dividared_GetVlakkenModel("", &c, 1, 0, 6, kDividaredVlakken - 1, v), 0);
    EXPECT_EQ(KRPRF_KP_Dividared_GetVlakkenModel("", &c, 1, 0, 6, kDividaredVlakken, nullptr), 0);
}

}  // namespace
