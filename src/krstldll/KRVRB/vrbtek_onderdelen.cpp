// Part drawers of the connection drawing: a closed part outline (filled, outlined or skipped by
// pass), the small-part region, a bolt or anchor seen along its axis, and a member's cross-section
// from the profile library; with the selection tests that choose the highlight.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "plat_krprf.h"
#include "vrbconfiguraties.h"
#include "vrbinstellingen.h"
#include "vrbstruct.h"
#include "vrbtek.h"

namespace {

// An outline longer than this is cut to its first 200 points, and the clipped result must fit in
// the same number.
constexpr int32_t kCapaciteit = 200;

bool Scherm(const CKrgPagina* dc) { return dc->soort == VRB_UIT_SCHERM; }

// Fills all n points as one polygon and ignores merk, so an edge that Omtrek skips still bounds
// the filled area.
void Vul(CKrgPagina* dc, const VrbKlipPunt* p, int32_t n, int32_t element) {
    std::vector<float> xy;
    for (int32_t i = 0; i < n; ++i) xy.insert(xy.end(), {p[i].x, p[i].y});
    Vrb_SelectKwast(dc, element, 0);
    krg_VulVeelhoeken(dc, xy.data(), &n, 1);
}

// A point with merk set is reached with the pen up, so the edge leading to it stays undrawn while
// the outline goes on from there.
void Omtrek(CKrgPagina* dc, const VrbKlipPunt* p, int32_t n) {
    if (n < 1) return;
    krg_MoveTo(dc, p[0].x, p[0].y);
    for (int32_t i = 1; i < n; ++i) {
        if (p[i].merk) krg_MoveTo(dc, p[i].x, p[i].y);
        else krg_LineTo(dc, p[i].x, p[i].y);
    }
}

// Figure points of a local outline, clipped by the four half-planes of the window, registered.
void Registreer(CKrgPagina* dc, const STR_LOKASS* la, const float* xy, int32_t aantal, const VrbRegioRecord* regio,
                int32_t capaciteit) {
    // Clipping works in place and can add points, so the buffer holds the full capacity even when
    // the outline itself is shorter.
    std::vector<float> p(static_cast<size_t>(2 * std::max(aantal, capaciteit)));
    for (int32_t i = 0; i < aantal; ++i) Vrb_LokNaarFig(la, xy[2 * i], xy[2 * i + 1], &p[2 * i], &p[2 * i + 1]);
    float v[4];
    Vrb_Venster(dc, &v[0], &v[1], &v[2], &v[3]);
    int32_t n = aantal;
    // Each half-plane takes the previous one's result; a negative count ends the loop and falls
    // out at the n < 3 test below.
    for (int32_t r = 1; r <= 4 && n >= 0; ++r) n = Vrb_KlipHalfVlak(p.data(), n, capaciteit, r, v[r - 1]);
    // An outline that would outgrow its buffer is not registered (it stays drawn).
    if (n < 3) return;
    KRVRB_SetRegion(dc, regio->w, p.data(), n);
}

}  // namespace

// Side 4 stands for sides 1 and 2 together, in the question as well as in the pass: w[7] = 1
// matches zijde 4, and w[7] = 4 matches zijde 1 but not 0 or 3.
bool Vrb_ZijdeMatch(const VrbTekenPass* P, int32_t zijde) {
    const int32_t z = P->w[7].i;
    if (zijde == 4) return z == 1 || z == 2;
    return z == zijde || (z == 4 && (zijde == 1 || zijde == 2));
}
bool Vrb_OnderdeelMatch(const VrbTekenPass* P, int32_t code, int32_t zijde) {
    return P->w[4].i == code && Vrb_ZijdeMatch(P, zijde);
}
bool Vrb_OnderdeelIndexMatch(const VrbTekenPass* P, int32_t code, int32_t zijde, int32_t index) {
    return Vrb_OnderdeelMatch(P, code, zijde) && P->w[8].i == index;
}
// The result 0 means no highlight, because Vrb_TekenOnderdeel requires a code above zero.
int32_t Vrb_HighlightCode(const VrbTekenPass* P, int32_t code, int32_t zijde) {
    return Vrb_OnderdeelMatch(P, code, zijde) ? code : 0;
}
// The selected plek must agree as well. At plek 0 the given zijde is ignored and the test runs
// with 4, so a selection on side 1 or 2 both light up the bolt.
int32_t Vrb_BoutHighlightCode(const VrbTekenPass* P, int32_t code, int32_t zijde, int32_t plek) {
    return P->w[9].i == plek && Vrb_OnderdeelMatch(P, code, plek == 0 ? 4 : zijde) ? code : 0;
}

// Works in passes: nothing is drawn when w[1] is set, and w[0] marks the fill pass. With vullen
// set, fill and outline are drawn together outside the fill pass, so a later part can cover the
// lines of an earlier one. Without it, the fill pass only fills and the other pass only draws the
// outline.
void Vrb_TekenOnderdeel(CKrgPagina* dc, const STR_LOKASS* la, const float* xy, int32_t aantal,
                        const VrbRegioRecord* regio, int32_t vullen, const VrbTekenPass* P, int32_t highlight) {
    if (!dc || !xy || aantal < 1 || P->w[1].i) return;
    const int32_t m = std::min(aantal, kCapaciteit);
    std::vector<float> f(static_cast<size_t>(2 * m));
    for (int32_t i = 0; i < m; ++i) Vrb_LokNaarFig(la, xy[2 * i], xy[2 * i + 1], &f[2 * i], &f[2 * i + 1]);
    float v[4];
    Vrb_Venster(dc, &v[0], &v[1], &v[2], &v[3]);
    VrbKlipPunt p[kCapaciteit];
    int32_t n = 0;
    Vrb_KlipVenster(f.data(), m, v[0], v[1], v[2], v[3], p, kCapaciteit, &n);
    // Clipping may have moved the ends apart, so the last point is put back on the first; it keeps
    // its own merk, so the closing edge stays drawn or skipped as before.
    if (n > 0) p[n - 1] = {p[0].x, p[0].y, p[n - 1].merk};
    if (n > 0) krg_MoveTo(dc, p[0].x, p[0].y);
    const bool vulPass = P->w[0].i != 0;
    const int32_t element = highlight > 0 && highlight == P->w[4].i ? VRB_EL_FILL_CUR : VRB_EL_FILL;
    if (vullen) {
        if (!vulPass && n >= 3) {
            Vul(dc, p, n, element);
            Omtrek(dc, p, n);
        }
    } else if (vulPass) {
        if (n > 0) Vul(dc, p, n, element);
    } else {
        Omtrek(dc, p, n);
    }
    // The region is built from the unclipped local outline with its own clipping, and only outside
    // the fill pass, so a part is not registered twice.
    if (regio && Scherm(dc) && !vulPass) Registreer(dc, la, xy, m, regio, kCapaciteit);
}

// Outside the fill pass this registers a region and draws no line, leaving the visible shape to
// the caller. In the fill pass it only fills, and only when HiddenLineRemoval is off.
void Vrb_KleinOnderdeelRegio(CKrgPagina* dc, const STR_LOKASS* la, const STR_ALGEMENE_INSTELLINGEN* alg,
                             const VrbRegioRecord* regio, const float* xy, int32_t aantal, const VrbTekenPass* P,
                             int32_t highlight) {
    if (!dc || !Scherm(dc) || P->w[1].i) return;
    if (P->w[0].i) {
        Vrb_TekenOnderdeel(dc, la, xy, aantal, nullptr, alg ? alg->HiddenLineRemoval : 0, P, highlight);
        return;
    }
    Registreer(dc, la, xy, std::min(aantal, 10), regio, 10);
}

void Vrb_TekenBout(CKrgPagina* dc, const STR_LOKASS* la, const STR_DXF_INFO* dxf,
                   const STR_ALGEMENE_INSTELLINGEN* alg, float x, float y, const STR_BOUT_GEGEVENS* bout,
                   int32_t soort, int32_t zijde, int32_t rij, const VrbTekenPass* P, int32_t verbType, int32_t plek) {
    if (!dc || !bout) return;
    const float d = bout->DBNom, r = bout->DKopOm / 2.0f;
    // Written as a negation so that a NaN diameter is refused too.
    if (!(d > 1.0f)) return;
    const VrbDxfLaag laag(dc, dxf, 5);  // a bolt stands on the bolt layer, whatever part it passes
    VrbRegioRecord rec{};
    if (soort == 1) rec = {{30, zijde + 1, 0, 0, rij + 2, 18, 75}};
    else rec = {{20, zijde + 1, 0, plek, rij + 2, 4, KRVRB_GetVerbGroep(verbType) == 3 ? 34 : 36}};
    const int32_t code = soort == 1 ? 18 : 4;
    if (dc->soort == VRB_UIT_DXF && dxf && dxf->BoutBlock[0]) {
        float fx, fy;
        Vrb_LokNaarFig(la, x, y, &fx, &fy);
        // The name may fill its whole field without a closing zero, hence the bounded length.
        const std::string blok(dxf->BoutBlock, strnlen(dxf->BoutBlock, sizeof dxf->BoutBlock));
        krg_DxfInsBlock(dc, blok.c_str(), fx, fy, d, d, 0.0f);
        return;
    }
    const int32_t hlr = alg ? alg->HiddenLineRemoval : 0;
    if (alg && alg->BoutTekenMode == 1) {
        if (!P->w[0].i && !P->w[1].i) {
            Vrb_LokLijn(dc, la, x - d, y, x + d, y);
            Vrb_LokLijn(dc, la, x, y - d, x, y + d);
            float fx, fy;
            Vrb_LokNaarFig(la, x, y, &fx, &fy);
            krg_Cir(dc, fx, fy, d / 2.0f);
        }
        // The diamond joins the ends of the cross, which reach twice as far as the circle: for d =
        // 20 the arms are 20 long and the circle's radius is 10.
        const float ruit[10] = {x - d, y, x, y - d, x + d, y, x, y + d, x - d, y};
        Vrb_KleinOnderdeelRegio(dc, la, alg, &rec, ruit, 5, P, Vrb_BoutHighlightCode(P, code, zijde, plek));
        return;
    }
    // A hexagon with its corners on radius r, the seventh point closing it. For DKopOm = 24, r is
    // 12 and the upper right corner lies at about (10.4, 6).
    const float zes[14] = {x, y + r, x + 0.866f * r, y + 0.5f * r, x + 0.866f * r, y - 0.5f * r, x, y - r,
                           x - 0.866f * r, y - 0.5f * r, x - 0.866f * r, y + 0.5f * r, x, y + r};
    // For verbType 3 the side is widened to 4, so a bolt with a nonzero plek also answers to a
    // selection on side 1 or 2.
    const int32_t hl = Vrb_BoutHighlightCode(P, code, verbType == 3 ? 4 : zijde, plek);
    Vrb_TekenOnderdeel(dc, la, zes, 7, &rec, hlr, P, hl);
}

void Vrb_TekenProfielDoorsnede(CKrgPagina* dc, const STR_LOKASS* la, const STR_ALGEMENE_INSTELLINGEN* alg,
                               const STR_VERBINDING* vrb, int32_t a, const VrbTekenPass* P) {
    if (!dc || !vrb || a < 0 || a > 3) return;
    char naam[49] = {};
    // The extra zeroed byte ends a name that fills all 48 characters; trailing spaces and zeros
    // are then trimmed.
    std::memcpy(naam, vrb->inv.pa[a].Profiel, 48);
    for (int i = 47; i >= 0 && (naam[i] == ' ' || naam[i] == 0); --i) naam[i] = 0;
    int32_t rich = 0;
    KRPRF_Strip_Rich(naam, &rich, 0);
    STRUCTPROFIELEXTRA extra{};
    extra.DeltaBeam = STRUCTPROFIELEXTRA_DELTABEAM();
    // The library may fill 100 points; the last pair is kept for the closing point added below.
    float p[2 * 101];
    int32_t n = 0;
    KRPRF_GetProfDoorsnede(naam, &extra, p, 100, &n, 2);
    if (n < 1) return;
    // The library's contour has its own origin: the section is drawn about the middle of its box.
    float x0 = p[0], x1 = p[0], y0 = p[1], y1 = p[1];
    for (int32_t i = 1; i < n; ++i) {
        x0 = std::min(x0, p[2 * i]), x1 = std::max(x1, p[2 * i]);
        y0 = std::min(y0, p[2 * i + 1]), y1 = std::max(y1, p[2 * i + 1]);
    }
    for (int32_t i = 0; i < n; ++i) p[2 * i] -= (x0 + x1) / 2, p[2 * i + 1] -= (y0 + y1) / 2;
    const int32_t groep = KRVRB_GetVerbGroep(vrb->inv.alg.VerbType);
    const float hoek = vrb->inv.pa[a].Hoek;
    // Outside group 2 the height is divided by the cosine of the member's angle, as for a section
    // cut at a slope: at 60 degrees a height of 200 becomes 400. Near 90 degrees, where the cosine
    // vanishes, the height is left alone.
    const float factor = groep == 2 ? 1.0f : std::cos(hoek * 3.14159265f / 180.0f);
    for (int32_t i = 0; i < n; ++i) p[2 * i + 1] /= (std::fabs(factor) > 1e-6f ? factor : 1.0f);
    // Closed only after centring and stretching, so that the copy equals the final first point.
    p[2 * n] = p[0];
    p[2 * n + 1] = p[1];
    VrbRegioRecord rec{};
    if (a >= 1) rec = {{a + 1, a + 1, 0, 0, 0, groep == 2 ? 20 + a : 2, 2}};
    else rec = {{1, 1, 0, 0, 0, 2, 2}};
    Vrb_TekenOnderdeel(dc, la, p, n + 1, &rec, alg ? alg->HiddenLineRemoval : 0, P, Vrb_HighlightCode(P, 2, a));
}
