// Profile and material data of a member: loading a profile and its material into the member
// record, steel grades and strengths, plate thicknesses, integrated-beam flanges, the profile
// and material buffers a host hands to the library, and which profile, material and section
// apply at a section of a member.
#pragma once

#include <cstdint>

#include "StlStaal.h"

// Loads profile `naam` into entry iProf of pg and the material of grade `staalsoort` into
// entry iMat of mg through the profile library, and copies the finished profile into entry
// iProf of pgUit. 1 when the profile was found and loaded, else 0 (`geladen` 0).
KR_CAPI int32_t KRSTL_Bep_ProfGeg(const char* naam, int32_t klasse, int32_t min_klasse, int32_t gewalst,
                                  int32_t warm_koud, int32_t staalsoort, float fyd, float e_modulus,
                                  float soort_gewicht, float poisson, int16_t iProf, int16_t iMat,
                                  int32_t eRekenModule, int32_t belcombtype, STR_EXTRA_PROFIEL_GEG* pExtra,
                                  STR_PROFIEL_GEG* pg, STR_PROFIEL_GEG* pgUit, STR_MATERIAAL_GEG* mg);
// 1 for the profile types whose section data are computed from their contours.
KR_CAPI int32_t KRSTL_BerDrsGegNodig(int16_t type);

// Steel grade (STLSRT) of a design yield strength.
KR_CAPI int32_t KRSTL_BepalingStaalsoort(float fyd);
// Nominal fy, fu of a grade at thickness t (EN 1993-1-1 3.2.1, standard 10025; `norm` is not
// read); 1 when found.
KR_CAPI int32_t KRSTL_BepalingStaal_fy_en_fu(int32_t norm, int32_t staalsoort, float t, float* fy, float* fu,
                                             int32_t* artikel);
// The same, with E, G, Poisson's ratio, thermal expansion and density of EN 1993-1-1 3.2.6.
KR_CAPI int32_t KRSTL_BepalingPlaatGegevens(int32_t norm, int32_t staalsoort, float t, float* fy, float* fu,
                                            int32_t* artikel, float* E, float* G, float* nu, float* alpha,
                                            float* rho);
// Nominal fy at thickness t of the grade of fyd (keuze 1: fyd unchanged); 0.001 when unknown.
KR_CAPI float KRSTL_Bep_fyd_afh_van_t(float fyd, float t, int32_t keuze);
// Nominal fu at thickness t of the grade of fyd; 0.001 when unknown.
KR_CAPI float KRSTL_Bep_ftd_afh_van_t(float fyd, float t);

// Governing plate thickness of a profile.
KR_CAPI float KRSTL_ProfAfm_Tmtg_KDO(const STR_PROFIEL_GEG* pg);
KR_CAPI float KRSTL_ProfAfm_Tmtg_VRB(const STR_PROFIEL_GEG* pg, int16_t index);
// Width, thickness, weld size and area of the two flanges of an integrated floor beam; other
// types leave the outputs untouched.
KR_CAPI void KRSTL_IntLig_Flensafmetingen(const STR_PROFIEL_GEG* pg, float* b1, float* t1, float* a1, float* A1,
                                          float* b2, float* t2, float* a2, float* A2);
// Width c of Table 5.2 of a wall of a rectangular hollow section in direction 1 (h) or else (b):
// D - 3t rolled (r_int not used), D - 2t welded.
KR_CAPI long double KRSTL_Koker_Inw_Maat_c(double h, double b, double t, double r_int, int32_t richting,
                                           int32_t gewalst);

// Profile buffers (the ordinary one, and the one of the fire combination type 6) and the
// material buffer that a host hands to the library; the library only keeps the pointers.
KR_CAPI STR_PROFIEL_GEG* KRSTL_GetProfBuffer_Pointer();
KR_CAPI STR_PROFIEL_GEG* KRSTL_SetProfBuffer_Pointer(STR_PROFIEL_GEG* p);
KR_CAPI int16_t KRSTL_GetProfBuffer_Aantal();
KR_CAPI int16_t KRSTL_SetProfBuffer_Aantal(int16_t n);
KR_CAPI void KRSTL_SetProfBuffer_Aantal_InitAll();
KR_CAPI int32_t KRSTL_GetProfBuffer_CombinatieType();
KR_CAPI int32_t KRSTL_SetProfBuffer_CombinatieType(int32_t type);
KR_CAPI STR_MATERIAAL_GEG* KRSTL_GetMatBuffer_Pointer();
KR_CAPI STR_MATERIAAL_GEG* KRSTL_SetMatBuffer_Pointer(STR_MATERIAAL_GEG* p);
KR_CAPI int16_t KRSTL_GetMatBuffer_Aantal();
KR_CAPI int16_t KRSTL_SetMatBuffer_Aantal(int16_t n);
// Back to the state at load (tests).
void KRSTL_ResetProfMatBuffers();

// 0-based profile, material and section index that apply at the 1-based section iDrsn (0: the
// governing section of the member); the result is the section index (0 when none).
KR_CAPI int16_t KRSTL_GetProfMatIndices(const STR_INVOER_GEG* IG, int16_t iDrsn, int16_t* iProf, int16_t* iMat,
                                        int16_t* iDrsnUit, int32_t zonderSchot);
// 0-based index of the section with the governing class among the sections of profile iProf.
KR_CAPI int16_t KRSTL_GetMtgDrsnKlassePerProfiel(const STR_INVOER_GEG* IG, int16_t iProf, int32_t verlopend,
                                                 int32_t zonderSchot);
// The member and section arrays of IG resolved once, with the counts that can be read from them
// (the record's counts, never beyond an array of the library's allocator), for callers that ask
// for the indices of many sections.
struct KRSTL_StaafTabellen {
    const STR_STAVEN_GEG* SG = nullptr;
    STR_DOORSN_STAALSTAAF* DG = nullptr;
    int16_t nStaven = 0;        // members that can be read
    int16_t nDrsn = 0;          // sections that can be read
    int16_t nDrsnBegrensd = 0;  // KRSTL_Begrensd(DG, nDrsn of IG): 0 without sections
};
// KRSTL_Bep_StaafTabellen, and KRSTL_GetProfMatIndices and KRSTL_GetMtgDrsnKlassePerProfiel on
// the arrays of a KRSTL_StaafTabellen, are inline in StlProfMatIndices.h.
// Section kind of the 0-based section: 0 no bulkhead, 1 bulkhead in the first half, 2 in the
// second half of the sections.
KR_CAPI int16_t KRSTL_GetDrsnTypeOpDoorsnede(const STR_INVOER_GEG* IG, int16_t iDrsn);
