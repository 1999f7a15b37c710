#include "vrbdwars.h"
#include "vrbdwars_hulp.h"

#include <algorithm>
#include <cmath>

#include "EN3P18_3.h"
#include "KRSTL.h"
#include "StlCapaciteit.h"
#include "StlProfMat.h"
#include "TTAssert.h"
#include "kr_guard.h"
#include "plat_krprf.h"
#include "bpbtr.h"
#include "vrbbout.h"
#include "vrbmom.h"
#include "vrbniveaus.h"
#include "vrbstatus.h"
#include "vrbstruct.h"
#include "vrbutil.h"

namespace vrbdwars {

void Zacht(const char* tekst) { TT_WarningMessage("FALSE", __FILE__, __LINE__, tekst); }

Krachten KrachtenZijde(const STR_VERBINDING* vrb, int32_t a) {
    Krachten k;
    const auto& kr = vrb->inv.kra_cur.kra[a - 1];
    KRVRB_ConvertForces(a, vrb->inv.pa[a - 1].Hoek, kr.fN, kr.fD[1], &k.N, &k.V);
    const float A = vrb->inv.pg[a - 1].a;
    k.Nlim = KRSTL_NGrensWaarde(A);
    k.Vlim = KRSTL_VGrensWaarde(A / 2);
    return k;
}

bool KolomIGedraaid(const STR_VERBINDING* vrb) {
    return KRPRF_IsProfKenmerk_I_Vormig(vrb->inv.pg[0].type) == 1 && vrb->inv.pa[0].eIsZ == 1;
}

float FinplaatArm(const STR_VERBINDING* vrb, int32_t a) {
    const auto& btp = vrb->inv.btp[1][a - 2];
    float z = btp.AfstandTotHoek + std::max(btp.NBtRij - 1, 0) * btp.Hoh / 2;
    if (KolomIGedraaid(vrb)) z += vrb->inv.pg[0].tw / 2;
    return z;
}

// The normal force at the bolts: the more tensile of the own and the opposite beam's force when
// both beams meet a turned I-column web.
float NEffectief(const STR_VERBINDING* vrb, int32_t a, const Krachten& k) {
    const float Nopp = KolomIGedraaid(vrb) ? KRVRB_Dwarskracht_KrachtTegenoverLigger(vrb, a, 0, k.N, 0) : 0.0f;
    return Nopp < -k.Nlim ? std::min(k.N, Nopp) : k.N;
}

// Row forces F_sd,i at the beam-web bolts (place 1) of web angles in Tables 4.2, 4.4 and 4.6;
// `halveren` gives each of the two angles half the row force.
int32_t RijkrachtenLiggerlijf(const STR_VERBINDING* vrb, int32_t a, const Krachten& k, bool halveren,
                              float* Fsd) {
    const int32_t s = a - 2;
    const auto& btp = vrb->inv.btp[1][s];
    const int32_t m = vrb->inv.pa[a - 1].Methode;
    const int32_t nRij = std::clamp<int32_t>(btp.NRij, 0, VRB_MAX_BOUTRIJEN);
    if (nRij == 0) return 0;
    const int32_t n = KRVRB_Dwarskracht_AantalBoutenPerRij(m, btp.NBtRij, 1);
    float d[VRB_MAX_BOUTRIJEN] = {};
    const float S = KRVRB_Dwarskracht_BoutrijAfstanden(vrb, a, 1, k.V, d);
    float e1 = btp.AfstandTotHoek;
    if (KolomIGedraaid(vrb)) e1 += vrb->inv.pg[0].tw / 2;
    const float Neff = NEffectief(vrb, a, k);
    const float v = std::fabs(k.V) / nRij;
    for (int32_t i = 0; i < nRij; ++i) {
        // The force of the whole row, its normal-force share n times that of one bolt.
        const float h = std::fabs(k.V) * e1 * std::fabs(d[i]) / S +
                        n * KRVRB_Dwarskracht_NormaalkrachtPerBout(vrb, a, 1, Neff);
        float rij = std::sqrt(v * v + h * h);
        if (halveren) rij /= 2;
        // EN 1993-1-8 3.7: the n bolts of a row share its force (f_i / n each), F_sd,i is the row force.
        Fsd[i] = rij;
    }
    return nRij;
}

// The bolt forces of a fin plate's beam-web bolts, x along the beam and y along the column face:
// the shear at the column face carried to the bolt group is V at its centroid with the moment V z,
// z from the face to the centroid as the weld takes it (EN 1993-1-8 3.7, the polar moment of all
// bolts), and the normal force shared by all. The bolts of the line nearest the column get the
// moment's share along V; x is taken in the sense that bears towards the beam end.
struct FinBouten {
    int32_t nRij = 0, nLijn = 0;
    float Fx[VRB_MAX_BOUTRIJEN][4] = {}, Fy[VRB_MAX_BOUTRIJEN][4] = {};
};

FinBouten FinplaatBoutkrachten(const STR_VERBINDING* vrb, int32_t a, const Krachten& k) {
    FinBouten b;
    const auto& btp = vrb->inv.btp[1][a - 2];
    b.nRij = std::clamp<int32_t>(btp.NRij, 0, VRB_MAX_BOUTRIJEN);
    b.nLijn = std::clamp<int32_t>(btp.NBtRij, 1, 4);
    if (b.nRij == 0) return b;
    float d[VRB_MAX_BOUTRIJEN] = {};
    const float S = KRVRB_Dwarskracht_BoutrijAfstanden(vrb, a, 1, k.V, d);
    const float z = FinplaatArm(vrb, a);
    float x[4] = {}, Sx = 0;
    for (int32_t j = 0; j < b.nLijn; ++j) {
        x[j] = (j - 0.5f * (b.nLijn - 1)) * btp.Hoh;
        Sx += x[j] * x[j];
    }
    const float Ip = std::max(b.nLijn * S + b.nRij * Sx, 0.001f);
    const float M = std::fabs(k.V) * z, nb = float(b.nLijn * b.nRij);
    const float Nb = KRVRB_Dwarskracht_NormaalkrachtPerBout(vrb, a, 1, k.N);
    for (int32_t i = 0; i < b.nRij; ++i)
        for (int32_t j = 0; j < b.nLijn; ++j) {
            b.Fx[i][j] = M * std::fabs(d[i]) / Ip + Nb;
            b.Fy[i][j] = std::fabs(std::fabs(k.V) / nb - M * x[j] / Ip);
        }
    return b;
}

const STR_BOUTRIJGEGEVENS* Rij(const STR_VERBINDING* vrb, int32_t rij, int32_t deel, int32_t plek, int32_t s) {
    const STR_VERBINDING_TUSRES* t = vrb->pTusRes.get();
    return t ? &t->brg[rij][deel][plek][s] : nullptr;
}

// The bolt check of one table at the beam-web bolts; `resistentie` gives F_ud of one bolt.
template <typename R>
void BoutcheckLiggerlijf(STR_VERBINDING* vrb, int32_t a, int32_t k, int32_t tabel, int32_t criterium, int32_t deel,
                         bool halveren, bool stuik, R resistentie) {
    const int32_t s = a - 2;
    const int32_t m = vrb->inv.pa[a - 1].Methode;
    if (m != kWebhoeken && m != kFinplaat) return;
    if (!vrb->pTusRes.get()) return;
    const Krachten kr = KrachtenZijde(vrb, a);
    float Fsd[VRB_MAX_BOUTRIJEN] = {}, Fud[VRB_MAX_BOUTRIJEN] = {};
    const int32_t n = KRVRB_Dwarskracht_AantalBoutenPerRij(m, vrb->inv.btp[1][s].NBtRij, 1);
    int32_t nRij = 0;
    if (m == kFinplaat) {
        // Per bolt: its force against its resistance; in bearing a force with a component along
        // the beam against the lower of the resistances along and across it (Table 3.4 per
        // direction). A row shows its bolt of the largest ratio, n times.
        const FinBouten fb = FinplaatBoutkrachten(vrb, a, kr);
        nRij = fb.nRij;
        for (int32_t i = 0; i < nRij; ++i) {
            const float Rv = resistentie(*Rij(vrb, i, deel, 1, s), i, kr);
            float best = -1;
            for (int32_t j = 0; j < fb.nLijn; ++j) {
                const float fx = fb.Fx[i][j], fy = fb.Fy[i][j], F = std::sqrt(fx * fx + fy * fy);
                float Rb = Rv;
                if (stuik && fx > 0.001f) {
                    const float Rh = KRVRB_BepStuikFinplaatLangs(vrb, a, deel + 1, i + 1, j + 1);
                    Rb = fy > 0.001f ? std::min(Rv, Rh) : Rh;
                }
                const float u = Uc(F, Rb);
                if (u > best) {
                    best = u;
                    Fsd[i] = n * F;
                    Fud[i] = n * Rb;
                }
            }
        }
    } else {
        nRij = RijkrachtenLiggerlijf(vrb, a, kr, halveren, Fsd);
        for (int32_t i = 0; i < nRij; ++i) Fud[i] = n * resistentie(*Rij(vrb, i, deel, 1, s), i, kr);
    }
    if (nRij == 0) return;
    const int32_t modus = vrb->inv.alg.BoutRijKrachtVerdelingDwarskracht;
    // Mode 3 compares one bolt here as at the column bolts (two bolt lines print a bolt's force).
    if (modus == 3 && n > 1)
        for (int32_t i = 0; i < nRij; ++i) {
            Fsd[i] /= n;
            Fud[i] /= n;
        }
    float fs = 0, fu = 0, uc = 0;
    KRVRB_Dwarskracht_UnityCheckBouten(nRij, Fsd, Fud, modus, &fs, &fu, &uc,
                                       KRVRB_Dwarskracht_Richting(s, kr.V, kr.Vlim, 0));
    Record r;
    r.Schrijf(vrb, k, s, tabel, criterium, std::fabs(kr.V), fs, fu, uc);
}

// Row forces F_sd,i at the column bolts (place 0) of Tables 4.3 and 4.5.
int32_t RijkrachtenKolom(const STR_VERBINDING* vrb, int32_t a, const Krachten& k, float* Fsd) {
    const int32_t s = a - 2;
    const auto& btp = vrb->inv.btp[0][s];
    const int32_t m = vrb->inv.pa[a - 1].Methode;
    const int32_t nRij = std::clamp<int32_t>(btp.NRij, 0, VRB_MAX_BOUTRIJEN);
    const int32_t n = KRVRB_Dwarskracht_AantalBoutenPerRij(m, btp.NBtRij, 0);
    if (nRij == 0 || n == 0) return 0;
    float d[VRB_MAX_BOUTRIJEN] = {};
    const float S = KRVRB_Dwarskracht_BoutrijAfstanden(vrb, a, 0, k.V, d);
    float e0 = btp.AfstandTotHoek;
    if (KRPRF_IsProfKenmerk_I_Vormig(vrb->inv.pg[a - 1].type) == 1 && vrb->inv.pa[a - 1].eIsZ != 1)
        e0 += vrb->inv.pg[a - 1].tw / 2;
    else
        Zacht("Unknown section type");
    const float v = std::fabs(k.V) / nRij;
    for (int32_t i = 0; i < nRij; ++i) {
        const float h = std::fabs(k.V) * e0 * std::fabs(d[i]) / S;
        const float f = m == kWebhoeken ? std::sqrt(v * v + h * h) / 2 : std::max(v, 0.0f) / n;
        Fsd[i] = n * f;
    }
    return nRij;
}

// Unity check of the column bolts and its record; mode 3 compares one bolt.
void SchrijfKolom(STR_VERBINDING* vrb, int32_t a, int32_t k, int32_t tabel, int32_t criterium, float Vsd,
                  const Krachten& kr, int32_t nRij, float* Fsd, float* Fud) {
    const int32_t s = a - 2;
    const int32_t modus = vrb->inv.alg.BoutRijKrachtVerdelingDwarskracht;
    const int32_t n = KRVRB_Dwarskracht_AantalBoutenPerRij(vrb->inv.pa[a - 1].Methode, vrb->inv.btp[0][s].NBtRij, 0);
    if (modus == 3 && n > 0)
        for (int32_t i = 0; i < nRij; ++i) {
            Fsd[i] /= n;
            Fud[i] /= n;
        }
    float fs = 0, fu = 0, uc = 0;
    KRVRB_Dwarskracht_UnityCheckBouten(nRij, Fsd, Fud, modus, &fs, &fu, &uc,
                                       KRVRB_Dwarskracht_Richting(s, kr.V, kr.Vlim, 0));
    Record r;
    r.Schrijf(vrb, k, s, tabel, criterium, Vsd, fs, fu, uc);
}

}  // namespace vrbdwars

using namespace vrbdwars;

KR_CAPI int32_t KRVRB_Dwarskracht_AantalBoutenPerRij(int32_t methode, int32_t nBtRij, int32_t plek) {
    // Guarded: the warning builds its text in an automatic test run.
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        if (plek == 1) return nBtRij;
        if (plek == 0) {
            if (methode == kWebhoeken) return 2 * nBtRij;
            if (methode == kKopplaat) return nBtRij;
            Zacht("Unknown connection method");
            return 0;
        }
        Zacht("Unknown connection part position");
        return 0;
    });
}

KR_CAPI int32_t KRVRB_Dwarskracht_Richting(int32_t s, float F, float grens, int32_t standaard) {
    if (std::fabs(F) < grens) return standaard;
    if ((s == 0 && F > 0) || (s == 1 && F < 0)) return -1;
    return 1;
}

KR_CAPI int32_t KRVRB_Dwarskracht_NormaalkrachtSoort(const STR_VERBINDING* /*vrb*/, int32_t /*zijde*/, float N,
                                                     float grens) {
    if (N < -grens) return 2;
    if (N > grens) return 1;
    return 0;
}

KR_CAPI float KRVRB_Dwarskracht_KrachtTegenoverLigger(const STR_VERBINDING* vrb, int32_t zijde, int32_t plek,
                                                      float /*N*/, int32_t vlag) {
    return KrGuard(0.0f, [&] {
        if (plek != 0 && plek != 1) {
            Zacht("Unknown connection part position");
            return 0.0f;
        }
        const int32_t type = vrb->inv.alg.VerbType;
        if (plek != 0 || (type != 5 && type != 6) || !GeldigeZijde(zijde)) return 0.0f;
        const int32_t b = 5 - zijde;
        if (vlag == 0 && KRVRB_BelastingInProfiel(vrb, b) == 1) return 0.0f;
        return KrachtenZijde(vrb, b).N;
    });
}

KR_CAPI float KRVRB_Dwarskracht_NormaalkrachtPerBout(const STR_VERBINDING* vrb, int32_t zijde, int32_t plek, float N) {
    return KrGuard(0.0f, [&] {
        if (!GeldigeZijde(zijde) || (plek != 0 && plek != 1)) return 0.0f;
        const int32_t s = zijde - 2;
        const auto& btp = vrb->inv.btp[plek][s];
        const int32_t n = KRVRB_Dwarskracht_AantalBoutenPerRij(vrb->inv.pa[zijde - 1].Methode, btp.NBtRij, plek);
        const float deler = float(n) * btp.NRij;
        if (deler <= 0) return 0.0f;  // no bolts: nothing to share (guards a division by zero)
        if (plek == 1) return std::fabs(N) / deler;
        const float Nlim = KRSTL_NGrensWaarde(vrb->inv.pg[zijde - 1].a);
        return KRVRB_Dwarskracht_NormaalkrachtSoort(vrb, zijde, N, Nlim) == 2 ? std::fabs(N) / deler : 0.0f;
    });
}

KR_CAPI float KRVRB_Dwarskracht_BoutrijAfstanden(const STR_VERBINDING* vrb, int32_t zijde, int32_t plek, float F,
                                                 float* d) {
    return KrGuard(0.0f, [&] {
        if (!GeldigeZijde(zijde)) return 0.0f;
        const int32_t s = zijde - 2;
        if (plek != 0 && plek != 1) {
            Zacht("Unknown connection part position");
            return 0.0f;
        }
        const auto& btp = vrb->inv.btp[plek][s];
        const int32_t nRij = std::clamp<int32_t>(btp.NRij, 0, VRB_MAX_BOUTRIJEN);
        float c = 0;
        if (plek == 1) {
            for (int32_t i = 0; i < nRij; ++i) c += btp.v[i];
            if (nRij > 0) c /= nRij;
        } else {
            const bool hoek = vrb->inv.pa[zijde - 1].Methode == kWebhoeken;
            const float g = hoek ? vrb->inv.hk_lf[s].L : vrb->inv.plt[s].h;
            const float t = hoek ? vrb->inv.hk_lf[s].pg.tw : vrb->inv.plt[s].t;
            const float Vlim = KRSTL_VGrensWaarde(vrb->inv.pg[zijde - 1].a / 2);
            c = KRVRB_Dwarskracht_Richting(s, F, Vlim, -1) == -1 ? g - t / 2 : t / 2;
        }
        float som = 0;
        for (int32_t i = 0; i < nRij; ++i) {
            d[i] = btp.v[i] - c;
            som += d[i] * d[i];
        }
        return std::max(som, 0.001f);
    });
}

KR_CAPI void KRVRB_Dwarskracht_UnityCheckBouten(int32_t aantal, const float* Fsd, const float* Fud, int32_t modus,
                                                float* FsdSom, float* FudSom, float* UC, int32_t vlag) {
    KrGuardVoid([&] {
        if (modus == 2) {
            float fs = 0, fu = 0;
            for (int32_t i = 0; i < aantal; ++i) {
                fs += Fsd[i];
                fu += Fud[i];
            }
            *FsdSom = fs;
            *FudSom = fu;
            *UC = fu > 0.001f ? std::fabs(std::min(fs / fu, 999.0f)) : (fs > 0.001f ? 999.0f : 0.0f);
            return;
        }
        float fs = 0, fu = 1e15f, uc = -0.001f;
        bool eerste = true;
        for (int32_t i = 0; i < aantal; ++i) {
            const float u = Fud[i] > 0.001f ? std::fabs(Fsd[i] / Fud[i]) : (Fsd[i] > 0.001f ? 999.0f : 0.0f);
            const bool beter = eerste || (vlag != 0 ? u > uc : Fud[i] < fu);
            if (beter) {
                fs = Fsd[i];
                fu = Fud[i];
                uc = u;
                eerste = false;
            }
        }
        *FsdSom = fs;
        *FudSom = fu;
        *UC = uc;
    });
}

// Table 4.2: bolt shear at the beam-web bolts (connecting part, no tension on the bolts).
KR_CAPI void KRVRB_Dwarskracht_T_4_2(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!GeldigeZijde(zijde)) return;
        BoutcheckLiggerlijf(vrb, zijde, 0, 46202, 87, 1, true, false,
                            [&](const STR_BOUTRIJGEGEVENS& b, int32_t i, const Krachten&) {
                                KRVRB_SetStatus(vrb, 286, 20, zijde, 0, 1, i + 1, 32, -5, 0, 0, -1e15f, b.F_tud);
                                const int32_t soort = vrb->inv.btp[1][zijde - 2].BoutSoort;
                                return KRVRB_MaxDwarskrachtOpBout(soort, 0, b.F_tud, b.F_vud);
                            });
    });
}

// Table 4.4: bearing of the connecting part at the beam-web bolts.
KR_CAPI void KRVRB_Dwarskracht_T_4_4(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!GeldigeZijde(zijde)) return;
        BoutcheckLiggerlijf(vrb, zijde, 2, 46204, 89, 1, true, true,
                            [](const STR_BOUTRIJGEGEVENS& b, int32_t, const Krachten&) { return b.F_cud; });
    });
}

// Table 4.6: bearing of the beam web (the web takes the whole row force).
KR_CAPI void KRVRB_Dwarskracht_T_4_6(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!GeldigeZijde(zijde)) return;
        BoutcheckLiggerlijf(vrb, zijde, 4, 46206, 91, 0, false, true,
                            [](const STR_BOUTRIJGEGEVENS& b, int32_t, const Krachten&) { return b.F_cud; });
    });
}

// Table 4.8: block tearing of the connecting part at the beam-web bolts.
KR_CAPI void KRVRB_Dwarskracht_T_4_8(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!GeldigeZijde(zijde)) return;
        const int32_t s = zijde - 2, m = vrb->inv.pa[zijde - 1].Methode;
        if (m != kWebhoeken && m != kFinplaat) return;
        const auto& btp = vrb->inv.btp[1][s];
        const int32_t nRij = std::clamp<int32_t>(btp.NRij, 0, VRB_MAX_BOUTRIJEN);
        if (nRij < 1) return;
        const Krachten kr = KrachtenZijde(vrb, zijde);
        const auto& inv = vrb->inv;
        float t, fy, fu, been;
        if (m == kWebhoeken) {
            const auto& hk = inv.hk_lf[s];
            t = hk.pg.tw;
            fy = KRSTL_Bep_fyd_afh_van_t(hk.mg.fyd_kwaliteit, t, 0);
            fu = hk.mg.ftd;
            been = hk.KeuzeKorteBeenKops == 1 ? hk.pg.h : hk.pg.b;
        } else {
            t = inv.plt[s].t;
            fy = inv.plt[s].fyd_reken;
            float fyNom = 0;
            fu = 0;
            int32_t art = 0;
            KRSTL_BepalingStaal_fy_en_fu(10025, KRSTL_BepalingStaalsoort(inv.plt[s].fyd_kwal), t, &fyNom, &fu, &art);
            been = inv.plt[s].b;
        }
        const float hc = KRVRB_BepHoogteVerbindingsmiddel(vrb, zijde);
        const float d0 = inv.btg[1][s].DGNom;
        const float L1 = std::fabs(btp.v[nRij - 1] - btp.v[0]);
        const float L1min = std::fabs(hc - btp.v[nRij - 1]);
        const float L1plus = btp.v[0];
        const float L2 = been - btp.AfstandTotHoek;
        const int32_t kant = KRVRB_Dwarskracht_Richting(s, kr.V, kr.Vlim, -1);
        // The tension plane from the first bolt line to the free edge of a fin plate crosses every
        // line: n = the lines, (n - 0.5) d0 off (EN 1993-1-8 3.10.2(3)), not half a hole for one line.
        const int16_t nLijnen = m == kFinplaat ? int16_t(std::max<int16_t>(btp.NBtRij, 1)) : int16_t(1);
        float gM0 = 0, gM2 = 0, Ant = 0, Anv = 0, R = 0, uc = 0;
        int32_t art = 0, frm = 0;
        KRVRB_ToetsAfschuivingNabijBoutgaten(fu, fy, t, d0, int16_t(nRij), nLijnen, L1, L1min, L2, L1plus, kr.V,
                                             m == kFinplaat ? kr.N : 0.0f, kant, &gM0, &gM2, &Ant, &Anv, &R, &uc,
                                             &art, &frm);
        if (m == kWebhoeken) R *= 2;
        if (kr.N > -kr.Nlim) {
            // The shear strength left beside the normal stress (von Mises).
            const float g0 = KRSTL_Bep_Gamma_M0();
            const float sigma = std::min(fy, std::fabs(kr.N) / (hc * t));
            const float f = fy / g0;
            const float tau = KRSTL_Bep_Tauyd(fy) / g0;
            if (tau > 0) R *= std::sqrt(std::max(0.0f, (f * f - sigma * sigma) / 3)) / tau;
        }
        Record r;
        r.Schrijf(vrb, 6, s, 46208, 95, kr.V, kr.V, R, Uc(kr.V, R));
    });
}

// Table 4.5: bearing of the connecting part at the column bolts.
KR_CAPI void KRVRB_Dwarskracht_T_4_5(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!GeldigeZijde(zijde) || !vrb->pTusRes.get()) return;
        const int32_t s = zijde - 2, m = vrb->inv.pa[zijde - 1].Methode;
        if (m != kWebhoeken && m != kKopplaat) return;
        const Krachten kr = KrachtenZijde(vrb, zijde);
        float Fsd[VRB_MAX_BOUTRIJEN] = {}, Fud[VRB_MAX_BOUTRIJEN] = {};
        const int32_t nRij = RijkrachtenKolom(vrb, zijde, kr, Fsd);
        if (nRij == 0) return;
        const int32_t n = KRVRB_Dwarskracht_AantalBoutenPerRij(m, vrb->inv.btp[0][s].NBtRij, 0);
        for (int32_t i = 0; i < nRij; ++i) Fud[i] = n * Rij(vrb, i, 1, 0, s)->F_cud;
        SchrijfKolom(vrb, zijde, 3, 46205, 90, std::fabs(kr.V), kr, nRij, Fsd, Fud);
    });
}

// Table 4.7: bearing of the column flange or web; on a turned I-column both beams bear on the web.
KR_CAPI void KRVRB_Dwarskracht_T_4_7(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!GeldigeZijde(zijde) || !vrb->pTusRes.get()) return;
        const int32_t s = zijde - 2, m = vrb->inv.pa[zijde - 1].Methode;
        if (m != kWebhoeken && m != kKopplaat) return;
        const Krachten kr = KrachtenZijde(vrb, zijde);
        const bool gedraaid = KolomIGedraaid(vrb);
        const float Vsom = gedraaid ? kr.V - KrachtenZijde(vrb, 5 - zijde).V : kr.V;
        const auto& btp = vrb->inv.btp[0][s];
        const int32_t nRij = std::clamp<int32_t>(btp.NRij, 0, VRB_MAX_BOUTRIJEN);
        const int32_t n = KRVRB_Dwarskracht_AantalBoutenPerRij(m, btp.NBtRij, 0);
        if (nRij == 0) return;
        float Fsd[VRB_MAX_BOUTRIJEN] = {}, Fud[VRB_MAX_BOUTRIJEN] = {};
        for (int32_t i = 0; i < nRij; ++i) {
            Fsd[i] = std::fabs(Vsom) / nRij;
            Fud[i] = n * Rij(vrb, i, 0, 0, s)->F_cud;
        }
        const int32_t crit = !gedraaid ? 92 : (vrb->inv.flplt[s].Keuze != 0 ? 94 : 93);
        SchrijfKolom(vrb, zijde, 5, 46207, crit, std::fabs(Vsom), kr, nRij, Fsd, Fud);
    });
}
