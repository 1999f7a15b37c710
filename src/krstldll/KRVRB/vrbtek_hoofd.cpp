// The main view of a beam-to-column connection: the continuous member with its cover plate,
// stiffeners and doubler plate, its name, end letters, forces and dimensions; and per side the
// connected member with its flange plate, end plate, welds, web plate, backing plate, consoles,
// beam stiffener and bolts.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "TTAssert.h"
#include "plat_krlib.h"
#include "vrbafmetingen.h"
#include "vrbconfiguraties.h"
#include "vrbinstellingen.h"
#include "vrbniveaus.h"
#include "vrbstruct.h"
#include "vrbtek_hulp.h"

namespace {

constexpr float kGraad = 3.14159265358979f / 180.0f;
const char* kBron = "src/krstldll/KRVRB/vrbteken_liggerkolomverbindingen";

// The exported functions do not check alg, so a null pointer counts as hidden line removal off.
int32_t Hlr(const VrbTekenArgs& a) { return a.alg ? a.alg->HiddenLineRemoval : 0; }
// The frame of side 2 is mirrored, so offsets and text directions that must follow the side are
// multiplied by this sign.
float Sgn(int32_t s) { return s == 1 ? 1.0f : -1.0f; }
void Waarschuw(const char* t) { TT_WarningMessage("FALSE", kBron, __LINE__, t); }

void Veelhoek(const VrbTekenArgs& a, const STR_LOKASS* la, const CVrbPunt* p, int32_t n, const int32_t* r,
              int32_t code) {
    Vrb_TekenPolygoon(a.dc, la, p, n, r, Hlr(a), a.P, code);
}

// x and y are a corner in the frame la; the sizes may be negative, as the backing plate uses to
// draw away from the beam.
void Rechthoek(const VrbTekenArgs& a, const STR_LOKASS* la, float x, float y, float b, float h, const int32_t* r,
               int32_t code) {
    CVrbPunt p[5];
    int32_t n = 0;
    Vrb_RechthoekPunten(x, y, b, h, p, &n);
    Veelhoek(a, la, p, n, r, code);
}

bool Teksten(const VrbTekenArgs& a) { return a.P->w[3].i != 0; }
// Dimensions need both the setting Maatvoering and a pass with w[0] zero. A nonzero w[0] also
// suppresses labels and the inner section lines.
bool Maten(const VrbTekenArgs& a) { return a.P->w[0].i == 0 && a.uitv->Maatvoering == 1; }

// Leaves DXF class 7 selected, so code that draws after a label has to select its own class again.
// r must already be filled by Vrb_ZetRegioGegevens, as its first two values go to the label.
void Label(const VrbTekenArgs& a, const STR_LOKASS* la, const int32_t* r, float x, float y, float b, float t, float l,
           const char* las) {
    if (!Teksten(a) || a.P->w[0].i) return;
    Vrb_SelecteerDxfKlasse(a.dc, a.dxfFont, a.dxf, 7);
    Vrb_OnderdeelLabel(a.dc, la, a.vrb->inv.alg.VerbType, r[0], r[1], x, y, b, t, l, las);
}

// The format must hold two %s when a2 is given and one when it is null. Too long a text is cut off
// at the buffer size, and the result is a copy, so it outlives the local buffers.
std::string Las2(const char* f, const STR_LASGEGEVENS* a1, const STR_LASGEGEVENS* a2) {
    char t1[40], t2[40], u[96];
    Vrb_LasTekst(a1, t1, sizeof t1);
    Vrb_LasTekst(a2, t2, sizeof t2);
    if (a2) std::snprintf(u, sizeof u, f, t1, t2);
    else std::snprintf(u, sizeof u, f, t1);
    return u;
}

// ---- continuous member -----------------------------------------------------------------------

void Vrb_TekenAfdekplaatInZijaanzicht(const VrbTekenArgs& a, const STR_LOKASS* la, float x, float y, float hoek, float half) {
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    CKrgPagina* dc = a.dc;
    Vrb_SelecteerDxfKlasse(dc, a.dxfFont, a.dxf, 4);
    STR_LOKASS P = *la;
    Vrb_VerschuifLokAss(&P, x, y, hoek);
    const bool gedraaid = inv.pa[0].eIsZ == 1;
    const float wp = gedraaid ? inv.afd.b : inv.afd.l, tp = inv.afd.t;
    int32_t r[7];
    Vrb_ZetRegioGegevens(r, 12, 4, 0, 0, 10, 17, 0);
    Rechthoek(a, &P, half, 0, wp, tp, r, Vrb_GekozenOnderdeelCode(a.P, 10, 3));
    float w = 0, th = 0;
    Vrb_Th(dc, &w, &th);
    if (Vrb_ToonOnderdeelMaten(a.P, 10, 3) && Maten(a)) {
        // The cosine gets a lower bound because the column sizes along the cut are divided by it.
        const float theta = inv.pa[3].SnijHoek * kGraad, c = std::max(std::fabs(std::cos(theta)), 1e-6f);
        {
            CVrbAssVerplaatsing as(dc, &P);
            char t[32];
            Vrb_MaatLabel(t, sizeof t, "t=", tp, "");
            Vrb_TekstInKleur(dc, 0, tp, 0, t, -2, a.P->w[5].i == 17 ? VRB_EL_GES_OBJ : VRB_EL_PROP_WYZ);
        }
        const float y1 = 3 * th + tp, y2 = y1 + 1.5f * th;
        CVrbMaat m;
        m.Zet(wp, "%.0f", a.P, 19);
        m.ZetHulpLijnen(3, tp - y1);
        Vrb_TekenMaatKetting(dc, &P, a.dxf, -wp / 2, y1, 0, &m, 1, 0);
        // Section height measured along the slanted cut: 300 at SnijHoek 30 becomes 346.4.
        const float dc0 = inv.pg[0].h / c;
        m.ZetMetKleur(dc0, "%.0f", VRB_EL_PROP_INFO);
        m.ZetHulpLijnen(3, -y2);
        Vrb_TekenMaatKetting(dc, &P, a.dxf, -dc0 / 2, y2, 0, &m, 1, 0);
        CVrbGdiSelectie g(dc, a.P, 20, 94);
        // Leg length from the throat size: a 5 gives 7.07.
        const float af = inv.afd.las_f.a * std::sqrt(2.0f);
        const float di = (inv.pg[0].h - 2 * inv.pg[0].tf) / c;
        // The plate counts as wider or smaller when it differs by at least one weld leg at both
        // ends. With dc0 300 and af 7.07 it is wider from 314.1 and smaller up to 285.9; in
        // between there is no room for an outside weld.
        const bool breder = dc0 <= wp - 2 * af, smaller = dc0 >= wp + 2 * af;
        const int32_t vorm = inv.afd.las_f.LasVormUitv;
        // Inside welds are drawn for form 1 when the plate is about flush with the column, and for
        // form 3 at any width.
        const bool binnen = (vorm == 1 && !breder && !smaller) || vorm == 3;
        auto drie = [&](float x0, float dx, float dy, float ex) {
            Vrb_LijnLokaal(dc, &P, x0, 0, x0 + dx, dy);
            Vrb_LijnLokaal(dc, &P, x0 + dx, dy, x0 + ex, 0);
            Vrb_LijnLokaal(dc, &P, x0 + ex, 0, x0, 0);
        };
        // If the inner faces of the flanges lie outside the plate, there is nothing to weld to and
        // the triangles are left out.
        if (di <= wp) {
            if (smaller) {
                // The column end sticks out here, so the weld stands against the edge of the
                // plate.
                drie(-wp / 2, 0, af, -af);
                drie(wp / 2, 0, af, af);
            }
            if (binnen) {
                // Below the plate one leg follows the slanted flange, hence the sine and cosine of
                // the cut angle.
                drie(-di / 2, -std::sin(theta) * af, -c * af, af);
                drie(di / 2, -std::sin(theta) * af, -c * af, -af);
            }
            if (breder) {
                drie(-dc0 / 2, -std::sin(theta) * af, -c * af, -af);
                drie(dc0 / 2, -std::sin(theta) * af, -c * af, af);
            }
        }
        const float k = std::min(dc0, wp) / 2;
        const bool pos = inv.pa[3].SnijHoek >= 0;
        Vrb_NaamWaardeTekstLokaal(dc, &P, pos ? k : -k, 0, pos ? 1.0f : -1.0f, -1, 0, 0, "af", &inv.afd.las_f, a.P, 20);
        g.WisselPen(a.P->w[5].i == 21 ? VRB_EL_GES_OBJ : 94, a.P, 21);
        const float h = inv.pg[0].h, tf = inv.pg[0].tf;
        // The web weld runs between the flange welds and no further than the plate: h 300, tf 10
        // and af 7.07 leave 265.9 before the division by the cosine.
        const float kw = std::min(wp, h - 2 * tf - 2 * af) / c;
        Vrb_LijnLokaal(dc, &P, -kw / 2, -inv.afd.las_w.a, kw / 2, -inv.afd.las_w.a);
        Vrb_NaamWaardeTekstLokaal(dc, &P, -0.3f * std::min(h, wp), 0, 1, 1, 0, 0, "aw", &inv.afd.las_w, a.P, 21);
        const std::string las = Las2("aw=%s af=%s", &inv.afd.las_w, &inv.afd.las_f);
        Label(a, la, r, -inv.pa[3].L - 1.5f * tp, 0, inv.afd.b, inv.afd.t, inv.afd.l, las.c_str());
    }
}

// x, y and hoek place the frame S at the middle of the stiffener, while sx and sy give the corner
// of the rectangle within S. This lets DoorgParts call it twice with one frame for a turned
// section, once for either side of the web.
void Vrb_TekenKolomschotInZijaanzicht(const VrbTekenArgs& a, const STR_LOKASS* la, float x, float y, float hoek, int32_t i, float sx,
                float sy) {
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    const STR_SCHOT& s = inv.sch[i];
    CKrgPagina* dc = a.dc;
    Vrb_SelecteerDxfKlasse(dc, a.dxfFont, a.dxf, 4);
    STR_LOKASS S = *la;
    Vrb_VerschuifLokAss(&S, x, y, hoek);
    const bool gedraaid = inv.pa[0].eIsZ == 1;
    int32_t r[7];
    Vrb_ZetRegioGegevens(r, 13, 1, i + 1, 0, 8, 12, 0);
    Rechthoek(a, &S, sx, sy, gedraaid ? s.b : s.l, s.t, r, Vrb_GekozenOnderdeelCodeRij(a.P, 8, 0, i));
    // An unselected stiffener ends here, after its outline, so its label is skipped along with the
    // dimensions. w[8] tells which of the two stiffeners is selected.
    if (!(a.P->w[0].i == 0 && a.uitv->Maatvoering == 1 && a.P->w[4].i == 8 && a.P->w[8].i == i)) return;
    float w = 0, th = 0;
    Vrb_Th(dc, &w, &th);
    // The two stiffeners put their texts on opposite sides, so that these do not run into each
    // other.
    const float t = s.t, l = s.l, sign = i == 0 ? 1.0f : -1.0f, aw = s.las_w.a;
    {
        CVrbGdiSelectie g(dc, a.P, 16, 94);
        // 0.7 times the throat is half a weld leg, which puts the line through the middle of the
        // weld on both faces of the plate.
        for (int c = -1; c <= 1; c += 2) Vrb_LijnLokaal(dc, &S, -l / 2, c * (t / 2 + 0.7f * aw), l / 2, c * (t / 2 + 0.7f * aw));
        Vrb_NaamWaardeTekstLokaal(dc, &S, l / 4, -sign * (t / 2 + 0.7f * aw) / 2, -1, sign, 0, std::max(3 * th, 40.0f),
                                  "aw", &s.las_w, a.P, 16);
    }
    {
        CVrbGdiSelectie g(dc, VRB_EL_MAATV_AANHALING, VRB_EL_PROP_INFO, -1);
        Vrb_LijnLokaal(dc, &S, 0, 0, l / 4, 0);
        char tt[32];
        Vrb_MaatLabel(tt, sizeof tt, "a=", s.Hoek, "\xB0");
        krg_SetAttrib(dc, "H          ");
        Vrb_WijzerTekstLokaal(dc, &S, 0, 0, -1, -sign, 0, 3 * w, tt, a.P, 11);
        krg_SetAttrib(dc, "");
    }
    char tt[32];
    Vrb_MaatLabel(tt, sizeof tt, "t=", t, "");
    Vrb_WijzerTekstLokaal(dc, &S, l / 2 - 2 * t, 0, 1, -sign, 0, 3 * t + inv.pg[0].tf + 4 * w, tt, a.P, 12);
    CVrbMaat m;
    const float exc = s.Exc, md = a.P->w[16].f;
    m.Zet(std::fabs(exc), "%.0f", a.P, 10);
    m.ZetHulpLijnen(3, md);
    Vrb_TekenMaatKetting(dc, la, a.dxf, exc >= 0 ? -exc : 0, -md, 0, &m, 1, 1);
    a.P->w[17].f += 1.5f * th;
    m.Zet(l, "%.0f", a.P, 14);
    m.ZetHulpLijnen(3, -(t / 2 + 2 * th));
    Vrb_TekenMaatKetting(dc, &S, a.dxf, -l / 2, t / 2 + 2 * th, 0, &m, 1, 1);
    const float beta = s.Hoek * kGraad, h = inv.pg[0].h, tf = inv.pg[0].tf;
    // Length between the flange faces along the plate, corrected for its thickness when it slopes.
    // Without slope h 300 and tf 10 give 280. The cosine bound avoids a division by zero.
    const float Pl = (h - 2 * tf) / std::max(std::cos(beta), 1e-6f) - t * std::sin(beta) / 2;
    STR_LOKASS F = S;
    Vrb_VerschuifLokAss(&F, -Pl / 2, t / 2, 0);
    Vrb_NaamWaardeTekstLokaal(dc, &F, 0, 0, -1, -sign, 0, 4 * w, "af", &s.las_f, a.P, 15);
    CVrbGdiSelectie g(dc, a.P, 15, 94);
    const float af = s.las_f.a * std::sqrt(2.0f), sb = std::sin(beta), cb = std::cos(beta);
    auto drie = [&](const STR_LOKASS* k, float dx, float dy, float ex) {
        Vrb_LijnLokaal(dc, k, 0, 0, dx, dy);
        Vrb_LijnLokaal(dc, k, dx, dy, ex, 0);
        Vrb_LijnLokaal(dc, k, ex, 0, 0, 0);
    };
    // Draws the four corner welds by walking F around the plate. Each shift starts from the
    // previous position, so the order of shifts and triangles cannot be changed separately. The
    // signs turn the triangles away from the plate and along the flange.
    drie(&F, af * sb, af * cb, af);
    Vrb_VerschuifLokAss(&F, Pl + t * sb, 0, 0);
    drie(&F, af * sb, af * cb, -af);
    Vrb_VerschuifLokAss(&F, -t * sb, -t, 0);
    drie(&F, -af * sb, -af * cb, -af);
    Vrb_VerschuifLokAss(&F, -Pl - t * sb, 0, 0);
    drie(&F, -af * sb, -af * cb, af);
    const std::string las = Las2("aw=%s af=%s", &s.las_w, &s.las_f);
    Label(a, la, r, -exc - 1.5f * t, 0, s.b, s.t, s.l, las.c_str());
}

void Vrb_TekenOpdikplaatInZijaanzicht(const VrbTekenArgs& a, const STR_LOKASS* la) {
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    const STR_OPDIKPLAAT& o = inv.opd;
    CKrgPagina* dc = a.dc;
    Vrb_SelecteerDxfKlasse(dc, a.dxfFont, a.dxf, 4);
    const bool gedraaid = inv.pa[0].eIsZ == 1;
    // In the turned section the plate is seen edge on: its thickness is drawn from the face of the
    // web. Otherwise its full width is centred on the axis.
    const float x0 = -o.Exc - o.h / 2, wd = gedraaid ? o.t : o.b, y0 = gedraaid ? inv.pg[0].tw / 2 : -wd / 2;
    const float tn = std::tan(inv.pa[3].SnijHoek * kGraad);
    // The edge near the column end runs parallel to the slanted cut. A width of 200 at SnijHoek 10
    // moves its ends 17.6 to either side. The fifth point repeats the first to close the outline.
    CVrbPunt p[5] = {{x0 + 0.5f * wd * tn, y0}, {x0 + o.h, y0}, {x0 + o.h, y0 + wd}, {x0 - 0.5f * wd * tn, y0 + wd},
                     {x0 + 0.5f * wd * tn, y0}};
    int32_t r[7];
    Vrb_ZetRegioGegevens(r, 11, 1, 0, 0, 11, 22, 0);
    Veelhoek(a, la, p, 5, r, Vrb_GekozenOnderdeelCode(a.P, 11, 0));
    if (a.P->w[0].i == 0 && a.uitv->Maatvoering == 1 && a.P->w[4].i == 11) {
        float w = 0, th = 0;
        Vrb_Th(dc, &w, &th);
        CVrbMaat m;
        float md = a.P->w[16].f;
        m.Zet(std::fabs(o.Exc), "%.0f", a.P, 22);
        m.ZetHulpLijnen(o.Exc > 0 ? 1 : 2, wd / 2 - md);
        Vrb_TekenMaatKetting(dc, la, a.dxf, o.Exc > 0 ? -o.Exc : 0, md, 0, &m, 1, 1);
        // w[16] is a running distance to the member, shared through the pass. Moving it out 1.5
        // text heights after a chain keeps the next one free, also in code that later uses the
        // same pass.
        a.P->w[16].f += 1.5f * th;
        md = a.P->w[16].f;
        m.Zet(o.h, "%.0f", a.P, 25);
        m.ZetHulpLijnen(3, wd / 2 - md);
        Vrb_TekenMaatKetting(dc, la, a.dxf, p[0].x, md, 0, &m, 1, 1);
        a.P->w[16].f += 1.5f * th;
        CVrbMaat hh[2];
        hh[0].ZetMetKleur(o.h / 2, "%.0f", VRB_EL_PROP_INFO);
        hh[1].ZetMetKleur(o.h / 2, "%.0f", VRB_EL_PROP_INFO);
        hh[0].ZetHulpLijnen(3, md - wd / 2);
        hh[1].ZetHulpLijnen(3, md - wd / 2);
        Vrb_TekenMaatKetting(dc, la, a.dxf, x0, -md, 0, hh, 2, 1);
        a.P->w[16].f += 1.5f * th;
        {
            CVrbGdiSelectie g(dc, VRB_EL_MAATV_AANHALING, VRB_EL_PROP_INFO, -1);
            Vrb_LijnLokaal(dc, la, x0 + o.h / 2, -wd / 2, x0 + o.h / 2, wd / 2);
        }
        m.Zet(wd, "%.0f", a.P, 24);
        Vrb_TekenMaatKetting(dc, la, a.dxf, x0 + o.h + 2 * th, -wd / 2, 90, &m, 1, 1);
        CVrbGdiSelectie g(dc, a.P, 26, 94);
        // Half a weld leg outside the plate, so that the four lines run through the middle of the
        // weld around it.
        const float e = 0.7f * o.las.a;
        Vrb_LijnLokaal(dc, la, p[0].x, y0 - e, p[1].x, y0 - e);
        Vrb_LijnLokaal(dc, la, p[3].x, y0 + wd + e, p[2].x, y0 + wd + e);
        Vrb_LijnLokaal(dc, la, x0 + o.h + e, y0, x0 + o.h + e, y0 + wd);
        Vrb_LijnLokaal(dc, la, p[0].x - e, y0, p[3].x - e, y0 + wd);
        const float H = inv.pg[0].h;
        float X = 0, Y = 0;
        Vrb_LokNaarGlob(la, p[3].x, y0 + wd, &X, &Y);
        Vrb_NaamWaardeTekst(dc, X, Y, -1, -1, 90, H / 2 - wd / 2 + 4 * w, "a", &o.las, a.P, 26);
        // Seen edge on, the thickness is already the dimension wd above, so the separate text is
        // needed only in the other position.
        if (!gedraaid) {
            const float k = std::min(wd, o.h) / 10;
            char t[32];
            Vrb_MaatLabel(t, sizeof t, "tw=", o.t, "");
            Vrb_WijzerTekstLokaal(dc, la, p[0].x + k, y0 + k, -1, 1, 90, H / 2 - wd / 2 + 4 * w + k, t, a.P, 23);
        }
        const std::string las = Las2("aw=%s", &o.las, nullptr);
        for (int32_t n = 0; n < (o.Keuze > 1 ? 2 : 1); ++n)
            Label(a, la, r, -o.Exc - 0.25f * o.h, 0, o.b, o.t, o.h, las.c_str());
    }
}

// Draws the member along x from -L4, where the end may be slanted, to L1. Then come the end
// letters and name, the forces if the pass asks for them, and the dimensions if this member is
// selected.
void DoorgBody(const VrbTekenArgs& a, const STR_LOKASS* la) {
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    CKrgPagina* dc = a.dc;
    const float L1 = inv.pa[0].L, L4 = inv.pa[3].L, th0 = inv.pa[3].SnijHoek * kGraad;
    const int32_t T = inv.pg[0].type;
    const bool gedraaid = inv.pa[0].eIsZ == 1;
    int32_t r[7];
    Vrb_ZetRegioGegevens(r, 1, 1, 0, 0, 2, 2, 0);
    const int32_t code = Vrb_GekozenOnderdeelCode(a.P, 2, 0);
    const bool lijnen = a.P->w[0].i == 0 && a.P->w[1].i == 0;
    float p;
    if (gedraaid) {
        p = inv.pg[0].b / 2;
        const float s = std::tan(th0) * p;
        float q = 0;
        if (Vrb_IVormig(T)) q = inv.pg[0].tw / 2;
        else if (T == 12) q = ProfAfm_B(a.vrb, 0) / 2;
        else Waarschuw("Unknown section type");
        // Shift of the slanted end at the height q of an inner line, in proportion to the shift s
        // at the edge p. With p 150, SnijHoek 10 and q 140, s is 26.4 and m 24.7, so inner lines
        // end exactly on the cut.
        const float m = p > 0 ? s / p * q : 0;
        if (lijnen) {
            // Type 12 shows its inner walls as hidden lines; with hidden line removal they are
            // left out. The pen goes back to VRB_EL_PROF afterwards because the outline is drawn
            // next.
            if (T == 12 && !Hlr(a)) {
                Vrb_SelectPen(dc, VRB_EL_HIDDEN, 0);
                q = p - inv.pg[0].tf;
                Vrb_LijnLokaal(dc, la, -L4 - m, q, L1, q);
                Vrb_LijnLokaal(dc, la, -L4 + m, -q, L1, -q);
                Vrb_SelectPen(dc, VRB_EL_PROF, 0);
            } else if (Vrb_IVormig(T)) {
                Vrb_SelectPen(dc, VRB_EL_HIDDEN, 0);
                Vrb_LijnLokaal(dc, la, -L4 - m, q, L1, q);
                Vrb_LijnLokaal(dc, la, -L4 + m, -q, L1, -q);
                Vrb_SelectPen(dc, VRB_EL_PROF, 0);
            } else if (T != 12) {
                Waarschuw("Unknown section type");
            }
        }
        CVrbPunt o[5] = {{-L4 + s, -p}, {L1, -p}, {L1, p}, {-L4 - s, p}, {-L4 + s, -p}};
        Veelhoek(a, la, o, 5, r, code);
    } else {
        p = inv.pg[0].h / 2;
        const float s = std::tan(th0) * p;
        const float q = p - inv.pg[0].tf, m = p > 0 ? s / p * q : 0;
        // With w[0] set no separate flange lines are drawn, so the outline itself carries extra
        // points where those lines would meet the ends.
        if (a.P->w[0].i && (Vrb_IVormig(T) || T == 11 || T == 12)) {
            CVrbPunt o[9] = {{-L4 + s, -p}, {L1, -p},      {L1, -q},      {L1, q}, {L1, p},
                             {-L4 - s, p},  {-L4 - m, q}, {-L4 + m, -q}, {-L4 + s, -p}};
            Veelhoek(a, la, o, 9, r, code);
        } else {
            CVrbPunt o[5] = {{-L4 + s, -p}, {L1, -p}, {L1, p}, {-L4 - s, p}, {-L4 + s, -p}};
            Veelhoek(a, la, o, 5, r, code);
        }
        if (lijnen) {
            if (T == 12 && !Hlr(a)) {
                Vrb_SelectPen(dc, VRB_EL_HIDDEN, 0);
                Vrb_LijnLokaal(dc, la, -L4 - m, q, L1, q);
                Vrb_LijnLokaal(dc, la, -L4 + m, -q, L1, -q);
                Vrb_SelectPen(dc, VRB_EL_PROF, 0);
            } else if (Vrb_IVormig(T)) {
                Vrb_LijnLokaal(dc, la, -L4 - m, q, L1, q);
                Vrb_LijnLokaal(dc, la, -L4 + m, -q, L1, -q);
            } else if (T != 12) {
                Waarschuw("Unknown section type");
            }
        }
    }
    float w = 0, th = 0;
    Vrb_Th(dc, &w, &th);
    const float phi = inv.alg.Hoek;
    int32_t uitl = 0;
    float v = 1;
    // Chooses the side of the axis and the alignment for the name by the connection angle. The
    // three ranges are one range repeated every full turn: 0 and 360 both give v -1, and 180 gives
    // v 1.
    if (phi <= -246.4f || (phi >= -66.3f && phi <= 113.6f) || phi >= 293.7f) uitl = 6, v = -1;
    float Bx = 0, By = 0, Ax = 0, Ay = 0;
    if (a.uitv->Teksten) {
        krg_Sel_font(dc, 0);
        Vrb_LokNaarGlob(la, L1, 0, &Bx, &By);
        Vrb_LokNaarGlob(la, -L1, 0, &Ax, &Ay);
        // The first clipping may move B, while the second needs the line to the original B, so
        // that is kept here.
        const float Bx0 = Bx, By0 = By;
        Vrb_KnipLijn(dc, &Bx, &By, Ax, Ay);
        Vrb_KnipLijn(dc, &Ax, &Ay, Bx0, By0);
        if (!a.P->w[0].i) {
            {
                CVrbFontSchaal f;
                f.Vergroot(dc, 2);
                float bx, by, ax, ay;
                KRUTL_LokaalNaarGlobaal(Bx, By, Ax, Ay, 50, 0, &bx, &by);
                KRUTL_LokaalNaarGlobaal(Ax, Ay, Bx, By, 50, 0, &ax, &ay);
                krg_TextOut(dc, bx, by, phi - 180, Vrb_KrgUitlijning(3), "B", 1);
                krg_TextOut(dc, ax, ay, phi - 180, Vrb_KrgUitlijning(5), "A", 1);
            }
            char naam[60];
            // The name may fill its array without a closing zero; strnlen stops the copy at the
            // array size.
            std::snprintf(naam, sizeof naam, " %s ",
                          std::string(inv.pg[0].naam, strnlen(inv.pg[0].naam, sizeof inv.pg[0].naam)).c_str());
            float nx, ny;
            KRUTL_LokaalNaarGlobaal(Bx, By, Ax, Ay, 4 * w, 10 * v, &nx, &ny);
            const bool gekozen = a.P->w[7].i == 0 && a.P->w[5].i == 2 && a.P->w[10].i == 0;
            // Moved along the member towards A in text heights, then across, while it meets the B marker
            // or a line.
            const float l = std::hypot(Ax - Bx, Ay - By);
            // One search step is one text height in the direction of A. For a line of length zero
            // the step is zero instead of a division by zero.
            const float sx = l > 0 ? (Ax - Bx) / l * th : 0.0f, sy = l > 0 ? (Ay - By) / l * th : 0.0f;
            Vrb_VrijeTekstInKleur(dc, nx, ny, phi - 180, naam, uitl, gekozen ? VRB_EL_GES_OBJ : VRB_EL_PROP_WYZ,
                                  VrbZoekStap{sx, sy, 12, false, -sy, sx, 3});
        }
        // w[10] switches to showing forces, which also turns off the dimensions further down. End
        // A uses force set 3 and needs an upper section; end B uses set 0 and is skipped for group
        // 3.
        if (a.P->w[10].i && !a.P->w[0].i) {
            if (KRVRB_IsBovenProfielAanwezig(inv.alg.VerbType)) {
                STR_LOKASS P = *la;
                KRVRB_SetLokAss(&P, Ax, Ay, la->hoek + 180);
                Vrb_TekenKrachtPijlen(dc, &P, a.vrb, a.P, 3, nullptr);
                CVrbAssVerplaatsing m1(dc, Ax, Ay, la->hoek);
                // The second shift is expressed in the frame set by the first, so m1 must be
                // created before m2.
                CVrbAssVerplaatsing m2(dc, 5 * w + 50, 2 * th * v, 0);
                Vrb_TekenKrachtTeksten(dc, a.vrb, 3, a.P, 0, 0, -180, 5, static_cast<int32_t>(-v));
            }
            if (KRVRB_GetVerbGroep(inv.alg.VerbType) != 3) {
                STR_LOKASS P = *la;
                KRVRB_SetLokAss(&P, Bx, By, la->hoek);
                Vrb_TekenKrachtPijlen(dc, &P, a.vrb, a.P, 0, nullptr);
                CVrbAssVerplaatsing m1(dc, Bx, By, la->hoek);
                CVrbAssVerplaatsing m2(dc, -(5 * w + 50), 2 * th * v, 0);
                Vrb_TekenKrachtTeksten(dc, a.vrb, 0, a.P, 0, 0, 0, 5, static_cast<int32_t>(v));
            }
        }
    }
    // The member's own dimensions appear when part 2 is selected with side 0, as part 2 with side
    // 1 or 2 means a beam.
    const bool D = a.P->w[0].i == 0 && a.uitv->Maatvoering == 1 && a.P->w[10].i == 0 && a.P->w[4].i == 2 &&
                   a.P->w[7].i == 0;
    if (!D) return;
    CVrbMaat m[2];
    m[0].Zet(L4, "%.0f", a.P, 3);
    m[1].Zet(L1, "%.0f", a.P, 4);
    float off = -1.5f * th;
    // Brings the angle into the range from -66.33 up to 293.67 for the test below: -90 becomes
    // 270. Adding 720 keeps the argument of fmod positive for the usual negative angles.
    const float rr = std::fmod(la->hoek + 66.33f + 720.0f, 360.0f) - 66.33f;
    if (rr >= 135 && rr <= 315) off = -0.5f * th;
    // In a member less than eight text heights deep the chain does not fit inside. It moves out to
    // the running distance w[17], which is then advanced for the next chain, and gets extension
    // lines.
    if (p < 4 * th) {
        off = -a.P->w[17].f;
        a.P->w[17].f += 1.5f * th;
        m[0].ZetHulpLijnen(3, -off);
        m[1].ZetHulpLijnen(2, -off);
    }
    Vrb_TekenMaatKetting(dc, la, a.dxf, -L4, off, 0, m, 2, 1);
    CVrbGdiSelectie g(dc, 95, a.P, 5);
    float X = 0, Y = 0;
    Vrb_LokNaarGlob(la, -L4, 0, &X, &Y);
    CVrbAssVerplaatsing as(dc, X, Y, la->hoek);
    krg_MoveTo(dc, 0, -th);
    krg_LineTo(dc, 0, 3 * th);
    krg_MoveTo(dc, -w, 0);
    krg_LineTo(dc, w, 0);
    char t[16];
    const float hoek = inv.pa[3].SnijHoek;
    Vrb_MaatLabel(t, sizeof t, "", hoek, "\xB0");
    const int32_t el = a.P->w[5].i == 5 ? VRB_EL_GES_OBJ : VRB_EL_PROP_WYZ;
    if (hoek >= 0.1f) Vrb_TekstInKleur(dc, w, th, 0, t, 0, el);
    else Vrb_TekstInKleur(dc, -w, th, 0, t, 2, el);
    // The arc runs from the smaller to the larger angle, so a negative cut swaps the ends: -10
    // gives 80 to 90. Between -0.1 and 0.1 there is no arc.
    if (hoek > 0.1f) krg_ArcCen(dc, 0, 0, 2 * th, 90, 90 + hoek);
    else if (hoek < -0.1f) krg_ArcCen(dc, 0, 0, 2 * th, 90 + hoek, 90);
}

// Works in the frame of the continuous member. Parts thinner than about 0.1 are treated as absent,
// even when they are switched on.
void DoorgParts(const VrbTekenArgs& a, const STR_LOKASS* la) {
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    if (inv.opd.Keuze && inv.opd.t > 0.1f) Vrb_TekenOpdikplaatInZijaanzicht(a, la);
    const bool gedraaid = inv.pa[0].eIsZ == 1;
    if (inv.afd.Keuze && inv.afd.t > 0.1f)
        Vrb_TekenAfdekplaatInZijaanzicht(a, la, -inv.pa[3].L, 0, inv.pa[3].SnijHoek + 90, gedraaid ? -inv.afd.b / 2 : -inv.afd.l / 2);
    for (int32_t i = 0; i < 2; ++i) {
        const STR_SCHOT& s = inv.sch[i];
        if (s.Keuze != 1 || !(s.t > 0.1f)) continue;
        if (gedraaid) {
            // The web divides the turned section, so the stiffener is drawn as two pieces, one on
            // either side, in the same frame.
            Vrb_TekenKolomschotInZijaanzicht(a, la, -s.Exc, 0, s.Hoek + 90, i, -inv.pg[0].tw / 2 - s.b, -s.t / 2);
            Vrb_TekenKolomschotInZijaanzicht(a, la, -s.Exc, 0, s.Hoek + 90, i, inv.pg[0].tw / 2, -s.t / 2);
        } else {
            Vrb_TekenKolomschotInZijaanzicht(a, la, -s.Exc, 0, s.Hoek + 90, i, -s.l / 2, -s.t / 2);
        }
    }
}

// ---- connected member --------------------------------------------------------------------------

void Vrb_TekenFlensplaatInZijaanzicht(const VrbTekenArgs& a, STR_LOKASS* A, int32_t s) {
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    const STR_FLENS_PLAAT& f = inv.flplt[s - 1];
    if (f.Keuze != 1 || !(f.h > 1.0f)) return;
    const int32_t meth = inv.pa[s].Methode;
    // These methods show no flange plate. An unknown method does give a warning, but the plate is
    // still drawn.
    if (meth == 1 || meth == 2 || meth == 3) return;
    if (meth == 4 || meth < 1 || meth > 7) Waarschuw("Unknown connection method");
    CKrgPagina* dc = a.dc;
    Vrb_SelecteerDxfKlasse(dc, a.dxfFont, a.dxf, 4);
    int32_t r[7];
    Vrb_ZetRegioGegevens(r, 61, s + 1, 0, 0, 12, 58, 0);
    Rechthoek(a, A, -f.h / 2 - f.Exc, 0, f.h, f.t, r, Vrb_GekozenOnderdeelCode(a.P, 12, s));
    float w = 0, th = 0;
    Vrb_Th(dc, &w, &th);
    if (Maten(a) && a.P->w[4].i == 12 && Vrb_IsGekozenZijde(a.P, s)) {
        CVrbMaat m;
        m.Zet(f.h, "%.0f", a.P, 62);
        m.ZetHulpLijnen(3, -2 * th);
        Vrb_TekenMaatKetting(dc, A, a.dxf, -f.h / 2 - f.Exc, 2 * th + f.t, 0, &m, 1, 1);
        m.Zet(f.t, "t=%.0f", a.P, 60);
        m.ZetHulpLijnen(2, 2 * th);
        Vrb_TekenMaatKetting(dc, A, a.dxf, 2 * th + f.h / 2 - f.Exc, 0, 90, &m, 1, 1);
        Vrb_TekenLasLijnMetLabel(dc, A, a.P, -f.Exc, 0, f.las_f.a, f.h, 0, "af", &f.las_f, 63);
    }
    const std::string las = Las2("af=%s", &f.las_f, nullptr);
    Label(a, A, r, -(0.25f * f.h + f.Exc), 3 * f.t, f.b, f.t, f.h, las.c_str());
    // A is the caller's frame and not a copy; without this shift the following parts would overlap
    // the plate.
    Vrb_VerschuifLokAss(A, 0, f.t, 0);
}

// The plate lies along x in the frame A, with y pointing into the beam. A positive Exc moves it
// towards negative x, as it does for the other plates here.
void Vrb_TekenKopplaatInZijaanzicht(const VrbTekenArgs& a, const STR_LOKASS* A, int32_t s) {
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    const STR_KOP_PLAAT& p = inv.plt[s - 1];
    if (p.Keuze != 1 || !(p.h > 1.0f)) return;
    CKrgPagina* dc = a.dc;
    const int32_t k = Vrb_KopplaatOnderdeelCode(a.vrb, s), T = inv.alg.VerbType;
    float pe = 0, c0 = 0;
    Vrb_BepLiggerEindPositie(a.vrb, s, &pe, &c0);
    Vrb_SelecteerDxfKlasse(dc, a.dxfFont, a.dxf, 4);
    int32_t r[7];
    Vrb_ZetRegioGegevens(r, T == 1 ? 19 : 18, s + 1, 0, 0, k, 27, 0);
    Rechthoek(a, A, -p.h / 2 - p.Exc, 0, p.h, p.t, r, Vrb_GekozenOnderdeelCode(a.P, k, s));
    float w = 0, th = 0;
    Vrb_Th(dc, &w, &th);
    const float sg = Sgn(s);
    if (Maten(a) && a.P->w[4].i == k && Vrb_IsGekozenZijde(a.P, s)) {
        {
            CVrbAssVerplaatsing as(dc, A);
            char t[32];
            Vrb_MaatLabel(t, sizeof t, "t=", p.t, "");
            // Keeps the thickness text clear of the bolt heads; type 1 leaves that distance out.
            const float o = T == 1 ? 0.0f : inv.btg[0][s - 1].TKop;
            Vrb_TekstInKleur(dc, 0, (1.2f * th + o) * sg, 0, t, 4, a.P->w[5].i == 27 ? VRB_EL_GES_OBJ : VRB_EL_PROP_WYZ);
        }
        Vrb_TekenLiggerHoogteMaat(a, A, s);
        CVrbGdiSelectie g(dc, a.P, 32, 94);
        const float alfa = inv.pa[s].Hoek * kGraad, ca = std::cos(alfa), sa = std::sin(alfa);
        // Beam height measured along the plate: 300 at 30 degrees becomes 346.4. The test on the
        // cosine prevents a division by almost zero.
        const float H = ProfAfm_H(a.vrb, s), wb = H / (std::fabs(ca) > 1e-6f ? ca : 1.0f), tf = inv.pg[s].tf;
        // Free plate length beyond the beam at either end, negative where the beam sticks out. A
        // plate of 400, wb 300 and a plate Exc 20 larger than that of the beam give d1 70 and d2
        // 30.
        const float d1 = (p.h - wb) / 2 + (p.Exc - inv.pa[s].Exc), d2 = p.h - wb - d1, af = p.las_f.a;
        const int32_t type = Vrb_ProfielType(a.vrb, s);
        const bool buis = type == 11 || type == 12;
        const int32_t meth = inv.pa[s].Methode;
        // With method 6 the plate may end below the first flange; there is then nothing to weld
        // that flange to, so both its welds and their text are left out.
        if (!(meth == 6 && d1 < -tf)) {
            Vrb_TekenLasDriehoek(dc, A, c0 - wb / 2, -p.h / 2 - p.Exc, p.t, d1, af, ca, sa, 1, 1, sg);
            // A hollow section has no inside flange welds. For other sections the inner weld gets
            // 1e10 where the outer one gets the free plate length, since the plate edge does not
            // limit it there.
            if (!buis)
                Vrb_TekenLasDriehoek(dc, A, c0 - wb / 2 + tf / ca, -p.h / 2 - p.Exc, p.t, 1e10f, af, ca, -sa, -1, 1, sg);
            float X = 0, Y = 0;
            Vrb_LokNaarGlob(A, c0 - wb / 2, p.t, &X, &Y);
            Vrb_NaamWaardeTekst(dc, X, Y, -1, -sg, 90, 0, "af", &p.las_f, a.P, 32);
        }
        // With method 6 the second flange is not welded to the plate in this view, so both its
        // triangles are left out.
        if (meth != 6) {
            if (!buis)
                Vrb_TekenLasDriehoek(dc, A, c0 + wb / 2 - tf / ca, p.h / 2 - p.Exc, p.t, 1e10f, af, ca, sa, 1, 1, sg);
            Vrb_TekenLasDriehoek(dc, A, c0 + wb / 2, p.h / 2 - p.Exc, p.t, d2, af, ca, -sa, -1, 1, sg);
        }
    }
    // A flange weld up to 0.1 counts as absent and is left out of the label text.
    const std::string las = p.las_f.a > 0.1f ? Las2("aw=%s af=%s", &p.las_w, &p.las_f) : Las2("aw=%s", &p.las_w, nullptr);
    Label(a, A, r, T == 1 ? 0.25f * p.h - p.Exc : -(0.25f * p.h + p.Exc), 3 * p.t, p.b, p.t, p.h, las.c_str());
}

// Handles method 2, where the beam is welded on directly and has no end plate. It draws nothing
// but welds and so returns at once unless this beam is the selected part.
void Vrb_TekenKopplaatLassenInZijaanzicht(const VrbTekenArgs& a, const STR_LOKASS* A, int32_t s) {
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    if (a.P->w[0].i || a.P->w[4].i != 2 || !Vrb_IsGekozenZijde(a.P, s)) return;
    CKrgPagina* dc = a.dc;
    const STR_KOP_PLAAT& p = inv.plt[s - 1];
    const float af = p.las_f.a * std::sqrt(2.0f), aw = p.las_w.a, tf = inv.pg[s].tf, rr = inv.pg[s].r;
    const float ca = std::cos(inv.pa[s].Hoek * kGraad);
    const float wb = ProfAfm_H(a.vrb, s) / (std::fabs(ca) > 1e-6f ? ca : 1.0f), sg = Sgn(s);
    float pe = 0, c0 = 0;
    Vrb_BepLiggerEindPositie(a.vrb, s, &pe, &c0);
    const int32_t type = Vrb_ProfielType(a.vrb, s);
    const bool buis = type == 11 || type == 12;
    CVrbGdiSelectie g(dc, a.P, 88, 94);
    STR_LOKASS K = *A;
    // K starts at the outer face of the first flange, so the flange faces lie at 0, tf, wb - tf
    // and wb.
    Vrb_VerschuifLokAss(&K, c0 - wb / 2, 0, 0);
    auto drie = [&](float x, float dx) {
        Vrb_LijnLokaal(dc, &K, x, 0, x, af * sg);
        Vrb_LijnLokaal(dc, &K, x, af * sg, x + dx, 0);
        Vrb_LijnLokaal(dc, &K, x + dx, 0, x, 0);
    };
    // The outside weld needs column beyond the beam. With wb 300, c0 0 and af 7 the column must
    // continue more than 157 on this side; otherwise the weld would hang in the air.
    if (inv.pa[3].L > wb / 2 - c0 + af) drie(0, -af);
    if (!buis) {
        drie(tf, af);
        drie(wb - tf, -af);
    }
    if (inv.pa[0].L > wb / 2 + c0 + af) drie(wb, af);
    g.WisselStijl(a.P, 89, 94);
    // The web weld runs between the root radii of the beam section, at half its throat from the
    // column face.
    Vrb_LijnLokaal(dc, &K, tf + rr, sg * aw / 2, wb - tf - rr, sg * aw / 2);
}

// The web plate is seen from its face, so p.b is its size along the beam and p.t does not show in
// the outline.
void Vrb_TekenLijfplaatInZijaanzicht(const VrbTekenArgs& a, const STR_LOKASS* A, int32_t s) {
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    const STR_KOP_PLAAT& p = inv.plt[s - 1];
    if (p.Keuze != 1 || !(p.h > 1.0f)) return;
    CKrgPagina* dc = a.dc;
    Vrb_SelecteerDxfKlasse(dc, a.dxfFont, a.dxf, 4);
    int32_t r[7];
    Vrb_ZetRegioGegevens(r, 57, s + 1, 0, 0, 13, 27, 0);
    Rechthoek(a, A, -p.h / 2 - p.Exc, 0, p.h, p.b, r, Vrb_GekozenOnderdeelCode(a.P, 13, s));
    float u1 = 0, u2 = 0;
    Vrb_BepLiggerBovenOnder(a.vrb, s, &u1, &u2);
    float w = 0, th = 0;
    Vrb_Th(dc, &w, &th);
    const float sg = Sgn(s);
    if (Maten(a) && a.P->w[4].i == 13 && Vrb_IsGekozenZijde(a.P, s)) {
        float y1 = 2 * th + p.b;
        CVrbMaat m[3];
        // The three parts add up to u1 - u2, the full beam height along the face. With u1 150, u2
        // -150, a plate of 200 and Exc 10 they are 40, 200 and 60, together the 300 of the second
        // chain.
        m[0].Zet(u1 - p.h / 2 - p.Exc, "%.0f", a.P, 29);
        m[1].ZetMetKleur(p.h, "%.0f", VRB_EL_PROP_INFO);
        m[1].ZetHulpLijnen(3, (p.b - y1) * sg);
        m[2].Zet(-p.h / 2 + p.Exc - u2, "%.0f", a.P, 31);
        Vrb_TekenMaatKetting(dc, A, a.dxf, -u1, y1, 0, m, 3, 1);
        y1 += 1.5f * th;
        CVrbMaat d;
        d.ZetMetKleur(u1 - u2, "%.0f", VRB_EL_PROP_INFO);
        // For a beam within 1 degree of straight the extension lines are left out.
        if (std::fabs(inv.pa[s].Hoek) > 1) d.ZetHulpLijnen(3, -y1 * sg);
        Vrb_TekenMaatKetting(dc, A, a.dxf, -u1, y1, 0, &d, 1, 1);
        d.Zet(p.b, "%.0f", a.P, 28);
        d.ZetHulpLijnen(2, (2 * th - u2 - p.h / 2 + p.Exc) * sg);
        Vrb_TekenMaatKetting(dc, A, a.dxf, 2 * th - u2, 0, sg * 90, &d, 1, 1);
        Vrb_TekenLasLijnMetLabel(dc, A, a.P, -p.Exc, 0, p.las_w.a, p.h, s == 1 ? 0.0f : 180.0f, "aw", &p.las_w, 33);
    }
    const std::string las = Las2("aw=%s", &p.las_w, nullptr);
    Label(a, A, r, -(0.25f * p.h + p.Exc), 3 * p.t, p.b, p.t, p.h, las.c_str());
}

void Vrb_TekenOnderlegplaatInZijaanzicht(const VrbTekenArgs& a, const STR_LOKASS* A, int32_t s) {
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    const STR_ONDERLEGPLAAT& o = inv.olp[s - 1];
    if (o.Keuze != 1 || !(o.t > 0.1f)) return;
    CKrgPagina* dc = a.dc;
    const int32_t T = inv.alg.VerbType;
    // The plate lies behind the column flange, so it starts one flange thickness away from the
    // beam. Types 1 and 3 use no such distance.
    const float tc = T == 1 || T == 3 ? 0.0f : inv.pg[0].tf;
    Vrb_SelecteerDxfKlasse(dc, a.dxfFont, a.dxf, 4);
    int32_t r[7];
    Vrb_ZetRegioGegevens(r, 15, s + 1, 0, 0, 6, 37, 0);
    // The negative thickness draws the plate away from the beam, starting at the back of the
    // flange.
    Rechthoek(a, A, -o.h / 2 - o.Exc, -tc, o.h, -o.t, r, Vrb_GekozenOnderdeelCode(a.P, 6, s));
    if (Vrb_ToonOnderdeelMaten(a.P, 6, s)) {
        float w = 0, th = 0;
        Vrb_Th(dc, &w, &th);
        const float sg = Sgn(s);
        // Side 1 uses w[16] and side 2 w[17], so the two sides stack their chains independently.
        // The distance is read again after each step of 1.5 text heights.
        float y = a.P->w[15 + s].f;
        CVrbMaat m;
        m.Zet(std::fabs(o.Exc), "%.0f", a.P, 37);
        m.ZetHulpLijnen(3, -y * sg);
        Vrb_TekenMaatKetting(dc, A, a.dxf, o.Exc > 0 ? -o.Exc : 0, y, 0, &m, 1, 1);
        a.P->w[15 + s].f += 1.5f * th;
        y = a.P->w[15 + s].f;
        CVrbMaat hh[2];
        hh[0].ZetMetKleur(o.h / 2, "%.0f", VRB_EL_PROP_INFO);
        hh[1].ZetMetKleur(o.h / 2, "%.0f", VRB_EL_PROP_INFO);
        hh[0].ZetHulpLijnen(3, (-y - o.t - tc) * sg);
        hh[1].ZetHulpLijnen(3, (-y - o.t - tc) * sg);
        Vrb_TekenMaatKetting(dc, A, a.dxf, -o.h / 2 - o.Exc, y, 0, hh, 2, 1);
        a.P->w[15 + s].f += 1.5f * th;
        y = a.P->w[15 + s].f;
        m.Zet(o.h, "%.0f", a.P, 40);
        m.ZetHulpLijnen(3, -y * sg);
        Vrb_TekenMaatKetting(dc, A, a.dxf, -o.h / 2 - o.Exc, y, 0, &m, 1, 1);
        a.P->w[15 + s].f += 1.5f * th;
        float X = 0, Y = 0;
        Vrb_LokNaarGlob(A, -o.h / 2 - o.Exc + o.t / 2, -tc - o.t / 2, &X, &Y);
        char t[32];
        Vrb_MaatLabel(t, sizeof t, "t=", o.t, "");
        Vrb_WijzerTekst(dc, X, Y, -1, -sg, 90, 4 * th + o.t, t, a.P, 38);
    }
    Label(a, A, r, 0.25f * o.h - o.Exc, -tc - 3 * o.t, o.b, o.t, o.h, "");
}

// Walks one frame A from the column axis outwards, drawing parts on the way: the beam, flange
// plate, end plate or welds, backing plate, consoles and stiffener, and finally the bolts. Every
// shift builds on the one before, so the order of the calls fixes where the parts land.
void Vrb_TekenAanslProfielInZijaanzicht(const VrbTekenArgs& a, const STR_LOKASS* view, int32_t s) {
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    if (s < 1 || s > 2 || !inv.pa[s].Keuze || inv.pg[s].geladen != 1) return;
    const int32_t T = inv.alg.VerbType;
    float p = 0, f = 0, q = 0;
    // For types above 6 the three distances stay zero, so the shifts below that use them do
    // nothing.
    if (T <= 6) Vrb_BepLiggerEinde(a.vrb, s, &p, &f, &q);
    STR_LOKASS A = *view;
    // Side 2 is drawn with the same code in a mirrored frame. The mirror is set on the copy A;
    // view stays unmirrored for the calls that take it directly.
    if (s == 2) A.gespX = !A.gespX;
    Vrb_TekenAangeslotenStaaf(a, view, &A, s, p);
    Vrb_VerschuifLokAss(&A, 0, f, 0);
    // May move A by the thickness of the flange plate, so it has to come before the connection
    // parts.
    Vrb_TekenFlensplaatInZijaanzicht(a, &A, s);
    const int32_t meth = inv.pa[s].Methode;
    switch (meth) {
        case 1:
        case 3:
        case 6: Vrb_TekenKopplaatInZijaanzicht(a, &A, s); break;
        case 2: Vrb_TekenKopplaatLassenInZijaanzicht(a, &A, s); break;
        case 5: Vrb_TekenLijfhoekstalenInZijaanzicht(a, &A, s); break;
        case 7: Vrb_TekenLijfplaatInZijaanzicht(a, &A, s); break;
        default: Waarschuw("Unknown connection method"); break;
    }
    Vrb_TekenOnderlegplaatInZijaanzicht(a, &A, s);
    if (T == 1) Vrb_TekenVoegEnPoerInZijaanzicht(a, view, s);
    Vrb_VerschuifLokAss(&A, 0, q, 0);
    const float alfa = inv.pa[s].Hoek * kGraad, ca = std::cos(alfa);
    const float tk = Vrb_KopplaatDikte(a.vrb, s - 1);
    // Position of the beam axis along the face: its eccentricity plus the shift a sloping beam
    // builds up between the column axis and the face. For a beam at 0 degrees the sine is zero and
    // -Exc remains.
    const float e = -inv.pa[s].Exc - (p - tk - inv.pg[0].h / 2) * std::sin(alfa) / (std::fabs(ca) > 1e-6f ? ca : 1.0f);
    Vrb_VerschuifLokAss(&A, e, 0, 0);
    // Half the beam height along the face, so the two consoles start at the outer faces of the
    // flanges, at -x0 and x0.
    const float H = ProfAfm_H(a.vrb, s), x0 = H / (2 * (std::fabs(ca) > 1e-6f ? ca : 1.0f));
    Vrb_TekenKonsoleInZijaanzicht(a, &A, s, 0, -x0, Sgn(s) * std::sin(alfa), ca);
    Vrb_TekenKonsoleInZijaanzicht(a, &A, s, 1, x0, Sgn(s) * std::sin(alfa), ca);
    Vrb_TekenLiggerSchotInZijaanzicht(a, &A, s);
    // The consoles and stiffener follow the beam axis, but the bolts are placed from the
    // connection centre, so the shift is taken back first.
    Vrb_VerschuifLokAss(&A, -e, 0, 0);
    switch (meth) {
        case 1:
        case 3:
        case 6: Vrb_TekenKopplaatBoutenInZijaanzicht(a, &A, s); break;
        // Method 2 is welded and has no bolts; the empty case keeps it out of the warning.
        case 2: break;
        case 5:
        case 7: Vrb_TekenLijfBoutenInZijaanzicht(a, &A, s); break;
        default: Waarschuw("Unknown connection method"); break;
    }
}

VrbTekenArgs Args(CKrgPagina* dc, HMODULE bib, int32_t font, const STR_UITVOER_INSTELLINGEN* u, const STR_DXF_INFO* d,
                  const STR_ALGEMENE_INSTELLINGEN* g, const STR_VERBINDING* v, VrbTekenPass* P) {
    return VrbTekenArgs{dc, bib, font, u, d, g, v, P, 0};
}

}  // namespace

void Vrb_TekenVoorStaafDoorgProf(const VrbTekenArgs& a, const STR_LOKASS* la) {
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    if (!inv.pa[0].Keuze || inv.pg[0].geladen != 1) return;
    Vrb_SelecteerDxfKlasse(a.dc, a.dxfFont, a.dxf, 3);
    // In the turned section the flange lies in front of the parts, so these are drawn first and
    // the member over them. Otherwise the parts lie on top and come last.
    if (inv.pa[0].eIsZ == 1) {
        DoorgParts(a, la);
        // The parts leave their own DXF class or that of a label selected, so the class of the
        // member is set again before its outline.
        Vrb_SelecteerDxfKlasse(a.dc, a.dxfFont, a.dxf, 3);
        DoorgBody(a, la);
    } else {
        DoorgBody(a, la);
        DoorgParts(a, la);
    }
}

void Vrb_TekenVoorStaafAanslProf(const VrbTekenArgs& a, const STR_LOKASS* la, int32_t zijde) { Vrb_TekenAanslProfielInZijaanzicht(a, la, zijde); }

// Returns 0 for a missing required pointer or for an exception, which must not leave the exported
// function. alg and tekstBib are not checked; a null alg means no hidden line removal.
KR_CAPI int32_t KRVRB_TekenVoorStaafDoorgProf(CKrgPagina* dc, HMODULE tekstBib, const STR_LOKASS* la,
                                              int32_t dxfFont, const STR_UITVOER_INSTELLINGEN* uitv,
                                              const STR_DXF_INFO* dxf, const STR_ALGEMENE_INSTELLINGEN* alg,
                                              const STR_VERBINDING* vrb, VrbTekenPass* P) {
    try {
        if (!dc || !la || !uitv || !dxf || !vrb || !P) return 0;
        Vrb_TekenVoorStaafDoorgProf(Args(dc, tekstBib, dxfFont, uitv, dxf, alg, vrb, P), la);
        return 1;
    } catch (...) {
        return 0;
    }
}

// Same checks as for the continuous member, but without a return value, so the caller cannot see
// that nothing was drawn. A zijde other than 1 or 2 also ends without drawing.
KR_CAPI void KRVRB_TekenVoorStaafAanslProf(CKrgPagina* dc, HMODULE tekstBib, const STR_LOKASS* la, int32_t dxfFont,
                                           const STR_UITVOER_INSTELLINGEN* uitv, const STR_DXF_INFO* dxf,
                                           const STR_ALGEMENE_INSTELLINGEN* alg, const STR_VERBINDING* vrb,
                                           int32_t zijde, VrbTekenPass* P) {
    try {
        if (!dc || !la || !uitv || !dxf || !vrb || !P) return;
        Vrb_TekenAanslProfielInZijaanzicht(Args(dc, tekstBib, dxfFont, uitv, dxf, alg, vrb, P), la, zijde);
    } catch (...) {
    }
}
