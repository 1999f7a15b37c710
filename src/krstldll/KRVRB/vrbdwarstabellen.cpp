#include "vrbdwarstabellen.h"

#include <algorithm>
#include <cmath>

#include "KRSTL.h"
#include "NA3.h"
#include "StlCapaciteit.h"
#include "StlDrsnKlasse.h"
#include "StlProfMat.h"
#include "kr_guard.h"
#include "plat_krprf.h"
#include "stlbrand.h"
#include "vrbafmetingen.h"
#include "vrbbout.h"
#include "vrbdwars.h"
#include "vrbdwars_hulp.h"
#include "vrbdwarsregels.h"
#include "vrblas.h"
#include "vrbmom.h"
#include "vrbniveaus.h"
#include "vrbstatus.h"
#include "vrbstruct.h"
#include "vrbutil.h"

using namespace vrbdwars;

namespace {

constexpr float kWortel3 = 1.7320508f;

// Nominal fu of a plate of nominal yield strength fyKwal at thickness t (EN 10025).
float PlaatFu(float fyKwal, float t) {
    float fy = 0, fu = 0;
    int32_t art = 0;
    KRSTL_BepalingStaal_fy_en_fu(10025, KRSTL_BepalingStaalsoort(fyKwal), t, &fy, &fu, &art);
    return fu;
}

// The places of a side that the checks look at (0 and 1 only).
template <typename F>
void VoorPlekken(const STR_VERBINDING* vrb, int32_t a, F f) {
    const auto& pa = vrb->inv.pa[a - 1];
    const int32_t eerste = std::max<int32_t>(pa.eOffsetPlek, 0);
    const int32_t laatste = std::min<int32_t>(pa.eOffsetPlek + pa.nPlek - 1, 1);
    for (int32_t p = eerste; p <= laatste; ++p) f(p);
}

// Material and thickness of the connecting part (angle or plate).
struct Deel {
    float t = 0, fy = 0, fu = 0;
};

Deel Hoekstaal(const STR_HOEKSTAAL& hk) {
    return {hk.pg.tw, KRSTL_Bep_fyd_afh_van_t(hk.mg.fyd_kwaliteit, hk.pg.tw, 0), hk.mg.ftd};
}

Deel Plaat(const STR_KOP_PLAAT& plt) { return {plt.t, plt.fyd_reken, PlaatFu(plt.fyd_kwal, plt.t)}; }

// Block tearing of EN 1993-1-8 3.10.2 through the connection's block-tearing check.
struct Blok {
    float R = 0, uc = 0;
};

Blok Blokscheur(float fu, float fy, float t, float d0, int32_t nRij, float L1, float L1min, float L2, float L1plus,
                float F2, float F1, int32_t kant) {
    float gM0 = 0, gM2 = 0, Ant = 0, Anv = 0;
    Blok b;
    int32_t art = 0, frm = 0;
    KRVRB_ToetsAfschuivingNabijBoutgaten(fu, fy, t, d0, int16_t(nRij), 1, L1, L1min, L2, L1plus, F2, F1, kant, &gM0,
                                         &gM2, &Ant, &Anv, &b.R, &b.uc, &art, &frm);
    return b;
}

// |a / b|, 999 when b is at most 0.001 and a is not, else 0.
float Verhouding(float a, float b) {
    if (b <= 0.001f) return std::fabs(a) > 0.001f ? 999.0f : 0.0f;
    return std::fabs(a / b);
}

}  // namespace

// Table 4.3: bolt shear with tension at the column bolts, and the tension and interaction checks of
// the column bolts when the beam pulls.
KR_CAPI void KRVRB_Dwarskracht_T_4_3(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!GeldigeZijde(zijde) || !vrb->pTusRes.get()) return;
        const int32_t s = zijde - 2, m = vrb->inv.pa[zijde - 1].Methode;
        if (m != kWebhoeken && m != kKopplaat) return;
        const auto& inv = vrb->inv;
        const Krachten kr = KrachtenZijde(vrb, zijde);
        float Fsd[VRB_MAX_BOUTRIJEN] = {}, Fud[VRB_MAX_BOUTRIJEN] = {};
        const int32_t nRij = RijkrachtenKolom(vrb, zijde, kr, Fsd);
        if (nRij == 0) return;
        const auto& btp = inv.btp[0][s];
        const int32_t n = KRVRB_Dwarskracht_AantalBoutenPerRij(m, btp.NBtRij, 0);
        const float Neff = NEffectief(vrb, zijde, kr);
        // The extra tension of the eccentric shear on the column bolts of web angles.
        float T[VRB_MAX_BOUTRIJEN] = {};
        if (m == kWebhoeken) {
            float e1 = inv.btp[1][s].AfstandTotHoek;
            if (KolomIGedraaid(vrb)) e1 += inv.pg[0].tw / 2;
            if (inv.btp[1][s].NRij == 1) {
                const float M = std::fabs(kr.V) * e1;
                const bool boven = KRVRB_Dwarskracht_Richting(s, kr.V, kr.Vlim, 0) == 1;
                for (int32_t i = 0; i < nRij; ++i) T[i] = M / (boven ? inv.hk_lf[s].L - btp.v[i] : btp.v[i]);
            } else {
                float d[VRB_MAX_BOUTRIJEN] = {};
                const float S = KRVRB_Dwarskracht_BoutrijAfstanden(vrb, zijde, 0, kr.V, d);
                for (int32_t i = 0; i < nRij; ++i) T[i] = std::fabs(kr.V) * e1 * std::fabs(d[i]) / S;
            }
        }
        const float Nbout = KRVRB_Dwarskracht_NormaalkrachtPerBout(vrb, zijde, 0, Neff);
        for (int32_t i = 0; i < nRij; ++i) {
            const STR_BOUTRIJGEGEVENS& b = *Rij(vrb, i, 0, 0, s);
            const float Ft = Nbout + T[i];
            Fud[i] = n * KRVRB_MaxDwarskrachtOpBout(btp.BoutSoort, Ft, b.F_tud, b.F_vud);
            KRVRB_SetStatus(vrb, 286, 20, zijde, 0, 0, i + 1, 32, -5, 0, Ft, -1e15f, b.F_tud);
        }
        SchrijfKolom(vrb, zijde, 1, 46203, 88, std::fabs(kr.V), kr, nRij, Fsd, Fud);
        // A pulling beam: the tension per bolt and its interaction with the shear.
        if (KRVRB_Dwarskracht_NormaalkrachtSoort(vrb, zijde, Neff, kr.Nlim) != 2 || n == 0) return;
        const float Ft = std::fabs(Neff) / (nRij * n), Fv = std::fabs(kr.V) / (nRij * n);
        Record trek, inter;
        for (int32_t i = 0; i < nRij; ++i) {
            const STR_BOUTRIJGEGEVENS& b = *Rij(vrb, i, 0, 0, s);
            const float ucT = b.F_tud > 0.001f ? std::fabs(std::min(Ft / b.F_tud, 999.0f)) : 999.0f;
            trek.Schrijf(vrb, 17, s, 44493, 106, std::fabs(Neff), Ft, b.F_tud, ucT);
            inter.Schrijf(vrb, 18, s, 44311, 107, std::fabs(Neff), Ft, b.F_tud,
                          KRVRB_ToetsBoutInteractie(Ft, b.F_tud, Fv, b.F_vud));
        }
    });
}

// Table 4.9: block tearing and gross shear of the connecting part at the column bolts.
KR_CAPI void KRVRB_Dwarskracht_T_4_9(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!GeldigeZijde(zijde)) return;
        const int32_t s = zijde - 2, m = vrb->inv.pa[zijde - 1].Methode;
        if (m != kWebhoeken && m != kKopplaat) return;
        const auto& inv = vrb->inv;
        const auto& btp = inv.btp[0][s];
        const int32_t nRij = AantalRijen(btp);
        if (nRij < 1) return;
        const Krachten kr = KrachtenZijde(vrb, zijde);
        const auto& hk = inv.hk_lf[s];
        const auto& plt = inv.plt[s];
        const Deel d = m == kWebhoeken ? Hoekstaal(hk) : Plaat(plt);
        const float L2 = m == kWebhoeken ? (hk.KeuzeKorteBeenKops == 1 ? hk.pg.b : hk.pg.h) - btp.AfstandTotHoek
                                         : (plt.b - btp.Hoh) / 2;
        const float hc = KRVRB_BepHoogteVerbindingsmiddel(vrb, zijde);
        const float vLaatst = btp.v[nRij - 1];
        const int32_t kant = KRVRB_Dwarskracht_Richting(s, kr.V, kr.Vlim, -1);
        const int32_t n = KRVRB_Dwarskracht_AantalBoutenPerRij(m, btp.NBtRij, 0);
        const float Rblok = n * Blokscheur(d.fu, d.fy, d.t, inv.btg[0][s].DGNom, nRij, std::fabs(vLaatst - btp.v[0]),
                                           std::fabs(hc - vLaatst), L2, btp.v[0], kr.V, 0, kant)
                                    .R;
        const float gM0 = KRSTL_Bep_Gamma_M0();
        // The gross shear of the two angle legs does not grow with the bolts per row (no factor n).
        const float Rg = m == kWebhoeken ? (d.fy / gM0) / kWortel3 * 2 * hc * d.t
                                         : (plt.fyd_reken / gM0) / kWortel3 * 2 * plt.h * plt.t;
        const float R = std::min(Rblok, Rg);
        Record r;
        r.Schrijf(vrb, 7, s, 46209, 96, kr.V, kr.V, R, Uc(kr.V, R));
    });
}

// Table 4.10: shear of the beam web (the welded web height of an end plate, block tearing at the
// beam-web bolts of angles and fin plate).
KR_CAPI void KRVRB_Dwarskracht_T_4_10(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!GeldigeZijde(zijde)) return;
        const int32_t s = zijde - 2, m = vrb->inv.pa[zijde - 1].Methode;
        if (m != kWebhoeken && m != kKopplaat && m != kFinplaat) return;
        const auto& inv = vrb->inv;
        const Krachten kr = KrachtenZijde(vrb, zijde);
        const float fy = KRVRB_GetFyd(inv.mg, &inv.ig, zijde - 1);
        const float gM0 = KRSTL_Bep_Gamma_M0();
        const float Nmee = m == kFinplaat ? kr.N : 0.0f;
        const float tw = inv.pg[zijde - 1].tw;
        Record r;
        VoorPlekken(vrb, zijde, [&](int32_t p) {
            if (m == kKopplaat) {
                const float hw = std::min(KRVRB_BepBovenkantProfiel(vrb, zijde), KRVRB_BepBovenkantPlaat(vrb, zijde)) -
                                 std::max(KRVRB_BepOnderkantProfiel(vrb, zijde), KRVRB_BepOnderkantPlaat(vrb, zijde));
                const float R = (fy / gM0) / kWortel3 * hw * tw;
                r.Schrijf(vrb, 8, s, 46210, 97, kr.V, kr.V, R, Uc(kr.V, R));
                return;
            }
            const auto& btp = inv.btp[p][s];
            const int32_t nRij = AantalRijen(btp);
            if (p != 1 || nRij < 1) return;
            const float d0 = inv.btg[p][s].DGNom;
            const float delta = KRVRB_BepOnderkantPlaat(vrb, zijde) - KRVRB_BepOnderkantProfiel(vrb, zijde);
            const float h = ProfAfm_H(vrb, zijde - 1);
            const float vLaatst = btp.v[nRij - 1];
            const Blok b = Blokscheur(inv.mg[zijde - 1].ftd, fy, tw, d0, nRij, std::fabs(vLaatst - btp.v[0]),
                                      std::min(std::fabs(h - (delta + vLaatst)), 5 * d0),
                                      btp.AfstandTotHoek - inv.pa[zijde - 1].Speling,
                                      std::min(delta + btp.v[0], 2.5f * d0), kr.V, Nmee,
                                      KRVRB_Dwarskracht_Richting(s, kr.V, kr.Vlim, -1));
            const float F = Nmee < -kr.Nlim ? std::sqrt(kr.V * kr.V + Nmee * Nmee) : kr.V;
            const float uc = b.R > 0.001f ? std::fabs(std::min(b.uc, 999.0f)) : 999.0f;
            r.Schrijf(vrb, 8, s, 46210, 97, F, F, b.R, uc);
        });
    });
}

// Table 4.11 asks for no check.
KR_CAPI void KRVRB_Dwarskracht_T_4_11(STR_VERBINDING*, int32_t) {}

// Table 4.12: bending and shear of the connecting part in the net section at the beam-web bolts
// (below e / h_c = 0.25 its shear alone).
KR_CAPI void KRVRB_Dwarskracht_T_4_12(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!GeldigeZijde(zijde)) return;
        const int32_t s = zijde - 2, m = vrb->inv.pa[zijde - 1].Methode;
        if (m != kWebhoeken && m != kFinplaat) return;
        const auto& inv = vrb->inv;
        const auto& btp = inv.btp[1][s];
        const int32_t nRij = AantalRijen(btp);
        if (nRij < 1) return;
        const float hc = KRVRB_BepHoogteVerbindingsmiddel(vrb, zijde);
        const float e = btp.AfstandTotHoek;
        if (hc <= 0) return;
        float tEff, fu, fy;
        if (m == kWebhoeken) {
            tEff = 2 * inv.hk_lf[s].pg.tw;
            fu = inv.hk_lf[s].mg.ftd;
            fy = KRSTL_Bep_fyd_afh_van_t(inv.hk_lf[s].mg.fyd_kwaliteit, inv.hk_lf[s].pg.tw, 0);
        } else {
            tEff = inv.plt[s].t;
            fu = PlaatFu(inv.plt[s].fyd_kwal, inv.plt[s].t);
            fy = inv.plt[s].fyd_reken;
        }
        const float Anet = (hc - nRij * inv.btg[1][s].DGNom) * tEff;
        const float V = KrachtenZijde(vrb, zijde).V;
        Record r;
        if (e / hc < 0.25f) {
            // The guide leaves the bending out below e / h_c = 0.25, not the shear: the part's gross
            // section (EN 1993-1-1 6.2.6) and its net section through the holes, f_u A_nv / (sqrt 3
            // gamma_M2), which block tearing does not cover when the free edge lies far off.
            float gM0 = 0, gM1 = 0, gM2 = 0;
            NA3_P11_6_1_h1(&gM0, &gM1, &gM2);
            const float R = std::min(fy / gM0 * hc * tEff, fu / gM2 * Anet) / kWortel3;
            r.Schrijf(vrb, 10, s, 43266, 112, V, V, R, Uc(V, R));
            return;
        }
        const float R = 0.48f * 7 / (16 * e / hc + 3) * fu * Anet;
        const float uc = R > 0 ? std::fabs(std::min(V / R, 999.0f)) : 999.0f;
        r.Schrijf(vrb, 10, s, 46212, 99, V, V, R, uc);
    });
}

// Table 4.13: buckling of the free outstand of the connecting part.
KR_CAPI void KRVRB_Dwarskracht_T_4_13(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!GeldigeZijde(zijde)) return;
        const int32_t s = zijde - 2, m = vrb->inv.pa[zijde - 1].Methode;
        if (m != kWebhoeken && m != kFinplaat) return;
        const auto& inv = vrb->inv;
        const float hc = KRVRB_BepHoogteVerbindingsmiddel(vrb, zijde);
        const float af = inv.btp[1][s].AfstandTotHoek;
        float t, fy, W, e;
        if (m == kWebhoeken) {
            const auto& hk = inv.hk_lf[s];
            t = hk.pg.tw;
            fy = KRSTL_Bep_fyd_afh_van_t(hk.mg.fyd_kwaliteit, t, 0);
            W = 2 * t * hc * hc / 6;
            e = af - t - hk.pg.r;
        } else {
            t = inv.plt[s].t;
            fy = inv.plt[s].fyd_reken;
            W = t * hc * hc / 6;
            e = af;
        }
        if (t <= 0 || e <= 0) return;  // no free outstand: nothing can buckle (guards a division by zero)
        const float eps = KRSTL_Bep_Epsilon_bij_fy(fy, KRSTL_IsBrandBerekeningActief(&inv.ig));
        if (e / t < 9 * eps) return;
        const float sigmaCr = 19035.0f * (t / e) * (t / e);
        const float R = W * sigmaCr / e;
        const float V = KrachtenZijde(vrb, zijde).V;
        auto& u = vrb->ucd[11][s];
        u.TabelNummer = 46213;
        u.DwarskrachtCriterium = 11;
        u.BezwijkCriterium = 100;
        u.Vsd = u.Fsd_som = std::fabs(V);
        u.Fud_som = R;
        u.UC = Uc(V, R);
    });
}

namespace {

// The two fillet welds of an end plate (to the beam web) or fin plate (to the column) at place p by
// the directional method of EN 1993-1-8 4.5.3.2: sigma_perp = tau_perp, tau_par, the equivalent
// stress and f_u / (beta_w gamma_M2) of the weaker part joined, and the unity check.
KRVRB_LasSpanningen LasPlek(const STR_VERBINDING* vrb, int32_t zijde, int32_t m) {
    const auto& inv = vrb->inv;
    const int32_t s = zijde - 2;
    const auto& plt = inv.plt[s];
    const Krachten kr = KrachtenZijde(vrb, zijde);
    const float a = plt.las_w.a;
    KRVRB_LasSpanningen l;
    // The weld of a fin plate takes V at the centroid of its bolt lines: M = V z (the bolts take
    // the same moment: the hinge may lie at either).
    const float M = m == kFinplaat ? kr.V * FinplaatArm(vrb, zijde) : 0.0f;
    const float L = KRVRB_BepBovenkantPlaat(vrb, zijde) - KRVRB_BepOnderkantPlaat(vrb, zijde);
    // The plate and the part it is welded to: the lower grade, fu and beta_w govern.
    auto gegevens = [](int32_t soort, float t, float* fu) {
        float fy = 0, E = 0, G = 0, nu = 0, alpha = 0, rho = 0;
        int32_t art = 0;
        if (!KRSTL_BepalingPlaatGegevens(10025, soort, t, &fy, fu, &art, &E, &G, &nu, &alpha, &rho)) fy = 0.001f;
        return fy;
    };
    const int32_t gp = KRSTL_BepalingStaalsoort(plt.fyd_kwal);
    const int32_t go = m == kKopplaat ? KRSTL_BepalingStaalsoort(inv.mg[zijde - 1].fyd_kwaliteit)
                                      : KRSTL_BepalingStaalsoort(inv.mg[0].fyd_kwaliteit);
    const float to = m == kKopplaat ? inv.pg[zijde - 1].tf : ProfAfm_tf(vrb, 0);
    float fup = 0, fuo = 0;
    gegevens(gp, plt.t, &fup);
    gegevens(go, to, &fuo);
    l.soort = std::min(gp, go);
    const float fu = std::min(fup, fuo);
    const float bw = std::min(KRVRB_BepLasFactor(10025, gp), KRVRB_BepLasFactor(10025, go));
    float g2 = 0, g3 = 0, gp2 = 0, gM2 = 0;
    KRVRB_BepGammaModel(&g2, &g3, &gp2, &gM2);
    l.fvw = bw * gM2 > 0 ? fu / (bw * gM2) : 0.0f;
    float Lw = L - 2 * a;
    if (m == kFinplaat && Lw > 150 * a) Lw *= std::max(0.0f, 1.2f - 0.2f * Lw / (150 * a));
    l.uc = 999.0f;  // a weld without effective length carries nothing (guards a division by zero)
    if (a > 0 && Lw > 0) {
        const float Aw = 2 * a * Lw, Ww = a * Lw * Lw / 3;
        l.sigma = (std::fabs(M / Ww) + std::fabs(kr.N / Aw)) / std::sqrt(2.0f);
        l.tau = std::fabs(kr.V / Aw);
        l.sEq = std::sqrt(l.sigma * l.sigma + 3 * (l.sigma * l.sigma + l.tau * l.tau));
        l.uc = std::max(Verhouding(l.sEq, l.fvw), Verhouding(l.sigma, 0.9f * fu / gM2));
    }
    return l;
}

}  // namespace

KRVRB_LasSpanningen KRVRB_Dwarskracht_LasSpanningen(const STR_VERBINDING* vrb, int32_t zijde) {
    return KrGuard(KRVRB_LasSpanningen{}, [&] {
        KRVRB_LasSpanningen best;
        if (!vrb || !GeldigeZijde(zijde)) return best;
        const int32_t m = vrb->inv.pa[zijde - 1].Methode;
        if (m != kKopplaat && m != kFinplaat) return best;
        best.uc = -0.001f;
        VoorPlekken(vrb, zijde, [&](int32_t) {
            const KRVRB_LasSpanningen l = LasPlek(vrb, zijde, m);
            if (best.uc < l.uc) best = l;
        });
        return best;
    });
}

KR_CAPI void KRVRB_Dwarskracht_Lassen(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!GeldigeZijde(zijde)) return;
        const int32_t s = zijde - 2, m = vrb->inv.pa[zijde - 1].Methode;
        if (m != kKopplaat && m != kFinplaat) return;
        const auto& plt = vrb->inv.plt[s];
        Record r;
        VoorPlekken(vrb, zijde, [&](int32_t p) {
            const KRVRB_LasSpanningen l = LasPlek(vrb, zijde, m);
            KRVRB_SetStatus(vrb, 292, m == kKopplaat ? 58 : 57, zijde, 0, p, 0, 4, 5, 46214, plt.las_w.a,
                            KRVRB_SG_TC10A_N_en_D_Tabel_III(l.soort, plt.t), 1e15f);
            if (r.besteUC < l.uc) {
                r.besteUC = l.uc;
                auto& u = vrb->ucd[20][s];
                u.TabelNummer = 46228;
                u.DwarskrachtCriterium = 20;
                u.BezwijkCriterium = 108;
                u.UC = l.uc;
            }
        });
    });
}

KR_CAPI void KRVRB_BerekeningDwarskracht_Tabellen(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!vrb || !GeldigeZijde(zijde)) return;
        auto& inv = vrb->inv;
        const int32_t s = zijde - 2;
        // An end plate: the bolt line's distance to the face of the beam web.
        if (inv.pa[zijde - 1].Methode == kKopplaat)
            VoorPlekken(vrb, zijde, [&](int32_t p) {
                inv.btp[p][s].AfstandTotHoek = inv.btp[p][s].Hoh / 2 - inv.pg[zijde - 1].tw / 2;
            });
        using Stap = void (*)(STR_VERBINDING*, int32_t);
        const struct {
            Stap stap;
            bool hoek, kop, fin;
        } stappen[] = {
            {KRVRB_Dwarskracht_T_4_2, true, false, true},  {KRVRB_Dwarskracht_T_4_3, true, true, false},
            {KRVRB_Dwarskracht_T_4_4, true, false, true},  {KRVRB_Dwarskracht_T_4_5, true, true, false},
            {KRVRB_Dwarskracht_T_4_6, true, false, true},  {KRVRB_Dwarskracht_T_4_7, true, true, false},
            {KRVRB_Dwarskracht_T_4_8, true, false, true},  {KRVRB_Dwarskracht_T_4_9, true, true, false},
            {KRVRB_Dwarskracht_T_4_10, true, true, true},  {KRVRB_Dwarskracht_T_4_11, true, true, true},
            {KRVRB_Dwarskracht_T_4_12, true, false, true}, {KRVRB_Dwarskracht_T_4_13, true, false, true},
            {KRVRB_Dwarskracht_Lassen, false, true, true},
        };
        for (const auto& st : stappen) {
            const int32_t m = inv.pa[zijde - 1].Methode;
            if (m != kWebhoeken && m != kKopplaat && m != kFinplaat) {
                Zacht("Unknown connection method");
                continue;
            }
            if ((m == kWebhoeken && st.hoek) || (m == kKopplaat && st.kop) || (m == kFinplaat && st.fin))
                st.stap(vrb, zijde);
        }
    });
}
