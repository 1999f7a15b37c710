// The figure primitives of the module reports: small structural sketches (members, supports,
// forces, moments, distributed loads, dimension lines) drawn through the graphics library into a
// figure of the host's report page. Coordinates are figure units; angles degrees, counter-clockwise.
#pragma once

#include <cstdint>

class CKrgPagina;

struct FigPunt {
    float x, y;
};
struct FigLijn {
    FigPunt a, b;
};

// Starts a figure of the given height (mm) on the page and sets its world window: x from the
// first extent value over width x scale, y from the second over height x scale. 1 when both
// calls succeed, else 0 (the caller skips the drawing).
int Fig_Start(CKrgPagina* pagina, float x, float breedte, float extent1, float hoogte, float extent2, float figHoogte,
              float schaal);
// As Fig_Start with the figure moved down by the shift, its height reduced by the shift and the
// offset.
int Fig_StartVerschoven(CKrgPagina* pagina, float x, float breedte, float extent1, float hoogte, float extent2,
                        float figHoogte, float schaal, float verschuiving, float offset);

void Fig_Lijn(CKrgPagina* pagina, float x1, float y1, float x2, float y2);
void Fig_Vierhoek(CKrgPagina* pagina, FigPunt p1, FigPunt p2, FigPunt p3, FigPunt p4);
void Fig_Rechthoek(CKrgPagina* pagina, FigPunt p1, FigPunt p2);
void Fig_LijnNaar(CKrgPagina* pagina, FigPunt p);

// The arrow head (unit size: tip at the origin, base 0.2 away with half-width 0.1, pointing down
// at 0 degrees) at a point, turned by the angle and scaled by the size; with a label, the text
// 0.25 x size right of the point 0.7 x size from the tip at angle + 90 degrees.
void Fig_PijlPunt(CKrgPagina* pagina, FigPunt p, float hoek, float grootte, const char* label);
// A navy arrow head at the point plus the offset: turned 180 degrees (and moved by the size) when
// the direction is positive, else 0; label default "F".
void Fig_Pijl(CKrgPagina* pagina, FigPunt p, FigPunt offset, float grootte, const char* label, int richting);
void Fig_HorizontaleKracht(CKrgPagina* pagina, FigPunt p, float lengte, const char* label);
void Fig_VerticaleKracht(CKrgPagina* pagina, FigPunt p, float lengte, const char* label);
void Fig_VerticaleKrachtMetTekst(CKrgPagina* pagina, FigPunt p, float lengte, const char* label, const char* tekst2);
// Two arrow heads at the ends and the value "%.1f" at the middle, above and below. `band` is the
// height above the line that a load band takes: the upper value then stands above it, at a quarter
// of the length, clear of the band's label at the middle.
void Fig_LastPijlMetWaarde(CKrgPagina* pagina, FigPunt p1, FigPunt p2, float waarde, float grootte, float band = 0.0f);
// The member line with a support symbol at each end: kind 0 "Vast010", 1 "Vast110" (filled),
// 2 "Inkl" (outline); another kind draws no symbol.
void Fig_Oplegging(CKrgPagina* pagina, FigLijn lijn, int beginSoort, int eindSoort, float grootte);
// As Fig_Oplegging with size 500 and the codes 10, 110, 111 and 112 (a spring), and two labels
// below the first point.
void Fig_OpleggingMetTekst(CKrgPagina* pagina, FigLijn lijn, int code1, int code2, const char* label1,
                           const char* label2);
// The moment arrow by the sign of the value, the label in the quadrant (1 to 4).
void Fig_MomentPijl(CKrgPagina* pagina, FigPunt p, int kwadrant, const char* label, float grootte, float waarde);
// The 17-point moment symbol of size 600, the label above (flag set) or below.
void Fig_Moment(CKrgPagina* pagina, int boven, FigPunt p, const char* label);
// The load block 400 units beside the member line with an arrow head every 250 units, the label
// 800 units beside the middle.
void Fig_VerdeeldeLast(CKrgPagina* pagina, FigPunt begin, FigPunt eind, const char* label);
// A horizontal dimension line between the x positions of the points, moved down by the offset,
// with optional end marks, the length "%.*lf" at the middle and the optional label below it.
void Fig_Maatlijn(CKrgPagina* pagina, int streep1, int streep2, FigPunt p1, FigPunt p2, float offset,
                  const char* label, int precisie);
// The same with end marks and no label, moved down from the offset 1 mm at a time (at most
// 12 mm) until the measured box of its length meets nothing drawn in the figure so far.
void Fig_MaatlijnVrij(CKrgPagina* pagina, FigPunt p1, FigPunt p2, float offset, int precisie);
// A wall rectangle (lower-left and upper-right corners): the sides and the bottom solid where the
// flags (1 left, 2 right, 4 bottom) say supported, else dashed; codes 111 and 112 add a line 5 % of
// the height below the top; the label 600 units below the bottom.
void Fig_WandRechthoek(CKrgPagina* pagina, FigPunt p1, FigPunt p2, float hoogte, int code, int vlaggen,
                       const char* label);
void Fig_MaatlijnMetPijlen(CKrgPagina* pagina, FigPunt begin, FigPunt eind, const char* tekst);
FigPunt Fig_PuntOpCirkel(float x, float y, float hoek, float straal);
FigPunt Fig_Verschuif(FigPunt p, float dx, float dy);

// The label a load primitive prints (null, "", "-" and "+" give the default letter, a leading
// sign is not printed) and whether it reverses the arrow (a leading "-").
const char* Fig_Label(const char* label, const char* standaard, bool* omgekeerd);

// True when the automatic test run asks for the input block only: no result pages.
bool TestRun_ZonderResultaten();
