// The prestressing steels of the Eurocode, EN 10138-3 (strands) and EN 10138-4 (bars).
#include <cstring>

#include "krbet_intern.h"
#include "plat_krbet_voorspanstaal.h"

namespace {

struct Rij {
    const char* naam;
    const char* soort;
    double diameter, A, fpk;
    int32_t relaxatie, indented;
};

// Nominal diameter (mm), area (mm2) and tensile strength (N/mm2) of the published tables. The
// rest follows from them: Fm = A fpk, Fm,max = 1.15 Fm; Fp0.1 = 0.88 Fm for strands, for bars
// fp0.1k 835, 900 and 1080 N/mm2 of Y1030H, Y1100H and Y1230H; Ep 195000 (strands) and 205000
// (bars), 3.3.6(2) and (3); Agt 3.5 %, 3.3.2(7); relaxation class 2 for strands and 3 for bars,
// 3.3.2(4); the strands' mass A x 7.81 g/cm3 as EN 10138-3 lists it, the bars' left 0 (the
// reader takes the area times the density of 3.3.6(4)).
constexpr Rij kTypen[] = {
    {"Y1770S7-15.2", "S", 15.2, 140.0, 1770, 2, 0},  {"Y1770S7-15.7", "S", 15.7, 150.0, 1770, 2, 0},
    {"Y1770S7-16.0", "S", 16.0, 150.0, 1770, 2, 0},  {"Y1860S7-7.0", "S", 7.0, 30.0, 1860, 2, 0},
    {"Y1860S7-9.0", "S", 9.0, 50.0, 1860, 2, 0},     {"Y1860S7-9.3", "S", 9.3, 52.0, 1860, 2, 0},
    {"Y1860S7-9.6", "S", 9.6, 55.0, 1860, 2, 0},     {"Y1860S7-11.0", "S", 11.0, 70.0, 1860, 2, 0},
    {"Y1860S7-11.3", "S", 11.3, 75.0, 1860, 2, 0},   {"Y1860S7-12.5", "S", 12.5, 93.0, 1860, 2, 0},
    {"Y1860S7-12.9", "S", 12.9, 100.0, 1860, 2, 0},  {"Y1860S7-13.0", "S", 13.0, 100.0, 1860, 2, 0},
    {"Y1860S7-15.2", "S", 15.2, 140.0, 1860, 2, 0},  {"Y1860S7-15.3", "S", 15.3, 140.0, 1860, 2, 0},
    {"Y1860S7-15.7", "S", 15.7, 150.0, 1860, 2, 0},  {"Y1860S7-16.0", "S", 16.0, 150.0, 1860, 2, 0},
    {"Y1860S7G-12.7", "S", 12.7, 112.0, 1860, 2, 0}, {"Y1820S7G-15.2", "S", 15.2, 165.0, 1820, 2, 0},
    {"Y1700S7G-18.0", "S", 18.0, 223.0, 1700, 2, 0}, {"Y2060S7-6.4", "S", 6.4, 25.0, 2060, 2, 0},
    {"Y2060S7-6.85", "S", 6.85, 28.2, 2060, 2, 0},   {"Y2060S7-7.0", "S", 7.0, 29.0, 2060, 2, 0},
    {"Y2060S7-8.0", "S", 8.0, 37.7, 2060, 2, 0},     {"Y2060S7-8.6", "S", 8.6, 44.7, 2060, 2, 0},
    {"Y2060S7-11.3", "S", 11.3, 75.0, 2060, 2, 0},   {"Y2060S7-12.5", "S", 12.5, 93.0, 2060, 2, 0},
    {"Y2060S7-12.9", "S", 12.9, 100.0, 2060, 2, 0},  {"Y1860S3-6.5", "S", 6.5, 21.1, 1860, 2, 0},
    {"Y1860S3-6.8", "S", 6.8, 23.4, 1860, 2, 0},     {"Y1860S3-7.5", "S", 7.5, 29.0, 1860, 2, 0},
    {"Y1960S3-6.5", "S", 6.5, 21.2, 1960, 2, 0},     {"Y2060S3-5.2", "S", 5.2, 13.6, 2060, 2, 0},
    {"Y2160S3-5.2", "S", 5.2, 13.6, 2160, 2, 0},     {"Y1030H-26.5R", "H", 26.5, 552.0, 1030, 3, 1},
    {"Y1030H-26R", "H", 26.0, 531.0, 1030, 3, 1},    {"Y1030H-32R", "H", 32.0, 804.0, 1030, 3, 1},
    {"Y1030H-36R", "H", 36.0, 1018.0, 1030, 3, 1},   {"Y1030H-40R", "H", 40.0, 1257.0, 1030, 3, 1},
    {"Y1100H-26R", "H", 26.0, 531.0, 1100, 3, 1},    {"Y1100H-32R", "H", 32.0, 804.0, 1100, 3, 1},
    {"Y1100H-36R", "H", 36.0, 1018.0, 1100, 3, 1},   {"Y1100H-40R", "H", 40.0, 1257.0, 1100, 3, 1},
    {"Y1230H-26R", "H", 26.0, 531.0, 1230, 3, 1},    {"Y1230H-32R", "H", 32.0, 804.0, 1230, 3, 1},
    {"Y1230H-36R", "H", 36.0, 1018.0, 1230, 3, 1},   {"Y1230H-40R", "H", 40.0, 1257.0, 1230, 3, 1},
};
constexpr int32_t kAantal = static_cast<int32_t>(sizeof kTypen / sizeof kTypen[0]);
static_assert(kAantal == 46);

double Fp01(const Rij& r) {
    if (r.soort[0] != 'H') return 0.88 * r.A * r.fpk / 1000.0;
    const double fp01k = r.fpk < 1050 ? 835.0 : r.fpk < 1150 ? 900.0 : 1080.0;
    return r.A * fp01k / 1000.0;
}

}  // namespace

extern "C" {

int32_t KRBET_VoorspanStaal_Aantal() noexcept { return kAantal; }

int32_t KRBET_VoorspanStaal_Data_Nr_origineel(int32_t nr, KRBET_VOORSPANSTAAL* data) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    if (!data) return 0;
    std::memset(data, 0, sizeof *data);
    if (nr < 0 || nr >= kAantal) return 0;
    const Rij& r = kTypen[nr];
    std::strncpy(data->Name, r.naam, sizeof data->Name - 1);
    std::strncpy(data->Type, r.soort, sizeof data->Type - 1);
    const bool staaf = r.soort[0] == 'H';
    data->Number = nr + 1;
    data->Diameter = r.diameter;
    data->Cross_section = r.A;
    data->Tensile_strength = r.fpk;
    data->Mass = staaf ? 0.0 : r.A * 7.81;
    data->Fm = r.A * r.fpk / 1000.0;
    data->Fm_max = 1.15 * data->Fm;
    data->Fp01k = Fp01(r);
    data->Ep = staaf ? 205000.0 : 195000.0;
    data->feps_uk = 3.5;
    data->Relaxatie_Klasse = r.relaxatie;
    data->Indented = r.indented;
    return 1;
    });
}

}  // extern "C"
