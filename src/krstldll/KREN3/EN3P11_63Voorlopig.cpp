// Lateral-torsional buckling as the section checks and the interaction of 6.3.3 call it: the
// check of 6.3.2, the part resistance, the restraint texts and the part load model.
//
// For now the check of 6.3.2 is not made: it adds message 76 that lateral-torsional buckling is
// not checked, so that no member passes it unchecked. The services are in their least form: the
// part resistance is chi_LT W fy / gamma_M1 with the chi_LT of the data set, restraint texts are
// not read (the parts stand as given), no part loads or moments are derived from the moment line
// and no compressed T-flange is found. The lateral-torsional buckling work replaces this file.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "EN3P11_62_intern.h"
#include "EN3P11_632.h"
#include "NA3.h"
#include "StlGeldig.h"
#include "StlProfMat.h"
#include "StlTypen.h"
#include "plat_krprf.h"

using namespace stl62;

namespace {

constexpr int32_t kArtKip = 43286;
constexpr int32_t kMeldingGeenKip = 76;
constexpr int32_t kKenmerkKipgevoelig = 21;

bool GeldigDeel(int16_t deel, int32_t zijde, int32_t set) {
    return deel >= 0 && deel < KIP_MAX_DELEN && zijde >= 0 && zijde <= 1 && set >= 0 && set <= 1;
}

}  // namespace

KR_CAPI int32_t EN3_P11_6_3_2_Toets(const STR_STL_ALGEMEEN*, const STR_BASIS_GEG*, STR_PROFIEL_GEG*, STR_PROFIEL_GEG*,
                                    STR_MATERIAAL_GEG*, STR_INVOER_GEG*, STR_KRACHTEN*, STR_BELASTINGSOORT*,
                                    STR_RESULTATEN*, int16_t* nuc, STR_UNITY_CHECK** UC) {
    return KRSTL_Next_Warning(nuc, UC, 0, 0.0f, NORM_EN1993_1_1, kArtKip, 0, kMeldingGeenKip);
}

KR_CAPI int32_t NA3_P11_Bijlage_NB_NB_1_h1_IsPrfKipGevoelig(int16_t ePrfType, float fHoogte, float fBreedte) {
    if (KRSTL_Norm() == NT_EC_NL && (ePrfType == 11 || ePrfType == 12)) {
        const float hb = std::fabs(fBreedte) > 1e-15f ? fHoogte / fBreedte : 9999.0f;
        return hb > 3.0f ? JA : NEE;
    }
    return KRPRF_IsProfKenmerk(ePrfType, kKenmerkKipgevoelig) ? JA : NEE;
}

KR_CAPI float EN3_P11_6_3_2_Cap(const STR_STL_ALGEMEEN*, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_BELASTINGSOORT*,
                                STR_RESULTATEN* RES, int16_t*, STR_UNITY_CHECK**, int16_t, int32_t, int32_t set) {
    const Snede sn = LeesMaatgevend(PG, PG4, MG, IG, KR);
    if (!sn.ok || !KR || !RES || set < 0 || set > 1) return 0.0f;
    float W = 0.0001f;
    if (sn.Klasse12()) W = sn.P->wpl[0];
    else if (sn.Klasse() == DRSN_KLASSE_3) W = sn.P->w[0];
    else if (sn.Klasse4()) W = sn.P4->w[0];
    const float MbRd = Deel(KR->kip_knikkip[set].chi_LT * W * sn.Fyd(), sn.M->Gamma_M1, 0.0f);
    RES->kip_knikkip[set].MbRd = MbRd;
    return MbRd;
}

KR_CAPI float EN3_P11_6_3_2_Bepaal_M_neg(const STR_KRACHTEN* KR, int16_t deel, int32_t set, int32_t zijde) {
    if (!KR || !GeldigDeel(deel, zijde, set)) return 0.0f;
    const STR_KRACHT_KIP_EN_KNIKKIP& k = KR->kip_knikkip[set];
    return std::min({std::min(k.kip_msd_li[zijde][deel], 0.0f), k.kip_msd_mi[zijde][deel], k.kip_msd_ex[zijde][deel],
                     k.kip_msd_re[zijde][deel]});
}

KR_CAPI float EN3_P11_6_3_2_Bepaal_M_pos(const STR_KRACHTEN* KR, int16_t deel, int32_t set, int32_t zijde) {
    if (!KR || !GeldigDeel(deel, zijde, set)) return 0.0f;
    const STR_KRACHT_KIP_EN_KNIKKIP& k = KR->kip_knikkip[set];
    return std::max({std::max(k.kip_msd_li[zijde][deel], 0.0f), k.kip_msd_mi[zijde][deel], k.kip_msd_ex[zijde][deel],
                     k.kip_msd_re[zijde][deel]});
}

KR_CAPI float EN3_P11_6_3_2_Bepaal_lgaf(const STR_KRACHTEN* KR, int32_t set, int32_t zijde) {
    if (!KR || !GeldigDeel(0, zijde, set)) return 0.0f;
    const int32_t mode = KR->kip_knikkip[set].keuze_ongest_lengte[zijde];
    return mode == 4 || mode == 5 ? KR->kip_knikkip[set].gaffelLengte : KR->lschema[0];
}

KR_CAPI float NA3_P11_6_3_2_3_h1_Lambda_LT_0() { return 0.4f; }

KR_CAPI void EN3_P11_Kipsteun_EffectieveFlens(float M_A, float M_B, float q, float l, float M_grens, int32_t* veld,
                                              int32_t* steun, int32_t* voorwaarde) {
    constexpr int32_t NB_74 = 44574, NB_75 = 44575;
    int32_t v = 0, s = 1, c = NB_74;
    const float S = M_A + M_B, grens = 0.1998f * q * l * l;
    if (std::fabs(S) >= M_grens) {
        const float Me = std::fabs(M_A) > std::fabs(M_B) ? M_A : M_B;
        if (Me > 0.0f) {
            if (!(-std::fabs(S) > grens)) v = 1, s = 1, c = NB_75;
        } else {
            if (grens > std::fabs(S)) v = 1, s = 0;
            else v = 0, s = 0, c = NB_75;
        }
    }
    if (veld) *veld = v;
    if (steun) *steun = s;
    if (voorwaarde) *voorwaarde = c;
}

KR_CAPI float NA3_P11_Bijlage_NB_NB_4_2_h2_kred(int16_t, int32_t, float, float, float, float, float, float, float) {
    return 1.0f;
}

KR_CAPI int32_t KRSTL_IsLstNotatie(const char* tekst) {
    if (!tekst || std::strlen(tekst) < 5) return 0;
    return (std::toupper(static_cast<unsigned char>(tekst[0])) == 'L' &&
            std::toupper(static_cast<unsigned char>(tekst[1])) == 'S' &&
            std::toupper(static_cast<unsigned char>(tekst[2])) == 'T' && (tekst[3] == '=' || tekst[3] == ':'))
               ? 1
               : 0;
}

KR_CAPI int32_t KRSTL_IsVolledigKipGesteund(const char* tekst) {
    if (!tekst || !*tekst) return 1;
    if (std::strchr(tekst, ';') || std::strchr(tekst, '*') || KRSTL_IsLstNotatie(tekst)) return 0;
    char* eind = nullptr;
    const double d = std::strtod(tekst, &eind);
    return eind != tekst && d < 0.001 ? 1 : 0;
}

KR_CAPI void KRSTL_BepaalKipSteunAfst(STR_KRACHTEN*, const char*, const char*, float, int32_t, int32_t, int32_t,
                                      int32_t* melding, int32_t ok[2], int32_t* fout) {
    if (melding) *melding = 0;
    if (ok) ok[0] = ok[1] = 1;
    if (fout) *fout = 0;
}

KR_CAPI void KRSTL_Kip_BepalingEffectieveKipsteunen(STR_INVOER_GEG*, STR_PROFIEL_GEG*, STR_KRACHTEN*, STR_RESULTATEN*,
                                                    float, int32_t, char*, char*) {}

KR_CAPI float KRSTL_Kip_Bepaling_qsd_uit_q_en_p(const STR_KRACHTEN* KR, int32_t set) {
    if (!KR || set < 0 || set > 1) return 0.0f;
    const STR_KRACHT_KIP_EN_KNIKKIP& k = KR->kip_knikkip[set];
    if (std::fabs(k.plast) <= 0.01f) return k.qlast;
    return k.qlast + Deel(2.0f * k.plast, KR->lschema[0], 0.0f);
}

KR_CAPI void KRSTL_Bep_Kip_q_en_P_voor_delen(const STR_INVOER_GEG*, STR_KRACHTEN*, int32_t, int32_t) {}

KR_CAPI int32_t KRSTL_GetKipstMomUitKR_D(const STR_INVOER_GEG*, STR_KRACHTEN*, int16_t, int32_t, int16_t, int32_t) {
    return 1;
}

KR_CAPI uint8_t KRSTL_GetMaatgevendeKipZijdeEnDeel(const STR_RESULTATEN*, int32_t,
                                                   const STR_KRACHT_KIP_EN_KNIKKIP* kip,
                                                   const STR_TUSRES_KIP_EN_KNIKKIP* tus, int32_t* zijde,
                                                   int16_t* deel) {
    if (!kip || !tus) return 0;
    const int32_t z = tus->mtg_zijde;
    if (zijde) *zijde = z;
    if (z != 0 && z != 1) return 0;
    const int16_t d = static_cast<int16_t>(std::max(tus->mtg_deel[z] - 1, 0));
    if (deel) *deel = d;
    return d < kip->aantal_delen[z] ? 1 : 0;
}

KR_CAPI uint8_t EN3_P11_IsToetsingGedrukteTrandNodig(STR_PROFIEL_GEG*, STR_INVOER_GEG*, STR_KRACHTEN*,
                                                     STR_BELASTINGSOORT*, int32_t, int32_t, int32_t, int32_t) {
    return 0;
}
