// Torsional and flexural-torsional buckling, EN 1993-1-1 6.3.1.4: the relative slenderness from the
// elastic torsional (or flexural-torsional) buckling force, with the buckling curve of the z axis.
#include <algorithm>
#include <cmath>

#include "EN3P11_6.h"
#include "EN3P11_62.h"
#include "EN3P11_62_intern.h"
#include "EN3P11_631.h"
#include "EN3P12_4.h"
#include "kr_guard.h"

using namespace stl62;

namespace {

constexpr int32_t ART_TORSIEKNIK = 43284;
constexpr int32_t FRM_TORSIEKNIK = 44452;
constexpr int32_t ART_KNIK_BRAND = 44784;
constexpr int32_t FRM_TORSIEKNIK_BRAND = 44825;
constexpr int32_t MLD_GEEN_NCR_T = 18;
constexpr int32_t MLD_GEEN_NCR_TF = 40;

int32_t Torsieknik(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG,
                   STR_KRACHTEN* KR, STR_RESULTATEN* RES, STR_UNITY_CHECK** plist, int16_t* pn, bool buigTorsie) {
    if (!KR || !RES) return 0;
    const float NcrT = buigTorsie ? KR->f_e_tk : KR->f_e_theta;
    if (NcrT <= 0.0f)
        return KRSTL_Next_Warning(pn, plist, 0, 0.0f, NORM_EN1993_1_1, ART_TORSIEKNIK, FRM_TORSIEKNIK,
                                  buigTorsie ? MLD_GEEN_NCR_TF : MLD_GEEN_NCR_T);
    // Section 0 of the member: its governing section.
    const Snede sn = LeesMaatgevend(PG, PG4, MG, IG, KR);
    if (!sn.ok) return 0;
    const float f = sn.Klasse4() ? sn.D->fMG_sigma_plooi : sn.D->fMG_fyd;
    if (Brand(IG)) {
        // In fire the torsional mode is checked as a member in compression in fire (EN 1993-1-2
        // 4.2.3.2): the slenderness at 20 C of the torsional force brought to temperature, chi_fi
        // with alpha of the fire rules, A ky,theta fy / gamma_M,fi; the cold curve c does not hold.
        const int16_t z = Soort(IG, sn.d);
        const float ky = IG->ky_Theta[z], kE = IG->kE_Theta[z];
        float A = sn.P->a, fA = f, sp = sn.D->fMG_sigma_plooi;
        // Annex E: A_eff at 20 C with f_y, alpha of f_y.
        if (EN3_P12_Bijlage_E_Aeff(*sn.P, *sn.D, &A)) fA = sp = sn.D->fMG_fyd;
        const float lambda20 = std::sqrt(std::max(A * fA, 0.0f) / NcrT);
        float lambda = 0.0f, alpha = 0.0f, phi = 0.0f, chi = 0.0f;
        EN3_P12_4_2_3_2_h2(lambda20, ky, kE, A, sn.D->fMG_fyd, A, sp, IG->GammaM_fi_mech, &lambda, &alpha, &phi, &chi);
        (buigTorsie ? RES->lambda_tk_rel : RES->lambda_theta_rel) = lambda;
        (buigTorsie ? RES->omega_tk : RES->omega_theta) = chi;
        const float uc = Uc(std::fabs(RES->ncsd), EN3_P12_4_2_3_2_h1_Nb_fi_t_Rd_123(chi, A, ky, fA, IG->GammaM_fi_mech));
        return KRSTL_Next_Toetsing(pn, plist, 0, 0.0f, -1.0f, -1.0f, NORM_EN1993_1_2, ART_KNIK_BRAND,
                                   FRM_TORSIEKNIK_BRAND, 0.0f, 0, 0.0f, 0.0f, 0.0f, uc, -1,
                                   static_cast<uint8_t>(IG->isSchotOntwerpBezig), 0.0f, 0.0f);
    }
    const float NcRd = EN3_P11_6_2_4_DrukCap(PG, PG4, MG, IG, RES, sn.s);
    const float lambda = std::max(std::sqrt(std::max(NcRd, 0.0f) / NcrT), EN3_P11_6_3_1_2_h1_lambda_0());
    // 6.3.1.4 takes chi of 6.3.1.2 on the curve of the z axis (Table 6.2), not always curve c: c
    // overstated chi_T of a welded I with flanges over 40 mm (curve d) and understated a rolled IPE (b).
    const STR_PROFIEL_GEG& P = *sn.P;
    const int32_t kromme = EN3_P11_6_3_1_3_h2(sn.M->staalsoort, AS_Z, P.type, P.gewalst, P.warm_koud, P.keuze_fymd,
                                              P.zware_lassen, P.h, P.b, P.tw, P.tf);
    const float chi = EN3_P11_6_3_1_2_h1_Chi(EN3_P11_6_3_1_2_h2(kromme), lambda);
    // The factor is chi itself: Nc,Rd of a class-4 section already holds its reduced stress, and
    // chi fyd / sigma would give that section the full fy back (unconservative; flexural buckling
    // takes chi A sigma too).
    const float omega = chi;
    (buigTorsie ? RES->lambda_tk_rel : RES->lambda_theta_rel) = lambda;
    (buigTorsie ? RES->omega_tk : RES->omega_theta) = omega;
    const float uc = Uc(std::fabs(RES->ncsd), omega * NcRd);
    return KRSTL_Next_Toetsing(pn, plist, 0, 0.0f, -1.0f, -1.0f, NORM_EN1993_1_1, ART_TORSIEKNIK, FRM_TORSIEKNIK, 0.0f,
                               0, 0.0f, 0.0f, 0.0f, uc, -1, static_cast<uint8_t>(IG->isSchotOntwerpBezig), 0.0f, 0.0f);
}

}  // namespace

KR_CAPI int32_t EN3_P11_6_3_1_4_Toets_T(const STR_STL_ALGEMEEN*, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                        STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                        STR_RESULTATEN* RES, STR_UNITY_CHECK** plist, int16_t* pn) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        return Torsieknik(PG, PG4, MG, IG, KR, RES, plist, pn, false);
    });
}

KR_CAPI int32_t EN3_P11_6_3_1_4_Toets_TF(const STR_STL_ALGEMEEN*, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                         STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                         STR_RESULTATEN* RES, STR_UNITY_CHECK** plist, int16_t* pn) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        return Torsieknik(PG, PG4, MG, IG, KR, RES, plist, pn, true);
    });
}
