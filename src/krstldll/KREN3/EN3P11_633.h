// EN 1993-1-1 6.3.3: uniform members in bending and axial compression (formulas 6.61 and 6.62 with
// the interaction factors of Annex B), the characteristic resistances of Table 6.7 and the extra
// moment of leaning loads.
#pragma once

#include <cstdint>

#include "StlStaal.h"

// The interaction check of the member on lateral-torsional buckling data set 1; returns the
// reset data-set selection (-1).
KR_CAPI int32_t EN3_P11_6_3_3_Toets(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                    STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                    STR_BELASTINGSOORT* BEL, STR_RESULTATEN* RES, int16_t* nuc, STR_UNITY_CHECK** UC);
// Table 6.7: NRk = fy A (at least 1e-6), My,Rk and Mz,Rk with the plastic moduli for classes 1
// and 2, else the elastic ones; the shifts dMy,Ed and dMz,Ed are 0.
KR_CAPI void EN3_P11_6_3_3_Tabel_6_7(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_INVOER_GEG* IG, float N_Ed,
                                     float* N_Rk, float* My_Rk, float* Mz_Rk, float* dMy_Ed, float* dMz_Ed);
// The extra moment n / (n - 1) |N_lean| e0 of the leaning load of axis 1 (y) or 2 (z); 0 when the
// leaning load does not exceed the member's own compression, 9.99e12 when n <= 1.0001. Writes
// e0 into RES.e_ster and n into RES.n of the axis.
KR_CAPI float KRSTL_BepMomentDeelUitAanpBel(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                            STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_RESULTATEN* RES,
                                            int32_t as);

// Whether the leaning load of an axis is more compressive than the member's own compression ncsd
// (negative in compression): a total equal to it is no further leaning load.
bool KRSTL_IsAanpendelendeBelasting(const STR_KRACHTEN* KR, float ncsd);

// The same for a compressive force ncsd (negative in compression) given by the caller; e0 and n
// go to the outputs when given.
float KRSTL_MomentUitAanpBel(const STR_PROFIEL_GEG* PG, const STR_PROFIEL_GEG* PG4, const STR_MATERIAAL_GEG* MG,
                             const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR, float ncsd, int32_t as, float* e0,
                             float* n);

// The design moment about axis 1 (y) or 2 (z) from the member's first-order moment M_I: with a
// leaning load of that axis n / (n - 1) (|M_I| + |N_lean| e0), 9.99e12 when n <= 1.0001; without
// one |M_I|.
float KRSTL_MomentMetAanpBel(const STR_PROFIEL_GEG* PG, const STR_PROFIEL_GEG* PG4, const STR_MATERIAAL_GEG* MG,
                             const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR, float ncsd, int32_t as, float M_I);
