// Parametric sections: a solid rectangle of height h and width b with rectangular notches, a
// central hole, chamfers or sloped cuts taken out of it (shape codes 1 to 26), with the test that
// the openings fit and the section values of what is left. Single precision, in the caller's
// length unit; y across the width from the left edge, z up the height from the bottom edge.
#pragma once

#include <cstdint>

#include "plat_krprf.h"

// 0 when the openings of the shape fit the rectangle h x b of the record; otherwise bit 1
// opening 1 too wide, 2 opening 1 too high, 4 opening 2 too wide, 8 opening 2 too high, or 99
// for a shape code the test does not know.
int Parametrisch_OpeningTest(const PROFGEG* p, int16_t vormType, float B1, float H1, float B2, float H2);

// Area a, centroid excy (from the bottom) and excz (from the left), Iy, Iz, It and a_gemiddeld of
// the cut section from h and b of the record (the circle 26 also sets b = h and Wy). A shape code
// above 26 leaves the record as it is.
void Parametrisch_Eigenschappen(PROFGEG* p, int16_t vormType, float B1, float H1, float B2, float H2);

// Removes the rectangle [y0, y0 + width] x [z0, z0 + height] from the section values.
void Parametrisch_TrekRechthoekAf(PROFGEG* p, float y0, float z0, float width, float height);
// Removes a trapezoid standing on z0 with one vertical side at y0: its bottom edge runs from y0
// to y0 + wb, its top edge (at z0 + t) from y0 to y0 + wt; a negative width lies left of y0.
void Parametrisch_TrekTrapeziumAf(PROFGEG* p, float y0, float z0, float wb, float t, float wt);
// Removes a part of the given area with its centroid (y, z) and its own second moments.
void Parametrisch_TrekDeelAf(PROFGEG* p, float area, float z, float ownIy, float y, float ownIz);

// Torsion constant of a solid rectangle with sides x and y (order and signs do not matter).
float Rechthoek_It(float x, float y);
// The junction term of the torsion constant where two rectangles meet.
float Aansluiting_It(float c, float d);
// Sets the bits in the flag word and answers it.
int Bits_Of(int* flags, int bits);
