// The connection drawing: the two entries, the order of the drawing passes (fill, main, overlay),
// and one pass with its main view and side views in the cells of the layout.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "krmbx.h"
#include "vrbconfiguraties.h"
#include "vrbinstellingen.h"
#include "vrbstruct.h"
#include "vrbtek.h"
#include "vrbtek_hulp.h"

namespace {

// The drawing area of the current drawing: the layout's y runs upwards from its bottom, the
// graphics library's paper y downwards from the top.
struct Gebied {
    float y1 = 0, y2 = 0;
};
// One area serves the whole process. KRVRB_TekenVerbindingWnd must set y1 and y2 before the first
// Vrb_InitFigCel of a drawing, since every cell is flipped within it.
Gebied& G() {
    static Gebied g;
    return g;
}

bool Scherm(const CKrgPagina* dc) { return dc->soort == VRB_UIT_SCHERM; }
bool Dxf(const CKrgPagina* dc) { return dc->soort == VRB_UIT_DXF; }

// Draws the two system axes through the origin, right across the clip window. Types 21 and 22 get
// none, whatever the setting. The profile pen is selected again at the end, so a caller doesn't go
// on in the axis pen.
void Raster(const VrbTekenArgs& a, const STR_UITVOER_INSTELLINGEN* S, CKrgPagina* dc) {
    const int32_t T = a.vrb->inv.alg.VerbType;
    if (!S->Stramienlijnen || T == 21 || T == 22) return;
    if (Dxf(dc)) Vrb_DxfKlasse(dc, a.dxfFont, a.dxf, 2);
    Vrb_SelectPen(dc, VRB_EL_ASS, 0);
    STR_LOKASS la{};
    KRVRB_SetLokAss(&la, 0, 0, 0);
    Vrb_LokLijn(dc, &la, dc->klipXmin, 0, dc->klipXmax, 0);
    Vrb_LokLijn(dc, &la, 0, dc->klipYmin, 0, dc->klipYmax);
    Vrb_SelectPen(dc, VRB_EL_PROF, 0);
}

// A cell's lower left corner, width and height, in the layout's upward y.
struct Cel {
    float x, y, b, h;
};
// Column and row run from 0 to 2, with row 0 at the bottom. Column 1, row 2 reads x from pap[1], y
// from pap[8], width from pap[4] and height from pap[11].
Cel CelVan(const VrbZoomData* z, int kolom, int rij) {
    return {z->pap[kolom], z->pap[6 + rij], z->pap[3 + kolom], z->pap[9 + rij]};
}

// Sets w[16] and w[17] of the pass record, the label distances for sides 1 and 2, from the text
// height t, the end of the connected member and the room in the window.
void LabelOffsets(const VrbTekenArgs& a, VrbZoomData* z) {
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    float w = 0, t = 0;
    krg_TextAfmetingVanStandaardTekst(a.dc, &w, &t);
    // Adding 765 (two turns plus 45) rounds the angle to the nearest quarter turn and keeps small
    // negative angles positive: -30 gives 735, then 15, so quadrant 0; 90 gives 855, then 135, so
    // quadrant 1.
    const int32_t q = static_cast<int32_t>(Vrb_FMod(inv.alg.Hoek + 765.0f, 360.0f) / 90.0f) % 4;
    // Row q gives the room towards side 1 and side 2. In quadrant 0 side 1 points up (ho[0]) and
    // side 2 down (ho[1]); in quadrant 1 they point left and right.
    const float ext[4][2] = {{z->ho[0], z->ho[1]}, {z->br[0], z->br[1]}, {z->ho[1], z->ho[0]}, {z->br[1], z->br[0]}};
    for (int32_t F = 1; F <= 2; ++F) {
        if (!inv.pa[F].Keuze) {
            a.P->w[15 + F].f = 2 * t + inv.pg[0].b / 2;
            continue;
        }
        float d = 0, hd = 0, tp = 0;
        if (inv.alg.VerbType >= 1 && inv.alg.VerbType <= 6) Vrb_BepLiggerEinde(a.vrb, F, &d, &hd, &tp);
        float j = 3 * t;
        if (inv.pa[F].Methode == 7) j = std::max(j, 2 * t + inv.plt[F - 1].b);
        if (inv.pa[F].Methode == 5)
            j = std::max(j, 2 * t + (inv.hk_lf[F - 1].KeuzeKorteBeenKops == 1 ? inv.hk_lf[F - 1].pg.h : inv.hk_lf[F - 1].pg.b));
        // The window edge wins over the wanted distance. With d = 200, j = 120, t = 10 and 300 of
        // room, the label goes at 250 and not at 320, which keeps five text heights free at the
        // edge.
        a.P->w[15 + F].f = std::min(d + j, ext[q][F - 1] - 5 * t);
    }
}

// Draws the main view in the centre cell. The figure window has to be set before the snapshot is
// taken and before any member is drawn; the order of the member calls decides what lies on top.
void HoofdAanzicht(const VrbTekenArgs& a, const STR_UITVOER_INSTELLINGEN* S, VrbZoomData* z) {
    CKrgPagina* dc = a.dc;
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    const int32_t T = inv.alg.VerbType, groep = KRVRB_GetVerbGroep(T);
    const Cel c = CelVan(z, 1, 1);
    // The entry lays out a DXF drawing from origin 0, so its position on the sheet is added here
    // and in ZijAanzicht, once per cell.
    const float ox = Dxf(dc) ? a.dxf->xPos : 0.0f, oy = Dxf(dc) ? a.dxf->yPos : 0.0f;
    // On screen, group 3 draws beyond its cell by 250 at the left and right and 120 at the top and
    // bottom: a cell 400 wide becomes 900 wide and starts 250 further left.
    const float gx = Scherm(dc) && groep == 3 ? 250.0f : 0.0f, gy = Scherm(dc) && groep == 3 ? 120.0f : 0.0f;
    const float b = c.b + 2 * gx, h = c.h + 2 * gy;
    if (b < 1e-6f || h < 1e-6f) return;
    Vrb_InitFigCel(dc, c.x + ox - gx, c.y + oy - gy, b, h, -z->br[0], -z->ho[1], z->br[1], z->ho[0]);
    // Keeps only the KRG_thDC part of the page, as it stands for this view; the next
    // Vrb_InitFigCel replaces it in dc. Slot 0 is the main view, slots 1 to 3 are the side views.
    z->snap[0] = *static_cast<const KRG_thDC*>(dc);
    STR_LOKASS la{};
    KRVRB_SetLokAss(&la, 0, 0, inv.alg.Hoek);
    z->hoek = inv.alg.Hoek;
    LabelOffsets(a, z);
    // With hidden line removal the through member is drawn after the connected members in these
    // two cases, and otherwise before them. Types 2, 4, 5 and 6 depend on this choice.
    const bool doorgLaatst = a.alg && a.alg->HiddenLineRemoval && (inv.pa[0].eIsZ == 1 || inv.pg[0].type == 12);
    switch (T) {
        case 1: Vrb_TekenVoorStaafAanslProf(a, &la, 1); break;
        case 2:
        case 4:
            if (!doorgLaatst) Vrb_TekenVoorStaafDoorgProf(a, &la);
            // These types have one connected member: side 2 if it is present, else side 1.
            Vrb_TekenVoorStaafAanslProf(a, &la, inv.pa[2].Keuze ? 2 : 1);
            if (doorgLaatst) Vrb_TekenVoorStaafDoorgProf(a, &la);
            break;
        case 3:
            Vrb_TekenVoorStaafAanslProf(a, &la, 2);
            Vrb_TekenVoorStaafAanslProf(a, &la, 1);
            break;
        case 5:
        case 6:
            if (!doorgLaatst) Vrb_TekenVoorStaafDoorgProf(a, &la);
            Vrb_TekenVoorStaafAanslProf(a, &la, 2);
            Vrb_TekenVoorStaafAanslProf(a, &la, 1);
            if (doorgLaatst) Vrb_TekenVoorStaafDoorgProf(a, &la);
            break;
        case 11:
        case 12:
        case 13:
        case 14:
            Vrb_TekenRandstaafInZijaanzicht(a, &la);
            Vrb_TekenWandstaafInZijaanzicht(a, &la, 1);
            if (T >= 13) Vrb_TekenWandstaafInZijaanzicht(a, &la, 2);
            if (T == 14) Vrb_TekenWandstaafInZijaanzicht(a, &la, 3);
            break;
        case 21:
        case 22: Vrb_TekenBraceVerband(a, &la); break;
        default: Vrb_Waarschuwing("Unknown connection type"); break;
    }
    if (groep == 2 || groep == 3) Vrb_TekenKrachtenBuisEnVerband(a, &la);
    krg_Init_Ass(dc, 0, 0, 0);
    Raster(a, S, dc);
}

// Draws one side view: lid 0 is the through member, 1 or 2 the connected member of that side. When
// the member is absent or its profile isn't loaded, or the cell is empty, nothing is drawn and the
// snapshot slot stays zero.
void ZijAanzicht(const VrbTekenArgs& a, const STR_UITVOER_INSTELLINGEN* S, VrbZoomData* z, int32_t slot, Cel c,
                 int32_t lid, float xmin, float xmax, float ymin, float ymax, float hoek) {
    CKrgPagina* dc = a.dc;
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    if (lid > 0 && (!inv.pa[lid].Keuze || inv.pg[lid].geladen != 1)) return;
    if (c.b <= 1e-6f || c.h <= 1e-6f) return;
    const float ox = Dxf(dc) ? a.dxf->xPos : 0.0f, oy = Dxf(dc) ? a.dxf->yPos : 0.0f;
    Vrb_InitFigCel(dc, c.x + ox, c.y + oy, c.b, c.h, xmin, ymin, xmax, ymax);
    z->snap[slot] = *static_cast<const KRG_thDC*>(dc);
    STR_LOKASS la{};
    KRVRB_SetLokAss(&la, 0, 0, hoek);
    Vrb_SelectPen(dc, VRB_EL_PROF, 0);
    if (lid > 0) Vrb_TekenZijAanslProf(a, &la, lid);
    else Vrb_TekenZijDoorgProf(a, &la);
    krg_Init_Ass(dc, 0, 0, 0);
    Raster(a, S, dc);
}

}  // namespace

void Vrb_InitFigCel(CKrgPagina* dc, float x, float y, float b, float h, float xmin, float ymin, float xmax, float ymax) {
    // Turns the cell's top edge into paper y. With an area from 10 to 210 and a cell at y = 30, h
    // = 50, the top at 80 becomes 140: 130 below the area's top in both systems.
    const float boven = G().y1 + G().y2 - (y + h);
    krg_Init_Fig(dc, x, boven, b, h, 0, xmin, ymin, xmax, ymax, 1, 1);
}

// Draws all views once. The drawing area and the cells in z must be set first, and S and P decide
// what this pass shows.
void Vrb_TekenPass(CKrgPagina* dc, HMODULE tekstBib, int32_t dxfFont, const STR_UITVOER_INSTELLINGEN* S,
                   const STR_DXF_INFO* dxf, const STR_ALGEMENE_INSTELLINGEN* alg, const STR_VERBINDING* vrb,
                   VrbZoomData* z, VrbTekenPass* P, int32_t q) {
    krg_Set_Schaal(dc, 0);
    krg_Sel_font(dc, 0);
    Vrb_SelectPen(dc, VRB_EL_PROF, 0);
    dc->vlaggen |= 1u;
    P->w[19].f = 0;
    P->w[20].f = 0;
    // Each pass clears the snapshots, so after the last pass they describe that pass alone and a
    // skipped view is left as zeros.
    std::memset(static_cast<void*>(z->snap), 0, sizeof z->snap);
    const VrbTekenArgs a{dc, tekstBib, dxfFont, S, dxf, alg, vrb, P, q};
    // Labels that search a free place wait until the pass's views are drawn, so that they keep
    // clear of what is drawn after them as well.
    krg_HoudTekstenVast(dc, 1);
    HoofdAanzicht(a, S, z);
    const int32_t T = vrb->inv.alg.VerbType;
    if (T >= 1 && T <= 6) {
        const float* br = z->br;
        const float* di = z->di;
        const float* ho = z->ho;
        const Cel onder = CelVan(z, 1, 0), boven = CelVan(z, 1, 2), links = CelVan(z, 0, 1), rechts = CelVan(z, 2, 1);
        // Each connected member's view goes in the cell on its own side of the main view, and the
        // through member takes a remaining one. Cells above and below share the main view's br
        // range, cells at the left and right its ho range, so the views line up. di[0] is always
        // the depth on the edge facing the main view, hence the swapped signs between opposite
        // cells.
        switch (q) {
            case 0:
                ZijAanzicht(a, S, z, 1, onder, 2, -br[0], br[1], -di[1], di[0], 90);
                ZijAanzicht(a, S, z, 2, boven, 1, -br[0], br[1], -di[0], di[1], 90);
                ZijAanzicht(a, S, z, 3, links, 0, -di[1], di[0], -ho[1], ho[0], 90);
                break;
            case 1:
                ZijAanzicht(a, S, z, 1, links, 1, -di[1], di[0], -ho[1], ho[0], 180);
                ZijAanzicht(a, S, z, 2, rechts, 2, -di[0], di[1], -ho[1], ho[0], 180);
                ZijAanzicht(a, S, z, 3, onder, 0, -br[0], br[1], -di[1], di[0], 180);
                break;
            case 2:
                ZijAanzicht(a, S, z, 1, onder, 1, -br[0], br[1], -di[1], di[0], 270);
                ZijAanzicht(a, S, z, 2, boven, 2, -br[0], br[1], -di[0], di[1], 270);
                ZijAanzicht(a, S, z, 3, rechts, 0, -di[0], di[1], -ho[1], ho[0], 270);
                break;
            default:
                ZijAanzicht(a, S, z, 1, links, 2, -di[1], di[0], -ho[1], ho[0], 0);
                ZijAanzicht(a, S, z, 2, rechts, 1, -di[0], di[1], -ho[1], ho[0], 0);
                ZijAanzicht(a, S, z, 3, boven, 0, -br[0], br[1], -di[0], di[1], 0);
                break;
        }
    }
    krg_HoudTekstenVast(dc, 0);
    Vrb_SelectPen(dc, 0, 0);
}

// Returns 0 for a missing required pointer, a failed initialisation or an exception, and 1
// otherwise, also for a type it doesn't draw. It changes the caller's dxf scale, zoom data and
// pass record. Paper and DXF output take one pass, the screen two.
KR_CAPI int32_t KRVRB_TekenVerbindingWnd(CKrgPagina* dc, HMODULE tekstBib, int32_t dxfFontLegenda, int32_t dxfFont,
                                         int32_t, const STR_UITVOER_INSTELLINGEN* uitv, STR_DXF_INFO* dxf,
                                         const STR_ALGEMENE_INSTELLINGEN* alg, STR_VERBINDING* vrb, float x, float y,
                                         float breedte, float hoogte, float marge, int32_t panZoom, float dx, float dy,
                                         float dz, float zoom, VrbZoomData** zoomData, VrbTekenPass* pass,
                                         const VrbStijl* stijlen, int32_t aantalStijlen, int32_t kleur) {
    try {
        if (!dc || !uitv || !dxf || !alg || !vrb || !zoomData || !pass) return 0;
        // 1.
        Vrb_ZetStijlTabel(stijlen, aantalStijlen, kleur);
        // Written as a negation so that a NaN scale also becomes 0.1.
        if (!(dxf->Schaal > 0.1f)) dxf->Schaal = 0.1f;
        float w = 0, t = 0;
        krg_TextAfmetingVanStandaardTekst(dc, &w, &t);
        // Empties the shared legend, so that parts of an earlier drawing aren't listed again.
        std::memset(Vrb_GetLegenda(), 0, sizeof(VrbLegenda));
        // 2.
        const int32_t T = vrb->inv.alg.VerbType;
        if (!((T >= 1 && T <= 6) || (T >= 11 && T <= 16) || T == 21 || T == 22)) return 1;
        // 3.
        const bool scherm = Scherm(dc);
        if (!KRVRB_InitVrbTeken(nullptr, vrb, zoomData, pass, scherm ? 1 : 0)) return 0;
        VrbZoomData* z = *zoomData;
        // 4. extra room for dimensions and labels
        if (scherm || pass->w[2].i || pass->w[4].i > 0) {
            const float f = KRLIB_GetQuarnTestAuto() ? 1.3f : 2.0f;
            if (!scherm) z->di[0] *= f, z->di[1] *= f;
            // The angle past the last quarter turn. At 30 degrees br and ho are enlarged; at 92 it
            // is 2, close enough to square to leave them alone.
            const float r = Vrb_FMod(vrb->inv.alg.Hoek + 360.0f, 90.0f);
            if (r > 5.0f && r < 85.0f) z->br[0] *= f, z->br[1] *= f, z->ho[0] *= f, z->ho[1] *= f;
            breedte -= t;
        }
        // 5.
        if (panZoom) {
            // Adding to one side what is taken from the other shifts the window without resizing
            // it; zoom then scales both. From 100 and 100, dx = 20 and zoom = 0.5 give 60 and 40,
            // so a zoom below 1 magnifies.
            z->br[0] = (z->br[0] + dx) * zoom, z->br[1] = (z->br[1] - dx) * zoom;
            z->ho[0] = (z->ho[0] + dy) * zoom, z->ho[1] = (z->ho[1] - dy) * zoom;
            z->di[0] = (z->di[0] + dz) * zoom, z->di[1] = (z->di[1] - dz) * zoom;
        }
        // 6.
        if (Dxf(dc)) x = 0, y = 0;
        G().y1 = y;
        G().y2 = y + hoogte;
        // 7.
        const int32_t q = Vrb_Layout(vrb, z, x, y, x + breedte, y + hoogte, marge, dc->soort);
        // 8.
        pass->w[23].f = 0;
        if (Dxf(dc)) {
            if (uitv->Geometrie == 1 && uitv->ProjectGegevens == 1) Vrb_TitelBlok(dc, dxfFont, vrb, dxf, z, pass);
            else pass->w[23].f = dxf->yPos;
        }
        // 9.
        const int32_t groep = KRVRB_GetVerbGroep(T);
        // Chooses the second screen pass: a fill pass before the main one, or else an overlay
        // after it.
        const bool vulPass = alg->HiddenLineRemoval == 0 || groep == 2 || groep == 3;
        // 10.
        if (scherm && vulPass) {
            // A copy, so the flags and results of the fill pass don't reach the caller's record.
            VrbTekenPass p = *pass;
            p.w[0].i = 1, p.w[2].i = 0, p.w[3].i = 0;
            STR_UITVOER_INSTELLINGEN u = *uitv;
            u.Stramienlijnen = u.Maatvoering = u.Teksten = 0;
            Vrb_TekenPass(dc, tekstBib, dxfFont, &u, dxf, alg, vrb, z, &p, q);
        }
        // 11.
        {
            STR_UITVOER_INSTELLINGEN u = *uitv;
            if (scherm && alg->HiddenLineRemoval) u.Maatvoering = u.Teksten = 0;
            // The main pass works on the caller's own record, so what it stores there is still
            // available for the legend and after the return.
            pass->w[0].i = 0;
            Vrb_TekenPass(dc, tekstBib, dxfFont, &u, dxf, alg, vrb, z, pass, q);
        }
        // 12.
        if (scherm && !vulPass) {
            VrbTekenPass p = *pass;
            p.w[0].i = 0, p.w[1].i = 1, p.w[2].i = 0, p.w[3].i = 0;
            STR_UITVOER_INSTELLINGEN u = *uitv;
            u.Stramienlijnen = 0;
            u.Maatvoering = u.Teksten = 1;
            Vrb_TekenPass(dc, tekstBib, dxfFont, &u, dxf, alg, vrb, z, &p, q);
        }
        // 13.
        krg_Set_Schaal(dc, 0);
        if (!scherm && Vrb_GetLegenda()->aantal > 0)
            Vrb_PrintLegenda(dc, tekstBib, z, dxfFontLegenda, dxf, Vrb_GetLegenda(), pass);
        return 1;
    } catch (...) {
        // Stops every exception at the exported entry; what was already drawn stays on the page.
        return 0;
    }
}

KR_CAPI int32_t KRVRB_TekenVerbinding(CKrgPagina* dc, HMODULE tekstBib, int32_t dxfFontLegenda, int32_t dxfFont,
                                      int32_t ongebruikt, const STR_UITVOER_INSTELLINGEN* uitv, STR_DXF_INFO* dxf,
                                      const STR_ALGEMENE_INSTELLINGEN* alg, STR_VERBINDING* vrb, float x, float y,
                                      float breedte, float hoogte, float marge, int32_t panZoom, float dx, float dy,
                                      float dz, float zoom, VrbZoomData** zoomData, const VrbStijl* stijlen,
                                      int32_t aantalStijlen, int32_t kleur) {
    // Checked here as well, because the settings are read before the other entry can test them.
    if (!uitv) return 0;
    VrbTekenPass p{};
    p.w[2].i = uitv->Maatvoering;
    p.w[3].i = uitv->Teksten;
    return KRVRB_TekenVerbindingWnd(dc, tekstBib, dxfFontLegenda, dxfFont, ongebruikt, uitv, dxf, alg, vrb, x, y,
                                    breedte, hoogte, marge, panZoom, dx, dy, dz, zoom, zoomData, &p, stijlen,
                                    aantalStijlen, kleur);
}
