// Member-end forces of the connection drawing (arrows and values), and the hollow-section joints in
// the main view: the chord stub with its end section and the braces seen along it, the braces at
// their angles with the overlap cut and the intersection line on a circular chord, their end
// sections, angle, eccentricity and gap dimensions.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "plat_krlib.h"
#include "plat_krprf.h"
#include "vrbafmetingen.h"
#include "vrbconfiguraties.h"
#include "vrbinstellingen.h"
#include "vrbstruct.h"
#include "vrbutil.h"
#include "vrbtek_hulp.h"

namespace {

constexpr float kGraad = 3.14159265358979f / 180.0f;

std::string Naam(const char* s, size_t n) {
    std::string t(s, strnlen(s, n));
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

std::string Tekst(const VrbTekenArgs& a, int32_t n) {
    return GetResTekst(a.tekstBib ? a.tekstBib : KRLIB_GetTxtLib(), 45140, n);
}

}  // namespace

// ---- forces -------------------------------------------------------------------------------------

void Vrb_BepStaafKrachten(const STR_VERBINDING* vrb, int32_t i, const VrbTekenPass* P, float* N, float* V, float* M) {
    const STR_KRACHTEN_PER_DRSN& k = vrb->inv.kra_cur.kra[std::clamp(i, 0, 4)];
    float n = k.fN, v = k.fD[1];
    const float m = k.fM[0];
    const int32_t groep = KRVRB_GetVerbGroep(vrb->inv.alg.VerbType);
    if (P && P->w[12].i == 0 && groep != 2 && groep != 3 && (i == 1 || i == 2)) {
        float nc = n, vc = v;
        KRVRB_ConvertForces(i == 1 ? 2 : 3, vrb->inv.pa[i].Hoek, n, v, &nc, &vc);
        n = nc, v = vc;
    }
    if (N) *N = n;
    if (V) *V = v;
    if (M) *M = m;
}

void Vrb_TekenKrachtTeksten(CKrgPagina* dc, const STR_VERBINDING* vrb, int32_t i, const VrbTekenPass* P, float x,
                            float y, float hoek, int32_t e, int32_t f) {
    float N = 0, V = 0, M = 0;
    Vrb_BepStaafKrachten(vrb, i, P, &N, &V, &M);
    const int32_t groep = KRVRB_GetVerbGroep(vrb->inv.alg.VerbType);
    auto schrijf = [&](const char* letter, double w, float px, float py, int32_t u) {
        char f1[32], t[32];
        Vrb_KrachtFormaat(w, letter, f1, sizeof f1);
        std::snprintf(t, sizeof t, f1, w);
        krg_TextOut(dc, px, py, hoek, Vrb_KrgUitlijning(u), t, -1);
    };
    const double n = std::fabs(N) * 0.001;
    schrijf("N", n, x, y, e + 9 * f);
    if (groep != 2 && groep != 3) {
        schrijf("D", std::fabs(V) * 0.001, x, y, e);
        schrijf("M", std::fabs(M) * 1e-6, x, y, e - 9 * f);
    }
    if (vrb->inv.alg.VerbType == 12 && i == 1) schrijf("N", n, -x, -y, e + 9 * f);
}

void Vrb_TekenKrachtPijlen(CKrgPagina* dc, const STR_LOKASS* P0, const STR_VERBINDING* vrb, const VrbTekenPass* P,
                           int32_t i, const STR_LOKASS* Q) {
    float N = 0, V = 0, M = 0;
    Vrb_BepStaafKrachten(vrb, i, P, &N, &V, &M);
    const int32_t groep = KRVRB_GetVerbGroep(vrb->inv.alg.VerbType);
    if (groep == 3) N = -N;
    float w = 0, th = 0;
    Vrb_Th(dc, &w, &th);
    const float q = std::max(8 * w, 2 * th);
    CVrbGdiSelectie g(dc, 98, VRB_EL_PROP_INFO, 98);
    if (std::fabs(N) > 1e-10f) {
        const float s = N > 0 ? 1.0f : -1.0f;
        float richting = N > 0 ? 180.0f : 0.0f;
        if (groep == 3) richting = N > 0 ? 0.0f : 180.0f;
        Vrb_KrachtPijlLok(dc, P0, -0.7f * q + s * 0.4f * q, 0, richting, 0.8f * q, nullptr, 0);
        if (vrb->inv.alg.VerbType == 12 && i == 1 && Q) Vrb_KrachtPijlLok(dc, Q, -0.7f * q + s * 0.4f * q, 0, richting, 0.8f * q, nullptr, 0);
    }
    if (groep == 2) return;
    if (std::fabs(M) > 1e-10f) Vrb_MomentPijlLok(dc, P0, -0.6f * q, 0, 0.85f * q, -60, 60, M > 0 ? 1 : -1, nullptr);
    if (std::fabs(V) > 1e-10f)
        Vrb_KrachtPijlLok(dc, P0, -0.05f * q, 0.3f * q * (V > 0 ? 1.0f : -1.0f), V > 0 ? -90.0f : 90.0f, 0.8f * q,
                          nullptr, 0);
}

void Vrb_TekenKrachtenBuisEnVerband(const VrbTekenArgs& a, const STR_LOKASS* la) {
    const VrbTekenPass* P = a.P;
    if (!P->w[10].i || P->w[0].i) return;
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    CKrgPagina* dc = a.dc;
    const int32_t groep = KRVRB_GetVerbGroep(inv.alg.VerbType);
    if (groep != 2 && groep != 3) return;
    float w = 0, th = 0;
    Vrb_Th(dc, &w, &th);
    const float V = P->w[21].f, H0 = ProfAfm_H(a.vrb, 0);
    for (int32_t i = groep == 3 ? 1 : 0; i <= (groep == 2 ? 4 : 3); ++i) {
        if (inv.pa[i].Keuze != 1) continue;
        if (groep == 3 && i == 3 && !KRVRB_IsBovenProfielAanwezig(inv.alg.VerbType)) continue;
        float phi = 0, g = 0, shift = 0;
        float ax = 0, ay = 0;
        if (groep == 2) {
            if (i == 0) phi = 180, g = 4 * V;
            else if (i == 4) phi = 0, g = 4 * V;
            else {
                phi = inv.pa[i].Hoek;
                const float s = std::sin(phi * kGraad);
                g = 3 * V + (std::fabs(s) > 1e-6f ? (H0 / 2 + inv.pa[i].Exc) / s : 0.0f);
                shift = -inv.pa[i].Exc;
            }
            ax = g / 2 * std::cos(phi * kGraad), ay = g / 2 * std::sin(phi * kGraad) + shift;
        } else {
            phi = i == 1 ? inv.pa[1].Hoek : i == 2 ? -inv.pa[2].Hoek : 0.0f;
            g = 10000;
            float p = 0, v = 0;
            if (i <= 2) Vrb_BepLiggerEindPositie(a.vrb, i, &p, &v);
            if (i == 2) v = -v;
            float x = p * std::cos(phi * kGraad) + g * std::cos(phi * kGraad);
            float y = v + g * std::sin(phi * kGraad);
            Vrb_KnipLijnLokaal(dc, la, &x, &y, p, v);
            ax = x - 2 * th * std::cos(phi * kGraad), ay = y - 2 * th * std::sin(phi * kGraad);
        }
        STR_LOKASS Pa = *la, Qa = *la;
        Vrb_VerschuifLokAss(&Pa, ax, ay, phi);
        Vrb_VerschuifLokAss(&Qa, -ax, -ay, phi + 180);
        Vrb_TekenKrachtPijlen(dc, &Pa, a.vrb, P, i, &Qa);
        float X = Pa.xoff, Y = Pa.yoff;
        if (groep == 3) {
            const float aa = std::fmod(Pa.hoek + 720.0f, 360.0f), b = std::fmod(aa, 180.0f);
            if (b <= 45 || b >= 135) {
                X -= (std::fabs(std::sin(aa * kGraad)) * 2 * th + 6 * w) * (aa <= 45 || aa >= 315 ? 1.0f : -1.0f);
            } else {
                X -= -14 * w;
                Y += std::sin(aa * kGraad) > 0 ? -th : th;
            }
        }
        CVrbGdiSelectie g2(dc, 0, VRB_EL_PROP_INFO, -1);
        Vrb_TekenKrachtTeksten(dc, a.vrb, i, P, X, Y, 0, 4, 1);
    }
}

// ---- hollow-section joints ---------------------------------------------------------------------

void Vrb_TekenDoorsnedeMaten(const VrbTekenArgs& a, const STR_LOKASS* la, int32_t i) {
    if (!Vrb_ToonOnderdeelMaten(a.P, 2, i)) return;
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    CKrgPagina* dc = a.dc;
    float w = 0, th = 0;
    Vrb_Th(dc, &w, &th);
    const float h = inv.pg[i].h, b = inv.pg[i].b, tf = inv.pg[i].tf, tw = inv.pg[i].tw;
    const int32_t type = Vrb_ProfielType(a.vrb, i);
    const bool I = KRPRF_IsProfKenmerk(static_cast<KRPRF_TYPE>(type), 9) == 9;
    const float g = inv.pa[i].Hoek > 91 ? 1.0f : -1.0f;
    CVrbMaat m;
    m.Zet(h, "%.f", a.P, 2);
    m.ZetHulpLijnen(3, -(b / 2 + 1.5f * th) + b / 2);
    m.ZetHulpLijnen(3, h / 2);
    Vrb_TekenMaatKetting(dc, la, a.dxf, b / 2 + 1.5f * th, -h / 2, 90, &m, 1, 1);
    char t[32];
    if (type == 11) {
        Vrb_MaatLabel(t, sizeof t, "t=", tf, "");
        Vrb_WijzerTekstLokaal(dc, la, -0.35f * h, 0.35f * h, -1, g, 0, 0, t, a.P, 2);
        return;
    }
    m.Zet(b, "%.f", a.P, 2);
    m.ZetHulpLijnen(3, 1.5f * th);
    Vrb_TekenMaatKetting(dc, la, a.dxf, -b / 2, -h / 2 - 1.5f * th, 0, &m, 1, 1);
    if (I) {
        Vrb_MaatLabel(t, sizeof t, "tf=", tf, "");
        Vrb_WijzerTekstLokaal(dc, la, -0.4f * b, h / 2 - tf / 2, -1, g, 0, 0, t, a.P, 2);
        Vrb_MaatLabel(t, sizeof t, "tw=", tw, "");
        Vrb_WijzerTekstLokaal(dc, la, 0, -0.2f * h, -1, g, 0, 0, t, a.P, 2);
    } else {
        Vrb_MaatLabel(t, sizeof t, "t=", tf, "");
        Vrb_WijzerTekstLokaal(dc, la, -0.4f * b, h / 2 - tf / 2, -1, g, 0, 0, t, a.P, 2);
    }
}

namespace {

void Vrb_TekenWandstaafInDoorsnede(const VrbTekenArgs& a, const STR_LOKASS* la, float aa, float c0, float c, float d,
                          int32_t b) {
    CKrgPagina* dc = a.dc;
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    CVrbPunt p[32];
    int32_t n = 0;
    if (inv.pg[0].type == 11) {
        p[n++] = {-c / 2, aa / 2};
        p[n++] = {-c / 2, aa / 2 + d};
        p[n++] = {c / 2, aa / 2 + d};
        p[n++] = {c / 2, aa / 2};
        const bool breder = c > c0 + 1;
        if (breder) p[n++] = {c / 2, 0};
        const float cc = std::min(c, c0);
        float xs[10];
        for (int k = 0; k < 10; ++k) xs[k] = cc / 2 - k * cc / 22;
        for (int k = 0; k < 10; ++k) p[n++] = {xs[k], std::sqrt(std::max(c0 * c0 / 4 - xs[k] * xs[k], 0.0f))};
        for (int k = 9; k >= 0; --k) p[n++] = {-xs[k], std::sqrt(std::max(c0 * c0 / 4 - xs[k] * xs[k], 0.0f))};
        if (breder) p[n++] = {-c / 2, 0};
        p[n++] = p[0];
    } else {
        Vrb_RechthoekPunten(-c / 2, aa / 2, c, d, p, &n);
    }
    float v[4];
    Vrb_Venster(dc, &v[0], &v[1], &v[2], &v[3]);
    // The far end of the stub is cut away for the time of the brace.
    const float lo = -(aa / 2 + d - 1), hi = aa / 2 + d - 1;
    float sx = 0, sy = 0;
    Vrb_LokNaarGlob(la, 0, lo, &sx, &sy);
    float ex = 0, ey = 0;
    Vrb_LokNaarGlob(la, 0, hi, &ex, &ey);
    Vrb_ZetVenster(dc, v[0], std::max(v[1], std::min(sy, ey)), v[2], std::min(v[3], std::max(sy, ey)));
    int32_t r[7];
    Vrb_ZetRegioGegevens(r, b + 1, b + 1, 0, 0, 20 + b, 2, 0);
    Vrb_TekenPolygoon(dc, la, p, n, r, 0, a.P, Vrb_GekozenOnderdeelCode(a.P, 2, b));
    Vrb_ZetVenster(dc, v[0], v[1], v[2], v[3]);
}

void Vrb_TekenRandstaafDoorsnede(const VrbTekenArgs& a, const STR_LOKASS* view, float x) {
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    CKrgPagina* dc = a.dc;
    STR_LOKASS S = *view;
    const float B0 = ProfAfm_B(a.vrb, 0), H0 = ProfAfm_H(a.vrb, 0);
    Vrb_VerschuifLokAss(&S, B0 + x, 0, 0);
    krg_Sel_font(dc, 0);
    Vrb_TekenProfielDoorsnede(dc, &S, a.alg, a.vrb, 0, a.P);
    if (!a.P->w[0].i && a.uitv->Stramienlijnen) {
        {
            CVrbGdiSelectie g(dc, VRB_EL_ASS, VRB_EL_PROP_WYZ, -1);
            Vrb_LijnLokaal(dc, &S, 0, -inv.pg[0].h, 0, inv.pg[0].h);
            Vrb_LijnLokaal(dc, &S, -inv.pg[0].b, 0, inv.pg[0].b, 0);
        }
        Vrb_TekenDoorsnedeMaten(a, &S, 0);
    }
    const float d = 2 * a.P->w[21].f;
    float Bb[4] = {0, 0, 0, 0};
    for (int32_t b = 1; b <= 3; ++b) Bb[b] = inv.pa[b].Keuze == 1 ? ProfAfm_B(a.vrb, b) : 0.0f;
    if (inv.alg.VerbType == 12) {
        if (Bb[1] > 1) {
            Vrb_TekenWandstaafInDoorsnede(a, &S, H0, B0, Bb[1], d, 1);
            Vrb_VerschuifLokAss(&S, 0, 0, 180);
            Vrb_TekenWandstaafInDoorsnede(a, &S, H0, B0, Bb[1], d, 1);
        }
        return;
    }
    if (Bb[1] > std::max(Bb[2], Bb[3]) + 1) Vrb_TekenWandstaafInDoorsnede(a, &S, H0, B0, Bb[1], d, 1);
    if (Bb[3] > Bb[2] + 1) Vrb_TekenWandstaafInDoorsnede(a, &S, H0, B0, Bb[3], d, 3);
    if (Bb[2] > 1) Vrb_TekenWandstaafInDoorsnede(a, &S, H0, B0, Bb[2], d, 2);
}

void EindTeksten(const VrbTekenArgs& a, float Ax, float Ay, float Bx, float By, float hoek, const char* naam,
                 int32_t nEind, int32_t nBegin) {
    CKrgPagina* dc = a.dc;
    Vrb_KnipLijn(dc, &Bx, &By, Ax, Ay);
    char t[60];
    std::snprintf(t, sizeof t, " %s ", naam);
    if (KRLIB_GetQuarnTestAuto()) {
        krg_TextOut(dc, Bx, By, hoek, Vrb_KrgUitlijning(2), t, -1);
        return;
    }
    // Texts that would read upside down are turned half round in the same boxes.
    const float r = std::fmod(std::fmod(hoek, 360.0f) + 360.0f, 360.0f);
    const bool om = r > 90.5f && r < 270.5f;
    auto U = [om](int32_t c) { return om ? (2 - c % 3) + 3 * (2 - c / 3) : c; };
    const float h = om ? hoek + 180.0f : hoek;
    // The name moved back along the member, and off its centre line, while it meets a section or a
    // text drawn at the member's end.
    const float l = std::hypot(Ax - Bx, Ay - By);
    float th = 0, tw = 0;
    Vrb_Th(dc, &tw, &th);
    const float sx = l > 0 ? (Ax - Bx) / l * th : 0.0f, sy = l > 0 ? (Ay - By) / l * th : 0.0f;
    // Ending at B as in the automatic test mode: from B on (-1) it ran out of its view into the end section.
    Vrb_VrijeTekstInKleur(dc, Bx, By, h, t, U(2), -1, VrbZoekStap{sx, sy, 16, false, -sy / 2, sx / 2, 2});
    krg_TextOut(dc, Bx, By, h, Vrb_KrgUitlijning(U(8)), Tekst(a, nEind).c_str(), -1);
    if (nBegin >= 0) krg_TextOut(dc, Ax, Ay, h, Vrb_KrgUitlijning(U(6)), Tekst(a, nBegin).c_str(), -1);
}

}  // namespace

namespace {
// The chord (member 0) or a brace into the parts legend, with its length (the tube drawing had no
// parts list); an X joint's brace stands on both faces.
void OnderdelenLijst(const VrbTekenArgs& a, int32_t i) {
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    if (!a.uitv->Teksten || a.P->w[1].i) return;
    const int32_t aantal = a.P->w[0].i ? 0 : (i > 0 && inv.alg.VerbType == 12 ? 2 : 1);
    char letter[4] = {}, oms[43];
    Vrb_MaatLabel(oms, sizeof oms, "l=", inv.pa[i].L, "");
    Vrb_LegendaRegel(Naam(inv.pg[i].naam, sizeof inv.pg[i].naam).c_str(), oms, inv.alg.VerbType, i == 0 ? 26 : 27, i,
                     Vrb_GetLegenda(), letter, sizeof letter, aantal);
}
}  // namespace

void Vrb_TekenRandstaafInZijaanzicht(const VrbTekenArgs& a, const STR_LOKASS* la) {
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    if (!inv.pa[0].Keuze || inv.pg[0].geladen != 1) return;
    CKrgPagina* dc = a.dc;
    const float V = a.P->w[21].f, Lc = 4 * V, H0 = ProfAfm_H(a.vrb, 0);
    Vrb_SelecteerDxfKlasse(dc, a.dxfFont, a.dxf, 3);
    CVrbPunt p[5];
    int32_t n = 0;
    Vrb_RechthoekPunten(-Lc, -H0 / 2, 2 * Lc, H0, p, &n);
    int32_t r[7];
    Vrb_ZetRegioGegevens(r, 1, 1, 0, 0, 2, 2, 0);
    const int32_t code = Vrb_GekozenOnderdeelCode(a.P, 2, 0);
    if (a.P->w[0].i) {
        Vrb_TekenPolygoon(dc, la, p, n, r, 0, a.P, code);
    } else if (!a.P->w[1].i) {
        if (a.uitv->Stramienlijnen) {
            Vrb_SelectPen(dc, VRB_EL_ASS, 0);
            Vrb_LijnLokaal(dc, la, -Lc, 0, Lc, 0);
            Vrb_SelectPen(dc, VRB_EL_PROF, 0);
        }
        Vrb_LijnLokaal(dc, la, -Lc, H0 / 2, Lc, H0 / 2);
        Vrb_LijnLokaal(dc, la, -Lc, -H0 / 2, Lc, -H0 / 2);
        Vrb_PolygoonRegio(dc, la, a.alg, r, p, n, a.P, code);
    }
    if (!a.P->w[1].i) {
        const int32_t type = inv.pg[0].type;
        const float yi = H0 / 2 - inv.pg[0].tf;
        if (type == 11 || type == 12) Vrb_SelectPen(dc, VRB_EL_HIDDEN, 0);
        Vrb_LijnLokaal(dc, la, -Lc, yi, Lc, yi);
        Vrb_LijnLokaal(dc, la, -Lc, -yi, Lc, -yi);
        if (type == 11 || type == 12) Vrb_SelectPen(dc, VRB_EL_PROF, 0);
    }
    if (Vrb_ToonOnderdeelMaten(a.P, 1, 0)) {
        char t[16];
        const float W = inv.alg.Hoek;
        Vrb_MaatLabel(t, sizeof t, "", W, "\xB0");
        const int32_t el = a.P->w[5].i == 1 ? VRB_EL_GES_OBJ : VRB_EL_PROP_WYZ;
        if (std::fabs(W) > 0.5f) {
            Vrb_TekstInKleur(dc, H0 / 4, H0 / 16, 0, t, 0, el);
            krg_ArcCen(dc, 0, 0, H0 / 4, 0, W);
        } else {
            Vrb_TekstInKleur(dc, 0, 0, 0, t, 9, el);
        }
    }
    Vrb_TekenRandstaafDoorsnede(a, la, Lc);
    OnderdelenLijst(a, 0);
    if (a.uitv->Teksten && !a.P->w[0].i) {
        float Ax = 0, Ay = 0, Bx = 0, By = 0;
        Vrb_LokNaarGlob(la, -Lc, 0, &Ax, &Ay);
        Vrb_LokNaarGlob(la, Lc, 0, &Bx, &By);
        EindTeksten(a, Ax, Ay, Bx, By, inv.alg.Hoek, Naam(inv.pg[0].naam, sizeof inv.pg[0].naam).c_str(), 16, 12);
    }
}

float Vrb_BepTeenAfstand(const STR_VERBINDING* vrb, int32_t b) {
    const float tb = vrb->inv.pa[b].Hoek, t = (tb > 90 ? 180 - tb : tb) * kGraad;
    const float H0 = ProfAfm_H(vrb, 0), Hb = ProfAfm_H(vrb, b);
    if (std::fabs(std::sin(t)) < 1e-6f || std::fabs(std::tan(t)) < 1e-6f) return 0.0f;
    return (H0 / 2 + vrb->inv.pa[b].Exc) / std::tan(t) - (Hb / 2) / std::sin(t);
}

namespace {

// A drawing text of group 45140 with one value.
std::string TekstMetWaarde(const VrbTekenArgs& a, int32_t n, double w) {
    KrgArg v{KrgArg::Dbl};
    v.d = w;
    return Vrb_Formatteer(Tekst(a, n).c_str(), &v, 1);
}

// The overlap in percent the calculation found for braces b and o (its sub-node of an overlap), or
// -1 when it has none.
float BerekendeOverlap(const STR_VERBINDING* vrb, int32_t b, int32_t o) {
    const int32_t n = std::clamp(vrb->ba.iAantalSubKnopen, 0, 3);
    for (int32_t k = 1; k <= n; ++k) {
        const STR_BUISVERBINDING_WANDSTAVEN& w = vrb->bw[k];
        if (w.eVerbType != 16) continue;
        if ((w.iStfOverlappend == b && w.iStfOverlapt == o) || (w.iStfOverlappend == o && w.iStfOverlapt == b))
            return w.fOvPerc;
    }
    return -1.0f;
}

// The dimensions of brace b on paper, where every brace carries them at once: the angle to the chord
// with its arc about the working point, the eccentricity with its sign, and the gap or the overlap
// between the toes. Texts are set at the first free place, clear of the lines and of each other.
// The chain between the toes along the chord: of a K joint's pair (T 13), or of brace b against
// brace 3 in a KT joint (T 14); its start and its length, negative for an overlap.
void TeenKetting(const STR_VERBINDING* vrb, int32_t T, int32_t b, float* x0, float* L) {
    if (T == 13) {
        const float t1 = Vrb_BepTeenAfstand(vrb, 1), t2 = Vrb_BepTeenAfstand(vrb, 2), Q = t1 + t2;
        *x0 = Q >= 0 ? -t1 : t2, *L = Q;
        return;
    }
    float u = Vrb_BepTeenAfstand(vrb, b), v = ProfAfm_H(vrb, 3) / 2;
    if (b == 1) u = -u, v = -v;
    // The toe of brace 1 lies left of brace 3's face for a gap: after the mirroring its gap is
    // v - u (u - v took an overlap there for a gap).
    *x0 = std::min(u, v), *L = b == 1 ? v - u : u - v;
}

void MatenOpPapier(const VrbTekenArgs& a, const STR_LOKASS* la, int32_t b) {
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    CKrgPagina* dc = a.dc;
    const int32_t T = inv.alg.VerbType;
    const float theta = inv.pa[b].Hoek, e = inv.pa[b].Exc, H0 = ProfAfm_H(a.vrb, 0);
    float w = 0, th = 0;
    Vrb_Th(dc, &w, &th);
    CVrbGdiSelectie g(dc, 95, a.P, 5);
    // The world point and step of a place in the view axes.
    auto plek = [&](float x, float y, float* X, float* Y) { Vrb_LokNaarGlob(la, x, y, X, Y); };
    auto stap = [&](float dx, float dy, float* X, float* Y) {
        float x0 = 0, y0 = 0;
        plek(0, 0, &x0, &y0);
        plek(dx, dy, X, Y);
        *X -= x0, *Y -= y0;
    };
    // Angle: the arc from the chord axis to the brace axis about the working point (0, -e), in the
    // view axes, so that it stays the angle to the chord when the chord is inclined; its radius
    // carries the middle of the arc above the chord face, where the text stands on its bisector.
    // A bisector with another brace below it runs between the braces, past the gap's chain: the
    // text stands above that chain there.
    bool tussen = false;
    for (int32_t j = 1; j <= 3; ++j)
        if (j != b && (T == 13 || T == 14) && inv.pa[j].Keuze == 1 && inv.pa[j].Hoek < theta / 2) tussen = true;
    const float s2 = std::sin(std::clamp(std::fabs(theta), 1.0f, 359.0f) * kGraad / 2);
    const float R = (H0 / 2 + std::max(e, 0.0f) + (tussen ? 5.0f : 1.5f) * th) / s2;
    if (std::fabs(e) > 0.5f) Vrb_LijnLokaal(dc, la, 0, -e, R, -e);
    Vrb_BoogLokaal(dc, la, 0, -e, R, 0, theta);
    {
        char t[16];
        Vrb_MaatLabel(t, sizeof t, "", theta, "\xB0");
        const float c = std::cos(theta * kGraad / 2), s = std::sin(theta * kGraad / 2);
        float X = 0, Y = 0, dx = 0, dy = 0, ex = 0, ey = 0;
        plek((R + th) * c, (R + th) * s - e, &X, &Y);
        stap(0.5f * th * c, 0.5f * th * s, &dx, &dy);
        stap(-0.7f * th * s, 0.7f * th * c, &ex, &ey);
        Vrb_VrijeTekstInKleur(dc, X, Y, 0, t, 4, a.P->w[5].i == 8 ? VRB_EL_GES_OBJ : VRB_EL_PROP_WYZ,
                              VrbZoekStap{dx, dy, 24, false, ex, ey, 3});
    }
    if (T != 13 && T != 14) return;
    // Eccentricity of the working point to the chord axis, positive away from the braces: the chain
    // between the two levels and its value with its sign on a leader; brace 2 only where its own
    // differs from brace 1's. Without eccentricity the label points at the node.
    const bool eigen = b == 1 || std::fabs(e - inv.pa[1].Exc) > 0.05f || inv.pa[1].Keuze != 1;
    if (eigen) {
        const float zijde = std::cos(theta * kGraad) < 0 ? -1.0f : 1.0f;
        const float xm = zijde * (4 * w + H0 / 4 + 2 * th);
        const std::string t = TekstMetWaarde(a, 17, std::round(e) == 0 ? 0.0 : static_cast<double>(e));
        float lx = 0, ly = 0;
        if (std::fabs(e) > 0.5f) {
            CVrbMaat m;
            m.Zet(std::fabs(e), "", a.P, 7);
            m.ZetHulpLijnen(3, xm);
            Vrb_TekenMaatKetting(dc, la, a.dxf, xm, e < 0 ? 0 : -e, 90, &m, 1, 1);
            lx = xm, ly = -e / 2;
        }
        // On a leader from the chain (or the node) out of the chord on the far side of the braces,
        // the text beside the leader's end.
        const float onder = inv.pa[b].Hoek > 180 ? -1.0f : 1.0f;
        const float ux = 0.45f * zijde, uy = -0.9f * onder;
        const float L0 = (H0 / 2 + onder * ly + th) / 0.9f;
        float X = 0, Y = 0, Px = 0, Py = 0, dx = 0, dy = 0;
        plek(lx + L0 * ux, ly + L0 * uy, &X, &Y);
        plek(lx, ly, &Px, &Py);
        stap(0.5f * th * ux, 0.5f * th * uy, &dx, &dy);
        VrbZoekStap z{dx, dy, 12, false};
        z.leider = true, z.lx = Px, z.ly = Py;
        Vrb_SelectPen(dc, VRB_EL_MAATV_AANHALING, 0);
        Vrb_VrijeTekstInKleur(dc, X, Y, 0, t.c_str(), zijde > 0 ? 3 : 5, a.P->w[5].i == 7 ? VRB_EL_GES_OBJ : VRB_EL_PROP_WYZ, z);
        Vrb_SelectPen(dc, 95, 0);
    }
    // Gap or overlap between the toes: once for the pair of a K joint, per brace against brace 3 in a
    // KT joint.
    if (T == 13 && b != 1) return;
    float x0 = 0, L = 0, y = H0 / 2 + 3 * th;
    TeenKetting(a.vrb, T, b, &x0, &L);
    const int32_t ander = T == 13 ? 2 : 3;
    if (L < 0) y += std::fabs(L);
    // The chain without its text: a gap of a few millimetres holds no number, and the node's grid
    // line runs through its middle; the value stands above the chain, moved aside where that is taken.
    CVrbMaat m;
    m.Zet(std::fabs(L), "", a.P, 9);
    m.ZetHulpLijnen(3, H0 / 2 - y);
    Vrb_TekenMaatKetting(dc, la, a.dxf, x0, y, 0, &m, 1, 1);
    char t[32];
    Vrb_MaatLabel(t, sizeof t, "", std::fabs(L), "");
    // Aside both ways in a K joint; in a KT joint away from brace 3, each brace on its own side.
    const bool beide = T == 13;
    float X = 0, Y = 0, dx = 0, dy = 0, ex = 0, ey = 0;
    plek(x0 + std::fabs(L) / 2, y + 0.5f * th, &X, &Y);
    stap((beide || b == 2 ? 0.5f : -0.5f) * w, 0, &dx, &dy);
    stap(0, 0.7f * th, &ex, &ey);
    Vrb_VrijeTekstInKleur(dc, X, Y, 0, t, 1, a.P->w[5].i == 9 ? VRB_EL_GES_OBJ : VRB_EL_PROP_WYZ,
                          VrbZoekStap{dx, dy, beide ? 12 : 24, beide, ex, ey, 3});
    if (L >= 0) return;
    // The overlap as the calculation has it, lambda_ov = q / p in percent, above the value.
    const float ov = BerekendeOverlap(a.vrb, b, ander);
    if (ov < 0) return;
    plek(x0 + std::fabs(L) / 2, y + 1.7f * th, &X, &Y);
    Vrb_VrijeTekstInKleur(dc, X, Y, 0, TekstMetWaarde(a, 18, ov).c_str(), 1, VRB_EL_PROP_WYZ,
                          VrbZoekStap{dx, dy, beide ? 12 : 24, beide, ex, ey, 4});
}

}  // namespace

void Vrb_TekenWandstaafInZijaanzicht(const VrbTekenArgs& a, const STR_LOKASS* la, int32_t b) {
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    if (b < 1 || b > 3 || !inv.pa[b].Keuze || inv.pg[b].geladen != 1) return;
    CKrgPagina* dc = a.dc;
    const int32_t T = inv.alg.VerbType;
    const float theta = inv.pa[b].Hoek, e = inv.pa[b].Exc, Hb = ProfAfm_H(a.vrb, b), r = Hb / 2;
    const float ri = r - inv.pg[b].tf, V = a.P->w[21].f, Ls = 3 * V, W = inv.alg.Hoek, Wb = a.P->w[22].f;
    const float H0 = ProfAfm_H(a.vrb, 0), B0 = ProfAfm_B(a.vrb, 0), R0 = H0 / 2;
    Vrb_SelecteerDxfKlasse(dc, a.dxfFont, a.dxf, 3);
    // 1. overlap with the neighbour brace
    bool doorgaand = inv.pa[b].eIsWandstaafDoorgaand != 0;
    float p = 0, psi = 0;
    if (!doorgaand && inv.pa[b].Methode == 2) {
        int32_t o = 0;
        if (T == 13) o = b == 1 ? 2 : b == 2 ? 1 : 0;
        else if (T == 14 && b != 3) o = 3;
        if (o && std::fabs(inv.pa[o].Hoek) > 0.001f) {
            const float to = inv.pa[o].Hoek * kGraad, tt = theta * kGraad, Ho = ProfAfm_H(a.vrb, o);
            const float g = (R0 + e) / std::fabs(std::tan(tt)) - r / std::fabs(std::sin(tt)) +
                            (R0 + inv.pa[o].Exc) / std::fabs(std::tan(to)) - (Ho / 2) / std::fabs(std::sin(to));
            p = -g;
            psi = theta - inv.pa[o].Hoek - 90;
            if (T == 13 && g > 0) p = 0, doorgaand = true;
        }
    } else {
        doorgaand = true;
    }
    const bool gesneden = !doorgaand && inv.pa[b].Methode == 2;
    const bool lijnen = !a.P->w[0].i && !a.P->w[1].i;
    for (int32_t pass = 0; pass < (T == 12 ? 2 : 1); ++pass) {
        const float phi = theta + (pass ? 180.0f : 0.0f);
        const float s = std::sin(phi * kGraad), k = std::cos(phi * kGraad);
        const float Tn = std::fabs(std::tan(phi * kGraad)) > 1e-6f ? std::tan(phi * kGraad) : 1e-6f;
        float Px = e * std::sin(W * kGraad), Py = -e * std::cos(W * kGraad);
        if (pass) Px = -Px, Py = -Py;
        const float d = std::fabs(s) > 1e-6f ? (R0 + e) / s : 0.0f;
        if (lijnen && a.uitv->Stramienlijnen) {
            Vrb_SelectPen(dc, VRB_EL_ASS, 0);
            const float L = Ls + std::fabs(d), c = std::cos((phi + W) * kGraad), sn = std::sin((phi + W) * kGraad);
            float ex = Px + L * c, ey = Py + L * sn;
            float sx = Px, sy = Py;
            if (Vrb_KnipLijn(dc, &ex, &ey, sx, sy)) {
                krg_MoveTo(dc, sx, sy);
                krg_LineTo(dc, ex, ey);
            }
            Vrb_SelectPen(dc, VRB_EL_PROF, 0);
        }
        float Fx = Px + d * std::cos((phi + W) * kGraad), Fy = Py + d * std::sin((phi + W) * kGraad);
        if (s < 0) Fx = -Fx, Fy = -Fy;
        STR_LOKASS F{};
        KRVRB_SetLokAss(&F, Fx, Fy, phi + W);
        // d. inner wall lines
        float u0 = -ri / Tn, l0 = ri / Tn;
        const float q = p - (std::fabs(s) > 1e-6f ? inv.pg[b].tf / s : 0.0f);
        const float tps = std::tan(psi * kGraad);
        if (gesneden) {
            if (psi + 90 < 0) u0 += q * k + q * s * tps;
            else l0 -= q * k + q * s * tps;
        }
        if (lijnen) {
            Vrb_SelectPen(dc, VRB_EL_HIDDEN, 0);
            Vrb_LijnLokaal(dc, &F, u0, ri, Ls, ri);
            Vrb_LijnLokaal(dc, &F, l0, -ri, Ls, -ri);
            Vrb_SelectPen(dc, VRB_EL_PROF, 0);
        }
        // e. outline
        CVrbPunt o[6] = {{-r / Tn, r}, {Ls, r}, {Ls, -r}, {r / Tn, -r}, {-r / Tn, r}, {}};
        int32_t n = 5;
        if (gesneden) {
            const float rs = std::fabs(s) > 1e-6f ? r / s : 0.0f;
            if (psi + 90 < 0) {
                o[0].x += p * k + p * s * tps;
                o[4] = {-(rs - p) * k, (rs - p) * s};
            } else {
                o[3].x -= p * k + p * s * tps;
                o[4] = {(rs - p) * k, -(rs - p) * s};
            }
            o[5] = o[0];
            n = 6;
        }
        int32_t reg[7];
        Vrb_ZetRegioGegevens(reg, b + 1, b + 1, 0, 0, 20 + b, 2, 0);
        Vrb_SelectPen(dc, VRB_EL_PROF, 0);
        const int32_t code = Vrb_GekozenOnderdeelCode(a.P, 2, b);
        if (a.P->w[0].i) {
            Vrb_TekenPolygoon(dc, &F, o, n, reg, 0, a.P, code);
        } else if (!a.P->w[1].i) {
            Vrb_LijnLokaal(dc, &F, o[0].x, o[0].y, o[1].x, o[1].y);
            Vrb_LijnLokaal(dc, &F, o[2].x, o[2].y, o[3].x, o[3].y);
            Vrb_PolygoonRegio(dc, &F, a.alg, reg, o, n, a.P, code);
        }
        // g. the intersection line with a circular chord
        if (lijnen && inv.pg[0].type == 11 && inv.pg[0].geladen == 1 && B0 >= 0.999f * ProfAfm_B(a.vrb, b) && doorgaand) {
            const float t0 = inv.pg[0].tw, as = std::max(std::fabs(s), 1e-6f);
            krg_SelectPen(dc, 0, a.uitv->DefaultPenDikte, RGB(255, 255, 255), Vrb_GetKleurUitvoer());
            Vrb_LijnLokaal(dc, &F, o[0].x, o[0].y, o[3].x, o[3].y);
            Vrb_LijnLokaal(dc, &F, -ri / Tn - t0 / s, ri, ri / Tn - t0 / s, -ri);
            Vrb_SelectPen(dc, VRB_EL_HIDDEN, 0);
            Vrb_LijnLokaal(dc, &F, o[0].x, o[0].y, o[3].x, o[3].y);
            Vrb_SelectPen(dc, VRB_EL_PROF, 0);
            Vrb_VerplaatsNaarLokaal(dc, &F, r / Tn, -r);
            for (int j = 1; j <= 180; ++j) {
                const float yj = -r * std::cos(j * kGraad);
                const float zj = std::sqrt(std::max(r * r - yj * yj, 0.0f));
                const float xj = -yj / Tn - (R0 - std::sqrt(std::max(R0 * R0 - zj * zj, 0.0f))) / as;
                Vrb_LijnNaarLokaal(dc, &F, xj, yj);
            }
        }
        // h. end section
        STR_LOKASS E = F;
        Vrb_VerschuifLokAss(&E, Ls + Wb, 0, 0);
        krg_Sel_font(dc, 0);
        Vrb_TekenProfielDoorsnede(dc, &E, a.alg, a.vrb, b, a.P);
        if (!a.P->w[0].i && a.uitv->Stramienlijnen) {
            {
                CVrbGdiSelectie g(dc, VRB_EL_ASS, VRB_EL_PROP_WYZ, -1);
                Vrb_LijnLokaal(dc, &E, 0, -inv.pg[b].h, 0, inv.pg[b].h);
                Vrb_LijnLokaal(dc, &E, -inv.pg[b].b, 0, inv.pg[b].b, 0);
            }
            Vrb_TekenDoorsnedeMaten(a, &E, b);
        }
        // i. dimensions
        // With dimensioning on (paper, DXF) every brace is dimensioned, not only the chosen one.
        if (pass == 0 && b != 3 && !a.P->w[0].i && a.P->w[2].i) {
            MatenOpPapier(a, la, b);
        } else if (pass == 0 && b != 3 && Vrb_ToonOnderdeelMaten(a.P, 2, b)) {
            float w = 0, th = 0;
            Vrb_Th(dc, &w, &th);
            CVrbGdiSelectie g(dc, 95, a.P, 5);
            krg_MoveTo(dc, 0, 0);
            krg_LineTo(dc, H0 / 2, 0);
            krg_MoveTo(dc, 0, -e);
            krg_LineTo(dc, H0 / 2, -e);
            char t[16];
            Vrb_MaatLabel(t, sizeof t, "", theta, "\xB0");
            Vrb_TekstInKleur(dc, H0 / 4, H0 / 16 - e, 0, t, 0, a.P->w[5].i == 8 ? VRB_EL_GES_OBJ : VRB_EL_PROP_WYZ);
            krg_ArcCen(dc, 0, -e, H0 / 4, 0, theta);
            const float xm = 4 * w + H0 / 4 + 2 * th;
            CVrbMaat m;
            if (T == 13 || T == 14) {
                m.Zet(std::fabs(e), "%.0f", a.P, 7);
                Vrb_TekenMaatKetting(dc, la, a.dxf, xm, e < 0 ? 0 : -e, 90, &m, 1, 1);
            }
            if (T == 13 || T == 14) {
                float x0 = 0, L = 0, y = H0 / 2 + 3 * th;
                TeenKetting(a.vrb, T, b, &x0, &L);
                if (L < 0) y += std::fabs(L);  // raised over an overlap
                m.Zet(std::fabs(L), "%.0f", a.P, 9);
                m.ZetHulpLijnen(3, H0 / 2 - y);
                Vrb_TekenMaatKetting(dc, la, a.dxf, x0, y, 0, &m, 1, 1);
            }
        }
        // j. texts
        if (a.uitv->Teksten && !a.P->w[0].i) {
            float Ax = 0, Ay = 0, Bx = 0, By = 0;
            Vrb_LokNaarGlob(&F, 0, 0, &Ax, &Ay);
            Vrb_LokNaarGlob(&F, Ls, 0, &Bx, &By);
            EindTeksten(a, Ax, Ay, Bx, By, phi + W, Naam(inv.pg[b].naam, sizeof inv.pg[b].naam).c_str(), 12 + b, -1);
        }
        // Once per brace: an X joint's entry counts both faces already (its second pass listed 4).
        if (pass == 0) OnderdelenLijst(a, b);
    }
}
