// EN 1991-1-4 with the Dutch annex: external pressure coefficients of flat and duopitch roofs
// (Tables 7.2, 7.4a, 7.4b) and their zones, internal pressure (7.2.9) and the peak velocity
// pressure of Table NB.5.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <new>
#include <vector>

#include "bel_intern.h"
#include "plat_krbel_lasten.h"
#include "plat_krlib.h"

namespace {

template <typename T>
void Zet(T* p, T v) {
    if (p) *p = v;
}

constexpr int kWaarden = 10;  // F10, F1, G10, G1, H10, H1, I10, I1, J10, J1

struct Rij {
    double helling;
    double v[kWaarden];
};

// EN 1991-1-4 Table 7.4a, wind direction 0: the suction values (the first value of a cell).
constexpr Rij kCen0[] = {
    {-45, {-0.6, -0.6, -0.6, -0.6, -0.8, -0.8, -0.7, -0.7, -1.0, -1.5}},
    {-30, {-1.1, -2.0, -0.8, -1.5, -0.8, -0.8, -0.6, -0.6, -0.8, -1.4}},
    {-15, {-2.5, -2.8, -1.3, -2.0, -0.9, -1.2, -0.5, -0.5, -0.7, -1.2}},
    {-5, {-2.3, -2.5, -1.2, -2.0, -0.8, -1.2, -0.6, -0.6, -0.6, -0.6}},
    {5, {-1.7, -2.5, -1.2, -2.0, -0.6, -1.2, -0.6, -0.6, -0.6, -0.6}},
    {15, {-0.9, -2.0, -0.8, -1.5, -0.3, -0.3, -0.4, -0.4, -1.0, -1.5}},
    {30, {-0.5, -1.5, -0.5, -1.5, -0.2, -0.2, -0.4, -0.4, -0.5, -0.5}},
};
// Table 7.4a, wind direction 0: the pressure values (the second value of a cell; I and J carry
// their only, negative value from 60 degrees on).
constexpr Rij kCen1[] = {
    {-45, {0, 0, 0, 0, 0, 0, 0.2, 0.2, 0.2, 0.2}},
    {-5, {0, 0, 0, 0, 0, 0, 0.2, 0.2, 0.2, 0.2}},
    {5, {0, 0, 0, 0, 0, 0, 0, 0, 0.2, 0.2}},
    {15, {0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0, 0, 0, 0}},
    {30, {0.7, 0.7, 0.7, 0.7, 0.4, 0.4, 0, 0, 0, 0}},
    {45, {0.7, 0.7, 0.7, 0.7, 0.6, 0.6, 0, 0, 0, 0}},
    {60, {0.7, 0.7, 0.7, 0.7, 0.7, 0.7, -0.2, -0.2, -0.3, -0.3}},
    {75, {0.8, 0.8, 0.8, 0.8, 0.8, 0.8, -0.2, -0.2, -0.3, -0.3}},
};
// Table 7.4b, wind direction 90 (zone J does not occur).
constexpr Rij kCen2[] = {
    {-45, {-1.4, -2.0, -1.2, -2.0, -1.0, -1.3, -0.9, -1.2, 0, 0}},
    {-30, {-1.5, -2.1, -1.2, -2.0, -1.0, -1.3, -0.9, -1.2, 0, 0}},
    {-15, {-1.9, -2.5, -1.2, -2.0, -0.8, -1.2, -0.8, -1.2, 0, 0}},
    {-5, {-1.8, -2.5, -1.2, -2.0, -0.7, -1.2, -0.6, -1.2, 0, 0}},
    // Zone I at 5 degrees has the one value -0.6 for every area.
    {5, {-1.6, -2.2, -1.3, -2.0, -0.7, -1.2, -0.6, -0.6, 0, 0}},
    {15, {-1.3, -2.0, -1.3, -2.0, -0.6, -1.2, -0.5, -0.5, 0, 0}},
    {30, {-1.1, -1.5, -1.4, -2.0, -0.8, -1.2, -0.5, -0.5, 0, 0}},
    {45, {-1.1, -1.5, -1.4, -2.0, -0.9, -1.2, -0.5, -0.5, 0, 0}},
    {60, {-1.1, -1.5, -1.2, -2.0, -0.8, -1.0, -0.5, -0.5, 0, 0}},
};

// NEN-EN 1991-1-4/NB Tables 7.4a and 7.4b: cpe,1 of its own in the zones H, I and J.
constexpr Rij kNb0[] = {
    {-45, {-0.6, -0.6, -0.6, -0.6, -0.8, -0.8, -0.7, -0.7, -1.0, -1.5}},
    {-30, {-1.1, -2.0, -0.8, -1.5, -0.8, -0.8, -0.6, -0.6, -0.8, -1.4}},
    {-15, {-2.5, -2.8, -1.3, -2.0, -0.9, -1.2, -0.5, -0.5, -0.7, -1.2}},
    {-5, {-2.3, -2.5, -1.2, -2.0, -0.8, -1.2, -0.6, -0.6, -0.6, -1.0}},
    {5, {-1.7, -2.5, -1.2, -2.0, -0.6, -1.2, -0.6, -1.0, -0.6, -1.0}},
    {15, {-0.9, -2.0, -0.8, -1.5, -0.3, -1.0, -0.4, -1.0, -1.0, -1.5}},
    {30, {-0.5, -1.5, -0.5, -1.5, -0.2, -1.0, -0.4, -1.0, -0.5, -1.0}},
    {45, {-0.0, -0.0, -0.0, -0.0, -0.0, -0.0, -0.2, -1.0, -0.3, -1.0}},
};
constexpr Rij kNb1[] = {
    {-45, {0, 0, 0, 0, 0, 0, 0.2, 0.2, 0.2, 0.2}},
    {-5, {0, 0, 0, 0, 0, 0, 0.2, 0.2, 0.2, 0.2}},
    {5, {0, 0, 0, 0, 0, 0, 0, 0, 0.2, 0.2}},
    {15, {0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0, 0, 0, 0}},
    {30, {0.7, 0.7, 0.7, 0.7, 0.4, 0.4, 0, 0, 0, 0}},
    {45, {0.7, 0.7, 0.7, 0.7, 0.6, 0.6, 0, 0, 0, 0}},
    {60, {0.7, 0.7, 0.7, 0.7, 0.7, 0.7, -0.2, -1.0, -0.3, -1.0}},
    {75, {0.8, 0.8, 0.8, 0.8, 0.8, 0.8, -0.2, -1.0, -0.3, -1.0}},
};
constexpr Rij kNb2[] = {
    {-45, {-1.4, -2.0, -1.2, -2.0, -1.0, -1.3, -0.9, -1.2, 0, 0}},
    {-30, {-1.5, -2.1, -1.2, -2.0, -1.0, -1.3, -0.9, -1.2, 0, 0}},
    {-15, {-1.9, -2.5, -1.2, -2.0, -0.8, -1.2, -0.8, -1.2, 0, 0}},
    {-5, {-1.8, -2.5, -1.2, -2.0, -0.7, -1.2, -0.6, -1.2, 0, 0}},
    {5, {-1.6, -2.2, -1.3, -2.0, -0.7, -1.2, -0.6, -1.0, 0, 0}},
    {15, {-1.3, -2.0, -1.3, -2.0, -0.6, -1.2, -0.5, -1.0, 0, 0}},
    {30, {-1.1, -1.5, -1.4, -2.0, -0.8, -1.2, -0.5, -1.0, 0, 0}},
    {45, {-1.1, -1.5, -1.4, -2.0, -0.9, -1.2, -0.5, -1.0, 0, 0}},
    {60, {-1.1, -1.5, -1.2, -2.0, -0.8, -1.0, -0.5, -1.0, 0, 0}},
};

struct Tabel {
    const Rij* rijen;
    size_t n;
};

template <size_t N>
Tabel T(const Rij (&r)[N]) {
    return {r, N};
}

// The row of a pitch at or below and the one above (the same row outside the table).
void Omsluit(const Tabel& t, double a, size_t* laag, size_t* hoog) {
    size_t i = 0;
    while (i + 1 < t.n && t.rijen[i + 1].helling <= a) ++i;
    *laag = i;
    *hoog = (a > t.rijen[i].helling && i + 1 < t.n) ? i + 1 : i;
}

// Linear interpolation between values of the same sign (negative zero counts as negative),
// else the value of the nearer pitch.
void Interpoleer(const Tabel& t, double a, double* v) {
    size_t l = 0, h = 0;
    Omsluit(t, a, &l, &h);
    const Rij& p = t.rijen[l];
    const Rij& q = t.rijen[h];
    const double f = h == l ? 0.0 : (a - p.helling) / (q.helling - p.helling);
    for (int k = 0; k < kWaarden; ++k) {
        if (std::signbit(p.v[k]) == std::signbit(q.v[k])) v[k] = p.v[k] + (q.v[k] - p.v[k]) * f;
        else v[k] = f <= 0.5 ? p.v[k] : q.v[k];
    }
}

// The pressure set: the values of the nearest pitch (the lower one at a tie); above 45 degrees
// the zones I and J take the values of the next pitch, where they have suction only.
void Dichtstbij(const Tabel& t, double a, double* v) {
    size_t l = 0, h = 0;
    Omsluit(t, a, &l, &h);
    const Rij& p = t.rijen[l];
    const Rij& q = t.rijen[h];
    const Rij& n = (a - p.helling) <= (q.helling - a) ? p : q;
    for (int k = 0; k < kWaarden; ++k) v[k] = n.v[k];
    if (a > 45.0)
        for (int k = 6; k < kWaarden; ++k) v[k] = q.v[k];
}

// The pressure set of a duopitch roof's zones: the nearest row, with the values of the same sign
// interpolated between the rows (EN 1991-1-4 7.2.5(1); +0.0 is given for interpolation and counts
// as a pressure). The table function keeps the row values it is stored with.
void DrukGeinterpoleerd(const Tabel& t, double a, double* v) {
    Dichtstbij(t, a, v);
    size_t l = 0, h = 0;
    Omsluit(t, a, &l, &h);
    if (h == l) return;
    const Rij& p = t.rijen[l];
    const Rij& q = t.rijen[h];
    const double f = (a - p.helling) / (q.helling - p.helling);
    for (int k = 0; k < kWaarden; ++k)
        if (!std::signbit(p.v[k]) && !std::signbit(q.v[k])) v[k] = p.v[k] + (q.v[k] - p.v[k]) * f;
}

bool Tabel74(bool nb, int32_t theta, double pitch, double* v) {
    for (int k = 0; k < kWaarden; ++k) v[k] = 0.0;
    if (!(pitch >= -90.0 && pitch <= 90.0)) return false;
    // Between -5 and 5 degrees the values of the nearer of the two.
    double a = pitch;
    if (a > -5.0 && a < 5.0) a = a < 0.0 ? -5.0 : 5.0;
    switch (theta) {
        case THETA_0_ONDERDRUK: Interpoleer(nb ? T(kNb0) : T(kCen0), a, v); return true;
        case THETA_0_OVERDRUK: Dichtstbij(nb ? T(kNb1) : T(kCen1), a, v); return true;
        case THETA_90: Interpoleer(nb ? T(kNb2) : T(kCen2), a, v); return true;
        default: return false;
    }
}

void Schrijf(const double* v, double* F10, double* F1, double* G10, double* G1, double* H10, double* H1, double* I10,
             double* I1, double* J10, double* J1) {
    double* uit[kWaarden] = {F10, F1, G10, G1, H10, H1, I10, I1, J10, J1};
    for (int k = 0; k < kWaarden; ++k) Zet(uit[k], v[k]);
}

// EN 1991-1-4 7.2.1: cpe for a loaded area A between cpe,1 (A <= 1 m2) and cpe,10 (A >= 10 m2).
double CpeVoorOppervlak(double cpe10, double cpe1, double A) {
    if (A <= 1.0) return cpe1;
    if (A >= 10.0) return cpe10;
    return cpe1 - (cpe1 - cpe10) * std::log10(A);
}

struct Zone {
    int32_t zone, vlak;
    double afstand, diepte, breedte;
};

bool Geldig(double x) { return std::isfinite(x) && x > 0.0; }

BOOL Geef(const std::vector<KRBEL_WINDDRUKZONE>& z, KRBEL_WINDDRUKZONE** zones, int32_t* aantal) {
    // Without memory the export's guard answers FALSE, through the library's failure path.
    KRBEL_WINDDRUKZONE* r = new KRBEL_WINDDRUKZONE[z.size()];
    std::copy(z.begin(), z.end(), r);
    *zones = r;
    *aantal = static_cast<int32_t>(z.size());
    return TRUE;
}

// Appends a zone of positive size with the coefficients of its table values.
void Voeg(std::vector<KRBEL_WINDDRUKZONE>& z, const Zone& d, const double* s1, const double* s2, double A) {
    if (!(d.diepte > 1e-9) || !(d.breedte > 1e-9)) return;
    KRBEL_WINDDRUKZONE e{};
    e.zone = d.zone;
    e.dakvlak = d.vlak;
    e.afstand = d.afstand;
    e.diepte = d.diepte;
    e.breedte = d.breedte;
    e.oppervlak = d.diepte * d.breedte;
    const int k = 2 * d.zone;
    e.cpe = CpeVoorOppervlak(s1[k], s1[k + 1], A);
    e.cpeTweede = s2 ? CpeVoorOppervlak(s2[k], s2[k + 1], A) : e.cpe;
    z.push_back(e);
}

// Direction of the wind: 0 across the ridge onto the first face, 1 onto the second, 2 along it.
int Richting(double graden) {
    double r = std::fmod(graden, 360.0);
    if (r < 0.0) r += 360.0;
    if (r < 45.0 || r >= 315.0) return 0;
    if (r >= 135.0 && r < 225.0) return 1;
    return 2;
}

}  // namespace

extern "C" {

double EN1_P14_7_2_1_waarde_1_m2() noexcept { return 1.0; }
double EN1_P14_7_2_1_waarde_10_m2() noexcept { return 10.0; }

int32_t EN1_P14_T7_4(int32_t theta, double pitch, double* F10, double* F1, double* G10, double* G1, double* H10,
                     double* H1, double* I10, double* I1, double* J10, double* J1) {
    return PlatGuard(krbel::kFout, 0, [&]() -> int32_t {
    double v[kWaarden];
    const bool ok = Tabel74(false, theta, pitch, v);
    if (!ok)
        for (double& x : v) x = 0.0;
    Schrijf(v, F10, F1, G10, G1, H10, H1, I10, I1, J10, J1);
    return ok ? KRBEL_OK : KRBEL_NOT_OK;
    });
}

BOOL NA1_P14_T7_4(int32_t theta, double pitch, double* F10, double* F1, double* G10, double* G1, double* H10,
                  double* H1, double* I10, double* I1, double* J10, double* J1) {
    return PlatGuard(krbel::kFout, FALSE, [&]() -> BOOL {
    double v[kWaarden];
    const bool ok = Tabel74(true, theta, pitch, v);
    if (!ok)
        for (double& x : v) x = 0.0;
    Schrijf(v, F10, F1, G10, G1, H10, H1, I10, I1, J10, J1);
    return ok ? TRUE : FALSE;
    });
}

BOOL KRBEL_BepaalWinddrukCoefficienten2HellendeDaken(double h, double, double l, double b1, double b2, double bDak,
                                                     double A, double richting, double helling,
                                                     KRBEL_WINDDRUKZONE** zones, int32_t* aantal) {
    return PlatGuard(krbel::kFout, FALSE, [&]() -> BOOL {
    if (!zones || !aantal) return FALSE;
    *zones = nullptr;
    *aantal = 0;
    if (!Geldig(h) || !Geldig(l) || !Geldig(b1) || !Geldig(b2) || !Geldig(bDak) || !std::isfinite(A)) return FALSE;
    const bool nb = KRLIB_GetNormLast() == 2;
    double s0[kWaarden], s1[kWaarden], s2[kWaarden];
    if (!Tabel74(nb, THETA_0_ONDERDRUK, helling, s0)) return FALSE;
    Tabel74(nb, THETA_0_OVERDRUK, helling, s1);
    if (helling >= 5.0 || helling <= -5.0) DrukGeinterpoleerd(nb ? T(kNb1) : T(kCen1), helling, s1);
    Tabel74(nb, THETA_90, helling, s2);
    std::vector<KRBEL_WINDDRUKZONE> z;
    const int r = Richting(richting);
    if (r <= 1) {
        // Figure 7.8 for 0 degrees: crosswind dimension l, e = min(l, 2h).
        const double e = std::min(l, 2.0 * h);
        const int loef = r == 0 ? 0 : 1;
        const double bl = loef == 0 ? b1 : b2, bz = loef == 0 ? b2 : b1;
        const double dF = std::min(e / 10.0, bl);
        Voeg(z, {WINDZONE_F, loef, 0.0, dF, std::min(e / 4.0, l / 2.0)}, s0, s1, A);
        Voeg(z, {WINDZONE_F, loef, 0.0, dF, std::min(e / 4.0, l / 2.0)}, s0, s1, A);
        Voeg(z, {WINDZONE_G, loef, 0.0, dF, std::max(l - e / 2.0, 0.0)}, s0, s1, A);
        Voeg(z, {WINDZONE_H, loef, dF, bl - dF, l}, s0, s1, A);
        const double dJ = std::min(e / 10.0, bz);
        Voeg(z, {WINDZONE_J, 1 - loef, bl, dJ, l}, s0, s1, A);
        Voeg(z, {WINDZONE_I, 1 - loef, bl + dJ, bz - dJ, l}, s0, s1, A);
    } else {
        // Figure 7.8 for 90 degrees: crosswind dimension the roof width, e = min(b, 2h).
        const double e = std::min(bDak, 2.0 * h);
        const double d10 = std::min(e / 10.0, l), d2 = std::min(e / 2.0, l);
        for (int vlak = 0; vlak < 2; ++vlak) {
            const double bv = vlak == 0 ? b1 : b2;
            const double f = std::min(e / 4.0, bv);
            Voeg(z, {WINDZONE_F, vlak, 0.0, d10, f}, s2, nullptr, A);
            Voeg(z, {WINDZONE_G, vlak, 0.0, d10, bv - f}, s2, nullptr, A);
            Voeg(z, {WINDZONE_H, vlak, d10, d2 - d10, bv}, s2, nullptr, A);
            Voeg(z, {WINDZONE_I, vlak, d2, l - d2, bv}, s2, nullptr, A);
        }
    }
    return Geef(z, zones, aantal);
    });
}

BOOL KRBEL_BepaalWinddrukCoefficientenPlatteDaken(double h, double, double l, double, double bDak, double A,
                                                  double richting, KRBEL_WINDDRUKZONE** zones, int32_t* aantal) {
    return PlatGuard(krbel::kFout, FALSE, [&]() -> BOOL {
    if (!zones || !aantal) return FALSE;
    *zones = nullptr;
    *aantal = 0;
    if (!Geldig(h) || !Geldig(l) || !Geldig(bDak) || !std::isfinite(A)) return FALSE;
    // Table 7.2, sharp eaves: the suction values and, for zone I, the pressure value.
    constexpr double kZuiging[kWaarden] = {-1.8, -2.5, -1.2, -2.0, -0.7, -1.2, -0.2, -0.2, 0.0, 0.0};
    constexpr double kDruk[kWaarden] = {-1.8, -2.5, -1.2, -2.0, -0.7, -1.2, 0.2, 0.2, 0.0, 0.0};
    const int r = Richting(richting);
    const double breedte = r <= 1 ? l : bDak;  // across the wind
    const double diepte = r <= 1 ? bDak : l;   // in the wind direction
    const double e = std::min(breedte, 2.0 * h);
    const double d10 = std::min(e / 10.0, diepte), d2 = std::min(e / 2.0, diepte);
    const double f = std::min(e / 4.0, breedte / 2.0);
    std::vector<KRBEL_WINDDRUKZONE> z;
    Voeg(z, {WINDZONE_F, 0, 0.0, d10, f}, kZuiging, kDruk, A);
    Voeg(z, {WINDZONE_F, 0, 0.0, d10, f}, kZuiging, kDruk, A);
    Voeg(z, {WINDZONE_G, 0, 0.0, d10, breedte - 2.0 * f}, kZuiging, kDruk, A);
    Voeg(z, {WINDZONE_H, 0, d10, d2 - d10, breedte}, kZuiging, kDruk, A);
    Voeg(z, {WINDZONE_I, 0, d2, diepte - d2, breedte}, kZuiging, kDruk, A);
    return Geef(z, zones, aantal);
    });
}

void EN1_P14_Delete_press(KRBEL_WINDDRUKZONE* zones) { PlatGuardVoid(krbel::kFout, [&] { delete[] zones; }); }

BOOL EN1_P14_7_2_9(int32_t dominant, int32_t overdruk, int32_t onderdruk, double aDom, double aOverig, double* cpi1,
                   double* cpi2, double h, double d) {
    return PlatGuard(krbel::kFout, FALSE, [&]() -> BOOL {
    double over = 0.2, onder = -0.3;  // 7.2.9(6) note 2
    const double r = aOverig > 0.0 ? aDom / aOverig : (aDom > 0.0 ? 3.0 : 0.0);
    if (dominant && r >= 2.0) {
        // Table 7.1, zones D and E by h / d (linear between 0.25 and 1).
        const double hd = d > 0.0 ? h / d : 1.0;
        const double t = std::clamp((hd - 0.25) / 0.75, 0.0, 1.0);
        const double cpeD = 0.7 + 0.1 * t, cpeE = -0.3 - 0.2 * t;
        const double factor = r >= 3.0 ? 0.9 : 0.75 + 0.15 * (r - 2.0);
        over = factor * cpeD;
        onder = factor * cpeE;
    }
    Zet(cpi1, overdruk ? over : 0.0);
    Zet(cpi2, onderdruk ? onder : 0.0);
    return TRUE;
    });
}

double NA1_P14_4_3_2_Tabel_NB_5(double z, int32_t gebied, int32_t terrein, double* qp) {
    return PlatGuard(krbel::kFout, 0, [&]() -> double {
    Zet(qp, 0.0);
    constexpr double kVb[3] = {29.5, 27.0, 24.5};  // Table NB.1, areas I to III
    double z0 = 0.0, zmin = 0.0;
    switch (terrein) {
        case 0: z0 = 0.005; zmin = 1.0; break;
        case 2: z0 = 0.2; zmin = 4.0; break;
        case 3: z0 = 0.5; zmin = 7.0; break;
        default: return 0.0;
    }
    if (gebied < 1 || gebied > 3 || !(z <= 200.0)) return 0.0;
    const double zz = std::max(z, zmin);
    const double kr = 0.19 * std::pow(z0 / 0.05, 0.07);  // (4.5)
    const double ln = std::log(zz / z0);
    const double vm = kr * ln * kVb[gebied - 1];  // (4.3), c0 = 1
    const double Iv = 1.0 / ln;                   // (4.7), kI = 1, c0 = 1
    const double q = (1.0 + 7.0 * Iv) * 0.5 * 1.25 * vm * vm / 1000.0;  // (4.8) in kN/m2
    Zet(qp, q);
    return q;
    });
}

}  // extern "C"
