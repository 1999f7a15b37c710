// The torsion design core follows EN 1992-1-1 6.3.2 for the thin-walled closed section of the
// rectangle (t_ef = A/u, A_k, u_k): stirrups per leg A_t = TEd/(2 A_k fywd cot theta) added to the
// shear share A_v/legs, TRd,max of (6.30) in the interaction (6.29), the longitudinal bars
// TEd u_k cot theta/(2 A_k fyd).
#include "BetonTorsie.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "BetonDoorsnede.h"
#include "BetonDoorsnedeFiguur.h"
#include "BetonDwarskracht.h"
#include <string>
#include "BetonModules.h"
#include "KrConOnderdelen.h"
#include "KrbetUi.h"
#include "kr_export.h"
#include "kr_guard.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"

namespace {

constexpr double kEps52 = 2.220446049250313e-16;

double F(double v) { return static_cast<double>(static_cast<float>(v)); }
int32_t TekstSoort(int32_t t) { return t >= 0 && t <= 3 ? BetonElementType_NaarStaafTekstSoort(t) : 0; }

// The shear-torsion work record.
struct Dwkwr {
    double fcd, fs, bw, h, staaf, phi, dekking, Asl;
    double a, dFactor, b, c, VEd, TEd, MEd, sMin, L, x, NEd;
    bool ontwerp;
    double sVoorgeschreven = 0.0;
    // results
    double V = 0, M = 0, T = 0, VRdc = 0, VRdmax = 0, TRdc = 0, TRdmax = 0, ucTV = 0, ucS = 0;
    double Av = 0, At = 0, Asl_t = 0, rho = 0, TRd = 0, VRd = 0, slMax = 0;
    double s = 0, theta = 45, d = 0, z = 0;
    int32_t sneden = 0, status = 0, code = 0, teWeinig = 0;
    bool torsie = false;
    // the longitudinal bars under torsion (prescribed stirrups)
    double factor = 0, MRd = 0;
    bool weerstanden = false;  // step 8 gave TRd and VRd of the prescribed stirrups
    int32_t zijdenTekort = 0;
    bool min732Trek = false;
    bool alleenMinimum = false;  // (6.31) holds: the minimum links only
};


int32_t MapCode(int32_t c) {
    switch (c) {
        case 1: return 142;
        case 2: return 145;
        case 3: return 133;
        case 4: return 134;
        default: return 0;
    }
}

// 9. The longitudinal bars under torsion. The torsion bars A_sl (6.28) are spread over the four
// faces by their lengths along u_k (b - t_ef and h - t_ef, t_ef as the library takes it); a side
// without bars of its own passes its share to the corner bars of the top and bottom faces while
// it is at most 350 mm long (9.2.3(4)), a longer one is short of bars. Face j keeps A_j - share_j
// for bending: its factor is A_j / (A_j - share_j); the governing factor is the largest. Above 1
// each face's bars are scaled down by their own factor for the moment resistance (the remainder
// that face spares; one factor over all bars would take the sides' share from the bottom bars
// too), then back. A face whose bars cannot hold its share is marked (bit j) and no MRd is
// computed.
// The thin-walled section of the rectangle as the library takes it: t_ef = A/u, not below twice
// the distance of the bars' centre to the edge, the largest of the top and bottom faces that hold
// bars (6.3.2(1)); the wall's centre line has the sides lb and lh, length u_k.
struct DunneWand {
    double tef = 0, lb = 0, lh = 0, uk = 0;
};
DunneWand Wand(const Dwkwr& k, const BETONDRSN* drsn) {
    DunneWand w;
    double a = k.h - k.d;
    const LANGSWAPENING* staven = drsn->LangsWapening.get();
    for (int32_t zijde = 0; zijde < 2; ++zijde) {
        double A = 0.0, Ay = 0.0;
        for (int32_t i = 0; staven && i < drsn->nLangsWapening; ++i) {
            if (staven[i].eZijde != zijde || !(staven[i].A > 0.0)) continue;
            const double f = staven[i].dFactorOppervlak;
            A += staven[i].A * (f > 0.0 ? f : 1.0), Ay += staven[i].A * (f > 0.0 ? f : 1.0) * staven[i].y;
        }
        if (A > 0.0) a = std::max(a, zijde == 0 ? drsn->ymax - Ay / A : Ay / A - drsn->ymin);
    }
    w.tef = std::min(std::max(k.bw * k.h / (2.0 * (k.bw + k.h)), 2.0 * a), std::min(k.bw, k.h) / 2.0);
    w.lb = k.bw - w.tef, w.lh = k.h - w.tef, w.uk = 2.0 * (w.lb + w.lh);
    return w;
}

// The section's longitudinal bar area per face (0 top, 1 bottom, 2 and 3 the sides).
void ZijdeOppervlakken(const BETONDRSN* drsn, double A[4]) {
    const LANGSWAPENING* staven = drsn->LangsWapening.get();
    for (int j = 0; j < 4; ++j) A[j] = 0.0;
    for (int32_t i = 0; staven && i < drsn->nLangsWapening; ++i) {
        const int32_t z = staven[i].eZijde;
        const double a = staven[i].A, f = staven[i].dFactorOppervlak;
        if (z >= 0 && z < 4) A[z] += a * (f > 0.0 ? f : 1.0);
    }
}

// A side of at most 350 mm without bars of its own is served by the corner bars (9.2.3(4)).
constexpr double kZijdeZonderStaven = 350.0;

void LangsTorsie(Dwkwr& k, BETONDRSN* drsn, double N, double Mx, double L) {
    k.factor = 0.0, k.MRd = 0.0, k.zijdenTekort = 0;
    LANGSWAPENING* staven = drsn->LangsWapening.get();
    const int32_t n = drsn->nLangsWapening;
    if (!(k.Asl_t > 1e-5) || k.bw <= 0.0 || k.h <= 0.0) return;
    double A[4];
    ZijdeOppervlakken(drsn, A);
    const DunneWand wand = Wand(k, drsn);
    const double lb = wand.lb, lh = wand.lh, uk = wand.uk;
    if (!(uk > 0.0)) return;
    double deel[4] = {k.Asl_t * lb / uk, k.Asl_t * lb / uk, k.Asl_t * lh / uk, k.Asl_t * lh / uk};
    int32_t tekort = 0;
    for (int j = 2; j < 4; ++j) {
        if (A[j] >= 1e-5) continue;
        if (lh > kZijdeZonderStaven) tekort |= 1 << j;
        deel[0] += deel[j] / 2.0, deel[1] += deel[j] / 2.0, deel[j] = 0.0;
    }
    double F = 1.0, Fzijde[4] = {1.0, 1.0, 1.0, 1.0};
    for (int j = 0; j < 4; ++j) {
        if (deel[j] <= 1e-5) continue;
        if (A[j] - deel[j] <= 1e-5) {
            tekort |= 1 << j;
            continue;
        }
        Fzijde[j] = A[j] / (A[j] - deel[j]);
        F = std::max(F, Fzijde[j]);
    }
    k.factor = F, k.zijdenTekort = tekort;
    if (tekort || F <= 1.0 || !staven || n <= 0) return;
    std::vector<double> oud(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        const double f = staven[i].dFactorOppervlak;
        const int32_t z = staven[i].eZijde;
        oud[static_cast<size_t>(i)] = f;
        staven[i].dFactorOppervlak = (f > 0.0 ? f : 1.0) / (z >= 0 && z < 4 ? Fzijde[z] : 1.0);
    }
    KRBET_Set_Drsn_LangsWapening(drsn, n, staven, nullptr);
    double MRd = 0.0;
    int32_t code = 0;
    if (KRBET_Bepaal_Opneembaar_Moment(drsn, N, Mx, 1, 0, L, 99999.0, 0.0, 0.0, 0, &MRd, 0, 1, 0, 0, 0.0, 0, 0, &code) == 1)
        k.MRd = MRd;
    for (int32_t i = 0; i < n; ++i) staven[i].dFactorOppervlak = oud[static_cast<size_t>(i)];
    KRBET_Set_Drsn_LangsWapening(drsn, n, staven, nullptr);
}

void Kern(Str_Beton_Torsiewap& r, Dwkwr& k, BETONDRSN* drsn, KRBET_MATERIAAL* staal, int32_t hefboom,
          int32_t* gebruikt, KRBET_MELDINGEN* meld, bool plaat) {
    const STR_BETON_BEUGELS& b = r.Beugels;
    // 1. Design values.
    const double V = F(k.VEd * 1000.0), N = F(k.NEd * 1000.0), T = F(k.TEd * 1e6);
    const double L = F(k.L * 1000.0), x = F(k.x * 1000.0);
    const double q = k.c * k.b * r.LaatsteWaarde + k.dFactor * k.a;
    const double Vx = V - q * x, Mx = x * V + k.MEd * 1e6 - q * x * x / 2.0;
    k.status = 1, k.code = 0, k.teWeinig = 0;
    const double phi = k.phi;
    const double a = phi + k.dekking + k.staaf / 2.0;
    k.d = k.h - a;
    k.torsie = std::fabs(T) > 0.0;
    if (L < x) {
        k.code = 66, k.status = 18;
        return;
    }
    // 2. Limits.
    const double Ac = drsn->Ac;
    const double scp = Ac > 0 ? std::max(-N / Ac, 0.0) : 0.0;
    double t1 = 0, t2 = 0;
    KRBET_bepaal_tau_max(k.fcd, 1, 0.0, 1, L, 99999.0, 99999.0, 0, drsn, k.bw, k.h, 90.0, k.theta, hefboom, scp, Mx,
                         0.0, 0, 0.0, &t1, &t2, &k.VRdmax, gebruikt);
    {
        // The lever arm of the chosen kind, as the shear rules take it, for the report.
        KRBET_HEFBOOM hz{0, 0, k.h, k.h - 25.0, 99999.0, 99999.0, 0.0, 0.0, 0};
        EN2_6_2_3_RESULTAAT rz{};
        int32_t gz = hefboom;
        EN2_P11_NA_6_2_3_h4(drsn, k.bw, N, Mx, 0.0, staal, 0.0, 1.0, 90.0, k.theta, hefboom, &hz, &rz, &gz);
        k.z = rz.z > 0.0 ? rz.z : 0.9 * k.d;
    }
    double slMax = 0, sb = 0, stMax = 0;
    KRBET_bep_max_hoh_bgl(k.h, k.bw, a, 0, 90.0, 45.0, 0, 0.0, 0.0, 9999.0, &slMax, &sb, &stMax);
    KRBET_bep_max_hoh_bgl(k.h, k.bw, a, 1, 90.0, 45.0, 0, 0.0, Vx, k.VRdmax, &slMax, &sb, &stMax);
    // 3. Legs.
    int32_t sneden = b.AantalBeugelSneden;
    if (!plaat) {
        int32_t n = 1;
        double s = 0;
        KRBET_UI_AantalStaven(k.bw, k.dekking, phi, stMax, 1, &n, &s);
        if (k.ontwerp)
            sneden = n;
        else if (sneden < n)
            k.teWeinig = 16;
    } else {
        sneden = 0;
    }
    k.sneden = sneden;
    // 4. Minimum shear reinforcement.
    const double fyk = Bepaal_fyk(staal);
    double rhoW = 0, o1 = 0, o2 = 0, rho = 0, arr[8] = {};
    KRBET_BepaalMinimumDwarskrachtWapening(0, k.fcd, fyk, &rhoW, k.bw, 1000.0, 90.0, &o1, &o2, &rho, arr);
    k.rho = rho;
    const double Aphi = KRBET_WapOpp(phi);
    if (!k.ontwerp && k.sVoorgeschreven > 0.0 && sneden * Aphi / k.sVoorgeschreven * 1000.0 < rho - 0.1)
        // The message prints its first two values: the links given and the minimum (not a filler).
        BetonMeldingA(meld, 145, 1, sneden * Aphi / k.sVoorgeschreven * 1000.0, rho, rho);
    const double deler = sneden * Aphi;
    const double qq = std::fabs(deler) < 1e-15 ? 9999.0 : rho / deler;
    const double sMinWap = std::fabs(qq) < 1e-15 ? 300.0 : 1000.0 / qq;
    if (!plaat && b.MinBeugelAfstand > sMinWap) BetonMeldingA(meld, 132, 1, b.MinBeugelAfstand, sMinWap, 0.0);
    const bool minMaatgevend = k.ontwerp && sMinWap < slMax;
    slMax = std::min(slMax, sMinWap);
    // 5. Needed areas.
    double th = k.theta, Al = 0, Tmax = 0, Vmax = 0;
    int32_t c = 0;
    KRBET_bep_a_dwkwrgwap(k.fcd, fyk, 1, 0.0, 1, L, 99999.0, 99999.0, 0, drsn, k.bw, k.h, std::fabs(T), std::fabs(Vx),
                          N, Mx, k.theta, 90.0, 0.0, sneden, phi, hefboom, 0, 1, 0.0, &k.Av, &k.At, &th, &Al, &Tmax,
                          &Vmax, &c);
    k.code = MapCode(c);
    k.Asl_t = Al;
    if (k.At > kEps52) {
        KRBET_bep_max_hoh_bgl_wri(k.h, k.bw, a, 1, k.At, 90.0, 45.0, 0, 0.0, Vx, k.VRdmax, &slMax, &sb, &stMax);
        slMax = std::min(slMax, sMinWap);
    }
    k.slMax = slMax;
    // 6.3.2(5): a solid rectangle with TEd/TRd,c + VEd/VRd,c <= 1 (6.31) needs no shear and torsion
    // reinforcement beyond the minimum of 9.2.2(5); the torsion links' spacing rule still holds.
    if (!plaat && r.Geometrie.DoorsnedeVorm == 0) {
        double Vc = 0, Vm = 0, Tc = 0, Tm = 0, u1 = 0, u2 = 0;
        int32_t c0 = 0;
        KRBET_bep_a_dwkwrgtau(k.fcd, fyk, 1, 0.0, 1, L, 99999.0, 99999.0, 0, drsn, k.bw, k.h, std::fabs(T),
                              std::fabs(Vx), N, Mx, k.theta, 90.0, slMax, sneden, phi, hefboom, k.Asl, &Vc, &Vm, &Tc,
                              &Tm, &u1, &u2, &c0);
        const double som = (Tc > 0.0 ? std::fabs(T) / Tc : 1e9) + (Vc > 0.0 ? std::fabs(Vx) / Vc : 1e9);
        if (som <= 1.0) {
            k.alleenMinimum = true;
            k.Av = k.At = k.Asl_t = 0.0;
        }
    }
    // 6. The spacing.
    double s = slMax;
    if (!plaat && k.ontwerp && k.Av + k.At > 0.0) {
        if (sneden <= 0) {
            k.code = 133;
        } else {
            // Per leg: the torsion share and the shear share spread over the legs.
            s = 1.0 / (k.At / Aphi + k.Av / (sneden * Aphi));
            s = std::min(s, slMax);
            s = static_cast<double>(static_cast<float>(std::floor(s / 10.0) * 10.0));
        }
        if (minMaatgevend) BetonMeldingA(meld, 144, 0, s, rho, phi);
    } else if (!plaat && !k.ontwerp && k.sVoorgeschreven > 0.0) {
        const double nodig = sneden > 0 ? 1.0 / (k.At / Aphi + k.Av / (sneden * Aphi)) : 0.0;
        if (k.Av + k.At > 0.0 && nodig < k.sVoorgeschreven)
            BetonMeldingA(meld, std::fabs(T) > 1e-6 ? 168 : 133, 0, k.sVoorgeschreven, nodig, phi);
        s = k.sVoorgeschreven;
    }
    if (!plaat && s < b.MinBeugelAfstand) k.code = 130;
    k.s = s;
    k.theta = th;
    // 7. Stresses and utilisations at the chosen spacing.
    int32_t c7 = 0;
    KRBET_bep_a_dwkwrgtau(k.fcd, fyk, 1, 0.0, 1, L, 99999.0, 99999.0, 0, drsn, k.bw, k.h, std::fabs(T), std::fabs(Vx),
                          N, Mx, k.theta, 90.0, s, sneden, phi, hefboom, k.Asl, &k.VRdc, &k.VRdmax, &k.TRdc, &k.TRdmax,
                          &k.ucTV, &k.ucS, &c7);
    k.V = BetonKilo(Vx), k.M = BetonMega(Mx), k.T = T;
    // The links' utilisation: the share of (6.28) and (6.13) per leg, or the minimum alone under
    // (6.31), and never less than the minimum of 9.2.2(5) against the links given.
    if (k.alleenMinimum) k.ucS = 0.0;
    if (!plaat && sneden > 0 && s > 0.0 && Aphi > 0.0) k.ucS = std::max(k.ucS, k.rho / (sneden * Aphi / s * 1000.0));
    if (k.ucTV > 1.0 || c7 == 5) k.code = 150, k.status = 1;
    // 8. Prescribed stirrups: the longitudinal bars bending asks for, then the resistances the
    // stirrups and bars give.
    if (!k.ontwerp && k.sVoorgeschreven > 0.0 && sneden > 0) {
        double A0 = 0, A1 = 0, xx = 0, zz = 0;
        int32_t code = 0;
        KRBET_Bereken_Wapening(drsn, N, Mx, 0, 0, Mx, Mx, 0, staal, 1, 0, L, 99999.0, 0.0, 0.0, &A0, &A1,
                               k.min732Trek ? 1 : 0, 0, 0, 0.0, &xx, &zz, &code);
        if (code == 1007) BetonMeldingA(meld, 8, 0);
        if (KRLIB_GetNormBeton() == 2 && EN2_P11_5_3_1_h3_Is_Gedrongen(k.h, L)) BetonMeldingA(meld, 165, 0);
        double u = 0;
        EN2_P11_6_3_2_h1_u(k.bw, k.h, &u);
        // The torsion resistance of the links: the closed links are half the legs, each leg
        // Asw/s = A(phi)/s; the longitudinal bars are checked face by face (LangsTorsie).
        double Ak = 0, uk = 0, nodig = 0, TRdmax = 0;
        KRBET_HEFBOOM hb{0, 0, k.h, k.h - 25.0, 99999.0, 99999.0, 0.0, 0.0, 0};
        int32_t g = hefboom;
        const double perLeg = Aphi / k.sVoorgeschreven;
        EN2_P11_NA_6_3_2(drsn, k.bw, N, T, Mx, std::fabs(Vx), 0.0, 0, 90.0, k.theta, 0.0, 1.0, u, 0.0,
                         std::max(sneden / 2, 1), hefboom, perLeg, 0.0, &k.TRd, &TRdmax, &Ak, &uk, &nodig, &hb,
                         &g);
        // The shear resistances: the strut, the concrete alone and the stirrups (6.13).
        double t1 = 0, t2 = 0, VRdmax = 0, tau1 = 0, VRdc = 0;
        int32_t cb = 0;
        KRBET_bepaal_tau_max(k.fcd, 1, 0.0, 1, L, 99999.0, 99999.0, 0, drsn, k.bw, k.h, 90.0, k.theta, hefboom, scp, Mx,
                             0.0, 0, 0.0, &t1, &t2, &VRdmax, &g);
        // N tension positive (N), as the library takes it: a tension lowers VRd,c.
        KRBET_tau_opneembaar_beton(k.fcd, drsn, k.bw, N, Mx, 0.0, k.Asl, 0.0, &tau1, &cb, &VRdc);
        EN2_6_2_3_RESULTAAT vs{};
        KRBET_HEFBOOM hv{0, 0, k.h, k.h - 25.0, 99999.0, 99999.0, 0.0, 0.0, 0};
        EN2_P11_NA_6_2_3_h4(drsn, k.bw, N, Mx, 0.0, staal, sneden * perLeg, 1.0, 90.0, k.theta, hefboom, &hv, &vs, &g);
        k.VRd = std::min(std::max(VRdc, vs.VRd_s), VRdmax);
        // Under (6.31) the concrete carries torsion as it carries shear: TRd not below TRd,c.
        if (k.alleenMinimum) k.TRd = std::max(k.TRd, k.TRdc);
        // The links carry torsion and shear once: TEd/TRd + VEd/VRd with the resistances of the
        // whole links, their sum the links' utilisation ((A_v/legs + A_t) s/A); lowering the
        // governing resistance by the other's share as well would count that share twice.
        // No second stress call with half the legs: the closed links enter (6.28) above as half the
        // legs, and step 7's stirrup utilisation (A_v/legs + A_t) s/A already loads the outer legs.
        k.weerstanden = true;
        LangsTorsie(k, drsn, N, Mx, L);
    }
}

}  // namespace

int32_t TorsieRapportKandidaat(const Str_Beton_Torsiewap* r) {
    STR_BETON_BEUGELS b;
    std::memcpy(&b, &r->Beugels, sizeof b);
    b.ExtraAantal = 0;
    return DwarsRapportKandidaat(b, r->Geometrie.ElementType, nullptr);
}

int32_t TorsieBerekenen(Str_Beton_Torsiewap* host, BETONDRSN* drsn) {
    if (!host || !drsn) return 0;
    for (int i = 0; i < 10; ++i) KRBET_FreeMeldingen(&TorsieKandidaat(host, i)->Meldingen);
    // The calculation works on its own copy; the result area, the bar areas and the messages
    // go back.
    auto kopie = std::make_unique<Str_Beton_Torsiewap>();
    std::memcpy(kopie.get(), host, sizeof *host);
    Str_Beton_Torsiewap& r = *kopie;
    struct Terug {
        Str_Beton_Torsiewap* host;
        const Str_Beton_Torsiewap* r;
        ~Terug() {
            std::memcpy(host->Resultaten, r->Resultaten, sizeof host->Resultaten);
            std::memcpy(host->WapeningGegevens.WapeningsOppervlakte, r->WapeningGegevens.WapeningsOppervlakte,
                        2 * sizeof(double));
        }
    } terug{host, &r};
    STR_BETON_BEUGELS& b = r.Beugels;
    const STR_BETON_DOORSNEDE& g = r.Geometrie;
    STR_BETON_WAPENING& w = r.WapeningGegevens;
    const bool plaat = IsPlaat(g);
    const int32_t tekstSoort = TekstSoort(g.ElementType);
    int32_t n = 1;
    b.ExtraAantal = 0;
    // A slab keeps the strut angle given: (6.30) and (6.28) take theta whatever the element (the
    // default angle of a slab's shear page is not forced on its torsion).
    if (!plaat) n = BeugelLijstAanvullen(&b, tekstSoort);
    std::memset(r.Resultaten, 0, sizeof r.Resultaten);
    KRBET_MELDINGEN* meld = &TorsieKandidaat(&r, 0)->Meldingen;
    const int32_t klein = KleinsteDiameterIndex(b);
    // No one thin-walled section stands for a box (15) or for legs split by a slot in the top or
    // bottom face (11, 12, 17): their sub-sections of 6.3.1(3) are not taken apart, so not checked.
    const bool geenWand = g.DoorsnedeVorm == 15 || g.DoorsnedeVorm == 11 || g.DoorsnedeVorm == 12 ||
                          g.DoorsnedeVorm == 17;
    if ((!plaat && klein < 0) || geenWand) {
        BetonMaterialen m;
        BetonDoorsnedeOpbouwen(BETON_TORSIE, 0, &g, &w, 2.7, &drsn[klein < 0 ? 0 : klein], &m.beton, &m.staal, meld);
        if (geenWand)
            for (int i = 0; i < 10; ++i) BetonMeldingA(&TorsieKandidaat(&r, i)->Meldingen, 18, 10);
        return 1;
    }
    const double h = g.Afmeting[0];
    for (int32_t i = n - 1; i >= 0; --i) {
        STR_TORSIE_KANDIDAAT& uit = *TorsieKandidaat(&r, i);
        double phiZ[2];
        for (int f = 0; f < 2; ++f) {
            const STR_BETON_ZIJDE& z = w.Zijden[f];
            phiZ[f] = plaat ? (z.MinDekkingGegevens.eLaagModus != 2 ? static_cast<double>(z.DiameterVerdeelWapening) : 0.0)
                            : static_cast<double>(b.BeugelDiameters[i]);
        }
        const double phi = plaat ? 0.0 : phiZ[0];
        if (!plaat && (phi < 1.0 || !b.BeugelGeselecteerd[i])) continue;
        const double c0 = w.Zijden[0].Dekking, c1 = w.Zijden[1].Dekking;
        const double y1 = -(c0 + phiZ[0] + static_cast<double>(w.Zijden[0].GeschatteDiameter) / 2.0);
        const double y2 = c1 - h + phiZ[1] + static_cast<double>(w.Zijden[1].GeschatteDiameter) / 2.0;
        w.Beugeldiameter = phi;
        BetonMaterialen m;
        BETONDRSN* d = &drsn[i];
        if (BetonDoorsnedeOpbouwen(BETON_TORSIE, 0, &g, &w, 2.7, d, &m.beton, &m.staal, meld) != 1) return 0;
        const double bw = WebBreedte(d);
        // No band of concrete over the full height (chamfers that meet): no thin-walled section.
        if (!(bw > 0.0)) {
            for (int j = 0; j < 10; ++j) BetonMeldingA(&TorsieKandidaat(&r, j)->Meldingen, 18, 10);
            return 1;
        }
        const double b1 = KRBET_Bepaal_Breedte(d, y1, 0), b2 = KRBET_Bepaal_Breedte(d, y2, 0);
        WapComb boven{}, onder{};
        char t0[41] = {}, t1[41] = {};
        std::memcpy(t0, w.Zijden[0].Wapening, 40);
        std::memcpy(t1, w.Zijden[1].Wapening, 40);
        KRBET_wapstr2WapComb(t1, tekstSoort, b2, 0.0, &onder);
        KRBET_wapstr2WapComb(t0, tekstSoort, b1, 0.0, &boven);
        const double Aboven = boven.As, Aonder = onder.As;
        w.WapeningsOppervlakte[0] = Aboven;
        w.WapeningsOppervlakte[1] = Aonder;
        double MEd = r.TorsieWaarden[1];
        if (std::fabs(MEd) <= 1e-10) {
            if (std::fabs(Aboven - Aonder) >= 1.0)
                MEd = Aboven > Aonder ? 0.1 : -0.1;
            else
                MEd = c0 > c1 ? 0.1 : -0.1;
        }
        const bool bovenTrek = MEd > 0.0;
        const WapComb& trek = bovenTrek ? boven : onder;
        const double Asl = bovenTrek ? Aboven : Aonder;
        if (std::fabs(Asl) < kEps52) BetonMeldingA(meld, 5, 10);
        const double fcd = Bepaal_fd_ck(m.beton.get());
        const double fs = m.staal.get() ? static_cast<double>(m.staal->fyd) : 0.0;
        int32_t o = 0, ww = 0, fout = 0;
        KRBET_GetAantalMeldingen(meld, &o, &ww, &fout);
        if (fout > 0) continue;
        Dwkwr k{};
        k.fcd = fcd, k.fs = fs, k.bw = bw, k.h = h;
        k.staaf = std::max(static_cast<double>(trek.Groep[0].diam), static_cast<double>(trek.Groep[1].diam));
        k.phi = phi, k.dekking = bovenTrek ? c0 : c1, k.Asl = Asl;
        k.min732Trek = w.Zijden[bovenTrek ? 0 : 1].MinimumWapeningScheurbeheersing_7_3_2 != 0;
        k.a = r.TorsieWaarden[4], k.b = r.TorsieWaarden[5], k.L = r.TorsieWaarden[6], k.x = r.TorsieWaarden[7];
        k.c = r.TorsieWaarden[8], k.dFactor = r.TorsieWaarden[9];
        k.VEd = r.TorsieWaarden[3], k.TEd = r.TorsieWaarden[2], k.MEd = MEd, k.NEd = r.TorsieWaarden[0];
        k.sMin = plaat ? 1e12 : static_cast<double>(b.MinBeugelAfstand);
        k.theta = b.Theta;
        k.ontwerp = !(b.BerekeningsType == 1 && !plaat);
        if (!k.ontwerp) {
            char tekst[26] = {};
            std::memcpy(tekst, b.Wapening, 25);
            if (const char* streep = std::strchr(tekst, '-')) {
                const std::string links(tekst, static_cast<size_t>(streep - tekst));
                k.phi = std::atof(links.c_str()) > 0 ? std::atof(links.c_str()) : k.phi;
                k.sVoorgeschreven = std::atof(streep + 1);
            }
        }
        KRBET_Bepaal_Drsn_Grootheden(d, 6, 2, 0, 0);
        int32_t gebruikt = b.TypeInwendigeHefboomsArm;
        Kern(r, k, d, m.staal.get(), b.TypeInwendigeHefboomsArm, &gebruikt, meld, plaat);
        uit.Status = k.status, uit.Code = k.code, uit.TeWeinig = k.teWeinig == 16 ? 151 : 0;
        if (k.code == 3 || k.code == 4 || k.code == 66) continue;
        const double waarden[16] = {k.V, k.M, BetonKilo(k.weerstanden ? k.VRd : k.VRdc), BetonKilo(k.VRdmax), BetonMega(k.TRdc),
                                    BetonMega(k.TRdmax), BetonMega(k.MRd), BetonMega(k.T), k.ucTV,
                                    k.ucS, k.Av * 1000.0, k.At * 1000.0, k.Asl_t, k.rho, BetonMega(k.TRd), k.slMax};
        std::memcpy(uit.Waarde, waarden, sizeof waarden);
        uit.Afstand = k.s;
        uit.TV[0] = BetonMega(k.T);
        uit.TV[1] = std::fabs(k.V);
        uit.Factor = k.factor;
        uit.N_Bgls_Drsn = k.sneden;
        uit.z = k.z;
        uit.Vlag[0] = k.torsie ? 1 : 0;
        uit.Vlag[1] = k.zijdenTekort;
        uit.d = k.d;
        uit.theta = k.theta;
        if (b.BerekeningsType == 0) BetonMeldingA(meld, 46, 0);
        if (gebruikt != b.TypeInwendigeHefboomsArm) BetonMeldingA(meld, gebruikt == 1 ? 47 : 48, 0);
    }
    return 1;
}

extern "C" {

KR_EXPORT int32_t Krkonb3_Uitvoer(CKrgPagina* pagina, HINSTANCE tekst, const char* titel, Str_Beton_Torsiewap* r) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        if (!r || r->TypeBetonBerekening != BETON_TORSIE) return 0;
        AfxSetResourceHandle(tekst);
        auto* drsn = static_cast<BETONDRSN*>(KRLIB_calloc("BETONDRSN", 10, sizeof(BETONDRSN), __FILE__, __LINE__));
        if (!drsn) return 0;
        const int32_t ok = TorsieBerekenen(r, drsn);
        if (ok && pagina) {
            PrintOnderdeelKop(pagina, titel ? titel : BetonModuleTekst(200), 1, 1, 0.0f, 15026);
            Beton_PrintTorsie(pagina, tekst, r, &drsn[TorsieRapportKandidaat(r)]);
        }
        BetonWerkrecords_Vrijgeven(drsn, 10);
        KRLIB_Free("BETONDRSN", &drsn, sizeof(BETONDRSN), __FILE__, __LINE__);
        return ok;
    });
}

}  // extern "C"
