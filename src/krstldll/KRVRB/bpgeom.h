// Geometry preparation of a beam-to-column connection: per beam side and plate a table of the parts
// that stiffen the plate (flanges, stiffeners, cover plates, haunch flanges, plate edges) sorted
// by level, with the web between each two; from it every bolt row gets its web, its nearest
// flanges, its location class (the row kinds of EN 1993-1-8 Tables 6.4 to 6.6) and the distances
// m1, e, m2, p and b of its T-stub; and the compression points of each beam side.
//
// Positions are measured upwards from the bottom edge of the fastening plate of the side (a level
// L from the connection centre is L - Exc + H / 2 with the fastener's height H and eccentricity
// Exc). Plate 1 is the column side (the flange of the continuous member), plate 2 the fastening
// plate. The tables are plf[entry][plate - 1][c] (entries 0 to 7, by decreasing position) and
// pll[zone][plate - 1][c] (zone i lies below entry i), c = side - 2.
//
// Flange kinds (FlensType): 0 nothing stiffening, 1 flange, stiffener or cover plate, 2 sloping
// haunch flange, 4 plate edge or member end, 5 end of a haunch without flange. Web kinds (LijfType):
// 0 no web, 1 member web, 2 web of a haunch of kind 1, 3 web of a haunch of kind 2 or 3, 4 the
// column flange acting as web or the wall of a rectangular hollow section. Location kinds
// (LokatieType): 0 the row does not act in tension, 1 a row beyond a flange in a plate part without
// web, 2 a row next to a flange or stiffener, 3 an inner row, 4 an end row, 5 a base-plate row
// outside the column width.
#pragma once

#include <cstdint>

#include "kr_export.h"

struct STR_VERBINDING;
struct STR_BOUTRIJGEGEVENS;

// Flange and web kinds.
constexpr int32_t VRB_FLENS_GEEN = 0;
constexpr int32_t VRB_FLENS_FLENS = 1;
constexpr int32_t VRB_FLENS_CONSOLEFLENS = 2;
constexpr int32_t VRB_FLENS_RAND = 4;
constexpr int32_t VRB_FLENS_CONSOLE_EIND = 5;
constexpr int32_t VRB_LIJF_GEEN = 0;
constexpr int32_t VRB_LIJF_PROFIEL = 1;
constexpr int32_t VRB_LIJF_CONSOLE_1 = 2;
constexpr int32_t VRB_LIJF_CONSOLE_2 = 3;
constexpr int32_t VRB_LIJF_FLENS = 4;
constexpr int VRB_MAX_VERSTERKINGEN = 8;

// Builds both tables of side a (2, 3) and the plate (1, 2); the number of entries into *aantal.
KR_CAPI void KRVRB_BepPlaatsVersterkingen(STR_VERBINDING* vrb, int32_t zijde, int32_t plaat, int32_t* aantal);
// Inserts one reinforcement before the first entry strictly below it (after entries at the same
// position); the zone below it loses its web. A full table (8) is left as it is. *index becomes the
// 1-based number of the zone below the new entry.
void KRVRB_VoegVersterkingToe(STR_VERBINDING* vrb, int32_t bovOnd, int32_t zijde, int32_t plaat, int32_t* aantal,
                              float plaats, float t, float a, int32_t flensType, int32_t* index);
// Sets the web of zone `zone` (1-based).
void KRVRB_ZetLijfZone(STR_VERBINDING* vrb, int32_t zijde, int32_t plaat, int32_t zone, float t, float r, float a,
                       int32_t lijfType);
// The web of the zone that row r lies in; a row outside every zone keeps its values.
void KRVRB_BepBoutrijLijf(const STR_VERBINDING* vrb, int32_t zijde, int32_t rij, int32_t plaat,
                          STR_BOUTRIJGEGEVENS* R);
// The rows directly above and below row r, 0 when there is none.
void KRVRB_BepBuurBoutrijen(const STR_VERBINDING* vrb, int32_t zijde, int32_t plaat, int32_t rij, int32_t* boven,
                            int32_t* onder);
// The nearest reinforcements above ([0]) and below ([1]) row r, each only when no row lies
// between.
void KRVRB_BepBoutrijFlenzen(const STR_VERBINDING* vrb, int32_t zijde, int32_t rij, int32_t boven, int32_t onder,
                             int32_t plaat, STR_BOUTRIJGEGEVENS* R);
// The location class and the T-stub distances of row r at the plate.
void KRVRB_BepBoutrijLokatie(STR_VERBINDING* vrb, int32_t zijde, int32_t plaat, int32_t rij);
// The distance of row r to the wall of a circular hollow section on a base plate, less f sqrt 2 times
// the web weld.
float Vrb_BepAfstandBoutTotBuis(const STR_VERBINDING* vrb, int32_t zijde, int32_t rij, float f);
// The geometry preparation of a connection: per bolted beam side the web, flanges and location of
// every row, the aligned compression points of a splice (type 3), and the compression points and
// effective widths of the compression zones of every present beam side.
KR_CAPI void KRVRB_BepGeometrie(STR_VERBINDING* vrb);
