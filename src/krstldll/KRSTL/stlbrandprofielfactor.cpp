// Section factors in fire: the heated perimeter per unit length over the steel volume per unit
// length, A_m/V of an unprotected and A_p/V of a protected member, for the sides the fire
// reaches. Profile data in metres.
#include <cstring>
#include <string>

#include "TTAssert.h"
#include "kr_guard.h"
#include "plat_krprf.h"
#include "stlbrand.h"

namespace {

constexpr double kMm = 0.001;

struct Zijden {
    bool boven, onder, links, rechts;
    bool AlleenOnder() const { return onder && !boven && !links && !rechts; }
    // True for exactly one of top and bottom with both sides cold; this is the case in which a
    // single flange is treated as the heated section.
    bool AlleenBovenOfOnder() const { return !links && !rechts && (boven != onder); }
    bool Alle() const { return boven && onder && links && rechts; }
};

// Profile values of the library in metres.
struct Profiel {
    int type = 0;
    double h = 0, b = 0, tw = 0, tf = 0, a = 0, A_verf = 0;
    double bo1 = 0, bo2 = 0, bu1 = 0, bu2 = 0, tu = 0;
};

bool LeesProfiel(const char* naam, Profiel& p) {
    if (!naam || !*naam) return false;
    PROFGEG w{};
    STRUCTPROFIELEXTRA extra{};
    // Zero means success here, whereas the other KRPRF getters in these functions report success
    // with a nonzero value.
    if (KRPRF_GetProfWaarden(naam, &w, &extra, KRPRF_DBS_BEIDE, 0, 1) != 0) return false;
    p.type = w.tstype;
    p.h = w.h * kMm, p.b = w.b * kMm, p.tw = w.tw * kMm, p.tf = w.tf * kMm;
    // An area needs the length factor twice. The perimeter below is an area per unit length, thus
    // a length, and takes it once.
    p.a = w.a * kMm * kMm;
    p.A_verf = w.A_verf * kMm;
    p.bo1 = w.bo1 * kMm, p.bo2 = w.bo2 * kMm, p.bu1 = w.bu1 * kMm, p.bu2 = w.bu2 * kMm, p.tu = w.tu * kMm;
    return true;
}

// The type groups here do not overlap, so the order in which Onbekleed tests them does not change
// the outcome. A type added to two groups would make that order matter.
bool IsIVormig(int t) {
    return (t >= 3 && t <= 8) || (t >= 26 && t <= 32) || (t >= 37 && t <= 39) || t == 44 || t == 45 || t == 51;
}
bool IsRondeBuis(int t) { return t == 11 || t == 14 || t == 41; }
bool IsKoker(int t) { return t == 12 || t == 15 || t == 40; }
bool IsRaat(int t) { return t >= 22 && t <= 25; }

void Nul(double* A, double* V, double* P) {
    if (A) *A = 0.0;
    if (V) *V = 0.0;
    if (P) *P = 0.0;
}

// Perimeter and volume of the heated section; ok false when the profile or its rule is missing.
struct Maat {
    bool ok;
    double omtrek, volume;
};
constexpr Maat kGeen{false, 0.0, 0.0};

// Unit conversion, section factor and the range assertion of the automated test runs.
int32_t Uitkomst(const Maat& m, int32_t eenheid, double* A, double* V, double* P) {
    // Clearing first means that a missing profile or rule leaves zeros in the outputs, together
    // with return value 0.
    Nul(A, V, P);
    if (!m.ok) return 0;
    const double omtrek = m.omtrek, volume = m.volume;
    // A volume of zero gives factor 0, which avoids the division and also passes by the range
    // assertion. The assertion looks at the value in 1/m, before conversion.
    const double factor = volume > 0.0 ? omtrek / volume : 0.0;
    if (factor > 0.0 && !(factor > 1.0 && factor < 1000.0))
        TT_AssertFailed("*P > 1 && *P < 1000", __FILE__, __LINE__, "TT_ASSERT");
    const bool mm = eenheid == KRPRF_DIM_MM_2;
    // A perimeter of 1.2 m and a volume of 0.006 m2 give 200 per metre. In millimetres the same
    // section is reported as 1200, 6000 and 0.2.
    if (A) *A = mm ? omtrek * 1000.0 : omtrek;
    if (V) *V = mm ? volume * 1e6 : volume;
    if (P) *P = mm ? factor * 0.001 : factor;
    return 1;
}

// The integrated beams with plates: the start perimeter P0 (the profile's own when it has one),
// the volume and the side rules.
struct Geintegreerd {
    // The side terms are added with their sign, so a reduction must be stored as a negative
    // number.
    double P0, V;
    double boven, onder, links, rechts;  // what an unheated side adds
    double alleenOnderP, alleenOnderV;
};

Maat PasZijdenToe(const Geintegreerd& g, Zijden z) {
    double omtrek = g.P0, volume = g.V;
    if (!z.boven) omtrek += g.boven;
    if (!z.onder) omtrek += g.onder;
    if (!z.links) omtrek += g.links;
    if (!z.rechts) omtrek += g.rechts;
    // Has to stay last: with the bottom alone heated it discards the sums above and replaces the
    // volume too, so that perimeter and volume belong to the same plate.
    if (z.AlleenOnder()) omtrek = g.alleenOnderP, volume = g.alleenOnderV;
    return {true, omtrek, volume};
}

// The library's own perimeter takes precedence; the formula serves only when the stored value is
// practically zero.
double StartOmtrek(const Profiel& p, double formule) { return p.A_verf < 1e-10 ? formule : p.A_verf; }

// IFB and SFB: plate halves and thickness from the library's data, with its base profile.
Maat IfbSfb(bool sfb, const char* naam, Zijden z) {
    Profiel p, basis;
    double d1 = 0, a1 = 0, a2 = 0, t = 0;
    char ouder[MAX_PROFLEN] = {};
    const int32_t ok = sfb ? KRPRF_SFB_geg(naam, &d1, &a1, &a2, &t, ouder, sizeof ouder, nullptr, 0, nullptr, 1)
                           : KRPRF_IFB_geg(naam, &d1, &a1, &a2, &t, ouder, sizeof ouder, nullptr, 0, nullptr, 1);
    // Two profiles are needed: the integrated beam for its own area and stored perimeter, and the
    // base profile named in ouder for flange width, web and perimeter.
    if (!ok || !LeesProfiel(naam, p) || !LeesProfiel(ouder, basis)) return kGeen;
    a1 *= kMm, a2 *= kMm, t *= kMm;
    const double bb = basis.b;
    // SFB joins a whole beam to a plate, so the contact width bb drops out twice; IFB uses half a
    // beam, whose web covers a strip tw of the plate. For SFB, a base perimeter of 1.2, bb 0.2,
    // plate halves 0.2 and t 0.015 give 1.2 - 0.4 + 0.83 = 1.63.
    const double P0 = StartOmtrek(p, sfb ? basis.A_verf - 2.0 * bb + 2.0 * (a1 + a2 + t)
                                         : basis.A_verf / 2.0 + 2.0 * (a1 + a2 + t) - basis.tw);
    // Filled by position with plain doubles, so a swapped pair would compile unnoticed. A side
    // term is half the perimeter less half the flange, one plate edge and one plate half: for P0
    // 1.63 in the example above, 0.815 - 0.1 - 0.015 - 0.2 = 0.5.
    const Geintegreerd g{P0,
                         p.a,
                         -bb,
                         a1 + a2 + 2.0 * t,
                         -(P0 / 2.0 - bb / 2.0 - t - a1),
                         -(P0 / 2.0 - bb / 2.0 - t - a2),
                         a1 + a2 + 2.0 * t,
                         (a1 + a2) * t};
    return PasZijdenToe(g, z);
}

Maat Thq(const char* naam, Zijden z) {
    Profiel p;
    if (!LeesProfiel(naam, p)) return kGeen;
    // Width of the top face, which is what an unheated top takes off the perimeter.
    const double l = p.bo1 + p.bo2 + 2.0 * p.tw;
    // Outline of the hat shape: two webs above the bottom plate, then both faces and both edges of
    // that plate, where the top face stands in for the plate strip it covers. With h 0.25, tu
    // 0.015 and halves of 0.2 this is 0.47 + 0.83 = 1.30.
    const double P0 = StartOmtrek(p, 2.0 * (p.h - p.tu) + 2.0 * (p.bu1 + p.bu2 + p.tu));
    const Geintegreerd g{P0,
                         p.a,
                         -l,
                         p.bu1 + p.bu2 + 2.0 * p.tu,
                         -(P0 / 2.0 - p.bo1 - p.tu - p.bu1),
                         -(P0 / 2.0 - p.bo2 - p.tu - p.bu2),
                         p.bu1 + p.bu2 + 2.0 * p.tu,
                         (p.bu1 + p.bu2) * p.tu};
    return PasZijdenToe(g, z);
}

Maat Dividared(const char* naam, Zijden z) {
    Profiel p;
    STRUCTPROFIELEXTRA_KP_DIVIDARED d{};
    int32_t err = 0;
    if (!LeesProfiel(naam, p) || !KRPRF_KP_Dividared_GetData(naam, &d, &err)) return kGeen;
    const double dbo = d.dbo * kMm, dto = d.dto * kMm, dbu = d.dbu * kMm, dtu = d.dtu * kMm, dtw = d.dtw * kMm,
                 dhw = d.dhw * kMm, dar = d.dar * kMm;
    const double P0 = StartOmtrek(p, 2.0 * (dbo + dto + dbu + dtu - dtw + dhw));
    double omtrek = P0, volume = p.a;
    if (!z.boven) omtrek -= dbo;
    if (!z.onder) omtrek -= 2.0 * dtu + dbu;
    // With both sides cold this leaves the top face, the bottom face and the two bottom flange
    // edges. It must replace the single-side rule, not follow it, or the sides would be deducted
    // twice.
    if (!z.links && !z.rechts)
        omtrek -= P0 - dbo - dbu - 2.0 * dtu;
    else if (!z.links || !z.rechts)
        omtrek -= dto + dhw + (dbu - dbo) / 2.0 + 2.0 * dar;
    // The deductions above already arrive at this perimeter for the bottom alone; what really
    // changes is the volume, from the full section to the bottom flange.
    if (z.AlleenOnder()) omtrek = 2.0 * dtu + dbu, volume = dbu * dtu;
    return {true, omtrek, volume};
}

Maat Raat(const char* naam, Zijden z) {
    Profiel p, basis;
    double aT = 0, hsT = 0;
    char ouder[MAX_PROFLEN] = {};
    if (!KRPRF_Raat_geg(naam, &aT, &hsT, ouder, sizeof ouder, nullptr, 0, nullptr, 1) || !LeesProfiel(naam, p) ||
        !LeesProfiel(ouder, basis))
        return kGeen;
    // Height gained over the base profile. The web grows by d, which adds two faces of d to the
    // perimeter and tw * d to the volume; openings are not subtracted. From 0.30 to 0.45 high with
    // a web of 0.008, that is 0.30 and 0.0012 more.
    const double d = p.h - basis.h;
    const double P0 = StartOmtrek(p, basis.A_verf + 2.0 * d);
    double omtrek = P0, volume = basis.a + basis.tw * d;
    if (!z.boven) omtrek -= p.b;
    if (!z.onder) omtrek -= p.b;
    if (!z.links) omtrek -= P0 / 2.0 - p.b - 2.0 * p.tf;
    if (!z.rechts) omtrek -= P0 / 2.0 - p.b - 2.0 * p.tf;
    // Without this, one heated flange would keep the edges of the cold one: b + 4 tf instead of b
    // + 2 tf. For b 0.3 and tf 0.015 it makes 0.33 instead of 0.36, over a volume of 0.0045.
    if (z.AlleenBovenOfOnder()) omtrek = p.b + 2.0 * p.tf, volume = p.b * p.tf;
    return {true, omtrek, volume};
}

// Chooses the rule by library type. Types with plates or openings go to their own functions, which
// read the profile again by name; the rest is worked out here from the stored perimeter and area.
Maat Onbekleed(const char* naam, Zijden z) {
    Profiel p;
    if (!LeesProfiel(naam, p)) return kGeen;
    switch (p.type) {
        case 18: return IfbSfb(false, naam, z);
        case 19: return IfbSfb(true, naam, z);
        case 20: return Thq(naam, z);
        case 50: return Dividared(naam, z);
        case 52: return kGeen;  // no fire section factor unprotected
        default: break;
    }
    if (IsRaat(p.type)) return Raat(naam, z);
    double omtrek = p.A_verf, volume = p.a;
    if (IsIVormig(p.type)) {
        if (!z.boven) omtrek -= p.b;
        if (!z.onder) omtrek -= p.b;
        // Half the perimeter less one flange width and two flange edges, so the edges stay counted
        // with the flanges and not with the sides.
        if (!z.links) omtrek -= p.A_verf / 2.0 - p.b - 2.0 * p.tf;
        if (!z.rechts) omtrek -= p.A_verf / 2.0 - p.b - 2.0 * p.tf;
        if (z.AlleenBovenOfOnder()) omtrek = p.b + 2.0 * p.tf, volume = p.b * p.tf;
    } else if (IsRondeBuis(p.type)) {
        // the whole perimeter, whatever the sides
    } else if (IsKoker(p.type)) {
        if (!z.boven) omtrek -= p.b;
        if (!z.onder) omtrek -= p.b;
        if (!z.links) omtrek -= p.h;
        if (!z.rechts) omtrek -= p.h;
    } else if (!z.Alle()) {
        // Other shapes have no rule for partial heating, so they get a result only when the four
        // sides are heated.
        return kGeen;
    }
    return {true, omtrek, volume};
}

// A box cover follows the outline of the section at its clearances; a contour cover, and every
// kind without a box rule (tubes, tees, angles, integrated beams), keeps the unprotected perimeter.
Maat Bekleed(const char* naam, bool contour, Zijden z, double spBoven, double spOnder, double spLinks,
             double spRechts) {
    Profiel p;
    if (!LeesProfiel(naam, p)) return kGeen;
    // Must come before the call to Onbekleed, which returns no result for this type. The contour
    // flag and the clearances play no part on this route.
    if (p.type == 52) return Thq(naam, z);
    // Supplies the steel volume as well as the perimeter, and rejects a profile or heating case
    // without a rule before the box is worked out.
    const Maat m = Onbekleed(naam, z);
    if (!m.ok || contour || !(IsIVormig(p.type) || IsKoker(p.type) || IsRaat(p.type))) return m;
    double v = p.h + spBoven + spOnder;
    double w = p.b + spLinks + spRechts;
    // An unheated side has no cover and so no clearance. This must be settled before the perimeter
    // is formed, because v and w are both added and deducted below.
    if (!z.boven) v -= spBoven;
    if (!z.onder) v -= spOnder;
    if (!z.links) w -= spLinks;
    if (!z.rechts) w -= spRechts;
    // Start from the closed box and take off the open sides. For h 0.30, b 0.15, clearances of
    // 0.01 and a cold top, v is 0.31 and w 0.17, so 0.96 - 0.17 = 0.79 remains.
    double omtrek = 2.0 * (v + w);
    if (!z.boven) omtrek -= w;
    if (!z.onder) omtrek -= w;
    if (!z.links) omtrek -= v;
    if (!z.rechts) omtrek -= v;
    // One flange heated alone (the volume is that flange's): the box round the flange, b + 2 t_f, not its face b.
    if (!IsKoker(p.type) && z.AlleenBovenOfOnder())
        omtrek = w + 2.0 * (p.tf + (z.onder ? spOnder : spBoven));
    // The cover changes the perimeter but adds no steel, so the volume stays that of the
    // unprotected section.
    return {true, omtrek, m.volume};
}

Zijden Z(int32_t b, int32_t o, int32_t l, int32_t r) { return Zijden{b != 0, o != 0, l != 0, r != 0}; }

}  // namespace

// Codes build up the heated sides: 1 is the bottom, 2 adds the right, 3 the left and 4 the top.
// Any other code leaves the four sides cold.
KR_CAPI void KRSTL_Brand_Bep_VerhitteZijden(int32_t eVerhitting, int32_t* bBoven, int32_t* bOnder, int32_t* bLinks,
                                            int32_t* bRechts) {
    KrGuardVoid([&] {
        const bool onder = eVerhitting >= 1 && eVerhitting <= 4;
        const bool rechts = eVerhitting >= 2 && eVerhitting <= 4;
        const bool links = eVerhitting == 3 || eVerhitting == 4;
        const bool boven = eVerhitting == 4;
        if (bBoven) *bBoven = boven;
        if (bOnder) *bOnder = onder;
        if (bLinks) *bLinks = links;
        if (bRechts) *bRechts = rechts;
    });
}

KR_CAPI int32_t KRSTL_Brand_Bep_ProfielFactorOnbekleed(const char* naam, int32_t bBoven, int32_t bOnder,
                                                       int32_t bLinks, int32_t bRechts, int32_t eenheid, double* A_m,
                                                       double* V, double* P) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        return Uitkomst(Onbekleed(naam, Z(bBoven, bOnder, bLinks, bRechts)), eenheid, A_m, V, P);
    });
}

// The clearances are expected in metres whatever eenheid says; that argument governs the results
// alone. A gap of 20 mm is passed as 0.02.
KR_CAPI int32_t KRSTL_Brand_Bep_ProfielFactorBekleed(const char* naam, int32_t bContour, int32_t bBoven,
                                                     int32_t bOnder, int32_t bLinks, int32_t bRechts, double spBoven,
                                                     double spOnder, double spLinks, double spRechts, int32_t eenheid,
                                                     double* A_p, double* V, double* P) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        return Uitkomst(Bekleed(naam, bContour != 0, Z(bBoven, bOnder, bLinks, bRechts), spBoven, spOnder, spLinks,
                                spRechts),
                        eenheid, A_p, V, P);
    });
}

// One entry for both cases. Without a cover, bContour and the four clearances are ignored.
KR_CAPI int32_t KRSTL_Brand_Bep_ProfielFactor(const char* naam, int32_t bBekleed, int32_t bContour, int32_t bBoven,
                                              int32_t bOnder, int32_t bLinks, int32_t bRechts, double spBoven,
                                              double spOnder, double spLinks, double spRechts, int32_t eenheid,
                                              double* A, double* V, double* P) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (bBekleed)
            return KRSTL_Brand_Bep_ProfielFactorBekleed(naam, bContour, bBoven, bOnder, bLinks, bRechts, spBoven, spOnder,
                                                        spLinks, spRechts, eenheid, A, V, P);
        return KRSTL_Brand_Bep_ProfielFactorOnbekleed(naam, bBoven, bOnder, bLinks, bRechts, eenheid, A, V, P);
    });
}

// This entry and the ones below go straight to one rule and skip the choice by type in Onbekleed,
// so the caller must pass a name of the matching kind.
KR_CAPI int32_t KRSTL_Brand_IFB_Profielfactor(const char* naam, int32_t bBoven, int32_t bOnder, int32_t bLinks,
                                              int32_t bRechts, int32_t eenheid, double* A_m, double* V, double* P) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        return Uitkomst(IfbSfb(false, naam, Z(bBoven, bOnder, bLinks, bRechts)), eenheid, A_m, V, P);
    });
}

KR_CAPI int32_t KRSTL_Brand_SFB_Profielfactor(const char* naam, int32_t bBoven, int32_t bOnder, int32_t bLinks,
                                              int32_t bRechts, int32_t eenheid, double* A_m, double* V, double* P) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        return Uitkomst(IfbSfb(true, naam, Z(bBoven, bOnder, bLinks, bRechts)), eenheid, A_m, V, P);
    });
}

// Accepts a type 52 name too, which the general unprotected entry refuses.
KR_CAPI int32_t KRSTL_Brand_THQ_Profielfactor(const char* naam, int32_t bBoven, int32_t bOnder, int32_t bLinks,
                                              int32_t bRechts, int32_t eenheid, double* A_m, double* V, double* P) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        return Uitkomst(Thq(naam, Z(bBoven, bOnder, bLinks, bRechts)), eenheid, A_m, V, P);
    });
}

KR_CAPI int32_t KRSTL_Brand_KP_Dividared_Profielfactor(const char* naam, int32_t bBoven, int32_t bOnder,
                                                       int32_t bLinks, int32_t bRechts, int32_t eenheid, double* A_m,
                                                       double* V, double* P) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        return Uitkomst(Dividared(naam, Z(bBoven, bOnder, bLinks, bRechts)), eenheid, A_m, V, P);
    });
}

// For this rule the name must also lead to a base profile, since the volume is built from the base
// and not from the section's own area.
KR_CAPI int32_t KRSTL_Brand_RAAT_Profielfactor(const char* naam, int32_t bBoven, int32_t bOnder, int32_t bLinks,
                                               int32_t bRechts, int32_t eenheid, double* A_m, double* V, double* P) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        return Uitkomst(Raat(naam, Z(bBoven, bOnder, bLinks, bRechts)), eenheid, A_m, V, P);
    });
}
