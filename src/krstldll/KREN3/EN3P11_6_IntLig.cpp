// Integrated floor beams in the section checks: the stresses at fixed points of the section
// (top of the web, under the top plate, centroid, web at the bottom plate, the bottom plate),
// the design of the Dividared welds to EN 1993-1-8 4.5.3.2, the governing point or weld of a
// section, the N+M check and the procedure for combination type 2, and the strength part of the
// plate-part table.
#include <algorithm>
#include <cmath>

#include "EN3P11_6.h"
#include "EN3P11_62.h"
#include "EN3P11_62_intern.h"
#include "StlBelastingVorm.h"
#include "StlDrsnKlasse.h"
#include "StlBrandIntLig.h"
#include "StlGeldig.h"
#include "StlInvoerKontrole.h"
#include "StlKipBelasting.h"
#include "StlProfMat.h"
#include "StlStaal.h"
#include "StlTypen.h"
#include "Stlintlig.h"
#include "kr_guard.h"
#include "krutl.h"
#include "plat_krprf.h"
#include "vrblas.h"

using namespace stl62;

namespace {

// Turns the forces of a section into stresses and stores the outcome as unity checks in the list
// held by UC and nuc. For a Dividared the results of points and welds are details of one
// collecting check, opened with a placeholder value, which MtgPuntEnLas later overwrites with the
// governing detail. That check must therefore be the last entry before details are added, and no
// entry may come between it and the governing step. Other section types get ordinary checks
// instead. The point checks and the weld design read the same Geometrie, so a change in
// LeesGeometrie affects both.
constexpr int32_t NORM_PUNT = 43150;
constexpr int32_t NORM_LAS = 43018;
constexpr int32_t ART_INTLIG_KRACHTEN_IN_VLAK = 46406;
constexpr int32_t ART_ZWAKKE_AS = 43231;
constexpr int32_t FRM_6_7 = 44405;
constexpr int32_t MLD_TREK_SLOBGATEN = 164;
constexpr int32_t MLD_KRACHTEN_IN_VLAK = 80;
constexpr int32_t MLD_MAATGEVEND_NIET_BEPAALD = 177;
// MtgPuntEnLas compares against this value exactly to recognise an untouched placeholder. Storing
// and testing must use the same constant; a rounded or recalculated 999 would go unnoticed.
constexpr float kPlaatsHouder = 999.0f;
constexpr double kPi = 3.14159265358979323846;

// The unity check that collects the points and welds of a section: value 999, no codes.
void PlaatsHouder(int16_t* nuc, STR_UNITY_CHECK** UC, const STR_INVOER_GEG* IG, const Snede& sn) {
    Toets(nuc, UC, IG, sn, 0, 0, 0, 0, 0.0f, 0.0f, 0.0f, kPlaatsHouder, 0);
}

// Geometry and loads of a section shared by the point checks and the weld design.
struct Geometrie {
    const STRUCTPROFIELEXTRA_KP_DIVIDARED* dv = nullptr;
    // zz runs from the underside to the centroid, so h - zz is the distance from the centroid to
    // the top. Vz keeps its sign here; the checks take its magnitude where they need it.
    float h = 0, zz = 0, Iy = 0, Vz = 0;
    float b1 = 0, t1 = 0, A1 = 0, b2 = 0, t2 = 0, A2 = 0;
    float dtw = 0, sleuf = 0, hohFlens = 0, hohLijf = 0, dz = 0, dar = 0;
    float tS = 0;    // bulkhead thickness in a bulkhead zone
    float le = 0;    // effective web length between the slotted holes
    float tanA = 0;  // tangent of the web angle
    bool schot = false;
    float deel = 1;  // share of the slab load on the more loaded side
    float q = 0;     // slab load with its sign [N/mm]
};

// Needs a section whose P is filled and a KR that is not null; a section without forces gives Vz =
// 0. Without Dividared data the web, slot and pitch sizes stay 0, which also makes le 0.
Geometrie LeesGeometrie(const STR_BASIS_GEG* BG, const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR, const Snede& sn) {
    Geometrie g;
    const STR_PROFIEL_GEG& P = *sn.P;
    g.dv = KRSTL_Dividared_GetSafeDataPointer(&P);
    g.h = P.h, g.zz = P.zz, g.Iy = static_cast<float>(P.i[0]), g.Vz = sn.K ? sn.K->vsd[1] : 0.0f;
    float a1 = 0, a2 = 0;
    KRSTL_IntLig_Flensafmetingen(&P, &g.b1, &g.t1, &a1, &g.A1, &g.b2, &g.t2, &a2, &g.A2);
    g.schot = KRSTL_IntLig_IsSchotAanwezigInDezeDoorsnede(IG, sn.d) != 0;
    if (g.dv) {
        g.dtw = static_cast<float>(g.dv->dtw), g.sleuf = static_cast<float>(g.dv->dBreedteSlobgatFlens);
        g.hohFlens = static_cast<float>(g.dv->dHohSlobgatFlens), g.hohLijf = static_cast<float>(g.dv->dHohSlobgatLijf);
        g.dz = static_cast<float>(g.dv->dz), g.dar = static_cast<float>(g.dv->dar);
        if (g.schot) g.tS = static_cast<float>(g.dv->dDikteSchot);
    }
    g.tanA = static_cast<float>(std::tan(KRSTL_KP_DividAred_GetHoekDamwandLijf() * kPi / 180.0));
    // The inclined web takes tanA times its horizontal run off the pitch. With a pitch of 200,
    // tanA 0.5, dz 60 and dtw 10 the effective length is 200 - 0.5 * 50 = 175 mm.
    g.le = g.hohFlens - g.tanA * (g.dz - g.dtw);
    const float s = KR->VerhoudingLinksRechts;
    // VerhoudingLinksRechts is the percentage on one side. A value of 30 leaves 70 for the other
    // side and gives 0.7; an even 50 gives 0.5, the lowest possible share.
    g.deel = std::max(s, 100.0f - s) / 100.0f;
    KRSTL_SetKipKnikResMode(0);
    g.q = KR->kip_knikkip[0].qlast;
    // The second-order factor applies while the support moments are active, and a null BG leaves
    // the load unscaled. The sign survives: the point checks use it, the weld design takes the
    // magnitude.
    if (KR->IsSteunmomentenActief == 1 && BG) g.q *= BG->tweede_orde_effekt;
    return g;
}

// The yield reduction of a plate part of the section's fire table; 1 outside fire or without it.
float Reductie(const STR_VLAK* vlakken, int deel) { return vlakken ? vlakken[deel].Brand.fky_Theta : 1.0f; }

}  // namespace

// Fills the strength fields and the position of one plate part and leaves the rest of the entry as
// it was. An index outside the table is ignored without a message.
KR_CAPI void KRSTL_VulVlakSterkte(int32_t n, STR_VLAK* vlakken, int32_t i, float h, float yPosOnderkant,
                                  int32_t fictief, float sigma, float tau, float sigmaRd) {
    KrGuardVoid([&] {
        // The limit of 6 belongs to the seven entries of kKrachtSoort, not to the table of the
        // caller: a larger n does not make index 7 valid. Extending the parts means extending
        // both.
        if (!vlakken || i < 0 || i >= n || i > 6) return;
        static constexpr int32_t kKrachtSoort[7] = {4, 3, 0, 2, 0, 3, 4};
        STR_VLAK& v = vlakken[i];
        v.h = h;
        v.yPosOnderkant = yPosOnderkant;
        v.Sterkte.eKrachtSoort = kKrachtSoort[i];
        v.Sterkte.eFictieve_UC_1_waarde = fictief;
        v.Sterkte.sigma = sigma;
        v.Sterkte.tau = tau;
        v.Sterkte.sigma_Rd = sigmaRd;
    });
}

// A Dividared gets one collecting check with six points as its details and leaves halfway through.
// The other types get three separate checks: the top of the web and the two faces of the bottom
// plate. The caller still has to run MtgPuntEnLas for a Dividared, since its collecting check
// holds 999 until then.
KR_CAPI void EN3_P11_6_IntLig_Toets_Punten(const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                           STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                           STR_RESULTATEN* RES, int16_t s, int16_t* nuc, STR_UNITY_CHECK** UC) {
    KrGuardVoid([&] {
        const Snede sn = Lees(PG, PG4, MG, IG, KR, s);
        if (!sn.ok || !sn.K || !nuc || !UC) return;
        const STR_PROFIEL_GEG& P = *sn.P;
        const int16_t type = P.type;
        const bool dividared = type == PRF_KP_DIVIDARED;
        const Geometrie g = LeesGeometrie(BG, IG, KR, sn);
        if (dividared && !g.dv) return;
        float sN = 0, sMyp = 0, sMym = 0, sMzp = 0, sMzm = 0;
        KRSTL_Bep_HoekSpan(PG, PG4, IG, KR, s, &sN, &sMyp, &sMym, &sMzp, &sMzm, nullptr, nullptr, nullptr, nullptr);
        // The larger Mz stress is added at both edges. With N -20, My -150 at the top and +150 at
        // the bottom, and Mz +10 or -10, the top gets -160 and the bottom 140.
        const float sTop = sN + sMyp + std::max(sMzp, sMzm), sBot = sN + sMym + std::max(sMzp, sMzm);
        // y is measured from the underside: 0 gives sBot and h gives sTop. With 140 at the bottom
        // and -160 at the top, half the height gives -10.
        const auto spanning = [&](float y) { return KRUTL_fIntPol(0.0f, g.h, y, sBot, sTop); };
        // In class 4 the plate buckling stress takes the place of the yield strength, in every
        // check below that uses fy.
        const float fy = sn.Klasse4() ? sn.D->fMG_sigma_plooi : sn.Fyd(), gM0 = sn.Gamma();
        const bool brand = Brand(IG);
        const STR_VLAK* vlakken = brand ? KRSTL_IntLig_GetVlakkenBrandPointer(IG, RES, s) : nullptr;
        const float Vz = std::fabs(g.Vz);
        const float lijf = g.dtw + g.tS;
        const float q = g.q * g.deel;  // the slab load of the more loaded side
        // The detail goes to the check that is last at the moment of the call. The count is passed
        // by value, so adding a point does not lengthen the list.
        const auto punt = [&](int32_t nr, float k, float sx, float sy, float txz, float txy) {
            STR_UNITY_CHECK_DETAIL_PUNT p{};
            KRSTL_Toets_KP_Dividared_Punt(nr, fy, k, brand ? 1 : 0, gM0, 0.0f, 0.0f, sx, sy, 0.0f, txz, txy, 0, &p);
            KRSTL_Next_Toetsing_Detail_Punt(*nuc, *UC, &p);
        };
        const auto welving = [&](int32_t nr) {
            return KRSTL_KP_Dividared_BepaalSchuifspanningTgvVerhinderdeWelving(PG, KR, sn.d, sn.iProf, g.schot ? 1 : 0, nr);
        };
        int32_t norm = 0, artikel = 0, formule = 0;
        CodesVonMises(IG, norm, artikel, formule);

        // 1. The top plate in tension through its slotted holes; the collecting check.
        if (dividared) {
            const float Npl = EN3_P11_6_2_3_TrekCapDrsn(g.b1 * g.t1, fy, gM0);
            float Nu = 0.0f;
            int32_t frm = 0;
            EN3_P11_6_2_3_h2b_frm_6_7((g.b1 - g.sleuf) * g.t1, sn.M->ftd, sn.M->Gamma_M2, &Nu, &frm);
            if (Nu > Npl) Melding(nuc, UC, sn, NORM_EN1993_1_1, stl62::ART_6_2_3, FRM_6_7, MLD_TREK_SLOBGATEN);
            // This comes after the possible message about the slotted holes, because the
            // collecting check has to be the last entry when the points are added.
            PlaatsHouder(nuc, UC, IG, sn);
        }

        // 2. Point 0, the top of the web.
        if (dividared) {
            punt(DETAIL_PUNT_BOVPLT_BOV, Reductie(vlakken, 9), sTop, 0.0f, 0.0f, welving(DETAIL_PUNT_BOVPLT_BOV));
        } else {
            const float VplRd = EN3_P11_6_2_6_DwkCap(PG, PG4, MG, IG, RES, s, 1);
            // Without a usable shear capacity this value stays and makes the check fail, rather
            // than dividing by zero.
            float ucV = 999.0f;
            if (VplRd > 0.001f) {
                if (type == PRF_THQ) {
                    // Half the force on half the capacity gives the same ratio as the whole: 100
                    // on 400 becomes 50 on 200, or 0.25. Equal halves are an assumption, so a load
                    // split more than 0.5 percentage point away from 50 adds a message.
                    ucV = std::fabs(0.5f * g.Vz) / (0.5f * VplRd);
                    if (std::fabs(KR->VerhoudingLinksRechts - 50.0f) > 0.5f)
                        Melding(nuc, UC, sn, NORM_EN1993_1_1, ART_6_2_6, 0, MLD_ONGELIJKE_DWARSKRACHT);
                } else {
                    ucV = Vz / VplRd;
                }
            }
            const float sRd = Deel(fy, gM0, 0.0f);
            // The shear ratio is turned back into a stress, so that 3 * b * b below equals ucV
            // squared. With a = 0.6 and ucV = 0.5 the check becomes 0.36 + 0.25 = 0.61.
            const float tau = ucV * sRd / std::sqrt(3.0f);
            const float a = Deel(sTop, sRd, 999.0f), b = Deel(tau, sRd, 999.0f);
            Toets(nuc, UC, IG, sn, norm, artikel, formule, 3, a * a, 0.0f, 3.0f * b * b, a * a + 3.0f * b * b, 0);
        }

        // 3., 4. Under the top plate, the centroid and the web at the bottom plate.
        if (dividared) {
            const float zt = g.h - g.zz;
            // First moment of the top plate about the centroid, with the slot taken off its width.
            // Divided by Iy and the combined thickness of web and bulkhead it gives the shear
            // stress V * S / (I * b).
            const float St = (g.b1 - g.sleuf) * g.t1 * (zt - g.t1 / 2.0f);
            punt(DETAIL_PUNT_LIJF_BOV, Reductie(vlakken, 8), spanning(g.h - g.t1), 0.0f, Deel(Vz * St, lijf * g.Iy, 0.0f),
                 0.0f);
            // At the centroid the part of the web above it counts as well: its area times half its
            // own height.
            const float S = St + lijf * (zt - g.t1) * (zt - g.t1) / 2.0f;
            // This point takes the mean of the reductions of two plate parts, so 0.8 and 0.6 give
            // 0.7.
            const float k3 = vlakken ? (vlakken[6].Brand.fky_Theta + vlakken[7].Brand.fky_Theta) / 2.0f : 1.0f;
            punt(DETAIL_PUNT_ZWAARTEPUNT, k3, spanning(g.h / 2.0f), 0.0f, Deel(Vz * S, lijf * g.Iy, 0.0f), 0.0f);
            const float L = g.schot ? 1000.0f : 2.0f * g.hohFlens;
            punt(DETAIL_PUNT_LIJF_OND, Reductie(vlakken, 5), spanning(g.t2), Deel(q * L, g.le * g.dtw, 0.0f),
                 Deel(Vz * g.b2 * g.t2 * (g.zz - g.t2 / 2.0f), lijf * g.Iy, 0.0f), 0.0f);
        }

        // 5. The bottom-plate stresses of both sides.
        const float opleg = KRSTL_IntLig_BepaalRekenOplegBreedte(type, static_cast<float>(KRPRF_Intlig_Breedte_Bovenplaat(P.naam)),
                                                                 static_cast<float>(KRPRF_Intlig_Breedte_Onderplaat(P.naam)));
        float qPlaat[2] = {0, 0}, e1[2] = {0, 0}, e2b[2] = {0, 0}, e2s[2] = {0, 0}, arm[2] = {0, 0}, spr[2] = {0, 0};
        KRSTL_IntLig_BepBelastingOnderflens(PG, sn.iProf, sn.d, KR, opleg, qPlaat, e1, e2b, e2s, arm, spr);
        float sigmaPlaat = 0.0f;
        for (int i = 0; i < 2; ++i) {
            // A downward load is negative here. A side with practically no load is passed over, so
            // it neither contributes a stress nor triggers the warning for an unknown type.
            if (qPlaat[i] >= -0.01f) continue;
            switch (type) {
                case PRF_IFB:
                case PRF_SFB:
                case PRF_THQ:
                case PRF_KP_DIVIDARED:
                case PRF_DELTABEAM: {
                    const float sp = KRSTL_IntLig_BepaalSigmaInOnderflens_overig(qPlaat[i], arm[i], g.t2);
                    // Compares magnitudes but keeps the sign of the heavier side.
                    if (std::fabs(sp) > std::fabs(sigmaPlaat)) sigmaPlaat = sp;
                    break;
                }
                default: KRSTL_WaarschuwingBuitenUnitTest("Unknown section type", __FILE__, __LINE__);
            }
        }

        // 6., 7. Points 6 and 7, the upper and lower face of the bottom plate.
        if (dividared) {
            // In a bulkhead zone force and carrying length both cover 1000 mm and cancel out.
            // Elsewhere the load of two flange pitches rests on one web pitch less the inclined
            // part. With q = -60 N/mm and t2 = 15 in a bulkhead zone, F is -60000 N and the shear
            // stress -4 N/mm2.
            const float F = q * (g.schot ? 1000.0f : 2.0f * g.hohFlens);
            const float lp = g.schot ? 1000.0f : g.hohLijf - g.tanA * (g.dz - g.dtw);
            const float e = KRSTL_IntLig_BepalingArm(opleg, KRSTL_KP_DividAred_GetSpelingKanaalplaatLiggerDefault(), g.dar);
            // Plate bending with section modulus lp * t2 * t2 / 6. For F = -60000, e = 50, lp =
            // 1000 and t2 = 15 this gives -80 N/mm2; the lower face takes the opposite sign.
            const float sy = Deel(6.0f * F * e, lp * g.t2 * g.t2, 0.0f), txz = Deel(F, lp * g.t2, 0.0f);
            punt(DETAIL_PUNT_ONDPLT_BOV, Reductie(vlakken, 1), spanning(g.t2), sy, txz, welving(DETAIL_PUNT_ONDPLT_BOV));
            punt(DETAIL_PUNT_ONDPLT_OND, Reductie(vlakken, 1), sBot, -sy, txz, welving(DETAIL_PUNT_ONDPLT_OND));
            return;
        }
        // Stress at the upper face of the bottom plate, on the straight line between the edges.
        // With N -20, My -150 and +150, h 300 and t2 15 it is -170 + 285 = 115.
        const float sx6 = sN + sMyp - (sMyp - sMym) * (g.h - g.t2) / g.h;
        const float n = type == PRF_THQ || type == PRF_DELTABEAM ? 2.0f : 1.0f;
        float hw = g.h - g.t1 - g.t2, A1 = g.A1, A2 = g.A2, Aw = hw * P.tw, yw = g.t1 + hw / 2.0f;
        // The rolled section is not split into flanges and web here: its whole area, P.a less the
        // welded plate, acts at half its own height, and the separate top plate drops out.
        if (type == PRF_SFB) {
            hw = g.h - g.t2, A1 = 0.0f, A2 = g.b2 * g.t2, Aw = P.a - g.b2 * g.t2, yw = hw / 2.0f;
        }
        const float noemer = n * Aw + A2 + A1;
        // Distance from the top to the centroid. Areas of 4000 (top, 20 thick), 2600 (web) and
        // 8000 (bottom, 20 thick) in a height of 300 give 2750000 / 14600, about 188 mm.
        const float c = noemer != 0.0f ? (n * Aw * yw + A1 * g.t1 / 2.0f + (g.h - g.t2 / 2.0f) * A2) / noemer : 9999.0f;
        const float tau = Deel(Vz * (g.h - g.t2 / 2.0f - c) * A2, g.Iy * g.b2, 0.0f);
        float vgl = 0.0f, uc = 0.0f;
        EN3_P11_6_2_1_frm_6_1(sx6, std::fabs(sigmaPlaat), tau, fy, gM0, &vgl, &uc);
        Toets(nuc, UC, IG, sn, norm, artikel, formule, 0, 0.0f, 0.0f, 0.0f, uc, 0);
        // Transverse bending reverses through the plate thickness, hence the minus sign, which
        // matters in the von Mises sum: 100 with +80 gives 8400 under the root, 100 with -80 gives
        // 24400.
        EN3_P11_6_2_1_frm_6_1(sBot, -std::fabs(sigmaPlaat), 0.0f, fy, gM0, &vgl, &uc);
        Toets(nuc, UC, IG, sn, norm, artikel, formule, 0, 0.0f, 0.0f, 0.0f, uc, 0);
    });
}

// Finds a throat for each weld by trial and adds the last trial as a detail to the current check,
// so a collecting check must be open. It also writes to the profile data: throats there can grow
// from section to section but do not shrink.
KR_CAPI void EN3_P11_6_IntLig_Toets_Lassen(const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                           STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                           STR_RESULTATEN* RES, int16_t s, int16_t* nuc, STR_UNITY_CHECK** UC) {
    KrGuardVoid([&] {
        const Snede sn = Lees(PG, PG4, MG, IG, KR, s);
        if (!sn.ok || !sn.K || sn.Type() != PRF_KP_DIVIDARED || !nuc || !UC) return;
        STRUCTPROFIELEXTRA_KP_DIVIDARED* dv = KRSTL_Dividared_GetSafeDataPointer(sn.P);
        if (!dv) return;
        const Geometrie g = LeesGeometrie(BG, IG, KR, sn);
        const STR_MATERIAAL_GEG& M = *sn.M;
        float fy = M.fyd_kwaliteit, fu = M.ftd;
        const float betaW = KRVRB_BepLasFactor(10025, M.staalsoort);
        if (sn.Klasse4()) {
            // Yield and tensile strength are scaled by the same ratio, so a buckling stress of 200
            // against a design yield of 400 halves both.
            const float f = KRUTL_fSafeDivide(sn.D->fMG_sigma_plooi, sn.Fyd(), 0.001f, 1e-15f);
            fy *= f, fu *= f;
        }
        const bool brand = Brand(IG);
        const STR_VLAK* vlakken = brand ? KRSTL_IntLig_GetVlakkenBrandPointer(IG, RES, s) : nullptr;
        const float kwBoven = vlakken ? vlakken[9].Brand.fkw_Theta : 1.0f;
        const float kwOnder = vlakken ? vlakken[0].Brand.fkw_Theta : 1.0f;
        const float Vz = std::fabs(g.Vz), lijf = g.dtw + g.tS, q = std::fabs(g.q), zt = g.h - g.zz;
        const float vBoven = Deel(Vz * (g.b1 - (g.sleuf - 10.0f)) * g.t1 * (zt - g.t1 / 2.0f), lijf * g.Iy, 0.0f);
        const float z = sn.K->msd[0] >= -2.22e-16f ? g.zz : g.h - g.zz;
        const float vOnder = Deel(Vz * g.b2 * g.t2 * (z - g.t2 / 2.0f), lijf * g.Iy, 0.0f);
        const float wortel2 = std::sqrt(2.0f);
        STR_KP_DIVIDARED_LASDIKTES* res = RES && RES->pKP_DividAredRes ? &RES->pKP_DividAredRes[0].lasdiktes : nullptr;
        const float factorVol = KRVRB_BepMaxLasdikteFactorVolplastisch(fy, fu, betaW, M.Gamma_M2, M.Gamma_M0);

        struct Geval {
            int32_t nr;
            float start;
            double* profiel;
            double* resultaat;
            float kw;
            float dikte;  // plate the weld joins, for the full-strength throat
        };
        // Takes the writes when there is no result structure, so the loop needs no null test.
        double geen = 0.0;
        const Geval gevallen[4] = {
            {DETAIL_LAS_LIJF_BOVPLT, 4.0f, &dv->dLasdikteLijfBoven, res ? &res->LasdikteLijfBoven : &geen, kwBoven, sn.P->tw},
            {DETAIL_LAS_SCHOT_BOVPLT, 5.0f, &dv->dLasdikteSchotBoven, res ? &res->LasdikteSchotBoven : &geen, kwBoven, g.tS},
            {DETAIL_LAS_LIJF_ONDPLT, 5.0f, &dv->dLasdikteLijfOnder, res ? &res->LasdikteLijfOnder : &geen, kwOnder, sn.P->tw},
            {DETAIL_LAS_SCHOT_ONDPLT, 6.0f, &dv->dLasdikteSchotOnder, res ? &res->LasdikteSchotOnder : &geen, kwOnder, g.tS},
        };
        for (const Geval& c : gevallen) {
            const bool schotLas = c.nr == DETAIL_LAS_SCHOT_BOVPLT || c.nr == DETAIL_LAS_SCHOT_ONDPLT;
            // Outside a bulkhead zone tS is 0 and there is nothing to weld, so neither the stored
            // throat nor the details change.
            if (schotLas && !g.schot) continue;
            STR_UNITY_CHECK_DETAIL_LAS las{};
            float a = c.start;
            // Raises the throat by 1 mm until both unity checks pass. The search stops at the
            // first throat above 99, so it ends even when no size is enough, and the failing
            // result is then recorded.
            for (;;) {
                float sLdr = 0.0f, tLdr = 0.0f, tEvw = 0.0f;
                switch (c.nr) {
                    // vBoven is a stress over web and bulkhead together, so times dtw it is the
                    // share of the web, spread here over two throats. With 30 N/mm2, dtw 6 and a 4
                    // this is 180 / 8 = 22.5. The bulkhead share goes over a single throat.
                    case DETAIL_LAS_LIJF_BOVPLT: tEvw = vBoven * g.dtw / (2.0f * a); break;
                    case DETAIL_LAS_SCHOT_BOVPLT: tEvw = vBoven * g.tS / a; break;
                    case DETAIL_LAS_LIJF_ONDPLT: {
                        const float Pl = Deel(g.deel * q * g.hohLijf, g.le * g.dtw, 0.0f) * g.dtw;
                        sLdr = tLdr = Pl / (4.0f * a * wortel2);
                        tEvw = vOnder * g.dtw / (2.0f * a);
                        break;
                    }
                    default:
                        tLdr = g.deel * q / (wortel2 * a);
                        tEvw = vOnder * g.tS / a;
                        // The load bends the weld about its throat, with modulus a * a / 6 per mm,
                        // and tLdr is added, so that must be set first. With q 10, tS 15, a 6 and
                        // deel 0.5: 96.2 / 6 + 0.59 is about 16.6.
                        sLdr = q * (a / wortel2 + g.tS) / 2.0f / (a * a / 6.0f) + tLdr;
                        break;
                }
                KRSTL_Toets_KP_Dividared_Las(fu, M.Gamma_M2, betaW, brand ? 1 : 0, c.kw, IG->GammaM_fi_mech, c.nr, sLdr, tLdr,
                                             tEvw, &las);
                if ((las.uc_1 < 1.004999f && las.uc_2 < 1.004999f) || a > 99.0f) break;
                a += 1.0f;
            }
            *c.profiel = std::max(*c.profiel, static_cast<double>(a));
            *c.resultaat = std::max(*c.resultaat, static_cast<double>(a));
            // The reported throat is capped at the full-strength size, while the profile keeps the
            // uncapped one. The minimum is applied last and wins: a design of 7 with a cap of 4
            // reports 4, or 5 if the minimum were 5.
            const double vol = KRUTL_dRoundToStep(static_cast<double>(factorVol) * c.dikte, 1.0, 1);
            *c.resultaat = std::max(static_cast<double>(KRVRB_BepAbsMinLasAfmeting()), std::min(*c.resultaat, vol));
            KRSTL_Next_Toetsing_Detail_Las(*nuc, *UC, &las);
        }
    });
}

// Overwrites the last check of the list with its governing detail, so it must run after the points
// and welds have been added.
KR_CAPI void EN3_P11_6_IntLig_MtgPuntEnLas(STR_UNITY_CHECK* UC, int16_t nuc) {
    KrGuardVoid([&] {
        if (!UC || nuc < 1) return;
        STR_UNITY_CHECK& e = UC[nuc - 1];
        STR_UNITY_CHECK_DETAIL_DOORSNEDES* d = e.pDetail;
        // Sets the governing indices that the next lines read. Without details both become -1 and
        // the check is left alone.
        if (d) KRSTL_Toets_KP_Dividared_BepMtgPuntEnLas(d);
        const int32_t p = d ? d->ePuntMtg : -1, l = d ? d->eLasMtg : -1;
        const bool punt = p >= 0 && p < UC_DETAIL_PUNTEN, las = l >= 0 && l < UC_DETAIL_LASSEN;
        // Neither a point nor a weld governs: the check is not determined and keeps its failing
        // placeholder value, never a 0 that would read as a pass.
        if (!punt && !las) return;
        float waarde = 0.0f;
        if (punt) {
            const STR_UNITY_CHECK_DETAIL_PUNT& q = d->Punt[p];
            e.norm = NORM_PUNT, e.artikel = q.iArtikel, e.formule = q.iFormule;
            waarde = q.uc;
        }
        if (las) {
            const STR_UNITY_CHECK_DETAIL_LAS& w = d->Las[l];
            const float uc = std::max(w.uc_1, w.uc_2);
            // On a tie the point stays governing. A point at 0.82 and a weld at 0.75 and 0.91 give
            // 0.91, with the second formula of the weld.
            if (!punt || uc > waarde) {
                e.norm = NORM_LAS, e.artikel = w.iArtikel, e.formule = w.uc_1 > w.uc_2 ? w.iFormule_1 : w.iFormule_2;
                waarde = uc;
            }
        }
        e.uc = waarde;
    });
}

namespace {

// The governing point or weld of the last check; a check that stays undetermined is reported.
void MtgPuntEnLas(int16_t* nuc, STR_UNITY_CHECK** UC, const Snede& sn) {
    EN3_P11_6_IntLig_MtgPuntEnLas(*UC, *nuc);
    const STR_UNITY_CHECK& e = (*UC)[*nuc - 1];
    // Both conditions are needed: a governed check has a norm number, and a real result could
    // happen to be 999. The check must already be in the list, as its index is *nuc - 1.
    if (e.norm == 0 && e.uc == kPlaatsHouder) Melding(nuc, UC, sn, NORM_PUNT, 0, 0, MLD_MAATGEVEND_NIET_BEPAALD);
}

}  // namespace

// Above class 2 the stresses are checked point by point. In class 1 and 2 a Dividared still gets
// its weld design, and other types add nothing here.
KR_CAPI void EN3_P11_6_IntLig_Int_NM(const STR_STL_ALGEMEEN* SA, const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG,
                                     STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG,
                                     STR_KRACHTEN* KR, STR_RESULTATEN* RES, int16_t d, int16_t* nuc,
                                     STR_UNITY_CHECK** UC) {
    KrGuardVoid([&] {
        // d counts from 0, while Lees and the checks expect section numbers from 1.
        const int16_t s = static_cast<int16_t>(d + 1);
        const Snede sn = Lees(PG, PG4, MG, IG, KR, s);
        if (!sn.ok || !sn.K || !nuc || !UC) return;
        SteunmomentVerhoging verhoging(SA, BG, IG, KR);
        const bool dividared = sn.Type() == PRF_KP_DIVIDARED;
        if (sn.Klasse() > DRSN_KLASSE_2) {
            EN3_P11_6_IntLig_Toets_Punten(BG, PG, PG4, MG, IG, KR, RES, s, nuc, UC);
            if (dividared && KRSTL_Dividared_GetSafeDataPointer(sn.P)) {
                EN3_P11_6_IntLig_Toets_Lassen(BG, PG, PG4, MG, IG, KR, RES, s, nuc, UC);
                MtgPuntEnLas(nuc, UC, sn);
            }
        } else if (dividared && KRSTL_Dividared_GetSafeDataPointer(sn.P)) {
            // Toets_Punten opens the collecting check in the other branch; it does not run here,
            // so the check is opened for the welds alone.
            PlaatsHouder(nuc, UC, IG, sn);
            EN3_P11_6_IntLig_Toets_Lassen(BG, PG, PG4, MG, IG, KR, RES, s, nuc, UC);
            MtgPuntEnLas(nuc, UC, sn);
        }
    });
}

KR_CAPI void EN3_P11_6_IntLig_Toetsing(const STR_STL_ALGEMEEN* SA, const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG,
                                       STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG,
                                       STR_KRACHTEN* KR, STR_BELASTINGSOORT* BEL, STR_RESULTATEN* RES, int16_t* nuc,
                                       STR_UNITY_CHECK** UC, int16_t) {
    KrGuardVoid([&] {
        if (!IG || !KR || !BEL || !nuc || !UC) return;
        SteunmomentVerhoging verhoging(SA, BG, IG, KR);
        const Snede mtg = LeesMaatgevend(PG, PG4, MG, IG, KR);
        const bool mtgDividared = mtg.ok && mtg.Type() == PRF_KP_DIVIDARED;
        // The smallest of the section count and the bounds of both arrays, so the loop stays
        // inside each of them.
        const int n = KRSTL_Begrensd(KR->KR_D, KRSTL_Begrensd(IG->DG.get(), IG->nDrsn));
        for (int d = 0; d < n; ++d) {
            const int16_t s = static_cast<int16_t>(d + 1);
            const Snede sn = Lees(PG, PG4, MG, IG, KR, s);
            if (!sn.ok || !sn.K) continue;
            if ((BEL->buiging[1] || IG->eRekenModule == 3) && Kenmerk(sn.Type(), KENMERK_DWARSKRACHT) &&
                !Kenmerk(sn.Type(), KENMERK_WRINGING))
                Melding(nuc, UC, sn, NORM_EN1993_1_1, ART_ZWAKKE_AS, 0, MLD_ZWAKKE_AS);
            // With this calculation module the load data are determined per section, so this must
            // come before BEL_D is read on the next line.
            if (IG->eRekenModule == 3) KRSTL_Bep_BelastingVorm(SA, PG, IG, KR, s, BEL);
            // Sections without a valid load entry, or with plaats 0, get no strength check, though
            // a weak-axis message may already have been added.
            if (!BEL->BEL_D || !KRSTL_GeldigeIndex(BEL->BEL_D, static_cast<int16_t>(d)) || BEL->BEL_D[d].plaats == 0) continue;
            if (sn.Type() == PRF_KP_DIVIDARED) {
                EN3_P11_6_IntLig_Toets_Punten(BG, PG, PG4, MG, IG, KR, RES, s, nuc, UC);
                if (mtgDividared) MtgPuntEnLas(nuc, UC, sn);
            } else {
                ECCS_83_Art_5_3_3_Frm_5_14_Toets(PG, PG4, MG, IG, KR, BEL, RES, s, nuc, UC);
            }
        }
        // Added once after the loop, even when no section was checked.
        KRSTL_Next_Warning(nuc, UC, 0, 0.0f, NORM_GEINTEGREERDE_LIGGERS, ART_INTLIG_KRACHTEN_IN_VLAK, 0,
                           MLD_KRACHTEN_IN_VLAK);
    });
}
