// Completions of the lateral-torsional buckling check: the compressed T-flange of the Dutch annex
// NB.NB 4.2(3), checked as a strut with weak-axis bending where present, and the stable length
// of EN 1993-1-1 6.3.5.3 for members with plastic hinges, with the Dutch-annex limit for slender
// webs. Sides 0 (top) and 1 (bottom); lateral-torsional buckling data set 0.
#pragma once

#include <cstdint>

#include "StlStaal.h"

// The compressed tee of the 1-based part of the side (the number of parts is not used): its
// slenderness, the two partial values, the unity check (-0.001 when none), the article (43306
// plain, 43309 with bending) and the formula. 1 when a check result was produced, 0 when the tee
// is not compressed and there is no weak-axis bending.
KR_CAPI int32_t NA3_P11_Bijlage_NB_NB_4_2_h3_Controle_Gedrukte_T_Rand(
    const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
    STR_RESULTATEN* RES, int32_t zijde, int16_t deel, int16_t aantalDelen, float* slankheid, float* deel1,
    float* deel2, float* uc, int32_t* artikel, int32_t* formule);
// The stable-length check of one side; the formula number (5, 6 or 7) when a length exceeds the
// stable length, else 0.
KR_CAPI int32_t EN3_P11_6_3_5_3_h1_Controle_lcr(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                                STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                                STR_BELASTINGSOORT* BEL, STR_RESULTATEN* RES, int16_t* nuc,
                                                STR_UNITY_CHECK** UC, int32_t zijde, int32_t* formuleNr,
                                                int32_t* melding);
// The stable length lcr of 6.3.5.3 for the moment M (formula 6.68 or 6.69, formula number 5 or 6),
// limited by the Dutch annex under code variant 2 (formula number 7), with its codes and message.
KR_CAPI void EN3_P11_6_3_5_3_h1_Bepaling_lcr(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                             STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_RESULTATEN* RES, float M,
                                             float* lcr, int32_t* formuleNr, int32_t* norm, int32_t* artikel,
                                             int32_t* formule, int32_t* melding);
// The Dutch-annex limit 20 epsilon i_T of a web that distorts (kred < 1); lowers lcr when it applies.
KR_CAPI void NA3_P11_Bijlage_NB_NB_Bepaling_lcr(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                                STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_RESULTATEN* RES, float M,
                                                float* lcr, int32_t* formuleNr, int32_t* norm, int32_t* artikel,
                                                int32_t* formule, int32_t* melding);
