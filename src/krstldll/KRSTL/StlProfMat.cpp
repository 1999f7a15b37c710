#include "StlProfMat.h"

#include <cmath>

#include "EN3P11_Algemeen.h"
#include "StlAlloc.h"
#include "StlTypen.h"
#include "Stlintlig.h"
#include "kr_guard.h"

namespace {

// The buffers a host hands to the library: pointers and counts only; the host owns them.
struct Buffers {
    STR_PROFIEL_GEG* prof = nullptr;       // ordinary combinations
    int16_t nProf = 0;
    STR_PROFIEL_GEG* profBrand = nullptr;  // the fire combination (type 6)
    int16_t nProfBrand = 0;
    int32_t combinatieType = 0;
    STR_MATERIAAL_GEG* mat = nullptr;
    int16_t nMat = 0;
};
Buffers g_buffers;

constexpr int32_t kBrandCombinatie = 6;

bool BrandBuffer() { return g_buffers.combinatieType == kBrandCombinatie; }

// Number of sections that can be read: the count of the record, never beyond an array of the
// library's allocator. DG is IG->DG, resolved once by the caller.
int16_t AantalDoorsneden(const STR_INVOER_GEG* IG, const STR_DOORSN_STAALSTAAF* DG) {
    const int16_t n = IG->nDrsn;
    const int16_t allocated = DG ? static_cast<int16_t>(KRLIB_msize(DG) / sizeof *DG) : 0;
    return allocated > 0 && allocated < n ? allocated : n;
}

int16_t AantalStaven(const STR_INVOER_GEG* IG, const STR_STAVEN_GEG* SG) {
    const int16_t n = IG->nstvn;
    const int16_t allocated = SG ? static_cast<int16_t>(KRLIB_msize(SG) / sizeof *SG) : 0;
    return allocated > 0 && allocated < n ? allocated : n;
}

}  // namespace

KR_CAPI int32_t KRSTL_BerDrsGegNodig(int16_t type) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        switch (type) {
            case 18:
            case 19:
            case 20:
            case 22:
            case 23:
            case 24:
            case 25:
            case 50: return 1;
            default: return 0;
        }
    });
}

KR_CAPI int32_t KRSTL_BepalingStaalsoort(float fyd) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (fyd < 0.001f) return STLSRT_ONBEKEND;
        if (fyd < 235.001f) return STLSRT_S_235;
        if (fyd < 275.001f) return STLSRT_S_275;
        if (fyd < 355.001f) return STLSRT_S_355;
        if (fyd < 420.001f) return STLSRT_S_420;
        if (fyd < 460.001f) return STLSRT_S_460;
        return STLSRT_ONBEKEND;
    });
}

KR_CAPI int32_t KRSTL_BepalingStaal_fy_en_fu(int32_t, int32_t staalsoort, float t, float* fy, float* fu,
                                             int32_t* artikel) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        return EN3_P11_3_2_1_h1(STLSPEC_EN10025, staalsoort, t, fy, fu, artikel);
    });
}

KR_CAPI int32_t KRSTL_BepalingPlaatGegevens(int32_t norm, int32_t staalsoort, float t, float* fy, float* fu,
                                            int32_t* artikel, float* E, float* G, float* nu, float* alpha,
                                            float* rho) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        const int32_t result = KRSTL_BepalingStaal_fy_en_fu(norm, staalsoort, t, fy, fu, artikel);
        EN3_P11_3_2_6_h1(E, G, nu, alpha, rho);
        return result;
    });
}

KR_CAPI float KRSTL_Bep_fyd_afh_van_t(float fyd, float t, int32_t keuze) {
    return KrGuard(float{}, [&]() -> float {
        if (keuze == 1) return fyd;
        float fy = 0.0f, fu = 0.0f;
        int32_t art = 0;
        const int32_t grade = KRSTL_BepalingStaalsoort(fyd);
        if (grade == STLSRT_ONBEKEND || !KRSTL_BepalingStaal_fy_en_fu(STLSPEC_EN10025, grade, t, &fy, &fu, &art))
            return 0.001f;
        return fy;
    });
}

KR_CAPI float KRSTL_Bep_ftd_afh_van_t(float fyd, float t) {
    return KrGuard(float{}, [&]() -> float {
        float fy = 0.0f, fu = 0.0f;
        int32_t art = 0;
        const int32_t grade = KRSTL_BepalingStaalsoort(fyd);
        if (grade == STLSRT_ONBEKEND || !KRSTL_BepalingStaal_fy_en_fu(STLSPEC_EN10025, grade, t, &fy, &fu, &art))
            return 0.001f;
        return fu;
    });
}

KR_CAPI long double KRSTL_Koker_Inw_Maat_c(double h, double b, double t, double r_int, int32_t richting,
                                           int32_t gewalst) {
    return KrGuard(0.0L, [&]() -> long double {
        const long double D = richting == 1 ? h : b;
        if (gewalst != GEWALST) return D - 2.0L * t;
        if (r_int > 0.0) return D - 2.0L * (t + r_int);
        return D - 3.0L * t;
    });
}

// ---- buffers --------------------------------------------------------------------------------

KR_CAPI STR_PROFIEL_GEG* KRSTL_GetProfBuffer_Pointer() {
    return KrGuard(static_cast<STR_PROFIEL_GEG*>(nullptr), [&]() -> STR_PROFIEL_GEG* { return BrandBuffer() ? g_buffers.profBrand : g_buffers.prof; });
}

KR_CAPI STR_PROFIEL_GEG* KRSTL_SetProfBuffer_Pointer(STR_PROFIEL_GEG* p) {
    return KrGuard(static_cast<STR_PROFIEL_GEG*>(nullptr), [&]() -> STR_PROFIEL_GEG* {
        return (BrandBuffer() ? g_buffers.profBrand : g_buffers.prof) = p;
    });
}

KR_CAPI int16_t KRSTL_GetProfBuffer_Aantal() {
    return KrGuard(int16_t{}, [&]() -> int16_t { return BrandBuffer() ? g_buffers.nProfBrand : g_buffers.nProf; });
}

KR_CAPI int16_t KRSTL_SetProfBuffer_Aantal(int16_t n) {
    return KrGuard(int16_t{}, [&]() -> int16_t {
        return (BrandBuffer() ? g_buffers.nProfBrand : g_buffers.nProf) = n;
    });
}

KR_CAPI void KRSTL_SetProfBuffer_Aantal_InitAll() {
    KrGuardVoid([&] {
        const int32_t type = g_buffers.combinatieType;
        KRSTL_SetProfBuffer_CombinatieType(1);
        KRSTL_SetProfBuffer_Aantal(0);
        KRSTL_SetProfBuffer_CombinatieType(kBrandCombinatie);
        KRSTL_SetProfBuffer_Aantal(0);
        KRSTL_SetProfBuffer_CombinatieType(type);
    });
}

KR_CAPI int32_t KRSTL_GetProfBuffer_CombinatieType() {
    return KrGuard(int32_t{}, [&]() -> int32_t { return g_buffers.combinatieType; });
}
KR_CAPI int32_t KRSTL_SetProfBuffer_CombinatieType(int32_t type) {
    return KrGuard(int32_t{}, [&]() -> int32_t { return g_buffers.combinatieType = type; });
}

KR_CAPI STR_MATERIAAL_GEG* KRSTL_GetMatBuffer_Pointer() {
    return KrGuard(static_cast<STR_MATERIAAL_GEG*>(nullptr), [&]() -> STR_MATERIAAL_GEG* { return g_buffers.mat; });
}
KR_CAPI STR_MATERIAAL_GEG* KRSTL_SetMatBuffer_Pointer(STR_MATERIAAL_GEG* p) {
    return KrGuard(static_cast<STR_MATERIAAL_GEG*>(nullptr), [&]() -> STR_MATERIAAL_GEG* { return g_buffers.mat = p; });
}
KR_CAPI int16_t KRSTL_GetMatBuffer_Aantal() {
    return KrGuard(int16_t{}, [&]() -> int16_t { return g_buffers.nMat; });
}
KR_CAPI int16_t KRSTL_SetMatBuffer_Aantal(int16_t n) {
    return KrGuard(int16_t{}, [&]() -> int16_t { return g_buffers.nMat = n; });
}

void KRSTL_ResetProfMatBuffers() { g_buffers = Buffers{}; }

// ---- profile, material and section at a section ------------------------------------------------

KR_CAPI int16_t KRSTL_GetProfMatIndices(const STR_INVOER_GEG* IG, int16_t iDrsn, int16_t* iProf, int16_t* iMat,
                                        int16_t* iDrsnUit, int32_t zonderSchot) {
    return KrGuard(int16_t{}, [&]() -> int16_t {
        int16_t prof = 0, mat = 0, drsn = 0;
        const auto schrijf = [&](int16_t result) {
            if (iProf) *iProf = prof;
            if (iMat) *iMat = mat;
            if (iDrsnUit) *iDrsnUit = drsn;
            return result;
        };
        const STR_STAVEN_GEG* SG = IG ? IG->SG.get() : nullptr;
        const STR_DOORSN_STAALSTAAF* DG = IG ? IG->DG.get() : nullptr;
        if (!SG || !DG || IG->nstvn == 0) return schrijf(0);
        const int16_t nStaven = AantalStaven(IG, SG);

        if (iDrsn == 0) {
            int16_t k = 0;
            if (IG->eRekenModule == 3)
                for (int16_t j = 0; j < nStaven; ++j)
                    if (SG[j].iProf > 0) {
                        k = j;
                        break;
                    }
            prof = static_cast<int16_t>(SG[k].iProfMin - 1);
            mat = static_cast<int16_t>(SG[k].iMatMin - 1);
            drsn = KRSTL_GetMtgDrsnKlassePerProfiel(IG, prof, 1, zonderSchot);
            return schrijf(drsn);
        }

        drsn = static_cast<int16_t>(iDrsn - 1);
        if (drsn < 0 || drsn >= AantalDoorsneden(IG, DG)) return schrijf(0);  // no such section
        const int16_t k = static_cast<int16_t>(DG[drsn].iStaafVolgNr - 1);
        if (k < 0 || k >= nStaven) return schrijf(0);
        prof = static_cast<int16_t>(SG[k].iProf - 1);
        mat = static_cast<int16_t>(SG[k].iMat - 1);
        // A Dividared section in a bulkhead zone takes the bulkhead profile of its half.
        const STR_PROFIEL_GEG* buffer = g_buffers.prof;
        if (buffer && prof >= 0 && prof < g_buffers.nProf && buffer[prof].type == 50 &&
            KRSTL_IntLig_IsSchotAanwezigInDezeDoorsnede(IG, drsn)) {
            const int16_t schot = IG->KP_SchotProfNr[DG[drsn].xPos < IG->lsys / 2.0f ? 0 : 1];
            if (schot >= 0) prof = schot;
        }
        return schrijf(drsn);
    });
}

KR_CAPI int16_t KRSTL_GetMtgDrsnKlassePerProfiel(const STR_INVOER_GEG* IG, int16_t iProf, int32_t verlopend,
                                                 int32_t zonderSchot) {
    return KrGuard(int16_t{}, [&]() -> int16_t {
        if (!IG) return 0;
        if (IG->eRekenModule == 3) return iProf;
        const STR_STAVEN_GEG* SG = IG->SG;
        const STR_DOORSN_STAALSTAAF* DG = IG->DG;
        if (!SG || !DG) return 0;
        const int16_t nStaven = AantalStaven(IG, SG);
        const int16_t nDrsn = AantalDoorsneden(IG, DG);
        int16_t keuze = 0;
        int32_t klasse = DRSN_ONBEPAALD;
        float referentie = 99999.0f;
        for (int16_t k = 0; k < nStaven; ++k) {
            const STR_STAVEN_GEG& s = SG[k];
            if (s.iProf != iProf + 1 && !(verlopend && s.iProfIsVerlopend)) continue;
            for (int16_t d = s.iStartSnede; d <= s.iEindeSnede; ++d) {
                if (d < 0 || d >= nDrsn) continue;
                if (!zonderSchot && KRSTL_IntLig_IsSchotAanwezigInDezeDoorsnede(IG, d)) continue;
                const STR_DOORSN_STAALSTAAF& ds = DG[d];
                if (ds.ePG_Klasse >= DRSN_KLASSE_1 && ds.ePG_Klasse <= DRSN_KLASSE_3) {
                    if (ds.ePG_Klasse > klasse) {
                        keuze = d;
                        klasse = ds.ePG_Klasse;
                        referentie = ds.fMG_fyd;
                    }
                } else if (ds.ePG_Klasse == DRSN_PLOOIGEVOELIG && ds.fMG_sigma_plooi < referentie) {
                    keuze = d;
                    klasse = ds.ePG_Klasse;
                    referentie = ds.fMG_sigma_plooi;
                }
            }
        }
        return keuze;
    });
}

KR_CAPI int16_t KRSTL_GetDrsnTypeOpDoorsnede(const STR_INVOER_GEG* IG, int16_t iDrsn) {
    return KrGuard(int16_t{}, [&]() -> int16_t {
        if (!KRSTL_IntLig_IsSchotAanwezigInDezeDoorsnede(IG, iDrsn)) return 0;
        return iDrsn < IG->nDrsn / 2 ? 1 : 2;
    });
}
