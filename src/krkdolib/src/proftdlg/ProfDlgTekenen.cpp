// The section figure of the profile dialog: the contour of the working entry filled in the colour
// of its material (hatched parts, holes, outline), the bars of composite columns, and the scale
// of the figure with its axes. Drawn through the graphics library on a figure page whose model
// units are the figure's pixels (y downwards on screen, kept upwards in the model).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "EditClass.h"
#include "KleurHls.h"
#include "ProfDlg.h"
#include "ProfDlgRegels.h"
#include "ProfDlgToestand.h"
#include "ProfRec.h"
#include "StaalBeton.h"
#include "contour.h"
#include "GestapeldProfiel.h"
#include "OppervlakProfiel.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"

namespace {

constexpr int kMaxPunten = 1024;
constexpr int kMaxRingen = 28;

// Fill colour of a colour class of the section drawing of the member modules.
COLORREF ProfielVulKleur(int klasse) {
    switch (klasse) {
        case 64: return 0xFFE0C0;
        case 65: return 0xC0C0C0;
        case 66: return 0x80C0FF;
        case 67: return 0xF4F4E0;
        case 68: return 0xC0FFC0;
        default: return 0;
    }
}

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
    if (minX > maxX) return;
    for (Punt r : richtingen) {
        const double len = std::hypot(r.x, r.y);
        r.x /= len, r.y /= len;
        const Punt n{-r.y, r.x};
        // Lines n.p = c for c over the extent.
        double cMin = 1e30, cMax = -1e30;
        for (double x : {minX, maxX})
            for (double y : {minY, maxY}) cMin = std::min(cMin, n.x * x + n.y * y), cMax = std::max(cMax, n.x * x + n.y * y);
        for (double c = std::floor(cMin / 6.0) * 6.0; c <= cMax; c += 6.0) {
            std::vector<double> t;
            for (const auto& ring : ringen) {
                for (size_t i = 0; i < ring.size(); ++i) {
                    const Punt a = ring[i], b = ring[(i + 1) % ring.size()];
                    const double da = n.x * a.x + n.y * a.y - c, db = n.x * b.x + n.y * b.y - c;
                    if ((da < 0) == (db < 0)) continue;
                    const double s = da / (da - db);
                    const Punt q{a.x + s * (b.x - a.x), a.y + s * (b.y - a.y)};
                    t.push_back(r.x * q.x + r.y * q.y);
                }
            }
            std::sort(t.begin(), t.end());
            for (size_t k = 0; k + 1 < t.size(); k += 2)
                Lijn(p, n.x * c + r.x * t[k], n.y * c + r.y * t[k], n.x * c + r.x * t[k + 1], n.y * c + r.y * t[k + 1]);
        }
    }
}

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

void TekenWapening(CKrgPagina* p, const ProfielKeuzeRecord* e, POINT o, double schaal) {
    if (e->WapKeuze != 0) return;
    STAALBETONWAPENING staven[16];
    int aantal = 0, melding = 0;
    if (e->Soort == 40) {
        const int r = KRPRF_BepaalProfielRichtingUitProfielnaam(e->Naam);
        double h = e->Hoogte * 1000, b = e->Breedte * 1000;
        if (r == 1 || r == 3) std::swap(h, b);
        StaalBeton_WapeningKoker(h, b, e->tf * 1000, 1.5 * e->tf * 1000, 16.0, e->Dekking, e->WapKeuze, e->WapPerc,
                                 e->AantalHoofdwap, e->DiamHoofdwap, e->AantalFlankwap, e->DiamFlankwap, staven, 16,
                                 &aantal, &melding);
    } else if (e->Soort == 41 && e->AantalHoofdwap >= 1 && e->DiamHoofdwap > 0) {
        StaalBeton_WapeningBuis(e->Breedte * 1000, e->tf * 1000, 16.0, e->Dekking, e->WapKeuze, e->WapPerc,
                                e->AantalHoofdwap, e->DiamHoofdwap, staven, 16, &aantal, &melding);
    }
    TekenStaven(p, std::min(aantal, 16), staven, schaal, o);
}

}  // namespace

void ProfDlg_TekenDividaredDetails(const ProfielKeuzeRecord* e, const ProfDlgFiguur& fig, POINT o, double s) {
    CKrgPagina* p = fig.pagina;
    if (!p || !e) return;
    STRUCTPROFIELEXTRA_KP_DIVIDARED d;
    std::memcpy(&d, e->Dividared, sizeof d);
    const double dtw = d.dtw * 1000, dtu = d.dtu * 1000, dhw = d.dhw * 1000, vloer = d.dh_vloer * 1000;
    const double w = d.dz * 1000 - 2 * dtw, T = vloer + dtu;
    // The web openings: five bands of a ninth of the web height, filled in the background.
    krg_SelectBrush(p, GetDialogColour());
    const double x0 = o.x + dtw * s, x1 = o.x + (w / 2 + dtw) * s + 1;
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
    const MateriaalKeuzeRecord* m = e ? ProfDlg_Materiaal(ProfDlg_Toestand().materialen, e->MatNr) : nullptr;
    const COLORREF c = ProfielVulKleur(ProfDlg_KleurKlasse(m ? m->MatSoort : 0));
    int16_t h = 0, l = 0, s = 0;
    KleurRgbNaarHls(c, &h, &l, &s);
    const int16_t l2 = static_cast<int16_t>(l <= 150 ? l + (255 - l) / 2 : 2 * l / 3);
    if (kleur) *kleur = c;
    if (tweede) *tweede = KleurHlsNaarRgb(h, l2, s);
}

void ProfDlg_BepaalTekenOorsprong(const STR_PRF_VPUNT* punten, int aantal, double schaal, int breedte, int hoogte,
                                  POINT* o) {
    if (!o) return;
    if (!punten || aantal <= 0) {
        o->x = breedte / 2 + 1;
        o->y = hoogte / 2 + 1;
        return;
    }
    double minX = 1e30, maxX = -1e30, minY = 1e30;
    for (int i = 0; i < aantal; ++i) {
        minX = std::min(minX, punten[i].y);
        maxX = std::max(maxX, punten[i].y);
        minY = std::min(minY, punten[i].z);
    }
    o->x = static_cast<LONG>((breedte - (minX + maxX) * schaal) / 2);
    o->y = static_cast<LONG>(hoogte + minY * schaal);
}

void ProfDlg_TekenDoorsnede(HWND dialog, const ProfDlgFiguur& fig, const ProfielKeuzeRecord* e, double schaal) {
    CKrgPagina* p = fig.pagina;
    if (!p || !e || e->Soort < 1) return;
    auto* punten = static_cast<STR_PRF_VPUNT*>(
        KRLIB_calloc("STR_F_DSNO", kMaxPunten, sizeof(STR_PRF_VPUNT), __FILE__, __LINE__));
    if (!punten) return;
    int n = 0;
    std::vector<Deel> delen;
    POINT o{fig.breedte / 2 + 1, fig.hoogte / 2 + 1};
    krg_ClipRgnSet(p, -2.0f, 2.0f, static_cast<float>(fig.breedte + 4), static_cast<float>(fig.hoogte + 4));
    const KRPRF_TYPE soort = static_cast<KRPRF_TYPE>(e->Soort);
    auto voeg = [&](double y, double z, int eerste) {
        if (n >= kMaxPunten) return;
        punten[n].iSoort = eerste;
        punten[n].y = y;
        punten[n].z = z;
        ++n;
    };
    bool oorsprong = false;
    if (KRPRF_IsBalkProfiel(soort)) {
        if (e->VormType == 27) {
            GESTAPELD_PROF prof = ProfRec_Delen(e);
            Opperv* s = nullptr;
            if (prof.nG_Opperv > 0 && KRUTL_ContourGestapeldProfiel(&prof, 1.0, &s) && s) {
                for (int k = 0; k < prof.nG_Opperv; ++k) {
                    const int start = n;
                    for (int i = 0; i < s[k].n_Contour; ++i) voeg(s[k].Contour[i].y / 1000, s[k].Contour[i].z / 1000, i == 0);
                    delen.push_back({n - start, prof.G_Opperv[k].druklaag ? 2 : 1});
                }
                KRUTL_FreeOpperv(s, prof.nG_Opperv);
            }
            oorsprong = true;
        } else {
            // The shape generator of the contour services draws the parametric shape (in mm).
            ::Contour* c = nullptr;
            int nc = 0;
            const double h = e->Hoogte * 1000, b = e->Breedte * 1000;
            if (KRUTL_CreateContour(e->VormType, h, b, e->Maten[1] * 1000, e->Maten[0] * 1000, e->Maten[3] * 1000,
                                    e->Maten[2] * 1000, 0.0, h / 2, 0.0, nullptr, nullptr, &c, &nc) == 1 && c) {
                // A concrete element with a compression layer: the contour split at the layer's
                // underside, the layer first, each part hatched in its turn.
                const double druklaag = e->HoogteDruklaag * 1000;
                ::Contour *eerste = nullptr, *tweede = nullptr;
                int n1 = 0, n2 = 0;
                const bool gesplitst = e->HoogteDruklaag >= 0.001 && h - 10 > druklaag &&
                                       ProfRec_IsBetonElement(e, ProfDlg_Toestand().materialen) &&
                                       KRUTL_SplitContour(c, nc, h / 2 - druklaag, &eerste, &n1, &tweede, &n2, TRUE) &&
                                       n1 > 2 && n2 > 2;
                if (gesplitst) {
                    auto midden = [](const ::Contour* q, int m) {
                        double z = 0;
                        for (int i = 0; i < m; ++i) z += q[i].z;
                        return z / m;
                    };
                    const bool eersteBoven = midden(eerste, n1) >= midden(tweede, n2);
                    const ::Contour* boven = eersteBoven ? eerste : tweede;
                    const ::Contour* onder = eersteBoven ? tweede : eerste;
                    const int nb = eersteBoven ? n1 : n2, no = eersteBoven ? n2 : n1;
                    for (int i = 0; i < nb; ++i) voeg(boven[i].y, boven[i].z, i == 0);
                    delen.push_back({n, 1});
                    const int start = n;
                    for (int i = 0; i < no; ++i) voeg(onder[i].y, onder[i].z, i == 0);
                    delen.push_back({n - start, 1});
                } else {
                    for (int i = 0; i < nc; ++i) voeg(c[i].y, c[i].z, i == 0);
                    delen.push_back({n, 1});
                }
                if (eerste) KRLIB_Free("Contour", &eerste, sizeof(::Contour), __FILE__, __LINE__);
                if (tweede) KRLIB_Free("Contour", &tweede, sizeof(::Contour), __FILE__, __LINE__);
                KRLIB_Free("Contour", &c, sizeof(::Contour), __FILE__, __LINE__);
            }
            schaal /= 1000.0;
            oorsprong = true;
        }
    } else {
        char naam[64] = {0};
        std::snprintf(naam, 49, "%s", e->Naam);
        if (e->Soort == 50) ProfDlg_DividaredTekenNaam(naam, 48);
        STRUCTPROFIELEXTRA extra;
        ProfRec_VulProfielExtra(e, &extra);
        STR_PRF_VPROFIELVORM vorm{};
        const int prec = KRPRF_IsRondProfiel(soort) ? 3 : 2;
        int r = KRPRF_GetVProfielVormVanProfiel(naam, &extra, &vorm, prec);
        if (r == 0 && vorm.nPunten > 1019) {
            KRPRF_FreeVProfielVorm(&vorm);
            r = KRPRF_GetVProfielVormVanProfiel(naam, &extra, &vorm, 1);
        }
        if (r == 0 && vorm.nPunten <= kMaxPunten) {
            for (int i = 0; i < vorm.nPunten; ++i) {
                const STR_PRF_VPUNT& q = vorm.pPunten[i];
                if (i == 0 || q.iSoort > 0) delen.push_back({0, q.iSoort == 2 ? 0 : 1});
                voeg(q.y, q.z, i == 0 || q.iSoort > 0);
                delen.back().aantal++;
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
        const int stijlen[6] = {3, 2, 0, 1, 4, 5};
        int start = 0;
        for (const Deel& deel : delen) {
            auto bij = [](Punt u, Punt v) { return std::fabs(u.x - v.x) < 1e-5 && std::fabs(u.y - v.y) < 1e-5; };
            std::vector<std::vector<Punt>> ringen(1);
            for (int i = start; i < start + deel.aantal; ++i) {
                const Punt q{o.x + punten[i].y * schaal, o.y - punten[i].z * schaal};
                std::vector<Punt>& r = ringen.back();
                if (!r.empty() && bij(q, r.back())) continue;
                if (r.size() > 1 && bij(q, r.front())) {
                    if (ringen.size() >= kMaxRingen) break;  // the first 28 rings are drawn
                    ringen.emplace_back();
                    continue;
                }
                r.push_back(q);
            }
            start += deel.aantal;
            while (!ringen.empty() && ringen.back().empty()) ringen.pop_back();
            if (ringen.empty() || ringen.front().size() <= 2) continue;
            std::vector<float> xy;
            std::vector<int32_t> tel;
            for (const auto& r : ringen) {
                for (const Punt& q : r) xy.push_back(static_cast<float>(q.x)), xy.push_back(static_cast<float>(-q.y));
                tel.push_back(static_cast<int32_t>(r.size()));
            }
            if (KRPRF_IsStaalBetonProfiel(soort)) {
                krg_SelectBrush(p, ProfielVulKleur(65));
                krg_VulVeelhoeken(p, xy.data(), tel.data(), 1);
            }
            if (deel.vulling == 0 && KRPRF_IsStaalBetonProfiel(soort)) {
                // The opening of a filled section keeps its concrete: no dialog colour over it.
            } else if (deel.vulling == 0) {
                krg_SelectBrush(p, GetDialogColour());
                krg_VulVeelhoeken(p, xy.data(), tel.data(), static_cast<int32_t>(tel.size()));
            } else {
                krg_SelectBrush(p, deel.vulling == 1 ? kleur : tweede);
                krg_VulVeelhoeken(p, xy.data(), tel.data(), static_cast<int32_t>(tel.size()));
                krg_SelectPen(p, 0, 0.0f, 0x000000, 0);
                Arceer(p, ringen, stijlen[stijl++ % 6]);
                krg_SelectOldPen(p);
            }
            krg_SelectBrush(p, 0xFFFFFFFFu);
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
                minX = std::min(minX, punten[i].y), maxX = std::max(maxX, punten[i].y),
                minY = std::min(minY, punten[i].z), maxY = std::max(maxY, punten[i].z);
            POINT midden = o;
            if (n > 0) {
                midden.x = static_cast<LONG>(o.x + (minX + maxX) / 2 * schaal);
                midden.y = static_cast<LONG>(o.y - (minY + maxY) / 2 * schaal);
            }
            TekenWapening(p, e, midden, schaal);
        }
        if (e->Soort == 50) ProfDlg_TekenDividaredDetails(e, fig, o, schaal);
    } else {
        ProfDlg_ZetStatus(dialog, "PROFTDLG_ALG_DIV", 3);
    }
    krg_ClipRgnEnd(p);
    KRLIB_Free("STR_F_DSNO", &punten, sizeof(STR_PRF_VPUNT), __FILE__, __LINE__);
}

void ProfDlg_Figuur(HWND dialog, const ProfDlgFiguur& fig, const ProfielKeuzeRecord* e) {
    if (!e) return;
    const KRPRF_TYPE soort = static_cast<KRPRF_TYPE>(e->Soort);
    if (e->Soort < 1 || KRPRF_IsDamwandProfiel(soort) || KRPRF_IsDakPlaatProfiel(soort) || KRPRF_IsDeltabeamProfiel(soort))
        return;  // these show the library's stored picture
    double d = (e->Soort == 97 || e->Soort == 98) ? e->PlaatBreedte : e->Breedte, h = e->Hoogte;
    const double b = fig.breedte - 2, hh = fig.hoogte - 2;
    double schaal = 1.0;
    if (d > 1e-5 && h > 1e-5) {
        const int r = KRPRF_BepaalProfielRichtingUitProfielnaam(e->Naam);
        if (r == 1 || r == 3) std::swap(d, h);
        schaal = std::min(b / d, hh / h);
        const ProfDlgToestand& t = ProfDlg_Toestand();
        if (t.pakketFamilie == 4 && KRPRF_IsBalkProfiel(soort) && std::fabs(e->Exc) > (b - 20) / 2 / schaal)
            schaal = (b - 20) / (2 * std::fabs(e->Exc));
    }
    ProfDlgFiguur binnen = fig;
    binnen.breedte = static_cast<int32_t>(b);
    binnen.hoogte = static_cast<int32_t>(hh);
    ProfDlg_TekenDoorsnede(dialog, binnen, e, schaal);
}

int ProfDlg_SchrijfFiguurPng(const ProfielKeuzeRecord* e, int breedte, int hoogte, const char* pad, CKrgPagina* p) {
    if (!p || breedte <= 0 || hoogte <= 0) return 0;
    if (GetDialogColour() == 0) InitDialogColours();  // a figure drawn outside the dialog
    krg_InitthDC(p, "", "", 0, 0, 2, 0, 0);
    krg_Init(p, nullptr, 1u, 0);
    krg_Init_Page(p);
    // One model unit per pixel, 4 pixels per mm on the figure page.
    const float mmB = breedte / 4.0f, mmH = hoogte / 4.0f;
    p->bladBreedte = mmB;  // the screen figure covers exactly the control
    p->bladHoogte = mmH;
    if (!krg_Init_Fig(p, 0, 0, mmB, mmH, 0, 0, static_cast<float>(-hoogte), static_cast<float>(breedte), 0, 1, 1)) return 0;
    krg_SelectPen(p, 0, 0.0f, 0x000000, 0);
    ProfDlgFiguur fig{p, breedte, hoogte};
    ProfDlg_Figuur(nullptr, fig, e);
    return pad ? krg_SchrijfFiguurPng(p, 0, pad, 101.6f) : 1;
}
