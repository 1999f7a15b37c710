// Member stability as the section checks call it: flexural buckling (6.3.1) and the Dividared strip
// check.
//
// For now the room-temperature buckling chain of one axis is computed, and the member checks are
// not made: each adds its message that the check is not made (71 for buckling, 76 for the stable
// length), so that no member passes them unchecked; the compressed T-flange reports no check
// result yet. The member-stability work replaces this file with the checks.
#include <cmath>

#include "EN3P11_631.h"
#include "EN3P11_632.h"
#include "NA3.h"
#include "StlGeldig.h"
#include "StlProfMat.h"
#include "StlStaafDiensten.h"
#include "StlTypen.h"
#include "plat_krprf.h"

namespace {

constexpr int32_t kArtKnik = 43281;
constexpr int32_t kMeldingGeenKnik = 71;
constexpr int32_t kArtStabieleLengte = 43289;
constexpr int32_t kMeldingGeenKip = 76;

}  // namespace

KR_CAPI int32_t EN3_P11_6_3_1_1_Toets(const STR_STL_ALGEMEEN*, STR_PROFIEL_GEG*, STR_PROFIEL_GEG*, STR_MATERIAAL_GEG*,
                                      STR_INVOER_GEG*, STR_KRACHTEN*, STR_BELASTINGSOORT*, STR_RESULTATEN*,
                                      int16_t* nuc, STR_UNITY_CHECK** UC) {
    return KRSTL_Next_Warning(nuc, UC, 0, 0.0f, NORM_EN1993_1_1, kArtKnik, 0, kMeldingGeenKnik);
}

KR_CAPI void EN3_P11_6_3_1_2_h1(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG,
                                STR_KRACHTEN* KR, int32_t as, int32_t kromme, float* lambda, float* Ncr,
                                float* lambda_rel, float* alpha, float* phi, float* chi) {
    int16_t p = 0, m = 0, g = 0;
    KRSTL_GetProfMatIndices(IG, 0, &p, &m, &g, 1);
    if (!IG || !KRSTL_GeldigeIndex(PG, p) || !KRSTL_GeldigeIndex(MG, m) || g >= KRSTL_Begrensd(IG->DG.get(), IG->nDrsn))
        return;
    float I = 0.0f, i = 0.0f, lk = 0.0f;
    KRSTL_Bep_Mtg_I_Knik(PG, IG, KR, as, &I, &i, &lk);
    const STR_DOORSN_STAALSTAAF& D = IG->DG[g];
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
}

KR_CAPI void EN3_P11_6_3_1_1_Toets_Dividared(const STR_STL_ALGEMEEN*, STR_PROFIEL_GEG*, STR_PROFIEL_GEG*,
                                             STR_MATERIAAL_GEG*, STR_INVOER_GEG*, STR_KRACHTEN*, int16_t, float*,
                                             STR_RESULTATEN*, int16_t* nuc, STR_UNITY_CHECK** UC) {
    KRSTL_Next_Warning(nuc, UC, 0, 0.0f, NORM_EN1993_1_1, kArtKnik, 0, kMeldingGeenKnik);
}

// The compressed T-flange and the stable length of 6.3.5.3 are not checked yet: the T-flange
// reports no check result, the stable length adds its message that the check is not made.
KR_CAPI int32_t NA3_P11_Bijlage_NB_NB_4_2_h3_Controle_Gedrukte_T_Rand(const STR_STL_ALGEMEEN*, STR_PROFIEL_GEG*,
                                                                      STR_MATERIAAL_GEG*, STR_INVOER_GEG*,
                                                                      STR_KRACHTEN*, STR_RESULTATEN*, int32_t,
                                                                      int32_t, int32_t, float*, float*, float*,
                                                                      float*, int32_t*, int32_t*) {
    return 0;
}

KR_CAPI int32_t EN3_P11_6_3_5_3_h1_Controle_lcr(const STR_STL_ALGEMEEN*, STR_PROFIEL_GEG*, STR_PROFIEL_GEG*,
                                                STR_MATERIAAL_GEG*, STR_INVOER_GEG*, STR_KRACHTEN*,
                                                STR_BELASTINGSOORT*, STR_RESULTATEN*, int16_t* nuc,
                                                STR_UNITY_CHECK** UC, int32_t, int32_t* frmNr, int32_t* melding) {
    if (frmNr) *frmNr = 0;
    if (melding) *melding = 0;
    return KRSTL_Next_Warning(nuc, UC, 0, 0.0f, NORM_EN1993_1_1, kArtStabieleLengte, 0, kMeldingGeenKip);
}
