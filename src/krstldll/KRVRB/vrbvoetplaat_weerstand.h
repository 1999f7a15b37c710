// The resistance of a column base to EN 1993-1-8 6.2.8: the components of both sides
// (6.2.8.3(2) to (5)), the moment resistance of Table 6.7 under a normal force with a moment and the
// resistance to a normal force alone (6.2.8.2).
#pragma once

#include <cstdint>

struct STR_VERBINDING;
struct EN3_TStukModi;

// One side of the base: 0 at the upper plate edge (the left side of Table 6.7), 1 at the lower edge
// (the right side, which a positive moment compresses). Forces in N, levers in mm from the column axis.
struct VRB_VOETPLAAT_ZIJDE {
    float F_c_pl = 0;  // concrete under the flange, fjd beff leff (6.2.6.9)
    float F_c_fc = 0;  // column flange and web in compression, Mc,Rd / (h - tf) (6.2.6.7)
    float F_C = 0;     // the compression resistance of the side: the smaller
    float z_C = 0;     // lever of the flange centre
    float F_t_pl = 0;  // base plate in bending with its anchors, Table 6.2 (6.2.6.11)
    float F_t_wc = 0;  // column web in tension (6.2.6.3)
    float F_T = 0;     // the tension resistance of the side: the smaller, 0 without anchors
    float z_T = 0;     // lever of the anchor row
    int32_t rij = -1;  // 0-based anchor row of the side, -1 for none
};

// The T-stub of the base plate at an anchor row beyond a column flange (Table 6.6, the row outside
// the tension flange): m to the toe of the flange weld (the diagonal to the flange tip when the
// anchors stand wider than the column), ex to the plate end, e the edge distance across, the gauge
// w and the effective lengths of the circular and the other patterns.
struct VRB_VOETPLAAT_TSTUK {
    float m = 0, ex = 0, e = 0, w = 0, l_cp = 0, l_nc = 0;
};

// Table 6.7 for N (tension positive) and M (positive compressing the right side): M_j,Rd with the
// sign of M; *geval the row of the table: 1 left in tension and right in compression, 2 both in
// tension, 3 left in compression and right in tension, 4 both in compression. N = 0 counts as
// compression (e infinite). M = 0 has no moment resistance: 0 and row 0.
double KRVRB_Voetplaat_Tabel_6_7(double N, double M, const VRB_VOETPLAAT_ZIJDE& links,
                                 const VRB_VOETPLAAT_ZIJDE& rechts, int32_t* geval);

// Whether the components describe the base of side a: an I-shaped or rectangular hollow column,
// two anchors a row, every row beyond a column flange and at most one row on each side.
bool KRVRB_Voetplaat_ComponentenGelden(const STR_VERBINDING* vrb, int32_t zijde);

// The side of anchor row rij (0-based) of side a: 0 above the column's middle, 1 below it.
int32_t KRVRB_Voetplaat_RijZijde(const STR_VERBINDING* vrb, int32_t zijde, int32_t rij);

// The T-stub of anchor row rij (0-based) of side a; false when the row does not lie beyond a flange.
bool KRVRB_Voetplaat_TStukRij(const STR_VERBINDING* vrb, int32_t zijde, int32_t rij, VRB_VOETPLAAT_TSTUK* t);

// The components of side a from the bearing zone (rvt) and the anchor resistances (F_tud of the
// bolt-row records), with the plate's fy and gamma_M0 and the overhangs limited to c. Stored for the
// report: per anchor row in its bolt-row record the T-stub (Ftd, Formule, eBezwijkVorm, Lef) and the
// column web (Ftd_TrekKolomlijf, Lef_TrekKolomlijf); per side in rsm the concrete (FddLijfZijdeDP)
// and the column flange and web (FddLijfZijdeEP), index 0 the upper side.
void KRVRB_Voetplaat_BepComponenten(STR_VERBINDING* vrb, int32_t zijde, float fy, float gamma_M0, float boven,
                                    float onder, float zij);

// The modes of Table 6.2 behind the plate's tension resistance of anchor row rij (0-based) of side a,
// with the plate's fy and gamma_M0 as KRVRB_Voetplaat_BepComponenten takes them; false when the row
// does not lie beyond a flange.
bool KRVRB_Voetplaat_TStukModi(const STR_VERBINDING* vrb, int32_t zijde, int32_t rij, float fy, float gamma_M0,
                               EN3_TStukModi* md);

// Both sides as KRVRB_Voetplaat_BepComponenten stored them.
void KRVRB_Voetplaat_Zijden(const STR_VERBINDING* vrb, int32_t zijde, VRB_VOETPLAAT_ZIJDE z[2]);
