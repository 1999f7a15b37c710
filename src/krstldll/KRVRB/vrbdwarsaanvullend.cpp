#include "vrbdwarsaanvullend.h"

#include <algorithm>
#include <cmath>

#include "EN3P18_7.h"
#include "KRSTL.h"
#include "StlCapaciteit.h"
#include "StlProfMat.h"
#include "kr_guard.h"
#include "plat_krprf.h"
#include "stlbrand.h"
#include "vrbafmetingen.h"
#include "vrbdwars.h"
#include "vrbdwars_hulp.h"
#include "vrbdwarsregels.h"
#include "vrbdwarstabellen.h"
#include "vrbniveaus.h"
#include "vrbbuisverbinding.h"
#include "vrbstatus.h"
#include "vrbstruct.h"
#include "vrbutil.h"

using namespace vrbdwars;

namespace {

// Class 1 limit c/t of an outstand in compression.
float KlasseGrens1(const STR_VERBINDING* vrb, float fy) {
    float g1 = 0, g2 = 0, g3 = 0;
    KRSTL_BepalingKlasseGrenzenVoorDruk(fy, KRSTL_IsBrandBerekeningActief(&vrb->inv.ig), &g1, &g2, &g3);
    return g1;
}

struct DwarsZijde {
    STR_VERBINDING* vrb;
    int32_t a, s, m;
    Krachten kr;
    float gM0, fyc;
    bool I, gedraaid, rhs;
    STR_VERBINDING_INVOER& inv() const { return vrb->inv; }
    // SetStatus on this side, top/bottom 0, row 0.
    void Status(int32_t melding, int32_t deel, int32_t plek, int32_t sub, int32_t prio, int32_t frm, float w,
                float mn, float mx, int32_t zijde = -1) const {
        KRVRB_SetStatus(vrb, melding, deel, zijde < 0 ? a : zijde, 0, plek, 0, sub, prio, frm, w, mn, mx);
    }
    // The normal force on the column face: at a turned I-column less the opposite beam's force.
    float Fs() const {
        return gedraaid ? kr.N - KRVRB_Dwarskracht_KrachtTegenoverLigger(vrb, a, 0, kr.N, 1) : kr.N;
    }
};

// BMS 124 for the connecting part and the column: one message on the part nearer to its limit when
// both are thicker than 1.01 times their limit.
void Bms124(const DwarsZijde& z, float tDeel, float fyDeel, int32_t deel, int32_t meldingDeel, float tKolom) {
    const auto& inv = z.inv();
    const float db = inv.btp[0][z.s].db, fub = inv.btg[0][z.s].F_t_b_d;
    const float tmaxD = KRVRB_SG_TC10A_N_en_D_BMS_124(db, fub, fyDeel, z.gM0);
    const float tmaxC = KRVRB_SG_TC10A_N_en_D_BMS_124(db, fub, z.fyc, z.gM0);
    const float tc = ProfAfm_tf(z.vrb, 0);
    if (!(tDeel > 1.01f * tmaxD && tKolom > 1.01f * tmaxC)) return;
    if (1.01f * tDeel / tmaxD < tc / tmaxC)
        z.Status(meldingDeel, deel, 0, 3, 5, 46215, tDeel, 6.0f, tmaxD);
    else
        z.Status(275, 1, 0, 3, 5, 46215, tc, 6.0f, tmaxC);
}

void DiktesWebhoeken(const DwarsZijde& z) {
    const auto& inv = z.inv();
    const auto& hk = inv.hk_lf[z.s];
    const auto& btp = inv.btp[0][z.s];
    const float ta = hk.pg.tw, f = hk.mg.fyd_kwaliteit;
    if (KRVRB_BelastingInProfiel(z.vrb, z.a) == 2) {
        const float M = std::fabs(0.5f * z.kr.N * btp.AfstandTotHoek);
        const float L = hk.L, d0 = inv.btg[0][z.s].DGNom;
        const float treq = std::sqrt(4 * M / ((L + (L - btp.NRij * d0)) * f / z.gM0));
        z.Status(275, 55, 0, 3, 5, 44416, ta, treq, 1e15f);
    }
    Bms124(z, ta, KRSTL_Bep_fyd_afh_van_t(f, ta, 0), 55, 275, ProfAfm_tf(z.vrb, 0));
}

void DiktesKopplaat(const DwarsZijde& z) {
    const auto& inv = z.inv();
    const auto& plt = inv.plt[z.s];
    const auto& btp = inv.btp[0][z.s];
    const auto& ligger = inv.pg[z.a - 1];
    if (KRVRB_BelastingInProfiel(z.vrb, z.a) == 2) {
        const float m = (btp.Hoh - ligger.tw - 1.6f * std::sqrt(2.0f) * plt.las_w.a) / 2;
        const float M = std::fabs(0.5f * z.kr.N * m);
        const float hp = plt.h, d0 = inv.btg[0][z.s].DGNom;
        const float treq = std::sqrt(4 * M / ((hp + (hp - btp.NRij * d0)) * plt.fyd_kwal / z.gM0));
        z.Status(274, 58, 0, 3, 5, 44416, plt.t, treq, 1e15f);
    }
    float tKolom = ProfAfm_tf(z.vrb, 0);
    if (z.I && z.gedraaid) tKolom = inv.flplt[z.s].Keuze != 0 ? inv.flplt[z.s].t : inv.pg[0].tw;
    Bms124(z, plt.t, plt.fyd_reken, 58, 274, tKolom);
    // The weld to the beam's top flange when the plate reaches past its inner face.
    const float cosA = std::cos(inv.pa[z.a - 1].Hoek * 3.14159265f / 180);
    const float boven = plt.h / 2 + plt.Exc;
    const float vlak = ProfAfm_H(z.vrb, z.a - 1) / (2 * cosA) + inv.pa[z.a - 1].Exc - ProfAfm_tf(z.vrb, z.a - 1) / cosA;
    if (boven > vlak + 0.1f)
        z.Status(276, 58, 0, 5, 5, 46214, plt.las_f.a,
                 KRVRB_SG_TC10A_N_en_D_Tabel_III(KRSTL_BepalingStaalsoort(plt.fyd_kwal), plt.t), 1e15f);
}

void DiktesFinplaat(const DwarsZijde& z) {
    const auto& inv = z.inv();
    const auto& plt = inv.plt[z.s];
    // A plate without height or strength asks for no thickness (guards a division by zero).
    float tmin = plt.h > 0 && plt.fyd_kwal > 0 ? std::fabs(z.kr.N) / (plt.h * plt.fyd_kwal / z.gM0) : 0.0f;
    const bool druk = KRVRB_BelastingInProfiel(z.vrb, z.a) == 1;
    if (druk) {
        const float cLim = KlasseGrens1(z.vrb, plt.fyd_reken);
        if (cLim > 0) tmin = std::max(tmin, inv.btp[1][z.s].AfstandTotHoek / cLim);
    }
    z.Status(274, 57, 1, 3, 5, druk ? 44411 : 44410, plt.t, tmin, 1e15f);
}

// Yield lines of the column web or tube face under the column bolts of angles or end plate.
void KolomvlakBouten(const DwarsZijde& z) {
    const auto& inv = z.inv();
    const auto& btp = inv.btp[0][z.s];
    const int32_t nRij = AantalRijen(btp);
    const float t = ProfAfm_tf(z.vrb, 0), r = ProfAfm_r(z.vrb, 0), B = ProfAfm_B(z.vrb, 0);
    const float bAcc = B - 3 * t;
    const float p = nRij > 0 ? std::fabs(btp.v[nRij - 1] - btp.v[0]) : 0.0f;
    const float d0 = inv.btg[0][z.s].DGNom, w = btp.Hoh;
    float R1 = 1e15f;  // no face width beside the bolts: the mechanism does not form (guards a division by zero)
    if (bAcc > 0.001f) {
        const float F = std::max(0.0f, (p - 0.5f * nRij * d0) / bAcc);
        const float beta = std::min(1.0f, w / bAcc), betaD = std::min(1.0f, d0 / bAcc);
        if (beta < 1)
            R1 = (8 * z.fyc * t * t / (4 * z.gM0)) / (1 - beta) *
                 (1.5f * std::sqrt(1 - beta) * std::sqrt(1 - betaD) + F);
    }
    float R2 = 1e15f;
    const int32_t type = inv.alg.VerbType;
    if (type == 2 || type == 5) {
        const float m = (B - 2 * t - 1.6f * r - w) / 2;
        const float e = KRVRB_BepBovenkantKolom(z.vrb, z.a) - KRVRB_BepBovenkantPlaat(z.vrb, z.a);
        R2 = KRVRB_Dwarskracht_VloeilijnCapaciteit(d0, m, w, p, e, float(nRij), t, z.fyc, z.gM0);
    }
    const float R = std::min(R1, R2);
    const float Fs = z.Fs();
    auto& u = z.vrb->ucd[12][z.s];
    u = {46226, 12, 101, std::fabs(Fs), std::fabs(Fs), R, Uc(Fs, R)};
    if (!z.rhs) return;
    // The rules of a connection to a rectangular hollow section.
    switch (KRSTL_BepalingStaalsoort(inv.mg[0].fyd_kwaliteit)) {
        case 1: z.Status(280, 1, 0, 0, 5, 0, 280.0f, 0, 0, 0); break;
        case 2:
        case 3: break;
        case 4:
        case 5: z.Status(287, 1, 0, 0, 1, 0, 287.0f, 0, 0, 0); break;
        default: Zacht("Unknown steel quality"); break;
    }
    const auto& lg = inv.pg[z.a - 1];
    const bool kop = z.m == kKopplaat;
    const int32_t deel = kop ? 58 : 55;
    if (kop)
        z.Status(281, 58, 0, 1, -2, 46226, inv.plt[z.s].h, 0.6f * lg.h, lg.h - 2 * lg.tf);
    else
        z.Status(281, 55, 0, 1, -2, 46226, inv.hk_lf[z.s].L, 0.6f * lg.h, lg.h - 2 * lg.tf - 2 * lg.r);
    z.Status(348, deel, 0, 40, -2, 46226, btp.Hoh, std::max(90.0f, 0.3f * B), 140.0f);
    if (kop) z.Status(274, 58, 0, 3, -2, 46226, inv.plt[z.s].t, 8.0f, 1e15f);
}

// Punching, shear along the bolts and bearing of a tube face under the column bolts.
void Buisvlak(const DwarsZijde& z) {
    const auto& inv = z.inv();
    const auto& btp = inv.btp[0][z.s];
    const int32_t nRij = AantalRijen(btp);
    const int32_t n = KRVRB_Dwarskracht_AantalBoutenPerRij(z.m, btp.NBtRij, 0);
    const float N = z.kr.N, V = z.kr.V;
    z.vrb->ucd[13][z.s].UC = -0.001f;
    if (z.vrb->pTusRes.get()) {
        Record r;
        r.besteUC = -0.001f;
        for (int32_t deel = 0; deel < 2; ++deel) {
            float Rp = 0;
            for (int32_t i = 0; i < nRij; ++i) Rp += n * Rij(z.vrb, i, deel, 0, z.s)->BpRd;
            r.Schrijf(z.vrb, 13, z.s, 46226, 102, std::fabs(N), std::fabs(N), Rp, Uc(N, Rp));
        }
    }
    const float t = ProfAfm_tf(z.vrb, 0), fu = inv.mg[0].ftd, d0 = inv.btg[0][z.s].DGNom, w = btp.Hoh;
    const float p = nRij > 0 ? std::fabs(btp.v[nRij - 1] - btp.v[0]) : 0.0f;
    const float onder = KRVRB_BepOnderkantPlaat(z.vrb, z.a);
    float e = 0;
    if (nRij > 0)
        e = KRVRB_Dwarskracht_Richting(z.s, V, z.kr.Vlim, -1) == -1 ? onder + btp.v[nRij - 1] + inv.pa[0].L
                                                                      : onder + btp.v[0] + inv.pa[3].L;
    e = std::min(e, 5 * d0);
    const float Agv = (0.5f * w + p + e) * t, Anv = Agv - nRij * d0 * t;
    const float Rs = 2 * std::min(0.5f * fu * Anv, 0.6f * z.fyc * Agv / z.gM0);
    z.vrb->ucd[15][z.s] = {46226, 15, 104, V, V, Rs, Uc(V, Rs)};
    float f;
    switch (KRSTL_BepalingStaalsoort(inv.mg[0].fyd_kwaliteit)) {
        case 1: f = inv.mg[0].ftd; break;
        case 2: f = 460; break;
        case 3:
        case 4:
        case 5: f = 550; break;
        default: f = z.fyc; break;
    }
    const float Rb = t * inv.btg[0][z.s].DGNom * f / z.gM0 * nRij * n;
    z.vrb->ucd[16][z.s] = {46226, 16, 105, V, V, Rb, Uc(V, Rb)};
}

// The chord face of a tube or column web under a fin plate (EN 1993-1-8 Table 7.13).
void KolomvlakFinplaat(const DwarsZijde& z) {
    const auto& inv = z.inv();
    const auto& plt = inv.plt[z.s];
    const float t1 = plt.t, h1 = plt.h, r0 = ProfAfm_r(z.vrb, 0);
    const float b0 = z.rhs ? ProfAfm_B(z.vrb, 0) : inv.pg[0].h;
    const float t0 = z.rhs ? ProfAfm_tf(z.vrb, 0) : inv.pg[0].tf;
    const float R1 = float(EN3_P18_7_5_2_1_Tabel_7_13_ChordFaceFailure(1.0, z.fyc, t0, h1, b0, t1,
                                                                       KRVRB_BepGammaModelBuisverbinding()));
    float R2 = 1e15f;
    const int32_t type = inv.alg.VerbType;
    if (type == 2 || type == 5) {
        const float e = KRVRB_BepBovenkantKolom(z.vrb, z.a) - KRVRB_BepBovenkantPlaat(z.vrb, z.a);
        R2 = KRVRB_Dwarskracht_VloeilijnCapaciteit(0, (b0 - 2 * t0 - 1.6f * r0 - t1) / 2, t1, h1, e, 0, t0, z.fyc,
                                                   z.gM0);
    }
    const float R = std::min(R1, R2);
    const float Fs = z.Fs();
    // The plate brings the shear's moment M = V z onto the face as well (the weld's and the bolts'
    // lever arm): N / N_Rd + M / M_ip,Rd <= 1 (EN 1993-1-8 (7.4)) with M_ip,1,Rd = 0.5 N_1,Rd h_1
    // (Table 7.14), and the plate's peak stress against punching of the face, sigma_max t_1 <=
    // 2 t_0 f_y0 / (sqrt 3 gamma_M5) (Table 7.13). Both as forces on the plate's depth: F = |N| +
    // 2 M / h_1 and |N| + 6 M / h_1.
    const float M = std::fabs(z.kr.V) * FinplaatArm(z.vrb, z.a);
    const float Fm = h1 > 0 ? std::fabs(Fs) + 2 * M / h1 : std::fabs(Fs);
    z.vrb->ucd[14][z.s] = {44648, 14, 103, std::fabs(z.kr.V), Fm, R, Uc(Fm, R)};
    const float Fp = h1 > 0 ? std::fabs(Fs) + 6 * M / h1 : std::fabs(Fs);
    const float Rp = 2 * t0 * z.fyc * h1 / (std::sqrt(3.0f) * KRVRB_BepGammaModelBuisverbinding());
    z.vrb->ucd[19][z.s] = {44648, 19, 109, std::fabs(z.kr.V), Fp, Rp, Uc(Fp, Rp)};
    z.Status(275, 1, 0, 3, 5, 44648, t0, b0 / 30, 1e15f, 1);
}

// The transverse stress a column flange has left beside its normal and shear stresses.
float RestSpanning(const DwarsZijde& z, const float* sigmaPerFlens, bool metFlensSpanning) {
    const auto& inv = z.inv();
    const auto& rsm = z.vrb->rsm[z.s];
    float fred = z.fyc;
    for (int k = 0; k < 2; ++k) {
        if (!(rsm.SigmaNdFlens[k] > 0)) continue;
        const float sigma = metFlensSpanning ? rsm.SigmaNdFlens[k] : sigmaPerFlens[k];
        const int lid = k == 0 ? 3 : 0;
        const float bt = 2 * inv.pg[0].b * inv.pg[0].tf;
        const float tau = bt > 0 ? std::fabs(inv.kra_cur.kra[lid].fD[1]) / bt : 0.0f;  // guards a division by zero
        const float rest = std::max(0.0f, 4 * z.fyc * z.fyc - 3 * sigma * sigma - 12 * tau * tau);
        const float f = std::fabs(sigma / 2 + std::sqrt(rest) / 2);
        fred = std::min(fred, f);
    }
    return fred;
}

void Flensplaat(const DwarsZijde& z) {
    const auto& inv = z.inv();
    const auto& fp = inv.flplt[z.s];
    const auto& kol = inv.pg[0];
    const float tfp = fp.t, bfp = fp.b, hfp = fp.h, fyfp = fp.fyd_reken;
    const float d = kol.h - kol.tf;
    const int32_t belasting = KRVRB_BelastingInProfiel(z.vrb, z.a);
    const bool trek = belasting == 2;
    float c = 0;
    if (z.m == kWebhoeken) {
        const auto& hk = inv.hk_lf[z.s];
        c = trek ? 2 * inv.btp[0][z.s].AfstandTotHoek : 2 * (2 * hk.pg.tw + hk.pg.r + tfp);
        c += inv.pg[z.a - 1].tw;
    } else if (z.m == kKopplaat) {
        c = trek ? inv.btp[0][z.s].Hoh : std::min(bfp, 2 * tfp + inv.pg[z.a - 1].b);
    } else {
        c = 2 * (inv.plt[z.s].las_w.a + tfp) + inv.plt[z.s].t;
    }
    const float Y = (d - c) / 2;
    const float halfN = std::fabs(0.5f * z.kr.N);
    const float M = halfN * (d - Y);
    // A flange plate without width or strength asks for nothing (guards a division by zero).
    const float treq = bfp > 0 && fyfp > 0 ? std::sqrt(4 * M / (bfp * fyfp / z.gM0)) : 0.0f;
    z.Status(274, 61, 0, 3, 5, 46218, tfp, treq, 1e15f);
    const float fred = RestSpanning(z, nullptr, true);
    float treqF = bfp > 0 && fred > 0 ? halfN / (bfp * fred / z.gM0) : 0.0f;
    if (belasting == 1) {
        const float cLim = KlasseGrens1(z.vrb, z.fyc);
        if (cLim > 0) treqF = std::max(treqF, ((kol.b - kol.tw - 2 * kol.r) / 2) / cLim);
    }
    z.Status(275, 1, 0, 3, 5, 46219, kol.tf, treqF, 1e15f);
    const float fredW = RestSpanning(z, z.vrb->rsm[z.s].SigmaNdLijf, false);
    const float treqW = hfp > 0 && fredW > 0 ? halfN / (2 * hfp * fredW / z.gM0) : 0.0f;
    z.Status(275, 1, 0, 3, 5, 46220, kol.tf, treqW, 1e15f);
    z.Status(276, 61, 0, 5, 5, 46214, fp.las_f.a,
             2 * KRVRB_SG_TC10A_N_en_D_Tabel_III(KRSTL_BepalingStaalsoort(fp.fyd_kwal), kol.tf), 1e15f);
}

}  // namespace

KR_CAPI float KRVRB_Dwarskracht_VloeilijnCapaciteit(float d0, float m, float w, float p, float e, float n, float t,
                                                   float fy, float GammaM0) {
    return KrGuard(0.001f, [&] {
        if (m <= 0.001f || GammaM0 <= 0) return 0.001f;
        const float mpl = 0.25f * t * t * fy / GammaM0;
        const float L = 2 * (1.5707964f * m + 0.5f * w + p + e - n * d0);
        return 4 * mpl * L / m;
    });
}

KR_CAPI void KRVRB_BerekeningDwarskracht_Aanvullend(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!vrb || !GeldigeZijde(zijde)) return;
        const auto& inv = vrb->inv;
        DwarsZijde z{vrb, zijde, zijde - 2, inv.pa[zijde - 1].Methode, KrachtenZijde(vrb, zijde), KRSTL_Bep_Gamma_M0(),
                KRVRB_GetFyd(inv.mg, &inv.ig, 0), KRPRF_IsProfKenmerk_I_Vormig(inv.pg[0].type) == 1,
                inv.pa[0].eIsZ == 1, inv.pg[0].type == 12};
        // 2. Thicknesses of the connecting part.
        switch (z.m) {
            case kWebhoeken: DiktesWebhoeken(z); break;
            case kKopplaat: DiktesKopplaat(z); break;
            case kFinplaat: DiktesFinplaat(z); break;
            default: Zacht("Unknown connection method"); return;
        }
        // 3. The column face.
        const bool vlak = (!z.I || z.gedraaid) && ((z.I && z.gedraaid) || z.rhs);
        const bool buis = !z.I && z.rhs;
        const bool metFlensplaat = inv.flplt[z.s].Keuze == 1;
        if (!z.I && !z.rhs) Zacht("Unknown section type");
        if (vlak && !metFlensplaat) {
            if (z.m == kFinplaat) KolomvlakFinplaat(z);
            else KolomvlakBouten(z);
        }
        if (buis && z.m != kFinplaat) Buisvlak(z);
        // 4. A flange plate between the flanges of a turned I-column.
        if (metFlensplaat) {
            if (z.I && z.gedraaid) Flensplaat(z);
            else Zacht("Unknown section type");
        }
    });
}

// The driver's two steps of a shear side are the table checks and then the detailing and
// column-face checks.
KR_CAPI void KRVRB_BepCapaciteitenDwarskrachtVerbinding(STR_VERBINDING* vrb, int32_t zijde) {
    KRVRB_BerekeningDwarskracht_Tabellen(vrb, zijde);
}

KR_CAPI void KRVRB_BerekeningDwarskrachtVerbinding(STR_VERBINDING* vrb, int32_t zijde) {
    KRVRB_BerekeningDwarskracht_Aanvullend(vrb, zijde);
}
