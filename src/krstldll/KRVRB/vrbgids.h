// Rules of the formula sheet B-88-106 that size the haunches, the end plates, the cover plate and
// the column stiffeners of a bolted or welded beam-to-column moment joint. Each rule takes the
// connection record and a beam side (2 right, 3 left), reads the results of the moment calculation
// of that side and reports its checks as status messages.
#pragma once

#include <cstdint>

#include "kr_export.h"

struct STR_VERBINDING;

// Formula codes of the rules.
constexpr int32_t FRM_GIDS_3_2 = 40701;
constexpr int32_t FRM_GIDS_5_3_A = 40702;
constexpr int32_t FRM_GIDS_5_3_B = 40703;
constexpr int32_t FRM_GIDS_5_4_A = 40704;
constexpr int32_t FRM_GIDS_5_4_B = 40705;
constexpr int32_t FRM_GIDS_5_5_MET_VORIGE = 40706;
constexpr int32_t FRM_GIDS_5_5 = 40707;
constexpr int32_t FRM_GIDS_5_6_A = 40708;
constexpr int32_t FRM_GIDS_5_2_A = 40714;

// ---- haunches ------------------------------------------------------------------------------------
// The moment the beam section at the haunch toe carries (formula 3.2): the five mechanisms, Mc,
// Mc_Formule and the flange forces at the compression side.
KR_CAPI void SB_88_106_FRM_3_2(STR_VERBINDING* vrb, int32_t zijde);
// Compression-side (A) and tension-side (B) haunch with a carrying flange (kind 2).
KR_CAPI void SB_88_106_FRM_5_3_A(STR_VERBINDING* vrb, int32_t zijde);
KR_CAPI void SB_88_106_FRM_5_3_B(STR_VERBINDING* vrb, int32_t zijde);
// Compression-side (A) and tension-side (B) haunch without a carrying flange (kinds 1 and 3).
KR_CAPI void SB_88_106_FRM_5_4_A(STR_VERBINDING* vrb, int32_t zijde);
KR_CAPI void SB_88_106_FRM_5_4_B(STR_VERBINDING* vrb, int32_t zijde);
// The governing required throat of the web welds of haunch kon[index][zijde - 2]; the sub-part
// code becomes 25 (web to end plate) or 29 (web to beam flange or haunch flange).
KR_CAPI float MtgLasConsoleLijf(STR_VERBINDING* vrb, int32_t zijde, int32_t index, float verhouding,
                                float breedteFactor, int32_t metFlens, int32_t* subOnderdeel);
// The moment the welds of the side are designed for, its ratio to the beam's moment resistance
// and the code of the governing situation (the beam's section class is limited to 3 meanwhile).
KR_CAPI void KRVRB_Ber_MLas_Verh(STR_VERBINDING* vrb, int32_t zijde, float* Mlas, float* verhouding,
                                 int32_t* formule);

// ---- end plate, cover plate, column stiffeners ----------------------------------------------------
// Welds of the beam to its end plate (formula 5.1): messages 130, 131, 198, 199.
KR_CAPI void SB_88_106_FRM_5_1(STR_VERBINDING* vrb, int32_t zijde);
// Cover plate at the tension side (5.2 A): messages 112, 113, 114, 163, 165.
KR_CAPI void SB_88_106_FRM_5_2_A(STR_VERBINDING* vrb, int32_t zijde);
// Tension-side column stiffener (5.5): messages 136, 137, 138.
KR_CAPI void SB_88_106_FRM_5_5(STR_VERBINDING* vrb, int32_t zijde);
// Compression-side column stiffener (5.6 A): messages 139, 140, 141; the same rule for a cover
// plate at the compression side: messages 112, 113.
KR_CAPI void SB_88_106_FRM_5_6_A(STR_VERBINDING* vrb, int32_t zijde);
KR_CAPI void SB_88_106_FRM_5_6_A_Afd(STR_VERBINDING* vrb, int32_t zijde);

// ---- the dimension checks of the reinforcements of a side ----------------------------------------
// Weld moment (bolted) or the welds of a welded side, then the dimension checks.
KR_CAPI void KRVRB_ControleVersterkingen(STR_VERBINDING* vrb, int32_t zijde);
KR_CAPI void KRVRB_ControleAfmetingenVersterkingen(STR_VERBINDING* vrb, int32_t zijde);
KR_CAPI void KRVRB_ControleVrstKopplaat(STR_VERBINDING* vrb, int32_t zijde);
KR_CAPI void KRVRB_ControleVrstConsole(STR_VERBINDING* vrb, int32_t zijde, int32_t positie);
KR_CAPI void KRVRB_ControleVrstAfdekplaat(STR_VERBINDING* vrb, int32_t zijde, int32_t trekZijde);
KR_CAPI void KRVRB_ControleVrstOpdikplaat(STR_VERBINDING* vrb, int32_t zijde);
KR_CAPI void KRVRB_ControleVrstKolomschot(STR_VERBINDING* vrb, int32_t zijde, int32_t schot);
KR_CAPI void KRVRB_ControleVrstLiggerschot(STR_VERBINDING* vrb, int32_t zijde);
KR_CAPI void KRVRB_ControleVrstOnderlegplaat(STR_VERBINDING* vrb, int32_t zijde);
KR_CAPI void KRVRB_ControleVrstProfielLassen(STR_VERBINDING* vrb, int32_t zijde);
