// Colours between the Windows RGB value (red in the low byte) and the integer hue, lightness and
// saturation model on the scale 0..240 of the Windows colour dialog; hue 160 is a grey.
#pragma once

#include <cstdint>

#include "plat_win32.h"

void KleurRgbNaarHls(COLORREF kleur, int16_t* hue, int16_t* lightness, int16_t* saturation);
COLORREF KleurHlsNaarRgb(int16_t hue, int16_t lightness, int16_t saturation);
// One channel on the 0..240 scale from the two mixing values and a hue (brought into 0..240).
int KleurTintNaarRgb(int m1, int m2, int hue);
