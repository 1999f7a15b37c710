/*
 * Locates the bolt rows and compression points of a bolted or welded connection relative to its
 * flanges, webs and edges. KRVRB_BepPlaatsVersterkingen fills, per side and plate, a list of
 * levels sorted from top to bottom (plf) and the web zones between them (pll). KRVRB_BepGeometrie
 * reads those lists but does not build them, so they must be filled first. It copies the web and
 * the nearest flanges into the row records of pTusRes, computes the compression points in rsm,
 * brings those of a splice to one level, and classifies the rows last, because that step reads
 * both results. Sides are numbered 2 and 3 and plates 1 and 2, hence the offsets in the indices.
 */
#include "bpgeom.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "TTAssert.h"
#include "kr_guard.h"
#include "plat_krprf.h"
#include "vrbafmetingen.h"
#include "vrbbout.h"
#include "vrbdebugcontrole.h"
#include "vrbniveaus.h"
#include "vrbstruct.h"

namespace {

constexpr double kGraad = 3.141592653589793 / 180.0;
constexpr float kWortel2 = 1.4142135623731f;
// Marks an unused entry of the level list. It must stay far below any real position, because the
// zone searches compare against it as if it were a level.
constexpr float kGeenPlaats = -9999.0f;

bool IsBalkZijde(int32_t zijde) { return zijde == 2 || zijde == 3; }
bool IsPlaat(int32_t plaat) { return plaat == 1 || plaat == 2; }

// Index i runs from 0 (highest level) to 8. Neither this accessor nor Lijf checks plaat or zijde,
// so callers test them with IsPlaat and IsBalkZijde first.
STR_PLAATS_FLENZEN& Flens(STR_VERBINDING* vrb, int i, int32_t plaat, int32_t zijde) {
    return vrb->plf[i][plaat - 1][zijde - 2];
}
const STR_PLAATS_FLENZEN& Flens(const STR_VERBINDING* vrb, int i, int32_t plaat, int32_t zijde) {
    return vrb->plf[i][plaat - 1][zijde - 2];
}
STR_PLAATS_LIJVEN& Lijf(STR_VERBINDING* vrb, int i, int32_t plaat, int32_t zijde) {
    return vrb->pll[i][plaat - 1][zijde - 2];
}

// The clamp keeps loops over the rows inside the arrays when the input holds a negative or too
// large count.
int16_t AantalRijen(const STR_VERBINDING* vrb, int32_t zijde) {
    return std::clamp<int16_t>(vrb->inv.btp[0][zijde - 2].NRij, 0, VRB_MAX_BOUTRIJEN);
}
// Rows are numbered from 1, and v holds positions from the bottom of the plate. The caller must
// have checked rij.
float RijPlaats(const STR_VERBINDING* vrb, int32_t zijde, int32_t rij) { return vrb->inv.btp[0][zijde - 2].v[rij - 1]; }

// A level from the connection centre as a position from the bottom of the fastening plate.
struct Positie {
    float exc, h;
    // Example: with h = 400 and exc = 50 the plate bottom lies at level -150, so level 100 becomes
    // 100 - 50 + 200 = 250.
    float operator()(double niveau) const { return static_cast<float>(niveau - exc + 0.5 * h); }
};
Positie PositieVan(const STR_VERBINDING* vrb, int32_t zijde) {
    return {KRVRB_BepExcVerbindingsmiddel(vrb, zijde), KRVRB_BepHoogteVerbindingsmiddel(vrb, zijde)};
}

// The slope of a haunch flange (angle A of the haunch, radians) and its projected thickness.
float ConsoleHelling(const STR_VERBINDING* vrb, int32_t zijde, int32_t positie) {
    float l = 0, A = 0, B = 0, C = 0;
    KRVRB_BepConHoeken(vrb, zijde, positie, 0, &l, &A, &B, &C);
    return A;
}
float ConsoleFlensDikte(const STR_VERBINDING* vrb, int32_t zijde, int32_t positie) {
    // The thickness is measured vertically through a sloping flange, so it exceeds tf: tf = 10 at
    // 30 degrees gives 10 / 0.5 = 20. With a sine near zero the result is 0 instead of a division
    // by zero.
    const float s = ConsoleHelling(vrb, zijde, positie);
    const float sn = std::sin(s);
    return std::fabs(sn) > 1e-6f ? vrb->inv.kon[positie - 1][zijde - 2].tf / sn : 0.0f;
}

float LasConsoleLijf(const STR_KONSOLE& kon) { return kon.K_lasnaad ? 0.0f : kon.las_we.a; }

void Wis(STR_VERBINDING* vrb, int32_t zijde, int32_t plaat) {
    for (int i = 0; i < 9; ++i) {
        STR_PLAATS_FLENZEN& f = Flens(vrb, i, plaat, zijde);
        f = STR_PLAATS_FLENZEN{};
        // With this marker below the last real entry, a row lower than that entry still falls in
        // the open zone beneath it.
        f.Plaats = kGeenPlaats;
    }
    for (int i = 0; i < 8; ++i) Lijf(vrb, i, plaat, zijde) = STR_PLAATS_LIJVEN{};
}

// ---- the column side, plate 1 ----
void KolomZijde(STR_VERBINDING* vrb, int32_t zijde, int32_t* n) {
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    const Positie pos = PositieVan(vrb, zijde);
    const int32_t type = inv.alg.VerbType;
    const STR_AFDEKPLAAT& afd = inv.afd;
    const bool afdekplaat = afd.Keuze == 1 || afd.Keuze == zijde;
    int32_t index = 0;
    // 1. The column top.
    const float kolomTop = KRVRB_BepBovenkantKolom(vrb, zijde);
    float top = pos(kolomTop);
    // A cover plate on top of the column raises the upper end of the list by its full thickness,
    // while its own entry further on sits at mid-thickness.
    if (afdekplaat && afd.BovOnd == 1) top += afd.t;
    int32_t topSoort = VRB_FLENS_GEEN;
    if (type == 2 || type == 5)
        topSoort = VRB_FLENS_RAND;
    else if (type != 1 && type != 3 && type != 4 && type != 6)
        TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection type");
    KRVRB_VoegVersterkingToe(vrb, 0, zijde, 1, n, top, 0.0f, 0.0f, topSoort, &index);
    // 2. The cover plate.
    if (afdekplaat) {
        double niveau;
        if (afd.BovOnd == 1) {
            niveau = kolomTop + 0.5 * afd.t;
        } else {
            // The column end may be cut at an angle, so its level at the face differs from the
            // level at the axis by half the column depth times the tangent. The two faces lie on
            // opposite sides of the axis, hence the sign change for side 3.
            double c = 0.5 * ProfAfm_H(vrb, 0) * std::tan(inv.pa[0].SnijHoek * kGraad);
            if (zijde == 3) c = -c;
            niveau = -inv.pa[0].L - c - 0.5 * afd.t;
        }
        KRVRB_VoegVersterkingToe(vrb, 0, zijde, 1, n, pos(niveau), afd.t, afd.las_f.a, VRB_FLENS_FLENS, &index);
    }
    // 3. The column stiffeners.
    bool onderSchot = false;
    float onderPlaats = 0.0f;
    for (int i = 0; i < 2; ++i) {
        const STR_SCHOT& sch = inv.sch[i];
        // Keuze 1 applies to both sides; a value of 2 or 3 applies to that side alone.
        if (sch.Keuze != 1 && sch.Keuze != zijde) continue;
        double niveau = sch.Exc;
        if (sch.Keuze == 1) {
            // A sloping stiffener shared by both sides meets them at different levels. With l =
            // 200 and Hoek = 10 degrees, dy = 100 * 0.174 = 17.4: side 2 gets Exc + 17.4 and side
            // 3 gets Exc - 17.4.
            const double dy = 0.5 * sch.l * std::sin(sch.Hoek * kGraad);
            niveau += zijde == 2 ? dy : -dy;
        }
        const float p = pos(niveau);
        KRVRB_VoegVersterkingToe(vrb, 0, zijde, 1, n, p, sch.t, sch.las_f.a, VRB_FLENS_FLENS, &index);
        // The level of the second stiffener is kept because the bottom entry may not end up above
        // it.
        if (i == 1) {
            onderSchot = true;
            onderPlaats = p;
        }
    }
    // 4. The web of every zone so far.
    const STR_PROFIEL_GEG& kolom = inv.pg[0];
    const bool gewalst = kolom.gewalst == 1;
    const bool iVorm = KRPRF_IsProfKenmerk_I_Vormig(kolom.type) != 0;
    const bool koker = kolom.type == PRF_KOKER;
    // A rolled column has a root radius and no web weld; for other columns the radius stays 0 and
    // the weld size a is read from the section's r or r1 field.
    const float r = gewalst ? ProfAfm_r(vrb, 0) : 0.0f;
    float a = 0.0f;
    if (!gewalst) {
        if (iVorm)
            a = kolom.r;
        else if (koker)
            a = kolom.r1;
        else
            TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown section type");
    }
    float t = 0.0f;
    int32_t lijfType = -1;
    if (iVorm) {
        // With eIsZ set for this side, the wall behind the bolts takes the flange thickness and
        // the flange web type instead of those of the web.
        const bool gedraaid = inv.pa[zijde - 1].eIsZ != 0;
        t = gedraaid ? kolom.tf : kolom.tw;
        lijfType = gedraaid ? VRB_LIJF_FLENS : VRB_LIJF_PROFIEL;
    } else if (koker) {
        t = kolom.tf;
        lijfType = VRB_LIJF_FLENS;
    } else {
        TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown section type");
    }
    // An unknown section leaves lijfType at -1, and the zones then keep their cleared state. This
    // must run after the insertions above, since inserting a level clears the zone below it.
    if (lijfType >= 0)
        for (int z = 1; z <= *n; ++z) KRVRB_ZetLijfZone(vrb, zijde, 1, z, t, r, a, lijfType);
    // 5. The bottom.
    KRVRB_VoegVersterkingToe(vrb, 0, zijde, 1, n, onderSchot ? std::min(onderPlaats, 0.0f) : 0.0f, 0.0f, 0.0f,
                             VRB_FLENS_GEEN, &index);
}

// ---- the fastening plate, plate 2 ----
void PlaatZijde(STR_VERBINDING* vrb, int32_t zijde, int32_t* n) {
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    const int c = zijde - 2;
    const STR_PROFIEL_ALG& pa = inv.pa[zijde - 1];
    float af = 0.0f, aw = 0.0f;
    switch (pa.Methode) {
        case 1:
        case 3:
        case 6:
        case 7:
            af = inv.plt[c].las_f.a;
            aw = inv.plt[c].las_w.a;
            break;
        // Method 5 has no welds here, so af and aw stay 0.
        case 5: break;
        default: TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection method"); break;
    }
    const Positie pos = PositieVan(vrb, zijde);
    const float H = pos.h;
    const double cosPhi = std::cos(pa.Hoek * kGraad);
    const float h = ProfAfm_H(vrb, zijde - 1), tf = ProfAfm_tf(vrb, zijde - 1);
    // 1. The flanges of the beam.
    const float halfAfstand = static_cast<float>((h - tf) / (2.0 * cosPhi));
    const float yT = pos(pa.Exc + halfAfstand), yB = pos(pa.Exc - halfAfstand);
    const float tp = static_cast<float>(tf / cosPhi);
    int32_t index = 0;
    // 2. The top entry, at the flange of a flush end plate.
    KRVRB_VoegVersterkingToe(vrb, 0, zijde, 2, n, yT >= H && yT <= H + tp ? yT : H, 0.0f, 0.0f, VRB_FLENS_RAND,
                             &index);
    // 3. The top flange with the beam web below it.
    if (yT <= H + tp) {
        // Insertion puts an equal level after the ones already stored, so the edge entry added
        // first stays above a flange at the same position. A flange more than its own projected
        // thickness above the plate is left out, along with its web.
        KRVRB_VoegVersterkingToe(vrb, 0, zijde, 2, n, yT, tp, af, VRB_FLENS_FLENS, &index);
        KRVRB_ZetLijfZone(vrb, zijde, 2, index, ProfAfm_tw(vrb, zijde - 1), 0.0f, aw, VRB_LIJF_PROFIEL);
    }
    // 4. The bottom flange, with the web of a bottom haunch below it; a flange beyond the plate leaves
    // the web of the zone above it as it is.
    const STR_KONSOLE& onder = inv.kon[1][c];
    if (yB >= -tp) {
        // This insertion ends the beam web at the bottom flange: the zone above keeps the web set
        // earlier, and the new zone below is empty unless a haunch fills it.
        KRVRB_VoegVersterkingToe(vrb, 0, zijde, 2, n, yB, tp, af, VRB_FLENS_FLENS, &index);
        if (onder.Keuze != 0)
            KRVRB_ZetLijfZone(vrb, zijde, 2, index, onder.tw, 0.0f, LasConsoleLijf(onder),
                              onder.Keuze == 1 ? VRB_LIJF_CONSOLE_1 : VRB_LIJF_CONSOLE_2);
    }
    // 5. The haunches, top then bottom.
    for (int32_t p = 1; p <= 2; ++p) {
        const STR_KONSOLE& kon = inv.kon[p - 1][c];
        const float halveFlens = static_cast<float>(0.5 * tf / cosPhi);
        float plaats, t = 0.0f, a = 0.0f;
        int32_t soort;
        if (kon.Keuze == 1) {
            const float d = halveFlens + kon.h;
            plaats = p == 1 ? yT + d : yB - d;
            soort = VRB_FLENS_CONSOLE_EIND;
        } else if (kon.Keuze == 2) {
            t = ConsoleFlensDikte(vrb, zijde, p);
            // Centre to centre, from the beam flange to the haunch flange. With t = 14, kon.h =
            // 150 and a projected beam flange of 10, d = 7 + 150 + 5 = 162.
            const float d = 0.5f * t + kon.h + halveFlens;
            plaats = p == 1 ? yT + d : yB - d;
            a = kon.las_fe.a;
            soort = VRB_FLENS_CONSOLEFLENS;
        } else {
            continue;
        }
        KRVRB_VoegVersterkingToe(vrb, p, zijde, 2, n, plaats, t, a, soort, &index);
        // For the top haunch the web lies below the new level, so it is set here. For the bottom
        // haunch it lies above the new level and was already set with the bottom flange; the
        // insertion just made cuts it off at the haunch end.
        if (p == 1)
            KRVRB_ZetLijfZone(vrb, zijde, 2, index, kon.tw, 0.0f, LasConsoleLijf(kon),
                              kon.Keuze == 1 ? VRB_LIJF_CONSOLE_1 : VRB_LIJF_CONSOLE_2);
    }
    // 6. The bottom entry.
    KRVRB_VoegVersterkingToe(vrb, 0, zijde, 2, n, yB >= -tp ? std::min(yB, 0.0f) : 0.0f, 0.0f, 0.0f, VRB_FLENS_RAND,
                             &index);
}

// ---- location of a row ----

float FlensAfstand(const STR_BOUTRIJGEGEVENS& R, int j, float y) {
    // Clear distance from the row to the face of the flange, less 0.8 times the weld leg. A
    // distance of 60 with t = 10 and a = 5 gives 60 - 5 - 5.66 = 49.34. The result is negative
    // when the row lies within the flange or weld.
    return std::fabs(R.PlaatsFlens[j] - y) - 0.5f * R.TFlens[j] - 0.8f * kWortel2 * R.AFlens[j];
}

// The distance to a sloping haunch flange of projected thickness tk.
float ConsoleFlensAfstand(float dist, float tk, float aFlens) {
    // Whichever is larger, the projected thickness or the weld term, governs, and both branches
    // agree where the two are equal. With dist = 80 and a = 5 (weld term 5.66), tk = 20 gives 70
    // and tk = 4 gives 80 + 2 - 5.66 = 76.34.
    return tk > 0.8f * kWortel2 * aFlens ? dist - 0.5f * tk : dist + 0.5f * tk - 0.8f * kWortel2 * aFlens;
}

struct Afstand {
    float waarde = 0.0f;
    int soort = 0;  // 0 to the next row, 1 to a flange in between, 2 no row in that direction
};

}  // namespace

// Clears the lists of this side and plate and rebuilds them, so repeated calls do not accumulate
// entries. An invalid side, plate or null connection gives a count of 0.
KR_CAPI void KRVRB_BepPlaatsVersterkingen(STR_VERBINDING* vrb, int32_t zijde, int32_t plaat, int32_t* aantal) {
    KrGuardVoid([&] {
        int32_t n = 0;
        if (vrb && IsBalkZijde(zijde) && IsPlaat(plaat)) {
            Wis(vrb, zijde, plaat);
            if (plaat == 1)
                KolomZijde(vrb, zijde, &n);
            else
                PlaatZijde(vrb, zijde, &n);
        }
        if (aantal) *aantal = n;
    });
}

// Inserts a level so that the list stays sorted from high to low, and returns its 1-based position
// in index. That position is also the number of the zone directly below the level, which callers
// pass on to KRVRB_ZetLijfZone. A later insertion higher up makes a saved index stale.
void KRVRB_VoegVersterkingToe(STR_VERBINDING* vrb, int32_t bovOnd, int32_t zijde, int32_t plaat, int32_t* aantal,
                              float plaats, float t, float a, int32_t flensType, int32_t* index) {
    if (!vrb || !aantal || !IsBalkZijde(zijde) || !IsPlaat(plaat)) return;
    const int n = std::clamp(*aantal, 0, VRB_MAX_VERSTERKINGEN);
    int i = 0;
    while (i < n && Flens(vrb, i, plaat, zijde).Plaats >= plaats) ++i;
    if (index) *index = i + 1;
    if (n >= VRB_MAX_VERSTERKINGEN) return;  // a ninth reinforcement is not stored
    // Both shifts run from the end backwards so that no entry is overwritten before it has been
    // copied.
    for (int j = n; j > i; --j) Flens(vrb, j, plaat, zijde) = Flens(vrb, j - 1, plaat, zijde);
    // There are 8 zones against 9 levels, so the shift of the zones stops at index 7.
    for (int j = std::min(n, 7); j > i; --j) Lijf(vrb, j, plaat, zijde) = Lijf(vrb, j - 1, plaat, zijde);
    Flens(vrb, i, plaat, zijde) = {plaats, t, a, flensType, bovOnd};
    if (i < 8) Lijf(vrb, i, plaat, zijde) = STR_PLAATS_LIJVEN{};
    *aantal = n + 1;
}

void KRVRB_ZetLijfZone(STR_VERBINDING* vrb, int32_t zijde, int32_t plaat, int32_t zone, float t, float r, float a,
                       int32_t lijfType) {
    if (!vrb || !IsBalkZijde(zijde) || !IsPlaat(plaat) || zone < 1 || zone > 8) return;
    // The braces list a before r, the reverse of the parameter order; keep that in mind when
    // changing either.
    Lijf(vrb, zone - 1, plaat, zijde) = {t, a, r, lijfType};
}

// Copies the web of the zone that contains the row into R. A row above the highest level matches
// no zone and leaves R unchanged.
void KRVRB_BepBoutrijLijf(const STR_VERBINDING* vrb, int32_t zijde, int32_t rij, int32_t plaat,
                          STR_BOUTRIJGEGEVENS* R) {
    if (!vrb || !R || !IsBalkZijde(zijde) || !IsPlaat(plaat) || rij < 1 || rij > VRB_MAX_BOUTRIJEN) return;
    const float y = RijPlaats(vrb, zijde, rij);
    for (int i = 0; i < 8; ++i) {
        // The search runs from the top and both bounds are inclusive, so a row exactly on a level
        // belongs to the zone above it.
        if (!(Flens(vrb, i, plaat, zijde).Plaats >= y && y >= Flens(vrb, i + 1, plaat, zijde).Plaats)) continue;
        const STR_PLAATS_LIJVEN& l = vrb->pll[i][plaat - 1][zijde - 2];
        R->LijfType = l.LijfType;
        R->TLijf = l.t;
        R->RLijf = l.r;
        R->ALijf = l.a;
        return;
    }
}

// Rows count upward, so the row above has the higher number, and 0 means there is none. With 3
// rows, row 1 gives boven 2 and onder 0, row 2 gives 3 and 1, and row 3 gives 0 and 2. Expects rij
// between 1 and the row count.
void KRVRB_BepBuurBoutrijen(const STR_VERBINDING* vrb, int32_t zijde, int32_t /*plaat*/, int32_t rij, int32_t* boven,
                            int32_t* onder) {
    int32_t b = 0, o = 0;
    const int n = vrb && IsBalkZijde(zijde) ? AantalRijen(vrb, zijde) : 0;
    if (n > 1) {
        if (rij == 1) {
            b = 2;
        } else {
            o = rij - 1;
            b = rij < n ? rij + 1 : 0;
        }
    }
    if (boven) *boven = b;
    if (onder) *onder = o;
}

// Stores the levels bounding the row's zone in R, index 0 for the one above and 1 for the one
// below. The values of boven and onder must come from KRVRB_BepBuurBoutrijen, with 0 for no
// neighbour.
void KRVRB_BepBoutrijFlenzen(const STR_VERBINDING* vrb, int32_t zijde, int32_t rij, int32_t boven, int32_t onder,
                             int32_t plaat, STR_BOUTRIJGEGEVENS* R) {
    if (!vrb || !R || !IsBalkZijde(zijde) || !IsPlaat(plaat) || rij < 1 || rij > VRB_MAX_BOUTRIJEN) return;
    const float y = RijPlaats(vrb, zijde, rij);
    for (int i = 1; i <= 8; ++i) {
        const STR_PLAATS_FLENZEN& b = Flens(vrb, i - 1, plaat, zijde);
        const STR_PLAATS_FLENZEN& o = Flens(vrb, i, plaat, zijde);
        if (!(b.Plaats >= y && y >= o.Plaats)) continue;
        auto zet = [R](int k, const STR_PLAATS_FLENZEN& f) {
            R->FlensType[k] = f.FlensType;
            R->PlaatsFlens[k] = f.Plaats;
            R->TFlens[k] = f.t;
            R->AFlens[k] = f.a;
            R->BovOnd[k] = f.BovOnd;
        };
        // A level counts only when it is nearer than the neighbouring row. For a row at 300 with
        // the next at 380, a flange at 340 is stored but one at 400 is not, and R then keeps its
        // earlier values for that direction.
        if (boven == 0 || b.Plaats < RijPlaats(vrb, zijde, boven)) zet(0, b);
        if (onder == 0 || o.Plaats > RijPlaats(vrb, zijde, onder)) zet(1, o);
        return;
    }
}

// Measures radially from the tube centre to the bolt, then subtracts the tube radius and f times
// the weld leg. With hoh = 200, dy = 150, diameter 200, f = 0.8 and a = 5 this is 180.28 - 100 -
// 5.66 = 74.62.
float Vrb_BepAfstandBoutTotBuis(const STR_VERBINDING* vrb, int32_t zijde, int32_t rij, float f) {
    if (!vrb || !IsBalkZijde(zijde) || rij < 1 || rij > VRB_MAX_BOUTRIJEN) return 0.0f;
    const STR_KOP_PLAAT& plt = vrb->inv.plt[zijde - 2];
    const float hoh = vrb->inv.btp[0][zijde - 2].Hoh;
    const float dy = RijPlaats(vrb, zijde, rij) - 0.5f * plt.h + plt.Exc;
    return std::sqrt(0.25f * hoh * hoh + dy * dy) - 0.5f * ProfAfm_H(vrb, zijde - 1) - f * kWortel2 * plt.las_w.a;
}

// Classifies one row and fills its location type and the distances m1, m2, e, spacing and width.
// The web, the flanges and rsm.PlaatsDrukPunt must already be present, because the class follows
// from them. Tests written with trekBoven mirror one rule for tension at the top (eMomentRichting
// -1) or at the bottom.
void KRVRB_BepBoutrijLokatie(STR_VERBINDING* vrb, int32_t zijde, int32_t plaat, int32_t rij) {
    STR_VERBINDING_TUSRES* tus = vrb ? vrb->pTusRes.get() : nullptr;
    if (!tus || !IsBalkZijde(zijde) || !IsPlaat(plaat) || rij < 1 || rij > AantalRijen(vrb, zijde)) return;
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    const int c = zijde - 2;
    STR_BOUTRIJGEGEVENS& R = tus->brg[rij - 1][plaat - 1][0][c];
    const STR_BOUTEN_PLAAT& btp = inv.btp[0][c];
    const STR_KOP_PLAAT& plt = inv.plt[c];
    const int32_t d = inv.pa[zijde - 1].eMomentRichting;
    const bool trekBoven = d == -1;
    const float y = btp.v[rij - 1];
    const int16_t profType = inv.pg[zijde - 1].type;
    const bool voetplaat = inv.alg.VerbType == 1;
    const int n = AantalRijen(vrb, zijde);

    // 1. A circular hollow section on a base plate.
    if (profType == PRF_BUIS && voetplaat) {
        R.LokatieType = 1;
        R.SubLokatie = 1;
        R.m1 = Vrb_BepAfstandBoutTotBuis(vrb, zijde, rij, 0.8f);
        // The smallest of the distances to the side, bottom and top edges of the plate governs.
        R.e = std::min({(plt.b - btp.Hoh) / 2.0f, y, plt.h - y});
        R.Hoh = btp.Hoh;
        R.b = std::min(plt.h, plt.b);
        R.Lambda1 = R.Lambda2 = 0.0f;
        return;
    }

    // 2. The distances to the web, the edge and the flanges.
    float sw, Bw;
    // sw is the size of the transition between web and plate, from either a root radius or a weld
    // leg, and Bw is the width that sets the edge distance.
    if (plaat == 1) {
        sw = inv.pg[0].gewalst == 1 ? R.RLijf : kWortel2 * R.ALijf;
        Bw = ProfAfm_B(vrb, 0);
    } else if (inv.pa[zijde - 1].Methode == 5) {
        sw = inv.hk_lf[c].pg.r;
        Bw = inv.hk_lf[c].pg.b;
    } else {
        sw = kWortel2 * R.ALijf;
        Bw = plt.b;
    }
    const float Bprof = ProfAfm_B(vrb, zijde - 1);
    // Distance from bolt to web, less 0.8 of the transition. With Hoh = 100, a web of 8 and a
    // radius of 21 this is 46 - 16.8 = 29.2. For a box section the outer width replaces the web
    // thickness.
    float mw = 0.0f;
    if (KRPRF_IsProfKenmerk_I_Vormig(profType))
        mw = (btp.Hoh - R.TLijf) / 2.0f - 0.8f * sw;
    else if (profType == PRF_KOKER)
        mw = (btp.Hoh - Bprof) / 2.0f - 0.8f * sw;
    else if (profType == PRF_BUIS && voetplaat)
        mw = Vrb_BepAfstandBoutTotBuis(vrb, zijde, rij, 0.8f);
    else
        TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown section type");
    const float ew = (Bw - btp.Hoh) / 2.0f;

    // 3. The flags.
    const int32_t L = R.LijfType;
    // Level types 4 and 5 count as no flange in the class tests below. R itself keeps the original
    // type, which the distance functions still read.
    auto zonder45 = [](int32_t f) { return f == 4 || f == 5 ? 0 : f; };
    const int32_t FA = zonder45(R.FlensType[0]), FB = zonder45(R.FlensType[1]);
    const bool FA12 = FA == 1 || FA == 2, FB12 = FB == 1 || FB == 2;
    const bool W = L == 1 || L == 3 || L == 4;
    int32_t ra = 0, rb = 0;
    KRVRB_BepBuurBoutrijen(vrb, zijde, plaat, rij, &ra, &rb);
    const bool RA = ra != 0, RB = rb != 0;
    // The projected thickness of a sloping haunch flange of the row (flange j).
    auto consoleTk = [&](int j) -> float {
        const int32_t p = R.BovOnd[j];
        // -1 means the level is not a sloping haunch flange. It differs from 0, which
        // ConsoleFlensDikte can return for a real one.
        if (R.FlensType[j] != VRB_FLENS_CONSOLEFLENS || (p != 1 && p != 2) || inv.kon[p - 1][c].Keuze == 0)
            return -1.0f;
        return ConsoleFlensDikte(vrb, zijde, p);
    };
    float dc = 0.0f, dg = 0.0f;
    // On a base plate, dc is how far the row lies beyond the flange and dg how far the bolts lie
    // beside the section. A row at a web lies inside the flanges, so its dc is given the opposite
    // sign.
    if (voetplaat) {
        const int j = trekBoven ? 1 : 0;
        const float dist = std::fabs(R.PlaatsFlens[j] - y);
        if (L != 0) {
            dc = -(dist - 0.5f * R.TFlens[j] - 0.8f * kWortel2 * R.AFlens[j]);
        } else {
            const float tk = consoleTk(j);
            dc = tk >= 0.0f ? ConsoleFlensAfstand(dist, tk, R.AFlens[j]) : FlensAfstand(R, j, y);
        }
        dg = (btp.Hoh - Bprof) / 2.0f;
    }

    // 4. The class.
    int klasse = 0;
    const bool plaat1 = plaat == 1;
    // The tests overlap, so their order decides. A row with a web and flanges on both sides also
    // meets the conditions of class 3, for example, and has to be caught as class 2 first.
    if (voetplaat && std::max(dg, dc) > 0.0f && dg > dc)
        klasse = 12;
    else if (trekBoven ? L == 0 && FB12 : FA12 && L == 0)
        klasse = 1;
    else if (FA12 && W && FB12)
        klasse = 2;
    else if (trekBoven ? FA12 && W : W && FB12)
        klasse = 3;
    else if (trekBoven ? (L != 0 || plaat1) && FB12 : FA12 && (L != 0 || plaat1))
        klasse = 4;
    else if (!FA12 && W && !FB12 && RA && RB)
        klasse = 6;
    else if (trekBoven ? L == 2 && !FB12 && RA && RB : !FA12 && L == 2 && RA && RB)
        klasse = 7;
    else if (L != 0 && (!RA || !RB))
        klasse = 10;
    else if (trekBoven ? FA12 && L == 0 : FB12 && L == 0)
        klasse = voetplaat ? 11 : 0;
    // Table 6.6 gives alpha only to the first row below the tension flange: an end-plate row next
    // to the compression flange is an other end row (a column-flange row keeps Table 6.5's stiffener).
    if (klasse == 4 && !plaat1 && !voetplaat) klasse = 10;

    // The distance in direction `richting` (+1 up, -1 down).
    auto afstand = [&](int richting) -> Afstand {
        const int32_t buur = richting > 0 ? ra : rb;
        const int j = richting > 0 ? 0 : 1;
        if (buur != 0) {
            // A flange between the row and its neighbour replaces the spacing between the rows.
            if (R.FlensType[j] >= 1 && R.FlensType[j] <= 3) return {FlensAfstand(R, j, y), 1};
            return {std::fabs(y - btp.v[buur - 1]), 0};
        }
        // Without a neighbour, the distance on plate 1 runs to the column end. With Exc = 0, h =
        // 400 and y = 350 the row is at level 150, so an upper length of 2000 leaves 1850 and a
        // lower length of 3000 gives 3150.
        if (plaat1)
            return {richting > 0 ? inv.pa[3].L - (plt.Exc - 0.5f * plt.h + y) : plt.Exc - 0.5f * plt.h + y + inv.pa[0].L,
                    2};
        return {richting > 0 ? plt.h - y : y, 2};
    };
    // m2 toward flange j, without the flange weld at a sloping haunch flange whose end-plate weld is
    // not a double fillet weld.
    auto m2Naar = [&](int j) {
        float aFlens = R.AFlens[j];
        const int32_t p = R.BovOnd[j];
        if (R.FlensType[j] == VRB_FLENS_CONSOLEFLENS && (p == 1 || p == 2) &&
            inv.kon[p - 1][c].las_fe.LasVormUitv != VRMLAS_DUBBELEHOEKLAS)
            aFlens = 0.0f;
        return std::fabs(R.PlaatsFlens[j] - y) - 0.5f * R.TFlens[j] - 0.8f * kWortel2 * aFlens;
    };

    // 5. A row on the compression side that is not the outer tension row of a pattern.
    const bool buitensteTrek = trekBoven ? !RA : !RB;
    const float pdp = vrb->rsm[c].PlaatsDrukPunt;
    const bool drukZijde = trekBoven ? pdp > y : y > pdp;
    if (!voetplaat && klasse != 2 && klasse != 3 && !buitensteTrek && n > 1 && drukZijde) {
        // Such a row gets type 0 with subtype 1, whereas a row that fits no class gets type 0 with
        // subtype 2. The zero distances also make both lambdas 0 in the last step.
        R.LokatieType = 0;
        R.SubLokatie = 1;
        R.m1 = R.e = R.m2 = R.Hoh = R.b = 0.0f;
    } else {
        // 6. The values of the class.
        float m1 = mw, e = ew, m2 = 0.0f, hoh = 0.0f, b = 0.0f;
        int32_t lt = 0;
        int16_t sub = 0;
        switch (klasse) {
            case 1:
            case 11: {
                lt = 1;
                sub = 1;
                // Tells whether the free plate edge lies above the row. Class 11 is the opposite
                // side of class 1, and tension at the bottom reverses both. Flange j then lies on
                // the other side of the row from that edge.
                const bool randBoven = (klasse == 1) == trekBoven;
                const int j = randBoven ? 1 : 0;
                const float E = randBoven ? Flens(vrb, 0, plaat, zijde).Plaats : 0.0f;
                const float dist = std::fabs(R.PlaatsFlens[j] - y);
                m1 = dist - 0.5f * R.TFlens[j] - 0.8f * kWortel2 * R.AFlens[j];
                const float niveau = y + KRVRB_BepOnderkantPlaat(vrb, zijde);
                const bool bovenLigger = niveau > KRVRB_BepBovenkantProfiel(vrb, zijde);
                const bool onderLigger = niveau < KRVRB_BepOnderkantProfiel(vrb, zijde);
                // A row beyond the beam section may face a haunch flange instead of the beam
                // flange. Its sloping face needs the projected thickness, so m1 is computed again.
                if (bovenLigger || onderLigger) {
                    const int32_t pos = bovenLigger ? 1 : 2;
                    const int naarLigger = bovenLigger ? 1 : 0;
                    if (inv.kon[pos - 1][c].Keuze != 0 && R.FlensType[naarLigger] == VRB_FLENS_CONSOLEFLENS)
                        m1 = ConsoleFlensAfstand(dist, ConsoleFlensDikte(vrb, zijde, pos), R.AFlens[j]);
                }
                e = std::fabs(E - y);
                // When the bolts are spaced wider than the beam, the nearest point is the flange
                // corner and m1 becomes the diagonal. With m1 = 40, Bprof = 100 and Hoh = 160, dx
                // is -30 and m1 becomes 50. A negative m1 is first set to 0, since squaring would
                // turn it into a positive distance.
                if (Bprof < btp.Hoh) {
                    const float m = std::max(m1, 0.0f), dx = (Bprof - btp.Hoh) / 2.0f;
                    m1 = std::sqrt(m * m + dx * dx);
                }
                hoh = btp.Hoh;
                b = plt.b;
                break;
            }
            case 2:
                lt = 2;
                sub = 1;
                m2 = std::min(FlensAfstand(R, 0, y), FlensAfstand(R, 1, y));
                break;
            case 3:
                lt = 2;
                sub = 2;
                m2 = m2Naar(trekBoven ? 0 : 1);
                // d is -1 for tension at the top, so this looks downward, away from the flange
                // used for m2. Class 4 uses the opposite flange and direction.
                hoh = afstand(d).waarde;
                break;
            case 4:
                lt = 2;
                sub = 3;
                m2 = m2Naar(trekBoven ? 1 : 0);
                hoh = afstand(-d).waarde;
                break;
            case 6:
            case 7: {
                lt = 3;
                sub = klasse == 6 ? 1 : 2;
                // The row spacing is used only when both directions reach a neighbouring row
                // without a flange in between; otherwise a column length or an edge distance of
                // the plate takes its place.
                const Afstand u = afstand(1), w = afstand(-1);
                if (u.soort == 0 && w.soort == 0)
                    hoh = trekBoven ? u.waarde : w.waarde;
                else if (klasse == 6)
                    hoh = plaat1 ? (trekBoven ? inv.pa[0].L : inv.pa[3].L) : y;
                else
                    hoh = plaat1 ? (trekBoven ? inv.pa[3].L : inv.pa[0].L) : plt.h - y;
                break;
            }
            case 10: {
                lt = 4;
                sub = 3;
                // Looks toward the tension side if there is a row there, and otherwise the other
                // way. A single row ends up with the distance to the column end or plate edge.
                const int richting = trekBoven ? (RA ? 1 : -1) : (RB ? -1 : 1);
                hoh = afstand(richting).waarde;
                break;
            }
            case 12:
                if (dg > dc) {
                    lt = 5;
                    sub = 1;
                    m1 = dg;
                    e = (plt.b - btp.Hoh) / 2.0f;
                    const int32_t volgende = trekBoven ? rb : ra;
                    const float v = volgende != 0 ? btp.v[volgende - 1] : 0.0f;
                    hoh = volgende != 0 && v > 0.001f ? std::fabs(y - v) : 0.0f;
                    b = 0.5f * plt.h;
                } else {
                    lt = 1;
                    sub = 1;
                    m1 = dc;
                    e = std::fabs((trekBoven ? Flens(vrb, 0, plaat, zijde).Plaats : 0.0f) - y);
                    hoh = btp.Hoh;
                    b = plt.b;
                }
                break;
            default:
                lt = 0;
                sub = 2;
                m1 = e = 0.0f;
                break;
        }
        R.LokatieType = lt;
        R.SubLokatie = sub;
        R.m1 = m1;
        R.e = e;
        R.m2 = m2;
        R.Hoh = hoh;
        R.b = b;
    }
    // 7. The outer edge distance and the ratios lambda.
    R.EBuiten = R.e - btp.HohBuiten;
    // Both distances must be clearly positive, so the divisor m1 + e is not reached for rows
    // without m2. With m1 = 40, e = 50 and m2 = 36 the ratios are 40/90 = 0.44 and 36/90 = 0.40.
    if (R.m1 > 0.01f && R.m2 > 0.01f) {
        R.Lambda1 = R.m1 / (R.m1 + R.e);
        R.Lambda2 = R.m2 / (R.m1 + R.e);
    } else {
        R.Lambda1 = R.Lambda2 = 0.0f;
    }
}

namespace {

// The heights of the haunches of a welded side (h, or h + tf with a flange).
float ConsoleHoogteEigen(const STR_KONSOLE& kon) {
    if (kon.Keuze == 1 || kon.Keuze == 3) return kon.h;
    if (kon.Keuze == 2) return kon.h + kon.tf;
    return 0.0f;
}

// The compression points of side a: rsm.PlaatsDrukPuntOnder and Boven, the effective lengths of
// both zones and the governing point.
void DrukPunten(STR_VERBINDING* vrb, int32_t zijde) {
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    const int c = zijde - 2;
    const STR_PROFIEL_ALG& pa = inv.pa[zijde - 1];
    const bool gelast = pa.Methode == 2;
    const bool geenKolom = inv.alg.VerbType == 1 || inv.alg.VerbType == 3;
    const STR_PROFIEL_GEG& kol = inv.pg[0];
    const float tfc = ProfAfm_tf(vrb, 0), rc = ProfAfm_r(vrb, 0), halveTwc = 0.5f * ProfAfm_tw(vrb, 0);
    const float tfb = ProfAfm_tf(vrb, zijde - 1);
    const STR_KOP_PLAAT& plt = inv.plt[c];
    const float pTop = KRVRB_BepBovenkantPlaat(vrb, zijde), pOnder = KRVRB_BepOnderkantPlaat(vrb, zijde);
    const float prTop = KRVRB_BepBovenkantProfiel(vrb, zijde), prOnder = KRVRB_BepOnderkantProfiel(vrb, zijde);
    float b[2] = {}, p[2] = {};
    // Both ends are computed, bottom (2) and top (1), and the moment direction picks the governing
    // one afterwards.
    for (int32_t pos = 2; pos >= 1; --pos) {
        const STR_KONSOLE& kon = inv.kon[pos - 1][c];
        float hoek = 0.0f;
        if (kon.Keuze == 2) {
            float l = 0, A = 0, B = 0, C = 0;
            KRVRB_BepConHoeken(vrb, zijde, pos, 1, &l, &A, &B, &C);
            // The angle is in degrees here, because the call passes 1; ConsoleHelling passes 0 and
            // gets radians.
            hoek = 90.0f - A;
        }
        // Without a column (types 1 and 3) a large length stands in, as there is no column end to
        // measure to.
        float e = 9999.0f;
        if (!geenKolom) {
            // The free column length beyond the compression zone; a welded side measures it from the far
            // end of its haunch at both ends (h, or h + tf with a flange).
            if (pos == 2)
                e = gelast ? prOnder + inv.pa[0].L - ConsoleHoogteEigen(kon) : pOnder + inv.pa[0].L;
            else
                e = gelast ? KRVRB_BepBovenkantKolom(vrb, zijde) - prTop - ConsoleHoogteEigen(kon)
                           : KRVRB_BepBovenkantKolom(vrb, zijde) - pTop;
        }
        float bb = 0.0f, pp = 0.0f;
        // The weld at the compression flange: the haunch flange's own (afe) at a haunch with a flange.
        const float af = kon.Keuze == 2 ? kon.las_fe.a : plt.las_f.a;
        if (gelast) {
            KRVRB_BepaalPlaatsDrukpunt_Gelast(kol.gewalst, tfc, rc, halveTwc, e, pa.Hoek, tfb, af, kon.Keuze,
                                              kon.h, kon.l, kon.tf, hoek, pos, &bb, &pp);
        } else {
            // The part of the plate that projects beyond the beam section at this end: a section
            // bottom at -150 and a plate bottom at -200 give 50.
            const float m = pos == 2 ? prOnder - pOnder : pTop - prTop;
            KRVRB_BepaalPlaatsDrukpunt_Gebout(kol.gewalst, tfc, rc, halveTwc, e, pa.Hoek, tfb, plt.t, af, m,
                                              kon.Keuze, kon.h, kon.l, kon.tf, hoek, pos, &bb, &pp);
        }
        // The top result is measured from its own end and is converted to a position from the
        // bottom. A plate of 400 with pp = 20 gives 380. A welded side has no plate, so the beam
        // height plus both haunches takes its place.
        if (pos == 1)
            pp = gelast ? ProfAfm_H(vrb, zijde - 1) + ConsoleHoogteEigen(inv.kon[0][c]) +
                              ConsoleHoogteEigen(inv.kon[1][c]) - pp
                        : plt.h - pp;
        b[pos - 1] = bb;
        p[pos - 1] = pp;
    }
    STR_RES_MOMENT& rsm = vrb->rsm[c];
    rsm.PlaatsDrukPuntOnder = p[1];
    rsm.PlaatsDrukPuntBoven = p[0];
    rsm.FddLijfZijdeDP[1].bef = b[1];
    rsm.FddLijfZijdeDP[0].bef = b[0];
    // Tension at the top (-1) puts the compression at the bottom, index 1.
    const int k = pa.eMomentRichting == -1 ? 1 : 0;
    rsm.PlaatsDrukPunt = p[k];
    rsm.FddLijfDP.bef = b[k];
}

// The row walk of a bolted side over its plates (plate 1 not for types 1 and 3).
template <class F>
void PerRij(STR_VERBINDING* vrb, int32_t zijde, F f) {
    const int c = zijde - 2;
    int32_t start = 0, eind = 0, stap = 1;
    const int16_t n = AantalRijen(vrb, zijde);
    if (n < 1) return;
    KRVRB_BepBoutRijLoopVariabelen(vrb->inv.pa[zijde - 1].eMomentRichting, n, 2, &start, &eind, &stap);
    const bool geenKolom = vrb->inv.alg.VerbType == 1 || vrb->inv.alg.VerbType == 3;
    for (int32_t plaat = geenKolom ? 2 : 1; plaat <= 2; ++plaat)
        for (int32_t r = start; r != eind + stap; r += stap) f(plaat, r, vrb->pTusRes->brg[r - 1][plaat - 1][0][c]);
}

// The plate height and centre of a side of a splice.
bool PlaatMaten(const STR_VERBINDING* vrb, int32_t zijde, float* h, float* exc) {
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    switch (inv.pa[zijde - 1].Methode) {
        case 1:
        case 3:
        case 6:
            *h = inv.plt[zijde - 2].h;
            *exc = inv.plt[zijde - 2].Exc;
            return true;
        case 2:
            *h = ProfAfm_H(vrb, zijde - 1);
            *exc = inv.pa[zijde - 1].Exc;
            return true;
        default: TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection method"); return false;
    }
}

// Brings the governing compression points of both sides to one level, provided both sides are
// present and their moments have the same direction. The separate bottom and top points in rsm
// keep their values.
void LijnDrukpuntenUit(STR_VERBINDING* vrb) {
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    float h[2], exc[2];
    if (!PlaatMaten(vrb, 2, &h[0], &exc[0]) || !PlaatMaten(vrb, 3, &h[1], &exc[1])) return;
    if (inv.pa[1].Keuze != 1 || inv.pa[2].Keuze != 1 || inv.pa[1].eMomentRichting != inv.pa[2].eMomentRichting)
        return;
    float niveau[2];
    for (int i = 0; i < 2; ++i) niveau[i] = exc[i] - 0.5f * h[i] + vrb->rsm[i].PlaatsDrukPunt;
    const bool hoger = inv.pa[1].eMomentRichting == -1;
    // Takes the level nearer the tension side, which shortens the lever arm of the other side.
    // With -1 and levels -180 and -150 the common level is -150; side 2 with exc = 0 and h = 400
    // then moves from 20 to 50.
    const float gemeen = hoger ? std::max(niveau[0], niveau[1]) : std::min(niveau[0], niveau[1]);
    // The side whose point moves; side 2 on equal levels.
    const int i = niveau[0] == gemeen && niveau[1] != gemeen ? 1 : 0;
    vrb->rsm[i].PlaatsDrukPunt = gemeen - exc[i] + 0.5f * h[i];
}

}  // namespace

// Runs in passes over both sides. The compression points of both must be known before a splice is
// levelled, and the location of a row is compared with the levelled point, so merging the loops
// would change results. Does nothing without pTusRes or for types outside 1 to 6.
KR_CAPI void KRVRB_BepGeometrie(STR_VERBINDING* vrb) {
    KrGuardVoid([&] {
        if (!vrb || !vrb->pTusRes.get()) return;
        const int32_t type = vrb->inv.alg.VerbType;
        if (type == 2 || type == 4 || type == 5 || type == 6) DEBUG_Verify_ProfTypeAndAxis(vrb, 0);
        if (type >= 7 || type < 1) return;
        // 2. Webs and flanges of the rows, and the compression points.
        for (int32_t a = 2; a <= 3; ++a) {
            if (vrb->inv.pa[a - 1].Keuze != 1) continue;
            switch (vrb->inv.pa[a - 1].Methode) {
                // A welded side has no bolt rows, so it needs only its compression points.
                case 2: DrukPunten(vrb, a); break;
                case 1:
                case 3:
                    PerRij(vrb, a, [&](int32_t plaat, int32_t r, STR_BOUTRIJGEGEVENS& R) {
                        KRVRB_BepBoutrijLijf(vrb, a, r, plaat, &R);
                        int32_t boven = 0, onder = 0;
                        // The neighbours must be known before the flanges are copied, since they
                        // decide whether a flange is near enough to count.
                        KRVRB_BepBuurBoutrijen(vrb, a, plaat, r, &boven, &onder);
                        KRVRB_BepBoutrijFlenzen(vrb, a, r, boven, onder, plaat, &R);
                    });
                    DrukPunten(vrb, a);
                    break;
                case 5:
                case 6:
                case 7: break;
                default: TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection method"); break;
            }
        }
        // 3. The compression points of a splice at one level.
        if (type == 3) LijnDrukpuntenUit(vrb);
        // 4. The location of every row.
        for (int32_t a = 2; a <= 3; ++a) {
            const STR_PROFIEL_ALG& pa = vrb->inv.pa[a - 1];
            // Only methods 1 and 3 had their row records filled in the first pass, so only those
            // are classified.
            if (pa.Keuze != 1 || (pa.Methode != 1 && pa.Methode != 3)) continue;
            PerRij(vrb, a, [&](int32_t plaat, int32_t r, STR_BOUTRIJGEGEVENS&) { KRVRB_BepBoutrijLokatie(vrb, a, plaat, r); });
        }
    });
}
