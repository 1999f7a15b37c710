// The face view of a beam side (the view along a connected member onto the connection face): the
// column behind it with its cover plate, the beam section, end plate, flange plate, web angles and
// consoles, and the fasteners of the side seen end-on with their chains and labels.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "plat_krbet_h812.h"
#include "plat_krlib.h"
#include "vrbafmetingen.h"
#include "vrbanker.h"
#include "vrbconfiguraties.h"
#include "vrbinstellingen.h"
#include "vrbniveaus.h"
#include "vrbstruct.h"
#include "vrbtek_hulp.h"

namespace {

// Draws one connection side as seen along the connected member. Vrb_TekenKolomInAanzicht lays down
// the column and cover plate, after which Vrb_TekenZijdeInAanzicht adds plates, angles, beam
// section, consoles and fasteners, so later parts land on top of earlier ones. The part routines
// share the drawing arguments and one set of local axes, leave early when their part is absent,
// and add dimensions when Vrb_ToonOnderdeelMaten answers yes for their part code. Vrb_Hb, the beam
// end shift and the plate shift turn a sloping beam into vertical positions that outlines and
// dimensions have in common.
constexpr float kGraad = 3.14159265358979f / 180.0f;

// Without general settings the answer is 0, so callers need no null test of their own.
int32_t Hlr(const VrbTekenArgs& a) { return a.alg ? a.alg->HiddenLineRemoval : 0; }
// Side 1 gives +1 and another side -1; multiplying an x by it mirrors dimension lines and labels
// to the other half of the view.
float Sgn(int32_t m) { return m == 1 ? 1.0f : -1.0f; }

// x and y are the corner from which the rectangle grows. Callers also pass a negative b or h to
// grow left or down, as the web angles and the lower console do.
void Rechthoek(const VrbTekenArgs& a, const STR_LOKASS* la, float x, float y, float b, float h, const int32_t* r,
               int32_t code) {
    CVrbPunt p[5];
    int32_t n = 0;
    Vrb_RechthoekPunten(x, y, b, h, p, &n);
    Vrb_TekenPolygoon(a.dc, la, p, n, r, Hlr(a), a.P, code);
}

// hoek is the cut angle of the column end in degrees and top the height of the plate's underside.
// The visible edge is the thickness times the cosine: 10 thick at 30 degrees shows as 8.7.
void Vrb_TekenAfdekplaatInAanzicht(const VrbTekenArgs& a, const STR_LOKASS* la, float hoek, float top) {
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    if (!inv.afd.Keuze || !(inv.afd.t > 0.1f)) return;
    CKrgPagina* dc = a.dc;
    const float tp = std::cos(hoek * kGraad) * inv.afd.t;
    // In a turned column the length of the plate lies across the view, so l and b change places.
    const bool gedraaid = inv.pa[0].eIsZ == 1;
    const float w = gedraaid ? inv.afd.l : inv.afd.b, d = gedraaid ? inv.afd.b : inv.afd.l;
    Vrb_SelecteerDxfKlasse(dc, a.dxfFont, a.dxf, 4);
    Vrb_TekenPlaatMetAfschuining(a, la, -w / 2, top, 0, w, tp, 0, 0, 12, -1, 0, 0, 0, 0, 10);
    if (!Vrb_ToonOnderdeelMaten(a.P, 10, 0)) return;
    float tw = 0, th = 0;
    Vrb_Th(dc, &tw, &th);
    STR_LOKASS k = *la;
    // From here heights count from the underside of the plate. The first chain lies at 2 * th + tp
    // with witness lines back to the upper edge, the second at 3.5 * th + tp with lines back to
    // zero.
    Vrb_VerschuifLokAss(&k, 0, top, 0);
    CVrbMaat m;
    m.Zet(w, "%.0f", a.P, 18);
    m.ZetHulpLijnen(3, -2 * th);
    Vrb_TekenMaatKetting(dc, &k, a.dxf, -w / 2, 2 * th + tp, 0, &m, 1, 1);
    const float Bc = ProfAfm_B(a.vrb, 0);
    m.ZetMetKleur(Bc, "%.0f", VRB_EL_PROP_INFO);
    m.ZetHulpLijnen(3, -(3.5f * th + tp));
    Vrb_TekenMaatKetting(dc, &k, a.dxf, -Bc / 2, 3.5f * th + tp, 0, &m, 1, 1);
    const float Hc = ProfAfm_H(a.vrb, 0), c = std::fabs(std::cos(hoek * kGraad));
    // The weld line appears if the weld leg, a times the root of 2, fits in the strip left beside
    // the plate on the sloping cut. With Hc 200, d 180 and no slope the strip is 10: a = 5 needs
    // 7.1 and fits, a = 8 needs 11.3 and does not. The lower bound on c prevents a division by
    // zero.
    if (inv.afd.las_f.a * std::sqrt(2.0f) <= (Hc / std::max(c, 1e-6f) - d) / 2) {
        CVrbGdiSelectie g(dc, a.P, 20, 94);
        Vrb_LijnLokaal(dc, &k, -d / 2, tp / 2, d / 2, tp / 2);
    }
}

// m is 1 or 2. Members (pa, pg) are indexed by m with the column at 0, while plates, angles and
// consoles are indexed by m - 1; mixing the two reads the data of another part.
void Vrb_TekenKopplaatInAanzicht(const VrbTekenArgs& a, const STR_LOKASS* la, int32_t m) {
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    const STR_KOP_PLAAT& plt = inv.plt[m - 1];
    if (plt.Keuze != 1 || !(plt.h > 1.0f)) return;
    CKrgPagina* dc = a.dc;
    const float h = plt.h, w = plt.b, t = plt.t, e = plt.Exc, s = Sgn(m);
    const float shift = Vrb_BepKopplaatVerschuiving(a.vrb, m);
    const int32_t code = Vrb_KopplaatOnderdeelCode(a.vrb, m), T = inv.alg.VerbType;
    Vrb_SelecteerDxfKlasse(dc, a.dxfFont, a.dxf, 4);
    int32_t r[7];
    // With method 7, outside connection type 1, the plate is seen edge-on: a strip as wide as its
    // thickness, lying against the left face of the beam web.
    const bool lip = T != 1 && inv.pa[m].Methode == 7;
    if (lip) {
        Vrb_ZetRegioGegevens(r, 57, m + 1, 0, 0, code, 27, 0);
        Rechthoek(a, la, -inv.pg[m].tw / 2 - t, -h / 2 + e + shift, t, h, r, Vrb_GekozenOnderdeelCode(a.P, code, m));
    } else {
        Vrb_ZetRegioGegevens(r, T == 1 ? 19 : 18, m + 1, 0, 0, code, 27, 0);
        Rechthoek(a, la, -w / 2, -h / 2 + e + shift, w, h, r, Vrb_GekozenOnderdeelCode(a.P, code, m));
    }
    if (a.P->w[0].i) return;
    float tw = 0, th = 0;
    Vrb_Th(dc, &tw, &th);
    const float Hb = Vrb_Hb(a.vrb, m);
    // Overhang of the plate above and below the beam. With h 300, Hb 200, e 10 and no beam
    // eccentricity, boven is 60 and onder 40. A negative value means the beam reaches past the
    // plate, hence the absolute values in the texts.
    const float boven = e - inv.pa[m].Exc + (h - Hb) / 2, onder = h - Hb - boven;
    // 4. overhangs of the plate when a console of the side is chosen
    if (Vrb_ToonOnderdeelMaten(a.P, 7, m)) {
        // w[8] holds the chosen console row; a value other than 1 counts as the upper row.
        const int32_t c = a.P->w[8].i == 1 ? 1 : 0;
        const int32_t kz = inv.kon[c][m - 1].Keuze;
        if (kz >= 1 && kz <= 3) {
            const float x = s * (std::max(plt.b, inv.pg[0].b) / 2 + 1.5f * th);
            CVrbMaat d;
            if (c == 0) {
                d.Zet(std::fabs(boven), "%.0f", a.P, 29);
                // The chain runs upward from its start, so it starts at the lower of the two top
                // edges. It then spans the gap whether the plate or the beam is the higher one.
                const float y0 = std::min(Hb / 2 + inv.pa[m].Exc, h / 2 + e) + shift;
                d.ZetHulpLijnen(3, -x);
                Vrb_TekenMaatKetting(dc, la, a.dxf, x, y0, 90, &d, 1, 1);
            } else {
                d.Zet(std::fabs(onder), "%.0f", a.P, 31);
                const float y0 = std::min(-Hb / 2 + inv.pa[m].Exc, -h / 2 + e) + shift;
                d.ZetHulpLijnen(3, -x);
                Vrb_TekenMaatKetting(dc, la, a.dxf, x, y0, 90, &d, 1, 1);
            }
        }
    }
    // 5. the plate itself
    if (Vrb_ToonOnderdeelMaten(a.P, code, m)) {
        float bo = 0, on = 0;
        Vrb_TekenPlaatHoogteMaten(a, la, e, h, w, m, &bo, &on);
        float y = -h / 2 + e + shift - 2 * th;
        // A negative on means the beam comes out below the plate, so the width dimension drops by
        // the same amount to stay clear of it.
        if (on < 0) y += on;
        if (T == 1) y = std::min(y, -inv.prg.PoerLengte / 2 + e - 1.5f * th);
        CVrbMaat d;
        d.Zet(w, "%.0f", a.P, 28);
        d.ZetHulpLijnen(3, (-h / 2 + e + shift) - y);
        Vrb_TekenMaatKetting(dc, la, a.dxf, -w / 2, y, 0, &d, 1, 1);
        if (m == 1 || m == 2) {
            Vrb_TekenKopplaatLassenInAanzicht(a, la, m);
        }
    }
    // 13 is the part code Vrb_KopplaatOnderdeelCode gives for method 7, where the thickness is
    // written along the edge-on strip, just above half the column height.
    if (Vrb_ToonOnderdeelMaten(a.P, 13, m)) {
        char tekst[32];
        Vrb_MaatLabel(tekst, sizeof tekst, "t=", t, "");
        CVrbGdiSelectie g(dc, 87, a.P, 27);
        Vrb_TekstLokaal(dc, la, -0.5f * inv.pg[m].tw - t, inv.pg[0].h / 2 + 2 * th, 90, 1, tekst);
    }
}

void Vrb_TekenFlensplaatInAanzicht(const VrbTekenArgs& a, const STR_LOKASS* la, int32_t m) {
    const STR_FLENS_PLAAT& f = a.vrb->inv.flplt[m - 1];
    if (f.Keuze != 1 || !(f.h > 1.0f)) return;
    CKrgPagina* dc = a.dc;
    Vrb_SelecteerDxfKlasse(dc, a.dxfFont, a.dxf, 4);
    int32_t r[7];
    Vrb_ZetRegioGegevens(r, 61, m + 1, 0, 0, 12, 58, 0);
    Rechthoek(a, la, -f.b / 2, -f.h / 2 + f.Exc, f.b, f.h, r, Vrb_GekozenOnderdeelCode(a.P, 12, m));
    if (!Vrb_ToonOnderdeelMaten(a.P, 12, m)) return;
    float tw = 0, th = 0;
    Vrb_Th(dc, &tw, &th);
    const float s = Sgn(m);
    CVrbMaat d;
    d.Zet(f.b, "%.0f", a.P, 61);
    Vrb_TekenMaatKetting(dc, la, a.dxf, -f.b / 2, -2 * th - f.h / 2 + f.Exc, 0, &d, 1, 1);
    d.Zet(f.h, "%.0f", a.P, 62);
    // Side 1 measures from the bottom upward and side 2 from the top downward. Both cover f.h,
    // with the chain on the outer side of the view.
    Vrb_TekenMaatKetting(dc, la, a.dxf, s * (f.b / 2 + 2 * th), s > 0 ? -f.h / 2 + f.Exc : f.h / 2 + f.Exc, s * 90,
                         &d, 1, 1);
    for (int c = -1; c <= 1; c += 2)
        Vrb_TekenLasLijnMetLabel(dc, la, a.P, c * f.b / 2, f.Exc, f.las_f.a, f.h, m == 1 ? 270.0f : 90.0f, "af",
                                 &f.las_f, 63);
}

// e is the leg that lies on the connection face: pg.b if the short leg is placed there, otherwise
// pg.h.
void Vrb_TekenLijfhoekstalenInAanzicht(const VrbTekenArgs& a, const STR_LOKASS* la, int32_t m) {
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    const STR_HOEKSTAAL& hk = inv.hk_lf[m - 1];
    if (!hk.Keuze || !(hk.L > 0.1f)) return;
    CKrgPagina* dc = a.dc;
    const float e = hk.KeuzeKorteBeenKops == 1 ? hk.pg.b : hk.pg.h, t = hk.pg.tf, hw = inv.pg[m].tw / 2;
    Vrb_SelecteerDxfKlasse(dc, a.dxfFont, a.dxf, 3);
    int32_t r[7];
    Vrb_ZetRegioGegevens(r, 55, m + 1, 0, 0, 16, 64, 0);
    const int32_t code = Vrb_GekozenOnderdeelCode(a.P, 16, m);
    // Both angles start at their outer end and grow back to the web, through the sign of c. With a
    // web of 8 and a leg of 60, the right one runs from 64 to 4. The second, narrow rectangle is
    // the leg along the web seen end-on.
    for (int c = -1; c <= 1; c += 2) {
        Rechthoek(a, la, c * (hw + e), -hk.L / 2 + hk.Exc, -c * e, hk.L, r, code);
        Rechthoek(a, la, c * (hw + t), -hk.L / 2 + hk.Exc, -c * t, hk.L, r, code);
    }
    if (!Vrb_ToonOnderdeelMaten(a.P, 16, m)) return;
    float tw = 0, th = 0;
    Vrb_Th(dc, &tw, &th);
    float bo = 0, on = 0;
    Vrb_TekenPlaatHoogteMaten(a, la, hk.Exc, hk.L, 2 * e + inv.pg[m].tw, m, &bo, &on);
    float y = -hk.L / 2 + hk.Exc - 2 * th;
    if (on < 0) y += on;
    // Leg, web and leg add up to the full width, so the chain starts at the outer end of the left
    // angle.
    CVrbMaat d[3];
    d[0].ZetMetKleur(e, "%.0f", VRB_EL_PROP_INFO);
    d[1].ZetMetKleur(inv.pg[m].tw, "%.0f", VRB_EL_PROP_INFO);
    d[2].ZetMetKleur(e, "%.0f", VRB_EL_PROP_INFO);
    for (CVrbMaat& x : d) x.ZetHulpLijnen(3, (-hk.L / 2 + hk.Exc) - y);
    Vrb_TekenMaatKetting(dc, la, a.dxf, -(e + hw), y, 0, d, 3, 1);
}

void Vrb_TekenLiggerDoorsnede(const VrbTekenArgs& a, const STR_LOKASS* la, int32_t m) {
    Vrb_SelecteerDxfKlasse(a.dc, a.dxfFont, a.dxf, 3);
    float p = 0, v = 0;
    Vrb_BepLiggerEindPositie(a.vrb, m, &p, &v);
    STR_LOKASS k = *la;
    // The shift from Vrb_BepLiggerEindPositie has the eccentricity with a minus sign, so it is
    // negated here. A level beam with Exc 20 gives -20 and the section moves up by 20.
    Vrb_VerschuifLokAss(&k, 0, -v, a.vrb->inv.pa[m].eIsZ == 1 ? 90.0f : 0.0f);
    Vrb_TekenProfielDoorsnede(a.dc, &k, a.alg, a.vrb, m, a.P);
}

// c is 0 for the console above the beam and 1 for the one below; y0 is the beam edge it starts
// from. h carries the direction, positive upward and negative downward, and v is its opposite,
// pointing back to the beam.
void Vrb_TekenKonsoleInAanzicht(const VrbTekenArgs& a, const STR_LOKASS* la, int32_t m, int32_t c, float y0) {
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    const STR_KONSOLE& k = inv.kon[c][m - 1];
    if (k.Keuze < 1 || k.Keuze > 3 || !(k.tw > 0.1f)) return;
    CKrgPagina* dc = a.dc;
    const float s = Sgn(m), v = c == 0 ? -1.0f : 1.0f;
    const float h = c == 0 ? k.h : -k.h;
    Vrb_SelecteerDxfKlasse(dc, a.dxfFont, a.dxf, 4);
    int32_t r[7];
    Vrb_ZetRegioGegevens(r, 16, m + 1, c + 1, 0, 7, 41, 0);
    const int32_t code = Vrb_GekozenOnderdeelCodeRij(a.P, 7, m, c);
    Rechthoek(a, la, -k.tw / 2, y0, k.tw, h, r, code);
    // Both rows share part code 7, so w[8] has to match as well; otherwise the dimensions of both
    // consoles would appear together.
    const bool gekozen = Vrb_ToonOnderdeelMaten(a.P, 7, m) && a.P->w[8].i == c;
    float tw = 0, th = 0, cw = 0, ch = 0;
    Vrb_Th(dc, &tw, &th);
    Vrb_Ch(dc, &cw, &ch);
    const float Bc = ProfAfm_B(a.vrb, 0);
    if (gekozen) {
        STR_LOKASS K = *la;
        Vrb_VerschuifLokAss(&K, 0, y0, 0);
        CVrbGdiSelectie g(dc, a.P, 44, 94);
        const float aw = k.las_we.a;
        for (int i = -1; i <= 1; i += 2)
            Vrb_LijnLokaal(dc, &K, i * (k.tw / 2 + aw / 2), 0.1f * h, i * (k.tw / 2 + aw / 2), h);
        // Leader length: half the estimated width of the name plus seven characters, plus half the
        // wider of console and column, so that the label ends up outside both.
        const float L = (std::strlen("awe") + 7) * cw / 2 + std::max(k.b, Bc) / 2;
        Vrb_NaamWaardeTekstLokaal(dc, &K, -s * (k.tw / 2 + aw / 2), h / 2, -s, -v, 0, L, "awe", &k.las_we, a.P, 44);
    }
    if ((k.Keuze == 2 || k.Keuze == 3) && k.l > 0.001f) {
        const float alfa = inv.pa[m].Hoek * kGraad;
        const float e = std::sin(alfa), f = c == 0 ? std::cos(alfa) : -std::cos(alfa);
        // The flange slopes from the column end of the console, at height h, to a point at
        // distance l along the beam. Its visible edge is tf times the cosine of that slope. For a
        // level beam with h 200, l 200 and tf 10 this is 10 * 200 / 282.8 = 7.1. For the lower
        // console f is negative, so hf is too and the rectangle grows downward.
        const float hf = k.tf * k.l * f / std::sqrt((h - e * k.l) * (h - e * k.l) + (f * k.l) * (f * k.l));
        Vrb_ZetRegioGegevens(r, k.Keuze == 2 ? 17 : 62, m + 1, c + 1, 0, 7, 41, 0);
        Rechthoek(a, la, -k.b / 2, y0 + h, k.b, hf, r, code);
        if (gekozen) {
            STR_LOKASS K = *la;
            Vrb_VerschuifLokAss(&K, 0, y0 + h, 0);
            char t[32];
            Vrb_MaatLabel(t, sizeof t, "tw=", k.tw, "");
            {
                CVrbGdiSelectie g(dc, a.P, 41, 94);
                Vrb_TekstLokaal(dc, &K, s * (k.tw / 2 + th), -h / 2, 90, 4, t);
            }
            CVrbGdiSelectie g(dc, a.P, 44, 94);
            // Leg of the fillet triangle for a given throat: a = 5 gives 7.1. The triangles fill
            // the corners between web and flange, with v pointing the upright leg back towards the
            // beam.
            const float afw = k.las_fw.a * std::sqrt(2.0f);
            for (int i = -1; i <= 1; i += 2) {
                const float x = i * (k.tw / 2 + k.las_fw.a / 2);
                Vrb_LijnLokaal(dc, &K, x, 0, x + i * afw, 0);
                Vrb_LijnLokaal(dc, &K, x + i * afw, 0, x, afw * v);
                Vrb_LijnLokaal(dc, &K, x, afw * v, x, 0);
            }
            const float L = (std::strlen("afw") + 7) * cw / 2 + std::max(k.b, Bc) / 2;
            Vrb_NaamWaardeTekstLokaal(dc, &K, -s * (k.tw / 2 + k.las_fw.a / 2), 0, -s, -v, 0, L, "afw", &k.las_fw,
                                      a.P, 44);
            // The second set of axes lies at the beam edge. Its triangles use -v, because there
            // the console web lies on the far side of the corner.
            STR_LOKASS W = *la;
            Vrb_VerschuifLokAss(&W, 0, y0, 0);
            const float awf = k.las_wf.a * std::sqrt(2.0f);
            for (int i = -1; i <= 1; i += 2) {
                const float x = i * k.tw / 2;
                Vrb_LijnLokaal(dc, &W, x, 0, x + i * awf, 0);
                Vrb_LijnLokaal(dc, &W, x + i * awf, 0, x, -awf * v);
                Vrb_LijnLokaal(dc, &W, x, -awf * v, x, 0);
            }
            Vrb_NaamWaardeTekstLokaal(dc, &W, s * k.tw / 2, 0, s, -v, 0, 0, "awf", &k.las_wf, a.P, 44);
            const float Hb = Vrb_Hb(a.vrb, m);
            const STR_KOP_PLAAT& plt = inv.plt[m - 1];
            // Same overhangs as in Vrb_TekenKopplaatInAanzicht. They move the width dimension
            // further out if the plate reaches past the console: a boven of 250 with h 200 adds
            // 50. For the lower console h is negative, so onder + h is the same excess.
            const float boven = plt.Exc - inv.pa[m].Exc + (plt.h - Hb) / 2, onder = plt.h - Hb - boven;
            const float y = c == 0 ? v * (hf - 2 * th) + std::max(0.0f, boven - h)
                                   : v * (hf - 2 * th) - std::max(0.0f, onder + h);
            CVrbMaat d;
            d.Zet(k.b, "%.0f", a.P, 47);
            d.ZetHulpLijnen(3, -y);
            Vrb_TekenMaatKetting(dc, &K, a.dxf, -k.b / 2, y, 0, &d, 1, 1);
            // Kind 2 has a weld along the outer edge of the flange; kind 3 has the flange without
            // it.
            if (k.Keuze == 2) {
                g.WisselStijl(a.P, 49, 94);
                Vrb_LijnLokaal(dc, &K, -k.b / 2, hf, k.b / 2, hf);
                const float L2 = std::max(8 * cw, (Bc - k.b) / 2 + (std::strlen("afe") + 7) * cw / 2);
                Vrb_NaamWaardeTekstLokaal(dc, &K, -s * k.b / 2, hf, -s, v, 0, L2, "afe", &k.las_fe, a.P, 49);
            }
        }
    }
}

}  // namespace

// Height of the section measured vertically, so it grows with the slope: 200 at 30 degrees becomes
// 230.9. A beam that is practically vertical has no usable cosine and keeps its own height.
float Vrb_Hb(const STR_VERBINDING* vrb, int32_t m) {
    const float c = std::cos(vrb->inv.pa[m].Hoek * kGraad);
    return ProfAfm_H(vrb, m) / (std::fabs(c) > 1e-6f ? c : 1.0f);
}

// Either output may be null. The end distance P stays 0 for connection types above 6 and for
// members other than 1 and 2, but the shift is still worked out from it.
void Vrb_BepLiggerEindPositie(const STR_VERBINDING* vrb, int32_t a, float* p, float* verschuiving) {
    float P = 0;
    if (vrb->inv.alg.VerbType <= 6 && (a == 1 || a == 2)) Vrb_BepLiggerEinde(vrb, a, &P, nullptr, nullptr);
    const float alfa = vrb->inv.pa[a].Hoek * kGraad, c = std::cos(alfa);
    const float tp = Vrb_KopplaatDikte(vrb, a - 1);
    if (p) *p = P;
    if (verschuiving)
        *verschuiving = -vrb->inv.pa[a].Exc -
                        (P - tp - vrb->inv.pg[0].h / 2) * std::sin(alfa) / (std::fabs(c) > 1e-6f ? c : 1.0f);
}

// Vertical shift that comes from the difference between the plate's own thickness and the
// thickness Vrb_KopplaatDikte reports, carried along the slope. It is 0 for a level beam or equal
// thicknesses. The range test protects the index a - 1.
float Vrb_BepKopplaatVerschuiving(const STR_VERBINDING* vrb, int32_t a) {
    if (a < 1 || a > 2) return 0.0f;
    const float c = std::cos(vrb->inv.pa[a].Hoek * kGraad);
    return (vrb->inv.plt[a - 1].t - Vrb_KopplaatDikte(vrb, a - 1)) * std::sin(vrb->inv.pa[a].Hoek * kGraad) /
           (std::fabs(c) > 1e-6f ? c : 1.0f);
}

// Maps the connection method to the part code used for highlighting and for choosing which
// dimensions to show. Connection type matters for methods 1 and 3 alone; an unlisted method falls
// back to 3.
int32_t Vrb_KopplaatOnderdeelCode(const STR_VERBINDING* vrb, int32_t a) {
    switch (vrb->inv.pa[a].Methode) {
        case 1:
        case 3: return vrb->inv.alg.VerbType == 1 ? 17 : 3;
        case 2: return 2;
        case 5: return 16;
        case 6: return 15;
        case 7: return 13;
        default: return 3;
    }
}

// The plate starts at (f, g) in axes moved to (x0, y0) and turned by hoek, with length d and
// signed thickness e. o cuts the two corners on the g edge; 0 leaves a plain rectangle with
// repeated points.
void Vrb_TekenPlaatMetAfschuining(const VrbTekenArgs& a, const STR_LOKASS* la, float x0, float y0, float hoek,
                                  float d, float e, float f, float g, int32_t groep, int32_t index, int32_t sub,
                                  float o, float t, float u, int32_t code) {
    STR_LOKASS k = *la;
    Vrb_VerschuifLokAss(&k, x0, y0, hoek);
    // The chamfer must run into the plate, so it takes the sign of e. With d 100, e -10 and o 3
    // the cut at the far end goes from (97, 0) to (100, -3).
    const float so = e >= 0 ? o : -o;
    CVrbPunt p[7] = {{f + o, g}, {f + d - o, g}, {f + d, g + so}, {f + d, g + e}, {f, g + e}, {f, g + so}, {f + o, g}};
    int32_t r[7];
    const int32_t w = code == 10 ? 17 : code == 11 ? 38 : code == 8 ? 12 : 0;
    // Index and sub are stored one higher, so the cover plate, which passes index -1, is recorded
    // with 0.
    Vrb_ZetRegioGegevens(r, groep, index + 1, sub + 1, 0, code, w, 0);
    const int32_t hl = a.P->w[8].i == sub ? Vrb_GekozenOnderdeelCode(a.P, code, 0) : 0;
    Vrb_TekenPolygoon(a.dc, &k, p, 7, r, Hlr(a), a.P, hl);
    if (code == 8 && !a.P->w[2].i && Vrb_ToonOnderdeelMaten(a.P, 8, 0) && a.P->w[8].i == sub) {
        CVrbGdiSelectie s(a.dc, a.P, 16, 94);
        const float y = g + 0.7f * t * (e >= 0 ? 1.0f : -1.0f);
        Vrb_LijnLokaal(a.dc, &k, f, y, f + d, y);
        s.WisselStijl(a.P, 15, 94);
        Vrb_LijnLokaal(a.dc, &k, f + d - 0.7f * u, g, f + d - 0.7f * u, g + e);
        Vrb_LijnLokaal(a.dc, &k, f + 0.7f * u, g, f + 0.7f * u, g + e);
    }
}

// e is the eccentricity of the part, h its height and w its width. The overhangs also go back to
// the caller, which uses a negative onder to lower its own width dimension; either pointer may be
// null.
void Vrb_TekenPlaatHoogteMaten(const VrbTekenArgs& a, const STR_LOKASS* la, float e, float h, float w, int32_t m,
                               float* boven, float* onder) {
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    CKrgPagina* dc = a.dc;
    const float Hb = Vrb_Hb(a.vrb, m), s = Sgn(m), shift = Vrb_BepKopplaatVerschuiving(a.vrb, m);
    const float bo = e - inv.pa[m].Exc + (h - Hb) / 2, on = h - Hb - bo;
    if (boven) *boven = bo;
    if (onder) *onder = on;
    float tw = 0, th = 0;
    Vrb_Th(dc, &tw, &th);
    // The chains must clear both the part and the column behind it, so the wider one sets the
    // distance.
    const float W = std::max(w, inv.pg[0].b);
    const bool voet = inv.alg.VerbType == 1;
    float x = s * (W / 2 + 1.5f * th);
    if (voet) x = s * std::max(std::fabs(x), inv.prg.PoerBreedte / 2 + th / 2);
    const float pTop = h / 2 + e + shift, pBot = -h / 2 + e + shift;
    const float bTop = Hb / 2 + inv.pa[m].Exc + shift, bBot = -Hb / 2 + inv.pa[m].Exc + shift;
    CVrbMaat d;
    d.Zet(std::fabs(bo), "%.0f", a.P, 29);
    // Witness lines run from the chain back to the edge of that width. With W 200 and th 10 on
    // side 1 the chain is at 115 and the lines are 15 long.
    d.ZetHulpLijnen(3, -x + s * W / 2);
    Vrb_TekenMaatKetting(dc, la, a.dxf, x, std::min(pTop, bTop), 90, &d, 1, 1);
    d.Zet(std::fabs(on), "%.0f", a.P, 31);
    d.ZetHulpLijnen(3, -x + s * W / 2);
    Vrb_TekenMaatKetting(dc, la, a.dxf, x, std::min(bBot, pBot), 90, &d, 1, 1);
    const float x2 = x + s * 1.5f * th;
    d.ZetMetKleur(h, "%.0f", VRB_EL_PROP_INFO);
    d.ZetHulpLijnen(3, -x2 + s * W / 2);
    Vrb_TekenMaatKetting(dc, la, a.dxf, x2, pBot, 90, &d, 1, 1);
    float x3 = m == 1 ? -s * (W / 2 + th) : -s * (W / 2 + 1.5f * th);
    if (voet) x3 = std::min(x3, -(inv.prg.PoerBreedte / 2 + 1.5f * th));
    d.ZetMetKleur(std::fabs(e), "%.0f", VRB_EL_PROP_INFO);
    d.ZetHulpLijnen(0, 0);
    // The eccentricity is measured between the shifted axis and the part's centre. Starting at the
    // lower of the two keeps the upward chain right for a negative e.
    Vrb_TekenMaatKetting(dc, la, a.dxf, x3, std::min(shift, e + shift), 90, &d, 1, 1);
    const float x4 = x3 - s * 1.5f * th;
    // Two equal halves put the middle mark of this chain on the centre of the part.
    CVrbMaat hh[2];
    hh[0].ZetMetKleur(h / 2, "%.0f", VRB_EL_PROP_INFO);
    hh[1].ZetMetKleur(h / 2, "%.0f", VRB_EL_PROP_INFO);
    hh[0].ZetHulpLijnen(1, -x4 - s * W / 2);
    hh[1].ZetHulpLijnen(2, -x4 - s * W / 2);
    Vrb_TekenMaatKetting(dc, la, a.dxf, x4, pBot, 90, hh, 2, 1);
}

// The column runs from -pa[0].L below to pa[3].L above the origin. An unknown section type gives a
// warning and leaves r at 0, but the outline is still drawn.
void Vrb_TekenKolomInAanzicht(const VrbTekenArgs& a, const STR_LOKASS* la, int32_t m) {
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    if (!inv.pa[0].Keuze || inv.pg[0].geladen != 1) return;
    CKrgPagina* dc = a.dc;
    Vrb_SelecteerDxfKlasse(dc, a.dxfFont, a.dxf, 3);
    float top = inv.pa[3].L;
    const float bottom = inv.pa[0].L;
    const bool gedraaid = inv.pa[0].eIsZ == 1;
    const int32_t type = inv.pg[0].type;
    // The sloping cut raises or lowers the visible top by the tangent times half the column depth
    // in the viewing direction. At 10 degrees and a depth of 200 that is 17.6, added for side 1
    // and subtracted for side 2, which looks from the opposite direction.
    const float tanh = std::tan(inv.pa[3].SnijHoek * kGraad);
    float slope, hw, r = 0;
    if (gedraaid) {
        slope = tanh * inv.pg[0].b / 2;
        hw = inv.pg[0].h / 2;
        Vrb_SelectPen(dc, VRB_EL_PROF, 0);
        if (Vrb_IVormig(type) || type == 12) r = hw - inv.pg[0].tf;
        else Vrb_Waarschuwing("Unknown section type");
    } else {
        slope = tanh * inv.pg[0].h / 2;
        hw = inv.pg[0].b / 2;
        Vrb_SelectPen(dc, VRB_EL_HIDDEN, 0);
        if (Vrb_IVormig(type)) r = inv.pg[0].tw / 2;
        else if (type == 12) r = hw - inv.pg[0].tf;
        else Vrb_Waarschuwing("Unknown section type");
    }
    top += m == 2 ? -slope : slope;
    const bool tekstGang = a.P->w[1].i != 0;
    // Seen on its flange, the web lies behind it, so its two faces are drawn with the hidden pen.
    if (!gedraaid && !tekstGang && !a.P->w[0].i) {
        Vrb_SelectPen(dc, VRB_EL_HIDDEN, 0);
        Vrb_LijnLokaal(dc, la, -r, -bottom, -r, top);
        Vrb_LijnLokaal(dc, la, r, -bottom, r, top);
    }
    Vrb_SelectPen(dc, VRB_EL_PROF, 0);
    int32_t rec[7];
    Vrb_ZetRegioGegevens(rec, 1, 1, 0, 0, 2, 2, 0);
    Rechthoek(a, la, -hw, -bottom, 2 * hw, top + bottom, rec, Vrb_GekozenOnderdeelCode(a.P, 2, 0));
    if (!tekstGang && !a.P->w[0].i) {
        if (type == 12 && !Hlr(a)) {
            Vrb_SelectPen(dc, VRB_EL_HIDDEN, 0);
            Vrb_LijnLokaal(dc, la, -r, -bottom, -r, top);
            Vrb_LijnLokaal(dc, la, r, -bottom, r, top);
            Vrb_SelectPen(dc, VRB_EL_PROF, 0);
        } else if (gedraaid && Vrb_IVormig(type)) {
            // A turned I-section shows the inner edges of its flanges directly, so these lines
            // keep the visible profile pen.
            Vrb_LijnLokaal(dc, la, -r, -bottom, -r, top);
            Vrb_LijnLokaal(dc, la, r, -bottom, r, top);
        } else if (type != 12 && !Vrb_IVormig(type)) {
            Vrb_Waarschuwing("Unknown section type");
        }
    }
    // Comes last because the plate rests on the top as corrected for the slope.
    Vrb_TekenAfdekplaatInAanzicht(a, la, inv.pa[3].SnijHoek, top);
}

// The test on m guards the m - 1 indexes in the part routines called below, which mostly do not
// check it themselves.
void Vrb_TekenZijdeInAanzicht(const VrbTekenArgs& a, const STR_LOKASS* la, int32_t m) {
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    if (m < 1 || m > 2 || !inv.pa[m].Keuze || inv.pg[m].geladen != 1) return;
    if (inv.alg.VerbType == 1) Vrb_TekenVoegEnPoerInAanzicht(a, la, m);
    Vrb_TekenKopplaatInAanzicht(a, la, m);
    Vrb_TekenFlensplaatInAanzicht(a, la, m);
    Vrb_TekenLijfhoekstalenInAanzicht(a, la, m);
    Vrb_TekenLiggerDoorsnede(a, la, m);
    const float Hb = Vrb_Hb(a.vrb, m);
    // Consoles start at the top and bottom edge of the beam, taken from the vertical height so
    // that they meet a sloping beam too.
    Vrb_TekenKonsoleInAanzicht(a, la, m, 0, Hb / 2 + inv.pa[m].Exc);
    Vrb_TekenKonsoleInAanzicht(a, la, m, 1, -Hb / 2 + inv.pa[m].Exc);
    // Methods 1, 3 and 6 have bolts in the end plate, 2 has welds, and 5 and 7 have bolts in the
    // web. Another method gives a warning after the parts themselves have been drawn.
    switch (inv.pa[m].Methode) {
        case 1:
        case 3:
        case 6: Vrb_TekenKopplaatBoutenInAanzicht(a, la, m); break;
        case 2:
            if (!a.P->w[0].i) Vrb_TekenKopplaatLassenInAanzicht(a, la, m);
            break;
        case 5:
        case 7: Vrb_TekenLijfBoutenInAanzicht(a, la, m); break;
        default: Vrb_Waarschuwing("Unknown connection method"); break;
    }
}
