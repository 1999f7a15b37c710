// Fit check of the bolt rows of a beam side: end and edge distances and spacings (EN 1993-1-8
// Table 3.3), room for head, nut and wrench between a row and the flanges, stiffeners and welds
// around it, and a gauge that leaves room for the wrench beside the web and its welds.
#include <algorithm>
#include <cmath>

#include "TTAssert.h"
#include "bpgeom.h"
#include "kr_guard.h"
#include "plat_krprf.h"
#include "vrbafmetingen.h"
#include "vrbbout.h"
#include "vrbniveaus.h"
#include "vrbpassing.h"
#include "vrbstatus.h"
#include "vrbstruct.h"

namespace {

// The room a head or nut takes: its hexagon to the sharp corner 2s/sqrt3, the most it can reach.
float ScherpeZeskant(const STR_BOUT_GEGEVENS& btg) {
    // The larger of head and nut decides, as either may be on the side checked: 30 across the
    // flats gives 34.6 across the corners.
    return std::max(btg.DKopIn, btg.DMoerIn) / std::cos(30.0f * 3.14159265358979f / 180.0f);
}

constexpr int32_t FRM_RUIMTE_FOUT = 41897;
constexpr int32_t FRM_RUIMTE_SLEUTEL = 41807;
constexpr int32_t FRM_ALGEMEEN = 41810;
// Stands for a limit or distance that does not apply; it is so large that a minimum with any real
// limit picks the real one.
constexpr float OPEN = 1e15f;
const float WORTEL2 = std::sqrt(2.0f);

void Assert(const char* tekst) { TT_AssertFailed("FALSE", __FILE__, __LINE__, tekst); }

bool IVormig(int16_t type) { return KRPRF_IsProfKenmerk_I_Vormig(type) != 0; }

// The range of one plate index at a row, with the priority of its gauge.
struct Bereik {
    // Set once the row is found between two flanges of this plate index. An index where it stays
    // false is left out of the merged gauge and spacing limits.
    bool binnen = false;
    float p2min = 0, p2max = OPEN;
    // Stays 0 while the gauge fits, becomes 4 when a distance rule is broken and 10 when the
    // clearance itself is missing.
    int32_t P2 = 0;
    float s1min = 0, s1max = OPEN;
    int32_t formule = 0;
};

void Status(STR_VERBINDING* vrb, int32_t melding, int32_t onderdeel, int32_t a, int32_t plek, int32_t rij,
            int32_t sub, int32_t prioriteit, int32_t formule, float waarde, float min, float max) {
    KRVRB_SetStatus(vrb, melding, onderdeel, a, 0, plek, rij, sub, prioriteit, formule, waarde, min, max);
}

// Anchors around a circular hollow column on a base plate.
void AnkersRondBuis(STR_VERBINDING* vrb, int32_t a) {
    STR_VERBINDING_INVOER& inv = vrb->inv;
    const int j = a - 2;
    const STR_BOUT_GEGEVENS& btg = inv.btg[0][j];
    const STR_BOUTEN_PLAAT& btp = inv.btp[0][j];
    const float h = ScherpeZeskant(btg) / 2;
    const float s = btg.SleutelRuimte / 2;
    float e1min = 0, e1max = 0, e2min = 0, e2max = 0, p1min = 0, p1max = 0, p2min = 0, p2max = 0;
    int32_t art = 0;
    KRVRB_BepBoutrijActMinMaxMaten(vrb, a, 0, 2, &e1min, &e1max, &e2min, &e2max, &p1min, &p1max, &p2min, &p2max, &art);
    // Keeps a row count from the input within the array of row positions.
    const int n = std::clamp<int>(btp.NRij, 0, VRB_MAX_BOUTRIJEN);
    const float hoogte = KRVRB_BepHoogteVerbindingsmiddel(vrb, a);
    for (int r = 1; r <= n; ++r) {
        const float y = btp.v[r - 1];
        const float m = Vrb_BepAfstandBoutTotBuis(vrb, a, r, 1.0f);
        // One of two messages for the same room. With h 17 and s 25, a distance of 15 does not
        // even fit the head and is reported against 17; a distance of 20 fits the head and is
        // reported against the wrench room of 25.
        if (m < h) Status(vrb, 101, 22, a, 0, r, 20, -10, FRM_RUIMTE_FOUT, m, h, OPEN);
        else Status(vrb, 101, 22, a, 0, r, 20, -5, FRM_RUIMTE_SLEUTEL, m, s, OPEN);
        // The first row has no row below it to measure a pitch from.
        if (r >= 2) Status(vrb, 347, 30, a, 0, r, 39, 4, art, y - btp.v[r - 2], p1min, OPEN);
        // The gauge and the side distance are the same for all rows, so they are reported once. A
        // plate of 300 with a gauge of 200 leaves 50 at each side.
        if (r == 1) {
            Status(vrb, 348, 30, a, 0, r, 40, 4, art, btp.Hoh, p2min, OPEN);
            Status(vrb, 107, 30, a, 0, r, 11, 4, art, y, e1min, OPEN);
            Status(vrb, 108, 30, a, 0, r, 12, 4, art, (inv.plt[j].b - btp.Hoh) / 2, e2min, OPEN);
        }
        // Rows count upwards from the plate bottom, so the top end distance belongs to the last
        // row; a single row gets both end messages.
        if (r == n) Status(vrb, 107, 30, a, 0, r, 11, 4, art, hoogte - y, e1min, OPEN);
    }
}

}  // namespace

// Walks the bolt locations of a side, the rows of each location and, per row, plate index 1 (the
// column face) and 2 (the fastener). Each row is placed between two flanges, its clearances and
// permitted gauge are worked out per index, and the limits of both are then merged before they are
// reported. Results leave through the status list only, and the placement tables plf and pll are
// refreshed on the way.
KR_CAPI void KRVRB_PassingsControle(STR_VERBINDING* vrb, int32_t a) {
    KrGuardVoid([&] {
        if (!vrb || a < 2 || a > 3) return;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        const int j = a - 2, k = a - 1;
        const int32_t type = inv.alg.VerbType;
        if (type > 6) {
            Assert("Unknown connection type");
            return;
        }
        const int32_t m = inv.pa[k].Methode;
        // A welded side has no bolts to fit.
        if (m == 2) return;
        if (m == 4) {
            // A method without bolt rows of its own: reported, nothing to fit.
            Assert("Unknown connection method");
            return;
        }
        const int16_t tk = inv.pg[k].type;
        int32_t nTabel = 0;
        // Bolts around a tube have no web or flanges beside them, so the row logic below does not
        // apply.
        if (tk == 11 && type == 1) {
            AnkersRondBuis(vrb, a);
            KRVRB_BepPlaatsVersterkingen(vrb, a, 2, &nTabel);
            return;
        }
        if (!IVormig(tk) && tk != 12) Assert("Unknown section type");
        // These types have no column face, so plate index 1 is skipped in every loop below;
        // nothing in br[1] is then set.
        const bool alleenPlaat = type == 1 || type == 3;

        // Plate width and web weld of the side, column width.
        float Bp = 0, aw = 0;
        const STR_HOEKSTAAL& hk = inv.hk_lf[j];
        const float been = hk.KeuzeKorteBeenKops == 1 ? hk.pg.b : hk.pg.h;
        switch (m) {
            case 1: case 3: case 6: case 7: Bp = inv.plt[j].b, aw = inv.plt[j].las_w.a; break;
            // Two angles with the beam web between them: legs of 90 and a web of 8 give a width of
            // 188. For angles aw holds thickness plus root radius instead of a weld throat.
            case 5: Bp = inv.pg[k].tw + 2 * been, aw = hk.pg.tw + hk.pg.r; break;
            default: Assert("Unknown connection method"); break;
        }
        const float Bc = ProfAfm_B(vrb, 0);
        const bool kolomIsKoker = inv.pg[0].type == 12;

        const int eerste = std::clamp<int>(inv.pa[k].eOffsetPlek, 0, 1);
        // Locations run from the offset and never past 1. Offset 0 with two places checks 0 and 1;
        // with no places the last falls below the first and the loop does not run.
        const int laatste = std::min(1, eerste + inv.pa[k].nPlek - 1);
        for (int l = eerste; l <= laatste; ++l) {
            const STR_BOUTEN_PLAAT& btp = inv.btp[l][j];
            const STR_BOUT_GEGEVENS& btg = inv.btg[l][j];
            // The placement has to precede the row loop, which reads plf and pll for this side; it
            // is done per plate index.
            if (!alleenPlaat) KRVRB_BepPlaatsVersterkingen(vrb, a, 1, &nTabel);
            KRVRB_BepPlaatsVersterkingen(vrb, a, 2, &nTabel);
            float g = 0;
            if (m == 1 || m == 3 || m == 6) g = btp.Hoh;
            else if (m == 5) g = l == 0 ? 2 * inv.btp[0][j].AfstandTotHoek + inv.pg[k].tw : 0.0f;
            const int n = std::clamp<int>(btp.NRij, 0, VRB_MAX_BOUTRIJEN);
            int32_t start = 0, eind = 0, stap = 1;
            // The moment direction decides whether the rows run upwards or downwards, so r ==
            // start means the first row visited, not the lowest.
            KRVRB_BepBoutRijLoopVariabelen(inv.pa[k].eMomentRichting, static_cast<int16_t>(n), 2, &start, &eind, &stap);
            // A step of 0 would leave r unchanged and the loop could run for ever.
            if (stap == 0) stap = 1;
            const float hoogte = KRVRB_BepHoogteVerbindingsmiddel(vrb, a);
            const float excV = KRVRB_BepExcVerbindingsmiddel(vrb, a);
            const float kolomTop = KRVRB_BepBovenkantKolom(vrb, a);
            // The end row is included, hence the comparison with one step beyond it. From row 4
            // down to 1 the loop stops at 0, and the range test also covers an empty side.
            for (int r = start; r >= 1 && r <= n && r != eind + stap; r += stap) {
                const float y = btp.v[r - 1];
                // Indexed directly by plate index, so element 0 is unused. All of it starts fresh
                // for each row.
                Bereik br[3];
                float e1[3] = {0, 0, 0}, e1min[3] = {0, 0, 0}, e1max[3] = {OPEN, OPEN, OPEN};
                int32_t art[3] = {0, 0, 0};
                for (int p = alleenPlaat ? 2 : 1; p <= 2; ++p) {
                    Bereik& b = br[p];
                    // On the column side these two bolt kinds need only half their own diameter;
                    // all others need half the wrench room.
                    const float s = p == 1 && (btp.BoutSoort == 6 || btp.BoutSoort == 7) ? btg.DBNom / 2
                                                                                          : btg.SleutelRuimte / 2;
                    const float B = p == 1 ? Bc : Bp, Bander = p == 1 ? Bp : Bc;
                    int i = 0;
                    // Positions run from top to bottom. With flanges at 400, 250 and 20, a row at
                    // 300 gets i = 1: plf[0] above it, plf[1] below it and pll[0] as the web
                    // between. A row exactly on a flange falls in the upper strip.
                    for (int q = 1; q <= VRB_MAX_VERSTERKINGEN; ++q)
                        if (vrb->plf[q - 1][p - 1][j].Plaats >= y && y >= vrb->plf[q][p - 1][j].Plaats) {
                            i = q;
                            break;
                        }
                    // No strip holds the row, so it does not lie on this plate index.
                    if (i == 0) continue;
                    b.binnen = true;
                    const STR_PLAATS_LIJVEN& web = vrb->pll[i - 1][p - 1][j];
                    auto Plf = [&](int q) -> const STR_PLAATS_FLENZEN& { return vrb->plf[q][p - 1][j]; };

                    // Inner zone beside the gauge.
                    float z = 0;
                    if (p == 1) {
                        if (IVormig(inv.pg[0].type) && !inv.pa[0].eIsZ) z = inv.pg[0].tw + 2 * inv.pg[0].r;
                    } else {
                        if (m == 7) z = inv.pg[k].tw;
                        else if (tk == 12) z = ProfAfm_B(vrb, k) + 2 * WORTEL2 * aw;
                        else if (IVormig(tk) && web.LijfType != 0) z = 2 * WORTEL2 * aw + inv.pg[k].tw;
                        // A haunch web may be thicker or more heavily welded than the beam web, so
                        // the widest of them counts; with K_lasnaad set its weld takes no room.
                        for (int c = 0; c < 2; ++c) {
                            const STR_KONSOLE& kon = inv.kon[c][j];
                            if (kon.Keuze == 0) continue;
                            z = std::max(z, kon.tw + (kon.K_lasnaad ? 0.0f : 2 * WORTEL2 * kon.las_wf.a));
                        }
                    }

                    // Clearances of the row. A rectangular hollow member k keeps the straight rooms
                    // to its flanges: the rooms to its corners are not computed here.
                    float lijf = 0.001f;
                    // Bolts at location 0 straddle the member, so the room is half the gauge less
                    // half the member and its weld or radius. On the plate, g 120 beside a hollow
                    // section of 80 with throat 5 leaves 60 - 40 - 7.1 = 12.9.
                    if (l == 0) {
                        if (IVormig(tk)) lijf = g / 2 - web.t / 2 - web.r;
                        else if (tk == 12 && p == 1) lijf = g / 2 - ProfAfm_B(vrb, k) / 2 - web.r;
                        // Beside a rectangular hollow member welded to the plate: the room to the toe
                        // of its fillet weld (as the inner zone above counts it).
                        else if (tk == 12) lijf = g / 2 - ProfAfm_B(vrb, k) / 2 - WORTEL2 * aw;
                        else Assert("Unknown section type");
                    } else if (m == 5) {
                        lijf = btp.AfstandTotHoek - hk.pg.tw - hk.pg.r;
                    } else {
                        lijf = btp.AfstandTotHoek - WORTEL2 * inv.plt[j].las_w.a;
                    }
                    const STR_PLAATS_FLENZEN& bo = Plf(i - 1);
                    // Room up to the weld toe of the flange above: a flange at 250 with t 10 and
                    // throat 5 leaves a row at 200 with 250 - 5 - 7.1 - 200 = 37.9.
                    float boven = bo.Plaats - bo.t / 2 - WORTEL2 * bo.a - y;
                    if (bo.FlensType == 2) {
                        // A row above the beam's top edge belongs to the upper haunch, any other
                        // to the lower one.
                        const int c = y + KRVRB_BepOnderkantPlaat(vrb, a) > KRVRB_BepBovenkantProfiel(vrb, a) ? 1 : 2;
                        float lh = 0, ch = 0, sh = 0, rh = 0;
                        KRVRB_BepConHoeken(vrb, a, c, 0, &lh, &ch, &sh, &rh);
                        const float sn = std::sin(ch);
                        // The sloping flange is thicker when measured along the plate; the test
                        // keeps a near-zero sine out of the division.
                        const float tp = std::fabs(sn) > 1e-6f ? inv.kon[c - 1][j].tf / sn : 0.0f;
                        boven = tp > 0.8f * WORTEL2 * bo.a ? bo.Plaats - y - tp / 2 : bo.Plaats - y + tp / 2 - WORTEL2 * bo.a;
                    } else if (bo.FlensType == 4 || bo.FlensType == 5) {
                        // These flange kinds do not bound the row, so the next flange up is used.
                        // In the topmost strip there is none, and index i - 2 would fall before
                        // the array.
                        if (i == 1) {
                            boven = OPEN;
                        } else {
                            const STR_PLAATS_FLENZEN& b2 = Plf(i - 2);
                            boven = b2.Plaats - b2.t / 2 - WORTEL2 * b2.a - y;
                        }
                    }
                    const STR_PLAATS_FLENZEN& on = Plf(i);
                    float onder = y - on.Plaats - on.t / 2 - WORTEL2 * on.a;
                    if (on.FlensType == 2) {
                        onder = y - on.Plaats - on.t / 2;
                    } else if (on.FlensType == 4 || on.FlensType == 5) {
                        // The same at the lower end, where i + 1 would run past the last flange.
                        if (i == VRB_MAX_VERSTERKINGEN) {
                            onder = OPEN;
                        } else {
                            const STR_PLAATS_FLENZEN& o2 = Plf(i + 1);
                            onder = y - o2.Plaats - o2.t / 2 - WORTEL2 * o2.a;
                        }
                    }
                    float f = 0, gOnder = 0;
                    if (p == 1) {
                        // The row's level is excV - hoogte / 2 + y, and these are its distances to
                        // the two column ends. With hoogte 400, excV 0 and y 350 the level is 150,
                        // so a column top at 500 is 350 away.
                        f = kolomTop + hoogte / 2 - excV - y;
                        gOnder = inv.pa[0].L - hoogte / 2 + excV + y;
                    } else {
                        f = hoogte - y;
                        gOnder = y;
                    }

                    // Actual distances: end distance of the first and the last row.
                    if (n == 1) e1[p] = std::min(f, gOnder);
                    else if (r == n) e1[p] = f;
                    else if (r == 1) e1[p] = gOnder;
                    else e1[p] = 1e15f;
                    float e2min = 0, e2max = 0, p2min = 0, p2max = 0;
                    KRVRB_BepBoutrijActMinMaxMaten(vrb, a, l, p, &e1min[p], &e1max[p], &e2min, &e2max, &b.s1min,
                                                   &b.s1max, &p2min, &p2max, &art[p]);
                    // The maximum edge distance is held only against a plate clearly narrower than
                    // its counterpart. For the others 9999 makes the gauge limit derived from it
                    // harmless.
                    if (l == 0 && B * 1.01f > Bander) e2max = 9999;
                    // Values from 9998 up count as no limit, so they become the same open value as
                    // elsewhere.
                    if (e1max[p] >= 9998) e1max[p] = OPEN;
                    b.formule = art[p];

                    // Gauge range.
                    float c1 = 2 * s + z, c3 = B - 2 * e2min;
                    // Inside a hollow column the bolts must clear the side walls, so the wall
                    // thickness and wrench room replace the edge distance.
                    if (p == 1 && kolomIsKoker) {
                        c1 = 2 * s;
                        c3 = Bc - 2 * inv.pg[0].tw - 2 * s;
                    }
                    const float c2 = std::max(p2min, B - 2 * e2max);
                    // The clearance limit wins when it is larger or when the gauge already breaks
                    // it. With c1 72 and c2 80, a gauge of 60 reports 72 with priority 10, 75
                    // reports 80 with priority 4, and 90 fits with 80 as minimum.
                    if (c1 > c2 || c1 > g) {
                        b.p2min = c1;
                        if (c1 > g) b.P2 = 10;
                    } else {
                        b.p2min = c2;
                        if (c2 > g) b.P2 = std::max(b.P2, 4);
                    }
                    const float c4 = std::min(p2max, B - 2 * e2min);
                    if (c3 < c4 || c3 < g) {
                        b.p2max = c3;
                        // The mirror of the lower limit; an earlier 10 is never lowered, since the
                        // milder case takes the maximum with 4.
                        if (c3 < g) b.P2 = 10;
                    } else {
                        b.p2max = c4;
                        if (c4 < g) b.P2 = std::max(b.P2, 4);
                    }

                    // Room for head and nut.
                    const float h = ScherpeZeskant(btg) / 2;
                    // The flanges matter only when the bolts come within wrench reach of the
                    // member's width: 150 + 50 exceeds a gauge of 120, but not one of 210. Without
                    // a web a flange must also lie closer than s.
                    if (l == 0 && ProfAfm_B(vrb, k) + 2 * s > g && (web.LijfType != 0 || s > boven || s > onder)) {
                        if (h > boven) Status(vrb, 103, 20 + p, a, l, r, 20, -10, FRM_RUIMTE_FOUT, boven, h, OPEN);
                        else Status(vrb, 103, 20 + p, a, l, r, 20, -5, FRM_RUIMTE_SLEUTEL, boven, s, OPEN);
                        if (h > onder) Status(vrb, 104, 20 + p, a, l, r, 21, -10, FRM_RUIMTE_FOUT, onder, h, OPEN);
                        else Status(vrb, 104, 20 + p, a, l, r, 21, -5, FRM_RUIMTE_SLEUTEL, onder, s, OPEN);
                    }
                    // A rectangular hollow member beside the gauge.
                    if (tk == 12 && l == 0 && std::fabs(lijf) > 2.2e-16f) {
                        if (h > lijf) Status(vrb, 101, 20 + p, a, l, r, 18, -10, FRM_RUIMTE_FOUT, lijf, h, OPEN);
                        else Status(vrb, 101, 20 + p, a, l, r, 18, -5, FRM_RUIMTE_SLEUTEL, lijf, s, OPEN);
                    }
                }
                if (!br[1].binnen && !br[2].binnen) continue;

                // Gauge of both plate indices, merged into one message per location.
                if (l == 0) {
                    // The row must satisfy both plates at once, so the highest minimum, the lowest
                    // maximum and the gravest priority are kept.
                    float lo = 0, hi = OPEN;
                    int32_t P = 0, formule = 0;
                    for (int p = alleenPlaat ? 2 : 1; p <= 2; ++p) {
                        if (!br[p].binnen) continue;
                        lo = std::max(lo, br[p].p2min);
                        hi = std::min(hi, br[p].p2max);
                        P = std::max(P, br[p].P2);
                        formule = br[p].formule;
                    }
                    // A clearance failure does not come from the distance table, so the article
                    // found there is replaced.
                    if (P == 10) formule = FRM_ALGEMEEN;
                    // Positions count from 1 and 0 means no gauge message yet, hence stat[pos - 1]
                    // below.
                    int16_t pos = 0;
                    if (type == 3) {
                        KRVRB_ZoekStatus(vrb, 1, 348, 20, -1, -1, l, -1, -1, -2, -1, &pos);
                    } else {
                        KRVRB_ZoekStatus(vrb, 1, 348, 20, a, -1, l, -1, -1, -2, -1, &pos);
                        if (pos == 0) KRVRB_ZoekStatus(vrb, 1, 348, 20, 5, -1, l, -1, -1, -2, -1, &pos);
                    }
                    if (pos == 0) {
                        Status(vrb, 348, 20, a, l, r, 40, P, formule, g, lo, hi);
                    } else {
                        STR_VRB_STATUS& st = vrb->stat[pos - 1];
                        // Later rows only narrow the range of the existing message, whose measured
                        // gauge stays the same for the location.
                        st.Min = std::max(st.Min, lo);
                        st.Max = std::min(st.Max, hi);
                        // Compared by magnitude, because stored priorities may be negative; the
                        // result is stored as positive.
                        st.Prioriteit = std::max(std::abs(st.Prioriteit), P);
                    }
                }
                // Second location: the room to the heel of the angle or to the fin plate weld.
                if (l == 1 && r == start) {
                    float w = 0;
                    if (m == 5) w = hk.pg.tw + hk.pg.r;
                    else if (m == 7) w = inv.plt[j].las_w.a;
                    else Assert("Unknown connection method");
                    // A fin plate's free edge lies beyond its last bolt line.
                    const int lijnen = m == 7 ? std::max<int>(btp.NBtRij, 1) : 1;
                    // What remains from the last bolt line to the free edge: a plate of 150 with
                    // 50 to the first line and two lines at 60 leaves 40.
                    const float e2 = (m == 5 ? been : inv.plt[j].b) - btp.AfstandTotHoek - (lijnen - 1) * btp.Hoh;
                    float e1mn = 0, e1mx = 0, e2mn = 0, e2mx = 0, s1mn = 0, s1mx = 0, s2mn = 0, s2mx = 0;
                    int32_t ar = 0;
                    KRVRB_BepBoutrijActMinMaxMaten(vrb, a, l, 2, &e1mn, &e1mx, &e2mn, &e2mx, &s1mn, &s1mx, &s2mn, &s2mx, &ar);
                    Status(vrb, 101, 20, a, l, r, 18, 10, FRM_ALGEMEEN, btp.AfstandTotHoek, w, OPEN);
                    // Two messages on one distance: the bolt diameter db as the bare minimum with
                    // the graver priority, then the limits from the distance table.
                    Status(vrb, 108, 20, a, l, r, 12, -10, FRM_ALGEMEEN, e2, btp.db, OPEN);
                    Status(vrb, 108, 20, a, l, r, 12, 5, ar, e2, e2mn, e2mx);
                    // The gauge between the bolt lines of a fin plate (Table 3.3 p2).
                    if (lijnen > 1) {
                        Status(vrb, 348, 20, a, l, r, 40, -10, FRM_ALGEMEEN, btp.Hoh, btp.db, OPEN);
                        Status(vrb, 348, 20, a, l, r, 40, 5, ar, btp.Hoh, s2mn, s2mx);
                    }
                } else if (l > 1) {
                    Assert("Unknown connection part position");
                }
                // End distances of the first and the last row.
                for (int p = alleenPlaat ? 2 : 1; p <= 2; ++p) {
                    // End distances of 1000 or more are not reported, which also drops the open
                    // value given to inner rows.
                    if (!br[p].binnen || !(r == 1 || r == n) || !(e1[p] < 1000)) continue;
                    if (type == 3) {
                        const float onderPlaat = inv.plt[j].Exc - inv.plt[j].h / 2;
                        const float bovenPlaat = inv.plt[j].Exc + inv.plt[j].h / 2;
                        if (r == 1 && onderPlaat > excV - hoogte / 2 + 5) continue;
                        if (r == n && excV + hoogte / 2 > bovenPlaat + 5) continue;
                    }
                    Status(vrb, 107, 20 + p, a, l, r, 11, 4, art[p], e1[p], e1min[p], e1max[p]);
                }
                // Spacing to the next row.
                if (r < n) {
                    // Reported at the lower row of each pair, so the last row has none. Rows at 40
                    // and 120 give 80, and with minima of 55 and 60 on the two plates it is held
                    // against 60.
                    float lo = 0, hi = OPEN;
                    int32_t formule = 0;
                    for (int p = alleenPlaat ? 2 : 1; p <= 2; ++p) {
                        if (!br[p].binnen) continue;
                        lo = std::max(lo, br[p].s1min);
                        hi = std::min(hi, br[p].s1max);
                        formule = br[p].formule;
                    }
                    Status(vrb, 347, 20, a, l, r, 39, 2, formule, btp.v[r] - btp.v[r - 1], lo, hi);
                }
            }
        }
    });
}
