#include "vrbverbandberekening.h"

#include <algorithm>
#include <cmath>

#include "EN3P11_62.h"
#include "EN3P18_3.h"
#include "KRSTL.h"
#include "NA3.h"
#include "StlCapaciteit.h"
#include "StlProfMat.h"
#include "TTAssert.h"
#include "kr_guard.h"
#include "stlbrand.h"
#include "vrbbout.h"
#include "vrblas.h"
#include "vrbstatus.h"
#include "vrbstruct.h"
#include "vrbtoets.h"
#include "vrbverband.h"

namespace {

constexpr int16_t kHoekstaal = 10, kStrip = 15;
constexpr int32_t kBlokScheurenHoekstaal = 80;  // failure criterion: block tearing of the angle
constexpr int32_t kSectie = 2;  // the member-check section of the bracing member
constexpr int32_t kFormuleBoutengroep = 44498;  // 3.7(1): n times the smallest resistance of a bolt
constexpr int32_t kFormuleNettoCategorieC = 44407;  // (6.8): N_net,Rd of a slip-resistant joint (category C)
constexpr int32_t kGlijden = 76;                // failure criterion: slip of the preloaded bolts
constexpr int32_t kFormuleGlijden = 44501;      // (3.6) with (3.7)

void Onbekend() { TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown section type"); }

// Thickness and width of the bracing member.
float DikteStaaf(const STR_VERBINDING* vrb) {
    const STR_PROFIEL_GEG& pg = vrb->inv.pg[1];
    return pg.type == kStrip ? Vrb_BepStripDikte(pg) : pg.tf;
}
float BreedteStaaf(const STR_VERBINDING* vrb) {
    const STR_PROFIEL_GEG& pg = vrb->inv.pg[1];
    if (pg.type == kStrip) return Vrb_BepStripBreedte(pg);
    return vrb->inv.pa[1].eIsZ == 1 ? pg.b : pg.h;
}

// The bolts in the line, limited so that v[n] (the member end) lies inside the record.
int32_t AantalBouten(const STR_VERBINDING* vrb) {
    return std::clamp<int32_t>(vrb->inv.btp[0][0].NRij, 0, VRB_MAX_BOUTRIJEN - 1);
}

float GammaM2() {
    float gebout = 0, geklonken = 0, pen = 0, gelast = 0;
    KRVRB_BepGammaModel(&gebout, &geklonken, &pen, &gelast);
    return gebout;
}

float FuStaaf(const STR_VERBINDING* vrb, float t) { return KRSTL_Bep_ftd_afh_van_t(vrb->inv.pa[1].fyd, t); }

// The resistances of one bolt on one plate into its bolt-row record; returns the bearing
// resistance before the clearance rule.
float Vrb_Verband_BepBoutCapaciteit(const STR_VERBINDING* vrb, STR_BOUTRIJGEGEVENS& R, float e1, float p1, float e2,
                                    float fyd,
                     float t, float gM2, bool eindBout) {
    const STR_BOUTEN_PLAAT& P = vrb->inv.btp[0][0];
    const STR_BOUT_GEGEVENS& B = vrb->inv.btg[0][0];
    const float fu = KRSTL_Bep_ftd_afh_van_t(fyd, t);
    // d_m of Table 3.4: the mean of the widths across flats and corners, the smaller of head and nut.
    const float dm = std::min(0.5f * (B.DKopIn + B.DKopOm), 0.5f * (B.DMoerIn + B.DMoerOm));
    float FvSchacht = 0, FvDraad = 0, Fcud = 0, FbRd = 0, FtRd = 0, BpRd = 0;
    KRVRB_BepBoutCapaciteiten(P.BoutSoort, P.GeroldOfGesneden, P.KeuzeKrachtsRichting, eindBout ? 1 : 0, 1, B.DBNom,
                              B.DGNom, dm, e1, e2, p1, 9999.0f, P.BoutKwal, B.F_y_b_d, B.F_t_b_d, B.A_b,
                              B.A_b_s, fu, t, gM2, &FvSchacht, &FvDraad, &Fcud, &FbRd, &FtRd, &BpRd, &R.ReduktieStuik,
                              &R.alpha_b, &R.k1, &R.alpha_v, &R.alpha_v_red_2, &R.alpha_v_red_3, &R.beta_p, &R.k2);
    R.F_cud = Fcud;
    R.F_tud = FtRd;
    R.F_vud = P.PlaatsAfschuifvlak == 1 ? FvDraad : FvSchacht;
    return FbRd;
}

// Table 3.3 placement of the bolts in one plate (0 gusset, 1 member).
void Vrb_Verband_ToetsBoutplaatsing(STR_VERBINDING* vrb, int32_t plaat, float e1, float s1, float e2a, float e2b,
                                    float fyd,
                        float t, int32_t belasting, uint8_t brand) {
    const STR_BOUTEN_PLAAT& P = vrb->inv.btp[0][0];
    const float fy = KRSTL_Bep_fyd_afh_van_t(fyd, t, 0);
    float e1p = 0, e2p = 0, s1p = 0, s2p = 0;
    KRVRB_BepPlooiGrenzen(t, fy, brand, &e1p, &e2p, &s1p, &s2p);
    float e1min = 0, e1max = 0, e2min = 0, e2max = 0, s1min = 0, s1max = 0, s2min = 0, s2max = 0;
    int32_t art = 0;
    KRVRB_BepBoutplaatsingsEisen(vrb->inv.btg[0][0].DGNom, t, 1, P.MilieuKorrosief, belasting, 1, e1p, e2p, s1p, s2p,
                                 &e1min, &e1max, &e2min, &e2max, &s1min, &s1max, &s2min, &s2max, &art);
    auto status = [&](int32_t melding, int32_t sub, float w, float mn, float mx) {
        if (w < mn || w > mx) KRVRB_SetStatus(vrb, melding, 2, plaat + 1, 0, 0, 1, sub, 10, art, w, mn, mx);
    };
    status(107, 11, e1, e1min, e1max);
    if (AantalBouten(vrb) > 1) status(347, 39, s1, s1min, s1max);
    status(108, 12, e2a, e2min, e2max);
    status(108, 12, e2b, e2min, e2max);
}

}  // namespace

float Vrb_BepStripDikte(const STR_PROFIEL_GEG& pg) {
    if (pg.type != kStrip) return pg.tf;
    return pg.rich ? pg.b : pg.h;
}

float Vrb_BepStripBreedte(const STR_PROFIEL_GEG& pg) {
    if (pg.type != kStrip) return pg.b;
    return pg.rich ? pg.h : pg.b;
}

KR_CAPI uint8_t KRVRB_Verband_ToetsVervCap(const STR_VERBINDING* vrb) {
    return KrGuard(uint8_t{0}, [&]() -> uint8_t {
        const float t = DikteStaaf(vrb), w = BreedteStaaf(vrb), d0 = vrb->inv.btg[0][0].DGNom;
        const float fy = KRSTL_Bep_fyd_afh_van_t(vrb->inv.pa[1].fyd, t, 0);
        const auto& mg = vrb->inv.mg[1];
        return KRVRB_Staaf_ToetsVervCap(w * t, fy, mg.Gamma_M0, (w - d0) * t, FuStaaf(vrb, t), mg.Gamma_M2) <= 1.0f;
    });
}

KR_CAPI void KRVRB_TrekCap_Bij_Gatverzwakking(int32_t ePrfType, float ANetto, float ftd, float GammaM2, float* Ntud,
                                              int32_t* Ntud_Kriterium, int32_t* Formule) {
    KrGuardVoid([&] {
        EN3_P11_6_2_3_h2b_frm_6_7(ANetto, ftd, GammaM2, Ntud, nullptr);
        *Formule = 44405;
        if (ePrfType == kHoekstaal) *Ntud_Kriterium = 86;
        else if (ePrfType == kStrip) *Ntud_Kriterium = 84;
        else {
            *Ntud_Kriterium = 0;
            Onbekend();
        }
    });
}

KR_CAPI void KRVRB_Verband_Bep_Ntud_bij_ANetto(STR_VERBINDING* vrb, float* Ntud, int32_t* Kriterium,
                                               int32_t* Formule) {
    KrGuardVoid([&] {
        const float t = DikteStaaf(vrb), w = BreedteStaaf(vrb), d0 = vrb->inv.btg[0][0].DGNom;
        STR_PROFIEL_GEG& pg = vrb->inv.pg[1];
        pg.a_gat_flens = d0 * t;
        pg.a_gat_lijf = 0;
        KRVRB_TrekCap_Bij_Gatverzwakking(pg.type, (w - d0) * t, FuStaaf(vrb, t), vrb->inv.mg[1].Gamma_M2, Ntud,
                                         Kriterium, Formule);
    });
}

KR_CAPI void KRVRB_Verband_Bep_Ntud_bij_ABruto(STR_VERBINDING* vrb, float* Ntud, int32_t* Kriterium,
                                               int32_t* Formule) {
    KrGuardVoid([&] {
        auto& inv = vrb->inv;
        *Ntud = EN3_P11_6_2_3_h2a_TrekCap_Pl(inv.pg, inv.pg4, inv.mg, &inv.ig, nullptr, kSectie);
        // The gross section of the flat bar, named as in compression (criterion 0 has no name).
        *Kriterium = 85;
        *Formule = 44410;
    });
}

KR_CAPI void KRVRB_Verband_Bep_Ncud_bij_ABruto(STR_VERBINDING* vrb, float* Ncud, int32_t* Kriterium,
                                               int32_t* Formule) {
    KrGuardVoid([&] {
        auto& inv = vrb->inv;
        *Ncud = EN3_P11_6_2_4_DrukCap(inv.pg, inv.pg4, inv.mg, &inv.ig, nullptr, kSectie);
        *Formule = 44411;
        if (inv.pg[1].type == kHoekstaal) *Kriterium = 86;
        else if (inv.pg[1].type == kStrip) *Kriterium = 85;
        else {
            *Kriterium = 0;
            Onbekend();
        }
    });
}

KR_CAPI float KRVRB_BepHoekstaalBeta2(float fS1, float fDgnom) {
    return EN3_P11_3_10_3_h2_Tabel_3_8_Beta2(fS1, fDgnom);
}
KR_CAPI float KRVRB_BepHoekstaalBeta3(float fS1, float fDgnom) {
    return EN3_P11_3_10_3_h2_Tabel_3_8_Beta3(fS1, fDgnom);
}

float Vrb_Verband_HoekstaalNetto(const STR_VERBINDING* vrb, int32_t n, float* beta, int32_t* Kriterium,
                                 int32_t* Formule) {
    const auto& P = vrb->inv.btp[0][0];
    const float t = DikteStaaf(vrb), d0 = vrb->inv.btg[0][0].DGNom, fu = FuStaaf(vrb, t);
    const float gM2 = vrb->inv.mg[1].Gamma_M2;
    float N = 0;
    int32_t k = 0, f = 0;
    if (n == 1) {
        EN3_P18_3_10_3_h2_frm_3_11(P.HohBuiten, d0, t, fu, gM2, &N, &k, &f);
    } else if (n >= 2) {
        const float p1 = P.v[1] - P.v[0];
        const float b = n >= 3 ? KRVRB_BepHoekstaalBeta3(p1, d0) : KRVRB_BepHoekstaalBeta2(p1, d0);
        if (beta) *beta = b;
        const float Anet = vrb->inv.pg[1].a - d0 * t;
        if (n >= 3)
            EN3_P18_3_10_3_h2_frm_3_13(b, Anet, fu, gM2, &N, &k, &f);
        else
            EN3_P18_3_10_3_h2_frm_3_12(b, Anet, fu, gM2, &N, &k, &f);
    }
    if (Kriterium) *Kriterium = k;
    if (Formule) *Formule = f;
    return N;
}

namespace {
void Hoekstaal(STR_VERBINDING* vrb, int32_t n, float* Ntud, int32_t* Kriterium, int32_t* Formule) {
    float beta = vrb->ba.fBeta;
    const float N = Vrb_Verband_HoekstaalNetto(vrb, n, &beta, Kriterium, Formule);
    if (n >= 2) vrb->ba.fBeta = beta;
    if (Ntud) *Ntud = N;
}
}  // namespace

KR_CAPI void KRVRB_BepTrekCap_Hoekstaal_1zijdig_1bout(STR_VERBINDING* vrb, float* Ntud, int32_t* Kriterium,
                                                      int32_t* Formule) {
    KrGuardVoid([&] { Hoekstaal(vrb, 1, Ntud, Kriterium, Formule); });
}

KR_CAPI void KRVRB_BepTrekCap_Hoekstaal_1zijdig_2bouten(STR_VERBINDING* vrb, float* Ntud, int32_t* Kriterium,
                                                        int32_t* Formule) {
    KrGuardVoid([&] { Hoekstaal(vrb, 2, Ntud, Kriterium, Formule); });
}

KR_CAPI void KRVRB_BepTrekCap_Hoekstaal_1zijdig_3bouten(STR_VERBINDING* vrb, float* Ntud, int32_t* Kriterium,
                                                        int32_t* Formule) {
    KrGuardVoid([&] { Hoekstaal(vrb, 3, Ntud, Kriterium, Formule); });
}

float Vrb_Verband_BlokScheuren(const STR_VERBINDING* vrb, float* Ant, float* Anv) {
    if (Ant) *Ant = 0;
    if (Anv) *Anv = 0;
    const int32_t n = AantalBouten(vrb);
    if (!vrb || n < 1) return 0.0f;
    const auto& P = vrb->inv.btp[0][0];
    const float t = DikteStaaf(vrb), d0 = vrb->inv.btg[0][0].DGNom;
    // The shear length runs from the member end (v[n]) to the last bolt from it (v[0]).
    const float nt = std::max(0.0f, (P.HohBuiten - 0.5f * d0) * t);
    const float nv = std::max(0.0f, (P.v[n] - P.v[0] - (n - 0.5f) * d0) * t);
    const float fy = KRSTL_Bep_fyd_afh_van_t(vrb->inv.pa[1].fyd, t, 0);
    // The member's partial factors, as its net section takes them.
    const STR_MATERIAAL_GEG& mg = vrb->inv.mg[1];
    const float gM0 = mg.Gamma_M0 > 0.0f ? mg.Gamma_M0 : KRSTL_Bep_Gamma_M0();
    const float gM2 = mg.Gamma_M2 > 0.0f ? mg.Gamma_M2 : GammaM2();
    float V = 0, uc = 0;
    int32_t art = 0, frm = 0;
    EN3_P18_3_10_2_h3(FuStaaf(vrb, t), gM2, nt, fy, gM0, nv, 0.0f, &V, &uc, &art, &frm);
    if (Ant) *Ant = nt;
    if (Anv) *Anv = nv;
    return V;
}

KR_CAPI void KRVRB_BepOverlapteVerbEenBoutCap(float t, float dbnom, float ftd, float GammaM, float* fFcudEenBout,
                                              int32_t* iFrmEenBout) {
    KrGuardVoid([&] { EN3_P18_3_6_1_h10_FcudEenBout(t, dbnom, ftd, GammaM, fFcudEenBout, iFrmEenBout); });
}

KR_CAPI void KRVRB_Verband_BepStuikCap(const STR_VERBINDING*, int32_t plaat, int32_t* Kriterium, int32_t* Formule) {
    *Kriterium = plaat == 0 ? 82 : 81;
    *Formule = 44496;
}

KR_CAPI float KRVRB_factorLangeVerb(const STR_VERBINDING* vrb) {
    return KrGuard(1.0f, [&] {
        const int32_t n = AantalBouten(vrb);
        const auto& v = vrb->inv.btp[0][0].v;
        return EN3_P18_3_8(vrb->inv.btg[0][0].DBNom, n > 1 ? v[n - 1] - v[0] : 0.0f);
    });
}

KR_CAPI void KRVRB_Verband_BepAfschuifCap(const STR_VERBINDING* vrb, int32_t plaat, float* Capaciteit,
                                          int32_t* Kriterium, int32_t* Formule) {
    KrGuardVoid([&] {
        const STR_VERBINDING_TUSRES* t = vrb->pTusRes.get();
        // A plate outside 0..1 has no bolt record.
        const float Fv = t && plaat >= 0 && plaat <= 1 ? t->brg[0][plaat][0][0].F_vud : 0.0f;
        *Capaciteit = AantalBouten(vrb) * Fv * KRVRB_factorLangeVerb(vrb);
        *Kriterium = 83;
        *Formule = 44495;
    });
}

namespace {
// EN 1993-1-8 3.9.1: F_s,Rd = k_s n mu F_p,C / gamma_M3 (3.6), F_p,C = 0.7 f_ub A_s (3.7), a bolt
// in a normal round hole (k_s 1) of a lap joint (one friction surface), n bolts in the line.
void KRVRB_Verband_BepGlijCap(const STR_VERBINDING* vrb, float* Capaciteit, int32_t* Kriterium, int32_t* Formule) {
    const STR_BOUTEN_PLAAT& P = vrb->inv.btp[0][0];
    const STR_BOUT_GEGEVENS& B = vrb->inv.btg[0][0];
    float gM2 = 0, gM3 = 0;
    NA3_P18_2_2_h2_Tabel_2_1_Gamma_M(0, &gM2, &gM3, nullptr, nullptr, nullptr, nullptr, nullptr);
    const float FpC = 0.7f * B.F_t_b_d * B.A_b_s;
    const float FsRd = gM3 > 0.0f ? 1.0f * 1.0f * P.Mu * FpC / gM3 : 0.0f;
    *Capaciteit = static_cast<float>(AantalBouten(vrb)) * FsRd;
    *Kriterium = kGlijden;
    *Formule = kFormuleGlijden;
}
}  // namespace

KR_CAPI void KRVRB_BerekeningVerband(STR_VERBINDING* vrb) {
    KrGuardVoid([&] {
        STR_VERBINDING_TUSRES* tus = vrb ? vrb->pTusRes.get() : nullptr;
        if (!tus) return;
        auto& inv = vrb->inv;
        // 1. The member and the member checks.
        const float tm = DikteStaaf(vrb), wm = BreedteStaaf(vrb);
        const uint8_t brand = KRSTL_IsBrandBerekeningActief(&inv.ig);
        KRVRB_ToetsProfielen(vrb);
        // 2. Gusset and bolt line.
        const STR_PROFIEL_GEG& gpg = inv.pg[0];
        const float tg = gpg.type == kStrip ? Vrb_BepStripDikte(gpg) : gpg.tf;
        const float bg = Vrb_BepStripBreedte(gpg);
        const auto& P = inv.btp[0][0];
        const int32_t n = AantalBouten(vrb);
        const float d0 = inv.btg[0][0].DGNom;
        const float e1g = P.v[0];
        const float e1m = n > 0 ? P.v[n] - P.v[n - 1] : 0.0f;
        const float s1 = n <= 1 ? 3.75f * d0 : P.v[1] - P.v[0];
        const float e2m = P.HohBuiten;
        const float N = inv.kra_cur.kra[1].fN;
        const bool druk = N < 0;
        const int32_t belasting = druk ? 1 : 2;
        // 3. Placement of the bolts.
        Vrb_Verband_ToetsBoutplaatsing(vrb, 0, e1g, s1, bg / 2, bg / 2, inv.pa[0].fyd, tg, belasting, brand);
        Vrb_Verband_ToetsBoutplaatsing(vrb, 1, e1m, s1, e2m, wm - e2m, inv.pa[1].fyd, tm, belasting, brand);
        // 4.
        const float gM2 = GammaM2();
        // 5. The member section.
        STR_RES_NORMAALKRACHT& rs = vrb->rsn[1];
        const int16_t type = inv.pg[1].type;
        if (!druk) {
            if (type == kHoekstaal) {
                float* N0 = &rs.Ntud[0];
                int32_t *k0 = &rs.Ntud_Kriterium[0], *f0 = &rs.Formule[0];
                if (n >= 3) KRVRB_BepTrekCap_Hoekstaal_1zijdig_3bouten(vrb, N0, k0, f0);
                else if (n == 2) KRVRB_BepTrekCap_Hoekstaal_1zijdig_2bouten(vrb, N0, k0, f0);
                else if (n == 1) KRVRB_BepTrekCap_Hoekstaal_1zijdig_1bout(vrb, N0, k0, f0);
                // The connected leg may tear out as a block before its net section fails
                // (3.10.2(3)): the smaller governs the member.
                if (const float V = Vrb_Verband_BlokScheuren(vrb, nullptr, nullptr); n >= 1 && V < *N0) {
                    *N0 = V;
                    *k0 = kBlokScheurenHoekstaal;
                    *f0 = FRM_3_10_2_h3;
                }
            } else if (type == kStrip) {
                if (inv.alg.PlastischScharnierAanwezig == 1 && !KRVRB_Verband_ToetsVervCap(vrb)) {
                    KRVRB_SetStatus(vrb, 256, 92, 2, 0, -1, 0, 0, 10, 44412, 0, -1e15f, 1e15f);
                    return;
                }
                float Nn = 0, Nb = 0;
                int32_t kn = 0, fn = 0, kb = 0, fb = 0;
                KRVRB_Verband_Bep_Ntud_bij_ANetto(vrb, &Nn, &kn, &fn);
                KRVRB_Verband_Bep_Ntud_bij_ABruto(vrb, &Nb, &kb, &fb);
                const bool netto = Nn <= Nb;
                rs.Ntud[0] = netto ? Nn : Nb;
                rs.Ntud_Kriterium[0] = netto ? kn : kb;
                rs.Formule[0] = netto ? fn : fb;
            } else {
                Onbekend();
            }
        } else {
            KRVRB_Verband_Bep_Ncud_bij_ABruto(vrb, &rs.Ntud[0], &rs.Ntud_Kriterium[0], &rs.Formule[0]);
        }
        // A slip-resistant joint at the ultimate limit state (category C) holds its net section to
        // A_net f_y / gamma_M0 (EN 1993-1-8 Table 3.2, EN 1993-1-1 6.2.3(4) (6.8)), below 0.9 A_net f_u / gamma_M2.
        if (!druk && P.BoutSoort == VRB_BOUT_VOORGESPANNEN && (type == kStrip || type == kHoekstaal)) {
            const float t = DikteStaaf(vrb), d0 = inv.btg[0][0].DGNom;
            const float Anet = type == kStrip ? (BreedteStaaf(vrb) - d0) * t : inv.pg[1].a - d0 * t;
            const float fy = KRSTL_Bep_fyd_afh_van_t(inv.pa[1].fyd, t, 0);
            const float gM0 = inv.mg[1].Gamma_M0 > 0.0f ? inv.mg[1].Gamma_M0 : KRSTL_Bep_Gamma_M0();
            const float Nnet = Anet * fy / gM0;
            if (Anet > 0.0f && Nnet < rs.Ntud[0]) {
                rs.Ntud[0] = Nnet;
                rs.Ntud_Kriterium[0] = type == kStrip ? 84 : 86;
                rs.Formule[0] = kFormuleNettoCategorieC;
            }
        }
        // 6. and 7. Bearing in the gusset (slot 1) and in the member (slot 2).
        for (int32_t s = 0; s < 2; ++s) {
            const float t = s == 0 ? tg : tm, e1 = s == 0 ? e1g : e1m, e2 = s == 0 ? bg / 2 : e2m;
            const float fyd = inv.pa[s].fyd;
            float somFcud = 0, kleinsteFb = 0;
            bool afschuivingOnder = false;  // a bolt whose shear resistance is below its bearing
            for (int32_t k = 0; k < n; ++k) {
                STR_BOUTRIJGEGEVENS& R = tus->brg[k][s][0][0];
                // In tension bolt 0 has the end distance in the direction of the load; in compression
                // no bolt has one (EN 1993-1-8 Fig. 3.1), not the last with the distance behind it.
                const bool eind = k == 0 && !druk;
                const float FbRd = Vrb_Verband_BepBoutCapaciteit(vrb, R, e1, s1, e2, fyd, t, gM2, eind);
                somFcud += R.F_cud;
                kleinsteFb = k == 0 ? R.F_cud : std::min(kleinsteFb, R.F_cud);
                afschuivingOnder = afschuivingOnder || R.F_vud < R.F_cud;
                if (FbRd > R.F_cud)
                    KRVRB_SetStatus(vrb, 357, s + 1, 0, 0, 0, 0, 0, 1, 44310, FbRd / 1000, 1e15f, R.F_cud / 1000);
            }
            float F1 = 0;
            int32_t frm1 = 0;
            bool eenBout = false;
            // Only a bolt that is there has a row record to compare with (n = 0 keeps the bearing sum).
            // An angle bolted by one leg to the gusset is a single lap joint as much as a flat bar:
            // with one bolt its bearing is capped too (3.6.1(10)).
            if ((type == kStrip || type == kHoekstaal) && n <= 1) {
                const float fu = KRSTL_Bep_ftd_afh_van_t(fyd, t);
                KRVRB_BepOverlapteVerbEenBoutCap(t, inv.btg[0][0].DBNom, fu, gM2, &F1, &frm1);
                eenBout = n == 1 && tus->brg[0][s][0][0].F_cud > F1;
            }
            if (eenBout) {
                rs.Ntud[s + 1] = F1;
                rs.Ntud_Kriterium[s + 1] = s == 0 ? 82 : 81;
                rs.Formule[s + 1] = 44494;
            } else if (afschuivingOnder) {
                // 3.7(1): the bearing resistances add up only where no bolt's shear resistance is
                // below its bearing; otherwise the group is n times the smallest resistance of a
                // bolt: this line n times the smallest bearing, the bolt-shear line n times the shear.
                rs.Ntud[s + 1] = static_cast<float>(n) * kleinsteFb;
                KRVRB_Verband_BepStuikCap(vrb, s, &rs.Ntud_Kriterium[s + 1], &rs.Formule[s + 1]);
                rs.Formule[s + 1] = kFormuleBoutengroep;
            } else {
                rs.Ntud[s + 1] = somFcud;
                KRVRB_Verband_BepStuikCap(vrb, s, &rs.Ntud_Kriterium[s + 1], &rs.Formule[s + 1]);
            }
        }
        // 8. Bolt shear; preloaded bolts slip-resistant at the ultimate limit state (category C,
        // Table 3.2), where the slip resistance takes the place of the bolt shear.
        if (P.BoutSoort == VRB_BOUT_VOORGESPANNEN)
            KRVRB_Verband_BepGlijCap(vrb, &rs.Ntud[3], &rs.Ntud_Kriterium[3], &rs.Formule[3]);
        else
            KRVRB_Verband_BepAfschuifCap(vrb, 1, &rs.Ntud[3], &rs.Ntud_Kriterium[3], &rs.Formule[3]);
        // 9. The smallest resistance governs (the first on ties).
        rs.Aantal = 4;
        int16_t k = 0;
        for (int16_t i = 1; i < 4; ++i)
            if (rs.Ntud[i] < rs.Ntud[k]) k = i;
        rs.Maatgevende = int16_t(k + 1);
        vrb->ucn[1].UC = rs.Ntud[k] > 1e-6f ? std::fabs(N) / rs.Ntud[k] : 999.0f;
    });
}
