// Section dimensions of a member as seen in the connection: a member turned about its weak axis
// has its height and width, web and flange swapped. The connection code reads the dimensions of
// a member only through these functions. The member index is the position - 1 (index 4, the
// fifth member of a tube joint, has the section of the chord, index 0). A refused dimension is 0;
// a section kind the rule does not cover raises "Unknown section type".
#pragma once

#include <cstdint>

#include "kr_export.h"

struct STR_VERBINDING;

KR_CAPI float ProfAfm_H(const STR_VERBINDING* vrb, int32_t i);
KR_CAPI float ProfAfm_B(const STR_VERBINDING* vrb, int32_t i);
KR_CAPI float ProfAfm_tw(const STR_VERBINDING* vrb, int32_t i);
KR_CAPI float ProfAfm_tf(const STR_VERBINDING* vrb, int32_t i);
KR_CAPI float ProfAfm_r(const STR_VERBINDING* vrb, int32_t i);
// Web height; mode 1 gives the full height of an I-section.
KR_CAPI float ProfAfm_hLijf(const STR_VERBINDING* vrb, int32_t i, int32_t mode);
// Shear area along the load: mode 1 h tw, mode 3 A - the flange area outside the web, otherwise
// (h - 2 tf) tw for an I-section.
KR_CAPI float ProfAfm_A_Vz(const STR_VERBINDING* vrb, int32_t i, int32_t mode);
// Smallest and largest gauge of the bolts on the column for a clearance c.
KR_CAPI float ProfAfm_Kolom_MinHoh(const STR_VERBINDING* vrb, float c);
KR_CAPI float ProfAfm_Kolom_MaxHoh(const STR_VERBINDING* vrb, float c);

// The longest stiffener of width b between the flanges of a profile h, tf at the angle (degrees).
KR_CAPI float KRVRB_BepMaxSchotLengte(float h, float tf, float hoek, float b);
// Position of the haunch end: afstand / cos(hoek) + lengte.
KR_CAPI float KRVRB_BepConPlaats(float afstand, float lengte, float hoek);
// Angles of the haunch kon[positie - 1][zijde - 2]: the beam angle, the haunch angle, the start
// angle and the rest angle, in degrees when `graden` is not 0, else in radians.
KR_CAPI void KRVRB_BepConHoeken(const STR_VERBINDING* vrb, int32_t zijde, int32_t positie, int32_t graden,
                                float* liggerHoek, float* consoleHoek, float* startHoek, float* restHoek);
