// Bending of a column base plate: the cantilevers and the span over the compression print, and the
// lever of the anchors to the column flange.
#include <algorithm>
#include <cmath>

#include "StlCapaciteit.h"
#include "TTAssert.h"
#include "kr_guard.h"
#include "plat_krprf.h"
#include "vrbafmetingen.h"
#include "vrbstatus.h"
#include "vrbstruct.h"
#include "vrbvoetplaat.h"
#include "vrbvoetplaat_drukzone.h"

namespace {

constexpr float GEEN = 1e15f;
constexpr int16_t PRF_RONDE_BUIS = 11;
constexpr int16_t PRF_KOKER_BUIS = 12;

float Dikte(int32_t keuze, float M, float b, float fp) { return KRSTL_BerekenBenodigdePlaatdikte(keuze, M, b, fp); }

// Compression side of a print of three part areas: per unit width.
void PlaatmomentIPrent(const STR_VERBINDING* vrb, int32_t zijde, float fp, float boven, float onder, float& m,
                       float& t) {
    const STR_RES_VOETPLAAT& r = vrb->rvt;
    const float H = ProfAfm_H(vrb, zijde - 1), tf = vrb->inv.pg[zijde - 1].tf;
    const float c = std::min(r.ls, H / 2 - tf - 0.1f);
    const float lt = std::max(boven, c), lb = std::max(onder, c);
    const bool onderDruk = vrb->inv.pa[zijde - 1].eMomentRichting == -1;
    const float lD = onderDruk ? lb : lt, lT = onderDruk ? lt : lb;
    m = std::max(r.SpanningDBeton * lD * lD / 2, r.SpanningTBeton * lT * lT / 2);
    t = Dikte(3, m, 1, fp);
}

// Compression side of one rectangle: the cantilevers beyond the flanges, the span between them and,
// for an I-section, the plate panel between the flanges and the web.
void PlaatmomentRechthoekPrent(const STR_VERBINDING* vrb, int32_t zijde, float fp, float boven, float onder,
                               float& m, float& t) {
    const STR_PROFIEL_GEG& pg = vrb->inv.pg[zijde - 1];
    const STR_KOP_PLAAT& plt = vrb->inv.plt[zijde - 2];
    const float s = vrb->rvt.SpanningDBeton;
    const float H = ProfAfm_H(vrb, zijde - 1), tf = pg.tf;
    const float o = s / 2 * (tf / 2 + boven) * (tf / 2 + boven);
    const float r = s / 2 * (tf / 2 + onder) * (tf / 2 + onder);
    float veld = 0;
    if (s > 0.001f) {
        const float L = H - tf;
        const float u = r / L - o / L + s * L / 2;
        veld = std::fabs(r - u * u / (2 * s));
    }
    const float m1 = std::max({o, r, veld});
    const float t1 = Dikte(3, m1, 1, fp);
    float m2 = 0, t2 = 0;
    if (KRPRF_IsProfKenmerk_I_Vormig(pg.type)) {
        const float Bo = (plt.b - pg.tw) / 2, Dw = H - 2 * tf - 2 * plt.las_f.a;
        const float k = KRVRB_Tafel_17_GleichLast(Bo, Dw);
        // A panel without size or coefficient carries no moment (instead of a division by zero).
        m2 = std::fabs(k) > 1e-6f && Dw > 0 ? Bo * Dw * s / k : 0.0f;
        t2 = Dikte(3, m2, 1, fp);
    } else if (pg.type == PRF_KOKER_BUIS || pg.type == PRF_RONDE_BUIS) {
        m2 = m1, t2 = t1;
    } else {
        TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown section type");
    }
    m = std::min(m1, m2);
    t = std::min(t1, t2);
}

// The anchor side: the lever of the last and the first anchor row to the column flange; m per unit
// width and the thickness of the governing row.
void PlaatmomentAnkers(const STR_VERBINDING* vrb, int32_t zijde, float fp, float& m, float& t) {
    m = t = 0;
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    const STR_BOUTEN_PLAAT& b = inv.btp[0][zijde - 2];
    const STR_KOP_PLAAT& plt = inv.plt[zijde - 2];
    const STR_VERBINDING_TUSRES* tus = vrb->pTusRes.get();
    const int n = std::clamp<int>(b.NRij, 0, 10);
    if (!tus || n == 0) return;
    const float B = ProfAfm_B(vrb, zijde - 1), tf = inv.pg[zijde - 1].tf;
    for (int k = 0; k < 2; ++k) {
        const int rij = k == 0 ? n - 1 : 0;
        const STR_BOUTRIJGEGEVENS& R = tus->brg[rij][1][0][zijde - 2];
        const float F = std::max(0.0f, vrb->rsm[zijde - 2].FTD[rij]);
        const float flens = k == 0 ? (R.TFlens[0] > 0.01f ? R.PlaatsFlens[0] : R.PlaatsFlens[1])
                                   : (R.TFlens[1] > 0.01f ? R.PlaatsFlens[1] : R.PlaatsFlens[0]);
        const float e = std::max(0.0f, std::fabs(b.v[rij] - flens) - (0.8f * std::sqrt(2.0f) * plt.las_f.a + tf / 2));
        float w = plt.b, mr = F * e, tr = Dikte(2, mr, w, fp);
        if (b.Hoh > B) {
            const float m2 = F * (b.Hoh - B) / 2, t2 = Dikte(2, m2, plt.h, fp);
            if (t2 > tr) mr = m2, tr = t2, w = plt.h;
        }
        m = std::max(m, w > 0 ? mr / w : 0.0f);
        t = std::max(t, tr);
    }
}

}  // namespace

KR_CAPI void KRVRB_Voetplaat_ToetsPlaatbuiging(STR_VERBINDING* vrb, int32_t zijde, float fp, float /*plaat_b*/,
                                               float plaat_t, int32_t gelukt, float boven, float onder) {
    KrGuardVoid([&] {
        if (!vrb || !gelukt || zijde < 2 || zijde > 3) return;
        float mc = 0, tc = 0, ma = 0, ta = 0;
        if (vrb->rvt.VormPrent == 1) PlaatmomentIPrent(vrb, zijde, fp, boven, onder, mc, tc);
        else PlaatmomentRechthoekPrent(vrb, zijde, fp, boven, onder, mc, tc);
        PlaatmomentAnkers(vrb, zijde, fp, ma, ta);
        if (tc > ta) {
            vrb->ucm.Msd[0] = mc;
            KRVRB_SetStatus(vrb, 173, 19, zijde, 0, 0, 0, 3, 5, 44328, plaat_t, tc, GEEN);
        } else if (ta > 0) {
            vrb->ucm.Msd[0] = ma;
            KRVRB_SetStatus(vrb, 174, 19, zijde, 0, 0, 0, 3, 5, 44327, plaat_t, ta, GEEN);
        }
    });
}
