// The texts of the masonry pages and exports in the language library (collection
// METSELWERK_TEKSTEN, items by position).
#pragma once

#include "plat_krlib.h"

namespace metselwerk {

enum TekstNr : int {
    T_GRAFISCH = 0,
    T_MATERIAAL,
    T_GEOMETRIE,
    T_BELASTINGEN,
    T_BEREIK_FB,
    T_BEREIK_FB_HEEL,
    T_BEREIK_PERC,
    T_BEREIK_RHO,
    T_BEREIK_FM,
    T_BEREIK_FM_HEEL,
    T_BEREIK_K,
    T_BEREIK_ALFA,
    T_BEREIK_BETA,
    T_BEREIK_FXK1,
    T_BEREIK_FXK2,
    T_BEREIK_T,
    T_BEREIK_H,
    T_BEREIK_L,
    T_BEREIK_KR,
    T_RHO2_LABEL,
    T_BEREIK_KRACHT,
    T_BEREIK_E0,
    T_BEREIK_MBOVEN,
    T_BEREIK_MONDER,
    T_BEREIK_Q,
    T_BEREIK_PSI,
    T_BEREIK_QV,
    T_BEREIK_E0_EN,
    T_TREK_EIGEN_GEWICHT,
    T_TREK_EIGEN_GEWICHT_TITEL,
    T_BEREIK_OPLEGLENGTE,
    T_BEREIK_OPLEGBREEDTE,
    T_BEREIK_A1,
    T_BEREIK_A2,
    T_BEREIK_E,
    T_EXC_BERICHT,  // %.0f: the limit t/4
    T_EXC_TITEL,
    T_FOUTMELDING,
    T_ONDERDEEL,  // %s: the part title
    T_LET_OP,
};

// The text of that item, "\\n" read as a line break; "" when the language library has none.
const char* Tekst(int n);

}  // namespace metselwerk
