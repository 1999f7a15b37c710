// EN 1992-1-2 (fire design of concrete structures) with the national annex: partial factors, the
// strength of reinforcing steel at elevated temperature, high-strength concrete, the 500 degree
// isotherm method and the temperature profiles of Annex A.
#include <algorithm>
#include <cmath>

#include "krbet_intern.h"
#include "plat_krbet_h812.h"

using namespace krbet;

namespace {

// ---- Tables 3.2a and 3.2b ----
const double kTempStaal[] = {20, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200};
const double kWarmgewalst[] = {1, 1, 1, 1, 1, 0.78, 0.47, 0.23, 0.11, 0.06, 0.04, 0.02, 0};
const double kKoudbewerkt[] = {1, 1, 1, 1, 0.94, 0.67, 0.40, 0.12, 0.11, 0.08, 0.05, 0.03, 0};
const double kKlasseX[] = {1, 1, 1, 1, 0.90, 0.70, 0.47, 0.23, 0.11, 0.06, 0.04, 0.02, 0};
// The compression curve of class X steel from 400 degrees on.
const double kTempDrukX[] = {400, 500, 600, 700, 800, 900, 1000, 1100, 1200};
const double kDrukX[] = {0.8, 0.6, 0.33, 0.15, 0.08, 0.05, 0.04, 0.02, 0};
constexpr int kNStaal = 13;

// ---- Annex A, Figure A.2: slabs, heated from below (distance mm, temperature degrees) ----
// Readings per fire duration on one depth grid; they follow the shape of the profile of a slab
// exposed to the standard fire (Wickstrom's expression) through the readings at 50 mm.
const double kTijdPlaat[] = {30, 60, 90, 120, 180, 240};
constexpr int kNTijdPlaat = 6;
const double kDiepPlaat[] = {0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 60, 70, 80, 90, 100, 120, 150, 200};
constexpr int kNDiepPlaat = 19;
const double kTempPlaat[kNTijdPlaat][kNDiepPlaat] = {
    {640, 595, 448, 361, 300, 253, 214, 181, 153, 127, 105, 66, 33, 20, 20, 20, 20, 20, 20},
    {840, 802, 683, 569, 488, 425, 374, 330, 293, 260, 230, 179, 135, 98, 64, 35, 20, 20, 20},
    {935, 899, 829, 701, 610, 539, 482, 433, 391, 353, 320, 262, 214, 171, 134, 101, 43, 20, 20},
    {1000, 974, 948, 808, 710, 633, 570, 517, 472, 420, 395, 332, 279, 234, 193, 157, 94, 20, 20},
    {1070, 1055, 1039, 937, 831, 749, 682, 626, 577, 534, 495, 428, 372, 323, 279, 241, 174, 92, 20},
    {1110, 1100, 1091, 1039, 928, 842, 772, 713, 661, 616, 575, 505, 445, 394, 348, 308, 237, 151, 40},
};

// ---- Annex A, Figures A.16 to A.19: circular column of 300 mm (distance from the surface) ----
struct Profiel {
    double tijd;
    int n;
    double diep[10];
    double temp[10];
};
const Profiel kKolomRond[] = {
    {30, 10, {0, 3.5, 7.5, 12, 20, 28, 40, 60, 90, 150}, {800, 700, 600, 500, 400, 300, 200, 100, 20, 20}},
    {60, 10, {0, 5, 11, 18, 27, 37, 48, 65, 95, 150}, {900, 800, 700, 600, 500, 400, 300, 200, 100, 20}},
    {90, 10, {0, 6, 13, 20, 28, 38, 50, 66, 90, 150}, {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100}},
    {120, 10, {0, 7, 16, 26, 37, 50, 66, 85, 110, 150}, {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100}},
};
constexpr int kNKolomRond = 4;
constexpr double kStraalKolom = 150.0;

// A 300 x 300 column: the isotherm depths at the middle of a face are 55/66 of those of the
// circular column; towards a corner they deepen by the factor of the distance ax to the other face.
constexpr double kVierkantFactor = 55.0 / 66.0;
const double kAx[] = {50, 100, 150};
const double kHoekFactor[] = {80.0 / 55.0, 60.0 / 55.0, 1.0};

constexpr double kOmgeving = 20.0;

// The bracket of a fire duration in a list of durations: index i and weight w of the later one.
void Bracket(const double* tijden, int n, double t, int& i, double& w) {
    if (t <= tijden[0]) {
        i = 0;
        w = 0.0;
        return;
    }
    if (t >= tijden[n - 1]) {
        i = n - 2;
        w = 1.0;
        return;
    }
    i = 0;
    while (t > tijden[i + 1]) ++i;
    w = (t - tijden[i]) / (tijden[i + 1] - tijden[i]);
}

double TempPlaat(double a, double t) {
    int i;
    double w;
    Bracket(kTijdPlaat, kNTijdPlaat, t, i, w);
    const double t1 = Tabel(kDiepPlaat, kTempPlaat[i], kNDiepPlaat, a);
    const double t2 = Tabel(kDiepPlaat, kTempPlaat[i + 1], kNDiepPlaat, a);
    return t1 + (t2 - t1) * w;
}

double TempRond(double a, double t) {
    double tijden[kNKolomRond];
    for (int k = 0; k < kNKolomRond; ++k) tijden[k] = kKolomRond[k].tijd;
    int i;
    double w;
    Bracket(tijden, kNKolomRond, t, i, w);
    const Profiel& p1 = kKolomRond[i];
    const Profiel& p2 = kKolomRond[i + 1];
    const double t1 = Tabel(p1.diep, p1.temp, p1.n, a);
    const double t2 = Tabel(p2.diep, p2.temp, p2.n, a);
    return t1 + (t2 - t1) * w;
}

// The depth in [0, eind] at which a profile that falls with the depth reaches theta; eind when it
// does not.
template <class F>
double Diepte(F temp, double theta, double eind) {
    if (theta >= temp(0.0)) return 0.0;
    if (theta < temp(eind)) return eind;
    double lo = 0.0, hi = eind;
    for (int k = 0; k < 200 && hi - lo > 1e-10; ++k) {
        const double m = 0.5 * (lo + hi);
        (temp(m) > theta ? lo : hi) = m;
    }
    return 0.5 * (lo + hi);
}

// Whole degrees, half a degree up.
double Afgerond(double theta) { return std::floor(theta + 0.5 + 1e-7); }

}  // namespace

extern "C" {

void EN2_P12_NA_2_3_Gamma_M_fi(double* dGamma_M_fi_thermal, double* dGamma_M_fi_mech) {
    PlatGuardVoid(krbet::kFout, [&] {
    Zet(dGamma_M_fi_thermal, 1.0);
    Zet(dGamma_M_fi_mech, 1.0);
    });
}

double EN2_P12_3_2_3_Tabel_3_2a(double theta, int32_t bewerkingswijze) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    return Tabel(kTempStaal, bewerkingswijze == BEWERKING_KOUDBEWERKT ? kKoudbewerkt : kWarmgewalst, kNStaal, theta);
    });
}

double EN2_P12_3_2_3_Tabel_3_2b(double theta) { return PlatGuard(krbet::kFout, 0, [&]() -> double { return Tabel(kTempStaal, kKlasseX, kNStaal, theta); }); }

double EN2_P12_4_2_4_3_ks_Compression_Class_N(double theta) noexcept {
    if (theta <= 100.0) return 1.0;
    if (theta <= 400.0) return 1.0 - 0.3 * (theta - 100.0) / 300.0;
    if (theta <= 500.0) return 0.7 - 0.13 * (theta - 400.0) / 100.0;
    if (theta <= 700.0) return 0.57 - 0.47 * (theta - 500.0) / 200.0;
    if (theta <= 1200.0) return 0.1 * (1200.0 - theta) / 500.0;
    return 0.0;
}

double EN2_P12_4_2_4_3_ks_Compression_Class_X(double theta) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    if (theta <= 100.0) return 1.0;
    if (theta <= 400.0) return 1.0 - 0.2 * (theta - 100.0) / 300.0;
    return Tabel(kTempDrukX, kDrukX, 9, theta);
    });
}

double EN2_P12_4_2_4_3_ks(double theta, int32_t steel_class, int32_t bewerkingswijze, int32_t tension) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    if (steel_class == BRANDKLASSE_STAAL_N)
        return tension == KRBET_JA ? EN2_P12_3_2_3_Tabel_3_2a(theta, bewerkingswijze)
                                   : EN2_P12_4_2_4_3_ks_Compression_Class_N(theta);
    if (steel_class == BRANDKLASSE_STAAL_X)
        return tension == KRBET_JA ? EN2_P12_3_2_3_Tabel_3_2b(theta) : EN2_P12_4_2_4_3_ks_Compression_Class_X(theta);
    return 0.0;
    });
}

int32_t EN2_P12_NA_6_1(double fck) noexcept {
    if (fck <= 60.0) return 1;
    return fck <= 80.0 ? 2 : 3;
}

double EN2_P12_NA_6_4_2_1_h3(int32_t type_element, double fck) noexcept {
    if (type_element != ELEMENT_KOLOM && type_element != ELEMENT_WAND) return 1.0;
    if (fck <= 50.0) return 1.0;
    if (fck <= 60.0) return 1.1;
    return fck <= 80.0 ? 1.3 : KRBET_NVT;
}

double EN2_P12_NA_6_4_2_2_h2(int32_t elementtype, double fck, double h, int32_t eVerhittingsZijde,
                             int32_t eTrekzijde) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    if (fck <= 50.0) return 1.0;
    if (fck > 80.0) return 0.0;
    const bool klasse1 = fck <= 60.0;
    const double vol = klasse1 ? 0.98 : 0.95;
    if (elementtype == ELEMENT_BALK || elementtype == ELEMENT_BALK_2) return vol;
    if (elementtype != ELEMENT_PLAAT) return 1.0;
    const int32_t drukzijde = eTrekzijde == WAP_ZIJDE_0 ? WAP_ZIJDE_1 : WAP_ZIJDE_0;
    const bool drukzoneVerhit = (eVerhittingsZijde & (1 << drukzijde)) != 0;
    if (!drukzoneVerhit) return vol;
    const double dun = klasse1 ? 0.95 : 0.85;  // at 50 mm
    if (h >= 120.0) return vol;
    if (h <= 50.0) return dun;
    return dun + (vol - dun) * (h - 50.0) / 70.0;
    });
}

double EN2_P12_Bijlage_B_1() noexcept { return 500.0; }

double EN2_P12_Bijlage_B1_1_Tabel_B1_a(double minuten) {
    return PlatGuard(krbet::kFout, 9999.0, [&]() -> double {
    static const double t[] = {60, 90, 120, 180, 240};
    static const double b[] = {90, 120, 160, 200, 280};
    if (minuten > 480.0) return KRBET_NVT;
    if (minuten > 240.0) return 280.0 + (minuten - 240.0) * (280.0 - 200.0) / 60.0;
    return Tabel(t, b, 5, minuten);
    });
}

double EN2_P12_Bijlage_A_2_Bepaal_theta(double a, double tijd_minuten) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    return Afgerond(TempPlaat(a, tijd_minuten));
    });
}

double EN2_P12_Bijlage_A_16_19_Bepaal_theta(double a, double tijd_minuten) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    return Afgerond(TempRond(a, tijd_minuten));
    });
}

double EN2_P12_Bijlage_A_Bepaal_a(int32_t elementtype, int32_t vorm, double ax, double theta_a, double tijd_minuten) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    if (elementtype == ELEMENT_PLAAT || elementtype == ELEMENT_WAND) {
        const double eind = kDiepPlaat[kNDiepPlaat - 1];
        if (theta_a <= kOmgeving) return eind;
        return Diepte([&](double a) { return TempPlaat(a, tijd_minuten); }, theta_a, eind);
    }
    if (elementtype != ELEMENT_KOLOM) return 0.0;
    if (vorm != QN_VORM_RECHTHOEK && vorm != QN_VORM_CIRKEL) return 0.0;
    if (theta_a <= kOmgeving) return kStraalKolom;
    const double rond = Diepte([&](double a) { return TempRond(a, tijd_minuten); }, theta_a, kStraalKolom);
    if (vorm == QN_VORM_CIRKEL || rond >= kStraalKolom) return rond;
    return std::min(kStraalKolom, rond * kVierkantFactor * Tabel(kAx, kHoekFactor, 3, ax));
    });
}

double KRBET_Bep_TempGrens_Isotherm_Methode() { return PlatGuard(krbet::kFout, 0, [&]() -> double { return EN2_P12_Bijlage_B_1(); }); }

double KRBET_Bep_Min_Wanddikte_Bij_Brand(double VereisteBrandwerendheid_minuten) {
    return PlatGuard(krbet::kFout, 9999.0, [&]() -> double {
    return EN2_P12_Bijlage_B1_1_Tabel_B1_a(VereisteBrandwerendheid_minuten);
    });
}

double KRBET_Bep_a_schil_Brand(int32_t elementtype, int32_t eVormType, double ax, double theta_a,
                               double brandwerendheidseis, double betonkwaliteit) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    return EN2_P12_Bijlage_A_Bepaal_a(elementtype, eVormType, ax, theta_a, brandwerendheidseis) *
           EN2_P12_NA_6_4_2_1_h3(elementtype, betonkwaliteit);
    });
}

}  // extern "C"
