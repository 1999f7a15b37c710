// The bolt rows of a bolted beam side: per location, plate and row the effective lengths of its
// T-stub (EN 1993-1-8 6.2.6.4 and 6.2.6.5) and the resistances of its bolts (Table 3.4), the edge
// distance n, the force-distribution factor and the lever arms to the compression point; and the
// governing yield-line pattern of the end plate, in which rows act alone or in groups.
//
// Side a is 2 or 3 (beam index c = a - 2); plates 1 (the column flange) and 2 (the end plate); rows
// and bolts from 1. The row records are brg[row - 1][plate - 1][location][c].
#pragma once

#include <cstdint>

#include "kr_export.h"

struct STR_VERBINDING;

// The most yield-line patterns of a side; a pattern holds one effective length per row.
constexpr int VRB_MAX_VLOEILIJNPATRONEN = 242;
// Formula code of the bearing resistance limited to the shear resistance.
constexpr int32_t FRM_3_6_1_h5_GATSPELING = 44310;

// Fills the bolt-row records of every location of side a and rsm.h, rsm.Artikel.
KR_CAPI void KRVRB_BepBoutrijGeometrie(STR_VERBINDING* vrb, int32_t zijde);
// The T-stub of the plate (the column flange stiffened or not, or the end plate) and the bolt
// resistances of one row and bolt at location 0.
KR_CAPI void KRVRB_BepBoutrijDataEnCapaciteit(STR_VERBINDING* vrb, int32_t zijde, int32_t plaat, int32_t rij,
                                              int32_t bout);
KR_CAPI void KRVRB_BepBoutrijDataEnCap_KolomFlens_Onverstijfd(STR_VERBINDING* vrb, int32_t zijde, int32_t plaat,
                                                              int32_t rij);
KR_CAPI void KRVRB_BepBoutrijDataEnCap_KolomFlens_Verstijfd(STR_VERBINDING* vrb, int32_t zijde, int32_t plaat,
                                                            int32_t rij);
KR_CAPI void KRVRB_BepBoutrijDataEnCap_Kopplaat(STR_VERBINDING* vrb, int32_t zijde, int32_t plaat, int32_t rij);
// The Table 3.4 resistances of bolt `bout` of row r at location `plek` (0-based) and the plate into
// its row record; when the clearance rule lowers the bearing resistance, status 357. Blind bolts in
// the column flange are limited to their own resistances.
KR_CAPI void KRVRB_BepBoutrijCapaciteit(STR_VERBINDING* vrb, int32_t zijde, int32_t plek, int32_t plaat,
                                        int32_t rij, int32_t bout);
// The Table 3.4 bearing resistance of the bolt in row r and line `lijn` (from 1, line 1 next to the
// column) of a fin plate's beam-web bolts under a force along the beam: in the beam web (plaat 1)
// towards the beam end, in the fin plate (plaat 2) towards its free edge; 0 outside a fin plate.
KR_CAPI float KRVRB_BepStuikFinplaatLangs(const STR_VERBINDING* vrb, int32_t zijde, int32_t plaat, int32_t rij,
                                          int32_t lijn);

// The governing yield-line pattern of the end plate of beam c: one effective length per row into
// rijLengtes (10), the pattern of least sum of length times row force over the active rows (the
// first of equal ones). Returns the number of patterns; above 242 the output is left as it is.
KR_CAPI int32_t KRVRB_MaatgevendVloeilijnPatroon(STR_VERBINDING* vrb, int32_t c, float* rijLengtes);
// The recursive enumerator of the patterns: on the row records of plate index `plaat` of beam c,
// the circular (soort 0) or non-circular (1) lengths; mode 0 the pattern of rows alone, mode 1 the
// patterns with at least one group. `rij` is the first row of the segment to vary (rows from 1; a
// segment ends at the first row with a flange above it), `diepte` the groups chosen so far,
// groepStart[10] and groepBinnen[10] mark per row the lowest and the further rows of a chosen group.
// The patterns go into tabel[242][10] at *aantal, which counts on past 242. Returns *aantal.
KR_CAPI int32_t KRVRB_Leff_VloeilijnPatronen(const STR_VERBINDING* vrb, int32_t plaat, int32_t c, int32_t soort,
                                             int32_t mode, int32_t rij, int32_t* aantal, int32_t diepte,
                                             int32_t* groepStart, int32_t* groepBinnen, float* tabel);
