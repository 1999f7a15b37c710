// The rotational stiffness of a moment joint by the component method of EN 1993-1-8 6.3: the
// stiffness coefficients of the basic components (6.3.2), the equivalent coefficient of several
// bolt rows (6.3.3.1) and the joint stiffness at three moment levels (6.3.1); and the stiffness
// step, the stiffness classification and the rotation capacity of a beam side.
//
// Side a is 2 or 3 (s = a - 2); results in rst[s]. Coefficients k[22] are indexed by the component
// number of EN 1993-1-8 Table 6.11; 1e15 marks an infinitely stiff component.
#pragma once

#include <cstdint>

#include "kr_export.h"

struct STR_VERBINDING;
struct STR_GRENS_PUNT;

constexpr int32_t FRM_6_3_N_GRENS = 44332;
constexpr int32_t ART_STIJFHEIDSKLASSIFICATIE = 44320;
constexpr int32_t ART_MOMENTKLASSIFICATIE = 44321;

// ---- clause functions ------------------------------------------------------------------------------
// Table 6.8: psi, 2.7 for end plates and welded joints (methods 1, 2, 3), 3.1 for method 4.
KR_CAPI float EN3_P18_6_3_1_h6_Tabel_6_8(int32_t eMethode);
// 6.3.1(6): mu = 1 up to 2/3 Mj,Rd, (1.5 Mj,Ed / Mj,Rd)^psi up to Mj,Rd, else 0.
KR_CAPI float EN3_P18_6_3_1_h6(int32_t eMethode, float M_j_Ed, float M_j_Rd);
// 6.3.2: the coefficients of side a into k (filled with 1e15 by the caller), the lever arm z and
// k_eq.
KR_CAPI void EN3_P18_6_3_2(STR_VERBINDING* vrb, int32_t zijde, float* k, float* z, float* k_eq);
// 6.3.3.1: keff per row from k3, k4, k5, k10 of the rows, z_eq and k_eq.
KR_CAPI void EN3_P18_6_3_3_1(STR_VERBINDING* vrb, int32_t zijde, const float* k3, const float* k4, const float* k5,
                             const float* k10, float* keff, float* z_eq, float* k_eq);
// 6.3.3.1(3): z_eq = sum keff h^2 / sum keff h over the active rows.
KR_CAPI float EN3_P18_6_3_3_1_h3(STR_VERBINDING* vrb, int32_t zijde, const float* keff);
// 6.3.1: the stiffness of an end-plate or welded side into rst[s]; status 254 for a normal force
// above 5 % of the plastic resistance of the beam.
KR_CAPI void EN3_P18_6_3_1(STR_VERBINDING* vrb, int32_t zijde);

// 6.3.4: the stiffness of a base plate into rst[s] (Tables 6.11 and 6.12); the same status 254.
KR_CAPI void EN3_P18_6_3_4(STR_VERBINDING* vrb, int32_t zijde);
// Table 6.11 for a base plate: k13 (concrete with grout), k14 (1e15), k15 (plate in bending under
// tension) and k16 (anchor bolts) into k.
KR_CAPI void EN3_P18_6_3_4_Tabel_6_11_voetplaat(STR_VERBINDING* vrb, int32_t zijde, float Ec, float E, float lc,
                                                float bc, float tp, float As, float Lb, float* k);
// Table 6.12: the base-plate stiffness from the tension and compression levers and stiffnesses.
KR_CAPI float EN3_P18_6_3_4_Tabel_6_12(float MjRd, float NEd, float mu, float E, float zT, float zC, float kT,
                                       float kC);
// Internal: the compressed length and area of the concrete under a base plate.
void BepDrukzoneVoetplaat(const STR_VERBINDING* vrb, int32_t zijde, float* lengte, float* oppervlak);
// Internal: status 254 when |N,Ed| of the beam exceeds 5 % of its plastic resistance.
void Vrb_StijfheidNormaalkrachtToets(STR_VERBINDING* vrb, int32_t zijde);

// ---- the stiffness step of a side ------------------------------------------------------------------
// Clears rst[s] and computes the stiffness when M_vud >= 0.001.
KR_CAPI void KRVRB_BepStijfheid(STR_VERBINDING* vrb, int32_t zijde);
// The value at |x| over n points with decreasing limits; flag 0 above the first limit.
KR_CAPI void KRVRB_BepInterpolatieStijfheid(int16_t n, const float* grenzen, const float* waarden, float x,
                                            float* waarde, int32_t* vlag);
// S_j of side a at the moment M (6.3.1(4), formula 6.27): S_j,ini / mu with mu of 6.3.1(6), S_j,ini
// the level at 2/3 Mj,Rd. False when |M| exceeds Mj,Rd (S_j is then not defined; *S the stiffness
// at Mj,Rd) or the side has no stiffness.
bool KRVRB_BepStijfheidBijMoment(const STR_VERBINDING* vrb, int32_t zijde, float M, float* S);
// The stiffness class, its article and figure, and the check against the stiffness of the frame
// model (messages 282 and 290).
KR_CAPI void KRVRB_BepStijfheidsClassificatie(STR_VERBINDING* vrb, int32_t zijde);
// The rotation capacity of side a into ucr.Rotatie_Kapaciteit (and rst.Phi_Vud).
KR_CAPI void SP2_A_3_8(STR_VERBINDING* vrb, int32_t zijde);
// The classification boundary points for the report: mode 1 a base plate (with lambda0), else the
// rigid boundary of Figure 5.4.
KR_CAPI void KRVRB_BepStijfheidsGrenzen(int32_t mode, float lambda0, int32_t klassificatie, int16_t maxPunten,
                                        STR_GRENS_PUNT* punten, int16_t* aantal);
// The relative moment-rotation points (pairs x, y; pair 0 the origin) and h Mb / (E Ib); the third
// argument is not read.
KR_CAPI void KRVRB_BepRelStijfheidsRelaties(STR_VERBINDING* vrb, int32_t zijde, int32_t ongebruikt, float* punten,
                                            float* verhouding);
// The estimated initial stiffness of a connection type from four choices (q1 to q4 the second,
// third, fourth and sixth arguments; the fifth and seventh are not used); 1, or 0 for an unknown type.
KR_CAPI int32_t Cost_C1_Schatting_Stijfheid(int32_t type, int32_t q1, int32_t q2, int32_t q3, int32_t ongebruikt1,
                                            int32_t q4, int32_t ongebruikt2, float E, float z, float t,
                                            float* stijfheid);
