// Reinforcement texts: bar groups such as "2x12+1x16", "8-250 + 10-150" or "2x16 (2B)" read into
// combinations and group arrays, with their areas; sums and comparisons of combinations.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "krbet_intern.h"

using namespace krbet;

namespace {

// Parses bar texts with a small hand-written reader: Lees walks the text with one pointer, and
// Getal, SlaOver and Bundel move that pointer past what they accept. The groups land in a Gelezen
// of at most kMaxGroepen entries. From there KRBET_str2diam copies them out one by one, while
// KRBET_wapstr2WapComb merges equal diameters through VoegToe and lets Sluit work out the area.
// Any syntax error rejects the whole text, and the exports then return 0.
constexpr int kMaxGroepen = 64;

// Only the first n entries of groep hold data. After a failed Lees the contents are partial and
// must not be used.
struct Gelezen {
    WAPGROEP groep[kMaxGroepen];
    int n = 0;
    bool hartOpHart = false;  // the single group was given as diameter and spacing
    double s = 0.0;           // that spacing
};

void SlaOver(const char*& p) {
    while (*p == ' ' || *p == '\t') ++p;
}

// A number with digits and at most one decimal point or comma (a comma between digits).
bool Getal(const char*& p, double& v) {
    SlaOver(p);
    // Room for 31 characters. Digits beyond that stay in the text, where the caller expects a
    // separator or the end, so an overlong number is rejected and not cut short.
    char buf[32];
    size_t n = 0;
    bool punt = false, cijfer = false;
    while (n + 1 < sizeof buf) {
        const char c = *p;
        // The cast is needed because isdigit is undefined for negative char values.
        if (std::isdigit(static_cast<unsigned char>(c))) {
            // A sign is not accepted, which leaves '-' free as the separator between diameter and
            // spacing. A point or comma counts only with a digit behind it: "12." stops after 12.
            cijfer = true;
        } else if ((c == '.' || c == ',') && !punt && std::isdigit(static_cast<unsigned char>(p[1]))) {
            punt = true;
        } else {
            break;
        }
        buf[n++] = c == ',' ? '.' : c;
        ++p;
    }
    if (!cijfer) return false;
    buf[n] = '\0';
    v = std::strtod(buf, nullptr);
    return true;
}

// "(nB)" or "(nBV)" after a group.
bool Bundel(const char*& p, WAPGROEP& g) {
    SlaOver(p);
    // The bundle mark is optional; without it the group keeps its zero bundle fields and reading
    // goes on.
    if (*p != '(') return true;
    ++p;
    double n = 0;
    // The range check keeps the later cast to int32_t exact.
    if (!Getal(p, n) || n != std::floor(n) || n < 0 || n > 1000) return false;
    SlaOver(p);
    if (*p != 'B' && *p != 'b') return false;
    ++p;
    int soort = 1;
    if (*p == 'V' || *p == 'v') {
        soort = 2;
        ++p;
    }
    SlaOver(p);
    if (*p != ')') return false;
    ++p;
    g.nBundel = static_cast<int32_t>(n);
    g.eBundel = soort;
    return true;
}

// Reads one group per pass, separated by '+'. The number before the separator is the count for 'x'
// and '*', but the diameter for '-': with a width of 1000, "8-250" becomes 4 bars of 8. The count
// may be a fraction, since "10-150" gives 6.67.
bool Lees(const char* tekst, double breedte, Gelezen& r) {
    if (!tekst) return false;
    const char* p = tekst;
    bool hartOpHart = false;
    for (;;) {
        WAPGROEP g{};
        double a = 0, b = 0;
        if (!Getal(p, a)) return false;
        SlaOver(p);
        const char sep = *p;
        if (sep == 'x' || sep == 'X' || sep == '*') {
            ++p;
            if (!Getal(p, b)) return false;
            g.n = a;
            g.diam = b;
        } else if (sep == '-') {
            ++p;
            if (!Getal(p, b) || b <= 0.0) return false;
            g.n = breedte / b;
            g.diam = a;
            hartOpHart = true;
            r.s = b;
        } else {
            return false;
        }
        if (!Bundel(p, g)) return false;
        if (r.n == kMaxGroepen) return false;
        r.groep[r.n++] = g;
        SlaOver(p);
        // The text may end only after a complete group; a trailing '+' fails at the next Getal.
        if (*p == '\0') break;
        if (*p != '+') return false;
        ++p;
    }
    // A spacing has meaning for a single group only, so "8-250 + 10-150" ends with s = 0.
    r.hartOpHart = hartOpHart && r.n == 1;
    if (!r.hartOpHart) r.s = 0.0;
    return true;
}

// A bare area (kind 6): one number and nothing else.
bool KaalOppervlak(const char* tekst, double& A) {
    if (!tekst) return false;
    const char* p = tekst;
    if (!Getal(p, A)) return false;
    SlaOver(p);
    return *p == '\0';
}

double Oppervlak(const WAPGROEP& g) { return g.n * KRBET_WapOpp(g.diam); }

bool IsLeeg(const WAPGROEP& g) { return g.n == 0.0 && g.diam == 0.0 && g.nBundel == 0 && g.eBundel == 0; }

// Relative tolerance for large values, with a floor of 1e-9 absolute for values below 1.
bool GelijkGetal(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)}); }

// Adds the groups to a combination, equal diameters together; false when more than two
// diameters result.
bool VoegToe(const WAPGROEP* groepen, int n, WapComb& c, int& aantal) {
    // The count aantal carries on from earlier calls, so a second set merges with the first.
    // "2x12+1x12+1x16" becomes 3x12 and 1x16; a merged group keeps the bundle marks of the first
    // one. On a third diameter c is left half filled, and the callers clear their result.
    for (int i = 0; i < n; ++i) {
        const WAPGROEP& g = groepen[i];
        if (IsLeeg(g)) continue;
        int k = 0;
        while (k < aantal && !GelijkGetal(c.Groep[k].diam, g.diam)) ++k;
        if (k < aantal) {
            c.Groep[k].n += g.n;
            continue;
        }
        if (aantal == 2) return false;
        c.Groep[aantal++] = g;
    }
    return true;
}

// The groups keep the order of the text: the bundle marks of a layer belong to its groups as written.
void Sluit(WapComb& c, int aantal) {
    c.As = 0.0;
    for (int i = 0; i < aantal; ++i) c.As += Oppervlak(c.Groep[i]);
}

}  // namespace

extern "C" {

int32_t KRBET_wapstr2WapComb(const char* szWapening, int32_t eSoort, double dBreedte, double /*dReserve*/,
                             WapComb* Comb) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    if (!Comb) return 0;
    *Comb = WapComb{};
    double A = 0.0;
    // A text of kind 6 that is more than one bare number falls through and is read as groups.
    if (eSoort == 6 && KaalOppervlak(szWapening, A)) {
        Comb->As = A;
        return 1;
    }
    Gelezen r;
    if (!Lees(szWapening, dBreedte, r)) return 0;
    int aantal = 0;
    if (!VoegToe(r.groep, r.n, *Comb, aantal)) {
        *Comb = WapComb{};
        return 0;
    }
    Sluit(*Comb, aantal);
    return 1;
    });
}

int32_t KRBET_add_wapcomb2WapComb(const WapComb* a, const WapComb* b, double /*dBreedte*/, WapComb* Som) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    if (!Som) return 0;
    // The sum is built in a local record, so Som may point to the same combination as a or b. A
    // null a or b adds nothing.
    WapComb c{};
    int aantal = 0;
    bool ok = (!a || VoegToe(a->Groep, 2, c, aantal)) && (!b || VoegToe(b->Groep, 2, c, aantal));
    if (!ok) {
        *Som = WapComb{};
        return 0;
    }
    Sluit(c, aantal);
    *Som = c;
    return 1;
    });
}

BOOL KRBET_IsWapCombGelijk(const WapComb* a, const WapComb* b) {
    return PlatGuard(krbet::kFout, FALSE, [&]() -> BOOL {
    if (!a || !b) return a == b ? TRUE : FALSE;
    const WAPGROEP* ga[2];
    const WAPGROEP* gb[2];
    int na = 0, nb = 0;
    for (const WAPGROEP& g : a->Groep)
        if (!IsLeeg(g)) ga[na++] = &g;
    for (const WAPGROEP& g : b->Groep)
        if (!IsLeeg(g)) gb[nb++] = &g;
    if (na != nb) return FALSE;
    // Sorting pointers by diameter makes the order of the groups irrelevant without touching the
    // inputs: 2x12+1x16 equals 1x16+2x12.
    auto kleiner = [](const WAPGROEP* x, const WAPGROEP* y) { return x->diam < y->diam; };
    std::sort(ga, ga + na, kleiner);
    std::sort(gb, gb + nb, kleiner);
    for (int i = 0; i < na; ++i) {
        if (!GelijkGetal(ga[i]->n, gb[i]->n) || !GelijkGetal(ga[i]->diam, gb[i]->diam) ||
            ga[i]->nBundel != gb[i]->nBundel || ga[i]->eBundel != gb[i]->eBundel)
            return FALSE;
    }
    return TRUE;
    });
}

// Returns the number of groups, -1 for a bare area, or 0 on failure with the outputs cleared.
// Equal diameters stay separate here. "2x12+1x16" returns 2 with an area of 226.2 + 201.1 = 427.3.
int32_t KRBET_str2diam(const char* szWapening, int32_t eSoort, double dBreedte, WAPGROEP* Groepen, int32_t nMax,
                       double /*dReserve*/, double* dOppervlak, double* dHartOpHart) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    if (Groepen)
        for (int32_t i = 0; i < nMax; ++i) Groepen[i] = WAPGROEP{};
    Zet(dOppervlak, 0.0);
    Zet(dHartOpHart, 0.0);
    double A = 0.0;
    if (eSoort == 6 && KaalOppervlak(szWapening, A)) {
        Zet(dOppervlak, A);
        return -1;
    }
    Gelezen r;
    // A null Groepen is refused only here, so a bare area can be read without an array. More
    // groups than nMax also fails, before anything is copied.
    if (!Groepen || !Lees(szWapening, dBreedte, r) || r.n > nMax) return 0;
    double som = 0.0;
    for (int i = 0; i < r.n; ++i) {
        Groepen[i] = r.groep[i];
        som += Oppervlak(r.groep[i]);
    }
    Zet(dOppervlak, som);
    Zet(dHartOpHart, r.s);
    return r.n;
    });
}

}  // extern "C"
