// Member services shared by the buckling, deflection and section checks and the calling
// modules: buckling length, the compressive force for stability, the flexural-buckling data of
// the governing profile, the equivalent uniform load of a deflection, the forces at a position,
// the combined-forces test and the limitation of integrated floor beams to in-plane forces.
// Direction 1 is y, 2 is z.
#pragma once

#include <cstdint>

#include "StlStaal.h"

// The buckling length for flexural buckling in the direction.
KR_CAPI float KRSTL_Bep_Kniklengte(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* ongebruikt1,
                                   STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                   STR_RESULTATEN* ongebruikt2, STR_FOUT_WAARSCHUWING* ERR, int32_t richting,
                                   STR_BELASTINGSOORT* BEL);
// The national-annex buckling length (variants 2 and 4 recalculate lknik by annex NB.NA); lknik
// of the direction.
KR_CAPI float KRSTL_6_3_1_3_h1_kniklengte(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG, STR_MATERIAAL_GEG* MG,
                                          STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_FOUT_WAARSCHUWING* ERR,
                                          int32_t richting, STR_BELASTINGSOORT* BEL);
// The most compressive normal force over the loaded sections, 0 when none is negative.
KR_CAPI float KRSTL_Bep_Ncsd_Stab(const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR, const STR_BELASTINGSOORT* BEL);
// Second moment, radius of gyration and buckling length (at least 0.001) of the governing
// profile in the direction.
KR_CAPI void KRSTL_Bep_Mtg_I_Knik(const STR_PROFIEL_GEG* PG, const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR,
                                  int32_t richting, float* I, float* i, float* lk);
// The uniform load that explains the deflection w at x of a span L with end deflections w0, wL,
// end values r0, rL and end moments M0, ML.
KR_CAPI float KRSTL_Bep_Doorb_Equiv_qlast(float w0, float w, float wL, float r0, float rL, float M0, float ML,
                                          float x, float L, float E, float I);
// The deflection limits of a condition and the horizontal displacement limits of the national
// annex (EN 1990 A1.4.3), as the deflection checks take them.
KR_CAPI int64_t KRSTL_Bep_Doorb_Eisen(int32_t conditie, float* delta_v_max_eind, float* delta_v_max_bij);
KR_CAPI int64_t KRSTL_Bep_HorVerpl_Eisen(float* portaal, float* eenlaags, float* perVerdieping, float* totaal);
// N, the shear force of the direction and its moment at position x of the member.
KR_CAPI void KRSTL_BepInterpolKrachten(const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR, float x, int32_t richting,
                                       float* N, float* V, float* M);
// Limits integrated floor beams to the forces in the plane of their web.
KR_CAPI void KRSTL_IntLig_Beperking_3D_Krachten(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG, STR_INVOER_GEG* IG,
                                                STR_KRACHTEN* KR, STR_BELASTINGSOORT* BEL, int16_t* nuc,
                                                STR_UNITY_CHECK** UC);
// True when at least two of N, V (either direction) and M (either direction) exceed their
// thresholds at the 1-based section (each comparison strict).
KR_CAPI uint8_t KRSTL_IsGecombineerdeKrachtswerking(const STR_KRACHTEN* KR, int16_t s, float N0, float Vz0, float Vy0,
                                                    float My0, float Mz0);
