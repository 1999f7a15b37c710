// Fire plate parts of integrated floor beams: the eleven plate parts (VLAK_BRAND) of a section
// with their own temperatures and strengths, which parts count for a flange or the web, the
// elastic shear stress of a web part, the layered moment capacity and the slab load on one side
// in the fire combination. Units mm, N, N/mm, N/mm2 and Nmm.
#pragma once

#include <cstdint>

#include "kr_export.h"

struct STR_PROFIEL_GEG;
struct STR_INVOER_GEG;
struct STR_KRACHTEN;
struct STR_RESULTATEN;
struct STR_VLAK;
struct STR_TUSRES_BRAND_INTLIG_TYPE_DRSN;

// Plate parts (VLAK_BRAND) 0 to 10 of a section.
constexpr int BRAND_VLAKKEN = 11;

// The plate-part table of the section kind of the 1-based section (0 outside the bulkhead zones,
// 1 in the first half, 2 in the second); none without the member's fire tables.
KR_CAPI STR_TUSRES_BRAND_INTLIG_TYPE_DRSN* KRSTL_IntLig_GetDrsnTypeBrandPointer(const STR_INVOER_GEG* IG,
                                                                               STR_RESULTATEN* RES, int16_t iSnede1);
KR_CAPI STR_VLAK* KRSTL_IntLig_GetVlakkenBrandPointer(const STR_INVOER_GEG* IG, STR_RESULTATEN* RES, int16_t iSnede1);
// 1 for the web parts 4 to 8.
KR_CAPI int32_t KRSTL_IntLig_IsVlakBrandVoorLijf(int32_t vlak);
// Whether a part counts for the sides: 0 both (parts 0, 1, 9), 1 the top (9), 2 the bottom (0, 1).
KR_CAPI int32_t KRSTL_IntLig_IsVlakBrandActief(int32_t vlak, int32_t zijden);
// Mean elastic shear stress over a web part under the parabolic distribution with tauMax.
KR_CAPI float KRSTL_TauElastisch(int32_t vlak, float hTot, float tBoven, float tOnder, float tauMax, float zSlobgat,
                                 float dSlobgat);
// Layered moment capacity [Nmm] of the 1-based section with the slab load q [N/mm]: class 1
// or 2 plastic, class 3 or 4 with the elastic stress over the height, 0 for other classes and
// without plate parts or Dividared data. Writes the parts' effective areas, forces, arms and
// moments, the order of the parts and the plastic neutral axis.
KR_CAPI float KRSTL_MomentCap_Gelaagd(const STR_PROFIEL_GEG* PG, const STR_INVOER_GEG* IG, STR_RESULTATEN* RES,
                                      int16_t iSnede1, double q);
// Slab line load on the more loaded side in the accidental fire combination.
KR_CAPI double KRSTL_Dividared_qzijde_bij_Brand(const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR);
