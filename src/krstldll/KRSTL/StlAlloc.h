// Allocation, copies and defaults of the member calculation record family. Every block comes
// from the tracked allocator of the general services library, tagged with its record name; the
// element count of an array is its allocated size divided by the element size.
#pragma once

#include <cstdint>

#include "StlStaal.h"

// Arrays: Malloc allocates (null pointer: n zeroed elements) or resizes (contents kept, new
// elements zeroed); 1, or 0 with the array unchanged when the allocator fails. Free frees and
// sets the pointer to null. Count gives the number of allocated elements.
KR_CAPI int32_t KRSTL_Malloc_Pg(int16_t n, STR_PROFIEL_GEG** p);
KR_CAPI void KRSTL_Free_Pg(STR_PROFIEL_GEG** p);  // frees each element's extra data first
KR_CAPI int16_t KRSTL_Pg_Count(STR_PROFIEL_GEG* const* p);
KR_CAPI int32_t KRSTL_Malloc_Mg(int16_t n, STR_MATERIAAL_GEG** p);
KR_CAPI void KRSTL_Free_Mg(STR_MATERIAAL_GEG** p);
KR_CAPI int16_t KRSTL_Mg_Count(STR_MATERIAAL_GEG* const* p);
KR_CAPI int32_t KRSTL_Malloc_Sg(int16_t n, Ptr32<STR_STAVEN_GEG>* p);
KR_CAPI void KRSTL_Free_Sg(Ptr32<STR_STAVEN_GEG>* p);
KR_CAPI int16_t KRSTL_Sg_Count(const Ptr32<STR_STAVEN_GEG>* p);
KR_CAPI int32_t KRSTL_Malloc_Dg(int16_t n, Ptr32<STR_DOORSN_STAALSTAAF>* p);
KR_CAPI void KRSTL_Free_Dg(Ptr32<STR_DOORSN_STAALSTAAF>* p);
KR_CAPI int16_t KRSTL_Dg_Count(const Ptr32<STR_DOORSN_STAALSTAAF>* p);
KR_CAPI int32_t KRSTL_Malloc_Kr_D(int16_t n, STR_STAALKRACHTEN_PER_DRSN** p);
KR_CAPI void KRSTL_Free_Kr_D(STR_STAALKRACHTEN_PER_DRSN** p);
KR_CAPI int16_t KRSTL_Kr_Count(STR_STAALKRACHTEN_PER_DRSN* const* p);
KR_CAPI int32_t KRSTL_Malloc_Bel_D(int16_t n, STR_BELASTINGSOORT_PER_DRSN** p);
KR_CAPI void KRSTL_Free_Bel_D(STR_BELASTINGSOORT_PER_DRSN** p);
KR_CAPI int16_t KRSTL_Bel_Count(STR_BELASTINGSOORT_PER_DRSN* const* p);
KR_CAPI int32_t KRSTL_Malloc_Res_D(int16_t n, STR_RESULTATEN_DRSN** p);
KR_CAPI void KRSTL_Free_Res_D(STR_RESULTATEN_DRSN** p);
KR_CAPI int16_t KRSTL_Res_Count(STR_RESULTATEN_DRSN* const* p);
KR_CAPI int32_t KRSTL_Malloc_BrandIntLig(int16_t n, STR_TUSRES_BRAND_INTLIG** p);
KR_CAPI void KRSTL_Free_BrandIntLig(STR_TUSRES_BRAND_INTLIG** p);
KR_CAPI int16_t KRSTL_BrandIntLig_Count(STR_TUSRES_BRAND_INTLIG* const* p);
// Every element the call adds gets the default Dividared weld throats.
KR_CAPI int32_t KRSTL_Malloc_DividAredRes(int16_t n, STR_RES_KP_DIVIDARED** p);
KR_CAPI void KRSTL_Free_DividAredRes(STR_RES_KP_DIVIDARED** p);
KR_CAPI int16_t KRSTL_DividAredRes_Count(STR_RES_KP_DIVIDARED* const* p);
// 0 at once for a null address; on failure the list and its entries stay as they were.
KR_CAPI int32_t KRSTL_Malloc_Uc(int16_t n, STR_UNITY_CHECK** p);
KR_CAPI void KRSTL_Free_Uc(STR_UNITY_CHECK** p);  // frees each entry's detail block first
KR_CAPI int16_t KRSTL_Uc_Count(STR_UNITY_CHECK* const* p);

// Single records: Alloc gives one zeroed record (1), or 0 with a null pointer; Free frees it.
KR_CAPI int32_t KRSTL_Alloc_Extra_PG(Ptr32<STR_EXTRA_PROFIEL_GEG>* p);
KR_CAPI void KRSTL_Free_Extra_PG(Ptr32<STR_EXTRA_PROFIEL_GEG>* p);  // with every part it owns
KR_CAPI int32_t KRSTL_Alloc_DrsnGeg(STR_DRSN_GEG** p);
KR_CAPI void KRSTL_Free_DrsnGeg(STR_DRSN_GEG** p);
KR_CAPI int32_t KRSTL_Alloc_OppervGeg(STR_DRSN_GEG_OPPERV** p);
KR_CAPI void KRSTL_Free_OppervGeg(STR_DRSN_GEG_OPPERV** p);
KR_CAPI int32_t KRSTL_Alloc_StaalBeton(STR_STAALBETON** p);
KR_CAPI void KRSTL_Free_StaalBeton(STR_STAALBETON** p);
KR_CAPI int32_t KRSTL_Alloc_KP_DividAred(STRUCTPROFIELEXTRA_KP_DIVIDARED** p);
KR_CAPI void KRSTL_Free_KP_DividAred(STRUCTPROFIELEXTRA_KP_DIVIDARED** p);
KR_CAPI int32_t KRSTL_Alloc_Deltabeam(STRUCTPROFIELEXTRA_DELTABEAM** p);
KR_CAPI void KRSTL_Free_Deltabeam(STRUCTPROFIELEXTRA_DELTABEAM** p);

// The detail block of one entry: all point and weld slots and both governing markers -1.
KR_CAPI int32_t KRSTL_Malloc_Uc_Detail(Ptr32<STR_UNITY_CHECK_DETAIL_DOORSNEDES>* p);
KR_CAPI void KRSTL_Free_Uc_Detail(Ptr32<STR_UNITY_CHECK_DETAIL_DOORSNEDES>* p);

// Copies. A profile is copied with a deep copy of its extra data.
KR_CAPI int32_t KRSTL_Copy_Pg(STR_PROFIEL_GEG* dst, const STR_PROFIEL_GEG* src);
KR_CAPI int32_t KRSTL_Copy_Pg_Extra_PG(STR_PROFIEL_GEG* dst, const STR_PROFIEL_GEG* src);
KR_CAPI int32_t KRSTL_Copy_Mg(STR_MATERIAAL_GEG* dst, const STR_MATERIAAL_GEG* src);

// The arrays of a member record.
KR_CAPI void KRSTL_Free_Pg_till_Mg(STR_STAAL* staal);
KR_CAPI void KRSTL_Free_Sg_till_Uc(STR_STAAL* staal);
KR_CAPI void KRSTL_chkStlData(STR_STAAL* staal);

// Defaults.
KR_CAPI void KRSTL_Init_Alg(STR_STL_ALGEMEEN* sa);
KR_CAPI void KRSTL_Init_Bg(int32_t gedetailleerdeToetsing, STR_BASIS_GEG* bg);
KR_CAPI void KRSTL_Init_Ig(int32_t rekenmodel, int32_t rekenModule, int32_t imperfSoort, STR_INVOER_GEG* ig);
// Entry i of the material array by the steel code for the grade, the design yield strength and E.
KR_CAPI void KRSTL_Init_Mg(int16_t i, STR_MATERIAAL_GEG* mg, int32_t staalsoort, float fyd, float e_modulus);
KR_CAPI void KRSTL_Init_Pg(int16_t n, STR_PROFIEL_GEG* pg, STR_PROFIEL_GEG* pg4, const STR_BASIS_GEG* bg);
KR_CAPI void KRSTL_Init_Kr(const STR_STL_ALGEMEEN* ignored, STR_KRACHTEN* kr, STR_BELASTINGSOORT* bel);
KR_CAPI void KRSTL_Init_Res(STR_RESULTATEN* res);
KR_CAPI void KRSTL_Init_Uc(int16_t* pn, STR_UNITY_CHECK** plist);
KR_CAPI void KRSTL_Init_Err(STR_FOUT_WAARSCHUWING* err);
KR_CAPI void KRSTL_Init_Drb(STR_STL_DOORBUIGING* drb);
