/*
 * Draws the parts of structural figures on a page: forces, moments, distributed loads, supports,
 * walls and dimension lines. Fig_Start or Fig_StartVerschoven opens the figure and sets its world
 * window, and the drawing functions then take coordinates in that window. Pen and Kwast objects
 * hold a colour for the length of a scope. Force, moment and load labels pass through Fig_Label,
 * which strips a leading sign and tells some symbols to turn round.
 */
#include "KrConFiguren.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "CQnApplicationInfo.h"
#include "plat_krgrf.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr COLORREF kNavy = RGB(0, 0, 128);
constexpr COLORREF kTeal = RGB(0, 128, 128);
constexpr COLORREF kPaars = RGB(128, 0, 128);
constexpr COLORREF kLichtGroen = RGB(192, 255, 128);
// No RGB() result can equal this, since RGB leaves the top byte 0.
constexpr COLORREF kGeenKwast = 0xFFFFFFFFu;

// The arrow head in unit size: tip at the origin, base 0.2 away with half-width 0.1, pointing
// down at 0 degrees.
constexpr float kPijlKop[] = {0.0f, 0.0f, -0.1f, 0.2f, 0.1f, 0.2f};

// The moment symbol: an open arc from 30 to 300 degrees with its arrow head at the end, 17 points
// in unit size (radius 0.5).
struct MomentSymbool {
    float xy[34];
    MomentSymbool() {
        for (int i = 0; i < 13; ++i) {
            // Steps of 22.5 degrees: i = 0 gives 30 and i = 12 gives 300.
            const double a = (30.0 + 270.0 * i / 12.0) * kPi / 180.0;
            xy[2 * i] = static_cast<float>(0.5 * std::cos(a));
            xy[2 * i + 1] = static_cast<float>(0.5 * std::sin(a));
        }
        // The head at the 300-degree end, along the turning direction.
        const float kop[8] = {0.30f, -0.36f, 0.38f, -0.50f, 0.20f, -0.46f, 0.25f, -0.43f};
        // The 13 arc points fill indices 0 to 25, so the four head points go in 26 to 33.
        std::memcpy(xy + 26, kop, sizeof kop);
    }
};
// A spring across the support: a zigzag of 13 points in unit size.
constexpr float kVeer[26] = {0.0f,  0.0f,  0.0f, -0.1f, -0.15f, -0.15f, 0.15f, -0.25f, -0.15f,
                             -0.35f, 0.15f, -0.45f, -0.15f, -0.55f, 0.15f, -0.65f, -0.15f, -0.75f,
                             0.15f, -0.85f, 0.0f, -0.9f, 0.0f, -1.0f, 0.0f, -1.0f};

// Holds a pen for as long as the object lives. Where a function here needs two pens, an inner
// block ends the first before the second is made.
class Pen {
public:
    Pen(CKrgPagina* p, COLORREF kleur, int stijl = 0) : p_(p) { krg_SelectPen(p, stijl, p->penBreedte, kleur, 0); }
    ~Pen() { krg_SelectOldPen(p_); }

private:
    CKrgPagina* p_;
};
// Unlike Pen this does not bring the earlier choice back: the end of any Kwast selects kGeenKwast,
// so a nested one would leave the outer scope without its colour.
class Kwast {
public:
    Kwast(CKrgPagina* p, COLORREF kleur) : p_(p) { krg_SelectBrush(p, kleur); }
    ~Kwast() { krg_SelectBrush(p_, kGeenKwast); }

private:
    CKrgPagina* p_;
};

void Kop(CKrgPagina* p, FigPunt punt, float hoek, float grootte) {
    krg_PolyFillPunten(p, kPijlKop, 3, punt.x, punt.y, hoek, grootte, 1);
}

// The angle that turns the unit head (pointing down) along the direction (dx, dy).
float HoekLangs(float dx, float dy) {
    // atan2 counts from the positive x-axis, while the unit head points down, at -90 degrees;
    // hence the 90. Direction (1, 0) gives 90, (0, -1) gives 0 and (0, 1) gives 180.
    return static_cast<float>(std::atan2(dy, dx) * 180.0 / kPi + 90.0);
}

// One text height of the current font in figure units.
float TekstHoogte(CKrgPagina* p) {
    float b = 0.0f, h = 0.0f;
    krg_TextAfmetingVanStandaardTekst(p, &b, &h);
    return h;
}

void Tekst(CKrgPagina* p, float x, float y, float hoek, int uitlijning, const char* t) {
    // Null and empty texts stop here, so the drawing functions pass optional labels on unchecked.
    if (t && *t) krg_TextOut(p, x, y, hoek, uitlijning, t, -1);
}

int StartFiguur(CKrgPagina* p, float x, float breedte, float e1, float hoogte, float e2, float figHoogte, float schaal,
                float verschuiving, float offset) {
    if (!p) return 0;
    if (!krg_FigStart(p, figHoogte)) return 0;
    // The left margin counts only when the page has an output handle.
    const float links = p->hUitvoer ? x + p->margeLinks : x;
    const float bruikbaar = p->bladHoogte - p->margeBoven - p->margeOnder;
    // The world window runs from each extent value over width (height) x scale.
    return krg_Init_Fig(p, links, p->printY + verschuiving, bruikbaar, figHoogte - verschuiving - offset, 0, e1, e2,
                        e1 + breedte * schaal, e2 + hoogte * schaal, 1, 1)
               ? 1
               : 0;
}

}  // namespace

// Splits the sign from a label: "-F1" gives "F1" and reversed, "+F1" gives "F1", a bare "-" gives
// the default text and reversed, and null or empty gives the default, not reversed. The answer
// points into one of the two arguments, so it lives no longer than they do.
const char* Fig_Label(const char* label, const char* standaard, bool* omgekeerd) {
    const bool min = label && label[0] == '-';
    if (omgekeerd) *omgekeerd = min;
    if (!label || !*label || std::strcmp(label, "-") == 0 || std::strcmp(label, "+") == 0) return standaard;
    return label[0] == '-' || label[0] == '+' ? label + 1 : label;
}

int Fig_Start(CKrgPagina* p, float x, float breedte, float e1, float hoogte, float e2, float figHoogte, float schaal) {
    return StartFiguur(p, x, breedte, e1, hoogte, e2, figHoogte, schaal, 0.0f, 0.0f);
}

int Fig_StartVerschoven(CKrgPagina* p, float x, float breedte, float e1, float hoogte, float e2, float figHoogte,
                        float schaal, float verschuiving, float offset) {
    return StartFiguur(p, x, breedte, e1, hoogte, e2, figHoogte, schaal, verschuiving, offset);
}

void Fig_Lijn(CKrgPagina* p, float x1, float y1, float x2, float y2) {
    krg_MoveTo(p, x1, y1);
    krg_LineTo(p, x2, y2);
}

void Fig_Vierhoek(CKrgPagina* p, FigPunt a, FigPunt b, FigPunt c, FigPunt d) {
    krg_MoveTo(p, a.x, a.y);
    krg_LineTo(p, b.x, b.y);
    krg_LineTo(p, c.x, c.y);
    krg_LineTo(p, d.x, d.y);
    krg_LineTo(p, a.x, a.y);
}

void Fig_Rechthoek(CKrgPagina* p, FigPunt a, FigPunt b) { Fig_Vierhoek(p, a, {b.x, a.y}, b, {a.x, b.y}); }

// Goes on from where the last move or line ended, so one of those has to come first.
void Fig_LijnNaar(CKrgPagina* p, FigPunt q) { krg_LineTo(p, q.x, q.y); }

void Fig_PijlPunt(CKrgPagina* p, FigPunt q, float hoek, float grootte, const char* label) {
    // The pen and brush are the caller's; nothing is selected here.
    Kop(p, q, hoek, grootte);
    if (!label) return;
    // At 0 degrees and size 100 the label stands 70 above the tip and 25 to the right; at 180
    // degrees it stands 70 below, still beside the head.
    const FigPunt t = Fig_PuntOpCirkel(q.x, q.y, hoek + 90.0f, 0.7f * grootte);
    Tekst(p, t.x + 0.25f * grootte, t.y, 0.0f, 10, label);
}

void Fig_Pijl(CKrgPagina* p, FigPunt q, FigPunt offset, float grootte, const char* label, int richting) {
    Pen pen(p, kNavy);
    Kwast kwast(p, kNavy);
    FigPunt punt{q.x + offset.x, q.y + offset.y};
    float hoek = 0.0f;
    // An upward arrow is turned half round and its tip raised by one size.
    if (richting > 0) {
        hoek = 180.0f;
        punt.y += grootte;
    }
    // The reversal is not asked for, so "-F" prints F and leaves the arrow as it is: only richting
    // turns it.
    Fig_PijlPunt(p, punt, hoek, grootte, Fig_Label(label, "F", nullptr));
}

void Fig_HorizontaleKracht(CKrgPagina* p, FigPunt q, float lengte, const char* label) {
    bool om = false;
    const char* t = Fig_Label(label, "H", &om);
    const float richting = om ? -1.0f : 1.0f;
    Pen pen(p, kNavy);
    Kwast kwast(p, kNavy);
    // The sign of the size sets the direction, not the angle: a plain label passes -lengte, one
    // with a minus +lengte. The text then moves from 250 right of the point to 250 left of it.
    Kop(p, q, 90.0f, -lengte * richting);
    Tekst(p, q.x + 250.0f * richting, q.y, 0.0f, om ? 12 : 10, t);
}

namespace {
// The vertical force's head: the tip at the point, or shifted by the length and turned when the
// label reverses it; answers the label to print.
const char* VerticaleKop(CKrgPagina* p, FigPunt q, float lengte, const char* label) {
    bool om = false;
    const char* t = Fig_Label(label, "V", &om);
    // Ends with this function, so the texts of the callers are drawn after the fill colour is
    // gone; the pen is theirs.
    Kwast kwast(p, kNavy);
    if (om) Kop(p, {q.x, q.y + lengte}, 180.0f, lengte);
    else Kop(p, q, 0.0f, lengte);
    return t;
}
}  // namespace

void Fig_VerticaleKracht(CKrgPagina* p, FigPunt q, float lengte, const char* label) {
    Pen pen(p, kNavy);
    const char* t = VerticaleKop(p, q, lengte, label);
    Tekst(p, q.x, q.y + lengte + 50.0f, 0.0f, 31, t);
}

void Fig_VerticaleKrachtMetTekst(CKrgPagina* p, FigPunt q, float lengte, const char* label, const char* tekst2) {
    Pen pen(p, kNavy);
    const char* t = VerticaleKop(p, q, lengte, label);
    const float x = q.x + 0.5f * lengte + 50.0f, y = q.y + 0.5f * lengte;
    Tekst(p, x, y, 0.0f, 10, t);
    if (tekst2 && *tekst2) {
        float b = 0.0f, h = 0.0f;
        // The width of the first text places the second, with half a text height between them:
        // width 300 and height 100 put it 350 further on.
        krg_Text_Afm(p, t, -1, 0.0f, &b, &h);
        Tekst(p, x + b + 0.5f * h, y, 0.0f, 10, tekst2);
    }
}

void Fig_LastPijlMetWaarde(CKrgPagina* p, FigPunt a, FigPunt b, float waarde, float grootte, float band) {
    Pen pen(p, kNavy);
    Kwast kwast(p, kNavy);
    const bool positief = waarde >= 0.0f;
    // With a left of b the heads point away from each other for 0 and above, and towards each
    // other for a negative value.
    Kop(p, a, positief ? 270.0f : 90.0f, grootte);
    Kop(p, b, positief ? 90.0f : 270.0f, grootte);
    char tekst[64];
    std::snprintf(tekst, sizeof tekst, "%.1f", static_cast<double>(waarde));
    const float mx = 0.5f * (a.x + b.x), my = 0.5f * (a.y + b.y);
    // Over a load band the upper value would stand on its arrows and its label: above the band instead.
    if (band > 0.0f)
        Tekst(p, a.x + 0.25f * (b.x - a.x), my + band + 0.25f * grootte, 0.0f, 31, tekst);
    else
        Tekst(p, mx, my + 0.5f * grootte, 0.0f, 31, tekst);
    Tekst(p, mx, my - 0.5f * grootte, 0.0f, 21, tekst);
}

namespace {

void Symbool(CKrgPagina* p, int soort, FigPunt q, float grootte) {
    // Any kind outside 0 to 3 draws nothing; the callers use -1 for an end without a symbol.
    switch (soort) {
        case 0: krg_PolyPolyFill(p, "Vast010", q.x, q.y, 0.0f, grootte); break;
        case 1: krg_PolyPolyFill(p, "Vast110", q.x, q.y, 0.0f, grootte); break;
        case 2: krg_PolyPolyFill(p, "Inkl", q.x, q.y, 0.0f, grootte); break;
        case 3: krg_PolyFillPunten(p, kVeer, 13, q.x, q.y, 0.0f, grootte, 0); break;
        default: break;
    }
}

int SoortVanCode(int code) {
    switch (code) {
        case 10: return 0;
        case 110: return 1;
        case 111: return 2;
        case 112: return 3;
        default: return -1;
    }
}

}  // namespace

void Fig_Oplegging(CKrgPagina* p, FigLijn l, int begin, int eind, float grootte) {
    Fig_Lijn(p, l.a.x, l.a.y, l.b.x, l.b.y);
    Kwast kwast(p, kLichtGroen);
    // Kind 3 is refused here, so the spring is drawn only for code 112 in Fig_OpleggingMetTekst.
    Symbool(p, begin >= 0 && begin <= 2 ? begin : -1, l.a, grootte);
    Symbool(p, eind >= 0 && eind <= 2 ? eind : -1, l.b, grootte);
}

void Fig_OpleggingMetTekst(CKrgPagina* p, FigLijn l, int code1, int code2, const char* label1, const char* label2) {
    Fig_Lijn(p, l.a.x, l.a.y, l.b.x, l.b.y);
    {
        Kwast kwast(p, kLichtGroen);
        Symbool(p, SoortVanCode(code1), l.a, 500.0f);
        Symbool(p, SoortVanCode(code2), l.b, 500.0f);
    }
    // Measured from the first end only. With a text height of 200 the first label stands 1120
    // below it and the second 1720.
    const float y = l.a.y - 600.0f - 2.6f * TekstHoogte(p);
    Tekst(p, l.a.x, y, 0.0f, 10, label1);
    Tekst(p, l.a.x, y - 600.0f, 0.0f, 10, label2);
}

void Fig_MomentPijl(CKrgPagina* p, FigPunt q, int kwadrant, const char* label, float grootte, float waarde) {
    Pen pen(p, kTeal);
    Kwast kwast(p, kTeal);
    // The value alone picks the shape, with 0 as positive; a minus in the label is stripped
    // without effect.
    krg_PolyPolyFill(p, waarde >= 0.0f ? "MomPijlPos" : "MomPijlNeg", q.x, q.y, 0.0f, grootte);
    const int k = kwadrant >= 1 && kwadrant <= 4 ? kwadrant : 1;
    // Quadrants 1 to 4 give 45, 135, 225 and 315 degrees, and any other number counts as 1.
    // Quadrants 2 and 3 lie left of the point and so take the other alignment.
    const FigPunt t = Fig_PuntOpCirkel(q.x, q.y, 45.0f + 90.0f * static_cast<float>(k - 1), grootte);
    Tekst(p, t.x, t.y, 0.0f, k == 2 || k == 3 ? 12 : 10, Fig_Label(label, "M", nullptr));
}

void Fig_Moment(CKrgPagina* p, int boven, FigPunt q, const char* label) {
    // Computed at the first call and shared by all later ones.
    static const MomentSymbool symbool;
    bool om = false;
    const char* t = Fig_Label(label, "M", &om);
    Pen pen(p, kNavy);
    const float grootte = 600.0f;
    for (int i = 0; i < 17; ++i) {
        // A minus in the label mirrors the x values, which reverses the turning direction.
        const float x = q.x + grootte * (om ? -symbool.xy[2 * i] : symbool.xy[2 * i]);
        const float y = q.y + grootte * symbool.xy[2 * i + 1];
        if (i == 0) krg_MoveTo(p, x, y);
        else krg_LineTo(p, x, y);
    }
    const float h = TekstHoogte(p);
    if (boven) Tekst(p, q.x, q.y + 850.0f + 1.3f * h, 0.0f, 31, t);
    else Tekst(p, q.x, q.y - 600.0f - 1.3f * h, 0.0f, 21, t);
}

void Fig_VerdeeldeLast(CKrgPagina* p, FigPunt a, FigPunt b, const char* label) {
    bool om = false;
    const char* t = Fig_Label(label, "q", &om);
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float lengte = std::sqrt(dx * dx + dy * dy);
    // Keeps the division by the length below from dividing by zero; such a load gets no label
    // either.
    if (lengte <= 0.0f) return;
    const float zijde = om ? -1.0f : 1.0f;
    // The unit normal to the left of a to b: from (0, 0) to (1000, 0) it is (0, 1), so the band
    // lies above the line. A minus in the label puts it on the other side.
    const float nx = -dy / lengte * zijde, ny = dx / lengte * zijde;
    {
        Pen pen(p, kPaars);
        Fig_Vierhoek(p, a, b, {b.x + 400.0f * nx, b.y + 400.0f * ny}, {a.x + 400.0f * nx, a.y + 400.0f * ny});
    }
    Pen pen(p, kNavy);
    {
        Kwast kwast(p, kNavy);
        // One arrow per 250 units, rounded: 1000 gives 4, at 125, 375, 625 and 875. Below a length
        // of 125 there are none and only the band and the label remain.
        const int n = static_cast<int>(lengte / 250.0f + 0.5f);
        // Against the normal, so the heads point from the band to the line and have their tips on
        // it.
        const float hoek = HoekLangs(-nx, -ny);
        for (int i = 0; i < n; ++i) {
            const float s = (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
            Kop(p, {a.x + s * dx, a.y + s * dy}, hoek, 400.0f);
        }
    }
    const float mx = 0.5f * (a.x + b.x) + 800.0f * nx, my = 0.5f * (a.y + b.y) + 800.0f * ny;
    Tekst(p, mx, my, 90.0f, 11, t);
}

namespace {

// Model units of 1 mm on paper in the open figure.
float EenMm(const CKrgPagina* p) { return p->figSchaal > 0.0f ? p->figSchaal : p->schaal > 0.0f ? p->schaal : 1.0f; }

}  // namespace

void Fig_MaatlijnVrij(CKrgPagina* p, FigPunt a, FigPunt b, float offset, int precisie) {
    char tekst[64];
    std::snprintf(tekst, sizeof tekst, "%.*lf", precisie, static_cast<double>(b.x - a.x));
    const float basis = a.y < b.y ? a.y : b.y, s = EenMm(p);
    float verschuiving = offset;
    // Lowers the line by 1 mm on paper at a time until its number stands free. After twelve
    // occupied places it is drawn 12 mm beyond the offset all the same.
    for (int stap = 0; stap < 12; ++stap) {
        float kader[8];
        // This is the place and alignment in which Fig_Maatlijn prints the number, so a change
        // there has to be made here too.
        krg_TekstKader(p, 0.5f * (a.x + b.x), basis - verschuiving + s, 0.0f, 31, tekst, kader);
        if (krg_KaderVrij(p, kader, -0.8f)) break;  // with a gap of about half a millimetre
        verschuiving += s;
    }
    Fig_Maatlijn(p, 1, 1, a, b, verschuiving, "", precisie);
}

void Fig_Maatlijn(CKrgPagina* p, int streep1, int streep2, FigPunt a, FigPunt b, float offset, const char* label,
                  int precisie) {
    // The offset counts down from the lower of the two points.
    const float y = (a.y < b.y ? a.y : b.y) - offset;
    // End marks of 1 mm on paper each side of the line.
    const float s = EenMm(p);
    Fig_Lijn(p, a.x, y, b.x, y);
    if (streep1) Fig_Lijn(p, a.x, y - s, a.x, y + s);
    if (streep2) Fig_Lijn(p, b.x, y - s, b.x, y + s);
    char tekst[64];
    // The horizontal distance with its sign: b left of a gives a negative number, and a difference
    // in height does not count.
    std::snprintf(tekst, sizeof tekst, "%.*lf", precisie, static_cast<double>(b.x - a.x));
    const float mx = 0.5f * (a.x + b.x);
    Tekst(p, mx, y + s, 0.0f, 31, tekst);
    Tekst(p, mx, y - s, 0.0f, 21, label);
}

void Fig_WandRechthoek(CKrgPagina* p, FigPunt a, FigPunt b, float hoogte, int code, int vlaggen, const char* label) {
    {
        Pen pen(p, 0);
        Fig_Lijn(p, a.x, b.y, b.x, b.y);
        // The second line lies 5% of the height under the first: 150 for a height of 3000.
        if (code == 111 || code == 112) Fig_Lijn(p, a.x, b.y - 0.05f * hoogte, b.x, b.y - 0.05f * hoogte);
    }
    // The other three edges, each with its own bit; the edge at b.y is drawn above regardless of
    // the flags. Flags 5 give the edges at a.x and a.y style 0 and the one at b.x style 1.
    struct Rand {
        int vlag;
        float x1, y1, x2, y2;
    } randen[] = {{1, a.x, a.y, a.x, b.y}, {2, b.x, a.y, b.x, b.y}, {4, a.x, a.y, b.x, a.y}};
    for (const Rand& r : randen) {
        Pen pen(p, 0, vlaggen & r.vlag ? 0 : 1);
        Fig_Lijn(p, r.x1, r.y1, r.x2, r.y2);
    }
    if (p->hUitvoer) Tekst(p, b.x, a.y - 600.0f, 0.0f, 22, label);
    else Tekst(p, a.x, a.y - 600.0f, 0.0f, 20, label);
}

void Fig_MaatlijnMetPijlen(CKrgPagina* p, FigPunt a, FigPunt b, const char* tekst) {
    Fig_Lijn(p, a.x, a.y, b.x, b.y);
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float lengte = std::sqrt(dx * dx + dy * dy);
    // When the points coincide there is no direction for the heads, so only the text follows.
    if (lengte > 0.0f) {
        const float grootte = 0.1f * lengte;
        Kwast kwast(p, kNavy);
        // Both heads point outwards with their tips on the end points. The line itself is drawn
        // with the caller's pen.
        Kop(p, a, HoekLangs(-dx, -dy), grootte);
        Kop(p, b, HoekLangs(dx, dy), grootte);
    }
    Tekst(p, 0.5f * (a.x + b.x), 0.5f * (a.y + b.y), 0.0f, 31, tekst);
}

FigPunt Fig_PuntOpCirkel(float x, float y, float hoek, float straal) {
    // Degrees run from the positive x-axis towards positive y: 90 with radius 100 gives (x, y +
    // 100).
    const double r = hoek * kPi / 180.0;
    return {static_cast<float>(x + std::cos(r) * straal), static_cast<float>(y + std::sin(r) * straal)};
}

FigPunt Fig_Verschuif(FigPunt q, float dx, float dy) { return {q.x + dx, q.y + dy}; }

bool TestRun_ZonderResultaten() { return QnTestRun_IsSecondFlag(); }
