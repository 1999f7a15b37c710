/*
 * Converts colours between RGB and hue, lightness and saturation in whole numbers on a scale of
 * 240, with red at hue 0, green at 80 and blue at 160. Most divisions add half the divisor first
 * to round, so a round trip can shift a channel slightly.
 */
#include "KleurHls.h"

#include <algorithm>

namespace {
constexpr int kSchaal = 240;
constexpr int kKanaal = 255;
}  // namespace

void KleurRgbNaarHls(COLORREF kleur, int16_t* hue, int16_t* lightness, int16_t* saturation) {
    const int r = static_cast<int>(kleur & 0xFF), g = static_cast<int>((kleur >> 8) & 0xFF),
              b = static_cast<int>((kleur >> 16) & 0xFF);
    const int mx = std::max({r, g, b}), mn = std::min({r, g, b});
    const int L = ((mx + mn) * kSchaal + kKanaal) / (2 * kKanaal);
    // A grey has no hue; 160 is a filler, which KleurHlsNaarRgb ignores at saturation 0.
    int H = 160, S = 0;
    if (mx != mn) {
        const int d = mx - mn;
        if (L <= kSchaal / 2)
            S = (d * kSchaal + (mx + mn) / 2) / (mx + mn);
        else
            S = (d * kSchaal + (2 * kKanaal - mx - mn) / 2) / (2 * kKanaal - mx - mn);
        // Distance of each channel from the largest, scaled to 0 to 40. Pure red gives Rd 0, Gd 40
        // and Bd 40, so H = 0.
        const int Rd = ((mx - r) * (kSchaal / 6) + d / 2) / d;
        const int Gd = ((mx - g) * (kSchaal / 6) + d / 2) / d;
        const int Bd = ((mx - b) * (kSchaal / 6) + d / 2) / d;
        if (r == mx)
            H = Bd - Gd;
        else if (g == mx)
            H = kSchaal / 3 + Rd - Bd;
        else
            H = 2 * kSchaal / 3 + Gd - Rd;
        // Red with more blue than green falls below 0: (255, 0, 128) gives 20 - 40 = -20, which
        // becomes 220.
        if (H < 0) H += kSchaal;
        if (H > kSchaal) H -= kSchaal;
    }
    if (hue) *hue = static_cast<int16_t>(H);
    if (lightness) *lightness = static_cast<int16_t>(L);
    if (saturation) *saturation = static_cast<int16_t>(S);
}

int KleurTintNaarRgb(int m1, int m2, int hue) {
    // Wraps once, enough for a hue of 0 to 240 shifted by a third. The level climbs from m1 to m2
    // up to 40, holds to 120, and falls back by 160.
    if (hue < 0) hue += kSchaal;
    if (hue > kSchaal) hue -= kSchaal;
    if (hue < kSchaal / 6) return m1 + ((m2 - m1) * hue + kSchaal / 12) / (kSchaal / 6);
    if (hue < kSchaal / 2) return m2;
    if (hue < 2 * kSchaal / 3) return m1 + ((m2 - m1) * (2 * kSchaal / 3 - hue) + kSchaal / 12) / (kSchaal / 6);
    return m1;
}

COLORREF KleurHlsNaarRgb(int16_t hue, int16_t lightness, int16_t saturation) {
    const int H = hue, L = lightness, S = saturation;
    int r, g, b;
    if (S == 0) {
        r = g = b = L * kKanaal / kSchaal;
    } else {
        const int m2 = L <= kSchaal / 2 ? (L * (kSchaal + S) + kSchaal / 2) / kSchaal
                                        : L + S - (L * S + kSchaal / 2) / kSchaal;
        const int m1 = 2 * L - m2;
        r = (KleurTintNaarRgb(m1, m2, H + kSchaal / 3) * kKanaal + kSchaal / 2) / kSchaal;
        g = (KleurTintNaarRgb(m1, m2, H) * kKanaal + kSchaal / 2) / kSchaal;
        b = (KleurTintNaarRgb(m1, m2, H - kSchaal / 3) * kKanaal + kSchaal / 2) / kSchaal;
    }
    // COLORREF keeps red in the lowest byte.
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
