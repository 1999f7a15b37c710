/*
 * Computes the resistance of a lattice joint per failure mode and appends it, with its criterion
 * and formula number, to a member's capacity list. The exported functions check the connection,
 * sub-node and brace, collect sizes and strengths, and let an EN 1993-1-8 clause function do the
 * calculation. Sub-nodes, effective widths, shear areas and the ratios in ba are read as stored,
 * so they must be set first. Order matters in two places: the X chord shear replaces the last
 * entry of a list, and the overlapped brace's resistance is derived from one already found for the
 * overlapping brace.
 */
#include "vrbbuis_modi.h"

#include <algorithm>
#include <cmath>

#include "EN3P18_3.h"
#include "EN3P18_5.h"
#include "EN3P18_7.h"
#include "kr_guard.h"
#include "krutl.h"
#include "plat_krprf.h"
#include "vrbbuis_intern.h"
#include "vrbbuisverbinding.h"

namespace {

using namespace vrbbuis;

// Result of one failure mode: resistance N, criterion c and formula number f. The zero defaults
// are what gets appended when no clause function runs.
struct Cap {
    float N = 0;
    int32_t c = 0, f = 0;
};

// One failure mode: the clause function for the Eurocode variants; 0, 0, 0 for the older code.
template <typename F>
Cap Bereken(F f) {
    Cap r;
    // The clause function writes straight into the three fields, so a lambda passed here needs no
    // variant test of its own.
    if (Eurocode()) f(&r.N, &r.c, &r.f);
    return r;
}

// Appends the result to the list of member lid, which need not be the brace whose sizes were used
// in the calculation.
void Voeg(STR_VERBINDING* v, int lid, const Cap& r) { KRVRB_BuisVerb_Add_NiudCap(v, lid, r.N, r.c, r.f); }

bool Sub(int k) { return k >= 1 && k <= 3; }
float GM5() { return KRVRB_BepGammaModelBuisverbinding(); }
float T0(const STR_VERBINDING* v) { return v->inv.pg[0].tw; }
// The yield strength depends on thickness, so it is taken at the wall thickness tw used in the
// same formula. FyTf does the same with tf.
float Fy0(const STR_VERBINDING* v) { return Fy(v, 0, T0(v)); }
float Ti(const STR_VERBINDING* v, int i) { return v->inv.pg[Prf(i)].tw; }
float Fyi(const STR_VERBINDING* v, int i) { return Fy(v, i, Ti(v, i)); }
// Braces count from 1 and the stored arrays from 0, so brace 1 is in slot 0. A chord index or an
// unset brace gives 0 instead of reading outside the array; Bep and Bm follow the same rule.
float Beff(const STR_VERBINDING* v, int k, int i) { return Staaf(i) ? v->bw[k].fBeffStaaf[i - 1] : 0.0f; }
float Bep(const STR_VERBINDING* v, int k, int i) { return Staaf(i) ? v->bw[k].fBepStaaf[i - 1] : 0.0f; }
float Bm(const STR_VERBINDING* v, int k, int i) { return Staaf(i) ? v->bw[k].fBmStaaf[i - 1] : 0.0f; }

// Resistance of the chord side wall under the first brace of sub-node k. The caller must have
// checked that this is a brace, and bw[k].fFkd must hold the design strength for the wall. Shared
// by the direct check and the interpolation, so both use the same value.
Cap ZijWand(const STR_VERBINDING* v, int k) {
    const int a = v->bw[k].iStaaf[1];
    Cap r = Bereken([&](float* N, int32_t* c, int32_t* f) {
        EN3_P18_7_5_2_1_Tabel_7_11_TYX_ChordSideWallBuckling_beta_1_00(T0(v), v->bw[k].fFkd, GM5(), SinHoek(v, a),
                                                                       ProfAfm_H(v, a), Rond(v, a), N, c, f);
    });
    // Table 7.11 side wall (T, Y and X joints): k_n fb t0 ..., with k_n of the chord's n at beta 1.0; the
    // clause function leaves k_n out, so a compressed chord was taken at its full side wall.
    if (Eurocode()) r.N *= EN3_P18_7_5_2_1_Tabel_7_11_en_7_12_kn(v->ba.fNverh, 1.0f);
    return r;
}

// Chord face resistance at the beta passed in, not at the joint's stored ratio; the interpolation
// relies on this to evaluate it at exactly 0.85. The chord stress factor uses the same beta. The
// height ratio is h of the brace over b0, so 120 on a chord of 200 gives 0.6, and 0 is passed when
// b0 is not positive.
Cap Vlak085(const STR_VERBINDING* v, int i, float beta) {
    return Bereken([&](float* N, int32_t* c, int32_t* f) {
        const float b0 = ProfAfm_B(v, 0);
        EN3_P18_7_5_2_1_Tabel_7_11_TYX_ChordFaceFailure_beta_max_0_85(
            T0(v), SinHoek(v, i), Fy0(v), GM5(), beta, EN3_P18_7_5_2_1_Tabel_7_11_en_7_12_kn(v->ba.fNverh, beta),
            b0 > 0 ? ProfAfm_H(v, i) / b0 : 0.0f, Rond(v, i), N, c, f);
    });
}

// Chord shear expressed as a force in brace i: the shear area belongs to the sub-node and the
// angle to the brace, so two braces of one sub-node can get different values.
Cap AfschuivingStaaf(const STR_VERBINDING* v, int i, int k) {
    return Bereken([&](float* N, int32_t* c, int32_t* f) {
        EN3_P18_7_5_2_1_Tabel_7_12_KNgap_ChordShear_brace(Fy0(v), v->bw[k].fAv, GM5(), SinHoek(v, i), N, c, f);
    });
}

// Overlapping (ov) and overlapped (od) brace of an overlap sub-node.
struct Overlap {
    int ov, od;
};
// The indices are handed over unchecked. Callers test them with Staaf before use, because a
// sub-node that is not an overlap need not hold valid braces here.
Overlap Ov(const STR_VERBINDING* v, int k) { return {v->bw[k].iStfOverlappend, v->bw[k].iStfOverlapt}; }

float FyTf(const STR_VERBINDING* v, int i) { return Fy(v, i, v->inv.pg[Prf(i)].tf); }

}  // namespace

// Selects the chord by profile properties, not by a fixed type number: it must be both I-shaped
// and doubly symmetric. The pointer is not tested here, so callers check it first.
bool KRVRB_BuisVerb_IsIH(const STR_VERBINDING* vrb) {
    const auto t = static_cast<KRPRF_TYPE>(vrb->inv.pg[0].type);
    return KRPRF_IsProfKenmerk_I_Vormig(t) == 1 && KRPRF_IsProfKenmerk_DubbelSymmetrisch(t) == 1;
}

KR_CAPI float KRVRB_RHS_Bep_fb(const STR_VERBINDING* vrb, int32_t k) {
    return KrGuard(0.0f, [&] {
        if (!vrb || !Sub(k) || !Eurocode()) return 0.0f;
        const STR_PROFIEL_GEG& pg = vrb->inv.pg[0];
        const int a = vrb->bw[k].iStaaf[1];
        if (!Staaf(a)) return 0.0f;
        // Table 7.11: fb = fy0 under a brace in tension, chi fy0 under one in compression; the sign is the
        // brace's (the working copy of the calculation), not the chord's n.
        const Knoop& kn = Werk();
        // Werk() is shared, so its forces are used just when it belongs to this same connection;
        // otherwise the input forces serve. The distinction matters for a KT joint, where brace 3
        // in the copy may include a diagonal's share. A force of exactly 0 is passed on as not in
        // tension.
        const float Na = kn.vrb == vrb ? kn.N(a) : vrb->inv.kra_cur.kra[a].fN;
        return EN3_P18_7_5_2_1_Tabel_7_11_fb(vrb->inv.alg.VerbType, &pg, pg.rich == 0 || pg.rich == 2 ? 1 : 2,
                                             Fy(vrb, 0, pg.tf), vrb->inv.mg[0].e_modulus, SinHoek(vrb, a),
                                             Na > 0.0f ? 1 : 0);
    });
}

KR_CAPI void KRVRB_RHS_TYX_ChordFaceFailure_beta_max_0_85(STR_VERBINDING* vrb, int32_t i, float beta) {
    KrGuardVoid([&] {
        if (vrb && Staaf(i)) Voeg(vrb, i, Vlak085(vrb, i, beta));
    });
}

// The angle, height and shape come from the first brace of sub-node k, while the entry goes to
// member i. A caller can thus book the resistance on another member.
KR_CAPI void KRVRB_RHS_TYX_ChordSideWallBuckling_beta_1_00(STR_VERBINDING* vrb, int32_t i, int32_t k) {
    KrGuardVoid([&] {
        if (vrb && Sub(k) && Staaf(vrb->bw[k].iStaaf[1])) Voeg(vrb, i, ZijWand(vrb, k));
    });
}

KR_CAPI void KRVRB_RHS_TYX_BraceFailure(STR_VERBINDING* vrb, int32_t i, int32_t k) {
    KrGuardVoid([&] {
        if (!vrb || !Sub(k)) return;
        const int a = vrb->bw[k].iStaaf[1];
        if (!Staaf(a)) return;
        Voeg(vrb, i, Bereken([&](float* N, int32_t* c, int32_t* f) {
                 // Uses the effective width stored for brace a in sub-node k, so that width must
                 // be filled in before this check. Member i just receives the result.
                 EN3_P18_7_5_2_1_Tabel_7_11_TYX_BraceFailure(ProfAfm_H(vrb, a), Ti(vrb, a), Beff(vrb, k, a),
                                                             Fyi(vrb, a), GM5(), vrb->ba.fBeta, Rond(vrb, a), N, c, f);
             }));
    });
}

KR_CAPI void KRVRB_RHS_TYX_PunchingShear(STR_VERBINDING* vrb, int32_t i, int32_t k) {
    KrGuardVoid([&] {
        if (!vrb || !Sub(k)) return;
        const int a = vrb->bw[k].iStaaf[1];
        if (!Staaf(a)) return;
        Voeg(vrb, i, Bereken([&](float* N, int32_t* c, int32_t* f) {
                 // The effective punching width is read from the sub-node and the ratios beta and
                 // gamma from the whole joint. As in the brace failure check, brace a supplies the
                 // geometry and i the list.
                 EN3_P18_7_5_2_1_Tabel_7_11_TYX_PunchingShear(T0(vrb), Fy0(vrb), GM5(), SinHoek(vrb, a),
                                                              ProfAfm_H(vrb, a), Bep(vrb, k, a), vrb->ba.fBeta,
                                                              vrb->ba.fGamma, N, c, f);
             }));
    });
}

KR_CAPI void KRVRB_RHS_KNgap_ChordShear_brace(STR_VERBINDING* vrb, int32_t i, int32_t k) {
    KrGuardVoid([&] {
        if (vrb && Sub(k) && Staaf(i)) Voeg(vrb, i, AfschuivingStaaf(vrb, i, k));
    });
}

// Keeps the lesser of the last entry of brace i and the chord shear. It must directly follow the
// check it is to be compared with, as it replaces whatever entry is last. With 300 in the list, a
// shear of 250 replaces it, criterion and formula included, while a shear of 350 puts the 300
// back.
KR_CAPI void KRVRB_RHS_X_ChordShear_Min(STR_VERBINDING* vrb, int32_t i, int32_t k) {
    KrGuardVoid([&] {
        if (!vrb || !Sub(k) || !Staaf(i) || i > 4) return;
        STR_RES_NORMAALKRACHT& r = vrb->rsn[i];
        // Only an entry that is there is taken back (an empty list would give index -1).
        if (r.Aantal < 1 || r.Aantal > 4) return;
        // Lowering the count first makes it the index of the last entry, with index 0 to 3 after
        // the test above. The entry is copied out before Voeg adds the winner, so the list ends
        // with as many entries as it had.
        --r.Aantal;
        const Cap wand{r.Ntud[r.Aantal], r.Ntud_Kriterium[r.Aantal], r.Formule[r.Aantal]};
        // The chord shear is computed directly rather than appended and taken back: a full list
        // would drop it and the taking back would remove another entry.
        const Cap afsch = AfschuivingStaaf(vrb, i, k);
        // On equal values the existing entry is kept, with its own criterion and formula number.
        Voeg(vrb, i, afsch.N < wand.N ? afsch : wand);
    });
}

// Resistance for a width ratio between 0.85 and 1.0, on the line from chord face failure to side
// wall buckling. At beta 0.925, halfway, a face value of 200 and a side wall value of 300 give
// 250. The side wall uses the first brace of sub-node k, the chord face uses brace i.
KR_CAPI void KRVRB_RHS_TYX_Interpolatie(STR_VERBINDING* vrb, int32_t i, int32_t k) {
    KrGuardVoid([&] {
        if (!vrb || !Sub(k) || !Staaf(i) || !Staaf(vrb->bw[k].iStaaf[1])) return;
        // Side wall at beta 1.0 and chord face at 0.85 computed directly (not appended and taken
        // back), with the same values.
        const float Nsw = ZijWand(vrb, k).N;
        const float Ncf = Vlak085(vrb, i, 0.85f).N;
        const float N = KRUTL_fIntPol(0.85f, 1.0f, vrb->ba.fBeta, Ncf, Nsw);
        // The criterion follows the lower end of the line. With a face value of 200 and a side
        // wall value of 150, beta 0.925 gives 175; the side wall is below that and 68 is recorded.
        // With the two values swapped 69 is recorded, and equal values give 68.
        KRVRB_BuisVerb_Add_NiudCap(vrb, i, N, Nsw <= N ? 68 : 69, 44636);
    });
}

KR_CAPI float KRVRB_BuisVerb_KNovl_Bep_beov(const STR_VERBINDING* vrb, int32_t k) {
    return KrGuard(0.0f, [&] {
        if (!vrb || !Sub(k) || !Eurocode()) return 0.0f;
        const auto [ov, od] = Ov(vrb, k);
        if (!Staaf(ov) || !Staaf(od)) return 0.0f;
        // The overlapped brace comes first in the argument list because it carries the overlapping
        // one; swapping the two would give the width for the reverse overlap.
        return EN3_P18_7_5_2_1_Tabel_7_10_en_7_21_en_7_24_beov(ProfAfm_B(vrb, od), Ti(vrb, od), Fyi(vrb, od),
                                                               ProfAfm_B(vrb, ov), Ti(vrb, ov), Fyi(vrb, ov));
    });
}

KR_CAPI void KRVRB_SHS_KNovl_BraceFailure_80_100(STR_VERBINDING* vrb, int32_t i, int32_t k) {
    KrGuardVoid([&] {
        if (!vrb || !Sub(k)) return;
        const int ov = Ov(vrb, k).ov;
        if (!Staaf(ov)) return;
        // The result is booked on the overlapping brace, whatever i is; here i just determines
        // whether the round-section rule applies. For this overlap range the full width of the
        // overlapping brace counts, together with the effective width on the overlapped brace.
        Voeg(vrb, ov, Bereken([&](float* N, int32_t* c, int32_t* f) {
                 EN3_P18_7_5_2_1_Tabel_7_10_KNovl_BraceFailure_80_100(ProfAfm_H(vrb, ov), ProfAfm_B(vrb, ov),
                                                                      Ti(vrb, ov), vrb->bw[k].fBeffStfOverlapt,
                                                                      Fyi(vrb, ov), GM5(), Rond(vrb, i), N, c, f);
             }));
    });
}

KR_CAPI void KRVRB_SHS_KNovl_BraceFailure_50_80(STR_VERBINDING* vrb, int32_t i, int32_t k) {
    KrGuardVoid([&] {
        if (!vrb || !Sub(k)) return;
        const int ov = Ov(vrb, k).ov;
        if (!Staaf(ov)) return;
        // Unlike the range above 80 per cent, this one takes two effective widths, both stored in
        // the sub-node beforehand, in place of the full width of the overlapping brace.
        Voeg(vrb, ov, Bereken([&](float* N, int32_t* c, int32_t* f) {
                 EN3_P18_7_5_2_1_Tabel_7_10_KNovl_BraceFailure_50_80(
                     ProfAfm_H(vrb, ov), Ti(vrb, ov), vrb->bw[k].fBeffStfOverlappend, vrb->bw[k].fBeffStfOverlapt,
                     Fyi(vrb, ov), GM5(), Rond(vrb, i), N, c, f);
             }));
    });
}

KR_CAPI void KRVRB_SHS_KNovl_BraceFailure_25_50(STR_VERBINDING* vrb, int32_t i, int32_t k,
                                                const STR_KRACHTEN_PER_DRSN* /*kopie*/) {
    KrGuardVoid([&] {
        if (!vrb || !Sub(k)) return;
        const int ov = Ov(vrb, k).ov;
        if (!Staaf(ov)) return;
        // The lowest range also needs the overlap percentage, as the contribution of the side
        // walls grows with it. The choice of range is left to the caller; the percentage is not
        // tested here.
        Voeg(vrb, ov, Bereken([&](float* N, int32_t* c, int32_t* f) {
                 EN3_P18_7_5_2_1_Tabel_7_10_KNovl_BraceFailure_25_50(
                     ProfAfm_H(vrb, ov), Ti(vrb, ov), vrb->bw[k].fBeffStfOverlappend, vrb->bw[k].fBeffStfOverlapt,
                     vrb->bw[k].fOvPerc, Fyi(vrb, ov), GM5(), Rond(vrb, i), N, c, f);
             }));
    });
}

namespace {

// The overlapped brace's resistance from that of the overlapping brace (Tables 7.10 and 7.21).
void Benutting(STR_VERBINDING* v, int k, bool ih) {
    // The overlapping brace's own failure check has to run first, since its capacity is looked up
    // in the list below. The overlapped brace may not be used more heavily than the overlapping
    // one: with equal strengths, 400 on an area of 2000 becomes 500 on an area of 2500.
    const auto [ov, od] = Ov(v, k);
    if (!Staaf(ov) || !Staaf(od)) return;
    float waarde = 0;
    int32_t formule = 0;
    if (Eurocode()) {
        const float Nov = KRVRB_BuisVerb_ZoekCap(v, ov, 0);
        // Area and strength are taken per brace, so the two may differ in both profile and steel
        // grade. The strength is the one at thickness tf.
        const float Aov = v->inv.pg[ov].a, Aod = v->inv.pg[od].a;
        waarde = ih ? EN3_P18_7_6_Tabel_7_21_BenuttGrd(Nov, Aov, FyTf(v, ov), Aod, FyTf(v, od))
                    : EN3_P18_7_5_2_1_Tabel_7_10_BenuttGrd(Nov, Aov, FyTf(v, ov), Aod, FyTf(v, od));
        formule = ih ? 44660 : 44626;
    }
    // An entry is added for the overlapped brace under the older code too, with resistance 0 and
    // formula 0, just as Voeg does for the other modes.
    KRVRB_BuisVerb_Add_NiudCap(v, od, waarde, 72, formule);
}

}  // namespace

KR_CAPI void KRVRB_SHS_KNovl_BenuttGrdOverlapteWandstf(STR_VERBINDING* vrb, int32_t k,
                                                       const STR_KRACHTEN_PER_DRSN* /*kopie*/) {
    KrGuardVoid([&] {
        if (vrb && Sub(k)) Benutting(vrb, k, false);
    });
}

// ---- I and H chords, Table 7.21 ----

KR_CAPI float KRVRB_H_I_Bep_bw(const STR_VERBINDING* vrb, int32_t i) {
    // The spread of the brace force into the chord web depends on the chord's flange thickness and
    // root radius, besides the height, wall and angle of the brace. The result is returned and not
    // stored.
    return KrGuard(0.0f, [&] {
        if (!vrb || !Staaf(i) || !Eurocode()) return 0.0f;
        const STR_PROFIEL_GEG& c = vrb->inv.pg[0];
        return EN3_P18_7_6_Tabel_7_21_Bep_bw(c.tf, c.r, ProfAfm_H(vrb, i), Ti(vrb, i), SinHoek(vrb, i));
    });
}

KR_CAPI float KRVRB_H_I_Bep_beff(const STR_VERBINDING* vrb, int32_t i, int32_t soort) {
    return KrGuard(0.0f, [&] {
        if (!vrb || !Staaf(i) || !Eurocode()) return 0.0f;
        const STR_PROFIEL_GEG& c = vrb->inv.pg[0];
        const float tfi = vrb->inv.pg[i].tf;
        return EN3_P18_7_6_Tabel_7_21_Bep_beff(soort, c.tw, c.tf, c.r, Fy(vrb, 0, c.tf), ProfAfm_H(vrb, i),
                                               ProfAfm_B(vrb, i), tfi, Fy(vrb, i, tfi));
    });
}

// Returns 1 when the brace failure check is needed. The guard's fallback value is 1, so a failure
// inside asks for the check instead of skipping it, whereas invalid input and the older code give
// 0. A sub-node with one brace also gives 0, since the rule compares two.
KR_CAPI int32_t KRVRB_I_H_IsToetsBraceFailureNodig(const STR_VERBINDING* vrb, int32_t k) {
    return KrGuard(1, [&] {
        if (!vrb || !Sub(k) || !Eurocode()) return 0;
        const STR_BUISVERBINDING_WANDSTAVEN& w = vrb->bw[k];
        const int a = w.iStaaf[1], b = w.iStaaf[2];
        if (!Staaf(a) || !Staaf(b)) return 0;
        // The chord width is found through iStaaf[0], which SubKnoop does not set, so it must
        // already hold the chord's index. The shape of brace 1 stands for both braces.
        return EN3_P18_7_6_Tabel_7_21_IsToetsBraceFailureNodig(ProfAfm_B(vrb, w.iStaaf[0]), vrb->inv.pg[0].tf,
                                                              vrb->inv.pg[1].type, ProfAfm_B(vrb, a),
                                                              ProfAfm_B(vrb, b), w.fGap, vrb->ba.fBeta) != 0
                   ? 1
                   : 0;
    });
}

// Takes no separate member index: the first brace of the sub-node supplies the angle and the
// stored web width fBmStaaf, and also receives the entry.
KR_CAPI void KRVRB_I_H_TYX_ChordWebYielding(STR_VERBINDING* vrb, int32_t k) {
    KrGuardVoid([&] {
        if (!vrb || !Sub(k)) return;
        const int a = vrb->bw[k].iStaaf[1];
        if (!Staaf(a)) return;
        Voeg(vrb, a, Bereken([&](float* N, int32_t* c, int32_t* f) {
                 EN3_P18_7_6_Tabel_7_21_TYX_ChordWebYielding(Fy0(vrb), T0(vrb), Bm(vrb, k, a), GM5(), SinHoek(vrb, a),
                                                             N, c, f);
             }));
    });
}

KR_CAPI void KRVRB_I_H_TYX_BraceFailure(STR_VERBINDING* vrb, int32_t k) {
    KrGuardVoid([&] {
        if (!vrb || !Sub(k)) return;
        const int a = vrb->bw[k].iStaaf[1];
        if (!Staaf(a)) return;
        Voeg(vrb, a, Bereken([&](float* N, int32_t* c, int32_t* f) {
                 EN3_P18_7_6_Tabel_7_21_TYX_BraceFailure(Fyi(vrb, a), Ti(vrb, a), Beff(vrb, k, a), GM5(), N, c, f);
             }));
    });
}

// Web check for one brace of a K gap joint. Unlike the T, Y and X version it works for the brace i
// passed in, so it is called once per brace, each with its own web width and angle.
KR_CAPI void KRVRB_I_H_KNgap_ChordWebStability(STR_VERBINDING* vrb, int32_t i, int32_t k) {
    KrGuardVoid([&] {
        if (!vrb || !Sub(k) || !Staaf(i)) return;
        Voeg(vrb, i, Bereken([&](float* N, int32_t* c, int32_t* f) {
                 EN3_P18_7_6_Tabel_7_21_KNgap_ChordWebStability(Fy0(vrb), T0(vrb), Bm(vrb, k, i), GM5(),
                                                                SinHoek(vrb, i), N, c, f);
             }));
    });
}

// Accepts just the two chord sides, 0 and 4; a brace index is ignored. The sub-node's shear area
// fAv and shear resistance fFvud must be set, and V is the shear in the gap. Note the order k, i,
// the reverse of KRVRB_RHS_KNgap_ChordShear_chord; both are integers, so a swap compiles.
KR_CAPI void KRVRB_I_H_KNgap_ChordShear_chord(STR_VERBINDING* vrb, int32_t k, int32_t i, float V) {
    KrGuardVoid([&] {
        if (!vrb || !Sub(k) || (i != 0 && i != 4)) return;
        Voeg(vrb, i, Bereken([&](float* N, int32_t* c, int32_t* f) {
                 EN3_P18_7_6_Tabel_7_21_KNgap_ChordShear_chord(vrb->inv.pg[0].a, vrb->bw[k].fAv, Fy0(vrb), GM5(), V,
                                                               vrb->bw[k].fFvud, N, c, f);
             }));
    });
}

KR_CAPI void KRVRB_I_H_KNgap_ChordShear_brace(STR_VERBINDING* vrb, int32_t i, int32_t k) {
    KrGuardVoid([&] {
        if (!vrb || !Sub(k) || !Staaf(i)) return;
        Voeg(vrb, i, Bereken([&](float* N, int32_t* c, int32_t* f) {
                 EN3_P18_7_6_Tabel_7_21_KNgap_ChordShear_brace(Fy0(vrb), vrb->bw[k].fAv, GM5(), SinHoek(vrb, i), N, c,
                                                               f);
             }));
    });
}

// Depends on the stored effective width of brace i. KRVRB_I_H_IsToetsBraceFailureNodig decides
// whether the check is required; this function does not consult it.
KR_CAPI void KRVRB_I_H_KNgap_BraceFailure(STR_VERBINDING* vrb, int32_t i, int32_t k) {
    KrGuardVoid([&] {
        if (!vrb || !Sub(k) || !Staaf(i)) return;
        Voeg(vrb, i, Bereken([&](float* N, int32_t* c, int32_t* f) {
                 EN3_P18_7_6_Tabel_7_21_KNgap_BraceFailure(Fyi(vrb, i), Ti(vrb, i), Beff(vrb, k, i), GM5(), N, c, f);
             }));
    });
}

// The arguments are k, i here, against i, k in the KRVRB_SHS_KNovl functions. The role of i
// differs too: it supplies the sizes and receives the entry, so the caller must pass the
// overlapping brace itself.
KR_CAPI void KRVRB_I_H_KNovl_BraceFailure_80_100(STR_VERBINDING* vrb, int32_t k, int32_t i) {
    KrGuardVoid([&] {
        if (!vrb || !Sub(k) || !Staaf(i)) return;
        Voeg(vrb, i, Bereken([&](float* N, int32_t* c, int32_t* f) {
                 EN3_P18_7_6_Tabel_7_21_KNovl_BraceFailure_80_100(ProfAfm_H(vrb, i), ProfAfm_B(vrb, i), Ti(vrb, i),
                                                                  vrb->bw[k].fBeffStfOverlapt, Fyi(vrb, i), GM5(),
                                                                  Rond(vrb, i), N, c, f);
             }));
    });
}

KR_CAPI void KRVRB_I_H_KNovl_BraceFailure_50_80(STR_VERBINDING* vrb, int32_t k, int32_t i) {
    KrGuardVoid([&] {
        if (!vrb || !Sub(k) || !Staaf(i)) return;
        Voeg(vrb, i, Bereken([&](float* N, int32_t* c, int32_t* f) {
                 EN3_P18_7_6_Tabel_7_21_KNovl_BraceFailure_50_80(ProfAfm_H(vrb, i), Ti(vrb, i),
                                                                 vrb->bw[k].fBeffStfOverlappend,
                                                                 vrb->bw[k].fBeffStfOverlapt, Fyi(vrb, i), GM5(),
                                                                 Rond(vrb, i), N, c, f);
             }));
    });
}

// Brace i must be the overlapping brace, because both stored overlap widths and the percentage
// describe that brace. The resistance is also what the overlapped brace's value is derived from
// afterwards.
KR_CAPI void KRVRB_I_H_KNovl_BraceFailure_25_50(STR_VERBINDING* vrb, int32_t k, int32_t i) {
    KrGuardVoid([&] {
        if (!vrb || !Sub(k) || !Staaf(i)) return;
        Voeg(vrb, i, Bereken([&](float* N, int32_t* c, int32_t* f) {
                 EN3_P18_7_6_Tabel_7_21_KNovl_BraceFailure_25_50(
                     ProfAfm_H(vrb, i), Ti(vrb, i), vrb->bw[k].fBeffStfOverlappend, vrb->bw[k].fBeffStfOverlapt,
                     vrb->bw[k].fOvPerc, Fyi(vrb, i), GM5(), Rond(vrb, i), N, c, f);
             }));
    });
}

KR_CAPI void KRVRB_I_H_KNovl_BenuttGrdOverlapteWandstf(STR_VERBINDING* vrb, int32_t k,
                                                       const STR_KRACHTEN_PER_DRSN* /*kopie*/) {
    KrGuardVoid([&] {
        if (vrb && Sub(k)) Benutting(vrb, k, true);
    });
}

// ---- factors, limits and ranges ----

KR_CAPI float KRVRB_BuisVerb_Bep_MinOvlPerc() {
    // The fallback of 100 per cent is the strictest minimum: without a Eurocode value, a partial
    // overlap does not reach it.
    return KrGuard(100.0f, [] { return Eurocode() ? EN3_P18_7_1_2_h6_Bep_MinOvlPerc() : 100.0f; });
}

KR_CAPI float KRVRB_BuisVerb_Bep_n_of_np(float Sigma0Ed, float fy0, float GammaMj) {
    return KrGuard(0.0f, [&] { return Eurocode() ? EN3_P18_1_5_h5_Bep_n_of_np(Sigma0Ed, fy0, GammaMj) : 0.0f; });
}

// Chord stress factor for a circular chord. Zero under the older code is no usable factor, but the
// resistances that multiply by it are not calculated then either.
KR_CAPI float KRVRB_CHS_Bep_fNr(float fNr) {
    return KrGuard(0.0f, [&] { return Eurocode() ? EN3_P18_7_4_2_Tabel_7_2_kp(fNr) : 0.0f; });
}

// The gap factor combines the chord slenderness gamma with the gap measured against the wall
// thickness t0, so gap and t0 must be in the same unit.
KR_CAPI float KRVRB_CHS_Bep_fn_gamma_gr(float fGamma, float gap, float t0) {
    return KrGuard(0.0f, [&] { return Eurocode() ? EN3_P18_7_4_2_Tabel_7_2_kg(fGamma, gap, t0) : 0.0f; });
}

// The factor depends on beta as well as on chord stress, so the caller must pass the same beta as
// in the resistance formula it multiplies.
KR_CAPI float KRVRB_SHS_Bep_fN(float fN, float fBeta) {
    return KrGuard(0.0f, [&] { return Eurocode() ? EN3_P18_7_5_2_1_Tabel_7_10_kn(fN, fBeta) : 0.0f; });
}

KR_CAPI float KRVRB_RHS_Bep_fN(float fNr, float fBeta) {
    return KrGuard(0.0f, [&] { return Eurocode() ? EN3_P18_7_5_2_1_Tabel_7_11_en_7_12_kn(fNr, fBeta) : 0.0f; });
}

// Formula number 1 selects 5.1a and any other value 5.1b. Under the older code both limits keep
// what the caller put in them, so they need a starting value.
KR_CAPI void KRVRB_BuisVerb_GrensExcRandstaaf(float h0, int32_t iFrmNr, float* fExcMin, float* fExcMax) {
    KrGuardVoid([&] {
        if (!Eurocode()) return;
        if (iFrmNr == 1) EN3_P18_5_1_5_frm_5_1a(h0, fExcMin, fExcMax);
        else EN3_P18_5_1_5_frm_5_1b(h0, fExcMin, fExcMax);
    });
}

// The outcome and the article are written just for the Eurocode variants; the caller has to
// initialise both.
KR_CAPI void KRVRB_BuisVerb_VoldoetOverlapping(float ti, float fyi, float tj, float fyj, int32_t* bOverlappingOk,
                                               int32_t* iArt) {
    KrGuardVoid([&] {
        if (Eurocode()) EN3_P18_7_1_2_h7_VoldoetOverlapping(ti, fyi, tj, fyj, bOverlappingOk, iArt);
    });
}

// Fetches the limits for one quantity and row of the circular-chord table. Nothing is written
// under the older code, so the four outputs must have values beforehand. This holds for the other
// range functions below too.
KR_CAPI void KRVRB_CHS_Range(int32_t bVerborgenNaadGelast, int32_t grootheid, int32_t rij, float t1, float t2,
                             float* ondergrens, float* bovengrens, int32_t* bKlasse, int32_t* iArt) {
    KrGuardVoid([&] {
        if (Eurocode())
            EN3_P18_7_4_1_Tabel_7_1_CHS_Range(bVerborgenNaadGelast, grootheid, rij, t1, t2, ondergrens, bovengrens,
                                              bKlasse, iArt);
    });
}

KR_CAPI void KRVRB_SHS_Range(int32_t eVerbType, int32_t grootheid, int16_t ePrfTypeWandstaaf, float ongebruikt,
                             float* ondergrens, float* bovengrens, int32_t* iArt) {
    KrGuardVoid([&] {
        if (Eurocode())
            EN3_P18_7_5_2_1_Tabel_7_9_SHS_Range(eVerbType, grootheid, ePrfTypeWandstaaf, ongebruikt, ondergrens,
                                                bovengrens, iArt);
    });
}

KR_CAPI void KRVRB_RHS_Range(int32_t eVerbType, int32_t bVerborgenNaadGelast, int32_t grootheid, int32_t rij,
                             int32_t soort, int16_t ePrfTypeWandstaaf, float b0, float t0, float beta, float* ondergrens,
                             float* bovengrens, int32_t* bKlasse, int32_t* iArt) {
    KrGuardVoid([&] {
        if (Eurocode())
            EN3_P18_7_5_2_1_Tabel_7_8_RHS_Range(eVerbType, bVerborgenNaadGelast, grootheid, rij, soort,
                                                ePrfTypeWandstaaf, b0, t0, beta, ondergrens, bovengrens, bKlasse, iArt);
    });
}

// Takes the brace shape as a round or not-round flag, where the square and rectangular versions
// take the profile type; passing a type number here would read as round for any non-zero value.
KR_CAPI void KRVRB_H_I_Range(int32_t eVerbType, int32_t bIsRondeBuis, int32_t bVerborgenNaadGelast, int32_t grootheid,
                             int32_t rij, float* ondergrens, float* bovengrens, int32_t* bKlasse, int32_t* iArt) {
    KrGuardVoid([&] {
        if (Eurocode())
            EN3_P18_7_6_Tabel_7_20_H_I_Range(eVerbType, bIsRondeBuis, bVerborgenNaadGelast, grootheid, rij, ondergrens,
                                             bovengrens, bKlasse, iArt);
    });
}

// ---- widths and shear areas ----

KR_CAPI float KRVRB_RHS_Bep_bep(const STR_VERBINDING* vrb, int32_t i) {
    // Effective punching width, from the chord's width and wall and the brace width. No strengths
    // enter, in contrast to the effective width for brace failure in the next function.
    return KrGuard(0.0f, [&] {
        if (!vrb || !Staaf(i) || !Eurocode()) return 0.0f;
        return EN3_P18_7_5_2_1_Tabel_7_11_en_7_12_bep(ProfAfm_B(vrb, 0), T0(vrb), ProfAfm_B(vrb, i));
    });
}

KR_CAPI float KRVRB_RHS_Bep_beff(const STR_VERBINDING* vrb, int32_t i) {
    return KrGuard(0.0f, [&] {
        if (!vrb || !Staaf(i) || !Eurocode()) return 0.0f;
        // The strengths of chord and brace are weighed against each other here, each at its own
        // wall thickness, so a change of steel grade changes the width.
        return EN3_P18_7_5_2_1_Tabel_7_11_en_7_12_beff(ProfAfm_B(vrb, 0), T0(vrb), Fy0(vrb), ProfAfm_B(vrb, i),
                                                       Ti(vrb, i), Fyi(vrb, i));
    });
}

KR_CAPI float KRVRB_BuisVerb_Bep_alpha_tbv_Av(const STR_VERBINDING* vrb, int32_t k) {
    return KrGuard(0.0f, [&] {
        if (!vrb || !Sub(k) || !Eurocode()) return 0.0f;
        // The share of the chord flange that helps to carry shear falls as the gap grows, so the
        // sub-node's gap must be known first. The shape of brace 1 decides the rule for the joint.
        return EN3_P18_7_5_2_1_Tabel_7_12_en_7_21_Bep_alpha(vrb->inv.pg[1].type, vrb->inv.pg[0].tf, vrb->bw[k].fGap);
    });
}

KR_CAPI float KRVRB_BuisVerb_Bep_Av(const STR_VERBINDING* vrb, int32_t k) {
    return KrGuard(0.0f, [&] {
        if (!vrb || !Sub(k) || !Eurocode()) return 0.0f;
        const STR_PROFIEL_GEG& c = vrb->inv.pg[0];
        const float alpha = KRVRB_BuisVerb_Bep_alpha_tbv_Av(vrb, k);
        return KRVRB_BuisVerb_IsIH(vrb)
                   ? EN3_P18_7_5_2_1_Tabel_7_21_Bep_Av(c.a, ProfAfm_B(vrb, 0), c.tw, c.tf, c.r, alpha)
                   : EN3_P18_7_5_2_1_Tabel_7_12_Bep_Av(ProfAfm_H(vrb, 0), ProfAfm_B(vrb, 0), c.tf, alpha);
    });
}

// ---- circular chord ----

namespace {

// For a circular section the height serves as the diameter. Kp depends on the chord alone, Kg also
// on the gap of the sub-node, so Kg differs between the two sides of a KT joint when their gaps
// differ.
float D(const STR_VERBINDING* v, int i) { return ProfAfm_H(v, i); }
float Kp(const STR_VERBINDING* v) { return KRVRB_CHS_Bep_fNr(v->ba.fNverh); }
float Kg(const STR_VERBINDING* v, int k) { return KRVRB_CHS_Bep_fn_gamma_gr(v->ba.fGamma, v->bw[k].fGap, T0(v)); }

}  // namespace

// The T and Y formula takes the chord slenderness gamma, which the X version below does not. Both
// use the joint's beta and the chord stress factor.
KR_CAPI void KRVRB_CHS_TY_ChordFaceFailure(STR_VERBINDING* vrb, int32_t i) {
    KrGuardVoid([&] {
        if (!vrb || !Staaf(i)) return;
        Voeg(vrb, i, Bereken([&](float* N, int32_t* c, int32_t* f) {
                 EN3_P18_7_4_2_Tabel_7_2_TY_ChordFaceFailure(T0(vrb), SinHoek(vrb, i), Fy0(vrb), GM5(), vrb->ba.fGamma,
                                                             vrb->ba.fBeta, Kp(vrb), N, c, f);
             }));
    });
}

KR_CAPI void KRVRB_CHS_X_ChordFaceFailure(STR_VERBINDING* vrb, int32_t i) {
    KrGuardVoid([&] {
        if (!vrb || !Staaf(i)) return;
        Voeg(vrb, i, Bereken([&](float* N, int32_t* c, int32_t* f) {
                 EN3_P18_7_4_2_Tabel_7_2_X_ChordFaceFailure(T0(vrb), SinHoek(vrb, i), Fy0(vrb), GM5(), vrb->ba.fBeta,
                                                            Kp(vrb), N, c, f);
             }));
    });
}

namespace {

// The compressed brace of K sub-node k (brace 1 of Table 7.2), else brace i itself.
int GedrukteStaaf(const STR_VERBINDING* v, int k, int i) {
    // Picks a brace just when exactly one of the two is in compression: forces of -120 and 80 give
    // a, and 80 and -120 give b. With two compressed braces, or none, the caller's own brace i is
    // returned. An absent brace counts as force 0.
    const int a = v->bw[k].iStaaf[1], b = v->bw[k].iStaaf[2];
    const float na = Staaf(a) ? v->inv.kra_cur.kra[a].fN : 0.0f, nb = Staaf(b) ? v->inv.kra_cur.kra[b].fN : 0.0f;
    if (na < 0 && nb >= 0) return a;
    if (nb < 0 && na >= 0) return b;
    return i;
}

// Case 1 takes brace a of the sub-node, case 2 brace b; the capacity goes to member i.
void ChsKN(STR_VERBINDING* v, int i, int k, bool geval1) {
    // Brace j supplies the angle, while i receives the entry; the two need not be the same. The
    // diameter comes from the compressed brace: with 100 in compression and 60 in tension, both
    // cases calculate with 100.
    const int j = v->bw[k].iStaaf[geval1 ? 1 : 2];
    if (!Staaf(i) || !Staaf(j)) return;
    // Table 7.2 (K joints): N2,Rd = (sin θ1/sin θ2) N1,Rd, so both braces take d1/d0 of the
    // compressed brace and each its own sin θ; the tension brace never takes its own d/d0.
    const float d1 = D(v, GedrukteStaaf(v, k, j));
    Voeg(v, i, Bereken([&](float* N, int32_t* c, int32_t* f) {
             if (geval1)
                 EN3_P18_7_4_2_Tabel_7_2_KN_ChordFaceFailure_geval1(D(v, 0), T0(v), d1, SinHoek(v, j), Fy0(v),
                                                                    GM5(), Kg(v, k), Kp(v), N, c, f);
             else
                 EN3_P18_7_4_2_Tabel_7_2_KN_ChordFaceFailure_geval2(D(v, 0), T0(v), d1, SinHoek(v, j), Fy0(v),
                                                                    GM5(), Kg(v, k), Kp(v), N, c, f);
         }));
}

}  // namespace

KR_CAPI void KRVRB_CHS_KN_ChordFaceFailure_geval1(STR_VERBINDING* vrb, int32_t i, int32_t k) {
    KrGuardVoid([&] {
        if (vrb && Sub(k)) ChsKN(vrb, i, k, true);
    });
}

KR_CAPI void KRVRB_CHS_KN_ChordFaceFailure_geval2(STR_VERBINDING* vrb, int32_t i, int32_t k) {
    KrGuardVoid([&] {
        if (vrb && Sub(k)) ChsKN(vrb, i, k, false);
    });
}

// Works on a single brace without a sub-node, so no gap enters. Here each brace does use its own
// diameter, unlike the chord face check for K joints.
KR_CAPI void KRVRB_CHS_PunchingShear(STR_VERBINDING* vrb, int32_t i) {
    KrGuardVoid([&] {
        if (!vrb || !Staaf(i)) return;
        Voeg(vrb, i, Bereken([&](float* N, int32_t* c, int32_t* f) {
                 EN3_P18_7_4_2_Tabel_7_2_PunchingShear(D(vrb, 0), T0(vrb), D(vrb, i), SinHoek(vrb, i), Fy0(vrb), GM5(),
                                                       N, c, f);
             }));
    });
}

// ---- rectangular chord, K gap joints and the square tables ----

KR_CAPI void KRVRB_SHS_TYX_ChordFaceFailure(STR_VERBINDING* vrb, int32_t i) {
    // The beta for the whole joint is used both in the formula and in the stress factor, so the
    // two stay consistent.
    KrGuardVoid([&] {
        if (!vrb || !Staaf(i)) return;
        Voeg(vrb, i, Bereken([&](float* N, int32_t* c, int32_t* f) {
                 const float beta = vrb->ba.fBeta;
                 EN3_P18_7_5_2_1_Tabel_7_10_TYX_ChordFaceFailure(T0(vrb), SinHoek(vrb, i), Fy0(vrb), GM5(), beta,
                                                                 KRVRB_SHS_Bep_fN(vrb->ba.fNverh, beta), Rond(vrb, i),
                                                                 N, c, f);
             }));
    });
}

KR_CAPI void KRVRB_SHS_KNgap_ChordFaceFailure(STR_VERBINDING* vrb, int32_t i, int32_t k) {
    KrGuardVoid([&] {
        if (!vrb || !Sub(k) || !Staaf(i)) return;
        const int a = vrb->bw[k].iStaaf[1], b = vrb->bw[k].iStaaf[2];
        if (!Staaf(a) || !Staaf(b)) return;
        // Table 7.10 (K gap): beta = (b1 + b2 + h1 + h2)/(4 b0) of the two braces of this sub-node
        // (of a KT joint too; its three-brace mean belongs to the rule of Table 7.15).
        const float b0 = ProfAfm_B(vrb, 0);
        // For square braces h equals b, so the sum of four sizes reduces to two widths over 2 b0:
        // widths of 80 and 100 on a chord of 150 give 180 / 300 = 0.6. A chord width that is not
        // positive gives 0.
        const float beta = b0 > 0 ? (ProfAfm_B(vrb, a) + ProfAfm_B(vrb, b)) / (2 * b0) : 0.0f;
        Voeg(vrb, i, Bereken([&](float* N, int32_t* c, int32_t* f) {
                 EN3_P18_7_5_2_1_Tabel_7_10_KNgap_ChordFaceFailure(
                     b0, T0(vrb), ProfAfm_B(vrb, a), ProfAfm_B(vrb, b), SinHoek(vrb, i), Fy0(vrb), GM5(),
                     vrb->ba.fGamma, KRVRB_SHS_Bep_fN(vrb->ba.fNverh, beta), Rond(vrb, i), N, c, f);
             }));
    });
}

// Both braces of the sub-node determine the width term; brace i contributes its angle and receives
// the entry. A sub-node with one brace adds nothing.
KR_CAPI void KRVRB_RHS_KNgap_ChordFaceFailure(STR_VERBINDING* vrb, int32_t i, int32_t k) {
    KrGuardVoid([&] {
        if (!vrb || !Sub(k) || !Staaf(i)) return;
        const int a = vrb->bw[k].iStaaf[1], b = vrb->bw[k].iStaaf[2];
        if (!Staaf(a) || !Staaf(b)) return;
        // k_n takes beta of the two braces of this sub-node, as the width term does.
        const float b0 = ProfAfm_B(vrb, 0);
        // Heights count here because rectangular braces need not be square: widths 80 and 100 with
        // heights 120 and 100 on a chord of 200 give 400 / 800 = 0.5.
        const float beta = b0 > 0 ? (ProfAfm_B(vrb, a) + ProfAfm_B(vrb, b) + ProfAfm_H(vrb, a) + ProfAfm_H(vrb, b)) /
                                        (4 * b0)
                                  : 0.0f;
        Voeg(vrb, i, Bereken([&](float* N, int32_t* c, int32_t* f) {
                 EN3_P18_7_5_2_1_Tabel_7_12_KNgap_ChordFaceFailure(
                     b0, T0(vrb), ProfAfm_H(vrb, a), ProfAfm_H(vrb, b), ProfAfm_B(vrb, a),
                     ProfAfm_B(vrb, b), SinHoek(vrb, i), Fy0(vrb), GM5(), vrb->ba.fGamma,
                     KRVRB_RHS_Bep_fN(vrb->ba.fNverh, beta), Rond(vrb, a), N, c, f);
             }));
    });
}

KR_CAPI void KRVRB_RHS_KNgap_ChordShear_chord(STR_VERBINDING* vrb, int32_t i, int32_t k, float V) {
    KrGuardVoid([&] {
        if (!vrb || !Sub(k) || (i != 0 && i != 4)) return;
        Voeg(vrb, i, Bereken([&](float* N, int32_t* c, int32_t* f) {
                 // Chord side 4 has its own strength record in pa but shares profile 0, so the
                 // strength is read with i while the thickness and strength table come from the
                 // chord profile.
                 const float fy = KRSTL_Bep_fyd_afh_van_t(vrb->inv.pa[i].fyd, T0(vrb), vrb->inv.pg[0].keuze_fymd);
                 EN3_P18_7_5_2_1_Tabel_7_12_KNgap_ChordShear_chord(vrb->inv.pg[0].a, vrb->bw[k].fAv, fy, GM5(), V,
                                                                   vrb->bw[k].fFvud, N, c, f);
             }));
    });
}

// Needs the effective width stored for brace i in sub-node k; a width left at 0 would lower the
// resistance without any warning.
KR_CAPI void KRVRB_RHS_KNgap_BraceFailure(STR_VERBINDING* vrb, int32_t i, int32_t k) {
    KrGuardVoid([&] {
        if (!vrb || !Sub(k) || !Staaf(i)) return;
        Voeg(vrb, i, Bereken([&](float* N, int32_t* c, int32_t* f) {
                 EN3_P18_7_5_2_1_Tabel_7_12_KNgap_BraceFailure(ProfAfm_H(vrb, i), ProfAfm_B(vrb, i), Ti(vrb, i),
                                                               Beff(vrb, k, i), Fyi(vrb, i), GM5(), Rond(vrb, i), N, c,
                                                               f);
             }));
    });
}

KR_CAPI void KRVRB_RHS_KNgap_PunchingShear(STR_VERBINDING* vrb, int32_t i, int32_t k) {
    KrGuardVoid([&] {
        if (!vrb || !Sub(k) || !Staaf(i)) return;
        Voeg(vrb, i, Bereken([&](float* N, int32_t* c, int32_t* f) {
                 // Besides the effective punching width this version takes the brace's full width,
                 // which the T, Y and X version does not. Beta and gamma are those of the whole
                 // joint, also for a sub-node of a KT joint.
                 EN3_P18_7_5_2_1_Tabel_7_12_PunchingShear(T0(vrb), Fy0(vrb), GM5(), SinHoek(vrb, i), ProfAfm_H(vrb, i),
                                                          ProfAfm_B(vrb, i), Bep(vrb, k, i), vrb->ba.fBeta,
                                                          vrb->ba.fGamma, N, c, f);
             }));
    });
}
