// Local axes of the connection drawing: transforms between local and figure coordinates, moving
// the axes, lines in local axes clipped to the figure window, and the half-plane and window clips
// of point lists.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "vrbtek.h"

namespace {

// Keeps local axes as an origin, an angle and a cached sine and cosine, and carries points between
// them and the figure. Vrb_VerplaatsAssen refreshes that cache, so an angle written straight into
// the structure has no effect on the transforms until it runs. Lines depend on the page's pen
// position, which Vrb_LokMoveTo sets and Vrb_LokLineTo starts from and leaves at the true end.
// Point lists have two separate clips, one against a single half-plane and one against a window
// that also tracks which edges fell outside.
constexpr double kGraad = 3.14159265358979323846 / 180.0;

}  // namespace

// A zero divisor gives a back instead of NaN. The result keeps the sign of a, so -30 over 360
// stays -30.
float Vrb_FMod(float a, float b) { return b == 0.0f ? a : std::fmod(a, b); }

// The closing move of zero serves to fill the sine and cosine for the new angle. The mirror flags
// gespX and gespY are not touched.
KR_CAPI STR_LOKASS* KRVRB_SetLokAss(STR_LOKASS* la, float xoff, float yoff, float hoek) {
    if (!la) return la;
    la->xoff = xoff;
    la->yoff = yoff;
    la->hoek = hoek;
    Vrb_VerplaatsAssen(la, 0.0f, 0.0f, 0.0f);
    return la;
}

// Mirroring comes before turning; the fields sinh and cosh hold the plain sine and cosine. With
// the origin at (100, 50) and 90 degrees, local (10, 0) becomes (100, 60).
void Vrb_LokNaarFig(const STR_LOKASS* la, float x, float y, float* fx, float* fy) {
    if (la->gespX) y = -y;
    if (la->gespY) x = -x;
    *fx = x * la->cosh - y * la->sinh + la->xoff;
    *fy = y * la->cosh + x * la->sinh + la->yoff;
}

KR_CAPI float KRVRB_X(const STR_LOKASS* la, float x, float y) {
    if (!la) return 0.0f;
    float fx, fy;
    Vrb_LokNaarFig(la, x, y, &fx, &fy);
    return fx;
}

KR_CAPI float KRVRB_Y(const STR_LOKASS* la, float x, float y) {
    if (!la) return 0.0f;
    float fx, fy;
    Vrb_LokNaarFig(la, x, y, &fx, &fy);
    return fy;
}

// Inverse of Vrb_LokNaarFig, so the mirroring is undone last. Dividing by n takes out rounding in
// the cached values, which must have been filled beforehand.
void Vrb_FigNaarLok(const STR_LOKASS* la, float x, float y, float* lx, float* ly) {
    const float n = la->cosh * la->cosh + la->sinh * la->sinh;
    float u = -((la->xoff - x) * la->cosh + (la->yoff - y) * la->sinh) / n;
    float v = -((la->yoff - y) * la->cosh + (x - la->xoff) * la->sinh) / n;
    if (la->gespX) v = -v;
    if (la->gespY) u = -u;
    *lx = u;
    *ly = v;
}

// The step is taken in the old axes, with their mirroring and angle, before dhoek is added. At 90
// degrees a dx of 10 raises yoff by 10.
void Vrb_VerplaatsAssen(STR_LOKASS* la, float dx, float dy, float dhoek) {
    float fx, fy;
    Vrb_LokNaarFig(la, dx, dy, &fx, &fy);
    la->xoff = fx;
    la->yoff = fy;
    la->hoek += dhoek;
    const float r = la->hoek * static_cast<float>(kGraad);
    la->sinh = std::sin(r);
    la->cosh = std::cos(r);
}

// Gives the point langs along the line from its first point and dwars square to it. On (0, 0) to
// (10, 0), 4 and 2 give (4, 2). The minimum length makes coinciding ends return the first point.
KR_CAPI void KRUTL_LokaalNaarGlobaal(float x1, float y1, float x2, float y2, float langs, float dwars, float* x,
                                     float* y) {
    const float dx = x2 - x1, dy = y2 - y1;
    const float L = std::max(std::sqrt(dx * dx + dy * dy), 1e-10f);
    if (x) *x = x1 + langs * dx / L - dwars * dy / L;
    if (y) *y = y1 + langs * dy / L + dwars * dx / L;
}

float Vrb_Afstand(float x1, float y1, float x2, float y2) { return std::hypot(x2 - x1, y2 - y1); }

// Thins the list in place, measuring from the last point kept and not from the direct predecessor.
// At 0, 3 and 6 with distance 5, 3 goes and 6 stays. The end point can be dropped too.
int32_t Vrb_VerwijderDichtePunten(float* xy, int32_t aantal, float afstand) {
    if (!xy || aantal < 2) return aantal;
    int32_t n = 1;
    for (int32_t i = 1; i < aantal; ++i) {
        if (Vrb_Afstand(xy[2 * (n - 1)], xy[2 * (n - 1) + 1], xy[2 * i], xy[2 * i + 1]) < afstand) continue;
        xy[2 * n] = xy[2 * i];
        xy[2 * n + 1] = xy[2 * i + 1];
        ++n;
    }
    return n;
}

bool Vrb_KleinerXY(const float* a, const float* b) { return a[0] < b[0] || (a[0] == b[0] && a[1] < b[1]); }
bool Vrb_KleinerYX(const float* a, const float* b) { return a[1] < b[1] || (a[1] == b[1] && a[0] < b[0]); }

void Vrb_Venster(const CKrgPagina* dc, float* xmin, float* ymin, float* xmax, float* ymax) {
    *xmin = dc->klipXmin;
    *ymin = dc->klipYmin;
    *xmax = dc->klipXmax;
    *ymax = dc->klipYmax;
}

void Vrb_ZetVenster(CKrgPagina* dc, float xmin, float ymin, float xmax, float ymax) {
    dc->klipXmin = xmin, dc->klipYmin = ymin, dc->klipXmax = xmax, dc->klipYmax = ymax;
}

// Answers whether the line was cut instead of giving it as an output argument.
bool Vrb_KnipLijn(const CKrgPagina* dc, float* sx, float* sy, float ex, float ey) {
    float v[4];
    Vrb_Venster(dc, &v[0], &v[1], &v[2], &v[3]);
    // False means that nothing is left from this start; a line that needed no cut gives true as
    // well.
    bool geklipt = false;
    float x = *sx, y = *sy;
    // x first, then y; only the start moves, along the line through the end.
    for (int as = 0; as < 2; ++as) {
        float& s = as == 0 ? x : y;
        float& t = as == 0 ? y : x;
        const float e = as == 0 ? ex : ey, f = as == 0 ? ey : ex;
        const float lo = v[as], hi = v[as + 2];
        if (s < lo || s > hi) {
            // The line runs along the border on its outer side; this also keeps the division below
            // from a zero.
            if (std::fabs(e - s) < 1e-6f) return false;
            const float grens = s < lo ? lo : hi;
            // With a window from 0 to 100, a line from (-50, 0) to (50, 100) gets its start at (0,
            // 50).
            t = t + (f - t) * (grens - s) / (e - s);
            s = grens;
            geklipt = true;
        }
    }
    *sx = x;
    *sy = y;
    if (geklipt && std::fabs(x - ex) < 1e-6f && std::fabs(y - ey) < 1e-6f) return false;
    return true;
}

void Vrb_LokMoveTo(CKrgPagina* dc, const STR_LOKASS* la, float x, float y) {
    float fx, fy;
    Vrb_LokNaarFig(la, x, y, &fx, &fy);
    krg_MoveTo(dc, fx, fy);
}

void Vrb_LokLineTo(CKrgPagina* dc, const STR_LOKASS* la, float x, float y) {
    float ex, ey;
    Vrb_LokNaarFig(la, x, y, &ex, &ey);
    float px = dc->penX, py = dc->penY;
    if (!Vrb_KnipLijn(dc, &px, &py, ex, ey)) {
        // The pen goes to the real end even if nothing is drawn, because the next line starts from
        // there.
        krg_MoveTo(dc, ex, ey);
        return;
    }
    if (px != dc->penX || py != dc->penY) krg_MoveTo(dc, px, py);
    float cx = ex, cy = ey;
    // Cutting from the other end also catches lines wholly outside. From (-20, 50) to (-10, 50)
    // with the left border at 0, the first call moves the start to (0, 50); this one brings the
    // end to the same point and answers false.
    if (!Vrb_KnipLijn(dc, &cx, &cy, px, py)) {
        krg_MoveTo(dc, ex, ey);
        return;
    }
    krg_LineTo(dc, cx, cy);
    if (cx != ex || cy != ey) krg_MoveTo(dc, ex, ey);
}

void Vrb_LokLijn(CKrgPagina* dc, const STR_LOKASS* la, float x1, float y1, float x2, float y2) {
    Vrb_LokMoveTo(dc, la, x1, y1);
    Vrb_LokLineTo(dc, la, x2, y2);
}

// Writes a closed outline of five points, so p needs room for ten floats.
void Vrb_Rechthoek(float x, float y, float b, float h, float* p) {
    const float v[10] = {x, y, x + b, y, x + b, y + h, x, y + h, x, y};
    std::memcpy(p, v, sizeof v);
}

// Rule 1 keeps x >= v, 2 keeps y >= v, 3 keeps x <= v and another value y <= v. Crossings are
// inserted first and points outside dropped afterwards: a square from 0 to 10 with rule 1 and v =
// 4 becomes x 4 to 10. Capacity counts points, and fewer than three points come back unchanged.
int32_t Vrb_KlipHalfVlak(float* xy, int32_t aantal, int32_t capaciteit, int32_t regel, float v) {
    if (!xy || aantal < 3) return aantal;
    const int c = regel == 1 || regel == 3 ? 0 : 1;
    const bool groter = regel == 1 || regel == 2;
    // Work on a copy, so that a list that would overflow the caller's buffer stays as it was.
    std::vector<float> p(xy, xy + 2 * aantal);
    for (size_t i = 0; i < p.size() / 2; ++i) {
        const size_t j = (i + 1) % (p.size() / 2);
        const float a = p[2 * i + c], b = p[2 * j + c];
        if (std::fabs(b - a) <= 1e-6f) continue;
        if (!((v >= a && v <= b) || (v >= b && v <= a))) continue;
        const float t = (v - a) / (b - a);
        const float q[2] = {p[2 * i] + t * (p[2 * j] - p[2 * i]), p[2 * i + 1] + t * (p[2 * j + 1] - p[2 * i + 1])};
        p.insert(p.begin() + static_cast<std::ptrdiff_t>(2 * (i + 1)), q, q + 2);
        ++i;  // the inserted point is not tested again
    }
    std::vector<float> uit;
    for (size_t i = 0; i < p.size() / 2; ++i) {
        const float w = p[2 * i + c];
        const bool binnen = groter ? w >= v - 1e-6f : w <= v + 1e-6f;
        if (binnen) uit.insert(uit.end(), {p[2 * i], p[2 * i + 1]});
    }
    // A list longer than the caller's buffer is refused rather than written past its end.
    if (static_cast<int32_t>(uit.size() / 2) > capaciteit) return -1;
    std::copy(uit.begin(), uit.end(), xy);
    return static_cast<int32_t>(uit.size() / 2);
}

namespace {

// One x pass of the window clip: keep x >= v (groter) or x <= v.
bool KlipPass(std::vector<VrbKlipPunt>& p, float v, bool groter, int32_t capaciteit) {
    auto buiten = [&](const VrbKlipPunt& q) { return groter ? q.x < v : q.x > v; };
    for (size_t i = 0; i < p.size(); ++i) {
        const size_t j = (i + 1) % p.size();
        // A mark on a point says that the edge arriving there lies outside, so that edge needs no
        // further test.
        if (p[j].merk) continue;
        const bool bs = buiten(p[i]), be = buiten(p[j]);
        if (bs && be) {
            p[j].merk = 1;
        } else if (bs != be) {
            const float t = (v - p[i].x) / (p[j].x - p[i].x);
            // Entering the window, the edge up to the crossing is outside and the crossing is
            // marked. Leaving it, that edge is visible, and the mark goes to the end point
            // instead.
            const VrbKlipPunt k{v, p[i].y + t * (p[j].y - p[i].y), bs ? 1 : 0};
            // An insert must leave one place free, which the closing point in Vrb_KlipVenster can
            // use.
            if (static_cast<int32_t>(p.size()) + 1 >= capaciteit) return false;
            if (be) p[j].merk = 1;
            p.insert(p.begin() + static_cast<std::ptrdiff_t>(j == 0 ? p.size() : j), k);
            if (j == 0) break;
            ++i;  // on with the edge that leaves the end point
        }
    }
    return true;
}

void Wissel(std::vector<VrbKlipPunt>& p) {
    for (VrbKlipPunt& q : p) std::swap(q.x, q.y);
}

}  // namespace

// True requires that every pass had room and more than two points remain. After a failed pass uit
// and n are still filled with the partial list, so the answer has to be tested first.
bool Vrb_KlipVenster(const float* xy, int32_t aantal, float xmin, float ymin, float xmax, float ymax, VrbKlipPunt* uit,
                     int32_t capaciteit, int32_t* n) {
    std::vector<VrbKlipPunt> p;
    for (int32_t i = 0; i < aantal && i < capaciteit; ++i) p.push_back({xy[2 * i], xy[2 * i + 1], 0});
    bool ok = !p.empty();
    if (ok) ok = KlipPass(p, xmin, true, capaciteit);
    if (ok) ok = KlipPass(p, xmax, false, capaciteit);
    if (ok) {
        // Exchanging x and y lets the same pass handle the vertical borders; the exchange back
        // also happens after a failure.
        Wissel(p);
        ok = KlipPass(p, ymin, true, capaciteit);
        if (ok) ok = KlipPass(p, ymax, false, capaciteit);
        Wissel(p);
    }
    if (ok) {
        constexpr float t = 1e-5f;
        std::vector<VrbKlipPunt> q;
        for (size_t i = 0; i < p.size(); ++i) {
            const VrbKlipPunt& a = p[i];
            const VrbKlipPunt& b = p[(i + 1) % p.size()];
            // Two marked points in a row enclose an edge outside the window. The first becomes a
            // window corner if it lies on one border and the next point is beyond the adjoining
            // one; otherwise it is dropped.
            if (!(a.merk && b.merk)) {
                q.push_back(a);
                continue;
            }
            const bool opYmin = std::fabs(a.y - ymin) < t, opXmin = std::fabs(a.x - xmin) < t;
            const bool opYmax = std::fabs(a.y - ymax) < t, opXmax = std::fabs(a.x - xmax) < t;
            if ((opYmin && b.x < xmin) || (opXmin && b.y < ymin)) q.push_back({xmin, ymin, 1});
            else if ((opYmin && b.x > xmax) || (opXmax && b.y < ymin)) q.push_back({xmax, ymin, 1});
            else if ((opYmax && b.x < xmin) || (opXmin && b.y > ymax)) q.push_back({xmin, ymax, 1});
            else if ((a.y >= ymax && b.x >= xmax) || (a.x >= xmax && b.y >= ymax)) q.push_back({xmax, ymax, 1});
        }
        p.swap(q);
        // Closes the outline by repeating the first point, unless the ends already meet or the
        // buffer is full.
        if (p.size() > 2 && Vrb_Afstand(p.back().x, p.back().y, p.front().x, p.front().y) > t &&
            static_cast<int32_t>(p.size()) < capaciteit)
            p.push_back({p.front().x, p.front().y, 1});
    }
    const int32_t m = std::min<int32_t>(static_cast<int32_t>(p.size()), capaciteit);
    std::copy_n(p.begin(), m, uit);
    *n = m;
    return ok && m > 2;
}
