// Polygon points of drawing outlines: inserting a point and cutting at a vertical line.
#include <cstring>

#include "StlRapport.h"

int32_t Polygoon_VoegPuntIn(STR_POLYGOON_PUNT* punten, int32_t index, int32_t* aantal, int32_t capaciteit,
                                    float x, float y, int32_t merk) {
    if (!punten || !aantal || *aantal < 0 || index < 0 || index > *aantal || *aantal + 1 >= capaciteit) return 0;
    std::memmove(&punten[index + 1], &punten[index], sizeof *punten * static_cast<size_t>(*aantal - index));
    punten[index] = {x, y, merk};
    ++*aantal;
    return 1;
}

int32_t Polygoon_SnijdOpX(STR_POLYGOON_PUNT* punten, int32_t* aantal, int32_t capaciteit, float x,
                                  int32_t side) {
    if (!punten || !aantal || *aantal < 0) return 0;
    const auto voorbij = [&](const STR_POLYGOON_PUNT& p) { return side == 0 ? p.x > x : p.x < x; };
    for (int32_t i = 0; i < *aantal; ++i) {
        const int32_t j = i + 1 < *aantal ? i + 1 : 0;
        STR_POLYGOON_PUNT &a = punten[i], &b = punten[j];
        if (b.merk) continue;
        const bool va = voorbij(a), vb = voorbij(b);
        if (va == vb) {
            if (va) b.merk = 1;
            continue;
        }
        // The crossing of the edge with the line, inserted before its end point.
        const float t = (x - a.x) / (b.x - a.x);
        const float y = a.y + t * (b.y - a.y);
        const int32_t plek = j == 0 ? *aantal : j;
        if (vb) b.merk = 1;
        if (!Polygoon_VoegPuntIn(punten, plek, aantal, capaciteit, x, y, va ? 1 : 0)) return 0;
        if (vb) ++i;  // go on after the crossing
    }
    return 1;
}
