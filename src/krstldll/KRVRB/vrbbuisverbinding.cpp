/*
 * Works out the resistance of a hollow-section lattice joint: a chord (member 0, with section 4 as
 * its other end) and up to three braces. KRVRB_BerekeningBuisVerbinding drives it: it sets yield
 * strengths and cross-section classes, has KRVRB_InitBuisVerbinding split the joint into sub-nodes
 * (T/Y, X, K gap or K overlap), then checks the limits of each sub-node and appends capacities to
 * the member lists. The smallest capacity in a list gives that member's unity check. The steps
 * share the STR_VERBINDING record and one static working node, so initialisation must come before
 * the sub-node functions. A blocking message ends the calculation before the unity checks.
 */
#include "vrbbuisverbinding.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "EN3P18.h"
#include "EN3P18_3.h"
#include "EN3P18_5.h"
#include "EN3P18_7.h"
#include "KRSTL.h"
#include "NA3.h"
#include "StlAlloc.h"
#include "StlDrsnKlasse.h"
#include "StlCapaciteit.h"
#include "StlProfMat.h"
#include "TTAssert.h"
#include "kr_guard.h"
#include "vrbafmetingen.h"
#include "vrbbuis_intern.h"
#include "vrbbuis_knopen.h"
#include "vrbbuis_modi.h"
#include "vrbbuisgap.h"
#include "vrblas.h"
#include "vrbstatus.h"
#include "vrbstruct.h"
#include "vrbutil.h"

namespace vrbbuis {
// One working node for the whole process, made at the first call and shared by the functions
// below. It keeps the record pointer and the forces of the last joint, so joints have to be
// calculated one after another, not interleaved or on several threads.
Knoop& Werk() {
    static Knoop knoop{};
    return knoop;
}
}  // namespace vrbbuis

namespace {

using namespace vrbbuis;

void Voeg(STR_VERBINDING* v, int staaf, float N, int32_t c, int32_t f) {
    KRVRB_BuisVerb_Add_NiudCap(v, staaf, N, c, f);
}

}  // namespace

// The fifth of the seven factors of Table 2.1 is used as gamma_M5 by the callers. The older code
// gets 1.0, so a division by it changes nothing.
KR_CAPI float KRVRB_BepGammaModelBuisverbinding() {
    return KrGuard(1.0f, [] {
        if (!Eurocode()) return 1.0f;
        float g[7] = {};
        NA3_P18_2_2_h2_Tabel_2_1_Gamma_M(0, &g[0], &g[1], &g[2], &g[3], &g[4], &g[5], &g[6]);
        return g[4];
    });
}

// With 0 for the older code the angle range in KRVRB_BuisVerb_ControleSubKnoop becomes 0 to 180
// degrees, so the angle checks reject nothing there.
KR_CAPI float KRVRB_BuisVerb_Bep_MinHoek() { return Eurocode() ? EN3_P18_7_1_2_h3_Bep_MinHoek() : 0.0f; }
// For the older code the thickness range runs from 999 down to 0, which no real wall can meet.
// KRVRB_BuisVerb_ToetsGrens tests the lower limit first, so a wall of 6 gives message 206 and not
// 207.
KR_CAPI float KRVRB_BuisVerb_Bep_tmin() { return Eurocode() ? EN3_P18_7_1_1_h5_Bep_tmin() : 999.0f; }
KR_CAPI float KRVRB_BuisVerb_Bep_tmax() { return Eurocode() ? EN3_P18_7_1_1_h6_Bep_tmax() : 0.0f; }
KR_CAPI int32_t KRVRB_BuisVerb_Bep_MaxDrsnKlasse() { return Eurocode() ? EN3_P18_7_1_2_h2_Bep_MaxDrsnKlasse() : 3; }
KR_CAPI float KRVRB_BuisVerb_Bep_MinGap(float t1, float t2) {
    return Eurocode() ? EN3_P18_7_1_2_h5_Bep_MinGap(t1, t2) : 0.0f;
}

// Picks the message that goes with a class limit. The 0.01 takes up rounding before the cut to a
// whole number: 0.995 becomes 1.005 and counts as class 1 (203), while 2 gives 205. A limit below
// 0 or above 4.001 is no class and gives 0, which KRVRB_BuisVerb_ToetsGrens takes as nothing to
// report.
KR_CAPI int32_t KRVRB_BuisVerb_MeldingKlasse(float maxKlasse) {
    if (maxKlasse < 0 || maxKlasse > 4.001f) return 0;
    return int(maxKlasse + 0.01f) == 1 ? 203 : 205;
}

// Ntud, Ntud_Kriterium and Formule are parallel arrays of four that share one index, so an entry
// has to be written to the three together. The order of entries matters:
// KRVRB_RHS_X_ChordShear_Min works on the last one, and Maatgevend takes the first of equal
// capacities.
KR_CAPI void KRVRB_BuisVerb_Add_NiudCap(STR_VERBINDING* vrb, int32_t staaf, float cap, int32_t criterium,
                                        int32_t formule) {
    KrGuardVoid([&] {
        if (!vrb || staaf < 0 || staaf > 4) return;
        STR_RES_NORMAALKRACHT& r = vrb->rsn[staaf];
        // A full list takes no entry at all (writing at index Aantal = 4 would run past the list).
        if (r.Aantal < 0 || r.Aantal > 3) return;
        r.Ntud[r.Aantal] = cap;
        r.Ntud_Kriterium[r.Aantal] = criterium;
        r.Formule[r.Aantal] = formule;
        ++r.Aantal;
    });
}

// Answers two questions. With criterium 0 it gives the smallest capacity, or kGeen for an empty
// list: 120, 95 and 140 give 95. With another criterium it gives the first entry of that
// criterion, or 0 when there is none, so a caller cannot tell a missing entry from a capacity of
// 0.
KR_CAPI float KRVRB_BuisVerb_ZoekCap(const STR_VERBINDING* vrb, int32_t staaf, int32_t criterium) {
    return KrGuard(0.0f, [&] {
        if (!vrb || staaf < 0 || staaf > 4) return criterium ? 0.0f : kGeen;
        const STR_RES_NORMAALKRACHT& r = vrb->rsn[staaf];
        // The clamp keeps the loop inside the four entries even when the count in the record is
        // out of range.
        const int n = std::clamp<int>(r.Aantal, 0, 4);
        float min = kGeen;
        for (int j = 0; j < n; ++j) {
            if (criterium != 0 && r.Ntud_Kriterium[j] == criterium) return r.Ntud[j];
            min = std::min(min, r.Ntud[j]);
        }
        return criterium ? 0.0f : min;
    });
}

// Reports at most one message for a value outside min to max; a value equal to a limit passes. A
// message number of 0 on either side means that a breach on that side is not reported, which the
// class rows use for their lower limit.
KR_CAPI void KRVRB_BuisVerb_ToetsGrens(STR_VERBINDING* vrb, int32_t meldingOnder, int32_t meldingBoven, int32_t zijde,
                                       int32_t onderdeel, int32_t formule, double waarde, double min, double max) {
    KrGuardVoid([&] {
        int32_t prio = 10;
        // A class message gets priority 5 instead of 10 when the class is at most one above the
        // limit. With a limit of 2, class 3 is within 3.001 and gets 5, while class 4 keeps 10.
        if ((meldingBoven == 203 || meldingBoven == 205) && waarde <= max + 1.001) prio = 5;
        int32_t m = 0;
        if (waarde < min) m = meldingOnder;
        else if (waarde > max) m = meldingBoven;
        if (m == 0) return;
        KRVRB_SetStatusBuisVerb(vrb, m, onderdeel, zijde, 0, prio, formule, float(waarde), float(min), float(max));
    });
}

namespace {


// Gives the stress ratio of the chord that the chord face rules need, from the chord end with the
// larger force; on a tie end 4 is taken. It gives 0 for the older code and for a chord without
// area, which also keeps the division by A0 from running on zero.
float Nverh(Knoop& kn) {
    STR_VERBINDING* v = kn.vrb;
    const float fy0 = Fy(v, 0, v->inv.pg[0].tf);
    const float gM5 = KRVRB_BepGammaModelBuisverbinding();
    const float A0 = v->inv.pg[0].a;
    const int gov = std::fabs(kn.N(0)) <= std::fabs(kn.N(4)) ? 4 : 0;
    // Sub-nodes count from 1, so entry 0 of this array is free to hold the governing chord end in
    // iStaaf[0] and the opposite end in iStaaf[4].
    v->bw[0].iStaaf[0] = gov;
    v->bw[0].iStaaf[4] = gov == 4 ? 0 : 4;
    float s = kn.N(gov);
    if (v->inv.pg[0].type == kCHS) {
        // N_p = N_0 - sum N_i cos θ_i (1.5) with the braces' horizontal parts signed: parts that
        // act against each other (two braces in compression) cancel and do not both come off.
        float h = 0;
        for (int i = 1; i <= v->ba.iAantalWandstaven; ++i)
            h += std::cos(v->inv.pa[i].Hoek * float(std::numbers::pi) / 180.0f) * kn.N(i);
        // The braces' part is taken off the size of the chord force, whatever its sign. Braces at
        // 135 and 45 degrees with -100 and +100 give h = -(0.707 * -100) + 0.707 * 100 = 141.4 in
        // size, so a chord force of -500 becomes -358.6.
        s = kn.N(gov) > 0 ? s - std::fabs(h) : s + std::fabs(h);
    }
    if (A0 <= 0 || !Eurocode()) return 0.0f;
    return EN3_P18_1_5_h5_Bep_n_of_np(s / A0, fy0, gM5);
}

// Chooses the sub-nodes of a two-brace joint with a gap from the signs of the brace forces. Forces
// of opposite sign balance each other over the gap and make one K gap joint; forces of the same
// sign, or no force in both, make an X joint of each brace; a single loaded brace makes one X
// joint.
void InitKNGap(Knoop& kn) {
    STR_VERBINDING* v = kn.vrb;
    // Mean width of the two braces over the chord width. Braces of 80 by 80 and 60 by 60 on a
    // chord 100 wide give 280 / 400 = 0.70. EigenBeta replaces this value while a brace is checked
    // alone.
    v->ba.fBeta = (ProfAfm_B(v, 1) + ProfAfm_B(v, 2) + ProfAfm_H(v, 1) + ProfAfm_H(v, 2)) / (4 * ProfAfm_B(v, 0));
    const int s1 = Teken(kn.N(1)), s2 = Teken(kn.N(2));
    if ((s1 == 0 && s2 == 0) || (s1 == 1 && s2 == 1) || (s1 == -1 && s2 == -1)) {
        v->ba.iAantalSubKnopen = 2;
        SubKnoop(v, 1, kX, 1);
        SubKnoop(v, 2, kX, 2);
        // The limits give the brace force N2 opposite to N1 that would make it a K joint.
        const bool druk = kn.N(1) <= 0.1f;
        KRVRB_SetStatusBuisVerb(v, 354, 0, 0, 32, 5, 0, kn.N(2), druk ? 0.1f : -1e15f, druk ? 1e15f : -0.1f);
    }
    // The brace with sign -1 is passed first in both cases. CapaciteitCHS relies on that order:
    // the first brace goes to the case 1 rule of the chord face and the second to case 2.
    if (s1 == -1 && s2 == 1) { v->ba.iAantalSubKnopen = 1; SubKnoop(v, 1, kKgap, 1, 2); }
    if (s1 == 1 && s2 == -1) { v->ba.iAantalSubKnopen = 1; SubKnoop(v, 1, kKgap, 2, 1); }
    if (std::fabs(kn.N(1)) > 0.1f && s2 == 0) { v->ba.iAantalSubKnopen = 1; SubKnoop(v, 1, kX, 1); }
    if (s1 == 0 && std::fabs(kn.N(2)) > 0.1f) { v->ba.iAantalSubKnopen = 1; SubKnoop(v, 1, kX, 2); }
}

// Fills the effective widths that belong to the kind of sub-node: one brace for T/Y and X, two for
// a K gap. An overlap joint has its own pair of fields, since its two braces follow different
// width rules.
void BreedtesRHS(STR_VERBINDING* v, int k) {
    auto zet = [&](int i) {
        // The width arrays count braces 1 to 3 from index 0. The test keeps a slot without a brace
        // from writing at index -1.
        if (i < 1 || i > 3) return;
        v->bw[k].fBeffStaaf[i - 1] = KRVRB_RHS_Bep_beff(v, i);
        v->bw[k].fBepStaaf[i - 1] = KRVRB_RHS_Bep_bep(v, i);
    };
    const int32_t soort = v->bw[k].eVerbType;
    if (soort == kTY || soort == kX) zet(v->bw[k].iStaaf[1]);
    else if (soort == kKgap) { zet(v->bw[k].iStaaf[1]); zet(v->bw[k].iStaaf[2]); }
    else if (soort == kKovl) {
        v->bw[k].fBeffStfOverlappend = KRVRB_RHS_Bep_beff(v, v->bw[k].iStfOverlappend);
        v->bw[k].fBeffStfOverlapt = KRVRB_BuisVerb_KNovl_Bep_beov(v, k);
    } else {
        TT_WARNING("Unknown connection type");
    }
}

void BreedtesIH(STR_VERBINDING* v, int k) {
    STR_BUISVERBINDING_WANDSTAVEN& w = v->bw[k];
    auto zet = [&](int i) {
        if (!Staaf(i)) return;
        w.fBmStaaf[i - 1] = KRVRB_H_I_Bep_bw(v, i);
        w.fBeffStaaf[i - 1] = KRVRB_H_I_Bep_beff(v, i, w.eVerbType);
    };
    if (w.eVerbType == kTY || w.eVerbType == kX) zet(w.iStaaf[1]);
    else if (w.eVerbType == kKgap) { zet(w.iStaaf[1]); zet(w.iStaaf[2]); }
    else if (w.eVerbType == kKovl) {
        w.fBeffStfOverlappend = KRVRB_H_I_Bep_beff(v, w.iStfOverlappend, kKovl);
        w.fBeffStfOverlapt = KRVRB_BuisVerb_KNovl_Bep_beov(v, k);
    }
}

}  // namespace

// Prepares what the later steps read: forces, gamma, chord stress ratio, sub-nodes, shear areas
// and widths. The order is fixed by what each step needs: the number of braces comes before Nverh,
// and the sub-nodes come before everything that loops over them.
KR_CAPI void KRVRB_InitBuisVerbinding(STR_VERBINDING* vrb) {
    KrGuardVoid([&] {
        Knoop& kn = Werk();
        kn.vrb = vrb;
        const int32_t type = vrb->inv.alg.VerbType;
        if (type == 11 || type == 12) vrb->ba.iAantalWandstaven = 1;
        else if (type == 13) vrb->ba.iAantalWandstaven = 2;
        else if (type == 14) vrb->ba.iAantalWandstaven = 3;
        else TT_WARNING("Unknown connection type");
        // A copy of the forces, so a later change in inv.kra_cur does not reach the working node
        // until this function runs again. UcNormaalkracht and KRVRB_BuisVerb_KT_Kracht read the
        // record itself, so the two must stay equal during a calculation.
        for (int i = 0; i < 5; ++i) kn.kr[i] = vrb->inv.kra_cur.kra[i];
        const float t0 = vrb->inv.pg[0].tf;
        // Half the chord width over its wall: 200 wide with a wall of 8 gives 12.5. Without a wall
        // it is 0, which is why CapaciteitRHS_TYX tests gamma > 0 before it divides by it.
        vrb->ba.fGamma = t0 > 0 ? ProfAfm_B(vrb, 0) / (2 * t0) : 0.0f;
        vrb->ba.fNverh = Nverh(kn);
        const bool rhs = vrb->inv.pg[0].type == kRHS;
        if (rhs) {
            // Starts as square and is cleared by the first chord or brace whose height and width
            // differ by more than 0.1. This says only that the square tables may be tried;
            // KRVRB_BuisVerb_ControleSubKnoop decides for each sub-node whether they hold.
            vrb->ba.eAllesVierkant = 1;
            for (int i = 0; i <= vrb->ba.iAantalWandstaven; ++i)
                if (std::fabs(ProfAfm_H(vrb, i) - ProfAfm_B(vrb, i)) > 0.1f) vrb->ba.eAllesVierkant = 0;
        }
        if (type == 11 || type == 12) {
            vrb->ba.fBeta = ProfAfm_B(vrb, 1) / ProfAfm_B(vrb, 0);
            vrb->ba.iAantalSubKnopen = 1;
            // With a single brace the joint type itself serves as the kind of sub-node, so types
            // 11 and 12 have to keep the same numbers as kTY and kX.
            SubKnoop(vrb, 1, type, 1);
        } else if (type == 13) {
            const float g = KRVRB_BuisVerb_Bep_Gap(vrb, 1, 2);
            // Stored in both sub-nodes because InitKNGap makes two of them when the brace forces
            // have the same sign. A negative gap is an overlap and takes the other way of
            // splitting.
            vrb->bw[1].fGap = vrb->bw[2].fGap = g;
            if (g >= 0) InitKNGap(kn);
            else KRVRB_BuisVerb_Init_KN_Overlap(vrb);
        } else if (type == 14) {
            KRVRB_BuisVerb_Init_KT(vrb);
        } else {
            TT_WARNING("Unknown connection type");
        }
        const int nk = std::clamp<int>(vrb->ba.iAantalSubKnopen, 0, 3);
        if (vrb->inv.pg[0].type != kCHS) {
            for (int k = 1; k <= nk; ++k) {
                // An overlap joint has no stretch of free chord between its braces, so no shear
                // area is worked out for it.
                if (vrb->bw[k].eVerbType == kKovl) continue;
                const float fy0 = KRSTL_Bep_fyd_afh_van_t(vrb->inv.pa[0].fyd, vrb->inv.pg[0].tw,
                                                          vrb->inv.pg[0].keuze_fymd);
                vrb->bw[k].fAlpha = KRVRB_BuisVerb_Bep_alpha_tbv_Av(vrb, k);
                vrb->bw[k].fAv = KRVRB_BuisVerb_Bep_Av(vrb, k);
                // Shear resistance of the chord from the yield stress over the root of three. An
                // area of 2000 and a yield stress of 235 give 235 * 2000 / 1.732, about 271 350.
                // The yield stress is the one for the web thickness tw, not the flange.
                vrb->bw[k].fFvud = fy0 * vrb->bw[k].fAv / std::sqrt(3.0f);
            }
        }
        for (int k = 1; k <= nk; ++k) {
            const int32_t soort = vrb->bw[k].eVerbType;
            if (rhs && (soort == kTY || soort == kX)) vrb->bw[k].fFkd = KRVRB_RHS_Bep_fb(vrb, k);
            if (KRVRB_BuisVerb_IsIH(vrb) && soort == kKgap)
                vrb->bw[k].iControleerBeff = int16_t(KRVRB_I_H_IsToetsBraceFailureNodig(vrb, k));
        }
        // Clears the widths of the three sub-nodes, not just those in use, so that a record
        // calculated before with more sub-nodes or another chord keeps no old widths. It must stay
        // ahead of the loop that fills them.
        for (int k = 1; k <= 3; ++k) {
            for (int j = 0; j < 3; ++j) vrb->bw[k].fBeffStaaf[j] = vrb->bw[k].fBepStaaf[j] = vrb->bw[k].fBmStaaf[j] = 0;
            vrb->bw[k].fBeffStfOverlappend = vrb->bw[k].fBeffStfOverlapt = 0;
        }
        for (int k = 1; k <= nk; ++k) {
            if (rhs) BreedtesRHS(vrb, k);
            else if (KRVRB_BuisVerb_IsIH(vrb)) BreedtesIH(vrb, k);
            else if (vrb->inv.pg[0].type != kCHS) TT_WARNING("Unknown section type");
        }
    });
}

namespace {

// A range starts without limits and without a class flag. For the older code it stays that way, so
// the checks of the tables then report nothing.
struct Grens {
    float min = -kGeen, max = kGeen;
    int32_t klasse = 0, art = 0;
};

// The beta used here is that of the whole joint: the limits are checked before ToetsSubKnoop,
// where EigenBeta swaps in the value of a single brace.
Grens RhsRange(const STR_VERBINDING* v, int32_t soort, int32_t groep, int32_t item, int32_t sub, int16_t type) {
    Grens g;
    if (!Eurocode()) return g;  // the older code has no limits (the joint is stopped by message 206)
    EN3_P18_7_5_2_1_Tabel_7_8_RHS_Range(soort, 1, groep, item, sub, type, ProfAfm_B(v, 0), v->inv.pg[0].tf,
                                        v->ba.fBeta, &g.min, &g.max, &g.klasse, &g.art);
    return g;
}

Grens ShsRange(int32_t soort, int32_t sel, int16_t type) {
    Grens g;
    if (!Eurocode()) return g;
    EN3_P18_7_5_2_1_Tabel_7_9_SHS_Range(soort, sel, type, 0, &g.min, &g.max, &g.art);
    return g;
}

// When the row is a class limit, g.max is a class number and the upper message follows from it,
// replacing the one passed. Callers therefore pass 0 and 0 for class rows. With a limit of 2,
// class 3 gives message 205. The part number counts from 1: the chord is 1 and brace i is i + 1.
void Toets(STR_VERBINDING* v, const Grens& g, int32_t onder, int32_t boven, int32_t deel, float w) {
    if (g.klasse) boven = KRVRB_BuisVerb_MeldingKlasse(g.max);
    KRVRB_BuisVerb_ToetsGrens(v, onder, boven, 0, deel, g.art, w, g.min, g.max);
}

int32_t SoortVoorSHS(const STR_VERBINDING* v, int k) { return v->bw[k].eVerbType; }

// Tries the extra conditions for square sections. Its messages are provisional: when one of them
// blocks, KRVRB_BuisVerb_ControleSubKnoop takes them back and the rectangular tables are used
// instead.
void GeldigheidSHS(STR_VERBINDING* v, int k) {
    const float b0 = ProfAfm_B(v, 0), h0 = ProfAfm_H(v, 0), t0 = v->inv.pg[0].tf;
    const int32_t soort = SoortVoorSHS(v, k);
    const int16_t tc = v->inv.pg[0].type;
    Toets(v, ShsRange(soort, 2, tc), 214, 213, 1, b0 / t0);
    Toets(v, ShsRange(soort, 3, tc), 216, 215, 1, h0 / b0);
    const int od = v->bw[k].iStfOverlapt;
    const int n = v->ba.iAantalWandstaven;
    for (int i = 1; i <= n; ++i) {
        if (i == od) continue;
        const int16_t ti = v->inv.pg[i].type;
        const float bi = ProfAfm_B(v, i);
        // No brace may be wider than the chord. This holds apart from the tables, so it is also
        // tested where a table row sets no limit.
        KRVRB_BuisVerb_ToetsGrens(v, 232, 233, 0, i + 1, 0, bi / b0, -kGeen, 1.0);
        if (soort == kTY || soort == kX) {
            Toets(v, ShsRange(soort, 1, ti), 232, 233, i + 1, bi / b0);
        } else if (soort == kKgap) {
            // Finds the brace to compare with. With two braces they are each other's partner; with
            // three, brace 1 is paired with 3, and 2 and 3 with 1. The ratio is the mean width
            // over the brace's own: 80 beside 60 gives 140 / 160 = 0.875, and seen from the other
            // brace 140 / 120 = 1.17.
            const int j = od ? od : (i == 1 ? std::min(n, 3) : 1);
            Toets(v, ShsRange(soort, 1, ti), 226, 225, i + 1, (bi + ProfAfm_B(v, j)) / (2 * bi));
        } else if (soort != kKovl) {
            TT_WARNING("Unknown connection type");
        }
        Toets(v, ShsRange(soort, 3, ti), 228, 227, i + 1, ProfAfm_H(v, i) / bi);
    }
}

void GeldigheidRHS(Knoop& kn, int k) {
    STR_VERBINDING* v = kn.vrb;
    const float b0 = ProfAfm_B(v, 0), h0 = ProfAfm_H(v, 0), t0 = v->inv.pg[0].tf;
    const float c0 = float(v->inv.pg[0].default_klasse);
    const int32_t soort = v->bw[k].eVerbType;
    // The working point's eccentricity within -0.55 h0 .. 0.25 h0 (EN 1993-1-8 5.1.5(5)), as on a
    // circular chord: beyond it the chord's moment, which the joint does not take, is not negligible.
    if (Eurocode()) {
        float emin = -kGeen, emax = kGeen;
        EN3_P18_5_1_5_frm_5_1b(h0, &emin, &emax);
        for (int i = 1; i <= std::min<int>(v->ba.iAantalWandstaven, 3); ++i)
            KRVRB_BuisVerb_ToetsGrens(v, 239, 238, 0, i + 1, 0, v->inv.pa[i].Exc, emin, emax);
    }
    Toets(v, RhsRange(v, soort, 4, 1, 1, 0), 216, 215, 1, h0 / b0);
    for (int item : {1, 2}) {
        const Grens g = RhsRange(v, soort, 5, item, 1, 0);
        Toets(v, g, 334, 212, 1, b0 / t0);
        Toets(v, g, 214, 213, 1, h0 / t0);
        Toets(v, RhsRange(v, soort, 5, item, 2, 0), 0, 0, 1, c0);
    }
    Toets(v, RhsRange(v, soort, 5, 3, 1, 0), 0, 0, 1, c0);
    for (int i = 1; i <= v->ba.iAantalWandstaven; ++i) {
        const int16_t ti = v->inv.pg[i].type;
        const float bi = ProfAfm_B(v, i), hi = ProfAfm_H(v, i), t = v->inv.pg[i].tw;
        const int32_t mo = ti == kCHS ? 230 : 232, mb = ti == kCHS ? 231 : 233;
        KRVRB_BuisVerb_ToetsGrens(v, 232, 233, 0, i + 1, 0, bi / b0, -kGeen, 1.0);
        // Each triple is the group, item and sub-row asked of the range function. The rows are
        // gone through for each brace, whatever its section, because the section type is passed
        // along and the function can choose by it.
        const int reeks[5][3] = {{1, 1, 0}, {1, 2, 1}, {1, 2, 2}, {1, 3, 0}, {1, 4, 0}};
        for (const auto& r : reeks) {
            Grens g = RhsRange(v, soort, r[0], r[1], r[2], ti);
            g.klasse = 0;  // these rows are width ratios
            Toets(v, g, mo, mb, i + 1, bi / b0);
        }
        const float ci = float(v->inv.pg[i].default_klasse);
        // A brace in tension, or without force, is held to the plain slenderness rows. One in
        // compression can buckle locally, so it has its own slenderness limits and class limits as
        // well.
        if (kn.N(i) >= 0) {
            Toets(v, RhsRange(v, soort, 3, 1, 1, ti), 336, 221, i + 1, bi / t);
            Toets(v, RhsRange(v, soort, 3, 2, 1, ti), 336, 221, i + 1, hi / t);
        } else {
            const Grens g = RhsRange(v, soort, 2, 1, 1, ti);
            Toets(v, g, 335, 222, i + 1, hi / t);
            Toets(v, g, 336, 221, i + 1, bi / t);
            for (const auto& r : {std::pair{1, 2}, std::pair{2, 1}, std::pair{3, 1}})
                Toets(v, RhsRange(v, soort, 2, r.first, r.second, ti), 0, 0, i + 1, ci);
        }
        Grens g = RhsRange(v, soort, 4, 1, 1, ti);
        // Widens the range a little so that rounding in hi / bi does not reject a section that
        // lies on the limit: with a lower limit of 0.5, a ratio of 0.4995 still passes.
        g.min -= 0.001f;
        g.max += 0.001f;
        Toets(v, g, 228, 227, i + 1, hi / bi);
    }
    // An X sub-node of a two-brace joint with a negative gap: the braces are checked apart because
    // of their forces, but they do overlap. It gets the limits for overlap below and not those for
    // a gap.
    const bool ovAlsX = soort == kX && v->inv.alg.VerbType == 13 && v->bw[k].fGap < 0;
    // A plain X joint (type 12) has no neighbouring brace, so there is no gap to test. The X
    // sub-nodes of the other joint types do have one.
    if (soort == kKgap || (soort == kX && v->inv.alg.VerbType != 12 && !ovAlsX)) {
        const Grens g = RhsRange(v, kKgap, 6, 2, 1, 0);
        // An X sub-node's gap is to its neighbouring brace, not the chord's wall.
        const int a = v->bw[k].iStaaf[1], b = KRVRB_BuisVerb_GapPartner(v, k);
        // The table gives the gap as a part of the chord width, so its limits are multiplied by
        // b0. With 0.1 and a chord of 200 that is 20; when the walls ask for a minimum gap of 14,
        // the 20 governs.
        const float gmin = std::max(g.min * b0, KRVRB_BuisVerb_Bep_MinGap(v->inv.pg[a].tf, v->inv.pg[b].tf));
        // Gap outside Table 7.8 (7.1.2(6)): not checked, for a K gap and an X sub-node alike.
        KRVRB_SetStatusBuisVerb(v, 241, 10, a + 1, 24, -10, g.art, v->bw[k].fGap, gmin, kGeen);
        KRVRB_SetStatusBuisVerb(v, 240, 10, a + 1, 24, -10, g.art, v->bw[k].fGap, -kGeen, g.max * b0);
    }
    if (ovAlsX || soort == kKovl) {
        const int ov = v->bw[k].iStfOverlappend, od = v->bw[k].iStfOverlapt;
        if (Staaf(ov) && Staaf(od)) {
            const Grens p = RhsRange(v, kKovl, 6, 3, 1, 0);
            const float pr = v->bw[k].fOvPerc;
            // 25 % <= lambda_ov <= lambda_ov,lim is a condition of the resistances of Table 7.8
            // (7.1.2(6)): outside it the joint is not checked, as on a circular chord.
            if (pr < p.min) KRVRB_SetStatusBuisVerb(v, 243, ov + 1, 0, 0, -10, p.art, pr, p.min, kGeen);
            if (pr > p.max) KRVRB_SetStatusBuisVerb(v, 242, ov + 1, 0, 0, -10, p.art, pr, -kGeen, p.max);
            const Grens r = RhsRange(v, kKovl, 6, 3, 2, 0);
            const float bod = ProfAfm_B(v, od), w = bod > 0 ? ProfAfm_B(v, ov) / bod : 0.0f;
            // Either brace may be the narrower one, so the limit works both ways: 0.75 allows
            // ratios from 0.75 to 1.33. The test on r.min also keeps 1 / r.min from dividing by
            // zero.
            if (r.min > 0) {
                if (w < r.min) KRVRB_SetStatusBuisVerb(v, 235, ov + 1, 0, 0, -1, r.art, w, r.min, kGeen);
                if (w > 1 / r.min) KRVRB_SetStatusBuisVerb(v, 291, ov + 1, 0, 0, -1, r.art, w, -kGeen, 1 / r.min);
            }
        }
    }
}

// I or H chord, Table 7.20; a ratio over a zero size counts as 0 (no division by zero).
void GeldigheidIH(Knoop& kn, int k) {
    STR_VERBINDING* v = kn.vrb;
    const STR_PROFIEL_GEG& c = v->inv.pg[0];
    const float b0 = ProfAfm_B(v, 0), h0 = ProfAfm_H(v, 0), c0 = float(c.default_klasse);
    const int32_t soort = v->bw[k].eVerbType;
    auto reeks = [&](int32_t kind, int32_t rond, int32_t groep, int32_t item) {
        Grens g;
        if (Eurocode()) EN3_P18_7_6_Tabel_7_20_H_I_Range(kind, rond, 1, groep, item, &g.min, &g.max, &g.klasse, &g.art);
        return g;
    };
    Toets(v, reeks(soort, 0, 5, 0), 0, 0, 1, c0);
    Toets(v, reeks(soort, 0, 1, 1), 0, 0, 1, c0);
    // Straight part of the web between the root radii. A section 300 high with a flange of 10.7
    // and a radius of 15 leaves 300 - 51.4 = 248.6.
    Toets(v, reeks(soort, 0, 1, 2), 340, 218, 1, h0 - 2 * (c.tf + c.r));
    const int n = std::clamp<int>(v->ba.iAantalWandstaven, 0, 3);
    for (int i = 1; i <= n; ++i) {
        const STR_PROFIEL_GEG& p = v->inv.pg[i];
        const int32_t rond = Rond(v, i);
        const float bi = ProfAfm_B(v, i), hi = ProfAfm_H(v, i);
        KRVRB_BuisVerb_ToetsGrens(v, 232, 233, 0, i + 1, 0, b0 > 0 ? bi / b0 : 0, -kGeen, 1.0);
        Toets(v, reeks(soort, rond, 4, 1), 228, 227, i + 1, bi > 0 ? hi / bi : 0);
        if (kn.N(i) < 0) Toets(v, reeks(soort, rond, 2, 1), 0, 0, i + 1, float(p.default_klasse));
        if (p.type == kRHS) {
            Toets(v, reeks(soort, rond, 2, 2), 335, 222, i + 1, p.tw > 0 ? hi / p.tw : 0);
            Toets(v, reeks(soort, rond, 2, 3), 336, 221, i + 1, p.tw > 0 ? bi / p.tw : 0);
        } else if (p.type == kCHS) {
            Toets(v, reeks(soort, rond, 2, 4), 209, 220, i + 1, p.tw > 0 ? hi / p.tw : 0);
        } else {
            TT_WARNING("Unknown section type");
        }
    }
    // Compares the widths of each pair of braces once, from g.min to its inverse, since either can
    // be the narrower. A table row without a positive minimum sets no limit and is passed over,
    // which also avoids the division 1 / g.min by zero.
    for (int i = 1; i < n; ++i) {
        const Grens g = reeks(soort, Rond(v, i), 6, 1);
        if (g.min <= 0) continue;
        for (int j = i + 1; j <= n; ++j) {
            const float bj = ProfAfm_B(v, j);
            if (bj > 0) KRVRB_BuisVerb_ToetsGrens(v, 235, 291, 0, i + 1, g.art, ProfAfm_B(v, i) / bj, g.min, 1 / g.min);
        }
    }
    if (soort == kKovl) Toets(v, reeks(kKovl, 0, 0, 1), 243, 242, v->bw[k].iStfOverlappend, v->bw[k].fOvPerc);
}

void GeldigheidCHS(STR_VERBINDING* v, int k) {
    const float d0 = ProfAfm_H(v, 0), t0 = v->inv.pg[0].tw, c0 = float(v->inv.pg[0].default_klasse);
    const int32_t soort = v->bw[k].eVerbType;
    const int a = v->bw[k].iStaaf[1], b = v->bw[k].iStaaf[2];
    const float ta = a >= 1 ? v->inv.pg[a].tf : 0, tb = b >= 1 ? v->inv.pg[b].tf : 0;
    // The selector is the quantity of EN3_P18_7_4_1_Tabel_7_1_CHS_Range below: 1 the diameter
    // ratio, 2 or 3 the chord, 4 the brace, 5 the overlap and 6 the gap. The two thicknesses
    // matter for the gap alone.
    auto reeks = [&](int32_t sel, int32_t sub) {
        Grens g;
        if (Eurocode()) EN3_P18_7_4_1_Tabel_7_1_CHS_Range(1, sel, sub, ta, tb, &g.min, &g.max, &g.klasse, &g.art);
        return g;
    };
    const int n = std::min<int>(v->ba.iAantalWandstaven, 3);
    float emin = -kGeen, emax = kGeen;
    if (Eurocode()) EN3_P18_5_1_5_frm_5_1b(d0, &emin, &emax);
    for (int i = 1; i <= n; ++i) KRVRB_BuisVerb_ToetsGrens(v, 239, 238, 0, i + 1, 0, v->inv.pa[i].Exc, emin, emax);
    // The chord wall of an X joint has a stricter limit: d0/t0 up to 40 instead of 50. A chord of
    // 200 with a wall of 4.5 has 44.4, which passes in a K joint and fails in an X joint.
    const int32_t x = soort == kX ? 3 : 2;
    for (int i = 1; i <= n; ++i) {
        const float di = ProfAfm_H(v, i), ti = v->inv.pg[i].tw;
        Toets(v, reeks(1, 0), 230, 231, i + 1, di / d0);
        Toets(v, reeks(x, 1), 0, 0, i + 1, c0);
        Toets(v, reeks(x, 2), 210, 211, i + 1, d0 / t0);
        Toets(v, reeks(4, 1), 0, 0, i + 1, float(v->inv.pg[i].default_klasse));
        Toets(v, reeks(4, 2), 209, 220, i + 1, di / ti);
        if (soort == kKovl) Toets(v, reeks(5, 0), 243, 242, i + 1, v->bw[k].fOvPerc);
        if (soort == kKgap) Toets(v, reeks(6, 0), 241, 240, i + 1, v->bw[k].fGap);
    }
}

bool Blokkeert(const STR_VERBINDING* v) {
    int16_t pos = 0;
    KRVRB_GetMinError(v, VRB_PRIORITEIT_BLOKKEREND, &pos);
    return pos > 0;
}

}  // namespace

// Checks the limits that apply whatever the chord (class, wall thickness, angles, gap or overlap),
// then those of the table for the chord section. It reads the brace forces that
// KRVRB_InitBuisVerbinding put in the working node, so that function must have run for the same
// record.
KR_CAPI void KRVRB_BuisVerb_ControleSubKnoop(STR_VERBINDING* vrb, int32_t k) {
    KrGuardVoid([&] {
        if (k < 1 || k > 3) return;
        Knoop& kn = Werk();
        kn.vrb = vrb;
        const float m = KRVRB_BuisVerb_Bep_MinHoek();
        const float tmin = KRVRB_BuisVerb_Bep_tmin(), tmax = KRVRB_BuisVerb_Bep_tmax();
        const float maxKl = float(KRVRB_BuisVerb_Bep_MaxDrsnKlasse());
        for (int i = 0; i <= 4; ++i) {
            const int p = Prf(i);
            // The class limit is about local buckling, so sections in tension or without force are
            // skipped. The loop runs over the five sections, and Prf gives the profile that
            // belongs to each.
            if (vrb->inv.pg[p].geladen != 1 || vrb->inv.kra_cur.kra[i].fN >= 0) continue;
            KRVRB_BuisVerb_ToetsGrens(vrb, 0, maxKl <= 1.0f ? 203 : 205, 0, i + 1, 0, vrb->inv.pg[p].default_klasse,
                                      -kGeen, maxKl);
        }
        for (int i = 0; i <= vrb->ba.iAantalWandstaven; ++i)
            KRVRB_BuisVerb_ToetsGrens(vrb, 206, 207, 0, i + 1, 0, vrb->inv.pg[i].tw, tmin, tmax);
        for (int i = 0; i <= 2; ++i)
            for (int j = i + 1; j <= 3; ++j) {
                if (!vrb->inv.pa[i].Keuze || !vrb->inv.pa[j].Keuze) continue;
                // Angle between two members, brought below 180 degrees so that parallel members
                // come out at 0 and fail. With a minimum of 30 the range is 30 to 150: braces at
                // 135 and 45 differ by 90 and pass. Pairs with the chord (i = 0) report 244, pairs
                // of braces 245.
                const float h = std::fmod(std::fabs(vrb->inv.pa[j].Hoek - vrb->inv.pa[i].Hoek), 180.0f);
                const int32_t mld = i == 0 ? 244 : 245;
                KRVRB_BuisVerb_ToetsGrens(vrb, mld, mld, 0, i + 1, 0, h, m, 180 - m);
            }
        const int32_t soort = vrb->bw[k].eVerbType;
        if (soort == kKgap) {
            const int a = vrb->bw[k].iStaaf[1], b = vrb->bw[k].iStaaf[2];
            KRVRB_SetStatusBuisVerb(vrb, 241, 10, a + 1, 24, -5, 0, vrb->bw[k].fGap,
                                    KRVRB_BuisVerb_Bep_MinGap(vrb->inv.pg[a].tf, vrb->inv.pg[b].tf), kGeen);
        } else if (soort == kKovl) {
            const int ov = vrb->bw[k].iStfOverlappend, od = vrb->bw[k].iStfOverlapt;
            if (Staaf(ov) && Staaf(od)) {
                const STR_PROFIEL_GEG &pov = vrb->inv.pg[ov], &pod = vrb->inv.pg[od];
                // Ratios only of walls and strengths above 0 (no division by zero).
                if (pod.tw > 0) KRVRB_BuisVerb_ToetsGrens(vrb, 333, 237, 0, ov + 1, 0, pov.tw / pod.tw, 0, 1);
                const float fov = Fy(vrb, ov, pov.tf), fod = Fy(vrb, od, pod.tf);
                int32_t ok = 1, art = 0;
                if (Eurocode()) EN3_P18_7_1_2_h7_VoldoetOverlapping(pov.tf, fov, pod.tf, fod, &ok, &art);
                if (!ok && fov > 0 && fod > 0)
                    KRVRB_SetStatusBuisVerb(vrb, 204, ov, 0, 0, 5, art, pov.tf / fov, 0, pod.tf / fod);
            }
        } else if (soort != kTY && soort != kX) {
            TT_WARNING("Unknown connection type");
        }
        if (vrb->inv.pg[0].type == kRHS) {
            if (vrb->ba.eAllesVierkant == 1) {
                // The square tables are a trial. The message count is kept first; when the joint
                // is blocked after the trial, the count is set back, which drops the messages the
                // trial added and keeps the earlier ones, and the sub-node falls back on the
                // rectangular tables.
                const int16_t n = vrb->nstat;
                GeldigheidSHS(vrb, k);
                if (Blokkeert(vrb)) {
                    vrb->bw[k].eTabelVierkant = 0;
                    vrb->nstat = n;
                } else {
                    vrb->bw[k].eTabelVierkant = 1;
                }
            }
            // Runs with or without the square tables, since Table 7.9 comes on top of the
            // conditions of Table 7.8 and does not replace them.
            GeldigheidRHS(kn, k);
        } else if (vrb->inv.pg[0].type == kCHS) {
            GeldigheidCHS(vrb, k);
        } else if (KRVRB_BuisVerb_IsIH(vrb)) {
            GeldigheidIH(kn, k);
        } else {
            TT_WARNING("Unknown section type");
        }
    });
}

namespace {

// The shear forces in the gap of a K joint from braces 1 and 2.
std::pair<float, float> GapKrachten(const Knoop& kn) {
    const STR_VERBINDING* v = kn.vrb;
    // The sine of 180 minus an angle equals the sine of the angle, so both values are the part of
    // the brace force square to the chord: 100 at 45 degrees gives 70.7. The sizes are used, so
    // the sign of a force plays no part.
    return {std::sin(Rad(180.0f - v->inv.pa[1].Hoek)) * std::fabs(kn.N(1)), SinHoek(v, 2) * std::fabs(kn.N(2))};
}

// K gap joint on a rectangular chord: Table 7.10 when the square tables apply, else Table 7.12.
void CapaciteitRHS_KGap(Knoop& kn, int k) {
    STR_VERBINDING* v = kn.vrb;
    const int a = v->bw[k].iStaaf[1], b = v->bw[k].iStaaf[2];
    if (v->ba.eAllesVierkant == 1 && v->bw[k].eTabelVierkant == 1) {
        KRVRB_SHS_KNgap_ChordFaceFailure(v, a, k);
        KRVRB_SHS_KNgap_ChordFaceFailure(v, b, k);
        return;
    }
    const auto [V1, V2] = GapKrachten(kn);
    // The shear force of brace 1 goes with chord end 0 and that of brace 2 with end 4, because
    // each end carries the shear beside its own brace.
    KRVRB_RHS_KNgap_ChordShear_chord(v, 0, k, V1);
    KRVRB_RHS_KNgap_ChordShear_chord(v, 4, k, V2);
    // Four modes for each brace, and a list holds four entries. KRVRB_BuisVerb_Add_NiudCap drops a
    // fifth without a message, so a new mode cannot simply be added here.
    for (int i : {a, b}) {
        KRVRB_RHS_KNgap_ChordFaceFailure(v, i, k);
        KRVRB_RHS_KNgap_ChordShear_brace(v, i, k);
        KRVRB_RHS_KNgap_BraceFailure(v, i, k);
        KRVRB_RHS_KNgap_PunchingShear(v, i, k);
    }
}

constexpr int32_t kDoorsnedeRandstaaf = 74;  // failure criterion: the cross-section of the chord

// Cross-section resistance of chord end i (0 or 4) in tension or compression.
void ToetsDrsn(Knoop& kn, int i) {
    STR_VERBINDING* v = kn.vrb;
    const int p = Prf(i);
    const STR_PROFIEL_GEG& pg = v->inv.pg[p];
    const float fy = Fy(v, i, pg.tf), gM0 = v->inv.mg[p].Gamma_M0;
    // A record without its section records uses the class and yield stress of the profile data.
    const STR_DOORSN_STAALSTAAF* dg = v->inv.ig.DG.get();
    const bool metDG = dg && i < int(KRSTL_Dg_Count(&v->inv.ig.DG));
    const int32_t klasse = metDG ? dg[i].ePG_Klasse : pg.default_klasse;
    float N = 0;
    int32_t f = 0;
    // A force of 0 is handled as tension. In compression the reduced area and the buckling stress
    // of a class 4 section are passed as well; without section records the yield stress takes the
    // place of that buckling stress.
    if (kn.N(i) >= 0)
        KRSTL_BepTrekCapDrsn(&pg, &v->inv.ig, klasse, pg.a, fy, gM0, &N, &f);
    else
        KRSTL_BepDrukCapDrsn(klasse, pg.a, fy, gM0, v->inv.pg4[p].a, metDG ? dg[i].fMG_sigma_plooi : fy,
                             v->inv.mg[p].Gamma_M1_Klasse_4, &N, &f);
    // Named as the section of the chord (74), not as its face failure (62).
    Voeg(v, i, N, kDoorsnedeRandstaaf, f);
}

// Circular chord, Table 7.2: T/Y, X, K gap and K overlap joints.
void CapaciteitCHS(Knoop& kn, int k) {
    STR_VERBINDING* v = kn.vrb;
    const int32_t soort = v->bw[k].eVerbType;
    const int a = v->bw[k].iStaaf[1], b = v->bw[k].iStaaf[2];
    if (soort == kTY) {
        KRVRB_CHS_TY_ChordFaceFailure(v, a);
        KRVRB_CHS_PunchingShear(v, a);
    } else if (soort == kX) {
        // A KT joint's diagonal whose force joins brace 3's has its chord face in the K rule of
        // EN 1993-1-8 Table 7.6 (N1 sin1 + N3 sin3 <= N1,Rd sin1, N2 sin2 <= N1,Rd sin1, d_m of
        // the three braces); no clause asks it as an X joint on top, so only its punching shear
        // of Table 7.2 (KT gap joints, i = 1, 2, 3) is its own.
        if (a != KRVRB_BuisVerb_KT_StaafInKRegel(v)) KRVRB_CHS_X_ChordFaceFailure(v, a);
        KRVRB_CHS_PunchingShear(v, a);
    } else if (soort == kKgap) {
        KRVRB_CHS_KN_ChordFaceFailure_geval1(v, a, k);
        KRVRB_CHS_PunchingShear(v, a);
        KRVRB_CHS_KN_ChordFaceFailure_geval2(v, b, k);
        KRVRB_CHS_PunchingShear(v, b);
    } else if (soort == kKovl) {
        const int ov = v->bw[k].iStfOverlappend, od = v->bw[k].iStfOverlapt;
        // The sub-node is renumbered so that iStaaf[1] is the overlapping brace and iStaaf[2] the
        // overlapped one, in step with the two calls that follow. Punching shear is not asked for
        // an overlap joint.
        v->bw[k].iStaaf[1] = ov;
        v->bw[k].iStaaf[2] = od;
        KRVRB_CHS_KN_ChordFaceFailure_geval1(v, ov, k);
        KRVRB_CHS_KN_ChordFaceFailure_geval2(v, od, k);
    } else {
        TT_WARNING("Unknown connection type");
    }
}

// T/Y or X joint on a rectangular chord: Table 7.10 when the square tables apply, Table 7.11
// for beta up to 0.85, else side wall, interpolated chord face, brace and punching shear.
void CapaciteitRHS_TYX(Knoop& kn, int k) {
    STR_VERBINDING* v = kn.vrb;
    const int a = v->bw[k].iStaaf[1];
    if (!Staaf(a)) return;
    const float beta = v->ba.fBeta, gamma = v->ba.fGamma;
    // As on a circular chord: a KT joint's diagonal whose force joins brace 3's has its chord face
    // in Table 7.15 (the K rule with the widths of the three braces); no clause asks it as an X
    // joint on top, so only the checks of the brace itself remain its own.
    const bool kt = v->bw[k].eVerbType == kX && a == KRVRB_BuisVerb_KT_StaafInKRegel(v);
    // Within the limits of the square table the chord face is the one mode to check, so nothing
    // else is added to the brace's list.
    if (v->ba.eAllesVierkant == 1 && v->bw[k].eTabelVierkant == 1) {
        if (!kt) KRVRB_SHS_TYX_ChordFaceFailure(v, a);
        return;
    }
    // The small margin lets a beta of 0.85 that was rounded up still count as 0.85, where chord
    // face failure alone decides.
    if (beta <= 0.8501f) {
        if (!kt) KRVRB_RHS_TYX_ChordFaceFailure_beta_max_0_85(v, a, beta);
        return;
    }
    if (!kt) {
        KRVRB_RHS_TYX_ChordSideWallBuckling_beta_1_00(v, a, k);
        const int n = KRSTL_Norm();
        if (n >= NT_EC_NL && n <= NT_EC_CEN) {
            const float h0 = ProfAfm_H(v, 0);
            // The chord can shear in an X joint when the braces are slanted so far that their
            // walls do not face each other. With h1 = 100, h0 = 200 and 45 degrees, 0.707 is more
            // than 0.5 and the check is made. It changes the last entry of the list, so it has to
            // follow the side wall directly.
            if (v->inv.alg.VerbType == 12 && h0 > 0 && std::cos(Rad(v->inv.pa[1].Hoek)) > ProfAfm_H(v, 1) / h0)
                KRVRB_RHS_X_ChordShear_Min(v, a, k);
        } else if (n != NT_TGB && n != NT_GEEN) {
            TT_WARNING("Unknown Eurocode NA");
        }
        // Between 0.85 and 1 the result lies between the chord face and the side wall, so the side
        // wall entry must be in the list first. At beta 1 that entry stands as it is.
        if (beta > 0.85f && beta < 1.0f) KRVRB_RHS_TYX_Interpolatie(v, a, k);
    }
    KRVRB_RHS_TYX_BraceFailure(v, a, k);
    // Punching is possible only while the brace fits between the chord walls, that is up to 1 -
    // 1/gamma. With gamma 12.5 that is 0.92: a beta of 0.90 is checked and 0.95 is not. The small
    // margins take up rounding.
    if (beta >= 0.8499f && gamma > 0 && beta <= 1 - 1 / gamma + 0.0001f) KRVRB_RHS_TYX_PunchingShear(v, a, k);
}

// Overlap joint on a rectangular chord (Table 7.10), by the overlap.
void CapaciteitRHS_KOvl(Knoop& kn, int k) {
    STR_VERBINDING* v = kn.vrb;
    const int ov = v->bw[k].iStfOverlappend;
    const float p = v->bw[k].fOvPerc;
    // A value on a boundary belongs to the higher band, so an overlap of exactly 80 uses the first
    // rule and exactly 50 the second.
    if (p >= 80) KRVRB_SHS_KNovl_BraceFailure_80_100(v, ov, k);
    else if (p >= 50) KRVRB_SHS_KNovl_BraceFailure_50_80(v, ov, k);
    else KRVRB_SHS_KNovl_BraceFailure_25_50(v, ov, k, kn.kr);
    // Comes after the overlapping brace because its resistance is scaled from the one just added.
    KRVRB_SHS_KNovl_BenuttGrdOverlapteWandstf(v, k, kn.kr);
}

// I or H chord, Table 7.21.
void CapaciteitIH(Knoop& kn, int k) {
    STR_VERBINDING* v = kn.vrb;
    const STR_BUISVERBINDING_WANDSTAVEN& w = v->bw[k];
    if (w.eVerbType == kTY || w.eVerbType == kX) {
        KRVRB_I_H_TYX_ChordWebYielding(v, k);
        KRVRB_I_H_TYX_BraceFailure(v, k);
    } else if (w.eVerbType == kKgap) {
        const auto [V1, V2] = GapKrachten(kn);
        KRVRB_I_H_KNgap_ChordShear_chord(v, k, 0, V1);
        KRVRB_I_H_KNgap_ChordShear_chord(v, k, 4, V2);
        for (int i : {w.iStaaf[1], w.iStaaf[2]}) {
            KRVRB_I_H_KNgap_ChordWebStability(v, i, k);
            KRVRB_I_H_KNgap_ChordShear_brace(v, i, k);
            // The flag was set by KRVRB_I_H_IsToetsBraceFailureNodig during initialisation; with 0
            // the mode is left out of the list.
            if (w.iControleerBeff != 0) KRVRB_I_H_KNgap_BraceFailure(v, i, k);
        }
    } else if (w.eVerbType == kKovl) {
        if (w.fOvPerc >= 80) KRVRB_I_H_KNovl_BraceFailure_80_100(v, k, w.iStfOverlappend);
        else if (w.fOvPerc >= 50) KRVRB_I_H_KNovl_BraceFailure_50_80(v, k, w.iStfOverlappend);
        else KRVRB_I_H_KNovl_BraceFailure_25_50(v, k, w.iStfOverlappend);
        KRVRB_I_H_KNovl_BenuttGrdOverlapteWandstf(v, k, kn.kr);
    } else {
        TT_WARNING("Unknown connection type");
    }
}

// A brace of a K or KT joint checked alone as a T or X joint takes its own beta = d_i/d0 or b_i/b0
// (Tables 7.2, 7.10, 7.11); the mean of the braces belongs to the K rules (Tables 7.2, 7.12, 7.15).
class EigenBeta {
public:
    // Swaps the joint's beta for that of the one brace and puts it back in the destructor, also
    // when a capacity function throws. With braces of 80 and 60 on a chord of 100, the joint has
    // 0.70 and brace 1 alone 0.80. The object has to live as long as the capacities are being
    // worked out.
    EigenBeta(STR_VERBINDING* v, int k) : v_(v), knoop_(v->ba.fBeta) {
        const int32_t soort = v->bw[k].eVerbType, type = v->inv.alg.VerbType;
        const int a = v->bw[k].iStaaf[1];
        const float b0 = ProfAfm_B(v, 0);
        if ((soort == kTY || soort == kX) && (type == 13 || type == 14) && Staaf(a) && b0 > 0)
            v->ba.fBeta = ProfAfm_B(v, a) / b0;
    }
    ~EigenBeta() { v_->ba.fBeta = knoop_; }
    EigenBeta(const EigenBeta&) = delete;
    EigenBeta& operator=(const EigenBeta&) = delete;

private:
    STR_VERBINDING* v_;
    float knoop_;
};

void ToetsSubKnoop(Knoop& kn, int k) {
    STR_VERBINDING* v = kn.vrb;
    const int32_t soort = v->bw[k].eVerbType;
    if (v->inv.pg[0].type == kCHS) {
        const EigenBeta eigen(v, k);
        CapaciteitCHS(kn, k);
    } else if (v->inv.pg[0].type == kRHS) {
        const EigenBeta eigen(v, k);
        if (soort == kTY || soort == kX) CapaciteitRHS_TYX(kn, k);
        else if (soort == kKgap) CapaciteitRHS_KGap(kn, k);
        else if (soort == kKovl) CapaciteitRHS_KOvl(kn, k);
        else TT_WARNING("Unknown connection type");
    } else if (KRVRB_BuisVerb_IsIH(v)) {
        CapaciteitIH(kn, k);
    } else {
        TT_WARNING("Unknown section type");
    }
    // The chord ends belong to the whole joint and not to a sub-node, so their cross-section is
    // added once. Doing it for each sub-node would fill their lists with the same capacity.
    if (k == 1) {
        ToetsDrsn(kn, 0);
        ToetsDrsn(kn, 4);
    }
}

// The 1-based index of the smallest capacity of a list (the first of equal ones), 0 when empty.
int Maatgevend(const STR_RES_NORMAALKRACHT& r) {
    const int n = std::clamp<int>(r.Aantal, 0, 4);
    if (n < 1) return 0;
    int best = 0;
    for (int j = 1; j < n; ++j)
        if (r.Ntud[j] < r.Ntud[best]) best = j;
    return best + 1;
}

// N / N_Rd of member i by its governing capacity; without one 0 or 999 by the force limit.
float UcNormaalkracht(const STR_VERBINDING* v, int i) {
    const int m = Maatgevend(v->rsn[i]);
    const float Nrd = m > 0 ? v->rsn[i].Ntud[m - 1] : 0.0f;
    const float N = std::fabs(v->inv.kra_cur.kra[i].fN);
    // Capped at 999, so a tiny resistance gives the same figure as a missing one.
    if (Nrd > 1e-6f) return std::min(N / Nrd, 999.0f);
    return N <= KRSTL_NGrensWaarde(v->inv.pg[Prf(i)].a) ? 0.0f : 999.0f;
}

// Turns the filled lists into unity checks, so it runs after the last sub-node: a brace may have
// collected capacities from several of them.
void UnityChecks(STR_VERBINDING* v) {
    for (int i = 0; i <= 4; ++i) {
        if (v->inv.pa[i].Keuze != 1) continue;
        const int m = Maatgevend(v->rsn[i]);
        if (m > 0) v->rsn[i].Maatgevende = int16_t(m);
        v->ucn[i].UC = UcNormaalkracht(v, i);
    }
    // A brace moment is not left out: (7.3) with the resistances of Table 7.5.
    const BuisMomentToets mt = KRVRB_BuisVerb_MomentToets(v);
    // Replaces the value of brace 1 instead of adding to it, since mt.uc already holds the part of
    // the normal force.
    if (mt.getoetst) v->ucn[1].UC = mt.uc;
}

// The cross-section classes of the members, each in bending by a tenth of its elastic moment;
// false when the force arrays cannot be had (no result then).
bool Klassen(STR_VERBINDING* v) {
    STR_INVOER_GEG& ig = v->inv.ig;
    STR_DOORSN_STAALSTAAF* dg = ig.DG.get();
    // A record without its five section records keeps the classes of its profile data.
    if (!dg || KRSTL_Dg_Count(&ig.DG) < 5 || ig.nDrsn < 5) return true;
    STR_STL_ALGEMEEN sa;
    KRSTL_Init_Alg(&sa);
    Vrb_VulInvoerGegKlassificatie(v);
    STR_KRACHTEN kr;
    KRSTL_Init_Kr(&sa, &kr, nullptr);
    // The load-kind array is not allocated: the class function does not read it.
    if (!KRSTL_Malloc_Kr_D(5, &kr.KR_D)) return false;
    for (int i = 0; i <= 4; ++i) {
        const int p = Prf(i);
        STR_PROFIEL_GEG& pg = v->inv.pg[p];
        if (pg.geladen != 1) continue;
        // The class is found for pure bending with a fixed small moment: normal force and shear
        // are set to 0, so the actual forces in the joint have no influence on it.
        kr.KR_D[i].nsd = 0;
        kr.KR_D[i].vsd[1] = 0;
        kr.KR_D[i].msd[0] = 0.1f * pg.w[0] * KRVRB_GetFyd(v->inv.mg, &ig, p);
        int32_t klasse = 0;
        int16_t mtg = 0;
        KRSTL_Bep_DoorsnedeKlasse(v->inv.pg, v->inv.pg4, v->inv.mg, int16_t(p), int16_t(p), &ig, &kr, int16_t(i + 1),
                                  int16_t(i + 1), 2, &klasse, &mtg);
        // The class is kept in two places with different readers: the limit checks use the
        // profile's default_klasse, and ToetsDrsn uses the section record when there is one.
        pg.default_klasse = klasse;
        dg[i].ePG_Klasse = klasse;
        if (klasse < 1 || klasse > 4)
            TT_AssertFailed("pVRB->inv.ig.DG[iDrsnKeuze - 1].ePG_Klasse > DRSN_KLASSE_ONBEKEND && "
                            "pVRB->inv.ig.DG[iDrsnKeuze - 1].ePG_Klasse <= DRSN_PLOOIGEVOELIG",
                            __FILE__, __LINE__, "Class");
    }
    KRSTL_Free_Kr_D(&kr.KR_D);
    return true;
}

// Gives the members their input yield strength back on every way out of the calculation, also
// when a step throws, so the user's input is never left changed.
struct FydTerug {
    STR_VERBINDING* v;
    float fyd[5];
    bool aanwezig[5];
    // Must be built before the calculation first writes to a member's fyd, or it would keep the
    // changed value. It gives back fyd alone; fymd and the classes stay as the calculation left
    // them.
    explicit FydTerug(STR_VERBINDING* vrb) : v(vrb) {
        for (int i = 0; i < 5; ++i) {
            aanwezig[i] = v->inv.pa[i].Keuze != 0;
            fyd[i] = v->inv.pa[i].fyd;
        }
    }
    ~FydTerug() {
        for (int i = 0; i < 5; ++i)
            if (aanwezig[i]) v->inv.pa[i].fyd = fyd[i];
    }
};

}  // namespace

// Moments in a brace are handled for a circular brace on a circular chord in a T, Y or X joint,
// and only by the Eurocode variants.
bool KRVRB_BuisVerb_NeemtMomenten(const STR_VERBINDING* vrb) {
    if (!vrb || !Eurocode()) return false;
    const int32_t type = vrb->inv.alg.VerbType;
    return (type == kTY || type == kX) && vrb->inv.pg[0].type == kCHS && vrb->inv.pg[1].type == kCHS;
}

// Combines the normal force and the two moments of brace 1 as N + Mip squared + Mop: parts of 0.5,
// 0.6 and 0.1 give 0.5 + 0.36 + 0.1 = 0.96. It needs beta, gamma and the stress ratio from the
// initialisation and the capacities of brace 1 in its list, so it comes after both. Without
// moments getoetst stays false and the plain unity check holds.
BuisMomentToets KRVRB_BuisVerb_MomentToets(const STR_VERBINDING* vrb) {
    BuisMomentToets m;
    if (!KRVRB_BuisVerb_NeemtMomenten(vrb) || vrb->inv.pa[1].Keuze != 1) return m;
    const STR_KRACHTEN_PER_DRSN& k = vrb->inv.kra_cur.kra[1];
    m.MipEd = k.fM[0];
    m.MopEd = k.fM[1];
    if (m.MipEd == 0 && m.MopEd == 0) return m;
    m.getoetst = true;
    const float t0 = vrb->inv.pg[0].tw;
    const EN3_P18_7_Tabel_7_5_Momenten r =
        EN3_P18_7_4_2_Tabel_7_5(ProfAfm_H(vrb, 0), t0, ProfAfm_H(vrb, 1), SinHoek(vrb, 1), Fy(vrb, 0, t0),
                                KRVRB_BepGammaModelBuisverbinding(), vrb->ba.fBeta, vrb->ba.fGamma,
                                KRVRB_CHS_Bep_fNr(vrb->ba.fNverh));
    m.MipVlak = float(r.MipVlak);
    m.MipPons = float(r.MipPons);
    m.MopVlak = float(r.MopVlak);
    m.MopPons = float(r.MopPons);
    // Two modes are worked out for each direction of bending, and the weaker one counts.
    m.MipRd = std::min(m.MipVlak, m.MipPons);
    m.MopRd = std::min(m.MopVlak, m.MopPons);
    // A moment on no resistance: 999, as a force would be.
    const auto deel = [](float M, float R, bool kwadraat) {
        if (M == 0) return 0.0f;
        // Written as a negated comparison so that a resistance that is not a number also ends here
        // and gives 999.
        if (!(R > 1e-6f)) return 999.0f;
        const float x = std::fabs(M) / R;
        return std::min(kwadraat ? x * x : x, 999.0f);
    };
    m.ucN = UcNormaalkracht(vrb, 1);
    m.ucMip = deel(m.MipEd, m.MipRd, true);
    m.ucMop = deel(m.MopEd, m.MopRd, false);
    m.uc = std::min(m.ucN + m.ucMip + m.ucMop, 999.0f);
    return m;
}

// Adds the cross-section capacity of one chord end on request. The force comes from the working
// node, so KRVRB_InitBuisVerbinding must have run for this record, and each call adds another
// entry.
KR_CAPI void KRVRB_BuisVerb_ToetsDrsn(STR_VERBINDING* vrb, int32_t i) {
    KrGuardVoid([&] {
        if (!vrb || (i != 0 && i != 4)) return;
        Knoop& kn = Werk();
        kn.vrb = vrb;
        ToetsDrsn(kn, i);
    });
}

// For the Eurocode variants the yield strength follows the steel grade; the older code leaves the
// field alone. The index stops at 3 because section 4 takes its value from the chord.
void KRVRB_BuisVerb_Init_fymd(const STR_PROFIEL_GEG* /*pg*/, const STR_PROFIEL_GEG* /*pg4*/, STR_MATERIAAL_GEG* mg,
                              int32_t /*ongebruikt*/, int32_t i) {
    if (!mg || i < 0 || i > 3) return;
    const int n = KRSTL_Norm();
    if (n >= NT_EC_NL && n <= NT_EC_CEN) mg[i].fymd = mg[i].fyd_kwaliteit;
    else if (n != NT_TGB) TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown Eurocode NA");
}

KR_CAPI void KRVRB_BerekeningBuisVerbinding(STR_VERBINDING* vrb) {
    KrGuardVoid([&] {
        // Has to be the first statement: the loop below overwrites the yield strengths, and there
        // are several early returns after it.
        FydTerug terug(vrb);
        for (int i = 0; i < 5; ++i) {
            if (!vrb->inv.pa[i].Keuze) continue;
            const int p = Prf(i);
            if (i < 4 && vrb->inv.pg[p].keuze_fymd == 1) {
                KRVRB_BuisVerb_Init_fymd(vrb->inv.pg, vrb->inv.pg4, vrb->inv.mg, 0, i);
                vrb->inv.pa[i].fyd = vrb->inv.mg[i].fymd;
            }
            // The far chord end follows the chord. Member 0 comes first in the loop, so its value
            // has already been replaced where that was asked.
            if (i == 4) vrb->inv.pa[4].fyd = vrb->inv.pa[0].fyd;
            const float fy = KRSTL_Bep_fyd_afh_van_t(vrb->inv.pa[i].fyd, vrb->inv.pg[p].tf, vrb->inv.pg[p].keuze_fymd);
            // The section records exist only in a record with its heap parts, five of them.
            STR_DOORSN_STAALSTAAF* dg = vrb->inv.ig.DG.get();
            if (dg && i < int(KRSTL_Dg_Count(&vrb->inv.ig.DG))) {
                dg[i].fMG_fyd = dg[i].fMG_sigma_plooi = fy;
                dg[i].fMG_tau_plooi = KRSTL_Bep_Tauyd(fy);
            }
        }
        // Comes before the limit checks and the section checks, which read the classes. When the
        // force arrays cannot be had, the calculation ends here without results.
        if (!Klassen(vrb)) return;
        KRVRB_InitBuisVerbinding(vrb);
        // Weld throats of the braces, by the weaker of the brace and the chord (EN 1993-1-8 4.5.3).
        const float fyRand = vrb->inv.pg[0].geladen == 1 ? vrb->inv.mg[0].fyd_kwaliteit : kGeen;
        for (int i = 1; i <= std::clamp<int>(vrb->ba.iAantalWandstaven, 0, 3); ++i) {
            if (vrb->inv.pg[i].geladen != 1) continue;
            STR_MATERIAAL_GEG& mg = vrb->inv.mg[i];
            mg.staalsoort = KRSTL_BepalingStaalsoort(mg.fyd_kwaliteit);
            const int32_t zwakst = mg.fyd_kwaliteit > fyRand ? KRSTL_BepalingStaalsoort(fyRand) : mg.staalsoort;
            const float a = Eurocode() ? EN3_P18_4_5_3_MinLasDikte_BuisVerb(mg.staalsoort, vrb->inv.pg[i].tf, zwakst)
                                       : 9999.0f;
            vrb->inv.pa[i].MinKeeldikte = std::max(a, KRVRB_BepAbsMinLasAfmeting());
        }
        Knoop& kn = Werk();
        const int nk = std::clamp<int>(vrb->ba.iAantalSubKnopen, 0, 3);
        for (int k = 1; k <= nk; ++k) {
            KRVRB_BuisVerb_ControleSubKnoop(vrb, k);
            // Leaves without unity checks. Capacities that earlier sub-nodes added stay in the
            // lists.
            if (Blokkeert(vrb)) return;
            ToetsSubKnoop(kn, k);
        }
        UnityChecks(vrb);
        const int16_t rand = vrb->inv.pg[0].type;
        // Has to follow UnityChecks, because it compares its own result with the unity checks
        // found there and replaces the lower ones.
        if (vrb->inv.alg.VerbType == 14 && (rand == kCHS || rand == kRHS)) EN3_P18_7_Tabel_7_6_Tabel_7_15(vrb);
        // The overlap limits exist only in the Eurocode variants (the older code stops at 206).
        if (vrb->inv.alg.VerbType == 13 && Eurocode()) {
            // The argument tells whether the hidden seam is welded. The limit checks assume that
            // it is, so an overlap between the two limits gets through them and is reported here:
            // with limits of 60 and 80, an overlap of 70 gives message 342.
            const float lim0 = EN3_P18_7_1_2_h6_Bep_MaxOvlPerc(0), lim1 = EN3_P18_7_1_2_h6_Bep_MaxOvlPerc(1);
            for (int k = 1; k <= nk; ++k)
                if (vrb->bw[k].eVerbType == kKovl && vrb->bw[k].fOvPerc > lim0)
                    KRVRB_SetStatusBuisVerb(vrb, 342, vrb->bw[k].iStfOverlappend, 0, 0, 5, 44381, vrb->bw[k].fOvPerc,
                                            lim0, lim1);
        }
    });
}

// Gives the limits for circular sections. A side without a limit stays at kGeen, and an unknown
// quantity gives an open range. The class flag tells the caller that the upper limit is a class
// number and not a ratio. A null pointer skips that output.
KR_CAPI void EN3_P18_7_4_1_Tabel_7_1_CHS_Range(int32_t bVerborgenNaadGelast, int32_t grootheid, int32_t rij, float t1,
                                               float t2, float* ondergrens, float* bovengrens, int32_t* bKlasse,
                                               int32_t* iArt) {
    KrGuardVoid([&] {
        float lo = -kGeen, hi = kGeen;
        int32_t klasse = 0;
        switch (grootheid) {
            case 1: lo = 0.2f, hi = 1.0f; break;
            case 2:
            case 3:
            case 4:
                if (rij == 1) {
                    hi = 2.0f;  // cross-section class 2
                    klasse = 1;
                } else {
                    // The lower limit of 10 applies to the chord; a brace has an upper limit only.
                    // The 40 belongs to the chord of an X joint (3), the 50 to the other cases.
                    if (grootheid != 4) lo = 10.0f;
                    hi = grootheid == 3 ? 40.0f : 50.0f;
                }
                break;
            case 5:
                lo = EN3_P18_7_1_2_h6_Bep_MinOvlPerc();
                hi = EN3_P18_7_1_2_h6_Bep_MaxOvlPerc(bVerborgenNaadGelast);
                break;
            case 6: lo = KRVRB_BuisVerb_Bep_MinGap(t1, t2); break;
            default: break;
        }
        if (ondergrens) *ondergrens = lo;
        if (bovengrens) *bovengrens = hi;
        if (bKlasse) *bKlasse = klasse;
        if (iArt) *iArt = 44350;
    });
}

// Adds the chord face check of a joint with three braces, in which the braces act together. The
// capacity N1 is that of brace 1, worked out with the summed sizes of the three braces, and the
// forces are converted to the direction of brace 1 before they are divided by it.
KR_CAPI void EN3_P18_7_Tabel_7_6_Tabel_7_15(STR_VERBINDING* vrb) {
    KrGuardVoid([&] {
        float bsom = 0, hsom = 0, s[4] = {};
        for (int i = 1; i <= 3; ++i) {
            bsom += ProfAfm_B(vrb, i);
            hsom += ProfAfm_H(vrb, i);
            s[i] = SinHoek(vrb, i);
        }
        const float t0 = vrb->inv.pg[0].tw, fy0 = Fy(vrb, 0, t0);
        const float gM5 = KRVRB_BepGammaModelBuisverbinding(), gamma = vrb->ba.fGamma;
        const bool ec = Eurocode();
        float N1 = 0;
        int32_t c = 0, f = 0;
        if (vrb->inv.pg[0].type == kCHS) {
            // The largest gap among the sub-nodes is taken. The factor kg falls as the gap grows,
            // so this gives the lowest resistance.
            float gap = -kGeen;
            for (int k = 1; k <= std::clamp<int>(vrb->ba.iAantalSubKnopen, 0, 3); ++k)
                gap = std::max(gap, vrb->bw[k].fGap);
            const float kp = ec ? EN3_P18_7_4_2_Tabel_7_2_kp(vrb->ba.fNverh) : 0.0f;
            const float kg = ec ? EN3_P18_7_4_2_Tabel_7_2_kg(gamma, gap, t0) : 0.0f;
            EN3_P18_7_4_2_Tabel_7_2_KN_ChordFaceFailure_geval1_via_Tabel_7_6(ProfAfm_H(vrb, 0), t0, bsom, s[1], fy0,
                                                                             gM5, kg, kp, &N1, &c, &f);
        } else {
            const float kn = ec ? EN3_P18_7_5_2_1_Tabel_7_11_en_7_12_kn(vrb->ba.fNverh, vrb->ba.fBeta) : 0.0f;
            EN3_P18_7_5_2_1_Tabel_7_12_KNgap_ChordFaceFailure_via_Tabel_7_15(ProfAfm_B(vrb, 0), t0, bsom, hsom, s[1],
                                                                             fy0, gM5, gamma, kn, &N1, &c, &f);
        }
        if (std::fabs(N1) <= 1e-15f) return;  // no capacity to divide by
        // Table 7.6 (7.15): N1 sin1 + N3 sin3 <= N1,Rd sin1 for the braces of one sense and
        // N2 sin2 <= N1,Rd sin1 for the one of the other. Each diagonal shows the check of its
        // own sense, brace 3 only when it stands alone in its sense (both diagonals the other).
        for (int i = 1; i <= 3; ++i) {
            // Zero for a brace without force, which then gets no entry.
            const float uc = KRVRB_BuisVerb_KT_Kracht(vrb, i) / N1;
            if (uc <= 0) continue;
            const int t = Teken(vrb->inv.kra_cur.kra[i].fN);
            if (i == 3 && (Teken(vrb->inv.kra_cur.kra[1].fN) == t || Teken(vrb->inv.kra_cur.kra[2].fN) == t))
                continue;
            STR_RES_NORMAALKRACHT& r = vrb->rsn[i];
            int j = std::clamp<int>(r.Aantal, 0, 4);
            // A brace with no resistance of its own (the joined diagonal on a square chord) had
            // the unity check of no capacity: the rule is its only one.
            const bool enige = j == 0;
            if (j == 4) {
                // A full list never takes a fifth entry: the result replaces its largest capacity,
                // which governs least.
                j = 0;
                for (int m = 1; m < 4; ++m)
                    if (r.Ntud[m] > r.Ntud[j]) j = m;
            } else {
                r.Aantal = int16_t(j + 1);
            }
            r.Ntud[j] = N1;
            r.Ntud_Kriterium[j] = 73;
            r.Formule[j] = f;
            // The higher unity check stays, so the rule can raise a result but not lower it. An
            // empty list is the exception: its 0 or 999 meant no capacity, and a 999 would
            // otherwise win from the real result.
            if (enige || uc > vrb->ucn[i].UC) {
                r.Maatgevende = int16_t(j + 1);
                vrb->ucn[i].UC = uc;
            }
        }
    });
}

// Adds the parts square to the chord of the braces with the same sign as brace i, and expresses
// the sum as a force in brace 1. With -100 at 135 degrees and -50 in brace 3 at 90 degrees it
// gives (70.7 + 50) / 0.707 = 170.7 for both. It gives 0 for other joint types, for a brace
// without force and when brace 1 runs along the chord.
KR_CAPI float KRVRB_BuisVerb_KT_Kracht(const STR_VERBINDING* vrb, int32_t i) {
    return KrGuard(0.0f, [&] {
        if (!vrb || i < 1 || i > 3 || vrb->inv.alg.VerbType != 14) return 0.0f;
        const float s1 = SinHoek(vrb, 1);
        if (std::fabs(s1) <= 1e-6f) return 0.0f;
        const int t = Teken(vrb->inv.kra_cur.kra[i].fN);
        if (t != 1 && t != -1) return 0.0f;
        float som = 0;
        for (int k = 1; k <= 3; ++k) {
            const float n = vrb->inv.kra_cur.kra[k].fN;
            if (Teken(n) == t) som += std::fabs(n) * SinHoek(vrb, k);
        }
        return som / s1;
    });
}

// Picks the message by the limit that is broken. With a minimum of 30 and brace 1 at 140, brace 2
// may run from 30 to 110: an angle of 20 breaks the standard's own limit (244), while 120 comes
// too close to brace 1 (245).
KR_CAPI void KRVRB_InvoerControleBuisverbindingHoekCheck(STR_VERBINDING* vrb, int32_t staaf, double hoek, double min,
                                                         double max) {
    KrGuardVoid([&] {
        const double m = KRVRB_BuisVerb_Bep_MinHoek();
        // 244: the absolute limits of the standard; 245: the spacing to a neighbouring brace.
        if (hoek < min && min <= m)
            KRVRB_SetStatusBuisVerb(vrb, 244, staaf + 1, 0, 0, -10, 44381, float(hoek), float(min), kGeen);
        else if (hoek > max && max >= 180 - m)
            KRVRB_SetStatusBuisVerb(vrb, 244, staaf + 1, 0, 0, -10, 44381, float(hoek), -kGeen, float(max));
        else
            KRVRB_SetStatusBuisVerb(vrb, 245, staaf + 1, 0, 0, -10, 44381, float(hoek), float(min), float(max));
    });
}

// Expects the braces in a fixed order of angle: brace 1 the largest, then 3, then 2. With three
// braces the middle one has no check of its own but sets the limits of the others: with brace 3 at
// 90 and a minimum of 30, brace 1 may run from 120 to 150 and brace 2 from 30 to 60.
KR_CAPI void KRVRB_InvoerControleBuisverbinding(STR_VERBINDING* vrb) {
    KrGuardVoid([&] {
        const double m = KRVRB_BuisVerb_Bep_MinHoek();
        const double t1 = vrb->inv.pa[1].Hoek, t2 = vrb->inv.pa[2].Hoek, t3 = vrb->inv.pa[3].Hoek;
        if (!vrb->inv.pa[2].Keuze) {
            KRVRB_InvoerControleBuisverbindingHoekCheck(vrb, 1, t1, m, 180 - m);
        } else if (!vrb->inv.pa[3].Keuze) {
            KRVRB_InvoerControleBuisverbindingHoekCheck(vrb, 1, t1, m, 180 - m);
            KRVRB_InvoerControleBuisverbindingHoekCheck(vrb, 2, t2, m, t1 - m);
        } else {
            KRVRB_InvoerControleBuisverbindingHoekCheck(vrb, 1, t1, t3 + m, 180 - m);
            KRVRB_InvoerControleBuisverbindingHoekCheck(vrb, 2, t2, m, t3 - m);
        }
    });
}
