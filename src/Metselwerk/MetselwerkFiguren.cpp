// The sketches of the masonry modules: the wall with its load cases, and the wall under a bearing
// with the spread of the concentrated load. Figure units are mm.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "KrConFiguren.h"
#include "Metselwerk.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"

namespace {

constexpr int kSchermContext = 0;
constexpr int kGeenTekenContext = 5;
constexpr float kTweeWortelDrie = 3.4641016f;

const char* FiguurTekst(int item) { return GetResTekst(KRLIB_GetTxtLib(), MTW_GROEP_FIGUUR, item); }

void Waarde(char* buf, size_t n, const char* eenheid, double w) { std::snprintf(buf, n, "%.1f %s", w, eenheid); }

bool Einde(CKrgPagina* p) {
    const int ok = krg_FigEnd(p);
    if (ok) {
        krg_Set_Schaal(p, 0.0f);
        krg_Sel_font(p, 2);
    }
    return ok != 0;
}

}  // namespace

void MetselwerkKnikstabiliteit_TekenFiguur(CKrgPagina* p, HMODULE, const Str_Metsel_Afm* afm,
                                           const STR_METSELWERK_BELASTING* belasting, int eerste, int laatste) {
    if (!p || !afm || !belasting || p->soort == kGeenTekenContext || laatste < eerste) return;
    float tb = 0.0f, th = 0.0f;
    krg_TextAfmetingVanStandaardTekst(p, &tb, &th);
    const bool fxk2 = afm->buiging_fxk2 == 1;
    const bool vrij = afm->vrijstaand == 1;
    const float d = static_cast<float>(fxk2 ? afm->l : afm->h);
    const float h = static_cast<float>(afm->h), l = static_cast<float>(afm->l);
    const bool scherm = p->soort == kSchermContext;
    const float W = std::max(6000.0f, (scherm ? 1.5f : 2.0f) * d);
    const float breedte = l + 1000.0f + W + 900.0f;
    // Above the wall the force arrows (800) with their values over them (50 above, a text high).
    const float hoogte = h + 850.0f + 600.0f + 400.0f;
    if (!Fig_Start(p, 0.0f, breedte, -900.0f, hoogte, -600.0f, 70.0f, 1.0f)) return;
    const int n = laatste - eerste + 1;
    char buf[64];
    for (int i = eerste; i <= laatste; ++i) {
        const float x = static_cast<float>(i) * W / static_cast<float>(n + 1) - 900.0f;
        const int boven = fxk2 ? 110 : vrij ? 0 : 10;
        const int onder = fxk2 ? 110 : vrij ? 112 : 110;
        // Every strip its case below the support, the title of the figure one line lower below the
        // first strip, so that the wide title does not run into the next strip's case.
        char naam[64] = "", titel[64] = "";
        if (!scherm) std::snprintf(naam, sizeof naam, FiguurTekst(5), i);
        if (i == eerste) std::snprintf(scherm ? naam : titel, sizeof naam, "%s", FiguurTekst(afm->buiging_fxk2 + 1));
        Fig_OpleggingMetTekst(p, {{x, 0.0f}, {x, d}}, onder, boven, naam, titel);
        const STR_METSELWERK_BELASTING& b = belasting[i - 1];
        if (std::fabs(b.q) > 0.0) {
            Waarde(buf, sizeof buf, "kN/m", b.q);
            Fig_VerdeeldeLast(p, {x, 0.0f}, {x, d}, buf);
        }
        if (vrij && std::fabs(b.H) > 0.0) {
            Waarde(buf, sizeof buf, "kN", b.H / 1000.0);
            Fig_HorizontaleKracht(p, {x, d}, 800.0f, buf);
        }
        if (!fxk2 && std::fabs(b.N) > 0.0) {
            // The arrow points at the wall: a compression (N negative) down onto its top, a tension
            // (a leading "-" turns the arrow) away from it; the value is printed without its sign.
            const double N = b.N;
            std::snprintf(buf, sizeof buf, "%s%.1f kN", N > 0.0 ? "-" : "", std::fabs(N) / 1000.0);
            Fig_VerticaleKracht(p, {x, d}, 800.0f, buf);
        }
        if (std::fabs(b.M_boven) > 0.0) {
            Waarde(buf, sizeof buf, "kNm", b.M_boven / 1e6);
            Fig_MomentPijl(p, {x, d}, 1, buf, 300.0f, static_cast<float>(b.M_boven));
        }
        if (!vrij && std::fabs(b.M_onder) > 0.0) {
            Waarde(buf, sizeof buf, "kNm", b.M_onder / 1e6);
            Fig_MomentPijl(p, {x, 0.0f}, 4, buf, 300.0f, static_cast<float>(b.M_onder));
        }
    }
    // The wall in elevation right of the load cases.
    const float x0 = W + 100.0f;
    const int zijden = vrij ? 1 : afm->aantal_zijden;
    const int vlaggen = zijden >= 4 ? 7 : zijden == 3 ? 5 : 4;
    std::snprintf(buf, sizeof buf, "%s", FiguurTekst(3));
    Fig_WandRechthoek(p, {x0, 0.0f}, {x0 + l, h}, h, vrij ? 112 : 110, vlaggen, buf);
    Fig_Maatlijn(p, 1, 1, {x0, 0.0f}, {x0 + l, 0.0f}, 300.0f, nullptr, 0);
    Einde(p);
}

void MetselwerkOplegging_TekenFiguur(CKrgPagina* p, HMODULE, const Str_Metsel_Afm* afm) {
    if (!p || !afm || p->soort == kGeenTekenContext) return;
    const float t = static_cast<float>(afm->t);
    const float b = t > 0.0f ? t : 200.0f;
    const float h = static_cast<float>(afm->h), l = static_cast<float>(afm->l);
    const float blok = std::max(500.0f, 4.0f * b);
    const float ymin = -h - (p->soort == kSchermContext ? 500.0f : 200.0f);
    const float ymax = h / 3.0f + 400.0f;
    const float breedte = blok + 300.0f + l + 500.0f;
    if (!Fig_Start(p, 0.0f, breedte, 0.0f, ymax - ymin, ymin, 60.0f, 1.25f)) return;
    char buf[32] = "F";
    // The wall section.
    Fig_Rechthoek(p, {0.0f, -h}, {b, 0.0f});
    Fig_Rechthoek(p, {b - static_cast<float>(afm->b_oplegging), 0.0f}, {blok, 200.0f});
    Fig_VerticaleKracht(p, {b / 2.0f, 200.0f}, h / 3.0f, buf);
    // The elevation.
    const float x0 = blok + 300.0f;
    const float a1 = static_cast<float>(afm->a1), lo = static_cast<float>(afm->l_oplegging);
    Fig_Rechthoek(p, {x0, -h}, {x0 + l, 0.0f});
    Fig_Rechthoek(p, {x0 + a1, 0.0f}, {x0 + a1 + lo, 200.0f});
    Fig_VerticaleKracht(p, {x0 + a1 + lo / 2.0f, 200.0f}, h / 3.0f, buf);
    // The spread of the load down to mid-height.
    krg_SelectPen(p, 2, 0.0f, 0, 0);
    const float s = h / kTweeWortelDrie;
    const float links = std::min(a1, s), rechts = std::min(static_cast<float>(afm->a2), s);
    Fig_Vierhoek(p, {x0 + a1, 0.0f}, {x0 + a1 + lo, 0.0f}, {x0 + a1 + lo + rechts, -h / 2.0f},
                 {x0 + a1 - links, -h / 2.0f});
    krg_SelectOldPen(p);
    Einde(p);
}
