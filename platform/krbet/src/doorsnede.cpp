// The section work record and its materials: set-up, surfaces and bars, the section quantities,
// and the area and second moment of area of the simple shapes.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "krbet_intern.h"

using namespace krbet;

namespace {

KRBET_MATERIAAL* NieuwMateriaal(const char* tag, int line) {
    return static_cast<KRBET_MATERIAAL*>(KRLIB_calloc(tag, 1, sizeof(KRBET_MATERIAAL), __FILE__, line));
}

void VrijMateriaal(KRBET_MATERIAAL* m) {
    if (!m) return;
    win32::ReleaseAddressSlot(m);
    KRLIB_Free(m->eSoort == KRBET_MAT_BETONSTAAL ? "EN2_BetonStaal" : "EN2_Beton", &m, sizeof(KRBET_MATERIAAL),
               __FILE__, __LINE__);
}

// A new material of a kind for the design situation, with the partial factors of Table 2.1N;
// null (and the handle cleared) for invalid data, without a handle, under a variant other than a
// Eurocode one, for an unknown situation or when memory runs out.
KRBET_MATERIAAL* Nieuw(int32_t soort, bool geldig, int32_t situatie, KRBET_HMATERIAAL* handle, double& gc, double& gs) {
    if (!handle) return nullptr;
    *handle = nullptr;
    if (!geldig) return nullptr;
    const int16_t norm = Norm();
    double gp = 0;
    if (!IsEurocode(norm) || EN2_P11_NA_2_4_2_4_tabel_2_1N(situatie, &gc, &gs, &gp) != KRBET_OK) return nullptr;
    KRBET_MATERIAAL* m = NieuwMateriaal(soort == KRBET_MAT_BETON ? "EN2_Beton" : "EN2_BetonStaal", __LINE__);
    if (!m) return nullptr;
    m->eSoort = soort;
    m->e2NormType = norm;
    return m;
}

// A copy of a material into a slot, releasing what the slot held.
int32_t KopieerInSlot(KRBET_HMATERIAAL& slot, const KRBET_MATERIAAL* bron, int32_t soort) {
    if (!bron || bron->eSoort != soort) return 0;
    KRBET_MATERIAAL* kopie = NieuwMateriaal(soort == KRBET_MAT_BETON ? "EN2_Beton" : "EN2_BetonStaal", __LINE__);
    if (!kopie) return 0;
    *kopie = *bron;
    VrijMateriaal(slot);
    slot = kopie;
    return 1;
}

// Area integrals of a closed polygon (the closing edge included), clockwise positive:
// A, the first moments Sx = int x dA and Sy = int y dA, and int y2, x2, xy dA.
struct Integralen {
    double A = 0, Sx = 0, Sy = 0, Iyy = 0, Ixx = 0, Ixy = 0;
};

Integralen Polygoon(const STR_PRF_CONTOURPUNT* p, int32_t n) {
    Integralen r;
    for (int32_t i = 0; i < n; ++i) {
        const double x0 = p[i].y, y0 = p[i].z;
        const double x1 = p[(i + 1) % n].y, y1 = p[(i + 1) % n].z;
        const double c = x0 * y1 - x1 * y0;
        r.A += c / 2.0;
        r.Sx += (x0 + x1) * c / 6.0;
        r.Sy += (y0 + y1) * c / 6.0;
        r.Ixx += (y0 * y0 + y0 * y1 + y1 * y1) * c / 12.0;
        r.Iyy += (x0 * x0 + x0 * x1 + x1 * x1) * c / 12.0;
        r.Ixy += (x0 * y1 + 2.0 * x0 * y0 + 2.0 * x1 * y1 + x1 * y0) * c / 24.0;
    }
    // The shoelace sums count counter-clockwise positive; the sections count clockwise positive.
    r.A = -r.A, r.Sx = -r.Sx, r.Sy = -r.Sy, r.Ixx = -r.Ixx, r.Iyy = -r.Iyy, r.Ixy = -r.Ixy;
    return r;
}

}  // namespace

extern "C" {

double KRBET_Opp(int32_t VormDoorsnede, double AfmX, double AfmY) noexcept {
    if (VormDoorsnede == VORM_RECHTHOEK) return AfmX * AfmY;
    if (VormDoorsnede == VORM_CIRKEL) return kPi / 4.0 * AfmX * AfmX;
    return 0.0;
}

double KRBET_Trgh(int32_t VormDoorsnede, double AfmX, double AfmY) noexcept {
    if (VormDoorsnede == VORM_RECHTHOEK) return AfmX * AfmY * AfmY * AfmY / 12.0;
    if (VormDoorsnede == VORM_CIRKEL) return kPi / 64.0 * std::pow(AfmX, 4);
    return 0.0;
}

double KRBET_Forceer_Momentrichting(double M, int32_t eZijde) noexcept {
    if (std::fabs(M) > kNul) return M;
    return eZijde == WAP_ZIJDE_1 ? 1.0 : -1.0;
}

double KRBET_GetDefaultTheta(int16_t e2NormType) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    if (IsEurocode(e2NormType)) return std::atan(1.0 / 2.5) * 180.0 / kPi;  // cot theta = 2.5
    return e2NormType == KRBET_NT_TGB ? 45.0 : 0.0;
    });
}

int32_t KRBET_Init_Drsn(BETONDRSN* d, int32_t eElementType, int32_t t_dagen) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    if (!d) return 0;
    std::memset(d, 0, sizeof *d);
    d->Versie = 1;
    d->eElementType = eElementType;
    d->t_dagen = t_dagen;
    return 1;
    });
}

int32_t KRBET_Create_Beton(double fck, int32_t eTypeSpanRek, int32_t eToeslag, double rho, int32_t eCement,
                           int32_t eTypeLichtbeton, int32_t /*iReserve*/, int32_t eGewapend, int32_t eOntwerpSituatie,
                           double RH, double t0, double ts, double phi, double h, int32_t /*eDiagram*/,
                           KRBET_HMATERIAAL* Materiaal) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    double gc = 0, gs = 0;
    KRBET_MATERIAAL* m = Nieuw(KRBET_MAT_BETON, fck > 0.0, eOntwerpSituatie, Materiaal, gc, gs);
    if (!m) return 0;
    m->fck = fck;
    m->fcm = Fcm(fck);
    m->eToeslag = eToeslag;
    m->eGewapend = eGewapend;
    m->rho = rho > 0.0 ? rho : KRBET_Bepaal_SM_Beton(eToeslag, eGewapend);
    m->fctm = EN2_P11_3_1_1_fctm(fck);
    m->Ecm = EN2_P11_3_1_1_Ecm(fck);
    if (eToeslag >= TOESLAG_LICHT_1_0 && eToeslag <= TOESLAG_LICHT_2_0) {
        // 11.3.1, 11.3.2: eta_1 and eta_E of the upper density of the class (Table 11.1).
        const double dichtheid = 1000.0 + 200.0 * (eToeslag - TOESLAG_LICHT_1_0);
        m->fctm *= 0.40 + 0.60 * dichtheid / 2200.0;
        m->Ecm *= (dichtheid / 2200.0) * (dichtheid / 2200.0);
    }
    m->fctk005 = 0.7 * m->fctm;
    m->fctk095 = 1.3 * m->fctm;
    m->gamma_c = gc;
    KRBET_Bepaling_Alpha_cc_en_ct(eToeslag, eGewapend, &m->alpha_cc, &m->alpha_ct);
    m->fcd = m->alpha_cc * fck / gc;          // (3.15)
    m->fctd = m->alpha_ct * m->fctk005 / gc;  // (3.16)
    // The section design relations of 3.1.7: the bilinear one of Figure 3.4 where asked, else the
    // parabola-rectangle of Figure 3.3 (also for 3.1.5, which is no design relation, and for the
    // rectangular block of Figure 3.5, which is no relation of a fibre's strain).
    const int32_t soort = eTypeSpanRek == SPANREK_BILINEAIR ? SPANREK_BILINEAIR : SPANREK_PARABOOL;
    m->eTypeSpanRek = soort;
    m->eps_c = EN2_P11_3_1_1_eps_c23(fck, soort);
    m->eps_cu = EN2_P11_3_1_1_eps_cu23(fck, soort);
    m->eCement = eCement;
    (void)eTypeLichtbeton;
    m->RH = RH;
    m->t0 = t0;
    m->ts = ts;
    m->phi = phi;
    m->h = h;
    *Materiaal = m;
    return 1;
    });
}

int32_t KRBET_Create_BetonStaal(int32_t eStaalSoort, double fyk, double eps_uk, int32_t eTypeSpanRek,
                                int32_t /*iReserve1*/, int32_t /*iReserve2*/, KRBET_HMATERIAAL* Materiaal,
                                int32_t eOntwerpSituatie) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    double gc = 0, gs = 0;
    KRBET_MATERIAAL* m = Nieuw(KRBET_MAT_BETONSTAAL, fyk > 0.0 && eps_uk > 0.0, eOntwerpSituatie, Materiaal, gc, gs);
    if (!m) return 0;
    m->eStaalSoort = eStaalSoort;
    m->eTypeSpanRek = eTypeSpanRek;
    m->fyk = fyk;
    m->gamma_s = gs;
    m->fyd = fyk / gs;
    m->Es = EN2_P11_3_2_7_Es();
    m->eps_uk = eps_uk;
    m->eps_ud = EN2_P11_3_2_7_Bepaal_eps_sud(eps_uk);
    // Annex C Table C.1: the lower value of k = (ft/fy)k of the ductility class; the user's own
    // steel has no known hardening (k = 1).
    static const double kKlasse[] = {1.05, 1.08, 1.15};
    const int32_t nummer = eStaalSoort - 1;
    m->k = nummer >= BETONSTAAL_B400A && nummer < BETONSTAAL_EIGEN ? kKlasse[nummer % 3] : 1.0;
    *Materiaal = m;
    return 1;
    });
}

void KRBET_Delete_Materiaal(KRBET_HMATERIAAL* Materiaal) {
    PlatGuardVoid(krbet::kFout, [&] {
    if (!Materiaal) return;
    VrijMateriaal(*Materiaal);
    *Materiaal = nullptr;
    });
}

void KRBET_Set_Drsn_Oppervlak(BETONDRSN* d, int32_t eElementType, int32_t nOppervlak, OPPERVLAK* Oppervlak) {
    PlatGuardVoid(krbet::kFout, [&] {
    if (!d) return;
    d->eElementType = eElementType;
    d->nOppervlak = Oppervlak ? std::max(nOppervlak, 0) : 0;
    d->Oppervlak = Oppervlak;
    d->bGrootheden = 0;
    });
}

int32_t KRBET_Set_MateriaalDwarskrachtBeton(BETONDRSN* d, const KRBET_MATERIAAL* Beton) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    return d ? KopieerInSlot(d->MateriaalDwarskrachtBeton, Beton, KRBET_MAT_BETON) : 0;
    });
}

int32_t KRBET_Set_MateriaalDwarskrachtBetonStaal(BETONDRSN* d, const KRBET_MATERIAAL* Staal) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    return d ? KopieerInSlot(d->MateriaalDwarskrachtBetonStaal, Staal, KRBET_MAT_BETONSTAAL) : 0;
    });
}

int32_t KRBET_Bepaal_Drsn_Grootheden(BETONDRSN* d, int32_t /*eOpties*/, int32_t /*eDiagram*/, int32_t /*iReserve1*/,
                                     int32_t /*iReserve2*/) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    if (!d) return 0;
    d->bGrootheden = 0;
    OPPERVLAK* opp = d->Oppervlak;
    if (!opp || d->nOppervlak <= 0) return 0;
    Integralen tot;
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    bool eerste = true;
    for (int32_t i = 0; i < d->nOppervlak; ++i) {
        OPPERVLAK& o = opp[i];
        const STR_PRF_CONTOURPUNT* p = o.Contour;
        const int32_t n = o.nContour;
        if (!p || n < 3) return 0;
        Integralen r = Polygoon(p, n);
        // The surface record is packed: work on locals, then store.
        double x0 = p[0].y, x1 = p[0].y, y0 = p[0].z, y1 = p[0].z;
        for (int32_t k = 1; k < n; ++k) {
            x0 = std::min(x0, p[k].y), x1 = std::max(x1, p[k].y);
            y0 = std::min(y0, p[k].z), y1 = std::max(y1, p[k].z);
        }
        const double xc = std::fabs(r.A) > kNul ? r.Sx / r.A : 0.0;
        const double yc = std::fabs(r.A) > kNul ? r.Sy / r.A : 0.0;
        o.xmin = x0, o.xmax = x1, o.ymin = y0, o.ymax = y1;
        o.A = r.A;
        o.xc = xc;
        o.yc = yc;
        o.Ixx = r.Ixx - r.A * yc * yc;
        o.Iyy = r.Iyy - r.A * xc * xc;
        o.Ixy = r.Ixy - r.A * xc * yc;
        tot.A += r.A, tot.Sx += r.Sx, tot.Sy += r.Sy, tot.Ixx += r.Ixx, tot.Iyy += r.Iyy, tot.Ixy += r.Ixy;
        if (eerste || x0 < xmin) xmin = x0;
        if (eerste || x1 > xmax) xmax = x1;
        if (eerste || y0 < ymin) ymin = y0;
        if (eerste || y1 > ymax) ymax = y1;
        eerste = false;
    }
    if (tot.A <= kNul) return 0;
    d->Ac = tot.A;
    d->xc = tot.Sx / tot.A;
    d->yc = tot.Sy / tot.A;
    d->Ixx = tot.Ixx - tot.A * d->yc * d->yc;
    d->Iyy = tot.Iyy - tot.A * d->xc * d->xc;
    d->Ixy = tot.Ixy - tot.A * d->xc * d->yc;
    d->xmin = xmin, d->xmax = xmax, d->ymin = ymin, d->ymax = ymax;
    d->h = ymax - ymin;
    d->b = xmax - xmin;
    d->bGrootheden = 1;
    return 1;
    });
}

void KRBET_Set_Drsn_Pos_LangsWapening(BETONDRSN* d, double yBoven, double yOnder) {
    PlatGuardVoid(krbet::kFout, [&] {
    if (!d) return;
    d->yLangsWapBoven = yBoven;
    d->yLangsWapOnder = yOnder;
    });
}

void KRBET_SetLangsWapItem(LANGSWAPENING* s, double x, double y, double diam, int32_t eZijde, int32_t eType,
                           KRBET_MATERIAAL* Staal, double dFactorOppervlak, double dFactorSterkte, int32_t bHoekstaaf,
                           int32_t eVoorspanning, double dVoorspanning, int32_t iReserve1, double dReserve1,
                           double dReserve2, int32_t iReserve2) {
    PlatGuardVoid(krbet::kFout, [&] {
    if (!s) return;
    std::memset(s, 0, sizeof *s);
    s->x = x;
    s->y = y;
    s->diam = diam;
    s->eZijde = eZijde;
    s->eType = eType;
    s->Staal = Staal;
    s->dFactorOppervlak = dFactorOppervlak;
    s->dFactorSterkte = dFactorSterkte;
    s->bHoekstaaf = bHoekstaaf;
    s->eVoorspanning = eVoorspanning;
    s->dVoorspanning = dVoorspanning;
    s->iReserve1 = iReserve1;
    s->dReserve1 = dReserve1;
    s->dReserve2 = dReserve2;
    s->iReserve2 = iReserve2;
    s->A = KRBET_Bepaal_Staaf_Oppervlak(diam, eType, 0, 0.0);
    });
}

void KRBET_Set_Drsn_LangsWapening(BETONDRSN* d, int32_t nStaven, LANGSWAPENING* Staven, const void* /*pReserve*/) {
    PlatGuardVoid(krbet::kFout, [&] {
    if (!d) return;
    d->nLangsWapening = Staven ? std::max(nStaven, 0) : 0;
    d->LangsWapening = Staven;
    double As = 0.0;
    for (int32_t i = 0; i < d->nLangsWapening; ++i) As += Staven[i].A * Staven[i].dFactorOppervlak;
    d->As = As;
    });
}

void KRBET_Delete_Drsn_Ber(BETONDRSN* d) {
    PlatGuardVoid(krbet::kFout, [&] {
    if (!d) return;
    // The library keeps no calculation data beyond the record; the computed quantities go.
    d->bGrootheden = 0;
    });
}

}  // extern "C"
