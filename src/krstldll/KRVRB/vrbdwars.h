// Hinged shear connections (web angles 5, end plate 6, fin plate 7): the shared force and
// distribution rules and the bolt and plate checks of the steel design guide SG TC10A for normal-
// and shear-force connections, Tables 4.2 and 4.4 to 4.8. Side a is 2 or 3; s = a - 2; place 0 lies at the
// column, place 1 in the beam web. Each check writes ucd[k][s].
#pragma once

#include <cstdint>

#include "kr_export.h"

struct STR_VERBINDING;

// Bolts per row n of a method at a place (0 with a soft assertion outside the cases).
KR_CAPI int32_t KRVRB_Dwarskracht_AantalBoutenPerRij(int32_t methode, int32_t nBtRij, int32_t plek);
// Distances d_i = v_i - c of the rows of a place to the reference level; returns max(sum d^2, 0.001).
KR_CAPI float KRVRB_Dwarskracht_BoutrijAfstanden(const STR_VERBINDING* vrb, int32_t zijde, int32_t plek, float F,
                                                 float* d);
// Normal force per bolt at a place.
KR_CAPI float KRVRB_Dwarskracht_NormaalkrachtPerBout(const STR_VERBINDING* vrb, int32_t zijde, int32_t plek, float N);
// Normal force of the beam on the other side (types 5 and 6, place 0); 0 in compression with flag 0.
KR_CAPI float KRVRB_Dwarskracht_KrachtTegenoverLigger(const STR_VERBINDING* vrb, int32_t zijde, int32_t plek,
                                                      float N, int32_t vlag);
// 2 tension beyond the limit, 1 compression beyond it, else 0.
KR_CAPI int32_t KRVRB_Dwarskracht_NormaalkrachtSoort(const STR_VERBINDING* vrb, int32_t zijde, float N, float grens);
// Direction indicator: the default when |F| < limit, -1 for (s 0, F > 0) or (s 1, F < 0), else 1.
KR_CAPI int32_t KRVRB_Dwarskracht_Richting(int32_t s, float F, float grens, int32_t standaard);
// Unity check of a bolt group from the row forces and resistances.
KR_CAPI void KRVRB_Dwarskracht_UnityCheckBouten(int32_t aantal, const float* Fsd, const float* Fud, int32_t modus,
                                                float* FsdSom, float* FudSom, float* UC, int32_t vlag);

// The table checks; each takes the connection and the side.
KR_CAPI void KRVRB_Dwarskracht_T_4_2(STR_VERBINDING* vrb, int32_t zijde);
KR_CAPI void KRVRB_Dwarskracht_T_4_4(STR_VERBINDING* vrb, int32_t zijde);
KR_CAPI void KRVRB_Dwarskracht_T_4_5(STR_VERBINDING* vrb, int32_t zijde);
KR_CAPI void KRVRB_Dwarskracht_T_4_6(STR_VERBINDING* vrb, int32_t zijde);
KR_CAPI void KRVRB_Dwarskracht_T_4_7(STR_VERBINDING* vrb, int32_t zijde);
KR_CAPI void KRVRB_Dwarskracht_T_4_8(STR_VERBINDING* vrb, int32_t zijde);
