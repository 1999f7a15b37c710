// Section services and checks of integrated floor beams that the section resistances call.
//
// The integrated-beam design is not in the library yet. For now the Dividared web area for shear
// along the webs follows its product data and every other area, reduction and check is the
// safe least: a tiny shear area, a reduction that fails (so the resistance becomes 0.001) and
// checks that add message 24 (the method does not apply to this profile), so that no integrated
// beam passes unchecked. The integrated-beam work replaces this file.
#include <algorithm>

#include "EN3P11_6.h"
#include "NA3.h"
#include "StlStaal.h"
#include "Stlintlig.h"

namespace {

constexpr float kKleinsteOppervlakte = 1e-6f;
constexpr int32_t kNormGeintegreerd = 46398;
constexpr int32_t kMeldingNietVanToepassing = 24;

}  // namespace

KR_CAPI float KRSTL_Dividared_A_mbt_Dwarskracht(const STR_PROFIEL_GEG* PG, int16_t iProf, const STR_INVOER_GEG* IG,
                                                int16_t s, int32_t afschuifRichting) {
    if (!PG || iProf < 0 || afschuifRichting != 2) return kKleinsteOppervlakte;
    const STR_PROFIEL_GEG& P = PG[iProf];
    const STRUCTPROFIELEXTRA_KP_DIVIDARED* kp = KRSTL_Dividared_GetSafeDataPointer(&P);
    if (!kp) return kKleinsteOppervlakte;
    const double hw = P.h - kp->dto - kp->dtu;
    double A = (hw - kp->dBreedteSlobgatLijf) * kp->dtw;
    if (KRSTL_IntLig_IsSchotAanwezigInDezeDoorsnede(IG, static_cast<int16_t>(s - 1))) A += hw * kp->dDikteSchot;
    return std::max(static_cast<float>(A), kKleinsteOppervlakte);
}

KR_CAPI float KRSTL_IntLig_OppLijf(const STR_PROFIEL_GEG* PG, const STR_INVOER_GEG*, int16_t iProf, int16_t,
                                   int32_t staalsoort) {
    if (!PG || iProf < 0) return kKleinsteOppervlakte;
    const STR_PROFIEL_GEG& P = PG[iProf];
    return std::max(NA3_P15_5_1_h2_eta(staalsoort) * (P.h - 2.0f * P.tf) * P.tw, kKleinsteOppervlakte);
}

KR_CAPI int32_t KRSTL_IntLig_BepGeredProfielgrootheden(STR_PROFIEL_GEG*, STR_MATERIAAL_GEG*, STR_INVOER_GEG*,
                                                       STR_KRACHTEN*, STR_RESULTATEN*, int16_t, int16_t, int16_t,
                                                       STR_PROFIEL_GEG*, STR_DRSN_GEG_OPPERV*) {
    return 0;
}

KR_CAPI void KRSTL_IntLig_MtgCapRedBijhouden(STR_RESULTATEN*, int16_t, int32_t, int32_t, float, float, float,
                                             const STR_DRSN_GEG_OPPERV*) {}

KR_CAPI void ECCS_83_4_1_1_Toets_Onderflens(STR_PROFIEL_GEG*, STR_PROFIEL_GEG*, STR_MATERIAAL_GEG*, STR_INVOER_GEG*,
                                            int16_t s, STR_RESULTATEN*, int16_t* nuc, STR_UNITY_CHECK** UC) {
    KRSTL_Next_Warning(nuc, UC, s, 0.0f, kNormGeintegreerd, 0, 0, kMeldingNietVanToepassing);
}

KR_CAPI void ECCS_83_Art_5_2_1_Frm_5_3_Toets(STR_PROFIEL_GEG*, STR_PROFIEL_GEG*, STR_MATERIAAL_GEG*, STR_INVOER_GEG*,
                                             STR_KRACHTEN*, STR_RESULTATEN*, int16_t s, int32_t, int16_t* nuc,
                                             STR_UNITY_CHECK** UC) {
    KRSTL_Next_Warning(nuc, UC, s, 0.0f, kNormGeintegreerd, 0, 0, kMeldingNietVanToepassing);
}

KR_CAPI void EN3_P11_6_IntLig_Int_NM(const STR_STL_ALGEMEEN*, const STR_BASIS_GEG*, STR_PROFIEL_GEG*,
                                     STR_PROFIEL_GEG*, STR_MATERIAAL_GEG*, STR_INVOER_GEG*, STR_KRACHTEN*,
                                     STR_RESULTATEN*, int16_t d, int16_t* nuc, STR_UNITY_CHECK** UC) {
    KRSTL_Next_Warning(nuc, UC, static_cast<int16_t>(d + 1), 0.0f, kNormGeintegreerd, 0, 0, kMeldingNietVanToepassing);
}
