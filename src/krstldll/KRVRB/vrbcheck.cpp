/*
 * Decides whether a profile kind fits a position of a connection type and answers 1 or 0. Both
 * profile entry points end in the same table: one takes the kind directly, the other first derives
 * kind, direction and leg equality from a profile name. For types 2 to 6 the table also consults
 * the method test, which has its own entry point.
 */
#include "vrbcheck.h"

#include "TTAssert.h"
#include "kr_guard.h"
#include "plat_krprf.h"

namespace {

// Method 4 and values outside -1 to 7 warn and answer false. The table below refuses 4 before it
// asks, so the warning for 4 comes from direct callers.
bool BijDwkOfNvt(int32_t m) {
    switch (m) {
        case -1: case 0: case 5: case 6: case 7: return true;
        case 1: case 2: case 3: return false;
        default: TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection method"); return false;
    }
}

bool TypeToegestaan(int32_t type, KRPRF_TYPE soort, bool zwakkeAs, bool gelijkbenig, int32_t m2, int32_t m3,
                    int32_t positie) {
    // Characteristic 9 is had when the query answers 9; a box (12) or a tube (15) answers its own group.
    const bool k9 = KRPRF_IsProfKenmerk(soort, KRPRF_KENMERK_GROEP) == KRPRF_GROEP_I;
    bool ds = KRPRF_IsProfKenmerk_DubbelSymmetrisch(soort) != 0;
    bool buisOfKoker = soort == PRF_BUIS || soort == PRF_KOKER;
    if (type == 1) return positie == 2 && ds && ((k9 && !zwakkeAs) || buisOfKoker);
    if (type >= 2 && type <= 6) {
        if (m2 == 4 || m3 == 4) return false;
        switch (positie) {
            case 1: case 4:
                return (k9 && ds && !zwakkeAs) ||
                       ((soort == PRF_KOKER || (k9 && ds)) && BijDwkOfNvt(m2) && BijDwkOfNvt(m3));
            case 2: case 3: return k9 && ds && !zwakkeAs;
            default: return false;
        }
    }
    if (type >= 11 && type <= 14) {
        if (positie == 1 || positie == 5) {
            // A hollow chord first: the group query answers for tubes too, which refused every one.
            if (buisOfKoker) return true;
            if (k9 && ds && !zwakkeAs) return soort == 4 || soort == 6 || soort == 7 || soort == 8;
            return false;
        }
        return positie >= 2 && positie <= 4 && buisOfKoker;
    }
    if (type == 21 || type == 22) {
        if (positie == 1) return soort == PRF_STRIP && !zwakkeAs;
        // An angle with equal legs passes upright but not turned; a strip likewise.
        if (positie == 2)
            return zwakkeAs ? soort == PRF_HOEK && !gelijkbenig : soort == PRF_HOEK || soort == PRF_STRIP;
        return false;
    }
    TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection type");
    return false;
}

}  // namespace

KR_CAPI int32_t KRVRB_IsProfielToegestaan_BijDwkOfNvt(int32_t methode) {
    return KrGuard(0, [&] { return BijDwkOfNvt(methode) ? 1 : 0; });
}

KR_CAPI int32_t KRVRB_IsProfielTypeToegestaan(int32_t type, int16_t soort, int32_t zwakkeAs, int32_t gelijkbenig,
                                              int32_t methodeRechts, int32_t methodeLinks, int32_t positie) {
    return KrGuard(0, [&] {
        return TypeToegestaan(type, soort, zwakkeAs != 0, gelijkbenig != 0, methodeRechts, methodeLinks, positie) ? 1
                                                                                                                   : 0;
    });
}

KR_CAPI int32_t KRVRB_IsProfielToegestaan(int32_t type, const char* profielnaam, int32_t eIsZ, int32_t methodeRechts,
                                          int32_t methodeLinks, int32_t positie) {
    return KrGuard(0, [&] {
        const char* naam = profielnaam ? profielnaam : "";
        int32_t richting = KRPRF_BepaalProfielRichtingUitProfielnaam(naam);
        // Only an eIsZ of exactly 1 counts as turned here, while the entry point by kind takes any
        // nonzero zwakkeAs.
        bool zwakkeAs = richting == 1 || richting == 3 || eIsZ == 1;
        KRPRF_TYPE soort = KRPRF_GetType(naam, nullptr);
        return TypeToegestaan(type, soort, zwakkeAs, KRPRF_IsGelijkbenigProfiel(naam), methodeRechts, methodeLinks,
                              positie)
                   ? 1
                   : 0;
    });
}
