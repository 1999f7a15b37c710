// The top view of a beam-to-column connection (the view along the column axis): the column
// section with doubler plates, stiffeners and cover plate, and per beam side, built outwards from
// the column face, backing plates, flange plate, end plate, web angles, the bolts lengthwise, the
// beam in plan and the top console.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "vrbafmetingen.h"
#include "vrbconfiguraties.h"
#include "vrbinstellingen.h"
#include "vrbpr.h"
#include "vrbstruct.h"
#include "vrbtek_hulp.h"

namespace {

// Draws the joint through two entry points, one for the column and one called per beam side. A
// side call mirrors a copy of the view axes for side 2, so the drawing routines can use
// coordinates that run outwards from the column on either side. One Zijde record then passes by
// reference through the backing plates, flange plate, end plate and web angles, which advance its
// position, its bolt grip or both. Beam, console and bolts read the totals left in it, so they
// have to be drawn after those four.
constexpr float kGraad = 3.14159265358979f / 180.0f;

// Without general settings this gives 0, which counts as no hidden-line removal. The value also
// decides further down whether the bolts are drawn before or after the beam.
int32_t Hlr(const VrbTekenArgs& a) { return a.alg ? a.alg->HiddenLineRemoval : 0; }
float Sgn(int32_t s) { return s == 1 ? 1.0f : -1.0f; }

// Width and height may be negative: the rectangle then grows from (x, y) the other way. The
// backing plates rely on this to grow back towards the column axis and to mirror across it.
void Rechthoek(const VrbTekenArgs& a, const STR_LOKASS* la, float x, float y, float b, float h, const int32_t* r,
               int32_t code) {
    CVrbPunt p[5];
    int32_t n = 0;
    Vrb_RechthoekPunten(x, y, b, h, p, &n);
    Vrb_TekenPolygoon(a.dc, la, p, n, r, Hlr(a), a.P, code);
}

// Sides count from 1 while the plate array counts from 0, so s must be 1 or 2. The height is
// tested here, not the thickness.
bool HeeftFlensplaat(const STR_VERBINDING_INVOER& inv, int32_t s) {
    return inv.flplt[s - 1].Keuze == 1 && inv.flplt[s - 1].h > 1.0f;
}

// The running quantities of a side.
struct Zijde {
    // Where the next part starts, measured outwards from the column axis; at the end it is the
    // start of the beam.
    float x = 0;
    // The thickness clamped between bolt head and nut, added up as the plates are passed.
    float klem = 0;
    // The reference for bolts and console. It follows x up to the end plate and parts from it at
    // the web angles.
    float xe = 0;
};

// Draws stiffener i as two plates, one on each face of the column web, the second with a negative
// width so that it mirrors the first.
void Vrb_TekenKolomschottenInBovenaanzicht(const VrbTekenArgs& a, const STR_LOKASS* la, int32_t i) {
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    const STR_SCHOT& s = inv.sch[i];
    if (s.Keuze != 1 || !(s.t > 0.1f)) return;
    Vrb_SelecteerDxfKlasse(a.dc, a.dxfFont, a.dxf, 4);
    // Length of the sloping plate as seen from above, its thickness included. With l = 200, t = 10
    // and 30 degrees it is 173.2 + 5.8 = 179; at 0 degrees it is simply l.
    const float phi = s.Hoek * kGraad, d = s.l * std::cos(phi) + s.t * std::tan(phi), tw = inv.pg[0].tw;
    STR_LOKASS k = *la;
    Vrb_TekenPlaatMetAfschuining(a, &k, 0, tw / 2, 0, d, s.b, -d / 2, 0, 13, -1, i, inv.pg[0].r, s.las_w.a, s.las_f.a, 8);
    Vrb_TekenPlaatMetAfschuining(a, &k, 0, -tw / 2, 0, d, -s.b, -d / 2, 0, 13, -1, i, inv.pg[0].r, s.las_w.a, s.las_f.a,
                                 8);
    // Both stiffeners may be drawn, but dimensions appear just for the one whose index is in w[8],
    // and not while w[0] is set.
    if (a.P->w[0].i || !Vrb_ToonOnderdeelMaten(a.P, 8, 0) || a.P->w[8].i != i) return;
    float w = 0, th = 0;
    Vrb_Th(a.dc, &w, &th);
    const float x = inv.pg[0].h / 2 + inv.plt[1].t + 2 * th + inv.pg[0].tf;
    CVrbMaat m;
    m.Zet(s.b, "%.0f", a.P, 13);
    m.ZetHulpLijnen(3, -(2 * th + inv.pg[0].tf));
    Vrb_TekenMaatKetting(a.dc, la, a.dxf, x, -tw / 2 - s.b, 90, &m, 1, 1);
    Vrb_TekenMaatKetting(a.dc, la, a.dxf, x, tw / 2, 90, &m, 1, 1);
}

// Adds the backing plates to the grip but leaves z.x alone, because they lie behind the flange and
// do not push the following parts outwards.
void Vrb_TekenOnderlegplatenInBovenaanzicht(const VrbTekenArgs& a, const STR_LOKASS* la, int32_t s, float x0, float tf, Zijde& z) {
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    const STR_ONDERLEGPLAAT& o = inv.olp[s - 1];
    if (o.Keuze != 1 || !(o.t > 0.1f)) return;
    CKrgPagina* dc = a.dc;
    Vrb_SelecteerDxfKlasse(dc, a.dxfFont, a.dxf, 4);
    z.klem += o.t;
    const float hoh = inv.btp[0][s - 1].Hoh, r0 = inv.pg[0].r, tw = inv.pg[0].tw;
    // Inner edge of the plate. It is centred on the bolt line if it then stays clear of the web
    // and root radius, otherwise it starts where the radius ends. With hoh = 120, r0 = 18 and tw =
    // 10 the limit is 37: b = 60 gives 30 and a plate from 30 to 90, b = 80 gives 23 and a plate
    // from 23 to 103.
    const float y0 = o.b / 2 < hoh / 2 - r0 - tw / 2 ? hoh / 2 - o.b / 2 : tw / 2 + r0;
    int32_t r[7];
    Vrb_ZetRegioGegevens(r, 15, s + 1, 0, 0, 6, 37, 0);
    const int32_t code = Vrb_GekozenOnderdeelCode(a.P, 6, s);
    // The inner face of the column flange; the negative thickness below makes the plates grow from
    // there towards the column axis.
    const float xs = x0 - tf;
    Rechthoek(a, la, xs, y0, -o.t, o.b, r, code);
    Rechthoek(a, la, xs, -y0, -o.t, -o.b, r, code);
    if (!Vrb_ToonOnderdeelMaten(a.P, 6, s)) return;
    float w = 0, th = 0;
    Vrb_Th(dc, &w, &th);
    const float xm = x0 + inv.plt[s - 1].t + 2 * th + 30;
    CVrbMaat m;
    m.Zet(o.b, "%.0f", a.P, 39);
    m.ZetHulpLijnen(3, -(tf + inv.plt[s - 1].t + 2 * th + 30));
    Vrb_TekenMaatKetting(dc, la, a.dxf, xm, y0, 90, &m, 1, 1);
    Vrb_TekenMaatKetting(dc, la, a.dxf, xm, -y0 - o.b, 90, &m, 1, 1);
    char t[32];
    Vrb_MaatLabel(t, sizeof t, "t=", o.t, "");
    // One pass for the plate on each side of the web, with c mirroring both the point aimed at and
    // the direction of the leader.
    for (int c = 1; c >= -1; c -= 2) {
        float X = 0, Y = 0;
        Vrb_LokNaarGlob(la, xs - o.t / 2, c * (y0 + o.b - o.t / 2), &X, &Y);
        Vrb_WijzerTekst(dc, X, Y, -Sgn(s), -static_cast<float>(c), 0, 2 * th + o.t, t, a.P, 38);
    }
}

void Vrb_TekenFlensplaatInBovenaanzicht(const VrbTekenArgs& a, const STR_LOKASS* la, int32_t s, Zijde& z) {
    const STR_FLENS_PLAAT& f = a.vrb->inv.flplt[s - 1];
    if (f.Keuze != 1 || !(f.h > 1.0f)) return;
    CKrgPagina* dc = a.dc;
    Vrb_SelecteerDxfKlasse(dc, a.dxfFont, a.dxf, 4);
    int32_t r[7];
    Vrb_ZetRegioGegevens(r, 61, s + 1, 0, 0, 12, 58, 0);
    // The start is kept before z.x moves on, because the weld triangles further down stand at the
    // column side of the plate.
    const float x = z.x;
    Rechthoek(a, la, x, -f.b / 2, f.t, f.b, r, Vrb_GekozenOnderdeelCode(a.P, 12, s));
    z.x += f.t;
    z.xe = z.x;
    // Position and reference are already advanced here. Leaving before that would place the end
    // plate inside the flange plate whenever dimensions are off. The weld marks are skipped
    // together with the dimensions.
    if (!Vrb_ToonOnderdeelMaten(a.P, 12, s)) return;
    float w = 0, th = 0;
    Vrb_Th(dc, &w, &th);
    const float b0 = a.vrb->inv.pg[0].b / 2;
    CVrbMaat m;
    m.Zet(f.t, "t=%.0f", a.P, 60);
    m.ZetHulpLijnen(3, 2 * th);
    Vrb_TekenMaatKetting(dc, la, a.dxf, s == 1 ? b0 : b0 + f.t, -2 * th - f.b / 2, 0, &m, 1, 1);
    m.Zet(f.b, "%.0f", a.P, 61);
    m.ZetHulpLijnen(3, -2 * th);
    Vrb_TekenMaatKetting(dc, la, a.dxf, b0 + f.t + 2 * th, -Sgn(s) * f.b / 2, Sgn(s) * 90, &m, 1, 1);
    STR_LOKASS k = *la;
    Vrb_VerschuifLokAss(&k, x, 0, 0);
    CVrbGdiSelectie g(dc, 94, VRB_EL_PROP_WYZ, -1);
    Vrb_SelectPen(dc, 94, a.P->w[5].i == 63 ? 2 : 0);
    const float aa = f.las_f.a;
    // A fillet weld at both edges, its legs running back to the column and outwards. With b = 200
    // and a throat value of 5 the upper triangle is (0, 100), (-5, 100), (0, 105).
    for (int c = -1; c <= 1; c += 2) {
        const float y = c * f.b / 2;
        Vrb_LijnLokaal(dc, &k, 0, y, -aa, y);
        Vrb_LijnLokaal(dc, &k, -aa, y, 0, y + c * aa);
        Vrb_LijnLokaal(dc, &k, 0, y + c * aa, 0, y);
    }
    Vrb_NaamWaardeTekstLokaal(dc, &k, 0, f.b / 2, -Sgn(s), 1, -90, 0, "af", &f.las_f, a.P, 63);
}

// Handles two shapes: a plate across the beam end, or for method 7 a fin plate standing along the
// beam web. They advance z.x differently.
void Vrb_TekenKopplaatInBovenaanzicht(const VrbTekenArgs& a, const STR_LOKASS* la, int32_t s, Zijde& z) {
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    const STR_KOP_PLAAT& p = inv.plt[s - 1];
    if (!p.Keuze || !(p.t > 0.1f)) return;
    CKrgPagina* dc = a.dc;
    Vrb_SelecteerDxfKlasse(dc, a.dxfFont, a.dxf, 4);
    z.klem += p.t;
    const int32_t T = inv.alg.VerbType, code = Vrb_KopplaatOnderdeelCode(a.vrb, s);
    // Connection type 1 keeps the plate across the beam end, even when the method is 7.
    const bool lip = T != 1 && inv.pa[s].Methode == 7;
    int32_t r[7];
    const float x = z.x, tw = inv.pg[s].tw;
    Vrb_ZetRegioGegevens(r, T == 1 ? 19 : lip ? 57 : 18, s + 1, 0, 0, code, 27, 0);
    if (lip) {
        // Seen from above the fin plate shows its length p.b along the beam and its thickness
        // beside the web, its inner face touching the web face at -tw / 2.
        Rechthoek(a, la, x, -0.5f * tw - p.t, p.b, p.t, r, Vrb_GekozenOnderdeelCode(a.P, code, s));
        // The beam starts after the clearance, not after the plate, since the two overlap. With
        // p.b = 90 and a clearance of 10 the beam covers 80 of the plate.
        z.x += inv.pa[s].Speling;
    } else {
        Rechthoek(a, la, x, -p.b / 2, p.t, p.b, r, Vrb_GekozenOnderdeelCode(a.P, code, s));
        z.x += p.t;
    }
    z.xe = z.x;
    if (!Vrb_ToonOnderdeelMaten(a.P, code, s)) return;
    float w = 0, th = 0;
    Vrb_Th(dc, &w, &th);
    CVrbMaat m;
    m.Zet(p.t, "t=%.0f", a.P, 27);
    if (lip) Vrb_TekenMaatKetting(dc, la, a.dxf, z.x + p.b + 2 * th, -0.5f * tw - p.t, 90, &m, 1, 1);
    else Vrb_TekenMaatKetting(dc, la, a.dxf, z.x - p.t, p.b / 2 + 2 * th, 0, &m, 1, 1);
    // Two weld triangles, outside the edges at y0 - half and y0 + half. The caller moves the axes
    // to the welded face first.
    auto driehoeken = [&](STR_LOKASS* k, float y0, float half, float aa) {
        for (int c = -1; c <= 1; c += 2) {
            Vrb_LijnLokaal(dc, k, 0, y0 + c * half, 0, y0 + c * (half + aa));
            Vrb_LijnLokaal(dc, k, 0, y0 + c * (half + aa), Sgn(s) * aa, y0 + c * half);
            Vrb_LijnLokaal(dc, k, Sgn(s) * aa, y0 + c * half, 0, y0 + c * half);
        }
    };
    CVrbGdiSelectie g(dc, 94, VRB_EL_PROP_WYZ, -1);
    if (lip) {
        STR_LOKASS k = *la;
        // Uses the saved x, because z.x already includes the clearance while the weld sits at the
        // root of the fin plate.
        Vrb_VerschuifLokAss(&k, x, -tw / 2 - p.t / 2, 0);
        Vrb_SelectPen(dc, 94, a.P->w[5].i == 33 ? 2 : 0);
        driehoeken(&k, 0, p.t / 2, p.las_w.a);
        Vrb_NaamWaardeTekstLokaal(dc, &k, 0, 0, -Sgn(s), 1, -90, 0, "aw", &p.las_w, a.P, 33);
    } else if (T == 1) {
        const int32_t type = Vrb_ProfielType(a.vrb, s);
        if (type == 11 || type == 12) {
            STR_LOKASS k = *la;
            Vrb_VerschuifLokAss(&k, z.x, 0, 0);
            // Type 11 takes its weld from las_f and type 12 from las_w. The highlight code on the
            // next line has to follow the same choice, 32 or 33.
            const float aa = type == 11 ? p.las_f.a : p.las_w.a;
            Vrb_SelectPen(dc, 94, a.P->w[5].i == (type == 11 ? 32 : 33) ? 2 : 0);
            driehoeken(&k, 0, ProfAfm_B(a.vrb, s) / 2, aa);
            if (type == 12) Vrb_NaamWaardeTekstLokaal(dc, &k, 0, ProfAfm_B(a.vrb, s) / 2, -Sgn(s), 1, -90, 0, "aw",
                                                      &p.las_w, a.P, 33);
        }
    }
}

void Vrb_TekenHoekstaalDoorsnede(const VrbTekenArgs& a, const STR_LOKASS* la, int32_t s) {
    const STR_HOEKSTAAL& hk = a.vrb->inv.hk_lf[s - 1];
    // The angle's contour: a leg along x and a leg along y, the heel at the origin.
    const float h = hk.pg.h, b = hk.pg.b, t = hk.pg.tw > 0 ? hk.pg.tw : hk.pg.tf;
    // The closed outline is centred on its bounding box, so a caller places it by its middle. With
    // h = 100, b = 60 and t = 8 the box runs from (-50, -30) to (50, 30) and the legs meet at
    // (-50, -30).
    const CVrbPunt p[7] = {{-h / 2, -b / 2}, {h / 2, -b / 2}, {h / 2, -b / 2 + t}, {-h / 2 + t, -b / 2 + t},
                           {-h / 2 + t, b / 2}, {-h / 2, b / 2}, {-h / 2, -b / 2}};
    int32_t r[7];
    Vrb_ZetRegioGegevens(r, 55, s + 1, 0, 0, 16, 64, 0);
    Vrb_TekenPolygoon(a.dc, la, p, 7, r, Hlr(a), a.P, Vrb_GekozenOnderdeelCode(a.P, 16, s));
}

void Vrb_TekenLijfhoekstalenInBovenaanzicht(const VrbTekenArgs& a, const STR_LOKASS* la, int32_t s, Zijde& z) {
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    const STR_HOEKSTAAL& hk = inv.hk_lf[s - 1];
    if (!hk.Keuze || !(hk.L > 0.1f)) return;
    CKrgPagina* dc = a.dc;
    // The beam web counts once in the grip, although two angles are drawn.
    z.klem += inv.pg[s].tw;
    const bool kort = hk.KeuzeKorteBeenKops == 1;
    const float l1 = kort ? hk.pg.h : hk.pg.b, l2 = kort ? hk.pg.b : hk.pg.h, tw = inv.pg[s].tw;
    Vrb_SelecteerDxfKlasse(dc, a.dxfFont, a.dxf, 3);
    for (int c = -1; c <= 1; c += 2) {
        // A fresh copy per angle, so that the mirror flags toggled below do not carry over from
        // the first angle to the second.
        STR_LOKASS k = *la;
        if (c == 1) k.gespX = !k.gespX;
        if (s == 2) k.gespY = !k.gespY;
        Vrb_VerschuifLokAss(&k, z.x + l1 / 2, -(tw / 2 + l2 / 2), kort ? 90.0f : 0.0f);
        // The y mirror was switched just for the shift; it is put back before the final
        // orientation of the angle is chosen.
        if (s == 2) k.gespY = !k.gespY;
        if (kort) {
            if ((c == -1 && s == 1) || (c == 1 && s == 2)) k.gespX = !k.gespX, k.gespY = !k.gespY;
        } else {
            k.gespX = !k.gespX;
        }
        Vrb_TekenHoekstaalDoorsnede(a, &k, s);
    }
    // From here x and xe differ: the beam starts after the clearance, while the bolts and the
    // console count from the face plus the beam web.
    z.x += inv.pa[s].Speling;
    z.xe += tw;
    float w = 0, th = 0, cw = 0, ch = 0;
    Vrb_Th(dc, &w, &th);
    Vrb_Ch(dc, &cw, &ch);
    // The length is bounded, so a name that fills its field without a terminator is still read
    // correctly.
    const std::string naam(hk.pg.naam, strnlen(hk.pg.naam, 48));
    const float x1 = ProfAfm_H(a.vrb, 0) / 2 + hk.pg.tw;
    if (!Vrb_Scherm(dc) && a.P->w[3].i) {
        // The leader gets shorter as the name gets longer: with cw = 2 a name of 13 characters
        // gives 8, one of 26 gives 4. The lower bound of 1 prevents division by zero for an empty
        // name.
        const float x2 = x1 + 2 * 26 * cw / std::max<float>(1.0f, static_cast<float>(naam.size()));
        const float y2 = -ProfAfm_B(a.vrb, s) / 2 - 1.25f * ch;
        Vrb_LijnLokaal(dc, la, x1, -l2, x2, y2);
        // The cleats go into the parts legend as well (they were the one part left out of it): the
        // pair of one side with its section and length, their letter after the name.
        char maat[30], letter[4] = {};
        std::snprintf(maat, sizeof maat, "%s l=%s", naam.c_str(), Vrb_MaatTekst(hk.L).c_str());
        // Has to run before the label is built, because it fills in the letter that the label
        // shows.
        Vrb_LegendaRegel(maat, "", inv.alg.VerbType, VRB_SOORT_HOEKSTAAL, s, Vrb_GetLegenda(), letter, sizeof letter,
                         a.P->w[0].i ? 0 : 2);
        const std::string label = naam + " (" + letter + ")";
        Vrb_TekstLokaal(dc, la, x2, y2, inv.alg.Hoek + 90 - la->hoek, s == 1 ? 0 : 2, label.c_str());
    } else if (Vrb_Scherm(dc) && Vrb_ToonOnderdeelMaten(a.P, 16, s)) {
        Vrb_WijzerTekstLokaal(dc, la, x1, -l2, Sgn(s), 1, 0, ProfAfm_B(a.vrb, s) / 2 - l2 + 2 * th, naam.c_str(), a.P,
                              64);
    }
}

void Vrb_TekenLiggerInBovenaanzicht(const VrbTekenArgs& a, const STR_LOKASS* la, int32_t s, float x) {
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    CKrgPagina* dc = a.dc;
    Vrb_SelecteerDxfKlasse(dc, a.dxfFont, a.dxf, 3);
    // The beam is foreshortened by its slope: a length of 1000 at 60 degrees is drawn as 500.
    const float B = ProfAfm_B(a.vrb, s), L = inv.pa[s].L * std::cos(inv.pa[s].Hoek * kGraad);
    int32_t r[7];
    Vrb_ZetRegioGegevens(r, s + 1, s + 1, 0, 0, 2, 2, 0);
    Rechthoek(a, la, x, -B / 2, L, B, r, Vrb_GekozenOnderdeelCode(a.P, 2, s));
    if (Hlr(a) || a.P->w[0].i || a.P->w[1].i) return;
    const int32_t type = inv.pg[s].type;
    // A negative value means that there are no inner lines to draw. I-shaped sections with eIsZ
    // other than 1 use the web faces, types 11 and 12 the inner wall faces.
    float y = -1;
    if (Vrb_IVormig(type) && inv.pa[s].eIsZ != 1) y = inv.pg[s].tw / 2;
    else if (type == 11 || type == 12) y = B / 2 - ProfAfm_tf(a.vrb, s);
    if (y >= 0) {
        Vrb_SelectPen(dc, VRB_EL_HIDDEN, 0);
        Vrb_LijnLokaal(dc, la, x, y, x + L, y);
        Vrb_LijnLokaal(dc, la, x, -y, x + L, -y);
    }
    // Puts the profile pen back after the hidden-line pen, so that the next part is not drawn with
    // hidden lines.
    Vrb_SelectPen(dc, VRB_EL_PROF, 0);
}

void Vrb_TekenKonsoleInBovenaanzicht(const VrbTekenArgs& a, const STR_LOKASS* la, int32_t s, float xe) {
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    const STR_KONSOLE& k = inv.kon[0][s - 1];
    // The web thickness is required for all three kinds, also for kinds 2 and 3, which are drawn
    // with width b.
    if (k.Keuze < 1 || k.Keuze > 3 || !(k.tw > 0.1f)) return;
    Vrb_SelecteerDxfKlasse(a.dc, a.dxfFont, a.dxf, 4);
    const float l = std::cos(inv.pa[s].Hoek * kGraad) * k.l;
    int32_t r[7];
    Vrb_ZetRegioGegevens(r, k.Keuze == 1 ? 16 : k.Keuze == 2 ? 17 : 62, s + 1, 1, 0, 7, 41, 0);
    const int32_t code = Vrb_GekozenOnderdeelCodeRij(a.P, 7, s, 0);
    if (k.Keuze == 1) Rechthoek(a, la, xe, -k.tw / 2, l, k.tw, r, code);
    else Rechthoek(a, la, xe, -k.b / 2, l, k.b, r, code);
}

// One bolt drawn lengthwise in the axes k; hidden behind a cover plate.
void BoutLangs(const VrbTekenArgs& a, int32_t s, const STR_BOUTEN_PLAAT& btp, const STR_BOUT_GEGEVENS& btg, float y,
               int32_t rij, int32_t plek, const STR_LOKASS* k, float klem, int32_t haak) {
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    // A cover plate thicker than 0.1 lies over the joint in this view, so the bolts are passed on
    // as not visible.
    const bool zichtbaar = !(inv.afd.Keuze && inv.afd.t > 0.1f);
    // The total length is head, nut and grip together: 10 + 13 + 35 gives 58.
    Vrb_TekenBoutLangs(a, k, y, 0, btg.TKop, btg.TKop + btg.TMoer + klem, 0, 0, 0, haak, &btp, &btg, s, rij,
                       zichtbaar ? 1 : 0, plek);
}

// The view axes moved to xs and turned a quarter towards the bolt's axis.
STR_LOKASS GedraaideAssen(const STR_LOKASS* la, float xs) {
    STR_LOKASS k = *la;
    // One mirrored axis reverses the sense of rotation, so the turn changes sign when exactly one
    // flag is set. Side 2 toggles gespY, and without this its bolts would point the other way.
    Vrb_VerschuifLokAss(&k, xs, 0, (k.gespX != 0) != (k.gespY != 0) ? 90.0f : -90.0f);
    return k;
}

void Vrb_TekenKopplaatBoutenInBovenaanzicht(const VrbTekenArgs& a, const STR_LOKASS* la, int32_t s, const Zijde& z) {
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    const STR_BOUTEN_PLAAT& btp = inv.btp[0][s - 1];
    const STR_BOUT_GEGEVENS& btg = inv.btg[0][s - 1];
    if (btp.NRij < 1) return;
    // The origin lies one head height beyond the outer face of the plate. With that face at 120
    // and a head of 10 it is at 130.
    const STR_LOKASS k = GedraaideAssen(la, z.xe + btg.TKop);
    const int32_t n = std::clamp<int32_t>(btp.NBtRij, 0, 8);
    for (int32_t i = 0; i < n; ++i) {
        // The first two bolts stand half the gauge on either side of the beam axis. For a pair
        // with Hoh = 100 that is -50 with place -1, then 50 with place 1.
        const float y = i == 0 ? -btp.Hoh / 2 : i == 1 ? btp.Hoh / 2 : 0.0f;
        BoutLangs(a, s, btp, btg, y, 0, 0, &k, z.klem, i < n / 2 ? -1 : 1);
    }
}

// Method 5 has two bolt groups, index 0 into the column and index 1 through the beam web. Method 7
// has the web group alone.
void Vrb_TekenLijfBoutenInBovenaanzicht(const VrbTekenArgs& a, const STR_LOKASS* la, int32_t s, const Zijde& z) {
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    const int32_t meth = inv.pa[s].Methode;
    const bool zichtbaar = !(inv.afd.Keuze && inv.afd.t > 0.1f);
    if (meth == 5) {
        const STR_BOUTEN_PLAAT& btp = inv.btp[0][s - 1];
        const STR_BOUT_GEGEVENS& btg = inv.btg[0][s - 1];
        const bool turnedI = inv.pa[0].eIsZ == 1 && Vrb_IVormig(inv.pg[0].type);
        if (btp.NRij > 0 && !(s == 2 && turnedI)) {
            const STR_LOKASS k = GedraaideAssen(la, z.xe + btg.TKop);
            // One bolt through each angle, measured from the web face: tw = 8 and a distance of 50
            // give -54 and 54.
            for (int c = -1; c <= 1; c += 2)
                BoutLangs(a, s, btp, btg, c * (0.5f * inv.pg[s].tw + btp.AfstandTotHoek), 0, 0, &k, z.klem, 0);
        }
    }
    const STR_BOUTEN_PLAAT& btp = inv.btp[1][s - 1];
    const STR_BOUT_GEGEVENS& btg = inv.btg[1][s - 1];
    // A fin plate may have more bolt lines at the gauge Hoh.
    const int32_t lijnen = meth == 7 ? std::clamp<int32_t>(btp.NBtRij, 1, 8) : 1;
    for (int32_t l = 0; btp.NRij > 0 && l < lijnen; ++l) {
        STR_LOKASS k = *la;
        // Successive bolt lines move outwards by the gauge: a distance of 40 and Hoh = 60 put them
        // at 40 and 100 beyond xe.
        Vrb_VerschuifLokAss(&k, z.xe + btp.AfstandTotHoek + l * btp.Hoh, btg.TKop, 0);
        // The web is clamped between two angle legs for method 5, or against a single fin plate.
        const int32_t nn = meth == 5 ? 2 : 1;
        const float t = meth == 5 ? inv.hk_lf[s - 1].pg.tw : inv.plt[s - 1].t;
        // Built up here instead of taken from z.klem, which belongs to the bolts in the column.
        // With head 10, nut 13, two legs of 8 and a web of 7 the length is 46.
        const float L = btg.TKop + btg.TMoer + nn * t + inv.pg[s].tw;
        Vrb_TekenBoutLangs(a, &k, 0, 0.5f * inv.pg[s].tw + (nn - 1) * t + btg.TKop, btg.TKop, L, 0, 0, 0, 0, &btp,
                           &btg, s, 0, zichtbaar ? 1 : 0, 1);
    }
}

// Method 2 draws no bolts and raises no warning; a number outside 1, 2, 3, 5, 6 and 7 does.
void Vrb_TekenBoutenInBovenaanzicht(const VrbTekenArgs& a, const STR_LOKASS* la, int32_t s, const Zijde& z) {
    const int32_t meth = a.vrb->inv.pa[s].Methode;
    Vrb_SelecteerDxfKlasse(a.dc, a.dxfFont, a.dxf, 5);
    if (meth == 1 || meth == 3 || meth == 6) {
        if (Vrb_ToonBoutenInBovenaanzicht(a.vrb, s)) Vrb_TekenKopplaatBoutenInBovenaanzicht(a, la, s, z);
    } else if (meth == 5 || meth == 7) {
        Vrb_TekenLijfBoutenInBovenaanzicht(a, la, s, z);
    } else if (meth != 2) {
        Vrb_Waarschuwing("Unknown connection method");
    }
}

}  // namespace

bool Vrb_ToonBoutenInBovenaanzicht(const STR_VERBINDING* vrb, int32_t s) {
    if (s == 1) return true;
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    if (inv.alg.VerbType == 3) return false;
    if (inv.pa[0].eIsZ == 1 && Vrb_IVormig(inv.pg[0].type) && !HeeftFlensplaat(inv, 1) && !HeeftFlensplaat(inv, 2))
        return false;
    return true;
}

// The cover plate comes last because it lies on top of the section, doubler plates and stiffeners.
void Vrb_TekenKolomInBovenaanzicht(const VrbTekenArgs& a, const STR_LOKASS* la) {
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    if (!inv.pa[0].Keuze || inv.pg[0].geladen != 1) return;
    Vrb_SelecteerDxfKlasse(a.dc, a.dxfFont, a.dxf, 3);
    STR_LOKASS k = *la;
    // Just the section is turned a quarter; the plates below are given in the unturned view axes.
    Vrb_VerschuifLokAss(&k, 0, 0, 90);
    Vrb_TekenProfielDoorsnede(a.dc, &k, a.alg, a.vrb, 0, a.P);
    if (inv.opd.Keuze > 0 && inv.opd.t > 0.1f) {
        Vrb_SelecteerDxfKlasse(a.dc, a.dxfFont, a.dxf, 4);
        Vrb_TekenPlaatMetAfschuining(a, la, 0, -inv.pg[0].tw / 2, 0, inv.opd.b, inv.opd.t, -inv.opd.b / 2, -inv.opd.t,
                                     11, -1, 0, 0, 0, 0, 11);
        // The second plate as the first, shifted by its thickness.
        if (inv.opd.Keuze >= 2)
            Vrb_TekenPlaatMetAfschuining(a, la, 0, -inv.pg[0].tw / 2, 0, inv.opd.b, inv.opd.t, -inv.opd.b / 2,
                                         inv.opd.t, 11, -1, 0, 0, 0, 0, 11);
    }
    Vrb_TekenKolomschottenInBovenaanzicht(a, la, 0);
    Vrb_TekenKolomschottenInBovenaanzicht(a, la, 1);
    if (inv.afd.Keuze && inv.afd.t > 0.1f) {
        Vrb_SelecteerDxfKlasse(a.dc, a.dxfFont, a.dxf, 4);
        // The cover plate is foreshortened by its slope and centred on the column axis: 300 at 20
        // degrees gives 282, from -141 to 141.
        const float w = std::cos(inv.pa[3].SnijHoek * kGraad) * inv.afd.l;
        Vrb_TekenPlaatMetAfschuining(a, la, -w / 2, -inv.afd.b / 2, 0, w, inv.afd.b, 0, 0, 12, 3, 0, 0, 0, 0, 10);
    }
}

void Vrb_TekenZijdeInBovenaanzicht(const VrbTekenArgs& a, const STR_LOKASS* view, int32_t s) {
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    if (s < 1 || s > 2 || !inv.pa[s].Keuze || inv.pg[s].geladen != 1) return;
    STR_LOKASS la = *view;
    // Toggled on a local copy, so the caller's view stays as it was for the other side.
    if (s == 2) la.gespY = !la.gespY;
    const int32_t T = inv.alg.VerbType;
    // Types 1 and 3 keep 0 and build up from the axis itself, without a column face or flange
    // thickness.
    float x0 = 0;
    if (T != 1 && T != 3) {
        if (inv.pa[0].eIsZ == 1) {
            if (HeeftFlensplaat(inv, s)) x0 = inv.pg[0].b / 2;
            else if (Vrb_IVormig(inv.pg[0].type)) x0 = inv.pg[0].tw / 2;
            else if (inv.pg[0].type == 12) x0 = inv.pg[0].b / 2;
            else Vrb_Waarschuwing("Unknown section type");
        } else {
            x0 = ProfAfm_H(a.vrb, 0) / 2;
        }
    }
    Zijde z;
    z.x = z.xe = x0;
    const float tf = T == 1 || T == 3 ? 0.0f : ProfAfm_tf(a.vrb, 0);
    // The grip starts with the flange plate if one is chosen, otherwise with the column flange.
    // The flange plate routine therefore adds nothing to it. A flange of 15 and an end plate of 20
    // end up at 35.
    z.klem = inv.flplt[s - 1].Keuze == 1 ? inv.flplt[s - 1].t : tf;
    Vrb_TekenOnderlegplatenInBovenaanzicht(a, &la, s, x0, tf, z);
    if (T == 1) Vrb_TekenVoegEnPoerInBovenaanzicht(a, &la);
    Vrb_TekenFlensplaatInBovenaanzicht(a, &la, s, z);
    Vrb_TekenKopplaatInBovenaanzicht(a, &la, s, z);
    Vrb_TekenLijfhoekstalenInBovenaanzicht(a, &la, s, z);
    const bool turnedI = inv.pa[0].eIsZ == 1 && Vrb_IVormig(inv.pg[0].type);
    // Here the bolts of side 1 also pass through the plate of side 2, whose thickness has to be in
    // the grip before the bolts are drawn.
    if (inv.plt[s - 1].Keuze && inv.plt[s - 1].t > 0.1f &&
        (T == 3 || (turnedI && !HeeftFlensplaat(inv, 1) && !HeeftFlensplaat(inv, 2))))
        z.klem += inv.plt[1].t;
    // With hidden-line removal the bolts go before the beam, without it after the beam and
    // console. The two tests exclude each other, so the bolts are drawn once.
    if (Hlr(a)) Vrb_TekenBoutenInBovenaanzicht(a, &la, s, z);
    Vrb_TekenLiggerInBovenaanzicht(a, &la, s, z.x);
    Vrb_TekenKonsoleInBovenaanzicht(a, &la, s, z.xe);
    if (!Hlr(a)) Vrb_TekenBoutenInBovenaanzicht(a, &la, s, z);
}
