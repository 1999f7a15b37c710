#include "BetonDoorsnede.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "contour.h"
#include "krutl.h"
#include "plat_krdlg.h"
#include "plat_krlib.h"

namespace {

constexpr double kEps = 2.22e-16;
constexpr double kGeen = KRBET_GEEN_WAARDE;

// The bar-text kind of the element: beams 2, floors 3, columns 4, walls 5, else 0.
int32_t StaafTekstSoort(int32_t elementType) {
    return elementType >= 0 && elementType <= 3 ? BetonElementType_NaarStaafTekstSoort(elementType) : 0;
}

void Melding(KRBET_MELDINGEN* l, int32_t soort, int32_t code, int32_t klasse, int32_t zijde, double w1, double w2,
             double w3, double waarde = kGeen) {
    KRBET_AddMeldingA(l, {soort, code}, klasse, -1, zijde == 0 ? 1 : 0, w1, w2, w3, zijde == 1 ? 1 : 0, waarde, "");
}

double Offset(const STR_BETON_DOORSNEDE* g, const STR_BETON_WAPENING* w, int zijde) {
    return IsPlaat(*g) ? static_cast<double>(w->Zijden[zijde].DiameterVerdeelWapening)
                       : static_cast<double>(w->Beugeldiameter);
}

int32_t LaagModus(const STR_BETON_WAPENING* w, int zijde) { return w->Zijden[zijde].MinDekkingGegevens.eLaagModus; }

double GrootsteDiameterVanTekst(const char* tekst, int32_t soort, double breedte, double* oppervlak = nullptr) {
    WapComb c{};
    if (oppervlak) *oppervlak = 0;
    if (!tekst || !tekst[0] || KRBET_wapstr2WapComb(tekst, soort, breedte, 0.0, &c) != 1) return 0.0;
    if (oppervlak) *oppervlak = c.As;
    const double d0 = c.Groep[0].diam, d1 = c.Groep[1].diam;
    return d0 > d1 ? d0 : d1;
}

// One edge of a contour, with whether it counts.
template <class F>
void VoorElkeRand(const BETONDRSN* drsn, bool alleenEerste, F&& f) {
    const OPPERVLAK* opp = drsn->Oppervlak;
    const int32_t nOpp = alleenEerste ? std::min<int32_t>(drsn->nOppervlak, 1) : drsn->nOppervlak;
    for (int32_t s = 0; opp && s < nOpp; ++s) {
        const STR_PRF_CONTOURPUNT* p = opp[s].Contour.get();
        const int32_t n = opp[s].nContour;
        if (!p || n < 2) continue;
        const bool sluit = std::fabs(p[n - 1].y - p[0].y) > 0.001 || std::fabs(p[n - 1].z - p[0].z) > 0.001;
        const int32_t randen = sluit ? n : n - 1;
        for (int32_t i = 0; i < randen; ++i) {
            const STR_PRF_CONTOURPUNT& a = p[i];
            const STR_PRF_CONTOURPUNT& b = p[(i + 1) % n];
            if (b.eType != 0) continue;  // the end point does not start a straight edge
            f(a.y, a.z, b.y, b.z);
        }
    }
}

void Grenzen(const BETONDRSN* drsn, double* xmin, double* xmax, double* ymin, double* ymax) {
    *xmin = *ymin = 1e30;
    *xmax = *ymax = -1e30;
    const OPPERVLAK* opp = drsn->Oppervlak;
    for (int32_t s = 0; opp && s < drsn->nOppervlak; ++s) {
        *xmin = std::min(*xmin, static_cast<double>(opp[s].xmin));
        *xmax = std::max(*xmax, static_cast<double>(opp[s].xmax));
        *ymin = std::min(*ymin, static_cast<double>(opp[s].ymin));
        *ymax = std::max(*ymax, static_cast<double>(opp[s].ymax));
    }
}

// Lays the bars of one text along a line from start to end (x or y by the flag) at the level.
struct StaafRij {
    std::vector<double> diameters;
    std::vector<int> paar;
    std::vector<double> factor;  // on each bar's area: a group's count over its whole bars
};

StaafRij RijVanTekst(const char* tekst, int32_t soort, double breedte) {
    StaafRij rij;
    WapComb c{};
    if (!tekst || !tekst[0] || KRBET_wapstr2WapComb(tekst, soort, breedte, 0.0, &c) != 1) return rij;
    const double d1 = c.Groep[0].diam, d2 = c.Groep[1].diam;
    const int n1 = static_cast<int>(std::floor(c.Groep[0].n + 0.1));
    const int n2 = d2 > 0.0 ? static_cast<int>(std::floor(c.Groep[1].n + 0.1)) : 0;
    const int k = n1 + n2;
    if (k <= 0) return rij;
    rij.diameters.assign(k, d1);
    rij.paar.assign(k, 0);
    // The second group's bars spread among the first group's, from the outside in.
    for (int j = 0; j < n2; ++j) {
        const int pos = static_cast<int>(std::floor((j + 0.5) * k / n2 * 0.5 + 0.1)) * 2 % k;
        int p = pos;
        while (rij.diameters[p] == d2) p = (p + 1) % k;
        rij.diameters[p] = d2;
    }
    const int paren1 = c.Groep[0].eBundel != 0 ? 1 : 0, paren2 = c.Groep[1].eBundel != 0 ? 1 : 0;
    for (int i = 0; i < k; ++i) rij.paar[i] = rij.diameters[i] == d1 ? paren1 : paren2;
    // A spacing text over a width gives a count that is no whole number (12-150 over 1000: 6.67):
    // the whole bars carry the text's area.
    const double f1 = n1 > 0 ? c.Groep[0].n / n1 : 1.0, f2 = n2 > 0 ? c.Groep[1].n / n2 : 1.0;
    rij.factor.assign(k, f1);
    for (int i = 0; i < k; ++i)
        if (n2 > 0 && rij.diameters[i] == d2 && d2 != d1) rij.factor[i] = f2;
    return rij;
}

bool Leg(std::vector<LANGSWAPENING>& items, const StaafRij& rij, bool balk, double begin, double eind, double dekking,
         double offset, double niveau, bool langsX, int32_t zijde, KRBET_MATERIAAL* staal) {
    const size_t k = rij.diameters.size();
    if (k == 0) return true;
    double som = 0;
    for (double d : rij.diameters) som += d;
    double pos, gat;
    if (balk) {
        pos = begin + dekking + offset;
        gat = k > 1 ? (eind - begin - 2.0 * (dekking + offset) - som) / static_cast<double>(k - 1) : 0.0;
    } else {
        pos = begin;
        gat = (eind - begin - som) / static_cast<double>(k);
        pos += 0.0;
    }
    double vorige = 0;
    for (size_t i = 0; i < k; ++i) {
        const double d = rij.diameters[i];
        pos += i == 0 ? d / 2.0 : vorige / 2.0 + gat + d / 2.0;
        vorige = d;
        const double x = langsX ? pos : niveau, y = langsX ? niveau : pos;
        LANGSWAPENING item{};
        KRBET_SetLangsWapItem(&item, x, y, d, zijde, STAAF_GERIBD, staal, rij.factor[i], 1.0, 0, 0, 0.0, 0, 0.0, 0.0, 0);
        items.push_back(item);
        if (rij.paar[i]) {
            LANGSWAPENING tweede{};
            KRBET_SetLangsWapItem(&tweede, langsX ? x + d : x, langsX ? y : y + d, d, zijde, STAAF_GERIBD, staal,
                                  rij.factor[i], 1.0, 0, 0, 0.0, 0, 0.0, 0.0, 0);
            items.push_back(tweede);
        }
    }
    return true;
}

}  // namespace

void BreedteOpNiveau(const BETONDRSN* drsn, double y, double* links, double* rechts) {
    double xmin, xmax, ymin, ymax;
    Grenzen(drsn, &xmin, &xmax, &ymin, &ymax);
    double l = xmax, r = xmin;
    const KRUTL_HPunt p1{-99999.0, y, 1.0}, p2{99999.0, y, 1.0};
    VoorElkeRand(drsn, false, [&](double ax, double ay, double bx, double by) {
        const KRUTL_HPunt p3{ax, ay, 1.0}, p4{bx, by, 1.0};
        KRUTL_HPunt s{};
        if (KRUTL_SnijpuntLijnstukken(&p1, &p2, &p3, &p4, &s) < 100) return;
        const double x = std::fabs(s.w) > 0 ? s.x / s.w : s.x;
        if (by > ay) l = std::min(l, x);
        else if (by < ay) r = std::max(r, x);
    });
    *links = l;
    *rechts = r;
}

void HoogteOpPositie(const BETONDRSN* drsn, double x, double* onder, double* boven) {
    double xmin, xmax, ymin, ymax;
    Grenzen(drsn, &xmin, &xmax, &ymin, &ymax);
    double o = ymax, b = ymin;
    const KRUTL_HPunt p1{x, -99999.0, 1.0}, p2{x, 99999.0, 1.0};
    VoorElkeRand(drsn, false, [&](double ax, double ay, double bx, double by) {
        const KRUTL_HPunt p3{ax, ay, 1.0}, p4{bx, by, 1.0};
        KRUTL_HPunt s{};
        if (KRUTL_SnijpuntLijnstukken(&p1, &p2, &p3, &p4, &s) < 100) return;
        const double y = std::fabs(s.w) > 0 ? s.y / s.w : s.y;
        if (bx > ax) b = std::max(b, y);
        else if (bx < ax) o = std::min(o, y);
    });
    *onder = o;
    *boven = b;
}

void BreedtesOpNiveaus(const BETONDRSN* drsn, double y0, double y1, double breedte[2], double links[2],
                       double rechts[2]) {
    BreedteOpNiveau(drsn, y0, &links[0], &rechts[0]);
    BreedteOpNiveau(drsn, y1, &links[1], &rechts[1]);
    for (int i = 0; i < 2; ++i) breedte[i] = rechts[i] - links[i];
}

double StaafDiameterVanZijde(const STR_BETON_WAPENING* w, int32_t ontwerp, int32_t zijde, double breedte,
                             int32_t soort) {
    if (ontwerp) return w->Zijden[zijde].GeschatteDiameter;
    return GrootsteDiameterVanTekst(w->Zijden[zijde].Wapening, soort, breedte);
}

// The first surface's contour in its loops: the outline, then each opening, a loop ending where it
// began; the edge from one loop to the next is no edge of the section. f(first, past the last)
// per loop over the point indices.
template <class F>
void VoorElkeLus(const STR_PRF_CONTOURPUNT* p, int32_t n, F&& f) {
    const auto zelfde = [&](int32_t i, int32_t j) {
        return std::fabs(p[i].y - p[j].y) <= 0.001 && std::fabs(p[i].z - p[j].z) <= 0.001;
    };
    for (int32_t i = 0; i < n;) {
        // A loop has three points at least: a point repeated next to itself (two chamfers that meet
        // at the top) does not close one.
        int32_t j = i + 1;
        while (j < n && (j - i < 3 || !zelfde(i, j))) ++j;
        f(i, std::min(j + 1, n));
        i = j + 1;
    }
}

double WebBreedte(const BETONDRSN* drsn) {
    const OPPERVLAK* opp = drsn->Oppervlak;
    if (!opp || drsn->nOppervlak < 1) return 0.0;
    const STR_PRF_CONTOURPUNT* p = opp[0].Contour.get();
    const int32_t n = opp[0].nContour;
    if (!p || n < 2) return 0.0;
    // Of the edges that rise the largest x of their end points (a), of those that fall the
    // smallest (b): b - a for the outline. A hollow section's opening runs the other way round;
    // its width (a - b of its own edges) is taken off, so that a box gives the sum of its webs.
    double breedte = 0.0;
    bool buitenrand = true, geldig = false;
    VoorElkeLus(p, n, [&](int32_t eerste, int32_t voorbij) {
        double a = -1e30, b = 1e30;
        bool stijgt = false, daalt = false;
        const bool open = voorbij == n && !(std::fabs(p[n - 1].y - p[eerste].y) <= 0.001 &&
                                            std::fabs(p[n - 1].z - p[eerste].z) <= 0.001);
        const int32_t laatste = open ? voorbij : voorbij - 1;
        for (int32_t i = eerste; i < laatste; ++i) {
            const STR_PRF_CONTOURPUNT& pa = p[i];
            const STR_PRF_CONTOURPUNT& pb = p[i + 1 < voorbij ? i + 1 : eerste];
            if (pb.eType != 0) continue;  // the end point does not start a straight edge
            // A sloped side (a chamfer, a nib) bounds the band by its inner end, whichever way it runs.
            if (pb.z > pa.z) stijgt = true, a = std::max({a, pa.y, pb.y});
            else if (pb.z < pa.z) daalt = true, b = std::min({b, pa.y, pb.y});
        }
        if (voorbij - eerste < 3) return;  // a point between loops, no loop
        if (buitenrand) {
            buitenrand = false;
            geldig = stijgt && daalt;
            breedte = geldig ? b - a : 0.0;
        } else if (geldig && stijgt && daalt) {
            breedte -= a - b;
        }
    });
    return geldig ? std::max(breedte, 0.0) : 0.0;
}

double KleinsteBreedte(const BETONDRSN* drsn) {
    struct Rand {
        double ax, ay, bx, by;
    };
    std::vector<Rand> randen;
    std::vector<double> niveaus;
    VoorElkeRand(drsn, false, [&](double ax, double ay, double bx, double by) {
        niveaus.push_back(ay);
        niveaus.push_back(by);
        if (std::fabs(by - ay) > 0.001) randen.push_back({ax, ay, bx, by});
    });
    std::sort(niveaus.begin(), niveaus.end());
    niveaus.erase(std::unique(niveaus.begin(), niveaus.end(),
                              [](double p, double q) { return std::fabs(p - q) <= 0.001; }),
                  niveaus.end());
    // Between two corner levels the same edges cross and the width runs linearly: its least lies
    // at a band's end, read on the edges that span the band (the concrete across summed, so the
    // legs beside a slot and the webs of a box count together).
    double kleinste = 0.0;
    bool gevonden = false;
    std::vector<double> x;
    for (size_t i = 0; i + 1 < niveaus.size(); ++i) {
        const double y0 = niveaus[i], y1 = niveaus[i + 1], midden = (y0 + y1) / 2.0;
        for (const double y : {y0, y1}) {
            x.clear();
            for (const Rand& r : randen)
                if ((r.ay - midden) * (r.by - midden) < 0.0)
                    x.push_back(r.ax + (r.bx - r.ax) * (y - r.ay) / (r.by - r.ay));
            std::sort(x.begin(), x.end());
            double w = 0.0;
            for (size_t k = 0; k + 1 < x.size(); k += 2) w += x[k + 1] - x[k];
            kleinste = gevonden ? std::min(kleinste, w) : w;
            gevonden = true;
        }
    }
    return gevonden ? std::max(kleinste, 0.0) : 0.0;
}

BetonLagen BetonDoorsnede_Lagen(const STR_BETON_DOORSNEDE* g, const STR_BETON_WAPENING* w, const BETONDRSN* drsn,
                                int32_t ontwerp) {
    BetonLagen l{};
    const double h = g->Afmeting[0];
    const bool plaat = IsPlaat(*g);
    for (int i = 0; i < 2; ++i) l.offset[i] = Offset(g, w, i);
    l.niveau[0] = -static_cast<double>(w->Zijden[0].Dekking) - l.offset[0];
    l.niveau[1] = static_cast<double>(w->Zijden[1].Dekking) - h + l.offset[1];
    double links[2], rechts[2];
    BreedtesOpNiveaus(drsn, l.niveau[0], l.niveau[1], l.breedte, links, rechts);
    const int32_t soort = StaafTekstSoort(g->ElementType);
    for (int i = 0; i < 2; ++i) l.diameter[i] = StaafDiameterVanZijde(w, ontwerp, i, l.breedte[i], soort);
    l.staafNiveau[0] = l.niveau[0] - l.diameter[0] / 2.0;
    l.staafNiveau[1] = l.niveau[1] + l.diameter[1] / 2.0;
    // A floor's bars lie at cover + half the diameter unless the face's cover includes the outer layer.
    if (plaat && LaagModus(w, 0) != 2) l.staafNiveau[0] += l.offset[0];
    if (plaat && LaagModus(w, 1) != 2) l.staafNiveau[1] -= l.offset[1];
    return l;
}

void BetonDoorsnede_StavenVrijgeven(BETONDRSN* drsn) {
    if (!drsn) return;
    LANGSWAPENING* staven = drsn->LangsWapening.get();
    drsn->LangsWapening = nullptr;
    drsn->nLangsWapening = 0;
    drsn->As = 0;
    if (staven) {
        win32::ReleaseAddressSlot(staven);
        KRLIB_Free("LangsWapening", &staven, sizeof(LANGSWAPENING), __FILE__, __LINE__);
    }
}

void BetonWerkrecords_Vrijgeven(BETONDRSN* drsn, int32_t n) {
    for (int32_t i = 0; drsn && i < n; ++i) {
        BETONDRSN& d = drsn[i];
        KRBET_Delete_Drsn_Ber(&d);
        KRBET_HMATERIAAL dwb = d.MateriaalDwarskrachtBeton, dws = d.MateriaalDwarskrachtBetonStaal;
        KRBET_Delete_Materiaal(&dwb);
        KRBET_Delete_Materiaal(&dws);
        d.MateriaalDwarskrachtBeton = nullptr;
        d.MateriaalDwarskrachtBetonStaal = nullptr;
        OPPERVLAK* opp = d.Oppervlak.get();
        for (int32_t s = 0; opp && s < d.nOppervlak; ++s) {
            STR_PRF_CONTOURPUNT* c = opp[s].Contour.get();
            opp[s].Contour = nullptr;
            if (c) {
                win32::ReleaseAddressSlot(c);
                KRLIB_Free("Drsn->Oppervlak[i].Contour", &c, sizeof(STR_PRF_CONTOURPUNT), __FILE__, __LINE__);
            }
        }
        d.Oppervlak = nullptr;
        d.nOppervlak = 0;
        if (opp) {
            win32::ReleaseAddressSlot(opp);
            KRLIB_Free("Drsn->Oppervlak", &opp, sizeof(OPPERVLAK), __FILE__, __LINE__);
        }
        BetonDoorsnede_StavenVrijgeven(&d);
    }
}

int32_t LangswapeningPlaatsen(void*, const STR_BETON_DOORSNEDE* g, const STR_BETON_WAPENING* w, BETONDRSN* drsn,
                              KRBET_MATERIAAL* staal) {
    if (!g || !w || !drsn) return 0;
    BetonDoorsnede_StavenVrijgeven(drsn);
    const bool plaat = IsPlaat(*g);
    const double h = g->Afmeting[0];
    const int32_t soort = StaafTekstSoort(g->ElementType);
    double offset[2];
    for (int i = 0; i < 2; ++i)
        offset[i] = plaat ? (LaagModus(w, i) == 2 ? static_cast<double>(w->Zijden[i].DiameterVerdeelWapening) : 0.0)
                          : static_cast<double>(w->Beugeldiameter);
    const BetonLagen lagen = BetonDoorsnede_Lagen(g, w, drsn, 0);
    std::vector<LANGSWAPENING> items;
    for (int i = 0; i < 2; ++i) {
        double links, rechts;
        BreedteOpNiveau(drsn, lagen.staafNiveau[i], &links, &rechts);
        if (rechts <= links) continue;
        const StaafRij rij = RijVanTekst(w->Zijden[i].Wapening, soort, rechts - links);
        const double dekking = w->Zijden[i].Dekking;
        for (size_t j = 0; j < rij.diameters.size(); ++j) {
            (void)j;
        }
        // Each bar at its own centre level: the layer edge plus half its own diameter.
        std::vector<LANGSWAPENING> rijItems;
        Leg(rijItems, rij, !plaat, links, rechts, dekking, offset[i], 0.0, true, i, staal);
        for (LANGSWAPENING& it : rijItems) {
            const double d = it.diam;
            it.y = i == 0 ? -(dekking + offset[i] + d / 2.0) : dekking - h + offset[i] + d / 2.0;
            items.push_back(it);
        }
    }
    // The two vertical faces (torsion), from the section's outer bounds: a level without crossings
    // leaves left at the largest and right at the smallest bound, which would put both faces'
    // bars outside the section.
    double links, rechts, onderGrens, bovenGrens;
    Grenzen(drsn, &links, &rechts, &onderGrens, &bovenGrens);
    const double beugel = w->Beugeldiameter;
    for (int i = 2; i < 4; ++i) {
        const STR_BETON_ZIJDE& z = w->Zijden[i];
        if (!z.Wapening[0]) continue;
        double opp = 0;
        const double d = GrootsteDiameterVanTekst(z.Wapening, soort, 1000.0, &opp);
        if (opp <= 0.0) continue;
        const double dekking = z.Dekking;
        const double x = i == 2 ? links + dekking + beugel + d / 2.0 : rechts - dekking - beugel - d / 2.0;
        double onder, boven;
        HoogteOpPositie(drsn, x, &onder, &boven);
        if (boven <= onder) continue;
        const StaafRij rij = RijVanTekst(z.Wapening, soort, boven - onder);
        // The side's bars stand at equal distances between the bar levels of the top and the bottom
        // face, within the height at x: the corners belong to the main layers' bars.
        const double yBoven = std::min(lagen.staafNiveau[0], boven), yOnder = std::max(lagen.staafNiveau[1], onder);
        const size_t k = rij.diameters.size();
        for (size_t j = 0; j < k && yBoven > yOnder; ++j) {
            const double dj = rij.diameters[j], y = yBoven - (yBoven - yOnder) * static_cast<double>(j + 1) / static_cast<double>(k + 1);
            LANGSWAPENING item{};
            KRBET_SetLangsWapItem(&item, x, y, dj, i, STAAF_GERIBD, staal, rij.factor[j], 1.0, 0, 0, 0.0, 0, 0.0, 0.0, 0);
            items.push_back(item);
            if (rij.paar[j]) {
                LANGSWAPENING tweede{};
                KRBET_SetLangsWapItem(&tweede, x, y + dj, dj, i, STAAF_GERIBD, staal, rij.factor[j], 1.0, 0, 0, 0.0, 0, 0.0,
                                      0.0, 0);
                items.push_back(tweede);
            }
        }
    }
    if (items.empty()) return 1;
    // The array grows by ten items at a time.
    const size_t ruimte = (items.size() + 9) / 10 * 10;
    auto* staven = static_cast<LANGSWAPENING*>(
        KRLIB_calloc("LangsWapening", ruimte, sizeof(LANGSWAPENING), __FILE__, __LINE__));
    if (!staven) return 0;
    std::memcpy(staven, items.data(), items.size() * sizeof(LANGSWAPENING));
    KRBET_Set_Drsn_LangsWapening(drsn, static_cast<int32_t>(items.size()), staven, nullptr);
    return 1;
}

bool BetonDoorsnede_VloeigrensBinnenGrenzen(int16_t variant, double fyk, double* fykMin, double* fykMax) {
    double hoog = 0, laag = 0, laagToeg = 0;
    if (variant == 2 || variant == 4) {
        EN2_P11_Bijlage_C_C1_GrenzenBetonstaal(&hoog, &laag, &laagToeg);
    } else if (fyk != 0.0) {
        // The older code's reinforcing steels range from FeB 220 to FeB 500 (limits 0 would refuse every grade).
        laag = 220.0;
        hoog = 500.0;
    }
    *fykMin = laag;
    *fykMax = hoog;
    return fyk >= laag && fyk <= hoog;
}

bool BetonDoorsnede_Omtrek(const STR_BETON_DOORSNEDE* g, ::Contour** punten, int* n) {
    *punten = nullptr;
    *n = 0;
    const double* a = g->Afmeting;
    // A notch, slot, flange or wall of negative size is none of the outlines: the builder would
    // turn it outwards (a section wider than its width).
    for (int i = 0; i < 6; ++i)
        if (!(a[i] >= 0.0)) return false;
    // The outline takes h, b, c, d, e, f: the record holds them as h, c, e, b, d, f.
    if (!KRUTL_CreateContour(g->DoorsnedeVorm, a[0], a[3], a[1], a[4], a[2], a[5], 0.0, 0.0, 0.0, nullptr, nullptr,
                             punten, n))
        return false;
    return *punten != nullptr;
}

bool BetonDoorsnede_Bouwbaar(const STR_BETON_DOORSNEDE& g) {
    ::Contour* punten = nullptr;
    int n = 0;
    const bool ok = BetonDoorsnede_Omtrek(&g, &punten, &n);
    if (punten) KRLIB_Free("Contour", &punten, sizeof(::Contour), __FILE__, __LINE__);
    return ok;
}

int32_t BetonDoorsnedeOpbouwen(int32_t moduleNummer, int32_t ontwerp, const STR_BETON_DOORSNEDE* g,
                               STR_BETON_WAPENING* w, double materiaalConstante, BETONDRSN* drsn,
                               KRBET_HMATERIAAL* beton, KRBET_HMATERIAAL* staal, KRBET_MELDINGEN* meldingen) {
    if (!g || !w || !drsn || !beton || !staal) return 0;
    const bool plaat = IsPlaat(*g);
    const int32_t modus[2] = {LaagModus(w, 0), LaagModus(w, 1)};
    const double h = g->Afmeting[0];
    // Step 2: the section and its one surface.
    KRBET_Init_Drsn(drsn, 0, 28);
    auto* opp = static_cast<OPPERVLAK*>(KRLIB_calloc("Drsn->Oppervlak", 1, sizeof(OPPERVLAK), __FILE__, __LINE__));
    if (!opp) return 0;
    const auto vrijOpp = [&]() { KRLIB_Free("Drsn->Oppervlak", &opp, sizeof(OPPERVLAK), __FILE__, __LINE__); };
    // Step 3: the outline.
    ::Contour* punten = nullptr;
    int nPunten = 0;
    const double* a = g->Afmeting;
    if (!BetonDoorsnede_Omtrek(g, &punten, &nPunten)) {
        vrijOpp();
        return 0;
    }
    const double afm[6] = {a[0], a[1], a[2], a[3], a[4], a[5]};
    BetonProfiel_Zet(drsn->Profiel, g->DoorsnedeVorm, afm);
    const auto vrijAlles = [&]() {
        KRLIB_Free("Contour", &punten, sizeof(::Contour), __FILE__, __LINE__);
        vrijOpp();
    };
    // Step 4: the concrete.
    const double sterkte = g->BetonSterkte;
    if (std::fabs(sterkte) > kEps &&
        !KRBET_Create_Beton(sterkte, g->TypeSpanRekBeton, 0, 0.0, 0, 0, 0, 1, 0, 0.0, 0.0, 0.0, materiaalConstante, h,
                            2, beton)) {
        vrijAlles();
        return 0;
    }
    // Step 5: the yield strength within the limits of the code.
    const double fyk = w->StaalKwaliteit;
    double fykMin = 0, fykMax = 0;
    const bool binnen = BetonDoorsnede_VloeigrensBinnenGrenzen(KRLIB_GetNormBeton(), fyk, &fykMin, &fykMax);
    if (!binnen) {
        Melding(meldingen, 1, 143, 6, -1, fyk, fykMin, fykMax);
        vrijAlles();
        return 0;
    }
    // Step 6: the steel.
    if (!KRBET_Create_BetonStaal(w->StaalSoort, fyk, static_cast<double>(w->Eps_uk_Waarde), w->TypeSpanRekStaal, 0, 0,
                                 staal, 0)) {
        vrijAlles();
        return 0;
    }
    // Step 7: the surface into the section.
    opp->Materiaal = beton->get();
    opp->e2Vorm = g->DoorsnedeVorm;
    opp->nContour = nPunten;
    auto* contour = reinterpret_cast<STR_PRF_CONTOURPUNT*>(punten);
    opp->Contour = contour;
    KRBET_Set_Drsn_Oppervlak(drsn, g->ElementType, 1, opp);
    if (beton->get()) KRBET_Set_MateriaalDwarskrachtBeton(drsn, beton->get());
    if (!plaat) KRBET_Set_MateriaalDwarskrachtBetonStaal(drsn, staal->get());
    if (!KRBET_Bepaal_Drsn_Grootheden(drsn, 6, 2, 0, 0)) return 0;  // the caller releases the section
    // Step 8: layer levels.
    const BetonLagen lagen = BetonDoorsnede_Lagen(g, w, drsn, ontwerp);
    KRBET_Set_Drsn_Pos_LangsWapening(drsn, lagen.staafNiveau[0], lagen.staafNiveau[1]);
    // Step 9: the given bars.
    if (ontwerp == 0) LangswapeningPlaatsen(nullptr, g, w, drsn, staal->get());
    // Step 10: the minimum cover of the faces.
    const int32_t soort = StaafTekstSoort(g->ElementType);
    for (int i = 0; i < 4; ++i) {
        STR_BETON_ZIJDE& z = w->Zijden[i];
        if (i >= 2 && z.Milieu <= 999) continue;
        const double d = GrootsteDiameterVanTekst(z.Wapening, soort, 1000.0);
        if (d > 0.0) z.MinDekkingGegevens.Staaf[0].Diameter = d;
        const int vlagZijde = i == 0 ? 0 : 1;
        if (modus[vlagZijde] == 2) {
            z.MinDekkingGegevens.Staaf[1].Diameter = lagen.offset[vlagZijde];
        } else {
            z.MinDekkingGegevens.Staaf[1].Diameter = 0.0;
            z.MinDekkingGegevens.Staaf[1].c_hechting = 0.0;
        }
        EN2_MINIMUMDEKKING dekking{};
        if (EN_min_dekking_inv_2_str(&z.MinDekkingGegevens, &dekking) && KRBET_bepaal_min_dekking_str(&dekking) &&
            EN_min_dekking_str_2_inv(&dekking, &z.MinDekkingGegevens))
            z.MinDekking = z.MinDekkingGegevens.cmin;
    }
    // Step 11: the height.
    const double c0 = w->Zijden[0].Dekking, c1 = w->Zijden[1].Dekking;
    double nodig = c0 + lagen.diameter[0] + lagen.diameter[1] + c1;
    if (modus[0] == 2 || modus[1] == 2) nodig += lagen.offset[0] + lagen.offset[1];
    if (h < nodig) Melding(meldingen, 1, 1, 10, -1, nodig, h, 0.0);
    // Step 12: the widths.
    const double sleuf = w->Zijden[0].StortSleuf;
    if (g->ElementType == 0 || g->ElementType == 2) {
        double nodig0;
        if (g->ElementType == 0 && sleuf > kEps)
            nodig0 = 2.0 * (c0 + lagen.offset[0] + lagen.diameter[0]) + sleuf;
        else
            nodig0 = 2.0 * (c0 + lagen.offset[0]) + lagen.diameter[0];
        if (lagen.breedte[0] < nodig0) Melding(meldingen, 1, 2, 1, 0, 1.0, 0.0, nodig0, lagen.breedte[0]);
        const double nodig1 = 2.0 * (c1 + lagen.offset[1]) + lagen.diameter[1];
        if (lagen.breedte[1] < nodig1) Melding(meldingen, 1, 2, 1, 1, 0.0, 1.0, nodig1, lagen.breedte[1]);
    }
    // Step 13: minimum dimensions.
    if (moduleNummer >= 0 && moduleNummer <= 3) {
        double hmin = 0, bmin = 0;
        int32_t teKlein = 0, wat = 0;
        KRBET_Minimale_Afmeting(h, a[3], 1.0, g->ElementType, 0, static_cast<double>(w->GrootsteKorrel), &hmin, &bmin,
                                &teKlein, &wat);
        if (teKlein == 1) KRBET_AddMeldingC(meldingen, {2, 26}, 5, -1, "", 0, 0, 0);
        if (KRLIB_GetNormBeton() == 2) {
            if (wat == 1 && bmin > a[3]) KRBET_AddMeldingC(meldingen, {2, 75}, 5, -1, "", 0, 0, 0);
            if (wat == 2 && hmin > h) KRBET_AddMeldingC(meldingen, {2, 76}, 5, -1, "", 0, 0, 0);
        }
    }
    // Step 14: the given reinforcement.
    if (ontwerp == 0 && !plaat) {
        double totaal = 0;
        const int32_t afstandSoort = BetonElementType_NaarKrbetSoort(g->ElementType);
        for (int i = 0; i < 2; ++i) {
            const STR_BETON_ZIJDE& z = w->Zijden[i];
            if (!z.Wapening[0]) continue;
            WapComb c{};
            if (KRBET_wapstr2WapComb(z.Wapening, soort, 1000.0, 0.0, &c) != 1) {
                KRBET_AddMeldingA(meldingen, {1, 4}, 10, -1, i == 0 ? 1 : 0, 0, 0, 0, i == 1 ? 1 : 0, kGeen, z.Wapening);
                continue;
            }
            totaal += c.As;
            const double dmax = std::max(static_cast<double>(c.Groep[0].diam), static_cast<double>(c.Groep[1].diam));
            double kleinste = 0;
            KRBET_bepaal_min_tussenruimte(afstandSoort, dmax, static_cast<double>(w->GrootsteKorrel), &kleinste);
            const double aanwezig = KRBET_wap_bepaal_tussen_hoh(&c, lagen.breedte[i], static_cast<double>(z.Dekking),
                                                                static_cast<double>(w->Beugeldiameter), g->ElementType);
            if (aanwezig < kleinste * 0.9999) Melding(meldingen, 1, 37, 1, i, aanwezig, kleinste, 0.0);
        }
        if (totaal < kEps) Melding(meldingen, 1, 5, 10, -1, 0, 0, 0);
    }
    // The contour now belongs to the section (released with it).
    return 1;
}
