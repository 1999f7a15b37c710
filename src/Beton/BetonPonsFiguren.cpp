// The two punching figures: the geometry (a section through slab and column above the plan with
// its dimensions, force and moments) and the stirrup rows with the advice lines.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <string>

#include "BetonModules.h"
#include "BetonPons.h"
#include "BetonPonsUitvoer.h"
#include "BetonUitvoerGedeeld.h"
#include "CQnApplicationInfo.h"
#include "plat_krbet.h"
#include "plat_krgrf.h"
#include "krmbx.h"
#include "krutl.h"
#include "plat_krlib.h"

namespace {

constexpr float kPiF = 3.1415927f;
constexpr COLORREF kGrijs = RGB(192, 192, 192);
constexpr COLORREF kGeenKwast = 0xFFFFFFFFu;
// The page's pens: solid, and the broken lines of the outer perimeter and of centre lines and
// continuations (the page draws its style 2 dotted, its style 1 dashed).
constexpr int32_t kVol = 0, kOmtrekPen = 1, kVervolgPen = 2;
// The page's text alignment: units horizontal (0 left, 1 centre, 2 right), tens vertical (1 middle, 3 bottom).
constexpr int32_t kBegin = 30, kMidden = 31, kEind = 32, kRechtsMidden = 12, kLinksMidden = 10;

struct Figuurstaat {
    float x0 = 0, y0 = 0, cx = 0, cy = 0;
};
Figuurstaat& Staat() {
    static Figuurstaat s;
    return s;
}

bool NietNul(double v) { return std::fabs(v) > DBL_EPSILON; }

// n page units (0.1 mm) in model units of the current figure.
float Pe(const CKrgPagina* p, float n) { return n * 0.1f * p->schaal; }

void Pen(CKrgPagina* p, int32_t stijl, float breedte = 0.0f) { krg_SelectPen(p, stijl, breedte, RGB(0, 0, 0), 1); }

void Lijn(CKrgPagina* p, float xa, float ya, float xb, float yb) {
    PonsFig_VerplaatsNaar(p, xa, ya);
    PonsFig_LijnNaar(p, xb, yb);
}

// A grey rectangle between two corners (relative to the origin), with or without its outline;
// filled through the page's own polygon fill, which the page records, not a device-context region.
void GrijsVlak(CKrgPagina* p, float xa, float ya, float xb, float yb, bool omtrek) {
    const Figuurstaat& s = Staat();
    const float xy[8] = {s.x0 + xa, s.y0 + ya, s.x0 + xb, s.y0 + ya, s.x0 + xb, s.y0 + yb, s.x0 + xa, s.y0 + yb};
    const int32_t n = 4;
    krg_SelectBrush(p, kGrijs);
    krg_VulVeelhoeken(p, xy, &n, 1);
    krg_SelectBrush(p, kGeenKwast);
    if (!omtrek) return;
    PonsFig_VerplaatsNaar(p, xa, ya);
    PonsFig_LijnNaar(p, xb, ya);
    PonsFig_LijnNaar(p, xb, yb);
    PonsFig_LijnNaar(p, xa, yb);
    PonsFig_LijnNaar(p, xa, ya);
}

void GrijzeCirkel(CKrgPagina* p, float x, float y, float straal) {
    const Figuurstaat& s = Staat();
    krg_SelectBrush(p, kGrijs);
    krg_Ellipse(p, s.x0 + x - straal, s.y0 + y - straal, s.x0 + x + straal, s.y0 + y + straal);
    krg_SelectBrush(p, kGeenKwast);
    krg_Cir(p, s.x0 + x, s.y0 + y, straal);
}

void Tekst(CKrgPagina* p, float x, float y, int32_t uitlijning, const std::string& t) {
    const Figuurstaat& s = Staat();
    krg_TextOut(p, s.x0 + x, s.y0 + y, 0.0f, uitlijning, t.c_str(), static_cast<int32_t>(t.size()));
}

// The value at width n + 1 with n decimals (its own decimals, at most 3), and the unit.
std::string Waarde(double v, const char* eenheid) {
    const int n = std::min(Beton_AantalDecimalen(std::fabs(v)), 3);
    char uit[48];
    std::snprintf(uit, sizeof uit, "%*.*f", n + 1, n, std::fabs(v));
    return std::string(uit) + eenheid;
}

std::string Tekst1(const char* formaat, KrgArg a) {
    std::string uit;
    if (!krg_Formatteer(uit, formaat, &a, 1)) uit.clear();
    return uit;
}
KrgArg Getal(double v) {
    KrgArg a{KrgArg::Dbl};
    a.d = v;
    return a;
}
KrgArg Geheel(double v) {
    KrgArg a{KrgArg::Int};
    a.i = static_cast<long long>(std::clamp(v, -2e9, 2e9));
    return a;
}

// Opens the figure frame: on paper at the print position, on screen over the window.
bool Kader(CKrgPagina* p, float x0, float y0, float breedte, float hoogte, float xmin, float ymin, float xmax,
           float ymax) {
    // The page keeps no device-context state to save and restore around the figure.
    if (p->scherm) {
        krg_ClipRgnSet(p, 0.0f, 0.0f, breedte, hoogte);
        return krg_Init_Fig(p, 0.0f, 0.0f, breedte, hoogte, 0, xmin, ymin, xmax, ymax, 1, 1) != 0;
    }
    return krg_Init_Fig(p, x0, y0, breedte, hoogte, 0, xmin, ymin, xmax, ymax, 1, 0) != 0;
}

void Sluit(CKrgPagina* p) {
    krg_HoudTekstenVast(p, 0);
    Pen(p, kVol);
    krg_SelectBrush(p, kGeenKwast);
    krg_Set_Schaal(p, 0.0f);
    krg_ClipRgnEnd(p);
    krg_FigEnd(p);
    krg_Sel_font(p, 2);
}

// A moment vector: a shaft of `lengte` x 30/s from (x, y) in direction (ux, uy) with two heads at
// its end (positive moment) or at its start (negative), and the value beside it.
void MomentVector(CKrgPagina* p, float x, float y, float ux, float uy, float lengte, double M, bool verticaal) {
    if (std::fabs(M) <= DBL_EPSILON) return;
    const float a = Pe(p, 30.0f), l = lengte * a;
    Lijn(p, x, y, x + ux * l, y + uy * l);
    const Figuurstaat& s = Staat();
    if (M > 0.0) {
        PonsFig_Pijl(p, s.x0 + x + ux * l, s.y0 + y + uy * l, -ux, -uy);
        PonsFig_Pijl(p, s.x0 + x + ux * (l - a), s.y0 + y + uy * (l - a), -ux, -uy);
    } else {
        PonsFig_Pijl(p, s.x0 + x, s.y0 + y, ux, uy);
        PonsFig_Pijl(p, s.x0 + x + ux * a, s.y0 + y + uy * a, ux, uy);
    }
    const std::string t = Waarde(M, BetonModuleTekst(321));
    if (verticaal) Tekst(p, x + a / 3.0f, y + uy * l / 2.0f, kLinksMidden, t);
    else Tekst(p, x + ux * l / 2.0f, y + Pe(p, 10.0f), kBegin, t);
}

}  // namespace

void PonsFig_ZetOorsprong(float x, float y) {
    Staat().x0 = x;
    Staat().y0 = y;
}

void PonsFig_VerplaatsNaar(CKrgPagina* p, float x, float y) {
    Figuurstaat& s = Staat();
    s.cx = s.x0 + x;
    s.cy = s.y0 + y;
    krg_MoveTo(p, s.cx, s.cy);
}

void PonsFig_LijnNaar(CKrgPagina* p, float x, float y) {
    Figuurstaat& s = Staat();
    s.cx = s.x0 + x;
    s.cy = s.y0 + y;
    krg_LineTo(p, s.cx, s.cy);
}

void PonsFig_VerplaatsRelatief(CKrgPagina* p, float dx, float dy) {
    Figuurstaat& s = Staat();
    s.cx += dx;
    s.cy += dy;
    krg_MoveTo(p, s.cx, s.cy);
}

void PonsFig_LijnRelatief(CKrgPagina* p, float dx, float dy) {
    Figuurstaat& s = Staat();
    s.cx += dx;
    s.cy += dy;
    krg_LineTo(p, s.cx, s.cy);
}

void PonsFig_Maatlijn(CKrgPagina* p, const char* label, float x1, float y1, float x2, float y2, int plaats,
                      bool tekstOnder) {
    if (!p) return;
    const float len = std::hypot(x2 - x1, y2 - y1);
    if (len < static_cast<float>(DBL_EPSILON)) return;
    float tx = 0, ty = 0;
    int32_t code = 0;
    switch (plaats) {
        case -1: tx = x1, ty = y1, code = kBegin; break;
        case 0: tx = (x1 + x2) / 2.0f, ty = (y1 + y2) / 2.0f, code = kMidden; break;
        case 1: tx = x2, ty = y2, code = kEind; break;
        default: return;
    }
    if (tekstOnder) code -= 10;  // hangs under the line (tens 2: top-aligned)
    // A text turned by r reads upwards; along a line drawn downwards its ends swap.
    if (y2 < y1 && plaats != 0) code += plaats == -1 ? 2 : -2;
    const float r = std::acos(std::min((x2 - x1) / len, 1.0f));
    std::string t;
    if (!label || !*label) {
        t = Tekst1("%2.0f", Getal(len));
    } else {
        const KrgArg a[2] = {{KrgArg::Str, 0, 0.0, label}, Getal(len)};
        if (!krg_Formatteer(t, "%s=%2.0f", a, 2)) t.clear();
    }
    if (t.size() > 14) t.resize(14);
    const Figuurstaat& s = Staat();
    // The text stands clear of its line and of the strokes at its ends (25/s long, reaching 12.5/s
    // across and along the line): 18/s across the line on its side and, at an end, along it. A text
    // over the line takes the other side where its own meets something of the figure (0.4 mm
    // clear), else it stands on the line's axis past one of its ends; one asked under the line
    // stays there.
    const float ux = std::cos(r), uy = std::sin(r), nx = -uy, ny = ux;
    auto plek = [&](float x, float y, int32_t c) {
        const int32_t hor = c % 10, ver = c / 10 % 10;
        const float langs = hor == 0 ? Pe(p, 18.0f) : hor == 2 ? -Pe(p, 18.0f) : 0.0f;
        const float dwars = ver == 2 ? -Pe(p, 18.0f) : ver == 3 ? Pe(p, 18.0f) : 0.0f;  // top-aligned: under the line
        return KRG_TEKSTPLEK{s.x0 + x + langs * ux + dwars * nx, s.y0 + y + langs * uy + dwars * ny, c, 0.0f, 0.0f};
    };
    // The ends along the text's direction (a line drawn downwards runs against it).
    const bool mee = (x2 - x1) * ux + (y2 - y1) * uy >= 0.0f;
    const float xe = mee ? x2 : x1, ye = mee ? y2 : y1, xb = mee ? x1 : x2, yb = mee ? y1 : y2;
    const KRG_TEKSTPLEK plekken[4] = {plek(tx, ty, code), plek(tx, ty, code - 10), plek(xe, ye, 10), plek(xb, yb, 12)};
    krg_VrijeTekst(p, plekken, tekstOnder ? 1 : 4, r * 180.0f / kPiF, t.c_str(), 0, -0.4f);
    const float streep = Pe(p, 25.0f);
    const auto strepen = [&] {
        for (float hoek : {r, r + kPiF / 2.0f, r + kPiF / 4.0f}) {
            const float dx = std::cos(hoek) * streep, dy = std::sin(hoek) * streep;
            PonsFig_VerplaatsRelatief(p, -dx / 2.0f, -dy / 2.0f);
            PonsFig_LijnRelatief(p, dx, dy);
            PonsFig_VerplaatsRelatief(p, -dx / 2.0f, -dy / 2.0f);
        }
    };
    PonsFig_VerplaatsNaar(p, x1, y1);
    strepen();
    PonsFig_LijnNaar(p, x2, y2);
    strepen();
}

void PonsFig_Pijl(CKrgPagina* p, float x, float y, float ux, float uy) {
    if (!p) return;
    const float s = Pe(p, 1.0f);
    const float punten[4][2] = {{0, 0}, {30, 12}, {30, -12}, {0, 0}};
    float xy[8];
    for (int i = 0; i < 4; ++i) {
        const float px = punten[i][0] * s, py = punten[i][1] * s;
        xy[2 * i] = x + px * ux - py * uy;
        xy[2 * i + 1] = y + px * uy + py * ux;
    }
    const Figuurstaat& st = Staat();
    PonsFig_VerplaatsNaar(p, xy[0] - st.x0, xy[1] - st.y0);
    for (int i = 1; i < 4; ++i) PonsFig_LijnNaar(p, xy[2 * i] - st.x0, xy[2 * i + 1] - st.y0);
    const CQnApplicationInfo* info = QnGetAppInfo();
    if (info ? info->IsTestRun() : KRLIB_GetQuarnTestAuto()) return;
    const int32_t n = 4;
    krg_SelectBrush(p, RGB(0, 0, 0));
    krg_VulVeelhoeken(p, xy, &n, 1);
    krg_SelectBrush(p, kGeenKwast);
}

void Pons_TekenGeometrie(CKrgPagina* p, const Str_Beton_Pons_Deuvels* r, float breedte, float hoogte) {
    if (!p || !r) return;
    const EN2_PONS_WAARDEN w = PonsWaarden(r);
    const float d = static_cast<float>(w.d > 0.0 ? w.d : r->Dikte);
    const float c1 = static_cast<float>(r->C1), a1 = static_cast<float>(std::max(r->RandAfstand1, 0.0));
    const bool rond = r->GeometrieOptie[0] != 0, kopRond = r->GeometrieOptie[2] != 0;
    const float c2 = rond ? c1 : static_cast<float>(r->C2), a2 = static_cast<float>(std::max(r->RandAfstand2, 0.0));
    const float lH1 = static_cast<float>(r->GeometrieWaarde[0]), lH2 = static_cast<float>(r->GeometrieWaarde[1]);
    const float hH = static_cast<float>(r->GeometrieWaarde[2]);
    const int32_t positie = r->GeometrieOptie1;
    const bool kind4 = r->GeometrieOptie2 != 3;
    const float hd = d + 30.0f, t = hd / 3.0f;
    const float e = std::trunc(c1 / 2.0f + a1);
    const float WH = c1 + 2.0f * lH1;
    const float DH = std::trunc(!kopRond ? c2 + 2.0f * lH2 : c1 + 2.0f * lH1);
    const float ceq = rond ? c1 : 2.0f * (c1 + c2) / kPiF;
    const bool kop = NietNul(hH);
    if (!(d > 0.0f) || !(c1 > 0.0f)) return;

    // 1. The window, then again widened by 200 page units on every side.
    const float xR = WH + e, xL = positie == 0 ? -xR : -e;
    const float yBot = -(hH + hd + 1.1f * hd);
    const float yTop = hd + DH + a2 + (positie == 2 ? e : 0.0f);
    if (!krg_FigStart(p, hoogte + 2.0f)) return;
    const float px = (p->papier ? p->printX : 0.0f) + 10.0f, py = p->printY + 2.0f;
    if (!Kader(p, px, py, breedte, hoogte, xL, yBot, xR, yTop)) {
        Sluit(p);
        return;
    }
    const float rand = Pe(p, 200.0f);
    if (!Kader(p, px, py, breedte, hoogte, xL - rand, yBot - rand, xR + rand, yTop + rand)) {
        Sluit(p);
        return;
    }
    // The dimension texts take their side against the whole figure.
    krg_HoudTekstenVast(p, 1);
    const float m = Pe(p, 50.0f);

    // 2. The section.
    PonsFig_ZetOorsprong(0.0f, yTop);
    Pen(p, kVol);
    const float boven = kind4 ? 0.0f : -(hH + 1.1f * hd), onder = boven - hd;
    GrijsVlak(p, xL, boven, xR, onder, false);
    float kolomEind = 0.0f, kopVlak = 0.0f;
    if (kind4) {
        if (kop && NietNul(lH1)) GrijsVlak(p, std::max(-WH / 2.0f, xL), onder, WH / 2.0f, onder - hH, true);
        const float k0 = onder - hH;
        kolomEind = k0 - hd;
        GrijsVlak(p, -c1 / 2.0f, k0, c1 / 2.0f, kolomEind, false);
        Lijn(p, -c1 / 2.0f, k0, -c1 / 2.0f, kolomEind);
        Lijn(p, c1 / 2.0f, k0, c1 / 2.0f, kolomEind);
        kopVlak = onder;
    } else {
        if (kop && NietNul(lH1)) GrijsVlak(p, std::max(-WH / 2.0f, xL), boven, WH / 2.0f, boven + hH, true);
        const float k0 = boven + hH;
        kolomEind = k0 + hd;
        GrijsVlak(p, -c1 / 2.0f, k0, c1 / 2.0f, kolomEind, false);
        Lijn(p, -c1 / 2.0f, k0, -c1 / 2.0f, kolomEind);
        Lijn(p, c1 / 2.0f, k0, c1 / 2.0f, kolomEind);
        kopVlak = boven;
    }
    Lijn(p, xL, boven, xR, boven);
    Lijn(p, xL, onder, xR, onder);
    const float wapening = kind4 ? boven - 30.0f : onder + 30.0f;
    Lijn(p, xL, wapening, xR, wapening);
    Pen(p, kVervolgPen);
    Lijn(p, xR, boven + t, xR, onder - t);
    if (positie == 0) Lijn(p, xL, boven + t, xL, onder - t);
    Lijn(p, -c1 / 2.0f - t, kolomEind, c1 / 2.0f + t, kolomEind);
    Pen(p, kVol);
    if (positie != 0) Lijn(p, xL, boven, xL, onder);
    if (kop) {
        const float xh = c1 / 2.0f + lH1 + m;
        PonsFig_Maatlijn(p, "hH", xh, kopVlak, xh, kind4 ? kopVlak - hH : kopVlak + hH, -1);
    }
    PonsFig_Maatlijn(p, "d", xR + m, wapening, xR + m, kind4 ? onder : boven, 0);

    // 6. The force, on the column axis in the section.
    if (r->Waarde264 > DBL_EPSILON) {
        const float a = Pe(p, 30.0f), l = 3.0f * a;
        const float y0 = kind4 ? kolomEind - l : kolomEind + l;
        const float uy = kind4 ? 1.0f : -1.0f;
        Lijn(p, 0.0f, y0, 0.0f, kolomEind);
        const Figuurstaat& s = Staat();
        PonsFig_Pijl(p, s.x0, s.y0 + kolomEind, 0.0f, -uy);
        Tekst(p, -c1 / 2.0f - Pe(p, 12.0f), y0 + uy * l / 2.0f, kRechtsMidden, Waarde(r->Waarde264, BetonModuleTekst(322)));
    }

    // 3. The plan.
    PonsFig_ZetOorsprong(0.0f, yBot - hd);
    const float yb = hd, yt = hd + hd / 2.0f + DH + a2 + (positie == 2 ? a2 : 0.0f);
    Pen(p, positie == 0 ? kVervolgPen : kVol);
    Lijn(p, xL, yb, xL, yt);
    Pen(p, kVervolgPen);
    Lijn(p, xL, yt, xR, yt);
    Lijn(p, xR, yt, xR, yb);
    Pen(p, positie == 2 ? kVol : kVervolgPen);
    Lijn(p, xR, yb, xL, yb);
    Pen(p, kVol);
    const float as = positie == 2 ? hd + c2 / 2.0f + a2 : hd + (DH + a2) / 2.0f + hd / 4.0f;
    if (rond) GrijzeCirkel(p, 0.0f, as, c1 / 2.0f);
    else GrijsVlak(p, -c1 / 2.0f, as - c2 / 2.0f, c1 / 2.0f, as + c2 / 2.0f, true);
    if (kop) {
        if (!kopRond && (NietNul(lH1) || NietNul(lH2))) {
            const float onderHelft = positie == 2 ? std::min(DH / 2.0f, c2 / 2.0f + a2) : DH / 2.0f;
            const float xa = std::max(-WH / 2.0f, xL);
            Lijn(p, xa, as - onderHelft, WH / 2.0f, as - onderHelft);
            PonsFig_LijnNaar(p, WH / 2.0f, as + DH / 2.0f);
            PonsFig_LijnNaar(p, xa, as + DH / 2.0f);
            PonsFig_LijnNaar(p, xa, as - onderHelft);
        } else if (kopRond && NietNul(lH1)) {
            const float R = WH / 2.0f;
            const Figuurstaat& s = Staat();
            float van = -180.0f, tot = 180.0f;
            if (positie == 1 && e < R) {
                const float th = std::acos(e / R) * 180.0f / kPiF;
                van = th - 180.0f, tot = 180.0f - th;
            } else if (positie == 2 && R >= e) {
                const float th = std::acos(e / R) * 180.0f / kPiF;
                van = th - 180.0f, tot = 180.0f - th;
            } else if (positie == 2 && R >= c1 / 2.0f + a2) {
                const float thy = std::acos((c1 / 2.0f + a2) / R) * 180.0f / kPiF;
                van = thy - 90.0f, tot = 270.0f - thy;
            }
            krg_ArcCen(p, s.x0, s.y0 + as, R, van, tot);
        }
    }

    // 4. The plan's dimensions.
    float ya1 = hd - m;
    if (!rond) {
        const float xc = lH1 <= c1 / 2.0f ? c1 / 2.0f + lH1 + m : std::max((lH1 + c1) / 2.0f, c1 / 2.0f + m);
        PonsFig_Maatlijn(p, "c2", xc, as - c2 / 2.0f, xc, as + c2 / 2.0f, 0);
        float yc = positie == 2 ? as + c2 / 2.0f + lH1 + Pe(p, 25.0f) : as - c2 / 2.0f - (xc - c1 / 2.0f);
        // Below the column a text over the line would reach the plan's outline: the line goes under
        // the outline then, its text hanging under it.
        float tb = 0, th = 0;
        krg_Text_Afm(p, "c", 1, 0.0f, &tb, &th);
        const bool onder = positie != 2 && yc < hd + th * p->schaal;
        if (onder) yc = std::min(yc, hd - Pe(p, 10.0f));
        PonsFig_Maatlijn(p, "c1", -c1 / 2.0f, yc, c1 / 2.0f, yc, 0, onder);
        if (onder) ya1 = std::min(ya1, yc - m);
    }
    // Under its line, clear of the "c1" dimension above it.
    if (positie != 0) PonsFig_Maatlijn(p, "a1", xL, ya1, xL + a1, ya1, 0, true);
    if (positie == 2) PonsFig_Maatlijn(p, "a2", xL - m, hd, xL - m, hd + a2, 0);
    if (kop) {
        const float yk = as + DH / 2.0f + m;
        if (kopRond && NietNul(lH1)) {
            float tb = 0, th = 0;
            krg_Text_Afm(p, "c", 1, 0.0f, &tb, &th);
            PonsFig_Maatlijn(p, "c", -ceq / 2.0f, yk + m, ceq / 2.0f, yk + m, 6.0f * tb * p->schaal > ceq ? 1 : 0);
            PonsFig_Maatlijn(p, "lH", c1 / 2.0f, yk, c1 / 2.0f + lH1, yk, -1);
        } else if (!kopRond) {
            if (NietNul(lH1)) PonsFig_Maatlijn(p, "lH1", c1 / 2.0f, yk, c1 / 2.0f + lH1, yk, -1);
            if (NietNul(lH2)) {
                const float xk = c1 / 2.0f + lH2 + Pe(p, 75.0f);
                // On its far side, clear of the "c2" dimension beside it.
                PonsFig_Maatlijn(p, "lH2", xk, as + c2 / 2.0f, xk, as + c2 / 2.0f + lH2, 1, true);
            }
        }
    }

    // 5. The moments.
    const double M1 = r->Waarde288[0], M2 = r->Waarde288[1];
    const float a = Pe(p, 30.0f);
    // A horizontal vector starts beyond the head and the dimensions beside the column.
    const float xv = c1 / 2.0f + std::max({lH1, lH2, 0.0f}) + Pe(p, 150.0f);
    if (positie == 0) {
        MomentVector(p, 0.0f, as - c2 / 2.0f - 2.0f * m - 3.0f * a, 0.0f, 1.0f, 3.0f, M2, true);
        MomentVector(p, xv, as, 1.0f, 0.0f, 3.0f, M1, false);
    } else if (positie == 1) {
        MomentVector(p, xv, as, 1.0f, 0.0f, 3.0f, M1, false);
    } else {
        MomentVector(p, 0.0f, e + hd, 0.0f, 1.0f, 2.0f, M2, true);
        MomentVector(p, xL + 4.0f * a, as + c2 / 2.0f + 2.0f * m, 1.0f, 0.0f, 2.0f, M1, false);
    }
    Sluit(p);
}

PonsBeugelRijen PonsBeugelIndeling(double xOut, double d, double sr, double k) {
    PonsBeugelRijen b;
    if (!(sr > 0.0)) return b;
    b.x1 = 0.3 * d;
    b.m = static_cast<int32_t>(std::clamp(std::trunc((xOut - k * d - 0.5 * d) / sr), -1e6, 1e6));
    b.rijen = b.m + 2;
    b.n = b.m + 1;
    const double extra = xOut - (b.n * sr + b.x1) - k * d;
    if (extra > 0.0) {
        b.extra = extra;
        b.x1 = 0.3 * d + extra;
    }
    return b;
}

std::vector<std::string> Pons_AdviesRegels(const Str_Beton_Pons_Deuvels* r) {
    if (!r) return {};
    const PonsUitvoerResultaten u = PonsResultatenVanRecord(r);
    const double q0 = u.omtrek[0].q;
    const float sr = static_cast<float>(r->RadialeAfstand), st = static_cast<float>(r->TangentieleAfstand);
    const double ds = r->MinOppervlak;
    if (q0 < DBL_EPSILON || !(sr > 0.0f)) return {};
    const double opp = q0 * static_cast<double>(sr);
    const double beugel = ds > 0.0 ? std::ceil(opp / (krutl::kPiKwart * ds * ds) * 0.5) : 0.0;
    const auto twee = [](const char* formaat, KrgArg a, KrgArg b) {
        const KrgArg args[2] = {a, b};
        std::string s;
        if (!krg_Formatteer(s, formaat, args, 2)) s.clear();
        return s;
    };
    return {Tekst1(BetonModuleTekst(328), Geheel(std::trunc(opp))),
            twee(BetonModuleTekst(329), Geheel(beugel), Geheel(ds)), twee(BetonModuleTekst(330), Geheel(sr), Geheel(st))};
}

void Pons_TekenBeugels(CKrgPagina* p, const Str_Beton_Pons_Deuvels* r, float breedte, float hoogte) {
    if (!p || !r) return;
    const PonsUitvoerResultaten u = PonsResultatenVanRecord(r);
    const double q0 = u.omtrek[0].q;
    // 1. Nothing to set out without reinforcement.
    if (q0 < DBL_EPSILON) return;
    const int32_t optie = r->GeometrieOptie[3] != 0 ? 1 : 0;
    const float xOut = static_cast<float>(optie == 1 ? u.omtrek[1].D2 : u.omtrek[1].D3);
    const float d = static_cast<float>(u.d0[1]);
    const float c1 = static_cast<float>(r->C1), a1 = static_cast<float>(std::max(r->RandAfstand1, 0.0));
    const float lH1 = static_cast<float>(r->GeometrieWaarde[0]), hH = static_cast<float>(r->GeometrieWaarde[2]);
    const float sr = static_cast<float>(r->RadialeAfstand);
    const float hoek = static_cast<float>(r->Hoek > 0.0 ? r->Hoek : 90.0);
    const bool binnen = r->GeometrieOptie1 == 0, kind4 = r->GeometrieOptie2 != 3;
    const float hd = d + 30.0f, t = hd / 3.0f;
    if (!(d > 0.0f) || !(sr > 0.0f)) return;

    // 2. The frame, with room above for the advice lines on the screen; on paper the report prints
    // them as its lines above the figure (Pons_AdviesRegels), so that the text report has them too.
    const float W = binnen ? 2.0f * t + xOut + c1 : xOut + t + c1 + a1;
    const float top = kind4 ? 0.0f : hH + t, bottom = kind4 ? -(hd + hH + t) : -hd;
    float tb = 0, th = 0;
    krg_TextAfmetingVanStandaardTekst(p, &tb, &th);
    if (!krg_FigStart(p, hoogte + 2.0f)) return;
    // On paper the room above the slab keeps the column's and the section's lines (a quarter of
    // the depth above it) clear of the advice lines printed before the figure.
    const float advies = p->scherm ? 3.9f * th : 2.0f * th;
    const float fx = p->scherm ? 2.0f : (p->papier ? p->printX : 0.0f) + 12.0f;
    const float fy = p->scherm ? advies + 2.0f : p->printY + 4.0f + advies;
    const float fh = hoogte - 4.0f - 4.0f * th - advies, fb = breedte - 4.0f;
    if (!Kader(p, fx, fy, fb, fh, 0.0f, bottom, W, top)) {
        Sluit(p);
        return;
    }
    krg_HoudTekstenVast(p, 1);  // the dimension texts take their side against the whole figure
    PonsFig_ZetOorsprong(0.0f, 0.0f);
    const float m = Pe(p, 50.0f);

    // 3. Slab, head and column.
    const float links = binnen ? t : a1, xf = links + c1;
    const float kopBuiten = std::max(links - lH1, 0.0f);
    Pen(p, kVol);
    GrijsVlak(p, 0.0f, 0.0f, W, -hd, false);
    float kolomEind;
    if (kind4) {
        if (NietNul(hH)) GrijsVlak(p, kopBuiten, -hd, xf + lH1, -hd - hH, true);
        kolomEind = -hd - hH - t;
        GrijsVlak(p, links, -hd - hH, xf, kolomEind, true);
    } else {
        if (NietNul(hH)) GrijsVlak(p, kopBuiten, 0.0f, xf + lH1, hH, true);
        kolomEind = hH + t;
        GrijsVlak(p, links, hH, xf, kolomEind, true);
    }
    Pen(p, kVervolgPen);
    Lijn(p, links - hd / 4.0f, kolomEind, xf + hd / 4.0f, kolomEind);
    if (binnen) Lijn(p, 0.0f, hd / 4.0f, 0.0f, -hd - hd / 4.0f);
    Lijn(p, W, hd / 4.0f, W, -hd - hd / 4.0f);
    Pen(p, kVol, 0.15f);
    Lijn(p, 0.0f, 0.0f, W, 0.0f);
    Lijn(p, 0.0f, -hd, W, -hd);
    if (!binnen) Lijn(p, 0.0f, 0.0f, 0.0f, -hd);
    Pen(p, kVol);
    const float xm = W + 1.5f * m;
    if (NietNul(hH) && NietNul(lH1))
        PonsFig_Maatlijn(p, "hH", xm, kind4 ? -hd : 0.0f, xm, kind4 ? -hd - hH : hH, 0);
    PonsFig_Maatlijn(p, "d", xm, -hd, xm, -30.0f, 1);

    // 4. The stirrup rows.
    const PonsBeugelRijen rij = PonsBeugelIndeling(xOut, d, sr, NA2_P11_6_4_5_h4_k());
    const float x1 = xf + static_cast<float>(rij.x1), xo = xf + xOut;
    const float cot = std::fabs(hoek - 90.0f) < 1e-4f ? 0.0f : 1.0f / std::tan(hoek * kPiF / 180.0f);
    Pen(p, kVol, 0.75f);
    for (int32_t i = 0; i < rij.rijen; ++i) {
        const float xi = x1 + static_cast<float>(i) * sr;
        float yBoven = -30.0f, yOnder = -hd + 30.0f;
        if (NietNul(hH) && xi < xf + lH1) {
            if (kind4) yOnder = -hd - hH + 30.0f;
            else yBoven = hH - 30.0f;
        }
        const float h = yBoven - yOnder;
        // Centred on its row, half the run each side (h/tan each side would lean it flatter).
        const float xa = std::max(xi - h * cot / 2.0f, 0.0f), xb = std::min(xi + h * cot / 2.0f, W);
        Lijn(p, xa, yBoven, xb, yOnder);
    }
    const float xl = x1 + static_cast<float>(rij.n) * sr;

    // 5. The chain of dimensions and u_out.
    Pen(p, kVol);
    const float yk = kind4 ? bottom - 2.0f * m : bottom - 2.9f * th * p->schaal;
    std::string eerste = BetonModuleTekst(323);
    if (rij.extra > 0.0) eerste = Tekst1(BetonModuleTekst(324), Getal((0.3 * d + rij.extra) / d));
    PonsFig_Maatlijn(p, eerste.c_str(), xf, yk, x1, yk, 1);
    {
        const KrgArg a[2] = {Geheel(rij.n), Geheel(sr)};
        std::string midden;
        if (!krg_Formatteer(midden, BetonModuleTekst(325), a, 2)) midden.clear();
        // Over the line between the texts at its two ends, under it where they leave no room.
        PonsFig_Maatlijn(p, midden.c_str(), x1, yk, xl, yk, 0);
    }
    PonsFig_Maatlijn(p, BetonModuleTekst(326), xl, yk, xo, yk, -1);
    PonsFig_Maatlijn(p, BetonModuleTekst(327), xf, yk - th * p->schaal, xo, yk - th * p->schaal, 0, true);
    Pen(p, kOmtrekPen);
    Lijn(p, xo, 0.0f, xo, -hd);
    Pen(p, kVol);

    // 6. The advice lines, on the screen.
    if (p->scherm) {
        const std::vector<std::string> regels = Pons_AdviesRegels(r);
        for (size_t i = 0; i < regels.size(); ++i)
            Tekst(p, tb * p->schaal, top + static_cast<float>(3 - i) * th * p->schaal, 0, regels[i]);
    }
    Sluit(p);
}
