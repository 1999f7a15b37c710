// The steps the balcony-slab and stair-landing calculations share for each strip or beam: the
// reinforcement for a design moment, the crack width for a serviceability moment, the deflection
// from the stiffness along a span, and the span moment of a load on the two end zones.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BetonInvoer.h"
#include "plat_krbet.h"

#pragma pack(push, 4)
struct STR_STROOK_WAPENING {
    double M;          // kNm
    double Nodig;      // mm2
    double Aanwezig;   // mm2, set by the caller
    int32_t Melding;   // 11 when message 11 was added
    float D;           // mm, the reserve slot: the effective depth of the tension bars the step took, for the report (0: M = 0, none)
};
struct STR_STROOK_SCHEUR {
    double M;          // kNm
    double Resultaat[2];
    int32_t Type;      // crack-calculation type in force (1 = full crack pattern)
    int32_t Reserve1;
    double Volledig[2];  // sixth and fifth result of the full rule
    double Overig[2];    // fourth and third result
    int32_t Melding;     // 13 when message 13 was added, else 174 when only 174 was (sigma_s above 0.8 fyk)
    int32_t Reserve2;
};
#pragma pack(pop)
static_assert(sizeof(STR_STROOK_WAPENING) == 32 && offsetof(STR_STROOK_WAPENING, Melding) == 24);
static_assert(offsetof(STR_STROOK_SCHEUR, Type) == 24 && offsetof(STR_STROOK_SCHEUR, Volledig) == 32);
static_assert(offsetof(STR_STROOK_SCHEUR, Overig) == 48 && offsetof(STR_STROOK_SCHEUR, Melding) == 64);

// The result of the reinforcement rule (0 = failure).
int32_t StrookWapening(BETONDRSN* drsn, double M, KRBET_MATERIAAL* staal, STR_STROOK_WAPENING* blok,
                       KRBET_MELDINGEN* meldingen);
// The equivalent diameter (7.12) of the bars on the face M puts in tension,
// sum n phi^2 / sum n phi (0 without bars there).
double StrookGelijkwaardigeDiameter(const BETONDRSN* drsn, double M);
// While it lives, the bars on the face M puts in tension carry phi_eq (7.12) as their diameter,
// for the crack rule, which reads each bar's diameter and takes the largest in (7.11); the
// bars' own diameters come back when it goes. Areas and levels are left as they are.
class GelijkwaardigeTrekStaven {
public:
    GelijkwaardigeTrekStaven(BETONDRSN* drsn, double M);
    ~GelijkwaardigeTrekStaven();
    GelijkwaardigeTrekStaven(const GelijkwaardigeTrekStaven&) = delete;
    GelijkwaardigeTrekStaven& operator=(const GelijkwaardigeTrekStaven&) = delete;

private:
    LANGSWAPENING* staven_ = nullptr;
    int32_t n_ = 0;
    std::vector<double> eigen_;
};
// The message of a steel stress above 0.8 fyk in the serviceability state (7.2(5)).
constexpr int32_t kMeldingStaalspanning = 174;
// 0 when the crack type cannot be read or the rule fails, else the rule's result; sr,max (7.11)
// with phi_eq (7.12) of the tension bars.
int32_t StrookScheur(BETONDRSN* drsn, double M, int32_t milieu, const double dekking[2], const double waarde[2],
                     int32_t soort, STR_STROOK_SCHEUR* blok, KRBET_MELDINGEN* meldingen);
// The two deflections of a moment table (n points of M1, M2, M3) over the span L.
void StrookDoorbuiging(BETONDRSN* drsn, const double (*momenten)[3], double L, int32_t n, double* d1, double* d2);
// The share of the imposed load in the quasi-permanent moments of the deflection tables: psi2 q
// with psi2 the record's one combination factor (0.6 psi0 of the tables falls below psi2 = 0.3 of
// category A, the floors, balconies and stairs of dwellings, under NEN-EN 1990 NB Table A1.1).
constexpr double StrookQuasiBlijvend(double psi) { return psi; }
// The point of row i (0..9) of a deflection table over the span L: the curvature integration
// takes row i as the right end of its segment i (row -1 being the support's zero), so the rows
// stand at (i + 1) L/10, L/10 to L (at i L/10 each curvature would sit one segment to the left
// and the deflection come out 6 % low for a uniform load).
constexpr double StrookTabelPunt(int i, double L) { return (i + 1) * L / 10.0; }
// The deflection of largest size (sign kept) of the curvatures in a table of n + 1 rows of five
// doubles (curvature, segment area, area moment, rotation, deflection) over the span L.
double KrommingIntegreren(double (*tabel)[5], double L, int32_t n);
// The moment at x of a simply supported span L with a uniform load q on its two end zones of
// length a.
double EindzoneVeldmoment(double L, double a, double q, double x);

// What the parts of a balcony or landing share: the concrete, the steel, the covers of faces 0
// and 1 with their environment and minimum-cover blocks, and the layer offset.
struct StrookMateriaal {
    double sterkte;
    char kwaliteit[20];
    int32_t spanrekBeton, staalSoort, spanrekStaal;
    double fyk, eps, korrel;
    double dekking[2], minDekking[2];
    int32_t milieu[2];
    const STR_MINIMUMDEKKING* minDekkingBlok[2];
    double verdeel;
};

// One part as a local bending record (a check of its given bars on a rectangle of the height and
// width), its work record and materials, released when it goes.
struct StrookDeel {
    std::unique_ptr<Str_Beton_HoofdWap> lok;
    BETONDRSN* drsn = nullptr;
    struct Mat {
        KRBET_HMATERIAAL beton{}, staal{};
    } m;
    StrookDeel(const StrookMateriaal& mat, double hoogte, double breedte, int32_t element);
    ~StrookDeel();
    // The bars of a face and their diameter.
    void Staaf(int zijde, const std::string& tekst, double diameter);
    bool Bouw(double kruip, KRBET_MELDINGEN* meldingen);
    // Each face's bars at the one level its strength check takes (the levels last set on the
    // section), so the deflection is that of the section the check counts.
    void StavenOpCheckNiveau();
    StrookDeel(const StrookDeel&) = delete;
    StrookDeel& operator=(const StrookDeel&) = delete;
};

// The bars of a text over a width (the floor's bar-text kind), and their larger diameter.
WapComb StrookStaven(const std::string& tekst, double breedte);
double StrookGrootsteDiameter(const WapComb& c);
