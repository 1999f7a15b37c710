// Design of the bolt patterns: the rows of end plates and base plates between the blocked bands
// of the reinforcements, the single-line rows of web angles and fin plates, and the bolt lengths.
#include <algorithm>
#include <cmath>
#include <functional>

#include "QnWinServices.h"
#include "VrbAanpassen.h"
#include "VrbOntwerp.h"
#include "VrbOntwerp_intern.h"
#include "bpgeom.h"
#include "kr_guard.h"
#include "krmbx.h"
#include "plat_krlib.h"
#include "vrbanker.h"
#include "vrbbout.h"
#include "vrbconfiguraties.h"
#include "vrbniveaus.h"
#include "vrbutil.h"

using namespace vrbontwerp;

namespace {

// Two passes with at most nine reinforcements each give 18 bands, so this number belongs with the
// clamp in Vrb_BepVrijeZones.
constexpr int kMaxBanden = 18;

// The bands of a plate in which no bolt row may come, as heights above its bottom edge. The
// entries up to aantal run from the highest band down; the gaps between them are where the rows
// go.
struct Zones {
    float boven[kMaxBanden];
    float onder[kMaxBanden];
    int16_t aantal = 0;
};

bool Doorgaand(const STR_VERBINDING* vrb) { return KRVRB_DoorgaandProfielAanwezig(vrb->inv.alg.VerbType) != 0; }
int16_t Rijen(const STR_BOUTEN_PLAAT& b) { return std::clamp<int16_t>(b.NRij, 0, VRB_MAX_BOUTRIJEN); }

void RijenWissen(STR_VERBINDING* vrb, int s) {
    for (int l = 0; l < 2; ++l) {
        vrb->inv.btp[l][s].NRij = 0;
        std::fill(std::begin(vrb->inv.btp[l][s].v), std::end(vrb->inv.btp[l][s].v), 0.0f);
    }
}

// Empties the places of both sides, but marks only those of side s with -9999. Vrb_BepVrijeZones
// skips that mark, whereas a plain 0 would count as a flange at the bottom edge of the plate.
void Vrb_InitZones(STR_VERBINDING* vrb, int s, Zones* z) {
    for (auto& a : vrb->plf)
        for (auto& b : a)
            for (STR_PLAATS_FLENZEN& f : b) f = {};
    for (auto& a : vrb->pll)
        for (auto& b : a)
            for (STR_PLAATS_LIJVEN& l : b) l = {};
    for (auto& a : vrb->plf)
        for (int p = 0; p < 2; ++p) a[p][s].Plaats = -9999;
    std::fill(std::begin(z->boven), std::end(z->boven), -1.0f);
    std::fill(std::begin(z->onder), std::end(z->onder), -1.0f);
    z->aantal = 0;
}

// Extra clearance of a band for sloped beams and console flanges.
void Vrb_BepExtraZoneRuimte(const STR_VERBINDING* vrb, int32_t a, int pass, int k, double yTop, double yBot, double e,
                     double* boven, double* onder) {
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    const int s = a - 2;
    const STR_PLAATS_FLENZEN& f = vrb->plf[k][pass][s];
    const double sleutel = inv.btg[0][s].SleutelRuimte, K = 2 * sleutel;
    const double phi = Rad(inv.pa[a - 1].Hoek), phiO = Rad(inv.pa[ipGetAndereZijde(a - 1)].Hoek);
    const bool type3 = inv.alg.VerbType == 3;
    *boven = *onder = 0;
    if (f.FlensType == 2) {
        // Extra room beside a console flange. The caller adds e to the band itself, so it is taken
        // off here. With a level beam, c.h = c.l = 100, SleutelRuimte 40, f.t = 10 and e = 30,
        // theta is 45 degrees and the result is 56.57 + 20 + 7.07 - 30 = 53.64.
        auto ruimte = [&](const STR_KONSOLE& c, double hoek) {
            const double theta = std::atan((c.h + c.l * std::fabs(std::sin(hoek))) / (c.l * std::cos(hoek)));
            return K * std::sin(theta) + sleutel / 2 + (f.t / 2) / std::cos(theta) - e;
        };
        if (f.Plaats < yBot && inv.kon[1][s].l > 0) *boven = ruimte(inv.kon[1][s], phi);
        else if (f.Plaats > yTop && inv.kon[0][s].l > 0) *onder = ruimte(inv.kon[0][s], -phi);
    } else if (f.FlensType == 1) {
        // A phi above zero widens a band at the top upwards, one below zero a band at the bottom
        // downwards, by twice SleutelRuimte times the tangent: 40 at 10 degrees gives 14.1. For
        // type 3 the slope of the other beam can widen the opposite side too. A level beam adds
        // nothing.
        auto onderkant = [&] {
            if (phi < 0) {
                *boven = type3 && phiO > 0 ? K * std::tan(phiO) : 0.0;
                *onder = K * std::tan(-phi);
            }
        };
        auto bovenkant = [&] {
            if (phi > 0) {
                *boven = K * std::tan(phi);
                *onder = type3 && phiO < 0 ? K * std::tan(-phiO) : 0.0;
            }
        };
        if (f.Plaats < yBot) onderkant();
        else if (f.Plaats > yTop) bovenkant();
        else if (phi > 0) bovenkant();
        else onderkant();
    }
}

// The blocked bands of the reinforcements of one pass; false on an overflow.
bool Vrb_BepVrijeZones(HWND, STR_VERBINDING* vrb, int32_t a, int32_t pass, double yTop, double yBot, double e,
                   Zones* z) {
    const int s = a - 2;
    const float h = vrb->inv.plt[s].h;
    int32_t n = 0;
    KRVRB_BepPlaatsVersterkingen(vrb, a, pass, &n);
    n = std::clamp(n, 0, 9);
    for (int k = 0; k < n; ++k) {
        const STR_PLAATS_FLENZEN& f = vrb->plf[k][pass - 1][s];
        if (f.FlensType == 5 || f.Plaats <= -9998) continue;
        double x1 = 0, x2 = 0;
        Vrb_BepExtraZoneRuimte(vrb, a, pass - 1, k, yTop, yBot, e, &x1, &x2);
        // Half of t, the weld and the clearance e on either side, cut off at the plate edges. A
        // flange at 300 with t = 10, weld a = 5, e = 30 and no extra room blocks 257.9 to 342.1.
        const float top = static_cast<float>(std::clamp<double>(f.Plaats + f.t / 2 + kWortel2 * f.a + e + x1, 0, h));
        const float bot = static_cast<float>(std::clamp<double>(f.Plaats - f.t / 2 - kWortel2 * f.a - e - x2, 0, h));
        int plaats = z->aantal;
        bool samen = false;
        for (int i = 0; i < z->aantal; ++i) {
            float& bt = z->boven[i];
            float& bb = z->onder[i];
            // Three ways to overlap: the new band covers the old one and replaces it, its top
            // falls inside and the old band may grow down, or its bottom falls inside and the old
            // band grows up. A new band of 200 to 250 against 240 to 300 leaves 200 to 300.
            if (top >= bt && bb >= bot) {
                bt = top;
                bb = bot;
                samen = true;
            } else if (top >= bb && bt >= top) {
                bb = std::min(bb, bot);
                samen = true;
            } else if (bot >= bb && bt >= bot) {
                bt = std::max(bt, top);
                samen = true;
            }
            if (samen) break;
            if (bt > top) plaats = i + 1;
        }
        if (samen) continue;
        if (z->aantal + 1 > kMaxBanden) {
            QnMessageBoxAfx("ZoneTeller overflow", MB_OK | MB_ICONSTOP);
            return false;
        }
        plaats = std::min<int>(plaats, z->aantal);
        for (int i = z->aantal; i > plaats; --i) {
            z->boven[i] = z->boven[i - 1];
            z->onder[i] = z->onder[i - 1];
        }
        z->boven[plaats] = top;
        z->onder[plaats] = bot;
        ++z->aantal;
    }
    return true;
}

void Vrb_PlaatsBoutrijenInZone(HWND venster, STR_VERBINDING* vrb, int32_t a, double yTop, double yBot, double start,
                           double lengte, double stap, double pMin, double pMax) {
    STR_BOUTEN_PLAAT& b = vrb->inv.btp[0][a - 2];
    // A stretch that starts below the beam puts a single row at its upper end, one that starts
    // above the beam at its lower end, so that this row comes as near the beam as the bands
    // permit.
    const int32_t mode = start < yBot ? 1 : start > yTop ? -1 : 0;
    // The start moves up to a multiple of the step and the length shrinks by twice that shift,
    // which keeps the middle in place: 42 with length 200 becomes 45 with length 194. What is then
    // 10 or shorter gets no row.
    const double x = Op(start, stap);
    lengte -= 2 * (x - start);
    if (lengte <= 10) return;
    float rijen[10] = {};
    int16_t n = 0;
    Vrb_VerdeelBoutrijen(venster, static_cast<float>(x), static_cast<float>(lengte), static_cast<float>(stap), mode,
                         static_cast<float>(pMin), static_cast<float>(pMax), rijen, &n, 0);
    const int16_t nu = Rijen(b);
    const int extra = std::min<int>(n, VRB_MAX_BOUTRIJEN - nu);
    for (int i = 0; i < extra; ++i) b.v[nu + i] = rijen[i];
    b.NRij = static_cast<int16_t>(nu + extra);
}

void Vrb_VoegBoutrijToeInUitsteek(STR_VERBINDING* vrb, int32_t a, int pass, double e, double stap) {
    STR_BOUTEN_PLAAT& b = vrb->inv.btp[0][a - 2];
    const int16_t n = Rijen(b);
    if (n >= VRB_MAX_BOUTRIJEN) return;
    // Pass 1 looks at the part of the plate above the flange level, pass 2 at the part below; a
    // row already there ends the call. The new row keeps e from the edge, or a third of that part
    // if this is more: with h = 400, the flange at 330 and e = 30 the top row comes at 370.
    const double g = Vrb_BepFlensNiveauInPlaat(vrb, a, pass);
    double rij = 0;
    if (pass == 1) {
        const double f = vrb->inv.plt[a - 2].h;
        for (int i = 0; i < n; ++i)
            if (b.v[i] > g && b.v[i] < f) return;
        rij = f - Op(std::max(e, (f - g) / 3), stap);
    } else {
        for (int i = 0; i < n; ++i)
            if (b.v[i] > 0 && b.v[i] < g) return;
        rij = Op(std::max(e, g / 3), stap);
    }
    b.v[n] = static_cast<float>(rij);
    b.NRij = static_cast<int16_t>(n + 1);
    std::sort(b.v, b.v + b.NRij, std::greater<float>());
}

void Vrb_BepBoutHoh(STR_VERBINDING* vrb, const STR_ONTWERPGEGEVENS* o, int32_t a, const float p2min[2],
                const float p2max[2], const float e2min[2]) {
    STR_VERBINDING_INVOER& inv = vrb->inv;
    const int s = a - 2;
    STR_KOP_PLAAT& plt = inv.plt[s];
    STR_BOUTEN_PLAAT& b = inv.btp[0][s];
    const double sleutel = inv.btg[0][s].SleutelRuimte;
    double onder = 0, boven = 9999;
    auto grens = [&](double lo, double hi) {
        onder = std::max(onder, lo);
        boven = std::min(boven, hi);
    };
    if (Doorgaand(vrb)) {
        grens(p2min[0], p2max[0]);
        grens(ProfAfm_Kolom_MinHoh(vrb, static_cast<float>(sleutel)), ProfAfm_Kolom_MaxHoh(vrb, 2 * e2min[0]));
    }
    grens(p2min[1], p2max[1]);
    const STR_PROFIEL_GEG& pg = inv.pg[a - 1];
    const double term = 2 * (kWortel2 * plt.las_w.a + sleutel / 2);
    double lo = 0;
    if (IsI(pg.type)) lo = pg.tw + term;
    else if (pg.type == 12) lo = ProfAfm_B(vrb, a - 1) + term;
    else if (inv.alg.VerbType == 1 && pg.type == 11) lo = Hv(vrb, a) + term;
    grens(lo, plt.b - 2 * e2min[1]);
    double con = 0;
    for (int p = 0; p < 2; ++p) {
        const STR_KONSOLE& k = inv.kon[p][s];
        if (k.Keuze == 1 || k.Keuze == 3) con = std::max(con, k.tw + 2 * (kWortel2 * k.las_we.a + sleutel / 2));
        else if (k.Keuze == 2) con = std::max(con, k.tw + 2 * (kWortel2 * k.las_fe.a + sleutel / 2));
    }
    grens(con, 9999);
    // The wish is the factor times the plate's b: 0.5 x 200 gives 100. The upper limit is applied
    // first and the lower one last, so the lower one wins when they conflict; a lower limit of 131
    // gives 135. Without design data the wish is 0 and the lower limit decides.
    double hoh = Op((o ? o->Krasmaat_B_Faktor : 0.0f) * plt.b, 5);
    if (hoh > boven) hoh = Neer(boven, 5);
    if (hoh < onder) hoh = Op(onder, 5);
    b.Hoh = static_cast<float>(hoh);
}

void Vrb_OntwerpAnkersRondeBuis(STR_VERBINDING* vrb, int32_t a, const float e2min[2]) {
    STR_VERBINDING_INVOER& inv = vrb->inv;
    const int s = a - 2;
    const STR_KOP_PLAAT& plt = inv.plt[s];
    const double D = inv.pg[a - 1].h;
    RijenWissen(vrb, s);
    STR_BOUTEN_PLAAT& b = inv.btp[0][s];
    b.NBtRij = 2;
    b.NRij = 2;
    b.HohBuiten = 0;
    // Half the free length along the diagonal, between the section and the plate corner, serves as
    // the distance to both edges, unless e2min asks for more. For h = b = 400 and D = 200 that is
    // (282.8 - 100) / 2 = 91.4, so the spacing is 217.2 and the rows lie at 91.4 and 308.6.
    const double g = std::max<double>(e2min[1], (0.5 * std::sqrt(plt.h * plt.h + plt.b * plt.b) - D / 2) / 2);
    b.Hoh = static_cast<float>(plt.b - 2 * g);
    b.v[0] = static_cast<float>(g);
    b.v[1] = static_cast<float>(plt.h - g);
}

}  // namespace

// ---- shared pieces -------------------------------------------------------------------------------------

void Vrb_VerdeelBoutrijen(HWND venster, float start, float lengte, float stap, int32_t mode, float pMin, float pMax,
                          float rijen[10], int16_t* aantal, int32_t kleinereSteek) {
    *aantal = 0;
    // The 0.001 keeps an end that is already a multiple of the step from being lost to rounding. m
    // is the length between the first and the last usable multiple.
    const double r0 = Op(start - 0.001, stap), r1 = Neer(start + lengte + 0.001, stap);
    const double m = r1 - r0, midden = start + lengte / 2.0;
    // Without room for more than two minimum pitches a single row is placed. From 45 over a length
    // of 70 with step 5 and pMin = 40, mode 0 gives 80, mode -1 gives 45 and mode 1 gives 115.
    if (2.0 * pMin >= m) {
        const double b = start + (lengte - m) / 2;
        rijen[0] = mode == 0 ? Nabij(b + m / 2, stap) : mode == -1 ? Op(b, stap) : Neer(b + m, stap);
        *aantal = 1;
        return;
    }
    // Without pitch limits (no continuous member) the rows go to both ends of the length.
    auto deel = [](double a, double b) { return b > 1e-6 ? static_cast<int>(std::min(a / b, 1e6)) : -1; };
    int n = 2;
    if (pMax > 1e-6) {
        if (kleinereSteek) {
            n = deel(m - 1, 0.75 * pMax) + 2;
        } else {
            // The fewest rows whose pitch stays within pMax: m = 400 and pMax = 150 give 399 / 150
            // = 2, plus 2 is 4 rows. The 1 taken off m keeps an exact fit from costing an extra
            // row, so 300 gives 3 rows at 150.
            n = deel(m - 1, pMax) + 2;
            // One row less when the pitches would fall below pMin: with pMin = 140 only 2 pitches
            // fit in 400, where 4 rows need 3.
            if (pMin > 1e-6 && deel(m, pMin) < n - 1) --n;
        }
    }
    if (n > VRB_MAX_BOUTRIJEN) {
        MessageResText(venster, KRLIB_GetTxtLib(), "TXT_VRB_ONTWERPEN_MAX_BOUTRIJEN_BEREIKT",
                       MB_OK | MB_ICONEXCLAMATION, n, VRB_MAX_BOUTRIJEN);
        n = VRB_MAX_BOUTRIJEN;
    }
    if (n < 1) return;
    if (n == 1) {
        rijen[0] = Nabij(midden, stap);
        *aantal = 1;
        return;
    }
    double t = Neer(m / (n - 1), stap);
    if (pMax > 1e-6 && t > pMax) t -= Op((n - 1) * (t - pMax), stap);
    // Odd counts are built around a middle row: start 45, length 300 and pitch 150 give 345, 195
    // and 45.
    if (n % 2 == 1) {
        const int k = (n + 1) / 2 - 1;
        const double mid = Nabij(midden, stap);
        for (int i = 0; i < n; ++i) rijen[i] = static_cast<float>(mid + (k - i) * t);
    } else {
        // Even counts are built outwards from the two rows beside the middle, which are rounded
        // towards each other so that the outer rows do not shift outwards. Start 45, length 400
        // and pitch 130 give 50, 180, 310 and 440.
        const int k = n / 2 - 1;
        const double laag = Op(midden - t / 2, stap), hoog = Neer(midden + t / 2, stap);
        for (int i = 0; i <= k; ++i) rijen[i] = static_cast<float>(laag - (k - i) * t);
        for (int i = k + 1; i < n; ++i) rijen[i] = static_cast<float>(hoog + (i - k - 1) * t);
    }
    *aantal = static_cast<int16_t>(n);
}

float Vrb_BepFlensNiveauInPlaat(const STR_VERBINDING* vrb, int32_t a, int32_t pass) {
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    const int s = a - 2;
    const STR_KOP_PLAAT& plt = inv.plt[s];
    // Shifts levels from the common axis to the bottom edge of the plate. A plate with h = 400 and
    // a beam with hv = 300, both with Exc 0, give yTop = 350 and yBot = 50.
    const double onderkant = plt.Exc - plt.h / 2.0, hv = Hv(vrb, a);
    const double yTop = inv.pa[a - 1].Exc + hv / 2 - onderkant, yBot = inv.pa[a - 1].Exc - hv / 2 - onderkant;
    double y = pass == 1 ? yTop : yBot;
    const STR_KONSOLE& k = inv.kon[pass - 1][s];
    if (k.Keuze == 2 || k.Keuze == 3) {
        float phi = 0, p = 0, q = 0, r = 0;
        KRVRB_BepConHoeken(vrb, a, pass, 0, &phi, &p, &q, &r);
        const double sp = std::sin(p);
        // A console moves the level outwards by k.h plus tf / sin(p): 100 + 10 / 0.5 = 120. Near a
        // sine of zero the second part is left out, because the division would run off to
        // infinity.
        const double stuk = k.h + (std::fabs(sp) > 1e-9 ? k.tf / sp : 0.0);
        y += pass == 1 ? stuk : -stuk;
    }
    return static_cast<float>(y);
}

int32_t Vrb_TelBoutrijenTussen(const STR_VERBINDING* vrb, int32_t a, float boven, float onder, int32_t plaatNiveau) {
    const STR_BOUTEN_PLAAT& b = vrb->inv.btp[0][a - 2];
    const STR_KOP_PLAAT& plt = vrb->inv.plt[a - 2];
    int32_t n = 0;
    for (int i = 0; i < Rijen(b); ++i) {
        // With plaatNiveau set, the bounds are measured from the plate's bottom edge, otherwise
        // from the common axis: a row at 350 on a plate with h = 400 and Exc 0 then lies at 150.
        // Rows exactly on a bound do not count.
        const float y = plaatNiveau ? b.v[i] : plt.Exc - plt.h / 2 + b.v[i];
        if (onder < y && y < boven) ++n;
    }
    return n;
}

void Vrb_ZetBoutSoort(STR_VERBINDING* vrb, int32_t s) {
    STR_BOUTEN_PLAAT& b = vrb->inv.btp[0][s];
    const int32_t type = vrb->inv.alg.VerbType;
    if (type == 1) b.BoutSoort = 3;
    else if (type == 3) b.BoutSoort = 1;
    else if (IsI(vrb->inv.pg[0].type)) b.BoutSoort = 1;
    else if (vrb->inv.pg[0].type == 12 && b.BoutSoort == 1) b.BoutSoort = 7;
}

void Vrb_BepBoutOfAnkerLengte(STR_VERBINDING* vrb, int32_t s) {
    if (vrb->inv.alg.VerbType == 1) {
        STR_BOUTEN_PLAAT& b = vrb->inv.btp[0][0];
        KRVRB_BepStandaardAnkerAfmetingen(vrb, 2, &b.Lengte, &b.Lengte_2, &b.Buigstraal);
    } else {
        KRVRB_Bepaal_Boutlengte(s, vrb->inv.alg.VerbType, vrb);
    }
}

// ---- end-plate pattern -------------------------------------------------------------------------------------

void Vrb_OntwerpBoutPatroonKopplaat(HWND venster, STR_VERBINDING* vrb, const STR_ONTWERPGEGEVENS* o,
                                    const STR_ONTWERPTYPE* type, int32_t vlag, int32_t a, const char* bestand,
                                    const STR_STANDAARD_INSTELLINGEN* std) {
    STR_VERBINDING_INVOER& inv = vrb->inv;
    const int s = a - 2;
    STR_BOUTEN_PLAAT& b = inv.btp[0][s];
    const int32_t vt = inv.alg.VerbType;
    b.NBtRij = 2;
    b.HohBuiten = 0;
    Vrb_ZetBoutSoort(vrb, s);
    b.Mu = 0;
    Vrb_BepBoutOfAnkerLengte(vrb, s);
    if (vlag == 1 || b.db < 0.01f) Vrb_KiesBoutDiameter(venster, vrb, o, a, 0, &b, bestand, std);
    float p1min[2], p1max[2], e1min[2], e1max[2], p2min[2], p2max[2], e2min[2], e2max[2];
    Vrb_BepBoutplaatsingsGrenzen(vrb, a, 0, p1min, p1max, e1min, e1max, p2min, p2max, e2min, e2max);
    const bool doorgaand = Doorgaand(vrb);
    if (vt == 1 && inv.pg[a - 1].type == 11) {
        Vrb_OntwerpAnkersRondeBuis(vrb, a, e2min);
    } else {
        Vrb_BepBoutHoh(vrb, o, a, p2min, p2max, e2min);
        Zones z;
        Vrb_InitZones(vrb, s, &z);
        const double e1 = doorgaand ? std::max(e1min[0], e1min[1]) : e1min[1];
        const double pMin = doorgaand ? std::max(p1min[0], p1min[1]) : p1min[1];
        const double pMax = doorgaand ? std::min(p1max[0], p1max[1]) : p1max[1];
        const double e = std::max<double>(e1, inv.btg[0][s].SleutelRuimte / 2);
        const STR_KOP_PLAAT& plt = inv.plt[s];
        const double onderkant = plt.Exc - plt.h / 2.0, hv = Hv(vrb, a);
        const double yTop = inv.pa[a - 1].Exc + hv / 2 - onderkant, yBot = inv.pa[a - 1].Exc - hv / 2 - onderkant;
        if (Aanwezig(vrb, a))
            for (int32_t pass = 1; pass <= 2; ++pass) {
                if (pass == 1 && (vt == 1 || vt == 3)) continue;
                // The bands of the passes gather in one list, which is why Vrb_InitZones runs once
                // before the loop. A failure returns before the rows are cleared, so the old
                // pattern stays.
                if (!Vrb_BepVrijeZones(venster, vrb, a, pass, yTop, yBot, e, &z)) return;
            }
        RijenWissen(vrb, s);
        // Walks the free stretches from the top: n bands leave n + 1 of them, and without bands
        // the whole plate is one. With h = 400 and bands of 300 to 340 and 60 to 100 they are 340
        // to 400, 100 to 300 and 0 to 60.
        for (int i = 0; i <= z.aantal; ++i) {
            const double begin = i == z.aantal ? 0.0 : z.boven[i];
            const double tot = i == 0 ? plt.h : z.onder[i - 1];
            const double lengte = tot - begin;
            if (lengte > 1) Vrb_PlaatsBoutrijenInZone(venster, vrb, a, yTop, yBot, begin, lengte, 5, pMin, pMax);
        }
    }
    if (type) {
        const double e = doorgaand ? std::max(e1min[0], e1min[1]) : e1min[1];
        // A Kopplaat of 1 asks for an extra row at the top, 2 at the bottom and 3 at both. A
        // console at that position cancels the request.
        if ((type->Kopplaat[s] == 1 || type->Kopplaat[s] == 3) && type->Konsole[0][s] == 0)
            Vrb_VoegBoutrijToeInUitsteek(vrb, a, 1, e, 5);
        if ((type->Kopplaat[s] == 2 || type->Kopplaat[s] == 3) && type->Konsole[1][s] == 0)
            Vrb_VoegBoutrijToeInUitsteek(vrb, a, 2, e, 5);
    }
    if (Rijen(b) == 0 && Methode(vrb, a) != 2)
        MessageResText(venster, KRLIB_GetTxtLib(), "TXT_VRB_ONTWERPEN_BOUTPATROON_NIET_GELUKT",
                       MB_OK | MB_ICONEXCLAMATION);
}

// ---- shear pattern -------------------------------------------------------------------------------------------

void Vrb_OntwerpBoutPatroonDwarskracht(HWND venster, STR_VERBINDING* vrb, const STR_ONTWERPGEGEVENS* o,
                                       int32_t vlag, int32_t a, const char* bestand,
                                       const STR_STANDAARD_INSTELLINGEN* std) {
    STR_VERBINDING_INVOER& inv = vrb->inv;
    if (!Aanwezig(vrb, a)) return;
    const int s = a - 2;
    const STR_PROFIEL_ALG& pa = inv.pa[a - 1];
    const bool doorgaand = Doorgaand(vrb);
    for (int l = std::max(pa.eOffsetPlek, 0); l <= std::min(pa.eOffsetPlek + pa.nPlek - 1, 1); ++l) {
        STR_BOUTEN_PLAAT& b = inv.btp[l][s];
        const STR_BOUT_GEGEVENS& g = inv.btg[l][s];
        b.NBtRij = 1;
        b.NRij = 0;
        b.Hoh = b.HohBuiten = 0;
        std::fill(std::begin(b.v), std::end(b.v), 0.0f);
        if ((l == 0 || l == 2 || l == 4) && inv.pg[0].type == 12) {
            if (b.BoutSoort == 1) b.BoutSoort = 7;
        } else if (IsI(inv.pg[0].type) || IsI(inv.pg[a - 1].type)) {
            b.BoutSoort = 1;
        }
        b.BoutKwal = 8.8f;
        b.Mu = 0;
        if (doorgaand) b.Lengte = Op(g.TKop / 2 + ProfAfm_tf(vrb, 0) + inv.plt[s].t + g.TMoer / 2, 1);
        if (vlag == 1 || b.db < 0.01f) Vrb_KiesBoutDiameter(venster, vrb, o, a, l, &b, bestand, std);
        float p1min[2], p1max[2], e1min[2], e1max[2], p2min[2], p2max[2], e2min[2], e2max[2];
        Vrb_BepBoutplaatsingsGrenzen(vrb, a, l, p1min, p1max, e1min, e1max, p2min, p2max, e2min, e2max);
        // Without a through member these three stay 0: the clearance becomes half of SleutelRuimte
        // and the rows go to both ends of the length.
        double e1 = 0, pMin = 0, pMax = 0;
        if (doorgaand) {
            e1 = std::max(e1min[0], e1min[1]);
            pMin = std::max(p1min[0], p1min[1]);
            pMax = std::min(p1max[0], p1max[1]);
        }
        const double e = std::max<double>(e1, g.SleutelRuimte / 2);
        const double L = pa.Methode == 7 ? inv.plt[s].h : inv.hk_lf[s].L;
        // Keeps 1.5 e free at both ends. L = 200 and e = 30 leave 110 from 45 on; with pMin = 60
        // two pitches do not fit, so a single row comes at 100.
        const double Lp = L - 2 * 1.5 * e;
        if (Lp > 1) {
            float rijen[10] = {};
            int16_t n = 0;
            Vrb_VerdeelBoutrijen(venster, static_cast<float>(1.5 * e), static_cast<float>(Lp), 5, 0,
                                 static_cast<float>(pMin), static_cast<float>(pMax), rijen, &n, 0);
            const int extra = std::min<int>(n, VRB_MAX_BOUTRIJEN - Rijen(b));
            for (int i = 0; i < extra; ++i) b.v[Rijen(b) + i] = rijen[i];
            b.NRij = static_cast<int16_t>(Rijen(b) + extra);
            if (n == 0) {
                b.NRij = 0;
                std::fill(std::begin(b.v), std::end(b.v), 0.0f);
            }
        }
        if (l == 0) {
            double x = 0.5 * inv.hk_lf[s].pg.b;
            const double gh = ProfAfm_Kolom_MinHoh(vrb, static_cast<float>(2 * e));
            // The distance must also respect the minimum spacing on the column: a pg.b of 90 asks
            // 45, but a spacing of 120 with tw = 8 asks 60 - 4 = 56, and the larger one is kept.
            x = std::max(x, gh / 2 - inv.pg[a - 1].tw / 2);
            b.AfstandTotHoek = Op(x, 1);
        } else {
            b.AfstandTotHoek = Op(pa.Methode == 7 ? 0.5 * inv.plt[s].b : 0.5 * inv.hk_lf[s].pg.b, 1);
        }
    }
}

// ---- entry ----------------------------------------------------------------------------------------------------

KR_CAPI int32_t KRVRB_Ontwerp_BoutPatroon(HWND venster, STR_VERBINDING* vrb, const STR_ONTWERPGEGEVENS* o,
                                          const STR_ONTWERPTYPE* type, STR_STANDAARD_INSTELLINGEN* std,
                                          const char* bestand, int32_t) {
    return KrGuard(0, [&] {
        if (!vrb) return 0;
        // One pattern serves both sides: it is designed for the beam with the smaller height, the
        // left one when they are equal, and then copied to the other side. Method 2 returns before
        // the copy.
        if (KRVRB_IsVrbBoutEnkel(vrb, 2)) {
            const int32_t a = ProfAfm_H(vrb, 1) < ProfAfm_H(vrb, 2) ? 2 : 3, ander = AndereZijde(a);
            switch (Methode(vrb, a)) {
                case 1: case 3: case 6: Vrb_OntwerpBoutPatroonKopplaat(venster, vrb, o, type, 1, a, bestand, std); break;
                case 2: return 0;
                case 5: case 7: Vrb_OntwerpBoutPatroonDwarskracht(venster, vrb, o, 1, a, bestand, std); break;
                default: OnbekendeMethode(); return 0;
            }
            Vrb_KopieerOnderdeelNaarAndereZijde(vrb, a, ander, 20);
            Vrb_ZetBoutrijenGelijkMetMelding(venster, vrb, a, ander);
            return 0;
        }
        // The sides are designed separately. Method 2 skips only its own side, whereas method 4 or
        // an unknown one ends the call, so a left beam that comes after it gets no pattern. The
        // answer is 0 in either case.
        for (int32_t a = 2; a <= 3; ++a) {
            if (!Aanwezig(vrb, a)) continue;
            switch (Methode(vrb, a)) {
                case 1: case 3: case 6: Vrb_OntwerpBoutPatroonKopplaat(venster, vrb, o, type, 1, a, bestand, std); break;
                case 2: break;
                case 4: return 0;
                case 5: case 7: Vrb_OntwerpBoutPatroonDwarskracht(venster, vrb, o, 1, a, bestand, std); break;
                default: OnbekendeMethode(); return 0;
            }
        }
        return 0;
    });
}

// ---- bolt length ---------------------------------------------------------------------------------------------

KR_CAPI void KRVRB_Bepaal_Boutlengte(int32_t s, int32_t verbType, STR_VERBINDING* vrb) {
    KrGuardVoid([&] {
        if (!vrb || (s != 0 && s != 1)) return;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        const STR_BOUT_GEGEVENS& g0 = inv.btg[0][s];
        const STR_BOUT_GEGEVENS& g1 = inv.btg[1][s];
        // Half of TKop, the clamped thickness and half of TMoer, rounded up: 10, 30 and 13 give 5
        // + 30 + 6.5 = 41.5, so 42.
        auto lengte = [](const STR_BOUT_GEGEVENS& g, double klem) { return Op(g.TKop / 2 + klem + g.TMoer / 2, 1); };
        if (verbType == 1) return;
        if (verbType == 3) {
            inv.btp[0][s].Lengte = lengte(g0, inv.plt[0].t + inv.plt[1].t);
            return;
        }
        if (!KRVRB_DoorgaandProfielAanwezig(verbType)) return;
        const double ta = inv.hk_lf[s].pg.tf;
        const bool flens = inv.flplt[s].Keuze != 0;
        const bool gedraaid = Gedraaid(vrb, 1);
        switch (inv.pa[s + 1].Methode) {
            case 5:
                if (!flens && gedraaid) inv.btp[0][s].Lengte = lengte(g0, 2 * ta + ProfAfm_tw(vrb, 0));
                else if (!flens) inv.btp[0][s].Lengte = lengte(g0, ta + ProfAfm_tf(vrb, 0));
                else inv.btp[0][s].Lengte = lengte(g0, 2 * ta + inv.flplt[s].t);
                inv.btp[1][s].Lengte = lengte(g1, 2 * ta + ProfAfm_tw(vrb, s + 1));
                break;
            case 7: inv.btp[0][s].Lengte = lengte(g1, ProfAfm_tf(vrb, s + 1) + inv.plt[s].t); break;
            case 6:
                if (!gedraaid || !flens) inv.btp[0][s].Lengte = lengte(g0, ProfAfm_tf(vrb, s + 1) + inv.plt[s].t);
                else inv.btp[0][s].Lengte = lengte(g0, inv.flplt[s].t + inv.plt[s].t);
                break;
            default: inv.btp[0][s].Lengte = lengte(g0, ProfAfm_tf(vrb, 0) + inv.plt[s].t); break;
        }
    });
}
