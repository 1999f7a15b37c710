// Bolt questions of a beam side: the order in which its bolt rows are walked, the tension and the
// compression flange of a moment direction, row activity, the bolt-pattern distance limits, the
// minima over the two plates of a row, the base-plate geometry, and forwarders to the bolt
// clauses of EN 1993-1-8.
//
// Sides a: 2 the right beam, 3 the left beam (beam index c = a - 2). Rows are numbered from 1 at
// the bottom row of the fastening plate; row r lies at btp.v[r - 1] above the bottom edge. The
// row records are brg[row][plate][location][c] of the intermediate results: plate 0 the member
// the bolts bear on (column flange), 1 the connecting part (end plate). A row is active while its
// LokatieType is positive; switching it off negates the value.
#pragma once

#include <cstdint>

#include "kr_export.h"

struct STR_VERBINDING;

// Moment direction (pa.eMomentRichting): -1 puts the tension at the top.
constexpr int32_t VRB_MOMENT_TREK_BOVEN = -1;
// Flange side codes.
constexpr int32_t VRB_FLENS_BOVEN = 1;
constexpr int32_t VRB_FLENS_ONDER = 2;
// Article codes of the bolt rules.
constexpr int32_t ART_TABEL_3_3 = 44308;
constexpr int32_t ART_GEBOUTE_MOMENTVERBINDING = 44325;

// ---- rows of a side --------------------------------------------------------------------------------
// The tension and the compression flange (1 top, 2 bottom) of a moment direction.
KR_CAPI void KRVRB_BepTrekEnDrukZijde(int32_t eMomentRichting, int32_t* trekZijde, int32_t* drukZijde);
// Start, end and step of a walk over n rows: variant 1 from the tension flange toward the
// compression flange, variant 2 the other way (moment directions -1 and 1; any other direction
// walks upwards in both variants). The walk runs from start while the row differs from end + step.
// Returns the step.
KR_CAPI int32_t KRVRB_BepBoutRijLoopVariabelen(int32_t eMomentRichting, int16_t n, int32_t variant, int32_t* start,
                                               int32_t* eind, int32_t* stap);
// Whether row r of side a takes part in the pattern evaluation and the stiffness: for a base plate
// an end-plate row on the tension side of the neutral axis; otherwise a row active at the column
// flange (type 3: at the other end plate) with a positive end-plate kind and length and a positive
// force rsm.FTD.
KR_CAPI int32_t KRVRB_IsBoutrijActief(const STR_VERBINDING* vrb, int32_t zijde, int32_t rij);
// Whether row r of side a is active at both plates (base plate: the end plate; type 3: both end
// plates). The plate argument does not matter.
KR_CAPI int32_t KRVRB_IsActieveBoutrij(const STR_VERBINDING* vrb, int32_t zijde, int32_t plaat, int32_t rij);
// The sum of rsm.FTD over the rows of side a with a positive lever arm rsm.h.
KR_CAPI double KRVRB_BepSomKrachtenBoutrijen(const STR_VERBINDING* vrb, int32_t zijde);

// ---- bolts and patterns -----------------------------------------------------------------------------
// 1 when the bolts of side a form single rows through the continuous member: type 3, and types 5
// and 6 whose side uses web angles or a header end plate on a turned I-shaped column without flange
// plates.
KR_CAPI int32_t KRVRB_IsVrbBoutEnkel(const STR_VERBINDING* vrb, int32_t zijde);
// fyb and fub of a bolt grade (EN 1993-1-8 3.1.1(3)); ok and the result are 1 when allowed.
KR_CAPI int32_t KRVRB_BepBoutklasseGegevens(float BoutKwal, float* fyb, float* fub, int32_t* ok);
// The resistances of one bolt: all 34 values forwarded to EN 1993-1-8 Table 3.4 (EN3P18_3.h).
KR_CAPI void KRVRB_BepBoutCapaciteiten(int32_t BoutSoort, int32_t GeroldOfGesneden, int32_t KeuzeKrachtsRichting,
                                       int32_t eindBout, int32_t randBout, float d, float d0, float dm, float e1,
                                       float e2, float p1, float p2, float BoutKwal, float fyb, float fub, float A,
                                       float As, float fu, float t, float Gamma_M2, float* FvRd_schacht,
                                       float* FvRd_draad, float* FbRd_gatspeling, float* FbRd, float* FtRd,
                                       float* BpRd, int32_t* k1_door_afstanden, float* alpha_b, float* k1,
                                       float* alpha_v, float* alpha_v_red_2, float* alpha_v_red_3, float* beta_p,
                                       float* k2);
// Table 3.3 limits (forwarded) with the article 44308; the third argument is not read.
KR_CAPI void KRVRB_BepBoutplaatsingsEisen(float d0, float t, float ongebruikt, int32_t MilieuKorrosief,
                                          int32_t DrukTrek, int32_t BuitensteBoutrij, float e1plooi, float e2plooi,
                                          float s1plooi, float s2plooi, float* e1min, float* e1max, float* e2min,
                                          float* e2max, float* s1min, float* s1max, float* s2min, float* s2max,
                                          int32_t* artikel);
// Local-buckling limits of bolt distances in a plate t, fy: the effective widths of an internal
// element (spacings) and of an outstand (end and edge distances) of width 9999 in uniform
// compression. Returns the EN 1993-1-1 Table 5.2 class of an outstand with c/t = 100 / t.
KR_CAPI int32_t KRVRB_BepPlooiGrenzen(float t, float fy, uint8_t brand, float* e1plooi, float* e2plooi,
                                      float* s1plooi, float* s2plooi);
// The least and largest end and edge distances and spacings of the bolt pattern at side a,
// location (0-based) and plate (1 the column side, 2 the connecting plate), with article 44308.
KR_CAPI void KRVRB_BepBoutrijActMinMaxMaten(STR_VERBINDING* vrb, int32_t zijde, int32_t plek, int32_t plaat,
                                            float* e1min, float* e1max, float* e2min, float* e2max, float* s1min,
                                            float* s1max, float* s2min, float* s2max, int32_t* artikel);
// rsm[a - 2].Artikel = 44325.
KR_CAPI void KRVRB_BepGebouteMomVerb_Artikel(STR_VERBINDING* vrb, int32_t zijde);
// The geometry of a base plate of height h and width b at side a: plate top and bottom, profile top
// and bottom (levels from the connection centre) and the overhangs at the top, the bottom and the
// sides.
KR_CAPI void KRVRB_Voetplaat_BepaalGeometrie(const STR_VERBINDING* vrb, int32_t zijde, float h, float b,
                                             float* plaatBoven, float* plaatOnder, float* profielBoven,
                                             float* profielOnder, float* overstekBoven, float* overstekOnder,
                                             float* overstekZijkant);
// Block tearing near bolt holes: all arguments forwarded to EN 1993-1-8 3.10.2 (EN3P18_3.h).
KR_CAPI float KRVRB_ToetsAfschuivingNabijBoutgaten(float fu, float fy, float t, float d0, int16_t m, int16_t n,
                                                   float L1, float L1min, float L2, float L1plus, float F2, float F1,
                                                   int32_t zijde, float* GammaM0, float* GammaM2, float* Ant,
                                                   float* Anv, float* Capaciteit, float* uc, int32_t* art,
                                                   int32_t* frm);

// ---- minima over the plates of a row (internal) -------------------------------------------------------
// The lesser FtdHerv of the column-flange and end-plate records of row r (types 1 and 3: the end
// plate).
float KRVRB_BepMinFtdHervBoutrij(const STR_VERBINDING* vrb, int32_t zijde, int32_t rij);
// The lesser F_tud of the two plates of row r (type 3: of the two end plates); with the flag, that
// value times the factor of EN 1993-1-8 6.2.7.2(9) divided by the bolts per row.
float KRVRB_BepMinFtudBoutrij(const STR_VERBINDING* vrb, int32_t zijde, int32_t rij, int32_t vlag);
// The lesser F_vud of the two plates of row r (type 3: of the two end plates).
float KRVRB_BepMinFvudBoutrij(const STR_VERBINDING* vrb, int32_t zijde, int32_t rij);
// The actual dimensions of row r for the fit check: the edge distance (the bottom distance dB for
// row 1, the top distance dT for the top row, the lesser of both for a single row, -1e15 between),
// the spacing to the row above (1e15 at the top row), x unchanged and the transverse centre
// distance of the method.
void KRVRB_BepBoutrijActueleMaten(const STR_VERBINDING* vrb, int32_t zijde, int32_t plek, int32_t rij, float x,
                                  float dT, float dB, float* randAfstand, float* hartAfstand, float* waarde,
                                  float* hohDwars);
