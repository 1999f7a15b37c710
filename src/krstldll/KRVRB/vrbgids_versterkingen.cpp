// The dimension checks of the reinforcements of a beam side: which rule of the formula sheet runs
// for the end plate, the haunches, the cover plate, the doubler plate, the column and beam
// stiffeners, after the moment resistance of the side is known.
#include <algorithm>
#include <cmath>

#include "chkverst.h"
#include "kr_guard.h"
#include "vrbafmetingen.h"
#include "vrbbout.h"
#include "vrbgids.h"
#include "vrbgids_intern.h"
#include "vrbkolomlijf.h"
#include "vrblasmaat.h"
#include "vrbstatus.h"

using namespace vrbgids;

namespace {

constexpr int32_t FRM_KOLOMLIJF_CONSOLE = 44329;
constexpr int32_t FRM_OPDIKPLAAT = 44389;

// The beam sides are 2 and 3. The checks subtract 1 or 2 from the side to index the members and
// the results, so this test has to come before any such access.
bool Geldig(int32_t s) { return s >= 2 && s <= 3; }

// A stiffener or cover plate that applies to side a: on both sides (1) or on this side only.
bool VoorZijde(int32_t keuze, int32_t zijde) { return keuze == 1 || keuze == zijde; }

// Gives the tension and compression side, 1 or 2, from the moment direction of the beam. It does
// not test zijde, so callers do that first. Both results get a value before the call.
void TrekDruk(const STR_VERBINDING* vrb, int32_t zijde, int32_t* t, int32_t* d) {
    *t = 1, *d = 2;
    KRVRB_BepTrekEnDrukZijde(vrb->inv.pa[zijde - 1].eMomentRichting, t, d);
}

}  // namespace

KR_CAPI void KRVRB_ControleVrstKopplaat(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (vrb && Geldig(zijde)) SB_88_106_FRM_5_1(vrb, zijde);
    });
}

// Checks the haunch at one position, but needs to know which position is in tension and which in
// compression, because the two have different rules. A rolled or plated kind (1 or 3) goes to rule
// 5.4 and kind 2 to rule 5.3, with variant A for compression and B for tension.
KR_CAPI void KRVRB_ControleVrstConsole(STR_VERBINDING* vrb, int32_t zijde, int32_t positie) {
    KrGuardVoid([&] {
        if (!vrb || !Geldig(zijde) || positie < 1 || positie > 2) return;
        const int j = zijde - 2;
        int32_t t = 1, d = 2;
        TrekDruk(vrb, zijde, &t, &d);
        const STR_VERBINDING_INVOER& inv = vrb->inv;
        if (inv.kon[t - 1][j].Keuze == 0 && inv.kon[d - 1][j].Keuze == 0) return;
        // This runs before the position matters, so a side with haunches at both positions passes
        // it twice.
        SB_88_106_FRM_3_2(vrb, zijde);
        const int32_t soort = inv.kon[positie - 1][j].Keuze;
        if (positie == d) {
            const float R = EN3_P18_6_2_6_2_console(vrb, zijde);
            // The flange force may carry a sign, while the resistance is compared with its size
            // only.
            const float F = std::fabs(vrb->rsm[j].FLR_tfb[d - 1]);
            // A status is set only when the force exceeds the resistance: F = 250 against R = 200
            // sets it, F = 180 sets nothing. The lower limit of -GEEN means that only the upper
            // limit R counts.
            if (F > R) KRVRB_SetStatus(vrb, 294, 17, zijde, d, 0, 0, 32, 7, FRM_KOLOMLIJF_CONSOLE, F, -GEEN, R);
            if (soort == 1 || soort == 3) SB_88_106_FRM_5_4_A(vrb, zijde);
            else if (soort == 2) SB_88_106_FRM_5_3_A(vrb, zijde);
            else if (soort != 0) Assert("FALSE", "Unknown connection part");
        }
        if (positie == t) {
            if (soort == 1 || soort == 3) SB_88_106_FRM_5_4_B(vrb, zijde);
            else if (soort == 2) SB_88_106_FRM_5_3_B(vrb, zijde);
            else if (soort != 0) Assert("FALSE", "Unknown connection part");
        }
    });
}

KR_CAPI void KRVRB_ControleVrstAfdekplaat(STR_VERBINDING* vrb, int32_t zijde, int32_t trekZijde) {
    KrGuardVoid([&] {
        if (!vrb || !Geldig(zijde)) return;
        const int32_t m = vrb->inv.pa[zijde - 1].Methode;
        // Only method 1 has cover plate rules. Methods 2 to 7 pass without a check, and a number
        // outside 1 to 7 is reported.
        if (m == 1) {
            if (vrb->inv.afd.Keuze == 0) return;
            // The plate lies at one flange side, BovOnd. If that is the tension side it gets rule
            // 5.2 A, otherwise it is in compression and gets 5.6 A: BovOnd 1 with tension at 2
            // goes to 5.6 A.
            if (trekZijde == vrb->inv.afd.BovOnd) SB_88_106_FRM_5_2_A(vrb, zijde);
            else SB_88_106_FRM_5_6_A_Afd(vrb, zijde);
        } else if (m < 2 || m > 7) {
            Assert("FALSE", "Unknown connection method");
        }
    });
}

KR_CAPI void KRVRB_ControleVrstOpdikplaat(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!vrb || !Geldig(zijde)) return;
        // The doubler plate has to be at least as thick as the web of the column: a web of 8 asks
        // for a plate of 8.
        Melding(vrb, 153, 11, zijde, 0, 3, 5, FRM_OPDIKPLAAT, vrb->inv.opd.t, vrb->inv.pg[0].tw);
    });
}

KR_CAPI void KRVRB_ControleVrstKolomschot(STR_VERBINDING* vrb, int32_t zijde, int32_t schot) {
    KrGuardVoid([&] {
        if (!vrb || !Geldig(zijde)) return;
        const STR_VERBINDING_INVOER& inv = vrb->inv;
        const int32_t m = inv.pa[zijde - 1].Methode;
        if (m != 1) {
            if (m < 2 || m > 7) Assert("FALSE", "Unknown connection method");
            return;
        }
        int32_t t = 1, d = 2;
        TrekDruk(vrb, zijde, &t, &d);
        int32_t ts = t, cs = d;
        KRVRB_BepTrekEnDrukZijdeSchot(vrb, t, d, inv.pa[zijde - 1].Exc, &ts, &cs);
        // The stiffener is looked up with ts or cs, but schot is compared with the flange sides t
        // and d. Where the numbers differ, the call for side t therefore uses the data of
        // stiffener ts. Each call runs at most the rule that belongs to its side.
        if (VoorZijde(inv.sch[std::clamp(ts, 1, 2) - 1].Keuze, zijde) && schot == t) SB_88_106_FRM_5_5(vrb, zijde);
        if (VoorZijde(inv.sch[std::clamp(cs, 1, 2) - 1].Keuze, zijde) && schot == d) SB_88_106_FRM_5_6_A(vrb, zijde);
    });
}

KR_CAPI void KRVRB_ControleVrstLiggerschot(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!vrb || !Geldig(zijde)) return;
        const STR_VERBINDING_INVOER& inv = vrb->inv;
        const STR_SCHOT& ls = inv.lsch[zijde - 2];
        const int32_t k = zijde - 1;
        float M = 0, verh = 0;
        int32_t code = 0;
        // The ratio is computed once and serves both welds, so web and flange differ only in the
        // thickness of the beam part, the weld shape and the last argument of MinLas.
        KRVRB_Ber_MLas_Verh(vrb, zijde, &M, &verh, &code);
        const float B = ProfAfm_B(vrb, k);
        // Two stiffeners and the web between them are set against the beam width: b = 70, tw = 7
        // and B = 150 give 147 / 150 = 0.98. A beam without width gets 1, which avoids a division
        // by zero.
        const float bf = B > 0.0f ? std::min(2 * ls.b + inv.pg[k].tw, B) / B : 1.0f;
        const Deel schot = Plaat(ls.fyd_kwal, ls.fyd_reken, ls.t);
        const float aw = MinLas(vrb, zijde, verh, bf, schot, Lid(vrb, k, inv.pg[k].tw), ls.las_w.LasVormReken, 4);
        const float af = MinLas(vrb, zijde, verh, bf, schot, Lid(vrb, k, inv.pg[k].tf), ls.las_f.LasVormReken, 5);
        Melding(vrb, 249, 14, zijde, 0, 4, 5, code, ls.las_w.a, aw);
        Melding(vrb, 250, 14, zijde, 0, 5, 5, code, ls.las_f.a, af);
    });
}

KR_CAPI void KRVRB_ControleVrstOnderlegplaat(STR_VERBINDING*, int32_t) {}
KR_CAPI void KRVRB_ControleVrstProfielLassen(STR_VERBINDING*, int32_t) {}

// Walks through the reinforcements of one side and calls the check for each one that is present.
// Each part decides by its own choice field, and the tension side found here is handed on to the
// cover plate check, which does not work it out itself.
KR_CAPI void KRVRB_ControleAfmetingenVersterkingen(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!vrb || !Geldig(zijde)) return;
        const STR_VERBINDING_INVOER& inv = vrb->inv;
        const int j = zijde - 2;
        const int32_t m = inv.pa[zijde - 1].Methode;
        const bool onbekend = m < 1 || m > 7;
        int32_t t = 1, d = 2;
        TrekDruk(vrb, zijde, &t, &d);
        // The end plate is checked only on a present side with method 1 or 3.
        if (inv.pa[zijde - 1].Keuze == 1 && (m == 1 || m == 3)) KRVRB_ControleVrstKopplaat(vrb, zijde);
        else if (onbekend) Assert("FALSE", "Unknown connection method");
        for (int32_t z = 1; z <= 2; ++z)
            if (inv.kon[z - 1][j].Keuze != 0) KRVRB_ControleVrstConsole(vrb, zijde, z);
        if (VoorZijde(inv.afd.Keuze, zijde)) KRVRB_ControleVrstAfdekplaat(vrb, zijde, t);
        if (inv.opd.Keuze != 0) KRVRB_ControleVrstOpdikplaat(vrb, zijde);
        // A stiffener chosen for the other side only is skipped: Keuze 3 is passed over when side
        // 2 is checked, while Keuze 1 is checked for both.
        for (int32_t i = 1; i <= 2; ++i)
            if (VoorZijde(inv.sch[i - 1].Keuze, zijde)) KRVRB_ControleVrstKolomschot(vrb, zijde, i);
        if (inv.lsch[j].Keuze != 0) KRVRB_ControleVrstLiggerschot(vrb, zijde);
        if (m == 1 && inv.olp[j].Keuze == 1) KRVRB_ControleVrstOnderlegplaat(vrb, zijde);
        else if (onbekend) Assert("FALSE", "Unknown connection method");
    });
}

// Entry point for a side, which does nothing unless the side is present. It first stores the weld
// design moment and its governing situation in the results of the side, or checks the welds for
// method 2, and then runs the dimension checks. The ratio that comes with the moment is not kept
// here.
KR_CAPI void KRVRB_ControleVersterkingen(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!vrb || !Geldig(zijde) || vrb->inv.pa[zijde - 1].Keuze != 1) return;
        const int32_t m = vrb->inv.pa[zijde - 1].Methode;
        STR_RES_MOMENT& rsm = vrb->rsm[zijde - 2];
        if (m == 1 || m == 3) {
            float verh = 0.0f;
            KRVRB_Ber_MLas_Verh(vrb, zijde, &rsm.Mlas, &verh, &rsm.MlasMtgSituatie);
        } else if (m == 2) {
            KRVRB_ControleLassenGelasteVerbinding(vrb, zijde);
        } else {
            Assert("FALSE", "Unknown connection method");
        }
        KRVRB_ControleAfmetingenVersterkingen(vrb, zijde);
    });
}
