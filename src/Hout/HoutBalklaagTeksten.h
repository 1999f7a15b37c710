// The joist floor's texts: string-table numbers (strings/hout_balklaag.tsv) and its report's text
// group.
#pragma once

#include "plat_win32.h"

enum HoutBalklaagTekst : UINT {
    HBL_TXT_ALGEMEEN = 67800,       // page captions
    HBL_TXT_BELASTINGEN = 67801,
    HBL_TXT_BEREIK_EERSTE = 67802,  // 67802..67810 general page, 67811..67821 load page: range messages
    HBL_TXT_HOH_BREEDTE = 67822,    // "H.o.h. < Balkbreedte"
    HBL_TXT_BALKBREEDTE = 67823,
    HBL_TXT_LABEL_0MEAN = 67824,
    HBL_TXT_LABEL_OGENBLIKKELIJK = 67825,
    HBL_TXT_LABEL_BIJKOMEND = 67826,
    HBL_TXT_LABEL_NETTO_EIND = 67827,
    HBL_TXT_TITEL = 67828,          // the report's heading when the host gives none
    HBL_TXT_ONBEREKENBAAR = 67829,  // "%s": a record that cannot be calculated
    HBL_TXT_GEEN_OVERSPANNING = 67830,  // 67830..67835 the field that makes it so
    HBL_TXT_GEEN_OPLEGLENGTE = 67831,
    HBL_TXT_GEEN_HOH = 67832,
    HBL_TXT_GEEN_BREEDTE = 67833,
    HBL_TXT_GEEN_HOOGTE = 67834,
    HBL_TXT_GEEN_EMODULUS = 67835,
    HBL_TXT_DUUR_EERSTE = 67840,    // 67840..67843 load-duration classes, permanent to short-term
    HBL_TXT_VLAK_EERSTE = 67844,    // 67844..67846 contact areas 50, 100, 500 mm
    HBL_TXT_GEEN_ACTIEF = 67847,    // summary row when no combination is active
};

constexpr int HOUT_GROEP_BALKLAAG = 16027;
constexpr int HOUT_TABEL_BALKLAAG = 15022;
