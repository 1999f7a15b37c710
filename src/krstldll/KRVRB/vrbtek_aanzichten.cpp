// The member views of a beam-to-column connection as far as the drawing needs them to show a
// bolted end plate: the continuous member and the connected member with its end plate, bolt rows
// and bolt-row chain in the main view, the views along the connected member (section, plate,
// bolts) and along the continuous member (section, plate, beam). Consoles, stiffeners, welds and
// the other fastening methods come with the full member views.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "vrbafmetingen.h"
#include "vrbconfiguraties.h"
#include "vrbinstellingen.h"
#include "vrbstruct.h"
#include "vrbtek.h"

namespace {

bool MetKopplaat(const STR_VERBINDING_INVOER& inv, int32_t m) {
    const int32_t meth = inv.pa[m].Methode;
    return (meth == 1 || meth == 3 || meth == 6) && inv.plt[m - 1].Keuze && inv.plt[m - 1].h > 1.0f;
}

// Bottom and top of the end plate of side m across the member, in the main frame (x down the
// column for the end plate's "lower" edge).
void PlaatRanden(const STR_KOP_PLAAT& p, float* onder, float* boven) {
    *onder = p.h / 2 - p.Exc;
    *boven = -(p.h / 2 + p.Exc);
}

int32_t Rijen(const STR_BOUTEN_PLAAT& b) { return std::clamp<int32_t>(b.NRij, 0, VRB_MAX_BOUTRIJEN); }

}  // namespace

void Vrb_TekenVoorStaafDoorgProf(const VrbTekenArgs& a, const STR_LOKASS* la) {
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    if (!inv.pa[0].Keuze || inv.pg[0].geladen != 1) return;
    CKrgPagina* dc = a.dc;
    if (dc->soort == VRB_UIT_DXF) Vrb_DxfKlasse(dc, a.dxfFont, a.dxf, 3);
    const int32_t T = inv.alg.VerbType;
    const float H = ProfAfm_H(a.vrb, 0) / 2, tf = ProfAfm_tf(a.vrb, 0);
    // Along x: up to the column top for a knee, else through the window.
    const float boven = T == 2 || T == 5 ? -inv.pa[3].L : -1e5f, onder = 1e5f;
    float p[10];
    Vrb_Rechthoek(boven, -H, onder - boven, 2 * H, p);
    const VrbRegioRecord rec{{1, 1, 0, 0, 0, 2, 2}};
    const int32_t hlr = a.alg ? a.alg->HiddenLineRemoval : 0;
    Vrb_TekenOnderdeel(dc, la, p, 5, &rec, hlr, a.P, Vrb_HighlightCode(a.P, 2, 0));
    if (a.P->w[0].i || a.P->w[1].i) return;
    Vrb_LokLijn(dc, la, boven, H - tf, onder, H - tf);
    Vrb_LokLijn(dc, la, boven, -H + tf, onder, -H + tf);
}

void Vrb_TekenVoorStaafAanslProf(const VrbTekenArgs& a, const STR_LOKASS* la, int32_t zijde) {
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    if (zijde < 1 || zijde > 2 || !inv.pa[zijde].Keuze || inv.pg[zijde].geladen != 1) return;
    CKrgPagina* dc = a.dc;
    const int32_t T = inv.alg.VerbType;
    if (T < 1 || T > 6) return;
    float D = 0, Hd = 0, Tp = 0;
    Vrb_EindStaafAfstand(a.vrb, zijde, &D, &Hd, &Tp);
    STR_LOKASS staaf = *la;
    if (zijde == 2) staaf.gespX = !staaf.gespX;
    Vrb_TekenAangeslotenStaaf(a, la, &staaf, zijde, D);
    const int32_t meth = inv.pa[zijde].Methode;
    if (meth == 4 || meth < 1 || meth > 7) {
        Vrb_Waarschuwing("Unknown connection method");
        return;
    }
    if (T == 1) Vrb_TekenPoerVoor(a, la, zijde);
    if (!MetKopplaat(inv, zijde)) return;
    // End plate against the face, in the member's mirrored main axes.
    const STR_KOP_PLAAT& plt = inv.plt[zijde - 1];
    float onder, boven;
    PlaatRanden(plt, &onder, &boven);
    if (a.uitv->Geometrie == 0 && dc->soort == VRB_UIT_DXF) return;
    if (dc->soort == VRB_UIT_DXF) Vrb_DxfKlasse(dc, a.dxfFont, a.dxf, 4);
    float p[10];
    Vrb_Rechthoek(boven, D - Tp, onder - boven, Tp, p);
    const VrbRegioRecord rec{{18, zijde, 0, 0, 0, 18, 42}};
    const int32_t hlr = a.alg ? a.alg->HiddenLineRemoval : 0;
    Vrb_TekenOnderdeel(dc, &staaf, p, 5, &rec, hlr, a.P, Vrb_HighlightCode(a.P, 18, zijde));
    if (a.P->w[1].i == 0 && a.P->w[0].i == 0) {
        char las[43];
        std::snprintf(las, sizeof las, "aw=%.0f af=%.0f", static_cast<double>(plt.las_w.a), static_cast<double>(plt.las_f.a));
        Vrb_PlaatLabel(dc, &staaf, T, 18, 0, boven - 20.0f, D - Tp / 2, 0, 0, plt.b, plt.t, plt.h, las,
                       Vrb_GetLegenda());
    }
    // Bolt rows seen lengthwise: their axes through the plate and the column flange.
    const STR_BOUTEN_PLAAT& btp = inv.btp[0][zijde - 1];
    const float dKop = inv.btg[0][zijde - 1].DKopOm > 0 ? inv.btg[0][zijde - 1].DKopOm : 1.5f * btp.db;
    if (dc->soort == VRB_UIT_DXF) Vrb_DxfKlasse(dc, a.dxfFont, a.dxf, 5);
    const int32_t n = Rijen(btp);
    const float tfk = ProfAfm_tf(a.vrb, 0);
    if (!a.P->w[0].i && !a.P->w[1].i) {
        for (int32_t i = 0; i < n; ++i) {
            const float x = onder - btp.v[i];
            Vrb_LokLijn(dc, &staaf, x, D - Tp - tfk - 0.5f * dKop, x, D + 0.5f * dKop);
            Vrb_LokLijn(dc, &staaf, x - btp.db / 2, D - Tp - tfk, x - btp.db / 2, D);
            Vrb_LokLijn(dc, &staaf, x + btp.db / 2, D - Tp - tfk, x + btp.db / 2, D);
        }
    }
    // The bolt-row chain along the plate, from its lower edge.
    if (!a.P->w[0].i && (a.P->w[2].i || a.uitv->Maatvoering) && n > 0) {
        if (dc->soort == VRB_UIT_DXF) Vrb_DxfKlasse(dc, a.dxfFont, a.dxf, 7);
        VrbMaatSegment seg[VRB_MAX_BOUTRIJEN + 1];
        float vorige = 0;
        float w = 0, t = 0;
        krg_TextAfmetingVanStandaardTekst(dc, &w, &t);
        const float y = D + 4 * t;
        for (int32_t i = 0; i < n; ++i) {
            seg[i].Zet(btp.v[i] - vorige, "%.0f", 40 + i, a.P);
            seg[i].Aanhaling(1, -4 * t + 5);
            vorige = btp.v[i];
        }
        seg[n].Zet(plt.h - vorige, "%.0f", 49, a.P);
        seg[n].Aanhaling(3, -4 * t + 5);
        Vrb_Maatketting(dc, &staaf, a.dxf, onder, y, 180.0f, seg, n + 1, 1);
    }
}

void Vrb_TekenZijAanslProf(const VrbTekenArgs& a, const STR_LOKASS* la, int32_t m) {
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    CKrgPagina* dc = a.dc;
    if (dc->soort == VRB_UIT_DXF) Vrb_DxfKlasse(dc, a.dxfFont, a.dxf, 3);
    // The section of the member, centred at its own eccentricity (local y up the plate).
    STR_LOKASS doorsnede = *la;
    Vrb_VerplaatsAssen(&doorsnede, 0, inv.pa[m].Exc, 0);
    Vrb_TekenProfielDoorsnede(dc, &doorsnede, a.alg, a.vrb, m, a.P);
    if (inv.alg.VerbType == 1) Vrb_TekenPoerPlan(a, la, m);
    if (!MetKopplaat(inv, m)) return;
    const STR_KOP_PLAAT& plt = inv.plt[m - 1];
    if (dc->soort == VRB_UIT_DXF) Vrb_DxfKlasse(dc, a.dxfFont, a.dxf, 4);
    float onder, boven;
    PlaatRanden(plt, &onder, &boven);
    float p[10];
    Vrb_Rechthoek(-plt.b / 2, -onder, plt.b, plt.h, p);
    const VrbRegioRecord rec{{18, m, 0, 0, 0, 18, 42}};
    Vrb_TekenOnderdeel(dc, la, p, 5, &rec, 0, a.P, Vrb_HighlightCode(a.P, 18, m));
    if (dc->soort == VRB_UIT_DXF) Vrb_DxfKlasse(dc, a.dxfFont, a.dxf, 5);
    const STR_BOUTEN_PLAAT& btp = inv.btp[0][m - 1];
    STR_BOUT_GEGEVENS bout = inv.btg[0][m - 1];
    if (!(bout.DBNom > 1.0f)) bout.DBNom = btp.db;
    if (!(bout.DKopOm > 0.0f)) bout.DKopOm = 1.8f * btp.db;
    const int32_t per = std::max<int32_t>(btp.NBtRij, 2);
    for (int32_t i = 0; i < Rijen(btp); ++i) {
        const float y = btp.v[i] - onder;
        for (int32_t k = 0; k < per; ++k) {
            const float x = per == 2 ? (k == 0 ? -btp.Hoh / 2 : btp.Hoh / 2)
                                     : (k - (per - 1) / 2.0f) * (per == 4 ? btp.HohBuiten / 3 : btp.Hoh);
            Vrb_TekenBout(dc, la, a.dxf, a.alg, x, y, &bout, 0, m, i, a.P, inv.alg.VerbType, 0);
        }
    }
    // The gauge of the bolts, below the plate.
    if (!a.P->w[0].i && (a.P->w[2].i || a.uitv->Maatvoering) && Rijen(btp) > 0 && per == 2) {
        if (dc->soort == VRB_UIT_DXF) Vrb_DxfKlasse(dc, a.dxfFont, a.dxf, 7);
        float w = 0, t = 0;
        krg_TextAfmetingVanStandaardTekst(dc, &w, &t);
        VrbMaatSegment seg[3];
        char rand[32];
        std::snprintf(rand, sizeof rand, "%.0f", static_cast<double>((plt.b - btp.Hoh) / 2));
        seg[0].ZetDirect((plt.b - btp.Hoh) / 2, rand, VRB_EL_PROP_INFO);
        seg[1].Zet(btp.Hoh, "%.0f", 44, a.P);
        seg[2].ZetDirect((plt.b - btp.Hoh) / 2, rand, VRB_EL_PROP_INFO);
        for (auto& s : seg) s.Aanhaling(3, 3 * t);
        Vrb_Maatketting(dc, la, a.dxf, -plt.b / 2, -onder - 3 * t, 0.0f, seg, 3, 1);
    }
}

void Vrb_TekenZijDoorgProf(const VrbTekenArgs& a, const STR_LOKASS* la) {
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    CKrgPagina* dc = a.dc;
    if (inv.alg.VerbType == 1) Vrb_TekenPoerZij(a, la);
    if (!inv.pa[0].Keuze || inv.pg[0].geladen != 1) return;
    if (dc->soort == VRB_UIT_DXF) Vrb_DxfKlasse(dc, a.dxfFont, a.dxf, 3);
    // The section of the continuous member, its height along the beams.
    STR_LOKASS k = *la;
    Vrb_VerplaatsAssen(&k, 0, 0, 90);
    Vrb_TekenProfielDoorsnede(dc, &k, a.alg, a.vrb, 0, a.P);
    // The end plates and the beams beyond them, seen from above.
    for (int32_t m = 1; m <= 2; ++m) {
        if (!inv.pa[m].Keuze || inv.pg[m].geladen != 1) continue;
        float D = 0, Hd = 0, Tp = 0;
        Vrb_EindStaafAfstand(a.vrb, m, &D, &Hd, &Tp);
        STR_LOKASS z = *la;
        if (m == 2) z.gespY = !z.gespY;
        const float B = ProfAfm_B(a.vrb, m) / 2;
        float p[10];
        if (MetKopplaat(inv, m)) {
            const float b = inv.plt[m - 1].b / 2;
            Vrb_Rechthoek(D - Tp, -b, Tp, 2 * b, p);
            Vrb_TekenOnderdeel(dc, &z, p, 5, nullptr, 0, a.P, Vrb_HighlightCode(a.P, 18, m));
        }
        Vrb_Rechthoek(D, -B, 1e5f, 2 * B, p);
        const VrbRegioRecord rec{{m + 1, m + 1, 0, 0, 0, 2, 2}};
        Vrb_TekenOnderdeel(dc, &z, p, 5, &rec, 0, a.P, Vrb_HighlightCode(a.P, 2, m));
    }
}
