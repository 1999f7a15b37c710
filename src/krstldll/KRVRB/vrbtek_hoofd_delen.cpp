// Parts of a beam side in the main view: the consoles (haunches) with their legs, dimensions and
// weld marks, the beam stiffener, and the bolts and anchors with their chains.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "TTAssert.h"
#include "vrbafmetingen.h"
#include "vrbconfiguraties.h"
#include "vrbinstellingen.h"
#include "vrbniveaus.h"
#include "vrbstruct.h"
#include "vrbtek_hulp.h"

namespace {

constexpr float kGraad = 3.14159265358979f / 180.0f;
const char* kBron = "src/krstldll/KRVRB/vrbteken_liggerkolomverbindingen";

int32_t Hlr(const VrbTekenArgs& a) { return a.alg ? a.alg->HiddenLineRemoval : 0; }
// Side 1 gives +1 and other values give -1. The factor moves values between the mirrored axes of a
// side and unmirrored ones.
float Sgn(int32_t s) { return s == 1 ? 1.0f : -1.0f; }
void Waarschuw(const char* t) { TT_WarningMessage("FALSE", kBron, __LINE__, t); }

// Draws nothing unless w[3] is set and w[0] is zero. It leaves DXF class 7 selected, so a caller
// that goes on drawing part lines has to select its own class again.
void Label(const VrbTekenArgs& a, const STR_LOKASS* la, const int32_t* r, float x, float y, float b, float t, float l,
           const char* las) {
    if (!a.P->w[3].i || a.P->w[0].i) return;
    Vrb_SelecteerDxfKlasse(a.dc, a.dxfFont, a.dxf, 7);
    Vrb_OnderdeelLabel(a.dc, la, a.vrb->inv.alg.VerbType, r[0], r[1], x, y, b, t, l, las);
}

// Returns a std::string, not the local buffer. Callers use c_str() on the temporary inside one
// snprintf call, which is valid because the temporary lives until the end of that full expression.
std::string LasTekst(const STR_LASGEGEVENS* l) {
    char t[40];
    Vrb_LasTekst(l, t, sizeof t);
    return t;
}

void Driehoek(CKrgPagina* dc, const STR_LOKASS* la, CVrbPunt a, CVrbPunt b, CVrbPunt c) {
    Vrb_LijnLokaal(dc, la, a.x, a.y, b.x, b.y);
    Vrb_LijnLokaal(dc, la, b.x, b.y, c.x, c.y);
    Vrb_LijnLokaal(dc, la, c.x, c.y, a.x, a.y);
}

}  // namespace

// Builds the console from two points: P0 on the face line y = 0 and E at distance l along the
// sloping beam. Web, flange, dimensions and welds are derived from these. First come the outlines
// and labels, then the leg dimensions, and last the weld and size details of the selected console.
// k indexes inv.kon unchecked, and its value 0 or 1 decides to which side of x0 the console
// extends.
void Vrb_TekenKonsoleInZijaanzicht(const VrbTekenArgs& a, const STR_LOKASS* A, int32_t s, int32_t k, float x0,
                                   float sinTerm, float cosTerm) {
    if (s < 1 || s > 2) return;
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    const STR_KONSOLE& kon = inv.kon[k][s - 1];
    if (kon.Keuze < 1 || kon.Keuze > 3 || !(kon.tw > 0.1f)) return;
    CKrgPagina* dc = a.dc;
    Vrb_SelecteerDxfKlasse(dc, a.dxfFont, a.dxf, 4);
    // sinTerm arrives with the side sign in it. Multiplying by sg removes that sign, so the
    // formulas below hold for both sides.
    const float sg = Sgn(s), sa = sinTerm * sg, ca = cosTerm;  // sin alpha itself
    // hs is the height with a sign and rho points from the corner x0 towards P0. For h = 200, k =
    // 0 puts P0 at x0 - 200 with rho = -1, and k = 1 puts it at x0 + 200 with rho = +1.
    const float hs = k == 0 ? kon.h : -kon.h, rho = k == 0 ? -1.0f : 1.0f, l = kon.l;
    const CVrbPunt E{x0 - l * sa, l * ca}, P0{x0 - hs, 0};
    const int32_t code = Vrb_GekozenOnderdeelCodeRij(a.P, 7, s, k);
    int32_t rw[7], rf[7];
    Vrb_ZetRegioGegevens(rw, 16, s + 1, k + 1, 0, 7, 41, 0);
    Vrb_ZetRegioGegevens(rf, kon.Keuze == 2 ? 17 : 62, s + 1, k + 1, 0, 7, 41, 0);
    // The lower limit on lam prevents a division by zero when P0 and E coincide.
    const float Dx = E.x - P0.x, Dy = E.y - P0.y, lam = std::max(std::hypot(Dx, Dy), 1e-6f);
    // (-ox, oy) is the flange thickness along the normal of P0-E. With h = 200, l = 300 and no
    // slope, Dx = 200, Dy = 300 and lam = 360.6, so ox = 0.83 tf and oy = 0.55 tf. For k = 1 Dx
    // changes sign, and both values must be negated to keep the flange on the outer side of the
    // web.
    float ox = Dy / lam * kon.tf, oy = Dx / lam * kon.tf;
    if (k == 1) ox = -ox, oy = -oy;
    // Choices 2 and 3 have a flange, choice 1 is a bare web plate. Choice 2 lists three flange
    // welds in its label, choice 3 just afw.
    if (kon.Keuze == 2 || kon.Keuze == 3) {
        const CVrbPunt p[5] = {P0, E, {E.x - ox, E.y + oy}, {P0.x - ox, P0.y + oy}, P0};
        Vrb_TekenPolygoon(dc, A, p, 5, rf, Hlr(a), a.P, code);
        char las[96];
        if (kon.Keuze == 2)
            std::snprintf(las, sizeof las, "afe=%s aff=%s afw=%s", LasTekst(&kon.las_fe).c_str(),
                          LasTekst(&kon.las_ff).c_str(), LasTekst(&kon.las_fw).c_str());
        else
            std::snprintf(las, sizeof las, "afw=%s", LasTekst(&kon.las_fw).c_str());
        const float qx = P0.x - ox + 0.25f * Dx + rho * 6 * kon.tf, qy = P0.y + oy + 0.25f * Dy;
        Label(a, A, rf, qx, qy, kon.b, kon.tf, static_cast<float>(static_cast<int>(lam)), las);
    }
    // The corner at (x0, 0) is cut off at a tenth of both legs, which leaves a four-sided web. The
    // weld lines awe and awf further on start at the same tenth, so a change here has to be made
    // there too.
    const CVrbPunt web[5] = {P0, E, {x0 - 0.1f * l * sa, 0.1f * l * ca}, {x0 - 0.1f * hs, 0}, P0};
    Vrb_TekenPolygoon(dc, A, web, 5, rw, Hlr(a), a.P, code);
    {
        float mx = 0, my = 0;
        for (const CVrbPunt& q : web) mx += q.x / 5, my += q.y / 5;
        // Takes the larger of the height at the face and the distance in x between P0 and E. With
        // h = 200, l = 300 and sa = 0.1, k = 1 gives max(200, 230) = 230 and k = 0 gives max(200,
        // 170) = 200.
        const float hw = k == 1 ? std::max(kon.h, kon.h + l * sa) : std::max(kon.h, kon.h - l * sa);
        char las[96];
        std::snprintf(las, sizeof las, "awe=%s awf=%s", LasTekst(&kon.las_we).c_str(), LasTekst(&kon.las_wf).c_str());
        Label(a, A, rw, mx, my, hw, kon.tw, l * ca, las);
        // Label has switched to class 7 under this same condition, so class 4 is restored for the
        // lines that follow.
        if (a.P->w[3].i && !a.P->w[0].i) Vrb_SelecteerDxfKlasse(dc, a.dxfFont, a.dxf, 4);
    }
    const bool gekozen = a.P->w[0].i == 0 && a.P->w[4].i == 7 && Vrb_IsGekozenZijde(a.P, s) && a.P->w[8].i == k;
    // On screen the leg dimensions need both the dimension setting and a selected console. On
    // other devices w[2] is enough without a selection.
    const bool benen = Vrb_Scherm(dc) ? (a.P->w[0].i == 0 && a.uitv->Maatvoering == 1 && gekozen)
                                      : (a.P->w[2].i != 0 || gekozen);
    float cw = 0, ch = 0;
    Vrb_Ch(dc, &cw, &ch);
    if (benen && !a.P->w[0].i) {
        CVrbGdiSelectie g(dc, VRB_EL_MAATV, VRB_EL_PROP_INFO, -1);
        float X = 0, Y = 0;
        Vrb_LokNaarGlob(A, x0, 0, &X, &Y);
        // In axes without the mirror: side 2 values carry the side sign.
        krg_Init_Ass(dc, X, Y, A->hoek);
        char t[32];
        // P0 lies at -hs in these axes, so the dimension line for l runs one character height
        // outside it.
        const float x1 = rho * ch - hs, lc = l * ca;
        Vrb_MaatPunt(dc, a.dxf, x1, 0);
        krg_LineTo(dc, x1, sg * lc);
        Vrb_MaatLabel(t, sizeof t, "", lc);
        krg_TextOut(dc, x1 + 0.5f * ch * rho, sg * lc / 2, 90, Vrb_KrgUitlijning(k == 1 ? 7 : 1), t, -1);
        Vrb_MaatPunt(dc, a.dxf, x1, sg * lc);
        // Dimensions the larger of the two heights, as the web label does. hv is the distance in x
        // between E and P0, and xs starts at E. If the height at the face is larger, the line
        // starts at the corner instead. Both variants end at -hs, because xs - hv gives that value
        // either way.
        float hv = hs - l * sa, xs = -l * sa;
        if (std::fabs(hs) > std::fabs(hv)) xs = 0, hv = hs;
        const float y2 = sg * (ch + lc);
        Vrb_MaatPunt(dc, a.dxf, xs, y2);
        krg_LineTo(dc, xs - hv, y2);
        // hv and rho have opposite signs as long as P0 stays on its own side of E, so -hv * rho
        // prints a positive length.
        Vrb_MaatLabel(t, sizeof t, "", -hv * rho);
        krg_TextOut(dc, xs - hv / 2, y2 + 0.5f * ch * sg, 0, Vrb_KrgUitlijning(s == 1 ? 1 : 7), t, -1);
        Vrb_MaatPunt(dc, a.dxf, xs - hv, y2);
        // Puts the axes back to zero. The local drawing functions used below compute their own
        // position from a STR_LOKASS.
        krg_Init_Ass(dc, 0, 0, 0);
    }
    // What follows is detail for the selected console: single dimensions and weld marks that can
    // be picked by their element number.
    if (!gekozen) return;
    float w = 0, th = 0;
    Vrb_Th(dc, &w, &th);
    STR_LOKASS K = *A;
    if (K.gespX) {
        // K: the side axes without their x mirror, so that the console's own signs apply.
    }
    Vrb_VerschuifLokAss(&K, x0, 0, 0);
    const float g = std::max(2 * th, 40.0f);
    {
        CVrbGdiSelectie sel(dc, a.P, 44, 94);
        const float awe = kon.las_we.a;
        Vrb_LijnLokaal(dc, &K, -0.1f * hs, awe / 2, -hs, awe / 2);
        Vrb_NaamWaardeTekstLokaal(dc, &K, -0.5f * hs, awe / 2, -sg, -rho, 0,
                                  awe / 2 + inv.plt[s - 1].t + inv.pg[0].tf + 4 * w, "awe", &kon.las_we, a.P, 44);
    }
    CVrbMaat m;
    m.Zet(std::fabs(hs), "%.0f", a.P, 42);
    m.ZetHulpLijnen(3, -g);
    // The chain runs in the positive x direction, so it starts at the lower end: at -h for k = 0
    // and at the corner for k = 1.
    Vrb_TekenMaatKetting(dc, &K, a.dxf, k == 1 ? 0 : -hs, g, 0, &m, 1, 1);
    STR_LOKASS B = K;
    const float beta = std::atan2(sa, ca) / kGraad;
    Vrb_VerschuifLokAss(&B, 0, 0, -beta);
    {
        CVrbGdiSelectie sel(dc, a.P, 44, 94);
        const float awf = kon.las_wf.a;
        Vrb_LijnLokaal(dc, &B, rho * awf / 2, 0.1f * l, rho * awf / 2, l);
        Vrb_NaamWaardeTekstLokaal(dc, &B, 0, 0.5f * l, -sg, -rho, 0, 0, "awf", &kon.las_wf, a.P, 44);
    }
    m.Zet(l, "%.0f", a.P, 43);
    m.ZetHulpLijnen(3, -g);
    Vrb_TekenMaatKetting(dc, &B, a.dxf, g, 0, 90, &m, 1, 1);
    if (kon.Keuze != 2 && kon.Keuze != 3) return;
    const CVrbPunt M{(P0.x + E.x) / 2, (P0.y + E.y) / 2}, Q{P0.x + 0.25f * Dx, P0.y + 0.25f * Dy};
    const float gamma = std::atan2(Dy, Dx) / kGraad, R = Dx / lam, S = Dy / lam;
    // Unit normal of the flange, pointing away from the web for both values of k. In the example
    // of h = 200 and l = 300 it is (-0.83, 0.55) for k = 0 and (0.83, 0.55) for k = 1. Adding n
    // therefore moves outwards, as for the text, and subtracting it moves into the web, as for the
    // afw line.
    const CVrbPunt n = k == 1 ? CVrbPunt{S, -R} : CVrbPunt{-S, R};
    CVrbGdiSelectie sel(dc, a.P, 46, 94);
    char t[32];
    Vrb_MaatLabel(t, sizeof t, "tf=", kon.tf, "");
    Vrb_TekstLokaal(dc, A, M.x + (ch + kon.tf) * n.x, M.y + (ch + kon.tf) * n.y, gamma, 4, t);
    sel.WisselStijl(a.P, 44, 94);
    const float afw = kon.las_fw.a;
    Vrb_LijnLokaal(dc, A, P0.x - n.x * afw / 2, P0.y - n.y * afw / 2, E.x - n.x * afw / 2, E.y - n.y * afw / 2);
    Vrb_NaamWaardeTekstLokaal(dc, A, Q.x, Q.y, sg, rho, 0, 0, "afw", &kon.las_fw, a.P, 44);
    // Choice 3 ends here: the triangles at both flange ends belong to choice 2.
    if (kon.Keuze != 2) return;
    sel.WisselStijl(a.P, 49, 94);
    // An equal-legged fillet has a leg of √2 times its throat, so a size of 5 is drawn as a
    // triangle with sides of 7.1.
    const float le = kon.las_fe.a * std::sqrt(2.0f);
    Driehoek(dc, A, P0, {P0.x + rho * le, P0.y}, {P0.x + n.x * le, P0.y + n.y * le});
    Vrb_NaamWaardeTekstLokaal(dc, A, P0.x, P0.y, sg, rho, 0, 0, "afe", &kon.las_fe, a.P, 49);
    sel.WisselPen(a.P->w[5].i == 48 ? VRB_EL_GES_OBJ : 94, a.P, 48);
    const float lf = kon.las_ff.a * std::sqrt(2.0f);
    // One side of the triangle follows the beam direction (-sa, ca), the other the flange normal.
    Driehoek(dc, A, E, {E.x - sa * lf, E.y + ca * lf}, {E.x + n.x * lf, E.y + n.y * lf});
    Vrb_NaamWaardeTekstLokaal(dc, A, E.x, E.y, -sg, -1, 0, 0, "aff", &kon.las_ff, a.P, 48);
}

// Draws the stiffener in its own axes B, whose origin lies on the beam axis. Outline, welds and
// length are placed in B. The position along the beam is dimensioned in M, which has its x axis
// along the beam. The label at the end is drawn independently of the selected state.
void Vrb_TekenLiggerSchotInZijaanzicht(const VrbTekenArgs& a, const STR_LOKASS* A, int32_t s) {
    if (s < 1 || s > 2) return;
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    const STR_SCHOT& S = inv.lsch[s - 1];
    if (!S.Keuze || !(S.t > 0.1f)) return;
    CKrgPagina* dc = a.dc;
    Vrb_SelecteerDxfKlasse(dc, a.dxfFont, a.dxf, 4);
    // The index differs per array: lsch holds the sides from 0, while pa and pg are read with s
    // itself.
    const float sg = Sgn(s), alfa = inv.pa[s].Hoek, delta = S.Hoek, c = S.Exc;
    const float sa = std::sin(alfa * kGraad), ca = std::cos(alfa * kGraad);
    const float H = ProfAfm_H(a.vrb, s), tf = inv.pg[s].tf, l = S.l, t = S.t;
    STR_LOKASS B = *A;
    // The shift (-c * sa, c * ca) is a distance c along the beam, not along the side axes. The
    // turn changes sign for side 2.
    Vrb_VerschuifLokAss(&B, -c * sa, c * ca, s == 1 ? alfa - delta : -(alfa - delta));
    CVrbPunt p[5];
    int32_t n = 0;
    bool omtrek = true;
    // Choice 1 is centred on the beam axis, 2 starts at the inner face of one flange and 3 at that
    // of the other. With H = 300, tf = 10 and l = 100, choice 2 runs from x = -140 to -40 and
    // choice 3 from 140 to 40. The negative length in choice 3 reverses the order of the corner
    // points, which the code below takes into account.
    switch (S.Keuze) {
        case 1: Vrb_RechthoekPunten(-l / 2, -t / 2, l, t, p, &n); break;
        case 2: Vrb_RechthoekPunten(-(H / 2 - tf), -t / 2, l, t, p, &n); break;
        case 3: Vrb_RechthoekPunten(H / 2 - tf, -t / 2, -l, t, p, &n); break;
        default:
            Waarschuw("Unknown connection part");
            Vrb_RechthoekPunten(-l / 2, -t / 2, l, t, p, &n);
            // The points are still filled because the dimensions below use them. Just the outline
            // is left out.
            omtrek = false;
            break;
    }
    int32_t r[7];
    Vrb_ZetRegioGegevens(r, 14, s + 1, 0, 0, 9, 50, 0);
    if (omtrek) Vrb_TekenPolygoon(dc, &B, p, n, r, Hlr(a), a.P, Vrb_GekozenOnderdeelCode(a.P, 9, s));
    if (Vrb_ToonOnderdeelMaten(a.P, 9, s)) {
        float w = 0, th = 0;
        Vrb_Th(dc, &w, &th);
        const float aw = S.las_w.a;
        {
            CVrbGdiSelectie g(dc, a.P, 57, 94);
            Vrb_LijnLokaal(dc, &B, p[0].x, p[0].y - 0.7f * aw, p[1].x, p[0].y - 0.7f * aw);
            Vrb_LijnLokaal(dc, &B, p[2].x, p[2].y + 0.7f * aw, p[3].x, p[2].y + 0.7f * aw);
            Vrb_NaamWaardeTekstLokaal(dc, &B, p[0].x + 0.3f * (p[1].x - p[0].x), p[0].y, -sg, -1, 0, 0, "aw", &S.las_w,
                                      a.P, 57);
        }
        {
            CVrbGdiSelectie g(dc, VRB_EL_MAATV_AANHALING, VRB_EL_PROP_INFO, -1);
            const CVrbPunt Z{(p[0].x + p[2].x) / 2, (p[0].y + p[2].y) / 2};
            // Lengths of the two lines that show the angle. R covers the space between stiffener
            // end and flange but is at least l / 4, and Q stays within half the stiffener. With H
            // = 300, tf = 10 and l = 100, R = 90 and Q = 50.
            const float R = std::max(H / 2 - tf - l / 2, l / 4), Q = std::min(l / 2, R);
            Vrb_LijnLokaal(dc, &B, Z.x, Z.y, Z.x - R, 0);
            Vrb_LijnLokaal(dc, &B, Z.x, Z.y, Z.x - Q, -std::sin(delta * kGraad) * Q);
            char tt[32];
            Vrb_MaatLabel(tt, sizeof tt, "a=", delta, "\xB0");
            krg_SetAttrib(dc, "H          ");
            Vrb_WijzerTekstLokaal(dc, &B, Z.x, Z.y, -sg, -1, 0, 0, tt, a.P, 52);
            // Clears the attribute again so that it does not carry over to later text.
            krg_SetAttrib(dc, "");
        }
        CVrbMaat m;
        const float yl = sg * (3 * th * sg + t);
        m.Zet(l, "%.0f", a.P, 55);
        m.ZetHulpLijnen(3, -(3 * th * sg + t));
        // Choice 3 has its points in reverse order, so the lower of the two x values is taken as
        // the start of the chain.
        Vrb_TekenMaatKetting(dc, &B, a.dxf, std::min(p[0].x, p[2].x), yl, 0, &m, 1, 1);
        STR_LOKASS M = *A;
        // Turns the x axis of M along the beam. For mirrored axes the turn is made the other way
        // round and the mirror flags are then cleared, so that M is used as a plain rotated system
        // from here on.
        if (M.gespX || M.gespY) {
            Vrb_VerschuifLokAss(&M, 0, 0, -90 - alfa);
            M.gespX = M.gespY = 0;
        } else {
            Vrb_VerschuifLokAss(&M, 0, 0, 90 + alfa);
        }
        {
            CVrbGdiSelectie g(dc, VRB_EL_MAATV, VRB_EL_MAATV, -1);
            const float mm = std::min(2 * th, 30.0f);
            for (float x : {0.0f, c}) {
                Vrb_LijnLokaal(dc, &M, x, mm, x, -mm);
                Vrb_LijnLokaal(dc, &M, x + mm, 0, x - mm, 0);
            }
        }
        m.Zet(c, "%.0f", a.P, 51);
        m.ZetHulpLijnen(3, -sg * th);
        Vrb_TekenMaatKetting(dc, &M, a.dxf, 0, sg * th, 0, &m, 1, 1);
        // Picks the corner at the low x end of the stiffener, which is point 2 when the order is
        // reversed.
        const int32_t kp = S.Keuze == 3 ? 2 : 3;
        char tt[32];
        Vrb_MaatLabel(tt, sizeof tt, "b=", S.b, "");
        Vrb_WijzerTekstLokaal(dc, &B, t / 2 + p[kp].x, p[kp].y - t / 2, -sg, -1, 0, 5 * w, tt, a.P, 54);
        Vrb_MaatLabel(tt, sizeof tt, "t=", t, "");
        Vrb_WijzerTekstLokaal(dc, &B, t / 2 + p[kp].x, p[kp].y - t / 2, sg, -1, 0, 5 * w, tt, a.P, 53);
        // A stiffener that is not square to the beam meets the flanges at other distances than c.
        // With c = 200, H = 300 and a difference of 10 degrees, this gives 200 + 26 = 226 at +H /
        // 2 and 174 at -H / 2. A flange is dimensioned only for the choices that also get a weld
        // there.
        if (std::fabs(alfa - delta) > 0.1f) {
            const float sd = std::sin((alfa - delta) * kGraad);
            if (S.Keuze == 1 || S.Keuze == 3) {
                STR_LOKASS M2 = M;
                Vrb_VerschuifLokAss(&M2, 0, 0, 0);
                M2.xoff = KRVRB_X(A, H / 2, 0), M2.yoff = KRVRB_Y(A, H / 2, 0);
                m.ZetMetKleur(c + sd * H / 2, "%.0f", VRB_EL_PROP_INFO);
                m.ZetHulpLijnen(3, 3 * th * sg);
                Vrb_TekenMaatKetting(dc, &M2, a.dxf, 0, -3 * th * sg, 0, &m, 1, 1);
            }
            if (S.Keuze == 1 || S.Keuze == 2) {
                STR_LOKASS M2 = M;
                M2.xoff = KRVRB_X(A, -H / 2, 0), M2.yoff = KRVRB_Y(A, -H / 2, 0);
                m.ZetMetKleur(c - sd * H / 2, "%.0f", VRB_EL_PROP_INFO);
                m.ZetHulpLijnen(3, -3 * th * sg);
                Vrb_TekenMaatKetting(dc, &M2, a.dxf, 0, 3 * th * sg, 0, &m, 1, 1);
            }
        }
        CVrbGdiSelectie g(dc, a.P, 56, 94);
        const float af = S.las_f.a * std::sqrt(2.0f), sdl = std::sin(delta * kGraad);
        // Draws the two weld triangles at one end of the stiffener, one on either face. gg is the
        // direction along the stiffener in which the weld leg runs. pos selects the face whose
        // corner is shifted by sin(delta) * t to follow the skew end; for t = 10 and delta = 10
        // degrees that is 1.7. Returns the axes at the middle of the end, so that the caller can
        // attach the text there.
        auto rand = [&](CVrbPunt q0, CVrbPunt q1, float gg, bool pos) {
            STR_LOKASS E = B;
            Vrb_VerschuifLokAss(&E, (q0.x + q1.x) / 2, (q0.y + q1.y) / 2, 0);
            const CVrbPunt K1 = pos ? CVrbPunt{sdl * t, -t / 2} : CVrbPunt{-sdl * t, t / 2};
            const CVrbPunt K2 = pos ? CVrbPunt{0, t / 2} : CVrbPunt{0, -t / 2};
            for (const CVrbPunt& K : {K1, K2}) {
                const CVrbPunt b{K.x + gg * af, K.y};
                // The second leg points away from the plate, downwards at the lower face and
                // upwards at the upper one, and leans with delta.
                const CVrbPunt cc = K.y < 0 ? CVrbPunt{K.x + af * sdl, K.y - af} : CVrbPunt{K.x - af * sdl, K.y + af};
                Driehoek(dc, &E, K, b, cc);
            }
            return E;
        };
        bool geplaatst = false;
        if (S.Keuze == 1 || S.Keuze == 3) {
            // The end at the +x flange is p[1]-p[2] for choice 1, but p[3]-p[4] for choice 3
            // because of its reversed order.
            const STR_LOKASS E = S.Keuze == 1 ? rand(p[1], p[2], -1, delta >= 0) : rand(p[3], p[4], -1, delta >= 0);
            Vrb_NaamWaardeTekstLokaal(dc, &E, 0, t / 2, sg, 1, 0, 2 * th + tf, "af", &S.las_f, a.P, 56);
            geplaatst = true;
        }
        if (S.Keuze == 1 || S.Keuze == 2) {
            const STR_LOKASS E = rand(p[3], p[4], 1, delta < 0);
            // Choice 1 has welds at both ends but gets a single af text, which the first end has
            // already placed.
            if (!geplaatst) Vrb_NaamWaardeTekstLokaal(dc, &E, 0, t / 2, sg, -1, 0, 2 * th + tf, "af", &S.las_f, a.P, 56);
        }
    }
    char las[96];
    std::snprintf(las, sizeof las, "aw=%s af=%s", LasTekst(&S.las_w).c_str(), LasTekst(&S.las_f).c_str());
    Label(a, A, r, 10 - c * sa, c * ca, S.b, S.t, S.l, las);
}

// Draws one bolt or anchor per row, seen from the side, then the chain over the backing plate and,
// for connection type 1, the anchor dimensions. s must be 1 or 2, since s - 1 indexes the side
// arrays straight away.
void Vrb_TekenKopplaatBoutenInZijaanzicht(const VrbTekenArgs& a, const STR_LOKASS* A, int32_t s) {
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    const int32_t i = s - 1;
    const STR_BOUTEN_PLAAT& btp = inv.btp[0][i];
    const STR_BOUT_GEGEVENS& btg = inv.btg[0][i];
    if (btp.NRij < 1 || !Vrb_ToonBoutenInBovenaanzicht(a.vrb, s)) return;
    CKrgPagina* dc = a.dc;
    Vrb_SelecteerDxfKlasse(dc, a.dxfFont, a.dxf, 5);
    const STR_KOP_PLAAT& plt = inv.plt[i];
    // Position of the plate's top edge on the x axis. Row distances v count down from it: with h =
    // 400, no eccentricity and no shift, v = 50 gives x = 150.
    const float xtop = plt.h / 2 - plt.Exc - Vrb_BepKopplaatVerschuiving(a.vrb, s);
    // The clamp keeps the row loop within the fixed row arrays and within keten, which has one
    // place more for the closing part.
    const int32_t T = inv.alg.VerbType, n = std::clamp<int32_t>(btp.NRij, 0, VRB_MAX_BOUTRIJEN);
    float cw = 0, ch = 0;
    Vrb_Ch(dc, &cw, &ch);
    // g0 adds up what lies between the outer ends of head and nut. Besides the end plate that is
    // nothing more for type 1, the plate of side 2 for type 3, the flange plate if there is one,
    // and otherwise the web or flange of member 0, depending on its orientation.
    float g0 = 0, nut = btg.TMoer;
    if (T == 1) {
        g0 = btg.TMoer + btg.TKop + plt.t;
        const float diep = inv.prg.PoerDikte + inv.prg.VoegDikte;
        // Anchors longer than the block are drawn cut at 95 % of block and grout.
        const float L = btp.Lengte < 0.95f * diep ? btp.Lengte : 0.95f * diep;
        // The part of the anchor beyond g0, at least 100 so that it stays visible. With a block of
        // 500, grout of 30, an anchor of 600 and g0 = 60, L is 503.5 and nut 443.5.
        nut = std::max(L - g0, 100.0f);
    } else if (T == 3) {
        g0 = btg.TMoer + inv.plt[1].t + btg.TKop + plt.t;
    } else if (inv.flplt[i].Keuze == 1) {
        g0 = btg.TMoer + inv.flplt[i].t + btg.TKop + plt.t;
    } else {
        g0 = btg.TMoer + (inv.pa[s].eIsZ == 1 ? ProfAfm_tw(a.vrb, 0) : ProfAfm_tf(a.vrb, 0)) + btg.TKop + plt.t;
    }
    const STR_ONDERLEGPLAAT& olp = inv.olp[i];
    // Without a backing plate both limits stay at -1e30. The range test in the loop then fails for
    // normal row distances, so no thickness is added and no chain is built.
    float y1 = -1e30f, y2 = -1e30f;
    if (olp.Keuze) y1 = plt.h / 2 - plt.Exc + olp.Exc - olp.h / 2, y2 = plt.h / 2 - plt.Exc + olp.Exc + olp.h / 2;
    CVrbMaat keten[VRB_MAX_BOUTRIJEN + 1];
    int32_t k = 0;
    float vorige = y1;
    for (int32_t j = 0; j < n; ++j) {
        float g = g0;
        // Rows strictly inside the backing plate get a longer grip and a part in the chain. For a
        // plate from 30 to 170 with rows at 60 and 140 the parts are 30, 80 and, after the loop,
        // 30. The rows must be in ascending order for this.
        if (y1 < btp.v[j] && btp.v[j] < y2) {
            g += olp.t;
            keten[k].ZetMetKleur(btp.v[j] - vorige, "%.0f", VRB_EL_PROP_INFO);
            keten[k].ZetHulpLijnen(3, -2.5f * ch * Sgn(s));
            vorige = btp.v[j];
            ++k;
        }
        // Anchor hooks in the first half of the rows point one way, the rest the other way. With
        // three rows n / 2 is 1, so the first row gets 1 and the other two get -1.
        const int32_t haak = T == 1 ? (j >= n / 2 ? -1 : 1) : 0;
        Vrb_TekenBoutLangs(a, A, xtop - btp.v[j], btg.TKop, btg.TKop, g, T == 1 ? nut : 0.0f,
                           T == 1 ? inv.prg.VoegDikte : 0.0f, T == 1 ? 1 : 0, haak, &btp, &btg, s, j,
                           inv.pg[0].type != 12 ? 1 : 0, 0);
    }
    if (Vrb_ToonOnderdeelMaten(a.P, 6, s) && k > 0) {
        keten[k].ZetMetKleur(y2 - vorige, "%.0f", VRB_EL_PROP_INFO);
        keten[k].ZetHulpLijnen(3, -2.5f * ch * Sgn(s));
        ++k;
        // Starts at the top edge of the backing plate and runs at 180 degrees, because the parts
        // were collected from the top down while x decreases.
        Vrb_TekenMaatKetting(dc, A, a.dxf, xtop - y1, -plt.t - inv.pg[0].tf - olp.t - 2.5f * ch, 180, keten, k, 1);
    }
    if (T != 1 || !Vrb_ToonOnderdeelMaten(a.P, 18, 1)) return;
    float w = 0, th = 0;
    Vrb_Th(dc, &w, &th);
    const float x0 = plt.h / 2 - plt.Exc - btp.v[0];
    char t[32];
    Vrb_MaatLabel(t, sizeof t, "M", btp.db, "");
    Vrb_WijzerTekstLokaal(dc, A, x0, 0, 1, -1, 0, 0, t, a.P, 73);
    if (btp.TypeAnker == 1) {
        // yend is the underside of the anchor, measured down through end plate and grout.
        const float r = btp.Buigstraal, yend = -plt.t - inv.prg.VoegDikte - btp.Lengte;
        CVrbMaat m;
        m.Zet(btp.Lengte_2, "Lb2=%.0f", a.P, 78);
        m.ZetHulpLijnen(3, 2 * th);
        Vrb_TekenMaatKetting(dc, A, a.dxf, x0 + r, yend - 2 * th, 0, &m, 1, 1);
        Vrb_MaatLabel(t, sizeof t, "r=", r, "");
        Vrb_WijzerTekstLokaal(dc, A, x0, yend, 1, -1, 0, 0, t, a.P, 77);
        // Length of the quarter bend, r times pi / 2: a radius of 50 prints 79.
        Vrb_MaatLabel(t, sizeof t, "", r * 1.5707964f, "");
        float X = 0, Y = 0;
        Vrb_LokNaarGlob(A, x0 - 2 * th, yend - 2 * th, &X, &Y);
        Vrb_TekstInKleur(dc, X, Y, 0, t, 4, VRB_EL_PROP_INFO);
        {
            CVrbGdiSelectie g(dc, VRB_EL_MAATV, VRB_EL_PROP_INFO, -1);
            // Same centre as the bend but 2 th further out, so the arc runs parallel to the
            // anchor.
            Vrb_BoogLokaal(dc, A, x0 + r, yend + r, 2 * th + r, 180, 270);
        }
        // A chain of length zero without text, used for its end mark and extension line where the
        // arc begins.
        CVrbMaat leeg;
        leeg.ZetMetKleur(0, "", VRB_EL_PROP_INFO);
        leeg.m_Tekst[0] = 0;
        leeg.ZetHulpLijnen(3, -2 * th);
        Vrb_TekenMaatKetting(dc, A, a.dxf, x0 - 2 * th, yend + r, 90, &leeg, 1, 1);
    }
    if (btp.TypeAnker == 0 || btp.TypeAnker == 4 || btp.TypeAnker == 1)
        Vrb_TekenAnkerMaten(a, A, i, (inv.prg.PoerLengte - plt.h) / 2 + btp.v[0] + 2 * th,
                            btg.TMoer + plt.t + inv.prg.VoegDikte);
}

// Draws the bolts of a web connection. Group 0 is seen lengthwise and group 1 as symbols in the
// beam web, with dimensions. Method 5 uses both groups, method 7 starts at group 1. s must be 1 or
// 2.
void Vrb_TekenLijfBoutenInZijaanzicht(const VrbTekenArgs& a, const STR_LOKASS* A, int32_t s) {
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    const int32_t i = s - 1, meth = inv.pa[s].Methode;
    if (meth != 5 && meth != 7) {
        Waarschuw("Unknown connection method");
        return;
    }
    CKrgPagina* dc = a.dc;
    Vrb_SelecteerDxfKlasse(dc, a.dxfFont, a.dxf, 5);
    const STR_HOEKSTAAL& hk = inv.hk_lf[i];
    float cw = 0, ch = 0;
    Vrb_Ch(dc, &cw, &ch);
    for (int32_t plek = meth == 5 ? 0 : 1; plek <= 1; ++plek) {
        const STR_BOUTEN_PLAAT& btp = inv.btp[plek][i];
        const STR_BOUT_GEGEVENS& btg = inv.btg[plek][i];
        const int32_t n = std::clamp<int32_t>(btp.NRij, 0, VRB_MAX_BOUTRIJEN);
        // An empty group is skipped with continue, so that group 1 is still drawn when group 0 has
        // no bolts.
        if (btp.NBtRij < 1 || n < 1 || btp.db < 1.0f) continue;
        if (plek == 0) {
            if (!Vrb_ToonBoutenInBovenaanzicht(a.vrb, s)) continue;
            const float g = (inv.flplt[i].Keuze == 1 ? btg.TMoer + inv.flplt[i].t : btg.TMoer + ProfAfm_tf(a.vrb, 0)) +
                            btg.TKop + hk.pg.tw;
            for (int32_t j = 0; j < n; ++j)
                Vrb_TekenBoutLangs(a, A, hk.L / 2 - hk.Exc - btp.v[j], btg.TKop, btg.TKop, g, 0, 0, 0, 0, &btp, &btg, s,
                                   j, 1, 0);
            continue;
        }
        STR_LOKASS D = *A;
        // In D the x axis runs away from the column along the side and y carries the row distances
        // from the lower edge zb.
        Vrb_VerschuifLokAss(&D, 0, 0, s == 1 ? 90.0f : 270.0f);
        const float aa = btp.AfstandTotHoek - hk.pg.tw, zb = KRVRB_BepOnderkantPlaat(a.vrb, s + 1);
        // One symbol per row and bolt line: a fin plate may have more lines at the gauge Hoh.
        const int32_t lijnen = meth == 7 ? std::clamp<int32_t>(btp.NBtRij, 1, 8) : 1;
        for (int32_t j = 0; j < n; ++j)
            for (int32_t l = 0; l < lijnen; ++l)
                Vrb_TekenBout(dc, &D, a.dxf, a.alg, aa + l * btp.Hoh, zb + btp.v[j], &btg, 0, s, j, a.P,
                              inv.alg.VerbType, 1);
        const bool maten = a.P->w[2].i || (a.P->w[4].i == 4 && Vrb_IsGekozenZijde(a.P, s) && a.P->w[9].i == 1);
        if (!maten || a.P->w[0].i) continue;
        Vrb_SelecteerDxfKlasse(dc, a.dxfFont, a.dxf, 7);
        CVrbGdiSelectie g(dc, VRB_EL_MAATV, a.P->w[9].i == 1 ? VRB_EL_PROP_WYZ : VRB_EL_PROP_INFO, -1);
        // Quarter in which the drawing is turned, with limits at 45 degrees: 0 gives 0, 100 gives
        // 1 and -30 gives 0. Adding 720 keeps the argument of fmod positive for the usual negative
        // angles. The quarter decides on which side of the line the texts go.
        const int32_t q = static_cast<int32_t>(std::fmod(inv.alg.Hoek + 45.0f + 720.0f, 360.0f) / 90.0f) % 4;
        const float wbr = meth == 5 ? (hk.KeuzeKorteBeenKops ? hk.pg.h : hk.pg.b) : inv.plt[i].b;
        const float o = 2.5f * ch + wbr, d = q == 2 || q == 3 ? 2.0f : -2.0f, sg = Sgn(s);
        char t[32];
        {
            CVrbAssVerplaatsing as(dc, &D, o, zb, 90);
            float vorige = 0;
            Vrb_MaatPunt(dc, a.dxf, 0, 0);
            const float hv = KRVRB_BepHoogteVerbindingsmiddel(a.vrb, s + 1);
            const float th = std::fmod(inv.alg.Hoek + 720.0f, 360.0f);
            // The extra pass with j == n closes the chain at the full height hv. Rows at 40 and
            // 110 in a height of 150 give 40, 70 and 40. For side 2 the values are negative, hence
            // the fabs in the text.
            for (int32_t j = 0; j <= n; ++j) {
                const float v = sg * (j < n ? btp.v[j] : hv);
                krg_LineTo(dc, v, 0);
                Vrb_MaatLabel(t, sizeof t, "", std::fabs(v - vorige));
                // Moved along the chain, then off it, while it meets the drawing.
                Vrb_VrijeTekst(dc, (v + vorige) / 2, 0.625f * ch * d, th - D.hoek - 90,
                               Vrb_KrgUitlijning(j == 0 ? 0 : j < n ? 1 : 2), t,
                               VrbZoekStap{0.25f * ch, 0.0f, 4, true, 0.0f, 0.3125f * ch * d, 2});
                Vrb_MaatPunt(dc, a.dxf, v, 0);
                vorige = v;
            }
        }
        const float H = ProfAfm_H(a.vrb, s), tf = ProfAfm_tf(a.vrb, s);
        // Places the horizontal chain five flange thicknesses below the underside of the beam.
        const float zh = inv.pa[s].Exc - H / 2 - 5 * tf;
        // For method 5 the chain starts at the back of the angle. This matches aa, where the same
        // thickness is subtracted, so the chain ends at the first bolt line when there is no
        // flange plate.
        float u = meth == 5 ? -hk.pg.tw : 0.0f;
        if (inv.flplt[i].Keuze == 1 && inv.flplt[i].h > 1) u += inv.flplt[i].t;
        CVrbAssVerplaatsing as(dc, &D, u, zh, 0);
        Vrb_MaatPunt(dc, a.dxf, 0, 0);
        krg_LineTo(dc, btp.AfstandTotHoek, 0);
        Vrb_MaatPunt(dc, a.dxf, btp.AfstandTotHoek, 0);
        Vrb_MaatLabel(t, sizeof t, "", btp.AfstandTotHoek);
        const float d2 = q == 1 || q == 2 ? -3.0f : 1.0f;
        krg_TextOut(dc, btp.AfstandTotHoek / 2, 0.625f * ch * d2, std::fmod(inv.alg.Hoek + 90 + 720.0f, 360.0f) - D.hoek,
                    Vrb_KrgUitlijning(s == 2 ? 2 : 0), t, -1);
        // The gauge of further bolt lines on the same chain.
        for (int32_t l = 1; l < lijnen; ++l) {
            // With a first distance of 50 and a gauge of 70 the parts run from 50 to 120, then
            // from 120 to 190.
            const float x0 = btp.AfstandTotHoek + (l - 1) * btp.Hoh, x1 = x0 + btp.Hoh;
            krg_LineTo(dc, x1, 0);
            Vrb_MaatPunt(dc, a.dxf, x1, 0);
            Vrb_MaatLabel(t, sizeof t, "", btp.Hoh);
            krg_TextOut(dc, (x0 + x1) / 2, 0.625f * ch * d2, std::fmod(inv.alg.Hoek + 90 + 720.0f, 360.0f) - D.hoek,
                        Vrb_KrgUitlijning(s == 2 ? 2 : 0), t, -1);
        }
    }
}
