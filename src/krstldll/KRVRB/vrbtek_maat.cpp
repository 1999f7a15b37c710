// Annotation primitives of the connection drawing: dimension chains with ticks, extension lines and
// value texts; leader and weld labels; texts, arcs and force and moment arrows in local axes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "vrbinstellingen.h"
#include "vrbstruct.h"
#include "vrbtek.h"

namespace {

constexpr float kGraad = 3.14159265358979f / 180.0f;
// A leader or tick ending at a text's edge does not count against it: boxes are tested shrunk by this (mm).
constexpr float kInzet = 0.3f;

// The drawing's alignment codes (0 to 8: units the horizontal place left, centre, right; threes the
// vertical place bottom, middle, top; 10 centred below, -2 centred above the anchor) in the
// graphics library's own codes.
}  // namespace

int32_t Vrb_KrgUitlijning(int32_t c) {
    if (c == 10) return 21;
    if (c == -2) return 31;
    if (c < 0 || c > 8) return 0;
    static const int32_t ver[3] = {3, 1, 2};
    return c % 3 + 10 * ver[c / 3];
}

namespace {

int32_t Krg(int32_t c) { return Vrb_KrgUitlijning(c); }

}  // namespace

void VrbMaatSegment::Zet(float v, const char* formaat, int32_t invoerCode, const VrbTekenPass* pass) {
    waarde = v;
    const std::string t = Vrb_MaatFormaat(formaat, v);  // a whole-number format shows the value as given
    std::snprintf(tekst, sizeof tekst, "%s", t.c_str());
    stijl = pass && invoerCode == pass->w[5].i ? VRB_EL_GES_OBJ : VRB_EL_PROP_WYZ;
    kleineWaarde = 1;
}

void VrbMaatSegment::ZetDirect(float v, const char* t, int32_t element) {
    waarde = v;
    std::snprintf(tekst, sizeof tekst, "%s", t ? t : "");
    stijl = element;
}

float Vrb_MaatHoek(float x) {
    // In double and to 1e-4 degree, so that the offset 66.33 cancels exactly (-45 stays -45).
    double r = std::fmod(static_cast<double>(x) + 66.33 + 720.0, 360.0) - 66.33;
    r = std::round(r * 1e4) / 1e4;
    if (r > 180.0) r -= 360.0;
    return static_cast<float>(r);
}

int32_t Vrb_MaatUitlijning(float hoek, float assenHoek) {
    const float n = Vrb_MaatHoek(hoek + assenHoek);
    return n > -45.0f && n < 135.0f ? -2 : 10;
}

void Vrb_Maatstreep(CKrgPagina* dc, const STR_DXF_INFO* dxf, float x, float y, float hoek) {
    const VrbDxfLaag laag(dc, dxf, 7);  // the dimension mark on the dimension layer
    if (dc->soort == VRB_UIT_DXF && dxf && dxf->MaatvBlock[0]) {
        const std::string blok(dxf->MaatvBlock, strnlen(dxf->MaatvBlock, sizeof dxf->MaatvBlock));
        krg_DxfInsBlock(dc, blok.c_str(), x, y, dxf->Schaal, dxf->Schaal, hoek);
        krg_MoveTo(dc, x, y);
        return;
    }
    krg_MoveTo(dc, x - 5, y);
    krg_LineTo(dc, x + 5, y);
    krg_MoveTo(dc, x, y - 5);
    krg_LineTo(dc, x, y + 5);
    krg_MoveTo(dc, x - 5, y - 5);
    krg_LineTo(dc, x + 5, y + 5);
    krg_MoveTo(dc, x, y);
}

namespace {

// The places of a search in the order they are tried, each with the start of its leader.
std::vector<KRG_TEKSTPLEK> Plekken(float x, float y, int32_t uitlijning, const VrbZoekStap& z) {
    std::vector<KRG_TEKSTPLEK> p;
    const int32_t laatste = z.beideKanten ? 2 * std::max(z.n, 0) : std::max(z.n, 0);
    for (int32_t jj = 0; jj <= 2 * std::max(z.m, 0); ++jj) {
        const int32_t j = (jj + 1) / 2 * (jj % 2 ? 1 : -1);
        for (int32_t i = 0; i <= laatste; ++i) {
            const int32_t k = z.beideKanten ? (i + 1) / 2 * (i % 2 ? 1 : -1) : i;
            p.push_back({x + k * z.dx + j * z.ex, y + k * z.dy + j * z.ey, uitlijning, z.lx, z.ly});
        }
    }
    return p;
}

}  // namespace

int32_t Vrb_VrijeTekst(CKrgPagina* dc, float x, float y, float hoek, int32_t uitlijning, const char* tekst,
                       const VrbZoekStap& z) {
    if (!dc || !tekst) return 0;
    const std::vector<KRG_TEKSTPLEK> p = Plekken(x, y, uitlijning, z);
    return krg_VrijeTekst(dc, p.data(), static_cast<int32_t>(p.size()), hoek, tekst, z.leider ? 1 : 0, kInzet);
}

int32_t Vrb_VrijeTekst(CKrgPagina* dc, float x, float y, float hoek, int32_t uitlijning, const char* tekst, float dx,
                       float dy, int32_t n, bool beideKanten) {
    return Vrb_VrijeTekst(dc, x, y, hoek, uitlijning, tekst, VrbZoekStap{dx, dy, n, beideKanten});
}

namespace {

// Runs `schrijf` in the text colour of the element, the fonts enlarged for the chosen object.
template <class F>
int32_t InKleur(CKrgPagina* dc, int32_t element, F schrijf) {
    const COLORREF oud = dc->tekstKleur;
    if (element >= 0) Vrb_SetTekstKleur(dc, element, 0);
    float b0 = 0, b1 = 0;
    KRG_FONTAFM r0{}, r1{};
    const bool groot = element == VRB_EL_GES_OBJ;
    if (groot) {
        krg_Wyz_Font_Afm(dc, 0, 1.3f, &b0, &r0);
        krg_Wyz_Font_Afm(dc, 1, 1.3f, &b1, &r1);
        krg_DestroySchuinFont(dc);
    }
    const int32_t k = schrijf();
    if (groot) {
        krg_Restore_Font_Afm(dc, 0, b0, &r0);
        krg_Restore_Font_Afm(dc, 1, b1, &r1);
    }
    Vrb_HerstelTekstKleur(dc, oud);
    return k;
}

// A chain's value at the middle of its segment on the chain's line (y = 0) on its own side; where
// that meets the drawing, on the other side, then moved along the segment by a quarter either way.
void MaatTekst(CKrgPagina* dc, float p0, float p1, float hoek, const char* tekst, int32_t uitlijning,
               int32_t element) {
    if (!tekst[0]) return;
    // Code 10: the text would read upside down along its line; it is turned half round and set
    // on the same side of the line.
    const float h = uitlijning == 10 ? hoek + 180.0f : hoek;
    const int32_t eigen = uitlijning == 10 ? Krg(-2) : Krg(uitlijning), ander = eigen == Krg(-2) ? Krg(10) : Krg(-2);
    const float m = (p0 + p1) / 2, q = (p1 - p0) / 4;
    KRG_TEKSTPLEK p[6];
    for (int32_t i = 0; i < 6; ++i) p[i] = {m + (i < 2 ? 0.0f : i < 4 ? q : -q), 0.0f, i % 2 ? ander : eigen, 0.0f, 0.0f};
    InKleur(dc, element, [&] { return krg_VrijeTekst(dc, p, 6, h, tekst, 0, kInzet); });
}

}  // namespace

int32_t Vrb_VrijeTekstInKleur(CKrgPagina* dc, float x, float y, float hoek, const char* tekst, int32_t uitlijning,
                              int32_t element, const VrbZoekStap& z) {
    if (!dc || !tekst) return 0;
    // Code 10: the text would read upside down along its line; it is turned half round and set
    // on the same side of the line.
    const float h = uitlijning == 10 ? hoek + 180.0f : hoek;
    const int32_t u = uitlijning == 10 ? Krg(-2) : Krg(uitlijning);
    return InKleur(dc, element, [&] { return Vrb_VrijeTekst(dc, x, y, h, u, tekst, z); });
}

int32_t Vrb_VrijeTekstInKleur(CKrgPagina* dc, float x, float y, float hoek, const char* tekst, int32_t uitlijning,
                              int32_t element, float dx, float dy, int32_t n, bool beideKanten) {
    return Vrb_VrijeTekstInKleur(dc, x, y, hoek, tekst, uitlijning, element, VrbZoekStap{dx, dy, n, beideKanten});
}

void Vrb_TekstInKleur(CKrgPagina* dc, float x, float y, float hoek, const char* tekst, int32_t uitlijning,
                      int32_t element) {
    Vrb_VrijeTekstInKleur(dc, x, y, hoek, tekst, uitlijning, element, 0.0f, 0.0f, 0, false);
}

// Answers whether the line was cut instead of giving it as an output argument.
bool Vrb_KnipLijnLokaal(const CKrgPagina* dc, const STR_LOKASS* la, float* sx, float* sy, float ex, float ey) {
    float fs[2], fe[2];
    Vrb_LokNaarFig(la, *sx, *sy, &fs[0], &fs[1]);
    Vrb_LokNaarFig(la, ex, ey, &fe[0], &fe[1]);
    if (!Vrb_KnipLijn(dc, &fs[0], &fs[1], fe[0], fe[1])) return false;
    Vrb_FigNaarLok(la, fs[0], fs[1], sx, sy);
    return true;
}

void Vrb_Maatketting(CKrgPagina* dc, const STR_LOKASS* la, const STR_DXF_INFO* dxf, float x, float y, float hoek,
                     const VrbMaatSegment* seg, int32_t aantal, int32_t klip) {
    if (!dc || !la || !seg || aantal < 1) return;
    const float e = Vrb_MaatHoek(hoek);
    float T = 0.0f;
    for (int32_t i = 0; i < aantal; ++i) T += seg[i].waarde;
    const float c = std::cos(e * kGraad), s = std::sin(e * kGraad);
    float a = 0.0f, b = T;
    if (klip) {
        // Both ends of the chain clipped to the window towards each other, in the chain's axes.
        STR_LOKASS k = *la;
        Vrb_VerplaatsAssen(&k, x, y, 0.0f);
        float sx = 0, sy = 0, ex = T * c, ey = T * s;
        if (!Vrb_KnipLijnLokaal(dc, &k, &sx, &sy, ex, ey)) return;
        float tx = T * c, ty = T * s;
        if (!Vrb_KnipLijnLokaal(dc, &k, &tx, &ty, 0.0f, 0.0f)) return;
        a = sx * c + sy * s;
        b = tx * c + ty * s;
        if (a > b) std::swap(a, b);
    }
    float ox, oy;
    Vrb_LokNaarFig(la, x, y, &ox, &oy);
    // The figure direction of the chain, mirror flags included.
    float dx1, dy1;
    Vrb_LokNaarFig(la, x + c, y + s, &dx1, &dy1);
    const float draai = std::atan2(dy1 - oy, dx1 - ox) / kGraad;
    krg_Move_Ass(dc, ox, oy, draai);
    Vrb_SelectPen(dc, VRB_EL_MAATV, 0);
    const COLORREF oudeKleur = Vrb_SetTekstKleur(dc, VRB_EL_PROP_INFO, 0);
    // The context's own axes carry the whole turn now.
    const int32_t uitl = Vrb_MaatUitlijning(e, draai - e);
    float start = 0.0f;
    bool getekend = false;
    for (int32_t i = 0; i < aantal; ++i) {
        const float s0 = start, s1 = start + seg[i].waarde;
        start = s1;
        if (!getekend && s1 < a) continue;
        const float grens = seg[i].kleineWaarde && seg[i].waarde < 0.1f ? b + 0.01f : b;
        if (!(s0 < grens)) {
            if (getekend) break;
            continue;
        }
        getekend = true;
        const float p0 = std::max(s0, a), p1 = std::min(s1, b);
        start = p1;
        MaatTekst(dc, p0, p1, e - hoek, seg[i].tekst, uitl, seg[i].stijl);
        const bool vrijBegin = s0 >= a - 0.001f, vrijEind = s1 <= b + 0.001f;
        if (vrijBegin) Vrb_Maatstreep(dc, dxf, p0, 0.0f, 0.0f);
        else krg_MoveTo(dc, p0, 0.0f);
        krg_LineTo(dc, p1, 0.0f);
        if (vrijEind) Vrb_Maatstreep(dc, dxf, p1, 0.0f, 0.0f);
        if (seg[i].aanhaling) {
            Vrb_SelectPen(dc, VRB_EL_MAATV_AANHALING, 0);
            if (vrijBegin && (seg[i].aanhaling & 1)) {
                krg_MoveTo(dc, p0, 0.0f);
                krg_LineTo(dc, p0, seg[i].aanhalingLengte);
            }
            if (vrijEind && (seg[i].aanhaling & 2)) {
                krg_MoveTo(dc, p1, 0.0f);
                krg_LineTo(dc, p1, seg[i].aanhalingLengte);
            }
            Vrb_SelectPen(dc, VRB_EL_MAATV, 0);
        }
    }
    Vrb_HerstelTekstKleur(dc, oudeKleur);
    Vrb_SelectPen(dc, VRB_EL_PROF, 0);
    // Back: the turn first, then the move (the move lies in the unturned axes).
    krg_Move_Ass(dc, 0.0f, 0.0f, -draai);
    krg_Move_Ass(dc, -ox, -oy, 0.0f);
}

float Vrb_LabelLengte(CKrgPagina* dc, float lengte) {
    float w = 0, t = 0;
    krg_TextAfmetingVanStandaardTekst(dc, &w, &t);
    return std::max({lengte, 40.0f, 2.0f * t});
}

void Vrb_Label(CKrgPagina* dc, float x, float y, float dxTeken, float dyTeken, float tekstHoek, float lengte,
               const char* tekst, const VrbTekenPass* P, int32_t invoerCode) {
    if (!dc) return;
    float L = Vrb_LabelLengte(dc, lengte);
    const int32_t el = invoerCode != 0 && P && invoerCode == P->w[5].i ? VRB_EL_GES_OBJ
                       : invoerCode != 0                               ? VRB_EL_PROP_WYZ
                                                                       : VRB_EL_PROP_INFO;
    // The text at the end of a leader lengthened in steps of half the leader until its box is free
    // and the leader crosses no text; the leader runs to where the text stands.
    const float stap = L / 2;
    VrbZoekStap z{dxTeken * stap, -dyTeken * stap, 6, false};
    z.leider = true, z.lx = x, z.ly = y;
    Vrb_SelectPen(dc, VRB_EL_MAATV_AANHALING, 0);
    Vrb_VrijeTekstInKleur(dc, x + dxTeken * L, y - dyTeken * L, tekstHoek, tekst, 4, el, z);
    Vrb_SelectPen(dc, VRB_EL_PROF, 0);
}

void Vrb_LabelLok(CKrgPagina* dc, const STR_LOKASS* la, float x, float y, float dxTeken, float dyTeken,
                  float tekstHoek, float lengte, const char* tekst, const VrbTekenPass* P, int32_t invoerCode) {
    float fx, fy;
    Vrb_LokNaarFig(la, x, y, &fx, &fy);
    Vrb_Label(dc, fx, fy, dxTeken, dyTeken, tekstHoek, lengte, tekst, P, invoerCode);
}

void Vrb_LasLabel(CKrgPagina* dc, const STR_LOKASS* la, float x, float y, float dxTeken, float dyTeken,
                  float tekstHoek, float lengte, const char* naam, const STR_LASGEGEVENS* las, const VrbTekenPass* P,
                  int32_t invoerCode) {
    // The first size text of a weld is its throat as given.
    char maat[11] = {};
    if (las) Vrb_MaatLabel(maat, sizeof maat, "", las->a);
    char t[13];
    std::snprintf(t, sizeof t, "%s=%s", naam ? naam : "", maat);
    Vrb_LabelLok(dc, la, x, y, dxTeken, dyTeken, tekstHoek, lengte, t, P, invoerCode);
}

namespace {

// The figure angle of a text at a local angle, mirror flags included.
float LokTekstHoek(const STR_LOKASS* la, float hoek) {
    float h = la->hoek + hoek;
    if (la->gespX) h = 180.0f - h;
    if (la->gespY) h = 180.0f - h;
    return h;
}

}  // namespace

void Vrb_LeiderTekstLok(CKrgPagina* dc, const STR_LOKASS* la, const float* lijnen, const int32_t* uitlijning,
                        int32_t n, float hoek, const char* tekst) {
    if (!dc || !la || !lijnen || !uitlijning || n < 1 || !tekst) return;
    std::vector<KRG_TEKSTPLEK> p(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        const float* l = lijnen + 4 * i;
        Vrb_LokNaarFig(la, l[0], l[1], &p[i].lx, &p[i].ly);
        Vrb_LokNaarFig(la, l[2], l[3], &p[i].x, &p[i].y);
        p[i].uitlijning = Krg(uitlijning[i]);
    }
    krg_VrijeTekst(dc, p.data(), n, LokTekstHoek(la, hoek), tekst, 1, kInzet);
}

int32_t Vrb_VrijeTekstLok(CKrgPagina* dc, const STR_LOKASS* la, float x, float y, float hoek, int32_t uitlijning,
                          const char* tekst, const VrbZoekStap& z) {
    const float h = LokTekstHoek(la, hoek);
    float fx, fy, sx, sy, ex, ey;
    Vrb_LokNaarFig(la, x, y, &fx, &fy);
    Vrb_LokNaarFig(la, x + z.dx, y + z.dy, &sx, &sy);
    Vrb_LokNaarFig(la, x + z.ex, y + z.ey, &ex, &ey);
    VrbZoekStap f = z;
    f.dx = sx - fx, f.dy = sy - fy, f.ex = ex - fx, f.ey = ey - fy;
    if (z.leider) Vrb_LokNaarFig(la, z.lx, z.ly, &f.lx, &f.ly);
    return Vrb_VrijeTekst(dc, fx, fy, h, Krg(uitlijning), tekst, f);
}

int32_t Vrb_VrijeTekstLok(CKrgPagina* dc, const STR_LOKASS* la, float x, float y, float hoek, int32_t uitlijning,
                          const char* tekst, float dx, float dy, int32_t n) {
    return Vrb_VrijeTekstLok(dc, la, x, y, hoek, uitlijning, tekst, VrbZoekStap{dx, dy, n, true});
}

void Vrb_TekstLok(CKrgPagina* dc, const STR_LOKASS* la, float x, float y, float hoek, int32_t uitlijning,
                  const char* tekst) {
    Vrb_VrijeTekstLok(dc, la, x, y, hoek, uitlijning, tekst, 0.0f, 0.0f, 0);
}

void Vrb_BoogLok(CKrgPagina* dc, const STR_LOKASS* la, float x, float y, float straal, float begin, float eind) {
    float fx, fy;
    Vrb_LokNaarFig(la, x, y, &fx, &fy);
    krg_ArcCen(dc, fx, fy, straal, begin + la->hoek, eind + la->hoek);
}

void Vrb_KrachtPijlLok(CKrgPagina* dc, const STR_LOKASS* la, float x, float y, float hoek, float grootte,
                       const char* tekst, float tekstHoek) {
    float fx, fy;
    Vrb_LokNaarFig(la, x, y, &fx, &fy);
    const float h = la->hoek + hoek, c = std::cos(h * kGraad), s = std::sin(h * kGraad);
    krg_MoveTo(dc, fx, fy);
    krg_LineTo(dc, fx + grootte * c, fy + grootte * s);
    const float kop[6] = {0.8f, -0.1f, 0.8f, 0.1f, 1.0f, 0.0f};
    krg_PolyFillPunten(dc, kop, 3, fx, fy, h, grootte, 1);
    if (tekst && *tekst) krg_TextOut(dc, fx + 1.1f * grootte, fy, la->hoek + tekstHoek, Krg(5), tekst, -1);
}

void Vrb_MomentPijlLok(CKrgPagina* dc, const STR_LOKASS* la, float x, float y, float diameter, float begin, float eind,
                       int32_t richting, const char* tekst) {
    float fx, fy;
    Vrb_LokNaarFig(la, x, y, &fx, &fy);
    const float r = diameter / 2.0f;
    krg_ArcCen(dc, fx, fy, r, begin + la->hoek, eind + la->hoek);
    const float a = (richting < 0 ? eind : begin) + la->hoek;
    const float draai = richting < 0 ? a + 90.0f : a - 90.0f;
    const float kop[6] = {0.2f, 0.0f, 0.0f, -0.1f, 0.0f, 0.1f};
    krg_PolyFillPunten(dc, kop, 3, fx + r * std::cos(a * kGraad), fy + r * std::sin(a * kGraad), draai, diameter, 1);
    if (tekst && *tekst) krg_TextOut(dc, fx + r, fy + r, 0.0f, Krg(1), tekst, -1);
}
