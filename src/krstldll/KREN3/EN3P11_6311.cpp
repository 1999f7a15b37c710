// Flexural buckling of the member, EN 1993-1-1 6.3.1.1 and 6.3.1.2 (in fire EN 1993-1-2 4.2.3.2),
// and the check of the two compressed plate strips of a Dividared integrated floor beam.
#include <algorithm>
#include <cmath>

#include "EN3P11_55.h"
#include "EN3P11_62_intern.h"
#include "EN3P11_631.h"
#include "EN3P12_4.h"
#include "NA3.h"
#include "StlCapaciteit.h"
#include "StlDrsnKlasse.h"
#include "StlGeldig.h"
#include "StlInvoerKontrole.h"
#include "StlProfMat.h"
#include "StlStaafDiensten.h"
#include "Stlintlig.h"
#include "kr_guard.h"
#include "stlbrand.h"

using namespace stl62;

namespace {

constexpr int32_t ART_KNIK = 43281;
constexpr int32_t ART_KNIK_BRAND = 44784;
constexpr int32_t ART_PLAATDEEL = 43251;
// Index 0 is the y axis and index 1 the z axis, in the fire variant as well.
constexpr int32_t FRM_KNIK[2] = {44450, 44451};
constexpr int32_t FRM_KNIK_BRAND[2] = {44802, 44803};
// Indexed by strip, not by axis: 0 is the strip of the bt flange, 1 the bottom strip.
constexpr int32_t FRM_STROOK[2] = {44483, 44484};
constexpr int32_t FRM_STROOK_BRAND[2] = {44823, 44824};
constexpr int32_t MLD_GEEN_KNIK_Z = 165;
constexpr int32_t MLD_HOEKPROFIEL = 59;
constexpr int32_t MLD_STROOK_KLASSE_4 = 163;
constexpr float kPi = 3.14159265358979f;

// The temperature-zone reductions of the 0-based section.
void Reducties(const STR_INVOER_GEG* IG, int16_t d, float* ky, float* kE) {
    // A kind out of range moves to the nearest bound, so -1 reads zone 0 and 5 reads zone 2.
    const int16_t z = std::clamp<int16_t>(KRSTL_GetDrsnTypeOpDoorsnede(IG, d), 0, 2);
    *ky = IG->ky_Theta[z];
    *kE = IG->kE_Theta[z];
}

bool Gelaagd(const STR_INVOER_GEG* IG, const STR_RESULTATEN* RES) {
    return IG->eGelaagdeTemperatuursverdeling == 1 && RES != nullptr;
}

// Section 0 and position 0 mark the entry as one for the member as a whole, not for a section.
int32_t Stabiliteitstoets(int16_t* nuc, STR_UNITY_CHECK** UC, const STR_INVOER_GEG* IG, int32_t norm,
                          int32_t artikel, int32_t formule, float uc, int32_t richting) {
    return KRSTL_Next_Toetsing(nuc, UC, 0, 0.0f, -1.0f, -1.0f, norm, artikel, formule, 0.0f, 0, 0.0f, 0.0f, 0.0f, uc,
                               richting, static_cast<uint8_t>(IG->isSchotOntwerpBezig), 0.0f, 0.0f);
}

}  // namespace

// Calculates all quantities for the curve the caller passes in; it does not choose the curve
// itself. Each output pointer may be null. When the profile, material or section index is not
// valid, the outputs keep their old values.
KR_CAPI void EN3_P11_6_3_1_2_h1(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG,
                                STR_KRACHTEN* KR, int32_t as, int32_t kromme, float* lambda, float* Ncr,
                                float* lambda_rel, float* alpha, float* phi, float* chi) {
    KrGuardVoid([&] {
        int16_t p = 0, m = 0, g = 0;
        KRSTL_GetProfMatIndices(IG, 0, &p, &m, &g, 1);
        if (!IG || !KRSTL_GeldigeIndex(PG, p) || !KRSTL_GeldigeIndex(MG, m) || g >= KRSTL_Begrensd(IG->DG.get(), IG->nDrsn))
            return;
        float I = 0.0f, i = 0.0f, lk = 0.0f;
        // Second moment of area, radius of gyration and buckling length come from one call for the
        // axis, so that Ncr and lambda rest on the same length.
        KRSTL_Bep_Mtg_I_Knik(PG, IG, KR, as, &I, &i, &lk);
        const STR_DOORSN_STAALSTAAF& D = IG->DG[g];
        // Without an effective profile Aeff equals A. The test 0.999 A > Aeff then fails, and a
        // class-4 section is handled through its reduced stress.
        const float Aeff = KRSTL_GeldigeIndex(PG4, p) ? PG4[p].a : PG[p].a;
        const float ncr = EN3_P11_6_3_1_2_h1_Ncr(MG[m].e_modulus, I, lk);
        const float lr = EN3_P11_6_3_1_3_h1_LambdaRel(D.ePG_Klasse, PG[p].a, D.fMG_fyd, Aeff, D.fMG_sigma_plooi, ncr);
        const float a = EN3_P11_6_3_1_2_h2(kromme);
        if (lambda) *lambda = EN3_P11_6_3_1_3_h1_Lambda(lk, i);
        if (Ncr) *Ncr = ncr;
        if (lambda_rel) *lambda_rel = lr;
        if (alpha) *alpha = a;
        if (phi) *phi = EN3_P11_6_3_1_2_h1_hulpfactor_phi(a, lr);
        if (chi) *chi = EN3_P11_6_3_1_2_h1_Chi(a, lr);
    });
}

// Chooses the curve first and then fills the slots of RES for that axis. An invalid section, a
// null RES or an axis other than y or z leaves RES untouched.
void EN3_P11_6_3_1_Knikgrootheden(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                   STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_RESULTATEN* RES, int32_t as) {
    const Snede sn = LeesMaatgevend(PG, PG4, MG, IG, KR);
    if (!sn.ok || !RES || (as != AS_Y && as != AS_Z)) return;
    const STR_PROFIEL_GEG& P = *sn.P;
    const int i = as - 1;
    RES->kromme_buc[i] = EN3_P11_6_3_1_3_h2(sn.M->staalsoort, as, P.type, P.gewalst, P.warm_koud, P.keuze_fymd,
                                            P.zware_lassen, P.h, P.b, P.tw, P.tf);
    // Both branches write chi to omega_buc, so its meaning depends on whether fire is active.
    // Alpha and phi have separate fire fields. The fire branch is not given the curve, and it also
    // keeps the slenderness at 20 C, from which the member check starts again.
    if (KRSTL_IsBrandBerekeningActief(IG))
        EN3_P12_4_2_3_2_h2_Chi_fi(PG, PG4, MG, IG, KR, as, sn.iDrsn, &RES->knik_lambda[i], &RES->f_euler[i],
                                  &RES->knik_lambda_rel_T20[i], &RES->knik_lambda_rel[i], &RES->alpha_buc_fi[i],
                                  &RES->phi_buc_fi[i], &RES->omega_buc[i]);
    else
        EN3_P11_6_3_1_2_h1(PG, PG4, MG, IG, KR, as, RES->kromme_buc[i], &RES->knik_lambda[i], &RES->f_euler[i],
                           &RES->knik_lambda_rel[i], &RES->alpha[i], &RES->phi[i], &RES->omega_buc[i]);
}

// Checks both axes on the governing section and returns the result of the last entry added, or 0
// when there was none. The quantities and NbRd are stored in RES even if the axial force is too
// small for an entry.
KR_CAPI int32_t EN3_P11_6_3_1_1_Toets(const STR_STL_ALGEMEEN*, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                      STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                      STR_BELASTINGSOORT*, STR_RESULTATEN* RES, int16_t* nuc, STR_UNITY_CHECK** UC) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        const Snede sn = LeesMaatgevend(PG, PG4, MG, IG, KR);
        if (!sn.ok || !RES) return 0;
        const STR_PROFIEL_GEG& P = *sn.P;
        // Deliberately not const: the partial factors may be filled in below, and they then stay
        // in the caller's material data.
        STR_MATERIAAL_GEG& M = *sn.M;
        const STR_DOORSN_STAALSTAAF& D = *sn.D;
        const bool brand = KRSTL_IsBrandBerekeningActief(IG) != 0;
        const float n0 = KRSTL_NGrensWaarde(P.a);
        int32_t laatste = 0;

        for (int32_t as = AS_Y; as <= AS_Z; ++as) {
            const int i = as - 1;
            // This profile type is not checked about z. Only a warning is added, and the z slots
            // of RES keep their earlier values.
            if (P.type == PRF_KP_DIVIDARED && as == AS_Z) {
                KRSTL_Next_Warning(nuc, UC, 0, 0.0f, NORM_EN1993_1_1, ART_KNIK, 0, MLD_GEEN_KNIK_Z);
                continue;
            }
            // Has to come before the resistance, which reads omega_buc and, in fire, the
            // slenderness at 20 C from RES.
            EN3_P11_6_3_1_Knikgrootheden(PG, PG4, MG, IG, KR, RES, as);
            if (P.type == PRF_HOEK) KRSTL_Next_Warning(nuc, UC, 0, 0.0f, NORM_EN1993_1_1, ART_KNIK, 0, MLD_HOEKPROFIEL);
            // An unset Gamma_M1 would be a division by zero in the resistance. The call receives
            // all three factors, not just the missing one.
            if (M.Gamma_M1 < 1e-5f) NA3_P11_6_1_h1(&M.Gamma_M0, &M.Gamma_M1, &M.Gamma_M2);

            float NbRd;
            if (!brand) {
                NbRd = EN3_P11_6_3_1_1_h3_Cap(D.ePG_Klasse, RES->omega_buc[i], sn.P4->a, P.a, D.fMG_fyd,
                                              D.fMG_sigma_plooi, M.Gamma_M1);
            } else {
                float ky = 1.0f, kE = 1.0f;
                Reducties(IG, sn.iDrsn, &ky, &kE);
                // A class-4 section in fire starts from the reduced stress on the gross area; when
                // Annex E applies, the effective area with the full strength replaces that pair.
                float fy = D.ePG_Klasse == DRSN_PLOOIGEVOELIG ? D.fMG_sigma_plooi : D.fMG_fyd;
                float A = P.a;
                // Annex E: chi_fi A_eff k_p0.2,theta f_y / gamma_M,fi (E.2), alpha of f_y.
                if (EN3_P12_Bijlage_E_Aeff(P, D, &A)) fy = D.fMG_fyd;
                // The chain takes the slenderness at 20 C and brings it to temperature itself.
                EN3_P12_4_2_3_2_h2(RES->knik_lambda_rel_T20[i], ky, kE, A, fy, A, fy, IG->GammaM_fi_mech,
                                   &RES->knik_lambda_rel[i], &RES->alpha_buc_fi[i], &RES->phi_buc_fi[i],
                                   &RES->omega_buc[i]);
                // The layered variant gets no ky, since it takes RES and the section number
                // instead. Its 0 stands where the strip check passes 1 or 2.
                NbRd = Gelaagd(IG, RES) ? EN3_P12_4_2_3_2_h1_Nb_fi_t_Rd_123_Gelaagd(PG, IG, RES, sn.s, 0, RES->omega_buc[i],
                                                                                 fy, IG->GammaM_fi_mech)
                                        : EN3_P12_4_2_3_2_h1_Nb_fi_t_Rd_123(RES->omega_buc[i], A, ky, fy,
                                                                            IG->GammaM_fi_mech);
            }
            RES->NbRd[i] = NbRd;

            const float N = std::fabs(RES->ncsd);
            // Entries are made only above the axial-force threshold. The direction passed on is 0
            // for y and 1 for z, and Uc gives 999 when the resistance is practically zero.
            if (N > n0)
                laatste = Stabiliteitstoets(nuc, UC, IG, brand ? NORM_EN1993_1_2 : NORM_EN1993_1_1,
                                            brand ? ART_KNIK_BRAND : ART_KNIK, brand ? FRM_KNIK_BRAND[i] : FRM_KNIK[i],
                                            Uc(N, NbRd), i);
        }
        return laatste;
    });
}

// Meant to be called section by section with the same uc_max array of two values, one per strip.
// Profile, material and the class of the first strip come from the governing section; the
// stresses, strength and temperature reductions come from section d.
KR_CAPI void EN3_P11_6_3_1_1_Toets_Dividared(const STR_STL_ALGEMEEN*, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                             STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR, int16_t d,
                                             float* uc_max, STR_RESULTATEN* RES, int16_t* nuc, STR_UNITY_CHECK** UC) {
    KrGuardVoid([&] {
        if (!RES || !RES->pKP_DividAredRes || !uc_max || !IG || !IG->DG || d < 0 || d >= IG->nDrsn) return;
        const Snede sn = LeesMaatgevend(PG, PG4, MG, IG, KR);
        if (!sn.ok || !KR || !KR->KR_D) return;
        const STRUCTPROFIELEXTRA_KP_DIVIDARED* kp = KRSTL_Dividared_GetSafeDataPointer(sn.P);
        if (!kp) return;
        STR_RES_KP_DIVIDARED& R = *RES->pKP_DividAredRes;
        const STR_MATERIAAL_GEG& M = *sn.M;
        const bool brand = KRSTL_IsBrandBerekeningActief(IG) != 0;

        // 1. to 3. The two strips and their buckling length between the slotted holes.
        float bt = 0.0f, tt = 0.0f, bb = 0.0f, tb = 0.0f;
        KRSTL_IntLig_Flensafmetingen(sn.P, &bt, &tt, nullptr, nullptr, &bb, &tb, nullptr, nullptr);
        const float dar = static_cast<float>(kp->dar), dtw = static_cast<float>(kp->dtw);
        const float hoek = KRSTL_KP_DividAred_GetHoekDamwandLijf() * kPi / 180.0f;
        // With bt = 300, dar = 40 and dtw = 10, w is 300 - 80 - 10 = 210.
        const float w = bt - 2.0f * dar - dtw;
        // The angle lengthens the distance between the holes by tan(hoek) times w. If that
        // distance were 200 and the angle 45 degrees, w = 210 would give 410, used in full in fire
        // and halved to 205 at room temperature.
        const float L = (static_cast<float>(kp->dHohSlobgatFlens) + std::tan(hoek) * w) * (brand ? 1.0f : 0.5f);
        // The first strip is the bt flange less one dar. The second is the part of the bottom
        // flange outside bt - 2 dar on one side, plus the inset: bb = 500, bt = 300 and dar = 40
        // give 140 plus the inset.
        const float b[2] = {bt - dar, (bb - (bt - 2.0f * dar)) / 2.0f + KRSTL_KP_DividAred_GetTerugIngelastSchot()};
        const float t[2] = {tt, tb};

        // 4. The class of the bottom strip in compression.
        const float fyd = KRSTL_GetFydReken(IG, d);
        // The first strip takes over the class of the section. The second starts at class 1 and is
        // classified by the table call below.
        int32_t klasse[2] = {sn.Klasse(), DRSN_KLASSE_1};
        float g1 = 0.0f, g2 = 0.0f, g3 = 0.0f;
        // A strip without thickness gets a ratio of 9999 instead of a division by zero.
        EN3_P11_5_5_2_Tabel_5_2_sheet2_Druk(KRSTL_Bep_Epsilon_bij_fy(fyd, brand ? 1 : 0), t[1] > 0.0f ? b[1] / t[1] : 9999.0f,
                                            &g1, &g2, &g3, &klasse[1]);
        if (klasse[1] > DRSN_KLASSE_3)
            KRSTL_Next_Warning(nuc, UC, 0, 0.0f, NORM_EN1993_1_1, ART_PLAATDEEL, 0, MLD_STROOK_KLASSE_4);

        // 5. The strip forces from the corner stresses.
        float sN = 0.0f, sMyp = 0.0f, sMyn = 0.0f, sMzp = 0.0f, sMzn = 0.0f;
        KRSTL_Bep_HoekSpan(PG, PG4, IG, KR, static_cast<int16_t>(d + 1), &sN, &sMyp, &sMyn, &sMzp, &sMzn, nullptr, nullptr,
                           nullptr, nullptr);
        // Compression is negative here. The strips differ in their share from bending about y:
        // sMyp for the first, sMyn for the second.
        const float sigma[2] = {sN + sMyp + std::max(sMzp, sMzn), sN + sMyn + std::max(sMzp, sMzn)};
        // The threshold follows from the area of the whole profile, not from that of a strip.
        const float n0 = KRSTL_NGrensWaarde(sn.P->a);

        for (int s = 0; s < 2; ++s) {
            // Where a partition is present at this section the bottom strip is passed over, and
            // its slots in R keep what an earlier section left there.
            if (s == 1 && KRSTL_IntLig_IsSchotAanwezigInDezeDoorsnede(IG, d)) continue;
            // Bending is out of the plane of the plate, so the thickness is cubed: b = 120 and t =
            // 20 give I = 80000 and A = 2400.
            const float I = t[s] * t[s] * t[s] * b[s] / 12.0f, A = b[s] * t[s];
            const float Ns = A * sigma[s];
            const float Ncr = EN3_P11_6_3_1_2_h1_Ncr(M.e_modulus, I, L);
            // Gross area and full strength are also passed as the effective area and the reduced
            // stress. The class therefore does not change this slenderness, and the same holds for
            // the resistance at room temperature.
            const float lr = EN3_P11_6_3_1_3_h1_LambdaRel(klasse[s], A, fyd, A, fyd, Ncr);
            (brand ? R.KniklengteBijBrand : R.l_knik)[s] = L;
            R.f_euler[s] = Ncr;
            R.knik_lambda[s] = A > 0.0f ? std::sqrt(I / A) : 0.0f;
            R.kromme_buc[s] = KROMME_B;
            float NbRd;
            if (!brand) {
                R.knik_lambda_rel[s] = lr;
                R.alpha[s] = EN3_P11_6_3_1_2_h2(KROMME_B);
                R.phi[s] = EN3_P11_6_3_1_2_h1_hulpfactor_phi(R.alpha[s], lr);
                R.omega_buc[s] = EN3_P11_6_3_1_2_h1_Chi(R.alpha[s], lr);
                NbRd = EN3_P11_6_3_1_1_h3_Cap(klasse[s], R.omega_buc[s], A, A, fyd, fyd, M.Gamma_M1);
            } else {
                float ky = 1.0f, kE = 1.0f;
                Reducties(IG, d, &ky, &kE);
                const STR_DOORSN_STAALSTAAF& D = IG->DG[d];
                // In fire the class does count: a class-4 strip uses the reduced stress of section
                // d.
                const float fy = klasse[s] == DRSN_PLOOIGEVOELIG ? D.fMG_sigma_plooi : D.fMG_fyd;
                R.knik_lambda_rel_T20[s] = lr;
                // Starts from the slenderness at 20 C stored just above and writes the value at
                // temperature to a separate field.
                EN3_P12_4_2_3_2_h2(lr, ky, kE, A, fy, A, fy, IG->GammaM_fi_mech, &R.knik_lambda_rel[s], &R.alpha_buc_fi[s],
                                   &R.phi_buc_fi[s], &R.omega_buc[s]);
                // The strip goes in as 1 or 2, because 0 is what the member check passes.
                NbRd = Gelaagd(IG, RES)
                           ? EN3_P12_4_2_3_2_h1_Nb_fi_t_Rd_123_Gelaagd(PG, IG, RES, static_cast<int16_t>(d + 1), s + 1,
                                                                        R.omega_buc[s], fy, IG->GammaM_fi_mech)
                           : EN3_P12_4_2_3_2_h1_Nb_fi_t_Rd_123(R.omega_buc[s], A, ky, fy, IG->GammaM_fi_mech);
            }
            // This and the buckling quantities are overwritten at each section, unlike Ncsd and
            // xPos below, which stay with the section of the largest unity check.
            R.NbRd[s] = NbRd;

            // 7. A strip that is not compressed makes no entry.
            if (-Ns <= n0) continue;
            const float uc = Uc(-Ns, NbRd);
            // A strict comparison, so of two equal checks the section that came first keeps its
            // force and position.
            if (uc > uc_max[s]) {
                R.Ncsd[s] = Ns;
                R.xPos[s] = IG->DG[d].xPos;
                uc_max[s] = uc;
            }
            // Each compressed strip gets an entry at each section, not only at the governing one.
            // Direction -1 is passed because a strip has no y or z axis of the member.
            Stabiliteitstoets(nuc, UC, IG, brand ? NORM_EN1993_1_2 : NORM_EN1993_1_1, brand ? ART_KNIK_BRAND : ART_KNIK,
                              brand ? FRM_STROOK_BRAND[s] : FRM_STROOK[s], uc, -1);
        }
    });
}
