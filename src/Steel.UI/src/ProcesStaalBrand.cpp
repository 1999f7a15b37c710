/*
 * Turns an already filled check record into one for a fire combination and runs the ordinary
 * member check on it again. One steel temperature, given by the settings or computed from section
 * factor and duration, yields the reduction factors, partial factors and buckling lengths written
 * into the record. Each condition that can refuse is tested before the first write, so a refusal
 * leaves both the record and the last kept result as they were.
 */
#include "ProcesStaalBrand.h"

#include <cstring>
#include <string>

#include "ProcesStaalToets.h"
#include "StlAlloc.h"
#include "StlIsoData.h"
#include "StlProfMat.h"
#include "plat_krbel.h"
#include "plat_krprf.h"
#include "stlbrand.h"

namespace {

StaalBrandInstellingen g_instellingen{};
StaalBrandResultaat g_resultaat{};

constexpr double kStap = 5.0;  // s, the largest step of an unprotected member (4.2.5.1(4))

}  // namespace

StaalBrandInstellingen& ProcesStaal_BrandInstellingen() { return g_instellingen; }
StaalBrandResultaat& ProcesStaal_BrandResultaat() { return g_resultaat; }

bool ProcesStaal_BrandVoorbereiden(STR_STAAL* R, const StaalBrandInstellingen* b, StaalBrandResultaat* uit) {
    if (!R || !b || !b->actief || !R->PG) return false;
    int16_t p = 0, m = 0, d = 0;
    KRSTL_GetProfMatIndices(&R->IG, 0, &p, &m, &d, 1);
    if (p < 0 || p >= KRSTL_Pg_Count(&R->PG)) return false;
    const STR_PROFIEL_GEG& P = R->PG[p];
    StaalBrandResultaat r{};
    r.verhitting = b->verhitting;
    // A setting of 550 is used directly and needs no duration; 20 or lower, also 0, leads to the
    // heating calculation, which does.
    if (b->temperatuur > 20.0f) {
        r.theta_a = b->temperatuur;
    } else {
        // The unprotected member heated on its sides under the standard fire curve (4.2.5.1).
        if (!(b->duur > 0.0f)) return false;
        // The length is bounded by the field, so a name that fills it without a terminating zero
        // is still read within its limits.
        const std::string naam(P.naam, strnlen(P.naam, sizeof P.naam));
        int32_t boven = 0, onder = 0, links = 0, rechts = 0;
        KRSTL_Brand_Bep_VerhitteZijden(b->verhitting, &boven, &onder, &links, &rechts);
        double Am = 0.0, V = 0.0, Pi = 0.0, Ab = 0.0, Vb = 0.0, Pbox = 0.0;
        if (!KRSTL_Brand_Bep_ProfielFactorOnbekleed(naam.c_str(), boven, onder, links, rechts, 1, &Am, &V, &Pi) ||
            !(Pi > 0.0))
            return false;
        // The box value of the shadow effect (4.2.5.1(2)): the boxed perimeter over the same volume.
        KRSTL_Brand_Bep_ProfielFactorBekleed(naam.c_str(), 0, boven, onder, links, rechts, 0.0, 0.0, 0.0, 0.0, 1, &Ab,
                                             &Vb, &Pbox);
        STR_BRAND_RESULTATEN_COMBINATIE res{};
        double ksh = 1.0;
        int32_t fout = 0;
        // When no positive box value came back, the plain section factor takes its place, so the
        // shadow effect is not worked out from a zero.
        KRSTL_Brand_Bereken_Staaltemperatuur_ConstantInHoogte(
            BRANDKROMME_STANDAARD, KRPRF_IsProfKenmerk_I_Vormig(P.type) == 1 ? 1 : 0, 0, 1, 0, Pi, Pbox > 0.0 ? Pbox : Pi,
            KRSTL_Brand_Bep_ConfiguratieFactor(), kStap, b->duur, nullptr, 0.0, &res, &ksh, &fout);
        if (fout != 0) return false;
        r.duur = b->duur;
        r.profielFactor = static_cast<float>(Pi);
        r.schaduwFactor = static_cast<float>(ksh);
        r.theta_a = static_cast<float>(res.TempConstant.theta_a);
    }
    // Writing to the record starts here. A new condition that can return false belongs above this
    // line, or a refused member would be left half in fire.
    STR_INVOER_GEG& IG = R->IG;
    IG.belcombtype = 6;
    IG.bIsBrandBerekening = 1;
    IG.eBrandVersie = BRAND_VERSIE_V1;
    IG.eGelaagdeTemperatuursverdeling = 0;
    // All three zones get the same temperature, in line with the uniform distribution set just
    // above.
    for (int z = 0; z < 3; ++z) IG.V1_Theta_a[z] = r.theta_a;
    // The classification in fire writes the reductions again with the class it finds.
    const int32_t koud = P.warm_koud == 2 ? 1 : 0;
    for (int z = 0; z < 3; ++z) {
        IG.ky_Theta[z] = static_cast<float>(KRSTL_Brand_Bep_RedFactor_fy(r.theta_a, 1, koud));
        IG.kp_Theta[z] = static_cast<float>(KRSTL_Brand_Bep_RedFactor_fp(r.theta_a));
        IG.kE_Theta[z] = static_cast<float>(KRSTL_Brand_Bep_RedFactor_Emod(r.theta_a));
        IG.kw_Theta[z] = static_cast<float>(KRSTL_Brand_Bep_RedFactor_fu(r.theta_a));
    }
    // 4.2.3.3(7), (8): the adaptation factors of the heating (unprotected, statically
    // determinate); without them the moment resistances in fire would be 0.
    double k1 = 1.0, k2 = 1.0;
    // Heated sides outside 1 to 4 count as heated all round: 0 and 7 both give 4.
    KRSTL_Brand_Bep_AdaptatieFactoren(b->verhitting >= 1 && b->verhitting <= 4 ? b->verhitting : 4, 0, 1, &k1, &k2);
    IG.Kappa1 = static_cast<float>(k1);
    IG.Kappa2 = static_cast<float>(k2);
    IG.GammaM_fi_mech = static_cast<float>(KRSTL_Brand_Bep_GammaM_fi_mech());
    IG.GammaM_fi_therm = static_cast<float>(KRSTL_Brand_Bep_GammaM_fi_therm());
    for (int a = 0; a < 2; ++a)
        R->KR.KniklengteBijBrand[a] = b->kniklengte[a] > 0.0f ? b->kniklengte[a] : R->KR.lknik[a];
    r.berekend = 1;
    r.ky = IG.ky_Theta[0];
    r.kE = IG.kE_Theta[0];
    r.gammaM_fi = IG.GammaM_fi_mech;
    if (uit) *uit = r;
    return true;
}

bool ProcesStaal_ToetsInBrand(STR_STAAL* R) {
    if (!ProcesStaal_BrandVoorbereiden(R, &g_instellingen, &g_resultaat)) return false;
    // The results are emptied only after the preparation succeeded, so a refusal keeps those of
    // the earlier check.
    KRSTL_Init_Res(&R->RES);
    ProcesStaal_KontroleEnToets(R);
    return true;
}
