// Classification of integrated floor beams: the compressed web heights, measured from the plastic
// and from the elastic neutral axis, combined with the outstand of the compressed flange or
// plate. Side P is the side of the fibres of the positive My section modulus, side M the other.
#include <algorithm>
#include <cmath>

#include "StlDrsnKlasse.h"
#include "StlGeldig.h"
#include "StlProfMat.h"
#include "StlTypen.h"
#include "Stlintlig.h"
#include "kr_guard.h"
#include "plat_krprf.h"

namespace {

// Compressed web heights between a flange and the plastic (hp) and elastic (he) neutral axis,
// on side 1 (the first flange) and side 2 (the second plate).
struct Hoogten {
    // The heights may be negative or exceed the web when a neutral axis lies outside it; Klasse
    // clamps its own copy before use.
    float hp1, he1, hp2, he2;
};

// Both axis positions count from the face of side 2, so side 1 gets the rest of h. With h 300, zh
// 120, t1 20 and t2 15 the plastic heights are 160 and 105, together the 265 between the plates.
Hoogten WebHoogten(const STR_PROFIEL_GEG& P) {
    float b1 = 0.0f, t1 = 0.0f, t2 = 0.0f;
    KRSTL_IntLig_Flensafmetingen(&P, &b1, &t1, nullptr, nullptr, nullptr, &t2, nullptr, nullptr);
    // An SFB also loses the flange thickness and root radius of its rolled profile at both ends of
    // the web, and the plate t2 on side 2.
    if (P.type == PRF_SFB)
        return {P.h - P.zh - P.tf - P.r, P.h - P.zz - P.tf - P.r, P.zh - t2 - P.tf - P.r, P.zz - t2 - P.tf - P.r};
    return {P.h - P.zh - t1, P.h - P.zz - t1, P.zh - t2, P.zz - t2};
}

// Clear web depth, the upper bound of the clamp in Klasse. An unlisted type gets 9999, which
// leaves the heights practically unbounded there.
float WebDiepte(const STR_PROFIEL_GEG& P, float t1, float t2) {
    switch (P.type) {
        case PRF_IFB: return P.h - t1 - t2 - P.r;
        case PRF_SFB: return P.h - t1 - t2 - P.tf - 2.0f * P.r;
        case PRF_THQ:
        case PRF_KP_DIVIDARED:
        case PRF_DELTABEAM: return P.h - t1 - t2;
        default: return 9999.0f;
    }
}

// Inclusive upper limits for classes 1, 2 and 3, used for the flange slenderness as well as for
// the web.
struct Grenzen {
    float g1, g2, g3;
};

// The class rule of both sides.
int32_t Klasse(Hoogten h, float cw, float tw, float eps, float F, Grenzen flens, Grenzen lijf) {
    h.hp1 = std::clamp(h.hp1, 0.0f, cw);
    h.he1 = std::clamp(h.he1, 0.0f, cw);
    h.hp2 = std::clamp(h.hp2, 0.0f, cw);
    h.he2 = std::clamp(h.he2, 0.0f, cw);
    // Classes 1 and 2 use the plastic height. The factor runs from 12/11 at hp2 0 down to 1 when
    // both heights are equal; hp1 200 and hp2 100 give 11.5/11. Since hp2 is at least 0 after the
    // clamp, hp2 < hp1 also keeps the divisor above 0.
    float W12 = 2.0f * h.hp1 / (tw * eps);
    if (h.hp2 < h.hp1) W12 *= (12.0f - h.hp2 / h.hp1) / 11.0f;
    // A web without compressed height (he1 0) does not govern.
    float W3 = 0.0f;
    if (h.he1 > 0.0f) {
        W3 = 2.0f * h.he1 / (tw * eps);
        // Both branches give factor 1 at he1 equal to he2, so W3 has no jump there. Examples: he1
        // 100 and he2 400 give 0.5, he1 100 and he2 50 give 1.125.
        if (h.he2 >= h.he1) {
            W3 *= std::sqrt(h.he1 / h.he2);
        } else {
            const float q = h.he2 / h.he1;
            W3 *= 1.0f + 0.5f * q - 0.5f * q * q;
        }
    }
    // The first class whose flange and web limits both hold wins, so the order of the tests
    // matters. With flange limits 9, 10, 14 and web limits 72, 83, 124, F 9.5 and W12 70 fail
    // class 1 on the flange and give class 2.
    if (F <= flens.g1 && W12 <= lijf.g1) return DRSN_KLASSE_1;
    if (F <= flens.g2 && W12 <= lijf.g2) return DRSN_KLASSE_2;
    if (F <= flens.g3 && W3 <= lijf.g3) return DRSN_KLASSE_3;
    return DRSN_PLOOIGEVOELIG;
}

}  // namespace

KR_CAPI void KRSTL_IntLig_Get_bu1_en_bu2(const STR_PROFIEL_GEG* pg, float* bu1, float* bu2) {
    KrGuardVoid([&] {
        // Both values stay 0 for a null profile, an unknown type or a Dividared without extra
        // data, and are still written to the outputs that were given.
        float u1 = 0.0f, u2 = 0.0f;
        if (pg) {
            switch (pg->type) {
                case PRF_IFB:
                case PRF_SFB:
                case PRF_THQ:
                case PRF_DELTABEAM:
                    u1 = pg->bu1;
                    u2 = pg->bu2;
                    break;
                case PRF_KP_DIVIDARED:
                    if (const STRUCTPROFIELEXTRA_KP_DIVIDARED* dv = KRSTL_Dividared_GetSafeDataPointer(pg))
                        u1 = u2 = static_cast<float>(dv->dbu / 2.0);
                    break;
                default: KRSTL_WaarschuwingBuitenUnitTest("Unknown section type", __FILE__, __LINE__);
            }
        }
        if (bu1) *bu1 = u1;
        if (bu2) *bu2 = u2;
    });
}

KR_CAPI void KRSTL_Bep_DoorsnedeKlasse_GeintegreerdeLigger(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                                           STR_INVOER_GEG* IG, STR_KRACHTEN* KR, int16_t iDrsn,
                                                           int32_t eKlasseMethode, int32_t* eKlasse) {
    KrGuardVoid([&] {
        int32_t lokaal = DRSN_KLASSE_1;
        // The result is a running maximum over the sections and compressed sides handled. It is
        // set to class 1 before the input check, so a call with missing input returns class 1.
        int32_t& klasse = eKlasse ? *eKlasse : lokaal;
        klasse = DRSN_KLASSE_1;
        if (!PG || !IG || !KR) return;
        // The count is limited by both arrays, because DG and KR_D are indexed with the same
        // section number below.
        const int n = KRSTL_Begrensd(KR->KR_D, KRSTL_Begrensd(IG->DG.get(), IG->nDrsn));
        // iDrsn counts from 1; 0 or less selects the whole range. For iDrsn 3 both bounds are 2,
        // and with n 2 the loop does not run.
        const int eerste = iDrsn > 0 ? iDrsn - 1 : 0, laatste = iDrsn > 0 ? std::min(iDrsn - 1, n - 1) : n - 1;

        for (int i = eerste; i <= laatste; ++i) {
            // 1. The profile of the section.
            int16_t p = 0, s = 0;
            KRSTL_GetProfMatIndices(IG, static_cast<int16_t>(i + 1), &p, nullptr, &s, 1);
            if (!KRSTL_GeldigeIndex(PG, p) || s < 0 || s >= n) continue;
            const STR_PROFIEL_GEG& P = PG[p];
            float b1 = 0.0f, t1 = 0.0f, t2 = 0.0f;
            KRSTL_IntLig_Flensafmetingen(&P, &b1, &t1, nullptr, nullptr, nullptr, &t2, nullptr, nullptr);
            const int a = P.rich == 0 || P.rich == 2 ? 0 : 1;

            // 2., 3. The compressed sides at the section that governs for the sign of the moment.
            const int16_t mtg =
                KR->KR_D[s].msd[a] > 0.0f ? IG->iDrsnMtgDrsnClassificatieMomPos : IG->iDrsnMtgDrsnClassificatieMomNeg;
            // The governing section may have another profile. Its web heights are used further on,
            // while web depth and flange sizes stay those of P; an invalid index falls back to the
            // section's own profile.
            int16_t pg = 0, g = 0;
            KRSTL_GetProfMatIndices(IG, static_cast<int16_t>(mtg + 1), &pg, nullptr, &g, 1);
            if (!KRSTL_GeldigeIndex(PG, pg)) pg = p;
            float sN = 0, sYp = 0, sYm = 0, sZp = 0, sZm = 0;
            KRSTL_Bep_HoekSpan(PG, PG4, IG, KR, static_cast<int16_t>(g + 1), &sN, &sYp, &sYm, &sZp, &sZm, nullptr, nullptr,
                               nullptr, nullptr);
            // Stress sums at the four corners, compression negative. A side counts as compressed
            // when one of its two corners reaches -0.001, which keeps rounding noise around zero
            // out.
            const float Ppp = sN + sYp + sZp, Pmp = sN + sYm + sZp, Ppm = sN + sYp + sZm, Pmm = sN + sYm + sZm;
            bool zijdeP = Ppp <= -0.001f || Ppm <= -0.001f;
            bool zijdeM = Pmp <= -0.001f || Pmm <= -0.001f;
            Hoogten h = WebHoogten(PG[pg]);

            // 4. Nothing compressed there: the moments at and beside the section decide.
            if (!zijdeP && !zijdeM)
                for (int j = s - 1; j <= s + 1; ++j) {
                    // Neighbours beyond the ends are skipped. Moments of -5, 0 and 3 mark side P
                    // twice and side M once, so a sign change next to the section makes both sides
                    // compressed.
                    if (j < 0 || j >= n) continue;
                    (KR->KR_D[j].msd[a] <= 0.0f ? zijdeP : zijdeM) = true;
                }

            // 5. to 7.
            const float cw = WebDiepte(P, t1, t2);
            const float eps = IG->DG[s].fPG_alfay;
            const STRUCTPROFIELEXTRA_KP_DIVIDARED* dv = KRSTL_Dividared_GetSafeDataPointer(&P);
            const bool dividared = P.type == PRF_KP_DIVIDARED;
            const float wijd = 9999.0f;
            // Limits of 9999 take the web out of the check for a Dividared, except with
            // belcombtype 5.
            const Grenzen lijf = dividared && IG->belcombtype != 5 ? Grenzen{wijd, wijd, wijd} : Grenzen{72.0f, 83.0f, 124.0f};
            if (zijdeP) {
                if (zijdeM) {
                    // With both sides compressed the whole web counts as compressed: heights 150
                    // and 100 become 250 and 0.1. The small remainder keeps the second height
                    // above zero.
                    h.hp1 = std::min(h.hp1 + std::max(h.hp2, 0.0f), cw);
                    h.hp2 = 0.1f;
                    h.he1 = h.he1 + h.he2;
                    h.he2 = 0.1f;
                }
                float w;
                if (P.type == PRF_THQ || P.type == PRF_DELTABEAM) {
                    w = b1;
                } else if (dividared) {
                    const float dz = dv ? static_cast<float>(dv->dz) : 0.0f;
                    const float dtw = dv ? static_cast<float>(dv->dtw) : P.tw;
                    // The part of the top plate between the webs: b1 300, dz 200 and dtw 10 give
                    // 300 - 50 - 10 = 240.
                    w = b1 - (b1 - dz) / 2.0f - dtw;
                } else {
                    w = (b1 - P.tw - 2.0f * P.r) / 2.0f;
                }
                const bool breed = P.type == PRF_THQ || dividared || P.type == PRF_DELTABEAM;
                // The wide limits belong to a plate held by two webs, the narrow ones to a flange
                // outstand held along one edge.
                const Grenzen flens = breed ? Grenzen{33.0f, 38.0f, 42.0f} : Grenzen{9.0f, 10.0f, 14.0f};
                klasse = std::max(klasse, Klasse(h, cw, P.tw, eps, w / (t1 * eps), flens, lijf));
            }
            if (zijdeM) {
                if (zijdeP) {
                    h.hp2 = h.hp2 + h.hp1;
                    h.hp1 = 0.1f;
                    h.he2 = h.he2 + h.he1;
                    h.he1 = 0.1f;
                }
                float wb = 0.0f;
                switch (P.type) {
                    case PRF_SFB: wb = P.bpr; break;
                    case PRF_THQ:
                    case PRF_DELTABEAM: wb = b1; break;
                    case PRF_KP_DIVIDARED: wb = dv ? static_cast<float>(dv->dz) : 0.0f; break;
                    case PRF_IFB: break;
                    default: KRSTL_WaarschuwingBuitenUnitTest("Unknown section type", __FILE__, __LINE__);
                }
                float bu1 = 0.0f, bu2 = 0.0f;
                KRSTL_IntLig_Get_bu1_en_bu2(&P, &bu1, &bu2);
                // The larger outstand is doubled and treated as a symmetric plate, less the width
                // wb between its supports. With bu1 200, bu2 180, wb 240, t2 10 and eps 1 this is
                // (400 - 240) / 20 = 8.
                const float F = (2.0f * std::max(bu1, bu2) - wb) / (2.0f * t2) / eps;
                klasse = std::max(klasse, Klasse(h, cw, P.tw, eps, F, Grenzen{9.0f, 10.0f, 14.0f}, lijf));
            }

            // 8.
            STR_DOORSN_STAALSTAAF& d = IG->DG[s];
            // Method 3 is kept once it is set: a later call with another eKlasseMethode does not
            // replace it.
            if (d.eKlasseMethode != 3) d.eKlasseMethode = P.type == PRF_IFB && klasse == DRSN_PLOOIGEVOELIG ? 3 : eKlasseMethode;
        }
    });
}
