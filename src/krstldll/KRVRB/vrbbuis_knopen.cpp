/*
 * Divides an overlapped or three-brace lattice joint into one to three sub-nodes, chosen from
 * brace gaps and force signs. The small helpers each write a sub-node's kind, braces, gap and,
 * where braces overlap, its percentage; the two Init routines pick them and set the sub-node count
 * and the mean width ratio. A sub-node's gap has to be stored before its overlap is computed from
 * it. The forces come from the working copy of Werk(), which must be filled beforehand and which
 * the KT set-up changes.
 */
#include "vrbbuis_knopen.h"

#include <algorithm>
#include <cmath>

#include "KRSTL.h"
#include "StlCapaciteit.h"
#include "kr_guard.h"
#include "krutl.h"
#include "vrbbuis_intern.h"
#include "vrbbuisgap.h"

namespace {

using namespace vrbbuis;

float Gap(const STR_VERBINDING* v, int a, int b) { return KRVRB_BuisVerb_Bep_Gap(v, a, b); }

// Sub-node k of kind 16: brace ov overlapping brace od, with its overlap.
void Overlapt(STR_VERBINDING* v, int k, int ov, int od) {
    SubKnoop(v, k, kKovl, 0);
    v->bw[k].iStfOverlappend = ov;
    v->bw[k].iStfOverlapt = od;
    // Reads the gap and the overlapping brace of sub-node k, so both must be stored before this
    // call.
    v->bw[k].fOvPerc = KRVRB_BuisVerb_Bep_Overlap(v, k);
}

// Brace 3 alone as X sub-node k, with its gap to the nearest diagonal (not left unset).
void Staaf3AlsX(STR_VERBINDING* v, int k) {
    SubKnoop(v, k, kX, 3);
    v->bw[k].fGap = std::min(Gap(v, 1, 3), Gap(v, 2, 3));
}

// P(a): brace a against brace 3, an X sub-node with a gap or a on 3 overlapping.
int P(STR_VERBINDING* v, int k, int a) {
    // A gap of exactly 0 still counts as a gap. The returned kind tells the caller whether brace 3
    // is already covered by an overlap.
    const float g = Gap(v, a, 3);
    v->bw[k].fGap = g;
    if (g >= 0) SubKnoop(v, k, kX, a);
    else Overlapt(v, k, a, 3);
    return v->bw[k].eVerbType;
}

// K(x, y) with gap g: a gap sub-node of x (compressed) and y, or the brace other than 3 on 3.
void K(STR_VERBINDING* v, int k, int x, int y, float g) {
    // The gap is stored first because Overlapt turns it into a percentage. On overlap the order x,
    // y is dropped: K(v, 1, 3, 2, -10) makes brace 2 overlap brace 3.
    v->bw[k].fGap = g;
    if (g >= 0) SubKnoop(v, k, kKgap, x, y);
    else Overlapt(v, k, x == 3 ? y : x, 3);
}

// Brace a against brace 3 from sub-node k on: one overlap sub-node (k in all), or X sub-nodes of
// a and of 3 with a gap (k + 1 in all).
void OverlapOfX(STR_VERBINDING* v, int k, int a) {
    // Sets the sub-node count itself. From k = 2, a gap of -5 gives one overlap sub-node and count
    // 2; a gap of 10 gives X sub-nodes 2 and 3 and count 3.
    const float g = Gap(v, a, 3);
    v->bw[k].fGap = g;
    if (g < 0) {
        Overlapt(v, k, a, 3);
        v->ba.iAantalSubKnopen = k;
    } else {
        SubKnoop(v, k, kX, a);
        Staaf3AlsX(v, k + 1);
        v->ba.iAantalSubKnopen = k + 1;
    }
}

}  // namespace

KR_CAPI float KRVRB_BuisVerb_Bep_Overlap(const STR_VERBINDING* vrb, int32_t k) {
    return KrGuard(0.0f, [&] {
        if (!vrb || k < 1 || k > 3) return 0.0f;
        const int j = vrb->bw[k].iStfOverlappend;
        if (!Staaf(j)) return 0.0f;
        // p is the brace's footprint along the chord, q the overlapped length. With h = 100 at 30
        // degrees p = 200, so a gap of -50 gives 25 per cent; a positive gap clamps to 0.
        const float p = KRUTL_fSafeDivide(ProfAfm_H(vrb, j), SinHoek(vrb, j), 0.0f, 1e-15f);
        const float q = -vrb->bw[k].fGap;
        const float lambda = KRUTL_fSafeDivide(100.0f * q, p, 0.0f, 1e-15f);
        return std::clamp(lambda, 0.0f, 100.0f);
    });
}

void KRVRB_BuisVerb_Init_KN_Overlap(STR_VERBINDING* vrb) {
    Knoop& kn = Werk();
    STR_VERBINDING* v = vrb;
    v->ba.fBeta = (ProfAfm_B(v, 1) + ProfAfm_B(v, 2) + ProfAfm_H(v, 1) + ProfAfm_H(v, 2)) / (4 * ProfAfm_B(v, 0));
    v->ba.iAantalSubKnopen = 1;
    const bool eenDoor = v->inv.pa[1].eIsWandstaafDoorgaand == 1;
    const int ov = eenDoor ? 2 : 1, od = eenDoor ? 1 : 2;
    if (std::fabs(kn.N(ov)) >= KRSTL_NGrensWaarde(v->inv.pg[ov].a)) SubKnoop(v, 1, kKovl, 0);
    else SubKnoop(v, 1, kX, od);  // an overlapping brace without force: the other as an X joint
    // The pair is recorded for the X choice as well, since SubKnoop leaves these fields alone and
    // the percentage needs the overlapping brace.
    v->bw[1].iStfOverlappend = ov;
    v->bw[1].iStfOverlapt = od;
    v->bw[1].fOvPerc = KRVRB_BuisVerb_Bep_Overlap(v, 1);
}

void KRVRB_BuisVerb_Init_KT(STR_VERBINDING* vrb) {
    Knoop& kn = Werk();
    STR_VERBINDING* v = vrb;
    const int16_t t0 = v->inv.pg[0].type;
    float beta = 0;
    const float b0 = ProfAfm_B(v, 0);
    if (t0 == kCHS && b0 > 0) beta = (ProfAfm_B(v, 1) + ProfAfm_B(v, 2) + ProfAfm_B(v, 3)) / (3 * b0);
    else if (t0 == kRHS && b0 > 0)
        beta = (ProfAfm_B(v, 1) + ProfAfm_B(v, 2) + ProfAfm_B(v, 3) + ProfAfm_H(v, 1) + ProfAfm_H(v, 2) +
                ProfAfm_H(v, 3)) /
               (6 * b0);
    v->ba.fBeta = beta;
    const int s1 = Teken(kn.N(1)), s2 = Teken(kn.N(2)), s3 = Teken(kn.N(3));
    auto is = [&](int a, int b, int c) { return s1 == a && s2 == b && s3 == c; };
    int& n = v->ba.iAantalSubKnopen;
    if (is(1, 1, 1) || is(-1, -1, -1) || is(0, 0, 0)) {
        const int a = P(v, 1, 1), b = P(v, 2, 2);
        n = 2;
        // An overlap sub-node already contains brace 3. It needs a sub-node of its own just when
        // both diagonals stand clear of it.
        if (a == kX && b == kX) {
            n = 3;
            Staaf3AlsX(v, 3);
        }
    } else if (is(1, 0, 0) || is(-1, 0, 0)) {
        n = 1;
        P(v, 1, 1);
    } else if (is(0, 1, 0) || is(0, -1, 0)) {
        n = 1;
        P(v, 1, 2);
    } else if (is(0, 0, 1) || is(0, 0, -1)) {
        n = 1;
        Staaf3AlsX(v, 1);
    } else if (is(-1, -1, 0) || is(1, 1, 0)) {
        n = 2;
        P(v, 1, 1);
        P(v, 2, 2);
    } else if (is(-1, -1, 1)) {
        n = 2;
        K(v, 1, 1, 3, Gap(v, 1, 3));
        K(v, 2, 2, 3, Gap(v, 2, 3));
    } else if (is(-1, 1, 1)) {
        // The diagonal with the same sign as brace 3 passes its component square to the chord to
        // brace 3: 100 at 45 degrees adds 70.7. The sum accumulates, so a second run needs a fresh
        // working copy.
        kn.kr[3].fN += SinHoek(v, 2) * kn.N(2);
        K(v, 1, 1, 3, Gap(v, 1, 3));
        OverlapOfX(v, 2, 2);
    } else if (is(-1, 1, 0) || is(1, -1, 0)) {
        const int a = P(v, 1, 1), b = P(v, 2, 2);
        n = 2;
        // With both diagonals clear of the unloaded brace 3, the two X sub-nodes give way to one K
        // gap sub-node between the diagonals, the compressed one first.
        if (a == kX && b == kX) {
            n = 1;
            v->bw[1].fGap = Gap(v, 1, 2);
            if (s1 == -1) SubKnoop(v, 1, kKgap, 1, 2);
            else SubKnoop(v, 1, kKgap, 2, 1);
        }
    } else if (is(-1, 1, -1)) {
        kn.kr[3].fN += SinHoek(v, 1) * kn.N(1);
        K(v, 1, 3, 2, Gap(v, 2, 3));
        OverlapOfX(v, 2, 1);
    } else if (is(-1, 0, 1)) {
        n = 1;
        K(v, 1, 1, 3, Gap(v, 1, 3));
    } else if (is(-1, 0, -1) || is(1, 0, 1)) {
        OverlapOfX(v, 1, 1);
    } else if (is(0, -1, 1)) {
        n = 1;
        K(v, 1, 2, 3, Gap(v, 2, 3));
    } else if (is(0, -1, -1) || is(0, 1, 1)) {
        OverlapOfX(v, 1, 2);
    } else if (is(0, 1, -1)) {
        n = 1;
        K(v, 1, 3, 2, Gap(v, 3, 2));
    } else if (is(1, -1, 1)) {
        kn.kr[3].fN += SinHoek(v, 1) * kn.N(1);
        K(v, 1, 2, 3, Gap(v, 2, 3));
        OverlapOfX(v, 2, 1);
    } else if (is(1, -1, -1)) {
        kn.kr[3].fN += SinHoek(v, 2) * kn.N(2);
        K(v, 1, 3, 1, Gap(v, 1, 3));
        OverlapOfX(v, 2, 2);
    } else if (is(1, 1, -1)) {
        n = 2;
        K(v, 1, 3, 1, Gap(v, 3, 1));
        K(v, 2, 3, 2, Gap(v, 3, 2));
    } else if (is(1, 0, -1)) {
        n = 1;
        K(v, 1, 3, 1, Gap(v, 3, 1));
    }
}

int32_t KRVRB_BuisVerb_KT_StaafInKRegel(const STR_VERBINDING* vrb) {
    if (!vrb || vrb->inv.alg.VerbType != 14 || (vrb->inv.pg[0].type != kCHS && vrb->inv.pg[0].type != kRHS)) return 0;
    const auto& kra = vrb->inv.kra_cur.kra;
    // Takes the input forces, because brace 3 in the working copy may already hold the folded sum.
    // These patterns must stay in step with KRVRB_BuisVerb_Init_KT.
    const int s1 = Teken(kra[1].fN), s2 = Teken(kra[2].fN), s3 = Teken(kra[3].fN);
    // The patterns of the set-up that fold a diagonal's force into brace 3 (see above).
    if ((s1 == -1 && s2 == 1 && s3 == 1) || (s1 == 1 && s2 == -1 && s3 == -1)) return 2;
    if ((s1 == -1 && s2 == 1 && s3 == -1) || (s1 == 1 && s2 == -1 && s3 == 1)) return 1;
    return 0;
}

int32_t KRVRB_BuisVerb_GapPartner(const STR_VERBINDING* vrb, int32_t k) {
    if (!vrb || k < 1 || k > 3) return 0;
    const int a = vrb->bw[k].iStaaf[1], b = vrb->bw[k].iStaaf[2];
    if (Staaf(b) || !Staaf(a)) return b;
    const int32_t type = vrb->inv.alg.VerbType;
    if (type == 13) return a == 1 ? 2 : a == 2 ? 1 : 0;
    if (type != 14) return 0;
    if (a != 3) return 3;
    // Names the diagonal whose gap Staaf3AlsX stored as the minimum; equal gaps give brace 1.
    return Gap(vrb, 1, 3) <= Gap(vrb, 2, 3) ? 1 : 2;
}
