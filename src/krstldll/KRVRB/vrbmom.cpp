/*
 * Calculates the moment resistance of beam sides 2 and 3 with the bolt-row forces that belong to
 * it, and leaves the results in rsm and rsv of the connection record. A bolted side passes through
 * phases 1, 2a, 2b, 2c and 3: geometry, row forces, trimming those forces to the weakest
 * component, equalising the two sides of VerbType 3, and summing force times lever arm. A welded
 * side takes one minimum over its components instead. The design loads are then spread over the
 * rows, first tension, then shear, then the unity checks, each step reading what the one before
 * left in rsm.
 */
#include "vrbmom.h"

#include "chkverst.h"

#include <algorithm>
#include <cmath>

#include "EN3P18_3.h"
#include "EN3P18_5.h"
#include "EN3P18_62.h"
#include "EN3P18_626.h"
#include "StlCapaciteit.h"
#include "TTAssert.h"
#include "bpbtr.h"
#include "kr_guard.h"
#include "vrbbout.h"
#include "vrbkolomlijf.h"
#include "vrbafmetingen.h"
#include "vrbmomhulp.h"
#include "vrbrijkrachten.h"
#include "vrbstatus.h"
#include "vrbstruct.h"
#include "vrbutil.h"
#include "vrbverst.h"

namespace {

// Sides are numbered 2 and 3. The arrays pa, pg and kra are indexed with side - 1, while rsm, rsv,
// btp and plt are indexed with side - 2, so any other side number must stop here before an index
// is formed.
bool Zijde(const STR_VERBINDING* vrb, int32_t a) { return vrb && (a == 2 || a == 3); }
bool Aanwezig(const STR_VERBINDING* vrb, int32_t a) { return Zijde(vrb, a) && vrb->inv.pa[a - 1].Keuze == 1; }
// For these types the callers put VRB_GEEN_LIMIET in the column components, so that the minimum
// searches pass over them. The pointer is not tested, so check it with Zijde first.
bool GeenKolomlijf(const STR_VERBINDING* vrb) { return vrb->inv.alg.VerbType == 1 || vrb->inv.alg.VerbType == 3; }
// The clamp to 0..10 keeps the row loops inside arrays of ten rows such as FTD and Walk::r,
// whatever count the input holds.
int Rijen(const STR_VERBINDING* vrb, int32_t a) { return std::clamp<int>(vrb->inv.btp[0][a - 2].NRij, 0, 10); }

// 6.2.7.2(7): the flange force of a side is held to V_wp,Rd / beta; beta 0 (balanced moments) sets no
// panel limit. The whole V_wp,Rd whatever beta was taken before, and a surplus of the other side's
// moment on top of it.
double PaneelGrens(const STR_RES_MOMENT& r) {
    // With a panel resistance of 500 and beta 0.5 the flange force may reach 1000; with beta 1 it
    // may reach 500. The threshold of 0.001 also keeps a beta of nearly zero out of the division.
    return r.beta > 0.001f ? static_cast<double>(r.FvdLijfDP.Fcap) / r.beta : VRB_GEEN_LIMIET;
}

// The moment-fixed beams: beams present whose fastening is not a shear method.
int AantalMomentVast(const STR_VERBINDING* vrb) {
    // Phase 1 compares this count with 1 to decide whether a call for side 3 has to do the work.
    int n = 0;
    for (int a = 2; a <= 3; ++a) {
        const int32_t m = vrb->inv.pa[a - 1].Methode;
        if (vrb->inv.pa[a - 1].Keuze == 1 && m != 5 && m != 6 && m != 7) ++n;
    }
    return n;
}

// Takes a row (numbered from 1) out of action on both plates by making its LokatieType negative.
// The magnitude stays readable for code that still needs the location.
void Deactiveer(STR_VERBINDING* vrb, int32_t a, int rij) {
    STR_VERBINDING_TUSRES* t = vrb->pTusRes.get();
    if (!t) return;
    for (int p = 0; p < 2; ++p) {
        // Negating the absolute value makes a repeated call harmless: 3 becomes -3, and -3 stays
        // -3. The step loop can deactivate the same row more than once.
        int32_t& L = t->brg[rij - 1][p][0][a - 2].LokatieType;
        L = -std::abs(L);
    }
}

}  // namespace

// ---- components -----------------------------------------------------------------------------------------

KR_CAPI void KRVRB_BepAfschCapKolomlijf(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] { if (Zijde(vrb, zijde)) EN3_P18_6_2_6_1(vrb, zijde); });
}

KR_CAPI void KRVRB_BepDrukCapKolomlijf(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] { if (Zijde(vrb, zijde)) EN3_P18_6_2_6_2_BepalingCapaciteitDrukKolomlijf(vrb, zijde); });
}

// Chooses the rule for the column in tension from the stiffening and the method. An unknown side
// leaves the stored resistances as they were.
KR_CAPI void KRVRB_BepTrekCapKolomlijf(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!Zijde(vrb, zijde)) return;
        // Only a stiffener or cover plate at this flange counts: flange 1 for moment direction -1,
        // flange 2 otherwise. One at the opposite flange does not change the route below.
        const int32_t flens = vrb->inv.pa[zijde - 1].eMomentRichting == -1 ? 1 : 2;
        const int32_t methode = vrb->inv.pa[zijde - 1].Methode;
        const bool verst = KRVRB_IsVersterkingAanwezig(vrb, VRB_VERST_KOLOMSCHOT, zijde, flens, 0) == 1 ||
                           KRVRB_IsVersterkingAanwezig(vrb, VRB_VERST_AFDEKPLAAT, zijde, flens, 0) == 1;
        if (verst) {
            // With stiffening, method 1 keeps the ordinary web rule and method 2 uses the variant
            // that is also told the flange.
            if (methode == 1) EN3_P18_6_2_6_3(vrb, zijde);
            else if (methode == 2) EN3_P18_6_2_6_3_h6(vrb, zijde, flens);
            else TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection method");
            return;
        }
        // An unstiffened welded side also needs the column flange in bending (6.2.6.4.3). The web
        // rule that follows applies to every method.
        if (methode == 2) EN3_P18_6_2_6_4_3(vrb, zijde);
        EN3_P18_6_2_6_3(vrb, zijde);
    });
}

// Methods 1 to 3 have a beam flange that carries the compression. Any other method is reported and
// its stored resistance is not touched.
KR_CAPI void KRVRB_BepDrukCapLiggerflens(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!Zijde(vrb, zijde)) return;
        const int32_t m = vrb->inv.pa[zijde - 1].Methode;
        if (m >= 1 && m <= 3) EN3_P18_6_2_6_7(vrb, zijde);
        else TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection method");
    });
}

KR_CAPI void KRVRB_BepTrekCapLiggerlijf(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!Zijde(vrb, zijde)) return;
        const int32_t m = vrb->inv.pa[zijde - 1].Methode;
        if (m >= 1 && m <= 3) EN3_P18_6_2_6_8_BepalingCapaciteitTrekLiggerlijf(vrb, zijde);
        else TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection method");
        // A welded beam whose section the member checks left without a class got no resistance from
        // the steel library: Mc,Rd / (h - tf) with the beam's moment resistance of the gross section.
        STR_RES_BEZWMECH& F = vrb->rsm[zijde - 2].FtdLijfEP;
        // The lever arm runs between the flange centres: a height of 300 with flanges of 10 gives
        // 290, so a moment resistance of 290000 yields a force of 1000. The test on hf below keeps
        // a missing profile height out of the division.
        const float hf = ProfAfm_H(vrb, zijde - 1) - vrb->inv.pg[zijde - 1].tf;
        if (m == 2 && F.Fcap < 0.001f && hf > 0.0f) F.Fcap = Vrb_MomentCapaciteit(vrb, zijde - 1) / hf;
    });
}

// Neutral factor: a resistance multiplied by it does not change. Neither argument is read.
KR_CAPI float KRVRB_BepRedFactor_kfc(STR_VERBINDING*, int32_t) { return 1.0f; }

// ---- panel-shear surplus ----------------------------------------------------------------------------------

void KRVRB_BepAfschOvercapaciteitZijde(STR_VERBINDING* vrb, int32_t zijde, float m2, float m3, float* z,
                                       float* surplus) {
    // No side or pointer check is made here, so the caller must pass a valid record and side 2 or
    // 3. Both output pointers may be null.
    const STR_RES_MOMENT& rsm = vrb->rsm[zijde - 2];
    const STR_BOUTEN_PLAAT& btp = vrb->inv.btp[0][zijde - 2];
    // This start value also serves an unknown method, so that the division at the end has a
    // divisor.
    float zz = 0.0001f;
    switch (vrb->inv.pa[zijde - 1].Methode) {
        case 1: case 3: case 6: {
            // At least 1, so that v[n - 1] exists when no rows were entered.
            const int n = std::clamp<int>(btp.NRij, 1, 10);
            // The arm runs from the compression point to the outermost row on the tension side:
            // the last row for direction -1, the first row otherwise.
            zz = vrb->inv.pa[zijde - 1].eMomentRichting == -1 ? btp.v[n - 1] - rsm.PlaatsDrukPunt
                                                              : rsm.PlaatsDrukPunt - btp.v[0];
            break;
        }
        // A welded side has no rows; its arm is the distance between the upper and lower pressure
        // points.
        case 2: zz = std::fabs(rsm.PlaatsDrukPuntBoven - rsm.PlaatsDrukPuntOnder); break;
        default: TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection method"); break;
    }
    // A lever arm of zero (coinciding points) would divide by zero: take the neutral one.
    if (std::fabs(zz) < 0.0001f) zz = 0.0001f;
    if (z) *z = zz;
    // The arm handed back in z keeps its sign, but the surplus uses magnitudes only: a moment of
    // 60 over an arm of 0.3 gives 200.
    if (surplus) *surplus = std::fabs(zijde == 2 ? m2 : m3) / std::fabs(zz);
}

// The flag tells whether the web panel has to be checked for shear. It is 1 unless a two-sided
// connection (VerbType 5 or 6) has nearly balanced moments. The surplus stays 0 except for two
// unequal moments of the same sign after the sign change of side 3.
KR_CAPI void KRVRB_Bepaal_Afsch_Overcapaciteit(STR_VERBINDING* vrb, int32_t zijde, int32_t* vlag, float* surplus) {
    KrGuardVoid([&] {
        int32_t f = 1;
        float sp = 0.0f;
        if (vrb && (vrb->inv.alg.VerbType == 5 || vrb->inv.alg.VerbType == 6)) {
            const STR_VERBINDING_INVOER& inv = vrb->inv;
            // The moment of side 3 changes sign so that balanced beams give equal numbers: 100 and
            // -100 in the record become 100 and 100, with difference 0.
            const float m2 = inv.kra_cur.kra[1].fM[0], m3 = -inv.kra_cur.kra[2].fM[0];
            // The tolerance is the smallest limit value found among the two w entries of both
            // beams. A difference below it counts as balance.
            float T = VRB_GEEN_LIMIET;
            for (int i = 1; i <= 2; ++i)
                for (int j = 0; j < 2; ++j) T = std::min(T, KRSTL_MGrensWaarde(inv.pg[i].w[j]));
            if (std::fabs(m3 - m2) < T) {
                f = 0;
            } else if ((m2 > 0 && m3 > 0) || (m2 < 0 && m3 < 0)) {
                // The side with the smaller moment supplies the surplus. With m2 = 100 and m3 =
                // 60, a call for side 2 finds its own moment the larger and takes 5 - 2 = 3, so
                // the surplus is 60 divided by the arm of side 3. A call for side 3 gives the same
                // answer.
                const float eigen = std::fabs(zijde == 2 ? m2 : m3), ander = std::fabs(zijde == 2 ? m3 : m2);
                const int32_t kant = eigen < ander ? zijde : 5 - zijde;
                float z = 0.0f;
                KRVRB_BepAfschOvercapaciteitZijde(vrb, kant, m2, m3, &z, &sp);
            }
        }
        if (vlag) *vlag = f;
        if (surplus) *surplus = sp;
    });
}

// ---- steps 5 to 16 ------------------------------------------------------------------------------------------

KR_CAPI void KRVRB_BerekeningHIMoment_Stap10(STR_VERBINDING* vrb, int32_t zijde, double* Ft, double Fc) {
    // Walks the rows in the order of the moment direction and lets each keep its force while the
    // total stays within Fc. With forces 120, 100 and 80 and Fc = 180, the first keeps 120, the
    // second is cut to 60 and the third becomes 0. Ft, if given, is lowered to Fc.
    KrGuardVoid([&] {
        if (!Zijde(vrb, zijde)) return;
        STR_RES_MOMENT& rsm = vrb->rsm[zijde - 2];
        const int n = Rijen(vrb, zijde);
        int32_t start = 1, eind = n, stap = 1;
        KRVRB_BepBoutRijLoopVariabelen(vrb->inv.pa[zijde - 1].eMomentRichting, static_cast<int16_t>(n), 1, &start,
                                       &eind, &stap);
        double R = Fc;
        bool gesneden = false;
        // The loop counts with k and only steps r, so it works for a rising as well as a falling
        // row order.
        for (int k = 0, r = start; k < n; ++k, r += stap) {
            float& F = rsm.FTD[r - 1];
            // Every row after the cut one loses its force, its own web resistance and its active
            // mark together, so that later steps do not see a row that is only half switched off.
            if (gesneden) {
                F = 0.0f;
                rsm.FtdLijfRijEP[r - 1].Fcap = 0.0f;
                rsm.FtdLijfRijEP[r - 1].bef = 0.0f;
                Deactiveer(vrb, zijde, r);
                continue;
            }
            if (F <= R) {
                R -= F;
                continue;
            }
            // A cut of less than about 0.1 percent is treated as rounding and does not set the
            // reduction mark.
            if (0.999 * F > R) rsm.Reduktie = 1;
            // R can be 0 here, when the rows before used up Fc exactly. The row then keeps its
            // active mark until Stap11 finds its force below 0.001.
            F = static_cast<float>(R);
            gesneden = true;
        }
        if (Ft) *Ft = std::min(*Ft, Fc);
    });
}

// Starts the row forces off with the normal force included. With a row sum of 300 and N = -40 the
// limit is 260, so the rows are trimmed and Ft returns 260. With N = +40 the limit is 340 and Ft
// stays 300.
KR_CAPI void KRVRB_BerekeningHIMoment_Stap5(STR_VERBINDING* vrb, int32_t zijde, double* Ft) {
    KrGuardVoid([&] {
        if (!Zijde(vrb, zijde)) return;
        double F = KRVRB_BepSomKrachtenBoutrijen(vrb, zijde);
        const double X = std::max(0.0, F + Vrb_NormaalkrachtZijde(vrb, zijde));
        KRVRB_BerekeningHIMoment_Stap10(vrb, zijde, &F, X);
        if (Ft) *Ft = F;
    });
}

// The normal force is added to a tension resistance and subtracted from a compression resistance
// (Stap7). With N = -40 the column web loses 40 in tension and gains 40 in compression. A result
// below zero is held at 0.
KR_CAPI void KRVRB_BerekeningHIMoment_Stap6(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!Zijde(vrb, zijde)) return;
        STR_RES_MOMENT& rsm = vrb->rsm[zijde - 2];
        if (GeenKolomlijf(vrb)) {
            rsm.FtdLijfDP.Fcap = VRB_GEEN_LIMIET;
            return;
        }
        KRVRB_BepTrekCapKolomlijf(vrb, zijde);
        rsm.FtdLijfDP.Fcap = std::max(0.0f, rsm.FtdLijfDP.Fcap + Vrb_NormaalkrachtZijde(vrb, zijde));
    });
}

// Both compression limits of the column web, FddLijfDP and FplLijfDP, get the same correction for
// N, because Stap9 compares each of them with the same flange force.
KR_CAPI void KRVRB_BerekeningHIMoment_Stap7(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!Zijde(vrb, zijde)) return;
        STR_RES_MOMENT& rsm = vrb->rsm[zijde - 2];
        if (GeenKolomlijf(vrb)) {
            rsm.FddLijfDP.Fcap = rsm.FplLijfDP.Fcap = VRB_GEEN_LIMIET;
            return;
        }
        KRVRB_BepDrukCapKolomlijf(vrb, zijde);
        const float N = Vrb_NormaalkrachtZijde(vrb, zijde);
        rsm.FddLijfDP.Fcap = std::max(0.0f, rsm.FddLijfDP.Fcap - N);
        rsm.FplLijfDP.Fcap = std::max(0.0f, rsm.FplLijfDP.Fcap - N);
    });
}

// Unlike Stap6 and Stap7 this step makes no correction for the normal force. The division by beta
// follows later in PaneelGrens, so Fcap must stay the undivided resistance here.
KR_CAPI void KRVRB_BerekeningHIMoment_Stap8(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!Zijde(vrb, zijde)) return;
        STR_RES_MOMENT& rsm = vrb->rsm[zijde - 2];
        if (GeenKolomlijf(vrb)) {
            rsm.FvdLijfDP.Fcap = VRB_GEEN_LIMIET;
            return;
        }
        // V_wp,Rd of (6.7) as it is: beta (6.2.7.2(7)) accounts for the other side's moment.
        KRVRB_BepAfschCapKolomlijf(vrb, zijde);
    });
}

// Lowers Ft to the weakest column component and records its code in K. With Ft = 300 and limits
// 280, 250 and 260 the result is 250 with code 12. Comparisons are strict, so on a tie the earlier
// code stays, and K keeps the caller's value when nothing is lower. Stap6 to Stap8 must have
// filled the limits.
KR_CAPI void KRVRB_BerekeningHIMoment_Stap9(STR_VERBINDING* vrb, int32_t zijde, double Ft, int32_t* K, double* Fc) {
    KrGuardVoid([&] {
        if (!Zijde(vrb, zijde) || !K || !Fc) return;
        STR_RES_MOMENT& rsm = vrb->rsm[zijde - 2];
        double F = Ft;
        if (rsm.FtdLijfDP.Fcap < F) { F = rsm.FtdLijfDP.Fcap; *K = 11; }
        if (rsm.FddLijfDP.Fcap < F) { F = rsm.FddLijfDP.Fcap; *K = 12; }
        if (rsm.FplLijfDP.Fcap < F) { F = rsm.FplLijfDP.Fcap; *K = 15; }
        int32_t vlag = 0;
        float sp = 0.0f;
        KRVRB_Bepaal_Afsch_Overcapaciteit(vrb, zijde, &vlag, &sp);
        // A panel check switched on earlier, for instance by the other side, also holds for this
        // side.
        const bool toets = vlag == 1 || vrb->inv.alg.AfschuivingAktief != 0;
        if (toets && PaneelGrens(rsm) < F) { F = PaneelGrens(rsm); *K = 13; }
        // The mark is only set here and not cleared, so a later calculation on the same record
        // still sees it.
        if (vlag == 1) vrb->inv.alg.AfschuivingAktief = vlag;
        *Fc = F;
    });
}

// Deactivates the rows that carry practically nothing after the trimming. For VerbType 3 the same
// row of the opposite side (5 - 2 = 3, 5 - 3 = 2) goes too, because the two sides share their
// rows.
KR_CAPI void KRVRB_BerekeningHIMoment_Stap11(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!Zijde(vrb, zijde)) return;
        for (int r = Rijen(vrb, zijde); r >= 1; --r) {
            if (vrb->rsm[zijde - 2].FTD[r - 1] >= 0.001f) continue;
            Deactiveer(vrb, zijde, r);
            if (vrb->inv.alg.VerbType == 3) Deactiveer(vrb, 5 - zijde, r);
        }
    });
}

// Determines the column web in tension again now that Stap10 and Stap11 may have taken rows out of
// action.
KR_CAPI void KRVRB_BerekeningHIMoment_Stap12(STR_VERBINDING* vrb, int32_t zijde) { KRVRB_BerekeningHIMoment_Stap6(vrb, zijde); }

// Compares the current limit with the renewed web resistance. On a tie the web is named as
// governing: 250 against 250 gives code 14, unlike Stap9, where a tie leaves the code alone.
KR_CAPI void KRVRB_BerekeningHIMoment_Stap13(STR_VERBINDING* vrb, int32_t zijde, double Fc, int32_t* K,
                                             double* FcNieuw) {
    KrGuardVoid([&] {
        if (!Zijde(vrb, zijde) || !K || !FcNieuw) return;
        const double F = vrb->rsm[zijde - 2].FtdLijfDP.Fcap;
        if (Fc < F) {
            *FcNieuw = Fc;
        } else {
            *FcNieuw = F;
            *K = 14;
        }
    });
}

// Prepares the two beam-side limits that Stap15 compares. As on the column side, N is added to
// tension and subtracted from compression.
KR_CAPI void KRVRB_BerekeningHIMoment_Stap14(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!Zijde(vrb, zijde)) return;
        STR_RES_MOMENT& rsm = vrb->rsm[zijde - 2];
        const float N = Vrb_NormaalkrachtZijde(vrb, zijde);
        KRVRB_BepTrekCapLiggerlijf(vrb, zijde);
        rsm.FtdLijfEP.Fcap = std::max(0.0f, rsm.FtdLijfEP.Fcap + N);
        KRVRB_BepDrukCapLiggerflens(vrb, zijde);
        // The beam slope is converted first and N comes off afterwards, since N is already the
        // force of the side and must not be converted along with the resistance.
        rsm.FddLijfEP.Fcap = KRVRB_ConvertCapacity(vrb->inv.pa[zijde - 1].Hoek, rsm.FddLijfEP.Fcap);
        rsm.FddLijfEP.Fcap = std::max(0.0f, rsm.FddLijfEP.Fcap - N);
    });
}

// Lowers Fc to the beam-side limits from Stap14, with code 21 for the web and 22 for the flange.
// Without a lower limit Fc passes through and K keeps the code of the column side.
KR_CAPI void KRVRB_BerekeningHIMoment_Stap15(STR_VERBINDING* vrb, int32_t zijde, double Fc, int32_t* K,
                                             double* FcNieuw) {
    KrGuardVoid([&] {
        if (!Zijde(vrb, zijde) || !K || !FcNieuw) return;
        const STR_RES_MOMENT& rsm = vrb->rsm[zijde - 2];
        double F = Fc;
        // A bolted side takes the beam web in tension per row and group it carries, in the rows'
        // own resistances (6.2.6.8, 6.2.7.2(6)); the sum of the web rows is no limit to the sum of
        // all rows (an extension row is not in the web). The sum caps a welded side only.
        const bool perRij = rsm.FtdLijfEP.frm == FRM_6_22;
        if (!perRij && rsm.FtdLijfEP.Fcap < F) { F = rsm.FtdLijfEP.Fcap; *K = 21; }
        if (rsm.FddLijfEP.Fcap < F) { F = rsm.FddLijfEP.Fcap; *K = 22; }
        *FcNieuw = F;
    });
}

// Sums force times lever arm over at most ten rows. Forces 100 and 60 at arms 0.4 and 0.3 give 40
// + 18 = 58. Rows at or beyond the compression point (h of 0 or less) add nothing, and a missing F
// or h gives 0.
KR_CAPI void KRVRB_BerekeningHIMoment_Stap16(int16_t n, const float* F, const float* h, float* M) {
    KrGuardVoid([&] {
        if (!M) return;
        double som = 0.0;
        for (int i = 0; F && h && i < std::clamp<int>(n, 0, 10); ++i)
            if (h[i] > 0.0f) som += static_cast<double>(F[i]) * h[i];
        *M = static_cast<float>(som);
    });
}

// ---- phases ------------------------------------------------------------------------------------------------

KR_CAPI int32_t KRVRB_BerekeningHIMoment_Stap2_Fase1(STR_VERBINDING* vrb, int32_t zijde) {
    // Returns 1 when the preparation was done and 0 when the call was skipped.
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        if (!Zijde(vrb, zijde)) return 0;
        // One call handles both sides. With two moment-fixed beams only the call for side 2 does
        // the work, as a second pass would repeat the checks and their messages. With exactly one
        // such beam either side may start it.
        if (!(AantalMomentVast(vrb) == 1 || zijde == 2)) return 0;
        for (int a = 2; a <= 3; ++a) {
            if (vrb->inv.pa[a - 1].Keuze != 1) continue;
            // The positions of the web doubler plate, the backing plates, the stiffeners and the cover plate.
            KRVRB_ControlePositieOpdikplaat(vrb, a);
            KRVRB_ControleAanwezigheidOnderlegplaten(vrb, a);
            KRVRB_ControleAanwezigheidSchotjeEnAfdekplaat(vrb, a);
            switch (vrb->inv.pa[a - 1].Methode) {
                // Only methods 1 and 3 have their row geometry determined here; the known methods
                // in the next case pass without a message.
                case 1: case 3: KRVRB_BepBoutrijGeometrie(vrb, a); break;
                case 2: case 5: case 6: case 7: break;
                default: TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection method"); break;
            }
        }
        const int32_t type = vrb->inv.alg.VerbType;
        if (type == 5 || type == 6) {
            // The pair of the stiffener messages on both sides at one flange level.
            for (int niveau = 1; niveau <= 2; ++niveau) {
                // Holds the position of the message found on each side, counted from 1, with 0 for
                // none.
                int16_t pos[2] = {0, 0};
                for (int a = 2; a <= 3; ++a) {
                    int32_t trek = 0, druk = 0;
                    KRVRB_BepTrekEnDrukZijde(vrb->inv.pa[a - 1].eMomentRichting, &trek, &druk);
                    // A level can be in tension on one side and in compression on the other, so
                    // the numbers to look for are chosen per side: 144 or 145 for tension, 142 or
                    // 143 otherwise.
                    const bool isTrek = niveau == trek;
                    const int32_t m1 = isTrek ? 144 : 142, m2 = isTrek ? 145 : 143;
                    int16_t p = 0;
                    KRVRB_ZoekStatus(vrb, 1, m1, 13, a, niveau, -1, -1, -1, -2, -1, &p);
                    if (p == 0) KRVRB_ZoekStatus(vrb, 1, m2, 13, a, niveau, -1, -1, -1, -2, -1, &p);
                    pos[a - 2] = p;
                }
                // Only a message on exactly one side is rewritten. With both or neither present
                // the messages stay as they are.
                if ((pos[0] != 0) == (pos[1] != 0)) continue;
                const int a = pos[0] ? 2 : 3;
                STR_VRB_STATUS& st = vrb->stat[(pos[0] ? pos[0] : pos[1]) - 1];
                // Determined again for the side that has the message, because trek in the loop
                // above belonged to each side in turn. If 144 stands on side 2 alone at its
                // tension level, it becomes 358.
                int32_t trek = 0, druk = 0;
                KRVRB_BepTrekEnDrukZijde(vrb->inv.pa[a - 1].eMomentRichting, &trek, &druk);
                st.Melding = st.BovOnd == trek ? 358 : 359;
            }
        }
        return 1;
    });
}

// Works on the whole connection, not on one side, and must come before phase 2b, whose first step
// starts from the sum of the row forces.
KR_CAPI void KRVRB_BerekeningHIMoment_Stap2_Fase2a(STR_VERBINDING* vrb) {
    KrGuardVoid([&] { if (vrb) KRVRB_BepalingBoutrijKrachten(vrb); });
}

// Brings the row forces of one bolted side into balance with the column and beam components. It
// leaves the trimmed forces in FTD and the governing code in MaatgKrit, which phases 2c and 3
// build on.
KR_CAPI void KRVRB_BerekeningHIMoment_Stap2_Fase2b(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!Aanwezig(vrb, zijde)) return;
        STR_RES_MOMENT& rsm = vrb->rsm[zijde - 2];
        // A distribution the step method does not know is reported and stops the side, instead
        // of leaving its results untouched.
        if (vrb->inv.alg.BoutRijKrachtVerdelingMoment != VRB_VERDELING_PLASTISCH) {
            KRVRB_SetStatus(vrb, MLD_ONBEKENDE_KRACHTVERDELING, 0, zijde, 0, 0, 0, 0, 10, 0,
                            static_cast<float>(vrb->inv.alg.BoutRijKrachtVerdelingMoment), VRB_VERDELING_PLASTISCH,
                            VRB_VERDELING_PLASTISCH);
            return;
        }
        double Ft = 0.0, Fc = 0.0;
        KRVRB_BerekeningHIMoment_Stap5(vrb, zijde, &Ft);
        // Kept before the component limits of Stap9 and later are applied, so that the unreduced
        // force can still be compared with the final one.
        rsm.F_max_zonder_reduktie = static_cast<float>(Ft);
        KRVRB_BerekeningHIMoment_Stap6(vrb, zijde);
        KRVRB_BerekeningHIMoment_Stap7(vrb, zijde);
        KRVRB_BerekeningHIMoment_Stap8(vrb, zijde);
        // Code 7 stands as long as no component is weaker than the rows themselves.
        int32_t K = 7;
        KRVRB_BerekeningHIMoment_Stap9(vrb, zijde, Ft, &K, &Fc);
        // Items 4 to 6: cut to the limit until the beam side no longer lowers it (the count only
        // guards against a limit that keeps creeping down).
        for (int ronde = 0; ronde < 100; ++ronde) {
            // Stap10 brings Ft down to Fc, so the loop repeats only if Stap13 lowers Fc again.
            // From Ft = 300 and Fc = 250 the rows are cut to 250. If the renewed web allows 240, a
            // second pass cuts to 240 and, with the web unchanged, the loop ends.
            for (int i = 0; i < 100 && Ft - 0.001 > Fc; ++i) {
                KRVRB_BerekeningHIMoment_Stap10(vrb, zijde, &Ft, Fc);
                KRVRB_BerekeningHIMoment_Stap11(vrb, zijde);
                KRVRB_BerekeningHIMoment_Stap12(vrb, zijde);
                double Fn = Fc;
                KRVRB_BerekeningHIMoment_Stap13(vrb, zijde, Fc, &K, &Fn);
                Fc = Fn;
            }
            // The beam side is determined after the rows have settled on the column side. If it
            // allows 230 where the rows still carry 240, the next round trims the rows again.
            KRVRB_BerekeningHIMoment_Stap14(vrb, zijde);
            double Fn = Fc;
            KRVRB_BerekeningHIMoment_Stap15(vrb, zijde, Fc, &K, &Fn);
            Fc = Fn;
            rsm.MaatgKrit = K;
            // Ft and Fc agree within 0.001, the same tolerance that starts the inner loop, so no
            // further cut would take place.
            if (Fc >= Ft - 0.001) break;
        }
    });
}

// Gives each row of VerbType 3 the smaller force of the two sides: 120 and 100 both become 100. It
// has to run after phase 2b of both sides and before phase 3, otherwise the two moments would rest
// on different row forces. Other types are left alone.
KR_CAPI void KRVRB_StuikCompatibeleBoutrijkrachten(STR_VERBINDING* vrb) {
    KrGuardVoid([&] {
        if (!vrb || vrb->inv.alg.VerbType != 3) return;
        STR_VERBINDING_TUSRES* t = vrb->pTusRes.get();
        const int n = Rijen(vrb, 2);
        const bool omlaag = vrb->inv.pa[1].eMomentRichting == -1;
        for (int k = 0; k < n; ++k) {
            const int r = omlaag ? n - 1 - k : k;
            const float F = std::min(vrb->rsm[0].FTD[r], vrb->rsm[1].FTD[r]);
            vrb->rsm[0].FTD[r] = vrb->rsm[1].FTD[r] = F;
            if (!t) continue;
            // A side whose redistributed force is practically zero on both plates has no governing
            // component in this row, so its code is cleared.
            for (int s = 0; s < 2; ++s)
                if (t->brg[r][0][0][s].FtdHerv < 0.01f && t->brg[r][1][0][s].FtdHerv < 0.01f)
                    vrb->rsm[s].MaatgBezwCritRij[r] = 0;
        }
    });
}

KR_CAPI void KRVRB_BerekeningHIMoment_Stap2_Fase2c(STR_VERBINDING* vrb) { KRVRB_StuikCompatibeleBoutrijkrachten(vrb); }

// Turns the final row forces and lever arms into the moment resistance M_vud. A welded side gets
// its M_vud from the welded calculation instead.
KR_CAPI void KRVRB_BerekeningHIMoment_Stap2_Fase3(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!Aanwezig(vrb, zijde)) return;
        STR_RES_MOMENT& rsm = vrb->rsm[zijde - 2];
        float M = 0.0f;
        KRVRB_BerekeningHIMoment_Stap16(static_cast<int16_t>(Rijen(vrb, zijde)), rsm.FTD, rsm.h, &M);
        rsm.M_vud = std::max(0.0f, M);
    });
}

// ---- classification, stiffness row, proportional forces ------------------------------------------------------

KR_CAPI void KRVRB_BepMomentClassificatie(STR_VERBINDING* vrb, int32_t zijde) {
    // Needs the M_vud of phase 3 or of the welded calculation, which is compared with the moment
    // resistances of the beam and the column.
    KrGuardVoid([&] {
        if (!Zijde(vrb, zijde)) return;
        KRVRB_BepDrsnKlasse(vrb, zijde);
        const float Mb = Vrb_MomentCapaciteit(vrb, zijde - 1);
        float Mc = 0.0f;
        switch (vrb->inv.alg.VerbType) {
            case 2: case 4: case 5: case 6: Mc = Vrb_MomentCapaciteit(vrb, 0); break;
            // These types have no column to compare with, so Mc goes on as 0 together with the
            // type.
            case 1: case 3: break;
            default: TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection type"); break;
        }
        STR_RES_MOMENT& rsm = vrb->rsm[zijde - 2];
        rsm.MomentKlassifikatie = EN3_P18_5_2_3(vrb->inv.alg.VerbType, rsm.M_vud, Mc, Mb);
        rsm.Art_MomentKlassifikatie = 44321;
    });
}

// Finds the first row, in the order of the moment direction, whose flange type is 1 to 3. For d =
// -1 or 1 that row is returned, for other values the row before it. A result of 0 means there is
// no such row. Values of d below 1 search plate index 0, the others plate index 1.
KR_CAPI int32_t KRVRB_Zoek_Stijfheidsrij(STR_VERBINDING* vrb, int32_t zijde, int32_t d) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        STR_VERBINDING_TUSRES* t = vrb ? vrb->pTusRes.get() : nullptr;
        if (!t || !Zijde(vrb, zijde)) return 0;
        const int s = zijde - 2;
        const int n = Rijen(vrb, zijde);
        const int p = d < 1 ? 0 : 1;
        const int f = vrb->inv.pa[zijde - 1].eMomentRichting == -1 ? 0 : 1;
        // A single row of type 4 would be passed over by the search below, so it is answered here.
        if (n == 1 && t->brg[0][p][0][s].FlensType[f] == 4) return 1;
        int32_t start = 1, eind = n, stap = 1;
        KRVRB_BepBoutRijLoopVariabelen(vrb->inv.pa[zijde - 1].eMomentRichting, static_cast<int16_t>(n), 1, &start,
                                       &eind, &stap);
        for (int k = 0, r = start; k < n; ++k, r += stap) {
            const int32_t ft = t->brg[r - 1][p][0][s].FlensType[f];
            if (ft < 1 || ft > 3) continue;
            if (d == -1 || d == 1) return r;
            // The row before it in walking order is r - stap. In the order 4, 3, 2, 1 with a hit
            // at row 3 this gives 3 + 1 = 4. A hit at the first row has none before it.
            return k == 0 ? 0 : r - stap;
        }
        return 0;
    });
}

// Distributes forces in proportion to the lever arms. With a usable row k, F is the force of that
// row; otherwise F is the total. With arms 0.4 and 0.3, F = 80 for row 1 gives 80 and 60, and a
// total of 140 gives the same. Rows with an arm of 0 or less keep their old force.
KR_CAPI void BepaalEvenredigeVerdeling(STR_VERBINDING* vrb, int32_t zijde, float F, int16_t k) {
    KrGuardVoid([&] {
        if (!Zijde(vrb, zijde)) return;
        STR_RES_MOMENT& rsm = vrb->rsm[zijde - 2];
        const int n = Rijen(vrb, zijde);
        // The range test on k must come first, because it protects the index in h[k - 1]. An arm
        // below 0.01 is refused because the other branch divides by it.
        if (k < 1 || k > 10 || rsm.h[k - 1] < 0.01f) {
            double som = 0.0;
            for (int i = 0; i < n; ++i)
                if (rsm.h[i] > 0.0f) som += rsm.h[i];
            if (som <= 0.0) return;
            for (int i = 0; i < n; ++i)
                if (rsm.h[i] > 0.0f) rsm.FTD[i] = static_cast<float>(F * rsm.h[i] / som);
        } else {
            for (int i = 0; i < n; ++i)
                if (rsm.h[i] > 0.0f) rsm.FTD[i] = F * rsm.h[i] / rsm.h[k - 1];
        }
    });
}

// Reports the end-plate thickness needed when the bolts stand further apart than the beam flange
// is wide. Otherwise no message is set.
void KRVRB_ToetsKopplaatBijBreedBoutpatroon(STR_VERBINDING* vrb, int32_t zijde) {
    if (!Zijde(vrb, zijde)) return;
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    const float bf = inv.pg[zijde - 1].b, w = inv.btp[0][zijde - 2].Hoh;
    if (!(bf < w)) return;
    double F = KRVRB_BepSomKrachtenBoutrijen(vrb, zijde);
    const float N = Vrb_NormaalkrachtZijde(vrb, zijde);
    // A negative normal force is added by magnitude to the sum of the row forces; a positive one
    // leaves the sum as it is.
    if (N < 0.0f) F += std::fabs(N);
    const STR_KOP_PLAAT& plt = inv.plt[zijde - 2];
    const double noemer = plt.fyd_reken * plt.h;
    // Each half of F bends the plate over an arm of (w - bf) / 2, against a plastic section
    // modulus of h t² / 4. F = 200000, w = 150, bf = 100, fyd = 235 and h = 400 give the root of
    // 10000000 / 94000, about 10.3. Without plate data the needed thickness is 0.
    const float t = noemer > 0.0 ? static_cast<float>(std::sqrt(4.0 * (F / 2) * (w - bf) / 2 / noemer)) : 0.0f;
    KRVRB_SetStatus(vrb, 274, 18, zijde, 0, 0, 0, 3, 5, 41898, plt.t, t, VRB_GEEN_LIMIET);
}

// ---- the welded joint -------------------------------------------------------------------------------------------

void KRVRB_BepMinimumMetKriterium(double* minimum, int32_t* K, float kandidaat, int32_t code) {
    // The comparison is strict, so on equal values the first candidate offered keeps its code. The
    // order of the calls therefore decides ties.
    if (kandidaat < *minimum) {
        *minimum = kandidaat;
        *K = code;
    }
}

// Takes the weakest component as the flange force of a welded side and multiplies it by the
// distance between the pressure points. There are no rows to trim, so one pass is enough where
// phase 2b has to repeat.
KR_CAPI void KRVRB_BerekeningGelasteMomentVerbinding(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!Aanwezig(vrb, zijde)) return;
        if (vrb->inv.pa[zijde - 1].Methode != 2) {
            for (int i = 0; i < 5; ++i) TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection method");
            return;
        }
        STR_RES_MOMENT& rsm = vrb->rsm[zijde - 2];
        const float N = Vrb_NormaalkrachtZijde(vrb, zijde);
        if (GeenKolomlijf(vrb)) {
            // The column flange belongs to this list too, since it is a separate candidate for a
            // welded side.
            rsm.FtdLijfDP.Fcap = rsm.FtdFlensDP.Fcap = VRB_GEEN_LIMIET;
            rsm.FddLijfDP.Fcap = rsm.FplLijfDP.Fcap = VRB_GEEN_LIMIET;
            rsm.FvdLijfDP.Fcap = VRB_GEEN_LIMIET;
        } else {
            KRVRB_BepTrekCapKolomlijf(vrb, zijde);
            rsm.FtdLijfDP.Fcap = std::max(0.0f, rsm.FtdLijfDP.Fcap + N);
            rsm.FtdFlensDP.Fcap = std::max(0.0f, rsm.FtdFlensDP.Fcap + N);
            KRVRB_BepDrukCapKolomlijf(vrb, zijde);
            rsm.FddLijfDP.Fcap = std::max(0.0f, rsm.FddLijfDP.Fcap - N);
            rsm.FplLijfDP.Fcap = std::max(0.0f, rsm.FplLijfDP.Fcap - N);
            // V_wp,Rd of (6.7) as it is: beta (6.2.7.2(7)) accounts for the other side's moment.
            KRVRB_BepAfschCapKolomlijf(vrb, zijde);
        }
        KRVRB_BepTrekCapLiggerlijf(vrb, zijde);
        rsm.FtdLijfEP.Fcap = std::max(0.0f, rsm.FtdLijfEP.Fcap + N);
        KRVRB_BepDrukCapLiggerflens(vrb, zijde);
        rsm.FddLijfEP.Fcap = std::max(0.0f, KRVRB_ConvertCapacity(vrb->inv.pa[zijde - 1].Hoek, rsm.FddLijfEP.Fcap) - N);
        const float z = std::fabs(rsm.PlaatsDrukPuntBoven - rsm.PlaatsDrukPuntOnder);
        double F = VRB_GEEN_LIMIET;
        // Code 0 remains if no component lies below VRB_GEEN_LIMIET.
        int32_t K = 0;
        KRVRB_BepMinimumMetKriterium(&F, &K, rsm.FtdLijfDP.Fcap, 11);
        KRVRB_BepMinimumMetKriterium(&F, &K, rsm.FtdFlensDP.Fcap, 1);
        KRVRB_BepMinimumMetKriterium(&F, &K, rsm.FddLijfDP.Fcap, 12);
        KRVRB_BepMinimumMetKriterium(&F, &K, rsm.FplLijfDP.Fcap, 15);
        // The beam codes here are 23 and 24, where the bolted steps use 21 and 22 for the same
        // components.
        KRVRB_BepMinimumMetKriterium(&F, &K, rsm.FtdLijfEP.Fcap, 23);
        KRVRB_BepMinimumMetKriterium(&F, &K, rsm.FddLijfEP.Fcap, 24);
        int32_t vlag = 0;
        float sp = 0.0f;
        KRVRB_Bepaal_Afsch_Overcapaciteit(vrb, zijde, &vlag, &sp);
        // Both branches apply the same panel limit. They differ in that a flag found now is also
        // stored for later calls, as in Stap9.
        if (vlag == 1) {
            KRVRB_BepMinimumMetKriterium(&F, &K, static_cast<float>(PaneelGrens(rsm)), 13);
            vrb->inv.alg.AfschuivingAktief = vlag;
        } else if (vrb->inv.alg.AfschuivingAktief != 0) {
            KRVRB_BepMinimumMetKriterium(&F, &K, static_cast<float>(PaneelGrens(rsm)), 13);
        }
        rsm.MaatgKrit = K;
        // An arm of 0.29 and a governing force of 400 give a moment of 116.
        rsm.M_vud = static_cast<float>(z * F);
        // The single lever arm goes into the place of the first row, so that code reading h finds
        // it there.
        rsm.h[0] = z;
    });
}

// ---- bolt services and the bolt-group shear --------------------------------------------------------------------

KR_CAPI float KRVRB_MaxDwarskrachtOpBout(int32_t, float Ftsd, float Ftud, float Fvud) {
    // The first argument has no name and no influence; callers pass the bolt type there. Forces
    // and resistances are per bolt, so divide a row force by the number of bolts first.
    return KrGuard(0.0f, [&] { return EN3_P18_3_6_1_h1_Tabel_3_4_MaxDwarskracht(Ftsd, Ftud, Fvud); });
}

KR_CAPI float KRVRB_ToetsBoutInteractie(float Ftsd, float Ftud, float Fvsd, float Fvud) {
    // The cap of 999 is the same value that KRVRB_BepUnityChecksBoutrijen gives a row without
    // resistance.
    return KrGuard(999.0f, [&] { return std::min(EN3_P18_3_6_1_h1_Tabel_3_4_InteractieToets(Ftsd, Ftud, Fvsd, Fvud), 999.0f); });
}

// Determines the shear resistance of the bolt group as the lowest of five limits, and the
// criterion and article codes that go with it. Base plates (VerbType 1) replace the bolt limit by
// the anchors and add friction at the end. The intermediate row results in pTusRes must exist.
KR_CAPI void KRVRB_BepAfschCapLiggerlijfBouten(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        STR_VERBINDING_TUSRES* t = vrb ? vrb->pTusRes.get() : nullptr;
        if (!t || !Zijde(vrb, zijde)) return;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        const int s = zijde - 2;
        STR_RES_DWARSKRACHT& rsv = vrb->rsv[s];
        const int32_t type = inv.alg.VerbType;
        const int32_t methode = inv.pa[zijde - 1].Methode;
        const int n = Rijen(vrb, zijde);
        const int16_t nb = inv.btp[0][s].NBtRij;
        // Used twice: places 2 and 3 first hold the bolt shear of the two plates, and later the
        // array holds the five final limits. The minimum for FvudBouten must be taken before the
        // second use.
        float F[5];
        for (int p = 0; p < 2; ++p) {
            // Plate index 0 does not exist for types 1 and 3, and a welded side has no bolts. Such
            // a plate gets no limit, because a sum of 0 would govern wrongly.
            const bool geen = (p == 0 && (type == 1 || type == 3)) || methode == 2;
            double stuik = 0.0, afsch = 0.0;
            for (int r = 0; !geen && r < n; ++r) {
                const STR_BOUTRIJGEGEVENS& R = t->brg[r][p][0][s];
                stuik += nb * R.F_cud;
                // Tension in a bolt lowers the shear it can take. The setting chooses between the
                // forces under the design load and the row resistances; for the former,
                // KRVRB_BepBoutrijkrachtenTgvBelasting must have filled Ftsd.
                const float trek = (inv.alg.KeuzeActueleBoutrijkrachtenGebruiken ? vrb->rsm[s].Ftsd[r]
                                                                                 : vrb->rsm[s].FTD[r]) /
                                   std::max<int16_t>(nb, 1);
                afsch += nb * KRVRB_MaxDwarskrachtOpBout(inv.btp[0][s].BoutSoort, trek, R.F_tud, R.F_vud);
            }
            rsv.FcudPlaat[p][0] = geen ? VRB_GEEN_LIMIET : static_cast<float>(stuik);
            F[2 + p] = geen ? VRB_GEEN_LIMIET : static_cast<float>(afsch);
        }
        rsv.FvudBouten[0] = std::min(F[2], F[3]);
        // Base plates (type 1): the friction under the column's normal force and the anchor shear.
        const bool voetplaat = type == 1;
        float N = 0.0f, V = 0.0f;
        const STR_KRACHTEN_PER_DRSN& kr = inv.kra_cur.kra[zijde - 1];
        KRVRB_ConvertForces(zijde, inv.pa[zijde - 1].Hoek, kr.fN, kr.fD[1], &N, &V);
        // Friction needs the column's compression, which the record holds negative (tension positive).
        const float wrijving = voetplaat ? EN3_P18_6_2_2_h6_BepalingWrijvingsweerstand_F_f_Rd(-N) : 0.0f;
        // Places 4 and 8 of this array are the start of a pair: the resistance, followed by its
        // code. Place 0 is the separate limit that is set further down.
        float* const ankers = &rsv.FvudVoorspanning[4];
        float* const wrijf = &rsv.FvudVoorspanning[8];
        wrijf[0] = wrijving;
        wrijf[1] = wrijving > 0.0f ? 112.0f : 0.0f;
        float ankerA = 0.0f, ankerB = 0.0f;
        if (voetplaat) {
            float gM0 = 0, gM1k4 = 0, gM1 = 0, gM2 = 0;
            KRSTL_Bep_Gamma_M_factoren(&gM0, &gM1k4, &gM1, &gM2);
            const STR_BOUT_GEGEVENS& b = inv.btg[0][s];
            double stuik = 0.0;
            for (int r = 0; r < n; ++r) stuik += nb * t->brg[r][1][0][s].F_cud;
            // Total stress area of the anchors: 2 per row of 245 each in 2 rows gives 980.
            const float A = static_cast<float>(nb) * b.A_b_s * static_cast<float>(n);
            ankers[0] = EN3_P18_6_2_2_h7_BepalingRekenwaardeAfschuifweerstandAnkerbout_F_vb_Rd(
                static_cast<float>(stuik), b.F_y_b_d, gM2, b.F_t_b_d, methode, A, &ankerA, &ankerB);
            ankers[1] = 111.0f;
        }
        // The haunch webs limit the beam-web shear at the bolts: their resistance h tw fy / sqrt 3
        // is the limit, where adding it to "no limit" would leave none.
        double console = 0.0;
        bool metConsole = false;
        for (int plek = 1; plek <= 2; ++plek) {
            if (KRVRB_IsVersterkingAanwezig(vrb, VRB_VERST_CONSOLE, zijde, plek, 0) != 1) continue;
            const STR_KONSOLE& kon = inv.kon[plek - 1][s];
            // A haunch web of 200 by 8 with fy 235 gives 376000 / 1.732, about 217000. Haunches at
            // both places are added together.
            console += kon.h * kon.tw * kon.fyd_reken / std::sqrt(3.0);
            metConsole = true;
        }
        rsv.FvudLiggerLijf[0] = metConsole ? static_cast<float>(console) : VRB_GEEN_LIMIET;
        rsv.FvudVoorspanning[0] = VRB_GEEN_LIMIET;
        // The anchors take the place of the bolt shear found in the loop, and must do so before
        // the limits are gathered.
        if (voetplaat) rsv.FvudBouten[0] = ankers[0];
        F[0] = rsv.FcudPlaat[0][0];
        F[1] = rsv.FcudPlaat[1][0];
        F[2] = rsv.FvudBouten[0];
        F[3] = rsv.FvudLiggerLijf[0];
        F[4] = rsv.FvudVoorspanning[0];
        // On equal limits the lowest index wins. The criterion follows from the index: 51 and 52
        // for the plates, 53 for the bolts, 54 for the haunch webs and 55 for the last limit.
        int k = 0;
        for (int i = 1; i < 5; ++i)
            if (F[i] < F[k]) k = i;
        rsv.Fvud = F[k];
        rsv.Fvud_Kriterium = 51 + k;
        rsv.Fvud_M_0 = 0.0f;
        if (voetplaat) {
            // Friction adds to the governing resistance; the codes of a base plate.
            if (wrijving <= 0.001f) {
                // Without noticeable friction the general codes are only translated to those of a
                // base plate.
                if (rsv.Fvud_Kriterium == 52) rsv.Fvud_Kriterium = 57;
                else if (rsv.Fvud_Kriterium == 53) rsv.Fvud_Kriterium = 111;
            } else {
                rsv.Fvud_Kriterium = rsv.FvudBouten[0] <= rsv.FcudPlaat[0][0] ? 113 : 114;
            }
            // Added after the choice, so that friction does not influence which limit governs: a
            // limit of 300 with friction 50 gives 350.
            rsv.Fvud += wrijving;
        }
        if (rsv.Fvud_Kriterium == 54) {
            rsv.Norm = rsv.Artikel = rsv.Formule = 0;
        } else {
            rsv.Norm = 43018;
            rsv.Formule = 0;
            if (voetplaat) {
                // The smaller of the two values returned with the anchor resistance decides which
                // article is quoted, and only the second one comes with a formula number.
                rsv.Artikel = ankerB < ankerA ? 44317 : 44312;
                if (ankerB < ankerA) rsv.Formule = 44502;
            } else {
                rsv.Artikel = (rsv.Fvud_Kriterium == 51 || rsv.Fvud_Kriterium == 52) ? 44310 : 44311;
            }
        }
    });
}

// ---- row forces and checks under the design forces -----------------------------------------------------------

namespace {

// The rows in the order in which they must be visited. The entries are row numbers from 1, so
// arrays are read with r - 1; n is at most 10 through Rijen.
struct Walk {
    int r[10];
    int n;
};

Walk Loop(const STR_VERBINDING* vrb, int32_t zijde, int32_t volgorde) {
    Walk w{};
    w.n = Rijen(vrb, zijde);
    int32_t start = 1, eind = w.n, stap = 1;
    KRVRB_BepBoutRijLoopVariabelen(vrb->inv.pa[zijde - 1].eMomentRichting, static_cast<int16_t>(w.n), volgorde, &start,
                                   &eind, &stap);
    for (int k = 0, r = start; k < w.n; ++k, r += stap) w.r[k] = r;
    return w;
}

}  // namespace

// Divides the normal force and the moment of the design load over the bolt rows. The normal force
// is spread first, then rows take moment until it is used up, and finally both parts are added and
// held to the redistributed row force. The shear distribution and the unity checks read the
// resulting Ftsd.
void KRVRB_BepBoutrijkrachtenTgvBelasting(STR_VERBINDING* vrb, int32_t zijde) {
    if (!Zijde(vrb, zijde) || !vrb->pTusRes.get()) return;
    STR_RES_MOMENT& rsm = vrb->rsm[zijde - 2];
    const STR_KRACHTEN_PER_DRSN& kr = vrb->inv.kra_cur.kra[zijde - 1];
    const double M = std::fabs(kr.fM[0]);
    float N = 0.0f, V = 0.0f;
    KRVRB_ConvertForces(zijde, vrb->inv.pa[zijde - 1].Hoek, kr.fN, kr.fD[1], &N, &V);
    for (float& F : rsm.Ftsd) F = 0.0f;
    const Walk w2 = Loop(vrb, zijde, 2), w1 = Loop(vrb, zijde, 1);
    int n = 0;
    for (int k = 0; k < w2.n; ++k) {
        const int r = w2.r[k];
        rsm.Ftsd[r - 1] = KRVRB_BepMinFtdHervBoutrij(vrb, zijde, r);
        if (rsm.Ftsd[r - 1] > 0.01f) ++n;
    }
    // Stops here without a row that can carry tension, as the share of N below is divided by n.
    if (n == 0) return;
    const float aandeel = KRVRB_BelastingInProfiel(vrb, zijde) == 1 ? 0.0f : std::fabs(N) / n;
    const int16_t nb = vrb->inv.btp[0][zijde - 2].NBtRij;
    float over = 0.0f;
    for (int k = 0; k < w2.n; ++k) {
        const int r = w2.r[k];
        if (rsm.Ftsd[r - 1] <= 0.01f) continue;
        // What an earlier row could not take is added to the equal share. With a share of 50 and a
        // capacity of 40, rest is -10, so the next row starts with 60.
        rsm.Ftsd_N[r - 1] = aandeel + over;
        const float cap = nb * KRVRB_BepMinFtudBoutrij(vrb, zijde, r, 1);
        const float rest = cap - rsm.Ftsd_N[r - 1];
        if (rest < 0.0f) rsm.Ftsd_N[r - 1] = KRVRB_BepMinFtdHervBoutrij(vrb, zijde, r);
        over = std::max(0.0f, over - rest);
    }
    double som = 0.0;
    for (int k = 0; k < w1.n; ++k) {
        const int r = w1.r[k];
        const float h = rsm.h[r - 1];
        if (h <= 0.0f || rsm.Ftsd[r - 1] <= 0.01f) continue;
        const double deel = static_cast<double>(rsm.Ftsd[r - 1]) * h;
        // With M = 50, a first row of 100 at arm 0.4 uses 40. A second row at arm 0.3 then only
        // needs 10 / 0.3 = 33.3.
        if (som + deel > M) rsm.Ftsd[r - 1] = static_cast<float>(std::max(0.0, M - som) / h);
        // The uncut contribution is added on purpose of the sum passing M: every later row then
        // finds M - som negative and ends at 0.
        som += deel;
    }
    int rest = n;
    for (int k = 0; k < w1.n; ++k) {
        const int r = w1.r[k];
        rsm.Ftsd[r - 1] += rsm.Ftsd_N[r - 1];
        --rest;
        const float maxF = KRVRB_BepMinFtdHervBoutrij(vrb, zijde, r);
        const float excess = rsm.Ftsd[r - 1] - maxF;
        if (excess > 0.0f) {
            rsm.Ftsd[r - 1] -= excess;
            rsm.Ftsd_N[r - 1] -= excess;
            // The excess goes into Ftsd_N of the rows still to come, which is added when their
            // turn arrives, so the walk must run forward. With three active rows and an excess of
            // 10 in the first, the other two get 5 each.
            if (rest > 0)
                for (int j = k + 1; j < w1.n; ++j) rsm.Ftsd_N[w1.r[j] - 1] += excess / rest;
        }
    }
}

// Starts with equal shear per row and moves what a row cannot take beside its tension to the rows
// after it. Ftsd must already hold the tension under the design load.
void KRVRB_BepDwarskrachtenBoutrijen(STR_VERBINDING* vrb, int32_t zijde) {
    if (!Zijde(vrb, zijde) || !vrb->pTusRes.get()) return;
    STR_RES_MOMENT& rsm = vrb->rsm[zijde - 2];
    const STR_BOUTEN_PLAAT& btp = vrb->inv.btp[0][zijde - 2];
    const int n = Rijen(vrb, zijde);
    for (int i = 0; i < 10; ++i) rsm.Fvzsd[i] = rsm.Fvysd[i] = 0.0f;
    if (n == 0) return;
    const float V = std::fabs(Vrb_DwarskrachtZijde(vrb, zijde));
    for (int i = 0; i < n; ++i) rsm.Fvzsd[i] = V / n;
    const int16_t nb = std::max<int16_t>(btp.NBtRij, 1);
    const Walk w = Loop(vrb, zijde, 1);
    for (int k = 0; k < w.n; ++k) {
        const int r = w.r[k];
        const float trek = rsm.Ftsd[r - 1] / nb;
        const float afsch = std::hypot(rsm.Fvzsd[r - 1], rsm.Fvysd[r - 1]) / nb;
        const float toel = KRVRB_MaxDwarskrachtOpBout(btp.BoutSoort, trek, KRVRB_BepMinFtudBoutrij(vrb, zijde, r, 0),
                                                      KRVRB_BepMinFvudBoutrij(vrb, zijde, r));
        // The last row keeps its excess, since no row follows; the unity check then shows the
        // overload.
        if (toel < afsch && k + 1 < w.n) {
            // With three rows of 100, two bolts each and 40 allowed per bolt, the first row keeps
            // 80 and the other two rise by 10 to 110.
            const float excess = nb * (afsch - toel);
            rsm.Fvzsd[r - 1] = nb * toel;
            const int volgend = w.n - k - 1;
            for (int j = k + 1; j < w.n; ++j) rsm.Fvzsd[w.r[j] - 1] += excess / volgend;
        }
    }
}

// Checks each row for tension and shear together, per bolt. It reads Ftsd and Fvzsd, so both
// distributions must have run before it.
void KRVRB_BepUnityChecksBoutrijen(STR_VERBINDING* vrb, int32_t zijde) {
    if (!Zijde(vrb, zijde) || !vrb->pTusRes.get()) return;
    STR_RES_MOMENT& rsm = vrb->rsm[zijde - 2];
    const int16_t nb = std::max<int16_t>(vrb->inv.btp[0][zijde - 2].NBtRij, 1);
    for (float& u : rsm.UcMaxBoutrij) u = 0.0f;
    const Walk w = Loop(vrb, zijde, 1);
    for (int k = 0; k < w.n; ++k) {
        const int r = w.r[k];
        const float Ftud = KRVRB_BepMinFtudBoutrij(vrb, zijde, r, 0), Fvud = KRVRB_BepMinFvudBoutrij(vrb, zijde, r);
        // A row without tension or shear resistance gets 999, which marks it as failing and keeps
        // a zero resistance out of the interaction formula.
        if (Ftud <= 0.001f || Fvud <= 0.001f) {
            rsm.UcMaxBoutrij[r - 1] = 999.0f;
            continue;
        }
        const float afsch = std::hypot(rsm.Fvzsd[r - 1], rsm.Fvysd[r - 1]) / nb;
        rsm.UcMaxBoutrij[r - 1] = KRVRB_ToetsBoutInteractie(rsm.Ftsd[r - 1] / nb, Ftud, afsch, Fvud);
    }
}
