#include "StlIsoWrappers.h"

#include <algorithm>
#include <cstring>

#include "QnFolders.h"
#include "StlIsoBestand.h"
#include "StlIsoData_V1.h"
#include "StlIsoData_V2.h"
#include "kr_guard.h"

namespace {
constexpr double kMaxDikteNietStandaard = 250.0;  // [mm]
constexpr double kMinDikteZonderLijst = 0.1;      // [mm]
}  // namespace

KR_CAPI int32_t KRSTL_Brand_InitIsoData(int32_t versie, const char* qnFolder, const char* usFolder) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (versie == BRAND_VERSIE_V2) return KRSTL_Brand_V2_InitIsoData("2.00");
        if (versie == BRAND_VERSIE_V1) return KRSTL_Brand_V1_InitIsoData(qnFolder, usFolder, "1.02");
        return 0;
    });
}

KR_CAPI int32_t KRSTL_Brand_ResetIsoData(int32_t versie, const char* qnPad, const char* usPad, const char* iniPad) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (versie == BRAND_VERSIE_V1) return KRSTL_Brand_V1_ResetIsoData(qnPad, usPad, iniPad);
        if (versie == BRAND_VERSIE_V2) return KRSTL_Brand_V2_ResetIsoData(qnPad, usPad, iniPad);
        return versie;
    });
}

KR_CAPI int32_t KRSTL_Brand_ReadIsoData(int32_t versie, int32_t soort, int32_t* n, STR_ISOGEGEVENS_V1_en_V2** lijst) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (versie == BRAND_VERSIE_V2) {
            char tekst[10] = {};
            return KRSTL_Brand_V2_ReadIsoData(soort, 0, n, lijst, tekst, sizeof tekst);
        }
        return KRSTL_Brand_V1_ReadIsoData(soort, n, lijst);
    });
}

KR_CAPI int32_t KRSTL_Brand_WriteIsoData(int32_t versie, int32_t soort, int32_t n, STR_ISOGEGEVENS_V1_en_V2* lijst) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (versie == BRAND_VERSIE_V2) return KRSTL_Brand_V2_WriteIsoData(soort, n, &lijst);
        return KRSTL_Brand_V1_WriteIsoData(soort, n, lijst);
    });
}

KR_CAPI int32_t KRSTL_Brand_GetIsoList(int32_t versie, int32_t* n, STR_ISOGEGEVENS_V1_en_V2** lijst, int32_t metUs,
                                       int32_t metIni) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (versie == BRAND_VERSIE_V2) return KRSTL_Brand_V2_GetIsoList(n, lijst, metUs, metIni);
        return KRSTL_Brand_V1_GetIsoList(n, lijst, metUs, metIni);
    });
}

KR_CAPI int32_t KRSTL_Brand_FindIsoData(int32_t versie, const char* naam, STR_ISOGEGEVENS_V1_en_V2** iso,
                                        int32_t metUs, int32_t metIni) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (versie == BRAND_VERSIE_V2) return KRSTL_Brand_V2_FindIsoData(naam, iso, metUs, metIni);
        return KRSTL_Brand_V1_FindIsoData(naam, iso, metUs, metIni);
    });
}

// Records of version 2 belong to the cache and are left alone.
KR_CAPI void KRSTL_Brand_FreeIsoData(STR_ISOGEGEVENS_V1_en_V2** iso) {
    KrGuardVoid([&] {
        if (!iso || !*iso || (*iso)->eBrandVersie == BRAND_VERSIE_V2) return;
        KRSTL_Brand_V1_FreeIsoData(iso);
    });
}

KR_CAPI void KRSTL_Brand_FreeIsoList(STR_ISOGEGEVENS_V1_en_V2** lijst) {
    KrGuardVoid([&] {
        if (!lijst || !*lijst) return;
        if ((*lijst)->eBrandVersie == BRAND_VERSIE_V2)
            KRSTL_Brand_V2_FreeIsoList(lijst);
        else
            KRSTL_Brand_V1_FreeIsoList(lijst);
    });
}

KR_CAPI void KRSTL_Brand_FreeIsoDataArray(int32_t* n, STR_ISOGEGEVENS_V1_en_V2** lijst) {
    KrGuardVoid([&] {
        if (!n || !lijst || !*lijst) return;
        for (int i = 0; i < *n; ++i) {
            STR_ISOGEGEVENS_V1_en_V2& iso = (*lijst)[i];
            if (iso.eBrandVersie == BRAND_VERSIE_V2)
                KRSTL_Brand_V2_FreeIsoDataItem(&iso);
            else
                KRSTL_Brand_V1_FreeIsoDataItem(&iso);
        }
        KRSTL_Brand_V1_FreeIsoList(lijst);
        *n = 0;
    });
}

KR_CAPI const char* KRSTL_GetIsoGegFileName(int32_t versie, int32_t soort) {
    return KrGuard(static_cast<const char*>(""), [&]() -> const char* {
        if (versie == BRAND_VERSIE_V1) {
            switch (soort) {
                case ISO_SOORT_QN_DAT: return "qnisogeg.dat";
                case ISO_SOORT_US_DAT: return "usisogeg.dat";
                case ISO_SOORT_US_INI: return "usisogeg.ini";
                default: return "";
            }
        }
        if (versie == BRAND_VERSIE_V2) {
            switch (soort) {
                case ISO_SOORT_QN_DAT: return "qnisogeg_v2.dat";
                case ISO_SOORT_US_DAT: return "usisogeg_v2.dat";
                case ISO_SOORT_US_INI: return "usisogeg_v2.ini";
                case ISO_SOORT_QN_INI: return "qnisogeg_v2.ini";
                default: return "";
            }
        }
        return "";
    });
}

// The generators read their sources from the current folder.
KR_CAPI const char* KRSTL_GetQnIsoGegSourceDir(int32_t) {
    return KrGuard(static_cast<const char*>(""), [&]() -> const char* { return ""; });
}
KR_CAPI const char* KRSTL_GetUsIsoGegSourceDir(int32_t) {
    return KrGuard(static_cast<const char*>(""), [&]() -> const char* { return ""; });
}

KR_CAPI const char* KRSTL_GetIsoGegTargetDir(int32_t) {
    return KrGuard(static_cast<const char*>(""), [&]() -> const char* {
        static char folder[260];
        isobestand::Kopieer(folder, sizeof folder, GetUserDir());
        return folder;
    });
}

KR_CAPI int32_t KRSTL_Brand_GetLijstDiktes(const STR_ISOGEGEVENS_V1_en_V2* iso, int32_t* n, double* waarden,
                                           int32_t capaciteit) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (n) *n = 0;
        if (!iso || !n) return 0;
        if (iso->eBrandVersie == BRAND_VERSIE_V2) return KRSTL_Brand_GetIsoDikteLijst(BRAND_VERSIE_V2, iso->naam, n,
                                                                                      waarden, capaciteit);
        const int32_t aantal = iso->v1.Dikte ? std::min(capaciteit, iso->v1.nDikte) : 0;
        for (int i = 0; waarden && i < aantal; ++i) waarden[i] = iso->v1.Dikte[i].dDikte_m * 1000.0;
        *n = aantal > 0 && waarden ? aantal : 0;
        return 1;
    });
}

KR_CAPI double KRSTL_Brand_GetMaxIsoDikte_mm(const STR_ISOGEGEVENS_V1_en_V2* iso) {
    return KrGuard(double{}, [&]() -> double {
        if (!iso) return 0.0;
        if (iso->standaard != JA) return kMaxDikteNietStandaard;
        double lijst[ISO_MAX_DIKTES] = {};
        int32_t n = 0;
        if (!KRSTL_Brand_GetLijstDiktes(iso, &n, lijst, ISO_MAX_DIKTES) || n <= 0) return 0.0;
        double grootste = 0.0;
        for (int i = 0; i < n; ++i)
            if (lijst[i] > grootste) grootste = lijst[i];
        return grootste;
    });
}

KR_CAPI double KRSTL_Brand_GetMinIsoDikte_mm(const STR_ISOGEGEVENS_V1_en_V2* iso) {
    return KrGuard(double{}, [&]() -> double {
        double lijst[ISO_MAX_DIKTES] = {};
        int32_t n = 0;
        if (iso && KRSTL_Brand_GetLijstDiktes(iso, &n, lijst, ISO_MAX_DIKTES) && n > 0) return lijst[0];
        return kMinDikteZonderLijst;
    });
}
