// The section figure of the profile dialog: the contour of the working entry filled in the colour
// of its material (hatched parts, holes, outline), the bars of composite columns, and the scale
// of the figure with its axes. Drawn through the graphics library on a figure page whose model
// units are the figure's pixels (y downwards on screen, kept upwards in the model).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

#include "EditClass.h"
#include "KleurHls.h"
#include "ProfDlg.h"
#include "ProfDlgRegels.h"
#include "ProfDlgToestand.h"
#include "ProfDlgVensters.h"
#include "ProfRec.h"
#include "QnFile.h"
#include "StaalBeton.h"
#include "contour.h"
#include "GestapeldProfiel.h"
#include "OppervlakProfiel.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"
#include "plat_krprf_figuur.h"

namespace {

// Capacity of the point buffer of one section. Points beyond it are dropped, and a buffer that is
// completely full is reported through the status line instead of being drawn.
constexpr int kMaxPunten = 1024;
constexpr int kMaxRingen = 28;
constexpr double kMmPerPixel = 25.4 / 96.0;

// Fill colour of a colour class of the section drawing of the member modules.
COLORREF ProfielVulKleur(int klasse) {
    // Windows colour values hold blue in the high byte and red in the low one, so 0xFFE0C0 is a
    // light blue.
    switch (klasse) {
        case 64: return 0xFFE0C0;
        case 65: return 0xC0C0C0;
        case 66: return 0x80C0FF;
        case 67: return 0xF4F4E0;
        case 68: return 0xC0FFC0;
        default: return 0;
    }
}

// A run of consecutive points in the shared point buffer. Parts hold no start index: their order
// in the list must match the order of the points, since the drawing loop adds up the counts.
struct Deel {
    int aantal;
    int vulling;  // 0 a hole, 1 hatched on the material colour, 2 hatched on the second colour
};

struct Punt {
    double x, y;
};

// Pixel point (y down) to the model of the figure page (y up).
void Lijn(CKrgPagina* p, double x0, double y0, double x1, double y1) {
    krg_MoveTo(p, static_cast<float>(x0), static_cast<float>(-y0));
    krg_LineTo(p, static_cast<float>(x1), static_cast<float>(-y1));
}

// Hatch lines of one style clipped to the rings (alternate rule), every 6 pixels: the graphics
// library has no hatch brush, so the hatching is drawn as lines.
void Arceer(CKrgPagina* p, const std::vector<std::vector<Punt>>& ringen, int stijl) {
    // Directions of the Windows hatch codes: 0 horizontal, 1 vertical, 2 forward diagonal, 3
    // backward diagonal, 4 cross, 5 diagonal cross.
    std::vector<Punt> richtingen;
    // The cross styles hold two directions, and each is hatched in its own pass below.
    switch (stijl) {
        case 0: richtingen = {{1, 0}}; break;
        case 1: richtingen = {{0, 1}}; break;
        case 2: richtingen = {{1, -1}}; break;
        case 3: richtingen = {{1, 1}}; break;
        case 4: richtingen = {{1, 0}, {0, 1}}; break;
        default: richtingen = {{1, 1}, {1, -1}}; break;
    }
    double minX = 1e30, maxX = -1e30, minY = 1e30, maxY = -1e30;
    for (const auto& r : ringen)
        for (const Punt& q : r) minX = std::min(minX, q.x), maxX = std::max(maxX, q.x), minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
    // With no points the limits keep their starting values, and there is nothing to hatch.
    if (minX > maxX) return;
    for (Punt r : richtingen) {
        // Unit length makes c a distance in pixels, so the step of 6 is the true spacing for
        // diagonals too: (1, 1) becomes (0.707, 0.707).
        const double len = std::hypot(r.x, r.y);
        r.x /= len, r.y /= len;
        const Punt n{-r.y, r.x};
        // Lines n.p = c for c over the extent.
        double cMin = 1e30, cMax = -1e30;
        // The four corners of the bounding box give the lowest and highest c that can touch a
        // ring.
        for (double x : {minX, maxX})
            for (double y : {minY, maxY}) cMin = std::min(cMin, n.x * x + n.y * y), cMax = std::max(cMax, n.x * x + n.y * y);
        // Starting on a multiple of 6 ties the lines to the pixel origin, not to the part: cMin 13
        // starts at 12, and parts hatched in the same style line up.
        for (double c = std::floor(cMin / 6.0) * 6.0; c <= cMax; c += 6.0) {
            std::vector<double> t;
            for (const auto& ring : ringen) {
                for (size_t i = 0; i < ring.size(); ++i) {
                    // The last point joins the first, so rings must come in without a repeated
                    // closing point.
                    const Punt a = ring[i], b = ring[(i + 1) % ring.size()];
                    const double da = n.x * a.x + n.y * a.y - c, db = n.x * b.x + n.y * b.y - c;
                    // A corner exactly on the line counts with the positive side. Each closed ring
                    // therefore gives an even number of crossings, which the pairing below depends
                    // on.
                    if ((da < 0) == (db < 0)) continue;
                    // The signs differ here, so the divisor is not zero. With da = -2 and db = 4
                    // the crossing lies at a third of the edge.
                    const double s = da / (da - db);
                    const Punt q{a.x + s * (b.x - a.x), a.y + s * (b.y - a.y)};
                    t.push_back(r.x * q.x + r.y * q.y);
                }
            }
            std::sort(t.begin(), t.end());
            // Crossings at 5, 20, 30 and 45 draw 5 to 20 and 30 to 45; the gap between is a hole
            // or lies outside.
            for (size_t k = 0; k + 1 < t.size(); k += 2)
                Lijn(p, n.x * c + r.x * t[k], n.y * c + r.y * t[k], n.x * c + r.x * t[k + 1], n.y * c + r.y * t[k + 1]);
        }
    }
}

// Bars are given in mm from the section's centre, y to the right and z upwards; o is that centre
// in pixels. A bar of diameter 20 at (100, 50) with scale 0.5 and o at (200, 150) fills the box
// from (245, 120) to (255, 130).
void TekenStaven(CKrgPagina* p, int aantal, const STAALBETONWAPENING* staven, double schaal, POINT o) {
    krg_SelectBrush(p, 0x000000);
    for (int i = 0; i < aantal; ++i) {
        const double x = staven[i].y, y = staven[i].z, d = staven[i].diam;
        const double x0 = o.x + (x - d / 2) * schaal, y0 = o.y - (y + d / 2) * schaal;
        const double x1 = o.x + (x + d / 2) * schaal, y1 = o.y - (y - d / 2) * schaal;
        krg_Ellipse(p, static_cast<float>(x0), static_cast<float>(-y0), static_cast<float>(x1), static_cast<float>(-y1));
    }
    krg_SelectBrush(p, 0xFFFFFFFFu);
}

// Draws bars for kinds 40 and 41 with bar choice 0; for other kinds the count stays 0 and nothing
// appears.
void TekenWapening(CKrgPagina* p, const ProfielKeuzeRecord* e, POINT o, double schaal) {
    if (e->WapKeuze != 0) return;
    STAALBETONWAPENING staven[16];
    int aantal = 0, melding = 0;
    if (e->Soort == 40) {
        const int r = KRPRF_BepaalProfielRichtingUitProfielnaam(e->Naam);
        double h = e->Hoogte * 1000, b = e->Breedte * 1000;
        // In directions 1 and 3 the section lies on its side, so the bar layout takes height and
        // width exchanged, as the scale in ProfDlg_Figuur does.
        if (r == 1 || r == 3) std::swap(h, b);
        StaalBeton_WapeningKoker(h, b, e->tf * 1000, 1.5 * e->tf * 1000, 16.0, e->Dekking, e->WapKeuze, e->WapPerc,
                                 e->AantalHoofdwap, e->DiamHoofdwap, e->AantalFlankwap, e->DiamFlankwap, staven, 16,
                                 &aantal, &melding);
    } else if (e->Soort == 41 && e->AantalHoofdwap >= 1 && e->DiamHoofdwap > 0) {
        StaalBeton_WapeningBuis(e->Breedte * 1000, e->tf * 1000, 16.0, e->Dekking, e->WapKeuze, e->WapPerc,
                                e->AantalHoofdwap, e->DiamHoofdwap, staven, 16, &aantal, &melding);
    }
    // The count is held to the 16 places of the array before it is read.
    TekenStaven(p, std::min(aantal, 16), staven, schaal, o);
}

}  // namespace

// Expects o as the pixel position of the section's own zero point and s in pixels per mm, which is
// what the section drawing has after its contour in mm.
void ProfDlg_TekenDividaredDetails(const ProfielKeuzeRecord* e, const ProfDlgFiguur& fig, POINT o, double s) {
    CKrgPagina* p = fig.pagina;
    if (!p || !e) return;
    STRUCTPROFIELEXTRA_KP_DIVIDARED d;
    // The entry keeps these data as plain bytes; copying them into the structure avoids reading
    // through a wrongly aligned pointer. Its lengths are in metres, hence the factors of 1000.
    std::memcpy(&d, e->Dividared, sizeof d);
    const double dtw = d.dtw * 1000, dtu = d.dtu * 1000, dhw = d.dhw * 1000, vloer = d.dh_vloer * 1000;
    const double w = d.dz * 1000 - 2 * dtw, T = vloer + dtu;
    // The web openings: five bands of a ninth of the web height, filled in the background.
    krg_SelectBrush(p, GetDialogColour());
    const double x0 = o.x + dtw * s, x1 = o.x + (w / 2 + dtw) * s + 1;
    // The even steps give five openings with web left between them. For dhw 450 and a floor height
    // of 300 a band is 50 high, and k = 2 runs from -200 to -150, below the zero point.
    for (int k = 0; k <= 8; k += 2) {
        const double r = (dtu - T) + k * dhw / 9;
        const double y0 = o.y - r * s, y1 = o.y - (dhw / 9 + r) * s + 1;
        float xy[8] = {static_cast<float>(x0), static_cast<float>(-y0), static_cast<float>(x1), static_cast<float>(-y0),
                       static_cast<float>(x1), static_cast<float>(-y1), static_cast<float>(x0), static_cast<float>(-y1)};
        int32_t vier = 4;
        krg_VulVeelhoeken(p, xy, &vier, 1);
    }
    krg_SelectBrush(p, 0xFFFFFFFFu);
    // The underside of the top plate and the top of the bottom plate over half the top width.
    const double half = d.dbo * 1000 / 2 * s;
    Lijn(p, o.x, o.y + d.dto * 1000 * s, o.x + half, o.y + d.dto * 1000 * s);
    Lijn(p, o.x, o.y + vloer * s, o.x + half, o.y + vloer * s);
}

int ProfDlg_KleurKlasse(int soort) {
    switch (soort) {
        case 1: case 5: case 6: case 12: case 16: return 64;
        case 2: case 11: return 65;
        case 3: return 66;
        case 4: return 67;
        case 7: case 8: case 9: case 10: return 103;
        default: return 68;
    }
}

void ProfDlg_MateriaalKleuren(const ProfielKeuzeRecord* e, COLORREF* kleur, COLORREF* tweede) {
    // An entry without a material counts as kind 0 and gets the colour of class 68.
    const MateriaalKeuzeRecord* m = e ? ProfDlg_Materiaal(ProfDlg_Toestand().materialen, e->MatNr) : nullptr;
    const COLORREF c = ProfielVulKleur(ProfDlg_KleurKlasse(m ? m->MatSoort : 0));
    int16_t h = 0, l = 0, s = 0;
    KleurRgbNaarHls(c, &h, &l, &s);
    // The second colour keeps hue and saturation and shifts the lightness so that the two stay
    // apart: up to 150 it goes halfway to 255 (100 becomes 177), above that it drops to two thirds
    // (240 becomes 160).
    const int16_t l2 = static_cast<int16_t>(l <= 150 ? l + (255 - l) / 2 : 2 * l / 3);
    if (kleur) *kleur = c;
    if (tweede) *tweede = KleurHlsNaarRgb(h, l2, s);
}

void ProfDlg_BepaalTekenOorsprong(const STR_F_DSNO* punten, int aantal, double schaal, int breedte, int hoogte,
                                  POINT* o) {
    if (!o) return;
    // Without points the origin is the middle of the figure, the same default the section drawing
    // starts from.
    if (!punten || aantal <= 0) {
        o->x = breedte / 2 + 1;
        o->y = hoogte / 2 + 1;
        return;
    }
    double minX = 1e30, maxX = -1e30, minY = 1e30;
    for (int i = 0; i < aantal; ++i) {
        minX = std::min<double>(minX, punten[i].x);
        maxX = std::max<double>(maxX, punten[i].x);
        minY = std::min<double>(minY, punten[i].y);
    }
    // Centres the section horizontally: points from 0 to 100 at scale 1 in a width of 200 give 50,
    // so the section runs from 50 to 150.
    o->x = static_cast<LONG>((breedte - (minX + maxX) * schaal) / 2);
    // Puts the lowest point on the bottom edge: minY -300 at scale 0.5 in a height of 200 gives
    // 50, and the lowest point lands at 50 + 150 = 200.
    o->y = static_cast<LONG>(hoogte + minY * schaal);
}

// Works in two stages: first the contour is gathered as points and parts from one of several
// sources, then the parts are filled, hatched and outlined in order. The scale comes in as pixels
// per metre; a source that delivers mm divides it by 1000, so points and scale must be kept in the
// same unit.
void ProfDlg_TekenDoorsnede(HWND dialog, const ProfDlgFiguur& fig, const ProfielKeuzeRecord* e, double schaal) {
    CKrgPagina* p = fig.pagina;
    if (!p || !e || e->Soort < 1) return;
    auto* punten = static_cast<STR_F_DSNO*>(
        KRLIB_calloc("STR_F_DSNO", kMaxPunten, sizeof(STR_F_DSNO), __FILE__, __LINE__));
    if (!punten) return;
    int n = 0;
    std::vector<Deel> delen;
    // Contours built about their own centre keep this origin; the others get a new one from their
    // extent once all points are known.
    POINT o{fig.breedte / 2 + 1, fig.hoogte / 2 + 1};
    // The clip region is given on the sheet, in mm from the figure's top left corner (y down).
    krg_ClipRgnSet(p, static_cast<float>(-2 * kMmPerPixel), static_cast<float>(-2 * kMmPerPixel),
                   static_cast<float>((fig.breedte + 4) * kMmPerPixel), static_cast<float>((fig.hoogte + 4) * kMmPerPixel));
    const KRPRF_TYPE soort = static_cast<KRPRF_TYPE>(e->Soort);
    auto voeg = [&](double x, double y) {
        if (n >= kMaxPunten) return;
        KRPRF_Copy_DSN_from_Point(&punten[n++], static_cast<float>(x), static_cast<float>(y), 0, 1);
    };
    bool oorsprong = false;
    if (KRPRF_IsBalkProfiel(soort)) {
        bool klaar = false;
        // Shape 27 is built from stacked parts, each with its own contour. Their mm are turned
        // into metres here, so the scale stays as it is.
        if (e->VormType == 27) {
            GESTAPELD_PROF prof = ProfRec_Delen(e);
            Opperv* s = nullptr;
            if (prof.nG_Opperv > 0 && KRUTL_ContourGestapeldProfiel(&prof, 1.0, &s) && s) {
                for (int k = 0; k < prof.nG_Opperv; ++k) {
                    const int start = n;
                    for (int i = 0; i < s[k].n_Contour; ++i) voeg(s[k].Contour[i].y / 1000, s[k].Contour[i].z / 1000);
                    delen.push_back({n - start, prof.G_Opperv[k].druklaag ? 2 : 1});
                }
                KRUTL_FreeOpperv(s, prof.nG_Opperv);
            }
            // Set even when no contour came back: a stacked section is not replaced by a generated
            // shape, it then stays empty.
            oorsprong = klaar = true;
        } else if (e->HoogteDruklaag >= 0.001 && ProfRec_IsBetonElement(e, ProfDlg_Toestand().materialen)) {
            // A concrete element with a compression layer: the contour of its shape, split at the
            // underside of the layer, the layer first (in mm).
            ::Contour* c = nullptr;
            int nc = 0;
            const double h = e->Hoogte * 1000, b = e->Breedte * 1000, druklaag = e->HoogteDruklaag * 1000;
            // The circle's contour is built about its centre already: it takes no shift of half the height.
            const double dz = e->VormType == 26 ? 0.0 : h / 2;
            // The part dimensions go in as H1, B1, H2, B2, the other way round within each pair
            // than the entry stores them.
            if (KRUTL_CreateContour(e->VormType, h, b, e->Maten[1] * 1000, e->Maten[0] * 1000, e->Maten[3] * 1000,
                                    e->Maten[2] * 1000, 0.0, dz, 0.0, nullptr, nullptr, &c, &nc) == 1 && c) {
                ::Contour *eerste = nullptr, *tweede = nullptr;
                int n1 = 0, n2 = 0;
                // At least some 10 mm must remain under the layer for a split: height 200 with a
                // layer of 195 is drawn as one part.
                if (!(h - 10 > druklaag)) {
                    for (int i = 0; i < nc; ++i) voeg(c[i].y, c[i].z);  // too thin a rest: one part
                    delen.push_back({n, 1});
                    klaar = true;
                } else if (KRUTL_SplitContour(c, nc, h / 2 - druklaag, &eerste, &n1, &tweede, &n2, TRUE) && n1 > 2 &&
                           n2 > 2) {
                    auto midden = [](const ::Contour* q, int m) {
                        double z = 0;
                        for (int i = 0; i < m; ++i) z += q[i].z;
                        return z / m;
                    };
                    // The order of the two pieces is not relied on; the one with the higher mean z
                    // is the layer. Height 200 with a layer of 50 is cut at z = 50, which puts the
                    // piece from 50 to 100 on top.
                    const bool eersteBoven = midden(eerste, n1) >= midden(tweede, n2);
                    const ::Contour* boven = eersteBoven ? eerste : tweede;
                    const ::Contour* onder = eersteBoven ? tweede : eerste;
                    const int nb = eersteBoven ? n1 : n2, no = eersteBoven ? n2 : n1;
                    for (int i = 0; i < nb; ++i) voeg(boven[i].y, boven[i].z);
                    // No points were gathered before this, so n is the size of the layer. Both
                    // pieces take the material colour and differ by the hatch style the drawing
                    // loop gives them.
                    delen.push_back({n, 1});
                    const int start = n;
                    for (int i = 0; i < no; ++i) voeg(onder[i].y, onder[i].z);
                    delen.push_back({n - start, 1});
                    klaar = true;
                }
                // The contours are released whether or not the split worked. After a failed split
                // no points have been added, and the generated shape below takes over.
                if (eerste) KRLIB_Free("Contour", &eerste, sizeof(::Contour), __FILE__, __LINE__);
                if (tweede) KRLIB_Free("Contour", &tweede, sizeof(::Contour), __FILE__, __LINE__);
                KRLIB_Free("Contour", &c, sizeof(::Contour), __FILE__, __LINE__);
            }
            // Converted only when the mm contour is used, because the fallback shape is in metres.
            if (klaar) schaal /= 1000.0;
        }
        if (!klaar) {
            // The profile library generates the shape about its centre, in metres.
            STRUCTPROFIELEXTRA extra;
            ProfRec_VulProfielExtra(e, &extra);
            n = KRPRF_GenBetonDrs(&extra, e->VormType, static_cast<float>(e->Hoogte), static_cast<float>(e->Breedte),
                                  static_cast<float>(e->Maten[0]), static_cast<float>(e->Maten[1]),
                                  static_cast<float>(e->Maten[2]), static_cast<float>(e->Maten[3]), punten, kMaxPunten);
            // Without generated points there is no part, and the drawing loop has nothing to do.
            delen.assign(n > 0 ? 1 : 0, Deel{n, 1});
        }
    } else {
        char naam[64] = {0};
        std::snprintf(naam, 49, "%s", e->Naam);
        // Changes the local copy of the name; the entry keeps its own.
        if (e->Soort == 50) ProfDlg_DividaredTekenNaam(naam, 48);
        STRUCTPROFIELEXTRA extra;
        ProfRec_VulProfielExtra(e, &extra);
        STR_PRF_VPROFIELVORM vorm{};
        const int prec = KRPRF_IsRondProfiel(soort) ? 3 : 2;
        int r = KRPRF_GetVProfielVormVanProfiel(naam, &extra, &vorm, prec);
        // A contour of more than 1019 points is released and asked for again at precision 1 to
        // bring the count down; the result is checked against the buffer size further on.
        if (r == 0 && vorm.nPunten > 1019) {
            KRPRF_FreeVProfielVorm(&vorm);
            r = KRPRF_GetVProfielVormVanProfiel(naam, &extra, &vorm, 1);
        }
        if (r == 0) {
            // Points from this index onwards were added by the compression layer, which is how
            // they get the second colour.
            const int voor = vorm.nPunten;
            const bool druklaag = (e->Soort == 97 || e->Soort == 98) && e->HoogteDruklaag > 0.001 &&
                                  KRPRF_AddVormDruklaag(&vorm, e->HoogteZonderDruklaag * 1000, e->HoogteDruklaag * 1000);
            if (vorm.nPunten <= kMaxPunten) {
                for (int i = 0; i < vorm.nPunten; ++i) {
                    const STR_PRF_VPUNT& q = vorm.pPunten[i];
                    // A positive point kind starts a new part, and kind 2 makes that part a hole.
                    // The first point starts one whatever its kind, so delen.back() below exists.
                    if (i == 0 || q.iSoort > 0)
                        delen.push_back({0, druklaag && i >= voor ? 2 : q.iSoort == 2 ? 0 : 1});
                    voeg(q.y, q.z);
                    delen.back().aantal++;
                }
            }
        }
        KRPRF_FreeVProfielVorm(&vorm);
        schaal /= 1000.0;
        oorsprong = true;
    }
    if (oorsprong) ProfDlg_BepaalTekenOorsprong(punten, n, schaal, fig.breedte, fig.hoogte, &o);
    COLORREF kleur = 0, tweede = 0;
    ProfDlg_MateriaalKleuren(e, &kleur, &tweede);
    if (n < kMaxPunten) {
        int stijl = 0;
        // Successive filled parts take successive styles, so neighbours can be told apart; after
        // six the row starts again. Holes do not use one up.
        const int stijlen[6] = {3, 2, 0, 1, 4, 5};
        int start = 0;
        for (const Deel& deel : delen) {
            auto bij = [](Punt u, Punt v) { return std::fabs(u.x - v.x) < 1e-5 && std::fabs(u.y - v.y) < 1e-5; };
            std::vector<std::vector<Punt>> ringen(1);
            // Splits a part into rings. A B C D A E F G E gives the rings ABCD and EFG: meeting
            // the first point again closes a ring and opens the next. Points that repeat their
            // predecessor are skipped.
            for (int i = start; i < start + deel.aantal; ++i) {
                const Punt q{o.x + punten[i].x * schaal, o.y - punten[i].y * schaal};
                std::vector<Punt>& r = ringen.back();
                if (!r.empty() && bij(q, r.back())) continue;
                if (r.size() > 1 && bij(q, r.front())) {
                    if (ringen.size() >= kMaxRingen) break;  // the first 28 rings are drawn
                    ringen.emplace_back();
                    continue;
                }
                r.push_back(q);
            }
            // Moves on by the full count, also when the ring limit ended the loop early, so the
            // next part starts at its own first point.
            start += deel.aantal;
            while (!ringen.empty() && ringen.back().empty()) ringen.pop_back();
            // Fewer than three points in the first ring enclose no area, so the whole part is
            // skipped.
            if (ringen.empty() || ringen.front().size() <= 2) continue;
            std::vector<float> xy;
            std::vector<int32_t> tel;
            for (const auto& r : ringen) {
                for (const Punt& q : r) xy.push_back(static_cast<float>(q.x)), xy.push_back(static_cast<float>(-q.y));
                tel.push_back(static_cast<int32_t>(r.size()));
            }
            if (KRPRF_IsStaalBetonProfiel(soort)) {
                // In a steel-concrete section the first ring is filled with the concrete colour
                // before the steel. The count of 1 leaves the inner rings out, so the inside is
                // filled too.
                krg_SelectBrush(p, ProfielVulKleur(65));
                krg_VulVeelhoeken(p, xy.data(), tel.data(), 1);
            }
            if (deel.vulling == 0 && KRPRF_IsStaalBetonProfiel(soort)) {
                // The opening of a filled section keeps its concrete: no dialog colour over it.
            } else if (deel.vulling == 0) {
                krg_SelectBrush(p, GetDialogColour());
                // The hole is painted over what was drawn before, so it has to come after the part
                // it lies in.
                krg_VulVeelhoeken(p, xy.data(), tel.data(), static_cast<int32_t>(tel.size()));
            } else {
                krg_SelectBrush(p, deel.vulling == 1 ? kleur : tweede);
                krg_VulVeelhoeken(p, xy.data(), tel.data(), static_cast<int32_t>(tel.size()));
                krg_SelectPen(p, 0, 0.0f, 0x000000, 0);
                Arceer(p, ringen, stijlen[stijl++ % 6]);
                krg_SelectOldPen(p);
            }
            krg_SelectBrush(p, 0xFFFFFFFFu);
            // Outlines follow the fill and hatching, which would otherwise cover them.
            for (const auto& r : ringen)
                for (size_t i = 0; i < r.size(); ++i) {
                    const Punt a = r[i], b = r[(i + 1) % r.size()];
                    Lijn(p, a.x, a.y, b.x, b.y);
                }
        }
        if (e->Soort == 40 || e->Soort == 41) {
            // The bar layout is about the section's centre; the library's contour has its top at
            // z = 0, so the bars take the centre of the drawn points as their origin.
            double minX = 1e30, maxX = -1e30, minY = 1e30, maxY = -1e30;
            for (int i = 0; i < n; ++i)
                minX = std::min<double>(minX, punten[i].x), maxX = std::max<double>(maxX, punten[i].x),
                minY = std::min<double>(minY, punten[i].y), maxY = std::max<double>(maxY, punten[i].y);
            POINT midden = o;
            if (n > 0) {
                midden.x = static_cast<LONG>(o.x + (minX + maxX) / 2 * schaal);
                // With z from -200 to 0, scale 0.5 and o.y = 20 the bars are centred at 20 + 50 =
                // 70.
                midden.y = static_cast<LONG>(o.y - (minY + maxY) / 2 * schaal);
            }
            TekenWapening(p, e, midden, schaal);
        }
        if (e->Soort == 50) ProfDlg_TekenDividaredDetails(e, fig, o, schaal);
    } else {
        ProfDlg_ZetStatus(dialog, "PROFTDLG_ALG_DIV", 3);
    }
    krg_ClipRgnEnd(p);
    KRLIB_Free("STR_F_DSNO", &punten, sizeof(STR_F_DSNO), __FILE__, __LINE__);
}

// ---- the stored picture ----------------------------------------------------------------------

namespace {

// A single picture is kept between draws, under two keys: the profile name avoids a new file
// lookup, and the file name avoids loading again when several names share one picture.
struct Plaatje {
    char naam[49];  // the name last drawn
    int32_t geladen;
    char bestand[260];  // the file of the loaded picture
    KRG_DIB dib;
};
Plaatje gPlaatje{};

// A picture file into one movable block (a BMP file of at most 16 MiB); 0 when it cannot be read.
HGLOBAL LeesBestand(const char* pad) {
    // Opened at the end so that the position gives the size; the read position is set back before
    // reading.
    std::ifstream in(win32::HostPath(pad), std::ios::binary | std::ios::ate);
    if (!in) return 0;
    const std::streamoff grootte = in.tellg();
    // Also refuses an empty file and a failed size query, which gives -1.
    if (grootte <= 0 || grootte > (16 << 20)) return 0;
    HGLOBAL blok = GlobalAlloc(GMEM_MOVEABLE, static_cast<size_t>(grootte));
    void* data = blok ? GlobalLock(blok) : nullptr;
    if (!data) {
        if (blok) GlobalFree(blok);
        return 0;
    }
    in.seekg(0);
    const bool ok = static_cast<bool>(in.read(static_cast<char*>(data), grootte));
    GlobalUnlock(blok);
    // A short read counts as a failure and the block is released here; on success it passes to the
    // caller.
    if (!ok) {
        GlobalFree(blok);
        return 0;
    }
    return blok;
}

}  // namespace

void ProfDlg_VrijPlaatje() {
    // The picture must be released before the record is cleared, or its handles would be lost.
    krg_FreeDib(&gPlaatje.dib);
    gPlaatje = Plaatje{};
}

// Returns 1 when the picture was drawn and 0 when no file was found for a new name. The entry's
// kind is derived again from its name when that name differs from the last one drawn.
int ProfDlg_TekenBitmap(HWND venster, const ProfDlgFiguur& fig, ProfielKeuzeRecord* e) {
    Plaatje& c = gPlaatje;
    if (!e || !fig.pagina) return 0;
    if (strncasecmp(e->Naam, c.naam, sizeof e->Naam) != 0) {
        // A negative type becomes 0, since the unsigned field would turn it into a large kind.
        e->Soort = static_cast<uint16_t>(std::max<int>(0, KRPRF_GetType(e->Naam, nullptr)));
        char bestand[260] = {0};
        const krlib::QuarnTestPars* pars = KRLIB_GetQuarnTestPars();
        if (!KRPRF_GetBitmapFileName(pars ? &pars->rec : nullptr, e->Naam, static_cast<KRPRF_TYPE>(e->Soort), bestand,
                                     sizeof bestand) ||
            !QN_FileExists(bestand))
            return 0;
        // Reached with an existing file only. On a missing file the remembered name is left alone,
        // so the next draw looks for it again.
        if (strcasecmp(bestand, c.bestand) != 0) {
            krg_FreeDib(&c.dib);
            // Cleared before loading, so a failed load is not taken for a loaded file later.
            c.bestand[0] = '\0';
            if (HGLOBAL blok = LeesBestand(bestand)) {
                if (krg_InitDIB_structure(&c.dib, KRLIB_GetTxtLib(), blok, blok) && krg_InitDIB(&c.dib, venster))
                    std::snprintf(c.bestand, sizeof c.bestand, "%s", bestand);
                else
                    krg_FreeDib(&c.dib);  // a file that is no picture: nothing is kept
            }
        }
        // Remembered even when loading failed, so the same unusable file is not read again at
        // every repaint.
        std::snprintf(c.naam, sizeof c.naam, "%s", e->Naam);
        c.geladen = 1;
    }
    int32_t pb = 0, ph = 0;
    if (!krg_DibInfo(&c.dib, &pb, &ph) || pb <= 0 || ph <= 0) return c.geladen;
    const double cb = fig.breedte - 1, ch = fig.hoogte - 1;
    double schaal = std::min(ch / ph, cb / pb);
    // Small enlargements are dropped to keep the picture sharp: 100 pixels in a control of 141
    // would give 1.4 and is drawn at 1.
    if (schaal > 1 && schaal < 1.49) schaal = 1;
    double b = pb, h = ph;
    CKrgPagina* p = fig.pagina;
    if (std::fabs(schaal - 1) <= 0.01) {
        krg_AppPaint(p, &c.dib);
    } else {
        // Rounds to the nearest whole pixel, with halves going down: 100.5 becomes 100.
        b = std::ceil(pb * schaal - 0.5);
        h = std::ceil(ph * schaal - 0.5);
        // Positions on the sheet are in mm: centred across the figure and against its top edge.
        krg_PrintDIB(p, &c.dib, static_cast<float>((fig.breedte - b) / 2 * kMmPerPixel), 0.0f,
                     static_cast<float>(b * kMmPerPixel), static_cast<float>(h * kMmPerPixel));
    }
    // A frame of one pixel about the picture.
    const double x0 = std::floor((fig.breedte - b) / 2) - 1, y0 = -1, x1 = x0 + b + 1, y1 = h;
    Lijn(p, x0, y0, x1, y0);
    Lijn(p, x1, y0, x1, y1);
    Lijn(p, x1, y1, x0, y1);
    Lijn(p, x0, y1, x0, y0);
    return 1;
}

namespace {

// The modules' figure check of an entry: the module library has no such hook, so it is answered
// here as its core does (a timber section draws no axes).
bool FiguurZonderAssen(const ProfielKeuzeRecord* e) { return ProfDlg_MateriaalSoort(e, ProfDlg_Toestand().materialen) == 3; }

// The four corners are offsets from (x, y), so one arrow head can be placed anywhere. The fill
// uses the brush the caller selected.
void Veelhoek(CKrgPagina* p, double x, double y, const double (&punten)[4][2]) {
    float xy[8];
    for (int i = 0; i < 4; ++i) xy[2 * i] = static_cast<float>(x + punten[i][0]), xy[2 * i + 1] = static_cast<float>(-(y + punten[i][1]));
    int32_t vier = 4;
    krg_VulVeelhoeken(p, xy, &vier, 1);
    for (int i = 0; i < 4; ++i)
        Lijn(p, x + punten[i][0], y + punten[i][1], x + punten[(i + 1) % 4][0], y + punten[(i + 1) % 4][1]);
}

void Kruis(CKrgPagina* p, double x, double y, double a, bool diagonaal) {
    if (diagonaal) {
        Lijn(p, x - a, y - a, x + a, y + a);
        Lijn(p, x - a, y + a, x + a, y - a);
    } else {
        Lijn(p, x - a, y, x + a, y);
        Lijn(p, x, y - a, x, y + a);
    }
}

// The axes below right of the drawing area and the point where the load acts (package family 4).
void TekenAssen(CKrgPagina* p, const ProfielKeuzeRecord* e, double b, double h, double schaal) {
    krg_SelectBrush(p, 0x000000);
    // The axes lie outside the drawing area, 25 pixels to the right and 20 below, so they need the
    // section's clip region to have ended and a margin around the control.
    const double x = b + 25, y = h + 20;
    Lijn(p, x, y, x, y - 25);
    const double pijlZ[4][2] = {{0, 0}, {5, 0}, {0, -5}, {-5, 0}};
    Veelhoek(p, x, y - 25, pijlZ);
    krg_TextOut(p, static_cast<float>(x), static_cast<float>(-(y - 35)), 0.0f, 31, "Z", 1);
    Lijn(p, x, y, x - 25, y);
    const double pijlY[4][2] = {{0, 0}, {0, 5}, {-5, 0}, {0, -5}};
    Veelhoek(p, x - 25, y, pijlY);
    krg_TextOut(p, static_cast<float>(x - 35), static_cast<float>(-y), 0.0f, 2, "Y", 1);
    krg_SelectBrush(p, 0xFFFFFFFFu);
    krg_Cir(p, static_cast<float>(x), static_cast<float>(-y), 7.0f);
    Kruis(p, x, y, 5, true);
    // Reference 0 puts the load at the top edge, 1 at the bottom edge, and other values at mid
    // height. For height 0.4 at scale 400 in an area 200 high, reference 0 gives 100 - 80 = 20.
    const double ref = e->Referentie == 0 ? e->Hoogte / 2 : e->Referentie == 1 ? -e->Hoogte / 2 : 0.0;
    // A positive eccentricity moves the point to the left, the direction in which the Y axis is
    // drawn.
    const double lx = std::trunc(b / 2) - std::trunc(e->Exc * schaal), ly = std::trunc(h / 2) - std::trunc(ref * schaal);
    krg_Cir(p, static_cast<float>(lx), static_cast<float>(-ly), 5.0f);
    Kruis(p, lx, ly, 10, false);
}

}  // namespace

// Chooses between a stored picture and a drawn section, and works out the scale in pixels per
// metre for the latter. Entries without a kind and the three tested families go to the picture.
void ProfDlg_Figuur(HWND dialog, const ProfDlgFiguur& fig, ProfielKeuzeRecord* e) {
    if (!e) return;
    const KRPRF_TYPE soort = static_cast<KRPRF_TYPE>(e->Soort);
    if (e->Soort < 1 || KRPRF_IsDamwandProfiel(soort) || KRPRF_IsDakPlaatProfiel(soort) || KRPRF_IsDeltabeamProfiel(soort)) {
        ProfDlg_TekenBitmap(dialog, fig, e);
        return;
    }
    double d = (e->Soort == 97 || e->Soort == 98) ? e->PlaatBreedte : e->Breedte, h = e->Hoogte;
    const double b = fig.breedte - 2, hh = fig.hoogte - 2;
    double schaal = 1.0;
    const ProfDlgToestand& t = ProfDlg_Toestand();
    const bool assen = t.pakketFamilie == 4 && KRPRF_IsBalkProfiel(soort);
    if (d > 1e-5 && h > 1e-5) {
        const int r = KRPRF_BepaalProfielRichtingUitProfielnaam(e->Naam);
        // A profile on its side swaps its sizes before the scale is taken, so that what is drawn
        // fits.
        if (r == 1 || r == 3) std::swap(d, h);
        // The tighter direction decides: 0.3 by 0.5 in 300 by 400 pixels gives 1000 and 800, so
        // 800 is used. Sizes of practically zero skip this and leave the scale at 1.
        schaal = std::min(b / d, hh / h);
        // Keeps the load point 10 pixels inside the edge. With b = 300 and an eccentricity of 0.5
        // the scale becomes 280, which puts the point 140 pixels from the middle at 150.
        if (assen && std::fabs(e->Exc) > (b - 20) / 2 / schaal) schaal = (b - 20) / (2 * std::fabs(e->Exc));
    }
    ProfDlgFiguur binnen = fig;
    binnen.breedte = static_cast<int32_t>(b);
    binnen.hoogte = static_cast<int32_t>(hh);
    ProfDlg_TekenDoorsnede(dialog, binnen, e, schaal);
    // Follows the section so that the load mark lies on top of it; b and hh are the same reduced
    // size the section was drawn in.
    if (assen && !FiguurZonderAssen(e)) TekenAssen(fig.pagina, e, b, hh, schaal);
}

void CProfielFiguur::Teken(CKrgPagina* pagina) {
    RECT r{};
    // The size is asked for at each draw, so the figure follows the control when it is resized.
    if (!m_hWnd || !::GetClientRect(m_hWnd, &r)) return;
    const ProfDlgFiguur fig{pagina, r.right - r.left, r.bottom - r.top};
    ProfDlg_Figuur(ProfDlg_Dialoog().venster, fig, &ProfDlg_Toestand().werk);
}

int ProfDlg_SchrijfFiguurPng(ProfielKeuzeRecord* e, int breedte, int hoogte, const char* pad, CKrgPagina* p) {
    if (!p || breedte <= 0 || hoogte <= 0) return 0;
    if (GetDialogColour() == 0) InitDialogColours();  // a figure drawn outside the dialog
    // The page is prepared in this order: device, page, sheet size, then the figure that uses that
    // size. Drawing calls come after all of these.
    krg_InitthDC(p, "", "", 0, 0, 2, 0, 0);
    krg_Init(p, nullptr, 1u, 0);
    krg_Init_Page(p);
    // The figure control draws into its parent's area: in package family 4 its axes lie below and
    // right of the control, so the page takes that margin along.
    const int rand = ProfDlg_Toestand().pakketFamilie == 4 ? 40 : 0;
    const int b = breedte + rand, h = hoogte + rand;
    // One model unit per pixel, a pixel at 96 per inch (as unscaled pictures are drawn).
    const float mmB = static_cast<float>(b * kMmPerPixel), mmH = static_cast<float>(h * kMmPerPixel);
    p->bladBreedte = mmB;  // the screen figure covers exactly the control (and its margin)
    p->bladHoogte = mmH;
    // The model runs from -h to 0 vertically, which matches the negated y of the drawing helpers:
    // pixel row 0 is the top and row h the bottom.
    if (!krg_Init_Fig(p, 0, 0, mmB, mmH, 0, 0, static_cast<float>(-h), static_cast<float>(b), 0, 1, 1)) return 0;
    krg_SelectPen(p, 0, 0.0f, 0x000000, 0);
    // The figure gets the size without the margin, so the section keeps the scale it has in the
    // dialog and the axes fall in the extra strip.
    ProfDlgFiguur fig{p, breedte, hoogte};
    ProfDlg_Figuur(nullptr, fig, e);
    // Without a path the drawing stays on the page and counts as done. At 96 per inch the picture
    // gets back its b by h pixels.
    return pad ? krg_SchrijfFiguurPng(p, 0, pad, 96.0f) : 1;
}
