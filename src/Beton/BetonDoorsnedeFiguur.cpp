/*
 * Draws a cross-section in three passes: the contour points of each area are split into rings, the
 * bounds of all rings set the scale, and then the areas are filled and outlined with the bars on
 * top. Bars come last because the grey fill would otherwise cover them. The report entry point
 * wraps this drawing with blank lines and a page reservation.
 */
#include "BetonDoorsnedeFiguur.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "BetonDoorsnede.h"
#include "BetonUitvoerGedeeld.h"
#include "plat_krgrf.h"
#include "plat_krprf.h"

namespace {

// Points lie flat as x, y pairs, so a ring has xy.size() / 2 points and point i starts at index 2
// * i.
struct Ring {
    std::vector<float> xy;
};

// The rings of an area: a point equal to the ring's first point closes it, the next opens a new one.
std::vector<Ring> Ringen(const OPPERVLAK& o) {
    std::vector<Ring> ringen;
    const STR_PRF_CONTOURPUNT* c = o.Contour.get();
    if (!c || o.nContour <= 0) return ringen;
    bool open = false;
    float x0 = 0, y0 = 0;
    for (int32_t i = 0; i < o.nContour; ++i) {
        const float x = static_cast<float>(c[i].y), y = static_cast<float>(c[i].z);
        if (!open) {
            ringen.emplace_back();
            x0 = x, y0 = y;
            open = true;
        } else if (std::fabs(x - x0) < 1e-5f && std::fabs(y - y0) < 1e-5f) {
            // The closing point is stored as well: A B C A D E F D gives two rings of four points
            // each. A contour that stops before returning to its start leaves its last ring
            // unclosed.
            ringen.back().xy.push_back(x);
            ringen.back().xy.push_back(y);
            open = false;
            continue;
        }
        ringen.back().xy.push_back(x);
        ringen.back().xy.push_back(y);
    }
    return ringen;
}

}  // namespace

int32_t Beton_TekenDoorsnede(CKrgPagina* p, const BETONDRSN* drsn, float breedte, float hoogte) {
    if (!p || !drsn || drsn->nOppervlak <= 0 || !drsn->Oppervlak.get()) return 0;
    const OPPERVLAK* opp = drsn->Oppervlak.get();
    float xmin = 1e10f, ymin = 1e10f, xmax = -1e10f, ymax = -1e10f;
    std::vector<std::vector<Ring>> vlakken;
    for (int32_t a = 0; a < drsn->nOppervlak; ++a) {
        vlakken.push_back(Ringen(opp[a]));
        for (const Ring& r : vlakken.back())
            for (size_t i = 0; i + 1 < r.xy.size(); i += 2) {
                xmin = std::min(xmin, r.xy[i]), xmax = std::max(xmax, r.xy[i]);
                ymin = std::min(ymin, r.xy[i + 1]), ymax = std::max(ymax, r.xy[i + 1]);
            }
    }
    // Also catches areas without any points: the bounds then still hold their start values, with
    // xmax below xmin. Leaving here, before krg_FigStart, means no figure has to be ended.
    if (!(xmax > xmin) || !(ymax > ymin)) return 0;
    if (!krg_FigStart(p, hoogte + 2.0f)) return 0;
    const float x0 = p->scherm ? 0.0f : (p->papier ? p->printX : 0.0f) + 10.0f, y0 = p->scherm ? 0.0f : p->printY + 2.0f;
    const int32_t scherm = p->scherm ? 1 : 0;
    if (krg_Init_Fig(p, x0, y0, breedte, hoogte, 0, xmin, ymin, xmax, ymax, 1, scherm)) {
        // A free band of 2 mm around the section, in model units of the first scale.
        const float rand = 2.0f * p->schaal;
        krg_Init_Fig(p, x0, y0, breedte, hoogte, 0, xmin - rand, ymin - rand, xmax + rand, ymax + rand, 1, scherm);
        const COLORREF oudeKwast = krg_GetBrush(p);
        for (const std::vector<Ring>& ringen : vlakken) {
            // The first ring decides for the whole area: with two points or fewer it encloses
            // nothing, and the other rings are skipped with it.
            if (ringen.empty() || ringen[0].xy.size() / 2 <= 2) continue;
            std::vector<float> xy;
            std::vector<int32_t> aantallen;
            for (const Ring& r : ringen) {
                xy.insert(xy.end(), r.xy.begin(), r.xy.end());
                aantallen.push_back(static_cast<int32_t>(r.xy.size() / 2));
            }
            krg_SelectBrush(p, RGB(150, 150, 150));
            // All rings of an area go into one call; filling them one by one would paint the holes
            // grey too.
            krg_VulVeelhoeken(p, xy.data(), aantallen.data(), static_cast<int32_t>(aantallen.size()));
            for (const Ring& r : ringen) {
                const size_t n = r.xy.size() / 2;
                if (n == 0) continue;
                krg_MoveTo(p, r.xy[0], r.xy[1]);
                krg_AddPointMinMax(p, r.xy[0], r.xy[1]);
                for (size_t i = 1; i < n; ++i) {
                    krg_LineTo(p, r.xy[2 * i], r.xy[2 * i + 1]);
                    krg_AddPointMinMax(p, r.xy[2 * i], r.xy[2 * i + 1]);
                }
                // Only a ring without a stored closing point needs this last stroke.
                if (std::fabs(r.xy[2 * (n - 1)] - r.xy[0]) >= 1e-5f || std::fabs(r.xy[2 * (n - 1) + 1] - r.xy[1]) >= 1e-5f)
                    krg_LineTo(p, r.xy[0], r.xy[1]);
            }
        }
        krg_SelectBrush(p, RGB(0, 0, 0));
        const LANGSWAPENING* staven = drsn->LangsWapening.get();
        for (int32_t i = 0; staven && i < drsn->nLangsWapening; ++i) {
            const double x = staven[i].x, y = staven[i].y, d = staven[i].diam;
            double links = 0, rechts = 0;
            BreedteOpNiveau(drsn, y, &links, &rechts);
            // The limits start at 0, so if BreedteOpNiveau leaves them untouched no x can pass and
            // the bar is not drawn.
            if (!(x > links && x < rechts)) continue;
            krg_Ellipse(p, static_cast<float>(x - d / 2), static_cast<float>(y - d / 2), static_cast<float>(x + d / 2),
                        static_cast<float>(y + d / 2));
        }
        krg_SelectBrush(p, oudeKwast);
        krg_Set_Schaal(p, 0.0f);
    }
    krg_FigEnd(p);
    krg_Sel_font(p, 2);
    return 1;
}

void Beton_PrintDoorsnedeFiguur(CKrgPagina* p, const BETONDRSN* drsn) {
    if (!p || !drsn || drsn->nOppervlak <= 0) return;
    krg_PrintSkipLine(p, 2);
    // Room is reserved before drawing starts, for the same 50 mm height that is passed on below.
    Beton_Reserveer(p, 1, 50.0f);
    Beton_TekenDoorsnede(p, drsn, 100.0f, 50.0f);
    krg_PrintSkipLine(p, 1);
}
