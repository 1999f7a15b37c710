// Plate rules of the formula sheet B-88-106 around a bolted beam-to-column moment joint: the welds
// of the beam to its end plate (5.1), the cover plate at the tension side (5.2 A) and at the
// compression side (5.6 A), and the column stiffeners at the tension side (5.5) and the
// compression side (5.6 A).
#include <algorithm>
#include <cmath>

#include "StlCapaciteit.h"
#include "StlProfMat.h"
#include "b_88_106.h"
#include "stlbrand.h"
#include "chkverst.h"
#include "kr_guard.h"
#include "vrbafmetingen.h"
#include "vrbbout.h"
#include "vrbconfiguraties.h"
#include "vrbconsole.h"
#include "vrbgids.h"
#include "vrbgids_intern.h"
#include "vrblasmaat.h"
#include "vrbstatus.h"
#include "vrbutil.h"

using namespace vrbgids;

namespace {

// min(plate width, member width) / member width.
float BreedteFactor(float plaat, float lid) { return lid > 0.0f ? std::min(plaat, lid) / lid : 1.0f; }

// Gets the loop bounds over the bolt rows of the side and tells whether there is no row to visit.
// The row count is clamped to 0..VRB_MAX_BOUTRIJEN before it is passed on, so an odd count in the
// input cannot widen the bounds. zijde must be 2 or 3, since zijde - 2 is an index.
bool RijenLeeg(const STR_VERBINDING* vrb, int32_t zijde, int32_t* start, int32_t* eind, int32_t* stap) {
    const int16_t n = static_cast<int16_t>(std::clamp<int>(vrb->inv.btp[0][zijde - 2].NRij, 0, VRB_MAX_BOUTRIJEN));
    KRVRB_BepBoutRijLoopVariabelen(vrb->inv.pa[zijde - 1].eMomentRichting, n, 1, start, eind, stap);
    // With a step of 0 the row loop of SB_88_106_FRM_5_5 would stay on its first row for ever, or
    // not run at all when start equals eind.
    if (*stap == 0) *stap = 1;
    // Rows are numbered from 1, so a bound below 1 means that there are none.
    return *start < 1 || *eind < 1;
}

// The intermediate results of row rij, counted from 1. Gives null without intermediate results or
// for a row outside the table, so callers test the pointer before they read from it.
const STR_BOUTRIJGEGEVENS* Rij(const STR_VERBINDING* vrb, int32_t zijde, int32_t rij, int plaat) {
    const STR_VERBINDING_TUSRES* tus = vrb->pTusRes.get();
    if (!tus || rij < 1 || rij > VRB_MAX_BOUTRIJEN) return nullptr;
    return &tus->brg[rij - 1][plaat][0][zijde - 2];
}

// 5.6 A for the compression-side stiffener (afdekplaat false) or the cover plate.
void Drukzijde(STR_VERBINDING* vrb, int32_t zijde, bool afdekplaat) {
    STR_VERBINDING_INVOER& inv = vrb->inv;
    const int j = zijde - 2;
    const int32_t m = inv.pa[zijde - 1].Methode;
    if (m == 2) return;
    // t and c number the flange sides of the beam, ts and cs the column stiffeners. They start out
    // equal, and the second call may shift the stiffener numbers on account of Exc. The messages
    // below use c, the stiffener data cs.
    int32_t t = 1, c = 2;
    KRVRB_BepTrekEnDrukZijde(inv.pa[zijde - 1].eMomentRichting, &t, &c);
    int32_t ts = t, cs = c;
    KRVRB_BepTrekEnDrukZijdeSchot(vrb, t, c, inv.pa[zijde - 1].Exc, &ts, &cs);
    const STR_SCHOT& sch = inv.sch[std::clamp(cs, 1, 2) - 1];
    const float fyp = afdekplaat ? inv.afd.fyd_reken : sch.fyd_reken;
    const float kwal = afdekplaat ? inv.afd.fyd_kwal : sch.fyd_kwal;
    const float tp = afdekplaat ? inv.afd.t : sch.t;
    const float cf = KlasseGrens(vrb, fyp);
    const float psi = (afdekplaat ? inv.pa[0].SnijHoek : sch.Hoek) * static_cast<float>(M_PI) / 180.0f;
    const float bp = afdekplaat ? inv.afd.b : sch.b, lp = afdekplaat ? inv.afd.l : sch.l;
    // The free width is the smaller of the plate width less the radius of member 0 and the plate
    // length projected with the sine of its angle. The absolute value keeps the projection
    // positive for an angle beyond 180 degrees.
    const float vrij = std::min(bp - ProfAfm_r(vrb, 0), std::fabs(std::sin(psi)) * lp);
    float F = 0.0f;
    if (m == 1 || m == 3 || m == 6) {
        for (int r = 1; r <= std::min<int>(inv.btp[0][j].NRij, VRB_MAX_BOUTRIJEN); ++r) {
            const STR_BOUTRIJGEGEVENS* R = Rij(vrb, zijde, r, 1);
            // Within these loop bounds a null row means that there are no intermediate results at
            // all, so F then stays 0.
            if (!R) break;
            if (R->LokatieType < -5 || R->LokatieType > 5) Assert("LokatieType >= -5 && LokatieType <= 5", "Row kind");
            // Only rows with a positive kind add to the compression force: kinds 1, 2 and -1 with
            // forces 100, 80 and 30 give F = 180.
            if (R->LokatieType > 0) F += vrb->rsm[j].FTD[r - 1];
        }
    } else {
        Onbekend("Unknown connection method");
    }
    const float B = ProfAfm_B(vrb, 0);
    // Two thicknesses are needed and the larger counts. F = 300000 over B = 300 at fyp = 235 asks
    // 4.3 for strength; a free width of 130 with a limit of 9 asks 14.4 against local buckling, so
    // 14.4 is reported.
    const float t1 = B * fyp > 0.0f ? F / (B * fyp) : 0.0f;
    const float t2 = cf > 0.0f ? vrij / cf : 0.0f;
    Melding(vrb, afdekplaat ? 112 : 139, afdekplaat ? 12 : 13, zijde, c, 3, 5, FRM_GIDS_5_6_A, tp, std::max(t1, t2));
    // The length is checked only for a stiffener chosen for this side alone (Keuze equal to zijde,
    // not 1 for both sides). It has to pass F on in shear along its length: F = 300000, t = 10 and
    // fyp = 235 need 300000 / 1356.8 = 221.
    if (!afdekplaat && sch.Keuze == zijde) {
        const float noemer = sch.t * fyp / std::sqrt(3.0f);
        // Without thickness or strength the required length becomes GEEN, which no real length
        // reaches, instead of a division by zero.
        Melding(vrb, 140, 13, zijde, c, 24, 5, FRM_GIDS_5_6_A, sch.l, noemer > 0.0f ? F / noemer : GEEN);
    }
    const LasVerhouding las = LasMoment(vrb, zijde);
    const float tw = ProfAfm_tw(vrb, 0);
    // Stiffeners stand on both faces of the web, so their joint width is twice b plus the web: b =
    // 90, tw = 10 and B = 300 give 190 / 300 = 0.63. The cover plate is one piece and counts with
    // its own width.
    const float bf = afdekplaat ? BreedteFactor(inv.afd.b, B) : BreedteFactor(2 * sch.b + tw, B);
    const STR_LASGEGEVENS& lw = afdekplaat ? inv.afd.las_w : sch.las_w;
    const float a = MinLas(vrb, zijde, las.verh, bf, Plaat(kwal, fyp, tp), Lid(vrb, 0, tw), lw.LasVormReken, 4);
    Melding(vrb, afdekplaat ? 113 : 141, afdekplaat ? 12 : 13, zijde, c, 4, 5, las.code, lw.a, a);
}

}  // namespace

// Checks the web weld, then the flange weld, and last the welds of the haunches, which reuse the
// flange result. The flange throat af must therefore be known before the loop over the two
// positions.
KR_CAPI void SB_88_106_FRM_5_1(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!vrb || zijde < 2 || zijde > 3) return;
        if (KRVRB_IsTypeOfVerbinding(vrb, 2, 0)) return;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        const int j = zijde - 2;
        int32_t start = 0, eind = 0, stap = 1;
        // Method 2 goes on without looking at bolt rows; the other methods stop here when the side
        // has none.
        if (inv.pa[zijde - 1].Methode != 2 && RijenLeeg(vrb, zijde, &start, &eind, &stap)) return;
        const STR_KOP_PLAAT& plt = inv.plt[j];
        const STR_PROFIEL_GEG& pg = inv.pg[zijde - 1];
        const Deel plaat = Plaat(plt.fyd_kwal, plt.fyd_reken, plt.t);
        const LasVerhouding las = LasMoment(vrb, zijde);

        float sigma = 0.0f, tau = 0.0f;
        KRVRB_SigmaTauLas(vrb, zijde, las.verh, 1.0f, &sigma, &tau);
        const Deel lijf = Lid(vrb, zijde - 1, pg.tw);
        float a1 = 0.0f;
        KRVRB_BepMinLasAfmeting(vrb, zijde, las.verh, 0, 1.0f, plaat.soort, plaat.fyd, plaat.t, lijf.soort, lijf.fyd,
                                lijf.t, sigma, tau, plt.las_w.LasVormReken, 4, &a1);
        // MinLas already counts a negative requirement as 0; the same is done here so that the two
        // can be compared.
        a1 = std::max(a1, 0.0f);
        const float a2 = MinLas(vrb, zijde, las.verh, 1.0f, plaat, lijf, plt.las_w.LasVormReken, 4);
        // The larger throat is reported with the formula it came from. a1 = 5 against a2 = 4 gives
        // FRM_LAS_UIT_SPANNING; when they are equal, the code of the moment situation is kept.
        KRVRB_SetStatus(vrb, 130, 18, zijde, 0, 0, 0, 4, 4, a1 > a2 ? FRM_LAS_UIT_SPANNING : las.code, plt.las_w.a,
                        std::max(a1, a2), GEEN);

        const float af = MinLas(vrb, zijde, las.verh, BreedteFactor(plt.b, ProfAfm_B(vrb, zijde - 1)), plaat,
                                Lid(vrb, zijde - 1, pg.tf), plt.las_f.LasVormReken, 5);
        KRVRB_SetStatus(vrb, 131, 18, zijde, 0, 0, 0, 5, 4, las.code, plt.las_f.a, af, GEEN);

        int32_t t = 1, c = 2;
        KRVRB_BepTrekEnDrukZijde(inv.pa[zijde - 1].eMomentRichting, &t, &c);
        for (int32_t z = 1; z <= 2; ++z) {
            const STR_KONSOLE& kon = inv.kon[z - 1][j];
            if (kon.Keuze != 2) continue;
            // The throat found for the end plate's flange weld is converted to the weld shape of
            // the haunch, not designed anew from the haunch's own thickness.
            const float a = SB_88_106_OmrekenLasdikte(af, plt.las_f.LasVormReken, kon.las_fe.LasVormReken);
            Melding(vrb, z == c ? 198 : 199, 17, zijde, z, 26, 4, las.code, kon.las_fe.a, a);
        }
    });
}

KR_CAPI void SB_88_106_FRM_5_2_A(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!vrb || zijde < 2 || zijde > 3) return;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        const STR_AFDEKPLAAT& afd = inv.afd;
        const int j = zijde - 2;
        // Only Keuze 1 gets the checks below; any other choice sets status 163 and ends the rule.
        if (afd.Keuze != 1) {
            KRVRB_SetStatus(vrb, 163, 12, zijde, 0, 0, 0, 28, 5, FRM_GIDS_5_2_A, 0.0f, 1.0f, 1.0f);
            return;
        }
        const STR_BOUTEN_PLAAT& btp = inv.btp[0][j];
        // Moment direction -1 takes the last row, any other direction the first: with 4 rows that
        // is row 4 or row 1. Without rows the last row is 0, for which Rij gives null.
        const int32_t rij = inv.pa[zijde - 1].eMomentRichting == -1 ? std::min<int>(btp.NRij, VRB_MAX_BOUTRIJEN) : 1;
        // A side without rows has no row force and no row distances.
        const float F = rij >= 1 && rij <= btp.NRij ? vrb->rsm[j].FTD[rij - 1] : 0.0f;
        if (F < 0.001f) KRVRB_SetStatus(vrb, 165, 12, zijde, 0, 0, 0, 28, 1, FRM_GIDS_5_2_A, 0.0f, 1.0f, 1.0f);
        const STR_BOUTRIJGEGEVENS* kf = Rij(vrb, zijde, rij, 0);
        const STR_BOUTRIJGEGEVENS* kp = Rij(vrb, zijde, rij, 1);
        const float Bc = ProfAfm_B(vrb, 0);
        // The effective width is the smallest of four: m2 = 35, e = 40, a plate of 180 and a
        // flange of 300 give min(140, 150, 180, 300) = 140.
        float b = kf ? std::min({4 * kf->m2, 2 * (kf->m2 + kf->e), afd.b, Bc}) : 0.0f;
        // Keeps the division for treq away from zero when there is no row data or the width comes
        // out as 0.
        if (b < 0.001f) b = 1.0f;
        const float fverh = kp ? kp->FVerh : 0.0f;
        // Only the share FVerh of the row force goes to the plate: 0.5 * 200000 / (140 * 235) =
        // 3.04.
        const float treq = afd.fyd_reken > 0.0f ? fverh * F / (b * afd.fyd_reken) : 0.0f;
        KRVRB_SetStatus(vrb, 112, 12, zijde, 0, 0, 0, 3, 4, FRM_GIDS_5_2_A, afd.t, treq, GEEN);
        const LasVerhouding las = LasMoment(vrb, zijde);
        const Deel plaat = Plaat(afd.fyd_kwal, afd.fyd_reken, afd.t);
        const float bf = BreedteFactor(afd.b, Bc);
        const float aw = MinLas(vrb, zijde, las.verh, bf, plaat, Lid(vrb, 0, ProfAfm_tw(vrb, 0)), afd.las_w.LasVormReken, 4);
        KRVRB_SetStatus(vrb, 113, 12, zijde, 0, 0, 0, 4, 4, las.code, afd.las_w.a, aw, GEEN);
        const float af = MinLas(vrb, zijde, las.verh, bf, plaat, Lid(vrb, 0, ProfAfm_tf(vrb, 0)), afd.las_f.LasVormReken, 5);
        KRVRB_SetStatus(vrb, 114, 12, zijde, 0, 0, 0, 5, 4, las.code, afd.las_f.a, af, GEEN);
    });
}

KR_CAPI void SB_88_106_FRM_5_5(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!vrb || zijde < 2 || zijde > 3) return;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        const int j = zijde - 2;
        const int32_t m = inv.pa[zijde - 1].Methode;
        if (m == 2) return;
        if (inv.pa[zijde - 1].Keuze != 1 || KRVRB_IsDwarskrachtMethode(m)) Assert("Keuze == 1", "Moment side");
        int32_t start = 0, eind = 0, stap = 1;
        if (RijenLeeg(vrb, zijde, &start, &eind, &stap)) return;
        int32_t t = 1, c = 2;
        KRVRB_BepTrekEnDrukZijde(inv.pa[zijde - 1].eMomentRichting, &t, &c);
        int32_t ts = t, cs = c;
        KRVRB_BepTrekEnDrukZijdeSchot(vrb, t, c, inv.pa[zijde - 1].Exc, &ts, &cs);
        const STR_SCHOT& sch = inv.sch[std::clamp(ts, 1, 2) - 1];
        if (sch.Keuze == 0) Assert("Keuze != 0", "Tension-side stiffener");
        const float fys = sch.fyd_reken;
        const STR_RES_MOMENT& rsm = vrb->rsm[j];

        // Looks for the first row, in loop order, that has FlensType 1 at the tension side. If
        // there is none, the start row is used.
        int32_t r = start;
        // Stopping at eind + stap keeps eind itself in the loop in both directions: 4 to 1 with
        // step -1 visits 4, 3, 2, 1. The range test also ends the loop if the bounds do not meet.
        for (int32_t k = start; k >= 1 && k <= VRB_MAX_BOUTRIJEN && k != eind + stap; k += stap) {
            const STR_BOUTRIJGEGEVENS* R = Rij(vrb, zijde, k, 0);
            if (R && R->FlensType[t - 1] == 1) {
                r = k;
                break;
            }
        }
        // A previous row exists only if the row found is not the start row. With direction -1,
        // start 4 and r = 3, the previous row is 3 - (-1) = 4.
        const bool vorige = inv.pa[zijde - 1].eMomentRichting == -1 ? r < start : start < r;
        const int32_t p = r - stap;
        const STR_BOUTRIJGEGEVENS* Rr = Rij(vrb, zijde, r, 0);
        const STR_BOUTRIJGEGEVENS* Rp = vorige ? Rij(vrb, zijde, p, 0) : nullptr;
        const float F1 = rsm.FTD[r - 1];
        const float F2 = Rp ? rsm.FTD[p - 1] : 0.0f;
        const int32_t frm = Rp ? FRM_GIDS_5_5_MET_VORIGE : FRM_GIDS_5_5;
        float b = Rr ? std::min({4 * Rr->m2, 2 * (Rr->m2 + Rr->e), 2 * sch.b}) : 0.0f;
        if (b < 0.001f) b = 1.0f;
        const float FV1 = Rr ? SB_88_106_Bepaling_FV(Rr->m1, Rr->e, Rr->m2) : 1.0f;
        const float FV2 = Rp ? SB_88_106_Bepaling_FV(Rp->m1, Rp->e, Rp->m2) : 1.0f;
        // A missing previous row has force 0, so its factor of 1 adds nothing. Factors 0.6 and 0.4
        // on forces 150000 and 100000 give Ft = 90000 + 40000 = 130000.
        const float Ft = FV2 * F2 + FV1 * F1;
        Melding(vrb, 136, 13, zijde, t, 3, 5, frm, sch.t, fys > 0.0f ? Ft / (b * fys) : 0.0f);
        if (inv.pa[0].eIsZ) Assert("eIsZ == 0", "Column turned about its weak axis");
        const float noemer = fys / std::sqrt(3.0f) * sch.t;
        const float lmax = KRVRB_BepMaxSchotLengte(ProfAfm_H(vrb, 0), ProfAfm_tf(vrb, 0), sch.Hoek, sch.t);
        // The shear length is capped at lmax, so the rule never asks for more than that. Without
        // thickness GEEN goes in and lmax comes out.
        Melding(vrb, 137, 13, zijde, t, 24, 5, frm, sch.l, std::min(noemer > 0.0f ? Ft / noemer : GEEN, lmax));
        const LasVerhouding las = LasMoment(vrb, zijde);
        const float bf = BreedteFactor(2 * sch.b + ProfAfm_tw(vrb, 0), ProfAfm_B(vrb, 0));
        const float a = MinLas(vrb, zijde, las.verh, bf, Plaat(sch.fyd_kwal, fys, sch.t), Lid(vrb, 0, ProfAfm_tf(vrb, 0)),
                               sch.las_f.LasVormReken, 5);
        Melding(vrb, 138, 13, zijde, t, 5, 5, las.code, sch.las_f.a, a);
    });
}

KR_CAPI void SB_88_106_FRM_5_6_A(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        // Drukzijde indexes with zijde - 2 without a test of its own, so the side has to be
        // checked here.
        if (vrb && zijde >= 2 && zijde <= 3) Drukzijde(vrb, zijde, false);
    });
}

KR_CAPI void SB_88_106_FRM_5_6_A_Afd(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (vrb && zijde >= 2 && zijde <= 3) Drukzijde(vrb, zijde, true);
    });
}
