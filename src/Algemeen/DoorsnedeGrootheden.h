// Elastic section properties of the built-up sections of the general modules: two coupled parts,
// a built-up box, a stack of trapezoidal layers, I-profiles with two or four inclined strips; and
// the fill colour of a material class in the profile drawings. Single precision, any consistent
// length unit; heights measured upward from the lowest fibre.
#pragma once

#include <cstdint>

#include "plat_win32.h"

// Result codes (module message list 15000).
constexpr int32_t ALG_CODE_GEEN_OPPERVLAK = 23;  // stacked layers without area
constexpr int32_t ALG_CODE_FLENS_TE_DIK = 24;    // box flanges thicker than half the height

void Gekoppeld_Grootheden(float H, float I1, float A1, float I2, float A2, float z1, float z2, float* zc, float* a1,
                          float* a2, float* I, float* Wboven, float* Wonder, float* A, float* i);

int32_t Koker_Grootheden(float H, float B, float tf, float tw, float* I, float* W, float* i, float* A, float* S);

// n layers (at most ten read), bottom width, top width and height per layer from the bottom up.
int32_t Gestapeld_Grootheden(int32_t n, const float* bOnder, const float* bBoven, const float* h, float* A, float* H,
                             float* zc, float* I, float* Wonder, float* Wboven, float* i, float* S);
float Gestapeld_StatischMoment(int32_t n, const float* bOnder, const float* bBoven, const float* h, float zc);

// W_top is left as it was when the top lies within 0.001 of the centroid.
void IProfielMet2Strippen_Grootheden(float h, float tf, float Ap, float Ip, float tb, float bb, float ts, float bs,
                                     float* I, float* Wonder, float* Wboven);
void IProfielMet4Strippen_Grootheden(float h, float tf, float Ap, float Sp, float Ip, float t, float b, float* I,
                                     float* W, float* S, float* A);

// Material classes 64 to 68; any other class black.
COLORREF ProfielVulKleur(int klasse);
