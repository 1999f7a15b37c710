// Haunch (console) rules of the formula sheet B-88-106: the slope of a haunch, its compression zone
// and the conversion of a throat between weld forms.
#pragma once

#include <cstdint>

#include "kr_export.h"

struct STR_VERBINDING;

// The slope [radians] of haunch kon[z - 1][a - 2] against the beam axis (z 1 top, 2 bottom).
KR_CAPI float SB_88_106_Bep_KonHoek(const STR_VERBINDING* vrb, int32_t zijde, int32_t z);
// Half the haunch web height.
KR_CAPI float SB_88_106_Bep_KON_DrukZone(const STR_VERBINDING* vrb, int32_t zijde, int32_t z);
// A throat converted between weld forms: a double fillet weld (3) carries half of a single one.
float SB_88_106_OmrekenLasdikte(float a, int32_t van, int32_t naar);

// What the welds of one haunch (side zijde, flange side z) are sized for. On the compression side the
// moment M, M_c of the haunch toe held to the beam's own moment resistance, with the beam flange's
// force (M / M_el) b t_f f_y over 2 (5 t_f + t_w) (a haunch without flange: over its length l); on the
// tension side the force of the bolt rows in the haunch web over its height (kind 2) or their
// effective lengths (kinds 1, 3), and that of the row at the haunch flange over its width.
struct ConsoleLasKrachten {
    int32_t keuze = 0;       // the haunch kind, 0 none
    bool trek = false;       // the haunch lies on the tension side
    float M = 0.0f;          // compression: the moment the haunch is sized for
    float Mc = 0.0f;         // compression: M_c of the haunch toe
    float Mb = 0.0f;         // compression: the beam's moment resistance
    float Fflens = 0.0f;     // the force of the flange welds aff and afe
    float bFlens = 0.0f;     // the length or width it acts on
    float Flijf = 0.0f;      // the force of the web welds (the tension side; kinds 1, 3 in compression)
    float lLijf = 0.0f;      // the length it acts on
    int32_t rijFlens = 0;    // tension, bolted: the row at the haunch flange, 0 none
    float verhFlens = 0.0f;  // its ratio FVerh (welded: 1)
};
// meld: report the soft assertions of rows that cannot be found (the rules do, the report does not).
ConsoleLasKrachten SB_88_106_ConsoleLasKrachten(const STR_VERBINDING* vrb, int32_t zijde, int32_t z, bool meld);
