// Minimum cover of EN 1992-1-1 4.4.1 in the concrete library's own form: the cover library
// converts its per-face record into this one (EN_min_dekking_inv_2_str), the concrete library
// fills the results, and the cover library writes them back (EN_min_dekking_str_2_inv).
#pragma once

#include <cstdint>

#pragma pack(push, 4)
// One bar kind of a face: the main bars (0), the stirrups or the outer layer (1), another (2).
struct EN2_DEKKING_STAAF {
    double diam;       // bar diameter (0: none)
    int32_t bEigen;    // 1: the bond cover below is the user's own
    double c_b;        // the user's bond cover
    // results
    double cmin_b;     // Table 4.2: the diameter (or the user's), + 5 mm for dg > 32 mm
    double cmin_dur;   // Table 4.4N (4.5N for prestressing steel)
    double cmin;       // (4.2) max(cmin,b; cmin,dur + dc,dur,gamma - dc,dur,st - dc,dur,add; 10)
    double cnom;       // (4.1) cmin + dc,dev
};

struct EN2_MINIMUMDEKKING {
    int32_t eMilieu;        // MIL_milieuklassen
    int32_t iLevensduur;    // design working life in years (50, 100)
    int32_t bPlaat;         // member with slab geometry
    int32_t bKwaliteit;     // special quality control of the concrete production
    int32_t eLaagModus;     // 1 the cover is to the main bars, 2 to the outer layer (entry 1)
    int32_t bVoorspanning;  // prestressing steel (Table 4.5N)
    double fck;             // 0: read from the grade text
    double dg;              // largest aggregate size
    char szKwaliteit[48];
    EN2_DEKKING_STAAF Staaf[3];
    // results
    int32_t eStructuurKlasse;  // Table 4.3N
    double delta_c_dev;        // 4.4.1.3 with the annex
    double cmin;               // the minimum cover of the face, measured as its cover is
    double cnom;               // cmin + dc,dev
};
#pragma pack(pop)

extern "C" {

// Table 4.3N: the structural class, S4 for 50 years, +2 for 100 years or more, -1 for a strength
// class at or above C30/37 (X0, XC1), C35/45 (XC2, XC3), C40/50 (XC4, XD1, XD2, XS1), C45/55 (XD3,
// XS2, XS3), -1 for a slab geometry, -1 for special quality control; between S1 and S6. The
// Dutch annex keeps the recommended table (rule chosen). 0 under the older codes.
int32_t EN2_P11_4_4_1_2_table_4_3_N(int32_t eMilieu, int32_t iLevensduur, double fck, int32_t bPlaat,
                                    int32_t bKwaliteit);
// 4.4.1: fills the results of a cover record (structural class, per bar kind cmin,b, cmin,dur,
// cmin and cnom, and the face's cmin: the main bars' cmin in layer mode 1, max(cmin of the outer
// layer, cmin of the main bars - the outer layer's diameter) in mode 2). KRBET_OK, or KRBET_NOT_OK
// (results 0) under the older codes or for a null record.
int32_t KRBET_bepaal_min_dekking_str(EN2_MINIMUMDEKKING* Dekking);

}  // extern "C"
