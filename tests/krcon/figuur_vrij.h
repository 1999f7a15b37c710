// Figure tests: what of a drawing passes through one of its texts.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "plat_krgrf.h"

namespace krtest {

// What of the drawing passes through the text's measured box grown by 0.3 mm: a line, a polygon
// edge (each sampled every 1/200 of its length) or, with `teksten`, another text's box; empty
// when nothing does.
inline std::string Door(const KrgBlad& b, const KrgItem& t, bool teksten) {
    float k[8];
    krg_TekstItemKader(&t, k);
    const float x0 = std::min({k[0], k[2], k[4], k[6]}) - 0.3f, x3 = std::max({k[0], k[2], k[4], k[6]}) + 0.3f;
    const float y0 = std::min({k[1], k[3], k[5], k[7]}) - 0.3f, y3 = std::max({k[1], k[3], k[5], k[7]}) + 0.3f;
    const auto snijdt = [&](float x1, float y1, float x2, float y2) {
        for (int i = 0; i <= 200; ++i) {
            const float x = x1 + (x2 - x1) * i / 200.0f, y = y1 + (y2 - y1) * i / 200.0f;
            if (x > x0 && x < x3 && y > y0 && y < y3) return true;
        }
        return false;
    };
    for (const KrgItem& it : b.items) {
        if (it.figuur != t.figuur || &it == &t) continue;
        if (it.soort == KrgItem::Lijn && snijdt(it.x, it.y, it.x2, it.y2))
            return "line at " + std::to_string(it.x) + ", " + std::to_string(it.y);
        if (it.soort == KrgItem::Polygoon)
            for (const std::vector<float>& ring : it.ringen) {
                const size_t n = ring.size() / 2;
                for (size_t i = 0; i < n; ++i) {
                    const size_t j = (i + 1) % n;
                    if (snijdt(ring[2 * i], ring[2 * i + 1], ring[2 * j], ring[2 * j + 1]))
                        return "polygon at " + std::to_string(ring[2 * i]) + ", " + std::to_string(ring[2 * i + 1]);
                }
            }
        if (teksten && it.soort == KrgItem::Tekst && !it.tekst.empty()) {
            float m[8];
            krg_TekstItemKader(&it, m);
            if (std::min({m[0], m[2], m[4], m[6]}) < x3 && x0 < std::max({m[0], m[2], m[4], m[6]}) &&
                std::min({m[1], m[3], m[5], m[7]}) < y3 && y0 < std::max({m[1], m[3], m[5], m[7]}))
                return "text \"" + it.tekst + "\"";
        }
    }
    return std::string();
}

}  // namespace krtest
