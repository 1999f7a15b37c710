// The bearing zone under a column base plate, EN 1993-1-8 6.2.5 and EN 1992-1-1 6.7(2).
#include "vrbvoetplaat_drukzone.h"

#include <algorithm>
#include <cmath>

#include "EN3P18_62.h"
#include "TTAssert.h"
#include "kr_guard.h"
#include "plat_krbet.h"
#include "plat_krprf.h"
#include "vrbafmetingen.h"
#include "vrbstruct.h"

namespace {

constexpr int16_t PRF_RONDE_BUIS = 11;
constexpr int16_t PRF_KOKER_BUIS = 12;

}  // namespace

KR_CAPI float KRVRB_Voetplaat_ls(float fyd, float fjd, float t) {
    return KrGuard(0.0f, [&] {
        // A bearing strength of zero gives no finite c; the bearing zone then has no width.
        if (!(fjd > 0.0f)) return 0.0f;
        return EN3_P18_6_2_5_h4(fyd, fjd, t);
    });
}

KR_CAPI float KRVRB_Voetplaat_fjud(float kb, float fb_d) {
    return KrGuard(0.0f, [&] { return EN3_P18_6_2_5_h7(kb, fb_d); });
}

KR_CAPI float KRVRB_Voetplaat_kb(float lengte, float breedte, float rand_l, float rand_b, float dikte) {
    return KrGuard(0.0f, [&] { return static_cast<float>(EN2_P11_6_7_h2_kb(lengte, breedte, rand_l, rand_b, dikte)); });
}

KR_CAPI void KRVRB_Voetplaat_kb_a1b1(float lengte, float breedte, float rand_l, float rand_b, float dikte, float* a1,
                                     float* b1) {
    KrGuardVoid([&] {
        double b2 = 0.0, d2 = 0.0;
        EN2_P11_6_7_h2_b2d2(lengte, breedte, rand_l, rand_b, dikte, &b2, &d2);
        if (a1) *a1 = static_cast<float>(b2);
        if (b1) *b1 = static_cast<float>(d2);
    });
}

KR_CAPI float KRVRB_Tafel_17_GleichLast(float lx, float ly) {
    return KrGuard(0.0f, [&] {
        const double c = static_cast<double>(lx) / ly;
        return static_cast<float>((((9.5309 * c - 40.816) * c + 66.601) * c - 42.836) * c + 16.05);
    });
}

KR_CAPI double KRVRB_z_vijfhoek(double a, double b, double c, double d) {
    return KrGuard(0.0, [&] {
        if (std::fabs(a) < 0.001) return 0.0;
        const double r = a - b;
        const double noemer = b * (c - d) / 2 + b * d + r * c;
        // A block without stress has no centroid; 0 instead of a division by zero.
        if (std::fabs(noemer) < 1e-300) return 0.0;
        return ((b / 3 + r) * b * (c - d) / 2 + (b / 2 + r) * b * d + r * r * c / 2) / noemer;
    });
}

KR_CAPI void KRVRB_Voetplaat_BepIndrukkingsprent(STR_VERBINDING* vrb, int32_t zijde, int32_t alleen_druk,
                                                 int32_t lijf_telt, float boven, float onder, float zij) {
    KrGuardVoid([&] {
        if (!vrb || zijde < 2 || zijde > 3) return;
        STR_RES_VOETPLAAT& rvt = vrb->rvt;
        const STR_PROFIEL_GEG& pg = vrb->inv.pg[zijde - 1];
        const STR_KOP_PLAAT& plt = vrb->inv.plt[zijde - 2];
        const float H = ProfAfm_H(vrb, zijde - 1), B = ProfAfm_B(vrb, zijde - 1);
        if (vrb->inv.prg.KeuzeIndrukkingsPrent != 1) {
            rvt.nBeton = 1;
            rvt.BreedteBeton[0] = B + 2 * zij;
            rvt.HoogteBeton[0] = H + boven + onder;
            rvt.ArmBeton[0] = (boven - onder) / 2;
            return;
        }
        const bool isI = KRPRF_IsProfKenmerk_I_Vormig(pg.type) != 0;
        const bool isBuis = pg.type == PRF_RONDE_BUIS || pg.type == PRF_KOKER_BUIS;
        if (!isI && !isBuis) {
            TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown section type");
            return;
        }
        const float tf = pg.tf, tw = pg.tw;
        const float g = std::min(rvt.ls, H / 2 - tf - 0.1f);
        rvt.nBeton = 3;
        rvt.HoogteBeton[0] = tf + g + boven;
        rvt.HoogteBeton[2] = tf + g + onder;
        rvt.HoogteBeton[1] = H - 2 * tf - 2 * g;
        rvt.BreedteBeton[0] = rvt.BreedteBeton[2] = std::min(plt.b, B + 2 * zij);
        rvt.ArmBeton[0] = (H - tf) / 2 - (g - boven) / 2;
        rvt.ArmBeton[2] = -(H - tf) / 2 + (g - onder) / 2;
        rvt.ArmBeton[1] = 0;
        if (isI) {
            rvt.BreedteBeton[1] = alleen_druk && lijf_telt ? std::min(plt.b, 2 * rvt.ls_lijf + tw) : 0.1f;
        } else {
            const float W = std::min(plt.b, B + 2 * rvt.ls_lijf);
            rvt.BreedteBeton[1] = alleen_druk ? (W - B) + 2 * std::min(tw + rvt.ls_lijf, B / 2) : 0.1f;
        }
    });
}
