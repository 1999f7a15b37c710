// Non-linear section analysis: the section is cut into horizontal strips of concrete (each strip
// the exact part of the polygons between two levels) and the bars as points; a strain plane is
// found for the normal force by bracketed Newton steps on the centroid strain, the ultimate
// curvature by false position on the strain limits, and the curvature for a moment by bisection
// on the moment.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "krbet_intern.h"

#include "bet_snede.h"

using namespace krbet;

namespace {

// Clears the whole field, then copies at most n - 1 bytes: a longer text is cut and still ends in
// a zero. A null source leaves an empty text. n must be at least 1, since n - 1 would wrap at
// zero.
void Kopieer(const char* bron, char* doel, size_t n) {
    std::memset(doel, 0, n);
    if (bron) std::strncpy(doel, bron, n - 1);
}

}  // namespace

extern "C" {

int32_t EN2_P11_3_1_Create_Beton(double fck, int32_t eToeslag, double rho, int32_t eCement, int32_t eTypeLichtbeton,
                                 int32_t /*iReserve*/, int32_t eGewapend, int32_t eOntwerpSituatie, double RH,
                                 double t0, double ts, double /*dReserve*/, int32_t eDiagram,
                                 KRBET_HMATERIAAL* Materiaal) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    // The stress-strain kind is fixed here, and the two unnamed arguments are dropped: zeros go on
    // in their place.
    return KRBET_Create_Beton(fck, SPANREK_PARABOOL, eToeslag, rho, eCement, eTypeLichtbeton, 0, eGewapend,
                              eOntwerpSituatie, RH, t0, ts, 0.0, 0.0, eDiagram, Materiaal);
    });
}

void EN2_P11_3_1_Delete_Beton(KRBET_HMATERIAAL* Materiaal) { PlatGuardVoid(krbet::kFout, [&] { KRBET_Delete_Materiaal(Materiaal); }); }

int32_t EN2_P11_3_2_Create_BetonStaal(double fyd, int32_t eTypeSpanRek, int32_t /*iReserve1*/, int32_t /*iReserve2*/,
                                      double eps_ud, KRBET_HMATERIAAL* Materiaal) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    if (!Materiaal) return 0;
    *Materiaal = nullptr;
    // Written as !(x > 0) so that a NaN is refused too; the handle is already null by then.
    if (!(fyd > 0) || !(eps_ud > 0)) return 0;
    if (!KRBET_Create_BetonStaal(BETONSTAAL_EIGEN + 1, fyd, eps_ud, eTypeSpanRek, 0, 0, Materiaal, 0)) return 0;
    KRBET_MATERIAAL* m = *Materiaal;
    // Set after creation so that the caller's design values stand whatever was derived there; with
    // a factor of 1.0 fyd is not reduced again.
    m->gamma_s = 1.0;
    m->fyd = fyd;
    m->eps_ud = eps_ud;
    return 1;
    });
}

void EN2_P11_3_2_Delete_BetonStaal(KRBET_HMATERIAAL* Materiaal) { PlatGuardVoid(krbet::kFout, [&] { KRBET_Delete_Materiaal(Materiaal); }); }
void NEN6720_Delete_Beton(KRBET_HMATERIAAL* Materiaal) { PlatGuardVoid(krbet::kFout, [&] { KRBET_Delete_Materiaal(Materiaal); }); }
void NEN6720_Delete_BetonStaal(KRBET_HMATERIAAL* Materiaal) { PlatGuardVoid(krbet::kFout, [&] { KRBET_Delete_Materiaal(Materiaal); }); }

int32_t KRBET_AddPoint2SE(STR_SIGMAEPSDIAGRAM* d, const char* text, double eps, double sigma, int32_t eTypeSpanning,
                          int32_t detail_nivo) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    // n_Punt is both the count and the next free index; a full diagram is refused and stays
    // unchanged.
    if (!d || d->n_Punt < 0 || d->n_Punt >= KRBET_SE_MAX_PUNTEN) return 0;
    STR_SIGMAEPSPUNT& p = d->Punt[d->n_Punt++];
    Kopieer(text, p.text, sizeof p.text);
    p.eps = eps;
    p.sigma = sigma;
    p.eTypeSpanning = eTypeSpanning;
    p.detail_nivo = detail_nivo;
    return 1;
    });
}

double KRBET_Diagram_Spanning(const STR_SIGMAEPSDIAGRAM* d, double eps) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    double Et;
    // Reads the branches (Tak), not the points: without branches the stress is 0.
    return d ? DiagramSpanning(d, eps, Et) : 0.0;
    });
}

void KRBET_Set_Materiaal_Diagram(KRBET_MATERIAAL* Staal, const STR_SIGMAEPSDIAGRAM* Diagram) {
    PlatGuardVoid(krbet::kFout, [&] {
    // Only the address is kept, so the diagram must outlive its use by the material. Null brings
    // back the built-in steel law; concrete ignores the field.
    if (Staal) Staal->Diagram = Diagram;
    });
}

double KRBET_Bepaal_Spanning(const KRBET_MATERIAAL* m, double eps) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    double Et;
    return m ? Spanningswet(m, eps, Et) : 0.0;
    });
}

int32_t KRBET_Bepaal_MnkDiagram(BETONDRSN* d, double N, int32_t, int32_t, int32_t nStappen, int32_t,
                                KRBET_MNK_DIAGRAM* Diagram, int32_t) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    if (!d || !Diagram || !d->bGrootheden) return 0;
    Diagram->nPunt = 0;
    const Doorsnede s(d);
    if (!s.Geldig()) return 0;
    // At least one step per side, and the 2n + 1 points must fit in Punt.
    const int32_t n = std::clamp(nStappen, 1, (KRBET_MNK_MAX_PUNTEN - 1) / 2);
    double ka = 0, ea = 0, kb = 0, eb = 0;
    if (!s.Grenskromming(N, +1.0, ka, ea) || !s.Grenskromming(N, -1.0, kb, eb)) return 0;
    int32_t k = 0;
    for (int32_t i = 0; i <= 2 * n; ++i) {
        double kappa, eps0;
        if (i == 0) kappa = kb, eps0 = eb;
        else if (i == 2 * n) kappa = ka, eps0 = ea;
        else {
            // Each side is divided evenly up to its own limit. With n = 4, i = 1 gives 3/4 kb, i =
            // 4 gives 0 and i = 6 gives ka / 2.
            kappa = i < n ? kb * (n - i) / n : ka * (i - n) / n;
            // A curvature without equilibrium is left out, so nPunt may be below 2n + 1; the
            // curvatures still rise.
            if (!s.Evenwicht(N, kappa, eps0)) continue;
        }
        Diagram->Punt[k++] = s.Punt(eps0, kappa);
    }
    Diagram->nPunt = k;
    return 1;
    });
}

int32_t KRBET_Bepaal_Optredende_Rekken(BETONDRSN* d, double N, double M, int32_t, KRBET_REK_RESULTAAT* r,
                                       int32_t* code, int32_t, KRBET_STAAF_RESULTAAT* staven) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    // Failure is assumed until a plane is found. A return of 0 means unusable input; 1 means the
    // analysis ran and the code holds its outcome.
    if (code) *code = KRBET_REK_GEEN_EVENWICHT_N;
    if (r) std::memset(r, 0, sizeof *r);
    if (!d || !d->bGrootheden) return 0;
    const Doorsnede s(d);
    if (!s.Geldig()) return 0;
    double ka = 0, ea = 0, kb = 0, eb = 0;
    if (!s.Grenskromming(N, +1.0, ka, ea) || !s.Grenskromming(N, -1.0, kb, eb)) return 1;
    const double Ma = s.Punt(ea, ka).M, Mb = s.Punt(eb, kb).M;
    // Lets a moment equal to a resistance pass despite rounding: resistances of 200 and -150 give
    // 2e-7.
    const double tol = 1e-9 * std::max({1.0, std::fabs(Ma), std::fabs(Mb)});
    if (M > Ma + tol || M < Mb - tol) {
        if (code) *code = KRBET_REK_GEEN_EVENWICHT_M;
        return 1;
    }
    // The moment grows with the curvature between the two resistances.
    double lo = kb, hi = ka, eps0 = 0, e = 0;
    for (int i = 0; i < 200 && hi - lo > 1e-18; ++i) {
        const double mid = (lo + hi) / 2;
        // The last strain found is the start for the next midpoint, which saves steps as the
        // bracket narrows.
        if (!s.Evenwicht(N, mid, e, e)) break;
        (s.Punt(e, mid).M < M ? lo : hi) = mid;
    }
    const double kappa = (lo + hi) / 2;
    // Solved once more, because e belongs to the last midpoint tried and not to this curvature.
    if (!s.Evenwicht(N, kappa, eps0)) return 1;
    if (code) *code = KRBET_REK_OK;
    if (r) {
        double Nr, Mr;
        // The forces reported are those of the plane found, not the N and M asked for, so a caller
        // can compare them.
        s.Krachten(eps0, kappa, Nr, Mr);
        r->x = s.Zone(eps0, kappa);
        r->kappa = kappa;
        r->eps0 = eps0;
        r->ymin = s.ymin(), r->ymax = s.ymax();
        r->eps_onder = s.Rek(eps0, kappa, s.ymin());
        r->eps_boven = s.Rek(eps0, kappa, s.ymax());
        r->N = Nr, r->M = Mr;
    }
    const LANGSWAPENING* b = d->LangsWapening;
    // The caller provides room for nLangsWapening results, in the order of the section's bars.
    // They are filled only when equilibrium was found.
    for (int32_t i = 0; staven && b && i < d->nLangsWapening; ++i) {
        KRBET_STAAF_RESULTAAT& u = staven[i];
        u.y = b[i].y;
        u.x = b[i].x;
        u.bActief = b[i].Staal && b[i].A > 0 ? 1 : 0;
        u.eps = s.Rek(eps0, kappa, b[i].y);
        // The steel's full stress, without the deduction for displaced concrete that the section's
        // force sum makes for compressed bars.
        u.sigma = u.bActief ? KRBET_Bepaal_Spanning(b[i].Staal, u.eps) : 0.0;
    }
    return 1;
    });
}

}  // extern "C"
