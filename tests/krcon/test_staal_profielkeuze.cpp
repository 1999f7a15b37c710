// The profile choice module's search: the smallest-area profile of one type whose second moments
// of area and section moduli about both axes reach the requirements, checked against the published
// section tables of the IPE and HE A series.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "StaalProfielKeuze.h"
#include "krtest.h"
#include "plat_krprf.h"

namespace {

// Published section properties (EN 10365 product tables, as printed in the makers' catalogues):
// A [cm2], Iy [cm4], Wel,y [cm3], Iz [cm4], Wel,z [cm3].
struct Tabel {
    const char* naam;
    double A, Iy, Wy, Iz, Wz;
};
const Tabel kIpe[] = {
    {"IPE80", 7.64, 80.14, 20.03, 8.49, 3.69},        {"IPE100", 10.32, 171.0, 34.20, 15.92, 5.79},
    {"IPE120", 13.21, 317.8, 52.96, 27.67, 8.65},     {"IPE140", 16.43, 541.2, 77.32, 44.92, 12.31},
    {"IPE160", 20.09, 869.3, 108.7, 68.31, 16.66},    {"IPE180", 23.95, 1317, 146.3, 100.9, 22.16},
    {"IPE200", 28.48, 1943, 194.3, 142.4, 28.47},     {"IPE220", 33.37, 2772, 252.0, 204.9, 37.25},
    {"IPE240", 39.12, 3892, 324.3, 283.6, 47.27},     {"IPE270", 45.95, 5790, 428.9, 419.9, 62.20},
    {"IPE300", 53.81, 8356, 557.1, 603.8, 80.50},     {"IPE330", 62.61, 11770, 713.1, 788.1, 98.52},
    {"IPE360", 72.73, 16270, 903.6, 1043, 122.8},     {"IPE400", 84.46, 23130, 1156, 1318, 146.4},
    {"IPE450", 98.82, 33740, 1500, 1676, 176.4},      {"IPE500", 115.5, 48200, 1928, 2142, 214.2},
    {"IPE550", 134.4, 67120, 2441, 2668, 254.1},      {"IPE600", 156.0, 92080, 3069, 3387, 307.9},
};
const Tabel kHea[] = {
    {"HEA100", 21.24, 349.2, 72.76, 133.8, 26.76},    {"HEA120", 25.34, 606.2, 106.3, 230.9, 38.48},
    {"HEA140", 31.42, 1033, 155.4, 389.3, 55.62},     {"HEA160", 38.77, 1673, 220.1, 615.6, 76.95},
    {"HEA180", 45.25, 2510, 293.6, 924.6, 102.7},     {"HEA200", 53.83, 3692, 388.6, 1336, 133.6},
    {"HEA220", 64.34, 5410, 515.2, 1955, 177.7},      {"HEA240", 76.84, 7763, 675.1, 2769, 230.7},
    {"HEA260", 86.82, 10450, 836.4, 3668, 282.1},     {"HEA280", 97.26, 13670, 1013, 4763, 340.2},
    {"HEA300", 112.5, 18260, 1260, 6310, 420.6},      {"HEA320", 124.4, 22930, 1479, 6985, 465.7},
    {"HEA340", 133.5, 27690, 1678, 7436, 495.7},      {"HEA360", 142.8, 33090, 1891, 7887, 525.8},
    {"HEA400", 159.0, 45070, 2311, 8564, 570.9},      {"HEA450", 178.0, 63720, 2896, 9465, 631.0},
    {"HEA500", 197.5, 86970, 3550, 10370, 691.1},     {"HEA550", 211.8, 111900, 4146, 10820, 721.3},
    {"HEA600", 226.5, 141200, 4787, 11270, 751.4},    {"HEA650", 241.6, 175200, 5474, 11720, 781.6},
    {"HEA700", 260.5, 215300, 6241, 12180, 811.9},    {"HEA800", 285.8, 303400, 7682, 12640, 842.6},
    {"HEA900", 320.5, 422100, 9485, 13550, 903.2},    {"HEA1000", 346.8, 553800, 11190, 14000, 933.6},
};

// Requirements in mm4 and mm3.
struct Eis {
    double Iy, Iz, Wy, Wz;
};

// The expected choice from the published table: the smallest area meeting all four.
std::string VerwachteKeuze(const std::vector<Tabel>& tabel, const Eis& e) {
    std::string beste;
    double A = 1e30;
    for (const Tabel& t : tabel)
        if (t.Iy * 1e4 >= e.Iy && t.Iz * 1e4 >= e.Iz && t.Wy * 1e3 >= e.Wy && t.Wz * 1e3 >= e.Wz && t.A < A) {
            A = t.A;
            beste = t.naam;
        }
    return beste;
}

// A requirement is only a fair test when no published value of the series lies within 2 % of
// it: the library computes its values from the section geometry, which differs from the
// printed tables in the last digit.
bool Ruim(const std::vector<Tabel>& tabel, const Eis& e) {
    auto ver = [](double eis, double waarde) { return eis == 0.0 || std::abs(waarde / eis - 1.0) > 0.02; };
    for (const Tabel& t : tabel)
        if (!ver(e.Iy, t.Iy * 1e4) || !ver(e.Iz, t.Iz * 1e4) || !ver(e.Wy, t.Wy * 1e3) || !ver(e.Wz, t.Wz * 1e3))
            return false;
    return true;
}

class StaalProfielKeuzeTest : public krtest::Test {};

struct Serie {
    int16_t type;
    std::vector<Tabel> tabel;
};

TEST_F(StaalProfielKeuzeTest, KiestKleinsteOppervlakVolgensGepubliceerdeTabellen) {
    const Serie series[] = {{PRF_IPE, {std::begin(kIpe), std::end(kIpe)}}, {PRF_HEA, {std::begin(kHea), std::end(kHea)}}};
    // Requirements about one axis each, and mixed ones whose governing property differs: the
    // strong axis of one profile with the weak axis of a larger one.
    const Eis eisen[] = {
        {1.0e7, 0, 0, 0},           {0, 5.0e6, 0, 0},         {0, 0, 6.0e5, 0},       {0, 0, 0, 1.1e5},
        {3.0e6, 0, 0, 3.0e4},       {2.5e8, 0, 0, 0},         {4.5e7, 3.0e6, 2.0e5, 0}, {0, 1.1e7, 1.2e6, 0},
        {1.3e8, 0, 0, 6.0e5},       {5.0e5, 4.0e5, 2.5e4, 1.0e4},
    };
    for (const Serie& s : series) {
        for (const Eis& e : eisen) {
            ASSERT_TRUE(Ruim(s.tabel, e)) << "requirement too close to a table value";
            const std::string verwacht = VerwachteKeuze(s.tabel, e);
            char naam[48] = "x";
            float Iy = -1, Iz = -1, Wy = -1, Wz = -1;
            int32_t niet = -1;
            StaalProfielKeuze_Zoek(e.Iy, e.Iz, e.Wy, e.Wz, s.type, naam, &Iy, &Iz, &Wy, &Wz, &niet);
            EXPECT_EQ(std::string(naam), verwacht) << s.type << " " << e.Iy << " " << e.Iz << " " << e.Wy << " " << e.Wz;
            EXPECT_EQ(niet, verwacht.empty() ? 1 : 0);
            if (!verwacht.empty()) {
                // The chosen profile's own values come back, close to the table's.
                for (const Tabel& t : s.tabel)
                    if (verwacht == t.naam) {
                        EXPECT_NEAR(Iy / (t.Iy * 1e4), 1.0, 0.02);
                        EXPECT_NEAR(Wz / (t.Wz * 1e3), 1.0, 0.02);
                    }
            }
        }
    }
}

TEST_F(StaalProfielKeuzeTest, ZonderEisenHetKleinsteProfielEnOnhaalbaarGeenProfiel) {
    STR_STAAL_PROFIELKEUZE r{};
    r.profielType = PRF_HEA;
    StaalProfielKeuze_Bereken(&r);
    EXPECT_STREQ(r.profiel, "HEA100");  // smallest area of the series (21.24 cm2)
    EXPECT_EQ(r.status, 0);

    r.Iy_nodig = 1e12f;  // beyond HEA1000 (5.5e9 mm4)
    StaalProfielKeuze_Bereken(&r);
    EXPECT_STREQ(r.profiel, "");
    EXPECT_EQ(r.status, STAAL_PROFIELKEUZE_GEEN);
    EXPECT_EQ(r.Iy, 0.0f);
    EXPECT_EQ(r.Wz, 0.0f);

    r.Iy_nodig = 0;
    r.profielType = 0;  // no type: nothing found
    StaalProfielKeuze_Bereken(&r);
    EXPECT_EQ(r.status, STAAL_PROFIELKEUZE_GEEN);
}

TEST_F(StaalProfielKeuzeTest, RecordNaamVanHetProfieltype) {
    char naam[48];
    StaalProfielTypeRecNaam(PRF_IPE, naam, sizeof naam);
    EXPECT_STREQ(naam, "IPE");
    EXPECT_EQ(StaalProfielTypeUitRecNaam(naam), PRF_IPE);
    StaalProfielTypeRecNaam(PRF_HEM, naam, sizeof naam);
    EXPECT_EQ(StaalProfielTypeUitRecNaam(naam), PRF_HEM);
    StaalProfielTypeRecNaam(PRF_KOKER, naam, sizeof naam);
    EXPECT_EQ(StaalProfielTypeUitRecNaam(naam), PRF_KOKER);
    EXPECT_EQ(StaalProfielTypeUitRecNaam(""), 0);
}

}  // namespace
