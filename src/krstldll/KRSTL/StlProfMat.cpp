/*
 * Holds the profile and material buffers of the host in one global record, derives steel grades
 * and strengths from a design strength, and finds which profile, material and section apply along
 * a member. The combination type in that global record selects the ordinary or the fire profile
 * buffer, so it must be set before a profile buffer is read or written. The member lookups work on
 * tables of the last member record, which are kept in a second global together with the state they
 * were read from.
 */
#include "StlProfMat.h"

#include <cmath>

#include "EN3P11_Algemeen.h"
#include "StlAlloc.h"
#include "StlGeldig.h"
#include "StlProfMatIndices.h"
#include "StlTypen.h"
#include "Stlintlig.h"
#include "kr_guard.h"

// Shared by the whole library without locking. It stores the host's pointers and does not own the
// arrays behind them.
KRSTL_Buffers g_stlBuffers;

namespace {

constexpr int32_t kBrandCombinatie = 6;

// Type 6 selects the fire buffer and every other type the ordinary one. The material buffer has no
// such split.
bool BrandBuffer() { return g_stlBuffers.combinatieType == kBrandCombinatie; }

}  // namespace

KR_CAPI int32_t KRSTL_BerDrsGegNodig(int16_t type) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        // KRSTL_Bep_ProfGeg has the section data computed for these types and takes their first
        // moments from the result.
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
        // The margin of 0.001 absorbs rounding in single precision. A strength between two grades
        // goes to the next higher one, so 240 gives S275; practically zero and above 460 are
        // unknown.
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
        // The elastic constants are filled in even when no strengths were found; the result tells
        // only about the strengths.
        EN3_P11_3_2_6_h1(E, G, nu, alpha, rho);
        return result;
    });
}

KR_CAPI float KRSTL_Bep_fyd_afh_van_t(float fyd, float t, int32_t keuze) {
    return KrGuard(float{}, [&]() -> float {
        // Choice 1 skips the grade lookup, so the thickness has no influence.
        if (keuze == 1) return fyd;
        float fy = 0.0f, fu = 0.0f;
        int32_t art = 0;
        const int32_t grade = KRSTL_BepalingStaalsoort(fyd);
        // An unknown grade or a failed lookup gives a tiny positive strength, so that a division
        // by it remains possible. Otherwise the nominal strength of the grade is returned, which
        // can exceed fyd: 240 is treated as S275.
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
        // With h = 200 and t = 10 in direction 1, a welded section gives 180 and a rolled one 170.
        // Nothing limits the result from below, so a thick wall in a small section can make it
        // negative.
        const long double D = richting == 1 ? h : b;
        if (gewalst != GEWALST) return D - 2.0L * t;
        // A rolled hollow section's wall takes c = D - 3t of Table 5.2 (the conservative reading),
        // not the flat part D - 2t - 2r_i, also where the inner radius is known.
        static_cast<void>(r_int);
        return D - 3.0L * t;
    });
}

// ---- buffers --------------------------------------------------------------------------------

KR_CAPI STR_PROFIEL_GEG* KRSTL_GetProfBuffer_Pointer() {
    return KrGuard(static_cast<STR_PROFIEL_GEG*>(nullptr), [&]() -> STR_PROFIEL_GEG* { return BrandBuffer() ? g_stlBuffers.profBrand : g_stlBuffers.prof; });
}

KR_CAPI STR_PROFIEL_GEG* KRSTL_SetProfBuffer_Pointer(STR_PROFIEL_GEG* p) {
    return KrGuard(static_cast<STR_PROFIEL_GEG*>(nullptr), [&]() -> STR_PROFIEL_GEG* {
        // The conditional expression yields the selected field itself, so the assignment changes
        // the buffer in use and returns the new value.
        return (BrandBuffer() ? g_stlBuffers.profBrand : g_stlBuffers.prof) = p;
    });
}

KR_CAPI int16_t KRSTL_GetProfBuffer_Aantal() {
    return KrGuard(int16_t{}, [&]() -> int16_t { return BrandBuffer() ? g_stlBuffers.nProfBrand : g_stlBuffers.nProf; });
}

KR_CAPI int16_t KRSTL_SetProfBuffer_Aantal(int16_t n) {
    return KrGuard(int16_t{}, [&]() -> int16_t {
        return (BrandBuffer() ? g_stlBuffers.nProfBrand : g_stlBuffers.nProf) = n;
    });
}

KR_CAPI void KRSTL_SetProfBuffer_Aantal_InitAll() {
    KrGuardVoid([&] {
        // The count setter reaches only the selected buffer, so both are selected in turn and the
        // original type is put back. The buffer pointers stay as they are.
        const int32_t type = g_stlBuffers.combinatieType;
        KRSTL_SetProfBuffer_CombinatieType(1);
        KRSTL_SetProfBuffer_Aantal(0);
        KRSTL_SetProfBuffer_CombinatieType(kBrandCombinatie);
        KRSTL_SetProfBuffer_Aantal(0);
        KRSTL_SetProfBuffer_CombinatieType(type);
    });
}

KR_CAPI int32_t KRSTL_GetProfBuffer_CombinatieType() {
    return KrGuard(int32_t{}, [&]() -> int32_t { return g_stlBuffers.combinatieType; });
}
KR_CAPI int32_t KRSTL_SetProfBuffer_CombinatieType(int32_t type) {
    return KrGuard(int32_t{}, [&]() -> int32_t { return g_stlBuffers.combinatieType = type; });
}

KR_CAPI STR_MATERIAAL_GEG* KRSTL_GetMatBuffer_Pointer() {
    return KrGuard(static_cast<STR_MATERIAAL_GEG*>(nullptr), [&]() -> STR_MATERIAAL_GEG* { return g_stlBuffers.mat; });
}
KR_CAPI STR_MATERIAAL_GEG* KRSTL_SetMatBuffer_Pointer(STR_MATERIAAL_GEG* p) {
    return KrGuard(static_cast<STR_MATERIAAL_GEG*>(nullptr), [&]() -> STR_MATERIAAL_GEG* { return g_stlBuffers.mat = p; });
}
KR_CAPI int16_t KRSTL_GetMatBuffer_Aantal() {
    return KrGuard(int16_t{}, [&]() -> int16_t { return g_stlBuffers.nMat; });
}
KR_CAPI int16_t KRSTL_SetMatBuffer_Aantal(int16_t n) {
    return KrGuard(int16_t{}, [&]() -> int16_t { return g_stlBuffers.nMat = n; });
}

// Only forgets the pointers and counts; arrays of the host are not released.
void KRSTL_ResetProfMatBuffers() { g_stlBuffers = KRSTL_Buffers{}; }

// ---- profile, material and section at a section ------------------------------------------------

KRSTL_LaatsteStaafTabellen g_stlLaatsteTabellen;
KRSTL_StaafOverzicht g_stlStaafOverzicht;

// The result refers to the global tables, so reading another member record changes what an earlier
// caller still holds. IG must not be null.
const KRSTL_StaafTabellen& KRSTL_Lees_StaafTabellen(const STR_INVOER_GEG* IG) {
    KRSTL_LaatsteStaafTabellen& l = g_stlLaatsteTabellen;
    KRSTL_StaafTabellen& t = l.t;
    t.SG = IG->SG.get();
    t.DG = IG->DG.get();
    // the counts of the record, never beyond an array of the library's allocator
    const int16_t nStaven = IG->nstvn, nDrsn = IG->nDrsn;
    // The block size gives the number of members that really fit. With room for 3, a record count
    // of 5 becomes 3 and a count of 2 stays 2; a size of zero sets no limit.
    const int16_t staven = t.SG ? static_cast<int16_t>(krlib::BlockSize(t.SG) / sizeof *t.SG) : 0;
    t.nStaven = staven > 0 && staven < nStaven ? staven : nStaven;
    const size_t dgBytes = t.DG ? krlib::BlockSize(t.DG) : 0;
    const int16_t doorsneden = static_cast<int16_t>(dgBytes / sizeof *t.DG);
    t.nDrsn = doorsneden > 0 && doorsneden < nDrsn ? doorsneden : nDrsn;
    t.nDrsnBegrensd = static_cast<int16_t>(KRSTL_BegrensdOpGrootte(t.DG, dgBytes, nDrsn));
    // Keeps the record, its handles and counts and the current change counters beside the tables,
    // so that it can be checked later whether they still apply.
    l.IG = IG;
    l.sg = IG->SG.handle;
    l.dg = IG->DG.handle;
    l.nstvn = nStaven;
    l.nDrsn = nDrsn;
    l.blokken = krlib::gBlockChanges;
    l.adressen = win32::gAddressSlots.changes;
    return t;
}

KR_CAPI int16_t KRSTL_GetProfMatIndices(const STR_INVOER_GEG* IG, int16_t iDrsn, int16_t* iProf, int16_t* iMat,
                                        int16_t* iDrsnUit, int32_t zonderSchot) {
    return KrGuard(int16_t{}, [&]() -> int16_t {
        return KRSTL_ProfMatIndices(IG, KRSTL_Bep_StaafTabellen(IG), iDrsn, iProf, iMat, iDrsnUit, zonderSchot);
    });
}

KR_CAPI int16_t KRSTL_GetMtgDrsnKlassePerProfiel(const STR_INVOER_GEG* IG, int16_t iProf, int32_t verlopend,
                                                 int32_t zonderSchot) {
    return KrGuard(int16_t{}, [&]() -> int16_t {
        if (!IG) return 0;
        // In this module the profile index itself serves as the section index.
        if (IG->eRekenModule == 3) return iProf;  // before the arrays are looked at
        return KRSTL_MtgDrsnKlassePerProfiel(IG, KRSTL_Bep_StaafTabellen(IG), iProf, verlopend, zonderSchot);
    });
}

KR_CAPI int16_t KRSTL_GetDrsnTypeOpDoorsnede(const STR_INVOER_GEG* IG, int16_t iDrsn) {
    return KrGuard(int16_t{}, [&]() -> int16_t {
        if (!KRSTL_IntLig_IsSchotAanwezigInDezeDoorsnede(IG, iDrsn)) return 0;
        // The half is an integer division: with 11 sections, index 4 is still in the first half
        // and index 5 in the second.
        return iDrsn < IG->nDrsn / 2 ? 1 : 2;
    });
}
