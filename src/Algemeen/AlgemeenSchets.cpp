/*
 * Draws a section sketch inside a frame control of a page through the krg library. The constructor
 * measures the frame and sets up the figure; it sets geldig_ as its last step, and the drawing
 * methods test that flag directly or through LijnPixels and Vlak. Points in grid units pass
 * through Pixel to become page pixels, and y is negated only when they are handed to the figure.
 * Alg_LaadBitmap stands apart and fills a picture of the kind BeeldEn draws.
 */
#include "AlgemeenSchets.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include "plat_win32_gdi.h"

namespace {
constexpr int kFrame = 1254;
constexpr int kMarge = 10;
constexpr float kMmPerPixel = 25.4f / 96.0f;  // a pixel at 96 per inch
}  // namespace

// gx and gy are the numbers of grid units across the usable width and height of the frame. Pixel
// divides by them, so neither may be zero.
AlgSchets::AlgSchets(HWND pagina, float gx, float gy) : gx_(gx), gy_(gy) {
    HWND frame = pagina ? GetDlgItem(pagina, kFrame) : nullptr;
    RECT pr{}, fr{};
    if (!frame || !GetClientRect(pagina, &pr) || !GetWindowRect(frame, &fr) || pr.right <= 0 || pr.bottom <= 0)
        return;
    // GetWindowRect gives screen coordinates, while the drawing uses the page's client area.
    POINT o{fr.left, fr.top};
    ScreenToClient(pagina, &o);
    links_ = o.x + kMarge;
    boven_ = o.y + kMarge;
    breedte_ = fr.right - fr.left - 2 * kMarge;
    hoogte_ = fr.bottom - fr.top - 2 * kMarge;
    if (breedte_ <= 0 || hoogte_ <= 0) return;
    // The page's screen drawing: one model unit per pixel over the page's client area, y upward,
    // so that a pixel row y is the model's -y.
    krg_InitthDC(&pagina_, "", "", 0, 0, 2, 0, 0);
    krg_Init(&pagina_, pagina, 1u, 0);
    krg_Init_Page(&pagina_);
    const float b = static_cast<float>(pr.right), h = static_cast<float>(pr.bottom);
    pagina_.bladBreedte = pagina_.bruikbareBreedte = b * kMmPerPixel;
    pagina_.bladHoogte = pagina_.bruikbareHoogte = h * kMmPerPixel;
    // The model runs from -h at the bottom to 0 at the top, and from 0 to b across. A page 960
    // pixels wide becomes 254 mm for 960 model units.
    if (!krg_Init_Fig(&pagina_, 0, 0, b * kMmPerPixel, h * kMmPerPixel, 0, 0, -h, b, 0, 1, 1)) return;
    krg_SelectPen(&pagina_, 0, kMmPerPixel, RGB(0, 0, 0), 0);
    geldig_ = true;
}

// Grid y grows downward from the top margin, and fractions of a pixel are cut off. With 200 usable
// pixels and gx = 100, x = 25 lands 50 pixels right of links_.
POINT AlgSchets::Pixel(Punt p) const {
    return POINT{links_ + static_cast<int>(p.x * (static_cast<float>(breedte_) / gx_)),
                 boven_ + static_cast<int>(p.y * (static_cast<float>(hoogte_) / gy_))};
}

void AlgSchets::Pen(int stijl, int pixels, COLORREF kleur) {
    if (geldig_) krg_SelectPen(&pagina_, stijl, static_cast<float>(pixels) * kMmPerPixel, kleur, 0);
}

void AlgSchets::LijnPixels(const std::vector<POINT>& punten) {
    if (!geldig_ || punten.empty()) return;
    krg_MoveTo(&pagina_, static_cast<float>(punten[0].x), -static_cast<float>(punten[0].y));
    for (size_t i = 1; i < punten.size(); ++i)
        krg_LineTo(&pagina_, static_cast<float>(punten[i].x), -static_cast<float>(punten[i].y));
}

void AlgSchets::Lijn(const std::vector<Punt>& punten) {
    std::vector<POINT> p;
    for (Punt q : punten) p.push_back(Pixel(q));
    LijnPixels(p);
}

void AlgSchets::Vlak(const std::vector<POINT>& punten, COLORREF kleur) {
    if (!geldig_ || punten.size() < 3) return;
    std::vector<float> xy;
    for (POINT q : punten) {
        xy.push_back(static_cast<float>(q.x));
        xy.push_back(-static_cast<float>(q.y));
    }
    // One polygon is passed, so the list of point counts has a single entry; xy holds its x and y
    // values in pairs.
    const int32_t n = static_cast<int32_t>(punten.size());
    krg_SelectBrush(&pagina_, kleur);
    krg_VulVeelhoeken(&pagina_, xy.data(), &n, 1);
}

void AlgSchets::VlakGrid(std::initializer_list<Punt> punten, COLORREF kleur) {
    std::vector<POINT> p;
    for (Punt q : punten) p.push_back(Pixel(q));
    Vlak(p, kleur);
}

// The two corners span the ellipse's bounding box in either order; begin and eind only give
// directions from its centre and need not lie on the curve.
void AlgSchets::Boog(Punt hoek1, Punt hoek2, Punt begin, Punt eind) {
    const POINT a = Pixel(hoek1), b = Pixel(hoek2), s = Pixel(begin), e = Pixel(eind);
    const float cx = (a.x + b.x) / 2.0f, cy = (a.y + b.y) / 2.0f;
    const float rx = std::fabs(static_cast<float>(b.x - a.x)) / 2.0f, ry = std::fabs(static_cast<float>(b.y - a.y)) / 2.0f;
    if (rx <= 0.0f || ry <= 0.0f) return;
    // Angles counter-clockwise as the screen shows them (pixel rows grow downward).
    const float t0 = std::atan2(cy - static_cast<float>(s.y), static_cast<float>(s.x) - cx);
    float t1 = std::atan2(cy - static_cast<float>(e.y), static_cast<float>(e.x) - cx);
    // Keeps the sweep counter-clockwise. From the top (90 degrees) to the right (0), the end
    // becomes 360 and the arc runs 270 degrees by way of left and bottom. Equal directions give
    // the full ellipse.
    if (t1 <= t0) t1 += 2.0f * std::numbers::pi_v<float>;
    constexpr int kStukken = 24;
    std::vector<POINT> p;
    for (int i = 0; i <= kStukken; ++i) {
        const float t = t0 + (t1 - t0) * static_cast<float>(i) / kStukken;
        p.push_back(POINT{static_cast<LONG>(std::lround(cx + rx * std::cos(t))),
                          static_cast<LONG>(std::lround(cy - ry * std::sin(t)))});
    }
    LijnPixels(p);
}

// Unlike the points of Lijn, x and y are page pixels here, not grid units.
void AlgSchets::Tekst(int x, int y, const char* tekst) {
    if (!geldig_ || !tekst) return;
    krg_TextOut(&pagina_, static_cast<float>(x), -static_cast<float>(y), 0.0f, 20, tekst,
                static_cast<int32_t>(std::strlen(tekst)));
}

// The corner is in grid units but the size is in pixels, so the picture does not scale with the
// frame.
void AlgSchets::BeeldEn(KRG_DIB* beeld, Punt hoek, int breedte, int hoogte) {
    if (!geldig_ || !beeld || breedte <= 0 || hoogte <= 0) return;
    // The figure spans the page's client area from its top-left corner, in mm.
    const POINT p = Pixel(hoek);
    krg_DrawDIBEn(&pagina_, beeld, static_cast<float>(p.x) * kMmPerPixel, static_cast<float>(p.y) * kMmPerPixel,
                  static_cast<float>(breedte) * kMmPerPixel, static_cast<float>(hoogte) * kMmPerPixel);
}

bool Alg_LaadBitmap(HMODULE bron, LPCSTR naam, KRG_DIB* beeld) {
    if (!beeld) return false;
    *beeld = KRG_DIB{};
    // A failed step leaves a null that the following ones pass on, so one test after the chain
    // covers them all.
    HRSRC r = FindResourceA(bron, naam, RT_BITMAP);
    HGLOBAL geladen = r ? LoadResource(bron, r) : 0;
    const void* data = geladen ? LockResource(geladen) : nullptr;
    const DWORD n = r ? SizeofResource(bron, r) : 0;
    if (!data || n == 0) return false;
    // The picture keeps a block of its own, handed to it whole (header and bits in one).
    HGLOBAL blok = GlobalAlloc(GMEM_MOVEABLE, n);
    void* doel = blok ? GlobalLock(blok) : nullptr;
    if (!doel) {
        if (blok) GlobalFree(blok);
        return false;
    }
    std::memcpy(doel, data, n);
    GlobalUnlock(blok);
    if (!krg_InitDIB_structure(beeld, bron, blok, 0) || !krg_InitDIB(beeld, nullptr)) {
        krg_FreeDib(beeld);
        return false;
    }
    return true;
}
