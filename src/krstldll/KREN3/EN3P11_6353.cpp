/*
 * Checks two things that can fail beside a plastic zone: the compressed tee of a flange, taken as
 * a strut, and the distance between restraints, held against a stable length. The tee check stands
 * alone; it leaves force, slenderness and chi in RES and hands its values back through optional
 * pointers. The length check finds where the elastic moment is exceeded, asks for the stable
 * length there and adds unity checks or warnings to the nuc/UC list. Under NT_EC_NL that stable
 * length passes through the annex limit last, which can lower it and then replaces its codes.
 * Compression is negative throughout, and the sign of a moment tells which flange it compresses.
 */
#include "EN3P11_6353.h"

#include <algorithm>
#include <cmath>

#include "EN3P11_62.h"
#include "EN3P11_62_intern.h"
#include "EN3P11_631.h"
#include "EN3P11_632.h"
#include "NA3.h"
#include "StlCapaciteit.h"
#include "StlDrsnKlasse.h"
#include "StlGeldig.h"
#include "NA3P11_Bijlage_NB_NB.h"
#include "StlInvoerKontrole.h"
#include "StlKipSteunen.h"
#include "StlProfMat.h"
#include "Stlraatlig.h"
#include "kr_guard.h"
#include "stlbrand.h"

using namespace stl62;

namespace {

constexpr int32_t ART_T_RAND = 43306;
constexpr int32_t ART_T_RAND_BUIGING = 43309;
constexpr int32_t FRM_T_RAND = 44449;
constexpr int32_t FRM_T_RAND_BUIGING = 44464;
constexpr int32_t ART_STABIELE_LENGTE = 43289;
constexpr int32_t ART_STABIELE_LENGTE_NB = 43310;
constexpr int32_t ART_PLASTISCH_SCHARNIER = 43290;
constexpr int32_t FRM_6_68 = 44465;
constexpr int32_t FRM_6_69 = 44466;
constexpr int32_t FRM_NB = 44477;
constexpr int32_t MLD_SCHARNIER_NIET_GESTEUND = 68;
constexpr int32_t MLD_STABIELE_LENGTE = 69;
// Separate bits, because they are OR-ed into eSoortPos, which may carry both beside the bits it
// already holds.
constexpr int32_t POS_PLASTISCH_POSITIEF = 4096;
constexpr int32_t POS_PLASTISCH_NEGATIEF = 8192;
constexpr float kPi = 3.14159265358979f;

// Clamped because the result indexes ky_Theta and kE_Theta; a section type outside 0 to 2 takes
// the nearest of these.
int16_t Zone(const STR_INVOER_GEG* IG, int16_t d) {
    return std::clamp<int16_t>(KRSTL_GetDrsnTypeOpDoorsnede(IG, d), 0, 2);
}

const char* KipsteunTekst(const STR_KRACHTEN* KR, int32_t zijde) {
    return zijde == 0 ? KR->szKipsteunenBovenInvoer : KR->szKipsteunenOnderInvoer;
}

// s1 is 1-based. An index outside the sections gives a moment of 0, so an unset begin, end or
// maximum section drops out of the search for the largest moment.
float My(const STR_KRACHTEN* KR, int nDrsn, int16_t s1) { return s1 >= 1 && s1 <= nDrsn ? KR->KR_D[s1 - 1].msd[0] : 0.0f; }

}  // namespace

KR_CAPI int32_t NA3_P11_Bijlage_NB_NB_4_2_h3_Controle_Gedrukte_T_Rand(
    const STR_STL_ALGEMEEN*, STR_PROFIEL_GEG* PG, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
    STR_RESULTATEN* RES, int32_t zijde, int16_t deel, int16_t, float* slankheid, float* deel1, float* deel2,
    float* uc, int32_t* artikel, int32_t* formule) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        float lambda = 0.0f, p1 = 0.0f, p2 = 0.0f, u = -0.001f;
        int32_t art = 0, frm = 0, resultaat = 0;
        // The returns below pass through here, so rejected input also writes the outputs: zeros,
        // with -0.001 as the unity check.
        const auto schrijf = [&] {
            if (slankheid) *slankheid = lambda;
            if (deel1) *deel1 = p1;
            if (deel2) *deel2 = p2;
            if (uc) *uc = u;
            if (artikel) *artikel = art;
            if (formule) *formule = frm;
            return resultaat;
        };
        const Snede sn = LeesMaatgevend(PG, nullptr, MG, IG, KR);
        if (!sn.ok || !KR || !KR->KR_D || !RES || zijde < 0 || zijde > 1 || deel < 1 || deel > KIP_MAX_DELEN)
            return schrijf();
        const STR_PROFIEL_GEG& P = *sn.P;
        const STR_KRACHT_KIP_EN_KNIKKIP& K = KR->kip_knikkip[0];
        STR_TUSRES_KIP_T_RAND& T = RES->kip_knikkip[0].T_rand;
        const bool brand = KRSTL_IsBrandBerekeningActief(IG) != 0;

        // 1. to 3. Strength, the moment that compresses the flange and half the weak-axis moment.
        float fy = 0.0f, E = 0.0f;
        KRSTL_Get_fy_E_bij_BCT(brand ? 1 : 0, MG, sn.iMat, IG, sn.iDrsn, Zone(IG, sn.iDrsn), &fy, &E);
        const int16_t d0 = static_cast<int16_t>(deel - 1);
        const float Mneg = EN3_P11_6_3_2_Bepaal_M_neg(KR, d0, 0, zijde), Mpos = EN3_P11_6_3_2_Bepaal_M_pos(KR, d0, 0, zijde);
        // A moment that compresses the flange has to arrive as a negative value, since it is added
        // to a negative compression force: the top takes Mneg as it is, the bottom takes Mpos with
        // its sign turned.
        float M = zijde == 0 ? Mneg : -Mpos;
        // With the flange fully restrained the moment no longer counts, and the tee keeps just its
        // half of the normal force.
        if (KRSTL_IsVolledigKipGesteund(KipsteunTekst(KR, zijde))) M = 0.0f;
        const int nDrsn = KRSTL_Begrensd(KR->KR_D, IG->nDrsn);
        float Mz = 0.0f;
        // The weak-axis moment is the largest of the whole member, not of the part deel. It is
        // then halved because two flanges share it; MzRd below is halved to match.
        for (int i = 0; i < nDrsn; ++i) Mz = std::max(Mz, std::fabs(KR->KR_D[i].msd[1]));
        Mz /= 2.0f;

        // 4. and 5. The tee and its force.
        float I_T = 0.0f, i_T = 0.0f, A_T = 0.0f, e_T = 0.0f;
        KRSTL_BepProfGeg_T_Rand(PG, sn.iProf, 0, nullptr, nullptr, &I_T, &i_T, nullptr);
        KRSTL_BepProfGeg_T_Rand(PG, sn.iProf, 1, nullptr, &A_T, nullptr, nullptr, &e_T);
        // Lever arm between the centroids of the two tees. With h = 300 and e_T = 20 it is 260; M
        // = -52e6 then gives -200000, and with ncsd = -100000 the tee force is -50000 - 200000 =
        // -250000.
        const float z = P.h - 2.0f * e_T;
        const float N_T = RES->ncsd / 2.0f + Deel(M, z, 0.0f);
        T.Nsd_T_stuk_mtg = N_T;
        const bool gedrukt = N_T < -1e-6f;

        // 6. A tee in tension without a weak-axis moment.
        if (!gedrukt && Mz <= 1000.0f) {
            p1 = std::fabs(N_T);
            art = ART_T_RAND;
            return schrijf();
        }

        // 7. and 8. The tee as a strut, curve c.
        GUARD_T_FY_Combinatie(KRSTL_ProfAfm_Tmtg_KDO(&P), fy);
        const float Npl = A_T * fy;
        const bool overstek = IG->overstek[0] || IG->overstek[1];
        // The fork length replaces the longest unrestrained length only for a member with an
        // overhang, and only when it exceeds the system length of this side.
        const float l = overstek && K.gaffelLengte > KR->lschema[zijde] ? K.gaffelLengte : K.longest;
        // Relative slenderness (l / i_T) / (pi sqrt(E / fy)). For l = 3000, i_T = 60, E = 210000
        // and fy = 235 this is 50 / 93.9 = 0.53. The floor of 0.2 is the slenderness up to which
        // the buckling curves of EN 1993-1-1 give no reduction.
        lambda = std::max(Deel(Deel(l, i_T, 0.0f), kPi * std::sqrt(Deel(E, fy, 0.0f)), 0.0f), 0.2f);
        T.lambda_t_stuk_rel = lambda;
        T.kromme_T_rand = KROMME_C;
        const float chi = EN3_P11_6_3_1_2_h1_Chi(EN3_P11_6_3_1_2_h2(KROMME_C), lambda);
        T.omega_T_rand = chi;
        resultaat = 1;

        // 9. With weak-axis bending.
        if (Mz > KRSTL_MGrensWaarde(P.w[1])) {
            if (!gedrukt) {
                // A tee in tension: a result without a unity check when the part has a moment.
                if (std::max(std::fabs(Mneg), std::fabs(Mpos)) < 1e-6f) resultaat = 0;
                // The slenderness is filled in here, but both partial values, the article and the
                // formula stay 0 and the unity check stays -0.001.
                return schrijf();
            }
            // Half the weak-axis capacity of the section, to go with the halved Mz: plastic below
            // class 3, elastic from there on.
            const float MzRd = 0.5f * fy * (sn.Klasse() < DRSN_KLASSE_3 ? P.wpl[1] : P.w[1]);
            const float Ncr = EN3_P11_6_3_1_2_h1_Ncr(E, I_T, std::max(K.longest, 0.001f));
            const float lr = EN3_P11_6_3_1_3_h1_LambdaRel(DRSN_KLASSE_1, A_T, fy, 0.0f, 0.0f, Ncr);
            const float e = NA3_P11_5_3_2_h3_frm_NB_20(EN3_P11_6_3_1_2_h2(KROMME_C), lr, MzRd, Npl);
            const float N = std::fabs(N_T);
            // The floor of 1.001 keeps n / (n - 1) positive and at about 1001 at most. A force at
            // or above Ncr thus gives a very large check value, where the bare quotient would
            // divide by zero or turn negative.
            const float n = N > 1e-6f ? std::max(Ncr / N, 1.001f) : 1.001f;
            p1 = Deel(N, Npl, 999.0f);
            // Second-order moment, including the force times its eccentricity e. With n = 5, Mz =
            // 4e6 and N e = 1e6 it is 1.25 * 5e6 = 6.25e6; against MzRd = 25e6 this gives 0.25,
            // and with N / Npl = 0.4 the unity check is 0.65.
            p2 = Deel(n / (n - 1.0f) * (Mz + N * e), MzRd, 999.0f);
            u = p1 + p2;
            art = ART_T_RAND_BUIGING;
            frm = FRM_T_RAND_BUIGING;
            return schrijf();
        }

        // 10. The plain strut.
        p1 = std::fabs(N_T);
        // Here the partial values are the force and the resistance, whereas in the bending branch
        // they are two ratios that add up to the unity check. A reader of deel1 and deel2 must
        // look at the article to tell them apart.
        p2 = chi * Npl;
        u = Uc(p1, p2);
        art = ART_T_RAND;
        frm = FRM_T_RAND;
        return schrijf();
    });
}

// lcr is input as well as output: it must already hold a stable length, and the codes must already
// describe it, because nothing is written unless the limit is lower. The sign of M selects the
// side whose fork length goes into kred.
KR_CAPI void NA3_P11_Bijlage_NB_NB_Bepaling_lcr(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                                STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_RESULTATEN*, float M,
                                                float* lcr, int32_t* formuleNr, int32_t* norm, int32_t* artikel,
                                                int32_t* formule, int32_t* melding) {
    KrGuardVoid([&] {
        const Snede sn = LeesMaatgevend(PG, PG4, MG, IG, KR);
        if (!sn.ok || !KR || !lcr) return;
        const STR_PROFIEL_GEG& P = *sn.P;
        const float lgaf = EN3_P11_6_3_2_Bepaal_lgaf(KR, 0, M >= 0.0f ? 1 : 0);
        const float kred = NA3_P11_Bijlage_NB_NB_4_2_h2_kred(P.type, P.gewalst, P.h, P.b, P.tw, P.tf, P.a_Tstuk,
                                                             P.sn_Tstuk, lgaf);
        if (kred >= 1.0f) return;
        const bool brand = KRSTL_IsBrandBerekeningActief(IG) != 0;
        float fy = sn.Fyd();
        if (brand) fy *= IG->ky_Theta[Zone(IG, sn.iDrsn)];
        float i_T = 0.0f;
        KRSTL_BepProfGeg_T_Rand(PG, sn.iProf, 0, nullptr, nullptr, nullptr, &i_T, nullptr);
        // With epsilon = 1 and i_T = 60 the limit is 1200: an lcr of 1500 drops to 1200 and gets
        // formula number 7, while one of 1000 or exactly 1200 keeps its own value and codes.
        const float grens = 20.0f * KRSTL_Bep_Epsilon_bij_fy(fy, brand ? 1 : 0) * i_T;
        if (grens >= *lcr) return;
        *lcr = grens;
        if (formuleNr) *formuleNr = 7;
        if (norm) *norm = NORM_EN1993_1_1;
        if (artikel) *artikel = ART_STABIELE_LENGTE_NB;
        if (formule) *formule = FRM_NB;
        if (melding) *melding = 17;
    });
}

KR_CAPI void EN3_P11_6_3_5_3_h1_Bepaling_lcr(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                             STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_RESULTATEN* RES, float M,
                                             float* lcr, int32_t* formuleNr, int32_t* norm, int32_t* artikel,
                                             int32_t* formule, int32_t* melding) {
    KrGuardVoid([&] {
        const Snede sn = LeesMaatgevend(PG, PG4, MG, IG, KR);
        if (!sn.ok || !lcr) return;
        float fy = sn.Fyd();
        if (KRSTL_IsBrandBerekeningActief(IG)) fy *= IG->ky_Theta[Zone(IG, sn.iDrsn)];
        const float iz = sn.P->istr[1];
        const float MplRd = EN3_P11_6_2_5_MomCap(PG, PG4, MG, IG, sn.s, 0, KR, RES, 1);
        // Only the size of M counts in this ratio; its sign still matters further on, in the annex
        // limit.
        const float psi = Deel(std::fabs(M), MplRd, 9999.0f);
        const float eps = fy > 1e-6f ? std::sqrt(235.0f / fy) : 1e10f;
        // Both formulas give 35 at psi = 0.625, since 60 - 40 * 0.625 = 35, so the length has no
        // jump there. For psi = 0.25, fy = 235 and iz = 40 the length is 50 * 1 * 40 = 2000.
        const bool groot = psi >= 0.625f;
        *lcr = groot ? 35.0f * eps * iz : (60.0f - 40.0f * psi) * eps * iz;
        if (formuleNr) *formuleNr = groot ? 5 : 6;
        if (norm) *norm = NORM_EN1993_1_1;
        if (artikel) *artikel = ART_STABIELE_LENGTE;
        if (formule) *formule = groot ? FRM_6_68 : FRM_6_69;
        if (melding) *melding = groot ? 15 : 16;
        // Has to come last: the annex compares its limit with the length just found and overwrites
        // the codes set above.
        if (KRSTL_Norm() == NT_EC_NL)
            NA3_P11_Bijlage_NB_NB_Bepaling_lcr(PG, PG4, MG, IG, KR, RES, M, lcr, formuleNr, norm, artikel, formule, melding);
    });
}

// Restraint mode 4 is checked part by part and adds unity checks and warnings itself; the other
// modes compare one length for the whole member and give a warning without a unity check. Both
// numbers are set to 0 first, so that an early return reports nothing.
KR_CAPI int32_t EN3_P11_6_3_5_3_h1_Controle_lcr(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                                STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                                STR_BELASTINGSOORT*, STR_RESULTATEN* RES, int16_t* nuc,
                                                STR_UNITY_CHECK** UC, int32_t zijde, int32_t* formuleNr,
                                                int32_t* melding) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (formuleNr) *formuleNr = 0;
        if (melding) *melding = 0;
        const Snede sn = LeesMaatgevend(PG, PG4, MG, IG, KR);
        if (!SA || !sn.ok || !KR || !KR->KR_D || !RES || zijde < 0 || zijde > 1) return 0;
        const STR_PROFIEL_GEG& P = *sn.P;
        const STR_KRACHT_KIP_EN_KNIKKIP& K = KR->kip_knikkip[0];
        STR_TUSRES_KIP_EN_KNIKKIP& R = RES->kip_knikkip[0];
        STR_DOORSN_STAALSTAAF* DG = IG->DG;
        const int nDrsn = KRSTL_Begrensd(KR->KR_D, KRSTL_Begrensd(DG, IG->nDrsn));
        const bool brand = KRSTL_IsBrandBerekeningActief(IG) != 0;

        // 1. and 2. Nothing unless the largest end or span moment exceeds the elastic moment.
        float fy = 0.0f, E = 0.0f;
        KRSTL_Get_fy_E_bij_BCT(brand ? 1 : 0, MG, sn.iMat, IG, sn.iDrsn, Zone(IG, sn.iDrsn), &fy, &E);
        const float M1 = My(KR, nDrsn, SA->begin), M2 = My(KR, nDrsn, SA->einde);
        const float Mmax = My(KR, nDrsn, SA->mymax);
        // Compared by size but kept with its sign, which the annex limit needs to choose the side.
        // On equal sizes the earlier candidate stays.
        float M = M1;
        for (float m : {M2, Mmax})
            if (std::fabs(m) > std::fabs(M)) M = m;
        const float Mel = KRSTL_WelMin(P, 0) * fy;  // the first yield of a monosymmetric section: W_el,min
        // A member that stays elastic has no plastic hinge and so no stable length to keep.
        // Written with a negation, the test also returns for a moment that is not a number.
        if (!(std::fabs(M) > Mel)) return 0;

        int32_t frmNr = 0, norm = 0, art = 0, frm = 0, mld = 0;
        float lcr = 0.0f;
        const uint8_t nietSamen = static_cast<uint8_t>(IG->isSchotOntwerpBezig);
        if (K.keuze_ongest_lengte[zijde] == 4) {
            const int n = std::clamp<int>(K.aantal_delen[zijde], 0, KIP_MAX_DELEN);
            // 3a. A plastic hinge without a restraint within a flange width.
            if (std::fabs(Mmax) > Mel) {
                // The hinge counts as restrained within one flange width of the member start or of
                // the end of a part. With parts of 2000 and 3000 and b = 200, a hinge at 2150 is
                // restrained (150 from 2000), one at 2300 is not.
                bool gesteund = std::fabs(KR->plts_my_extr) <= P.b;
                float som = 0.0f;
                for (int d = 0; d < n && !gesteund; ++d) {
                    som += K.kip_longest[zijde][d];
                    gesteund = std::fabs(som - KR->plts_my_extr) <= P.b;
                }
                if (!gesteund) {
                    // The ratio is above 1 by the test on Mmax, so this entry shows as exceeded
                    // beside its warning.
                    KRSTL_Next_Toetsing(nuc, UC, 0, 0.0f, -1.0f, -1.0f, NORM_EN1993_1_1, ART_PLASTISCH_SCHARNIER, 0, 0.0f, 0,
                                        0.0f, 0.0f, 0.0f, Deel(std::fabs(Mmax), Mel, 999.0f), -1, nietSamen, 0.0f, 0.0f);
                    KRSTL_Next_Warning(nuc, UC, 0, 0.0f, NORM_EN1993_1_1, ART_PLASTISCH_SCHARNIER, 0,
                                       MLD_SCHARNIER_NIET_GESTEUND);
                }
            }
            // 3b. Every part with a section beyond its elastic moment.
            float begin = 0.0f;
            for (int d = 0; d < n; ++d) {
                const float lengte = K.kip_longest[zijde][d], einde = begin + lengte;
                bool plastisch = false;
                int eerste = -1, laatste = -1;
                for (int i = 0; i < nDrsn; ++i) {
                    const float x = DG[i].xPos;
                    // The margin of 1.5 makes a section on a restraint belong to both neighbouring
                    // parts: with a restraint at 2000, a section at 2001 is tested for the part
                    // before it and the part after it.
                    if (x < begin - 1.5f || x > einde + 1.5f) continue;
                    if (std::fabs(x - begin) <= 1.5f && eerste < 0) eerste = i;
                    if (std::fabs(x - einde) <= 1.5f && laatste < 0) laatste = i;
                    int16_t p = 0;
                    KRSTL_GetProfMatIndices(IG, static_cast<int16_t>(i + 1), &p, nullptr, nullptr, 1);
                    if (!KRSTL_GeldigeIndex(PG, p)) continue;
                    const STR_PROFIEL_GEG& Q = PG[p];
                    // For rich other than 0 or 2 the modulus of the profile's other axis is taken
                    // to go with msd[0].
                    const float w = KRSTL_WelMin(Q, Q.rich != 0 && Q.rich != 2 ? 1 : 0);
                    float f = fy;
                    // A class 4 section is held to its own buckling stress, reduced by kE_Theta in
                    // fire; the others share the fy read once for the governing section.
                    if (DG[i].ePG_Klasse == DRSN_PLOOIGEVOELIG)
                        f = DG[i].fMG_sigma_plooi * (brand ? IG->kE_Theta[Zone(IG, static_cast<int16_t>(i))] : 1.0f);
                    const float m = KR->KR_D[i].msd[0];
                    if (std::fabs(m) > w * f) {
                        DG[i].eSoortPos |= m > 0.0f ? POS_PLASTISCH_POSITIEF : POS_PLASTISCH_NEGATIEF;
                        plastisch = true;
                    }
                }
                if (plastisch) {
                    // The end moment that is smaller in size sets psi. An end without a section
                    // within the margin counts as 0, which gives psi = 0 and the full factor 60.
                    const float Mb = eerste >= 0 ? KR->KR_D[eerste].msd[0] : 0.0f;
                    const float Me = laatste >= 0 ? KR->KR_D[laatste].msd[0] : 0.0f;
                    const float Mklein = std::fabs(Me) < std::fabs(Mb) ? Me : Mb;
                    EN3_P11_6_3_5_3_h1_Bepaling_lcr(PG, PG4, MG, IG, KR, RES, Mklein, &lcr, &frmNr, &norm, &art, &frm,
                                                    &mld);
                    if (lengte > lcr && lcr > 0.0f) {
                        const float verhouding = lengte / lcr;
                        if (formuleNr) *formuleNr = frmNr;
                        // Parts that exceed the same formula share one entry, which keeps the
                        // highest ratio: 1.2 followed by 1.5 leaves 1.5 and one warning. The index
                        // found is 1-based, hence j - 1.
                        const int32_t j = KRSTL_Zoek_Uc_Formule(*nuc, *UC, frm);
                        if (j > 0 && (*UC)[j - 1].artikel == art) {
                            (*UC)[j - 1].uc = std::max((*UC)[j - 1].uc, verhouding);
                        } else {
                            KRSTL_Next_Toetsing(nuc, UC, 0, 0.0f, -1.0f, -1.0f, norm, art, frm, 0.0f, 0, 0.0f, 0.0f, 0.0f,
                                                verhouding, -1, nietSamen, 0.0f, 0.0f);
                            KRSTL_Next_Warning(nuc, UC, 0, 0.0f, norm, art, frm, MLD_STABIELE_LENGTE);
                        }
                        R.lcr_grens = lcr;
                    }
                }
                // The start must move on for elastic parts too, or the later parts would be laid
                // over the wrong sections.
                begin = einde;
            }
            // melding stays 0 in this mode, as the warnings have already been added above.
            return formuleNr ? *formuleNr : 0;
        }

        // 4. Other restraint modes: the available length against the stable length.
        EN3_P11_6_3_5_3_h1_Bepaling_lcr(PG, PG4, MG, IG, KR, RES, M, &lcr, &frmNr, &norm, &art, &frm, &mld);
        const float beschikbaar = K.keuze_ongest_lengte[zijde] == 5 ? K.l1[zijde] : K.longest;
        if (!(beschikbaar > lcr)) return 0;
        if (formuleNr) *formuleNr = frmNr;
        // The number stays 0 when no stable length could be determined, and then no warning is
        // added.
        if (frmNr >= 5 && frmNr <= 7) {
            if (melding) *melding = mld;
            KRSTL_Next_Warning(nuc, UC, 0, 0.0f, norm, art, frm, mld);
        }
        return frmNr;
    });
}
