/*
 * Tests whether the entered dimensions of a connection fit together and reports each finding
 * through KRVRB_SetStatus. For every present beam side the edge levels are worked out once and
 * then compared with the plate, column top, haunches and stiffeners. Rules that involve both beams
 * or the column as a whole follow after the sides. One rule changes the input instead of
 * reporting: it resets anchor factors that are out of range.
 */
#include "consist.h"

#include <algorithm>
#include <cmath>

#include "TTAssert.h"
#include "chkverst.h"
#include "kr_guard.h"
#include "plat_krprf.h"
#include "vrbafmetingen.h"
#include "vrbbout.h"
#include "vrbniveaus.h"
#include "vrbstatus.h"
#include "vrbstruct.h"

namespace {

constexpr double kGraad = M_PI / 180.0;
constexpr float kOpen = 1e15f, kGeen = VRB_STATUS_GEEN_MIN, kGeenMax = VRB_STATUS_GEEN_MAX;

void Waarschuw(const char* t) { TT_WarningMessage("FALSE", __FILE__, __LINE__, t); }

// Holds the levels of one beam side as they were at construction; later changes to the input are
// not followed. It does not own vrb and accepts side 2 or 3 only, because j indexes the per-side
// arrays.
struct Zijde {
    STR_VERBINDING* vrb;
    int32_t s, j, m;
    float tf, H, plaatBoven, plaatOnder, profBoven, profOnder;

    Zijde(STR_VERBINDING* v, int32_t zijde) : vrb(v), s(zijde), j(zijde - 2) {
        const STR_VERBINDING_INVOER& inv = v->inv;
        m = inv.pa[s - 1].Methode;
        // The flange thickness is measured vertically, because it is compared with levels: tf 10
        // at a slope of 30 degrees counts as 11.5.
        tf = float(inv.pg[s - 1].tf / std::cos(inv.pa[s - 1].Hoek * kGraad));
        H = ProfAfm_H(v, s - 1);
        plaatBoven = KRVRB_BepBovenkantPlaat(v, s);
        plaatOnder = KRVRB_BepOnderkantPlaat(v, s);
        profBoven = KRVRB_BepBovenkantProfiel(v, s);
        profOnder = KRVRB_BepOnderkantProfiel(v, s);
    }
    void Melding(int32_t code, int32_t deel, int32_t bovOnd, int32_t sub, int32_t prio, float w, float mn, float mx,
                 int32_t formule = 0) const {
        KRVRB_SetStatus(vrb, code, deel, s, bovOnd, 0, 0, sub, prio, formule, w, mn, mx);
    }
};

void RegelB(const Zijde& z) {
    const float r = z.vrb->inv.pg[z.s - 1].r;
    switch (z.m) {
        case 1: case 3:
            // The plate may stop short of the profile edge by at most 0.85 tf: with the profile
            // top at 150 and tf 10 the plate top must be at 141.5 or higher.
            z.Melding(120, 18, 1, 7, -10, z.plaatBoven, z.profBoven - 0.85f * z.tf, kOpen);
            z.Melding(121, 18, 2, 8, -10, z.plaatOnder, -kOpen, z.profOnder + 0.85f * z.tf);
            break;
        case 5:
            // Here the plate has to stay between the flanges and clear of the root radius, yet
            // come within a third of the height of the edge. H 300 centred at 0, tf 10 and r 15
            // allow a top between 50 and 125.
            z.Melding(272, 55, 1, 7, -10, z.plaatBoven, z.profBoven - z.H / 3, z.profBoven - z.tf - r);
            z.Melding(273, 55, 2, 8, -10, z.plaatOnder, z.profOnder + z.tf + r, z.profOnder + z.H / 3);
            break;
        case 6: case 7: {
            const int32_t deel = z.m == 6 ? 18 : 57;
            // The gaps differ at top and bottom: for the same beam the top may lie between 50 and
            // 146 and the bottom between -130 and -50.
            z.Melding(120, deel, 1, 7, -10, z.plaatBoven, z.profBoven - z.H / 3, z.profBoven - 0.4f * z.tf);
            z.Melding(121, deel, 2, 8, -10, z.plaatOnder, z.profOnder + 2 * z.tf, z.profOnder + z.H / 3);
            break;
        }
        default: break;
    }
}

// An edge without a haunch needs room for the fillet weld between plate and profile, whether the
// plate ends outside the profile or inside it. A flush edge is treated as protruding and therefore
// fails for a positive weld size.
void RegelC(const Zijde& z) {
    const STR_VERBINDING_INVOER& inv = z.vrb->inv;
    if (z.m == 2 || z.m == 5 || z.m == 7) return;
    if (z.m != 1 && z.m != 3 && z.m != 6) return Waarschuw("Unknown connection method");
    const float hoek = inv.pa[z.s - 1].Hoek, a = inv.plt[z.j].las_f.a;
    if (inv.kon[0][z.j].Keuze == 0) {
        const float w1 = KRVRB_BepaalLasRuimteBijHoeklas(z.s, 1, z.plaatBoven, z.profBoven, hoek, a);
        if (z.plaatBoven >= z.profBoven) z.Melding(161, 18, 1, 7, 2, z.plaatBoven, z.profBoven + w1, kOpen);
        else z.Melding(161, 18, 1, 7, 2, z.plaatBoven, -kOpen, z.profBoven - w1);
    }
    if (inv.kon[1][z.j].Keuze == 0) {
        const float w2 = KRVRB_BepaalLasRuimteBijHoeklas(z.s, 2, z.plaatOnder, z.profOnder, hoek, a);
        if (z.plaatOnder > z.profOnder) z.Melding(161, 18, 2, 8, 2, z.plaatOnder, z.profOnder + w2, kOpen);
        else z.Melding(161, 18, 2, 8, 2, z.plaatOnder, -kOpen, z.profOnder - w2);
    }
}

// Column-top rules; true when the column top was found too low.
bool RegelD(const Zijde& z) {
    STR_VERBINDING* vrb = z.vrb;
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    bool teLaag = false;
    // The comparison is repeated here because the caller needs the outcome: once the column is too
    // low for one side, the other side is not tested.
    auto regel = [&](float waarde, float minimum) {
        z.Melding(164, 4, 1, 7, -10, waarde, minimum, kOpen);
        if (waarde < minimum) teLaag = true;
    };
    float f = 0;
    if (inv.afd.Keuze) {
        // The cover plate adds its vertical thickness to the column top. Only without one is the
        // doubler plate's top edge compared with the column end.
        f = float(inv.afd.t / std::cos(inv.pa[3].SnijHoek * kGraad));
    } else if (inv.opd.Keuze) {
        regel(KRVRB_BepBovenkantKolom(vrb, 4), inv.opd.h / 2 + inv.opd.Exc);
        // The value 2 lies outside the range 0 to 1 by design, so this condition is reported
        // whenever it occurs.
        if (inv.opd.Keuze > 1) KRVRB_SetStatus(vrb, 370, 4, 1, 0, 0, 0, 0, 1, 44385, 2, 0, 1);
    }
    const float kolomTop = KRVRB_BepBovenkantKolom(vrb, z.s);
    switch (z.m) {
        case 1: case 3: case 5: case 6: case 7:
            if (f > 1) {
                regel(kolomTop + f, z.profBoven - 0.5f * z.tf);
                const STR_BOUTEN_PLAAT& b = inv.btp[0][z.j];
                const STR_KOP_PLAAT& p = inv.plt[z.j];
                const float lo = std::min(kolomTop, z.profBoven), hi = std::max(kolomTop, z.profBoven);
                bool rijTussen = false;
                const int n = std::clamp<int>(b.NRij, 0, VRB_MAX_BOUTRIJEN);
                for (int i = 0; i < n; ++i) {
                    const float y = b.v[i] + p.Exc - p.h / 2;
                    if (y > lo && y < hi) rijTussen = true;
                }
                // With a row between the column top and the beam top, the column itself has to
                // reach 1.5 bolt diameters above the last row; the cover plate does not count.
                // This finding leaves teLaag unchanged.
                if (rijTussen && n > 0) z.Melding(164, 4, 1, 7, -10, kolomTop, p.Exc - 0.5f * p.h + b.v[n - 1] + 1.5f * b.db, kOpen);
            } else {
                regel(kolomTop, z.plaatBoven);
            }
            break;
        case 2: regel(kolomTop + f, z.profBoven - 0.85f * z.tf); break;
        default: Waarschuw("Unknown connection method"); break;
    }
    if (inv.olp[z.j].Keuze == 1) regel(kolomTop, 0.5f * inv.olp[z.j].h + inv.olp[z.j].Exc);
    return teLaag;
}

void RegelsEF(const Zijde& z, int32_t p) {
    STR_VERBINDING* vrb = z.vrb;
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    const STR_SCHOT& sch = inv.sch[p - 1];
    if (sch.Keuze == 1) {
        int32_t trek = 0, druk = 0;
        KRVRB_BepTrekEnDrukZijde(inv.pa[z.s - 1].eMomentRichting, &trek, &druk);
        const float tfc = inv.pg[0].tf;
        const float L = KRVRB_BepMaxSchotLengte(inv.pg[0].h, tfc, sch.Hoek, sch.t);
        // The stiffener may be shorter than the largest fitting length by twice the greater of tfc
        // / 4 and 5: for tfc 12 the range is L - 10 to L. The message depends on whether p is the
        // tension or the compression side.
        z.Melding(p == trek ? 137 : 140, 13, p, 24, 10, sch.l, L - 2 * std::max(tfc / 4, 5.0f), L);
    }
    const STR_KONSOLE& k = inv.kon[p - 1][z.j];
    if (z.m == 2 || z.m == 5 || z.m == 7) return;
    if (z.m != 1 && z.m != 3 && z.m != 6) return Waarschuw("Unknown connection method");
    // How far the plate sticks out beyond the profile at this edge, and so the height available to
    // a haunch.
    const float ruimte = p == 1 ? z.plaatBoven - z.profBoven : z.profOnder - z.plaatOnder;
    const int32_t sub = p == 1 ? 7 : 8;
    switch (k.Keuze) {
        case 0: break;
        case 1: case 3: z.Melding(p == 1 ? 122 : 123, 16, p, sub, -10, k.h, -kOpen, ruimte); break;
        case 2: {
            float liggerHoek = 0, conHoek = 0, start = 0, rest = 0;
            KRVRB_BepConHoeken(vrb, z.s, p, 0, &liggerHoek, &conHoek, &start, &rest);
            const float sinus = float(std::sin(conHoek));
            // The haunch flange meets the plate at an angle and takes up tf / sin of its height. A
            // sine near zero would blow this up, so tf itself is used then. conHoek goes into the
            // sine without conversion from degrees.
            const float tk = std::fabs(sinus) > 1e-6f ? k.tf / sinus : k.tf;
            const int32_t code = p == 1 ? 124 : 125;
            const float max = ruimte - 0.5f * tk;
            z.Melding(code, 17, p, sub, -10, k.h, -kOpen, max);
            // The stricter limit is tested only when the first one holds, so one haunch does not
            // fail twice. With ruimte 200 and tk 20, h 195 fails the first limit of 190, while h
            // 185 fails only the second of 179.95.
            if (k.h <= max) z.Melding(code, 17, p, sub, -5, k.h, -kOpen, ruimte - (tk + 0.05f));
            break;
        }
        default: Waarschuw("Unknown connection part"); break;
    }
}

// Reach of a haunch along the beam, corrected for the slopes of beam and stiffener over half the
// height h2. Without slopes, kinds 1 and 3 with l 400 give 300, and kind 2 with tf 10 gives 410.
float Reikwijdte(const STR_KONSOLE& k, bool boven, double ta, double tb, double h2) {
    switch (k.Keuze) {
        case 0: return 0;
        case 1: case 3: return float(ta * h2 + 0.75 * k.l + (boven ? -tb : tb) * h2);
        case 2: return float(boven ? ta * h2 + k.l + k.tf - tb * h2 : k.l - ta * h2 + k.tf + tb * h2);
        default: Waarschuw("Unknown connection part"); return 0;
    }
}

void RegelsG(const Zijde& z) {
    const STR_VERBINDING_INVOER& inv = z.vrb->inv;
    const STR_SCHOT& ls = inv.lsch[z.j];
    if (!ls.Keuze) return;
    const STR_PROFIEL_GEG& pg = inv.pg[z.s - 1];
    const float L = KRVRB_BepMaxSchotLengte(pg.h, pg.tf, ls.Hoek, ls.t);
    // A stiffener of kind 1 has to fill nearly the whole height between the flanges; other kinds
    // need only a fifth of the profile height.
    z.Melding(247, 14, 0, 24, 10, ls.l, ls.Keuze == 1 ? L - 2 * std::max(pg.tf / 4, 5.0f) : 0.2f * pg.h, L);
    z.Melding(248, 14, 0, 2, 10, ls.b, 20, (pg.b - pg.tw) / 2);
    const double ta = std::tan(inv.pa[z.s - 1].Hoek * kGraad), tb = std::tan(ls.Hoek * kGraad), h2 = z.H / 2.0;
    const float boven = Reikwijdte(inv.kon[0][z.j], true, ta, tb, h2);
    const float onder = Reikwijdte(inv.kon[1][z.j], false, ta, tb, h2);
    float A = 0, n = 1;
    if (boven > 0.01f && onder > 0.01f) {
        // One stiffener serves both haunches, so it aims at the mean reach and gets a wider upper
        // margin. Reaches 300 and 400 with tf 10 allow 330 to 370; an upper haunch of 300 alone
        // allows 280 to 310.
        A = (boven + onder) / 2;
        n = 2;
    } else {
        A = boven > 0.01f ? boven : onder;
    }
    z.Melding(251, 14, 0, 36, 10, ls.Exc, A - 2 * pg.tf, A + n * pg.tf);
}

void RegelH(STR_VERBINDING* vrb, int j) {
    STR_BOUTEN_PLAAT& b = vrb->inv.btp[0][j];
    // A factor out of range takes the upper limit, not the nearest one: 0.5 becomes 2 here and 1.7
    // on the next line.
    if (b.FactorAnkerAanhechting < 1 || b.FactorAnkerAanhechting > 2) b.FactorAnkerAanhechting = 2;
    if (b.FactorAnkerVergroting < 1 || b.FactorAnkerVergroting > 1.7f) b.FactorAnkerVergroting = 1.7f;
}

void RegelI(STR_VERBINDING* vrb) {
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    for (int s = 2; s <= 3; ++s) {
        if (!inv.pa[s - 1].Keuze) continue;
        const float kolomTop = KRVRB_BepBovenkantKolom(vrb, s);
        for (int i = 0; i < 2; ++i) {
            const STR_SCHOT& sch = inv.sch[i];
            // A stiffener concerns this side when it runs across both sides (1) or carries the
            // number of the side itself.
            if (sch.Keuze != 1 && sch.Keuze != s) continue;
            const double sinus = std::sin(sch.Hoek * kGraad), cosinus = std::cos(sch.Hoek * kGraad);
            double g = sch.Exc;
            // For a stiffener across both sides Exc is the level of its middle, so the rise to the
            // end at this side is added; a stiffener on one side is used as entered.
            if (sch.Keuze != s) g += (s == 2 ? 0.5 : -0.5) * sch.l * sinus;
            double minimum = g + 0.25 * sch.t * cosinus;
            // The margin grows with the cover plate: Exc 100 without slope, t 12 and a cover plate
            // of 10 ask for a column top of 100 + 3 + 30 = 133.
            if (inv.afd.Keuze) minimum += 3 * inv.afd.t;
            KRVRB_SetStatus(vrb, 164, 4, s, i + 1, 0, 0, 7, -10, 0, kolomTop, float(minimum), kOpen);
        }
    }
}

void RegelJ(STR_VERBINDING* vrb) {
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    // The flanges of both beams may differ in level by half their mean thickness: tf 10 and 14
    // allow 6. A status is set only when that is exceeded.
    const float t = (inv.pg[1].tf + inv.pg[2].tf) / 2;
    const float boven2 = KRVRB_BepBovenkantProfiel(vrb, 2), boven3 = KRVRB_BepBovenkantProfiel(vrb, 3);
    const float onder2 = KRVRB_BepOnderkantProfiel(vrb, 2), onder3 = KRVRB_BepOnderkantProfiel(vrb, 3);
    if (std::fabs(boven2 - boven3) > t / 2)
        KRVRB_SetStatus(vrb, 268, 2, 2, 1, 0, 0, 7, -10, 0, boven2, boven3 - t / 2, boven3 + t / 2);
    if (std::fabs(onder2 - onder3) > t / 2)
        KRVRB_SetStatus(vrb, 269, 2, 2, 2, 0, 0, 7, -10, 0, onder2, onder3 - t / 2, onder3 + t / 2);
}

// Checks that the beam (278) and its fastening parts (279) fit between the flanges of the column.
// Methods 1 to 3 are passed over without a warning.
void RegelK(STR_VERBINDING* vrb) {
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    const STR_PROFIEL_GEG& kol = inv.pg[0];
    for (int s = 2; s <= 3; ++s) {
        if (inv.pa[s - 1].Keuze != 1) continue;
        const int j = s - 2;
        const int32_t m = inv.pa[s - 1].Methode;
        // With a flange plate present the width stays practically unlimited.
        double d = 1e15;
        if (!inv.flplt[j].Keuze) {
            double f = 0;
            if (m == 5 || m == 7) f = inv.pa[s - 1].Speling;
            else if (m == 6) f = inv.plt[j].t;
            const double r = kol.r;
            // At a distance f from the web the root radii leave more room than the flat part of
            // the web. For h 200, tf 15 and r 18 the flat part is 134; f 10 adds 32.2. The max
            // keeps the root real when f exceeds 2r.
            d = 2 * std::sqrt(std::max(0.0, 2 * f * r - f * f)) + (kol.h - 2 * kol.tf - 2 * kol.r);
        }
        float breedte = 0;
        if (m == 5) {
            const STR_HOEKSTAAL& h = inv.hk_lf[j];
            breedte = 2 * (h.KeuzeKorteBeenKops == 1 ? h.pg.h : h.pg.b) + inv.pg[s - 1].tw;
        } else if (m == 6 || m == 7) {
            breedte = inv.plt[j].b;
        } else {
            if (m < 1 || m > 3) Waarschuw("Unknown connection method");
            continue;
        }
        KRVRB_SetStatus(vrb, 278, s, s, 0, 0, 0, 2, -10, 0, ProfAfm_B(vrb, s - 1), 0, float(d));
        KRVRB_SetStatus(vrb, 279, 1, 1, 0, 0, 0, 2, -10, 0, breedte, 0, float(d));
    }
}

}  // namespace

// Returns the room a fillet weld with throat a takes along the plate. A plate edge inside the
// profile gives a square corner and a sqrt 2. A flush or protruding edge follows the slope of the
// flange: a 5 at 10 degrees gives 6.53 at the top (soort 1) and 7.78 at the bottom (soort 2), and
// both give 7.07 without slope.
KR_CAPI float KRVRB_BepaalLasRuimteBijHoeklas(int32_t, int32_t soort, float plaatNiveau, float profielNiveau,
                                              float hoek, float a) {
    return KrGuard(0.0f, [&] {
        const bool schuin = std::fabs(plaatNiveau - profielNiveau) < 0.001f || (soort == 1 && plaatNiveau > profielNiveau) ||
                            (soort == 2 && plaatNiveau < profielNiveau);
        if (!schuin) return float(a * std::sqrt(2.0));
        const double halve = (soort == 1 ? 90.0 - hoek : 90.0 + hoek) / 2;
        return float(a / std::cos(halve * kGraad));
    });
}

KR_CAPI void KRVRB_ControleConsistentie(STR_VERBINDING* vrb) {
    KrGuardVoid([&] {
        if (!vrb) return;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        const int32_t type = inv.alg.VerbType;
        if (type < 1 || type > 6) return;
        const bool kolomTopRegels = type == 2 || type == 4 || type == 5 || type == 6;
        bool kolomTeLaag = false;
        for (int s = 2; s <= 3; ++s) {
            if (!inv.pa[s - 1].Keuze) continue;
            // The levels are taken anew for each side, before its rules run.
            const Zijde z(vrb, s);
            if (inv.pa[s - 1].L < 1.1f) z.Melding(166, s, 0, 0, -10, 0, kGeen, kGeenMax);
            RegelB(z);
            if (kolomTopRegels && !kolomTeLaag) kolomTeLaag = RegelD(z);
            RegelC(z);
            for (int p = 1; p <= 2; ++p) RegelsEF(z, p);
            RegelsG(z);
            if (z.m == 3) RegelH(vrb, z.j);
        }
        // Registered once after both sides, also when no side has a web stiffener.
        KRVRB_RegistreerCheck(vrb, 251, 14);
        if (type == 2 || type == 5) RegelI(vrb);
        // The flanges have to line up only in a splice with at least one welded side.
        if (type == 3 && (inv.pa[1].Methode == 2 || inv.pa[2].Methode == 2)) RegelJ(vrb);
        if (kolomTopRegels && inv.pa[0].eIsZ == 1 && KRPRF_IsProfKenmerk_I_Vormig(KRPRF_TYPE(inv.pg[0].type)))
            RegelK(vrb);
    });
}
