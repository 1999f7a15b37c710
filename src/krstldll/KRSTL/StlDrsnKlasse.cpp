#include "StlDrsnKlasse.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "EN3P11_55.h"
#include "EN3P12.h"
#include "EN3P12_4.h"
#include "EN3P15_5.h"
#include "StlCapaciteit.h"
#include "StlGeldig.h"
#include "StlProfMat.h"
#include "StlTypen.h"
#include "Stlintlig.h"
#include "TTAssert.h"
#include "kr_guard.h"
#include "plat_krbel.h"
#include "plat_krprf.h"
#include "stlbrand.h"

namespace {

// Sections whose record and forces can both be read.
int AantalDoorsneden(const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR) {
    if (!IG || !KR) return 0;
    return KRSTL_Begrensd(KR->KR_D, KRSTL_Begrensd(IG->DG.get(), IG->nDrsn));
}

int AantalStaven(const STR_INVOER_GEG* IG) { return IG ? KRSTL_Begrensd(IG->SG.get(), IG->nstvn) : 0; }

// 0-based profile of the member that section i belongs to; -1 for none.
int ProfielVanStaaf(const STR_INVOER_GEG* IG, int i) {
    const int k = IG->DG[i].iStaafVolgNr - 1;
    return k >= 0 && k < AantalStaven(IG) ? IG->SG[k].iProf - 1 : -1;
}

// fy of the grade of the section's design strength at the governing plate thickness of the
// profile (EN 10025); 0.001 when the tables have no value.
float FydBijMaatgevendeDikte(float fyd, const STR_PROFIEL_GEG& p) {
    float fy = 0.0f, fu = 0.0f;
    int32_t art = 0;
    const int32_t grade = KRSTL_BepalingStaalsoort(fyd);
    if (!KRSTL_BepalingPlaatGegevens(STLSPEC_EN10025, grade, KRSTL_ProfAfm_Tmtg_KDO(&p), &fy, &fu, &art, nullptr,
                                     nullptr, nullptr, nullptr, nullptr) ||
        fy < 0.001f)
        return 0.001f;
    return fy;
}

// The design, plate-buckling and shear-buckling strengths reduced to the governing thickness.
void ReduceerTotMaatgevendeDikte(STR_DOORSN_STAALSTAAF& d, const STR_PROFIEL_GEG& p) {
    const float f = std::min(d.fMG_fyd, FydBijMaatgevendeDikte(d.fMG_fyd, p));
    d.fMG_fyd = d.fMG_sigma_plooi = f;
    d.fMG_tau_plooi = KRSTL_Bep_Tauyd(f);
}

void KopieerSterkten(STR_DOORSN_STAALSTAAF& naar, const STR_DOORSN_STAALSTAAF& van) {
    naar.fMG_fyd = van.fMG_fyd;
    naar.fMG_sigma_plooi = van.fMG_sigma_plooi;
    naar.fMG_tau_plooi = van.fMG_tau_plooi;
}

void ZetMethode(STR_DOORSN_STAALSTAAF& d, int32_t methode) {
    if (d.eKlasseMethode != 3) d.eKlasseMethode = methode;
}

// The plate-buckling search at section s: the highest whole design stress, between the highest
// that gave no class 4 and the lowest that did, at which the section is not class 4. The
// section's own fMG_fyd is restored afterwards.
int32_t KlasseMetPlooispanning(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, int16_t p, int16_t m, STR_INVOER_GEG* IG,
                               STR_KRACHTEN* KR, int s, int32_t methode, uint8_t brand) {
    STR_DOORSN_STAALSTAAF& d = IG->DG[s];
    const float f0 = d.fMG_fyd;
    float huidig = f0, laagste4 = 1e10f, hoogste = 0.0f;
    int32_t c = DRSN_ONBEPAALD;
    for (int32_t j = 1; j <= 99; ++j) {
        huidig = d.fMG_fyd;
        EN3_P11_5_5_2_Klasse(PG, PG4, p, m, IG, KR, static_cast<int16_t>(s + 1), methode, j, &c);
        if (c == DRSN_PLOOIGEVOELIG) {
            laagste4 = std::min(laagste4, huidig);
            d.fMG_fyd = std::floor(huidig - std::fabs(huidig - hoogste) * 0.5f);
        } else {
            if (std::fabs(huidig - laagste4) <= 1.1f || laagste4 >= 1e9f) break;
            hoogste = std::max(hoogste, huidig);
            const float f = c == DRSN_KLASSE_1 ? 0.9f : c == DRSN_KLASSE_2 ? 0.7f : 0.5f;
            d.fMG_fyd = std::floor(std::fabs(huidig - laagste4) * f + huidig);
        }
    }
    if (laagste4 < 1e9f) {
        c = DRSN_PLOOIGEVOELIG;
        d.fMG_sigma_plooi = huidig;
        d.fMG_tau_plooi = KRSTL_Bep_Tauyd(huidig);
    }
    d.fMG_fyd = f0;
    d.fPG_alfay = KRSTL_Bep_Epsilon_bij_fy(f0, brand);
    return c;
}

void Brandfactoren(const STR_PROFIEL_GEG* PG, STR_INVOER_GEG* IG) {
    if (!KRSTL_IsBrandBerekeningActief(IG)) {
        for (int i = 0; i < 3; ++i) IG->ky_Theta[i] = IG->kp_Theta[i] = IG->kE_Theta[i] = IG->kw_Theta[i] = 1.0f;
        IG->GammaM_fi_mech = IG->GammaM_fi_therm = 1.0f;
        return;
    }
    int16_t p = 0, s = 0;
    KRSTL_GetProfMatIndices(IG, 0, &p, nullptr, &s, 1);
    const int32_t klasse = KRSTL_GeldigeIndex(IG->DG.get(), s) ? IG->DG[s].ePG_Klasse : DRSN_ONBEPAALD;
    const int32_t koud = KRSTL_GeldigeIndex(PG, p) && PG[p].warm_koud == 2 ? 1 : 0;
    for (int i = 0; i < 3; ++i) {
        const double theta = IG->V1_Theta_a[i];
        IG->ky_Theta[i] = KRSTL_Brand_Bep_RedFactor_fy(theta, klasse, koud);
        IG->kp_Theta[i] = KRSTL_Brand_Bep_RedFactor_fp(theta);
        IG->kE_Theta[i] = KRSTL_Brand_Bep_RedFactor_Emod(theta);
        IG->kw_Theta[i] = KRSTL_Brand_Bep_RedFactor_fu(theta);
    }
    IG->GammaM_fi_mech = KRSTL_Brand_Bep_GammaM_fi_mech();
    IG->GammaM_fi_therm = KRSTL_Brand_Bep_GammaM_fi_therm();
}

}  // namespace

KR_CAPI float KRSTL_Bep_Epsilon_bij_fy(float fyd, uint8_t bIsBrandBerekening) {
    return KrGuard(float{}, [&]() -> float {
        return bIsBrandBerekening ? EN3_P12_4_2_2_h1_EpsilonBrand(fyd) : EN3_P11_5_5_2_Tabel_5_2_Epsilon(fyd);
    });
}

KR_CAPI void KRSTL_BepDrsnKlasse_bij_GeintegreerdProfiel_en_BGT(int16_t eNorm, int32_t belcombtype, int16_t ePrfType,
                                                              int32_t* eKlasse) {
    KrGuardVoid([&] {
        if (!eKlasse) return;
        if (KRPRF_IsProfKenmerk_GeintegreerdProfiel(ePrfType) && KRBEL_IsCombTypeDoorbuiging(eNorm, belcombtype))
            *eKlasse = std::max(*eKlasse, static_cast<int32_t>(DRSN_KLASSE_3));
    });
}

KR_CAPI int16_t KRSTL_Bep_MtgDoorsnedeIvmMoment(const STR_PROFIEL_GEG* PG, int16_t iProf, const STR_INVOER_GEG* IG,
                                                const STR_KRACHTEN* KR, int16_t iEerste, int16_t iLaatste,
                                                int32_t teken) {
    return KrGuard(int16_t{}, [&]() -> int16_t {
        if (!KRSTL_GeldigeIndex(PG, iProf)) return -1;
        const STR_PROFIEL_GEG& p = PG[iProf];
        const int n = AantalDoorsneden(IG, KR);
        const int eerste = std::max<int>(iEerste, 0), laatste = std::min<int>(iLaatste, n - 1);
        const auto vanProfiel = [&](int s) {
            int16_t ps = -1;
            KRSTL_GetProfMatIndices(IG, static_cast<int16_t>(s + 1), &ps, nullptr, nullptr, 1);
            return ps == iProf;
        };

        int best = iEerste;
        float grootste = 0.0f;
        for (int s = eerste; s <= laatste; ++s) {
            if (!vanProfiel(s)) continue;
            for (int d = 0; d < 2; ++d) {
                if (p.w[d] < 1e-8f) {
                    if (d == 0 && p.rich != 0 && p.rich != 2) return -1;
                    continue;
                }
                float M = KR->KR_D[s].msd[d];
                if ((teken == -1 && M > 0.0f) || (teken == 1 && M < 0.0f)) M = 0.0f;
                const float sigma = std::fabs(M / p.w[d]);
                if (sigma > grootste) {
                    grootste = sigma;
                    best = s;
                }
            }
        }
        if (grootste >= 0.001f) return static_cast<int16_t>(best);

        // No bending: the section with the largest normal stress.
        if (p.a < 1e-10f) return -1;
        best = -1;
        float grootsteN = -1.0f;
        for (int s = eerste; s <= laatste; ++s) {
            if (!vanProfiel(s)) continue;
            const float sigma = std::fabs(KR->KR_D[s].nsd / p.a);
            if (sigma > grootsteN) {
                grootsteN = sigma;
                best = s;
            }
        }
        return static_cast<int16_t>(best >= 0 ? best : iEerste);
    });
}

KR_CAPI void KRSTL_Bep_DoorsnedeKlasse(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG, int16_t iProf,
                                       int16_t iMat, STR_INVOER_GEG* IG, STR_KRACHTEN* KR, int16_t iEerste,
                                       int16_t iLaatste, int32_t eKlasseMethode, int32_t* eKlasse,
                                       int16_t* iMtgDrsn) {
    KrGuardVoid([&] {
        int32_t klasseLokaal = DRSN_ONBEPAALD;
        int16_t mtgLokaal = 0;
        int32_t& klasse = eKlasse ? *eKlasse : klasseLokaal;
        int16_t& mtg = iMtgDrsn ? *iMtgDrsn : mtgLokaal;
        const int n = AantalDoorsneden(IG, KR);
        if (!KRSTL_GeldigeIndex(PG, iProf) || n == 0) return;
        float fydRef = KRSTL_GeldigeIndex(MG, iMat) ? MG[iMat].fyd_kwaliteit : 0.0f;
        const uint8_t brand = KRSTL_IsBrandBerekeningActief(IG);
        const int16_t type = PG[iProf].type;

        int eerste = 0, laatste = n - 1;
        if (iEerste == 0 && iLaatste == 0) {
            const int16_t s0 = KRSTL_Bep_MtgDoorsnedeIvmMoment(PG, iProf, IG, KR, 0, static_cast<int16_t>(n - 1), 0);
            if (s0 < 0)
                klasse = s0;
            else
                eerste = laatste = s0;
            mtg = s0;
        } else {
            eerste = std::max(iEerste - 1, 0);
            laatste = std::min(iLaatste - 1, n - 1);
            mtg = iEerste;
        }
        if (klasse < DRSN_ONBEPAALD || klasse > DRSN_PLOOIGEVOELIG) klasse = DRSN_ONBEPAALD;

        for (int s = eerste; s <= laatste; ++s) {
            STR_DOORSN_STAALSTAAF& d = IG->DG[s];
            ZetMethode(d, eKlasseMethode);
            int32_t c = type == 0 ? DRSN_KLASSE_3 : KlasseMetPlooispanning(PG, PG4, iProf, iMat, IG, KR, s, eKlasseMethode, brand);
            c = std::max(c, PG[iProf].min_klasse);
            if (d.eKlasseMethode != 3) d.eKlasseMethode = type == 18 && c == DRSN_PLOOIGEVOELIG ? 3 : eKlasseMethode;
            KRSTL_BepDrsnKlasse_bij_GeintegreerdProfiel_en_BGT(KRSTL_Norm(), IG->belcombtype, type, &c);
            if (c > klasse) {
                klasse = c;
                mtg = static_cast<int16_t>(s + 1);
            } else if (c == klasse && (d.fMG_fyd < fydRef || d.fMG_sigma_plooi < fydRef)) {
                mtg = static_cast<int16_t>(s + 1);
                fydRef = std::min(d.fMG_fyd, d.fMG_sigma_plooi);
            }
            if (d.ePG_Klasse == DRSN_PLOOIGEVOELIG && type == 18) d.eKlasseMethode = 3;
        }
        KRSTL_IntLig_HerBepDrsnKlasse(MG, PG, PG4, IG, KR);
    });
}

KR_EXPORT bool KRSTL_HeeftAeffDruk(int16_t type) {
    const bool i = KRPRF_IsProfKenmerk_I_Vormig(type) && KRPRF_IsProfKenmerk_DubbelSymmetrisch(type) &&
                   !KRPRF_IsProfKenmerk_RaatProfiel(type) && !KRPRF_IsProfKenmerk_GeintegreerdProfiel(type);
    return i || type == PRF_KOKER;
}

namespace {

// The effective width of an outstand in uniform compression: k_sigma 0.43 of Table 4.2 (psi = 1;
// the formula of 1 > psi > 0 gives 0.431 there), rho of (4.3).
float UitstekDrukEff(float c, float t, float fy) {
    const float eps = KRSTL_Bep_Epsilon_bij_fy(fy, 0);
    return EN3_P15_4_4_h2_frm_4_3_Rho_Extern(EN3_P15_4_4_h2_RelLambda_p(c, t, eps, 0.43f)) * c;
}

// b-bar of a wall of a rectangular hollow section in its effective width (EN 1993-1-5 4.4(2)): b - 3t
// (D the outer size along the wall), never less than c of Table 5.2. The inner flat part of a
// hot-finished section (D - 2t - 2r_i) is narrower than the clause's b - 3t.
float KokerWand(float D, float c, float t) { return std::max(c, D - 3.0f * t); }

}  // namespace

float KRSTL_Bep_AeffDruk(const STR_PROFIEL_GEG& P, float fy) {
    if (!KRSTL_HeeftAeffDruk(P.type) || fy <= 0.0f) return P.a;
    // The compressed width c and thickness t of a part by Table 5.2; its loss (1 - rho) c t with
    // the effective width of uniform compression (psi = 1, 20 C).
    const auto verlies = [fy](float c, float t, bool intern) {
        if (c <= 0.001f || t <= 0.001f) return 0.0f;
        float eff = c, e1 = 0.0f, e2 = 0.0f, trek = 0.0f;
        if (intern)
            EN3_P15_4_4_Tabel_4_1_bEff_Intern(c, t, fy, fy, fy, 0, &eff, &e1, &e2, &trek);
        else
            eff = UitstekDrukEff(c, t, fy);
        return std::max(c - eff, 0.0f) * t;
    };
    float c = 0.0f, t = 0.0f, v = 0.0f, weg = 0.0f;
    if (P.type == PRF_KOKER) {
        // Two walls along h and two along b.
        for (int32_t r = 1; r <= 2; ++r) {
            EN3_P11_5_5_2_Tabel_5_2_sheet1_verh_Internal(P.type, P.gewalst, r, P.h, P.b, P.tw, P.tf, P.r, P.r1,
                                                         P.a_Tstuk, &c, &t, &v);
            weg += 2.0f * verlies(KokerWand(r == 1 ? P.h : P.b, c, t), t, true);
        }
    } else {
        // The web and the four outstands of the flanges.
        EN3_P11_5_5_2_Tabel_5_2_sheet1_verh_Internal(P.type, P.gewalst, 1, P.h, P.b, P.tw, P.tf, P.r, P.r1,
                                                     P.a_Tstuk, &c, &t, &v);
        weg += verlies(c, t, true);
        EN3_P11_5_5_2_Tabel_5_2_sheet2_verh_OutstandFlange(P.type, P.gewalst, P.h, P.b, P.tw, P.tf, P.r, P.a_Tstuk,
                                                           &c, &t, &v);
        weg += 4.0f * verlies(c, t, false);
    }
    return std::clamp(P.a - weg, 0.0f, P.a);
}

namespace {

// A strip of a plate that is not effective: its area, its centroid from the gross centroid
// (positive towards the compressed fibre) and its second moment about its own axis.
struct Gat {
    double A, z, I;
};

// The internal part of width c and thickness t with compressed edge 1 (stress s1 > 0) and edge 2
// (s2, tension negative): its strip that is not effective (EN 1993-1-5 Table 4.1), as its length
// and its start measured from edge 1.
void InternGat(float c, float t, float fy, double s1, double s2, double* lengte, double* start) {
    float eff = c, e1 = 0.0f, e2 = 0.0f, trek = 0.0f;
    EN3_P15_4_4_Tabel_4_1_bEff_Intern(c, t, fy, fy, static_cast<float>(fy * s2 / s1), 0, &eff, &e1, &e2, &trek);
    *lengte = std::max(static_cast<double>(c) - trek - eff, 0.0);
    *start = e1;
}

}  // namespace

float KRSTL_Bep_WeffBuiging(const STR_PROFIEL_GEG& P, float fy, int32_t richting, float* Ieff, float* e) {
    const int a = richting == 2 ? 1 : 0;
    if (Ieff) *Ieff = static_cast<float>(P.i[a]);
    if (e) *e = 0.0f;
    if (!KRSTL_HeeftAeffDruk(P.type) || fy <= 0.0f || P.a <= 0.0f || P.i[a] <= 0.0) return P.w[a];
    const bool koker = P.type == PRF_KOKER;
    // The compressed flange (across the bending plane, at the extreme fibre) and the webs (along
    // it) with their widths c and thicknesses t of Table 5.2. About z the outstands of an
    // I-section are the flange; its web lies on the neutral axis.
    float cf = 0.0f, tf = 0.0f, cw = 0.0f, tw = 0.0f, v = 0.0f;
    double rand, zf;
    int nWeb = 0;
    if (koker) {
        // The walls along h (direction 1) are the webs about y and the flanges about z.
        EN3_P11_5_5_2_Tabel_5_2_sheet1_verh_Internal(P.type, P.gewalst, a == 0 ? 2 : 1, P.h, P.b, P.tw, P.tf, P.r,
                                                     P.r1, P.a_Tstuk, &cf, &tf, &v);
        EN3_P11_5_5_2_Tabel_5_2_sheet1_verh_Internal(P.type, P.gewalst, a == 0 ? 1 : 2, P.h, P.b, P.tw, P.tf, P.r,
                                                     P.r1, P.a_Tstuk, &cw, &tw, &v);
        cf = KokerWand(a == 0 ? P.b : P.h, cf, tf);
        cw = KokerWand(a == 0 ? P.h : P.b, cw, tw);
        rand = (a == 0 ? P.h : P.b) / 2.0;
        zf = rand - tf / 2.0;
        nWeb = 2;
    } else {
        EN3_P11_5_5_2_Tabel_5_2_sheet2_verh_OutstandFlange(P.type, P.gewalst, P.h, P.b, P.tw, P.tf, P.r, P.a_Tstuk,
                                                           &cf, &tf, &v);
        if (a == 0) {
            EN3_P11_5_5_2_Tabel_5_2_sheet1_verh_Internal(P.type, P.gewalst, 1, P.h, P.b, P.tw, P.tf, P.r, P.r1,
                                                         P.a_Tstuk, &cw, &tw, &v);
            nWeb = 1;
        }
        rand = (a == 0 ? P.h : P.b) / 2.0;
        zf = P.h / 2.0 - tf / 2.0;
    }
    std::vector<Gat> gaten;
    // The flange, its stress ratio from the gross section (EN 1993-1-5 4.4(3)).
    if (cf > 0.001f && tf > 0.001f) {
        double l = 0.0;
        if (koker) {
            double start = 0.0;
            InternGat(cf, tf, fy, 1.0, 1.0, &l, &start);  // psi = 1: the strip in the middle
            if (l > 1e-6) gaten.push_back({l * tf, zf, l * tf * tf * tf / 12.0});
        } else if (a == 0) {
            // Four outstands in uniform compression, the two of the compressed flange count.
            l = std::max(static_cast<double>(cf) - UitstekDrukEff(cf, tf, fy), 0.0);
            if (l > 1e-6) gaten.push_back({2.0 * l * tf, zf, 2.0 * l * tf * tf * tf / 12.0});
        } else {
            // The compressed outstand of each flange, from zero at the centroid to the tip: the
            // larger compression at the free edge (Table 4.2), the strip at the tip.
            const double psi = (rand - cf) / rand;
            l = std::max(static_cast<double>(cf) -
                             EN3_P15_4_4_Tabel_4_2_bEff_Extern(cf, tf, fy, static_cast<float>(fy * psi), fy, 0),
                         0.0);
            if (l > 1e-6) gaten.push_back({2.0 * l * tf, rand - l / 2.0, 2.0 * tf * l * l * l / 12.0});
        }
    }
    // The webs, their stress ratio from the section with the effective flange and the gross webs
    // (EN 1993-1-5 4.4(3)): the neutral axis moved by e1 away from the compressed flange.
    if (nWeb > 0 && cw > 0.001f && tw > 0.001f) {
        double dA = 0.0, dS = 0.0;
        for (const Gat& g : gaten) dA += g.A, dS += g.A * g.z;
        const double e1 = P.a - dA > 1e-6 ? dS / (P.a - dA) : 0.0;
        const double boven = cw / 2.0;
        double l = 0.0, start = 0.0;
        InternGat(cw, tw, fy, boven + e1, -boven + e1, &l, &start);
        if (l > 1e-6) gaten.push_back({nWeb * l * tw, boven - start - l / 2.0, nWeb * tw * l * l * l / 12.0});
    }
    if (gaten.empty()) return P.w[a];
    // The effective section: its neutral axis moves by ez away from the compressed fibre, the
    // smallest modulus lies at that fibre.
    double dA = 0.0, dS = 0.0, dI = 0.0;
    for (const Gat& g : gaten) dA += g.A, dS += g.A * g.z, dI += g.I + g.A * g.z * g.z;
    const double Aeff = P.a - dA;
    if (Aeff <= 1e-6) return 0.0001f;
    const double ez = dS / Aeff;
    const double I = P.i[a] - dI - Aeff * ez * ez;
    if (I <= 0.0) return 0.0001f;
    if (Ieff) *Ieff = static_cast<float>(I);
    if (e) *e = static_cast<float>(ez);
    return std::min(static_cast<float>(I / (rand + ez)), P.w[a]);
}

float KRSTL_WelMin(const STR_PROFIEL_GEG& P, int a) {
    const int k = a == 1 ? 1 : 0;
    return P.wn[k] > 0.0f ? std::min(P.w[k], P.wn[k]) : P.w[k];
}

bool KRSTL_IsEffectieveDoorsnede(const STR_PROFIEL_GEG& P, const STR_PROFIEL_GEG* P4, int32_t klasse) {
    return klasse == DRSN_PLOOIGEVOELIG && P4 && 0.999f * P.a > P4->a;
}

void KRSTL_Bep_BuigModulusStaaf(const STR_PROFIEL_GEG& P, const STR_PROFIEL_GEG* P4, const STR_DOORSN_STAALSTAAF& D,
                                int32_t richting, float* W, float* f) {
    const int a = richting == 2 ? 1 : 0;
    float w = 0.0001f, s = D.fMG_fyd;
    switch (D.ePG_Klasse) {
        case DRSN_KLASSE_1:
        case DRSN_KLASSE_2: w = P.wpl[a]; break;
        case DRSN_KLASSE_3: w = KRSTL_WelMin(P, a); break;
        case DRSN_PLOOIGEVOELIG:
            // 5.5.2(10): the member checks keep the limits of Table 5.2, so a class-4 section
            // without its effective section takes the stress up to which it stays class 3 (the
            // elastic modulus at f_yd overrated a class-4 section).
            if (KRSTL_IsEffectieveDoorsnede(P, P4, D.ePG_Klasse)) {
                w = P4->w[a];
            } else {
                w = KRSTL_WelMin(P, a);
                s = D.fMG_sigma_plooi;
            }
            break;
        default: break;
    }
    if (W) *W = w;
    if (f) *f = s;
}

KR_CAPI void KRSTL_Bep_DoorsnedeKlasse_Gehele_Staaf(const STR_STL_ALGEMEEN*, STR_PROFIEL_GEG* PG,
                                                    STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG,
                                                    STR_KRACHTEN* KR, int16_t* nuc, STR_UNITY_CHECK** UC) {
    KrGuardVoid([&] {
        if (!PG || !IG || !KR) return;
        const int nStaven = AantalStaven(IG);
        const int n = AantalDoorsneden(IG, KR);

        // 1. Not classified yet.
        for (int k = 0; k < nStaven; ++k) {
            const int p = IG->SG[k].iProf - 1;
            if (p < 0 || !KRSTL_GeldigeIndex(PG, p)) continue;
            PG[p].default_klasse = DRSN_ONBEPAALD;
            if (KRSTL_GeldigeIndex(PG4, p)) PG4[p].default_klasse = DRSN_ONBEPAALD;
        }

        // 2. Per member with a profile and a material.
        for (int k = 0; k < nStaven; ++k) {
            const STR_STAVEN_GEG sg = IG->SG[k];
            const int16_t p = static_cast<int16_t>(sg.iProf - 1), m = static_cast<int16_t>(sg.iMat - 1);
            if (sg.iProf <= 0 || sg.iMat <= 0 || !KRSTL_GeldigeIndex(PG, p)) continue;
            STR_PROFIEL_GEG& P = PG[p];
            const bool geintegreerd = KRPRF_IsProfKenmerk_GeintegreerdProfiel(P.type) != 0;
            const int16_t start = sg.iStartSnede, einde = sg.iEindeSnede;

            if (P.type == PRF_KP_DIVIDARED && nuc && UC)
                KRSTL_Next_Warning(nuc, UC, 0, 0.0f, 46398, ART_KLASSE_GEINTEGREERD, 0, MLD_KLASSE_DIVIDARED);

            const int16_t g = KRSTL_Bep_MtgDoorsnedeIvmMoment(PG, p, IG, KR, start, einde, 0);
            IG->iDrsnMtgDrsnClassificatie = g;
            IG->iDrsnMtgDrsnClassificatieMomNeg = KRSTL_Bep_MtgDoorsnedeIvmMoment(PG, p, IG, KR, start, einde, -1);
            IG->iDrsnMtgDrsnClassificatieMomPos = KRSTL_Bep_MtgDoorsnedeIvmMoment(PG, p, IG, KR, start, einde, 1);
            // Without a governing section (-1) the class is searched over all sections.
            const bool heeftG = g >= 0 && g < n;
            if (heeftG) ReduceerTotMaatgevendeDikte(IG->DG[g], P);

            int32_t klasse = DRSN_ONBEPAALD;
            int16_t mtg = 0;
            const int16_t nrG = static_cast<int16_t>(g + 1);
            KRSTL_Bep_DoorsnedeKlasse(PG, PG4, MG, p, m, IG, KR, nrG, nrG, 2, &klasse, &mtg);
            P.default_klasse = klasse;
            if (KRSTL_GeldigeIndex(PG4, p)) PG4[p].default_klasse = klasse;

            int32_t kMin = DRSN_KLASSE_1;
            KRSTL_BepDrsnKlasse_bij_GeintegreerdProfiel_en_BGT(KRSTL_Norm(), IG->belcombtype, P.type, &kMin);
            const bool gKlasse4 = heeftG && IG->DG[g].ePG_Klasse == DRSN_PLOOIGEVOELIG;
            // A class-4 I-section or box takes its effective area of uniform compression (EN 1993-1-5
            // 4.4) for compression and member buckling: 5.5.2(10) keeps the limits of Table 5.2 for
            // 6.3, so its reduced stress may not stand in for it there (the checks choose Aeff when it
            // is below 0.999 A). In fire the class-4 checks pair the gross area with the reduced
            // stress, so the gross area stays there.
            // Its effective section moduli of bending about each axis likewise, for 6.2.5 (6.15),
            // 6.3.2.1(3) and Table 6.7.
            if (KRSTL_GeldigeIndex(PG4, p) && KRSTL_HeeftAeffDruk(P.type)) {
                const bool klasse4 = std::max(P.min_klasse, klasse) == DRSN_PLOOIGEVOELIG;
                const bool koud = !KRSTL_IsBrandBerekeningActief(IG);
                const bool eff = klasse4 && heeftG && koud;
                const float fy = heeftG ? IG->DG[g].fMG_fyd : 0.0f;
                PG4[p].a = eff ? KRSTL_Bep_AeffDruk(P, fy) : P.a;
                for (int32_t r = 1; r <= 2; ++r) {
                    PG4[p].w[r - 1] = eff ? KRSTL_Bep_WeffBuiging(P, fy, r) : P.w[r - 1];
                    PG4[p].wn[r - 1] = eff ? PG4[p].w[r - 1] : P.wn[r - 1];  // doubly symmetric: both fibres
                }
            }

            for (int c = std::max<int>(start, 0); c <= einde && c < n; ++c) {
                if (ProfielVanStaaf(IG, c) != p) continue;
                STR_DOORSN_STAALSTAAF& d = IG->DG[c];
                d.ePG_Klasse = std::max(P.min_klasse, geintegreerd ? d.ePG_Klasse : klasse);
                d.ePG_Klasse = std::max(d.ePG_Klasse, kMin);
                if (!(d.ePG_Klasse > DRSN_ONBEPAALD && d.ePG_Klasse <= DRSN_PLOOIGEVOELIG))
                    TT_AssertFailed(
                        "pIG->DG[icSnede].ePG_Klasse > DRSN_KLASSE_ONBEKEND && pIG->DG[icSnede].ePG_Klasse <= "
                        "DRSN_PLOOIGEVOELIG",
                        __FILE__, __LINE__, "TT_ASSERT");
                if (d.ePG_Klasse == DRSN_PLOOIGEVOELIG && P.type == 18)
                    d.eKlasseMethode = 3;
                else if (d.eKlasseMethode != 3)
                    d.eKlasseMethode = 2;
                if (!geintegreerd) {
                    if (heeftG) KopieerSterkten(d, IG->DG[g]);
                    continue;
                }
                if (gKlasse4)
                    ReduceerTotMaatgevendeDikte(d, P);
                else if (heeftG)
                    KopieerSterkten(d, IG->DG[g]);
                const int16_t nr = static_cast<int16_t>(c + 1);
                KRSTL_Bep_DoorsnedeKlasse(PG, PG4, MG, p, m, IG, KR, nr, nr, 2, &d.ePG_Klasse, &mtg);
            }
        }

        // 3. Fire factors, 4. the bulkhead design is not busy.
        Brandfactoren(PG, IG);
        IG->isSchotOntwerpBezig = 0;
    });
}

namespace {

// The sections read with their own class during the section checks of one member.
struct EigenKlassen {
    const STR_INVOER_GEG* IG = nullptr;
    std::vector<int> index;  // per section of IG: into snedes, or -1
    std::vector<KRSTL_EigenKlasseSnede> snedes;
};
EigenKlassen g_eigenKlassen;

}  // namespace

void KRSTL_WisEigenKlassen() { g_eigenKlassen = EigenKlassen{}; }

KRSTL_EigenKlasseSnede* KRSTL_EigenKlasse(const STR_INVOER_GEG* IG, int iDrsn) {
    EigenKlassen& e = g_eigenKlassen;
    if (!IG || IG != e.IG || iDrsn < 0 || iDrsn >= static_cast<int>(e.index.size())) return nullptr;
    const int k = e.index[static_cast<size_t>(iDrsn)];
    return k >= 0 && k < static_cast<int>(e.snedes.size()) ? &e.snedes[static_cast<size_t>(k)] : nullptr;
}

void KRSTL_VerhoogEigenKlassen(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_INVOER_GEG* IG, STR_KRACHTEN* KR) {
    KRSTL_WisEigenKlassen();
    if (!PG || !IG || !KR || KRSTL_IsBrandBerekeningActief(IG)) return;
    const int n = AantalDoorsneden(IG, KR);
    EigenKlassen e;
    e.IG = IG;
    e.index.assign(static_cast<size_t>(std::max(n, 0)), -1);
    for (int k = 0; k < AantalStaven(IG); ++k) {
        const STR_STAVEN_GEG sg = IG->SG[k];
        const int16_t p = static_cast<int16_t>(sg.iProf - 1), m = static_cast<int16_t>(sg.iMat - 1);
        if (sg.iProf <= 0 || sg.iMat <= 0 || !KRSTL_GeldigeIndex(PG, p)) continue;
        const STR_PROFIEL_GEG& P = PG[p];
        if (P.type == 0 || KRPRF_IsProfKenmerk_GeintegreerdProfiel(P.type) || KRPRF_IsProfKenmerk_RaatProfiel(P.type))
            continue;
        const size_t eerste = e.snedes.size();
        for (int c = std::max<int>(sg.iStartSnede, 0); c <= sg.iEindeSnede && c < n; ++c) {
            if (ProfielVanStaaf(IG, c) != p) continue;
            STR_DOORSN_STAALSTAAF& d = IG->DG[c];
            const int32_t lid = d.ePG_Klasse;
            if (lid < DRSN_KLASSE_1 || lid >= DRSN_PLOOIGEVOELIG) continue;
            const STR_DOORSN_STAALSTAAF oud = d;
            const int32_t eigen = KlasseMetPlooispanning(PG, PG4, p, m, IG, KR, c, 2, 0);
            // Class 2 beside a class-1 member has the same plastic resistance: only 3 and 4 count.
            if (eigen > lid && eigen >= DRSN_KLASSE_3 && eigen <= DRSN_PLOOIGEVOELIG) {
                KRSTL_EigenKlasseSnede s{d, KRSTL_GeldigeIndex(PG4, p) ? PG4[p] : P, false};
                s.d.ePG_Klasse = eigen;
                e.index[static_cast<size_t>(c)] = static_cast<int>(e.snedes.size());
                e.snedes.push_back(s);
            }
            d = oud;
        }
        // A class-4 I-section or box of a member that is not class 4 itself: its effective section.
        for (size_t j = eerste; j < e.snedes.size(); ++j) {
            KRSTL_EigenKlasseSnede& s = e.snedes[j];
            if (s.d.ePG_Klasse != DRSN_PLOOIGEVOELIG || !KRSTL_HeeftAeffDruk(P.type) || 0.999f * P.a > s.p4.a) continue;
            s.p4.a = KRSTL_Bep_AeffDruk(P, s.d.fMG_fyd);
            for (int a = 0; a < 2; ++a) s.p4.w[a] = s.p4.wn[a] = KRSTL_Bep_WeffBuiging(P, s.d.fMG_fyd, a + 1);
            s.metP4 = true;
        }
    }
    if (!e.snedes.empty()) g_eigenKlassen = std::move(e);
}

KR_CAPI void KRSTL_Bep_HoekSpan(const STR_PROFIEL_GEG* PG, const STR_PROFIEL_GEG*, const STR_INVOER_GEG* IG,
                                const STR_KRACHTEN* KR, int16_t iDrsn, float* sigma_N, float* sigma_My_pos,
                                float* sigma_My_neg, float* sigma_Mz_pos, float* sigma_Mz_neg, float* c_min,
                                float* c_mid1, float* c_mid2, float* c_max) {
    KrGuardVoid([&] {
        float sN = 0.0f, sYp = 0.0f, sYm = 0.0f, sZp = 0.0f, sZm = 0.0f;
        int16_t p = 0, s = 0;
        KRSTL_GetProfMatIndices(IG, iDrsn, &p, nullptr, &s, 1);
        if (KRSTL_GeldigeIndex(PG, p) && s >= 0 && s < AantalDoorsneden(IG, KR)) {
            const STR_PROFIEL_GEG& P = PG[p];
            const STR_STAALKRACHTEN_PER_DRSN& f = KR->KR_D[s];
            if (P.a > 0.0f && std::fabs(f.nsd) > KRSTL_NGrensWaarde(P.a)) sN = f.nsd / P.a;
            if (P.w[0] > 0.0f && P.wn[0] > 0.0f) {
                sYp = f.msd[0] / P.w[0];
                sYm = -f.msd[0] / P.wn[0];
            }
            if (P.w[1] > 0.0f && P.wn[1] > 0.0f) {
                sZp = f.msd[1] / P.w[1];
                sZm = -f.msd[1] / P.wn[1];
            }
        }
        const float yMax = std::max(sYp, sYm), yMin = std::min(sYp, sYm);
        const float zMax = std::max(sZp, sZm), zMin = std::min(sZp, sZm);
        const float m1 = sN + yMin + zMax, m2 = sN + yMax + zMin;
        const auto zet = [](float* uit, float v) {
            if (uit) *uit = v;
        };
        zet(sigma_N, sN);
        zet(sigma_My_pos, sYp);
        zet(sigma_My_neg, sYm);
        zet(sigma_Mz_pos, sZp);
        zet(sigma_Mz_neg, sZm);
        zet(c_min, sN + yMin + zMin);
        zet(c_mid1, std::min(m1, m2));
        zet(c_mid2, std::max(m1, m2));
        zet(c_max, sN + yMax + zMax);
    });
}

// ---- debug listing ------------------------------------------------------------------------------

namespace {

struct DbgAfkortingen {
    bool geladen = false;
    char buffer[60] = {};
    const char* tekst[11] = {};
    int aantal = 0;
};
DbgAfkortingen g_dbg;

}  // namespace

KR_CAPI void KRSTL_DBG_Print_Staaf_DrsnKlasse(const void*, int16_t, int16_t) {
    KrGuardVoid([&] {
        if (g_dbg.geladen) return;
        g_dbg.geladen = true;
        const char* t = GetResTekst(KRLIB_GetTxtLib(), "BELCOM_TYPE_AFKORTINGEN", 1);
        std::strncpy(g_dbg.buffer, t ? t : "", sizeof g_dbg.buffer - 1);
        char* p = g_dbg.buffer;
        while (*p && g_dbg.aantal < 11) {
            const size_t lengte = std::strcspn(p, ";,");
            if (lengte > 0) g_dbg.tekst[g_dbg.aantal++] = p;
            if (!p[lengte]) break;
            p[lengte] = '\0';
            p += lengte + 1;
        }
        // The listing of the sections is not part of this build.
    });
}

void KRSTL_ResetDbgPrintDrsnKlasse() { g_dbg = DbgAfkortingen{}; }
