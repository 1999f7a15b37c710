// Bars in bundles, EN 1992-1-1 8.9.1: which bars of one layer are paired into bundles so that the
// layer fits its width, and the difference of two reinforcement combinations.
#include <cmath>
#include <vector>

#include "krbet_intern.h"

using namespace krbet;

namespace {

bool ZelfdeDiameter(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::fmax(1.0, std::fmax(a, b)); }

// The group of the combination with this diameter, or null.
WAPGROEP* Zoek(WapComb& c, double diam) {
    for (WAPGROEP& g : c.Groep)
        if (g.n > 0.0 && ZelfdeDiameter(g.diam, diam)) return &g;
    return nullptr;
}

void WisMerken(WapComb& c) {
    for (WAPGROEP& g : c.Groep) g.nBundel = g.eBundel = 0;
}

bool HeelAantal(double n) { return n >= 0.0 && n == std::floor(n) && n <= 1000.0; }

// One bar of the layer that may carry a bar of the part beside it: the group it belongs to, its
// diameter and the diameter of the bar bundled with it (0 while it stands alone).
struct Drager {
    int groep;
    double diam;
    double bij;
};

// The width the layer takes: every bar or bundle of two bars side by side, with the clear distance
// between them.
double BenodigdeBreedte(const std::vector<Drager>& dragers, const std::vector<double>& los, double afstand) {
    double b = 0.0;
    int eenheden = 0;
    for (const Drager& d : dragers) {
        b += d.diam + d.bij;
        ++eenheden;
    }
    for (double d : los) {
        b += d;
        ++eenheden;
    }
    return eenheden > 1 ? b + (eenheden - 1) * afstand : b;
}

}  // namespace

WapComb WapComb::operator-(const WapComb& deel) const {
    WapComb rest = *this;
    for (const WAPGROEP& g : deel.Groep) {
        if (g.n <= 0.0) continue;
        WAPGROEP* h = Zoek(rest, g.diam);
        if (!h) continue;
        h->n = std::fmax(h->n - g.n, 0.0);
        if (h->n == 0.0) *h = WAPGROEP{};
    }
    // The sum with nothing drops the emptied groups and sets the area.
    WapComb uit{};
    KRBET_add_wapcomb2WapComb(&rest, nullptr, 0.0, &uit);
    return uit;
}

extern "C" {

// The bars of the part (Deel) are the ones that may go into a bundle; each is paired with one bar
// of the rest of the layer (Totaal less Deel), a bar of the same diameter first, else the thinnest
// that may take it (with eOngelijkeDiameters 0 no thicker bar than its partner). Pairs are made one
// by one, in the order of the part's groups, until the layer fits the width between the stirrups,
// b - 2 (c + phi_st), with the clear distance between bars and bundles; a bundle of two bars side by
// side takes the width of both. Each group of Totaal gets as bundle count the number of its bars
// that carry a bundled bar, with bundle kind 1. *Resultaat is 0 when the layer fits, 1 when it does
// not even with every pair made (the pairs made stay marked) or the input is no layer.
int32_t KRBET_wap_bundel(WapComb* Totaal, const WapComb* Deel, int32_t /*iReserve1*/, int32_t /*iReserve2*/,
                         int32_t /*iKeuze*/, int32_t /*iReserve3*/, int32_t /*iReserve4*/, int32_t eOngelijkeDiameters,
                         double dBreedte, double dBeugeldiameter, double dDekking, double dAfstand,
                         double /*dAfstandLagen*/, int32_t* Resultaat) {
    return PlatGuard(krbet::kFout, 1, [&]() -> int32_t {
    int32_t r = 1;
    if (Totaal) WisMerken(*Totaal);
    if (Totaal && Deel) {
        bool geldig = true;
        std::vector<double> los;  // bars of the part, still on their own
        WapComb rest = *Totaal;
        for (const WAPGROEP& g : Deel->Groep) {
            if (g.n == 0.0) continue;
            WAPGROEP* h = Zoek(rest, g.diam);
            if (!HeelAantal(g.n) || g.diam <= 0.0 || !h || h->n < g.n) {
                geldig = false;
                break;
            }
            h->n -= g.n;
            const double diam = g.diam;  // the record is packed: no reference to its members
            los.insert(los.end(), static_cast<size_t>(g.n), diam);
        }
        std::vector<Drager> dragers;
        for (int i = 0; geldig && i < 2; ++i) {
            const WAPGROEP& g = Totaal->Groep[i];
            if (!HeelAantal(g.n) || !HeelAantal(rest.Groep[i].n)) geldig = false;
            else
                for (int k = 0; k < static_cast<int>(rest.Groep[i].n); ++k) dragers.push_back({i, g.diam, 0.0});
        }
        if (geldig) {
            const double beschikbaar = dBreedte - 2.0 * (dDekking + dBeugeldiameter);
            size_t volgende = 0;
            while (BenodigdeBreedte(dragers, los, dAfstand) > beschikbaar && volgende < los.size()) {
                const double d = los[volgende];
                Drager* keuze = nullptr;
                for (Drager& dr : dragers) {
                    if (dr.bij > 0.0 || (eOngelijkeDiameters == 0 && d > dr.diam + 1e-9)) continue;
                    const bool gelijk = ZelfdeDiameter(dr.diam, d);
                    if (!keuze || (gelijk && !ZelfdeDiameter(keuze->diam, d)) ||
                        (gelijk == ZelfdeDiameter(keuze->diam, d) && dr.diam < keuze->diam))
                        keuze = &dr;
                }
                if (!keuze) {
                    // This bar finds no partner; the next bar of the part may.
                    ++volgende;
                    continue;
                }
                keuze->bij = d;
                los.erase(los.begin() + static_cast<std::ptrdiff_t>(volgende));
            }
            for (const Drager& dr : dragers)
                if (dr.bij > 0.0) {
                    ++Totaal->Groep[dr.groep].nBundel;
                    Totaal->Groep[dr.groep].eBundel = 1;
                }
            r = BenodigdeBreedte(dragers, los, dAfstand) <= beschikbaar + 1e-9 ? 0 : 1;
        }
    }
    Zet(Resultaat, r);
    return r;
    });
}

}  // extern "C"
