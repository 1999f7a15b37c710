// The schematic sketch on a general module's page: drawn inside the page's picture frame
// (control 1254) with a margin of 10 pixels on every side, as the page's screen drawing through
// the graphics library. A point (x, y) of a reference grid of gx x gy units maps to
// (left + int(x * width / gx), top + int(y * height / gy)) of the inset frame, y growing downward.
#pragma once

#include <initializer_list>
#include <vector>

#include "plat_krgrf.h"
#include "plat_win32.h"

class AlgSchets {
public:
    struct Punt {
        float x, y;
    };

    AlgSchets(HWND pagina, float gx, float gy);
    AlgSchets(const AlgSchets&) = delete;
    AlgSchets& operator=(const AlgSchets&) = delete;

    // False when the page has no picture frame to draw in.
    bool Geldig() const { return geldig_; }
    int Links() const { return links_; }
    int Boven() const { return boven_; }
    int Breedte() const { return breedte_; }
    int Hoogte() const { return hoogte_; }

    // A grid point in page pixels.
    POINT Pixel(Punt p) const;
    // The pen of what follows: style 0 solid, 1 dashed; width in pixels.
    void Pen(int stijl, int pixels, COLORREF kleur);
    // A line through grid points, or through page pixels.
    void Lijn(std::initializer_list<Punt> punten) { Lijn(std::vector<Punt>(punten)); }
    void Lijn(const std::vector<Punt>& punten);
    void LijnPixels(const std::vector<POINT>& punten);
    // A polygon of page pixels filled in the colour, without an outline.
    void Vlak(const std::vector<POINT>& punten, COLORREF kleur);
    void VlakGrid(std::initializer_list<Punt> punten, COLORREF kleur);
    // The arc of the ellipse in the grid box (x1, y1)-(x2, y2), counter-clockwise on the screen
    // from the direction of the start point to that of the end point, as a line.
    void Boog(Punt hoek1, Punt hoek2, Punt begin, Punt eind);
    // A picture with its top-left corner at a grid point, `breedte` x `hoogte` page pixels,
    // combined with the drawing by AND.
    void BeeldEn(KRG_DIB* beeld, Punt hoek, int breedte, int hoogte);
    // A text with its top-left corner at page pixels.
    void Tekst(int x, int y, const char* tekst);

private:
    CKrgPagina pagina_;
    bool geldig_ = false;
    float gx_, gy_;
    int links_ = 0, boven_ = 0, breedte_ = 0, hoogte_ = 0;
};

// A bitmap resource of the module as a decoded picture; false when it is missing or unreadable
// (the structure is then empty). Freed with krg_FreeDib.
bool Alg_LaadBitmap(HMODULE bron, LPCSTR naam, KRG_DIB* beeld);

// The sketch colours of the general modules' pages.
inline constexpr COLORREF kAlgDonkerrood = RGB(130, 0, 0);
inline constexpr COLORREF kAlgGroen = RGB(0, 130, 0);
