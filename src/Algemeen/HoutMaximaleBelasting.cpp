/*
 * Fills a table of the largest uniform load on a rectangular timber beam, with a row for each span
 * and a column for each height. The width is looked up in the size table, and the heights from
 * that width upward are used. Each cell is the lower of a strength and a deflection limit. A
 * refusal leaves a code and severity in the record with the tables zeroed.
 */
#include "HoutMaximaleBelasting.h"

#include <algorithm>
#include <cstring>

// From 2.0 to 3.0 in steps of 0.3 gives 4.33, so 4 spans, the last 2.9. Null or an unusable range
// gives 0.
int HoutMaximaleBelasting_AantalOverspanningen(const STR_HOUT_MAXIMALE_BELASTING* r) {
    if (!r || r->overspanningVan >= r->overspanningTot || r->overspanningStap <= 0.0f) return 0;
    // A range that is a whole number of steps keeps its last span: (2.3 - 2.0) / 0.1 is 2.9999998
    // in single precision, which int() alone cuts to one span short.
    const float stappen = (r->overspanningTot - r->overspanningVan) / r->overspanningStap + 1.0f + 1e-4f;
    return std::min(static_cast<int>(stappen), HOUT_MAX_OVERSPANNINGEN);
}

void HoutMaximaleBelasting_BepaalTabel(int32_t aantal, int32_t n,
                                       const int32_t breedtes[HOUT_MAX_SERIES][HOUT_MAX_BREEDTES],
                                       const int32_t hoogtes[HOUT_MAX_SERIES][HOUT_MAX_HOOGTES][HOUT_MAX_BREEDTES],
                                       STR_HOUT_MAXIMALE_BELASTING* r) {
    if (!r) return;
    std::memset(r->tabel, 0, sizeof r->tabel);
    std::memset(r->overspanningen, 0, sizeof r->overspanningen);
    std::memset(r->hoogtes, 0, sizeof r->hoogtes);
    r->code = r->ernst = 0;
    const auto fout = [r](int32_t code, int32_t ernst) {
        r->code = code;
        r->ernst = ernst;
    };
    if (r->overspanningVan >= r->overspanningTot) return fout(HOUT_MAX_CODE_BEREIK, 5);
    if (r->overspanningStap <= 0.0f) return fout(HOUT_MAX_CODE_STAP, 7);
    // The counts of the size table are held to its dimensions.
    aantal = std::clamp(aantal, 0, HOUT_MAX_BREEDTES);
    n = std::clamp(n, 0, HOUT_MAX_HOOGTES);
    // The first series that has the width wins; k is its column, used for the heights too.
    int serie = -1, k = -1;
    for (int j = 0; j < HOUT_MAX_SERIES && serie < 0; ++j)
        for (int i = 0; i < aantal; ++i)
            if (breedtes[j][i] == r->breedte) {
                serie = j;
                k = i;
                break;
            }
    if (serie < 0) return fout(HOUT_MAX_CODE_MAAT, 1);
    const int rijen = HoutMaximaleBelasting_AantalOverspanningen(r);
    int m0 = -1;
    // Only the first height is tested against the width; the later ones are taken as they come.
    for (int m = 0; m < n; ++m)
        if (hoogtes[serie][m][k] >= r->breedte) {
            m0 = m;
            break;
        }
    if (m0 < 0) return fout(HOUT_MAX_CODE_MAAT, 1);
    const float b = static_cast<float>(r->breedte);
    for (int m = m0; m < n; ++m) {
        const float h = static_cast<float>(hoogtes[serie][m][k]);
        const float W = b * h * h / 6.0f, I = b * h * h * h / 12.0f;
        for (int i = 0; i < rijen; ++i) {
            // Span in mm, calculated from i each time so that rounding does not pile up.
            const float L = (r->overspanningVan + static_cast<float>(i) * r->overspanningStap) * 1000.0f;
            // From q L2 / 8 = f W. With b 50, h 150, f 10 and L 3000: 10 * 187500 / 1125000 =
            // 1.67.
            const float qm = r->f * W / (L * L * 0.125f);
            // From 5 q L4 / (384 E I) = L * doorbuigingsgrens. The same beam with E 10000 and
            // limit 0.004 gives 1.6, so deflection governs.
            const float qu = I * (L * r->doorbuigingsgrens * 384.0f * r->E) / (5.0f * L * L * L * L);
            r->tabel[i][m - m0] = std::min(qm, qu);
        }
    }
    for (int i = 0; i < rijen; ++i)
        r->overspanningen[i] = static_cast<float>(i) * r->overspanningStap + r->overspanningVan;
    // Shifted by m0 as the table columns are, so hoogtes[j] heads column j.
    for (int j = 0; m0 + j < n; ++j) r->hoogtes[j] = hoogtes[serie][m0 + j][k];
}
