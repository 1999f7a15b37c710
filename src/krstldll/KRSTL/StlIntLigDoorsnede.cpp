// Sections of integrated floor beams from the outline contour of the profile library, less the
// plate regions that carry the slab reaction locally (transverse shear and transverse bending)
// and, for a Dividared, the shear from restrained warping; with zero loads the gross section.
// Also the reduced properties of a member section, the IFB cut to a class-3 plate and the
// section data of the profile loader.
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "StlAlloc.h"
#include "StlBrandIntLig.h"
#include "StlDrsnKlasse.h"
#include "StlGeldig.h"
#include "StlIntLigContour.h"
#include "StlInvoerKontrole.h"
#include "StlProfMat.h"
#include "StlStaal.h"
#include "StlTypen.h"
#include "Stlintlig.h"
#include "TTAssert.h"
#include "kr_guard.h"
#include "krutl_aliases.h"
#include "plat_krlib.h"
#include "plat_krprf.h"
#include "stlbrand.h"

namespace {

// Loads, plate widenings and shear forces up to this size count as zero.
constexpr double kEpsilon = 2.220446049250313e-16;  // 2^-52
constexpr int kPuntBuffer = 100;
constexpr int kPrecisie = 5;
// Allocation and release of a point list use this same tag.
constexpr char kTagContour[] = "Contour";

// ---- region primitives -----------------------------------------------------------------------

// Plate thickness that carries the line load q in transverse shear.
double BenodigdeDikteDwarskracht(double q, double fyd) { return q / (fyd / std::sqrt(3.0)); }

// Depth, at each face of a plate of thickness t, of the layer that carries the transverse moment
// q (c - |y|) plastically; 9999999 when the plate cannot carry it.
double DiepteMomentLaag(double t, double q, double c, double fyd, double y) {
    // The moment falls linearly from q c at the root to 0 at the tip. For t 20, fyd 200, q 400 and
    // c 30 the root moment is 12000 against a resistance of 20000, and the layer depth is 10 -
    // sqrt(100 - 60) = 3.68.
    const double m = (c - std::fabs(y)) * q;
    // The value exceeds any real thickness, so the test in PlaatDraagt fails without a separate
    // error path.
    if (m > t * t / 4.0 * fyd) return 9999999.0;
    return t / 2.0 - std::sqrt(std::max(0.0, t * t / 4.0 - m / fyd));  // never negative but for rounding
}

// A point list of n points, all on the outline (eType 0).
::Contour* Punten(int n) {
    return static_cast<::Contour*>(KRLIB_calloc(kTagContour, static_cast<size_t>(n), sizeof(::Contour), __FILE__, __LINE__));
}

// A null p means that the region could not be made. The struct does not free its points;
// VoegGebiedToe takes them over, also when it refuses the region.
struct Gebied {
    ::Contour* p = nullptr;
    int n = 0;
};

// n counts the corners including the repeated first one, so the callers pass five for a rectangle.
Gebied Rechthoek(const double (*hoeken)[2], int n) {
    Gebied g{Punten(n), n};
    if (!g.p) return Gebied{};
    for (int i = 0; i < n; ++i) g.p[i] = ::Contour{hoeken[i][0], hoeken[i][1], CONTOURLIJN};
    return g;
}

// The shear layer lies around the mid-plane at z 0 and runs from the root at y 0 to the load at y
// c. A plate thinner than the layer gives an empty region.
Gebied ContourDwarskrachtGebied(double t, double q, double c, double fyd) {
    const double e = BenodigdeDikteDwarskracht(q, fyd);
    if (t < e) return Gebied{};
    const double h[5][2] = {{c, e / 2}, {0, e / 2}, {0, -e / 2}, {c, -e / 2}, {c, e / 2}};
    return Rechthoek(h, 5);
}

Gebied ContourMomentGebied(double t, double q, double c, double fyd) {
    // This is the root moment test of DiepteMomentLaag, done first so that its 9999999 does not
    // end up as a contour point.
    if (q * c > t * t / 4.0 * fyd) return Gebied{};
    Gebied g{Punten(13), 13};
    if (!g.p) return Gebied{};
    for (int i = 0; i <= 10; ++i) {
        // Eleven points run from the tip, where the depth is 0, to the root, where it is largest.
        // The corner (0, 0) and a copy of the first point then close the region along the face.
        const double y = c - c / 10.0 * i;
        g.p[i] = ::Contour{y, DiepteMomentLaag(t, q, c, fyd, y), CONTOURLIJN};
    }
    g.p[11] = ::Contour{0.0, 0.0, CONTOURLIJN};
    g.p[12] = g.p[0];
    return g;
}

// The rectangle is centred on y 0 and stands on z 0. The caller shifts it to the face that it has
// to touch.
Gebied ContourMiddenGebied(double diepte, double breedte) {
    const double h[5][2] = {
        {-breedte / 2, diepte}, {-breedte / 2, 0}, {breedte / 2, 0}, {breedte / 2, diepte}, {-breedte / 2, diepte}};
    return Rechthoek(h, 5);
}

// The strip from w - dw to w over the full thickness, centred on the mid-plane; as a hole it takes
// the widened plate back to its real width.
Gebied ContourSmallerePlaat(double t, double w, double dw) {
    const double h[5][2] = {{w, t / 2}, {w - dw, t / 2}, {w - dw, -t / 2}, {w, -t / 2}, {w, t / 2}};
    return Rechthoek(h, 5);
}

// The load of a side as a downward magnitude: a negative (downward) q counts with its absolute
// value, an upward or zero one as 0.
double Neerwaarts(double q) { return q < 0.0 ? -q : 0.0; }
// A side without load gets no region at all, which keeps empty surfaces out of the list.
bool Belast(double q) { return std::fabs(q) > kEpsilon; }

// The working list of a section routine: the outline in entry 0 and the regions after it. The
// point lists are freed when the list goes.
class Werklijst {
public:
    // The capacity must not exceed the 14 entries of s_. The zero fill gives the unused entries
    // null pointers and zero counts.
    explicit Werklijst(int capaciteit) : cap_(capaciteit) { std::memset(static_cast<void*>(s_), 0, sizeof s_); }
    ~Werklijst() { KRUTL_VrijContouren(s_, n_, __FILE__, __LINE__); }
    // A copy would hold the same point lists and release them a second time.
    Werklijst(const Werklijst&) = delete;
    Werklijst& operator=(const Werklijst&) = delete;

    // The outline from the profile library's points; the bounds widen.
    bool Omtrek(const char* aanroeper, const STR_PRF_VPUNT* punten, int32_t n, STR_DRSN_GEG& d) {
        // The bounds start inverted, so the first real coordinate replaces both the minimum and
        // the maximum.
        d.ymin = d.zmin = 99999999.0;
        d.ymax = d.zmax = -99999999.0;
        // The cast requires STR_PRF_OPPERV and Opperv to have the same layout. On failure n_ stays
        // 0 and the destructor gets an empty list.
        if (!KRPRF_VullenContour(aanroeper, punten, n, reinterpret_cast<STR_PRF_OPPERV*>(&s_[0]), &d.ymin, &d.ymax,
                                 &d.zmin, &d.zmax))
            return false;
        n_ = 1;
        return true;
    }
    // Adds a region (a hole), mirrored to the left side when links; shifted by (dy, dz). False
    // when the region could not be made; its area goes to *A when given.
    bool VoegGebiedToe(Gebied g, bool links, double dy, double dz, float* A = nullptr, int richting = -1) {
        // An empty region or a full list is refused. The points are released here in that case, so
        // the caller must not free g.p after either result.
        if (!g.p || n_ >= cap_) {
            if (g.p) KRLIB_Free(kTagContour, &g.p, sizeof(::Contour), __FILE__, __LINE__);
            return false;
        }
        // Mirroring comes before the shift, because dy is given for the final side. A region from
        // 0 to 50 becomes -50 to 0 and with dy -60 ends at -110 to -60; the other order would put
        // it on the wrong spot.
        if (links) KRUTL_SpiegelContour(g.p, g.n);
        KRUTL_VerschuifContour(dy, dz, g.p, g.n);
        // Mirroring reverses the direction of travel, hence direction 1 for a left region. A
        // caller that mirrors or places points in another way passes richting itself.
        KRUTL_InitContourDoorsnede(&s_[n_], g.p, g.n, richting >= 0 ? richting : (links ? 1 : 0), 1.0, 1.0, 1, nullptr);
        if (A) *A = static_cast<float>(std::fabs(KRUTL_OppervlakContour(g.p, g.n)));
        ++n_;
        return true;
    }
    Opperv& operator[](int i) { return s_[i]; }
    int Aantal() const { return n_; }

    // Section properties over the list (mode 3), the surface check; 1 when the properties came.
    int32_t Eigenschappen(STR_DRSN_GEG& d) {
        // The contour routine reports success with 0; the section routines return 1 for it, so the
        // value is turned round at the end.
        const int r = Contour_SectionProperties(s_, n_, 3, &d.Atot, &d.yz, &d.zz, &d.Iy, &d.Iz, &d.Cyz, &d.alp, &d.Imax,
                                                &d.Imin, &d.bwy, &d.Ayb, &d.Ayo, &d.Sy, &d.bwz, &d.Azb, &d.Azo, &d.Sz,
                                                &d.yh, &d.zh, &d.Wyp, &d.Wzp);
        // The check relies on the outline being entry 0 with the holes behind it. A failed check
        // is reported, but the returned value depends on r alone.
        if (!KRUTL_Opperv_Check_Oppervlaktes(n_, s_, d.Atot, CTR_CHECK_POS_EN_REST_NEG | CTR_CHECK_OVERLAPPING))
            TT_AssertFailed("KRUTL_Opperv_Check_Oppervlaktes (n_Opperv, Opperv, pDrsnGeg->Atot, CTR_CHECK_POS_EN_REST_NEG "
                            "| CTR_CHECK_OVERLAPPING) == Ok",
                            __FILE__, __LINE__, "TT_ASSERT");
        return r == 0 ? 1 : 0;
    }

private:
    Opperv s_[14];
    int cap_;
    int n_ = 0;
};

// The plate test of one plate: 2 z + e <= t on both sides.
bool PlaatDraagt(double t, const double q[2], const double arm[2], double fyd) {
    // The two moment layers at the faces and the shear layer in the middle must fit in one
    // thickness. With t 20, fyd 200, q 400 and arm 30 this is 2 x 3.68 + 3.46 = 10.8, so the plate
    // carries it. An unloaded side needs 0 and passes.
    for (int i = 0; i < 2; ++i) {
        const double e = BenodigdeDikteDwarskracht(q[i], fyd);
        const double z = DiepteMomentLaag(t, q[i], arm[i], fyd, 0.0);
        if (2.0 * z + e > t) return false;
    }
    return true;
}

// The shear and moment regions of both sides of one plate; the left ones mirrored. Each region
// lies at the plate whose mid-plane is zMidden and whose lower face is zOnder, from yWortel[i]
// outwards. Their areas go to the area record when given.
bool PlaatGebieden(Werklijst& w, double t, const double q[2], const double arm[2], double fyd, const double yWortel[2],
                   double zMidden, double zOnder, STR_DRSN_GEG_OPPERV* opp = nullptr) {
    // Index 0 is the left side and index 1 the right side, here and in the q, arm and yWortel
    // arrays.
    float* dwk[2] = {opp ? &opp->AGeb_DwkA_Li : nullptr, opp ? &opp->AGeb_DwkA_Re : nullptr};
    float* mom[2] = {opp ? &opp->AGeb_MomA_Li : nullptr, opp ? &opp->AGeb_MomA_Re : nullptr};
    // The shear regions are shifted to the mid-plane and the moment regions to the lower face,
    // since their own z 0 lies there. On a false result the regions already added stay in the
    // list, whose destructor frees them.
    for (int i = 0; i < 2; ++i)
        if (Belast(q[i]) && !w.VoegGebiedToe(ContourDwarskrachtGebied(t, q[i], arm[i], fyd), i == 0,
                                             i == 0 ? -yWortel[0] : yWortel[1], zMidden, dwk[i]))
            return false;
    for (int i = 0; i < 2; ++i)
        if (Belast(q[i]) && !w.VoegGebiedToe(ContourMomentGebied(t, q[i], arm[i], fyd), i == 0,
                                             i == 0 ? -yWortel[0] : yWortel[1], zOnder, mom[i]))
            return false;
    return true;
}

// The larger root depth of the moment layers of both sides, 0 when no side is loaded.
double WortelDiepte(double t, const double q[2], const double arm[2], double fyd) {
    double z = 0.0;
    // The middle region has one depth for both sides, so the more heavily loaded side decides it.
    for (int i = 0; i < 2; ++i)
        if (Belast(q[i])) z = std::max(z, DiepteMomentLaag(t, q[i], arm[i], fyd, 0.0));
    return z;
}

// A profile name of at most 47 characters (a longer one is cut).
void ProfielNaam(char (&naam)[48], const char* formaat, ...) {
    va_list args;
    va_start(args, formaat);
    std::vsnprintf(naam, sizeof naam, formaat, args);
    va_end(args);
}

template <typename T>
void Zet(T* p, T v) {
    if (p) *p = v;
}

// The plate sizes, parent name and outline of an IFB or SFB from the profile library; the sizes
// and the parent go to the caller's outputs.
struct PlaatGegevens {
    double d1 = 0, bu1 = 0, bu2 = 0, t = 0;
    char ouder[48] = "";
    STR_PRF_VPUNT punten[kPuntBuffer];
    int32_t n = 0;
};
using PlaatGegFunctie = int32_t (*)(const char*, double*, double*, double*, double*, char*, int32_t, STR_PRF_VPUNT*,
                                    int32_t, int32_t*, int32_t);
bool HaalPlaatGegevens(PlaatGegFunctie f, const char* naam, PlaatGegevens& g, double* d1, double* bu1, double* bu2,
                       double* t, char* suffix, int32_t suffixSize) {
    // The caller's outputs are written only after the library has found the profile; on failure
    // they keep their old values. The parent name is cut to suffixSize.
    if (!f(naam, &g.d1, &g.bu1, &g.bu2, &g.t, g.ouder, sizeof g.ouder, g.punten, kPuntBuffer, &g.n, kPrecisie))
        return false;
    Zet(d1, g.d1), Zet(bu1, g.bu1), Zet(bu2, g.bu2), Zet(t, g.t);
    if (suffix && suffixSize > 0) std::snprintf(suffix, static_cast<size_t>(suffixSize), "%s", g.ouder);
    return true;
}

}  // namespace

// ---- IFB --------------------------------------------------------------------------------------

KR_CAPI int32_t KRSTL_ifb_ber(const STR_PROFIEL_GEG* profiel, double qLi, double armLi, double qRe, double armRe,
                              double fyd, double* d1, double* bu1, double* bu2, double* tu, char* suffix,
                              int32_t suffixSize, STR_DRSN_GEG* drsn) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (!drsn || !profiel) return 0;
        // The record is cleared before the first lookup, so a name that is not found leaves zeros
        // instead of old values.
        std::memset(static_cast<void*>(drsn), 0, sizeof *drsn);
        PlaatGegevens g;
        if (!HaalPlaatGegevens(KRPRF_IFB_geg, profiel->naam, g, d1, bu1, bu2, tu, suffix, suffixSize)) return 0;
        const double D1 = g.d1, B1 = g.bu1, B2 = g.bu2, T = g.t;
        const char* ouder = g.ouder;
        STR_PRF_VPUNT* punten = g.punten;
        int32_t& n = g.n;

        // A plate narrower than the arm is widened to it; the widening is taken out again below.
        const double extra[2] = {std::max(0.0, armLi - B1), std::max(0.0, armRe - B2)};
        // With B1 150 and armLi 180, extra is 30 and the side becomes 180 wide. Later the strip
        // from 150 to 180 is cut out, so the slab load keeps its full arm while the section keeps
        // its real plate.
        const double breed[2] = {B1 + extra[0], B2 + extra[1]};
        if (extra[0] > kEpsilon || extra[1] > kEpsilon) {
            char naam[48];
            ProfielNaam(naam, "IFB%.0lf-%.0lf/%.0lf*%.0lf+%s", D1, breed[0], breed[1], T, ouder);
            double x[4];
            // The widened outline replaces the points and count fetched before. Its sizes go to
            // scratch variables, so the caller's outputs still describe the real plate.
            if (!KRPRF_IFB_geg(naam, &x[0], &x[1], &x[2], &x[3], nullptr, 0, punten, kPuntBuffer, &n, kPrecisie)) return 0;
        }
        // Room for the outline, two shear regions, two moment regions and two strips.
        Werklijst w(7);
        if (!w.Omtrek("KRSTL_ifb_ber", punten, n, *drsn)) return 0;
        const double q[2] = {Neerwaarts(qLi), Neerwaarts(qRe)}, arm[2] = {armLi, armRe};
        if (!PlaatDraagt(T, q, arm, fyd)) return 0;
        // The plate of an IFB is loaded from the centre line, so both roots lie at y 0. Its upper
        // face is at z 0, with the mid-plane at -T/2 and the lower face at -T.
        const double wortel[2] = {0.0, 0.0};
        if (!PlaatGebieden(w, T, q, arm, fyd, wortel, -T / 2, -T)) return 0;
        for (int i = 0; i < 2; ++i)
            if (extra[i] > kEpsilon && !w.VoegGebiedToe(ContourSmallerePlaat(T, breed[i], extra[i]), i == 0, 0.0, -T / 2))
                return 0;
        return w.Eigenschappen(*drsn);
    });
}

// ---- SFB --------------------------------------------------------------------------------------

KR_CAPI int32_t KRSTL_sfb_ber(const STR_PROFIEL_GEG* profiel, double qLi, double armLi, double qRe, double armRe,
                              double fyd, double* d1, double* bu1, double* bu2, double* tp, char* suffix,
                              int32_t suffixSize, STR_DRSN_GEG* drsn) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (!drsn || !profiel) return 0;
        std::memset(static_cast<void*>(drsn), 0, sizeof *drsn);
        PlaatGegevens g;
        if (!HaalPlaatGegevens(KRPRF_SFB_geg, profiel->naam, g, d1, bu1, bu2, tp, suffix, suffixSize)) return 0;
        const double B1 = g.bu1, B2 = g.bu2, T = g.t;
        const char* ouder = g.ouder;
        const STR_PRF_VPUNT* punten = g.punten;
        const int32_t n = g.n;
        STR_PROFIELWAARDEN s{};
        // This lookup reports success with 0, unlike the geometry functions around it that return
        // 0 on failure.
        if (KRPRF_GetProfWaarden(ouder, &s, nullptr, 3, 0, 1) != 0) return 0;
        KRPRF_ProfDim(&s, KRPRF_DIM_MM);
        const double H = s.h, b = s.b, tw = s.tw, tf = s.tf, r = s.r;
        // The outline, four regions in the plate, the middle region and four in the bottom flange
        // make ten.
        Werklijst w(10);
        if (!w.Omtrek("KRSTL_sfb_ber", punten, n, *drsn)) return 0;

        const double q[2] = {Neerwaarts(qLi), Neerwaarts(qRe)};
        // The plate cantilevers from the flange edge at b/2, and its arm cannot be longer than the
        // plate itself. With B1 200, b 180 and armLi 130 the arm becomes 110.
        const double arm[2] = {std::max(0.0, std::min(armLi, B1 - b / 2)), std::max(0.0, std::min(armRe, B2 - b / 2))};
        // The flange bends from the root of its fillet: b 180, tw 8.5 and r 15 give 90 - 4.25 - 12
        // = 73.75.
        const double flensArm = b / 2 - tw / 2 - 0.8 * r;
        const double armFlens[2] = {flensArm, flensArm};
        // The slab load passes through the plate and then through the bottom flange, so both must
        // carry it in full.
        if (!PlaatDraagt(T, q, arm, fyd) || !PlaatDraagt(tf, q, armFlens, fyd)) return 0;
        const double wortel[2] = {b / 2, b / 2};
        // z is 0 at mid-height of the rolled profile, so the plate lies directly below -H/2.
        if (!PlaatGebieden(w, T, q, arm, fyd, wortel, -H / 2 - T / 2, -H / 2 - T)) return 0;
        // Below the flange the moment layer continues from one plate root to the other, over the
        // width b and with the larger root depth.
        if ((Belast(q[0]) || Belast(q[1])) &&
            !w.VoegGebiedToe(ContourMiddenGebied(WortelDiepte(T, q, arm, fyd), b), false, 0.0, -H / 2 - T))
            return 0;
        // The bottom flange of the standard profile, from the centre line.
        const double halfFlens[2] = {b / 2, b / 2}, geen[2] = {0.0, 0.0};
        // These regions use b/2 as arm, longer than flensArm in the test above.
        // ContourMomentGebied may therefore still refuse the load, and the result is then 0.
        if (!PlaatGebieden(w, tf, q, halfFlens, fyd, geen, -H / 2 + tf / 2, -H / 2)) return 0;
        return w.Eigenschappen(*drsn);
    });
}

// ---- THQ --------------------------------------------------------------------------------------

KR_CAPI int32_t KRSTL_thq_ber(const STR_PROFIEL_GEG* profiel, double qLi, double armLi, double qRe, double armRe,
                              double fyd, double* d1, double* d2, double* d3, double* d4, double* d5, double* d6,
                              double* d7, STR_DRSN_GEG* drsn) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (!drsn || !profiel) return 0;
        std::memset(static_cast<void*>(drsn), 0, sizeof *drsn);
        double d[7] = {};
        STR_PRF_VPUNT punten[kPuntBuffer];
        int32_t n = 0;
        if (!KRPRF_THQ_geg(profiel->naam, &d[0], &d[1], &d[2], &d[3], &d[4], &d[5], &d[6], punten, kPuntBuffer, &n,
                           kPrecisie))
            return 0;
        double* uit[7] = {d1, d2, d3, d4, d5, d6, d7};
        for (int i = 0; i < 7; ++i) Zet(uit[i], d[i]);
        Werklijst w(6);
        if (!w.Omtrek("KRSTL_thq_ber", punten, n, *drsn)) return 0;
        // d[6] is used as the plate thickness and x0 as the outer side of the web, where the plate
        // starts to cantilever. With d[2] 200 and d[1] 10 it is 105.
        const double t = d[6], x0 = d[2] / 2 + d[1] / 2;
        const double q[2] = {Neerwaarts(qLi), Neerwaarts(qRe)};
        // The arm is limited to the plate outside the web and does not go below 0 for a plate that
        // ends within it.
        const double arm[2] = {std::max(0.0, std::min(armLi, d[4] - x0)), std::max(0.0, std::min(armRe, d[5] - x0))};
        // A THQ whose plate fails the test still gets its regions and section data, with result 0.
        const bool draagt = PlaatDraagt(t, q, arm, fyd);
        const double wortel[2] = {x0, x0};
        // A load too large for shear or bending alone gives an empty region and ends the routine
        // here. The section data of a failing plate are therefore filled in only when each layer
        // fits but their sum does not.
        if (!PlaatGebieden(w, t, q, arm, fyd, wortel, -d[0] - t / 2, -d[0] - t)) return 0;
        if ((Belast(q[0]) || Belast(q[1])) &&
            !w.VoegGebiedToe(ContourMiddenGebied(WortelDiepte(t, q, arm, fyd), d[2] + d[1]), false, 0.0, -d[0] - t))
            return 0;
        const int32_t r = w.Eigenschappen(*drsn);
        // The properties are already in drsn at this point; the result 0 tells the caller that the
        // plate does not carry the load.
        return draagt ? r : 0;
    });
}

// ---- Dividared --------------------------------------------------------------------------------

KR_CAPI int32_t KRSTL_KP_Dividared_ber(const STR_PROFIEL_GEG* profiel, double qLi, double armLi, double qRe,
                                       double armRe, double FvEd, int32_t schotAanwezig, double fyd, int32_t,
                                       int32_t, const STR_VLAK*, double* d1, double* d2, double* d3, double* d4,
                                       double* d5, double* d6, double* d7, STR_DRSN_GEG* drsn,
                                       STR_DRSN_GEG_OPPERV* opperv) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        // Unlike the other section routines this one also needs the area record, as the region
        // areas and the gross area are written to it.
        if (!drsn || !profiel || !opperv) return 0;
        std::memset(static_cast<void*>(drsn), 0, sizeof *drsn);
        std::memset(static_cast<void*>(opperv), 0, sizeof *opperv);
        STRUCTPROFIELEXTRA_KP_DIVIDARED dv{};
        // The default weld throats of the product.
        dv.dLasdikteLijfBoven = 4, dv.dLasdikteLijfOnder = 5, dv.dLasdikteSchotBoven = 5, dv.dLasdikteSchotOnder = 6;
        dv.dLasdikteSchotZijkant = 15;
        int32_t fout = 0;
        if (!KRPRF_KP_Dividared_GetData(profiel->naam, &dv, &fout)) return 0;
        double d[7] = {};
        STR_PRF_VPUNT punten[kPuntBuffer];
        int32_t n = 0;
        if (!KRPRF_KP_Dividared_geg(profiel->naam, &dv, &d[0], &d[1], &d[2], &d[3], &d[4], &d[5], &d[6], punten,
                                    kPuntBuffer, &n, kPrecisie))
            return 0;
        double* uit[7] = {d1, d2, d3, d4, d5, d6, d7};
        for (int i = 0; i < 7; ++i) Zet(uit[i], d[i]);
        Werklijst w(14);
        if (!w.Omtrek("KRSTL_KP_Dividared_ber", punten, n, *drsn)) return 0;

        // x0 is the root of the cantilever and wMi equals 2 x0, so the middle region fills exactly
        // the gap between both roots. With d[2] 300, dar 20 and d[1] 10 they are 125 and 250.
        const double t = d[6], x0 = d[2] / 2 - dv.dar - d[1] / 2, wMi = d[2] - 2 * dv.dar - d[1];
        const double q[2] = {Neerwaarts(qLi), Neerwaarts(qRe)}, arm[2] = {armLi, armRe};
        if (!PlaatDraagt(t, q, arm, fyd)) return 0;
        const double wortel[2] = {x0, x0};
        if (!PlaatGebieden(w, t, q, arm, fyd, wortel, -d[0] - t / 2, -d[0] - t, opperv)) return 0;
        // Without slab load zMi stays 0 and the warping layer may use the whole thickness of the
        // bottom plate.
        double zMi = 0.0;
        if (Belast(q[0]) || Belast(q[1])) {
            zMi = WortelDiepte(t, q, arm, fyd);
            if (!w.VoegGebiedToe(ContourMiddenGebied(zMi, wMi), false, 0.0, -d[0] - t, &opperv->AGeb_MomA_Mi)) return 0;
        }

        // Restrained warping: the layers of both plates that carry its shear.
        if (std::fabs(FvEd) > kEpsilon) {
            const double tauRd = fyd / std::sqrt(3.0);
            // Size of the warping shear stress at one detail point. The sign is dropped, because
            // only the thickness that it takes up matters.
            const auto tau = [&](int punt) {
                return std::fabs(KRSTL_KP_Dividared_BepTauVerhWelving(
                    schotAanwezig, punt, static_cast<float>(FvEd), static_cast<float>(dv.dz - dv.dtw),
                    static_cast<float>(d[0] + d[6]), static_cast<float>(d[3]), static_cast<float>(d[2]),
                    static_cast<float>(dv.dBreedteSlobgatFlens), static_cast<float>(d[6]), static_cast<float>(d[4] + d[5])));
            };
            // The shear over the full plate width is concentrated in the part between the roots.
            // At a tenth of tauRd, with d[6] 20, a plate width of 500 and wMi 250, the layer is
            // 0.1 x 20 x 500 / 250 = 4.
            const double tNodig = tau(DETAIL_PUNT_ONDPLT_OND) / tauRd * d[6] * (d[4] + d[5]) / wMi;
            // The moment layer rises from the lower face and the warping layer hangs from the
            // upper face. Together they must fit in the plate, otherwise the two holes would
            // overlap.
            if (d[6] < tNodig + zMi) return 0;
            // A layer of at most 1e-4 is left out as negligible.
            if (tNodig > 1e-4 &&
                !w.VoegGebiedToe(ContourMiddenGebied(tNodig, wMi), false, 0.0, -d[0] - tNodig, &opperv->AGeb_WlvOnd_Mi))
                return 0;
            const double tBoven = tau(DETAIL_PUNT_BOVPLT_BOV) / tauRd * d[3];
            // This is the case where the stress in the top plate exceeds tauRd.
            if (tBoven > d[3]) return 0;
            // The slot splits the top plate into two strips. With d[2] 300 and sleuf 60 each is
            // 120 wide, and the left one is centred at -90, from -150 to -30.
            const double sleuf = dv.dBreedteSlobgatFlens, b = (d[2] - sleuf) / 2;
            if (tBoven > 1e-4) {
                Gebied li = ContourMiddenGebied(tBoven, b);
                // The copy must be made before the left region is handed over: VoegGebiedToe
                // shifts those points and takes ownership of them.
                Gebied re{li.p ? Punten(li.n) : nullptr, li.n};
                if (re.p) KRUTL_KopieerContourPunten(re.p, li.p, li.n);
                if (!w.VoegGebiedToe(li, false, -(b / 2 + sleuf / 2), -d[3], &opperv->AGeb_WlvBov_Li, 0)) {
                    // The list has dealt with the left points itself, but the copy has not been
                    // handed over yet and must be released here.
                    if (re.p) KRLIB_Free(kTagContour, &re.p, sizeof(::Contour), __FILE__, __LINE__);
                    return 0;
                }
                // The copy is the shifted left region, mirrored to the right.
                if (re.p) KRUTL_VerschuifContour(-(b / 2 + sleuf / 2), -d[3], re.p, re.n);
                // The copy already has its final distance from the centre, so it is only mirrored;
                // direction 1 goes with the reversed order of its points.
                if (!w.VoegGebiedToe(re, true, 0.0, 0.0, &opperv->AGeb_WlvBov_Re, 1)) return 0;
            }
        }
        const int32_t r = w.Eigenschappen(*drsn);
        // Entry 0 is the outline alone, so this area leaves out the regions. It is filled in
        // whatever the value of r.
        opperv->A_bruto = static_cast<float>(KRUTL_OppervlakContour(w[0].Contour, w[0].n_Contour));
        return r;
    });
}

// ---- reduced properties of a member section -------------------------------------------------

KR_CAPI int32_t KRSTL_IntLig_BepGeredProfielgrootheden(STR_PROFIEL_GEG* PG, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG,
                                                       STR_KRACHTEN* KR, STR_RESULTATEN* RES, int16_t iProf,
                                                       int16_t iMat, int16_t iSnede, STR_PROFIEL_GEG* pgRed,
                                                       STR_DRSN_GEG_OPPERV* opperv) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        // RES and KR are optional: without them the loads, arms and shear force are 0. For iProf
        // and iMat just the lower bound is tested, so the caller must keep them within the arrays.
        if (!PG || !MG || !IG || !pgRed || iProf < 0 || iMat < 0 || !KRSTL_GeldigeIndex(IG->DG.get(), iSnede)) return 0;
        const int32_t schot = KRSTL_IntLig_IsSchotAanwezigInDezeDoorsnede(IG, iSnede);
        const double qLi = RES ? RES->q_max_Onderplaat[0] : 0.0, qRe = RES ? RES->q_max_Onderplaat[1] : 0.0;
        const double armLi = RES ? RES->e1_zijde[0] - RES->e2_zijde_basis[0] : 0.0;
        const double armRe = RES ? RES->e1_zijde[1] - RES->e2_zijde_basis[1] : 0.0;
        const bool brand = KRSTL_IsBrandBerekeningActief(IG) != 0;
        double fyd = KRSTL_GetFydReken(IG, iSnede);
        // In fire the strength is reduced by the factor for the type of this section. With a
        // layered temperature distribution this single factor is not applied.
        if (brand && !IG->eGelaagdeTemperatuursverdeling) fyd *= IG->ky_Theta[KRSTL_GetDrsnTypeOpDoorsnede(IG, iSnede)];
        fyd /= MG[iMat].Gamma_M0;
        // The reduced profile starts as a copy of the full one, so each later return leaves at
        // least the unreduced values in pgRed.
        if (!KRSTL_Copy_Pg(pgRed, &PG[iProf])) return 0;

        const int32_t klasse = IG->DG[iSnede].ePG_Klasse;
        // Class 3 and slender sections keep the full profile and count as success; the plastic
        // layers apply to classes 1 and 2.
        if (klasse == DRSN_KLASSE_3 || klasse == DRSN_PLOOIGEVOELIG) return 1;
        if (klasse != DRSN_KLASSE_1 && klasse != DRSN_KLASSE_2) {
            TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown section class");
            return 0;
        }
        STR_DRSN_GEG d;
        std::memset(static_cast<void*>(&d), 0, sizeof d);
        STR_DRSN_GEG_OPPERV oppLokaal;
        double x[7];
        char suffix[48];
        int32_t r = 0;
        switch (pgRed->type) {
            case PRF_IFB:
                r = KRSTL_ifb_ber(pgRed, qLi, armLi, qRe, armRe, fyd, &x[0], &x[1], &x[2], &x[3], suffix, sizeof suffix, &d);
                break;
            case PRF_SFB:
                r = KRSTL_sfb_ber(pgRed, qLi, armLi, qRe, armRe, fyd, &x[0], &x[1], &x[2], &x[3], suffix, sizeof suffix, &d);
                break;
            case PRF_THQ:
                r = KRSTL_thq_ber(pgRed, qLi, armLi, qRe, armRe, fyd, &x[0], &x[1], &x[2], &x[3], &x[4], &x[5], &x[6], &d);
                break;
            case PRF_KP_DIVIDARED: {
                // Shear force of this section for the restrained warping, 0 when no valid force
                // record is present.
                const double FvEd = KR && KRSTL_GeldigeIndex(KR->KR_D, iSnede) ? KR->KR_D[iSnede].vsd[1] : 0.0;
                const bool brandVlakken = IG->belcombtype == 6 && RES && RES->pBrandIntLig && brand;
                const STR_VLAK* vlakken =
                    brandVlakken ? KRSTL_IntLig_GetVlakkenBrandPointer(IG, RES, static_cast<int16_t>(iSnede + 1)) : nullptr;
                // The Dividared routine refuses a null area record, so a local one takes its place
                // when the caller does not want the areas.
                r = KRSTL_KP_Dividared_ber(pgRed, qLi, armLi, qRe, armRe, FvEd, schot, fyd, IG->belcombtype,
                                           brandVlakken ? BRAND_VLAKKEN : 0, vlakken, &x[0], &x[1], &x[2], &x[3], &x[4],
                                           &x[5], &x[6], &d, opperv ? opperv : &oppLokaal);
                break;
            }
            default: return 0;
        }
        // On failure the copied profile values stay as they are and the caller sees the result of
        // the section routine.
        if (r != 1) return r;
        // The area from the contour may come out slightly above that of the profile, and a reduced
        // section must not gain area.
        pgRed->a = std::min(static_cast<float>(d.Atot), PG[iProf].a);
        // The contour has its own origin, while the profile counts from the lowest corner. With zz
        // -150 and zmin -320 the stored distance is 170.
        pgRed->yz = static_cast<float>(d.yz - d.ymin);
        pgRed->zz = static_cast<float>(d.zz - d.zmin);
        pgRed->yh = static_cast<float>(d.yh - d.ymin);
        pgRed->zh = static_cast<float>(d.zh - d.zmin);
        pgRed->i[0] = static_cast<float>(d.Iy);
        pgRed->i[1] = static_cast<float>(d.Iz);
        pgRed->Cyz = static_cast<float>(d.Cyz);
        pgRed->s[0] = static_cast<float>(d.Sy);
        pgRed->s[1] = static_cast<float>(d.Sz);
        pgRed->wpl[0] = static_cast<float>(d.Wyp);
        pgRed->wpl[1] = static_cast<float>(d.Wzp);
        pgRed->istr[0] = pgRed->a > 0.0f ? static_cast<float>(std::sqrt(pgRed->i[0] / pgRed->a)) : 0.0f;
        pgRed->istr[1] = pgRed->a > 0.0f ? static_cast<float>(std::sqrt(pgRed->i[1] / pgRed->a)) : 0.0f;
        // The farthest fibre gives the smaller elastic modulus. With distances of 130 and 170 the
        // division is by 170; a distance of 0 gives modulus 0.
        const double vz = std::max(d.zmax - d.zz, d.zz - d.zmin), vy = std::max(d.ymax - d.yz, d.yz - d.ymin);
        pgRed->w[0] = vz > 0.0 ? static_cast<float>(pgRed->i[0] / vz) : 0.0f;
        pgRed->w[1] = vy > 0.0 ? static_cast<float>(pgRed->i[1] / vy) : 0.0f;
        pgRed->hoek = static_cast<float>(d.alp);
        return 1;
    });
}

// ---- IFB cut to a class-3 plate ----------------------------------------------------------------

KR_CAPI int32_t VERDIEPINGBOUW_IFB_Als_Klasse3(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                               STR_INVOER_GEG* IG, int16_t iProf, int16_t iMat, int16_t iSnede) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (!PG || !MG || !IG || iProf < 0 || iMat < 0 || !KRSTL_GeldigeIndex(IG->DG.get(), iSnede)) return 0;
        // Local copies keep the old profile, material and section data steady while
        // KRSTL_Bep_ProfGeg works on the same arrays and indices.
        const STR_PROFIEL_GEG P = PG[iProf];
        const STR_MATERIAAL_GEG M = MG[iMat];
        const STR_DOORSN_STAALSTAAF D = IG->DG[iSnede];
        double d1 = 0, bu1 = 0, bu2 = 0, tu = 0;
        char ouder[48] = "";
        STR_PRF_VPUNT punt[1];
        int32_t n = 0;
        if (!KRPRF_IFB_geg(P.naam, &d1, &bu1, &bu2, &tu, ouder, sizeof ouder, punt, 1, &n, 1)) return 0;
        // The strength is a divisor in the outstand limit below, so 0 or less ends the call here.
        if (D.fMG_fyd <= 0.0f) return 0;
        // The class-3 outstand limit 14 epsilon of EN 1993-1-1 Table 5.2, less 2 mm.
        const double w = 14.0 * tu * std::sqrt(235.0 / D.fMG_fyd) - 2.0;
        // Only a wider side is cut: with unequal sides the smaller one keeps its width, with sides
        // less than 1 apart the total 2 w is used. For tu 15 and a strength of 355, w is 14 x 15 x
        // 0.814 - 2 = 168.9, and the equal case prints 338.
        char naam[48];
        if (std::fabs(bu2 - bu1) < 1.0)
            ProfielNaam(naam, "IFB%.0lf-%.0lf*%.0lf+%s", d1, 2.0 * w, tu, ouder);
        else if (bu2 > bu1)
            ProfielNaam(naam, "IFB%.0lf-%.0lf/%.0lf*%.0lf+%s", d1, bu1, w, tu, ouder);
        else
            ProfielNaam(naam, "IFB%.0lf-%.0lf/%.0lf*%.0lf+%s", d1, w, bu2, tu, ouder);
        // The new profile is requested for the same iProf and iMat, with the class and production
        // data of the old one.
        return KRSTL_Bep_ProfGeg(naam, D.ePG_Klasse, P.min_klasse, P.gewalst, P.warm_koud, M.staalsoort, D.fMG_fyd,
                                 M.e_modulus, M.soort_gewicht, M.poisson, iProf, iMat, IG->eRekenModule, IG->belcombtype,
                                 P.pExtra_PG, PG, PG4, MG);
    });
}

// ---- section data of the profile loader ---------------------------------------------------------

int32_t KRSTL_BerekenDrsnGegevens(STR_PROFIEL_GEG* pg, int32_t belcombtype) {
    // The result goes into the record that hangs on the profile. Without a profile, extra data or
    // that record there is nowhere to store it, and the result is 0.
    STR_EXTRA_PROFIEL_GEG* extra = pg ? pg->pExtra_PG.get() : nullptr;
    if (!extra || !extra->pDrsnGeg) return 0;
    // The gross section: no slab loads, a nominal strength.
    constexpr double fyd = 1000.0;
    // Scratch space for the plate sizes and parent name, which are not needed here.
    double x[7];
    char suffix[48];
    // With zero loads each plate test passes and no region is added, so the outline alone gives
    // the properties. The strength drops out of the result but must not be 0, as the shear
    // thickness divides by it.
    switch (pg->type) {
        case PRF_IFB:
            return KRSTL_ifb_ber(pg, 0, 0, 0, 0, fyd, &x[0], &x[1], &x[2], &x[3], suffix, sizeof suffix, extra->pDrsnGeg);
        case PRF_SFB:
            return KRSTL_sfb_ber(pg, 0, 0, 0, 0, fyd, &x[0], &x[1], &x[2], &x[3], suffix, sizeof suffix, extra->pDrsnGeg);
        case PRF_THQ:
            return KRSTL_thq_ber(pg, 0, 0, 0, 0, fyd, &x[0], &x[1], &x[2], &x[3], &x[4], &x[5], &x[6], extra->pDrsnGeg);
        case PRF_KP_DIVIDARED:
            // The Dividared also needs its area record, which the other types here do without.
            if (!extra->pOppervGeg) return 0;
            return KRSTL_KP_Dividared_ber(pg, 0, 0, 0, 0, 0, 0, fyd, belcombtype, 0, nullptr, &x[0], &x[1], &x[2], &x[3],
                                          &x[4], &x[5], &x[6], extra->pDrsnGeg, extra->pOppervGeg);
        default: return KRSTL_BerekenDrsnGegevens_Raat(pg, belcombtype);
    }
}
