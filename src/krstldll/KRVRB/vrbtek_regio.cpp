// The table of clickable regions of a connection drawing on screen: polygon regions in device
// units with the drawer's record of seven words; the host hit-tests and outlines them.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "vrbtek.h"

namespace {

// Keeps clickable polygons in one static table that every function here reaches through T().
// Setting appends a region, the hit test returns its index, and that index then fetches the record
// or draws the outline. Clearing deletes the regions, so indices handed out before it no longer
// count.
struct Regio {
    KRG_HRGN rgn;
    int32_t record[7];
};

// r has capaciteit slots, of which the first aantal are filled. Slots move by realloc, so Regio
// must stay plain data.
struct Tabel {
    Regio* r = nullptr;
    int32_t capaciteit = 0;
    int32_t aantal = 0;
};
Tabel& T() {
    static Tabel t;
    return t;
}

}  // namespace

KR_CAPI int32_t KRVRB_SetRegion(CKrgPagina* dc, const int32_t* record, const float* punten, int32_t aantal) {
    try {
        Tabel& t = T();
        if (!record || !punten || aantal < 0) return -1;
        // Grows by 25 slots: the first region allocates 25, the 26th makes it 50.
        if (t.aantal >= t.capaciteit) {
            const int32_t nieuw = t.capaciteit + 25;
            Regio* r = t.r ? static_cast<Regio*>(std::realloc(t.r, sizeof(Regio) * static_cast<size_t>(nieuw)))
                           : static_cast<Regio*>(std::calloc(static_cast<size_t>(nieuw), sizeof(Regio)));
            // A failed realloc leaves the old block valid, so t.r changes only after this check.
            if (!r) return -1;
            if (t.r) std::memset(r + t.capaciteit, 0, sizeof(Regio) * 25);
            t.r = r;
            t.capaciteit = nieuw;
        }
        std::vector<KRG_PUNT> p(static_cast<size_t>(aantal));
        for (int32_t i = 0; i < aantal; ++i) {
            // Rounds to the nearest unit with halves going down: 10.5 gives 10, 10.6 gives 11.
            p[static_cast<size_t>(i)].x = static_cast<int32_t>(std::ceil(krg_Xf(dc, punten[2 * i], punten[2 * i + 1]) - 0.5f));
            p[static_cast<size_t>(i)].y = static_cast<int32_t>(std::ceil(krg_Yf(dc, punten[2 * i], punten[2 * i + 1]) - 0.5f));
        }
        Regio& e = t.r[t.aantal];
        std::memcpy(e.record, record, sizeof e.record);
        e.rgn = krg_CreatePolygonRgn(p.data(), aantal, 1);
        ++t.aantal;
        return 0;
    } catch (...) {
        return -1;
    }
}

// Of the overlapping regions under the point, the one with the smallest bounding box wins. Testing
// begins at start and wraps round (3, 4, 0, 1, 2 for five regions from 3); on equal boxes the
// first tested stays.
KR_CAPI int32_t KRVRB_GetRegionFromPoint(int32_t x, int32_t y, int32_t start) {
    const Tabel& t = T();
    if (!t.r || t.aantal <= 0) return -1;
    if (start < 0 || start >= t.aantal) start = 0;
    double beste = 20000.0 * 20000.0;
    int32_t winnaar = -1;
    for (int32_t k = 0; k < t.aantal; ++k) {
        const int32_t i = (start + k) % t.aantal;
        if (!krg_PtInRegion(t.r[i].rgn, x, y)) continue;
        KRG_RECHTHOEK b{};
        if (!krg_GetRgnBox(t.r[i].rgn, &b)) continue;
        const double opp = static_cast<double>(b.right - b.left) * static_cast<double>(b.bottom - b.top);
        if (opp < beste) {
            beste = opp;
            winnaar = i;
        }
    }
    return winnaar;
}

KR_CAPI void KRVRB_GetRegionData(int32_t index, int32_t* record) {
    const Tabel& t = T();
    // An invalid index leaves the caller's record as it was.
    if (!record || index < 0 || index >= t.aantal) return;
    std::memcpy(record, t.r[index].record, sizeof t.r[index].record);
}

KR_CAPI void KRVRB_DrawRegion(CKrgPagina* dc, int32_t index) {
    const Tabel& t = T();
    if (!dc || index < 0 || index >= t.aantal) return;
    KRG_PUNT p[100];
    const int32_t n = krg_GetRgnCoord(t.r[index].rgn, p, 100, 0);
    if (n < 1) return;
    // A dotted blue XOR outline in device units: drawing it twice takes it away again.
    krg_XorLijnen(dc, p, n, RGB(0, 0, 255));
}

int32_t Vrb_RegioCapaciteit() { return T().capaciteit; }

KR_CAPI int32_t KRVRB_GetAantalRegions() { return T().r ? T().aantal : 0; }

KR_CAPI void KRVRB_ClrRegion() {
    Tabel& t = T();
    if (!t.r) return;
    // The table owns the region handles, so they go before the array holding them.
    for (int32_t i = 0; i < t.aantal; ++i) krg_DeleteObjectRegion(t.r[i].rgn);
    std::free(t.r);
    t = Tabel{};
}
