// The vertical geometry of a beam-to-column connection (types 1 to 6): where the top and bottom of
// the fastening plate, of the beam, of the haunch and of the column lie as seen from one member
// side and how high, wide and thick the fastener is; the compression zones of a bolted and a welded
// beam end; and the column flange stresses from the column forces.
//
// Levels are vertical distances in mm from the connection centre, positive upwards. Side a is 1
// (the column below), 2 (right beam), 3 (left beam) or 4 (the column above); beam parts only exist
// for 2 and 3. Fastening methods (pa.Methode): 1 and 3 bolted end plate, 2 welded, 5 web angles,
// 6 shear end plate, 7 fin plate (the end-plate record holds the plates of 6 and 7). A method or
// haunch kind outside these reports "Unknown connection method" or "Unknown connection part" and
// gives 0. Haunch kinds (kon.Keuze): 0 none, 1 and 3 a haunch of web height h, 2 one with a
// flange (h + tf); the kind is taken from the bottom haunch for both positions.
#pragma once

#include <cstdint>

#include "kr_export.h"

struct STR_VERBINDING;
struct STR_PROFIEL_GEG;
struct STR_MATERIAAL_GEG;
struct STR_INVOER_GEG;

// Haunch positions.
constexpr int32_t VRB_CONSOLE_BOVEN = 1;
constexpr int32_t VRB_CONSOLE_ONDER = 2;

// ---- levels and sizes ---------------------------------------------------------------------------------
KR_CAPI float KRVRB_BepBovenkantPlaat(const STR_VERBINDING* vrb, int32_t zijde);
KR_CAPI float KRVRB_BepOnderkantPlaat(const STR_VERBINDING* vrb, int32_t zijde);
// Top and bottom of member a - 1 at the connection: pa.Exc +- H / (2 cos pa.Hoek).
KR_CAPI float KRVRB_BepBovenkantProfiel(const STR_VERBINDING* vrb, int32_t zijde);
KR_CAPI float KRVRB_BepOnderkantProfiel(const STR_VERBINDING* vrb, int32_t zijde);
// The haunch height at position 1 (top) or 2 (bottom): h, or h + tf for a haunch with a flange.
KR_CAPI float KRVRB_BepConsoleHoogte(const STR_VERBINDING* vrb, int32_t zijde, int32_t positie);
// Top and bottom of the connection: the plate edge, or (welded, or a plate edge within 0.01 of the
// centre) the profile edge beyond its haunch.
KR_CAPI float KRVRB_BepBovenkantVerbinding(const STR_VERBINDING* vrb, int32_t zijde);
KR_CAPI float KRVRB_BepOnderkantVerbinding(const STR_VERBINDING* vrb, int32_t zijde);
// The column top as seen from side a: pa[3].L, raised for the right and lowered for the left beam by
// H(column) / 2 tan(pa[3].SnijHoek).
KR_CAPI float KRVRB_BepBovenkantKolom(const STR_VERBINDING* vrb, int32_t zijde);
KR_CAPI float KRVRB_BepHoogteVerbindingsmiddel(const STR_VERBINDING* vrb, int32_t zijde);
KR_CAPI float KRVRB_BepExcVerbindingsmiddel(const STR_VERBINDING* vrb, int32_t zijde);
// Width of the fastener; for web angles the leg chosen by `been` (1 the leg at the end face when
// the short leg lies there).
KR_CAPI float KRVRB_BepBreedteVerbindingsmiddel(const STR_VERBINDING* vrb, int32_t zijde, int32_t been);
KR_CAPI float KRVRB_BepDikteVerbindingsmiddel(const STR_VERBINDING* vrb, int32_t zijde);
// Thickness of the flange plate on a column turned about its weak axis (types 2, 4, 5, 6); else 0.
KR_CAPI float KRVRB_BepDikteFlensplaat(const STR_VERBINDING* vrb, int32_t zijde);
// The gap between the continuous and the ending member; with `metFlensplaat` 1 the flange plate
// thickness added.
KR_CAPI float KRVRB_BepAfstand_DoorgProfiel_EindProfiel(const STR_VERBINDING* vrb, int32_t zijde,
                                                        int32_t metFlensplaat);
// Where row r (from 1) of side a lies against the beam: 1 below its bottom (the bottom haunch),
// 0 above its top (the top haunch), -1 within the beam depth.
KR_CAPI int32_t KRVRB_BepConZijdeBijPlaatsRij(const STR_VERBINDING* vrb, int32_t zijde, int32_t rij);

// ---- compression zones --------------------------------------------------------------------------------
// The compression (or tension) point of a haunch measured from its height reference; angle in
// degrees, positie 1 upper, 2 lower.
KR_CAPI float KRVRB_BepaalPlaatsDrukEnTrekpuntConsoleTovConsoleHoogte(float hoek, float tfLigger, int32_t conKeuze,
                                                                     float conHoogte, float conLengte, float conTf,
                                                                     int32_t positie);
// The effective width b and the place p of the compression zone of a bolted end plate: column
// kind (1 rolled), column tf, r and half tw, the column length e beyond the plate (9999 without a
// column), beam angle (degrees) and flange thickness, end plate thickness, flange weld throat, the
// plate projection m beyond the beam flange (negative inside), the haunch kind, height, length,
// flange thickness and angle, and positie 1 upper or 2 lower.
KR_CAPI void KRVRB_BepaalPlaatsDrukpunt_Gebout(int32_t kolomSoort, float tfc, float rc, float halveTwc, float e,
                                               float hoek, float tfb, float tp, float af, float m, int32_t conKeuze,
                                               float conHoogte, float conLengte, float conTf, float conHoek,
                                               int32_t positie, float* b, float* p);
// The same for a welded beam end.
KR_CAPI void KRVRB_BepaalPlaatsDrukpunt_Gelast(int32_t kolomSoort, float tfc, float rc, float halveTwc, float e,
                                               float hoek, float tfb, float af, int32_t conKeuze, float conHoogte,
                                               float conLengte, float conTf, float conHoek, int32_t positie, float* b,
                                               float* p);

// ---- column stresses -----------------------------------------------------------------------------------
// The mean flange stresses of the column above (k = 0) and below (k = 1) at each present beam side
// into rsm.SigmaNdFlens[k] and rsm.SigmaNdLijf[k].
KR_CAPI void KRVRB_BepSpanningenKolomprofiel(STR_VERBINDING* vrb);
// Flange forces F1, F2 and mean flange stresses of an I-shaped or rectangular hollow member
// pg[iProfiel] under the strong-axis moment M and the normal force N (V is not used). Status 0
// elastic or elasto-plastic, 1 the moment exceeds the plastic moment, 2 a flange force was clamped
// to the flange squash load.
KR_CAPI void KRVRB_BepFlensKracht(float M, float N, float V, const STR_PROFIEL_GEG* pg, const STR_MATERIAAL_GEG* mg,
                                  const STR_INVOER_GEG* ig, int32_t iProfiel, int32_t iDoorsnede, float* F1,
                                  float* F2, float* sigma1, float* sigma2, int32_t* status);
